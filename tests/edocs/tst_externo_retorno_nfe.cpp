// The NF-e road's rules seen from outside, as plain functions: the TX2 field writer, the
// technical responsible's hash, the answers of the manager and what they do to a note, the log
// lines, the status and mode answers, the modes and the selection checks.
#include "RetornoNFe.h"
#include "TX2.h"

#include <QtTest>

using namespace brexa::edocs;

namespace {
// 35 = SP, 1811, CNPJ, model 55, series 001, number 1234, emission type 1, code, digit 7.
const QString kChaveRetorno = QStringLiteral("35181112345678000195550010000012341000012347");
// The same note issued in EPEC (emission type 4 at position 35).
const QString kChaveEpec = QStringLiteral("35181112345678000195550010000012344000012347");

// One answer line of the manager, fields in the order the road asks for them.
QString linhaResposta(const QString& chave, const QString& cStat, const QString& motivo,
                      const QString& situacao, const QString& xml = QString(),
                      const QString& d = QStringLiteral("|")) {
    // Twelve fields, read back by InterpretaRetornoNFe as: protocol at 0, key at 1, return code at
    // 2, reason at 3, situation at 4, authorisation date at 8, document number at 9 and series at
    // 10, as respostaCompleta checks. The last field is empty, so the joined line always ends with
    // the delimiter.
    QStringList f{QStringLiteral("135180000012345"), chave, cStat, motivo, situacao,
                  QStringLiteral("N"), QString(), QString(), QStringLiteral("10/11/2018 14:05:33"),
                  QStringLiteral("1234"), QStringLiteral("1"), QString()};
    // The delimiter goes between every pair of fields, so a multi-character delimiter such as
    // "#|#" appears whole each time. This is what lets chaveDaLinhaDoLote check that the key is
    // cut out by the full delimiter.
    QString s = f.join(d);
    // The XML is added only when given, wrapped in CDATA after the trailing empty field. An empty
    // xml leaves the line ending in a bare delimiter, which the parser must accept.
    if (!xml.isEmpty()) s += d + QStringLiteral("<![CDATA[") + xml + QStringLiteral("]]>");
    return s;
}

// Turns the colour enum into a word so failed QCOMPAREs print something readable. Every value
// other than Verde and Vermelho reads as "preto", so two other colours could not be told apart
// here.
QString cor(CorLog c) {
    switch (c) {
    case CorLog::Verde: return QStringLiteral("verde");
    case CorLog::Vermelho: return QStringLiteral("vermelho");
    default: return QStringLiteral("preto");
    }
}
} // namespace

// Each slot with a _data partner is data-driven: QtTest first calls the _data slot to build named
// rows, then runs the plain slot once per row, and QFETCH pulls each column by name and type.
class TstExternoRetornoNFe : public QObject {
    Q_OBJECT
private slots:
    void campoTX2_data();
    void campoTX2();
    void linhaSoComChaveNadaEscreve();
    void hashCSRT_data();
    void hashCSRT();
    void letraSituacao_data();
    void letraSituacao();
    void respostaCompleta();
    void respostaComXMLSemFechamento();
    void respostaCurtaRecusada();
    void respostaComOutroDelimitador();
    void sucessoContingencia_data();
    void sucessoContingencia();
    void processaContingencia();
    void processaEpec468();
    void plano_data();
    void plano();
    void linhaDoLog_data();
    void linhaDoLog();
    void chaveDaLinhaDoLote_data();
    void chaveDaLinhaDoLote();
    void linhasDoLote();
    void xmlParaGravar_data();
    void xmlParaGravar();
    void resolve();
    void status_data();
    void status();
    void statusSemMarcador_data();
    void statusSemMarcador();
    void modo();
    void modos_data();
    void modos();
    void svc_data();
    void svc();
    void listaDeModos();
    void fsdaDesabilitado_data();
    void fsdaDesabilitado();
    void consultaStatus_data();
    void consultaStatus();
    void motivos();
    void pendentes();
    void selecaoEnvio_data();
    void selecaoEnvio();
    void checagens_data();
    void checagens();
};

// --- TX2 field writer -------------------------------------------------------------------------

void TstExternoRetornoNFe::campoTX2_data() {
    // valor is a QVariant so that a null value can be told apart from an empty or blank string;
    // the two are expected to behave differently.
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QStringList>("linhas");
    QTest::newRow("texto") << QVariant(QStringLiteral("VENDA")) << QStringList{"natOp_B04=VENDA"};
    // A null value writes no line at all, while the empty and blank rows below still write
    // "natOp_B04=". So "no value" and "empty value" are not the same to the writer.
    QTest::newRow("nulo") << QVariant() << QStringList{};
    // Blanks are trimmed away, but the field line is still written with nothing after the equals
    // sign.
    QTest::newRow("so brancos") << QVariant(QStringLiteral("   ")) << QStringList{"natOp_B04="};
    QTest::newRow("vazio") << QVariant(QString("")) << QStringList{"natOp_B04="};
    // Every CR, LF or CRLF, together with the blanks around it, becomes one space, and the outer
    // blanks are trimmed. "  primeira  \r\n segunda\nterceira \r quarta " becomes "primeira
    // segunda terceira quarta".
    QTest::newRow("varias linhas")
        << QVariant(QStringLiteral("  primeira  \r\n segunda\nterceira \r quarta "))
        << QStringList{"natOp_B04=primeira segunda terceira quarta"};
    // The expected list is left empty on purpose. campoTX2 picks this row out by its tag and
    // checks it by properties instead, because only the absence of these break characters is
    // pinned, not the exact text.
    QTest::newRow("quebras Unicode")
        << QVariant(QStringLiteral("um") + QChar(0x2028) + QStringLiteral("dois") + QChar(0x2029)
                    + QStringLiteral("tres") + QChar(0x0085) + QStringLiteral("quatro")
                    + QChar(0x000B) + QStringLiteral("cinco") + QChar(0x000C) + QStringLiteral("seis"))
        << QStringList{};
    QTest::newRow("acentos") << QVariant(QStringLiteral("Operação São João")) << QStringList{"natOp_B04=Operação São João"};
    // Equals signs inside the value are written as they are; only the first one separates the name
    // from the value.
    QTest::newRow("igual no valor") << QVariant(QStringLiteral("a=b=c")) << QStringList{"natOp_B04=a=b=c"};
    QTest::newRow("numero") << QVariant(QStringLiteral("1250.00")) << QStringList{"natOp_B04=1250.00"};
}

