#pragma once
// The transfer of shipped boxes from an order to another, a screen of the outside-service
// integrations that the cancellation dialog opens. That subsystem registers its opener here;
// until it does, the cancellation says the screen is not there.
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

namespace brexa::edoc_dialogs {

class TransferenciaExpedicao {
public:
    virtual ~TransferenciaExpedicao() = default;
    // Shows the transfer of the origin order's shipped boxes to the destination order modally;
    // true when every box was transferred.
    virtual bool SetarPedidoOrigemDestino(qint64 origem, qint64 destino) = 0;
    // Moves the boxes back to the origin order; false when it cannot.
    virtual bool DesfazerTransferenciaPedidoOrigemDestino(qint64 origem, qint64 destino) = 0;
};

using AberturaTransferenciaExpedicao = std::function<std::unique_ptr<TransferenciaExpedicao>(QWidget* dono)>;
// The registered opener; empty until the shipped-products subsystem registers it.
AberturaTransferenciaExpedicao& aberturaTransferenciaExpedicao();

} // namespace brexa::edoc_dialogs
