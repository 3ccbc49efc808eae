// Edits over values the clerk may not change, on rows read from the real server: a column the
// screen marks read-only and a value the screen calculates. They take no typing, pasting or
// cutting, are passed over by Tab and Shift+Tab, can be clicked into so their text is copied,
// and let the clerk go on without a word while the record is being changed elsewhere.
#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace brexa;
using namespace brexa::db;
using namespace brexa::widgets;

class TestExternoEdicao : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();

    struct Tela {
        QWidget janela;
        QLineEdit* antes = nullptr;
        QWidget* alvo = nullptr;
        DBEdit* depois = nullptr; // an editable value of the same record
    };

    // The row as the server gives it; the calculated value is the name followed by the amount.
    void abre(Query& q, bool calculado) {
        q.setSQL(QStringLiteral("SELECT CAST('Ana Souza' AS varchar(30)) AS NOME, CAST(1234.56 AS numeric(15,2)) AS "
                                "VALOR, DATE '2026-02-28' AS DATA, CAST('obs' AS varchar(40)) AS OBS"));
        q.setCachedUpdates(true);
        if (calculado) {
            q.addCalculatedField(QStringLiteral("C_NOME"), FieldType::String, 60);
            q.addCalculatedField(QStringLiteral("C_VALOR"), FieldType::Float);
            q.onCalcFields = [](DataSet& d) {
                d.fieldByName(QStringLiteral("C_NOME")).setAsString(d.fieldByName(QStringLiteral("NOME")).asString() +
                                                                    QStringLiteral(" *"));
                d.fieldByName(QStringLiteral("C_VALOR")).setAsFloat(d.fieldByName(QStringLiteral("VALOR")).asFloat());
            };
        }
        q.open();
        if (!calculado) {
            q.fieldByName(QStringLiteral("NOME")).setReadOnly(true);
            q.fieldByName(QStringLiteral("VALOR")).setReadOnly(true);
            q.fieldByName(QStringLiteral("DATA")).setReadOnly(true);
        }
    }

