// The invoice's cost distribution on a real database, through the "Financeiro" tab of the invoice
// form: every statement prepares; lines added, changed and deleted in both charts; a second change
// in a row still refused for an approved title; a line of the item cost objects refused on change
// and deleted on delete; adding allowed or refused by the remainder; the allocation-table import
// stores its lines and refreshes the totals, and when the routine fails or the session is ended
// nothing is stored and the invoice keeps what was typed; the largest amount and 4-decimal amounts
// come back as they went; two clerks adding lines at once; a clerk who may only look changes
// nothing; a failed save of the invoice on the change road keeps what was typed and opens nothing.
#include "DistribuicaoCustoNota.h"
#include "DistribuicaoCustoSql.h"
#include "TF_NotasEntradaDetalhe.h"
#include "TF_NotasEntradaDetalheCusto.h"
#include "formulario_nota_fixture.h"
#include "notas_fixture.h"

#include "db/decimal.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace brexa;
using namespace brexa::invoices;
using brexa::test::execOn;
using brexa::test::queryValue;

namespace {

// Invoice 41 of 1 300,99 typed in the materials module; commitments of expenses (group 1) and of
// revenue (group 2); accounts 3.1.01 (one cost object, cost centre), 3.1.02 (no cost centre) and
// 3.1.03 (two cost objects) under 3.1; cost objects 700 and 701 of the clerk, 702 inactive, 703 of
// nobody; allocation table 1 of 60 % and 40 %.
const char* const kFixtureCustoNota = R"SQL(
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice)
VALUES (41, 1, 41, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1),
       (42, 1, 42, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1);
UPDATE brexa_mat.nota_entrada SET total_produtos = 1300.99, valor_total = 1300.99 WHERE sequencial_nota_entrada = 41;
INSERT INTO brexa_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, utiliza_permissao_usuario, devolucao, id_modelo_documento_efd, estoque)
  VALUES (13, 'Despesas sem estoque', 0, 0, 1, 0);
INSERT INTO brexa_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (1, 'D'), (2, 'R');
INSERT INTO brexa_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai,
                                      possui_centro_custo, classificacao)
  VALUES (9000, 1, '3.1', 'Despesas', NULL, 0, '3.1'),
         (9001, 1, '3.1.01', 'Despesas administrativas', 9000, 1, '3.1.01'),
         (9002, 1, '3.1.02', 'Manutenção', 9000, 0, '3.1.02'),
         (9003, 1, '3.1.03', 'Fretes', 9000, 1, '3.1.03');
INSERT INTO brexa_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
  VALUES ('3.1.01', 'Despesas administrativas', 1, 1, 1), ('3.1.02', 'Manutenção', 1, 1, 1),
         ('3.1.03', 'Fretes', 1, 1, 1), ('4.1.01', 'Receitas', 1, 1, 2);
INSERT INTO brexa_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
  VALUES (700, 'Administração', 1), (701, 'Fazenda', 1), (702, 'Desativado', 0), (703, 'Alheio', 1);
INSERT INTO brexa_ger.objeto_custo_funcionario (codigo_objeto_custo, username)
  VALUES (700, 'OPERADOR'), (701, 'OPERADOR'), (702, 'OPERADOR');
INSERT INTO brexa_ger.empenho_conta (codigo_empenho, codigo_objeto_custo, codigo_empresa, codigo_conta_contabil)
  VALUES ('3.1.01', 700, 1, 9001), ('3.1.01', 701, 1, 9001), ('3.1.02', 700, 1, NULL), ('4.1.01', 700, 1, NULL);
INSERT INTO brexa_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
  VALUES (9001, 700), (9003, 700), (9003, 701);
INSERT INTO brexa_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'Administrativo e fazenda');
INSERT INTO brexa_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
                                          codigo_objeto_custo, codigo_conta_contabil, percentual)
  VALUES (1, 1, '3.1.01', 700, 9001, 60), (2, 1, '3.1.01', 701, 9001, 40);
