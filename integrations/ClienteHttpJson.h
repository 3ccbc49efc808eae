#pragma once
// The HTTP client of the integration services: one JSON request, synchronous for the caller
// (the screen keeps painting, the clerk's input waits), a time limit, a largest answer, https
// verified (chain and name), and redirects that never carry the credentials to another origin.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>

namespace brexa::integrations {

struct PedidoJson {
    enum class Autenticacao { Nenhuma, Basica, Portador };
    QByteArray metodo = "POST"; // any method carries the body, GET and DELETE too
    QUrl url;
    QByteArray corpo;
    Autenticacao autenticacao = Autenticacao::Nenhuma;
    QString usuario, senha; // Basica
    QString token;          // Portador
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    bool segueRedirecionamentos = false;
};

struct RespostaJson {
    enum class Falha {
        Nenhuma,       // an HTTP answer came (any status)
        Recusada,      // the connection was refused: the service is not online
        TempoEsgotado, // no complete answer within the time limit
        Excedida,      // the answer is larger than accepted
        Certificado,   // the https peer could not be verified
        Redirecionamento, // a redirect that may not be followed
        Rede           // any other failure of the road
    };
    Falha falha = Falha::Nenhuma;
    QString mensagemFalha; // the clerk's text of the failure (no credential in it)
    int status = 0;
    QByteArray corpo;
    bool respondeu() const { return falha == Falha::Nenhuma; }
};

class ClienteHttpJson {
public:
    ClienteHttpJson();
    RespostaJson envia(const PedidoJson& pedido) const;

    // [Integracao] TempoLimite= (seconds) in notasentrada.ini beside the host, else 30 s.
    static std::chrono::milliseconds tempoLimitePadrao();
    std::chrono::milliseconds tempoLimite() const { return m_tempoLimite; }
    void defineTempoLimite(std::chrono::milliseconds limite) { m_tempoLimite = limite; }

    static constexpr qint64 kMaiorResposta = 8 * 1024 * 1024;
    static constexpr int kMaximoRedirecionamentos = 5;

private:
    RespostaJson enviaUma(const PedidoJson& pedido, QUrl* proximo) const;
    std::chrono::milliseconds m_tempoLimite;
};

// The address without user, query or fragment, for messages and logs.
QString EnderecoSemSegredo(const QUrl& url);
// One path segment: every byte but the unreserved ones percent-encoded ("/", "?", "." too).
QString SegmentoCaminho(const QString& texto);

} // namespace brexa::integrations
