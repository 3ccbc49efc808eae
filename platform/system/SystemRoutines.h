#pragma once
// The helper library's file and system routines: open and print a file, merge PDFs, folders,
// the workstation's name, whether a library loads, and the spreadsheet export of a table.
#include "system/Spreadsheet.h"

#include <QString>
#include <QStringList>

namespace brexa {

// When the file exists, opens it with the desktop's program and returns true; else false.
bool AbreArquivo(const QString& arquivo);
// When the file exists, sends it to the default printer and returns true; else false.
bool ImprimeArquivo(const QString& arquivo);

// Merges the PDFs, in list order, into `nome` in the user's temporary folder; returns its path.
QString MesclaPDFs(const QStringList& arquivos, const QString& nome);
// Nothing to install: the PDF merge is part of the module. Reports success.
bool InstalaPDFSplitMerge(bool avisar);

// The user's temporary folder.
QString PastaTemporaria();
// The folder shared by all users for application data.
QString PastaDadosComuns();
// The folder a Windows CSIDL number stands for (documents, desktop, pictures, application
// data, ...); empty for a number without a counterpart here.
QString PastaEspecial(int csidl);

// The workstation's name in capitals: the "ClientName" variable of a remote session when it is
// usable, else the computer's own name.
QString NomeMaquinaCliente();

// True when the library can be loaded (it is unloaded again at once).
bool DLLCarregavel(const QString& dll);

// Asks for a file name and exports the table to it as .xlsx; "Extensão de arquivo não
// suportada!" for another extension, "Exportação do grid concluída." when done.
void ExportaGridExcel(const Planilha& planilha);

} // namespace brexa
