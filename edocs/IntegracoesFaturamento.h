#pragma once
// The billing-time calls the document manager makes into the outside-service integrations
// (the hub's webhook when a billing is undone; the card checkout's consult and capture when a
// manifest's documents are sent). The integrations register themselves; until they do, the
// manager has none to call.
#include <QString>

namespace brexa::edocs {

class IntegracoesFaturamento {
public:
    virtual ~IntegracoesFaturamento() = default;
    // "OK" or the failure text, as the integrations answer.
    virtual QString postReclassificacao(const QString& id, const QString& operacao, const QString& tipo,
                                        const QString& jsonRetorno) = 0;
    virtual QString consultarPagamentoCheckoutOrderNumber(const QString& idPedido, QString& jsonRetorno) = 0;
    virtual QString capturarTransacao(const QString& idPedido, QString& jsonRetorno) = 0;
};

inline IntegracoesFaturamento*& integracoesFaturamentoRegistradas() {
    static IntegracoesFaturamento* registradas = nullptr;
    return registradas;
}
inline void registraIntegracoesFaturamento(IntegracoesFaturamento* integracoes) {
    integracoesFaturamentoRegistradas() = integracoes;
}
// nullptr while no integrations are registered.
inline IntegracoesFaturamento* integracoesFaturamento() {
    return integracoesFaturamentoRegistradas();
}

} // namespace brexa::edocs
