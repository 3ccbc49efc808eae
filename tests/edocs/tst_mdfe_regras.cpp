// The MDF-e road's rules without network or database: the status answer cut by its markers, the
// two modes, the send and resolve checks, the send answer's keys, contingency acceptance, what an
// answer does to the manifest and its log line, the cancellation answer and XML, the event forms
// as the service decodes them, the output checks, the print partition, the guard of carried
// documents and the carrier mails of a romaneio.
#include "RetornoMDFe.h"

#include <QRandomGenerator>
#include <QUrlQuery>
#include <QtTest>

using namespace brexa::edocs;

namespace {
// Fixed access key placed in every built line and row. The parsers' results are compared against
// it, so it must stay the same string everywhere in this file.
const QString kChaveRegras = QStringLiteral("35240312345678000195580010000000121000000126");

// Builds a consultation answer of 14 fields joined by d. Field 1 is the key, 2 the status code, 3
// the reason and 4 the situation word. Field 9 is the manifest number "12", which reappears in the
// log text and in numero_documento. Fields 12 and 13 stay empty here; retornoCamposEncerramento
// fills them.
QString linhaConsultaMDFe(const QString& cstat, const QString& motivo, const QString& situacao,
                      const QString& d = QStringLiteral("|")) {
    // MontaRetornoMDFe reads these fields by position, so inserting or removing an entry shifts
    // every later field and breaks most retorno rows.
    return QStringList{QStringLiteral("935240000000001"), kChaveRegras, cstat, motivo, situacao, QStringLiteral("0"),
                       QString(), QString(), QStringLiteral("05/03/2024 10:01:00"), QStringLiteral("12"),
                       QStringLiteral("1"), QString(), QString(), QString()}
        .join(d);
}

// What a form-reading service reads back from a body.
QMap<QString, QString> decodificaForm(const QString& corpo) {
    // Keys go into a QMap, so keys() comes back sorted and a repeated key keeps only its last
    // value.
    QMap<QString, QString> m;
    for (const QString& par : corpo.split(QLatin1Char('&'))) {
        // A piece without '=' gives i = -1. left(-1) and mid(0) then both return the whole piece,
        // so it turns up as a key mapped to itself and the exact key checks in eventos fail.
        const qsizetype i = par.indexOf(QLatin1Char('='));
        QString v = par.mid(i + 1);
        // Plus signs become spaces before percent decoding, as form bodies require, so only an
        // encoded plus (%2B) comes back as '+'. For example, "a+b%2B" reads back as "a b+".
        v.replace(QLatin1Char('+'), QLatin1Char(' '));
        m.insert(par.left(i), QUrl::fromPercentEncoding(v.toUtf8()));
    }
    return m;
}

// Builds one carrier note of a romaneio. n offsets the order (500+n), the note (1000+n) and the
// note id (9000+n), so emailsRomaneio can tell which note opened each mail. Every other field is
// the same for all notes.
NotaRomaneioTransportadora notaRomaneio(qint64 romaneio, int n) {
    NotaRomaneioTransportadora r;
    r.romaneio = romaneio;
    r.transportadora = 7;
    r.idAutoTexto = 3;
    r.placa = QStringLiteral("ABC1D23");
    r.razaoSocialTransportadora = QStringLiteral("Transportes Rápidos Ltda");
    r.pedido = QString::number(500 + n);
    r.nota = QString::number(1000 + n);
    r.dataEmissao = QDate(2024, 3, 5);
    r.chaveAcesso = kChaveRegras;
    r.pesoBruto = QStringLiteral("1250.500");
    // The value is a string and is expected verbatim in the mail list, so it is neither formatted
    // nor rounded.
    r.valorTotal = QStringLiteral("9999999999999.99");
    r.idNotaFiscal = 9000 + n;
    r.codigoEmpresa = 1;
    return r;
}
} // namespace

