#include "text/Rotinas.h"

#include "text/ConversionError.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocale>

#include <dlfcn.h>

namespace brexa {

namespace {

QString completa(const QString& texto, int largura, QChar preenchimento) {
    // The pad count is taken after trimming, so the result always reaches the width: fixed-width
    // files and bank numbers rely on it.
    const QString limpo = RemoveBrancos(texto);
    if (limpo.size() >= largura) return limpo;
    return RepeteCaractere(preenchimento, largura - int(limpo.size())) + limpo;
}

// The value of the digit at a 1-based position; 0 past the end of the text.
int digitoEm(const QString& texto, int posicao) {
    if (posicao > texto.size()) return 0;
    const QChar c = texto.at(posicao - 1);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
    return c.unicode() - '0';
}

// Modulus 10 digit of positions [inicio, fim], weights 2, 1, 2, ... from the rightmost one.
int digitoCampoLinha(const QString& linha, int inicio, int fim) {
    int soma = 0;
    int peso = 2;
    for (int i = fim; i >= inicio; --i) {
        const int produto = digitoEm(linha, i) * peso;
        soma += produto > 9 ? produto - 9 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

} // namespace

QString RemoveBrancosEsquerda(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char(' '))
        ++i;
    return texto.mid(i);
}

QString RemoveBrancosDireita(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == QLatin1Char(' '))
        --n;
    return texto.left(n);
}

QString RemoveBrancos(const QString& texto) {
    return RemoveBrancosEsquerda(RemoveBrancosDireita(texto));
}

QString RepeteCaractere(QChar caractere, int quantidade) {
    return quantidade < 1 ? QString() : QString(quantidade, caractere);
}

QString CompletaEsquerda(const QString& texto, int largura) {
    return completa(texto, largura, QLatin1Char(' '));
}

QString CompletaZerosEsquerda(const QString& texto, int largura) {
    return completa(texto, largura, QLatin1Char('0'));
}

QString SomenteDigitos15(const QString& texto) {
    // Kept as text rather than read as a floating-point number, which loses digits past 15.
    QString digitos;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitos.append(c);
    qsizetype zeros = 0;
    while (zeros < digitos.size() && digitos.at(zeros) == QLatin1Char('0'))
        ++zeros;
    digitos.remove(0, zeros);
    return digitos.size() >= 15 ? digitos : QString(15 - digitos.size(), QLatin1Char('0')) + digitos;
}

double TextoParaNumero(const QString& texto, double padrao) {
    const QLocale local;
    if (local.decimalPoint() != QLatin1String(",")) return padrao;
    QString semPontos = texto;
    semPontos.remove(QLatin1Char('.'));
    bool ok = false;
    const double valor = local.toDouble(semPontos, &ok);
    return ok ? valor : padrao;
}

QString RemoveTrecho(const QString& texto, int indice, int quantidade) {
    if (indice < 1 || indice > texto.size() || quantidade <= 0) return texto;
    QString resultado = texto;
    resultado.remove(indice - 1, quantidade);
    return resultado;
}

DataHoraDecomposta DecompoeDataHora(const QDateTime& dataHora) {
    const QDate d = dataHora.date();
    const QTime t = dataHora.time();
    return {quint16(d.year()),   quint16(d.month()),  quint16(d.day()), quint16(t.hour()),
            quint16(t.minute()), quint16(t.second()), quint16(t.msec())};
}

QString NomeModulo() {
    // The address of this very function lies in the module's own file, whichever program loaded it.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&NomeModulo), &info) == 0 || info.dli_fname == nullptr) return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

bool ValidaCodigoBarrasBoleto(const QString& codigoBarras) {
    if (codigoBarras.size() < 5) throw ConversionError(QStringLiteral("'' não é um valor inteiro válido"));
    // Weights 2 to 9 from position 44 leftwards, skipping the check digit at position 5.
    int soma = 0;
    int peso = 2;
    for (int i = 44; i >= 1; --i) {
        if (i == 5) continue;
        soma += digitoEm(codigoBarras, i) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int digito = (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto;
    return digito == digitoEm(codigoBarras, 5);
}

bool ValidaLinhaDigitavel(const QString& linha) {
    const bool campo1 = digitoCampoLinha(linha, 1, 9) == digitoEm(linha, 10);
    const bool campo2 = digitoCampoLinha(linha, 11, 20) == digitoEm(linha, 21);
    const bool campo3 = digitoCampoLinha(linha, 22, 31) == digitoEm(linha, 32);
    return campo1 && campo2 && campo3;
}

QString DigitoNossoNumero(const QString& nossoNumero) {
    static constexpr int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    const QString numero = CompletaZerosEsquerda(nossoNumero, 7);
    int soma = 0;
    for (int i = 0; i < 7; ++i)
        soma += digitoEm(numero, i + 1) * pesos[i];
    const int resto = soma % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString DigitoModulo11(const QString& digitos, int pesoMaximo, bool resto) {
    int soma = 0;
    int peso = 2;
    for (int i = int(digitos.size()); i >= 1; --i) {
        soma += digitoEm(digitos, i) * peso;
        if (++peso > pesoMaximo) peso = 2;
    }
    const int r = soma % 11;
    if (resto) return QString::number(r);
    return QString::number(r > 1 ? 11 - r : 0);
}

int DigitoModulo(const QString& digitos, int modulo) {
    if (modulo != 10 && modulo != 11) return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue;
        const int produto = (c.unicode() - '0') * peso;
        if (modulo == 10) {
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    const int r = soma < 1 ? 0 : soma % modulo;
    if (r == 0) return 0;
    if (modulo == 10) return 10 - r;
    return r == 1 ? 0 : 11 - r;
}

QByteArray SHA1Texto(const QString& texto) {
    return QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Sha1);
}

QString SHA1Hex(const QByteArray& digest) {
    return QString::fromLatin1(digest.toHex());
}

QString Codifica6Bits(const QString& texto) {
    static const char alfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    QString saida;
    quint32 buffer = 0;
    int bits = 0;
    for (const char c : texto.toLatin1()) {
        buffer = (buffer << 8) | quint8(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            saida.append(QLatin1Char(alfabeto[(buffer >> bits) & 0x3F]));
        }
        buffer &= (1u << bits) - 1;
    }
    if (bits > 0) saida.append(QLatin1Char(alfabeto[(buffer << (6 - bits)) & 0x3F]));
    return saida;
}

} // namespace brexa
