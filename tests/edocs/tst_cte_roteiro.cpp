// The CT-e road against the fake manager over HTTP and the stand-in database: a lot answered
// authorised, denied and rejected; a layout 4.00 lot asked by key; a lot nobody passed the
// checks for is not sent; resolve with a lost handle and with the authority paused; a
// cancellation recorded inside the replication switch; a read-only login; the CT-e text of the
// layouts 3.00 and 2.00, a complement and previous documents, read back by the fake.
#include "AverbacaoSeguroCTe.h"
#include "CTeFake.h"
#include "FakeSeguradora.h"
#include "ErroEdoc.h"
#include "FakeManagerEdoc.h"
#include "ParametrosEdoc.h"
#include "RoteiroCTe.h"

#include "boundfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <thread>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::DesfechoCTe;
using brexa::fakes::FakeManagerEdoc;
using brexa::fakes::FakeSeguradora;

namespace {

// A CT-e key of model 57 for a number.
QString chaveCTeRoteiro(int numero) {
    // The number is zero-padded to at least four digits, so 101 becomes "0101" and 7 becomes
    // "0007". A number of five or more digits is not cut down.
    const QString n = QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
    // The key is the 30-character prefix, the padded number, "100000" and the padded number again.
    // That is 44 characters for numbers up to 9999. Number 101 gives the prefix followed by
    // "0101100000" and "0101", so each test number yields its own key.
    return QStringLiteral("352403123456780001955700100000") + n + QStringLiteral("100000") + n;
}

// A CT-e in typing of company 72 with one vehicle and its payer's billing e-mail.
QString cteRoteiro(int id, int numero, const QString& versao, const QString& ufVeiculo = QStringLiteral("SP"),
                   int tipo = 0) {
    // The placeholders are %1 id, %2 number, %3 key, %4 version, %5 vehicle UF and %6 type. The
    // three-argument arg fills the lowest remaining %3, %4 and %5, and the last arg fills %6. The
    // tags JSON carries fields that textoCTe30 expects verbatim in the text, and it expects the
    // escaped newline in xNome_97 to be written as a space. The large service and component values
    // check that the full decimal survives. One driver's CPF is punctuated and the other is bare,
    // so the digit stripping is exercised.
    return QStringLiteral(
               "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, "
               "forma_emissao, chave_acesso, data_emissao, versao_modal, tipo_cte, valor_prest_servico_total, "
               "valor_receber, valor_total_carga, tomador_papel, tomador_id_entidade, tags) VALUES "
               "(%1, 72, %2, '1', 'CTe', 'D', 1, '%3', '2024-03-05 10:00:00', '%4', %6, 9999999999999.99, "
               "1500.00, 80000.00, 4, 9100, '{\"CFOP_7\": \"5353\", \"natOp_8\": \"PRESTACAO DE SERVICO\", "
               "\"xNome_97\": \"Transportes\\nBrexa\", \"cst_609\": \"00\", \"vBC_610\": \"1500.00\", "
               "\"pICMS_611\": \"12.00\", \"vICMS_612\": \"180.00\", \"versaoModal_636\": \"3.00\"}');"
               "INSERT INTO brexa_fis.cte_veiculo (id_cte, ordem, placa, capacidade_kg, uf, proprietario_uf, renavam, "
               "tipo_rodado) VALUES (%1, 1, 'ABC1D23', '30000', '%5', 'PR', '00123456789', '03');"
               "INSERT INTO brexa_fis.cte_motorista (id_cte, ordem, nome, cpf) VALUES "
               "(%1, 1, 'JOAO DA SILVA', '123.456.789-09'), (%1, 2, 'PEDRO SOUZA', '98765432100');"
               "INSERT INTO brexa_fis.cte_componente (id_cte, ordem, nome_material, valor) VALUES "
               "(%1, 1, 'FRETE PESO DA CARGA', 9999999999999.99);")
        .arg(id)
        .arg(numero)
        .arg(chaveCTeRoteiro(numero), versao, ufVeiculo)
        .arg(tipo);
}

QString fixtureRoteiroCTe(quint16 porta) {
    QString sql = QStringLiteral(
                      "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (72, "
                      "'Transportes', '12.345.678/0001-95', 'SP');"
                      "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, "
                      "edoc_usuario, edoc_senha, edoc_delimitador, versao_cte_modal) VALUES (72, '127.0.0.1', %1, "
                      "'G1', 'fiscal', 'S3gr3d0', '#|#', '3.00');"
                      "INSERT INTO brexa_ven.entidade (id_entidade, nome) VALUES (9100, 'Tomador Ltda');"
                      "INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
                      "(1, 9100, 'FA', 'fatura@tomador.example'), (2, 9100, 'FA', 'contas@tomador.example');")
                      .arg(porta);
    // One CT-e per scenario. 8101 to 8103 feed the mixed lot, 8104 is the 4.00 lot and 8105 has
    // the bad vehicle UF "XX". 8106 is the 2.00 text, 8107 the lost handle, 8108 the paused
    // service and 8109 the cancellation.
    sql += cteRoteiro(8101, 101, QStringLiteral("3.00"));
    sql += cteRoteiro(8102, 102, QStringLiteral("3.00"));
    sql += cteRoteiro(8103, 103, QStringLiteral("3.00"));
    sql += cteRoteiro(8104, 104, QStringLiteral("4.00"));
    sql += cteRoteiro(8105, 105, QStringLiteral("3.00"), QStringLiteral("XX"));
    sql += cteRoteiro(8106, 106, QStringLiteral("2.00"));
    sql += cteRoteiro(8107, 107, QStringLiteral("3.00"));
    sql += cteRoteiro(8108, 108, QStringLiteral("3.00"));
    sql += cteRoteiro(8109, 109, QStringLiteral("3.00"));
    // Two NF-e and one paper invoice on 8101; insurance and a toll voucher on the 2.00 one.
    sql += QStringLiteral(
        "INSERT INTO brexa_fis.cte_documento (id_cte, ordem, tipo, nfe_chave_acesso, pin, modelo, serie, numero, "
        "data_emissao, valor_nota, cfop) VALUES "
        "(8101, 1, 'NFE', '35240312345678000195550010000000011000000011', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "(8101, 2, 'NF', NULL, NULL, '01', '2', '4455', '2024-03-01', 1234.50, '5102'),"
        "(8101, 3, 'NFE', '35240312345678000195550010000000021000000029', '123456789', NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO brexa_fis.seguradora (id_seguradora, nome) VALUES (1, 'Seguradora Norte');"
        "INSERT INTO brexa_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, numero_apolice, "
        "valor_carga) VALUES (1, 8106, 1, 4, 'AP-77', 0);"
        "INSERT INTO brexa_fis.cte_vale_pedagio (id_cte, ordem, cnpj_fornecedor, numero_compra, cnpj_pagador) VALUES "
        "(8106, 1, '1.234.567/0001-00', 'VP-1', '12.345.678/0001-95');");
    // Authorised CT-e insured by their issuer (responsible 4) with an insurer on the web service,
    // a trip order's insurance and an MDF-e insurance row each.
    sql += QStringLiteral("INSERT INTO brexa_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, "
                          "usuario_web_service, senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES "
                          "(2, 'Seguradora ATM', 1, 'ATM-9', 'usuario.atm', 'Segr3do!ATM', 1, 7), "
                          "(3, 'Sem web service', 0, NULL, NULL, NULL, 0, 0);");
    // These rows are for the insurance tests: 8110 to 8113 use insurer 2, which has the web
    // service. 8114 (i == 4) uses insurer 3, which has none, and semWebServiceNadaEnvia relies on
    // that. Each CT-e is authorised with stored authorisation and cancellation XML holding its own
    // key, and its MDF-e document, MDF-e insurance and trip-order rows reuse the CT-e id.
    for (int i = 0; i < 5; ++i) {
        const int id = 8110 + i;
        sql += cteRoteiro(id, 110 + i, QStringLiteral("3.00"));
        // %2 appears twice and arg replaces every occurrence of the lowest placeholder, so both
        // XML documents get the same key.
        sql += QStringLiteral(
                   "UPDATE brexa_fis.cte SET situacao = 'A', arquivo_cte = '<cteProc><chCTe>%2</chCTe></cteProc>', "
                   "xml_cancelamento = '<procEventoCTe><chCTe>%2</chCTe></procEventoCTe>' WHERE id_cte = %1;"
                   "INSERT INTO brexa_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro) VALUES "
                   "(%1, %1, %3, 4);"
                   "INSERT INTO brexa_fis.mdfe_documento (id_mdfe, id_cte) VALUES (%1, %1);"
                   "INSERT INTO brexa_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (%1, %1);"
                   "INSERT INTO brexa_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte, "
                   "id_cte_viagem_pedido) VALUES (1, %1, %1, %1);"
                   "INSERT INTO brexa_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido, id_seguradora) VALUES (%1, %3);")
                   .arg(id)
                   .arg(chaveCTeRoteiro(110 + i))
                   .arg(i == 4 ? 3 : 2);
    }
    // The script is run once by bindAfter, so every slot shares these rows and sees what earlier
    // slots changed.
    return sql;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, against one database seeded once.
// Later slots therefore depend on earlier ones. resolveParalisado and leituraNaoEnvia reset the
// situation they need, while textoComplementoEDocAnterior and dhEmiHorarioDeVerao rewrite rows
// used before them. BoundFixture supplies m_tdb, m_db, m_conn, bindAfter and release.
class TstCteRoteiro : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    // The fake insurer's SOAP endpoint. averbaCTes builds a new port to it on each call, and it
    // records envelopes, protocols and raw requests.
    FakeSeguradora m_seguradora;
    // This client is configured once in initTestCase and shared by every RoteiroCTe that roteiro()
    // builds.
    ClienteManagerEdoc m_cliente;
    // Log lines from the route, the TX2 assembly and the insurance registration all land here, in
    // order. The list is cleared before each test and each data row.
    QList<LinhaLog> m_log;

    // The tests compare a NULL or missing result with an empty QString, for example the MDF-e
    // numbers after a cancellation.
    QString valor(const QString& sql) { return m_tdb.value(sql); }
    // The letters checked by the tests are 'D' for typing, 'P' left in processing, 'A' authorised,
    // 'G' after a denial and 'C' cancelled.
    QString situacao(int id) {
        return valor(QStringLiteral("SELECT situacao FROM brexa_fis.cte WHERE id_cte = %1").arg(id));
    }
    // This needs both the text and the colour to match exactly. registrouVermelho matches any red
    // line containing the fragment.
    bool registrou(const LinhaLog& l) const { return m_log.contains(l); }
    bool registrouVermelho(const QString& trecho) const {
        return std::any_of(m_log.cbegin(), m_log.cend(), [&](const LinhaLog& l) {
            return l.cor == CorLog::Vermelho && l.texto.contains(trecho);
        });
    }
    // Both the route's logger and the TX2 context's logger append to m_log, so lines from building
    // the text and from sending interleave in one list. The layout version goes into the context
    // the text is built with.
    RoteiroCTe roteiro(const QString& versao = QStringLiteral("3.00")) {
        RoteiroCTe r(m_cliente, [this](const LinhaLog& l) { m_log << l; });
        r.contextoTX2.versaoCteModal = versao;
        r.contextoTX2.log = [this](const LinhaLog& l) { m_log << l; };
        return r;
    }
    // This counts only requests to the send path recorded by the fake. Tests read it before and
    // after a call to prove that no lot was posted.
    int envios() const {
        return int(std::count_if(m_fake.requisicoes().cbegin(), m_fake.requisicoes().cend(),
                                 [](const auto& r) { return r.caminho == "/ManagerAPIWeb/cte/envia"; }));
    }

private slots:
    // The order matters. The fake must be listening before the fixture is built because its port
    // goes into the parameters row. The parameters can only be read once the rows are bound. The
    // fake's cookie is then derived from those same parameters, and its delimiter matches the
    // '#|#' stored for company 72. The insurer fake is told which password to expect, which
    // averbaECancela checks through senhaConfere.
    void initTestCase() {
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixtureRoteiroCTe(m_fake.porta()));
        const ParametrosEdoc p = LeParametrosEdoc(72);
        m_cliente.configura(p);
        m_fake.defineCookie(MontaCookie(p, p.cnpj));
        m_fake.cte().delimitador = QStringLiteral("#|#");
        QVERIFY(m_seguradora.inicia() != 0);
        m_seguradora.senhaEsperada = QStringLiteral("Segr3do!ATM");
    }
    // Gives back the database bound in initTestCase.
    void cleanupTestCase() { release(); }
    // Runs before every slot and every data row, so each test sees only its own lines.
    void init() { m_log.clear(); }
    // A failed case shows the road's log.
    void cleanup() {
        // Prints each colour as its number next to the text, only when the current test has
        // failed.
        if (QTest::currentTestFailed())
            for (const LinhaLog& l : m_log)
                qInfo("%d %s", int(l.cor), qPrintable(l.texto));
    }

