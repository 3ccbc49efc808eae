#pragma once
// The DACTE conference of the manager for CT-e the manager cannot render yet, and its twin for
// manual CT-e: a group per CT-e with its header and the documents it carries (a document with an
// NF-e key shows the key; one without shows its description and the issuer's CPF), the logo read
// once per report object, page "n/total".
#include "report/Definition.h"
#include "report/Document.h"

#include <QImage>

#include <functional>

namespace brexa::db {
class DataSet;
}

namespace brexa::edocs {

class ConferenciaDacte {
public:
    // `manual` picks the CT-e of IN-list key 25 (manual CT-e) instead of key 5.
    explicit ConferenciaDacte(bool manual = false, std::function<QImage()> logotipo = {});

    static QString SqlConferencia();
    const report::ReportDefinition& definicao() const { return m_def; }
    report::Document gera(db::DataSet& documentos);
    report::Document geraDoBanco();

private:
    bool m_manual;
    report::ReportDefinition m_def;
    std::function<QImage()> m_logotipo;
    QImage m_logo;
    int m_tagLogo = 0;
};

} // namespace brexa::edocs
