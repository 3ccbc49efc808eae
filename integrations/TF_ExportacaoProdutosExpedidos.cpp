/*
 * Lets a clerk pick an origin and a destination sales order, and optionally one product line on
 * each. It lists each side's shipped boxes in a grid and moves the selected boxes, or all of them,
 * between the two through m_t. Field exits and search picks run pedidoExit and itemExit. These
 * record which database side the order was found on, then open that side's Lado box list.
 * EstadoSetas enables the arrows from the two Lado states. An arrow click confirms and calls
 * TransfereCaixas, which reloads both lists. The cancellation entry points preset the fields and
 * the mode flags. FormShow then runs the automatic steps, and FormClose turns the final origin
 * state into vFinalizadaTransferencia.
 */
#include "TF_ExportacaoProdutosExpedidos.h"

#include "db/format.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "widgets/NumEdit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brexa::integrations {

namespace {

// The order searches; :CANCELAMENTO 1 lists the invoiced orders too (the origin in cancellation
// mode), the destination never lists them.
const char* const kPsqPedidoOrigem =
    "SELECT p.sequencial_pedido \"Pedido\", p.numero_pedido \"Nr. Pedido\", p.data_emissao \"Data Emissão\", "
    "c.razao_social \"Cliente\" "
    "FROM brexa_ven.pedido p LEFT JOIN brexa_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE (coalesce(p.situacao, ' ') <> 'F' OR :CANCELAMENTO = 1)";
const char* const kPsqPedidoDestino =
    "SELECT p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\" "
    "FROM brexa_ven.pedido p LEFT JOIN brexa_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE coalesce(p.situacao, ' ') <> 'F'";
// The products of the order's lines.
const char* const kPsqItem =
    "SELECT ip.sequencial_produto \"Produto\", pr.descricao \"Descrição\" FROM brexa_ven.item_pedido ip "
    "JOIN brexa_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto "
    "WHERE ip.sequencial_pedido = :PEDIDO";

// Truncates the field's double toward zero. The fields carry no decimals, so this is the whole
// code the user typed, and 0 stands for an empty field everywhere below.
qint64 numero(const widgets::TNumEdit* e) { return static_cast<qint64>(e->Value()); }

// Builds the integer-only code field used for both order numbers and both product codes, with no
// thousands separator, so a code such as 1234 is not shown as 1.234.
widgets::TNumEdit* campoNumerico(const QString& nome, QWidget* dono) {
    auto* e = new widgets::TNumEdit(dono);
    e->setObjectName(nome);
    e->setDecimals(0);
    e->setShowSeparator(false);
    return e;
}

QPushButton* botao(const QString& nome, const QString& texto, QWidget* dono) {
    auto* b = new QPushButton(texto, dono);
    b->setObjectName(nome);
    return b;
}

QTableWidget* grade(const QString& nome, QWidget* dono) {
    // Seven columns, matching the seven labels below and the seven cells preencheGrade writes;
    // adding a column means changing all three together.
    auto* g = new QTableWidget(0, 7, dono);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels({TF_ExportacaoProdutosExpedidos::tr("Número Caixa"),
                                  TF_ExportacaoProdutosExpedidos::tr("Produto"),
                                  TF_ExportacaoProdutosExpedidos::tr("Data Produção"),
                                  TF_ExportacaoProdutosExpedidos::tr("Peso"), TF_ExportacaoProdutosExpedidos::tr("Qtde"),
                                  TF_ExportacaoProdutosExpedidos::tr("SIF"),
                                  TF_ExportacaoProdutosExpedidos::tr("Seq Item Lote")});
    // Whole-row, multi-row selection is what TransfereCaixas reads through selectedRows(). This is
    // how Ctrl-click picks several boxes, as the refusal message tells the user.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setSectionsMovable(false);
    return g;
}

// Row i holds caixas[i]. TransfereCaixas maps selected row numbers straight back into
// Lado::caixas, so the grid must keep the list's order and must not be sorted.
void preencheGrade(QTableWidget* g, const QList<CaixaPedido>& caixas) {
    // The selection is cleared and the rows are dropped before resizing, so no old item or
    // selected row survives into the new list.
    g->clearSelection();
    g->setRowCount(0);
    g->setRowCount(static_cast<int>(caixas.size()));
    for (int i = 0; i < caixas.size(); ++i) {
        const CaixaPedido& c = caixas.at(i);
        // A null production date becomes an empty cell. The weight goes through the shared decimal
        // mask, and the last column shows the box's item_pedido_lote id.
        const QStringList celulas{c.numeroCaixa,
                                  c.produto,
                                  c.dataProducao.isValid() ? c.dataProducao.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                  db::formatDecimal(QStringLiteral("##,###,##0.0"), c.peso),
                                  c.quantidade.toString(),
                                  c.codigoSif,
                                  QString::number(c.idItemPedidoLote)};
        for (int col = 0; col < celulas.size(); ++col) g->setItem(i, col, new QTableWidgetItem(celulas.at(col)));
    }
}

} // namespace

