#pragma once
// The CT-e writer of the document manager: the lot's header, one CT-e as TX2 text from its tag
// view and the queries of its blocks (documents, components, cargo, insurance, previous
// documents, multimodal, complement, toll vouchers, vehicles and drivers, the recipients' e-mail
// line), and the store of the text on the CT-e.
#include "RetornoNFe.h"
#include "TX2.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace brexa::edocs {

// One CT-e being sent.
struct TCTe {
    qint64 id_cte = 0;
    QStringList CTe; // its TX2 lines
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// What the writer takes from the manager form.
struct ContextoTX2CTe {
    // The settings row of the CT-e's company: the layout version in use and the hash flag.
    QString versaoCteModal;
    int enviaHashRespTecnico = 0;
    // The technical responsible's CSRT code, asked only when the hash is sent; it goes into no
    // log, message, file or TX2 line, only its hash.
    std::function<QString()> codigoCSRT;
    // Lines of the writer (the missing e-mail notices, a failed store of the text).
    std::function<void(const LinhaLog&)> log;
};

// The SQL of the tag queries (each ends with its key column).
namespace sqlcte {
QString TagsCTe();
QString InfNFe();
QString InfOutros();
QString CompPrest();
QString Carga();
QString Seguro();
QString DocAnteriorEmissor();
QString DocAnterior();
QString Multimodal();
QString Complemento();
QString ComplementoCompPrest();
QString ValePedagio();
QString Veiculos();
QString Motoristas();
QString EnvEmail();
} // namespace sqlcte

// Takes the next lot number; before layout 4.00 appends the lot header (four lines), with 4.00
// nothing.
qint64 MontaLoteCTe(QStringList& lote, const QString& versaoCteModal);
// True when the layout's lot carries its number (its answers can be asked by lot).
bool LoteCTeNumerado(const QString& versaoCteModal);

// Writes one CT-e into cte.CTe (a new list), sets its access key and stores the text on the CT-e.
// Raises "Atenção! A Chave de acesso não foi gerada corretamente!" for a CT-e whose key is not
// 44 digits.
void MontaTX2CTe(TCTe& cte, const ContextoTX2CTe& contexto);

// The recipients' line "emaildestinatario=" + the freight payer's billing addresses; a payer
// without one logs three red lines.
void AdicionaEmailDestinatarioCTe(TCTe& cte, const std::function<void(const LinhaLog&)>& log);

// Stores the text in ARQUIVO_TX2 of the CT-e; raises on failure (the caller decides).
void GravaTX2CTe(const TCTe& cte);

} // namespace brexa::edocs
