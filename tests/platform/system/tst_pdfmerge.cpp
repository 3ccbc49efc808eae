// Merging PDFs made here: pages of every input, in list order, in the temporary folder.
#include "system/SystemRoutines.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace brexa;

namespace {

// A PDF with one page per text, each page showing its text.
void criaPdf(const QString& caminho, const QStringList& paginas) {
    QPdfWriter pdf(caminho);
    QPainter pintor(&pdf);
    for (int i = 0; i < paginas.size(); ++i) {
        if (i > 0) pdf.newPage();
        pintor.setFont(QFont(u"DejaVu Sans"_qs, 24));
        pintor.drawText(QPointF(500, 1000), paginas.at(i));
    }
}

QString executa(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished() || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int paginas(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(u"^Pages:\\s+(\\d+)"_qs, QRegularExpression::MultilineOption)
            .match(executa(u"pdfinfo"_qs, {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TstPdfMerge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_temp.isValid());
        QVERIFY(m_entradas.isValid());
        // The merged file goes to the user's temporary folder: this test's own.
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        criaPdf(m_entradas.filePath(u"a.pdf"_qs), {u"Primeiro A1"_qs, u"Primeiro A2"_qs});
        criaPdf(m_entradas.filePath(u"b.pdf"_qs), {u"Segundo B1"_qs});
    }

    void merge_data();
    void merge();
    void unreadableInputRaises();

private:
    QTemporaryDir m_entradas;
    QTemporaryDir m_temp;
};

void TstPdfMerge::merge_data() {
    QTest::addColumn<QStringList>("arquivos");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("a then b") << QStringList{u"a.pdf"_qs, u"b.pdf"_qs}
                              << QStringList{u"Primeiro A1"_qs, u"Primeiro A2"_qs, u"Segundo B1"_qs};
    QTest::newRow("b then a") << QStringList{u"b.pdf"_qs, u"a.pdf"_qs}
                              << QStringList{u"Segundo B1"_qs, u"Primeiro A1"_qs, u"Primeiro A2"_qs};
    QTest::newRow("same file twice") << QStringList{u"b.pdf"_qs, u"b.pdf"_qs}
                                     << QStringList{u"Segundo B1"_qs, u"Segundo B1"_qs};
}

void TstPdfMerge::merge() {
    QFETCH(QStringList, arquivos);
    QFETCH(QStringList, textos);
    QStringList caminhos;
    for (const QString& a : arquivos)
        caminhos.append(m_entradas.filePath(a));

    const QString mesclado = MesclaPDFs(caminhos, u"Merge.pdf"_qs);

    QCOMPARE(mesclado, QDir(m_temp.path()).filePath(u"Merge.pdf"_qs));
    QCOMPARE(paginas(mesclado), textos.size());
    // One page after the other, in the order of the list.
    const QStringList paginasTexto = executa(u"pdftotext"_qs, {u"-layout"_qs, mesclado, u"-"_qs})
                                         .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QStringList lidos;
    for (const QString& p : paginasTexto)
        if (!p.trimmed().isEmpty()) lidos.append(p.simplified());
    QCOMPARE(lidos, textos);
}

void TstPdfMerge::unreadableInputRaises() {
    const QString falso = m_entradas.filePath(u"falso.pdf"_qs);
    QFile f(falso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("isto nao e um PDF");
    f.close();
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             MesclaPDFs({m_entradas.filePath(u"a.pdf"_qs), falso}, u"x.pdf"_qs));
}

QTEST_MAIN(TstPdfMerge)
#include "tst_pdfmerge.moc"