// Builds both side panels and the arrow column, wires every field exit and button to its handler,
// and ends with FormCreate so the mode flags start from their reset values.
TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(db::Database& db, QWidget* parent)
    : TF_Single_Form(parent), m_t(db) {
    setObjectName(QStringLiteral("F_ExportacaoProdutosExpedidos"));
    setWindowTitle(tr("Exportação de Produtos Expedidos"));

    pnlOrigem = new QWidget(this);
    pnlOrigem->setObjectName(QStringLiteral("pnlOrigem"));
    pnlDestino = new QWidget(this);
    pnlDestino->setObjectName(QStringLiteral("pnlDestino"));
    pnlSetas = new QWidget(this);
    pnlSetas->setObjectName(QStringLiteral("pnlSetas"));

    nedtPedOrigem = campoNumerico(QStringLiteral("nedtPedOrigem"), pnlOrigem);
    Edt_ItemOrigem = campoNumerico(QStringLiteral("Edt_ItemOrigem"), pnlOrigem);
    lblPedidoOrigem = new QLabel(QStringLiteral("-"), pnlOrigem);
    lblPedidoOrigem->setObjectName(QStringLiteral("lblPedidoOrigem"));
    lb_ItemOrigem = new QLabel(pnlOrigem);
    lb_ItemOrigem->setObjectName(QStringLiteral("lb_ItemOrigem"));
    grdOrigem = grade(QStringLiteral("grdOrigem"), pnlOrigem);

    nedtPedDestino = campoNumerico(QStringLiteral("nedtPedDestino"), pnlDestino);
    Edt_ItemDestino = campoNumerico(QStringLiteral("Edt_ItemDestino"), pnlDestino);
    lblPedidoDestino = new QLabel(QStringLiteral("-"), pnlDestino);
    lblPedidoDestino->setObjectName(QStringLiteral("lblPedidoDestino"));
    Lb_ItemDestino = new QLabel(pnlDestino);
    Lb_ItemDestino->setObjectName(QStringLiteral("Lb_ItemDestino"));
    grdDestino = grade(QStringLiteral("grdDestino"), pnlDestino);

    btnPsqPedOrigem = botao(QStringLiteral("btnPsqPedOrigem"), QStringLiteral("..."), pnlOrigem);
    b_item_origem = botao(QStringLiteral("b_item_origem"), QStringLiteral("..."), pnlOrigem);
    btnPsqPedDestino = botao(QStringLiteral("btnPsqPedDestino"), QStringLiteral("..."), pnlDestino);
    b_item_destino = botao(QStringLiteral("b_item_destino"), QStringLiteral("..."), pnlDestino);

    btnOrigemDestino = botao(QStringLiteral("btnOrigemDestino"), QStringLiteral(">"), pnlSetas);
    btnOrigemDestinoTodos = botao(QStringLiteral("btnOrigemDestinoTodos"), QStringLiteral(">>"), pnlSetas);
    btnDestinoOrigem = botao(QStringLiteral("btnDestinoOrigem"), QStringLiteral("<"), pnlSetas);
    btnDestinoOrigemTodos = botao(QStringLiteral("btnDestinoOrigemTodos"), QStringLiteral("<<"), pnlSetas);

    // Lays out one side the same way for origin and destination. Row 0 holds the order field, its
    // search button and the customer label. Row 1 holds the item field, its search button and the
    // product label. Row 2 holds the grid across all four columns.
    auto lado = [](QWidget* painel, const QString& titulo, QWidget* pedido, QWidget* psqPedido, QLabel* cliente,
                   QWidget* item, QWidget* psqItem, QLabel* produto, QTableWidget* g) {
        auto* l = new QGridLayout(painel);
        l->addWidget(new QLabel(titulo, painel), 0, 0);
        l->addWidget(pedido, 0, 1);
        l->addWidget(psqPedido, 0, 2);
        l->addWidget(cliente, 0, 3);
        l->addWidget(new QLabel(TF_ExportacaoProdutosExpedidos::tr("Item"), painel), 1, 0);
        l->addWidget(item, 1, 1);
        l->addWidget(psqItem, 1, 2);
        l->addWidget(produto, 1, 3);
        l->addWidget(g, 2, 0, 1, 4);
    };
    lado(pnlOrigem, tr("Pedido Origem"), nedtPedOrigem, btnPsqPedOrigem, lblPedidoOrigem, Edt_ItemOrigem, b_item_origem,
         lb_ItemOrigem, grdOrigem);
    lado(pnlDestino, tr("Pedido Destino"), nedtPedDestino, btnPsqPedDestino, lblPedidoDestino, Edt_ItemDestino,
         b_item_destino, Lb_ItemDestino, grdDestino);
    auto* setas = new QVBoxLayout(pnlSetas);
    for (QPushButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        setas->addWidget(b);
    // Origin and destination get equal stretch (1 each), while the arrow column keeps its natural
    // width between them.
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(pnlOrigem, 1);
    corpo->addWidget(pnlSetas);
    corpo->addWidget(pnlDestino, 1);
    Corpo()->addLayout(corpo, 1);

    // Every handler below is called through guard, the same wrapper closeEvent uses for FormClose.
    connect(nedtPedOrigem, &widgets::TNumEdit::exited, this, [this] { guard([this] { nedtPedOrigemExit(); }); });
    connect(nedtPedDestino, &widgets::TNumEdit::exited, this, [this] { guard([this] { nedtPedDestinoExit(); }); });
    connect(Edt_ItemOrigem, &widgets::TNumEdit::exited, this, [this] { guard([this] { Edt_ItemOrigemExit(); }); });
    connect(Edt_ItemDestino, &widgets::TNumEdit::exited, this, [this] { guard([this] { Edt_ItemDestinoExit(); }); });
    connect(btnPsqPedOrigem, &QPushButton::clicked, this, [this] { guard([this] { btnPsqPedOrigemClick(); }); });
    connect(btnPsqPedDestino, &QPushButton::clicked, this, [this] { guard([this] { btnPsqPedDestinoClick(); }); });
    connect(b_item_origem, &QPushButton::clicked, this, [this] { guard([this] { b_item_origemClick(); }); });
    connect(b_item_destino, &QPushButton::clicked, this, [this] { guard([this] { b_item_destinoClick(); }); });
    // The filter on the four code fields is what lets eventFilter turn F3 into a click on the
    // neighbouring search button.
    for (widgets::TNumEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) e->installEventFilter(this);
    connect(btnOrigemDestino, &QPushButton::clicked, this, [this] { guard([this] { btnOrigemDestinoClick(); }); });
    connect(btnOrigemDestinoTodos, &QPushButton::clicked, this, [this] { guard([this] { btnOrigemDestinoTodosClick(); }); });
    connect(btnDestinoOrigem, &QPushButton::clicked, this, [this] { guard([this] { btnDestinoOrigemClick(); }); });
    connect(btnDestinoOrigemTodos, &QPushButton::clicked, this, [this] { guard([this] { btnDestinoOrigemTodosClick(); }); });
    // Moving the current cell re-evaluates the arrows. EstadoSetas itself reads only the two Lado
    // states, not the selection.
    for (QTableWidget* g : {grdOrigem, grdDestino})
        connect(g, &QTableWidget::currentCellChanged, this, [this] { EstadoSetas(); });

    FormCreate();
}

// Resets the mode flags for a fresh screen. nTodos starts at 0, meaning no all-boxes batch.
// vSimilarComposicao starts true, which in cancellation mode keeps the screen editable for
// item-by-item moves.
void TF_ExportacaoProdutosExpedidos::FormCreate() {
    TF_Single_Form::FormCreate();
    executandoDevolucao = false;
    vFinalizadaTransferencia = false;
    executandoCancelamentoNFe = false;
    vSimilarComposicao = true;
    nTodos = 0;
}

bool TF_ExportacaoProdutosExpedidos::eventFilter(QObject* alvo, QEvent* evento) {
    // F3 in a field clicks the search button beside it.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3 &&
        static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
        QPushButton* b = alvo == nedtPedOrigem    ? btnPsqPedOrigem
                         : alvo == nedtPedDestino ? btnPsqPedDestino
                         : alvo == Edt_ItemOrigem ? b_item_origem
                         : alvo == Edt_ItemDestino ? b_item_destino
                                                   : nullptr;
        // Once the target is one of the four fields the key is consumed even when the button is
        // disabled, so F3 never reaches the field itself.
        if (b) {
            if (b->isEnabled()) b->click();
            return true;
        }
    }
    return TF_Single_Form::eventFilter(alvo, evento);
}

