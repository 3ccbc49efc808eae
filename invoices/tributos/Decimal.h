#pragma once
// Exact decimal amount of the item's tax arithmetic: ten decimal places in a 128-bit integer, so
// that a base times a rate, a half cent and a sum of many items come out as a clerk computes them
// on paper and not as a binary fraction near them.

#include <QString>
#include <compare>
#include <concepts>
#include <optional>
#include <string_view>

namespace brexa::invoices::tributos {

class Decimal {
public:
    // Places kept by every result; products and quotients are brought to them halves away from zero.
    static constexpr int Casas = 10;
    using Bruto = __int128;

    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T inteiro) : m_bruto(Bruto(inteiro) * escala(Casas)) {}

    // "1234.5678", "-0,5", "1e-3": sign, digits, one decimal point or comma, optional exponent.
    // More places than Casas are rounded halves away from zero; anything else is no number.
    static std::optional<Decimal> deTexto(std::string_view texto);
    static std::optional<Decimal> deTexto(const QString& texto);
    // The decimal the double was written from: its shortest round-trip text, so 0.1 is 0.1.
    static Decimal deDouble(double valor);
    static constexpr Decimal deBruto(Bruto bruto) {
        Decimal d;
        d.m_bruto = bruto;
        return d;
    }

    constexpr Bruto bruto() const { return m_bruto; }
    double paraDouble() const;
    // Shortest exact text ("12.5", "-0.0001", "3").
    QString texto() const;
    // Rounded halves away from zero to the given places, always written with them ("12.50").
    QString texto(int casas) const;

    constexpr bool zero() const { return m_bruto == 0; }
    constexpr bool negativo() const { return m_bruto < 0; }
    constexpr Decimal abs() const { return m_bruto < 0 ? -*this : *this; }
    // Whether the value has places after the point.
    constexpr bool fracionario() const { return m_bruto % escala(Casas) != 0; }

    constexpr Decimal operator-() const { return deBruto(-m_bruto); }
    Decimal operator+(Decimal o) const;
    Decimal operator-(Decimal o) const;
    Decimal operator*(Decimal o) const;
    // Raises std::domain_error on a zero divisor; callers decide first what a zero divisor means.
    Decimal operator/(Decimal o) const;
    Decimal& operator+=(Decimal o) { return *this = *this + o; }
    Decimal& operator-=(Decimal o) { return *this = *this - o; }

    constexpr bool operator==(const Decimal&) const = default;
    constexpr std::strong_ordering operator<=>(const Decimal& o) const { return m_bruto <=> o.m_bruto; }

    static constexpr Bruto escala(int casas) {
        Bruto e = 1;
        for (int i = 0; i < casas; ++i)
            e *= 10;
        return e;
    }

private:
    Bruto m_bruto = 0;
};

// Rounding of the server's round(): halves away from zero (1.125 to 1.13, -1.125 to -1.13).
Decimal Redonda(Decimal valor, int casasDecimais);
// Rounding in memory of the DIFAL and relief figures: halves to the even neighbour (1.125 to 1.12).
Decimal RedondaValores(Decimal valor, int casas);

} // namespace brexa::invoices::tributos
