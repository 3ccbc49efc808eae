// The goods-item form's lot tab (the item's lots and their validity) and cost-object tab (the
// item's value spread over commitments and cost objects, checked on closing).
#include "TF_NotasEntradaDetalheItem.h"

#include "ItemEntradaDados.h"
#include "ItensNotaEntrada.h"
#include "ListasNotaEntrada.h"
#include "ListasNotaEntradaSql.h"
#include "NotaEntradaDetalhe_p.h"
#include "TF_NotasEntradaDetalhe.h"
#include "TF_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "invoices/tributos/ItensOutros.h"

#include "U_BREXA.h"

#include "base/Abort.h"
#include "db/database.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::invoices {

namespace t = tributos;

namespace {

// Builds a grid column bound to the field named campo, with the title and width given.
widgets::DBGrid::Column colunaLote(const char* campo, const QString& titulo, int largura) {
    widgets::DBGrid::Column c{QString::fromLatin1(campo), titulo};
    c.width = largura;
    return c;
}

} // namespace

// Builds the queries, grids and buttons of both tabs. It must run before abreLotesECustos,
// passoAbaLote or any lot handler, because they all use Q_LoteValidade, DBGrid2,
// Q_Objeto_Custo_Empenho and the buttons created here. Lot rows are cached in memory. They reach
// the database only through the applyUpdates in Q_LoteValidadeAfterPost and b_ExcluiLoteClick.
void TF_NotasEntradaDetalheItem::montaLotesECustos(QWidget* abaCustos, QWidget* abaLotes) {
    Q_LoteValidade = new db::Query(QStringLiteral("Data_Base"), this);
    Q_LoteValidade->setObjectName(QStringLiteral("Q_LoteValidade"));
    Q_LoteValidade->setSQL(QString::fromUtf8(sqllistas::Q_LoteValidade));
    // Cached updates keep every lot edit in the dataset until applyUpdates writes it and
    // commitUpdates clears the cache.
    Q_LoteValidade->setCachedUpdates(true);
    // The modify, insert and delete statements for lot rows. abreLotesECustos swaps the modify
    // statement for each item according to the header's ORIGEM.
    Upd_LoteValidade = db::UpdateSQL(QString::fromUtf8(sqllistas::Upd_LoteValidade_Modify),
                                     QString::fromUtf8(sqllistas::Upd_LoteValidade_Insert),
                                     QString::fromUtf8(sqllistas::Upd_LoteValidade_Delete));
    Q_LoteValidade->setUpdateObject(&Upd_LoteValidade);
    Q_LoteValidade->beforePost = [this](db::DataSet&) { Q_LoteValidadeBeforePost(); };
    Q_LoteValidade->afterPost = [this](db::DataSet&) { Q_LoteValidadeAfterPost(); };
    // Modifica is enabled only when the item has lots, the form may change them and the header's
    // ORIGEM is not "R".
    Q_LoteValidade->afterOpen = [this](db::DataSet& d) {
        const bool origemR = cab().fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("R");
        b_ModificaLote->setEnabled(!d.isEmpty() && !loteSomenteConsulta() && !origemR);
    };

    auto* l = new QVBoxLayout(abaLotes);
    DBGrid2 = new widgets::DBGrid(abaLotes);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSet(Q_LoteValidade);
    DBGrid2->setColumns({colunaLote("ID_LOTE_VALIDADE", tr("Nº Lote"), 70), colunaLote("CODIGO_PRODUTO", tr("Código"), 70),
                         colunaLote("DESCRICAO", tr("Produto"), 220),
                         colunaLote("DESCRICAO_UNIDADE_MEDIDA", tr("Unidade"), 80),
                         colunaLote("QUANTIDADE", tr("Qtde"), 80), colunaLote("DATA_VALIDADE", tr("Validade"), 90),
                         colunaLote("NUMERO_LOTE_FABRICA", tr("N° Lote Fábrica"), 110),
                         colunaLote("DOCUMENTO", tr("Documento"), 90), colunaLote("REFERENCIA", tr("Referência"), 90)});
    l->addWidget(DBGrid2, 1);
    // Only a move to another column of the current cell counts as leaving a cell. A move to
    // another row in the same column calls nothing. DBGrid2ColExit receives the index of the
    // column that was left.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) {
                if (anterior.isValid() && atual.column() != anterior.column())
                    guard([this, anterior] { DBGrid2ColExit(anterior.column()); });
            });
    auto* rodape = new QHBoxLayout;
    b_ModificaLote = new QToolButton(abaLotes);
    b_ModificaLote->setObjectName(QStringLiteral("b_ModificaLote"));
    b_ModificaLote->setText(tr("Modifica"));
    b_ModificaLote->setEnabled(false);
    connect(b_ModificaLote, &QToolButton::clicked, this, [this] { guard([this] { b_ModificaLoteClick(); }); });
    rodape->addWidget(b_ModificaLote);
    rodape->addStretch();
    rodape->addWidget(new QLabel(tr("Total do Lote"), abaLotes));
    LabelTotalLote = new QLabel(abaLotes);
    LabelTotalLote->setObjectName(QStringLiteral("LabelTotalLote"));
    rodape->addWidget(LabelTotalLote);
    l->addLayout(rodape);

    Q_Objeto_Custo_Empenho = new db::Query(QStringLiteral("Data_Base"), this);
    Q_Objeto_Custo_Empenho->setObjectName(QStringLiteral("Q_Objeto_Custo_Empenho"));
    Q_Objeto_Custo_Empenho->setSQL(QString::fromUtf8(sqllistas::Q_Objeto_Custo_Empenho));
    Q_Objeto_Custo_Empenho->setCachedUpdates(true);
    // Only a modify statement is given; the insert and delete statements are empty strings.
    UPD_Objeto_Custo_Empenho =
        db::UpdateSQL(QString::fromUtf8(sqllistas::UPD_Objeto_Custo_Empenho_Modify), QString(), QString());
    // Clerks correct lines side by side: only what one changed is written, never over another's.
    UPD_Objeto_Custo_Empenho.setChangedColumnsOnly(true);
    Q_Objeto_Custo_Empenho->setUpdateObject(&UPD_Objeto_Custo_Empenho);
    // Validation is handed to the cost-object detail form only once that form exists, since it is
    // created on first use.
    Q_Objeto_Custo_Empenho->beforePost = [this](db::DataSet&) {
        if (m_custoDetalhe) m_custoDetalhe->Q_Objeto_Custo_EmpenhoBeforePost();
    };
    Q_Total_Custo = new db::Query(QStringLiteral("Data_Base"), this);
    Q_Total_Custo->setObjectName(QStringLiteral("Q_Total_Custo"));
    Q_Total_Custo->setSQL(QString::fromUtf8(sqllistas::Q_Total_Custo_Item));
    // Both totals are shown with thousands grouping and two decimals, and only where the field
    // exists in the result.
    Q_Total_Custo->afterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            if (db::Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.00"));
    };
    // Formats the value, fuel quantity and odometer fields, then enables Modifica only when there
    // are lines and the form may change them.
    Q_Objeto_Custo_Empenho->afterOpen = [this](db::DataSet& d) {
        for (const auto& [campo, formato] : {std::pair{"VALOR", ",0.00"}, std::pair{"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"},
                                             std::pair{"KM_ATUAL", "##,###,##0"}})
            if (db::Field* f = d.findField(QString::fromLatin1(campo))) f->setDisplayFormat(QString::fromLatin1(formato));
        b_modify_obj_custo_empenho->setEnabled(!d.isEmpty() && !loteSomenteConsulta());
    };
    auto* c = new QVBoxLayout(abaCustos);
    DBGrid1 = new widgets::DBGrid(abaCustos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSet(Q_Objeto_Custo_Empenho);
    // The grid itself never edits. Changes go through the detail form, reached by the button or by
    // a double-click.
    DBGrid1->setReadOnly(true);
    c->addWidget(DBGrid1, 1);
    b_modify_obj_custo_empenho = new QToolButton(abaCustos);
    b_modify_obj_custo_empenho->setObjectName(QStringLiteral("b_modify_obj_custo_empenho"));
    b_modify_obj_custo_empenho->setText(tr("Modifica"));
    b_modify_obj_custo_empenho->setToolTip(tr("Edita o registro corrente"));
    b_modify_obj_custo_empenho->setEnabled(false);
    connect(b_modify_obj_custo_empenho, &QToolButton::clicked, this,
            [this] { guard([this] { b_modify_obj_custo_empenhoClick(); }); });
    // A double-click goes through the button's own click, so it passes the same enabled check and
    // guard as a press.
    connect(DBGrid1, &widgets::DBGrid::recordDoubleClicked, b_modify_obj_custo_empenho, &QToolButton::click);
    c->addWidget(b_modify_obj_custo_empenho);
}

