#pragma once

// What the design and the fill of the slip layouts share: the report pixel, the bands' suffixes
// and the places of the beneficiary's name, address and title, which the fill moves.

#include <QString>

namespace brexa::bankslips::desenho {

// Layouts are drawn in screen pixels, 96 per inch.
inline constexpr double mmPorPixel = 25.4 / 96;
inline double mm(double px) {
    return px * mmPorPixel;
}

// The four bands in print order; their controls are named with the band's suffix
// ("txtNossoNumero", "txtNossoNumero2", "txtNossoNumero3", "txtNossoNumeroEntrega").
enum class Parte { Entrega, Recibo, Registro, Compensacao };

inline QString sufixo(Parte parte) {
    switch (parte) {
    case Parte::Entrega:
        return QStringLiteral("Entrega");
    case Parte::Recibo:
        return QString();
    case Parte::Registro:
        return QStringLiteral("2");
    case Parte::Compensacao:
        return QStringLiteral("3");
    }
    return QString();
}

// Band pixels: name top, address top, name left, title top.
struct PosicaoBeneficiario {
    int nomeTopo, enderecoTopo, nomeEsquerda, tituloTopo;
};

// With an address line the name rises beside its title and the address goes under it; without,
// the name sits under the title.
inline constexpr PosicaoBeneficiario beneficiarioComEndereco[3] = {
    {61, 74, 48, 63}, // payer's receipt
    {59, 72, 48, 61}, // registration slip
    {63, 76, 48, 65}, // compensation slip
};
inline constexpr PosicaoBeneficiario beneficiarioSemEndereco[3] = {
    {71, 74, 8, 61},
    {68, 72, 8, 59},
    {72, 76, 8, 61},
};

} // namespace brexa::bankslips::desenho
