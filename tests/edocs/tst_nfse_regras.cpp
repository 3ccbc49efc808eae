// The NFS-e road's rules as plain functions: the batch header by city, the existing-RPS notice
// (accented "série" in UTF-8), the answer line read by the NFS-e field list and what it does to
// the invoice, "NENHUM", the e-mail re-send check, the printer line, the FATURA rule, the key
// dialog's length and protocol text, the status shown. Fuzz-like walks over answer lines and
// the existing-RPS reader.
#include "ErroEdoc.h"
#include "RegrasNFSe.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace brexa::edocs;

// Registers the list type so that addColumn and QFETCH can carry a list of LinhaEmailNFSe through
// the re-send rows.
Q_DECLARE_METATYPE(QList<LinhaEmailNFSe>)

class TstNFSeRegras : public QObject {
    Q_OBJECT
private slots:
    // Only "BIRIGUI" in upper case gets the two-line header with no padrao line. Any other name,
    // including "Birigui" in mixed case, gets padrao=TecnoNFSe. A CR/LF inside the name is
    // expected to become one space, so "SAO\r\nPAULO" becomes "nomecidade=SAO PAULO".
    void cabecalhoLote_data() {
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("Birigui") << "BIRIGUI" << QStringList{"formato=tx2", "nomecidade=BIRIGUI"};
        QTest::newRow("outra") << "ARAÇATUBA"
                               << QStringList{"formato=tx2", "padrao=TecnoNFSe", "nomecidade=ARAÇATUBA"};
        QTest::newRow("Birigui em minúsculas") << "Birigui"
                                               << QStringList{"formato=tx2", "padrao=TecnoNFSe", "nomecidade=Birigui"};
        QTest::newRow("quebra de linha") << "SAO\r\nPAULO"
                                         << QStringList{"formato=tx2", "padrao=TecnoNFSe", "nomecidade=SAO PAULO"};
    }
    void cabecalhoLote() {
        QFETCH(QString, cidade);
        QFETCH(QStringList, linhas);
        QCOMPARE(CabecalhoLoteNFSe(cidade), linhas);
    }

