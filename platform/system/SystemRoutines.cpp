#include "system/SystemRoutines.h"

#include "dialogs/Messages.h"
#include "system/PdfMerge.h"
#include "system/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QSysInfo>

#include <stdexcept>

namespace brexa {

bool AbreArquivo(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo)) return false;
    shellService().open(arquivo);
    return true;
}

bool ImprimeArquivo(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo)) return false;
    shellService().print(arquivo);
    return true;
}

QString MesclaPDFs(const QStringList& arquivos, const QString& nome) {
    const QString saida = QDir(PastaTemporaria()).filePath(nome);
    mergePdfs(arquivos, saida);
    return saida;
}

bool InstalaPDFSplitMerge(bool avisar) {
    // The merge runs on the PDF library linked into the module: no component to copy into a shared
    // folder or register, so there is nothing to do and nothing to announce.
    Q_UNUSED(avisar);
    return true;
}

QString PastaTemporaria() {
    return QDir::tempPath();
}

QString PastaDadosComuns() {
    const QStringList pastas = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return pastas.isEmpty() ? QString() : pastas.last();
}

QString PastaEspecial(int csidl) {
    QStandardPaths::StandardLocation local;
    switch (csidl) {
    case 0x0000: // CSIDL_DESKTOP
    case 0x0010: // CSIDL_DESKTOPDIRECTORY
        local = QStandardPaths::DesktopLocation;
        break;
    case 0x0005: // CSIDL_PERSONAL
        local = QStandardPaths::DocumentsLocation;
        break;
    case 0x000d: // CSIDL_MYMUSIC
        local = QStandardPaths::MusicLocation;
        break;
    case 0x000e: // CSIDL_MYVIDEO
        local = QStandardPaths::MoviesLocation;
        break;
    case 0x0014: // CSIDL_FONTS
        local = QStandardPaths::FontsLocation;
        break;
    case 0x001a: // CSIDL_APPDATA
    case 0x001c: // CSIDL_LOCAL_APPDATA
        local = QStandardPaths::GenericDataLocation;
        break;
    case 0x0020: // CSIDL_INTERNET_CACHE
        local = QStandardPaths::GenericCacheLocation;
        break;
    case 0x0023: // CSIDL_COMMON_APPDATA
        return PastaDadosComuns();
    case 0x0027: // CSIDL_MYPICTURES
        local = QStandardPaths::PicturesLocation;
        break;
    case 0x0028: // CSIDL_PROFILE
        local = QStandardPaths::HomeLocation;
        break;
    default:
        return {};
    }
    return QStandardPaths::writableLocation(local);
}

QString NomeMaquinaCliente() {
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString limpo = cliente.trimmed();
    // A local session leaves the variable empty or set to "Console"; some clients send a font name
    // or undecodable bytes instead of their name.
    const bool inutilizavel = limpo.isEmpty() || limpo == QLatin1String("Console") ||
                              limpo == QLatin1String("MS Sans Serif") || limpo.size() < 4 ||
                              cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0x00FF));
    // Station names are keyed as Windows gave them: at most 15 characters.
    return (inutilizavel ? QSysInfo::machineHostName().left(15) : cliente).toUpper();
}

bool DLLCarregavel(const QString& dll) {
    QLibrary biblioteca(dll);
    if (!biblioteca.load()) return false;
    biblioteca.unload();
    return true;
}

void ExportaGridExcel(const Planilha& planilha) {
    // The name typed without an extension gets ".Null" and is refused below, as the user is told.
    QString arquivo = SaveFileName(QStringLiteral("Exportar dados do grid"),
                                   QStringLiteral("Excel XLSX (*.xlsx *.XLSX)"), QStringLiteral("Null"));
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo) &&
        MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), MsgDlgType::Confirmation,
                   MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes)
        arquivo.clear();
    if (arquivo.isEmpty()) return;
    if (QFileInfo(arquivo).suffix().toUpper() != QLatin1String("XLSX"))
        throw std::runtime_error("Extensão de arquivo não suportada!");
    GravaPlanilhaXlsx(arquivo, planilha);
    MessageDlg(QStringLiteral("Exportação do grid concluída."), MsgDlgType::Information, MsgDlgBtn::OK);
}

} // namespace brexa
