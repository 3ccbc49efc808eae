/*
 * Fake integration services built on FakeManagerEdoc's request handling. The hub checks an
 * optional fixed Basic Authorization header before the base handler runs. The checkout lets the
 * base handler record the request and try its scripted rules first. It then reads the recorded
 * request back to serve a token endpoint, and product links and orders kept in maps. A Bearer
 * token from the latest token call is needed on every path except the token path. Returning false
 * leaves the request to the server's missing handler.
 */
#include "FakeIntegracoes.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

namespace brexa::fakes {

namespace {
// Builds the standard Basic header value. For example, user "a" and password "b" give "Basic "
// followed by the Base64 of "a:b".
QByteArray basica(const QString& usuario, const QString& senha) {
    return "Basic " + (usuario + QLatin1Char(':') + senha).toUtf8().toBase64();
}
} // namespace

void FakeHubIntegracao::defineCredenciais(const QString& usuario, const QString& senha) {
    m_autorizacao = basica(usuario, senha);
}

bool FakeHubIntegracao::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (!m_autorizacao.isEmpty()) {
        QByteArray dada;
        // When the header appears more than once, the last one seen is the one compared.
        for (const auto& [n, v] : request.headers())
            if (n.compare("Authorization", Qt::CaseInsensitive) == 0) dada = v;
        // Compared byte for byte, so the scheme word and its case must match exactly.
        if (dada != m_autorizacao) {
            // Recorded as every request is, then refused.
            FakeManagerEdoc::handleRequest(request, socket);
            RespostaFake negada;
            negada.status = 401;
            negada.tipo = "application/json";
            negada.corpo = R"({"status":"ERRO","message":"Credenciais inválidas"})";
            responde(socket, negada);
            return true;
        }
    }
    return FakeManagerEdoc::handleRequest(request, socket);
}

void FakeCheckout::defineCredenciais(const QString& usuario, const QString& senha) {
    m_autorizacaoBasica = basica(usuario, senha);
}

void FakeCheckout::defineLink(const QString& id, const QStringList& pedidos) {
    m_links[id].pedidos = pedidos;
}

void FakeCheckout::respondeJson(QTcpSocket* socket, int status, const QByteArray& corpo) {
    RespostaFake r;
    r.status = status;
    r.tipo = "application/json; charset=utf-8";
    r.corpo = corpo;
    responde(socket, r);
}

