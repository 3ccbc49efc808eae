/*
 * Two SOAP services built on the fake manager. Each handleRequest lets the base's rules answer
 * first, then takes POSTs to its own path. FakeMonitoramento finds the operation under the
 * envelope's Body, flattens the Viagem element into "path=text" lines with desce, and checks the
 * SOAPAction and login. It answers ImportarViagem or CancelarViagem from scripted answers keyed by
 * identifier or trip id, or else with a SOAP fault. FakeLeitorCarnes records the xml, the company
 * code and whether the password matched, then answers one scripted text. Both mask their password
 * element in the recorded body while parsing the raw body.
 */
#include "FakeMonitoramento.h"

#include <QHttpServerRequest>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace brexa::fakes {

namespace {

bool elementoDeLista(QStringView pai) {
    return pai == u"Entregas" || pai == u"NotasFiscais" || pai == u"Itens";
}

// Called with the reader on a start element; reads up to and including its end element. Only
// leaves emit lines, and an empty leaf gives "path=". Children of a list parent are numbered from
// 1 per parent. Example: Viagem/Entregas holding two Entrega elements gives
// "Viagem/Entregas/Entrega[1]/…" and "…/Entrega[2]/…".
void desce(QXmlStreamReader& x, const QString& caminho, QStringList& linhas) {
    QString texto;
    bool filhos = false;
    int ordem = 0;
    const QString pai = x.name().toString();
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            filhos = true;
            QString nome = x.name().toString();
            if (elementoDeLista(pai)) nome += QStringLiteral("[%1]").arg(++ordem);
            desce(x, caminho + QLatin1Char('/') + nome, linhas);
        } else if (t == QXmlStreamReader::Characters) {
            texto += x.text();
        } else if (t == QXmlStreamReader::EndElement) {
            // Returning on the element's own end leaves the reader where the caller's loop expects
            // to continue with the next sibling.
            if (!filhos) linhas << caminho + QLatin1Char('=') + texto;
            return;
        }
    }
}

// The operation element under the envelope's body, positioned on its start.
bool achaOperacao(QXmlStreamReader& x) {
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        // Matches the local name only, so any namespace prefix on Body is accepted. A Body that
        // closes before any child element, or no Body at all, gives false.
        if (x.name() == u"Body") {
            while (!x.atEnd()) {
                const auto t = x.readNext();
                if (t == QXmlStreamReader::StartElement) return true;
                if (t == QXmlStreamReader::EndElement) return false;
            }
        }
    }
    return false;
}

// A body as the recording keeps it: the text of element `elemento` (the password) masked.
QByteArray mascarado(const QByteArray& corpo, const QString& elemento) {
    QString texto = QString::fromUtf8(corpo);
    // Only a non-empty text with no attributes on the tag is masked; <Senha></Senha> stays as
    // sent.
    const QRegularExpression senha(QStringLiteral("<%1>[^<]+</%1>").arg(elemento));
    texto.replace(senha, QStringLiteral("<%1>***</%1>").arg(elemento));
    return texto.toUtf8();
}

QByteArray falhaSoap(const QString& texto) {
    QByteArray saida = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    QXmlStreamWriter w(&saida);
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeNamespace(soap, QStringLiteral("soap"));
    w.writeStartElement(soap, QStringLiteral("Envelope"));
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(soap, QStringLiteral("Fault"));
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:Server"));
    w.writeTextElement(QStringLiteral("faultstring"), texto);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    return saida;
}

} // namespace

QStringList FakeMonitoramento::linhasXml(const QByteArray& xml, const QString& raiz, QString* erro) {
    QXmlStreamReader x(xml);
    QStringList linhas;
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == raiz) {
            desce(x, raiz, linhas);
            break;
        }
    }
    if (x.hasError() && erro) *erro = x.errorString();
    return linhas;
}

QByteArray FakeMonitoramento::corpoRegistrado(const QByteArray& corpo) const {
    return mascarado(corpo, QStringLiteral("Senha"));
}

// The mode and delay come from the scripted answer in both branches, so a fault can also arrive
// late, be dropped or never arrive.
void FakeMonitoramento::respondeSoap(QTcpSocket* socket, const QString& operacao, const Resposta& r, int id,
                                     const QString& identificador) {
    RespostaFake http;
    http.tipo = "text/xml; charset=utf-8";
    http.modo = r.modo;
    http.atrasoMs = r.atrasoMs;
    // A scripted fault takes precedence over the message and ids: the client gets 500 with a SOAP
    // Fault whose faultstring is the text.
    if (!r.falha.isEmpty()) {
        http.status = 500;
        http.corpo = falhaSoap(r.falha);
        responde(socket, http);
        return;
    }
    QByteArray saida = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    QXmlStreamWriter w(&saida);
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeNamespace(soap, QStringLiteral("soap"));
    w.writeStartElement(soap, QStringLiteral("Envelope"));
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(operacao + QStringLiteral("Response"));
    w.writeDefaultNamespace(QStringLiteral("http://sivirafull.invalid/sivirafull/Service.asmx"));
    w.writeStartElement(operacao + QStringLiteral("Result"));
    w.writeTextElement(QStringLiteral("Id"), QString::number(id));
    w.writeTextElement(QStringLiteral("Mensagem"), r.mensagem);
    w.writeTextElement(QStringLiteral("Identificador"), identificador);
    // Closes every open element, Result, Response, Body and Envelope, in one call.
    w.writeEndDocument();
    http.corpo = saida;
    responde(socket, http);
}

