/*
 * Prepares text for slips and remittance files: fixed-width fields that are upper-cased, trimmed
 * and folded to printable ASCII, check digits by modulus 10 and 11 over digit strings,
 * leading-zero removal, and edit-mask formatting. A field whose value is all ASCII is written
 * straight into the output buffer. Any other value is upper-cased and has its accents folded one
 * character at a time. Every check-digit routine reads its digits through one helper that throws
 * EgbConversao on the first non-digit, so a bad value stops the calculation instead of yielding a
 * digit. Currency writes its cent amount as comma-decimal text.
 */
#include "bankslips/engine/gbrotinas.h"

#include <QList>

#include <algorithm>

namespace brexa::bankslips {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// Folds an accented capital to its plain letter; anything else outside printable ASCII, and the
// question mark, becomes a blank so that the bank's files and digits never see it. Works on a
// whole character (code point), so one outside the 16-bit range is one blank, not two.
QChar dobrarAcento(char32_t u) {
    // Printable ASCII passes through unchanged. Only capital accented letters are listed, so a
    // lower-case one becomes a blank unless the caller upper-cased it first, as FormatarCampo does
    // before folding.
    if (u >= 32 && u <= 126 && u != '?') return QChar(char16_t(u));
    switch (u) {
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC3:
    case 0xC4:
        return QLatin1Char('A');
    case 0xC7:
        return QLatin1Char('C');
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB:
        return QLatin1Char('E');
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
        return QLatin1Char('I');
    case 0xD1:
        return QLatin1Char('N');
    case 0xD2:
    case 0xD3:
    case 0xD4:
    case 0xD5:
    case 0xD6:
        return QLatin1Char('O');
    case 0xD9:
    case 0xDA:
    case 0xDB:
    case 0xDC:
        return QLatin1Char('U');
    default:
        return QLatin1Char(' ');
    }
}

[[noreturn]] void erroConversao(const QString& valor) {
    throw EgbConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(valor));
}

// Converts the character at i to its digit value. Any character outside '0'..'9', including
// non-ASCII digits, throws with the whole value in the message.
int digito(const QString& valor, qsizetype i) {
    const QChar c = valor.at(i);
    if (!isAsciiDigit(c)) erroConversao(valor);
    return c.unicode() - '0';
}

// Weighted sum for the modulus-11 routines: weights run 2, 3, ... up to base from the rightmost
// digit and then restart at 2. With base 9 and "123": 3*2 + 2*3 + 1*4 = 16. An empty value sums to
// 0.
int somaModulo11(const QString& valor, int base) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = valor.size() - 1; i >= 0; --i) {
        soma += digito(valor, i) * peso;
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma;
}

} // namespace

