// The NF-e road's rules without network or database: the TX2 field writer and the technical
// responsible's hash, the answer parser with its situation letters and overrides, contingency
// success, what an answer does to its note and the log line it gives, the lot lines' keys, the
// status and mode answers, the mode list, and the send checks of a selection.
#include "RetornoNFe.h"
#include "TX2.h"

#include <QtTest>

using namespace brexa::edocs;

namespace {
// Model 55, emission type 1 (character 35).
const QString kChaveRetorno = QStringLiteral("35240312345678000195550010000012341000012347");
// Emission type 4 (EPEC).
const QString kChaveEPEC = QStringLiteral("35240312345678000195550010000012344000012347");

// Builds one answer line of twelve fields in this order: a fixed first field, the key, the status
// code, the reason, the situation text, fixed filler, the date in the ninth field, document number
// "1234" in the tenth, another filler and a blank last field. The delimiter defaults to "|", but
// the tests also pass ";" and multi-character ones, so the parsers are exercised with delimiters
// that are not one character long.
QString resposta(const QString& chave, const QString& cstat, const QString& motivo, const QString& situacao,
                 const QString& d = QStringLiteral("|")) {
    // join puts the delimiter only between elements, so the blank last element leaves the line
    // ending in a delimiter. campos_resposta relies on this when it appends one more delimiter and
    // the XML as a thirteenth field.
    return QStringList{QStringLiteral("135240000000001"),
                       chave,
                       cstat,
                       motivo,
                       situacao,
                       QStringLiteral("1"),
                       QStringLiteral("a@b.example"),
                       QString(),
                       QStringLiteral("05/03/2024 10:01:00"),
                       QStringLiteral("1234"),
                       QStringLiteral("1"),
                       QString()}
        .join(d);
}
} // namespace

