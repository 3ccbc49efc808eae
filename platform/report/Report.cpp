#include "report/Report.h"

#include "report/BarCode.h"

#include "db/dataset.h"
#include "db/format.h"

#include <QCoreApplication>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace brexa::report {

namespace {

QString chave(const QString& nome) {
    return nome.toLower();
}

QRgb rgba(const QColor& c) {
    return c.isValid() ? c.rgba() : 0;
}

// A value that sums exactly: numbers of `numeric` columns and integers.
std::optional<db::Decimal> exato(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<db::Decimal>()) return v.value<db::Decimal>();
    switch (v.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return db::Decimal(v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return db::Decimal::fromString(v.toString());
    default:
        return std::nullopt;
    }
}

// A running total of one printable. Money and quantities add up exactly, as the dataset holds
// them; only a column of doubles (real, double precision) sums as doubles.
struct Acumulador {
    db::Decimal somaExata;
    double soma = 0;
    bool exata = true; // every value so far summed exactly
    qint64 conta = 0;
    QVariant minimo, maximo;

    void zera() { *this = Acumulador(); }
    void soma_(const QVariant& v) {
        if (v.isNull()) return;
        ++conta;
        if (exata) {
            if (const std::optional<db::Decimal> d = exato(v)) {
                somaExata += *d;
            } else {
                exata = false;
                soma = somaExata.toDouble() + v.toDouble();
            }
        } else {
            soma += v.toDouble();
        }
        if (minimo.isNull() || QVariant::compare(v, minimo) == QPartialOrdering::Less) minimo = v;
        if (maximo.isNull() || QVariant::compare(v, maximo) == QPartialOrdering::Greater) maximo = v;
    }
    QVariant valor(Aggregate a) const {
        switch (a) {
        case Aggregate::Sum:
            return exata ? QVariant::fromValue(somaExata) : QVariant(soma);
        case Aggregate::Count:
            return conta;
        case Aggregate::Min:
            return minimo;
        case Aggregate::Max:
            return maximo;
        case Aggregate::Average: {
            if (!conta) return QVariant();
            if (!exata) return soma / double(conta);
            // Ten places beyond the values' own, as far as 38 digits allow; the format rounds.
            const int casas = std::clamp(somaExata.scale() + 10, 0,
                                         db::Decimal::kMaxDigits - std::max(1, somaExata.integerDigits()));
            return QVariant::fromValue(db::Decimal::divide(somaExata, db::Decimal(conta), casas).normalized());
        }
        case Aggregate::None:
            break;
        }
        return {};
    }
};

// A memo's text broken into lines for its width.
struct Memo {
    const Element* e = nullptr;
    QRectF rect; // units, in the band
    int fonte = 0;
    double altura = 0; // line height
    QStringList linhas;
    int feitas = 0; // lines already printed
};

} // namespace

class Layout {
public:
    explicit Layout(Report& r) : m_r(r), m_def(r.m_def) {}
    Document run();

private:
    void iniciaPagina();
    void terminaPagina();
    void quebraPagina() {
        terminaPagina();
        iniciaPagina();
    }
    // Prints a band in the flow of the page (all but the page header and footer).
    void imprime(Band& b);
    // Breaks the band's memos into lines; a growing memo raises `altura` (units) to hold them.
    std::vector<Memo> preparaMemos(const Band& b, double& altura);
    // Puts a band's printables at `y` (units); memos print the lines that end above `limite`.
    void desenha(const Band& b, double y, std::vector<Memo>& memos, double limite);
    bool dispara(Band& b);
    // A sub-detail for the main data's current record: its data reopened, its bands and rows.
    void imprimeSubDetalhe(SubDetail& sd);
    // A number is never cut: wider than its place, it prints smaller (`numero`); a text is cut.
    void texto(const Element& e, const QRectF& r, const QString& t, bool numero = false);
    // The largest font of the element's, not under its smallest size, that fits `t` in `largura`.
    int fonteQueCabe(const Element& e, const QString& t, double largura);
    bool numerico(const Element& e);
    QString conteudo(const Element& e);
    db::Field* campo(const Element& e);
    // Adds the current record to the page footer's totals (rodape) and to the others (demais):
    // the page footer counts a record on the page where it is printed.
    void acumula(bool rodape, bool demais);
    bool doRodapePagina(const Element* e) const;
    void zeraGrupo(const Group& g);
    int nivelQueMuda(int de, int para) const;
    double mm(double v) const { return v * kUnitsPerMm; }
    QRectF mm(const QRectF& r) const { return QRectF(r.topLeft() * kUnitsPerMm, r.size() * kUnitsPerMm); }

