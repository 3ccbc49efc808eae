#include "ClienteHttpJson.h"

#include "DataModule_Library.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSettings>
#include <QSslError>
#include <QTimer>

namespace brexa::integrations {

namespace {
constexpr std::chrono::seconds kTempoLimiteIntegracao{30};

bool mesmaOrigem(const QUrl& a, const QUrl& b) {
    const auto porta = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && porta(a) == porta(b);
}
} // namespace

QString EnderecoSemSegredo(const QUrl& url) {
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString SegmentoCaminho(const QString& texto) {
    return QString::fromLatin1(texto.toUtf8().toPercentEncoding());
}

ClienteHttpJson::ClienteHttpJson() : m_tempoLimite(tempoLimitePadrao()) {}

std::chrono::milliseconds ClienteHttpJson::tempoLimitePadrao() {
    const QString ini =
        QDir(core::TDataModule_Library::hostFolder()).filePath(QStringLiteral("notasentrada.ini"));
    if (QFileInfo::exists(ini)) {
        bool ok = false;
        const int segundos =
            QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Integracao/TempoLimite")).toInt(&ok);
        if (ok && segundos > 0) return std::chrono::seconds(segundos);
    }
    return kTempoLimiteIntegracao;
}

RespostaJson ClienteHttpJson::envia(const PedidoJson& original) const {
    PedidoJson pedido = original;
    for (int salto = 0;; ++salto) {
        QUrl proximo;
        RespostaJson r = enviaUma(pedido, &proximo);
        if (!r.respondeu() || proximo.isEmpty() || !pedido.segueRedirecionamentos) return r;
        if (salto >= kMaximoRedirecionamentos) return r;
        const bool https = pedido.url.scheme() == QLatin1String("https");
        const QString esquema = proximo.scheme();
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

RespostaJson ClienteHttpJson::enviaUma(const PedidoJson& pedido, QUrl* proximo) const {
    RespostaJson r;
    QNetworkAccessManager rede;
    rede.setProxy(QNetworkProxy::NoProxy);
    rede.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest req(pedido.url);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& [nome, valor] : pedido.cabecalhos) req.setRawHeader(nome, valor);
    switch (pedido.autenticacao) {
    case PedidoJson::Autenticacao::Basica:
        req.setRawHeader("Authorization",
                         "Basic " + (pedido.usuario + QLatin1Char(':') + pedido.senha).toUtf8().toBase64());
        break;
    case PedidoJson::Autenticacao::Portador:
        req.setRawHeader("Authorization", "Bearer " + pedido.token.toUtf8());
        break;
    case PedidoJson::Autenticacao::Nenhuma:
        break;
    }
    QNetworkReply* resposta = rede.sendCustomRequest(req, pedido.metodo, pedido.corpo);
    QEventLoop laco;
    QTimer relogio;
    relogio.setSingleShot(true);
    bool esgotado = false, excedida = false;
    QStringList errosCertificado;
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
        esgotado = true;
        resposta->abort();
    });
    const auto confereTamanho = [&] {
        const QVariant declarado = resposta->header(QNetworkRequest::ContentLengthHeader);
        if (resposta->bytesAvailable() > kMaiorResposta ||
            (declarado.isValid() && declarado.toLongLong() > kMaiorResposta)) {
            excedida = true;
            resposta->abort();
        }
    };
    QObject::connect(resposta, &QNetworkReply::metaDataChanged, &laco, confereTamanho);
    QObject::connect(resposta, &QNetworkReply::readyRead, &laco, confereTamanho);
    // Certificate errors are never ignored: the handshake fails and the reason is kept.
    QObject::connect(resposta, &QNetworkReply::sslErrors, &laco, [&](const QList<QSslError>& erros) {
        for (const QSslError& e : erros) errosCertificado << e.errorString();
    });
    relogio.start(m_tempoLimite);
    if (!resposta->isFinished()) laco.exec(QEventLoop::ExcludeUserInputEvents);
    relogio.stop();

    const QString endereco = EnderecoSemSegredo(pedido.url);
    const QVariant status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (esgotado) {
        r.falha = RespostaJson::Falha::TempoEsgotado;
        r.mensagemFalha = QObject::tr("O serviço não respondeu em %1 segundos (%2).")
                              .arg(std::chrono::duration_cast<std::chrono::seconds>(m_tempoLimite).count())
                              .arg(endereco);
    } else if (excedida) {
        r.falha = RespostaJson::Falha::Excedida;
        r.mensagemFalha = QObject::tr("A resposta do serviço excede %1 MB e foi recusada (%2).")
                              .arg(kMaiorResposta / (1024 * 1024))
                              .arg(endereco);
    } else if (!errosCertificado.isEmpty() || resposta->error() == QNetworkReply::SslHandshakeFailedError) {
        r.falha = RespostaJson::Falha::Certificado;
        r.mensagemFalha = QObject::tr("O certificado do servidor não foi aceito (%1): %2")
                              .arg(endereco, errosCertificado.isEmpty() ? resposta->errorString()
                                                                        : errosCertificado.join(QStringLiteral("; ")));
    } else if (resposta->error() == QNetworkReply::ConnectionRefusedError) {
        r.falha = RespostaJson::Falha::Recusada;
        r.mensagemFalha = QObject::tr("Conexão recusada (%1).").arg(endereco);
    } else if (!status.isValid()) {
        r.falha = RespostaJson::Falha::Rede;
        r.mensagemFalha =
            QObject::tr("Falha na comunicação com o serviço (%1): %2").arg(endereco, resposta->errorString());
    } else {
        r.status = status.toInt();
        r.corpo = resposta->readAll();
        if (r.corpo.size() > kMaiorResposta) {
            r = {};
            r.falha = RespostaJson::Falha::Excedida;
            r.mensagemFalha = QObject::tr("A resposta do serviço excede %1 MB e foi recusada (%2).")
                                  .arg(kMaiorResposta / (1024 * 1024))
                                  .arg(endereco);
        } else if (r.status >= 300 && r.status <= 399 && proximo) {
            const QByteArray local = resposta->rawHeader("Location");
            if (!local.isEmpty()) *proximo = pedido.url.resolved(QUrl::fromEncoded(local));
        }
    }
    delete resposta;
    return r;
}

} // namespace brexa::integrations
