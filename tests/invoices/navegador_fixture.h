#pragma once
// The clerk's road to an invoice: the browser over company 1's invoices of every situation from
// 2018 to 2024, standing on one invoice, and its invoice form opened on it.
#include "invoices/TF_NotasEntrada.h"
#include "invoices/TF_NotasEntradaDetalhe.h"

#include "base/Abort.h"

#include "quandoabrir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QtTest>

#include <functional>

namespace brexa::teste {

// Runs `passo` while the invoice form is up on invoice `chave` (on the form itself when it does
// not come up as a window); the browser lists company `empresa`'s invoices from `de` to `ate`.
inline void naNotaDoNavegador(double chave, bool somenteConsulta,
                              const std::function<void(invoices::TF_NotasEntradaDetalhe&)>& passo, int empresa,
                              const QDate& de, const QDate& ate) {
    using invoices::TF_NotasEntradaDetalhe;
    invoices::TF_NotasEntrada b;
    b.FormShow();
    b.AdrockDateTimeEdit1->setDate(de);
    b.AdrockDateTimeEdit2->setDate(ate);
    b.CkbFechadas->setChecked(true);
    b.CkbCanceladas->setChecked(true);
    b.CkbDenegadas->setChecked(true);
    for (int i = 0; i < b.Combo_Empresa->count(); ++i)
        if (b.Combo_Empresa->itemData(i).toInt() == empresa) b.Combo_Empresa->setCurrentIndex(i);
    b.b_executaClick();
    QVERIFY(b.Q_Nota_Entrada->active());
    QVERIFY2(b.Q_Nota_Entrada->locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave), "invoice not listed");
    TF_NotasEntradaDetalhe form(*b.Q_Nota_Entrada);
    bool rodou = false;
    AoAbrir<TF_NotasEntradaDetalhe> aoAbrir([&](TF_NotasEntradaDetalhe* f) {
        rodou = true;
        passo(*f);
    });
    try {
        form.Abre(somenteConsulta);
    } catch (const Abort&) {
    }
    if (!rodou) {
        rodou = true;
        passo(form);
    }
}

inline void naNotaDoNavegador(double chave, bool somenteConsulta,
                              const std::function<void(invoices::TF_NotasEntradaDetalhe&)>& passo) {
    naNotaDoNavegador(chave, somenteConsulta, passo, 1, QDate(2018, 1, 1), QDate(2024, 12, 31));
}

} // namespace brexa::teste