// Works on centavos(), so the four-place amount is rounded to cents first. The sign is written
// separately and the cents are padded to two places. Raw -12345 rounds to -123 cents and prints
// "-1,23"; raw 500 prints "0,05".
QString Currency::texto() const {
    const qint64 c = centavos();
    const qint64 a = c < 0 ? -c : c;
    return QStringLiteral("%1%2,%3")
        .arg(c < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

namespace {

// The field of exactly n characters of a value made only of ASCII characters, written at `saida`
// without the Unicode case mapping: the files of a remittance write every field of every title.
void escreverCampoAscii(QChar* saida, const QString& valor, qsizetype n, bool alinharEsquerda, QChar fill) {
    // Characters of code 32 or lower are trimmed from both ends before the value is measured, so
    // they never take up field positions.
    qsizetype inicio = 0;
    qsizetype fim = valor.size();
    while (inicio < fim && valor.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && valor.at(fim - 1).unicode() <= 32)
        --fim;
    const qsizetype tamanhoValor = fim - inicio;
    const qsizetype usados = tamanhoValor < n ? tamanhoValor : n;
    // Left-aligned keeps the value's first characters, right-aligned its last ones.
    const qsizetype de = alinharEsquerda ? inicio : fim - usados;
    // The whole field is filled first and the value is copied over it, so padding lands on the
    // right when left-aligned and on the left otherwise. With " ab ", n 4, right-aligned and fill
    // '0', the field is "00AB".
    std::fill(saida, saida + n, fill);
    QChar* destino = saida + (alinharEsquerda ? 0 : n - usados);
    for (qsizetype i = 0; i < usados; ++i) {
        char16_t u = valor.at(de + i).unicode();
        // Only a to z is upper-cased, by arithmetic. DEL (127) and '?' become blanks like control
        // characters, as dobrarAcento also does for '?'.
        if (u >= 'a' && u <= 'z')
            u = char16_t(u - ('a' - 'A'));
        else if (u < 32 || u > 126 || u == '?')
            u = ' ';
        destino[i] = QChar(u);
    }
}

// Decides which path a field takes: any code unit of 128 or more, surrogates included, sends the
// value to the folding path.
bool somenteAscii(const QString& valor) {
    for (const QChar c : valor)
        if (c.unicode() >= 128) return false;
    return true;
}

// Only an ASCII digit or letter is kept as fill; anything else, such as '*' or '_', becomes a
// blank.
QChar preenchimentoValido(QChar preenchimento) {
    return isAsciiDigit(preenchimento) || isAsciiLetter(preenchimento) ? preenchimento : QLatin1Char(' ');
}

} // namespace

// For an all-ASCII value the line grows by exactly the field width and the characters are written
// into that tail, with no temporary string. A value with other characters goes through
// FormatarCampo and is appended. A negative width adds nothing.
void FormatarCampoEm(QString& linha, const QString& valor, int tamanho, bool alinharEsquerda, QChar preenchimento) {
    preenchimento = preenchimentoValido(preenchimento);
    if (!somenteAscii(valor)) {
        linha += FormatarCampo(valor, tamanho, alinharEsquerda, preenchimento);
        return;
    }
    const qsizetype n = tamanho < 0 ? 0 : tamanho;
    const qsizetype antes = linha.size();
    linha.resize(antes + n);
    // The fill is upper-cased here because escreverCampoAscii writes it without mapping. A letter
    // fill 'x' therefore pads with 'X', the same as the folding path's final toUpper.
    escreverCampoAscii(linha.data() + antes, valor, n, alinharEsquerda, preenchimento.toUpper());
}

QString FormatarCampo(const QString& valor, int tamanho, bool alinharEsquerda, QChar preenchimento) {
    preenchimento = preenchimentoValido(preenchimento);
    if (somenteAscii(valor)) {
        const qsizetype n = tamanho < 0 ? 0 : tamanho;
        const QChar fill = preenchimento.toUpper();
        // Built already filled, so a zero width returns an empty string without calling the
        // writer.
        QString resultado(n, fill);
        if (n > 0) escreverCampoAscii(resultado.data(), valor, n, alinharEsquerda, fill);
        return resultado;
    }

    // Upper-cases first so accented small letters reach dobrarAcento as capitals. Then it trims,
    // then folds each code point to one character, so the folded text has one character per code
    // point.
    QString v = valor.toUpper();
    qsizetype inicio = 0;
    qsizetype fim = v.size();
    while (inicio < fim && v.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && v.at(fim - 1).unicode() <= 32)
        --fim;
    QString dobrado;
    dobrado.reserve(fim - inicio);
    for (const char32_t u : QStringView(v).mid(inicio, fim - inicio).toUcs4())
        dobrado += dobrarAcento(u);
    v = dobrado;

    const qsizetype n = tamanho < 0 ? 0 : tamanho;
    // p is the pad count. A folded text of 6 in a field of 4 gives p 0 and is cut to its first or
    // last 4 characters.
    const qsizetype p = n > v.size() ? n - v.size() : 0;
    QString resultado;
    resultado.reserve(n);
    // With "ação", width 6 and the default fill '0', the folded "ACAO" gets p 2 and,
    // right-aligned, becomes "00ACAO".
    if (alinharEsquerda) {
        resultado += v.left(n);
        resultado += QString(p, preenchimento);
    } else {
        resultado += QString(p, preenchimento);
        resultado += v.right(n);
    }
    return resultado.toUpper();
}

// Weights alternate 2, 1 from the rightmost digit, and each product adds its own two digits, so
// 7*2 = 14 counts 5. The digit is 10 minus the sum's remainder, and a remainder of 0 gives 0. "12"
// sums 2*2 + 1*1 = 5 and yields 5; "123" sums 10 and yields 0. An empty value yields 0.
QString Modulo10(const QString& valor) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = valor.size() - 1; i >= 0; --i) {
        const int produto = digito(valor, i) * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int r = 10 - soma % 10;
    return QString::number(r == 10 ? 0 : r);
}

// With resto the bare remainder is returned. Otherwise it returns 11 minus the remainder, where 10
// and 11 (remainders 1 and 0) both give 0. "123" in base 9: sum 16, remainder 5, digit 6.
QString Modulo11(const QString& valor, int base, bool resto) {
    const int r = somaModulo11(valor, base) % 11;
    if (resto) return QString::number(r);
    const int d = 11 - r;
    return QString::number(d >= 10 ? 0 : d);
}

QString Modulo11Base9(const QString& valor) {
    return Modulo11(valor, 9, false);
}

// Same sum and remainder as Modulo11, but the subtracted form maps remainder 0 to 1 and remainder
// 1 to 0 instead of both to 0. Remainder 5 still gives 6.
QString Modulo11RestoZeroUm(const QString& valor, int base, bool resto) {
    const int r = somaModulo11(valor, base) % 11;
    if (resto) return QString::number(r);
    if (r == 0) return QStringLiteral("1");
    if (r == 1) return QStringLiteral("0");
    return QString::number(11 - r);
}

// Weights are taken from the fixed string by position, starting at the leftmost digit. The result
// is the plain sum modulo 10 with no subtraction: "12" gives 1*0 + 2*1 = 2. A value longer than
// the weight string throws EgbErro before any digit is read.
QString Modulo10Pesos1973(const QString& valor) {
    static const QString pesos = QStringLiteral("019731973197319731973");
    if (valor.size() > pesos.size())
        throw EgbErro(QStringLiteral("O valor '%1' tem mais de %2 dígitos").arg(valor).arg(pesos.size()));
    int soma = 0;
    for (qsizetype i = 0; i < valor.size(); ++i)
        soma += digito(valor, i) * (pesos.at(i).unicode() - '0');
    return QString::number(soma % 10);
}

// Returns the text from the first '-' or non-zero digit onward, and everything before it is
// dropped, not only zeros. "00120" gives "120", "0A5" gives "5", and "000" or an empty value gives
// an empty string.
QString RemoverZerosEsquerda(const QString& valor) {
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        if (c == QLatin1Char('-') || (c >= QLatin1Char('1') && c <= QLatin1Char('9'))) return valor.mid(i);
    }
    return QString();
}

