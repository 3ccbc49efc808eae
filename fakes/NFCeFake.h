#pragma once
// The point-of-sale side of the fake e-document manager: the NFC-e requests (/nfce/envia,
// consulta, resolve, descarta, cancela, status, modo) answered as the NF-e side answers them, per
// key from the same script, plus the cancellation of an authorised coupon.
#include "NFeFake.h"

namespace brexa::fakes {

class NFCeFake : public NFeFake {
public:
    // Answers a request of /ManagerAPIWeb/nfce/...; false for another path.
    bool trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
               const QByteArray& corpo, QByteArray* resposta);
    // The cancellations received: key and justification as the manager decoded them.
    QList<QPair<QString, QString>> cancelamentos;
    // A cancellation the authority refuses (its reason), when set.
    QString recusaCancelamento;
};

} // namespace brexa::fakes
