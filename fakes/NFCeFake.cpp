/*
 * Answers the point-of-sale requests of the fake manager: print requests at /printmanager and
 * /nfce/imprime, and cancellations at /nfce/cancela checked against the inherited documentos map,
 * while every other /nfce/ operation is passed to NFeFake::trata under the /nfe/ path. With
 * estacaoSAT set, the whole /nfce/ tree goes to trataEstacao instead, which keeps its own coupons
 * in cuponsSAT by integration id and never falls back to the NF-e side. Each print and
 * cancellation is logged before its key is looked up, so unknown keys are recorded too.
 */
#include "NFCeFake.h"

namespace brexa::fakes {

bool NFCeFake::trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
                     const QByteArray& corpo, QByteArray* resposta) {
    static const QByteArray prefixo = "/ManagerAPIWeb/nfce/";
    // In station mode this branch is skipped, and since the path lacks the /nfce/ prefix the
    // request is then refused with false.
    if (caminho == "/ManagerAPIWeb/printmanager" && metodo == "POST" && !estacaoSAT) {
        const QString chave = CampoFormulario(CamposFormulario(corpo), QStringLiteral("chave"));
        impressoes.append({chave, corpo});
        *resposta = documentos.contains(chave)
                        ? QByteArray("Impressao enviada ao PrintManager")
                        : (QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFCeHandleNotFoundException") +
                           delimitador + QStringLiteral("Cupom %1 não encontrado").arg(chave))
                              .toUtf8();
        return true;
    }
    if (!caminho.startsWith(prefixo)) return false;
    const QByteArray operacao = caminho.mid(prefixo.size());
    // In station mode every /nfce/ operation is answered by trataEstacao; what it does not know
    // returns false rather than reaching the NF-e side.
    if (estacaoSAT) return trataEstacao(metodo, operacao, consulta, corpo, resposta);
    if (operacao == "imprime" && metodo == "GET") {
        const auto f = CamposFormulario(consulta);
        const QString chave = CampoFormulario(f, QStringLiteral("chavenota"));
        impressoes.append({chave, consulta});
        if (!documentos.contains(chave)) {
            *resposta = (QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFCeHandleNotFoundException") +
                         delimitador + QStringLiteral("Cupom %1 não encontrado").arg(chave))
                            .toUtf8();
            return true;
        }
        *resposta = CampoFormulario(f, QStringLiteral("url")) == QLatin1String("1")
                        ? (QStringLiteral("{base}/nfce-pdf/") + chave + QStringLiteral(".pdf")).toUtf8()
                        : QByteArray("Impressao enviada");
        return true;
    }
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
        // The refusal keeps the delimited layout with an empty protocol field, so the answer
        // starts with the delimiter and then 218 and the reason.
        if (!recusaCancelamento.isEmpty() || it->situacao != QLatin1String("AUTORIZADA")) {
            const QString motivo = recusaCancelamento.isEmpty() ? QStringLiteral("Rejeicao: NFC-e nao autorizada")
                                                                : recusaCancelamento;
            *resposta = (delimitador + QStringLiteral("218") + delimitador + motivo).toUtf8();
            return true;
        }
        it->situacao = QStringLiteral("CANCELADA");
        it->cStat = QStringLiteral("135");
        it->motivo = QStringLiteral("Evento registrado e vinculado a NFC-e");
        // The number comes from the count of cancellations received, refused and unknown ones
        // included, since the append above runs first; the second request overall, if accepted,
        // gives 135240000000002.
        const QString protocolo = QStringLiteral("13524%1").arg(cancelamentos.size(), 10, 10, QLatin1Char('0'));
        *resposta = (protocolo + delimitador + QStringLiteral("135") + delimitador + it->motivo).toUtf8();
        return true;
    }
    // The rest as the NF-e side answers it.
    return NFeFake::trata(metodo, "/ManagerAPIWeb/nfe/" + operacao, consulta, corpo, resposta);
}

