#include "report/Definition.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPageSize>

namespace brexa::report {

namespace {

Element make(ElementKind kind, const QString& name, const QRectF& mm) {
    Element e;
    e.kind = kind;
    e.name = name;
    e.rect = mm;
    return e;
}

// Names of the enumerations as the JSON form spells them, in enumeration order.
const char* const kBandNames[] = {"title",       "pageHeader",      "columnHeader", "groupHeader",
                                  "detail",      "groupFooter",     "summary",      "pageFooter",
                                  "subDetailHeader", "subDetail", "subDetailFooter"};
const char* const kElementNames[] = {"label", "field", "sysData", "memo", "line", "box", "image", "barCode"};
const char* const kSysNames[] = {"pageNumber", "pageCount", "date", "time", "dateTime"};
const char* const kAggregateNames[] = {"none", "sum", "count", "min", "max", "average"};
const char* const kSymbologyNames[] = {"interleaved2of5", "qrCode"};

template <std::size_t N> QString nameOf(const char* const (&names)[N], int value) {
    return QString::fromLatin1(names[value]);
}

// Reading keeps the path of what it reads, so a refusal says where the bad value is.
class Reader {
public:
    [[noreturn]] void fail(const QString& path, const QString& what) const {
        throw ReportError(QObject::tr("Layout de relatório inválido em %1: %2").arg(path, what));
    }

    template <std::size_t N>
    int enumValue(const char* const (&names)[N], const QJsonObject& o, const char* key, int dflt,
                  const QString& path) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return dflt;
        const QString s = v.toString();
        for (std::size_t i = 0; i < N; ++i)
            if (s == QLatin1String(names[i])) return int(i);
        fail(path + QLatin1Char('.') + QLatin1String(key), QObject::tr("valor desconhecido \"%1\"").arg(s));
    }

    double number(const QJsonObject& o, const char* key, double dflt, const QString& path) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return dflt;
        if (!v.isDouble()) fail(path + QLatin1Char('.') + QLatin1String(key), QObject::tr("número esperado"));
        return v.toDouble();
    }

    QRectF rect(const QJsonObject& o, const QString& path) const {
        const QJsonValue v = o.value(QLatin1String("rect"));
        if (v.isUndefined()) return {};
        const QJsonArray a = v.toArray();
        if (a.size() != 4) fail(path + QStringLiteral(".rect"), QObject::tr("quatro números esperados"));
        for (const QJsonValue& x : a)
            if (!x.isDouble()) fail(path + QStringLiteral(".rect"), QObject::tr("quatro números esperados"));
        return QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    }

    QColor color(const QJsonObject& o, const char* key, const QColor& dflt, const QString& path) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return dflt;
        if (v.isNull() || v.toString().isEmpty()) return QColor();
        const QColor c = QColor::fromString(v.toString());
        if (!c.isValid()) fail(path + QLatin1Char('.') + QLatin1String(key), QObject::tr("cor inválida"));
        return c;
    }

    Element element(const QJsonObject& o, const QString& path) const {
        Element e;
        if (!o.contains(QLatin1String("kind"))) fail(path, QObject::tr("falta o tipo do elemento"));
        e.kind = ElementKind(enumValue(kElementNames, o, "kind", 0, path));
        e.name = o.value(QLatin1String("name")).toString();
        e.rect = rect(o, path);
        e.text = o.value(QLatin1String("text")).toString();
        e.dataSet = o.value(QLatin1String("dataSet")).toString();
        e.field = o.value(QLatin1String("field")).toString();
        e.format = o.value(QLatin1String("format")).toString();
        e.aggregate = Aggregate(enumValue(kAggregateNames, o, "aggregate", 0, path));
        e.sysData = SysData(enumValue(kSysNames, o, "sysData", 0, path));
        e.alignment = alignment(o, path);
        const QJsonObject f = o.value(QLatin1String("font")).toObject();
        if (f.contains(QLatin1String("family"))) e.font.family = f.value(QLatin1String("family")).toString();
        e.font.size = number(f, "size", e.font.size, path + QStringLiteral(".font"));
        e.font.bold = f.value(QLatin1String("bold")).toBool(false);
        e.font.italic = f.value(QLatin1String("italic")).toBool(false);
        e.font.underline = f.value(QLatin1String("underline")).toBool(false);
        e.minFontSize = number(o, "minFontSize", e.minFontSize, path);
        e.color = color(o, "color", Qt::black, path);
        e.fill = color(o, "fill", QColor(), path);
        e.penWidth = number(o, "pen", e.penWidth, path);
        e.visible = o.value(QLatin1String("visible")).toBool(true);
        e.stretch = o.value(QLatin1String("stretch")).toBool(true);
        e.keepAspect = o.value(QLatin1String("keepAspect")).toBool(true);
        e.symbology = Symbology(enumValue(kSymbologyNames, o, "symbology", 0, path));
        e.moduleMm = number(o, "module", e.moduleMm, path);
        const QString png = o.value(QLatin1String("picture")).toString();
        if (!png.isEmpty()) {
            const QByteArray bytes =
                QByteArray::fromBase64(png.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (bytes.isEmpty() || !e.picture.loadFromData(bytes))
                fail(path + QStringLiteral(".picture"), QObject::tr("imagem ilegível"));
        }
        return e;
    }

    Qt::Alignment alignment(const QJsonObject& o, const QString& path) const {
        static const char* const horizontal[] = {"left", "right", "center"};
        static const char* const vertical[] = {"top", "vcenter", "bottom"};
        static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        return h[enumValue(horizontal, o, "align", 0, path)] | v[enumValue(vertical, o, "valign", 0, path)];
    }

    Band band(const QJsonObject& o, const QString& path) const {
        Band b;
        if (!o.contains(QLatin1String("kind"))) fail(path, QObject::tr("falta o tipo da banda"));
        b.kind = BandKind(enumValue(kBandNames, o, "kind", 0, path));
        b.name = o.value(QLatin1String("name")).toString();
        b.height = number(o, "height", b.height, path);
        b.visible = o.value(QLatin1String("visible")).toBool(true);
        b.newPage = o.value(QLatin1String("newPage")).toBool(false);
        const QJsonArray els = o.value(QLatin1String("elements")).toArray();
        for (int i = 0; i < els.size(); ++i) {
            const QString p = path + QStringLiteral(".elements[%1]").arg(i);
            if (!els[i].isObject()) fail(p, QObject::tr("objeto esperado"));
            b.elements.push_back(element(els[i].toObject(), p));
        }
        return b;
    }
};

