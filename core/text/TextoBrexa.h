#pragma once
// The pure text routines of the module's helper library: month names, substitutions, line
// joining and splitting, file-name cleaning, the homologation-text scrambler and the check of
// a typed NF-e access key against the invoice's data.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace brexa {

// Portuguese name of a month 1..12 ("Janeiro" .. "Dezembro"); empty outside that range.
QString NomeMes(int mes);
// seVerdadeiro when the condition reads as true, else seFalso.
QVariant IIfVariant(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);
// Every occurrence of `antigo` replaced, left to right, without scanning the inserted text
// again; an empty `antigo` leaves the text as it is.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
// The lines of a multi-line text, each trimmed and followed by one blank, the whole trimmed.
QString JuntaLinhas(const QString& texto);
// Line breaks removed, then the text split at every character of `delimitador`, empty pieces
// kept; an empty text gives no piece.
QStringList DivideTexto(const QString& texto, const QString& delimitador);
// Characters a file name cannot hold (" * / : < > ? \ |) replaced by '-'.
QString NomeArquivoValido(const QString& texto);

// A key the scrambler cannot work with: a character above U+00FF.
class ChaveCodificacaoInvalida : public std::invalid_argument {
public:
    explicit ChaveCodificacaoInvalida(const QString& mensagem)
        : std::invalid_argument(mensagem.toStdString()) {}
};

// Reversible scrambler of short texts (mode "E" encodes, "D" decodes, any other gives empty).
// The key is `chave` followed by the installation's fixed key text (ChaveFixaCodificaTexto).
// Decoding a text shorter than three characters or with non-hexadecimal digits raises
// ConversionError; a key character above U+00FF raises ChaveCodificacaoInvalida.
QString CodificaTexto(const QString& modo, const QString& texto, const QString& chave);
// The fixed key text mixed into every CodificaTexto call. Texts stored by one installation
// are read back only with the same value, so it is a setting of the installation, set by
// start-up from the module's settings; without it CodificaTexto refuses to encode or decode.
// A key with a character above U+00FF is refused (ChaveCodificacaoInvalida) and the key in use
// stays as it was.
QString ChaveFixaCodificaTexto();
void DefineChaveFixaCodificaTexto(const QString& chave);

// Divergences between a typed 44-digit NF-e access key and the invoice's own data, as the
// text shown to the user; empty when there is none.
QString ValidaChaveAcesso(const QString& chave, int codigoUF, const QString& cnpj,
                          const QDateTime& dataEmissao, int modelo, int serie, int numero,
                          const QString& cpf);

} // namespace brexa
