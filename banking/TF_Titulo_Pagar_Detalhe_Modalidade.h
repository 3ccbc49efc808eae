#pragma once
// The payment-instruction editor ("Modalidade de Pagamento"): one row of the title editor's
// Q_Titulo_Modalidade, edited in place, with one tab per paying bank and its pages. The title
// editor owns it and is its only caller (through ganchosTituloPagar()). Which tab, page and panel
// a bank and modality show, the modality lists, the code lookups, bar codes, PIX keys and the
// serial reader are the virtual steps below, which do nothing until their screens come.
#include "forms/TF_DetailGrid2.h"

#include "CodigoBarrasPagamento.h"

#include "db/query.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QLabel;
class QSerialPort;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace brexa::widgets {
class DBCheckBox;
class DBComboBox;
class DBRadioGroup;
} // namespace brexa::widgets

namespace brexa::payables {
class TF_Titulo_Pagar_Detalhe;
}

namespace brexa::banking {

class SeparadorPacotes;
struct ConfigLeitor;

class TF_Titulo_Pagar_Detalhe_Modalidade : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    // objectName "F_Titulo_Pagar_Detalhe_Modalidade"; a child of the title editor, whose
    // DS_Titulo_Modalidade (its Q_Titulo_Modalidade) every data control is bound to.
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(payables::TF_Titulo_Pagar_Detalhe& titulo);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;
    // The title editor's own instance, made on first use.
    static TF_Titulo_Pagar_Detalhe_Modalidade& de(payables::TF_Titulo_Pagar_Detalhe& titulo);

    // --- State kept between openings -----------------------------------------------------------
    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;
    QString V_ModalidadePagamento;
    QString leiaute_pagfor;
    QVariant NovoCodBanco;

    // --- Datasets ---------------------------------------------------------------------------------
    db::Query *Q_EmpresaLocal = nullptr, *Q_ParametroPerifericos = nullptr, *Q_ModalidadePagFor = nullptr,
              *Q_FinalidadeDocPagto = nullptr, *Q_CompTipoServicoPagto = nullptr, *Q_FinalidadeTedPagto = nullptr;

    // --- Controls (by objectName) -----------------------------------------------------------------
    QToolButton *B_AtualizaCadForn = nullptr, *B_Leitor = nullptr;
    QLineEdit* DBEdit2 = nullptr; // CODIGO_BANCO_MODALIDADE
    QToolButton *SpeedButton6 = nullptr, *SpeedButton7 = nullptr;
    QLabel* DBText2 = nullptr; // BANCO_MODALIDADE
    QTabWidget* PageControl1 = nullptr;
    QWidget* pnlPagadorItau = nullptr;
    QLineEdit* DBEdit19 = nullptr; // creditor bank of the Bradesco PagFor credit page
    widgets::DBComboBox *DBComboBox1 = nullptr, *DBComboBox2 = nullptr; // PagFor and HSBC modality lists
    QLineEdit* DBEdit1 = nullptr;                                       // the amount (VALOR) of the PagFor tab

    // A tab or page by objectName.
    QWidget* pagina(const QString& nome) const;
    widgets::DBRadioGroup* grupo(const QString& nome) const;

    // --- Lifecycle --------------------------------------------------------------------------------
    void FormCreate() override;
    void FormShow() override;
    void FormClose(bool& fechar) override;
    void Grava() override;
    void B_GravaClick() override;
    // Whether this opening only looks: the clerk may not change the row, or the title's invoice is
    // closed. Nothing is written into the row then, and closing asks nothing.
    bool somenteLeitura() const;

    // --- Handlers bound in the form ------------------------------------------------------------------
    void AdrockRadioGroup2Click();
    void AdrockRadioGroup2Exit();
    void AdrockRadioGroup3Exit();
    void AdrockDBRadioGroup6Exit();
    void cxDBRadioGroup10Exit();
    void rgpBanrisulCamaraCompensacaoClick();
    // The layout groups of the liquidation pages: the page's bar-code label takes the chosen item.
    void rgTipoLayoutClick(widgets::DBRadioGroup* grupo);
    // The layout groups of the bar-code tax pages: bar-code ("B") or digitable-line ("L") entry.
    void rgTipoLayoutTributoClick(widgets::DBRadioGroup* grupo);
    void PagamentoFGTSChange(widgets::DBCheckBox* caixa);
    void PageControl1Change();
    void TabBrasilShow();
    void TabRealShow();
    void TabCreditoCCBBShow();

