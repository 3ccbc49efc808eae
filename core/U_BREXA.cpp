#include "U_BREXA.h"

#include "DataModule_Library.h"

#include "db/query.h"

namespace brexa::core {

namespace {
db::Database& dataBase() {
    if (db::Database* d = db::Database::find(QStringLiteral("Data_Base"))) return *d;
    throw std::runtime_error("database \"Data_Base\" does not exist");
}
} // namespace

QDateTime DataHoraServidor() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("SELECT BREXA.SYSDATE() \"Data\" FROM DUAL"));
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

QString UsuarioBanco() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("select upper(session_user) \"USER\" from dual"));
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QVariant EmpresaAtual() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("select PKG_BREXA.GET_EMPRESA() EMPRESA from dual"));
    q.open();
    if (q.eof()) return {};
    return q.fieldByName(QStringLiteral("EMPRESA")).asInteger();
}

} // namespace brexa::core
