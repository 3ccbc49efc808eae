#pragma once
// The module's screen viewer of reports: a maximised modal window with the pages, navigation by
// buttons, a page box and the keyboard, zoom choices, a status line and printing. Callers create
// it, call Execute with the report and release it when Execute returns.
#include <QDialog>
#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

namespace brexa::report {
class Report;
class Viewer;
} // namespace brexa::report

namespace brexa::widgets {
class TNumEdit;
}

namespace brexa::framework {

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    report::Viewer* ppViewer1 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* L_Status = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QAction* ToolButton7 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QLabel* Label2 = nullptr;
    widgets::TNumEdit* NumEdit1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Irparapgina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;

    // The report has been run to its devices once more during this showing.
    bool Executed = false;

    // Shows the report (the viewer runs it) and returns when the clerk closes the viewer. The
    // report stays the caller's.
    void Execute(report::Report& report);
    // Execute's first half: the viewer takes the report; the form is not shown yet.
    void Prepara(report::Report& report);
    // Creates the viewer, runs Execute and releases the viewer, also on failure.
    static void Visualiza(report::Report& report);

    virtual void FormShow();
    virtual void B_SairClick();
    virtual void B_ImprimeClick();
    virtual void SpeedButton1Click();
    virtual void SpeedButton2Click();
    virtual void SpeedButton3Click();
    virtual void SpeedButton4Click();
    virtual void SpeedButton5Click();
    virtual void SpeedButton6Click();
    virtual void NumEdit1Enter();
    virtual void NumEdit1Exit();
    virtual void NumEdit1KeyDown(int key, Qt::KeyboardModifiers shift);
    virtual void ppViewer1PageChange();
    virtual void ppViewer1StatusChange();
    virtual void AdrockComboBox1Change();
    virtual void Imprime1Click();
    virtual void Irparapgina1Click();
    virtual void Zoom1Click();
    virtual void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The viewer a caller created, while it lives.
extern QPointer<TF_Preview> F_Preview;

} // namespace brexa::framework