CREATE FUNCTION brexa_mat.falha_observacao_teste() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.observacoes = 'recusar gravação' THEN RAISE EXCEPTION 'Gravação recusada pelo teste'; END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER falha_observacao_teste BEFORE UPDATE ON brexa_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION brexa_mat.falha_observacao_teste();
)SQL";

const char* const kReinicioCustoNota = R"SQL(
DELETE FROM brexa.direito_usuario;
DELETE FROM brexa_mat.falha_rotina;
DELETE FROM brexa_mat.nota_entrada_custo;
DELETE FROM brexa_mat.objeto_custo_item_entrada;
DELETE FROM brexa_fin.titulo_pagar WHERE sequencial_nota_entrada IN (41, 42);
DELETE FROM brexa_rh.funcionario WHERE username = 'OPERADOR';
INSERT INTO brexa_rh.funcionario (username, permite_excluir_distrib_fin, alterar_distribuicao) VALUES ('OPERADOR', 1, 0);
UPDATE brexa.config_brexa SET data_sistema_custo_ne = DATE '2024-01-01', aprovacao_pagamento = 1, plano_contas_unificado = 0;
UPDATE brexa_mat.nota_entrada SET observacoes = NULL, total_produtos = 1300.99, valor_total = 1300.99,
       sequencial_categoria_entrada = 10
 WHERE sequencial_nota_entrada = 41;
)SQL";

const char* const kLinhas = "SELECT coalesce(string_agg(codigo_empenho || '|' || coalesce(codigo_objeto_custo::text, '-') || '|' || "
                            "coalesce(codigo_conta_contabil::text, '-') || '|' || valor || '|' || origem, ';' "
                            "ORDER BY id_nota_entrada_custo), '') FROM brexa_mat.nota_entrada_custo "
                            "WHERE sequencial_nota_entrada = 41";

// Counts the line editors opened while it lives and runs the step on each; unlike a one-shot
// watcher it leaves nothing behind for the next case when no editor opens.
class AoAbrirEditor {
public:
    explicit AoAbrirEditor(std::function<void(TF_NotasEntradaDetalheCusto*)> passo) : m_passo(std::move(passo)) {
        m_relogio.setInterval(5);
        QObject::connect(&m_relogio, &QTimer::timeout, [this] {
            auto* e = qobject_cast<TF_NotasEntradaDetalheCusto*>(QApplication::activeModalWidget());
            if (!e || !e->isVisible() || m_rodando) return;
            m_rodando = true;
            ++vezes;
            m_passo(e);
            if (e->isVisible()) e->QDialog::done(QDialog::Rejected);
            m_rodando = false;
        });
        m_relogio.start();
    }
    int vezes = 0;

private:
    std::function<void(TF_NotasEntradaDetalheCusto*)> m_passo;
    QTimer m_relogio;
    bool m_rodando = false;
};

} // namespace

class TstCustoNota : public QObject, teste::FormularioNotaFixture {
    Q_OBJECT

    void desiste(TF_NotasEntradaDetalheCusto* e) {
        m_mensagens->answer(MsgDlgBtn::No);
        e->B_Sair->click();
        if (e->isVisible()) e->QDialog::done(QDialog::Rejected);
    }
    // A line typed on the editor and saved; true when the editor closed.
    bool gravaLinha(TF_NotasEntradaDetalheCusto* e, const QString& empenho, const QString& objeto) {
        if (!digitaESai(e, "DBEdit2", empenho)) return false;
        if (!objeto.isEmpty() && !digitaESai(e, "DBEdit1", objeto)) return false;
        e->B_Grava->click();
        const bool fechou = !e->isVisible();
        if (!fechou) desiste(e);
        return fechou;
    }
    void linhaGravada(int id, const char* empenho, const QString& objeto, const QString& valor) {
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, "
                                  "sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, "
                                  "valor, origem) VALUES (%1, 41, '%2', %3, 9001, %4, 'M')")
                       .arg(id)
                       .arg(QString::fromLatin1(empenho), objeto, valor));
    }
    static DistribuicaoCusto& aba(TF_NotasEntradaDetalhe& f) { return DistribuicaoCusto::de(f); }
    // The roads run on invoice 41's form; how many line editors they opened (each left unsaved).
    int editoresAbertos(bool somenteConsulta, const std::function<void(TF_NotasEntradaDetalhe&)>& roads) {
        auto q = nota(41);
        int abertos = 0;
        naNotaCusto(*q, somenteConsulta, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor vigia([&](TF_NotasEntradaDetalheCusto* e) {
                ++abertos;
                e->MainTable->fieldByName("VALOR").setValue(1);
                desiste(e);
            });
            roads(f);
        });
        return abertos;
    }
    // The invoice form on invoice 41 for `passo`; the closing check of the distribution, which the
    // cases leave unbalanced on purpose, is not their subject.
    void naNotaCusto(db::Query& q, bool somenteConsulta, const std::function<void(TF_NotasEntradaDetalhe&)>& passo) {
        naNota(q, somenteConsulta, [&](TF_NotasEntradaDetalhe& f) {
            passo(f);
            f.PageControl1->setTabVisible(f.PageControl1->indexOf(f.TabSheet9), false);
        });
    }
    void reconecta() {
        release();
        m_conn = m_tdb.connect();
        m_db = std::make_unique<db::Database>();
        m_db->bind(m_conn);
    }

