#pragma once
// The point-of-sale side of the fake e-document manager: the NFC-e requests (/nfce/envia,
// consulta, resolve, descarta, cancela, status, modo) answered as the NF-e side answers them, per
// key from the same script, plus the cancellation of an authorised coupon and the printing
// (imprime, printmanager).
#include "NFeFake.h"

namespace brexa::fakes {

class NFCeFake : public NFeFake {
public:
    // Answers a request of /ManagerAPIWeb/nfce/...; false for another path.
    bool trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
               const QByteArray& corpo, QByteArray* resposta);
    // The cancellations received: key and justification as the manager decoded them.
    QList<QPair<QString, QString>> cancelamentos;
    // The print requests received (/nfce/imprime and /printmanager): key and the query or form as
    // sent. An imprime with url=1 answers the PDF's address on the fake itself (/nfce-pdf/).
    QList<QPair<QString, QByteArray>> impressoes;
    // A cancellation the authority refuses (its reason), when set.
    QString recusaCancelamento;

    // Station mode: the service before a SAT device. /nfce/envia takes the whole text encoded as
    // one line and answers protocol|key|06000|Emitido; consultaoffline answers by the integration
    // id ("Nenhum registro foi encontrado" for an unknown one); cancela takes "chavenota=" + key.
    bool estacaoSAT = false;
    // Answers the station gives instead: "06000" (emitted), "07000" (cancelled), another status,
    // or an empty text.
    QString statusEnvio = QStringLiteral("06000");
    bool respostaVazia = false;
    struct CupomSAT {
        QString chave, status = QStringLiteral("06000"), numero;
        QStringList linhas;
    };
    QHash<QString, CupomSAT> cuponsSAT; // by integration id

private:
    bool trataEstacao(const QByteArray& metodo, const QByteArray& operacao, const QByteArray& consulta,
                      const QByteArray& corpo, QByteArray* resposta);
};

} // namespace brexa::fakes
