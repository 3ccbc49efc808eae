#pragma once
// The statements of the payment-instruction editor. Parameters are :NAME; everything a clerk typed
// is bound. The two constant lists (the GPS payment codes and Citibank's branches) are built from
// dual, as the code lookups read them.
#include <QString>

namespace brexa::banking::sql {

// The GPS payment codes: "Código", "Descrição", "Tipo documento" (the identifier type the code asks).
QString TipoDocUnb();
// Citibank's branches: "Código", "Filial".
QString FilialCitiBank();

extern const char* const Q_EmpresaLocal;
extern const char* const Q_ParametroPerifericos;
extern const char* const Q_ModalidadePagFor;
extern const char* const Q_FinalidadeDocPagto;
extern const char* const Q_CompTipoServicoPagto;
extern const char* const Q_FinalidadeTedPagto;
// The title's row locked for the instruction's save, and under that lock what the title is worth
// today and what its other live instructions already take.
extern const char* const Q_TravaTitulo;
extern const char* const Q_SaldoTitulo;

struct Comando {
    const char* nome;
    const char* texto;
};
const Comando* Comandos(int* quantos);

} // namespace brexa::banking::sql