private slots:
    void initTestCase() {
        qputenv("PGTZ", "America/Sao_Paulo");
        setMessageService(m_mensagens);
        bindAfter(QStringLiteral("SELECT 1"));
    }
    void cleanupTestCase() {
        setMessageService(nullptr);
        release();
    }
    void init() { m_mensagens->clear(); }

    void naoTomaTeclasNemFoco_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<bool>("calculado");
        QTest::addColumn<bool>("emEdicao"); // the record is already being changed in another edit
        for (const char* c : {"edit", "number", "date"}) {
            QTest::addRow("%s, read-only column", c) << QString(c) << false << false;
            QTest::addRow("%s, read-only column, record in edit", c) << QString(c) << false << true;
            if (QString(c) != "date") {
                QTest::addRow("%s, calculated", c) << QString(c) << true << false;
                QTest::addRow("%s, calculated, record in edit", c) << QString(c) << true << true;
            }
        }
    }
    void naoTomaTeclasNemFoco() {
        QFETCH(QString, controle);
        QFETCH(bool, calculado);
        QFETCH(bool, emEdicao);
        Query q(*m_db);
        abre(q, calculado);
        const QString campo = (calculado ? QStringLiteral("C_") : QString()) +
                              (controle == "number" ? QStringLiteral("VALOR")
                               : controle == "date" ? QStringLiteral("DATA")
                                                    : QStringLiteral("NOME"));
        const QString mostrado = q.fieldByName(campo).displayText();
        QVERIFY(!mostrado.isEmpty());

        QWidget janela;
        auto* layout = new QVBoxLayout(&janela);
        auto* antes = new DBEdit(&q, QStringLiteral("OBS"), &janela);
        QLineEdit* alvo = nullptr;
        if (controle == "edit") alvo = new DBEdit(&q, campo, &janela);
        if (controle == "number") alvo = new DBNumEdit(&q, campo, &janela);
        if (controle == "date") alvo = new DBDateEdit(&q, campo, &janela);
        auto* depois = new QLineEdit(&janela);
        layout->addWidget(antes);
        layout->addWidget(alvo);
        layout->addWidget(depois);
        int saidas = 0;
        FieldLink::of(alvo)->onExit = [&](QWidget*) { ++saidas; };
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QCOMPARE(alvo->text(), mostrado);
        QVERIFY(alvo->isReadOnly());

        antes->setFocus();
        QTRY_VERIFY(antes->hasFocus());
        if (emEdicao) {
            antes->selectAll();
            QTest::keyClicks(antes, "nova obs");
        }
        // Tab and Shift+Tab pass over it, whichever way.
        QTest::keyClick(antes, Qt::Key_Tab);
        QTRY_VERIFY(depois->hasFocus());
        QVERIFY(!alvo->hasFocus());
        QTest::keyClick(depois, Qt::Key_Backtab);
        QTRY_VERIFY(antes->hasFocus());

        // A click puts the caret in it; typing, deleting, cutting and pasting change nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("777"));
        QTest::mouseClick(alvo, Qt::LeftButton);
        QTRY_VERIFY(alvo->hasFocus());
        QTest::keyClicks(alvo, "99");
        QTest::keyClick(alvo, Qt::Key_Backspace);
        QTest::keyClick(alvo, Qt::Key_Delete);
        QTest::keyClick(alvo, Qt::Key_V, Qt::ControlModifier);
        alvo->selectAll();
        QTest::keyClick(alvo, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(alvo->text(), mostrado);
        // ... and its text can be copied whole.
        alvo->selectAll();
        QCOMPARE(alvo->selectedText(), mostrado);
        QTest::keyClick(alvo, Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), mostrado);

        // It lets the clerk go on; the focus never stays on it.
        QTest::keyClick(alvo, Qt::Key_Tab);
        QTRY_VERIFY(!alvo->hasFocus());
        QVERIFY(depois->hasFocus());
        QVERIFY(saidas <= 1);
        QCOMPARE(q.fieldByName(campo).displayText(), mostrado);
        QCOMPARE(m_mensagens->texts(), QStringList());
        if (emEdicao) {
            QCOMPARE(q.state(), DataSet::State::Edit);
            q.post(); // the record saves: nothing in it refuses
            QCOMPARE(q.state(), DataSet::State::Browse);
            QCOMPARE(q.fieldByName(QStringLiteral("OBS")).asString(), QStringLiteral("nova obs"));
            QCOMPARE(q.fieldByName(campo).displayText(), mostrado);
        } else {
            QCOMPARE(q.state(), DataSet::State::Browse);
        }
        QCOMPARE(m_mensagens->texts(), QStringList());
    }

    // When the program puts the focus on it, the clerk can still leave at once with Tab, and a
    // second Tab goes on: the focus is never held.
    void focoDadoPeloProgramaNaoPrende() {
        Query q(*m_db);
        abre(q, false);
        QWidget janela;
        auto* layout = new QVBoxLayout(&janela);
        auto* nome = new DBEdit(&q, QStringLiteral("NOME"), &janela);
        auto* obs = new DBEdit(&q, QStringLiteral("OBS"), &janela);
        auto* fim = new QLineEdit(&janela);
        layout->addWidget(nome);
        layout->addWidget(obs);
        layout->addWidget(fim);
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        nome->setFocus();
        QTRY_VERIFY(nome->hasFocus());
        QTest::keyClicks(nome, "Beatriz");
        QTest::keyClick(nome, Qt::Key_Tab);
        QTRY_VERIFY(obs->hasFocus());
        QTest::keyClick(obs, Qt::Key_Tab);
        QTRY_VERIFY(fim->hasFocus());
        QCOMPARE(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Ana Souza"));
        QCOMPARE(nome->text(), QStringLiteral("Ana Souza"));
        QCOMPARE(m_mensagens->texts(), QStringList());
    }
};

QTEST_MAIN(TestExternoEdicao)
#include "tst_externo_edicao.moc"
