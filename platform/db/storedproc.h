#pragma once
// Calls of the server's functions and procedures by name, with IN, IN OUT and OUT arguments.
// A package PKG of the ERP is a schema named like the package, so "BREXA.PKG_BREXA.SET_EMPRESA"
// calls pkg_brexa.set_empresa; "OWNER.ROUTINE" calls owner.routine; a bare name follows the
// session's search path.
#include "database.h"
#include "param.h"

namespace brexa::db {

class StoredProc {
public:
    StoredProc(Database& db, const QString& name);

    const QString& name() const { return m_name; }
    // The routine's arguments, read from the server's catalogue on first use. A function that
    // returns a value without OUT arguments gets a parameter "Result" (direction Result).
    Params& params();
    Param& paramByName(const QString& name) { return params().paramByName(name); }
    void prepare();
    // Runs the routine (SELECT for a function, CALL for a procedure); OUT and IN OUT parameters
    // take the values it returns. Inside a transaction a failure undoes only this call.
    void execProc();
    bool isProcedure() {
        params();
        return m_procedure;
    }

private:
    Database& m_db;
    QString m_name;
    QString m_qualified; // quoted schema.routine
    bool m_prepared = false;
    bool m_procedure = false;
    Params m_params;
};

} // namespace brexa::db
