// Files of the slip layouts: the PDF's name and the installation's pictures of the bank marks.

#include "bankslips/layout/gbpreenchimento.h"

#include "DataModule_Library.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace brexa::bankslips {

namespace {

// Characters no file name may hold on the stations the slips go to (path separators among them).
bool proibidoEmNomeDeArquivo(QChar c) {
    return c.unicode() < 32 || QStringLiteral("<>:\"/\\|?*").contains(c);
}

QString semProibidos(const QString& v) {
    QString r;
    r.reserve(v.size());
    for (QChar c : v)
        if (!proibidoEmNomeDeArquivo(c)) r += c;
    return r;
}

} // namespace

QString NomeArquivoPDFTitulo(const TgbTitulo& titulo, const QDateTime& agora) {
    // The digits of the short date and long time as the stations write them (dd/mm/yyyy hh:nn:ss).
    const QString momento = agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    QString digitos;
    for (QChar c : momento)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitos += c;
    return QStringLiteral("Tit") + semProibidos(titulo.NossoNumero) + semProibidos(titulo.NumeroDocumento) +
           digitos + QStringLiteral(".pdf");
}

QString PastaLogotiposInstalacao() {
    const QDir host(core::TDataModule_Library::hostFolder());
    const QString ini = host.filePath(QStringLiteral("notasentrada.ini"));
    if (!QFileInfo::exists(ini)) return QString();
    const QString pasta =
        QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Boleto/PastaLogotipos")).toString();
    if (pasta.trimmed().isEmpty()) return QString();
    return QDir::cleanPath(host.absoluteFilePath(pasta.trimmed()));
}

QString ArquivoLogotipo(const QString& pasta, const QString& codigoBanco) {
    if (pasta.isEmpty() || codigoBanco.isEmpty()) return QString();
    const QDir dir(pasta);
    for (const char* extensao : {".png", ".jpg", ".jpeg", ".bmp"}) {
        const QFileInfo arquivo(dir.filePath(codigoBanco + QLatin1String(extensao)));
        if (arquivo.isFile() && arquivo.isReadable()) return arquivo.absoluteFilePath();
    }
    return QString();
}

} // namespace brexa::bankslips
