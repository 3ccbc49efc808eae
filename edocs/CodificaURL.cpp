/*
 * Percent-encodes text in two ways. CodificaURL walks the UTF-16 code units, keeps a wider set of
 * ASCII marks and escapes each unit's UTF-8 bytes on its own. CodificaCampoFormulario converts the
 * whole value to UTF-8 first and keeps only letters, digits and * - . _. Both turn a blank into
 * "+" and write every escape through escreveByte.
 */
#include "CodificaURL.h"

namespace brexa::edocs {

namespace {

const char kHex[] = "0123456789ABCDEF";

void escreveByte(QString& saida, unsigned char b) {
    saida += QLatin1Char('%');
    // The high nibble is written first, then the low one, so byte 0xC3 gives "%C3" and byte 0x0A
    // gives "%0A".
    saida += QLatin1Char(kHex[b >> 4]);
    saida += QLatin1Char(kHex[b & 0x0F]);
}

bool letraOuDigitoAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// One code unit as UTF-8; a surrogate half alone has no UTF-8 form and stands for U+FFFD.
QByteArray utf8DaUnidade(char16_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    return QString(QChar(c)).toUtf8();
}

} // namespace

QString CodificaURL(const QString& entrada) {
    QString saida;
    saida.reserve(entrada.size() * 3);
    for (const QChar qc : entrada) {
        const char16_t c = qc.unicode();
        if (c == 0) break;
        if (letraOuDigitoAscii(c) || c == u'!' || c == u'$' || c == u'\'' || c == u'(' || c == u')' ||
            c == u'*' || c == u'-' || c == u'.' || c == u'@' || c == u'_') {
            saida += qc;
        } else if (c == u' ') {
            saida += QLatin1Char('+');
        } else if (c < 0x80) {
            escreveByte(saida, static_cast<unsigned char>(c));
        } else {
            // A unit such as U+00E9 becomes the two bytes C3 A9, written "%C3%A9". Each half of a
            // surrogate pair is written as U+FFFD on its own, so one emoji gives "%EF%BF%BD"
            // twice.
            for (const char b : utf8DaUnidade(c))
                escreveByte(saida, static_cast<unsigned char>(b));
        }
    }
    return saida;
}

QString CodificaCampoFormulario(const QString& valor) {
    QString saida;
    // Converting the whole string first lets a surrogate pair become one four-byte UTF-8 sequence,
    // which CodificaURL's per-unit walk does not do.
    const QByteArray bytes = valor.toUtf8();
    saida.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (letraOuDigitoAscii(b) || b == '*' || b == '-' || b == '.' || b == '_')
            saida += QLatin1Char(ch);
        else if (b == ' ')
            saida += QLatin1Char('+');
        else
            escreveByte(saida, b);
    }
    return saida;
}

} // namespace brexa::edocs
