/*
 * Builds the manager's forms and runs its HTTP requests. get and post go through pedidoManager,
 * which checks the path against the configured address and adds the cookie and headers. They then
 * go through executa, which opens one socket per request and waits in a local event loop until the
 * response reader reaches a final state, a socket error occurs or the timer fires. Finally they go
 * through confereStatus and DecodificaRetorno. baixa follows redirects without the cookie, and
 * baixaPdf checks the PDF signature before saving. The m_emAndamento flag, set for the whole of
 * executa, keeps one client's requests from overlapping.
 */
#include "ClienteManagerEdoc.h"

#include "CodificaURL.h"
#include "ErroEdoc.h"
#include "RetornoManager.h"

#include "DataModule_Library.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QObject>
#include <QSaveFile>
#include <QSettings>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace brexa::edocs {

namespace {

constexpr std::chrono::seconds kTempoLimitePadrao{120};

// Marked noreturn so callers can end a branch with it; every failure of the client leaves as
// ErroManagerEdoc with its kind.
[[noreturn]] void erro(ErroManagerEdoc::Tipo tipo, const QString& mensagem) {
    throw ErroManagerEdoc(tipo, mensagem);
}

// The address without its query, for messages (the query may be long; it holds no secret).
QString semConsulta(const QUrl& url) {
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// The same agent string goes with manager requests and with downloads from returned addresses.
const QByteArray kAgente = "Mozilla/3.0 (compatible; Indy Library)";

// Refused and not-found connections get fixed wording. A handshake failure lists each TLS error of
// the socket joined by "; ", or the socket's own text when it collected none. Any other error uses
// the socket's text.
QString textoErroSoquete(QTcpSocket* s, QAbstractSocket::SocketError e) {
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
        return QObject::tr("conexão recusada");
    case QAbstractSocket::HostNotFoundError:
        return QObject::tr("servidor não encontrado");
    case QAbstractSocket::SslHandshakeFailedError: {
        QStringList motivos;
        if (auto* ssl = qobject_cast<QSslSocket*>(s))
            for (const QSslError& erro : ssl->sslHandshakeErrors())
                motivos << erro.errorString();
        return QObject::tr("o certificado do servidor não foi aceito (%1)")
            .arg(motivos.isEmpty() ? s->errorString() : motivos.join(QStringLiteral("; ")));
    }
    default:
        return s->errorString();
    }
}

} // namespace

// --- Form ------------------------------------------------------------------------------------

void FormularioManager::defineCampo(const QString& nome, const QString& valor) {
    // The "=" in the prefix keeps field "lote" from matching a line "loteX=…". Only the first
    // matching line is touched, and a line of several "&"-joined fields matches only by its first
    // name. Example: on ["Lote=1"], defineCampo("lote", "") removes the line.
    const QString prefixo = nome + QLatin1Char('=');
    for (qsizetype i = 0; i < m_linhas.size(); ++i) {
        if (!m_linhas[i].startsWith(prefixo, Qt::CaseInsensitive)) continue;
        if (valor.isEmpty())
            m_linhas.removeAt(i);
        else
            m_linhas[i] = prefixo + valor;
        return;
    }
    // With no matching line, an empty value adds nothing.
    if (!valor.isEmpty()) m_linhas << prefixo + valor;
}

void FormularioManager::adicionaLinha(const QString& linha) {
    m_linhas << linha;
}

QString FormularioManager::texto() const {
    return m_linhas.join(QStringLiteral("\r\n"));
}

QByteArray FormularioManager::corpo() const {
    // Values are joined as they are, not encoded here, so a caller must encode any value that may
    // hold "&" or "=".
    return m_linhas.join(QLatin1Char('&')).toUtf8();
}

FormularioManager FormularioEmUmaLinha(const FormularioManager& campos) {
    // CR or LF are checked before encoding, because the manager splits the decoded text at CR LF.
    // The error names the text before the line's first "=". Example: lines "email=a@b" and
    // "chave=1" become the one line CodificaURL("email=a@b\r\nchave=1").
    for (const QString& linha : campos.linhas())
        if (linha.contains(QLatin1Char('\r')) || linha.contains(QLatin1Char('\n')))
            throw ErroEdoc(QObject::tr("O campo %1 contém uma quebra de linha e não pode ser enviado ao Manager eDoc.")
                               .arg(linha.section(QLatin1Char('='), 0, 0)));
    FormularioManager f;
    f.adicionaLinha(CodificaURL(campos.texto()));
    return f;
}

