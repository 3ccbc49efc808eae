// The manager form's output commands: what the form hands the output facades of the NF-e sheet.
#include "FacadesSaidas.h"
#include "RotinasSaidas.h"
#include "TF_eDoc.h"
#include "VisualizacaoSaidas.h"

#include "ErroEdoc.h"
#include "U_BREXA.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/Messages.h"
#include "report/Viewer.h"
#include "reports/TF_Preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace brexa::edocs {

namespace {

// The user's print preference while the manager is open (read on show, written on close).
PreferenciasImpressao g_preferencias;

// The ticked CT-e of the CT-e sheet, else of the trip sheet, into IN-list key 1.
QList<qint64> cteMarcados(TF_eDoc& f) {
    // The CT-e sheet's query is used when its tab is visible; otherwise the trip sheet's query is
    // used.
    const bool abaCTe = f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetCTe));
    db::Query* q = abaCTe ? f.Q_Cte.get() : f.Q_Viagem.get();
    // Key 1 is cleared before the active check, so a missing or closed query returns an empty list
    // and leaves key 1 empty.
    core::LimpaClausulaIn(1);
    QList<qint64> ids;
    if (!q || !q->active()) return ids;
    const auto volta = q->bookmark();
    // The bookmark and disabled controls keep the grid still during the scan and put the clerk
    // back on their row.
    q->disableControls();
    for (q->first(); !q->eof(); q->next())
        if (q->fieldByName(QStringLiteral("sel")).asInteger() == 1) {
            const qint64 id = q->fieldByName(QStringLiteral("id_cte")).asInteger();
            ids << id;
            // Each ticked id goes both into the returned list and into key 1, which
            // leCTeSelecionados reads.
            core::InsereClausulaIn(1, double(id));
        }
    q->gotoBookmark(volta);
    q->enableControls();
    return ids;
}

// A conference shown in the report viewer, released when the clerk closes it.
void mostraNoVisualizador(TF_eDoc& f, const report::Document& documento) {
    // The viewer is owned here; exec blocks until the clerk closes it, and the viewer is destroyed
    // when this function returns.
    std::unique_ptr<framework::TF_Preview> visor(new framework::TF_Preview(&f));
    framework::F_Preview = visor.get();
    // A blank or all-space title leaves the viewer's own title.
    if (!documento.title.trimmed().isEmpty()) visor->setWindowTitle(documento.title.trimmed());
    visor->ppViewer1->setDocument(documento);
    visor->showMaximized();
    visor->exec();
}

// Every callback holds the form by reference, so the environment is only used during the facade
// call that builds it.
AmbienteSaidas ambienteDoFormulario(TF_eDoc& f) {
    AmbienteSaidas a;
    a.seleciona = [&f] { return f.selecionarNFe(); };
    // Confirms only on Yes; closing the box counts as No.
    a.confirma = [](const QString& texto) {
        return MessageDlg(texto, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No) == MsgDlgBtn::Yes;
    };
    a.avisa = [](const QString& texto, bool informacao) {
        MessageDlg(texto, informacao ? MsgDlgType::Information : MsgDlgType::Warning, MsgDlgBtn::OK);
    };
    a.escolhePasta = [&f] { return QFileDialog::getExistingDirectory(&f); };
    a.abreCancelamento = [&f] {
        // Without a registered cancellation screen the command does nothing.
        if (telasGerenciador().cancelamento) telasGerenciador().cancelamento(f);
    };
    a.habilitaBotoes = [&f](bool h) { f.HabilitaBotoesAcao(h); };
    a.marcaSelecionados = [&f] { f.MarcaNotasSelecionadas(); };
    a.limpaLog = [&f] { f.RichProgresso->clear(); };
    a.mostraGrupoCancelamento = [&f] { f.GroupCancelamento->setVisible(true); };
    a.selecionaCTe = [&f] { return cteMarcados(f); };
    a.visualiza = [&f](const report::Document& documento) { mostraNoVisualizador(f, documento); };
    a.naoDisponivel = [&f] { f.naoDisponivel(); };
    return a;
}

} // namespace

// A new outputs object for each command. It shares the form's manager client and cancellation
// data, takes the parameters, and sends its log lines to the form's log.
SaidasEdoc TF_eDoc::saidas() {
    return SaidasEdoc(*m_cliente, m_parametros, m_dadosCancelamento,
                      [this](const LinhaLog& l) { exibirLog(l.texto, l.cor); });
}

void TF_eDoc::cancelarFacade() {
    SaidasEdoc s = saidas();
    // The NF-e flag is set only for cancellation, where it chooses the wording of the error box.
    s.utilizaNFe = m_utilizaNFe;
    edocs::cancelarFacade(ambienteDoFormulario(*this), s);
}

