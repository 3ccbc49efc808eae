// The NF-e road against the fake manager over HTTP and the stand-in database: a lot of three
// notes ending authorised, back in typing and denied; an EPEC note discarded and sent again
// alone; resolve keeping the note when the service lost its handle; the mode change and the
// status; a cancellation recorded inside the replication switch.
#include "ErroEdoc.h"
#include "FakeManagerEdoc.h"
#include "NFeFake.h"
#include "ParametrosEdoc.h"
#include "RoteiroNFe.h"

#include "boundfixture.h"
#include "testdatabase.h"

#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::DesfechoNFe;
using brexa::fakes::FakeManagerEdoc;

namespace {

// The authority's answer to one invoice, as the fake gives it.
DesfechoNFe desfechoRoteiro(DesfechoNFe::Tipo tipo, const QString& cStat = {}, const QString& motivo = {}) {
    // Empty cStat and motivo leave the code and text to the fake: in loteDeTres the denial of kG
    // is given only its type, yet its log line carries code 302 and the denial text.
    DesfechoNFe d;
    d.tipo = tipo;
    d.cStat = cStat;
    d.motivo = motivo;
    return d;
}

// fixture() inserts the keys in the order kA, kD, kG, kEpec, kResolve, so they belong to ids 7101
// to 7105 and document numbers 2101 to 2105; the letter after k matches the situation that
// loteDeTres expects kA, kD and kG to end in.
const QString kA = QStringLiteral("35240312345678000195550010000021011000021011");
const QString kD = QStringLiteral("35240312345678000195550010000021021000021029");
const QString kG = QStringLiteral("35240312345678000195550010000021031000021036");
// Emission type 4 (character 35): issued in EPEC.
const QString kEpec = QStringLiteral("35240312345678000195550010000021044000021043");
const QString kResolve = QStringLiteral("35240312345678000195550010000021051000021050");

// Builds one SQL script for company 72: its parameters point at the local host on the fake's port
// with the delimiter #|#, and five notes in typing ('D') are created a minute apart so that
// creation time gives them a fixed order.
QString fixture(quint16 porta) {
    // %1 takes the port the fake was started on, so the client configured from these rows reaches
    // the fake and nothing else.
    QString sql =
        QStringLiteral(
            "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (72, "
            "'Frigorífico', "
            "'12.345.678/0001-95', 'SP');"
            "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, "
            "edoc_usuario, "
            "edoc_senha, edoc_delimitador) VALUES (72, '127.0.0.1', %1, 'G1', 'fiscal', 'S3gr3d0', '#|#');")
            .arg(porta);
    // The place in this list fixes each note's id, number and minute, e.g. kG at index 2 becomes
    // id 7103, number 2103, created at 10:02.
    const QStringList chaves{kA, kD, kG, kEpec, kResolve};
    // Each QString::arg fills the lowest remaining marker, so %1 to %4 get id, number, key and
    // minute in turn; the single minute digit holds while there are at most ten keys.
    for (int i = 0; i < chaves.size(); ++i)
        sql +=
            QStringLiteral("INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, "
                           "numero_documento, chave_acesso, situacao, tipo_documento, forma_emissao, "
                           "data_criacao) VALUES (%1, 72, '1', %2, '%3', 'D', 1, 1, '2024-03-05 10:0%4:00');")
                .arg(7101 + i)
                .arg(2101 + i)
                .arg(chaves[i])
                .arg(i);
    // The caller hands this script to bindAfter, which loads it into the database the test works
    // against.
    return sql;
}

} // namespace

