// The manager's MDF-e sheet: its entry, the send, resolve and status of its manifests, closing
// and the DAMDFE preview, through the MDF-e road.
#include "TF_eDoc.h"

#include "RoteiroMDFe.h"
#include "RegrasSaidas.h"
#include "RotinasSaidas.h"

#include "system/PastaTemporariaPrivada.h"
#include "system/PdfMerge.h"
#include "system/Shell.h"
#include "U_BREXA.h"
#include "db/field.h"
#include "db/query.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QDir>

namespace brexa::edocs {

// The sheet is shown only when preparaMDFe succeeds, and CarregaModosNFe runs once exec returns.
void TF_eDoc::gerenciarMDFe() {
    if (!preparaMDFe()) return;
    exec();
    CarregaModosNFe();
}

// The query is loaded and the sheet shown before the emptiness check, so an empty list still
// leaves the sheet prepared but skips the connection setup, the certificate check and the status
// query.
bool TF_eDoc::preparaMDFe() {
    Q_MDFe->setSQL(SqlMDFe());
    mostraSomente(TabSheetMDFe);
    Panel4->setVisible(true);
    PageControl1Change();
    // The entry prints: its preview shows beside the sheet's own buttons.
    btnPreview->setVisible(true);
    if (Q_MDFe->isEmpty()) {
        MessageDlg(tr("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::Warning, MsgDlgBtn::OK);
        return false;
    }
    // The manager is spoken to as the issuer of the first manifest listed.
    configuraConexao(Q_MDFe->fieldByName(QStringLiteral("codigo_empresa")).value(),
                     Q_MDFe->fieldByName(QStringLiteral("emitente_cnpj")).asString());
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    // The status query fills lblAmbiente and comboModo, which roteiroMDFe reads when it builds
    // each roteiro.
    consultarStatusMDFe();
    return true;
}

// A new roteiro is built on every call, with its log lines and warnings sent to this sheet and its
// emission mode taken from the combo index and the selected contingency reason at that moment.
RoteiroMDFe TF_eDoc::roteiroMDFe() {
    RoteiroMDFe r(*m_cliente, [this](const LinhaLog& l) { exibirLog(l.texto, l.cor); });
    r.aviso = [this](const QString& t) { MessageDlg(t, MsgDlgType::Warning, MsgDlgBtn::OK); };
    r.forma = FormaEmissaoMDFe(comboModo->currentIndex(), MotivoContingenciaSelecionado());
    // The environment text and the hash flag are copied by value, so contextoTX2 uses the values
    // from when the roteiro was built, even if the labels change later.
    const QString ambiente = lblAmbiente->text();
    const int hash = m_parametros.envia_hash_resp_tecnico;
    // The context is built per manifest id when the roteiro asks for it, and each technical-note
    // check is given that id, the environment and the server's current date.
    r.contextoTX2 = [this, ambiente, hash](qint64 id) {
        ContextoTX2MDFe c;
        const QDate hoje = core::DataHoraServidor().date();
        c.nt2021001 = NotaTecnica2021Vigente(id, ambiente);
        c.nt2021002 = NotaTecnicaVigente(ValidadeNotaTecnica(QStringLiteral("2021.002"), QStringLiteral("1.02"), id, ambiente), hoje);
        c.nt2022001 = NotaTecnicaVigente(ValidadeNotaTecnica(QStringLiteral("2022.001"), QStringLiteral("1"), id, ambiente), hoje);
        c.enviaHashRespTecnico = hash;
        c.codigoCSRT = [] { return CodigoCSRTInstalacao(); };
        c.falhaGravacao = [this](const QString& m) {
            exibirLog(tr("O texto TX2 não foi gravado no MDFe: ") + m, CorLog::Vermelho);
        };
        return c;
    };
    return r;
}

// Every loaded row whose sel field equals 1 adds its id_mdfe, parsed as a 64-bit integer; an
// inactive query yields an empty id list.
QList<MDFeSelecionado> TF_eDoc::selecionarMDFe() {
    QList<qint64> ids;
    if (Q_MDFe->active()) {
        const db::Field& sel = Q_MDFe->fieldByName(QStringLiteral("sel"));
        const db::Field& id = Q_MDFe->fieldByName(QStringLiteral("id_mdfe"));
        for (int i = 0; i < Q_MDFe->recordCount(); ++i)
            if (Q_MDFe->valueAt(i, sel).toInt() == 1) ids << Q_MDFe->valueAt(i, id).toString().toLongLong();
    }
    // The raw ids are kept so the following remarcaAba call can mark the same rows again after the
    // action.
    m_ultimaSelecao = ids;
    return roteiroMDFe().selecionarMDFe(ids);
}

void TF_eDoc::consultarStatusMDFe() {
    // The query is skipped while the refresh button is disabled.
    if (!btnAtualizaStatus->isEnabled()) return;
    try {
        const StatusMDFe st = roteiroMDFe().consultarStatusMDFe();
        lblAmbiente->setText(st.ambiente);
        comboModo->setCurrentIndex(st.indiceModo);
        lblSefaz->setText(st.sefaz);
        // On an error the labels keep their old text, and the progress box is cleared only on
        // success.
        RichProgresso->clear();
    } catch (const std::exception& e) {
        exibirLog(TextoErro(e), CorLog::Vermelho);
    }
}

void TF_eDoc::enviarMDFe() {
    RichProgresso->clear();
    // There is no catch here, so an exception from the send leaves the caller to handle it and
    // skips remarcaAba.
    roteiroMDFe().enviarMDFe(selecionarMDFe());
    remarcaAba(m_ultimaSelecao);
}

void TF_eDoc::resolverMDFe() {
    RichProgresso->clear();
    roteiroMDFe().resolverMDFe(selecionarMDFe());
    remarcaAba(m_ultimaSelecao);
}

// Any answer other than Yes returns false with the buttons untouched; on Yes the buttons are
// disabled, and the caller must enable them again.
bool TF_eDoc::iniciaComandoMDFe(const QString& pergunta) {
    if (MessageDlg(pergunta, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes)
        return false;
    RichProgresso->clear();
    HabilitaBotoesAcao(false);
    return true;
}

void TF_eDoc::encerrarFacade() {
    if (!AbaMDFeAtiva()) return;
    if (!iniciaComandoMDFe(tr("Deseja realmente Encerrar esta(s) MDFe(s)?"))) return;
    // The guard enables the buttons again on every exit from here on, including when an exception
    // is thrown.
    const auto reabilita = qScopeGuard([this] { HabilitaBotoesAcao(true); });
    RoteiroMDFe r = roteiroMDFe();
    try {
        consultarStatusMDFe();
        // Manifests are closed one at a time: a warning for one does not stop the rest, but an
        // exception ends the loop, and the remaining ones are not closed.
        for (const MDFeSelecionado& m : selecionarMDFe())
            if (const auto aviso = r.encerrarUmMDFe(m.id_mdfe)) MessageDlg(*aviso, MsgDlgType::Warning, MsgDlgBtn::OK);
    } catch (const std::exception& e) {
        MessageDlg(tr("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no "
                      "campo \"Progresso\" !"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        // An empty red line separates this error from the earlier log lines.
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(TextoErro(e), CorLog::Vermelho);
    }
    // The tab is marked again whether or not closing failed.
    remarcaAba(m_ultimaSelecao);
}

void TF_eDoc::reenviarEmailMDFe() {
    const QList<MDFeSelecionado> sel = selecionarMDFe();
    // The selection is checked before the confirmation, so an invalid selection never asks the
    // question or disables the buttons.
    if (const auto aviso = VerificaSelecaoMDFe(ChecagemMDFe::ReenviarEmail, RoteiroMDFe::linhas(sel))) {
        MessageDlg(*aviso, MsgDlgType::Warning, MsgDlgBtn::OK);
        return;
    }
    if (!iniciaComandoMDFe(tr("Deseja reenviar o email da MDFe?"))) return;
    const auto reabilita = qScopeGuard([this] { HabilitaBotoesAcao(true); });
    RoteiroMDFe r = roteiroMDFe();
    try {
        // The first exception stops the emails for the manifests that come after it.
        for (const MDFeSelecionado& m : sel)
            r.enviarEmailMDFe(m.chave_acesso, m.id_mdfe, m.numero);
    } catch (const std::exception& e) {
        exibirLog(TextoErro(e), CorLog::Vermelho);
    }
}

void TF_eDoc::previewMDFe() {
    HabilitaBotoesAcao(false);
    // Because the guard is set before the empty-selection check, that early return also enables
    // the buttons again.
    const auto reabilita = qScopeGuard([this] { HabilitaBotoesAcao(true); });
    const QList<MDFeSelecionado> sel = selecionarMDFe();
    if (sel.isEmpty()) {
        MessageDlg(tr("Nenhum Documento Selecionado para ser Impresso!"), MsgDlgType::Warning, MsgDlgBtn::OK);
        return;
    }
    try {
        // The downloads go into the module's private folder, under each manifest's checked key.
        const QString pasta = PastaTemporariaPrivada();
        const QStringList pdfs = roteiroMDFe().baixarDAMDFE(sel, pasta);
        const PartilhaImpressaoMDFe p = PartilhaImpressaoMDFeDe(RoteiroMDFe::linhas(sel));
        // The print-share warning is shown whether or not any PDF was downloaded.
        if (const auto aviso = AvisoImpressaoMDFe(p)) MessageDlg(*aviso, MsgDlgType::Warning, MsgDlgBtn::OK);
        if (!pdfs.isEmpty()) {
            // The merged file goes into the same private folder, and its name comes from the
            // current time.
            const QString mesclado = QDir(pasta).filePath(NomePdfMDFe(QDateTime::currentDateTime()));
            mergePdfs(pdfs, mesclado);
            // A failure to open the file is only logged, and nothing is thrown.
            if (!shellService().open(mesclado))
                exibirLog(tr("Não foi possível abrir o arquivo %1").arg(mesclado), CorLog::Vermelho);
        }
    } catch (const std::exception& e) {
        exibirLog(TextoErro(e), CorLog::Vermelho);
    }
}

} // namespace brexa::edocs
