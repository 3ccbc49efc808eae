#pragma once
// The document manager "Gerenciador e-Doc": seven sheets (the NF-e, romaneio and purchase-order
// sheets send NF-e; the trip, CT-e and MDF-e sheets list their documents and their roads'
// buttons say they are not available yet), the action and selection panels, the mode and status
// group, the communication-failure panel, the EPEC alert bar and the progress log. The NF-e road
// itself is RoteiroNFe; the form gives it the chosen mode and its log.
#include "GerenciadorEdoc.h"
#include "RoteiroMDFe.h"

#include "forms/TF_Single_Form.h"

#include <QColor>
#include <QElapsedTimer>
#include <functional>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;
class QWidget;

namespace brexa::db {
class Query;
}
namespace brexa::widgets {
class DBGrid;
}

namespace brexa::edocs {

class TF_eDoc : public framework::TF_Single_Form5, public GerenciadorEdoc {
    Q_OBJECT
public:
    explicit TF_eDoc(QWidget* parent = nullptr);
    ~TF_eDoc() override;

    // Entries. gerenciarNFe opens the form modally on one NF-e and gives back its id, situation
    // and description as they are when the form closes.
    TNFe gerenciarNFe(qint64 idNotaFiscal);
    void gerenciarOrdemCompra(qint64 idOrdemCompra);
    void gerenciarRomaneio();
    // The NFS-e entry: the service invoices whose ids the caller stored in the IN-list under
    // `chave`. No control of the module calls it; the ERP's other programs do.
    void gerenciarNFSe(qint64 chave);
    bool preparaNFSe(qint64 chave);
    std::unique_ptr<db::Query> Q_NFSe;
    widgets::DBGrid* cxGridNFSeDBTb = nullptr;
    static QString SqlNFSe();
    // The NFS-e key dialog (modal), registered by the fiscal dialogs: the company's CNPJ and the
    // number of the rejected RPS.
    static std::function<void(QWidget*, const QString&, const QString&)>& dialogoChaveNFSe();
    // The work of gerenciarNFe before the form is shown; false when there is nothing to manage.
    bool preparaNFe(qint64 idNotaFiscal);
    // The work of gerenciarOrdemCompra and gerenciarRomaneio before the form is shown; false when
    // there is nothing to manage (the form is then not shown).
    bool preparaOrdemCompra(qint64 idOrdemCompra);
    bool preparaRomaneio();
    // The MDF-e listed under IN-list key 16 on the MDF-e sheet; preparaMDFe is its work before
    // the form shows (false when there is nothing to manage).
    void gerenciarMDFe();
    bool preparaMDFe();

    // GerenciadorEdoc
    QList<NotaSelecionada> selecao() override { return selecionarNFe(); }
    DadosCancelamento& dadosCancelamento() override { return m_dadosCancelamento; }
    void resolve(const QList<NotaSelecionada>& notas) override;
    void exibirLog(const QString& texto, CorLog cor) override;
    bool abaRomaneioVisivel() const override;
    int utiliza_nfe() const override;
    QString logHtml() const override;
    // The NF-e's observations: its incoming invoice's ('ne') or outgoing invoice's ('ns').
    db::Query* Q_Observacoes() override;
    static QString SqlObservacoes();

    // Components (objectNames as on the form).
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheetNFe = nullptr, *TabSheetCTe = nullptr, *TabSheetNFSe = nullptr,
            *TabSheetRomaneio = nullptr, *TabSheetOrdemCompra = nullptr, *TabSheetViagem = nullptr,
            *TabSheetMDFe = nullptr;
    QWidget *Panel1 = nullptr, *Panel4 = nullptr, *Pnl_Impressao = nullptr, *pnlVerificaCertificado = nullptr,
            *pnlAlerta = nullptr, *pnlStatusComunicacaoManager = nullptr, *pnlDocumentoContingencia = nullptr;
    QLabel *lblInfoCertificado = nullptr, *lblInfoDataCertificado = nullptr, *lblTextoDocumentosPendentes = nullptr, *lblAmbiente = nullptr,
           *LBLSituacao = nullptr, *lblSefaz = nullptr, *lblScan = nullptr, *LblDanfeDacte = nullptr,
           *DBText4 = nullptr;
    QPushButton *btnEnvia = nullptr, *btnResolve = nullptr, *btnCancela = nullptr, *btnImprime = nullptr,
                *btnPreview = nullptr, *btnReenvia = nullptr, *btnExporta = nullptr, *btnInutiliza = nullptr,
                *btnDocumentos = nullptr, *BtnCertificados = nullptr, *btnComprovante = nullptr,
                *btnEncerra = nullptr, *BtnMonitoramento = nullptr, *btnTermoCompromisso = nullptr,
                *btnAtualizaStatus = nullptr, *btnContingencia = nullptr, *b_InverterSelecao = nullptr,
                *b_DesmarcarTodos = nullptr, *b_SelecionarTodos = nullptr, *btnExportaRomaneioExcel = nullptr,
                *btnObservacoesRomaneio = nullptr, *btnObservacoesCompraGado = nullptr,
                *btnImprimeNota = nullptr, *BtnCancelaIntegral = nullptr, *BtnCancelaFormulario = nullptr,
                *btnDesfazer = nullptr, *btnDesfazerFaturamentoCTe = nullptr, *btnObservacoesViagem = nullptr,
                *btnAverbarSeguro = nullptr, *btnAverbarSeguroManual = nullptr, *btnObservacaoMDFe = nullptr,
                *btnInserirCondutor = nullptr;
    // The grid sheets' views (tick column `sel`).
    widgets::DBGrid *DBTVRomaneio = nullptr, *DBTVOrdemCompra = nullptr, *cxGridDBTViagem = nullptr,
                    *cxGridDBTCTeAvulso = nullptr, *cxGridDBTVMDFe = nullptr;
    QGroupBox *GroupCancelamento = nullptr, *GroupBoxEdoc = nullptr, *GroupBoxProgresso = nullptr, *GroupBoxMotivoContingencia = nullptr;
    QComboBox *comboModo = nullptr, *ComboBoxMotivoContingencia = nullptr, *ComboBoxImpressoras = nullptr;
    QCheckBox* CheckUtilizaImpressaoEdoc = nullptr;
    QTextEdit* RichProgresso = nullptr;
    QPlainTextEdit* MemoMensagemFalhaComunicacao = nullptr;
    QTimer* TimerAtualizaStatus = nullptr;
    QTimer* TimerStandBy = nullptr;
    QMenu* ppChaveAcesso = nullptr;