    Report& m_r;
    ReportDefinition& m_def;
    Document m_doc;
    std::vector<DrawItem>* m_pagina = nullptr;
    double m_y = 0;   // next free position of the page, units
    double m_fim = 0; // where the page footer starts, units
    double m_esquerda = 0;
    bool m_vazia = true; // nothing but the page's own headers on it yet
    db::DataSet* m_dados = nullptr;
    std::unordered_map<const Element*, db::Field*> m_campos;
    std::unordered_map<const Element*, Acumulador> m_totais;
    std::vector<std::vector<db::Field*>> m_chaves; // key fields per group
    std::unordered_set<const Element*> m_doSubDetalhe; // totals over a sub-detail's rows
};

Document Layout::run() {
    m_r.m_pageNumber = 0;
    if (m_r.beforePrint) m_r.beforePrint(m_r);
    const QSizeF papel = m_def.page.sizeMm();
    m_doc.setPageSizeMm(papel);
    m_doc.title = m_def.title;
    m_doc.printedAt = QDateTime::currentDateTime();
    m_esquerda = mm(m_def.page.left);
    const Band* rodape = m_def.band(BandKind::PageFooter);
    m_fim = mm(papel.height() - m_def.page.bottom - (rodape && rodape->visible ? rodape->height : 0));

    // Totals live for the run; those of group footers and the page footer restart with them.
    for (Band& b : m_def.bands)
        for (const Element& e : b.elements)
            if (e.aggregate != Aggregate::None) m_totais[&e];
    for (Group& g : m_def.groups)
        for (const Band* b : {&g.header, &g.footer})
            for (const Element& e : b->elements)
                if (e.aggregate != Aggregate::None) m_totais[&e];
    for (SubDetail& sd : m_def.subDetails)
        for (const Band* b : {&sd.header, &sd.detail, &sd.footer})
            for (const Element& e : b->elements)
                if (e.aggregate != Aggregate::None) {
                    m_totais[&e];
                    m_doSubDetalhe.insert(&e);
                }

    m_dados = m_r.dataSet();
    const bool comDados = m_dados && m_dados->active();
    if (comDados)
        for (const Group& g : m_def.groups) {
            std::vector<db::Field*> campos;
            for (const QString& nome : g.key.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                db::Field* f = m_dados->findField(nome.trimmed());
                if (!f)
                    throw ReportError(
                        QObject::tr("O campo \"%1\" do grupo \"%2\" não existe nos dados do relatório.")
                            .arg(nome.trimmed(), g.name));
                campos.push_back(f);
            }
            m_chaves.push_back(std::move(campos));
        }

    iniciaPagina();
    if (comDados) {
        // The walk moves the cursor: controls stay still and the record comes back at the end.
        struct Restaura {
            db::DataSet* ds;
            db::Bookmark marca;
            ~Restaura() {
                try {
                    if (marca.isValid() && ds->bookmarkValid(marca)) ds->gotoBookmark(marca);
                } catch (...) {
                    // The cursor stays where the walk stopped; the report's own error goes on.
                }
                ds->enableControls();
            }
        } restaura{m_dados, {}};
        m_dados->disableControls();
        restaura.marca = m_dados->bookmark();
        m_dados->first();
        const int total = m_dados->recordCount();
        const int grupos = int(m_def.groups.size());
        int inicio = 0; // first group level whose header prints at this record
        Band* detalhe = m_def.band(BandKind::Detail);
        for (int i = 0; !m_dados->eof(); ++i) {
            for (int g = inicio; g < grupos; ++g) {
                zeraGrupo(m_def.groups[g]);
                imprime(m_def.groups[g].header);
            }
            bool imprimeDetalhe = true;
            if (detalhe && detalhe->visible) {
                imprimeDetalhe = dispara(*detalhe);
                if (imprimeDetalhe) {
                    // A detail that does not fit closes the page first: the record belongs
                    // to the next page's footer total, not to the one it did not reach.
                    acumula(false, true);
                    imprime(*detalhe);
                    acumula(true, false);
                }
            } else {
                acumula(true, true);
            }
            if (imprimeDetalhe)
                for (SubDetail& sd : m_def.subDetails)
                    imprimeSubDetalhe(sd);
            // Footers print while the group's last record is still the current one.
            const int proximo = i + 1 < total ? nivelQueMuda(i, i + 1) : 0;
            for (int g = grupos - 1; g >= proximo; --g)
                imprime(m_def.groups[g].footer);
            inicio = proximo;
            m_dados->next();
        }
    }
    if (Band* resumo = m_def.band(BandKind::Summary)) imprime(*resumo);
    terminaPagina();
    return std::move(m_doc);
}

