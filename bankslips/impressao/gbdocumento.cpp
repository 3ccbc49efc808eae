/*
 * Turns a filled slip map into a report::Document. Desenho creates the pages, then walks the
 * printed bands. For each band it sets the current page vector and the band's origin, both of
 * which the item methods append to and offset from, and draws the visible items in Ordem. The
 * map's geometry is in millimetres and is converted to report units with kUnitsPerMm. The
 * exception is the bar code, which stays in millimetres until each bar is placed so its widths can
 * be snapped to a picture's dots. Bank-mark pictures and font family substitutions are cached in
 * static hashes for the life of the process.
 */
#include "bankslips/impressao/gbdocumento.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brexa::bankslips {

namespace {

using report::DrawItem;
using report::kUnitsPerMm;

// Opaque black in QRgb's ARGB layout, used for every text, rule and bar.
constexpr QRgb preto = 0xff000000;

// A cut line: dashes of 1.5 mm with gaps of 1 mm.
constexpr double tracoMm = 1.5, vaoMm = 1.0;

// The installation's pictures of the bank marks, read once per file version: a run of slips of
// one bank reads its mark once.
QImage imagemDaMarca(const QString& arquivo) {
    struct Lida {
        QDateTime alterada;
        qint64 tamanho = -1;
        QImage imagem;
    };
    // Entries are keyed by path and never removed. A read that fails stores a null image, which
    // makes marca fall back to text.
    static QHash<QString, Lida> lidas;
    const QFileInfo info(arquivo);
    Lida& l = lidas[arquivo];
    // The default tamanho of -1 never equals a QFileInfo size, so the first lookup of a path
    // always reads the file. Later lookups reread only when the size or the modification time
    // changes.
    if (l.tamanho != info.size() || l.alterada != info.lastModified()) {
        QImageReader leitor(arquivo);
        leitor.setAutoTransform(true);
        l = {info.lastModified(), info.size(), leitor.read()};
    }
    return l.imagem;
}

// Draws one map into its own document. desenhar moves the document out, so each instance is meant
// for a single call, as DocumentoBoleto uses it.
class Desenho {
public:
    Desenho(const TMapaBoleto& mapa, const TOpcoesDocumentoBoleto& opcoes)
        : m(mapa), o(opcoes), familia(FamiliaFonteBoleto(mapa.FamiliaFonte)) {}

    report::Document desenhar() {
        doc.title = m.Titulo;
        doc.setPageSizeMm(m.Pagina);
        // At least one page is created even when the map gives zero or a negative count.
        for (int p = 0; p < std::max(1, m.Paginas); ++p)
            doc.newPage();
        for (const TBandaBoleto& banda : m.Bandas)
            if (banda.Impressa && banda.Pagina >= 0 && banda.Pagina < doc.pageCount()) desenharBanda(banda);
        return std::move(doc);
    }

private:
    void desenharBanda(const TBandaBoleto& banda) {
        // pagina and origem are the shared state that every item method below relies on; they are
        // valid only while a band is being drawn.
        pagina = &doc.page(banda.Pagina);
        origem = QPointF(m.Margens.left(), banda.Topo);
        // Items of a higher order over those of a lower one; equal orders in list order.
        std::vector<int> ordem(banda.Itens.size());
        std::iota(ordem.begin(), ordem.end(), 0);
        // stable_sort keeps list order among equal Ordem values. Orders 2, 1, 1 draw items 1, 2,
        // then 0, and later items are drawn over earlier ones.
        std::stable_sort(ordem.begin(), ordem.end(),
                         [&](int a, int b) { return banda.Itens.at(a).Ordem < banda.Itens.at(b).Ordem; });
        for (int k : ordem) {
            const TItemBoleto& item = banda.Itens.at(k);
            if (!item.Visivel) continue;
            // The bar code gets no converted rectangle because barras computes its own positions
            // in millimetres.
            const QRectF r = unidades(item.Retangulo.translated(origem));
            switch (item.Tipo) {
            case TTipoItemBoleto::Rotulo:
                texto(fonte(item.TamanhoFonte, item.Negrito), r, item.Texto, item.Alinhamento);
                break;
            case TTipoItemBoleto::Memo:
                memo(item, r);
                break;
            case TTipoItemBoleto::Linha:
                linha(item, r);
                break;
            case TTipoItemBoleto::Logotipo:
                marca(item, r);
                break;
            case TTipoItemBoleto::CodigoBarras:
                barras(item);
                break;
            }
        }
    }

    static QRectF unidades(const QRectF& mm) {
        return QRectF(mm.topLeft() * kUnitsPerMm, mm.size() * kUnitsPerMm);
    }

    int fonte(double pontos, bool negrito) {
        report::Font f;
        f.family = familia;
        f.size = pontos;
        f.bold = negrito;
        return doc.fontIndex(f);
    }

