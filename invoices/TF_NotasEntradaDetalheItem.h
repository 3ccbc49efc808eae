#pragma once
// The goods-item form: one goods item of an incoming invoice viewed and corrected on the invoice
// form's own item row. Material, warehouse, quantities and values are shown locked; the clerk
// corrects the stock-cost adjustments and credit flags, the CFOP with its credits, and the tax
// tabs (ICMS, ICMS ST, IPI, PIS/COFINS, ISS, IVA, DIFAL), whose values follow the tax situation
// unless released by hand. Saving stores the item, the invoice's tax lines and its header totals
// together.
#include "forms/TF_DetailGrid2.h"

#include "invoices/tributos/Tributos.h"

#include "db/query.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QStyleOptionViewItem;
class QTabWidget;
class QWidget;

namespace brexa::widgets {
class DBCheckBox;
class DBEdit;
class DBNumEdit;
class DBLookupComboBox;
class DBGrid;
} // namespace brexa::widgets

namespace brexa::invoices {

class ItensNotaEntrada;
class TF_NotasEntradaDetalheItemObjetoCustoDetalhe;

class TF_NotasEntradaDetalheItem : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheItem(ItensNotaEntrada& itens, QWidget* parent = nullptr);
    ~TF_NotasEntradaDetalheItem() override;

    ItensNotaEntrada& nota() const { return m_nota; }

    // --- state of the form (old and new values of the fields left) ---
    double Qtde_Conv = 0, Qtde_Old = 0;
    tributos::Decimal valor_total_Old, valor_total_New, desconto_Old, desconto_New, qtde_caixas_Old,
        qtde_caixas_New, base_Old, base_New, aliq_Old, aliq_New, aliq_red_Old, aliq_red_New,
        base_pis_cofins_old, base_pis_cofins_new, aliq_pis_old, aliq_pis_new, aliq_cofins_old,
        aliq_cofins_new, base_iss_old, base_iss_new, aliq_iss_new, aliq_iss_old, Cfop_Old, aliq_IPI_Old,
        aliq_IPI_New, base_ipi_old, base_ipi_New, aliq_Desoneracao_New, aliq_Desoneracao_Old,
        Base_Calculo_Cofins_new, Base_Calculo_Cofins_old, Valor_Icms_Destacado_Nfe_New,
        Valor_Icms_Destacado_Nfe_Old;
    QString sit_trib_Old, sit_trib_New, sit_trib_pis_cofins_new, sit_trib_pis_cofins_old, sitTribIPIOld,
        sitTribIPINew;
    int LoteValidadeCompra = 0;
    int plano_contas_unificado = 0;
    std::optional<tributos::Decimal> V_Valor_ICMS, V_Valor_Desonerado;
    int V_CodigoTipoTributacao = -1;
    tributos::Decimal aliq_estado_origem_new, aliq_estado_origem_old, aliq_icms_interno_new,
        aliq_icms_interno_old;
    bool ClickAdiciona = false;
    // The PIS/COFINS base-deduction switches a default rule copied (when the row has no such fields).
    tributos::ItemEntrada deducoes;

    // --- own datasets ---
    db::Query* Q_Unidade = nullptr;
    db::Query* Q_UndEquivalente = nullptr;
    db::Query* Q_TotalLote = nullptr;
    db::Query* Q_FormatoICMSSTRetido = nullptr;
    db::Query* qryDief = nullptr;
    db::Query* Q_NF_Item = nullptr;
    db::Query* Q_NF_Origem = nullptr;
    db::Query* Q_NF_Complementar = nullptr;
    db::Query* Q_BaseCreditoCFOP = nullptr;
    db::Query* Q_Bloqueado = nullptr;