// Only the origin search passes CANCELAMENTO. In cancellation mode the invoiced order being
// cancelled can then be picked as the origin.
void TF_ExportacaoProdutosExpedidos::pesquisaPedido(bool destino) {
    if (destino)
        pesquisa(nedtPedDestino, kPsqPedidoDestino, {}, true, false);
    else
        pesquisa(nedtPedOrigem, kPsqPedidoOrigem, {{QStringLiteral("CANCELAMENTO"), executandoCancelamentoNFe ? 1 : 0}},
                 false, false);
}

// The item search is bound to the order currently in the same side's field, so it offers only that
// order's products.
void TF_ExportacaoProdutosExpedidos::pesquisaItem(bool destino) {
    const qint64 pedido = numero(destino ? nedtPedDestino : nedtPedOrigem);
    pesquisa(destino ? Edt_ItemDestino : Edt_ItemOrigem, kPsqItem, {{QStringLiteral("PEDIDO"), pedido}}, destino, true);
}

// Opens the shared global search dialog. A null result means nothing was picked and leaves the
// field untouched. A pick is written into the field and checked with the same exit routine as a
// typed value, so both paths validate and open the list alike.
void TF_ExportacaoProdutosExpedidos::pesquisa(widgets::TNumEdit* campo, const char* sql, const QVariantMap& parametros,
                                              bool destino, bool item) {
    if (isVisible()) campo->setFocus();
    framework::TF_PesquisaGlobal2* d = framework::F_PesquisaGlobal2;
    // If the global search instance does not exist, the button does nothing.
    if (!d) return;
    const QVariant r = d->Open(QString::fromUtf8(sql), 1, 1, 4, framework::pgWordSearch, parametros);
    if (r.isNull()) return;
    campo->setValue(r.toDouble());
    if (item)
        itemExit(destino);
    else
        pedidoExit(destino);
}

