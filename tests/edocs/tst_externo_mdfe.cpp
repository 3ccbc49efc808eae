// The MDF-e road's rules seen from outside, as plain functions: the service status and the two
// modes, the send and resolve checks, the send answer's lines and the query-after-send answer,
// what an answer does to a manifest and its log line, the failed resolve, the cancellation answer
// and XML, the event forms, the output checks, the print partition, the carried-documents guard
// and the carrier mails of a romaneio.
#include "RetornoMDFe.h"

#include <QUrl>
#include <QtTest>

using namespace brexa::edocs;

namespace {

// The access key that every built answer line carries; the parsing tests compare the key they
// extract with this value.
const QString kChaveXM = QStringLiteral("35240312345678000195580010000000121000065019");

// One query answer line, fields in the order the road asks for them (and the lot number).
QString linhaConsultaXM(const QString& situacao, const QString& cStat, const QString& motivo,
                      const QString& d = QStringLiteral("|")) {
    // Builds 15 fields. montaRetorno reads the protocol from field 0, the key from 1, cStat from
    // 2, the reason from 3 and the situation word from 4. It reads the cancel date from 7, the
    // authorisation date from 8, the number from 9, the cancel protocol from 11, the closing date
    // from 12 and the closing protocol from 13. Fields 5, 6, 10 and 14 are never asserted.
    const QStringList f{QStringLiteral("935240000012345"), kChaveXM, cStat, motivo, situacao,
                        QStringLiteral("N"), QString(), QStringLiteral("06/03/2024 09:00:00"),
                        QStringLiteral("05/03/2024 10:00:00"), QStringLiteral("12"), QStringLiteral("1"),
                        QStringLiteral("935240000099999"), QStringLiteral("07/03/2024 11:30:00"),
                        QStringLiteral("935240000077777"), QStringLiteral("77")};
    // Joining with d lets the same fields be tested with ";" as well as "|".
    return f.join(d);
}

// Maps CorLog to a word so that a failing QCOMPARE prints a readable colour; a value outside the
// three enumerators gives an empty string.
QString nomeCorXM(CorLog c) {
    switch (c) {
    case CorLog::Preto: return QStringLiteral("preto");
    case CorLog::Verde: return QStringLiteral("verde");
    case CorLog::Vermelho: return QStringLiteral("vermelho");
    }
    return {};
}

// A form body read back as the receiving side does: name=value pairs joined by "&", each
// percent-decoded ("+" as a blank).
QList<QPair<QString, QString>> leFormularioXM(const QString& corpo) {
    QList<QPair<QString, QString>> r;
    // Splitting on '&' always yields at least one element, so an empty body reads back as a single
    // pair of empty strings.
    for (const QString& par : corpo.split(QLatin1Char('&'))) {
        // If a piece has no '=', indexOf returns -1; left(-1) and mid(0) then both return the
        // whole piece as the name and as the value.
        const int igual = par.indexOf(QLatin1Char('='));
        auto dec = [](QString s) {
            // '+' is turned into a blank before percent-decoding, so a plus sent as %2B still
            // comes back as '+'; for example "a%2Bb+c" reads as "a+b c".
            s.replace(QLatin1Char('+'), QLatin1Char(' '));
            return QUrl::fromPercentEncoding(s.toUtf8());
        };
        r << qMakePair(dec(par.left(igual)), dec(par.mid(igual + 1)));
    }
    return r;
}

QList<LinhaSelecao> selecaoXM(const QStringList& situacoes, const QList<int>& formas = {}) {
    QList<LinhaSelecao> r;
    for (int i = 0; i < situacoes.size(); ++i)
        r << LinhaSelecao{QString::number(11 + i), situacoes[i], i < formas.size() ? formas[i] : 1};
    return r;
}

NotaRomaneioTransportadora notaXM(qint64 romaneio, int i) {
    // Builds one carrier row. Carrier 40, the plate, the auto-text id and the carrier name are the
    // same in every row. Pedido is 9000 + i and nota is 500 + i. The key is the 25-character
    // prefix plus 500 + i zero-padded to 19 digits, which makes 44 characters.
    NotaRomaneioTransportadora n;
    n.romaneio = romaneio;
    n.transportadora = 40;
    n.idAutoTexto = 6501;
    n.placa = QStringLiteral("ABC1D23");
    n.razaoSocialTransportadora = QStringLiteral("Transportes Rápidos Ltda");
    n.pedido = QString::number(9000 + i);
    n.nota = QString::number(500 + i);
    n.dataEmissao = QDate(2024, 3, 5);
    n.chaveAcesso = QStringLiteral("3524031234567800019555001%1").arg(500 + i, 19, 10, QLatin1Char('0'));
    n.pesoBruto = QStringLiteral("1250.5");
    n.valorTotal = QStringLiteral("9999999999999.99");
    // idNotaFiscal is romaneio * 1000 + i, so every row has a distinct id and emailsRomaneio can
    // tell which row a mail took its fields from.
    n.idNotaFiscal = romaneio * 1000 + i;
    // The company alternates between 1 for even i and 2 for odd i, for the same reason.
    n.codigoEmpresa = 1 + (i % 2);
    return n;
}

// Returns true when any exception escapes f; the exception's type and message are not checked.
bool lancaXM(const std::function<void()>& f) {
    try {
        f();
    } catch (...) {
        return true;
    }
    return false;
}

} // namespace

