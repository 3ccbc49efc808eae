// The payment-instruction editor seen from outside, as a clerk drives it on a real database: what
// each kind of opening leaves in the row and on the controls, that looking stores nothing, the
// Banrisul PIX refusals on the whole modality code, two clerks on one instruction and on one title,
// a session lost in the middle of a save, values at their limits and typing the editor must refuse.
#include "boundfixture.h"
#include "quandoabrir.h"
#include "titulos_fixture.h"

#include "TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"

#include "base/Abort.h"
#include "db/database.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::banking::TF_Titulo_Pagar_Detalhe_Modalidade;
using brexa::payables::TF_Titulo_Pagar;
using brexa::payables::TF_Titulo_Pagar_Detalhe;
using Op = brexa::payables::GanchosTituloPagar::OperacaoModalidade;

namespace {

// Title 11 (100,00) of supplier 100: a BB credit with no account of its own (1) and a Banrisul PIX
// transfer (2); title 12 has a favoured party and a BB credit (3); title 16 stands for a closed
// invoice's title (4).
const char* const kInstrucoes = R"SQL(
UPDATE brexa_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '1234', digito_agencia = '5',
       conta_corrente_fornecedor = '98765', digito_conta_corrente = '4', tipo_pessoa = 'J', tipo_chave = '03',
       chave_pix = '11111111000111'
 WHERE codigo_fornecedor = 100;
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, situacao)
  VALUES (200, 'Outro Favorecido SA', '44.444.444/0001-44', 1000, 'A');
INSERT INTO brexa_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico) VALUES
  (1, 'Banco do Brasil', 1), (41, 'Banrisul', 1), (104, 'Caixa', 1);
UPDATE brexa_fin.titulo_pagar SET codigo_favorecido = 200 WHERE sequencial_titulo_pagar = 12;
INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_banco_fornecedor,
  codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
  codigo_compensacao, tipo_chave, chave_pix, pix_qrcode, pagamento_fgts, codigo_indice)
VALUES
  (1, 11, 10.00, '01', 'Crédito Conta Corrente', 1, NULL, NULL, NULL, NULL, NULL, '018', NULL, NULL, NULL, 0, 1),
  (2, 11, 20.00, '45', 'Transferências via PIX', 41, 104, '0104', '1', '4444', '2', '009', '02', 'x@y.z', 'QR', 0, 1),
  (3, 12, 10.00, '01', 'Crédito Conta Corrente', 1, NULL, NULL, NULL, NULL, NULL, '018', NULL, NULL, NULL, 0, 1),
  (4, 16, 20.00, '45', 'Transferências via PIX', 41, 104, '0104', '1', '4444', '2', '009', '02', 'x@y.z', 'QR', 0, 1);
SELECT setval('brexa_fin.sq_titulo_pagar_modalidade', 500);
)SQL";

// The creditor account columns and then the QR code, in the order that colunas joins them. The
// conta strings in situacoes_data follow this order: "341|1234|5|98765|4|" is bank, agency, agency
// digit, account and account digit, with the empty QR code after the last bar.
const char* const kConta = "CODIGO_BANCO_FORNECEDOR|CODIGO_AGENCIA_FORNECEDOR|DIGITO_AGENCIA_FORNECEDOR|"
                           "CONTA_CORRENTE_FORNECEDOR|DIGITO_CONTA_FORNECEDOR|PIX_QRCODE";

// These three refusals are compared exactly against what the editor says in banrisulPix. Any
// change of wording in the editor, including the spelling "prenchido", has to be copied here.
const QString kSomentePix = QStringLiteral(
    "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
const QString kTipoPix = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o "
                                        "campo \"Tipo PIX\" prenchido! Por favor verifique");
const QString kChavePix = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório "
                                         "o campo \"CHAVE PIX\" prenchido! Por favor verifique");

