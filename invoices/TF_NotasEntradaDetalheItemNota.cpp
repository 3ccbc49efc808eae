// What the three item editors of the invoice's other lists share, and the described-item editor.
#include "TF_NotasEntradaDetalheItensOutros.h"

#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "ListasNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "NotaEntradaDetalhe_p.h"
#include "TF_NotasEntradaDetalhe.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace t = tributos;

// ===== What the editors share ==========================================================================

EditorItemOutro::EditorItemOutro(ListasNotaEntrada& listas, const char* nome, const QString& titulo)
    : TF_DetailGrid5(nullptr), m_listas(listas) {
    // Sets the shared editor up for one list: its name, its title, no way to add rows, and the
    // invoice lock on save.
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(titulo);
    // These editors correct rows that exist; nothing here adds one.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    // The item belongs to the invoice: its save queues behind any other save of the invoice.
    OnLock = [this] { m_listas.travaNota(); };
}

// Binds the editor to the list row. In consult-only mode every linked line edit gets
// setEditState(true, Qt::ClickFocus), the same call FormShow makes for an unauthorised clerk.
// Every tool button except B_Sair is disabled, and the row is opened only for consultation.
// Otherwise the row opens for change.
void EditorItemOutro::Abre(db::Query& lista, bool somenteConsulta) {
    MainTable = &lista;
    m_somenteConsulta = somenteConsulta;
    if (somenteConsulta) {
        for (QLineEdit* e : findChildren<QLineEdit*>())
            if (widgets::FieldLink* l = widgets::FieldLink::of(e)) l->setEditState(true, Qt::ClickFocus);
        for (QToolButton* b : findChildren<QToolButton*>())
            if (b != B_Sair) b->setEnabled(false);
        ConsultaRegistro(lista);
        // A look leaves the row as it was read.
        if (lista.state() != db::DataSet::State::Browse) lista.cancel();
        return;
    }
    AlteraRegistro(lista);
}

// Finds a child widget by object name, or returns null when none has that name.
QWidget* EditorItemOutro::controle(const QString& nome) const {
    return findChild<QWidget*>(nome);
}

void EditorItemOutro::foca(const char* nome) {
    if (QWidget* w = controle(QString::fromLatin1(nome))) core::FocaControle(w);
}

// Returns false when the widget has no field link. Otherwise it brings the edit to the front and
// returns what the link's exit check decides.
bool EditorItemOutro::sai(const char* edit) {
    QWidget* w = controle(QString::fromLatin1(edit));
    widgets::FieldLink* l = widgets::FieldLink::of(w);
    if (!l) return false;
    widgets::FieldLink::bringToFront(w);
    return l->tryExit();
}

// False when no list is bound; otherwise true only in Edit or Insert state.
bool EditorItemOutro::emEdicao() const {
    return MainTable && (MainTable->state() == db::DataSet::State::Edit ||
                         MainTable->state() == db::DataSet::State::Insert);
}

t::Decimal EditorItemOutro::dec(const char* campo) const {
    return dados::DecimalDe(ds(), campo);
}

QString EditorItemOutro::texto(const char* campo) const {
    return dados::TextoDe(ds(), campo);
}

QVariant EditorItemOutro::valor(const char* campo) const {
    return dados::ValorDe(ds(), campo);
}