// Data-driven Qt Test class. Each foo_data slot fills rows, and the slot of the same name runs
// once per row, reading columns with QFETCH and comparing them by column name with QTEST.
class TstMDFeRegras : public QObject {
    Q_OBJECT
private slots:
    void status_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("ambiente");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("sefaz");
        // Markers here are split by '|' and ';'. The statistics section after "[Estatística]" is
        // not part of the SEFAZ text. Mode "Normal" matches the first entry of ModosMDFe, so the
        // index is 0.
        QTest::newRow("normal") << "AMBIENTE=Homologação|MODOATUAL=Normal|NORMAL=OK | Serviço em Operação;"
                                   "[Estatística]x=1"
                                << "Homologação" << "Normal" << 0 << "Serviço em Operação";
        // ';' separates the first two markers and no statistics section follows. The mode is cut
        // to "Contingênc" (10 characters), which does not equal the list's "Contingência", yet the
        // index is 1.
        QTest::newRow("contingencia sem estatistica")
            << "AMBIENTE=Produção;MODOATUAL=Contingência|NORMAL=FORA| Paralisado"
            << "Produção" << "Contingênc" << 1 << "Paralisado";
        // "NORMAL" in capitals is cut to 6 but is not the list's "Normal".
        QTest::newRow("maiusculas") << "x AMBIENTE=Produção MODOATUAL=NORMAL    NORMAL=abcdOperando[Estatística]"
                                    << "Produção" << "NORMAL" << 1 << "Operando";
    }
    // The rows show the index is 0 only when the mode reads exactly "Normal"; the other two rows
    // get 1.
    void status() {
        QFETCH(QString, resposta);
        const StatusMDFe st = ExibeStatusMDFe(resposta);
        QTEST(st.ambiente, "ambiente");
        QTEST(st.modo, "modo");
        QTEST(st.indiceModo, "indice");
        QTEST(st.sefaz, "sefaz");
    }
    // Every row lacks the MODOATUAL or the NORMAL marker, and the empty and exception rows lack
    // both. Each must raise ErroEdoc rather than return a partial status.
    void statusSemMarcador_data() {
        QTest::addColumn<QString>("resposta");
        QTest::newRow("vazia") << QString();
        QTest::newRow("sem modo") << "AMBIENTE=Produção|NORMAL=xxxxOK";
        QTest::newRow("sem normal") << "AMBIENTE=Produção|MODOATUAL=Contingência";
        QTest::newRow("excecao") << "|EspdManException|falhou";
    }
    void statusSemMarcador() {
        QFETCH(QString, resposta);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ExibeStatusMDFe(resposta));
    }

    // Index -1 stands for no mode chosen and falls back to the normal form, code 1.
    void modos_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("normal") << 0 << 1 << "NORMAL";
        QTest::newRow("contingencia") << 1 << 2 << "CONTINGENCIA";
        QTest::newRow("nenhum") << -1 << 1 << "NORMAL";
    }
    void modos() {
        QFETCH(int, indice);
        const TFormaEmissao f = FormaEmissaoMDFe(indice, QStringLiteral("queda"));
        QTEST(f.codigo, "codigo");
        QTEST(f.descricao, "descricao");
        // The indexes above refer to this list order: 0 is Normal, 1 is Contingência.
        QCOMPARE(ModosMDFe(), (QStringList{"Normal", "Contingência"}));
    }

    // 'E' is send and 'R' is resolve. On send, modo 2 with a blank motive (even a single space)
    // adds a warning. The expected text is only a prefix of the first warning.
    void validaSelecao_data() {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<int>("avisos");
        QTest::addColumn<QString>("primeiro");
        QTest::newRow("envio ok") << "E" << QStringList{"D", "D"} << 1 << "" << 0 << "";
        // An empty selection in mode 2 with a blank motive yields two warnings, the selection
        // warning first.
        QTest::newRow("envio vazio sem motivo") << "E" << QStringList{} << 2 << " " << 2 << "Atenção! Selecione um MDFe";
        // The situation warning comes before the motive warning; only situation D may be sent.
        QTest::newRow("envio em P e sem motivo")
            << "E" << QStringList{"D", "P"} << 2 << "" << 2 << "Atenção! Somente é permitido enviar MDFe";
        QTest::newRow("contingencia com motivo") << "E" << QStringList{"D"} << 2 << "queda" << 0 << "";
        QTest::newRow("resolve ok") << "R" << QStringList{"P"} << 1 << "" << 0 << "";
        // Resolve accepts only P and, unlike send, raises no motive warning in mode 2, so the
        // count is 1.
        QTest::newRow("resolve em D") << "R" << QStringList{"D"} << 2 << "" << 1
                                      << "Atenção! Somente é permitido resolver MDFe";
    }
    void validaSelecao() {
        QFETCH(QString, operacao);
        QFETCH(QStringList, situacoes);
        QFETCH(int, modo);
        QFETCH(QString, motivo);
        // Every row uses the same id "1" and form 1; only the situation differs.
        QList<LinhaSelecao> linhas;
        for (const QString& s : situacoes)
            linhas << LinhaSelecao{QStringLiteral("1"), s, 1};
        const QStringList avisos = ValidaSelecaoMDFe(operacao.at(0), linhas, modo, motivo);
        QTEST(int(avisos.size()), "avisos");
        QFETCH(QString, primeiro);
        // Checked only when warnings exist; an empty expected prefix matches any text anyway.
        if (!avisos.isEmpty()) QVERIFY2(avisos.first().startsWith(primeiro), qPrintable(avisos.first()));
    }

    // Which field holds the key depends on the line. A normal answer drops its first field, so the
    // key is second. A line with 999 or the contingency text has the key first.
    void linhasEnvio_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("chave");
        QTest::newRow("normal perde o primeiro") << "0001|" + kChaveRegras + "|100|Autorizado" << kChaveRegras;
        QTest::newRow("999 guarda o primeiro") << kChaveRegras + "|999|REGISTRADA" << kChaveRegras;
        // The contingency text is matched in lower case and needs only one delimiter.
        QTest::newRow("contingencia minuscula") << kChaveRegras + "|emitido em contingência" << kChaveRegras;
        QTest::newRow("sem delimitador") << "erro geral" << "";
        // With one delimiter and neither 999 nor the contingency text, the key comes back empty
        // even though it sits in the second field.
        QTest::newRow("um delimitador") << "lote|" + kChaveRegras << "";
        QTest::newRow("vazia") << "" << "";
        // Blanks around the key are trimmed.
        QTest::newRow("chave com brancos") << "1| " + kChaveRegras + " |x" << kChaveRegras;
    }
    void linhasEnvio() {
        QFETCH(QString, linha);
        QTEST(ChaveLinhaEnvioMDFe(linha, QStringLiteral("|")), "chave");
    }

    // Each row traces one consultation line through three steps. MontaRetornoMDFe builds the
    // manager record, PlanoRetornoMDFe picks an action using the discard flag, and
    // ExibeRetornoMDFe gives the log colour and text.
    void retorno_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("descartar");
        QTest::addColumn<int>("acao");
        QTest::addColumn<int>("cor");
        QTest::addColumn<QString>("log");
        // AUTORIZADA maps to A. The log reads "MDFe: <number> : Resultado: <code>  <reason>", with
        // two spaces before the reason, and success shows in green.
        QTest::newRow("autorizada") << linhaConsultaMDFe("100", "Autorizado o uso do MDF-e", "AUTORIZADA") << "NORMAL"
                                    << "A" << "100" << false << int(AcaoRetornoMDFe::Autoriza)
                                    << int(CorLog::Verde) << "MDFe: 12 : Resultado: 100  Autorizado o uso do MDF-e";
        QTest::newRow("encerrada") << linhaConsultaMDFe("135", "Encerrado", "ENCERRADA") << "NORMAL" << "E" << "135"
                                   << false << int(AcaoRetornoMDFe::Encerra) << int(CorLog::Verde)
                                   << "MDFe: 12 : Resultado: 135  Encerrado";
        // A cancelled answer drops the code from the log and shows only the reason.
        QTest::newRow("cancelada") << linhaConsultaMDFe("135", "Cancelado", "CANCELADA") << "NORMAL" << "C" << "135"
                                   << false << int(AcaoRetornoMDFe::Cancela) << int(CorLog::Verde)
                                   << "MDFe: 12 : Resultado: Cancelado";
        // DENEGADA maps to G and logs in red.
        QTest::newRow("denegada") << linhaConsultaMDFe("301", "Irregular", "DENEGADA") << "NORMAL" << "G" << "301"
                                  << false << int(AcaoRetornoMDFe::Denega) << int(CorLog::Vermelho)
                                  << "MDFe: 12 : Resultado: 301  Irregular";
        // A rejection returns the manifest to D. The action depends only on the discard flag:
        // Nenhuma without it and DigitacaoDescarta with it.
        QTest::newRow("rejeitada sem descarte") << linhaConsultaMDFe("215", "Falha", "REJEITADA") << "NORMAL" << "D"
                                                << "215" << false << int(AcaoRetornoMDFe::Nenhuma)
                                                << int(CorLog::Vermelho) << "MDFe: 12 : Resultado: 215  Falha";
        QTest::newRow("rejeitada com descarte")
            << linhaConsultaMDFe("215", "Falha", "REJEITADA") << "NORMAL" << "D" << "215" << true
            << int(AcaoRetornoMDFe::DigitacaoDescarta) << int(CorLog::Vermelho) << "MDFe: 12 : Resultado: 215  Falha";
        // Status 204 moves the manifest to P even though the situation word is REJEITADA, and the
        // discard flag does not change that.
        QTest::newRow("duplicidade vira P") << linhaConsultaMDFe("204", "Duplicidade de MDF-e", "REJEITADA") << "NORMAL"
                                            << "P" << "204" << true << int(AcaoRetornoMDFe::Processamento)
                                            << int(CorLog::Vermelho) << "MDFe: 12 : Resultado: 204  Duplicidade de MDF-e";
        // Under the CONTINGENCIA form, a REGISTRADA answer becomes P. Code 999 replaces the line's
        // "0", the log text is a fixed contingency message and the colour is green.
        QTest::newRow("contingencia registrada")
            << linhaConsultaMDFe("0", "x", "REGISTRADA") << "CONTINGENCIA" << "P" << "999" << false
            << int(AcaoRetornoMDFe::Processamento) << int(CorLog::Verde)
            << "MDFe: 12 : Resultado: MDFe emitido em Contingência";
        // Under the normal form, the same answer keeps the word REGISTRADA as its situation, takes
        // no action and logs in black.
        QTest::newRow("registrada no normal") << linhaConsultaMDFe("0", "x", "REGISTRADA") << "NORMAL" << "REGISTRADA"
                                              << "0" << false << int(AcaoRetornoMDFe::Nenhuma) << int(CorLog::Preto)
                                              << "MDFe: 12 : Resultado: 0  x";
    }
    void retorno() {
        QFETCH(QString, linha);
        QFETCH(QString, forma);
        QFETCH(bool, descartar);
        // 77 is the document id. The delimiter and the emission form are passed in, not read from
        // the line.
        const TRetornoManager r = MontaRetornoMDFe(linha, 77, QStringLiteral("|"), forma);
        QTEST(r.situacao, "situacao");
        QTEST(r.codigoRetorno, "codigo");
        // The id comes back as a double, hence 77.0.
        QCOMPARE(r.id_documento, 77.0);
        QCOMPARE(r.chaveAcesso, kChaveRegras);
        QTEST(int(PlanoRetornoMDFe(r, descartar)), "acao");
        const LinhaLog l = ExibeRetornoMDFe(r);
        QTEST(int(l.cor), "cor");
        QTEST(l.texto, "log");
    }
    // A line without a delimiter, with only three fields, with an unknown situation word, or an
    // empty line must raise ErroEdoc.
    void retornoRuim_data() {
        QTest::addColumn<QString>("linha");
        QTest::newRow("sem delimitador") << "nada aqui";
        QTest::newRow("linha curta") << "1|" + kChaveRegras + "|100";
        QTest::newRow("situacao desconhecida") << linhaConsultaMDFe("100", "ok", "SUMIDA");
        QTest::newRow("vazia") << "";
    }
    void retornoRuim() {
        QFETCH(QString, linha);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, MontaRetornoMDFe(linha, 1, QStringLiteral("|"), QStringLiteral("NORMAL")));
    }
    // Fields 12 and 13 carry the closing date and closing protocol, and field 9 gives
    // numero_documento.
    void retornoCamposEncerramento() {
        QStringList campos = linhaConsultaMDFe("132", "Encerrado", "ENCERRADA").split(QLatin1Char('|'));
        campos[12] = QStringLiteral("06/03/2024 08:00:00");
        campos[13] = QStringLiteral("935240000000077");
        const TRetornoManager r = MontaRetornoMDFe(campos.join(QLatin1Char('|')), 1, "|", "NORMAL");
        QCOMPARE(r.dataEncerramento, QStringLiteral("06/03/2024 08:00:00"));
        QCOMPARE(r.protocoloEncerramento, QStringLiteral("935240000000077"));
        QCOMPARE(r.numero_documento, QStringLiteral("12"));
    }

    // A timeout with no answer keeps the manifest in processing. Any other failure sends it to D
    // with discard, except a handle-not-found message, which goes to D without discard.
    void falhaResolve_data() {
        QTest::addColumn<bool>("semResposta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("desfecho");
        QTest::newRow("tempo esgotado") << true << "" << int(FalhaResolveMDFe::MantemProcessamento);
        QTest::newRow("excecao qualquer") << false << "EspdManException falhou"
                                          << int(FalhaResolveMDFe::DigitacaoDescarta);
        QTest::newRow("sem handle") << false << "EspdManMDFeHandleNotFoundException x"
                                    << int(FalhaResolveMDFe::Digitacao);
    }
    void falhaResolve() {
        QFETCH(bool, semResposta);
        QFETCH(QString, mensagem);
        QTEST(int(DesfechoFalhaResolveMDFe(semResposta, mensagem)), "desfecho");
    }

    // The answer holds protocol, status and message in that order. The message keeps everything
    // after the second delimiter, delimiters included, and the status is trimmed.
    void cancelamento_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("aceito") << "9352400001|135|Evento registrado" << "9352400001" << "135"
                                << "Evento registrado" << true;
        // A refusal carries an empty protocol. The rows show 135 accepted and 573 not.
        QTest::newRow("recusado") << "|573|Duplicidade de evento" << "" << "573" << "Duplicidade de evento" << false;
        QTest::newRow("mensagem com delimitador") << "1|135|a|b" << "1" << "135" << "a|b" << true;
        QTest::newRow("status com brancos") << "1| 135 |ok" << "1" << "135" << "ok" << true;
    }
    void cancelamento() {
        QFETCH(QString, resposta);
        const RetornoCancelamentoMDFe r = LeRetornoCancelamentoMDFe(resposta, QStringLiteral("|"));
        QTEST(r.protocolo, "protocolo");
        QTEST(r.status, "status");
        QTEST(r.mensagem, "mensagem");
        QTEST(r.aceito(), "aceito");
    }
    // Fewer than two delimiters must raise ErroEdoc; "1|135" has only one.
    void cancelamentoRuim_data() {
        QTest::addColumn<QString>("resposta");
        QTest::newRow("sem delimitador") << "135";
        QTest::newRow("um so") << "1|135";
        QTest::newRow("vazia") << "";
    }
    void cancelamentoRuim() {
        QFETCH(QString, resposta);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRetornoCancelamentoMDFe(resposta, QStringLiteral("|")));
    }
    // The XML is cut from the opening procCancMDFe tag through its closing tag, dropping any text
    // before and after.
    void xmlCancelamento_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("xml");
        QTest::newRow("recorta") << "123456789<procCancMDFe><a/></procCancMDFe>lixo"
                                 << "<procCancMDFe><a/></procCancMDFe>";
        // Without the closing tag, or in a short answer, the result is an empty string rather than
        // an exception.
        QTest::newRow("sem etiqueta") << "123456789<procCancMDFe><a/>" << "";
        QTest::newRow("curta") << "1234" << "";
    }
    void xmlCancelamento() {
        QFETCH(QString, resposta);
        QTEST(RecortaXMLCancelamentoMDFe(resposta), "xml");
    }

    // Justifications and names carry '&', '=', '+', '%' and accents. Each must be percent-encoded
    // in the body, or the decoder splits the value, turns '+' into a space or picks up extra keys
    // such as a second SequenciaEvento.
    void eventos_data() {
        QTest::addColumn<QString>("justificativa");
        QTest::addColumn<QString>("nome");
        QTest::newRow("simples") << "Erro de digitação na placa" << "José da Silva";
        QTest::newRow("e comercial e igual") << "Frete & carga=errados&SequenciaEvento=9" << "Ana & Bia=Motoristas";
        QTest::newRow("acentos e mais") << "Ação + reação 100%" << "Conceição Ñandú";
    }
    void eventos() {
        QFETCH(QString, justificativa);
        QFETCH(QString, nome);
        const QString dh = QStringLiteral("2024-03-05T10:00:00-03:00");
        // The body is decoded as the service would read it. Comparing keys() with the sorted list
        // checks that the cancel body has exactly these three keys and that nothing leaked from
        // the justification.
        const auto c = decodificaForm(CorpoCancelamentoMDFe(kChaveRegras, justificativa, dh));
        QCOMPARE(c.keys(), (QStringList{"ChaveNota", "DHEvento", "Justificativa"}));
        QCOMPARE(c.value("Justificativa"), justificativa);
        QCOMPARE(c.value("DHEvento"), dh);
        // The sequence number is passed as an int and comes back as the text "1".
        const auto e = decodificaForm(CorpoEncerramentoMDFe(kChaveRegras, dh, "935", 1, "2024-03-05", "35", "3550308"));
        QCOMPARE(e.value("SequenciaEvento"), QStringLiteral("1"));
        QCOMPARE(e.value("CodMunicipioEncerramento"), QStringLiteral("3550308"));
        QCOMPARE(e.value("DataEncerramento"), QStringLiteral("2024-03-05"));
        // The body has exactly seven keys, and Documento is fixed to "ICO" for the driver
        // inclusion event.
        const auto i = decodificaForm(CorpoInclusaoCondutorMDFe(kChaveRegras, dh, "935", 2, nome, "123.456.789-09"));
        QCOMPARE(i.size(), 7);
        QCOMPARE(i.value("NomeCondutor"), nome);
        QCOMPARE(i.value("CPFCondutor"), QStringLiteral("123.456.789-09"));
        QCOMPARE(i.value("SequenciaEvento"), QStringLiteral("2"));
        QCOMPARE(i.value("Documento"), QStringLiteral("ICO"));
    }

    // Each check returns std::optional; no value means the selection passes, and it is compared
    // here as an empty string. Several warnings end in a space, which the expected texts keep.
    void checagens_data() {
        QTest::addColumn<int>("checagem");
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<QString>("aviso");
        const int can = int(ChecagemMDFe::Cancelamento), em = int(ChecagemMDFe::ReenviarEmail),
                  xml = int(ChecagemMDFe::ExportaXml), obs = int(ChecagemMDFe::Observacao);
        QTest::newRow("cancela A e E") << can << QStringList{"A", "E"} << "";
        // Refused rows are listed by id, joined by commas without spaces; only A and E may be
        // cancelled.
        QTest::newRow("cancela D e C")
            << can << QStringList{"A", "D", "C"}
            << "Não é permitido o cancelamento da(s) MDFe(s) 2,3 pois somente é permitido o cancelamento de MDFe "
               "Autorizadas! ";
        QTest::newRow("cancela vazio") << can << QStringList{} << "Atenção! Selecione uma MDFe para prosseguir! ";
        // Mail is allowed for A and C; E is refused.
        QTest::newRow("email A C") << em << QStringList{"A", "C"} << "";
        QTest::newRow("email E")
            << em << QStringList{"E", "A"}
            << "Para a(s) mdfe(s) 1 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
               "e-mail de MDFes Autorizadas ou Canceladas! ";
        // XML export allows A and C; P is refused.
        QTest::newRow("xml P") << xml << QStringList{"C", "P"}
                               << "O(s) MDFe(s) 2 selecionado(s) não podem ser exportados! Somente é permitido "
                                  "exportar XML de MDFes Autorizados ou Cancelados! ";
        QTest::newRow("xml vazio") << xml << QStringList{} << "Atenção! Selecione uma MDFe para prosseguir! ";
        QTest::newRow("obs D") << obs << QStringList{"D", "D"} << "";
        // Observations may be changed only while every selected row is D. The empty case has its
        // own text, unlike the other checks.
        QTest::newRow("obs com A") << obs << QStringList{"D", "A"}
                                   << "Somente é permitido alterar observações de MDFe em digitaçao!";
        QTest::newRow("obs vazio") << obs << QStringList{} << "Selecione um mdfe para prosseguir!";
    }
    void checagens() {
        QFETCH(int, checagem);
        QFETCH(QStringList, situacoes);
        QList<LinhaSelecao> linhas;
        // Ids are 1-based positions, so the warnings name rows by their place in the list.
        for (int i = 0; i < situacoes.size(); ++i)
            linhas << LinhaSelecao{QString::number(i + 1), situacoes[i], 1};
        QTEST(VerificaSelecaoMDFe(ChecagemMDFe(checagem), linhas).value_or(QString()), "aviso");
    }

    // A row with form 2 is printed here even in P or D. With form 1, A, C and E are printed.
    // imprimir holds 0-based positions, while the warning names the other rows by 1-based id,
    // joined with ", ".
    void impressao_data() {
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<QList<int>>("formas");
        QTest::addColumn<QList<int>>("impressos");
        QTest::addColumn<QString>("aviso");
        // When some rows are printed, a second sentence after '\r' is added to the warning.
        QTest::newRow("autorizada e digitacao")
            << QStringList{"A", "D"} << QList<int>{1, 1} << QList<int>{0}
            << "Os Documentos 2 não serão impressos pois não se encontram Autorizados, Cancelados ou "
               "Denegados!\rOS outros Documentos Selecionados foram impressos!";
        QTest::newRow("contingencia em qualquer situacao") << QStringList{"P", "D"} << QList<int>{2, 2}
                                                           << QList<int>{0, 1} << "";
        // When nothing is printed, the warning has only the first sentence.
        QTest::newRow("nada impresso")
            << QStringList{"D", "P"} << QList<int>{1, 1} << QList<int>{}
            << "Os Documentos 1, 2 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
        QTest::newRow("E A C") << QStringList{"E", "A", "C"} << QList<int>{1, 1, 1} << QList<int>{0, 1, 2} << "";
    }
    void impressao() {
        QFETCH(QStringList, situacoes);
        QFETCH(QList<int>, formas);
        QList<LinhaSelecao> linhas;
        for (int i = 0; i < situacoes.size(); ++i)
            linhas << LinhaSelecao{QString::number(i + 1), situacoes[i], formas[i]};
        const PartilhaImpressaoMDFe p = PartilhaImpressaoMDFeDe(linhas);
        QTEST(p.imprimir, "impressos");
        QTEST(AvisoImpressaoMDFe(p).value_or(QString()), "aviso");
        // The PDF name is "MDFe" followed by ddMMyyyyhhmmss: 05/03/2024 09:07:03 gives
        // MDFe05032024090703.pdf.
        QCOMPARE(NomePdfMDFe(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))), QStringLiteral("MDFe05032024090703.pdf"));
    }

    // No manifest (nullopt), or one in D or C, does not block cancelling the carried documents; A,
    // E and P do.
    void impedeCancelamento_data() {
        QTest::addColumn<bool>("temLinha");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("impede");
        QTest::newRow("nenhum") << false << "" << false;
        QTest::newRow("digitacao") << true << "D" << false;
        QTest::newRow("cancelado") << true << "C" << false;
        QTest::newRow("autorizado") << true << "A" << true;
        QTest::newRow("encerrado") << true << "E" << true;
        QTest::newRow("processando") << true << "P" << true;
    }
    void impedeCancelamento() {
        QFETCH(bool, temLinha);
        QFETCH(QString, situacao);
        QTEST(MDFeImpedeCancelamento(temLinha ? std::optional<QString>(situacao) : std::nullopt), "impede");
    }

    // Notes are split into mails of at most 10, and a new romaneio starts a new mail. Every mail
    // except the last of its romaneio ends with "CONTINUE...". For 23 notes that gives 10, 10 and
    // 3; for 3 and 12 notes in two romaneios it gives 3, then 10 and 2.
    void emailsRomaneio_data() {
        QTest::addColumn<QList<int>>("porRomaneio");
        QTest::addColumn<QList<int>>("notasPorEmail");
        QTest::addColumn<QList<bool>>("continua");
        QTest::newRow("23 notas") << QList<int>{23} << QList<int>{10, 10, 3} << QList<bool>{true, true, false};
        QTest::newRow("exatamente 10") << QList<int>{10} << QList<int>{10} << QList<bool>{false};
        QTest::newRow("11 notas") << QList<int>{11} << QList<int>{10, 1} << QList<bool>{true, false};
        QTest::newRow("dois romaneios") << QList<int>{3, 12} << QList<int>{3, 10, 2}
                                        << QList<bool>{false, true, false};
        QTest::newRow("nenhuma") << QList<int>{} << QList<int>{} << QList<bool>{};
    }
    void emailsRomaneio() {
        QFETCH(QList<int>, porRomaneio);
        QList<NotaRomaneioTransportadora> linhas;
        int n = 0;
        // Romaneio numbers go 900, 899 and so on, while n runs across all of them, so note numbers
        // and ids keep growing over the whole list.
        for (int r = 0; r < porRomaneio.size(); ++r)
            for (int i = 0; i < porRomaneio[r]; ++i)
                linhas << notaRomaneio(900 - r, n++);
        const QList<EmailRomaneio> emails = DivideEmailsRomaneio(linhas);
        QList<int> notasPorEmail;
        QList<bool> continua;
        int vista = 0;
        for (const EmailRomaneio& e : emails) {
            // Each note block starts with "     Pedido: ", so counting that text counts the notes.
            const int notas = int(e.listaNotas.count(QStringLiteral("     Pedido: ")));
            notasPorEmail << notas;
            continua << e.listaNotas.endsWith(QStringLiteral("CONTINUE..."));
            // A mail's note id is that of its first note, and the mails follow input order, so
            // vista always points at the first note of the next mail.
            QCOMPARE(e.idNotaFiscal, 9000 + vista);
            QVERIFY(e.listaNotas.contains(QStringLiteral("     Nota: %1\r\n").arg(1000 + vista)));
            vista += notas;
        }
        QTEST(notasPorEmail, "notasPorEmail");
        QTEST(continua, "continua");
        QCOMPARE(vista, int(linhas.size()));
    }
    // Each note is a block of six CRLF lines with a five-space indent. The date is written as
    // dd/MM/yyyy, " Kg " follows the weight and "R$ " precedes the value, and an empty line closes
    // the block.
    void listaDeUmaNota() {
        const QList<EmailRomaneio> emails = DivideEmailsRomaneio({notaRomaneio(42, 1)});
        QCOMPARE(emails.size(), 1);
        QCOMPARE(emails[0].listaNotas,
                 QStringLiteral("     Pedido: 501\r\n     Nota: 1001\r\n     Data: 05/03/2024\r\n"
                                "     Chave de Acesso: %1\r\n     Peso Bruto: 1250.500 Kg \r\n"
                                "     Valor Total: R$ 9999999999999.99\r\n\r\n")
                     .arg(kChaveRegras));
    }
    // Markers are matched regardless of case and replaced at every occurrence. The company name
    // and the list come from the call; the plate and the carrier name come from the mail.
    void modeloEmail_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("todos") << "Romaneio <sequencial_romaneio> placa <placa_veiculo> de <razao_social_empresa> "
                                  "para <razao_social_transportadora>:\r\n<lista_dados_notas>fim"
                               << "Romaneio 42 placa ABC1D23 de Frigorífico Sul para Transportes Rápidos "
                                  "Ltda:\r\nLISTAfim";
        QTest::newRow("caixa mista e repetidos")
            << "<PLACA_Veiculo>/<placa_veiculo> <Razao_Social_TRANSPORTADORA>"
            << "ABC1D23/ABC1D23 Transportes Rápidos Ltda";
        // Only the listed markers are replaced; other words in angle brackets stay as written.
        QTest::newRow("nome_transportadora nao e marcador") << "<NOME_TRANSPORTADORA> e <Nome_Transportadora>"
                                                            << "<NOME_TRANSPORTADORA> e <Nome_Transportadora>";
    }
    void modeloEmail() {
        QFETCH(QString, modelo);
        const EmailRomaneio e = DivideEmailsRomaneio({notaRomaneio(42, 1)}).value(0);
        QTEST(AplicaModeloEmailRomaneio(modelo, e, QStringLiteral("Frigorífico Sul"), QStringLiteral("LISTA")),
              "esperado");
        // The subject keeps the list marker as written.
        QCOMPARE(AplicaModeloEmailRomaneio(QStringLiteral("<lista_dados_notas>"), e, QString(), std::nullopt),
                 QStringLiteral("<lista_dados_notas>"));
    }

    // Arbitrary text never escapes as anything but the road's own errors.
    void fuzz() {
        // A fixed seed makes every run draw the same 3000 texts. Each text is 0 to 79 characters
        // long, drawn from an alphabet of delimiters, marker letters and digits.
        QRandomGenerator g(20240305);
        const QString alfabeto = QStringLiteral("|;=AMBIENTEMODOATUALNORMAL[Estatística]999CONTINGÊNCIA0123456789 \r\n");
        for (int i = 0; i < 3000; ++i) {
            QString t;
            const int n = int(g.bounded(80));
            for (int k = 0; k < n; ++k)
                t += alfabeto.at(int(g.bounded(int(alfabeto.size()))));
            try {
                ExibeStatusMDFe(t);
            } catch (const ErroEdoc&) {
            }
            // Called outside try, so any exception here fails the test; the same holds for
            // RecortaXMLCancelamentoMDFe.
            ChaveLinhaEnvioMDFe(t, QStringLiteral("|"));
            try {
                MontaRetornoMDFe(t, 1, QStringLiteral("|"), QStringLiteral("CONTINGENCIA"));
            } catch (const ErroEdoc&) {
            }
            try {
                const RetornoCancelamentoMDFe r = LeRetornoCancelamentoMDFe(t, QStringLiteral("|"));
                // Whatever parses, the status field must never contain the delimiter.
                QVERIFY(!r.status.contains(QLatin1Char('|')));
            } catch (const ErroEdoc&) {
            }
            RecortaXMLCancelamentoMDFe(t);
        }
    }
};

// Runs the tests without a GUI application. The moc include supplies the Q_OBJECT code for a class
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TstMDFeRegras)
#include "tst_mdfe_regras.moc"
