// What a slip becomes: the PDF of every bank and layout read back with the PDF tools (its texts,
// and its bar code scanned from the page), the drawing of a filled layout, the picture of the
// slip, the viewer, the printer, and the files a refused title or an unwritable folder leave.

#include "gbtitulos.h"
#include "palavraspdf.h"

#include "bankslips/engine/gbregras.h"
#include "bankslips/impressao/gbdocumento.h"
#include "bankslips/impressao/gbimpressao.h"
#include "bankslips/layout/gbpreenchimento.h"

#include "report/Output.h"
#include "report/Viewer.h"
#include "reports/TF_Preview.h"
#include "system/PastaTemporariaPrivada.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace brexa::bankslips;
using brexa::bankslips::teste::digitosDasBarras;
using brexa::bankslips::teste::titulo;
using brexa::report::DrawItem;
using brexa::report::kUnitsPerMm;

// Declared once for the tests that share a batch.
#ifndef BREXA_TESTE_METATIPO_LAYOUT_BOLETO
#define BREXA_TESTE_METATIPO_LAYOUT_BOLETO
// Checks what the slip engine produces. Each test fills a map with PreencherBoleto and then draws
// it with DocumentoBoleto, writes it with GerarPDF, exportPdf or TPdfBoletos, renders it with
// ImagemBoleto, or shows and prints it with Visualizar and Imprimir. Results are read back through
// external poppler tools and zbarimg run by QProcess, or by inspecting the drawn items, with
// layout millimetres turned into document units by kUnitsPerMm. Where CodigoBarra or
// PreencherBoleto is called before another road, it works on a copy, so the later call gets the
// title as the test built it. This line registers TLayoutBoleto as a metatype, which the
// data-driven rows need to carry it.
Q_DECLARE_METATYPE(brexa::bankslips::TLayoutBoleto)
#endif

