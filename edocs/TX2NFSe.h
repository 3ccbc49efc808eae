#pragma once
// The RPS text of a service invoice (NFS-e): the block of the town's own layout ("BIRIGUI") or of
// the service's generic one, each column of the RPS query a name=value line, with its invoices
// (Birigui, more than one title), services (Birigui), printer and e-mail lines; stored on the
// invoice as sent.
#include "TX2NFe.h"

#include <QString>

#include <functional>

namespace brexa::edocs {

struct ContextoTX2NFSe {
    // The company's city as its settings give it (exactly "BIRIGUI" takes the town's layout).
    QString cidade;
    // The printer list of the manager shows its first entry ("Impressora Padrão eDoc").
    bool impressoraNaPrimeira = true;
    // A failed store of the text on the invoice: the send goes on, the clerk is told (in red).
    std::function<void(const QString&)> falhaGravacao;
};

namespace sqlnfse {
QString TagsNFSe();
QString TagsNFSeBirigui();
QString DadosImpressaoNFSe();
QString FaturaNFSe();
QString ItensNFSeBirigui();
} // namespace sqlnfse

// Builds nfse.NFe (a new list) for the invoice nfse.id_nota and stores it in ARQUIVO_TX2. An
// invoice the RPS query finds nothing for (no service item, or the company's city stored in
// another letter case than the layout chosen) is refused: an RPS without data is never sent.
void gerarNFSe(TNFe& nfse, const ContextoTX2NFSe& contexto);

} // namespace brexa::edocs