    // Three CT-e go in one lot with three outcomes. 103 is rejected with status 539, 102 is denied
    // and 101 gets the fake's default authorisation. Outcomes are keyed by access key, not by id,
    // and the ids are passed out of order, so only the count of selected CT-e is checked.
    void loteAutorizadoDenegadoRejeitado() {
        auto& cte = m_fake.cte();
        DesfechoCTe rejeita;
        rejeita.tipo = DesfechoCTe::Tipo::Rejeita;
        rejeita.cStat = QStringLiteral("539");
        rejeita.motivo = QStringLiteral("Rejeicao: Duplicidade de CT-e com diferenca na Chave de Acesso");
        cte.porChave.insert(chaveCTeRoteiro(103), rejeita);
        DesfechoCTe denega;
        denega.tipo = DesfechoCTe::Tipo::Denega;
        cte.porChave.insert(chaveCTeRoteiro(102), denega);
        RoteiroCTe r = roteiro();
        const QList<CTeSelecionado> sel = r.selecionarCTe({8103, 8101, 8102});
        QCOMPARE(sel.size(), 3);
        r.EnviaCTe(sel);

        QCOMPARE(situacao(8101), QStringLiteral("A"));
        const auto autorizado = cte.documentos.value(chaveCTeRoteiro(101));
        // The protocol, authorisation date and XML written to the row must equal what the fake
        // holds for the key of 101.
        QCOMPARE(valor("SELECT numero_protocolo FROM brexa_fis.cte WHERE id_cte = 8101"), autorizado.protocolo);
        QCOMPARE(valor("SELECT to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') FROM brexa_fis.cte WHERE id_cte = 8101"),
                 autorizado.dataAutorizacao);
        QCOMPARE(valor("SELECT arquivo_cte FROM brexa_fis.cte WHERE id_cte = 8101"), autorizado.xml);
        // A denial leaves 'G' and one cancellation call row for the document.
        QCOMPARE(situacao(8102), QStringLiteral("G"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 8102"), QStringLiteral("1"));
        // The rejection (a duplicate) is left in processing for a resolve.
        QCOMPARE(situacao(8103), QStringLiteral("P"));
        // The rejected CT-e still records the user who transmitted it.
        QCOMPARE(valor("SELECT usuario_transmissao FROM brexa_fis.cte WHERE id_cte = 8103"), QStringLiteral("operador"));
        QVERIFY(registrou({QStringLiteral("CTe: 101 : Resultado: 100  Autorizado o uso do CT-e"), CorLog::Verde}));
        QVERIFY(registrou({QStringLiteral("CTe: 102 : Resultado: 301  Uso Denegado: Irregularidade fiscal do emitente"),
                           CorLog::Vermelho}));
        // The lot as the fake read it: the header of layout 3.00, then the three CT-e.
        QCOMPARE(cte.lotes.size(), 1);
        const auto& lote = cte.lotes.first();
        // For layout 3.00 the lot opens with five header lines carrying the fake's lot number and
        // the version. The route's parameter layout text is built with "3.00" here.
        QCOMPARE(lote.linhas.mid(0, 5),
                 (QStringList{"incluirenviCTe", "idLote=" + lote.numeroLote, "versao=3.00", "salvarenviCTe", "Formato=tx2"}));
        QCOMPARE(lote.documentos.size(), 3);
        // The first thing the route logs, in black, is the service-status query, ahead of any lot
        // line.
        QCOMPARE(m_log.first(), (LinhaLog{QStringLiteral("Consultando Status do Serviço..."), CorLog::Preto}));
    }

    // 8104 is seeded as 4.00 and the route is built for 4.00. The lot therefore has no number, and
    // its first line is the format line instead of the 3.00 lot header. lotes.last() is the lot
    // this slot just posted.
    void lote400PorChave() {
        RoteiroCTe r = roteiro(QStringLiteral("4.00"));
        r.EnviaCTe(r.selecionarCTe({8104}));
        // Without a lot number the answers are asked by key: the CT-e does not stay in processing.
        QCOMPARE(situacao(8104), QStringLiteral("A"));
        const auto& lote = m_fake.cte().lotes.last();
        QVERIFY(lote.numeroLote.isEmpty());
        QCOMPARE(lote.linhas.first(), QStringLiteral("Formato=tx2"));
    }

    // 8105 carries vehicle UF "XX". Validation rejects it, so no request reaches the fake's send
    // path, the row stays in typing and two red lines explain why.
    void loteSemCTeValidoNaoEnvia() {
        const int antes = envios();
        RoteiroCTe r = roteiro();
        r.EnviaCTe(r.selecionarCTe({8105}));
        QCOMPARE(envios(), antes);
        QCOMPARE(situacao(8105), QStringLiteral("D"));
        QVERIFY(registrouVermelho(QStringLiteral("ERRO TAG CTe 105.O campo UF Placa do Veículo ABC1D23 está incorreto.")));
        QVERIFY(registrouVermelho(QStringLiteral("nada foi enviado")));
    }

    // The fake answers 107 as processing on send, then reports a lost handle when the route
    // resolves it.
    void resolvePerdeHandle() {
        DesfechoCTe processando;
        processando.tipo = DesfechoCTe::Tipo::Processando;
        processando.perdeHandle = true;
        m_fake.cte().porChave.insert(chaveCTeRoteiro(107), processando);
        RoteiroCTe r = roteiro();
        r.EnviaCTe(r.selecionarCTe({8107}));
        QCOMPARE(situacao(8107), QStringLiteral("P"));
        // The log is cleared so that the red line checked below comes from the resolve, not the
        // send.
        m_log.clear();
        r.ResolveCTes(r.selecionarCTe({8107}));
        // The service lost its handle: the CT-e is kept there and goes back to typing.
        QCOMPARE(situacao(8107), QStringLiteral("D"));
        // The document is neither dropped by the fake nor moved to its discarded set. The route
        // only returns the row to 'D'.
        QVERIFY(m_fake.cte().documentos.contains(chaveCTeRoteiro(107)));
        QVERIFY(!m_fake.cte().descartados.contains(chaveCTeRoteiro(107)));
        QVERIFY(registrouVermelho(QStringLiteral("EspdManCTeHandleNotFoundException")));
    }

    // One row per pause code. Each row expects its own red line, worded exactly as the route logs
    // it.
    void resolveParalisado_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("linha");
        QTest::newRow("108") << "108" << "SEFAZ: Serviço paralizado Momentaneamente";
        QTest::newRow("109") << "109" << "SEFAZ: Serviço paralizado sem Previsão";
    }
    // Each row sends 8108 afresh and leaves it in 'P'.
    void resolveParalisado() {
        QFETCH(QString, codigo);
        QFETCH(QString, linha);
        DesfechoCTe processando;
        processando.tipo = DesfechoCTe::Tipo::Processando;
        m_fake.cte().porChave.insert(chaveCTeRoteiro(108), processando);
        // The previous data row left 8108 in 'P', so it goes back to 'D' before being sent again.
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'D' WHERE id_cte = 8108"));
        RoteiroCTe r = roteiro();
        r.EnviaCTe(r.selecionarCTe({8108}));
        QCOMPARE(situacao(8108), QStringLiteral("P"));
        // Inserting under the same key again gives the resolve a processing outcome carrying the
        // pause code.
        processando.paralisado = codigo;
        m_fake.cte().porChave.insert(chaveCTeRoteiro(108), processando);
        m_log.clear();
        r.ResolveCTes(r.selecionarCTe({8108}));
        QVERIFY(registrou({linha, CorLog::Vermelho}));
        QCOMPARE(situacao(8108), QStringLiteral("P"));
        // While the authority is paused the row stays in 'P' and the fake never receives a resolve
        // for that key.
        QVERIFY(!m_fake.cte().resolvidos.contains(chaveCTeRoteiro(108)));
    }

    // 8109 is authorised, then cancelled on the fake's side. Forcing the row back to 'P' makes the
    // resolve pick it up and discover the cancellation. That writes 'C', the event XML and a
    // cancellation call recorded with the routine name cancelar_cte.
    void cancelamento() {
        RoteiroCTe r = roteiro();
        r.EnviaCTe(r.selecionarCTe({8109}));
        QCOMPARE(situacao(8109), QStringLiteral("A"));
        m_fake.cte().cancela(chaveCTeRoteiro(109));
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'P' WHERE id_cte = 8109"));
        r.ResolveCTes(r.selecionarCTe({8109}));
        QCOMPARE(situacao(8109), QStringLiteral("C"));
        QVERIFY(valor("SELECT xml_cancelamento FROM brexa_fis.cte WHERE id_cte = 8109").startsWith("<procEventoCTe"));
        QCOMPARE(valor("SELECT rotina FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 8109"),
                 QStringLiteral("cancelar_cte"));
        // The cancellation answer: 135 records like 101; 155 is refused with the service's reason.
        QCOMPARE(r.validaRetornoCancelamentoCTe(QStringLiteral("135240000077777#|#135#|#Evento registrado"), 8109,
                                                QStringLiteral("Erro de digitação")),
                 QStringLiteral("135"));
        // The answer is split on "#|#" into protocol, status and reason. With
        // "135240000077777#|#135#|#Evento registrado" the call returns "135" and stores that
        // protocol, the given justification and the user. Together these read back as
        // "135240000077777/Erro de digitação/operador".
        QCOMPARE(valor("SELECT numero_protocolo_cancelamento || '/' || justificativa_cancelamento || '/' || "
                       "usuario_cancelamento FROM brexa_fis.cte WHERE id_cte = 8109"),
                 QStringLiteral("135240000077777/Erro de digitação/operador"));
        // Status 155 throws ErroEdoc even with an empty justification.
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, r.validaRetornoCancelamentoCTe(QStringLiteral("1#|#155#|#Fora de prazo"), 8109,
                                                                         QString()));
    }