namespace {

// Runs one of the PDF tools; its standard output, or a failed check.
QByteArray executa(const QString& programa, const QStringList& argumentos, bool* ok) {
    // The tool gets at most 60 seconds; ok is set only for a normal exit with code 0, and the
    // caller must pass a valid pointer for it.
    QProcess p;
    p.start(programa, argumentos);
    *ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // On failure the program, its arguments, exit code and standard error go to the test log, so a
    // missing tool shows up there rather than as a silent mismatch.
    if (!*ok) qWarning() << programa << argumentos << p.exitCode() << p.readAllStandardError();
    // Standard output is returned even when ok is false; callers test ok before trusting it.
    return p.readAllStandardOutput();
}

// The text of one page of a PDF (from 1), its white space made single.
QString textoDoPdf(const QString& pdf, int pagina) {
    bool ok = false;
    // Giving the same page to -f and -l limits extraction to that page, and "-" sends the text to
    // standard output instead of a file.
    const QByteArray texto = executa(
        QStringLiteral("pdftotext"),
        {"-enc", "UTF-8", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"}, &ok);
    // simplified turns line breaks and runs of spaces into single spaces, so an expected phrase
    // split over two printed lines still matches with one space; a failed run yields a marker that
    // holds none of the expected texts.
    return ok ? QString::fromUtf8(texto).simplified() : QStringLiteral("<pdftotext falhou>");
}

// Page count from pdfinfo's "Pages:" line, or -1 when the tool fails or the line is absent, which
// no real count can equal.
int paginasDoPdf(const QString& pdf) {
    bool ok = false;
    const QString info = QString::fromUtf8(executa(QStringLiteral("pdfinfo"), {pdf}, &ok));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return ok && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// What zbarimg reads in a picture file.
QStringList leituras(const QString& imagem) {
    bool ok = false;
    // --raw prints only the decoded data without the symbology prefix, and -q drops the scan
    // summary, so each output line is one symbol's digits.
    const QString lido = QString::fromUtf8(executa(QStringLiteral("zbarimg"), {"--raw", "-q", imagem}, &ok));
    // A failed run gives an empty list, which never equals the expected one-element list.
    return ok ? lido.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList{};
}

// The bar codes on a band of a PDF page, rasterised at 300 dpi by pdftoppm.
QStringList codigosNaBanda(const QString& pdf, const TMapaBoleto& mapa, const TBandaBoleto& banda) {
    // About 11.81 pixels per millimetre; a band 100 mm tall becomes a crop of int(1181.1) = 1181
    // pixel rows.
    const double pontosPorMm = 300 / 25.4;
    // The picture is written next to the PDF; with -singlefile pdftoppm adds only ".pgm" and no
    // page number, which is why the name is rebuilt below.
    const QString prefixo = pdf + QStringLiteral("-banda");
    bool ok = false;
    // The band's page is counted from 0, pdftoppm's from 1; the crop spans the full page width and
    // only the band's height from its top, so symbols in other bands are not scanned.
    executa(QStringLiteral("pdftoppm"),
            {"-r", "300", "-gray", "-singlefile", "-f", QString::number(banda.Pagina + 1), "-l",
             QString::number(banda.Pagina + 1), "-x", "0", "-y",
             QString::number(int(banda.Topo * pontosPorMm)), "-W",
             QString::number(int(mapa.Pagina.width() * pontosPorMm)), "-H",
             QString::number(int(banda.Altura * pontosPorMm)), pdf, prefixo},
            &ok);
    // A failure gives a marker entry, so the comparison with the expected code fails and names the
    // cause.
    return ok ? leituras(prefixo + QStringLiteral(".pgm")) : QStringList{QStringLiteral("<pdftoppm falhou>")};
}

// The drawing items of a page, and the texts among them.
QStringList textos(const brexa::report::Document& d, int pagina = 0) {
    return d.pageTexts(pagina);
}

// Returns the first text item on the page whose text matches exactly, or nullptr; the pointer
// lives in the document's page list and is valid only while d exists.
const DrawItem* textoDesenhado(const brexa::report::Document& d, const QString& texto, int pagina = 0) {
    for (const DrawItem& it : d.page(pagina))
        if (it.kind == DrawItem::Kind::Text && it.text == texto) return &it;
    return nullptr;
}

// Both the corner and the size are scaled, so the result stays on the same page origin as the
// millimetre rectangle.
QRectF emUnidades(const QRectF& mm) {
    return QRectF(mm.topLeft() * kUnitsPerMm, mm.size() * kUnitsPerMm);
}

// An item's place on its page, in the document's unit.
QRectF lugar(const TMapaBoleto& m, const QString& nome) {
    // Bands and items are searched in map order and the first item with the name wins;
    // RetanguloNaPagina gives its place in page millimetres.
    for (const TBandaBoleto& b : m.Bandas)
        for (const TItemBoleto& i : b.Itens)
            if (i.Nome == nome) return emUnidades(m.RetanguloNaPagina(b, i));
    // A null rectangle when no item has the name.
    return {};
}

// The filled rectangles drawn inside a place: the bars of a bar code, left to right.
QList<QRectF> barrasEm(const brexa::report::Document& d, const QRectF& area, int pagina = 0) {
    // Only filled rectangles count as bars, and one is taken when its centre lies in the area
    // grown by one unit on each side, which absorbs rounding at the edges.
    QList<QRectF> barras;
    for (const DrawItem& it : d.page(pagina))
        if (it.kind == DrawItem::Kind::Rect && it.fill &&
            area.adjusted(-1, -1, 1, 1).contains(it.rect.center()))
            barras << it.rect;
    // Sorting by left edge puts bars in reading order, which padraoDasBarras relies on for the
    // gaps between neighbours.
    std::sort(barras.begin(), barras.end(),
              [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    return barras;
}

// The element pattern that drawn bars make: each bar and the space after it, narrow or wide by
// the narrowest bar.
QString padraoDasBarras(const QList<QRectF>& barras) {
    if (barras.isEmpty()) return QString();
    // The narrowest bar is taken as the narrow module for both bars and spaces.
    double estreita = barras.first().width();
    for (const QRectF& b : barras)
        estreita = std::min(estreita, b.width());
    // An element wider than twice the narrow module counts as wide ("1"), otherwise narrow ("0");
    // with narrow 0.254 mm, a wide bar of 0.762 mm exceeds 0.508 and reads "1".
    auto elemento = [&](double w) { return w > 2 * estreita ? QLatin1Char('1') : QLatin1Char('0'); };
    QString padrao;
    // Bars and the spaces between them alternate and no space follows the last bar, so n bars give
    // 2n - 1 characters: 114 bars make 227.
    for (qsizetype i = 0; i < barras.size(); ++i) {
        padrao += elemento(barras[i].width());
        if (i + 1 < barras.size()) padrao += elemento(barras[i + 1].left() - barras[i].right());
    }
    return padrao;
}

// The unregistered layout needs a title marked CobrancaRegistrada=0 with its own nosso número and
// DataJuliana; every other layout uses titulo's defaults unchanged.
TgbTitulo tituloDoLayout(const QString& banco, TLayoutBoleto layout) {
    return titulo(banco, layout == TLayoutBoleto::BoletoSemRegistro
                             ? "CobrancaRegistrada=0;NossoNumero=1234567890123456;DataJuliana=1624"
                             : QString());
}

QStringList arquivosEm(const QString& pasta) {
    // Hidden and system files are listed too, so a leftover temporary file whose name starts with
    // a dot still makes a folder count as written.
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Runs f and returns the message of either engine or report exception; any other exception escapes
// and fails the test, and a normal return gives a marker that matches no expected message.
QString mensagemDeImpressao(const std::function<void()>& f) {
    try {
        f();
    } catch (const EgbErro& e) {
        return e.Mensagem();
    } catch (const brexa::report::ReportError& e) {
        return e.message();
    }
    return QStringLiteral("<sem erro>");
}

// Closes the viewer once it is on the screen, noting what it showed.
struct Espiao {
    bool aberto = false;
    int paginas = -1;
    bool inteira = false;
    QString status;
    void vigiar() {
        // The zero-delay timer fires only when events are next processed, for instance inside the
        // viewer's own loop while Visualizar waits; vigiar must be called before the code that
        // opens the viewer, and the object must outlive the timer because the lambda captures
        // this.
        QTimer::singleShot(0, [this] {
            brexa::framework::TF_Preview* v = brexa::framework::F_Preview;
            // With no viewer on the screen the timer does nothing and aberto stays false; a single
            // shot watches one opening only, so a second viewer needs a second Espiao.
            if (!v || !v->isVisible()) return;
            aberto = true;
            paginas = v->ppViewer1->pageCount();
            inteira = v->ppViewer1->zoomSetting() == brexa::report::Viewer::ZoomSetting::WholePage;
            status = v->L_Status->text();
            // Closing the viewer lets the call that opened it return to the test.
            v->close();
        });
    }
};

} // namespace

// Qt Test case: each private slot is a test run in declaration order, and a slot ending in _data
// supplies rows to the test of the same name.
class TstGbImpressao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfDeCadaBanco_data();
    void pdfDeCadaBanco();
    void titulosPublicados_data();
    void titulosPublicados();
    void legendasDoComprovanteInteiras_data();
    void legendasDoComprovanteInteiras();
    void barrasDoPadrao_data();
    void barrasDoPadrao();
    void fonte();
    void bandasEItensVisiveis_data();
    void bandasEItensVisiveis();
    void alinhamento_data();
    void alinhamento();
    void marcas_data();
    void marcas();
    void instrucoesCortadas();
    void linhaDeCorte();
    void imagens();
    void tituloRecusadoNaoGravaNada_data();
    void tituloRecusadoNaoGravaNada();
    void pastaSemGravacao_data();
    void pastaSemGravacao();
    void arquivoEInstrucoes();
    void impressoraPDF_data();
    void impressoraPDF();
    void visualizar();
    void imprimirSemImpressora();
    void variosBoletosNumPdf();

private:
    // One folder shared by every test and removed when the object is destroyed; files from earlier
    // tests stay in it, so each row names its own output.
    QTemporaryDir pasta;
};

void TstGbImpressao::initTestCase() {
    QVERIFY(pasta.isValid());
}

void TstGbImpressao::pdfDeCadaBanco_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutBoleto>("layout");
    QTest::addColumn<bool>("todasAsBandas");
    // Every bank the registry knows gets a row on the layout proper to it: 021 and 104 have their
    // own, the rest share the general layout.
    for (const QString& banco : TgbRegistroBancos::Padrao().Codigos()) {
        const TLayoutBoleto proprio = banco == "021"   ? TLayoutBoleto::Boleto021
                                      : banco == "104" ? TLayoutBoleto::Boleto104
                                                       : TLayoutBoleto::Boleto;
        QTest::newRow(qPrintable(banco + " " + NomeLayout(proprio))) << banco << proprio << false;
        // The slip's picture draws every bank on the general layout.
        if (proprio != TLayoutBoleto::Boleto)
            QTest::newRow(qPrintable(banco + " TBoleto")) << banco << TLayoutBoleto::Boleto << false;
    }
    // Row names must be unique, so the extra 399 rows carry their own names.
    QTest::newRow("399 TBoletoSemRegistro") << "399" << TLayoutBoleto::BoletoSemRegistro << false;
    QTest::newRow("399 unregistered on TBoleto") << "399" << TLayoutBoleto::Boleto << false;
    // Four bands: the compensation slip goes to a second page.
    QTest::newRow("341 all bands") << "341" << TLayoutBoleto::Boleto << true;
    QTest::newRow("104 all bands") << "104" << TLayoutBoleto::Boleto104 << true;
    QTest::newRow("399 unregistered all bands") << "399" << TLayoutBoleto::BoletoSemRegistro << true;
}

// The PDF of every bank and layout holds the bank's code label, the digitable line, the amount
// and the due date as text, and its bars scan as exactly the engine's 44 digits.
void TstGbImpressao::pdfDeCadaBanco() {
    QFETCH(QString, banco);
    QFETCH(TLayoutBoleto, layout);
    QFETCH(bool, todasAsBandas);
    // Both extra receipts make four bands, which the layout spreads over two pages.
    TgbTitulo t = tituloDoLayout(banco, layout);
    if (todasAsBandas) {
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
    }
    TgbTitulo copia = t;
    // The 44-digit code is taken from a copy, so t reaches GerarPDF as the test built it.
    const TgbCobCodBar codigo = copia.CodigoBarra();
    QCOMPARE(codigo.Codigo.size(), 44);
    TgbTitulo paraOMapa = t;
    const TMapaBoleto m = PreencherBoleto(paraOMapa, layout);

    QString pdf;
    // Only when the layout is the one EscolherLayoutBoleto picks for the title can GerarPDF
    // produce it; other layouts are drawn and exported directly.
    if (layout == EscolherLayoutBoleto(t)) {
        // The road the slip dialog takes.
        QStringList instrucoes;
        // The operation argument must not be empty (arquivoEInstrucoes shows that case refused);
        // the call returns the path of the file it wrote.
        pdf = GerarPDF(t, QStringLiteral("X"), QStringLiteral("A"), instrucoes, pasta.path());
    } else {
        // The bank and layout name keep each row's file apart in the shared folder.
        pdf = pasta.filePath(QStringLiteral("%1-%2.pdf").arg(banco, NomeLayout(layout)));
        brexa::report::exportPdf(DocumentoBoleto(m), pdf);
    }
    QVERIFY(QFile::exists(pdf));
    // The PDF must have exactly as many pages as the map planned, and the map one page for three
    // bands, two for four.
    QCOMPARE(paginasDoPdf(pdf), m.Paginas);
    QCOMPARE(m.Paginas, todasAsBandas ? 2 : 1);

    // The compensation band is dereferenced unchecked: every layout here must have it.
    const TBandaBoleto& ficha = *m.Banda(QString::fromLatin1(BandaFichaCompensacao));
    const QString texto = textoDoPdf(pdf, ficha.Pagina + 1);
    // The bank code label of the compensation band reads like "341-7": the bank's code, a dash and
    // a check digit.
    const QString rotulo = m.Item("txtCodigoBanco3")->Texto;
    QVERIFY(rotulo.startsWith(banco + "-"));
    // The amount and due date are the values titulo fills by default, printed in Brazilian form.
    for (const QString& esperado :
         {rotulo, codigo.LinhaDigitavel(), QStringLiteral("1.234,56"), QStringLiteral("10/05/2024")})
        QVERIFY2(texto.contains(esperado), qPrintable(esperado + " not in: " + texto));
    // Exactly one symbol must be found in the band, and it must be the engine's code, so a second
    // or unreadable symbol fails.
    QCOMPARE(codigosNaBanda(pdf, m, ficha), QStringList{codigo.Codigo});
}

void TstGbImpressao::titulosPublicados_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QStringList>("textos"); // agency/code and the nosso número, as printed
    QTest::newRow("356 bank's published example, NN 777700168")
        << "356"
        << "CodigoAgencia=4042;NumeroConta=0061900;NossoNumero=777700168;Carteira=20;Vencimento=2001-04-12;"
           "Centavos=13500"
        << "35691128300000135004042006190030000777700168" << QStringList{"4042/0061900-3", "0000777700168"};
    QTest::newRow("745 published open-source boleto examples, NN 66660000003-7")
        << "745"
        << "CodigoAgencia=1234;Carteira=621;CodigoConvenio=0305080446;NossoNumero=66660000003;"
           "Vencimento=2012-09-10;Centavos=999"
        << "74596545200000009993621305080446666600000037" << QStringList{"1234/305080446", "66660000003-7"};
}

// A published title's PDF: its bars scan as the published bar code, and its digitable line and
// its whole nosso número are on the page as text.
void TstGbImpressao::titulosPublicados() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, codigo);
    QFETCH(QStringList, textos);
    TgbTitulo t = titulo(banco, campos);
    QStringList instrucoes;
    const QString pdf = GerarPDF(t, QStringLiteral("X"), QStringLiteral("A"), instrucoes, pasta.path());
    QVERIFY(QFile::exists(pdf));
    TgbTitulo copia = t;
    // cb is built from the published code alone, so the expected digitable line does not depend on
    // the engine's own computation for this title.
    TgbCobCodBar cb;
    cb.Codigo = codigo;
    // The engine must reproduce the published code from the published fields.
    QCOMPARE(copia.CodigoBarra().Codigo, codigo);

    TgbTitulo paraOMapa = t;
    // Without a layout argument the map uses the default choice, the same one GerarPDF took above.
    const TMapaBoleto m = PreencherBoleto(paraOMapa);
    const TBandaBoleto& ficha = *m.Banda(QString::fromLatin1(BandaFichaCompensacao));
    const QString texto = textoDoPdf(pdf, ficha.Pagina + 1);
    for (const QString& esperado : QStringList{cb.LinhaDigitavel()} + textos)
        QVERIFY2(texto.contains(esperado), qPrintable(esperado + " not in: " + texto));
    QCOMPARE(codigosNaBanda(pdf, m, ficha), QStringList{codigo});
}

void TstGbImpressao::legendasDoComprovanteInteiras_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutBoleto>("layout");
    QTest::newRow("TBoleto") << "341" << TLayoutBoleto::Boleto;
    QTest::newRow("TBoleto021") << "021" << TLayoutBoleto::Boleto021;
    QTest::newRow("TBoleto104") << "104" << TLayoutBoleto::Boleto104;
    QTest::newRow("TBoletoSemRegistro") << "399" << TLayoutBoleto::BoletoSemRegistro;
}

