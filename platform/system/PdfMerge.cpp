#include "system/PdfMerge.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <vector>

namespace brexa {

void mergePdfs(const QStringList& inputs, const QString& output) {
    QPDF saida;
    saida.emptyPDF();
    QPDFPageDocumentHelper paginasSaida(saida);
    // The inputs stay open until the output is written: copied pages still read their streams.
    std::vector<std::unique_ptr<QPDF>> entradas;
    for (const QString& caminho : inputs) {
        auto entrada = std::make_unique<QPDF>();
        entrada->processFile(QFile::encodeName(caminho).constData());
        for (QPDFPageObjectHelper& pagina : QPDFPageDocumentHelper(*entrada).getAllPages())
            paginasSaida.addPage(pagina, false);
        entradas.push_back(std::move(entrada));
    }
    QPDFWriter escritor(saida, QFile::encodeName(output).constData());
    escritor.write();
}

} // namespace brexa
