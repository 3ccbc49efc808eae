#pragma once
// The manager's preview roads: the documents the manager renders are downloaded as PDF, merged
// into one file in the private temporary folder and opened through the shell; the ones it cannot
// render yet (not authorised, normal emission) are shown as the local conference in the report
// viewer. The action buttons stay off while a road works and come back whatever happens; a
// document whose download fails is named in red and the others go on.
#include "FacadesSaidas.h"

#include <QDateTime>

namespace brexa::edocs {

struct ResultadoVisualizacao {
    QStringList arquivos;          // PDFs downloaded
    QString mesclado;              // the merged file handed to the shell's open
    QStringList falhas;            // numbers of the documents whose PDF did not come
    QList<qint64> conferencia;     // ids shown as conference (IN-list key 5)
    QList<qint64> manuais;         // manual CT-e shown as their conference (IN-list key 25)
    int previas = 0;               // conference reports shown
    bool recusada = false;         // the cancelled-note refusal was given
};

enum class AbaVisualizacao { NFe, NFSe, CTe, MDFe };

// The NF-e (or, with `nfse`, NFS-e) preview of the selection.
ResultadoVisualizacao VisualizaNFe(const AmbienteSaidas& a, SaidasEdoc& s, const QString& nomeInstalacao,
                                   const QDateTime& agora);
ResultadoVisualizacao VisualizaNFSe(const AmbienteSaidas& a, SaidasEdoc& s, const QDateTime& agora);
// The CT-e preview of the ticked CT-e: DACTE PDFs merged into "Dactes…", the conference of the
// automatic CT-e and that of the manual ones.
ResultadoVisualizacao previewCTe(const AmbienteSaidas& a, SaidasEdoc& s, const QDateTime& agora);
// The "Preview" button: the road of the visible sheet; an error that reaches it goes to the log
// in red.
void previewFacade(const AmbienteSaidas& a, SaidasEdoc& s, AbaVisualizacao aba, const QString& nomeInstalacao);

} // namespace brexa::edocs
