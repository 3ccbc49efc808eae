// The invoice's cost distribution ("Financeiro" tab) as a clerk meets it: who may change or
// delete a line, when a line may be added and what it proposes, the line's checks in both charts,
// the closing check, the allocation-table import and its failures, two clerks at once, a
// view-only clerk and amounts at the column's limits. Rules over plain values are checked by
// tables; the screens run offscreen on a private copy of the database.
#include "invoices/DistribuicaoCustoNota.h"
#include "invoices/TF_NotasEntrada.h"
#include "invoices/TF_NotasEntradaDetalhe.h"
#include "invoices/TF_NotasEntradaDetalheCusto.h"

#include "base/Abort.h"
#include "db/database.h"
#include "db/decimal.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"

#include "boundfixture.h"
#include "navegador_fixture.h"
#include "quandoabrir.h"
#include "notas_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace brexa;
using namespace brexa::invoices;

namespace {

// Parses a table cell into a Decimal and stops the whole run with qFatal when the text is not a
// number, so a mistyped row fails loudly and never turns into a quiet zero. The same text serves
// both sides of a comparison, so "0.0000" and "0" compare equal while "999.9950" and "1000.00" do
// not.
db::Decimal decCusto(const QString& texto) {
    const auto d = db::Decimal::fromString(texto);
    if (!d) qFatal("not a number: %s", qPrintable(texto));
    return *d;
}

// The clerk's refusal texts, compared letter for letter with what the recording service caught.
// The four of them are change or delete, crossed with either no permission at all or a title that
// is approved or stamped; custo::mensagemRecusa must return exactly these.
const QString kAlterarSemPermissao = QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !");
const QString kAlterarAprovado = QStringLiteral(
    "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !");
const QString kExcluirSemPermissao = QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !");
const QString kExcluirAprovado = QStringLiteral(
    "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !");
// Shown as a Warning when add is pressed with nothing left to distribute; kDataCusto is shown when
// the invoice's entry date falls before the cost system's date, and it blocks both adding and the
// table import.
const QString kSemSaldo = QStringLiteral("Não há mais Saldo a ser Distribuído!!!");
const QString kDataCusto = QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!");
// Shown when changing a line whose commitment and cost object match an item cost object of the
// same invoice; linhaDoItem shows that deleting such a line is still allowed.
const QString kDoItem = QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da "
                                       "distribuição do item. Por favor, altere a distribuição pelo item !");

// Commitments, cost objects, ledger accounts and the clerk of the cost distribution, and two
// invoices typed in the materials module: 20 of 1 000,00 and 21 of total 0.
//
// Accounts of company 1: 3 (synthetic, parent of the others), 3101 (cost centre, two cost
// objects), 3102 (cost centre, one cost object), 3103 (no cost centre), 3104 (its commitment is
// inactive), 3105 (inactive); 3106 of company 3 and 3107 of company 2, whose branch company 1 is. Cost objects: 501 and 504 permitted, 502 permitted but inactive, 503 not permitted.
const char* const kExtrasCusto =
    "UPDATE brexa.config_brexa SET data_sistema_custo_ne = '2024-01-01', aprovacao_pagamento = 1,\n"
    "  plano_contas_unificado = 0;\n"
    "INSERT INTO brexa_mat.nota_entrada\n"
    "  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,\n"
    "   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, sequencial_transportadora,\n"
    "   total_produtos, frete, descontos, despesas_acessorias, valor_total)\n"
    "VALUES (20, 1, 20, '1', 'NFE', '2024-03-09', '2024-03-11', 'R', 'M', 10, 100, 1, 1, 1000, 0, 0, 0, 1000),\n"
    "       (21, 1, 21, '1', 'NFE', '2024-03-09', '2024-03-11', 'R', 'M', 10, 100, 1, 1, 0, 0, 0, 0, 0);\n"
    "INSERT INTO brexa_rh.funcionario (username, permite_excluir_distrib_fin, alterar_distribuicao)\n"
    "  VALUES ('OPERADOR', 1, 1);\n"
    "INSERT INTO brexa_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (1, 'D'), (2, 'I'), (3, 'R');\n"
    "INSERT INTO brexa_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)\n"
    "  VALUES ('3101', 'Material de consumo', 1, 1, 1), ('3102', 'Manutencao de frota', 1, 1, 1),\n"
    "         ('3103', 'Investimentos', 1, 1, 2), ('3104', 'Encerrado', 0, 1, 1), ('9999', 'Receitas', 1, 1, 3);\n"
    "INSERT INTO brexa_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)\n"
    "  VALUES (501, 'Manutencao', 1), (502, 'Parado', 0), (503, 'Diretoria', 1), (504, 'Frota', 1);\n"
    "INSERT INTO brexa_ger.objeto_custo_funcionario (codigo_objeto_custo, username)\n"
    "  VALUES (501, 'OPERADOR'), (502, 'OPERADOR'), (504, 'OPERADOR');\n"
    "INSERT INTO brexa_ger.empenho_conta (codigo_empenho, codigo_objeto_custo, codigo_empresa)\n"
    "  VALUES ('3101', 501, 1), ('3101', 502, 1), ('3101', 503, 1), ('3101', 504, 1), ('3102', 501, 1),\n"
    "         ('3103', 501, 1), ('9999', 501, 1);\n"
    "INSERT INTO brexa_fis.conta_contabil\n"
    "  (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai, possui_centro_custo,\n"
    "   ativa, classificacao)\n"
    "  VALUES (7000, 1, '3', 'Despesas', NULL, 0, 1, '3'),\n"
    "         (7001, 1, '3101', 'Material de consumo', 7000, 1, 1, '3.1.01'),\n"
    "         (7002, 1, '3102', 'Manutencao de frota', 7000, 1, 1, '3.1.02'),\n"
    "         (7003, 1, '3103', 'Investimentos', 7000, 0, 1, '3.1.03'),\n"
    "         (7004, 1, '3104', 'Encerrado', 7000, 1, 1, '3.1.04'),\n"
    "         (7009, 1, '9999', 'Receitas', 7000, 1, 1, '3.9.99'),\n"
    "         (7005, 1, '3105', 'Inativa', 7000, 1, 0, '3.1.05'),\n"
    "         (7006, 3, '3106', 'De outra empresa', NULL, 1, 1, '3.1.06'),\n"
    "         (7007, 2, '3107', 'Da matriz', NULL, 1, 1, '3.1.07');\n"
    "INSERT INTO brexa_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1);\n"
    "INSERT INTO brexa_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)\n"
    "  VALUES (7001, 501), (7001, 504), (7002, 501);\n"
    "INSERT INTO brexa_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'Sessenta e quarenta');\n"
    "INSERT INTO brexa_ger.tabela_rateio_item\n"
    "  (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, percentual)\n"
    "  VALUES (1, 1, '3101', 501, 7001, 60), (2, 1, '3102', 501, 7002, 40);\n";

// A line of invoice 20 typed on the tab before the case; its key (9000 + id) stays clear of the
// sequence's.
QString linhaCusto(int id, const QString& empenho, const QString& valor, int nota = 20) {
    // Builds the insert for one line of the given invoice. The key is 9000 + id, the same offset
    // posicionaLinha looks up. The cost object is always 501, the account key always 7001 and the
    // origin always 'M'. An empty commitment becomes SQL NULL; otherwise it is quoted. The amount
    // goes in unquoted as a numeric literal. For example, linhaCusto(2, "3102", "100") inserts key
    // 9002 of invoice 20 with amount 100.
    return QStringLiteral("INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, "
                          "codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor, origem) "
                          "VALUES (%1, %2, %3, 501, 7001, %4, 'M');")
        .arg(9000 + id)
        .arg(nota)
        .arg(empenho.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(empenho))
        .arg(valor);
}

// Whether the clerk can type in the field (a locked field may be disabled or read-only).
bool digitavel(const QLineEdit* e) {
    return e->isEnabled() && !e->isReadOnly();
}

// Leaves the line editor: a line the step left unsaved is dropped, then the editor closes.
void fechaEditorCusto(TF_NotasEntradaDetalheCusto* e) {
    // The line is cancelled before the dialog closes, so rejecting the editor cannot carry an
    // insert or edit over to the next step. QDialog::done is called by its qualified name, which
    // runs the base class's close. The visibility check skips editors that a step already closed.
    if (e->MainTable && (e->MainTable->state() == db::DataSet::State::Edit ||
                         e->MainTable->state() == db::DataSet::State::Insert))
        e->MainTable->cancel();
    if (e->isVisible()) e->QDialog::done(QDialog::Rejected);
}

} // namespace

// Each test function, and each data row, works on its own copy of the database built by abreBanco,
// and on a fresh recording message service installed by init. cleanup undoes both, so no row sees
// another row's lines, messages or queued answers.
class TstExternoCusto : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_banco;
    // Records the text and kind of every box shown, and answers questions with whatever answer the
    // step queued through answer(). m_escopo installs it as the message service for as long as the
    // scope object lives.
    std::shared_ptr<RecordingMessageService> m_msgs;
    std::unique_ptr<ScopedMessageService> m_escopo;

    // Applies the shared fixture, then kExtrasCusto, then the case's extras, in that order. A case
    // can therefore override the configuration set above, for example the unified chart or the
    // cost system's date, and add lines, titles or employees. Calling it again replaces the
    // previous database.
    void abreBanco(const QString& extras = {}) {
        m_banco = std::make_unique<BoundFixture>();
        m_banco->bindAfter(QString::fromUtf8(teste::kFixture) + QString::fromUtf8(kExtrasCusto) + extras);
    }
    QString valor(const QString& sql) const { return m_banco->m_tdb.value(sql); }
    // Lists the invoice's lines ordered by key, each as commitment:cost object:amount:origin with
    // '-' for nulls, and joins them with commas. An invoice with no lines gives "" because of the
    // outer coalesce. The amount prints at the column's scale, so 400 shows as 400.0000. Lines of
    // the allocation table, taken from the sequence, sort before the 9000+ keys that linhaCusto
    // types.
    QString linhasGravadas(int nota = 20) const {
        return valor(QStringLiteral("SELECT coalesce(string_agg(coalesce(codigo_empenho, '-') || ':' || "
                                    "coalesce(codigo_objeto_custo::text, '-') || ':' || valor::text || ':' || "
                                    "coalesce(origem, '-'), ',' ORDER BY id_nota_entrada_custo), '') "
                                    "FROM brexa_mat.nota_entrada_custo WHERE sequencial_nota_entrada = %1")
                         .arg(nota));
    }
    // An exact match against the whole text of a box, not a substring; tests that only know part
    // of the server's error join the texts and search them instead.
    bool mostrou(const QString& texto) const { return m_msgs->texts().contains(texto); }
    // The kind of the box that showed `texto` (Custom when none did).
    MsgDlgType tipoDe(const QString& texto) const {
        for (const auto& r : m_msgs->records())
            if (r.text == texto) return r.type;
        return MsgDlgType::Custom;
    }
    int vezesMostrada(const QString& texto) const { return int(m_msgs->texts().count(texto)); }

    // Opens the invoice with that key through the browser screen, in view-only mode when
    // somenteConsulta is set, and runs passo while the detail form is open; checks made inside
    // passo see the form's live datasets.
    void naNota(double chave, bool somenteConsulta, const std::function<void(TF_NotasEntradaDetalhe&)>& passo) {
        teste::naNotaDoNavegador(chave, somenteConsulta, passo);
    }

    // The cost-distribution controller that belongs to the open detail form; every button of the
    // tab is reached through it.
    static DistribuicaoCusto& dist(TF_NotasEntradaDetalhe& f) { return DistribuicaoCusto::de(f); }
    static bool posicionaLinha(TF_NotasEntradaDetalhe& f, int id) {
        // Moves the grid's dataset onto the line with key 9000 + id. It returns false when the
        // grid does not hold that line, which is why callers wrap it in QVERIFY before pressing a
        // button that acts on the current line.
        return f.Q_DistribuicaoCusto->locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), 9000 + id);
    }
    static db::Field& campo(db::DataSet& ds, const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)); }

    // Adds a line through the tab: `preenche` fills the editor's line, the clerk saves once, and
    // `depois` looks at the editor before it closes. Returns how often the editor opened.
    using PassoEditor = std::function<void(TF_NotasEntradaDetalheCusto*, db::DataSet&)>;
    // The hook runs while the modal editor is open. preenche fills the line, the save button is
    // clicked once, and depois sees the editor after the save, still open if the save was refused.
    // The editor is then closed without saving anything further. The count is 0 when add was
    // refused before the editor opened, for example with no remaining balance or an entry date
    // before the cost date.
    int adicionaLinha(TF_NotasEntradaDetalhe& f, const PassoEditor& preenche, const PassoEditor& depois = {}) {
        AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) {
            db::DataSet& linha = *e->MainTable;
            preenche(e, linha);
            e->B_Grava->click();
            if (depois) depois(e, linha);
            fechaEditorCusto(e);
        });
        guard([&] { dist(f).b_AdicionaCustoClick(); });
        return aoAbrir.vezes();
    }

