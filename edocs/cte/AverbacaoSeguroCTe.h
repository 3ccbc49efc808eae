#pragma once
// Cargo-insurance registration of CT-e with the insurer's SOAP service: the data of one CT-e, the
// call (averbaCTe20 posted to [Seguradora] Endereco + "/index.soap"), the registration driver
// over a selection and the pending cancellations, and the recording of each answer on the
// insurance rows, the trip orders' insurance and the MDF-e registrations, one unit per CT-e.
#include "RetornoCTe.h"
#include "RoteiroCTe.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace brexa::integrations {
class ClienteHttpJson;
}
namespace brexa::db {
class Database;
}

namespace brexa::edocs {

struct TEnvioAverbacao {
    bool utilizaWebService = false;
    // The insurer's credentials: protected values, never logged, shown or stored elsewhere.
    QString usuario, senha, codAtm;
    QString xmlCte, xmlCteCancel;
    int retorno = -1; // 1 web service, 0 insurer without it, -1 no insurer
};
TEnvioAverbacao DadosAverbacao(qint64 idCte);

// The binding of the insurer's service.
class ATMWebSvrPortType {
public:
    // The endpoint; empty: the installation's (`EnderecoPadrao`). A client passed in is used,
    // otherwise one is made and released with the binding.
    explicit ATMWebSvrPortType(QUrl endereco = {}, integrations::ClienteHttpJson* cliente = nullptr);
    ~ATMWebSvrPortType();
    // The answer XML of averbaCTe20; a Fault, a transport failure or a reply that is not XML raise.
    QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe);
    // [Seguradora] Endereco= of notasentrada.ini beside the host + "/index.soap" (empty when not set).
    static QUrl EnderecoPadrao();

private:
    QUrl m_endereco;
    integrations::ClienteHttpJson* m_cliente;
    std::unique_ptr<integrations::ClienteHttpJson> m_proprio;
};

// Registers (operacao 0) or cancels (1) the CT-e's registration.
TXMLAverbacao AverbaCTe(int operacao, qint64 idCte, ATMWebSvrPortType& servico);

class AverbacaoSeguroCTe {
public:
    using Log = std::function<void(const LinhaLog&)>;
    AverbacaoSeguroCTe(ATMWebSvrPortType& servico, Log log);

    // Without communication with the manager nothing is registered.
    bool semControle = false;
    // The CT-e status query before a registration run, and the re-ticking of the selection.
    std::function<void()> consultaStatus;
    std::function<void(const QList<CTeSelecionado>&)> remarca;

    // The buttons: the warning when refused (semControle), else nothing.
    std::optional<QString> btnAverbarSeguroClick(const QList<CTeSelecionado>& selecionados);
    void AverbaSeguroCTe(const QList<CTeSelecionado>& q);
    void AverbaCTes(const QList<CTeSelecionado>& q);
    // The cancelled CT-e whose registration cancellation is pending and may still be sent.
    static QList<CTeSelecionado> selecionarCTeAverbacaoPendente();
    static QString SqlCtePendenteAverbacaoSeguro();
    // Records one answer in one unit of work (the CT-e's row locked first, so clerks registering
    // the same CT-e queue).
    static void GravaRetornoAverbacao(db::Database& d, const TXMLAverbacao& r, bool cancelamento, qint64 idCte);

private:
    void log(const QString& texto, CorLog cor = CorLog::Preto) const {
        if (m_log) m_log({texto, cor});
    }
    ATMWebSvrPortType& m_servico;
    Log m_log;
};

} // namespace brexa::edocs
