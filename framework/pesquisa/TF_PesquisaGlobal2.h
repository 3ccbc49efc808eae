#pragma once
// The search dialogs over a caller's SELECT: the "2" and the "5" generations. The statement is
// wrapped with its WHERE and ORDER BY markers; the clerk picks a column, an operator and the
// letter case and types a value, which is bound as a parameter; the column titles are the
// statement's column names, so callers give readable titles with quoted aliases.
#include "pesquisa/TF_PesquisaBase.h"
#include "sql/ClausulasSQL.h"

#include <QPointer>

class QComboBox;
class QRadioButton;

namespace brexa::framework {

// The column, operator and case choices of the "2", "5" and multi-select dialogs.
class TF_PesquisaColunas : public TF_PesquisaBase {
    Q_OBJECT
public:
    // The operators in their order: "Contendo", "Iniciado", "Finalizado", "=", "<", ...
    TF_PesquisaColunas(const QStringList& operadores, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr; // columns
    QComboBox* ComboBox2 = nullptr; // operators
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;

    sql::Caixa caixa() const;
    // The condition on the chosen column for the operator and value, the value bound.
    sql::Condicao Predicado(const QString& operador, const QString& valor) const;
    // The base statement's condition replaced by the chosen one, and the query opened.
    void AplicaCondicao(const QStringList& extra = {});
    void preencheColunas(int DefaultField, int DefaultOperator);

    static const QString ParametroPesquisa;
    // The operators of the "5" dialogs, in their order.
    static QStringList OperadoresCinco();
};

class TF_PesquisaGlobal2 : public TF_PesquisaColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QToolButton* B_Pesquisa = nullptr;
    QAction* Localizar1 = nullptr;

    // The value of column ResultField of the chosen row; null when cancelled. Parametros binds the
    // statement's own parameters by name, for every search the clerk runs in the dialog.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QVariantMap& Parametros = {});
    void Pesquisa() override;
    virtual void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};

class TF_PesquisaGlobal5 : public TF_PesquisaColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QToolButton* B_Localiza = nullptr;
    QAction* Localizar1 = nullptr;
    // Whether the search panel is on (1) or off (0).
    int Tag = 0;

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);
    // Searches; with exactly one row the dialog closes with it.
    void Pesquisa() override;
    virtual void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void escondeRowid();
};

extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;

} // namespace brexa::framework