private slots:
    // A new recorder per test function and per data row, so queued answers and caught texts never
    // leak between rows.
    void init() {
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<ScopedMessageService>(m_msgs);
    }
    // The scope is dropped before the database is released. The null check covers the tests over
    // plain values, which never call abreBanco.
    void cleanup() {
        m_escopo.reset();
        if (m_banco) m_banco->release();
        m_banco.reset();
    }

    // --- Rules over plain values ---------------------------------------------------------------

    void decisaoDireito_data() {
        QTest::addColumn<bool>("cadastro");
        QTest::addColumn<int>("permite");
        QTest::addColumn<int>("alterar");
        QTest::addColumn<bool>("aprovacao");
        QTest::addColumn<QString>("titulos"); // "situation:origin" separated by commas
        QTest::addColumn<int>("esperado");    // RecusaDistribuicao
        // The rows show the order of the decision. Without an employee row, or with permite 0, the
        // answer is SemPermissao even when alterar is 1. With permite set, a title refuses only
        // when payment approval is on, alterar is 0 and some title of origin other than P is in
        // situation A or V. A blank situation, as in ":M", counts as not approved, and permite 2
        // is not refused.
        const int nenhuma = int(custo::RecusaDistribuicao::Nenhuma);
        const int semPermissao = int(custo::RecusaDistribuicao::SemPermissao);
        const int aprovado = int(custo::RecusaDistribuicao::TituloAprovado);
        QTest::newRow("sem cadastro") << false << 0 << 1 << true << "A:M" << semPermissao;
        QTest::newRow("sem cadastro, sem titulos") << false << 0 << 1 << false << "" << semPermissao;
        QTest::newRow("nao permite") << true << 0 << 1 << true << "" << semPermissao;
        QTest::newRow("nao permite, nem aprovados") << true << 0 << 0 << true << "A:M" << semPermissao;
        QTest::newRow("titulo aprovado") << true << 1 << 0 << true << "A:M" << aprovado;
        QTest::newRow("titulo vistado") << true << 1 << 0 << true << "V:M" << aprovado;
        QTest::newRow("aprovado no segundo titulo") << true << 1 << 0 << true << "N:M,A:M" << aprovado;
        QTest::newRow("aprovado no ultimo de tres") << true << 1 << 0 << true << "N:M,:M,V:M" << aprovado;
        QTest::newRow("origem P nunca prende") << true << 1 << 0 << true << "A:P,V:P" << nenhuma;
        QTest::newRow("sem aprovacao de pagamento") << true << 1 << 0 << false << "A:M" << nenhuma;
        QTest::newRow("pode alterar aprovados") << true << 1 << 1 << true << "A:M,V:M" << nenhuma;
        QTest::newRow("titulos nao aprovados") << true << 1 << 0 << true << "N:M,:M" << nenhuma;
        QTest::newRow("sem titulos") << true << 1 << 0 << true << "" << nenhuma;
        QTest::newRow("permissao diferente de 1") << true << 2 << 0 << true << "N:M" << nenhuma;
    }
    void decisaoDireito() {
        QFETCH(bool, cadastro);
        QFETCH(int, permite);
        QFETCH(int, alterar);
        QFETCH(bool, aprovacao);
        QFETCH(QString, titulos);
        QFETCH(int, esperado);
        custo::DireitosDistribuicao d;
        d.possuiCadastro = cadastro;
        d.permiteExcluirDistribFin = permite;
        d.alterarDistribuicao = alterar;
        QList<custo::TituloAprovacao> lista;
        // "A:M,V:P" becomes two titles, situation first and origin second; SkipEmptyParts turns ""
        // into an empty list, and ":M" into a title with an empty situation.
        for (const QString& t : titulos.split(u',', Qt::SkipEmptyParts))
            lista << custo::TituloAprovacao{t.section(u':', 0, 0), t.section(u':', 1, 1)};
        QCOMPARE(int(custo::decideDireito(d, aprovacao, lista)), esperado);
        // The same answer however often it is asked.
        QCOMPARE(int(custo::decideDireito(d, aprovacao, lista)), esperado);
    }

    // Each of the two refusal reasons, crossed with each operation, maps to exactly one text;
    // Nenhuma is never passed because nothing is shown then.
    void mensagensRecusa() {
        using custo::OperacaoDistribuicao;
        using custo::RecusaDistribuicao;
        QCOMPARE(custo::mensagemRecusa(RecusaDistribuicao::SemPermissao, OperacaoDistribuicao::Alteracao),
                 kAlterarSemPermissao);
        QCOMPARE(custo::mensagemRecusa(RecusaDistribuicao::TituloAprovado, OperacaoDistribuicao::Alteracao),
                 kAlterarAprovado);
        QCOMPARE(custo::mensagemRecusa(RecusaDistribuicao::SemPermissao, OperacaoDistribuicao::Exclusao),
                 kExcluirSemPermissao);
        QCOMPARE(custo::mensagemRecusa(RecusaDistribuicao::TituloAprovado, OperacaoDistribuicao::Exclusao),
                 kExcluirAprovado);
    }

    // Adding is refused only when the remainder is zero and something is already distributed. "0"
    // and "1000" gives false, but a zero-total invoice with nothing distributed ("0" and "0")
    // allows a line. A negative remainder (−200 after 1 200 typed) and a remainder of 0.0001 both
    // still allow one. The scale of the text does not matter.
    void podeAdicionar_data() {
        QTest::addColumn<QString>("aDistribuir");
        QTest::addColumn<QString>("distribuido");
        QTest::addColumn<bool>("pode");
        QTest::newRow("nota de total zero sem linhas") << "0" << "0" << true;
        QTest::newRow("zero com duas casas") << "0.00" << "0.0000" << true;
        QTest::newRow("tudo distribuido") << "0" << "1000" << false;
        QTest::newRow("tudo distribuido com casas") << "0.0000" << "1000.00" << false;
        QTest::newRow("falta um centavo") << "0.01" << "999.99" << true;
        QTest::newRow("falta fracao de centavo") << "0.0001" << "999.9999" << true;
        QTest::newRow("saldo negativo") << "-200" << "1200" << true;
        QTest::newRow("nada distribuido") << "1000" << "0" << true;
    }
    void podeAdicionar() {
        QFETCH(QString, aDistribuir);
        QFETCH(QString, distribuido);
        QFETCH(bool, pode);
        QCOMPARE(custo::podeAdicionar(decCusto(aDistribuir), decCusto(distribuido)), pode);
    }

    // The check compares at full precision, while the message prints both amounts with two
    // decimals, '.' for thousands and ',' for decimals. So 999.9950 against 1000.00 fails, yet
    // both appear as 1.000,00 in the box. A zero-total invoice with no lines passes.
    void totalDistribuicao_data() {
        QTest::addColumn<QString>("distribuido");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("confere");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("igual") << "1000.00" << "1000" << true << "";
        QTest::newRow("igual com quatro casas") << "1234.5600" << "1234.56" << true << "";
        QTest::newRow("um centavo a menos") << "1234.55" << "1234.56" << false
                                            << "O total do rateio custo ( 1.234,55 ) não confere com o \r\nvalor da nota ( 1.234,56 ) !";
        QTest::newRow("fracao de centavo") << "999.9950" << "1000.00" << false
                                           << "O total do rateio custo ( 1.000,00 ) não confere com o \r\nvalor da nota ( 1.000,00 ) !";
        QTest::newRow("fracao de centavo acima") << "1000.0001" << "1000" << false
                                                 << "O total do rateio custo ( 1.000,00 ) não confere com o \r\nvalor da nota ( 1.000,00 ) !";
        QTest::newRow("nada distribuido") << "0" << "1234567.89" << false
                                          << "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor da nota ( 1.234.567,89 ) !";
        QTest::newRow("nota zero sem linhas") << "0" << "0" << true << "";
        QTest::newRow("linhas negativas") << "-50" << "100" << false
                                          << "O total do rateio custo ( -50,00 ) não confere com o \r\nvalor da nota ( 100,00 ) !";
    }
    // The message is compared only when the totals differ; a passing total has no text to check.
    void totalDistribuicao() {
        QFETCH(QString, distribuido);
        QFETCH(QString, total);
        QFETCH(bool, confere);
        QFETCH(QString, mensagem);
        QCOMPARE(custo::totalConfere(decCusto(distribuido), decCusto(total)), confere);
        if (!confere) {
            // The line break is the platform's; the words and numbers are the clerk's.
            QString texto = custo::mensagemTotal(decCusto(distribuido), decCusto(total));
            QCOMPARE(texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                     QString(mensagem).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
    }

    // --- Rights on the invoice form -------------------------------------------------------------

    void direitosNoFormulario_data() {
        // "permite,alterar" fills the OPERADOR employee row, and "" deletes it so no row exists.
        // Titles use the same "situation:origin" form as in decisaoDireito. An empty expected text
        // means the operation goes through. Unlike the plain rule, payment approval 2 with a
        // stamped title refuses nothing here.
        QTest::addColumn<QString>("funcionario"); // "permite,alterar", empty: no row
        QTest::addColumn<int>("aprovacao");
        QTest::addColumn<QString>("titulos"); // "situation:origin"
        QTest::addColumn<QString>("recusaAlterar");
        QTest::addColumn<QString>("recusaExcluir");
        QTest::newRow("sem cadastro") << "" << 1 << "A:M" << kAlterarSemPermissao << kExcluirSemPermissao;
        QTest::newRow("nao permite") << "0,1" << 1 << "" << kAlterarSemPermissao << kExcluirSemPermissao;
        QTest::newRow("titulo aprovado") << "1,0" << 1 << "A:M" << kAlterarAprovado << kExcluirAprovado;
        QTest::newRow("titulo vistado") << "1,0" << 1 << "V:M" << kAlterarAprovado << kExcluirAprovado;
        QTest::newRow("aprovado no segundo titulo") << "1,0" << 1 << "N:M,A:M" << kAlterarAprovado << kExcluirAprovado;
        QTest::newRow("aprovado no primeiro titulo") << "1,0" << 1 << "A:M,N:M" << kAlterarAprovado << kExcluirAprovado;
        QTest::newRow("origem P") << "1,0" << 1 << "A:P" << "" << "";
        QTest::newRow("sem aprovacao de pagamento") << "1,0" << 0 << "A:M" << "" << "";
        QTest::newRow("aprovacao de pagamento 2") << "1,0" << 2 << "V:M" << "" << "";
        QTest::newRow("pode alterar aprovados") << "1,1" << 1 << "A:M" << "" << "";
    }
    void direitosNoFormulario() {
        QFETCH(QString, funcionario);
        QFETCH(int, aprovacao);
        QFETCH(QString, titulos);
        QFETCH(QString, recusaAlterar);
        QFETCH(QString, recusaExcluir);
        // The default OPERADOR row from kExtrasCusto is always deleted first, so the row's own
        // rights, or the lack of a row, are the only ones the form can find.
        QString extras = QStringLiteral("DELETE FROM brexa_rh.funcionario WHERE username = 'OPERADOR';"
                                        "UPDATE brexa.config_brexa SET aprovacao_pagamento = %1;")
                             .arg(aprovacao);
        if (!funcionario.isEmpty())
            extras += QStringLiteral("INSERT INTO brexa_rh.funcionario (username, permite_excluir_distrib_fin, "
                                     "alterar_distribuicao) VALUES ('OPERADOR', %1, %2);")
                          .arg(funcionario.section(u',', 0, 0), funcionario.section(u',', 1, 1));
        int n = 0;
        // Each title becomes a payable of invoice 20 with key 900 + n and its own due date. For
        // "N:M,A:M" that gives keys 901 in situation N and 902 in situation A, both of origin M.
        for (const QString& t : titulos.split(u',', Qt::SkipEmptyParts)) {
            ++n;
            extras += QStringLiteral("INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                                     "sequencial_nota_entrada, codigo_fornecedor, numero_titulo, data_vencimento, "
                                     "codigo_indice, valor, origem, situacao_aprovacao) VALUES (%1, 1, 20, 100, '20/%1', "
                                     "'2024-04-%2', 1, 500, '%3', '%4');")
                          .arg(900 + n)
                          .arg(10 + n)
                          .arg(t.section(u':', 1, 1), t.section(u':', 0, 0));
        }
        // Another clerk's rights and another invoice's approved title weigh nothing here.
        extras += QStringLiteral("INSERT INTO brexa_rh.funcionario (username, permite_excluir_distrib_fin, "
                                 "alterar_distribuicao) VALUES ('OPERADOR2', 1, 1);"
                                 "INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                                 "sequencial_nota_entrada, codigo_fornecedor, numero_titulo, data_vencimento, codigo_indice, "
                                 "valor, origem, situacao_aprovacao) VALUES (990, 1, 3, 100, '3/1', '2024-04-01', 1, 50, 'M', 'A');");
        extras += linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400"));
        abreBanco(extras);

        int abriuEditor = 0;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            // The editor is closed as soon as it opens, so a permitted change stores nothing and
            // only the open count is measured.
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) { fechaEditorCusto(e); });
            // Two changes in a row, then a delete: each weighs every title afresh.
            for (int vez = 0; vez < 2; ++vez) {
                QVERIFY(posicionaLinha(f, 1));
                guard([&] { dist(f).b_ModificaCustoClick(); });
            }
            abriuEditor = aoAbrir.vezes();
            QVERIFY(posicionaLinha(f, 1));
            // Yes is queued for the delete confirmation. When the delete is refused, the refusal
            // box appears instead and the line stays.
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).b_ExcluiCustoClick(); });
        });

        if (recusaAlterar.isEmpty()) {
            QCOMPARE(abriuEditor, 2);
        } else {
            QCOMPARE(vezesMostrada(recusaAlterar), 2);
            QCOMPARE(tipoDe(recusaAlterar), MsgDlgType::Information);
            QCOMPARE(abriuEditor, 0);
        }
        if (recusaExcluir.isEmpty()) {
            QCOMPARE(linhasGravadas(), QString());
        } else {
            QVERIFY2(mostrou(recusaExcluir), qPrintable(m_msgs->texts().join(u'|')));
            QCOMPARE(tipoDe(recusaExcluir), MsgDlgType::Information);
            QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:400.0000:M"));
        }
    }

    void exclusaoPeloMenu() {
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")) +
                  linhaCusto(2, QStringLiteral("3102"), QStringLiteral("100")));
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(posicionaLinha(f, 2));
            m_msgs->clear();
            // "No" keeps the line.
            m_msgs->answer(MsgDlgBtn::No);
            guard([&] { dist(f).b_ExcluiCustoClick(); });
            QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:400.0000:M,3102:501:100.0000:M"));
            QVERIFY(posicionaLinha(f, 2));
            m_msgs->clear();
            m_msgs->answer(MsgDlgBtn::Yes);
            QVERIFY(dist(f).MenuItem8);
            QCOMPARE(dist(f).MenuItem8->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
            QCOMPARE(dist(f).MenuItem6->shortcut(), QKeySequence(Qt::Key_Insert));
            QVERIFY(dist(f).MenuItem7->shortcut() == QKeySequence(Qt::Key_Return) ||
                    dist(f).MenuItem7->shortcut() == QKeySequence(Qt::Key_Enter));
            dist(f).MenuItem8->trigger();
            QVERIFY2(mostrou(QStringLiteral("Deseja excluir registro?")), qPrintable(m_msgs->texts().join(u'|')));
        });
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:400.0000:M"));
    }

    // --- Adding a line ---------------------------------------------------------------------------

    void adicionar_data() {
        // "linhas" are amounts already typed on invoice 20 or 21, and "proposto" is total minus
        // their sum. On invoice 20, 1 000 − (700 + 500) = −200 still opens with −200, while 600 +
        // 400 leaves 0 and is refused. Invoice 21 has total 0 and no lines, so it opens proposing
        // 0.
        QTest::addColumn<int>("nota");
        QTest::addColumn<QString>("linhas"); // values of lines already typed
        QTest::addColumn<bool>("abre");
        QTest::addColumn<QString>("proposto");
        QTest::newRow("nota de total zero sem linhas") << 21 << "" << true << "0";
        QTest::newRow("saldo zero depois de linhas") << 20 << "600,400" << false << "";
        QTest::newRow("saldo restante") << 20 << "400" << true << "600";
        QTest::newRow("linhas acima do total") << 20 << "700,500" << true << "-200";
        QTest::newRow("falta fracao de centavo") << 20 << "999.9999" << true << "0.0001";
    }
    void adicionar() {
        QFETCH(int, nota);
        QFETCH(QString, linhas);
        QFETCH(bool, abre);
        QFETCH(QString, proposto);
        QString extras;
        int id = 0;
        for (const QString& v : linhas.split(u',', Qt::SkipEmptyParts))
            extras += linhaCusto(++id, QStringLiteral("3101"), v, nota);
        abreBanco(extras);
        const QString antes = linhasGravadas(nota);
        QVariant idProposto;
        QVariant valorProposto;
        QString origemProposta;
        QVariant notaProposta;
        QString restanteMostrado;
        int abriu = 0;
        naNota(nota, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            // The proposal is read before anything is typed, and the line is then pointed at
            // commitment 3102, cost object 501 and account 3102, so the stored row shows account
            // key 7002.
            abriu = adicionaLinha(f, [&](TF_NotasEntradaDetalheCusto* e, db::DataSet& l) {
                restanteMostrado = e->DBText2->text();
                idProposto = campo(l, "ID_NOTA_ENTRADA_CUSTO").value();
                valorProposto = campo(l, "VALOR").value();
                origemProposta = campo(l, "ORIGEM").asString();
                notaProposta = campo(l, "SEQUENCIAL_NOTA_ENTRADA").value();
                campo(l, "CODIGO_EMPENHO").setAsString(QStringLiteral("3102"));
                campo(l, "CODIGO_OBJETO_CUSTO").setAsInteger(501);
                campo(l, "CONTA").setAsString(QStringLiteral("3102"));
            });
        });
        // When refused, the editor never opened, the no-balance box came as a Warning, and the
        // invoice's lines are as they were.
        if (!abre) {
            QCOMPARE(abriu, 0);
            QVERIFY2(mostrou(kSemSaldo), qPrintable(m_msgs->texts().join(u'|')));
            QCOMPARE(tipoDe(kSemSaldo), MsgDlgType::Warning);
            QCOMPARE(linhasGravadas(nota), antes);
            return;
        }
        QCOMPARE(abriu, 1);
        QVERIFY2(!mostrou(kSemSaldo), qPrintable(m_msgs->texts().join(u'|')));
        QVERIFY(!valorProposto.isNull());
        QCOMPARE(valorProposto.value<db::Decimal>(), decCusto(proposto));
        QCOMPARE(origemProposta, QStringLiteral("M"));
        // "A Distribuir R$" shows the same remainder.
        QVERIFY2(restanteMostrado.contains(db::formatDecimal(QStringLiteral(",0.00"), decCusto(proposto))),
                 qPrintable(restanteMostrado));
        QCOMPARE(notaProposta.toLongLong(), qint64(nota));
        // The key is the sequence's next value, and the line is stored as proposed.
        QCOMPARE(QString::number(idProposto.toLongLong()),
                 valor(QStringLiteral("SELECT last_value::text FROM brexa_mat.sq_nota_entrada_custo")));
        QCOMPARE(valor(QStringLiteral("SELECT codigo_empenho || ':' || codigo_objeto_custo || ':' || "
                                      "codigo_conta_contabil || ':' || origem || ':' || (valor = %1)::text "
                                      "FROM brexa_mat.nota_entrada_custo WHERE id_nota_entrada_custo = %2")
                           .arg(proposto)
                           .arg(idProposto.toLongLong())),
                 QStringLiteral("3102:501:7002:M:true"));
    }


    // The new line proposes the remainder as the database has it now, another clerk's line included.
    void propostaComLinhaDeOutro() {
        // Totals are opened first and only then does the second line of 300 arrive directly in the
        // database. A proposal of 1 000 − 400 − 300 = 300, rather than 600, shows that add reads
        // the remainder again from the server. The line is cancelled inside the editor, so the
        // later save click stores nothing, as the two-line result shows.
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")));
        QVariant proposto;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            guard([&] { dist(f).ReabreTotais(); });
            m_banco->m_tdb.exec(linhaCusto(2, QStringLiteral("3102"), QStringLiteral("300")));
            adicionaLinha(f, [&](TF_NotasEntradaDetalheCusto*, db::DataSet& l) {
                proposto = campo(l, "VALOR").value();
                l.cancel();
            });
        });
        QCOMPARE(proposto.value<db::Decimal>(), decCusto(QStringLiteral("300")));
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:400.0000:M,3102:501:300.0000:M"));
    }

    void dataDoSistemaDeCusto() {
        // The cost system's date is moved after the invoice's entry date, so kDataCusto applies to
        // this invoice.
        abreBanco(QStringLiteral("UPDATE brexa.config_brexa SET data_sistema_custo_ne = '2024-03-12';") +
                  linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")));
        int abriu = 0;
        int abriuAlterar = 0;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            abriu = adicionaLinha(f, [](TF_NotasEntradaDetalheCusto*, db::DataSet&) {});
            QVERIFY2(mostrou(kDataCusto), qPrintable(m_msgs->texts().join(u'|')));
            QCOMPARE(tipoDe(kDataCusto), MsgDlgType::Warning);
            // The import stops at the same check, before asking anything.
            m_msgs->clear();
            // Table id 1 and a queued Yes: the recorder ends holding only kDataCusto, so the
            // import's question is never asked.
            dist(f).Edit2->setText(QStringLiteral("1"));
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).SpeedButton12Click(); });
            QCOMPARE(m_msgs->texts(), QStringList{kDataCusto});
            // Changing and deleting make no such check.
            m_msgs->clear();
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) { fechaEditorCusto(e); });
            QVERIFY(posicionaLinha(f, 1));
            guard([&] { dist(f).b_ModificaCustoClick(); });
            abriuAlterar = aoAbrir.vezes();
            QVERIFY(posicionaLinha(f, 1));
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).b_ExcluiCustoClick(); });
            QVERIFY2(!mostrou(kDataCusto), qPrintable(m_msgs->texts().join(u'|')));
        });
        QCOMPARE(abriu, 0);
        QCOMPARE(abriuAlterar, 1);
        QCOMPARE(linhasGravadas(), QString());
    }

    // --- Lines that come from the item cost objects ---------------------------------------------

    void linhaDoItem() {
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")) +
                  linhaCusto(2, QStringLiteral("3102"), QStringLiteral("100")) +
                  QStringLiteral("INSERT INTO brexa_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, "
                                 "sequencial_nota_entrada, codigo_objeto_custo, codigo_empenho, valor) "
                                 "VALUES (1, 20, 501, '3101', 400), (2, 3, 501, '3102', 100);"));
        int abriu = 0;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) { fechaEditorCusto(e); });
            QVERIFY(posicionaLinha(f, 1));
            guard([&] { dist(f).b_ModificaCustoClick(); });
            abriu = aoAbrir.vezes();
            QVERIFY2(mostrou(kDoItem), qPrintable(m_msgs->texts().join(u'|')));
            // The other line is not the item's (only another invoice's item has its commitment): it opens.
            QVERIFY(posicionaLinha(f, 2));
            guard([&] { dist(f).b_ModificaCustoClick(); });
            QCOMPARE(aoAbrir.vezes(), 1);
            // Deleting the item's line is allowed.
            QVERIFY(posicionaLinha(f, 1));
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).b_ExcluiCustoClick(); });
        });
        QCOMPARE(abriu, 0);
        QCOMPARE(linhasGravadas(), QStringLiteral("3102:501:100.0000:M"));
    }

    // --- The line's checks in both charts -------------------------------------------------------

    void validacaoLinha_data() {
        // plano 0 is the commitment chart and 1 the unified chart; objeto 0 leaves the cost object
        // empty. In the unified chart the account key follows the commitment. For 3102, whose only
        // linked object is 501, a typed 504 is replaced and the line stores 3102:501:7002. For
        // 3103, without a cost centre, the object is cleared and the line stores 3103:-:7003. A
        // line with no commitment stores -:-:-.
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("empenho");
        QTest::addColumn<int>("objeto"); // 0: none
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("mensagem"); // empty: stored
        QTest::addColumn<QString>("gravada");  // "commitment:cost object:account key"
        QTest::newRow("empenho: objeto nao permitido") << 0 << "3101" << 503 << "3101"
                                                       << "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"
                                                       << "";
        QTest::newRow("empenho: objeto sem ligacao") << 0 << "3102" << 504 << "3102"
                                                     << "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"
                                                     << "";
        QTest::newRow("empenho: grupo de receita") << 0 << "9999" << 501 << "9999"
                                                   << "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou "
                                                      "'Não Operacionais' !"
                                                   << "";
        QTest::newRow("empenho: conta inexistente") << 0 << "3101" << 501 << "8888" << "Conta Contábil inválida !" << "";
        QTest::newRow("empenho: conta sintetica") << 0 << "3101" << 501 << "3"
                                                  << "Conta Contábil não é do último nível !" << "";
        QTest::newRow("empenho: linha valida") << 0 << "3101" << 501 << "3101" << "" << "3101:501:7001";
        QTest::newRow("empenho: investimento") << 0 << "3103" << 501 << "3103" << "" << "3103:501:7003";
        QTest::newRow("empenho: sem empenho") << 0 << "" << 0 << "" << "" << "-:-:-";
        QTest::newRow("unificado: objeto nao permitido, conta de varios objetos")
            << 1 << "3101" << 503 << ""
            << "Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!" << "";
        QTest::newRow("unificado: conta de um objeto fixa o objeto") << 1 << "3102" << 504 << "" << "" << "3102:501:7002";
        QTest::newRow("unificado: conta sem centro de custo limpa o objeto") << 1 << "3103" << 501 << "" << ""
                                                                            << "3103:-:7003";
        QTest::newRow("unificado: empenho inativo")
            << 1 << "3104" << 0 << ""
            << "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
               "configurá-la no cadastro de Plano de Contas! "
            << "";
        QTest::newRow("unificado: grupo de receita")
            << 1 << "9999" << 501 << ""
            << "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !" << "";
        QTest::newRow("unificado: objeto da conta") << 1 << "3101" << 504 << "" << "" << "3101:504:7001";
        QTest::newRow("unificado: sem empenho") << 1 << "" << 0 << "" << "" << "-:-:-";
    }
    // Every row types an amount of 250.5; depois records whether the refused line stayed in the
    // still-visible editor in Insert state.
    void validacaoLinha() {
        QFETCH(int, plano);
        QFETCH(QString, empenho);
        QFETCH(int, objeto);
        QFETCH(QString, conta);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravada);
        abreBanco(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1;").arg(plano));
        bool editorAindaAberto = false;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            adicionaLinha(f, [&](TF_NotasEntradaDetalheCusto*, db::DataSet& l) {
                campo(l, "VALOR").setAsDecimal(decCusto(QStringLiteral("250.5")));
                if (!empenho.isEmpty()) campo(l, "CODIGO_EMPENHO").setAsString(empenho);
                if (objeto) campo(l, "CODIGO_OBJETO_CUSTO").setAsInteger(objeto);
                if (!conta.isEmpty()) campo(l, "CONTA").setAsString(conta);
                // In the unified chart leaving the first field puts the commitment into the account.
                else if (plano == 1 && !empenho.isEmpty()) campo(l, "CONTA").setAsString(empenho);
            }, [&](TF_NotasEntradaDetalheCusto* e, db::DataSet& l) {
                // A refused line stays in the editor, still being typed.
                editorAindaAberto = e->isVisible() && l.state() == db::DataSet::State::Insert;
            });
        });
        const QString guardada = valor(QStringLiteral(
            "SELECT coalesce(codigo_empenho, '-') || ':' || coalesce(codigo_objeto_custo::text, '-') || ':' || "
            "coalesce(codigo_conta_contabil::text, '-') FROM brexa_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 20"));
        // The whole table holds at most one line, so no row of the case can leave stray lines
        // behind, on this invoice or any other.
        QVERIFY(valor(QStringLiteral("SELECT count(*) FROM brexa_mat.nota_entrada_custo")).toInt() <= 1);
        // Accepted: no box was shown and the stored triple matches. Refused: the expected text
        // appeared, the editor kept the line in Insert, and nothing reached the database.
        if (mensagem.isEmpty()) {
            QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
            QCOMPARE(guardada, gravada);
        } else {
            QVERIFY2(mostrou(mensagem), qPrintable(m_msgs->texts().join(u'|')));
            QVERIFY(editorAindaAberto);
            QCOMPARE(guardada, QString());
        }
    }

    // verifica_conta_contabil is called the way the field's exit calls it. Account 3102, with one
    // linked object, fills 501 and its description and locks the cost-object field and its button.
    // Account 3101, with two objects, unlocks them. Account 3103, without a cost centre, clears
    // the object even after 501 was typed, and locks again. The line is cancelled at the end.
    void unificadoTravaObjetoUnico() {
        abreBanco(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = 1;"));
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            adicionaLinha(f, [&](TF_NotasEntradaDetalheCusto* e, db::DataSet& l) {
                QVERIFY(e->unificado());
                QCOMPARE(e->Label2->text(), QStringLiteral("Conta Contábil"));
                QVERIFY(e->Panel1->isHidden());
                campo(l, "CODIGO_EMPENHO").setAsString(QStringLiteral("3102"));
                e->verifica_conta_contabil(QStringLiteral("3102"));
                QCOMPARE(campo(l, "CODIGO_OBJETO_CUSTO").asInteger(), qint64(501));
                QCOMPARE(campo(l, "DESCRICAO_OBJETO_CUSTO").asString(), QStringLiteral("Manutencao"));
                QVERIFY(!digitavel(e->DBEdit1));
                QVERIFY(!e->b_ObjetoCusto->isEnabled());
                // An account with several cost objects opens the field again.
                campo(l, "CODIGO_EMPENHO").setAsString(QStringLiteral("3101"));
                e->verifica_conta_contabil(QStringLiteral("3101"));
                QVERIFY(digitavel(e->DBEdit1));
                QVERIFY(e->b_ObjetoCusto->isEnabled());
                // An account without a cost centre clears and locks it.
                campo(l, "CODIGO_OBJETO_CUSTO").setAsInteger(501);
                campo(l, "CODIGO_EMPENHO").setAsString(QStringLiteral("3103"));
                e->verifica_conta_contabil(QStringLiteral("3103"));
                QVERIFY(campo(l, "CODIGO_OBJETO_CUSTO").isNull());
                QVERIFY(!digitavel(e->DBEdit1));
                QVERIFY(!e->b_ObjetoCusto->isEnabled());
                l.cancel();
            });
        });
    }


    // --- Saving the invoice before a line -------------------------------------------------------

    void gravaNotaAntes_data() {
        QTest::addColumn<int>("caminho");   // 0 add, 1 change, 2 allocation table
        QTest::addColumn<bool>("conflito"); // another clerk changed the same header column meanwhile
        QTest::newRow("adiciona") << 0 << false;
        QTest::newRow("modifica") << 1 << false;
        QTest::newRow("tabela de rateio") << 2 << false;
        QTest::newRow("adiciona, nota alterada por outro") << 0 << true;
        QTest::newRow("modifica, nota alterada por outro") << 1 << true;
        QTest::newRow("tabela de rateio, nota alterada por outro") << 2 << true;
    }
    void gravaNotaAntes() {
        QFETCH(int, caminho);
        QFETCH(bool, conflito);
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")));
        const QString digitado = QStringLiteral("Conferido pelo financeiro");
        const QString doOutro = QStringLiteral("Alterado por outro funcionario");
        int abriu = -1;
        QString naTela;
        db::DataSet::State estado = db::DataSet::State::Inactive;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            // The header is put into edit and typed first, so every path finds a pending header it
            // must save before it touches the distribution.
            db::Query& n = *f.Q_Nota_Entrada();
            if (n.state() == db::DataSet::State::Browse) n.edit();
            campo(n, "OBSERVACOES").setAsString(digitado);
            if (conflito)
                m_banco->m_tdb.exec(QStringLiteral("UPDATE brexa_mat.nota_entrada SET observacoes = '%1' "
                                                   "WHERE sequencial_nota_entrada = 20").arg(doOutro));
            m_msgs->clear();
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) { fechaEditorCusto(e); });
            if (caminho == 1) {
                QVERIFY(posicionaLinha(f, 1));
                guard([&] { dist(f).b_ModificaCustoClick(); });
            } else if (caminho == 0) {
                guard([&] { dist(f).b_AdicionaCustoClick(); });
            } else {
                dist(f).Edit2->setText(QStringLiteral("1"));
                m_msgs->answer(MsgDlgBtn::Yes);
                guard([&] { dist(f).SpeedButton12Click(); });
            }
            abriu = aoAbrir.vezes();
            naTela = campo(n, "OBSERVACOES").asString();
            estado = n.state();
        });
        const QString gravado =
            valor(QStringLiteral("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 20"));
        const bool importou = caminho == 2 && !conflito;
        QCOMPARE(linhasGravadas(), importou ? QStringLiteral("3101:501:600.0000:T,3102:501:400.0000:T,3101:501:400.0000:M")
                                            : QStringLiteral("3101:501:400.0000:M"));
        if (!conflito) {
            // Saved first, then back into edit, then the editor.
            QCOMPARE(gravado, digitado);
            QCOMPARE(naTela, digitado);
            QCOMPARE(estado, db::DataSet::State::Edit);
            QCOMPARE(abriu, caminho == 2 ? 0 : 1);
            return;
        }
        // The other clerk's value stays; the clerk is told, keeps what was typed, and nothing of
        // the distribution goes on over a header that was not saved.
        QCOMPARE(gravado, doOutro);
        QVERIFY2(!m_msgs->texts().isEmpty(), "the clerk is told the invoice was not saved");
        QVERIFY2(!m_msgs->texts().join(u'|').contains(QStringLiteral("Deseja incluir")), qPrintable(m_msgs->texts().join(u'|')));
        QCOMPARE(naTela, digitado);
        QCOMPARE(abriu, 0);
    }

    // Deleting a line does not save the invoice: what the clerk typed in the header stays pending.
    void exclusaoNaoGravaNota() {
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")) +
                  linhaCusto(2, QStringLiteral("3102"), QStringLiteral("100")));
        const QString digitado = QStringLiteral("Ainda nao gravado");
        QString naTela;
        bool pendente = false;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            db::Query& n = *f.Q_Nota_Entrada();
            if (n.state() == db::DataSet::State::Browse) n.edit();
            campo(n, "OBSERVACOES").setAsString(digitado);
            m_msgs->clear();
            QVERIFY(posicionaLinha(f, 2));
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).b_ExcluiCustoClick(); });
            naTela = campo(n, "OBSERVACOES").asString();
            pendente = n.state() == db::DataSet::State::Edit && n.modified();
        });
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:400.0000:M"));
        QCOMPARE(valor(QStringLiteral("SELECT coalesce(observacoes, '-') FROM brexa_mat.nota_entrada "
                                      "WHERE sequencial_nota_entrada = 20")),
                 QStringLiteral("-"));
        QCOMPARE(naTela, digitado);
        QVERIFY(pendente);
    }

    // --- Field exits of the line editor ---------------------------------------------------------

    void saidasDosCampos_data() {
        // saida picks which field's exit runs: 2 is the commitment, 1 the cost object, 3 the
        // account. In the unified chart the commitment field's exit checks an account, which is
        // why those rows expect the account refusal. Account 3107 belongs to company 2, whose
        // branch company 1 is, so it is accepted; 3106, of company 3, is not.
        QTest::addColumn<int>("plano");
        QTest::addColumn<int>("saida"); // 2 commitment, 1 cost object, 3 account
        QTest::addColumn<QString>("empenho");
        QTest::addColumn<int>("objeto");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        QTest::addColumn<QString>("descricao"); // the description the exit fills, when accepted
        const QString empenhoRecusado = QStringLiteral(
            "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
            "ser um empenho financeiro! Verifique no cadastro de empenho!");
        const QString contaRecusada = QStringLiteral(
            "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para "
            "o módulo financeiro! Verifique o cadastro de Conta Contábil!");
        const QString objetoRecusado = QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!");
        const QString contaInativa = QStringLiteral("Conta contábil não cadastrada ou inativa!");
        QTest::newRow("empenho inexistente") << 0 << 2 << "7777" << 0 << "" << empenhoRecusado << "";
        QTest::newRow("empenho inativo") << 0 << 2 << "3104" << 0 << "" << empenhoRecusado << "";
        QTest::newRow("empenho de receita") << 0 << 2 << "9999" << 0 << "" << empenhoRecusado << "";
        QTest::newRow("empenho valido") << 0 << 2 << "3101" << 0 << "" << "" << "Material de consumo";
        QTest::newRow("unificado: conta inexistente") << 1 << 2 << "7777" << 0 << "" << contaRecusada << "";
        QTest::newRow("unificado: empenho inativo") << 1 << 2 << "3104" << 0 << "" << contaRecusada << "";
        QTest::newRow("unificado: conta sintetica") << 1 << 2 << "3" << 0 << "" << contaRecusada << "";
        QTest::newRow("unificado: conta valida") << 1 << 2 << "3102" << 0 << "" << "" << "Manutencao de frota";
        QTest::newRow("objeto nao permitido") << 0 << 1 << "3101" << 503 << "" << objetoRecusado << "";
        QTest::newRow("objeto inativo") << 0 << 1 << "3101" << 502 << "" << "Objeto de Custo não esta Ativo!!" << "";
        QTest::newRow("objeto sem ligacao ao empenho") << 0 << 1 << "3102" << 504 << "" << objetoRecusado << "";
        QTest::newRow("objeto valido") << 0 << 1 << "3101" << 501 << "" << "" << "Manutencao";
        QTest::newRow("unificado: objeto nao permitido") << 1 << 1 << "3101" << 503 << "" << objetoRecusado << "";
        QTest::newRow("unificado: objeto da conta") << 1 << 1 << "3101" << 504 << "" << "" << "Frota";
        QTest::newRow("conta sintetica") << 0 << 3 << "3101" << 0 << "3" << contaInativa << "";
        QTest::newRow("conta inativa") << 0 << 3 << "3101" << 0 << "3105" << contaInativa << "";
        QTest::newRow("conta de outra empresa") << 0 << 3 << "3101" << 0 << "3106" << contaInativa << "";
        QTest::newRow("conta da matriz") << 0 << 3 << "3101" << 0 << "3107" << "" << "Da matriz";
        QTest::newRow("conta valida") << 0 << 3 << "3101" << 0 << "3101" << "" << "Material de consumo";
    }
    void saidasDosCampos() {
        QFETCH(int, plano);
        QFETCH(int, saida);
        QFETCH(QString, empenho);
        QFETCH(int, objeto);
        QFETCH(QString, conta);
        QFETCH(QString, mensagem);
        QFETCH(QString, descricao);
        abreBanco(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1;").arg(plano));
        QString descrita;
        bool aceita = false;
        int abriu = 0;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) {
                db::DataSet& l = *e->MainTable;
                // The editor must have gone through its show step before the exits are called,
                // since they run on the state that step prepares.
                QVERIFY(e->vchecaFormShow);
                if (!empenho.isEmpty()) campo(l, "CODIGO_EMPENHO").setAsString(empenho);
                if (objeto) campo(l, "CODIGO_OBJETO_CUSTO").setAsInteger(objeto);
                if (!conta.isEmpty()) campo(l, "CONTA").setAsString(conta);
                // Cleared after the fields are filled, so only the exit's own boxes are counted.
                m_msgs->clear();
                // guard's result is what a refusal turns off. An accepted exit returns true and
                // fills the matching description field; a refused one returns false after a
                // Warning.
                if (saida == 2) aceita = guard([&] { e->DBEdit2Exit(); });
                if (saida == 1) aceita = guard([&] { e->DBEdit1Exit(); });
                if (saida == 3) aceita = guard([&] { e->DBEdit3Exit(); });
                descrita = campo(l, saida == 2 ? "DESCRICAO_EMPENHO" : saida == 1 ? "DESCRICAO_OBJETO_CUSTO"
                                                                                 : "DESCRICAO_CONTA_CONTABIL")
                               .asString();
                fechaEditorCusto(e);
            });
            guard([&] { dist(f).b_AdicionaCustoClick(); });
            abriu = aoAbrir.vezes();
        });
        QCOMPARE(abriu, 1);
        if (mensagem.isEmpty()) {
            QVERIFY2(aceita, qPrintable(m_msgs->texts().join(u'|')));
            QCOMPARE(descrita, descricao);
        } else {
            QVERIFY(!aceita);
            QVERIFY2(mostrou(mensagem), qPrintable(m_msgs->texts().join(u'|')));
            QCOMPARE(tipoDe(mensagem), MsgDlgType::Warning);
        }
        // The editor is only closed, never saved, so no row leaves a line behind.
        QCOMPARE(linhasGravadas(), QString());
    }

    // --- Changing a line in both charts ---------------------------------------------------------

    void alteraLinha_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<bool>("contaVisivel");
        QTest::newRow("empenho") << 0 << "Empenho" << true;
        QTest::newRow("unificado") << 1 << "Conta Contábil" << false;
    }
    void alteraLinha() {
        QFETCH(int, plano);
        QFETCH(QString, rotulo);
        QFETCH(bool, contaVisivel);
        abreBanco(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1;").arg(plano) +
                  linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")) +
                  linhaCusto(2, QStringLiteral("3101"), QStringLiteral("100")));
        QString titulo, rotuloVisto;
        bool contaVista = !contaVisivel;
        QVariant distribuido;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) {
                titulo = e->windowTitle();
                rotuloVisto = e->Label2->text();
                contaVista = !e->Panel1->isHidden();
                db::DataSet& l = *e->MainTable;
                QCOMPARE(l.state(), db::DataSet::State::Edit);
                campo(l, "VALOR").setAsDecimal(decCusto(QStringLiteral("123.4567")));
                e->B_Grava->click();
                fechaEditorCusto(e);
            });
            QVERIFY(posicionaLinha(f, 1));
            guard([&] { dist(f).b_ModificaCustoClick(); });
            QCOMPARE(aoAbrir.vezes(), 1);
            distribuido = campo(*f.Q_Total_Custo, "VALOR_DISTRIBUIDO").value();
        });
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
        QCOMPARE(titulo, QStringLiteral("Detalhes Distribuição Financeira"));
        QCOMPARE(rotuloVisto, rotulo);
        QCOMPARE(contaVista, contaVisivel);
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:123.4567:M,3101:501:100.0000:M"));
        QCOMPARE(distribuido.value<db::Decimal>(), decCusto(QStringLiteral("223.4567")));
    }


    // --- The tab and its allocation panel ------------------------------------------------------

    void abaFinanceiro_data() {
        // "S" is never stored. It stands for a materials invoice moved to category 13, whose
        // servicos flag is 1. "D" is stored as the invoice's origin, and it hides the tab just as
        // a missing cost system's date does.
        QTest::addColumn<QString>("origem");
        QTest::addColumn<bool>("sistemaCusto");
        QTest::addColumn<int>("plano");
        QTest::addColumn<bool>("abaVisivel");
        QTest::newRow("materiais, empenho") << "M" << true << 0 << true;
        QTest::newRow("materiais, unificado") << "M" << true << 1 << true;
        QTest::newRow("servicos, unificado") << "S" << true << 1 << true;
        QTest::newRow("servicos, empenho") << "S" << true << 0 << true;
        QTest::newRow("sem sistema de custo") << "M" << false << 0 << false;
        QTest::newRow("outra origem") << "D" << true << 0 << false;
    }
    void abaFinanceiro() {
        QFETCH(QString, origem);
        QFETCH(bool, sistemaCusto);
        QFETCH(int, plano);
        QFETCH(bool, abaVisivel);
        // "S": a materials invoice of a services category, whose goods items show on the short grid.
        const bool servicos = origem == QStringLiteral("S");
        abreBanco(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1%2;"
                                 "UPDATE brexa_mat.nota_entrada SET origem = '%3' WHERE sequencial_nota_entrada = 20;")
                      .arg(plano)
                      .arg(sistemaCusto ? QString() : QStringLiteral(", data_sistema_custo_ne = NULL"))
                      .arg(servicos ? QStringLiteral("M") : origem) +
                  (servicos ? QStringLiteral("INSERT INTO brexa_mat.categoria_nota_entrada (sequencial_categoria_entrada, "
                                             "descricao, utiliza_permissao_usuario, devolucao, id_modelo_documento_efd, "
                                             "servicos) VALUES (13, 'Servicos', 0, 0, 1, 1);"
                                             "UPDATE brexa_mat.nota_entrada SET sequencial_categoria_entrada = 13 "
                                             "WHERE sequencial_nota_entrada = 20;")
                            : QString()));
        // A page counts as shown only when it is in the page control and its tab is visible;
        // indexOf is −1 for a page the form took out.
        auto abaMostrada = [](TF_NotasEntradaDetalhe& f, QWidget* aba) {
            const int i = f.PageControl1->indexOf(aba);
            return i >= 0 && f.PageControl1->isTabVisible(i);
        };
        bool aba = !abaVisivel;
        bool painel = false;
        bool itens = false;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            aba = abaMostrada(f, f.TabSheet9);
            painel = !dist(f).Panel19->isHidden();
            itens = abaMostrada(f, f.TabSheet2);
        });
        QCOMPARE(aba, abaVisivel);
        if (!abaVisivel) return;
        // The allocation panel: only in the unified chart, and only while the goods items' tab is hidden.
        QCOMPARE(itens, !servicos);
        QCOMPARE(painel, plano == 1 && !itens);
    }

    // --- Closing check -------------------------------------------------------------------------

    void fechamentoDeOutraPagina_data() {
        // Lines of 600 and 399.995 sum to 999.995, which is not 1 000, yet the box prints both as
        // 1.000,00. Lines of 600 and 400.01 print 1.000,01. "sem sistema" sums to only 900 and
        // still closes, because without the cost date nothing is checked. Expected texts already
        // use "\n", as the caught texts are normalised.
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("fracao de centavo a menos")
            << "600,399.995" << false << "O total do rateio custo ( 1.000,00 ) não confere com o \nvalor da nota ( 1.000,00 ) !";
        QTest::newRow("um centavo a mais")
            << "600,400.01" << false << "O total do rateio custo ( 1.000,01 ) não confere com o \nvalor da nota ( 1.000,00 ) !";
        QTest::newRow("confere") << "600,400" << true << "";
        QTest::newRow("sem sistema de custo") << "600,300" << true << "";
    }
    void fechamentoDeOutraPagina() {
        QFETCH(QString, linhas);
        QFETCH(bool, fecha);
        QFETCH(QString, mensagem);
        QString extras;
        int id = 0;
        for (const QString& v : linhas.split(u',', Qt::SkipEmptyParts)) extras += linhaCusto(++id, QStringLiteral("3101"), v);
        // Without the cost system's date the tab is not part of the form and nothing is checked.
        const bool semSistema = QTest::currentDataTag() == QByteArray("sem sistema de custo");
        if (semSistema) extras += QStringLiteral("UPDATE brexa.config_brexa SET data_sistema_custo_ne = NULL;");
        abreBanco(extras);
        bool aberta = true;
        QWidget* pagina = nullptr;
        QString mostradas;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            if (!semSistema) QVERIFY(f.PageControl1->indexOf(f.TabSheet9) >= 0);
            // The close starts from another page, so a failed check must move the form to the cost
            // tab itself.
            f.PageControl1->setCurrentWidget(f.TabSheet1);
            m_msgs->clear();
            f.close();
            QCoreApplication::processEvents();
            aberta = f.isVisible();
            pagina = f.PageControl1->currentWidget();
            QStringList textos = m_msgs->texts();
            mostradas = textos.join(u'|').replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // A refused close leaves the header in Edit; it is cancelled and the dialog rejected
            // here, so naNota can finish without asking to save.
            if (aberta) {
                QVERIFY(f.Q_Nota_Entrada()->state() == db::DataSet::State::Edit);
                f.Q_Nota_Entrada()->cancel();
                f.QDialog::done(QDialog::Rejected);
            }
            // When the close succeeds the page is compared with itself, since a closed form's page
            // means nothing.
            QCOMPARE(pagina, fecha ? pagina : f.TabSheet9);
        });
        if (fecha) {
            QVERIFY2(!aberta, qPrintable(mostradas));
        } else {
            QVERIFY(aberta);
            QCOMPARE(mostradas, mensagem);
        }
    }

    // --- Allocation-table import ----------------------------------------------------------------

    void importaTabela() {
        abreBanco();
        QVariant distribuido, aDistribuir;
        int linhasGrade = -1;
        QStringList perguntas;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            // Totals are opened before the import, so reading them afterwards shows whether the
            // import refreshed them: 1 000 distributed, 0 remaining.
            guard([&] { dist(f).ReabreTotais(); });
            m_msgs->clear();
            dist(f).Edit2->setText(QStringLiteral("1"));
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).SpeedButton12Click(); });
            perguntas = m_msgs->texts();
            linhasGrade = f.Q_DistribuicaoCusto->recordCount();
            distribuido = campo(*f.Q_Total_Custo, "VALOR_DISTRIBUIDO").value();
            aDistribuir = campo(*f.Q_Total_Custo, "A_DISTRIBUIR").value();
        });
        // Exactly one box, the import's question. Table 1 then adds 600 on 3101 and 400 on 3102
        // with origin T, and the grid shows both.
        QCOMPARE(perguntas.value(0), QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ?"));
        QCOMPARE(perguntas.size(), 1);
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:600.0000:T,3102:501:400.0000:T"));
        QCOMPARE(linhasGrade, 2);
        QCOMPARE(distribuido.value<db::Decimal>(), decCusto(QStringLiteral("1000")));
        QCOMPARE(aDistribuir.value<db::Decimal>(), decCusto(QStringLiteral("0")));
    }

    // Ids with letters, SQL text, or nothing must not reach the import, while "1" answered No asks
    // the question and then stops.
    void importaTabelaRecusada_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("pergunta");
        QTest::newRow("letras") << "1a" << false;
        QTest::newRow("so letras") << "abc" << false;
        QTest::newRow("injecao") << "1); delete from brexa_mat.nota_entrada_custo; --" << false;
        QTest::newRow("funcionario responde nao") << "1" << true;
        QTest::newRow("vazio") << "" << false;
    }
    void importaTabelaRecusada() {
        QFETCH(QString, tabela);
        QFETCH(bool, pergunta);
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("100")));
        QStringList textos;
        bool direto = true;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            dist(f).Edit2->setText(tabela);
            m_msgs->answer(MsgDlgBtn::No);
            guard([&] { dist(f).SpeedButton12Click(); });
            textos = m_msgs->texts();
            // For ids that are not numbers, IncluiTabelaRateio is also called directly and must
            // return false by itself, not only behind the button's check. direto starts true, so a
            // call that never happens fails the check.
            if (!pergunta) guard([&] { direto = dist(f).IncluiTabelaRateio(tabela); });
        });
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:100.0000:M"));
        // An empty id asks nothing and runs nothing; anything else that is not a number is told.
        if (!tabela.isEmpty()) QVERIFY(!textos.isEmpty());
        if (pergunta) {
            QCOMPARE(textos.last(), QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ?"));
        } else {
            // A clear message, and no question about an import that cannot run.
            QVERIFY2(!textos.join(u'|').contains(QStringLiteral("Deseja incluir")), qPrintable(textos.join(u'|')));
            QVERIFY(!direto);
        }
    }

    // A row in brexa_mat.falha_rotina naming the routine makes it fail in the test database, and
    // its name must appear in the error the clerk sees. Table 99 does not exist, and its id must
    // appear instead.
    void importaTabelaRotinaFalha_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("extras");
        QTest::addColumn<QString>("erro"); // a piece of the server's error the clerk sees
        QTest::newRow("rotina falha") << "1" << "INSERT INTO brexa_mat.falha_rotina (rotina) VALUES ('INCLUIR_NOTA_ENTRADA_CUSTO');"
                                      << "INCLUIR_NOTA_ENTRADA_CUSTO";
        QTest::newRow("tabela inexistente") << "99" << "" << "99";
    }
    void importaTabelaRotinaFalha() {
        QFETCH(QString, tabela);
        QFETCH(QString, extras);
        QFETCH(QString, erro);
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("100")) + extras);
        const QString digitado = QStringLiteral("Conferir rateio com o financeiro");
        QString naTela;
        int linhasGrade = -1;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            db::Query& n = *f.Q_Nota_Entrada();
            if (n.state() == db::DataSet::State::Browse) n.edit();
            campo(n, "OBSERVACOES").setAsString(digitado);
            m_msgs->clear();
            dist(f).Edit2->setText(tabela);
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).SpeedButton12Click(); });
            naTela = campo(n, "OBSERVACOES").asString();
            linhasGrade = f.Q_DistribuicaoCusto->recordCount();
        });
        QVERIFY2(m_msgs->texts().join(u'|').contains(erro),
                 qPrintable(m_msgs->texts().join(u'|')));
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:100.0000:M"));
        QCOMPARE(linhasGrade, 1);
        QCOMPARE(naTela, digitado);
    }

    void importaTabelaConexaoEncerrada() {
        abreBanco();
        const QString digitado = QStringLiteral("Digitado antes da tabela");
        // A second connection holds allocation table 1 FOR UPDATE in an open transaction, so the
        // import must wait on that row.
        PGconn* trava = m_banco->m_tdb.connect();
        brexa::test::execOn(trava, QStringLiteral("BEGIN"));
        brexa::test::execOn(trava, QStringLiteral("SELECT 1 FROM brexa_ger.tabela_rateio WHERE id_tabela_rateio = 1 FOR UPDATE"));
        const int pid = PQbackendPID(m_banco->m_conn);
        const QString conninfo = m_banco->m_tdb.conninfo();
        std::atomic<bool> encerrou{false};
        std::atomic<bool> iniciar{false};
        // Waits for iniciar, then every 20 ms, up to 300 tries, ends the clerk's server session,
        // but only while it waits on a lock. encerrou records that this happened.
        std::thread carrasco([&] {
            while (!iniciar) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            PGconn* k = PQconnectdb(conninfo.toUtf8().constData());
            for (int i = 0; i < 300 && !encerrou; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // Ends the clerk's session once it waits on the table's lock.
                PGresult* r = PQexec(k, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                       "WHERE pid = %1 AND wait_event_type = 'Lock'")
                                            .arg(pid)
                                            .toUtf8()
                                            .constData());
                if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) encerrou = true;
                PQclear(r);
            }
            PQfinish(k);
        });
        QString naTela;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            db::Query& n = *f.Q_Nota_Entrada();
            if (n.state() == db::DataSet::State::Browse) n.edit();
            campo(n, "OBSERVACOES").setAsString(digitado);
            m_msgs->clear();
            dist(f).Edit2->setText(QStringLiteral("1"));
            m_msgs->answer(MsgDlgBtn::Yes);
            iniciar = true;
            guard([&] { dist(f).SpeedButton12Click(); });
            naTela = campo(n, "OBSERVACOES").asString();
        });
        // Set again after naNota, so the thread leaves its first loop and join returns even if the
        // step never reached the import.
        iniciar = true;
        carrasco.join();
        brexa::test::execOn(trava, QStringLiteral("ROLLBACK"));
        PQfinish(trava);
        // The session must have been ended mid-wait. The clerk is told, no line is stored, and the
        // typed header survives on screen.
        QVERIFY2(encerrou, "the import never waited on the table");
        QVERIFY2(!m_msgs->texts().isEmpty(), "the clerk is told the import failed");
        QCOMPARE(linhasGravadas(), QString());
        QCOMPARE(naTela, digitado);
    }

    void importaTabelaNaoGravaPendenteDoChamador() {
        abreBanco(QStringLiteral("INSERT INTO brexa_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (2, 'Antes');"));
        bool importou = false;
        bool aindaEmTransacao = false;
        QString vistoDeFora;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            // The host left work of its own pending on the shared session.
            m_banco->m_db->startTransaction();
            m_banco->m_db->execute(QStringLiteral("UPDATE brexa_ger.tabela_rateio SET descricao = 'Pendente' "
                                                  "WHERE id_tabela_rateio = 2"));
            guard([&] { importou = dist(f).IncluiTabelaRateio(QStringLiteral("1")); });
            aindaEmTransacao = m_banco->m_db->inTransaction();
            vistoDeFora = valor(QStringLiteral("SELECT descricao FROM brexa_ger.tabela_rateio WHERE id_tabela_rateio = 2"));
            if (m_banco->m_db->inTransaction()) m_banco->m_db->rollback();
        });
        // The import succeeds, yet the session is still in the host's transaction, and another
        // connection still reads 'Antes'. So the import neither committed nor rolled back the
        // host's work; the rollback at the end restores 'Antes' for the final check.
        QVERIFY2(importou, qPrintable(m_msgs->texts().join(u'|')));
        QVERIFY(aindaEmTransacao);
        QCOMPARE(vistoDeFora, QStringLiteral("Antes"));
        QCOMPARE(valor(QStringLiteral("SELECT descricao FROM brexa_ger.tabela_rateio WHERE id_tabela_rateio = 2")),
                 QStringLiteral("Antes"));
    }

    // --- Clerks at once, view-only, limits ------------------------------------------------------

    void doisFuncionariosAdicionam() {
        abreBanco(QStringLiteral("INSERT INTO brexa_rh.funcionario (username, permite_excluir_distrib_fin, "
                                 "alterar_distribuicao) VALUES ('OPERADOR2', 1, 1);"));
        // The second clerk's own connection as operador2, who was given full rights in the rows
        // above.
        PGconn* outro = m_banco->m_tdb.connect(QStringLiteral("operador2"));
        std::thread segundo;
        QVariant distribuido;
        QVariant aDistribuir;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            // Inside the first clerk's editor, the second clerk locks invoice 20, inserts a 300
            // line and commits only after 700 ms from a thread. The first clerk's 700 is saved
            // meanwhile.
            adicionaLinha(f, [&](TF_NotasEntradaDetalheCusto*, db::DataSet& l) {
                // The second clerk saves a line of the same invoice meanwhile, under its lock.
                brexa::test::execOn(outro, QStringLiteral("BEGIN"));
                brexa::test::execOn(outro, QStringLiteral("SELECT 1 FROM brexa_mat.nota_entrada WHERE "
                                                          "sequencial_nota_entrada = 20 FOR UPDATE"));
                brexa::test::execOn(outro, QStringLiteral(
                    "INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, "
                    "codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor, origem) VALUES "
                    "(nextval('brexa_mat.sq_nota_entrada_custo'), 20, '3102', 501, 7002, 300, 'M')"));
                segundo = std::thread([outro] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(700));
                    brexa::test::execOn(outro, QStringLiteral("COMMIT"));
                });
                campo(l, "VALOR").setAsDecimal(decCusto(QStringLiteral("700")));
                campo(l, "CODIGO_EMPENHO").setAsString(QStringLiteral("3101"));
                campo(l, "CODIGO_OBJETO_CUSTO").setAsInteger(501);
                campo(l, "CONTA").setAsString(QStringLiteral("3101"));
            });
            // Joined before the totals reopen, so they include the committed 300. The second join
            // outside covers a step that never ran.
            if (segundo.joinable()) segundo.join();
            guard([&] { dist(f).ReabreTotais(); });
            distribuido = campo(*f.Q_Total_Custo, "VALOR_DISTRIBUIDO").value();
            aDistribuir = campo(*f.Q_Total_Custo, "A_DISTRIBUIR").value();
        });
        if (segundo.joinable()) segundo.join();
        PQfinish(outro);
        // No box was shown, both lines were stored, and the totals show 700 + 300 = 1 000 with 0
        // remaining.
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
        QCOMPARE(valor(QStringLiteral("SELECT string_agg(codigo_empenho || ':' || valor::text, ',' ORDER BY codigo_empenho) "
                                      "FROM brexa_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 20")),
                 QStringLiteral("3101:700.0000,3102:300.0000"));
        QCOMPARE(distribuido.value<db::Decimal>(), decCusto(QStringLiteral("1000")));
        QCOMPARE(aDistribuir.value<db::Decimal>(), decCusto(QStringLiteral("0")));
    }


    // Two clerks on the same line: each keeps what the other did not touch; a change over the
    // other's is refused in the clerk's words and overwrites nothing.
    void alteracaoConcorrente_data() {
        QTest::addColumn<QString>("doOutro");  // what the second clerk commits while the first edits
        QTest::addColumn<QString>("esperado"); // the line afterwards ("" gone)
        QTest::addColumn<bool>("avisado");
        QTest::newRow("outra coluna") << "UPDATE brexa_mat.nota_entrada_custo SET codigo_objeto_custo = 504 WHERE id_nota_entrada_custo = 9001"
                                      << "3101:504:123.4500:M" << false;
        QTest::newRow("mesma coluna") << "UPDATE brexa_mat.nota_entrada_custo SET valor = 50 WHERE id_nota_entrada_custo = 9001"
                                      << "3101:501:50.0000:M" << true;
        QTest::newRow("linha excluida") << "DELETE FROM brexa_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 9001"
                                        << "" << true;
    }
    void alteracaoConcorrente() {
        QFETCH(QString, doOutro);
        QFETCH(QString, esperado);
        QFETCH(bool, avisado);
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")) +
                  QStringLiteral("INSERT INTO brexa_rh.funcionario (username, permite_excluir_distrib_fin, "
                                 "alterar_distribuicao) VALUES ('OPERADOR2', 1, 1);"));
        PGconn* outro = m_banco->m_tdb.connect(QStringLiteral("operador2"));
        QStringList erros;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) {
                // A single statement without BEGIN, so it is committed before the clerk's save
                // starts.
                brexa::test::execOn(outro, doOutro);
                campo(*e->MainTable, "VALOR").setAsDecimal(decCusto(QStringLiteral("123.45")));
                e->B_Grava->click();
                fechaEditorCusto(e);
            });
            QVERIFY(posicionaLinha(f, 1));
            guard([&] { dist(f).b_ModificaCustoClick(); });
            QCOMPARE(aoAbrir.vezes(), 1);
        });
        PQfinish(outro);
        QCOMPARE(linhasGravadas(), esperado);
        if (avisado) {
            QVERIFY2(!m_msgs->texts().isEmpty(), "the clerk is told the line changed meanwhile");
        } else {
            QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
        }
    }


    // A line's save holds the invoice's lock while it writes: seen from outside while the save
    // waits on the line another clerk holds.
    void gravacaoTravaNota_data() {
        // The same lock check runs for a change saved in the editor and for a delete confirmed on
        // the tab.
        QTest::addColumn<bool>("excluir");
        QTest::newRow("alteracao") << false;
        QTest::newRow("exclusao") << true;
    }
    void gravacaoTravaNota() {
        QFETCH(bool, excluir);
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")));
        PGconn* outro = m_banco->m_tdb.connect(QStringLiteral("operador2"));
        const int pid = PQbackendPID(m_banco->m_conn);
        // The clerk's own login sees its session's waits.
        const QString conninfo = m_banco->m_tdb.conninfo();
        std::atomic<bool> esperou{false};
        std::atomic<bool> travada{false};
        QString bloqueios;
        std::thread observador;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            auto segura = [&] {
                brexa::test::execOn(outro, QStringLiteral("BEGIN"));
                brexa::test::execOn(outro, QStringLiteral("SELECT 1 FROM brexa_mat.nota_entrada_custo "
                                                          "WHERE id_nota_entrada_custo = 9001 FOR UPDATE"));
                // pid and conninfo are copied into the thread. esperou, travada and bloqueios are
                // shared by reference and read only after the join.
                observador = std::thread([&, pid, conninfo] {
                    PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
                    for (int i = 0; i < 500 && !esperou; ++i) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                        esperou = brexa::test::queryValue(c, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 "
                                                                           "AND wait_event_type = 'Lock'").arg(pid)) == QStringLiteral("1");
                    }
                    if (esperou) {
                        bloqueios = brexa::test::queryValue(
                            c, QStringLiteral("SELECT string_agg(locktype || ':' || mode || ':' || coalesce(relation::regclass::text, "
                                              "objid::text, ''), ',') FROM pg_locks WHERE pid = %1").arg(pid));
                        const bool consultiva = brexa::test::queryValue(
                            c, QStringLiteral("SELECT count(*) FROM pg_locks WHERE pid = %1 AND locktype = 'advisory'").arg(pid)) != QStringLiteral("0");
                        PGresult* r = PQexec(c, "BEGIN");
                        PQclear(r);
                        r = PQexec(c, "SELECT 1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 20 FOR UPDATE NOWAIT");
                        const bool linhaTravada = PQresultStatus(r) != PGRES_TUPLES_OK;
                        PQclear(r);
                        r = PQexec(c, "ROLLBACK");
                        PQclear(r);
                        travada = consultiva || linhaTravada;
                    }
                    PQfinish(c);
                    brexa::test::execOn(outro, QStringLiteral("COMMIT"));
                });
            };
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) {
                segura();
                campo(*e->MainTable, "VALOR").setAsDecimal(decCusto(QStringLiteral("123")));
                e->B_Grava->click();
                fechaEditorCusto(e);
            });
            QVERIFY(posicionaLinha(f, 1));
            // For a delete the lock is taken before the button; for a change it is taken inside
            // the editor, before the save click.
            if (excluir) {
                segura();
                m_msgs->answer(MsgDlgBtn::Yes);
                guard([&] { dist(f).b_ExcluiCustoClick(); });
            } else {
                guard([&] { dist(f).b_ModificaCustoClick(); });
                QCOMPARE(aoAbrir.vezes(), 1);
            }
        });
        if (observador.joinable()) observador.join();
        PQfinish(outro);
        QVERIFY2(esperou, "the save waited on the other clerk's line");
        QVERIFY2(travada, qPrintable(QStringLiteral("the invoice was not locked; locks held: ") + bloqueios));
        QCOMPARE(m_msgs->texts(), excluir ? QStringList{QStringLiteral("Deseja excluir registro?")} : QStringList());
        QCOMPARE(linhasGravadas(), excluir ? QString() : QStringLiteral("3101:501:123.0000:M"));
    }


    // The clerk's session ends while a line's save waits: the clerk is told, nothing is stored
    // and the editor keeps what was typed.
    void gravacaoConexaoEncerrada() {
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")));
        PGconn* outro = m_banco->m_tdb.connect(QStringLiteral("operador2"));
        const int pid = PQbackendPID(m_banco->m_conn);
        const QString conninfo = m_banco->m_tdb.conninfo();
        std::atomic<bool> encerrou{false};
        std::thread carrasco;
        QVariant digitado;
        bool editorAberto = false;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) {
                brexa::test::execOn(outro, QStringLiteral("BEGIN"));
                brexa::test::execOn(outro, QStringLiteral("SELECT 1 FROM brexa_mat.nota_entrada_custo "
                                                          "WHERE id_nota_entrada_custo = 9001 FOR UPDATE"));
                // Once the clerk's session waits on the line's lock, it is ended. Only then does
                // the second clerk roll back, so the lock is never given up before the session is
                // gone.
                carrasco = std::thread([&, pid, conninfo] {
                    PGconn* k = PQconnectdb(conninfo.toUtf8().constData());
                    for (int i = 0; i < 500 && !encerrou; ++i) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                        encerrou = brexa::test::queryValue(
                                       k, QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                                         "WHERE pid = %1 AND wait_event_type = 'Lock'").arg(pid)) == QStringLiteral("1");
                    }
                    PQfinish(k);
                    brexa::test::execOn(outro, QStringLiteral("ROLLBACK"));
                });
                campo(*e->MainTable, "VALOR").setAsDecimal(decCusto(QStringLiteral("123")));
                e->B_Grava->click();
                // Read right after the failed save: the editor must still be open and hold the
                // typed 123, while the database keeps 400.
                editorAberto = e->isVisible();
                digitado = campo(*e->MainTable, "VALOR").value();
                fechaEditorCusto(e);
            });
            QVERIFY(posicionaLinha(f, 1));
            guard([&] { dist(f).b_ModificaCustoClick(); });
        });
        if (carrasco.joinable()) carrasco.join();
        PQfinish(outro);
        QVERIFY2(encerrou, "the save never waited");
        QVERIFY2(!m_msgs->texts().isEmpty(), "the clerk is told the save failed");
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:400.0000:M"));
        QVERIFY(editorAberto);
        QCOMPARE(digitado.value<db::Decimal>(), decCusto(QStringLiteral("123")));
    }

    // Moving in the list refreshes the totals, unless the invoice is closed ('F').
    void totaisAoMover_data() {
        // Moving to another line refreshes the totals of an open invoice ('R'), so a third line of
        // 100 that arrives meanwhile shows as 600. A closed invoice ('F') keeps the 500 it read
        // first.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("distribuido");
        QTest::newRow("nota aberta") << "R" << "600";
        QTest::newRow("nota fechada") << "F" << "500";
    }
    void totaisAoMover() {
        QFETCH(QString, situacao);
        QFETCH(QString, distribuido);
        abreBanco(QStringLiteral("UPDATE brexa_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada = 20;")
                      .arg(situacao) +
                  linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")) +
                  linhaCusto(2, QStringLiteral("3102"), QStringLiteral("100")));
        QVariant visto;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(posicionaLinha(f, 1));
            guard([&] { dist(f).ReabreTotais(); });
            QCOMPARE(campo(*f.Q_Total_Custo, "VALOR_DISTRIBUIDO").value().value<db::Decimal>(), decCusto(QStringLiteral("500")));
            // Another clerk's line arrives meanwhile.
            m_banco->m_tdb.exec(linhaCusto(3, QStringLiteral("3102"), QStringLiteral("100")));
            QVERIFY(posicionaLinha(f, 2));
            visto = campo(*f.Q_Total_Custo, "VALOR_DISTRIBUIDO").value();
        });
        QCOMPARE(visto.value<db::Decimal>(), decCusto(distribuido));
    }

    void somenteConsulta_data() {
        // The form is opened view-only, or the clerk holds a rights row with no_update set; either
        // way nothing on the tab may change the invoice's lines.
        QTest::addColumn<bool>("formulario"); // the form opened view-only
        QTest::addColumn<QString>("direitos");
        QTest::newRow("formulario so de consulta") << true << "";
        QTest::newRow("sem direito de alterar")
            << false << "INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) VALUES ('OPERADOR', 0, 1, 0);";
    }
    void somenteConsulta() {
        QFETCH(bool, formulario);
        QFETCH(QString, direitos);
        abreBanco(linhaCusto(1, QStringLiteral("3101"), QStringLiteral("400")) + direitos);
        naNota(20, formulario, [&](TF_NotasEntradaDetalhe& f) {
            // The edit is guarded because the line's dataset may refuse to enter Edit, and save is
            // pressed only when it is enabled. Add, change, delete and import are all tried, each
            // with Yes queued where a question could come.
            AoAbrir<TF_NotasEntradaDetalheCusto> aoAbrir([&](TF_NotasEntradaDetalheCusto* e) {
                guard([&] {
                    db::DataSet& l = *e->MainTable;
                    if (l.state() == db::DataSet::State::Browse) l.edit();
                    campo(l, "VALOR").setAsDecimal(decCusto(QStringLiteral("1")));
                });
                if (e->B_Grava->isEnabled()) e->B_Grava->click();
                fechaEditorCusto(e);
            });
            guard([&] { dist(f).b_AdicionaCustoClick(); });
            QVERIFY(posicionaLinha(f, 1));
            guard([&] { dist(f).b_ModificaCustoClick(); });
            QVERIFY(posicionaLinha(f, 1));
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).b_ExcluiCustoClick(); });
            dist(f).Edit2->setText(QStringLiteral("1"));
            m_msgs->answer(MsgDlgBtn::Yes);
            guard([&] { dist(f).SpeedButton12Click(); });
        });
        QCOMPARE(linhasGravadas(), QStringLiteral("3101:501:400.0000:M"));
    }

    void valoresNoLimite_data() {
        QTest::addColumn<QString>("valor"); // "max": the largest the column holds
        QTest::newRow("maior valor da coluna") << "max";
        QTest::newRow("menor valor da coluna") << "-max";
        QTest::newRow("quatro casas") << "1234.5678";
        QTest::newRow("decimo de milesimo") << "0.0001";
    }

    // The column's precision p and scale s come from the catalogue. The largest amount is p − s
    // nines, then a point and s nines; with precision 15 and scale 4 that would be eleven nines, a
    // point and four nines. "-max" is the same with a minus sign.
    void valoresNoLimite() {
        QFETCH(QString, valor);
        abreBanco();
        const QString precisao = this->valor(QStringLiteral(
            "SELECT numeric_precision || ',' || numeric_scale FROM information_schema.columns WHERE table_schema = "
            "'brexa_mat' AND table_name = 'nota_entrada_custo' AND column_name = 'valor'"));
        QVERIFY2(!precisao.isEmpty(), "the amount column has a precision");
        const int p = precisao.section(u',', 0, 0).toInt();
        const int s = precisao.section(u',', 1, 1).toInt();
        const QString maior = QString(p - s, u'9') + (s ? QStringLiteral(".") + QString(s, u'9') : QString());
        const QString texto = valor == QStringLiteral("max") ? maior : valor == QStringLiteral("-max") ? u'-' + maior : valor;
        QVariant lido;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            adicionaLinha(f, [&](TF_NotasEntradaDetalheCusto*, db::DataSet& l) {
                campo(l, "VALOR").setAsDecimal(decCusto(texto));
                campo(l, "CODIGO_EMPENHO").setAsString(QStringLiteral("3101"));
                campo(l, "CODIGO_OBJETO_CUSTO").setAsInteger(501);
                campo(l, "CONTA").setAsString(QStringLiteral("3101"));
            });
            // The grid is reopened so the amount is read back from the server, not from what the
            // editor left in memory.
            f.Q_DistribuicaoCusto->close();
            f.Q_DistribuicaoCusto->open();
            if (!f.Q_DistribuicaoCusto->isEmpty()) lido = campo(*f.Q_DistribuicaoCusto, "VALOR").value();
        });
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
        QCOMPARE(this->valor(QStringLiteral("SELECT (valor = %1)::text FROM brexa_mat.nota_entrada_custo "
                                            "WHERE sequencial_nota_entrada = 20")
                                 .arg(texto)),
                 QStringLiteral("true"));
        QVERIFY(!lido.isNull());
        QCOMPARE(lido.value<db::Decimal>(), decCusto(texto));
    }

    // An amount typed beyond what the column holds is refused in the clerk's words when the
    // editor hands it over; nothing is stored, the proposal neither.
    void valorAlemDoLimite() {
        // Fourteen nines are typed with key clicks into the amount field, as a clerk would enter
        // them. The refusal must come when the editor hands the value over, leaving the editor
        // open with nothing stored.
        abreBanco();
        bool editorAberto = false;
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            adicionaLinha(f, [&](TF_NotasEntradaDetalheCusto* e, db::DataSet& l) {
                campo(l, "CODIGO_EMPENHO").setAsString(QStringLiteral("3101"));
                campo(l, "CODIGO_OBJETO_CUSTO").setAsInteger(501);
                campo(l, "CONTA").setAsString(QStringLiteral("3101"));
                e->DBEdit4->setFocus();
                e->DBEdit4->selectAll();
                QTest::keyClicks(e->DBEdit4, QStringLiteral("99999999999999"));
            }, [&](TF_NotasEntradaDetalheCusto* e, db::DataSet&) { editorAberto = e->isVisible(); });
        });
        QCOMPARE(linhasGravadas(), QString());
        QVERIFY2(!m_msgs->texts().isEmpty(), "the clerk is told the amount does not fit");
        QVERIFY(editorAberto);
    }

    // An amount typed with more decimals than the line keeps.
    void valorComMaisCasas() {
        abreBanco();
        naNota(20, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            adicionaLinha(f, [&](TF_NotasEntradaDetalheCusto* e, db::DataSet& l) {
                campo(l, "CODIGO_EMPENHO").setAsString(QStringLiteral("3101"));
                campo(l, "CODIGO_OBJETO_CUSTO").setAsInteger(501);
                campo(l, "CONTA").setAsString(QStringLiteral("3101"));
                e->DBEdit4->setFocus();
                e->DBEdit4->selectAll();
                // Typed with a comma as the decimal separator. "1,23456" is stored as 1.2346, so
                // the fifth decimal is dropped by rounding.
                QTest::keyClicks(e->DBEdit4, QStringLiteral("1,23456"));
            });
        });
        const QString gravado = valor(QStringLiteral("SELECT coalesce(string_agg(valor::text, ','), '') "
                                                     "FROM brexa_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 20"));
        // The column holds four decimals: the amount is kept as the server keeps it (half away from
        // zero), the same on the screen and in the database.
        QCOMPARE(gravado, QStringLiteral("1.2346"));
    }
};

// Creates the application and runs every private slot. init and cleanup run around each test
// function and around each of its data rows.
QTEST_MAIN(TstExternoCusto)
#include "tst_externo_custo.moc"