// True when the clerk has no update right (NO_Update). Otherwise it takes the answer of the parent
// invoice form's lists. It is false when m_nota's parent is not a TF_NotasEntradaDetalhe or that
// form has no Listas.
bool TF_NotasEntradaDetalheItem::loteSomenteConsulta() const {
    if (NO_Update) return true;
    // The invoice form opened only to look (approval, consultation) changes no lot and no cost-object
    // line either, even for a clerk who may update.
    const auto* nota = qobject_cast<const TF_NotasEntradaDetalhe*>(m_nota.parent());
    return nota && nota->Listas && nota->Listas->somenteConsulta();
}

// Lots apply only when the item's UTILIZA_LOTE_VALIDADE is "S", the header's TRANSFERENCIA is
// absent or 0, and the header's SITUACAO is neither "C" nor "R". If the item has no
// UTILIZA_LOTE_VALIDADE field, the result is false.
bool TF_NotasEntradaDetalheItem::regraLote() const {
    const db::DataSet& i = ds();
    const db::DataSet& h = cab();
    const db::Field* usa = i.findField(QStringLiteral("UTILIZA_LOTE_VALIDADE"));
    const db::Field* transf = h.findField(QStringLiteral("TRANSFERENCIA"));
    const QString situacao = h.fieldByName(QStringLiteral("SITUACAO")).asString();
    return usa && usa->asString() == QLatin1String("S") && (!transf || transf->asInteger() == 0) &&
           situacao != QLatin1String("C") && situacao != QLatin1String("R");
}

