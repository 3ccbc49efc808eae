/*
 * Saves a payables title so that a change writes only the columns that differ and succeeds only
 * while the stored row still matches what was read. For a modify, applyRecord asks
 * comandoAlteracao for an UPDATE whose SET lists the changed columns of sql::ColunasGravadas and
 * whose WHERE checks the key plus every one of those columns against its old value. It then binds
 * each column's new value and an OLD_ copy, converting float doubles to decimals, and runs the
 * statement. Inserts and deletes go to the base db::Query, and an update touching other than one
 * row throws.
 */
#include "GravacaoTituloPagar.h"

#include "TituloPagarSql.h"

#include "db/database.h"
#include "db/errors.h"
#include "db/row.h"

namespace brexa::payables {

namespace {

// Columns written as 0 (or ".") when null, as the title's writes always did.
QString expressaoGravada(const QString& coluna) {
    // For example, MULTA is bound as "COALESCE(CAST(:MULTA AS numeric), 0)", while a column in
    // neither rule is bound as ":COLUNA" unchanged.
    static const QStringList zero{QStringLiteral("MULTA"),          QStringLiteral("MORA_DIARIA"),
                                  QStringLiteral("ABATIMENTO"),     QStringLiteral("DESPESAS"),
                                  QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("JUROS_MULTA"),
                                  QStringLiteral("JUROS_MORA"),     QStringLiteral("VALOR_JUROS"),
                                  QStringLiteral("VALOR_FECHAMENTO_CAMBIO")};
    const QString p = u':' + coluna;
    if (zero.contains(coluna)) return QStringLiteral("COALESCE(CAST(%1 AS numeric), 0)").arg(p);
    if (coluna == u"NUMERO_TITULO_BANCO") return QStringLiteral("COALESCE(%1, '.')").arg(p);
    return p;
}

// The value as it goes to the server: a double read from a float column goes exactly.
QVariant paraServidor(const db::Field& f, const QVariant& v) {
    // Only finite doubles in Float fields are converted; NaN, infinities and every other type pass
    // through as read.
    if (f.dataType() == db::FieldType::Float && v.typeId() == QMetaType::Double && qIsFinite(v.toDouble()))
        return QVariant::fromValue(db::Decimal::fromDouble(v.toDouble(), 0));
    return v;
}

} // namespace

ConsultaTituloPagar::ConsultaTituloPagar(QObject* parent) : db::Query(QStringLiteral("Data_Base"), parent) {}

// Columns of sql::ColunasGravadas that this query lacks are skipped entirely. The WHERE covers
// every present column, changed or not, so a concurrent edit to any of them makes the match fail.
// `colunas` may be null; when given, it receives the changed column names.
QString ConsultaTituloPagar::comandoAlteracao(const db::Row& antes, const db::Row& depois,
                                               QStringList* colunas) const {
    QStringList sets, iguais;
    for (const QString& c : sql::ColunasGravadas()) {
        const db::Field* f = findField(c);
        if (!f) continue;
        // IS NOT DISTINCT FROM treats two nulls as equal, so a column read as null still matches a
        // stored null.
        iguais << QStringLiteral("%1 IS NOT DISTINCT FROM :OLD_%1").arg(c);
        if (rowValue(antes, *f) != rowValue(depois, *f)) {
            sets << QStringLiteral("%1 = %2").arg(c, expressaoGravada(c));
            if (colunas) *colunas << c;
        }
    }
    if (sets.isEmpty()) return {};
    return QStringLiteral("UPDATE /*PRG #4043*/ BREXA_FIN.TITULO_PAGAR SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral("\n WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR\n   AND ") +
           iguais.join(QStringLiteral("\n   AND "));
}

void ConsultaTituloPagar::applyRecord(db::UpdateKind kind, const db::Row& oldRow, const db::Row& newRow) {
    if (kind != db::UpdateKind::Modify) {
        db::Query::applyRecord(kind, oldRow, newRow);
        return;
    }
    const QString texto = comandoAlteracao(oldRow, newRow, nullptr);
    // No changed column means no statement and no error.
    if (texto.isEmpty()) return;
    db::Params valores;
    // Both values are bound for every column, not only the changed ones, because the WHERE names
    // an OLD_ parameter for each of them.
    for (const QString& c : sql::ColunasGravadas()) {
        const db::Field* f = findField(c);
        if (!f) continue;
        valores.add(c, f->dataType()).setValue(paraServidor(*f, rowValue(newRow, *f)));
        valores.add(QStringLiteral("OLD_") + c, f->dataType()).setValue(paraServidor(*f, rowValue(oldRow, *f)));
    }
    const db::Field& chave = fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    valores.add(QStringLiteral("OLD_SEQUENCIAL_TITULO_PAGAR"), chave.dataType())
        .setValue(paraServidor(chave, rowValue(oldRow, chave)));
    db::Database* banco = database();
    if (!banco) throw db::DatabaseError(QStringLiteral("Data_Base não encontrado"));
    // A count of zero, when the row was changed or deleted since it was read, throws so the save
    // fails.
    if (banco->execute(texto, valores) != 1)
        throw db::DatabaseError(TextosGravacaoTitulo::tr(
            "Este título foi alterado ou excluído por outro usuário depois de aberto. Nada foi gravado: feche o "
            "título e abra-o novamente para ver a versão atual."));
}

} // namespace brexa::payables
