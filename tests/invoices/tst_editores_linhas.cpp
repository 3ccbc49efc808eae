// The invoice's line editors on a real database, through the invoice form's buttons: every
// statement prepares; a return invoice's tax line stores only its remarks; an other tax is stored
// with its amount from the base, a fixed-rate type locks its rate, and a return invoice shows its
// other taxes read-only; a freight link typed and saved through the close question stores the
// goods invoice found, and an unknown or ambiguous number is refused; a clerk who may only look
// writes nothing through any of them.
#include "EditoresLinhasNota.h"
#include "EditoresLinhasNotaSql.h"
#include "GravacaoNota.h"
#include "TF_HistoricoAlteracaoNFEntrada.h"
#include "TF_RelNotasEntradaUnica.h"
#include "DivergenciasNota.h"
#include "TF_Nota_Entrada_Impressao.h"
#include "TelasNotaEntrada.h"
#include "ItensNotaEntrada.h"
#include "ListasNotaEntrada.h"
#include "NotasEntradaSql.h"
#include "TF_NotasEntradaDetalhe.h"
#include "formulario_nota_fixture.h"
#include "notas_fixture.h"

#include "boundfixture.h"
#include "quandoabrir.h"

#include "base/Abort.h"
#include "db/decimal.h"
#include "db/wallclock.h"
#include "widgets/dbgrid.h"
#include "report/Output.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace brexa;
using namespace brexa::invoices;

namespace {

// Rows loaded once, after the shared fixture, for these cases. Operation 1102 is a purchase and
// 1202 a return. Tax type 8 has tipo 'F' with a fixed rate of 11 and retencao_fonte 1. Type 9 has
// tipo 'P' with no fixed rate and retencao_fonte 0. Invoice number 31 exists in two series of
// company 1, and number 33 exists only in company 2. Invoice 30 has totals and three items; item
// 3003 repeats material 502 with warehouse 0.
const char* const kFixtureEditores = R"SQL(
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)
  VALUES (1102, 'Compra dentro do estado', 'DE', 'E'), (1202, 'Devolução de venda', 'DE', 'E');
INSERT INTO brexa_fis.tipo_imposto (codigo_tipo_imposto, nome_imposto, descricao, entrada, retencao_fonte,
                                    tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao, incluir_dirf,
                                    permitir_todas_categorias)
  VALUES (8, 'INSS Retido', 'INSS Retido', 1, 1, 'F', 11, 0, 1),
         (9, 'ISSQN Retido', 'ISSQN Retido', 1, 0, 'P', NULL, 0, 1);
INSERT INTO brexa_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 8), (1, 9);
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice)
VALUES (30, 1, 30, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1),
       (31, 1, 31, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1),
       (32, 1, 31, '2', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1),
       (33, 2, 33, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1);
UPDATE brexa_mat.nota_entrada SET total_produtos = 1234.56, valor_total = 1300.99 WHERE sequencial_nota_entrada = 30;
INSERT INTO brexa_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (3, 'Central', 1);
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, custo_medio)
  VALUES (501, 'Picanha bovina', 'KG', 25.123456), (502, 'Sal grosso', 'KG', 1.005);
INSERT INTO brexa_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade_und,
   unidade_entrada, valor_total)
  VALUES (3001, 30, 501, 3, 40, 'KG', 1004.94), (3002, 30, 502, 3, 229.62, 'KG', 229.62),
         (3003, 30, 502, 0, 1, 'KG', 1);
)SQL";

const char* const kReinicioEditores = R"SQL(
SET client_min_messages = warning;
DELETE FROM brexa.direito_usuario;
DELETE FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (1, 9);
DELETE FROM brexa_mat.frete_nota_entrada;
UPDATE brexa_mat.item_entrada SET codigo_natureza_operacao = 1102 WHERE sequencial_nota_entrada = 1;
INSERT INTO brexa_mat.tributacao_entrada
  (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
   base_calculo, aliquota, imposto_creditado, origem, observacoes)
VALUES (9001, 9, 1, 1, 1000, 18, 180, 'A', NULL),
       (9002, 9, 9, 1, 100, 5, 5, 'M', NULL),
       (9003, 1, 1, 1, 300.35, 12, 36.04, 'A', NULL),
       (9004, 1, 9, 1, 200, 2, 4, 'M', NULL);
INSERT INTO brexa_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
  VALUES (900, 1, 3);
)SQL";

} // namespace

// Each private slot is a QtTest case, and a slot with a _data twin runs once per data row. The
// fixture base supplies the connections, the recorded messages and errors, and helpers such as
// nota, naNota, valor and digitaESai. Because cleanup fails on any recorded error, cases that
// expect a failure clear m_erros before returning.
class TstEditoresLinhas : public QObject, teste::FormularioNotaFixture {
    Q_OBJECT

    // Leaves an editor that stayed open without saving.
    void desiste(QDialog* e, QToolButton* sair) {
        // Queues "No" for the save question the exit may ask, then exits. If the editor is still
        // up, the qualified QDialog::done call rejects it without going through any override of
        // done in the editor's class.
        m_mensagens->answer(MsgDlgBtn::No);
        sair->click();
        if (e->isVisible()) e->QDialog::done(QDialog::Rejected);
    }
    // The session's user, as the server names it.
    QString usuarioSessao() {
        // Upper-cased session user, the key used in direito_usuario and the value a write-off is
        // expected to record as its user.
        db::Query u(*m_db);
        u.setSQL("SELECT upper(session_user) U FROM DUAL");
        u.open();
        return u.fieldByName("U").asString();
    }
    // The session's clerk loses the update right (the case's reset gives it back).
    void semDireitoDeAlterar() {
        // A row with no_update = 1 for the session user; init's reset deletes every such row.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario (usuario, no_update) VALUES ('%1', 1)")
                       .arg(usuarioSessao()));
    }
    // Invoice 30 in `situacao`, not written off.
    void semBaixa(const char* situacao) {
        // Puts invoice 30 in the given situacao and clears all three write-off fields, so each
        // write-off case starts with none. Passing 'D' keeps the invoice out of the listing used
        // by nota().
        m_tdb.exec(QStringLiteral("UPDATE brexa_mat.nota_entrada SET situacao = '%1', data_baixa_divergencia = NULL,"
                                  " usuario_baixa_divergencia = NULL, justificativa_baixa_divergen = NULL"
                                  " WHERE sequencial_nota_entrada = 30")
                       .arg(QString::fromLatin1(situacao)));
    }

