#pragma once
// The bases of the print-parameter dialogs. A descendant places its parameter fields and
// implements the clicks of B_Visualiza (show on screen) and B_Imprime (print); the base wraps
// both in a guard so a report cannot be started twice while one runs. TF_Print_Form5 adds the
// preview road through the viewer and the export of a dataset or a report to a spreadsheet or
// a PDF file.
#include "forms/TF_Global_Form.h"

#include <QPointer>

#include <functional>

class QMenu;
class QToolButton;

namespace brexa::db {
class DataSet;
class Query;
} // namespace brexa::db

namespace brexa::report {
class Report;
}

namespace brexa::framework {

class TF_Print_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget* parent = nullptr);

    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QAction* ToolButton7 = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Visualiza1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    // A guarded click is running.
    bool BotaoClicado = false;
    // The descendant's own clicks of the two buttons (its B_VisualizaClick and B_ImprimeClick).
    std::function<void(QObject*)> EventoVisualizaFilho;
    std::function<void(QObject*)> EventoImprimeFilho;

    virtual void FormCreate();
    // The print right of the form, asked of the database, enables both buttons.
    virtual void FormShow();
    // Enter moves to the next control (a grid to its next column); true when swallowed.
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    virtual void B_VisualizaClick(QObject* sender);
    virtual void B_ImprimeClick(QObject* sender);
    void B_SairClick() override;
    // The printer question; the choice is the printer's own.
    virtual void B_ConfiguraClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void VisualizaProtegido(QObject* sender);
    void ImprimeProtegido(QObject* sender);
};

class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exportar = nullptr;
    QToolButton* B_Envia = nullptr;
    QToolButton* B_Sair = nullptr;
    QAction* ToolButton1 = nullptr;

    bool BotaoClicado = false;
    std::function<void(QObject*)> EventoVisualizaFilho;
    std::function<void(QObject*)> EventoImprimeFilho;
    // Export inputs kept for descendants; the base does not read them.
    db::Query* MainTable = nullptr;
    report::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    virtual void FormCreate();
    virtual void FormShow();
    // Enter moves to the next control, but a grid goes to its next column and a memo keeps it.
    virtual bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    virtual void B_VisualizaClick(QObject* sender);
    virtual void B_ImprimeClick(QObject* sender);
    virtual void B_SairClick();
    virtual void ToolButton6Click();
    virtual void B_ConfiguraClick();
    // Shows the report in the viewer.
    virtual void Preview(QObject* sender, report::Report& report);

    // The dataset's records to a workbook through the desktop's spreadsheet road: each cell a
    // number or a date when its text reads as one.
    void exportar_excel(db::DataSet& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // The dataset's records to the workbook `caminho`, sheet "Relatório", cells in their types.
    // Failures are shown, not raised.
    void exportar_excel2(db::DataSet& Q_Registro, const QString& caminho);
    // The report's pages to the PDF file `caminho`.
    void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);
    // Asks for the format and the file and exports.
    void exportar_relatorio(db::DataSet* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void VisualizaProtegido(QObject* sender);
    void ImprimeProtegido(QObject* sender);
    // Opens the workbook with the desktop's program, or says it could not.
    void AbrePlanilha(const QString& arquivo);
};

// The hidden print base the export dialog works through, while that dialog lives.
extern QPointer<TF_Print_Form5> F_Print_Form5;

} // namespace brexa::framework