// Shows the error, returns focus to the offending field when it can take it, and returns false.
// Callers can then write "return recusa(...)" from their own bool exits.
bool TF_ExportacaoProdutosExpedidos::recusa(const QString& texto, QWidget* foco) {
    MessageDlg(texto, MsgDlgType::Error, MsgDlgBtn::OK);
    if (foco && foco->isEnabled()) foco->setFocus();
    return false;
}

// Validates an order field. The lookup runs only when the number differs from the one last
// accepted on that side. For example, leaving the field twice with 500 looks it up once and keeps
// the open list. A new number closes that side's list and clears its link first, so a stale list
// from the previous order never stays on screen.
bool TF_ExportacaoProdutosExpedidos::pedidoExit(bool destino) {
    widgets::TNumEdit* campo = destino ? nedtPedDestino : nedtPedOrigem;
    QLabel* rotulo = destino ? lblPedidoDestino : lblPedidoOrigem;
    qint64& antigo = destino ? pedidoDestinoAntigo : pedidoOrigemAntigo;
    QString& link = destino ? link_PedidoDestino : link_PedidoOrigem;
    const qint64 pedido = numero(campo);
    if (pedido == 0) {
        rotulo->setText(QStringLiteral("-"));
    } else if (pedido != antigo) {
        fechaLista(destino);
        link.clear();
        // localizaPedido tries the local side, then the remote one. The side that matched is kept
        // as "LOCAL"/"REMOTO" in the link string, which itemExit and FormClose read to choose
        // where the lines and boxes are.
        const std::optional<PedidoLocalizado> achado = m_t.localizaPedido(pedido, destino, executandoCancelamentoNFe);
        if (!achado) {
            rotulo->clear();
            return recusa(destino ? tr("Pedido Inexistente, Cancelado ou já Faturado!")
                                  : tr("Pedido Inexistente ou já Faturado!"),
                          campo);
        }
        rotulo->setText(achado->razaoSocial);
        link = TextoLado(achado->lado);
    }
    // Compared after the lookup, so an equal destination is refused even when it was found. antigo
    // is not updated, so the next exit looks the order up again.
    if (destino && pedido == numero(nedtPedOrigem))
        return recusa(tr("Pedido de Origem e Destino iguais, verifique!"), campo);
    antigo = pedido;
    return true;
}

