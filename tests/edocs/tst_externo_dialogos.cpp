// The fiscal dialogs of the document manager seen from outside: the cancellation's layout and
// checks, the voiding of number ranges against the fake manager over loopback, the observations
// written to every selected document or to none, the EPEC list's ticks, counter, runs and
// regeneration, and the clerk's rights. Run in the clerks' time zone on the stand-in database.
#include "FakeManagerEdoc.h"
#include "RegrasDialogosEdoc.h"
#include "TF_Inutilizacao.h"
#include "TF_eDocCancelamento.h"
#include "TF_eDocContingenciaEPEC.h"
#include "TF_eDocObservacao.h"
#include "TransferenciaExpedicao.h"
#include "DataModule_Library.h"
#include "gerenciadorgravado.h"

#include "boundfixture.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <ctime>

using namespace brexa::edoc_dialogs;
using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::edocs::DocumentoCancelamento;
using brexa::edocs::DocumentoSelecionado;
using brexa::edocs::NotaSelecionada;
using brexa::fakes::FakeManagerEdoc;
using brexa::fakes::RegraFake;
using brexa::fakes::RespostaFake;

// Registers MotivoCancelamento with the meta-type system. QTest::addColumn<MotivoCancelamento> and
// QFETCH need this to store the enum in a data row, so the cancellation tables can use the two
// motives as a column.
Q_DECLARE_METATYPE(MotivoCancelamento)

namespace {

// Loaded once by initTestCase through bindAfter. Rows given negative ids survive every init(),
// because init() deletes only voidings with positive ids. Company 1 has manager parameters and
// company 2 has none. Entity 501 shares company 1's tax number, while 502 and the customer 600 do
// not. The trigger function looks up a row of brexa.recusa_teste by table name and by the key
// column named in the trigger argument. A NULL id matches every row of that table. Mode 'encerra'
// ends the writing session; any other mode raises.
const char* const kFixtureDialogos =
    "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc) VALUES\n"
    "  (1, 'Frigorifico Teste', '12.345.678/0001-95'), (2, 'Filial Sem Gerenciador', '33.444.555/0001-66');\n"
    "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,\n"
    "  edoc_delimitador) VALUES (1, '127.0.0.1', 1, 'G1', 'U1', 'S1', '|');\n"
    "INSERT INTO brexa_ven.parametros (codigo_empresa, utiliza_nfe, exige_recepcao_cancelamento, realiza_recepcao_auto,\n"
    "  serie_nfse) VALUES (1, 1, 1, 0, '900');\n"
    "INSERT INTO brexa_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES\n"
    "  (501, 7001, 'Transportes Proprios', '12.345.678/0001-95'),\n"
    "  (502, 7002, 'Transportes Terceiros', '11.222.333/0001-44'),\n"
    "  (600, 8001, 'Cliente EPEC', '22.333.444/0001-55');\n"
    "INSERT INTO brexa_ven.transportadora (sequencial_transportadora, id_entidade, gerar_conhecimento_transporte)\n"
    "  VALUES (1, 501, 1), (2, 502, 1);\n"
    // Earlier voidings: two NF-e series and the company's NFS-e series, one without a protocol.
    "INSERT INTO brexa_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao,\n"
    "  usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao) VALUES\n"
    "  (-1, '1', 1, 2, TIMESTAMP '2024-01-10 10:00:00', 'OPERADOR', 'Falha anterior do emissor', 1, '111', 1),\n"
    "  (-2, '900', 5, 5, TIMESTAMP '2024-01-11 10:00:00', 'OPERADOR', 'Falha anterior do emissor', 1, '222', 1),\n"
    "  (-3, '1', 9, 9, TIMESTAMP '2024-01-12 10:00:00', 'OPERADOR', 'Falha anterior do emissor', 1, NULL, 1);\n"
    // Cancellation: the origin order of the document's loading list, its outgoing invoice, a closed
    // and an open reception, a destination order whose second product is a composition and one
    // that passes.
    "INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (70, 1, 0), (71, 1, 0), (72, 1, 0);\n"
    "INSERT INTO brexa_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio,\n"
    "  data_emissao) VALUES (7101, 1, 8001, 'A', 70, DATE '2024-03-01'), (7102, 1, 8001, 'A', 71, DATE '2024-03-02'),\n"
    "  (7103, 1, 8001, 'A', 72, DATE '2024-03-03');\n"
    "INSERT INTO brexa_mat.material (codigo_material) VALUES (9801), (9802);\n"
    "INSERT INTO brexa_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) VALUES\n"
    "  (801, 9801, 0), (802, 9802, 1);\n"
    "INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque)\n"
    "  VALUES (71011, 7101, 801, 'L'), (71021, 7102, 801, 'L'), (71022, 7102, 802, 'L'), (71031, 7103, 801, 'L');\n"
    "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, id_nota_fiscal)\n"
    "  VALUES (8001, 1, 7101, 9001);\n"
    // Destination orders refused: a shipped loading list with another order's batches, the order's
    // own batches, a product with similars.
    "INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (73, 1, 1), (74, 1, 1), (75, 1, 0), (76, 1, 0);\n"
    "INSERT INTO brexa_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio)\n"
    "  VALUES (7104, 1, 8001, 'A', 73), (7105, 1, 8001, 'A', 73), (7106, 1, 8001, 'A', 74), (7107, 1, 8001, 'A', 75),\n"
    "  (7108, 1, 8001, 'A', 76);\n"
    "INSERT INTO brexa_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) VALUES (803, 9801, 0);\n"
    "INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque)\n"
    "  VALUES (71041, 7104, 801, 'L'), (71051, 7105, 801, 'L'), (71061, 7106, 801, 'L'), (71071, 7107, 803, 'L'),\n"
    "  (71081, 7108, 801, 'L');\n"
    "INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso)\n"
    "  VALUES (1, 71051, 801, 1.5), (2, 71061, 801, 2.5);\n"
    "INSERT INTO brexa_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido) VALUES (1, 803, NULL);\n"
    "INSERT INTO brexa_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao,\n"
    "  data_encerramento, sequencial_nota_saida) VALUES (31, 1, 'N', DATE '2024-03-05', DATE '2024-03-06', 8001),\n"
    "  (32, 1, 'N', DATE '2024-03-05', NULL, 8001);\n"
    "INSERT INTO brexa_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (311, 31), (321, 32);\n"
    // Observations: two documents of each kind.
    "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, observacoes_corpo) VALUES\n"
    "  (8101, 1, 9101, 'antes'), (8102, 1, 9102, 'antes');\n"
    "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, situacao, id_nota_fiscal,\n"
    "  observacoes_adicionais) VALUES (8201, 1, 'F', 9201, 'antes'), (8202, 1, 'F', 9202, 'antes');\n"
    "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_cte, situacao, observacoes_gerais) VALUES\n"
    "  (9101, 1, 1, 'A', 'antes'), (9102, 1, 2, 'A', 'antes');\n"
    "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe, informacao_complementar) VALUES\n"
    "  (9101, 1, 1, 'A', 'antes'), (9102, 1, 2, 'A', 'antes');\n"
    // EPEC: two notes waiting (P and R), one authorised, one in normal emission, one in typing.
    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, especie, serie, numero_documento, situacao, forma_emissao,\n"
    "  codigo_empresa, id_entidade_dest, nome_dest, valor_total, origem, sequencial_nota, tipo_documento, data_emissao)\n"
    "  VALUES (9501, 'NFE', '1', 501, 'P', 4, 1, 600, 'Cliente EPEC', 10.00, 'F', 8501, 1, TIMESTAMP '2024-03-10 10:00:00'),\n"
    "  (9502, 'NFE', '1', 502, 'R', 4, 1, 600, 'Cliente EPEC', 20.00, 'F', 8502, 1, TIMESTAMP '2024-03-10 10:00:00'),\n"
    "  (9503, 'NFE', '1', 503, 'A', 4, 1, 600, 'Cliente EPEC', 30.00, 'F', 8503, 1, TIMESTAMP '2024-03-10 10:00:00'),\n"
    "  (9504, 'NFE', '1', 504, 'P', 1, 1, 600, 'Cliente EPEC', 40.00, 'F', 8504, 1, TIMESTAMP '2024-03-10 10:00:00'),\n"
    "  (9505, 'NFE', '1', 505, 'D', 4, 1, 600, 'Cliente EPEC', 50.00, 'F', 8505, 1, TIMESTAMP '2024-03-10 10:00:00');\n"
    "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal) VALUES\n"
    "  (8501, 1, 9501), (8502, 1, 9502);\n"
    "INSERT INTO brexa_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, id_item_saida_produto) VALUES\n"
    "  (8501, 801, 85011), (8501, 802, 85012), (8502, 801, 85021);\n"
    // Regeneration by origin: one note per origin with its items, and items of the other
    // livestock table that must stay out of the single-table origins.
    "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, numero_documento, situacao, forma_emissao, codigo_empresa,\n"
    "  id_entidade_dest, origem, sequencial_nota) VALUES\n"
    "  (9601, 601, 'A', 1, 1, 600, 'F', 8601), (9602, 602, 'A', 1, 1, 600, 'A', 8602),\n"
    "  (9603, 603, 'A', 1, 1, 600, 'ES', 8603), (9604, 604, 'A', 1, 1, 600, 'FEA', 8604),\n"
    "  (9605, 605, 'A', 1, 1, 600, 'FEM', 8605), (9606, 606, 'A', 1, 1, 600, 'FE', 8606),\n"
    "  (9607, 607, 'A', 1, 1, 600, 'DS', 8607), (9608, 608, 'A', 1, 1, 600, 'DE', 8608);\n"
    "INSERT INTO brexa_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, id_item_saida_produto) VALUES\n"
    "  (8601, 801, 86011), (8601, 802, 86012);\n"
    "INSERT INTO brexa_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) VALUES (86021, 8602);\n"
    "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, situacao) VALUES (8603, 1, 'F');\n"
    "INSERT INTO brexa_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada) VALUES (86031, 8603);\n"
    "INSERT INTO brexa_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada) VALUES\n"
    "  (86041, 8604), (86052, 8605), (86061, 8606);\n"
    "INSERT INTO brexa_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada) VALUES\n"
    "  (86042, 8604), (86051, 8605), (86062, 8606);\n"
    "INSERT INTO brexa_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada) VALUES (8671, 8607);\n"
    "INSERT INTO brexa_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente) VALUES (8672, 8671);\n"
    "INSERT INTO brexa_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota) VALUES (86071, 8672);\n"
    "INSERT INTO brexa_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (8681, 8608);\n"
    "INSERT INTO brexa_mat.entrada_nota_devolucao (id_entrada_nota_devolucao, id_nota_devolucao) VALUES (8682, 8681);\n"
    "INSERT INTO brexa_pec.item_nota_devolucao (id_item_nota_devolucao, id_entrada_nota_devolucao) VALUES (86081, 8682);\n"
    // Refusals a test switches on: a write of a flagged row raises, or ends its own session.
    "CREATE TABLE brexa.recusa_teste (tabela text, id numeric, modo text);\n"
    "CREATE FUNCTION brexa.recusa_teste_fn() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$\n"
    "DECLARE m text; BEGIN\n"
    "  SELECT modo INTO m FROM brexa.recusa_teste WHERE tabela = TG_TABLE_NAME\n"
    "     AND (id IS NULL OR id = (to_jsonb(NEW) ->> TG_ARGV[0])::numeric);\n"
    "  IF m = 'encerra' THEN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); END IF;\n"
    "  IF m IS NOT NULL THEN RAISE EXCEPTION 'gravacao recusada pelo servidor'; END IF;\n"
    "  RETURN NEW; END $$;\n"
    "CREATE TRIGGER recusa_teste BEFORE UPDATE ON brexa_mat.nota_saida FOR EACH ROW\n"
    "  EXECUTE FUNCTION brexa.recusa_teste_fn('id_nota_fiscal');\n"
    "CREATE TRIGGER recusa_teste BEFORE INSERT ON brexa_mat.inutilizacao_nfe FOR EACH ROW\n"
    "  EXECUTE FUNCTION brexa.recusa_teste_fn('id_inutilizacao_nfe');\n";

// Exactly fifteen characters: the shortest text the motive and justification checks accept.
// kMotivo14 is one character shorter and must be refused.
const QString kMotivo15 = QStringLiteral("Falha no emisso");  // 15 characters
const QString kMotivo14 = QStringLiteral("Falha no emiss");   // 14 characters
// The digits each granting fake response begins with. Tests compare the stored numero_protocolo
// and the dialog's protocolo() against this value.
const QString kProtocolo = QStringLiteral("135180000012345");

// A form body as the service reads it: name and value of each field, in order.
QString decodifica(QByteArray b) {
    b.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}
// Splits the raw body on '&' before decoding, so an '&' typed by the clerk must arrive as %26 to
// stay inside its value. Each pair is cut at its first '='. A pair with no '=' becomes a name with
// an empty value. Order and duplicates are kept, so a field-order check sees exactly what was
// sent.
QList<QPair<QString, QString>> camposDoCorpo(const QByteArray& corpo) {
    QList<QPair<QString, QString>> r;
    for (const QByteArray& par : corpo.split('&')) {
        const int i = par.indexOf('=');
        r << qMakePair(decodifica(i < 0 ? par : par.left(i)), decodifica(i < 0 ? QByteArray() : par.mid(i + 1)));
    }
    return r;
}
// Only the names, in body order. This lets a comparison against the expected field list catch a
// missing, extra or reordered field.
QStringList nomesDosCampos(const QList<QPair<QString, QString>>& campos) {
    QStringList r;
    for (const auto& c : campos) r << c.first;
    return r;
}
// Returns the first field with that name. The "<ausente>" marker makes a missing field fail a
// comparison visibly instead of matching an expected empty value.
QString campo(const QList<QPair<QString, QString>>& campos, const QString& nome) {
    for (const auto& c : campos)
        if (c.first == nome) return c.second;
    return QStringLiteral("<ausente>");
}

// What a panel layout shows, as names, so a failing row says what differs.
QString mostrados(const PaineisCancelamento& p, bool ignoraRecepcao = false) {
    QStringList l;
    if (p.motivo) l << "motivo";
    if (p.recepcao && !ignoraRecepcao) l << "recepcao";
    if (p.pedidoDestino) l << "pedido";
    if (p.documentos) l << "documentos";
    if (p.edRecepcao) l << "edRecepcao";
    if (p.edPedido) l << "edPedido";
    if (p.botaoTransferir) l << "transferir";
    if (p.documentos) {
        if (p.colunaRecepcao) l << "colRecepcao";
        if (p.colunaRecepcao && p.colunaRecepcaoEditavel) l << "colRecepcaoEd";
        if (p.colunaPedido) l << "colPedido";
        if (p.colunasTransferencia) l << "colTransf";
    }
    return l.join(' ');
}

// The shipped-products screen as a recorder: the calls it got and the answers it gives.
struct EstadoTransferencia {
    // One "transfere o>d" or "desfaz o>d" entry per call, in call order. Tests compare the whole
    // list to check both the order and the count of transfers and undos.
    QStringList chamadas;
    bool concluiTransferencia = true;
    bool desfazOk = true;
};
// Holds only a reference to the state. The state must outlive every instance the dialog opens;
// here it is the test object's member m_transf.
class TransferenciaGravada : public TransferenciaExpedicao {
public:
    explicit TransferenciaGravada(EstadoTransferencia& e) : m_e(e) {}
    // Records the transfer before answering, so even a refused transfer shows up in chamadas.
    bool SetarPedidoOrigemDestino(qint64 origem, qint64 destino) override {
        m_e.chamadas << QStringLiteral("transfere %1>%2").arg(origem).arg(destino);
        return m_e.concluiTransferencia;
    }
    // Same recording for an undo. Its result comes from desfazOk, which tests switch to false to
    // drive the failed-undo branches.
    bool DesfazerTransferenciaPedidoOrigemDestino(qint64 origem, qint64 destino) override {
        m_e.chamadas << QStringLiteral("desfaz %1>%2").arg(origem).arg(destino);
        return m_e.desfazOk;
    }

private:
    EstadoTransferencia& m_e;
};

// Puts back what a test changed, also when the test stops half-way.
struct AoSair {
    std::function<void()> acao;
    ~AoSair() { acao(); }
};

// Builds one cancellation row for invoice 8001 of company 1. Only the id, number, origin order and
// reader-item count vary. Rows built with leitor 0 are expected to stay out of the documents grid:
// three rows of which one has 0 give linhasListadas() of 2.
DocumentoCancelamento documentoComLeitor(qint64 id, const QString& numero, qint64 pedido, int leitor) {
    DocumentoCancelamento d;
    d.id_nota_fiscal = id;
    d.numero_documento = numero;
    d.sequencial_nota = 8001;
    d.codigo_empresa = 1;
    d.sequencial_pedido = pedido;
    d.qtd_itens_leitor = leitor;
    return d;
}

} // namespace