void TstExternoRetornoNFe::campoTX2() {
    QFETCH(QVariant, valor);
    QFETCH(QStringList, linhas);
    LinhaTX2Valores linha;
    // coluna returns the row, so calls can be chained. id_nota is added as the key column with 99
    // so the test can prove it never reaches the output.
    linha.coluna(QStringLiteral("natOp_B04"), valor).coluna(QStringLiteral("id_nota"), 99);
    // The list starts with an "INCLUIR" line so the test shows that GravaCamposTX2 appends after
    // existing lines. mid(1) then drops that line before comparing.
    QStringList tx2{QStringLiteral("INCLUIR")};
    GravaCamposTX2(tx2, linha);
    // Searching the joined text, not just whole lines, catches the key column even if it turned up
    // inside another line.
    QVERIFY2(!tx2.join(u'\n').contains(QStringLiteral("id_nota")), "the key column is never written");
    const QStringList escritas = tx2.mid(1);
    // The data tag picks out the Unicode row, whose expected column is empty, for the property
    // checks that follow.
    if (QByteArray(QTest::currentDataTag()) == "quebras Unicode") {
        // Whatever the service takes as a line end stays inside the one field line.
        QCOMPARE(escritas.size(), 1);
        // TextoTX2 joins the lines with CRLF. With "INCLUIR" plus one field line there must be
        // exactly one CRLF, so the field added no break of its own.
        const QString texto = TextoTX2(tx2);
        QCOMPARE(texto.count(QStringLiteral("\r\n")), 1);
        // The Unicode line and paragraph separators, NEL, vertical tab, form feed, CR and LF are
        // each checked. On failure the message gives the offending code point in hex.
        for (QChar c : {QChar(0x2028), QChar(0x2029), QChar(0x0085), QChar(0x000B), QChar(0x000C),
                        QChar(u'\r'), QChar(u'\n')})
            QVERIFY2(!escritas.first().contains(c), qPrintable(QString::number(c.unicode(), 16)));
        // The start and end words must survive, so the breaks were replaced in place rather than
        // the text being cut at the first one.
        QVERIFY(escritas.first().startsWith(QStringLiteral("natOp_B04=um")));
        QVERIFY(escritas.first().endsWith(QStringLiteral("seis")));
        return;
    }
    QCOMPARE(escritas, linhas);
}

// A row holding only the key column adds nothing, not even an empty line, to an empty list.
void TstExternoRetornoNFe::linhaSoComChaveNadaEscreve() {
    QStringList tx2;
    LinhaTX2Valores soChave;
    soChave.coluna(QStringLiteral("id_nota"), 5);
    GravaCamposTX2(tx2, soChave);
    QVERIFY(tx2.isEmpty());
    LinhaTX2Valores tres;
    // The null xJust_B29 is dropped and the key column is skipped. The two remaining fields keep
    // their insertion order.
    tres.coluna(QStringLiteral("cUF_B02"), QStringLiteral("35"))
        .coluna(QStringLiteral("xJust_B29"), QVariant())
        .coluna(QStringLiteral("serie_B07"), QStringLiteral("1"))
        .coluna(QStringLiteral("id_nota"), 5);
    GravaCamposTX2(tx2, tres);
    QCOMPARE(tx2, (QStringList{"cUF_B02=35", "serie_B07=1"}));
    // TextoTX2 puts CRLF only between lines, with no trailing break.
    QCOMPARE(TextoTX2(tx2), QStringLiteral("cUF_B02=35\r\nserie_B07=1"));
}

// --- Technical responsible's hash ---------------------------------------------------------------

void TstExternoRetornoNFe::hashCSRT_data() {
    QTest::addColumn<QString>("csrt");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("esperado");
    // Computed apart from this system: base64(sha1(csrt + key)).
    QTest::newRow("exemplo da nota tecnica")
        << "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO" << "41180678393592000146558900000060051000000067"
        << "wqKlAX9bbN+1zEBwHQqaefetdNQ=";
    // A second pair using the file's return key. The expected digest is the fixed value that
    // HashCSRT is checked against.
    QTest::newRow("outra chave") << "ABC123" << QString(kChaveRetorno) << "6cWlIxz9Jma760cXNgxwecr6EJA=";
}

void TstExternoRetornoNFe::hashCSRT() {
    QFETCH(QString, csrt);
    QFETCH(QString, chave);
    QFETCH(QString, esperado);
    const QString h = HashCSRT(csrt, chave);
    QCOMPARE(h, esperado);
    // 28 characters is the base64 length of a 20-byte SHA-1 digest: 20 bytes make 7 groups of 3,
    // and 7 × 4 = 28, with one "=" of padding.
    QCOMPARE(h.size(), 28);
    // Recomputes the digest independently: SHA-1 over the UTF-8 bytes of the CSRT followed by the
    // key, then base64. This pins both the order of concatenation and the encoding.
    QCOMPARE(h, QString::fromLatin1(QCryptographicHash::hash((csrt + chave).toUtf8(),
                                                             QCryptographicHash::Sha1).toBase64()));
}

// --- Answers ------------------------------------------------------------------------------------

