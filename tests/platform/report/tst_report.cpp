// The report engine as the clerk meets it: a grouped listing written to PDF and read back with
// pdftotext, bar codes read back with zbarimg, paper sizes checked with pdfinfo, layouts saved
// and loaded, band events, and outputs that fail with a clear message and write nothing.
#include "report/BarCode.h"
#include "report/Output.h"
#include "report/Report.h"

#include "db/dataset.h"
#include "db/format.h"
#include "palavraspdf.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace brexa;
using namespace brexa::report;

namespace {

// Runs a program and waits up to 60 seconds for it. If it does not finish in time or cannot start,
// the marker text comes back and `*saida` is left as the caller set it. Callers start it at -1 so
// that case fails their exit-code checks. Only standard output is returned, decoded as UTF-8;
// standard error is dropped.
QString executa(const QString& programa, const QStringList& argumentos, int* saida = nullptr) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) return QStringLiteral("<sem resposta>");
    if (saida) *saida = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext's text of each page.
QStringList paginasPdf(const QString& pdf) {
    // With `-layout` pdftotext keeps each line's columns apart by spaces, which the tests' `\s+`
    // patterns rely on. The "-" sends the text to standard output. Pages come separated by form
    // feeds.
    QStringList paginas =
        executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    // The text ends with a form feed, so splitting leaves a blank tail. Dropping it makes the
    // list's size the page count. A real page is dropped only if it is blank too.
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

// The first page of a PDF as pdftoppm draws it at `dpi`, written in `pasta`; null when it could not.
QImage primeiraPagina(const QString& pdf, const QString& pasta, int dpi) {
    // Starts at -1 so a run that never reports an exit code counts as a failure below.
    int saida = -1;
    // `-f 1 -l 1` draws only the first page. The output prefix "pagina" gets a page suffix whose
    // width pdftoppm picks, so the file is found by pattern below instead of by a fixed name.
    executa(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QDir(pasta).filePath(QStringLiteral("pagina"))},
            &saida);
    const QStringList pngs = QDir(pasta).entryList({QStringLiteral("pagina*.png")});
    // Exactly one match is required, so `pasta` must hold no other "pagina*.png". Any failure
    // gives a null QImage, which the callers check or compare against.
    if (saida != 0 || pngs.size() != 1) return {};
    return QImage(QDir(pasta).filePath(pngs.first()));
}

// "Page size: 595.276 x 841.89 pts (A4)" of pdfinfo, in millimetres.
QSizeF tamanhoPdf(const QString& pdf) {
    const QString info = executa(QStringLiteral("pdfinfo"), {pdf});
    // Captures the width and height in points from pdfinfo's first "Page size" line.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    // No match, for example when pdfinfo is missing, gives the default invalid QSizeF, so size
    // comparisons fail instead of passing by chance.
    if (!m.hasMatch()) return {};
    // Points to millimetres: 595.276 × 25.4 / 72 = 210.0 and 841.89 × 25.4 / 72 = 297.0.
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) * 25.4 / 72;
}

// One title of the fixture. The amount is kept in whole cents so the expected sums are exact
// integers, with no floating-point drift. `obs` is empty except for one row.
struct Linha {
    QString filial;
    QDate data;
    int documento;
    qint64 centavos;
    QString obs;
};

// Three branches of titles, one of which carries an 80-line observation that cannot fit in
// what is left of a page.
std::vector<Linha> linhasFixture() {
    std::vector<Linha> linhas;
    const char* filiais[] = {"01 - MATRIZ", "02 - FILIAL NORTE", "03 - FILIAL SUL"};
    // Document numbers run on across branches: the first branch gets 1001 to 1025, the second 1026
    // to 1060, the third 1061 to 1105.
    int doc = 1000;
    // Branch f has 25 + 10·f rows: 25, 35 and 45, which is 105 in all, the count the summary must
    // print.
    for (int f = 0; f < 3; ++f)
        for (int i = 0; i < 25 + 10 * f; ++i) {
            // The amount is 123456·(i+1) cents plus 7·f, less 99 on every third row. For example f
            // = 0, i = 0 gives 123456 − 99 = 123357 cents, printed "1.233,57". Dates advance one
            // day per row from the branch's first date.
            Linha l{QString::fromLatin1(filiais[f]), QDate(2018, 11, 4).addDays(i), ++doc,
                    qint64(123456) * (i + 1) + 7 * f - (i % 3 == 0 ? 99 : 0), QString()};
            // Only the 21st row of the first branch gets the long observation. It sits late enough
            // in the branch that it cannot fit in what is left of its page.
            if (f == 0 && i == 20) {
                QStringList partes;
                for (int k = 1; k <= 80; ++k)
                    partes << QStringLiteral("OBS-L%1 observação do título").arg(k, 2, 10, QLatin1Char('0'));
                l.obs = partes.join(QLatin1Char('\n'));
            }
            linhas.push_back(l);
        }
    return linhas;
}

// Builds the five columns the listing prints, then appends and posts one record per row. Fields
// must be added before `open()`.
void preenche(db::DataSet& ds, const std::vector<Linha>& linhas) {
    ds.addField(QStringLiteral("FILIAL"), db::FieldType::String, 40);
    ds.addField(QStringLiteral("DATA"), db::FieldType::Date);
    ds.addField(QStringLiteral("DOCUMENTO"), db::FieldType::Integer);
    // The display format gives detail amounts their grouping. The listing test expects Brazilian
    // separators, as in "1.233,57".
    ds.addField(QStringLiteral("VALOR"), db::FieldType::Float)
        .setDisplayFormat(QStringLiteral("###,###,##0.00"));
    ds.addField(QStringLiteral("OBS"), db::FieldType::Memo);
    ds.open();
    for (const Linha& l : linhas) {
        ds.append();
        ds.fieldByName(QStringLiteral("FILIAL")).setAsString(l.filial);
        ds.fieldByName(QStringLiteral("DATA")).setValue(l.data);
        ds.fieldByName(QStringLiteral("DOCUMENTO")).setAsInteger(l.documento);
        // The Float column receives cents / 100, so 123357 becomes 1233.57.
        ds.fieldByName(QStringLiteral("VALOR")).setAsFloat(l.centavos / 100.0);
        ds.fieldByName(QStringLiteral("OBS")).setAsString(l.obs);
        ds.post();
    }
    // Leaves the cursor on the first record, as a freshly loaded dataset would be.
    ds.first();
}

