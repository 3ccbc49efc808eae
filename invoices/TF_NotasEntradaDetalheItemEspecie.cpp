// The livestock-species item editor.
#include "TF_NotasEntradaDetalheItensOutros.h"

#include "ItemEntradaDados.h"
#include "ListasNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "NotaEntradaDetalhe_p.h"
#include "TF_NotasEntradaDetalhe.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/fieldlink.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace t = tributos;

namespace {

// Maps each decimal field name of the species-item dataset to its member in t::ItemEspecie. item()
// reads through this table and verifica_situacao writes back through it. A field missing here is
// neither seen by the tax rules nor written back from them.
const CampoDecimalItem<t::ItemEspecie> kCamposEspecie[] = {
    {"VALOR_TOTAL", &t::ItemEspecie::VALOR_TOTAL},
    {"ALIQUOTA_ICMS", &t::ItemEspecie::ALIQUOTA_ICMS},
    {"REDUCAO_BASE_ICMS", &t::ItemEspecie::REDUCAO_BASE_ICMS},
    {"BASE_CALCULO_ICMS", &t::ItemEspecie::BASE_CALCULO_ICMS},
    {"VALOR_ICMS_NFE", &t::ItemEspecie::VALOR_ICMS_NFE},
    {"ICMS_DIFERIDO", &t::ItemEspecie::ICMS_DIFERIDO},
    {"BASE_CALCULO_IPI", &t::ItemEspecie::BASE_CALCULO_IPI},
    {"ALIQUOTA_IPI_NFE", &t::ItemEspecie::ALIQUOTA_IPI_NFE},
    {"VALOR_IPI_NFE", &t::ItemEspecie::VALOR_IPI_NFE},
    {"BASE_CALCULO_PIS", &t::ItemEspecie::BASE_CALCULO_PIS},
    {"ALIQUOTA_PERCENTUAL_PIS", &t::ItemEspecie::ALIQUOTA_PERCENTUAL_PIS},
    {"ALIQUOTA_PERCENTUAL_COFINS", &t::ItemEspecie::ALIQUOTA_PERCENTUAL_COFINS},
    {"VALOR_PIS_NFE", &t::ItemEspecie::VALOR_PIS_NFE},
    {"VALOR_COFINS_NFE", &t::ItemEspecie::VALOR_COFINS_NFE},
    {"CRED_PRESUMIDO_PISCOFINS", &t::ItemEspecie::CRED_PRESUMIDO_PISCOFINS},
};

// The code's row of a fiscal table as the rules read it; empty without a code or row.
std::optional<t::LinhaSituacaoIcms> situacaoIcmsEspecie(const QString& codigo) {
    // A blank or whitespace-only code gives nullopt without querying. The code is trimmed before
    // lookup, so a padded code finds the same row.
    if (codigo.trimmed().isEmpty()) return std::nullopt;
    const auto s = dados::Consulta(sqllistas::SituacaoIcmsLinha, {{"CODIGO", codigo.trimmed()}});
    // An unknown code is treated the same as a missing one: the rules get nullopt.
    if (s->isEmpty()) return std::nullopt;
    t::LinhaSituacaoIcms l;
    // Only these four columns of the situation row reach the rules, each read as an integer and
    // narrowed to int.
    l.CODIGO_TIPO_TRIBUTACAO = int(s->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
    l.CODIGO_TIPO_REDUCAO = int(s->fieldByName(QStringLiteral("CODIGO_TIPO_REDUCAO")).asInteger());
    l.SUBSTITUICAO_TRIBUTARIA = int(s->fieldByName(QStringLiteral("SUBSTITUICAO_TRIBUTARIA")).asInteger());
    l.DIFERIMENTO = int(s->fieldByName(QStringLiteral("DIFERIMENTO")).asInteger());
    return l;
}

} // namespace

// Builds the species panel and a tax group with ICMS, IPI and PIS/COFINS tabs. It then wires each
// edit's exit handler and each lookup button.
TF_NotasEntradaDetalheItemEspecie::TF_NotasEntradaDetalheItemEspecie(ListasNotaEntrada& listas)
    : EditorItemOutro(listas, "F_NotasEntradaDetalheItemEspecie", tr("Detalhes dos Itens da Nota de Entrada")) {
    MainTable = listas.form().Q_ItemEspecieNota;
    // After a commit, the note's summarized taxation is regenerated so it includes the changed
    // item. The bool argument is ignored.
    OnCommit = [this](bool) { m_listas.GeraTributacaoResumida(); };
    auto* raiz = new QWidget(this);
    auto* v = new QVBoxLayout(raiz);
    Corpo()->addWidget(raiz);
    auto* Panel1 = new QWidget(raiz);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    v->addWidget(Panel1);
    auto* g = new QGridLayout(Panel1);
    // These buttons start null and are filled by edit() through the out-pointer. The edit() calls
    // must therefore run before the pesquisa() calls below, which hand these pointers to aoClicar.
    QToolButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *b_cfop = nullptr, *b_STributaria = nullptr,
                *b_pesquisa_st_ipi = nullptr, *b_base_credito = nullptr, *b_tipo_credito = nullptr,
                *b_sit_pis_cofins = nullptr;
    edit(Panel1, g, 0, 0, "DBEdit1", tr("Espécie Gado"), "ID_ESPECIE_GADO", &SpeedButton2, "SpeedButton2");
    // DESCRICAO is shown read-only and is filled from the species code by DBEdit1Exit.
    edit(Panel1, g, 0, 1, "DBText3", QString(), "DESCRICAO")->setReadOnly(true);
    edit(Panel1, g, 1, 0, "DBEdit2", tr("Quantidade"), "QUANTIDADE");
    edit(Panel1, g, 1, 1, "DBEdit3", tr("Valor Unitário"), "VALOR_UNITARIO");
    edit(Panel1, g, 2, 0, "DBEdit5", tr("Unidade"), "CODIGO_UNIDADE_MEDIDA", &SpeedButton3, "SpeedButton3");
    edit(Panel1, g, 2, 1, "DBText2", QString(), "DESC_UNIDADE_MEDIDA")->setReadOnly(true);
    // VALOR_TOTAL is read-only here because DBEdit2Exit computes it as quantity times unit price.
    edit(Panel1, g, 3, 0, "DBEdit7", tr("Valor Total"), "VALOR_TOTAL")->setReadOnly(true);

    auto* gb = new QGroupBox(tr("Tributação"), raiz);
    gb->setObjectName(QStringLiteral("GroupBox1"));
    // The stretch factor of 1 gives the tax group any extra height, ahead of the species panel.
    v->addWidget(gb, 1);
    auto* vg = new QVBoxLayout(gb);
    auto* cab = new QWidget(gb);
    vg->addWidget(cab);
    auto* gc = new QGridLayout(cab);
    edit(cab, gc, 0, 0, "DBEdit18", tr("CFOP"), "CODIGO_NATUREZA_OPERACAO", &b_cfop, "b_cfop");
    edit(cab, gc, 0, 1, "DBText1", QString(), "DESCRICAO_NATUREZA_OPERACAO")->setReadOnly(true);
    edit(cab, gc, 1, 0, "DBEdit4", tr("NCM"), "NCM");
    // Kept as a member so that FormShow can reset the view to the first tab each time the editor
    // opens.
    PageControl4 = new QTabWidget(gb);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    vg->addWidget(PageControl4, 1);
    QWidget* icms = aba(PageControl4, "TabSheet10", tr("ICMS"));
    auto* gi = new QGridLayout(icms);
    edit(icms, gi, 0, 0, "DBEdit20", tr("Sit. Tributária ICMS"), "CODIGO_SITUACAO_TRIBUTARIA", &b_STributaria,
         "b_STributaria");
    edit(icms, gi, 0, 1, "DBText6", QString(), "DESCRICAO_SITUACAO_TRIBUTARIA")->setReadOnly(true);
    edit(icms, gi, 1, 0, "DBEdit6", tr("Alíquota"), "ALIQUOTA_ICMS");
    edit(icms, gi, 1, 1, "DBEdit16", tr("Alíquota Redução"), "REDUCAO_BASE_ICMS");
    edit(icms, gi, 2, 0, "DBEdit43", tr("Base Cálculo"), "BASE_CALCULO_ICMS");
    edit(icms, gi, 2, 1, "DBEdit44", tr("Valor Imposto"), "VALOR_ICMS_NFE");
    edit(icms, gi, 3, 0, "Edt_IcmsDiferido", tr("ICMS Diferido"), "ICMS_DIFERIDO");
    QWidget* ipi = aba(PageControl4, "TabSheet12", tr("IPI"));
    auto* gp = new QGridLayout(ipi);
    edit(ipi, gp, 0, 0, "DBEdit38", tr("Sit. Tributária"), "SITUACAO_TRIBUTARIA_IPI", &b_pesquisa_st_ipi,
         "b_pesquisa_st_ipi");
    edit(ipi, gp, 0, 1, "DBText13", QString(), "DESCRICAO_SITUACAO_IPI")->setReadOnly(true);
    edit(ipi, gp, 1, 0, "DBEdit8", tr("Alíquota"), "ALIQUOTA_IPI_NFE");
    edit(ipi, gp, 1, 1, "DBEdit47", tr("Base Cálculo"), "BASE_CALCULO_IPI");
    edit(ipi, gp, 2, 0, "DBEdit48", tr("Valor Imposto"), "VALOR_IPI_NFE");
    QWidget* pis = aba(PageControl4, "TabSheet13", tr("PIS/COFINS"));
    auto* gq = new QGridLayout(pis);
    edit(pis, gq, 0, 0, "DBEdit49", tr("Base de Crédito"), "CODIGO_BASE_CREDITO_PISCOFINS", &b_base_credito,
         "b_base_credito");
    edit(pis, gq, 0, 1, "DBText14", QString(), "DESCRICAO_BASE_CREDITO")->setReadOnly(true);
    edit(pis, gq, 1, 0, "DBEdit50", tr("Tipo de Crédito"), "CODIGO_TIPO_CREDITO_PISCOFINS", &b_tipo_credito,
         "b_tipo_credito");
    edit(pis, gq, 1, 1, "DBText15", QString(), "DESCRICAO_TIPO_CREDITO")->setReadOnly(true);
    edit(pis, gq, 2, 0, "DBEdit51", tr("Situação Tributária"), "SITUACAO_TRIBUTARIA_PIS", &b_sit_pis_cofins,
         "b_sit_pis_cofins");
    edit(pis, gq, 2, 1, "DBText16", QString(), "DESCRICAO_SITUACAO_PIS_COFINS")->setReadOnly(true);
    edit(pis, gq, 3, 0, "DBEdit52", tr("Base Cálculo"), "BASE_CALCULO_PIS");
    edit(pis, gq, 3, 1, "DBEdit55", tr("Crédito Presumido"), "CRED_PRESUMIDO_PISCOFINS");
    edit(pis, gq, 4, 0, "DBEdit53", tr("Alíquota PIS"), "ALIQUOTA_PERCENTUAL_PIS");
    edit(pis, gq, 4, 1, "DBEdit54", tr("Alíquota COFINS"), "ALIQUOTA_PERCENTUAL_COFINS");
    edit(pis, gq, 5, 0, "DBEdit56", tr("Valor PIS"), "VALOR_PIS_NFE");
    edit(pis, gq, 5, 1, "DBEdit57", tr("Valor COFINS"), "VALOR_COFINS_NFE");

    // Quantity and unit price share one handler, since either one changes the total.
    aoSair("DBEdit2", [this] { DBEdit2Exit(); });
    aoSair("DBEdit3", [this] { DBEdit2Exit(); });
    aoSair("DBEdit1", [this] { DBEdit1Exit(); });
    aoSair("DBEdit5", [this] { DBEdit5Exit(); });
    aoSair("DBEdit18", [this] { DBEdit18Exit(); });
    // Leaving NCM reruns the CFOP handler, which revalidates the CFOP against the note's states.
    // NCM itself is not looked up.
    aoSair("DBEdit4", [this] { DBEdit18Exit(); });
    aoSair("DBEdit20", [this] { DBEdit20Exit(); });
    aoSair("DBEdit38", [this] { DBEdit38Exit(); });
    aoSair("DBEdit51", [this] { DBEdit51Exit(); });
    aoSair("DBEdit49", [this] { DBEdit49Exit(); });
    aoSair("DBEdit50", [this] { DBEdit50Exit(); });
    // With the second argument false, the rules rerun only when the rate differs from the field's
    // old value. ICMS_DIFERIDO (below) passes true, so leaving it always reruns them.
    aoSair("DBEdit6", [this] { taxaExit("ALIQUOTA_ICMS", false); });
    aoSair("DBEdit16", [this] { taxaExit("REDUCAO_BASE_ICMS", false); });
    aoSair("Edt_IcmsDiferido", [this] { taxaExit("ICMS_DIFERIDO", true); });
    // A new IPI rate recomputes the IPI value, as every other rate of the item does.
    aoSair("DBEdit8", [this] { taxaExit("ALIQUOTA_IPI_NFE", false); });
    aoSair("DBEdit52", [this] { taxaExit("BASE_CALCULO_PIS", false); });
    aoSair("DBEdit53", [this] { taxaExit("ALIQUOTA_PERCENTUAL_PIS", false); });
    aoSair("DBEdit54", [this] { taxaExit("ALIQUOTA_PERCENTUAL_COFINS", false); });

    // On click, nothing happens unless podeAlterar allows the edit. Otherwise the edit gets focus
    // and the lookup's result goes to guardaPesquisa for that edit. editNome points at a string
    // literal, so capturing the pointer by value is enough.
    const auto pesquisa = [this](QToolButton* b, const char* editNome, std::function<QVariant()> abre) {
        aoClicar(b, [this, editNome, abre] {
            if (!podeAlterar(editNome)) return;
            foca(editNome);
            guardaPesquisa(editNome, abre());
        });
    };
    // Wraps a fixed lookup query, with its resultado and campo arguments passed through unchanged
    // to pesquisaCincoNota.
    const auto simples = [](const char* sql, int resultado, int campo) {
        return [sql, resultado, campo] { return detalhe::pesquisaCincoNota(QString::fromUtf8(sql), resultado, campo, 1); };
    };
    pesquisa(SpeedButton2, "DBEdit1", simples(sqllistas::PesquisaEspecie, 1, 1));
    pesquisa(SpeedButton3, "DBEdit5", simples(sqllistas::PesquisaUnidade, 1, 2));
    // The CFOP list is filtered by TIPO_NATUREZA from the note header. It uses "DE" when company
    // and supplier share a state and "EI" when the supplier's state is "EX"; otherwise "FE". For
    // example, company in SP and supplier in MG gives "FE".
    pesquisa(b_cfop, "DBEdit18", [this] {
        const t::CabecalhoNota c = dados::LeCabecalho(*m_listas.form().Q_Nota_Entrada());
        QString tipo = QStringLiteral("FE");
        if (c.UF_EMPRESA == c.UF_CLIENTE_FORNECEDOR)
            tipo = QStringLiteral("DE");
        else if (c.UF_CLIENTE_FORNECEDOR == QLatin1String("EX"))
            tipo = QStringLiteral("EI");
        // Unlike the other lookups, this one uses resultado 2 and campo 1, and it adds the
        // TIPO_NATUREZA filter.
        return detalhe::pesquisaCincoNota(QString::fromUtf8(sqllistas::PesquisaCfop), 2, 1, 1, {{"TIPO_NATUREZA", tipo}});
    });
    pesquisa(b_STributaria, "DBEdit20", simples(sqllistas::PesquisaSituacaoIcms, 1, 2));
    pesquisa(b_pesquisa_st_ipi, "DBEdit38", simples(sqllistas::PesquisaSituacaoIpi, 1, 2));
    pesquisa(b_base_credito, "DBEdit49", simples(sqllistas::PesquisaBaseCredito, 1, 2));
    pesquisa(b_tipo_credito, "DBEdit50", simples(sqllistas::PesquisaTipoCredito, 1, 2));
    pesquisa(b_sit_pis_cofins, "DBEdit51", simples(sqllistas::PesquisaSituacaoPisCofins, 1, 2));
    resize(720, 520);
}

// Only the members listed in kCamposEspecie are filled from the dataset; all others keep their
// default values.
t::ItemEspecie TF_NotasEntradaDetalheItemEspecie::item() const {
    t::ItemEspecie i;
    leDecimais(i, kCamposEspecie);
    return i;
}

// Reruns the species tax rules. It snapshots the item, looks up the ICMS, IPI and PIS/COFINS
// situation rows for the current codes, and passes flags derived from the caller. It then applies
// the returned control states and writes the resulting decimals.
void TF_NotasEntradaDetalheItemEspecie::verifica_situacao(t::ChamadaEspecie chamada) {
    // The snapshot is passed to escreveDecimais together with the rules' result.
    const t::ItemEspecie antes = item();
    const t::ResultadoEspecie r = t::VerificaSituacaoEspecie(
        antes, situacaoIcmsEspecie(texto("CODIGO_SITUACAO_TRIBUTARIA")),
        linhaTipo<t::LinhaSituacaoIpi>(sqllistas::SituacaoIpiLinha, texto("SITUACAO_TRIBUTARIA_IPI")),
        linhaTipo<t::LinhaSituacaoPisCofins>(sqllistas::SituacaoPisCofinsLinha,
                                                       texto("SITUACAO_TRIBUTARIA_PIS")),
        t::FlagsEspecieDe(chamada), [] {
            // Handed to the rules as a confirmation callback. It asks the user and returns true
            // only for Yes.
            return MessageDlg(TextosItensOutros::tr("Este item sofreu alterações que poderão refletir nos campos Base "
                                                    "de Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor "
                                                    "destes campos? "),
                              MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No) == MsgDlgBtn::Yes;
        });
    // The control states are applied before the recomputed values are written.
    aplica(r.controles);
    escreveDecimais(antes, r.item, kCamposEspecie);
}

void TF_NotasEntradaDetalheItemEspecie::FormShow() {
    // The base class runs its own show logic first.
    TF_DetailGrid5::FormShow();
    PageControl4->setCurrentIndex(0);
    // Quantity and unit price count as editable only when the editor is not in consult-only mode
    // and the user may change notes.
    const bool autorizado = !m_somenteConsulta && m_listas.form().usuario_autorizado_alterar_notas();
    t::EstadosControles cores;
    // Only the colour of these two edits is set. Window colour means the user may edit them; menu
    // colour means they may not.
    for (const char* nome : {"DBEdit2", "DBEdit3"})
        cores[QString::fromLatin1(nome)].cor = autorizado ? t::Cor::Janela : t::Cor::Menu;
    // The rules run before the old and new tax codes are captured.
    verifica_situacao(t::ChamadaEspecie::FormShow);
    // New and old start equal, so the PIS/COFINS and ICMS exit handlers react only after the code
    // differs from its value at show time. Nothing else in this editor updates the old values.
    sit_trib_pis_cofins_new = sit_trib_pis_cofins_old = texto("SITUACAO_TRIBUTARIA_PIS");
    codigo_situacao_tributaria_new = codigo_situacao_tributaria_old = texto("CODIGO_SITUACAO_TRIBUTARIA");
    // The species panel is shown locked whatever the clerk's right; the colour tells the right.
    if (QWidget* painel = controle(QStringLiteral("Panel1"))) core::HabilitaComponentes(painel, false);
    // The colour states are applied last, after the rules' controls and the panel lock.
    aplica(cores);
}

// In edit mode the total is recomputed, for example 3 × 150.00 = 450.00. The rules then rerun only
// if the new total differs from VALOR_TOTAL's oldValue().
void TF_NotasEntradaDetalheItemEspecie::DBEdit2Exit() {
    if (emEdicao()) {
        const t::Decimal total = dec("QUANTIDADE") * dec("VALOR_UNITARIO");
        poeDec("VALOR_TOTAL", total);
    }
    // If the dataset has no VALOR_TOTAL field, the rules are not rerun.
    const db::Field* f = ds().findField(QStringLiteral("VALOR_TOTAL"));
    if (emEdicao() && f && dados::DecimalDeVariant(f->oldValue()) != dec("VALOR_TOTAL"))
        verifica_situacao(t::ChamadaEspecie::Total);
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit1Exit() {
    const QVariant codigo = valor("ID_ESPECIE_GADO");
    // A null species code leaves the description as it was.
    if (codigo.isNull()) return;
    const auto e = dados::Consulta(sqllistas::EspecieGado, {{"CODIGO", codigo}});
    // An unknown code clears the description.
    poe("DESCRICAO", e->isEmpty() ? QVariant() : e->fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit5Exit() {
    const QString unidade = texto("CODIGO_UNIDADE_MEDIDA").trimmed();
    // A blank unit code skips the lookup and keeps the old description.
    if (unidade.isEmpty()) return;
    const auto u = dados::Consulta(sqllistas::UnidadeMedida, {{"CODIGO", unidade}});
    poe("DESC_UNIDADE_MEDIDA", u->isEmpty() ? QVariant() : u->fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit18Exit() {
    const QVariant cfop = valor("CODIGO_NATUREZA_OPERACAO");
    // A null CFOP clears both the code and its description, and no validation runs.
    if (cfop.isNull()) {
        poe("CODIGO_NATUREZA_OPERACAO", QVariant());
        poe("DESCRICAO_NATUREZA_OPERACAO", QVariant());
        return;
    }
    const auto n = dados::Consulta(sqllistas::NaturezaOperacao, {{"CODIGO", cfop}});
    // An unknown CFOP gives an empty type, which is still passed to ValidaCfopEstado.
    const QString tipo = n->isEmpty() ? QString() : n->fieldByName(QStringLiteral("TIPO_NATUREZA")).asString().trimmed();
    t::CabecalhoNota c = dados::LeCabecalho(*m_listas.form().Q_Nota_Entrada());
    c.EH_FRETE = false; // this editor knows no freight exception
    // When validation returns a message, it goes to recusa with the CFOP edit as the place to
    // return to.
    if (const std::optional<t::Mensagem> m = t::ValidaCfopEstado(c, tipo)) recusa(m->texto, "DBEdit18");
    poe("DESCRICAO_NATUREZA_OPERACAO", n->isEmpty() ? QVariant() : n->fieldByName(QStringLiteral("NOME")).value());
}

// The trimmed ICMS code is compared with the value captured at FormShow. The description is looked
// up only when the code changed and is not blank.
void TF_NotasEntradaDetalheItemEspecie::DBEdit20Exit() {
    codigo_situacao_tributaria_new = texto("CODIGO_SITUACAO_TRIBUTARIA").trimmed();
    const bool mudou = codigo_situacao_tributaria_new != codigo_situacao_tributaria_old;
    if (mudou && !codigo_situacao_tributaria_new.isEmpty()) {
        const auto s = dados::Consulta(sqllistas::SituacaoIcmsLinha, {{"CODIGO", codigo_situacao_tributaria_new}});
        poe("DESCRICAO_SITUACAO_TRIBUTARIA", s->isEmpty() ? QVariant() : s->fieldByName(QStringLiteral("DESCRICAO")).value());
    }
    // A blank code shows an error and returns focus to the edit. If the code changed to blank, the
    // rules still rerun below.
    if (codigo_situacao_tributaria_new.isEmpty()) {
        MessageDlg(TextosItensOutros::tr("Informe uma situação tributária válida"), MsgDlgType::Error, MsgDlgBtn::OK);
        foca("DBEdit20");
    }
    if (mudou) verifica_situacao(t::ChamadaEspecie::SituacaoIcms);
}

// A blank IPI code is ignored without a message. An unknown code shows an error and refocuses the
// edit, and the rules are not rerun.
void TF_NotasEntradaDetalheItemEspecie::DBEdit38Exit() {
    const QString codigo = texto("SITUACAO_TRIBUTARIA_IPI").trimmed();
    if (codigo.isEmpty()) return;
    const auto s = dados::Consulta(sqllistas::SituacaoIpiEntrada, {{"CODIGO", codigo}});
    if (s->isEmpty()) {
        MessageDlg(TextosItensOutros::tr("Informe uma situação tributária válida"), MsgDlgType::Error, MsgDlgBtn::OK);
        foca("DBEdit38");
        return;
    }
    // The description comes from the entry-side IPI query. verifica_situacao reads the rule row
    // through SituacaoIpiLinha.
    poe("DESCRICAO_SITUACAO_IPI", s->fieldByName(QStringLiteral("DESCRICAO")).value());
    verifica_situacao(t::ChamadaEspecie::SituacaoIpi);
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit51Exit() {
    const QString codigo = texto("SITUACAO_TRIBUTARIA_PIS").trimmed();
    // A blank PIS/COFINS code clears its description. The rates and the rules are left alone.
    if (codigo.isEmpty()) {
        poe("DESCRICAO_SITUACAO_PIS_COFINS", QVariant());
        return;
    }
    const auto s = dados::Consulta(sqllistas::SituacaoPisCofinsEntrada, {{"CODIGO", codigo}});
    poe("DESCRICAO_SITUACAO_PIS_COFINS", s->isEmpty() ? QVariant() : s->fieldByName(QStringLiteral("DESCRICAO")).value());
    sit_trib_pis_cofins_new = texto("SITUACAO_TRIBUTARIA_PIS");
    // Default rates are reloaded only when the code differs from its value at FormShow.
    if (sit_trib_pis_cofins_new == sit_trib_pis_cofins_old) return;
    // Default rates are looked up by situation code and by the note's company.
    const auto a = dados::Consulta(
        sqllistas::AliquotasPisCofinsPadrao,
        {{"CODIGO", codigo}, {"CODIGO_EMPRESA", m_listas.form().Q_Nota_Entrada()->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    // With no default-rate row, the rates stay as typed and the rules are not rerun.
    if (a->isEmpty()) return;
    poe("ALIQUOTA_PERCENTUAL_PIS", a->fieldByName(QStringLiteral("ALIQ_PIS_DEFAULT")).value());
    poe("ALIQUOTA_PERCENTUAL_COFINS", a->fieldByName(QStringLiteral("ALIQ_COFINS_DEFAULT")).value());
    // The rules rerun after both default rates are written, so they see the new rates.
    verifica_situacao(t::ChamadaEspecie::SituacaoPisCofins);
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit49Exit() {
    // A null or non-numeric code becomes 0 through QVariant::toLongLong, so the query then runs
    // with code 0.
    const auto b = dados::Consulta(sqllistas::BaseCreditoPisCofins,
                                   {{"CODIGO", valor("CODIGO_BASE_CREDITO_PISCOFINS").toLongLong()}});
    poe("DESCRICAO_BASE_CREDITO", b->isEmpty() ? QVariant() : b->fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit50Exit() {
    const QVariant codigo = valor("CODIGO_TIPO_CREDITO_PISCOFINS");
    // A null credit-type code clears its description without a query.
    if (codigo.isNull()) {
        poe("DESCRICAO_TIPO_CREDITO", QVariant());
        return;
    }
    const auto b = dados::Consulta(sqllistas::TipoCreditoPisCofins, {{"CODIGO", codigo}});
    poe("DESCRICAO_TIPO_CREDITO", b->isEmpty() ? QVariant() : b->fieldByName(QStringLiteral("DESCRICAO")).value());
}

// The rules rerun on leaving a rate or base field only in edit mode and only if the field exists.
// They run when forced, when the decimal differs from oldValue(), or when the field's nullness
// alone changed.
void TF_NotasEntradaDetalheItemEspecie::taxaExit(const char* campo, bool sempre) {
    if (!emEdicao()) return;
    const db::Field* f = ds().findField(QString::fromLatin1(campo));
    if (!f) return;
    if (sempre || dados::DecimalDeVariant(f->oldValue()) != dec(campo) || f->oldValue().isNull() != f->isNull())
        verifica_situacao(t::ChamadaEspecie::TaxaOuBase);
}

} // namespace brexa::invoices
