/*
 * A read-only grid lists every payable title of one incoming invoice, with its origin, open amount
 * and liquidated amount. The constructor builds the query and grid. The caller sets
 * pb_Sequencial_Nota_Entrada, and beforeOpen binds it on each open. FormShow reopens the query, so
 * the key set before the form is shown is the one listed.
 */
#include "TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "db/query.h"
#include "widgets/dbgrid.h"

#include <QVBoxLayout>

namespace brexa::payables {

// The first branch takes titles that name the invoice and have no due-date row. The second takes
// titles reached through the invoice's due dates. UNION drops any title found both ways. The
// lateral part maps each origin letter to a label, giving null for an unlisted letter, and adds
// the open amount at the database's date and the amount paid.
const char* const SqlVencimentosNotaEntrada = R"SQL(SELECT /* PRG #7927 */ * FROM (
SELECT T.ORIGEM ORIGEM_LETRA, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR
  FROM BREXA_FIN.TITULO_PAGAR T
  LEFT JOIN BREXA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS integer)
   AND NOT EXISTS (SELECT 1 FROM BREXA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION
SELECT T.ORIGEM, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR
  FROM BREXA_MAT.VENCIMENTOS_NOTA V
  JOIN BREXA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN BREXA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS integer)) X,
LATERAL (SELECT CASE X.ORIGEM_LETRA WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos'
                  WHEN 'A' THEN 'Adiantamentos' WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões'
                  WHEN 'C' THEN 'Acadêmico' WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END ORIGEM,
                PKG_TITULO_PAGAR.VALOR_ABERTO(X.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE) VALOR_ABERTO,
                PKG_TITULO_PAGAR.VALOR_PAGO(X.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO) Y
ORDER BY X.DATA_EMISSAO, X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_PAGAR)SQL";

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setWindowTitle(tr("Vencimentos da Nota de Entrada"));
    Q_VencimentosNotaEntrada = new db::Query(QStringLiteral("Data_Base"), this);
    Q_VencimentosNotaEntrada->setObjectName(QStringLiteral("Q_VencimentosNotaEntrada"));
    Q_VencimentosNotaEntrada->setSQL(QString::fromUtf8(SqlVencimentosNotaEntrada));
    // Bound at each open, so a changed key is used by the next reopen without rebuilding the
    // query.
    Q_VencimentosNotaEntrada->beforeOpen = [this](db::DataSet&) {
        Q_VencimentosNotaEntrada->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(pb_Sequencial_Nota_Entrada);
    };
    Q_VencimentosNotaEntrada->afterOpen = [this](db::DataSet&) {
        // Set after each open because the fields exist only once the query has run.
        for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            Q_VencimentosNotaEntrada->fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DBGrid1 = new widgets::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSet(Q_VencimentosNotaEntrada);
    const auto col = [](const char* campo, const QString& titulo) {
        return widgets::DBGrid::Column{QString::fromLatin1(campo), titulo};
    };
    DBGrid1->setColumns({col("ORIGEM", tr("Origem")), col("SEQUENCIAL_TITULO_PAGAR", tr("Chave")),
                         col("CODIGO_ESPECIE", tr("Espécie")), col("NUMERO_TITULO", tr("Número Título")),
                         col("DATA_EMISSAO", tr("Emissão")), col("DATA_VENCIMENTO", tr("Vencimento")),
                         col("VALOR", tr("Valor")), col("VALOR_ABERTO", tr("Aberto")),
                         col("VALOR_LIQUIDADO", tr("Liquidado"))});
    Corpo()->addWidget(DBGrid1);
    resize(760, 320);
}

// The base FormShow runs first, then the close makes the open re-run the query for the current
// key.
void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow() {
    TF_Single_Form5::FormShow();
    Q_VencimentosNotaEntrada->close();
    Q_VencimentosNotaEntrada->open();
}

} // namespace brexa::payables