QJsonValue colorValue(const QColor& c) {
    return c.isValid() ? QJsonValue(c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb))
                       : QJsonValue();
}

QJsonObject elementJson(const Element& e) {
    static const Element padrao;
    QJsonObject o;
    o[QStringLiteral("kind")] = nameOf(kElementNames, int(e.kind));
    o[QStringLiteral("name")] = e.name;
    o[QStringLiteral("rect")] = QJsonArray{e.rect.x(), e.rect.y(), e.rect.width(), e.rect.height()};
    auto texto = [&](const char* key, const QString& v) {
        if (!v.isEmpty()) o[QLatin1String(key)] = v;
    };
    texto("text", e.text);
    texto("dataSet", e.dataSet);
    texto("field", e.field);
    texto("format", e.format);
    if (e.aggregate != Aggregate::None)
        o[QStringLiteral("aggregate")] = nameOf(kAggregateNames, int(e.aggregate));
    if (e.kind == ElementKind::SysData) o[QStringLiteral("sysData")] = nameOf(kSysNames, int(e.sysData));
    if (e.alignment & Qt::AlignRight) o[QStringLiteral("align")] = QStringLiteral("right");
    if (e.alignment & Qt::AlignHCenter) o[QStringLiteral("align")] = QStringLiteral("center");
    if (e.alignment & Qt::AlignVCenter) o[QStringLiteral("valign")] = QStringLiteral("vcenter");
    if (e.alignment & Qt::AlignBottom) o[QStringLiteral("valign")] = QStringLiteral("bottom");
    if (!(e.font == padrao.font)) {
        QJsonObject f;
        f[QStringLiteral("family")] = e.font.family;
        f[QStringLiteral("size")] = e.font.size;
        if (e.font.bold) f[QStringLiteral("bold")] = true;
        if (e.font.italic) f[QStringLiteral("italic")] = true;
        if (e.font.underline) f[QStringLiteral("underline")] = true;
        o[QStringLiteral("font")] = f;
    }
    if (e.minFontSize != padrao.minFontSize) o[QStringLiteral("minFontSize")] = e.minFontSize;
    if (e.color != padrao.color) o[QStringLiteral("color")] = colorValue(e.color);
    if (e.fill.isValid()) o[QStringLiteral("fill")] = colorValue(e.fill);
    if (e.penWidth != padrao.penWidth) o[QStringLiteral("pen")] = e.penWidth;
    if (!e.visible) o[QStringLiteral("visible")] = false;
    if (!e.stretch) o[QStringLiteral("stretch")] = false;
    if (!e.keepAspect) o[QStringLiteral("keepAspect")] = false;
    if (e.kind == ElementKind::BarCode) {
        o[QStringLiteral("symbology")] = nameOf(kSymbologyNames, int(e.symbology));
        o[QStringLiteral("module")] = e.moduleMm;
    }
    if (!e.picture.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        e.picture.save(&buffer, "PNG");
        o[QStringLiteral("picture")] = QString::fromLatin1(png.toBase64());
    }
    return o;
}