// --- Client ----------------------------------------------------------------------------------

ClienteManagerEdoc::ClienteManagerEdoc(Perfil perfil)
    : m_perfil(perfil), m_tempoLimite(tempoLimitePadrao()) {}

ClienteManagerEdoc::~ClienteManagerEdoc() = default;

std::chrono::milliseconds ClienteManagerEdoc::tempoLimitePadrao() {
    return core::TDataModule_Library::installationSeconds(QStringLiteral("ManagerEdoc/TempoLimite"),
                                                          kTempoLimitePadrao);
}

void ClienteManagerEdoc::configura(const ParametrosEdoc& parametros, const QVariant& cnpj) {
    // configurado() depends on m_serverURL alone, so clearing it before a validation that may
    // raise leaves every later request refused.
    limpaConfiguracao();
    // The number chosen here is both validated and written into the cookie.
    const QString numero = cnpj.isNull() ? parametros.cnpj : cnpj.toString();
    ValidaParametrosEdoc(parametros, numero);
    m_serverURL = MontaServerURL(parametros);
    m_cookie = MontaCookie(parametros, numero);
    m_delimitador = parametros.edoc_delimitador;
}

void ClienteManagerEdoc::limpaConfiguracao() {
    m_serverURL.clear();
    m_cookie.clear();
    m_delimitador.clear();
}

PedidoHttp ClienteManagerEdoc::pedidoManager(const QByteArray& metodo, const QString& caminho) const {
    if (!configurado())
        erro(ErroManagerEdoc::Tipo::Configuracao,
             QObject::tr("Atenção! A conexão com o Manager eDoc não está "
                         "configurada."));
    const QUrl base(m_serverURL);
    const QUrl url = QUrl::fromEncoded((m_serverURL + caminho).toUtf8(), QUrl::TolerantMode);
    // The path is appended to the configured address: it must not lead anywhere else.
    if (!caminho.startsWith(QLatin1String("/ManagerAPIWeb/")) || !url.isValid() ||
        url.host() != base.host() || url.port() != base.port() || url.scheme() != base.scheme())
        erro(ErroManagerEdoc::Tipo::Configuracao,
             QObject::tr("Caminho inválido para o Manager eDoc: %1").arg(caminho.left(200)));
    PedidoHttp p;
    p.metodo = metodo;
    p.url = url;
    // A path already made of printable ASCII goes on the wire as the caller encoded it.
    const bool jaCodificado = std::all_of(caminho.cbegin(), caminho.cend(), [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7F;
    });
    if (jaCodificado) p.alvo = caminho.toLatin1();
    p.cabecalhos = {{"Cookie", m_cookie},
                    {"Accept", m_perfil == Perfil::CartaCorrecao ? "text/html, */*" : "*/*"},
                    {"Content-Language", "pt-br"},
                    {"User-Agent", kAgente}};
    return p;
}