    // One line of text from the top of its place, cut at the place's edges when wider.
    void texto(int f, const QRectF& r, const QString& t, TAlinhamentoBoleto alinhamento,
               bool cortaEmbaixo = false) {
        if (t.isEmpty()) return;
        const QFontMetricsF& fm = doc.metrics(f);
        const double largura = fm.horizontalAdvance(t);
        double x = r.left();
        // Centring in a place 50 wide with text 30 wide gives x = left + 10. Text wider than its
        // place gets a negative offset and spills on both sides, then is clipped.
        if (alinhamento == TAlinhamentoBoleto::Direita) x = r.right() - largura;
        if (alinhamento == TAlinhamentoBoleto::Centro) x = r.left() + (r.width() - largura) / 2;
        DrawItem it;
        it.kind = DrawItem::Kind::Text;
        it.font = quint16(f);
        it.color = preto;
        // The position is the baseline, one ascent below the top of the place.
        it.pos = QPointF(x, r.top() + fm.ascent());
        it.rect = r;
        // The half-unit tolerance keeps text that fits within rounding from being clipped.
        it.clip = largura > r.width() + 0.5 || cortaEmbaixo;
        it.text = t;
        pagina->push_back(std::move(it));
    }

    // The memo's lines, each broken at word boundaries to the width, from the top down to the
    // bottom of its place; the line that reaches past the bottom is cut there.
    void memo(const TItemBoleto& item, const QRectF& r) {
        if (item.Texto.isEmpty()) return;
        const int f = fonte(item.TamanhoFonte, item.Negrito);
        const QFontMetricsF& fm = doc.metrics(f);
        const double altura = fm.lineSpacing();
        double y = r.top();
        for (const QString& paragrafo : item.Texto.split(QLatin1Char('\n'))) {
            for (const QString& l : quebrar(paragrafo, f, r.width())) {
                // Lines stop once less than half a unit of the place remains.
                if (y >= r.bottom() - 0.5) return;
                // The last line's box is shortened to the place's bottom, and it is clipped when
                // the font's full height crosses that bottom.
                texto(f, QRectF(r.left(), y, r.width(), std::min(altura, r.bottom() - y)), l,
                      item.Alinhamento, y + fm.height() > r.bottom() + 0.5);
                y += altura;
            }
        }
    }

    QStringList quebrar(const QString& paragrafo, int f, double largura) {
        // An empty paragraph still yields one empty line, so a blank line in the memo advances y
        // even though texto draws nothing for it.
        if (paragrafo.isEmpty() || doc.metrics(f).horizontalAdvance(paragrafo) <= largura + 0.5)
            return {paragrafo};
        QStringList linhas;
        QTextLayout tl(paragrafo, doc.font(f));
        QTextOption op;
        // A word wider than the place is broken inside the word rather than overflowing.
        op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        tl.setTextOption(op);
        tl.beginLayout();
        for (QTextLine l = tl.createLine(); l.isValid(); l = tl.createLine()) {
            l.setLineWidth(largura);
            // Trimming removes the spaces left at each break.
            linhas << paragrafo.mid(l.textStart(), l.textLength()).trimmed();
        }
        tl.endLayout();
        return linhas;
    }

    void segmento(const QPointF& de, const QPointF& ate, double espessura) {
        DrawItem it;
        it.kind = DrawItem::Kind::Line;
        it.color = preto;
        it.pen = float(espessura);
        it.rect = QRectF(de, ate);
        pagina->push_back(std::move(it));
    }

    // A rule along the longer side of its place; a cut line in dashes.
    void linha(const TItemBoleto& item, const QRectF& r) {
        // A square place counts as horizontal.
        const bool horizontal = r.width() >= r.height();
        const QPointF de = r.topLeft();
        const QPointF ate = horizontal ? QPointF(r.right(), r.top()) : QPointF(r.left(), r.bottom());
        const double espessura = item.LarguraLinha * kUnitsPerMm;
        if (!item.Tracejada) {
            segmento(de, ate, espessura);
            return;
        }
        const double comprimento = horizontal ? r.width() : r.height();
        const QPointF passo = horizontal ? QPointF(1, 0) : QPointF(0, 1);
        // Each step is 2.5 mm, and the last dash is cut at the end of the rule. For a 6 mm rule,
        // dashes cover 0–1.5, 2.5–4 and 5–6 mm.
        for (double s = 0; s < comprimento; s += (tracoMm + vaoMm) * kUnitsPerMm)
            segmento(de + passo * s, de + passo * std::min(comprimento, s + tracoMm * kUnitsPerMm),
                     espessura);
    }

