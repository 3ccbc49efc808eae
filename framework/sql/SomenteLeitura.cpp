#include "sql/SomenteLeitura.h"

#include "db/query.h"

#include <libpq-fe.h>

namespace brexa::framework {

namespace {
// Control statements go straight to the session: the layer's own savepoint around each statement
// would release this one with it.
void executa(db::Database& banco, const char* sql) {
    PGconn* c = banco.handle();
    if (!c)
        throw db::DatabaseError(QStringLiteral("O banco de dados '%1' não está conectado").arg(banco.name()));
    PGresult* r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) {
        try {
            banco.raise(r);
        } catch (...) {
            PQclear(r);
            throw;
        }
    }
    PQclear(r);
}
} // namespace

EscopoSomenteLeitura::EscopoSomenteLeitura(db::Database& banco) : m_banco(banco) {
    m_propria = !banco.inTransaction();
    if (m_propria) {
        executa(banco, "START TRANSACTION READ ONLY");
    } else {
        executa(banco, "SAVEPOINT brexa_somente_leitura");
        try {
            executa(banco, "SET LOCAL transaction_read_only = on");
        } catch (...) {
            PQclear(PQexec(banco.handle(), "ROLLBACK TO SAVEPOINT brexa_somente_leitura"));
            PQclear(PQexec(banco.handle(), "RELEASE SAVEPOINT brexa_somente_leitura"));
            throw;
        }
    }
    m_aberto = true;
}

EscopoSomenteLeitura::~EscopoSomenteLeitura() {
    try {
        fim();
    } catch (...) {
    }
}

void EscopoSomenteLeitura::fim() {
    if (!m_aberto) return;
    m_aberto = false;
    if (m_propria) {
        // Nothing was written: ending it either way leaves the session as it was.
        if (m_banco.inTransaction()) executa(m_banco, "ROLLBACK");
    } else if (m_banco.inTransaction()) {
        // Undone, so the caller's transaction is writable again.
        executa(m_banco, "ROLLBACK TO SAVEPOINT brexa_somente_leitura");
        executa(m_banco, "RELEASE SAVEPOINT brexa_somente_leitura");
    }
}

void AbreSomenteLeitura(db::Query& consulta) {
    db::Database* banco = consulta.database();
    if (!banco) {
        consulta.open(); // the layer says what is missing
        return;
    }
    EscopoSomenteLeitura escopo(*banco);
    consulta.open();
    escopo.fim();
}

} // namespace brexa::framework
