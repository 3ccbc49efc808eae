#pragma once
// The rules of the invoice's tax-line and other-tax editors over plain values: which controls a
// tax line's type and taxation open, and the other tax's amount from its base and rate.
#include "invoices/tributos/Decimal.h"
#include "invoices/tributos/Tributos.h"

#include <QString>

#include <array>
#include <optional>

namespace brexa::invoices::tributos {

// Positions of the taxation radio group `cx` (0-based).
enum PosicaoTributacao { Tributado = 0, Isentas = 1, Outras = 2, Difirenca = 3, SubstituicaoTributaria = 4 };

enum class EstadoLinha { Consulta, Edicao, Insercao };

struct LinhaTributacao {
    bool notaFrete = false;       // the browser's invoice has eh_frete 1
    bool abaItensVisivel = false; // the invoice form's full goods-item tab is shown
    EstadoLinha estado = EstadoLinha::Edicao;
    QString origem;               // "M" a typed line
    int tipoImposto = 1;          // CODIGO_TIPO_IMPOSTO
    int posicaoTributacao = -1;   // position of `cx`; -1 none
    bool recuperaIpi = true;      // configuration RECUPERA_IPI is not 0
};

struct ResultadoTributacao {
    EstadosControles controles;
    // Items of `cx` the rule enabled or disabled (empty: left as they were).
    std::array<std::optional<bool>, 5> itensTributacao;
    std::optional<int> novaPosicaoTributacao; // the line moves to this taxation position
    bool zeraAliquota = false;                // ALIQUOTA := 0
    bool zeraImposto = false;                 // IMPOSTO_CREDITADO := 0
};

// The full enabling rule of the tax-line editor.
ResultadoTributacao HabilitaDesabilitaTributacao(const LinhaTributacao& l);
// A tax type chosen on the tax-line editor (position of `cxDBRadioGroup1`; 1 is IPI).
ResultadoTributacao TipoImpostoEscolhido(int posicaoImposto, int posicaoTributacao, bool recuperaIpi);
// Leaving the rate of a tax line: rate × base / 100, unrounded.
Decimal ImpostoDaLinha(Decimal aliquota, Decimal base);

// The other tax's amount when its base is left: base × rate / 100 to the cent, halves away from zero.
Decimal OutroImpostoPelaBase(Decimal base, Decimal aliquota);
// ... and when its rate is left: rate / 100 × base, unrounded.
Decimal OutroImpostoPelaAliquota(Decimal base, Decimal aliquota);

} // namespace brexa::invoices::tributos
