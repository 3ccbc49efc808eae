/*
 * Keeps the invoice form's other lists in line: tax lines, other taxes, delivered purchase orders,
 * NF-e freight items, described, livestock and return items, freight links, payable titles and due
 * dates. The constructor puts the three editable item lists on cached updates with change-only
 * update objects, then liga attaches one handler per list event. Open handlers set display formats
 * and switch edit buttons, insert handlers fill a new row's defaults, and post handlers check the
 * row and end with a message and Abort. The edit buttons open editors made on first use, then
 * reopen the tax lists. A saved return item goes through CalculaValores, which locks the invoice
 * and writes everything in one unit of work.
 */
#include "ListasNotaEntrada.h"

#include "DistribuicaoCustoNota.h"
#include "EditoresLinhasNota.h"
#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "ItemEntradaSql.h"
#include "ItensNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "TF_NotasEntradaDetalhe.h"
#include "TF_NotasEntradaDetalheItensOutros.h"
#include "TF_NotasEntradaDetalheCusto.h"

#include "invoices/tributos/ItensOutros.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "db/database.h"
#include "db/errors.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QLineEdit>
#include <QToolButton>

namespace brexa::invoices {

namespace {

namespace t = tributos;

// Writes a field only when the dataset has it and the value differs: an absent field is skipped
// silently, so one default list can serve datasets with fewer columns, and an equal value is never
// set again.
void poeLista(db::DataSet& q, const char* campo, const QVariant& valor) {
    if (db::Field* f = q.findField(QString::fromLatin1(campo)); f && f->value() != valor) f->setValue(valor);
}

// Hands back an owned, open query for a SQL text with its named parameters bound; callers test
// isEmpty before reading fields.
std::unique_ptr<db::Query> consultaLista(const char* texto,
                                         std::initializer_list<std::pair<const char*, QVariant>> valores) {
    return dados::Consulta(texto, valores);
}

// Runs a statement with no result set on the Data_Base connection; each pair binds a parameter by
// name, so the names must match those in the SQL text. The query lives only for this call.
void executaLista(const char* texto, std::initializer_list<std::pair<const char*, QVariant>> valores) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QString::fromUtf8(texto));
    for (const auto& [nome, valor] : valores)
        q.paramByName(QString::fromLatin1(nome)).setValue(valor);
    q.execSQL();
}

