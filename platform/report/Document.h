#pragma once
// The pages of a report once laid out: what to draw where, in a device-independent unit. The
// same pages paint on the screen viewer, a printer, a PDF file or an image.
#include "report/Definition.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QStringList>

#include <vector>

class QPainter;

namespace brexa::report {

// Drawing unit of the laid-out pages: 1/720 inch, a tenth of a point, so fonts take whole pixel
// sizes in it.
inline constexpr double kUnitsPerMm = 720.0 / 25.4;

struct DrawItem {
    enum class Kind : quint8 {
        Text,      // `text` from `pos` (its baseline start), clipped to `rect` when `clip`
        PageCount, // the number of pages, aligned by `align` in `rect` (known once all are laid out)
        Line,      // from rect.topLeft() to rect.bottomRight()
        Rect,      // outlined with `pen` (0: no outline), filled with `fill` (0: none)
        Image,     // images[image] in `rect`
    };
    Kind kind = Kind::Text;
    bool clip = false;
    quint16 font = 0;
    quint16 align = 0;
    QRgb color = 0xff000000;
    QRgb fill = 0;
    float pen = 0;
    int image = -1;
    QPointF pos;
    QRectF rect;
    QString text;
};

class Document {
public:
    QString title;
    QDateTime printedAt;

    int pageCount() const { return int(m_pages.size()); }
    // Paper size of the pages, millimetres, as printed (landscape is wider than tall).
    QSizeF pageSizeMm() const { return m_pageSizeMm; }
    void setPageSizeMm(const QSizeF& mm) { m_pageSizeMm = mm; }

    // Paints page `index` (0-based) on a painter whose coordinates are the document's unit,
    // origin at the paper's top-left corner.
    void paintPage(QPainter& painter, int index) const;
    // Paints the page scaled into `target` (painter coordinates).
    void paintPage(QPainter& painter, int index, const QRectF& target) const;
    // The page as an image at the resolution, on white.
    QImage pageImage(int index, double dpi) const;
    // The texts the page shows, in drawing order (page counts as printed).
    QStringList pageTexts(int index) const;

    // Building, for the layout.
    int fontIndex(const Font& font);
    const QFont& font(int index) const { return m_fonts[index]; }
    const QFontMetricsF& metrics(int index) const { return m_metrics[index]; }
    int addImage(const QImage& image);
    std::vector<DrawItem>& newPage() {
        m_pages.emplace_back();
        return m_pages.back();
    }
    std::vector<DrawItem>& page(int index) { return m_pages[index]; }
    const std::vector<DrawItem>& page(int index) const { return m_pages[index]; }

private:
    QString pageCountText() const { return QString::number(pageCount()); }
    QSizeF m_pageSizeMm;
    std::vector<std::vector<DrawItem>> m_pages;
    std::vector<Font> m_fontSpecs;
    std::vector<QFont> m_fonts;
    std::vector<QFontMetricsF> m_metrics;
    std::vector<QImage> m_images;
};

// Horizontal start of a text of `width` aligned in `rect`.
double alignedX(const QRectF& rect, double width, Qt::Alignment align);

} // namespace brexa::report