    std::unique_ptr<db::Query> Q_NFe;
    std::unique_ptr<db::Query> Q_ParametrosVendas;
    // The grid sheets' datasets (tick column `sel`, cached: ticks are the clerk's, never stored).
    std::unique_ptr<db::Query> Q_OrdemCompra, Q_Romaneio, Q_Viagem, Q_Cte, Q_MDFe;

    // State fields.
    bool FSemControle = false;
    bool vPermiteContigenciaFSDA = true;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool V_ExistGuiaRecolhimento = false;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    qint64 v_id_viagem_romaneio = 0;
    qint64 v_sequencial_romaneio_viagem = 0;
    qint64 v_sequencial_romaneio_selecionado = 0;
    qint64 v_sequencial_viagem_selecionada = 0;
    int V_QtdeReentradaSelecionado = 0;

    // Handlers and routines.
    void FormCreate() override;
    void FormShow() override;
    void FormClose();
    void PageControl1Change();
    void HabilitaBotoesAcao(bool habilitar, int manterExtras = 0);
    void MarcaNotasSelecionadas();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void MarcaTodosOrdemCompra(int flag) { marcaGrade(AbaSelecao::OrdemCompra, flag); }
    void MarcaTodosRomaneio(int flag) { marcaGrade(AbaSelecao::Romaneio, flag); }
    void MarcaTodosViagem(int flag) { marcaGrade(AbaSelecao::Viagem, flag); }
    void MarcaTodosCTe(int flag) { marcaGrade(AbaSelecao::CTe, flag); }
    void InverteSelecaoOrdemCompra() { marcaGrade(AbaSelecao::OrdemCompra, std::nullopt); }
    void InverteSelecaoRomaneio() { marcaGrade(AbaSelecao::Romaneio, std::nullopt); }
    void InverteSelecaoViagem() { marcaGrade(AbaSelecao::Viagem, std::nullopt); }
    void InverteSelecaoCTe() { marcaGrade(AbaSelecao::CTe, std::nullopt); }
    // The first visible grid sheet the selection buttons act on; none on the NF-e road.
    AbaSelecao abaSelecao() const;
    QList<NotaSelecionada> selecionarNFe();
    // The ids of the ticked rows of the romaneio / purchase-order grid (re-deliveries counted).
    QList<qint64> SelecionaRomaneios();
    QList<qint64> SelecionaOrdensCompra();
    // The sheet whose road the shared buttons take.
    bool AbaCTeAtiva() const;
    bool AbaMDFeAtiva() const;
    bool AbaNFSeAtiva() const;
    // Following a romaneio: its trips' CT-e fill the Viagem sheet, its MDF-e the MDFe sheet.
    // Exports the romaneio list to an .xlsx file the clerk names; nothing when the list is empty.
    void btnExportaRomaneioExcelClick();
    void Q_RomaneioAfterOpen();
    void Q_RomaneioAfterScroll();
    void VerificaViagemRomaneio(qint64 romaneio);
    void habilitaEdoc_Nfe_Cte(qint64 romaneio);
    void verificarMDFeRomaneioViagem(qint64 romaneio, qint64 viagem);
    void AjustaBotoesAba();
    void btnEnviaClick();
    void btnResolveClick();
    void btnAtualizaStatusClick();
    void comboModoChange(int indice);
    void comboModoCloseUp();
    void EnviaDocumentos();
    void ResolveDocumentos();
    void AtualizaStatusServico();
    void AtualizaStatusNFe();
    void AlteraModoEmissao();
    void ConsultaModoInicial();
    void CarregaModosNFe();
    // The trip sheet's CT-e modes and the MDF-e sheet's modes; the NF-e mode shown before comes
    // back with the NF-e list.
    void CarregaModosCTe();
    void CarregaModosMDFe();
    // The certificate's expiry asked of the manager for a document kind ("nfe", "cte", ...), in
    // the certificate panel; a failure is told in an error box and never stops the opening.
    void VerificaVencimentoCertificado(const QString& tipo);
    void CarregaMotivosContingencia(const QString& texto);
    TFormaEmissao FormaEmissaoSelecionada() const;
    QString MotivoContingenciaSelecionado() const;
    void ExibeFalhaComunicacao(bool exibir, const QString& mensagem);
    bool VerificaCertificadoVencido(const QString& retorno);
    void TimerAtualizaStatusTimer();
    void TimerStandByTimer();
    void TrataIndicadoresContingencia(const TFormaEmissao& forma);
    void DBText4Click();
    void CopiarChaveAcesso1Click();
    void naoDisponivel();
    // The MDF-e sheet's commands (its road).
    RoteiroMDFe roteiroMDFe();
    QList<MDFeSelecionado> selecionarMDFe();
    void consultarStatusMDFe();
    void enviarMDFe();
    void resolverMDFe();
    void encerrarFacade();
    void previewMDFe();
    // "Reenvia Email" on the MDF-e sheet: the selection's check, the question, one e-mail per address.
    void reenviarEmailMDFe();
    // The clerk's Yes to a sheet command; on Yes the log is cleared and the action buttons are
    // disabled (the caller enables them again).
    bool iniciaComandoMDFe(const QString& pergunta);
    // Output commands of the NF-e sheet (edocs/saidas).
    void cancelarFacade();
    void exportarXmlFacade();
    void reenviarEmailFacade();
    void imprimeFacade();
    void previewFacade();
    void inutilizarFacade();
    void CarregaPreferenciasImpressao();
    void CheckUtilizaImpressaoEdocClick();
    void GravaPreferenciasImpressao();
    // Arms (or stops) the EPEC reminder from the settings; warns when the interval is missing.
    void HabilitarControleContingenciaEPEC(bool habilitar);
    // The EPEC list (in the normal mode only).
    void btnContingenciaClick();