bool TF_ExportacaoProdutosExpedidos::itemExit(bool destino) {
    const qint64 pedido = numero(destino ? nedtPedDestino : nedtPedOrigem);
    if (pedido == 0) return true;
    widgets::TNumEdit* campo = destino ? Edt_ItemDestino : Edt_ItemOrigem;
    QLabel* rotulo = destino ? Lb_ItemDestino : lb_ItemOrigem;
    const qint64 produto = numero(campo);
    const std::optional<ItemLocalizado> item = m_t.localizaItem(pedido, produto, destino);
    if (!item) {
        rotulo->clear();
        return recusa(tr("Item Pedido inexistente!"), campo);
    }
    // Moving every origin line at once is refused when the origin has composed or similar
    // products. Those boxes must go item by item so each one lands on the right destination line.
    if (!destino && produto == 0) {
        // An empty link (order never found) falls back to the local side.
        const LadoPedido onde = link_PedidoOrigem == TextoLado(LadoPedido::Remoto) ? LadoPedido::Remoto : LadoPedido::Local;
        const QString tipo = m_t.produtoCompostoOuSimilar(pedido, onde);
        if (!tipo.isEmpty()) {
            rotulo->clear();
            return recusa(tipo == QLatin1String("composto")
                              ? tr("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!")
                              : tr("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"),
                          campo);
        }
    }
    rotulo->setText(item->descricao);
    (destino ? nSeqItemPedidoDestino : nSeqItemPedidoOrigem) = item->sequencialItemPedido;
    // The list opens on the side where the item was found, which can differ from where the order
    // lookup matched.
    abreLista(destino, pedido, produto, item->lado);
    if (!destino && nedtPedDestino->isEnabled()) nedtPedDestino->setFocus();
    return true;
}

// Keeps the order, product and side the list was opened with, so reabreListas can reload it after
// a transfer without rereading the fields.
void TF_ExportacaoProdutosExpedidos::abreLista(bool destino, qint64 pedido, qint64 produto, LadoPedido onde) {
    Lado& l = destino ? m_destino : m_origem;
    l.pedido = pedido;
    l.produto = produto;
    l.onde = onde;
    l.caixas = m_t.caixas(pedido, produto, onde);
    l.aberta = true;
    preencheGrade(destino ? grdDestino : grdOrigem, l.caixas);
    EstadoSetas();
}

