/*
 * Reads one PDF page back through pdftotext as words with boxes in millimetres, then checks where
 * a text lands. palavrasDoPdf feeds the checks. confereNaCaixa finds the word whose centre falls
 * in a box and fails if it spills out. confereValor runs that check first, then also rejects
 * overlap with another word and needless shrinking. alturaDe measures a font's full height to
 * compare against.
 */
#include "palavraspdf.h"

#include <QDebug>
#include <QProcess>
#include <QRegularExpression>

namespace brexa::teste {

QList<PalavraDoPdf> palavrasDoPdf(const QString& pdf, int pagina) {
    QProcess p;
    const QStringList argumentos{"-bbox", "-enc", "UTF-8", "-f", QString::number(pagina), "-l",
                                 QString::number(pagina), pdf, "-"};
    p.start(QStringLiteral("pdftotext"), argumentos);
    // A pdftotext that runs past 60 s, crashes or exits non-zero gives an empty list, with its
    // exit code and stderr in the warning.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "pdftotext" << argumentos << p.exitCode() << p.readAllStandardError();
        return {};
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression palavra(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    // pdftotext measures in points (1/72 inch), so 72 pt becomes 25.4 mm.
    const double mmPorPonto = 25.4 / 72;
    QList<PalavraDoPdf> palavras;
    for (const QRegularExpressionMatch& m : palavra.globalMatch(html)) {
        const QPointF de(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF ate(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString texto = m.captured(5);
        // &amp; is undone last, so "&amp;lt;" yields the literal "&lt;" rather than "<".
        texto.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        palavras << PalavraDoPdf{texto, QRectF(de * mmPorPonto, ate * mmPorPonto)};
    }
    return palavras;
}

bool dentroDe(const QRectF& palavra, const QRectF& caixa, double folga) {
    return caixa.adjusted(-folga, -folga, folga, folga).contains(palavra);
}

QString confereNaCaixa(const QList<PalavraDoPdf>& palavras, const QString& texto, const QRectF& caixa) {
    const auto mm = [](const QRectF& r) {
        return QStringLiteral("%1..%2 x %3..%4 mm").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
    };
    QStringList achadas;
    int nela = 0;
    for (const PalavraDoPdf& p : palavras) {
        if (p.texto != texto) continue;
        achadas << mm(p.caixa);
        // A word belongs to the box by its centre; only such a word must then fit whole, within
        // dentroDe's 0.1 mm slack.
        if (!caixa.contains(p.caixa.center())) continue;
        ++nela;
        if (!dentroDe(p.caixa, caixa))
            return QStringLiteral("\"%1\" at %2 runs out of its place %3").arg(texto, mm(p.caixa), mm(caixa));
    }
    // Zero matches and duplicates both fail, and the message lists every place the text was found
    // anywhere on the page.
    if (nela == 1) return {};
    return QStringLiteral("\"%1\" found %2 times in its place %3; the text at: %4")
        .arg(texto)
        .arg(nela)
        .arg(mm(caixa), achadas.isEmpty() ? QStringLiteral("nowhere") : achadas.join(QStringLiteral("; ")));
}

QString confereValor(const QList<PalavraDoPdf>& palavras, const QString& texto, const QRectF& caixa,
                     double alturaCheia) {
    if (QString erro = confereNaCaixa(palavras, texto, caixa); !erro.isEmpty()) return erro;
    for (const PalavraDoPdf& p : palavras) {
        if (p.texto != texto || !caixa.contains(p.caixa.center())) continue;
        // Shrinking the word by 0.05 mm per side lets neighbours that merely touch pass. The
        // address test skips only the word itself.
        for (const PalavraDoPdf& outra : palavras)
            if (&outra != &p && outra.caixa.intersects(p.caixa.adjusted(0.05, 0.05, -0.05, -0.05)))
                return QStringLiteral("\"%1\" runs into \"%2\"").arg(texto, outra.texto);
        const double altura = p.caixa.height();
        // Allows 3% slack. For example, a word 10 mm wide at 3 mm with a full height of 4 mm would
        // be 13.3 mm wide at full size; in a 15 mm box it would have fit, so it fails.
        if (altura < alturaCheia * 0.97 && p.caixa.width() * alturaCheia / altura <= caixa.width())
            return QStringLiteral("\"%1\" printed %2 mm high for %3, though it fits its %4 mm at full size")
                .arg(texto)
                .arg(altura)
                .arg(alturaCheia)
                .arg(caixa.width());
    }
    return {};
}

double alturaDe(const QList<PalavraDoPdf>& palavras, const QString& inicio) {
    // Takes the first match in pdftotext's order.
    for (const PalavraDoPdf& p : palavras)
        if (p.texto.startsWith(inicio)) return p.caixa.height();
    return 0;
}

} // namespace brexa::teste
