#pragma once
// What the invoice form's and the goods-item form's sources share: one-off statements and the
// search dialogs run with their values bound.
#include "db/query.h"

#include <QVariant>

class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

#include <initializer_list>
#include <memory>
#include <utility>

namespace brexa::invoices::detalhe {

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

// The statement run on "Data_Base" with each value bound to its parameter.
inline void executaComandoNota(const char* texto, Valores valores) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QString::fromUtf8(texto));
    for (const auto& [nome, valor] : valores)
        q.paramByName(QString::fromLatin1(nome)).setValue(valor);
    q.execSQL();
}

// A bound edit on row `linha` of the grid with its label and, when asked, its search button "..."
// (out of the tab order) beside it.
QLineEdit* editLinhaNota(QWidget* pai, QGridLayout* g, int linha, db::DataSet* ds, const char* nome, QLabel* rotulo,
                         const char* campo, QToolButton** botao = nullptr, const char* nomeBotao = nullptr);

// The oldest search dialog over the statement, its values bound: column `resultado` of the row
// chosen, null when cancelled.
QVariant pesquisaAntigaNota(const char* texto, int resultado, bool palavra, Valores valores = {});

// The "5" search dialog with its search panel over the statement, its values bound.
QVariant pesquisaCincoNota(const QString& texto, int resultado, int campo, int operador,
                           Valores valores = {});

} // namespace brexa::invoices::detalhe
