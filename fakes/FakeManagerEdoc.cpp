/*
 * An HTTP fake of the e-document manager on QAbstractHttpServer. Without TLS, connections are
 * accepted by a spy TCP server that records each raw request target, so paths keep the encoding
 * the client sent. handleRequest records each request and emits it. It then tries the scripted
 * rules in order, then the output, inutilização, PDF and per-service handlers, which are created
 * lazily by their accessors or by the script. responde writes the raw reply, or drops, delays or
 * withholds it, and fills in the {base} marker.
 */
#include "FakeManagerEdoc.h"
#include "NFeFake.h"
#include "CTeFake.h"
#include "NFSeFake.h"
#include "MDFeFake.h"
#include "NFCeFake.h"
#include "FakeManagerEdocInutilizacao.h"

#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QRegularExpression>
#include <QTcpServer>

namespace brexa::fakes {

namespace {

// Methods outside the listed ones are recorded as "?".
QByteArray nomeMetodo(QHttpServerRequest::Method m) {
    switch (m) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "?";
    }
}

// Status codes not listed get the phrase "Status". For example, 201 is sent as "HTTP/1.1 201
// Status".
QByteArray frase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// An empty or unknown mode word gives a normal reply.
RespostaFake::Modo modoDe(const QString& texto) {
    if (texto == QLatin1String("lenta")) return RespostaFake::Modo::Lenta;
    if (texto == QLatin1String("derruba")) return RespostaFake::Modo::DerrubaConexao;
    if (texto == QLatin1String("silencio")) return RespostaFake::Modo::Silencio;
    return RespostaFake::Modo::Responde;
}

} // namespace

