#pragma once
// The local conference reports of the manager, for notes the manager cannot render yet (not
// authorised) or cancelled notes that carry the banner: the DANFE conference (a group per note
// with its header, its instalments and its items; "Documento para Conferência" or "Documento
// Cancelado" as the title; the company logo, loaded once per report object; page "n/total")
// and the NFS-e conference (the same body under the town's service-invoice heading).
#include "report/Definition.h"
#include "report/Document.h"

#include <QImage>
#include <QList>

#include <functional>

namespace brexa::db {
class DataSet;
}

namespace brexa::edocs {

class ConferenciaDanfe {
public:
    enum class Tipo { NFe, NFSe };
    // `logotipo` gives the company logo; it is asked once per object (a failure leaves no logo).
    explicit ConferenciaDanfe(Tipo tipo = Tipo::NFe, std::function<QImage()> logotipo = {});

    // The items of the notes in IN-list key 5 with their header columns, one row per item.
    static QString SqlConferencia();
    // The instalments of one note (:id_nota_fiscal), value above zero.
    static QString SqlFatura();

    const report::ReportDefinition& definicao() const { return m_def; }
    // Lays the notes out: `itens` the rows of SqlConferencia (ordered by note), `faturaDe` gives
    // the instalment lines of a note; `cancelado` prints the cancelled title.
    report::Document gera(db::DataSet& itens, const std::function<QStringList(qint64)>& faturaDe, bool cancelado);
    // The same straight from the database (IN-list key 5 filled by the print road).
    report::Document geraDoBanco(bool cancelado);

    int cargasLogotipo() const { return m_cargasLogo; }

private:
    Tipo m_tipo;
    report::ReportDefinition m_def;
    std::function<QImage()> m_logotipo;
    QImage m_logo;
    int m_tagLogo = 0;
    int m_cargasLogo = 0;
};

} // namespace brexa::edocs
