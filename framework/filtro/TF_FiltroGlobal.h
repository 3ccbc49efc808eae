#pragma once
// The filter builder of the older family's browse screens: the clerk writes a selection
// criterion from the query's columns (operator buttons or typing) and an ordering; the dialog
// checks the statement against the server, read-only, and returns it rewritten. The criterion
// is the clerk's own SQL condition: it runs where it cannot write, and a failing one is reported
// with the server's text while the dialog stays open.
#include "forms/TF_Global_Form.h"

#include "db/query.h"

#include <QVariant>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace brexa::framework {

class TF_FiltroGlobal : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

    // One parameter of the filtered query.
    struct ValorParametro {
        QVariant valor;
        QString nome;
        db::FieldType tipo = db::FieldType::Unknown;
    };

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    db::Query* MTable = nullptr;
    QString StrWhere;
    QString ResultCommand;
    int ParametersCount = 0;
    QList<ValorParametro> ParametersValues;

    QTabWidget* PageControl1 = nullptr;
    QListWidget* ListFieldWhere = nullptr;
    QPlainTextEdit* MemoWhere = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // Limpar
    QToolButton* SpeedButton2 = nullptr;  // Restaurar
    QToolButton* SpeedButton3 = nullptr;  // =
    QToolButton* SpeedButton4 = nullptr;  // (
    QToolButton* SpeedButton5 = nullptr;  // )
    QToolButton* SpeedButton6 = nullptr;  // <>
    QToolButton* SpeedButton7 = nullptr;  // Iniciado por
    QToolButton* SpeedButton8 = nullptr;  // OU
    QToolButton* SpeedButton9 = nullptr;  // E
    QToolButton* SpeedButton10 = nullptr; // Finalizado por
    QToolButton* SpeedButton11 = nullptr; // Contendo
    QToolButton* SpeedButton12 = nullptr; // Período
    QToolButton* SpeedButton13 = nullptr; // <=
    QToolButton* SpeedButton14 = nullptr; // <
    QToolButton* SpeedButton15 = nullptr; // >=
    QToolButton* SpeedButton16 = nullptr; // >
    QListWidget* ListFieldOrder = nullptr;
    QToolButton* B_adiciona = nullptr;
    QToolButton* B_Remove = nullptr;
    QListWidget* ListFieldOrderSelect = nullptr;
    QCheckBox* ckDesc = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    db::Query* Query1 = nullptr;

    // The chosen ordering as comma text ("NOME desc",CODIGO), as the browse screen keeps it.
    QString ordemEscolhida() const;
    void setOrdemEscolhida(const QString& commaText);

    // Prepares the dialog from the query, shows it (or, hidden, applies it at once) and returns
    // the resulting statement; a cancelled dialog returns the query's statement as it is.
    QString Filtro(db::Query& MainTable, bool Oculto);

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    // " "<field>" <op> <value>" for the selected field, the value asked in a box titled titulo.
    QString Expressao(const QString& titulo, const QString& operador);
    // " "<field>" like '<pattern>'" (1 starting, 2 containing, 3 ending).
    QString ExpressaoLike(int opcao);
    // The typed value as the selected field's literal.
    QString FormataValor(const QString& valor);
    void SpeedButton12Click();

private:
    const db::Field* campoSelecionado() const;
    void acrescenta(const QString& texto);
};

// TStrings-style comma text: items with blanks, commas or quotes go between double quotes.
QString TextoVirgulas(const QStringList& itens);
QStringList ItensVirgulas(const QString& texto);

} // namespace brexa::framework
