/*
 * Implements exact decimal arithmetic on a signed 128-bit count of 10^-Casas units. Text is parsed
 * digit by digit into those units, with extra places rounded halves away from zero, and a double
 * enters through its shortest round-trip text; texto turns units back into digits. Products and
 * quotients go through a 256-bit intermediate: multiplica forms it, and dividePorArredondando
 * brings it back, rounding halves away from zero. Sums check for overflow with compiler builtins,
 * and any result above MaiorMagnitude raises std::overflow_error. Redonda and RedondaValores share
 * arredonda and differ only in how a tie is settled.
 */
#include "invoices/tributos/Decimal.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace brexa::invoices::tributos {

namespace {

using U128 = unsigned __int128;
using Bruto = Decimal::Bruto;

// Largest magnitude a result may have: the largest positive __int128, so comSinal can give it back
// its sign.
constexpr U128 MaiorMagnitude = (U128(1) << 127) - 1;

// Unsigned 256-bit number as two halves; enough for a product of two amounts before it is brought
// back to ten places.
struct U256 {
    U128 alto = 0;
    U128 baixo = 0;
};

U256 multiplica(U128 a, U128 b) {
    const U128 mascara = ~std::uint64_t(0);
    const U128 a0 = a & mascara, a1 = a >> 64, b0 = b & mascara, b1 = b >> 64;
    // Schoolbook product of 64-bit halves: each partial product fits in 128 bits, and meio, below
    // 3·2^64, gathers the carries at bit 64 so that none is lost.
    const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const U128 meio = (p00 >> 64) + (p01 & mascara) + (p10 & mascara);
    U256 r;
    r.baixo = (p00 & mascara) | (meio << 64);
    r.alto = p11 + (p01 >> 64) + (p10 >> 64) + (meio >> 64);
    return r;
}

// Quotient of n by d (0 < d < 2^127), halves away from zero; fails when it needs more than 127 bits.
U128 dividePorArredondando(U256 n, U128 d) {
    U128 resto = 0;
    U256 q;
    // Restoring long division one bit at a time; because d < 2^127, resto stays below d and
    // shifting it left never needs more than 128 bits.
    for (int i = 255; i >= 0; --i) {
        const U128 bit = i >= 128 ? (n.alto >> (i - 128)) & 1 : (n.baixo >> i) & 1;
        resto = (resto << 1) | bit;
        if (resto >= d) {
            resto -= d;
            if (i >= 128)
                q.alto |= U128(1) << (i - 128);
            else
                q.baixo |= U128(1) << i;
        }
    }
    if (q.alto != 0 || q.baixo > MaiorMagnitude) throw std::overflow_error("Decimal: valor fora da faixa");
    // resto ≥ d − resto means 2·resto ≥ d: a remainder of at least half rounds the magnitude up,
    // so 7/2 gives 3 remainder 1 and becomes 4. The range is checked again after the increment.
    if (resto >= d - resto) ++q.baixo;
    if (q.baixo > MaiorMagnitude) throw std::overflow_error("Decimal: valor fora da faixa");
    return q.baixo;
}

U128 magnitude(Bruto v) {
    // Negates in unsigned arithmetic, which wraps instead of overflowing.
    return v < 0 ? U128(0) - U128(v) : U128(v);
}

Bruto comSinal(U128 m, bool negativo) {
    return negativo ? -Bruto(m) : Bruto(m);
}

enum class Modo { AfastaDoZero, Par };

Decimal arredonda(Decimal valor, int casas, Modo modo) {
    if (casas >= Decimal::Casas) return valor;
    if (casas < 0) throw std::invalid_argument("Decimal: casas decimais negativas");
    // Rounds the magnitude and puts the sign back at the end, so -1.125 rounds like 1.125. For
    // 1.125 to 2 places: passo 10^8, q 112, resto equal to metade; AfastaDoZero gives 113 (1.13),
    // while Par keeps the even 112 (1.12).
    const U128 passo = U128(Decimal::escala(Decimal::Casas - casas));
    const U128 m = magnitude(valor.bruto());
    U128 q = m / passo;
    const U128 resto = m % passo;
    const U128 metade = passo - resto; // compares 2*resto with passo without overflow
    if (resto > metade || (resto == metade && (modo == Modo::AfastaDoZero || (q & 1) == 1))) ++q;
    return Decimal::deBruto(comSinal(q * passo, valor.bruto() < 0));
}

std::string digitos(U128 m) {
    if (m == 0) return "0";
    std::string s;
    while (m != 0) {
        s.insert(s.begin(), char('0' + int(m % 10)));
        m /= 10;
    }
    return s;
}

} // namespace

