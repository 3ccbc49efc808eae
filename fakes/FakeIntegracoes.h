#pragma once
// Fakes of the integration services on the e-document fake's server base: the hub, which
// answers from its script and can ask for Basic credentials, and the card checkout, which keeps
// each link's and order's state, issues tokens (Basic on the token path) and wants them as
// Bearer everywhere else. Scripted rules answer first, so a test can stand any answer in.
#include "FakeManagerEdoc.h"

#include <QHash>
#include <QMap>

namespace brexa::fakes {

class FakeHubIntegracao : public FakeManagerEdoc {
    Q_OBJECT
public:
    explicit FakeHubIntegracao(QObject* parent = nullptr) : FakeManagerEdoc(parent) {}
    // The Basic credentials the hub accepts; empty: any request.
    void defineCredenciais(const QString& usuario, const QString& senha);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QByteArray m_autorizacao;
};

class FakeCheckout : public FakeManagerEdoc {
    Q_OBJECT
public:
    struct Pedido {
        QString status = QStringLiteral("Authorized"); // the payment's state text
        int statusNumero = 7;                           // the state a capture or void answers from
        QByteArray unitPrice = "10000";
        QString criado = QStringLiteral("2024-03-10T10:00:00-03:00");
        QString finalizado = QStringLiteral("2024-03-10T10:05:00-03:00");
        QString bandeira = QStringLiteral("Visa");
        QString autorizacao = QStringLiteral("123456");
    };

    explicit FakeCheckout(QObject* parent = nullptr) : FakeManagerEdoc(parent) {}

    // Paths (no leading "/") of the token, the links and the orders.
    static QByteArray caminhoToken() { return "/api/public/v2/token"; }
    static QByteArray caminhoLinks() { return "/api/public/v1/products"; }
    static QByteArray caminhoPedidos() { return "/api/public/v2/orders"; }

    void defineCredenciais(const QString& usuario, const QString& senha);
    void defineExpiresIn(qint64 segundos) { m_expiraEm = segundos; }
    QByteArray tokenAtual() const { return m_token; }
    int tokensEmitidos() const { return m_emitidos; }

    void definePedido(const QString& orderNumber, const Pedido& pedido) { m_pedidos[orderNumber] = pedido; }
    Pedido pedido(const QString& orderNumber) const { return m_pedidos.value(orderNumber); }
    // A link's payments: its orders' numbers (an empty list answers 404 with no body).
    void defineLink(const QString& id, const QStringList& pedidos);
    bool linkExiste(const QString& id) const { return m_links.contains(id); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void respondeJson(QTcpSocket* socket, int status, const QByteArray& corpo);
    QByteArray m_autorizacaoBasica;
    QByteArray m_token;
    qint64 m_expiraEm = 1200;
    int m_emitidos = 0;
    QMap<QString, Pedido> m_pedidos;
    struct Link {
        QByteArray preco;
        QStringList pedidos;
    };
    QMap<QString, Link> m_links;
    int m_proximoLink = 1;
};

} // namespace brexa::fakes
