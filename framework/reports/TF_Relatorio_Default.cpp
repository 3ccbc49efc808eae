/*
 * Builds the shared A4 frame for both report families from one layout function, where a flag
 * selects the "5" family's element names and details. Every position is written in report-pack
 * pixels and converted to millimetres by px. Each family's constructor passes the frame to
 * report::Report and sets before-print hooks. The hooks load the company logo into QRImage1, and
 * the image's tag keeps that load to one attempt.
 */
#include "reports/TF_Relatorio_Default.h"

#include "U_BREXA.h"
#include "db/errors.h"

#include <QCoreApplication>

namespace brexa::framework {

namespace {

QRectF px(double x, double y, double w, double h) {
    // Each coordinate is multiplied by kMmPorUnidade (25.4/96). For example, the title's width of
    // 516 becomes 516 × 25.4 / 96 = 136.525 mm.
    return QRectF(x * kMmPorUnidade, y * kMmPorUnidade, w * kMmPorUnidade, h * kMmPorUnidade);
}

// The frame of both families: the "5" family names its footer line ShapeRodape, its header
// line QRShape2, and writes the product line with a leading space.
report::ReportDefinition moldura(bool familia5) {
    report::ReportDefinition d;
    // The definition name tells the two families apart.
    d.name = familia5 ? QStringLiteral("F_Relatorio_Default5") : QStringLiteral("F_Relatorio_Default");
    d.page.paper = QStringLiteral("A4");
    report::Band& cabecalho =
        d.addBand(report::BandKind::PageHeader, QStringLiteral("QRBand2"), 70 * kMmPorUnidade);
    cabecalho.add(report::image(QStringLiteral("QRImage1"), px(1, 2, 150, 58)));
    cabecalho
        .add(report::label(QStringLiteral("QRLabel1"), px(200, 20, 516, 24),
                           QObject::tr("Título do Relatório")))
        .bold()
        .fontSize(14)
        .align(Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.add(report::line(familia5 ? QStringLiteral("QRShape2") : QStringLiteral("QRShape1"),
                               QPointF(0, 64) * kMmPorUnidade, QPointF(717, 64) * kMmPorUnidade, 0.3));
    report::Band& rodape =
        d.addBand(report::BandKind::PageFooter, QStringLiteral("QRBand4"), 26 * kMmPorUnidade);
    // The line names cross between the families: the older family's footer line is called
    // QRShape2, which is the "5" family's header line name. A lookup by name therefore finds a
    // different line in each family.
    rodape.add(report::line(familia5 ? QStringLiteral("ShapeRodape") : QStringLiteral("QRShape2"),
                            QPointF(0, 2) * kMmPorUnidade, QPointF(717, 2) * kMmPorUnidade, 0.3));
    rodape
        .add(report::label(QStringLiteral("QRLabel4"), px(1, 6, 260, 16),
                           familia5 ? QStringLiteral(" BREXA - Sistemas Corporativos")
                                    : QStringLiteral("BREXA - Sistemas Corporativos")))
        .fontSize(7);
    rodape.add(report::label(QStringLiteral("QRLabel5"), px(330, 6, 50, 16), QObject::tr("Emissão:")))
        .fontSize(7);
    rodape.add(report::sysData(QStringLiteral("QRSysData1"), px(380, 6, 130, 16), report::SysData::DateTime))
        .fontSize(7);
    rodape.add(report::label(QStringLiteral("QRLabel6"), px(600, 6, 45, 16), QObject::tr("Página:")))
        .fontSize(7);
    // The page-number element is kept as a reference so that only the "5" family aligns it to the
    // right.
    report::Element& pagina = rodape
                                  .add(report::sysData(QStringLiteral("QRSysData2"), px(645, 6, 70, 16),
                                                       report::SysData::PageNumber))
                                  .fontSize(7);
    if (familia5) pagina.align(Qt::AlignRight);
    return d;
}

void carregaLogotipo(report::Element& imagem) {
    // A hidden image is skipped without setting its tag, so it is tried again if it becomes
    // visible. The tag is set to 1 before the fetch, so a failed fetch is not repeated at the next
    // before-print.
    if (!imagem.visible || imagem.tag != 0) return;
    imagem.tag = 1;
    // LogotipoEmpresa answers a null image when there is no logo or it cannot be read; a report
    // whose logo cannot be fetched from the server still prints, without it.
    try {
        imagem.picture = core::LogotipoEmpresa();
    } catch (const brexa::db::DatabaseError&) {
        imagem.picture = QImage();
    }
}

} // namespace

TF_Relatorio_Default::TF_Relatorio_Default() : report::Report(moldura(false)) {
    // The report's hook goes through the virtual method, so a descendant's override runs in its
    // place.
    beforePrint = [this](report::Report&) { F_Relatorio_DefaultBeforePrint(); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint() {
    CarregaLogotipo();
}

void TF_Relatorio_Default::CarregaLogotipo() {
    carregaLogotipo(QRImage1());
}

TF_Relatorio_Default5::TF_Relatorio_Default5() : report::Report(moldura(true)) {
    beforePrint = [this](report::Report&) { QuickRepBeforePrint(); };
    // The "5" family loads the logo both in the report hook and before each QRBand2 print. After
    // the first attempt the tag makes each later call return at once. The band's bool argument is
    // left untouched.
    setBeforePrint(QStringLiteral("QRBand2"), [this](report::Band&, bool&) { QRBand2BeforePrint(); });
}

void TF_Relatorio_Default5::QuickRepBeforePrint() {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint() {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    carregaLogotipo(QRImage1());
}

} // namespace brexa::framework