// Calls the plain functions of RetornoMDFe.h directly, with no server, database or screen
// involved.
class TstExternoMDFe : public QObject {
    Q_OBJECT
private slots:
    // --- Status and modes ---
    void status_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("ambiente");
        QTest::addColumn<int>("indice");
        // A ';' directly after the environment name also ends it, as in the "contingencia" row.
        // The text after the markers is what ends up in sefaz.
        QTest::newRow("normal") << "AMBIENTE=Homologação|MODOATUAL=Normal|NORMAL=1|Serviço em operação;[Estatística]x=1"
                                << "Homologação" << 0;
        QTest::newRow("contingencia")
            << "AMBIENTE=Produção;MODOATUAL=Contingência|NORMAL=0|Serviço paralisado[Estatística]" << "Produção" << 1;
        // Only the exact "Normal" picks the normal entry.
        QTest::newRow("NORMAL em maiusculas") << "AMBIENTE=Homologação|MODOATUAL=NORMAL|NORMAL=1|Ok" << "Homologação" << 1;
    }
    // The environment must come out exactly, and the mode index must be 0 only for "Normal".
    void status() {
        QFETCH(QString, resposta);
        QFETCH(QString, ambiente);
        QFETCH(int, indice);
        const StatusMDFe s = ExibeStatusMDFe(resposta);
        QCOMPARE(s.ambiente, ambiente);
        QCOMPARE(s.indiceModo, indice);
        // The SEFAZ text must hold no field separator and must stop before the "[Estatística]"
        // block.
        QVERIFY(!s.sefaz.contains(QLatin1Char('|')));
        QVERIFY(!s.sefaz.contains(QStringLiteral("Estatística")));
    }
    void statusSemMarcador_data() {
        QTest::addColumn<QString>("resposta");
        // Every one of these answers must throw: a missing marker, an empty answer, an exception
        // message, MODOATUAL with no "NORMAL=" after it, or AMBIENTE placed after MODOATUAL.
        QTest::newRow("sem AMBIENTE") << "MODOATUAL=Normal|NORMAL=1|Ok";
        QTest::newRow("sem MODOATUAL") << "AMBIENTE=Homologação|NORMAL=1|Ok";
        QTest::newRow("vazia") << "";
        QTest::newRow("excecao") << "EspdManMDFeException: falha de comunicação";
        QTest::newRow("MODOATUAL no fim sem NORMAL=") << "AMBIENTE=Homologação|MODOATUAL=Nor";
        QTest::newRow("ordem trocada") << "MODOATUAL=Normal|NORMAL=1|Ok|AMBIENTE=Homologação";
    }
    void statusSemMarcador() {
        QFETCH(QString, resposta);
        QVERIFY(lancaXM([&] { ExibeStatusMDFe(resposta); }));
    }
    void modos_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("descricao");
        // Only index 1 gives code 2 CONTINGENCIA; every other index, including 2 and -1, falls
        // back to code 1 NORMAL.
        QTest::newRow("0 normal") << 0 << 1 << "NORMAL";
        QTest::newRow("1 contingencia") << 1 << 2 << "CONTINGENCIA";
        QTest::newRow("2 normal") << 2 << 1 << "NORMAL";
        QTest::newRow("-1 normal") << -1 << 1 << "NORMAL";
    }
    void modos() {
        QFETCH(int, indice);
        QFETCH(int, codigo);
        QFETCH(QString, descricao);
        const TFormaEmissao f = FormaEmissaoMDFe(indice, QStringLiteral("Falha na SEFAZ"));
        QCOMPARE(f.codigo, codigo);
        QCOMPARE(f.descricao, descricao);
        // The order of ModosMDFe matches the indices that FormaEmissaoMDFe accepts: 0 is Normal
        // and 1 is Contingência.
        QCOMPARE(ModosMDFe(), (QStringList{QStringLiteral("Normal"), QStringLiteral("Contingência")}));
    }

    // --- Send and resolve checks ---
    void validaSelecao_data() {
        // operacao is 'E' for send and 'R' for resolve; modo 2 is contingency, which on send
        // requires a reason. A reason made only of blanks counts as missing.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QStringList>("avisos");
        // The expected texts, including their trailing blanks and the '\r' line breaks, must match
        // exactly.
        const QString vazia = QStringLiteral("Atenção! Selecione um MDFe para prosseguir! ");
        const QString soDigitacao = QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o "
                                                   "botão resolver caso tenha MDFe em Processamento.");
        const QString soProcessamento = QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\r"
                                                       "Utilize o botão enviar caso tenha MDFe em Digitação.");
        const QString motivo = QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ");
        QTest::newRow("envio ok") << "E" << QStringList{"D", "D"} << 1 << "" << QStringList{};
        QTest::newRow("envio contingencia com motivo") << "E" << QStringList{"D"} << 2 << "Falha" << QStringList{};
        // A single 'P' among 'D' rows makes the whole send fail with one warning, not one warning
        // per row.
        QTest::newRow("envio com P") << "E" << QStringList{"D", "P"} << 1 << "" << QStringList{soDigitacao};
        // Every failing check is told, in order.
        QTest::newRow("envio vazio em contingencia sem motivo") << "E" << QStringList{} << 2 << "  "
                                                                << QStringList{vazia, motivo};
        QTest::newRow("envio A em contingencia sem motivo") << "E" << QStringList{"A"} << 2 << ""
                                                            << QStringList{soDigitacao, motivo};
        // Resolve in mode 2 with no reason passes, so the reason is checked only when sending.
        QTest::newRow("resolve ok") << "R" << QStringList{"P"} << 2 << "" << QStringList{};
        QTest::newRow("resolve com D") << "R" << QStringList{"P", "D"} << 1 << "" << QStringList{soProcessamento};
        QTest::newRow("resolve vazio") << "R" << QStringList{} << 1 << "" << QStringList{vazia};
    }
    void validaSelecao() {
        QFETCH(QString, operacao);
        QFETCH(QStringList, situacoes);
        QFETCH(int, modo);
        QFETCH(QString, motivo);
        QFETCH(QStringList, avisos);
        QCOMPARE(ValidaSelecaoMDFe(operacao.at(0), selecaoXM(situacoes), modo, motivo), avisos);
    }

    // --- Send answers ---
    void linhaEnvio_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("delimitador");
        QTest::addColumn<QString>("chave");
        // The key is found whether it is the second field after a lot number or the first field of
        // the line.
        QTest::newRow("normal") << "77|" + kChaveXM + "|103|Lote recebido" << "|" << kChaveXM;
        QTest::newRow("normal ;") << "77;" + kChaveXM + ";103;Lote recebido" << ";" << kChaveXM;
        QTest::newRow("999") << kChaveXM + "|999|Emitido" << "|" << kChaveXM;
        // Contingency lines carry the key in either letter case of the word.
        QTest::newRow("contingencia minusculas") << kChaveXM + "|Emitido em contingência" << "|" << kChaveXM;
        QTest::newRow("CONTINGÊNCIA") << kChaveXM + "|EMITIDO EM CONTINGÊNCIA" << "|" << kChaveXM;
        // Without the delimiter, or on an empty line, the result is an empty key rather than an
        // exception.
        QTest::newRow("sem delimitador") << "Lote recebido" << "|" << "";
        QTest::newRow("vazia") << "" << "|" << "";
        // A two-character delimiter splits the same way as a single one.
        QTest::newRow("delimitador duplo") << "77||" + kChaveXM + "||103||Lote recebido" << "||" << kChaveXM;
    }
    void linhaEnvio() {
        QFETCH(QString, linha);
        QFETCH(QString, delimitador);
        QFETCH(QString, chave);
        QCOMPARE(ChaveLinhaEnvioMDFe(linha, delimitador), chave);
    }

    void montaRetorno_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        // Situation words map to letters: AUTORIZADA→A, ENCERRADA→E, CANCELADA→C, DENEGADA→G and
        // REJEITADA→D. In each of these rows, code and reason come from cStat and the reason
        // field.
        QTest::newRow("autorizada") << linhaConsultaXM("AUTORIZADA", "100", "Autorizado o uso do MDF-e") << "NORMAL"
                                    << "A" << "100" << "Autorizado o uso do MDF-e";
        QTest::newRow("encerrada") << linhaConsultaXM("ENCERRADA", "132", "Encerramento homologado") << "NORMAL" << "E"
                                   << "132" << "Encerramento homologado";
        QTest::newRow("cancelada") << linhaConsultaXM("CANCELADA", "101", "Cancelamento homologado") << "NORMAL" << "C"
                                   << "101" << "Cancelamento homologado";
        QTest::newRow("denegada") << linhaConsultaXM("DENEGADA", "301", "Uso denegado") << "NORMAL" << "G" << "301"
                                  << "Uso denegado";
        QTest::newRow("rejeitada") << linhaConsultaXM("REJEITADA", "215", "Rejeição: falha no schema") << "NORMAL"
                                   << "D" << "215" << "Rejeição: falha no schema";
        // REGISTRADA in CONTINGENCIA becomes 'P': code 0 and reason "Registrada" are replaced by
        // 999 and a fixed contingency text.
        QTest::newRow("registrada em contingencia")
            << linhaConsultaXM("REGISTRADA", "0", "Registrada") << "CONTINGENCIA" << "P" << "999"
            << "MDFe emitido em Contingência";
        QTest::newRow("autorizada ;") << linhaConsultaXM("AUTORIZADA", "100", "Autorizado", QStringLiteral(";"))
                                      << "NORMAL" << "A" << "100" << "Autorizado";
    }
    void montaRetorno() {
        QFETCH(QString, linha);
        QFETCH(QString, forma);
        QFETCH(QString, situacao);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        // The delimiter is picked by whether the line holds a '|', which is why the ';' row must
        // contain none.
        const QString d = linha.contains(QLatin1Char('|')) ? QStringLiteral("|") : QStringLiteral(";");
        const TRetornoManager r = MontaRetornoMDFe(linha, 6501, d, forma);
        QCOMPARE(r.situacao, situacao);
        // The code is trimmed before comparing, so padding around it is allowed.
        QCOMPARE(r.codigoRetorno.trimmed(), codigo);
        QCOMPARE(r.descricaoRetorno, descricao);
        QCOMPARE(r.chaveAcesso, kChaveXM);
        QCOMPARE(r.protocolo, QStringLiteral("935240000012345"));
        // The integer id passed in comes back in the double field id_documento.
        QCOMPARE(r.id_documento, 6501.0);
        QCOMPARE(r.dataAutorizacao, QStringLiteral("05/03/2024 10:00:00"));
        QCOMPARE(r.numero_documento, QStringLiteral("12"));
        QCOMPARE(r.dataEncerramento, QStringLiteral("07/03/2024 11:30:00"));
        QCOMPARE(r.protocoloEncerramento, QStringLiteral("935240000077777"));
        QCOMPARE(r.dataCancelamento, QStringLiteral("06/03/2024 09:00:00"));
        QCOMPARE(r.protocoloCancelamento, QStringLiteral("935240000099999"));
        // Only 'P' answers must carry CONTINGENCIA as their form description.
        if (situacao == QLatin1String("P"))
            QCOMPARE(r.descricaoFormaEmissao, QStringLiteral("CONTINGENCIA"));
    }
    void montaRetornoRuim_data() {
        QTest::addColumn<QString>("linha");
        // Each of these must throw: a line with no delimiter, a line with only four fields, an
        // unknown situation word, or an empty line.
        QTest::newRow("sem delimitador") << "Erro interno do servico";
        QTest::newRow("quatro campos") << "935240000012345|" + kChaveXM + "|100|Autorizado";
        QTest::newRow("situacao desconhecida") << linhaConsultaXM("QUALQUERCOISA", "100", "Autorizado");
        QTest::newRow("vazia") << "";
    }
    void montaRetornoRuim() {
        QFETCH(QString, linha);
        QVERIFY(lancaXM([&] { MontaRetornoMDFe(linha, 6501, QStringLiteral("|"), QStringLiteral("NORMAL")); }));
    }

    // --- What an answer does and what the log shows ---
    void plano_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("descartar");
        QTest::addColumn<int>("acao");
        // descartar changes the outcome only for 'D': true gives DigitacaoDescarta and false gives
        // Nenhuma. 'G' gives Denega even when descartar is true.
        QTest::newRow("E") << "E" << false << int(AcaoRetornoMDFe::Encerra);
        QTest::newRow("A") << "A" << false << int(AcaoRetornoMDFe::Autoriza);
        QTest::newRow("G") << "G" << true << int(AcaoRetornoMDFe::Denega);
        QTest::newRow("C") << "C" << false << int(AcaoRetornoMDFe::Cancela);
        QTest::newRow("P") << "P" << false << int(AcaoRetornoMDFe::Processamento);
        QTest::newRow("D descartando") << "D" << true << int(AcaoRetornoMDFe::DigitacaoDescarta);
        QTest::newRow("D no envio") << "D" << false << int(AcaoRetornoMDFe::Nenhuma);
        // An empty situation gives Nenhuma.
        QTest::newRow("vazia") << "" << true << int(AcaoRetornoMDFe::Nenhuma);
    }
    void plano() {
        QFETCH(QString, situacao);
        QFETCH(bool, descartar);
        QFETCH(int, acao);
        TRetornoManager r;
        r.situacao = situacao;
        r.chaveAcesso = kChaveXM;
        QCOMPARE(int(PlanoRetornoMDFe(r, descartar)), acao);
    }
    void exibeRetorno_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("cor");
        // Green is used for A, E, C and P in contingency; red for P in normal form, D and G; black
        // for an empty situation.
        QTest::newRow("A") << "A" << "NORMAL" << "MDFe: 12 : Resultado: 100  Texto do servico" << "verde";
        QTest::newRow("E") << "E" << "NORMAL" << "MDFe: 12 : Resultado: 100  Texto do servico" << "verde";
        // C, and P in contingency, show no code in the line, only the service text after
        // "Resultado:".
        QTest::newRow("C") << "C" << "NORMAL" << "MDFe: 12 : Resultado: Texto do servico" << "verde";
        QTest::newRow("P contingencia") << "P" << "CONTINGENCIA" << "MDFe: 12 : Resultado: Texto do servico" << "verde";
        QTest::newRow("P normal") << "P" << "NORMAL" << "MDFe: 12 : Resultado: 100  Texto do servico" << "vermelho";
        QTest::newRow("D") << "D" << "NORMAL" << "MDFe: 12 : Resultado: 100  Texto do servico" << "vermelho";
        QTest::newRow("G") << "G" << "NORMAL" << "MDFe: 12 : Resultado: 100  Texto do servico" << "vermelho";
        QTest::newRow("vazia") << "" << "NORMAL" << "MDFe: 12 : Resultado: 100  Texto do servico" << "preto";
    }
    void exibeRetorno() {
        QFETCH(QString, situacao);
        QFETCH(QString, forma);
        QFETCH(QString, texto);
        QFETCH(QString, cor);
        TRetornoManager r;
        r.situacao = situacao;
        r.descricaoFormaEmissao = forma;
        r.numero_documento = QStringLiteral("12");
        // The code keeps its blanks here, so the expected text shows what the log line does with a
        // padded code.
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Texto do servico");
        const LinhaLog l = ExibeRetornoMDFe(r);
        QCOMPARE(l.texto, texto);
        QCOMPARE(nomeCorXM(l.cor), cor);
    }
    void situacoesConhecidas() {
        // The known set is the six letters plus the empty string.
        for (const char* s : {"A", "C", "G", "E", "D", "P", ""})
            QVERIFY2(SituacaoMDFeConhecida(QString::fromLatin1(s)), s);
        // A full word such as "AUTORIZADA" is not accepted; only the letters are.
        for (const char* s : {"X", "T", "AUTORIZADA"})
            QVERIFY2(!SituacaoMDFeConhecida(QString::fromLatin1(s)), s);
    }
    void falhaResolve_data() {
        QTest::addColumn<bool>("semResposta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("desfecho");
        // With no answer at all, the manifest stays in processing whatever the message says. A
        // HandleNotFound exception sends it back to typing, and any other exception sends it back
        // to typing with a discard.
        QTest::newRow("tempo esgotado") << true << "Read timed out" << int(FalhaResolveMDFe::MantemProcessamento);
        QTest::newRow("servico nao tem") << false << "EspdManMDFeHandleNotFoundException: Handle nao encontrado"
                                         << int(FalhaResolveMDFe::Digitacao);
        QTest::newRow("outra excecao") << false << "EspdManMDFeException: Erro de schema"
                                       << int(FalhaResolveMDFe::DigitacaoDescarta);
    }
    void falhaResolve() {
        QFETCH(bool, semResposta);
        QFETCH(QString, mensagem);
        QFETCH(int, desfecho);
        QCOMPARE(int(DesfechoFalhaResolveMDFe(semResposta, mensagem)), desfecho);
    }

    // --- Cancellation ---
    void recorteCancelamento_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("xml");
        const QString proc = QStringLiteral("<procCancMDFe versao=\"3.00\"><x>Ação</x></procCancMDFe>");
        // The procCancMDFe element is cut out from its opening tag to its closing tag. A CDATA
        // wrapper, a nine-character prefix and trailing text are all dropped.
        QTest::newRow("com cabecalho e resto") << "<![CDATA[" + proc + "]]>" << proc;
        QTest::newRow("com nove caracteres") << "123456789" + proc + "\r\nfim" << proc;
        // With no procCancMDFe element, the result is empty rather than an exception.
        QTest::newRow("sem a marca") << "123456789<retEvento/>" << "";
        QTest::newRow("vazia") << "" << "";
    }
    void recorteCancelamento() {
        QFETCH(QString, resposta);
        QFETCH(QString, xml);
        QCOMPARE(RecortaXMLCancelamentoMDFe(resposta), xml);
    }
    void retornoCancelamento_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("aceito");
        // The fields are protocol, status and message in that order.
        QTest::newRow("aceito") << "935240000055555|135|Evento registrado e vinculado" << "935240000055555" << "135"
                                << "Evento registrado e vinculado" << true;
        // The message keeps any later delimiters, and an empty first field gives an empty
        // protocol. aceito() is true for 135 and false for 573.
        QTest::newRow("recusado com delimitador na mensagem")
            << "|573|Rejeição: Duplicidade de evento|tente depois" << "" << "573"
            << "Rejeição: Duplicidade de evento|tente depois" << false;
    }
    void retornoCancelamento() {
        QFETCH(QString, resposta);
        QFETCH(QString, protocolo);
        QFETCH(QString, status);
        QFETCH(QString, mensagem);
        QFETCH(bool, aceito);
        const RetornoCancelamentoMDFe r = LeRetornoCancelamentoMDFe(resposta, QStringLiteral("|"));
        QCOMPARE(r.protocolo, protocolo);
        QCOMPARE(r.status, status);
        QCOMPARE(r.mensagem, mensagem);
        QCOMPARE(r.aceito(), aceito);
    }
    void retornoCancelamentoRuim_data() {
        QTest::addColumn<QString>("resposta");
        // Answers with fewer than two delimiters must throw, empty ones included.
        QTest::newRow("sem delimitador") << "Erro interno";
        QTest::newRow("um delimitador") << "935240000055555|135";
        QTest::newRow("vazia") << "";
    }
    void retornoCancelamentoRuim() {
        QFETCH(QString, resposta);
        QVERIFY(lancaXM([&] { LeRetornoCancelamentoMDFe(resposta, QStringLiteral("|")); }));
    }

    // --- Event forms ---
    void corpoCancelamento() {
        // The justification holds '&', '=', '+', ';', '%' and accents; reading it back unchanged
        // shows that each one is encoded in the body.
        const QString just = QStringLiteral("Erro de digitação & valor=0 + frete; 50% à vista");
        const QString dh = QStringLiteral("2024-03-05T10:00:00-03:00");
        const auto f = leFormularioXM(CorpoCancelamentoMDFe(kChaveXM, just, dh));
        // Exactly three fields, in the order ChaveNota, Justificativa, DHEvento.
        QCOMPARE(f.size(), 3);
        QCOMPARE(f[0], qMakePair(QStringLiteral("ChaveNota"), kChaveXM));
        QCOMPARE(f[1], qMakePair(QStringLiteral("Justificativa"), just));
        QCOMPARE(f[2], qMakePair(QStringLiteral("DHEvento"), dh));
    }
    void corpoEncerramento_data() {
        QTest::addColumn<int>("sequencia");
        QTest::newRow("primeiro") << 1;
        QTest::newRow("segundo") << 2;
    }
    void corpoEncerramento() {
        QFETCH(int, sequencia);
        const QString dh = QStringLiteral("2024-10-06T00:30:00-03:00");
        const auto f = leFormularioXM(CorpoEncerramentoMDFe(kChaveXM, dh, QStringLiteral("935240000012345"), sequencia,
                                                          QStringLiteral("2024-10-06"), QStringLiteral("35"),
                                                          QStringLiteral("3550308")));
        const QList<QPair<QString, QString>> esperado{
            {QStringLiteral("ChaveNota"), kChaveXM},
            {QStringLiteral("DHEvento"), dh},
            {QStringLiteral("NumProtocolo"), QStringLiteral("935240000012345")},
            {QStringLiteral("SequenciaEvento"), QString::number(sequencia)},
            {QStringLiteral("DataEncerramento"), QStringLiteral("2024-10-06")},
            {QStringLiteral("CodUfEncerramento"), QStringLiteral("35")},
            {QStringLiteral("CodMunicipioEncerramento"), QStringLiteral("3550308")}};
        // The comparison covers the whole list, so the seven names, their order and the decimal
        // sequence number all have to match.
        QCOMPARE(f, esperado);
    }
    void corpoInclusaoCondutor() {
        // The name holds an apostrophe, '&', '=' and '+', all of which must come back intact.
        const QString nome = QStringLiteral("José D'Ávila & Filhos=Sócio + Cia");
        const QString dh = QStringLiteral("2024-03-05T10:00:00-03:00");
        const auto f = leFormularioXM(CorpoInclusaoCondutorMDFe(kChaveXM, dh, QStringLiteral("935240000012345"), 3, nome,
                                                              QStringLiteral("123.456.789-09")));
        const QList<QPair<QString, QString>> esperado{
            {QStringLiteral("ChaveNota"), kChaveXM},
            {QStringLiteral("DHEvento"), dh},
            {QStringLiteral("NumProtocolo"), QStringLiteral("935240000012345")},
            {QStringLiteral("SequenciaEvento"), QStringLiteral("3")},
            {QStringLiteral("Documento"), QStringLiteral("ICO")},
            {QStringLiteral("NomeCondutor"), nome},
            {QStringLiteral("CPFCondutor"), QStringLiteral("123.456.789-09")}};
        QCOMPARE(f, esperado);
    }
    void camposEmail() {
        const QString endereco = QStringLiteral("fiscal+mdfe@cliente.com.br");
        const QString texto = CamposEmailMDFe(kChaveXM, endereco).join(QLatin1Char('&'));
        // The fields are joined with '&' and the whole text is percent-decoded once, so each field
        // only has to decode to name=value. fromPercentEncoding leaves '+' as it is, so the '+' in
        // the address must come through.
        const QString decodificado = QUrl::fromPercentEncoding(texto.toUtf8());
        QVERIFY2(decodificado.contains(QStringLiteral("EmailDestinatario=") + endereco), qPrintable(decodificado));
        QVERIFY(decodificado.contains(QStringLiteral("ChaveNota=") + kChaveXM));
        QVERIFY(decodificado.contains(QStringLiteral("Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais")));
        QVERIFY(decodificado.contains(
            QStringLiteral("Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais")));
        QVERIFY(decodificado.contains(QStringLiteral("AnexaPDF=1")));
        // No carbon-copy field is ever added.
        QVERIFY(!decodificado.contains(QStringLiteral("EmailCC")));
    }

    // --- Output checks ---
    void verificaSelecao_data() {
        QTest::addColumn<int>("checagem");
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QStringList>("numeros"); // numbers the warning names
        // Each check accepts its own situations. Cancelamento accepts A and E, ReenviarEmail
        // accepts A and C, ExportaXml accepts A and C, and Observacao accepts only D.
        const int canc = int(ChecagemMDFe::Cancelamento), mail = int(ChecagemMDFe::ReenviarEmail),
                  xml = int(ChecagemMDFe::ExportaXml), obs = int(ChecagemMDFe::Observacao);
        const QString selecione = QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
        QTest::newRow("cancela A e E") << canc << QStringList{"A", "E"} << "" << QStringList{};
        QTest::newRow("cancela D e P") << canc << QStringList{"A", "D", "P"}
                                       << "Não é permitido o cancelamento da(s) MDFe(s) " << QStringList{"12", "13"};
        // An empty selection gives the same "Selecione uma MDFe" text for the first three checks;
        // Observacao uses a different text, "Selecione um mdfe".
        QTest::newRow("cancela vazia") << canc << QStringList{} << selecione << QStringList{};
        QTest::newRow("email A e C") << mail << QStringList{"A", "C"} << "" << QStringList{};
        QTest::newRow("email E") << mail << QStringList{"A", "E"} << "Para a(s) mdfe(s) " << QStringList{"12"};
        QTest::newRow("email vazia") << mail << QStringList{} << selecione << QStringList{};
        QTest::newRow("xml A e C") << xml << QStringList{"C", "A"} << "" << QStringList{};
        QTest::newRow("xml G e E") << xml << QStringList{"G", "A", "E"} << "O(s) MDFe(s) " << QStringList{"11", "13"};
        QTest::newRow("xml vazia") << xml << QStringList{} << selecione << QStringList{};
        QTest::newRow("obs D") << obs << QStringList{"D", "D"} << "" << QStringList{};
        // The Observacao warning names no documents, so numeros is empty for it.
        QTest::newRow("obs com A") << obs << QStringList{"D", "A"}
                                   << "Somente é permitido alterar observações de MDFe em digitaçao!" << QStringList{};
        QTest::newRow("obs vazia") << obs << QStringList{} << "Selecione um mdfe para prosseguir!" << QStringList{};
    }
    void verificaSelecao() {
        QFETCH(int, checagem);
        QFETCH(QStringList, situacoes);
        QFETCH(QString, inicio);
        QFETCH(QStringList, numeros);
        const auto aviso = VerificaSelecaoMDFe(ChecagemMDFe(checagem), selecaoXM(situacoes));
        if (inicio.isEmpty()) {
            // When no warning is expected, the failure message prints the warning that came back
            // anyway.
            QVERIFY2(!aviso, qPrintable(aviso.value_or(QString())));
            return;
        }
        QVERIFY(aviso);
        QVERIFY2(aviso->startsWith(inicio), qPrintable(*aviso));
        const QStringList todos{"11", "12", "13"};
        // Each of 11, 12 and 13 must appear in the warning exactly when it is listed. For "cancela
        // D e P", rows 11 A, 12 D and 13 P name 12 and 13 but not 11.
        for (const QString& n : todos)
            QCOMPARE(aviso->contains(n), numeros.contains(n));
    }

    // --- Print ---
    void partilhaImpressao() {
        // 11 A, 12 D, 13 E, 14 C, 15 G, 16 D in contingency, 17 P in contingency.
        const auto linhas = selecaoXM({"A", "D", "E", "C", "G", "D", "P"}, {1, 1, 1, 1, 1, 2, 2});
        const PartilhaImpressaoMDFe p = PartilhaImpressaoMDFeDe(linhas);
        // The print list holds indices, not numbers. A, E and C print, and D and P print only when
        // their form is 2, so rows 0, 2, 3, 5 and 6 print. 12 (D in form 1) and 15 (G) are
        // skipped.
        QCOMPARE(p.imprimir, (QList<int>{0, 2, 3, 5, 6}));
        QCOMPARE(p.pulados, (QStringList{"12", "15"}));
        // The warning names the skipped numbers joined by ", ". It adds the sentence about the
        // other documents only when something was printed.
        QCOMPARE(AvisoImpressaoMDFe(p).value_or(QString()),
                 QStringLiteral("Os Documentos 12, 15 não serão impressos pois não se encontram Autorizados, Cancelados "
                                "ou Denegados!\rOS outros Documentos Selecionados foram impressos!"));
        const PartilhaImpressaoMDFe nada = PartilhaImpressaoMDFeDe(selecaoXM({"D", "P"}));
        QVERIFY(nada.imprimir.isEmpty());
        QCOMPARE(AvisoImpressaoMDFe(nada).value_or(QString()),
                 QStringLiteral("Os Documentos 11, 12 não serão impressos pois não se encontram Autorizados, "
                                "Cancelados ou Denegados!"));
        // When nothing is skipped there is no warning at all.
        QVERIFY(!AvisoImpressaoMDFe(PartilhaImpressaoMDFeDe(selecaoXM({"A", "E"}))));
    }
    void nomePdf() {
        // The name is "MDFe" plus ddMMyyyy plus HHmmss, zero-padded, plus ".pdf"; 5 March 2024 at
        // 14:07:09 gives MDFe05032024140709.pdf.
        QCOMPARE(NomePdfMDFe(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("MDFe05032024140709.pdf"));
        QCOMPARE(NomePdfMDFe(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))),
                 QStringLiteral("MDFe31122024235958.pdf"));
    }
    void impedeCancelamento_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("sem");
        QTest::addColumn<bool>("impede");
        // With no manifest (nullopt), or one in D or C, cancellation is not blocked; A, E, P and G
        // block it.
        QTest::newRow("nenhum") << "" << true << false;
        QTest::newRow("D") << "D" << false << false;
        QTest::newRow("C") << "C" << false << false;
        QTest::newRow("A") << "A" << false << true;
        QTest::newRow("E") << "E" << false << true;
        QTest::newRow("P") << "P" << false << true;
        QTest::newRow("G") << "G" << false << true;
    }
    void impedeCancelamento() {
        QFETCH(QString, situacao);
        QFETCH(bool, sem);
        QFETCH(bool, impede);
        QCOMPARE(MDFeImpedeCancelamento(sem ? std::nullopt : std::optional<QString>(situacao)), impede);
    }

    // --- Carrier mails ---
    void emailsRomaneio_data() {
        QTest::addColumn<QList<int>>("romaneios"); // the romaneio of each row, in order
        QTest::addColumn<QList<int>>("notasPorEmail");
        QTest::addColumn<QList<bool>>("continua");
        // A mail holds at most 10 notes of one romaneio. "CONTINUE..." ends a mail only when more
        // notes of the same romaneio follow. With 23 notes the mails hold 10, 10 and 3, and only
        // the first two end in CONTINUE.
        QTest::newRow("23 notas") << QList<int>(23, 7) << QList<int>{10, 10, 3} << QList<bool>{true, true, false};
        QTest::newRow("10 notas") << QList<int>(10, 7) << QList<int>{10} << QList<bool>{false};
        // Exactly 20 notes give two full mails, and the last one has no CONTINUE.
        QTest::newRow("20 notas") << QList<int>(20, 7) << QList<int>{10, 10} << QList<bool>{true, false};
        QTest::newRow("11 notas") << QList<int>(11, 7) << QList<int>{10, 1} << QList<bool>{true, false};
        QTest::newRow("dois romaneios") << (QList<int>(4, 9) + QList<int>(3, 7)) << QList<int>{4, 3}
                                        << QList<bool>{false, false};
        // Ten notes followed by another romaneio's notes do not continue, because the next note
        // starts a new romaneio.
        QTest::newRow("10 e outro romaneio") << (QList<int>(10, 9) + QList<int>(2, 7)) << QList<int>{10, 2}
                                             << QList<bool>{false, false};
        // 12 notes of romaneio 9 then 1 of romaneio 7 gives 10 and CONTINUE, then 2, then 1.
        QTest::newRow("12 e outro romaneio") << (QList<int>(12, 9) + QList<int>(1, 7)) << QList<int>{10, 2, 1}
                                             << QList<bool>{true, false, false};
        QTest::newRow("nenhuma") << QList<int>{} << QList<int>{} << QList<bool>{};
    }
    void emailsRomaneio() {
        QFETCH(QList<int>, romaneios);
        QFETCH(QList<int>, notasPorEmail);
        QFETCH(QList<bool>, continua);
        QList<NotaRomaneioTransportadora> linhas;
        for (int i = 0; i < romaneios.size(); ++i)
            linhas << notaXM(romaneios[i], i);
        const QList<EmailRomaneio> emails = DivideEmailsRomaneio(linhas);
        QCOMPARE(emails.size(), notasPorEmail.size());
        int primeira = 0;
        for (int e = 0; e < emails.size(); ++e) {
            const EmailRomaneio& m = emails[e];
            // The "     Nota: " markers are counted to tell how many notes each mail holds.
            QCOMPARE(int(m.listaNotas.count(QStringLiteral("     Nota: "))), notasPorEmail[e]);
            QCOMPARE(m.listaNotas.endsWith(QStringLiteral("CONTINUE...")), continua[e]);
            QCOMPARE(m.listaNotas.count(QStringLiteral("CONTINUE...")), continua[e] ? 1 : 0);
            // Each mail takes its romaneio, note id and company from its first row. primeira walks
            // through the rows by the counts, so the distinct ids of notaXM pin which row that
            // was.
            QCOMPARE(m.romaneio, qint64(romaneios[primeira]));
            QCOMPARE(m.idNotaFiscal, linhas[primeira].idNotaFiscal);
            QCOMPARE(m.codigoEmpresa, linhas[primeira].codigoEmpresa);
            QCOMPARE(m.transportadora, qint64(40));
            QCOMPARE(m.placa, QStringLiteral("ABC1D23"));
            // The first row's note number must appear followed by CRLF.
            QVERIFY(m.listaNotas.contains(QStringLiteral("     Nota: ") + linhas[primeira].nota + QStringLiteral("\r\n")));
            primeira += notasPorEmail[e];
        }
    }
    void listaNotasTexto() {
        const QList<EmailRomaneio> emails = DivideEmailsRomaneio({notaXM(7, 1)});
        QCOMPARE(emails.size(), 1);
        const NotaRomaneioTransportadora n = notaXM(7, 1);
        // The layout is exact: a five-space indent, CRLF line ends, the date as dd/MM/yyyy, "Kg "
        // with a trailing blank, an "R$ " prefix with the value as given, and a blank line after
        // each note.
        QCOMPARE(emails.first().listaNotas,
                 QStringLiteral("     Pedido: 9001\r\n     Nota: 501\r\n     Data: 05/03/2024\r\n     Chave de Acesso: ") +
                     n.chaveAcesso +
                     QStringLiteral("\r\n     Peso Bruto: 1250.5 Kg \r\n     Valor Total: R$ 9999999999999.99\r\n\r\n"));
    }
    void modeloEmail_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("comLista");
        QTest::addColumn<QString>("esperado");
        // Tags match in any letter case, and each known tag is replaced. SEQUENCIAL_ROMANEIO gives
        // the romaneio, PLACA_VEICULO the plate, RAZAO_SOCIAL_EMPRESA the company argument and
        // RAZAO_SOCIAL_TRANSPORTADORA the carrier.
        QTest::newRow("assunto misto") << "Romaneio <SEQUENCIAL_ROMANEIO> placa <Placa_Veiculo> de <razao_social_EMPRESA>"
                                       << false << "Romaneio 4321 placa ABC1D23 de Frigorífico Demonstração Ltda";
        // Every occurrence of a tag is replaced, not just the first.
        QTest::newRow("repetido") << "<placa_veiculo>/<PLACA_VEICULO>/<placa_veiculo>" << false
                                  << "ABC1D23/ABC1D23/ABC1D23";
        QTest::newRow("transportadora") << "Prezada <Razao_Social_Transportadora>:" << false
                                        << "Prezada Transportes Rápidos Ltda:";
        // LISTA_DADOS_NOTAS is replaced only when a list is passed; with nullopt it stays as
        // written.
        QTest::newRow("lista no assunto fica") << "Notas <lista_dados_notas>" << false << "Notas <lista_dados_notas>";
        QTest::newRow("lista na mensagem") << "Notas:\r\n<LISTA_DADOS_NOTAS>fim" << true << "Notas:\r\nLISTAfim";
        // Unknown tags, and names that only partly match a known tag, stay unchanged.
        QTest::newRow("desconhecido fica") << "<NOME_TRANSPORTADORA> <razao_social>" << true
                                           << "<NOME_TRANSPORTADORA> <razao_social>";
    }
    void modeloEmail() {
        QFETCH(QString, modelo);
        QFETCH(bool, comLista);
        QFETCH(QString, esperado);
        EmailRomaneio e;
        e.romaneio = 4321;
        e.transportadora = 40;
        e.placa = QStringLiteral("ABC1D23");
        e.razaoSocialTransportadora = QStringLiteral("Transportes Rápidos Ltda");
        e.listaNotas = QStringLiteral("LISTA");
        // The fourth argument decides whether the note list may be put into the text.
        QCOMPARE(AplicaModeloEmailRomaneio(modelo, e, QStringLiteral("Frigorífico Demonstração Ltda"),
                                           comLista ? std::optional<QString>(e.listaNotas) : std::nullopt),
                 esperado);
    }
};

QTEST_MAIN(TstExternoMDFe)
#include "tst_externo_mdfe.moc"
