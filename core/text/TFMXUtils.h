#pragma once
// Text utilities for reading the JSON answers of outside services: "\u" escapes back into
// characters and accent stripping.
#include <QString>

namespace brexa {

class TFMXUtils {
public:
    TFMXUtils() = delete;

    // Each character's code as at least two upper-case hexadecimal digits, concatenated.
    static QString StringToHex(const QString& s);
    // H read as pairs of hexadecimal digits, one character per pair; the first character is
    // dropped and at most 100 are kept (a trailing odd digit is ignored).
    static QString HexToString(const QString& h);
    // Every "\uXXXX" escape replaced by its UTF-16 code unit, so all of Unicode comes back, an
    // escaped surrogate pair included. An escape cut short by the end of the text is dropped;
    // one followed by other than hexadecimal digits raises ConversionError.
    static QString ReplaceHexToString(const QString& h);
    // Every double quote removed.
    static QString ReplaceCommaText(const QString& aLista);
    // The text in plain ASCII: accented letters become their base letter, characters without
    // an ASCII form become '?'.
    static QString RemoveAcento(const QString& aInputString);
};

} // namespace brexa
