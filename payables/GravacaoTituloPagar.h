#pragma once
// The title's own writer: a change writes only the columns the clerk changed, and only when the
// stored title still holds what was read for every column the title's writes carry; otherwise the
// save is refused with a message to reopen the title, and nothing of another clerk's work is
// overwritten. Inserts and deletes go through the update object as usual.
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::payables {

class ConsultaTituloPagar : public db::Query {
    Q_OBJECT
public:
    explicit ConsultaTituloPagar(QObject* parent = nullptr);

    // The modify statement for the columns that differ between the two rows; empty when none.
    QString comandoAlteracao(const db::Row& antes, const db::Row& depois, QStringList* colunas) const;

protected:
    void applyRecord(db::UpdateKind kind, const db::Row& oldRow, const db::Row& newRow) override;
};

class TextosGravacaoTitulo {
    Q_DECLARE_TR_FUNCTIONS(TextosGravacaoTitulo)
};

} // namespace brexa::payables
