#pragma once
// The screen that moves shipped boxes from one sales order (the origin) to another (the
// destination) and back, over TransferenciaCaixas. The invoice cancellation opens it to move a
// cancelled invoice's boxes to the new order, or to undo that move without showing it.
#include "TransferenciaCaixas.h"

#include "TransferenciaExpedicao.h"
#include "forms/TF_Single_Form.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace brexa::widgets {
class TNumEdit;
}

namespace brexa::integrations {

class TF_ExportacaoProdutosExpedidos : public framework::TF_Single_Form, public edoc_dialogs::TransferenciaExpedicao {
    Q_OBJECT
public:
    explicit TF_ExportacaoProdutosExpedidos(db::Database& db, QWidget* parent = nullptr);

    widgets::TNumEdit* nedtPedOrigem = nullptr;
    widgets::TNumEdit* nedtPedDestino = nullptr;
    widgets::TNumEdit* Edt_ItemOrigem = nullptr;
    widgets::TNumEdit* Edt_ItemDestino = nullptr;
    QLabel* lblPedidoOrigem = nullptr;
    QLabel* lblPedidoDestino = nullptr;
    QLabel* lb_ItemOrigem = nullptr;
    QLabel* Lb_ItemDestino = nullptr;
    QTableWidget* grdOrigem = nullptr;
    QTableWidget* grdDestino = nullptr;
    QPushButton* btnPsqPedOrigem = nullptr;
    QPushButton* btnPsqPedDestino = nullptr;
    QPushButton* b_item_origem = nullptr;
    QPushButton* b_item_destino = nullptr;
    QPushButton* btnOrigemDestino = nullptr;
    QPushButton* btnOrigemDestinoTodos = nullptr;
    QPushButton* btnDestinoOrigem = nullptr;
    QPushButton* btnDestinoOrigemTodos = nullptr;
    QWidget* pnlOrigem = nullptr;
    QWidget* pnlDestino = nullptr;
    QWidget* pnlSetas = nullptr;

    // After closing in cancellation mode: the origin order has no box left.
    bool vFinalizadaTransferencia = false;

    bool SetarPedidoOrigemDestino(qint64 origem, qint64 destino) override;
    bool DesfazerTransferenciaPedidoOrigemDestino(qint64 origem, qint64 destino) override;

    void FormCreate() override;
    void FormShow() override;
    void FormClose();

    // The fields' exits: false when the value was refused (the message shown, the field focused).
    bool nedtPedOrigemExit() { return pedidoExit(false); }
    bool nedtPedDestinoExit() { return pedidoExit(true); }
    bool Edt_ItemOrigemExit() { return itemExit(false); }
    bool Edt_ItemDestinoExit() { return itemExit(true); }

    // The searches: a chosen value goes into the field beside the button and its check runs.
    void btnPsqPedOrigemClick() { pesquisaPedido(false); }
    void btnPsqPedDestinoClick() { pesquisaPedido(true); }
    void b_item_origemClick() { pesquisaItem(false); }
    void b_item_destinoClick() { pesquisaItem(true); }

    void btnOrigemDestinoClick() { seta(true, false); }
    void btnOrigemDestinoTodosClick() { seta(true, true); }
    void btnDestinoOrigemClick() { seta(false, false); }
    void btnDestinoOrigemTodosClick() { seta(false, true); }

    const QList<CaixaPedido>& caixasOrigem() const { return m_origem.caixas; }
    const QList<CaixaPedido>& caixasDestino() const { return m_destino.caixas; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // One side of the screen: its box list and what it was opened with.
    struct Lado {
        bool aberta = false;
        qint64 pedido = 0;
        qint64 produto = 0;
        LadoPedido onde = LadoPedido::Local;
        QList<CaixaPedido> caixas;
    };

    void pesquisaPedido(bool destino);
    void pesquisaItem(bool destino);
    void pesquisa(widgets::TNumEdit* campo, const char* sql, const QVariantMap& parametros, bool destino, bool item);
    bool pedidoExit(bool destino);
    bool itemExit(bool destino);
    bool recusa(const QString& texto, QWidget* foco);
    void abreLista(bool destino, qint64 pedido, qint64 produto, LadoPedido onde);
    void fechaLista(bool destino);
    void reabreListas();
    void EstadoSetas();
    void seta(bool paraDestino, bool todos);
    // False when nothing moved for a refusal or a failure, or a box stayed behind.
    bool TransfereCaixas(bool paraDestino, bool todos);

    TransferenciaCaixas m_t;
    Lado m_origem;
    Lado m_destino;
    qint64 pedidoOrigemAntigo = 0;
    qint64 pedidoDestinoAntigo = 0;
    qint64 nSeqItemPedidoOrigem = 0;
    qint64 nSeqItemPedidoDestino = 0;
    int nTodos = 0;
    QString link_PedidoOrigem;
    QString link_PedidoDestino;
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
    bool executandoCancelamentoNFe = false;
    bool executandoDevolucao = false;
};

} // namespace brexa::integrations
