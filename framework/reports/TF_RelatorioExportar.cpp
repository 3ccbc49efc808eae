/*
 * Builds a dialog that asks for an export format and a file path and saves a dataset or a report
 * there. The constructor adds the format combo, the path field and its file button below the
 * consult form's toolbar, renames B_Localiza to "&Salvar" and hides the detail and print buttons.
 * It also creates a TF_Print_Form5 child and stores it in the global F_Print_Form5, and that
 * object does the actual writing. Before saving, the caller sets Q_Registro for the spreadsheet
 * format or ppRelatorio for the PDF format.
 */
#include "reports/TF_RelatorioExportar.h"

#include "reports/TF_Print_Form.h"

#include "dialogs/Guard.h"
#include "dialogs/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

QPointer<TF_RelatorioExportar> F_RelatorioExportar;

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(QObject::tr("Exportar"));
    B_Localiza->setText(QObject::tr("&Salvar"));
    B_Localiza->setToolTip(QObject::tr("Salvar"));
    // The toolbar shows or hides a button through its action, so the actions whose widgets are
    // b_detalhe and b_imprime are the ones hidden.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == b_detalhe || ToolBar1->widgetForAction(a) == b_imprime)
            a->setVisible(false);

    auto* campos = new QWidget(this);
    auto* grade = new QGridLayout(campos);
    Label1 = new QLabel(QObject::tr("Formato"), campos);
    Label1->setObjectName(QStringLiteral("Label1"));
    cxComboFormaExportar = new QComboBox(campos);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    Label11 = new QLabel(QObject::tr("Caminho"), campos);
    Label11->setObjectName(QStringLiteral("Label11"));
    caminho = new QLineEdit(campos);
    caminho->setObjectName(QStringLiteral("caminho"));
    b_arquivo = new QToolButton(campos);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(cxComboFormaExportar, 0, 1, 1, 2);
    grade->addWidget(Label11, 1, 0);
    grade->addWidget(caminho, 1, 1);
    grade->addWidget(b_arquivo, 1, 2);
    Corpo()->addWidget(campos, 1);
    resize(489, 168);
    connect(b_arquivo, &QToolButton::clicked, this, [this] { guard([this] { b_arquivoClick(); }); });

    // The hidden print base that does the saving, for the dialog's lifetime.
    F_Print_Form5 = new TF_Print_Form5(this);
}

TF_RelatorioExportar::~TF_RelatorioExportar() {
    FormDestroy();
}

void TF_RelatorioExportar::FormShow() {
    TF_Consult_Form5::FormShow();
    // The format goes back to Excel, index 0, every time the dialog is shown.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::FormDestroy() {
    // Deleting through the QPointer also clears F_Print_Form5. If the print base is already gone,
    // data() is null and the delete does nothing.
    delete F_Print_Form5.data();
}

void TF_RelatorioExportar::b_arquivoClick() {
    const QString escolhido =
        SaveFileName(QObject::tr("Exportar"), QObject::tr("Planilha do Excel (*.xlsx);;PDF (*.pdf)"),
                     QStringLiteral("xlsx"));
    // A cancelled file question returns an empty name and leaves the typed path as it was.
    if (!escolhido.isEmpty()) caminho->setText(escolhido);
}

void TF_RelatorioExportar::B_LocalizaClick() {
    // The base class's Localiza step runs before the path check.
    TF_Consult_Form5::B_LocalizaClick();
    if (caminho->text().isEmpty()) {
        MessageDlg(QObject::tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        caminho->setFocus();
        return;
    }
    // Only the combo text "PDF" picks the PDF road; any other text exports a spreadsheet.
    if (cxComboFormaExportar->currentText() == QLatin1String("PDF")) {
        // The PDF road adds ".pdf" to the typed path, while the spreadsheet road uses the path as
        // typed. If the chosen format's source (ppRelatorio or Q_Registro) is null, the click does
        // nothing and shows no message.
        if (ppRelatorio) F_Print_Form5->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    } else if (Q_Registro) {
        F_Print_Form5->exportar_excel2(*Q_Registro, caminho->text());
    }
}

} // namespace brexa::framework
