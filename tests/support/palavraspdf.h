#pragma once
// A PDF read back as a reader sees it: every word with its box (pdftotext -bbox), so a test can
// tell a value printed whole inside its column from one that runs out of it or is cut.
#include <QList>
#include <QRectF>
#include <QString>

namespace brexa::teste {

// A word of a PDF page and its box, in millimetres from the page's top-left corner.
struct PalavraDoPdf {
    QString texto;
    QRectF caixa;
};

// The words of one page of a PDF (from 1) as pdftotext lays them out, each with its box; a tool
// that fails gives no words and a warning.
QList<PalavraDoPdf> palavrasDoPdf(const QString& pdf, int pagina = 1);

// Whether `palavra` lies inside `caixa` (millimetres), give or take `folga`.
bool dentroDe(const QRectF& palavra, const QRectF& caixa, double folga = 0.1);

// Checks that `texto` is printed once, whole, inside `caixa` (millimetres): one word of that text
// has its centre there and lies inside it. Empty when so; otherwise what was found, to be shown.
QString confereNaCaixa(const QList<PalavraDoPdf>& palavras, const QString& texto, const QRectF& caixa);

// Checks an amount as the reader sees it: printed once, whole, inside `caixa`, touching no other
// word, and smaller than its font's full height `alturaCheia` (mm, as pdftotext measures a word
// of that font) only when at full height it would not have fit the box. Empty when so.
QString confereValor(const QList<PalavraDoPdf>& palavras, const QString& texto, const QRectF& caixa,
                     double alturaCheia);

// The height (mm) of the first word that begins with `inicio` (a text cut by its box may show
// only its beginning); 0 when there is none.
double alturaDe(const QList<PalavraDoPdf>& palavras, const QString& inicio);

} // namespace brexa::teste
