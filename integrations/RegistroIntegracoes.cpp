// The integrations offer the document manager its billing-time calls as the module loads.
#include "CieloCheckout.h"
#include "IntegracoesFaturamento.h"
#include "Reclassificacao.h"
#include "TF_ExportacaoProdutosExpedidos.h"
#include "U_IntegracaoMonitoramento.h"
#include "U_IntegracaoSafeTrace.h"
#include "db/database.h"

namespace brexa::integrations {

namespace {
// Forwards each billing-time call to the matching integration class or function. It builds a fresh
// object for each call, so the adapter itself holds no state between calls.
class IntegracoesDoModulo final : public edocs::IntegracoesFaturamento {
public:
    QString postReclassificacao(const QString& id, const QString& operacao, const QString& tipo,
                                const QString& jsonRetorno) override {
        return TReclassificacao().Post_Reclassificacao(id, operacao, tipo, jsonRetorno);
    }
    QString consultarPagamentoCheckoutOrderNumber(const QString& idPedido, QString& jsonRetorno) override {
        return TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(idPedido, jsonRetorno);
    }
    QString capturarTransacao(const QString& idPedido, QString& jsonRetorno) override {
        return TCieloCheckout().CapturarTransacao(idPedido, jsonRetorno);
    }
    void enviaViagemMonitoramento(QString& xmlEnvio, QString& xmlRetorno, int& protocolo, qint64 empresa,
                                  qint64 romaneio, bool grava, QString& mensagem) override {
        EnviaViagemMonitoramento(xmlEnvio, xmlRetorno, protocolo, empresa, romaneio, grava, mensagem);
    }
    void cancelaViagemMonitoramento(int idViagem, const QString& identificador, const QString& cnpj, qint64 empresa,
                                    QString& xmlRetorno, int& protocolo, bool grava, QString& mensagem) override {
        CancelaViagemMonitoramento(idViagem, identificador, cnpj, empresa, xmlRetorno, protocolo, grava, mensagem);
    }
    void enviaSafeTrace(QString& texto, bool gera, qint64 empresa, qint64 romaneio) override {
        EnviaSafeTrace(texto, gera, empresa, romaneio);
    }
};

// The instance has static storage, so the pointer handed to the registry stays valid for the
// program's life. Registration runs during this unit's static initialisation; its order relative
// to other units' statics is unspecified.
IntegracoesDoModulo integracoesDoModulo;
const bool integracoesRegistradas = [] {
    edocs::registraIntegracoesFaturamento(&integracoesDoModulo);
    return true;
}();

// The invoice cancellation opens the shipped-boxes transfer on the host session.
const bool transferenciaRegistrada = [] {
    // Installs a factory that looks up the session named Data_Base each time it is called. If that
    // session is not found, the factory returns null. Otherwise it returns a transfer dialog bound
    // to that session, owned by the caller through unique_ptr.
    edoc_dialogs::aberturaTransferenciaExpedicao() =
        [](QWidget* dono) -> std::unique_ptr<edoc_dialogs::TransferenciaExpedicao> {
        db::Database* banco = db::Database::find(QStringLiteral("Data_Base"));
        if (!banco) return nullptr;
        return std::make_unique<TF_ExportacaoProdutosExpedidos>(*banco, dono);
    };
    return true;
}();
} // namespace

} // namespace brexa::integrations
