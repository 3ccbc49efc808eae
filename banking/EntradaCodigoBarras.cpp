// The payment-instruction editor's bar codes and digitable lines: the slip entry edits of every
// bank tab, the bar-code and block edits of the tax tabs, and the configured field map with its
// value grid.
#include "TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "TF_Titulo_Pagar_Detalhe.h"

#include "base/Abort.h"
#include "db/database.h"
#include "db/format.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace brexa::banking {

using widgets::DBRadioGroup;

namespace {

// A tax tab (bills and taxes paid by a collection bar code).
struct ContaTributo {
    // Bank number matched by contaTributo.
    int banco;
    const char* pagina;
    // Object names of the tab's controls. The bar-code edit is bound to CODIGO_BARRA_BOLETO, and
    // the four block edits to LINHA_DIGITAVEL_BLOCO1..4 in that order.
    const char* codBarra;
    const char* blocos[4];
    // Layout group; index 1 turns on the block checks.
    const char* grupo;
    const char* valor;
    const char* vencimento;
    bool focoBloco1; // Banrisul and Sofisa: the bar-code edit and block 1 take the focus back
};
// One row per bank, and no bank appears twice, so the first match in contaTributo is the only
// match.
const ContaTributo kContasTributo[] = {
    {237,
     "TabContasTributosComCodigoBarras",
     "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "rgTipoLayoutBradescoCtaTriComCodigoBarra",
     "edtValorCtaTriComCodigoBarra",
     "edtDataVencimentoCtaTriComCodigoBarra",
     false},
    {33,
     "TabContasTributosComCodigoBarrasSantander",
     "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "rgTipoLayoutSantanderCtaTriComCodigoBarra",
     "edtValorSantanderCtaTriComCodigoBarra",
     "edtDataVencimentoSantanderCtaTriComCodigoBarra",
     false},
    {756,
     "TbSContasTributosComCodigoBarrasSicoob",
     "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosSicoob",
     "edtValorSicoobCtaTriComCodigoBarra",
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
     false},
    {637,
     "tabSofisaContasTributosComCodigoBarras",
     "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosSofisa",
     "edtValorSofisaCtaTriComCodigoBarra",
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
     true},
    {41,
     "tabBanrisulContasTributosComCodigoBarras",
     "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosBanrisul",
     "edtValorBanrisulCtaTriComCodigoBarra",
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
     true},
};

// Returns null for any bank without a tax tab; the exits then do nothing.
const ContaTributo* contaTributo(int banco) {
    for (const ContaTributo& c : kContasTributo)
        if (c.banco == banco) return &c;
    return nullptr;
}

// The focus goes to `w` once the refused exit has kept its own control.
void focaDepois(QWidget* w) {
    // The timer's context object is w, so the call is dropped if w is destroyed before the event
    // loop runs it.
    if (w) QTimer::singleShot(0, w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

const char* const kGradeContexto = "TF_Titulo_Pagar_Detalhe_Modalidade";

} // namespace

// Writes to the row happen only in Edit or Insert. In any other state, or with no table, the exits
// still check the code but write nothing.
bool TF_Titulo_Pagar_Detalhe_Modalidade::editando() const {
    return MainTable && (MainTable->state() == db::DataSet::State::Edit ||
                         MainTable->state() == db::DataSet::State::Insert);
}

// A WallClock value gives its date; anything else goes through toDate, which yields a null date
// when it cannot convert. A null issue date turns off the before-issue test on the due date.
QDate TF_Titulo_Pagar_Detalhe_Modalidade::emissaoTitulo() const {
    const QVariant v = campoTitulo("DATA_EMISSAO");
    if (v.canConvert<db::WallClock>() && v.metaType() == QMetaType::fromType<db::WallClock>())
        return v.value<db::WallClock>().date();
    return v.toDate();
}

// Builds each slip tab from EntradasBoleto, then the label and the clear buttons. Each entry gets,
// in order, the supplier-bank edit when it has one, the unbound entry edit and the value grid.
// Every grid later shows the same m_grade.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaEntradasCodigoBarra() {
    db::Query* ds = m_titulo.Q_Titulo_Modalidade;
    for (const EntradaBoleto& e : EntradasBoleto()) {
        QWidget* p = pagina(QString::fromLatin1(e.pagina));
        if (e.bancoFornecedor) {
            // Bound to CODIGO_BANCO_FORNECEDOR of the title's modality query. entradaBoletoExit
            // reads its text before the slip check.
            auto* f = new widgets::DBEdit(ds, QStringLiteral("CODIGO_BANCO_FORNECEDOR"), p);
            f->setObjectName(QString::fromLatin1(e.bancoFornecedor));
            p->layout()->addWidget(f);
        }
        // Not bound to the row: what is typed reaches it through the checks and the map.
        auto* ed = new widgets::DBEdit(nullptr, QString(), p);
        ed->setObjectName(QString::fromLatin1(e.edit));
        // 47 characters fit a digitable line, and a 44-digit code fits as well.
        ed->setMaxLength(47);
        p->layout()->addWidget(ed);
        // Capturing e by reference holds because e refers into the function-local static list,
        // which outlives the form.
        ed->link()->onExit = [this, &e](QWidget*) { entradaBoletoExit(e); };

        // The value grid of the map: caption and value, five rows in sight.
        auto* g = new QTableWidget(0, 2, p);
        g->setObjectName(QStringLiteral("grdCampoBoleto_") + QString::fromLatin1(e.pagina));
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->horizontalHeader()->setStretchLastSection(true);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        // Five default rows plus 4 pixels.
        g->setMaximumHeight(g->verticalHeader()->defaultSectionSize() * 5 + 4);
        p->layout()->addWidget(g);
        connect(g, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
            guard([&] {
                // The row left is written back before and after the move, as the grid scrolls.
                m_linhaGrade = anterior;
                // With no previous row, anterior is -1, which SetaValorCampoBoleto ignores as out
                // of range.
                SetaValorCampoBoleto(false);
                m_linhaGrade = linha;
                SetaValorCampoBoleto(false);
            });
        });
        connect(g, &QTableWidget::itemChanged, this, [this, g](QTableWidgetItem* it) {
            // Only the value column of a row that exists in m_grade is taken.
            if (it->column() != 1 || it->row() < 0 || it->row() >= m_grade.size() || g->signalsBlocked())
                return;
            // m_grade keeps the edited text. The row write compares it with the value last shown,
            // so only a real change reaches the column.
            m_grade[it->row()].valor = it->text();
            m_linhaGrade = it->row();
            guard([&] { SetaValorCampoBoleto(false); });
        });
    }
    // Shows the caption of the chosen rg_Linha_Barra item; rg_Linha_BarraClick keeps it current.
    if (QWidget* p = pagina(QStringLiteral("TabSheet_terceiro"))) {
        auto* r = new QLabel(tr("Código de Barra"), p);
        r->setObjectName(QStringLiteral("lb_Linha_Barra"));
        p->layout()->addWidget(r);
    }
    // Adds an "X" clear button to a page; a click runs its handler under guard.
    const auto botao = [this](const char* pag, const char* nome, const QString& dica,
                              std::function<void()> h) {
        QWidget* p = pagina(QString::fromLatin1(pag));
        auto* b = new QToolButton(p);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("X"));
        b->setToolTip(dica);
        p->layout()->addWidget(b);
        connect(b, &QToolButton::clicked, this, [h] { guard(h); });
    };
    botao("TabDupBancariaBB", "btnApagaCodBarBB", tr("Limpar"),
          [this] { limpaEntradaBoleto("edtCodBarBB"); });
    botao("tabBanrisulTT", "btnBanrisulCodBarraLimpa", tr("Limpar"),
          [this] { limpaEntradaBoleto("edtBanrisulCodBarraTT"); });
    botao("tabSofisaTT", "btnSofisaCodBarraLimpa", tr("Limpar"),
          [this] { limpaEntradaBoleto("edtSofisaCodBarraTT"); });
    // These two buttons clear a tax tab's blocks rather than a slip edit.
    botao("tabBanrisulContasTributosComCodigoBarras", "btnBanrisulCodBrrasLimpaLinhaDigitavel", tr("Limpar"),
          [this] { limpaBlocosTributo(41); });
    botao("tabSofisaContasTributosComCodigoBarras", "btnSofisaCodBrrasLimpaLinhaDigitavel", tr("Limpar"),
          [this] { limpaBlocosTributo(637); });
}