    // Building the text also stores it. The lines are checked in order against the header and then
    // the groups.
    void textoCTe30() {
        RoteiroCTe r = roteiro();
        TCTe cte;
        cte.id_cte = 8101;
        MontaTX2CTe(cte, r.contextoTX2);
        const QStringList& t = cte.CTe;
        // Key 101 ends in "0101100000" followed by "0101". mid(35, 8) therefore gives cCT_6 as
        // "00000010", and right(1) gives cDV_16 as "1". dhEmi carries -03:00 for this March 2024
        // emission.
        const QString k = chaveCTeRoteiro(101);
        const QStringList cabecalho{"incluirCTe",
                                    "versao_2=3.00",
                                    "id_3=CTe" + k,
                                    "cUF_5=35",
                                    "cCT_6=" + k.mid(35, 8),
                                    "CFOP_7=5353",
                                    "natOp_8=PRESTACAO DE SERVICO",
                                    "mod_10=57",
                                    "serie_11=1",
                                    "nCT_12=101",
                                    "dhEmi_13=2024-03-05T10:00:00-03:00",
                                    "tpEmis_15=1",
                                    "cDV_16=" + k.right(1),
                                    "tpCTE_18=0",
                                    "xNome_97=Transportes Brexa",
                                    "vTPrest_228=9999999999999.99",
                                    "vRec_229=1500.00",
                                    "cst_609=00",
                                    "vBC_610=1500.00",
                                    "pICMS_611=12.00",
                                    "vICMS_612=180.00",
                                    "vCarga_671=80000.00",
                                    "versaoModal_636=3.00",
                                    "salvarCTe"};
        QCOMPARE(t.mid(0, cabecalho.size()), cabecalho);
        // The documents follow their order column: the first NF-e, then the paper invoice with
        // model, series, number, date, value and CFOP, then the NF-e with its PIN. The component
        // name "FRETE PESO DA CARGA" is cut to its first 15 characters. In layout 3.00 the plate
        // and both drivers appear as observation fields, and the payer's two 'FA' e-mails follow
        // as one comma-joined line.
        const QStringList resto{"incluirInfNFe",
                                "chave_156=35240312345678000195550010000000011000000011",
                                "salvarInfNFe",
                                "incluirInfNF",
                                "mod_605=01",
                                "serie_132=2",
                                "nDoc_133=4455",
                                "dEmi_134=2024-03-01",
                                "vNF_140=1234.50",
                                "nCFOP_141=5102",
                                "salvarInfNF",
                                "incluirInfNFe",
                                "chave_156=35240312345678000195550010000000021000000029",
                                "pin_157=123456789",
                                "salvarInfNFe",
                                "incluirComp",
                                "xNome_231=FRETE PESO DA C",
                                "vComp_232=9999999999999.99",
                                "salvarComp",
                                "incluirObsCont",
                                "xCampo_89=PLACA",
                                "xTexto_90=ABC1D23",
                                "salvarObsCont",
                                "incluirObsCont",
                                "xCampo_89=MOTORISTA",
                                "xTexto_90=JOAO DA SILVA",
                                "salvarObsCont",
                                "incluirObsCont",
                                "xCampo_89=MOTORISTA",
                                "xTexto_90=PEDRO SOUZA",
                                "salvarObsCont",
                                "emaildestinatario=fatura@tomador.example,contas@tomador.example"};
        QCOMPARE(t.mid(cabecalho.size()), resto);
        // The column holds the same lines joined with CRLF.
        QCOMPARE(valor("SELECT arquivo_tx2 FROM brexa_fis.cte WHERE id_cte = 8101"), t.join(QStringLiteral("\r\n")));
        // Without the hash flag neither technical-responsible field is written.
        QVERIFY(!t.join(QLatin1Char('\n')).contains(QLatin1String("CSRT")));
    }

