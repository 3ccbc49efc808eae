// The manager's records and small routines on the stand-in database (the CT-e cancellation
// against the fake manager): a CT-e cancelled, refused and issued outside the system; the
// pre-printed invoice's cancellation; marking printed; the occurrence check; the retained ICMS-ST
// of three outgoing invoices sharing one entry; the order-category profile; the technical-note
// date; the NF-e text's AUTXML, export tags and export details with and without drawback.
#include "ErroEdoc.h"
#include "FakeManagerEdoc.h"
#include "FakeManagerEdocSaidas.h"
#include "ParametrosEdoc.h"
#include "RotinasSaidas.h"
#include "SaidasEdoc.h"

#include "boundfixture.h"
#include "db/dataset.h"
#include "db/field.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;

namespace {

// Runs the output routines against a PostgreSQL test database and the local manager m_fake,
// checking both the rows the routines write and the requests m_fake records. initTestCase starts
// m_fake, loads fixtureRotinas with its port so the parameters row points at it, reads company
// 74's parameters and sets up the client and cookie; every slot relies on that order. init clears
// the log and the cancellation data before each slot, leaving only cancelar set. Later slots add
// their own rows with m_tdb.exec, deleting reused ids first or through a scope guard. kCte1 to
// kCte4 are the keys of CT-e rows 1 to 4.
const QString kCte1 = QStringLiteral("35240312345678000195570010000041011000041016");
const QString kCte2 = QStringLiteral("35240312345678000195570010000041021000041021");
const QString kCte3 = QStringLiteral("35240312345678000195570010000041031000041027");
const QString kCte4 = QStringLiteral("35240312345678000195570010000041041000041032");

QString fixtureRotinas(quint16 porta) {
    return QStringLiteral(
               "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES (74, "
               "'Frigorífico', '12.345.678/0001-95', 'MT', 'CUIABÁ');"
               "INSERT INTO brexa_mat.estado (codigo_orgao_sefaz, uf, fuso_horario) VALUES (51, 'MT', '-04:00');"
               "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
               "edoc_senha, edoc_delimitador) VALUES (74, '127.0.0.1', %1, 'G1', 'fiscal', 'S3gr3d0', '|');"
               "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, chave_acesso, situacao, "
               "justificativa_cancelamento, documento_emitido_fora_sistema) VALUES "
               "(1, 74, 4101, '%2', 'A', NULL, 0), (2, 74, 4102, '%3', 'A', NULL, 0), "
               "(3, 74, 4103, '%4', 'A', 'Frete em duplicidade', 1), (4, 74, 4104, '%5', 'A', NULL, 0);"
               "INSERT INTO brexa_fis.categoria_cte (sequencial_categoria_cte, documento_emitido_fora_sistema) VALUES (9, 1);"
               "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, chave_acesso, situacao, "
               "documento_emitido_fora_sistema, sequencial_categoria_cte) VALUES "
               "(5, 74, 4105, '51240312345678000195570010000041051000041050', 'A', 0, 9);"
               "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, valor_recebido) VALUES (77, 10.50);"
               "INSERT INTO brexa_fis.cte_titulo_receber VALUES (4, 77);"
               "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
               "situacao, categoria) VALUES (9101, 74, '1', 5101, 'A', 12), (9102, 74, '1', 5102, 'D', NULL);"
               "INSERT INTO brexa_ven.categoria_pedido (id_categoria_pedido, sequencial_categoria_pedido, "
               "identificacao_perfil) VALUES (12, 12, 'MARKETPLACE');"
               "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido) VALUES "
               "(601, 9101, 3001), (602, 9102, 3002);"
               "INSERT INTO brexa_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, sequencial_pedido) VALUES (1, 3001);"
               "INSERT INTO brexa_ven.entidade (id_entidade, cnpj_cpf) VALUES (700, '98.765.432/0001-10'), "
               "(701, '123.456.789-09');"
               "INSERT INTO brexa_nfe.nota_fiscal_autoriza_xml VALUES (9101, 700), (9101, 701);"
               "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_drawnback) VALUES "
               "(11, 9101, '20240000123'), (12, 9101, NULL), (13, 9101, '20249999999');"
               "INSERT INTO brexa_nfe.item_nota_export_indireta VALUES (11, 1, '240012345678999', '%2', 60.5), "
               "(11, 2, '240012345679', '%3', 39.5), (12, 1, '240000000001', '%3', 1);"
               "INSERT INTO brexa_nfe.item_nota_exportacao VALUES (11, '20240000123', '240012345678', '%2', 100);")
        .arg(porta)
        .arg(kCte1, kCte2, kCte3, kCte4);
}

} // namespace