// Qt Test class. Each private slot is one test, and each slot ending in _data feeds rows, by
// column name, to the QFETCH calls of the slot with the same name without that suffix.
class TstEdocsRetornoNFe : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs column names and values for one LinhaTX2Valores with the lines expected after
    // the "INCLUIR" header. Across the rows, a null value writes nothing, a blank-only value still
    // writes "name=", text after the first "=" is kept as it is, and the "id_nota" and "id"
    // columns never appear in the output.
    void campos_data() {
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<QVariantList>("valores");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("so a chave") << QStringList{"id_nota"} << QVariantList{1} << QStringList{};
        QTest::newRow("nulo omitido")
            << QStringList{"a_B01", "b_B02", "id"} << QVariantList{QVariant(), QStringLiteral("x"), 9}
            << QStringList{"b_B02=x"};
        QTest::newRow("brancos dao nome=")
            << QStringList{"xCpl_C08", "id"} << QVariantList{QStringLiteral("   "), 9}
            << QStringList{"xCpl_C08="};
        // Expected: the outer blanks are trimmed, " \r\n " between "1" and "linha" becomes a
        // single space, and the empty line from "\n\n" leaves two spaces before "fim". Line breaks
        // inside the value are therefore turned into spaces, not removed.
        QTest::newRow("varias linhas") << QStringList{"infCpl_Z03", "id"}
                                       << QVariantList{QStringLiteral("  Linha 1 \r\n linha 2\n\nfim\r"), 9}
                                       << QStringList{"infCpl_Z03=Linha 1 linha 2  fim"};
        // U+2028, the vertical tab and U+0085 are each expected to become one space, just like CR
        // and LF.
        QTest::newRow("quebras unicode")
            << QStringList{"xProd_I04", "id"} << QVariantList{QStringLiteral("A\u2028B\vC\u0085D"), 9}
            << QStringList{"xProd_I04=A B C D"};
        QTest::newRow("igual no valor")
            << QStringList{"xTexto_Z06", "id"} << QVariantList{QStringLiteral("a=b"), 9}
            << QStringList{"xTexto_Z06=a=b"};
        // With no columns, nothing follows the header.
        QTest::newRow("vazio") << QStringList{} << QVariantList{} << QStringList{};
    }
    // Fills the line in the row's column order and writes it after a header that is already
    // present. mid(1) then compares only what GravaCamposTX2 appended, which also shows that the
    // header stays first and untouched.
    void campos() {
        QFETCH(QStringList, nomes);
        QFETCH(QVariantList, valores);
        QFETCH(QStringList, esperado);
        LinhaTX2Valores linha;
        for (int i = 0; i < nomes.size(); ++i)
            linha.coluna(nomes[i], valores[i]);
        QStringList tx2{QStringLiteral("INCLUIR")};
        GravaCamposTX2(tx2, linha);
        QCOMPARE(tx2.mid(1), esperado);
        // Every line, header included, must be free of raw CR and LF. A break would split one
        // field across two lines of the TX2 text.
        for (const QString& l : tx2)
            QVERIFY(!l.contains(QLatin1Char('\n')) && !l.contains(QLatin1Char('\r')));
    }

    void hashCSRT_data() {
        QTest::addColumn<QString>("csrt");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("hash");
        // The published example of the technical-responsible hash.
        QTest::newRow("exemplo publicado NT 2018.005") << "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"
                                                       << "41180678393592000146558900000006041028190697"
                                                       << "aWv6LeEM4X6u4+qBI2OYZ8grigw=";
    }
    // Besides the exact value, the length must be 28 characters, so a change of encoding or
    // padding fails here even if the value check is altered.
    void hashCSRT() {
        QFETCH(QString, csrt);
        QFETCH(QString, chave);
        QFETCH(QString, hash);
        QCOMPARE(HashCSRT(csrt, chave), hash);
        QCOMPARE(HashCSRT(csrt, chave).size(), 28);
    }

    // Rows of key, reason and situation text, each mapped to the expected situation letter. The
    // text is matched without regard to case ("cancelada" gives C). Some reasons override the
    // plain mapping: a rejection that says the note is already authorized, "Duplicidade", "Lote em
    // processamento" and "Uso indevido" all give P. A rejection on the EPEC key also gives P.
    // Unknown text is kept unchanged, and an empty situation stays empty.
    void situacao_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("letra");
        QTest::newRow("autorizada") << kChaveRetorno << "Autorizado o uso da NF-e"
                                    << "AUTORIZADA"
                                    << "A";
        QTest::newRow("cancelada") << kChaveRetorno << "Cancelamento homologado"
                                   << "cancelada"
                                   << "C";
        QTest::newRow("denegada") << kChaveRetorno << "Uso denegado"
                                  << "DENEGADA"
                                  << "G";
        QTest::newRow("encerrada") << kChaveRetorno << "Encerrado"
                                   << "ENCERRADA"
                                   << "E";
        QTest::newRow("rejeitada") << kChaveRetorno << "Rejeicao: CNPJ invalido"
                                   << "REJEITADA"
                                   << "D";
        QTest::newRow("rejeitada ja autorizado") << kChaveRetorno << "Rejeicao: NF-e ja autorizada, uso Autorizado"
                                                 << "REJEITADA"
                                                 << "P";
        QTest::newRow("rejeitada EPEC") << kChaveEPEC << "Rejeicao: qualquer"
                                        << "REJEITADA"
                                        << "P";
        QTest::newRow("inutilizada") << kChaveRetorno << "Inutilizada"
                                     << "INUTILIZADA"
                                     << "D";
        QTest::newRow("duplicidade") << kChaveRetorno << "Rejeicao: Duplicidade de NF-e"
                                     << "AUTORIZADA"
                                     << "P";
        QTest::newRow("lote em processamento") << kChaveRetorno << "Lote em processamento"
                                               << "REJEITADA"
                                               << "P";
        QTest::newRow("indevido") << kChaveRetorno << "Uso indevido"
                                  << "DENEGADA"
                                  << "P";
        QTest::newRow("desconhecida fica") << kChaveRetorno << "?"
                                           << "QUALQUER"
                                           << "QUALQUER";
        QTest::newRow("vazia") << kChaveRetorno << "Em fila"
                               << ""
                               << "";
    }
    // The status code is fixed at "100", so only the key, reason and situation vary. The callback
    // turns a letter into its description. When the letter is empty the test expects an empty
    // description, not "desc ", so the description is built only when there is a letter. The id
    // comes back as a double, and the number is read from the tenth field.
    void situacao() {
        QFETCH(QString, chave);
        QFETCH(QString, motivo);
        QFETCH(QString, situacao);
        QFETCH(QString, letra);
        const TRetornoManager r = InterpretaRetornoNFe(
            resposta(chave, "100", motivo, situacao), 7, QStringLiteral("|"), AbaDocumento::NFe,
            [](const QString& l) { return QStringLiteral("desc ") + l; });
        QCOMPARE(r.situacao, letra);
        QCOMPARE(r.descricaoSituacao, letra.isEmpty() ? QString() : QStringLiteral("desc ") + letra);
        QCOMPARE(r.id_documento, 7.0);
        QCOMPARE(r.chaveAcesso, chave);
        QCOMPARE(r.numero_documento, QStringLiteral("1234"));
    }

    // The XML contains "|", which must not split it because the delimiter here is "#@". The nine
    // characters placed before the XML and the trailing "lixo" after "</nfeProc>" must both be
    // absent from xmlDestinatario.
    void campos_resposta() {
        // Another delimiter, the XML as the last field, cut after its closing tag.
        const QString xml = QStringLiteral("<?xml v><nfeProc><NFe>a|b</NFe></nfeProc>lixo");
        const QString r = resposta(kChaveRetorno, "100", "Autorizado", "AUTORIZADA", "#@") + "#@" +
                          QStringLiteral("123456789") + xml;
        const TRetornoManager t = InterpretaRetornoNFe(r, 1, QStringLiteral("#@"), AbaDocumento::NFe);
        QCOMPARE(t.situacao, QStringLiteral("A"));
        QCOMPARE(t.dataAutorizacao, QStringLiteral("05/03/2024 10:01:00"));
        QCOMPARE(t.xmlDestinatario, QStringLiteral("<?xml v><nfeProc><NFe>a|b</NFe></nfeProc>"));
        // Without the closing tag nothing is kept.
        QCOMPARE(RecortaXMLProcessado(QStringLiteral("123456789<nfeProc>cortado"), AbaDocumento::NFe),
                 QString());
        // For CT-e the cut uses "</cteProc>" instead, and the nine leading characters are dropped
        // in the same way.
        QCOMPARE(RecortaXMLProcessado(QStringLiteral("123456789<cteProc/></cteProc>x"), AbaDocumento::CTe),
                 QStringLiteral("<cteProc/></cteProc>"));
        // An answer without its first five fields is refused.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 InterpretaRetornoNFe(QStringLiteral("1|2|3"), 1, "|", AbaDocumento::NFe));
        // An empty answer throws as well, rather than giving an empty manager.
        QVERIFY_THROWS_EXCEPTION(std::exception, InterpretaRetornoNFe(QString(), 1, "|", AbaDocumento::NFe));
    }

    // Rows of the text returned on a contingency send, the emission form and whether it counts as
    // success. FS-DA needs "999" as well as "registrada", which is matched without regard to case.
    // CONTINGENCIA accepts "registrada" alone, and DPEC needs "recebido". EPEC needs "124"
    // together with "recebido" or "enviado". Normal does not succeed even with text that FS-DA
    // would accept.
    void contingencia_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<bool>("sucesso");
        QTest::newRow("FS-DA") << "NF-e registrada | 999"
                               << "FS-DA" << true;
        QTest::newRow("FS-DA sem 999") << "REGISTRADA"
                                       << "FS-DA" << false;
        QTest::newRow("MDF-e") << "registrada"
                               << "CONTINGENCIA" << true;
        QTest::newRow("DPEC") << "DPEC 124 recebido"
                              << "DPEC" << true;
        QTest::newRow("DPEC sem recebido") << "DPEC 124"
                                           << "DPEC" << false;
        QTest::newRow("EPEC recebido") << "EPEC|124|Recebido pelo sistema"
                                       << "EPEC" << true;
        QTest::newRow("EPEC enviado") << "epec 124 enviado"
                                      << "EPEC" << true;
        QTest::newRow("EPEC sem 124") << "EPEC recebido"
                                      << "EPEC" << false;
        QTest::newRow("Normal") << "REGISTRADA 999"
                                << "Normal" << false;
    }
    // ProcessaRetornoManager starts from an empty manager. A successful contingency must set the
    // situation to P, and a failed one must leave it empty. FS-DA also fills in code 999, a fixed
    // description and the form name, and EPEC fills in code 124.
    void contingencia() {
        QFETCH(QString, retorno);
        QFETCH(QString, forma);
        QFETCH(bool, sucesso);
        QCOMPARE(SucessoContingencia(retorno, forma), sucesso);
        const TRetornoManager r = ProcessaRetornoManager(3, retorno, forma, TRetornoManager{});
        QCOMPARE(r.situacao, sucesso ? QStringLiteral("P") : QString());
        if (sucesso && forma == QLatin1String("FS-DA")) {
            QCOMPARE(r.codigoRetorno, QStringLiteral("999"));
            QCOMPARE(r.descricaoRetorno, QStringLiteral("NFe emitida em Contingência FS-DA"));
            QCOMPARE(r.descricaoFormaEmissao, QStringLiteral("FS-DA"));
        }
        if (sucesso && forma == QLatin1String("EPEC")) QCOMPARE(r.codigoRetorno, QStringLiteral("124"));
    }

    // Status 468 on an EPEC key sets the EPEC flag while parsing. Processing that manager in
    // Normal mode with no answer text must append the retransmission instruction to its
    // description.
    void epec468() {
        TRetornoManager t = InterpretaRetornoNFe(resposta(kChaveEPEC, "468", "Rejeicao", "REJEITADA"), 1, "|",
                                                 AbaDocumento::NFe);
        QVERIFY(t.EPEC);
        const TRetornoManager r = ProcessaRetornoManager(1, QString(), QStringLiteral("Normal"), t);
        QVERIFY(r.descricaoRetorno.endsWith(QStringLiteral("Realize a Trasmissão da NFe Novamente.")));
    }

    // Rows of situation letter, EPEC flag and whether the call resends, mapped to the action
    // expected for the note. P on an EPEC note becomes DescartaReenvia only when reenviar is true,
    // and otherwise stays Processamento. An unknown letter gives Nenhuma.
    void plano_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("epec");
        QTest::addColumn<bool>("reenviar");
        QTest::addColumn<int>("acao");
        QTest::newRow("A") << "A" << false << true << int(AcaoRetornoNFe::Autoriza);
        QTest::newRow("G") << "G" << false << true << int(AcaoRetornoNFe::Denega);
        QTest::newRow("C") << "C" << false << true << int(AcaoRetornoNFe::Cancela);
        QTest::newRow("P") << "P" << false << true << int(AcaoRetornoNFe::Processamento);
        QTest::newRow("P EPEC lote") << "P" << true << true << int(AcaoRetornoNFe::DescartaReenvia);
        QTest::newRow("P EPEC envio unico") << "P" << true << false << int(AcaoRetornoNFe::Processamento);
        QTest::newRow("D") << "D" << false << true << int(AcaoRetornoNFe::Digitacao);
        QTest::newRow("outra") << "X" << false << true << int(AcaoRetornoNFe::Nenhuma);
    }
    void plano() {
        QFETCH(QString, situacao);
        QFETCH(bool, epec);
        QFETCH(bool, reenviar);
        QFETCH(int, acao);
        TRetornoManager r;
        r.situacao = situacao;
        r.EPEC = epec;
        QCOMPARE(int(PlanoRetornoNFe(r, reenviar)), acao);
    }

    // Rows of situation, emission mode, expected log text and colour. A and C always get the short
    // text in green. P gets green only with a contingency mode such as FS-DA. P without a mode, D
    // and G are red and show the code, and G stays red even under EPEC. Any other letter is black.
    void linhaLog_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cor");
        QTest::newRow("A verde") << "A"
                                 << ""
                                 << "NFe: 1234 : Autorizado" << int(CorLog::Verde);
        QTest::newRow("C verde") << "C"
                                 << ""
                                 << "NFe: 1234 : Autorizado" << int(CorLog::Verde);
        QTest::newRow("P contingencia verde") << "P"
                                              << "FS-DA"
                                              << "NFe: 1234 : Autorizado" << int(CorLog::Verde);
        // The padded code " 100 " is expected to give two spaces between the code and the reason.
        QTest::newRow("P vermelho") << "P"
                                    << ""
                                    << "NFe: 1234 : Código 100  Autorizado" << int(CorLog::Vermelho);
        QTest::newRow("D vermelho") << "D"
                                    << ""
                                    << "NFe: 1234 : Código 100  Autorizado" << int(CorLog::Vermelho);
        QTest::newRow("G vermelho") << "G"
                                    << "EPEC"
                                    << "NFe: 1234 : Código 100  Autorizado" << int(CorLog::Vermelho);
        QTest::newRow("outra preto") << "Z"
                                     << ""
                                     << "NFe: 1234 : Código 100  Autorizado" << int(CorLog::Preto);
    }
    void linhaLog() {
        QFETCH(QString, situacao);
        QFETCH(QString, modo);
        QFETCH(QString, texto);
        QFETCH(int, cor);
        TRetornoManager r;
        r.situacao = situacao;
        r.descricaoFormaEmissao = modo;
        r.numero_documento = QStringLiteral("1234");
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Autorizado");
        // LinhaLog is compared as a whole, so the text and the colour must both match.
        QCOMPARE(ExibeRetornoNFe(r, QStringLiteral("NFe")), (brexa::edocs::LinhaLog{texto, CorLog(cor)}));
    }

    void chaveLote_data() {
        QTest::addColumn<QString>("delimitador");
        QTest::newRow("barra") << "|";
        QTest::newRow("ponto e virgula") << ";";
        QTest::newRow("varios caracteres") << "#@#";
    }
    // Blank lines from "\r\n\r\n" and the trailing "\n" must not count, so exactly two lines are
    // expected. A line without the delimiter gives an empty key instead of throwing.
    void chaveLote() {
        // Whatever the configured delimiter, the second field is the key.
        QFETCH(QString, delimitador);
        const QString texto = resposta(kChaveRetorno, "100", "Autorizado", "AUTORIZADA", delimitador) + "\r\n\r\n" +
                              resposta(kChaveEPEC, "124", "EPEC", "REJEITADA", delimitador) + "\n";
        const QStringList linhas = LinhasRetornoLote(texto);
        QCOMPARE(linhas.size(), 2);
        QCOMPARE(ChaveLinhaLote(linhas[0], delimitador), kChaveRetorno);
        QCOMPARE(ChaveLinhaLote(linhas[1], delimitador), kChaveEPEC);
        QCOMPARE(ChaveLinhaLote(QStringLiteral("sem delimitador"), delimitador), QString());
    }

    // Modes 1 and 3 allow resolving, and modes 4 and 5 do not. Open situations (P, empty,
    // REGISTRADA, ENVIADA, RECEBIDA) are sent to be resolved, and A, D, G and C are not. After a
    // failure, a handle-not-found exception or a plain error text keeps the note, while another
    // EspdManException text discards it.
    void resolve() {
        QVERIFY(ResolvePermitidoNoModo(1) && ResolvePermitidoNoModo(3));
        QVERIFY(!ResolvePermitidoNoModo(4) && !ResolvePermitidoNoModo(5));
        for (const char* s : {"P", "", "REGISTRADA", "ENVIADA", "RECEBIDA"})
            QVERIFY(ResolveEnviaParaResolver(s));
        for (const char* s : {"A", "D", "G", "C"})
            QVERIFY(!ResolveEnviaParaResolver(s));
        QVERIFY(!ResolveDescartaAposFalha("EspdManNFeHandleNotFoundException Handle 3 nao encontrado"));
        QVERIFY(!ResolveDescartaAposFalha("Erro: certificado vencido em 01/01/2024"));
        QVERIFY(ResolveDescartaAposFalha("EspdManException erro qualquer"));
    }

    // A non-empty first argument wins even when the second is not XML. When the first is empty the
    // second is used if it is the XML, and an empty pair gives nothing to store.
    void xmlParaGravar() {
        QCOMPARE(XMLParaGravar("<nfeProc/>", "x"), std::optional<QString>("<nfeProc/>"));
        QCOMPARE(XMLParaGravar("", "<nfeProc/>"), std::optional<QString>("<nfeProc/>"));
        // An exception answer of the fetch stores nothing (never two blanks).
        QCOMPARE(XMLParaGravar("", "EXCEPTION|EspdManNFeException|nao achou"), std::nullopt);
        QCOMPARE(XMLParaGravar("", ""), std::nullopt);
    }

    // Rows of a status answer and the parts expected from it. The text after the SCAN or NORMAL
    // code runs up to ";", "|" or the end of the line, so the "[Estatística]" block after CRLF is
    // ignored. The mode index is 0 for Normal, 1 for FS and FSDA, 2 for SVCRS and 3 for EPEC. An
    // unknown mode keeps its text with index -1.
    void status_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("ambiente");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("normal");
        QTest::newRow("normal")
            << "AMBIENTE=Homologacao|MODOATUAL=Normal|SCAN=107|Em operacao;NORMAL=107|Servico em "
               "Operacao\r\n[Estatística]\r\nEnviadas=3"
            << "Homologacao"
            << "Normal" << 0 << "Em operacao"
            << "Servico em Operacao";
        QTest::newRow("FS") << "AMBIENTE=Producao|MODOATUAL=FS|SCAN=108|Parado|NORMAL=109|Parado sem previsao"
                            << "Producao"
                            << "FS" << 1 << "Parado"
                            << "Parado sem previsao";
        QTest::newRow("FSDA") << "AMBIENTE=P|MODOATUAL=FSDA|SCAN=000|x|NORMAL=000|y"
                              << "P"
                              << "FSDA" << 1 << "x"
                              << "y";
        QTest::newRow("SVCRS") << "AMBIENTE=P|MODOATUAL=SVCRS|SCAN=000|x|NORMAL=000|y"
                               << "P"
                               << "SVCRS" << 2 << "x"
                               << "y";
        QTest::newRow("EPEC") << "AMBIENTE=P|MODOATUAL=EPEC|SCAN=000|x|NORMAL=000|y"
                              << "P"
                              << "EPEC" << 3 << "x"
                              << "y";
        QTest::newRow("desconhecido") << "AMBIENTE=P|MODOATUAL=Outro|SCAN=000|x|NORMAL=000|y"
                                      << "P"
                                      << "Outro" << -1 << "x"
                                      << "y";
    }
    void status() {
        QFETCH(QString, retorno);
        QFETCH(QString, ambiente);
        QFETCH(QString, modo);
        QFETCH(int, indice);
        QFETCH(QString, scan);
        QFETCH(QString, normal);
        const StatusServico s = ValidaStatus(retorno);
        QCOMPARE(s.ambiente, ambiente);
        QCOMPARE(s.modo, modo);
        QCOMPARE(s.indiceModo, indice);
        QCOMPARE(s.scan, scan);
        QCOMPARE(s.normal, normal);
    }
    // A status answer throws when the AMBIENTE marker is missing, and also when only AMBIENTE and
    // MODOATUAL are present without SCAN and NORMAL.
    void statusSemMarcador() {
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 ValidaStatus(QStringLiteral("107|Servico em Operacao|NORMAL")));
        QVERIFY_THROWS_EXCEPTION(std::exception, ValidaStatus(QStringLiteral("AMBIENTE=P|MODOATUAL=Normal")));
    }

    // ValidaModo keeps the text after the delimiter, trimmed. ValorConfiguracao reads one key from
    // "key=value" lines separated by CRLF and gives empty when the key is absent. List index 2 is
    // resolved by its text into code 6 or 7, and index -1 falls back to Normal.
    // MotivosContingencia splits on ";", trims each part and drops blank parts.
    void modos() {
        QCOMPARE(ValidaModo(QStringLiteral("OK| Modo alterado para EPEC "), "|"),
                 QStringLiteral("Modo alterado para EPEC"));
        QCOMPARE(
            ValorConfiguracao(QStringLiteral("Versao=4.00\r\nNumeroAutomatico=1\r\n"), "NumeroAutomatico"),
            QStringLiteral("1"));
        QCOMPARE(ValorConfiguracao(QStringLiteral("Versao=4.00"), "NumeroAutomatico"), QString());
        QCOMPARE(FormaEmissaoDaLista(0, "Normal").codigo, 1);
        QCOMPARE(FormaEmissaoDaLista(1, "FS-DA").codigo, 5);
        QCOMPARE(FormaEmissaoDaLista(2, "SVC-AN").codigo, 6);
        QCOMPARE(FormaEmissaoDaLista(2, "SVC-RS").codigo, 7);
        QCOMPARE(FormaEmissaoDaLista(3, "EPEC").codigo, 4);
        QCOMPARE(FormaEmissaoDaLista(-1, "").descricao, QStringLiteral("Normal"));
        QCOMPARE(ModoServico("FS-DA"), QStringLiteral("FSDA"));
        QCOMPARE(ModoServico("SVC-RS"), QStringLiteral("SVCRS"));
        QCOMPARE(MotivosContingencia(" Sefaz fora ;; ;Sem internet;"),
                 (QStringList{"Sefaz fora", "Sem internet"}));
        QCOMPARE(TextoDocumentosPendentes(2),
                 QStringLiteral("Documentos em Contingência não Autorizados: 2 (Transmitir)"));
    }

    // Rows of state and the SVC service expected for it. In the rows shown, SP and RS give SVC-AN,
    // while BA and AM give SVC-RS.
    void svc_data() {
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("svc");
        QTest::newRow("Bahia") << "BA"
                               << "SVC-RS";
        QTest::newRow("São Paulo") << "SP"
                                   << "SVC-AN";
        QTest::newRow("Rio Grande do Sul") << "RS"
                                           << "SVC-AN";
        QTest::newRow("Amazonas") << "AM"
                                  << "SVC-RS";
    }
    // The SVC chosen for the state must sit at index 2 of the mode list, the index that
    // FormaEmissaoDaLista resolves by its text.
    void svc() {
        QFETCH(QString, uf);
        QFETCH(QString, svc);
        QCOMPARE(SvcDaUF(uf), svc);
        QCOMPARE(ModosNFe(SvcDaUF(uf)).at(2), svc);
    }

    // Arguments: the chosen index, the remembered index and whether FS-DA is enabled. Only index
    // 1, FS-DA in the mode list, is redirected, and only when it is disabled: (1, 3, false) gives
    // 3, while (1, 0, true) keeps 1.
    void fsdaDesabilitado() {
        // Choosing the disabled FS-DA goes back to the entry remembered; other entries stay.
        QCOMPARE(IndiceAposMudanca(1, 0, false), 0);
        QCOMPARE(IndiceAposMudanca(1, 3, false), 3);
        QCOMPARE(IndiceAposMudanca(1, 0, true), 1);
        QCOMPARE(IndiceAposMudanca(3, 0, false), 3);
    }

    // Rows of country code, enabled flag and emission mode, with whether the service status is
    // queried. The query is skipped when the flag is false (the row named for 180 s), for modes 5
    // and 4, and for country 5860. Mode 6 still queries.
    void portaoStatus_data() {
        QTest::addColumn<int>("pais");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("consulta");
        QTest::newRow("normal") << 1058 << true << 1 << true;
        QTest::newRow("dentro de 180 s") << 1058 << false << 1 << false;
        QTest::newRow("FS-DA") << 1058 << true << 5 << false;
        QTest::newRow("EPEC") << 1058 << true << 4 << false;
        QTest::newRow("SVC") << 1058 << true << 6 << true;
        QTest::newRow("pais 5860") << 5860 << true << 1 << false;
    }
    void portaoStatus() {
        QFETCH(int, pais);
        QFETCH(bool, habilitado);
        QFETCH(int, modo);
        QFETCH(bool, consulta);
        QCOMPARE(DeveConsultarStatus(pais, habilitado, modo), consulta);
    }

    // Rows of operation ("E" to send, "R" to resolve), count, out-of-rule rows, mode and reason,
    // mapped to the warning expected; an empty warning means none. An empty selection shows only
    // the select warning even with out-of-rule rows and mode 5, so that check comes first. The
    // 50-note limit applies to sending only, and with 51 rows it wins over the out-of-rule
    // message.
    void selecaoEnvio_data() {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QStringList>("fora");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("vazia so um aviso") << "E" << 0 << QStringList{"1"} << 5 << ""
                                           << "Atenção! Selecione uma nota para prosseguir! ";
        QTest::newRow("50 passam") << "E" << 50 << QStringList{} << 1 << ""
                                   << "";
        QTest::newRow("51 recusadas") << "E" << 51 << QStringList{"1"} << 5 << ""
                                      << "Atenção! Envio não permitido, selecione no máximo 50 NFe´s";
        QTest::newRow("resolver 51") << "R" << 51 << QStringList{} << 1 << ""
                                     << "";
        QTest::newRow("fora da regra envio")
            << "E" << 2 << QStringList{"1"} << 1 << ""
            << "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o "
               "botão resolver caso tenha NFe em Processamento.";
        QTest::newRow("fora da regra resolve")
            << "R" << 2 << QStringList{"1"} << 1 << ""
            << "Atenção! Somente é permitido resolver NFe em Processamento!\r"
               "Utilize o botão enviar caso tenha NFe em Digitação.";
        // Mode 4 requires a reason, and a reason made only of spaces counts as missing.
        QTest::newRow("contingencia sem motivo")
            << "E" << 1 << QStringList{} << 4 << "  "
            << "Atenção! Informe o motivo da Contingência para prosseguir! ";
        QTest::newRow("contingencia com motivo") << "E" << 1 << QStringList{} << 4 << "Sefaz fora"
                                                 << "";
    }
    // value_or turns "no warning" into an empty string, so it can be compared with the empty
    // warning column.
    void selecaoEnvio() {
        QFETCH(QString, operacao);
        QFETCH(int, quantidade);
        QFETCH(QStringList, fora);
        QFETCH(int, modo);
        QFETCH(QString, motivo);
        QFETCH(QString, aviso);
        QCOMPARE(ValidaSelecaoEnvioNFe(operacao, quantidade, fora, modo, motivo).value_or(QString()), aviso);
    }

    void verificaSelecao() {
        // Each row holds a note number, a situation and an emission mode. Row 13 is P in mode 4, a
        // contingency note.
        const QList<LinhaSelecao> linhas{{"10", "A", 1}, {"11", "D", 1}, {"12", "C", 1}, {"13", "P", 4}};
        // Every row counts, the first ones included.
        QCOMPARE(
            VerificaSelecao(ChecagemSelecao::ReenviarEmail, linhas).value_or(""),
            QStringLiteral("Para a(s) nota(s) 11,13 selecionada(s) não é permitido envio de email! Somente é "
                           "permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! "));
        // Printing is refused for D and C (11, 12). Row 13 passes because it is a contingency
        // note, even though its situation is P. The numbers are joined with "," in selection
        // order.
        QCOMPARE(
            VerificaSelecao(ChecagemSelecao::Autorizada, linhas).value_or(""),
            QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 11,12 pois somente é "
                           "permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                           "Contingência! "));
        QCOMPARE(VerificaSelecao(ChecagemSelecao::ExportaXml, {}).value_or(""),
                 QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        // One authorized row gives no warning at all, not an empty one.
        QCOMPARE(VerificaSelecao(ChecagemSelecao::ExportaXml, {{"10", "A", 1}}), std::nullopt);
    }

    // Rows of five tab flags and the tab expected to be chosen. They fix a priority: purchase
    // order before romaneio, romaneio before MDF-e, trip before CT-e and MDF-e, and CT-e before
    // MDF-e. No flag gives Nenhuma.
    void abaDaSelecao_data() {
        QTest::addColumn<bool>("ordemCompra");
        QTest::addColumn<bool>("romaneio");
        QTest::addColumn<bool>("viagem");
        QTest::addColumn<bool>("cte");
        QTest::addColumn<bool>("mdfe");
        QTest::addColumn<int>("aba");
        QTest::newRow("so a NF-e") << false << false << false << false << false << int(AbaSelecao::Nenhuma);
        QTest::newRow("ordem antes do romaneio")
            << true << true << false << false << false << int(AbaSelecao::OrdemCompra);
        QTest::newRow("romaneio") << false << true << false << false << true << int(AbaSelecao::Romaneio);
        QTest::newRow("viagem antes do CT-e")
            << false << false << true << true << true << int(AbaSelecao::Viagem);
        QTest::newRow("CT-e") << false << false << false << true << true << int(AbaSelecao::CTe);
        QTest::newRow("MDF-e") << false << false << false << false << true << int(AbaSelecao::MDFe);
    }
    void abaDaSelecao() {
        QFETCH(bool, ordemCompra);
        QFETCH(bool, romaneio);
        QFETCH(bool, viagem);
        QFETCH(bool, cte);
        QFETCH(bool, mdfe);
        QFETCH(int, aba);
        QCOMPARE(int(AbaDaSelecao({ordemCompra, romaneio, viagem, cte, mdfe})), aba);
    }

    void botoesSelecao_data() {
        QTest::addColumn<QVector<int>>("sel");
        QTest::addColumn<QVector<int>>("marcados");
        QTest::addColumn<QVector<int>>("desmarcados");
        QTest::addColumn<QVector<int>>("invertidos");
        QTest::newRow("vazia") << QVector<int>{} << QVector<int>{} << QVector<int>{} << QVector<int>{};
        QTest::newRow("mista") << QVector<int>{1, 0, 1, 0} << QVector<int>{1, 1, 1, 1}
                               << QVector<int>{0, 0, 0, 0} << QVector<int>{0, 1, 0, 1};
        // A value other than 1 counts as unticked.
        QTest::newRow("valor estranho")
            << QVector<int>{2, 1} << QVector<int>{1, 1} << QVector<int>{0, 0} << QVector<int>{1, 0};
    }
    // MarcaTodos sets every entry to the given value, whatever it held before. InverteSelecao maps
    // 1 to 0 and any other value to 1.
    void botoesSelecao() {
        QFETCH(QVector<int>, sel);
        QFETCH(QVector<int>, marcados);
        QFETCH(QVector<int>, desmarcados);
        QFETCH(QVector<int>, invertidos);
        QCOMPARE(MarcaTodos(sel, 1), marcados);
        QCOMPARE(MarcaTodos(sel, 0), desmarcados);
        QCOMPARE(InverteSelecao(sel), invertidos);
        // Inverting twice gives back the ticks of 0 and 1.
        QVector<int> normal = sel;
        // Normalises the selection to 0 and 1 before the double-inversion check. Only those two
        // values round-trip, so the original 2 comes back as 0.
        for (int& s : normal)
            s = s == 1 ? 1 : 0;
        QCOMPARE(InverteSelecao(InverteSelecao(sel)), normal);
    }

    // The question about keeping only the first notes is asked only on the Romaneio tab, when
    // ticking (flag 1) and with more than 50 rows. Unticking, or the Viagem and OrdemCompra tabs,
    // never asks.
    void primeiras50_data() {
        QTest::addColumn<int>("aba");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("pergunta");
        QTest::newRow("romaneio 50") << int(AbaSelecao::Romaneio) << 1 << 50 << false;
        QTest::newRow("romaneio 51") << int(AbaSelecao::Romaneio) << 1 << 51 << true;
        QTest::newRow("romaneio 51 desmarcar") << int(AbaSelecao::Romaneio) << 0 << 51 << false;
        QTest::newRow("viagem 51") << int(AbaSelecao::Viagem) << 1 << 51 << false;
        QTest::newRow("ordem 51") << int(AbaSelecao::OrdemCompra) << 1 << 51 << false;
    }
    void primeiras50() {
        QFETCH(int, aba);
        QFETCH(int, flag);
        QFETCH(int, linhas);
        QFETCH(bool, pergunta);
        QCOMPARE(PerguntaSomentePrimeiras(AbaSelecao(aba), flag, linhas), pergunta);
    }

    void somentePrimeiras_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("marcadas");
        QTest::newRow("50") << 50 << 50;
        QTest::newRow("51") << 51 << 50;
        QTest::newRow("3") << 3 << 3;
    }
    // With the limit kMaximoNotasLote, the size must not change, and only the leading rows, up to
    // the limit, stay ticked. For example, 51 rows give 50 ticks at positions 0 to 49 and an
    // unticked row 50, while 3 rows keep all 3.
    void somentePrimeiras() {
        QFETCH(int, linhas);
        QFETCH(int, marcadas);
        // Rows ticked before: the answer Yes leaves exactly the first rows ticked.
        const QVector<int> novos = MarcaTodos(QVector<int>(linhas, 1), 1, kMaximoNotasLote);
        QCOMPARE(novos.size(), linhas);
        QCOMPARE(int(novos.count(1)), marcadas);
        QCOMPARE(novos.mid(0, marcadas), QVector<int>(marcadas, 1));
    }
};

// Runs the tests with a core application and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstEdocsRetornoNFe)
#include "tst_edocs_retorno_nfe.moc"
