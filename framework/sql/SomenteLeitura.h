#pragma once
// A statement carrying a condition the clerk typed runs where it cannot write: in a read-only
// transaction of its own, or, inside an open transaction, in a savepoint made read-only and
// undone afterwards. Whatever the condition calls, nothing it tries to write stays.
namespace brexa::db {
class Database;
class Query;
} // namespace brexa::db

namespace brexa::framework {

class EscopoSomenteLeitura {
public:
    explicit EscopoSomenteLeitura(db::Database& banco);
    ~EscopoSomenteLeitura();
    EscopoSomenteLeitura(const EscopoSomenteLeitura&) = delete;
    EscopoSomenteLeitura& operator=(const EscopoSomenteLeitura&) = delete;
    // Ends the scope (also done when the object goes).
    void fim();

private:
    db::Database& m_banco;
    bool m_propria = false;
    bool m_aberto = false;
};

// Opens the query read-only (its rows stay; nothing its statement calls can write).
void AbreSomenteLeitura(db::Query& consulta);

} // namespace brexa::framework