bool NFCeFake::trataEstacao(const QByteArray& metodo, const QByteArray& operacao, const QByteArray& consulta,
                            const QByteArray& corpo, QByteArray* resposta) {
    const QString d = delimitador;
    // Applies to every operation, including unknown ones, which are then claimed with true.
    if (respostaVazia) {
        resposta->clear();
        return true;
    }
    if (operacao == "envia" && metodo == "POST") {
        // The body is the text itself, encoded once.
        const auto campos = CamposFormulario(corpo);
        // The whole text is read as the first pair's first element; an empty body gives an empty
        // text and so an empty integration id.
        const QString texto = campos.isEmpty() ? QString() : campos.first().first;
        const LoteTX2 lote = LeTX2(texto);
        QString id;
        // The last IdIntegracao= line wins; 13 is the length of that prefix.
        for (const QString& l : lote.linhas)
            if (l.startsWith(QLatin1String("IdIntegracao="))) id = l.mid(13);
        CupomSAT c;
        c.linhas = lote.linhas;
        // Six digits from the stored coupon count plus one, so with two coupons kept the next is
        // "000003"; a resent id replaces its coupon and does not raise the count.
        c.numero = QStringLiteral("%1").arg(cuponsSAT.size() + 1, 6, 10, QLatin1Char('0'));
        // The id is padded to nine digits ("42" becomes "000000042") but never cut; left(47) only
        // trims the key when the id runs past twelve characters.
        c.chave = QStringLiteral("CFe3524031234567800019559%1%2").arg(id.rightJustified(9, QLatin1Char('0'))).arg("0000000001").left(47);
        c.status = statusEnvio;
        // Only an emitted coupon is kept, so a coupon answered with another status is not found
        // later by consultaoffline or cancela.
        if (statusEnvio == QLatin1String("06000")) cuponsSAT.insert(id, c);
        *resposta = (QStringLiteral("PSAT%1").arg(cuponsSAT.size()) + d + c.chave + d + statusEnvio + d +
                     QStringLiteral("Emitido"))
                        .toUtf8();
        return true;
    }
    if (operacao == "consultaoffline" && metodo == "GET") {
        const QString filtro = CampoFormulario(CamposFormulario(consulta), QStringLiteral("filtro"));
        // Everything after the first '=' of the filter, so "IdIntegracao=42" looks up "42".
        const QString id = filtro.section(QLatin1Char('='), 1);
        if (!cuponsSAT.contains(id)) {
            *resposta = "Nenhum registro foi encontrado";
            return true;
        }
        const CupomSAT& c = cuponsSAT[id];
        *resposta = QStringList{c.chave, QStringLiteral("x"), c.status, QStringLiteral("x"), QStringLiteral("2016-10-16"),
                                QStringLiteral("00:10:00"), c.numero, QStringLiteral("x"), QStringLiteral("x"),
                                QStringLiteral("Consulta realizada")}
                        .join(d)
                        .toUtf8();
        return true;
    }
    if (operacao == "cancela" && metodo == "POST") {
        const auto campos = CamposFormulario(corpo);
        const QString linha = campos.isEmpty() ? QString() : campos.first().first;
        const QString chave = linha.section(QLatin1Char('='), 1);
        // The first coupon with the key is cancelled only when no refusal is set; a set refusal
        // falls through to 07098 with its reason, as does an unknown key.
        for (CupomSAT& c : cuponsSAT)
            if (c.chave == chave && recusaCancelamento.isEmpty()) {
                c.status = QStringLiteral("07000");
                cancelamentos.append({chave, QString()});
                *resposta = (QStringLiteral("PCANC") + d + QStringLiteral("07000") + d + QStringLiteral("Cancelado")).toUtf8();
                return true;
            }
        *resposta = (QStringLiteral("PCANC") + d + QStringLiteral("07098") + d +
                     (recusaCancelamento.isEmpty() ? QStringLiteral("Cupom nao encontrado") : recusaCancelamento))
                        .toUtf8();
        return true;
    }
    return false;
}

} // namespace brexa::fakes
