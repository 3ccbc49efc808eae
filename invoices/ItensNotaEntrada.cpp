/*
 * Ties the goods-item list of an entry invoice to its checks, a detail form and the steps after a
 * save. The constructor hooks the list's open, insert, post, scroll and field-change events, and
 * binds the edit button and both grids to b_modifica_itemClick. Before each post, the row is
 * checked in a fixed order against the tax rules and fiscal tables, and some derived fields are
 * written. Any refusal throws Abort, which stops the post. Two flags carry the handshake:
 * beforePost sets v_AlterouQuery, afterPost sets v_ConfirmaAlteracao, and only when both are set
 * does gravacaoAplicada recompute the header's ICMS-ST total, regenerate the tax lines and save
 * the header.
 */
#include "ItensNotaEntrada.h"

#include "GravacaoNota.h"

#include "ItemEntradaDados.h"
#include "ItemEntradaSql.h"
#include "ListasNotaEntradaSql.h"
#include "TF_NotasEntradaDetalheItem.h"

#include "forms/BaseCadastro.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "db/database.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace brexa::invoices {

namespace {

namespace t = tributos;

// The display formats the list sets when it opens.
const dados::FormatoCampos kFormatosItens[] = {
    {"###,###,##0.00",
     {"VALOR_TOTAL",
      "VALOR_IPI",
      "VALOR_MERCADORIA",
      "ICMS",
      "IPI",
      "PERCENTUAL_DESCONTO",
      "PERCENTUAL_ACRESCIMO",
      "VALOR_DESCONTO",
      "VALOR_ACRESCIMO",
      "BASE_CALCULO_ICMS_ST",
      "VALOR_ICMS_ST",
      "BASE_CALCULO_ICMS",
      "VALOR_ICMS_NFE",
      "VALOR_IPI_NFE",
      "BASE_CALCULO_IPI",
      "VALOR_FRETE",
      "BASE_CALCULO_PIS",
      "CREDITO_PRESUMIDO_PIS_COFINS",
      "VALOR_PIS_NFE",
      "VALOR_COFINS_NFE",
      "BASE_CALCULO_ISS",
      "VALOR_ISS",
      "BASE_CALCULO_ICMS_ST_RETIDO",
      "DIFAL_BASE_ICMS_DESTINO",
      "DIFAL_VALOR_ICMS_INICIO",
      "DIFAL_VALOR_ICMS_DESTINO",
      "DIFAL_VALOR_COMBATE_POBREZA",
      "BASE_DIFERENCIAL_ALIQUOTA",
      "VALOR_DESONERACAO",
      "BASE_CALCULO_COFINS",
      "VALOR_ICMS_DESTACADO_NFE",
      "VALOR_DIFERENCIAL_ALIQUOTA"}},
    {"#0.00",
     {"ALIQUOTA_ICMS_INTERNO", "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST_RETIDO",
      "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "DIFAL_ALIQUOTA_ICMS_DESTINO",
      "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL",
      "DIFAL_PERCENTUAL_POBREZA", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"}},
    {",0.00", {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "ALIQUOTA_ISS"}},
    {",0.0000", {"QUANTIDADE_UND", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ICMS_DIFERIDO"}},
    {"###,###,##0.0000", {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS"}},
    {"#0.0000", {"ALIQUOTA_REDUCAO_ICMS_ST", "ANULACAO_PROPORCIONAL"}},
    {"###,##0.0000000", {"VALOR_UNITARIO"}},
    {",0.0000000", {"VALOR_UNITARIO_ITEM"}},
    {"###,##0.000000", {"CUSTO_MEDIO"}},
    {",0", {"QUANTIDADE_CAIXA"}},
};

// The defaults of a new row.
const char* const kZeradosNovoItem[] = {"credita_pis",
                                        "credita_cofins",
                                        "CREDITA_ICMS_ST",
                                        "BASE_CALCULO_ICMS_ST",
                                        "ALIQUOTA_ICMS_ST",
                                        "ALIQUOTA_REDUCAO_ICMS_ST",
                                        "VALOR_ICMS_ST",
                                        "LIBERADO_VALOR_ICMS_NFE",
                                        "LIBERADO_VALOR_IPI_NFE",
                                        "LIBERADO_VALOR_PIS_NFE",
                                        "LIBERADO_VALOR_COFINS_NFE",
                                        "LIBERADO_VALOR_ISS",
                                        "ICMS_DIFERIDO",
                                        "ALIQUOTA_DESONERACAO",
                                        "VALOR_DESONERACAO",
                                        "VALOR_ICMS_DESTACADO_NFE"};

// DecimalDe reads NULL and a missing field as 0, so a NULL field, an absent field and 0.00 all
// count as empty here.
bool vazioOuZero(const db::DataSet& ds, const char* campo) {
    return dados::DecimalDe(ds, campo).zero();
}

} // namespace

// Only references to both datasets are kept, so they must outlive this object. Each handler fired
// by a user action runs inside guard.
ItensNotaEntrada::ItensNotaEntrada(db::Query& cabecalho, db::Query& itens, widgets::DBGrid* DBGrid3,
                                   widgets::DBGrid* DBGrid10, QToolButton* b_modifica_item, QObject* parent)
    : QObject(parent), m_cabecalho(cabecalho), m_itens(itens), m_grade3(DBGrid3), m_grade10(DBGrid10),
      m_modifica(b_modifica_item) {
    // The dataset calls these hooks directly and they capture this, so the destructor clears them.
    m_itens.afterOpen = [this](db::DataSet&) { Q_Item_EntradaAfterOpen(); };
    m_itens.afterInsert = [this](db::DataSet&) { Q_Item_EntradaAfterInsert(); };
    m_itens.beforePost = [this](db::DataSet&) { Q_Item_EntradaBeforePost(); };
    m_itens.afterPost = [this](db::DataSet&) { Q_Item_EntradaAfterPost(); };
    m_itens.afterScroll = [this](db::DataSet&) { Q_Item_EntradaAfterScroll(); };
    // Only FieldChanged events are forwarded; every other data event is ignored.
    connect(&m_itens, &db::DataSet::dataEvent, this, [this](db::DataSet::Event e, db::Field* campo) {
        if (e == db::DataSet::Event::FieldChanged) guard([&] { DS_Item_EntradaDataChange(campo); });
    });
    // The button is optional. Without it, only the grids open the edit, and atualizaBotao does
    // nothing.
    if (m_modifica)
        connect(m_modifica, &QToolButton::clicked, this,
                [this] { guard([this] { b_modifica_itemClick(); }); });
    // Either grid may be null; each non-null grid opens the edit on a double click, through the
    // same enabled check as the button.
    for (widgets::DBGrid* g : {DBGrid3, DBGrid10})
        if (g)
            connect(g, &widgets::DBGrid::recordDoubleClicked, this,
                    [this] { guard([this] { b_modifica_itemClick(); }); });
    // If the list was already open, its afterOpen fired before the hook existed, so the formats
    // and button state are applied now.
    if (m_itens.active()) Q_Item_EntradaAfterOpen();
}

// The connect() links end with this QObject, but these plain callbacks do not, so they are reset
// to keep the dataset from calling into a destroyed object.
ItensNotaEntrada::~ItensNotaEntrada() {
    m_itens.afterOpen = m_itens.afterInsert = m_itens.beforePost = m_itens.afterPost = m_itens.afterScroll =
        nullptr;
}

// The form is built on first use and reused after that. The event handlers test m_form instead of
// calling this, so they never create it.
TF_NotasEntradaDetalheItem& ItensNotaEntrada::F_NotasEntradaDetalheItem() {
    if (!m_form) m_form = std::make_unique<TF_NotasEntradaDetalheItem>(*this);
    return *m_form;
}

// Enabled only with the list open, at least one row, and outside approval mode.
void ItensNotaEntrada::atualizaBotao() {
    if (m_modifica) m_modifica->setEnabled(m_itens.active() && !m_itens.isEmpty() && !modoAprovacao);
}

void ItensNotaEntrada::Q_Item_EntradaAfterOpen() {
    dados::FormataCampos(m_itens, kFormatosItens);
    atualizaBotao();
}

// Each listed field the row has is set to 0, so a new row starts with these flags and amounts at
// zero instead of NULL; listed fields the row lacks are skipped.
void ItensNotaEntrada::Q_Item_EntradaAfterInsert() {
    for (const char* nome : kZeradosNovoItem)
        if (db::Field* campo = m_itens.findField(QString::fromLatin1(nome))) campo->setAsInteger(0);
}

// Never returns: it shows the error, focuses the control only when the form exists and is visible,
// and throws Abort. Code after a recusa call therefore runs only when the check passed.
void ItensNotaEntrada::recusa(const QString& texto, const char* controle) {
    MessageDlg(texto, MsgDlgType::Error, MsgDlgBtn::OK);
    if (controle && m_form && m_form->isVisible()) m_form->foca(controle);
    throw Abort();
}

// An NCM starting with "99" is accepted without a lookup; any other needs a row in the
// classifications. This sets no focus; the caller does that.
void ItensNotaEntrada::validaNcm(const QString& ncm) {
    if (ncm.startsWith(QLatin1String("99"))) return;
    if (dados::Consulta(sqlitem::NcmCadastrado, {{"NCM", ncm}})->isEmpty()) {
        MessageDlg(TextosItensNota::tr("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de "
                                       "Classificação Fiscal!"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
}

// The checks run in the order numbered below, and the first failure aborts the post. Fields
// written by earlier steps (NCM, descriptions, QUANTIDADE, zeroed ST fields) stay written on the
// row even when a later step refuses.
void ItensNotaEntrada::Q_Item_EntradaBeforePost() {
    db::Query& q = m_itens;
    // form is null when the post does not come from the detail form, so every focus and form read
    // is guarded.
    TF_NotasEntradaDetalheItem* form = m_form.get();
    // Used for fields the row is expected to have; optional fields go through findField.
    const auto campo = [&q](const char* nome) -> db::Field& {
        return q.fieldByName(QString::fromLatin1(nome));
    };

    // 1. The NF-e item's NCM is the item's.
    if (db::Field* ncmItem = q.findField(QStringLiteral("NCM_ITEM"))) campo("NCM").setValue(ncmItem->value());

    // 2. An entry CFOP.
    const QVariant cfop = campo("CODIGO_NATUREZA_OPERACAO").value();
    // The rule gets the CFOP's OPERACAO, or nullopt when the CFOP is NULL or has no row.
    const std::optional<dados::Cfop> linhaCfop = dados::LeCfop(cfop);
    const t::Resposta cfopEntrada =
        t::ValidaCfopEntrada(linhaCfop ? std::optional<QString>(linhaCfop->operacao) : std::nullopt);
    // Refused when the rule says the CFOP is not an entry CFOP; its message is shown and the CFOP
    // edit is focused.
    if (!cfopEntrada.valido) {
        dados::Mostra(*cfopEntrada.mensagem);
        if (form) form->foca("DBEdit22");
        throw Abort();
    }

    // 3. Deferral between 0 and 100 %.
    const t::Decimal diferido = dados::DecimalDe(q, "ICMS_DIFERIDO");
    // The range is inclusive: 100 and 0 pass, while 100.01 and -0.01 are refused.
    if (diferido > 100)
        recusa(TextosItensNota::tr("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor "
                                   "verifique!"),
               "edtIcmsDiferido");
    if (diferido < 0)
        recusa(
            TextosItensNota::tr("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por "
                                "favor verifique!"),
            "edtIcmsDiferido");

    // 4. Credit base and credit type linked to the CFOP.
    const qint64 codigoCfop = cfop.toLongLong();
    // The table is read only when the code is not NULL, and `vinculada` gets a value only when the
    // CFOP links that code. The rule's description is written before validity is tested, so a
    // refused post still shows it. It is written only when it differs, so an unchanged field is
    // left untouched.
    const auto credito = [&](const char* sql, const char* codigo, const char* descricao, const char* edit,
                             t::RespostaCredito (*regra)(const std::optional<QString>&, qint64)) {
        const QVariant valor = campo(codigo).value();
        std::optional<QString> vinculada;
        if (!valor.isNull()) {
            const auto l = dados::Consulta(sql, {{"CFOP", cfop}, {"CREDITO", valor}});
            if (!l->isEmpty()) vinculada = l->fieldByName(QStringLiteral("DESCRICAO")).asString();
        }
        // The rule receives nullopt for a NULL code or one not linked to this CFOP, plus the CFOP
        // as a number.
        const t::RespostaCredito r = regra(vinculada, codigoCfop);
        if (db::Field* d = q.findField(QString::fromLatin1(descricao)); d && d->asString() != r.descricao)
            d->setAsString(r.descricao);
        if (!r.valido) {
            dados::Mostra(*r.mensagem);
            if (form) form->foca(edit);
            throw Abort();
        }
    };
    credito(sqlitem::BaseCreditoCfop, "CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "DBEdit49",
            &t::ValidaBaseCreditoCfop);
    credito(sqlitem::TipoCreditoCfop, "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO", "DBEdit50",
            &t::ValidaTipoCreditoCfop);

    // 5. The three situations with their rates and values, and the natural-person rule.
    const t::ItemEntrada item = form ? form->item() : dados::LeItem(q);
    // Each flag counts as set only when it equals 1.
    const bool transferencia = vnotaTransferenciaICMS == 1, regime = V_PossuiRegimeEspecial == 1;
    // Control states are applied before any message, and every message is shown even when the
    // result is valid. On failure, focus goes to the rule's own control, or to `edit` when the
    // rule names none.
    const auto situacao = [&](const t::ResultadoValidacao& r, const char* edit) {
        if (form) dados::AplicaEstados(form, r.controles);
        for (const t::Mensagem& m : r.mensagens)
            dados::Mostra(m);
        if (!r.valido) {
            if (form) form->foca(r.foco.isEmpty() ? edit : qPrintable(r.foco));
            throw Abort();
        }
    };
    // ICMS, then IPI, then PIS/COFINS; a failing situation stops the checks after it.
    situacao(t::ValidaSituacaoIcms(
                 item.CODIGO_SITUACAO_TRIBUTARIA, true,
                 {QStringLiteral("DBEdit18"), QStringLiteral("DBEdit5"), QStringLiteral("chkLiberadoICMS"),
                  item.ICMS, item.VALOR_ICMS_NFE, item.LIBERADO_VALOR_ICMS_NFE},
                 transferencia, regime, 0, dados::LeSituacaoIcms(item.CODIGO_SITUACAO_TRIBUTARIA)),
             "DBEdit23");
    situacao(t::ValidaSituacaoIpi(true,
                                  {QStringLiteral("DBEdit21"), QStringLiteral("DBEdit48"),
                                   QStringLiteral("chkLiberadoIPI"), item.IPI, item.VALOR_IPI_NFE,
                                   item.LIBERADO_VALOR_IPI_NFE},
                                  dados::LeSituacaoIpi(item.SITUACAO_TRIBUTARIA_IPI)),
             "DBEdit38");
    situacao(t::ValidaSituacaoPisCofins(
                 true,
                 {QStringLiteral("DBEdit53"), QStringLiteral("DBEdit56"), QStringLiteral("chkLiberadoPIS"),
                  item.ALIQUOTA_PERCENTUAL_PIS, item.VALOR_PIS_NFE, item.LIBERADO_VALOR_PIS_NFE},
                 {QStringLiteral("DBEdit54"), QStringLiteral("DBEdit57"), QStringLiteral("chkLiberadoCOFINS"),
                  item.ALIQUOTA_PERCENTUAL_COFINS, item.VALOR_COFINS_NFE, item.LIBERADO_VALOR_COFINS_NFE},
                 dados::LeSituacaoPisCofins(item.SITUACAO_TRIBUTARIA_PIS)),
             "DBEdit51");
    {
        std::optional<t::LinhaSituacaoPisCofins> nada;
        const QVariant fornecedor = m_cabecalho.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
        std::optional<t::LinhaPessoaFisica> linha;
        bool numero = false;
        // The lookup needs a numeric PIS CST and a supplier. For example, "50" queries with 50,
        // while an empty or non-numeric CST, or a NULL supplier, leaves `linha` empty for the
        // rule.
        const int cst = item.SITUACAO_TRIBUTARIA_PIS.toInt(&numero);
        if (numero && !fornecedor.isNull()) {
            const auto l = dados::Consulta(sqlitem::PessoaFisica, {{"CST", cst}, {"FORNECEDOR", fornecedor}});
            if (!l->isEmpty())
                linha = t::LinhaPessoaFisica{
                    l->fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString().trimmed(),
                    int(l->fieldByName(QStringLiteral("PERMITE_PESSOA_FISICA")).asInteger())};
        }
        const t::Resposta r = t::ValidaPisCofinsPessoaFisica(item.SITUACAO_TRIBUTARIA_PIS, linha);
        if (!r.valido) {
            dados::Mostra(*r.mensagem);
            if (form) form->foca("DBEdit51");
            throw Abort();
        }
    }

    // 6. The handshake with the edit button.
    v_AlterouQuery = core::RegistroAlterado(&q);
    v_ConfirmaAlteracao = false;

    // 7. The quantity in stock units.
    {
        // The server function converts QUANTIDADE_UND from the entry unit to stock units. With no
        // row back, QUANTIDADE takes QUANTIDADE_CONVERSAO instead.
        const auto l =
            dados::Consulta(sqlitem::QuantidadeConvertida, {{"MATERIAL", campo("CODIGO_MATERIAL").value()},
                                                            {"QUANTIDADE", campo("QUANTIDADE_UND").value()},
                                                            {"UNIDADE", campo("UNIDADE_ENTRADA").value()}});
        campo("QUANTIDADE")
            .setValue(l->isEmpty() ? campo("QUANTIDADE_CONVERSAO").value()
                                   : l->fieldByName(QStringLiteral("QTDE")).value());
    }

    // 8. Lots add up to the stock quantity.
    if (db::Field* lote = q.findField(QStringLiteral("UTILIZA_LOTE_VALIDADE"));
        lote && lote->asString() == QLatin1String("S") && q.state() == db::DataSet::State::Edit) {
        // Checked only for items that use lots and only in Edit, never in Insert. The lot total is
        // compared with QUANTIDADE_UND, not with the converted QUANTIDADE: lots of 10 and 10.0000
        // pass, while lots of 10 and 9.5 are refused.
        const auto l = dados::Consulta(
            sqllistas::Q_TotalLoteItem, {{"SEQUENCIAL_ITEM_ENTRADA", campo("SEQUENCIAL_ITEM_ENTRADA").value()}});
        if (dados::DecimalDe(*l, "QUANTIDADE") != dados::DecimalDe(q, "QUANTIDADE_UND"))
            recusa(TextosItensNota::tr("Quantidade da Nota divergente da Quantidade do Lote!"));
    }

    // 9. Direct application as the item form's box says.
    if (form) campo("aplicacao_direta").setAsInteger(form->CheckBox1->isChecked() ? 1 : 0);

    // 10. ICMS-ST with or without credit.
    const auto st = dados::Consulta(sqlitem::SituacaoIcms, {{"CST", item.CODIGO_SITUACAO_TRIBUTARIA}});
    // True only when the CST has a row and its SUBSTITUICAO_TRIBUTARIA is 1. The same lookup `st`
    // is reused in step 13.
    const bool comCredito =
        !st->isEmpty() && st->fieldByName(QStringLiteral("SUBSTITUICAO_TRIBUTARIA")).asInteger() == 1;
    // With credit, the base, the rate and the value must each be non-zero.
    if (comCredito) {
        if (vazioOuZero(q, "BASE_CALCULO_ICMS_ST"))
            recusa(TextosItensNota::tr("Informe Base Calculo ICMS ST "),
                   "DbEdtBaseCalculoAproveitamentoICMSST");
        if (vazioOuZero(q, "ALIQUOTA_ICMS_ST"))
            recusa(TextosItensNota::tr("Informe Aliquota ICMS ST "), "DbEdtAliquotaAproveitamentoICMSST");
        if (vazioOuZero(q, "VALOR_ICMS_ST"))
            recusa(TextosItensNota::tr("Informe Valor ICMS ST "), "DbEdtValorAproveitamentoICMSST");
    } else {
        // Without credit, a field that is non-zero or NULL is set to 0, so all three end at 0.
        for (const char* nome : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
            if (!vazioOuZero(q, nome) || campo(nome).isNull()) campo(nome).setAsInteger(0);
        // A NULL format counts as 0, meaning no format.
        const qint64 formato =
            campo("FORMATO_ICMS_ST_RETIDO").isNull() ? 0 : campo("FORMATO_ICMS_ST_RETIDO").asInteger();
        // An ST value with no format is refused: for example, VALOR_ICMS_ST 12.50 with a NULL
        // format.
        if (dados::DecimalDe(q, "VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
            recusa(
                TextosItensNota::tr("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de "
                                    "ICMS ST, é Obrigatório Informar o Formato!"),
                "DBLCBFormatoICMSST");
        // Format 2 also needs the retained base and the retained rate.
        if (formato == 2 &&
            (vazioOuZero(q, "BASE_CALCULO_ICMS_ST_RETIDO") || vazioOuZero(q, "ALIQUOTA_ICMS_ST_RETIDO")))
            recusa(TextosItensNota::tr(
                       "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no "
                       "Momento da Entrada no Estabecimento, é Obrigatório Informar Base de "
                       "Calculo, Aliquota e Valor!"),
                   "DBLCBFormatoICMSST");
        // Both formats need the retained ICMS-ST value.
        if ((formato == 1 || formato == 2) && vazioOuZero(q, "VALOR_ICMS_ST_RETIDO"))
            recusa(
                TextosItensNota::tr("Quando ICMS ST Sem Aproveitamento de Crédito for informado o Formato, é "
                                    "Obrigatório Informar o valor de ICMS ST!"),
                "DBLCBFormatoICMSST");
    }

    // 11. A known NCM.
    if (!campo("NCM").isNull()) {
        // validaNcm has already shown its message. The catch only focuses the NCM edit and
        // rethrows the same Abort.
        try {
            validaNcm(campo("NCM").asString().trimmed());
        } catch (const Abort&) {
            if (form) form->foca("DBEdit24");
            throw;
        }
    }

    // 12. The remittance note a category that records returns requires.
    if (vRealizaApontamentoRetornoNotaRemessa == 1) {
        // When the category records returns by remittance note, the note is required. Otherwise
        // any note on the row is cleared, so the item keeps no link the category does not use.
        if (vazioOuZero(q, "SEQUENCIAL_NOTA_SAIDA"))
            recusa(
                TextosItensNota::tr("Operação não permitida! A Categoria Nota Entrada está configurada para "
                                    "Realizar apontamento de Retorno por Nota de Remessa, portanto, torna-se "
                                    "obrigatório o preenchimento da Nota Remessa!"),
                "edtNotaRemessa");
    } else if (!campo("SEQUENCIAL_NOTA_SAIDA").isNull()) {
        campo("SEQUENCIAL_NOTA_SAIDA").clear();
    }

    // 13. A registered ICMS situation, with its reduction when it reduces the base.
    if (!campo("CODIGO_SITUACAO_TRIBUTARIA").isNull()) {
        // A non-NULL CST without a row is refused here. In that case comCredito was false, so step
        // 10 already zeroed the ST fields.
        if (st->isEmpty())
            recusa(TextosItensNota::tr("Código Situação Tributária ICMS inválido!"), "DBEdit23");
        // A CST whose reduction type is above 0 needs a non-zero REDUCAO_ICMS.
        if (st->fieldByName(QStringLiteral("CODIGO_TIPO_REDUCAO")).asInteger() > 0 &&
            vazioOuZero(q, "REDUCAO_ICMS"))
            recusa(TextosItensNota::tr("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é "
                                       "necessário informar a Aliquota de Redução."),
                   "DBEdit20");
    }

    // 14. The dual DIFAL base needs the internal rate.
    if (db::Field* forma = m_cabecalho.findField(QStringLiteral("FORMA_CALCULO_DIFAL"));
        forma && forma->asString().trimmed() == QLatin1String("D") &&
        dados::DecimalDe(q, "DIFERENCIAL_ALIQUOTA") > 0 && dados::DecimalDe(q, "ALIQUOTA_ICMS_INTERNO") <= 0)
        recusa(
            TextosItensNota::tr("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota "
                                "Interna referente ao Diferencial de Alíquota."),
            "DBEdit37");
}

// The post only reaches the list's cache. This flag completes the handshake that gravacaoAplicada
// and b_modifica_itemClick read.
void ItensNotaEntrada::Q_Item_EntradaAfterPost() {
    // The row stays in the list's cache until the save applies it inside its transaction; the
    // header total and the tax lines follow once it is applied (gravacaoAplicada).
    v_ConfirmaAlteracao = true;
}

// Edit1 is not bound to the dataset, so it is refilled on each scroll while the form exists. It is
// empty when the row lacks the field.
void ItensNotaEntrada::Q_Item_EntradaAfterScroll() {
    if (m_form && m_itens.active()) {
        const db::Field* f = m_itens.findField(QStringLiteral("Codigo_Material_Fornecedor"));
        m_form->Edit1->setText(f ? f->asString() : QString());
    }
}

// Reacts only to VALOR_ICMS_ST (case-insensitive) while the form exists. It passes the row's
// operation and nature type (empty when absent) and the new value as a float.
void ItensNotaEntrada::DS_Item_EntradaDataChange(db::Field* campo) {
    if (!campo || !m_form ||
        campo->fieldName().compare(QLatin1String("VALOR_ICMS_ST"), Qt::CaseInsensitive) != 0)
        return;
    const db::Field* operacao = m_itens.findField(QStringLiteral("operacao"));
    const db::Field* tipo = m_itens.findField(QStringLiteral("tipo_natureza"));
    m_form->configurarDief(operacao ? operacao->asString() : QString(), tipo ? tipo->asString() : QString(),
                           campo->asFloat());
}

// The header total is compared with the server's sum as decimals (NULL counts as 0). When they are
// equal the header is not put into edit: a NULL total and a sum of 0 change nothing.
void ItensNotaEntrada::SOMAICMSST() {
    const QVariant nota = m_cabecalho.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    const auto l = dados::Consulta(sqlitem::SomaIcmsSt, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    db::Field& total = m_cabecalho.fieldByName(QStringLiteral("SUBSTITUICAO_ICMS"));
    const QVariant soma = l->fieldByName(QStringLiteral("SUBSTITUICAO_ICMS")).value();
    if (dados::DecimalDeVariant(total.value()) == dados::DecimalDeVariant(soma)) return;
    // Edit is entered only from Browse; a header already in Insert or Edit just takes the value.
    if (m_cabecalho.state() == db::DataSet::State::Browse) m_cabecalho.edit();
    total.setValue(soma);
}

// The invoice is locked by its SEQUENCIAL_NOTA_ENTRADA on the header row.
void ItensNotaEntrada::travaNota() {
    TravaNotaEntrada(m_cabecalho.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
}

// The optional header check runs before the lock; when it throws, no lock is taken.
void ItensNotaEntrada::confereETrava() {
    if (confereCabecalho) confereCabecalho();
    travaNota();
}

// The invoice number is captured by value before the save, so the update statement uses the number
// read here.
void ItensNotaEntrada::gravaCabecalhoPadrao() {
    if (m_cabecalho.state() == db::DataSet::State::Browse) m_cabecalho.edit();
    const QVariant nota = m_cabecalho.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    framework::GravaRegistro(
        m_cabecalho,
        [nota](bool) {
            db::Query atualiza(QStringLiteral("Data_Base"));
            atualiza.setSQL(QString::fromUtf8(sql::Q_AtualizaNotaEntrada));
            atualiza.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(nota);
            atualiza.execSQL();
        },
        [this] { m_cabecalho.edit(); }, [this] { travaNota(); });
}

// Does nothing unless both handshake flags are set. The order is: the ICMS-ST total, then the
// regenerated tax lines, then the header save through the caller's hook or the default one.
void ItensNotaEntrada::gravacaoAplicada() {
    if (!v_AlterouQuery || !v_ConfirmaAlteracao) return;
    // A failure undoes the whole save in the database; the header row then shows again the
    // ICMS-ST total it had, not one of an item that was not stored.
    const bool cabecalhoNavegando = m_cabecalho.state() == db::DataSet::State::Browse;
    db::Field& totalSt = m_cabecalho.fieldByName(QStringLiteral("SUBSTITUICAO_ICMS"));
    const QVariant totalStAntes = totalSt.value();
    try {
        SOMAICMSST();
        // The tax lines first: the header is saved last, so a failure of either leaves nothing of
        // the other behind in the header's cache.
        db::Query gera(QStringLiteral("Data_Base"));
        gera.setSQL(QString::fromUtf8(sqlitem::GeraTributacaoItem));
        gera.paramByName(QStringLiteral("sequencial_nota"))
            .setValue(m_cabecalho.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        gera.execSQL();
        if (gravaCabecalho)
            gravaCabecalho();
        else
            gravaCabecalhoPadrao();
    } catch (...) {
        // Only a header that left Browse is touched. A header that was browsing with no pending
        // updates is cancelled; otherwise just the earlier ICMS-ST total is restored when it
        // changed. The exception is always rethrown.
        if (m_cabecalho.state() != db::DataSet::State::Browse) {
            if (cabecalhoNavegando && !m_cabecalho.updatesPending())
                m_cabecalho.cancel();
            else if (totalSt.value() != totalStAntes)
                totalSt.setValue(totalStAntes);
        }
        throw;
    }
}

// The same enabled check covers grid double clicks, so they do nothing while the button is
// disabled. An empty or closed list aborts.
void ItensNotaEntrada::b_modifica_itemClick() {
    if (m_modifica && !m_modifica->isEnabled()) return;
    if (!m_itens.active() || m_itens.isEmpty()) throw Abort();
    TF_NotasEntradaDetalheItem& f = F_NotasEntradaDetalheItem();
    for (const char* nome : {"DBEdit11", "b_almoxarifado"})
        if (QWidget* w = f.controle(QString::fromLatin1(nome))) w->setEnabled(true);
    // The material code is locked and the supplier button disabled, so an edit cannot change which
    // material the item is.
    m_itens.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setReadOnly(true);
    f.b_fornecedor->setEnabled(false);
    // The flags are cleared before the form opens, so only a post completed inside AlteraRegistro
    // sets both.
    v_AlterouQuery = v_ConfirmaAlteracao = false;
    f.AlteraRegistro(m_itens);
    if (v_AlterouQuery && v_ConfirmaAlteracao) {
        v_AlterouQuery = v_ConfirmaAlteracao = false;
        // The header is reloaded by its key to pick up totals the server recomputed, but only when
        // it has no edits or pending updates of its own that a reload would overwrite.
        if (m_cabecalho.state() == db::DataSet::State::Browse && !m_cabecalho.updatesPending())
            m_cabecalho.refreshRecord(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        // The tax grid is optional; closing and reopening it runs its query again.
        if (Q_Grid_Tributacao) {
            Q_Grid_Tributacao->close();
            Q_Grid_Tributacao->open();
        }
    }
}

} // namespace brexa::invoices
