#pragma once
// The invoice's other lists on the invoice form: the tax lines and other taxes, the purchase
// orders, the NF-e items, the described, livestock and return items, the freight links and the due
// dates. The unit attaches their formats, defaults and checks before a post to the form's own
// datasets, opens the three item editors from the lists' "Modifica" buttons (registered in
// telasNotaEntradaDetalhe()) and keeps what follows an item's save in that save's transaction:
// the summary tax lines of a described or livestock item, and a return's totals.
#include <QCoreApplication>
#include <QObject>

#include <memory>

namespace brexa::db {
class DataSet;
class Query;
class UpdateSQL;
} // namespace brexa::db

namespace brexa::invoices {

class TF_NotasEntradaDetalhe;
class TF_NotasEntradaDetalheItemNota;
class TF_NotasEntradaDetalheItemEspecie;
class TF_NotasEntradaDetalheItemDevolucao;

class ListasNotaEntrada : public QObject {
    Q_OBJECT
public:
    explicit ListasNotaEntrada(TF_NotasEntradaDetalhe& form);
    ~ListasNotaEntrada() override;

    TF_NotasEntradaDetalhe& form() const { return m_form; }
    // Takes the invoice's lock: a save of one of its lines queues behind any other save of it.
    void travaNota() const;
    // The invoice form was opened view-only (or the clerk may not update): editors only show.
    bool somenteConsulta() const;

    // The other-tax form (another screen) shows its withholding-code panel.
    bool painelRetencaoVisivel = false;

    // --- Dataset events ----------------------------------------------------------------------------
    void Q_Grid_TributacaoAfterOpen();
    void Q_Grid_TributacaoAfterInsert();
    void Q_Grid_TributacaoBeforePost();
    void Q_Outra_TributacaoAfterOpen();
    void Q_Outra_TributacaoAfterInsert();
    void Q_Outra_TributacaoBeforePost();
    void Q_Ordem_Compra_EntregueAfterOpen();
    void Q_Ordem_Compra_EntregueBeforePost();
    void Q_ItemNFeAfterOpen();
    void Q_ItemNFeAfterInsert();
    void Q_ItemNFeBeforePost();
    void Q_ItemNotaServicoAfterOpen();
    void Q_ItemNotaServicoBeforePost();
    void Q_ItemEspecieNotaAfterOpen();
    void Q_ItemEspecieNotaBeforePost();
    void Q_Item_DevolucaoAfterOpen();
    void Q_Item_DevolucaoBeforePost();
    void Q_Frete_NotaAfterOpen();
    void Q_Titulo_PagarAfterOpen();
    void Q_Titulo_PagarBeforePost();
    // The entry date is open to change only on an invoice without due dates or stock items.
    void DS_Titulo_PagarStateChange();

    // --- Item editors and what follows them ---------------------------------------------------------
    void SpeedButton2Click();               // described items "Modifica"
    void SpeedButton3Click();               // livestock items "Modifica"
    void b_modifica_item_devolucaoClick();  // return items "Modifica"
    // The described items' summary tax lines, inside the editor's save (its argument unused).
    void GeraTributacaoGadoAvulsa(bool excluindo);
    // The livestock items' summary tax lines, inside the editor's save.
    void GeraTributacaoResumida();
    // A return invoice brought up to date with its items: header saved, freight and insurance,
    // the server's totals and summary tax lines, all in one unit of work.
    void CalculaValores();
    void AtualizaValorNota();

    // --- Handlers no control reaches ----------------------------------------------------------------
    void Verifica_Vencimento();
    void B_SelecionarTodosClick();
    void b_gera_tributacaoClick();

    TF_NotasEntradaDetalheItemNota& F_NotasEntradaDetalheItemNota();
    TF_NotasEntradaDetalheItemEspecie& F_NotasEntradaDetalheItemEspecie();
    TF_NotasEntradaDetalheItemDevolucao& F_NotasEntradaDetalheItemDevolucao();

private:
    void liga();
    void reabreTributos();
    [[noreturn]] void recusa(const QString& texto, int tipo);

    TF_NotasEntradaDetalhe& m_form;
    std::unique_ptr<db::UpdateSQL> m_updItemNota, m_updItemEspecie, m_updItemDevolucao;
    std::unique_ptr<TF_NotasEntradaDetalheItemNota> m_itemNota;
    std::unique_ptr<TF_NotasEntradaDetalheItemEspecie> m_itemEspecie;
    std::unique_ptr<TF_NotasEntradaDetalheItemDevolucao> m_itemDevolucao;
};

class TextosListasNota {
    Q_DECLARE_TR_FUNCTIONS(TextosListasNota)
};

} // namespace brexa::invoices