// Every caption of the delivery receipt reads whole in the PDF: none is cut by its box.
void TstGbImpressao::legendasDoComprovanteInteiras() {
    QFETCH(QString, banco);
    QFETCH(TLayoutBoleto, layout);
    TgbTitulo t = tituloDoLayout(banco, layout);
    t.ImprimeComprovanteEntrega = aSim;
    // Only the delivery receipt is switched on, so that band is printed and its captions can be
    // read.
    const TMapaBoleto m = PreencherBoleto(t, layout);
    const QString pdf = pasta.filePath(QStringLiteral("entrega-%1.pdf").arg(NomeLayout(layout)));
    brexa::report::exportPdf(DocumentoBoleto(m), pdf);
    const TBandaBoleto& entrega = *m.Banda(QString::fromLatin1(BandaComprovanteEntrega));
    QVERIFY(entrega.Impressa);
    // Words with their boxes on the receipt's page, in the same millimetres as RetanguloNaPagina,
    // as the comparisons below assume.
    const QList<brexa::teste::PalavraDoPdf> palavras = brexa::teste::palavrasDoPdf(pdf, entrega.Pagina + 1);
    QVERIFY(!palavras.isEmpty());
    bool dataProcessamento = false;
    for (const TItemBoleto& i : entrega.Itens) {
        // Only visible labels named "lbl..." with some text are captions to check; data fields and
        // empty labels are skipped.
        if (i.Tipo != TTipoItemBoleto::Rotulo || !i.Visivel || !i.Nome.startsWith(QLatin1String("lbl")) ||
            i.Texto.trimmed().isEmpty())
            continue;
        // Records that at least this caption was checked, so a layout whose labels were all
        // skipped cannot pass.
        dataProcessamento |= i.Texto == QLatin1String("Data Processamento");
        // The caption's words on the PDF: those starting within its box, on its line.
        const QRectF r = m.RetanguloNaPagina(entrega, i);
        QStringList lidas;
        double fim = 0;
        // A word belongs to a caption when its vertical centre lies strictly inside the box and
        // its left edge lies from 0.5 mm before the box to its right edge.
        for (const brexa::teste::PalavraDoPdf& p : palavras)
            if (p.caixa.center().y() > r.top() && p.caixa.center().y() < r.bottom() &&
                p.caixa.left() > r.left() - 0.5 && p.caixa.left() < r.right()) {
                lidas << p.texto;
                fim = std::max(fim, p.caixa.right());
            }
        const QString contexto =
            QStringLiteral("%1 \"%2\": read \"%3\" ending at %4 mm, its box ends at %5 mm")
                .arg(i.Nome, i.Texto, lidas.join(QLatin1Char(' ')))
                .arg(fim)
                .arg(r.right());
        // A caption cut by its box loses trailing letters or words, so the joined words differ
        // from the caption's text.
        QVERIFY2(lidas.join(QLatin1Char(' ')) == i.Texto.simplified(), qPrintable(contexto));
        // The last word may end at most 0.05 mm past the box.
        QVERIFY2(fim <= r.right() + 0.05, qPrintable(contexto));
    }
    QVERIFY(dataProcessamento);
}