std::optional<Decimal> Decimal::deTexto(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    std::string mantissa; // every digit, the point removed
    int casasLidas = 0;
    bool ponto = false;
    // Reading stops at an exponent mark; a second separator or any other character, inner spaces
    // included, makes the text no number.
    for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            mantissa.push_back(c);
            if (ponto) ++casasLidas;
        } else if ((c == '.' || c == ',') && !ponto) {
            ponto = true;
        } else {
            return std::nullopt;
        }
    }
    if (mantissa.empty()) return std::nullopt;
    int expoente = 0;
    if (i < t.size()) {
        std::string_view e = t.substr(i + 1);
        if (!e.empty() && e.front() == '+') e.remove_prefix(1);
        const auto [fim, erro] = std::from_chars(e.data(), e.data() + e.size(), expoente);
        // The exponent must fill the rest of the text, so "1e" and "1e5x" are refused.
        if (e.empty() || erro != std::errc() || fim != e.data() + e.size()) return std::nullopt;
        if (expoente > 60 || expoente < -60) return std::nullopt;
    }
    // Value = mantissa * 10^(expoente - casasLidas); kept as raw units of 10^-Casas.
    int deslocamento = expoente - casasLidas + Casas;
    while (mantissa.size() > 1 && mantissa.front() == '0')
        mantissa.erase(mantissa.begin());
    bool arredondaParaCima = false;
    // Too many places: the cut digits are dropped, and the first of them decides the rounding.
    // "0.00000000005" cuts its only digit, a 5, and becomes one unit. When more digits would be
    // cut than exist, the value is below half a unit and becomes 0.
    if (deslocamento < 0) {
        const std::size_t cortar = std::size_t(-deslocamento);
        if (cortar > mantissa.size()) {
            mantissa = "0";
        } else {
            const std::size_t fica = mantissa.size() - cortar;
            arredondaParaCima = mantissa[fica] >= '5';
            mantissa.resize(fica);
            if (mantissa.empty()) mantissa = "0";
        }
        deslocamento = 0;
    }
    U128 m = 0;
    for (char c : mantissa) {
        // Checked before each step so that m·10 plus a digit cannot pass MaiorMagnitude.
        if (m > (MaiorMagnitude - 9) / 10) return std::nullopt;
        m = m * 10 + U128(c - '0');
    }
    for (int k = 0; k < deslocamento; ++k) {
        if (m > MaiorMagnitude / 10) return std::nullopt;
        m *= 10;
    }
    if (arredondaParaCima) ++m;
    if (m > MaiorMagnitude) return std::nullopt;
    return deBruto(comSinal(m, negativo));
}

std::optional<Decimal> Decimal::deTexto(const QString& texto) {
    return deTexto(texto.toStdString());
}

Decimal Decimal::deDouble(double valor) {
    char buffer[64];
    const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor);
    // Any text the parser refuses, such as the text for infinity or NaN, is reported as out of
    // range, just like a finite double too large for the type.
    const auto d =
        erro == std::errc() ? deTexto(std::string_view(buffer, std::size_t(fim - buffer))) : std::nullopt;
    if (!d) throw std::overflow_error("Decimal: valor fora da faixa");
    return *d;
}

double Decimal::paraDouble() const {
    // from_chars, not strtod: the workstation's locale must not decide the decimal separator.
    const QByteArray t = texto().toLatin1();
    double d = 0;
    std::from_chars(t.constData(), t.constData() + t.size(), d);
    return d;
}

QString Decimal::texto() const {
    std::string d = digitos(magnitude(m_bruto));
    // Zeros are padded so that at least one digit precedes the point: one unit, "1", becomes
    // "0.0000000001". Then trailing zeros and a bare point are removed, so zero prints as "0".
    if (d.size() <= std::size_t(Casas)) d.insert(0, std::size_t(Casas) + 1 - d.size(), '0');
    d.insert(d.size() - std::size_t(Casas), 1, '.');
    while (d.back() == '0')
        d.pop_back();
    if (d.back() == '.') d.pop_back();
    if (m_bruto < 0) d.insert(0, 1, '-');
    return QString::fromLatin1(d.data(), qsizetype(d.size()));
}

QString Decimal::texto(int casas) const {
    const Decimal r = Redonda(*this, casas);
    QString t = r.texto();
    // A negative count never gets here, because the rounding above raises std::invalid_argument.
    if (casas <= 0) return t;
    qsizetype ponto = t.indexOf(u'.');
    if (ponto < 0) {
        t += u'.';
        ponto = t.size() - 1;
    }
    // Pads the places that the shortest text dropped: 12.5 at two places is "12.5" and gets one
    // zero.
    const qsizetype faltam = casas - (t.size() - ponto - 1);
    if (faltam > 0) t += QString(faltam, u'0');
    return t;
}

Decimal Decimal::operator+(Decimal o) const {
    Bruto r;
    if (__builtin_add_overflow(m_bruto, o.m_bruto, &r))
        throw std::overflow_error("Decimal: valor fora da faixa");
    return deBruto(r);
}

Decimal Decimal::operator-(Decimal o) const {
    Bruto r;
    if (__builtin_sub_overflow(m_bruto, o.m_bruto, &r))
        throw std::overflow_error("Decimal: valor fora da faixa");
    return deBruto(r);
}

Decimal Decimal::operator*(Decimal o) const {
    const bool negativo = (m_bruto < 0) != (o.m_bruto < 0);
    // The raw product is in units of 10^-20, and dividing by 10^Casas brings it back: 0.5 × 0.5
    // gives 25·10^18 / 10^10, exactly 0.25.
    const U128 q =
        dividePorArredondando(multiplica(magnitude(m_bruto), magnitude(o.m_bruto)), U128(escala(Casas)));
    return deBruto(comSinal(q, negativo && q != 0));
}

Decimal Decimal::operator/(Decimal o) const {
    if (o.m_bruto == 0) throw std::domain_error("Decimal: divisão por zero");
    const bool negativo = (m_bruto < 0) != (o.m_bruto < 0);
    // The dividend is scaled by 10^Casas first so that the quotient comes out in raw units: 2/3
    // gives 6666666666.67 units, which rounds to 0.6666666667.
    const U128 q =
        dividePorArredondando(multiplica(magnitude(m_bruto), U128(escala(Casas))), magnitude(o.m_bruto));
    return deBruto(comSinal(q, negativo && q != 0));
}

Decimal Redonda(Decimal valor, int casasDecimais) {
    return arredonda(valor, casasDecimais, Modo::AfastaDoZero);
}

Decimal RedondaValores(Decimal valor, int casas) {
    return arredonda(valor, casas, Modo::Par);
}

} // namespace brexa::invoices::tributos
