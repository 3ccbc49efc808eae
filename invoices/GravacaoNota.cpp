/*
 * Takes an invoice's lock by running the locking query inside the open transaction and closing it
 * straight away. Also builds the header's update object from the stored modify, insert and delete
 * statements, set to write only the changed columns and to treat SUBSTITUICAO_ICMS as recomputed.
 */
#include "GravacaoNota.h"

#include "NotasEntradaSql.h"

#include "db/database.h"
#include "db/errors.h"

namespace brexa::invoices {

void TravaNotaEntrada(const QVariant& sequencialNotaEntrada) {
    db::Query trava(QStringLiteral("Data_Base"));
    db::Database* banco = trava.database();
    // Outside a transaction the lock would end with the statement and hold nothing back.
    if (!banco || !banco->inTransaction())
        throw db::DatabaseError(
            QStringLiteral("A nota de entrada só pode ser travada dentro de uma transação"));
    trava.setSQL(QString::fromUtf8(sql::Q_TravaNotaEntrada));
    trava.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencialNotaEntrada);
    // Opening the query executes the locking statement. The lock then belongs to the transaction,
    // so closing the query right after does not release it.
    trava.open();
    trava.close();
}

db::UpdateSQL UpdNotaEntrada() {
    db::UpdateSQL u(QString::fromUtf8(sql::Upd_Nota_Entrada_Modify),
                    QString::fromUtf8(sql::Upd_Nota_Entrada_Insert),
                    QString::fromUtf8(sql::Upd_Nota_Entrada_Delete));
    u.setChangedColumnsOnly(true);
    u.setRecomputedFields({QStringLiteral("SUBSTITUICAO_ICMS")});
    return u;
}

} // namespace brexa::invoices