void TstGbImpressao::barrasDoPadrao_data() {
    QTest::addColumn<double>("pontosPorPolegada");
    QTest::addColumn<double>("estreitaMm");
    QTest::addColumn<double>("larguraMm");
    // The printed symbol: 405 modules of 0.254 mm.
    QTest::newRow("exact") << 0.0 << 0.254 << 102.87;
    // A 96-dpi picture: one dot narrow, three wide.
    QTest::newRow("96 dpi") << 96.0 << 25.4 / 96 << 405 * 25.4 / 96;
    // At 300 dpi the narrow module is 0.254 × 300 / 25.4 = 3.0 dots exactly, so snapping changes
    // nothing and the exact sizes still hold.
    QTest::newRow("300 dpi") << 300.0 << 0.254 << 102.87;
}

// The bars drawn are the map's own pattern at its narrow width: they read back as the 44 digits.
void TstGbImpressao::barrasDoPadrao() {
    QFETCH(double, pontosPorPolegada);
    QFETCH(double, estreitaMm);
    QFETCH(double, larguraMm);
    TgbTitulo t = titulo(QStringLiteral("237"));
    const TMapaBoleto m = PreencherBoleto(t);
    const TItemBoleto& item = *m.Item("imgCodigoBarras3");
    TOpcoesDocumentoBoleto opcoes;
    // A value of 0 draws bars at their exact widths; a positive value snaps them to dots of that
    // resolution.
    opcoes.BarrasEmPontosPorPolegada = pontosPorPolegada;
    const brexa::report::Document d = DocumentoBoleto(m, opcoes);
    // The area is widened 1 mm left and 10 mm right, so a symbol grown by snapping (107.16 mm at
    // 96 dpi against 102.87 mm) is still collected whole.
    const QRectF area = lugar(m, "imgCodigoBarras3").adjusted(-kUnitsPerMm, 0, 10 * kUnitsPerMm, 0);
    const QList<QRectF> barras = barrasEm(d, area);
    // 114 bars is the count of a 44-digit symbol; a bar lost or drawn twice changes it.
    QCOMPARE(barras.size(), 114);
    QCOMPARE(padraoDasBarras(barras), item.Barras);
    // digitosDasBarras decodes the pattern back to digits, which must equal the item's 44-digit
    // text.
    QCOMPARE(digitosDasBarras(padraoDasBarras(barras)), item.Texto);
    double estreita = barras.first().width();
    for (const QRectF& b : barras) {
        estreita = std::min(estreita, b.width());
        // Every bar is the full height of the bar code item, exactly.
        QCOMPARE(b.height(), item.Retangulo.height() * kUnitsPerMm);
    }
    QVERIFY(qAbs(estreita / kUnitsPerMm - estreitaMm) < 0.001);
    // The symbol's width is measured from the first bar's left edge to the last bar's right edge.
    QVERIFY(qAbs((barras.last().right() - barras.first().left()) / kUnitsPerMm - larguraMm) < 0.01);
    // The symbol starts where the layout puts it (on a picture, at the nearest dot).
    const double tolerancia = pontosPorPolegada > 0 ? 25.4 / pontosPorPolegada / 2 : 0.001;
    // Item rectangles are measured from the page margin, so the expected left edge adds the left
    // margin.
    QVERIFY(qAbs(barras.first().left() / kUnitsPerMm - (m.Margens.left() + item.Retangulo.left())) <=
            tolerancia);
}

