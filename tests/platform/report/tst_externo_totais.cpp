// Totals and page breaks of a report as the clerk reads them in the PDF, over `numeric` columns
// read from the real server: summary totals at their limits, group and page totals checked
// against what the server adds and what each page shows, and reports that have no detail band.
#include "report/Output.h"
#include "report/Report.h"

#include "boundfixture.h"
#include "db/query.h"
#include "palavraspdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa;
using namespace brexa::report;

namespace {

QString rodaPoppler(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(60000)) return QStringLiteral("<sem resposta>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (0: every page), laid out as printed.
QString textoPagina(const QString& pdf, int pagina = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    args << pdf << QStringLiteral("-");
    return rodaPoppler(QStringLiteral("pdftotext"), args);
}

int paginas(const QString& pdf) {
    const QString info = rodaPoppler(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A server number ("-1234.5", already rounded to `casas` places) written as "#,##0.00" writes it.
QString comoColuna(const QString& numero, int casas) {
    QString t = numero.trimmed();
    const bool negativo = t.startsWith(u'-');
    if (negativo) t.remove(0, 1);
    QString inteiro = t.section(u'.', 0, 0), fracao = t.section(u'.', 1, 1);
    fracao = fracao.leftJustified(casas, u'0', true);
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    QString r = casas > 0 ? inteiro + u',' + fracao : inteiro;
    return negativo ? u'-' + r : r;
}

// "1.234,56" back to cents, exactly.
qint64 centavos(const QString& impresso) {
    QString t = impresso;
    t.remove(u'.');
    t.remove(u',');
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? v : std::numeric_limits<qint64>::min();
}

QString deCentavos(qint64 c) {
    const bool negativo = c < 0;
    const qint64 a = negativo ? -c : c;
    return comoColuna(QStringLiteral("%1%2.%3")
                          .arg(negativo ? QStringLiteral("-") : QString())
                          .arg(a / 100)
                          .arg(a % 100, 2, 10, QLatin1Char('0')),
                      2);
}

QString valores(const QStringList& vs, const QString& tipo) {
    QStringList linhas;
    int i = 0;
    for (const QString& v : vs)
        linhas << QStringLiteral("(%1, %2)").arg(++i).arg(v);
    if (linhas.isEmpty()) return QStringLiteral("SELECT CAST(NULL AS %1) AS V WHERE false").arg(tipo);
    return QStringLiteral("SELECT CAST(v AS %1) AS V FROM (VALUES %2) t(n, v) ORDER BY n").arg(tipo, linhas.join(u','));
}

} // namespace

class TestExternoTotais : public QObject, BoundFixture {
    Q_OBJECT

    QTemporaryDir m_pasta;

    QString pdf(const QString& nome) const { return m_pasta.filePath(nome + QStringLiteral(".pdf")); }

    // A layout whose title holds a word of the elements' default font at full size.
    static ReportDefinition comReferencia() {
        ReportDefinition d;
        d.addBand(BandKind::Title, QStringLiteral("Titulo"), 8)
            .add(label(QStringLiteral("Referencia"), {0, 0, 60, 5}, QStringLiteral("Referencia")));
        return d;
    }
    // `d` over `dados` printed to a PDF and read back; `cheia` gets that word's height (mm).
    QList<teste::PalavraDoPdf> imprime(const ReportDefinition& d, db::Query& dados, const QString& nome, double& cheia) {
        Report r(d);
        r.setDataSet(&dados);
        exportPdf(r, pdf(nome));
        const QList<teste::PalavraDoPdf> palavras = teste::palavrasDoPdf(pdf(nome));
        cheia = teste::alturaDe(palavras, QStringLiteral("Referencia"));
        return palavras;
    }

private slots:
    void initTestCase() {
        qputenv("PGTZ", "America/Sao_Paulo");
        QVERIFY(m_pasta.isValid());
        bindAfter(QStringLiteral("SELECT 1"));
    }
    void cleanupTestCase() { release(); }

    // One total in the summary band, printed alone on its line.
    void totalDoResumo_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("impresso");
        const QString d2 = QStringLiteral("numeric(15,2)"), d4 = QStringLiteral("numeric(19,4)");
        const QString br = QStringLiteral("#,##0.00");
        const int soma = int(Aggregate::Sum), media = int(Aggregate::Average), minimo = int(Aggregate::Min);
        QTest::newRow("negative sum") << valores({"-0.10", "-0.20", "-0.30"}, d2) << soma << br << "-0,60";
        QTest::newRow("sum that crosses zero")
            << valores({"0.30", "-0.10", "-0.20", "-0.01"}, d2) << soma << br << "-0,01";
        QTest::newRow("null among the values") << valores({"0.10", "NULL", "0.25"}, d2) << soma << br << "0,35";
        QTest::newRow("empty data: a sum of nothing") << valores({}, d2) << soma << br << "0,00";
        QTest::newRow("three thirds of 10^13")
            << valores({"3333333333333.33", "3333333333333.33", "3333333333333.34"}, d2) << soma << br
            << "10.000.000.000.000,00";
        QTest::newRow("past 10^13 below zero")
            << valores({"-9999999999999.99", "-0.01"}, d2) << soma << br << "-10.000.000.000.000,00";
        QTest::newRow("a wide format with thousands")
            << valores({"1000000.10", "234567.79"}, d2) << soma << QStringLiteral("###,###,##0.00")
            << "1.234.567,89";
        QTest::newRow("4 decimals kept") << valores({"0.0001", "0.0001", "0.0001"}, d4) << soma
                                         << QStringLiteral("#,##0.0000") << "0,0003";
        QTest::newRow("4 decimals to a half cent rounds up")
            << valores({"0.0049", "0.0001"}, d4) << soma << br << "0,01";
        QTest::newRow("4 decimals at 10^13")
            << valores({"9999999999999.9999", "-9999999999999.9998", "0.0001"}, d4) << soma
            << QStringLiteral("#,##0.0000") << "0,0002";
        QTest::newRow("average of a half cent rounds up") << valores({"0.01", "0.02"}, d2) << media << br << "0,02";
        QTest::newRow("negative average of a half cent")
            << valores({"-0.01", "-0.02"}, d2) << media << br << "-0,02";
        QTest::newRow("average a third") << valores({"0.10", "0.10", "0.11"}, d2) << media << br << "0,10";
        QTest::newRow("average two thirds of a cent") << valores({"0.01", "0.01", "0.00"}, d2) << media << br
                                                       << "0,01";
        QTest::newRow("average at 10^13")
            << valores({"9999999999999.99", "9999999999999.99", "9999999999999.99"}, d2) << media << br
            << "9.999.999.999.999,99";
        QTest::newRow("minimum negative") << valores({"0.10", "-9999999999999.99"}, d2) << minimo << br
                                          << "-9.999.999.999.999,99";
    }
    void totalDoResumo() {
        QFETCH(QString, sql);
        QFETCH(int, total);
        QFETCH(QString, formato);
        QFETCH(QString, impresso);
        db::Query q(*m_db);
        q.setSQL(sql);
        q.open();
        q.fieldByName(QStringLiteral("V")).setDisplayFormat(formato);
        ReportDefinition d;
        d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 10)
            .add(field(QStringLiteral("Total"), {0, 0, 100, 6}, QStringLiteral("V")))
            .total(Aggregate(total))
            .align(Qt::AlignRight);
        Report r(d);
        r.setDataSet(&q);
        exportPdf(r, pdf(QStringLiteral("resumo")));
        QCOMPARE(textoPagina(pdf(QStringLiteral("resumo"))).trimmed(), impresso);
    }

    // A number wider than its column prints whole inside it, smaller, and only as much smaller as
    // it must; a column of several rows and a sum under it, each at its own size.
    void numeroLargoNaColuna_data() {
        QTest::addColumn<QStringList>("numeros"); // server numbers, one per row
        QTest::addColumn<QStringList>("impressos");
        QTest::addColumn<QString>("soma");
        QTest::addColumn<double>("largura"); // mm
        QTest::addColumn<int>("alinhamento");
        QTest::addColumn<double>("minimo"); // points; 0: the element's own
        const int dir = int(Qt::AlignRight), esq = int(Qt::AlignLeft), meio = int(Qt::AlignHCenter);
        const QStringList limite{"9999999999999.99", "-9999999999999.99", "9999999999999.98"};
        const QStringList limiteImpresso{"9.999.999.999.999,99", "-9.999.999.999.999,99", "9.999.999.999.999,98"};
        QTest::newRow("13 digits, right") << limite << limiteImpresso << "9.999.999.999.999,98" << 20.0 << dir << 0.0;
        QTest::newRow("13 digits, left") << limite << limiteImpresso << "9.999.999.999.999,98" << 20.0 << esq << 0.0;
        QTest::newRow("13 digits, centred") << limite << limiteImpresso << "9.999.999.999.999,98" << 20.0 << meio << 0.0;
        QTest::newRow("sum past 13 digits")
            << QStringList{"9999999999999.99", "9999999999999.99"}
            << QStringList{"9.999.999.999.999,99", "9.999.999.999.999,99"} << "19.999.999.999.999,98" << 20.0 << dir << 0.0;
        QTest::newRow("negative sum past 13 digits")
            << QStringList{"-9999999999999.99", "-0.01"} << QStringList{"-9.999.999.999.999,99", "-0,01"}
            << "-10.000.000.000.000,00" << 20.0 << dir << 0.0;
        QTest::newRow("zero and a cent") << QStringList{"0", "0.01"} << QStringList{"0,00", "0,01"} << "0,01" << 20.0
                                         << dir << 0.0;
        QTest::newRow("mixed: large beside small")
            << QStringList{"0.01", "9999999999999.99", "-1234.56", "0"}
            << QStringList{"0,01", "9.999.999.999.999,99", "-1.234,56", "0,00"} << "9.999.999.998.765,44" << 20.0 << dir
            << 0.0;
        QTest::newRow("ten digits in a wide column")
            << QStringList{"9999999999.99", "1000000000.00"} << QStringList{"9.999.999.999,99", "1.000.000.000,00"}
            << "10.999.999.999,99" << 40.0 << dir << 0.0;
        QTest::newRow("very narrow column, small smallest size")
            << QStringList{"9999999999999.99", "-9999999999999.99", "0.01"}
            << QStringList{"9.999.999.999.999,99", "-9.999.999.999.999,99", "0,01"} << "0,01" << 9.0 << dir << 2.0;
    }
    void numeroLargoNaColuna() {
        QFETCH(QStringList, numeros);
        QFETCH(QStringList, impressos);
        QFETCH(QString, soma);
        QFETCH(double, largura);
        QFETCH(int, alinhamento);
        QFETCH(double, minimo);
        db::Query q(*m_db);
        q.setSQL(valores(numeros, QStringLiteral("numeric(15,2)")));
        q.open();
        q.fieldByName(QStringLiteral("V")).setDisplayFormat(QStringLiteral("#,##0.00"));
        ReportDefinition d = comReferencia();
        // The amount's column between two others.
        const QRectF coluna(40, 0, largura, 5);
        Band& det = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 5);
        det.add(label(QStringLiteral("Antes"), {0, 0, 38, 5}, QStringLiteral("Antes"))).align(Qt::AlignRight);
        Element& valor = det.add(field(QStringLiteral("Valor"), coluna, QStringLiteral("V"))).align(Qt::Alignment(alinhamento));
        if (minimo > 0) valor.shrinkTo(minimo);
        det.add(label(QStringLiteral("Depois"), {coluna.right() + 1, 0, 20, 5}, QStringLiteral("Depois")));
        Band& res = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 5);
        Element& total = res.add(field(QStringLiteral("Soma"), coluna, QStringLiteral("V"), QStringLiteral("#,##0.00")))
                             .total(Aggregate::Sum)
                             .align(Qt::Alignment(alinhamento));
        if (minimo > 0) total.shrinkTo(minimo);
        double cheia = 0;
        const QList<teste::PalavraDoPdf> palavras = imprime(d, q, QStringLiteral("largo"), cheia);
        QVERIFY(cheia > 0);
        const double topo = d.page.top + 8;
        QStringList todos = impressos;
        todos << soma;
        for (int i = 0; i < todos.size(); ++i) {
            const QRectF caixa = coluna.translated(d.page.left, topo + 5 * i);
            const QString erro = teste::confereValor(palavras, todos[i], caixa, cheia);
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
            // Shrunk or not, it keeps to its side of the column.
            for (const teste::PalavraDoPdf& p : palavras) {
                if (p.texto != todos[i] || !caixa.contains(p.caixa.center())) continue;
                if (alinhamento == int(Qt::AlignRight))
                    QVERIFY2(caixa.right() - p.caixa.right() < 0.6, qPrintable(todos[i]));
                else if (alinhamento == int(Qt::AlignLeft))
                    QVERIFY2(p.caixa.left() - caixa.left() < 0.6, qPrintable(todos[i]));
                else
                    QVERIFY2(qAbs(p.caixa.center().x() - caixa.center().x()) < 0.6, qPrintable(todos[i]));
            }
        }
    }

    // Smaller than its smallest size it would not fit: it still prints whole, at that size.
    void numeroAbaixoDoMinimo() {
        db::Query q(*m_db);
        q.setSQL(valores({"-9999999999999.99"}, QStringLiteral("numeric(15,2)")));
        q.open();
        q.fieldByName(QStringLiteral("V")).setDisplayFormat(QStringLiteral("#,##0.00"));
        ReportDefinition d = comReferencia();
        d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 5)
            .add(field(QStringLiteral("Valor"), {60, 0, 4, 5}, QStringLiteral("V")))
            .align(Qt::AlignRight);
        double cheia = 0;
        const QList<teste::PalavraDoPdf> palavras = imprime(d, q, QStringLiteral("minimo"), cheia);
        const double altura = teste::alturaDe(palavras, QStringLiteral("-9.999.999.999.999,99"));
        QVERIFY2(altura > 0, "the amount is not printed whole");
        QVERIFY2(qAbs(altura - cheia * 4 / 8) < 0.1, qPrintable(QStringLiteral("%1 mm high, full size %2 mm").arg(altura).arg(cheia)));
    }

    // Texts keep their rule: a label and a text column wider than their box are cut at full
    // size, not shrunk; a memo wraps inside its width.
    void textoNaoEncolhe() {
        db::Query q(*m_db);
        q.setSQL(QStringLiteral("SELECT CAST('Distribuidora Paranaense' AS varchar(60)) AS T"));
        q.open();
        ReportDefinition d = comReferencia();
        Band& det = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 20);
        det.add(label(QStringLiteral("Rotulo"), {0, 0, 8, 5}, QStringLiteral("Fornecedores")));
        det.add(field(QStringLiteral("Nome"), {20, 0, 8, 5}, QStringLiteral("T")));
        det.add(memoText(QStringLiteral("Nota"), {40, 0, 25, 15}, QStringLiteral("parafusos arruelas porcas e rebites sortidos")));
        double cheia = 0;
        const QList<teste::PalavraDoPdf> palavras = imprime(d, q, QStringLiteral("textos"), cheia);
        QVERIFY(cheia > 0);
        // Cut where the box ends: the reader may find only the word's beginning.
        for (const char* t : {"Forn", "Dist"}) {
            const double altura = teste::alturaDe(palavras, QString::fromLatin1(t));
            QVERIFY2(altura > 0, t);
            QVERIFY2(qAbs(altura - cheia) < 0.05, qPrintable(QStringLiteral("%1: %2 mm high, full size %3 mm").arg(QLatin1String(t)).arg(altura).arg(cheia)));
        }
        const QRectF nota = QRectF(40, 0, 25, 15).translated(d.page.left, d.page.top + 8);
        QSet<int> linhas;
        for (const char* t : {"parafusos", "arruelas", "porcas", "rebites", "sortidos"}) {
            bool achou = false;
            for (const teste::PalavraDoPdf& p : palavras)
                if (p.texto == QLatin1String(t)) {
                    achou = true;
                    QVERIFY2(teste::dentroDe(p.caixa, nota), t);
                    QVERIFY2(qAbs(p.caixa.height() - cheia) < 0.05, t);
                    linhas.insert(qRound(p.caixa.top() * 10));
                }
            QVERIFY2(achou, t);
        }
        QVERIFY2(linhas.size() >= 2, "the memo wraps to more than one line");
    }

    // Many pages of details with group footers, page footers and a summary: each group's total is
    // what the server adds for the group, each page's total is what the page shows, the summary
    // is the server's total.
    void totaisDeGrupoEPagina_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("comGrupo");
        const QString alternados = QStringLiteral("CASE WHEN i % 2 = 0 THEN 0.10 ELSE 0.20 END");
        QTest::newRow("alternating 0,10 and 0,20") << alternados << true;
        QTest::newRow("alternating, no group") << alternados << false;
        QTest::newRow("ten billions with cents, some negative")
            << QStringLiteral("CASE WHEN i % 3 = 0 THEN -9999999999.99 ELSE 9999999999.99 END + i / 100.0") << true;
        QTest::newRow("a hundred billions and a cent")
            << QStringLiteral("CASE WHEN i % 7 = 0 THEN 99999999999.99 ELSE 0.01 END") << true;
    }
    void totaisDeGrupoEPagina() {
        QFETCH(QString, valor);
        QFETCH(bool, comGrupo);
        const QString base =
            QStringLiteral("SELECT i / 45 AS G, CAST(%1 AS numeric(15,2)) AS V FROM generate_series(1, 400) i").arg(valor);
        db::Query q(*m_db);
        q.setSQL(base + QStringLiteral(" ORDER BY i"));
        q.open();
        q.fieldByName(QStringLiteral("V")).setDisplayFormat(QStringLiteral("#,##0.00"));
        const QString br = QStringLiteral("#,##0.00");

        ReportDefinition d;
        Band& det = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 5);
        det.add(label(QStringLiteral("Rotulo"), {0, 0, 20, 5}, QStringLiteral("Linha")));
        det.add(field(QStringLiteral("Valor"), {60, 0, 80, 5}, QStringLiteral("V"))).align(Qt::AlignRight);
        if (comGrupo) {
            Group& g = d.addGroup(QStringLiteral("Grupo"), QStringLiteral("G"), 0, 6);
            g.footer.add(label(QStringLiteral("RotGrupo"), {0, 0, 50, 5}, QStringLiteral("Total do grupo")));
            g.footer.add(field(QStringLiteral("SomaGrupo"), {60, 0, 80, 5}, QStringLiteral("V"), br))
                .total(Aggregate::Sum)
                .align(Qt::AlignRight);
        }
        Band& rod = d.addBand(BandKind::PageFooter, QStringLiteral("Rodape"), 6);
        rod.add(label(QStringLiteral("RotPagina"), {0, 0, 50, 5}, QStringLiteral("Total da pagina")));
        rod.add(field(QStringLiteral("SomaPagina"), {60, 0, 80, 5}, QStringLiteral("V"), br))
            .total(Aggregate::Sum)
            .align(Qt::AlignRight);
        Band& res = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 6);
        res.add(label(QStringLiteral("RotGeral"), {0, 0, 50, 5}, QStringLiteral("Total geral")));
        res.add(field(QStringLiteral("SomaGeral"), {60, 0, 80, 5}, QStringLiteral("V"), br))
            .total(Aggregate::Sum)
            .align(Qt::AlignRight);
        Report r(d);
        r.setDataSet(&q);
        const QString arquivo = pdf(QStringLiteral("grupos"));
        exportPdf(r, arquivo);

        const int n = paginas(arquivo);
        QVERIFY2(n >= 5, qPrintable(QStringLiteral("%1 pages for 400 lines of 5 mm").arg(n)));

        const QRegularExpression reLinha(QStringLiteral("^\\s*Linha\\s+(-?[\\d.]+,\\d{2})\\s*$"));
        const QRegularExpression reGrupo(QStringLiteral("^\\s*Total do grupo\\s+(-?[\\d.]+,\\d{2})\\s*$"));
        const QRegularExpression rePagina(QStringLiteral("^\\s*Total da pagina\\s+(-?[\\d.]+,\\d{2})\\s*$"));
        const QRegularExpression reGeral(QStringLiteral("^\\s*Total geral\\s+(-?[\\d.]+,\\d{2})\\s*$"));
        QStringList grupos, gerais, paginasErradas;
        int linhas = 0;
        qint64 somaLinhas = 0;
        for (int p = 1; p <= n; ++p) {
            qint64 daPagina = 0;
            QStringList rodapes;
            const QStringList texto = textoPagina(arquivo, p).split(u'\n');
            for (const QString& l : texto) {
                if (auto m = reLinha.match(l); m.hasMatch()) {
                    daPagina += centavos(m.captured(1));
                    ++linhas;
                } else if (auto m = reGrupo.match(l); m.hasMatch()) {
                    grupos << m.captured(1);
                } else if (auto m = rePagina.match(l); m.hasMatch()) {
                    rodapes << m.captured(1);
                } else if (auto m = reGeral.match(l); m.hasMatch()) {
                    gerais << m.captured(1);
                }
            }
            somaLinhas += daPagina;
            if (rodapes.size() != 1 || rodapes.first() != deCentavos(daPagina))
                paginasErradas << QStringLiteral("page %1 of %2: footer %3, its lines add %4")
                                      .arg(p)
                                      .arg(n)
                                      .arg(rodapes.join(u' '), deCentavos(daPagina));
        }
        QCOMPARE(linhas, 400);

        // What the server adds, per group and in all.
        QStringList esperados;
        if (comGrupo) {
            db::Query s(*m_db);
            s.setSQL(QStringLiteral("SELECT CAST(SUM(V) AS text) AS S FROM (%1) b GROUP BY G ORDER BY G").arg(base));
            s.open();
            for (s.first(); !s.eof(); s.next())
                esperados << comoColuna(s.fieldByName(QStringLiteral("S")).asString(), 2);
        }
        QCOMPARE(grupos, esperados);
        const QString geral =
            comoColuna(m_tdb.value(QStringLiteral("SELECT CAST(SUM(V) AS text) FROM (%1) b").arg(base)), 2);
        QCOMPARE(gerais, QStringList{geral});
        QCOMPARE(deCentavos(somaLinhas), geral);
        // Each page's footer adds the lines printed on that page, no more and no fewer.
        QVERIFY2(paginasErradas.isEmpty(), qPrintable(paginasErradas.join(QStringLiteral("; "))));
    }

    // Bands that do not fit on the page go to the next one, also with no detail band; a band
    // asking for a new page starts one unless the page is still empty.
    void quebrasSemDetalhe_data() {
        QTest::addColumn<double>("titulo");
        QTest::addColumn<double>("resumo");
        QTest::addColumn<bool>("novaPagina");
        QTest::addColumn<bool>("comDados");
        QTest::addColumn<bool>("comDetalhe"); // two lines of 5 mm between them
        QTest::addColumn<int>("esperadas");
        QTest::addColumn<int>("paginaDoResumo");
        QTest::newRow("250 mm title and 250 mm summary") << 250.0 << 250.0 << false << false << false << 2 << 2;
        QTest::newRow("the same over data") << 250.0 << 250.0 << false << true << false << 2 << 2;
        QTest::newRow("the same with two detail lines") << 250.0 << 250.0 << false << true << true << 2 << 2;
        QTest::newRow("both fit on one page") << 100.0 << 100.0 << false << false << false << 1 << 1;
        QTest::newRow("one millimetre too many") << 140.0 << 138.0 << false << false << false << 2 << 2;
        QTest::newRow("exactly the page") << 140.0 << 137.0 << false << false << false << 1 << 1;
        QTest::newRow("summary asks for a new page") << 20.0 << 20.0 << true << false << false << 2 << 2;
        QTest::newRow("summary asks for a new page, over data") << 20.0 << 20.0 << true << true << false << 2 << 2;
        QTest::newRow("no title, summary asks for a new page") << 0.0 << 20.0 << true << false << false << 1 << 1;
    }
    void quebrasSemDetalhe() {
        QFETCH(double, titulo);
        QFETCH(double, resumo);
        QFETCH(bool, novaPagina);
        QFETCH(bool, comDados);
        QFETCH(bool, comDetalhe);
        QFETCH(int, esperadas);
        QFETCH(int, paginaDoResumo);
        db::Query q(*m_db);
        q.setSQL(QStringLiteral("SELECT CAST(v AS numeric(15,2)) AS V FROM (VALUES (1.10), (2.20)) t(v)"));
        q.open();
        ReportDefinition d; // A4 with 10 mm margins: 277 mm to print on
        if (titulo > 0)
            d.addBand(BandKind::Title, QStringLiteral("Titulo"), titulo)
                .add(label(QStringLiteral("TextoTitulo"), {0, 0, 80, 6}, QStringLiteral("Cabeca do titulo")));
        if (comDetalhe)
            d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 5)
                .add(field(QStringLiteral("Valor"), {0, 0, 60, 5}, QStringLiteral("V")));
        Band& res = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), resumo);
        res.newPage = novaPagina;
        res.add(label(QStringLiteral("TextoResumo"), {0, 0, 80, 6}, QStringLiteral("Fecho do resumo")));
        Report r(d);
        if (comDados) r.setDataSet(&q);
        const QString arquivo = pdf(QStringLiteral("quebras"));
        exportPdf(r, arquivo);
        QCOMPARE(paginas(arquivo), esperadas);
        for (int p = 1; p <= esperadas; ++p) {
            const QString t = textoPagina(arquivo, p);
            QCOMPARE(t.contains(QStringLiteral("Fecho do resumo")), p == paginaDoResumo);
            if (titulo > 0) QCOMPARE(t.contains(QStringLiteral("Cabeca do titulo")), p == 1);
        }
    }

    // A summary that asks for a new page after many detail pages starts its own page, and its
    // total covers every line.
    void resumoEmPaginaPropria() {
        db::Query q(*m_db);
        q.setSQL(QStringLiteral("SELECT CAST(0.01 * i AS numeric(15,2)) AS V FROM generate_series(1, 120) i ORDER BY i"));
        q.open();
        q.fieldByName(QStringLiteral("V")).setDisplayFormat(QStringLiteral("#,##0.00"));
        ReportDefinition d;
        d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 5)
            .add(field(QStringLiteral("Valor"), {0, 0, 60, 5}, QStringLiteral("V")));
        Band& res = d.addBand(BandKind::Summary, QStringLiteral("Resumo"), 8);
        res.newPage = true;
        res.add(label(QStringLiteral("RotGeral"), {0, 0, 50, 5}, QStringLiteral("Total geral")));
        res.add(field(QStringLiteral("SomaGeral"), {60, 0, 80, 5}, QStringLiteral("V"))).total(Aggregate::Sum);
        Report r(d);
        r.setDataSet(&q);
        const QString arquivo = pdf(QStringLiteral("resumoproprio"));
        exportPdf(r, arquivo);
        const int n = paginas(arquivo);
        QVERIFY(n >= 3);
        const QString ultima = textoPagina(arquivo, n);
        QVERIFY2(ultima.contains(QStringLiteral("Total geral")), qPrintable(ultima));
        QVERIFY2(!ultima.contains(QStringLiteral("1,20")), qPrintable(ultima)); // no detail line beside it
        QVERIFY(!textoPagina(arquivo, n - 1).contains(QStringLiteral("Total geral")));
        QVERIFY2(ultima.contains(QRegularExpression(QStringLiteral("Total geral\\s+72,60\\s*$"),
                                                    QRegularExpression::MultilineOption)),
                 qPrintable(ultima));
    }
};

QTEST_MAIN(TestExternoTotais)
#include "tst_externo_totais.moc"