void TF_eDoc::exportarXmlFacade() {
    SaidasEdoc s = saidas();
    edocs::exportarXmlFacade(ambienteDoFormulario(*this), s);
}

void TF_eDoc::reenviarEmailFacade() {
    // The NFS-e and MDF-e sheets have their own resend and never reach the facade.
    if (AbaNFSeAtiva()) {
        reenviarEmailNFSe();
        return;
    }
    if (AbaMDFeAtiva()) {
        reenviarEmailMDFe();
        return;
    }
    SaidasEdoc s = saidas();
    edocs::reenviarEmailFacade(ambienteDoFormulario(*this), s);
}

void TF_eDoc::imprimeFacade() {
    SaidasEdoc s = saidas();
    edocs::imprimeFacade(ambienteDoFormulario(*this), s,
                         ImpressoraSelecionada(CheckUtilizaImpressaoEdoc->isChecked(),
                                               ComboBoxImpressoras->currentIndex(), ComboBoxImpressoras->currentText()),
                         core::NomeInstalacao());
}

void TF_eDoc::previewFacade() {
    // MDF-e returns first, so the MDFe branch of the choice below is not taken from this call.
    if (AbaMDFeAtiva()) {
        previewMDFe();
        return;
    }
    SaidasEdoc s = saidas();
    const AbaVisualizacao aba = AbaCTeAtiva()    ? AbaVisualizacao::CTe
                                : AbaMDFeAtiva() ? AbaVisualizacao::MDFe
                                : AbaNFSeAtiva() ? AbaVisualizacao::NFSe
                                                 : AbaVisualizacao::NFe;
    edocs::previewFacade(ambienteDoFormulario(*this), s, aba, core::NomeInstalacao());
}

void TF_eDoc::CarregaPreferenciasImpressao() {
    // The dynamic property marks the click connection as made, so repeated loads do not connect
    // the handler twice.
    if (!CheckUtilizaImpressaoEdoc->property("ligadoSaidas").toBool()) {
        CheckUtilizaImpressaoEdoc->setProperty("ligadoSaidas", true);
        connect(CheckUtilizaImpressaoEdoc, &QCheckBox::clicked, this, [this] { CheckUtilizaImpressaoEdocClick(); });
    }
    ComboBoxImpressoras->clear();
    g_preferencias = LePreferenciasImpressao();
    const bool utiliza = g_preferencias.utilizaImpressaoEdoc != 0;
    CheckUtilizaImpressaoEdoc->setChecked(utiliza);
    // setChecked does not emit clicked, so the handler is run by hand to fill or hide the printer
    // list.
    CheckUtilizaImpressaoEdocClick();
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick() {
    ComboBoxImpressoras->clear();
    if (CheckUtilizaImpressaoEdoc->isChecked()) {
        ComboBoxImpressoras->setVisible(true);
        // The list comes from the parameters' printers; the index points at the stored preferred
        // printer.
        const ListaImpressorasCCe l = PreencheImpressoras(m_parametros.impressoras_edoc, g_preferencias.impressora);
        ComboBoxImpressoras->addItems(l.nomes);
        ComboBoxImpressoras->setCurrentIndex(l.indice);
    } else {
        ComboBoxImpressoras->setVisible(false);
    }
}

void TF_eDoc::GravaPreferenciasImpressao() {
    // A user without an entity has no preference row anyone could read back.
    if (g_preferencias.idEntidade == 0) return;
    // A save failure is shown in an error box instead of escaping the close.
    try {
        edocs::GravaPreferenciasImpressao(g_preferencias, CheckUtilizaImpressaoEdoc->isChecked(),
                                          ComboBoxImpressoras->currentText());
    } catch (const std::exception& e) {
        MessageDlg(TextoErro(e), MsgDlgType::Error, MsgDlgBtn::OK);
    }
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool habilitar) {
    try {
        const auto intervalo =
            IntervaloControleEPEC(m_parametros.ativa_controle_epec, m_parametros.controle_epec_intervalo);
        // The timer runs only when an interval comes back and `habilitar` is true; in every other
        // case it is stopped.
        if (intervalo && habilitar) {
            TimerStandBy->setInterval(*intervalo);
            TimerStandBy->start();
        } else {
            TimerStandBy->stop();
        }
    } catch (const ErroEdoc& e) {
        // The form still opens; the reminder stays off until the interval is set.
        TimerStandBy->stop();
        MessageDlg(e.mensagem(), MsgDlgType::Warning, MsgDlgBtn::OK);
    }
}

void TF_eDoc::inutilizarFacade() {
    // With no invalidation screen registered, the clerk gets the not-available notice.
    if (telasGerenciador().inutilizacao)
        telasGerenciador().inutilizacao(*this);
    else
        naoDisponivel();
}

} // namespace brexa::edocs