// The layouts' Arial is drawn in its metric twin where the station lacks it, and the PDF carries
// that font.
void TstGbImpressao::fonte() {
    const bool temArial = QFontDatabase::hasFamily(QStringLiteral("Arial"));
    // The Arial substitute depends on this station's installed fonts, so the expected family is
    // decided at run time; other families pass through unchanged.
    QCOMPARE(FamiliaFonteBoleto(QStringLiteral("Arial")),
             temArial ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans"));
    QCOMPARE(FamiliaFonteBoleto(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
    QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")) || temArial,
             "install fonts-liberation (scripts/setup)");

    TgbTitulo t = titulo(QStringLiteral("001"));
    const brexa::report::Document d = DocumentoBoleto(PreencherBoleto(t));
    // The digitable line is drawn as one text item, and TgbTitulo(t) takes its code from a
    // temporary copy.
    const DrawItem* linha = textoDesenhado(d, TgbTitulo(t).CodigoBarra().LinhaDigitavel());
    QVERIFY(linha);
    // QFontInfo reports the family actually resolved, which catches a silent fallback to some
    // other font.
    QCOMPARE(QFontInfo(d.font(linha->font)).family(), FamiliaFonteBoleto(QStringLiteral("Arial")));

    const QString pdf = pasta.filePath(QStringLiteral("fonte.pdf"));
    brexa::report::exportPdf(d, pdf);
    bool ok = false;
    const QString fontes = QString::fromUtf8(executa(QStringLiteral("pdffonts"), {pdf}, &ok));
    QVERIFY(ok);
    // PDF font names carry no spaces, e.g. "LiberationSans", and both the regular and the "-Bold"
    // face must appear; contains tolerates any subset prefix pdffonts prints.
    const QString nome = FamiliaFonteBoleto(QStringLiteral("Arial")).remove(QLatin1Char(' '));
    QVERIFY2(fontes.contains(nome + QStringLiteral("-Bold")) && fontes.contains(nome), qPrintable(fontes));
}

void TstGbImpressao::bandasEItensVisiveis_data() {
    QTest::addColumn<bool>("entrega");
    QTest::addColumn<bool>("registro");
    QTest::addColumn<QString>("linhaNoRecibo");
    QTest::addColumn<int>("paginas");
    QTest::addColumn<QStringList>("presentes");
    QTest::addColumn<QStringList>("ausentes");
    const QString compensacao = QStringLiteral("Autenticação mecânica - Ficha de Compensação");
    QTest::newRow("receipt and compensation slip")
        << false << false << "" << 1 << QStringList{"Recibo do Pagador", compensacao}
        << QStringList{"Comprovante de Entrega", "Ficha de Registro", "Recibo Pagador"};
    // With "1" the receipt shows the digitable line and its heading reads "Recibo Pagador" in
    // place of "Recibo do Pagador".
    QTest::newRow("digitable line on the receipt")
        << false << false << "1" << 1 << QStringList{"Recibo Pagador", compensacao}
        << QStringList{"Recibo do Pagador"};
    QTest::newRow("delivery receipt")
        << true << false << "" << 1 << QStringList{"Comprovante de Entrega", "(  ) Mudou-se", compensacao}
        << QStringList{"Ficha de Registro"};
    QTest::newRow("registration slip")
        << false << true << "" << 1 << QStringList{"Ficha de Registro", compensacao}
        << QStringList{"Comprovante de Entrega"};
    // Four bands do not fit one page, so the compensation slip moves to a second page.
    QTest::newRow("all four bands") << true << true << "" << 2
                                    << QStringList{"Comprovante de Entrega", "Ficha de Registro", compensacao}
                                    << QStringList{};
}

// Only the printed bands are drawn, each on its page; hidden items are not drawn.
void TstGbImpressao::bandasEItensVisiveis() {
    QFETCH(bool, entrega);
    QFETCH(bool, registro);
    QFETCH(QString, linhaNoRecibo);
    QFETCH(int, paginas);
    QFETCH(QStringList, presentes);
    QFETCH(QStringList, ausentes);
    TgbTitulo t = titulo(QStringLiteral("341"));
    // The two receipt flags take different enumerations, aSim/aNao and tSim/tNao.
    t.ImprimeComprovanteEntrega = entrega ? aSim : aNao;
    t.ImprimeFichaRegistro = registro ? tSim : tNao;
    t.Cedente.LinhaDigitavelRecibPagador = linhaNoRecibo;
    const TMapaBoleto m = PreencherBoleto(t);
    const brexa::report::Document d = DocumentoBoleto(m);
    QCOMPARE(d.pageCount(), paginas);
    // Every slip page is A4 in millimetres.
    QCOMPARE(d.pageSizeMm(), QSizeF(210, 297));
    QCOMPARE(d.title, m.Titulo);
    QStringList todos;
    // Texts from all pages are pooled, so presence is checked regardless of the page a band went
    // to.
    for (int p = 0; p < d.pageCount(); ++p)
        todos << textos(d, p);
    for (const QString& texto : presentes)
        QVERIFY2(todos.contains(texto), qPrintable(texto));
    for (const QString& texto : ausentes)
        QVERIFY2(!todos.contains(texto), qPrintable(texto));
    // Every band's bank code label sits on that band's page, at the band's place.
    for (const TBandaBoleto& b : m.Bandas) {
        if (!b.Impressa) continue;
        // The suffix of each band's bank code label: "Entrega" for the delivery receipt, "2" for
        // the registration slip, "3" for the compensation slip and none for the payer's receipt.
        const QString s = b.Nome == QLatin1String(BandaComprovanteEntrega) ? "Entrega"
                          : b.Nome == QLatin1String(BandaFichaRegistro)    ? "2"
                          : b.Nome == QLatin1String(BandaFichaCompensacao) ? "3"
                                                                           : "";
        const DrawItem* rotulo = nullptr;
        // The label is matched by its exact place from the map on the band's own page, so a label
        // drawn on the wrong page or spot is not found.
        for (const DrawItem& it : d.page(b.Pagina))
            if (it.kind == DrawItem::Kind::Text && it.rect == lugar(m, "txtCodigoBanco" + s)) rotulo = &it;
        QVERIFY2(rotulo, qPrintable(b.Nome));
        QCOMPARE(rotulo->text, QStringLiteral("341-7"));
        // The label must not sit above its band's top.
        QVERIFY(rotulo->rect.top() >= b.Topo * kUnitsPerMm);
    }
}

void TstGbImpressao::alinhamento_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("sacado");
    QTest::addColumn<bool>("cortado");
    QTest::newRow("amount to the right") << "txtValorDocumento3"
                                         << "Açougue São João" << false;
    QTest::newRow("digitable line to the right") << "txtLinhaDigitavel3"
                                                 << "Açougue São João" << false;
    QTest::newRow("bank code centred") << "txtCodigoBanco3"
                                       << "Açougue São João" << false;
    QTest::newRow("payer from the left") << "txtSacadoNome3"
                                         << "Açougue São João" << false;
    // Repeating the name three times makes it far wider than the payer's box.
    QTest::newRow("payer wider than its place, cut")
        << "txtSacadoNome3" << QString("Distribuidora de Carnes e Derivados ").repeated(3) << true;
}

// A text stands in its place by the item's alignment, from the top of the place, and is cut at
// the place's edges only when wider than it.
void TstGbImpressao::alinhamento() {
    QFETCH(QString, item);
    QFETCH(QString, sacado);
    QFETCH(bool, cortado);
    TgbTitulo t = titulo(QStringLiteral("341"));
    t.Sacado.Nome = sacado;
    const TMapaBoleto m = PreencherBoleto(t);
    const brexa::report::Document d = DocumentoBoleto(m);
    const TItemBoleto& i = *m.Item(item);
    const QRectF r = lugar(m, item);
    // The same text can be drawn in several bands, so any match is replaced by the one drawn
    // exactly at this item's place.
    const DrawItem* it = textoDesenhado(d, i.Texto);
    for (const DrawItem& x : d.page(0))
        if (x.kind == DrawItem::Kind::Text && x.text == i.Texto && x.rect == r) it = &x;
    QVERIFY(it);
    QCOMPARE(it->rect, r);
    const QFontMetricsF& fm = d.metrics(it->font);
    const double largura = fm.horizontalAdvance(i.Texto);
    // The baseline sits one ascent below the place's top, so text hangs from the top of its place.
    QCOMPARE(it->pos.y(), r.top() + fm.ascent());
    // The drawn font's pixel size is the item's point size times ten, rounded: a size of 8.5 gives
    // 85.
    QCOMPARE(d.font(it->font).pixelSize(), int(std::lround(i.TamanhoFonte * 10)));
    QCOMPARE(d.font(it->font).bold(), i.Negrito);
    switch (i.Alinhamento) {
    case TAlinhamentoBoleto::Esquerda:
        QCOMPARE(it->pos.x(), r.left());
        break;
    case TAlinhamentoBoleto::Direita:
        // Right-aligned text ends at the place's right edge within 0.01 units.
        QVERIFY(qAbs(it->pos.x() + largura - r.right()) < 0.01);
        break;
    case TAlinhamentoBoleto::Centro:
        QVERIFY(qAbs(it->pos.x() + largura / 2 - r.center().x()) < 0.01);
        break;
    }
    // Clipping is asked for only when the text is wider than its place.
    QCOMPARE(it->clip, cortado);
}

void TstGbImpressao::marcas_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("naFrente");
    QTest::newRow("341 without picture: the bank's name") << "341"
                                                          << ""
                                                          << "imgNomeBancoItau3"
                                                          << "Banco Itaú S.A." << false;
    QTest::newRow("399 narrow box: the bank's code") << "399"
                                                     << ""
                                                     << "imgNomeBanco3"
                                                     << "399" << false;
    QTest::newRow("341 picture") << "341"
                                 << "png"
                                 << "imgNomeBancoItau3"
                                 << "" << false;
    // The 748 layout puts its mark in front of the texts, which marcas checks by drawing order.
    QTest::newRow("748 picture in front of the name") << "748"
                                                      << "png"
                                                      << "imgNomeBancoSicredi3"
                                                      << "" << true;
    // A file with a picture's name but unreadable content must fall back to the bank's name, like
    // having no file.
    QTest::newRow("341 unreadable picture: the bank's name") << "341"
                                                             << "lixo"
                                                             << "imgNomeBancoItau3"
                                                             << "Banco Itaú S.A." << false;
}