// Looks up a header name case-insensitively and returns the first match, or an empty value when
// none matches.
QByteArray RequisicaoRegistrada::cabecalho(const QByteArray& nome) const {
    for (const auto& [n, v] : cabecalhos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return v;
    return {};
}

FakeManagerEdoc::FakeManagerEdoc(QObject* parent) : QAbstractHttpServer(parent) {}
FakeManagerEdoc::~FakeManagerEdoc() = default;

// Each service fake is created on first access. handleRequest routes to a service only once its
// pointer exists, so a service without script or access stays unanswered.
CTeFake& FakeManagerEdoc::cte() {
    if (!m_cte) m_cte = std::make_unique<CTeFake>();
    return *m_cte;
}

NFSeFake& FakeManagerEdoc::nfse() {
    if (!m_nfse) m_nfse = std::make_unique<NFSeFake>();
    return *m_nfse;
}

MDFeFake& FakeManagerEdoc::mdfe() {
    if (!m_mdfe) m_mdfe = std::make_unique<MDFeFake>();
    return *m_mdfe;
}

NFCeFake& FakeManagerEdoc::nfce() {
    if (!m_nfce) m_nfce = std::make_unique<NFCeFake>();
    return *m_nfce;
}

NFeFake& FakeManagerEdoc::nfe() {
    if (!m_nfe) m_nfe = std::make_unique<NFeFake>();
    return *m_nfe;
}

namespace {
// Accepts connections for the HTTP server and looks at each request line before the server
// reads it (peek leaves the bytes where they are).
class ServidorEspiao : public QTcpServer {
public:
    using Alvos = QHash<QTcpSocket*, QList<QByteArray>>;
    ServidorEspiao(std::shared_ptr<Alvos> alvos, QObject* pai) : QTcpServer(pai), m_alvos(std::move(alvos)) {}

protected:
    // Each readyRead peeks up to 8192 bytes from the start of the unread buffer. When they begin
    // with a request line, its target is queued for that socket, for handleRequest to take in
    // order.
    void incomingConnection(qintptr descritor) override {
        auto* soquete = new QTcpSocket(this);
        if (!soquete->setSocketDescriptor(descritor)) {
            delete soquete;
            return;
        }
        // The handlers hold the table themselves: ~QTcpServer deletes pending connections after
        // the fake's members are gone, and their destroyed signal still reaches this server.
        const std::shared_ptr<Alvos> alvos = m_alvos;
        connect(soquete, &QTcpSocket::readyRead, soquete, [soquete, alvos] {
            static const QRegularExpression linha(QStringLiteral("^[A-Z]+ (\\S+) HTTP/1\\.[01]\\r\\n"));
            const QByteArray inicio = soquete->peek(8192);
            const auto m = linha.match(QString::fromLatin1(inicio));
            if (m.hasMatch()) (*alvos)[soquete] << m.captured(1).toLatin1();
        });
        connect(soquete, &QObject::destroyed, this, [soquete, alvos] { alvos->remove(soquete); });
        addPendingConnection(soquete);
    }

private:
    std::shared_ptr<Alvos> m_alvos;
};
} // namespace

quint16 FakeManagerEdoc::inicia(quint16 porta) {
    // With TLS the spy server is not used, so no raw targets are queued and the decoded URL is
    // used instead.
    if (m_tls) return m_porta = listen(QHostAddress::LocalHost, porta);
    auto* servidor = new ServidorEspiao(m_alvosBrutos, this);
    if (!servidor->listen(QHostAddress::LocalHost, porta)) {
        delete servidor;
        // Zero is returned and kept as the port when listening fails, and base() then names port
        // 0.
        return m_porta = 0;
    }
    bind(servidor);
    m_porta = servidor->serverPort();
    return m_porta;
}

QByteArray FakeManagerEdoc::base() const {
    return "http://127.0.0.1:" + QByteArray::number(m_porta);
}

// On a parse error the message includes the byte offset. The cookie and the service sections are
// applied before the rules. A rule without a path stops loading, but the rules read before it stay
// loaded.
bool FakeManagerEdoc::carregaRoteiro(const QByteArray& json, QString* erro) {
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &e);
    if (!doc.isObject()) {
        if (erro) *erro = e.errorString() + QStringLiteral(" (posição %1)").arg(e.offset);
        return false;
    }
    const QJsonObject raiz = doc.object();
    m_cookie = raiz.value(QLatin1String("cookie")).toString().toUtf8();
    if (raiz.contains(QLatin1String("nfe"))) nfe().carrega(raiz.value(QLatin1String("nfe")).toObject());
    if (raiz.contains(QLatin1String("cte"))) cte().carrega(raiz.value(QLatin1String("cte")).toObject());
    if (raiz.contains(QLatin1String("mdfe"))) mdfe().carrega(raiz.value(QLatin1String("mdfe")).toObject());
    for (const QJsonValue v : raiz.value(QLatin1String("regras")).toArray()) {
        const QJsonObject o = v.toObject();
        RegraFake r;
        r.metodo = o.value(QLatin1String("metodo")).toString().toUtf8();
        r.caminho = o.value(QLatin1String("caminho")).toString().toUtf8();
        r.contem = o.value(QLatin1String("contem")).toString().toUtf8();
        // Rule defaults: any method, cookie required, no limit on uses (-1), status 200, no delay,
        // and an HTML content type unless "pdf" is set.
        r.exigeCookie = o.value(QLatin1String("cookie")).toBool(true);
        r.vezes = o.value(QLatin1String("vezes")).toInt(-1);
        r.resposta.modo = modoDe(o.value(QLatin1String("modo")).toString());
        r.resposta.status = o.value(QLatin1String("status")).toInt(200);
        r.resposta.atrasoMs = o.value(QLatin1String("atraso_ms")).toInt(0);
        if (o.value(QLatin1String("pdf")).toBool()) {
            r.resposta.tipo = "application/pdf";
            r.resposta.corpo = pdfExemplo();
        } else {
            r.resposta.tipo =
                o.value(QLatin1String("tipo")).toString(QStringLiteral("text/html; charset=utf-8")).toUtf8();
            r.resposta.corpo = o.value(QLatin1String("corpo")).toString().toUtf8();
        }
        if (r.caminho.isEmpty()) {
            if (erro) *erro = QStringLiteral("regra sem caminho");
            return false;
        }
        m_regras << r;
    }
    return true;
}