// Brazilian money text of a number of cents.
QString reais(qint64 centavos) {
    // Works on the absolute value so the sign is added once, in front.
    QString inteiro = QString::number(std::abs(centavos) / 100);
    // Inserts a dot every three digits counting from the right. For "1234567", i = 4 gives
    // "1234.567", then i = 1 gives "1.234.567". A value of three digits or fewer gets none.
    for (int i = int(inteiro.size()) - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    // Sign, integer part, comma and two-digit cents. For example -123357 gives "-1.233,57" and 5
    // gives "0,05".
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
           QStringLiteral("%1").arg(std::abs(centavos) % 100, 2, 10, QLatin1Char('0'));
}

// The grouped listing used by several tests. Coordinates are millimetres inside each band. Tests
// reach its parts by name: "Titulo", "Valor" and "SomaFilial" as elements, "Cabecalho" and
// "Detalhe" as bands, and the group footer as "FilialFooter".
ReportDefinition listagem() {
    ReportDefinition d;
    d.name = QStringLiteral("RelTitulos");
    d.title = QStringLiteral("Relação de Títulos por Filial");
    Band& cab = d.addBand(BandKind::PageHeader, QStringLiteral("Cabecalho"), 12);
    // Right-aligned bold title. The listing test finds its text on every page because it lives in
    // the page header.
    cab.add(label(QStringLiteral("Titulo"), {0, 0, 190, 7}, d.title))
        .bold()
        .fontSize(12)
        .align(Qt::AlignRight);
    cab.add(line(QStringLiteral("Linha"), {0, 9}, {190, 9}, 0.3));
    Band& col = d.addBand(BandKind::ColumnHeader, QStringLiteral("Colunas"), 6);
    col.add(label(QStringLiteral("LData"), {0, 0, 25, 5}, QStringLiteral("Data"))).bold();
    col.add(label(QStringLiteral("LDoc"), {27, 0, 25, 5}, QStringLiteral("Documento"))).bold();
    col.add(label(QStringLiteral("LValor"), {55, 0, 30, 5}, QStringLiteral("Valor")))
        .bold()
        .align(Qt::AlignRight);
    col.add(label(QStringLiteral("LObs"), {90, 0, 100, 5}, QStringLiteral("Observação"))).bold();
    // Groups on FILIAL, so a branch change closes one footer and opens the next header. The
    // records arrive sorted by branch from the fixture.
    Group& g = d.addGroup(QStringLiteral("Filial"), QStringLiteral("FILIAL"), 7, 7);
    g.header.add(label(QStringLiteral("LFilial"), {0, 1, 20, 5}, QStringLiteral("Filial:"))).bold();
    g.header.add(field(QStringLiteral("Filial"), {20, 1, 80, 5}, QStringLiteral("FILIAL"))).bold();
    g.footer.add(label(QStringLiteral("LTotal"), {0, 1, 30, 5}, QStringLiteral("Total da filial")));
    // The group total sums VALOR over the records of one branch. The footer also repeats the
    // branch name beside it, which lets the listing test tie each sum to its branch by pattern.
    g.footer
        .add(field(QStringLiteral("SomaFilial"), {55, 1, 30, 5}, QStringLiteral("VALOR"),
                   QStringLiteral("###,###,##0.00")))
        .total(Aggregate::Sum)
        .align(Qt::AlignRight)
        .bold();
    g.footer.add(field(QStringLiteral("FilialRodape"), {90, 1, 100, 5}, QStringLiteral("FILIAL")));
    Band& det = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 5);
    det.add(field(QStringLiteral("Data"), {0, 0, 25, 5}, QStringLiteral("DATA")));
    det.add(field(QStringLiteral("Documento"), {27, 0, 25, 5}, QStringLiteral("DOCUMENTO")));
    det.add(field(QStringLiteral("Valor"), {55, 0, 30, 5}, QStringLiteral("VALOR"))).align(Qt::AlignRight);
    // A memo, so the 80-line observation can grow past the band's 5 mm and break across pages.
    det.add(memo(QStringLiteral("Obs"), {90, 0, 100, 5}, QStringLiteral("OBS")));
    Band& res = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 8);
    res.add(label(QStringLiteral("LGeral"), {0, 2, 30, 5}, QStringLiteral("Total geral")));
    // Sum over the whole run, printed once in the summary, followed by a count of DOCUMENTO
    // values.
    res.add(field(QStringLiteral("SomaGeral"), {55, 2, 30, 5}, QStringLiteral("VALOR"),
                  QStringLiteral("###,###,##0.00")))
        .total(Aggregate::Sum)
        .align(Qt::AlignRight);
    res.add(field(QStringLiteral("Quantos"), {90, 2, 30, 5}, QStringLiteral("DOCUMENTO")))
        .total(Aggregate::Count);
    Band& rod = d.addBand(BandKind::PageFooter, QStringLiteral("Rodape"), 8);
    rod.add(line(QStringLiteral("LinhaRodape"), {0, 1}, {190, 1}));
    rod.add(label(QStringLiteral("Empresa"), {0, 2, 80, 5}, QStringLiteral("BREXA - Sistemas Corporativos")));
    rod.add(label(QStringLiteral("LPagina"), {140, 2, 15, 5}, QStringLiteral("Página:")));
    // The page number is right-aligned against "de" and followed by the page count. The count is
    // only known once every page is laid out; the listing test checks "Página: i de n" on each
    // page.
    rod.add(sysData(QStringLiteral("Pagina"), {155, 2, 10, 5}, SysData::PageNumber)).align(Qt::AlignRight);
    rod.add(label(QStringLiteral("LDe"), {166, 2, 5, 5}, QStringLiteral("de")));
    rod.add(sysData(QStringLiteral("Paginas"), {172, 2, 10, 5}, SysData::PageCount));
    return d;
}

// One record whose amount prints in `caixa` (mm, in the detail band), with a sum of two records
// under it in the same place, beside a text and a memo too long for their own places.
ReportDefinition umValor(const QRectF& caixa, Qt::Alignment lado, double pontos, double menor) {
    // The amount field and its summary sum share one box and font setup, so both go through the
    // same shrink rule. The text column and the label are 20 mm wide at the same size, so the long
    // supplier name cannot fit in them.
    ReportDefinition d;
    d.name = QStringLiteral("UmValor");
    Band& det = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 6);
    det.add(field(QStringLiteral("Valor"), caixa, QStringLiteral("VALOR"), QStringLiteral("#,##0.00")))
        .fontSize(pontos)
        .shrinkTo(menor)
        .align(lado);
    det.add(field(QStringLiteral("Nome"), {0, 0, 20, 5}, QStringLiteral("NOME"))).fontSize(pontos);
    // 30 mm tall, so the memo placed 8 mm down has room to wrap into several lines.
    Band& res = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 30);
    res.add(field(QStringLiteral("Soma"), caixa, QStringLiteral("VALOR"), QStringLiteral("#,##0.00")))
        .total(Aggregate::Sum)
        .fontSize(pontos)
        .shrinkTo(menor)
        .align(lado);
    res.add(label(QStringLiteral("Rotulo"), {0, 0, 20, 5}, QStringLiteral("Fornecedores-Reunidos-do-Brasil")))
        .fontSize(pontos);
    res.add(memoText(QStringLiteral("Obs"), {0, 8, 30, 5},
                     QStringLiteral("observação longa que não cabe numa linha só do seu lugar")))
        .fontSize(pontos);
    return d;
}

void preencheValores(db::DataSet& ds, const QStringList& valores) {
    // Decimal with two places, so values like "9999999999999.99" are kept exactly instead of as
    // doubles.
    ds.addField(QStringLiteral("VALOR"), db::FieldType::Decimal).setPrecision(15, 2);
    ds.addField(QStringLiteral("NOME"), db::FieldType::String, 60);
    ds.open();
    for (const QString& v : valores) {
        ds.append();
        // `value()` assumes each given string parses. Every row of the data tables passes a valid
        // number.
        ds.fieldByName(QStringLiteral("VALOR")).setAsDecimal(db::Decimal::fromString(v).value());
        // Every record carries the same long name, which is wider than the 20 mm text column it
        // prints in.
        ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Fornecedores-Reunidos-do-Brasil"));
        ds.post();
    }
    ds.first();
}

// The drawn text `texto` of the document's first page.
const DrawItem* desenhado(const Document& doc, const QString& texto) {
    // Only the first page is searched, and the first Text item with exactly that text is returned.
    // The pointer refers into `doc`, so `doc` must outlive its use.
    for (const DrawItem& it : doc.page(0))
        if (it.kind == DrawItem::Kind::Text && it.text == texto) return &it;
    return nullptr;
}

// Suppliers, each with its payments in a second dataset that the report reopens for it: A with
// two, B with seventy (more than a page holds, twice), C with none. Each supplier prints its
// payments twice, as a receipt prints its copies.
struct Pagamentos {
    // The main dataset: one record per key of `valores`, in the map's key order A, B, C.
    db::DataSet fornecedores;
    db::DataSet pagamentos;
    // How many times `pagamentos` has been opened. Each sub-detail band reopens it per printed
    // supplier.
    int aberturas = 0;
    std::map<QString, std::vector<QString>> valores; // per supplier, the payments' amounts