void TstExternoRetornoNFe::letraSituacao_data() {
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<bool>("epec");
    QTest::addColumn<QString>("letra");
    // Situations are matched ignoring case: Autorizada gives A, Encerrada E, Cancelada C, Denegada
    // G, Rejeitada D and Inutilizada D. The rows below show that some reasons override the
    // situation and give P.
    QTest::newRow("autorizada") << "Autorizada" << "Autorizado o uso da NF-e" << false << "A";
    QTest::newRow("encerrada") << "ENCERRADA" << "" << false << "E";
    QTest::newRow("cancelada") << "cancelada" << "" << false << "C";
    QTest::newRow("denegada") << "Denegada" << "Uso Denegado" << false << "G";
    QTest::newRow("rejeitada") << "Rejeitada" << "Rejeicao: CNPJ do destinatario invalido" << false << "D";
    // A rejection whose reason says the note was already authorised, in any case, becomes P
    // (processing) instead of D.
    QTest::newRow("rejeitada ja autorizado") << "Rejeitada" << "Rejeicao: NF-e ja esta autorizada, uso Autorizado" << false << "P";
    QTest::newRow("rejeitada autorizado minusculas") << "REJEITADA" << "documento autorizado antes" << false << "P";
    // Any rejection of an EPEC note becomes P, whatever the reason.
    QTest::newRow("rejeitada epec") << "Rejeitada" << "Rejeicao: qualquer" << true << "P";
    QTest::newRow("inutilizada") << "Inutilizada" << "" << false << "D";
    // A duplicity reason gives P even when the situation says Autorizada or Denegada, and in
    // lowercase too.
    QTest::newRow("duplicidade") << "Autorizada" << "Rejeicao: Duplicidade de NF-e" << false << "P";
    QTest::newRow("duplicidade minusculas") << "Denegada" << "rejeicao: duplicidade de nf-e" << false << "P";
    QTest::newRow("indevido") << "Cancelada" << "Cancelamento indevido" << false << "P";
    QTest::newRow("cte ja autorizado") << "Rejeitada" << "Existe CT-e ja autorizado" << false << "P";
    QTest::newRow("lote em processamento") << "REJEITADA" << "Lote em processamento" << false << "P";
    // An unknown situation comes back unchanged rather than as a letter, and an empty one stays
    // empty.
    QTest::newRow("desconhecida") << "RECEBIDA" << "" << false << "RECEBIDA";
    QTest::newRow("vazia") << "" << "" << false << "";
}

void TstExternoRetornoNFe::letraSituacao() {
    QFETCH(QString, situacao);
    QFETCH(QString, motivo);
    QFETCH(bool, epec);
    QFETCH(QString, letra);
    QCOMPARE(LetraSituacao(situacao, motivo, epec), letra);
}

void TstExternoRetornoNFe::respostaCompleta() {
    const QString xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe/><protNFe/></nfeProc>");
    const QString r = linhaResposta(kChaveRetorno, QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e"),
                                    QStringLiteral("AUTORIZADA"), xml);
    // The arguments are the answer, the document id 77, the delimiter, the document tab and a
    // describer. The describer receives the mapped letter, not the raw situation: "desc A" and not
    // "desc AUTORIZADA".
    const TRetornoManager m = InterpretaRetornoNFe(r, 77, QStringLiteral("|"), AbaDocumento::NFe,
                                                   [](const QString& l) { return QStringLiteral("desc ") + l; });
    // The document id is stored as a double, so 77 is compared as 77.0.
    QCOMPARE(m.id_documento, 77.0);
    QCOMPARE(m.protocolo, QStringLiteral("135180000012345"));
    QCOMPARE(m.chaveAcesso, kChaveRetorno);
    // Digit, emission type and model all come from the key itself: its last character is 7,
    // position 35 is 1, and positions 21 and 22 are 55.
    QCOMPARE(m.digitoChaveAcesso, QStringLiteral("7"));
    QCOMPARE(m.formaEmissao, QStringLiteral("1"));
    QCOMPARE(m.modeloDocumento, QStringLiteral("55"));
    QCOMPARE(m.codigoRetorno, QStringLiteral("100"));
    QCOMPARE(m.situacao, QStringLiteral("A"));
    QCOMPARE(m.descricaoSituacao, QStringLiteral("desc A"));
    QCOMPARE(m.dataAutorizacao, QStringLiteral("10/11/2018 14:05:33"));
    QCOMPARE(m.numero_documento, QStringLiteral("1234"));
    QCOMPARE(m.serie_documento, QStringLiteral("1"));
    // The stored XML is the text inside the CDATA wrapper, without the markers.
    QCOMPARE(m.xmlDestinatario, xml);
    QVERIFY(!m.EPEC);

    // An EPEC key, or " EPEC " in the answer, marks the answer EPEC.
    const TRetornoManager e = InterpretaRetornoNFe(
        linhaResposta(kChaveEpec, QStringLiteral("301"), QStringLiteral("Rejeicao"), QStringLiteral("REJEITADA")),
        78, QStringLiteral("|"), AbaDocumento::NFe);
    // The key alone marks this note EPEC, since position 35 holds 4. The rejection then maps to P,
    // as in the letraSituacao row "rejeitada epec".
    QVERIFY(e.EPEC);
    QCOMPARE(e.situacao, QStringLiteral("P"));
    const TRetornoManager e2 = InterpretaRetornoNFe(
        linhaResposta(kChaveRetorno, QStringLiteral("136"), QStringLiteral("Rejeicao EPEC: vinculado"), QStringLiteral("RECEBIDA")),
        79, QStringLiteral("|"), AbaDocumento::NFe);
    QVERIFY(!e2.EPEC); // "EPEC" without blanks on both sides does not count
    const TRetornoManager e3 = InterpretaRetornoNFe(
        linhaResposta(kChaveRetorno, QStringLiteral("136"), QStringLiteral("Evento EPEC registrado"), QStringLiteral("RECEBIDA")),
        79, QStringLiteral("|"), AbaDocumento::NFe);
    // Here " EPEC " has a blank on each side inside the reason, so it counts even though the key
    // is a normal one.
    QVERIFY(e3.EPEC);
}

void TstExternoRetornoNFe::respostaComXMLSemFechamento() {
    // The XML has no closing nfeProc tag, so it cannot be cut out.
    const QString r = linhaResposta(kChaveRetorno, QStringLiteral("100"), QStringLiteral("Autorizado"),
                                    QStringLiteral("AUTORIZADA"), QStringLiteral("<nfeProc><NFe>cortado"));
    const TRetornoManager m = InterpretaRetornoNFe(r, 1, QStringLiteral("|"), AbaDocumento::NFe);
    QCOMPARE(m.situacao, QStringLiteral("A"));
    // The XML stays empty while the rest of the answer is still parsed, so a cut document never
    // causes a throw. The message prints whatever was kept.
    QVERIFY2(m.xmlDestinatario.isEmpty(), qPrintable(m.xmlDestinatario));
    // RecortaXMLProcessado takes the text between the CDATA markers, using nfeProc for the NFe tab
    // and cteProc for the CTe tab.
    QCOMPARE(RecortaXMLProcessado(QStringLiteral("<![CDATA[<nfeProc>x</nfeProc>]]>"), AbaDocumento::NFe),
             QStringLiteral("<nfeProc>x</nfeProc>"));
    QCOMPARE(RecortaXMLProcessado(QStringLiteral("<![CDATA[<cteProc>x</cteProc>]]>"), AbaDocumento::CTe),
             QStringLiteral("<cteProc>x</cteProc>"));
    // Without the closing tag of the tab's root element the result is a null QString.
    QCOMPARE(RecortaXMLProcessado(QStringLiteral("<![CDATA[<nfeProc>x</nfe"), AbaDocumento::NFe), QString());
}

