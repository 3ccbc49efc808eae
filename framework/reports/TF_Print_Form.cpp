/*
 * Two base forms for report screens, TF_Print_Form and TF_Print_Form5, add preview, print and
 * close buttons to the inherited toolbar. A preview or print click goes through cliqueProtegido,
 * guarded by the BotaoClicado flag, and then calls a std::function that FormCreate binds to the
 * virtual B_VisualizaClick or B_ImprimeClick; both are empty here and are meant to be overridden
 * by descendants. Each form installs an application-wide event filter so that Enter pressed in one
 * of its controls goes to FormKeyPress, which usually moves the focus on. TF_Print_Form5 also has
 * export helpers: PDF, two spreadsheet routes that write the whole workbook through a temporary
 * file and rename it, an export dialog, and the screen preview.
 */
#include "reports/TF_Print_Form.h"

#include "reports/TF_Preview.h"
#include "reports/TF_RelatorioExportar.h"

#include "U_BREXA.h"
#include "db/dataset.h"
#include "db/format.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "forms/TF_Single_Form.h"
#include "report/Output.h"
#include "system/Shell.h"
#include "system/Spreadsheet.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryFile>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

namespace brexa::framework {

// A QPointer, so it turns null when the form is destroyed.
QPointer<TF_Print_Form5> F_Print_Form5;

namespace {

// The button is added to the bar right away, with its text under the icon.
QToolButton* botaoImpressao(QToolBar* barra, const QString& nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(barra);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->addWidget(b);
    return b;
}

// A widget placed in a toolbar is shown and hidden through the action the bar made for it, so the
// action is found and hidden instead of the widget.
void escondeNaBarra(QToolBar* barra, QWidget* w) {
    for (QAction* a : barra->actions())
        if (barra->widgetForAction(a) == w) a->setVisible(false);
}

// The guarded click of both families: the field being typed in runs its exit step; a second
// click while a report runs stops silently; the flag comes down however the click ends.
void cliqueProtegido(QWidget* form, bool& clicado, const std::function<void(QObject*)>& filho,
                     QObject* sender) {
    if (QWidget* foco = form->focusWidget()) foco->clearFocus();
    if (clicado) throw Abort();
    clicado = true;
    struct Baixa {
        bool& b;
        ~Baixa() { b = false; }
    } baixa{clicado};
    // An empty std::function skips the call; the flag is still raised and lowered.
    if (filho) filho(sender);
}

// Enter on a control of the form: the form's key handler decides; true when swallowed.
template <class Form> bool previaEnter(Form* f, QObject* alvo, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    // The filter covers the whole application, and an ignored key also reaches the control's
    // parents. Acting only when the target is this form's focused widget means each Enter is
    // handled once, and only for this window.
    if (!w || w->window() != f || f->focusWidget() != w) return false;
    bool engolida = false;
    // If FormKeyPress throws, engolida stays false and the key goes on to the control.
    guard([&] { engolida = f->FormKeyPress(w, k); });
    return engolida;
}

// The whole workbook or nothing: written beside the final name, then renamed over it.
void gravaPlanilhaInteira(const QString& caminho, const Planilha& planilha) {
    const QFileInfo destino(caminho);
    // The temporary file sits in the destination folder so the rename stays on one file system;
    // its hidden name has the X's replaced by QTemporaryFile.
    QTemporaryFile temporario(destino.absolutePath() + QStringLiteral("/.XXXXXX.xlsx"));
    if (!temporario.open())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar em %1: %2")
                                     .arg(destino.absolutePath(), temporario.errorString())
                                     .toStdString());
    // Closed so that GravaPlanilhaXlsx can write it by name.
    temporario.close();
    GravaPlanilhaXlsx(temporario.fileName(), planilha);
    // If writing or renaming throws, the temporary file is still set to auto-remove and is
    // deleted, and the file at the final name is left untouched.
    if (std::rename(QFile::encodeName(temporario.fileName()).constData(),
                    QFile::encodeName(destino.absoluteFilePath()).constData()) != 0)
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1.").arg(caminho).toStdString());
    // After the rename the temporary name no longer exists, and the destructor must not try to
    // remove the finished file.
    temporario.setAutoRemove(false);
}

bool confirmaSobrescrita(const QString& caminho) {
    // With nothing to overwrite the export goes on without asking; if the clerk answers No, the
    // callers return without exporting.
    if (!QFileInfo::exists(caminho)) return true;
    return MessageDlg(QObject::tr("O Arquivo informado já existe. \r\nDeseja "
                                  "sobrescrever o arquivo existente?"),
                      MsgDlgType::Warning, MsgDlgBtn::Yes | MsgDlgBtn::No) == MsgDlgBtn::Yes;
}

} // namespace

