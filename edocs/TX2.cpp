/*
 * Turns field values and rows into TX2 lines and computes the CSRT hash; GravaCamposTX2 passes
 * every value through ValorCampoTX2, and TextoTX2 joins the finished lines for sending.
 */
#include "TX2.h"

#include <QCryptographicHash>
#include <algorithm>

namespace brexa::edocs {

namespace {
bool quebraLinha(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 || u == 0x2029;
}
} // namespace

QString ValorCampoTX2(const QString& texto) {
    // Most values hold no line break: trimmed as they are, without splitting.
    if (std::none_of(texto.cbegin(), texto.cend(), quebraLinha)) return texto.trimmed();
    QString resultado;
    qsizetype inicio = 0;
    // The loop runs one step past the end so the text after the last break is flushed too; each
    // piece is trimmed and followed by a blank, so "a \r\n b" gives "a " then "b ", and the final
    // trim leaves "a b".
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        if (i < texto.size() && !quebraLinha(texto.at(i))) continue;
        resultado += QStringView(texto).mid(inicio, i - inicio).trimmed();
        resultado += QLatin1Char(' ');
        // CR LF is one break.
        if (i + 1 < texto.size() && texto.at(i) == u'\r' && texto.at(i + 1) == u'\n') ++i;
        inicio = i + 1;
    }
    return resultado.trimmed();
}

void GravaCamposTX2(QStringList& tx2, const LinhaTX2& linha) {
    const int ultima = linha.quantidadeColunas() - 1;
    for (int i = 0; i < ultima; ++i) {
        const QVariant valor = linha.valorColuna(i);
        if (valor.isNull()) continue;
        tx2 << linha.nomeColuna(i) + QLatin1Char('=') + ValorCampoTX2(valor.toString());
    }
}

QString HashCSRT(const QString& codigoCSRT, const QString& chaveAcesso) {
    const QByteArray entrada = (codigoCSRT + chaveAcesso).toUtf8();
    // Base64 output is plain ASCII, so reading the bytes as Latin-1 gives the same characters.
    return QString::fromLatin1(QCryptographicHash::hash(entrada, QCryptographicHash::Sha1).toBase64());
}

QString TextoTX2(const QStringList& linhas) {
    return linhas.join(QStringLiteral("\r\n"));
}

} // namespace brexa::edocs