// Every tax tab binds the same columns of the one modality row, so all the tabs show the same
// values. Only the object names and the bank passed to the exits differ.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaContasTributo() {
    db::Query* ds = m_titulo.Q_Titulo_Modalidade;
    for (const ContaTributo& c : kContasTributo) {
        QWidget* p = pagina(QString::fromLatin1(c.pagina));
        auto* cb = new widgets::DBEdit(ds, QStringLiteral("CODIGO_BARRA_BOLETO"), p);
        cb->setObjectName(QString::fromLatin1(c.codBarra));
        // A collection code has 44 digits; each block edit below takes 12.
        cb->setMaxLength(44);
        p->layout()->addWidget(cb);
        cb->link()->onExit = [this, b = c.banco](QWidget*) { codBarraTributoExit(b); };
        for (int k = 0; k < 4; ++k) {
            auto* bl = new widgets::DBEdit(ds, QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(k + 1), p);
            bl->setObjectName(QString::fromLatin1(c.blocos[k]));
            bl->setMaxLength(12);
            p->layout()->addWidget(bl);
            // The block number passed is 1-based, as VerificaBlocoArrecadacao expects.
            bl->link()->onExit = [this, b = c.banco, k](QWidget*) { blocoTributoExit(b, k + 1); };
        }
        auto* v = new widgets::DBNumEdit(ds, QStringLiteral("VALOR"), p);
        v->setObjectName(QString::fromLatin1(c.valor));
        p->layout()->addWidget(v);
        auto* d = new widgets::DBDateEdit(ds, QStringLiteral("DATA_VENCIMENTO_BOLETO"), p);
        d->setObjectName(QString::fromLatin1(c.vencimento));
        p->layout()->addWidget(d);
    }
}

