#pragma once
// The correction letters of one NF-e: the browser of its letters (send a new one, e-mail the XML
// again, preview, print), the detail form where a letter is typed and its send watched, and the
// print form. The work itself is CartaCorrecaoEletronica's; these forms give it a log, controls
// and the list to refresh.
#include "forms/TF_DetailGrid5.h"
#include "forms/TF_EntryGrid5.h"
#include "forms/TF_Single_Form.h"

#include "CartaCorrecaoEletronica.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTextEdit;

namespace brexa::edoc_dialogs {

class TF_CartaCorrecaoEletronica;

// The update of the letters' list: only the last e-mail's date and user of the same letter.
QString SqlAtualizaCartasCCe();

class TF_CartaCorrecaoEletronicaDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronicaDetalhe(TF_CartaCorrecaoEletronica* browser);

    QPlainTextEdit* cxMemoTextoCorrecao = nullptr;
    QTextEdit* logProgresso = nullptr;

    void habilitarControles(bool habilitar);
    void limparFormulario();
    void exibirLog(const QString& texto, const QColor& cor);

    void B_GravaClick() override;

private:
    TF_CartaCorrecaoEletronica* m_browser;
};

class TF_CartaCorrecaoEletronicaImpressao : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronicaImpressao(TF_CartaCorrecaoEletronica* browser);

    QToolButton* B_Print = nullptr;
    QGroupBox* GroupBoxEdoc = nullptr;
    QCheckBox* CheckUtilizaImpressaoEdoc = nullptr;
    QComboBox* ComboBoxImpressoras = nullptr;

    void FormShow() override;
    void CheckUtilizaImpressaoEdocClick();
    void B_PrintClick();
    void CarregaImpressoras(const QString& lista, const QString& preferida);
    QString ImpressoraSelecionada() const;

private:
    TF_CartaCorrecaoEletronica* m_browser;
};

class TF_CartaCorrecaoEletronica : public framework::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronica(QWidget* parent = nullptr);
    ~TF_CartaCorrecaoEletronica() override;

    db::Query* Q_NFe = nullptr;
    db::Query* Q_buscaEvento = nullptr;
    db::Query* Q_DadosEmail = nullptr;
    db::Query* Q_Parametros = nullptr;
    db::Query* Q_UsuarioPreferencias = nullptr;
    widgets::DBGrid* cxGrid1DBTableView1 = nullptr;
    QLabel* lblCodigoClienteFornecedor = nullptr;
    QLabel* lblDataEntradaSaida = nullptr;
    QAction* Preview1 = nullptr;
    TF_CartaCorrecaoEletronicaDetalhe* F_CartaCorrecaoEletronicaDetalhe = nullptr;

    // Shows the browser modally for the note; qtdeCCe gets the number of its letters (0 when
    // none). A note that is not authorised gets the warning and the silent abort.
    void gerenciarCCE(const QVariant& idNotaFiscal, int& qtdeCCe);
    // The detail form's OK: sends the letter typed there; never raises.
    void enviarCCE();
    void EnviarXMLCCeDestinatario(bool reenviandoEmail);
    QString getcStat() const;
    bool getcStatusEmail() const;
    void exibirLog(const QString& texto, const QColor& cor);
    edocs::CartaCorrecaoEletronica& carta();

    void FormShow() override;
    void B_NovoClick() override;
    void B_Pesquisa_PrincipalClick();
    void B_FiltroClick() override;
    void B_PrintClick() override;
    void Filtro1Click() override;
    void Exclui1Click() override;
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;
    void Q_NFeAfterOpen();
    void Atualiza_Tela();
    void setaLabelsNotaEntradaSaida(int tipoDocumento);

private:
    void atualizaCartas(const QVariant& idNotaFiscalCCe);
    QList<QPair<QString, QLabel*>> m_rotulos;
    std::unique_ptr<edocs::CartaCorrecaoEletronica> m_carta;
};

} // namespace brexa::edoc_dialogs