    // An empty expected number means reading must throw. The unaccented "serie(" in the third row
    // is not taken as the series, so that row fails. The open-parenthesis row shows the number
    // runs up to the next ")" wherever it is: "rps(12 série(1)" gives the number "12 série(1" and
    // the series "1".
    void rpsExistente_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("serie");
        QTest::newRow("acentuada") << QString::fromUtf8("EXCEPTION|EspdManNFSeJaExiste|Já existe rps(1234) série(RPS) "
                                                        "para o CNPJ")
                                   << "1234" << "RPS";
        QTest::newRow("maiúsculas") << QString::fromUtf8("espdmannfsejaexiste RPS(77) SÉRIE(1)") << "77" << "1";
        QTest::newRow("sem série") << "EspdManNFSeJaExiste rps(9) serie(1)" << "" << "";
        QTest::newRow("sem número") << QString::fromUtf8("EspdManNFSeJaExiste série(1)") << "" << "";
        QTest::newRow("parêntese aberto") << QString::fromUtf8("EspdManNFSeJaExiste rps(12 série(1)") << "12 série(1"
                                          << "1";
    }
    void rpsExistente() {
        QFETCH(QString, linha);
        QFETCH(QString, numero);
        QFETCH(QString, serie);
        // The notice check runs first on every row, including rows whose reading must fail. This
        // keeps recognition (any letter case) and parsing as separate checks.
        QVERIFY(LinhaNFSeJaExiste(linha));
        if (numero.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRpsExistente(linha));
            return;
        }
        const RpsExistente r = LeRpsExistente(linha);
        QCOMPARE(r.numero, numero);
        QCOMPARE(r.serie, serie);
    }

    // The handle is the text before the delimiter, "881" in the first row. A missing delimiter,
    // nothing before it, or an empty line gives an empty handle, not an exception.
    void handle_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("handle");
        QTest::newRow("handle") << "881#|#RPS 12#|#ok" << "881";
        QTest::newRow("sem delimitador") << "881 RPS 12" << "";
        QTest::newRow("vazio antes") << "#|#RPS 12" << "";
        QTest::newRow("linha vazia") << "" << "";
    }
    void handle() {
        QFETCH(QString, linha);
        QFETCH(QString, handle);
        QCOMPARE(HandleLinhaNFSe(linha, QStringLiteral("#|#")), handle);
    }

    // The situation word picks the letter and the action. AUTORIZADA gives A and Autoriza,
    // DENEGADA gives G, "cancelada" in any case gives C, and REJEITADA gives D and discards the
    // typing. REGISTRADA or "Pendente" gives P. With an empty motive the description falls back to
    // the situation word.
    void leituraEPlano_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<int>("acao");
        QTest::addColumn<double>("id");
        QTest::addColumn<QString>("descricao");
        const auto l = [](const QString& sit, const QString& motivo = {}) {
            // The placeholders swap the parameters: %1 takes the motive into the third field and
            // %2 takes the situation into the fourth. The integration id 8801 sits in the second
            // field.
            return QStringLiteral("PROT9|8801|%1|%2|1|a@b.com|||05/03/2024 10:00:00|55|RPS|").arg(motivo, sit);
        };
        QTest::newRow("autorizada") << l("AUTORIZADA", "Nota autorizada") << "A" << int(AcaoRetornoNFSe::Autoriza)
                                    << 8801.0 << "Nota autorizada";
        QTest::newRow("denegada") << l("DENEGADA") << "G" << int(AcaoRetornoNFSe::Denega) << 8801.0 << "DENEGADA";
        QTest::newRow("cancelada") << l("cancelada") << "C" << int(AcaoRetornoNFSe::Cancela) << 8801.0 << "cancelada";
        QTest::newRow("rejeitada") << l("REJEITADA", "Falta a chave") << "D"
                                   << int(AcaoRetornoNFSe::DescartaDigitacao) << 8801.0 << "Falta a chave";
        QTest::newRow("registrada fica em processamento")
            << l("REGISTRADA") << "P" << int(AcaoRetornoNFSe::Processamento) << 8801.0 << "REGISTRADA";
        QTest::newRow("pendente fica em processamento")
            << l("Pendente") << "P" << int(AcaoRetornoNFSe::Processamento) << 8801.0 << "Pendente";
        // The integration-id field is empty here, so the 5 passed to the reader becomes the
        // document id, 5.0.
        QTest::newRow("sem id de integração")
            << QStringLiteral("P1||m|AUTORIZADA|||||7|1|") << "A" << int(AcaoRetornoNFSe::Autoriza) << 5.0 << "m";
    }
    void leituraEPlano() {
        QFETCH(QString, linha);
        QFETCH(QString, letra);
        QFETCH(int, acao);
        QFETCH(double, id);
        QFETCH(QString, descricao);
        // The third argument is the id used when the line's own integration-id field is empty, as
        // the last row shows.
        const TRetornoManager r = LerRetornoNFSe(linha, QStringLiteral("|"), 5);
        QCOMPARE(r.situacao, letra);
        QCOMPARE(int(PlanoRetornoNFSe(r)), acao);
        QCOMPARE(r.id_documento, id);
        QCOMPARE(r.descricaoRetorno, descricao);
    }

    // Shows the field order: protocol, key, motive, situation, e-mail-sent flag, recipients,
    // cancellation date, authorisation date, number, series. Everything after the tenth delimiter
    // is kept whole as the cancellation protocol, so "PC7|x" keeps its inner "|".
    void leituraCampos() {
        const TRetornoManager r = LerRetornoNFSe(
            QStringLiteral("PROT9|8801|ok|AUTORIZADA|1|a@b.com|01/04/2024|05/03/2024 10:00:00|55|RPS|PC7|x"),
            QStringLiteral("|"));
        QCOMPARE(r.protocolo, QStringLiteral("PROT9"));
        QCOMPARE(r.chaveAcesso, QStringLiteral("8801"));
        QCOMPARE(r.eMailEnviado, QStringLiteral("1"));
        QCOMPARE(r.destinatariosEmail, QStringLiteral("a@b.com"));
        QCOMPARE(r.dataCancelamento, QStringLiteral("01/04/2024"));
        QCOMPARE(r.dataAutorizacao, QStringLiteral("05/03/2024 10:00:00"));
        QCOMPARE(r.numero_documento, QStringLiteral("55"));
        QCOMPARE(r.serie_documento, QStringLiteral("RPS"));
        QCOMPARE(r.protocoloCancelamento, QStringLiteral("PC7|x"));
    }

    // Each refusal ends in "nada foi alterado". A short line reports how many of the 11 fields it
    // has. The RPS number appears in the message once the line reaches the ninth field. The
    // three-field line has no number, so it gets "resposta ilegível" instead. An unknown situation
    // and a non-numeric id are also refused.
    void respostasRuins_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("curta") << "PROT|8801|m|AUTORIZADA|1|e||d|55|RPS"
                               << "NFS-e RPS 55: a resposta traz 10 de 11 campos; nada foi alterado.";
        QTest::newRow("curta sem RPS") << "PROT|8801|m"
                                       << "NFS-e: resposta ilegível: a resposta traz 3 de 11 campos; nada foi alterado.";
        QTest::newRow("situação desconhecida")
            << "PROT|8801|m|EXTRAVIADA|1|e||d|55|RPS|"
            << QString::fromUtf8("NFS-e RPS 55: situação \"EXTRAVIADA\" desconhecida; nada foi alterado.");
        QTest::newRow("id não numérico")
            << "PROT|88x|m|AUTORIZADA|1|e||d|55|RPS|"
            << QString::fromUtf8("NFS-e RPS 55: código de integração \"88x\" não numérico; nada foi alterado.");
    }
    void respostasRuins() {
        QFETCH(QString, linha);
        QFETCH(QString, mensagem);
        try {
            LerRetornoNFSe(linha, QStringLiteral("|"));
            // Reaching here means the reader accepted a line it had to refuse.
            QFAIL("a bad answer was read");
        } catch (const ErroEdoc& e) {
            QCOMPARE(e.mensagem(), mensagem);
        }
    }

    // "Nenhum registro" and "NENHUM" both mean not found, whatever the letter case. An answer line
    // and an empty reply both count as found.
    void localizada_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<bool>("localizada");
        QTest::newRow("nenhum registro") << "Nenhum registro" << false;
        QTest::newRow("maiúsculas") << "NENHUM" << false;
        QTest::newRow("linha") << "P|1|m|AUTORIZADA|||||1|1|" << true;
        QTest::newRow("vazia") << "" << true;
    }
    void localizada() {
        QFETCH(QString, retorno);
        QFETCH(bool, localizada);
        QCOMPARE(NFSeLocalizada(retorno), localizada);
    }

    // Letters A and C pass with no warning. The other selected numbers are joined with commas into
    // one warning, e.g. 11 (P) and 12 (D) give "11,12". An empty selection gets its own warning.
    // Both warnings keep a trailing space.
    void reenvioEmail_data() {
        QTest::addColumn<QList<LinhaEmailNFSe>>("linhas");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("autorizadas e canceladas") << QList<LinhaEmailNFSe>{{"10", "A"}, {"11", "C"}} << "";
        QTest::newRow("uma em processamento")
            << QList<LinhaEmailNFSe>{{"10", "A"}, {"11", "P"}, {"12", "D"}}
            << QString::fromUtf8("Para a(s) NFSe(s) 11,12 selecionada(s) não é permitido envio de email! Somente é "
                                 "permitido enviar e-mail de NFSes Autorizadas ou Canceladas! ");
        QTest::newRow("nenhuma") << QList<LinhaEmailNFSe>{}
                                 << QString::fromUtf8("Atenção! Selecione uma NFS-e para prosseguir! ");
    }
    void reenvioEmail() {
        QFETCH(QList<LinhaEmailNFSe>, linhas);
        QFETCH(QString, aviso);
        // value_or turns "no warning" into an empty string, so a passing row can expect "".
        QCOMPARE(VerificaSelecaoReenviarEmailNFSe(linhas).value_or(QString()), aviso);
    }

    // The form fields go in a fixed order: the customer's address, handle, CNPJ, city, the subject
    // with the document number, then the text. A reply starting "OK," turns into the sent line
    // with the note number and the recipient's name.
    void camposEmail() {
        QCOMPARE(CamposEmailNFSe("a@b.com", "77", "12345678000195", "BIRIGUI", "55"),
                 (QStringList{"EmailTomador=a@b.com", "Handle=77", "CNPJ=12345678000195", "NomeCidade=BIRIGUI",
                              QString::fromUtf8("Assunto=Envio de Nota de Serviço Eletronica - 55"),
                              "Texto=Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: 55"}));
        QCOMPARE(LinhaEmailEnviadoNFSe("OK,Email enviado OK,", "55", "Ana"),
                 QString::fromUtf8("Email enviado ! Nota: 55 ! Destinatário :Ana"));
    }

    // No line is expected in these cases: there is no stored preference, utiliza is 0, utiliza is
    // 1 and the printer is the list's first entry, or the name is blank. Otherwise the line is
    // "IMPRESSORA=" plus the name as given. With utiliza 2, even the first entry gets the line.
    void impressora_data() {
        QTest::addColumn<bool>("temLinha");
        QTest::addColumn<int>("utiliza");
        QTest::addColumn<QString>("impressora");
        QTest::addColumn<bool>("primeira");
        QTest::addColumn<QString>("linha");
        QTest::newRow("sem preferência") << false << 2 << "HP" << false << "";
        QTest::newRow("não usa (0)") << true << 0 << "HP" << false << "";
        QTest::newRow("usa, lista na primeira entrada") << true << 1 << "HP" << true << "";
        QTest::newRow("usa, outra entrada") << true << 1 << "HP" << false << "IMPRESSORA=HP";
        QTest::newRow("outra preferência") << true << 2 << "HP Fiscal" << true << "IMPRESSORA=HP Fiscal";
        QTest::newRow("em branco") << true << 2 << "  " << false << "";
    }
    void impressora() {
        QFETCH(bool, temLinha);
        QFETCH(int, utiliza);
        QFETCH(QString, impressora);
        QFETCH(bool, primeira);
        QFETCH(QString, linha);
        QCOMPARE(LinhaImpressoraNFSe(temLinha, utiliza, impressora, primeira).value_or(QString()), linha);
    }

    // The title (FATURA) blocks are included only from two titles up; zero or one title gives
    // none.
    void faturas_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("cont");
        QTest::addColumn<bool>("inclui");
        QTest::newRow("nenhum título") << 0 << 0 << false;
        QTest::newRow("um título") << 1 << 1 << false;
        QTest::newRow("dois títulos") << 2 << 2 << true;
    }
    void faturas() {
        QFETCH(int, linhas);
        QFETCH(int, cont);
        QFETCH(bool, inclui);
        QCOMPARE(IncluiFaturasNFSe(linhas, cont), inclui);
    }

    // The rows place the limit between 7 and 8 characters, with the hyphen counting as a
    // character. An empty RPS number refuses even a long enough key.
    void chave_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("7 caracteres") << "ABCDXYZ" << "55" << false;
        QTest::newRow("exemplo com hífen, 9") << "ABCD-XYZW" << "55" << true;
        QTest::newRow("8 caracteres") << "ABCDXYZW" << "55" << true;
        QTest::newRow("sem número") << "ABCD-XYZW" << "" << false;
    }
    void chave() {
        QFETCH(QString, chave);
        QFETCH(QString, numero);
        QFETCH(bool, aceita);
        QCOMPARE(ChaveNFSeInformada(chave, numero), aceita);
    }

    // The protocol is the key, then the date at midnight as "dd/MM/yyyy HH:mm:ss", then the fixed
    // tail "_1_2705101", all joined by "_".
    void protocoloChave() {
        QCOMPARE(ProtocoloChaveNFSe("ABCD-XYZW", QDate(2024, 3, 5)),
                 QStringLiteral("ABCD-XYZW_05/03/2024 00:00:00_1_2705101"));
    }

    // Environment 1 shows Produção and 2 shows Homologação. In both rows the SEFAZ and SCAN fields
    // show "-".
    void status_data() {
        QTest::addColumn<int>("ambiente");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("produção") << 1 << QString::fromUtf8("Produção");
        QTest::newRow("homologação") << 2 << QString::fromUtf8("Homologação");
    }
    void status() {
        QFETCH(int, ambiente);
        QFETCH(QString, rotulo);
        const StatusNFSe s = StatusExibidoNFSe(ambiente);
        QCOMPARE(s.ambiente, rotulo);
        QCOMPARE(s.sefaz, QStringLiteral("-"));
        QCOMPARE(s.scan, QStringLiteral("-"));
    }

    // Random lines: either read whole or refused with a message; never anything in between.
    void fuzzLinhas() {
        // The fixed seed makes every run walk the same 5000 lines, so a failure repeats. The
        // pieces mix both delimiters, notice fragments, an accented letter, a lone high surrogate,
        // CR/LF and "NENHUM".
        QRandomGenerator g(4107);
        const QStringList pecas{"|", "#|#", "AUTORIZADA", "REGISTRADA", "8801", "", "x", "rps(", "série(", ")",
                                QString::fromUtf8("é"), QString(QChar(0xD800)), "\r\n", "NENHUM"};
        for (int i = 0; i < 5000; ++i) {
            QString linha;
            // From 0 to 29 pieces, so some lines are empty.
            const int n = g.bounded(30);
            for (int k = 0; k < n; ++k)
                linha += pecas.at(g.bounded(int(pecas.size())));
            try {
                const TRetornoManager r = LerRetornoNFSe(linha, QStringLiteral("|"));
                // A line that is read must carry a situation letter and lead to some action other
                // than Nenhuma.
                QVERIFY(!r.situacao.isEmpty());
                QVERIFY(PlanoRetornoNFSe(r) != AcaoRetornoNFSe::Nenhuma);
            } catch (const ErroEdoc& e) {
                QVERIFY(!e.mensagem().isEmpty());
            }
            try {
                const RpsExistente r = LeRpsExistente(linha);
                // A successful read must give a non-empty number, and neither field may keep a
                // closing parenthesis.
                QVERIFY(!r.numero.isEmpty());
                QVERIFY(!r.numero.contains(QLatin1Char(')')));
                QVERIFY(!r.serie.contains(QLatin1Char(')')));
            } catch (const ErroEdoc& e) {
                QVERIFY(!e.mensagem().isEmpty());
            }
            // The result is not compared; the check is only that the call returns for every line
            // without throwing.
            HandleLinhaNFSe(linha, QStringLiteral("|"));
        }
    }
};

// Runs without a GUI application, since none of these checks builds a widget.
QTEST_GUILESS_MAIN(TstNFSeRegras)
#include "tst_nfse_regras.moc"
