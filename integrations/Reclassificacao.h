#pragma once
// The stock reclassification webhook: reads a document of one of four kinds and its item lines
// and posts them to the integration hub as one message.
#include "JsonOrdenado.h"

#include "db/dataset.h"

#include <QString>

namespace brexa::integrations {

// One row of a dataset as an object, keys in column order and in lower case: text as strings,
// numbers as JSON numbers of their exact text (a null number as 0), dates "yyyy-MM-dd",
// date-times "yyyy-MM-dd hh:mm:ss", a null date or date-time as null.
ValorJson LinhaParaJson(const db::DataSet& dados);
// Every row from the first, as an array of such objects; the cursor ends past the last row.
ValorJson LinhasParaJson(db::DataSet& dados);

class TReclassificacao {
public:
    // "OK" when there was nothing to send or the hub accepted it, else the failure text.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno);

    // The document and item statements, for the tests that prepare them.
    static QString sqlDocumento();
    static QString sqlItens();
};

} // namespace brexa::integrations