// Writes a field only when the value really changes, so a recompute that gives the same value does
// not put the row into edit. A null field counts as equal to a null value or an empty string: a
// null field given "" stays untouched. An unknown field name is ignored.
void EditorItemOutro::poe(const char* campo, const QVariant& v) {
    // A row only shown is never changed, not even by what its show step recomputes.
    if (m_somenteConsulta) return;
    db::Field* f = ds().findField(QString::fromLatin1(campo));
    if (!f) return;
    const bool igual = f->isNull() ? (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                                   : f->value() == v;
    if (igual) return;
    if (!emEdicao()) ds().edit();
    f->setValue(v);
}

// A null field is always written, even when v is zero. A non-null field is skipped when its
// decimal already equals v.
void EditorItemOutro::poeDec(const char* campo, t::Decimal v) {
    if (m_somenteConsulta || !ds().findField(QString::fromLatin1(campo))) return;
    if (!ds().fieldByName(QString::fromLatin1(campo)).isNull() && dec(campo) == v) return;
    if (!emEdicao()) ds().edit();
    dados::GravaDecimal(ds(), campo, v);
}

void EditorItemOutro::aplica(const t::EstadosControles& estados) {
    dados::AplicaEstados(this, estados);
}

// Shows the refusal, moves focus to the named control if one is given, and throws Abort to end the
// current handler.
void EditorItemOutro::recusa(const QString& texto, const char* foco) {
    MessageDlg(texto, MsgDlgType::Error, MsgDlgBtn::OK);
    if (foco) foca(foco);
    throw Abort();
}

// Creates one labelled edit in the grid. A numeric field gets a number edit; a text field, or a
// field the table lacks, gets a plain edit. The label goes to grid column 2*coluna and the edit to
// the next one: coluna 1 uses columns 2 and 3. With a button, the edit and a "..." button share
// one cell, and the button becomes the link's search button. MainTable must be set before the
// call.
QLineEdit* EditorItemOutro::edit(QWidget* pai, QGridLayout* grade, int linha, int coluna, const char* nome,
                                 const QString& rotulo, const char* campo, QToolButton** botao,
                                 const char* nomeBotao) {
    const db::Field* f = MainTable->findField(QString::fromLatin1(campo));
    const bool numero = f && !db::isTextType(f->dataType());
    QLineEdit* e = numero ? static_cast<QLineEdit*>(new widgets::DBNumEdit(MainTable, QString::fromLatin1(campo), pai))
                          : static_cast<QLineEdit*>(new widgets::DBEdit(MainTable, QString::fromLatin1(campo), pai));
    e->setObjectName(QString::fromLatin1(nome));
    QWidget* alvo = e;
    if (botao) {
        alvo = new QWidget(pai);
        auto* h = new QHBoxLayout(alvo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e);
        *botao = new QToolButton(alvo);
        (*botao)->setObjectName(QString::fromLatin1(nomeBotao));
        (*botao)->setText(QStringLiteral("..."));
        (*botao)->setFocusPolicy(Qt::NoFocus);
        h->addWidget(*botao);
        // The button takes no focus, so clicking it does not trigger the edit's exit handler.
        widgets::FieldLink::of(e)->setSearchButton(*botao);
    }
    auto* l = new QLabel(rotulo, pai);
    l->setBuddy(e);
    grade->addWidget(l, linha, 2 * coluna);
    grade->addWidget(alvo, linha, 2 * coluna + 1);
    return e;
}

// Replaces the edit's exit handler with acao. A name with no linked control sets nothing.
void EditorItemOutro::aoSair(const char* edit, std::function<void()> acao) {
    if (widgets::FieldLink* l = widgets::FieldLink::of(controle(QString::fromLatin1(edit))))
        l->onExit = [acao = std::move(acao)](QWidget*) { acao(); };
}

// Each click runs acao through guard.
void EditorItemOutro::aoClicar(QToolButton* botao, std::function<void()> acao) {
    connect(botao, &QToolButton::clicked, this, [acao = std::move(acao)] { guard(acao); });
}

QWidget* EditorItemOutro::aba(QTabWidget* abas, const char* nome, const QString& titulo) {
    auto* w = new QWidget(abas);
    w->setObjectName(QString::fromLatin1(nome));
    abas->addTab(w, titulo);
    return w;
}

// True only when the form is not consult-only and the named control is an enabled, writable line
// edit whose link has a field that is not read-only.
bool EditorItemOutro::podeAlterar(const char* edit) const {
    if (m_somenteConsulta) return false;
    const auto* e = qobject_cast<const QLineEdit*>(controle(QString::fromLatin1(edit)));
    const widgets::FieldLink* l = widgets::FieldLink::of(e);
    return e && l && e->isEnabled() && !e->isReadOnly() && l->field() && !l->field()->readOnly();
}

// Ignores an empty result or an edit that cannot change. Otherwise it focuses the edit and hands
// the result to the link, aborting when the link refuses it.
void EditorItemOutro::guardaPesquisa(const char* edit, const QVariant& resultado) {
    if (resultado.isNull() || !podeAlterar(edit)) return;
    widgets::FieldLink* l = widgets::FieldLink::of(controle(QString::fromLatin1(edit)));
    foca(edit);
    if (!l->pick(resultado)) throw Abort();
}

// ===== Described items =================================================================================

namespace {

// Maps each decimal column of the described item to its ItemDescrito member. item() reads these
// columns and escreve writes them back.
const CampoDecimalItem<t::ItemDescrito> kCamposDescrito[] = {
    {"QUANTIDADE", &t::ItemDescrito::QUANTIDADE},
    {"PESO", &t::ItemDescrito::PESO},
    {"VALOR_UNITARIO", &t::ItemDescrito::VALOR_UNITARIO},
    {"ALIQUOTA_ICMS", &t::ItemDescrito::ALIQUOTA_ICMS},
    {"VALOR_ICMS_NFE", &t::ItemDescrito::VALOR_ICMS_NFE},
    {"ICMS_DIFERIDO", &t::ItemDescrito::ICMS_DIFERIDO},
    {"ALIQUOTA_IPI", &t::ItemDescrito::ALIQUOTA_IPI},
    {"VALOR_IPI", &t::ItemDescrito::VALOR_IPI},
    {"ALIQUOTA_PERCENTUAL_PIS", &t::ItemDescrito::ALIQUOTA_PERCENTUAL_PIS},
    {"VALOR_PIS_NFE", &t::ItemDescrito::VALOR_PIS_NFE},
    {"ALIQUOTA_PERCENTUAL_COFINS", &t::ItemDescrito::ALIQUOTA_PERCENTUAL_COFINS},
    {"VALOR_COFINS_NFE", &t::ItemDescrito::VALOR_COFINS_NFE},
    {"CRED_PRESUMIDO_PISCOFINS", &t::ItemDescrito::CRED_PRESUMIDO_PISCOFINS},
};

} // namespace

// Builds the described-item editor on the service-item list. MainTable is set before any edit()
// call, because edit() reads the field types from it.
TF_NotasEntradaDetalheItemNota::TF_NotasEntradaDetalheItemNota(ListasNotaEntrada& listas)
    : EditorItemOutro(listas, "F_NotasEntradaDetalheItemNota", tr("Detalhe dos Itens  da Nota de Entrada")) {
    MainTable = listas.form().Q_ItemNotaServico;
    auto* raiz = new QWidget(this);
    auto* v = new QVBoxLayout(raiz);
    Corpo()->addWidget(raiz);
    auto* topo = new QWidget(raiz);
    v->addWidget(topo);
    auto* g = new QGridLayout(topo);
    // Each pointer is filled by the edit() call that creates its button, and each is then wired to
    // a search below.
    QToolButton *SpeedButton1 = nullptr, *b_classificacao_fiscal = nullptr, *SpeedButton2 = nullptr,
                *SpeedButton3 = nullptr, *btnBase = nullptr, *btnTipo = nullptr, *btnSituacao = nullptr;
    edit(topo, g, 0, 0, "DBEdit1", tr("Produto"), "DESCRICAO");
    edit(topo, g, 0, 1, "DBEdit2", tr("Unidade"), "CODIGO_UNIDADE_MEDIDA", &SpeedButton1, "SpeedButton1");
    edit(topo, g, 0, 2, "DBText2", QString(), "DESCRICAO_UNIDADE_MEDIDA")->setReadOnly(true);
    edit(topo, g, 1, 0, "DBEdit3", tr("Quantidade"), "QUANTIDADE");
    edit(topo, g, 1, 1, "DBEdit4", tr("Peso"), "PESO");
    edit(topo, g, 1, 2, "DBEdit5", tr("Valor Unitário"), "VALOR_UNITARIO");
    // The field name "Valor Total" contains a space. DBEdit3Exit and poeDec read and write it
    // under that name.
    edit(topo, g, 2, 0, "DBText1", tr("Valor Total"), "Valor Total")->setReadOnly(true);
    edit(topo, g, 2, 1, "DBEdit11", tr("Classificação Fiscal"), "CODIGO_CLASSIFICACAO_FISCAL", &b_classificacao_fiscal,
         "b_classificacao_fiscal");
    edit(topo, g, 2, 2, "DBText13", QString(), "DESCRICAO_CLASSIFICACAO_FISCAL")->setReadOnly(true);

    auto* gb = new QGroupBox(tr("Tributação"), raiz);
    gb->setObjectName(QStringLiteral("gbTributacao"));
    v->addWidget(gb, 1);
    auto* vg = new QVBoxLayout(gb);
    auto* cab = new QWidget(gb);
    vg->addWidget(cab);
    auto* gc = new QGridLayout(cab);
    edit(cab, gc, 0, 0, "txtCfop", tr("CFOP"), "NOME_NATUREZA_OPERACAO")->setReadOnly(true);
    edit(cab, gc, 0, 1, "DBEdit12", tr("NCM"), "NCM");
    pcTrbutacao = new QTabWidget(gb);
    pcTrbutacao->setObjectName(QStringLiteral("pcTrbutacao"));
    vg->addWidget(pcTrbutacao, 1);
    QWidget* icms = aba(pcTrbutacao, "tbsIcms", tr("ICMS"));
    auto* gi = new QGridLayout(icms);
    edit(icms, gi, 0, 0, "DBEdit9", tr("Situação Tributária"), "CODIGO_SITUACAO_TRIBUTARIA", &SpeedButton2,
         "SpeedButton2");
    edit(icms, gi, 0, 1, "DBText3", QString(), "DESCRICAO_SITUACAO_TRIBUTARIA")->setReadOnly(true);
    edit(icms, gi, 1, 0, "DBEdit6", tr("Alíquota"), "ALIQUOTA_ICMS");
    edit(icms, gi, 1, 1, "DBEdit7", tr("Redução ICMS"), "REDUCAO_ICMS");
    edit(icms, gi, 2, 0, "dbeValorIcms", tr("Valor ICMS"), "VALOR_ICMS_NFE");
    edit(icms, gi, 2, 1, "Edt_IcmsDiferido", tr("ICMS Diferido"), "ICMS_DIFERIDO");
    QWidget* ipi = aba(pcTrbutacao, "tbsIpi", tr("IPI"));
    auto* gp = new QGridLayout(ipi);
    edit(ipi, gp, 0, 0, "DBEdit10", tr("Situação Tributária IPI"), "SITUACAO_TRIBUTARIA_IPI", &SpeedButton3,
         "SpeedButton3");
    edit(ipi, gp, 0, 1, "DBText4", QString(), "DESCRICAO_SITUACAO_IPI")->setReadOnly(true);
    edit(ipi, gp, 1, 0, "DBEdit8", tr("Alíquota IPI"), "ALIQUOTA_IPI");
    edit(ipi, gp, 1, 1, "dbeValorIpi", tr("Valor IPI"), "VALOR_IPI");
    QWidget* pis = aba(pcTrbutacao, "tbsPisCofins", tr("PIS/COFINS"));
    auto* gq = new QGridLayout(pis);
    edit(pis, gq, 0, 0, "dbeBaseCreditoPisCofins", tr("Base de Crédito"), "CODIGO_BASE_CREDITO_PISCOFINS", &btnBase,
         "btnBaseCreditoPisCofins");
    edit(pis, gq, 0, 1, "txtDescBaseCreditoPisCofins", QString(), "DESC_BASE_CREDITO_PC")->setReadOnly(true);
    edit(pis, gq, 1, 0, "dbeTipoCreditoPisCofins", tr("Tipo de Crédito"), "CODIGO_TIPO_CREDITO_PISCOFINS", &btnTipo,
         "btnTipoCreditoPisCofins");
    edit(pis, gq, 1, 1, "txtDescTipoCreditoPisCofins", QString(), "DESC_TIPO_CREDITO_PC")->setReadOnly(true);
    edit(pis, gq, 2, 0, "dbeSituacaoTributariaPisCofins", tr("Situação Tributária"), "SITUACAO_TRIBUTARIA_PIS",
         &btnSituacao, "btnSituacaoTributariaPisCofins");
    edit(pis, gq, 2, 1, "txtDescSituacaoTributariaPisCofins", QString(), "ST_PIS_COFINS")->setReadOnly(true);
    edit(pis, gq, 3, 0, "dbeBaseCalculoPisCofins", tr("Base Cálculo"), "BASE_CALCULO_PIS");
    edit(pis, gq, 3, 1, "dbeCreditoPresumidoPisCofins", tr("Crédito Presumido"), "CRED_PRESUMIDO_PISCOFINS");
    edit(pis, gq, 4, 0, "dbeAliquotaPis", tr("Alíquota PIS"), "ALIQUOTA_PERCENTUAL_PIS");
    edit(pis, gq, 4, 1, "dbeAliquotaCofins", tr("Alíquota COFINS"), "ALIQUOTA_PERCENTUAL_COFINS");
    edit(pis, gq, 5, 0, "dbeValorPis", tr("Valor PIS"), "VALOR_PIS_NFE");
    edit(pis, gq, 5, 1, "dbeValorCofins", tr("Valor COFINS"), "VALOR_COFINS_NFE");

    // Quantity, weight and unit price each recompute the total when they are left.
    for (const char* e : {"DBEdit3", "DBEdit4", "DBEdit5"})
        aoSair(e, [this] { DBEdit3Exit(); });
    aoSair("DBEdit2", [this] { DBEdit2Exit(); });
    aoSair("DBEdit11", [this] { DBEdit11Exit(); });
    aoSair("DBEdit9", [this] { DBEdit9Exit(); });
    aoSair("DBEdit10", [this] { DBEdit10Exit(); });
    aoSair("dbeSituacaoTributariaPisCofins", [this] { dbeSituacaoTributariaPisCofinsExit(); });
    aoSair("dbeBaseCreditoPisCofins", [this] { dbeBaseCreditoPisCofinsExit(); });
    aoSair("dbeTipoCreditoPisCofins", [this] { dbeTipoCreditoPisCofinsExit(); });
    // Both the ICMS rate and the deferred ICMS recompute ICMS; each other rate recomputes its own
    // tax.
    aoSair("DBEdit6", [this] { aliquotaExit(t::ImpostoDescrito::Icms); });
    aoSair("Edt_IcmsDiferido", [this] { aliquotaExit(t::ImpostoDescrito::Icms); });
    aoSair("DBEdit8", [this] { aliquotaExit(t::ImpostoDescrito::Ipi); });
    aoSair("dbeAliquotaPis", [this] { aliquotaExit(t::ImpostoDescrito::Pis); });
    aoSair("dbeAliquotaCofins", [this] { aliquotaExit(t::ImpostoDescrito::Cofins); });
    connect(pcTrbutacao, &QTabWidget::currentChanged, this, [this] { guard([this] { pcTrbutacaoChange(); }); });

    // Shared wiring for the search buttons: it does nothing when the edit cannot change, and
    // otherwise stores the picked code through guardaPesquisa.
    const auto pesquisa = [this](QToolButton* b, const char* editNome, const char* sql, int resultado, int campo) {
        aoClicar(b, [this, editNome, sql, resultado, campo] {
            if (!podeAlterar(editNome)) return;
            foca(editNome);
            guardaPesquisa(editNome, detalhe::pesquisaCincoNota(QString::fromUtf8(sql), resultado, campo, 1));
        });
    };
    pesquisa(SpeedButton1, "DBEdit2", sqllistas::PesquisaUnidade, 1, 1);
    pesquisa(b_classificacao_fiscal, "DBEdit11", sqllistas::PesquisaClassificacao, 1, 2);
    pesquisa(SpeedButton2, "DBEdit9", sqllistas::PesquisaSituacaoIcms, 1, 2);
    pesquisa(SpeedButton3, "DBEdit10", sqllistas::PesquisaSituacaoIpi, 1, 2);
    pesquisa(btnBase, "dbeBaseCreditoPisCofins", sqllistas::PesquisaBaseCredito, 1, 2);
    pesquisa(btnTipo, "dbeTipoCreditoPisCofins", sqllistas::PesquisaTipoCredito, 1, 2);
    // The situation search sets both the PIS and the COFINS situation.
    aoClicar(btnSituacao, [this] {
        if (!podeAlterar("dbeSituacaoTributariaPisCofins")) return;
        foca("dbeSituacaoTributariaPisCofins");
        const QVariant r = detalhe::pesquisaCincoNota(QString::fromUtf8(sqllistas::PesquisaSituacaoPisCofins), 1, 2, 1);
        if (r.isNull()) return;
        // COFINS is written before PIS, so it stays set even when the PIS edit refuses the result
        // and aborts.
        poe("SITUACAO_TRIBUTARIA_COFINS", r);
        guardaPesquisa("dbeSituacaoTributariaPisCofins", r);
    });
    resize(720, 520);
}

// Reads the unit code and every decimal in kCamposDescrito from the row into a value the tax rules
// work on.
t::ItemDescrito TF_NotasEntradaDetalheItemNota::item() const {
    t::ItemDescrito i;
    i.CODIGO_UNIDADE_MEDIDA = texto("CODIGO_UNIDADE_MEDIDA");
    leDecimais(i, kCamposDescrito);
    return i;
}

// Hands the item before and after a rule to escreveDecimais with the same table, to write the
// decimals back to the row.
void TF_NotasEntradaDetalheItemNota::escreve(const t::ItemDescrito& antes, const t::ItemDescrito& depois) {
    escreveDecimais(antes, depois, kCamposDescrito);
}

// Value edits are open only to a clerk allowed to change invoices, outside consult-only mode;
// others get a locked edit with the menu colour. Then the situation exits run so the rules can set
// the controls. In consult-only mode poe writes nothing, so only control states change.
void TF_NotasEntradaDetalheItemNota::FormShow() {
    TF_DetailGrid5::FormShow();
    const bool autorizado = !m_somenteConsulta && m_listas.form().usuario_autorizado_alterar_notas();
    for (const char* nome : {"DBEdit3", "DBEdit4", "DBEdit5"}) {
        QWidget* w = controle(QString::fromLatin1(nome));
        widgets::FieldLink::of(w)->setEditState(!autorizado, autorizado ? Qt::StrongFocus : Qt::ClickFocus);
        t::EstadosControles c;
        c[QString::fromLatin1(nome)].cor = autorizado ? t::Cor::Janela : t::Cor::Menu;
        aplica(c);
    }
    DBEdit9Exit();
    try {
        DBEdit10Exit();
    } catch (const Abort&) {
        // An IPI refusal also skips the PIS/COFINS step, the tab reset and the initial focus.
        return; // its message was shown; the rest of the show step does not run
    }
    dbeSituacaoTributariaPisCofinsExit();
    pcTrbutacao->setCurrentIndex(0);
    if (QWidget* w = controle(QStringLiteral("DBEdit2")); w && w->isEnabled()) w->setFocus();
}

// Does nothing outside edit. Otherwise it writes the total from ValorTotalDescrito, only when the
// field exists and is null or differs.
void TF_NotasEntradaDetalheItemNota::DBEdit3Exit() {
    if (!emEdicao()) return;
    const db::Field* total = ds().findField(QStringLiteral("Valor Total"));
    const t::Decimal novo = t::ValorTotalDescrito(item());
    if (total && (total->isNull() || dec("Valor Total") != novo)) poeDec("Valor Total", novo);
}

void TF_NotasEntradaDetalheItemNota::DBEdit2Exit() {
    const QString unidade = texto("CODIGO_UNIDADE_MEDIDA").trimmed();
    // A blank unit code leaves the description as it is.
    if (unidade.isEmpty()) return;
    const auto u = dados::Consulta(sqllistas::UnidadeMedida, {{"CODIGO", unidade}});
    poe("DESCRICAO_UNIDADE_MEDIDA", u->isEmpty() ? QVariant() : u->fieldByName(QStringLiteral("DESCRICAO")).value());
}

// A null code clears both the description and the classification id. An unknown code also clears
// both.
void TF_NotasEntradaDetalheItemNota::DBEdit11Exit() {
    const QVariant codigo = valor("CODIGO_CLASSIFICACAO_FISCAL");
    if (codigo.isNull()) {
        poe("DESCRICAO_CLASSIFICACAO_FISCAL", QVariant());
        poe("ID_CLASSIFICACAO_FISCAL", QVariant());
        return;
    }
    const auto c = dados::Consulta(sqllistas::ClassificacaoFiscal, {{"CODIGO", codigo}});
    poe("DESCRICAO_CLASSIFICACAO_FISCAL", c->isEmpty() ? QVariant() : c->fieldByName(QStringLiteral("DESCRICAO")).value());
    poe("ID_CLASSIFICACAO_FISCAL",
        c->isEmpty() ? QVariant() : c->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value());
}

// A blank or unknown code clears the description and stops there, so the ICMS rule runs only for a
// known situation. The rule uses the situation's tax type and deferral flag to set the controls
// and the recomputed values.
void TF_NotasEntradaDetalheItemNota::DBEdit9Exit() {
    const QString codigo = texto("CODIGO_SITUACAO_TRIBUTARIA").trimmed();
    const auto s = dados::Consulta(sqllistas::SituacaoIcmsLinha, {{"CODIGO", codigo}});
    const QVariant descricao =
        codigo.isEmpty() || s->isEmpty() ? QVariant() : s->fieldByName(QStringLiteral("DESCRICAO")).value();
    poe("DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
    if (descricao.isNull()) return;
    t::LinhaSituacaoIcms linha;
    linha.CODIGO_TIPO_TRIBUTACAO = int(s->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
    linha.DIFERIMENTO = int(s->fieldByName(QStringLiteral("DIFERIMENTO")).asInteger());
    const t::ItemDescrito antes = item();
    const t::ResultadoDescrito r = t::SituacaoIcmsDescrito(antes, linha);
    aplica(r.controles);
    escreve(antes, r.item);
}

// The IPI rule gets a situation line only for a known, non-blank code. With no line it still runs,
// and it may refuse. A refusal throws before any control state or value is applied.
void TF_NotasEntradaDetalheItemNota::DBEdit10Exit() {
    const QString codigo = texto("SITUACAO_TRIBUTARIA_IPI").trimmed();
    std::optional<t::LinhaSituacaoIpi> linha;
    if (!codigo.isEmpty()) {
        const auto s = dados::Consulta(sqllistas::SituacaoIpiLinha, {{"CODIGO", codigo}});
        poe("DESCRICAO_SITUACAO_IPI", s->isEmpty() ? QVariant() : s->fieldByName(QStringLiteral("DESCRICAO")).value());
        if (!s->isEmpty()) {
            linha = t::LinhaSituacaoIpi{};
            linha->CODIGO_TIPO_TRIBUTACAO = int(s->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
        }
    }
    // The stored description decides in the end: in consult-only mode poe did not write it, so an
    // empty stored description drops the line.
    if (texto("DESCRICAO_SITUACAO_IPI").isEmpty()) linha.reset();
    const t::ItemDescrito antes = item();
    const t::ResultadoDescrito r = t::SituacaoIpiDescrito(antes, linha);
    if (r.recusa) recusa(r.recusa->texto, "DBEdit10");
    aplica(r.controles);
    escreve(antes, r.item);
}

void TF_NotasEntradaDetalheItemNota::dbeSituacaoTributariaPisCofinsExit() {
    const QString codigo = texto("SITUACAO_TRIBUTARIA_PIS").trimmed();
    // A blank PIS code clears the PIS and COFINS codes and their description. habilita_pis_cofins
    // then runs with code 0, which is also what any non-numeric code becomes.
    if (codigo.isEmpty()) {
        for (const char* c : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "ST_PIS_COFINS"})
            poe(c, QVariant());
    } else {
        const auto s = dados::Consulta(sqllistas::SituacaoPisCofinsEntrada, {{"CODIGO", codigo}});
        poe("ST_PIS_COFINS", s->isEmpty() ? QVariant() : s->fieldByName(QStringLiteral("DESCRICAO")).value());
    }
    habilita_pis_cofins(codigo.toLongLong());
}

// Looks the situation up and passes its tax type, or no line when it is unknown, to
// HabilitaPisCofinsDescrito. The result sets which PIS/COFINS controls are open and the values
// they hold.
void TF_NotasEntradaDetalheItemNota::habilita_pis_cofins(qint64 situacao) {
    const auto s = dados::Consulta(sqllistas::SituacaoPisCofinsLinha, {{"CODIGO", situacao}});
    std::optional<t::LinhaSituacaoPisCofins> linha;
    if (!s->isEmpty()) {
        linha = t::LinhaSituacaoPisCofins{};
        linha->CODIGO_TIPO_TRIBUTACAO = int(s->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
    }
    const t::ItemDescrito antes = item();
    const t::ResultadoDescrito r = t::HabilitaPisCofinsDescrito(antes, linha);
    aplica(r.controles);
    escreve(antes, r.item);
}

void TF_NotasEntradaDetalheItemNota::dbeBaseCreditoPisCofinsExit() {
    const QVariant codigo = valor("CODIGO_BASE_CREDITO_PISCOFINS");
    // A null code clears the code and its description together; an unknown code clears only the
    // description.
    if (codigo.isNull()) {
        poe("CODIGO_BASE_CREDITO_PISCOFINS", QVariant());
        poe("DESC_BASE_CREDITO_PC", QVariant());
        return;
    }
    const auto b = dados::Consulta(sqllistas::BaseCreditoPisCofins, {{"CODIGO", codigo}});
    poe("DESC_BASE_CREDITO_PC", b->isEmpty() ? QVariant() : b->fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_NotasEntradaDetalheItemNota::dbeTipoCreditoPisCofinsExit() {
    const QVariant codigo = valor("CODIGO_TIPO_CREDITO_PISCOFINS");
    // As for the credit base: a null code clears the code and its description, and an unknown code
    // clears only the description.
    if (codigo.isNull()) {
        poe("CODIGO_TIPO_CREDITO_PISCOFINS", QVariant());
        poe("DESC_TIPO_CREDITO_PC", QVariant());
        return;
    }
    const auto b = dados::Consulta(sqllistas::TipoCreditoPisCofins, {{"CODIGO", codigo}});
    poe("DESC_TIPO_CREDITO_PC", b->isEmpty() ? QVariant() : b->fieldByName(QStringLiteral("DESCRICAO")).value());
}

// Recomputes only the tax whose rate was left, from the item as it now stands.
void TF_NotasEntradaDetalheItemNota::aliquotaExit(t::ImpostoDescrito imposto) {
    const t::ItemDescrito antes = item();
    escreve(antes, t::CalculaImpostoDescrito(antes, imposto));
}

// Moves focus to the first edit of the chosen tab: 0 ICMS to DBEdit9, 1 IPI to DBEdit10, 2
// PIS/COFINS to the credit base. Any other index, such as -1, is ignored, and so is a hidden or
// disabled edit.
void TF_NotasEntradaDetalheItemNota::pcTrbutacaoChange() {
    const char* primeiro[] = {"DBEdit9", "DBEdit10", "dbeBaseCreditoPisCofins"};
    const int i = pcTrbutacao->currentIndex();
    if (i < 0 || i > 2) return;
    if (QWidget* w = controle(QString::fromLatin1(primeiro[i])); w && w->isEnabled() && w->isVisible()) w->setFocus();
}

} // namespace brexa::invoices
