#pragma once
// The screen viewer of a report: one page at a time on a grey desk, page navigation, zoom, a
// status text and printing. Screens put their buttons around it (the report viewer form).
#include "report/Document.h"

#include <QAbstractScrollArea>
#include <QPixmap>

namespace brexa::report {

class Report;

class Viewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit Viewer(QWidget* parent = nullptr);

    // Runs the report and shows its first page. The report stays the caller's.
    void setReport(Report* report);
    Report* report() const { return m_report; }
    // Shows pages laid out elsewhere; there is then no report to run again.
    void setDocument(Document document);
    const Document& document() const { return m_doc; }
    // Runs the report again, staying on the page shown (the last one when there are fewer now).
    void regenerate();

    int pageCount() const { return m_doc.pageCount(); }
    // The page shown, from 1; 0 without pages.
    int absolutePageNo() const { return m_page; }
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(m_page - 1); }
    void nextPage() { gotoPage(m_page + 1); }
    void lastPage() { gotoPage(pageCount()); }
    // A page before the first or after the last shows the first or the last.
    void gotoPage(int page);

    ZoomSetting zoomSetting() const { return m_zoom; }
    void setZoomSetting(ZoomSetting zoom);
    // The percentage of the Percentage setting (100: the paper's real size on the screen).
    int zoomPercentage() const { return m_percent; }
    void setZoomPercentage(int percent);
    // Screen pixels per millimetre of paper at the present zoom.
    double scale() const;
    // Grey space around the page, pixels.
    int deadSpace() const { return m_dead; }
    void setDeadSpace(int pixels);

    QString status() const { return m_status; }

    // Asks the printer question and prints the pages; false when the user cancelled.
    bool print();

signals:
    void pageChanged();
    void statusChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void mostra(int page);
    void ajustaBarras();
    void defineStatus(const QString& status);
    QSize tamanhoPagina() const;

    Report* m_report = nullptr;
    Document m_doc;
    int m_page = 0;
    ZoomSetting m_zoom = ZoomSetting::PageWidth;
    int m_percent = 100;
    int m_dead = 30;
    QString m_status;
    QPixmap m_cache; // the page shown, at the present zoom
    int m_cachePage = 0;
};

} // namespace brexa::report
