// The incoming-invoice browser and the invoice form seen from the clerk's side: what the list
// shows, what opening an invoice leaves alone, the header's checks, what a save writes and what
// a failed save keeps. Every case works on its own copy of the database.
#include "boundfixture.h"
#include "notas_fixture.h"
#include "quandoabrir.h"

#include "TF_NotasEntrada.h"
#include "TF_NotasEntradaDetalhe.h"
#include "TelasNotaEntrada.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::db::DataSet;
using brexa::invoices::TF_NotasEntrada;
using brexa::invoices::TF_NotasEntradaDetalhe;

namespace {

// What the cases add to the common rows: a second supplier, categories that print their
// invoices or do not move stock, NF-e rows with full identification, an electronic-model
// invoice, an invoice at the largest key and the probes of the server's side (a failure that
// can be switched on, the statements that wrote the header).
const char* const kExternoNotas = R"SQL(
INSERT INTO brexa_ven.entidade (id_entidade, razao_social, simples_nacional) VALUES (1010, 'Fornecedor Dois SA', 0);
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade)
  VALUES (101, 'Fornecedor Dois SA', '33.333.333/0001-33', 'SP', 1010);
INSERT INTO brexa_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, utiliza_permissao_usuario, devolucao, id_modelo_documento_efd,
   imprime_nota_devolucao, atualiza_estoque_entrada)
  VALUES (13, 'Imprime nota', 0, 0, 1, 1, 'S'), (15, 'Sem estoque', 0, 0, 1, 0, 'N');
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, situacao, emitente, codigo_empresa, numero_documento, serie, especie)
  VALUES (600, 'A', 1, 1, 20, '1', 'NFE'), (601, 'P', 1, 1, 21, '1', 'NFE');
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, id_nota_fiscal, id_modelo_documento_efd,
   sequencial_transportadora, total_produtos, frete, descontos, despesas_acessorias, documento,
   observacao_manual_livro)
VALUES
  (20, 1, 20, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1, 600, NULL, 1, 0, 0, 0, 0, NULL, NULL),
  (21, 1, 21, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 13, 100, 1, 601, NULL, 1, 0, 0, 0, 0, NULL, NULL),
  (22, 1, 22, 'A1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1, NULL, 1, 1, 0, 0, 0, 0, NULL, NULL),
  (24, 1, 24, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 15, 100, 1, NULL, NULL, 1, 0, 0, 0, 0, NULL, NULL),
  (9999999999, 1, 999999999999998, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1, NULL, NULL, 1,
   0, 0, 0, 0, '', NULL);
-- Invoice 1 carries transport and electricity codes its category does not show.
UPDATE brexa_mat.nota_entrada SET placa_veiculo = 'ABC1D23', uf_placa = 'SP', peso_bruto = 1500.125,
       codigo_tipo_ligacao = 3, codigo_grupo_tensao = 4
 WHERE sequencial_nota_entrada = 1;
-- valor_total as the server computes it, so a save that only reads leaves nothing to recompute.
CALL brexa_mat.atualiza_nota_entrada(1);
CALL brexa_mat.atualiza_nota_entrada(9999999999);
DELETE FROM brexa_mat.historico_alteracao_nf_entrada;

CREATE TABLE public.falha_servidor (modo text);
CREATE FUNCTION public.falha_nota() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM public.falha_servidor WHERE modo = 'cabecalho')
     OR (EXISTS (SELECT 1 FROM public.falha_servidor WHERE modo = 'recalculo')
         AND NEW.valor_total IS DISTINCT FROM OLD.valor_total) THEN
    RAISE EXCEPTION 'Falha simulada do servidor';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_falha BEFORE UPDATE ON brexa_mat.nota_entrada FOR EACH ROW EXECUTE FUNCTION public.falha_nota();

CREATE TABLE public.comandos_nota (texto text);
CREATE FUNCTION public.grava_comando() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO public.comandos_nota VALUES (current_query());
  RETURN NULL;
END $$;
CREATE TRIGGER nota_comando AFTER UPDATE ON brexa_mat.nota_entrada FOR EACH STATEMENT
  EXECUTE FUNCTION public.grava_comando();
)SQL";

// The stored row as text, and its version: any UPDATE changes xmin, even one that writes the
// same values.
const char* const kLinhaNota = "SELECT xmin::text || ' ' || row_to_json(n)::text FROM brexa_mat.nota_entrada "
                               "n WHERE sequencial_nota_entrada = ";

// Types into a control as the clerk does and leaves it; false when the exit was refused.
bool digita(QWidget* controle, const QString& texto) {
    // Focus goes to the control first, as when the clerk enters it, so the exit checked at the end
    // is the exit from a control that was actually entered.
    controle->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
        // Select-all and one Backspace clear whatever the control held, so the typed text replaces
        // the old value; with an empty `texto` the control is left blank, which is how the "model
        // required" case empties the model.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        if (!texto.isEmpty()) QTest::keyClicks(e, texto);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Backspace);
        if (!texto.isEmpty()) QTest::keyClicks(m, texto);
    }
    // A control with no field link has no exit check, so leaving it always counts as accepted;
    // with a link, the link's `tryExit` result decides.
    auto* link = brexa::widgets::FieldLink::of(controle);
    return link ? link->tryExit() : true;
}

// Reads a decimal literal written with a dot, such as "1234567890123.45", and dereferences the
// parsed result directly; the cases pass only fixed literals.
brexa::db::Decimal dec(const char* texto) {
    return *brexa::db::Decimal::fromString(QString::fromLatin1(texto));
}

