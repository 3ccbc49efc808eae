#pragma once
// Between the goods-item row and the tax rules: the item and header fields read into the rules'
// plain values and the recomputed values written back, the rows of the fiscal tables the rules
// read, and the rules' control states and messages put on a form.
#include "invoices/tributos/Tributos.h"

#include "db/query.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>

class QWidget;

namespace brexa::invoices::dados {

namespace t = tributos;

// A field as an exact amount (NULL and a missing field are 0).
t::Decimal DecimalDe(const db::DataSet& ds, const char* campo);
void GravaDecimal(db::DataSet& ds, const char* campo, t::Decimal valor);
t::Decimal DecimalDeVariant(const QVariant& v);
// A display format and the fields of a list that take it (a field the list lacks is skipped).
struct FormatoCampos {
    const char* formato;
    std::initializer_list<const char*> campos;
};
void FormataCampos(db::DataSet& ds, std::span<const FormatoCampos> formatos);
inline void FormataCampos(db::DataSet& ds, std::initializer_list<FormatoCampos> formatos) {
    FormataCampos(ds, std::span<const FormatoCampos>(formatos.begin(), formatos.size()));
}
// A field's value, null when the row has no such field.
QVariant ValorDe(const db::DataSet& ds, const char* campo);
// A field as text, empty when the row has no such field.
QString TextoDe(const db::DataSet& ds, const char* campo);
// What a situation check weighs of one tax: the rate and value edits it may focus and their
// amounts on the row.
t::AlvoSituacao AlvoDe(const db::DataSet& ds, const char* editAliquota, const char* editValor,
                       const char* campoAliquota, const char* campoValor);

// The item row as the rules read it.
t::ItemEntrada LeItem(const db::DataSet& itens);
// Writes the fields whose value the rules changed from `antes` to `depois`; the others stay as
// they are, so nothing the clerk did not cause reaches the row.
void EscreveItem(db::DataSet& itens, const t::ItemEntrada& antes, const t::ItemEntrada& depois);

// The header row as the rules read it.
t::CabecalhoNota LeCabecalho(const db::DataSet& cabecalho);
t::DeducoesEmpresa LeDeducoes(const db::DataSet& cabecalho);

// A statement run once with its parameters bound; the caller reads its first row.
std::unique_ptr<db::Query> Consulta(const char* sql,
                                    std::initializer_list<std::pair<const char*, QVariant>> params);

// Rows of the fiscal tables by code; empty for an empty code or one not in its table.
std::optional<t::LinhaSituacaoIcms> LeSituacaoIcms(const QString& cst);
std::optional<t::LinhaSituacaoIpi> LeSituacaoIpi(const QString& cst);
std::optional<t::LinhaSituacaoPisCofins> LeSituacaoPisCofins(const QString& cst);
// TIPO_NATUREZA and OPERACAO of a CFOP; empty without a row.
struct Cfop {
    QString tipoNatureza, nome, operacao, operacaoStDief, operacaoStDiefSem;
};
std::optional<Cfop> LeCfop(const QVariant& cfop);

// The rules' states on the form's controls, found by objectName under `raiz`.
void AplicaEstados(QWidget* raiz, const t::EstadosControles& estados);
// A rule's message in its box.
void Mostra(const t::Mensagem& mensagem);

// The invoice's tax situation of an item code as the rules describe it (for the situation checks
// and verifica_situacao).
t::ContextoLiberacao ContextoDoItem(const t::ItemEntrada& item, bool transferencia, bool regime);

} // namespace brexa::invoices::dados