// Reopens the total query for the current item's SEQUENCIAL_ITEM_ENTRADA, so the label shows the
// sum of the stored lots with three decimals. When the result has no QUANTIDADE field, the label
// keeps its old text.
void TF_NotasEntradaDetalheItem::reabreTotalLote() {
    Q_TotalLote->close();
    Q_TotalLote->paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
        .setValue(ds().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
    Q_TotalLote->open();
    if (db::Field* f = Q_TotalLote->findField(QStringLiteral("QUANTIDADE"))) {
        f->setDisplayFormat(QStringLiteral("###,###,##0.000"));
        LabelTotalLote->setText(f->displayText());
    }
}

// Reloads both tabs for the item now current in ds(). The lot query is reopened only when
// regraLote holds; otherwise it stays closed with the new parameter set. The cost lines are keyed
// by material, warehouse and invoice. The cost total is keyed by material and invoice only.
void TF_NotasEntradaDetalheItem::abreLotesECustos() {
    // Origin 'R' stores only the validity of a lot, whatever else was typed in the row.
    const bool origemR = cab().fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("R");
    // The modify statement has to be chosen before the query reopens, because later posts use
    // whichever statement is set.
    Upd_LoteValidade.setModifySQL(QString::fromUtf8(origemR ? sqllistas::Upd_LoteValidade_ModifyValidade
                                                            : sqllistas::Upd_LoteValidade_Modify));
    // Unsaved lot edits of the previous item are dropped, so they are never applied under the new
    // item's key.
    if (Q_LoteValidade->hasPendingChanges()) Q_LoteValidade->cancelUpdates();
    Q_LoteValidade->close();
    Q_LoteValidade->paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
        .setValue(ds().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
    if (regraLote()) {
        Q_LoteValidade->open();
        reabreTotalLote();
    }
    // The grid's read-only state follows only the consult-only test, whether or not lots apply.
    DBGrid2->setReadOnly(loteSomenteConsulta());
    Q_Objeto_Custo_Empenho->close();
    Q_Objeto_Custo_Empenho->paramByName(QStringLiteral("material")).setValue(dados::ValorDe(ds(), "CODIGO_MATERIAL"));
    Q_Objeto_Custo_Empenho->paramByName(QStringLiteral("almoxarifado"))
        .setValue(dados::ValorDe(ds(), "CODIGO_ALMOXARIFADO"));
    Q_Objeto_Custo_Empenho->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(dados::ValorDe(cab(), "SEQUENCIAL_NOTA_ENTRADA"));
    Q_Objeto_Custo_Empenho->open();
    Q_Total_Custo->close();
    Q_Total_Custo->paramByName(QStringLiteral("material")).setValue(dados::ValorDe(ds(), "CODIGO_MATERIAL"));
    Q_Total_Custo->paramByName(QStringLiteral("nota_entrada")).setValue(dados::ValorDe(cab(), "SEQUENCIAL_NOTA_ENTRADA"));
    Q_Total_Custo->open();
}

// Creates the cost-object detail form on first use and keeps it in m_custoDetalhe for later calls
// and for the beforePost hook.
TF_NotasEntradaDetalheItemObjetoCustoDetalhe& TF_NotasEntradaDetalheItem::F_NotasEntradaDetalheItemObjetoCustoDetalhe() {
    if (!m_custoDetalhe) m_custoDetalhe = std::make_unique<TF_NotasEntradaDetalheItemObjetoCustoDetalhe>(*this);
    return *m_custoDetalhe;
}

// Checks the button state again because the double-click path also arrives here. After the edit,
// Q_Total_Custo is reopened so the distributed and remaining values include the change.
void TF_NotasEntradaDetalheItem::b_modify_obj_custo_empenhoClick() {
    if (!b_modify_obj_custo_empenho->isEnabled() || Q_Objeto_Custo_Empenho->isEmpty()) return;
    F_NotasEntradaDetalheItemObjetoCustoDetalhe().AlteraRegistro(*Q_Objeto_Custo_Empenho);
    Q_Total_Custo->close();
    Q_Total_Custo->open();
}

// Runs when the lot tab is entered. If lots apply, the grid is refreshed. If the item has no lots
// and the form may change them, lots are generated on the server for the item and material, and
// the first row is focused. In every case the material's lote_validade_compra decides whether the
// purchase columns are shown.
void TF_NotasEntradaDetalheItem::passoAbaLote() {
    if (regraLote()) {
        DBGrid2->setEnabled(true);
        const bool origemR = cab().fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("R");
        b_ModificaLote->setEnabled(!origemR && !loteSomenteConsulta());
        // Reopening would throw away cached edits, so the query is refreshed only when nothing is
        // pending.
        if (!Q_LoteValidade->hasPendingChanges()) {
            Q_LoteValidade->close();
            Q_LoteValidade->open();
        }
        // A clerk who may only look generates nothing.
        if (Q_LoteValidade->isEmpty() && !loteSomenteConsulta()) {
            db::Query gera(QStringLiteral("Data_Base"));
            gera.setSQL(QString::fromUtf8(sqllistas::GeraLoteValidade));
            gera.paramByName(QStringLiteral("sequencial_item"))
                .setValue(ds().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
            gera.paramByName(QStringLiteral("codigo_material")).setValue(dados::ValorDe(ds(), "CODIGO_MATERIAL"));
            // Its own unit of work: a savepoint inside an open transaction, committing nothing else.
            db::Database::Unit unidade(*gera.database());
            gera.execSQL();
            unidade.finish(true);
            Q_LoteValidade->close();
            Q_LoteValidade->open();
            reabreTotalLote();
            if (!Q_LoteValidade->isEmpty()) {
                DBGrid2->setFocus();
                DBGrid2->setCurrentIndex(DBGrid2->model()->index(0, 0));
            }
        }
    }
    const auto familia = dados::Consulta(sqllistas::LoteValidadeCompra,
                                         {{"codigo_material", dados::ValorDe(ds(), "CODIGO_MATERIAL")}});
    // When no row comes back the flag is 0, and both purchase columns are hidden.
    LoteValidadeCompra = familia->isEmpty() ? 0 : int(familia->fieldByName(QStringLiteral("lote_validade_compra")).asInteger());
    // Columns 7 and 8 are DOCUMENTO and REFERENCIA, in the order given to setColumns.
    DBGrid2->setColumnHidden(7, LoteValidadeCompra != 1);
    DBGrid2->setColumnHidden(8, LoteValidadeCompra != 1);
}

void TF_NotasEntradaDetalheItem::b_ModificaLoteClick() {
    if (loteSomenteConsulta()) return;
    // ClickAdiciona false tells ValidaLote that this post changes an existing lot rather than
    // adding one.
    ClickAdiciona = false;
    Q_LoteValidade->edit();
}

// Checks a lot row before it is posted. It copies quantity, validity, factory lot and whether the
// row has an item into a LoteDigitado, then calls ValidaLote with the server's date and
// ClickAdiciona. A refusal shows its text, moves to the refused column of the current row and
// throws Abort, so the post does not happen.
void TF_NotasEntradaDetalheItem::Q_LoteValidadeBeforePost() {
    db::Query& q = *Q_LoteValidade;
    // The consult-only case aborts the post without a message.
    if (loteSomenteConsulta()) throw Abort();
    t::LoteDigitado lote;
    lote.QUANTIDADE = dados::DecimalDe(q, "QUANTIDADE");
    lote.DATA_VALIDADE = q.fieldByName(QStringLiteral("DATA_VALIDADE")).asDate();
    if (const db::Field& n = q.fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")); !n.isNull())
        lote.NUMERO_LOTE_FABRICA = n.asString();
    lote.temSequencialItem = !q.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).isNull();
    // Today's date comes from the database server, not from the clerk's machine.
    const auto hoje = dados::Consulta(sqllistas::DataServidor, {});
    const std::optional<t::RecusaLote> r =
        t::ValidaLote(lote, hoje->fieldByName(QStringLiteral("HOJE")).asDate(), ClickAdiciona);
    if (!r) return;
    MessageDlg(r->texto, MsgDlgType::Error, MsgDlgBtn::OK);
    // recNo is 1-based and model rows are 0-based: record 3 is model row 2. A negative column
    // means there is no cell to move to.
    if (r->coluna >= 0) DBGrid2->setCurrentIndex(DBGrid2->model()->index(q.recNo() - 1, r->coluna));
    throw Abort();
}

// Runs after each post. A row without a product is deleted and the chain aborted. Otherwise the
// cached change is written at once and the total is recomputed. That total is compared with the
// item's QUANTIDADE_UND: lots of 12 against an item of 10 show the message. The comparison happens
// after the write.
void TF_NotasEntradaDetalheItem::Q_LoteValidadeAfterPost() {
    db::Query& q = *Q_LoteValidade;
    if (q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull()) {
        q.deleteRecord();
        throw Abort();
    }
    // The lot is stored now, as its own unit of work, whatever later happens to the item.
    {
        db::Database::Unit unidade(*q.database());
        q.applyUpdates();
        unidade.finish(true);
    }
    // If applyUpdates throws, this line is never reached, so the cache keeps the change.
    q.commitUpdates();
    reabreTotalLote();
    if (dados::DecimalDe(*Q_TotalLote, "QUANTIDADE") > dados::DecimalDe(ds(), "QUANTIDADE_UND")) {
        MessageDlg(tr("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"), MsgDlgType::Error,
                   MsgDlgBtn::OK);
        throw Abort();
    }
}

// Handles leaving a lot cell. Leaving the last column deletes a row with no product, or else posts
// it and goes back to column 0 of the same row. Leaving quantity or validity posts early once
// validity, quantity and factory lot are all filled. A closed or empty query aborts.
void TF_NotasEntradaDetalheItem::DBGrid2ColExit(int coluna) {
    db::Query& q = *Q_LoteValidade;
    if (!q.active() || q.isEmpty()) throw Abort();
    const bool editando = q.state() == db::DataSet::State::Edit || q.state() == db::DataSet::State::Insert;
    // With the purchase columns shown the last column is 8 (REFERENCIA); otherwise it is 6
    // (NUMERO_LOTE_FABRICA).
    const int ultima = LoteValidadeCompra == 1 ? 8 : 6;
    if (coluna == ultima) {
        if (q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull()) {
            q.deleteRecord();
            throw Abort();
        }
        if (editando) q.post();
        DBGrid2->setCurrentIndex(DBGrid2->model()->index(q.recNo() - 1, 0));
        return;
    }
    // For example, a quantity typed in column 4 is posted on leaving that cell when the row
    // already has a validity date and a factory lot.
    if ((coluna == 4 || coluna == 5) && editando && !q.fieldByName(QStringLiteral("DATA_VALIDADE")).isNull() &&
        !q.fieldByName(QStringLiteral("QUANTIDADE")).isNull() &&
        !q.fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).isNull())
        q.post();
}

// Counts the material's unit products from the server's QUANTOS, or returns 0 when no row comes
// back.
int TF_NotasEntradaDetalheItem::QtdeProdutosUnitarios() {
    const auto q = dados::Consulta(
        sqllistas::QtdeProdutosUnitarios,
        {{"p_codigo_material", dados::ValorDe(ds(), "CODIGO_MATERIAL")}});
    return q->isEmpty() ? 0 : int(q->fieldByName(QStringLiteral("QUANTOS")).asInteger());
}

// Adds a lot to the item. ClickAdiciona is set before any test, so the early returns leave it true
// until a Modifica click clears it. The item is saved first. Then either a lot from the purchase
// order is tied to the item, or a new lot of one of the material's products is stored. Focus ends
// on the quantity cell.
void TF_NotasEntradaDetalheItem::b_AdicionaLoteClick() {
    ClickAdiciona = true;
    if (loteSomenteConsulta() || !emEdicao() || !regraLote()) return;
    // The item is saved first, so the lots hang on a stored item.
    Grava();
    // Grava can leave the item out of edit state, so the item is put back into edit before its
    // keys are read.
    if (!emEdicao()) ds().edit();
    const QVariant item = dados::ValorDe(ds(), "SEQUENCIAL_ITEM_ENTRADA");
    const QVariant material = dados::ValorDe(ds(), "CODIGO_MATERIAL");
    db::Query& q = *Q_LoteValidade;
    // If the purchase order brought lots for this item, their ids are collected into IN list 0.
    // The picker then offers those lots, and the chosen one is tied to the item in its own unit of
    // work.
    const auto compra = dados::Consulta(sqllistas::Q_Verifica_Lote_Compra, {{"sequencial_item_entrada", item}});
    if (!compra->isEmpty()) {
        // A lot the purchase order brought, tied to the item.
        core::LimpaClausulaIn(0);
        for (compra->first(); !compra->eof(); compra->next())
            core::InsereClausulaIn(0, compra->fieldByName(QStringLiteral("ID_LOTE_VALIDADE")).asFloat());
        const QVariant lote = detalhe::pesquisaAntigaNota(sqllistas::PesquisaLotesCompra, 6, true);
        if (!lote.isNull()) {
            db::Query vincula(QStringLiteral("Data_Base"));
            vincula.setSQL(QString::fromUtf8(sqllistas::VinculaLoteCompra));
            vincula.paramByName(QStringLiteral("sequencial_item_entrada")).setValue(item);
            vincula.paramByName(QStringLiteral("id_lote_validade")).setValue(lote);
            db::Database::Unit unidade(*vincula.database());
            vincula.execSQL();
            unidade.finish(true);
            q.close();
            q.open();
            reabreTotalLote();
        }
    } else {
        // A new lot of one of the material's products, stored at once; the clerk then fills it.
        const QVariant produto =
            QtdeProdutosUnitarios() <= 1
                ? detalhe::pesquisaAntigaNota(sqllistas::PesquisaProdutosMaterial, 1, true, {{"Material", material}})
                : detalhe::pesquisaAntigaNota(sqllistas::PesquisaProdutosOutraUnidade, 1, true, {{"material", material}});
        if (produto.isNull()) return;
        const auto p = dados::Consulta(sqllistas::ProdutoDoLote, {{"CODIGO", produto}});
        if (p->isEmpty()) return;
        // The new row takes the next sequence value and the product's fields, with quantity 0. Its
        // post runs the before and after hooks, so it is validated with ClickAdiciona true and
        // stored at once.
        q.append();
        q.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(item);
        q.fieldByName(QStringLiteral("ID_LOTE_VALIDADE"))
            .setValue(core::ProximoSequencial(QStringLiteral("brexa_mat.sq_lote_validade")));
        for (const char* c : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO"})
            q.fieldByName(QString::fromLatin1(c)).setValue(p->fieldByName(QString::fromLatin1(c)).value());
        q.fieldByName(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA")).setValue(p->fieldByName(QStringLiteral("UNIDADE")).value());
        q.fieldByName(QStringLiteral("QUANTIDADE")).setValue(0);
        q.post();
        q.close();
        q.open();
        // After the reload, the row with the chosen product is opened for editing so the clerk can
        // fill it.
        if (q.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), p->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value()))
            q.edit();
    }
    ClickAdiciona = false;
    if (!q.isEmpty()) {
        DBGrid2->setFocus();
        // std::max keeps the row at 0 when recNo is 0. Column 4 is the quantity.
        DBGrid2->setCurrentIndex(DBGrid2->model()->index(std::max(q.recNo() - 1, 0), 4));
    }
}

// Removes the current lot after confirmation. A lot with no ID_ITEM_COMPRA is deleted and the
// change written. A purchase-order lot is only untied, then the grid reloads. Either way the total
// is recomputed.
void TF_NotasEntradaDetalheItem::b_ExcluiLoteClick() {
    db::Query& q = *Q_LoteValidade;
    if (loteSomenteConsulta() || !q.active() || q.isEmpty()) return;
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No) !=
        MsgDlgBtn::Yes)
        return;
    db::Database::Unit unidade(*q.database());
    if (q.fieldByName(QStringLiteral("ID_ITEM_COMPRA")).isNull()) {
        q.deleteRecord();
        q.applyUpdates();
        unidade.finish(true);
        q.commitUpdates();
    } else {
        // A lot of a purchase order is only untied from the item.
        db::Query solta(QStringLiteral("Data_Base"));
        solta.setSQL(QString::fromUtf8(sqllistas::SoltaLoteCompra));
        solta.paramByName(QStringLiteral("id_lote_validade")).setValue(q.fieldByName(QStringLiteral("ID_LOTE_VALIDADE")).value());
        solta.execSQL();
        unidade.finish(true);
        q.close();
        q.open();
    }
    reabreTotalLote();
}