void Layout::imprimeSubDetalhe(SubDetail& sd) {
    db::DataSet* ds = m_r.dataSet(sd.dataSet);
    if (!ds)
        throw ReportError(QObject::tr("O relatório não tem os dados \"%1\" do sub-detalhe \"%2\".")
                              .arg(sd.dataSet, sd.name));
    // Reopened for the main record: its before-open event reads that record.
    ds->close();
    ds->open();
    for (auto it = m_campos.begin(); it != m_campos.end();)
        it = it->first->dataSet.compare(sd.dataSet, Qt::CaseInsensitive) == 0 ? m_campos.erase(it) : std::next(it);
    for (const Band* b : {&sd.header, &sd.detail, &sd.footer})
        for (const Element& e : b->elements)
            if (e.aggregate != Aggregate::None) m_totais[&e].zera();

    struct Controles {
        db::DataSet* ds;
        ~Controles() { ds->enableControls(); }
    } controles{ds};
    ds->disableControls();
    imprime(sd.header);
    for (ds->first(); !ds->eof(); ds->next()) {
        if (!sd.detail.visible || !dispara(sd.detail)) continue;
        for (const Element* e : m_doSubDetalhe) {
            db::Field* f = campo(*e);
            m_totais[e].soma_(f ? f->value() : QVariant(1));
        }
        imprime(sd.detail);
    }
    imprime(sd.footer);
}

int Layout::nivelQueMuda(int de, int para) const {
    for (std::size_t g = 0; g < m_chaves.size(); ++g)
        for (db::Field* f : m_chaves[g])
            if (m_dados->valueAt(de, *f) != m_dados->valueAt(para, *f)) return int(g);
    return int(m_chaves.size());
}

void Layout::zeraGrupo(const Group& g) {
    for (const Band* b : {&g.header, &g.footer})
        for (const Element& e : b->elements)
            if (e.aggregate != Aggregate::None) m_totais[&e].zera();
}

bool Layout::doRodapePagina(const Element* e) const {
    const Band* rodape = m_def.band(BandKind::PageFooter);
    if (!rodape) return false;
    for (const Element& x : rodape->elements)
        if (&x == e) return true;
    return false;
}

void Layout::acumula(bool rodape, bool demais) {
    for (auto& [e, total] : m_totais) {
        if (m_doSubDetalhe.count(e)) continue;
        if (!(doRodapePagina(e) ? rodape : demais)) continue;
        db::Field* f = campo(*e);
        // Without a field, a count counts the records.
        total.soma_(f ? f->value() : QVariant(1));
    }
}