bool FakeManagerEdoc::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    RequisicaoRegistrada r;
    r.metodo = nomeMetodo(request.method());
    const QUrl url = request.url();
    r.caminho = url.path(QUrl::FullyEncoded).toUtf8();
    r.consulta = url.query(QUrl::FullyEncoded).toUtf8();
    // Prefers the raw target the spy queued for this socket and splits it at the first '?'. For
    // example, "/a%2Fb?x=1" gives the path "/a%2Fb" and the query "x=1".
    if (auto alvos = m_alvosBrutos->find(socket); alvos != m_alvosBrutos->end() && !alvos->isEmpty()) {
        const QByteArray alvo = alvos->takeFirst();
        const qsizetype interrogacao = alvo.indexOf('?');
        r.caminho = interrogacao < 0 ? alvo : alvo.left(interrogacao);
        r.consulta = interrogacao < 0 ? QByteArray() : alvo.mid(interrogacao + 1);
    }
    r.cabecalhos = request.headers();
    r.corpo = corpoRegistrado(request.body());
    m_requisicoes << r;
    emit requisicaoRecebida(r);

    // The first rule that still has uses and matches path, method and text (in the query or the
    // body) answers. A rule at zero uses is skipped.
    for (RegraFake& regra : m_regras) {
        if (regra.vezes == 0 || regra.caminho != r.caminho) continue;
        if (!regra.metodo.isEmpty() && regra.metodo != r.metodo) continue;
        if (!regra.contem.isEmpty() && !r.consulta.contains(regra.contem) && !r.corpo.contains(regra.contem))
            continue;
        // A cookie refusal does not use up the rule's count.
        if (regra.exigeCookie && !m_cookie.isEmpty() && r.cabecalho("Cookie") != m_cookie) {
            RespostaFake negada;
            negada.status = 401;
            negada.corpo = "Cookie ManagerAPIWeb inválido";
            responde(socket, negada);
            return true;
        }
        // Only limited rules count down, so -1 stays unlimited.
        if (regra.vezes > 0) --regra.vezes;
        responde(socket, regra.resposta);
        return true;
    }
    if (trataSaidas(r, socket)) return true;
    QByteArray texto;
    // Inutilização requests with a wrong cookie are not answered here and go on to the checks
    // below.
    if ((m_cookie.isEmpty() || r.cabecalho("Cookie") == m_cookie) && TrataInutilizacao(r, &texto)) {
        RespostaFake concedida;
        concedida.corpo = texto;
        responde(socket, concedida);
        return true;
    }
    if ((m_mdfe && r.caminho.startsWith("/mdfe-pdf/")) || (m_nfce && r.caminho.startsWith("/nfce-pdf/"))) {
        RespostaFake pdf;
        pdf.tipo = "application/pdf";
        pdf.corpo = pdfExemplo();
        responde(socket, pdf);
        return true;
    }
    if (m_mdfe && r.caminho.startsWith("/ManagerAPIWeb/mdfe/")) {
        RespostaFake resposta;
        if (!m_cookie.isEmpty() && r.cabecalho("Cookie") != m_cookie) {
            resposta.status = 401;
            resposta.corpo = "Cookie ManagerAPIWeb inválido";
            responde(socket, resposta);
            return true;
        }
        if (m_mdfe->trata(r.metodo, r.caminho, r.consulta, r.corpo, &texto)) {
            resposta.corpo = texto;
            responde(socket, resposta);
            return true;
        }
    }
    // Unlike the MDF-e branch, a wrong cookie here gives no 401. The request falls through and,
    // unless a later branch answers it, ends in missingHandler's 404.
    if (m_cte && r.caminho.startsWith("/ManagerAPIWeb/cte/") &&
        (m_cookie.isEmpty() || r.cabecalho("Cookie") == m_cookie) &&
        m_cte->trata(r.metodo, r.caminho, r.consulta, r.corpo, &texto)) {
        RespostaFake resposta;
        resposta.corpo = texto;
        responde(socket, resposta);
        return true;
    }
    // The stateful services answer their own paths, behind the same cookie.
    const bool nfse = m_nfse && r.caminho.startsWith("/ManagerAPIWeb/nfse/");
    const bool nfe = m_nfe && r.caminho.startsWith("/ManagerAPIWeb/nfe/");
    const bool nfce = m_nfce && (r.caminho.startsWith("/ManagerAPIWeb/nfce/") || r.caminho == "/ManagerAPIWeb/printmanager");
    if (nfse || nfe || nfce) {
        RespostaFake resposta;
        if (!m_cookie.isEmpty() && r.cabecalho("Cookie") != m_cookie) {
            resposta.status = 401;
            resposta.corpo = "Cookie ManagerAPIWeb inválido";
            responde(socket, resposta);
            return true;
        }
        // NFS-e is tried first, then NFC-e, then NF-e, and a handler that returns false falls
        // through to the final false.
        if (nfse   ? m_nfse->trata(r, &texto)
            : nfce ? m_nfce->trata(r.metodo, r.caminho, r.consulta, r.corpo, &texto)
                   : m_nfe->trata(r.metodo, r.caminho, r.consulta, r.corpo, &texto)) {
            resposta.corpo = texto;
            responde(socket, resposta);
            return true;
        }
    }
    // Returning false makes the server call missingHandler.
    return false;
}

