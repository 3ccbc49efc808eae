#pragma once

// The JSON of a slip for the outside registration service, driven by a table of mappings from a
// dataset's columns to the service's fields: the registration message of each title (with the
// slip messages cut from the bank's observation) and the print request of registered slips.

#include "db/decimal.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace brexa::db {
class DataSet;
}

namespace brexa::bankslips {

// The order is significant.
enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : NomeColunaDataSet(ANomeColunaDataSet), NomeColunaAPI(ANomeColunaAPI), TipoDoCampoJSON(ATipoDoCampoJSon) {}

    QString NomeColunaDataSet; // empty: no column supplies the value (the field gets its default)
    QString NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// A list of mappings, each under its key (the dataset column, or the JSON field for the lists
// that name no column).
struct ListaMapeamento {
    QStringList chaves;
    std::vector<std::unique_ptr<TDeDadosParaJSON>> mapeamentos;
    int count() const { return int(chaves.size()); }
};

// The five lists, built once on first use and kept until the module unloads.
const ListaMapeamento& MapeamentoBoletoJSON();          // 58 title fields
const ListaMapeamento& MapeamentoImpressaoBoletoJSON(); // "TipoImpressao"
const ListaMapeamento& MapeamentoCedenteJSON();         // 11, read by nothing
const ListaMapeamento& MapeamentoContaJSON();           // 10, read by nothing
const ListaMapeamento& MapeamentoConvenioJSON();        // 15, read by nothing

// The JSON array (ASCII only: every other character as \uXXXX) of one object per row of the
// titles, from the first row; the titles are left after their last row. `observacao` is reopened
// for each title (its own open logic points it at the title's bank account). Empty text when no
// titles are given. Raises the dataset's error when a required column is missing.
QString GeraJSONBoletos(db::DataSet* titulos, const ListaMapeamento& mapa, db::DataSet* observacao);

// The print request (ASCII-only JSON) of the dataset's current row and the integration ids;
// empty text when no dataset is given. Ids are written through the JSON writer: one made only of
// digits as a number, any other as a string.
QString GeraJSONImpressao(db::DataSet* dados, const ListaMapeamento& mapa, const QStringList& ids);

// Observation placeholders. The first four read the title's relations on the host session.
QString SubstituiNumeroNota(const QString& texto, qint64 titulo);
QString SubstituiNumeroPedido(const QString& texto, qint64 titulo);
QString SubstituiCodigoClienteAgente(const QString& texto, qint64 titulo);
QString SubstituiValorAbatimento(const QString& texto, const db::Decimal& valor);
QString SubstituiValorMulta(const QString& texto, const db::Decimal& valor);
QString SubstituiDiasProtesto(const QString& texto, const db::Decimal& dias);

// Every character outside ASCII of a UTF-8 JSON text as its \uXXXX escape: the same bytes in
// the ANSI code page and in UTF-8.
QByteArray JsonSoAscii(const QByteArray& jsonUtf8);

} // namespace brexa::bankslips