    // --- controls the invoice form's checks and the tests reach ---
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabLoteValidade = nullptr, *TabSheet3 = nullptr,
            *TabSheet4 = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr,
            *TabIVA = nullptr, *tbDifal = nullptr;
    QWidget* Panel1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QWidget* Panel5 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QWidget *pnlCodigoMaterial = nullptr, *pnlNotaSaida = nullptr, *pnlFabricante = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* LabelQuantidadeCaixa = nullptr;
    QLabel* LabelCustoMedio = nullptr;
    widgets::DBLookupComboBox *DBLookupComboBox1 = nullptr, *DBLookupComboBox2 = nullptr,
                              *DBLCBFormatoICMSST = nullptr, *lkpcb_Dief = nullptr;
    QToolButton *b_almoxarifado = nullptr, *b_fornecedor = nullptr, *btnNotaRemessa = nullptr,
                *b_cfop = nullptr, *b_STributaria = nullptr, *SpeedButton11 = nullptr,
                *b_base_credito = nullptr, *b_tipo_credito = nullptr, *b_sit_pis_cofins = nullptr,
                *B_Rubro = nullptr, *btnCalculoDifal = nullptr, *b_ModificaLote = nullptr;
    widgets::DBCheckBox *cbIcms = nullptr, *cbIpi = nullptr, *cbPis = nullptr, *cbCofins = nullptr,
                        *CBICMSST = nullptr, *cbxDifAliquota = nullptr, *chkLiberadoICMS = nullptr,
                        *chkLiberadaBaseICMS = nullptr, *chkLiberadaValorDesoneracao = nullptr,
                        *chkLiberadoIPI = nullptr, *chkLiberadoPIS = nullptr, *chkLiberadoCOFINS = nullptr,
                        *chkLiberadoISS = nullptr, *chkliberadifaliq = nullptr;

    // A control of the form by objectName (null when there is none).
    QWidget* controle(const QString& nome) const;
    // The item's current row as the rules read it, with the form's deduction switches.
    tributos::ItemEntrada item() const;

    void FormShow() override;
    void FormClose(bool& fechar) override;
    void Grava() override;
    void B_GravaClick() override;
    void PageControl1Change();
    void CheckBox1Click();

    // Values and unit cost.
    void Valor_Total_Item();
    void Valor_Total();
    void Valor_Unitario_Item();
    void Valor_Unitario();

    // The central recomputation of the tax situation, and the routines next to it.
    void verifica_situacao(const tributos::FlagsSituacao& flags);
    void AtualizaIcmsDestacado();
    void HabilitaIcmsDestacado(int tipoTributacao);
    void PosicionaPainelNotaRemessa();
    void configurarDief(const QString& operacao, const QString& localOperacao, double valorImposto);
    void ConfiguraAbaDifal();
    void CalculaDiferencialAliquota();
    void RecalculaDiferencialAliquota();
    void AtualizaDiferencialAliquota();
    void CalculaDifal();

    // Release boxes.
    // `peloClerk`: the clerk clicked the box (else another handler runs it).
    void chkLiberadoICMSClick(widgets::DBCheckBox* caixa, bool peloClerk = false);
    void chkliberadifaliqClick();

    // Handlers of the fields (exits refuse by throwing; the focus stays).
    void DBEdit2Enter();
    void DBEdit2Exit();
    void DBLookupComboBox2Exit();
    void DBEdit11Exit();
    void edtNotaRemessaExit();
    void Edit1Exit();
    void DBEdit1Exit();
    void DBEdit22Exit();
    // The situation exits also run from the show step (`peloClerk` false): there an empty code
    // does not stop the rest of the show step.
    void DBEdit23Exit(bool peloClerk = true);
    void DBEdit38Exit(bool peloClerk = true);
    void DBEdit51Exit(bool peloClerk = true);
    void DBEdit49Exit();
    void DBEdit50Exit();
    void DBEditRubroExit();
    void btnCalculoDifalClick();
    // A value exit of the pair table (field left, its old and new pair, the caller of
    // verifica_situacao it stands for).
    void saidaValor(tributos::ChamadaSituacao chamada, const char* campo, tributos::Decimal& antigo,
                    tributos::Decimal& novo);
    void cbCreditoClick(widgets::DBCheckBox* caixa);

