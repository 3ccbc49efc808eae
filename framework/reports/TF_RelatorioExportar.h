#pragma once
// The export-destination dialog: the format (spreadsheet or PDF) and the file path, saved
// through a hidden print base.
#include "forms/TF_Consult_Form5.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;

namespace brexa::db {
class DataSet;
}
namespace brexa::report {
class Report;
}

namespace brexa::framework {

class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    QLabel* Label1 = nullptr;
    QComboBox* cxComboFormaExportar = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* caminho = nullptr;
    QToolButton* b_arquivo = nullptr;

    db::DataSet* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormShow() override;
    void FormDestroy() override;
    // The file question (xlsx by default) fills the path.
    virtual void b_arquivoClick();
    // "&Salvar": exports to the path in the chosen format; the dialog stays open.
    void B_LocalizaClick() override;
};

// The export dialog while it is open.
extern QPointer<TF_RelatorioExportar> F_RelatorioExportar;

} // namespace brexa::framework