    // --- Steps of the bank rules, bar codes, PIX keys and the reader (their screens come later) ----
    virtual void MostraTabBanco() {}
    virtual void ConfiguraTelaModalidade() {}
    virtual void AplicaModalidadeBancoBrasil() {}
    virtual void RegrasPaginasPagFor() {}
    virtual void RegrasPaginasHSBC() {}
    virtual void edBancoExit() {}
    virtual void DBEdit13Exit() {}
    virtual void DBEdit19Exit() {}
    virtual void SetaModoEntradaContaTributo(const QString& modo);
    virtual void MontaGridCampoBoleto();
    virtual void FechaGridCampoBoleto() {}
    virtual void SetaValorCampoBoleto(bool todosCampos);
    virtual void DBM_chave_pixExit();
    virtual void ConfiguraLeitorCodBar();
    virtual void rg_Linha_BarraClick();

    // --- Bar codes and digitable lines ----------------------------------------------------------------
    // The slip entry edit of a bank tab: its exit (the checks; the map on a digitable line) and
    // Enter (the checks, then the map).
    void entradaBoletoExit(const EntradaBoleto& e);
    void entradaBoletoEnter(const EntradaBoleto& e);
    // Enter in a slip entry edit runs its Enter step before the form moves on; a refusal keeps
    // the clerk in the edit.
    bool FormKeyPress(QWidget* foco, QKeyEvent* tecla) override;
    // The tax tabs of banks 33, 41, 237, 637 and 756: the bar-code edit and the block edits left.
    void codBarraTributoExit(int banco);
    void blocoTributoExit(int banco, int bloco);
    // The clear buttons of the Banco do Brasil, Banrisul and Sofisa entries and of the two
    // tax tabs' blocks.
    void limpaEntradaBoleto(const char* edit);
    void limpaBlocosTributo(int banco);
    // The configured field map applied to the entry of the modality bank's tab.
    void SetarCodBarraBoleto();
    // The bank's default bar-code type, 0 when it has none.
    int TipoCodBarPadraoBanco(int banco);
    // The entry of the modality bank's tab (nullptr for other banks).
    const EntradaBoleto* entradaAtual() const;
    // The field grid: caption, value shown (and as first shown) and column, one per map column.
    struct CampoGrade {
        QString descricao;
        QString valor;
        QString mostrado;
        QString nomeCampo;
    };
    const QList<CampoGrade>& gradeCampos() const { return m_grade; }
    int linhaGrade() const { return m_linhaGrade; }

    // --- PIX keys and the supplier's bank data ----------------------------------------------------------
    // A key type chosen: the key's limit (the Itaú tab also empties the key).
    void tipoChavePixChange(const char* grupo, const char* chave, bool limpa);
    // Leaving a key: an e-mail needs "@", a CPF/CNPJ 11 or 14 digits; the key kept in capitals.
    void chavePixExit(const char* grupo, const char* chave);
    void ckb_Banrisul_tipo_chave_pixClick();
    // The supplier's bank data, or its PIX key, written back into the title's supplier.
    void B_AtualizaCadFornClick();
    void AtualizaContaFornecedor();

    // --- The serial bar-code reader -----------------------------------------------------------------
    QSerialPort* ComPortLeitor = nullptr;
    // A line the reader sent, into the entry edit of the modality bank's tab.
    void ComDataPacketLeitorPacket(const QString& pacote);
    void B_LeitorClick();
    bool leitorConectado() const;

    // The layout groups FormShow puts back on "Código de Barra", in its order.
    static const QStringList& GruposLayoutReiniciados();
    // Sets a group's item as a click does: its click handler runs when the item changes.
    void posicionaGrupo(widgets::DBRadioGroup* grupo, int item);

    payables::TF_Titulo_Pagar_Detalhe& titulo() const { return m_titulo; }

private:
    void monta();
    void montaAbas();
    void montaEntradasCodigoBarra();
    void montaContasTributo();
    void montaPix();
    void montaLeitor();
    // The LEDs follow the port; with `mudou` their labels say it too.
    void ledsLeitor(bool mudou = true);
    void mostraGrade();
    QDate emissaoTitulo() const;
    bool editando() const;
    // The title's row (the title editor's), its supplier and favoured party.
    db::DataSet& tituloLinha() const;
    QVariant campoTitulo(const char* nome) const;
    QString modalidade() const;
    bool inserindo() const;
    bool modoDevolucao() const;
    void preencheContaFornecedor();
    void limpaContaCredora();
    void travaFavorecido();
    void travaTitulo();
    payables::TF_Titulo_Pagar_Detalhe& m_titulo;
    QMap<QString, QWidget*> m_paginas;
    QMap<widgets::DBRadioGroup*, std::function<void()>> m_cliques;
    QList<CampoGrade> m_grade;
    std::unique_ptr<SeparadorPacotes> m_separador;
    std::unique_ptr<ConfigLeitor> m_configLeitor;
    int m_linhaGrade = 0;
};

} // namespace brexa::banking