// Checks the cost spread before the item closes. It returns true when the cost tab is hidden or
// the goods value is zero. Otherwise it fills a RateioCusto from the item's and the header's
// values and the amount distributed on the server, and asks VerificaRateio. A message makes it
// show the text and return false.
bool TF_NotasEntradaDetalheItem::Verifica_Rateio() {
    if (!PageControl1->isTabVisible(PageControl1->indexOf(TabSheet2))) return true;
    db::DataSet& i = ds();
    if (dados::DecimalDe(i, "VALOR_MERCADORIA").zero()) return true;
    // Valor_Total runs before VALOR_TOTAL is read, so the check uses the recomputed total.
    Valor_Total();
    t::RateioCusto r;
    r.VALOR_TOTAL = dados::DecimalDe(i, "VALOR_TOTAL");
    r.DESCONTO_NOTA = dados::DecimalDe(i, "DESCONTO_NOTA");
    r.VALOR_FRETE = dados::DecimalDe(i, "VALOR_FRETE");
    r.DESPESAS_ACESSORIAS = dados::DecimalDe(i, "DESPESAS_ACESSORIAS");
    r.descontosNota = dados::DecimalDe(cab(), "DESCONTOS");
    r.totalProdutosNota = dados::DecimalDe(cab(), "TOTAL_PRODUTOS");
    r.valorServicoNota = dados::DecimalDe(cab(), "VALOR_SERVICO");
    // The item's own keys: an empty list sums 0 instead of reading through a missing line.
    const auto soma = dados::Consulta(sqllistas::TotalDistribuidoItem,
                                      {{"SEQUENCIAL_NOTA_ENTRADA", dados::ValorDe(cab(), "SEQUENCIAL_NOTA_ENTRADA")},
                                       {"CODIGO_MATERIAL", dados::ValorDe(i, "CODIGO_MATERIAL")},
                                       {"CODIGO_ALMOXARIFADO", dados::ValorDe(i, "CODIGO_ALMOXARIFADO")}});
    r.distribuido = dados::DecimalDe(*soma, "TOTAL");
    const std::optional<t::Mensagem> m = t::VerificaRateio(r);
    if (!m) return true;
    dados::Mostra(*m);
    // A browsing item is put back into edit, so the clerk can correct it after the refusal.
    if (i.state() == db::DataSet::State::Browse) i.edit();
    return false;
}

} // namespace brexa::invoices