    Pagamentos() {
        valores[QStringLiteral("A")] = {QStringLiteral("10.00"), QStringLiteral("0.01")};
        for (int i = 1; i <= 70; ++i)
            valores[QStringLiteral("B")].push_back(QStringLiteral("%1.11").arg(i * 1000000000LL));
        valores[QStringLiteral("C")] = {};
        fornecedores.addField(QStringLiteral("NOME"), db::FieldType::String, 10);
        fornecedores.open();
        // Iterating the ordered map inserts A, B and C in that order. The expected text in the
        // test is built in the same order.
        for (const auto& [nome, _] : valores) {
            fornecedores.append();
            fornecedores.fieldByName(QStringLiteral("NOME")).setAsString(nome);
            fornecedores.post();
        }
        fornecedores.first();
        pagamentos.addField(QStringLiteral("DOC"), db::FieldType::String, 10);
        pagamentos.addField(QStringLiteral("VALOR"), db::FieldType::Decimal).setPrecision(15, 2);
        // What a query whose parameter is the supplier gives when it opens.
        pagamentos.afterOpen = [this](db::DataSet& ds) {
            ++aberturas;
            const QString nome = fornecedores.fieldByName(QStringLiteral("NOME")).asString();
            int n = 0;
            for (const QString& v : valores[nome]) {
                ds.append();
                ds.fieldByName(QStringLiteral("DOC")).setAsString(QStringLiteral("%1-%2").arg(nome).arg(++n));
                ds.fieldByName(QStringLiteral("VALOR")).setAsDecimal(*db::Decimal::fromString(v));
                ds.post();
            }
            // Rewinds so the report walks the payments from the first.
            ds.first();
        };
    }

    // The main detail prints a supplier's name. The two sub-details, Via1 and Via2, each print
    // that supplier's payments from the dataset registered as "pag", with a header, one row per
    // payment and a footer sum. A three-supplier run therefore opens "pag" 3 × 2 = 6 times.
    static ReportDefinition layout() {
        ReportDefinition d;
        d.name = QStringLiteral("Recibos");
        Band& det = d.addBand(BandKind::Detail, QStringLiteral("Fornecedor"), 8);
        det.add(field(QStringLiteral("Nome"), {0, 0, 30, 5}, QStringLiteral("NOME")));
        for (const QString& via : {QStringLiteral("Via1"), QStringLiteral("Via2")}) {
            // Element names carry the copy's prefix so each stays unique in the definition, which
            // name lookup needs.
            SubDetail& sd = d.addSubDetail(via, QStringLiteral("pag"), 6, 5, 6);
            sd.header.add(label(via + QStringLiteral("Cab"), {0, 0, 40, 5}, QStringLiteral("Pagamentos ") + via));
            // `from("pag")` reads DOC from the payments dataset instead of the main one.
            sd.detail.add(field(via + QStringLiteral("Doc"), {0, 0, 30, 5}, QStringLiteral("DOC")).from(QStringLiteral("pag")));
            sd.detail
                .add(field(via + QStringLiteral("Valor"), {40, 0, 40, 5}, QStringLiteral("VALOR"),
                           QStringLiteral("#,0.00"))
                         .from(QStringLiteral("pag")))
                .align(Qt::AlignRight);
            sd.footer.add(label(via + QStringLiteral("LTotal"), {0, 0, 30, 5}, QStringLiteral("Total pago")));
            // The sum is taken over the payments of one supplier in one copy. For A it is 10.00 +
            // 0.01 = 10,01.
            sd.footer
                .add(field(via + QStringLiteral("Total"), {40, 0, 40, 5}, QStringLiteral("VALOR"),
                           QStringLiteral("#,0.00"))
                         .from(QStringLiteral("pag"))
                         .total(Aggregate::Sum))
                .align(Qt::AlignRight);
        }
        Band& res = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 6);
        res.add(label(QStringLiteral("Fim"), {0, 0, 30, 5}, QStringLiteral("Fim")));
        return d;
    }
};

// Answers the print dialog without a window. Each call counts a question and writes the configured
// printer name into the setup. It returns `confirma` as the user's choice, false meaning cancel.
class ImpressoraEscolhida : public PrintDialogService {
public:
    QString impressora;
    bool confirma = true;
    int perguntas = 0;
    bool choose(PrintSetup& setup, int, QWidget*) override {
        ++perguntas;
        setup.printer = impressora;
        return confirma;
    }
};

} // namespace