// A mark box holds the installation's picture, fitted; without a readable one it names the bank.
// Marks brought in front are drawn over the band's texts, the others under them.
void TstGbImpressao::marcas() {
    QFETCH(QString, banco);
    QFETCH(QString, arquivo);
    QFETCH(QString, marca);
    QFETCH(QString, texto);
    QFETCH(bool, naFrente);
    // A private folder stands in for the installation's marks, one picture per bank named by its
    // code.
    QTemporaryDir marcas;
    QVERIFY(marcas.isValid());
    if (arquivo == "png") {
        QImage imagem(300, 60, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QVERIFY(imagem.save(marcas.filePath(banco + ".png")));
    } else if (arquivo == "lixo") {
        QFile f(marcas.filePath(banco + ".png"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    TgbTitulo t = titulo(banco);
    // The marks folder is handed to the fill through TOpcoesBoleto.
    const TMapaBoleto m = PreencherBoleto(t, TOpcoesBoleto{marcas.path()});
    QVERIFY(m.Item(marca) && m.Item(marca)->Visivel);
    const brexa::report::Document d = DocumentoBoleto(m);
    const QRectF caixa = lugar(m, marca);
    // Positions in the page's item list: an item later in the list is drawn over the ones before
    // it.
    int imagem = -1, nome = -1, codigo = -1;
    const auto& itens = d.page(0);
    for (int k = 0; k < int(itens.size()); ++k) {
        const DrawItem& it = itens[k];
        // A picture counts when it lies wholly inside the mark box grown by 0.5 on each side.
        if (it.kind == DrawItem::Kind::Image && caixa.adjusted(-0.5, -0.5, 0.5, 0.5).contains(it.rect))
            imagem = k;
        // The bank's name is sought only in rows that expect text, by exact text centred in the
        // box.
        if (it.kind == DrawItem::Kind::Text && caixa.contains(it.rect.center()) && !texto.isEmpty() &&
            it.text == texto)
            nome = k;
        // The bank code label is a band text that can be compared with the mark for drawing order.
        if (it.kind == DrawItem::Kind::Text && it.rect == lugar(m, "txtCodigoBanco3")) codigo = k;
    }
    QVERIFY(codigo >= 0);
    if (texto.isEmpty()) {
        QVERIFY(imagem >= 0);
        QCOMPARE(nome, -1);
        // Fitted without distortion: 300 x 60 keeps its 5:1.
        const QRectF r = itens[imagem].rect;
        // Fitted without distortion: 300 x 60 keeps its 5:1.
        QVERIFY(qAbs(r.width() / r.height() - 5.0) < 0.01);
        // In front means drawn after the code label, behind means drawn before it.
        QCOMPARE(imagem > codigo, naFrente);
    } else {
        QCOMPARE(imagem, -1);
        QVERIFY(nome >= 0);
        // The fallback name must fit the box's width, give or take 0.5.
        QVERIFY(d.metrics(itens[nome].font).horizontalAdvance(texto) <= caixa.width() + 0.5);
    }
}

// Instruction lines break at words to the memo's width; what does not fit its height is cut.
void TstGbImpressao::instrucoesCortadas() {
    TgbTitulo t = titulo(QStringLiteral("001"));
    const QString longa =
        QStringLiteral("Após o vencimento cobrar multa de 2% e juros de mora de 1% ao mês, ") +
        QStringLiteral("calculados sobre o valor do documento até a data do efetivo pagamento");
    t.Instrucoes << longa;
    // Fifteen instruction lines, the first long enough to wrap, make sixteen lines to draw, more
    // than the memo box holds.
    for (int k = 1; k <= 14; ++k)
        t.Instrucoes << QStringLiteral("Linha %1").arg(k);
    const TMapaBoleto m = PreencherBoleto(t);
    const brexa::report::Document d = DocumentoBoleto(m);
    const QRectF r = lugar(m, "txtInstrucoes");
    QStringList linhas;
    for (const DrawItem& it : d.page(0))
        if (it.kind == DrawItem::Kind::Text && r.contains(it.rect.topLeft())) {
            linhas << it.text;
            QVERIFY(d.metrics(it.font).horizontalAdvance(it.text) <= r.width() + 0.5);
            QVERIFY(it.rect.top() < r.bottom());
            // A partly fitting last line is dropped, not drawn past the bottom edge.
            QVERIFY(it.rect.bottom() <= r.bottom() + 0.01);
        }
    // Between 9 and 15 lines must be drawn: enough to fill the box, fewer than all sixteen.
    QVERIFY(linhas.size() >= 9);
    QVERIFY2(linhas.size() < 16, qPrintable(linhas.join('|')));
    // The long line went on over two lines, word by word.
    QVERIFY(longa.startsWith(linhas.at(0)));
    QVERIFY(linhas.at(0).size() < longa.size());
    // The break falls at a space that is dropped, so the two halves joined by one space rebuild
    // the long line.
    QCOMPARE(linhas.at(0) + ' ' + linhas.at(1), longa);
    QCOMPARE(linhas.at(2), QStringLiteral("Linha 1"));
    // The last line is among those cut for height.
    QVERIFY(!linhas.contains(QStringLiteral("Linha 14")));
}

// Cut lines are drawn in dashes across the band.
void TstGbImpressao::linhaDeCorte() {
    TgbTitulo t = titulo(QStringLiteral("237"));
    const TMapaBoleto m = PreencherBoleto(t);
    const TBandaBoleto& recibo = *m.Banda(QString::fromLatin1(BandaReciboPagador));
    const TItemBoleto* corte = nullptr;
    for (const TItemBoleto& i : recibo.Itens)
        if (i.Tipo == TTipoItemBoleto::Linha && i.Tracejada) corte = &i;
    QVERIFY(corte);
    // Band top plus the item's top gives the line's height on the page, converted to document
    // units.
    const double y = (recibo.Topo + corte->Retangulo.top()) * kUnitsPerMm;
    const brexa::report::Document d = DocumentoBoleto(m);
    double de = 1e9, ate = -1e9;
    int tracos = 0;
    for (const DrawItem& it : d.page(0))
        if (it.kind == DrawItem::Kind::Line && qAbs(it.rect.top() - y) < 0.01 &&
            qAbs(it.rect.bottom() - y) < 0.01) {
            ++tracos;
            // Each dash is at most 1.5 mm long.
            QVERIFY(it.rect.width() <= 1.5 * kUnitsPerMm + 0.01);
            de = std::min(de, it.rect.left());
            ate = std::max(ate, it.rect.right());
        }
    // More than 60 dashes rule out a solid line or a handful of strokes.
    QVERIFY(tracos > 60);
    // From the band's left edge to within a gap of its right one.
    QVERIFY(qAbs(de / kUnitsPerMm - m.Margens.left() - corte->Retangulo.left()) < 0.01);
    QVERIFY((ate - de) / kUnitsPerMm <= corte->Retangulo.width() + 0.01);
    // The dashes may stop up to 1 mm short of the item's right end but never pass it.
    QVERIFY((ate - de) / kUnitsPerMm >= corte->Retangulo.width() - 1.01);
}

// The slip's picture is the general layout's page in black and white at 96 dpi; its bars still
// scan. The compensation slip's picture is cut from it.
void TstGbImpressao::imagens() {
    TgbTitulo t = titulo(QStringLiteral("104"));
    const QString codigo = TgbTitulo(t).CodigoBarra().Codigo;
    const QImage boleto = ImagemBoleto(t);
    // 794 x 1123 is A4 at 96 dpi: 210 / 25.4 × 96 ≈ 793.7 and 297 / 25.4 × 96 ≈ 1122.5, rounded.
    QCOMPARE(boleto.size(), QSize(794, 1123));
    QCOMPARE(boleto.format(), QImage::Format_Mono);
    const QString arquivo = pasta.filePath(QStringLiteral("boleto.png"));
    QVERIFY(boleto.save(arquivo));
    // The bars must scan from the one-bit picture saved as PNG.
    QCOMPARE(leituras(arquivo), QStringList{codigo});

    const QImage ficha = ImagemFichaCompensacao(t);
    // The compensation slip's picture keeps the full width and is 404 rows tall.
    QCOMPARE(ficha.size(), QSize(794, 1123 - 719));
    QCOMPARE(ficha.format(), QImage::Format_Mono);
    const QString arquivoFicha = pasta.filePath(QStringLiteral("ficha.png"));
    QVERIFY(ficha.save(arquivoFicha));
    QCOMPARE(leituras(arquivoFicha), QStringList{codigo});
}

void TstGbImpressao::tituloRecusadoNaoGravaNada_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("mensagem");
    // The message must match exactly, including the empty value in parentheses.
    QTest::newRow("no nosso número")
        << "banco=341;NossoNumero=;CodigoAgencia=0057;NumeroConta=12345;Carteira=109"
        << "Nosso Número em branco ou Inválido ()!";
    QTest::newRow("nosso número zero")
        << "banco=341;NossoNumero=0000;CodigoAgencia=0057;NumeroConta=12345;Carteira=109"
        << "Nosso Número em branco ou Inválido (0000)!";
    QTest::newRow("nosso número not a number")
        << "banco=341;NossoNumero=12A4;CodigoAgencia=0057;NumeroConta=12345;Carteira=109"
        << "'12A4' não é um valor numérico válido";
    QTest::newRow("bank without a rule") << "banco=999;NossoNumero=123"
                                         << "O banco 999 não está disponível";
}

// A title the fill refuses raises its message from every road, and nothing is written or shown.
void TstGbImpressao::tituloRecusadoNaoGravaNada() {
    QFETCH(QString, campos);
    QFETCH(QString, mensagem);
    QTemporaryDir vazia;
    // The rows' fields are taken as given, with only the shared due date appended.
    TgbTitulo t = teste::tituloDe(campos + ";" + teste::vencimento);
    // A list holding a line before the call shows that a refusal leaves the caller's instructions
    // untouched.
    QStringList instrucoes{QStringLiteral("de antes")};
    // Refused before anything is written: the empty folder stays empty.
    QCOMPARE(mensagemDeImpressao([&] { GerarPDF(t, "X", "A", instrucoes, vazia.path()); }), mensagem);
    QCOMPARE(arquivosEm(vazia.path()), QStringList());
    QCOMPARE(instrucoes, QStringList{QStringLiteral("de antes")});
    // Armed before Visualizar, the spy would record a viewer that the refused title opened.
    Espiao espiao;
    espiao.vigiar();
    QCOMPARE(mensagemDeImpressao([&] { Visualizar(t); }), mensagem);
    // Operation "V" is refused the same way as "X".
    QCOMPARE(mensagemDeImpressao([&] { GerarPDF(t, "V", "A", instrucoes, vazia.path()); }), mensagem);
    QCOMPARE(mensagemDeImpressao([&] { Imprimir(t); }), mensagem);
    QCOMPARE(mensagemDeImpressao([&] { ImagemBoleto(t); }), mensagem);
    // Processing events fires the spy's timer, so aberto reflects whether a viewer was shown.
    QCoreApplication::processEvents();
    QVERIFY(!espiao.aberto);
}

void TstGbImpressao::pastaSemGravacao_data() {
    QTest::addColumn<QString>("caso");
    QTest::newRow("folder that does not exist") << "missing";
    QTest::newRow("a file where the folder should be") << "file";
}

// A folder that cannot be written gives the clerk's message naming the file and leaves nothing.
void TstGbImpressao::pastaSemGravacao() {
    QFETCH(QString, caso);
    QTemporaryDir base;
    // Two missing levels, so GerarPDF would have to create folders to succeed.
    QString alvo = base.filePath(QStringLiteral("nao/existe"));
    if (caso == "file") {
        // A regular file at the target path cannot be a folder to write into.
        alvo = base.filePath(QStringLiteral("arquivo.txt"));
        QFile f(alvo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    TgbTitulo t = titulo(QStringLiteral("341"));
    QStringList instrucoes;
    const QString msg = mensagemDeImpressao([&] { GerarPDF(t, "X", "A", instrucoes, alvo); });
    // The message names the full target path and the slip's file name, beginning
    // "Tit12345678NF123-1" for titulo's default title.
    QVERIFY2(
        msg.startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1/Tit12345678NF123-1").arg(alvo)),
        qPrintable(msg));
    // Only the file the test made remains: no partial PDF is left behind.
    QCOMPARE(arquivosEm(base.path()), caso == "file" ? QStringList{"arquivo.txt"} : QStringList{});
    // The missing folders are not created.
    QVERIFY(!QDir(base.filePath("nao")).exists());
}

// The file goes to the module's private temporary folder under the title's name, and the caller
// gets the printed instruction lines in place of what its list held.
void TstGbImpressao::arquivoEInstrucoes() {
    TgbTitulo t = titulo(QStringLiteral("341"), "NossoNumero=87654321");
    // Together with DataProtesto, this makes the fill add a protest line ahead of the title's
    // instructions.
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.DataProtesto = QDate(2024, 5, 20);
    t.Instrucoes << QStringLiteral("Não receber após o vencimento");
    QStringList instrucoes{QStringLiteral("linha de outro boleto")};
    QTemporaryDir vazia;
    // An empty operation is refused, and nothing is written.
    QCOMPARE(mensagemDeImpressao([&] { GerarPDF(t, "", "A", instrucoes, vazia.path()); }),
             QStringLiteral("Informe a operação da geração do PDF do boleto."));
    QCOMPARE(arquivosEm(vazia.path()), QStringList());
    // Without a folder argument the file goes to the module's private temporary folder.
    const QString pdf = GerarPDF(t, "X", "B", instrucoes);
    // The list's earlier line is replaced by the printed lines: the protest line first, then the
    // title's own instruction.
    QCOMPARE(instrucoes, (QStringList{"Protestar em 20/05/2024", "Não receber após o vencimento"}));
    const QFileInfo info(pdf);
    QVERIFY(info.isFile());
    QCOMPARE(info.absolutePath(), QFileInfo(brexa::PastaTemporariaPrivada()).absoluteFilePath());
    // The name is "Tit", the nosso número, "NF123-1", 14 digits and ".pdf".
    QVERIFY(QRegularExpression(QStringLiteral("^Tit87654321NF123-1\\d{14}\\.pdf$"))
                .match(info.fileName())
                .hasMatch());
    // Nobody but the user can enter the folder.
    const QFile::Permissions outros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // No group or other permission bit may be set on the folder.
    QCOMPARE(QFileInfo(info.absolutePath()).permissions() & outros, QFile::Permissions());
    const QString texto = textoDoPdf(pdf, 1);
    // The two instruction lines are printed one after the other, joined here by simplified's
    // single space.
    QVERIFY(texto.contains(QStringLiteral("Protestar em 20/05/2024 Não receber após o vencimento")));
    // The private folder outlives the test's temporary folders, so the file is removed here.
    QFile::remove(pdf);
}

void TstGbImpressao::impressoraPDF_data() {
    QTest::addColumn<QStringList>("impressoras");
    QTest::addColumn<QString>("escolhida");
    QTest::newRow("first PDF printer in order")
        << QStringList{"HP LaserJet 4000", "Microsoft Print to PDF", "CutePDF Writer"}
        << "Microsoft Print to PDF";
    // The match ignores case: "pdf-cups" qualifies.
    QTest::newRow("any case") << QStringList{"Epson", "pdf-cups"} << "pdf-cups";
    QTest::newRow("none") << QStringList{"HP LaserJet 4000", "Epson"} << "";
    // No match, or no printers at all, gives an empty name.
    QTest::newRow("no printers") << QStringList{} << "";
}

void TstGbImpressao::impressoraPDF() {
    QFETCH(QStringList, impressoras);
    QFETCH(QString, escolhida);
    QCOMPARE(EscolherImpressoraPDF(impressoras), escolhida);
}

// The slip opens whole in the viewer, from Visualizar and from GerarPDF's "V".
void TstGbImpressao::visualizar() {
    TgbTitulo t = titulo(QStringLiteral("756"));
    Espiao espiao;
    espiao.vigiar();
    // Visualizar returns only after the spy has closed the viewer.
    Visualizar(t);
    QVERIFY(espiao.aberto);
    QCOMPARE(espiao.paginas, 1);
    // The viewer opens zoomed to the whole page, and its status names the page and the total.
    QVERIFY(espiao.inteira);
    QCOMPARE(espiao.status, QStringLiteral("Página 1 de 1"));

    t.ImprimeComprovanteEntrega = aSim;
    // Four bands make two pages, which the second viewer must show.
    t.ImprimeFichaRegistro = tSim;
    Espiao outro;
    outro.vigiar();
    QStringList instrucoes;
    QTemporaryDir destino;
    // The operation "Visualizar" still writes the file as well as opening the viewer.
    const QString pdf = GerarPDF(t, "Visualizar", "A", instrucoes, destino.path());
    QVERIFY(QFile::exists(pdf));
    QVERIFY(outro.aberto);
    QCOMPARE(outro.paginas, 2);
}

// Without a printer the print says so; GerarPDF has written its file before printing.
void TstGbImpressao::imprimirSemImpressora() {
    // The no-printer message can only be seen on a station with no printers.
    if (!brexa::report::printerNames().isEmpty()) QSKIP("this station has a printer");
    TgbTitulo t = titulo(QStringLiteral("033"));
    const QString semImpressora = QStringLiteral("Nenhuma impressora está instalada nesta estação.");
    QCOMPARE(mensagemDeImpressao([&] { Imprimir(t); }), semImpressora);
    QTemporaryDir destino;
    QStringList instrucoes;
    // Printing fails with the same message, but GerarPDF has already written its PDF, so one file
    // remains.
    QCOMPARE(mensagemDeImpressao([&] { GerarPDF(t, "I", "X", instrucoes, destino.path()); }), semImpressora);
    QCOMPARE(arquivosEm(destino.path()).size(), 1);
}

// Many slips in one file, each on its own pages in order; a file not concluded leaves nothing.
void TstGbImpressao::variosBoletosNumPdf() {
    TgbTitulo itau = titulo(QStringLiteral("341"));
    TgbTitulo caixa = titulo(QStringLiteral("104"));
    // With both extra receipts the 104 title takes two pages, so the batch has 1 + 2 + 1 = 4.
    caixa.ImprimeComprovanteEntrega = aSim;
    caixa.ImprimeFichaRegistro = tSim;
    TgbTitulo sicoob = titulo(QStringLiteral("756"));
    const QString pdf = pasta.filePath(QStringLiteral("lote.pdf"));
    {
        TPdfBoletos lote(pdf);
        for (TgbTitulo* t : {&itau, &caixa, &sicoob})
            lote.Adicionar(*t);
        // Pages are counted as titles are added, while the file does not exist yet: nothing is
        // written before Concluir.
        QCOMPARE(lote.Paginas(), 4);
        QVERIFY(!QFile::exists(pdf));
        lote.Concluir();
    }
    QCOMPARE(paginasDoPdf(pdf), 4);
    // First pages of each title's slip: 1 for 341, 3 for 104 (its compensation slip on its second
    // page), 4 for 756.
    const int paginaDe[] = {1, 3, 4};
    int k = 0;
    for (TgbTitulo* t : {&itau, &caixa, &sicoob})
        QVERIFY(textoDoPdf(pdf, paginaDe[k++]).contains(TgbTitulo(*t).CodigoBarra().LinhaDigitavel()));
    // Page 2 is the 104 title's first page, which holds the delivery receipt.
    QVERIFY(textoDoPdf(pdf, 2).contains(QStringLiteral("Comprovante de Entrega")));

    QTemporaryDir outra;
    {
        TPdfBoletos abandonado(outra.filePath(QStringLiteral("abandonado.pdf")));
        // The batch goes out of scope without Concluir.
        abandonado.Adicionar(itau);
    }
    // An abandoned batch leaves no file in its folder.
    QCOMPARE(arquivosEm(outra.path()), QStringList());
}

// Generates main, which creates the Qt application and runs each private slot in declaration
// order, every _data slot before its test.
QTEST_MAIN(TstGbImpressao)
#include "tst_gbimpressao.moc"
