#include "pesquisa/Pesquisas.h"

#include "pesquisa/TF_PesquisaGlobal.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "pesquisa/TF_PesquisaGlobal5Report.h"

namespace brexa::framework {

namespace {
// A widget cannot be a child of a plain object: it is deleted when the owner goes.
template <class Dialogo> void cria(QPointer<Dialogo>& instancia, QObject* dono) {
    if (instancia) return;
    Dialogo* d = new Dialogo;
    instancia = d;
    if (dono) QObject::connect(dono, &QObject::destroyed, d, [d] { delete d; });
}
} // namespace

void CriaPesquisas(QObject* dono) {
    cria(F_PesquisaGlobal, dono);
    cria(F_PesquisaGlobal2, dono);
    cria(F_PesquisaGlobal5, dono);
    cria(F_PesquisaGlobal5Report, dono);
}

void CriaPesquisaGlobal2(QObject* dono) {
    cria(F_PesquisaGlobal2, dono);
}

void LiberaPesquisas() {
    delete F_PesquisaGlobal.data();
    delete F_PesquisaGlobal2.data();
    delete F_PesquisaGlobal5.data();
}

} // namespace brexa::framework
