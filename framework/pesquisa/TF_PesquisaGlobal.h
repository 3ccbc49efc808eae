#pragma once
// The oldest search dialog: the caller writes the whole statement (with the parameter
// :WordSearch when the clerk may type a word), the column to return and whether the word panel
// shows; the typed word goes to the parameter, never into the text.
#include "pesquisa/TF_PesquisaBase.h"

#include <QPointer>
#include <QVariantList>

class QLabel;
class QRadioButton;

namespace brexa::framework {

class TF_PesquisaGlobal : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    bool WordSearch = false;
    // Every column of the row chosen in the last Open.
    QVariantList Results;

    QToolButton* B_Pesquisa = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // Conteúdo
    QRadioButton* RadioButton2 = nullptr; // Iniciado por
    QRadioButton* RadioButton3 = nullptr; // Finalizado por
    QAction* Pesquisar2 = nullptr;

    // Column ResultField of the chosen row; null when cancelled.
    QVariant Open();
    // Column `index` (1-based) of the row chosen in the last Open.
    QVariant GetResults(int index) const;

    virtual void FormShow();
    void Pesquisa() override;
    void OrdenaTitulo(int coluna) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void poePalavra();
};

// The old dialog's title click, also for other screens' grids: the grid's query ordered by the
// column, ascending then descending; on failure "Erro no filtro!", the statement put back and
// reopened, and a silent abort.
void OrdenaConsultaPelaColuna(widgets::DBGrid* grade, int coluna);

extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;

} // namespace brexa::framework
