// The CNAB files of a collection: the remittance written through the bank's rule, the return
// recognised by its first line and read through the rule, and the collection as a plain report.

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace brexa::bankslips {

namespace {

// Files are Latin-1 bytes with CRLF line ends; the fields are folded to ASCII when written.
QByteArray bytesDasLinhas(const QStringList& linhas) {
    QByteArray saida;
    qsizetype total = 0;
    for (const QString& l : linhas)
        total += l.size() + 2;
    saida.reserve(total);
    for (const QString& l : linhas) {
        saida += l.toLatin1();
        saida += "\r\n";
    }
    return saida;
}

// A line ends at LF, with or without CR before it; the last line break ends the last line.
QStringList linhasDosBytes(const QByteArray& bytes) {
    QStringList linhas;
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? bytes.size() : fim + 1;
        if (fim < 0) fim = bytes.size();
        qsizetype corte = fim;
        if (corte > inicio && bytes.at(corte - 1) == '\r') --corte;
        linhas << QString::fromLatin1(bytes.constData() + inicio, corte - inicio);
        inicio = proximo;
    }
    return linhas;
}

} // namespace

bool TgbCobranca::GerarRemessa() {
    if (Titulos.Count() == 0)
        throw EgbErro(
            QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
    QStringList remessa;
    if (!DespacharGerarRemessa(*this, remessa)) return false;

    // Written beside the target and renamed over it when whole: a failed write leaves the old file
    // (or none), never half a remittance.
    QSaveFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EgbErro(QStringLiteral("Não foi possível gravar o arquivo remessa %1: %2")
                          .arg(NomeArquivo, arquivo.errorString()));
    const QByteArray bytes = bytesDasLinhas(remessa);
    if (arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw EgbErro(QStringLiteral("Não foi possível gravar o arquivo remessa %1: %2")
                          .arg(NomeArquivo, arquivo.errorString()));
    return true;
}

QStringList TgbCobranca::LinhasDoArquivo(const QString& nomeArquivo) {
    QFile f(nomeArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EgbErro(QStringLiteral("O arquivo %1 não foi localizado").arg(nomeArquivo));
    return linhasDosBytes(f.readAll());
}

bool TgbCobranca::LerRetorno() {
    Titulos.Clear();
    if (!QFileInfo(NomeArquivo).isFile())
        throw EgbErro(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    QStringList linhas = LinhasDoArquivo(NomeArquivo);
    // An editor's blank lines after the trailer are not records.
    while (!linhas.isEmpty() && linhas.constLast().trimmed().isEmpty())
        linhas.removeLast();
    if (linhas.size() <= 2) return false;

    const QString& cabecalho = linhas.constFirst();
    QString codigo;
    if (cabecalho.size() == 240) {
        LayoutArquivo = laCNAB240;
        if (cabecalho.at(142) != QLatin1Char('2'))
            throw EgbErro(NomeArquivo +
                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        codigo = cabecalho.left(3);
    } else if (cabecalho.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!cabecalho.startsWith(QLatin1String("02RETORNO01COBRANCA")))
            throw EgbErro(NomeArquivo +
                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        codigo = cabecalho.mid(76, 3);
    } else {
        LayoutArquivo = laOutro;
        throw EgbErro(NomeArquivo +
                      QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    TipoMovimento = tmRetorno;
    try {
        return DespacharLerRetorno(codigo, *this, linhas);
    } catch (...) {
        Titulos.Clear();
        throw;
    }
}

} // namespace brexa::bankslips
