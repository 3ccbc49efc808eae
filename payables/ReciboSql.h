#pragma once
// The statements of the payment receipts. The titles of a run are the session's IN-list rows
// under key 0; amounts in texts and dates are written with Brazilian marks whatever the
// server's locale, and an amount prints whole up to 13 integer digits.
namespace brexa::payables::sql {

extern const char* const Q_Empresa_Report;
extern const char* const Q_Firma;
extern const char* const Q_Recibo;
extern const char* const Q_Pagamento;
extern const char* const Q_FormaPagamento;
extern const char* const Q_HistoricoPagamento;
extern const char* const Q_Recibo_layoutA;
// The latest qualifying payment date of a title, for the date prompt.
extern const char* const Q_UltimoPagamento;

} // namespace brexa::payables::sql
