#pragma once

// A slip layout as a report engine draws it: an A4 page, the four bands in print order and, in
// each band, its named items (labels, memos, bank-mark boxes, the bar code, rules) with their
// captions, visibility, fonts and positions in millimetres. DesenhoBoleto gives a layout as
// designed; the fill (gbpreenchimento.h) writes a title into it; nothing here paints.

#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace brexa::bankslips {

// The four printed layouts: the general one, Banestes (021), Caixa (104) and HSBC (399) without
// registration.
enum class TLayoutBoleto { Boleto, Boleto021, Boleto104, BoletoSemRegistro };

// "TBoleto", "TBoleto021", "TBoleto104", "TBoletoSemRegistro".
QString NomeLayout(TLayoutBoleto layout);

enum class TTipoItemBoleto {
    Rotulo,       // one line of text, clipped to its rectangle
    Memo,         // lines of text separated by '\n', top-aligned, clipped
    Logotipo,     // a bank-mark box: the installation's picture, else the bank's code and name
    CodigoBarras, // the interleaved 2 of 5 symbol of the 44-digit code, drawn as bars
    Linha,        // a rule along the rectangle's longer side
};

enum class TAlinhamentoBoleto { Esquerda, Centro, Direita };

struct TItemBoleto {
    // The control's name on the layout ("txtNossoNumero3", "lblCarteira2", "imgNomeBancoItau");
    // rules have none.
    QString Nome;
    TTipoItemBoleto Tipo = TTipoItemBoleto::Rotulo;
    // Millimetres from the band's top-left corner (the band starts at the page's left margin).
    QRectF Retangulo;
    // Rotulo: the caption; Memo: its lines joined by '\n'; Logotipo: the bank's name;
    // CodigoBarras: the 44 digits.
    QString Texto;
    bool Visivel = true;
    double TamanhoFonte = 6; // points
    bool Negrito = false;
    TAlinhamentoBoleto Alinhamento = TAlinhamentoBoleto::Esquerda;
    // Stacking: an item of higher order is drawn over the ones of lower order; equal orders in
    // list order.
    int Ordem = 0;

    // Linha: a cut line is dashed; every rule is LarguraLinha thick.
    bool Tracejada = false;
    double LarguraLinha = 0.2;

    // Logotipo: the bank whose mark the box holds, and the installation's picture of that mark
    // (empty when it has none: the box then shows CodigoBanco and Texto).
    QString CodigoBanco;
    QString ArquivoImagem;

    // CodigoBarras: element pattern (0 narrow, 1 wide; bars at even positions, from the left
    // edge of the rectangle), the narrow element's width in millimetres and wide to narrow.
    QString Barras;
    double LarguraEstreita = 0;
    double RazaoLarga = 3;
};

struct TBandaBoleto {
    // "QRBandComprovanteEntrega", "QRSubDetail1", "QRFichaRegistro", "bandDetalhe".
    QString Nome;
    double Altura = 0; // millimetres
    bool Impressa = true;
    // Where Paginar put a printed band: its page (from 0) and its top edge in millimetres from
    // the top of that page.
    int Pagina = 0;
    double Topo = 0;
    QList<TItemBoleto> Itens;
};

struct TMapaBoleto {
    TLayoutBoleto Layout = TLayoutBoleto::Boleto;
    // The report's title: the print job's and the PDF document's name.
    QString Titulo;
    QSizeF Pagina{210, 297};         // A4 portrait, millimetres
    QMarginsF Margens{10, 5, 10, 0}; // left, top, right, bottom
    QString FamiliaFonte = QStringLiteral("Arial");
    QList<TBandaBoleto> Bandas; // in print order
    // Pages the printed bands take (Paginar).
    int Paginas = 1;
    // The instruction lines as the payer's receipt prints them.
    QStringList Instrucoes;

    // The item of that name in any band, or nullptr when the layout has none.
    TItemBoleto* Item(const QString& nome);
    const TItemBoleto* Item(const QString& nome) const;
    TBandaBoleto* Banda(const QString& nome);
    const TBandaBoleto* Banda(const QString& nome) const;

    // Where the design put each named item (band, item); Item() trusts it only while the name
    // found there still matches, and searches otherwise.
    std::shared_ptr<const QHash<QString, std::pair<int, int>>> Indice;

    // Lays the printed bands on pages in order, as a banded report does: a band starts on a new
    // page when it does not fit below the one before.
    void Paginar();
    // An item's rectangle on its band's page, in millimetres from the page's top-left corner.
    QRectF RetanguloNaPagina(const TBandaBoleto& banda, const TItemBoleto& item) const;
};

// Bands of every layout.
inline constexpr const char* BandaComprovanteEntrega = "QRBandComprovanteEntrega";
inline constexpr const char* BandaReciboPagador = "QRSubDetail1";
inline constexpr const char* BandaFichaRegistro = "QRFichaRegistro";
inline constexpr const char* BandaFichaCompensacao = "bandDetalhe";

// The layout as designed: bands, fixed captions, rules, fonts and positions; the fields empty,
// every band printed, every bank mark hidden.
TMapaBoleto DesenhoBoleto(TLayoutBoleto layout);

} // namespace brexa::bankslips
