#pragma once
// What a printed listing needs of the grid the clerk is looking at, without knowing the grid:
// the browse screens describe their columns with this, and the listing bases print from it.
#include <QString>
#include <Qt>
#include <functional>
#include <vector>

namespace brexa::db {
class DataSet;
}

namespace brexa::framework {

struct ColunaListagem {
  QString campo;                                    // field name in the grid's dataset
  QString titulo;                                   // column title caption as shown
  int largura = 64;                                 // column width, in screen pixels
  Qt::Alignment alinhamentoTitulo = Qt::AlignLeft;  // the title's alignment
  Qt::Alignment alinhamento = Qt::AlignLeft;        // the column's alignment
  bool visivel = true;
};

// Which grid family the columns come from: the listing bases align by family.
enum class OrigemGrade { DataGrid, DataGrid5, TableView5, BandedTableView5 };

struct GradeListagem {
  brexa::db::DataSet *dataSet = nullptr;  // none: an empty report
  std::vector<ColunaListagem> colunas;    // in the grid's column order
  OrigemGrade origem = OrigemGrade::DataGrid;
};

// The browse screens' print button reaches the listing through this hook, which the report
// library fills when it is linked in; unset, the button says the listing is not available.
using ImprimeListagemFn = std::function<void(const GradeListagem &grade, const QString &titulo)>;

inline ImprimeListagemFn &imprimeListagemHook() {
  static ImprimeListagemFn fn;
  return fn;
}

}  // namespace brexa::framework
