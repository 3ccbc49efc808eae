#pragma once
// The HTTP/1.1 exchange with the e-document manager as bytes: the request as it is written, and
// an incremental reader of the answer (status line, headers, a body by length, in chunks or up
// to the close). One request per connection: nothing is ever sent twice.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace brexa::edocs {

using CabecalhosHttp = QList<QPair<QByteArray, QByteArray>>;

struct PedidoHttp {
    QByteArray metodo; // "GET", "POST"
    QUrl url;
    // The path and query exactly as the caller encoded them; empty: taken from url. The manager
    // reads its escapes as sent, and QUrl would rewrite some of them ("%7E" as "~").
    QByteArray alvo;
    CabecalhosHttp cabecalhos;
    QByteArray corpo;
};

// The request's bytes: request line (path and query as the URL holds them encoded), Host,
// "Connection: close", the caller's headers in order, Content-Length for a body, the body.
QByteArray MontaPedidoHttp(const PedidoHttp& pedido);

struct RespostaHttp {
    int status = 0;
    QByteArray frase;
    CabecalhosHttp cabecalhos;
    QByteArray corpo;
    // A header's value, its name matched without regard to case ("" when absent).
    QByteArray cabecalho(const QByteArray& nome) const;
};

class LeitorRespostaHttp {
public:
    enum class Estado {
        Falta,       // more bytes are needed
        Completa,    // the whole answer is in
        Invalida,    // not an HTTP answer (erro() says where)
        Excedida,    // the body is larger than allowed
        Interrompida // the connection closed before the answer was complete
    };
    explicit LeitorRespostaHttp(qint64 maiorCorpo) : m_maiorCorpo(maiorCorpo) {}

    // Takes the next bytes received.
    Estado alimenta(const QByteArray& dados);
    // The other side closed the connection.
    Estado fecha();
    const RespostaHttp& resposta() const { return m_resposta; }
    const QString& erro() const { return m_erro; }

private:
    enum class Fase { Cabecalho, Tamanho, AteFechar, TamanhoPedaco, Pedaco, FimPedaco, Trailers, Pronta };
    Estado analisa();
    Estado invalida(const QString& erro);
    bool leCabecalho(const QByteArray& bloco);

    qint64 m_maiorCorpo;
    QByteArray m_dados;
    qsizetype m_pos = 0;
    Fase m_fase = Fase::Cabecalho;
    qint64 m_falta = 0;
    Estado m_estado = Estado::Falta;
    RespostaHttp m_resposta;
    QString m_erro;
};

} // namespace brexa::edocs