// Reads each field named in the bar-separated list as a string and joins the results with '|'. A
// field that reads as empty leaves two bars side by side, so the row whose account was cleared
// gives "|||||".
QString colunas(const brexa::db::DataSet& d, const char* nomes) {
    QStringList v;
    for (const QString& n : QString::fromLatin1(nomes).split(u'|'))
        v << d.fieldByName(n).asString();
    return v.join(u'|');
}

// Types into the edit as a clerk does and leaves it; false when leaving was refused.
bool tecla(QLineEdit* e, const QString& texto) {
    // Focus comes first so the key clicks reach this edit. Select-all then Backspace clears the
    // current text, so the typed text replaces it instead of adding to it.
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    // Each character is sent as its Latin-1 key. The texts typed in this file are only digits, a
    // comma and ASCII letters.
    for (const QChar c : texto)
        QTest::keyClick(e, c.toLatin1());
    // tryExit asks the field link to accept the typed text as if focus left the edit. An edit with
    // no link has nothing to refuse, so it counts as left.
    auto* link = brexa::widgets::FieldLink::of(e);
    return link ? link->tryExit() : true;
}

} // namespace

// Each test function, and each data row, gets a fresh database fixture. A recording message
// service is put in scope so that dialogs are recorded and answered without a person. Exception
// texts are collected in m_erros. Tests drive editors through abre and then check the stored rows
// with instrucoes or banco.
class TstExternoModalidade : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    // Holds every message text shown and the answer to give. fecha reads it and sets its answer.
    // The scope object in m_escopo shares it.
    std::shared_ptr<RecordingMessageService> m_msgs;
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    // Made on first use by navegador and deleted in cleanup, so each test starts with a new
    // browser.
    TF_Titulo_Pagar* m_nav = nullptr;
    // Texts of the exceptions caught by the handler that init installs. ditos adds them after the
    // messages, so one check sees both.
    QStringList m_erros;

    // Returns the single value of a query run through the fixture's test database handle.
    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    // Turns the whole instruction table into JSON rows in id order, joined by '|'. Comparing this
    // string before and after a step catches a change to any column, and any added or removed row.
    QString instrucoes() const {
        return banco(QStringLiteral("SELECT string_agg(row_to_json(m)::text, '|' ORDER BY id_titulo_pagar_modalidade) "
                                    "FROM brexa_fin.titulo_pagar_modalidade m"));
    }
    // Messages from index desde onward, then every recorded exception. Callers pass the message
    // count taken just before a step. m_erros is not sliced, so exceptions from earlier steps show
    // up too.
    QString ditos(qsizetype desde = 0) const { return (m_msgs->texts().mid(desde) + m_erros).join(u'|'); }

    // Opens title `titulo` in its editor from the browser and, inside, the instruction editor on
    // the title editor's instructions (`id` located first); `passo` runs while it is up. A new row
    // gets the title editor's insert defaults.
    void abre(Op op, qint64 titulo, qint64 id, bool fechado,
              const std::function<void(TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade*)>& passo) {
        // The browser must exist and have the title located, so that the B_Altera click below
        // opens that title.
        navegador();
        QVERIFY(m_nav->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titulo));
        bool abriu = false;
        // The title editor is reached only through this callback, which runs when the B_Altera
        // click below opens it. Everything else in the scenario happens while it is up.
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* ed) {
            // Set before the instruction editor is opened, so that editor sees whether the invoice
            // is closed.
            ed->v_nota_entrada_fechado = fechado;
            brexa::db::Query& q = *ed->Q_Titulo_Modalidade;
            // New rows get these defaults. The id comes from the sequence, which kInstrucoes set
            // to 500, so new ids are above 500. The row also gets this title, modality "01", FGTS
            // 0, index 1 and value 1. No bank is set, so tests that save a new row set
            // CODIGO_BANCO_MODALIDADE themselves.
            q.afterInsert = [titulo](brexa::db::DataSet& d) {
                brexa::db::Query s(QStringLiteral("Data_Base"));
                s.setSQL(QStringLiteral("SELECT nextval('brexa_fin.sq_titulo_pagar_modalidade')"));
                s.open();
                d.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).setValue(s.field(0).value());
                d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(titulo);
                d.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QStringLiteral("01"));
                d.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).setValue(0);
                d.fieldByName(QStringLiteral("CODIGO_INDICE")).setValue(1);
                d.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("1"));
            };
            // id 0 means a new instruction, with nothing to locate. Otherwise the row must exist,
            // or the test stops here.
            if (id) QVERIFY(q.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id));
            // Only for Mostra is the row put into edit (an existing id) or insert (id 0) here,
            // before the editor opens. For Novo and Altera the dataset is left as located.
            if (op == Op::Mostra) id ? q.edit() : q.insert();
            // Runs passo when the instruction editor opens. abriu records that it did, so an
            // editor that never opens fails at the end of abre.
            quandoAbrir<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                abriu = true;
                passo(ed, m);
            });
            // Opens the instruction editor for op through the title editor's hooks, inside
            // brexa::guard.
            brexa::guard([&] { brexa::payables::ganchosTituloPagar().abreModalidade(*ed, op); });
            // Removed before leaving, because the lambda captures titulo and would otherwise fill
            // later inserts on this query.
            q.afterInsert = nullptr;
            // Closes the title editor so that the B_Altera click can return.
            brexa::guard([&] { ed->B_Sair->click(); });
        });
        // This click opens the title editor. The callback above runs from inside it, so abriu is
        // final once it returns.
        m_nav->B_Altera->click();
        QVERIFY2(abriu, "the instruction editor did not open");
    }
    // The title browser, every situation listed.
    TF_Titulo_Pagar* navegador() {
        // Built once per test. All three checkboxes are ticked before the search so that titles in
        // every situation are listed, including title 16 of the closed invoice.
        if (!m_nav) {
            m_nav = new TF_Titulo_Pagar;
            m_nav->show();
            m_nav->CheckBox1->setChecked(true);
            m_nav->CheckBox2->setChecked(true);
            m_nav->CheckBox3->setChecked(true);
            m_nav->B_Pesquisa->click();
        }
        return m_nav;
    }
    // The browser in refund mode: the title editor takes the refund's company, customer and value.
    void modoDevolucao() {
        // Refund mode with company 1, customer 100 and value 100. These are the values the title
        // editor takes for the refund.
        navegador()->utiliza_devolucao = 1;
        m_nav->v_EmpresaDevolucao = 1;
        m_nav->v_ClienteDevolucao = 100;
        m_nav->v_ValorDevolucao = 100;
    }
    // Closes the editor answering No to a save question; whether it asked.
    bool fecha(TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        // The count taken before the click limits the search below to messages raised by this
        // close.
        const qsizetype antes = m_msgs->texts().size();
        m->B_Sair->click();
        // The exact save question. Whether it appears tells whether the editor held unsaved
        // changes.
        const bool perguntou =
            m_msgs->texts().mid(antes).contains(QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        // Still visible means the close stopped at the question. No is set as the answer and Sair
        // is clicked again, so the editor closes without storing.
        if (m->isVisible()) {
            m_msgs->answer(MsgDlgBtn::No);
            m->B_Sair->click();
        }
        return perguntou;
    }
    // Clicks Grava under guard. Callers then check visibility: a hidden editor means the save went
    // through, and a visible one means it was refused.
    void salva(TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        brexa::guard([&] { m->B_Grava->click(); });
    }

private slots:
    // The fixture is bound after the shared titles script plus kInstrucoes. Each test therefore
    // sees instructions 1 to 4 and the sequence at 500.
    void init() {
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kTitulos) + QString::fromUtf8(kInstrucoes));
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
        m_erros.clear();
        // Each exception reaching the handler is rethrown to read its text. Only std::exception
        // texts are recorded.
        brexa::setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
    }
    // The browser is deleted first, while the handler and the message scope are still installed.
    // The fixture is released last.
    void cleanup() {
        delete m_nav;
        m_nav = nullptr;
        brexa::setExceptionHandler(nullptr);
        m_escopo.reset();
        m_f->release();
        m_f.reset();
    }

    // Each situation: the creditor account as shown, the controls (Novo Grava AtualizaCadForn
    // Banco), whether some creditor-bank edit still takes typing, whether closing asks; closing without saving stores nothing on any road.
    void situacoes_data() {
        // controles is four 0/1 digits: Novo enabled, Grava enabled, AtualizaCadForn enabled, and
        // DBEdit2 enabled and writable.
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("titulo");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("fechado");
        QTest::addColumn<bool>("devolucao");
        QTest::addColumn<bool>("soLeitura");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("controles");
        QTest::addColumn<bool>("contaEditavel");
        QTest::addColumn<bool>("pergunta");
        const int novo = int(Op::Novo), altera = int(Op::Altera), mostra = int(Op::Mostra);
        // A new instruction shows the supplier's own account (bank 341), all four controls on, and
        // asks on close because defaults were filled in.
        QTest::newRow("new: the supplier's account") << novo << 11 << 0 << false << false << false
                                                     << "341|1234|5|98765|4|" << "1111" << true << true;
        QTest::newRow("edited 01: fallbacks, nothing written")
            << altera << 11 << 1 << false << false << false << "341|1234|5|98765|4|" << "1111" << true << false;
        // Opening row 2 clears its account and QR code, so "|||||". That change makes the close
        // ask, and answering No stores none of it.
        QTest::newRow("edited 45: account and QR code cleared")
            << altera << 11 << 2 << false << false << false << "|||||" << "1111" << true << true;
        // "1101": AtualizaCadForn is off when the title has a favoured party, and no creditor-bank
        // edit takes typing.
        QTest::newRow("favoured party: no supplier update")
            << altera << 12 << 3 << false << false << false << "341|1234|5|98765|4|" << "1101" << false << false;
        // The closed invoice shows row 4 as stored, QR code included, with all four controls off.
        QTest::newRow("closed invoice: looks only")
            << altera << 16 << 4 << true << false << false << "104|0104|1|4444|2|QR" << "0000" << false << false;
        QTest::newRow("refund: no new") << mostra << 11 << 1 << false << true << false << "341|1234|5|98765|4|"
                                        << "0111" << true << false;
        // With no insert, update or delete rights, row 2 keeps its account and QR code, unlike the
        // row above, and every control is off.
        QTest::newRow("view-only login, edited 45: nothing written")
            << altera << 11 << 2 << false << false << true << "104|0104|1|4444|2|QR" << "0000" << false << false;
    }
    void situacoes() {
        QFETCH(int, op);
        QFETCH(int, titulo);
        QFETCH(int, id);
        QFETCH(bool, fechado);
        QFETCH(bool, devolucao);
        QFETCH(bool, soLeitura);
        QFETCH(QString, conta);
        QFETCH(QString, controles);
        QFETCH(bool, contaEditavel);
        QFETCH(bool, pergunta);
        // The rights row denying all three actions to 'OPERADOR' is inserted before the editor
        // opens.
        if (soLeitura)
            m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) "
                                           "VALUES ('OPERADOR', 1, 1, 1)"));
        if (devolucao) modoDevolucao();
        // A snapshot of every instruction, so that each road is checked to store nothing once the
        // editor closes without saving.
        const QString antes = instrucoes();
        abre(Op(op), titulo, id, fechado, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            QCOMPARE(colunas(*m->MainTable, kConta), conta);
            // QString::number on a bool gives "1" or "0". The four digits follow the order of the
            // controles column.
            const QString c = QString::number(m->B_Novo->isEnabled()) + QString::number(m->B_Grava->isEnabled()) +
                              QString::number(m->B_AtualizaCadForn->isEnabled()) +
                              QString::number(m->DBEdit2->isEnabled() && !m->DBEdit2->isReadOnly());
            QCOMPARE(c, controles);
            bool editavel = false;
            // Looks through every line edit linked to CODIGO_BANCO_FORNECEDOR, compared without
            // case. Any one of them being enabled and writable makes editavel true.
            for (QLineEdit* e : m->findChildren<QLineEdit*>()) {
                auto* l = brexa::widgets::FieldLink::of(e);
                if (l && l->fieldName().compare(QLatin1String("CODIGO_BANCO_FORNECEDOR"), Qt::CaseInsensitive) == 0 &&
                    e->isEnabled() && !e->isReadOnly())
                    editavel = true;
            }
            QCOMPARE(editavel, contaEditavel);
            QCOMPARE(fecha(m), pergunta);
        });
        // Checked after both editors have closed: the table must equal the snapshot.
        QCOMPARE(instrucoes(), antes);
        // Any recorded exception fails the row, and its texts are shown.
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'|')));
    }

    // Bank 41: the PIX channel only with the whole code "45", and "45" only with a key type and,
    // but for "05", a key. A refused save posts nothing and leaves the editor open in edit.
    void banrisulPix_data() {
        QTest::addColumn<QString>("mod");
        QTest::addColumn<QString>("tipoChave");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("mensagem"); // empty: saved
        // Codes that merely sit inside "45" are refused: "4", "5", and "450", which contains it.
        // Only exactly "45" reaches the key checks.
        QTest::newRow("4 inside 45") << "4" << "02" << "x@y.z" << kSomentePix;
        QTest::newRow("5 inside 45") << "5" << "02" << "x@y.z" << kSomentePix;
        QTest::newRow("450 holds 45") << "450" << "02" << "x@y.z" << kSomentePix;
        QTest::newRow("45 with e-mail key") << "45" << "02" << "x@y.z" << "";
        QTest::newRow("45 without key type") << "45" << "" << "x@y.z" << kTipoPix;
        QTest::newRow("45 phone with blank key") << "45" << "01" << "   " << kChavePix;
        // Key type "05" is the one type that saves with an empty key.
        QTest::newRow("45 bank data with no key") << "45" << "05" << "" << "";
    }
    void banrisulPix() {
        QFETCH(QString, mod);
        QFETCH(QString, tipoChave);
        QFETCH(QString, chave);
        QFETCH(QString, mensagem);
        const QString antes = instrucoes();
        abre(Op::Altera, 11, 2, false, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // Fields are set straight on the dataset, without the edits, so only the checks made
            // at save time are exercised.
            brexa::db::DataSet& d = *m->MainTable;
            d.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(mod);
            d.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).setAsString(QStringLiteral("009"));
            d.fieldByName(QStringLiteral("TIPO_CHAVE")).setValue(tipoChave.isEmpty() ? QVariant() : QVariant(tipoChave));
            d.fieldByName(QStringLiteral("CHAVE_PIX")).setAsString(chave);
            // With CODIGO_COMPENSACAO set to "009", the Banrisul compensation group must show item
            // index 2 before the save.
            QCOMPARE(m->grupo(QStringLiteral("rgpBanrisulCamaraCompensacao"))->itemIndex(), 2);
            const qsizetype n = m_msgs->texts().size();
            salva(m);
            // An empty expected message means the save must close the editor. The failure text
            // shows whatever was said.
            if (mensagem.isEmpty()) {
                QVERIFY2(!m->isVisible(), qPrintable(ditos(n)));
                return;
            }
            // A refusal must produce exactly that one message and no exception, since ditos also
            // includes m_erros.
            QCOMPARE(ditos(n), mensagem);
            QVERIFY(m->isVisible());
            // The refused row stays in Edit and keeps the modality that was typed.
            QCOMPARE(d.state(), brexa::db::DataSet::State::Edit);
            QCOMPARE(d.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), mod);
            fecha(m);
        });
        // Modality and key type joined by '/', with a NULL type read as empty. A saved row gives
        // "45/02" or "45/05".
        const QString mod2 = banco(QStringLiteral("SELECT modalidade_pagamento || '/' || coalesce(tipo_chave, '') "
                                                  "FROM brexa_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 2"));
        if (mensagem.isEmpty()) {
            QCOMPARE(mod2, mod + u'/' + tipoChave);
        } else {
            QCOMPARE(instrucoes(), antes);
        }
    }

    // Another clerk (a connection of its own) changes the instruction while it is open: a change to
    // another column survives the save; a change to the same one refuses the save and is kept.
    void doisEscriturarios_data() {
        QTest::addColumn<QString>("outro");
        QTest::addColumn<bool>("conflito");
        QTest::newRow("other column") << "carteira = '09'" << false;
        QTest::newRow("same column") << "valor = 15.00" << true;
    }
    void doisEscriturarios() {
        QFETCH(QString, outro);
        QFETCH(bool, conflito);
        abre(Op::Altera, 11, 1, false, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // A separate connection commits the other clerk's change while this editor already
            // holds the row.
            PGconn* outroEscriturario = m_f->m_tdb.connect();
            brexa::test::execOn(outroEscriturario,
                                QStringLiteral("UPDATE brexa_fin.titulo_pagar_modalidade SET %1 "
                                               "WHERE id_titulo_pagar_modalidade = 1")
                                    .arg(outro));
            PQfinish(outroEscriturario);
            m->MainTable->fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("12"));
            const qsizetype n = m_msgs->texts().size();
            salva(m);
            // When the other clerk also changed valor, the save must be refused with a message,
            // and the editor must stay open.
            if (conflito) {
                QVERIFY2(!ditos(n).isEmpty(), "the clash was not told");
                QVERIFY(m->isVisible());
                fecha(m);
            } else {
                QVERIFY2(!m->isVisible(), qPrintable(ditos(n)));
            }
        });
        const QString valor = banco(QStringLiteral("SELECT valor || '/' || coalesce(carteira, '-') FROM "
                                                   "brexa_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 1"));
        // Same column: the other clerk's 15.00 remains and carteira stays NULL ("-"). Other
        // column: both changes survive, giving "12.00/09".
        QCOMPARE(valor, conflito ? QStringLiteral("15.00/-") : QStringLiteral("12.00/09"));
    }

    // Title 11 is worth 100,00 and has 30,00 in instructions; while a clerk's editor is open another
    // clerk adds 65,00. The first clerk's new 10,00 would pass 100,00: refused, the sum stays 95,00.
    void somaDoTitulo() {
        // The 30,00 is row 1 (10,00) plus row 2 (20,00). Adding 65,00 makes 95,00, and a new 10,00
        // would reach 105,00, which passes the title's 100,00.
        abre(Op::Novo, 11, 0, false, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            PGconn* outroEscriturario = m_f->m_tdb.connect();
            brexa::test::execOn(outroEscriturario,
                                QStringLiteral("INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                                               "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade, "
                                               "pagamento_fgts, codigo_indice) VALUES (900, 11, 65.00, '01', 1, 0, 1)"));
            PQfinish(outroEscriturario);
            // The insert defaults leave the bank empty, so it is set here before the save.
            m->MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setValue(1);
            m->MainTable->fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("10"));
            const qsizetype n = m_msgs->texts().size();
            salva(m);
            QVERIFY2(!ditos(n).isEmpty(), "the amount beyond the title was not told");
            QVERIFY(m->isVisible());
            // The refused row is not back in Browse. The typed amount is kept and reads with two
            // decimals, "10.00".
            QVERIFY(m->MainTable->state() != brexa::db::DataSet::State::Browse);
            QCOMPARE(m->MainTable->fieldByName(QStringLiteral("VALOR")).asDecimal().toString(), QStringLiteral("10.00"));
            fecha(m);
        });
        // 10 + 20 + 65 = 95.00. This shows the refused 10,00 was not stored and the other clerk's
        // 65,00 was not lost.
        QCOMPARE(banco(QStringLiteral("SELECT sum(valor) FROM brexa_fin.titulo_pagar_modalidade "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("95.00"));
    }

    // The clerk's session is ended by the server after the row is posted and before it is stored:
    // nothing stored, the editor still open in edit with what was typed.
    void sessaoEncerrada() {
        const QString antes = instrucoes();
        abre(Op::Altera, 11, 1, false, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            brexa::db::DataSet& d = *m->MainTable;
            // The server process id of the fixture's m_conn. It is ended from the separate m_tdb
            // handle.
            const int pid = PQbackendPID(m_f->m_conn);
            // The current afterPost is kept and called first, so the editor's own after-post work
            // still runs before the session is ended.
            auto depois = d.afterPost;
            d.afterPost = [&, depois, pid](brexa::db::DataSet& x) {
                if (depois) depois(x);
                m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
            };
            d.fieldByName(QStringLiteral("VALOR")).setAsDecimal(*brexa::db::Decimal::fromString(QStringLiteral("33.33")));
            d.fieldByName(QStringLiteral("CARTEIRA")).setAsString(QStringLiteral("17"));
            const qsizetype n = m_msgs->texts().size();
            salva(m);
            // Restored right after the save, so any later post does not end the session again.
            d.afterPost = depois;
            QVERIFY2(!ditos(n).isEmpty(), "the lost session was not told");
            QVERIFY(m->isVisible());
            QCOMPARE(d.state(), brexa::db::DataSet::State::Edit);
            QCOMPARE(d.fieldByName(QStringLiteral("VALOR")).asDecimal().toString(), QStringLiteral("33.33"));
            QCOMPARE(d.fieldByName(QStringLiteral("CARTEIRA")).asString(), QStringLiteral("17"));
            if (m->isVisible()) fecha(m);
        });
        QCOMPARE(instrucoes(), antes);
    }

    // Values at their limits come back from the server as written: the largest amount, a date that
    // starts summer time in São Paulo and the balance-check time on a new instruction.
    void limites() {
        // Title 11 loses its instructions and is raised to the largest amount, so a new
        // instruction of that size fits within the title.
        m_f->m_tdb.exec(QStringLiteral("DELETE FROM brexa_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 11; "
                                       "UPDATE brexa_fin.titulo_pagar SET valor = 9999999999999.99 "
                                       "WHERE sequencial_titulo_pagar = 11"));
        abre(Op::Novo, 11, 0, false, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            brexa::db::DataSet& d = *m->MainTable;
            d.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setValue(1);
            // Typed with a comma as the decimal separator: 13 integer digits and 2 decimals.
            // entradaInvalida types 14 digits and expects a refusal.
            QVERIFY(tecla(m->DBEdit1, QStringLiteral("9999999999999,99")));
            // Both dates must come back as the same calendar day.
            d.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).setAsDate(QDate(2018, 11, 4));
            d.fieldByName(QStringLiteral("DATA_PAGAMENTO_BOLETO")).setAsDate(QDate(2018, 11, 4));
            d.fieldByName(QStringLiteral("HORA_CONSULTA_SALDO")).setAsTime(QTime(0, 30, 15));
            const qsizetype n = m_msgs->texts().size();
            salva(m);
            QVERIFY2(!m->isVisible(), qPrintable(ditos(n)));
        });
        const QString r = banco(QStringLiteral(
            "SELECT valor || '|' || data_vencimento_boleto || '|' || data_pagamento_boleto || '|' || "
            "hora_consulta_saldo FROM brexa_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 11"));
        // Expected as the server renders them: a numeric with two decimals, ISO dates and an
        // hh:mm:ss time.
        QCOMPARE(r, QStringLiteral("9999999999999.99|2018-11-04|2018-11-04|00:30:15"));
    }

    // In the browser's refund mode the editor saves by itself: the new instruction is stored once
    // and the editor closes.
    void devolucao() {
        // Refund mode is set before abre, so Mostra with id 0 inserts the row before the editor
        // opens.
        modoDevolucao();
        abre(Op::Mostra, 11, 0, false, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            m->MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setValue(1);
            m->MainTable->fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("7"));
            const qsizetype n = m_msgs->texts().size();
            salva(m);
            QVERIFY2(!m->isVisible(), qPrintable(ditos(n)));
        });
        // Only rows created after the sequence was set to 500 have ids above 500. "1|7.00" means
        // exactly one new row, of 7,00.
        QCOMPARE(banco(QStringLiteral("SELECT count(*) || '|' || sum(valor) FROM brexa_fin.titulo_pagar_modalidade "
                                      "WHERE sequencial_titulo_pagar = 11 AND id_titulo_pagar_modalidade > 500")),
                 QStringLiteral("1|7.00"));
    }

    // A stored empty text and a NULL beside it read as such, and a save of another change keeps them.
    void vazioENulo() {
        // Row 1 gets an empty carteira beside a NULL nosso_numero.
        m_f->m_tdb.exec(QStringLiteral("UPDATE brexa_fin.titulo_pagar_modalidade SET carteira = '', nosso_numero = NULL "
                                       "WHERE id_titulo_pagar_modalidade = 1"));
        abre(Op::Altera, 11, 1, false, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            brexa::db::DataSet& d = *m->MainTable;
            QVERIFY(!d.fieldByName(QStringLiteral("CARTEIRA")).isNull());
            QVERIFY(d.fieldByName(QStringLiteral("NOSSO_NUMERO")).isNull());
            d.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("11"));
            const qsizetype n = m_msgs->texts().size();
            salva(m);
            QVERIFY2(!m->isVisible(), qPrintable(ditos(n)));
        });
        // The brackets tell the two apart. '[' || NULL is NULL, so coalesce gives "NULL", while an
        // empty text gives "[]".
        QCOMPARE(banco(QStringLiteral("SELECT valor || '|' || coalesce('[' || carteira || ']', 'NULL') || '|' || "
                                      "coalesce('[' || nosso_numero || ']', 'NULL') FROM "
                                      "brexa_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 1")),
                 QStringLiteral("11.00|[]|NULL"));
    }

    // Typing the editor refuses: a message that names the field, the row not saved.
    void entradaInvalida_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("nomeCampo");
        // "abc" goes into DBEdit2, the bank code. 14 integer digits go into DBEdit1, the amount,
        // one digit more than limites stores.
        QTest::newRow("bank code not a number") << "DBEdit2" << "abc" << "banco";
        QTest::newRow("amount beyond its column") << "DBEdit1" << "99999999999999" << "valor";
    }
    void entradaInvalida() {
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        QFETCH(QString, nomeCampo);
        const QString antes = instrucoes();
        abre(Op::Altera, 11, 1, false, [&](TF_Titulo_Pagar_Detalhe*, TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            auto* e = m->findChild<QLineEdit*>(controle);
            QVERIFY(e);
            const qsizetype n = m_msgs->texts().size();
            // If leaving the edit was refused, no save is tried. Otherwise the save itself must
            // refuse. Either way, a message must name the field.
            const bool saiu = tecla(e, texto);
            if (saiu) salva(m);
            QVERIFY2(ditos(n).contains(nomeCampo, Qt::CaseInsensitive), qPrintable(ditos(n)));
            QVERIFY(m->isVisible());
            fecha(m);
        });
        QCOMPARE(instrucoes(), antes);
    }
};

// QTEST_MAIN builds the application and runs each private slot. Data-driven slots run once per
// row, with init and cleanup around each run.
QTEST_MAIN(TstExternoModalidade)
#include "tst_externo_modalidade.moc"
