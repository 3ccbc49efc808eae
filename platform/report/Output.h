#pragma once
// Where a report goes besides the screen: a PDF file and a printer. Both are all or nothing:
// a PDF is written under a temporary name beside the final one and renamed when complete, and
// a printer that is not there is refused before anything is sent. Failures are ReportErrors
// with a message for the clerk.
#include "report/Document.h"

#include <QString>

#include <memory>

class QWidget;

namespace brexa::report {

class Report;

// Writes the pages to `path`. An existing file is replaced only once the new one is complete.
void exportPdf(const Document& document, const QString& path);
// Runs the report and writes its pages.
void exportPdf(Report& report, const QString& path);

// A PDF written one document after another, for runs too long to hold as one Document (a
// thousand slips): each added document's pages follow the ones before, on its own paper. All or
// nothing as exportPdf: the file appears at `path` on commit(); without it, nothing is left.
class PdfFile {
public:
    // Opens the temporary file beside `path`; a folder that cannot be written is a ReportError.
    explicit PdfFile(const QString& path, const QString& title = {});
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    void add(const Document& document);
    int pageCount() const;
    // Completes the file and puts it at `path`.
    void commit();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

struct PrintSetup {
    QString printer; // empty: the station's default printer
    int copies = 1;
    int fromPage = 0; // 1-based; 0: from the first
    int toPage = 0;   // 0: to the last
    QString pdfFile;  // the print dialog's "print to file": written as a PDF instead
};

// The installed printers' names, and the default one ("" when none).
QStringList printerNames();
QString defaultPrinterName();

// Sends the pages to the printer.
void print(const Document& document, const PrintSetup& setup);

// The printer question (printer, copies, pages) behind one replaceable service, so tests answer
// it without a dialog.
class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // False when the user cancelled; `setup` holds the choice otherwise.
    virtual bool choose(PrintSetup& setup, int pageCount, QWidget* parent) = 0;
};

PrintDialogService& printDialogService();
// Installs a service (nullptr goes back to Qt's print dialog) and returns the one it replaces.
std::shared_ptr<PrintDialogService> setPrintDialogService(std::shared_ptr<PrintDialogService> service);

// Asks the printer question and prints; false (nothing printed) when the user cancelled.
bool printWithDialog(const Document& document, QWidget* parent = nullptr);

} // namespace brexa::report
