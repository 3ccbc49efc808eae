#include "TX2.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace brexa::edocs {

QString ValorCampoTX2(const QString& texto) {
    static const QRegularExpression quebra(QStringLiteral("\r\n|[\r\n\v\f\u0085\u2028\u2029]"));
    const QStringList linhas = texto.split(quebra);
    QString resultado;
    for (const QString& linha : linhas)
        resultado += linha.trimmed() + QLatin1Char(' ');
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
    return QString::fromLatin1(QCryptographicHash::hash(entrada, QCryptographicHash::Sha1).toBase64());
}

QString TextoTX2(const QStringList& linhas) {
    return linhas.join(QStringLiteral("\r\n"));
}

} // namespace brexa::edocs
