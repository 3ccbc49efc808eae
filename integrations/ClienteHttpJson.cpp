/*
 * Sends one HTTP request with a JSON body and blocks the caller until a complete answer, a failure
 * or the time limit. The time limit comes from the installation settings. envia repeats enviaUma
 * for each redirect hop: it refuses unacceptable targets and drops authentication when the origin
 * changes. enviaUma opens a fresh TCP or TLS socket and writes the bytes from
 * edocs::MontaPedidoHttp once connected. It feeds arriving data to a size-capped
 * LeitorRespostaHttp inside a local event loop, then maps certificate, socket, timer and reader
 * states to one Falha with a message for the clerk.
 */
#include "ClienteHttpJson.h"

#include "DataModule_Library.h"
#include "RespostaHttp.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QObject>
#include <QSettings>
#include <QSslError>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace brexa::integrations {

namespace {
// Fallback passed to installationSeconds when the setting is absent.
constexpr std::chrono::seconds kTempoLimiteIntegracao{30};

bool mesmaOrigem(const QUrl& a, const QUrl& b) {
    const auto porta = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && porta(a) == porta(b);
}
} // namespace

QString EnderecoSemSegredo(const QUrl& url) {
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Encodes the UTF-8 bytes; the default unreserved set (letters, digits, "-", ".", "_", "~") stays
// literal, so "a/b c" becomes "a%2Fb%20c".
QString SegmentoCaminho(const QString& texto) {
    return QString::fromLatin1(texto.toUtf8().toPercentEncoding());
}

// Read once here; later changes to the setting reach only new clients or a call to
// defineTempoLimite.
ClienteHttpJson::ClienteHttpJson() : m_tempoLimite(tempoLimitePadrao()) {}

std::chrono::milliseconds ClienteHttpJson::tempoLimitePadrao() {
    return core::TDataModule_Library::installationSeconds(QStringLiteral("Integracao/TempoLimite"),
                                                          kTempoLimiteIntegracao);
}

// Works on a copy because url and autenticacao change from hop to hop. Hops 0 to 4 may be
// followed, so at most five redirects are taken. If hop 5 is still a redirect, that 3xx answer is
// returned as it came, with its status and body.
RespostaJson ClienteHttpJson::envia(const PedidoJson& original) const {
    PedidoJson pedido = original;
    for (int salto = 0;; ++salto) {
        QUrl proximo;
        RespostaJson r = enviaUma(pedido, &proximo);
        if (!r.respondeu() || proximo.isEmpty() || !pedido.segueRedirecionamentos) return r;
        if (salto >= kMaximoRedirecionamentos) return r;
        const bool https = pedido.url.scheme() == QLatin1String("https");
        const QString esquema = proximo.scheme();
        // A target is refused if it is not a valid http(s) URL, downgrades https to http, or
        // carries user info. The refusal keeps the 3xx status.
        if (!proximo.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) ||
            (https && esquema != QLatin1String("https")) || !proximo.userInfo().isEmpty()) {
            RespostaJson recusa;
            recusa.falha = RespostaJson::Falha::Redirecionamento;
            recusa.status = r.status;
            recusa.mensagemFalha = QObject::tr("Redirecionamento recusado de %1 para %2")
                                       .arg(EnderecoSemSegredo(pedido.url), EnderecoSemSegredo(proximo));
            return recusa;
        }
        // Credentials go only where they were meant for: another origin gets none.
        if (!mesmaOrigem(pedido.url, proximo)) pedido.autenticacao = PedidoJson::Autenticacao::Nenhuma;
        pedido.url = proximo;
    }
}