QJsonObject bandJson(const Band& b) {
    QJsonObject o;
    o[QStringLiteral("kind")] = nameOf(kBandNames, int(b.kind));
    o[QStringLiteral("name")] = b.name;
    o[QStringLiteral("height")] = b.height;
    if (!b.visible) o[QStringLiteral("visible")] = false;
    if (b.newPage) o[QStringLiteral("newPage")] = true;
    QJsonArray els;
    for (const Element& e : b.elements)
        els.append(elementJson(e));
    o[QStringLiteral("elements")] = els;
    return o;
}

template <class Bands> auto* findBand(Bands& bands, BandKind kind) {
    for (auto& b : bands)
        if (b.kind == kind) return &b;
    return static_cast<decltype(&bands.front())>(nullptr);
}

} // namespace

Element label(const QString& name, const QRectF& mm, const QString& text) {
    Element e = make(ElementKind::Label, name, mm);
    e.text = text;
    return e;
}

Element field(const QString& name, const QRectF& mm, const QString& fieldName, const QString& format) {
    Element e = make(ElementKind::Field, name, mm);
    e.field = fieldName;
    e.format = format;
    return e;
}

Element memo(const QString& name, const QRectF& mm, const QString& fieldName) {
    Element e = make(ElementKind::Memo, name, mm);
    e.field = fieldName;
    return e;
}

Element memoText(const QString& name, const QRectF& mm, const QString& text) {
    Element e = make(ElementKind::Memo, name, mm);
    e.text = text;
    return e;
}

Element sysData(const QString& name, const QRectF& mm, SysData what, const QString& format) {
    Element e = make(ElementKind::SysData, name, mm);
    e.sysData = what;
    e.format = format;
    return e;
}

Element line(const QString& name, const QPointF& fromMm, const QPointF& toMm, double penMm) {
    Element e = make(ElementKind::Line, name, QRectF(fromMm, toMm));
    e.penWidth = penMm;
    return e;
}

Element box(const QString& name, const QRectF& mm, double penMm, const QColor& fill) {
    Element e = make(ElementKind::Box, name, mm);
    e.penWidth = penMm;
    e.fill = fill;
    return e;
}

Element image(const QString& name, const QRectF& mm, const QImage& picture) {
    Element e = make(ElementKind::Image, name, mm);
    e.picture = picture;
    return e;
}

Element barCode(const QString& name, const QRectF& mm, Symbology symbology, const QString& data,
                double moduleMm) {
    Element e = make(ElementKind::BarCode, name, mm);
    e.symbology = symbology;
    e.text = data;
    e.moduleMm = moduleMm;
    return e;
}