// Empties the list and its grid and marks the side closed, which disables the arrows that need it.
void TF_ExportacaoProdutosExpedidos::fechaLista(bool destino) {
    Lado& l = destino ? m_destino : m_origem;
    l.aberta = false;
    l.caixas.clear();
    preencheGrade(destino ? grdDestino : grdOrigem, l.caixas);
    EstadoSetas();
}

// Reloads only the sides that are open, with their stored parameters, so the grids show the
// database state after a move or a failed one.
void TF_ExportacaoProdutosExpedidos::reabreListas() {
    for (bool destino : {false, true}) {
        const Lado& l = destino ? m_destino : m_origem;
        if (l.aberta) abreLista(destino, l.pedido, l.produto, l.onde);
    }
}

// Applies EstadoDasSetas. For example, origin open with 3 boxes and destination open with 0
// enables ">" and ">>" but leaves "<" and "<<" off. The single and all-boxes buttons of one
// direction share one flag.
void TF_ExportacaoProdutosExpedidos::EstadoSetas() {
    const integrations::EstadoSetas e = EstadoDasSetas(m_origem.aberta, static_cast<int>(m_origem.caixas.size()),
                                                       m_destino.aberta, static_cast<int>(m_destino.caixas.size()));
    btnOrigemDestino->setEnabled(e.origemDestino);
    btnOrigemDestinoTodos->setEnabled(e.origemDestino);
    btnDestinoOrigem->setEnabled(e.destinoOrigem);
    btnDestinoOrigemTodos->setEnabled(e.destinoOrigem);
}

