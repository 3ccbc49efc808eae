// The point-of-sale coupons' rules without network or database: send checks and result, the
// contingency reading, what an answer does to the row, the consult, cancellation and voiding
// answers, settling a pending coupon, printing requests, status answers, modes, settings and the
// SAT station's answers and text tables.
#include "RegrasPDV.h"

#include <QtTest>

using namespace brexa::edocs;
using namespace brexa::edocs::pdv;

namespace {
// Access key used by most tests; its 44 characters are all digits, which is what the chaveValida
// rows accept, and its last digit 7 is the check digit interpretar expects.
const QString kChavePdv = QStringLiteral("35240312345678000195650010000012341000012347");
// Same as kChavePdv except for one digit, which is 9 here instead of 1; the ignorarModo rows pair
// this digit with the emission code.
const QString kChavePdvOffline = QStringLiteral("35240312345678000195650010000012349000012347");

// Builds a consult answer of eleven '|'-joined fields: a number, the key, status code, reason,
// situation, then fixed values including the date interpretar expects. resto is appended with no
// separator, so callers give it its own leading '|', as in "|PC1|<nfeProc>...".
QString consultaPdv(const QString& cstat, const QString& motivo, const QString& situacao, const QString& resto = {}) {
    return QStringList{"135240000000001", kChavePdv, cstat, motivo, situacao, "1", "a@b.example", "",
                       "05/03/2024 10:01:00", "1234", "1"}
               .join('|') +
           resto;
}
} // namespace