db::Field* Layout::campo(const Element& e) {
    auto it = m_campos.find(&e);
    if (it != m_campos.end()) return it->second;
    db::Field* f = nullptr;
    if (!e.field.isEmpty()) {
        db::DataSet* ds = m_r.dataSet(e.dataSet);
        // Without main data (a listing of a grid without a dataset) its fields print empty.
        if (!ds && !e.dataSet.isEmpty())
            throw ReportError(
                QObject::tr("O relatório não tem os dados \"%1\" do campo \"%2\".").arg(e.dataSet, e.field));
        if (ds && ds->active()) {
            f = ds->findField(e.field);
            if (!f)
                throw ReportError(
                    QObject::tr("O campo \"%1\" não existe nos dados do relatório.").arg(e.field));
        }
    }
    m_campos.emplace(&e, f);
    return f;
}

bool Layout::dispara(Band& b) {
    bool imprimeBanda = true;
    auto it = m_r.m_handlers.find(chave(b.name));
    if (it != m_r.m_handlers.end() && it->second) it->second(b, imprimeBanda);
    return imprimeBanda;
}

std::vector<Memo> Layout::preparaMemos(const Band& b, double& altura) {
    std::vector<Memo> memos;
    for (const Element& e : b.elements) {
        if (!e.visible || e.kind != ElementKind::Memo) continue;
        Memo m;
        m.e = &e;
        m.rect = mm(e.rect);
        m.fonte = m_doc.fontIndex(e.font);
        m.altura = m_doc.metrics(m.fonte).lineSpacing();
        const QString t = conteudo(e);
        if (!t.isEmpty())
            for (const QString& paragrafo : t.split(QLatin1Char('\n'))) {
                QString p = paragrafo;
                if (p.endsWith(QLatin1Char('\r'))) p.chop(1);
                if (p.isEmpty()) {
                    m.linhas << QString();
                    continue;
                }
                QTextLayout tl(p, m_doc.font(m.fonte));
                QTextOption op;
                op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                tl.setTextOption(op);
                tl.beginLayout();
                for (QTextLine l = tl.createLine(); l.isValid(); l = tl.createLine()) {
                    l.setLineWidth(m.rect.width());
                    m.linhas << p.mid(l.textStart(), l.textLength()).trimmed();
                }
                tl.endLayout();
            }
        if (!e.stretch) {
            const int cabem = std::max(0, int(std::floor(m.rect.height() / m.altura + 1e-6)));
            while (m.linhas.size() > cabem)
                m.linhas.removeLast();
        } else {
            const double abaixo = std::max(0.0, altura - m.rect.bottom());
            altura = std::max(altura, m.rect.top() + m.linhas.size() * m.altura + abaixo);
        }
        memos.push_back(std::move(m));
    }
    return memos;
}

void Layout::iniciaPagina() {
    m_pagina = &m_doc.newPage();
    ++m_r.m_pageNumber;
    m_y = mm(m_def.page.top);
    m_vazia = true;
    for (Band& b : m_def.bands)
        if (b.kind == BandKind::PageFooter)
            for (const Element& e : b.elements)
                if (e.aggregate != Aggregate::None) m_totais[&e].zera();
    if (Band* cabecalho = m_def.band(BandKind::PageHeader);
        cabecalho && cabecalho->visible && dispara(*cabecalho)) {
        double altura = mm(cabecalho->height);
        std::vector<Memo> memos = preparaMemos(*cabecalho, altura);
        desenha(*cabecalho, m_y, memos, m_y + altura);
        m_y += altura;
    }
    m_vazia = true;
    const int pagina = m_r.m_pageNumber;
    if (pagina == 1)
        if (Band* titulo = m_def.band(BandKind::Title)) imprime(*titulo);
    // A title that went on to the next page has that page's column header under it already.
    if (m_r.m_pageNumber != pagina) return;
    // The title is the page's content: a band that does not fit under it, or asks for a page of
    // its own, goes to the next page. The column header alone leaves the page empty.
    const bool vazia = m_vazia;
    if (Band* colunas = m_def.band(BandKind::ColumnHeader); colunas && colunas->visible) {
        if (!vazia && mm(colunas->height) > m_fim - m_y) {
            quebraPagina();
            return;
        }
        m_vazia = true;
        imprime(*colunas);
    }
    m_vazia = vazia;
}