void TstExternoRetornoNFe::respostaCurtaRecusada() {
    // Protocol, key, code and reason, but no situation.
    const QString r = QStringLiteral("1351|") + kChaveRetorno + QStringLiteral("|100|Autorizado");
    // Four fields are too few: the situation is missing, so parsing throws rather than returning a
    // partial answer. An empty answer throws too.
    QVERIFY_THROWS_EXCEPTION(std::exception, InterpretaRetornoNFe(r, 1, QStringLiteral("|"), AbaDocumento::NFe));
    QVERIFY_THROWS_EXCEPTION(std::exception, InterpretaRetornoNFe(QString(), 1, QStringLiteral("|"), AbaDocumento::NFe));
}

void TstExternoRetornoNFe::respostaComOutroDelimitador() {
    const QString d = QStringLiteral(";");
    const QString r = linhaResposta(kChaveRetorno, QStringLiteral("302"), QStringLiteral("Uso Denegado"),
                                    QStringLiteral("DENEGADA"), QString(), d);
    // The same delimiter builds the line and parses it. Nothing assumes "|".
    const TRetornoManager m = InterpretaRetornoNFe(r, 3, d, AbaDocumento::NFe);
    QCOMPARE(m.chaveAcesso, kChaveRetorno);
    QCOMPARE(m.codigoRetorno, QStringLiteral("302"));
    QCOMPARE(m.situacao, QStringLiteral("G"));
    // The batch key reader takes the second field by the same delimiter and agrees with the full
    // parser.
    QCOMPARE(ChaveLinhaLote(r, d), kChaveRetorno);
}

void TstExternoRetornoNFe::sucessoContingencia_data() {
    QTest::addColumn<QString>("retorno");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<bool>("sucesso");
    // FS-DA needs both "999" and "registrada". Each of the next two rows drops one of them and
    // fails.
    QTest::newRow("fsda") << "999|nota registrada" << "FS-DA" << true;
    QTest::newRow("fsda sem 999") << "100|nota registrada" << "FS-DA" << false;
    QTest::newRow("fsda sem registrada") << "999|nota recebida" << "FS-DA" << false;
    // In CONTINGENCIA mode the word "Registrada" alone is enough, with no code needed.
    QTest::newRow("contingencia mdfe") << "Registrada" << "CONTINGENCIA" << true;
    // DPEC needs "124" together with "recebido". The match ignores case, as this lowercase row and
    // the next uppercase row show.
    QTest::newRow("dpec") << "dpec 124 recebido" << "DPEC" << true;
    QTest::newRow("dpec sem recebido") << "DPEC 124 enviado" << "DPEC" << false;
    // EPEC needs "124" together with either "Recebido" or "enviado". The 136 row fails even though
    // it says "Recebido".
    QTest::newRow("epec recebido") << "epec|124|Recebido" << "EPEC" << true;
    QTest::newRow("epec enviado") << "EPEC|124|Evento enviado" << "EPEC" << true;
    QTest::newRow("epec sem 124") << "EPEC|136|Recebido" << "EPEC" << false;
    // Normal mode is never a contingency success, even when every marker from the other modes is
    // present.
    QTest::newRow("normal") << "REGISTRADA 999 EPEC 124 RECEBIDO" << "Normal" << false;
}

void TstExternoRetornoNFe::sucessoContingencia() {
    QFETCH(QString, retorno);
    QFETCH(QString, forma);
    QFETCH(bool, sucesso);
    QCOMPARE(SucessoContingencia(retorno, forma), sucesso);
}

void TstExternoRetornoNFe::processaContingencia() {
    const QString r = linhaResposta(kChaveRetorno, QStringLiteral("999"), QStringLiteral("Nota REGISTRADA em contingencia"),
                                    QStringLiteral("REGISTRADA"));
    const TRetornoManager i = InterpretaRetornoNFe(r, 10, QStringLiteral("|"), AbaDocumento::NFe);
    // The raw answer is passed next to the parsed one. On contingency success the result is forced
    // to P, "Processamento" and a fixed FS-DA text, while the id and key from the parsed answer
    // are kept.
    const TRetornoManager p = ProcessaRetornoManager(10, r, QStringLiteral("FS-DA"), i);
    QCOMPARE(p.id_documento, 10.0);
    QCOMPARE(p.codigoRetorno, QStringLiteral("999"));
    QCOMPARE(p.situacao, QStringLiteral("P"));
    QCOMPARE(p.descricaoSituacao, QStringLiteral("Processamento"));
    QCOMPARE(p.descricaoRetorno, QStringLiteral("NFe emitida em Contingência FS-DA"));
    QCOMPARE(p.descricaoFormaEmissao, QStringLiteral("FS-DA"));
    QCOMPARE(p.chaveAcesso, kChaveRetorno);
    // The same answer in normal mode is left as parsed.
    const TRetornoManager n = ProcessaRetornoManager(10, r, QStringLiteral("Normal"), i);
    QCOMPARE(n.situacao, QStringLiteral("REGISTRADA"));
    QCOMPARE(n.descricaoRetorno, QStringLiteral("Nota REGISTRADA em contingencia"));

    const QString rm = QStringLiteral("REGISTRADA");
    // A default answer with nothing parsed. In CONTINGENCIA mode the raw text alone is enough to
    // fill in code 999 and the MDFe text.
    TRetornoManager vazio;
    const TRetornoManager m = ProcessaRetornoManager(11, rm, QStringLiteral("CONTINGENCIA"), vazio);
    QCOMPARE(m.codigoRetorno, QStringLiteral("999"));
    QCOMPARE(m.descricaoRetorno, QStringLiteral("MDFe emitido em Contingência"));
}