bool FakeCheckout::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // The base handler records every request, so last() below is this request even when the base
    // handler does not answer it.
    if (FakeManagerEdoc::handleRequest(request, socket)) return true;
    const RequisicaoRegistrada& r = requisicoes().last();
    const QByteArray autorizacao = r.cabecalho("Authorization");
    if (r.caminho == caminhoToken()) {
        // Without credentials of its own (the demo) any Basic login gets a token.
        const bool aceita = m_autorizacaoBasica.isEmpty() ? autorizacao.startsWith("Basic ")
                                                          : autorizacao == m_autorizacaoBasica;
        if (r.metodo != "POST" || !aceita) {
            respondeJson(socket, 401, R"({"message":"invalid_client"})");
            return true;
        }
        // Each issue replaces the previous token, so only the newest one is accepted afterwards.
        // The counter and the object's address make tokens differ between calls and between
        // instances.
        m_token = "tok-" + QByteArray::number(++m_emitidos) + "-" + QByteArray::number(qint64(this) % 100000);
        respondeJson(socket, 200,
                     R"({"access_token":")" + m_token + R"(","token_type":"bearer","expires_in":)" +
                         QByteArray::number(m_expiraEm) + "}");
        return true;
    }
    if (m_token.isEmpty() || autorizacao != "Bearer " + m_token) {
        respondeJson(socket, 401, R"({"message":"Authorization has been denied for this request."})");
        return true;
    }
    // Matches a path equal to base or under base plus "/". It returns the remaining segments with
    // empty ones removed and percent-decoded. For example, the links path followed by
    // "/lnk-1/payments" gives ["lnk-1", "payments"], and any other path gives nullopt.
    const auto resto = [&r](const QByteArray& base) -> std::optional<QList<QByteArray>> {
        if (r.caminho != base && !r.caminho.startsWith(base + '/')) return std::nullopt;
        QList<QByteArray> partes = r.caminho.mid(base.size()).split('/');
        partes.removeAll(QByteArray());
        for (QByteArray& p : partes) p = QByteArray::fromPercentEncoding(p);
        return partes;
    };
    if (auto partes = resto(caminhoLinks())) {
        if (partes->isEmpty() && r.metodo == "POST") {
            // Ids count up from lnk-1 and are never reused after a delete.
            const QString id = QStringLiteral("lnk-%1").arg(m_proximoLink++);
            const QJsonObject corpo = QJsonDocument::fromJson(r.corpo).object();
            // The price is kept as the raw text of the JSON "price" string and is written unquoted
            // into the replies.
            m_links[id].preco = corpo.value(QLatin1String("price")).toString().toUtf8();
            respondeJson(socket, 201,
                         R"({"id":")" + id.toUtf8() + R"(","shortUrl":"https://cielo.fake/)" + id.toUtf8() +
                             R"(","price":)" + m_links[id].preco + R"(,"expirationDate":"2024-03-25T10:00:00-03:00"})");
            return true;
        }
        if (partes->isEmpty()) return false;
        const QString id = QString::fromUtf8(partes->at(0));
        if (!m_links.contains(id)) {
            respondeJson(socket, 404, {});
            return true;
        }
        Link& link = m_links[id];
        // A linked order number with no defined order is reported with a default-constructed
        // Pedido.
        if (partes->size() == 2 && partes->at(1) == "payments" && r.metodo == "GET") {
            if (link.pedidos.isEmpty()) {
                respondeJson(socket, 404, {});
                return true;
            }
            QByteArray pedidos;
            for (const QString& n : link.pedidos) {
                const Pedido p = m_pedidos.value(n);
                if (!pedidos.isEmpty()) pedidos += ',';
                pedidos += R"({"orderNumber":")" + n.toUtf8() + R"(","createdDate":")" + p.criado.toUtf8() +
                           R"(","payment":{"price":)" + p.unitPrice + R"(,"numberOfPayments":1,"createdDate":")" +
                           p.criado.toUtf8() + R"(","status":")" + p.status.toUtf8() + R"("}})";
            }
            respondeJson(socket, 200, R"({"productId":")" + id.toUtf8() + R"(","orders":[)" + pedidos + "]}");
            return true;
        }
        // Longer sub-paths other than payments are left unanswered here.
        if (partes->size() != 1) return false;
        if (r.metodo == "DELETE") {
            m_links.remove(id);
            respondeJson(socket, 204, {});
            return true;
        }
        // Any method other than DELETE and PUT, GET for instance, just returns the link. An empty
        // price is shown as 0.
        if (r.metodo == "PUT") {
            link.preco = QJsonDocument::fromJson(r.corpo).object().value(QLatin1String("price")).toString().toUtf8();
        }
        respondeJson(socket, 200,
                     R"({"id":")" + id.toUtf8() + R"(","shortUrl":"https://cielo.fake/)" + id.toUtf8() +
                         R"(","price":)" + (link.preco.isEmpty() ? QByteArray("0") : link.preco) + "}");
        return true;
    }
    if (auto partes = resto(caminhoPedidos())) {
        if (partes->isEmpty()) return false;
        const QString n = QString::fromUtf8(partes->at(0));
        if (!m_pedidos.contains(n)) {
            respondeJson(socket, 404, {});
            return true;
        }
        Pedido& p = m_pedidos[n];
        if (partes->size() == 1 && r.metodo == "GET") {
            respondeJson(socket, 200,
                         R"({"orderNumber":")" + n.toUtf8() + R"(","cart":{"items":[{"name":"Pedido","unitPrice":)" +
                             p.unitPrice + R"(,"quantity":1}]},"payment":{"status":")" + p.status.toUtf8() +
                             R"(","createdDate":")" + p.criado.toUtf8() + R"(","finishedDate":")" +
                             p.finalizado.toUtf8() + R"(","brand":")" + p.bandeira.toUtf8() +
                             R"(","authorizationCode":")" + p.autorizacao.toUtf8() + R"("}})");
            return true;
        }
        // Capture moves state 7 or 2 to 2 "Paid", so repeating it changes nothing. Void moves any
        // state but 5 to 5 "Voided". In every other case the state stays as it is, and the reply
        // still reports success with the current number.
        if (partes->size() == 2 && r.metodo == "PUT" && (partes->at(1) == "capture" || partes->at(1) == "void")) {
            const bool captura = partes->at(1) == "capture";
            if (captura && (p.statusNumero == 7 || p.statusNumero == 2)) {
                p.statusNumero = 2;
                p.status = QStringLiteral("Paid");
            } else if (!captura && p.statusNumero != 5) {
                p.statusNumero = 5;
                p.status = QStringLiteral("Voided");
            }
            respondeJson(socket, 200, R"({"success":true,"status":)" + QByteArray::number(p.statusNumero) + "}");
            return true;
        }
    }
    return false;
}

} // namespace brexa::fakes
