// The payment-instruction editor on a title editor's instructions, on a real database, as the clerk
// uses it: what an opening shows and writes into the row (and what an opening that only looks
// leaves alone), the Banrisul PIX refusals, the code vocabularies, the handlers, what a save stores
// (only what changed, never over another clerk's change, never beyond the title's value), a
// session lost in the middle of a save, and values at their limits. Every case works on its own
// copy of the database.
#include "boundfixture.h"
#include "quandoabrir.h"
#include "titulos_fixture.h"

#include "ModalidadeSql.h"
#include "TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "VocabulariosModalidade.h"

#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"
#include "U_BREXA.h"

#include "base/Abort.h"
#include "db/database.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"
#include "text/Rotinas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <cstring>
#include <pty.h>
#include <unistd.h>

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::banking::TF_Titulo_Pagar_Detalhe_Modalidade;
using brexa::payables::TF_Titulo_Pagar;
using brexa::payables::TF_Titulo_Pagar_Detalhe;
using OperacaoModalidade = brexa::payables::GanchosTituloPagar::OperacaoModalidade;

namespace {

// Title 11 (100,00, supplier 100) has a BB credit without an account of its own (1), a Banrisul
// PIX transfer (2), an Itaú slip (3) and an Itaú PIX key (4); title 12 has a favoured party and
// its BB credit (5); title 16 stands for the closed invoice's title with a Banrisul PIX (6).
const char* const kModalidades = R"SQL(
UPDATE brexa_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '1234', digito_agencia = '5',
       conta_corrente_fornecedor = '98765', digito_conta_corrente = '4', tipo_pessoa = 'J', tipo_chave = '03',
       chave_pix = '11111111000111', tipo_conta = '1'
 WHERE codigo_fornecedor = 100;
INSERT INTO brexa_ven.entidade (id_entidade, razao_social, ativa) VALUES (2000, 'Favorecido Ltda', 1);
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, situacao)
  VALUES (200, 'Favorecido Ltda', '22.222.222/0001-22', 2000, 'A'),
         (300, 'Sem Banco Ltda', '33.333.333/0001-33', 3000, 'A');
INSERT INTO brexa_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, codigo_agencia,
  digito_agencia, conta_corrente, digito_conta_corrente, ativa)
  VALUES (1, 3000, 1, '0001', '9', '55555', '1', 0), (2, 3000, 237, '0002', '8', '66666', '2', 1),
         (3, 3000, 104, '0003', '7', '77777', '3', 1);
UPDATE brexa_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1 WHERE codigo_banco = 237;
INSERT INTO brexa_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico) VALUES
  (1, 'Banco do Brasil', 1), (41, 'Banrisul', 1), (341, 'Itaú', 1), (104, 'Caixa', 0);
UPDATE brexa_fin.titulo_pagar SET codigo_favorecido = 200 WHERE sequencial_titulo_pagar = 12;
INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_banco_fornecedor,
  codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
  codigo_compensacao, tipo_chave, chave_pix, pix_qrcode, pagamento_fgts, codigo_indice)
VALUES
  (1, 11, 10.00, '01', 'Crédito Conta Corrente', 1, NULL, NULL, NULL, NULL, NULL, '018', NULL, NULL, NULL, 0, 1),
  (2, 11, 20.00, '45', 'Transferências via PIX', 41, 104, '0104', '1', '4444', '2', '009', '02', 'a@b.c', 'QR', 0, 1),
  (3, 11, 30.00, '30', E'Liquidação de Títulos\t ', 341, 341, '1234', '5', '98765', '4', NULL, NULL, NULL, NULL, 0, 1),
  (4, 11, 5.00, '47', 'PIX Chave', 341, 104, '0104', '1', '4444', '2', NULL, '01', '+5511999999999', NULL, 0, 1),
  (5, 12, 10.00, '01', 'Crédito Conta Corrente', 1, NULL, NULL, NULL, NULL, NULL, '018', NULL, NULL, NULL, 0, 1),
  (6, 16, 20.00, '45', 'Transferências via PIX', 41, 104, '0104', '1', '4444', '2', '009', '02', 'a@b.c', 'QR', 0, 1);
SELECT setval('brexa_fin.sq_titulo_pagar_modalidade', 100);
)SQL";

const char* const kContaPix =
    "CODIGO_BANCO_FORNECEDOR|CODIGO_AGENCIA_FORNECEDOR|DIGITO_AGENCIA_FORNECEDOR|CONTA_CORRENTE_FORNECEDOR|"
    "DIGITO_CONTA_FORNECEDOR|PIX_QRCODE|TIPO_CHAVE|CHAVE_PIX";

// Reads each named field of the current record as text and joins the values with '|', so one
// QCOMPARE covers several columns. A field read as empty text still keeps its place between two
// pipes, so a value's position always says which column it came from.
QString colunas(const brexa::db::DataSet& d, const QString& nomes) {
    QStringList v;
    for (const QString& n : nomes.split(u'|'))
        v << d.fieldByName(n).asString();
    return v.join(u'|');
}

// Types the text into the edit as the clerk does and leaves it; false when the exit was refused.
bool digita(QLineEdit* e, const QString& texto) {
    // Focus first, so the key events reach this edit and its field link sees a real edit. Select
    // all and Backspace next, so the text typed below replaces the old content instead of being
    // added to it.
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    for (const QChar c : texto)
        c.unicode() < 0x80 ? QTest::keyClick(e, c.toLatin1()) : e->insert(QString(c));
    // Leaving goes through the edit's field link, where the refusals the cases expect come from,
    // for example a date such as 31/02/2024. An edit without a link has nothing that can refuse,
    // so it counts as accepted.
    auto* link = brexa::widgets::FieldLink::of(e);
    return link ? link->tryExit() : true;
}

} // namespace

