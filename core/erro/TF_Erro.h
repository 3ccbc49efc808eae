#pragma once
// Where every unhandled exception ends: the database turns the raw text into the user's
// message, shown on a borderless message form whose technical text can be copied. An
// accounting-integration error ("CTB_ONLINE") instead has the server record the accounting
// inconsistencies and lists them.
#include "forms/TF_Single_Form.h"

#include <QDialog>
#include <QPointer>

#include <exception>

class QAbstractTableModel;
class QLabel;
class QPagedPaintDevice;
class QMenu;
class QPlainTextEdit;
class QTableView;
class QToolButton;

namespace brexa::db {
class Query;
}

namespace brexa::core {

class TF_ProcessarContabilizacaoInconsistencia;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;
    // The raw message of the last exception shown through the translation road.
    QString sMensagemTecnica;

    // The exception handler: the silent abort shows nothing, everything else is translated.
    void Translate(const std::exception_ptr& erro);
    // The same for a message already taken from its exception.
    void Translate(const QString& mensagem);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

protected:
    // Shows the inconsistency list modally (a test replaces it to read the list).
    virtual void MostraInconsistencias(TF_ProcessarContabilizacaoInconsistencia& form);

private:
    void Inconsistencias();
};

// The one error form, from load to LibExit.
extern QPointer<TF_Erro> F_Erro;

// The text of an exception as the error form receives it ("" for the silent abort).
QString MensagemDaExcecao(const std::exception_ptr& erro, bool* silenciosa = nullptr);

class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QToolButton* B_Imprime = nullptr;
    QTableView* cxGrid1 = nullptr;
    db::Query* Q_Inconsistencia = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;
    // Report labels filled before printing.
    QString pplbEmpresa;
    QString pplbPeriodo;

    void FormCreate() override;
    void B_ImprimeClick();
    void RelatorioBeforePrint();
    // The body of the report "Relação Inconsistências Contabilização" (HTML): header and rows.
    QString Relatorio();
    // The report on the device's pages, each with its footer and page number.
    void ImprimeRelatorio(QPagedPaintDevice& dispositivo);

private:
    QAbstractTableModel* m_modelo = nullptr;
};

} // namespace brexa::core
