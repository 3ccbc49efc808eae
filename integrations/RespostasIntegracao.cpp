// The pure rules of the integrations: the replies' readers, the outcome classes, the operation
// letters, the payment states, amounts, times and the token's expiry. No database session and no
// network: the fuzz target links them alone.
#include "CheckoutConexao.h"
#include "CieloCheckout.h"
#include "ConexaoIntegracao.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>

namespace brexa::integrations {

namespace {
// 360 hours in seconds: 360 × 3600 = 1,296,000.
constexpr qint64 k360Horas = 360LL * 3600;
constexpr int kDigitosCentavos = 15; // numeric(15,2): up to 13 digits before the comma

// Text used when a 2xx reply is not an object carrying both status and message.
QString foraDoPadrao() {
    return QObject::tr("Atenção Json fora do padrão esperado pelo Vexlanta ERP! Campos esperados: status e message, "
                       "por favor verifique!");
}
// Depth-first search, stopping at the first match. For each member it compares the trimmed key
// without case, then descends into that member before trying the next key. So
// {"a":{"id":1},"id":2} searched for id gives 1. In arrays only the first element is searched.
// Text, numbers and booleans come back as their value text, null as an empty string, and objects
// or arrays as serialised JSON.
void procuraCampo(const ValorJson& v, const QString& chave, QString& achado, bool& encontrado) {
    if (encontrado) return;
    if (v.eObjeto()) {
        for (size_t i = 0; i < v.chaves().size() && !encontrado; ++i) {
            const ValorJson& filho = v.itens()[i];
            if (v.chaves()[i].trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
                encontrado = true;
                achado = filho.tipo() == ValorJson::Tipo::Texto || filho.tipo() == ValorJson::Tipo::Numero ||
                                 filho.tipo() == ValorJson::Tipo::Booleano
                             ? filho.valor()
                             : filho.eNulo() ? QString() : QString::fromUtf8(filho.escreve());
                return;
            }
            procuraCampo(filho, chave, achado, encontrado);
        }
    } else if (v.eLista() && !v.itens().empty())
        procuraCampo(v.itens().front(), chave, achado, encontrado);
}

} // namespace

// Builds the same errorCode "404" and status "Erro" whatever the cause; only message varies.
QString ErroLocal(const QString& mensagem) {
    ValorJson o = ValorJson::objeto();
    o.define(QStringLiteral("errorCode"), ValorJson::texto(QStringLiteral("404")));
    o.define(QStringLiteral("status"), ValorJson::texto(QStringLiteral("Erro")));
    o.define(QStringLiteral("message"), ValorJson::texto(mensagem));
    return QString::fromUtf8(o.escreve());
}

// Ranges not listed fall to unknown: 450 gives "ERRO DESCONHECIDO", while 404 is a client-side
// pending. The third field is false only for 2xx.
ClasseResultado ClassificaStatus(int status) {
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), false};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), true};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), true};
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"),
                true};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), true};
}

// Only the first letter counts, without case, so "update" maps to PUT. An empty text or any other
// letter gives PATCH.
OperacaoIntegracao OperacaoDaLetra(const QString& operacao) {
    const QChar letra = operacao.isEmpty() ? QChar() : operacao.at(0).toUpper();
    if (letra == QLatin1Char('I')) return {"POST", QStringLiteral("INCLUSÃO")};
    if (letra == QLatin1Char('U')) return {"PUT", QStringLiteral("ALTERAÇÃO")};
    if (letra == QLatin1Char('D')) return {"DELETE", QStringLiteral("EXCLUSÃO")};
    if (letra == QLatin1Char('G')) return {"GET", QStringLiteral("CONSULTA")};
    return {"PATCH", QStringLiteral("PATCH")};
}

