// The control walkers: whole screens made read-only or editable, and focus on a hidden tab.
#include "U_BREXA.h"

#include "dialogs/RecordingMessages.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace brexa;

namespace {
QString membroXlsx(const QString& xlsx, const QString& nome) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, nome});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0) return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The sheet as the clerk would read it: each row's cells as text, in column order.
QList<QStringList> folhaLida(const QString& xlsx) {
    QStringList textos;
    static const QRegularExpression texto(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    for (const auto& m : texto.globalMatch(membroXlsx(xlsx, QStringLiteral("xl/sharedStrings.xml"))))
        textos << m.captured(1);
    QList<QStringList> linhas;
    static const QRegularExpression celula(
        QStringLiteral("<c r=\"([A-Z]+)(\\d+)\"([^>]*?)(?:/>|>(?:<v>([^<]*)</v>)?</c>)"));
    for (const auto& m : celula.globalMatch(membroXlsx(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")))) {
        const int linha = m.captured(2).toInt() - 1;
        const int coluna = m.captured(1).at(0).unicode() - 'A';
        while (linhas.size() <= linha)
            linhas << QStringList();
        while (linhas[linha].size() <= coluna)
            linhas[linha] << QString();
        const bool compartilhado = m.captured(3).contains(QStringLiteral("t=\"s\""));
        linhas[linha][coluna] = compartilhado ? textos.value(m.captured(4).toInt()) : m.captured(4);
    }
    return linhas;
}
} // namespace

namespace {
// A screen: a panel with one edit, a panel with two edits, a button and a grid, a tab widget whose only
// page holds a memo, and a second tab widget with an edit on its hidden second page.
struct Tela {
    QDialog form;
    QWidget* painelUm = new QWidget(&form);
    QLineEdit* sozinho = new QLineEdit(painelUm);
    QWidget* painelDois = new QWidget(&form);
    QLineEdit* editA = new QLineEdit(painelDois);
    QLineEdit* editB = new QLineEdit(painelDois);
    QPushButton* botao = new QPushButton("OK", painelDois);
    QTableView* grade = new QTableView(painelDois);
    QTabWidget* abas = new QTabWidget(&form);
    QPlainTextEdit* memo = new QPlainTextEdit;
    QTabWidget* abas2 = new QTabWidget(&form);
    QLineEdit* escondido = new QLineEdit;
    Tela() {
        new QVBoxLayout(painelUm);
        painelUm->layout()->addWidget(sozinho);
        abas->addTab(memo, "Obs");
        abas2->addTab(new QLineEdit, "Um");
        auto* pagina = new QWidget;
        auto* l = new QVBoxLayout(pagina);
        l->addWidget(escondido);
        abas2->addTab(pagina, "Dois");
    }
    QList<QLineEdit*> edits() const { return {sozinho, editA, editB}; }
};
} // namespace

class TstControles : public QObject {
    Q_OBJECT
private slots:
    void edicaoDaTelaToda() {
        Tela t;
        core::HabilitaEdicaoComponentes(&t.form, 0);
        // Also the lone edit of a panel and the memo on the only page of a tab widget.
        for (QLineEdit* e : t.edits()) {
            QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
            QCOMPARE(e->focusPolicy(), Qt::ClickFocus); // out of the tab order, still clickable
            QCOMPARE(e->palette().color(QPalette::Base), core::CorSomenteLeitura());
            QVERIFY(e->isEnabled());
        }
        QVERIFY(t.memo->isReadOnly());
        QCOMPARE(t.memo->focusPolicy(), Qt::StrongFocus); // still reachable with Tab
        QVERIFY(!t.botao->isEnabled());
        QVERIFY(t.grade->isEnabled()); // a grid is not an edit: it stays as it was
        QVERIFY(t.escondido->isReadOnly());

        core::HabilitaEdicaoComponentes(&t.form, 1);
        for (QLineEdit* e : t.edits()) {
            QVERIFY(!e->isReadOnly());
            QCOMPARE(e->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(e->palette().color(QPalette::Base), QColor(Qt::white));
        }
        QVERIFY(!t.memo->isReadOnly());
        QVERIFY(t.botao->isEnabled());
    }

    void habilitaComponentes() {
        Tela t;
        core::HabilitaComponentes(&t.form, false);
        for (QLineEdit* e : t.edits())
            QVERIFY(e->isReadOnly() && e->isEnabled());
        QVERIFY(!t.memo->isEnabled());
        QVERIFY(!t.botao->isEnabled());
        QVERIFY(!t.grade->isEnabled());
        core::HabilitaComponentes(&t.form, true);
        for (QLineEdit* e : t.edits())
            QVERIFY(!e->isReadOnly());
        QVERIFY(t.memo->isEnabled() && t.botao->isEnabled() && t.grade->isEnabled());
    }

    void focaControleEmAbaEscondida() {
        Tela t;
        t.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&t.form));
        QCOMPARE(t.abas2->currentIndex(), 0);
        core::FocaControle(t.escondido);
        QCOMPARE(t.abas2->currentIndex(), 1);
        QCOMPARE(t.form.focusWidget(), t.escondido);
        QVERIFY(t.escondido->isVisible());
    }

    // The export writes what the clerk sees: the visible columns in the order shown, the
    // visible rows, cells in their own types.
    void exportaOQueOGridMostra_data() {
        QTest::addColumn<QList<int>>("escondidas");
        QTest::addColumn<QList<int>>("movida"); // from, to (visual positions); empty: none
        QTest::addColumn<QList<int>>("linhasEscondidas");
        QTest::addColumn<QList<QStringList>>("esperado");
        const QStringList cabecalho{"Número", "Fornecedor", "Valor", "Interno"};
        QTest::newRow("all shown") << QList<int>{} << QList<int>{} << QList<int>{}
                                   << QList<QStringList>{cabecalho,
                                                         {"4711", "Açougue São João", "1234.5", "x1"},
                                                         {"4712", "Frigorífico Sul", "0.0001", "x2"}};
        QTest::newRow("hidden column left out") << QList<int>{3} << QList<int>{} << QList<int>{}
                                                << QList<QStringList>{{"Número", "Fornecedor", "Valor"},
                                                                      {"4711", "Açougue São João", "1234.5"},
                                                                      {"4712", "Frigorífico Sul", "0.0001"}};
        QTest::newRow("moved column in its place, hidden left out")
            << QList<int>{1} << QList<int>{2, 0} << QList<int>{}
            << QList<QStringList>{
                   {"Valor", "Número", "Interno"}, {"1234.5", "4711", "x1"}, {"0.0001", "4712", "x2"}};
        QTest::newRow("hidden row left out")
            << QList<int>{3} << QList<int>{} << QList<int>{0}
            << QList<QStringList>{{"Número", "Fornecedor", "Valor"}, {"4712", "Frigorífico Sul", "0.0001"}};
    }
    void exportaOQueOGridMostra() {
        QFETCH(QList<int>, escondidas);
        QFETCH(QList<int>, movida);
        QFETCH(QList<int>, linhasEscondidas);
        QFETCH(QList<QStringList>, esperado);
        QStandardItemModel modelo(0, 4);
        modelo.setHorizontalHeaderLabels({"Número", "Fornecedor", "Valor", "Interno"});
        const QList<QVariantList> linhas{{4711, "Açougue São João", 1234.5, "x1"},
                                         {4712, "Frigorífico Sul", 0.0001, "x2"}};
        for (const QVariantList& valores : linhas) {
            QList<QStandardItem*> itens;
            for (const QVariant& v : valores) {
                auto* item = new QStandardItem;
                item->setData(v, Qt::EditRole);
                itens << item;
            }
            modelo.appendRow(itens);
        }
        QTableView grade;
        grade.setModel(&modelo);
        for (const int c : escondidas)
            grade.setColumnHidden(c, true);
        if (!movida.isEmpty()) grade.horizontalHeader()->moveSection(movida.at(0), movida.at(1));
        for (const int r : linhasEscondidas)
            grade.setRowHidden(r, true);

        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("grade.xlsx");
        auto servico = std::make_shared<RecordingMessageService>();
        ScopedMessageService escopo(servico);
        servico->answerSaveFile(arquivo);
        core::ExportaGridExcel(grade);
        QCOMPARE(servico->texts(), QStringList{"Exportação do grid concluída."});
        QCOMPARE(folhaLida(arquivo), esperado);
    }
};

QTEST_MAIN(TstControles)
#include "tst_ubrexa_controles.moc"
