#pragma once
// One coupon at its station's SAT service (the e-document service that stands before the SAT
// device, reached over HTTP): the station's settings checked in order, the CF-e sent, queried,
// recorded on the coupon and cancelled. Each command makes its own object with its own client;
// nothing is shared between two of them.
#include "ClienteManagerEdoc.h"
#include "ErroEdoc.h"
#include "RegrasPDV.h"

namespace brexa::db {
class Database;
}

namespace brexa::edocs::pdv {

// The service knows no coupon with the asked id.
class TRegistroNaoEncontrado : public ErroEdoc {
public:
    using ErroEdoc::ErroEdoc;
};

// The four cookie values of the stations' services: [SAT] Cnpj, Grupo, Usuario and Senha of
// "notasentrada.ini" beside the host (the password a protected setting: never logged or shown).
struct CookieSAT {
    QString cnpj, grupo, usuario, senha;
    static CookieSAT DaInstalacao();
};

class TSAT {
public:
    // Loads the coupon and its station; raises the first refusal of the settings' checks.
    TSAT(db::Database& pdv, double idCupom, const CookieSAT& cookie);
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    // Builds, sends, queries and records one coupon; failures as one message.
    TRetornoManager enviarCFESat(TNFCe& cfe);
    // Asks the station for the coupon and records the answer on it.
    TRetornoManager ConsultarCFeSAT();
    // Cancels at the station; the coupon row is not changed here.
    TRetornoManager CancelarCFESAT(const QString& chave);

    const QString& delimitador() const { return m_delimitador; }
    ClienteManagerEdoc& cliente() { return m_cliente; }

private:
    void AtualizaCupom(const TRetornoManager& r, const RetornoConsultaSAT& c);

    db::Database& m_pdv;
    ClienteManagerEdoc m_cliente;
    QString m_idCupom;
    QString m_delimitador;
    QString m_serie;
    QString m_formaImpressao;
    QString m_impressora;
};

} // namespace brexa::edocs::pdv