void TstExternoRetornoNFe::processaEpec468() {
    const QString r = linhaResposta(kChaveEpec, QStringLiteral("468"), QStringLiteral("Rejeicao: NF-e com EPEC"),
                                    QStringLiteral("REJEITADA"));
    const TRetornoManager i = InterpretaRetornoNFe(r, 12, QStringLiteral("|"), AbaDocumento::NFe);
    // Return code 468 on an EPEC note changes the reason even in Normal mode. The wait notice is
    // appended after a CR.
    const TRetornoManager p = ProcessaRetornoManager(12, r, QStringLiteral("Normal"), i);
    QVERIFY(p.EPEC);
    QCOMPARE(p.descricaoRetorno,
             QStringLiteral("Rejeicao: NF-e com EPEC\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz "
                            "Nacional e Realize a Trasmissão da NFe Novamente."));
}

void TstExternoRetornoNFe::plano_data() {
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<bool>("epec");
    QTest::addColumn<bool>("reenviar");
    QTest::addColumn<int>("acao");
    // A, G and C lead straight to authorise, deny and cancel. D sends the note back to typing, and
    // E or an unknown situation does nothing.
    QTest::newRow("A") << "A" << false << true << int(AcaoRetornoNFe::Autoriza);
    QTest::newRow("G") << "G" << false << true << int(AcaoRetornoNFe::Denega);
    QTest::newRow("C") << "C" << false << true << int(AcaoRetornoNFe::Cancela);
    QTest::newRow("P") << "P" << false << true << int(AcaoRetornoNFe::Processamento);
    // P on an EPEC note is discarded and resent only when resending is allowed (the second
    // argument). Otherwise it stays in processing.
    QTest::newRow("P epec no lote") << "P" << true << true << int(AcaoRetornoNFe::DescartaReenvia);
    QTest::newRow("P epec sozinha") << "P" << true << false << int(AcaoRetornoNFe::Processamento);
    QTest::newRow("D") << "D" << false << true << int(AcaoRetornoNFe::Digitacao);
    QTest::newRow("E") << "E" << false << true << int(AcaoRetornoNFe::Nenhuma);
    QTest::newRow("RECEBIDA") << "RECEBIDA" << false << true << int(AcaoRetornoNFe::Nenhuma);
}

void TstExternoRetornoNFe::plano() {
    QFETCH(QString, situacao);
    QFETCH(bool, epec);
    QFETCH(bool, reenviar);
    QFETCH(int, acao);
    TRetornoManager r;
    r.situacao = situacao;
    r.EPEC = epec;
    // The enum is compared as int because the data column stores it that way.
    QCOMPARE(int(PlanoRetornoNFe(r, reenviar)), acao);
}

void TstExternoRetornoNFe::linhaDoLog_data() {
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("cor");
    // A and C, and P in the contingency forms FS-DA, EPEC, DPEC and SCAN, give a green line with
    // just the reason. P in Normal, D and G give a red line that includes the code. Anything else
    // is black.
    QTest::newRow("autorizada") << "A" << "Normal" << "NFe: 1234 : Autorizado o uso" << "verde";
    QTest::newRow("cancelada") << "C" << "Normal" << "NFe: 1234 : Autorizado o uso" << "verde";
    QTest::newRow("P em FS-DA") << "P" << "FS-DA" << "NFe: 1234 : Autorizado o uso" << "verde";
    QTest::newRow("P em EPEC") << "P" << "EPEC" << "NFe: 1234 : Autorizado o uso" << "verde";
    QTest::newRow("P em DPEC") << "P" << "DPEC" << "NFe: 1234 : Autorizado o uso" << "verde";
    QTest::newRow("P em SCAN") << "P" << "SCAN" << "NFe: 1234 : Autorizado o uso" << "verde";
    QTest::newRow("P normal") << "P" << "Normal" << "NFe: 1234 : Código 100  Autorizado o uso" << "vermelho";
    QTest::newRow("D") << "D" << "Normal" << "NFe: 1234 : Código 100  Autorizado o uso" << "vermelho";
    QTest::newRow("G") << "G" << "" << "NFe: 1234 : Código 100  Autorizado o uso" << "vermelho";
    QTest::newRow("outra") << "RECEBIDA" << "" << "NFe: 1234 : Código 100  Autorizado o uso" << "preto";
}

void TstExternoRetornoNFe::linhaDoLog() {
    QFETCH(QString, situacao);
    QFETCH(QString, forma);
    QFETCH(QString, texto);
    QFETCH(QString, cor);
    TRetornoManager r;
    r.situacao = situacao;
    r.descricaoFormaEmissao = forma;
    r.numero_documento = QStringLiteral("1234");
    // The code is set with blanks around it. The expected red text "Código 100  Autorizado" has
    // two blanks before the reason, which pins the exact spacing.
    r.codigoRetorno = QStringLiteral(" 100 ");
    r.descricaoRetorno = QStringLiteral("Autorizado o uso");
    // The second argument is the label written before ": number".
    const LinhaLog l = ExibeRetornoNFe(r, QStringLiteral("NFe"));
    QCOMPARE(l.texto, texto);
    // ::cor names the file-local helper, because the QString cor fetched above hides it inside
    // this slot.
    QCOMPARE(::cor(l.cor), cor);
}

void TstExternoRetornoNFe::chaveDaLinhaDoLote_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("delimitador");
    QTest::addColumn<QString>("chave");
    QTest::newRow("barra") << linhaResposta(kChaveRetorno, "100", "ok", "AUTORIZADA") << "|" << QString(kChaveRetorno);
    QTest::newRow("ponto e virgula") << linhaResposta(kChaveRetorno, "100", "ok", "AUTORIZADA", QString(), ";") << ";" << QString(kChaveRetorno);
    QTest::newRow("delimitador longo") << linhaResposta(kChaveRetorno, "100", "ok", "AUTORIZADA", QString(), "#|#") << "#|#" << QString(kChaveRetorno);
    // With no delimiter there is no second field, and the result is a null QString rather than the
    // whole line.
    QTest::newRow("sem segundo campo") << "135180000012345" << "|" << QString();
}

void TstExternoRetornoNFe::chaveDaLinhaDoLote() {
    QFETCH(QString, linha);
    QFETCH(QString, delimitador);
    QFETCH(QString, chave);
    QCOMPARE(ChaveLinhaLote(linha, delimitador), chave);
}

void TstExternoRetornoNFe::linhasDoLote() {
    // CRLF, LF and a lone CR each end a line, and empty lines, including trailing ones, are
    // dropped. The four non-empty lines remain in order.
    const QString r = QStringLiteral("um|a\r\ndois|b\n\ntres|c\rquatro|d\r\n\r\n");
    QCOMPARE(LinhasRetornoLote(r), (QStringList{"um|a", "dois|b", "tres|c", "quatro|d"}));
    // A text made only of breaks gives an empty list.
    QVERIFY(LinhasRetornoLote(QStringLiteral("\r\n\r\n")).isEmpty());
}

