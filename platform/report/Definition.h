#pragma once
// A report layout as a value: the page, the bands with their printables, the groups. Reports are
// written in C++ with the small builder below; the same value saves to and loads from JSON, so
// a layout can also be kept as data (in the database) and loaded when it prints.
//
// Positions and sizes are millimetres, relative to the band's top-left corner; font sizes are
// points.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <deque>
#include <stdexcept>
#include <vector>

namespace brexa::report {

// A failure of the report layer: a layout that cannot be read, an output that cannot be written,
// a printer that is not there. The message is meant for the clerk.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

enum class BandKind {
    Title,        // once, on the first page, under the page header
    PageHeader,   // top of every page
    ColumnHeader, // under the page header (and the title) on every page
    GroupHeader,  // when a group's value starts
    Detail,       // once per record of the main data
    GroupFooter,  // when a group's value ends
    Summary,      // once, after the last record
    PageFooter,   // bottom of every page
    SubDetailHeader, // a sub-detail's, before its rows
    SubDetail,       // once per row of a sub-detail's data
    SubDetailFooter, // a sub-detail's, after its rows
};

enum class ElementKind {
    Label,   // fixed text
    Field,   // a column of a dataset, formatted; with an aggregate, a total
    SysData, // page number, page count, print date and time
    Memo,    // text wrapped to the width; the band grows with it and it breaks across pages
    Line,    // from the rectangle's top-left to its bottom-right corner
    Box,     // the rectangle, outlined and optionally filled
    Image,   // a picture fitted to the rectangle (kept from the layout, a blob column, or set at run time)
    BarCode, // drawn as vector bars
};

enum class SysData { PageNumber, PageCount, Date, Time, DateTime };

// Totals over the detail records printed: in a group footer over the group, in the page footer
// over the page, anywhere else over the report so far.
enum class Aggregate { None, Sum, Count, Min, Max, Average };

enum class Symbology { Interleaved2of5, QRCode };

struct Font {
    QString family = QStringLiteral("Arial");
    double size = 8; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;
    QRectF rect;     // mm, inside the band
    QString text;    // label caption; memo or bar code text when no field is named
    QString dataSet; // alias of the data the field comes from; empty: the report's main data
    QString field;   // column of that data
    QString format;  // display format ("###,##0.00", "dd/mm/yyyy"); empty: the field's own
    Aggregate aggregate = Aggregate::None;
    SysData sysData = SysData::PageNumber;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    Font font;
    // A number wider than its rectangle prints smaller, down to this size (points), rather than
    // lose digits; smaller still would not fit, so it prints whole at this size. Texts are cut.
    double minFontSize = 4;
    QColor color = Qt::black; // text, line and bar colour
    QColor fill;              // box fill; invalid: none
    double penWidth = 0.2;    // mm, lines and box outlines
    bool visible = true;
    bool stretch = true;    // memo: the band grows to hold all its text
    QImage picture;         // image
    bool keepAspect = true; // image: fitted without distortion, centred
    Symbology symbology = Symbology::Interleaved2of5;
    double moduleMm = 0.25; // bar code: narrow bar (QR: module) width; 0 fits the rectangle
    int tag = 0;            // free for the report's code; not saved

    // Builder conveniences.
    Element& bold(bool on = true) {
        font.bold = on;
        return *this;
    }
    Element& fontSize(double points) {
        font.size = points;
        return *this;
    }
    Element& shrinkTo(double points) {
        minFontSize = points;
        return *this;
    }
    Element& align(Qt::Alignment a) {
        alignment = a;
        return *this;
    }
    Element& withFormat(const QString& f) {
        format = f;
        return *this;
    }
    Element& from(const QString& alias) {
        dataSet = alias;
        return *this;
    }
    Element& total(Aggregate a) {
        aggregate = a;
        return *this;
    }
    Element& hidden() {
        visible = false;
        return *this;
    }
};

// Printables, as the builder makes them.
Element label(const QString& name, const QRectF& mm, const QString& text);
Element field(const QString& name, const QRectF& mm, const QString& field, const QString& format = {});
Element memo(const QString& name, const QRectF& mm, const QString& field);
Element memoText(const QString& name, const QRectF& mm, const QString& text);
Element sysData(const QString& name, const QRectF& mm, SysData what, const QString& format = {});
Element line(const QString& name, const QPointF& fromMm, const QPointF& toMm, double penMm = 0.2);
Element box(const QString& name, const QRectF& mm, double penMm = 0.2, const QColor& fill = {});
Element image(const QString& name, const QRectF& mm, const QImage& picture = {});
// The data is the element's text, or the field's value when a field is named.
Element barCode(const QString& name, const QRectF& mm, Symbology symbology, const QString& data,
                double moduleMm = 0.25);

struct Band {
    BandKind kind = BandKind::Detail;
    QString name;
    double height = 5; // mm; a band with a stretching memo grows
    bool visible = true;
    bool newPage = false; // start a new page before the band (not on an empty page)
    std::vector<Element> elements;

    Element& add(Element e) {
        elements.push_back(std::move(e));
        return elements.back();
    }
    Element* find(const QString& name);
    const Element* find(const QString& name) const;
};

// Records whose key field(s) ("A" or "A;B") hold the same values make one group. Groups nest in
// the order they were added (the first is the outermost).
struct Group {
    QString name;
    QString key;
    Band header;
    Band footer;
};

// A band over a second dataset (by its alias) printed after each printed record of the main
// data: the dataset is reopened for that record (its before-open event reads the main data's
// current record), then the header, one detail per row and the footer print in the flow of the
// page, breaking across pages like any band. Totals in its footer run over the rows
// of that one opening. Sub-details print in the order they were added.
struct SubDetail {
    QString name;
    QString dataSet;
    Band header;
    Band detail;
    Band footer;
};

struct PageSetup {
    QString paper = QStringLiteral("A4"); // A3, A4, A5, Letter, Legal, or Custom
    QSizeF customMm{210, 297};            // portrait width and height of Custom paper
    bool landscape = false;
    double left = 10, top = 10, right = 10, bottom = 10; // margins, mm

    // The paper's width and height as printed (landscape swaps them).
    QSizeF sizeMm() const;
    double contentWidthMm() const { return sizeMm().width() - left - right; }
    bool operator==(const PageSetup&) const = default;
};

struct ReportDefinition {
    QString name;
    QString title; // the document's title (PDF properties, print job name)
    PageSetup page;
    // A deque, so a band or group the builder handed out stays valid while others are added.
    std::deque<Band> bands; // one of each kind but groups' (order of printing is by kind)
    std::deque<Group> groups;
    std::deque<SubDetail> subDetails;

    Band& addBand(BandKind kind, const QString& name, double heightMm);
    Group& addGroup(const QString& name, const QString& key, double headerMm, double footerMm);
    // Bands named name + "Header", name, name + "Footer"; a height of 0 leaves that band out.
    SubDetail& addSubDetail(const QString& name, const QString& alias, double headerMm, double detailMm,
                            double footerMm);
    Band* band(BandKind kind);
    const Band* band(BandKind kind) const;
    Band* band(const QString& name);
    Element* element(const QString& name);
    const Element* element(const QString& name) const;

    // JSON form: {"name", "title", "page": {...}, "bands": [...], "groups": [...],
    // "subDetails": [{"name", "dataSet", "header", "detail", "footer"}]}. Reading
    // refuses an unknown kind or a malformed value with a ReportError naming where it is.
    QJsonObject toJson() const;
    static ReportDefinition fromJson(const QJsonObject& json);
    QByteArray save() const;
    static ReportDefinition load(const QByteArray& json);
};

} // namespace brexa::report