Element* Band::find(const QString& name) {
    for (Element& e : elements)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

const Element* Band::find(const QString& name) const {
    return const_cast<Band*>(this)->find(name);
}

QSizeF PageSetup::sizeMm() const {
    QSizeF s = customMm;
    if (paper.compare(QLatin1String("Custom"), Qt::CaseInsensitive) != 0) {
        static const struct {
            const char* name;
            QPageSize::PageSizeId id;
        } nomes[] = {{"A3", QPageSize::A3},
                     {"A4", QPageSize::A4},
                     {"A5", QPageSize::A5},
                     {"Letter", QPageSize::Letter},
                     {"Legal", QPageSize::Legal}};
        bool achou = false;
        for (const auto& n : nomes)
            if (paper.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
                s = QPageSize(n.id).size(QPageSize::Millimeter);
                achou = true;
            }
        if (!achou) throw ReportError(QObject::tr("Papel desconhecido: %1").arg(paper));
    }
    return landscape ? s.transposed() : s;
}

Band& ReportDefinition::addBand(BandKind kind, const QString& name, double heightMm) {
    Band b;
    b.kind = kind;
    b.name = name;
    b.height = heightMm;
    bands.push_back(std::move(b));
    return bands.back();
}

Group& ReportDefinition::addGroup(const QString& name, const QString& key, double headerMm, double footerMm) {
    Group g;
    g.name = name;
    g.key = key;
    g.header.kind = BandKind::GroupHeader;
    g.header.name = name + QStringLiteral("Header");
    g.header.height = headerMm;
    g.footer.kind = BandKind::GroupFooter;
    g.footer.name = name + QStringLiteral("Footer");
    g.footer.height = footerMm;
    groups.push_back(std::move(g));
    return groups.back();
}

SubDetail& ReportDefinition::addSubDetail(const QString& name, const QString& alias, double headerMm,
                                          double detailMm, double footerMm) {
    SubDetail s;
    s.name = name;
    s.dataSet = alias;
    const auto monta = [](Band& b, BandKind kind, const QString& nome, double altura) {
        b.kind = kind;
        b.name = nome;
        b.height = altura;
        b.visible = altura > 0;
    };
    monta(s.header, BandKind::SubDetailHeader, name + QStringLiteral("Header"), headerMm);
    monta(s.detail, BandKind::SubDetail, name, detailMm);
    monta(s.footer, BandKind::SubDetailFooter, name + QStringLiteral("Footer"), footerMm);
    subDetails.push_back(std::move(s));
    return subDetails.back();
}

Band* ReportDefinition::band(BandKind kind) {
    return findBand(bands, kind);
}

const Band* ReportDefinition::band(BandKind kind) const {
    return findBand(bands, kind);
}

Band* ReportDefinition::band(const QString& name) {
    for (Band& b : bands)
        if (b.name.compare(name, Qt::CaseInsensitive) == 0) return &b;
    for (Group& g : groups) {
        if (g.header.name.compare(name, Qt::CaseInsensitive) == 0) return &g.header;
        if (g.footer.name.compare(name, Qt::CaseInsensitive) == 0) return &g.footer;
    }
    for (SubDetail& sd : subDetails)
        for (Band* b : {&sd.header, &sd.detail, &sd.footer})
            if (b->name.compare(name, Qt::CaseInsensitive) == 0) return b;
    return nullptr;
}

Element* ReportDefinition::element(const QString& name) {
    for (Band& b : bands)
        if (Element* e = b.find(name)) return e;
    for (Group& g : groups) {
        if (Element* e = g.header.find(name)) return e;
        if (Element* e = g.footer.find(name)) return e;
    }
    for (SubDetail& sd : subDetails)
        for (Band* b : {&sd.header, &sd.detail, &sd.footer})
            if (Element* e = b->find(name)) return e;
    return nullptr;
}

const Element* ReportDefinition::element(const QString& name) const {
    return const_cast<ReportDefinition*>(this)->element(name);
}

QJsonObject ReportDefinition::toJson() const {
    QJsonObject o;
    o[QStringLiteral("name")] = name;
    o[QStringLiteral("title")] = title;
    QJsonObject p;
    p[QStringLiteral("paper")] = page.paper;
    if (page.paper.compare(QLatin1String("Custom"), Qt::CaseInsensitive) == 0)
        p[QStringLiteral("size")] = QJsonArray{page.customMm.width(), page.customMm.height()};
    p[QStringLiteral("landscape")] = page.landscape;
    p[QStringLiteral("margins")] = QJsonArray{page.left, page.top, page.right, page.bottom};
    o[QStringLiteral("page")] = p;
    QJsonArray bs;
    for (const Band& b : bands)
        bs.append(bandJson(b));
    o[QStringLiteral("bands")] = bs;
    QJsonArray gs;
    for (const Group& g : groups) {
        QJsonObject j;
        j[QStringLiteral("name")] = g.name;
        j[QStringLiteral("key")] = g.key;
        j[QStringLiteral("header")] = bandJson(g.header);
        j[QStringLiteral("footer")] = bandJson(g.footer);
        gs.append(j);
    }
    o[QStringLiteral("groups")] = gs;
    if (!subDetails.empty()) {
        QJsonArray ss;
        for (const SubDetail& sd : subDetails) {
            QJsonObject j;
            j[QStringLiteral("name")] = sd.name;
            j[QStringLiteral("dataSet")] = sd.dataSet;
            j[QStringLiteral("header")] = bandJson(sd.header);
            j[QStringLiteral("detail")] = bandJson(sd.detail);
            j[QStringLiteral("footer")] = bandJson(sd.footer);
            ss.append(j);
        }
        o[QStringLiteral("subDetails")] = ss;
    }
    return o;
}

ReportDefinition ReportDefinition::fromJson(const QJsonObject& o) {
    Reader r;
    ReportDefinition d;
    d.name = o.value(QLatin1String("name")).toString();
    d.title = o.value(QLatin1String("title")).toString();
    const QJsonObject p = o.value(QLatin1String("page")).toObject();
    if (p.contains(QLatin1String("paper"))) d.page.paper = p.value(QLatin1String("paper")).toString();
    if (p.contains(QLatin1String("size"))) {
        const QJsonArray s = p.value(QLatin1String("size")).toArray();
        if (s.size() != 2 || !s[0].isDouble() || !s[1].isDouble() || s[0].toDouble() <= 0 ||
            s[1].toDouble() <= 0)
            r.fail(QStringLiteral("page.size"), QObject::tr("largura e altura positivas esperadas"));
        d.page.customMm = QSizeF(s[0].toDouble(), s[1].toDouble());
    }
    d.page.landscape = p.value(QLatin1String("landscape")).toBool(false);
    if (p.contains(QLatin1String("margins"))) {
        const QJsonArray m = p.value(QLatin1String("margins")).toArray();
        if (m.size() != 4) r.fail(QStringLiteral("page.margins"), QObject::tr("quatro números esperados"));
        d.page.left = m[0].toDouble();
        d.page.top = m[1].toDouble();
        d.page.right = m[2].toDouble();
        d.page.bottom = m[3].toDouble();
    }
    try {
        d.page.sizeMm();
    } catch (const ReportError& e) {
        r.fail(QStringLiteral("page.paper"), e.message());
    }
    const QJsonArray bs = o.value(QLatin1String("bands")).toArray();
    for (int i = 0; i < bs.size(); ++i) {
        const QString path = QStringLiteral("bands[%1]").arg(i);
        if (!bs[i].isObject()) r.fail(path, QObject::tr("objeto esperado"));
        Band b = r.band(bs[i].toObject(), path);
        if (b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter)
            r.fail(path, QObject::tr("bandas de grupo ficam em \"groups\""));
        if (b.kind == BandKind::SubDetailHeader || b.kind == BandKind::SubDetail ||
            b.kind == BandKind::SubDetailFooter)
            r.fail(path, QObject::tr("bandas de sub-detalhe ficam em \"subDetails\""));
        d.bands.push_back(std::move(b));
    }
    const QJsonArray gs = o.value(QLatin1String("groups")).toArray();
    for (int i = 0; i < gs.size(); ++i) {
        const QString path = QStringLiteral("groups[%1]").arg(i);
        const QJsonObject j = gs[i].toObject();
        Group g;
        g.name = j.value(QLatin1String("name")).toString();
        g.key = j.value(QLatin1String("key")).toString();
        if (g.key.isEmpty()) r.fail(path, QObject::tr("falta o campo do grupo"));
        g.header = r.band(j.value(QLatin1String("header")).toObject(), path + QStringLiteral(".header"));
        g.footer = r.band(j.value(QLatin1String("footer")).toObject(), path + QStringLiteral(".footer"));
        g.header.kind = BandKind::GroupHeader;
        g.footer.kind = BandKind::GroupFooter;
        d.groups.push_back(std::move(g));
    }
    const QJsonArray ss = o.value(QLatin1String("subDetails")).toArray();
    for (int i = 0; i < ss.size(); ++i) {
        const QString path = QStringLiteral("subDetails[%1]").arg(i);
        if (!ss[i].isObject()) r.fail(path, QObject::tr("objeto esperado"));
        const QJsonObject j = ss[i].toObject();
        SubDetail sd;
        sd.name = j.value(QLatin1String("name")).toString();
        sd.dataSet = j.value(QLatin1String("dataSet")).toString();
        if (sd.dataSet.isEmpty()) r.fail(path, QObject::tr("faltam os dados do sub-detalhe"));
        sd.header = r.band(j.value(QLatin1String("header")).toObject(), path + QStringLiteral(".header"));
        sd.detail = r.band(j.value(QLatin1String("detail")).toObject(), path + QStringLiteral(".detail"));
        sd.footer = r.band(j.value(QLatin1String("footer")).toObject(), path + QStringLiteral(".footer"));
        sd.header.kind = BandKind::SubDetailHeader;
        sd.detail.kind = BandKind::SubDetail;
        sd.footer.kind = BandKind::SubDetailFooter;
        d.subDetails.push_back(std::move(sd));
    }
    return d;
}

QByteArray ReportDefinition::save() const {
    return QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
}

ReportDefinition ReportDefinition::load(const QByteArray& json) {
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (erro.error != QJsonParseError::NoError)
        throw ReportError(QObject::tr("Layout de relatório ilegível (posição %1): %2")
                              .arg(erro.offset)
                              .arg(erro.errorString()));
    if (!doc.isObject()) throw ReportError(QObject::tr("Layout de relatório ilegível: objeto esperado"));
    return fromJson(doc.object());
}

} // namespace brexa::report