// This mapping differs from OperacaoDaLetra: G, U, an empty text or any unknown letter all give
// update.
QString RetornaOperacao(const QString& operacao) {
    const QChar letra = operacao.isEmpty() ? QChar() : operacao.at(0).toUpper();
    if (letra == QLatin1Char('D')) return QStringLiteral("delete");
    if (letra == QLatin1Char('I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

// After trimming, the id must be an optional minus followed by an integer with no leading zeros.
// So "007" is rejected and "-0" accepted. The error quotes at most 40 characters. The id is
// written as a JSON number from its text, so its size is not limited here.
ValorJson RetornaHeadJson(const QString& documento, const QString& operacao, const QString& idIntegracao) {
    static const QRegularExpression inteiro(QStringLiteral("\\A-?(0|[1-9][0-9]*)\\z"));
    const QString id = idIntegracao.trimmed();
    if (!inteiro.match(id).hasMatch())
        throw ErroIntegracao(QObject::tr("Identificador de integração inválido: %1").arg(id.left(40)));
    ValorJson o = ValorJson::objeto();
    o.define(QStringLiteral("documento"), ValorJson::texto(documento));
    o.define(QStringLiteral("operacao"), ValorJson::texto(operacao));
    o.define(QStringLiteral("id_integracao"), ValorJson::numero(id));
    return o;
}

// Turns a hub reply into the result text, a failure flag and message, and the log lines. The
// outcome depends on the transport result, the HTTP status, the reply's shape and whether
// jsonRetorno asks for the raw reply.
LeituraRespostaHub LeRespostaHub(const RespostaJson& resposta, const QString& jsonRetorno) {
    LeituraRespostaHub l;
    const auto falha = [&l](const QString& mensagem, const QString& retorno) {
        l.falhou = true;
        l.mensagemFalha = mensagem;
        l.resultado = retorno.isEmpty() ? ErroLocal(mensagem) : retorno;
        l.registros << LinhaLogIntegracao{404, retorno, mensagem};
    };
    if (!resposta.respondeu()) {
        // Nothing came back: the log tells a refused connection by Qt's error, not by its text.
        l.falhou = true;
        l.mensagemFalha = resposta.mensagemFalha;
        l.resultado = ErroLocal(resposta.mensagemFalha);
        const int status = resposta.falha == RespostaJson::Falha::Recusada ? 10061 : 404;
        l.registros << LinhaLogIntegracao{status, QString(), resposta.mensagemFalha};
        return l;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString corpo = utf8.decode(resposta.corpo);
    // Status 300 and above: a body that contains ERRO in any case is returned as it is. An empty
    // 403 gets a fixed permission text, and any other body is wrapped by ErroLocal. The log line
    // carries the real status.
    if (resposta.status >= 300) {
        if (resposta.status == 403 && corpo.isEmpty())
            l.resultado = ErroLocal(QObject::tr("403 : Permissão negada"));
        else if (corpo.toUpper().contains(QLatin1String("ERRO")))
            l.resultado = corpo;
        else
            l.resultado = ErroLocal(corpo);
        l.registros << LinhaLogIntegracao{resposta.status, corpo, l.resultado};
        return l;
    }
    QString retorno = corpo;
    // Renames only the first "mensagem" found anywhere in the text, values included, to "message",
    // so replies using either key pass the shape check. The quoted key is 10 characters long.
    const qsizetype p = retorno.indexOf(QLatin1String("\"mensagem\""));
    if (p >= 0) retorno.replace(p, 10, QStringLiteral("\"message\""));
    ErroJson erro;
    const std::optional<ValorJson> json = LeJson(retorno.toUtf8(), &erro);
    // Only the reply's own keys count: a text that merely mentions them is not the hub's answer.
    const bool padrao = !utf8.hasError() && json && json->eObjeto() && json->membro(QStringLiteral("status")) &&
                        json->membro(QStringLiteral("message"));
    if (!padrao) {
        falha(foraDoPadrao(), retorno);
        return l;
    }
    l.registros << LinhaLogIntegracao{resposta.status, retorno, retorno};
    // Any value other than "N" returns the whole reply text, whatever status it carries.
    if (jsonRetorno != QLatin1String("N")) {
        l.resultado = retorno;
        return l;
    }
    const ValorJson* status = json->membro(QStringLiteral("status"));
    // A null status is passed back as the reply text, not treated as a failure.
    if (status->eNulo()) {
        l.resultado = retorno;
        return l;
    }
    // Only the exact text "OK" succeeds. "ok", a number or a boolean goes to the failure path with
    // the reply's message.
    if (status->tipo() == ValorJson::Tipo::Texto && status->valor() == QLatin1String("OK")) {
        l.resultado = QStringLiteral("OK");
        return l;
    }
    const ValorJson* mensagem = json->membro(QStringLiteral("message"));
    // A message that is not text is reported as its serialised JSON.
    const QString texto = mensagem->tipo() == ValorJson::Tipo::Texto ? mensagem->valor()
                                                                      : QString::fromUtf8(mensagem->escreve());
    falha(texto, retorno);
    return l;
}

ValorJson RespostaExpirada() {
    const QString agora = QDateTime::currentDateTime().toString(Qt::ISODate);
    ValorJson pagamento = ValorJson::objeto();
    pagamento.define(QStringLiteral("$id"), ValorJson::texto(QStringLiteral("3")));
    pagamento.define(QStringLiteral("price"), ValorJson::texto(QStringLiteral("0")));
    pagamento.define(QStringLiteral("numberOfPayments"), ValorJson::texto(QStringLiteral("1")));
    pagamento.define(QStringLiteral("createdDate"), ValorJson::texto(agora));
    pagamento.define(QStringLiteral("status"), ValorJson::texto(QStringLiteral("EXPIRED")));
    ValorJson pedido = ValorJson::objeto();
    pedido.define(QStringLiteral("$id"), ValorJson::texto(QStringLiteral("2")));
    pedido.define(QStringLiteral("orderNumber"), ValorJson::texto(QString()));
    pedido.define(QStringLiteral("createdDate"), ValorJson::texto(agora));
    pedido.define(QStringLiteral("payment"), std::move(pagamento));
    ValorJson pedidos = ValorJson::lista();
    pedidos.acrescenta(std::move(pedido));
    ValorJson r = ValorJson::objeto();
    r.define(QStringLiteral("$id"), ValorJson::texto(QStringLiteral("1")));
    r.define(QStringLiteral("productId"), ValorJson::texto(QString()));
    r.define(QStringLiteral("createdDate"), ValorJson::texto(agora));
    r.define(QStringLiteral("orders"), std::move(pedidos));
    return r;
}

// Only a decoded UTF-8 reply sets respondeu. Failures put the same wrapped text in the result, the
// log's return and the log's message.
LeituraRespostaCheckout LeRespostaCheckout(const RespostaJson& resposta, bool verificaVigencia, bool dataVigente) {
    LeituraRespostaCheckout l;
    const auto falha = [&l](const QString& mensagem) {
        l.resultado = ErroLocal(QObject::tr("Erro ao executar ") + mensagem);
        l.registro.retorno = l.resultado;
        l.registro.mensagem = l.resultado;
    };
    if (!resposta.respondeu()) {
        // No reply: the failure says why, and the log takes the failure's own status.
        l.registro.status = resposta.falha == RespostaJson::Falha::Recusada ? 10061 : 404;
        falha(resposta.mensagemFalha);
        return l;
    }
    l.respondeu = true;
    l.registro.status = resposta.status;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString corpo = utf8.decode(resposta.corpo);
    if (utf8.hasError()) {
        falha(QObject::tr("a resposta do serviço não é UTF-8 válido"));
        return l;
    }
    l.jsonRetorno = corpo;
    if (resposta.status > 299) {
        if (verificaVigencia && corpo.isEmpty() && resposta.status == 404 && !dataVigente) {
            l.jsonRetorno = QString::fromUtf8(RespostaExpirada().escreve());
            l.resultado = QStringLiteral("OK");
            return l;
        }
        // Any other status above 299 wraps the body, even an empty one, as the error.
        falha(corpo);
        return l;
    }
    l.resultado = QStringLiteral("OK");
    l.registro.retorno = corpo;
    l.registro.mensagem = corpo;
    return l;
}

// --- Pure rules ----------------------------------------------------------------------------------

int EstadoPagamento(const QString& texto) {
    // Trimmed and upper-cased, so " paid " gives 2. The codes run from 1 (pending) to 8
    // (chargeback), in English or Portuguese. Any unknown text gives 0.
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("PENDENTE") || t == QLatin1String("PENDING")) return 1;
    if (t == QLatin1String("PAGO") || t == QLatin1String("PAID")) return 2;
    if (t == QLatin1String("NEGADO") || t == QLatin1String("DENIED")) return 3;
    if (t == QLatin1String("EXPIRADO") || t == QLatin1String("EXPIRED")) return 4;
    if (t == QLatin1String("CANCELADO") || t == QLatin1String("CANCELED") || t == QLatin1String("ANULADO") ||
        t == QLatin1String("VOIDED"))
        return 5;
    if (t == QStringLiteral("NÃO FINALIZADO") || t == QLatin1String("NOT FINISHED")) return 6;
    if (t == QLatin1String("AUTORIZADO") || t == QLatin1String("AUTHORIZED")) return 7;
    if (t == QLatin1String("CHARGEBACK")) return 8;
    return 0;
}

std::optional<db::Decimal> CentavosParaValor(const QString& texto, QString* erro) {
    static const QRegularExpression inteiro(QStringLiteral("\\A([0-9]+)(?:\\.0+)?\\z"));
    const auto m = inteiro.match(texto.trimmed());
    if (!m.hasMatch()) {
        if (erro) *erro = QObject::tr("\"%1\" não é um número inteiro de centavos").arg(texto.left(40));
        return std::nullopt;
    }
    QString digitos = m.captured(1);
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
    if (digitos.size() > kDigitosCentavos) {
        if (erro) *erro = QObject::tr("\"%1\" excede o maior valor aceito").arg(texto.left(40));
        return std::nullopt;
    }
    const std::optional<db::Decimal> v = db::Decimal::fromString(digitos);
    if (!v) {
        if (erro) *erro = QObject::tr("\"%1\" não é um número inteiro de centavos").arg(texto.left(40));
        return std::nullopt;
    }
    return db::Decimal::divide(*v, db::Decimal(100), 2);
}

// Rounds to two places first, then scales and rounds again, so 12.5 gives "1250".
QString ValorParaCentavos(const db::Decimal& valor) {
    return (valor.rounded(2) * db::Decimal(100)).rounded(0).toString();
}

// Accepts a date and a time joined by T or a space, with optional seconds, a 1- to 9-digit
// fraction and an optional Z or ±hh[:]mm offset. Impossible calendar values such as month 13 give
// nullopt.
std::optional<db::WallClock> LeMomentoIso(const QString& texto) {
    static const QRegularExpression iso(QStringLiteral(
        "\\A(\\d{4})-(\\d{2})-(\\d{2})[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,9}))?)?(Z|[+-]\\d{2}:?\\d{2})?\\z"));
    const auto m = iso.match(texto.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate data(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Only milliseconds are kept: ".5" becomes 500 and ".123456" becomes 123.
    const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!data.isValid() || !hora.isValid()) return std::nullopt;
    const QString zona = m.captured(8);
    // Without an offset the time is the station's wall clock as written (an hour the zone
    // skips included).
    if (zona.isEmpty()) return db::WallClock(data, hora);
    int deslocamento = 0;
    if (zona != QLatin1String("Z")) {
        QString z = zona;
        z.remove(QLatin1Char(':'));
        // "-03:00" becomes "-0300", giving (3×3600 + 0) × -1 = -10800 seconds.
        deslocamento = (z.mid(1, 2).toInt() * 3600 + z.mid(3, 2).toInt() * 60) * (z.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    // The same instant, as the station's clock shows it.
    const QDateTime instante(data, hora, QTimeZone(deslocamento));
    return db::WallClock::fromDateTime(instante.toLocalTime());
}

// The instant moves by exactly 1,296,000 seconds and is then shown again on the station's clock.
db::WallClock Mais360Horas(const db::WallClock& momento) {
    // Elapsed hours: across a change of the clock the wall time moves by one hour less or more.
    return db::WallClock::fromDateTime(db::WallClock::toDateTime(momento.date(), momento.time()).addSecs(k360Horas));
}

bool TokenVencido(const std::optional<db::WallClock>& validade, const db::WallClock& agora) {
    // A missing expiry counts as expired, and the token also counts as expired at the exact expiry
    // moment.
    return !validade || !(agora < *validade);
}

QString getCamposJsonString(const QString& json, const QString& value) {
    // The text goes through toLatin1 before parsing. A reply that does not parse, or is not an
    // object, gives an empty string, as does a key that is not found.
    const std::optional<ValorJson> v = LeJson(json.toLatin1());
    if (!v || !v->eObjeto()) return {};
    QString achado;
    bool encontrado = false;
    procuraCampo(*v, value.trimmed(), achado, encontrado);
    return achado;
}

} // namespace brexa::integrations