// nTodos records the batch kind: 0 for selected boxes, 1 for all to the destination, 2 for all to
// the origin. Only an all-boxes move in cancellation mode skips the question; that is the
// automatic move FormShow fires.
void TF_ExportacaoProdutosExpedidos::seta(bool paraDestino, bool todos) {
    nTodos = !todos ? 0 : (paraDestino ? 1 : 2);
    if (!(todos && executandoCancelamentoNFe)) {
        const QString pergunta =
            todos ? tr("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")
                  : tr("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
                       "origem/destino ?");
        if (MessageBox(pergunta, tr(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    }
    TransfereCaixas(paraDestino, todos);
}

// The source is the side the boxes leave: the origin for ">", the destination for "<".
bool TF_ExportacaoProdutosExpedidos::TransfereCaixas(bool paraDestino, bool todos) {
    const Lado& fonte = paraDestino ? m_origem : m_destino;
    QTableWidget* grade = paraDestino ? grdOrigem : grdDestino;
    // An empty source gives false. The message is held back while undoing, because that path runs
    // without the screen shown.
    if (fonte.caixas.isEmpty()) {
        if (!vDesfazerTransferenciaPedido) recusa(tr("Nenhum Registro encontrado para transferir !"), nullptr);
        return false;
    }
    // Once an origin line has been chosen, a destination line must be chosen too, so the boxes
    // land on a known line. This is checked in both directions.
    if (nSeqItemPedidoOrigem != 0 && nSeqItemPedidoDestino == 0)
        return recusa(tr("Selecione o item de destino!"), Edt_ItemDestino);
    // Selecting every row lets the all-boxes case share the selected-rows path below.
    if (todos) grade->selectAll();
    QList<CaixaPedido> selecionadas;
    for (const QModelIndex& i : grade->selectionModel()->selectedRows())
        if (i.row() < fonte.caixas.size()) selecionadas << fonte.caixas.at(i.row());
    if (selecionadas.isEmpty())
        return recusa(tr("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"),
                      grade);
    // The order numbers are read from the fields, not from the Lado that opened the list.
    const qint64 pedidoFonte = numero(paraDestino ? nedtPedOrigem : nedtPedDestino);
    const qint64 pedidoAlvo = numero(paraDestino ? nedtPedDestino : nedtPedOrigem);
    if (pedidoFonte == 0) return recusa(tr("É necessário selecionar o pedido onde se encontram as etiquetas !"), nullptr);
    if (pedidoAlvo == 0) return recusa(tr("É necessário selecionar o pedido para onde serão movidas as etiquetas !"), nullptr);
    const bool cancelamentoOuDevolucao = executandoCancelamentoNFe || executandoDevolucao;
    // Boxes may leave an invoiced order only while cancelling an invoice or doing a return, which
    // is the reason for taking them off such an order.
    if (!cancelamentoOuDevolucao && m_t.pedidoFaturado(pedidoFonte))
        return recusa(tr("Não é permitido exportar caixas de Pedidos já Faturados!"), nullptr);

    const Lado& alvo = paraDestino ? m_destino : m_origem;
    // The source needs no line. The target carries the chosen line, and 0 lets linhaAlvo pick, per
    // box, the first line of the target order that carries its product.
    const PontaTransferencia pontaFonte{pedidoFonte, fonte.onde, 0};
    const PontaTransferencia pontaAlvo{pedidoAlvo, alvo.onde, paraDestino ? nSeqItemPedidoDestino : nSeqItemPedidoOrigem};
    ResultadoTransferencia r;
    // A database failure still reloads both lists before the error is shown, so the grids match
    // whatever the failed unit left in the database.
    try {
        r = m_t.transfere(selecionadas, pontaFonte, pontaAlvo, cancelamentoOuDevolucao);
    } catch (const std::exception& e) {
        reabreListas();
        MessageDlg(QString::fromUtf8(e.what()), MsgDlgType::Error, MsgDlgBtn::OK);
        return false;
    }
    // After a move both lists are reloaded. The result is true only when no box was found gone
    // from the source and no product lacked a target line.
    reabreListas();
    if (!r.caixasDeOutro.isEmpty())
        MessageDlg(tr("As caixas %1 não estão mais neste pedido: outro usuário já as transferiu.")
                       .arg(r.caixasDeOutro.join(QStringLiteral(", "))),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
    if (!r.produtosRecusados.isEmpty()) MessageDlg(r.mensagemRecusados(), MsgDlgType::Information, MsgDlgBtn::OK);
    return r.caixasDeOutro.isEmpty() && r.produtosRecusados.isEmpty();
}

// Entry point for an invoice cancellation. Either order being 0 gives false without showing
// anything. It fills both orders with item 0 (all lines) and records whether the origin has
// composed or similar products. Unless undoing, it runs the screen modally. It returns the flag
// FormClose computes when the screen closes.
bool TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(qint64 origem, qint64 destino) {
    if (origem == 0 || destino == 0) return false;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->setValue(static_cast<double>(origem));
    nedtPedDestino->setValue(static_cast<double>(destino));
    Edt_ItemOrigem->setValue(0.0);
    Edt_ItemDestino->setValue(0.0);
    // The entry reads the origin's lines locally, where the cancelled invoice's order is.
    vSimilarComposicao = !m_t.produtoCompostoOuSimilar(origem, LadoPedido::Local).isEmpty();
    if (!vDesfazerTransferenciaPedido) exec();
    return vFinalizadaTransferencia;
}

// Undoes an earlier cancellation move without showing the screen. A missing order counts as
// nothing to undo and gives true. The undo flag is set first, so SetarPedidoOrigemDestino skips
// exec, and FormShow then stops after validating the two orders.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(qint64 origem, qint64 destino) {
    if (origem == 0 || destino == 0) return true;
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    SetarPedidoOrigemDestino(origem, destino);
    // The fields are re-enabled and refilled because an earlier FormShow may have disabled them.
    // The item exits below would not otherwise run on editable fields.
    for (widgets::TNumEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) e->setEnabled(true);
    nedtPedOrigem->setValue(static_cast<double>(origem));
    nedtPedDestino->setValue(static_cast<double>(destino));
    Edt_ItemOrigem->setValue(0.0);
    Edt_ItemDestino->setValue(0.0);
    FormShow();
    // With composed or similar products the moves were made by hand, item by item. Undoing is then
    // accepted only when the destination has no boxes left, and nothing is moved here.
    if (vSimilarComposicao) {
        if (m_t.pedidoTemCaixas(destino)) {
            MessageDlg(tr("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                          "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                          "Expedição\" de todos os Pedidos de Destino"),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            return false;
        }
        return true;
    }
    // Product 0 on both sides opens both full lists. That gives TransfereCaixas the destination
    // boxes to move back and the side each order is on.
    if (!Edt_ItemOrigemExit() || !Edt_ItemDestinoExit()) return false;
    btnDestinoOrigemTodos->setEnabled(true);
    // Calls TransfereCaixas directly rather than through seta, so the all-boxes move back to the
    // origin runs without a confirmation.
    nTodos = 2;
    // A move that failed or left a box on the destination is not an undone transfer.
    return TransfereCaixas(false, true);
}

// Starts with every arrow off. Each preset order is validated, which fills its customer and link
// side, and then locked. Outside cancellation mode, or while undoing, the screen stays in this
// state for the user.
void TF_ExportacaoProdutosExpedidos::FormShow() {
    TF_Single_Form::FormShow();
    for (QPushButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        b->setEnabled(false);
    if (numero(nedtPedOrigem) != 0) {
        nedtPedOrigemExit();
        nedtPedOrigem->setEnabled(false);
    }
    if (numero(nedtPedDestino) != 0) {
        nedtPedDestinoExit();
        nedtPedDestino->setEnabled(false);
    }
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
    // With no composed or similar product, the cancellation runs by itself. It opens every origin
    // line, moves all boxes to the destination without asking, and then opens the destination list
    // so the moved boxes show there.
    if (!vSimilarComposicao) {
        Edt_ItemOrigem->setEnabled(true);
        Edt_ItemOrigemExit();
        btnOrigemDestinoTodos->setEnabled(true);
        if (!m_origem.caixas.isEmpty()) btnOrigemDestinoTodosClick();
        Edt_ItemDestino->setEnabled(true);
        Edt_ItemDestinoExit();
    }
    // Without composed or similar products the screen only shows the result; with them the clerk
    // moves item by item.
    for (QWidget* w : std::initializer_list<QWidget*>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino,
                                                      pnlOrigem, pnlDestino, pnlSetas, btnDestinoOrigemTodos,
                                                      btnDestinoOrigem, btnOrigemDestinoTodos})
        w->setEnabled(vSimilarComposicao);
}

// Computes the result for SetarPedidoOrigemDestino. It starts from false and changes it only in
// cancellation mode with an origin order.
void TF_ExportacaoProdutosExpedidos::FormClose() {
    vFinalizadaTransferencia = false;
    const qint64 origem = numero(nedtPedOrigem);
    if (!executandoCancelamentoNFe || origem == 0) return;
    if (vSimilarComposicao) {
        // Every product of the origin's lines, read locally, with its box list empty.
        vFinalizadaTransferencia = m_t.localizaItem(origem, 0, false).has_value() && !m_t.pedidoTemCaixas(origem);
        return;
    }
    // The origin list is reopened with every product on the origin's recorded side, so the check
    // counts the boxes left after every move.
    const LadoPedido onde = link_PedidoOrigem == TextoLado(LadoPedido::Remoto) ? LadoPedido::Remoto : LadoPedido::Local;
    abreLista(false, origem, 0, onde);
    vFinalizadaTransferencia = m_origem.caixas.isEmpty();
}

// FormClose runs before the base close handling, so the result flag is set whenever the window
// closes.
void TF_ExportacaoProdutosExpedidos::closeEvent(QCloseEvent* evento) {
    guard([this] { FormClose(); });
    TF_Single_Form::closeEvent(evento);
}

} // namespace brexa::integrations
