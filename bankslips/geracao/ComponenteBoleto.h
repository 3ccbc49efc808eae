#pragma once

// The outside slip component as the module reaches it: a late-bound object whose properties and
// methods are named by their path ("PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto"), made by
// the shared library that a setting names. The library exports
//   extern "C" brexa::bankslips::ObjetoComponenteBoleto* brexa_componente_boleto_cria(const char* identificador);
// and the caller deletes the object it gets.

#include <QVariant>

namespace brexa::bankslips {

class ObjetoComponenteBoleto {
public:
    virtual ~ObjetoComponenteBoleto() = default;
    // Sets a property of this object or of one below it.
    virtual void Define(const QString& caminho, const QVariant& valor) = 0;
    virtual QVariant Le(const QString& caminho) = 0;
    // Calls a method; a method that makes an object ("Add") returns it, owned by the component.
    virtual ObjetoComponenteBoleto* Chama(const QString& caminho) = 0;
};

using CriaComponenteBoleto = ObjetoComponenteBoleto* (*)(const char* identificador);

} // namespace brexa::bankslips