bool FakeMonitoramento::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (FakeManagerEdoc::handleRequest(request, socket)) return true;
    // A false from the base means no rule answered. The last recorded request is taken as this
    // one, for path, method and headers.
    const RequisicaoRegistrada& registrada = requisicoes().last();
    if (registrada.caminho != caminho() || registrada.metodo != "POST") return false;
    // The raw body is parsed, not the recorded one, because corpoRegistrado masks the password
    // that the login check needs.
    const QByteArray corpo = request.body();
    QXmlStreamReader x(corpo);
    if (!achaOperacao(x)) {
        Resposta r;
        r.falha = QStringLiteral("Envelope SOAP inválido");
        respondeSoap(socket, QString(), r, 0, QString());
        return true;
    }
    const QString operacao = x.name().toString();
    const QByteArray acao = registrada.cabecalho("SOAPAction");
    QHash<QString, QString> argumentos;
    QStringList viagem;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        // After desce or readElementText the reader sits on the child's end element, so the next
        // end element reached is the operation's own.
        if (t == QXmlStreamReader::EndElement) break;
        if (t != QXmlStreamReader::StartElement) continue;
        const QString nome = x.name().toString();
        if (nome == u"Viagem") desce(x, nome, viagem);
        else argumentos[nome] = x.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    Resposta r;
    // Checked in order: a parse error, then a SOAPAction that does not end with "/<operation>"
    // inside its closing quote, then credentials when a login is set. The first failure answers.
    if (x.hasError()) r.falha = QStringLiteral("XML inválido: ") + x.errorString();
    else if (!acao.endsWith('/' + operacao.toLatin1() + '"')) r.falha = QStringLiteral("SOAPAction inválida");
    else if (!m_login.isEmpty() && (argumentos.value(QStringLiteral("Login")) != m_login ||
                                    argumentos.value(QStringLiteral("Senha")) != m_senha))
        r.falha = QStringLiteral("Login ou senha inválidos");
    if (!r.falha.isEmpty()) {
        respondeSoap(socket, operacao, r, 0, QString());
        return true;
    }
    if (operacao == u"ImportarViagem") {
        m_recebidas << viagem;
        QString identificador;
        for (const QString& l : std::as_const(viagem))
            if (l.startsWith(QStringLiteral("Viagem/Identificador="))) identificador = l.section(QLatin1Char('='), 1);
        r = m_viagens.value(identificador, Resposta{});
        // A scripted id is echoed; otherwise the next counter value is used, and the counter
        // advances only in that case.
        const int id = r.id != 0 ? r.id : m_proximaViagem++;
        respondeSoap(socket, operacao, r, id, identificador);
        return true;
    }
    if (operacao == u"CancelarViagem") {
        const QString idViagem = argumentos.value(QStringLiteral("IdViagem"));
        // Each cancellation is recorded as "IdViagem|Identificador|Cnpj|Anomalia", with absent
        // arguments left empty.
        m_cancelamentosRecebidos << QStringList{idViagem, argumentos.value(QStringLiteral("Identificador")),
                                                argumentos.value(QStringLiteral("Cnpj")),
                                                argumentos.value(QStringLiteral("Anomalia"))}
                                        .join(QLatin1Char('|'));
        Resposta padrao;
        padrao.mensagem = QStringLiteral("Viagem cancelada");
        // A non-numeric IdViagem converts to 0, so it looks up the answer scripted for 0. The
        // default answers "Viagem cancelada" and echoes the trip id.
        r = m_cancelamentos.value(idViagem.toInt(), padrao);
        respondeSoap(socket, operacao, r, r.id != 0 ? r.id : idViagem.toInt(), argumentos.value(QStringLiteral("Identificador")));
        return true;
    }
    r.falha = QStringLiteral("Operação não suportada: ") + operacao;
    respondeSoap(socket, operacao, r, 0, QString());
    return true;
}

QByteArray FakeLeitorCarnes::corpoRegistrado(const QByteArray& corpo) const {
    return mascarado(corpo, QStringLiteral("senha"));
}

bool FakeLeitorCarnes::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (FakeManagerEdoc::handleRequest(request, socket)) return true;
    const RequisicaoRegistrada& registrada = requisicoes().last();
    // Every POST to the path is recorded below, even one whose envelope has no operation; its
    // fields then stay empty.
    if (registrada.caminho != caminho() || registrada.metodo != "POST") return false;
    QXmlStreamReader x(request.body());
    Recebido r;
    QString senha;
    if (achaOperacao(x)) {
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::EndElement) break;
            if (t != QXmlStreamReader::StartElement) continue;
            const QString nome = x.name().toString();
            const QString valor = x.readElementText();
            if (nome == u"xml") r.xml = valor;
            else if (nome == u"codigoEmpresa") r.codigoEmpresa = valor;
            else if (nome == u"senha") senha = valor;
        }
    }
    // With no password configured, senhaConfere is always false, whatever was sent.
    r.senhaConfere = !m_senha.isEmpty() && senha == m_senha;
    m_recebidos << r;
    RespostaFake http;
    http.tipo = "text/xml; charset=utf-8";
    http.modo = m_modo;
    http.atrasoMs = m_atraso;
    // A null scripted text answers 200 with an empty body. An empty but non-null text still yields
    // an envelope with an empty return element.
    if (!m_resposta.isNull()) {
        QByteArray saida = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
        QXmlStreamWriter w(&saida);
        const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
        w.writeNamespace(soap, QStringLiteral("soap"));
        w.writeStartElement(soap, QStringLiteral("Envelope"));
        w.writeStartElement(soap, QStringLiteral("Body"));
        w.writeStartElement(QStringLiteral("xmlResponse"));
        w.writeTextElement(QStringLiteral("return"), m_resposta);
        w.writeEndDocument();
        http.corpo = saida;
    }
    responde(socket, http);
    return true;
}

} // namespace brexa::fakes
