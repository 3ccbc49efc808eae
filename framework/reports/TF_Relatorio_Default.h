#pragma once
// The page frame every report of the module shares: A4 portrait; the page header QRBand2 with
// the company logo QRImage1, the right-aligned title QRLabel1 and a line; the page footer QRBand4
// with the product line, "Emissão:" with the print date and time and "Página:" with the page
// number. TF_Relatorio_Default is the older family's, TF_Relatorio_Default5 the "5" family's.
#include "report/Report.h"

namespace brexa::framework {

// Positions of the report pack are screen pixels at 96 per inch; the layout is in millimetres.
inline constexpr double kMmPorUnidade = 25.4 / 96;

class TF_Relatorio_Default : public report::Report {
public:
    TF_Relatorio_Default();

    report::Band& QRBand2() { return band(QStringLiteral("QRBand2")); }
    report::Band& QRBand4() { return band(QStringLiteral("QRBand4")); }
    report::Element& QRImage1() { return element(QStringLiteral("QRImage1")); }
    report::Element& QRLabel1() { return element(QStringLiteral("QRLabel1")); }

    // The report's before-print: loads the logo.
    virtual void F_Relatorio_DefaultBeforePrint();
    // Loads the company's logo into QRImage1 once per report (its tag records the try); without
    // a logo the report prints without one.
    void CarregaLogotipo();
};

class TF_Relatorio_Default5 : public report::Report {
public:
    TF_Relatorio_Default5();

    report::Band& QRBand2() { return band(QStringLiteral("QRBand2")); }
    report::Band& QRBand4() { return band(QStringLiteral("QRBand4")); }
    report::Element& QRImage1() { return element(QStringLiteral("QRImage1")); }
    report::Element& QRLabel1() { return element(QStringLiteral("QRLabel1")); }

    virtual void QuickRepBeforePrint();
    virtual void QRBand2BeforePrint();
    void CarregaLogotipo();
};

} // namespace brexa::framework
