#pragma once
// A report being printed: its layout (a value it owns), the data it prints and the events of
// its code. Running it walks the main data and lays out every page into a Document, which the
// outputs (viewer, printer, PDF) then paint.
//
//   report::Report r(definition);
//   r.setDataSet(&query);
//   r.setBeforePrint("QRBand2", [&](report::Band& b, bool& imprime) { ... });
//   report::exportPdf(r, "/tmp/listagem.pdf");
#include "report/Definition.h"
#include "report/Document.h"

#include <functional>
#include <map>

namespace brexa::db {
class DataSet;
}

namespace brexa::report {

class Report {
public:
    // `imprime` comes in true; the handler sets it false to leave the band out this time. The
    // handler may change the band's printables (texts, visibility, pictures, positions).
    using BandHandler = std::function<void(Band& band, bool& imprime)>;

    Report() = default;
    explicit Report(ReportDefinition definition) : m_def(std::move(definition)) {}
    virtual ~Report() = default;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    ReportDefinition& definition() { return m_def; }
    const ReportDefinition& definition() const { return m_def; }
    void setDefinition(ReportDefinition definition) { m_def = std::move(definition); }

    // The main data (detail band and groups) has the empty alias; fields of other data print
    // their current record.
    void setDataSet(db::DataSet* dataSet, const QString& alias = {});
    db::DataSet* dataSet(const QString& alias = {}) const;

    // A printable or band by name (without regard to case); a ReportError when there is none.
    Element& element(const QString& name);
    Band& band(const QString& name);

    // Runs once per run, before the first band.
    std::function<void(Report&)> beforePrint;
    // Runs before each printing of the named band.
    void setBeforePrint(const QString& bandName, BandHandler handler);

    // While running: the page being laid out, from 1.
    int pageNumber() const { return m_pageNumber; }

    // Walks the main data and lays out every page. The main data's cursor is back on its record
    // afterwards, and controls bound to it did not follow the walk.
    Document run();

private:
    friend class Layout;
    ReportDefinition m_def;
    std::map<QString, db::DataSet*> m_data;
    std::map<QString, BandHandler> m_handlers;
    int m_pageNumber = 0;
};

} // namespace brexa::report