    // The installation's picture of the mark, fitted into the box; without one the box names the
    // bank: its name where the box is wide enough, else its code.
    void marca(const TItemBoleto& item, const QRectF& r) {
        if (!item.ArquivoImagem.isEmpty()) {
            const QImage imagem = imagemDaMarca(item.ArquivoImagem);
            if (!imagem.isNull()) {
                // The picture keeps its aspect ratio; it is left-aligned and centred vertically in
                // the box.
                const QSizeF s = QSizeF(imagem.size()).scaled(r.size(), Qt::KeepAspectRatio);
                DrawItem it;
                it.kind = DrawItem::Kind::Image;
                it.image = doc.addImage(imagem);
                it.rect = QRectF(r.left(), r.top() + (r.height() - s.height()) / 2, s.width(), s.height());
                pagina->push_back(std::move(it));
                return;
            }
        }
        const QString nome = item.Texto.trimmed();
        const int f = fonte(item.TamanhoFonte, true);
        const QFontMetricsF& fm = doc.metrics(f);
        // The name is used only in a box at least 25 mm wide; otherwise the bank code is drawn
        // centred.
        const bool cabeNome = !nome.isEmpty() && r.width() >= 25 * kUnitsPerMm;
        const QString t = cabeNome ? nome : item.CodigoBanco;
        // A long name takes a smaller size rather than being cut.
        const double largura = fm.horizontalAdvance(t);
        // For example, a size of 10 with a box 40 wide and text 80 wide becomes 5. The 5-point
        // floor can still leave the text too wide, in which case texto clips it.
        const int usada = largura > r.width() && largura > 0
                              ? fonte(std::max(5.0, item.TamanhoFonte * r.width() / largura), true)
                              : f;
        const QFontMetricsF& fu = doc.metrics(usada);
        // The text is centred vertically but never starts above the box's top.
        const double topo = r.top() + std::max(0.0, (r.height() - fu.height()) / 2);
        texto(usada, QRectF(r.left(), topo, r.width(), fu.height()), t,
              cabeNome ? TAlinhamentoBoleto::Esquerda : TAlinhamentoBoleto::Centro);
    }

    // The interleaved 2 of 5 symbol from the map's pattern: elements alternate bar and space from
    // the left edge, 0 narrow, 1 wide.
    void barras(const TItemBoleto& item) {
        const QString& padrao = item.Barras;
        if (padrao.isEmpty() || item.LarguraEstreita <= 0) return;
        for (QChar c : padrao)
            if (c != QLatin1Char('0') && c != QLatin1Char('1')) return; // no code to draw
        // Widths stay in millimetres here.
        double estreita = item.LarguraEstreita, larga = item.LarguraEstreita * item.RazaoLarga;
        const QRectF lugar = item.Retangulo.translated(origem);
        double x = lugar.left();
        if (o.BarrasEmPontosPorPolegada > 0) {
            // At 96 dpi a dot is about 0.2646 mm. A narrow bar of 0.33 mm rounds to 1 dot, and a
            // ratio of 3 makes the wide bar 3 dots. The wide bar is always at least one dot wider
            // than the narrow one.
            const double ponto = 25.4 / o.BarrasEmPontosPorPolegada;
            const double n = std::max(1.0, std::round(estreita / ponto));
            estreita = n * ponto;
            larga = std::max(n + 1, std::round(n * item.RazaoLarga)) * ponto;
            // The start is snapped to the picture's dot grid, counted from InicioDosPontosMm.
            x = o.InicioDosPontosMm + std::round((x - o.InicioDosPontosMm) / ponto) * ponto;
        }
        const double topo = lugar.top() * kUnitsPerMm, altura = lugar.height() * kUnitsPerMm;
        for (qsizetype i = 0; i < padrao.size(); ++i) {
            const double w = padrao.at(i) == QLatin1Char('1') ? larga : estreita;
            // Even positions are bars and odd ones are spaces; spaces only advance x.
            if (i % 2 == 0) {
                DrawItem it;
                it.kind = DrawItem::Kind::Rect;
                it.fill = preto;
                it.rect = QRectF(x * kUnitsPerMm, topo, w * kUnitsPerMm, altura);
                pagina->push_back(std::move(it));
            }
            x += w;
        }
    }

    const TMapaBoleto& m;
    const TOpcoesDocumentoBoleto& o;
    const QString familia;
    report::Document doc;
    std::vector<DrawItem>* pagina = nullptr;
    QPointF origem;
};

} // namespace

// Only "Arial" is ever replaced, and only when the station lacks it and has Liberation Sans. Each
// answer is cached for the process's lifetime, so a font installed later is not noticed.
QString FamiliaFonteBoleto(const QString& familia) {
    static QHash<QString, QString> escolhidas;
    auto it = escolhidas.constFind(familia);
    if (it != escolhidas.constEnd()) return *it;
    QString usada = familia;
    if (familia.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 &&
        !QFontDatabase::hasFamily(familia) && QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        usada = QStringLiteral("Liberation Sans");
    escolhidas.insert(familia, usada);
    return usada;
}

report::Document DocumentoBoleto(const TMapaBoleto& mapa, const TOpcoesDocumentoBoleto& opcoes) {
    return Desenho(mapa, opcoes).desenhar();
}

} // namespace brexa::bankslips