// --- TF_Print_Form -----------------------------------------------------------------------------

TF_Print_Form::TF_Print_Form(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_Print_Form"));
    setWindowTitle(QObject::tr("Relatorio"));
    B_Visualiza = botaoImpressao(ToolBar1, QStringLiteral("B_Visualiza"), QObject::tr("&Visualiza"),
                        QObject::tr("Exibe o relatório no vídeo"));
    B_Imprime = botaoImpressao(ToolBar1, QStringLiteral("B_Imprime"), QObject::tr("&Imprime"),
                      QObject::tr("Imprime o relatório"));
    ToolButton7 = ToolBar1->addSeparator();
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    B_Sair = botaoImpressao(ToolBar1, QStringLiteral("B_Sair"), QObject::tr("&Sair"), QObject::tr("Fecha a tela"));
    // The menu's items have no handlers: descendants that want keys click the buttons.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Visualiza1 = PopupMenu1->addAction(QObject::tr("&Visualiza"));
    Visualiza1->setObjectName(QStringLiteral("Visualiza1"));
    Visualiza1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Imprime1 = PopupMenu1->addAction(QObject::tr("&Imprime"));
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Sair1 = PopupMenu1->addAction(QObject::tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    connect(B_Visualiza, &QToolButton::clicked, this,
            [this] { guard([this] { VisualizaProtegido(B_Visualiza); }); });
    connect(B_Imprime, &QToolButton::clicked, this,
            [this] { guard([this] { ImprimeProtegido(B_Imprime); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { guard([this] { B_SairClick(); }); });
    // Key events go to the focused child, not to the form, so an application filter is needed to
    // see Enter before the control does.
    qApp->installEventFilter(this); // key preview
    // Called from the constructor, a virtual call reaches this class's FormCreate, not a
    // descendant's.
    FormCreate();
}

void TF_Print_Form::FormCreate() {
    // The lambdas call the virtual methods when a click happens, long after construction, so
    // descendants' overrides run.
    EventoVisualizaFilho = [this](QObject* s) { B_VisualizaClick(s); };
    EventoImprimeFilho = [this](QObject* s) { B_ImprimeClick(s); };
    BotaoClicado = false;
}

void TF_Print_Form::showEvent(QShowEvent* event) {
    TF_Global_Form::showEvent(event);
    guard([this] { FormShow(); });
}

void TF_Print_Form::FormShow() {
    // Both buttons depend on the "print" permission for this form's object name, checked again on
    // every showing.
    B_Imprime->setEnabled(core::TemPermissao(QStringLiteral("print"), objectName()));
    B_Visualiza->setEnabled(core::TemPermissao(QStringLiteral("print"), objectName()));
}

bool TF_Print_Form::eventFilter(QObject* alvo, QEvent* evento) {
    if (previaEnter(this, alvo, evento)) return true;
    return TF_Global_Form::eventFilter(alvo, evento);
}

bool TF_Print_Form::FormKeyPress(QWidget* foco, QKeyEvent*) {
    // When ProximaColunaGrid accepts the focused widget, Enter is left to the control; otherwise
    // the focus moves to the next child and the key is swallowed.
    if (ProximaColunaGrid(foco)) return false;
    focusNextChild();
    return true;
}

void TF_Print_Form::VisualizaProtegido(QObject* sender) {
    cliqueProtegido(this, BotaoClicado, EventoVisualizaFilho, sender);
}

void TF_Print_Form::ImprimeProtegido(QObject* sender) {
    cliqueProtegido(this, BotaoClicado, EventoImprimeFilho, sender);
}

void TF_Print_Form::B_VisualizaClick(QObject*) {}
void TF_Print_Form::B_ImprimeClick(QObject*) {}

void TF_Print_Form::B_SairClick() {
    close();
}

void TF_Print_Form::B_ConfiguraClick() {
    report::PrintSetup setup;
    report::printDialogService().choose(setup, 0, this);
}

// --- TF_Print_Form5 ----------------------------------------------------------------------------

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(QObject::tr("Relatorio"));
    // A fixed-size dialog with only a close button, unlike TF_Print_Form.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    B_Visualiza = botaoImpressao(ToolBar1, QStringLiteral("B_Visualiza"), QObject::tr("&Visualiza"),
                        QObject::tr("Exibir o relatório em vídeo"));
    B_Imprime = botaoImpressao(ToolBar1, QStringLiteral("B_Imprime"), QObject::tr("&Imprime"),
                      QObject::tr("Imprimir o relatório"));
    B_Exportar =
        botaoImpressao(ToolBar1, QStringLiteral("B_Exportar"), QObject::tr("E&xportar"), QObject::tr("Exportar"));
    B_Envia = botaoImpressao(ToolBar1, QStringLiteral("B_Envia"), QObject::tr("&Envia"), QObject::tr("Enviar E-mail"));
    ToolButton1 = ToolBar1->addSeparator();
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    B_Sair = botaoImpressao(ToolBar1, QStringLiteral("B_Sair"), QObject::tr("&Sair"), QObject::tr("Fechar a janela"));
    // Export and mail buttons are created but hidden from the bar.
    escondeNaBarra(ToolBar1, B_Exportar);
    escondeNaBarra(ToolBar1, B_Envia);
    connect(B_Visualiza, &QToolButton::clicked, this,
            [this] { guard([this] { VisualizaProtegido(B_Visualiza); }); });
    connect(B_Imprime, &QToolButton::clicked, this,
            [this] { guard([this] { ImprimeProtegido(B_Imprime); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { guard([this] { B_SairClick(); }); });
    qApp->installEventFilter(this);
    FormCreate();
}

void TF_Print_Form5::FormCreate() {
    EventoVisualizaFilho = [this](QObject* s) { B_VisualizaClick(s); };
    EventoImprimeFilho = [this](QObject* s) { B_ImprimeClick(s); };
    BotaoClicado = false;
}

void TF_Print_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    guard([this] { FormShow(); });
}

void TF_Print_Form5::FormShow() {}

bool TF_Print_Form5::eventFilter(QObject* alvo, QEvent* evento) {
    if (previaEnter(this, alvo, evento)) return true;
    return TF_Global_Form5::eventFilter(alvo, evento);
}

bool TF_Print_Form5::FormKeyPress(QWidget* foco, QKeyEvent*) {
    // Memo controls also keep Enter here, so they can take a line break.
    if (ProximaColunaGrid(foco) || EhMemo(foco)) return false;
    focusNextChild();
    return true;
}

void TF_Print_Form5::VisualizaProtegido(QObject* sender) {
    cliqueProtegido(this, BotaoClicado, EventoVisualizaFilho, sender);
}

void TF_Print_Form5::ImprimeProtegido(QObject* sender) {
    cliqueProtegido(this, BotaoClicado, EventoImprimeFilho, sender);
}

void TF_Print_Form5::B_VisualizaClick(QObject*) {}
void TF_Print_Form5::B_ImprimeClick(QObject*) {}

void TF_Print_Form5::B_SairClick() {
    close();
}

void TF_Print_Form5::ToolButton6Click() {
    close();
}

void TF_Print_Form5::B_ConfiguraClick() {
    report::PrintSetup setup;
    report::printDialogService().choose(setup, 0, this);
}

void TF_Print_Form5::Preview(QObject*, report::Report& report) {
    // Opens the modal screen preview and returns when it closes; the sender is not used.
    TF_Preview::Visualiza(report);
}

void TF_Print_Form5::exportar_pdf(report::Report& relatorio, const QString& arquivo) {
    // If the clerk declines to overwrite, nothing happens; errors from exportPdf go to the caller,
    // and the success message appears only after it returns.
    if (!confirmaSobrescrita(arquivo)) return;
    report::exportPdf(relatorio, arquivo);
    MessageDlg(QObject::tr("Relatório exportado com sucesso"), MsgDlgType::Information, MsgDlgBtn::OK);
}

// Unlike exportar_excel, this route does not ask before overwriting and always writes every field.
// Numeric, date and date-time fields keep their type in the sheet, null values become empty cells,
// and every other field is written as its display text.
void TF_Print_Form5::exportar_excel2(db::DataSet& Q_Registro, const QString& arquivo) {
    try {
        Planilha planilha;
        planilha.folha = QObject::tr("Relatório");
        const QList<db::Field*> campos = Q_Registro.fieldList();
        for (const db::Field* f : campos)
            planilha.cabecalho << f->displayLabel();
        // Read in place: the clerk's record stays the current one.
        for (int r = 0; Q_Registro.active() && r < Q_Registro.recordCount(); ++r) {
            QVariantList linha;
            for (const db::Field* f : campos) {
                const QVariant v = Q_Registro.valueAt(r, *f);
                if (v.isNull()) {
                    linha << QVariant();
                    continue;
                }
                switch (f->dataType()) {
                case db::FieldType::Float:
                case db::FieldType::Currency:
                case db::FieldType::Decimal:
                    linha << v.toDouble();
                    break;
                case db::FieldType::Integer:
                case db::FieldType::LargeInt:
                    linha << v.toLongLong();
                    break;
                case db::FieldType::Date:
                    linha << v.toDate();
                    break;
                case db::FieldType::DateTime:
                    linha << v.toDateTime();
                    break;
                default:
                    linha << Q_Registro.displayTextAt(r, *f);
                }
            }
            planilha.linhas << linha;
        }
        gravaPlanilhaInteira(arquivo, planilha);
        // After the file is written, the clerk may open it at once through AbrePlanilha.
        if (MessageBox(QObject::tr("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                       QObject::tr(".:: Processo Concluído ::."), MB_YESNO | MB_ICONQUESTION) == IDYES)
            AbrePlanilha(arquivo);
    } catch (const std::exception&) {
        // The spreadsheet road reports its own failures; nothing goes on to the caller.
        MessageDlg(
            QObject::tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                        "OpenOffice."),
            MsgDlgType::Information, MsgDlgBtn::OK);
    }
}

void TF_Print_Form5::exportar_excel(db::DataSet& Q_Registro, const QString& arquivo, int NumeroTotalColunas) {
    if (!confirmaSobrescrita(arquivo)) return;
    const QList<db::Field*> campos = Q_Registro.fieldList();
    // Zero means every field; any other count is capped at the number of fields, so 8 with 5
    // fields gives 5 and 3 gives the first 3.
    const int colunas =
        NumeroTotalColunas == 0 ? int(campos.size()) : std::min<int>(NumeroTotalColunas, campos.size());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    Planilha planilha;
    for (int c = 0; c < colunas; ++c)
        planilha.cabecalho << campos.at(c)->displayLabel();
    for (int r = 0; Q_Registro.active() && r < Q_Registro.recordCount(); ++r) {
        QVariantList linha;
        for (int c = 0; c < colunas; ++c) {
            const db::Field& f = *campos.at(c);
            // Each cell starts from its display text: number is tried first, date-time only when
            // that fails, and the text itself is written when neither applies.
            const QString texto = Q_Registro.displayTextAt(r, f);
            bool numero = false, data = false;
            const double valor = db::textToFloat(texto, &numero);
            const QDateTime quando = numero ? QDateTime() : db::textToDateTime(texto, &data);
            if (numero)
                linha << valor;
            else if (data)
                linha << quando;
            else
                linha << texto;
        }
        planilha.linhas << linha;
    }
    // Unlike exportar_excel2, a failure while writing is not caught here and goes to the caller.
    gravaPlanilhaInteira(arquivo, planilha);
    MessageDlg(QObject::tr("Relatório exportado com sucesso"), MsgDlgType::Information, MsgDlgBtn::OK);
}

void TF_Print_Form5::exportar_relatorio(db::DataSet* Q_Registro, report::Report* relatorio,
                                        int NumeroTotalColunas) {
    // The dialog takes the dataset, the report and the column count, runs modally, and is deleted
    // by the unique_ptr when exec returns or throws.
    std::unique_ptr<TF_RelatorioExportar> dialogo(new TF_RelatorioExportar(QApplication::activeWindow()));
    F_RelatorioExportar = dialogo.get();
    dialogo->Q_Registro = Q_Registro;
    dialogo->ppRelatorio = relatorio;
    dialogo->NumeroTotalColunas = NumeroTotalColunas;
    dialogo->exec();
}

void TF_Print_Form5::AbrePlanilha(const QString& arquivo) {
    // The path is made absolute before being handed to the shell; when opening fails, the clerk
    // gets a warning.
    if (!shellService().open(QFileInfo(arquivo).absoluteFilePath()))
        MessageBox(
            QObject::tr(
                "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes "
                "softwares estão instalado!"),
            QObject::tr(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
}

} // namespace brexa::framework