    // Searches.
    void b_almoxarifadoClick();
    void b_fornecedorClick();
    void btnNotaRemessaClick();
    void b_cfopClick();
    void b_STributariaClick();
    void SpeedButton11Click();
    void b_base_creditoClick();
    void b_tipo_creditoClick();
    void b_sit_pis_cofinsClick();
    void B_RubroClick();
    // Cell drawing of the material search's grid while b_fornecedorClick has it open: a blocked
    // material's row in red, the selected cell of the focused grid in white.
    bool CorGridPesquisa(QPainter* painter, QStyleOptionViewItem& opcao, int registro, int coluna);

    // Brings the control's tab in front and focuses it.
    void foca(const char* nome);

    // --- Lots and validity, cost objects (TF_NotasEntradaDetalheItemLote.cpp) ---
    db::Query* Q_LoteValidade = nullptr;
    db::UpdateSQL Upd_LoteValidade;
    db::Query* Q_Objeto_Custo_Empenho = nullptr;
    db::UpdateSQL UPD_Objeto_Custo_Empenho;
    db::Query* Q_Total_Custo = nullptr;
    // The detail form of a cost-object line (made on first use).
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& F_NotasEntradaDetalheItemObjetoCustoDetalhe();
    void b_modify_obj_custo_empenhoClick();
    widgets::DBGrid* DBGrid2 = nullptr; // lots
    widgets::DBGrid* DBGrid1 = nullptr; // cost-object lines
    QLabel* LabelTotalLote = nullptr;
    QToolButton* b_modify_obj_custo_empenho = nullptr;
    // The lot tab applies: lot-controlled material, no transfer, neither cancelled nor 'R'.
    bool regraLote() const;
    // The lot tab only shows: the clerk may not update, or the invoice form is view-only. No lot
    // is generated, stored or deleted then.
    bool loteSomenteConsulta() const;
    // Show step: the lot list and total of the item, the modify statement by origin, the lines.
    void abreLotesECustos();
    // The lot tab brought in front: lots generated when the item has none (once, own unit of work).
    void passoAbaLote();
    void Q_LoteValidadeBeforePost();
    void Q_LoteValidadeAfterPost();
    // Leaving a lot grid column: the posting rule.
    void DBGrid2ColExit(int coluna);
    void b_ModificaLoteClick();
    // Handlers no control reaches.
    void b_AdicionaLoteClick();
    void b_ExcluiLoteClick();
    int QtdeProdutosUnitarios();
    // The item's cost-object lines must add up to its value (to the cent); false keeps the form open.
    bool Verifica_Rateio();

private:
    void montaTela();
    void ligaHandlers();
    void montaLotesECustos(QWidget* abaCustos, QWidget* abaLotes);
    void reabreTotalLote();
    db::DataSet& ds() const;
    db::DataSet& cab() const;
    bool emEdicao() const;
    tributos::ContextoSituacao contextoSituacao() const;
    tributos::ContextoLiberacao contextoLiberacao() const;
    // Applies a release result: fields, controls, messages, focus and the recomputation.
    void aplicaLiberacao(const tributos::ResultadoLiberacao& r);
    void retiraLiberacoes(tributos::ChamadaSituacao saida);
    void chamaSituacao(tributos::ChamadaSituacao chamada, bool mudou);
    void refrescaCaixasCredito();
    void regraPisCofinsClassificacao(bool mudou);
    // The ICMS-ST withheld value edit re-bound to another field.
    void religaValorRetido(const QString& campo);
    // Whether the material is blocked, read once per code while the material search is open.
    bool materialBloqueado(const QVariant& codigo);

    ItensNotaEntrada& m_nota;
    std::unique_ptr<TF_NotasEntradaDetalheItemObjetoCustoDetalhe> m_custoDetalhe;
    QString m_campoValorRetido = QStringLiteral("VALOR_ICMS_ST");
    QHash<QString, bool> m_bloqueados;
    bool m_falhaBloqueioMostrada = false;
};

class TextosItemNota {
    Q_DECLARE_TR_FUNCTIONS(TextosItemNota)
};

} // namespace brexa::invoices
