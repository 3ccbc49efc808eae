#include "NFCeFake.h"

namespace brexa::fakes {

bool NFCeFake::trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
                     const QByteArray& corpo, QByteArray* resposta) {
    static const QByteArray prefixo = "/ManagerAPIWeb/nfce/";
    if (!caminho.startsWith(prefixo)) return false;
    const QByteArray operacao = caminho.mid(prefixo.size());
    if (operacao == "cancela" && metodo == "POST") {
        const auto f = CamposFormulario(corpo);
        const QString chave = CampoFormulario(f, QStringLiteral("ChaveNota"));
        const QString justificativa = CampoFormulario(f, QStringLiteral("Justificativa"));
        cancelamentos.append({chave, justificativa});
        auto it = documentos.find(chave);
        if (it == documentos.end()) {
            *resposta = (QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFCeHandleNotFoundException") +
                         delimitador + QStringLiteral("Cupom %1 não encontrado").arg(chave))
                            .toUtf8();
            return true;
        }
        if (!recusaCancelamento.isEmpty() || it->situacao != QLatin1String("AUTORIZADA")) {
            const QString motivo = recusaCancelamento.isEmpty() ? QStringLiteral("Rejeicao: NFC-e nao autorizada")
                                                                : recusaCancelamento;
            *resposta = (delimitador + QStringLiteral("218") + delimitador + motivo).toUtf8();
            return true;
        }
        it->situacao = QStringLiteral("CANCELADA");
        it->cStat = QStringLiteral("135");
        it->motivo = QStringLiteral("Evento registrado e vinculado a NFC-e");
        const QString protocolo = QStringLiteral("13524%1").arg(cancelamentos.size(), 10, 10, QLatin1Char('0'));
        *resposta = (protocolo + delimitador + QStringLiteral("135") + delimitador + it->motivo).toUtf8();
        return true;
    }
    // The rest as the NF-e side answers it.
    return NFeFake::trata(metodo, "/ManagerAPIWeb/nfe/" + operacao, consulta, corpo, resposta);
}

} // namespace brexa::fakes
