#pragma once
// The TX2 text of a point-of-sale coupon: the NFC-e (or the coupon as NF-e) with its header,
// totals, items, payment parts (the NF-e writer's payment pieces), printer and e-mail lines, and
// the CF-e handed to the SAT station's service. The queries read raw columns on the point of
// sale's connection; the field rules (situation-code lists, padding, homologation texts, card
// brands) are the coupon rules' tables.
#include "RegrasPDV.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace brexa::db {
class Database;
}

namespace brexa::edocs::pdv {

// What the coupon writer takes from the point-of-sale parameters and the status query.
struct ContextoTX2NFCe {
    QString versaoXmlNFCe = QStringLiteral("4.00"); // VERSAO_XML_NFCE
    QString versaoXml = QStringLiteral("4.00");     // VERSAO_XML
    QString formaImpressao;                         // FORMA_IMPRESSAO of the station
    QString impressora;                             // NFCE_IMPRESSORA
    QString ambiente;                               // the environment label ("P" when empty)
};

// Writes the INCLUIR block of one coupon into doc.NFCe (a new list) and sets doc.chave_acesso.
// Raises ErroMeioPagamentoNFe for the payment codes 16 to 19 before the note's date.
void GerarTX2NFCe(db::Database& pdv, TNFCe& doc, const ContextoTX2NFCe& contexto);
// The blocks on their own (they append to `tx2`).
void GerarTX2ItensNFCe(db::Database& pdv, QStringList& tx2, qint64 idCupom, TTipoEnvioNFCe tipo,
                       const ContextoTX2NFCe& contexto);
void GerarTX2PagamentosNFCe(db::Database& pdv, QStringList& tx2, qint64 idCupom, const ContextoTX2NFCe& contexto);
void GerarTX2EmailNFCe(db::Database& pdv, QStringList& tx2, qint64 idCupom, bool nfe);

// The CF-e of a coupon as the SAT station's service takes it.
void GerarTX2Sat(db::Database& pdv, TNFCe& cfe, const QString& formaImpressao, const QString& impressora);

// Stores the text on the coupon (TXT2).
void GravarTX2NFCe(db::Database& pdv, const TNFCe& doc);

} // namespace brexa::edocs::pdv
