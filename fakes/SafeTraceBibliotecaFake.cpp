// A stand-in of the outside traceability delivery library: envioXML posts the order's XML to the
// address it is given as the `xml` operation of the LeitorCarnesWS SOAP service (the user as
// codigoEmpresa) and answers the service's text; a failure of the road answers a text holding
// "FALHA". Strings in and out are Latin-1, as the real library's code page. Built for the tests
// and the demo only.
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QByteArray envelope(const QString& xml, const QString& usuario, const QString& senha) {
    QByteArray saida = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    QXmlStreamWriter w(&saida);
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeNamespace(soap, QStringLiteral("soap"));
    w.writeStartElement(soap, QStringLiteral("Envelope"));
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(QStringLiteral("xml"));
    w.writeDefaultNamespace(QStringLiteral("urn:LeitorCarnesWS"));
    w.writeTextElement(QStringLiteral("xml"), xml);
    w.writeTextElement(QStringLiteral("codigoEmpresa"), usuario);
    w.writeTextElement(QStringLiteral("senha"), senha);
    w.writeEndDocument();
    return saida;
}

// The text of the answer's "return" element ("" when the body is empty).
QString textoResposta(const QByteArray& corpo) {
    if (corpo.trimmed().isEmpty()) return {};
    QXmlStreamReader x(corpo);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"return") return x.readElementText();
    return QStringLiteral("FALHA: resposta ilegível do serviço");
}

QString posta(const QUrl& url, const QByteArray& corpo) {
    QTcpSocket s;
    s.setProxy(QNetworkProxy::NoProxy);
    QEventLoop laco;
    QByteArray recebido;
    QString erro;
    QTimer relogio;
    relogio.setSingleShot(true);
    QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
        erro = QStringLiteral("tempo esgotado");
        laco.quit();
    });
    QObject::connect(&s, &QTcpSocket::connected, &laco, [&] {
        s.write("POST " + url.path(QUrl::FullyEncoded).toUtf8() + " HTTP/1.1\r\nHost: " + url.host().toUtf8() +
                "\r\nContent-Type: text/xml; charset=utf-8\r\nSOAPAction: \"\"\r\nConnection: close\r\n"
                "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
    });
    // The answer is whole when its headers and Content-Length bytes of body arrived.
    QObject::connect(&s, &QTcpSocket::readyRead, &laco, [&] {
        recebido += s.readAll();
        const qsizetype fim = recebido.indexOf("\r\n\r\n");
        if (fim < 0) return;
        const QByteArray cabecalhos = recebido.left(fim).toLower();
        const qsizetype i = cabecalhos.indexOf("content-length:");
        if (i < 0) return;
        const qsizetype eol = cabecalhos.indexOf("\r\n", i);
        const qsizetype tamanho = cabecalhos.mid(i + 15, eol < 0 ? -1 : eol - i - 15).trimmed().toLongLong();
        if (recebido.size() - fim - 4 >= tamanho) laco.quit();
    });
    QObject::connect(&s, &QTcpSocket::disconnected, &laco, [&] { laco.quit(); });
    QObject::connect(&s, &QTcpSocket::errorOccurred, &laco, [&](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError) erro = s.errorString();
        laco.quit();
    });
    relogio.start(qEnvironmentVariableIntValue("BREXA_SAFETRACE_TEMPO_MS") > 0
                      ? qEnvironmentVariableIntValue("BREXA_SAFETRACE_TEMPO_MS")
                      : 10000);
    s.connectToHost(url.host(), quint16(url.port(80)));
    laco.exec();
    recebido += s.readAll();
    if (!erro.isEmpty() && recebido.isEmpty()) return QStringLiteral("FALHA na comunicação: ") + erro;
    const qsizetype fim = recebido.indexOf("\r\n\r\n");
    if (fim < 0) return QStringLiteral("FALHA: resposta HTTP incompleta");
    const QByteArray status = recebido.left(recebido.indexOf("\r\n"));
    if (!status.contains(" 200 ")) return QStringLiteral("FALHA: ") + QString::fromLatin1(status);
    return textoResposta(recebido.mid(fim + 4));
}

} // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                        const char* usuario, const char* senha) {
    static thread_local QByteArray resposta;
    resposta = posta(QUrl(QString::fromLatin1(url)),
                     envelope(QString::fromLatin1(xml), QString::fromLatin1(usuario), QString::fromLatin1(senha)))
                   .toLatin1();
    return resposta.constData();
}
