#pragma once
// What the output units share of the database: the host's session ("Data_Base"), the stored
// justification a cancellation falls back on, and the ERP user the package routines act for.
#include "ErroEdoc.h"
#include "RegrasSaidas.h"

#include "db/database.h"
#include "db/field.h"
#include "db/query.h"

namespace brexa::edocs::saidas {

inline db::Database& baseSaidas() {
    db::Database* d = db::Database::find(QStringLiteral("Data_Base"));
    if (!d) throw ErroEdoc(QStringLiteral("Data_Base"));
    return *d;
}

// The dialog's justification, else the one stored by `sql` (one parameter `nome` = id), else
// the default text.
inline QString justificativaOuGravada(const QString& doDialogo, const QString& sql, const QString& nome, qint64 id) {
    if (!doDialogo.trimmed().isEmpty()) return doDialogo;
    db::Query c(baseSaidas());
    c.setSQL(sql);
    c.paramByName(nome).setAsInteger(id);
    c.open();
    return JustificativaCancelamento(QString(), c.isEmpty() ? QString()
                                                            : c.fieldByName(QStringLiteral("justificativa_cancelamento")).asString());
}

inline void defineUsuarioCorrente(db::Database& d) {
    db::Query u(d);
    u.setSQL(QStringLiteral("CALL pkg_brexa.set_usuario(CAST(TRIM(USER) AS varchar))"));
    u.execSQL();
}

} // namespace brexa::edocs::saidas
