// The manager's output rules as plain values: cancellation answers and forms, CT-e status, the
// e-mail lines and answers, the print addresses per kind and mode, the conference rule, the
// closing messages, the merged file's name, the certificate warning by days left, the expired
// certificate in an answer, billing dates, the series of individual issuers, the unit flag, the
// EPEC timer, the printer list and the failure panel's style.
#include "ErroEdoc.h"
#include "ModoEmissaoSaidas.h"
#include "RegrasSaidas.h"
#include "TX2NFe.h"

#include <QComboBox>
#include <QtTest>

using namespace brexa::edocs;

namespace {
// Drives the output rules from RegrasSaidas.h and the related headers with fixed inputs and
// compares their results. Those results are parsed cancellation answers, URL-encoded manager forms
// and print addresses, message texts, date and day-count checks, and small validators. Each
// private slot is a Qt Test case. A slot ending in _data builds a table of named rows, and Qt Test
// runs the slot of the same name without the suffix once per row, reading the row with QFETCH.
// Slots share no state beyond kChaveSaida, a 44-character access key used wherever a well-formed
// key is needed. Rejections surface as ErroEdoc exceptions, caught to check their mensagem().
const QString kChaveSaida = QStringLiteral("35240312345678000195550010000021011000021011");
}

// Has no fields, so every slot builds its inputs from literals and no slot depends on another's
// order.
class TstEdocsSaidasRegras : public QObject {
    Q_OBJECT
private slots:
    // The answer is split on the given delimiter into protocol, code and message in that order, so
    // with "#|#" the parts are 135240000012345, 135 and Evento registrado. An answer that splits
    // into only one or two parts throws ErroEdoc.
    void retornoCancelamento() {
        const RetornoCancelamento r =
            LeRetornoCancelamento(QStringLiteral("135240000012345#|#135#|#Evento registrado"), QStringLiteral("#|#"),
                                  QStringLiteral("NFe 1"));
        QCOMPARE(r.protocolo, QStringLiteral("135240000012345"));
        QCOMPARE(r.codigo, QStringLiteral("135"));
        QCOMPARE(r.mensagem, QStringLiteral("Evento registrado"));
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRetornoCancelamento(QStringLiteral("135#|#sem resto"),
                                                                 QStringLiteral("#|#"), QStringLiteral("NFe 1")));
        // The try block checks more than the exception type: the message must contain the document
        // label passed as third argument, here NFe 2101. QFAIL runs only if nothing was thrown.
        try {
            LeRetornoCancelamento(QStringLiteral("135"), QStringLiteral("|"), QStringLiteral("NFe 2101"));
            QFAIL("aceitou resposta curta");
        } catch (const ErroEdoc& e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("NFe 2101")));
        }
    }

    void parametrosCancelamento() {
        // What the clerk typed stays inside its field: "&" and "=" are encoded.
        const FormularioManager f = FormularioCancelamentoNFe(kChaveSaida, QStringLiteral("Erro de preço & CFOP=5102"),
                                                              QStringLiteral("12345678000195"), QStringLiteral("G 1"));
        // Values are form-encoded: a blank becomes "+" and "ç" becomes its UTF-8 bytes %C3%A7. The
        // key and the justification share the first line, while CNPJ and group get a line each.
        QCOMPARE(f.linhas(),
                 (QStringList{QStringLiteral("ChaveNota=") + kChaveSaida +
                                  QStringLiteral("&Justificativa=Erro+de+pre%C3%A7o+%26+CFOP%3D5102"),
                              QStringLiteral("CNPJ=12345678000195"), QStringLiteral("Grupo=G+1")}));
        // The CT-e form adds the time zone as fuso at the end of its first line, so the colon of
        // -03:00 shows as %3A.
        const FormularioManager c = FormularioCancelamentoCTe(kChaveSaida, QStringLiteral("a"), QStringLiteral("-03:00"),
                                                              QStringLiteral("1"), QStringLiteral("g"));
        QVERIFY(c.linhas().first().endsWith(QStringLiteral("&fuso=-03%3A00")));
        // The NFS-e form starts with the town, encoded as UTF-8 (Ã as %C3%83), and writes the
        // integer integration id 9001 as plain digits.
        const FormularioManager s = FormularioCancelamentoNFSe(QStringLiteral("SÃO PAULO"), QStringLiteral("1"),
                                                               QStringLiteral("77"), 9001, QStringLiteral("1"),
                                                               QStringLiteral("g"));
        QCOMPARE(s.linhas().first(), QStringLiteral("NomeCidade=S%C3%83O+PAULO"));
        QVERIFY(s.linhas().contains(QStringLiteral("IDIntegracao=9001")));
    }

    void justificativaEValores() {
        // A blank typed justification falls back to the stored one. With both empty it falls back
        // to the fixed text, and a typed one wins over the stored one.
        QCOMPARE(JustificativaCancelamento(QStringLiteral("  "), QStringLiteral("gravada")), QStringLiteral("gravada"));
        QCOMPARE(JustificativaCancelamento(QString(), QString()), QStringLiteral("Erro na Digitação da Nota Fiscal"));
        QCOMPARE(JustificativaCancelamento(QStringLiteral("minha"), QStringLiteral("gravada")), QStringLiteral("minha"));
        // Both values zero give no value at all. Otherwise the third flag picks the second value
        // (9) over the first (5), and a zero first value with the flag off still comes back as 0,
        // not as nothing.
        QCOMPARE(ValorCancelamento(0, 0, false), std::nullopt);
        QCOMPARE(ValorCancelamento(5, 9, false), std::optional<double>(5));
        QCOMPARE(ValorCancelamento(5, 9, true), std::optional<double>(9));
        QCOMPARE(ValorCancelamento(0, 9, false), std::optional<double>(0));
    }

    // Codes 101 and 135 count as an accepted CT-e cancellation; 136 and an empty code do not.
    void statusCTe_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("101") << "101" << true;
        QTest::newRow("135") << "135" << true;
        QTest::newRow("136") << "136" << false;
        QTest::newRow("vazio") << "" << false;
    }
    void statusCTe() {
        QFETCH(QString, codigo);
        QFETCH(bool, aceito);
        QCOMPARE(CancelamentoCTeAceito(codigo), aceito);
    }

    void xmlCancelamento() {
        // The result is the procCancNFe element cut out of the CDATA wrapper. Text without that
        // element gives an empty string rather than the wrapper's content.
        QCOMPARE(RecortaXMLCancelamento(QStringLiteral("<![CDATA[<procCancNFe><a/></procCancNFe>]]>")),
                 QStringLiteral("<procCancNFe><a/></procCancNFe>"));
        QCOMPARE(RecortaXMLCancelamento(QStringLiteral("<![CDATA[sem tag]]>")), QString());
        // The MDF-e message ends with the situation in double quotes followed by "!".
        QVERIFY(MensagemMDFeVinculadoNFe(QStringLiteral("Autorizada")).endsWith(QStringLiteral("\"Autorizada\"!")));
    }

    // With both addresses, d goes to EmailDestinatario and the trimmed t (" t@x " becomes "t@x")
    // to EmailCCo; with only one, that one becomes EmailDestinatario. With neither, blanks
    // counting as empty, no lines come back at all. Subject, text and AnexaPDF=1 follow the
    // address lines, the subject ending in the note number 77 and the text keeping its trailing
    // blank.
    void linhasEmail_data() {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QStringList>("linhas");
        const QString a = QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 77");
        const QString x = QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
        const QString p = QStringLiteral("AnexaPDF=1");
        QTest::newRow("ambos") << "a@x,b@x" << " t@x " << QStringList{"EmailDestinatario=a@x,b@x", "EmailCCo=t@x", a, x, p};
        QTest::newRow("so destinatario") << "a@x" << "" << QStringList{"EmailDestinatario=a@x", a, x, p};
        QTest::newRow("so transportadora") << "" << "t@x" << QStringList{"EmailDestinatario=t@x", a, x, p};
        QTest::newRow("nenhum") << "" << "  " << QStringList{};
    }
    void linhasEmail() {
        QFETCH(QString, d);
        QFETCH(QString, t);
        QFETCH(QStringList, linhas);
        QCOMPARE(LinhasEmailNFe(d, t, QStringLiteral("77")), linhas);
    }

    void emailNFSeEOK() {
        // For NFS-e the comma-separated recipients are joined with ";" instead, and no AnexaPDF
        // line is produced.
        const QStringList l = LinhasEmailNFSe(QStringLiteral("a@x,b@x"), QString(), QStringLiteral("5"));
        QCOMPARE(l.first(), QStringLiteral("EmailDestinatario=a@x;b@x"));
        QVERIFY(!l.join(QLatin1Char('|')).contains(QStringLiteral("AnexaPDF")));
        // The result matches removing every "OK" and then every comma: "OK,Enviado OK, OK,fim"
        // becomes "Enviado  fim", keeping both blanks that stood around the removed pieces.
        QCOMPARE(TextoRetornoEmail(QStringLiteral("OK,Enviado OK, OK,fim")), QStringLiteral("Enviado  fim"));
    }

    // The e-mail and NFS-e export bodies: the fields as lines joined by CR LF, the whole text
    // URL-encoded as one value (EmailCCo and EmailCC never sent); a value with CR or LF refused.
    void formulariosUmaLinha_data() {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QByteArray>("corpo"); // empty: refused
        // The key holds only digits, so its Latin-1 bytes equal what the encoder writes for it.
        const QByteArray k = kChaveSaida.toLatin1();
        QTest::newRow("nfe email")
            << "nfe" << QStringList{"compras@cliente.example", kChaveSaida, "77"}
            << QByteArray("EmailDestinatario%3Dcompras@cliente.example%0D%0AChaveNota%3D" + k +
                          "%0D%0AAssunto%3DNOTA+FISCAL+ELETR%C3%94NICA+%3A+77%0D%0ATexto%3DSegue+em+anexo+o+XML+e+o+"
                          "PDF+da+Nota+Fiscal+Eletr%C3%B4nica%0D%0AAnexaPDF%3D1");
        // Marks that mean something in a form (+, & and =) inside the address are encoded as %2B,
        // %26 and %3D, so "AnexaPDF=0" stays part of the address value and never becomes a field;
        // "@" is left as it is.
        QTest::newRow("nfe email, form marks in the address")
            << "nfe" << QStringList{"a+b&AnexaPDF=0@x.com", kChaveSaida, "77"}
            << QByteArray("EmailDestinatario%3Da%2Bb%26AnexaPDF%3D0@x.com%0D%0AChaveNota%3D" + k +
                          "%0D%0AAssunto%3DNOTA+FISCAL+ELETR%C3%94NICA+%3A+77%0D%0ATexto%3DSegue+em+anexo+o+XML+e+o+"
                          "PDF+da+Nota+Fiscal+Eletr%C3%B4nica%0D%0AAnexaPDF%3D1");
        // The CT-e body differs from the NF-e one only in subject and text, the note number 88
        // ending the subject after "CT-e:".
        QTest::newRow("cte email")
            << "cte" << QStringList{"fiscal+cte@cliente.example", kChaveSaida, "88"}
            << QByteArray("EmailDestinatario%3Dfiscal%2Bcte@cliente.example%0D%0AChaveNota%3D" + k +
                          "%0D%0AAssunto%3DEnvio+de+Conhecimento+Transporte+Eletr%C3%B4nico+CT-e%3A+88%0D%0ATexto%3D"
                          "Segue+em+anexo+o+XML+e+o+PDF+do+Conhecimento+Transporte+Eletr%C3%B4nico%0D%0AAnexaPDF%3D1");
        // The export sends one date as both DtInicial and DtFinal and one number as both NInicial
        // and NFinal. Each "/" becomes %2F, and the fixed Tipo=EMISSAO and URL=1 lines sit between
        // the other fields.
        QTest::newRow("nfse export")
            << "nfse" << QStringList{"05/03/2024", "3102", "SÃO PAULO", "12345678000195"}
            << QByteArray("DtInicial%3D05%2F03%2F2024%0D%0ADtFinal%3D05%2F03%2F2024%0D%0ANInicial%3D3102%0D%0A"
                          "NFinal%3D3102%0D%0ATipo%3DEMISSAO%0D%0ANomeCidade%3DS%C3%83O+PAULO%0D%0AURL%3D1%0D%0A"
                          "CNPJ%3D12345678000195");
        // These three rows put CR, LF or both into one value. Once encoded, such a break would
        // look the same as the %0D%0A separating the fields, so the builder must refuse it with an
        // error naming a line break.
        QTest::newRow("nfe email, CR LF in the address")
            << "nfe" << QStringList{"a@x.com\r\nAnexaPDF=0", kChaveSaida, "77"} << QByteArray();
        QTest::newRow("cte email, LF in the key") << "cte" << QStringList{"a@x.com", "1\nEmailCC=b@y", "88"}
                                                  << QByteArray();
        QTest::newRow("nfse export, CR in the town")
            << "nfse" << QStringList{"05/03/2024", "3102", "SÃO PAULO\rCNPJ=1", "12345678000195"} << QByteArray();
    }
    void formulariosUmaLinha() {
        QFETCH(QString, formulario);
        QFETCH(QStringList, valores);
        QFETCH(QByteArray, corpo);
        // monta picks the builder by the row's formulario and reads valores by position; only the
        // NFS-e export takes a fourth value.
        const auto monta = [&] {
            if (formulario == QLatin1String("nfe")) return FormularioEmailNFe(valores[0], valores[1], valores[2]);
            if (formulario == QLatin1String("cte")) return FormularioEmailCTe(valores[0], valores[1], valores[2]);
            return FormularioExportacaoNFSe(valores[0], valores[1], valores[2], valores[3]);
        };
        // An empty expected body marks a row that must throw. The slot returns right after the
        // check, so monta is not called again below.
        if (corpo.isEmpty()) {
            try {
                monta();
                QFAIL("a value with a line break was accepted");
            } catch (const ErroEdoc& e) {
                QVERIFY2(e.mensagem().contains(QStringLiteral("quebra de linha")), qPrintable(e.mensagem()));
            }
            return;
        }
        // corpo() is compared byte for byte, so every mark must come out exactly as encoded in the
        // table.
        QCOMPARE(monta().corpo(), corpo);
    }

    // The NF-e and MDF-e printer addresses carry Impressora, ModoImpressao=Impressora,
    // quantidade=1 and Url=0 in that order, with the printer's blank as "+". The PDF form asks for
    // url=1 instead and names no printer.
    void urlsImpressao_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("url");
        const QString k = QStringLiteral("35240312345678000195550010000021011000021011");
        QTest::newRow("nfe impressora") << int(TipoImpressao::NFe) << false
                                        << "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k +
                                               "&Impressora=HP+Fiscal&ModoImpressao=Impressora&quantidade=1&Url=0";
        QTest::newRow("nfe pdf") << int(TipoImpressao::NFe) << true
                                 << "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k + "&url=1&ModoImpressao=PDF";
        // Only NFS-e addresses a note by town, RPS number and series before the key, the town
        // encoded as UTF-8.
        QTest::newRow("nfse pdf") << int(TipoImpressao::NFSe) << true
                                  << "/ManagerAPIWeb/nfse/imprime?NomeCidade=S%C3%83O+PAULO&NumRPS=77&SerieRPS=1"
                                     "&ChaveNota=" + k + "&url=1";
        // The CT-e printer address orders its fields differently, sends Url=2 and an empty
        // Impressora although "HP Fiscal" is passed, and writes the mode in lower case.
        QTest::newRow("cte impressora") << int(TipoImpressao::CTe) << false
                                        << "/ManagerAPIWeb/cte/imprime?ChaveNota=" + k +
                                               "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1";
        QTest::newRow("cte pdf") << int(TipoImpressao::CTe) << true << "/ManagerAPIWeb/cte/imprime?ChaveNota=" + k + "&url=1";
        QTest::newRow("mdfe") << int(TipoImpressao::MDFe) << false
                              << "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + k +
                                     "&Impressora=HP+Fiscal&ModoImpressao=Impressora&quantidade=1&Url=0";
    }
    void urlsImpressao() {
        QFETCH(int, tipo);
        QFETCH(bool, pdf);
        QFETCH(QString, url);
        // The fields are key, RPS number 77, series 1 and town, in the order the NFS-e row expects
        // them.
        const DocumentoImpressao d{kChaveSaida, QStringLiteral("77"), QStringLiteral("1"), QStringLiteral("SÃO PAULO")};
        QCOMPARE(UrlImpressao(TipoImpressao(tipo), pdf, d, QStringLiteral("HP Fiscal")), url);
    }

    // With nothing printed, the text is "Os Documentos " plus the fixed ending, even with an empty
    // list. With part printed, it names the skipped list and adds, after a CR, that the others
    // were printed. Of these three rows, only the all-printed case is flagged as an information
    // message.
    void conferenciaEMensagens_data() {
        QTest::addColumn<bool>("imprimiu");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("informacao");
        const QString fim = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
        QTest::newRow("nada") << false << "" << "Os Documentos " + fim << false;
        QTest::newRow("parte") << true << "12, 13"
                               << "Os Documentos 12, 13" + fim + "\rOS outros Documentos Selecionados foram impressos!"
                               << false;
        QTest::newRow("tudo") << true << "" << "Documentos impressos na impressora padrão!" << true;
    }
    void conferenciaEMensagens() {
        QFETCH(bool, imprimiu);
        QFETCH(QString, lista);
        QFETCH(QString, texto);
        QFETCH(bool, informacao);
        const MensagemImpressao m = MensagemFimImpressao(imprimiu, lista);
        QCOMPARE(m.texto, texto);
        QCOMPARE(m.informacao, informacao);
        // These checks don't use the row's data and so run once per row: situations D and C with 1
        // need a conference, A with 1 and D with 5 do not.
        QVERIFY(PrecisaConferencia(QStringLiteral("D"), 1));
        QVERIFY(PrecisaConferencia(QStringLiteral("C"), 1));
        QVERIFY(!PrecisaConferencia(QStringLiteral("A"), 1));
        QVERIFY(!PrecisaConferencia(QStringLiteral("D"), 5));
    }

    // The name is the prefix, then day, month, year, hour, minute and second, each zero-padded,
    // then ".pdf". For example, 5 March 2024 07:08:09 gives 05032024070809.
    void nomeMesclado() {
        QCOMPARE(NomeArquivoMesclado(QStringLiteral("Danfe"), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))),
                 QStringLiteral("Danfe05032024070809.pdf"));
        QCOMPARE(NomeArquivoMesclado(QStringLiteral("Dactes"), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))),
                 QStringLiteral("Dactes31122024235959.pdf"));
        // Page and total are written as "2/2".
        QCOMPARE(RotuloPaginaDacte(2, 2), QStringLiteral("2/2"));
    }

    // Days are counted from 5 March 2024 with the time of day ignored. 23/04/2024 is 49 days away
    // and warns in red because 49 is below the limit 50, while 24/04/2024 is 50 days away and
    // gives no text. The same day gives the "Vence Hoje" text, an earlier day the expired text,
    // and 06/03 at midnight one day left.
    void certificado_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<int>("aviso");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("vermelho");
        QTest::newRow("49 dias") << "23/04/2024 10:00:00" << 50 << "Faltam 49 Dia(s) para vencer o Certificado Digital!" << true;
        QTest::newRow("50 dias") << "24/04/2024 00:00:00" << 50 << "" << false;
        QTest::newRow("hoje") << "05/03/2024 23:59:59" << 50 << "O Certificado Digital Vence Hoje!" << true;
        QTest::newRow("vencido") << "04/03/2024 23:59:59" << 50 << "O Certificado Digital expirou!" << true;
        QTest::newRow("1 dia") << "06/03/2024 00:00:00" << 50 << "Faltam 1 Dia(s) para vencer o Certificado Digital!" << true;
    }
    void certificado() {
        QFETCH(QString, resposta);
        QFETCH(int, aviso);
        QFETCH(QString, texto);
        QFETCH(bool, vermelho);
        const auto dias = DiasParaVencer(resposta, QDate(2024, 3, 5));
        QVERIFY(dias);
        const AvisoCertificado a = AvisoVencimentoCertificado(*dias, aviso);
        QCOMPARE(a.texto, texto);
        QCOMPARE(a.vermelho, vermelho);
        // Text that is not a date gives no day count instead of throwing.
        QCOMPARE(DiasParaVencer(QStringLiteral("não é data"), QDate(2024, 3, 5)), std::nullopt);
    }

    // The warning is "Atenção! " followed by 43 characters starting at "Certificado". Here that
    // covers the date and time and the blank before the dash. A normal status answer gives no
    // warning.
    void certificadoVencido() {
        const QString r = QStringLiteral("EXCEPTION|Falha: Certificado vencido em 01/02/2024 10:00:00 - renove já");
        const auto t = CertificadoVencido(r);
        QVERIFY(t);
        QCOMPARE(*t, QStringLiteral("Atenção! ") + r.mid(r.indexOf(QStringLiteral("Certificado")), 43));
        QCOMPARE(CertificadoVencido(QStringLiteral("Serviço em Operação")), std::nullopt);
        // The path encodes the town and the group (& as %26) and puts GETVENCIMENTOCERTIFICADO as
        // a bare word after "?".
        QCOMPARE(CaminhoVencimentoCertificado(QStringLiteral("nfse"), QStringLiteral("G&1"), QStringLiteral("1"),
                                              QStringLiteral("SÃO PAULO")),
                 QStringLiteral("/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=S%C3%83O+PAULO&Grupo=G%261&CNPJ=1"));
    }

    // The billing day's situation is checked first: absent ("-" in the table) or P means not
    // opened, and F means closed. With A the note's date decides: an earlier note gets the
    // mismatch text with both dates, a later one the "maior que" text, and the same day no error.
    // The first three texts end in a blank.
    void datasFaturamento_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QDate>("nota");
        QTest::addColumn<QString>("erro");
        const QDate f(2024, 5, 10);
        QTest::newRow("sem linha") << "-" << f << "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
        QTest::newRow("P") << "P" << f << "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
        QTest::newRow("F") << "F" << f << "Operação não permitida! A Data de Faturamento escolhida está Fechada! ";
        QTest::newRow("antes") << "A" << QDate(2024, 5, 9)
                               << "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                                  "escolhida na tela principal! (Data Saída Nota: 09/05/2024 Data de Faturamento: 10/05/2024)";
        QTest::newRow("depois") << "A" << QDate(2024, 5, 11) << "A Data Movimento 11/05/2024 maior que a Data do Faturamento 10/05/2024";
        QTest::newRow("igual") << "A" << f << "";
    }
    void datasFaturamento() {
        QFETCH(QString, situacao);
        QFETCH(QDate, nota);
        QFETCH(QString, erro);
        const QDate f(2024, 5, 10);
        // Both dates go in as QDate and as dd/MM/yyyy text; the expected messages carry the text
        // form.
        const auto r = ValidaDataFaturamento(situacao == QLatin1String("-") ? std::nullopt : std::optional(situacao), f,
                                             nota, f.toString(QStringLiteral("dd/MM/yyyy")),
                                             nota.toString(QStringLiteral("dd/MM/yyyy")));
        // value_or turns "no error" into an empty string, so the "igual" row compares equal to "".
        QCOMPARE(r.value_or(QString()), erro);
    }

    // For an individual issuer (pf true), the rows show series 920 and 969 passing and 919 and 970
    // refused. A company's series 1 passes.
    void series_data() {
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("pf");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("919") << 919 << true << true;
        QTest::newRow("920") << 920 << true << false;
        QTest::newRow("969") << 969 << true << false;
        QTest::newRow("970") << 970 << true << true;
        QTest::newRow("empresa 1") << 1 << false << false;
    }
    void series() {
        QFETCH(int, serie);
        QFETCH(bool, pf);
        QFETCH(bool, recusa);
        // The NF-e writer's check, as the text builder asks it for every header.
        try {
            // The series goes in as text; a refusal's message starts with the series number, e.g.
            // "Atenção! Série 919 não permitida".
            ValidaSeriePessoaFisica(QString::number(serie), pf);
            QVERIFY(!recusa);
        } catch (const ErroEdoc& e) {
            QVERIFY(recusa);
            QVERIFY(e.mensagem().startsWith(QStringLiteral("Atenção! Série %1 não permitida").arg(serie)));
        }
    }

    void unidadeEEpec() {
        // The first flag set gives "1". With it clear, unit X gives "0" but unit QSNVIRK still
        // gives "1".
        QCOMPARE(FlagUnidadeTributada(true, QStringLiteral("X")), QStringLiteral("1"));
        QCOMPARE(FlagUnidadeTributada(false, QStringLiteral("X")), QStringLiteral("0"));
        QCOMPARE(FlagUnidadeTributada(false, QStringLiteral("QSNVIRK")), QStringLiteral("1"));
        // A first argument of 1 with 15 gives 900000, which is 15 × 60 × 1000. A first argument of
        // 0 gives no interval, and an interval of 0 with the first argument 1 throws.
        QCOMPARE(IntervaloControleEPEC(1, 15), std::optional<int>(900000));
        QCOMPARE(IntervaloControleEPEC(0, 15), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, IntervaloControleEPEC(1, 0));
        // A start on the reference day is in force and one the day after is not. 1 January 2021
        // gives false although it lies before the reference day.
        QVERIFY(!NotaTecnicaVigente(QDate(2021, 1, 1), QDate(2024, 3, 5)));
        QVERIFY(NotaTecnicaVigente(QDate(2024, 3, 5), QDate(2024, 3, 5)));
        QVERIFY(!NotaTecnicaVigente(QDate(2024, 3, 6), QDate(2024, 3, 5)));
    }

    void impressoras() {
        // The list is split on ";", each name trimmed and empty pieces dropped, so four pieces
        // give three names. indice is the position of the saved printer (HP Fiscal at 1), or 0
        // when it is missing from the list.
        const ListaImpressorasCCe l = PreencheImpressoras(QStringLiteral(" Padrão ; HP Fiscal;;Epson  "), QStringLiteral("HP Fiscal"));
        QCOMPARE(l.nomes, (QStringList{"Padrão", "HP Fiscal", "Epson"}));
        QCOMPARE(l.indice, 1);
        QCOMPARE(PreencheImpressoras(QStringLiteral("A;B"), QStringLiteral("Z")).indice, 0);
        // Index 0 gives an empty string even with the first flag set, and a cleared flag gives an
        // empty string even for index 2.
        QCOMPARE(ImpressoraSelecionada(true, 0, QStringLiteral("Padrão")), QString());
        QCOMPARE(ImpressoraSelecionada(true, 2, QStringLiteral("Epson")), QStringLiteral("Epson"));
        QCOMPARE(ImpressoraSelecionada(false, 2, QStringLiteral("Epson")), QString());
    }

    void modoDesabilitado() {
        QComboBox combo;
        combo.addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-AN")});
        // With the third argument true the item keeps its text.
        MarcaItemModoDesabilitado(&combo, 1, true, true);
        QCOMPARE(combo.itemText(1), QStringLiteral("FS-DA"));
        combo.setCurrentIndex(1);
        // Marking twice appends " (Desabilitado)" once, and after marking the current item the
        // combo's "Tag" property reads -1.
        MarcaItemModoDesabilitado(&combo, 1, false, true);
        MarcaItemModoDesabilitado(&combo, 1, false, true);
        QCOMPARE(combo.itemText(1), QStringLiteral("FS-DA (Desabilitado)"));
        QCOMPARE(combo.property("Tag").toInt(), -1);
        // An index past the end and a null combo return without throwing, and with the fourth
        // argument false item 2 keeps its text.
        MarcaItemModoDesabilitado(&combo, 7, false, true);
        MarcaItemModoDesabilitado(nullptr, 1, false, true);
        MarcaItemModoDesabilitado(&combo, 2, false, false);
        QCOMPARE(combo.itemText(2), QStringLiteral("SVC-AN"));
    }

    void painelFalha() {
        // At 99 characters the message is shown at 12 points, bold and centred, behind two CR LF
        // pairs. At 100 it is shown at 8 points, plain, and the text keeps its 100 characters
        // unchanged.
        const EstiloFalha curto = EstiloFalhaComunicacao(QString(99, QLatin1Char('x')));
        QCOMPARE(curto.pontos, 12);
        QVERIFY(curto.negrito && curto.centralizado);
        QVERIFY(curto.texto.startsWith(QStringLiteral("\r\n\r\n")));
        const EstiloFalha longo = EstiloFalhaComunicacao(QString(100, QLatin1Char('x')));
        QCOMPARE(longo.pontos, 8);
        QVERIFY(!longo.negrito && !longo.centralizado);
        QCOMPARE(longo.texto.size(), 100);
        // The 44-character key passes; a path-like string and the key cut to 43 characters do not.
        QVERIFY(ChaveAcessoValida(kChaveSaida));
        QVERIFY(!ChaveAcessoValida(QStringLiteral("../../etc/passwd")));
        QVERIFY(!ChaveAcessoValida(kChaveSaida.left(43)));
    }

    // An NFS-e key is checked as a value for a query and a file name, not as an NF-e key.
    void chaveNFSe_data() {
        // Up to 60 ASCII letters, digits, "-" and "_" pass and 61 do not. An empty value fails,
        // and so does any value with "/", a backslash, "&", a blank, a line break or an accented
        // letter.
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("valida");
        QTest::newRow("14 digits") << "24000000000077" << true;
        QTest::newRow("an NF-e key") << kChaveSaida << true;
        QTest::newRow("letters and marks") << "NFSe-2024_77ab" << true;
        QTest::newRow("60 characters") << QString(60, QLatin1Char('9')) << true;
        QTest::newRow("61 characters") << QString(61, QLatin1Char('9')) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a path") << "../../etc/passwd" << false;
        QTest::newRow("a folder mark") << "77\\x" << false;
        QTest::newRow("a query mark") << "77&Impressora=x" << false;
        QTest::newRow("a blank") << "77 78" << false;
        QTest::newRow("a line break") << "77\n78" << false;
        QTest::newRow("accented") << "77ã" << false;
    }
    void chaveNFSe() {
        QFETCH(QString, chave);
        QFETCH(bool, valida);
        QCOMPARE(ChaveNFSeValida(chave), valida);
    }
};

// QTEST_MAIN supplies main() for this class, and the .moc include brings in the Q_OBJECT code for
// a class declared in a .cpp file.
QTEST_MAIN(TstEdocsSaidasRegras)
#include "tst_edocs_saidas_regras.moc"