void TstExternoRetornoNFe::xmlParaGravar_data() {
    QTest::addColumn<QString>("daResposta");
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<bool>("grava");
    QTest::addColumn<QString>("xml");
    // XML already in the answer wins over XML fetched afterwards.
    QTest::newRow("da resposta") << "<nfeProc>a</nfeProc>" << "<nfeProc>b</nfeProc>" << true << "<nfeProc>a</nfeProc>";
    QTest::newRow("buscado") << "" << "<nfeProc>b</nfeProc>" << true << "<nfeProc>b</nfeProc>";
    // Fetched text containing "exception", in any case, is not stored: the result is empty
    // (nullopt), so nothing is written.
    QTest::newRow("excecao") << "" << "EXCEPTION|EspdManNFeKeyNotFoundException|nao achou" << false << "";
    QTest::newRow("excecao minusculas") << "" << "erro|exception|x" << false << "";
    // With nothing in the answer and nothing fetched, nothing is stored either.
    QTest::newRow("vazio") << "" << "" << false << "";
}

void TstExternoRetornoNFe::xmlParaGravar() {
    QFETCH(QString, daResposta);
    QFETCH(QString, buscado);
    QFETCH(bool, grava);
    QFETCH(QString, xml);
    const std::optional<QString> r = XMLParaGravar(daResposta, buscado);
    QCOMPARE(r.has_value(), grava);
    if (grava) QCOMPARE(*r, xml);
}

void TstExternoRetornoNFe::resolve() {
    // Of the mode codes checked, only 1 and 3 allow resolving. 4 to 7 refuse it.
    QVERIFY(ResolvePermitidoNoModo(1));
    QVERIFY(ResolvePermitidoNoModo(3));
    for (int m : {4, 5, 6, 7}) QVERIFY(!ResolvePermitidoNoModo(m));
    // Only notes not yet in a final state are sent on to be resolved: P, blank and the non-letter
    // states. A, D, G and C are not.
    for (const char* s : {"P", "", "REGISTRADA", "ENVIADA", "RECEBIDA"})
        QVERIFY2(ResolveEnviaParaResolver(QString::fromLatin1(s)), s);
    for (const char* s : {"A", "D", "G", "C"}) QVERIFY2(!ResolveEnviaParaResolver(QString::fromLatin1(s)), s);
    // Only the third text leads to discarding after a failed resolve. The handle-not-found
    // exception and the certificate error do not.
    QVERIFY(!ResolveDescartaAposFalha(QStringLiteral("EspdManNFeHandleNotFoundException nada")));
    QVERIFY(!ResolveDescartaAposFalha(QStringLiteral("Erro: Certificado Vencido em 01/01")));
    QVERIFY(ResolveDescartaAposFalha(QStringLiteral("EspdManNFeException falhou")));
}

// --- Status and mode ----------------------------------------------------------------------------

void TstExternoRetornoNFe::status_data() {
    QTest::addColumn<QString>("retorno");
    QTest::addColumn<QString>("ambiente");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("normal");
    // The shared tail holds the SCAN and NORMAL markers, each followed by a code and a
    // description, and then a statistics block. The SCAN description ends at ";" and the NORMAL
    // one at "|", so neither picks up the text after it.
    const QString cauda = QStringLiteral("|SCAN=107|Serviço SVC em Operação;|NORMAL=107|Serviço em Operação|\r\n[Estatística]\r\nEnviadas=3");
    // The first row puts "|\r\n" between the ambiente and mode markers, and the later rows put
    // only "|". Both forms have to parse.
    QTest::newRow("normal") << "AMBIENTE=Homologação|\r\nMODOATUAL=Normal" + cauda << "Homologação" << "Normal" << 0
                            << "Serviço SVC em Operação" << "Serviço em Operação";
    // FSDA and FS both map to index 1, SVCAN and SVCRS both map to 2, EPEC to 3 and Normal to 0.
    // An unknown mode still parses, with index -1.
    QTest::newRow("fsda") << "AMBIENTE=Produção|MODOATUAL=FSDA" + cauda << "Produção" << "FSDA" << 1
                          << "Serviço SVC em Operação" << "Serviço em Operação";
    QTest::newRow("fs") << "AMBIENTE=Produção|MODOATUAL=FS" + cauda << "Produção" << "FS" << 1
                        << "Serviço SVC em Operação" << "Serviço em Operação";
    QTest::newRow("svcan") << "AMBIENTE=Produção|MODOATUAL=SVCAN" + cauda << "Produção" << "SVCAN" << 2
                           << "Serviço SVC em Operação" << "Serviço em Operação";
    QTest::newRow("svcrs") << "AMBIENTE=Produção|MODOATUAL=SVCRS" + cauda << "Produção" << "SVCRS" << 2
                           << "Serviço SVC em Operação" << "Serviço em Operação";
    QTest::newRow("epec") << "AMBIENTE=Produção|MODOATUAL=EPEC" + cauda << "Produção" << "EPEC" << 3
                          << "Serviço SVC em Operação" << "Serviço em Operação";
    QTest::newRow("desconhecido") << "AMBIENTE=Produção|MODOATUAL=XYZ" + cauda << "Produção" << "XYZ" << -1
                                  << "Serviço SVC em Operação" << "Serviço em Operação";
    // Without the tail, each description ends at the next "|" or at the end of the text.
    QTest::newRow("sem estatistica") << "AMBIENTE=Homologação|MODOATUAL=Normal|SCAN=107|Parado|NORMAL=108|Fora"
                                     << "Homologação" << "Normal" << 0 << "Parado" << "Fora";
}

void TstExternoRetornoNFe::status() {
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
    // The index from the mode text alone must match the one the full status parse gives.
    QCOMPARE(IndiceModoLista(modo), indice);
}

