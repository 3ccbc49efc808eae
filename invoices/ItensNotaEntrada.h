#pragma once
// The goods items of an invoice: the rules every goods item keeps, on the list's own dataset
// events (display formats, defaults of a new row, the checks before a post), and the "Modifica"
// road that opens the item form on the current row. The invoice form hands over its header row,
// its item list and grids; the unit attaches its handlers to them and holds the item form.
//
// Saving an item stores the row, the invoice's tax lines generated again by the server and the
// header with its totals in one transaction: a failure anywhere leaves the database as it was and
// the item form open with what was typed.
#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QToolButton;
class QWidget;

namespace brexa::db {
class DataSet;
class Query;
class Field;
} // namespace brexa::db

namespace brexa::widgets {
class DBGrid;
}

namespace brexa::invoices {

class TF_NotasEntradaDetalheItem;

class ItensNotaEntrada : public QObject {
    Q_OBJECT
public:
    // The header row (the browser's Q_Nota_Entrada), the goods-item list Q_Item_Entrada and the
    // list's grids and edit button (any may be null).
    ItensNotaEntrada(db::Query& cabecalho, db::Query& itens, widgets::DBGrid* DBGrid3,
                     widgets::DBGrid* DBGrid10, QToolButton* b_modifica_item, QObject* parent = nullptr);
    ~ItensNotaEntrada() override;

    db::Query& Q_Nota_Entrada() const { return m_cabecalho; }
    db::Query& Q_Item_Entrada() const { return m_itens; }

    // The invoice form's category switches (set by its show step).
    double vnotaTransferenciaICMS = 0;
    double V_PossuiRegimeEspecial = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0;
    // The browser's approval mode: the edit button stays off.
    bool modoAprovacao = false;

    // The handshake between a post of the list and the edit button.
    bool v_AlterouQuery = false;
    bool v_ConfirmaAlteracao = false;

    // The invoice form's header save with its checks (edit state, Grava, edit state), run inside the
    // item's save. Without one the header row is posted and applied and the server recomputes it.
    std::function<void()> gravaCabecalho;
    // The header's checks run by an item's save before it takes the invoice's lock (none: none).
    std::function<void()> confereCabecalho;
    // The invoice's tax lines, reopened after an item was saved.
    db::Query* Q_Grid_Tributacao = nullptr;

    // The goods-item form, made on first use (owned by this unit).
    TF_NotasEntradaDetalheItem& F_NotasEntradaDetalheItem();
    bool temFormItem() const { return m_form != nullptr; }

    // "Modifica": the item form on the current row; afterwards the tax lines shown again when the
    // item was really changed and saved.
    void b_modifica_itemClick();
    // The header's ICMS-ST total read from the stored items.
    void SOMAICMSST();
    // Run by the item form's save inside its transaction, after the row was applied: the server's
    // tax lines and the header with its totals.
    void gravacaoAplicada();

    // The invoice's lock, taken by every save of an item before it writes (GravacaoNota.h).
    void travaNota();
    // An item save's lock step: the header's checks first, with their messages, then the lock.
    void confereETrava();

    // An NCM must be in the fiscal classifications ("99..." passes); throws the silent abort after
    // its message. Also used by the other item lists.
    static void validaNcm(const QString& ncm);

private:
    void Q_Item_EntradaAfterOpen();
    void Q_Item_EntradaAfterInsert();
    void Q_Item_EntradaBeforePost();
    void Q_Item_EntradaAfterPost();
    void Q_Item_EntradaAfterScroll();
    void DS_Item_EntradaDataChange(db::Field* campo);
    void atualizaBotao();
    void gravaCabecalhoPadrao();
    // A refusal: the message, the field focused on the item form (its tab in front), abort.
    [[noreturn]] void recusa(const QString& texto, const char* controle = nullptr);

    db::Query& m_cabecalho;
    db::Query& m_itens;
    QPointer<widgets::DBGrid> m_grade3, m_grade10;
    QPointer<QToolButton> m_modifica;
    std::unique_ptr<TF_NotasEntradaDetalheItem> m_form;
};

class TextosItensNota {
    Q_DECLARE_TR_FUNCTIONS(TextosItensNota)
};

} // namespace brexa::invoices
