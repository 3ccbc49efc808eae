#pragma once

// What a title's slip becomes: the viewer, the printer, a PDF file, a picture. Each operation
// chooses the title's layout, fills it (gbpreenchimento.h) and draws it (gbdocumento.h); a title
// the fill refuses (nosso número missing or invalid, a bank without a rule) raises its EgbErro
// before anything is shown, printed or written.

#include "bankslips/engine/gbcobranca.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace brexa::bankslips {

struct TMapaBoleto;

// Shows the slip in the report viewer and returns when the clerk closes it.
void Visualizar(TgbTitulo& titulo);
// Prints the slip on the station's default printer.
void Imprimir(TgbTitulo& titulo);

// Writes the slip to "<folder>/" + NomeArquivoPDFTitulo (the module's private temporary folder
// when `pasta` is empty) and returns the file's path. The first character of `Operacao` then
// prints ("I") or shows ("V") the slip; any other does nothing more. An `OrigemGeracao` other than
// "A" points the slip's printer at the station's PDF printer first (EscolherImpressoraPDF).
// `MensagemInstrucao` is cleared and given the instruction lines the slip prints. A folder that
// cannot be written raises report::ReportError and leaves no file behind.
QString GerarPDF(TgbTitulo& titulo, const QString& Operacao, const QString& OrigemGeracao,
                 QStringList& MensagemInstrucao, const QString& pasta = QString());

// The first of the printers, in their order, whose name holds "PDF" in any case; empty when none.
QString EscolherImpressoraPDF(const QStringList& impressoras);

// The general layout's first page as a black-and-white picture of 96 dots per inch (794 x 1123),
// whatever the bank.
QImage ImagemBoleto(TgbTitulo& titulo);
// The compensation slip cut out of ImagemBoleto: columns 35 to 762 of the 403 rows that start 25
// above the slip (at row 720 when the slip is not on the first page), stretched to ImagemBoleto's
// width and its height less 719 (794 x 404).
QImage ImagemFichaCompensacao(TgbTitulo& titulo);

// Many slips in one PDF, one after the other, written as they come so that a long run holds one
// slip at a time: the file appears at `caminho` on Concluir(), and without it nothing is left.
class TPdfBoletos {
public:
    explicit TPdfBoletos(const QString& caminho);
    ~TPdfBoletos();
    TPdfBoletos(const TPdfBoletos&) = delete;
    TPdfBoletos& operator=(const TPdfBoletos&) = delete;

    // Fills and draws the title's slip and adds its pages.
    void Adicionar(TgbTitulo& titulo);
    // Adds a slip already filled.
    void Adicionar(const TMapaBoleto& mapa);
    int Paginas() const;
    void Concluir();

private:
    struct Arquivo;
    std::unique_ptr<Arquivo> fArquivo;
};

} // namespace brexa::bankslips
