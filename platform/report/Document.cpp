/*
 * Lays out nothing itself; it paints pages the layout has filled with DrawItems. While building,
 * fontIndex and addImage intern fonts and pictures and return indexes that items store. paintPage
 * replays one page's items in order on a painter in the 1/720-inch unit, and the scaled paintPage,
 * pageImage and pageTexts build on that replay or on the item list. Page counts are filled in from
 * pageCount() when painted, so they show the total pages at that moment.
 */
#include "report/Document.h"

#include <QPainter>

#include <cmath>

namespace brexa::report {

// Right takes precedence over HCenter; any other flag starts at the left edge. Example: left 100,
// width 200, a text 50 wide centred starts at 175.
double alignedX(const QRectF& rect, double width, Qt::Alignment align) {
    if (align & Qt::AlignRight) return rect.right() - width;
    if (align & Qt::AlignHCenter) return rect.left() + (rect.width() - width) / 2;
    return rect.left();
}

// Fonts are shared by value with a linear search; the index goes into DrawItem::font and indexes
// m_fonts and m_metrics, which grow together and stay the same length.
int Document::fontIndex(const Font& font) {
    for (std::size_t i = 0; i < m_fontSpecs.size(); ++i)
        if (m_fontSpecs[i] == font) return int(i);
    QFont f(font.family);
    // Whole pixels of the document's unit: a tenth of a point.
    f.setPixelSize(std::max(1, int(std::lround(font.size * 10))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // Outlines without hinting measure the same at every resolution, so the screen and the
    // paper break lines alike.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures or kerning for Latin text: a copied "fi" stays two letters, and pages lay out
    // faster.
    f.setStyleStrategy(QFont::PreferNoShaping);
    m_fontSpecs.push_back(font);
    m_fonts.push_back(f);
    m_metrics.emplace_back(f);
    return int(m_fonts.size() - 1);
}

// Images match by cacheKey, so copies of one QImage share a slot, while an equal picture loaded
// separately gets its own.
int Document::addImage(const QImage& image) {
    for (std::size_t i = 0; i < m_images.size(); ++i)
        if (m_images[i].cacheKey() == image.cacheKey()) return int(i);
    m_images.push_back(image);
    return int(m_images.size() - 1);
}

void Document::paintPage(QPainter& p, int index, const QRectF& target) const {
    const QSizeF unidades = m_pageSizeMm * kUnitsPerMm;
    p.save();
    p.translate(target.topLeft());
    // An A4 page is 210 mm, about 5953 units wide, so a target 595 wide scales by about 0.1.
    p.scale(target.width() / unidades.width(), target.height() / unidades.height());
    paintPage(p, index);
    p.restore();
}

void Document::paintPage(QPainter& p, int index) const {
    if (index < 0 || index >= pageCount()) return;
    // fonte, cor and comCaneta remember what the painter holds, so consecutive texts skip repeated
    // setFont and setPen calls.
    int fonte = -1;
    QRgb cor = 0;
    bool comCaneta = false;
    auto usaFonte = [&](int f) {
        if (f != fonte) {
            p.setFont(m_fonts[f]);
            fonte = f;
        }
    };
    auto usaCor = [&](QRgb c) {
        if (!comCaneta || c != cor) {
            p.setPen(QPen(QColor::fromRgba(c)));
            cor = c;
            comCaneta = true;
        }
    };
    for (const DrawItem& it : m_pages[index]) {
        switch (it.kind) {
        case DrawItem::Kind::Text:
            usaFonte(it.font);
            usaCor(it.color);
            if (it.clip) {
                p.save();
                p.setClipRect(it.rect, Qt::IntersectClip);
                p.drawText(it.pos, it.text);
                p.restore();
                // After restore the cached font and pen are forgotten, so the next text sets both
                // again.
                fonte = -1;
                comCaneta = false;
            } else {
                p.drawText(it.pos, it.text);
            }
            break;
        case DrawItem::Kind::PageCount: {
            usaFonte(it.font);
            usaCor(it.color);
            const QString texto = pageCountText();
            const QFontMetricsF& fm = m_metrics[it.font];
            p.drawText(
                QPointF(alignedX(it.rect, fm.horizontalAdvance(texto), Qt::Alignment(it.align)), it.pos.y()),
                texto);
            break;
        }
        case DrawItem::Kind::Line: {
            QPen caneta(QColor::fromRgba(it.color), it.pen);
            caneta.setCapStyle(Qt::FlatCap);
            p.setPen(caneta);
            // Lines and boxes replace the pen, so the next text must set its colour again.
            comCaneta = false;
            p.drawLine(it.rect.topLeft(), it.rect.bottomRight());
            break;
        }
        case DrawItem::Kind::Rect:
            if (it.fill) p.fillRect(it.rect, QColor::fromRgba(it.fill));
            if (it.pen > 0) {
                QPen caneta(QColor::fromRgba(it.color), it.pen);
                caneta.setJoinStyle(Qt::MiterJoin);
                p.setPen(caneta);
                // Without NoBrush, drawRect would also fill with whatever brush the painter holds.
                p.setBrush(Qt::NoBrush);
                comCaneta = false;
                p.drawRect(it.rect);
            }
            break;
        case DrawItem::Kind::Image:
            p.drawImage(it.rect, m_images[it.image]);
            break;
        }
    }
}

QImage Document::pageImage(int index, double dpi) const {
    // A4 at 300 dpi: 210 / 25.4 × 300 gives about 2480 pixels wide.
    const QSizeF pol = m_pageSizeMm / 25.4;
    QImage img(QSize(int(std::lround(pol.width() * dpi)), int(std::lround(pol.height() * dpi))),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    // Format_RGB32 has no alpha, so the page is filled white before painting.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintPage(p, index, QRectF(QPointF(0, 0), QSizeF(img.size())));
    return img;
}

QStringList Document::pageTexts(int index) const {
    QStringList textos;
    if (index < 0 || index >= pageCount()) return textos;
    for (const DrawItem& it : m_pages[index]) {
        if (it.kind == DrawItem::Kind::Text) textos << it.text;
        // Page-count items contribute the current total, as paintPage would draw it.
        if (it.kind == DrawItem::Kind::PageCount) textos << pageCountText();
    }
    return textos;
}

} // namespace brexa::report
