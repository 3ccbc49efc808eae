/*
 * Previews the ticked NF-e, NFS-e or CT-e. Each document the manager can render is downloaded as a
 * PDF through SaidasEdoc::BaixaPdf, and the downloads are merged into one file in the private
 * temporary folder, which is opened through the shell. The others are shown in the report viewer
 * as local conference reports, which read their ids from the database's IN-list: key 5 for
 * conference documents and key 25 for manual CT-e. The action buttons are turned off with a scope
 * guard, so they come back on every return or exception. previewFacade picks the road from the
 * visible sheet and logs in red any error that reaches it.
 */
#include "VisualizacaoSaidas.h"

#include "ConferenciaDacte.h"
#include "ConferenciaDanfe.h"
#include "ErroEdoc.h"

#include "system/PastaTemporariaPrivada.h"
#include "system/PdfMerge.h"
#include "system/Shell.h"
#include "U_BREXA.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>

namespace brexa::edocs {

namespace {

// The context must equal the one given to QT_TRANSLATE_NOOP below, or the marked texts are never
// found in the translation.
QString trVis(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::VisualizacaoSaidas", texto);
}

const char* const kNenhumVisualizar =
    QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas", "Nenhum Documento Selecionado para ser Impresso!");

// The key is cleared before it is filled, so afterwards it holds exactly `ids`, with no ids left
// from an earlier group.
void enchePonte(int chave, const QList<qint64>& ids) {
    core::LimpaClausulaIn(chave);
    for (const qint64 id : ids)
        core::InsereClausulaIn(chave, double(id));
}

// The report viewer with the buttons off while it shows.
void mostraConferencia(const AmbienteSaidas& a, const report::Document& documento) {
    // The guard turns the buttons back on even when the viewer throws; without `visualiza` nothing
    // is shown, but the buttons still go off and back on.
    a.habilitaBotoes(false);
    const auto religa = qScopeGuard([&] { a.habilitaBotoes(true); });
    if (a.visualiza) a.visualiza(documento);
}

// Merges the downloaded files into `prefixo` + time + ".pdf" and opens it through the shell;
// a failure is told in red, never passed over.
void mesclaEAbre(SaidasEdoc& s, ResultadoVisualizacao& r, const QString& prefixo, const QDateTime& agora) {
    // With nothing downloaded, `mesclado` stays empty and the shell is not called.
    if (r.arquivos.isEmpty()) return;
    try {
        r.mesclado = QDir(PastaTemporariaPrivada()).filePath(NomeArquivoMesclado(prefixo, agora));
        mergePdfs(r.arquivos, r.mesclado);
        // A false from the shell is raised here so that it reaches the same red log line as a
        // merge failure; `mesclado` keeps the path either way.
        if (!shellService().open(r.mesclado))
            throw ErroEdoc(trVis(QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas",
                                                   "Não foi possível abrir o arquivo %1"))
                               .arg(r.mesclado));
    } catch (const std::exception& e) {
        s.exibeLog(TextoErro(e), CorLog::Vermelho);
    }
}

ResultadoVisualizacao visualizaNotas(const AmbienteSaidas& a, SaidasEdoc& s, bool nfse,
                                     const QString& nomeInstalacao, const QDateTime& agora) {
    ResultadoVisualizacao r;
    // Cleared first, so a conference from an earlier run cannot be printed with this selection.
    core::LimpaClausulaIn(5);
    a.habilitaBotoes(false);
    const auto religa = qScopeGuard([&] { a.habilitaBotoes(true); });
    if (a.seleciona().isEmpty()) {
        a.avisa(trVis(kNenhumVisualizar), false);
        return r;
    }
    // The taxable-unit setting is sent to the manager only for the NF-e, before any download.
    if (!nfse) s.ConfiguraUnidadeTributada(nomeInstalacao);
    const QList<NotaImpressao> notas = NotasDaSelecao();
    if (!nfse)
        s.exibeLog(trVis(QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas", "Buscando documentos eletrônicos...")),
                   CorLog::Preto);
    const TipoImpressao tipo = nfse ? TipoImpressao::NFSe : TipoImpressao::NFe;
    QList<NotaImpressao> conferencia;
    for (const NotaImpressao& n : notas) {
        // Conference notes are never downloaded; they are gathered in key 5 as they come and shown
        // after the merged PDF.
        if (PrecisaConferencia(n.situacao, n.forma_emissao)) {
            conferencia << n;
            r.conferencia << n.id_nota_fiscal;
            core::InsereClausulaIn(5, double(n.id_nota_fiscal));
            continue;
        }
        try {
            if (!nfse)
                s.exibeLog(trVis(QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas", "Realizando download da NF-e ")) +
                               n.numero_documento + QStringLiteral(" ..."),
                           CorLog::Preto);
            r.arquivos << s.BaixaPdf(tipo, n);
        } catch (const std::exception& e) {
            // The clerk learns which note is missing from the file; the others still come.
            r.falhas << n.numero_documento;
            s.exibeLog((nfse ? trVis(QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas",
                                                       "Não foi possível baixar a NFS-e %1: %2"))
                             : trVis(QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas",
                                                       "Não foi possível baixar a NF-e %1: %2")))
                           .arg(n.numero_documento, TextoErro(e)),
                       CorLog::Vermelho);
        }
        // Lets the log repaint between downloads while clicks and keys stay queued.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!r.arquivos.isEmpty() && !nfse)
        s.exibeLog(trVis(QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas",
                                           "Donwload realizado com sucesso, abrindo arquivo ...")),
                   CorLog::Preto);
    // The downloaded PDFs are opened before any conference check, so a later refusal still leaves
    // them open.
    mesclaEAbre(s, r, QStringLiteral("Danfe"), agora);
    if (conferencia.isEmpty()) return r;

    // A cancelled note is shown only where its company prints the banner, whatever its place in
    // the selection; the cancelled ones under their own title.
    QList<qint64> canceladas, outras;
    // A single cancelled note without the banner stops every conference report, the others' too,
    // and nothing more is shown.
    for (const NotaImpressao& n : conferencia) {
        if (n.situacao == QLatin1String("C")) {
            if (n.nfe_tarja_cancelada == 0) {
                r.recusada = true;
                a.avisa(trVis(QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas",
                                                "ATENÇÃO! Somente é permitido visualizar uma nota que não esteja "
                                                "cancelada!")),
                        false);
                return r;
            }
            canceladas << n.id_nota_fiscal;
        } else {
            outras << n.id_nota_fiscal;
        }
    }
    const auto tipoConf = nfse ? ConferenciaDanfe::Tipo::NFSe : ConferenciaDanfe::Tipo::NFe;
    ConferenciaDanfe relatorio(tipoConf, [] { return core::LogotipoEmpresa(); });
    // Non-cancelled notes come first, then cancelled ones with the cancelled title. Key 5 is
    // refilled per group because geraDoBanco reads it. Example: conference of 11 (pending) and 12
    // (cancelled, banner 1) gives two reports, previas 2, and key 5 ends as {11, 12}.
    for (const auto& [ids, cancelado] : {std::pair{outras, false}, std::pair{canceladas, true}}) {
        if (ids.isEmpty()) continue;
        enchePonte(5, ids);
        const report::Document documento = relatorio.geraDoBanco(cancelado);
        // An empty report is skipped and not counted in `previas`.
        if (documento.pageCount() == 0) continue;
        mostraConferencia(a, documento);
        ++r.previas;
    }
    enchePonte(5, r.conferencia);
    return r;
}