// Qt Test runs each private slot as a test; a slot named X_data fills a table with addColumn and
// newRow, and slot X then runs once per row, reading that row's columns with QFETCH under the same
// names and types.
class TstPdvRegras : public QObject {
    Q_OBJECT
private slots:
    // Columns: situation, emission code, contingency reason and how many warnings are expected.
    void validarSituacaoEnvio_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<int>("avisos");
        // Typing ("D") under emission code 1 with no reason gives no warning, so the reason only
        // matters when the code is not 1.
        QTest::newRow("digitacao normal") << "D" << 1 << "" << 0;
        QTest::newRow("processamento") << "P" << 1 << "" << 1;
        // A reason of only spaces still counts as missing and adds one warning under code 9.
        QTest::newRow("contingencia sem motivo") << "D" << 9 << "   " << 1;
        QTest::newRow("contingencia com motivo") << "D" << 9 << "queda" << 0;
        // "A" under code 5 with no reason adds both warnings: one for the situation and one for
        // the missing reason.
        QTest::newRow("os dois avisos") << "A" << 5 << "" << 2;
    }
    void validarSituacaoEnvio() {
        QFETCH(QString, situacao);
        QFETCH(int, codigo);
        QFETCH(QString, motivo);
        QFETCH(int, avisos);
        TFormaEmissao f;
        f.codigo = codigo;
        f.MotivoContingencia = motivo;
        // The result is a list of warning texts, empty when the coupon may be sent.
        const QStringList r = ValidarSituacaoEnvioNFCe(situacao, f);
        QCOMPARE(r.size(), avisos);
        // Whenever the situation is not "D", the situation warning must come first, also in the
        // row that has two warnings.
        if (situacao != "D") QVERIFY(r.first().startsWith("Atenção! Somente é permitido enviar NFCe em Digitação!"));
    }

    // Columns: returned description, situation, emission code, the accept flag passed in, and
    // whether the coupon counts as sent.
    void resultadoEnvio_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<bool>("enviado");
        QTest::newRow("autorizada") << "Autorizado o uso da NFCe" << "A" << 1 << false << true;
        QTest::newRow("denegada") << "Uso denegado" << "G" << 1 << false << true;
        QTest::newRow("rejeitada normal") << "Rejeicao: x" << "D" << 1 << false << false;
        // Exception text makes the send fail even when the situation is already "A".
        QTest::newRow("excecao") << "EspdManNFCeException qualquer" << "A" << 1 << false << false;
        // The exception text is matched whatever its case, and it makes the send fail even in
        // contingency with the accept flag set.
        QTest::newRow("EXCECAO maiusculas") << "ESPDMANNFCEEXCEPTION" << "D" << 9 << true << false;
        // In contingency (code 9) with the flag set, the offline text counts as sent even though
        // the situation is still "D".
        QTest::newRow("contingencia aceita") << "NFCe emitida em Contingência OFFLINE" << "D" << 9 << true << true;
        // A rejection under code 9 with the flag off is not sent.
        QTest::newRow("rejeitada em contingencia") << "Rejeicao: x" << "D" << 9 << false << false;
    }
    void resultadoEnvio() {
        QFETCH(QString, descricao);
        QFETCH(QString, situacao);
        QFETCH(int, codigo);
        QFETCH(bool, aceita);
        QFETCH(bool, enviado);
        QCOMPARE(ResultadoEnvioNFCe(descricao, situacao, codigo, aceita), enviado);
    }

    // Columns: key, emission code, and whether the mode should be ignored.
    void ignorarModo_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("ignora");
        // Only the offline key with emission code 1 is ignored; the same key with code 9 is not.
        QTest::newRow("offline enviada normal") << kChavePdvOffline << 1 << true;
        QTest::newRow("offline enviada offline") << kChavePdvOffline << 9 << false;
        QTest::newRow("normal") << kChavePdv << 1 << false;
        // Empty and short keys give false rather than failing.
        QTest::newRow("sem chave") << "" << 1 << false;
        QTest::newRow("chave curta") << "3524" << 1 << false;
    }
    void ignorarModo() {
        QFETCH(QString, chave);
        QFETCH(int, codigo);
        QFETCH(bool, ignora);
        QCOMPARE(IgnorarModo(chave, codigo), ignora);
    }

    // Columns: the consult answer, the contingency mode text, send type, whether the answer is
    // accepted as a contingency emission, and the code, situation and description expected in the
    // result.
    void montarRetorno_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("descricao");
        // In FS-DA mode, status 999 is accepted, the situation REGISTRADA is kept as given and the
        // description is replaced by the contingency text.
        QTest::newRow("FS-DA registrada 999") << consultaPdv("999", "Registrada em FS-DA", "REGISTRADA") << "FS-DA" << 0
                                              << true << "999" << "REGISTRADA"
                                              << "NFCe emitida em Contingência FS-DA";
        // Without status 999, FS-DA is not accepted and the reason "x" stays as the description.
        QTest::newRow("FS-DA sem 999") << consultaPdv("100", "x", "REGISTRADA") << "FS-DA" << 0 << false << "100"
                                       << "REGISTRADA" << "x";
        // Type 1 changes the text to "NFe"; in DPEC mode status 124 is accepted.
        QTest::newRow("DPEC 124") << consultaPdv("124", "DPEC recebido", "RECEBIDA") << "DPEC" << 1 << true << "124"
                                  << "RECEBIDA" << "NFe emitida em Contingência DPEC";
        // In OFFLINE mode REGISTRADA becomes "R".
        QTest::newRow("OFFLINE registrada") << consultaPdv("0", "ok", "REGISTRADA") << "OFFLINE" << 0 << true << "0"
                                            << "R" << "NFCe emitida em Contingência OFFLINE";
        // FSDA is accepted even with status 0 and RECEBIDA, which becomes "P".
        QTest::newRow("FSDA sempre") << consultaPdv("0", "ok", "RECEBIDA") << "FSDA" << 0 << true << "0" << "P"
                                     << "NFCe emitida em Contingência FSDA";
        // With this mode text, REGISTRADA stays unchanged, unlike OFFLINE, and the mode text goes
        // into the description as written.
        QTest::newRow("Contingencia Offline registrada fica")
            << consultaPdv("0", "ok", "REGISTRADA") << "Contingencia Offline" << 0 << true << "0" << "REGISTRADA"
            << "NFCe emitida em Contingência Contingencia Offline";
        // Normal mode is never accepted; AUTORIZADA becomes "A" and the reason stays as the
        // description.
        QTest::newRow("normal nunca") << consultaPdv("100", "Autorizado", "AUTORIZADA") << "Normal" << 0 << false << "100"
                                      << "A" << "Autorizado";
    }
    void montarRetorno() {
        QFETCH(QString, resposta);
        QFETCH(QString, modo);
        QFETCH(int, tipo);
        QFETCH(bool, aceita);
        QFETCH(QString, codigo);
        QFETCH(QString, situacao);
        QFETCH(QString, descricao);
        // foi starts as the opposite of the expected value, so the compare shows the function
        // wrote it and did not just leave it as it was.
        bool foi = !aceita;
        // Called with document id 77, delimiter "|" and an empty fourth argument; the id must come
        // back as 77.0 in id_documento.
        const TRetornoManager r =
            MontarRetornoNFCe(resposta, modo, TTipoEnvioNFCe(tipo), 77, "|", {}, &foi);
        QCOMPARE(foi, aceita);
        QCOMPARE(r.codigoRetorno, codigo);
        QCOMPARE(r.situacao, situacao);
        QCOMPARE(r.descricaoRetorno, descricao);
        QCOMPARE(r.id_documento, 77.0);
        // The key is taken from the answer's second field.
        QCOMPARE(r.chaveAcesso, kChavePdv);
        QVERIFY(r.protocoloCancelamento.isEmpty());
        // Only when the answer is accepted must the mode text be copied to descricaoFormaEmissao.
        if (aceita) QCOMPARE(r.descricaoFormaEmissao, modo);
    }

    void atualizarSituacao_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("acao");
        // Each situation letter maps to an action on the stored row; "G" has its own denial
        // action.
        QTest::newRow("A") << "A" << int(AcaoSituacaoNFCe::Autorizar);
        QTest::newRow("G") << "G" << int(AcaoSituacaoNFCe::AutorizarDenegar);
        QTest::newRow("P") << "P" << int(AcaoSituacaoNFCe::Processamento);
        QTest::newRow("D") << "D" << int(AcaoSituacaoNFCe::DescartarDigitacao);
        // "R", the contingency states ENVIADA, RECEBIDA and REGISTRADA, and an empty situation all
        // return the row to typing.
        QTest::newRow("R") << "R" << int(AcaoSituacaoNFCe::Digitacao);
        QTest::newRow("ENVIADA") << "ENVIADA" << int(AcaoSituacaoNFCe::Digitacao);
        QTest::newRow("RECEBIDA") << "RECEBIDA" << int(AcaoSituacaoNFCe::Digitacao);
        QTest::newRow("REGISTRADA") << "REGISTRADA" << int(AcaoSituacaoNFCe::Digitacao);
        QTest::newRow("vazia") << "" << int(AcaoSituacaoNFCe::Digitacao);
        // Cancelled ("C") leaves the row alone.
        QTest::newRow("C") << "C" << int(AcaoSituacaoNFCe::Nada);
    }
    void atualizarSituacao() {
        QFETCH(QString, situacao);
        QFETCH(int, acao);
        QCOMPARE(int(AtualizarSituacaoNFCe(situacao)), acao);
    }

    void desfecho_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("cor");
        QTest::addColumn<bool>("imprime");
        // An authorized coupon always gets the fixed authorization line; the other rows show three
        // spaces plus descricaoRetorno.
        QTest::newRow("autorizada") << "A" << 1 << "   Autorizado o uso da NFCe" << int(CorLog::Verde) << true;
        QTest::newRow("normal rejeitada") << "D" << 1 << "   motivo" << int(CorLog::Vermelho) << false;
        // With an emission code other than 1, REGISTRADA and "R" are green and print.
        QTest::newRow("contingencia registrada") << "REGISTRADA" << 5 << "   motivo" << int(CorLog::Verde) << true;
        QTest::newRow("contingencia R") << "R" << 9 << "   motivo" << int(CorLog::Verde) << true;
        // In contingency "P" is red and does not print; "R" under code 1 is red too, so "R" only
        // prints in contingency.
        QTest::newRow("contingencia P") << "P" << 9 << "   motivo" << int(CorLog::Vermelho) << false;
        QTest::newRow("normal R") << "R" << 1 << "   motivo" << int(CorLog::Vermelho) << false;
    }
    void desfecho() {
        QFETCH(QString, situacao);
        QFETCH(int, codigo);
        QFETCH(QString, linha);
        QFETCH(int, cor);
        QFETCH(bool, imprime);
        TRetornoManager r;
        r.situacao = situacao;
        r.descricaoRetorno = "motivo";
        const DesfechoEnvio d = DesfechoEnvioNFCe(r, codigo, TTipoEnvioNFCe::teNFCE);
        QCOMPARE(d.linha.texto, linha);
        QCOMPARE(int(d.linha.cor), cor);
        QCOMPARE(d.imprime, imprime);
    }

    void destinoLog_data() {
        // Columns: origin (0, 1 or 2), the event text, document id, whether the tape is used, and
        // the expected log target.
        QTest::addColumn<int>("origem");
        QTest::addColumn<QString>("ocorrencia");
        QTest::addColumn<double>("id");
        QTest::addColumn<bool>("fita");
        QTest::addColumn<int>("destino");
        QTest::newRow("pdv com fita") << 0 << "linha" << 5.0 << true << int(DestinoLog::LogVenda);
        // From origin 0, the tape flag picks between the sale log and the send log.
        QTest::newRow("pdv sem fita") << 0 << "linha" << 5.0 << false << int(DestinoLog::LogEnvio);
        QTest::newRow("thread") << 2 << "linha" << 5.0 << true << int(DestinoLog::LogVenda);
        // Origin 1 logs nothing unless the event is "Gravar", which goes to the extended sale log.
        QTest::newRow("gerenciador nada") << 1 << "linha" << 5.0 << true << int(DestinoLog::Nenhum);
        QTest::newRow("gerenciador Gravar") << 1 << "Gravar" << 5.0 << true << int(DestinoLog::LogVendaAcrescido);
        // A document id of 0 means there is no coupon, so nothing is logged even from origin 0.
        QTest::newRow("sem cupom") << 0 << "linha" << 0.0 << true << int(DestinoLog::Nenhum);
    }
    void destinoLog() {
        QFETCH(int, origem);
        QFETCH(QString, ocorrencia);
        QFETCH(double, id);
        QFETCH(bool, fita);
        QFETCH(int, destino);
        QCOMPARE(int(DestinoRegistroLog(TOrigemEnvio_Log(origem), ocorrencia, id, fita)), destino);
        // LinhaFita gives a tape line for every event except "Gravar".
        QCOMPARE(LinhaFita(ocorrencia).has_value(), ocorrencia != "Gravar");
    }

    void interpretar_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("xml");
        // Each row gives the consult answer and the situation and XML expected after it is read.
        QTest::newRow("autorizada") << consultaPdv("100", "Autorizado o uso", "AUTORIZADA") << "A" << "";
        // Rejection 204 for a duplicate becomes "P", while the other rejection below becomes "D".
        QTest::newRow("rejeitada duplicidade") << consultaPdv("204", "Rejeicao: Duplicidade de NF-e", "REJEITADA") << "P"
                                               << "";
        QTest::newRow("rejeitada") << consultaPdv("225", "Rejeicao: Falha no Schema", "REJEITADA") << "D" << "";
        QTest::newRow("denegada") << consultaPdv("302", "Uso denegado", "DENEGADA") << "G" << "";
        QTest::newRow("inutilizada") << consultaPdv("102", "x", "INUTILIZADA") << "D" << "";
        // Reason "NULL" with an empty situation gives "P", but leaves an AUTORIZADA answer at "A".
        QTest::newRow("NULL vazia") << consultaPdv("", "NULL", "") << "P" << "";
        QTest::newRow("NULL autorizada fica") << consultaPdv("100", "NULL", "AUTORIZADA") << "A" << "";
        // The lowercase "não consta" text leaves the raw situation "X"; only the uppercase
        // spelling in the next row sets "P".
        QTest::newRow("nao consta acento exato") << consultaPdv("", "não consta na base de dados da sefaz", "X") << "X"
                                                 << "";
        QTest::newRow("NÃO consta") << consultaPdv("", "NÃO CONSTA NA BASE DE DADOS DA SEFAZ", "X") << "P" << "";
        // The XML keeps its inner '|', so it is taken as the whole rest of the answer after the
        // extra field and is not split on the delimiter.
        QTest::newRow("com xml") << consultaPdv("100", "ok", "AUTORIZADA", "|PC1|<nfeProc>a|b</nfeProc>") << "A"
                                 << "<nfeProc>a|b</nfeProc>";
        // An empty answer gives empty fields and throws nothing, unlike the short answers in
        // interpretarRecusa.
        QTest::newRow("vazia desconhecida") << "" << "" << "";
    }
    void interpretar() {
        QFETCH(QString, resposta);
        QFETCH(QString, situacao);
        QFETCH(QString, xml);
        // The callback adds "d" in front so the test can see that descricaoSituacao is built by
        // passing the situation through it; 9 is the id.
        const TRetornoManager r = InterpretarRetornoNFCe(resposta, 9, "|", [](const QString& s) { return "d" + s; });
        QCOMPARE(r.situacao, situacao);
        QCOMPARE(r.xmlDestinatario, xml);
        // No description is expected when the situation is empty.
        QCOMPARE(r.descricaoSituacao, situacao.isEmpty() ? QString() : "d" + situacao);
        // Date and check digit are only checked when there was an answer to read.
        if (!resposta.isEmpty()) {
            QCOMPARE(r.dataAutorizacao, QStringLiteral("05/03/2024 10:01:00"));
            QCOMPARE(r.digitoChaveAcesso, QStringLiteral("7"));
        }
    }
    void interpretarRecusa_data() {
        QTest::addColumn<QString>("resposta");
        // Text with no delimiter, and an answer with only three fields, must both be refused.
        QTest::newRow("sem delimitador") << "qualquer coisa";
        QTest::newRow("campos curtos") << "a|b|c";
    }
    void interpretarRecusa() {
        QFETCH(QString, resposta);
        try {
            // The id 42 must appear in the error message so the failing coupon can be identified.
            InterpretarRetornoNFCe(resposta, 42, "|");
            QFAIL("accepted");
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(e.tipo(), ErroManagerEdoc::Tipo::RespostaInvalida);
            QVERIFY(e.mensagem().contains("42"));
        }
    }

    void descricaoAutorizacao_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperado");
        // Columns: code, description, type and expected description. The first row shows that a
        // description of "100" is enough even when the code is empty.
        QTest::newRow("descricao 100") << "" << "100" << 0 << "Autorizado o uso da NFCe";
        // Code 150 adds the late-authorization text only for NFCe; for NFe (type 1) it gives the
        // plain NFe text.
        QTest::newRow("codigo 150 nfce") << "150" << "x" << 0 << "Autorizado o uso da NFCe, Autorização Fora Do Prazo";
        QTest::newRow("codigo 150 nfe") << "150" << "x" << 1 << "Autorizado o uso da NFe";
        // Any other code keeps the description as it was.
        QTest::newRow("outro") << "225" << "x" << 0 << "x";
    }
    void descricaoAutorizacao() {
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        TRetornoManager r;
        r.codigoRetorno = codigo;
        r.descricaoRetorno = descricao;
        DescricaoAutorizacao(r, TTipoEnvioNFCe(tipo));
        QCOMPARE(r.descricaoRetorno, esperado);
    }

    void limparCDATA_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        // The C++ literal holds two backslashes followed by "linedelimiter", and that text is
        // removed together with the CDATA wrapper.
        QTest::newRow("cdata") << "<![CDATA[<nfeProc/>\\\\linedelimiter]]>" << "<nfeProc/>";
        // The CDATA opener is found whatever its case.
        QTest::newRow("minusculas") << "<![cdata[<a/>]]>" << "<a/>";
        // With no opener, only the first "]]>" is removed and the later one stays.
        QTest::newRow("sem cdata") << "<a/>]]>fim]]>" << "<a/>fim]]>";
        QTest::newRow("texto puro") << "abc" << "abc";
    }
    void limparCDATA() {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QCOMPARE(LimparCDATA(entrada), saida);
    }

    void cancelamento() {
        // Field 0 is the cancellation protocol and field 1 the code; everything after, including
        // later delimiters, goes to the description.
        const TRetornoManager r = LerRetornoCancelamento("135000000000099|135|Evento registrado|x", "|");
        QCOMPARE(r.protocoloCancelamento, QStringLiteral("135000000000099"));
        QCOMPARE(r.codigoRetorno, QStringLiteral("135"));
        QCOMPARE(r.descricaoRetorno, QStringLiteral("Evento registrado|x"));
    }

    void inutilizacao_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("erro");
        QTest::addColumn<QString>("mensagem");
        // Columns: answer, whether it is an error, and the expected message. Code 102 without
        // rejection text gives no error.
        QTest::newRow("102 concedida") << "P1|102|Inutilizacao homologada" << false << "";
        // Without 102, the answer's third field becomes the error message.
        QTest::newRow("sem 102") << "P1|241|Um numero da faixa ja foi utilizado" << true
                                 << "Um numero da faixa ja foi utilizado";
        // Rejection text is an error even with 102, whether it is lowercase without accents or
        // uppercase with them.
        QTest::newRow("rejeicao com 102") << "P1|102|rejeicao: algo" << true << "rejeicao: algo";
        QTest::newRow("Rejeição") << "P1|102|REJEIÇÃO x" << true << "REJEIÇÃO x";
        // When the second field is exactly the exception marker, the message is everything after
        // it, here "102|".
        QTest::newRow("EXCEPTION exato") << "E|EspdEXCEPTION|102|" << true << "102|";
        // The lowercase word "exception" in the text does not count as an error.
        QTest::newRow("exception minusculo passa") << "P1|102|exception de texto" << false << "";
    }
    void inutilizacao() {
        QFETCH(QString, resposta);
        QFETCH(bool, erro);
        QFETCH(QString, mensagem);
        const auto r = ValidarRetornoInutilizacao(resposta, "|");
        QCOMPARE(r.has_value(), erro);
        if (erro) QCOMPARE(*r, mensagem);
        // Whatever the answer, reading it keeps the full text and uses the first field as the
        // protocol.
        const TRetornoManager l = LerRetornoInutilizacao(resposta, "|");
        QCOMPARE(l.retorno_completo, resposta);
        QCOMPARE(l.protocolo, resposta.section('|', 0, 0));
    }

    void dataManager_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QTime>("hora");
        // Midnight of a DST-start day in the clerks' zone is a wall clock the server keeps.
        QTest::newRow("meia-noite de horario de verao") << "16/10/2016 00:00:00" << true << QDate(2016, 10, 16)
                                                        << QTime(0, 0);
        // A late hour on this date is returned as written, with no zone shift.
        QTest::newRow("fim do verao") << "19/02/2017 23:30:00" << true << QDate(2017, 2, 19) << QTime(23, 30);
        // Seconds and the whole time part are optional; a missing time is read as midnight.
        QTest::newRow("sem segundos") << "05/03/2024 10:01" << true << QDate(2024, 3, 5) << QTime(10, 1);
        QTest::newRow("so a data") << "05/03/2024" << true << QDate(2024, 3, 5) << QTime(0, 0);
        // Only day/month/year order is accepted; year-first, empty text and an impossible date
        // like 31/02 all give no value.
        QTest::newRow("ano-mes-dia") << "2024-03-05 10:01:00" << false << QDate() << QTime();
        QTest::newRow("vazia") << "" << false << QDate() << QTime();
        QTest::newRow("31 de fevereiro") << "31/02/2024 10:00:00" << false << QDate() << QTime();
    }
    void dataManager() {
        QFETCH(QString, texto);
        QFETCH(bool, valida);
        QFETCH(QDate, dia);
        QFETCH(QTime, hora);
        const auto d = DataManager(texto);
        QCOMPARE(d.has_value(), valida);
        if (valida) {
            QCOMPARE(d->data, dia);
            QCOMPARE(d->hora, hora);
        }
    }

    void reenvio_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("nfce");
        QTest::addColumn<int>("cfe");
        // The same situation is mapped for both coupon kinds: authorized and cancelled agree, "P"
        // and REGISTRADA are resolved for NFCe but sent again for CFe.
        QTest::newRow("A") << "A" << int(AcaoReenvioNFCe::Autorizada) << int(AcaoReenvioCFe::Autorizada);
        QTest::newRow("C") << "C" << int(AcaoReenvioNFCe::Cancelada) << int(AcaoReenvioCFe::Cancelada);
        QTest::newRow("P") << "P" << int(AcaoReenvioNFCe::Resolver) << int(AcaoReenvioCFe::Reenviar);
        QTest::newRow("REGISTRADA") << "REGISTRADA" << int(AcaoReenvioNFCe::Resolver) << int(AcaoReenvioCFe::Reenviar);
        // "D" is consulted again for NFCe, and an unknown situation is sent again by both.
        QTest::newRow("D") << "D" << int(AcaoReenvioNFCe::ConsultarDeNovo) << int(AcaoReenvioCFe::Reenviar);
        QTest::newRow("desconhecida") << "" << int(AcaoReenvioNFCe::Reenviar) << int(AcaoReenvioCFe::Reenviar);
    }
    void reenvio() {
        QFETCH(QString, situacao);
        QFETCH(int, nfce);
        QFETCH(int, cfe);
        QCOMPARE(int(ReenviarNFCe(situacao)), nfce);
        QCOMPARE(int(ReenviarCFe(situacao)), cfe);
    }

    void descarteResolver_data() {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("caminho");
        QTest::addColumn<bool>("descarta");
        // A rejection discards the pending coupon, while handle-not-found, contingency and
        // stand-by messages keep it.
        QTest::newRow("rejeicao") << "Rejeicao 225" << false << true;
        QTest::newRow("handle") << "EspdManNFCeHandleNotFoundException x" << false << false;
        QTest::newRow("contingencia") << "O ManagerEdoc está em modo de contingência" << false << false;
        QTest::newRow("stand-by") << "EspdManNFCeStandByException" << false << false;
        // A timeout with the second flag set also keeps the coupon.
        QTest::newRow("tempo esgotado") << "Tempo esgotado" << true << false;
    }
    void descarteResolver() {
        QFETCH(QString, mensagem);
        QFETCH(bool, caminho);
        QFETCH(bool, descarta);
        QCOMPARE(DescartaAposFalhaResolver(mensagem, caminho), descarta);
    }

    void impressao_data() {
        // Columns: type, form, request kind ("I" for first print, "R" for reprint), printer, and
        // the expected method, path and file action.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("impressora");
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<int>("arquivo");
        using P = PedidoImpressaoNFCe;
        const QString c = kChavePdv;
        // Type 1 always gets the PDF path with the nfe route and opens the PDF, whatever the form
        // and kind.
        QTest::newRow("nfe") << 1 << "E" << "I" << "" << int(P::Metodo::Get)
                             << "/ManagerAPIWeb/nfe/imprime?chavenota=" + c + "&url=1&ModoImpressao=PDF"
                             << int(P::Arquivo::AbrePdf);
        // A form "E" reprint names the printer with its space encoded as '+', and adds quantity 1
        // and the second-copy text.
        QTest::newRow("E reimpressao") << 0 << "E" << "R" << "Caixa 1" << int(P::Metodo::Get)
                                       << "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + c +
                                              "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1&quantidade=1"
                                              "&TextoLivre=SEGUNDA%20VIA"
                                       << int(P::Arquivo::Nenhum);
        // With no printer, the Impressora parameter is left out and the rest of the path stays the
        // same.
        QTest::newRow("E sem impressora") << 0 << "E" << "R" << "" << int(P::Metodo::Get)
                                          << "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + c +
                                                 "&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA"
                                          << int(P::Arquivo::Nenhum);
        // For forms "E" and "P", a first print makes no request.
        QTest::newRow("E primeira") << 0 << "E" << "I" << "x" << int(P::Metodo::Nenhum) << "" << int(P::Arquivo::Nenhum);
        // A form "P" reprint is a POST to the print manager whose form lines are checked below.
        QTest::newRow("P reimpressao") << 0 << "P" << "R" << "" << int(P::Metodo::PostPrintManager)
                                       << "/ManagerAPIWeb/printmanager" << int(P::Arquivo::Nenhum);
        QTest::newRow("P primeira") << 0 << "P" << "I" << "" << int(P::Metodo::Nenhum) << "" << int(P::Arquivo::Nenhum);
        // Form "L" always gets the URL path and prints the PDF, adding the second-copy text on
        // reprint; its query keys are lowercase, unlike form "E".
        QTest::newRow("L primeira") << 0 << "L" << "I" << "" << int(P::Metodo::Get)
                                    << "/ManagerAPIWeb/nfce/imprime?chavenota=" + c + "&url=1"
                                    << int(P::Arquivo::ImprimePdf);
        QTest::newRow("L segunda via") << 0 << "L" << "R" << "" << int(P::Metodo::Get)
                                       << "/ManagerAPIWeb/nfce/imprime?chavenota=" + c +
                                              "&url=1&TextoLivre=SEGUNDA%20VIA"
                                       << int(P::Arquivo::ImprimePdf);
        // An unknown form makes no request.
        QTest::newRow("outra forma") << 0 << "X" << "R" << "" << int(P::Metodo::Nenhum) << "" << int(P::Arquivo::Nenhum);
    }
    void impressao() {
        QFETCH(int, tipo);
        QFETCH(QString, forma);
        QFETCH(QString, kind);
        QFETCH(QString, impressora);
        QFETCH(int, metodo);
        QFETCH(QString, caminho);
        QFETCH(int, arquivo);
        const auto p = ImpressaoNFCe(TTipoEnvioNFCe(tipo), forma, kind, kChavePdv, impressora, "123", "G1");
        QCOMPARE(int(p.metodo), metodo);
        QCOMPARE(p.caminho, caminho);
        QCOMPARE(int(p.arquivo), arquivo);
        // The form lines carry the key and the cnpj "123" and group "G1" passed to the call.
        if (p.metodo == PedidoImpressaoNFCe::Metodo::PostPrintManager)
            QCOMPARE(p.linhasForm, (QStringList{"chave=" + kChavePdv, "Visao=TspdNFCe", "sincronizadopm=0", "cnpj=123",
                                                "grupo=G1"}));
        // A key of one space gives no request for every row, including type 1 and form "L".
        QCOMPARE(int(ImpressaoNFCe(TTipoEnvioNFCe(tipo), forma, kind, " ", impressora, "", "").metodo),
                 int(PedidoImpressaoNFCe::Metodo::Nenhum));
    }

    void chaveValida_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("valida");
        QTest::newRow("44 digitos") << kChavePdv << true;
        // A path-like text, 43 digits, or 43 digits plus a letter are all refused, so a key must
        // be 44 digits exactly.
        QTest::newRow("caminho") << "../../etc/passwd" << false;
        QTest::newRow("43") << kChavePdv.left(43) << false;
        QTest::newRow("letra") << kChavePdv.left(43) + "a" << false;
    }
    void chaveValida() {
        QFETCH(QString, chave);
        QFETCH(bool, valida);
        QCOMPARE(ChaveValida(chave), valida);
    }

    void statusNFCe_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("ambiente");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("sefaz");
        // Shared tail: SCAN and NORMAL entries each followed by their text, then a statistics
        // section after CRLF. The expected sefaz text comes from this NORMAL entry, not from the
        // earlier "NORMAL=x".
        const QString fim = "SCAN=000|Desativado|NORMAL=107|Servico em Operacao\r\n[Estatística]\r\nEnviadas=1";
        QTest::newRow("DPEC") << "AMBIENTE=Homologação|MODOATUAL=DPEC|NORMAL=x|" + fim << 2 << "Homologação"
                              << "Desativado" << "Servico em Operacao";
        QTest::newRow("Normal") << "AMBIENTE=Produção|MODOATUAL=Normal|NORMAL=x|" + fim << 0 << "Produção"
                                << "Desativado" << "Servico em Operacao";
        // ';' between the first entries is also read, and mode FS gives 1.
        QTest::newRow("FS") << "AMBIENTE=H;MODOATUAL=FS;NORMAL=x|" + fim << 1 << "H" << "Desativado"
                            << "Servico em Operacao";
        // An unknown mode keeps the earlier value.
        QTest::newRow("desconhecido mantem") << "AMBIENTE=H|MODOATUAL=XYZ|NORMAL=x|" + fim << 3 << "H" << "Desativado"
                                             << "Servico em Operacao";
    }
    void statusNFCe() {
        QFETCH(QString, resposta);
        QFETCH(int, modo);
        QFETCH(QString, ambiente);
        QFETCH(QString, scan);
        QFETCH(QString, sefaz);
        TStatusNFCe antes;
        // Mode 3 is set beforehand so the unknown-mode row can show that it survives.
        antes.Modo = 3;
        const TStatusNFCe s = ValidarStatusNFCe(resposta, antes);
        QCOMPARE(s.Modo, modo);
        QCOMPARE(s.Ambiente, ambiente);
        QCOMPARE(s.SitScan, scan);
        QCOMPARE(s.SitSefaz, sefaz);
    }

    void statusNFe_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("codigo");
        QTest::newRow("Normal") << "Normal" << 0;
        QTest::newRow("FSDA") << "FSDA" << 1;
        // EPEC and SVCAN both give 4; SCAN gives 3 and SVCRS gives 5.
        QTest::newRow("EPEC") << "EPEC" << 4;
        QTest::newRow("SVCAN") << "SVCAN" << 4;
        QTest::newRow("SVCRS") << "SVCRS" << 5;
        QTest::newRow("SCAN") << "SCAN" << 3;
    }
    void statusNFe() {
        QFETCH(QString, modo);
        QFETCH(int, codigo);
        // Each situation text follows its code field after a run of zeros; the expected values
        // have no zeros, so that run is dropped.
        const QString r = "AMBIENTE=Homologação|MODOATUAL=" + modo +
                          "|SCAN=107|000000000Inativo|NORMAL=107|000000000Em Operação\r\n[Estatística]\r\nx";
        const TStatusNFCe s = ValidarStatusNFeParametros(r);
        QCOMPARE(s.Modo, codigo);
        QCOMPARE(s.Ambiente, QStringLiteral("Homologação"));
        QCOMPARE(s.SitScan, QStringLiteral("Inativo"));
        QCOMPARE(s.SitSefaz, QStringLiteral("Em Operação"));
    }

    void modos_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("nfce");
        QTest::addColumn<QString>("nfe");
        QTest::addColumn<QString>("mensagem");
        // Columns: the mode chosen, the NFCe value, the NFe value, and the message.
        QTest::newRow("1") << "1" << "1" << "1" << "Modo de Emissão alterado com sucesso para Contingência 1\r";
        // For NFCe, "5" becomes "FSDA" and "9" becomes "10"; "2", "FS-DA" and "Normal" give an
        // empty value.
        QTest::newRow("5") << "5" << "FSDA" << "5" << "Modo de Emissão alterado com sucesso para Contingência 5\r";
        QTest::newRow("9") << "9" << "10" << "9" << "Modo de Emissão alterado com sucesso para Contingência 9\r";
        QTest::newRow("2 vazio") << "2" << "" << "2" << "Modo de Emissão alterado com sucesso para Contingência 2\r";
        // For NFe only "FS-DA" changes, to "FSDA"; numbers and "Normal" pass through.
        QTest::newRow("FS-DA") << "FS-DA" << "" << "FSDA" << "Modo de Emissão alterado com sucesso para Contingência FS-DA\r";
        // Contingency messages end in "\r" and carry the mode text; the Normal message has
        // neither.
        QTest::newRow("Normal") << "Normal" << "" << "Normal" << "Modo de Emissão alterado com sucesso para Normal";
    }
    void modos() {
        QFETCH(QString, entrada);
        QFETCH(QString, nfce);
        QFETCH(QString, nfe);
        QFETCH(QString, mensagem);
        QCOMPARE(ModoManagerNFCe(entrada), nfce);
        QCOMPARE(ModoNFeParametros(entrada), nfe);
        QCOMPARE(MensagemModoAlterado(entrada), mensagem);
    }

    void motivos() {
        // Reasons are split on ';', trimmed, and empty pieces are dropped.
        QCOMPARE(MotivosContingencia("queda; ;  sem internet ;;falha sefaz;"),
                 (QStringList{"queda", "sem internet", "falha sefaz"}));
        // A 300-character reason is cut so that the whole message is 256 characters.
        const QString m = MotivoOutroPDV(3, QString(300, 'x'));
        QCOMPARE(m.size(), 256);
        QVERIFY(m.startsWith("Tipo Emissão Alterado pelo PDV:  3 Motivo: xx"));
    }

    void satEnvio() {
        // The send answer is read as protocol, key, status and description in that order.
        const RetornoEnvioSAT r = LeRetornoEnvio("P1|K1|06000|Emitido", "|");
        QCOMPARE(r.protocolo, QStringLiteral("P1"));
        QCOMPARE(r.chave, QStringLiteral("K1"));
        QCOMPARE(r.status, QStringLiteral("06000"));
        QCOMPARE(r.descricao, QStringLiteral("Emitido"));
        // For cancellation the description takes everything after the status, including later
        // delimiters.
        const RetornoCancelamentoSAT c = LeRetornoCancelamento("P2|07000|Cancelado|x", "|");
        QCOMPARE(c.protocolo, QStringLiteral("P2"));
        QCOMPARE(c.status, QStringLiteral("07000"));
        QCOMPARE(c.descricao, QStringLiteral("Cancelado|x"));
    }
    void satRecusas_data() {
        // leitor picks the reader under test: 0 send, 1 cancellation, 2 consult.
        QTest::addColumn<int>("leitor");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("inicio");
        // A ';'-separated answer has no '|', so the delimiter error is raised before fields are
        // counted.
        QTest::newRow("envio sem delimitador") << 0 << "P1;K1;06000" << "O Delimitador de arquivo";
        QTest::newRow("envio curto") << 0 << "P1|K1" << "Resposta do SAT incompleta";
        QTest::newRow("cancela sem delimitador") << 1 << "nada" << "O Delimitador de arquivo";
        // The coupon "15" passed to the consult reader appears in the incomplete-answer message.
        QTest::newRow("consulta curta") << 2 << "K|x|06000" << "Resposta do SAT incompleta para o cupom 15";
        // The consult date must be year-month-day; day/month/year is refused, and so is the hour
        // 25:00.
        QTest::newRow("consulta data dia-mes-ano")
            << 2 << "K|x|06000|x|05/03/2024|10:00:00|12|x|x|ok" << "Data de emissão inválida";
        QTest::newRow("consulta hora") << 2 << "K|x|06000|x|2024-03-05|25:00|12|x|x|ok" << "Hora de emissão inválida";
    }
    void satRecusas() {
        QFETCH(int, leitor);
        QFETCH(QString, resposta);
        QFETCH(QString, inicio);
        try {
            if (leitor == 0) LeRetornoEnvio(resposta, "|");
            else if (leitor == 1) LeRetornoCancelamento(resposta, "|");
            else LeRetornoConsulta(resposta, "|", "15");
            QFAIL("accepted");
        } catch (const ErroManagerEdoc& e) {
            QVERIFY2(e.mensagem().startsWith(inicio), qPrintable(e.mensagem()));
        }
    }
    void satConsulta_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("06000") << "06000" << "A" << "100" << "Autorizado o uso da CFe pelo SAT.";
        QTest::newRow("07000") << "07000" << "C" << "101" << "Cancelamento Homologado pelo SAT.";
        QTest::newRow("outro fica") << "06098" << "x" << "y" << "z";
    }
    void satConsulta() {
        QFETCH(QString, status);
        QFETCH(QString, situacao);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        const RetornoConsultaSAT c =
            LeRetornoConsulta("CFe351|x|" + status + "|x|2024-03-05|10:11:12|000123|x|x|Emitido|resto", "|", "1");
        // The date is turned from year-month-day into day/month/year.
        QCOMPARE(c.dataEmissao, QStringLiteral("05/03/2024"));
        QCOMPARE(c.horaEmissao, QStringLiteral("10:11:12"));
        QCOMPARE(c.descricao, QStringLiteral("Emitido"));
        TRetornoManager r;
        // The fields are filled beforehand so the "outro fica" row can show that an unknown status
        // leaves them unchanged.
        r.situacao = "x";
        r.codigoRetorno = "y";
        r.descricaoRetorno = "z";
        ResultadoConsultaSAT(c, r);
        QCOMPARE(r.situacao, situacao);
        QCOMPARE(r.codigoRetorno, codigo);
        QCOMPARE(r.descricaoRetorno, descricao);
        // Number and key are set for every status.
        QCOMPARE(r.numero_documento, QStringLiteral("000123"));
        QCOMPARE(r.chaveAcesso, QStringLiteral("CFe351"));
    }
    void satCancelamento() {
        // Status 07000 marks the coupon cancelled and keeps the description.
        const TRetornoManager ok = ResultadoCancelamentoSAT({"P", "07000", "Cancelado"});
        QCOMPARE(ok.situacao, QStringLiteral("C"));
        QCOMPARE(ok.descricaoRetorno, QStringLiteral("Cancelado"));
        // Any other status leaves the situation empty and builds the description from the status
        // and the text, as shown.
        const TRetornoManager nao = ResultadoCancelamentoSAT({"P", "07098", "Prazo vencido"});
        QVERIFY(nao.situacao.isEmpty());
        QCOMPARE(nao.descricaoRetorno, QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r07098: Prazo vencido"));
    }

    void replaceCaracteres_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        // Accented letters in either case become plain letters; º and ª become '.'.
        QTest::newRow("ÁGUA ÉÜ") << "ÁGUA ÉÜ" << "AGUA EU";
        QTest::newRow("Nº") << "Nº" << "N.";
        QTest::newRow("1ª") << "1ª via" << "1. via";
        QTest::newRow("acentos") << "ação à crédito ôõ" << "acao a credito oo";
        // Characters outside that set are kept.
        QTest::newRow("outros ficam") << "ñ ß €" << "ñ ß €";
    }
    void replaceCaracteres() {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QCOMPARE(ReplaceCaracteres(entrada), saida);
    }

    void gerarTags() {
        LinhaTX2Valores l;
        // Builder calls are chained because each coluna call returns the row.
        l.coluna("versaoDadosEnt_A03", "0.07")
            .coluna("IM_C13", " ")
            .coluna("xCpl_G04", QVariant())
            .coluna("xProd_I04", "ÁGUA\r\nÉÜ ")
            .coluna("fim", "#FIM TAGS#")
            .coluna("depois", "x");
        // Only name=value pairs appear: a blank value is trimmed to empty, a null column is left
        // out, accents are replaced, the line break ends up as one space and the trailing space is
        // trimmed. The "#FIM TAGS#" column ends the output, so neither it nor the column after it
        // appear.
        QStringList t;
        GerarTags(t, l);
        QCOMPARE(t, (QStringList{"versaoDadosEnt_A03=0.07", "IM_C13=", "xProd_I04=AGUA EU"}));
    }

    void configuracaoSAT_data() {
        QTest::addColumn<int>("vazio");
        QTest::addColumn<bool>("cliente");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("porta") << 0 << false << "Os parâmetros de comunicação do SAT";
        QTest::newRow("ip") << 1 << false << "Os parâmetros de comunicação do SAT";
        QTest::newRow("delimitador") << 2 << false << "O delimitador de campo";
        QTest::newRow("cnpj") << 3 << false << "O CNPJ da Software House";
        QTest::newRow("versao") << 4 << false << "A versão do SAT";
        QTest::newRow("modelo") << 5 << false << "O modelo de documento";
        QTest::newRow("assinatura") << 6 << false << "A assinatura do SAT";
        // With the client flag off, empty address fields pass; with it on, each one is reported.
        QTest::newRow("uf anonimo passa") << 7 << false << "";
        QTest::newRow("uf") << 7 << true << "A UF do cliente";
        QTest::newRow("municipio") << 8 << true << "O município do cliente";
        QTest::newRow("bairro") << 9 << true << "O bairro do cliente";
        QTest::newRow("endereco") << 10 << true << "O endereço do cliente";
    }
    void configuracaoSAT() {
        QFETCH(int, vazio);
        QFETCH(bool, cliente);
        QFETCH(QString, inicio);
        // The client flag sits between the signature and the UF, so the pointer list below skips
        // it.
        ConfiguracaoSAT c{"8080", "127.0.0.1", "|", "11", "0.07", "59", "sig", cliente, "SP", "Campinas", "Centro", "Rua"};
        QString* campos[] = {&c.porta, &c.ip, &c.delimitador, &c.cnpjSoftwareHouse, &c.versao, &c.modelo,
                             &c.assinatura, &c.uf, &c.municipio, &c.bairro, &c.endereco};
        // The field at index vazio and every field after it are cleared, so each row checks that
        // this field is the first one reported.
        for (int i = vazio; i < 11; ++i)
            campos[i]->clear();
        const auto r = ValidaConfiguracaoSAT(c);
        QCOMPARE(r.has_value(), !inicio.isEmpty());
        if (r) QVERIFY2(r->startsWith(inicio), qPrintable(*r));
    }

    void impressaoSAT() {
        // Form "E" with no printer leaves out the Impressora parameter.
        QCOMPARE(CaminhoImpressaoSAT("E", "K", ""),
                 QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=K&Url=0&ModoImpressao=impressora&quantidade=1"));
        // The printer name is percent-encoded as UTF-8, with its space as '+'.
        QCOMPARE(CaminhoImpressaoSAT("E", "K", "Térmica 1"),
                 QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=K&Url=0&ModoImpressao=impressora"
                                "&Impressora=T%C3%A9rmica+1&quantidade=1"));
        // Form "L" gives the PDF path and ignores the printer.
        QCOMPARE(CaminhoImpressaoSAT("L", "K", "x"),
                 QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=K&Url=1&ModoImpressao=PDF"));
    }

    void bandeira_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("visa") << "Cielo Visa Credito" << "01";
        // Matching ignores case and spacing, so "AMERICAN - EXPRESS" still gives 03.
        QTest::newRow("amex") << "american express" << "03";
        QTest::newRow("amex separado") << "AMERICAN - EXPRESS" << "03";
        QTest::newRow("diners") << "Diners Club Intl" << "05";
        // HIPERCARD must give 07 and not HIPER's 17, so the longer name is checked first.
        QTest::newRow("hipercard antes de hiper") << "HIPERCARD" << "07";
        QTest::newRow("hiper") << "HIPER" << "17";
        QTest::newRow("ticket") << "ticket alimentacao" << "27";
        // A card with no known brand gets 99.
        QTest::newRow("outra") << "Cartao da casa" << "99";
    }
    void bandeira() {
        QFETCH(QString, descricao);
        QFETCH(QString, codigo);
        QCOMPARE(BandeiraCartao(descricao), codigo);
    }

    void cst_data() {
        QTest::addColumn<QString>("cst");
        QTest::addColumn<bool>("origem");
        QTest::addColumn<bool>("tributado");
        QTest::addColumn<bool>("aliquota");
        QTest::addColumn<bool>("simples");
        // Columns: whether the CST has an origin, is taxed, has a rate, or belongs to the
        // simplified regime; 999 is none of them.
        QTest::newRow("000") << "000" << true << true << true << false;
        QTest::newRow("060") << "060" << true << true << false << false;
        QTest::newRow("102") << "102" << true << false << false << true;
        QTest::newRow("900") << "900" << true << false << true << true;
        QTest::newRow("999") << "999" << false << false << false << false;
    }
    void cst() {
        QFETCH(QString, cst);
        QFETCH(bool, origem);
        QFETCH(bool, tributado);
        QFETCH(bool, aliquota);
        QFETCH(bool, simples);
        QCOMPARE(CstComOrigem(cst), origem);
        QCOMPARE(CstTributado(cst), tributado);
        QCOMPARE(CstComAliquota(cst), aliquota);
        QCOMPARE(CstSimples(cst), simples);
    }

    void pisCofins_data() {
        QTest::addColumn<QString>("cst");
        QTest::addColumn<bool>("base");
        // 01 and 49 have a base; 03 and 06 do not.
        QTest::newRow("01") << "01" << true;
        QTest::newRow("03") << "03" << false;
        QTest::newRow("06") << "06" << false;
        QTest::newRow("49") << "49" << true;
    }
    void pisCofins() {
        QFETCH(QString, cst);
        QFETCH(bool, base);
        QCOMPARE(PisCofinsComBase(cst), base);
    }

    void ncmCest() {
        // Dots are removed and the NCM is left-padded with zeros to 8 digits: "201.10" becomes
        // "20110" and then "00020110".
        QCOMPARE(NcmSAT("2201.10.00"), QStringLiteral("22011000"));
        QCOMPARE(NcmSAT("201.10"), QStringLiteral("00020110"));
        // A value with spaces comes back unchanged, spaces included.
        QCOMPARE(NcmSAT(" 99 "), QStringLiteral(" 99 "));
        // A CEST is padded to 7 digits: "1.00" becomes "100" and then "0000100".
        QCOMPARE(CestSAT("03.001.00"), QStringLiteral("0300100"));
        QCOMPARE(CestSAT("1.00"), QStringLiteral("0000100"));
    }
};

// Builds main with a QCoreApplication and no GUI. The .moc include that follows is needed because
// the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TstPdvRegras)
#include "tst_pdv_regras.moc"