void TstExternoRetornoNFe::statusSemMarcador_data() {
    QTest::addColumn<QString>("retorno");
    // Losing any one of the four markers throws, and so does an empty answer, so a partial status
    // is never returned.
    QTest::newRow("sem ambiente") << "MODOATUAL=Normal|SCAN=107|x|NORMAL=107|y";
    QTest::newRow("sem modo") << "AMBIENTE=P|SCAN=107|x|NORMAL=107|y";
    QTest::newRow("sem scan") << "AMBIENTE=P|MODOATUAL=Normal|NORMAL=107|y";
    QTest::newRow("sem normal") << "AMBIENTE=P|MODOATUAL=Normal|SCAN=107|x";
    QTest::newRow("vazio") << "";
}

void TstExternoRetornoNFe::statusSemMarcador() {
    QFETCH(QString, retorno);
    QVERIFY_THROWS_EXCEPTION(std::exception, ValidaStatus(retorno));
}

void TstExternoRetornoNFe::modo() {
    // Everything up to the first delimiter is dropped and the rest is trimmed. Later delimiters
    // stay in the text, as "Normal;x" shows.
    QCOMPARE(ValidaModo(QStringLiteral("OK| Modo alterado para FSDA  "), QStringLiteral("|")),
             QStringLiteral("Modo alterado para FSDA"));
    QCOMPARE(ValidaModo(QStringLiteral("OK;Normal;x"), QStringLiteral(";")), QStringLiteral("Normal;x"));
    // Reads the value of one key from CRLF-separated key=value lines.
    QCOMPARE(ValorConfiguracao(QStringLiteral("Modo=Normal\r\nNumeroAutomatico=1\r\n"), QStringLiteral("NumeroAutomatico")),
             QStringLiteral("1"));
    // The environment name is matched ignoring case, and an empty name gives P.
    QCOMPARE(LetraAmbiente(QStringLiteral("homologação")), QStringLiteral("H"));
    QCOMPARE(LetraAmbiente(QString()), QStringLiteral("P"));
}

void TstExternoRetornoNFe::modos_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("servico");
    // The index picks the mode. Only index 2 looks at the text, to choose between SVC-AN (code 6)
    // and SVC-RS (code 7).
    QTest::newRow("normal") << 0 << "Normal" << 1 << "Normal" << "Normal";
    QTest::newRow("fsda") << 1 << "FS-DA" << 5 << "FS-DA" << "FSDA";
    // Index 1 gives FS-DA with code 5 whatever the text says.
    QTest::newRow("fsda pelo indice") << 1 << "qualquer" << 5 << "FS-DA" << "FSDA";
    QTest::newRow("svc-an") << 2 << "SVC-AN" << 6 << "SVC-AN" << "SVCAN";
    QTest::newRow("svc-rs") << 2 << "SVC-RS" << 7 << "SVC-RS" << "SVCRS";
    QTest::newRow("epec") << 3 << "EPEC" << 4 << "EPEC" << "EPEC";
    // An index outside 0 to 3 falls back to Normal with code 1, even when the text names another
    // mode.
    QTest::newRow("outro") << 5 << "SCAN" << 1 << "Normal" << "Normal";
}

void TstExternoRetornoNFe::modos() {
    QFETCH(int, indice);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    QFETCH(QString, descricao);
    QFETCH(QString, servico);
    const TFormaEmissao f = FormaEmissaoDaLista(indice, texto);
    QCOMPARE(f.codigo, codigo);
    QCOMPARE(f.descricao, descricao);
    // In every row the service name is the description with its hyphen removed, for example FS-DA
    // becomes FSDA.
    QCOMPARE(ModoServico(f.descricao), servico);
}