    // Under 2.00 dhEmi carries no offset. Vehicles and drivers get their own groups, so no
    // observation fields are written, which is checked at the end.
    void textoCTe20() {
        RoteiroCTe r = roteiro(QStringLiteral("2.00"));
        TCTe cte;
        cte.id_cte = 8106;
        MontaTX2CTe(cte, r.contextoTX2);
        const QStringList& t = cte.CTe;
        QVERIFY(t.contains(QStringLiteral("versao_2=2.00")));
        QVERIFY(t.contains(QStringLiteral("dhEmi_13=2024-03-05T10:00:00")));
        const qsizetype seg = t.indexOf(QStringLiteral("incluirseg"));
        QVERIFY(seg > 0);
        // valor_carga 0 gives an empty vCarga_675 in the insurance group, not "0.00".
        QCOMPARE(t.mid(seg, 6), (QStringList{"incluirseg", "respSeg_299=4", "xSeg_300=Seguradora Norte", "nApol_301=AP-77",
                                             "vCarga_675=", "salvarseg"}));
        const qsizetype vale = t.indexOf(QStringLiteral("incluirvalePed"));
        // CNPJs keep only their digits, padded to 14. "1.234.567/0001-00" has 13 digits and
        // becomes "01234567000100".
        QCOMPARE(t.mid(vale, 5), (QStringList{"incluirvalePed", "CNPJForn_1002=01234567000100", "nCompra_1003=VP-1",
                                              "CNPJPg_1004=12345678000195", "salvarvalePed"}));
        const qsizetype veic = t.indexOf(QStringLiteral("incluirveic"));
        // uf_342 is the vehicle's UF and UF_349 is the owner's UF from the same row.
        QCOMPARE(t.mid(veic, 8), (QStringList{"incluirveic", "renavam_333=00123456789", "placa_334=ABC1D23",
                                              "capKG_336=30000", "tpRod_340=03", "uf_342=SP", "UF_349=PR", "salvarveic"}));
        const qsizetype moto = t.indexOf(QStringLiteral("incluirmoto"));
        // The punctuated CPF "123.456.789-09" is reduced to "12345678909", and the bare one passes
        // unchanged.
        QCOMPARE(t.mid(moto, 8), (QStringList{"incluirmoto", "xNome_354=JOAO DA SILVA", "CPF_355=12345678909", "salvarmoto",
                                              "incluirmoto", "xNome_354=PEDRO SOUZA", "CPF_355=98765432100", "salvarmoto"}));
        QVERIFY(!t.contains(QStringLiteral("incluirObsCont")));
    }

