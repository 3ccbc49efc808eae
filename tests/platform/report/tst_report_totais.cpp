// Totals of a report over `numeric` columns read from the real server, as the clerk reads them in
// the PDF: exact to the cent at thirteen integer digits, formatted like the column.
#include "report/Output.h"
#include "report/Report.h"

#include "boundfixture.h"
#include "db/query.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa;
using namespace brexa::report;

namespace {

QString textoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return QStringLiteral("<sem resposta>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Rows of one column V, as the server gives them.
QString linhas(const QStringList& valores, const QString& tipo) {
    QStringList v;
    for (const QString& x : valores)
        v << QStringLiteral("(%1)").arg(x);
    return QStringLiteral("SELECT CAST(v AS %1) AS V FROM (VALUES %2) t(v)").arg(tipo, v.join(u','));
}

} // namespace

class TestReportTotais : public QObject, BoundFixture {
    Q_OBJECT

    QTemporaryDir m_pasta;

private slots:
    void initTestCase() {
        qputenv("PGTZ", "America/Sao_Paulo");
        bindAfter(QStringLiteral("SELECT 1"));
    }
    void cleanupTestCase() { release(); }

    void totalNoPdf_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("formatoCampo");
        QTest::addColumn<QString>("formatoElemento");
        QTest::addColumn<QString>("impresso");
        const QString dinheiro = QStringLiteral("numeric(15,2)");
        const QString tres = linhas({"0.10", "0.20", "0.30"}, dinheiro);
        const QString extremos = linhas({"9999999999999.99", "-9999999999999.98", "0.01"}, dinheiro);
        const QString mil = QStringLiteral("SELECT CAST(9999999999.99 AS numeric(15,2)) AS V "
                                           "FROM generate_series(1, 1000)");
        const QString alternados = QStringLiteral(
            "SELECT CAST(CASE WHEN i % 2 = 0 THEN 0.10 ELSE 0.20 END AS numeric(15,2)) AS V "
            "FROM generate_series(1, 1000) i");
        const QString dois = linhas({"9999999999999.99", "9999999999999.98"}, dinheiro);
        const int soma = int(Aggregate::Sum), media = int(Aggregate::Average), maximo = int(Aggregate::Max),
                  conta = int(Aggregate::Count);
        const QString br = QStringLiteral("#,##0.00");
        QTest::newRow("sum, the column's format") << tres << soma << br << QString() << "0,60";
        QTest::newRow("sum, the element's format") << tres << soma << QString() << br << "0,60";
        QTest::newRow("sum, no format") << tres << soma << QString() << QString() << "0,6";
        QTest::newRow("max, the column's format") << tres << maximo << br << QString() << "0,30";
        QTest::newRow("count") << tres << conta << br << QString() << "3";
        QTest::newRow("average, the column's format") << tres << media << br << QString() << "0,20";
        QTest::newRow("sum at 10^13 down to the cent") << extremos << soma << br << QString() << "0,02";
        QTest::newRow("sum at 10^13, no format") << extremos << soma << QString() << QString() << "0,02";
        QTest::newRow("1000 x 9 999 999 999,99") << mil << soma << br << QString() << "9.999.999.999.990,00";
        QTest::newRow("1000 alternating 0,10 and 0,20") << alternados << soma << br << QString() << "150,00";
        QTest::newRow("1000 alternating, no format") << alternados << soma << QString() << QString() << "150";
        QTest::newRow("average of 1000 alternating") << alternados << media << br << QString() << "0,15";
        QTest::newRow("average at 10^13, half a cent up")
            << dois << media << br << QString() << "9.999.999.999.999,99";
        QTest::newRow("average with no format: every place")
            << linhas({"0.10", "0.25"}, dinheiro) << media << QString() << QString() << "0,175";
        QTest::newRow("sum of 4 decimals at the column's limit")
            << linhas({"99999999999999.9999", "-0.0001"}, QStringLiteral("numeric(18,4)")) << soma
            << QStringLiteral("#,##0.0000") << QString() << "99.999.999.999.999,9998";
        QTest::newRow("sum of integers past 32 bits")
            << linhas({"2147483647", "2147483647"}, QStringLiteral("integer")) << soma << QString() << QString()
            << "4294967294";
        QTest::newRow("average of integers")
            << linhas({"1", "2"}, QStringLiteral("integer")) << media << QString() << QString() << "1,5";
    }
    void totalNoPdf() {
        QFETCH(QString, sql);
        QFETCH(int, total);
        QFETCH(QString, formatoCampo);
        QFETCH(QString, formatoElemento);
        QFETCH(QString, impresso);
        db::Query q(*m_db);
        q.setSQL(sql);
        q.open();
        q.fieldByName(QStringLiteral("V")).setDisplayFormat(formatoCampo);
        ReportDefinition d;
        d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 10)
            .add(field(QStringLiteral("Total"), {0, 0, 80, 6}, QStringLiteral("V"), formatoElemento))
            .total(Aggregate(total))
            .align(Qt::AlignRight);
        Report r(d);
        r.setDataSet(&q);
        const QString pdf = m_pasta.filePath(QStringLiteral("total.pdf"));
        exportPdf(r, pdf);
        QCOMPARE(textoPdf(pdf), impresso);
    }
};

QTEST_MAIN(TestReportTotais)
#include "tst_report_totais.moc"
