#pragma once
// The editors of the invoice's tax lines, other taxes and freight links, each on the current row
// of its list on the invoice form: the tax line (TF_NotasEntradaDetalheTributacao, mostly its
// remarks), the other taxes and withholdings (TF_NotasEntradaDetalheOutraTributacao: added,
// changed and deleted) and the goods invoice a freight invoice carried (TF_NotasEntradaFrete).
// Every save takes the invoice's lock first; a clerk who may only look opens them view-only.
// Their rules over plain values are invoices/tributos/LinhasNota.h.
#include "TF_NotasEntradaDetalheItensOutros.h"

#include "forms/TF_DetailGrid2.h"

#include "invoices/tributos/LinhasNota.h"

#include "db/query.h"

#include <QCoreApplication>
#include <QObject>

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace brexa::widgets {
class DBRadioGroup;
class DBCheckBox;
} // namespace brexa::widgets

namespace brexa::invoices {

class TF_NotasEntradaDetalhe;
class ListasNotaEntrada;

// --- Tax line -------------------------------------------------------------------------------------

class TF_NotasEntradaDetalheTributacao : public EditorItemOutro {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheTributacao(ListasNotaEntrada& listas);

    // 1 on a customer-return invoice (its return-items tab shows), else 0; set before each opening.
    double nota_devolucao = 0;

    void FormShow() override;
    void B_NovoClick() override;
    void cxDBRadioGroup1Click();
    void cxClick() {}
    void DBEdit7Exit();
    // The full enabling rule; nothing in the module calls it.
    void HabilitaDesabilita();

    QWidget* PnlTributacao = nullptr;
    widgets::DBRadioGroup* cx = nullptr;
    widgets::DBRadioGroup* cxDBRadioGroup1 = nullptr;

private:
    void aplicaResultado(const tributos::ResultadoTributacao& r);
};

// --- Other taxes and withholdings ----------------------------------------------------------------

class TF_NotasEntradaDetalheOutraTributacao : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheOutraTributacao(ListasNotaEntrada& listas);

    void FormShow() override;
    void DBEdit1Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void b_impostoClick();
    void btnNaturezaClick();
    void DBEdit5Exit();
    void DBEdit6Exit();
    void b_CodigoRetencaoClick();

    QWidget* controle(const QString& nome) const;
    // Leaves the edit the way the clerk would (its exit handler runs); false when refused.
    bool sai(const char* edit);

    QWidget* PanelCodigoRetencao = nullptr;
    widgets::DBCheckBox* AdrockDBCheckBox1 = nullptr;
    QLabel *DBText1 = nullptr, *DBText2 = nullptr, *DBText3 = nullptr;

private:
    void HabilitaControles(bool Value);
    void mostraPainelRetencao(bool visivel);
    void pesquisa(const char* edit, const QVariant& resultado);
    void pinta(const char* edit, bool habilitado);
    ListasNotaEntrada& m_listas;
};

// --- Freight link -----------------------------------------------------------------------------------

class TF_NotasEntradaFrete : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaFrete(ListasNotaEntrada& listas);

    void FormShow() override;
    // The lookup of the goods invoice runs on every save, by the button or the close question.
    void Grava() override;
    void b_fornecedorClick();
    void DBEdit1Exit();
    // The goods invoice of the number, supplier and company typed: refused when none or more than one.
    void ObtemSequencialNota();

    QWidget* controle(const QString& nome) const;

private:
    ListasNotaEntrada& m_listas;
};

// --- What the invoice form's buttons open ----------------------------------------------------------

class EditoresLinhasNota : public QObject {
    Q_OBJECT
public:
    EditoresLinhasNota(ListasNotaEntrada& listas);
    ~EditoresLinhasNota() override;
    // The invoice form's own set.
    static EditoresLinhasNota& de(TF_NotasEntradaDetalhe& form);
    // Registers the openers of the invoice form's buttons.
    static void registra();

    void b_update_tributacaoClick();
    void b_adiciona_outros_impostosClick();
    void b_modifica_outros_impostosClick();
    void b_del_tributacaoClick();
    void b_modifica_freteClick();

    TF_NotasEntradaDetalheTributacao& F_NotasEntradaDetalheTributacao();
    TF_NotasEntradaDetalheOutraTributacao& F_NotasEntradaDetalheOutraTributacao();
    TF_NotasEntradaFrete& F_NotasEntradaFrete();

private:
    ListasNotaEntrada& m_listas;
    db::UpdateSQL m_updFrete;
    std::unique_ptr<TF_NotasEntradaDetalheTributacao> m_tributacao;
    std::unique_ptr<TF_NotasEntradaDetalheOutraTributacao> m_outra;
    std::unique_ptr<TF_NotasEntradaFrete> m_frete;
};

class TextosEditoresLinhas {
    Q_DECLARE_TR_FUNCTIONS(TextosEditoresLinhas)
};

} // namespace brexa::invoices