private slots:
    void initTestCase() { iniciaFormulario(QString::fromUtf8(teste::kFixture) + QString::fromUtf8(kFixtureCustoNota)); }
    void cleanupTestCase() { encerraFormulario(); }
    void init() { reiniciaFormulario(kReinicioCustoNota); }
    void cleanup() { QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n'))); }

    void prepara_data() { linhasComandos(sqlcusto::comandos()); }
    void prepara() { preparaComando(); }

    // The tab by chart: the second column's title, the account columns, the allocation-table panel
    // (unified chart with the goods-item tab hidden, as on this invoice's category).
    void aparenciaDaAba_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("contas");
        QTest::addColumn<bool>("painel");
        QTest::addColumn<int>("categoria");
        QTest::newRow("empenho") << 0 << "Empenho" << true << false << 13;
        QTest::newRow("plano unificado") << 1 << "Conta Contábil" << false << true << 13;
        QTest::newRow("plano unificado com itens") << 1 << "Conta Contábil" << false << false << 10;
    }
    void aparenciaDaAba() {
        QFETCH(int, plano);
        QFETCH(QString, titulo);
        QFETCH(bool, contas);
        QFETCH(bool, painel);
        QFETCH(int, categoria);
        m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1").arg(plano));
        m_tdb.exec(QStringLiteral("UPDATE brexa_mat.nota_entrada SET sequencial_categoria_entrada = %1 "
                                  "WHERE sequencial_nota_entrada = 41").arg(categoria));
        auto q = nota(41);
        QString segunda;
        bool conta = !contas, descricaoConta = !contas, panel = !painel, itens = true, financeiro = false;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            financeiro = f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheet9));
            itens = f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheet2));
            segunda = f.DBGrid9->columns().at(1).title;
            conta = f.DBGrid9->columnVisible(4);
            descricaoConta = f.DBGrid9->columnVisible(5);
            panel = !aba(f).Panel19->isHidden();
        });
        QVERIFY(financeiro);
        QCOMPARE(itens, categoria == 10);
        QCOMPARE(segunda, titulo);
        QCOMPARE(conta, contas);
        QCOMPARE(descricaoConta, contas);
        QCOMPARE(panel, painel);
    }

    // A line may be added unless everything is distributed; an invoice of 0 without lines may.
    void podeAdicionar_data() {
        QTest::addColumn<QString>("aDistribuir");
        QTest::addColumn<QString>("distribuido");
        QTest::addColumn<bool>("pode");
        QTest::newRow("nota de valor zero sem linhas") << "0" << "0" << true;
        QTest::newRow("tudo distribuido") << "0.00" << "1300.99" << false;
        QTest::newRow("saldo") << "0.01" << "1300.98" << true;
        QTest::newRow("linhas acima do total") << "-5" << "1305.99" << true;
        QTest::newRow("nota de valor zero com linhas que se anulam") << "0" << "-0.00" << true;
    }
    void podeAdicionar() {
        QFETCH(QString, aDistribuir);
        QFETCH(QString, distribuido);
        QFETCH(bool, pode);
        QCOMPARE(custo::podeAdicionar(*db::Decimal::fromString(aDistribuir), *db::Decimal::fromString(distribuido)), pode);
    }

    // A line added, changed and deleted in each chart: the commitment chart takes the account its
    // commitment proposes; the unified chart fixes the account's only cost object.
    void adicionaAlteraExclui_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("adicionada");
        QTest::addColumn<bool>("objetoTravado");
        QTest::newRow("empenho") << 0 << "701" << "3.1.01|701|9001|1300.9900|M" << false;
        QTest::newRow("plano unificado") << 1 << "" << "3.1.01|700|9001|1300.9900|M" << true;
    }
    void adicionaAlteraExclui() {
        QFETCH(int, plano);
        QFETCH(QString, objeto);
        QFETCH(QString, adicionada);
        QFETCH(bool, objetoTravado);
        m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1").arg(plano));
        auto q = nota(41);
        bool gravou = false, alterou = false, travado = !objetoTravado, contaVisivel = plano == 1;
        QString distribuidoNoEditor, aDistribuirNoRodape, rotulo;
        QString depoisDeAdicionar, depoisDeAlterar;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor adiciona([&](TF_NotasEntradaDetalheCusto* e) {
                distribuidoNoEditor = e->DBText2->text();
                rotulo = e->Label2->text();
                contaVisivel = e->Panel1->isVisibleTo(e);
                if (!digitaESai(e, "DBEdit2", QStringLiteral("3.1.01"))) return desiste(e);
                travado = !e->DBEdit1->isEnabled() || e->DBEdit1->isReadOnly();
                gravou = gravaLinha(e, QStringLiteral("3.1.01"), objeto);
            });
            f.b_adiciona_custo->click();
            depoisDeAdicionar = valor(kLinhas);
            aDistribuirNoRodape = aba(f).lblADistribuir->text();
            QCOMPARE(adiciona.vezes, 1);
        });
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor altera([&](TF_NotasEntradaDetalheCusto* e) {
                e->MainTable->fieldByName("VALOR").setAsDecimal(*db::Decimal::fromString("1000.5"));
                e->B_Grava->click();
                alterou = !e->isVisible();
                if (!alterou) desiste(e);
            });
            f.b_modifica_custo->click();
            depoisDeAlterar = valor(kLinhas);
            m_mensagens->answer(MsgDlgBtn::Yes);
            f.b_exclui_custo->click();
        });
        QVERIFY2(gravou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(distribuidoNoEditor, QStringLiteral("1.300,99"));
        QCOMPARE(rotulo, plano == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
        QCOMPARE(contaVisivel, plano == 0);
        QCOMPARE(travado, objetoTravado);
        QCOMPARE(depoisDeAdicionar, adicionada);
        QCOMPARE(aDistribuirNoRodape, QStringLiteral("0,00"));
        QVERIFY2(alterou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(depoisDeAlterar, QString(adicionada).replace(QStringLiteral("1300.9900"), QStringLiteral("1000.5000")));
        QCOMPARE(valor(kLinhas), QString());
        QVERIFY(m_mensagens->texts().contains(QStringLiteral("Deseja excluir registro?")));
    }

    // Refusals of a line being typed: a revenue commitment, a cost object of nobody, an inactive one.
    void linhaRecusada_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("empenho");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("empenho de receita") << 0 << "4.1.01" << ""
                                            << "Este empenho pode não estar cadastrado ou então não permitido para o "
                                               "usuário, pode não estar ativo ou não ser um empenho financeiro! "
                                               "Verifique no cadastro de empenho!";
        QTest::newRow("objeto de outro usuario") << 0 << "3.1.01" << "703"
                                                 << "Objeto Custo não cadastrado ou não permitido para o usuário!";
        QTest::newRow("objeto inativo") << 1 << "3.1.02" << "702" << "Objeto de Custo não esta Ativo!!";
    }
    void linhaRecusada() {
        QFETCH(int, plano);
        QFETCH(QString, empenho);
        QFETCH(QString, objeto);
        QFETCH(QString, mensagem);
        m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1").arg(plano));
        m_tdb.exec("UPDATE brexa_fis.conta_contabil SET possui_centro_custo = 1 WHERE codigo_conta_contabil = 9002");
        auto q = nota(41);
        bool recusou = false;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor vigia([&](TF_NotasEntradaDetalheCusto* e) {
                recusou = !digitaESai(e, "DBEdit2", empenho) || (!objeto.isEmpty() && !digitaESai(e, "DBEdit1", objeto));
                desiste(e);
            });
            f.b_adiciona_custo->click();
        });
        m_tdb.exec("UPDATE brexa_fis.conta_contabil SET possui_centro_custo = 0 WHERE codigo_conta_contabil = 9002");
        QVERIFY(recusou);
        QVERIFY2(m_mensagens->texts().contains(mensagem), qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor(kLinhas), QString());
    }

    // The unified chart checks the cost object against the line's own account (several cost
    // objects), not the invoice header's commitment, which has none.
    void validacaoPelaContaDaLinha() {
        m_tdb.exec("UPDATE brexa.config_brexa SET plano_contas_unificado = 1");
        auto q = nota(41);
        bool gravou = true;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor vigia([&](TF_NotasEntradaDetalheCusto* e) {
                QVERIFY(digitaESai(e, "DBEdit2", QStringLiteral("3.1.03")));
                e->MainTable->fieldByName("CODIGO_OBJETO_CUSTO").setValue(703);
                e->B_Grava->click();
                gravou = !e->isVisible();
                if (!gravou) desiste(e);
            });
            f.b_adiciona_custo->click();
        });
        QVERIFY(!gravou);
        QVERIFY2(m_mensagens->texts().contains(
                     QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!")),
                 qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor(kLinhas), QString());
    }

    // With a title approved, the change is refused the second time in a row as the first, and so
    // is the delete; the line stays.
    void segundaAlteracaoRecusada() {
        linhaGravada(4101, "3.1.01", "700", "1300.99");
        m_tdb.exec("INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, "
                   "codigo_empresa, valor, origem, situacao_aprovacao) VALUES (4101, 41, 1, 650, 'M', NULL), "
                   "(4102, 41, 1, 650.99, 'M', 'A')");
        QCOMPARE(editoresAbertos(false, [&](TF_NotasEntradaDetalhe& f) {
            f.b_modifica_custo->click();
            f.b_modifica_custo->click();
            f.b_exclui_custo->click();
        }), 0);
        const QString altera = QStringLiteral(
            "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !");
        QCOMPARE(m_mensagens->texts(),
                 QStringList({altera, altera,
                              QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira de "
                                             "Títulos Aprovados ou Vistados !")}));
        QCOMPARE(valor(kLinhas), QStringLiteral("3.1.01|700|9001|1300.9900|M"));
    }

    // A line whose commitment stands in the item cost objects: refused on change (also through the
    // grid's double click, whatever the button), deleted on delete.
    void linhaDoItem() {
        linhaGravada(4101, "3.1.01", "700", "1300.99");
        m_tdb.exec("INSERT INTO brexa_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, "
                   "sequencial_nota_entrada, codigo_objeto_custo, codigo_empenho, valor) VALUES (1, 41, 700, '3.1.01', 10)");
        QCOMPARE(editoresAbertos(false, [&](TF_NotasEntradaDetalhe& f) {
            f.b_modifica_custo->click();
            f.b_modifica_custo->setEnabled(false);
            emit f.DBGrid9->recordDoubleClicked();
            f.b_modifica_custo->setEnabled(true);
            m_mensagens->answer(MsgDlgBtn::Yes);
            f.b_exclui_custo->click();
        }), 0);
        const QString item = QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente "
                                            "da distribuição do item. Por favor, altere a distribuição pelo item !");
        QCOMPARE(m_mensagens->texts(), QStringList({item, item, QStringLiteral("Deseja excluir registro?")}));
        QCOMPARE(valor(kLinhas), QString());
    }

    // Adding is refused only when everything is distributed; the new line proposes the remainder,
    // negative too when the lines pass the total.
    void adicionaPeloSaldo_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<bool>("abre");
        QTest::addColumn<QString>("proposto");
        QTest::newRow("nota de valor zero sem linhas") << "0" << "" << true << "0.0000";
        QTest::newRow("tudo distribuido") << "1300.99" << "1300.99" << false << "";
        QTest::newRow("linhas acima do total") << "1300.99" << "1310.99" << true << "-10.0000";
    }
    void adicionaPeloSaldo() {
        QFETCH(QString, total);
        QFETCH(QString, linhas);
        QFETCH(bool, abre);
        QFETCH(QString, proposto);
        m_tdb.exec(QStringLiteral("UPDATE brexa_mat.nota_entrada SET total_produtos = %1, valor_total = %1 "
                                  "WHERE sequencial_nota_entrada = 41").arg(total));
        if (!linhas.isEmpty()) linhaGravada(4101, "3.1.01", "700", linhas);
        auto q = nota(41);
        bool abriu = false;
        QString valorProposto;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor vigia([&](TF_NotasEntradaDetalheCusto* e) {
                abriu = true;
                valorProposto = e->MainTable->fieldByName("VALOR").asDecimal().toString();
                desiste(e);
            });
            f.b_adiciona_custo->click();
        });
        QCOMPARE(abriu, abre);
        if (abre) QCOMPARE(*db::Decimal::fromString(valorProposto), *db::Decimal::fromString(proposto));
        else QCOMPARE(m_mensagens->texts(), QStringList{QStringLiteral("Não há mais Saldo a ser Distribuído!!!")});
    }

    // An entry date before the cost system's start stops the road before anything opens.
    void dataSistemaCusto() {
        m_tdb.exec("UPDATE brexa.config_brexa SET data_sistema_custo_ne = DATE '2024-03-11'");
        auto q = nota(41);
        bool abriu = false;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor vigia([&](TF_NotasEntradaDetalheCusto* e) {
                abriu = true;
                desiste(e);
            });
            f.b_adiciona_custo->click();
        });
        QVERIFY(!abriu);
        QCOMPARE(m_mensagens->texts(), QStringList{QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!")});
    }

    // The import stores the table's lines with their own origin and the footer shows them.
    void importaTabela() {
        auto q = nota(41);
        QString distribuido, aDistribuir, lista;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            aba(f).Edit2->setText(QStringLiteral("1"));
            m_mensagens->answer(MsgDlgBtn::Yes);
            aba(f).SpeedButton12->click();
            distribuido = aba(f).lblDistribuido->text();
            aDistribuir = aba(f).lblADistribuir->text();
            lista = QString::number(f.Q_DistribuicaoCusto->recordCount());
        });
        QCOMPARE(m_mensagens->texts(), QStringList{QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ?")});
        QCOMPARE(valor(kLinhas), QStringLiteral("3.1.01|700|9001|780.5900|T;3.1.01|701|9001|520.4000|T"));
        QCOMPARE(distribuido, QStringLiteral("1.300,99"));
        QCOMPARE(aDistribuir, QStringLiteral("0,00"));
        QCOMPARE(lista, QStringLiteral("2"));
    }

    // A table id that is not a number is refused and nothing runs.
    void tabelaComLetras() {
        auto q = nota(41);
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            aba(f).Edit2->setText(QStringLiteral("1a"));
            aba(f).SpeedButton12->click();
            QVERIFY(!aba(f).IncluiTabelaRateio(QStringLiteral("1; DELETE")));
        });
        QCOMPARE(m_mensagens->texts(), QStringList({QStringLiteral("\"1a\" não é um número de Tabela de Rateio."),
                                                     QStringLiteral("\"1; DELETE\" não é um número de Tabela de Rateio.")}));
        QCOMPARE(valor(kLinhas), QString());
    }

    // The routine fails, or the session is ended from a second one while the routine waits: no line
    // is stored, the clerk is told, and the invoice keeps what was typed. Last: it reconnects.
    void importacaoFalha_data() {
        QTest::addColumn<bool>("encerra");
        QTest::newRow("rotina falha") << false;
        QTest::newRow("sessao encerrada") << true;
    }
    void importacaoFalha() {
        QFETCH(bool, encerra);
        if (!encerra) m_tdb.exec("INSERT INTO brexa_mat.falha_rotina (rotina) VALUES ('INCLUIR_NOTA_ENTRADA_CUSTO')");
        PGconn* outro = m_tdb.connect();
        std::thread vigia;
        const int pid = PQbackendPID(m_conn);
        std::atomic<bool> encerrou{false};
        if (encerra) {
            execOn(outro, "BEGIN");
            execOn(outro, "SELECT 1 FROM brexa_ger.tabela_rateio WHERE id_tabela_rateio = 1 FOR UPDATE");
            vigia = std::thread([&] {
                PGconn* juiz = m_tdb.connect();
                for (int i = 0; i < 3000 && !encerrou; ++i) {
                    if (queryValue(juiz, QStringLiteral("SELECT count(*) FROM pg_locks WHERE pid = %1 AND NOT granted").arg(pid)) != u"0") {
                        queryValue(outro, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
                        encerrou = true;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                PQfinish(juiz);
            });
        }
        auto q = nota(41);
        QString digitado;
        bool aberto = false;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            f.Q_Nota_Entrada()->fieldByName("OBSERVACOES").setValue(QStringLiteral("Conferida com o pedido"));
            aba(f).Edit2->setText(QStringLiteral("1"));
            m_mensagens->answer(MsgDlgBtn::Yes);
            aba(f).SpeedButton12->click();
            digitado = f.Q_Nota_Entrada()->fieldByName("OBSERVACOES").asString();
            aberto = f.isVisible();
            // The session is gone: the form is put away without the close step's reads.
            if (encerra) f.hide();
        });
        if (encerra) {
            vigia.join();
            execOn(outro, "ROLLBACK");
            QVERIFY(encerrou);
        }
        PQfinish(outro);
        QVERIFY(aberto);
        QCOMPARE(digitado, QStringLiteral("Conferida com o pedido"));
        QVERIFY2(m_mensagens->texts().last().startsWith(
                     QStringLiteral("A Distribuição Financeira da Tabela 1 não foi incluída; nenhuma linha foi gravada.")),
                 qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor(kLinhas), QString());
        if (encerra) {
            m_erros.clear(); // the closing of the form on a dead session is not this case's subject
            reconecta();
        }
    }

    // The largest amount a line holds and amounts of 4 decimals come back as they went.
    void valoresNoLimite_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("maior valor") << "9999999999999.9999";
        QTest::newRow("quatro decimais") << "1234.5678";
        QTest::newRow("menor fracao") << "0.0001";
        QTest::newRow("negativo") << "-0.0001";
    }
    void valoresNoLimite() {
        QFETCH(QString, texto);
        m_tdb.exec(QStringLiteral("UPDATE brexa_mat.nota_entrada SET total_produtos = 9999999999999.99, "
                                  "valor_total = 9999999999999.99 WHERE sequencial_nota_entrada = 41"));
        auto q = nota(41);
        bool gravou = false;
        QString relido;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor vigia([&](TF_NotasEntradaDetalheCusto* e) {
                QVERIFY(digitaESai(e, "DBEdit2", QStringLiteral("3.1.02")));
                e->MainTable->fieldByName("VALOR").setAsDecimal(*db::Decimal::fromString(texto));
                e->B_Grava->click();
                gravou = !e->isVisible();
                if (!gravou) desiste(e);
            });
            f.b_adiciona_custo->click();
            f.Q_DistribuicaoCusto->close();
            f.Q_DistribuicaoCusto->open();
            relido = f.Q_DistribuicaoCusto->fieldByName("VALOR").asDecimal().toString();
        });
        QVERIFY2(gravou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(*db::Decimal::fromString(valor("SELECT valor FROM brexa_mat.nota_entrada_custo")), *db::Decimal::fromString(texto));
        QCOMPARE(*db::Decimal::fromString(relido), *db::Decimal::fromString(texto));
    }

    // Two clerks add lines to one invoice at once: this save waits for the other's lock of the
    // invoice and both lines stand.
    void doisEscrivaes() {
        PGconn* outro = m_tdb.connect();
        std::atomic<bool> travou{false};
        std::thread escrivao([&] {
            execOn(outro, "BEGIN");
            execOn(outro, "SELECT 1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 41 FOR UPDATE");
            execOn(outro, "INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, "
                          "codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor, origem) "
                          "VALUES (nextval('brexa_mat.sq_nota_entrada_custo'), 41, '3.1.02', NULL, 9002, 300.99, 'M')");
            travou = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            execOn(outro, "COMMIT");
        });
        while (!travou)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto q = nota(41);
        bool gravou = false;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor vigia([&](TF_NotasEntradaDetalheCusto* e) {
                e->MainTable->fieldByName("VALOR").setAsDecimal(*db::Decimal::fromString("1000"));
                gravou = gravaLinha(e, QStringLiteral("3.1.01"), QStringLiteral("700"));
            });
            f.b_adiciona_custo->click();
        });
        escrivao.join();
        PQfinish(outro);
        QVERIFY2(gravou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor("SELECT string_agg(codigo_empenho || ':' || valor, ';' ORDER BY codigo_empenho) "
                       "FROM brexa_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 41"),
                 QStringLiteral("3.1.01:1000.0000;3.1.02:300.9900"));
    }

    // A clerk who may only look (a view-only form, or no update right) changes nothing by any road.
    void somenteConsulta_data() {
        QTest::addColumn<bool>("formularioConsulta");
        QTest::newRow("formulario de consulta") << true;
        QTest::newRow("sem direito de alterar") << false;
    }
    void somenteConsulta() {
        QFETCH(bool, formularioConsulta);
        linhaGravada(4101, "3.1.01", "700", "1000");
        if (!formularioConsulta)
            m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario (usuario, no_update) VALUES ('OPERADOR', 1)"));
        QCOMPARE(editoresAbertos(formularioConsulta, [&](TF_NotasEntradaDetalhe& f) {
            m_mensagens->answer(MsgDlgBtn::Yes);
            m_mensagens->answer(MsgDlgBtn::Yes);
            DistribuicaoCusto& d = aba(f);
            d.b_AdicionaCustoClick();
            d.b_ModificaCustoClick();
            d.b_ExcluiCustoClick();
            d.Edit2->setText(QStringLiteral("1"));
            d.SpeedButton12Click();
            QVERIFY(!d.IncluiTabelaRateio(QStringLiteral("1")));
        }), 0);
        QCOMPARE(valor(kLinhas), QStringLiteral("3.1.01|700|9001|1000.0000|M"));
    }

    // The change road's save of the invoice fails: the clerk is told under "Atenção", what was
    // typed stays pending on the invoice and no line editor opens.
    void alteracaoComFalhaNaGravacao() {
        linhaGravada(4101, "3.1.01", "700", "1300.99");
        auto q = nota(41);
        int abertos = 0;
        QString digitado;
        naNotaCusto(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrirEditor vigia([&](TF_NotasEntradaDetalheCusto* e) {
                ++abertos;
                desiste(e);
            });
            f.Q_Nota_Entrada()->fieldByName("OBSERVACOES").setValue(QStringLiteral("recusar gravação"));
            f.b_modifica_custo->click();
            digitado = f.Q_Nota_Entrada()->fieldByName("OBSERVACOES").asString();
        });
        QCOMPARE(abertos, 0);
        QCOMPARE(digitado, QStringLiteral("recusar gravação"));
        QVERIFY(!m_mensagens->records().isEmpty());
        const auto& r = m_mensagens->records().last();
        QCOMPARE(r.caption, QStringLiteral("Atenção"));
        QVERIFY2(r.text.contains(QStringLiteral("Gravação recusada pelo teste")), qPrintable(r.text));
        QCOMPARE(valor("SELECT coalesce(observacoes, '') FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 41"),
                 QString());
    }
};

QTEST_MAIN(TstCustoNota)
#include "tst_custo_nota.moc"