// An empty value counts as all digits.
bool SomenteDigitos(const QString& valor) {
    for (QChar c : valor)
        if (!isAsciiDigit(c)) return false;
    return true;
}

namespace {

// One position of a parsed mask. An escaped or non-input character is a literal written as is. An
// input position takes the next value character, with the case rule that was in force where it
// stood in the mask.
struct PosicaoMascara {
    QChar caractere;
    bool entrada = false; // a position the value fills
    int caixa = 0;        // 1 upper, -1 lower, 0 as typed
};

bool caractereDeEntrada(QChar c) {
    switch (c.unicode()) {
    case 'L':
    case 'l':
    case 'A':
    case 'a':
    case 'C':
    case 'c':
    case '0':
    case '9':
    case '#':
        return true;
    default:
        return false;
    }
}

} // namespace

// The mask is parsed in two passes: first the optional suffix, then one PosicaoMascara per
// position. '!', '>', '<' and '<>' change state without making a position, and a backslash makes
// the next character literal. The value is then laid either into input positions only or by
// walking it against the literals.
QString FormatarComMascara(const QString& mascara, const QString& valorRecebido) {
    // The edit mask may end in ";<save literals>;<blank>"; both parts are optional.
    QString edicao = mascara;
    bool salvaLiterais = true;
    QChar branco = QLatin1Char('_');
    auto separadorEm = [](const QString& m, qsizetype i) {
        return i >= 0 && m.at(i) == QLatin1Char(';') && (i == 0 || m.at(i - 1) != QLatin1Char('\\'));
    };
    // Traced on "00000-000;0; ": the tail "; " sets its last character aside and is chopped. Then
    // ";0" is also a separator, so blank becomes ' ', literals are not saved and the mask is
    // "00000-000". With a single tail such as ";1" only the save flag is set, and blank stays '_'.
    // An escaped "\;" is not a separator.
    if (edicao.size() >= 2 && separadorEm(edicao, edicao.size() - 2)) {
        const QChar ultimo = edicao.at(edicao.size() - 1);
        edicao.chop(2);
        if (edicao.size() >= 2 && separadorEm(edicao, edicao.size() - 2)) {
            branco = ultimo;
            salvaLiterais = edicao.at(edicao.size() - 1) != QLatin1Char('0');
            edicao.chop(2);
        } else {
            salvaLiterais = ultimo != QLatin1Char('0');
        }
    }

    bool alinharDireita = false;
    int caixa = 0;
    QList<PosicaoMascara> posicoes;
    for (qsizetype i = 0; i < edicao.size(); ++i) {
        const QChar c = edicao.at(i);
        if (c == QLatin1Char('!')) {
            alinharDireita = true;
        } else if (c == QLatin1Char('>')) {
            caixa = 1;
        } else if (c == QLatin1Char('<')) {
            if (i + 1 < edicao.size() && edicao.at(i + 1) == QLatin1Char('>')) {
                caixa = 0;
                ++i;
            } else {
                caixa = -1;
            }
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < edicao.size()) posicoes.append({edicao.at(++i), false, 0});
        } else {
            posicoes.append({c, caractereDeEntrada(c), caixa});
        }
    }

    // A mask that takes only digits, or digits and a sign (CPF, CNPJ, CEP), gets only the value's
    // digits: a value that already carries its punctuation ("12345-678", "12.345.678/0001-95") is
    // laid in whole, not shifted by it. A sign in front stays where a place takes one.
    QString valor = valorRecebido;
    // A mask of literals only also counts as numeric, since all_of holds when no position takes
    // input.
    const bool numerica = std::all_of(posicoes.cbegin(), posicoes.cend(), [](const PosicaoMascara& p) {
        return !p.entrada || p.caractere == QLatin1Char('0') || p.caractere == QLatin1Char('9') ||
               p.caractere == QLatin1Char('#');
    });
    if (numerica) {
        const bool aceitaSinal = std::any_of(posicoes.cbegin(), posicoes.cend(), [](const PosicaoMascara& p) {
            return p.entrada && p.caractere == QLatin1Char('#');
        });
        const QString aparado = valor.trimmed();
        const bool sinal = aceitaSinal && !aparado.isEmpty() &&
                           (aparado.front() == QLatin1Char('-') || aparado.front() == QLatin1Char('+'));
        // Only a sign in front of the trimmed value is restored, and only when some position is
        // '#'. A sign anywhere else is dropped with the punctuation.
        valor.removeIf([](QChar c) { return !isAsciiDigit(c); });
        if (sinal) valor.prepend(aparado.front());
    }

    auto aplicarCaixa = [](QChar c, int cx) { return cx > 0 ? c.toUpper() : cx < 0 ? c.toLower() : c; };
    QString resultado;
    // The value fills input positions only and the literals come from the mask. CPF mask with
    // "1234567890" (10 digits, 11 places, '!'): the value is padded in front to " 1234567890" and
    // laid out as " 12.345.678-90".
    if (!salvaLiterais) {
        qsizetype entradas = 0;
        for (const auto& p : posicoes)
            entradas += p.entrada ? 1 : 0;
        // A short value leaves blanks behind it, or in front with "!"; a long one loses its excess.
        QString v = alinharDireita ? valor.right(entradas) : valor.left(entradas);
        if (v.size() < entradas) {
            const QString brancos(entradas - v.size(), branco);
            v = alinharDireita ? brancos + v : v + brancos;
        }
        qsizetype k = 0;
        for (const auto& p : posicoes)
            resultado += p.entrada ? aplicarCaixa(v.at(k++), p.caixa) : p.caractere;
        return resultado;
    }
    // A value character equal to the current literal is consumed by it, so "AB-12" and "AB12"
    // under "LL-00" both give "AB-12". Missing input positions get the blank, and extra value
    // characters are dropped. '!' has no effect in this walk.
    qsizetype k = 0;
    for (const auto& p : posicoes) {
        if (!p.entrada) {
            if (k < valor.size() && valor.at(k) == p.caractere) ++k;
            resultado += p.caractere;
        } else {
            resultado += k < valor.size() ? aplicarCaixa(valor.at(k++), p.caixa) : branco;
        }
    }
    return resultado;
}

} // namespace brexa::bankslips