// Each slot builds a layout, runs it over in-memory datasets and checks either the laid-out
// Document or the PDF as external tools read it.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    void listagemAgrupadaEmPdf() {
        // Every file the test writes goes in here and is removed with it.
        QTemporaryDir pasta;
        const std::vector<Linha> linhas = linhasFixture();
        db::DataSet dados;
        preenche(dados, linhas);
        dados.setRecNo(7); // the clerk's record: the walk must give it back
        Report r(listagem());
        r.setDataSet(&dados);
        const QString pdf = pasta.filePath(QStringLiteral("titulos.pdf"));
        // `exportPdf` runs the report over `dados` and writes the PDF in one call.
        exportPdf(r, pdf);
        // The report walks every record, yet must leave the cursor where it found it.
        QCOMPARE(dados.recNo(), 7);
        // BREXA_REPORT_OUT names a folder where the listing is left for a look.
        if (!qEnvironmentVariableIsEmpty("BREXA_REPORT_OUT"))
            QFile::copy(pdf, qEnvironmentVariable("BREXA_REPORT_OUT") + QStringLiteral("/listagem.pdf"));

        const QStringList paginas = paginasPdf(pdf);
        // 105 records, group bands and an 80-line memo cannot fit on fewer pages.
        QVERIFY2(paginas.size() >= 3, qPrintable(QString::number(paginas.size())));
        // Joined so patterns that span a page break, such as a sum and its branch, can still
        // match.
        const QString todas = paginas.join(QLatin1Char('\n'));
        for (int i = 0; i < paginas.size(); ++i) {
            const QString& p = paginas.at(i);
            QVERIFY2(p.contains(QStringLiteral("Relação de Títulos por Filial")), qPrintable(p));
            QVERIFY(p.contains(QStringLiteral("Documento")));
            // `\b` after the total page count keeps "de 3" from matching "de 30".
            const QRegularExpression numero(
                QStringLiteral("Página:\\s+%1\\s+de\\s+%2\\b").arg(i + 1).arg(paginas.size()));
            QVERIFY2(numero.match(p).hasMatch(), qPrintable(p.right(300)));
        }
        // Values in the Brazilian formats, and the group sums under their own branch.
        QVERIFY(todas.contains(QStringLiteral("04/11/2018")));
        QVERIFY(todas.contains(QStringLiteral("1.233,57"))); // 123456 - 99 cents
        qint64 geral = 0;
        // Recomputes each branch's total from the fixture in cents and expects "Total da filial",
        // that sum and the branch name in one line, as the footer lays them out.
        for (const QString& filial : {QStringLiteral("01 - MATRIZ"), QStringLiteral("02 - FILIAL NORTE"),
                                      QStringLiteral("03 - FILIAL SUL")}) {
            qint64 soma = 0;
            for (const Linha& l : linhas)
                if (l.filial == filial) soma += l.centavos;
            geral += soma;
            const QRegularExpression total(
                QStringLiteral("Total da filial\\s+%1\\s+%2")
                    .arg(QRegularExpression::escape(reais(soma)), QRegularExpression::escape(filial)));
            QVERIFY2(total.match(todas).hasMatch(), qPrintable(reais(soma)));
        }
        // The grand total followed by the record count, 105. `\b` stops a longer number from
        // passing.
        QVERIFY(QRegularExpression(QStringLiteral("Total geral\\s+%1\\s+%2\\b")
                                       .arg(QRegularExpression::escape(reais(geral)))
                                       .arg(linhas.size()))
                    .match(todas)
                    .hasMatch());
        // The long observation starts on one page and ends on the next, every line once, in order.
        int primeira = -1, ultima = -1;
        // Keeps the last page holding each marker. Since every line prints once, that is also the
        // only page holding it.
        for (int i = 0; i < paginas.size(); ++i) {
            if (paginas.at(i).contains(QStringLiteral("OBS-L01"))) primeira = i;
            if (paginas.at(i).contains(QStringLiteral("OBS-L80"))) ultima = i;
        }
        QVERIFY(primeira >= 0);
        // The memo breaks exactly once, onto the page right after its start.
        QCOMPARE(ultima, primeira + 1);
        const QRegularExpression linhaObs(QStringLiteral("OBS-L(\\d\\d)"));
        int esperada = 1;
        // Reads the line numbers across all pages in text order. Any line printed twice, skipped
        // or out of order breaks the 1, 2, 3 sequence.
        for (auto it = linhaObs.globalMatch(todas); it.hasNext();)
            QCOMPARE(it.next().captured(1).toInt(), esperada++);
        // Exactly 80 lines were seen.
        QCOMPARE(esperada, 81);

        // A look at the first page, as an image.
        const QImage png = primeiraPagina(pdf, pasta.path(), 60);
        // 210 mm and 297 mm at 60 dpi are 496.06 and 701.57 pixels, which round to 496 by 702.
        QCOMPARE(png.size(), QSize(496, 702)); // A4 at 60 dpi
    }

    // An amount wider than its column prints smaller, whole and inside the column, at the largest
    // size that fits; one that fits keeps its size; a smallest size that still does not fit
    // prints it whole past the column rather than cut.
    void numeroQueNaoCabe_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("impresso");
        QTest::addColumn<QString>("soma");
        QTest::addColumn<int>("lado");
        QTest::addColumn<double>("largura");
        QTest::addColumn<double>("pontos");
        QTest::addColumn<double>("menor");
        QTest::addColumn<bool>("reduz");
        QTest::addColumn<bool>("dentro");
        // Horizontal alignments are carried as int so they fit a data column.
        const int d = Qt::AlignRight, e = Qt::AlignLeft, c = Qt::AlignHCenter;
        // Two records of the value are printed, so the sum is double: 9999999999999.99 × 2 =
        // 19999999999999.98. `reduz` says the size must drop, and `dentro` says the result must
        // fit the column.
        QTest::newRow("13 dígitos à direita") << "9999999999999.99" << "9.999.999.999.999,99"
                                              << "19.999.999.999.999,98" << d << 25.0 << 8.0 << 4.0 << true << true;
        QTest::newRow("negativo à direita") << "-9999999999999.99" << "-9.999.999.999.999,99"
                                            << "-19.999.999.999.999,98" << d << 25.0 << 8.0 << 4.0 << true << true;
        QTest::newRow("negativo à esquerda") << "-9999999999999.98" << "-9.999.999.999.999,98"
                                             << "-19.999.999.999.999,96" << e << 25.0 << 8.0 << 4.0 << true << true;
        QTest::newRow("negativo ao centro") << "-9999999999999.99" << "-9.999.999.999.999,99"
                                            << "-19.999.999.999.999,98" << c << 20.0 << 7.0 << 4.0 << true << true;
        QTest::newRow("coluna de 20 mm a 7 pontos") << "9999999999999.99" << "9.999.999.999.999,99"
                                                    << "19.999.999.999.999,98" << d << 20.0 << 7.0 << 4.0 << true
                                                    << true;
        // "1.234,50" fits 25 mm at 8 points, so it keeps its size.
        QTest::newRow("cabe sem reduzir") << "1234.5" << "1.234,50" << "2.469,00" << d << 25.0 << 8.0 << 4.0 << false
                                          << true;
        // At the smallest allowed size, 6 points, the number is still wider than 12 mm, so it
        // prints whole past the column's left edge.
        QTest::newRow("o menor tamanho não cabe") << "-9999999999999.99" << "-9.999.999.999.999,99"
                                                  << "-19.999.999.999.999,98" << d << 12.0 << 8.0 << 6.0 << true
                                                  << false;
    }
    void numeroQueNaoCabe() {
        QFETCH(QString, valor);
        QFETCH(QString, impresso);
        QFETCH(QString, soma);
        QFETCH(int, lado);
        QFETCH(double, largura);
        QFETCH(double, pontos);
        QFETCH(double, menor);
        QFETCH(bool, reduz);
        QFETCH(bool, dentro);
        // The amount's box, at 60 mm across in the detail band and 5 mm tall.
        const QRectF caixa(60, 0, largura, 5);
        db::DataSet dados;
        // Two records, so the summary sum is twice the value.
        preencheValores(dados, {valor, valor});
        Report r(umValor(caixa, Qt::Alignment(lado), pontos, menor));
        r.setDataSet(&dados);
        // Runs once and keeps the Document, so the drawn items can be inspected and the same pages
        // exported.
        const Document doc = r.run();
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("valor.pdf"));
        exportPdf(doc, pdf);
        const QList<teste::PalavraDoPdf> palavras = teste::palavrasDoPdf(pdf);

        // The page's top-left margins, then the two records and the summary under them.
        const QRectF linhas[] = {caixa.translated(10, 10), caixa.translated(10, 16), caixa.translated(10, 22)};
        // The two records print the formatted value and the summary prints the doubled sum.
        const QString textos[] = {impresso, impresso, soma};
        for (int i = 0; i < 3; ++i) {
            // When the text fits, every one of its words must lie in the expected box. An empty
            // message means the check passed.
            if (dentro) {
                const QString erro = teste::confereNaCaixa(palavras, textos[i], linhas[i]);
                QVERIFY2(erro.isEmpty(), qPrintable(erro));
                continue;
            }
            // Whole, from the column's right edge leftwards, past its left edge.
            QList<QRectF> naLinha;
            // Picks the words equal to the text whose vertical centre is within 2.5 mm of the
            // row's centre, half the box height. This keeps the record rows and the summary apart.
            for (const teste::PalavraDoPdf& p : palavras)
                if (p.texto == textos[i] && std::abs(p.caixa.center().y() - linhas[i].center().y()) < 2.5)
                    naLinha << p.caixa;
            // The text is one unbroken word, printed once on that row.
            QCOMPARE(naLinha.size(), 1);
            // Right-aligned texts end at the column's right edge, within 0.2 mm.
            QVERIFY2(std::abs(naLinha[0].right() - linhas[i].right()) < 0.2, qPrintable(QString::number(naLinha[0].right())));
            QVERIFY(naLinha[0].left() < linhas[i].left());
        }

        // Drawn uncut, at the largest size of a tenth of a point that fits (or the smallest set).
        for (const QString& t : {impresso, soma}) {
            // Looked up in the Document, where font sizes are exact instead of as read back from
            // the PDF.
            const DrawItem* it = desenhado(doc, t);
            QVERIFY2(it, qPrintable(t));
            // Amounts are never clipped, whether shrunk or not.
            QVERIFY(!it->clip);
            // Font pixel sizes are in tenths of a point, so 8 points is 80 and 7.3 points is 73.
            const int pixels = doc.font(it->font).pixelSize();
            // The column's width in the Document's units, for comparing text advances.
            const double lugar = largura * kUnitsPerMm;
            if (!reduz) {
                QCOMPARE(pixels, int(std::lround(pontos * 10)));
            } else if (!dentro) {
                QCOMPARE(pixels, int(std::lround(menor * 10)));
            } else {
                QVERIFY2(pixels < std::lround(pontos * 10), qPrintable(QString::number(pixels)));
                // The chosen size fits the column, and one tenth of a point more would not. So it
                // is the largest size that fits.
                QVERIFY(doc.metrics(it->font).horizontalAdvance(t) <= lugar);
                QFont maior = doc.font(it->font);
                maior.setPixelSize(pixels + 1);
                QVERIFY2(QFontMetricsF(maior).horizontalAdvance(t) > lugar, qPrintable(QString::number(pixels)));
            }
        }
    }

    // Texts keep their rule: a label or a text column too wide for its place keeps its size and
    // is cut at the place's edge, and a memo wraps inside its width.
    void textoQueNaoCabe() {
        db::DataSet dados;
        preencheValores(dados, {QStringLiteral("1")});
        // A 25 mm column at 8 points with a 4-point floor. Only the amount may shrink, so the long
        // name in the text column and in the label must stay at 8 points.
        Report r(umValor({60, 0, 25, 5}, Qt::AlignRight, 8, 4));
        r.setDataSet(&dados);
        const Document doc = r.run();
        const QString longo = QStringLiteral("Fornecedores-Reunidos-do-Brasil");
        int cortados = 0;
        // Both the record's text column and the summary's label show the long name, and each must
        // be clipped at 8 points to its 20 mm width.
        for (const DrawItem& it : doc.page(0))
            if (it.kind == DrawItem::Kind::Text && it.text == longo) {
                ++cortados;
                QVERIFY(it.clip);
                QCOMPARE(doc.font(it.font).pixelSize(), 80);
                QCOMPARE(it.rect.width(), 20 * kUnitsPerMm);
            }
        QCOMPARE(cortados, 2); // the text column and the label

        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("texto.pdf"));
        exportPdf(doc, pdf);
        // On the page the text stops at its place's edge: nothing is drawn past it.
        const QImage pagina = primeiraPagina(pdf, pasta.path(), 300);
        QVERIFY(!pagina.isNull());
        // About 11.8 pixels per millimetre.
        const double pontosPorMm = 300 / 25.4;
        // Counts dark pixels, gray below 128, in a rectangle given in millimetres from the page's
        // top-left corner.
        auto tinta = [&](double x0, double x1, double y0, double y1) {
            int n = 0;
            for (int y = int(y0 * pontosPorMm); y < int(y1 * pontosPorMm); ++y)
                for (int x = int(x0 * pontosPorMm); x < int(x1 * pontosPorMm); ++x)
                    n += qGray(pagina.pixel(x, y)) < 128;
            return n;
        };
        // Inside the place (10..30 mm) there is text; from its edge to the amount's column, none:
        // the record's text column, then the summary's label.
        QVERIFY(tinta(10, 30, 10, 15) > 0);
        // The text's place ends at 30 mm, 20 mm wide after the 10 mm margin. The 0.3 mm slack
        // allows for the glyphs' anti-aliased edge. The search stops at 69 mm, before the amount's
        // column at 70 mm.
        QCOMPARE(tinta(30.3, 69, 10, 15), 0);
        // The summary band starts 6 mm below the record, so its label occupies 16 to 21 mm.
        QVERIFY(tinta(10, 30, 16, 21) > 0);
        QCOMPARE(tinta(30.3, 69, 16, 21), 0);

        // The memo: several lines, every word inside its 30 mm.
        const QList<teste::PalavraDoPdf> palavras = teste::palavrasDoPdf(pdf);
        // The memo sits 8 mm into the summary, which starts at 16 mm, so it is at 24 mm from the
        // top and spans 10 to 40 mm across. The 30 mm height lets wrapped lines below the
        // element's nominal 5 mm still count as inside.
        const QRectF memo(10, 24, 30, 30); // the summary under the one record, 8 mm down
        QSet<int> alturas;
        int dele = 0;
        // Words starting at the memo's top or lower belong to the memo, since the text column and
        // the label lie above it.
        for (const teste::PalavraDoPdf& p : palavras)
            if (p.caixa.top() >= memo.top() - 0.1) {
                ++dele;
                // Tops are rounded to tenths of a millimetre so words on one line share a value.
                alturas << int(std::lround(p.caixa.top() * 10));
                QVERIFY2(teste::dentroDe(p.caixa, memo), qPrintable(p.texto));
            }
        // The memo's sentence has 11 words, and each must appear.
        QCOMPARE(dele, 11);
        QVERIFY2(alturas.size() >= 2, qPrintable(QString::number(alturas.size())));
    }

    void codigoDeBarrasLido_data() {
        // The symbology is carried as int so it fits a data column.
        QTest::addColumn<int>("simbologia");
        QTest::addColumn<QString>("dados");
        QTest::addColumn<double>("modulo");
        QTest::addColumn<QString>("lido");
        // A bank slip's 44 digits at the standard's narrow bar.
        const QString boleto = QStringLiteral("23797754300000123453381260000000000300000000");
        // A slip's code must be exactly 44 digits.
        QCOMPARE(boleto.size(), 44);
        QTest::newRow("2 de 5 do boleto")
            << int(Symbology::Interleaved2of5) << boleto << 0.25 << "I2/5:" + boleto;
        QTest::newRow("2 de 5 curto")
            << int(Symbology::Interleaved2of5) << "0123456789" << 0.33 << "I2/5:0123456789";
        QTest::newRow("QR") << int(Symbology::QRCode) << "https://exemplo.com.br/nfe?chave=123" << 0.5
                            << "QR-Code:https://exemplo.com.br/nfe?chave=123";
    }
    void codigoDeBarrasLido() {
        QFETCH(int, simbologia);
        QFETCH(QString, dados);
        QFETCH(double, modulo);
        QFETCH(QString, lido);
        ReportDefinition d;
        // A custom 150 × 60 mm page, so pdfinfo can confirm the size and the bar code alone fills
        // the rendered image.
        d.page.paper = QStringLiteral("Custom");
        d.page.customMm = QSizeF(150, 60);
        Band& t = d.addBand(BandKind::Title, QStringLiteral("Boleto"), 40);
        // The code spans 120 × 13 mm. The module is the narrow bar's width in millimetres.
        t.add(barCode(QStringLiteral("Barras"), {10, 5, 120, 13}, Symbology(simbologia), dados, modulo));
        Report r(d);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("barras.pdf"));
        exportPdf(r, pdf);
        // The size read back is rounded by `toSize()`, so fractions of a millimetre do not matter.
        QCOMPARE(tamanhoPdf(pdf).toSize(), QSize(150, 60));
        int saida = -1;
        executa(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                 QStringLiteral("-singlefile"), pdf, pasta.filePath(QStringLiteral("barras"))},
                &saida);
        QCOMPARE(saida, 0);
        const QString lidoPeloLeitor =
            executa(QStringLiteral("zbarimg"),
                    {QStringLiteral("-q"), pasta.filePath(QStringLiteral("barras.png"))}, &saida)
                .trimmed();
        QCOMPARE(lidoPeloLeitor, lido);
        // The bars are vectors at the asked width: the narrow bar of a slip is a quarter millimetre.
        if (Symbology(simbologia) == Symbology::Interleaved2of5) {
            // The same bars the report draws, computed directly for a 120 × 13 mm box at the
            // origin.
            const std::vector<QRectF> barras =
                barCodeBars(Symbology(simbologia), dados, {0, 0, 120, 13}, modulo);
            double estreita = 1e9;
            for (const QRectF& b : barras)
                estreita = std::min(estreita, b.width());
            // The narrowest bar is exactly the module, so 0.25 mm for the slip.
            QCOMPARE(estreita, modulo);
            // The bars take the box's full height.
            QCOMPARE(barras.front().height(), 13.0);
        }
    }

    void codigoDeBarrasRecusado() {
        // Interleaved 2 of 5 encodes digits only, so a letter is refused.
        QVERIFY_THROWS_EXCEPTION(ReportError, barCodeBars(Symbology::Interleaved2of5, QStringLiteral("12a4"),
                                                          {0, 0, 50, 10}, 0.25));
        // A QR code with no data is refused.
        QVERIFY_THROWS_EXCEPTION(ReportError,
                                 barCodeBars(Symbology::QRCode, QString(), {0, 0, 50, 10}, 0.25));
    }

    void tamanhoDoPapel_data() {
        QTest::addColumn<QString>("papel");
        QTest::addColumn<bool>("deitado");
        QTest::addColumn<QSize>("mm");
        QTest::newRow("A4 retrato") << "A4" << false << QSize(210, 297);
        QTest::newRow("A4 paisagem") << "A4" << true << QSize(297, 210);
        // Letter paper is 215.9 × 279.4 mm, which lies within the 1 mm tolerance of 216 × 279.
        QTest::newRow("carta") << "Letter" << false << QSize(216, 279);
        QTest::newRow("personalizado") << "Custom" << false << QSize(100, 50);
        // Landscape swaps the custom size's sides too.
        QTest::newRow("personalizado deitado") << "Custom" << true << QSize(50, 100);
    }
    void tamanhoDoPapel() {
        QFETCH(QString, papel);
        QFETCH(bool, deitado);
        QFETCH(QSize, mm);
        ReportDefinition d;
        d.page.paper = papel;
        // Set on every row but read only for "Custom" paper.
        d.page.customMm = QSizeF(100, 50);
        d.page.landscape = deitado;
        d.addBand(BandKind::Title, QStringLiteral("T"), 10)
            .add(label(QStringLiteral("X"), {0, 0, 20, 5}, QStringLiteral("x")));
        Report r(d);
        QTemporaryDir pasta;
        exportPdf(r, pasta.filePath(QStringLiteral("p.pdf")));
        const QSizeF lido = tamanhoPdf(pasta.filePath(QStringLiteral("p.pdf")));
        // A tolerance of 1 mm covers the fractions pdfinfo shows in points.
        QVERIFY2(std::abs(lido.width() - mm.width()) < 1 && std::abs(lido.height() - mm.height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(lido.width()).arg(lido.height())));
    }

    void layoutSalvoECarregado() {
        // The listing plus one element of each kind it lacks: an image, a filled box and a QR
        // code. It also gets landscape paper and a smallest font size on "Valor", so all of these
        // must survive saving.
        ReportDefinition d = listagem();
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        d.band(BandKind::PageHeader)->add(image(QStringLiteral("Logo"), {0, 0, 20, 10}, logo));
        d.band(BandKind::PageHeader)
            ->add(box(QStringLiteral("Moldura"), {0, 0, 190, 11}, 0.1, QColor(240, 240, 240)));
        d.band(BandKind::Summary)
            ->add(barCode(QStringLiteral("QR"), {150, 0, 20, 20}, Symbology::QRCode, QStringLiteral("x"), 0));
        d.page.landscape = true;
        d.element(QStringLiteral("Valor"))->shrinkTo(5.5);
        const QByteArray json = d.save();
        // Saving what was loaded must give back the same bytes. Anything lost or reordered on the
        // way breaks this.
        const ReportDefinition lido = ReportDefinition::load(json);
        QCOMPARE(lido.save(), json);
        // The picture's pixels are stored too, not only its place.
        QCOMPARE(lido.element(QStringLiteral("Logo"))->picture.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(lido.element(QStringLiteral("SomaFilial"))->aggregate, Aggregate::Sum);
        QCOMPARE(lido.element(QStringLiteral("Valor"))->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(lido.element(QStringLiteral("Valor"))->minFontSize, 5.5);
        // An element with no smallest size loads with the default, not with a neighbour's value.
        QCOMPARE(lido.element(QStringLiteral("SomaFilial"))->minFontSize, Element().minFontSize);
        QCOMPARE(lido.groups.size(), std::size_t(1));

        // The loaded layout prints the same pages.
        const std::vector<Linha> linhas = linhasFixture();
        db::DataSet dados;
        preenche(dados, linhas);
        // Both reports run over the same dataset, one after the other. This relies on each run
        // leaving the cursor as it found it.
        Report a(d), b(lido);
        a.setDataSet(&dados);
        b.setDataSet(&dados);
        // `db_` because `db` already names the namespace.
        const Document da = a.run(), db_ = b.run();
        QCOMPARE(db_.pageCount(), da.pageCount());
        for (int i = 0; i < da.pageCount(); ++i)
            QCOMPARE(db_.pageTexts(i), da.pageTexts(i));
    }

    void layoutRecusado_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("onde");
        // A parse error must say where in the text it happened.
        QTest::newRow("não é JSON") << QByteArray("{\"bands\": [") << "posição";
        // Each row gives a layout with one fault and the part of its path, such as
        // "bands[0].kind", that the error message must contain.
        QTest::newRow("banda desconhecida")
            << QByteArray(R"({"bands":[{"kind":"rodape","name":"X"}]})") << "bands[0].kind";
        QTest::newRow("elemento desconhecido")
            << QByteArray(R"({"bands":[{"kind":"detail","elements":[{"kind":"label"},{"kind":"texto"}]}]})")
            << "bands[0].elements[1].kind";
        QTest::newRow("retângulo")
            << QByteArray(R"({"bands":[{"kind":"detail","elements":[{"kind":"label","rect":[1,2]}]}]})")
            << "bands[0].elements[0].rect";
        QTest::newRow("papel") << QByteArray(R"({"page":{"paper":"A9"}})") << "page.paper";
        // A group with no field to break on is refused.
        QTest::newRow("grupo sem campo") << QByteArray(R"({"groups":[{"name":"G"}]})") << "groups[0]";
        // A sub-detail cannot sit among the plain bands; it belongs in "subDetails".
        QTest::newRow("sub-detalhe entre as bandas")
            << QByteArray(R"({"bands":[{"kind":"subDetail","name":"S"}]})") << "bands[0]";
        QTest::newRow("sub-detalhe sem dados")
            << QByteArray(R"({"subDetails":[{"name":"S","detail":{"kind":"subDetail"}}]})") << "subDetails[0]";
    }
    void layoutRecusado() {
        QFETCH(QByteArray, json);
        QFETCH(QString, onde);
        // `load` must throw ReportError. QFAIL marks a layout that loaded without complaint as a
        // failure.
        try {
            ReportDefinition::load(json);
            QFAIL("aceitou o layout");
        } catch (const ReportError& e) {
            QVERIFY2(e.message().contains(onde), qPrintable(e.message()));
        }
    }

    // A sub-detail reopens its data for every printed record of the main data and prints its
    // rows there, across pages, with its own totals; a record left out reopens nothing.
    void subDetalhe_data() {
        QTest::addColumn<bool>("semB");
        QTest::addColumn<QByteArray>("comoJson");
        QTest::newRow("every supplier") << false << QByteArray();
        QTest::newRow("B left out") << true << QByteArray();
        // The layout saved to JSON and loaded again must print the same as the one built in code.
        QTest::newRow("layout read back from JSON") << false << Pagamentos::layout().save();
    }
    void subDetalhe() {
        QFETCH(bool, semB);
        QFETCH(QByteArray, comoJson);
        Pagamentos p;
        // The cursor on C, which the run must restore.
        p.fornecedores.setRecNo(2);
        Report r(comoJson.isEmpty() ? Pagamentos::layout() : ReportDefinition::load(comoJson));
        r.setDataSet(&p.fornecedores);
        // Registers the payments under the name the sub-details refer to with `from("pag")`.
        r.setDataSet(&p.pagamentos, QStringLiteral("pag"));
        // Skips B's record when asked. Its sub-details then neither print nor reopen "pag".
        r.setBeforePrint(QStringLiteral("Fornecedor"), [&](Band&, bool& imprime) {
            imprime = !(semB && p.fornecedores.fieldByName(QStringLiteral("NOME")).asString() == QLatin1String("B"));
        });
        const Document doc = r.run();
        QCOMPARE(p.fornecedores.recNo(), 2);
        // Each printed supplier reopens "pag" once per copy: 3 × 2 = 6, or 2 × 2 = 4 without B.
        QCOMPARE(p.aberturas, semB ? 4 : 6);

        // Rebuilds the whole printed sequence from the same amounts: name, and for each copy its
        // header, every "NAME-n" and amount pair, "Total pago" and the sum. Then the summary's
        // "Fim" closes it.
        QStringList esperado;
        for (const auto& [nome, valores] : p.valores) {
            if (semB && nome == QLatin1String("B")) continue;
            esperado << nome;
            db::Decimal soma;
            for (const QString& v : valores)
                soma += *db::Decimal::fromString(v);
            // C has no payments, so its copies still print a header, "Total pago" and a sum.
            for (const QString& via : {QStringLiteral("Via1"), QStringLiteral("Via2")}) {
                esperado << QStringLiteral("Pagamentos ") + via;
                int n = 0;
                for (const QString& v : valores)
                    esperado << QStringLiteral("%1-%2").arg(nome).arg(++n)
                             << db::formatDecimal(QStringLiteral("#,0.00"), *db::Decimal::fromString(v));
                esperado << QStringLiteral("Total pago");
                esperado << db::formatDecimal(QStringLiteral("#,0.00"), soma);
            }
        }
        esperado << QStringLiteral("Fim");
        QStringList impresso;
        // Pages are joined in order, so the comparison checks the exact sequence regardless of
        // where pages break.
        for (int i = 0; i < doc.pageCount(); ++i)
            impresso << doc.pageTexts(i);
        QCOMPARE(impresso, esperado);
        // Only B's 70 payments, twice over, need more than one page.
        QCOMPARE(doc.pageCount() > 1, !semB);
        if (!semB) {
            QVERIFY(impresso.contains(QStringLiteral("70.000.000.000,11")));
            QVERIFY(impresso.contains(QStringLiteral("2.485.000.000.007,70"))); // B's 70 payments, exact
            // B's first copy starts on the first page and goes on to the next.
            QVERIFY(doc.pageTexts(0).contains(QStringLiteral("B-1")));
            QVERIFY(!doc.pageTexts(0).contains(QStringLiteral("B-70")));
        }
    }

    void eventosDasBandas() {
        const std::vector<Linha> linhas = linhasFixture();
        db::DataSet dados;
        preenche(dados, linhas);
        Report r(listagem());
        r.setDataSet(&dados);
        int relatorio = 0;
        // Runs once for the whole report, before anything prints. Changing the element's text here
        // changes the page header on every page.
        r.beforePrint = [&](Report& rep) {
            ++relatorio;
            rep.element(QStringLiteral("Titulo")).text = QStringLiteral("Títulos da Matriz");
        };
        QList<int> paginasDoCabecalho;
        // The page header's hook runs once per page and records the report's current page number.
        r.setBeforePrint(QStringLiteral("Cabecalho"),
                         [&](Band&, bool&) { paginasDoCabecalho << r.pageNumber(); });
        // Only the first branch's titles print; the sums count only what printed.
        r.setBeforePrint(QStringLiteral("Detalhe"), [&](Band&, bool& imprime) {
            imprime = dados.fieldByName(QStringLiteral("FILIAL")).asString().startsWith(QLatin1String("01"));
        });
        // The group footer band is named after its group with "Footer" appended. The text set here
        // shows in every branch's footer.
        r.setBeforePrint(QStringLiteral("FilialFooter"), [&](Band& b, bool&) {
            b.find(QStringLiteral("LTotal"))->text = QStringLiteral("Soma");
        });
        const Document doc = r.run();
        QCOMPARE(relatorio, 1);
        // One page header per page, numbered 1, 2, 3 and so on.
        QCOMPARE(paginasDoCabecalho.size(), doc.pageCount());
        for (int i = 0; i < paginasDoCabecalho.size(); ++i)
            QCOMPARE(paginasDoCabecalho.at(i), i + 1);
        QStringList todos;
        for (int i = 0; i < doc.pageCount(); ++i)
            todos << doc.pageTexts(i);
        QVERIFY(todos.contains(QStringLiteral("Títulos da Matriz")));
        // 1002 is a first-branch title; 1026 begins the second branch.
        QVERIFY(todos.contains(QStringLiteral("1002")));
        QVERIFY(!todos.contains(QStringLiteral("1026"))); // the first title of the second branch
        // Each of the three branches still prints its footer, even when none of its records
        // printed.
        QCOMPARE(todos.count(QStringLiteral("Soma")), 3);
        qint64 matriz = 0;
        for (const Linha& l : linhas)
            if (l.filial.startsWith(QLatin1String("01"))) matriz += l.centavos;
        QVERIFY(todos.contains(reais(matriz)));
        // The two branches with no printed records sum to zero.
        QCOMPARE(todos.count(QStringLiteral("0,00")), 2); // the other branches' sums
        // 25 records of the first branch printed, so the summary counts 25.
        QVERIFY(todos.contains(QStringLiteral("25")));    // the count of what printed
    }

    // The title is the first page's content: what does not fit under it, or asks for a page of
    // its own, goes on the next page, with or without data.
    void tituloEResumo_data() {
        QTest::addColumn<double>("titulo");
        QTest::addColumn<double>("colunas");
        QTest::addColumn<int>("registros");
        QTest::addColumn<double>("resumo");
        QTest::addColumn<bool>("resumoNovaPagina");
        // The band heights are in millimetres. An A4 page has 277 mm for bands.
        QTest::addColumn<QStringList>("paginas"); // the bands' texts, page by page
        QTest::newRow("250 mm title, 250 mm summary")
            << 250.0 << 0.0 << 0 << 250.0 << false << QStringList{"TITULO", "RESUMO"};
        // 120 + 120 = 240 mm fits on one page.
        QTest::newRow("both fit") << 120.0 << 0.0 << 0 << 120.0 << false << QStringList{"TITULO RESUMO"};
        QTest::newRow("the summary asks for a new page")
            << 20.0 << 0.0 << 0 << 20.0 << true << QStringList{"TITULO", "RESUMO"};
        QTest::newRow("the column header does not fit under the title")
            << 275.0 << 10.0 << 0 << 10.0 << false << QStringList{"TITULO", "COLUNAS RESUMO"};
        QTest::newRow("a record that does not fit under the title")
            << 250.0 << 10.0 << 1 << 10.0 << false << QStringList{"TITULO COLUNAS", "COLUNAS R1 RESUMO"};
        QTest::newRow("records after the title")
            << 20.0 << 10.0 << 2 << 10.0 << false << QStringList{"TITULO COLUNAS R1 R2 RESUMO"};
    }
    void tituloEResumo() {
        QFETCH(double, titulo);
        QFETCH(double, colunas);
        QFETCH(int, registros);
        QFETCH(double, resumo);
        QFETCH(bool, resumoNovaPagina);
        QFETCH(QStringList, paginas);
        // The definition starts with default page settings.
        ReportDefinition d; // A4, 10 mm margins: 277 mm for the bands
        d.addBand(BandKind::Title, QStringLiteral("Titulo"), titulo)
            .add(label(QStringLiteral("LTitulo"), {0, 0, 50, 5}, QStringLiteral("TITULO")));
        if (colunas > 0)
            d.addBand(BandKind::ColumnHeader, QStringLiteral("Colunas"), colunas)
                .add(label(QStringLiteral("LColunas"), {0, 0, 50, 5}, QStringLiteral("COLUNAS")));
        db::DataSet dados;
        // The detail band and its dataset exist only when records are wanted. Without them the
        // report runs on no data.
        if (registros > 0) {
            // Each record takes 30 mm.
            d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 30)
                .add(field(QStringLiteral("Nome"), {0, 0, 50, 5}, QStringLiteral("NOME")));
            dados.addField(QStringLiteral("NOME"), db::FieldType::String, 10);
            dados.open();
            for (int i = 1; i <= registros; ++i) {
                dados.append();
                dados.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("R%1").arg(i));
                dados.post();
            }
        }
        Band& r = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), resumo);
        // Forces the summary onto a fresh page even when it would fit.
        r.newPage = resumoNovaPagina;
        r.add(label(QStringLiteral("LResumo"), {0, 0, 50, 5}, QStringLiteral("RESUMO")));
        Report rep(d);
        if (registros > 0) rep.setDataSet(&dados);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("paginas.pdf"));
        exportPdf(rep, pdf);
        QStringList lidas;
        for (const QString& p : paginasPdf(pdf))
            lidas << p.simplified();
        QCOMPARE(lidas, paginas);
    }

    void semDadosUmaPaginaDeMolduras() {
        // No dataset is set, so the run has no records.
        Report r(listagem());
        const Document doc = r.run();
        // Even with no data the report prints one page of its fixed bands.
        QCOMPARE(doc.pageCount(), 1);
        const QStringList t = doc.pageTexts(0);
        QVERIFY(t.contains(QStringLiteral("Relação de Títulos por Filial")));
        // The summary still prints.
        QVERIFY(t.contains(QStringLiteral("Total geral")));
        // With no records, no group opens, so no group footer prints.
        QVERIFY(!t.contains(QStringLiteral("Total da filial")));
    }

    void campoQueNaoExiste() {
        db::DataSet dados;
        preenche(dados, linhasFixture());
        ReportDefinition d = listagem();
        // Points the detail's amount at a column the dataset lacks.
        d.element(QStringLiteral("Valor"))->field = QStringLiteral("VALOR_TOTAL");
        Report r(d);
        r.setDataSet(&dados);
        // Set after `setDataSet`, so the check is that the failing run gives back this record.
        dados.setRecNo(3);
        try {
            r.run();
            QFAIL("imprimiu um campo que não existe");
        } catch (const ReportError& e) {
            // The error names the missing column.
            QVERIFY(e.message().contains(QStringLiteral("VALOR_TOTAL")));
        }
        QCOMPARE(dados.recNo(), 3);
        // After the failure, the dataset's controls are enabled again.
        QVERIFY(!dados.controlsDisabled());
    }

    void pdfQueNaoPodeSerGravado_data() {
        QTest::addColumn<QString>("caminho");
        // Relative paths are placed under the temporary folder. The absolute one is used as given.
        QTest::newRow("pasta que não existe") << "nao/existe/relatorio.pdf";
        // The target names an existing folder, so no file can be written there.
        QTest::newRow("o nome é uma pasta") << "existente";
        QTest::newRow("sistema de arquivos do núcleo") << "/proc/relatorio.pdf";
    }
    void pdfQueNaoPodeSerGravado() {
        QFETCH(QString, caminho);
        QTemporaryDir pasta;
        QDir(pasta.path()).mkdir(QStringLiteral("existente"));
        // Absolute paths are used as they are; others are placed in the temporary folder.
        const QString alvo = caminho.startsWith(QLatin1Char('/')) ? caminho : pasta.filePath(caminho);
        Report r(listagem());
        try {
            exportPdf(r, alvo);
            QFAIL("gravou");
        } catch (const ReportError& e) {
            // The message names the file that could not be written.
            QVERIFY2(e.message().contains(alvo), qPrintable(e.message()));
        }
        // Nothing half-written left behind: only the folder that was there.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("existente")});
        QVERIFY(QFileInfo(pasta.filePath(QStringLiteral("existente"))).isDir());
    }

    void pdfAnteriorFicaQuandoORelatorioFalha() {
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
        {
            // A file from an earlier run that a failed export must leave untouched.
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        ReportDefinition d = listagem();
        // "12X4" holds a letter, which Interleaved 2 of 5 refuses, so the run fails while laying
        // out the summary.
        d.band(BandKind::Summary)
            ->add(barCode(QStringLiteral("Barras"), {0, 0, 50, 10}, Symbology::Interleaved2of5,
                          QStringLiteral("12X4")));
        Report r(d);
        QVERIFY_THROWS_EXCEPTION(ReportError, exportPdf(r, pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("anterior"));
        // Still one file: no partial or hidden file sits beside it.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Documents written one after the other make one file, each page on its own paper; a file
    // dropped before it is complete leaves the earlier one as it was and nothing beside it.
    void pdfDeVariosDocumentos() {
        // Each call builds a one-label report, portrait or landscape, and returns its laid-out
        // Document.
        auto documento = [](const QString& texto, bool deitado) {
            ReportDefinition d;
            d.page.landscape = deitado;
            d.addBand(BandKind::Title, QStringLiteral("T"), 10)
                .add(label(QStringLiteral("X"), {0, 0, 60, 5}, texto));
            return Report(d).run();
        };
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("varios.pdf"));
        {
            // Pages are collected in `arquivo`. The file appears only on `commit()`.
            PdfFile arquivo(pdf);
            arquivo.add(documento(QStringLiteral("primeiro"), false));
            arquivo.add(documento(QStringLiteral("segundo deitado"), true));
            arquivo.add(documento(QStringLiteral("terceiro"), false));
            QCOMPARE(arquivo.pageCount(), 3);
            // Nothing is on disk before the commit.
            QVERIFY(!QFile::exists(pdf));
            arquivo.commit();
        }
        const QStringList paginas = paginasPdf(pdf);
        QCOMPARE(paginas.size(), 3);
        QCOMPARE(paginas[0].trimmed(), QStringLiteral("primeiro"));
        QCOMPARE(paginas[1].trimmed(), QStringLiteral("segundo deitado"));
        QCOMPARE(paginas[2].trimmed(), QStringLiteral("terceiro"));
        const QString info = executa(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "3", pdf});
        // pdfinfo gives A4 as 842 × 595 points in landscape and 595 × 842 in portrait. Each page
        // keeps its own document's paper.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +842 x 595 pts"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page +3 size: +595 x 842 pts"))),
                 qPrintable(info));

        {
            // Destroyed without `commit()`: the earlier file must survive as it was.
            PdfFile abandonado(pdf);
            abandonado.add(documento(QStringLiteral("outro"), false));
        }
        QCOMPARE(paginasPdf(pdf).size(), 3);
        // No temporary file is left beside the earlier one.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("varios.pdf")});
    }

    void impressoraQueNaoExiste() {
        Report r(listagem());
        const Document doc = r.run();
        // Shared because the service slot holds a shared pointer. The test keeps it to read the
        // counters.
        auto dialogo = std::make_shared<ImpressoraEscolhida>();
        dialogo->impressora = QStringLiteral("Impressora Inexistente");
        // Installs the test's dialog and keeps the one it replaced, to restore at the end.
        auto anterior = setPrintDialogService(dialogo);
        try {
            // The dialog confirms a printer that does not exist, so printing must throw with a
            // message naming it.
            printWithDialog(doc);
            QFAIL("imprimiu");
        } catch (const ReportError& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("A impressora \"Impressora Inexistente\" não está disponível."));
        }
        dialogo->confirma = false;
        // A cancelled dialog prints nothing, and the call returns false instead of throwing.
        QVERIFY(!printWithDialog(doc));
        // The dialog was asked once for each print attempt.
        QCOMPARE(dialogo->perguntas, 2);
        setPrintDialogService(anterior);
    }
};

// Provides the test program's `main`, which creates the application object and runs every private
// slot of TestReport.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