// Qt Test class that drives the instruction editor end to end. Each slot opens a title through
// abre(), acts inside the instruction editor, and then checks the stored rows with its own SQL
// through the fixture.
class TstModalidadePagamento : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    // Records every message text and caption, and gives back the answer a case queues with
    // answer(). It is shared with m_escopo, which makes it the message service while a case runs.
    std::shared_ptr<RecordingMessageService> m_msgs;
    // Created in init and reset in cleanup, so the recording service is in force only for the
    // duration of one case.
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    // Created on first use by navegador() and deleted in cleanup, so each case gets a fresh
    // browser on its own fresh database.
    TF_Titulo_Pagar* m_nav = nullptr;
    // The what() text of each std::exception passed to the handler that init installs. Most cases
    // assert that it is empty; the lost-session cases search it for the expected message.
    QStringList m_erros;

    // Single value of a query run on the fixture's own database handle, apart from the editor's
    // queries, so the checks see what the server has actually stored.
    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    // The stored row as the server has it ("" when there is none).
    QString linha(int id) const {
        // row_to_json turns the whole row into one text. A before/after comparison therefore
        // catches a change in any column without listing the columns.
        return banco(QStringLiteral("SELECT row_to_json(m)::text FROM brexa_fin.titulo_pagar_modalidade m "
                                    "WHERE id_titulo_pagar_modalidade = %1")
                         .arg(id));
    }
    // Evaluates an SQL expression over one instruction row. Most callers pass concat_ws, which
    // skips NULLs, so a missing segment means the column was stored as NULL and not as empty text.
    QString instrucao(int id, const QString& expressao) const {
        return banco(QStringLiteral("SELECT %1 FROM brexa_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = %2")
                         .arg(expressao)
                         .arg(id));
    }

    // Tells abre() what to open: the operation, the title (11 by default), the instruction row to
    // locate (0 for none) and whether the title belongs to a closed invoice.
    struct Abertura {
        OperacaoModalidade op = OperacaoModalidade::Altera;
        qint64 titulo = 11;
        // With 0 no row is located. A nonzero id has to be found in the title editor's instruction
        // query, or the opening fails.
        qint64 id = 0;
        // Copied into the title editor's v_nota_entrada_fechado before the instruction editor
        // opens, so the editor starts out in its look-only state.
        bool fechado = false;
        // Columns the title editor's insert sets beyond the key, the title and the defaults.
        QVariantMap novos;
    };
    // Opens the title in its editor through the browser and, inside, the instruction editor on the
    // title editor's instructions; `passo` runs while the instruction editor is up.
    void abre(const Abertura& a, const std::function<void(TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade*)>& passo,
              const std::function<void()>& antesDoEditor = {}) {
        // The browser must exist and have searched before locate can find the title in it.
        navegador();
        // Positions the browser on the title, so that B_Altera below opens the editor of that
        // title.
        QVERIFY2(m_nav->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), a.titulo),
                 qPrintable(QString::number(a.titulo)));
        bool abriuTitulo = false, abriu = false;
        // Registered before the click that opens the title editor. The whole instruction-editor
        // session of a case then happens inside this callback, while the title editor is up.
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* ed) {
            abriuTitulo = true;
            ed->v_nota_entrada_fechado = a.fechado;
            brexa::db::Query& q = *ed->Q_Titulo_Modalidade;
            // The title editor's insert defaults (its instruction events).
            q.afterInsert = [a](brexa::db::DataSet& d) {
                brexa::db::Query s(QStringLiteral("Data_Base"));
                s.setSQL(QStringLiteral("SELECT nextval('brexa_fin.sq_titulo_pagar_modalidade')"));
                s.open();
                d.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).setValue(s.field(0).value());
                d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(a.titulo);
                d.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QStringLiteral("01"));
                d.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).setAsString(QStringLiteral("Crédito Conta Corrente"));
                d.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).setValue(0);
                d.fieldByName(QStringLiteral("CODIGO_INDICE")).setValue(1);
                d.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("1"));
                for (auto it = a.novos.cbegin(); it != a.novos.cend(); ++it)
                    d.fieldByName(it.key()).setValue(it.value());
            };
            // The instruction a case works on must be current in the title editor's query before
            // the hook opens the instruction editor on it.
            if (a.id) QVERIFY(q.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), a.id));
            if (a.op == OperacaoModalidade::Mostra) {
                // Refund mode: the title editor puts the row in insert or edit and shows the editor.
                a.id ? q.edit() : q.insert();
            }
            // Runs after the row is positioned and before the instruction editor opens. This lets
            // a case, for example, take a lock that the editor's first supplier lookups will run
            // into.
            if (antesDoEditor) antesDoEditor();
            // Nested registration: it fires when the instruction editor appears and hands both
            // editors to the case's step.
            quandoAbrir<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                abriu = true;
                passo(ed, m);
            });
            // Opens the instruction editor through the payables hook with the requested operation.
            // Failures during the opening reach m_erros through the handler from init, where the
            // lost-session cases look for them.
            brexa::guard([&] { brexa::payables::ganchosTituloPagar().abreModalidade(*ed, a.op); });
            // Drops the insert defaults before the title editor closes, so neither the closing nor
            // a later opening inherits this opening's values.
            q.afterInsert = nullptr;
            // Closes the title editor. The next abre() then starts again from the browser, which
            // is reused within the case.
            ed->B_Sair->click();
        });
        // The browser's change button opens the located title; both callbacks above run inside
        // this click.
        m_nav->B_Altera->click();
        QVERIFY2(abriuTitulo, "the title editor did not open");
        // Exclui may finish without showing the instruction editor, so only the other operations
        // are required to have opened it.
        QVERIFY2(abriu || a.op == OperacaoModalidade::Exclui, "the instruction editor did not open");
    }
    // Builds the browser only once per case. modoDevolucao() may already have built it, and then
    // its refund fields stay as set.
    TF_Titulo_Pagar* navegador() {
        if (!m_nav) {
            m_nav = new TF_Titulo_Pagar;
            m_nav->show();
            // All three boxes are ticked and the search runs, so the browser holds rows for
            // abre()'s locate to find.
            m_nav->CheckBox1->setChecked(true);
            m_nav->CheckBox2->setChecked(true);
            m_nav->CheckBox3->setChecked(true);
            m_nav->B_Pesquisa->click();
        }
        return m_nav;
    }
    // The browser's refund mode: the title editor takes the refund's company, customer and value.
    void modoDevolucao() {
        // Goes through navegador(), so the refund fields are set on the same browser that abre()
        // will use. Customer 100 and value 100 match title 11's supplier and amount.
        TF_Titulo_Pagar* n = navegador();
        n->utiliza_devolucao = 1;
        n->v_EmpresaDevolucao = 1;
        n->v_ClienteDevolucao = 100;
        n->v_ValorDevolucao = 100;
    }
    // Closes the editor; whether it asked to save (answered No, which drops the changes).
    bool fecha(TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        // Message count before the click, so only the messages produced by this closing are
        // searched for the save question.
        const qsizetype antes = m_msgs->texts().size();
        m->B_Sair->click();
        const bool perguntou = m_msgs->texts().mid(antes).contains(QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        // If the first click leaves the editor up, No is queued and Sair is clicked again. That
        // closes the editor and drops its changes, which the stored-row checks of the cases rely
        // on.
        if (m->isVisible()) {
            m_msgs->answer(MsgDlgBtn::No);
            m->B_Sair->click();
        }
        return perguntou;
    }
    // The messages from index desde onwards, joined with '|'. Several cases compare this text
    // exactly, so an extra or reordered message fails them.
    QString ditos(qsizetype desde = 0) const { return m_msgs->texts().mid(desde).join(u'|'); }

private slots:
    // Qt Test calls init before each test function and each data row. Every case therefore gets
    // its own fixture, bound with the title seed followed by kModalidades.
    void init() {
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kTitulos) + QString::fromUtf8(kModalidades));
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
        m_erros.clear();
        // The exception is rethrown here only to read what() and collect it, instead of letting
        // the application report it.
        brexa::setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
    }
    // The browser and its windows go first, then the handler and the message scope. The fixture is
    // released and reset last, after nothing that was opened on it remains.
    void cleanup() {
        delete m_nav;
        m_nav = nullptr;
        brexa::setExceptionHandler(nullptr);
        m_escopo.reset();
        m_f->release();
        m_f.reset();
    }

    // Every statement of the editor, prepared against the stand-in; the constant lists as read.
    void comandos() {
        // Comandos fills n with the number of statements and returns them. Each statement is only
        // prepared, so a wrong table or column fails here with the statement's name, without
        // anything being run.
        int n = 0;
        const auto* c = brexa::banking::sql::Comandos(&n);
        for (int i = 0; i < n; ++i) {
            brexa::db::Query q(QStringLiteral("Data_Base"));
            q.setSQL(QString::fromUtf8(c[i].texto));
            try {
                q.prepare();
            } catch (const brexa::db::DatabaseError& e) {
                QFAIL(qPrintable(QString::fromLatin1(c[i].nome) + QStringLiteral(": ") + e.message()));
            }
        }
        // The tax-document list must have 76 rows. Each row becomes "type:code", and four pairs
        // from four different types must be among them.
        brexa::db::Query gps(QStringLiteral("Data_Base"));
        gps.setSQL(brexa::banking::sql::TipoDocUnb());
        gps.open();
        QCOMPARE(gps.recordCount(), 76);
        QStringList porTipo;
        for (gps.first(); !gps.eof(); gps.next())
            porTipo << gps.field(2).asString() + u':' + gps.field(0).asString();
        QVERIFY(porTipo.contains(QStringLiteral("7:1007")) && porTipo.contains(QStringLiteral("3:2631")) &&
                porTipo.contains(QStringLiteral("9:4308")) && porTipo.contains(QStringLiteral("1:6440")));
        // The comparator looks only at the first character of the type. This checks that rows come
        // grouped by that character, e.g. every "3:..." before any "7:...", but not the order
        // within a type.
        QVERIFY(std::is_sorted(porTipo.begin(), porTipo.end(),
                               [](const QString& a, const QString& b) { return a.left(1) < b.left(1); }));
        // The statement text must keep its leading comment marker exactly as written.
        QVERIFY(gps.sql().text().startsWith(QStringLiteral("SELECT /*PRG #6018 */")));
        // The branch list must have 11 rows. The Filial of the row the query opens on is checked
        // as text, accented capitals included.
        brexa::db::Query citi(QStringLiteral("Data_Base"));
        citi.setSQL(brexa::banking::sql::FilialCitiBank());
        citi.open();
        QCOMPARE(citi.recordCount(), 11);
        QCOMPARE(citi.fieldByName(QStringLiteral("Filial")).asString(), QStringLiteral("SÃO PAULO"));
    }

    // What an opening writes into the row and how the controls stand.
    void abertura_data() {
        // Each row opens one instruction, compares the eight kContaPix columns as the editor shows
        // them, and compares a flag string.
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("titulo");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("fechado");
        QTest::addColumn<bool>("devolucao");
        QTest::addColumn<bool>("semDireito");
        QTest::addColumn<QVariantMap>("novos");
        QTest::addColumn<QString>("valores"); // kContaPix after the show
        // Seven flags in this order, then a space and whether closing asked to save. The seventh
        // flag is set when the first person-type button is disabled. "1101011 0" reads: Novo on,
        // Grava on, supplier update off, bank edit on, bank search off, favoured name grey, person
        // type disabled, and no question.
        QTest::addColumn<QString>("estados"); // Novo Grava AtualizaCadForn Banco BuscaBanco Favorecido Pergunta
        const int novo = int(OperacaoModalidade::Novo), altera = int(OperacaoModalidade::Altera),
                  mostra = int(OperacaoModalidade::Mostra);
        // A new row on title 11 shows supplier 100's account with an empty QR code, key type and
        // key. Closing asks, because the inserted row is unsaved.
        QTest::newRow("new: the supplier's account") << novo << 11 << 0 << false << false << false << QVariantMap{}
                                                     << "341|1234|5|98765|4|||" << "1111100 1";
        // Modality 47 set at insert keeps the inserted key type and key, while the account still
        // comes from the supplier.
        QTest::newRow("new 47 keeps its key")
            << novo << 11 << 0 << false << false << false
            << QVariantMap{{"MODALIDADE_PAGAMENTO", "47"}, {"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "+5511988887777"}}
            << "341|1234|5|98765|4||01|+5511988887777" << "1111100 1";
        // Row 1 stores no account or key. The editor shows supplier 100's account, key type 03 and
        // key, yet closing does not ask: these values are displayed without making the row dirty.
        QTest::newRow("change 01: fallbacks shown, nothing written")
            << altera << 11 << 1 << false << false << false << QVariantMap{} << "341|1234|5|98765|4||03|11111111000111"
            << "1111100 0";
        QTest::newRow("change 45: account and QR code cleared")
            << altera << 11 << 2 << false << false << false << QVariantMap{} << "||||||02|a@b.c" << "1111100 1";
        // Row 4, modality 47, loses its account and its key type and key alike, and closing asks
        // as well.
        QTest::newRow("change 47: account and key cleared")
            << altera << 11 << 4 << false << false << false << QVariantMap{} << "|||||||" << "1111100 1";
        // Title 12 has a favoured party: the supplier update and the bank search are off, and the
        // favoured name is read-only and grey.
        QTest::newRow("favoured party: read-only and grey")
            << altera << 12 << 5 << false << false << false << QVariantMap{} << "341|1234|5|98765|4||03|11111111000111"
            << "1101011 0";
        // Title 16 under a closed invoice: both buttons and the bank controls are off, the stored
        // values are shown unchanged, and closing asks nothing.
        QTest::newRow("closed invoice: looks only")
            << altera << 16 << 6 << true << false << false << QVariantMap{} << "104|0104|1|4444|2|QR|02|a@b.c"
            << "0000001 0";
        // Refund mode with Mostra shows the same account as a new row, but Novo is off.
        QTest::newRow("refund mode: no new") << mostra << 11 << 0 << false << true << false << QVariantMap{}
                                             << "341|1234|5|98765|4|||" << "0111100 1";
        // Without the update right, row 2 appears exactly as stored: nothing is emptied, and Novo,
        // Grava and the supplier update are all off.
        QTest::newRow("no update right: looks only")
            << altera << 11 << 2 << false << false << true << QVariantMap{} << "104|0104|1|4444|2|QR|02|a@b.c"
            << "0000001 0";
    }
    void abertura() {
        QFETCH(int, op);
        QFETCH(int, titulo);
        QFETCH(int, id);
        QFETCH(bool, fechado);
        QFETCH(bool, devolucao);
        QFETCH(bool, semDireito);
        QFETCH(QVariantMap, novos);
        QFETCH(QString, valores);
        QFETCH(QString, estados);
        // The same rights row as somenteLeitura: login OPERADOR with no_update set, while insert
        // and delete stay allowed.
        if (semDireito)
            m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) "
                                           "VALUES ('OPERADOR', 0, 1, 0)"));
        // With id 0 no row exists and linha gives "", which the comparison after the session then
        // expects again.
        const QString antes = linha(id);
        Abertura a;
        a.op = OperacaoModalidade(op);
        a.titulo = titulo;
        a.id = id;
        a.fechado = fechado;
        a.novos = novos;
        if (devolucao) modoDevolucao();
        abre(a, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            QCOMPARE(colunas(*m->MainTable, QString::fromLatin1(kContaPix)), valores);
            auto* fav = m->findChild<QLineEdit*>(QStringLiteral("dbRazaoFavBB"));
            // Grey means read-only and painted with the application's button colour as its base
            // colour.
            const bool cinza = fav->isReadOnly() && fav->palette().color(QPalette::Base) ==
                                                        QApplication::palette().color(QPalette::Button);
            const bool tipoPessoa = m->grupo(QStringLiteral("rgTipoPessoaBB"))->button(0)->isEnabled();
            QString s = QStringLiteral("%1%2%3%4%5%6%7")
                            .arg(int(m->B_Novo->isEnabled()))
                            .arg(int(m->B_Grava->isEnabled()))
                            .arg(int(m->B_AtualizaCadForn->isEnabled()))
                            .arg(int(m->DBEdit2->isEnabled() && !m->DBEdit2->isReadOnly()))
                            .arg(int(m->findChild<QToolButton*>(QStringLiteral("psqBancoBB1"))->isEnabled()))
                            .arg(int(cinza))
                            .arg(int(!tipoPessoa));
            s += u' ';
            // fecha answers No whenever it is asked, which is why the stored row and the row count
            // below must be unchanged.
            s += QString::number(int(fecha(m)));
            QCOMPARE(s, estados);
        });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
        // Looking stores nothing.
        QCOMPARE(linha(id), antes);
        // kModalidades seeds six rows, so a seventh would mean that the opening or the closing
        // inserted one.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar_modalidade")), QStringLiteral("6"));
    }

    // A new instruction: the supplier's account when its own is empty, a missing supplier column
    // leaving only that one empty; the entity's active account when the supplier has none.
    void novaContaFornecedor() {
        // Empties the supplier's agency digit. The new row then takes every other account column
        // from the supplier and leaves only that one empty.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_mat.fornecedor SET digito_agencia = NULL WHERE codigo_fornecedor = 100"));
        // Stored on title 11 are 10 + 20 + 30 + 5 = 65.00, so an amount of 15.00 stays within the
        // title's 100,00 and the save goes through.
        abre({OperacaoModalidade::Novo, 11, 0, false, {{"CODIGO_BANCO_MODALIDADE", 1}, {"VALOR", 15.0}}},
             [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                 QCOMPARE(colunas(*m->MainTable, QString::fromLatin1(kContaPix)), QStringLiteral("341|1234||98765|4|||"));
                 m->B_Grava->click();
                 QVERIFY2(!m->isVisible(), qPrintable(ditos()));
             });
        // The first sequence value after setval(..., 100) is 101. concat_ws drops the NULL digit,
        // so seven expressions give six values.
        QCOMPARE(instrucao(101, QStringLiteral("concat_ws('|', sequencial_titulo_pagar, valor, codigo_banco_fornecedor, "
                                               "codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, "
                                               "digito_conta_fornecedor)")),
                 QStringLiteral("11|15.00|341|1234|98765|4"));
        // An opened row shows the first active account of the supplier's entity and stores it.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_fin.titulo_pagar SET codigo_fornecedor = 300 WHERE sequencial_titulo_pagar = 12"));
        // Title 12 now belongs to supplier 300, which has no account of its own. Its entity 3000
        // has account 1 inactive and accounts 2 and 3 active. The editor shows account 2: bank
        // 237, agency 0002-8, account 66666-2.
        abre({OperacaoModalidade::Altera, 12, 5, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            QCOMPARE(colunas(*m->MainTable, QString::fromLatin1(kContaPix)), QStringLiteral("237|0002|8|66666|2|||"));
            m->B_Grava->click();
            QVERIFY2(!m->isVisible(), qPrintable(ditos()));
        });
        QCOMPARE(instrucao(5, QStringLiteral("concat_ws('|', codigo_banco_fornecedor, codigo_agencia_fornecedor, "
                                             "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor)")),
                 QStringLiteral("237|0002|8|66666|2"));
    }

    // Saving an opened row stores the fallback account, person type and key it showed.
    void gravaAlternativas() {
        // Row 1 stores no account. Changing the amount makes the save write the row, and with it
        // the supplier's account, person type J and key type 03 that the opening showed.
        abre({OperacaoModalidade::Altera, 11, 1, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("edValorBB")), QStringLiteral("11,00")));
            m->B_Grava->click();
            QVERIFY2(!m->isVisible(), qPrintable(ditos()));
        });
        QCOMPARE(instrucao(1, QStringLiteral("concat_ws('|', valor, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
                                             "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, "
                                             "tipo_pessoa_favorecido, tipo_chave, chave_pix)")),
                 QStringLiteral("11.00|341|1234|5|98765|4|J|03|11111111000111"));
    }

    // An existing "45" asks to save on closing; answered Yes, the cleared account is stored.
    void pixPerguntaAoFechar() {
        // Yes is queued before Sair, so the question about the row emptied at opening is answered
        // by saving it.
        abre({OperacaoModalidade::Altera, 11, 2, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            m_msgs->answer(MsgDlgBtn::Yes);
            m->B_Sair->click();
            QVERIFY(!m->isVisible());
            QVERIFY(m_msgs->texts().contains(QStringLiteral("Dados alterados. Deseja gravar o registro?")));
        });
        QCOMPARE(instrucao(2, QStringLiteral("concat_ws('|', coalesce(codigo_banco_fornecedor, 0), pix_qrcode, tipo_chave, chave_pix)")),
                 QStringLiteral("0|02|a@b.c"));
    }

    // Bank 41: the PIX channel only with "45" (the whole code), the key type and key with "45".
    void gravaBanrisul_data() {
        QTest::addColumn<QString>("compensacao");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("tipoChave");
        QTest::addColumn<QString>("chave");
        // Text the refusal must contain; row 2 is bank 41 with modality 45.
        QTest::addColumn<QString>("recusa"); // empty: stored
        const QString soPix = QStringLiteral("Somente é permitido PIX");
        // Channel "009" with 01, 4 or 5 is refused. The rows with 4 and 5 show that the check
        // compares the whole code "45", not a single character of it.
        QTest::newRow("PIX channel, modality 01") << "009" << "01" << "" << "" << soPix;
        QTest::newRow("PIX channel, modality 4") << "009" << "4" << "" << "" << soPix;
        QTest::newRow("PIX channel, modality 5") << "009" << "5" << "" << "" << soPix;
        // With 45 a key type is required. Types 01 and 04 also need a key, where "   " counts as
        // none, while type 05 is stored without one.
        QTest::newRow("45 without key type") << "009" << "45" << "" << "x" << "\"Tipo PIX\"";
        QTest::newRow("45 phone, blank key") << "009" << "45" << "01" << "   " << "\"CHAVE PIX\"";
        QTest::newRow("45 random key, blank key") << "009" << "45" << "04" << "" << "\"CHAVE PIX\"";
        QTest::newRow("45 bank data, blank key") << "009" << "45" << "05" << "" << "";
        QTest::newRow("45 e-mail with key") << "009" << "45" << "02" << "x@y.z" << "";
        // Channel "018" lets modality 01 through.
        QTest::newRow("TED channel, modality 01") << "018" << "01" << "" << "" << "";
    }
    void gravaBanrisul() {
        QFETCH(QString, compensacao);
        QFETCH(QString, modalidade);
        QFETCH(QString, tipoChave);
        QFETCH(QString, chave);
        QFETCH(QString, recusa);
        abre({OperacaoModalidade::Altera, 11, 2, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The fields are set straight on the editor's query, past its controls. The key also
            // goes into the key edit, so the edit and the field hold the same text when Grava
            // runs.
            brexa::db::Query& q = *m->MainTable;
            q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(modalidade);
            q.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).setAsString(compensacao);
            q.fieldByName(QStringLiteral("TIPO_CHAVE")).setAsString(tipoChave);
            q.fieldByName(QStringLiteral("CHAVE_PIX")).setAsString(chave);
            auto* edit = m->findChild<QLineEdit*>(QStringLiteral("edt_Banrisul_chave_pix"));
            edit->setText(chave);
            const qsizetype antes = m_msgs->texts().size();
            m->B_Grava->click();
            // The editor stays up exactly when the save is refused.
            QCOMPARE(m->isVisible(), !recusa.isEmpty());
            if (!recusa.isEmpty()) {
                QVERIFY2(ditos(antes).contains(recusa), qPrintable(ditos(antes)));
                // The refusal dialog carries this caption, checked on the last recorded message.
                QCOMPARE(m_msgs->records().last().caption, QStringLiteral(".:: Opção Não Disponível ::."));
                // A refused save leaves the row in edit with the case's modality; nothing is
                // reverted.
                QCOMPARE(q.state(), brexa::db::DataSet::State::Edit);
                QCOMPARE(q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), modalidade);
                fecha(m);
            }
        });
        // An accepted save stores the new modality. A refused one, closed with fecha's No, leaves
        // the seeded "45".
        QCOMPARE(instrucao(2, QStringLiteral("modalidade_pagamento")), recusa.isEmpty() ? modalidade : QStringLiteral("45"));
    }

    // Each item of each vocabulary writes its value; a stored value selects its item.
    void vocabularios() {
        // Row 3 is bank 341's slip. Every vocabulary is walked on it, whichever bank's page its
        // group sits on.
        abre({OperacaoModalidade::Altera, 11, 3, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // Each vocabulary names its radio group, the page that holds the group, the column it
            // writes and its items.
            for (const auto& v : brexa::banking::Vocabularios()) {
                const QString grupo = QString::fromLatin1(v.grupo);
                brexa::widgets::DBRadioGroup* g = m->grupo(grupo);
                QVERIFY2(g && g->count() == int(v.itens.size()), qPrintable(grupo));
                QVERIFY2(m->pagina(QString::fromLatin1(v.pagina))->isAncestorOf(g), qPrintable(grupo));
                brexa::db::Field& f = m->MainTable->fieldByName(QString::fromLatin1(v.coluna));
                for (int i = 0; i < g->count(); ++i) {
                    const QString item = grupo + u' ' + QString::fromLatin1(v.itens[i].valor);
                    // The button text comes from LegendaVocabulario applied to the item's legend,
                    // so labels and values stay paired by index.
                    QCOMPARE(g->button(i)->text(), brexa::banking::LegendaVocabulario(v.itens[i].legenda));
                    g->button(i)->click();
                    QVERIFY2(f.asString() == QString::fromLatin1(v.itens[i].valor), qPrintable(item + u'=' + f.asString()));
                }
                // Walking backwards from the item the clicks left selected, every assignment after
                // the first moves the selection, so itemIndex has to follow the field.
                for (int i = g->count() - 1; i >= 0; --i) {
                    f.setAsString(QString::fromLatin1(v.itens[i].valor));
                    QVERIFY2(g->itemIndex() == i, qPrintable(grupo + u' ' + QString::number(i)));
                }
            }
            // Closing answers No, so none of the clicked values is stored.
            fecha(m);
        });
    }

    // The handlers bound in the form.
    void manipuladores_data() {
        QTest::addColumn<int>("caso");
        QTest::newRow("DOC/TED kind shows its purpose group") << 0;
        QTest::newRow("DOC/TED kind exit: purpose 1") << 1;
        QTest::newRow("purpose exit: account type 01") << 2;
        QTest::newRow("HSBC account type exit: purpose 20") << 3;
        QTest::newRow("layout group relabels its page, reset on the next opening") << 4;
        QTest::newRow("tax layout groups: B or L entry") << 5;
        QTest::newRow("FGTS on a new row: taxpayer 2") << 6;
        QTest::newRow("PagFor and HSBC lists swallow keys") << 7;
        QTest::newRow("Banrisul PIX channel with modality 01") << 8;
    }
    void manipuladores() {
        QFETCH(int, caso);
        // Only the FGTS case works on a new row; every other case opens row 3.
        const bool novo = caso == 6;
        abre({novo ? OperacaoModalidade::Novo : OperacaoModalidade::Altera, 11, novo ? 0 : 3, false, {}},
             [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                 brexa::db::Query& q = *m->MainTable;
                 // Shorthand for a field of the current row, looked up by column name.
                 const auto f = [&q](const char* c) -> brexa::db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
                 switch (caso) {
                 case 0:
                     // Button 1 of group 2 shows group 4 and hides group 3, and button 0 reverses
                     // that. The row is left with CAMPO_LIVRE "C".
                     m->grupo(QStringLiteral("AdrockRadioGroup2"))->button(1)->click();
                     QVERIFY(m->grupo(QStringLiteral("AdrockRadioGroup3"))->isHidden());
                     QVERIFY(!m->grupo(QStringLiteral("AdrockRadioGroup4"))->isHidden());
                     m->grupo(QStringLiteral("AdrockRadioGroup2"))->button(0)->click();
                     QVERIFY(!m->grupo(QStringLiteral("AdrockRadioGroup3"))->isHidden());
                     QVERIFY(m->grupo(QStringLiteral("AdrockRadioGroup4"))->isHidden());
                     QCOMPARE(f("CAMPO_LIVRE").asString(), QStringLiteral("C"));
                     break;
                 case 1:
                     // The exit handler is called directly. On row 3 it sets purpose 1, while a
                     // purpose that is already chosen, such as 7, survives a second call.
                     m->AdrockRadioGroup2Exit();
                     QCOMPARE(f("FINALIDADE_DOC").asString(), QStringLiteral("1"));
                     f("FINALIDADE_DOC").setAsString(QStringLiteral("7"));
                     m->AdrockRadioGroup2Exit();
                     QCOMPARE(f("FINALIDADE_DOC").asString(), QStringLiteral("7"));
                     break;
                 case 2:
                     // Account type "2" becomes "01" on exit, while "12" is kept as it is.
                     f("TIPO_CONTA").setAsString(QStringLiteral("2"));
                     m->AdrockRadioGroup3Exit();
                     QCOMPARE(f("TIPO_CONTA").asString(), QStringLiteral("01"));
                     f("TIPO_CONTA").setAsString(QStringLiteral("12"));
                     m->AdrockRadioGroup3Exit();
                     QCOMPARE(f("TIPO_CONTA").asString(), QStringLiteral("12"));
                     break;
                 case 3:
                     // This exit sets purpose 20.
                     m->AdrockDBRadioGroup6Exit();
                     QCOMPARE(f("FINALIDADE_DOC").asString(), QStringLiteral("20"));
                     break;
                 case 4: {
                     auto* g = m->grupo(QStringLiteral("rgTipoLayoutBradesco"));
                     // Layout item 1 relabels Label230. The other layout group and the code entry
                     // are changed as well, so the reopening below can tell what the editor
                     // resets.
                     g->button(1)->click();
                     QCOMPARE(m->findChild<QLabel*>(QStringLiteral("Label230"))->text(), QStringLiteral("Linha Digitável"));
                     m->grupo(QStringLiteral("rgpBanrisulTipoLayout"))->button(1)->click();
                     m->findChild<QLineEdit*>(QStringLiteral("edtCodBarBradesco"))->setText(QStringLiteral("123"));
                     break;
                 }
                 case 5: {
                     auto* g = m->grupo(QStringLiteral("RdGTipoLayoutTributosSicoob"));
                     g->button(1)->click();
                     QCOMPARE(g->itemIndex(), 1);
                     break;
                 }
                 case 6: {
                     auto* c = m->findChild<QCheckBox*>(QStringLiteral("CkBPgtoFGTSSicoob"));
                     // Ticking FGTS on a new row sets PAGAMENTO_FGTS to 1 and the taxpayer type to
                     // 2.
                     c->click();
                     QCOMPARE(f("PAGAMENTO_FGTS").asString(), QStringLiteral("1"));
                     QCOMPARE(f("TIPO_CONTRIBUINTE").asString(), QStringLiteral("2"));
                     break;
                 }
                 case 7:
                     // Both combo boxes get typed text and a Down key. The description, seeded
                     // with a tab and a space at its end, must stay byte for byte, and the row
                     // must stay in edit.
                     for (QComboBox* c : {static_cast<QComboBox*>(m->DBComboBox1), static_cast<QComboBox*>(m->DBComboBox2)}) {
                         c->setFocus();
                         QTest::keyClicks(c, QStringLiteral("Outro"));
                         QTest::keyClick(c, Qt::Key_Down);
                     }
                     QCOMPARE(f("DESCRICAO_MODALIDADE").asString(), QStringLiteral("Liquidação de Títulos\t "));
                     QCOMPARE(q.state(), brexa::db::DataSet::State::Edit);
                     break;
                 case 8: {
                     // Channel 018 and key type 01 are set first. Choosing button 2 of the channel
                     // group with modality 01 then raises the refusal, empties the key type and
                     // enables the PIX panel.
                     f("CODIGO_COMPENSACAO").setAsString(QStringLiteral("018"));
                     f("TIPO_CHAVE").setAsString(QStringLiteral("01"));
                     const qsizetype antes = m_msgs->texts().size();
                     m->grupo(QStringLiteral("rgpBanrisulCamaraCompensacao"))->button(2)->click();
                     QVERIFY(ditos(antes).contains(QStringLiteral("Somente é permitido PIX")));
                     QVERIFY(f("TIPO_CHAVE").isNull());
                     QVERIFY(m->findChild<QWidget*>(QStringLiteral("pnlBanrisulPix"))->isEnabled());
                     break;
                 }
                 }
                 // Every case closes with No, so nothing from the switch is stored.
                 fecha(m);
             });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
        // A second opening in the same case, on the same browser. It shows which controls the
        // editor resets between openings and which keep their last state.
        if (caso == 4) {
            // The next opening: the reset groups stand on "Código de Barra" again, the Banrisul one keeps its choice.
            abre({OperacaoModalidade::Altera, 11, 3, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                QCOMPARE(m->grupo(QStringLiteral("rgTipoLayoutBradesco"))->itemIndex(), 0);
                QCOMPARE(m->findChild<QLabel*>(QStringLiteral("Label230"))->text(), QStringLiteral("Código de Barra"));
                QCOMPARE(m->grupo(QStringLiteral("rgpBanrisulTipoLayout"))->itemIndex(), 1);
                QVERIFY(m->findChild<QLineEdit*>(QStringLiteral("edtCodBarBradesco"))->text().isEmpty());
                fecha(m);
            });
        }
    }

    // A closed invoice's title: nothing can be changed, nothing is saved on any road.
    void notaFechada() {
        // Row 6 as stored, compared again after the session.
        const QString antes = linha(6);
        abre({OperacaoModalidade::Altera, 16, 6, true, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            QVERIFY(m->findChild<QLineEdit*>(QStringLiteral("dbRazaoFavBanrisul"))->isReadOnly());
            QVERIFY(!m->grupo(QStringLiteral("rgTipoPessoaBanrisul"))->button(0)->isEnabled());
            // The amount is set on the query directly, since the controls are read-only. The menu
            // action and a direct Grava() call are both tried.
            m->MainTable->fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("1"));
            m->Grava1->trigger();
            brexa::guard([m] { m->Grava(); });
            // The editor stays up, and closing asks nothing, so the changed amount is dropped
            // without a question.
            QVERIFY(m->isVisible());
            QVERIFY(!fecha(m));
        });
        QCOMPARE(linha(6), antes);
    }

    // Refund mode: the form saves by itself in one unit; a second save sends nothing again.
    void devolucao() {
        // modoDevolucao() builds the browser, so abre() reuses it with the refund fields already
        // set.
        modoDevolucao();
        // Mostra with id 0 makes abre() insert the row through the defaults, here with bank 1 and
        // an amount of 7.00.
        abre({OperacaoModalidade::Mostra, 11, 0, false, {{"CODIGO_BANCO_MODALIDADE", 1}, {"VALOR", 7.0}}},
             [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                 QVERIFY(!m->B_Novo->isEnabled());
                 // Grava alone saves and closes the editor, leaving no pending update.
                 m->B_Grava->click();
                 QVERIFY2(!m->isVisible(), qPrintable(ditos() + m_erros.join(u'|')));
                 QVERIFY(!m->MainTable->updatesPending());
                 // The extra applyUpdates must send nothing. Below, exactly one row of 7.00 exists
                 // past id 100, not two.
                 brexa::guard([m] { m->MainTable->applyUpdates(); });
             });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
        QCOMPARE(banco(QStringLiteral("SELECT count(*) || '|' || sum(valor) FROM brexa_fin.titulo_pagar_modalidade "
                                      "WHERE id_titulo_pagar_modalidade > 100")),
                 QStringLiteral("1|7.00"));
    }

    // A check of the title editor that refuses the post keeps the editor in edit with what was typed.
    void recusaDoTitulo() {
        abre({OperacaoModalidade::Altera, 11, 1, false, {}}, [&](TF_Titulo_Pagar_Detalhe* ed, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The title editor's own check is played by a beforePost on its instruction query that
            // shows a warning and aborts.
            ed->Q_Titulo_Modalidade->beforePost = [](brexa::db::DataSet&) {
                brexa::MessageDlg(QStringLiteral("Informe a conta do favorecido!"), brexa::MsgDlgType::Warning,
                                  brexa::MsgDlgBtn::OK);
                throw brexa::Abort();
            };
            QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("edValorBB")), QStringLiteral("12,34")));
            QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("dbRazaoFavBB")), QStringLiteral("Outro Nome")));
            m->B_Grava->click();
            // Removed right after the save, so the closing through fecha is not refused by it.
            ed->Q_Titulo_Modalidade->beforePost = nullptr;
            QVERIFY(m->isVisible());
            QVERIFY(m_msgs->texts().contains(QStringLiteral("Informe a conta do favorecido!")));
            QCOMPARE(m->MainTable->state(), brexa::db::DataSet::State::Edit);
            // The typed amount stays in its edit and the typed name in the row; the refusal lost
            // nothing.
            QCOMPARE(m->findChild<QLineEdit*>(QStringLiteral("edValorBB"))->text(), QStringLiteral("12,34"));
            QCOMPARE(m->MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString(), QStringLiteral("Outro Nome"));
            fecha(m);
        });
        // The stored amount is still the seeded 10.00.
        QCOMPARE(instrucao(1, QStringLiteral("valor::text")), QStringLiteral("10.00"));
    }

    // Bad input: named, focused, nothing stored.
    void entradaInvalida_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("campo");
        QTest::newRow("bank code not a number") << "DBEdit2" << "abc" << "CODIGO_BANCO_MODALIDADE";
        // One digit more than the largest amount that valoresLimite stores.
        QTest::newRow("amount beyond its column") << "edValorBB" << "99.999.999.999.999,99" << "VALOR";
        QTest::newRow("date that does not exist") << "dbVencimento_TabDupBancariaBB" << "31/02/2024" << "DATA_VENCIMENTO_BOLETO";
    }
    void entradaInvalida() {
        QFETCH(QString, edit);
        QFETCH(QString, texto);
        QFETCH(QString, campo);
        const QString antes = linha(1);
        abre({OperacaoModalidade::Altera, 11, 1, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // Makes the editor the active window, so QApplication::focusWidget() can report the
            // edit that keeps the focus.
            QApplication::setActiveWindow(m);
            auto* e = m->findChild<QLineEdit*>(edit);
            // false means the exit was refused.
            QVERIFY(!digita(e, texto));
            // The field's name may appear either in a message or in an exception text, compared
            // case-insensitively.
            QVERIFY2(ditos().contains(campo, Qt::CaseInsensitive) || m_erros.join(u'|').contains(campo, Qt::CaseInsensitive),
                     qPrintable(ditos() + m_erros.join(u'|')));
            // The focus stays on the refused edit.
            QCOMPARE(QApplication::focusWidget(), e);
            fecha(m);
        });
        // Nothing typed reached the stored row.
        QCOMPARE(linha(1), antes);
    }

    // In the clerks' time zone: the largest amount exact, the slip dates of Brazil's old DST day and
    // the balance-check time back as written; an empty text beside a NULL kept apart.
    void valoresLimite() {
        // Title 14's amount is raised to the largest value, so an instruction of that size is not
        // refused for exceeding the title. Row 7 gets an empty description and instrucao and a
        // NULL carteira.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_fin.titulo_pagar SET valor = 9999999999999.99 WHERE sequencial_titulo_pagar = 14;"
                                       "INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                                       "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
                                       "codigo_banco_modalidade, instrucao, carteira) VALUES (7, 14, 1, '01', '', 1, '', NULL)"));
        abre({OperacaoModalidade::Altera, 14, 7, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("edValorBB")), QStringLiteral("9.999.999.999.999,99")));
            QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("dbVencimento_TabDupBancariaBB")), QStringLiteral("04/11/2018")));
            QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("dbPagamento_TabDupBancariaBB")), QStringLiteral("04/11/2018")));
            // The time is set on the field directly, with seconds, to see whether they come back.
            m->MainTable->fieldByName(QStringLiteral("HORA_CONSULTA_SALDO")).setValue(QTime(0, 30, 15));
            m->B_Grava->click();
            QVERIFY2(!m->isVisible(), qPrintable(ditos() + m_erros.join(u'|')));
        });
        // The IS NULL tests come back as t or f. "f|f|t" says both empty texts came back empty and
        // the NULL stayed NULL.
        QCOMPARE(instrucao(7, QStringLiteral("concat_ws('|', valor, data_vencimento_boleto, data_pagamento_boleto, "
                                             "hora_consulta_saldo, descricao_modalidade IS NULL, instrucao IS NULL, "
                                             "carteira IS NULL)")),
                 QStringLiteral("9999999999999.99|2018-11-04|2018-11-04|00:30:15|f|f|t"));
    }

    // Two clerks on one instruction: each one's change kept; the same column refused with the
    // conflict's message, the editor in edit with what was typed.
    void doisEscrivaesMesmaInstrucao_data() {
        // SET clause that the second session runs on row 3.
        QTest::addColumn<QString>("outro");
        QTest::addColumn<bool>("conflito");
        QTest::newRow("other column") << "nosso_numero = '123'" << false;
        QTest::newRow("same column") << "valor = 3.00" << true;
    }
    void doisEscrivaesMesmaInstrucao() {
        QFETCH(QString, outro);
        QFETCH(bool, conflito);
        abre({OperacaoModalidade::Altera, 11, 3, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The amount is typed first, so the other session's change falls between the editor
            // reading the row and saving it.
            QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("edValorItau")), QStringLiteral("31,00")));
            // A separate libpq connection for the other clerk, closed before this editor saves.
            PGconn* outroEscrivao = m_f->m_tdb.connect();
            brexa::test::execOn(outroEscrivao, QStringLiteral("UPDATE brexa_fin.titulo_pagar_modalidade SET %1 "
                                                              "WHERE id_titulo_pagar_modalidade = 3").arg(outro));
            PQfinish(outroEscrivao);
            m->B_Grava->click();
            // The editor stays open only on a conflict.
            QCOMPARE(m->isVisible(), conflito);
            if (conflito) {
                QVERIFY2(ditos().contains(QStringLiteral("Outro usuário alterou este registro")), qPrintable(ditos()));
                QCOMPARE(m->MainTable->state(), brexa::db::DataSet::State::Edit);
                QCOMPARE(m->MainTable->fieldByName(QStringLiteral("VALOR")).asDecimal(), *brexa::db::Decimal::fromString(QStringLiteral("31")));
                fecha(m);
            }
        });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
        // Without a conflict both values are stored, "31.00|123". With one, only the other clerk's
        // 3.00 is stored, and the NULL nosso_numero drops out of concat_ws.
        QCOMPARE(instrucao(3, QStringLiteral("concat_ws('|', valor, nosso_numero)")),
                 conflito ? QStringLiteral("3.00") : QStringLiteral("31.00|123"));
    }

    // Two clerks adding instructions to one title at once: the second waits for the first and
    // reads its instruction, so the sum never exceeds the title.
    void doisEscrivaesMesmoTitulo() {
        // The other clerk's save, in a process of its own: it holds the title's lock while its
        // instruction of 50,00 is written and not yet committed.
        QProcess outro;
        // psql runs the other clerk's save in its own process. It locks title 11's row with FOR
        // UPDATE, inserts 50.00 as id 90, sleeps 1.5 s and commits. ON_ERROR_STOP makes any
        // failing statement end psql with a nonzero code, which is checked below.
        outro.setProgram(QStringLiteral("psql"));
        outro.setArguments({m_f->m_tdb.conninfo(), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-c"),
                            QStringLiteral("BEGIN; SELECT 1 FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11 FOR UPDATE; "
                                           "INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                                           "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                                           "VALUES (90, 11, 50.00, '01', 1); SELECT pg_sleep(1.5); COMMIT;")});
        outro.start();
        QVERIFY(outro.waitForStarted());
        // Polls for up to 20 s until a granted RowShareLock on titulo_pagar appears, the table
        // lock that SELECT FOR UPDATE takes. The editor therefore saves only while the other
        // transaction holds the row.
        QTRY_VERIFY_WITH_TIMEOUT(banco(QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
                                                      "WHERE c.relname = 'titulo_pagar' AND l.mode = 'RowShareLock' AND l.granted")) != u"0",
                                 20000);
        abre({OperacaoModalidade::Novo, 11, 0, false, {{"CODIGO_BANCO_MODALIDADE", 1}}},
             [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                 // 10 + 20 + 30 + 5 are stored: 35,00 was free before the other clerk's 50,00.
                 QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("edValorBB")), QStringLiteral("35,00")));
                 // The save waits for the row, then sees 65.00 + 50.00 + 35.00 = 150.00 against
                 // 100,00 and refuses.
                 m->B_Grava->click();
                 QVERIFY(m->isVisible());
                 QVERIFY2(ditos().contains(QStringLiteral("ultrapassa o valor do título")), qPrintable(ditos()));
                 // Back in edit, the instruction still to be inserted with what was typed.
                 QCOMPARE(m->MainTable->state(), brexa::db::DataSet::State::Edit);
                 // The update status is still Insert, so a later save would insert the row rather
                 // than update it.
                 QCOMPARE(m->MainTable->updateStatus(), std::optional(brexa::db::UpdateKind::Insert));
                 QCOMPARE(m->MainTable->fieldByName(QStringLiteral("VALOR")).asDecimal(), *brexa::db::Decimal::fromString(QStringLiteral("35")));
                 fecha(m);
             });
        // Waits only when psql is still running.
        if (outro.state() != QProcess::NotRunning) QVERIFY(outro.waitForFinished(20000));
        QCOMPARE(outro.exitCode(), 0);
        // 10 + 20 + 30 + 5 + 50 = 115.00: the other clerk's row is committed, and no row of this
        // editor above id 100 was stored.
        QCOMPARE(banco(QStringLiteral("SELECT sum(valor) FROM brexa_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("115.00"));
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade > 100")),
                 QStringLiteral("0"));
    }

    // A login that may only read: no road saves or asks, and the row stays as stored.
    void somenteLeitura() {
        // Rights row for login OPERADOR with no_update set.
        m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) "
                                       "VALUES ('OPERADOR', 0, 1, 0)"));
        const QString antes = linha(2);
        abre({OperacaoModalidade::Altera, 11, 2, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // Row 2 appears exactly as stored, nothing emptied, unlike the change opening made
            // with the right.
            QCOMPARE(colunas(*m->MainTable, QString::fromLatin1(kContaPix)), QStringLiteral("104|0104|1|4444|2|QR|02|a@b.c"));
            QVERIFY(!m->B_Grava->isEnabled() && !m->B_Novo->isEnabled());
            // The actions are triggered although their buttons are off, and the amount is changed
            // directly; Escape must still close without a single message.
            m->Grava1->trigger();
            m->Novo1->trigger();
            m->MainTable->fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("1"));
            const qsizetype ditosAntes = m_msgs->texts().size();
            QTest::keyClick(m, Qt::Key_Escape);
            QVERIFY(!m->isVisible());
            QCOMPARE(ditos(ditosAntes), QString());
        });
        QCOMPARE(linha(2), antes);
    }

    // The supplier lookups of a new row ignore a missing value only: a session lost there reaches
    // the clerk.
    void conexaoPerdidaNaBusca() {
        // Backend pid of the fixture's connection m_conn, which the other session ends.
        const int pid = PQbackendPID(m_f->m_conn);
        QProcess outro;
        abre({OperacaoModalidade::Novo, 11, 0, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The lookup's failure reaches the handler either as the server's termination text or
            // as the client's lost-connection text.
            QVERIFY2(m_erros.join(u'|').contains(QStringLiteral("terminat"), Qt::CaseInsensitive) ||
                         m_erros.join(u'|').contains(QStringLiteral("conexão"), Qt::CaseInsensitive),
                     qPrintable(m_erros.join(u'|')));
            // The supplier's bank never reached the new row.
            QVERIFY(m->MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).isNull());
            m_msgs->answer(MsgDlgBtn::No);
            m->B_Sair->click();
        }, [&] {
            // Another session takes the supplier table, and ends the clerk's session while the
            // lookup waits for it.
            outro.setProgram(QStringLiteral("psql"));
            // psql takes an exclusive lock on fornecedor, sleeps 4 s, then ends the pid taken
            // above with pg_terminate_backend, and commits.
            outro.setArguments({m_f->m_tdb.conninfo(), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-c"),
                                QStringLiteral("BEGIN; LOCK TABLE brexa_mat.fornecedor IN ACCESS EXCLUSIVE MODE; "
                                               "SELECT pg_sleep(4); SELECT pg_terminate_backend(%1); COMMIT;")
                                    .arg(pid)});
            outro.start();
            QVERIFY(outro.waitForStarted());
            // Waits until the exclusive lock is granted, so the editor's supplier lookup has to
            // block on it.
            QTRY_VERIFY_WITH_TIMEOUT(banco(QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
                                                          "WHERE c.relname = 'fornecedor' AND l.mode = 'AccessExclusiveLock' "
                                                          "AND l.granted")) != u"0",
                                     20000);
        });
        // psql must have finished cleanly.
        if (outro.state() != QProcess::NotRunning) QVERIFY(outro.waitForFinished(20000));
        QCOMPARE(outro.exitCode(), 0);
        // Still the six seeded rows: the lost session inserted nothing.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar_modalidade")), QStringLiteral("6"));
    }

    // A slip typed into the Santander entry: the checks first (a mistyped amount, factor or digit
    // of a line is refused and nothing is stored), then the code and, on Enter or on leaving a
    // line, the bank's field map into the row and its grid.
    void entradaBoleto_data() {
        // Index of the entry's layout group: 0 takes a code, 1 takes a line, as the row names
        // show.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("enter"); // Enter pressed instead of leaving the edit
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("codigo");   // CODIGO_BARRA_BOLETO after
        QTest::addColumn<QString>("documento"); // VALOR_DOCUMENTO after
        const QString codigo = QStringLiteral("03394561400000178329632964000000000012520102");
        const QString linha = QStringLiteral("03399632906400000000600125201020456140000017832");
        const QString linhaErrada = QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
        const QString codigoErrado =
            QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
        QTest::newRow("published Santander line: code and the line's map")
            << 1 << linha << false << QString() << codigo << "178.32";
        QTest::newRow("published Santander code left: the code, no map") << 0 << codigo << false << QString() << codigo << "1";
        QTest::newRow("published Santander code, Enter: the code's map, then the exit")
            << 0 << codigo << true << QString() << codigo << "178.32";
        // Raises one digit by one, wrapping 9 to 0, so the altered line differs from the valid one
        // in that place only.
        QString amount = linha;
        amount[44] = amount[44] == u'9' ? u'0' : QChar(amount[44].unicode() + 1);
        QTest::newRow("line with a mistyped amount") << 1 << amount << false << linhaErrada << "ANTIGO" << "1";
        QString fator = linha;
        fator[34] = fator[34] == u'9' ? u'0' : QChar(fator[34].unicode() + 1);
        QTest::newRow("line with a mistyped factor") << 1 << fator << false << linhaErrada << "ANTIGO" << "1";
        // The digit at index 9 is replaced with '5'.
        QTest::newRow("line with a wrong field digit")
            << 1 << linha.left(9) + u'5' + linha.mid(10) << false << linhaErrada << "ANTIGO" << "1";
        // 46 characters, one short of the valid line's 47.
        QTest::newRow("line one digit short") << 1 << linha.left(46) << false
                                              << "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!" << "ANTIGO" << "1";
        // One digit of the code is replaced with '0' before Enter.
        QTest::newRow("Enter on a code with a wrong digit: no map")
            << 0 << codigo.left(4) + u'0' + codigo.mid(5) << true << codigoErrado << "ANTIGO" << "1";
        // "!" has the wrong length: the check that Enter runs reports it.
        QTest::newRow("Enter on \"!\": no map; the exit refuses its length")
            << 0 << "!" << true << "Atenção! Quantidade de dígitos do Código de Barra Incorreta!" << "ANTIGO" << "1";
    }
    void entradaBoleto() {
        QFETCH(int, layout);
        QFETCH(QString, texto);
        QFETCH(bool, enter);
        QFETCH(QString, mensagem);
        QFETCH(QString, codigo);
        QFETCH(QString, documento);
        // Bank 33 gets bar-code type 7001 with one map row for layout 0 and two for layout 1, as
        // the grid check shows. Row 7 holds the code ANTIGO and the document value 1.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.banco (codigo_banco, nome) VALUES (33, 'Santander') ON CONFLICT DO NOTHING;"
            "INSERT INTO brexa_fin.tipo_codbar VALUES (7001, 33, 'Santander', 1);"
            "INSERT INTO brexa_fin.config_boleto VALUES (1, 33, 7001, 0, 1, 'Valor', 'VALOR_DOCUMENTO', 10, 10),"
            " (2, 33, 7001, 1, 2, 'Valor', 'VALOR_DOCUMENTO', 38, 10), (3, 33, 7001, 1, 3, 'Banco', 'CODIGO_BANCO', 1, 3);"
            "INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
            " modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, pagamento_fgts, codigo_indice,"
            " codigo_barra_boleto, valor_documento, id_tipo_codbar)"
            " VALUES (7, 11, 30.00, '30', 'Liquidação de Títulos', 33, 0, 1, 'ANTIGO', 1, 7001)"));
        abre({OperacaoModalidade::Altera, 11, 7, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The layout is chosen before anything is typed.
            m->posicionaGrupo(m->grupo(QStringLiteral("rgTipoLayoutSantander")), layout);
            auto* e = m->findChild<QLineEdit*>(QStringLiteral("edtCodBarSantander"));
            QVERIFY(e);
            const qsizetype antes = m_msgs->texts().size();
            e->setFocus();
            // setText alone runs neither the checks nor the map; the Enter key or the exit below
            // does.
            e->setText(texto);
            if (enter) QTest::keyClick(e, Qt::Key_Return);
            else QCOMPARE(brexa::widgets::FieldLink::of(e)->tryExit(), mensagem.isEmpty());
            // The messages are compared whole, so a valid entry must produce none.
            QCOMPARE(ditos(antes), mensagem);
            const brexa::db::DataSet& d = *m->MainTable;
            QCOMPARE(d.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString(), codigo);
            QCOMPARE(d.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).asDecimal(), *brexa::db::Decimal::fromString(documento));
            // The map never touches the amount of 30.
            QCOMPARE(d.fieldByName(QStringLiteral("VALOR")).asDecimal(), brexa::db::Decimal(30));
            // The grid shows the map of the layout in use, with the row's values.
            QStringList grade;
            for (const auto& c : m->gradeCampos())
                grade << c.descricao + u'=' + c.valor;
            // The grid is checked only when a map was applied; layout 1 adds "Banco=033".
            if (documento != u"1")
                QCOMPARE(grade.join(u'|'), layout == 1 ? QStringLiteral("Valor=178,32|Banco=033") : QStringLiteral("Valor=178,32"));
            fecha(m);
        });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
        // fecha's No dropped everything the map wrote.
        QCOMPARE(instrucao(7, QStringLiteral("codigo_barra_boleto || '|' || valor_documento::text")),
                 QStringLiteral("ANTIGO|1.00"));
    }
    // A grid value the clerk changes goes back into the row; one only shown never does.
    void gradeCampos() {
        // Bank 341 gets bar-code type 7002 with two layout-0 entries, Valor and Nosso Número, and
        // row 3 is bound to it.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.tipo_codbar VALUES (7002, 341, 'Itaú', 1);"
            "INSERT INTO brexa_fin.config_boleto VALUES (1, 341, 7002, 0, 1, 'Valor', 'VALOR_DOCUMENTO', 10, 10),"
            " (2, 341, 7002, 0, 2, 'Nosso Número', 'NOSSO_NUMERO', 23, 9);"
            "UPDATE brexa_fin.titulo_pagar_modalidade SET id_tipo_codbar = 7002 WHERE id_titulo_pagar_modalidade = 3"));
        abre({OperacaoModalidade::Altera, 11, 3, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // Type 7002 is bank 341's; bank 1 has none and gives 0.
            QCOMPARE(m->TipoCodBarPadraoBanco(341), 7002);
            QCOMPARE(m->TipoCodBarPadraoBanco(1), 0);
            m->MontaGridCampoBoleto();
            auto* g = m->findChild<QTableWidget*>(QStringLiteral("grdCampoBoleto_TabDupBancariaItau"));
            QVERIFY(g);
            QCOMPARE(g->rowCount(), 2);
            // The grid shows "0" and " " while the row holds neither value.
            QCOMPARE(g->item(0, 1)->text(), QStringLiteral("0"));
            QCOMPARE(g->item(1, 1)->text(), QStringLiteral(" "));
            g->item(1, 1)->setText(QStringLiteral("12345"));
            // Pushes the grid back into the row. Only the edited cell arrives: NOSSO_NUMERO
            // becomes 12345, and VALOR_DOCUMENTO stays NULL despite the grid's "0".
            m->SetaValorCampoBoleto(true);
            const brexa::db::DataSet& d = *m->MainTable;
            QCOMPARE(d.fieldByName(QStringLiteral("NOSSO_NUMERO")).asString(), QStringLiteral("12345"));
            QVERIFY(d.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).isNull());
            fecha(m);
        });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
    }
    // A collection code on the Bradesco tax tab: blocks, line, value and due date into the row; a
    // code without a value keeps the amount; a due date before the issue is not taken.
    void contaTributo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("vencimento");
        // A valid code whose 48-character line is compared in full.
        QTest::newRow("Febraban collection layout 8461... (published)")
            << "84610000000246100291100054603390069589506108" << QString()
            << "846100000005246100291102005460339004695895061080" << "24.61" << "2001-01-01";
        // Inserts the modulo-11 digit of the 43 given digits after the third one, turning 43
        // digits into 44.
        const auto codigo = [](const QString& sem) {
            return sem.left(3) + QString::number(brexa::DigitoModulo(sem, 11)) + sem.mid(3);
        };
        const QString futuro = codigo(QStringLiteral("8280000001234500012099123100000000000000000"));
        QTest::newRow("due 2099-12-31 taken") << futuro << QString() << QString() << "123.45" << "2099-12-31";
        const QString passado = codigo(QStringLiteral("8280000001234500012018110400000000000000000"));
        // The due date lies before the issue, so the seeded 2001-01-01 stays, while the value is
        // still taken.
        QTest::newRow("due 2018-11-04 before the issue: kept as it was")
            << passado << QString() << QString() << "123.45" << "2001-01-01";
        const QString zero = codigo(QStringLiteral("8280000000000000012099123100000000000000000"));
        // A zero value keeps the amount of 30, while the due date is taken.
        QTest::newRow("no value: the amount kept") << zero << QString() << QString() << "30" << "2099-12-31";
        QTest::newRow("43 digits refused") << futuro.left(43) << "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"
                                           << "" << "30" << "2001-01-01";
    }
    void contaTributo() {
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, linha);
        QFETCH(QString, valor);
        QFETCH(QString, vencimento);
        // Bank 237 with row 8, modality 11, due 2001-01-01.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.banco (codigo_banco, nome) VALUES (237, 'Bradesco') ON CONFLICT DO NOTHING;"
            "INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
            " modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, pagamento_fgts, codigo_indice,"
            " data_vencimento_boleto) VALUES (8, 11, 30.00, '11', 'Tributos', 237, 0, 1, DATE '2001-01-01')"));
        abre({OperacaoModalidade::Altera, 11, 8, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            auto* e = m->findChild<QLineEdit*>(QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra"));
            QVERIFY(e);
            const qsizetype antes = m_msgs->texts().size();
            // Accepted exactly when no message is expected.
            QCOMPARE(digita(e, codigo), mensagem.isEmpty());
            QCOMPARE(ditos(antes), mensagem);
            const brexa::db::DataSet& d = *m->MainTable;
            if (!linha.isEmpty()) QCOMPARE(d.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).asString(), linha);
            // An accepted code fills a 48-character line; a refused one leaves it empty.
            QCOMPARE(d.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).asString().size(), mensagem.isEmpty() ? 48 : 0);
            QCOMPARE(d.fieldByName(QStringLiteral("VALOR")).asDecimal(), *brexa::db::Decimal::fromString(valor));
            QCOMPARE(d.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).asDate(), QDate::fromString(vencimento, Qt::ISODate));
            auto* v = m->findChild<QLineEdit*>(QStringLiteral("edtDataVencimentoCtaTriComCodigoBarra"));
            // The due-date edit locks only when a code was accepted and its due date taken, so the
            // row that kept its past date stays editable.
            QCOMPARE(v->isReadOnly(), mensagem.isEmpty() && vencimento != u"2001-01-01");
            fecha(m);
        });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
    }

    // "Atualizar Fornecedor": the instruction's PIX key (banks 41, 237, 341, 637 with 45 or 47) or
    // else its bank account into the title's supplier, in a unit of its own; inside an open unit
    // of the caller it commits nothing; answered No, nothing.
    void atualizaFornecedor_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("resposta"); // Y or N
        QTest::addColumn<bool>("unidadeAberta");
        QTest::addColumn<QString>("fornecedor"); // banco|agência|dígito|conta|dígito|tipo|chave after
        QTest::addColumn<QString>("mensagens");
        // Supplier 100 as seeded.
        const QString antes = QStringLiteral("341|1234|5|98765|4|03|11111111000111");
        const QString pergunta =
            QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?");
        // Row 2 stores its key type 02 and its key in capitals, and leaves the account alone; only
        // the question appears.
        QTest::newRow("Banrisul 45: the key, in capitals") << 2 << "Y" << false << "341|1234|5|98765|4|02|A@B.C"
                                                           << pergunta;
        // Row 1 with the account set below stores bank 237's account and leaves the key alone; a
        // confirmation follows the question.
        QTest::newRow("BB 01: the account") << 1 << "Y" << false << "237|0002|8|66666|2|03|11111111000111"
                                            << pergunta + QStringLiteral("|Dados atualizados!");
        QTest::newRow("answered No") << 1 << "N" << false << antes << pergunta;
        // Yes inside a transaction the case opened: the confirmation appears, yet the rollback
        // undoes the change.
        QTest::newRow("inside the caller's open unit: its commit is the caller's")
            << 1 << "Y" << true << antes << pergunta + QStringLiteral("|Dados atualizados!");
    }
    void atualizaFornecedor() {
        QFETCH(int, id);
        QFETCH(QString, resposta);
        QFETCH(bool, unidadeAberta);
        QFETCH(QString, fornecedor);
        QFETCH(QString, mensagens);
        abre({OperacaoModalidade::Altera, 11, id, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            brexa::db::DataSet& d = *m->MainTable;
            // Row 1 stores no account; these columns are what the update writes into the supplier.
            if (id == 1) {
                d.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(237);
                d.fieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).setAsString(QStringLiteral("0002"));
                d.fieldByName(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).setAsString(QStringLiteral("8"));
                d.fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).setAsString(QStringLiteral("66666"));
                d.fieldByName(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).setAsString(QStringLiteral("2"));
            }
            brexa::db::Database& base = *brexa::db::Database::find(QStringLiteral("Data_Base"));
            // Opens the caller's unit on the same database the editor uses.
            if (unidadeAberta) base.startTransaction();
            const qsizetype antes = m_msgs->texts().size();
            m_msgs->answer(resposta == u"Y" ? MsgDlgBtn::Yes : MsgDlgBtn::No);
            m->B_AtualizaCadForn->click();
            QCOMPARE(ditos(antes), mensagens);
            if (unidadeAberta) {
                // The click did not end the caller's transaction, and rolling it back removes the
                // supplier change.
                QVERIFY(base.inTransaction());
                base.rollback();
            }
            fecha(m);
        });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
        QCOMPARE(banco(QStringLiteral("SELECT concat_ws('|', codigo_banco, codigo_agencia, digito_agencia, "
                                      "conta_corrente_fornecedor, digito_conta_corrente, tipo_chave, chave_pix) "
                                      "FROM brexa_mat.fornecedor WHERE codigo_fornecedor = 100")),
                 fornecedor);
    }
    // The session ended by the server while the supplier is written: nothing stored, the clerk
    // told that the supplier was not updated and that the connection was lost.
    void atualizaFornecedorConexaoPerdida() {
        // Trigger that ends the writing session from inside the supplier update and then sleeps,
        // so the UPDATE never completes and nothing commits.
        m_f->m_tdb.exec(QStringLiteral(
            "CREATE FUNCTION public.encerra_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ "
            "BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); RETURN NEW; END $$;"
            "CREATE TRIGGER encerra_sessao BEFORE UPDATE ON brexa_mat.fornecedor "
            "FOR EACH ROW EXECUTE FUNCTION public.encerra_sessao();"));
        abre({OperacaoModalidade::Altera, 11, 2, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            const qsizetype antes = m_msgs->texts().size();
            m_msgs->answer(MsgDlgBtn::Yes);
            m->B_AtualizaCadForn->click();
            // The failure notice must be the last message.
            QVERIFY2(ditos(antes).endsWith(QStringLiteral("|Não foi possível atualizar os dados no cad. do forncedor!")),
                     qPrintable(ditos(antes)));
            QVERIFY2(m_erros.join(u'|').contains(QStringLiteral("conexão com o banco de dados foi perdida")),
                     qPrintable(m_erros.join(u'|')));
            // The expected error is removed once checked.
            m_erros.clear();
            m_msgs->answer(MsgDlgBtn::No);
            m->B_Sair->click();
        });
        // Key type and key are as seeded.
        QCOMPARE(banco(QStringLiteral("SELECT concat_ws('|', tipo_chave, chave_pix) FROM brexa_mat.fornecedor "
                                      "WHERE codigo_fornecedor = 100")),
                 QStringLiteral("03|11111111000111"));
    }

    // A key refused on leaving it: the clerk is told and the row keeps the key as typed.
    void chavePixSaida() {
        abre({OperacaoModalidade::Altera, 11, 2, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            auto* chave = m->findChild<QLineEdit*>(QStringLiteral("edt_Sofisa_chave_pix"));
            QVERIFY(chave);
            // The message below ties button 2 to the CPF/CNPJ type.
            m->grupo(QStringLiteral("ckb_Sofisa_tipo_chave_pix"))->button(2)->click();
            const qsizetype antes = m_msgs->texts().size();
            // 12 characters is neither 11 nor 14.
            QVERIFY(!digita(chave, QStringLiteral("123456789012")));
            QCOMPARE(ditos(antes), QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
            // The refused key stays in the row as typed.
            QCOMPARE(m->MainTable->fieldByName(QStringLiteral("CHAVE_PIX")).asString(), QStringLiteral("123456789012"));
            m->grupo(QStringLiteral("ckb_Sofisa_tipo_chave_pix"))->button(1)->click();
            // An e-mail key is accepted and stored in capitals.
            QVERIFY(digita(chave, QStringLiteral("fin@forn.example")));
            QCOMPARE(m->MainTable->fieldByName(QStringLiteral("CHAVE_PIX")).asString(), QStringLiteral("FIN@FORN.EXAMPLE"));
            // The phone type: digits only, "+55" in front.
            m->grupo(QStringLiteral("ckb_Sofisa_tipo_chave_pix"))->button(0)->click();
            // "11a98887777" loses the "a", leaving 1198887777, and gains "+55": "+551198887777".
            QVERIFY(digita(chave, QStringLiteral("11a98887777")));
            QCOMPARE(m->MainTable->fieldByName(QStringLiteral("CHAVE_PIX")).asString(), QStringLiteral("+551198887777"));
            QCOMPARE(chave->maxLength(), 14);
            fecha(m);
        });
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
    }

    // The reader over a pseudo-terminal: a line lands trimmed in the entry of the bank's tab for
    // the modality, a second replaces it; the LEDs' labels follow the port.
    void leitorSerial_data() {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("alvo");
        // Bank 237 carries CNAB 240 in the seed; the modality decides which entry receives the
        // scan.
        QTest::newRow("237 CNAB 240, 31: the slip entry") << "31" << "edtCodBarBradesco";
        QTest::newRow("237 CNAB 240, 11: the bill bar code") << "11" << "edtCodBarraBradescoCtaTriComCodigoBarra";
    }
    void leitorSerial() {
        QFETCH(QString, modalidade);
        QFETCH(QString, alvo);
        int mestre = -1, escravo = -1;
        char nome[256] = {};
        // openpty gives a master the test writes to and a slave whose device name the reader is
        // told to open.
        QVERIFY(::openpty(&mestre, &escravo, nome, nullptr, nullptr) == 0);
        // Row 8 with the case's modality.
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
            " modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, pagamento_fgts, codigo_indice)"
            " VALUES (8, 11, 30.00, '%1', 'Boleto', 237, 0, 1)").arg(modalidade));
        abre({OperacaoModalidade::Altera, 11, 8, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            QVERIFY(!m->leitorConectado()); // no parameters for this station yet
            // Station parameters keyed by the current company and the upper-cased client machine
            // name, with the pty slave as the port.
            m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor,"
                                           " bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor,"
                                           " controle_fluxo_leitor) VALUES (%1, '%2', '%3', 115200, 8, 1, 'Nenhum', 'Nenhum')")
                                .arg(brexa::core::EmpresaAtual().toInt())
                                .arg(brexa::NomeMaquinaCliente().toUpper(), QString::fromLatin1(nome)));
            const qsizetype antes = m_msgs->texts().size();
            // A successful opening shows no message and switches the label.
            m->ConfiguraLeitorCodBar();
            QCOMPARE(ditos(antes), QString());
            QVERIFY(m->leitorConectado());
            QCOMPARE(m->ComPortLeitor->baudRate(), 9600);
            QCOMPARE(m->findChild<QLabel*>(QStringLiteral("lblLeitor_TabDupBancariaBradesco"))->text(),
                     QStringLiteral("Leitor CodBar ativado"));
            // Reads the target's bound field when it has one, otherwise the edit's text.
            const auto valor = [&] {
                auto* e = m->findChild<QLineEdit*>(alvo);
                auto* l = brexa::widgets::FieldLink::of(e);
                return l && l->field() ? l->field()->asString() : e->text();
            };
            // Returns true only when every byte was written in one call.
            const auto envia = [&](const char* linha) { return ::write(mestre, linha, std::strlen(linha)) == ssize_t(std::strlen(linha)); };
            // Spaces around the line and the CRLF are stripped. QTRY polls while the event loop
            // delivers the port data.
            QVERIFY(envia("  23799755200003700003381260007827139500006330 \r\n"));
            QTRY_COMPARE(valor(), QStringLiteral("23799755200003700003381260007827139500006330"));
            // The second line replaces the first instead of being added to it.
            QVERIFY(envia("84610000000246100291100054603390069589506108\r\n"));
            QTRY_COMPARE(valor(), QStringLiteral("84610000000246100291100054603390069589506108"));
            // Scanning applies no map and runs no check.
            QCOMPARE(ditos(antes), QString());
            // Settings the port refuses: the reader's error, and it stays off.
            for (const char* recusada : {"porta_leitor = 'COM1'", "porta_leitor = '/etc/passwd'", "bits_parada_leitor = 1.5"}) {
                // Each pass first sets the pty name back as the port and then applies the one
                // refused setting. For 'COM1' that second update replaces the port.
                m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_pcp.parametro_balanca SET porta_leitor = '%1'; "
                                               "UPDATE brexa_pcp.parametro_balanca SET %2")
                                    .arg(QString::fromLatin1(nome), QString::fromLatin1(recusada)));
                const qsizetype n = m_msgs->texts().size();
                m->ConfiguraLeitorCodBar();
                QVERIFY2(ditos(n).startsWith(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!")),
                         recusada);
                QVERIFY(!m->leitorConectado());
                // The stop bits are restored, so each pass changes only its own setting.
                m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_pcp.parametro_balanca SET bits_parada_leitor = 1"));
            }
            // After the refusals the label reads deactivated.
            QCOMPARE(m->findChild<QLabel*>(QStringLiteral("lblLeitor_TabDupBancariaBradesco"))->text(),
                     QStringLiteral("Leitor CodBar desativado"));
            fecha(m);
        });
        ::close(mestre);
        ::close(escravo);
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
    }

    // The session ended by the server while the instruction is written: nothing stored, the editor
    // in edit, nothing typed lost, the clerk told.
    void conexaoPerdida() {
        // Same trigger as in atualizaFornecedorConexaoPerdida, here on the instruction table.
        m_f->m_tdb.exec(QStringLiteral(
            "CREATE FUNCTION public.encerra_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ "
            "BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); RETURN NEW; END $$;"
            "CREATE TRIGGER encerra_sessao BEFORE UPDATE ON brexa_fin.titulo_pagar_modalidade "
            "FOR EACH ROW EXECUTE FUNCTION public.encerra_sessao();"));
        abre({OperacaoModalidade::Altera, 11, 3, false, {}}, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // A changed amount, so Grava has a row to write.
            QVERIFY(digita(m->findChild<QLineEdit*>(QStringLiteral("edValorItau")), QStringLiteral("29,00")));
            m->B_Grava->click();
            QVERIFY(m->isVisible());
            QVERIFY2(m_erros.join(u'|').contains(QStringLiteral("conexão com o banco de dados foi perdida")),
                     qPrintable(m_erros.join(u'|')));
            // The editor stays in edit with the typed 29 after the session is lost.
            QCOMPARE(m->MainTable->state(), brexa::db::DataSet::State::Edit);
            QCOMPARE(m->MainTable->fieldByName(QStringLiteral("VALOR")).asDecimal(), *brexa::db::Decimal::fromString(QStringLiteral("29")));
            m_msgs->answer(MsgDlgBtn::No);
            m->B_Sair->click();
        });
        // The stored amount is still the seeded 30.00.
        QCOMPARE(instrucao(3, QStringLiteral("valor::text")), QStringLiteral("30.00"));
    }
};

// QTEST_MAIN supplies main(). It creates the QApplication the widgets need and runs each private
// slot, with init and cleanup around every test function and data row.
QTEST_MAIN(TstModalidadePagamento)
#include "tst_modalidade_pagamento.moc"
