/*
 * Turns the manager's answers into text and fields, and raises ErroManagerEdoc for its failures.
 * DecodificaRetorno turns the body's bytes into a QString and refuses malformed UTF-8.
 * LeitorRetorno and DivideRetorno cut that text on a delimiter that may be several characters
 * long, and the exception checks raise the answer's message whenever it carries "EXCEPTION".
 * defineChaveAcesso fills a record's key-derived parts.
 */
#include "RetornoManager.h"

#include <QObject>

namespace brexa::edocs {

namespace {

// Delphi's Delete(s, 1, Pos(d, s) + Length(d) - 1): drops the text up to and including the
// first delimiter; nothing when there is none.
void apagaAteDelimitador(QString& texto, const QString& delimitador) {
    // An empty delimiter would be found at offset 0 and remove nothing, so it is treated as
    // absent.
    if (delimitador.isEmpty()) return;
    const qsizetype p = texto.indexOf(delimitador);
    if (p >= 0) texto.remove(0, p + delimitador.size());
}

// The exception's text; an answer whose message part is blank is shown whole, so the clerk
// never gets an empty error box.
[[noreturn]] void levantaExcecao(const QString& mensagem, const QString& retorno) {
    // A blank message part would otherwise raise an empty text.
    throw ErroManagerEdoc(ErroManagerEdoc::Tipo::Excecao,
                          mensagem.trimmed().isEmpty() ? retorno.trimmed() : mensagem);
}

// Offset of the first byte that does not start or continue a well-formed UTF-8 sequence (no
// overlong forms, no surrogates, nothing above U+10FFFF); -1 when the text is well formed.
qsizetype primeiroByteInvalido(const QByteArray& b) {
    const auto n = b.size();
    qsizetype i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        // Bounds for the second byte only. E0 and F0 raise the minimum to reject overlong forms,
        // ED lowers the maximum to reject surrogates, and F4 lowers it to stay within U+10FFFF.
        // Later bytes always accept 80..BF.
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) min2 = 0xA0;
            if (c == 0xED) max2 = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) min2 = 0x90;
            if (c == 0xF4) max2 = 0x8F;
        } else {
            // C0, C1 and F5..FF never start a sequence; a stray continuation byte (80..BF) fails
            // here too.
            return i;
        }
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the buffer is reported at its lead byte.
            if (i + k >= n) return i;
            const auto d = static_cast<unsigned char>(b[i + k]);
            const unsigned char lo = k == 1 ? min2 : 0x80;
            const unsigned char hi = k == 1 ? max2 : 0xBF;
            if (d < lo || d > hi) return i;
        }
        i += extra + 1;
    }
    return -1;
}

} // namespace

ErroManagerEdoc::ErroManagerEdoc(Tipo tipo, const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), m_tipo(tipo), m_mensagem(mensagem) {}

LeitorRetorno::LeitorRetorno(QString texto, QString delimitador)
    : m_resto(std::move(texto)), m_delimitador(std::move(delimitador)) {}

QString LeitorRetorno::proximo() {
    // With no delimiter the rest is returned whole and cleared. For "a|b" the calls give "a", then
    // "b", then "" from then on.
    const qsizetype p = m_delimitador.isEmpty() ? -1 : m_resto.indexOf(m_delimitador);
    QString campo;
    if (p < 0) {
        campo = m_resto;
        m_resto.clear();
    } else {
        campo = m_resto.left(p);
        m_resto.remove(0, p + m_delimitador.size());
    }
    return campo;
}

void LeitorRetorno::pula(int n) {
    for (int i = 0; i < n; ++i)
        proximo();
}

QStringList DivideRetorno(const QString& texto, const QString& delimitador, int maximo) {
    QStringList campos;
    QString resto = texto;
    for (;;) {
        const qsizetype p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
        // Once maximo-1 fields are taken the rest is kept whole: "a|b|c|d" with maximo 3 gives
        // "a", "b", "c|d".
        if (p < 0 || (maximo > 0 && campos.size() == maximo - 1)) {
            campos << resto;
            return campos;
        }
        campos << resto.left(p);
        resto.remove(0, p + delimitador.size());
    }
}

QString DecodificaRetorno(const QByteArray& corpo, const QByteArray& tipoConteudo) {
    // A declared Latin-1 or Windows-1252 charset skips UTF-8 validation, because every byte maps
    // to a character.
    const QByteArray tipo = tipoConteudo.toLower();
    if (tipo.contains("charset=iso-8859-1") || tipo.contains("charset=latin1") ||
        tipo.contains("charset=windows-1252"))
        return QString::fromLatin1(corpo);
    QByteArray texto = corpo;
    // The UTF-8 byte order mark is dropped so it neither reaches the text nor shifts the column
    // count.
    if (texto.startsWith("\xEF\xBB\xBF")) texto.remove(0, 3);
    const qsizetype invalido = primeiroByteInvalido(texto);
    if (invalido >= 0) {
        const QByteArray antes = texto.left(invalido);
        // Line and column are 1-based and counted in bytes: for "ab\ncd" followed by a bad byte at
        // offset 5, line is 2 and column is 5 - 3 + 1 = 3.
        const qsizetype linha = antes.count('\n') + 1;
        const qsizetype coluna = invalido - (antes.lastIndexOf('\n') + 1) + 1;
        throw ErroManagerEdoc(ErroManagerEdoc::Tipo::RespostaInvalida,
                              QObject::tr("A resposta do Manager eDoc não é um texto UTF-8 válido "
                                          "(linha %1, coluna %2).")
                                  .arg(linha)
                                  .arg(coluna));
    }
    return QString::fromUtf8(texto);
}

void validaException(const QString& retorno, const QString& delimitador) {
    if (!validaExceptionSemRetornarExcecao(retorno)) return;
    QString resto = retorno;
    apagaAteDelimitador(resto, delimitador);
    QString classe;
    // With no second delimiter the class stays empty and the message becomes " " plus the
    // remaining text.
    const qsizetype p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    if (p >= 0) {
        classe = resto.left(p);
        resto.remove(0, p + delimitador.size());
    }
    levantaExcecao(classe + QLatin1Char(' ') + resto, retorno);
}

bool validaExceptionSemRetornarExcecao(const QString& retorno) {
    return retorno.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive);
}

void validaExceptionCCe(const QString& retorno, const QString& delimitador) {
    // This test is case-sensitive, unlike validaExceptionSemRetornarExcecao, so "Exception" in
    // lower case passes here silently.
    if (!retorno.contains(QLatin1String("EXCEPTION"), Qt::CaseSensitive)) return;
    QString resto = retorno;
    apagaAteDelimitador(resto, delimitador);
    apagaAteDelimitador(resto, delimitador);
    levantaExcecao(resto, retorno);
}

void ValidaExcecaoSAT(const QString& retorno, const QString& delimitador) {
    if (!retorno.toUpper().contains(QLatin1String("EXCEPTION"))) return;
    QString resto = retorno;
    apagaAteDelimitador(resto, delimitador);
    apagaAteDelimitador(resto, delimitador);
    levantaExcecao(QLatin1Char(' ') + resto, retorno);
}

void TRetornoManager::defineChaveAcesso(const QString& chave) {
    chaveAcesso = chave;
    digitoChaveAcesso = chave.right(1);
    // mid returns empty past the end, so a short or empty key leaves these parts blank instead of
    // failing.
    formaEmissao = chave.mid(34, 1);
    modeloDocumento = chave.mid(20, 2);
}

} // namespace brexa::edocs
