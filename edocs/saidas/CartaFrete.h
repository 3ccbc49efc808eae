#pragma once
// The freight letter of a subcontracted trip: one band per letter with its three copies
// ("CARTA", "MOTORISTA", "ADIANTAMENTO DE FRETE"), the letter number, the issuer block and logos
// (shown only when the trip has a CIOT registration), the CT-e, the carrier and driver and the
// subcontracting value, with the notices of a letter with or without CIOT.
#include "report/Definition.h"
#include "report/Document.h"

#include <QImage>

#include <functional>

namespace brexa::db {
class DataSet;
}

namespace brexa::edocs {

class CartaFrete {
public:
    explicit CartaFrete(std::function<QImage()> logotipo = {});
    // The letters of the CT-e in IN-list key 6.
    static QString SqlCartaFrete();
    const report::ReportDefinition& definicao() const { return m_def; }
    report::Document gera(db::DataSet& cartas);
    report::Document geraDoBanco();

    // Shows or hides the issuer block, the logos and the copies' captions of a band by the
    // letter's CIOT registration; the contract caption is hidden either way.
    static void ExibirEmitenteCartaFrete(report::Band& band, bool temCiot);

private:
    report::ReportDefinition m_def;
    std::function<QImage()> m_logotipo;
    QImage m_logo;
    int m_tagLogo = 0;
};

} // namespace brexa::edocs
