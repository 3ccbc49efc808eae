/*
 * Builds the OK/Cancel tool-bar dialogs of the two families. Each constructor makes its two
 * buttons on ToolBar1, routes their clicks through guard to the virtual click handlers, and
 * installs the Enter handling that calls FormKeyPress. TFilter's handlers only close the dialog.
 * TFilter5's handlers first let the focused bound field hand its text over, then end the dialog
 * with Accepted or Rejected.
 */
#include "filtro/TFilter.h"

#include "forms/BaseCadastro.h"
#include "forms/Teclado.h"

#include "dialogs/Guard.h"
#include "widgets/fieldlink.h"

#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

TFilter::TFilter(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(tr("Filter"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    B_OK = BotaoBarra(ToolBar1, "B_OK", tr("&OK"), QString());
    B_Cancela = BotaoBarra(ToolBar1, "B_Cancela", tr("&Cancela"), QString());
    // The handlers are virtual, so these connections reach a descendant's override.
    connect(B_OK, &QToolButton::clicked, this, [this] { guard([this] { B_OKClick(); }); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { guard([this] { B_CancelaClick(); }); });
    InstalaPreviaEnter(this, [this](QWidget* foco, QKeyEvent* tecla) { return FormKeyPress(foco, tecla); });
}

void TFilter::B_OKClick() {
    close();
}

void TFilter::B_CancelaClick() {
    close();
}

bool TFilter::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    // TFilter follows the Nova Enter rule; TFilter5 follows the Antiga one.
    return TrataEnter(this, foco, tecla, RegraEnter::Nova);
}

TFilter5::TFilter5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(tr("Filter5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Passing true puts the caption under the glyph, unlike TFilter's buttons.
    SpeedButton2 = BotaoBarra(ToolBar1, "SpeedButton2", tr("&OK"), QString(), true);
    SpeedButton1 = BotaoBarra(ToolBar1, "SpeedButton1", tr("&Cancela"), QString(), true);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { guard([this] { SpeedButton2Click(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { guard([this] { SpeedButton1Click(); }); });
    InstalaPreviaEnter(this, [this](QWidget* foco, QKeyEvent* tecla) { return FormKeyPress(foco, tecla); });
}

void TFilter5::SpeedButton2Click() {
    // Exiting the focused field first puts text typed but not yet handed over into the record
    // before the dialog ends.
    widgets::FieldLink::exitFocused(this);
    done(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click() {
    widgets::FieldLink::exitFocused(this);
    done(QDialog::Rejected);
}

bool TFilter5::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    // With no focused widget there is nothing to move from, so the key is left unhandled.
    if (!foco) return false;
    return TrataEnter(this, foco, tecla, RegraEnter::Antiga);
}

} // namespace brexa::framework