void TstExternoRetornoNFe::svc_data() {
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("svc");
    // Each listed state gets its own row, tagged with the state, for SVC-AN. The second list gets
    // SVC-RS.
    for (const char* uf : {"AC", "AL", "AP", "DF", "ES", "MG", "PB", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        QTest::newRow(uf) << QString::fromLatin1(uf) << "SVC-AN";
    for (const char* uf : {"BA", "AM", "CE", "GO", "MA", "MS", "MT", "PA", "PE", "PI", "PR"})
        QTest::newRow(uf) << QString::fromLatin1(uf) << "SVC-RS";
}

void TstExternoRetornoNFe::svc() {
    QFETCH(QString, uf);
    QFETCH(QString, svc);
    QCOMPARE(SvcDaUF(uf), svc);
}

void TstExternoRetornoNFe::listaDeModos() {
    // The mode list always has four entries in the order of the status indexes 0 to 3, and only
    // the third one changes with the state's SVC.
    QCOMPARE(ModosNFe(SvcDaUF(QStringLiteral("BA"))), (QStringList{"Normal", "FS-DA", "SVC-RS", "EPEC"}));
    QCOMPARE(ModosNFe(SvcDaUF(QStringLiteral("SP"))), (QStringList{"Normal", "FS-DA", "SVC-AN", "EPEC"}));
}

void TstExternoRetornoNFe::fsdaDesabilitado_data() {
    QTest::addColumn<int>("novo");
    QTest::addColumn<int>("lembrado");
    QTest::addColumn<bool>("permitido");
    QTest::addColumn<int>("resultado");
    // When choosing FS-DA (index 1) is not allowed, the remembered index comes back instead: 0 in
    // this row and 3 in the next.
    QTest::newRow("fsda recusado") << 1 << 0 << false << 0;
    QTest::newRow("fsda recusado volta a epec") << 1 << 3 << false << 3;
    QTest::newRow("fsda permitido") << 1 << 0 << true << 1;
    // Any index other than FS-DA is kept whatever the flag and the remembered value are.
    QTest::newRow("epec") << 3 << 0 << false << 3;
    QTest::newRow("svc") << 2 << 1 << true << 2;
}

void TstExternoRetornoNFe::fsdaDesabilitado() {
    QFETCH(int, novo);
    QFETCH(int, lembrado);
    QFETCH(bool, permitido);
    QFETCH(int, resultado);
    QCOMPARE(IndiceAposMudanca(novo, lembrado, permitido), resultado);
}

void TstExternoRetornoNFe::consultaStatus_data() {
    QTest::addColumn<int>("pais");
    QTest::addColumn<bool>("atualiza");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("consulta");
    // The status is looked up only for country 1058, with updating enabled, in mode code 1 or 6.
    // Codes 5 and 4, a disabled button or the other country skip it.
    QTest::newRow("normal") << 1058 << true << 1 << true;
    QTest::newRow("svc") << 1058 << true << 6 << true;
    QTest::newRow("botao desabilitado") << 1058 << false << 1 << false;
    QTest::newRow("fsda") << 1058 << true << 5 << false;
    QTest::newRow("epec") << 1058 << true << 4 << false;
    QTest::newRow("pais 5860") << 5860 << true << 1 << false;
}

void TstExternoRetornoNFe::consultaStatus() {
    QFETCH(int, pais);
    QFETCH(bool, atualiza);
    QFETCH(int, modo);
    QFETCH(bool, consulta);
    QCOMPARE(DeveConsultarStatus(pais, atualiza, modo), consulta);
}

void TstExternoRetornoNFe::motivos() {
    // Reasons are split at ";", trimmed, and blank pieces are dropped, so " ; " gives no reasons
    // at all.
    QCOMPARE(MotivosContingencia(QStringLiteral(" Sefaz fora do ar ; ;Internet caiu;; ")),
             (QStringList{"Sefaz fora do ar", "Internet caiu"}));
    QVERIFY(MotivosContingencia(QStringLiteral(" ; ")).isEmpty());
}

void TstExternoRetornoNFe::pendentes() {
    // The count is written as given, so zero still produces the full text.
    QCOMPARE(TextoDocumentosPendentes(2), QStringLiteral("Documentos em Contingência não Autorizados: 2 (Transmitir)"));
    QCOMPARE(TextoDocumentosPendentes(0), QStringLiteral("Documentos em Contingência não Autorizados: 0 (Transmitir)"));
}

// --- Selection ----------------------------------------------------------------------------------

void TstExternoRetornoNFe::selecaoEnvio_data() {
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<QStringList>("foraDaRegra");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<QString>("recusa");
    // Every refusal text is compared exactly, including the trailing blanks some of them end with.
    const QString limite = QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
    const QString envio = QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento.");
    const QString resolve = QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em Digitação.");
    const QString motivo = QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ");
    const QString vazia = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
    // E is sending and R is resolving, judging by the refusal texts. Up to 50 notes may be sent,
    // and the limit applies only to sending.
    QTest::newRow("50 passam") << "E" << 50 << QStringList{} << 1 << "" << "";
    // The limit is checked first: this row is also out of rule and in contingency without a
    // reason, yet it gets the limit message.
    QTest::newRow("51 recusadas") << "E" << 51 << QStringList{"12"} << 5 << "" << limite;
    QTest::newRow("51 no resolve") << "R" << 51 << QStringList{} << 1 << "" << "";
    // Notes out of rule for the operation refuse the whole selection, with a different text for
    // sending and for resolving.
    QTest::newRow("envio fora da regra") << "E" << 2 << QStringList{"12"} << 1 << "" << envio;
    QTest::newRow("resolve fora da regra") << "R" << 2 << QStringList{"12"} << 1 << "" << resolve;
    // In mode 5 a blank reason counts as no reason. Resolving in contingency needs no reason.
    QTest::newRow("contingencia sem motivo") << "E" << 2 << QStringList{} << 5 << "  " << motivo;
    QTest::newRow("contingencia com motivo") << "E" << 2 << QStringList{} << 5 << "Sefaz fora" << "";
    QTest::newRow("resolve em contingencia sem motivo") << "R" << 2 << QStringList{} << 5 << "" << "";
    // An empty selection is refused with its own text.
    QTest::newRow("vazia") << "E" << 0 << QStringList{} << 1 << "" << vazia;
}

void TstExternoRetornoNFe::selecaoEnvio() {
    QFETCH(QString, operacao);
    QFETCH(int, quantidade);
    QFETCH(QStringList, foraDaRegra);
    QFETCH(int, modo);
    QFETCH(QString, motivo);
    QFETCH(QString, recusa);
    const std::optional<QString> r = ValidaSelecaoEnvioNFe(operacao, quantidade, foraDaRegra, modo, motivo);
    // Accepted selections come back as nullopt. value_or turns that into an empty string so one
    // comparison covers both outcomes.
    QCOMPARE(r.value_or(QString()), recusa);
}

void TstExternoRetornoNFe::checagens_data() {
    QTest::addColumn<int>("checagem");
    QTest::addColumn<QStringList>("situacoes");
    QTest::addColumn<QList<int>>("formas");
    QTest::addColumn<QString>("aviso");
    const QString vazia = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
    // The email check allows only A and C. The refusal lists the 1-based numbers of the failing
    // rows, joined by commas.
    QTest::newRow("email ok") << int(ChecagemSelecao::ReenviarEmail) << QStringList{"A", "C"} << QList<int>{1, 1} << "";
    QTest::newRow("email primeira recusada")
        << int(ChecagemSelecao::ReenviarEmail) << QStringList{"D", "A", "P"} << QList<int>{1, 1, 1}
        << "Para a(s) nota(s) 1,3 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! ";
    QTest::newRow("email vazia") << int(ChecagemSelecao::ReenviarEmail) << QStringList{} << QList<int>{} << vazia;
    // The print check passes A, and also P and D in contingency forms 5 and 4.
    QTest::newRow("autorizada contingencia passa") << int(ChecagemSelecao::Autorizada) << QStringList{"A", "P", "D"} << QList<int>{1, 5, 4} << "";
    // P in form 1 fails, and G fails even in contingency form 5, so rows 1 and 3 are named.
    QTest::newRow("autorizada normal recusa")
        << int(ChecagemSelecao::Autorizada) << QStringList{"P", "A", "G"} << QList<int>{1, 1, 5}
        << "Não é permitido a impressão dos Documentos da(s) nota(s) 1,3 pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ";
    QTest::newRow("autorizada vazia") << int(ChecagemSelecao::Autorizada) << QStringList{} << QList<int>{} << vazia;
}

void TstExternoRetornoNFe::checagens() {
    QFETCH(int, checagem);
    QFETCH(QStringList, situacoes);
    QFETCH(QList<int>, formas);
    QFETCH(QString, aviso);
    QList<LinhaSelecao> linhas;
    for (int i = 0; i < situacoes.size(); ++i)
        linhas << LinhaSelecao{QString::number(i + 1), situacoes.at(i), formas.at(i)};
    // The check kind travels as an int in the data and is cast back to the enum here.
    const std::optional<QString> r = VerificaSelecao(ChecagemSelecao(checagem), linhas);
    QCOMPARE(r.value_or(QString()), aviso);
}

// QTEST_MAIN builds the application object and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstExternoRetornoNFe)
#include "tst_externo_retorno_nfe.moc"