// Owns the manager, the client and the data and log that routines write to. m_tdb and m_db come
// from BoundFixture, since neither is declared here.
class TstEdocsSaidasRotinas : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    // Configured once in initTestCase from m_parametros, then passed to every RotinasSaidas and
    // SaidasEdoc the slots build.
    ClienteManagerEdoc m_cliente;
    ParametrosEdoc m_parametros;
    // Reset by init before each slot. Routines read the justification from it, and for a CT-e
    // issued outside the system they write the stored one back.
    DadosCancelamento m_dados;
    // Collects each line the routines report, so slots can check its text and colour.
    QList<LinhaLog> m_log;

    // Returns the first value of a query as text.
    QString valor(const QString& sql) { return m_tdb.value(sql); }
    QString situacaoCte(int id) {
        return valor(QStringLiteral("SELECT situacao FROM brexa_fis.cte WHERE id_cte = %1").arg(id));
    }
    // Builds a new RotinasSaidas per call over the shared client, parameters and data, with a
    // callback that appends to m_log.
    RotinasSaidas rotinas() {
        return RotinasSaidas(m_cliente, m_parametros, m_dados, [this](const LinhaLog& l) { m_log << l; });
    }

private slots:
    // inicia must succeed before the port is known. The fixture needs the port, the parameters
    // need the fixture, and the cookie is built from the parameters and their CNPJ, so these steps
    // cannot be reordered.
    void initTestCase() {
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixtureRotinas(m_fake.porta()));
        m_parametros = LeParametrosEdoc(74);
        m_cliente.configura(m_parametros);
        m_fake.defineCookie(MontaCookie(m_parametros, m_parametros.cnpj));
        m_fake.saidas();
    }
    void cleanupTestCase() { release(); }
    // Each slot starts from an empty log and empty data with cancelar set, so one slot's
    // justification never leaks into the next.
    void init() {
        m_log.clear();
        m_dados = DadosCancelamento{};
        m_dados.cancelar = true;
    }

    // The justification reaches m_fake as typed, "&" included. The date field carries MT's time
    // zone -04:00, and the CNPJ arrives without marks. Exactly one cancellation call row is stored
    // for rotina cancelar_cte.
    void cteCancelado() {
        m_dados.justificativa = QStringLiteral("Tomador errado & frete refeito");
        rotinas().CancelaCTe(1);
        QCOMPARE(situacaoCte(1), QStringLiteral("C"));
        const auto& c = m_fake.saidas().cancelamentosCTe;
        QCOMPARE(c.size(), 1);
        QCOMPARE(c.first().justificativa, m_dados.justificativa);
        QCOMPARE(c.first().data, QStringLiteral("-04:00"));
        QCOMPARE(c.first().cnpj, QStringLiteral("12345678000195"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE rotina = 'cancelar_cte' AND id_documento = 1"),
                 QStringLiteral("1"));
    }

    // A refusal with code 220 leaves CT-e 2 in A and stores no cancellation call. It also logs the
    // manager's message in red.
    void cteRecusado() {
        m_fake.saidas().recusas.insert(kCte2, {QStringLiteral("220"), QStringLiteral("Rejeicao: Prazo de cancelamento superior")});
        m_dados.justificativa = QStringLiteral("Tomador errado");
        rotinas().CancelaCTe(2);
        QCOMPARE(situacaoCte(2), QStringLiteral("A"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 2"), QStringLiteral("0"));
        QVERIFY(m_log.contains(LinhaLog{QStringLiteral("Rejeicao: Prazo de cancelamento superior"), CorLog::Vermelho}));
    }

    void cteForaDoSistema() {
        // No request; the database cancellation is committed: a second session sees it.
        const int antes = int(m_fake.requisicoes().size());
        rotinas().CancelaCTe(3);
        QCOMPARE(int(m_fake.requisicoes().size()), antes);
        QCOMPARE(situacaoCte(3), QStringLiteral("C"));
        // No transaction is left open after the routine.
        QVERIFY(!m_db->inTransaction());
        // m_dados began with no justification, and the routine copied in the stored one.
        QCOMPARE(m_dados.justificativa, QStringLiteral("Frete em duplicidade"));
    }

    void cteDeCategoriaForaDoSistema() {
        // The category says the CT-e was issued outside the system: no request either.
        const int antes = int(m_fake.requisicoes().size());
        rotinas().CancelaCTe(5);
        QCOMPARE(int(m_fake.requisicoes().size()), antes);
        QCOMPARE(situacaoCte(5), QStringLiteral("C"));
    }

    // CT-e 4 has a received bill linked, so it stays in A and the last log line says why.
    void cteComTituloRecebido() {
        rotinas().CancelaCTe(4);
        QCOMPARE(situacaoCte(4), QStringLiteral("A"));
        QVERIFY(m_log.last().texto.startsWith(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo")));
    }

    // The saved file holds exactly the bytes m_fake returned, UTF-8 accents included, and m_fake
    // saw a query with group, CNPJ and key. CT-e 2 has no XML there, so its empty answer throws.
    void xmlEEmailDoCTe() {
        QTemporaryDir pasta;
        const QByteArray xml = QStringLiteral("<cteProc><xNome>Transportes São Cristóvão</xNome></cteProc>").toUtf8();
        m_fake.saidas().xmlsCTe.insert(kCte1, xml);
        SaidasEdoc s(m_cliente, m_parametros, m_dados, [this](const LinhaLog& l) { m_log << l; });
        const QString caminho = s.ExportaXMLCTe(kCte1, pasta.path());
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), xml);
        QCOMPARE(m_fake.saidas().consultasXmlCTe.last(),
                 QStringLiteral("Grupo=G1&CNPJ=12345678000195&chavenota=") + kCte1);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, s.ExportaXMLCTe(kCte2, pasta.path())); // empty answer
        // An address of type FA gives entity 700 an e-mail for the CT-e.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                                  "VALUES (90, 700, 'FA', 'cte@tomador.com.br')"));
        // With 4 the fifth participant is chosen, here the taker 700. With 0 it is the first, and
        // with 9 an empty participant whose id is 0.
        const ParticipanteCTe tomador = DestinatarioEmailCTe(4, {}, {}, {}, {}, {700, QStringLiteral("Tomador")});
        s.EnviaEmailCTe(kCte1, tomador.razaoSocial, QStringLiteral("4101"), tomador.idEntidade);
        QCOMPARE(m_fake.saidas().emailsCTe.size(), 1);
        QCOMPARE(m_fake.saidas().emailsCTe.first().value(QStringLiteral("Assunto")),
                 QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: 4101"));
        QVERIFY(m_log.contains(LinhaLog{QStringLiteral("Email enviado com sucesso! CTe: 4101 ! Destinatário :Tomador"),
                                        CorLog::Verde}));
        // Entity 701 has no e-mail row, so nothing is sent and a red line names the recipient and
        // the CT-e.
        s.EnviaEmailCTe(kCte1, QStringLiteral("Ninguém"), QStringLiteral("4101"), 701);
        QCOMPARE(m_log.last(), (LinhaLog{QStringLiteral("Não existe email cadastrado para destinatário: Ninguém, cte :4101"),
                                         CorLog::Vermelho}));
        QCOMPARE(DestinatarioEmailCTe(0, {1, QStringLiteral("R")}, {}, {}, {}, {}).razaoSocial, QStringLiteral("R"));
        QCOMPARE(DestinatarioEmailCTe(9, {1, QStringLiteral("R")}, {}, {}, {}, {}).idEntidade, qint64(0));
    }

    // Note 9102 starts in D, so the first cancellation is refused with a message naming the
    // "Impressa" situation. After MarcaNotaImpressa sets A, the second one sets C and stores the
    // default justification, because m_dados has none.
    void notaImpressa() {
        rotinas().CancelaNotaImpressa(9102);
        QVERIFY(m_log.last().texto.contains(QStringLiteral("\"Impressa\"")));
        MarcaNotaImpressa(9102);
        QCOMPARE(valor("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 9102"), QStringLiteral("A"));
        rotinas().CancelaNotaImpressa(9102);
        QCOMPARE(valor("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 9102"), QStringLiteral("C"));
        QCOMPARE(valor("SELECT justificativa FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 9102"),
                 QStringLiteral("Erro na Digitação da Nota Fiscal"));
    }

    // Up to 50 notes in D pass. With 51 the count text wins although all are A, so the count is
    // checked first. A mix with A gets the situation text, and an empty selection also returns a
    // message.
    void selecaoImpressao() {
        QCOMPARE(ValidaSelecaoImpressao(QStringList(50, QStringLiteral("D"))), std::nullopt);
        QCOMPARE(ValidaSelecaoImpressao(QStringList(51, QStringLiteral("A"))).value_or(QString()),
                 QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"));
        QCOMPARE(ValidaSelecaoImpressao({QStringLiteral("D"), QStringLiteral("A")}).value_or(QString()),
                 QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"));
        QVERIFY(ValidaSelecaoImpressao({}));
    }

    void ocorrenciaEPerfil() {
        // Order 3001 of note 9101 has an occurrence row and category 12 with profile MARKETPLACE.
        // Note 9102's order has neither, giving false and an empty profile.
        QVERIFY(VerificaBO(9101));
        QVERIFY(!VerificaBO(9102));
        QCOMPARE(PerfilCategoriaPedidoNFe(9101), QStringLiteral("MARKETPLACE"));
        QCOMPARE(PerfilCategoriaPedidoNFe(9102), QString());
        QCOMPARE(ValidadeNotaTecnica(QStringLiteral("2021.001"), QStringLiteral("1.01"), 999, QString()), QDate(2021, 1, 1));
        // An MDF-e that does not exist: 01/01/2021, not in force.
        QVERIFY(!NotaTecnica2021Vigente(999, QString()));
        // One whose company's note started yesterday on the server's clock is in force; tomorrow not.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa) VALUES (31, 74);"
                                  "INSERT INTO brexa_pdv.vigencia_nota_tecnica (codigo_empresa, nota_tecnica, versao, "
                                  "data_vigencia) VALUES (74, '2021.001', '1.01', brexa.sysdate() - interval '1 day')"));
        QVERIFY(NotaTecnica2021Vigente(31, QStringLiteral("Produção")));
        // Moving the start to tomorrow turns the same MDF-e's note off.
        m_tdb.exec(QStringLiteral("UPDATE brexa_pdv.vigencia_nota_tecnica SET data_vigencia = brexa.sysdate() + interval '1 day' "
                                  "WHERE codigo_empresa = 74"));
        QVERIFY(!NotaTecnica2021Vigente(31, QStringLiteral("Produção")));
    }

    void icmsStDeTresNotas_data() {
        QTest::addColumn<QString>("usadas");
        QTest::addColumn<QString>("disponiveis");
        // Entry 100 units; outgoing 801 and 802 keep theirs, 803 is undone.
        QTest::newRow("sobra") << "30,50,20" << "20.0000,20.0000,20.0000";
        QTest::newRow("zero") << "40,60,20" << "0.0000,0.0000,0.0000";
    }
    void icmsStDeTresNotas() {
        QFETCH(QString, usadas);
        QFETCH(QString, disponiveis);
        const QStringList u = usadas.split(QLatin1Char(','));
        // The setup is rebuilt per row: ids 1 to 4 are material 42 of entry 5501, and id 5 is
        // material 43, which must stay at 99.
        m_tdb.exec(QStringLiteral(
            "DELETE FROM brexa_ven.controle_icmsst_retido;"
            "DELETE FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = 5501;"
            "DELETE FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 5501;"
            "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (5501, 74);"
            "INSERT INTO brexa_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade) VALUES "
            "(5501, 42, 100);"
            "INSERT INTO brexa_ven.controle_icmsst_retido VALUES "
            "(1, 5501, 801, 42, %1, 99), (2, 5501, 802, 42, %2, 99), (3, 5501, 802, 42, 0, 99), "
            "(4, 5501, 803, 42, %3, 99), (5, 5501, 804, 43, 5, 99);")
                       .arg(u[0], u[1], u[2]));
        // Recalculation runs before 803's rows are deleted, so the expected list has three values:
        // row 4 is gone.
        RecalculaIcmsStRetido(803);
        ExcluiControleIcmsStRetido(803);
        QCOMPARE(valor("SELECT string_agg(CAST(unidades_disponiveis AS varchar), ',' ORDER BY id_controle_icmsst_retido) "
                       "FROM brexa_ven.controle_icmsst_retido WHERE codigo_material = 42"),
                 disponiveis);
        // Another material's row is untouched.
        QCOMPARE(valor("SELECT unidades_disponiveis FROM brexa_ven.controle_icmsst_retido WHERE id_controle_icmsst_retido = 5"),
                 QStringLiteral("99.0000"));
    }

    void preferenciasDeImpressao() {
        // No preference row exists and user OPERADOR points at entity 800.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa.usuario_preferencias;"
                                  "INSERT INTO brexa_rh.funcionario (username, id_entidade) VALUES ('OPERADOR', 800) "
                                  "ON CONFLICT (username) DO UPDATE SET id_entidade = 800"));
        // The first read returns id 0 with entity 800 and the flag off.
        PreferenciasImpressao p = LePreferenciasImpressao();
        QCOMPARE(p.idEntidade, qint64(800));
        QCOMPARE(p.id, qint64(0));
        QCOMPARE(p.utilizaImpressaoEdoc, 0);
        // With the flag off the printer is stored as null although a name is passed.
        GravaPreferenciasImpressao(p, false, QStringLiteral("HP Fiscal"));
        QCOMPARE(valor("SELECT concat_ws(';', utiliza_impressao_edoc, coalesce(impressora, 'nulo'), id_entidade) "
                       "FROM brexa.usuario_preferencias"),
                 QStringLiteral("0;nulo;800"));
        p = LePreferenciasImpressao();
        QVERIFY(p.id != 0);
        // Saving with the id just read updates that row, so one row remains, now with flag 1 and
        // the printer.
        GravaPreferenciasImpressao(p, true, QStringLiteral("HP Fiscal"));
        p = LePreferenciasImpressao();
        QCOMPARE(p.utilizaImpressaoEdoc, 1);
        QCOMPARE(p.impressora, QStringLiteral("HP Fiscal"));
        QCOMPARE(valor("SELECT count(*) FROM brexa.usuario_preferencias"), QStringLiteral("1"));
    }

    void cupomNaConexaoDoPdv() {
        // The point-of-sale connection is a second session of its own.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_pdv.modelo_documento_efd VALUES (3, '65');"
                                  "INSERT INTO brexa_pdv.cupom VALUES (51, 74, 3), (52, 75, NULL);"));
        // The second connection is bound to a Database named PDV. The scope guard finishes it on
        // every exit from the slot, including an early return after a failed check.
        PGconn* outra = m_tdb.connect();
        const auto fecha = qScopeGuard([outra] { PQfinish(outra); });
        db::Database pdv(QStringLiteral("PDV"));
        pdv.bind(outra);
        // Coupon 99 does not exist and gives 0. Coupon 52 has no model and gives an empty string.
        QCOMPARE(empresaDoCupom(pdv, 51), 74);
        QCOMPARE(empresaDoCupom(pdv, 99), 0);
        QCOMPARE(ModeloDocumentoCupom(pdv, 51), QStringLiteral("65"));
        QCOMPARE(ModeloDocumentoCupom(pdv, 52), QString());
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_pdv.categoria_pedido VALUES (4, 'IFOOD')"));
        QCOMPARE(PerfilCategoriaPedidoPDV(pdv, 4), QStringLiteral("IFOOD"));
        QCOMPARE(PerfilCategoriaPedidoPDV(pdv, 5), QString());
        pdv.unbind();
    }

    void dataFaturamentoDoRomaneio() {
        // Billing day 10 May 2024 is open (A) for company 74; ON CONFLICT lets the slot run on a
        // database that already has it.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_fis.controle_data_faturamento VALUES ('2024-05-10', 74, 'A') "
                                  "ON CONFLICT DO NOTHING"));
        // The data set is built in memory with only two fields and three rows.
        db::DataSet r;
        r.addField(QStringLiteral("forma_emissao"), db::FieldType::Integer);
        r.addField(QStringLiteral("DATA_SAIDA_ENTRADA"), db::FieldType::Date);
        r.open();
        const QList<QPair<int, QDate>> linhas{{1, QDate(2024, 5, 10)}, {5, QDate(2024, 5, 9)}, {1, QDate(2024, 5, 10)}};
        for (const auto& [forma, data] : linhas) {
            r.append();
            r.fieldByName(QStringLiteral("forma_emissao")).setAsInteger(forma);
            r.fieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).setValue(data);
            r.post();
        }
        r.setRecNo(2);
        // The contingency invoice of another day is not checked; the cursor stays put.
        ValidarDataFaturamentoRomaneio(r, 1, QDate(2024, 5, 10), 74);
        QCOMPARE(r.recNo(), 2);
        QVERIFY(!r.eof());
        // Moving row 1 to 11 May makes the check throw while the cursor is on row 3, so the check
        // looks beyond the current row and still puts the cursor back.
        r.setRecNo(1);
        r.edit();
        r.fieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).setValue(QDate(2024, 5, 11));
        r.post();
        r.setRecNo(3);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ValidarDataFaturamentoRomaneio(r, 1, QDate(2024, 5, 10), 74));
        QCOMPARE(r.recNo(), 3);
        // Control off: nothing is checked.
        ValidarDataFaturamentoRomaneio(r, 0, QDate(2024, 5, 10), 74);
    }

    // In these rows an assessment counts as closed only with a closing date, a situation of F or
    // null, and the lot's slaughter day. Situation A or no closing date leaves it open.
    void apuracaoSigsif_data() {
        QTest::addColumn<QString>("fechamento");
        QTest::addColumn<QString>("situacaoApuracao");
        QTest::addColumn<QString>("dataApuracao");
        QTest::addColumn<bool>("fechada");
        QTest::newRow("fechada") << "'2024-03-06 18:00:00'" << "'F'" << "2024-03-05" << true;
        QTest::newRow("aberta sem fechamento") << "NULL" << "'F'" << "2024-03-05" << false;
        QTest::newRow("fechamento mas situacao A") << "'2024-03-06 18:00:00'" << "'A'" << "2024-03-05" << false;
        QTest::newRow("fechamento sem situacao") << "'2024-03-06 18:00:00'" << "NULL" << "2024-03-05" << true;
        // The lot is listed in an assessment of another slaughter day: not the lot's assessment.
        QTest::newRow("apuracao de outro dia") << "'2024-03-06 18:00:00'" << "'F'" << "2024-03-04" << false;
    }
    void apuracaoSigsif() {
        QFETCH(QString, fechamento);
        QFETCH(QString, situacaoApuracao);
        QFETCH(QString, dataApuracao);
        QFETCH(bool, fechada);
        // Tables are emptied child first before each row. %1 and %2 go in unquoted because the
        // table holds SQL literals such as NULL.
        m_tdb.exec(QStringLiteral(
            "DELETE FROM brexa_pcp.sigsif_apuracao_abate_lote; DELETE FROM brexa_pcp.sigsif_apuracao_abate;"
            "DELETE FROM brexa_pec.acerto_lote; DELETE FROM brexa_pec.lote_abate; DELETE FROM brexa_pec.acerto;"
            "INSERT INTO brexa_pec.acerto (sequencial_acerto, id_ordem_compra_gado, codigo_empresa) VALUES (1, 300, 74);"
            "INSERT INTO brexa_pec.lote_abate (id_lote_abate, data_abate) VALUES (10, '2024-03-05');"
            "INSERT INTO brexa_pec.acerto_lote (sequencial_acerto, id_lote_abate) VALUES (1, 10);"
            "INSERT INTO brexa_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, data_abate, fechamento_data, situacao) VALUES (7, '%3', %1, %2);"
            "INSERT INTO brexa_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) VALUES (7, 10);")
                       .arg(fechamento, situacaoApuracao, dataApuracao));
        QCOMPARE(OrdemCompraApuracaoFechada(300), fechada);
        // Order 301 has no settlement, so it is never closed.
        QVERIFY(!OrdemCompraApuracaoFechada(301));
    }

    // Each authorised entity of note 9101 becomes its own AUTXML part with marks removed: the
    // 14-digit number as CNPJ_GA02 and the 11-digit one as CPF_GA03. Note 9102 has none and adds
    // nothing.
    void autorizadosXML() {
        QStringList tx2;
        AdicionaAutorizadosXML(tx2, 9101);
        QCOMPARE(tx2, (QStringList{"INCLUIRPARTE=AUTXML", "CNPJ_GA02=98765432000110", "SALVARPARTE=AUTXML",
                                   "INCLUIRPARTE=AUTXML", "CPF_GA03=12345678909", "SALVARPARTE=AUTXML"}));
        tx2.clear();
        AdicionaAutorizadosXML(tx2, 9102);
        QVERIFY(tx2.isEmpty());
    }

    // Item 11's export row gives drawback, registration, key and quantity, the quantity with four
    // decimals. Item 12 has no export row and adds nothing.
    void exportacaoItem() {
        QStringList tx2;
        AdicionaExportacaoItem(tx2, 11);
        QCOMPARE(tx2, (QStringList{"nDraw_I51=20240000123", "nRE_I53=240012345678", "chNFe_I54=" + kCte1,
                                   "qExport_I55=100.0000"}));
        tx2.clear();
        AdicionaExportacaoItem(tx2, 12);
        QVERIFY(tx2.isEmpty());
    }

    // Each indirect-export row of an item becomes a detExport part holding the item's drawback, if
    // any, and a nested ExportInd part. Item 11 has two rows; its first registration, 15
    // characters in the table, comes out as its first 12. Item 12 has no drawback, item 13 only a
    // drawback, and item 14 nothing.
    void detExport_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("duas com drawback")
            << 11
            << QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20240000123", "INCLUIRPARTE=ExportInd",
                           "nRE_I53=240012345678", "chNFe_I54=" + kCte1, "qExport_I55=60.5000", "SALVARPARTE=ExportInd",
                           "SALVARPARTE=detExport", "INCLUIRPARTE=detExport", "nDraw_I51=20240000123",
                           "INCLUIRPARTE=ExportInd", "nRE_I53=240012345679", "chNFe_I54=" + kCte2,
                           "qExport_I55=39.5000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"};
        QTest::newRow("uma sem drawback")
            << 12
            << QStringList{"INCLUIRPARTE=detExport", "INCLUIRPARTE=ExportInd", "nRE_I53=240000000001",
                           "chNFe_I54=" + kCte2, "qExport_I55=1.0000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"};
        QTest::newRow("so drawback") << 13
                                     << QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20249999999", "SALVARPARTE=detExport"};
        QTest::newRow("nada") << 14 << QStringList{};
    }
    void detExport() {
        QFETCH(int, item);
        QFETCH(QStringList, linhas);
        QStringList tx2;
        AdicionaDetExport(tx2, item);
        QCOMPARE(tx2, linhas);
    }

    // A loading list has batches when one of its order items carries batches and its entry
    // current-account product is a material with an EFD item type.
    void romaneioPossuiLote_data() {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<qint64>("romaneio");
        QTest::addColumn<bool>("possui");
        QTest::newRow("com lote") << QString() << qint64(7450) << true;
        QTest::newRow("outro romaneio") << QString() << qint64(7451) << false;
        // Each row changes one base row: removing the batch, clearing the material's EFD type or
        // deleting the EFD type row each gives false. List 7451's item has no entry account and
        // gives false too.
        QTest::newRow("sem lote") << "DELETE FROM brexa_ven.item_pedido_lote WHERE id_item_pedido_lote = 7440;"
                                  << qint64(7450) << false;
        QTest::newRow("material sem tipo EFD") << "UPDATE brexa_mat.material SET tipo_item_efd = NULL WHERE codigo_material = 7430;"
                                               << qint64(7450) << false;
        QTest::newRow("tipo EFD desconhecido") << "DELETE FROM brexa_fis.tipo_item_efd WHERE tipo_item_efd = '04';"
                                               << qint64(7450) << false;
    }
    void romaneioPossuiLote() {
        QFETCH(QString, ajuste);
        QFETCH(qint64, romaneio);
        QFETCH(bool, possui);
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fis.tipo_item_efd (tipo_item_efd, descricao) VALUES ('04', 'Produto Acabado');"
            "INSERT INTO brexa_mat.material (codigo_material, nome, tipo_item_efd) VALUES (7430, 'Boi gordo', '04');"
            "INSERT INTO brexa_ven.produto (sequencial_produto, codigo_material) VALUES (7431, 7430), (7432, 7430);"
            "INSERT INTO brexa_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto) VALUES (7433, 7431);"
            "INSERT INTO brexa_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio)"
            "  VALUES (7434, 74, 7450), (7435, 74, 7451);"
            "INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, seq_conta_corrente_entrada)"
            "  VALUES (7436, 7434, 7433), (7437, 7435, NULL);"
            "INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto)"
            "  VALUES (7440, 7436, 7432), (7441, 7437, 7432);") + ajuste);
        // The guard deletes child rows first whatever the check's outcome, so the next data row
        // can insert the same ids.
        const auto limpa = qScopeGuard([this] {
            m_tdb.exec(QStringLiteral(
                "DELETE FROM brexa_ven.item_pedido_lote WHERE id_item_pedido_lote IN (7440, 7441);"
                "DELETE FROM brexa_ven.item_pedido WHERE sequencial_item_pedido IN (7436, 7437);"
                "DELETE FROM brexa_ven.pedido WHERE sequencial_pedido IN (7434, 7435);"
                "DELETE FROM brexa_ven.conta_corrente_produto WHERE seq_conta_corrente = 7433;"
                "DELETE FROM brexa_ven.produto WHERE sequencial_produto IN (7431, 7432);"
                "DELETE FROM brexa_mat.material WHERE codigo_material = 7430;"
                "DELETE FROM brexa_fis.tipo_item_efd WHERE tipo_item_efd = '04';"));
        });
        QCOMPARE(RomaneioPossuiLote(romaneio), possui);
    }

    // After a document of a send, its number, series and key as stored reach the sent list and
    // the sheet's row of that invoice; the sheet's other rows and an invoice that is gone stay.
    void atualizaNumeracao() {
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, chave_acesso,"
            "  situacao) VALUES (7460, 74, NULL, NULL, NULL, 'D'), (7461, 74, '1', 77, NULL, 'D');"));
        const auto limpa = qScopeGuard([this] {
            m_tdb.exec(QStringLiteral("DELETE FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal IN (7460, 7461)"));
        });
        const QString sql = QStringLiteral(
            "SELECT id_nota_fiscal, numero_documento, serie, chave_acesso FROM brexa_nfe.nota_fiscal"
            " WHERE id_nota_fiscal IN (7460, 7461) ORDER BY id_nota_fiscal");
        // aba and enviados read the same two notes in opposite order before the update below, so
        // only the routine can bring them up to date.
        db::Query aba;
        aba.setCachedUpdates(true);
        aba.setSQL(sql);
        aba.open();
        db::Query enviados;
        enviados.setCachedUpdates(true);
        enviados.setSQL(sql + QStringLiteral(" DESC"));
        enviados.open();
        // enviados is put on 7460, the note updated next.
        QVERIFY(enviados.locate(QStringLiteral("id_nota_fiscal"), 7460));
        // The manager numbered the note while it was sent.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET numero_documento = 999999999, serie = '920',"
                                  "  chave_acesso = '35240312345678000195559200999999991000074601'"
                                  " WHERE id_nota_fiscal = 7460"));
        // The routine reads again the current note of enviados and copies its number, series and
        // key into that row and into aba's row for the same note.
        AtualizaNumeracaoNFe(enviados, &aba);
        const auto linha = [](db::DataSet& ds) {
            return ds.fieldByName(QStringLiteral("id_nota_fiscal")).asString() + QLatin1Char('|') +
                   ds.fieldByName(QStringLiteral("numero_documento")).asString() + QLatin1Char('|') +
                   ds.fieldByName(QStringLiteral("serie")).asString() + QLatin1Char('|') +
                   ds.fieldByName(QStringLiteral("chave_acesso")).asString();
        };
        const QString esperado = QStringLiteral("7460|999999999|920|35240312345678000195559200999999991000074601");
        QCOMPARE(linha(enviados), esperado);
        QCOMPARE(linha(aba), esperado);
        // aba's 7461 row keeps its values, the null key reading as empty.
        QVERIFY(aba.locate(QStringLiteral("id_nota_fiscal"), 7461));
        QCOMPARE(linha(aba), QStringLiteral("7461|77|1|"));
        // A note deleted meanwhile changes nothing.
        QVERIFY(enviados.locate(QStringLiteral("id_nota_fiscal"), 7461));
        m_tdb.exec(QStringLiteral("DELETE FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 7461"));
        AtualizaNumeracaoNFe(enviados, &aba);
        // With 7461 deleted, there is nothing to copy and enviados keeps what it had.
        QCOMPARE(linha(enviados), QStringLiteral("7461|77|1|"));
    }
};

// QTEST_MAIN supplies main() for this class, and the .moc include brings in the Q_OBJECT code for
// a class declared in a .cpp file.
QTEST_MAIN(TstEdocsSaidasRotinas)
#include "tst_edocs_saidas_rotinas.moc"