// A disabled widget counts as read-only whatever its type; an enabled line or plain-text edit
// counts by its read-only flag; any other enabled widget, such as a date edit, counts as editable,
// so it passes the view-only check only when disabled.
bool somenteLeitura(QWidget* w) {
    if (!w->isEnabled()) return true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->isReadOnly();
    return false;
}

} // namespace

// Each private slot is one case: `init` builds a fresh fixture and message recorder before it, and
// `cleanup` tears down the browser, the message scope and the database after it, so no case sees
// another's rows or messages.
class TstExternoNotas : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    // Records every message text shown and hands back queued answers; it is installed through
    // `m_escopo` for the length of one case.
    std::shared_ptr<RecordingMessageService> m_msgs;
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    // Created by `abreNavegador`, deleted in `cleanup`; the form reads and edits the same query
    // this browser owns.
    TF_NotasEntrada* m_nav = nullptr;
    // Extra sessions a case opens itself, such as the one bound after a dropped connection; they
    // are finished in `cleanup` after the fixture has released its own.
    QList<PGconn*> m_outras;

    // Runs on the fixture's test connection `m_tdb`, which is separate from the form's session; it
    // keeps working after the form's backend is terminated, so it can read back the stored truth
    // at any point.
    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    // Comparing this text before and after a step detects any UPDATE of the row, since xmin
    // changes even when the written values are identical.
    QString linha(qint64 seq) const { return banco(kLinhaNota + QString::number(seq)); }
    // The browser's query; while the invoice form is open, the form edits this same dataset, so
    // its state and field values show what the form holds.
    brexa::db::Query& notas() const { return *m_nav->Q_Nota_Entrada; }
    QVariant campo(const char* nome) const { return notas().fieldByName(QString::fromLatin1(nome)).value(); }

    // The browser on the period, with the given situations and company (empty: the session's).
    void abreNavegador(QDate de = {2024, 3, 10}, QDate ate = {2024, 3, 13}, bool canceladas = true,
                       bool denegadas = true, bool fechadas = true, const QString& empresa = {}) {
        // Shown before the filters are set so the controls behave as on screen when the query
        // runs.
        m_nav = new TF_NotasEntrada;
        m_nav->show();
        // With no company given, the combo keeps the session's company it starts on.
        if (!empresa.isEmpty()) {
            const int i = m_nav->Combo_Empresa->findText(empresa);
            // A failed check here returns only from this helper; QTest still marks the case as
            // failed.
            QVERIFY2(i >= 0, qPrintable(empresa));
            m_nav->Combo_Empresa->setCurrentIndex(i);
        }
        m_nav->AdrockDateTimeEdit1->setDate(de);
        m_nav->AdrockDateTimeEdit2->setDate(ate);
        m_nav->CkbCanceladas->setChecked(canceladas);
        m_nav->CkbDenegadas->setChecked(denegadas);
        m_nav->CkbFechadas->setChecked(fechadas);
        // The filters take effect only when the execute button runs the query, so every control is
        // set before this click.
        m_nav->b_executa->click();
    }

    QList<qint64> listadas() const {
        QList<qint64> r;
        const auto& f = notas().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        for (int i = 0; i < notas().recordCount(); ++i)
            r << notas().valueAt(i, f).toLongLong();
        // Sorted so the comparison with the expected keys does not depend on the order the browser
        // lists them in.
        std::sort(r.begin(), r.end());
        return r;
    }

    // Opens the invoice on the form through the browser's change command; `passo` runs while the
    // form is up and the form is closed afterwards when the step left it open.
    void abreNota(qint64 seq, const std::function<void(TF_NotasEntradaDetalhe*)>& passo) {
        // The change command acts on the browser's current row, so the invoice must be located
        // first or a different one would open.
        QVERIFY2(notas().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), seq),
                 qPrintable(QString::number(seq)));
        bool abriu = false;
        // The callback is registered before the click because it must already be in place when the
        // form appears; `abriu` becomes true only if it ran, and that is checked after the click
        // returns.
        quandoAbrir<TF_NotasEntradaDetalhe>([&](TF_NotasEntradaDetalhe* f) {
            abriu = true;
            f->activateWindow();
            // Key clicks and the focus checks in the steps need the form to be the active window.
            QVERIFY(QTest::qWaitForWindowActive(f));
            passo(f);
        });
        m_nav->B_Altera->click();
        QVERIFY2(abriu, "the invoice form did not open");
    }

    // Saves the form by its button; the form stays open when the save was refused.
    static void grava(TF_NotasEntradaDetalhe* f) { f->B_Grava->click(); }