// Returns null without a table, without the bank column, or while that column is null.
// leiaute_pagfor picks between the two entries for bank 237.
const EntradaBoleto* TF_Titulo_Pagar_Detalhe_Modalidade::entradaAtual() const {
    const db::Field* b =
        MainTable ? MainTable->findField(QStringLiteral("CODIGO_BANCO_MODALIDADE")) : nullptr;
    if (!b || b->isNull()) return nullptr;
    return EntradaDoBanco(int(b->asInteger()), leiaute_pagfor);
}

// --- Slip entry ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::entradaBoletoExit(const EntradaBoleto& e) {
    auto* ed = findChild<QLineEdit*>(QString::fromLatin1(e.edit));
    const QString texto = ed->text();
    // A slip typed while the supplier bank is blank is refused, but clearing the slip is still
    // allowed.
    if (e.bancoFornecedor) {
        auto* f = findChild<QLineEdit*>(QString::fromLatin1(e.bancoFornecedor));
        if (f && f->text().trimmed().isEmpty() && !texto.trimmed().isEmpty()) {
            MessageBox(tr("Informe o banco do fornecedor/pagamento para continuar!"),
                       QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
            focaDepois(f);
            // Abort refuses the exit, so the focus that focaDepois moves lands after the exit has
            // finished.
            throw Abort();
        }
    }
    // Index 1 means a digitable line and anything else a bar code, as in VerificaBoleto.
    const int layout = grupo(QString::fromLatin1(e.grupo))->itemIndex();
    if (const auto r = VerificaEntradaBoleto(e, modalidade(), layout, texto)) {
        MessageDlg(r->mensagem, MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // Only bank 33 copies the slip into CODIGO_BARRA_BOLETO, converting a 47-digit line to its
    // 44-digit code first.
    if (e.banco == 33 && !texto.isEmpty() && editando())
        MainTable->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
            .setAsString(layout == 1 ? LinhaDigitavelParaCodBarra(texto) : texto);
    // A line runs the map at once, as Enter would; a bar code is mapped only on Enter.
    if (layout == 1) entradaBoletoEnter(e);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::entradaBoletoEnter(const EntradaBoleto& e) {
    auto* ed = findChild<QLineEdit*>(QString::fromLatin1(e.edit));
    // Bank 745's text is trimmed; every other bank's text is taken as typed, spaces included.
    const QString texto = e.banco == 745 ? ed->text().trimmed() : ed->text();
    if (texto.isEmpty() || texto == u"!") return;
    // Never a map of a code the exit would refuse.
    const int layout = grupo(QString::fromLatin1(e.grupo))->itemIndex();
    if (const auto r = VerificaEntradaBoleto(e, modalidade(), layout, texto)) {
        MessageDlg(r->mensagem, MsgDlgType::Error, MsgDlgBtn::OK);
        ed->setFocus();
        throw Abort();
    }
    // SetarCodBarraBoleto rereads the edit of the current bank's entry, not the edit of e.
    SetarCodBarraBoleto();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    // Only Return or Enter on a slip entry edit is intercepted. A refusal consumes the key;
    // otherwise the key goes on to the base handler.
    if (foco && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter))
        for (const EntradaBoleto& e : EntradasBoleto())
            if (foco->objectName() == QLatin1String(e.edit)) {
                if (!guard([&] { entradaBoletoEnter(e); })) return true;
                break;
            }
    return TF_DetailGrid2::FormKeyPress(foco, tecla);
}

// Only the unbound edit is cleared; columns the map has already written keep their values.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpaEntradaBoleto(const char* edit) {
    if (auto* ed = findChild<QLineEdit*>(QString::fromLatin1(edit))) {
        ed->clear();
        ed->setFocus();
    }
}

// --- Tax tabs --------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::codBarraTributoExit(int banco) {
    const ContaTributo* c = contaTributo(banco);
    // Reads the bound column, not the edit's text. If the bank has no tax tab or the code is
    // empty, everything is left as it is.
    const QString codigo = MainTable->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString();
    if (!c || codigo.isEmpty()) return;
    TCodBarFEBRABAN r;
    if (const auto recusa = DecompoeCodBarArrecadacao(codigo, emissaoTitulo(), r)) {
        MessageDlg(recusa->mensagem, MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    if (!editando()) return;
    db::Query& q = *MainTable;
    // A due date is written only when the code carries a valid one; otherwise the clerk's date
    // stays.
    if (r.DataVencimento.isValid())
        q.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).setAsDate(r.DataVencimento);
    q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO1")).setAsString(r.linhaDigitavelBloco1);
    q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO2")).setAsString(r.linhaDigitavelBloco2);
    q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO3")).setAsString(r.linhaDigitavelBloco3);
    q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO4")).setAsString(r.linhaDigitavelBloco4);
    q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).setAsString(r.blocos());
    // A code without a value (zero) leaves the amount the clerk has.
    if (!r.Valor.isZero()) {
        q.fieldByName(QStringLiteral("VALOR")).setAsDecimal(r.Valor);
        // Bank 33 also keeps VALOR_DOCUMENTO equal to the value.
        if (banco == 33) q.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).setAsDecimal(r.Valor);
    }
    // The due-date edit is locked when the code supplied the date and stays open when the clerk
    // must type it.
    widgets::setFieldState(findChild<QWidget*>(QString::fromLatin1(c->vencimento)),
                           r.DataVencimento.isValid() ? widgets::FieldState::ReadOnly
                                                      : widgets::FieldState::Editable);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::blocoTributoExit(int banco, int bloco) {
    const ContaTributo* c = contaTributo(banco);
    // Block checks run only while the tab's layout group is on index 1.
    if (!c || grupo(QString::fromLatin1(c->grupo))->itemIndex() != 1) return;
    QStringList blocos;
    for (int k = 1; k <= 4; ++k)
        blocos << MainTable->fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(k)).asString();
    const ResultadoBloco r = VerificaBlocoArrecadacao(bloco, blocos, c->focoBloco1);
    if (r.recusa) {
        if (r.recusa->aviso)
            MessageDlg(r.recusa->mensagem, MsgDlgType::Warning, MsgDlgBtn::OK);
        else
            MessageDlg(r.recusa->mensagem, MsgDlgType::Error, MsgDlgBtn::OK);
        // The block that was left keeps the focus through the refused exit, so the focus moves
        // only when another control is named. 0 means the bar-code edit, and 1..4 means the block
        // edit at foco-1 in the array.
        if (r.foco != bloco)
            focaDepois(
                findChild<QWidget*>(QString::fromLatin1(r.foco == 0 ? c->codBarra : c->blocos[r.foco - 1])));
        throw Abort();
    }
    if (r.codigoBarra.isEmpty() || !editando()) return;
    MainTable->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(r.codigoBarra);
    // Rerunning the bar-code exit rewrites the blocks, the joined line, the value and the due date
    // from the code just built.
    codBarraTributoExit(banco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaBlocosTributo(int banco) {
    const ContaTributo* c = contaTributo(banco);
    for (const char* b : c->blocos)
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(b))) e->clear();
    // The edits are cleared even when the form is not editing, but the columns, joined line
    // included, are cleared only in Edit or Insert. CODIGO_BARRA_BOLETO is left as it is.
    if (!editando()) return;
    for (int k = 1; k <= 4; ++k)
        MainTable->fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(k)).clear();
    MainTable->fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaModoEntradaContaTributo(const QString& modo) {
    const db::Field* b =
        MainTable ? MainTable->findField(QStringLiteral("CODIGO_BANCO_MODALIDADE")) : nullptr;
    const ContaTributo* c = b && !b->isNull() ? contaTributo(int(b->asInteger())) : nullptr;
    if (!c) return;
    using widgets::FieldState;
    // Mode "B" opens the bar-code edit and locks the blocks; any other mode does the reverse. The
    // value edit is always locked.
    const bool barra = modo == u"B";
    const auto estado = [this](const char* nome, bool somenteLer) {
        widgets::setFieldState(findChild<QWidget*>(QString::fromLatin1(nome)),
                               somenteLer ? FieldState::ReadOnly : FieldState::Editable);
    };
    estado(c->codBarra, !barra);
    for (const char* bl : c->blocos)
        estado(bl, barra);
    estado(c->valor, true);
    // The due date is locked exactly when the stored code carries a date not before the issue
    // date, the same test codBarraTributoExit applies after decomposing.
    estado(c->vencimento,
           CodBarTemVencimento(MainTable->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString(),
                               emissaoTitulo()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rg_Linha_BarraClick() {
    DBRadioGroup* g = grupo(QStringLiteral("rg_Linha_Barra"));
    // With no item chosen (index -1), the label is emptied.
    if (auto* r = findChild<QLabel*>(QStringLiteral("lb_Linha_Barra")))
        r->setText(g->itemIndex() >= 0 ? g->button(g->itemIndex())->text() : QString());
    const db::Field* f =
        MainTable ? MainTable->findField(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) : nullptr;
    // A null supplier bank only rebuilds the grid; otherwise DBEdit19Exit takes over.
    if (!f || f->isNull())
        MontaGridCampoBoleto();
    else
        DBEdit19Exit();
}

// --- The configured field map ----------------------------------------------------------------------

int TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadraoBanco(int banco) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(
        QStringLiteral("SELECT /*PRG #6018 */ ID_TIPO_CODBAR FROM BREXA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = "
                       ":CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1"));
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(banco);
    q.open();
    // Returns 0 when the bank has no default type, and the first row returned when there are
    // several.
    return q.eof() ? 0 : int(q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asInteger());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    const EntradaBoleto* e = entradaAtual();
    if (!e) return;
    const QString texto = findChild<QLineEdit*>(QString::fromLatin1(e->edit))->text();
    if (texto.isEmpty() || texto == u"!") return;
    // Declared after the early returns, so every later exit, whether a return or an Abort,
    // rebuilds the grid from the row. The two returns above leave the grid as it was.
    struct Depois {
        TF_Titulo_Pagar_Detalhe_Modalidade* f;
        ~Depois() { f->MontaGridCampoBoleto(); }
    } depois{this};
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QStringLiteral("Select /*PRG #6018 */ C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.DESCRICAO"
                            "   From brexa_fin.V_Config_Boleto C  Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar"
                            "    and C.Tipo = :Tipo  Order By C.Ordem"));
    const db::Field& tipo = MainTable->fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    q.paramByName(QStringLiteral("Id_Tipo_CodBar")).setValue(tipo.isNull() ? 0 : tipo.asInteger());
    // The layout index selects the map, since the bar-code layout and the line layout are
    // configured separately.
    q.paramByName(QStringLiteral("Tipo")).setValue(grupo(QString::fromLatin1(e->grupo))->itemIndex());
    q.open();
    QList<CampoMapa> campos;
    // Names are trimmed and upper-cased so they compare equal in AplicaMapa and against the key
    // columns.
    for (; !q.eof(); q.next())
        campos << CampoMapa{q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                            q.fieldByName(QStringLiteral("NOME_CAMPO")).asString().trimmed().toUpper(),
                            int(q.fieldByName(QStringLiteral("POSICAO")).asInteger()),
                            int(q.fieldByName(QStringLiteral("TAMANHO")).asInteger())};
    // With no configured entry nothing is written, though the grid is still rebuilt.
    if (campos.isEmpty()) return;
    const ResultadoMapa r = AplicaMapa(campos, texto);
    if (r.recusa) {
        MessageDlg(r.recusa->mensagem, MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // The map is checked even when the form is not editing, so a code that is too short is refused
    // in any state.
    if (!editando()) return;
    // Every column first (a name the row lacks raises here), then all written or none.
    QList<db::Field*> alvos;
    QVariantList antes;
    for (const ValorMapa& v : r.valores) {
        alvos << &MainTable->fieldByName(v.nomeCampo);
        antes << alvos.last()->value();
    }
    // On any failure, each field whose value changed is put back to its earlier value and the
    // exception is rethrown. The row therefore never keeps half a map.
    try {
        for (qsizetype i = 0; i < r.valores.size(); ++i) {
            const ValorMapa& v = r.valores[i];
            if (v.numero)
                alvos[i]->setAsDecimal(*v.numero);
            else
                alvos[i]->setAsString(v.texto);
        }
    } catch (...) {
        for (qsizetype i = 0; i < alvos.size(); ++i)
            if (alvos[i]->value() != antes[i]) alvos[i]->setValue(antes[i]);
        throw;
    }
}

// Rebuilds the grid rows from the configured map of the current type and layout: one row per
// caption and column, ordered by the first ORDEM of each. The rows are then shown on every slip
// tab.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCampoBoleto() {
    const EntradaBoleto* e = entradaAtual();
    if (!e) return;
    const db::Field& tipo = MainTable->fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // With a null type nothing is queried, and m_grade keeps its rows.
    if (tipo.isNull()) return;
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(
        QStringLiteral("Select /*PRG #6018 */ C.DESCRICAO, C.NOME_CAMPO   From brexa_fin.V_Config_Boleto C"
                       "  Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar    and C.Tipo = :Tipo"
                       "  Group By C.DESCRICAO, C.NOME_CAMPO Order By MIN(C.Ordem)"));
    q.paramByName(QStringLiteral("Id_Tipo_CodBar")).setValue(tipo.asInteger());
    q.paramByName(QStringLiteral("Tipo")).setValue(grupo(QString::fromLatin1(e->grupo))->itemIndex());
    q.open();
    m_grade.clear();
    m_linhaGrade = 0;
    for (; !q.eof(); q.next()) {
        const QString nome = q.fieldByName(QStringLiteral("NOME_CAMPO")).asString().trimmed().toUpper();
        const db::Field& f = MainTable->fieldByName(nome);
        QString valor;
        // Number columns show "0" when null and are otherwise formatted with the "0.##" pattern;
        // other columns show a single space when empty.
        if (f.dataType() == db::FieldType::Decimal || f.dataType() == db::FieldType::Float)
            valor =
                f.isNull() ? QStringLiteral("0") : db::formatDecimal(QStringLiteral("0.##"), f.asDecimal());
        else
            valor = f.asString().isEmpty() ? QStringLiteral(" ") : f.asString();
        // The shown value and the current value start equal, so nothing goes back to the row until
        // the clerk edits a value.
        m_grade << CampoGrade{q.fieldByName(QStringLiteral("DESCRICAO")).asString(), valor, valor, nome};
    }
    mostraGrade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::mostraGrade() {
    for (const EntradaBoleto& e : EntradasBoleto()) {
        auto* g = findChild<QTableWidget*>(QStringLiteral("grdCampoBoleto_") + QString::fromLatin1(e.pagina));
        if (!g) continue;
        // Blocks itemChanged and currentCellChanged while the grid is filled, so the fill itself
        // writes nothing to the row.
        const QSignalBlocker b(g);
        g->setRowCount(int(m_grade.size()));
        for (int i = 0; i < m_grade.size(); ++i) {
            auto* d = new QTableWidgetItem(m_grade[i].descricao);
            d->setFlags(d->flags() & ~Qt::ItemIsEditable);
            g->setItem(i, 0, d);
            auto* v = new QTableWidgetItem(m_grade[i].valor);
            // Captions are never editable; values are editable only when the form is not
            // read-only.
            v->setFlags(somenteLeitura() ? v->flags() & ~Qt::ItemIsEditable
                                         : v->flags() | Qt::ItemIsEditable);
            g->setItem(i, 1, v);
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    if (!editando() || m_grade.isEmpty()) return;
    const auto escreve = [this](CampoGrade& c) {
        // Only what the clerk changed in the grid: a value shown for an empty column ("0", " ")
        // never goes back as data.
        if (c.nomeCampo.isEmpty() || c.valor == c.mostrado) return;
        db::Field& f = MainTable->fieldByName(c.nomeCampo);
        // A blank value clears the column: typing spaces over "150" makes the column null.
        if (c.valor.trimmed().isEmpty())
            f.clear();
        else
            f.setAsString(c.valor);
        // Marked as shown, so the same value is not written again as rows are left and entered.
        c.mostrado = c.valor;
    };
    if (todosCampos) {
        for (CampoGrade& c : m_grade)
            escreve(c);
    } else if (m_linhaGrade >= 0 && m_linhaGrade < m_grade.size()) {
        escreve(m_grade[m_linhaGrade]);
    }
}

} // namespace brexa::banking
