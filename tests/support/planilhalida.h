#pragma once
// Reads back a written .xlsx workbook the way a clerk's spreadsheet shows it: the first sheet's
// rows of cells, each with its text and whether the sheet holds it as a number.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// A cell of a written workbook: its text and whether the sheet holds it as a number.
struct Celula {
    QString texto;
    bool numero = false;
};

inline QByteArray membroZip(const QString& arquivo, const QString& membro) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, membro});
    unzip.waitForFinished(60000);
    return unzip.readAllStandardOutput();
}

inline int colunaDaReferencia(const QString& ref) {
    int col = 0;
    for (const QChar ch : ref) {
        if (!ch.isLetter()) break;
        col = col * 26 + (ch.toUpper().unicode() - 'A' + 1);
    }
    return col - 1;
}

// The first sheet of an .xlsx file as rows of cells.
inline QList<QList<Celula>> leiaPlanilha(const QString& arquivo, QByteArray* bruto) {
    QStringList compartilhados;
    const QByteArray ss = membroZip(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    {
        QXmlStreamReader x(ss);
        QString atual;
        bool dentro = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") {
                dentro = true;
                atual.clear();
            } else if (x.isStartElement() && x.name() == u"t" && dentro) {
                atual += x.readElementText();
            } else if (x.isEndElement() && x.name() == u"si") {
                compartilhados << atual;
                dentro = false;
            }
        }
    }
    const QByteArray folha = membroZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    *bruto = ss + folha;
    QList<QList<Celula>> linhas;
    QXmlStreamReader x(folha);
    QString tipo;
    int coluna = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"row") {
            linhas.append(QList<Celula>());
        } else if (x.isStartElement() && x.name() == u"c") {
            tipo = x.attributes().value(QStringLiteral("t")).toString();
            coluna = colunaDaReferencia(x.attributes().value(QStringLiteral("r")).toString());
            while (linhas.last().size() <= coluna)
                linhas.last().append(Celula());
        } else if (x.isStartElement() && (x.name() == u"v" || x.name() == u"t")) {
            const QString v = x.readElementText();
            Celula& c = linhas.last()[coluna];
            if (tipo == u"s")
                c.texto = compartilhados.value(v.toInt());
            else {
                c.texto += v;
                c.numero = tipo.isEmpty() || tipo == u"n";
            }
        }
    }
    return linhas;
}

} // namespace
