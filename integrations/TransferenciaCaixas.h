#pragma once
// Shipped boxes moved from one sales order to another and back, locally or across the database
// link MASTER: the order and item lookups on either side, the box lists, the move of each box
// onto a line of the target order carrying its product (directly or through the product's
// composition), the order lines' update, and the transfer control of each box. The screen of the
// transfer drives it; the invoice cancellation reaches it through that screen.
#include "db/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brexa::db {
class Database;
}

namespace brexa::integrations {

// Where an order lives: the local database or the master database (link MASTER).
enum class LadoPedido { Local, Remoto };
QString TextoLado(LadoPedido lado); // "LOCAL" / "REMOTO"

// A statement of the local side rewritten for the master's side (its tables, package routines and
// replication switch through the link); the production lots stay local.
QString SqlDoLado(const QString& sqlLocal, LadoPedido lado);

// One box of an order's list.
struct CaixaPedido {
    LadoPedido lado = LadoPedido::Local;
    qint64 idItemPedidoLote = 0;
    qint64 sequencialItemPedido = 0;
    QString numeroCaixa;
    qint64 sequencialProduto = 0;
    QString produto; // " 00000123 - DESCRIÇÃO", at most 250 characters
    db::Decimal peso;
    QDate dataProducao;
    db::Decimal quantidade;
    qint64 produtoPedido = 0;
    qint64 produtoExpedido = 0;
    QString codigoSif;
};

struct PedidoLocalizado {
    LadoPedido lado = LadoPedido::Local;
    QString razaoSocial;
};

struct ItemLocalizado {
    LadoPedido lado = LadoPedido::Local;
    qint64 sequencialItemPedido = 0; // 0: all products
    QString descricao;               // "<Todos>" for all
};

// One end of a move: the order, where it lives, and the line the boxes go to (0: any line
// carrying the product).
struct PontaTransferencia {
    qint64 pedido = 0;
    LadoPedido lado = LadoPedido::Local;
    qint64 linhaAlvo = 0;
};

struct ResultadoTransferencia {
    QStringList caixasMovidas;   // box numbers, in the order moved
    QStringList caixasDeOutro;   // boxes no longer on the source order (another clerk moved them)
    QStringList produtosRecusados; // the product texts of boxes left where they were
    QString mensagemRecusados() const;
};

// The refused products' list: consecutive boxes of one product listed once.
void AcrescentaRecusado(QStringList& recusados, const QString& produto);

// Arrow states: ">" and ">>" while the origin list is open with rows and the destination list is
// open; "<" and "<<" the other way.
struct EstadoSetas {
    bool origemDestino = false;
    bool destinoOrigem = false;
};
EstadoSetas EstadoDasSetas(bool origemAberta, int linhasOrigem, bool destinoAberta, int linhasDestino);

class TransferenciaCaixas {
public:
    explicit TransferenciaCaixas(db::Database& db);

    // The order looked up locally, then through MASTER. The origin may be invoiced only in
    // cancellation mode; the destination is neither invoiced nor cancelled.
    std::optional<PedidoLocalizado> localizaPedido(qint64 pedido, bool destino, bool cancelamento) const;
    // The product among the order's lines, locally then through MASTER; code 0 is all products.
    // The destination accepts an order without lines for code 0.
    std::optional<ItemLocalizado> localizaItem(qint64 pedido, qint64 codigoProduto, bool destino) const;
    // The order holds composed ("composto") or similar ("similar") products; empty when neither.
    QString produtoCompostoOuSimilar(qint64 pedido, LadoPedido lado) const;
    // The boxes of the order's lines carrying the product (0: all), on the order's side.
    QList<CaixaPedido> caixas(qint64 pedido, qint64 codigoProduto, LadoPedido lado) const;
    // The order's invoiced situation, read locally.
    bool pedidoFaturado(qint64 pedido) const;
    // Whether any line of the order still holds boxes (local database).
    bool pedidoTemCaixas(qint64 pedido) const;

    // Moves the boxes onto the target order in one unit: each box on its first matching line, the
    // order lines updated, a control row per moved box (or the earlier one undone). A box that is
    // no longer on the source order is not moved and is named. A failure rolls the whole move
    // back and is raised with the database's message.
    ResultadoTransferencia transfere(const QList<CaixaPedido>& selecionadas, const PontaTransferencia& fonte,
                                     const PontaTransferencia& alvo, bool cancelamentoOuDevolucao);

    // Deletes the box's latest control row when it records this move's reverse, or the same move;
    // true when it deleted one.
    bool EstornaControleEtiqueta(const QString& numeroCaixa, qint64 pedidoFonte, qint64 pedidoAlvo);

private:
    std::optional<qint64> linhaAlvo(const CaixaPedido& caixa, const PontaTransferencia& alvo) const;
    void move(const CaixaPedido& caixa, qint64 linha, const PontaTransferencia& fonte, const PontaTransferencia& alvo,
              bool& deOutro);

    db::Database& m_db;
};

} // namespace brexa::integrations