RespostaHttp ClienteManagerEdoc::executa(const PedidoHttp& pedido, qint64 limite) {
    const QUrl& url = pedido.url;
    if (m_emAndamento)
        erro(ErroManagerEdoc::Tipo::Comunicacao,
             QObject::tr("Uma requisição ao Manager eDoc já está em andamento; aguarde a resposta (%1).")
                 .arg(semConsulta(url)));
    m_emAndamento = true;
    // The custom deleter resets the flag on every exit from executa, the raises below included.
    const std::unique_ptr<bool, void (*)(bool*)> livre(&m_emAndamento, [](bool* b) { *b = false; });
    const bool seguro = url.scheme() == QLatin1String("https");
    if (seguro && !QSslSocket::supportsSsl())
        erro(ErroManagerEdoc::Tipo::Comunicacao,
             QObject::tr("Falha na comunicação com o Manager eDoc (%1): esta estação não tem suporte a TLS.")
                 .arg(semConsulta(url)));
    // One connection per request, closed after the answer: a connection that breaks is reported,
    // never used to send the request a second time (a letter sent twice is two events).
    std::unique_ptr<QTcpSocket> soquete =
        seguro ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    QTcpSocket* s = soquete.get();
    s->setProxy(QNetworkProxy::NoProxy);
    // The reader starts in Falta, meaning it needs more bytes, and refuses an answer larger than
    // `limite`.
    LeitorRespostaHttp leitor(limite);
    LeitorRespostaHttp::Estado estado = LeitorRespostaHttp::Estado::Falta;
    QString erroRede;
    QEventLoop laco;
    QTimer relogio;
    relogio.setSingleShot(true);
    const QByteArray bytes = MontaPedidoHttp(pedido);
    // Signals may arrive before exec starts, for example when a connection fails at once. Quitting
    // only a running loop is harmless then, and the check before exec skips the wait.
    const auto termina = [&] {
        if (laco.isRunning()) laco.quit();
    };
    // Bytes are fed only while the reader still needs them; once it reports a final state, the
    // loop ends and later bytes are ignored.
    const auto le = [&] {
        if (estado == LeitorRespostaHttp::Estado::Falta) estado = leitor.alimenta(s->readAll());
        if (estado != LeitorRespostaHttp::Estado::Falta) termina();
    };
    // A timeout only quits the loop and leaves estado at Falta; the checks after the loop read
    // that as the time limit.
    QObject::connect(&relogio, &QTimer::timeout, &laco, termina);
    // The request is written only after the TCP connection, or for https after the encrypted
    // handshake, so it never leaves in clear over an https address.
    const auto escreve = [&] { s->write(bytes); };
    if (seguro) {
        auto* ssl = static_cast<QSslSocket*>(s);
        QObject::connect(ssl, &QSslSocket::encrypted, &laco, escreve);
        // The certificate is verified (chain and name); its errors are never ignored.
        QObject::connect(ssl, &QSslSocket::sslErrors, &laco, [&] {
            // Since erroRede is now set, the disconnected handler returns early and estado stays
            // Falta, which the checks turn into a Comunicacao error.
            erroRede = textoErroSoquete(s, QAbstractSocket::SslHandshakeFailedError);
            termina();
        });
    } else
        QObject::connect(s, &QTcpSocket::connected, &laco, escreve);
    QObject::connect(s, &QTcpSocket::readyRead, &laco, le);
    QObject::connect(s, &QTcpSocket::disconnected, &laco, [&] {
        // After a TLS failure, no partial answer is read.
        if (!erroRede.isEmpty()) return;
        le();
        // Remaining bytes are read first; then fecha() gives the reader's verdict on a close that
        // came while it still needed bytes.
        if (estado == LeitorRespostaHttp::Estado::Falta) estado = leitor.fecha();
        termina();
    });
    QObject::connect(s, &QTcpSocket::errorOccurred, &laco, [&](QAbstractSocket::SocketError e) {
        // A close by the other side is judged by what had arrived (disconnected).
        if (e == QAbstractSocket::RemoteHostClosedError) return;
        // The first error's text is kept; later ones do not overwrite it.
        if (erroRede.isEmpty()) erroRede = textoErroSoquete(s, e);
        termina();
    });
    relogio.start(m_tempoLimite);
    if (seguro)
        static_cast<QSslSocket*>(s)->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    else
        s->connectToHost(url.host(), quint16(url.port(80)));
    // The screen keeps painting while the manager works; the clerk's clicks and keys wait until
    // the answer is in, so nothing starts a second request meanwhile.
    if (estado == LeitorRespostaHttp::Estado::Falta && erroRede.isEmpty())
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    relogio.stop();
    // Handlers are detached before abort(), so the signals the abort may emit run none of the
    // lambdas.
    QObject::disconnect(s, nullptr, &laco, nullptr);
    s->abort();

    using E = LeitorRespostaHttp::Estado;
    // A network error counts only when no final state was reached; an error after a complete
    // answer is ignored.
    if (estado == E::Falta && !erroRede.isEmpty())
        erro(
            ErroManagerEdoc::Tipo::Comunicacao,
            QObject::tr("Falha na comunicação com o Manager eDoc (%1): %2.").arg(semConsulta(url), erroRede));
    // Still waiting when the loop ended: the time limit ended it.
    if (estado == E::Falta)
        erro(
            ErroManagerEdoc::Tipo::TempoEsgotado,
            QObject::tr("O Manager eDoc não respondeu em %1 segundos (%2). Verifique se o serviço está ativo "
                        "e tente novamente.")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(m_tempoLimite).count())
                .arg(semConsulta(url)));
    if (estado == E::Interrompida)
        erro(ErroManagerEdoc::Tipo::Comunicacao,
             QObject::tr(
                 "Falha na comunicação com o Manager eDoc (%1): a conexão foi encerrada antes da resposta "
                 "completa.")
                 .arg(semConsulta(url)));
    // The limit is shown in whole MB: kMaiorResposta, 32 * 1024 * 1024, gives "32 MB".
    if (estado == E::Excedida)
        erro(ErroManagerEdoc::Tipo::RespostaInvalida,
             QObject::tr("A resposta do Manager eDoc excede %1 MB e foi recusada (%2).")
                 .arg(limite / (1024 * 1024))
                 .arg(semConsulta(url)));
    if (estado == E::Invalida)
        erro(ErroManagerEdoc::Tipo::RespostaInvalida,
             QObject::tr("A resposta do Manager eDoc não é uma resposta HTTP válida (%1): %2.")
                 .arg(semConsulta(url), leitor.erro()));
    return leitor.resposta();
}