struct CTeSelecionado {
    NotaImpressao doc;
    int manual = 0;
};

// Reads the CT-e whose ids sit in IN-list key 1, which the selection fills. A null emission form
// is read as 1 and a null manual flag as 0, and rows come ordered by number, then id.
QList<CTeSelecionado> leCTeSelecionados() {
    db::Query q;
    q.setSQL(QStringLiteral(
        "SELECT c.id_cte, CAST(c.numero_documento AS varchar) numero_documento, c.serie, c.situacao,\n"
        "       coalesce(c.forma_emissao, 1) forma_emissao, c.chave_acesso,\n"
        "       coalesce(c.documento_manual, 0) documento_manual\n"
        "  FROM brexa_fis.cte c\n"
        " WHERE c.id_cte IN (SELECT i.numero FROM brexa.clausula_in i WHERE i.chave = 1)\n"
        " ORDER BY c.numero_documento, c.id_cte"));
    q.open();
    QList<CTeSelecionado> r;
    for (q.first(); !q.eof(); q.next()) {
        CTeSelecionado c;
        c.doc.id_nota_fiscal = q.fieldByName(QStringLiteral("id_cte")).asInteger();
        c.doc.numero_documento = q.fieldByName(QStringLiteral("numero_documento")).asString();
        c.doc.serie = q.fieldByName(QStringLiteral("serie")).asString();
        c.doc.situacao = q.fieldByName(QStringLiteral("situacao")).asString();
        c.doc.forma_emissao = int(q.fieldByName(QStringLiteral("forma_emissao")).asInteger());
        c.doc.chave_acesso = q.fieldByName(QStringLiteral("chave_acesso")).asString();
        c.manual = int(q.fieldByName(QStringLiteral("documento_manual")).asInteger());
        r << c;
    }
    return r;
}

} // namespace