private slots:
    // The shared fixture runs first because these rows refer to its categories, suppliers,
    // companies and index.
    void initTestCase() { iniciaFormulario(QString::fromUtf8(teste::kFixture) + QString::fromUtf8(kFixtureEditores)); }
    void cleanupTestCase() { encerraFormulario(); }
    void init() { reiniciaFormulario(kReinicioEditores); }
    // Any error recorded during a case and not cleared by it fails that case here, with every
    // error text shown.
    void cleanup() { QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join('\n'))); }

    // One data row per statement of the line editors' SQL; prepara checks that each row's
    // statement prepares on the server.
    void prepara_data() { linhasComandos(sqleditores::comandos()); }
    void prepara() { preparaComando(); }

    // On a return invoice only the remarks are open, and the save writes only them.
    void tributacaoDevolucaoSoObservacoes() {
        auto q = nota(9);
        bool fechou = false, baseTravada = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // Makes 9001 the current grid row, so the editor opened by the button edits that line.
            QVERIFY(f.Q_Grid_Tributacao->locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", 9001));
            // Registers the handler before the click below. The editor is modal, so the handler
            // runs while the click is still inside its call.
            quandoAbrir<TF_NotasEntradaDetalheTributacao>([&](TF_NotasEntradaDetalheTributacao* e) {
                // Base, rate and the cx control must be disabled while only the remarks edit,
                // DBEdit9, is enabled.
                baseTravada = !e->controle("DBEdit6")->isEnabled() && !e->controle("DBEdit7")->isEnabled() &&
                              !e->cx->isEnabled() && e->controle("DBEdit9")->isEnabled();
                // What a locked edit holds never reaches the server either.
                e->MainTable->fieldByName("BASE_CALCULO").setValue(5);
                QVERIFY(digitaESai(e, "DBEdit9", QStringLiteral("Conferido pelo fiscal")));
                e->B_Grava->click();
                fechou = !e->isVisible();
                // Leaves without saving if the save did not close the editor, so the case can
                // report why.
                if (!fechou) desiste(e, e->B_Sair);
            });
            f.b_update_tributacao->click();
        });
        QVERIFY(baseTravada);
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        // Base, rate and amount keep 1000, 18 and 180, although the record was given a base of 5;
        // only the remarks changed.
        QCOMPARE(valor("SELECT base_calculo || ' ' || aliquota || ' ' || imposto_creditado || ' ' || observacoes "
                       "FROM brexa_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 9001"),
                 QStringLiteral("1000.00 18.0000 180.00 Conferido pelo fiscal"));
    }

    // A new tax line: its type can be chosen; IPI without IPI credit forces the rate and amount to
    // 0 and locks them; with the credit a taxed line opens them and leaving the rate gives rate x
    // base / 100.
    void tributacaoNovaLinhaIpi_data() {
        // recupera_ipi is written to the configuration; aberta says whether the rate edit should
        // be enabled; imposto is the expected amount. In the credit row, 18 × 1000 / 100 = 180.00.
        QTest::addColumn<int>("recupera");
        QTest::addColumn<bool>("aberta");
        QTest::addColumn<QString>("imposto");
        QTest::newRow("sem credito de IPI") << 0 << false << "0.00";
        QTest::newRow("com credito de IPI") << 1 << true << "180.00";
    }
    void tributacaoNovaLinhaIpi() {
        QFETCH(int, recupera);
        QFETCH(bool, aberta);
        QFETCH(QString, imposto);
        // Set before the invoice opens so the editor reads the configuration it is meant to meet.
        m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET recupera_ipi = %1").arg(recupera));
        auto q = nota(1);
        // taxaAberta starts as the opposite of the expected value, so a handler that never runs
        // fails the comparison.
        bool tipoAberto = false, taxaAberta = !aberta;
        QString valorImposto, aliquota;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_NotasEntradaDetalheTributacao>([&](TF_NotasEntradaDetalheTributacao* e) {
                // Starts a new line; the tax-type group must be enabled on a new line.
                e->B_Novo->click();
                tipoAberto = e->cxDBRadioGroup1->isEnabled();
                // Base 1000 and rate 5 are set first. Without the credit, clicking the group's
                // second button must bring the rate to 0.0000 and the amount to 0.00.
                e->MainTable->fieldByName("CODIGO_TIPO_TRIBUTACAO").setValue(1);
                e->MainTable->fieldByName("BASE_CALCULO").setValue(1000);
                e->MainTable->fieldByName("ALIQUOTA").setValue(5);
                e->cxDBRadioGroup1->button(1)->click();
                taxaAberta = e->controle("DBEdit7")->isEnabled();
                // With the credit, 18 is typed into the enabled rate edit, and leaving it gives 18
                // × 1000 / 100 = 180.00.
                if (taxaAberta) {
                    QVERIFY(digitaESai(e, "DBEdit7", QStringLiteral("18")));
                }
                valorImposto = e->MainTable->fieldByName("IMPOSTO_CREDITADO").asDecimal().toString();
                aliquota = e->MainTable->fieldByName("ALIQUOTA").asDecimal().toString();
                desiste(e, e->B_Sair);
            });
            f.b_update_tributacao->click();
        });
        // Restored before the checks because a failing check returns at once, and init's reset
        // does not touch config_brexa.
        m_tdb.exec("UPDATE brexa.config_brexa SET recupera_ipi = 1");
        QVERIFY(tipoAberto);
        QCOMPARE(taxaAberta, aberta);
        QCOMPARE(valorImposto, imposto);
        QCOMPARE(aliquota, aberta ? QStringLiteral("18.0000") : QStringLiteral("0.0000"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1"),
                 QStringLiteral("2"));
    }

    // An other tax typed with its operation code, type, base and rate: the amount from the base,
    // to the cent, is stored.
    void outroImpostoAdicionado() {
        auto q = nota(1);
        bool fechou = false;
        QString valorTela;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_NotasEntradaDetalheOutraTributacao>([&](TF_NotasEntradaDetalheOutraTributacao* e) {
                QVERIFY(!e->AdrockDBCheckBox1->isVisible());
                // Code 1102 is the reset's operation for invoice 1's items, and DBText1 shows its
                // name once the edit is left.
                QVERIFY(digitaESai(e, "DBEdit5", QStringLiteral("1102")));
                QCOMPARE(e->DBText1->text(), QStringLiteral("Compra dentro do estado"));
                // Type 9 carries no fixed rate and has retencao_fonte 0 in the fixture; with it,
                // the retention-code panel stays hidden.
                QVERIFY(digitaESai(e, "DBEdit4", QStringLiteral("9")));
                QVERIFY(!e->PanelCodigoRetencao->isVisible());
                // Numbers are typed with a decimal comma. Rate 1.5 on base 1234.56 gives 18.5184,
                // shown and stored as 18.52.
                QVERIFY(digitaESai(e, "DBEdit2", QStringLiteral("1,5")));
                QVERIFY(digitaESai(e, "DBEdit1", QStringLiteral("1234,56")));
                valorTela = e->MainTable->fieldByName("IMPOSTO_CREDITADO").asDecimal().toString();
                e->B_Grava->click();
                fechou = !e->isVisible();
                if (!fechou) desiste(e, e->B_Sair);
            });
            f.b_adiciona_outros_impostos->click();
        });
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valorTela, QStringLiteral("18.52"));
        QCOMPARE(valor("SELECT string_agg(codigo_natureza_operacao || ' ' || base_calculo || ' ' || aliquota || ' ' "
                       "|| imposto_creditado || ' ' || origem, ';') FROM brexa_mat.tributacao_entrada "
                       "WHERE sequencial_nota_entrada = 1 AND codigo_tipo_imposto = 9 "
                       "AND sequencial_tributacao_entrada <> 9004"),
                 QStringLiteral("1102 1234.56 1.5000 18.52 M"));
    }

    // A type with a fixed withholding rate fills the rate and locks it; a code of no item's
    // operation is refused and nothing is stored.
    void outroImpostoTaxaFixaENatureza() {
        auto q = nota(1);
        bool travada = false, recusada = false;
        QString aliquota;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(f.Q_Outra_Tributacao->locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", 9004));
            quandoAbrir<TF_NotasEntradaDetalheOutraTributacao>([&](TF_NotasEntradaDetalheOutraTributacao* e) {
                // Type 8 has a fixed rate of 11, so the rate becomes 11.0000 and its edit,
                // DBEdit2, is disabled.
                QVERIFY(digitaESai(e, "DBEdit4", QStringLiteral("8")));
                travada = !e->controle("DBEdit2")->isEnabled();
                aliquota = e->MainTable->fieldByName("ALIQUOTA").asDecimal().toString();
                // digitaESai returns false when the typed operation is refused. After the reset no
                // item of invoice 1 has 1202.
                recusada = !digitaESai(e, "DBEdit5", QStringLiteral("1202"));
                desiste(e, e->B_Sair);
            });
            f.b_modifica_outros_impostos->click();
        });
        QVERIFY(travada);
        QCOMPARE(aliquota, QStringLiteral("11.0000"));
        QVERIFY(recusada);
        QVERIFY(m_mensagens->texts().join('\n').contains(QStringLiteral("não pertence a nenhum dos itens")));
        QCOMPARE(valor("SELECT codigo_tipo_imposto || ' ' || aliquota FROM brexa_mat.tributacao_entrada "
                       "WHERE sequencial_tributacao_entrada = 9004"),
                 QStringLiteral("9 2.0000"));
    }

    // A return invoice's other taxes open read-only: every control but the exit button.
    void outroImpostoDevolucaoSomenteLeitura() {
        // Invoice 9 is the return invoice.
        auto q = nota(9);
        bool travado = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // The form's modify button is disabled here, so the editor is opened by calling
            // AlteraRegistro directly.
            QVERIFY(!f.b_modifica_outros_impostos->isEnabled());
            quandoAbrir<TF_NotasEntradaDetalheOutraTributacao>([&](TF_NotasEntradaDetalheOutraTributacao* e) {
                // Only the exit button may be enabled: Sair1, the save button and all six edits
                // must be disabled.
                travado = e->B_Sair->isEnabled() && !e->Sair1->isEnabled() && !e->B_Grava->isEnabled();
                for (const char* n : {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6"})
                    travado = travado && !e->controle(QString::fromLatin1(n))->isEnabled();
                e->B_Sair->click();
                if (e->isVisible()) desiste(e, e->B_Sair);
            });
            EditoresLinhasNota::de(f).F_NotasEntradaDetalheOutraTributacao().AlteraRegistro(*f.Q_Outra_Tributacao);
        });
        QVERIFY(travado);
    }

    // The goods invoice typed (without leaving the edit) and saved through the close question is
    // looked up: found, not found, several series, another company.
    void freteFechaPergunta_data() {
        // numero is typed as the goods invoice and gravado is what link 900 must then hold. Number
        // 31 has two series in company 1, so it is ambiguous. Number 33 exists only in company 2,
        // so it is not found. Refused numbers leave the link at invoice 3.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("encontrada") << "30" << "30" << "";
        QTest::newRow("inexistente") << "999" << "3" << "não encontrada";
        QTest::newRow("duas series") << "31" << "3" << "mais de uma";
        QTest::newRow("outra empresa") << "33" << "3" << "não encontrada";
    }
    void freteFechaPergunta() {
        QFETCH(QString, numero);
        QFETCH(QString, gravado);
        QFETCH(QString, mensagem);
        auto q = nota(1);
        bool fechou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(f.b_modifica_frete->isEnabled());
            quandoAbrir<TF_NotasEntradaFrete>([&](TF_NotasEntradaFrete* e) {
                // The number is typed without leaving the edit, so it reaches the record only
                // through the exit's save question.
                auto* edit = e->findChild<QLineEdit*>("DBEdit2");
                widgets::FieldLink::bringToFront(edit);
                edit->selectAll();
                QTest::keyClicks(edit, numero);
                // Queues "Yes" so the exit's question saves.
                m_mensagens->answer(MsgDlgBtn::Yes);
                e->B_Sair->click();
                fechou = !e->isVisible();
                // A refused number keeps the editor open; the case answers "No" to a second exit
                // and forces the editor closed if needed.
                if (!fechou) {
                    m_mensagens->answer(MsgDlgBtn::No);
                    e->B_Sair->click();
                    if (e->isVisible()) e->QDialog::done(QDialog::Rejected);
                }
            });
            f.b_modifica_frete->click();
        });
        // The editor closes only in the row with no expected message.
        QCOMPARE(fechou, mensagem.isEmpty());
        if (!mensagem.isEmpty())
            QVERIFY2(m_mensagens->texts().join('\n').contains(mensagem), qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor("SELECT sequencial_nota_entrada FROM brexa_mat.frete_nota_entrada "
                       "WHERE sequencial_frete_nota_entrada = 900"),
                 gravado);
    }

    // The history of an invoice from the browser's command: its rows by date, values cut at 255
    // characters, a time on a DST-start day as stored, and reordered by a title click.
    void historicoListado() {
        // Invoice 30 gets two history rows, one holding a 300-character value. Invoice 31 gets a
        // row that must not be listed.
        m_tdb.exec("DELETE FROM brexa_mat.historico_alteracao_nf_entrada WHERE sequencial_nota_entrada IN (30, 31);"
                   "INSERT INTO brexa_mat.historico_alteracao_nf_entrada VALUES "
                   "(30, '2018-11-04 00:30:00', 'ZECA', 'NOTA_ENTRADA', 'CODIGO_EMPRESA', NULL, repeat('y', 300)),"
                   "(30, '2018-11-03 23:59:59', 'ANA', 'NOTA_ENTRADA', 'FRETE', '0', '12.34'),"
                   "(31, '2018-11-05 10:00:00', 'BIA', 'NOTA_ENTRADA', 'FRETE', '1', '2')");
        QStringList antes, depois;
        int tamanho = 0;
        db::WallClock hora;
        quandoAbrir<TF_HistoricoAlteracaoNFEntrada>([&](TF_HistoricoAlteracaoNFEntrada* h) {
            db::Query& q = *h->Q_Historico;
            // Users in the order the dialog lists them, earliest date first.
            for (q.first(); !q.eof(); q.next())
                antes << q.fieldByName("USUARIO").asString();
            // The last row is the later one, whose 300-character value must come back cut to 255
            // and whose DST-day time must come back as stored.
            q.last();
            tamanho = q.fieldByName("VALOR_NOVO").asString().size();
            hora = q.fieldByName("DATA").asWallClock();
            // A click on the NOME_CAMPO column's title reorders the rows by field name, putting
            // CODIGO_EMPRESA before FRETE.
            h->DBGrid1TitleClick(h->DBGrid1->columnOfField("NOME_CAMPO"));
            for (q.first(); !q.eof(); q.next())
                depois << q.fieldByName("NOME_CAMPO").asString();
            h->B_Sair->click();
        });
        // The browser's history command must be wired before it is called; the handler above runs
        // inside the call.
        QVERIFY(telasNotaEntrada().historicoAlteracao);
        telasNotaEntrada().historicoAlteracao(30);
        QCOMPARE(antes, QStringList({"ANA", "ZECA"}));
        QCOMPARE(tamanho, 255);
        QCOMPARE(hora, db::WallClock(QDate(2018, 11, 4), QTime(0, 30)));
        QCOMPARE(depois, QStringList({"CODIGO_EMPRESA", "FRETE"}));
    }

    // The one-page summary as a PDF: the number, both companies, the totals and each goods item
    // with a warehouse, with its average cost.
    void notaUnicaPdf() {
        // The temporary folder and the PDF in it are removed when the case ends.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("nota.pdf");
        {
            TF_Relatorio_Nota_Entrada_Unica r(30);
            r.setEmpresaDestino(QStringLiteral("2 - Filial Modelo Ltda"));
            report::exportPdf(r, arquivo);
        }
        QProcess p;
        // pdftotext must be on PATH. -layout keeps each item's columns on one line, and "-" writes
        // the text to standard output.
        p.start("pdftotext", {"-layout", arquivo, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        // Values are expected in Brazilian form. 1234.56 becomes "1.234,56", quantity 40 becomes
        // "40,00", and the average costs 25.123456 and 1.005 become "25,12" and "1,01". Material
        // codes are padded to five digits and the warehouse code to three.
        for (const char* esperado : {"30", "1 - Frigorífico Modelo Ltda", "2 - Filial Modelo Ltda", "10/03/2024",
                                     "09/03/2024", "1.234,56", "1.300,99", "00501", "Picanha bovina", "003", "40,00",
                                     "1.004,94", "25,12", "00502", "229,62", "1,01"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + '\n' + texto));
        // The item without a warehouse is not listed.
        QCOMPARE(texto.count(QStringLiteral("00502")), 1);
    }

    // The destination company: letters are no code, an unknown code is said, a known one is
    // named; nothing prints until a registered company is named.
    void notaUnicaEmpresaDestino_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("encontrada");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("letras") << "abc" << false << "" << "abc não é um código válido.";
        QTest::newRow("inexistente") << "99" << false << "" << "Nenhuma empresa cadastrada com o código 99.";
        QTest::newRow("cadastrada") << "2" << true << "Filial Modelo Ltda" << "";
    }
    void notaUnicaEmpresaDestino() {
        QFETCH(QString, digitado);
        QFETCH(bool, encontrada);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        // The dialog for invoice 30; FormShow fills in the invoice number and the origin company's
        // name.
        TF_RelNotasEntradaUnica d(30);
        d.FormShow();
        QCOMPARE(d.NotaEntradaID->text(), QStringLiteral("30"));
        QCOMPARE(d.EmpresaOrigemRazaoSocial->text(), QStringLiteral("Frigorífico Modelo Ltda"));
        // The text is set directly and the exit handler is called by hand, so no focus change is
        // needed.
        d.EmpresaDestinoID->setText(digitado);
        d.EmpresaDestinoIDExit();
        QCOMPARE(d.EmpresaDestinoOK, encontrada);
        QCOMPARE(d.EmpresaDestinoRazaoSocial->text(), nome);
        QCOMPARE(m_mensagens->texts().join('\n'), mensagem);
        // With no valid destination, the preview throws Abort instead of printing, and its last
        // message names the destination company.
        if (!encontrada) {
            bool recusou = false;
            try {
                d.B_VisualizaClick(d.B_Visualiza);
            } catch (const Abort&) {
                recusou = true;
            }
            QVERIFY(recusou);
            QVERIFY(m_mensagens->texts().last().contains(QStringLiteral("empresa de destino")));
        }
    }

    // Two clerks save other taxes of one invoice at once: the second save waits for the first's
    // lock of the invoice and both lines end as each clerk left them.
    void doisEscrivaesOutroImposto() {
        // A second connection acts as the other clerk.
        PGconn* outro = m_tdb.connect();
        std::atomic<bool> travou{false};
        std::thread escrivao([&] {
            PQclear(PQexec(outro, "BEGIN"));
            PQclear(PQexec(outro, "SELECT 1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1 FOR UPDATE"));
            PQclear(PQexec(outro, "UPDATE brexa_mat.tributacao_entrada SET base_calculo = 250, imposto_creditado = 5 "
                                  "WHERE sequencial_tributacao_entrada = 9004"));
            travou = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            PQclear(PQexec(outro, "COMMIT"));
        });
        // Waits until the lock is held, so the form's save below has to wait on it.
        while (!travou)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto q = nota(1);
        bool fechou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_NotasEntradaDetalheOutraTributacao>([&](TF_NotasEntradaDetalheOutraTributacao* e) {
                QVERIFY(digitaESai(e, "DBEdit5", QStringLiteral("1102")));
                QVERIFY(digitaESai(e, "DBEdit4", QStringLiteral("9")));
                QVERIFY(digitaESai(e, "DBEdit2", QStringLiteral("2")));
                QVERIFY(digitaESai(e, "DBEdit1", QStringLiteral("100")));
                e->B_Grava->click();
                fechou = !e->isVisible();
                if (!fechou) desiste(e, e->B_Sair);
            });
            f.b_adiciona_outros_impostos->click();
        });
        // Joined before the connection is finished, because the thread still uses it.
        escrivao.join();
        PQfinish(outro);
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor("SELECT string_agg(base_calculo || ':' || imposto_creditado, ';' ORDER BY base_calculo) "
                       "FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1 AND codigo_tipo_imposto = 9"),
                 QStringLiteral("100.00:2.00;250.00:5.00"));
    }

    // The divergences of an invoice: both types listed, those of type "O" in red.
    void divergenciasListadas() {
        // Invoice 31's row must not appear in invoice 30's list.
        m_tdb.exec("DELETE FROM brexa_mat.nota_entrada_divergencia;"
                   "INSERT INTO brexa_mat.nota_entrada_divergencia (sequencial_nota_entrada, descricao, valor_a, valor_b, tipo)"
                   " VALUES (30, 'Quantidade diferente do pedido', '10', '12', 'Q'),"
                   "        (30, 'Valor unitário acima do pedido', '1,50', '1,20', 'O'),"
                   "        (31, 'Outra nota', '1', '2', 'O')");
        QStringList linhas;
        QList<QColor> cores;
        quandoAbrir<TF_Consulta_Divergencia_Detalhe>([&](TF_Consulta_Divergencia_Detalhe* d) {
            // Column 0 is read as the type and column 1 as the description; the colour is taken
            // from column 1's foreground.
            QAbstractItemModel* m = d->grdDivergencias->model();
            for (int r = 0; r < m->rowCount(); ++r) {
                linhas << m->index(r, 0).data().toString() + u'|' + m->index(r, 1).data().toString();
                cores << m->index(r, 1).data(Qt::ForegroundRole).value<QColor>();
            }
            d->B_Sair->click();
        });
        // Opens the dialog for invoice 30; the handler above runs inside this call.
        MostraDivergenciasNota(30);
        QCOMPARE(linhas, QStringList({"Q|Quantidade diferente do pedido", "O|Valor unitário acima do pedido"}));
        QCOMPARE(cores, QList<QColor>({QColor(Qt::black), QColor(Qt::red)}));
    }

    // The write-off: an empty justification is refused, blanks are accepted; the invoice's record
    // takes the session's user and the server's time (a DST-start day's midnight hour) as the
    // invoice's save would write them, and nothing is stored before that save.
    void baixaDivergencia() {
        // relogio_servidor fixes the time the server reports to the code, here within a DST-start
        // day's midnight hour.
        m_tdb.exec("DELETE FROM brexa.relogio_servidor;"
                   "INSERT INTO brexa.relogio_servidor (fixo) VALUES ('2018-11-04 00:30:00')");
        semBaixa("F");
        auto q = nota(30);
        QString recusa, registro;
        db::WallClock hora;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_Consulta_Divergencia_Baixar>([&](TF_Consulta_Divergencia_Baixar* d) {
                // OK with an empty justification must keep the dialog open; the first recorded
                // message is the refusal.
                d->B_OK->click();
                recusa = d->isVisible() ? m_mensagens->texts().value(0) : QString();
                // Three blanks are typed, and that justification is accepted as it is.
                QTest::keyClicks(d->Memo1, "   ");
                d->B_OK->click();
                if (d->isVisible()) d->done(QDialog::Rejected);
            });
            // Fills in the form's invoice record; the values are read from the form, not from the
            // database.
            BaixaDivergenciaNota(f);
            db::Query& n = *f.Q_Nota_Entrada();
            const auto t = [&](const char* c) { return n.fieldByName(QString::fromLatin1(c)).asString(); };
            registro = t("SITUACAO") + u'|' + t("USUARIO_BAIXA_DIVERGENCIA") + u'|' + t("JUSTIFICATIVA_BAIXA_DIVERGEN") + u'|';
            hora = n.fieldByName("DATA_BAIXA_DIVERGENCIA").asWallClock();
        });
        // Cleared before the checks because a failing check returns at once, and init's reset does
        // not touch this table.
        m_tdb.exec("DELETE FROM brexa.relogio_servidor");
        QCOMPARE(recusa, QStringLiteral("Justificativa inválida !"));
        QCOMPARE(registro, QStringLiteral("F|%1|   |").arg(usuarioSessao()));
        QCOMPARE(hora, db::WallClock(QDate(2018, 11, 4), QTime(0, 30)));
        // The row in the database still has situacao F and no justification, since the form was
        // never saved.
        QCOMPARE(valor("SELECT situacao || coalesce(justificativa_baixa_divergen, '-') FROM brexa_mat.nota_entrada "
                       "WHERE sequencial_nota_entrada = 30"),
                 QStringLiteral("F-"));
    }

    // The write-off is stored by the invoice's save alone: the session's user, the server's time
    // (a DST-start day's skipped midnight hour, to the second) and the justification, read back
    // as they went in. Closing the invoice without saving stores nothing.
    void baixaDivergenciaGravada_data() {
        QTest::addColumn<bool>("grava");
        QTest::addColumn<QString>("gravado"); // %1: the session's user
        QTest::newRow("gravada com a nota") << true << "F|%1|Conferido com o comprador|2018-11-04 00:30:59";
        QTest::newRow("fechada sem gravar") << false << "F|-|-|-";
    }
    void baixaDivergenciaGravada() {
        QFETCH(bool, grava);
        QFETCH(QString, gravado);
        // The time ends in :59, so the check shows the seconds survive the save and the read back.
        m_tdb.exec("DELETE FROM brexa.relogio_servidor;"
                   "INSERT INTO brexa.relogio_servidor (fixo) VALUES ('2018-11-04 00:30:59')");
        semBaixa("F");
        auto q = nota(30);
        bool perguntou = false, fechou = false;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            quandoAbrir<TF_Consulta_Divergencia_Baixar>([&](TF_Consulta_Divergencia_Baixar* d) {
                QTest::keyClicks(d->Memo1, "Conferido com o comprador");
                d->B_OK->click();
            });
            BaixaDivergenciaNota(f);
            // One row saves with the form's button. The other answers "No" to the exit's question,
            // which must be asked because the write-off changed the record.
            if (grava) {
                f.B_Grava->click();
            } else {
                m_mensagens->answer(MsgDlgBtn::No);
                f.B_Sair->click();
                perguntou = m_mensagens->texts().contains(QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            }
            fechou = !f.isVisible();
        });
        m_tdb.exec("DELETE FROM brexa.relogio_servidor");
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(perguntou, !grava);
        // The %1 in gravado is replaced by the session user. The unsaved row must show '-' for
        // user, justification and time.
        QCOMPARE(valor("SELECT situacao || '|' || coalesce(usuario_baixa_divergencia, '-') || '|' ||"
                       " coalesce(justificativa_baixa_divergen, '-') || '|' ||"
                       " coalesce(to_char(data_baixa_divergencia, 'YYYY-MM-DD HH24:MI:SS'), '-')"
                       " FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 30"),
                 gravado.arg(usuarioSessao()));
        // q is the browser's query, and the check reads its row again after the save.
        if (!grava) return;
        // The browser's row, read again after the save, shows the time stored.
        QCOMPARE(q->fieldByName("DATA_BAIXA_DIVERGENCIA").asWallClock(), db::WallClock(QDate(2018, 11, 4), QTime(0, 30, 59)));
    }

    // Nothing is written off, and no question asked, by a view-only form, by a clerk without the
    // update right, or on a form whose record is no stored invoice (the invoice not listed).
    void baixaDivergenciaNadaMuda_data() {
        QTest::addColumn<int>("caso");
        QTest::newRow("formulario so de consulta") << 0;
        QTest::newRow("sem direito de alterar") << 1;
        QTest::newRow("sem nota no formulario") << 2;
    }
    void baixaDivergenciaNadaMuda() {
        QFETCH(int, caso);
        // Case 2 uses situacao 'D', so nota(30) must come back empty; cases 0 and 1 keep 'F'.
        semBaixa(caso == 2 ? "D" : "F"); // 'D' is not listed
        if (caso == 1) semDireitoDeAlterar();
        // The whole row as text, compared at the end so that no column may change.
        const QString antes = valor("SELECT n::text FROM brexa_mat.nota_entrada n WHERE sequencial_nota_entrada = 30");
        auto q = nota(30);
        QCOMPARE(q->isEmpty(), caso == 2);
        bool intocado = false, perguntou = false;
        // Answers the question should it come, and is gone with the case.
        QTimer vigia;
        vigia.setInterval(5);
        connect(&vigia, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<TF_Consulta_Divergencia_Baixar*>(QApplication::activeModalWidget())) {
                perguntou = true;
                QTest::keyClicks(d->Memo1, "Sem direito");
                d->B_OK->click();
            }
        });
        vigia.start();
        // The second argument is true only in case 0, the view-only form.
        naNota(*q, caso == 0, [&](TF_NotasEntradaDetalhe& f) {
            BaixaDivergenciaNota(f);
            db::Query& n = *f.Q_Nota_Entrada();
            // The write-off fields must still be null and the record must have no pending update.
            // Saving afterwards, when possible, must not change the row.
            intocado = n.fieldByName("USUARIO_BAIXA_DIVERGENCIA").isNull() &&
                       n.fieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN").isNull() && !n.updatesPending();
            if (f.B_Grava->isEnabled()) f.B_Grava->click();
        });
        // These paths may record errors on purpose, and cleanup would fail the case on them.
        m_erros.clear();
        QVERIFY(!perguntou);
        QVERIFY(intocado);
        QCOMPARE(valor("SELECT n::text FROM brexa_mat.nota_entrada n WHERE sequencial_nota_entrada = 30"), antes);
    }

    // The print data through the browser's print command: a blank property is stored as none; an
    // unregistered client is refused; a save that meets another clerk's change keeps the dialog
    // open with what was typed and stores nothing over the other clerk's value.
    void impressao_data() {
        // metodo is written to calculo_faturamento. The blank-property row stores a null property
        // and the typed carrier 2. The client row runs with codigo_cliente null and is refused,
        // keeping 5|1. In the other-clerk row, the property changed to 6 meanwhile must survive,
        // next to carrier 1.
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<bool>("outroEscrivao");
        QTest::addColumn<bool>("fechou");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("propriedade em branco") << "METODO_C" << false << true << "-|2" << "";
        QTest::newRow("cliente nao cadastrado") << "METODO_B" << false << false << "5|1" << "Cliente não cadastrado !";
        QTest::newRow("outro escrivao") << "METODO_C" << true << false << "6|1" << "Outro usuário alterou este registro";
    }
    void impressao() {
        QFETCH(QString, metodo);
        QFETCH(bool, outroEscrivao);
        QFETCH(bool, fechou);
        QFETCH(QString, gravado);
        QFETCH(QString, mensagem);
        // Every row starts from property 5, carrier 1 and no client.
        m_tdb.exec(QStringLiteral("UPDATE brexa.config_brexa SET calculo_faturamento = '%1';"
                                  "UPDATE brexa_mat.nota_entrada SET id_propriedade_rural = 5, sequencial_transportadora = 1,"
                                  " codigo_cliente = NULL WHERE sequencial_nota_entrada = 30").arg(metodo));
        bool fechouDialogo = false, retorno = true;
        QString digitado;
        quandoAbrir<TF_Nota_Entrada_Impressao>([&](TF_Nota_Entrada_Impressao* d) {
            // The other clerk's change comes through m_tdb after the dialog has read the row, so
            // the dialog's save meets it.
            if (outroEscrivao)
                m_tdb.exec("UPDATE brexa_mat.nota_entrada SET id_propriedade_rural = 6 WHERE sequencial_nota_entrada = 30");
            // The property edit is cleared only when it is shown; leaving it blank is what must
            // store a null property.
            if (d->Edit_Propriedade->isVisible()) {
                d->Edit_Propriedade->clear();
            }
            QVERIFY(digitaESai(d, "DBEdit2", QStringLiteral("2")));
            d->B_OK->click();
            fechouDialogo = !d->isVisible();
            digitado = d->Edit_Propriedade->text();
            if (!fechouDialogo) d->B_Cancela->click();
            if (d->isVisible()) d->done(QDialog::Rejected);
        });
        // parametrosImpressao must be wired. Its result must match whether the dialog closed on
        // OK.
        QVERIFY(telasNotaEntrada().parametrosImpressao);
        retorno = telasNotaEntrada().parametrosImpressao(30);
        m_erros.clear();
        QCOMPARE(fechouDialogo, fechou);
        QCOMPARE(retorno, fechou);
        if (!mensagem.isEmpty())
            QVERIFY2(m_mensagens->texts().join('\n').contains(mensagem), qPrintable(m_mensagens->texts().join('\n')));
        QCOMPARE(valor("SELECT coalesce(id_propriedade_rural::text, '-') || '|' || sequencial_transportadora "
                       "FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 30"),
                 gravado);
    }

    // A clerk without the update right opens every editor view-only; nothing is written.
    void semDireitoNadaGrava() {
        // Dropped before the invoice opens; init's reset restores the right.
        semDireitoDeAlterar();
        auto q = nota(1);
        int abertos = 0;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // For each editor that opens, the helper counts it and types 77 into the given edit
            // when the edit is writable. It presses save when enabled, queues "Yes", exits and
            // forces the editor closed if it is still up.
            const auto tenta = [&](QDialog* e, QToolButton* grava, QToolButton* sair, const char* edit) {
                ++abertos;
                if (auto* l = e->findChild<QLineEdit*>(QString::fromLatin1(edit)); l && l->isEnabled() && !l->isReadOnly()) {
                    l->selectAll();
                    QTest::keyClicks(l, "77");
                }
                if (grava->isEnabled()) grava->click();
                m_mensagens->answer(MsgDlgBtn::Yes);
                if (e->isVisible()) sair->click();
                if (e->isVisible()) e->QDialog::done(QDialog::Rejected);
            };
            quandoAbrir<TF_NotasEntradaDetalheTributacao>(
                [&](TF_NotasEntradaDetalheTributacao* e) { tenta(e, e->B_Grava, e->B_Sair, "DBEdit9"); });
            // The form's buttons are off; the editors' own roads (menus, double clicks) only show.
            QVERIFY(!f.b_update_tributacao->isEnabled() || !f.b_modifica_frete->isEnabled() ||
                    !f.b_modifica_outros_impostos->isEnabled());
            EditoresLinhasNota& editores = EditoresLinhasNota::de(f);
            // The editors' click handlers are called directly, past any disabled button.
            editores.b_update_tributacaoClick();
            quandoAbrir<TF_NotasEntradaDetalheOutraTributacao>(
                [&](TF_NotasEntradaDetalheOutraTributacao* e) { tenta(e, e->B_Grava, e->B_Sair, "DBEdit1"); });
            editores.b_modifica_outros_impostosClick();
            quandoAbrir<TF_NotasEntradaFrete>([&](TF_NotasEntradaFrete* e) { tenta(e, e->B_Grava, e->B_Sair, "DBEdit2"); });
            editores.b_modifica_freteClick();
            // "Yes" is queued before the add and delete calls in case they ask a question.
            m_mensagens->answer(MsgDlgBtn::Yes);
            editores.b_adiciona_outros_impostosClick();
            m_mensagens->answer(MsgDlgBtn::Yes);
            editores.b_del_tributacaoClick();
        });
        m_erros.clear();
        // Only the three editors with handlers open. Neither the add call nor the delete call
        // opens a handled editor.
        QCOMPARE(abertos, 3);
        // Both tax lines keep their bases and empty remarks, and the only freight link still
        // points at invoice 3.
        QCOMPARE(valor("SELECT string_agg(sequencial_tributacao_entrada || ':' || base_calculo || ':' || "
                       "coalesce(observacoes, '-'), ';' ORDER BY 1) FROM brexa_mat.tributacao_entrada "
                       "WHERE sequencial_nota_entrada = 1"),
                 QStringLiteral("9003:300.35:-;9004:200.00:-"));
        QCOMPARE(valor("SELECT sequencial_nota_entrada FROM brexa_mat.frete_nota_entrada"), QStringLiteral("3"));
    }

    // The clerk's session is ended from another desk and the line's save fails on it: the editor's
    // exit still asks its question and "don't save" closes it; nothing is stored. The case gives
    // the clerk a new session afterwards.
    void linhaSemSessao_data() {
        // Each row names the editor to open, the edit to type into and the text to type.
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("texto");
        QTest::newRow("tax line") << "tributacao" << "DBEdit9" << "Conferido";
        QTest::newRow("other tax") << "outro" << "DBEdit1" << "77";
        QTest::newRow("freight link") << "frete" << "DBEdit2" << "31";
    }
    void linhaSemSessao() {
        QFETCH(QString, editor);
        QFETCH(QString, edit);
        QFETCH(QString, texto);
        const QString linhas = "SELECT string_agg(sequencial_tributacao_entrada || ':' || base_calculo || ':' || "
                               "coalesce(observacoes, '-'), ';' ORDER BY 1) FROM brexa_mat.tributacao_entrada "
                               "WHERE sequencial_nota_entrada = 1";
        const QString fretes = "SELECT string_agg(sequencial_nota_entrada::text, ';') FROM brexa_mat.frete_nota_entrada";
        // Tax lines and freight links before the case; both must read the same afterwards.
        const QString antes = valor(linhas) + '|' + valor(fretes);
        auto q = nota(1);
        bool abriu = false, perguntou = false, fechou = false;
        QString contou;
        naNota(*q, false, [&](TF_NotasEntradaDetalhe& f) {
            // The editor's edit gets the text, then the form's server session is ended through
            // m_tdb using its backend PID, so the save fails. Messages seen before the exit are
            // counted, so only the exit's own question sets perguntou.
            const auto sai = [&](QDialog* e, QToolButton* grava, QToolButton* sair) {
                abriu = true;
                auto* l = e->findChild<QLineEdit*>(edit);
                QVERIFY(l);
                widgets::FieldLink::bringToFront(l);
                l->selectAll();
                QTest::keyClicks(l, texto);
                m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(PQbackendPID(m_conn)));
                grava->click();
                contou = (m_mensagens->texts() + m_erros).join(" | ");
                const qsizetype vistas = m_mensagens->texts().size();
                m_mensagens->answer(MsgDlgBtn::No);
                sair->click();
                perguntou = m_mensagens->texts().mid(vistas).contains(
                    QStringLiteral("Dados alterados. Deseja gravar o registro?"));
                fechou = !e->isVisible();
            };
            EditoresLinhasNota& editores = EditoresLinhasNota::de(f);
            if (editor == u"tributacao") {
                QVERIFY(f.Q_Grid_Tributacao->locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", 9003));
                quandoAbrir<TF_NotasEntradaDetalheTributacao>(
                    [&](TF_NotasEntradaDetalheTributacao* e) { sai(e, e->B_Grava, e->B_Sair); });
                guard([&] { editores.b_update_tributacaoClick(); });
            } else if (editor == u"outro") {
                quandoAbrir<TF_NotasEntradaDetalheOutraTributacao>(
                    [&](TF_NotasEntradaDetalheOutraTributacao* e) { sai(e, e->B_Grava, e->B_Sair); });
                guard([&] { editores.b_modifica_outros_impostosClick(); });
            } else {
                quandoAbrir<TF_NotasEntradaFrete>([&](TF_NotasEntradaFrete* e) { sai(e, e->B_Grava, e->B_Sair); });
                guard([&] { editores.b_modifica_freteClick(); });
            }
        });
        // A new session for the cases that follow.
        m_erros.clear();
        // The dead connection is finished and m_db is bound to a fresh one, so the cases that
        // follow have a live session.
        PQfinish(m_conn);
        m_conn = m_tdb.connect();
        m_db->bind(m_conn);
        QVERIFY(abriu);
        QVERIFY2(perguntou, qPrintable(m_mensagens->texts().join(" | ")));
        QVERIFY2(fechou, qPrintable(m_mensagens->texts().join(" | ")));
        // The failed save was told.
        QVERIFY(!contou.isEmpty());
        QCOMPARE(valor(linhas) + '|' + valor(fretes), antes);
    }
};

// Builds the application object and runs every private slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstEditoresLinhas)
#include "tst_editores_linhas.moc"
