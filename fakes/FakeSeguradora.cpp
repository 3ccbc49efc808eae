/*
 * Answers the insurer's registration envelope. After the base has its turn and records the
 * request, it reads usuario, senha, codatm and xmlCTe into an Envio. It picks the answer type by
 * the first 44-digit run in xmlCTe, or padrao when that key has no script, and builds an inner
 * Response XML that travels escaped inside the return element of a SOAP envelope. A password
 * mismatch or the Fault type turns the answer into a 500 SOAP Fault; the NaoXML type sends plain
 * text before any of that.
 */
#include "FakeSeguradora.h"

#include <QHttpServerRequest>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace brexa::fakes {

// Masks the text of every senha element while keeping the tags and any attributes of the opening
// tag, e.g. <senha>abc</senha> is recorded as <senha>***</senha>; the body goes through Latin-1
// both ways.
QByteArray FakeSeguradora::corpoRegistrado(const QByteArray& corpo) const {
    QByteArray c = corpo;
    static const QRegularExpression senha(QStringLiteral("(<senha[^>]*>)[^<]*(</senha>)"));
    return QString::fromLatin1(c).replace(senha, QStringLiteral("\\1***\\2")).toLatin1();
}

bool FakeSeguradora::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (FakeManagerEdoc::handleRequest(request, socket)) return true;
    const RequisicaoRegistrada& registrada = requisicoes().last();
    // Other paths and methods are left unanswered here, and false goes back to the caller.
    if (registrada.caminho != caminho() || registrada.metodo != "POST") return false;
    QXmlStreamReader x(request.body());
    Envio e;
    e.acao = QString::fromLatin1(registrada.cabecalho("SOAPAction"));
    QString senha;
    while (!x.atEnd()) {
        // Only start elements matter, matched by local name without any namespace prefix; when a
        // name occurs twice, the last text wins.
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const QString nome = x.name().toString();
        if (nome == u"usuario") e.usuario = x.readElementText();
        else if (nome == u"senha") senha = x.readElementText();
        else if (nome == u"codatm") e.codatm = x.readElementText();
        else if (nome == u"xmlCTe") e.xmlCTe = x.readElementText();
    }
    // An empty senhaEsperada accepts any password.
    e.senhaConfere = senhaEsperada.isEmpty() || senha == senhaEsperada;
    envios << e;
    // The key is the first run of 44 digits anywhere in the CT-e XML; with none, chave is empty
    // and NUMDOC below comes out as 0.
    static const QRegularExpression chaveXml(QStringLiteral("(\\d{44})"));
    const QString chave = chaveXml.match(e.xmlCTe).captured(1);
    const Tipo tipo = m_respostas.value(chave, padrao);
    RespostaFake http;
    http.tipo = "text/xml; charset=ISO-8859-1";
    // Checked before the password, so a wrong password still gets this plain text rather than a
    // Fault.
    if (tipo == Tipo::NaoXML) {
        http.corpo = "Servico indisponivel";
        responde(socket, http);
        return true;
    }
    QString interno;
    // Every answer past this point draws a number, Erro and Fault included, but only the
    // registered, test and Erro001 answers add it to protocolos; the first number is 0600000001.
    const QString protocolo = QStringLiteral("0600%1").arg(++m_protocolo, 6, 10, QLatin1Char('0'));
    const QString data = semData ? QString() : QStringLiteral("<DATA>06/03/2024</DATA><HORA>14:05:06</HORA>");
    // NUMDOC is the nine digits from position 25 of the key, where the access key layout keeps the
    // document number; toInt drops the leading zeros.
    const QString doc = QStringLiteral("<NUMDOC>%1</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>0001</FILIALDOC>"
                                       "<CNPJEMISSOR>12345678000195</CNPJEMISSOR>")
                            .arg(chave.mid(25, 9).toInt());
    switch (tipo) {
    case Tipo::Averbado:
    case Tipo::AverbadoMinusculo:
    case Tipo::Teste: {
        protocolos << protocolo;
        const QString grupo = tipo == Tipo::Teste ? QStringLiteral("TESTE") : QStringLiteral("AVERBADO");
        interno = QStringLiteral("<Response><%1>%2<PROTOCOLO>%3<PROTOCOLONUMERO>%4</PROTOCOLONUMERO></PROTOCOLO></%1>"
                                 "</Response>")
                      .arg(grupo, doc, data, protocolo);
        // Lower-cases the whole Response, tags and texts alike.
        if (tipo == Tipo::AverbadoMinusculo) interno = interno.toLower();
        break;
    }
    case Tipo::Erro001:
        protocolos << protocolo;
        interno = QStringLiteral("<Response><ERRO>%1<ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento ja "
                                 "averbado</DESCCOMPLETA><PROTOCOLO>%2<PROTOCOLONUMERO>%3</PROTOCOLONUMERO></PROTOCOLO>"
                                 "</ERRODETALHE></ERRO></Response>")
                      .arg(doc, data, protocolo);
        break;
    case Tipo::Erro:
        interno = QStringLiteral("<Response><ERRO>%1<ERRODETALHE><CODIGO>920</CODIGO><VALORENVIADO>1</VALORENVIADO>"
                                 "<DESCCOMPLETA>Valor acima do limite</DESCCOMPLETA></ERRODETALHE></ERRO></Response>")
                      .arg(doc);
        break;
    case Tipo::Fault:
    case Tipo::NaoXML:
        break;
    }
    QString corpo;
    // A wrong password overrides every scripted type, and its faultstring says so.
    if (tipo == Tipo::Fault || !e.senhaConfere) {
        http.status = 500;
        corpo = QStringLiteral("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>%1</faultstring>"
                               "</SOAP-ENV:Fault>")
                    .arg(e.senhaConfere ? QStringLiteral("Erro interno da seguradora") : QStringLiteral("Usuario ou senha invalidos"));
    } else {
        // Escaping & and < makes the inner XML plain text inside return, so a client must unescape
        // it before parsing it.
        interno.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        corpo = QStringLiteral("<NS1:averbaCTe20Response xmlns:NS1=\"urn:ATMWebSvr\"><return xsi:type=\"xsd:string\">%1"
                               "</return></NS1:averbaCTe20Response>")
                    .arg(interno);
    }
    http.corpo = ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
                  "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                  "<SOAP-ENV:Body>" +
                  corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>")
                     .toLatin1();
    responde(socket, http);
    return true;
}

} // namespace brexa::fakes