ResultadoVisualizacao VisualizaNFe(const AmbienteSaidas& a, SaidasEdoc& s, const QString& nomeInstalacao,
                                   const QDateTime& agora) {
    return visualizaNotas(a, s, false, nomeInstalacao, agora);
}

ResultadoVisualizacao VisualizaNFSe(const AmbienteSaidas& a, SaidasEdoc& s, const QDateTime& agora) {
    return visualizaNotas(a, s, true, QString(), agora);
}

ResultadoVisualizacao previewCTe(const AmbienteSaidas& a, SaidasEdoc& s, const QDateTime& agora) {
    ResultadoVisualizacao r;
    // Both conference keys are cleared so the reports below see only this selection's CT-e.
    core::LimpaClausulaIn(5);
    core::LimpaClausulaIn(25);
    a.habilitaBotoes(false);
    const auto religa = qScopeGuard([&] { a.habilitaBotoes(true); });
    // The CT-e selection callback is optional; without it the clerk gets the same warning as for
    // an empty selection.
    if (!a.selecionaCTe || a.selecionaCTe().isEmpty()) {
        a.avisa(trVis(kNenhumVisualizar), false);
        return r;
    }
    for (const CTeSelecionado& c : leCTeSelecionados()) {
        const QString& situacao = c.doc.situacao;
        // Not authorised nor cancelled, and not in FS-DA contingency: the manager has no DACTE yet.
        if (situacao != QLatin1String("A") && situacao != QLatin1String("C") && c.doc.forma_emissao != 5) {
            // Manual CT-e go to key 25 and the others to key 5, which is what each
            // ConferenciaDacte reads.
            if (c.manual != 0) {
                r.manuais << c.doc.id_nota_fiscal;
                core::InsereClausulaIn(25, double(c.doc.id_nota_fiscal));
            } else {
                r.conferencia << c.doc.id_nota_fiscal;
                core::InsereClausulaIn(5, double(c.doc.id_nota_fiscal));
            }
            continue;
        }
        try {
            r.arquivos << s.BaixaPdf(TipoImpressao::CTe, c.doc);
        } catch (const std::exception& e) {
            r.falhas << c.doc.numero_documento;
            s.exibeLog(trVis(QT_TRANSLATE_NOOP("brexa::edocs::VisualizacaoSaidas", "Não foi possível baixar o CT-e %1: %2"))
                           .arg(c.doc.numero_documento, TextoErro(e)),
                       CorLog::Vermelho);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    mesclaEAbre(s, r, QStringLiteral("Dactes"), agora);
    // Automatic conference first, then manual; each group has its own key, so no refill is needed
    // between them.
    for (const bool manual : {false, true}) {
        if ((manual ? r.manuais : r.conferencia).isEmpty()) continue;
        ConferenciaDacte relatorio(manual, [] { return core::LogotipoEmpresa(); });
        const report::Document documento = relatorio.geraDoBanco();
        if (documento.pageCount() == 0) continue;
        mostraConferencia(a, documento);
        ++r.previas;
    }
    return r;
}

void previewFacade(const AmbienteSaidas& a, SaidasEdoc& s, AbaVisualizacao aba, const QString& nomeInstalacao) {
    try {
        const QDateTime agora = QDateTime::currentDateTime();
        switch (aba) {
        case AbaVisualizacao::CTe:
            previewCTe(a, s, agora);
            break;
        case AbaVisualizacao::MDFe:
            if (a.naoDisponivel) a.naoDisponivel();
            break;
        case AbaVisualizacao::NFSe:
            // Marks the outputs object as being on the NFS-e sheet before its road runs.
            s.abaNFSe = true;
            VisualizaNFSe(a, s, agora);
            break;
        case AbaVisualizacao::NFe:
            VisualizaNFe(a, s, nomeInstalacao, agora);
            break;
        }
    } catch (const std::exception& e) {
        s.exibeLog(TextoErro(e), CorLog::Vermelho);
    }
}

} // namespace brexa::edocs