// The deferral between 0 and 100 %, as the goods items check it.
void confereDiferimento(const db::DataSet& q) {
    // The bounds are inclusive: 100 and 0 pass, 100.01 is refused by the first check and -0.5 by
    // the second; either refusal shows its message before the silent Abort.
    const t::Decimal diferido = dados::DecimalDe(q, "ICMS_DIFERIDO");
    if (diferido > t::Decimal(100)) {
        MessageDlg(TextosListasNota::tr("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor "
                                        "verifique!"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    if (diferido.negativo()) {
        MessageDlg(TextosListasNota::tr("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. "
                                        "Por favor verifique!"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
}

// Fills the detail form's shared roads so its "modify item" actions reach this unit's button
// handlers through f.Listas. It runs on each construction and only replaces the same three
// callbacks.
void registraTelasListas() {
    TelasNotaEntradaDetalhe& t = telasNotaEntradaDetalhe();
    t.modificaItemNota = [](TF_NotasEntradaDetalhe& f) { f.Listas->SpeedButton2Click(); };
    t.modificaItemEspecie = [](TF_NotasEntradaDetalhe& f) { f.Listas->SpeedButton3Click(); };
    t.modificaItemDevolucao = [](TF_NotasEntradaDetalhe& f) { f.Listas->b_modifica_item_devolucaoClick(); };
}

} // namespace

// Parented to the form, so it is destroyed with it; m_form is a reference and must not outlive the
// form.
ListasNotaEntrada::ListasNotaEntrada(TF_NotasEntradaDetalhe& form) : QObject(&form), m_form(form) {
    registraTelasListas();
    // Each update object gets only the modify statement, with two empty texts beside it.
    m_updItemNota = std::make_unique<db::UpdateSQL>(QString::fromUtf8(sqllistas::Upd_ItemNota_Modify), QString(), QString());
    m_updItemEspecie = std::make_unique<db::UpdateSQL>(QString::fromUtf8(sqllistas::Upd_ItemEspecieNota_Modify), QString(), QString());
    m_updItemDevolucao = std::make_unique<db::UpdateSQL>(QString::fromUtf8(sqllistas::Upd_Item_Devolucao_Modify), QString(), QString());
    // Clerks correct these rows side by side: only what one changed is written, never over another's.
    for (db::UpdateSQL* u : {m_updItemNota.get(), m_updItemEspecie.get(), m_updItemDevolucao.get()})
        u->setChangedColumnsOnly(true);
    // Pairs each editable item list with its update object: with cached updates a post keeps the
    // change in the dataset until it is applied, and the update object writes it.
    const std::pair<db::Query*, db::UpdateSQL*> itens[] = {{form.Q_ItemNotaServico, m_updItemNota.get()},
                                                          {form.Q_ItemEspecieNota, m_updItemEspecie.get()},
                                                          {form.Q_Item_Devolucao, m_updItemDevolucao.get()}};
    for (const auto& [q, u] : itens) {
        q->setCachedUpdates(true);
        q->setUpdateObject(u);
    }
    // Handlers are attached after the lists are set up, so their first open already formats fields
    // and switches buttons.
    liga();
    // The tax-line, other-tax and freight-link editors open from this form's buttons.
    new EditoresLinhasNota(*this);
    custo::RegistraDistribuicao();
    // The "Financeiro" tab's roads and its line editor.
    DistribuicaoCusto::de(form);
}

ListasNotaEntrada::~ListasNotaEntrada() = default;

// Read-only when the form itself is or NO_Update is set; this gates the edit buttons, every edit()
// of the header and the mode the editors open in.
bool ListasNotaEntrada::somenteConsulta() const {
    return m_form.somenteConsulta() || m_form.NO_Update;
}

// The helper stores, through a pointer to the Handler member, a closure that drops the dataset
// argument and calls this unit's method; assigning replaces any handler set before on that event.
void ListasNotaEntrada::liga() {
    TF_NotasEntradaDetalhe& f = m_form;
    const auto evento = [](db::Query* q, db::DataSet::Handler db::DataSet::*h, auto acao) {
        q->*h = [acao](db::DataSet&) { acao(); };
    };
    evento(f.Q_Grid_Tributacao, &db::DataSet::afterOpen, [this] { Q_Grid_TributacaoAfterOpen(); });
    evento(f.Q_Grid_Tributacao, &db::DataSet::afterInsert, [this] { Q_Grid_TributacaoAfterInsert(); });
    evento(f.Q_Grid_Tributacao, &db::DataSet::beforePost, [this] { Q_Grid_TributacaoBeforePost(); });
    evento(f.Q_Outra_Tributacao, &db::DataSet::afterOpen, [this] { Q_Outra_TributacaoAfterOpen(); });
    evento(f.Q_Outra_Tributacao, &db::DataSet::afterInsert, [this] { Q_Outra_TributacaoAfterInsert(); });
    evento(f.Q_Outra_Tributacao, &db::DataSet::beforePost, [this] { Q_Outra_TributacaoBeforePost(); });
    evento(f.Q_Ordem_Compra_Entregue, &db::DataSet::afterOpen, [this] { Q_Ordem_Compra_EntregueAfterOpen(); });
    evento(f.Q_Ordem_Compra_Entregue, &db::DataSet::beforePost, [this] { Q_Ordem_Compra_EntregueBeforePost(); });
    evento(f.Q_ItemNFe, &db::DataSet::afterOpen, [this] { Q_ItemNFeAfterOpen(); });
    evento(f.Q_ItemNFe, &db::DataSet::afterInsert, [this] { Q_ItemNFeAfterInsert(); });
    evento(f.Q_ItemNFe, &db::DataSet::beforePost, [this] { Q_ItemNFeBeforePost(); });
    evento(f.Q_ItemNotaServico, &db::DataSet::afterOpen, [this] { Q_ItemNotaServicoAfterOpen(); });
    evento(f.Q_ItemNotaServico, &db::DataSet::beforePost, [this] { Q_ItemNotaServicoBeforePost(); });
    evento(f.Q_ItemEspecieNota, &db::DataSet::afterOpen, [this] { Q_ItemEspecieNotaAfterOpen(); });
    evento(f.Q_ItemEspecieNota, &db::DataSet::beforePost, [this] { Q_ItemEspecieNotaBeforePost(); });
    evento(f.Q_Item_Devolucao, &db::DataSet::afterOpen, [this] { Q_Item_DevolucaoAfterOpen(); });
    evento(f.Q_Item_Devolucao, &db::DataSet::beforePost, [this] { Q_Item_DevolucaoBeforePost(); });
    evento(f.Q_Frete_Nota, &db::DataSet::afterOpen, [this] { Q_Frete_NotaAfterOpen(); });
    evento(f.Q_Titulo_Pagar, &db::DataSet::afterOpen, [this] { Q_Titulo_PagarAfterOpen(); });
    evento(f.Q_Titulo_Pagar, &db::DataSet::beforePost, [this] { Q_Titulo_PagarBeforePost(); });
    // The due-date list's open decides whether the entry date may still be changed.
    evento(f.Q_Vencimentos_Nota, &db::DataSet::afterOpen, [this] { DS_Titulo_PagarStateChange(); });
}

// tipo is an int carrying a MsgDlgType; the message is shown before the Abort, which callers treat
// as a silent stop.
void ListasNotaEntrada::recusa(const QString& texto, int tipo) {
    MessageDlg(texto, MsgDlgType(tipo), MsgDlgBtn::OK);
    throw Abort();
}

// ===== Tax lines and other taxes ====================================================================

void ListasNotaEntrada::Q_Grid_TributacaoAfterOpen() {
    // Rates get four decimals, amounts two.
    dados::FormataCampos(*m_form.Q_Grid_Tributacao, {{"##,###,##0.0000", {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"}},
                                             {"#,###,###,##0.00", {"BASE_CALCULO", "IMPOSTO_CREDITADO"}}});
}

// Every new line takes a fresh sequence number and the header's invoice number, starts with zero
// amounts and is marked with origin "M".
void ListasNotaEntrada::Q_Grid_TributacaoAfterInsert() {
    db::Query& q = *m_form.Q_Grid_Tributacao;
    poeLista(q, "SEQUENCIAL_TRIBUTACAO_ENTRADA", core::ProximoSequencial(QStringLiteral("BREXA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    poeLista(q, "SEQUENCIAL_NOTA_ENTRADA", dados::ValorDe(*m_form.Q_Nota_Entrada(), "SEQUENCIAL_NOTA_ENTRADA"));
    for (const char* c : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        poeLista(q, c, 0);
    poeLista(q, "ORIGEM", QStringLiteral("M"));
}

// Marks the form's tax lines as changed before the names are filled in. Codes 1 to 4 index the
// name tables: CODIGO_TIPO_IMPOSTO 3 gives "PIS"; 0, 5 or a null code leave TIPO_IMPOSTO as it
// was, so slot 0 is never read.
void ListasNotaEntrada::Q_Grid_TributacaoBeforePost() {
    db::Query& q = *m_form.Q_Grid_Tributacao;
    m_form.alterou_tributacao = true;
    static const char* const kImpostos[] = {nullptr, "ICMS", "IPI", "PIS", "COFINS"};
    static const char* const kTributacoes[] = {nullptr, "Tributado", "Isentas", "Outras", "Diferença"};
    const qint64 imposto = dados::ValorDe(q, "CODIGO_TIPO_IMPOSTO").toLongLong();
    if (imposto >= 1 && imposto <= 4) poeLista(q, "TIPO_IMPOSTO", QString::fromLatin1(kImpostos[imposto]));
    const qint64 tributacao = dados::ValorDe(q, "CODIGO_TIPO_TRIBUTACAO").toLongLong();
    if (tributacao >= 1 && tributacao <= 4)
        poeLista(q, "TRIBUTACAO", QString::fromUtf8(kTributacoes[tributacao]));
}

// The edit button and its menu item follow the same rule: rows present, not approval mode, not
// read-only.
void ListasNotaEntrada::Q_Outra_TributacaoAfterOpen() {
    db::Query& q = *m_form.Q_Outra_Tributacao;
    dados::FormataCampos(q, {{"##,###,##0.00", {"BASE_CALCULO", "IMPOSTO_CREDITADO"}}, {"##,###,##0.0000", {"ALIQUOTA"}}});
    const bool pode = !q.isEmpty() && !m_form.itensNota()->modoAprovacao && !somenteConsulta();
    m_form.b_modifica_outros_impostos->setEnabled(pode);
    m_form.Modifica5->setEnabled(pode);
}

// A new other-tax line is linked to the invoice and starts as destacado.
void ListasNotaEntrada::Q_Outra_TributacaoAfterInsert() {
    db::Query& q = *m_form.Q_Outra_Tributacao;
    poeLista(q, "SEQUENCIAL_TRIBUTACAO_ENTRADA", core::ProximoSequencial(QStringLiteral("BREXA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    poeLista(q, "SEQUENCIAL_NOTA_ENTRADA", dados::ValorDe(*m_form.Q_Nota_Entrada(), "SEQUENCIAL_NOTA_ENTRADA"));
    poeLista(q, "DESTACADO", 1);
}

// Builds the row's facts from the database, then lets ValidaOutroImposto decide. The type counts
// as allowed when the query for country, tax type, the invoice's category and its freight flag
// returns a row; the country comes from the list's own parameter.
void ListasNotaEntrada::Q_Outra_TributacaoBeforePost() {
    db::Query& q = *m_form.Q_Outra_Tributacao;
    const db::DataSet& nota = *m_form.Q_Nota_Entrada();
    const QVariant tipo = dados::ValorDe(q, "CODIGO_TIPO_IMPOSTO");
    t::OutroImposto linha;
    linha.tipoPermitido =
        !consultaLista(sqllistas::TipoImpostoPermitido,
                       {{"CODIGO_PAIS", q.paramByName(QStringLiteral("CODIGO_PAIS")).value()},
                        {"CODIGO_TIPO_IMPOSTO", tipo},
                        {"CATEGORIA", dados::ValorDe(nota, "SEQUENCIAL_CATEGORIA_ENTRADA")},
                        {"EH_FRETE", dados::ValorDe(nota, "EH_FRETE").toLongLong()}})
             ->isEmpty();
    linha.painelRetencao = painelRetencaoVisivel;
    linha.codigoRetencao = dados::TextoDe(q, "CODIGO_RETENCAO");
    // The retention type is looked up only for a non-blank code; without a row retencaoPermitida
    // keeps its default.
    if (!linha.codigoRetencao.trimmed().isEmpty()) {
        const auto r = consultaLista(sqllistas::RetencaoPermitida,
                                     {{"CODIGO_RETENCAO", linha.codigoRetencao}, {"CODIGO_TIPO_IMPOSTO", tipo}});
        if (!r->isEmpty()) linha.retencaoPermitida = r->fieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).asInteger();
    }
    linha.temNatureza = !dados::ValorDe(q, "CODIGO_NATUREZA_OPERACAO").isNull();
    const t::ResultadoOutroImposto r = t::ValidaOutroImposto(linha);
    // The withholding type follows the code before the later checks, as the row is read again.
    if (!r.recusa || r.foco == QLatin1String("CODIGO_NATUREZA_OPERACAO"))
        poeLista(q, "ID_TIPO_RETENCAO_IRRF", r.idTipoRetencao ? QVariant(*r.idTipoRetencao) : QVariant());
    // The refusal's message comes from the validation, shown only after the withholding type was
    // written.
    if (r.recusa) {
        dados::Mostra(*r.recusa);
        throw Abort();
    }
}

// ===== Purchase orders and NF-e items =================================================================

void ListasNotaEntrada::Q_Ordem_Compra_EntregueAfterOpen() {
    dados::FormataCampos(*m_form.Q_Ordem_Compra_Entregue, {{"###,###,##0.00", {"VALOR_TOTAL"}}});
}

// The supplier is the head office's CNPJ when the header has one, otherwise the supplier's own:
// CGC_MATRIZ blank with supplier 111 searches the order under 111.
void ListasNotaEntrada::Q_Ordem_Compra_EntregueBeforePost() {
    db::Query& q = *m_form.Q_Ordem_Compra_Entregue;
    const db::DataSet& nota = *m_form.Q_Nota_Entrada();
    const QString matriz = dados::TextoDe(nota, "CGC_MATRIZ").trimmed();
    const QString cgc = matriz.isEmpty() ? dados::TextoDe(nota, "CGC_FORNECEDOR") : matriz;
    const auto ordem = consultaLista(sqllistas::OrdemCompraDoFornecedor,
                                     {{"NUMERO_ORDEM", dados::TextoDe(q, "NUMERO_ORDEM")}, {"CGC", cgc}});
    if (ordem->isEmpty())
        recusa(TextosListasNota::tr("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"),
               int(MsgDlgType::Error));
    // Reached only with an order row, as recusa throws; the order's number, year and commitment
    // are copied onto the link row.
    for (const char* c : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO"})
        poeLista(q, c, ordem->fieldByName(QString::fromLatin1(c)).value());
    const QDate emissaoOrdem = ordem->fieldByName(QStringLiteral("DATA_EMISSAO")).asDate();
    const QDate emissaoNota = nota.fieldByName(QStringLiteral("DATA_EMISSAO")).asDate();
    // Checked only when the form asks for it and the order has a date: an order issued on 10/03
    // with an invoice of 05/03 is refused, one of the same day passes.
    if (m_form.validar_emissao_compra() && emissaoOrdem.isValid() && emissaoNota < emissaoOrdem)
        recusa(TextosListasNota::tr("A emissão da ordem compra (%1) não pode ser maior que a emissão da nota (%2) !")
                   .arg(emissaoOrdem.toString(QStringLiteral("dd/MM/yyyy")),
                        emissaoNota.toString(QStringLiteral("dd/MM/yyyy"))),
               int(MsgDlgType::Error));
}

void ListasNotaEntrada::Q_ItemNFeAfterOpen() {
    dados::FormataCampos(*m_form.Q_ItemNFe, {{"#,###,###,##0.00",
                                      {"BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS", "BASE_CALCULO_IPI",
                                       "ALIQUOTA_IPI", "VALOR_IPI"}},
                                     {"#,###,###,##0.000", {"ALIQUOTA_REDUCAO"}}});
}

// A new NF-e row is a freight service item: its product code is "CTRC" followed by the invoice's
// first ICMS CFOP, or "CTRC" alone when the query finds none; the freight and the invoice total
// fill the value and bases.
void ListasNotaEntrada::Q_ItemNFeAfterInsert() {
    db::Query& q = *m_form.Q_ItemNFe;
    const db::DataSet& nota = *m_form.Q_Nota_Entrada();
    const QVariant sequencial = dados::ValorDe(nota, "SEQUENCIAL_NOTA_ENTRADA");
    poeLista(q, "ID_ITEM_NOTA", core::ProximoSequencial(QStringLiteral("BREXA_NFE.SQ_ITEM_NOTA")));
    const auto cfop = consultaLista(sqllistas::PrimeiroCfopIcms, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
    poeLista(q, "CODIGO_PRODUTO",
             QStringLiteral("CTRC") +
                 (cfop->isEmpty() ? QString() : cfop->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString()));
    poeLista(q, "DESCRICAO", QStringLiteral("SERVICOS FRETE"));
    poeLista(q, "NCM", QVariant());
    poeLista(q, "UNIDADE_MEDIDA", QStringLiteral("UN"));
    poeLista(q, "QUANTIDADE", 1);
    poeLista(q, "VALOR_FRETE", dados::ValorDe(nota, "FRETE"));
    poeLista(q, "BASE_CALCULO_ICMS", dados::ValorDe(nota, "VALOR_TOTAL"));
    poeLista(q, "BASE_CALCULO_IPI", dados::ValorDe(nota, "VALOR_TOTAL"));
    poeLista(q, "CST_IPI", 52);
    poeLista(q, "CST_PIS", 7);
    poeLista(q, "CST_COFINS", 7);
    for (const char* c : {"ORIGEM", "MODALIDADE_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS", "BASE_CALCULO_ST",
                          "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "ALIQUOTA_REDUCAO_ST", "VALOR_IPI", "ALIQUOTA_IPI",
                          "BASE_CALCULO_PIS", "ALIQUOTA_PIS", "VALOR_PIS", "BASE_CALCULO_COFINS", "ALIQUOTA_COFINS",
                          "VALOR_COFINS", "ALIQUOTA_REDUCAO"})
        poeLista(q, c, 0);
    poeLista(q, "INFORMACOES_ADICIONAIS", QVariant());
    const auto nf = consultaLista(sqllistas::NotaFiscalDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
    // Without a fiscal note for the invoice the link is 0, not null.
    poeLista(q, "ID_NOTA_FISCAL", nf->isEmpty() ? QVariant(0) : nf->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).value());
}

void ListasNotaEntrada::Q_ItemNFeBeforePost() {
    db::Query& q = *m_form.Q_ItemNFe;
    const QVariant base = dados::ValorDe(q, "BASE_CALCULO_ICMS");
    poeLista(q, "VALOR_UNITARIO", base);
    poeLista(q, "TOTAL_ITEM", base);
    const t::Decimal ipi = dados::DecimalDe(q, "ALIQUOTA_IPI") * dados::DecimalDe(q, "BASE_CALCULO_IPI") / t::Decimal(100);
    if (q.findField(QStringLiteral("VALOR_IPI"))) dados::GravaDecimal(q, "VALOR_IPI", ipi);
    if (dados::TextoDe(q, "CST_ICMS").trimmed().isEmpty())
        recusa(TextosListasNota::tr("Informe uma situação tributária válida"), int(MsgDlgType::Error));
}

// ===== Described, livestock and return items =========================================================

void ListasNotaEntrada::Q_ItemNotaServicoAfterOpen() {
    dados::FormataCampos(*m_form.Q_ItemNotaServico,
                 {{"##,###,##0.00",
                   {"QUANTIDADE", "VALOR_UNITARIO", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "ALIQUOTA_IPI",
                    "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ICMS_DIFERIDO"}},
                  {"##,###,##0.000", {"PESO"}},
                  {",0.00",
                   {"Valor Total", "BASE_CALCULO_PIS", "VALOR_ICMS_NFE", "VALOR_IPI", "VALOR_PIS_NFE",
                    "VALOR_COFINS_NFE"}}});
    // The edit button follows only whether the list has rows.
    m_form.b_modifica_item_nota->setEnabled(!m_form.Q_ItemNotaServico->isEmpty());
}

// The NCM is checked first, so a bad code aborts before COFINS's situation is copied from PIS and
// before the deferral check.
void ListasNotaEntrada::Q_ItemNotaServicoBeforePost() {
    db::Query& q = *m_form.Q_ItemNotaServico;
    ItensNotaEntrada::validaNcm(dados::TextoDe(q, "NCM"));
    poeLista(q, "SITUACAO_TRIBUTARIA_COFINS", dados::ValorDe(q, "SITUACAO_TRIBUTARIA_PIS"));
    confereDiferimento(q);
}

void ListasNotaEntrada::Q_ItemEspecieNotaAfterOpen() {
    dados::FormataCampos(*m_form.Q_ItemEspecieNota,
                 {{"##,###,##0.0000", {"REDUCAO_BASE_ICMS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}},
                  {"##,###,##0.00",
                   {"VALOR_UNITARIO", "VALOR_TOTAL", "QUANTIDADE", "ALIQUOTA_ICMS", "ICMS_DIFERIDO",
                    "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST",
                    "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", "BASE_CALCULO_IPI", "BASE_CALCULO_PIS",
                    "CRED_PRESUMIDO_PISCOFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"}}});
    m_form.SpeedButton3->setEnabled(!m_form.Q_ItemEspecieNota->isEmpty());
}

// The checks run in order NCM, deferral, CFOP, ICMS situation, IPI situation, and the first
// failure aborts. A blank IPI situation passes; a filled one must exist in the IPI table.
void ListasNotaEntrada::Q_ItemEspecieNotaBeforePost() {
    db::Query& q = *m_form.Q_ItemEspecieNota;
    ItensNotaEntrada::validaNcm(dados::TextoDe(q, "NCM"));
    confereDiferimento(q);
    TF_NotasEntradaDetalheItemEspecie* editor = m_itemEspecie.get();
    // Focus moves only when the editor exists and is on screen; a post from the grid just shows
    // the message.
    const auto foca = [editor](const char* nome) {
        if (editor && editor->isVisible()) editor->foca(nome);
    };
    if (dados::ValorDe(q, "CODIGO_NATUREZA_OPERACAO").isNull()) {
        MessageDlg(TextosListasNota::tr("Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        foca("DBEdit18");
        throw Abort();
    }
    // A situation the fiscal tables do not know would be stored with taxes computed for none.
    if (!dados::LeSituacaoIcms(dados::TextoDe(q, "CODIGO_SITUACAO_TRIBUTARIA").trimmed())) {
        MessageDlg(TextosListasNota::tr("Informe uma situação tributária válida"), MsgDlgType::Error, MsgDlgBtn::OK);
        foca("DBEdit20");
        throw Abort();
    }
    const QString ipi = dados::TextoDe(q, "SITUACAO_TRIBUTARIA_IPI").trimmed();
    if (!ipi.isEmpty() && consultaLista(sqllistas::SituacaoIpiEntrada, {{"CODIGO", ipi}})->isEmpty()) {
        MessageDlg(TextosListasNota::tr("Informe uma situação tributária válida"), MsgDlgType::Error, MsgDlgBtn::OK);
        foca("DBEdit38");
        throw Abort();
    }
}

void ListasNotaEntrada::Q_Item_DevolucaoAfterOpen() {
    dados::FormataCampos(*m_form.Q_Item_Devolucao,
                 {{",0.00",
                   {"VALOR_TOTAL", "VALOR_UNITARIO", "ALIQUOTA_ICMS_NFE", "BASE_CALCULO_ICMS", "REDUCAO_BASE_ICMS",
                    "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST",
                    "VALOR_ICMS_ST", "ALIQUOTA_IPI_NFE", "BASE_CALCULO_IPI", "VALOR_IPI_NFE", "VALOR_SEGURO",
                    "BASE_CALCULO_PIS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"}},
                  {"###,###,##0.0000", {"QUANTIDADE"}},
                  {",0.000", {"PESO"}},
                  {",0.0000", {"VALOR_FRETE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ICMS_DIFERIDO"}}});
    m_form.b_modifica_item_devolucao->setEnabled(!m_form.Q_Item_Devolucao->isEmpty());
}

// para always throws Abort, focusing the named field first only when the editor is visible;
// recusaEm shows the validation's message before it. So every failed check below ends the post at
// once, in the order CFOP, deferral, credit base, credit type, ICMS, IPI, PIS/COFINS, NCM.
void ListasNotaEntrada::Q_Item_DevolucaoBeforePost() {
    db::Query& q = *m_form.Q_Item_Devolucao;
    TF_NotasEntradaDetalheItemDevolucao* editor = m_itemDevolucao.get();
    const auto para = [editor](const char* foco) {
        if (editor && editor->isVisible() && foco) editor->foca(foco);
        throw Abort();
    };
    const auto recusaEm = [&para](const t::Mensagem& m, const char* foco) {
        dados::Mostra(m);
        para(foco);
    };
    // The CFOP of an entry.
    const QVariant cfop = dados::ValorDe(q, "CODIGO_NATUREZA_OPERACAO");
    const std::optional<dados::Cfop> linhaCfop = dados::LeCfop(cfop);
    const t::Resposta entrada =
        t::ValidaCfopEntrada(linhaCfop ? std::optional<QString>(linhaCfop->operacao) : std::nullopt);
    if (!entrada.valido) recusaEm(*entrada.mensagem, "DBEditCFOP");
    confereDiferimento(q);
    // The credit base and type linked to the CFOP.
    const auto credito = [&](const char* sql, const char* campo) -> std::optional<QString> {
        const auto c = consultaLista(sql, {{"CFOP", cfop}, {"CREDITO", dados::ValorDe(q, campo)}});
        if (c->isEmpty()) return std::nullopt;
        return c->fieldByName(QStringLiteral("DESCRICAO")).asString();
    };
    const qint64 codigoCfop = cfop.toLongLong();
    const t::RespostaCredito base = t::ValidaBaseCreditoCfop(credito(sqlitem::BaseCreditoCfop, "CODIGO_BASE_CREDITO"), codigoCfop);
    if (!base.valido) recusaEm(*base.mensagem, "DBEdit49");
    const t::RespostaCredito tipo = t::ValidaTipoCreditoCfop(credito(sqlitem::TipoCreditoCfop, "CODIGO_TIPO_CREDITO"), codigoCfop);
    if (!tipo.valido) recusaEm(*tipo.mensagem, "DBEdit50");
    // The three situations with their rate and value fields.
    const QString cst = dados::TextoDe(q, "SITUACAO_TRIBUTARIA_ICMS").trimmed();
    // The form's transfer and special-regime switches count only when exactly 1.
    const t::ResultadoValidacao icms = t::ValidaSituacaoIcms(
        cst, true, dados::AlvoDe(q, "DBEdtAliquotaICMS", "DBEdtValorICMS", "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE"),
        m_form.vnotaTransferenciaICMS == 1, m_form.V_PossuiRegimeEspecial == 1, 0, dados::LeSituacaoIcms(cst));
    // A result's messages are shown only when it failed; messages of a passing result stay silent.
    for (const t::Mensagem& m : icms.mensagens)
        if (!icms.valido) dados::Mostra(m);
    if (!icms.valido) para("DBEdtSTributariaICMS");
    const t::ResultadoValidacao ipi =
        t::ValidaSituacaoIpi(true, dados::AlvoDe(q, "DBEdtAliquotaIPI", "DBEdtValorImpostoIPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE"),
                             dados::LeSituacaoIpi(dados::TextoDe(q, "SITUACAO_TRIBUTARIA_IPI").trimmed()));
    for (const t::Mensagem& m : ipi.mensagens)
        if (!ipi.valido) dados::Mostra(m);
    if (!ipi.valido) para("DBEditSTributariaIPI");
    // The PIS rate with the PIS value, the COFINS rate with the COFINS value.
    const t::ResultadoValidacao pis = t::ValidaSituacaoPisCofins(
        true, dados::AlvoDe(q, "DBEdit53", "DBEdit56", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE"),
        dados::AlvoDe(q, "DBEdit54", "DBEdit57", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"),
        dados::LeSituacaoPisCofins(dados::TextoDe(q, "SITUACAO_TRIBUTARIA_PIS").trimmed()));
    for (const t::Mensagem& m : pis.mensagens)
        if (!pis.valido) dados::Mostra(m);
    if (!pis.valido) para("DBEdit51");
    // The product's sequence is looked up on each post and set to null when the product code is
    // unknown.
    const auto produto = consultaLista(sqllistas::SequencialProduto, {{"CODIGO_PRODUTO", dados::TextoDe(q, "CODIGO_PRODUTO")}});
    poeLista(q, "SEQUENCIAL_PRODUTO",
             produto->isEmpty() ? QVariant() : produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    // The item's NCM is checked last, after the product sequence was already set on the row.
    ItensNotaEntrada::validaNcm(dados::TextoDe(q, "NCM_ITEM"));
}

// ===== Freight links and due dates =====================================================================

void ListasNotaEntrada::Q_Frete_NotaAfterOpen() {
    dados::FormataCampos(*m_form.Q_Frete_Nota, {{"###,###,##0.00", {"VALOR_TOTAL"}}});
    // Freight links can be edited only with rows and outside approval mode.
    m_form.b_modifica_frete->setEnabled(!m_form.Q_Frete_Nota->isEmpty() && !m_form.itensNota()->modoAprovacao);
}

// The value's mask is the first row's MASCARA, read only when the list has rows.
void ListasNotaEntrada::Q_Titulo_PagarAfterOpen() {
    db::Query& q = *m_form.Q_Titulo_Pagar;
    if (db::Field* valor = q.findField(QStringLiteral("VALOR")); valor && !q.isEmpty())
        valor->setDisplayFormat(dados::TextoDe(q, "MASCARA"));
    dados::FormataCampos(q, {{"##,###,##0.00", {"VALOR_PAGO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"}}});
}

// The company is replaced by the one the permission query returns, or null when it returns no row.
void ListasNotaEntrada::Q_Titulo_PagarBeforePost() {
    db::Query& q = *m_form.Q_Titulo_Pagar;
    const auto e = consultaLista(sqllistas::EmpresaPermitida, {{"CODIGO_EMPRESA", dados::ValorDe(q, "CODIGO_EMPRESA")}});
    poeLista(q, "CODIGO_EMPRESA", e->isEmpty() ? QVariant() : e->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
}

// The entry date stays changeable only while the invoice has no due dates and no items with stock,
// outside read-only mode. Returns, situation "A", an inactive header or a missing date control
// leave the control as it is. An inactive due-date list counts as having dates, and the stock
// count runs only when there are none.
void ListasNotaEntrada::DS_Titulo_PagarStateChange() {
    const db::DataSet& nota = *m_form.Q_Nota_Entrada();
    if (!nota.active() || dados::TextoDe(nota, "DESC_ORIGEM") == QLatin1String("DEVOLUCAO") ||
        dados::TextoDe(nota, "SITUACAO_NFE") == QLatin1String("A") || !m_form.DBDateEntrada)
        return;
    const bool semVencimento = m_form.Q_Vencimentos_Nota->active() && m_form.Q_Vencimentos_Nota->isEmpty();
    bool semEstoque = true;
    if (semVencimento)
        semEstoque = consultaLista(sqllistas::ItensComEstoque,
                                   {{"SEQUENCIAL_NOTA_ENTRADA", dados::ValorDe(nota, "SEQUENCIAL_NOTA_ENTRADA")}})
                         ->fieldByName(QStringLiteral("QUANTOS"))
                         .asInteger() == 0;
    m_form.DBDateEntrada->setEnabled(semVencimento && semEstoque && !somenteConsulta());
}

// ===== Item editors ======================================================================================

TF_NotasEntradaDetalheItemNota& ListasNotaEntrada::F_NotasEntradaDetalheItemNota() {
    // Each editor is made on first use with this unit and kept for later opens.
    if (!m_itemNota) m_itemNota = std::make_unique<TF_NotasEntradaDetalheItemNota>(*this);
    return *m_itemNota;
}

TF_NotasEntradaDetalheItemEspecie& ListasNotaEntrada::F_NotasEntradaDetalheItemEspecie() {
    if (!m_itemEspecie) m_itemEspecie = std::make_unique<TF_NotasEntradaDetalheItemEspecie>(*this);
    return *m_itemEspecie;
}

TF_NotasEntradaDetalheItemDevolucao& ListasNotaEntrada::F_NotasEntradaDetalheItemDevolucao() {
    if (!m_itemDevolucao) m_itemDevolucao = std::make_unique<TF_NotasEntradaDetalheItemDevolucao>(*this);
    return *m_itemDevolucao;
}

// Only active lists with no pending cached changes are reopened, so rows edited but not applied
// are not thrown away.
void ListasNotaEntrada::reabreTributos() {
    for (db::Query* q : {m_form.Q_Grid_Tributacao, m_form.Q_Outra_Tributacao})
        if (q->active() && !q->hasPendingChanges()) {
            q->close();
            q->open();
        }
}

// A disabled button makes the road a no-op, while an inactive or empty list aborts silently. The
// commit hook is set on every open so the editor regenerates the livestock tax lines, and the tax
// lists are reopened whether or not anything was saved.
void ListasNotaEntrada::SpeedButton2Click() {
    if (!m_form.b_modifica_item_nota->isEnabled()) return;
    db::Query& q = *m_form.Q_ItemNotaServico;
    if (!q.active() || q.isEmpty()) throw Abort();
    TF_NotasEntradaDetalheItemNota& f = F_NotasEntradaDetalheItemNota();
    f.controle(QStringLiteral("DBEdit1"))->setEnabled(false);
    f.OnCommit = [this](bool excluindo) { GeraTributacaoGadoAvulsa(excluindo); };
    f.Abre(q, somenteConsulta());
    reabreTributos();
}

// The same road as the described items, without a commit hook.
void ListasNotaEntrada::SpeedButton3Click() {
    if (!m_form.SpeedButton3->isEnabled()) return;
    db::Query& q = *m_form.Q_ItemEspecieNota;
    if (!q.active() || q.isEmpty()) throw Abort();
    F_NotasEntradaDetalheItemEspecie().Abre(q, somenteConsulta());
    reabreTributos();
}

// gravou is reset before opening so a save from an earlier open does not count.
void ListasNotaEntrada::b_modifica_item_devolucaoClick() {
    if (!m_form.b_modifica_item_devolucao->isEnabled()) return;
    db::Query& q = *m_form.Q_Item_Devolucao;
    if (!q.active() || q.isEmpty()) throw Abort();
    TF_NotasEntradaDetalheItemDevolucao& f = F_NotasEntradaDetalheItemDevolucao();
    f.gravou = false;
    f.Abre(q, somenteConsulta());
    // Only a stored change of the item brings the invoice up to date; a look changes nothing.
    if (f.gravou && !somenteConsulta()) CalculaValores();
}

// The flag is not read; the server procedure regenerates the invoice's livestock tax lines from
// its number and company.
void ListasNotaEntrada::GeraTributacaoGadoAvulsa(bool) {
    const db::DataSet& nota = *m_form.Q_Nota_Entrada();
    executaLista(sqllistas::GeraTribGadoAvulsa,
                 {{"p_sequencial_nota_entrada", dados::ValorDe(nota, "SEQUENCIAL_NOTA_ENTRADA")},
                  {"p_codigo_empresa", dados::ValorDe(nota, "CODIGO_EMPRESA")}});
}

void ListasNotaEntrada::GeraTributacaoResumida() {
    executaLista(sqllistas::GeraTributacaoResumida,
                 {{"p_sequencial_nota_entrada", dados::ValorDe(*m_form.Q_Nota_Entrada(), "SEQUENCIAL_NOTA_ENTRADA")}});
}

// Sums freight and insurance of the current return row's return, writes the freight to the header
// and, when either sum is above zero, both to the return: freight 0 with insurance 12.50 still
// runs the second write.
void ListasNotaEntrada::AtualizaValorNota() {
    const db::DataSet& nota = *m_form.Q_Nota_Entrada();
    const QVariant devolucao = dados::ValorDe(*m_form.Q_Item_Devolucao, "ID_DEVOLUCAO_CLIENTE");
    const auto somas = consultaLista(sqllistas::SomaFreteSeguroDevolucao, {{"ID_DEVOLUCAO_CLIENTE", devolucao}});
    const QVariant frete = somas->fieldByName(QStringLiteral("VALOR_FRETE")).value();
    const QVariant seguro = somas->fieldByName(QStringLiteral("VALOR_SEGURO")).value();
    // Only the freight is written to the header: whatever else the clerk has on it stays as stored.
    executaLista(sqllistas::GravaFreteNota,
                 {{"FRETE", frete}, {"SEQUENCIAL_NOTA_ENTRADA", dados::ValorDe(nota, "SEQUENCIAL_NOTA_ENTRADA")}});
    if (dados::DecimalDeVariant(frete) > t::Decimal() || dados::DecimalDeVariant(seguro) > t::Decimal())
        executaLista(sqllistas::GravaFreteSeguroDevolucao,
                     {{"VALOR_FRETE", frete}, {"VALOR_SEGURO", seguro}, {"ID_DEVOLUCAO_CLIENTE", devolucao}});
}

// Only return invoices are recomputed. propria records whether a transaction was already open,
// since only then may the header row be refreshed afterwards.
void ListasNotaEntrada::CalculaValores() {
    db::Query& nota = *m_form.Q_Nota_Entrada();
    if (dados::TextoDe(nota, "DESC_ORIGEM") != QLatin1String("DEVOLUCAO")) return;
    const QVariant sequencial = dados::ValorDe(nota, "SEQUENCIAL_NOTA_ENTRADA");
    db::Database& banco = *m_form.Q_Item_Devolucao->database();
    const bool propria = !banco.inTransaction();
    // The header's checks answered before the invoice is locked.
    m_form.confereCabecalhoAntesDaTrava();
    try {
        // One unit of work: the header's save, the freight, the server's totals and tax lines
        // stand or fall together.
        db::Database::Unit unidade(banco);
        // The lock is taken before the header is saved, then freight, the return's totals and the
        // summarised tax lines follow. Any failure rolls back; an error of the rollback itself is
        // swallowed so the first one is what propagates.
        try {
            TravaNotaEntrada(sequencial);
            m_form.gravaCabecalhoTravado();
            AtualizaValorNota();
            executaLista(sqllistas::AtualizarNotaDevolucao,
                         {{"id_devolucao_cliente", dados::ValorDe(nota, "ID_DEVOLUCAO_CLIENTE")},
                          {"sequencial_nota_entrada", sequencial}});
            executaLista(sqllistas::GeraTributacaoResumida, {{"p_sequencial_nota_entrada", sequencial}});
            unidade.finish(true);
        } catch (...) {
            try {
                unidade.finish(false);
            } catch (...) {
            }
            throw;
        }
    } catch (const RecusaAdiada& recusa) {
        recusa.mostra();
        throw Abort();
    }
    // The header row shows the stored totals where the browser stands; no reopen moves it.
    if (propria && nota.state() == db::DataSet::State::Browse && !nota.updatesPending())
        nota.refreshRecord(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // The header is left in edit state again, as the form expects between saves, unless read-only.
    if (nota.state() == db::DataSet::State::Browse && !somenteConsulta()) nota.edit();
    reabreTributos();
}

// ===== Handlers no control reaches ========================================================================

void ListasNotaEntrada::Verifica_Vencimento() {
    // A zero total skips the check, as does a category that does not require payable titles.
    db::Query& nota = *m_form.Q_Nota_Entrada();
    const t::Decimal total = dados::DecimalDe(nota, "VALOR_TOTAL");
    if (total.zero()) return;
    const auto categoria = consultaLista(sqllistas::CategoriaTituloObrigatorio,
                                         {{"CATEGORIA", dados::ValorDe(nota, "SEQUENCIAL_CATEGORIA_ENTRADA")}});
    if (categoria->isEmpty() || categoria->fieldByName(QStringLiteral("OBRIGATORIO_TITULO_PAGAR")).asInteger() != 1)
        return;
    const auto soma = consultaLista(sqllistas::TotalVencimentos,
                                    {{"SEQUENCIAL_NOTA_ENTRADA", dados::ValorDe(nota, "SEQUENCIAL_NOTA_ENTRADA")}});
    const t::Decimal vencimentos = dados::DecimalDe(*soma, "TOTAL");
    // Amounts compared to the cent, not as formatted texts.
    if (t::Redonda(vencimentos, 2) == t::Redonda(total, 2)) return;
    MessageDlg(TextosListasNota::tr("O total dos vencimentos ( %1 ) não confere com o \nvalor total da nota ( %2 ) !")
                   .arg(t::FormataValorBr(vencimentos), t::FormataValorBr(total)),
               MsgDlgType::Error, MsgDlgBtn::OK);
    // The header goes back to edit before the abort so the clerk can correct it.
    if (nota.state() == db::DataSet::State::Browse && !somenteConsulta()) nota.edit();
    throw Abort();
}

// The header is put in edit state before Grava and again after it, as Grava may leave it browsing.
void ListasNotaEntrada::b_gera_tributacaoClick() {
    db::Query& nota = *m_form.Q_Nota_Entrada();
    if (somenteConsulta()) return;
    if (nota.state() == db::DataSet::State::Browse) nota.edit();
    m_form.Grava();
    if (nota.state() == db::DataSet::State::Browse) nota.edit();
    // The company's IPI exemption is read and, as it stands, decides nothing.
    consultaLista(sqllistas::IsentaIpiEmpresa, {{"CODIGO_EMPRESA", dados::ValorDe(nota, "CODIGO_EMPRESA")}});
}

// Selects every grid row and moves the item list to its first row; nothing happens without a grid
// or an open list.
void ListasNotaEntrada::B_SelecionarTodosClick() {
    widgets::DBGrid* grade = m_form.gradeItens();
    db::Query& itens = *m_form.itemEntrada();
    if (!grade || !itens.active()) return;
    grade->selectAll();
    itens.first();
}

// Locks the invoice by the header's sequence number.
void ListasNotaEntrada::travaNota() const {
    TravaNotaEntrada(m_form.Q_Nota_Entrada()->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
}

} // namespace brexa::invoices
