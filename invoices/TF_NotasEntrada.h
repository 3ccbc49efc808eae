#pragma once
// The incoming-invoice browser: the company's closed, cancelled and denied invoices of a period,
// each situation in the colour the server gives it. From here the clerk opens an invoice, its
// NF-e in the e-document manager, its correction letters and its change history, and prints the
// listing of the grid. Its query is also the header the invoice form edits.
#include "forms/TF_EntryGrid2.h"

#include "db/query.h"

#include <QColor>
#include <QSet>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QToolButton;

namespace brexa::widgets {
class DBGrid;
}

namespace brexa::invoices {

// A colour as the server names it: a name (clRed, clNavy...), a decimal number or $hex, both
// blue-green-red as the screens store them. An invalid colour when the text is none of these.
QColor CorPorNome(const QString& nome);

class TF_NotasEntrada : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntrada(QWidget* parent = nullptr);
    ~TF_NotasEntrada() override;

    // Approval mode: while not 0 invoices open view-only. This module always leaves it at 0.
    int v_AprovacaoTituloPagar = 0;

    db::Query* Q_Nota_Entrada = nullptr;
    db::UpdateSQL Upd_Nota_Entrada;
    db::Query* Q_Empresa = nullptr;
    db::Query* Q_Categoria = nullptr;
    db::Query* Q_ConfigBrexa = nullptr;
    db::Query* Q_NotaEntradaParametro = nullptr;

    QComboBox* Combo_Empresa = nullptr;
    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    QDateEdit* AdrockDateTimeEdit2 = nullptr;
    QCheckBox* CkbCanceladas = nullptr;
    QCheckBox* CkbDenegadas = nullptr;
    QCheckBox* CkbFechadas = nullptr;
    QToolButton* b_executa = nullptr;
    widgets::DBGrid* DBGrid1 = nullptr;
    QToolButton* BtneDoc = nullptr;
    QToolButton* btnCartaCorrecao = nullptr;
    QToolButton* btnHistorico = nullptr;
    QAction* eDoc1 = nullptr;
    QAction* CartaCorreo1 = nullptr;
    QAction* Histrico1 = nullptr;
    QAction* ExecutaConsulta1 = nullptr;

    void FormShow() override;
    void B_AlteraClick() override;
    void B_PrintClick() override;
    virtual void b_executaClick();
    virtual void ExecutaConsulta1Click();
    virtual void BtneDocClick();
    virtual void btnCartaCorrecaoClick();
    virtual void btnHistoricoClick();
    // Not on the form: printing one invoice through the configured routine.
    void b_imprime_notaClick();

    // The text colour of a row by its situation (the grid paints with it).
    QColor CorDaLinha(int registro) const;
    // Whether the invoice has change-history rows.
    bool TemHistoricoAlteracao(double sequencial) const;

private:
    void Q_Nota_EntradaBeforeOpen();
    void Q_Nota_EntradaAfterOpen();
    void Q_Nota_EntradaAfterScroll();
    void reabreNaMesmaNota();
    qint64 idNotaFiscal() const;
    // Invoices found with history after the query opened: shown without touching the header row.
    QSet<qint64> m_comHistorico;
};

class TextosNotasEntrada {
    Q_DECLARE_TR_FUNCTIONS(TextosNotasEntrada)
};

} // namespace brexa::invoices