    // The manager's client (of the visible sheet's company).
    ClienteManagerEdoc& cliente() { return *m_cliente; }
    int codigoPaisEmpresa() const;

    // The SQL of the form's own datasets.
    static QString SqlNFe();
    static QString SqlRomaneio();
    static QString SqlOrdemCompra();
    static QString SqlViagem();
    static QString SqlViagemCteNfe();
    static QString SqlCte();
    static QString SqlMDFe();
    static QString SqlMDFeRomaneioViagem();
    static QString SqlVerificaFatNFeCTe();
    static QString SqlParametrosVendas();
    static QString SqlContaEPEC();
    static QString SqlOrdemCompraDoAcerto();
    static QString SqlGuiaRecolhimento();
    // The company requires the order's ICMS collection guides and the order has at least one.
    static bool ExisteGuiaRecolhimento(qint64 idOrdemCompra, const QVariant& codigoEmpresa);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void montaTela();
    void mostraNFe();
    RoteiroNFe roteiro();
    class SaidasEdoc saidas();
    void configuraConexao();
    void configuraConexao(const QVariant& codigoEmpresa, const QString& cnpj);
    void montaAbasGrade();
    void montaAbaNFSe();
    QList<qint64> SelecionaNFSe();
    void comandoNFSe(bool enviar);
    // "Reenvia Email" on the NFS-e sheet: the ticked service invoices' e-mail sent again.
    void reenviarEmailNFSe();
    void mostraSomente(QWidget* aba);
    void abreParametrosVendas(const QVariant& empresa);
    void remarcaAba(const QList<qint64>& ids);
    bool abaVisivel(QWidget* aba) const;
    db::Query* queryDaAba(AbaSelecao aba) const;
    // Ticks (flag) or inverts (no flag) every row of the sheet's grid.
    void marcaGrade(AbaSelecao aba, std::optional<int> flag);

    std::unique_ptr<ClienteManagerEdoc> m_cliente;
    ParametrosEdoc m_parametros;
    bool m_parametrosLidos = false;
    DadosCancelamento m_dadosCancelamento;
    int m_modoLembrado = 0;
    // Which road's modes the mode list holds, and the NF-e mode chosen while another road's list
    // is shown.
    enum class ListaModos { NFe, CTe, MDFe };
    ListaModos m_listaModos = ListaModos::NFe;
    int m_indiceModoNFe = 0;
    bool m_utilizaNFe = true;
    QList<qint64> m_ultimaSelecao;
    QWidget* m_abaAtual = nullptr;
    std::unique_ptr<db::Query> m_observacoes;
};

} // namespace brexa::edocs