void Layout::terminaPagina() {
    Band* rodape = m_def.band(BandKind::PageFooter);
    if (rodape && rodape->visible && dispara(*rodape)) {
        // The footer keeps its height: a memo in it shows what fits.
        double altura = mm(rodape->height);
        std::vector<Memo> memos = preparaMemos(*rodape, altura);
        desenha(*rodape, m_fim, memos, m_fim + mm(rodape->height));
    }
}

void Layout::imprime(Band& b) {
    if (!b.visible) return;
    // The detail's event already ran, before its record was counted in the totals.
    if (b.kind != BandKind::Detail && b.kind != BandKind::SubDetail && !dispara(b)) return;
    if (b.newPage && !m_vazia) quebraPagina();

    // Memos that grow: their lines decide the band's height.
    double altura = mm(b.height);
    std::vector<Memo> memos = preparaMemos(b, altura);
    const bool divisivel = !memos.empty();
    if (altura > m_fim - m_y && !m_vazia && (!divisivel || mm(b.height) > m_fim - m_y)) quebraPagina();
    if (altura <= m_fim - m_y || !divisivel) {
        desenha(b, m_y, memos, m_fim);
        m_y += altura;
        m_vazia = false;
        return;
    }

    // The band breaks: what fits stays on this page, the memos' remaining lines go on.
    desenha(b, m_y, memos, m_fim);
    m_vazia = false;
    for (;;) {
        bool resta = false;
        for (const Memo& m : memos)
            resta = resta || m.feitas < m.linhas.size();
        if (!resta) break;
        quebraPagina();
        double usado = 0;
        for (Memo& m : memos) {
            const int linhasQueCabem = std::max(1, int(std::floor((m_fim - m_y) / m.altura + 1e-6)));
            int k = 0;
            for (; k < linhasQueCabem && m.feitas < m.linhas.size(); ++k, ++m.feitas) {
                const QString& linha = m.linhas[m.feitas];
                texto(*m.e, QRectF(m_esquerda + m.rect.left(), m_y + k * m.altura, m.rect.width(), m.altura),
                      linha);
            }
            usado = std::max(usado, k * m.altura);
        }
        m_y += usado;
        m_vazia = false;
    }
}

