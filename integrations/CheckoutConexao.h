#pragma once
// The checkout's connection module: the API chosen by id, basic or bearer authentication, the
// reply handed back apart from the result, a synthetic reply for an expired payment link, and a
// log that never fails the call. It never raises: every failure is the result's text.
#include "ClienteHttpJson.h"
#include "ConexaoIntegracao.h"
#include "JsonOrdenado.h"

#include "db/database.h"

#include <QString>

#include <memory>

namespace brexa::integrations {

enum class TAutenticacao { BASIC, OAUTH2 };

// The reply that stands for a payment link whose pre-authorisation expired: every value a
// string, keys in the service's order, the times now in ISO 8601.
ValorJson RespostaExpirada();

// How the checkout reads a reply: the result ("OK" or the local error object), the reply handed
// back, and the log row.
struct LeituraRespostaCheckout {
    QString resultado;
    QString jsonRetorno;
    LinhaLogIntegracao registro;
    bool respondeu = false; // an HTTP status came
};
LeituraRespostaCheckout LeRespostaCheckout(const RespostaJson& resposta, bool verificaVigencia, bool dataVigente);

class TVexlantaCheckoutConn {
public:
    // The private session from the host session's parameters; "Não foi possível conectar ao
    // banco de dados." when the host's database is not there.
    TVexlantaCheckoutConn();
    ~TVexlantaCheckoutConn();

    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                        const QString& ARecurso, const QString& Aid_integracao, const ValorJson& AJson,
                        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                        const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                        bool ADataVigente);
    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);

    db::Database& FDConnection() { return *m_conexao; }
    ClienteHttpJson& RESTClient() { return m_http; }

private:
    void GravaLog(const QString& AIdAPI, const QString& ARecurso, const QString& chave, const QString& envio,
                  const QString& metodoLog, const LinhaLogIntegracao& linha);

    std::unique_ptr<db::Database> m_conexao;
    ClienteHttpJson m_http;
};

} // namespace brexa::integrations
