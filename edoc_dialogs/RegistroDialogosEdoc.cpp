// Linked into the module, the document manager opens the fiscal dialogs through its openers.
#include "TF_Inutilizacao.h"
#include "TF_eDocCancelamento.h"
#include "TF_eDocContingenciaEPEC.h"
#include "TF_eDocObservacao.h"
#include "TF_eDocSetaChaveNFSe.h"
#include "TF_eDoc.h"

#include <QApplication>
#include <QLineEdit>

namespace brexa::edoc_dialogs {

namespace {
QWidget* janelaGerenciador(edocs::GerenciadorEdoc& g) {
    if (auto* w = dynamic_cast<QWidget*>(&g)) return w;
    return QApplication::activeWindow();
}

void abreCancelamento(edocs::GerenciadorEdoc& g, int imprime) {
    TF_eDocCancelamento dialogo(g, janelaGerenciador(g));
    dialogo.imprime = imprime;
    dialogo.exec();
}

void abreInutilizacao(edocs::GerenciadorEdoc& g, double tipo) {
    TF_Inutilizacao_eDoc dialogo(janelaGerenciador(g));
    dialogo.setarTipoInutilizacao(tipo);
    dialogo.exec();
}

const bool g_dialogosNoGerenciador = [] {
    edocs::TelasGerenciador& t = edocs::telasGerenciador();
    edocs::TF_eDoc::dialogoChaveNFSe() = [](QWidget* pai, const QString& cnpj, const QString& numero) {
        TF_eDocSetaChaveNFSe dialogo(cnpj, pai);
        dialogo.edNFSe->setText(numero);
        dialogo.exec();
    };
    t.observacoes = [](edocs::GerenciadorEdoc& g) {
        TF_eDocObservacao dialogo(g, janelaGerenciador(g));
        dialogo.exec();
    };
    t.listaEPEC = [](edocs::GerenciadorEdoc& g) {
        TF_eDocContingenciaEPEC dialogo(g, janelaGerenciador(g));
        dialogo.exec();
    };
    t.cancelamento = [](edocs::GerenciadorEdoc& g) { abreCancelamento(g, 0); };
    t.cancelamentoImprime = abreCancelamento;
    t.inutilizacao = [](edocs::GerenciadorEdoc& g) { abreInutilizacao(g, 0); };
    t.inutilizacaoEdoc = abreInutilizacao;
    t.inutilizacaoCTe = [](edocs::GerenciadorEdoc& g) {
        TF_Inutilizacao_CTe dialogo(janelaGerenciador(g));
        dialogo.exec();
    };
    t.validaNumeroNota = [](double esperado) {
        TF_eDocValidaNumeroNota dialogo(QApplication::activeWindow());
        dialogo.v_numero_nota = esperado;
        return dialogo.exec() == QDialog::Accepted;
    };
    t.impressaoComprovantes = []() -> std::optional<edocs::TelasGerenciador::EscolhaComprovantes> {
        TF_eDoc_Impressao_Comprovantes dialogo(QApplication::activeWindow());
        if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
        return edocs::TelasGerenciador::EscolhaComprovantes{dialogo.cbxComprovanteEntrega->isChecked(),
                                                            dialogo.cbxRelacaoCanhotos->isChecked(),
                                                            dialogo.vVisualiza};
    };
    return true;
}();
} // namespace

} // namespace brexa::edoc_dialogs
