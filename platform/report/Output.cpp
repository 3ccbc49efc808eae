/*
 * Sends a finished Document to a PDF file or a printer, and asks the user where to print through a
 * dialog service that can be swapped out. PdfFile writes into a QSaveFile through a QPdfWriter.
 * Its painter begins at the first page added, commit() ends it and renames the file into place,
 * and without commit the destructor ends the painter so QSaveFile drops the temporary file.
 * print() either redirects to exportPdf or checks the printer and page range before painting. The
 * installed dialog service lives in one function-local shared_ptr, created lazily.
 */
#include "report/Output.h"

#include "report/Report.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace brexa::report {

namespace {

// The document's paper as Qt describes it: the size always portrait, the orientation apart.
QPageLayout layoutDe(const Document& d) {
    // A page wider than tall, e.g. 297×210 mm, becomes a 210×297 size with Landscape orientation.
    const QSizeF mm = d.pageSizeMm();
    const bool deitado = mm.width() > mm.height();
    const QPageSize tamanho(deitado ? mm.transposed() : mm, QPageSize::Millimeter, QString(),
                            QPageSize::FuzzyMatch);
    return QPageLayout(tamanho, deitado ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

class QtPrintDialogService : public PrintDialogService {
public:
    bool choose(PrintSetup& setup, int pageCount, QWidget* parent) override {
        QPrinter impressora(QPrinter::HighResolution);
        if (!setup.printer.isEmpty()) impressora.setPrinterName(setup.printer);
        QPrintDialog dialogo(&impressora, parent);
        // At least 1, so a document with no pages still gets a valid range in the dialog.
        dialogo.setMinMax(1, std::max(1, pageCount));
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
        if (dialogo.exec() != QDialog::Accepted) return false;
        setup.printer = impressora.printerName();
        setup.copies = impressora.copyCount();
        // Zero, in both fields, means the whole document, as PrintSetup defines it.
        setup.fromPage = impressora.printRange() == QPrinter::PageRange ? impressora.fromPage() : 0;
        setup.toPage = impressora.printRange() == QPrinter::PageRange ? impressora.toPage() : 0;
        // Filled only when the dialog printed to a PDF file; print() then exports there instead of
        // using a printer.
        setup.pdfFile =
            impressora.outputFormat() == QPrinter::PdfFormat ? impressora.outputFileName() : QString();
        return true;
    }
};

// Empty until printDialogService() or setPrintDialogService() fills it.
std::shared_ptr<PrintDialogService>& instalado() {
    static std::shared_ptr<PrintDialogService> servico;
    return servico;
}

} // namespace

struct PdfFile::Private {
    QString path;
    QSaveFile arquivo;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter pintor;
    QPageLayout papel;
    int paginas = 0;

    explicit Private(const QString& p) : path(p), arquivo(p) {}
    // The message carries QSaveFile's own error text, so it only explains file failures.
    [[noreturn]] void falha() const {
        throw ReportError(
            QObject::tr("Não foi possível gravar o arquivo \"%1\": %2").arg(path, arquivo.errorString()));
    }
};

PdfFile::PdfFile(const QString& path, const QString& title) {
    if (path.trimmed().isEmpty()) throw ReportError(QObject::tr("Informe o arquivo PDF a gravar."));
    d = std::make_unique<Private>(path);
    // The pages go to a temporary file beside the final one, renamed over it only when complete.
    if (!d->arquivo.open(QIODevice::WriteOnly)) d->falha();
    d->pdf = std::make_unique<QPdfWriter>(&d->arquivo);
    d->pdf->setResolution(720); // the document's own unit: no scaling
    d->pdf->setTitle(title);
    d->pdf->setCreator(QStringLiteral("BREXA - Sistemas Corporativos"));
}

PdfFile::~PdfFile() {
    // Not committed: the painter lets go of the writer and the temporary file is dropped.
    if (d && d->pintor.isActive()) d->pintor.end();
}

void PdfFile::add(const Document& document) {
    if (document.pageCount() == 0) return;
    const QPageLayout papel = layoutDe(document);
    for (int i = 0; i < document.pageCount(); ++i) {
        // The layout must be set before begin(), because begin() starts the first page with it.
        if (d->paginas == 0) {
            d->pdf->setPageLayout(papel);
            if (!d->pintor.begin(d->pdf.get()))
                throw ReportError(QObject::tr("Não foi possível gravar o arquivo \"%1\".").arg(d->path));
        } else {
            // A later document with different paper switches the layout before its page is opened.
            if (papel != d->papel) d->pdf->setPageLayout(papel);
            if (!d->pdf->newPage()) d->falha();
        }
        d->papel = papel;
        document.paintPage(d->pintor, i);
        ++d->paginas;
    }
}

int PdfFile::pageCount() const {
    return d->paginas;
}

void PdfFile::commit() {
    // No add() ever began the painter, so one is begun here to give the file one blank page.
    if (d->paginas == 0) {
        // A file without pages is still a PDF: one blank A4 page.
        d->pdf->setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!d->pintor.begin(d->pdf.get()))
            throw ReportError(QObject::tr("Não foi possível gravar o arquivo \"%1\".").arg(d->path));
    }
    d->pintor.end();
    // An earlier write error is checked first; commit() renames the temporary file over `path`
    // only when everything succeeded.
    if (d->arquivo.error() != QFileDevice::NoError || !d->arquivo.commit()) d->falha();
}

void exportPdf(const Document& document, const QString& path) {
    PdfFile arquivo(path, document.title);
    arquivo.add(document);
    arquivo.commit();
}

void exportPdf(Report& report, const QString& path) {
    exportPdf(report.run(), path);
}

QStringList printerNames() {
    return QPrinterInfo::availablePrinterNames();
}

QString defaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

void print(const Document& document, const PrintSetup& setup) {
    if (!setup.pdfFile.isEmpty()) {
        exportPdf(document, setup.pdfFile);
        return;
    }
    const QString nome = setup.printer.isEmpty() ? defaultPrinterName() : setup.printer;
    if (nome.isEmpty()) throw ReportError(QObject::tr("Nenhuma impressora está instalada nesta estação."));
    if (!printerNames().contains(nome))
        throw ReportError(QObject::tr("A impressora \"%1\" não está disponível.").arg(nome));
    // With 5 pages: from 0 and to 0 print 1..5; to 9 is clamped to 5; from 4 and to 2 throw. An
    // empty document gives 1 > 0 and also throws.
    const int primeira = std::max(1, setup.fromPage);
    const int ultima = setup.toPage > 0 ? std::min(setup.toPage, document.pageCount()) : document.pageCount();
    if (primeira > ultima)
        throw ReportError(QObject::tr("Não há páginas a imprimir no intervalo escolhido."));

    // Built from the checked printer info, so an unknown name never reaches the print system.
    QPrinter impressora(QPrinterInfo::printerInfo(nome), QPrinter::HighResolution);
    impressora.setFullPage(true);
    impressora.setPageLayout(layoutDe(document));
    impressora.setCopyCount(std::max(1, setup.copies));
    impressora.setDocName(document.title.isEmpty() ? QStringLiteral("Relatorio") : document.title);
    QPainter p;
    if (!p.begin(&impressora))
        throw ReportError(
            QObject::tr("Não foi possível iniciar a impressão na impressora \"%1\".").arg(nome));
    // Pages are drawn in 720 units per inch, matching the PDF writer, so a 1200 dpi printer scales
    // by 1200/720 ≈ 1.67.
    const double escala = impressora.resolution() / 720.0;
    p.scale(escala, escala);
    for (int i = primeira; i <= ultima; ++i) {
        // A new page is needed only between pages. A failure aborts the job so nothing partial is
        // sent.
        if (i > primeira && !impressora.newPage()) {
            impressora.abort();
            throw ReportError(QObject::tr("A impressão na impressora \"%1\" foi interrompida.").arg(nome));
        }
        // The range is 1-based; paintPage takes 0-based indexes.
        document.paintPage(p, i - 1);
    }
    if (!p.end() || impressora.printerState() == QPrinter::Error)
        throw ReportError(QObject::tr("A impressão na impressora \"%1\" falhou.").arg(nome));
}

PrintDialogService& printDialogService() {
    // Installs Qt's dialog on first use, or again after a null service was set.
    if (!instalado()) instalado() = std::make_shared<QtPrintDialogService>();
    return *instalado();
}

std::shared_ptr<PrintDialogService> setPrintDialogService(std::shared_ptr<PrintDialogService> service) {
    // Moving out leaves the slot empty before the new service is stored, so passing nullptr
    // restores the Qt dialog on the next call.
    std::shared_ptr<PrintDialogService> anterior = std::move(instalado());
    instalado() = std::move(service);
    return anterior;
}

bool printWithDialog(const Document& document, QWidget* parent) {
    PrintSetup setup;
    // The service starts from a default PrintSetup: default printer, one copy, all pages.
    if (!printDialogService().choose(setup, document.pageCount(), parent)) return false;
    print(document, setup);
    return true;
}

} // namespace brexa::report
