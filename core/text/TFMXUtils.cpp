#include "text/TFMXUtils.h"

#include "text/ConversionError.h"

#include <QList>

namespace brexa {

namespace {

int valorHex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

int valorHex(const QString& digitos) {
    int valor = 0;
    for (const QChar c : digitos) {
        const int v = valorHex(c);
        if (v < 0) throw ConversionError(QStringLiteral("'$%1' não é um valor inteiro válido").arg(digitos));
        valor = valor * 16 + v;
    }
    return valor;
}

} // namespace

QString TFMXUtils::StringToHex(const QString& s) {
    QString saida;
    for (const QChar c : s)
        saida += QStringLiteral("%1").arg(uint(c.unicode()), 2, 16, QLatin1Char('0')).toUpper();
    return saida;
}

QString TFMXUtils::HexToString(const QString& h) {
    QString saida;
    for (qsizetype i = 0; i + 1 < h.size(); i += 2)
        saida.append(QChar(char16_t(valorHex(h.mid(i, 2)))));
    return saida.mid(1, 100);
}

QString TFMXUtils::ReplaceHexToString(const QString& h) {
    static const QString marca = QStringLiteral("\\u");
    QString texto = h;
    for (qsizetype pos = texto.indexOf(marca); pos >= 0; pos = texto.indexOf(marca)) {
        const QString escape = texto.mid(pos, 6);
        const QString digitos = escape.mid(2);
        // The whole code unit is kept: dropping its high byte would corrupt every character
        // above U+00FF (the euro sign, CJK, emoji halves).
        const int codigo = valorHex(digitos);
        const QString caractere = digitos.size() == 4 ? QString(QChar(char16_t(codigo))) : QString();
        texto.replace(escape, caractere);
    }
    return texto;
}

QString TFMXUtils::ReplaceCommaText(const QString& aLista) {
    QString saida = aLista;
    saida.remove(QLatin1Char('"'));
    return saida;
}

QString TFMXUtils::RemoveAcento(const QString& aInputString) {
    QString saida;
    const QList<uint> codigos = aInputString.toUcs4();
    for (const uint codigo : codigos) {
        if (codigo < 0x80) {
            saida.append(QChar(char16_t(codigo)));
            continue;
        }
        // The compatibility decomposition gives the base letter of "ç", "é" and also of "º", "ª".
        QString base = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codigo), 1)
                           .normalized(QString::NormalizationForm_KD);
        base.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
        if (base.size() == 1 && base.at(0).unicode() < 0x80)
            saida.append(base);
        else
            saida.append(QLatin1Char('?'));
    }
    return saida;
}

} // namespace brexa
