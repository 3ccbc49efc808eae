#pragma once
// The cancellation dialog of the document manager: the justification and, for documents billed
// from a loading list with reader-shipped boxes, the motive (the customer gave up the sale, with
// a closed physical reception, or the goods are billed again on a destination order, with the
// boxes transferred to it). It hands its answer back through the manager's dadosCancelamento
// and the manager's rows, and writes nothing itself.
#include "GerenciadorEdoc.h"
#include "RegrasDialogosEdoc.h"
#include "TransferenciaExpedicao.h"

#include "forms/TF_Single_Form.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace brexa::edoc_dialogs {

class TF_eDocCancelamento : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocCancelamento(edocs::GerenciadorEdoc& gerenciador, QWidget* parent = nullptr);
    ~TF_eDocCancelamento() override;

    QToolButton* SpeedButton3 = nullptr; // "&Sair" (the inherited B_Sair is "&OK")
    QWidget *pnlJustificativa = nullptr, *pnlMotivoCancelamento = nullptr, *pnlRecepcaoFisica = nullptr,
            *pnlPedidoDestino = nullptr, *pnlRealizouTransferencia = nullptr, *pnlDocumentosItensLeitor = nullptr;
    QPlainTextEdit* MemoJustificativaCancelamento = nullptr;
    QRadioButton *rdbDesistenciaVenda = nullptr, *rdbNovoFaturamento = nullptr;
    QLineEdit *edtRecepcaoFisica = nullptr, *edtPedidoDestino = nullptr;
    QToolButton *spBtnPesquisaRecepFisica = nullptr, *spBtnPesquisaPedidoDestino = nullptr;
    QPushButton* btnTranferenciaExpedicao = nullptr;
    QCheckBox* ckbRealizaTransferencia = nullptr;
    QGroupBox* grpBoxVariasNotasSelecionadas = nullptr;
    QTableWidget* cxGrid2Level1NotasFat = nullptr;

    // Public fields the manager sets or reads.
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    int imprime = 0;

    void validaReimpressao(const QString&) {}
    void validaJustificativa(const QString& justificativa);
    void ValidarRecepcaoFisica();
    void ValidaPedidoDestino();
    bool ValidaPedido(qint64 vOrigem, qint64 vDestino, qint64 vOldDestino);

    void FormShow() override;
    void SpeedButton3Click(); // "&OK"
    void B_SairClick() override; // "&Sair"
    void rdbDesistenciaVendaClick();
    void rdbNovoFaturamentoClick();
    void edtRecepcaoFisicaExit();
    void edtPedidoDestinoExit();
    void btnTranferenciaExpedicaoClick();
    // The grid: the listed rows (those with reader items), the current one, a typed value
    // confirmed with Enter in the motive's column, and a row's transfer button.
    int linhasListadas() const { return m_listadas.size(); }
    void defineLinhaAtual(int linhaListada);
    void confirmaCelula(int linhaListada, const QString& texto);
    void transfereLinha(int linhaListada);

    bool confirmado() const { return m_vConfirma; }
    const PaineisCancelamento& paineis() const { return m_p; }

    void spBtnPesquisaRecepFisicaClick();
    void spBtnPesquisaPedidoDestinoClick();
    // The searches over the current row (its company, invoice and order as numbers).
    QString SQLPesquisaRecepcaoFisica();
    QString SQLPesquisaPedidoDestino();

    static QString SqlParametros();
    static QString SqlRecepcaoFisica();
    static QString SqlPedidoDestino();
    static QString SqlSimilares();
    static QString SqlComposicao();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    edocs::DocumentoCancelamento* linha();
    void aplicaPaineis();
    SituacaoCancelamento situacao() const;
    void LeDadosCancelamento();
    bool ValidaTransferenciaRealizada();
    // Undoes the transfers made so far; the rows' destination orders count under `motivo`.
    bool DesfazTransferencias();
    bool DesfazTransferencias(MotivoCancelamento motivo);
    bool DesfazTransferenciaPedido(qint64 destino, qint64 origem);
    bool desfaz(qint64 origem, qint64 destino);
    bool transfere(qint64 origem, qint64 destino);
    void preencheGrade();
    void limpaFiltro() { m_filtro = false; }

    edocs::GerenciadorEdoc& m_gerenciador;
    QList<edocs::DocumentoCancelamento>* m_docs = nullptr;
    QList<int> m_listadas; // indices into m_docs of the rows the grid lists
    int m_atual = -1;      // index into m_docs
    bool m_filtro = false;
    PaineisCancelamento m_p;
    QString vMotivoCancelamento = QStringLiteral("D");
    qint64 vRecepcaoFisica = 0;
    qint64 vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool m_vConfirma = false;
    qint64 oldPedido = 0, newPedido = 0;
    // The motive the controls were last laid out for: when the clerk switches to the customer
    // giving up, the radios already show the new motive, but the rows' orders are those of the
    // new billing still in effect.
    MotivoCancelamento m_motivoEmVigor = MotivoCancelamento::Desistencia;
    bool m_fechando = false;
};

} // namespace brexa::edoc_dialogs