private slots:
    // Installs the real form opener only when no hook is set, so an opener already registered is
    // kept.
    void initTestCase() {
        auto& telas = brexa::invoices::telasNotaEntrada();
        if (!telas.notaEntradaDetalhe) telas.notaEntradaDetalhe = brexa::invoices::AbreNotaEntradaDetalhe;
    }

    void init() {
        // A new fixture per case: the common rows and this file's additions are applied together,
        // so each case starts from the same database.
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kFixture) + QString::fromUtf8(kExternoNotas));
        m_msgs = std::make_shared<RecordingMessageService>();
        // From here on every message goes to the recorder instead of a dialog.
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
    }

    void cleanup() {
        // The browser goes first, while the database it reads and the message service it reports
        // to are still in place.
        delete m_nav;
        m_nav = nullptr;
        m_escopo.reset();
        // The fixture releases its bound session before the extra sessions are finished and the
        // fixture itself is destroyed.
        m_f->release();
        for (PGconn* c : m_outras)
            PQfinish(c);
        m_outras.clear();
        m_f.reset();
    }

    // --- The browser ------------------------------------------------------------------------------

    void navegador_filtros_data() {
        QTest::addColumn<QDate>("de");
        QTest::addColumn<QDate>("ate");
        QTest::addColumn<bool>("canceladas");
        QTest::addColumn<bool>("denegadas");
        QTest::addColumn<bool>("fechadas");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QList<qint64>>("esperadas");
        const QDate de(2024, 3, 10), ate(2024, 3, 13);
        // Company 1's invoices in the period: invoice 7 is missing here and appears only when
        // every company is chosen.
        const QList<qint64> todasEmpresa1{1, 2, 3, 5, 9, 20, 21, 22, 24, 9999999999};
        QTest::newRow("three situations, own company")
            << de << ate << true << true << true << QString() << todasEmpresa1;
        QTest::newRow("every permitted company")
            << de << ate << true << true << true << QStringLiteral("<Todas>")
            << QList<qint64>{1, 2, 3, 5, 7, 9, 20, 21, 22, 24, 9999999999};
        // With no situation checked, nothing is listed at all.
        QTest::newRow("no situation checked")
            << de << ate << false << false << false << QString() << QList<qint64>{};
        QTest::newRow("only denied") << de << ate << false << true << false << QString() << QList<qint64>{3};
        QTest::newRow("only cancelled")
            << de << ate << true << false << false << QString() << QList<qint64>{2, 5};
        // A cancelled invoice whose divergence was written off counts as closed too; one still in
        // divergence ('D') is never listed, written off or not.
        QTest::newRow("only closed: cancelled but written off too")
            << de << ate << false << false << true << QString()
            << QList<qint64>{1, 5, 9, 20, 21, 22, 24, 9999999999};
        // On this day local midnight is skipped where daylight saving started on it; a one-day
        // filter must still catch invoice 10, and the day before must catch nothing.
        QTest::newRow("one day, the DST start 2018-11-04") << QDate(2018, 11, 4) << QDate(2018, 11, 4) << true
                                                           << true << true << QString() << QList<qint64>{10};
        QTest::newRow("day before the DST start") << QDate(2018, 11, 3) << QDate(2018, 11, 3) << true << true
                                                  << true << QString() << QList<qint64>{};
    }
    void navegador_filtros() {
        QFETCH(QDate, de);
        QFETCH(QDate, ate);
        QFETCH(bool, canceladas);
        QFETCH(bool, denegadas);
        QFETCH(bool, fechadas);
        QFETCH(QString, empresa);
        QFETCH(QList<qint64>, esperadas);
        abreNavegador(de, ate, canceladas, denegadas, fechadas, empresa);
        QCOMPARE(listadas(), esperadas);
        // A filter change never raises a message.
        QVERIFY(m_msgs->texts().isEmpty());
    }

    void navegador_cores_e_legendas_data() {
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<QString>("cor");
        QTest::newRow("closed") << qint64(1) << QStringLiteral("clNavy");
        QTest::newRow("cancelled") << qint64(2) << QStringLiteral("clRed");
        QTest::newRow("denied") << qint64(3) << QStringLiteral("clPurple");
        QTest::newRow("cancelled after a write-off") << qint64(5) << QStringLiteral("clNavy");
    }
    void navegador_cores_e_legendas() {
        QFETCH(qint64, seq);
        QFETCH(QString, cor);
        abreNavegador();
        QCOMPARE(m_nav->CkbCanceladas->text(), QStringLiteral("Canceladas"));
        QCOMPARE(m_nav->CkbDenegadas->text(), QStringLiteral("Denegadas"));
        QCOMPARE(m_nav->CkbFechadas->text(), QStringLiteral("Fechadas"));
        QVERIFY(notas().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), seq));
        // `recNo` counts rows from one while the row-colour lookup takes a zero-based index, hence
        // the minus one.
        QCOMPARE(m_nav->CorDaLinha(notas().recNo() - 1), brexa::invoices::CorPorNome(cor));
    }

    // Keys beyond 32 bits: 9999999999 and 999999999999998 must come back whole, an empty DOCUMENTO
    // must read as a non-null empty value, and a NULL book note must stay null.
    void navegador_chave_maxima() {
        abreNavegador();
        QVERIFY(notas().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), qint64(9999999999)));
        QCOMPARE(notas().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger(),
                 qint64(9999999999));
        QCOMPARE(notas().fieldByName(QStringLiteral("NOTA_ENTRADA")).asInteger(), qint64(999999999999998));
        QCOMPARE(notas().fieldByName(QStringLiteral("DOCUMENTO")).value().isNull(), false);
        QCOMPARE(notas().fieldByName(QStringLiteral("OBSERVACAO_MANUAL_LIVRO")).isNull(), true);
    }

    // Invoice 2 has no matching NF-e for the electronic-document button, so the management hook
    // must never run and the clerk gets exactly one message.
    void navegador_edoc_sem_nfe() {
        abreNavegador();
        bool chamado = false;
        auto& telas = brexa::invoices::telasNotaEntrada();
        const auto anterior = telas.gerenciarNFe;
        telas.gerenciarNFe = [&](qint64) { chamado = true; };
        QVERIFY(notas().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), qint64(2)));
        m_nav->BtneDoc->click();
        // The hook is restored right after the click, before any check can return early and leave
        // the lambda, which captures this frame's `chamado`, installed.
        telas.gerenciarNFe = anterior;
        QVERIFY(!chamado);
        QCOMPARE(m_msgs->texts(),
                 QStringList{QStringLiteral(
                     "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!")});
    }

    // --- Looking never writes -----------------------------------------------------------------

    void olhar_rolagem_com_historico_nao_grava() {
        abreNavegador();
        // Snapshot of the stored row, compared at the end to prove scrolling wrote nothing.
        const QString antes = linha(1);
        // History written after the list was read: the row learns it without a post.
        m_f->m_tdb.exec(
            "INSERT INTO brexa_mat.historico_alteracao_nf_entrada (sequencial_nota_entrada, data, usuario)"
            " VALUES (1, '2024-03-11 10:00', 'OUTRO')");
        // Walking every row to the end and back exercises each row's refresh while browsing.
        notas().first();
        while (!notas().eof())
            notas().next();
        QVERIFY(notas().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), qint64(1)));
        // The button reflects the history inserted after the list was read.
        QVERIFY(m_nav->btnHistorico->isEnabled());
        QCOMPARE(notas().state(), DataSet::State::Browse);
        QVERIFY(!notas().updatesPending());
        QCOMPARE(linha(1), antes);
        // The statement trigger records every UPDATE on the table, even one that matches no row,
        // so zero means no UPDATE statement ran at all.
        QCOMPARE(banco("SELECT count(*) FROM public.comandos_nota"), QStringLiteral("0"));
    }

    void olhar_contar_cartas_nao_grava() {
        abreNavegador();
        const QString antes = linha(1);
        auto& telas = brexa::invoices::telasNotaEntrada();
        const auto anterior = telas.gerenciarCCE;
        qint64 recebido = -1;
        // The replaced hook adds a third correction letter for the NF-e it receives and reports
        // the new count, 3, as the real manager would.
        telas.gerenciarCCE = [&](qint64 id) -> std::int16_t {
            recebido = id;
            m_f->m_tdb.exec("INSERT INTO brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, "
                            "sequencial_evento)"
                            " VALUES (3, 500, 3)");
            return 3;
        };
        QVERIFY(notas().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), qint64(1)));
        // Invoice 1 starts with two correction letters.
        QCOMPARE(notas().fieldByName(QStringLiteral("CCE")).asInteger(), qint64(2));
        m_nav->btnCartaCorrecao->click();
        telas.gerenciarCCE = anterior;
        // The hook is given invoice 1's NF-e id, 500, not the invoice's own key.
        QCOMPARE(recebido, qint64(500));
        // The count goes from 2 to 3 in the browser without putting the dataset into edit or
        // leaving anything pending.
        QCOMPARE(notas().fieldByName(QStringLiteral("CCE")).asInteger(), qint64(3));
        QCOMPARE(notas().state(), DataSet::State::Browse);
        QVERIFY(!notas().updatesPending());
        QCOMPARE(linha(1), antes);
        QVERIFY(m_msgs->texts().isEmpty());
    }

    void olhar_abrir_e_sair_nao_grava() {
        abreNavegador();
        const QString antes = linha(1);
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) {
            // Transport and electricity codes the category and the model do not show stay as read.
            QCOMPARE(campo("SEQUENCIAL_TRANSPORTADORA").toLongLong(), 1LL);
            QCOMPARE(campo("PLACA_VEICULO").toString(), QStringLiteral("ABC1D23"));
            QCOMPARE(campo("UF_PLACA").toString(), QStringLiteral("SP"));
            QCOMPARE(notas().fieldByName(QStringLiteral("PESO_BRUTO")).asDecimal().toString(),
                     QStringLiteral("1500.125"));
            QCOMPARE(campo("CODIGO_TIPO_LIGACAO").toLongLong(), 3LL);
            QCOMPARE(campo("CODIGO_GRUPO_TENSAO").toLongLong(), 4LL);
            // Leaving by the exit button without any change must produce no message and no write.
            f->B_Sair->click();
        });
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join('|')));
        QVERIFY(!notas().updatesPending());
        QCOMPARE(linha(1), antes);
        // Opening and leaving adds no history line either.
        QCOMPARE(banco("SELECT count(*) FROM brexa_mat.historico_alteracao_nf_entrada"), QStringLiteral("0"));
    }

    void olhar_abrir_nao_confirma_transacao_do_chamador() {
        abreNavegador();
        auto& db = *m_f->m_db;
        // A transaction the caller opened, with one uncommitted marker row, is in place before the
        // form opens.
        db.startTransaction();
        db.execute(
            QStringLiteral("INSERT INTO brexa.log_brexa (usuario, observacao) VALUES ('TESTE', 'marca')"));
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) { f->B_Sair->click(); });
        // The form left the caller's transaction open; had it committed, the marker would survive
        // the rollback and the count below would be 1.
        QVERIFY(db.inTransaction());
        db.rollback();
        QCOMPARE(banco("SELECT count(*) FROM brexa.log_brexa WHERE observacao = 'marca'"),
                 QStringLiteral("0"));
    }

    void abrir_empresa_bloqueada_data() {
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<bool>("bloqueada");
        QTest::newRow("category moves stock") << qint64(1) << false;
        // Invoice 24 is in category 15, which does not update stock; its company field and company
        // button must be disabled, while category 10's invoice leaves both enabled.
        QTest::newRow("category without stock") << qint64(24) << true;
    }
    void abrir_empresa_bloqueada() {
        QFETCH(qint64, seq);
        QFETCH(bool, bloqueada);
        abreNavegador();
        abreNota(seq, [&](TF_NotasEntradaDetalhe* f) {
            QCOMPARE(f->DBEdit5->isEnabled(), !bloqueada);
            QCOMPARE(f->b_empresa->isEnabled(), !bloqueada);
            f->B_Sair->click();
        });
    }

    void abrir_abas_pela_origem_data() {
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("parte");
        QTest::newRow("goods invoice")
            << qint64(1) << QStringLiteral("TabSheet2") << QStringLiteral("Fornecedor");
        QTest::newRow("livestock items (origin F, automatic)")
            << qint64(7) << QStringLiteral("TabSheet8") << QStringLiteral("Fornecedor");
        QTest::newRow("customer return")
            << qint64(9) << QStringLiteral("TabSheet4") << QStringLiteral("Cliente");
    }
    void abrir_abas_pela_origem() {
        QFETCH(qint64, seq);
        QFETCH(QString, aba);
        QFETCH(QString, parte);
        // Every company is chosen because invoice 7 belongs to another company and is listed only
        // then.
        abreNavegador({2024, 3, 10}, {2024, 3, 13}, true, true, true, QStringLiteral("<Todas>"));
        abreNota(seq, [&](TF_NotasEntradaDetalhe* f) {
            const QList<QWidget*> itens{f->TabSheet2, f->TabSheet10, f->TabSheet7, f->TabSheet8,
                                        f->TabSheet4};
            // Exactly one of the five item pages is visible, the one that matches the invoice's
            // origin.
            for (QWidget* w : itens)
                QCOMPARE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(w)), w->objectName() == aba);
            QVERIFY2(f->lblParte->text().contains(parte), qPrintable(f->lblParte->text()));
            // On a customer return, adding other taxes and deleting a taxation are disabled.
            if (parte == QStringLiteral("Cliente")) {
                QVERIFY(!f->b_adiciona_outros_impostos->isEnabled());
                QVERIFY(!f->b_del_tributacao->isEnabled());
            }
            f->B_Sair->click();
        });
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join('|')));
    }

    void modelo_do_documento_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("registered") << QStringLiteral("55") << true
                                    << QStringLiteral("Nota Fiscal Eletrônica");
        // An unknown model code is refused on exit: focus stays on the field, no model id is set
        // and the description stays empty.
        QTest::newRow("not registered") << QStringLiteral("99X") << false << QString();
    }
    void modelo_do_documento() {
        QFETCH(QString, codigo);
        QFETCH(bool, aceito);
        QFETCH(QString, descricao);
        abreNavegador();
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) {
            // Typed and left with Tab, as the clerk does.
            f->DBEdtModeloDocumento->setFocus();
            f->DBEdtModeloDocumento->selectAll();
            QTest::keyClicks(f->DBEdtModeloDocumento, codigo);
            QTest::keyClick(f->DBEdtModeloDocumento, Qt::Key_Tab);
            // A refused exit keeps focus on the model field; an accepted one lets Tab move on.
            QCOMPARE(f->focusWidget() == f->DBEdtModeloDocumento, !aceito);
            QCOMPARE(notas().fieldByName(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO")).asString(), descricao);
            QCOMPARE(notas().fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).isNull(), !aceito);
            if (aceito) {
                QVERIFY(m_msgs->texts().isEmpty());
                // An accepted electronic model enables the access-key field.
                QVERIFY(f->DBEditChaveAcesso->isEnabled());
            } else {
                QCOMPARE(m_msgs->texts(),
                         QStringList{QStringLiteral("Modelo do Documento inválido ou não cadastrado!")});
                QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->DBEdtModeloDocumento));
                // On refusal the "Dados" page is brought forward so the clerk sees the field.
                QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet1);
            }
        });
    }

    // --- The save ----------------------------------------------------------------------------------

    void grava_recalcula_com_o_cabecalho_gravado() {
        abreNavegador();
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) {
            // The freight is set on the dataset directly, not typed, so only the save path is
            // exercised.
            notas().edit();
            // Thirteen integer digits, to check that neither the write nor the recomputation loses
            // digits.
            notas().fieldByName(QStringLiteral("FRETE")).setAsDecimal(dec("1234567890123.45"));
            grava(f);
            // The form closes only when the save went through; on failure the recorded messages
            // are shown.
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join('|')));
        });
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join('|')));
        // Items 300.35 + IPI 10.01 + ST 5.50 + freight + expenses 2.22 - discount 1.11.
        QCOMPARE(banco("SELECT frete::text FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
                 QStringLiteral("1234567890123.45"));
        // 300.35 + 10.01 + 5.50 + 2.22 - 1.11 = 316.97, plus the freight 1234567890123.45 gives
        // 1234567890440.42, as the server stored it.
        QCOMPARE(
            banco("SELECT valor_total::text FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
            QStringLiteral("1234567890440.42"));
        // The form shows the server's total after the commit.
        QVERIFY(notas().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), qint64(1)));
        // The browser row carries the server's recomputed total after the commit, not a value the
        // client worked out.
        QCOMPARE(notas().fieldByName(QStringLiteral("VALOR_TOTAL")).asDecimal().toString(),
                 QStringLiteral("1234567890440.42"));
        QVERIFY(!notas().updatesPending());
    }

    void grava_limites_e_numeros_ligados() {
        // coalesce returns 'NULL' only for a null, so an empty result proves DOCUMENTO is stored
        // as an empty string, not null.
        QCOMPARE(banco("SELECT coalesce(documento, 'NULL') FROM brexa_mat.nota_entrada"
                       " WHERE sequencial_nota_entrada = 9999999999"),
                 QString());
        abreNavegador();
        abreNota(9999999999, [&](TF_NotasEntradaDetalhe* f) {
            // Renumbers from 999999999999998 to 999999999999999, one step, at the largest key.
            QVERIFY(digita(f->DBEdit4, QStringLiteral("999999999999999")));
            grava(f);
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join('|')));
        });
        const QString onde =
            QStringLiteral(" FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 9999999999");
        QCOMPARE(banco("SELECT nota_entrada::text" + onde), QStringLiteral("999999999999999"));
        // The issue date the clerk did not touch keeps its stored value.
        QCOMPARE(banco("SELECT data_emissao::text" + onde), QStringLiteral("2024-03-09"));
        // The renumbering audit line carries the whole numbers.
        const QString log =
            banco("SELECT observacao FROM brexa.log_brexa WHERE form = 'F_NotasEntradaDetalhe'");
        // The audit line shows both full fifteen-digit numbers, so neither was cut short on the
        // way to the log.
        QVERIFY2(log.contains(QStringLiteral("Numero Antigo da Nota: 999999999999998")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Numero Novo da Nota: 999999999999999")), qPrintable(log));
        // The key and the number reached the server as parameters, never in the statements' text.
        const QString comandos = banco("SELECT string_agg(texto, ' ;; ') FROM public.comandos_nota");
        QVERIFY2(!comandos.isEmpty(), "the header was not written");
        // Both the key 9999999999 and the new number contain "99999"; its absence from every
        // recorded statement shows they travelled as parameters.
        QVERIFY2(!comandos.contains(QStringLiteral("99999")), qPrintable(comandos));
        // Values the clerk did not touch are not written at all: what is stored stays as it is,
        // even an empty text the module itself would write as the ERP database's NULL.
        QCOMPARE(banco("SELECT CASE WHEN documento = '' THEN 'vazio' END" + onde), QStringLiteral("vazio"));
        QCOMPARE(banco("SELECT CASE WHEN observacao_manual_livro IS NULL THEN 'NULL' END" + onde),
                 QStringLiteral("NULL"));
    }

    void grava_datas_no_inicio_do_horario_de_verao() {
        // The period is only 2018-11-04 so invoice 10 is listed and can be opened.
        abreNavegador(QDate(2018, 11, 4), QDate(2018, 11, 4));
        abreNota(10, [&](TF_NotasEntradaDetalhe* f) {
            // Issue equal to entry passes.
            QVERIFY(digita(f->DBDateEmissao, QStringLiteral("04/11/2018")));
            grava(f);
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join('|')));
        });
        // Both dates are stored on the same calendar day, with no shift to the day before across
        // the skipped midnight.
        QCOMPARE(banco("SELECT data_emissao::text || ' ' || data_entrada::text FROM brexa_mat.nota_entrada"
                       " WHERE sequencial_nota_entrada = 10"),
                 QStringLiteral("2018-11-04 2018-11-04"));
    }

    void grava_parte_por_cnpj_data() {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("another registered supplier")
            << QStringLiteral("33.333.333/0001-33") << QStringLiteral("101")
            << QStringLiteral("Fornecedor Dois SA");
        // An unknown CNPJ clears the supplier: the name goes empty with no message, and the save
        // stores a null supplier code.
        QTest::newRow("unknown CNPJ leaves no supplier")
            << QStringLiteral("99.999.999/0001-99") << QStringLiteral("NULL") << QString();
    }
    void grava_parte_por_cnpj() {
        QFETCH(QString, cnpj);
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        abreNavegador();
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) {
            QVERIFY(digita(f->DBEdit1, cnpj));
            // The supplier name follows the CNPJ as soon as the field is left, before any save.
            QCOMPARE(notas().fieldByName(QStringLiteral("NOME_CLIENTE_FORNECEDOR")).asString(), nome);
            QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join('|')));
            grava(f);
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join('|')));
        });
        QCOMPARE(banco("SELECT coalesce(codigo_fornecedor::text, 'NULL') FROM brexa_mat.nota_entrada"
                       " WHERE sequencial_nota_entrada = 1"),
                 codigo);
    }

    // --- The header's checks ------------------------------------------------------------------

    void validacoes_data() {
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<QString>("controle"); // objectName-free: the member the case types into
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Fields of the top panel are reached without a page; the others bring "Dados" forward.
        QTest::newRow("model required") << qint64(1) << "modelo" << QString()
                                        << "É necessário informar o Modelo do Documento na Aba Dados!"
                                        << "modelo";
        // Entry 08/03/2024 falls before the stored issue date of 09/03/2024, so the save is
        // refused.
        QTest::newRow("entry before issue")
            << qint64(1) << "entrada"
            << "08/03/2024"
            << "ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!"
            << "data";
        // Invoice 20 is linked to NF-e 600, which is in situation 'A', and its number cannot
        // change.
        QTest::newRow("renumbering a transmitted NF-e")
            << qint64(20) << "numero"
            << "120"
            << "Esta nota já foi transmitida, impossível alterar sua numeração!"
            << "numero";
        // Invoice 21 is in category 13, which prints return invoices, so its number cannot change.
        QTest::newRow("renumbering in a printing category")
            << qint64(21) << "numero"
            << "121"
            << "Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota "
               "Devolução! "
               "Pois notas com esta opção são transmitidas!"
            << "numero";
        // Category changes are refused in both directions between a category that prints and one
        // that does not.
        QTest::newRow("printing category to one that does not print")
            << qint64(21) << "categoria"
            << "10"
            << "Não é possível alterar a categoria 13 que imprime nota, para a 10 que não imprime!"
            << "categoria";
        QTest::newRow("category that does not print to one that prints")
            << qint64(1) << "categoria"
            << "13"
            << "Não é possível alterar a categoria 10 que não imprime nota, para a 13 que imprime!"
            << "categoria";
        // Invoice 22 has an electronic model and no key; typing into the observation only puts the
        // form into edit, and the key check comes from the model.
        QTest::newRow("electronic model without access key")
            << qint64(22) << "observacao"
            << "conferida"
            << "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"
            << "chave";
        // With a key given, invoice 22's stored series 'A1' is the next thing refused, because it
        // is not numeric.
        QTest::newRow("electronic model with a series that is not a number")
            << qint64(22) << "chave"
            << "35240311111111000111550010000000221000000228"
            << "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"
            << "serie";
    }
    void validacoes() {
        QFETCH(qint64, seq);
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        abreNavegador();
        // Snapshot of the row, which must be unchanged after the refused save.
        const QString antes = linha(seq);
        abreNota(seq, [&](TF_NotasEntradaDetalhe* f) {
            const QHash<QString, QWidget*> controles{{"modelo", f->DBEdtModeloDocumento},
                                                     {"entrada", f->DBDateEntrada},
                                                     {"numero", f->DBEdit4},
                                                     {"categoria", f->DBEdit28},
                                                     {"chave", f->DBEditChaveAcesso},
                                                     {"serie", f->DBEditSerie},
                                                     {"observacao", f->DBMemoObservacoes}};
            // Each control accepts the typed value on exit; the header's checks run only at save.
            QVERIFY(digita(controles.value(controle), texto));
            QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join('|')));
            // The clerk is elsewhere, on another page, when saving.
            f->PageControl1->setCurrentWidget(f->TabSheet3);
            QVERIFY(f->PageControl1->currentWidget() != f->TabSheet1);
            grava(f);
            // A refused save keeps the form open.
            QVERIFY2(f->isVisible(), "the save went through");
            const QStringList textos = m_msgs->texts();
            QVERIFY(!textos.isEmpty());
            // Only the first message is compared exactly, after trimming, since the text may carry
            // surrounding spaces.
            QCOMPARE(textos.first().trimmed(), mensagem);
            // The series case may be followed by more messages, so only there the count is not
            // pinned to one.
            if (foco != "serie") QCOMPARE(textos.size(), 1);
            if (foco != "numero" && foco != "categoria")
                QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet1);
            QWidget* focado = f->focusWidget();
            QVERIFY(focado && focado->isVisible());
            if (foco == "data")
                QVERIFY(focado == f->DBDateEntrada || focado == f->DBDateEmissao);
            else
                QCOMPARE(focado, controles.value(foco));
            // After the refusal the dataset stays in edit, so everything the clerk typed is kept.
            QCOMPARE(notas().state(), DataSet::State::Edit);
            // The typed text is still in the control; the model and observation are left out, and
            // the observation is a plain-text edit the line-edit cast does not cover.
            if (controle != "modelo" && controle != "observacao")
                QCOMPARE(qobject_cast<QLineEdit*>(controles.value(controle))->text().isEmpty(),
                         texto.isEmpty());
        });
        QCOMPARE(linha(seq), antes);
        // A refused save writes no audit line.
        QCOMPARE(banco("SELECT count(*) FROM brexa.log_brexa"), QStringLiteral("0"));
    }

    // --- Failures during the save -----------------------------------------------------------------

    void falha_do_servidor_nada_se_perde_data() {
        QTest::addColumn<QString>("modo");
        QTest::newRow("writing the header") << QStringLiteral("cabecalho");
        // 'recalculo' fails only when the total changes, so the header write itself passes and the
        // failure comes in the recomputation that follows.
        QTest::newRow("recomputing the invoice") << QStringLiteral("recalculo");
    }
    void falha_do_servidor_nada_se_perde() {
        QFETCH(QString, modo);
        abreNavegador();
        const QString antes = linha(1);
        // The failure is switched on before the form opens, so only the save meets it.
        m_f->m_tdb.exec(QStringLiteral("INSERT INTO public.falha_servidor VALUES ('%1')").arg(modo));
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) {
            QVERIFY(digita(f->DBMemoObservacoes, QStringLiteral("Conferida pelo fiscal")));
            // Renumbering to 101 means a successful save must write one renumbering audit line.
            QVERIFY(digita(f->DBEdit4, QStringLiteral("101")));
            notas().edit();
            // A new freight changes the total, which is what triggers the 'recalculo' failure.
            notas().fieldByName(QStringLiteral("FRETE")).setAsDecimal(dec("20.00"));
            grava(f);
            QVERIFY2(f->isVisible(), "the form closed on a failed save");
            QVERIFY2(m_msgs->texts().join('|').contains(QStringLiteral("Falha simulada do servidor")),
                     qPrintable(m_msgs->texts().join('|')));
            // The failed save leaves the dataset in edit with all three changes still held, on the
            // dataset and in the control.
            QCOMPARE(notas().state(), DataSet::State::Edit);
            QCOMPARE(notas().fieldByName(QStringLiteral("OBSERVACOES")).asString(),
                     QStringLiteral("Conferida pelo fiscal"));
            QCOMPARE(f->DBMemoObservacoes->toPlainText(), QStringLiteral("Conferida pelo fiscal"));
            QCOMPARE(notas().fieldByName(QStringLiteral("NOTA_ENTRADA")).asInteger(), 101LL);
            // The stored row is untouched: the header write and the recomputation fail or succeed
            // together.
            QCOMPARE(linha(1), antes);
            QCOMPARE(banco("SELECT count(*) FROM brexa.log_brexa"), QStringLiteral("0"));
            // The cause gone, the same save goes through.
            m_f->m_tdb.exec(QStringLiteral("DELETE FROM public.falha_servidor"));
            // Old messages are cleared so the second save's outcome is judged on its own messages.
            m_msgs->clear();
            grava(f);
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join('|')));
        });
        // Items 316.97 with the freight of 20.00 give a total of 336.97.
        QCOMPARE(banco("SELECT observacoes || ' ' || nota_entrada || ' ' || frete || ' ' || valor_total"
                       " FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
                 QStringLiteral("Conferida pelo fiscal 101 20.00 336.97"));
        // Exactly one renumbering line: the failed save left none, and the retry wrote a single
        // one.
        QCOMPARE(
            banco("SELECT count(*) FROM brexa.log_brexa WHERE observacao LIKE '%Numero Antigo da Nota: 1 -%'"
                  " AND observacao LIKE '%Numero Novo da Nota: 101%'"),
            QStringLiteral("1"));
    }

    void conexao_perdida_nada_se_perde() {
        abreNavegador();
        const QString antes = linha(1);
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) {
            QVERIFY(digita(f->DBMemoObservacoes, QStringLiteral("Digitado antes da queda")));
            // The form's own backend is terminated from the separate test connection, as a dropped
            // network would do.
            m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(PQbackendPID(m_f->m_conn)));
            grava(f);
            QVERIFY2(f->isVisible(), "the form closed on a failed save");
            const QString textos = m_msgs->texts().join('|');
            // The message mentions the connection, with accents and case left aside.
            QVERIFY2(textos.contains(QStringLiteral("conex"), Qt::CaseInsensitive), qPrintable(textos));
            QCOMPARE(notas().state(), DataSet::State::Edit);
            QCOMPARE(f->DBMemoObservacoes->toPlainText(), QStringLiteral("Digitado antes da queda"));
            // Nothing reached the stored row before the drop.
            QCOMPARE(linha(1), antes);
            // The host hands a new session; the same save goes through on it.
            PGconn* nova = m_f->m_tdb.connect();
            // Kept so `cleanup` finishes it after the fixture releases.
            m_outras << nova;
            // The form's database is rebound to the new session, and the held edit is saved there
            // without retyping.
            m_f->m_db->bind(nova);
            m_msgs->clear();
            grava(f);
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join('|')));
        });
        QCOMPARE(banco("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
                 QStringLiteral("Digitado antes da queda"));
    }

    // --- Discount -----------------------------------------------------------------------------------

    void desconto_com_tributacao_manual_data() {
        QTest::addColumn<bool>("sim");
        QTest::newRow("clerk confirms") << true;
        QTest::newRow("clerk declines") << false;
    }
    void desconto_com_tributacao_manual() {
        QFETCH(bool, sim);
        // Item 1's taxation is marked as changed by hand, which makes a discount change ask before
        // reprocessing.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_mat.item_entrada SET tributacao_alterada_manual = 1 "
                                       "WHERE sequencial_item_entrada = 1"));
        abreNavegador();
        // The answer is queued before the form opens; the question comes up when the discount
        // field is left.
        m_msgs->answer(sim ? MsgDlgBtn::Yes : MsgDlgBtn::No);
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) {
            // Typed with a comma as the decimal separator, as the clerk enters it.
            QVERIFY(digita(f->DBEditDescontos, QStringLiteral("10,00")));
            QCOMPARE(m_msgs->texts(),
                     QStringList{QStringLiteral(
                         "Existem tributações que foram alteradas manualmente, devido a essa alteração as "
                         "tributações "
                         "serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?")});
            QCOMPARE(notas().fieldByName(QStringLiteral("DESCONTOS")).asDecimal().toString(),
                     sim ? QStringLiteral("10.00") : QStringLiteral("1.11"));
            // The form is left without saving, yet the database below already reflects the clerk's
            // answer.
            f->B_Sair->click();
        });
        QCOMPARE(
            banco("SELECT descontos::text FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1"),
            sim ? QStringLiteral("10.00") : QStringLiteral("1.11"));
        // When confirmed, the 10.00 is spread over the items and the manual mark is cleared; when
        // declined, the items keep no discount and the mark stays at 1.
        QCOMPARE(
            banco("SELECT coalesce(sum(desconto_nota), 0)::text || ' ' || max(tributacao_alterada_manual)"
                  " FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = 1"),
            sim ? QStringLiteral("10.00 0") : QStringLiteral("0.00 1"));
    }

    // --- View-only by rights ----------------------------------------------------------------------

    void somente_consulta_pelos_direitos() {
        // A rights row for the user that opens the form view-only, which the change command's
        // caption shows.
        m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario VALUES ('OPERADOR', 0, 1, 0)"));
        abreNavegador();
        QCOMPARE(m_nav->B_Altera->text(), QStringLiteral("&Visualiza"));
        const QString antes = linha(1);
        abreNota(1, [&](TF_NotasEntradaDetalhe* f) {
            // Every header field listed must be disabled or read-only.
            for (QWidget* w :
                 QList<QWidget*>{f->DBEdit1, f->DBEdit4, f->DBEdit5, f->DBEdit28, f->DBEditDescontos,
                                 f->DBEditTotalProdutos, f->DBEditValorTotal, f->DBEditSerie,
                                 f->DBEditEspecie, f->DBEdtModeloDocumento, f->DBDateEntrada,
                                 f->DBDateEmissao, f->DBMemoObservacoes, f->DBMemoObservacaoLivro})
                QVERIFY2(somenteLeitura(w), qPrintable(w->objectName()));
            // The save button is either disabled or hidden.
            QVERIFY(!f->B_Grava->isEnabled() || !f->B_Grava->isVisible());
            // No road saves: the shortcut, the save step, nor the discount's spreading.
            brexa::guard([&] { f->Grava1Click(); });
            brexa::guard([&] { f->B_GravaClick(); });
            brexa::guard([&] {
                notas().edit();
                notas().fieldByName(QStringLiteral("DESCONTOS")).setAsDecimal(dec("10"));
            });
            brexa::guard([&] { f->DescontosExit(); });
            brexa::guard([&] { f->Grava(); });
            // None of the routes touched the stored row while the form was open.
            QCOMPARE(linha(1), antes);
            f->B_Sair->click();
        });
        QCOMPARE(linha(1), antes);
        // The discount set on the dataset was never spread to the items.
        QCOMPARE(banco("SELECT sum(desconto_nota)::text FROM brexa_mat.item_entrada WHERE "
                       "sequencial_nota_entrada = 1"),
                 QStringLiteral("0.00"));
    }
};

// Builds the test's `main`, which runs every private slot as a case, with `init` and `cleanup`
// around each.
QTEST_MAIN(TstExternoNotas)
#include "tst_externo_notas.moc"