void FakeManagerEdoc::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    RespostaFake naoEncontrada;
    naoEncontrada.status = 404;
    naoEncontrada.corpo = "Recurso não encontrado";
    responde(socket, naoEncontrada);
}

void FakeManagerEdoc::responde(QTcpSocket* socket, const RespostaFake& resposta) {
    switch (resposta.modo) {
    case RespostaFake::Modo::DerrubaConexao:
        socket->abort();
        return;
    case RespostaFake::Modo::Silencio:
        return;
    // The delayed copy is sent as a normal reply, and only if the socket still exists and is still
    // connected when the timer fires.
    case RespostaFake::Modo::Lenta: {
        RespostaFake agora = resposta;
        agora.modo = RespostaFake::Modo::Responde;
        QTimer::singleShot(resposta.atrasoMs, this, [this, s = QPointer<QTcpSocket>(socket), agora] {
            if (s && s->state() == QAbstractSocket::ConnectedState) responde(s, agora);
        });
        return;
    }
    case RespostaFake::Modo::Responde:
        break;
    }
    QByteArray corpo = resposta.corpo;
    corpo.replace("{base}", base());
    QByteArray cabecalho = "HTTP/1.1 " + QByteArray::number(resposta.status) + ' ' + frase(resposta.status) +
                           "\r\nContent-Type: " + resposta.tipo +
                           "\r\nContent-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    for (const auto& [nome, valor] : resposta.cabecalhos) {
        QByteArray v = valor;
        cabecalho += nome + ": " + v.replace("{base}", base()) + "\r\n";
    }
    cabecalho += "\r\n";
    socket->write(cabecalho + corpo);
}

// Builds a one-page PDF with five objects. The byte offset of each object is recorded while it is
// appended, so the xref table can list them as ten-digit entries after the free entry 0. /Size is
// therefore six.
QByteArray FakeManagerEdoc::pdfExemplo() {
    const QByteArray conteudo = "BT /F1 18 Tf 72 720 Td (Carta de Correcao Eletronica) Tj ET";
    const QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posicoes;
    for (int i = 0; i < objetos.size(); ++i) {
        posicoes << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype p : posicoes)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace brexa::fakes
