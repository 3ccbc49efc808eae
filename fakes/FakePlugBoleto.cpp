/*
 * Serves the slip API from one EstadoPlugBoleto held through a shared pointer, so servers built on
 * the same state see each other's slips. The base records each request. The request must then pass
 * the header check before it is routed by method and path. A registration takes the next scripted
 * step and may store the slip. A query lists stored slips by id. A print request turns a set of
 * ids into a protocol, and a download by protocol answers a PDF or a processing body. Ids and
 * protocols draw on one counter: after pb-1 is registered, the next print request gets prot2.
 */
#include "FakePlugBoleto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace brexa::fakes {

// Wraps a status and a ready JSON body in a RespostaFake with the JSON content type; the body is
// sent as given.
void FakePlugBoleto::json(QTcpSocket* socket, int status, const QByteArray& corpo) {
    RespostaFake r;
    r.status = status;
    r.tipo = "application/json; charset=utf-8";
    r.corpo = corpo;
    responde(socket, r);
}

bool FakePlugBoleto::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Recorded first (no rules are added to this fake, so the base only records).
    if (FakeManagerEdoc::handleRequest(request, socket)) return true;
    // The base has just recorded this request, so its method, path, query, headers and body are
    // read back from the latest entry.
    const RequisicaoRegistrada& r = requisicoes().last();
    EstadoPlugBoleto& e = *m_estado;
    // Every route, known or not, gets 403 unless both software-house headers equal the state's
    // values and cnpj-cedente is exactly 14 characters long.
    if (r.cabecalho("cnpj-sh") != e.cnpjSh || r.cabecalho("token-sh") != e.tokenSh ||
        r.cabecalho("cnpj-cedente").size() != 14) {
        json(socket, 403, R"({"_status":"erro","_mensagem":"Acesso negado"})");
        return true;
    }
    const QByteArray lote = "/api/v1/boletos/lote";
    const QByteArray impressao = "/api/v1/boletos/impressao/lote";
    if (r.metodo == "POST" && r.caminho == lote) {
        QJsonParseError erro;
        const QJsonDocument d = QJsonDocument::fromJson(r.corpo, &erro);
        // The body must be a JSON array of exactly one title; an object, an empty array or two
        // titles all get 400.
        if (erro.error != QJsonParseError::NoError || !d.isArray() || d.array().size() != 1) {
            json(socket, 400, R"({"_status":"erro","_mensagem":"JSON invalido"})");
            return true;
        }
        const QJsonObject titulo = d.array().at(0).toObject();
        if (titulo.value(QStringLiteral("CedenteContaNumero")).toString().isEmpty()) {
            json(socket, 400, R"({"_status":"erro","_mensagem":"CedenteContaNumero obrigatorio"})");
            return true;
        }
        // An empty script means success with a generated id, since a default Roteiro is Sucesso
        // with status 200 and no id.
        const EstadoPlugBoleto::Roteiro passo = e.roteiro.isEmpty() ? EstadoPlugBoleto::Roteiro() : e.roteiro.dequeue();
        switch (passo.resposta) {
        case EstadoPlugBoleto::Resposta::Sucesso: {
            // A generated id uses the shared counter, e.g. pb-3 when proximo is 3; a scripted id
            // is used as given and replaces any slip already stored under it.
            const QString id = passo.idintegracao.isEmpty() ? QStringLiteral("pb-%1").arg(e.proximo++) : passo.idintegracao;
            EstadoPlugBoleto::Boleto b;
            b.corpo = QJsonDocument(titulo).toJson(QJsonDocument::Compact);
            e.boletos.insert(id, b);
            QJsonObject ok{{QStringLiteral("idintegracao"), id}, {QStringLiteral("situacao"), QStringLiteral("SALVO")}};
            QJsonObject dados{{QStringLiteral("_sucesso"), QJsonArray{ok}}, {QStringLiteral("_falha"), QJsonArray()}};
            json(socket, 200, QJsonDocument(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")},
                                                        {QStringLiteral("_dados"), dados}})
                                  .toJson(QJsonDocument::Compact));
            return true;
        }
        // Neither this case nor the next two store a slip, so a later query does not list it.
        case EstadoPlugBoleto::Resposta::Falha200:
            json(socket, 200,
                 R"({"_status":"erro","_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"TituloValor":"Valor inválido"}}}]}})");
            return true;
        case EstadoPlugBoleto::Resposta::Status:
            json(socket, passo.status, R"({"_status":"erro","_mensagem":"recusado"})");
            return true;
        case EstadoPlugBoleto::Resposta::SemCampos:
            json(socket, 200, R"({"_status":"sucesso","_dados":{}})");
            return true;
        }
    }
    // Only the last IdIntegracao or idIntegracao pair counts, and its value is a comma-separated,
    // percent-encoded id list; unknown ids are skipped, so a query matching none answers success
    // with an empty array.
    if (r.metodo == "GET" && r.caminho == "/api/v1/boletos") {
        QByteArray valor;
        for (const QByteArray& par : r.consulta.split('&'))
            if (par.startsWith("IdIntegracao=") || par.startsWith("idIntegracao=")) valor = par.mid(par.indexOf('=') + 1);
        QJsonArray dados;
        for (const QByteArray& id : valor.split(',')) {
            const QString chave = QUrl::fromPercentEncoding(id);
            if (!e.boletos.contains(chave)) continue;
            const EstadoPlugBoleto::Boleto& b = e.boletos[chave];
            dados.append(QJsonObject{{QStringLiteral("idintegracao"), chave},
                                     {QStringLiteral("situacao"), b.situacao},
                                     {QStringLiteral("motivo"), b.motivo}});
        }
        json(socket, 200, QJsonDocument(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")},
                                                    {QStringLiteral("_dados"), dados}})
                              .toJson(QJsonDocument::Compact));
        return true;
    }
    if (r.metodo == "POST" && r.caminho == impressao) {
        // A body that does not parse gives an empty object, hence no Boletos and a protocol for an
        // empty id list.
        const QJsonObject pedido = QJsonDocument::fromJson(r.corpo).object();
        QStringList ids;
        for (const QJsonValue& v : pedido.value(QStringLiteral("Boletos")).toArray()) {
            // A numeric id becomes its integer text, e.g. 12 becomes "12"; an id never registered
            // reads as a default slip in situation EMITIDO, so it passes and is listed.
            const QString id = v.isDouble() ? QString::number(qint64(v.toDouble())) : v.toString();
            // One failing slip, by situation in any letter case or by its flag, fails the whole
            // request and no protocol is issued.
            if (e.boletos.value(id).situacao.toUpper() == QLatin1String("FALHA") || e.boletos.value(id).falhaNaImpressao) {
                json(socket, 200, R"({"_status":"erro","_dados":{"situacao":"FALHA"}})");
                return true;
            }
            ids << id;
        }
        const QString protocolo = QStringLiteral("prot%1").arg(e.proximo++);
        e.protocolos.insert(protocolo, ids);
        json(socket, 200, QJsonDocument(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")},
                                                    {QStringLiteral("_dados"),
                                                     QJsonObject{{QStringLiteral("protocolo"), protocolo}}}})
                              .toJson(QJsonDocument::Compact));
        return true;
    }
    if (r.metodo == "GET" && r.caminho.startsWith(impressao + "/")) {
        const QString protocolo = QString::fromLatin1(r.caminho.mid(impressao.size() + 1));
        if (!e.protocolos.contains(protocolo)) {
            json(socket, 404, R"({"_status":"erro","_mensagem":"protocolo desconhecido"})");
            return true;
        }
        // While impressaoPronta is false, a known protocol answers 200 with a processing status
        // instead of the PDF.
        if (!e.impressaoPronta) {
            json(socket, 200, R"({"_status":"processando","_mensagem":"Impressao em processamento"})");
            return true;
        }
        RespostaFake pdf;
        pdf.tipo = "application/pdf";
        pdf.corpo = pdfExemplo();
        responde(socket, pdf);
        return true;
    }
    json(socket, 404, R"({"_status":"erro","_mensagem":"rota desconhecida"})");
    return true;
}

} // namespace brexa::fakes
