#include "reports/TF_Listagem.h"

#include "reports/TF_Preview.h"

#include "db/dataset.h"

namespace brexa::framework {

TF_Listagem* F_Listagem = nullptr;

namespace {

// Band widths of A4 with 10 mm margins, in the pack's units.
constexpr double kLarguraRetrato = 190 / kMmPorUnidade;
constexpr double kLarguraPaisagem = 277 / kMmPorUnidade;
// What the footer's date and page move when the page turns.
constexpr double kDeslocaRodape = 328;

template <class Base> void preparaBandas(Base& r, std::initializer_list<const char*> linhasDesligadas) {
    report::ReportDefinition& d = r.definition();
    d.addBand(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20 * kMmPorUnidade);
    d.addBand(report::BandKind::Detail, QStringLiteral("DetailBand1"), 18 * kMmPorUnidade);
    for (const char* nome : linhasDesligadas)
        r.element(QLatin1String(nome)).visible = false;
}

// One column: a bold title in the column header and the field under it. Turns the page when
// the column passes the portrait width, and leaves the column out when it still does not fit.
void AdicionaColuna(report::Report& r, ColunasListagem& pos, const ColunaListagem& coluna,
                    Qt::Alignment alinhamentoTitulo, Qt::Alignment alinhamentoDado) {
    const double esquerda = pos.proxima;
    const double largura = coluna.largura;
    const QRectF titulo(QPointF(esquerda, 2) * kMmPorUnidade, QSizeF(largura, 16) * kMmPorUnidade);
    const QRectF dado(QPointF(esquerda, 1) * kMmPorUnidade, QSizeF(largura, 16) * kMmPorUnidade);
    const double direita = esquerda + largura;
    if (direita > kLarguraRetrato && !pos.paisagem) {
        pos.paisagem = true;
        r.definition().page.landscape = true;
        for (const char* nome : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
            r.element(QLatin1String(nome)).rect.translate(kDeslocaRodape * kMmPorUnidade, 0);
    }
    if (direita > (pos.paisagem ? kLarguraPaisagem : kLarguraRetrato)) return;
    const int n = int(r.band(QStringLiteral("ColumnHeaderBand1")).elements.size()) + 1;
    r.band(QStringLiteral("ColumnHeaderBand1"))
        .add(report::label(QStringLiteral("QRLabelColuna%1").arg(n), titulo, coluna.titulo))
        .bold()
        .align(alinhamentoTitulo | Qt::AlignTop);
    r.band(QStringLiteral("DetailBand1"))
        .add(report::field(QStringLiteral("QRDBTextColuna%1").arg(n), dado, coluna.campo))
        .align(alinhamentoDado | Qt::AlignTop);
    pos.proxima = direita + 10;
}

Qt::Alignment horizontal(Qt::Alignment a) {
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    return h ? h : Qt::AlignLeft;
}

bool alinhaADireita(const GradeListagem& grade, const QString& campo) {
    const db::Field* f = grade.dataSet->findField(campo);
    if (!f) return false;
    switch (f->dataType()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Float:
    case db::FieldType::Currency:
    case db::FieldType::Decimal:
        return true;
    case db::FieldType::String:
    case db::FieldType::FixedChar:
    case db::FieldType::Memo: // the server's unbounded text: a text expression, a literal
    case db::FieldType::DateTime:
        // A table or banded view's listing also right-aligns texts and date-times.
        return grade.origem == OrigemGrade::TableView5 || grade.origem == OrigemGrade::BandedTableView5;
    default:
        return false;
    }
}

} // namespace

TF_Listagem::TF_Listagem() {
    definition().name = QStringLiteral("F_Listagem");
    preparaBandas(*this, {"QRShape1", "QRShape2"});
}

void TF_Listagem::CriaRelatorio(const GradeListagem& grade) {
    setDataSet(grade.dataSet);
    if (!grade.dataSet) return;
    for (const ColunaListagem& c : grade.colunas)
        if (c.visivel)
            AdicionaColuna(*this, m_colunas, c, horizontal(c.alinhamentoTitulo), horizontal(c.alinhamento));
}

TF_Listagem5::TF_Listagem5() {
    definition().name = QStringLiteral("F_Listagem5");
    preparaBandas(*this, {"QRShape2", "ShapeRodape"});
}

void TF_Listagem5::CriaRelatorio(const GradeListagem& grade) {
    setDataSet(grade.dataSet);
    if (!grade.dataSet) return;
    for (const ColunaListagem& c : grade.colunas) {
        const Qt::Alignment a = alinhaADireita(grade, c.campo) ? Qt::AlignRight : Qt::AlignLeft;
        AdicionaColuna(*this, m_colunas, c, a, a);
    }
}

void ImprimeListagem(const GradeListagem& grade, const QString& titulo) {
    if (grade.origem == OrigemGrade::DataGrid) {
        TF_Listagem listagem;
        F_Listagem = &listagem;
        struct Solta {
            ~Solta() { F_Listagem = nullptr; }
        } solta;
        listagem.CriaRelatorio(grade);
        listagem.QRLabel1().text = titulo;
        TF_Preview::Visualiza(listagem);
    } else {
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(grade);
        listagem.QRLabel1().text = titulo;
        TF_Preview::Visualiza(listagem);
    }
}

void InicializaRelatorios() {
    imprimeListagemHook() = ImprimeListagem;
}

namespace {
// The library's own initialiser: linked into the module, the listing is there from the start.
const bool g_inicializado = (InicializaRelatorios(), true);
} // namespace

} // namespace brexa::framework
