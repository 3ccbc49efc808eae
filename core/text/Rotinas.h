#pragma once
// Free routines without database or screen access: blank padding and trimming, number texts,
// check digits of bank slips and collection codes, SHA-1 and a 6-bit text encoder.
// Positions in the descriptions below are 1-based, as the bank manuals count them.
#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QString>

namespace brexa {

// --- Blanks and padding --------------------------------------------------------------------

// Every leading blank (character 32) removed.
QString RemoveBrancosEsquerda(const QString& texto);
// Every trailing blank removed.
QString RemoveBrancosDireita(const QString& texto);
// Trailing, then leading blanks removed.
QString RemoveBrancos(const QString& texto);
// The character repeated; empty for a count below 1.
QString RepeteCaractere(QChar caractere, int quantidade);
// The text without surrounding blanks, left-padded with blanks to the width. A text as long as
// the width or longer comes back trimmed and unpadded.
QString CompletaEsquerda(const QString& texto, int largura);
// The same with '0' as the pad character.
QString CompletaZerosEsquerda(const QString& texto, int largura);

// --- Numbers in text -----------------------------------------------------------------------

// The text's digits in order, without leading zeros, zero-padded to at least 15 digits
// ("000000000000000" when there is none). Longer numbers keep every digit.
QString SomenteDigitos15(const QString& texto);
// The number of a text written with a decimal comma ("1.234,56"): dots are dropped and the
// rest converted with the workstation's settings. Gives the default when the text does not
// convert, and always when the workstation's decimal separator is not a comma.
double TextoParaNumero(const QString& texto, double padrao);
// The text with `quantidade` characters deleted from the 1-based position `indice`; unchanged
// when the position lies outside the text.
QString RemoveTrecho(const QString& texto, int indice, int quantidade);

struct DataHoraDecomposta {
    quint16 ano = 0;
    quint16 mes = 0;
    quint16 dia = 0;
    quint16 hora = 0;
    quint16 minuto = 0;
    quint16 segundo = 0;
    quint16 milissegundo = 0;
};
DataHoraDecomposta DecompoeDataHora(const QDateTime& dataHora);

// Full path of the module's own file: the library the code runs in, not the host's program.
QString NomeModulo();

// --- Check digits --------------------------------------------------------------------------
// All but DigitoModulo read every position as one digit and raise ConversionError on any
// other character.

// Modulus 11 check digit (position 5) of a 44-digit bank-slip bar code. Missing positions of
// a shorter code count as 0; fewer than five characters cannot hold the digit and raise.
bool ValidaCodigoBarrasBoleto(const QString& codigoBarras);
// The three modulus 10 field digits (positions 10, 21 and 32) of a 47-digit typeable line.
bool ValidaLinhaDigitavel(const QString& linha);
// Check digit of a bank number of up to 7 digits: zero-padded to 7, weights 2,7,6,5,4,3,2.
QString DigitoNossoNumero(const QString& nossoNumero);
// Modulus 11 with weights 2..pesoMaximo from the right (9 gives the NF-e access-key digit).
// With `resto` the remainder itself is returned instead of the digit.
QString DigitoModulo11(const QString& digitos, int pesoMaximo, bool resto);
// Collection-code digit, modulus 10 or 11; non-digits are skipped. Another modulus gives 0.
int DigitoModulo(const QString& digitos, int modulo);

// --- Hash and encoding ---------------------------------------------------------------------

// SHA-1 digest (20 bytes) of the text, one byte per character.
QByteArray SHA1Texto(const QString& texto);
// 40 lower-case hexadecimal digits of a digest.
QString SHA1Hex(const QByteArray& digest);
// The text's 8-bit codes as 6-bit symbols of the alphabet 0-9, A-Z, a-z, '+', '/', the last
// symbol zero-filled, no padding.
QString Codifica6Bits(const QString& texto);

} // namespace brexa