void Layout::desenha(const Band& b, double y, std::vector<Memo>& memos, double limite) {
    const double x0 = m_esquerda;
    for (const Element& e : b.elements) {
        if (!e.visible) continue;
        const QRectF r = mm(e.rect).translated(x0, y);
        switch (e.kind) {
        case ElementKind::Label:
            texto(e, r, conteudo(e));
            break;
        case ElementKind::Field:
            texto(e, r, conteudo(e), numerico(e));
            break;
        case ElementKind::SysData:
            if (e.sysData == SysData::PageCount) {
                DrawItem it;
                it.kind = DrawItem::Kind::PageCount;
                it.font = quint16(m_doc.fontIndex(e.font));
                it.align = quint16(e.alignment & Qt::AlignHorizontal_Mask);
                it.color = rgba(e.color);
                it.rect = r;
                const QFontMetricsF& fm = m_doc.metrics(it.font);
                it.pos = QPointF(r.left(), r.top() + fm.ascent());
                if (e.alignment & Qt::AlignVCenter)
                    it.pos.setY(r.center().y() + (fm.ascent() - fm.descent()) / 2);
                if (e.alignment & Qt::AlignBottom) it.pos.setY(r.bottom() - fm.descent());
                m_pagina->push_back(std::move(it));
            } else {
                texto(e, r, conteudo(e));
            }
            break;
        case ElementKind::Memo: {
            for (Memo& m : memos) {
                if (m.e != &e) continue;
                // Here: the lines down to the limit (the page's end, or a page band's own).
                const double espaco = limite - (y + m.rect.top());
                const int cabem = std::max(0, int(std::floor(espaco / m.altura + 1e-6)));
                for (; m.feitas < m.linhas.size() && m.feitas < cabem; ++m.feitas)
                    texto(e, QRectF(r.left(), r.top() + m.feitas * m.altura, r.width(), m.altura),
                          m.linhas[m.feitas]);
            }
            break;
        }
        case ElementKind::Line: {
            DrawItem it;
            it.kind = DrawItem::Kind::Line;
            it.color = rgba(e.color);
            it.pen = float(mm(e.penWidth));
            it.rect = r;
            m_pagina->push_back(std::move(it));
            break;
        }
        case ElementKind::Box: {
            DrawItem it;
            it.kind = DrawItem::Kind::Rect;
            it.color = rgba(e.color);
            it.fill = rgba(e.fill);
            it.pen = float(mm(e.penWidth));
            it.rect = r;
            m_pagina->push_back(std::move(it));
            break;
        }
        case ElementKind::Image: {
            QImage img = e.picture;
            if (img.isNull())
                if (db::Field* f = campo(e); f && !f->isNull()) img = QImage::fromData(f->asBytes());
            if (img.isNull()) break;
            QRectF alvo = r;
            if (e.keepAspect) {
                const QSizeF s = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
                alvo = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2,
                              s.width(), s.height());
            }
            DrawItem it;
            it.kind = DrawItem::Kind::Image;
            it.image = m_doc.addImage(img);
            it.rect = alvo;
            m_pagina->push_back(std::move(it));
            break;
        }
        case ElementKind::BarCode: {
            const QString dados = conteudo(e);
            if (dados.isEmpty()) break;
            const QRgb cor = rgba(e.color);
            for (const QRectF& barra : barCodeBars(e.symbology, dados, e.rect, e.moduleMm)) {
                DrawItem it;
                it.kind = DrawItem::Kind::Rect;
                it.fill = cor;
                it.rect = mm(barra).translated(x0, y);
                m_pagina->push_back(std::move(it));
            }
            break;
        }
        }
    }
}

QString Layout::conteudo(const Element& e) {
    switch (e.kind) {
    case ElementKind::SysData: {
        const QDateTime& agora = m_doc.printedAt;
        switch (e.sysData) {
        case SysData::PageNumber:
            return QString::number(m_r.m_pageNumber);
        case SysData::PageCount:
            return {};
        case SysData::Date:
            return db::formatDateTime(e.format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : e.format, agora);
        case SysData::Time:
            return db::formatDateTime(e.format.isEmpty() ? QStringLiteral("hh:nn:ss") : e.format, agora);
        case SysData::DateTime:
            return db::formatDateTime(e.format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : e.format,
                                      agora);
        }
        return {};
    }
    case ElementKind::Label:
    case ElementKind::Line:
    case ElementKind::Box:
    case ElementKind::Image:
        return e.text;
    case ElementKind::Field:
    case ElementKind::Memo:
    case ElementKind::BarCode:
        break;
    }
    db::Field* f = campo(e);
    QVariant v;
    if (e.aggregate != Aggregate::None) {
        v = m_totais[&e].valor(e.aggregate);
        if (v.isNull()) return {};
        if (e.aggregate == Aggregate::Count || !f)
            return e.format.isEmpty() ? db::floatToText(v.toDouble())
                                      : db::formatFloat(e.format, v.toDouble());
        if (v.metaType() == QMetaType::fromType<db::Decimal>()) {
            const db::Decimal total = v.value<db::Decimal>();
            if (f->dataType() == db::FieldType::Float || f->dataType() == db::FieldType::Currency) {
                // Nothing summed yet on a column of doubles: its zero, as the column shows it.
                v = total.toDouble();
            } else {
                // An exact total, formatted like the column (the element's pattern first).
                const QString& formato = e.format.isEmpty() ? f->displayFormat() : e.format;
                return formato.isEmpty() ? db::decimalToText(total) : db::formatDecimal(formato, total);
            }
        }
    } else {
        if (!f) return e.field.isEmpty() ? e.text : QString();
        if (f->isNull()) return {};
        if (e.format.isEmpty()) return e.kind == ElementKind::Field ? f->displayText() : f->asString();
        v = f->value();
    }
    if (!e.format.isEmpty()) {
        const db::FieldType t = f->dataType();
        if (t == db::FieldType::Date || t == db::FieldType::DateTime || t == db::FieldType::Time)
            return db::formatDateTime(e.format, db::wallClockOf(v));
        if (t == db::FieldType::Decimal) return db::formatDecimal(e.format, v.value<db::Decimal>());
        if (db::isNumericType(t)) return db::formatFloat(e.format, v.toDouble());
        return v.toString();
    }
    return f->formatValue(v);
}