    // 8105 becomes a complement (type 1) of key 101 with one component. 8108 gets sender entity
    // 9200 and two previous-document keys, 201 and 202. The three-argument arg fills %1, %2 and %3
    // with those keys.
    void textoComplementoEDocAnterior() {
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_fis.cte SET tipo_cte = 1 WHERE id_cte = 8105;"
            "INSERT INTO brexa_fis.cte_complemento (id_cte_complemento, id_cte, chave_complementada) VALUES "
            "(1, 8105, '%1');"
            "INSERT INTO brexa_fis.cte_complemento_componente (id_cte_complemento, ordem, nome, valor) VALUES "
            "(1, 1, 'FRETE VALOR', 12.5);"
            "INSERT INTO brexa_ven.entidade (id_entidade, nome, cnpj_cpf, inscricao_estadual, uf) VALUES "
            "(9200, 'Anterior SA', '11.222.333/0001-81', '123', 'RS');"
            "UPDATE brexa_fis.cte SET remetente_id_entidade = 9200, emissor_doc_anterior_papel = 0 WHERE id_cte = 8108;"
            "INSERT INTO brexa_fis.cte_doc_anterior (id_cte, ordem, chave_acesso) VALUES (8108, 1, '%2'), (8108, 2, '%3');")
                      .arg(chaveCTeRoteiro(101), chaveCTeRoteiro(201), chaveCTeRoteiro(202)));
        RoteiroCTe r = roteiro();
        TCTe comp;
        comp.id_cte = 8105;
        MontaTX2CTe(comp, r.contextoTX2);
        // The complement group holds the complemented key, then each component, with 12.5 written
        // as "12.50".
        const qsizetype c = comp.CTe.indexOf(QStringLiteral("incluirinfCTeComp"));
        QCOMPARE(comp.CTe.mid(c, 7), (QStringList{"incluirinfCTeComp", "chave_467=" + chaveCTeRoteiro(101), "incluircompComp",
                                                  "xNome_471=FRETE VALOR", "vComp_472=12.50", "salvarcompComp",
                                                  "salvarinfCTeComp"}));
        // A complement writes no documents, components, vehicles or drivers of its own.
        QVERIFY(!comp.CTe.contains(QStringLiteral("incluirComp")));
        QVERIFY(!comp.CTe.contains(QStringLiteral("incluirObsCont")));
        TCTe ant;
        ant.id_cte = 8108;
        MontaTX2CTe(ant, r.contextoTX2);
        // With role 0 the issuer block is filled from sender 9200, with CNPJ digits only. It is
        // followed by one electronic entry per previous key, in their order column.
        const qsizetype a = ant.CTe.indexOf(QStringLiteral("incluiremiDocAnt"));
        QCOMPARE(ant.CTe.mid(a, 12),
                 (QStringList{"incluiremiDocAnt", "CNPJ_284=11222333000181", "IE_286=123", "UF_287=RS", "xNome_288=Anterior SA",
                              "incluiridDocAntEle", "chCTe_1410=" + chaveCTeRoteiro(201), "salvaridDocAntEle",
                              "incluiridDocAntEle", "chCTe_1410=" + chaveCTeRoteiro(202), "salvaridDocAntEle",
                              "salvaremiDocAnt"}));
        // 8101 has no previous-document rows, so the group is absent.
        TCTe sem;
        sem.id_cte = 8101;
        MontaTX2CTe(sem, r.contextoTX2);
        QVERIFY(!sem.CTe.contains(QStringLiteral("incluiremiDocAnt")));
    }

    // The offset follows the emission instant, not the current date. 20:00 on 16/02/2019 is still
    // -02:00, and 10:00 the next day is -03:00.
    void dhEmiHorarioDeVerao_data() {
        QTest::addColumn<QString>("emissao");
        QTest::addColumn<QString>("dhEmi");
        QTest::newRow("verao") << "2019-02-16 20:00:00" << "dhEmi_13=2019-02-16T20:00:00-02:00";
        QTest::newRow("depois") << "2019-02-17 10:00:00" << "dhEmi_13=2019-02-17T10:00:00-03:00";
    }
    void dhEmiHorarioDeVerao() {
        QFETCH(QString, emissao);
        QFETCH(QString, dhEmi);
        // This rewrites 8102's emission date, which the lot test already used. Each row overwrites
        // the last.
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.cte SET data_emissao = '%1' WHERE id_cte = 8102").arg(emissao));
        RoteiroCTe r = roteiro();
        TCTe cte;
        cte.id_cte = 8102;
        MontaTX2CTe(cte, r.contextoTX2);
        // On failure every dhEmi line is printed.
        QVERIFY2(cte.CTe.contains(dhEmi), qPrintable(cte.CTe.filter("dhEmi").join(',')));
    }

    // --- Cargo-insurance registration ---
    QUrl enderecoSeguradora() const { return QUrl(QString::fromLatin1(m_seguradora.base()) + QStringLiteral("/index.soap")); }
    // coluna is pasted in as a SQL expression, so callers can concatenate several columns into one
    // value.
    QString seguro(int id, const QString& coluna) {
        return valor(QStringLiteral("SELECT %1 FROM brexa_fis.cte_seguro WHERE id_cte = %2").arg(coluna).arg(id));
    }
    // The MDF-e insurance ids equal the CT-e ids in the fixture. No registrations yields NULL,
    // read back as empty.
    QString averbacoesMDFe(int id) {
        return valor(QStringLiteral("SELECT string_agg(numero_averbacao, ',') FROM brexa_fis.mdfe_seguro_averbacao "
                                    "WHERE id_mdfe_seguro = %1").arg(id));
    }
    // A fresh SOAP port at the fake's /index.soap is built for each call. The static selection
    // loads the CT-e by id, and every line goes to m_log.
    void averbaCTes(const QList<qint64>& ids) {
        ATMWebSvrPortType servico(enderecoSeguradora());
        AverbacaoSeguroCTe a(servico, [this](const LinhaLog& l) { m_log << l; });
        a.AverbaCTes(RoteiroCTe::selecionarCTe(ids));
    }

    // 8110 is registered, then registered again after being marked cancelled. The same entry point
    // takes the cancellation path because of the row's situation.
    void averbaECancela() {
        averbaCTes({8110});
        // The fake insurer issues a protocol per answer, and the last one is this registration's
        // number.
        const QString protocolo = m_seguradora.protocolos.last();
        QCOMPARE(seguro(8110, "situacao_averbacao || '/' || numero_averbacao || '/' || origem_averbacao || '/' || "
                              "usuario_averbacao || '/' || to_char(data_averbacao, 'DD/MM/YYYY HH24:MI:SS')"),
                 QStringLiteral("A/%1/A/operador/06/03/2024 14:05:06").arg(protocolo));
        // The number is also written to the trip order's insurance row and to one MDF-e
        // registration row.
        QVERIFY(seguro(8110, "xml_retorno_averbacao").contains(protocolo));
        QCOMPARE(valor("SELECT numero_averbacao FROM brexa_fis.cte_viagem_pedido_seguro WHERE id_cte_viagem_pedido = 8110"),
                 protocolo);
        QCOMPARE(averbacoesMDFe(8110), protocolo);
        QVERIFY(registrou({QStringLiteral("Averbação Seguro. CTe 110 Averbado com Sucesso! Protocolo Averbação: ") + protocolo,
                           CorLog::Verde}));
        // What the insurer received: the envelope's parts and action; the recording masks the password.
        const FakeSeguradora::Envio& e = m_seguradora.envios.last();
        // The envelope carries the insurer's user, ATM code and a password the fake found equal to
        // the expected one. The XML sent is the stored authorisation XML, and the SOAP action is
        // quoted.
        QCOMPARE(e.usuario, QStringLiteral("usuario.atm"));
        QCOMPARE(e.codatm, QStringLiteral("ATM-9"));
        QVERIFY(e.senhaConfere);
        QCOMPARE(e.xmlCTe, valor("SELECT arquivo_cte FROM brexa_fis.cte WHERE id_cte = 8110"));
        QCOMPARE(e.acao, QStringLiteral("\"urn:ATMWebSvr#averbaCTe20\""));
        // The password appears neither in the recorded request body, in any log line, nor in the
        // stored return XML.
        QVERIFY(!m_seguradora.requisicoes().last().corpo.contains("Segr3do"));
        for (const LinhaLog& l : m_log) QVERIFY(!l.texto.contains(QLatin1String("Segr3do")));
        QVERIFY(!seguro(8110, "xml_retorno_averbacao").contains(QLatin1String("Segr3do")));
        // The cancellation: the cancellation XML goes, the number stays and the MDF-e row goes.
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'C' WHERE id_cte = 8110"));
        m_log.clear();
        // With situation 'C' the call sends the cancellation XML. It keeps the registration
        // number, writes 'C' and the user, and deletes the MDF-e registration row.
        averbaCTes({8110});
        QCOMPARE(m_seguradora.envios.last().xmlCTe, valor("SELECT xml_cancelamento FROM brexa_fis.cte WHERE id_cte = 8110"));
        QCOMPARE(seguro(8110, "situacao_averbacao || '/' || numero_averbacao || '/' || usuario_cancelamento"),
                 QStringLiteral("C/%1/operador").arg(protocolo));
        QVERIFY(seguro(8110, "xml_retorno_cancelamento").contains(m_seguradora.protocolos.last()));
        QCOMPARE(averbacoesMDFe(8110), QString());
        QVERIFY(registrou({QStringLiteral("Averbação Seguro. CTe 110 Cancelamento Averbação com Sucesso! Protocolo "
                                          "Averbação: ") + m_seguradora.protocolos.last(),
                           CorLog::Verde}));
    }

    // Each row sets how the fake answers for 8111. Three answer forms count as registered with the
    // protocol as number. An error code leaves 'P' and no number. A SOAP fault and a non-XML body
    // leave the situation NULL.
    void respostasSeguradora_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<QString>("linha");
        QTest::newRow("teste") << int(FakeSeguradora::Tipo::Teste) << "A" << true << "Averbado com Sucesso!";
        QTest::newRow("minusculo") << int(FakeSeguradora::Tipo::AverbadoMinusculo) << "A" << true << "Averbado com Sucesso!";
        QTest::newRow("erro 001") << int(FakeSeguradora::Tipo::Erro001) << "A" << true << "Averbado com Sucesso!";
        QTest::newRow("erro") << int(FakeSeguradora::Tipo::Erro) << "P" << false << "Averbação Seguro. CTe 111. Erro: 920 | Valor acima do limite";
        QTest::newRow("fault") << int(FakeSeguradora::Tipo::Fault) << "" << false << "Averbação Seguro. CTe 111: Falha da seguradora: Erro interno da seguradora";
        QTest::newRow("nao xml") << int(FakeSeguradora::Tipo::NaoXML) << "" << false << "Averbação Seguro. CTe 111: Resposta da seguradora não é um XML válido";
    }
    void respostasSeguradora() {
        QFETCH(int, tipo);
        QFETCH(QString, situacao);
        QFETCH(bool, numero);
        QFETCH(QString, linha);
        // Earlier rows wrote a situation and number, so both are cleared to make each row start
        // from nothing.
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.cte_seguro SET situacao_averbacao = NULL, numero_averbacao = NULL "
                                  "WHERE id_cte = 8111"));
        m_seguradora.defineResposta(chaveCTeRoteiro(111), FakeSeguradora::Tipo(tipo));
        averbaCTes({8111});
        QCOMPARE(seguro(8111, "situacao_averbacao"), situacao);
        // The number is checked against the last protocol only where the row expects one.
        QCOMPARE(seguro(8111, "numero_averbacao"), numero ? m_seguradora.protocolos.last() : QString());
        QVERIFY2(std::any_of(m_log.cbegin(), m_log.cend(), [&](const LinhaLog& l) { return l.texto.contains(linha); }),
                 qPrintable(linha));
    }

    // 8114's insurer has no web service. Nothing is posted, nothing is logged and the situation
    // stays NULL.
    void semWebServiceNadaEnvia() {
        const qsizetype antes = m_seguradora.envios.size();
        averbaCTes({8114});
        QCOMPARE(m_seguradora.envios.size(), antes);
        QVERIFY(m_log.isEmpty());
        QCOMPARE(seguro(8114, "coalesce(situacao_averbacao, '-')"), QStringLiteral("-"));
    }

    // Both rows follow an emission at 22:00 on 10/02/2019 on an insurer with a 7-day window. They
    // are one hour apart across midnight of 18/02, and only the earlier still counts as pending.
    void pendentesHorarioDeVerao_data() {
        QTest::addColumn<QString>("hoje");
        QTest::addColumn<bool>("pendente");
        // Emitted on 10/02/2019; daylight saving ended at midnight of 17/02/2019.
        QTest::newRow("sete dias") << "2019-02-17 23:30:00" << true;
        QTest::newRow("oito dias") << "2019-02-18 00:30:00" << false;
    }
    void pendentesHorarioDeVerao() {
        QFETCH(QString, hoje);
        QFETCH(bool, pendente);
        // 8112 is made a cancelled CT-e with a pending registration and a stored return. The
        // server clock is then fixed to the row's instant through the clock table.
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.cte SET situacao = 'C', data_emissao = '2019-02-10 22:00:00' "
                                  "WHERE id_cte = 8112;"
                                  "UPDATE brexa_fis.cte_seguro SET situacao_averbacao = 'P', xml_retorno_averbacao = '<r/>' "
                                  "WHERE id_cte = 8112;"
                                  "DELETE FROM brexa.relogio_servidor; INSERT INTO brexa.relogio_servidor (fixo) VALUES ('%1');")
                       .arg(hoje));
        QList<qint64> ids;
        for (const CTeSelecionado& c : AverbacaoSeguroCTe::selecionarCTeAverbacaoPendente()) ids << c.id_cte;
        // The fixed clock is removed before the comparison, because a failing QCOMPARE returns at
        // once and would leave it for later slots.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.relogio_servidor"));
        QCOMPARE(ids.contains(8112), pendente);
    }

    // The parsed answer registers document 113 with protocol 0600999999 and the date and time
    // 06/03/2024 14:05:06.
    void doisAtendentesUmRegistroMDFe() {
        // Clerk 2 records the same registration of CT-e 8113 and holds it uncommitted; clerk 1's
        // recording waits for the CT-e and then finds the MDF-e row there.
        TXMLAverbacao r = LeRetornoAverbacao(QStringLiteral(
            "<Response><AVERBADO><NUMDOC>113</NUMDOC><PROTOCOLO><DATA>06/03/2024</DATA><HORA>14:05:06</HORA>"
            "<PROTOCOLONUMERO>0600999999</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Response>"));
        // The second connection opens a transaction, locks 8113's row and inserts the MDF-e
        // registration without committing. It then commits after 400 ms from another thread.
        PGconn* outro = m_tdb.connect(QStringLiteral("operador2"));
        test::execOn(outro, QStringLiteral("BEGIN"));
        test::execOn(outro, QStringLiteral("SELECT id_cte FROM brexa_fis.cte WHERE id_cte = 8113 FOR UPDATE"));
        test::execOn(outro, QStringLiteral("INSERT INTO brexa_fis.mdfe_seguro_averbacao VALUES "
                                           "(nextval('brexa_fis.sq_mdfe_seguro_averbacao'), 8113, '0600999999')"));
        std::thread segundo([outro] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            test::execOn(outro, QStringLiteral("COMMIT"));
        });
        // This call runs on the fixture's connection while the other transaction holds the lock.
        // Exactly one MDF-e row must result after both finish.
        AverbacaoSeguroCTe::GravaRetornoAverbacao(*m_db, r, false, 8113);
        // The thread uses the other connection, so it must be joined before that connection is
        // closed.
        segundo.join();
        PQfinish(outro);
        QCOMPARE(valor("SELECT count(*) FROM brexa_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 8113"),
                 QStringLiteral("1"));
        QCOMPARE(seguro(8113, "situacao_averbacao"), QStringLiteral("A"));
    }

    // The DO block creates the role only if it is missing. The grants allow reads, writes only to
    // the IN-clause table and sequence use. 8103 was left in 'P' by the first lot test, so it goes
    // back to 'D' to be selectable.
    void leituraNaoEnvia() {
        // A login that may only read: the first setter is refused and nothing reaches the manager.
        m_tdb.exec(QStringLiteral(
            "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'leitor_cte') THEN "
            "CREATE ROLE leitor_cte LOGIN; END IF; END $$;"
            "GRANT USAGE ON SCHEMA brexa, brexa_fis, brexa_nfe, brexa_ven, oracle TO leitor_cte;"
            "GRANT SELECT ON ALL TABLES IN SCHEMA brexa_fis, brexa_nfe, brexa_ven TO leitor_cte;"
            "GRANT SELECT, INSERT, DELETE ON brexa.clausula_in TO leitor_cte;"
            "GRANT SELECT ON ALL TABLES IN SCHEMA brexa TO leitor_cte;"
            "GRANT USAGE ON ALL SEQUENCES IN SCHEMA brexa_fis TO leitor_cte;"
            "UPDATE brexa_fis.cte SET situacao = 'D' WHERE id_cte = 8103;"));
        PGconn* leitor = m_tdb.connect(QStringLiteral("leitor_cte"));
        // The fixture's Database is dropped for the block and a local one is bound to the
        // read-only connection.
        m_db.reset();
        {
            db::Database d;
            d.bind(leitor);
            const int antes = envios();
            RoteiroCTe r = roteiro();
            r.EnviaCTe(r.selecionarCTe({8103}));
            QCOMPARE(envios(), antes);
            // The refusal is reported at the first update, the emission form, before any lot is
            // posted.
            QVERIFY(registrouVermelho(QStringLiteral("Problemas ao setar a forma de Emissão do CTe!")));
        }
        PQfinish(leitor);
        // The fixture's Database is rebuilt on its own connection, so later queries and slots run
        // as before.
        m_db = std::make_unique<db::Database>();
        m_db->bind(m_conn);
        // The refused update left 8103 in typing.
        QCOMPARE(situacao(8103), QStringLiteral("D"));
    }

    // The trigger ends the session on the first insert of an MDF-e registration, partway through
    // recording. This is the last slot, so no later slot inserts under the trigger. 8111 is reset
    // so that a successful answer starts from nothing.
    void sessaoEncerradaNaGravacao() {
        // The session ends while the registration is recorded: nothing of it stays, a red line.
        m_tdb.exec(QStringLiteral(
            "CREATE FUNCTION brexa_fis.encerra_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ "
            "BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$;"
            "CREATE TRIGGER encerra BEFORE INSERT ON brexa_fis.mdfe_seguro_averbacao FOR EACH ROW "
            "EXECUTE FUNCTION brexa_fis.encerra_sessao();"
            "UPDATE brexa_fis.cte_seguro SET situacao_averbacao = NULL, numero_averbacao = NULL WHERE id_cte = 8111;"
            "UPDATE brexa_fis.cte_viagem_pedido_seguro SET numero_averbacao = NULL WHERE id_cte_viagem_pedido = 8111;"
            "UPDATE brexa_fis.cte SET situacao = 'A' WHERE id_cte = 8111;"));
        m_seguradora.defineResposta(chaveCTeRoteiro(111), FakeSeguradora::Tipo::Averbado);
        averbaCTes({8111});
        // Both the CT-e insurance row and the trip order lack the number, so none of the recording
        // survived the lost session.
        QCOMPARE(seguro(8111, "coalesce(situacao_averbacao, '-') || coalesce(numero_averbacao, '-')"), QStringLiteral("--"));
        QCOMPARE(valor("SELECT numero_averbacao FROM brexa_fis.cte_viagem_pedido_seguro WHERE id_cte_viagem_pedido = 8111"),
                 QString());
        QVERIFY(registrouVermelho(QStringLiteral("Averbação Seguro. CTe 111: ")));
    }
};

// Creates the application object, runs every slot of the class in declaration order and returns
// the failure count.
QTEST_MAIN(TstCteRoteiro)
#include "tst_cte_roteiro.moc"
