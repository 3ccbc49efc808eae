#include "report/Viewer.h"

#include "report/Output.h"
#include "report/Report.h"

#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace brexa::report {

Viewer::Viewer(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("ppViewer1"));
    // Always there, so fitting the page width does not make the bar come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void Viewer::setReport(Report* report) {
    m_report = report;
    m_doc = report ? report->run() : Document();
    m_cachePage = 0;
    mostra(pageCount() > 0 ? 1 : 0);
}

void Viewer::setDocument(Document document) {
    m_report = nullptr;
    m_doc = std::move(document);
    m_cachePage = 0;
    mostra(pageCount() > 0 ? 1 : 0);
}

void Viewer::regenerate() {
    if (!m_report) return;
    const int pagina = m_page;
    m_doc = m_report->run();
    m_cachePage = 0;
    mostra(std::clamp(pagina, pageCount() > 0 ? 1 : 0, pageCount()));
}

void Viewer::gotoPage(int page) {
    if (pageCount() == 0) return;
    mostra(std::clamp(page, 1, pageCount()));
}

void Viewer::mostra(int page) {
    const bool mudou = page != m_page;
    m_page = page;
    if (mudou) m_cachePage = 0;
    ajustaBarras();
    viewport()->update();
    if (mudou) emit pageChanged();
    defineStatus(pageCount() == 0 ? QObject::tr("Nenhuma página")
                                  : QObject::tr("Página %1 de %2").arg(m_page).arg(pageCount()));
}

void Viewer::defineStatus(const QString& status) {
    if (status == m_status) return;
    m_status = status;
    emit statusChanged();
}

void Viewer::setZoomSetting(ZoomSetting zoom) {
    m_zoom = zoom;
    m_cachePage = 0;
    ajustaBarras();
    viewport()->update();
}

void Viewer::setZoomPercentage(int percent) {
    m_percent = std::clamp(percent, 1, 1000);
    setZoomSetting(ZoomSetting::Percentage);
}

void Viewer::setDeadSpace(int pixels) {
    m_dead = std::max(0, pixels);
    m_cachePage = 0;
    ajustaBarras();
    viewport()->update();
}

double Viewer::scale() const {
    const QSizeF papel = m_doc.pageCount() > 0 ? m_doc.pageSizeMm() : QSizeF(210, 297);
    const double largura = std::max(1, viewport()->width() - 2 * m_dead);
    const double altura = std::max(1, viewport()->height() - 2 * m_dead);
    switch (m_zoom) {
    case ZoomSetting::PageWidth:
        return largura / papel.width();
    case ZoomSetting::WholePage:
        return std::min(largura / papel.width(), altura / papel.height());
    case ZoomSetting::Percentage:
        break;
    }
    return m_percent / 100.0 * logicalDpiX() / 25.4;
}

QSize Viewer::tamanhoPagina() const {
    const QSizeF papel = m_doc.pageCount() > 0 ? m_doc.pageSizeMm() : QSizeF(210, 297);
    const double s = scale();
    return QSize(int(std::lround(papel.width() * s)), int(std::lround(papel.height() * s)));
}

void Viewer::ajustaBarras() {
    const QSize pagina = tamanhoPagina();
    const QSize area = viewport()->size();
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    v->setRange(0, std::max(0, pagina.height() + 2 * m_dead - area.height()));
    v->setPageStep(area.height());
    h->setRange(0, std::max(0, pagina.width() + 2 * m_dead - area.width()));
    h->setPageStep(area.width());
}

void Viewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (m_zoom != ZoomSetting::Percentage) m_cachePage = 0;
    ajustaBarras();
}

void Viewer::scrollContentsBy(int, int) {
    viewport()->update();
}

void Viewer::paintEvent(QPaintEvent*) {
    if (m_page < 1) return;
    const QSize pagina = tamanhoPagina();
    if (m_cachePage != m_page || m_cache.size() != pagina) {
        m_cache = QPixmap(pagina);
        m_cache.fill(Qt::white);
        QPainter p(&m_cache);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        m_doc.paintPage(p, m_page - 1, QRectF(QPointF(0, 0), QSizeF(pagina)));
        m_cachePage = m_page;
    }
    QPainter p(viewport());
    const int largura = pagina.width() + 2 * m_dead;
    const int x = largura < viewport()->width() ? (viewport()->width() - pagina.width()) / 2
                                                : m_dead - horizontalScrollBar()->value();
    const int y = m_dead - verticalScrollBar()->value();
    p.fillRect(QRect(QPoint(x + 3, y + 3), pagina), palette().color(QPalette::Shadow));
    p.drawPixmap(x, y, m_cache);
}

bool Viewer::print() {
    return printWithDialog(m_doc, this);
}

} // namespace brexa::report