bool Layout::numerico(const Element& e) {
    switch (e.aggregate) {
    case Aggregate::Sum:
    case Aggregate::Count:
    case Aggregate::Average:
        return true;
    case Aggregate::None:
    case Aggregate::Min:
    case Aggregate::Max:
        break;
    }
    const db::Field* f = campo(e);
    return f && db::isNumericType(f->dataType());
}

int Layout::fonteQueCabe(const Element& e, const QString& t, double largura) {
    // Sizes go by whole pixels of the unit, a tenth of a point; outlines without hinting grow in
    // proportion, so the first guess is the size itself or one step above it.
    const int propria = std::max(1, int(std::lround(e.font.size * 10)));
    const int menor = std::clamp(int(std::lround(e.minFontSize * 10)), 1, propria);
    const double atual = m_doc.metrics(m_doc.fontIndex(e.font)).horizontalAdvance(t);
    int decimos = std::clamp(int(std::floor(propria * largura / atual)) + 1, menor, propria);
    Font f = e.font;
    for (;; --decimos) {
        f.size = decimos / 10.0;
        const int i = m_doc.fontIndex(f);
        if (decimos <= menor || m_doc.metrics(i).horizontalAdvance(t) <= largura) return i;
    }
}

void Layout::texto(const Element& e, const QRectF& r, const QString& t, bool numero) {
    if (t.isEmpty()) return;
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    it.font = quint16(m_doc.fontIndex(e.font));
    it.color = rgba(e.color);
    const QFontMetricsF& fm = m_doc.metrics(it.font);
    double largura = fm.horizontalAdvance(t);
    // The baseline is the element's own font's, so a smaller number stays on its row's line.
    double base = r.top() + fm.ascent();
    if (e.alignment & Qt::AlignVCenter) base = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    if (e.alignment & Qt::AlignBottom) base = r.bottom() - fm.descent();
    if (numero && largura > r.width()) {
        // A number that lost its leading digits would be another amount: it prints smaller, and
        // past its place when even its smallest size does not fit, but always whole.
        it.font = quint16(fonteQueCabe(e, t, r.width()));
        largura = m_doc.metrics(it.font).horizontalAdvance(t);
    }
    it.pos = QPointF(alignedX(r, largura, e.alignment), base);
    it.rect = r;
    // Text wider than its place is cut at the place's edges, as the printable is drawn.
    it.clip = !numero && largura > r.width() + 0.5;
    it.text = t;
    m_pagina->push_back(std::move(it));
}

void Report::setDataSet(db::DataSet* dataSet, const QString& alias) {
    if (dataSet)
        m_data[alias.toLower()] = dataSet;
    else
        m_data.erase(alias.toLower());
}

db::DataSet* Report::dataSet(const QString& alias) const {
    auto it = m_data.find(alias.toLower());
    return it == m_data.end() ? nullptr : it->second;
}

Element& Report::element(const QString& name) {
    Element* e = m_def.element(name);
    if (!e) throw ReportError(QObject::tr("O relatório não tem o elemento \"%1\".").arg(name));
    return *e;
}

Band& Report::band(const QString& name) {
    Band* b = m_def.band(name);
    if (!b) throw ReportError(QObject::tr("O relatório não tem a banda \"%1\".").arg(name));
    return *b;
}

void Report::setBeforePrint(const QString& bandName, BandHandler handler) {
    m_handlers[chave(bandName)] = std::move(handler);
}

Document Report::run() {
    return Layout(*this).run();
}

} // namespace brexa::report