// A manager that looks at the list and the session while its resolve road runs.
class GerenciadorEspiao : public GerenciadorGravado {
public:
    std::function<void()> durante;
    void resolve(const QList<NotaSelecionada>& n) override {
        if (durante) durante();
        GerenciadorGravado::resolve(n);
    }
};

// One fixture, fake manager and host folder serve every test. Anything a test may change is put
// back by init() before the next test, or by the test itself.
class TstExternoDialogos : public QObject {
    Q_OBJECT
    BoundFixture f;
    // Started in initTestCase. The port it listens on is written into brexa_nfe.parametros, so the
    // dialogs' requests reach it.
    FakeManagerEdoc m_fake;
    QTemporaryDir m_pastaHost;
    // The recording message service replaced in init(). Tests read the texts, types and buttons of
    // the boxes shown, and queue answers with answer().
    std::shared_ptr<RecordingMessageService> m_msg;
    // Reset before m_msg is replaced in init(), so two scoped services are never alive at once.
    std::unique_ptr<brexa::ScopedMessageService> m_servico;
    // Messages of exceptions that reached the handler installed in initTestCase. init() clears it.
    QStringList m_erros;
    EstadoTransferencia m_transf;

    // Reads one value through f.m_tdb. The transaction tests rely on it not seeing writes made
    // inside an open transaction on f.m_db.
    QString valor(const QString& sql) { return f.m_tdb.value(sql); }
    // Everything the clerk was shown: the boxes and the errors that reached the handler.
    QString vistos() const { return (m_msg->texts() + m_erros).join(QStringLiteral(" || ")); }
    // Every dialog action goes through brexa::guard. Whatever then reaches the exception handler
    // lands in m_erros instead of ending the test.
    void roda(const std::function<void()>& acao) { brexa::guard(acao); }
    // The first box whose text holds `trecho`; nullptr when none.
    const RecordingMessageService::Record* caixa(const QString& trecho) const {
        for (const auto& r : m_msg->records())
            if (r.text.contains(trecho)) return &r;
        return nullptr;
    }
    // Rebuilds the session after a test ended it on purpose. The old binding is released first,
    // then a new connection is opened and bound to a new Database, so later tests talk to a live
    // backend.
    void reconecta() {
        f.release();
        f.m_conn = f.m_tdb.connect();
        f.m_db = std::make_unique<brexa::db::Database>();
        f.m_db->bind(f.m_conn);
    }
    // Adds a POST rule with the given body and mode and leaves every other response field at its
    // default. A test that needs another HTTP status builds its RegraFake by hand.
    void regraInutiliza(const QByteArray& caminho, const QByteArray& corpo,
                        RespostaFake::Modo modo = RespostaFake::Modo::Responde) {
        RegraFake r;
        r.metodo = "POST";
        r.caminho = caminho;
        r.resposta.modo = modo;
        r.resposta.corpo = corpo;
        m_fake.adicionaRegra(r);
    }
    // Sets the four entries directly, with no key events. The arguments come as start, end,
    // series, motive, which is not the widgets' order on screen.
    void preencheNFe(TF_Inutilizacao_eDoc& d, const QString& ini, const QString& fim, const QString& serie,
                     const QString& motivo) {
        d.edSerie->setText(serie);
        d.edNumeroInicial->setText(ini);
        d.edNumeroFinal->setText(fim);
        d.edMotivo->setText(motivo);
    }

private slots:
    // Runs once before the first test. TZ and PGTZ are set and tzset() applied before any
    // connection opens, so the client and the database sessions share the clerks' zone. The ini is
    // written before setHostFolderForTests points the library at the folder. The fake must be
    // listening before its port goes into the parameters.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        QVERIFY(m_pastaHost.isValid());
        QFile ini(m_pastaHost.filePath("notasentrada.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[ManagerEdoc]\nTempoLimite=2\n");
        ini.close();
        brexa::core::TDataModule_Library::setHostFolderForTests(m_pastaHost.path());
        // A zero return from inicia() fails the whole run here, before any test depends on the
        // fake.
        QVERIFY(m_fake.inicia() != 0);
        f.bindAfter(QString::fromUtf8(kFixtureDialogos));
        // Overwrites the fixture's edoc_porta with the port the fake actually listens on.
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_porta = %1").arg(m_fake.porta()));
        // Every shipped-products screen the cancellation dialog opens becomes a recorder bound to
        // m_transf. Its calls and answers are then controlled by the test.
        aberturaTransferenciaExpedicao() = [this](QWidget*) {
            return std::make_unique<TransferenciaGravada>(m_transf);
        };
        // Rethrows the captured exception to read its text. A std::exception contributes what();
        // anything else is recorded as "erro", so it is still counted.
        brexa::setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            } catch (...) {
                m_erros << QStringLiteral("erro");
            }
        });
    }
    // Runs before each test. The old scoped service is dropped before the new recorder is
    // installed. The SQL deletes the voidings with positive ids and keeps the fixture's. It pins
    // the server clock to one fixed timestamp, puts back the observations, the CT-e situations and
    // note 9501's situation, and restores the reception parameters that some tests change.
    void init() {
        m_servico.reset();
        m_msg = std::make_shared<RecordingMessageService>();
        m_servico = std::make_unique<brexa::ScopedMessageService>(m_msg);
        m_erros.clear();
        m_transf = EstadoTransferencia();
        m_fake.limpaRegras();
        m_fake.limpaRequisicoes();
        f.m_tdb.exec("DELETE FROM brexa.recusa_teste; DELETE FROM brexa.direito_usuario;"
                     "DELETE FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0;"
                     "DELETE FROM brexa_fis.cte_inutilizacao; DELETE FROM brexa_nfe.chamada_geracao;"
                     "DELETE FROM brexa_nfe.geracao_recusada; DELETE FROM brexa.relogio_servidor;"
                     "INSERT INTO brexa.relogio_servidor (fixo) VALUES (TIMESTAMP '2018-11-04 00:30:00');"
                     "UPDATE brexa_mat.nota_saida SET observacoes_corpo = 'antes' WHERE sequencial_nota_saida IN (8101, 8102);"
                     "UPDATE brexa_mat.nota_entrada SET observacoes_adicionais = 'antes' WHERE sequencial_nota_entrada IN (8201, 8202);"
                     "UPDATE brexa_fis.cte SET observacoes_gerais = 'antes', situacao = 'A';"
                     "UPDATE brexa_fis.mdfe SET informacao_complementar = 'antes';"
                     "UPDATE brexa_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 9501;"
                     "UPDATE brexa_ven.parametros SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 0");
    }
    // Clears the handler and the factory before the fixture goes. Both lambdas capture this, so
    // they must not be called after the test object's members are destroyed.
    void cleanupTestCase() {
        brexa::setExceptionHandler({});
        aberturaTransferenciaExpedicao() = {};
        m_servico.reset();
        f.release();
    }

    // --- Cancellation rules ---------------------------------------------------------------------

    void paineisCancelamento_data() {
        QTest::addColumn<bool>("aberta");
        QTest::addColumn<bool>("faturamento");
        QTest::addColumn<bool>("exige");
        QTest::addColumn<bool>("automatica");
        QTest::addColumn<int>("comLeitor");
        QTest::addColumn<MotivoCancelamento>("motivo");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("varios"); // -1: not looked at
        const auto D = MotivoCancelamento::Desistencia;
        const auto N = MotivoCancelamento::NovoFaturamento;
        // A closed selection, a note not billed from a loading list, or no reader items: nothing
        // beyond the layout's defaults is shown.
        QTest::newRow("selecao fechada") << false << true << true << false << 1 << D << "" << 0;
        QTest::newRow("sem romaneio") << true << false << true << false << 1 << D << "" << -1;
        QTest::newRow("sem itens de leitor") << true << true << true << false << 0 << D << "" << 0;
        QTest::newRow("um documento desistencia exigida")
            << true << true << true << false << 1 << D << "motivo recepcao pedido edRecepcao" << 0;
        QTest::newRow("um documento desistencia sem exigencia")
            << true << true << false << false << 1 << D << "motivo recepcao pedido" << 0;
        QTest::newRow("um documento novo faturamento")
            << true << true << true << false << 1 << N << "motivo pedido edPedido transferir" << 0;
        QTest::newRow("varios desistencia exigida")
            << true << true << true << false << 2 << D << "motivo documentos colRecepcao colRecepcaoEd" << 1;
        QTest::newRow("varios desistencia recepcao automatica")
            << true << true << true << true << 2 << D << "motivo documentos colRecepcao" << 1;
        QTest::newRow("varios novo faturamento")
            << true << true << true << false << 2 << N << "motivo documentos colPedido colTransf" << 1;
        // Three documents without the requirement still show the grid for the new-billing columns,
        // yet variosDocumentos stays false. This shows the flag is not just "more than one
        // document".
        QTest::newRow("varios novo faturamento sem exigencia")
            << true << true << false << false << 3 << N << "motivo documentos colPedido colTransf" << 0;
        QTest::newRow("varios desistencia sem exigencia nem automatica")
            << true << true << false << false << 2 << D << "motivo" << 0;
        QTest::newRow("varios desistencia so automatica")
            << true << true << false << true << 2 << D << "motivo documentos colRecepcao" << 0;
    }
    // Builds a SituacaoCancelamento from the row and asks ConfiguraPaineis for the layout. Only
    // the reception panel is excluded from the comparison, and only for a single reader document
    // under a new billing.
    void paineisCancelamento() {
        QFETCH(bool, aberta);
        QFETCH(bool, faturamento);
        QFETCH(bool, exige);
        QFETCH(bool, automatica);
        QFETCH(int, comLeitor);
        QFETCH(MotivoCancelamento, motivo);
        QFETCH(QString, esperado);
        QFETCH(int, varios);
        SituacaoCancelamento s;
        s.selecaoAberta = aberta;
        s.notaFaturamento = faturamento;
        s.exigeRecepcao = exige;
        s.recepcaoAutomatica = automatica;
        s.qtdComLeitor = comLeitor;
        s.motivo = motivo;
        const PaineisCancelamento p = ConfiguraPaineis(s);
        // With one document under a new billing the reception panel's state is the show's.
        QCOMPARE(mostrados(p, motivo == MotivoCancelamento::NovoFaturamento && comLeitor == 1), esperado);
        if (varios >= 0) QCOMPARE(p.variosDocumentos, varios == 1);
    }

    // paraNovo is the layout after switching to Novo Faturamento, and deVolta after switching
    // back. For one document, the names limpaRecepcao or limpaPedido are appended when the layout
    // asks to clear the other motive's entry.
    void trocaDeMotivo_data() {
        QTest::addColumn<int>("comLeitor");
        QTest::addColumn<QString>("paraNovo");
        QTest::addColumn<QString>("deVolta");
        QTest::newRow("um documento") << 1 << "motivo pedido edPedido transferir limpaRecepcao"
                                      << "motivo recepcao pedido edRecepcao limpaPedido";
        QTest::newRow("varios documentos") << 2 << "motivo documentos colPedido colTransf"
                                           << "motivo documentos colRecepcao colRecepcaoEd";
    }
    // The first layout comes from ConfiguraPaineis with the motive SituacaoCancelamento starts
    // with. Each AjustaMotivo call receives the previous layout, so the return trip is computed
    // from the new-billing layout, not from the initial one.
    void trocaDeMotivo() {
        QFETCH(int, comLeitor);
        QFETCH(QString, paraNovo);
        QFETCH(QString, deVolta);
        SituacaoCancelamento s;
        s.notaFaturamento = true;
        s.exigeRecepcao = true;
        s.qtdComLeitor = comLeitor;
        const PaineisCancelamento inicio = ConfiguraPaineis(s);
        s.motivo = MotivoCancelamento::NovoFaturamento;
        const PaineisCancelamento novo = AjustaMotivo(s, inicio);
        QString texto = mostrados(novo, comLeitor == 1);
        if (comLeitor == 1 && novo.limpaRecepcao) texto += " limpaRecepcao";
        if (comLeitor == 1 && novo.limpaPedido) texto += " limpaPedido";
        QCOMPARE(texto, paraNovo);
        s.motivo = MotivoCancelamento::Desistencia;
        const PaineisCancelamento volta = AjustaMotivo(s, novo);
        texto = mostrados(volta);
        if (comLeitor == 1 && volta.limpaRecepcao) texto += " limpaRecepcao";
        if (comLeitor == 1 && volta.limpaPedido) texto += " limpaPedido";
        QCOMPARE(texto, deVolta);
    }

    // The limit is exactly fifteen characters: empty and 14 fail, 15 and 16 pass. The accented
    // rows check that QString length in characters is used, not the byte length of an encoding.
    // All their letters are single UTF-16 units.
    void justificativa_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valida");
        QTest::newRow("vazia") << QString() << false;
        QTest::newRow("14") << kMotivo14 << false;
        QTest::newRow("15") << kMotivo15 << true;
        QTest::newRow("16") << kMotivo15 + "r" << true;
        // Characters count, not bytes: 14 letters with accents are still short.
        QTest::newRow("14 com acentos") << QStringLiteral("Devolução açúc") << false;
        QTest::newRow("15 com acentos") << QStringLiteral("Devolução açúca") << true;
    }
    void justificativa() {
        QFETCH(QString, texto);
        QFETCH(bool, valida);
        QCOMPARE(JustificativaValida(texto), valida);
    }

    // For each motive only its own entry is read. Under Desistência the order text is ignored, and
    // under Novo Faturamento the reception text is ignored. A text with letters or an empty text
    // reads as 0. Leading zeros are dropped: "0007103" gives 7103.
    void leituraDosDados_data() {
        QTest::addColumn<MotivoCancelamento>("motivo");
        QTest::addColumn<QString>("recepcao");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<qint64>("recepcaoLida");
        QTest::addColumn<qint64>("pedidoLido");
        const auto D = MotivoCancelamento::Desistencia;
        const auto N = MotivoCancelamento::NovoFaturamento;
        QTest::newRow("desistencia") << D << "31" << "7103" << "D" << qint64(31) << qint64(0);
        QTest::newRow("novo faturamento") << N << "31" << "7103" << "N" << qint64(0) << qint64(7103);
        QTest::newRow("recepcao com letras") << D << "3a" << "" << "D" << qint64(0) << qint64(0);
        QTest::newRow("pedido vazio") << N << "" << "" << "N" << qint64(0) << qint64(0);
        QTest::newRow("zeros a esquerda") << N << "" << "0007103" << "N" << qint64(0) << qint64(7103);
    }
    void leituraDosDados() {
        QFETCH(MotivoCancelamento, motivo);
        QFETCH(QString, recepcao);
        QFETCH(QString, pedido);
        QFETCH(QString, letra);
        QFETCH(qint64, recepcaoLida);
        QFETCH(qint64, pedidoLido);
        const DadosLidos d = LeDadosCancelamento(motivo, recepcao, pedido);
        QCOMPARE(d.motivo, letra);
        QCOMPARE(d.recepcaoFisica, recepcaoLida);
        QCOMPARE(d.pedidoDestino, pedidoLido);
    }

    // Arguments, in order: panel shown, billed note, box ticked, grid shown, motive, and the
    // per-row finished flags. The sixth argument is fixed at true. With the panel the box decides.
    // With the grid under a new billing every row must be 1, so {1, 0} is not done. Desistência
    // counts as done whatever the rows say, and so does a case with neither panel nor grid.
    void transferenciaRealizada_data() {
        QTest::addColumn<bool>("painel");
        QTest::addColumn<bool>("faturamento");
        QTest::addColumn<bool>("caixa");
        QTest::addColumn<bool>("documentos");
        QTest::addColumn<MotivoCancelamento>("motivo");
        QTest::addColumn<QList<int>>("finalizadas");
        QTest::addColumn<bool>("realizada");
        const auto D = MotivoCancelamento::Desistencia;
        const auto N = MotivoCancelamento::NovoFaturamento;
        QTest::newRow("caixa marcada") << true << true << true << false << N << QList<int>{} << true;
        QTest::newRow("caixa desmarcada") << true << true << false << false << N << QList<int>{} << false;
        QTest::newRow("todas as linhas") << false << true << false << true << N << QList<int>{1, 1} << true;
        QTest::newRow("uma linha pendente") << false << true << false << true << N << QList<int>{1, 0} << false;
        QTest::newRow("desistencia nas linhas") << false << true << false << true << D << QList<int>{0, 0} << true;
        QTest::newRow("nada a transferir") << false << true << false << false << N << QList<int>{0} << true;
    }
    void transferenciaRealizada() {
        QFETCH(bool, painel);
        QFETCH(bool, faturamento);
        QFETCH(bool, caixa);
        QFETCH(bool, documentos);
        QFETCH(MotivoCancelamento, motivo);
        QFETCH(QList<int>, finalizadas);
        QFETCH(bool, realizada);
        QCOMPARE(TransferenciaRealizada(painel, faturamento, caixa, documentos, motivo, true, finalizadas), realizada);
    }

    // --- Voiding rules --------------------------------------------------------------------------

    void checagensDaFaixa_data() {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<int>("emitente"); // -1 none
        QTest::addColumn<bool>("cte");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("aviso");
        const QString ini = QStringLiteral("O Campo faixa inicial deve ser preenchido!");
        const QString fim = QStringLiteral("O Campo faixa final deve ser preenchido!");
        const QString ser = QStringLiteral("O Campo Série deve ser preenchido!");
        const QString emi = QStringLiteral("O Emitente deve ser preenchido!");
        const QString ord = QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!");
        const QString mot = QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!");
        QTest::newRow("tudo vazio") << "" << "" << "" << "" << -1 << false << ini << false;
        QTest::newRow("sem final") << "5" << "" << "" << "" << -1 << false << fim << false;
        QTest::newRow("sem serie") << "5" << "7" << "" << "" << -1 << false << ser << false;
        QTest::newRow("invertida antes do motivo") << "7" << "5" << "1" << kMotivo14 << -1 << false << ord << true;
        QTest::newRow("motivo 14") << "5" << "7" << "1" << kMotivo14 << -1 << false << mot << false;
        QTest::newRow("motivo 15") << "5" << "7" << "1" << kMotivo15 << -1 << false << "" << false;
        QTest::newRow("um numero so") << "5" << "5" << "1" << kMotivo15 << -1 << false << "" << false;
        // The largest nine-digit numbers must pass the numeric checks.
        QTest::newRow("maiores numeros") << "999999998" << "999999999" << "1" << kMotivo15 << -1 << false << ""
                                         << false;
        // For a CT-e a missing emitter is reported before the inverted range and the short motive.
        // A missing series is reported before the missing emitter.
        QTest::newRow("cte sem emitente antes da ordem") << "7" << "5" << "1" << kMotivo14 << -1 << true << emi << false;
        QTest::newRow("cte serie antes do emitente") << "5" << "7" << "" << kMotivo15 << -1 << true << ser << false;
        QTest::newRow("cte completo") << "5" << "7" << "1" << kMotivo15 << 502 << true << "" << false;
    }
    void checagensDaFaixa() {
        QFETCH(QString, inicial);
        QFETCH(QString, final_);
        QFETCH(QString, serie);
        QFETCH(QString, motivo);
        QFETCH(int, emitente);
        QFETCH(bool, cte);
        QFETCH(QString, mensagem);
        QFETCH(bool, aviso);
        // emitente -1 leaves fx.emitente unset, so the row tests the case where no carrier was
        // chosen at all.
        FaixaInutilizacao fx;
        fx.numeroInicial = inicial;
        fx.numeroFinal = final_;
        fx.serie = serie;
        fx.motivo = motivo;
        if (emitente >= 0) fx.emitente = emitente;
        const auto r = ValidaFaixa(fx, cte);
        if (mensagem.isEmpty()) {
            QVERIFY2(!r, qPrintable(r ? r->mensagem : QString()));
        } else {
            QVERIFY(r.has_value());
            QCOMPARE(r->mensagem, mensagem);
            QCOMPARE(r->aviso, aviso);
        }
    }

    // FalhaInutilizacao returns no value when the range is granted, and the reason text otherwise.
    // A grant needs the 102 field and no uppercase EXCEPTION or REJEIÇÃO/rejeicao marker.
    // Lowercase "exception" inside the text does not count. The reason is the part after the last
    // comma. An empty answer is a failure whose reason is not checked.
    void juizDaResposta_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("concedida");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("concessao") << "135180000012345|102|Inutilizacao de numero homologado, 2018-11-04" << true << "";
        QTest::newRow("exception minusculo nao conta")
            << "135180000012345|102|exception handler ok, x" << true << "";
        QTest::newRow("rejeicao em maiusculas")
            << QStringLiteral("135180000012345|102|REJEIÇÃO, 241, Um numero da faixa ja foi utilizado") << false
            << "Um numero da faixa ja foi utilizado";
        QTest::newRow("rejeicao sem acento")
            << "135180000012345|102|rejeicao, 999, Faixa invalida" << false << "Faixa invalida";
        QTest::newRow("sem 102") << "135180000012345|563|Faixa ja inutilizada, 563, Duplicidade" << false
                                 << "Duplicidade";
        QTest::newRow("exception") << "EXCEPTION, EDocException, Certificado vencido" << false << "Certificado vencido";
        QTest::newRow("vazia") << "" << false << "";
    }
    // The reason is compared trimmed, so the space after the comma the reason follows does not
    // matter.
    void juizDaResposta() {
        QFETCH(QString, resposta);
        QFETCH(bool, concedida);
        QFETCH(QString, motivo);
        const auto falha = FalhaInutilizacao(resposta);
        QCOMPARE(!falha.has_value(), concedida);
        if (!concedida && !motivo.isEmpty()) QCOMPARE(falha->trimmed(), motivo);
    }

    // The protocol is the leading all-digit field, up to twenty digits, before '|' or ';', and
    // surrounding spaces are allowed. The rest is the text after the first comma. Without a comma
    // it is the following fields joined by spaces: "…|102|Inutilizacao homologada" gives "102
    // Inutilizacao homologada". Twenty-one digits or any non-digit yields no protocol.
    void protocoloNFe_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("resto");
        QTest::newRow("com virgula") << "135180000012345|102|Inutilizacao homologada, Faixa 10 a 12" << kProtocolo
                                     << "Faixa 10 a 12";
        QTest::newRow("sem virgula") << "135180000012345|102|Inutilizacao homologada" << kProtocolo
                                     << "102 Inutilizacao homologada";
        QTest::newRow("ponto e virgula") << " 135180000012345;102;Homologado, ok " << kProtocolo << "ok";
        QTest::newRow("20 digitos") << "12345678901234567890|102|x, y" << "12345678901234567890" << "y";
        QTest::newRow("21 digitos") << "123456789012345678901|102|x, y" << "" << "";
        QTest::newRow("protocolo com letras") << "<b>x</b>|102|x, y" << "" << "";
    }
    // An empty expected protocol marks a row in which nothing may be parsed. The test returns
    // there, before it could dereference an empty optional.
    void protocoloNFe() {
        QFETCH(QString, resposta);
        QFETCH(QString, protocolo);
        QFETCH(QString, resto);
        const auto p = LeProtocoloNFe(resposta);
        if (protocolo.isEmpty()) {
            QVERIFY(!p.has_value());
            return;
        }
        QVERIFY(p.has_value());
        QCOMPARE(p->protocolo, protocolo);
        QCOMPARE(p->resto.trimmed(), resto);
    }

    // Unlike the NF-e reader, the CT-e reader keeps the whole text after the status field, commas
    // included.
    void protocoloCTe_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("resto");
        QTest::newRow("comum") << "135180000012345|102|Inutilizacao homologada" << kProtocolo
                               << "Inutilizacao homologada";
        QTest::newRow("virgula fica") << "135180000012345|102|Homologado, faixa 5" << kProtocolo
                                      << "Homologado, faixa 5";
        QTest::newRow("protocolo com letras") << "ABC|102|Homologado" << "" << "";
    }
    void protocoloCTe() {
        QFETCH(QString, resposta);
        QFETCH(QString, protocolo);
        QFETCH(QString, resto);
        const auto p = LeProtocoloCTe(resposta);
        if (protocolo.isEmpty()) {
            QVERIFY(!p.has_value());
            return;
        }
        QVERIFY(p.has_value());
        QCOMPARE(p->protocolo, protocolo);
        QCOMPARE(p->resto.trimmed(), resto);
    }

    // Drops one leading zero of the two-digit year. "00" must become "0", not an empty string.
    void anoSemZero() {
        QCOMPARE(AnoInutilizacao(QStringLiteral("05")), QStringLiteral("5"));
        QCOMPARE(AnoInutilizacao(QStringLiteral("18")), QStringLiteral("18"));
        QCOMPARE(AnoInutilizacao(QStringLiteral("00")), QStringLiteral("0"));
    }

    // --- Form-number check and EPEC counter ------------------------------------------------------

    void numeroDaNota_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("esperado");
        QTest::addColumn<int>("resultado");
        QTest::newRow("zeros a esquerda") << "000123" << 123.0 << int(ConferenciaNumero::Igual);
        QTest::newRow("outro numero") << "124" << 123.0 << int(ConferenciaNumero::Diferente);
        QTest::newRow("letras") << "12a" << 123.0 << int(ConferenciaNumero::NaoNumero);
        QTest::newRow("vazio") << "" << 123.0 << int(ConferenciaNumero::Vazio);
        QTest::newRow("maior numero") << "999999999" << 999999999.0 << int(ConferenciaNumero::Igual);
    }
    void numeroDaNota() {
        QFETCH(QString, texto);
        QFETCH(double, esperado);
        QFETCH(int, resultado);
        QCOMPARE(int(ConfereNumeroNota(texto, esperado)), resultado);
    }

    void dialogoNumeroDaNota_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("zeros a esquerda") << "000123" << true << "";
        QTest::newRow("outro numero") << "124" << false
                                      << QStringLiteral("O Número de Documento informado (124) não corresponde com a "
                                                        "Sequencia correta de Numeração das Notas (123). Por favor, "
                                                        "verifique!");
        QTest::newRow("vazio") << "" << false << QStringLiteral("É necessário informar o número da Nota!");
        QTest::newRow("letras") << "12a" << false << "*";
    }
    // The dialog expects 123. An accepted number closes it with Accepted, and any other entry
    // keeps it open with exactly one box. "*" in the data means any single text will do, since the
    // letters case's wording is not pinned. No exception may escape in any case.
    void dialogoNumeroDaNota() {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        QFETCH(QString, mensagem);
        TF_eDocValidaNumeroNota d;
        d.v_numero_nota = 123;
        d.show();
        d.Edit1->setText(texto);
        roda([&] { d.SpeedButton2Click(); });
        QCOMPARE(d.result() == QDialog::Accepted, aceito);
        QCOMPARE(d.isVisible(), !aceito);
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        if (mensagem == "*")
            QCOMPARE(m_msg->texts().size(), 1);
        else if (!mensagem.isEmpty())
            QCOMPARE(m_msg->texts(), QStringList{mensagem});
        else
            QVERIFY2(m_msg->texts().isEmpty(), qPrintable(vistos()));
    }

    // Both boxes start ticked. Leaving both unticked is refused with the same message, whether
    // printing or previewing. When accepted, vVisualiza records which button closed the dialog.
    void comprovantes_data() {
        QTest::addColumn<bool>("entrega");
        QTest::addColumn<bool>("canhotos");
        QTest::addColumn<bool>("visualiza");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("imprime ambos") << true << true << false << true;
        QTest::newRow("visualiza so canhotos") << false << true << true << true;
        QTest::newRow("nenhum") << false << false << false << false;
        QTest::newRow("nenhum na visualizacao") << false << false << true << false;
    }
    void comprovantes() {
        QFETCH(bool, entrega);
        QFETCH(bool, canhotos);
        QFETCH(bool, visualiza);
        QFETCH(bool, aceito);
        TF_eDoc_Impressao_Comprovantes d;
        d.show();
        QVERIFY(d.cbxComprovanteEntrega->isChecked() && d.cbxRelacaoCanhotos->isChecked());
        d.cbxComprovanteEntrega->setChecked(entrega);
        d.cbxRelacaoCanhotos->setChecked(canhotos);
        roda([&] { visualiza ? d.B_VisualizaClick(&d) : d.B_ImprimeClick(&d); });
        QCOMPARE(d.result() == QDialog::Accepted, aceito);
        QCOMPARE(d.isVisible(), !aceito);
        if (aceito)
            QCOMPARE(d.vVisualiza, visualiza);
        else
            QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("Não foi selecionado uma opção para impressão!")});
    }

    // ProximoEnvio adds one but never passes the total, including when the total is 0.
    // TextoEnviados formats the pair as "sent / total".
    void contadorDeEnvios() {
        QCOMPARE(ProximoEnvio(0, 2), 1);
        QCOMPARE(ProximoEnvio(2, 2), 2);
        QCOMPARE(ProximoEnvio(0, 0), 0);
        QCOMPARE(TextoEnviados(1, 2), QStringLiteral("1 / 2"));
    }

    // --- Voiding against the fake manager ---------------------------------------------------------

    void inutilizaNFe_data() {
        QTest::addColumn<double>("tipo");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("listadas");
        QTest::newRow("nfe") << 0.0 << "/ManagerAPIWeb/nfe/inutiliza" << "1" << 3;
        QTest::newRow("nfse") << 1.0 << "/ManagerAPIWeb/nfse/inutiliza" << "900" << 2;
    }
    // Sends a full NF-e or NFS-e voiding to the fake and checks three things. The request's path,
    // cookie, content type and field order; the stored row; and what the screen shows afterwards.
    void inutilizaNFe() {
        QFETCH(double, tipo);
        QFETCH(QString, caminho);
        QFETCH(QString, serie);
        QFETCH(int, listadas);
        regraInutiliza(caminho.toLatin1(), "135180000012345|102|Inutilizacao de numero homologado, Faixa inutilizada");
        // 60 characters with accents and an ampersand.
        const QString motivo = QStringLiteral("Numeração pulada & reinício do emissor após queda de energia");
        QCOMPARE(motivo.size(), 60);
        TF_Inutilizacao_eDoc d;
        d.setarTipoInutilizacao(tipo);
        d.show();
        QCOMPARE(d.cmbOperacao->currentIndex(), 1);
        QCOMPARE(d.edMotivo->maxLength(), 60);
        // The operation chosen after typing began is the one recorded.
        QTest::keyClicks(d.edSerie, serie);
        d.cmbOperacao->setCurrentIndex(0);
        d.edNumeroInicial->setText(QStringLiteral("999999998"));
        d.edNumeroFinal->setText(QStringLiteral("999999999"));
        d.edMotivo->setText(motivo);
        bool feito = false;
        roda([&] { feito = d.inutiliza(); });
        QVERIFY2(feito, qPrintable(vistos()));

        QCOMPARE(m_fake.requisicoes().size(), 1);
        const auto& rq = m_fake.requisicoes().first();
        QCOMPARE(rq.metodo, QByteArray("POST"));
        QCOMPARE(QString::fromLatin1(rq.caminho), caminho);
        // The cookie carries the manager parameters of company 1. Its tax number is the fixture's
        // cgc with the dots, slash and dash removed.
        QCOMPARE(rq.cabecalho("Cookie"), QByteArray("ManagerAPIWeb=cnpj=12345678000195&grupo=G1&usuario=U1&senha=S1;"));
        QVERIFY(rq.cabecalho("Content-Type").startsWith("application/x-www-form-urlencoded"));
        const auto cs = camposDoCorpo(rq.corpo);
        // Both the names and their order must match. camposDoCorpo keeps the body order.
        QCOMPARE(nomesDosCampos(cs), (QStringList{"Grupo", "CNPJ", "Ano", "Serie", "NFIni", "NFFin", "Justificativa"}));
        QCOMPARE(campo(cs, "Grupo"), QStringLiteral("G1"));
        QCOMPARE(campo(cs, "CNPJ"), QStringLiteral("12345678000195"));
        // The two-digit year of the server clock pinned in init(), not of the local clock.
        QCOMPARE(campo(cs, "Ano"), QStringLiteral("18"));
        QCOMPARE(campo(cs, "Serie"), serie);
        QCOMPARE(campo(cs, "NFIni"), QStringLiteral("999999998"));
        QCOMPARE(campo(cs, "NFFin"), QStringLiteral("999999999"));
        QCOMPARE(campo(cs, "Justificativa"), motivo);
        QCOMPARE(d.ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(m_fake.porta()));

        // The record: the protocol, the server's time on a day whose midnight the zone skipped,
        // the clerk, the whole motive, the largest numbers and the operation chosen last.
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0"),
                 QStringLiteral("1"));
        // Checks every stored column in one string. The creation time must be the pinned server
        // time unchanged, and the user is the session's clerk.
        QCOMPARE(valor("SELECT concat_ws('|', serie, numero_inicial, numero_final, numero_protocolo, codigo_empresa, "
                       "to_char(data_criacao, 'YYYY-MM-DD HH24:MI:SS'), usuario_criacao, indicador_operacao) "
                       "FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0"),
                 serie + QStringLiteral("|999999998|999999999|135180000012345|1|2018-11-04 00:30:00|OPERADOR|0"));
        QCOMPARE(valor("SELECT motivo FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0"), motivo);
        QCOMPARE(d.protocolo(), kProtocolo);
        // The grant's text after the comma is shown in an Information box.
        const auto* info = caixa(QStringLiteral("Faixa inutilizada"));
        QVERIFY2(info, qPrintable(vistos()));
        QVERIFY(info->type == brexa::MsgDlgType::Information);
        // The entry starts over; the list shows the new range at the time the server gave, also
        // on a day whose midnight the clerks' zone skipped.
        QVERIFY(d.edNumeroInicial->text().isEmpty());
        // The list is reloaded with the new row: the fixture rows of the series plus this one.
        QCOMPARE(d.Q_Inutilizacoes->recordCount(), listadas);
        QVERIFY(d.Q_Inutilizacoes->locate("numero_protocolo", kProtocolo));
        // The new row's time, formatted day/month/year, must keep the server's wall-clock hour and
        // minute. A conversion through the skipped local midnight would shift it.
        const QString quando = d.Q_Inutilizacoes->fieldByName("data_criacao").asString();
        QVERIFY2(quando.contains(QStringLiteral("04/11/2018")) && quando.contains(QStringLiteral("00:30")),
                 qPrintable(quando));
    }

    // Moves the pinned clock to a year whose two-digit form starts with 0. The request's Ano is
    // then a single digit, and the stored time is the moved clock's. The next test's init()
    // restores the clock.
    void anoSemZeroNoPedido() {
        f.m_tdb.exec("UPDATE brexa.relogio_servidor SET fixo = TIMESTAMP '2005-06-01 08:00:00'");
        regraInutiliza("/ManagerAPIWeb/nfe/inutiliza", "135050000012345|102|Inutilizacao homologada, ok");
        TF_Inutilizacao_eDoc d;
        d.show();
        preencheNFe(d, "10", "10", "1", kMotivo15);
        roda([&] { d.inutiliza(); });
        QCOMPARE(m_fake.requisicoes().size(), 1);
        QCOMPARE(campo(camposDoCorpo(m_fake.requisicoes().first().corpo), "Ano"), QStringLiteral("5"));
        QCOMPARE(valor("SELECT to_char(data_criacao, 'YYYY-MM-DD HH24:MI:SS') FROM brexa_mat.inutilizacao_nfe "
                       "WHERE id_inutilizacao_nfe > 0"),
                 QStringLiteral("2005-06-01 08:00:00"));
    }

    // Choosing company 2, which has no manager parameters, in the company combo must stop the CT-e
    // voiding before any request or stored row. The clerk is told something that mentions
    // registration and the company's code.
    void cteEmpresaSemParametros() {
        regraInutiliza("/ManagerAPIWeb/cte/inutiliza", "135180000012345|102|Inutilizacao homologada");
        TF_Inutilizacao_CTe d;
        d.show();
        int indice = -1;
        // Finds the company by its displayed name instead of assuming an index, since the combo's
        // order comes from the lookup query.
        for (int i = 0; i < d.DBLookupComboBox1->count(); ++i)
            if (d.DBLookupComboBox1->itemText(i).contains(QStringLiteral("Filial Sem Gerenciador"))) indice = i;
        QVERIFY2(indice >= 0, "the company is offered");
        d.DBLookupComboBox1->setCurrentIndex(indice);
        roda([&] { d.DBLookupComboBox1CloseUp(); });
        d.edtEmitente->setText(QStringLiteral("7002"));
        roda([&] { d.edtEmitenteExit(); });
        d.edSerie->setText(QStringLiteral("1"));
        d.edNumeroInicial->setText(QStringLiteral("5"));
        d.edNumeroFinal->setText(QStringLiteral("5"));
        d.edMotivo->setText(kMotivo15);
        roda([&] { d.inutiliza(); });
        QCOMPARE(m_fake.requisicoes().size(), 0);
        QCOMPARE(valor("SELECT count(*) FROM brexa_fis.cte_inutilizacao"), QStringLiteral("0"));
        QVERIFY2(vistos().contains(QStringLiteral("cadastrad")) && vistos().contains(QStringLiteral("2")),
                 qPrintable(vistos()));
    }

    // The fixture holds two series-1 voidings and one series-900 voiding; 900 is company 1's
    // serie_nfse. The NF-e list shows 2 rows and the NFS-e list 1.
    void listaPorTipo_data() {
        QTest::addColumn<double>("tipo");
        QTest::addColumn<int>("linhas");
        QTest::newRow("nfe") << 0.0 << 2;
        QTest::newRow("nfse") << 1.0 << 1;
    }
    void listaPorTipo() {
        QFETCH(double, tipo);
        QFETCH(int, linhas);
        TF_Inutilizacao_eDoc d;
        d.setarTipoInutilizacao(tipo);
        d.show();
        // Also checks the title, the record button's caption with its '&' accelerator, and that
        // the New button is hidden.
        QVERIFY(d.Q_Inutilizacoes && d.Q_Inutilizacoes->active());
        QCOMPARE(d.Q_Inutilizacoes->recordCount(), linhas);
        QCOMPARE(d.windowTitle(), QStringLiteral("Inutilização"));
        QCOMPARE(d.B_Grava->text(), QStringLiteral("&Inutilizar"));
        QVERIFY(!d.B_Novo->isVisible());
    }

    // Each row is a way the manager can fail to grant. A rejection, no 102, an EXCEPTION answer, a
    // non-numeric protocol, a dropped connection, no answer at all, and a granting body sent with
    // HTTP 500. razao is the reason the clerk must see; an empty value means no reason is checked.
    void respostaRecusadaNadaGrava_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<int>("status");
        QTest::newRow("rejeicao") << QByteArray("135180000012345|102|REJEIÇÃO, 241, Um numero da faixa ja foi utilizado")
                                  << int(RespostaFake::Modo::Responde) << "Um numero da faixa ja foi utilizado" << 200;
        QTest::newRow("sem 102") << QByteArray("135180000012345|563|Faixa ja inutilizada, 563, Duplicidade")
                                 << int(RespostaFake::Modo::Responde) << "Duplicidade" << 200;
        QTest::newRow("exception") << QByteArray("EXCEPTION, EDocException, Certificado vencido")
                                   << int(RespostaFake::Modo::Responde) << "Certificado vencido" << 200;
        QTest::newRow("protocolo hostil") << QByteArray("<script>|102|ok, ok") << int(RespostaFake::Modo::Responde)
                                          << "" << 200;
        QTest::newRow("conexao derrubada") << QByteArray() << int(RespostaFake::Modo::DerrubaConexao) << "" << 200;
        QTest::newRow("sem resposta") << QByteArray() << int(RespostaFake::Modo::Silencio) << "" << 200;
        QTest::newRow("erro do servidor com concessao")
            << QByteArray("135180000012345|102|Inutilizacao homologada, ok") << int(RespostaFake::Modo::Responde) << ""
            << 500;
    }
    // Sends one range per failure mode. Every mode must leave exactly one request, no stored row,
    // an Error box and the typed entry untouched.
    void respostaRecusadaNadaGrava() {
        QFETCH(QByteArray, corpo);
        QFETCH(int, modo);
        QFETCH(QString, razao);
        QFETCH(int, status);
        RegraFake r;
        r.metodo = "POST";
        r.caminho = "/ManagerAPIWeb/nfe/inutiliza";
        r.resposta.modo = RespostaFake::Modo(modo);
        r.resposta.status = status;
        r.resposta.corpo = corpo;
        m_fake.adicionaRegra(r);
        TF_Inutilizacao_eDoc d;
        d.setarTipoInutilizacao(0);
        d.show();
        // Shortens the client's wait so the silent-server row ends within the test, instead of
        // waiting out the default limit.
        d.cliente().defineTempoLimite(std::chrono::milliseconds(1500));
        preencheNFe(d, "10", "12", "1", kMotivo15);
        bool feito = false;
        roda([&] { feito = d.inutiliza(); });
        QVERIFY(!feito);
        QCOMPARE(m_fake.requisicoes().size(), 1);
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0"),
                 QStringLiteral("0"));
        QVERIFY2(vistos().contains(QStringLiteral("Problemas ao inutilizar faixa de numeração!")), qPrintable(vistos()));
        if (const auto* r = caixa(QStringLiteral("Problemas ao inutilizar faixa de numeração!")))
            QVERIFY(r->type == brexa::MsgDlgType::Error);
        // The reason is checked in all shown text: boxes plus handled exceptions.
        if (!razao.isEmpty()) QVERIFY2(vistos().contains(razao), qPrintable(vistos()));
        // The entry stays as typed.
        QCOMPARE(d.edNumeroInicial->text(), QStringLiteral("10"));
        QCOMPARE(d.edMotivo->text(), kMotivo15);
    }

    // "1O" ends with the letter O, not a zero. The check must stop before sending, show exactly
    // one box and raise nothing that reaches the handler.
    void faixaComLetrasNaoSai() {
        regraInutiliza("/ManagerAPIWeb/nfe/inutiliza", "135180000012345|102|Inutilizacao homologada, ok");
        TF_Inutilizacao_eDoc d;
        d.show();
        preencheNFe(d, "1O", "12", "1", kMotivo15);
        roda([&] { d.inutiliza(); });
        QCOMPARE(m_fake.requisicoes().size(), 0);
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        QCOMPARE(m_msg->texts().size(), 1);
        QCOMPARE(d.edNumeroInicial->text(), QStringLiteral("1O"));
    }

    // Switches the session to company 2, which has no manager parameters. No request may leave and
    // no row may be stored.
    void empresaSemParametrosNaoEnvia() {
        brexa::test::execOn(f.m_conn, "CALL pkg_brexa.set_empresa(2)");
        // Switches the session back to company 1 when the test ends, even if a check returns
        // early.
        AoSair volta{[this] { brexa::test::execOn(f.m_conn, "CALL pkg_brexa.set_empresa(1)"); }};
        regraInutiliza("/ManagerAPIWeb/nfe/inutiliza", "135180000012345|102|Inutilizacao homologada, ok");
        {
            TF_Inutilizacao_eDoc d;
            d.show();
            preencheNFe(d, "10", "12", "1", kMotivo15);
            roda([&] { d.inutiliza(); });
        }
        QCOMPARE(m_fake.requisicoes().size(), 0);
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0"),
                 QStringLiteral("0"));
        QVERIFY2(vistos().contains(QStringLiteral("Problemas ao inutilizar faixa de numeração!")), qPrintable(vistos()));
    }

    // Every insert into inutilizacao_nfe raises because the refusal row has no id. The manager has
    // already granted the range when the insert fails.
    void gravacaoFalhaDepoisDaConcessao() {
        regraInutiliza("/ManagerAPIWeb/nfe/inutiliza", "135180000012345|102|Inutilizacao homologada, ok");
        // Rows of brexa.recusa_teste are removed by the next init(), so the refusal lasts only for
        // this test.
        f.m_tdb.exec("INSERT INTO brexa.recusa_teste VALUES ('inutilizacao_nfe', NULL, 'erro')");
        TF_Inutilizacao_eDoc d;
        d.show();
        preencheNFe(d, "10", "12", "1", kMotivo15);
        roda([&] { d.inutiliza(); });
        QCOMPARE(m_fake.requisicoes().size(), 1);
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0"),
                 QStringLiteral("0"));
        // The clerk learns the protocol of the range the tax authority voided, and that it was
        // not recorded.
        QVERIFY2(vistos().contains(kProtocolo), qPrintable(vistos()));
        QVERIFY2(vistos().contains(QStringLiteral("não foi registrada")), qPrintable(vistos()));
    }

    // Voids a CT-e range for a carrier other than the default one and checks the request, its file
    // field, the stored row and the screen after success.
    void inutilizaCTe() {
        regraInutiliza("/ManagerAPIWeb/cte/inutiliza", "135180000012345|102|Inutilizacao homologada");
        const QString motivo = QStringLiteral("Conhecimento pulado & numeração perdida");
        TF_Inutilizacao_CTe d;
        d.show();
        // The default emitter is entity 501, the carrier whose tax number equals the company's.
        // Its code is shown in the edit.
        QCOMPARE(d.emitenteDefault(), qint64(501));
        QCOMPARE(d.edtEmitente->text(), QStringLiteral("7001"));
        // Another carrier chosen by its code.
        d.edtEmitente->setText(QStringLiteral("7002"));
        // Leaving the edit resolves the typed code 7002 to entity 502. The cookie and the cnpj
        // field then carry 502's tax number.
        roda([&] { d.edtEmitenteExit(); });
        QCOMPARE(d.idEmitente(), std::optional<qint64>(502));
        d.edSerie->setText(QStringLiteral("1"));
        d.edNumeroInicial->setText(QStringLiteral("5"));
        d.edNumeroFinal->setText(QStringLiteral("7"));
        d.edMotivo->setText(motivo);
        bool feito = false;
        roda([&] { feito = d.inutiliza(); });
        QVERIFY2(feito, qPrintable(vistos()));

        QCOMPARE(m_fake.requisicoes().size(), 1);
        const auto& rq = m_fake.requisicoes().first();
        QCOMPARE(rq.caminho, QByteArray("/ManagerAPIWeb/cte/inutiliza"));
        QCOMPARE(rq.cabecalho("Cookie"), QByteArray("ManagerAPIWeb=cnpj=11222333000144&grupo=G1&usuario=U1&senha=S1;"));
        const auto cs = camposDoCorpo(rq.corpo);
        QCOMPARE(nomesDosCampos(cs), (QStringList{"Ano", "cnpj", "Serie", "CTIni", "CTFin", "Justificativa", "arquivo"}));
        QCOMPARE(campo(cs, "cnpj"), QStringLiteral("11222333000144"));
        QCOMPARE(campo(cs, "CTIni"), QStringLiteral("5"));
        QCOMPARE(campo(cs, "CTFin"), QStringLiteral("7"));
        QCOMPARE(campo(cs, "Justificativa"), motivo);
        // The file field carries the six lines in the manager's own encoding.
        const QString arquivo = campo(cs, "arquivo");
        // Inspects the raw, still-encoded value: everything up to the next '&'. It must contain
        // %0A line breaks and no raw space, '=' or newline, so the lines' own separators are all
        // encoded.
        const int ia = rq.corpo.indexOf("arquivo=");
        const QByteArray bruto = rq.corpo.mid(ia + 8).split('&').first();
        QVERIFY2(ia >= 0 && bruto.contains("%0A") && !bruto.contains(' ') && !bruto.contains('=') && !bruto.contains('\n'),
                 bruto.constData());
        // The decoded value goes through decodifica once more and is split on CRLF or LF, with
        // empty lines dropped. The six lines repeat the form fields as name=value.
        const QStringList linhas =
            decodifica(arquivo.toUtf8()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
        QCOMPARE(linhas, (QStringList{"Ano=18", "cnpj=11222333000144", "Serie=1", "CTIni=5", "CTFin=7",
                                      "Justificativa=" + motivo}));

        // upper() makes the user comparison ignore case. The row must hold carrier 502 and the
        // pinned server time.
        QCOMPARE(valor("SELECT concat_ws('|', serie, numero_inicial, numero_final, numero_protocolo, codigo_empresa, "
                       "id_entidade_emit, to_char(data_criacao, 'YYYY-MM-DD HH24:MI:SS'), upper(usuario_criacao), motivo) "
                       "FROM brexa_fis.cte_inutilizacao"),
                 "1|5|7|135180000012345|1|502|2018-11-04 00:30:00|OPERADOR|" + motivo);
        QVERIFY2(vistos().contains(QStringLiteral("Inutilizacao homologada")), qPrintable(vistos()));
        // The range and motive start over; the carrier stays.
        QVERIFY(d.edSerie->text().isEmpty() && d.edNumeroInicial->text().isEmpty() &&
                d.edNumeroFinal->text().isEmpty() && d.edMotivo->text().isEmpty());
        QCOMPARE(d.idEmitente(), std::optional<qint64>(502));
    }

    // init() empties cte_inutilizacao before each test, so only these four rows exist: three of
    // carrier 501 and one of 502. The list shows 2 rows for the default carrier and 1 after
    // switching to 7002, with that carrier's name in the label.
    void listaCTePorEmitente() {
        f.m_tdb.exec("INSERT INTO brexa_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, "
                     "data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit) VALUES "
                     "(-1, '1', 1, 1, TIMESTAMP '2024-01-10 10:00:00', 'OPERADOR', 'Falha anterior do emissor', 1, '1', 501),"
                     "(-2, '1', 2, 2, TIMESTAMP '2024-01-11 10:00:00', 'OPERADOR', 'Falha anterior do emissor', 1, '2', 501),"
                     "(-3, '1', 3, 3, TIMESTAMP '2024-01-12 10:00:00', 'OPERADOR', 'Falha anterior do emissor', 1, NULL, 501),"
                     "(-4, '1', 4, 4, TIMESTAMP '2024-01-13 10:00:00', 'OPERADOR', 'Falha anterior do emissor', 1, '4', 502)");
        TF_Inutilizacao_CTe d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Inutilização CTe"));
        QVERIFY(d.Q_Inutilizacoes && d.Q_Inutilizacoes->active());
        QCOMPARE(d.Q_Inutilizacoes->recordCount(), 2);
        d.edtEmitente->setText(QStringLiteral("7002"));
        roda([&] { d.edtEmitenteExit(); });
        QCOMPARE(d.Q_Inutilizacoes->recordCount(), 1);
        QCOMPARE(d.lblEmitente->text(), QStringLiteral("Transportes Terceiros"));
    }

    // Gives entity 501 another tax number, so no carrier matches the company. There is no default,
    // and the voiding must first be refused for the missing emitter.
    void cteSemEmitentePadraoGuardaEmpresa() {
        // No carrier shares the company's tax number: the clerk picks one by hand.
        f.m_tdb.exec("UPDATE brexa_ven.entidade SET cpf_cnpj = '99.999.999/0001-99' WHERE id_entidade = 501");
        regraInutiliza("/ManagerAPIWeb/cte/inutiliza", "135180000012345|102|Inutilizacao homologada");
        TF_Inutilizacao_CTe d;
        d.show();
        QCOMPARE(d.emitenteDefault(), qint64(0));
        QVERIFY(!d.idEmitente().has_value());
        d.edSerie->setText(QStringLiteral("1"));
        d.edNumeroInicial->setText(QStringLiteral("5"));
        d.edNumeroFinal->setText(QStringLiteral("5"));
        d.edMotivo->setText(kMotivo15);
        bool feito = false;
        roda([&] { feito = d.inutiliza(); });
        QVERIFY(!feito);
        QVERIFY2(vistos().contains(QStringLiteral("O Emitente deve ser preenchido!")), qPrintable(vistos()));
        QCOMPARE(m_fake.requisicoes().size(), 0);
        d.edtEmitente->setText(QStringLiteral("7002"));
        roda([&] { d.edtEmitenteExit(); });
        roda([&] { feito = d.inutiliza(); });
        // Puts 501's tax number back before the next check, so a failure of that check still
        // leaves the fixture as other tests expect.
        f.m_tdb.exec("UPDATE brexa_ven.entidade SET cpf_cnpj = '12.345.678/0001-95' WHERE id_entidade = 501");
        QVERIFY2(feito, qPrintable(vistos()));
        // With a carrier picked by hand the row stores company 1 and carrier 502.
        QCOMPARE(valor("SELECT concat_ws('|', codigo_empresa, id_entidade_emit) FROM brexa_fis.cte_inutilizacao"),
                 QStringLiteral("1|502"));
    }

    // Code 8001 belongs to the customer entity, which has no carrier row. Leaving the edit must
    // leave no emitter and an empty label, and the voiding must be refused for the missing emitter
    // without sending.
    void cteEmitenteQueNaoEmite() {
        TF_Inutilizacao_CTe d;
        d.show();
        // The customer entity is no carrier that issues freight documents.
        d.edtEmitente->setText(QStringLiteral("8001"));
        roda([&] { d.edtEmitenteExit(); });
        QVERIFY(!d.idEmitente().has_value());
        QVERIFY(d.lblEmitente->text().trimmed().isEmpty());
        d.edSerie->setText(QStringLiteral("1"));
        d.edNumeroInicial->setText(QStringLiteral("5"));
        d.edNumeroFinal->setText(QStringLiteral("5"));
        d.edMotivo->setText(kMotivo15);
        roda([&] { d.inutiliza(); });
        QCOMPARE(m_fake.requisicoes().size(), 0);
        QVERIFY2(vistos().contains(QStringLiteral("O Emitente deve ser preenchido!")), qPrintable(vistos()));
    }

    void semDireitoDeIncluirNaoInutiliza_data() {
        QTest::addColumn<bool>("cte");
        QTest::newRow("nfe") << false;
        QTest::newRow("cte") << true;
    }
    // Gives the clerk no insert right and goes through B_GravaClick, as a click would. Two Yes
    // answers are queued in case confirmations are asked. Rules exist for both paths, so only the
    // rights check can keep the request from leaving. Neither table may gain a row, and the clerk
    // must be shown something.
    void semDireitoDeIncluirNaoInutiliza() {
        QFETCH(bool, cte);
        f.m_tdb.exec("INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) "
                     "VALUES ('OPERADOR', 1, 0, 0)");
        regraInutiliza("/ManagerAPIWeb/nfe/inutiliza", "135180000012345|102|Inutilizacao homologada, ok");
        regraInutiliza("/ManagerAPIWeb/cte/inutiliza", "135180000012345|102|Inutilizacao homologada");
        std::unique_ptr<TF_InutilizacaoBase> d;
        if (cte)
            d = std::make_unique<TF_Inutilizacao_CTe>();
        else
            d = std::make_unique<TF_Inutilizacao_eDoc>();
        d->show();
        d->edSerie->setText(QStringLiteral("1"));
        d->edNumeroInicial->setText(QStringLiteral("10"));
        d->edNumeroFinal->setText(QStringLiteral("12"));
        d->edMotivo->setText(kMotivo15);
        m_msg->answer(MsgDlgBtn::Yes);
        m_msg->answer(MsgDlgBtn::Yes);
        roda([&] { d->B_GravaClick(); });
        QCOMPARE(m_fake.requisicoes().size(), 0);
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0"),
                 QStringLiteral("0"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_fis.cte_inutilizacao"), QStringLiteral("0"));
        QVERIFY2(!vistos().isEmpty(), "the clerk is told");
    }

    // A No to the question sends nothing, and the question's exact text is the first box. Yes
    // sends one request and stores the granted protocol. m_msg is not cleared in between, so
    // value(0) stays the first question.
    void confirmacaoAntesDeInutilizar() {
        regraInutiliza("/ManagerAPIWeb/nfe/inutiliza", "135180000012345|102|Inutilizacao homologada, ok");
        TF_Inutilizacao_eDoc d;
        d.show();
        preencheNFe(d, "10", "12", "1", kMotivo15);
        m_msg->answer(MsgDlgBtn::No);
        roda([&] { d.B_GravaClick(); });
        QCOMPARE(m_fake.requisicoes().size(), 0);
        QVERIFY2(m_msg->texts().value(0) == QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"),
                 qPrintable(vistos()));
        m_msg->answer(MsgDlgBtn::Yes);
        roda([&] { d.B_GravaClick(); });
        QCOMPARE(m_fake.requisicoes().size(), 1);
        QCOMPARE(valor("SELECT numero_protocolo FROM brexa_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe > 0"),
                 kProtocolo);
    }

    // --- Observations ---------------------------------------------------------------------------

    void observacoesEmTodos_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<qint64>("id1");
        QTest::addColumn<qint64>("id2");
        QTest::addColumn<QString>("pergunta");
        const QString nfe = QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada "
                                           "em todas NFe´s selecionadas.\rCofirma a operação?");
        const QString cte = QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada "
                                           "em todas CTe´s selecionadas.\rCofirma a operação?");
        QTest::newRow("saida") << "ns" << "brexa_mat.nota_saida" << "observacoes_corpo" << "id_nota_fiscal"
                               << qint64(9101) << qint64(9102) << nfe;
        QTest::newRow("entrada") << "ne" << "brexa_mat.nota_entrada" << "observacoes_adicionais" << "id_nota_fiscal"
                                 << qint64(9201) << qint64(9202) << nfe;
        QTest::newRow("cte") << "ct" << "brexa_fis.cte" << "observacoes_gerais" << "id_cte" << qint64(9101)
                             << qint64(9102) << cte;
        QTest::newRow("mdfe") << "mdf" << "brexa_fis.mdfe" << "informacao_complementar" << "id_mdfe" << qint64(9101)
                              << qint64(9102) << "";
    }
    // Opens the observation for one document of the type, then selects two. NotaSelecionada
    // entries are only given for the note types ns and ne. Each selection entry holds id, number
    // and situation.
    void observacoesEmTodos() {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, chave);
        QFETCH(qint64, id1);
        QFETCH(qint64, id2);
        QFETCH(QString, pergunta);
        GerenciadorGravado g;
        g.abreObservacoes(tipo, tabela, coluna, chave, id1);
        g.selecoes[tipo] = {{id1, "1", "A"}, {id2, "2", "A"}};
        if (tipo == "ne" || tipo == "ns") {
            NotaSelecionada a, b;
            a.id_nota_fiscal = id1;
            a.situacao = "A";
            b.id_nota_fiscal = id2;
            b.situacao = "A";
            g.notas = {a, b};
        }
        TF_eDocObservacao d(g);
        d.show();
        QVERIFY(!d.DBMemo1->isReadOnly());
        // The text holds an ampersand, a newline, an apostrophe, a percent sign and a word led by
        // a colon. These characters break text pasted into SQL or read as a named parameter. Both
        // rows must then store it unchanged.
        const QString texto = QStringLiteral("Entrega às 14h & conferência\nna doca 3 :observacoes d'água; 100%");
        d.DBMemo1->setPlainText(texto);
        // Answers the question, if one is asked, with Yes.
        m_msg->answer(MsgDlgBtn::Yes);
        roda([&] { d.B_GravaClick(); });
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        if (!pergunta.isEmpty()) {
            QCOMPARE(m_msg->texts().value(0), pergunta);
            const auto& r = m_msg->records().first();
            // When asked, the question offers Yes and No, with No as the default button.
            QCOMPARE(r.buttons, brexa::MsgDlgButtons(MsgDlgBtn::Yes) | MsgDlgBtn::No);
            QVERIFY(r.defaultButton == MsgDlgBtn::No);
        }
        // Both rows are read in key order and joined with '#'. Both must hold the same text, so
        // none of the selected documents is skipped.
        QCOMPARE(valor(QStringLiteral("SELECT string_agg(%1, '#' ORDER BY %2) FROM %3 WHERE %2 IN (%4, %5)")
                           .arg(coluna, chave, tabela)
                           .arg(id1)
                           .arg(id2)),
                 texto + "#" + texto);
        QVERIFY(!d.isVisible());
    }

    void observacaoRecusadaNaSegundaNaoGravaNenhuma_data() {
        QTest::addColumn<QString>("modo");
        QTest::newRow("servidor recusa") << "erro";
        QTest::newRow("sessao encerrada") << "encerra";
    }
    // Only document 9102's update is refused, by an error or by the session ending. 9101's update
    // runs first and succeeds. Both rows must still read "antes", so the writes happen all or
    // none. The dialog must stay open with the typed text and an Error box.
    void observacaoRecusadaNaSegundaNaoGravaNenhuma() {
        QFETCH(QString, modo);
        f.m_tdb.exec(QStringLiteral("INSERT INTO brexa.recusa_teste VALUES ('nota_saida', 9102, '%1')").arg(modo));
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9101);
        g.selecoes["ns"] = {{9101, "1", "A"}, {9102, "2", "A"}};
        NotaSelecionada a, b;
        a.id_nota_fiscal = 9101;
        b.id_nota_fiscal = 9102;
        g.notas = {a, b};
        {
            TF_eDocObservacao d(g);
            d.show();
            d.DBMemo1->setPlainText(QStringLiteral("texto novo"));
            m_msg->answer(MsgDlgBtn::Yes);
            roda([&] { d.B_GravaClick(); });
            // Removes the refusal inside the block, before the reads and before the dialog is
            // destroyed.
            f.m_tdb.exec("DELETE FROM brexa.recusa_teste");
            QCOMPARE(valor("SELECT string_agg(observacoes_corpo, '#' ORDER BY id_nota_fiscal) FROM brexa_mat.nota_saida "
                           "WHERE id_nota_fiscal IN (9101, 9102)"),
                     QStringLiteral("antes#antes"));
            const auto* erro = caixa(QStringLiteral("Problemas ao gravar Observações!"));
            QVERIFY2(erro, qPrintable(vistos()));
            QVERIFY(erro->text.startsWith(QStringLiteral("Problemas ao gravar Observações!\r")));
            QVERIFY(erro->type == brexa::MsgDlgType::Error);
            // The dialog stays with what was typed.
            QVERIFY(d.isVisible());
            QCOMPARE(d.DBMemo1->toPlainText(), QStringLiteral("texto novo"));
            d.hide();
        }
        // Drops the manager's observation state after the dialog is destroyed.
        g.observacoes.reset();
        // The "encerra" row ended the test session's backend. The connection is rebuilt so the
        // tests that follow have a live one.
        if (modo == "encerra") reconecta();
    }

    // Opens a transaction on f.m_db before saving. The write must stay inside that transaction:
    // still open afterwards, invisible to valor's session, and gone after the rollback. Rollback
    // runs before the checks, so a failed check does not leave the transaction open.
    void observacaoDentroDaTransacaoDoChamador() {
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9101);
        g.selecoes["ns"] = {{9101, "1", "A"}};
        NotaSelecionada a;
        a.id_nota_fiscal = 9101;
        g.notas = {a};
        TF_eDocObservacao d(g);
        d.show();
        d.DBMemo1->setPlainText(QStringLiteral("texto novo"));
        f.m_db->startTransaction();
        roda([&] { d.B_GravaClick(); });
        // The commit is the owner's: nothing is seen outside before it, nothing stays after its rollback.
        const bool aberta = f.m_db->inTransaction();
        const QString fora = valor("SELECT observacoes_corpo FROM brexa_mat.nota_saida WHERE id_nota_fiscal = 9101");
        if (aberta) f.m_db->rollback();
        QVERIFY(aberta);
        QCOMPARE(fora, QStringLiteral("antes"));
        QCOMPARE(valor("SELECT observacoes_corpo FROM brexa_mat.nota_saida WHERE id_nota_fiscal = 9101"),
                 QStringLiteral("antes"));
    }

    // A No to the many-documents question writes nothing, yet the dialog still closes.
    void observacaoRecusadaPeloClerk() {
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9101);
        g.selecoes["ns"] = {{9101, "1", "A"}, {9102, "2", "A"}};
        NotaSelecionada a, b;
        a.id_nota_fiscal = 9101;
        b.id_nota_fiscal = 9102;
        g.notas = {a, b};
        TF_eDocObservacao d(g);
        d.show();
        d.DBMemo1->setPlainText(QStringLiteral("texto novo"));
        m_msg->answer(MsgDlgBtn::No);
        roda([&] { d.B_GravaClick(); });
        QCOMPARE(valor("SELECT string_agg(observacoes_corpo, '#' ORDER BY id_nota_fiscal) FROM brexa_mat.nota_saida "
                       "WHERE id_nota_fiscal IN (9101, 9102)"),
                 QStringLiteral("antes#antes"));
        QVERIFY(!d.isVisible());
    }

    // With one document no question is asked. The empty text is stored as NULL, which coalesce
    // shows as "<nulo>", and note 9102 is not touched.
    void observacaoVaziaEmUmDocumento() {
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9101);
        g.selecoes["ns"] = {{9101, "1", "A"}};
        NotaSelecionada a;
        a.id_nota_fiscal = 9101;
        g.notas = {a};
        TF_eDocObservacao d(g);
        d.show();
        d.DBMemo1->setPlainText(QString());
        roda([&] { d.B_GravaClick(); });
        // One document: no question; the empty text is stored as the empty value, the other untouched.
        QVERIFY2(m_msg->texts().isEmpty(), qPrintable(vistos()));
        QCOMPARE(valor("SELECT coalesce(observacoes_corpo, '<nulo>') FROM brexa_mat.nota_saida WHERE id_nota_fiscal = 9101"),
                 QStringLiteral("<nulo>"));
        QCOMPARE(valor("SELECT observacoes_corpo FROM brexa_mat.nota_saida WHERE id_nota_fiscal = 9102"),
                 QStringLiteral("antes"));
    }

    // Read-only follows the situation of the opened type's own selection. A cancelled CT-e makes
    // the memo read-only, while a cancelled note does not affect a CT-e observation.
    void somenteLeituraPeloProprioTipo_data() {
        QTest::addColumn<QString>("situacaoCTe");
        QTest::addColumn<QString>("situacaoNFe");
        QTest::addColumn<bool>("somenteLeitura");
        QTest::newRow("cte cancelado") << "C" << "A" << true;
        QTest::newRow("nfe cancelada nao conta") << "A" << "C" << false;
    }
    void somenteLeituraPeloProprioTipo() {
        QFETCH(QString, situacaoCTe);
        QFETCH(QString, situacaoNFe);
        QFETCH(bool, somenteLeitura);
        GerenciadorGravado g;
        g.abreObservacoes("ct", "brexa_fis.cte", "observacoes_gerais", "id_cte", 9101);
        g.selecoes["ct"] = {{9101, "1", situacaoCTe}};
        g.selecoes["ns"] = {{9101, "1", situacaoNFe}};
        g.selecoes["ne"] = {{9101, "1", situacaoNFe}};
        NotaSelecionada a;
        a.id_nota_fiscal = 9101;
        a.situacao = situacaoNFe;
        g.notas = {a};
        TF_eDocObservacao d(g);
        d.show();
        QCOMPARE(d.DBMemo1->isReadOnly(), somenteLeitura);
    }

    // Without the update right the memo opens read-only. Text set by code and a Yes still write
    // nothing, and the clerk sees a permission message.
    void semDireitoDeAlterarNaoGravaObservacao() {
        f.m_tdb.exec("INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) "
                     "VALUES ('OPERADOR', 0, 1, 0)");
        GerenciadorGravado g;
        g.abreObservacoes("ns", "brexa_mat.nota_saida", "observacoes_corpo", "id_nota_fiscal", 9101);
        g.selecoes["ns"] = {{9101, "1", "A"}};
        NotaSelecionada a;
        a.id_nota_fiscal = 9101;
        g.notas = {a};
        TF_eDocObservacao d(g);
        d.show();
        QVERIFY(d.DBMemo1->isReadOnly());
        d.DBMemo1->setPlainText(QStringLiteral("texto novo"));
        m_msg->answer(MsgDlgBtn::Yes);
        roda([&] { d.B_GravaClick(); });
        QVERIFY2(vistos().contains(QStringLiteral("sem permissão")), qPrintable(vistos()));
        QCOMPARE(valor("SELECT observacoes_corpo FROM brexa_mat.nota_saida WHERE id_nota_fiscal = 9101"),
                 QStringLiteral("antes"));
    }

    // --- EPEC list ------------------------------------------------------------------------------

    void listaEPECContadores() {
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        QVERIFY(d.Q_Nota && d.Q_Nota->active());
        QCOMPARE(d.Q_Nota->recordCount(), 2);
        QCOMPARE(d.lblTransmQTD->text(), QStringLiteral("0 / 2"));
        QCOMPARE(d.lblAutorizadosQTD->text(), QStringLiteral("0"));
        QCOMPARE(d.lblErrosQTD->text(), QStringLiteral("2"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
        QCOMPARE(d.B_Grava->text(), QStringLiteral("&Transmitir"));
        QVERIFY(!d.B_Novo->isVisible() && !d.b_Exportar->isVisible());
        // The sent counter never passes the total.
        d.vEnviandoSefaz = true;
        for (int i = 0; i < 5; ++i) d.ContaEnvio();
        QCOMPARE(d.lblTransmQTD->text(), QStringLiteral("2 / 2"));
        d.vEnviandoSefaz = false;
    }

    // MarcaNotas(0) unticks all, (1) ticks all and (2) inverts each tick. Starting from all
    // ticked: clear gives "00", a hand tick gives "10", inverting gives "01" and again "10",
    // ticking all gives "11".
    void marcasInvertidasDuasVezes() {
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        // Reads the sel field of every row in list order. It moves the cursor, so each use ends
        // past the last row.
        auto marcas = [&] {
            QString r;
            for (d.Q_Nota->first(); !d.Q_Nota->eof(); d.Q_Nota->next())
                r += QString::number(d.Q_Nota->fieldByName("sel").asInteger());
            return r;
        };
        QCOMPARE(marcas(), QStringLiteral("11"));
        d.MarcaNotas(0);
        QCOMPARE(marcas(), QStringLiteral("00"));
        d.Q_Nota->first();
        d.Q_Nota->edit();
        d.Q_Nota->fieldByName("sel").setAsInteger(1);
        d.Q_Nota->post();
        QCOMPARE(marcas(), QStringLiteral("10"));
        d.MarcaNotas(2);
        QCOMPARE(marcas(), QStringLiteral("01"));
        d.MarcaNotas(2);
        QCOMPARE(marcas(), QStringLiteral("10"));
        d.MarcaNotas(1);
        QCOMPARE(marcas(), QStringLiteral("11"));
    }

    // Only note 9501 is ticked. The resolve must get exactly one call with 9501, and the processed
    // key 2 of clausula_in must hold 9501. With false as the argument no regeneration rows appear.
    // The log ends with the completion line, the buttons are enabled again and the sending flag is
    // cleared.
    void soAsMarcadasVaoAoResolve() {
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        d.MarcaNotas(0);
        QVERIFY(d.Q_Nota->locate("id_nota_fiscal", 9501));
        d.Q_Nota->edit();
        d.Q_Nota->fieldByName("sel").setAsInteger(1);
        d.Q_Nota->post();
        roda([&] { d.ProcessaNotas(false); });
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        QCOMPARE(g.resolvidas, (QList<QList<qint64>>{{9501}}));
        // One document went out.
        QCOMPARE(d.lblTransmQTD->text(), QStringLiteral("1 / 2"));
        // Read through f.m_conn, the session the dialog works in, not through valor's session.
        QCOMPARE(brexa::test::queryValue(f.m_conn, "SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) "
                                                   "FROM brexa.clausula_in WHERE chave = 2"),
                 QStringLiteral("9501"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_geracao"), QStringLiteral("0"));
        QVERIFY(d.RichProgresso->toPlainText().trimmed().endsWith(QStringLiteral("Processo Concluído")));
        QVERIFY(d.B_Grava->isEnabled());
        QVERIFY(d.b_Resolver->isEnabled());
        QVERIFY(!d.vEnviandoSefaz);
    }

    // After processing, 9501's situation is changed behind the screen and the list is searched
    // again. Both notes stay listed. An authorised note comes back unticked and is counted as
    // authorised. A note in typing stays ticked and is not.
    void processadaContinuaListada_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<qint64>("marca");
        QTest::addColumn<QString>("autorizados");
        QTest::addColumn<QString>("erros");
        QTest::newRow("autorizada") << "A" << qint64(0) << "1" << "1";
        QTest::newRow("em digitacao") << "D" << qint64(1) << "0" << "1";
    }
    void processadaContinuaListada() {
        QFETCH(QString, situacao);
        QFETCH(qint64, marca);
        QFETCH(QString, autorizados);
        QFETCH(QString, erros);
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        d.MarcaNotas(1);
        roda([&] { d.ProcessaNotas(false); });
        // Its situation changed meanwhile: still listed, ticked by its new situation.
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 9501")
                         .arg(situacao));
        roda([&] { d.b_localizaClick(); });
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        QCOMPARE(d.Q_Nota->recordCount(), 2);
        QVERIFY(d.Q_Nota->locate("id_nota_fiscal", 9501));
        QCOMPARE(d.Q_Nota->fieldByName("sel").asInteger(), marca);
        QCOMPARE(d.lblAutorizadosQTD->text(), autorizados);
        QCOMPARE(d.lblErrosQTD->text(), erros);
    }

    // 9502 is unticked, and rows left under keys 1 and 10 of clausula_in stand for an earlier run.
    // The spy reads the screen and key 1 while the resolve runs.
    void duranteOEnvio() {
        GerenciadorEspiao g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        d.MarcaNotas(1);
        QVERIFY(d.Q_Nota->locate("id_nota_fiscal", 9502));
        d.Q_Nota->edit();
        d.Q_Nota->fieldByName("sel").setAsInteger(0);
        d.Q_Nota->post();
        // A selection left from before the run is not the run's.
        brexa::test::execOn(f.m_conn, "INSERT INTO brexa.clausula_in (chave, numero) VALUES (1, 9999), (10, 9999)");
        bool viu = false, transmitir = true, resolver = true, enviando = false;
        QString chave1;
        g.durante = [&] {
            viu = true;
            transmitir = d.B_Grava->isEnabled();
            resolver = d.b_Resolver->isEnabled();
            enviando = d.vEnviandoSefaz;
            chave1 = brexa::test::queryValue(f.m_conn, "SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) "
                                                       "FROM brexa.clausula_in WHERE chave = 1");
        };
        // While the resolve runs, both buttons must be disabled and the sending flag set, and key
        // 1 must hold only the ticked 9501, the leftover 9999 gone. After the run key 10 is empty
        // and both buttons are enabled again.
        roda([&] { d.B_GravaClick(); });
        QVERIFY(viu);
        QVERIFY(!transmitir);
        QVERIFY(!resolver);
        QVERIFY(enviando);
        QCOMPARE(chave1, QStringLiteral("9501"));
        QCOMPARE(brexa::test::queryValue(f.m_conn, "SELECT count(*) FROM brexa.clausula_in WHERE chave = 10"),
                 QStringLiteral("0"));
        QVERIFY(d.B_Grava->isEnabled() && d.b_Resolver->isEnabled());
    }

    // Without the update right, the Resolver button must refuse with exactly this text. It must
    // leave no regeneration rows and no resolve call, and both buttons must stay enabled.
    void semDireitoDeAlterarNaoRegenera() {
        f.m_tdb.exec("INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) "
                     "VALUES ('OPERADOR', 0, 1, 0)");
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        d.MarcaNotas(1);
        roda([&] { d.b_ResolverClick(); });
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_geracao"), QStringLiteral("0"));
        QVERIFY(d.B_Grava->isEnabled() && d.b_Resolver->isEnabled());
        // Refused in words, and nothing of the run sent.
        QVERIFY(g.resolvidas.isEmpty());
        QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("Atenção! Usuário sem permissão para regenerar as notas.")});
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
    }

    // The resolve throws. The screen must come back with both buttons enabled, the sending flag
    // cleared and the failure's text shown to the clerk.
    void falhaDoResolveDevolveATela() {
        GerenciadorEspiao g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        g.durante = [] { throw std::runtime_error("servico fora do ar"); };
        roda([&] { d.ProcessaNotas(false); });
        QVERIFY(d.B_Grava->isEnabled() && d.b_Resolver->isEnabled());
        QVERIFY(!d.vEnviandoSefaz);
        QVERIFY2(vistos().contains(QStringLiteral("servico fora do ar")), qPrintable(vistos()));
    }

    // One row per origin code, each listing the calls the regeneration must record as routine, id,
    // origin and replication value. FEA takes its item from the species table and FEM from the
    // description table. FE takes both, so the fixture row of the other table must stay out of the
    // single-table origins.
    void regeneracaoPorOrigem_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("chamadas");
        QTest::newRow("F") << qint64(9601) << "gerar_nfe 8601 F 1|gerar_item_nfe 86011 F 1|gerar_item_nfe 86012 F 1";
        QTest::newRow("A") << qint64(9602) << "gerar_nfe 8602 A 1|gerar_item_nfe 86021 A 1";
        QTest::newRow("ES") << qint64(9603) << "gerar_nfe 8603 ES 1|gerar_item_nfe 86031 ES 1";
        QTest::newRow("FEA") << qint64(9604) << "gerar_nfe 8604 FEA 1|gerar_item_nfe 86041 FEA 1";
        QTest::newRow("FEM") << qint64(9605) << "gerar_nfe 8605 FEM 1|gerar_item_nfe 86051 FEM 1";
        QTest::newRow("FE") << qint64(9606) << "gerar_nfe 8606 FE 1|gerar_item_nfe 86061 FE 1|gerar_item_nfe 86062 FE 1";
        QTest::newRow("DS") << qint64(9607) << "gerar_nfe 8607 DS 1|gerar_item_nfe 86071 DS 1";
        QTest::newRow("DE") << qint64(9608) << "gerar_nfe 8608 DE 1|gerar_item_nfe 86081 DE 1";
    }
    // Rows are sorted with gerar_nfe before gerar_item_nfe and by id, so the items may be
    // generated in any order. The separate ordem check pins that the note comes first. The
    // replication setting must read '0' once the call has returned.
    void regeneracaoPorOrigem() {
        QFETCH(qint64, id);
        QFETCH(QString, chamadas);
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        roda([&] { d.RegeneraNFe(id); });
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        // The note first, then its items (in any order), each inside the replication switch.
        QCOMPARE(valor("SELECT string_agg(concat_ws(' ', rotina, id, origem, replicacao), '|' "
                       "ORDER BY rotina DESC, id) FROM brexa_nfe.chamada_geracao"),
                 chamadas);
        QCOMPARE(valor("SELECT rotina FROM brexa_nfe.chamada_geracao ORDER BY ordem LIMIT 1"),
                 QStringLiteral("gerar_nfe"));
        QCOMPARE(brexa::test::queryValue(f.m_conn, "SELECT current_setting('brexa.replication_mode', true)"),
                 QStringLiteral("0"));
    }

    // Opens a transaction on f.m_db before regenerating. The recorded calls must stay inside it:
    // invisible to valor's session and gone after the rollback. The replication setting must still
    // end at '0'.
    void regeneracaoDentroDaTransacaoDoChamador() {
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        f.m_db->startTransaction();
        roda([&] { d.RegeneraNFe(9602); });
        const bool aberta = f.m_db->inTransaction();
        const QString fora = valor("SELECT count(*) FROM brexa_nfe.chamada_geracao");
        if (aberta) f.m_db->rollback();
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        QVERIFY(aberta);
        QCOMPARE(fora, QStringLiteral("0"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_geracao"), QStringLiteral("0"));
        QCOMPARE(brexa::test::queryValue(f.m_conn, "SELECT current_setting('brexa.replication_mode', true)"),
                 QStringLiteral("0"));
    }

    // With nothing ticked the run may skip the resolve or call it with an empty list, and both are
    // accepted. It must write no regeneration rows and no processed ids under keys 1 or 2, and
    // still log its completion.
    void nenhumaMarcadaNadaResolve() {
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        d.MarcaNotas(0);
        roda([&] { d.ProcessaNotas(true); });
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        QVERIFY(g.resolvidas.isEmpty() || g.resolvidas == QList<QList<qint64>>{QList<qint64>{}});
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_geracao"), QStringLiteral("0"));
        QCOMPARE(brexa::test::queryValue(f.m_conn, "SELECT count(*) FROM brexa.clausula_in WHERE chave IN (1, 2)"),
                 QStringLiteral("0"));
        QVERIFY(d.RichProgresso->toPlainText().trimmed().endsWith(QStringLiteral("Processo Concluído")));
    }

    void regeneracaoFalhaNaSegundaNota() {
        // Refuses the generation of item 85021, the only item of the second waiting note. Its note
        // is 9502.
        f.m_tdb.exec("INSERT INTO brexa_nfe.geracao_recusada VALUES ('I', 85021)");
        GerenciadorGravado g;
        TF_eDocContingenciaEPEC d(g);
        d.show();
        d.MarcaNotas(1);
        roda([&] { d.ProcessaNotas(true); });
        // The first note whole, the second absent, nothing sent, the screen usable again.
        QCOMPARE(valor("SELECT string_agg(concat_ws(' ', rotina, id), '|' ORDER BY rotina DESC, id) "
                       "FROM brexa_nfe.chamada_geracao"),
                 QStringLiteral("gerar_nfe 8501|gerar_item_nfe 85011|gerar_item_nfe 85012"));
        QVERIFY(g.resolvidas.isEmpty());
        QVERIFY2(!vistos().isEmpty(), "the failure must be shown");
        // The note regenerated before the failure stays among the processed ones.
        QCOMPARE(brexa::test::queryValue(f.m_conn, "SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) "
                                                   "FROM brexa.clausula_in WHERE chave = 2"),
                 QStringLiteral("9501"));
        QVERIFY(d.B_Grava->isEnabled());
        QVERIFY(d.b_Resolver->isEnabled());
        QVERIFY(!d.vEnviandoSefaz);
        QCOMPARE(brexa::test::queryValue(f.m_conn, "SELECT current_setting('brexa.replication_mode', true)"),
                 QStringLiteral("0"));
    }

    // --- Cancellation dialog --------------------------------------------------------------------

    void cancelamentoSoJustificativa_data() {
        QTest::addColumn<bool>("comLinhas");
        QTest::addColumn<bool>("romaneio");
        QTest::addColumn<int>("utilizaNFe");
        QTest::addColumn<bool>("reimprime");
        QTest::newRow("cte sem linhas") << false << false << 0 << true;
        QTest::newRow("nfe fora do romaneio") << true << false << 1 << false;
        QTest::newRow("nfe sem leitor") << true << true << 0 << true;
    }
    void cancelamentoSoJustificativa() {
        QFETCH(bool, comLinhas);
        QFETCH(bool, romaneio);
        QFETCH(int, utilizaNFe);
        QFETCH(bool, reimprime);
        GerenciadorGravado g;
        g.comLinhas = comLinhas;
        g.romaneio = romaneio;
        g.utilizaNFe = utilizaNFe;
        // With romaneio set the row gets no reader items; otherwise it gets one.
        g.linhas = {documentoComLeitor(9001, "1234", 7101, romaneio ? 0 : 1)};
        TF_eDocCancelamento d(g);
        d.imprime = 1;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Cancelamento"));
        QCOMPARE(d.B_Sair->text(), QStringLiteral("&OK"));
        QCOMPARE(d.SpeedButton3->text(), QStringLiteral("&Sair"));
        QVERIFY(!d.pnlMotivoCancelamento->isVisible());
        QVERIFY(!d.pnlRecepcaoFisica->isVisible());
        QVERIFY(!d.pnlPedidoDestino->isVisible());
        QVERIFY(!d.pnlDocumentosItensLeitor->isVisible());
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Erro na digitação do pedido"));
        // The confirm button must hand the text over with motive "D", no reception and no order.
        // It shows no box.
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY2(m_erros.isEmpty() && m_msg->texts().isEmpty(), qPrintable(vistos()));
        QCOMPARE(g.dados.justificativa, QStringLiteral("Erro na digitação do pedido"));
        QCOMPARE(g.dados.motivo, QStringLiteral("D"));
        QCOMPARE(g.dados.reimprimir, reimprime);
        QCOMPARE(g.dados.idRecepcaoFisica, 0.0);
        QCOMPARE(g.dados.pedidoDestino, 0.0);
        QVERIFY(g.dados.cancelar);
        QVERIFY(d.confirmado());
    }

    // A 14-character justification is refused with exactly this box and the dialog stays open. The
    // same dialog then accepts 15 characters.
    void cancelamentoJustificativaCurta() {
        GerenciadorGravado g;
        g.comLinhas = false;
        TF_eDocCancelamento d(g);
        d.show();
        d.MemoJustificativaCancelamento->setPlainText(kMotivo14);
        roda([&] { d.SpeedButton3Click(); });
        QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("A justificativa deve conter mais de 15 caracteres!")});
        QVERIFY(!g.dados.cancelar);
        QVERIFY(d.isVisible());
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY(g.dados.cancelar);
        QCOMPARE(g.dados.justificativa, kMotivo15);
    }

    // One reader document with reception required. Desistência is ticked on opening and the
    // reception edit is enabled. Confirming with the edit empty is refused with this exact text.
    // Reception 32 has no closing date and is refused when the edit is left. Reception 31 is
    // closed and is accepted, and the confirmation then hands over 31.
    void cancelamentoDesistenciaPedeRecepcao() {
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1)};
        TF_eDocCancelamento d(g);
        d.show();
        QVERIFY(d.pnlMotivoCancelamento->isVisible());
        QVERIFY(d.rdbDesistenciaVenda->isChecked());
        QVERIFY(d.edtRecepcaoFisica->isEnabled());
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        roda([&] { d.SpeedButton3Click(); });
        QCOMPARE(m_msg->texts(),
                 QStringList{QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma "
                                            "Recepção Física encerrada e a mesma se encontra sem preenchimento! Por "
                                            "favor, verifique!")});
        QVERIFY(!g.dados.cancelar);
        // An open reception is refused on leaving the edit.
        m_msg->clear();
        d.edtRecepcaoFisica->setText(QStringLiteral("32"));
        roda([&] { d.edtRecepcaoFisicaExit(); });
        QCOMPARE(m_msg->texts(),
                 QStringList{QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi "
                                            "Encerrado! Por favor, verifique!")});
        // A closed one goes back to the manager.
        m_msg->clear();
        d.edtRecepcaoFisica->setText(QStringLiteral("31"));
        roda([&] { d.edtRecepcaoFisicaExit(); });
        QVERIFY2(m_msg->texts().isEmpty() && m_erros.isEmpty(), qPrintable(vistos()));
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY2(g.dados.cancelar, qPrintable(vistos()));
        QCOMPARE(g.dados.motivo, QStringLiteral("D"));
        QCOMPARE(g.dados.idRecepcaoFisica, 31.0);
        QCOMPARE(g.dados.pedidoDestino, 0.0);
    }

    void cancelamentoDesistenciaSemExigencia_data() {
        QTest::addColumn<int>("documentos");
        QTest::newRow("um documento") << 1;
        QTest::newRow("varios documentos") << 2;
    }
    // With the requirement off, the reception edit starts disabled and the reader-grid flag stays
    // false, for one or two documents. The confirmation hands over motive "D" with no reception.
    // init() turns the requirement back on.
    void cancelamentoDesistenciaSemExigencia() {
        QFETCH(int, documentos);
        f.m_tdb.exec("UPDATE brexa_ven.parametros SET exige_recepcao_cancelamento = 0");
        GerenciadorGravado g;
        for (int i = 0; i < documentos; ++i)
            g.linhas << documentoComLeitor(9001 + i, QString::number(1234 + i), 7101, 1);
        TF_eDocCancelamento d(g);
        d.show();
        QVERIFY(d.pnlMotivoCancelamento->isVisible());
        QVERIFY(!d.vVariosDocumentosComLeitor);
        QVERIFY(!d.edtRecepcaoFisica->isEnabled());
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY2(g.dados.cancelar, qPrintable(vistos()));
        QCOMPARE(g.dados.motivo, QStringLiteral("D"));
        QCOMPARE(g.dados.idRecepcaoFisica, 0.0);
        QCOMPARE(g.dados.pedidoDestino, 0.0);
    }

    void cancelamentoNumeroComLetras_data() {
        QTest::addColumn<bool>("recepcao");
        QTest::newRow("recepcao") << true;
        QTest::newRow("pedido") << false;
    }
    // The reception "3a" or the order "71O3" (a letter O) must bring exactly one box from the
    // screen itself. No conversion exception may reach the handler, and no transfer may be
    // attempted.
    void cancelamentoNumeroComLetras() {
        QFETCH(bool, recepcao);
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1)};
        TF_eDocCancelamento d(g);
        d.show();
        if (recepcao) {
            d.edtRecepcaoFisica->setText(QStringLiteral("3a"));
            roda([&] { d.edtRecepcaoFisicaExit(); });
        } else {
            d.rdbNovoFaturamento->setChecked(true);
            roda([&] { d.rdbNovoFaturamentoClick(); });
            d.edtPedidoDestino->setText(QStringLiteral("71O3"));
            roda([&] { d.edtPedidoDestinoExit(); });
        }
        // A clear message of the screen, not the platform's conversion error.
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        QCOMPARE(m_msg->texts().size(), 1);
        QVERIFY(m_transf.chamadas.isEmpty());
    }

    // Destination orders the check refuses, each with its message. 7104 sits on a shipped loading
    // list shared with 7105, which has batches. 7106 sits on a shipped list with its own batch.
    // 7107 holds a product listed in grupo_produto. 7102's second product is a composition. 7101
    // is the origin itself, and 7999 does not exist.
    void cancelamentoPedidoDestinoRecusado_data() {
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("romaneio expedido")
            << "7104" << QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio "
                                        "Expedido! Por favor, verifique!");
        QTest::newRow("pedido com expedicao")
            << "7106" << QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! "
                                        "Por favor, verifique!");
        QTest::newRow("produto com similares")
            << "7107"
            << QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
                              "fazer a transferência de produtos Expedidos manualmente!");
        QTest::newRow("composicao no segundo produto")
            << "7102"
            << QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
                              "fazer a transferência de produtos Expedidos manualmente!");
        QTest::newRow("o proprio pedido de origem")
            << "7101" << QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem!");
        QTest::newRow("pedido inexistente")
            << "7999"
            << QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui "
                              "Romaneio ou não está na situação de Aprovado! Por favor, verifique!");
    }
    void cancelamentoPedidoDestinoRecusado() {
        QFETCH(QString, pedido);
        QFETCH(QString, mensagem);
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        roda([&] { d.rdbNovoFaturamentoClick(); });
        QVERIFY(d.edtPedidoDestino->isEnabled());
        d.edtPedidoDestino->setText(pedido);
        roda([&] { d.edtPedidoDestinoExit(); });
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
        // Boxes are compared trimmed, so surrounding spaces or line breaks in a message do not
        // fail the row.
        QStringList aparados;
        for (const QString& t : m_msg->texts()) aparados << t.trimmed();
        QVERIFY2(aparados.contains(mensagem), qPrintable(vistos()));
        // A shipped order does not stay in the edit.
        if (pedido == "7104" || pedido == "7106") QVERIFY(d.edtPedidoDestino->text().isEmpty());
    }

    // Order 7103 passes without any box. Confirming is refused until the boxes are transferred.
    // The transfer button then calls the screen once from 7101 to 7103 and ticks the box, and
    // confirming hands over "N" with order 7103. Closing after the confirmation must not undo the
    // transfer.
    void cancelamentoNovoFaturamentoComTransferencia() {
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        roda([&] { d.rdbNovoFaturamentoClick(); });
        QVERIFY(d.btnTranferenciaExpedicao->isVisible());
        d.edtPedidoDestino->setText(QStringLiteral("7103"));
        roda([&] { d.edtPedidoDestinoExit(); });
        QVERIFY2(m_msg->texts().isEmpty() && m_erros.isEmpty(), qPrintable(vistos()));
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        // Without the transfer the confirmation is refused.
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY(!g.dados.cancelar);
        QVERIFY(vistos().contains(QStringLiteral("restaram itens da expedição")));
        m_msg->clear();
        roda([&] { d.btnTranferenciaExpedicaoClick(); });
        QCOMPARE(m_transf.chamadas, QStringList{QStringLiteral("transfere 7101>7103")});
        QVERIFY(d.ckbRealizaTransferencia->isChecked());
        QVERIFY(vistos().contains(QStringLiteral("Transferência Concluída")));
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY2(g.dados.cancelar, qPrintable(vistos()));
        QCOMPARE(g.dados.motivo, QStringLiteral("N"));
        QCOMPARE(g.dados.pedidoDestino, 7103.0);
        QCOMPARE(g.dados.idRecepcaoFisica, 0.0);
        // A confirmed cancellation keeps the boxes where they went.
        d.close();
        QCOMPARE(m_transf.chamadas, QStringList{QStringLiteral("transfere 7101>7103")});
    }

    // Of the three rows, the one with no reader items is not listed. The message names the first
    // listed row that has no order. Once both rows have an order, confirming still waits for both
    // transfers.
    void cancelamentoVariosDocumentosNovoFaturamento() {
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1), documentoComLeitor(9002, "1235", 7101, 2),
                    documentoComLeitor(9003, "1236", 7101, 0)};
        TF_eDocCancelamento d(g);
        d.show();
        QVERIFY(d.vVariosDocumentosComLeitor);
        QVERIFY(d.pnlDocumentosItensLeitor->isVisible());
        QCOMPARE(d.linhasListadas(), 2);
        d.rdbNovoFaturamento->setChecked(true);
        roda([&] { d.rdbNovoFaturamentoClick(); });
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        roda([&] { d.SpeedButton3Click(); });
        QCOMPARE(m_msg->texts(),
                 QStringList{QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um "
                                            "Pedido de Destino para Documento Nº 1234,\r e o mesmo se encontra sem "
                                            "preenchimento! Por favor, verifique!")});
        QVERIFY(!g.dados.cancelar);
        m_msg->clear();
        // confirmaCelula(row, text) enters a value in the grid row as if typed and confirmed.
        // transfereLinha(row) runs that row's transfer.
        roda([&] { d.confirmaCelula(0, QStringLiteral("7103")); });
        roda([&] { d.confirmaCelula(1, QStringLiteral("7103")); });
        QVERIFY2(m_erros.isEmpty() && m_msg->texts().isEmpty(), qPrintable(vistos()));
        // Every row's boxes must go first.
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY(!g.dados.cancelar);
        QVERIFY2(vistos().contains(QStringLiteral("restaram itens da expedição")), qPrintable(vistos()));
        roda([&] { d.transfereLinha(0); });
        roda([&] { d.transfereLinha(1); });
        QCOMPARE(m_transf.chamadas,
                 (QStringList{QStringLiteral("transfere 7101>7103"), QStringLiteral("transfere 7101>7103")}));
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY2(g.dados.cancelar, qPrintable(vistos()));
        QCOMPARE(g.dados.motivo, QStringLiteral("N"));
        // The manager takes each document's order and transfer from its row.
        QCOMPARE(g.linhas[0].sequencial_pedido_destino, std::optional<qint64>(7103));
        QCOMPARE(g.linhas[1].sequencial_pedido_destino, std::optional<qint64>(7103));
        QCOMPARE(g.linhas[0].finalizada_tranferencia_pedido, 1);
        QCOMPARE(g.linhas[1].finalizada_tranferencia_pedido, 1);
        QCOMPARE(g.linhas[2].finalizada_tranferencia_pedido, 0);
    }

    void cancelamentoTrocaDePedidoNaLinha_data() {
        QTest::addColumn<bool>("desfazOk");
        QTest::newRow("desfeita") << true;
        QTest::newRow("desfazer falha") << false;
    }
    // Both rows go to 7103 and are transferred; then row 0 is moved to 7108. The third call must
    // be the undo from 7103. If it succeeds, row 0 takes 7108 with its flag back to 0, and
    // confirming waits for a new transfer. If it fails, the row keeps 7103 and its flag 1.
    // desfazOk is set back at the end, though init() also resets it.
    void cancelamentoTrocaDePedidoNaLinha() {
        QFETCH(bool, desfazOk);
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1), documentoComLeitor(9002, "1235", 7101, 2)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        roda([&] { d.rdbNovoFaturamentoClick(); });
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        roda([&] { d.confirmaCelula(0, QStringLiteral("7103")); });
        roda([&] { d.confirmaCelula(1, QStringLiteral("7103")); });
        roda([&] { d.transfereLinha(0); });
        roda([&] { d.transfereLinha(1); });
        QCOMPARE(g.linhas[0].finalizada_tranferencia_pedido, 1);
        // The first document goes to another order: its boxes come back from the first one.
        m_transf.desfazOk = desfazOk;
        roda([&] { d.confirmaCelula(0, QStringLiteral("7108")); });
        QCOMPARE(m_transf.chamadas.value(2), QStringLiteral("desfaz 7101>7103"));
        if (desfazOk) {
            QCOMPARE(g.linhas[0].sequencial_pedido_destino, std::optional<qint64>(7108));
            // The boxes are back at the origin: the new order still waits for its transfer.
            QCOMPARE(g.linhas[0].finalizada_tranferencia_pedido, 0);
            roda([&] { d.SpeedButton3Click(); });
            QVERIFY(!g.dados.cancelar);
        } else {
            // The undo failed: the row keeps the order its boxes went to.
            QCOMPARE(g.linhas[0].sequencial_pedido_destino, std::optional<qint64>(7103));
            QCOMPARE(g.linhas[0].finalizada_tranferencia_pedido, 1);
        }
        m_transf.desfazOk = true;
    }

    // Values left on the rows from an earlier opening are cleared when the dialog shows.
    // Confirming is refused first for document 1234. Once both rows name the closed reception 31,
    // confirming hands each row its reception and calls the transfer screen not at all.
    void cancelamentoVariosDocumentosDesistencia() {
        GerenciadorGravado g;
        DocumentoCancelamento a = documentoComLeitor(9001, "1234", 7101, 1);
        DocumentoCancelamento b = documentoComLeitor(9002, "1235", 7101, 3);
        // Values left from an earlier opening are cleared at show.
        a.id_recepcao_produto = 5;
        b.sequencial_pedido_destino = 7102;
        g.linhas = {a, b};
        TF_eDocCancelamento d(g);
        d.show();
        QVERIFY(!g.linhas[0].id_recepcao_produto.has_value());
        QVERIFY(!g.linhas[1].sequencial_pedido_destino.has_value());
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        roda([&] { d.SpeedButton3Click(); });
        QCOMPARE(m_msg->texts(),
                 QStringList{QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar "
                                            "uma Recepção Física encerrada para Documento Nº 1234,\r e a mesma se "
                                            "encontra sem preenchimento! Por favor, verifique!")});
        QVERIFY(!g.dados.cancelar);
        m_msg->clear();
        roda([&] { d.confirmaCelula(0, QStringLiteral("31")); });
        roda([&] { d.confirmaCelula(1, QStringLiteral("31")); });
        QVERIFY2(m_erros.isEmpty() && m_msg->texts().isEmpty(), qPrintable(vistos()));
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY2(g.dados.cancelar, qPrintable(vistos()));
        QCOMPARE(g.dados.motivo, QStringLiteral("D"));
        QCOMPARE(g.linhas[0].id_recepcao_produto, std::optional<qint64>(31));
        QCOMPARE(g.linhas[1].id_recepcao_produto, std::optional<qint64>(31));
        QVERIFY(m_transf.chamadas.isEmpty());
    }

    void cancelamentoVoltaParaDesistencia_data() {
        QTest::addColumn<bool>("desfazOk");
        QTest::newRow("desfeita") << true;
        QTest::newRow("desfazer falha") << false;
    }
    // After a transfer to 7103, switching back to Desistência undoes it. A failed undo must put
    // Novo Faturamento back and keep the order text; a successful one clears the edit.
    void cancelamentoVoltaParaDesistencia() {
        QFETCH(bool, desfazOk);
        m_transf.desfazOk = desfazOk;
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        roda([&] { d.rdbNovoFaturamentoClick(); });
        d.edtPedidoDestino->setText(QStringLiteral("7103"));
        roda([&] { d.edtPedidoDestinoExit(); });
        roda([&] { d.btnTranferenciaExpedicaoClick(); });
        d.rdbDesistenciaVenda->setChecked(true);
        roda([&] { d.rdbDesistenciaVendaClick(); });
        QCOMPARE(m_transf.chamadas,
                 (QStringList{QStringLiteral("transfere 7101>7103"), QStringLiteral("desfaz 7101>7103")}));
        // A failed undo puts the motive back to the new billing.
        QCOMPARE(d.rdbNovoFaturamento->isChecked(), !desfazOk);
        QCOMPARE(d.edtPedidoDestino->text().isEmpty(), desfazOk);
        m_transf.desfazOk = true;
    }

    // After a transfer to 7103, typing 7108 and leaving the edit undoes the first transfer before
    // anything else. It unticks the box, and confirming is then refused.
    void cancelamentoTrocaDePedidoNaEdicao() {
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        roda([&] { d.rdbNovoFaturamentoClick(); });
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        d.edtPedidoDestino->setText(QStringLiteral("7103"));
        roda([&] { d.edtPedidoDestinoExit(); });
        roda([&] { d.btnTranferenciaExpedicaoClick(); });
        QVERIFY(d.ckbRealizaTransferencia->isChecked());
        // Another order typed: the boxes come back from the first one first.
        d.edtPedidoDestino->setText(QStringLiteral("7108"));
        roda([&] { d.edtPedidoDestinoExit(); });
        QCOMPARE(m_transf.chamadas,
                 (QStringList{QStringLiteral("transfere 7101>7103"), QStringLiteral("desfaz 7101>7103")}));
        QVERIFY(!d.ckbRealizaTransferencia->isChecked());
        roda([&] { d.SpeedButton3Click(); });
        QVERIFY(!g.dados.cancelar);
    }

    // esperado joins the undo calls, the two rows' finished flags and the motive letter, separated
    // by '|'. When all undos succeed: two undos, flags 0,0 and D. When the first undo fails: one
    // undo, flags 1,1 and N.
    void cancelamentoVariosVoltaParaDesistencia_data() {
        QTest::addColumn<bool>("desfazOk");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("desfeitas") << true << "desfaz 7101>7103,desfaz 7101>7108|0,0|D";
        QTest::newRow("a primeira falha") << false << "desfaz 7101>7103|1,1|N";
    }
    void cancelamentoVariosVoltaParaDesistencia() {
        QFETCH(bool, desfazOk);
        QFETCH(QString, esperado);
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1), documentoComLeitor(9002, "1235", 7101, 2)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        roda([&] { d.rdbNovoFaturamentoClick(); });
        roda([&] { d.confirmaCelula(0, QStringLiteral("7103")); });
        roda([&] { d.confirmaCelula(1, QStringLiteral("7108")); });
        roda([&] { d.transfereLinha(0); });
        roda([&] { d.transfereLinha(1); });
        // Forgets the transfer calls, so only the undos made by the switch are compared.
        m_transf.chamadas.clear();
        m_transf.desfazOk = desfazOk;
        // As the clerk clicks it: the grid turns to the receptions.
        d.rdbDesistenciaVenda->click();
        QVERIFY(!desfazOk || d.paineis().colunaRecepcao);
        // Each row's boxes come back (stopping at the first undo that fails, which puts the
        // motive back), and the rows no longer claim a transfer.
        const QString visto = m_transf.chamadas.join(QLatin1Char(',')) + QLatin1Char('|') +
                              QString::number(g.linhas[0].finalizada_tranferencia_pedido) + QLatin1Char(',') +
                              QString::number(g.linhas[1].finalizada_tranferencia_pedido) + QLatin1Char('|') +
                              (d.rdbNovoFaturamento->isChecked() ? QLatin1Char('N') : QLatin1Char('D'));
        QCOMPARE(visto, esperado);
        m_transf.desfazOk = true;
    }

    // With no shipped-products screen registered, the transfer button must only show a box: no
    // "Transferência Concluída" and no tick. Leaving then closes the dialog, since there is
    // nothing to undo. The registration is put back by AoSair, even if a check returns early.
    void cancelamentoSemTelaDeTransferencia() {
        auto registrada = aberturaTransferenciaExpedicao();
        aberturaTransferenciaExpedicao() = {};
        AoSair volta{[registrada] { aberturaTransferenciaExpedicao() = registrada; }};
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1)};
        {
            TF_eDocCancelamento d(g);
            d.show();
            d.rdbNovoFaturamento->setChecked(true);
            roda([&] { d.rdbNovoFaturamentoClick(); });
            d.edtPedidoDestino->setText(QStringLiteral("7103"));
            roda([&] { d.edtPedidoDestinoExit(); });
            roda([&] { d.btnTranferenciaExpedicaoClick(); });
            QVERIFY(!d.ckbRealizaTransferencia->isChecked());
            QVERIFY(!m_msg->texts().isEmpty());
            QVERIFY2(!vistos().contains(QStringLiteral("Transferência Concluída")), qPrintable(vistos()));
            // Nothing to undo: leaving closes.
            roda([&] { d.B_SairClick(); });
            QVERIFY(!d.isVisible());
        }
        QVERIFY2(m_erros.isEmpty(), qPrintable(vistos()));
    }

    void cancelamentoSairDesfazTransferencia_data() {
        QTest::addColumn<bool>("desfazOk");
        QTest::newRow("desfeita") << true;
        QTest::newRow("desfazer falha") << false;
    }
    // Leaving after a transfer undoes it and does not confirm. g.dados still carries the typed
    // justification, motive "N" and order 7103, with reimprimir false. The dialog closes only when
    // the undo succeeds.
    void cancelamentoSairDesfazTransferencia() {
        QFETCH(bool, desfazOk);
        m_transf.desfazOk = desfazOk;
        GerenciadorGravado g;
        g.linhas = {documentoComLeitor(9001, "1234", 7101, 1)};
        TF_eDocCancelamento d(g);
        d.show();
        d.rdbNovoFaturamento->setChecked(true);
        roda([&] { d.rdbNovoFaturamentoClick(); });
        d.edtPedidoDestino->setText(QStringLiteral("7103"));
        roda([&] { d.edtPedidoDestinoExit(); });
        roda([&] { d.btnTranferenciaExpedicaoClick(); });
        d.MemoJustificativaCancelamento->setPlainText(kMotivo15);
        roda([&] { d.B_SairClick(); });
        QCOMPARE(m_transf.chamadas,
                 (QStringList{QStringLiteral("transfere 7101>7103"), QStringLiteral("desfaz 7101>7103")}));
        QVERIFY(!g.dados.cancelar);
        QCOMPARE(g.dados.justificativa, kMotivo15);
        QCOMPARE(g.dados.motivo, QStringLiteral("N"));
        QCOMPARE(g.dados.pedidoDestino, 7103.0);
        QCOMPARE(g.dados.reimprimir, false);
        QCOMPARE(d.isVisible(), !desfazOk);
        // Undos succeed again before close() is called on the dialog that stayed open.
        if (!desfazOk) {
            m_transf.desfazOk = true;
            d.close();
        }
    }
};

// Creates the application object and runs the private slots in declaration order, each data-driven
// slot once per row. The .moc include is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_MAIN(TstExternoDialogos)
#include "tst_externo_dialogos.moc"