void ClienteManagerEdoc::confereStatus(const RespostaHttp& r, const QUrl& url) {
    // Only 2xx passes; get and post follow no redirect, so a 3xx from the manager also raises
    // here.
    if (r.status < 200 || r.status > 299)
        erro(ErroManagerEdoc::Tipo::Comunicacao,
             QObject::tr("O Manager eDoc respondeu com o erro HTTP %1 %2 (%3).")
                 .arg(r.status)
                 .arg(QString::fromLatin1(r.frase), semConsulta(url)));
}

QString ClienteManagerEdoc::get(const QString& caminho) {
    PedidoHttp p = pedidoManager("GET", caminho);
    p.cabecalhos << qMakePair(QByteArray("Content-Type"), QByteArray("text/html"));
    const RespostaHttp r = executa(p, kMaiorResposta);
    confereStatus(r, p.url);
    return DecodificaRetorno(r.corpo, r.cabecalho("Content-Type"));
}

QString ClienteManagerEdoc::post(const QString& caminho, const FormularioManager& formulario) {
    PedidoHttp p = pedidoManager("POST", caminho);
    p.cabecalhos << qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    p.corpo = formulario.corpo();
    const RespostaHttp r = executa(p, kMaiorResposta);
    confereStatus(r, p.url);
    return DecodificaRetorno(r.corpo, r.cabecalho("Content-Type"));
}

QByteArray ClienteManagerEdoc::baixa(const QString& endereco) {
    // Strict parsing plus enderecoValido accepts only http or https with a host and no user info.
    QUrl url(endereco.trimmed(), QUrl::StrictMode);
    const auto enderecoValido = [](const QUrl& u) {
        const QString esquema = u.scheme().toLower();
        return u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
               !u.host().isEmpty() && u.userInfo().isEmpty();
    };
    if (!enderecoValido(url))
        erro(ErroManagerEdoc::Tipo::RespostaInvalida,
             QObject::tr("O Manager eDoc não devolveu um endereço de download válido: %1")
                 .arg(endereco.trimmed().left(200)));
    RespostaHttp r;
    // The address came in an answer: no cookie goes with it. Redirects are followed as a
    // download does, a few times and never from https down to http.
    for (int saltos = 0;; ++saltos) {
        PedidoHttp p;
        p.metodo = "GET";
        p.url = url;
        p.cabecalhos = {{"Accept", "*/*"}, {"User-Agent", kAgente}};
        r = executa(p, kMaiorPdf);
        if (r.status < 300 || r.status > 399 || saltos == 5) break;
        const QUrl proximo = url.resolved(QUrl::fromEncoded(r.cabecalho("Location")));
        if (!enderecoValido(proximo) ||
            (url.scheme() == QLatin1String("https") && proximo.scheme() != url.scheme()))
            break;
        url = proximo;
    }
    confereStatus(r, url);
    return r.corpo;
}

void ClienteManagerEdoc::baixaPdf(const QString& endereco, const QString& arquivo) {
    const QByteArray pdf = baixa(endereco);
    // The signature is checked before the file is opened, so a refused download leaves the path
    // untouched.
    if (!pdf.startsWith("%PDF-"))
        erro(ErroManagerEdoc::Tipo::RespostaInvalida,
             QObject::tr("O arquivo baixado do Manager eDoc não é um PDF (%1).")
                 .arg(semConsulta(QUrl(endereco.trimmed()))));
    // QSaveFile writes to a temporary file and replaces `arquivo` only on commit, so a failed
    // write leaves any earlier file at that path as it was.
    QSaveFile destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly) || destino.write(pdf) != pdf.size() || !destino.commit())
        erro(ErroManagerEdoc::Tipo::Comunicacao,
             QObject::tr("Não foi possível gravar o arquivo %1: %2").arg(arquivo, destino.errorString()));
}

} // namespace brexa::edocs