// Slots run in declaration order and share one fake and one database, so later slots see what
// earlier ones left: epecDescartadaEReenviada counts the discard made in loteDeTres, and
// cancelamentoNaReplicacao works on note 7101, which loteDeTres authorised.
class TstEdocsRoteiroNFe : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    // Configured once in initTestCase from company 72's parameters; servicoFora builds its own
    // client rather than altering this one.
    ClienteManagerEdoc m_cliente;
    // Filled by the callback that each RoteiroNFe gets, and emptied by init before every slot, so
    // checks only see the current slot's lines.
    QList<LinhaLog> m_log;

    // Runs one query and gives back its single value as text.
    QString valor(const QString& sql) { return m_tdb.value(sql); }
    // The note's one-letter situation, which the tests compare against A, D, G, P or C.
    QString situacao(int id) {
        return valor(
            QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
    }
    // The line must match in both text and colour.
    bool registrou(const LinhaLog& l) const { return m_log.contains(l); }

private slots:
    // The order matters: the fake must be running to report its port, the rows must be loaded
    // before LeParametrosEdoc reads them, and the cookie is built from the same parameters and
    // CNPJ the client was configured with.
    void initTestCase() {
        // A zero from inicia counts as the fake failing to start, and every later slot would then
        // have no service to talk to.
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixture(m_fake.porta()));
        const ParametrosEdoc p = LeParametrosEdoc(72);
        m_cliente.configura(p);
        m_fake.defineCookie(MontaCookie(p, p.cnpj));
        // Matches the edoc_delimitador loaded by fixture(), so the fake's answers split the same
        // way the client splits them.
        m_fake.nfe().delimitador = QStringLiteral("#|#");
    }
    void cleanupTestCase() { release(); }
    // Without this, registrou and m_log.first would match lines from earlier slots.
    void init() { m_log.clear(); }

    // A lot of three notes: kA has no outcome set, so the fake authorises it; kD is rejected with
    // code 539; kG is denied.
    void loteDeTres() {
        auto& nfe = m_fake.nfe();
        nfe.porChave.insert(kD, desfechoRoteiro(DesfechoNFe::Tipo::Rejeita, QStringLiteral("539"),
                                                QStringLiteral("Rejeicao: CNPJ do destinatario invalido")));
        nfe.porChave.insert(kG, desfechoRoteiro(DesfechoNFe::Tipo::Denega));
        RoteiroNFe roteiro(m_cliente, [&](const LinhaLog& l) { m_log << l; });
        // The ids are passed out of creation order; the lot still leads with kA, and its lines
        // match the notes' files in creation order.
        const QList<NotaSelecionada> notas = roteiro.selecionarNFe({7103, 7101, 7102});
        QCOMPARE(notas.size(), 3);
        // A nullopt from the check on action "E" means the selection raised no objection to
        // sending.
        QCOMPARE(roteiro.ValidaSelecaoEnvioNFe(QStringLiteral("E"), notas), std::nullopt);
        roteiro.EnviaNFeFacade(notas);

        // Protocol, authorisation date and XML are copied from the fake's record of kA; the date
        // is compared in the same dd/MM/yyyy HH:mm:ss form the fake gives it.
        QCOMPARE(situacao(7101), QStringLiteral("A"));
        QCOMPARE(valor("SELECT numero_protocolo FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 7101"),
                 nfe.documentos.value(kA).protocolo);
        QCOMPARE(valor("SELECT to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') FROM brexa_nfe.nota_fiscal "
                       "WHERE id_nota_fiscal = 7101"),
                 nfe.documentos.value(kA).dataAutorizacao);
        QCOMPARE(valor("SELECT arquivo_nfe FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 7101"),
                 nfe.documentos.value(kA).xml);
        // Rejected notes go back to typing ('D'), denied ones to 'G'.
        QCOMPARE(situacao(7102), QStringLiteral("D"));
        QCOMPARE(situacao(7103), QStringLiteral("G"));
        QVERIFY(registrou({QStringLiteral("NFe: 2101 : Autorizado o uso da NF-e"), CorLog::Verde}));
        QVERIFY(registrou({QStringLiteral("NFe: 2102 : Código 539  Rejeicao: CNPJ do destinatario invalido"),
                           CorLog::Vermelho}));
        QVERIFY(registrou({QStringLiteral("NFe: 2103 : Código 302  Uso Denegado: Irregularidade fiscal do "
                                          "destinatario"),
                           CorLog::Vermelho}));
        // The lot header comes first and in black, before any answer is logged.
        QCOMPARE(m_log.first(), (LinhaLog{QStringLiteral("Montando lote de envio NFe..."), CorLog::Preto}));
        // The rejected note went back to typing and was discarded at the service.
        QVERIFY(!nfe.documentos.contains(kD));
        // The fake read the lot back as it was written.
        QCOMPARE(nfe.lotes.size(), 1);
        // The lot's first two lines are the header, NumLote=... and Formato=tx2; the notes'
        // content follows.
        const QStringList linhas = nfe.lotes.first().linhas;
        QVERIFY(linhas.first().startsWith(QStringLiteral("NumLote=")));
        QCOMPARE(linhas.at(1), QStringLiteral("Formato=tx2"));
        QCOMPARE(nfe.lotes.first().documentos.size(), 3);
        QCOMPARE(nfe.lotes.first().documentos.at(0).chave, kA);
        // The lines after the header, joined by CR LF, must equal the three notes' arquivo_tx2
        // concatenated in creation order.
        QCOMPARE(
            linhas.mid(2).join(QStringLiteral("\r\n")),
            valor(
                "SELECT string_agg(arquivo_tx2, E'\\r\\n' ORDER BY data_criacao) FROM brexa_nfe.nota_fiscal "
                "WHERE id_nota_fiscal IN (7101, 7102, 7103)"));
    }

    // The steps other roads hang on billing: a step before the send takes an invoice out and only
    // the other is sent; a failing step is its own red line and the next one still runs; resolve
    // runs its own moment.
    void etapasDeFaturamento() {
        // Two extra notes, created at 11:00 and 11:01, so this slot does not touch the five from
        // the fixture.
        const QString k1 = QStringLiteral("35240312345678000195550010000021311000021319");
        const QString k2 = QStringLiteral("35240312345678000195550010000021321000021324");
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
            "chave_acesso, situacao, tipo_documento, forma_emissao, data_criacao) VALUES "
            "(7131, 72, '1', 2131, '%1', 'D', 1, 1, '2024-03-05 11:00:00'), "
            "(7132, 72, '1', 2132, '%2', 'D', 1, 1, '2024-03-05 11:01:00')").arg(k1, k2));
        auto& nfe = m_fake.nfe();
        // Emptied so that the lot count below only covers this send.
        nfe.lotes.clear();
        // A reference to the shared step lists; they are copied first and restored by the scope
        // guard on every exit, so these lambdas never run in later slots.
        EtapasFaturamento& etapas = etapasFaturamentoNFe();
        const EtapasFaturamento antes = etapas;
        const auto restaura = qScopeGuard([&] { etapas = antes; });
        QStringList ordem;
        // Runs before the send: it sees both notes, then removes 7132, so only 7131 reaches the
        // lot.
        etapas.antesEnvio << [&](EtapaFaturamento& e) {
            ordem << QStringLiteral("antes:%1").arg(e.notas.size());
            e.notas.removeIf([](const NotaSelecionada& n) { return n.id_nota_fiscal == 7132; });
        };
        // A throwing step becomes a red line with its message, and the step after it still runs.
        etapas.aposEnvio << [&](EtapaFaturamento&) { throw ErroEdoc(QStringLiteral("Boleto não gerado")); };
        // Runs after the send and sees the one note that was sent, with the connection still open
        // (connected() prints as 1).
        etapas.aposEnvio << [&](EtapaFaturamento& e) {
            ordem << QStringLiteral("depois:%1:%2").arg(e.notas.size()).arg(e.db.connected());
        };
        // Not run by the send, since ordem holds only two entries at that point; it runs only when
        // resolverNFeFacade is called below.
        etapas.aposResolucao << [&](EtapaFaturamento& e) {
            ordem << QStringLiteral("resolve:%1").arg(e.notas.first().id_nota_fiscal);
        };
        RoteiroNFe roteiro(m_cliente, [&](const LinhaLog& l) { m_log << l; });
        roteiro.EnviaNFeFacade(roteiro.selecionarNFe({7131, 7132}));
        QCOMPARE(ordem, (QStringList{QStringLiteral("antes:2"), QStringLiteral("depois:1:1")}));
        QCOMPARE(nfe.lotes.size(), 1);
        QCOMPARE(nfe.lotes.first().documentos.size(), 1);
        QCOMPARE(nfe.lotes.first().documentos.first().chave, k1);
        QCOMPARE(situacao(7131), QStringLiteral("A"));
        // 7132 was removed before the send and never left typing.
        QCOMPARE(situacao(7132), QStringLiteral("D"));
        QVERIFY(registrou({QStringLiteral("Boleto não gerado"), CorLog::Vermelho}));
        roteiro.resolverNFeFacade(roteiro.selecionarNFe({7131}));
        QCOMPARE(ordem.last(), QStringLiteral("resolve:7131"));
    }

    // With the fake in EPEC mode and kEpec answered by Epec124, the note is sent, discarded and
    // sent again alone in a second lot marked ignorarModo, and it ends authorised.
    void epecDescartadaEReenviada() {
        auto& nfe = m_fake.nfe();
        nfe.lotes.clear();
        nfe.modo = QStringLiteral("EPEC");
        nfe.porChave.insert(kEpec, desfechoRoteiro(DesfechoNFe::Tipo::Epec124));
        RoteiroNFe roteiro(m_cliente, [&](const LinhaLog& l) { m_log << l; });
        // List index 3 named EPEC; the contingency reason typed here is stored with the note as
        // its justification.
        roteiro.forma = FormaEmissaoDaLista(3, QStringLiteral("EPEC"));
        roteiro.forma.MotivoContingencia = QStringLiteral("SEFAZ fora do ar");
        const QList<NotaSelecionada> notas = roteiro.selecionarNFe({7104});
        QCOMPARE(roteiro.ValidaSelecaoEnvioNFe(QStringLiteral("E"), notas), std::nullopt);
        roteiro.EnviaNFeFacade(notas);
        QCOMPARE(nfe.lotes.size(), 2);
        QVERIFY(!nfe.lotes.at(0).ignorarModo);
        QVERIFY(nfe.lotes.at(1).ignorarModo);
        QCOMPARE(nfe.lotes.at(1).documentos.size(), 1);
        // The resent lot ends with the line ignorarmodo=true.
        QCOMPARE(nfe.lotes.at(1).linhas.last(), QStringLiteral("ignorarmodo=true"));
        QCOMPARE(situacao(7104), QStringLiteral("A"));
        QCOMPARE(valor("SELECT forma_emissao || ';' || justificativa_contingencia FROM brexa_nfe.nota_fiscal "
                       "WHERE id_nota_fiscal = 7104"),
                 QStringLiteral("4;SEFAZ fora do ar"));
        // Counts discard calls in the fake's whole request log since start-up, since nothing in
        // this file clears it.
        int descartes = 0;
        for (const auto& r : m_fake.requisicoes())
            descartes += r.caminho == "/ManagerAPIWeb/nfe/descarta";
        QCOMPARE(descartes, 2); // the rejected note of the lot above, and this one
        // Puts the fake back in Normal mode for the slots that follow.
        nfe.modo = QStringLiteral("Normal");
    }

    // The fake keeps kResolve processing and then loses its handle; the send leaves the note at
    // 'P', and resolving it afterwards must bring it back to typing.
    void resolveSemHandle() {
        auto& nfe = m_fake.nfe();
        DesfechoNFe d = desfechoRoteiro(DesfechoNFe::Tipo::Processando);
        d.perdeHandle = true;
        nfe.porChave.insert(kResolve, d);
        RoteiroNFe roteiro(m_cliente, [&](const LinhaLog& l) { m_log << l; });
        roteiro.EnviaNFeFacade(roteiro.selecionarNFe({7105}));
        QCOMPARE(situacao(7105), QStringLiteral("P"));
        // Cleared so that the red-line search covers only the resolve.
        m_log.clear();
        const QList<NotaSelecionada> notas = roteiro.selecionarNFe({7105});
        // "R" is the action checked before a resolve.
        QCOMPARE(roteiro.ValidaSelecaoEnvioNFe(QStringLiteral("R"), notas), std::nullopt);
        roteiro.resolverNFeFacade(notas);
        // Back to typing, kept at the service (the handle is what is missing), the error in red.
        QCOMPARE(situacao(7105), QStringLiteral("D"));
        // The document is still held by the fake: resolve does not discard it when the failure is
        // a missing handle.
        QVERIFY(nfe.documentos.contains(kResolve));
        bool vermelha = false;
        for (const LinhaLog& l : m_log)
            vermelha |= l.cor == CorLog::Vermelho &&
                        l.texto.contains(QStringLiteral("EspdManNFeHandleNotFoundException"));
        QVERIFY(vermelha);
    }

    // Asking for FS-DA returns the confirmation text with a CR before the prompt for a reason,
    // while the fake records the mode without the hyphen.
    void modoEStatus() {
        RoteiroNFe roteiro(m_cliente, [&](const LinhaLog& l) { m_log << l; });
        QCOMPARE(roteiro.AlteraModoNFe(QStringLiteral("FS-DA")),
                 QStringLiteral(
                     "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da "
                     "Contingência."));
        QCOMPARE(m_fake.nfe().modosPedidos, QStringList{QStringLiteral("FSDA")});
        QVERIFY(registrou({QStringLiteral("Modo alterado para FSDA"), CorLog::Preto}));
        // Status read after the change: mode index 1, the homologation environment and the normal
        // service in operation.
        const StatusServico s = roteiro.AtualizaStatusNFe();
        QCOMPARE(s.indiceModo, 1);
        QCOMPARE(s.ambiente, QStringLiteral("Homologação"));
        QCOMPARE(s.normal, QStringLiteral("Serviço em Operação"));
        // Returns the service to Normal mode for the slots that follow.
        QCOMPARE(roteiro.AlteraModoNFe(QStringLiteral("Normal")),
                 QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
    }

    // Applies a cancellation return for 7101 with replication on; the call must be recorded
    // between the two replication routines.
    void cancelamentoNaReplicacao() {
        // Emptied so that the string_agg below lists only this call's routines.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_manager"));
        // An empty callback: this slot checks nothing it logs.
        RoteiroNFe roteiro(m_cliente, {});
        TRetornoManager r;
        r.id_documento = 7101;
        r.situacao = QStringLiteral("C");
        r.protocoloCancelamento = QStringLiteral("135240000099999");
        r.dataCancelamento = QStringLiteral("06/03/2024 08:15:00");
        // The second argument set to true is what wraps the update in enable_replication_mode and
        // disable_replication_mode, in that order.
        roteiro.AplicaRetornoNFe(r, true);
        QCOMPARE(situacao(7101), QStringLiteral("C"));
        QCOMPARE(valor("SELECT string_agg(rotina, ',' ORDER BY ordem) FROM brexa_nfe.chamada_manager"),
                 QStringLiteral("enable_replication_mode,disable_replication_mode"));
        // The cancellation date given as dd/MM/yyyy HH:mm:ss is stored so that formatting it back
        // gives the same text.
        QCOMPARE(
            valor("SELECT to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') FROM brexa_nfe.nota_fiscal "
                  "WHERE id_nota_fiscal = 7101"),
            r.dataCancelamento);
    }

    void respostaHostil() {
        // The lot query answers the first note with a line cut short (its situation and the rest
        // missing), the second one well: a red line names the first, the second is applied.
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
            "chave_acesso, "
            "situacao, tipo_documento, forma_emissao) VALUES "
            "(7111, 72, '1', 2111, '35240312345678000195550010000021111000021115', 'D', 1, 1),"
            "(7112, 72, '1', 2112, '35240312345678000195550010000021121000021120', 'D', 1, 1)"));
        // The rule answers a single GET on the consulta path whose request contains Filtro=lote=;
        // after that one use the fake answers as usual.
        brexa::fakes::RegraFake hostil;
        hostil.metodo = "GET";
        hostil.caminho = "/ManagerAPIWeb/nfe/consulta";
        hostil.contem = "Filtro=lote=";
        hostil.vezes = 1;
        hostil.resposta.corpo =
            "135#|#35240312345678000195550010000021111000021115#|#Rejeicao\r\n"
            "135240000077777#|#35240312345678000195550010000021121000021120#|#100#|#Autorizado o uso "
            "da NF-e#|#AUTORIZADA#|#0#|##|##|#05/03/2024 10:11:00#|#2112#|#1#|##|#";
        // Added before the send, so the lot query made during EnviaNFeFacade is the one that gets
        // this answer.
        m_fake.adicionaRegra(hostil);
        RoteiroNFe roteiro(m_cliente, [&](const LinhaLog& l) { m_log << l; });
        roteiro.EnviaNFeFacade(roteiro.selecionarNFe({7111, 7112}));
        // Rules cleared at once so that later slots get the fake's normal answers.
        m_fake.limpaRegras();
        bool vermelha = false;
        for (const LinhaLog& l : m_log)
            vermelha |= l.cor == CorLog::Vermelho && l.texto.startsWith(QStringLiteral("NFe 2111: "));
        QVERIFY(vermelha);
        // The note whose line was cut short stays at 'P', sent and not yet settled, while the full
        // line authorises 7112.
        QCOMPARE(situacao(7111), QStringLiteral("P"));
        QCOMPARE(situacao(7112), QStringLiteral("A"));
    }

    // A client built from the same parameters but port 1 instead of the fake's; the status call
    // must throw rather than return a status.
    void servicoFora() {
        ParametrosEdoc p = LeParametrosEdoc(72);
        p.edoc_porta = QStringLiteral("1");
        ClienteManagerEdoc fora;
        fora.configura(p);
        RoteiroNFe roteiro(fora, {});
        QVERIFY_THROWS_EXCEPTION(std::exception, roteiro.AtualizaStatusNFe());
    }

    // Checks a payment code used before the date its technical note comes into force.
    void meioPagamentoAntesDaData() {
        // Code 16 before note 2020.006's date: a red line, nothing sent, the note back in typing.
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
            "chave_acesso, situacao, tipo_documento, forma_emissao) VALUES (7121, 72, '1', 2121, "
            "'35240312345678000195550010000021211000021210', 'D', 1, 1);"
            "INSERT INTO brexa_nfe.nota_fiscal_pagamento (id_nota_fiscal, ordem, ind_pag, meio_pagamento, valor) "
            "VALUES (7121, 1, '0', '16', 10.00);"
            "INSERT INTO brexa_pdv.vigencia_nota_tecnica (codigo_empresa, nota_tecnica, versao, data_vigencia) "
            "VALUES (72, '2020.006', '1.00', '2099-03-01')"));
        // Cleared so that the loop at the end only sees requests from this send.
        m_fake.limpaRequisicoes();
        RoteiroNFe roteiro(m_cliente, [&](const LinhaLog& l) { m_log << l; });
        // The environment named here is the one quoted in the warning.
        roteiro.contextoTX2.ambiente = QStringLiteral("Homologação");
        roteiro.EnviaNFeFacade(roteiro.selecionarNFe({7121}));
        QVERIFY(registrou(LinhaLog{QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só "
                                                  "estarão válidos a partir do dia 01/03/2099 para o ambiente de "
                                                  "Homologação."),
                                   CorLog::Vermelho}));
        QCOMPARE(situacao(7121), QStringLiteral("D"));
        // No send request at all: the check stops the note before anything goes to the fake.
        for (const auto& r : m_fake.requisicoes())
            QVERIFY(r.caminho != "/ManagerAPIWeb/nfe/envia");
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstEdocsRoteiroNFe)
#include "tst_edocs_roteiro_nfe.moc"
