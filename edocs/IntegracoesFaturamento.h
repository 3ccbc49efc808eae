#pragma once
// The billing-time calls the document manager makes into the outside-service integrations
// (the hub's webhook when a billing is undone; the card checkout's consult and capture when a
// manifest's documents are sent; the trip monitoring's send and cancel of a manifest; the traceability export). The
// integrations register themselves; until they do, the manager has none to call.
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
    // A billed manifest sent as a trip; `protocolo` above 0 when the provider accepted it, the
    // outcome's text in `mensagem` (empty when the company does not use trip monitoring).
    virtual void enviaViagemMonitoramento(QString& xmlEnvio, QString& xmlRetorno, int& protocolo, qint64 empresa,
                                          qint64 romaneio, bool grava, QString& mensagem) = 0;
    // A manifest's trip cancelled: `identificador` is the manifest's number as text.
    virtual void cancelaViagemMonitoramento(int idViagem, const QString& identificador, const QString& cnpj,
                                            qint64 empresa, QString& xmlRetorno, int& protocolo, bool grava,
                                            QString& mensagem) = 0;
    // A billed manifest's meat-traceability export; raises std::runtime_error with the failure's
    // text (the manifest is then pending and a notification is queued).
    virtual void enviaSafeTrace(QString& texto, bool gera, qint64 empresa, qint64 romaneio) = 0;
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