// proximo may be null. It is written only when a 3xx answer has a Location header, and an empty
// proximo tells envia to stop.
RespostaJson ClienteHttpJson::enviaUma(const PedidoJson& pedido, QUrl* proximo) const {
    RespostaJson r;
    const QString endereco = EnderecoSemSegredo(pedido.url);
    const bool seguro = pedido.url.scheme() == QLatin1String("https");
    // Clears r so a failure never carries a partial status or body.
    const auto falhou = [&r](RespostaJson::Falha f, const QString& mensagem) {
        r = {};
        r.falha = f;
        r.mensagemFalha = mensagem;
        return r;
    };
    // Only http and https URLs with a host are accepted. Anything else fails before any socket is
    // opened.
    if (!pedido.url.isValid() || pedido.url.host().isEmpty() ||
        (!seguro && pedido.url.scheme() != QLatin1String("http")))
        return falhou(RespostaJson::Falha::Rede, QObject::tr("Endereço inválido do serviço: %1").arg(endereco));
    if (seguro && !QSslSocket::supportsSsl())
        return falhou(RespostaJson::Falha::Certificado,
                      QObject::tr("Esta estação não tem suporte a TLS (%1).").arg(endereco));

    edocs::PedidoHttp http;
    http.metodo = pedido.metodo;
    http.url = pedido.url;
    http.cabecalhos = pedido.cabecalhos;
    // Authorization headers are appended after the caller's headers. For Basica, "ana:x" is
    // encoded as "Basic YW5hOng=".
    switch (pedido.autenticacao) {
    case PedidoJson::Autenticacao::Basica:
        http.cabecalhos << qMakePair(QByteArray("Authorization"),
                                     "Basic " + (pedido.usuario + QLatin1Char(':') + pedido.senha).toUtf8().toBase64());
        break;
    case PedidoJson::Autenticacao::Portador:
        http.cabecalhos << qMakePair(QByteArray("Authorization"), "Bearer " + pedido.token.toUtf8());
        break;
    case PedidoJson::Autenticacao::Nenhuma:
        break;
    }
    http.corpo = pedido.corpo;
    const QByteArray bytes = edocs::MontaPedidoHttp(http);

    // One connection per request, closed after the answer: a connection that breaks is reported,
    // never used to send the message a second time (a webhook sent twice is two events).
    std::unique_ptr<QTcpSocket> soquete = seguro ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    QTcpSocket* s = soquete.get();
    // Connects directly, whatever application-wide proxy is configured.
    s->setProxy(QNetworkProxy::NoProxy);
    // The reader refuses answers past kMaiorResposta (8 MiB) by returning Excedida.
    edocs::LeitorRespostaHttp leitor(kMaiorResposta);
    using E = edocs::LeitorRespostaHttp::Estado;
    // Stays Falta until the reader decides the answer is complete, too large, interrupted or
    // invalid.
    E estado = E::Falta;
    QAbstractSocket::SocketError erroSoquete = QAbstractSocket::UnknownSocketError;
    QString erroRede;
    QStringList errosCertificado;
    QEventLoop laco;
    QTimer relogio;
    relogio.setSingleShot(true);
    // Signals may fire before exec starts or after the loop has ended, so quit is called only
    // while the loop runs.
    const auto termina = [&] {
        if (laco.isRunning()) laco.quit();
    };
    // Once the reader has decided, further bytes are no longer fed to it.
    const auto le = [&] {
        if (estado == E::Falta) estado = leitor.alimenta(s->readAll());
        if (estado != E::Falta) termina();
    };
    QObject::connect(&relogio, &QTimer::timeout, &laco, termina);
    // Writing waits for connected or encrypted, so an https request is never sent before the
    // handshake.
    const auto escreve = [&] { s->write(bytes); };
    if (seguro) {
        auto* ssl = static_cast<QSslSocket*>(s);
        QObject::connect(ssl, &QSslSocket::encrypted, &laco, escreve);
        // The certificate is verified (chain and name); its errors are never ignored.
        QObject::connect(ssl, &QSslSocket::sslErrors, &laco, [&](const QList<QSslError>& erros) {
            for (const QSslError& e : erros) errosCertificado << e.errorString();
            termina();
        });
    } else
        QObject::connect(s, &QTcpSocket::connected, &laco, escreve);
    QObject::connect(s, &QTcpSocket::readyRead, &laco, le);
    // A recorded network error wins over the close. Otherwise the remaining bytes are read, and
    // fecha gives the reader's final verdict on what arrived before the close.
    QObject::connect(s, &QTcpSocket::disconnected, &laco, [&] {
        if (!erroRede.isEmpty()) return;
        le();
        if (estado == E::Falta) estado = leitor.fecha();
        termina();
    });
    QObject::connect(s, &QTcpSocket::errorOccurred, &laco, [&](QAbstractSocket::SocketError e) {
        // A close by the other side is judged by what had arrived (disconnected).
        if (e == QAbstractSocket::RemoteHostClosedError) return;
        if (erroRede.isEmpty()) {
            erroSoquete = e;
            erroRede = s->errorString();
        }
        termina();
    });
    // Started before connecting, so the limit covers connect, handshake, sending and the answer
    // together.
    relogio.start(m_tempoLimite);
    if (seguro)
        static_cast<QSslSocket*>(s)->connectToHostEncrypted(pedido.url.host(), quint16(pedido.url.port(443)));
    else
        s->connectToHost(pedido.url.host(), quint16(pedido.url.port(80)));
    // The screen keeps painting while the service works; the clerk's input waits for the answer.
    if (estado == E::Falta && erroRede.isEmpty() && errosCertificado.isEmpty())
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    // A stopped single-shot timer with no other outcome means the limit ran out. This must be read
    // before stop() below resets it.
    const bool esgotado = relogio.isActive() == false && estado == E::Falta && erroRede.isEmpty() &&
                          errosCertificado.isEmpty();
    relogio.stop();
    // Disconnecting first keeps the signals raised by abort from running le or fecha and changing
    // estado.
    QObject::disconnect(s, nullptr, &laco, nullptr);
    s->abort();

    // Checks run in priority order. Certificate errors win even if the timer also expired, and a
    // refused connection is reported apart from other network errors.
    if (!errosCertificado.isEmpty() || erroSoquete == QAbstractSocket::SslHandshakeFailedError)
        return falhou(RespostaJson::Falha::Certificado,
                      QObject::tr("O certificado do servidor não foi aceito (%1): %2")
                          .arg(endereco, errosCertificado.isEmpty() ? erroRede
                                                                    : errosCertificado.join(QStringLiteral("; "))));
    if (estado == E::Falta && erroSoquete == QAbstractSocket::ConnectionRefusedError)
        return falhou(RespostaJson::Falha::Recusada, QObject::tr("Conexão recusada (%1).").arg(endereco));
    if (estado == E::Falta && !erroRede.isEmpty())
        return falhou(RespostaJson::Falha::Rede,
                      QObject::tr("Falha na comunicação com o serviço (%1): %2").arg(endereco, erroRede));
    // The limit is shown in whole seconds, rounded down: 1500 ms is shown as 1.
    if (estado == E::Falta || esgotado)
        return falhou(RespostaJson::Falha::TempoEsgotado,
                      QObject::tr("O serviço não respondeu em %1 segundos (%2).")
                          .arg(std::chrono::duration_cast<std::chrono::seconds>(m_tempoLimite).count())
                          .arg(endereco));
    // 8 MiB divided by 1 MiB is shown as 8.
    if (estado == E::Excedida)
        return falhou(RespostaJson::Falha::Excedida, QObject::tr("A resposta do serviço excede %1 MB e foi recusada (%2).")
                                                         .arg(kMaiorResposta / (1024 * 1024))
                                                         .arg(endereco));
    if (estado == E::Interrompida)
        return falhou(RespostaJson::Falha::Rede,
                      QObject::tr("Falha na comunicação com o serviço (%1): a conexão foi encerrada antes da "
                                  "resposta completa.")
                          .arg(endereco));
    if (estado == E::Invalida)
        return falhou(RespostaJson::Falha::Rede,
                      QObject::tr("A resposta do serviço não é uma resposta HTTP válida (%1): %2")
                          .arg(endereco, leitor.erro()));
    const edocs::RespostaHttp& resposta = leitor.resposta();
    r.status = resposta.status;
    r.corpo = resposta.corpo;
    if (r.status >= 300 && r.status <= 399 && proximo) {
        const QByteArray local = resposta.cabecalho("Location");
        if (!local.isEmpty()) *proximo = pedido.url.resolved(QUrl::fromEncoded(local));
    }
    return r;
}

} // namespace brexa::integrations
