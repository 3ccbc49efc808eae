#include "CieloCheckout.h"

#include "CheckoutConexao.h"
#include "ConexaoIntegracao.h"
#include "JsonOrdenado.h"

#include "db/query.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <functional>

namespace brexa::integrations {

namespace {


const char* const kSqlPedido = R"SQL(SELECT p.numero_pedido, p.sequencial_pedido, p.id_link, p.order_number_link,
       p.situacao, p.cartao_situacao, p.data_entrega,
       e.perc_acresc_pre_autorizado prec_acresc_pre_autorizado, e.tipo_integracao_api, e.id_integracao_api,
       e.id_auto_texto_integracao,
       coalesce((SELECT h.valor FROM brexa_ven.historico_transacao_cartao h
                  WHERE h.sequencial_pedido = p.sequencial_pedido
                  ORDER BY h.id_historico_transacao_cartao DESC LIMIT 1), 0) valor_enviado,
       (SELECT sum(t.valor) FROM brexa_fin.titulo_receber t WHERE t.sequencial_pedido = p.sequencial_pedido) valor_titulos,
       pkg_pedido.busca_valor_pre_autorizacao(p.sequencial_pedido) valor_total,
       (SELECT coalesce(sum(i.peso), 0) FROM brexa_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) peso,
       substr((SELECT string_agg(rpad(coalesce(pr.descricao_faturamento, ' '), 20) || ' - ' ||
                                 CAST(coalesce(i.quantidade, 0) AS varchar) || '(KG) - ' ||
                                 CAST(coalesce(i.valor_total, 0) AS varchar) || '|', '' ORDER BY i.sequencial_item_pedido)
                 FROM brexa_ven.item_pedido i
                 LEFT JOIN brexa_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                WHERE i.sequencial_pedido = p.sequencial_pedido), 1, 512) descricao_produtos,
       cp.numero_parcelas parcelas
  FROM brexa_ven.pedido p
  LEFT JOIN brexa_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
  LEFT JOIN brexa_fin.condicao_pagamento cp ON cp.codigo_condicao_pagamento = p.codigo_condicao_pagamento
 WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO)SQL";

const char* const kSqlApi =
    "SELECT usuario, senha, trim(token) token, validade_token FROM brexa_mat.integracao_api "
    "WHERE id_integracao_api = :ID_API";
const char* const kSqlGravaToken =
    "UPDATE brexa_mat.integracao_api SET token = :TOKEN, validade_token = :VALIDADE "
    "WHERE id_integracao_api = :ID_API";
const char* const kSqlVigencia =
    "SELECT max(h.vigencia_autorizacao) vigencia, count(*) quantidade, max(p.data_entrega) data_entrega "
    "FROM brexa_ven.pedido p JOIN brexa_ven.historico_transacao_cartao h ON h.sequencial_pedido = p.sequencial_pedido "
    "WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO AND h.operacao = 'A'";
const char* const kSqlPercPreAutorizacao = "CALL pkg_pedido.atualiza_perc_pre_autorizacao(:SEQUENCIAL_PEDIDO)";
const char* const kSqlNotificacao = "CALL pkg_pedido.inserir_notificacao_link_pgto(:SEQUENCIAL_PEDIDO)";
const char* const kSqlLinkCriado =
    "UPDATE brexa_ven.pedido SET id_link = :ID_LINK, url_link = :URL_LINK, situacao = 'E', cartao_situacao = 'P' "
    "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO";
const char* const kSqlLinkExcluido =
    "UPDATE brexa_ven.pedido SET id_link = NULL, url_link = NULL, cartao_situacao = 'C' "
    "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO";
const char* const kSqlCartaoSituacao =
    "UPDATE brexa_ven.pedido SET cartao_situacao = :CARTAO_SITUACAO "
    "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO AND cartao_situacao IS DISTINCT FROM :CARTAO_SITUACAO";
const char* const kSqlPagamentoLink =
    "UPDATE brexa_ven.pedido SET order_number_link = coalesce(:ORDER_NUMBER_LINK, order_number_link), "
    "situacao = :SITUACAO, cartao_situacao = :CARTAO_SITUACAO, data_alteracao = :DATA_ALTERACAO "
    "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO";
const char* const kSqlHistorico =
    "INSERT INTO brexa_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
    "data, data_evento, vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao, link_preautorizacao) "
    "VALUES (nextval('brexa_ven.sq_historico_transacao_cartao'), :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, "
    ":DATA_EVENTO, :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO, :LINK_PREAUTORIZACAO)";
const char* const kSqlReplicacaoLiga = "CALL pkg_rpl.enable_replication_mode()";
const char* const kSqlReplicacaoDesliga = "CALL pkg_rpl.disable_replication_mode()";

[[noreturn]] void falha(const QString& mensagem) {
    throw ErroIntegracao(mensagem);
}

struct DadosPedido {
    qint64 sequencial = 0;
    QString numeroPedido, idLink, orderNumberLink, situacao, cartaoSituacao;
    int tipoIntegracao = 0;
    QString idApi;
    db::Decimal valorEnviado, valorTotalNota, valorTotal, peso;
    QString descricao;
};

DadosPedido lePedido(db::Database& c, const QString& idPedido) {
    bool ok = false;
    const qint64 sequencial = idPedido.trimmed().toLongLong(&ok);
    DadosPedido d;
    db::Query q(c);
    q.setSQL(QString::fromUtf8(kSqlPedido));
    q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(ok ? sequencial : 0);
    q.open();
    if (!ok || q.eof()) falha(QObject::tr("Pedido não foi encontrado, Verifique."));
    const auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
    d.sequencial = sequencial;
    d.numeroPedido = campo("numero_pedido").asString();
    d.idLink = campo("id_link").asString();
    d.orderNumberLink = campo("order_number_link").asString();
    d.situacao = campo("situacao").asString();
    d.cartaoSituacao = campo("cartao_situacao").asString();
    d.tipoIntegracao = campo("tipo_integracao_api").isNull() ? 0 : int(campo("tipo_integracao_api").asInteger());
    d.idApi = campo("id_integracao_api").asString();
    d.valorEnviado = campo("valor_enviado").asDecimal();
    d.valorTotalNota = campo("valor_titulos").isNull() ? d.valorEnviado : campo("valor_titulos").asDecimal();
    d.valorTotal = campo("valor_total").isNull() ? db::Decimal() : campo("valor_total").asDecimal();
    d.peso = campo("peso").asDecimal();
    d.descricao = campo("descricao_produtos").asString();
    if (d.tipoIntegracao != 1)
        falha(QObject::tr("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));
    return d;
}

QString letraDe(TCieloCheckout::Operacao op) {
    using O = TCieloCheckout::Operacao;
    switch (op) {
    case O::CriarLinkPagamento: return QStringLiteral("I");
    case O::AtualizarLinkPagamento:
    case O::CapturarTransacao:
    case O::CancelarTransacao: return QStringLiteral("U");
    case O::ExcluirLinkPagamento: return QStringLiteral("D");
    default: return QStringLiteral("G");
    }
}

ValorJson leObjeto(const QString& nome, const QString& retorno) {
    if (retorno.trimmed().isEmpty()) falha(QObject::tr("Retorno da API vazio. Por favor verifique."));
    ErroJson erro;
    std::optional<ValorJson> json = LeJson(retorno.toUtf8(), &erro);
    if (!json) falha(QObject::tr("%1: a resposta do serviço não é um JSON válido: %2").arg(nome, erro.texto()));
    if (!json->eObjeto()) falha(QObject::tr("%1: a resposta do serviço não é um objeto JSON.").arg(nome));
    return std::move(*json);
}

// A member read as text: a string's value or a number's text; "" when absent or null.
QString textoDe(const QString& nome, const ValorJson* pai, const QString& chave) {
    const ValorJson* v = pai ? pai->membro(chave) : nullptr;
    if (!v || v->eNulo()) return {};
    if (v->tipo() == ValorJson::Tipo::Texto || v->tipo() == ValorJson::Tipo::Numero) return v->valor();
    falha(QObject::tr("%1: o campo \"%2\" da resposta tem um tipo inesperado.").arg(nome, chave));
}

db::Decimal centavos(const QString& nome, const QString& chave, const QString& texto) {
    QString erro;
    const std::optional<db::Decimal> v = CentavosParaValor(texto, &erro);
    if (!v) falha(QObject::tr("%1: o valor \"%2\" da resposta é inválido: %3").arg(nome, chave, erro));
    return *v;
}

db::WallClock momento(const QString& nome, const QString& chave, const QString& texto) {
    const std::optional<db::WallClock> m = LeMomentoIso(texto);
    if (!m) falha(QObject::tr("%1: a data \"%2\" da resposta não pôde ser lida: %3").arg(nome, chave, texto.left(40)));
    return *m;
}

void cabeNaColuna(const QString& nome, const QString& chave, const QString& texto, int tamanho) {
    if (texto.size() > tamanho)
        falha(QObject::tr("%1: o campo \"%2\" da resposta excede %3 caracteres.").arg(nome).arg(chave).arg(tamanho));
}

int estadoDe(const QString& nome, const ValorJson* pai, const QString& chave) {
    const ValorJson* v = pai ? pai->membro(chave) : nullptr;
    if (v && v->tipo() == ValorJson::Tipo::Numero) {
        bool ok = false;
        const int n = v->valor().toInt(&ok);
        return ok ? n : 0;
    }
    return EstadoPagamento(textoDe(nome, pai, chave));
}

struct Historico {
    QString operacao;
    std::optional<db::WallClock> evento, vigencia;
    std::optional<db::Decimal> valor;
    int status = 0;
    QString bandeira, autorizacao, link;
};

void insereHistorico(db::Database& c, qint64 pedido, const Historico& h) {
    db::Query q(c);
    q.setSQL(QString::fromUtf8(kSqlHistorico));
    const db::WallClock agora = db::WallClock::current();
    q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido);
    q.paramByName(QStringLiteral("OPERACAO")).setAsString(h.operacao);
    q.paramByName(QStringLiteral("DATA")).setAsWallClock(agora);
    if (h.evento) q.paramByName(QStringLiteral("DATA_EVENTO")).setAsWallClock(*h.evento);
    else q.paramByName(QStringLiteral("DATA_EVENTO")).setAsWallClock(agora);
    db::Param& vig = q.paramByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
    if (h.vigencia) vig.setAsWallClock(*h.vigencia);
    else {
        vig.setDataType(db::FieldType::DateTime);
        vig.setNull();
    }
    db::Param& valor = q.paramByName(QStringLiteral("VALOR"));
    if (h.valor) valor.setAsDecimal(*h.valor);
    else {
        valor.setDataType(db::FieldType::Decimal);
        valor.setNull();
    }
    q.paramByName(QStringLiteral("STATUS")).setAsInteger(h.status);
    q.paramByName(QStringLiteral("BANDEIRA")).setAsString(h.bandeira);
    q.paramByName(QStringLiteral("CODIGO_AUTORIZACAO")).setAsString(h.autorizacao);
    q.paramByName(QStringLiteral("LINK_PREAUTORIZACAO")).setAsString(h.link);
    q.execSQL();
}

void executaNoPedido(db::Database& c, const char* sql, qint64 pedido,
                     const std::function<void(db::Query&)>& parametros = {}) {
    db::Query q(c);
    q.setSQL(QString::fromUtf8(sql));
    q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido);
    if (parametros) parametros(q);
    q.execSQL();
}

// The order's pre-authorisation is still valid: its latest validity (or, without one, the
// delivery date) is today or later.
bool preAutorizacaoVigente(db::Database& c, qint64 pedido) {
    db::Query q(c);
    q.setSQL(QString::fromUtf8(kSqlVigencia));
    q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido);
    q.open();
    if (q.fieldByName(QStringLiteral("quantidade")).asInteger() == 0) return false;
    const QDate hoje = QDate::currentDate();
    if (!q.fieldByName(QStringLiteral("vigencia")).isNull())
        return q.fieldByName(QStringLiteral("vigencia")).asWallClock().date() >= hoje;
    if (!q.fieldByName(QStringLiteral("data_entrega")).isNull())
        return q.fieldByName(QStringLiteral("data_entrega")).asDate() >= hoje;
    return false;
}

void renovaToken(TVexlantaCheckoutConn& conn, const DadosPedido& p) {
    db::Query api(conn.FDConnection());
    api.setSQL(QString::fromUtf8(kSqlApi));
    api.paramByName(QStringLiteral("ID_API")).setAsString(p.idApi);
    api.open();
    std::optional<db::WallClock> validade;
    if (!api.eof() && !api.fieldByName(QStringLiteral("validade_token")).isNull())
        validade = api.fieldByName(QStringLiteral("validade_token")).asWallClock();
    const db::WallClock pedidoEm = db::WallClock::current();
    if (!TokenVencido(validade, pedidoEm)) return;
    const QString semToken = QObject::tr("Falha ao gerar o Token de Autenticação.");
    if (!conn.RecursoHabilitado(p.idApi, QStringLiteral("Token"))) falha(semToken);
    const QString servico = conn.RetornaNomeServico(p.idApi, QStringLiteral("Token"));
    int status = 0;
    QString retorno;
    const QString resultado =
        conn.RequestJson(p.idApi, QStringLiteral("I"), servico, QString(), QString::number(p.sequencial),
                         ValorJson::objeto(), QString(), status, retorno, QStringLiteral("I"), TAutenticacao::BASIC,
                         false, true);
    // A refused refresh stops the call: the expired token would only be refused in its turn.
    if (resultado != QLatin1String("OK")) falha(semToken + QLatin1Char(' ') + resultado);
    ErroJson erro;
    const std::optional<ValorJson> json = LeJson(retorno.toUtf8(), &erro);
    const ValorJson* token = json && json->eObjeto() ? json->membro(QStringLiteral("access_token")) : nullptr;
    const ValorJson* expira = json && json->eObjeto() ? json->membro(QStringLiteral("expires_in")) : nullptr;
    static const QRegularExpression segundos(QStringLiteral("\\A[0-9]{1,9}\\z"));
    if (!token || token->tipo() != ValorJson::Tipo::Texto || token->valor().isEmpty() || !expira ||
        !segundos.match(expira->valor()).hasMatch())
        falha(semToken + QLatin1Char(' ') + QObject::tr("A resposta não traz \"access_token\" e \"expires_in\"."));
    db::Query grava(conn.FDConnection());
    grava.setSQL(QString::fromUtf8(kSqlGravaToken));
    grava.paramByName(QStringLiteral("TOKEN")).setAsString(token->valor());
    grava.paramByName(QStringLiteral("VALIDADE")).setAsWallClock(pedidoEm.addSecs(expira->valor().toLongLong()));
    grava.paramByName(QStringLiteral("ID_API")).setAsString(p.idApi);
    grava.execSQL();
}

ValorJson mensagemLink(const DadosPedido& p) {
    ValorJson o = ValorJson::objeto();
    const auto texto = [&o](const char* chave, const QString& valor) {
        o.define(QString::fromLatin1(chave), ValorJson::texto(valor));
    };
    texto("Type", QStringLiteral("Asset"));
    texto("name", QStringLiteral("Pedido (") + p.numeroPedido + QLatin1Char(')'));
    texto("description", p.descricao);
    texto("showDescription", QStringLiteral("true"));
    texto("price", ValorParaCentavos(p.valorTotal));
    texto("weight", (p.peso * db::Decimal(1000)).rounded(0).toString());
    ValorJson frete = ValorJson::objeto();
    frete.define(QStringLiteral("type"), ValorJson::texto(QStringLiteral("Free")));
    o.define(QStringLiteral("shipping"), std::move(frete));
    texto("SoftDescriptor", QStringLiteral("Pedido") + p.numeroPedido);
    return o;
}

// --- Recording steps ---------------------------------------------------------------------------

void gravaLink(db::Database& c, const QString& nome, const DadosPedido& p, const QString& retorno) {
    const ValorJson json = leObjeto(nome, retorno);
    const QString id = textoDe(nome, &json, QStringLiteral("id"));
    const QString url = textoDe(nome, &json, QStringLiteral("shortUrl"));
    if (id.isEmpty()) falha(QObject::tr("%1: a resposta do serviço não traz o \"id\" do link.").arg(nome));
    cabeNaColuna(nome, QStringLiteral("id"), id, 100);
    cabeNaColuna(nome, QStringLiteral("shortUrl"), url, 500);
    const db::Decimal valor = centavos(nome, QStringLiteral("price"), textoDe(nome, &json, QStringLiteral("price")));
    const QString expiraTexto = textoDe(nome, &json, QStringLiteral("expirationDate"));
    const db::WallClock expira = expiraTexto.isEmpty() ? Mais360Horas(db::WallClock::current())
                                                       : momento(nome, QStringLiteral("expirationDate"), expiraTexto);
    db::Database::Unit unidade(c);
    executaNoPedido(c, kSqlLinkCriado, p.sequencial, [&](db::Query& q) {
        q.paramByName(QStringLiteral("ID_LINK")).setAsString(id);
        q.paramByName(QStringLiteral("URL_LINK")).setAsString(url);
    });
    Historico h;
    h.operacao = QStringLiteral("A");
    h.vigencia = expira;
    h.valor = valor;
    h.status = 1;
    h.link = url;
    insereHistorico(c, p.sequencial, h);
    executaNoPedido(c, kSqlNotificacao, p.sequencial);
    unidade.finish(true);
}

void gravaExclusaoLink(db::Database& c, const DadosPedido& p) {
    db::Database::Unit unidade(c);
    executaNoPedido(c, kSqlLinkExcluido, p.sequencial);
    Historico h;
    h.operacao = QStringLiteral("C");
    h.status = 5;
    insereHistorico(c, p.sequencial, h);
    unidade.finish(true);
}

void gravaPagamentoOrderNumber(db::Database& c, const QString& nome, const DadosPedido& p, const QString& retorno) {
    const ValorJson json = leObjeto(nome, retorno);
    const ValorJson* carrinho = json.membro(QStringLiteral("cart"));
    const ValorJson* itens = carrinho ? carrinho->membro(QStringLiteral("items")) : nullptr;
    const ValorJson* item = itens && itens->eLista() && !itens->itens().empty() ? &itens->itens().front() : nullptr;
    QString preco = textoDe(nome, item, QStringLiteral("unitPrice"));
    if (preco.isEmpty()) preco = QStringLiteral("0");
    const ValorJson* pagamento = json.membro(QStringLiteral("payment"));
    if (!pagamento || !pagamento->eObjeto())
        falha(QObject::tr("%1: a resposta do serviço não traz o pagamento (\"payment\").").arg(nome));
    const int estado = estadoDe(nome, pagamento, QStringLiteral("status"));
    QString cartao, operacao;
    if (estado == 2 || estado == 7) cartao = QStringLiteral("A"), operacao = QStringLiteral("F");
    else if (estado == 3) cartao = QStringLiteral("R"), operacao = QStringLiteral("C");
    else if (estado == 4 || estado == 5 || estado == 8) cartao = QStringLiteral("C"), operacao = QStringLiteral("C");
    else return;
    Historico h;
    h.operacao = operacao;
    h.evento = momento(nome, QStringLiteral("createdDate"), textoDe(nome, pagamento, QStringLiteral("createdDate")));
    const QString fim = textoDe(nome, pagamento, QStringLiteral("finishedDate"));
    if (!fim.isEmpty()) h.vigencia = Mais360Horas(momento(nome, QStringLiteral("finishedDate"), fim));
    h.valor = centavos(nome, QStringLiteral("unitPrice"), preco);
    h.status = estado;
    h.bandeira = textoDe(nome, pagamento, QStringLiteral("brand"));
    h.autorizacao = textoDe(nome, pagamento, QStringLiteral("authorizationCode"));
    cabeNaColuna(nome, QStringLiteral("brand"), h.bandeira, 30);
    cabeNaColuna(nome, QStringLiteral("authorizationCode"), h.autorizacao, 30);
    db::Database::Unit unidade(c);
    executaNoPedido(c, kSqlCartaoSituacao, p.sequencial,
                    [&](db::Query& q) { q.paramByName(QStringLiteral("CARTAO_SITUACAO")).setAsString(cartao); });
    insereHistorico(c, p.sequencial, h);
    unidade.finish(true);
}

void gravaPagamentoLink(db::Database& c, const QString& nome, const DadosPedido& p, const QString& retorno) {
    const ValorJson json = leObjeto(nome, retorno);
    const ValorJson* pedidos = json.membro(QStringLiteral("orders"));
    if (!pedidos || !pedidos->eLista() || pedidos->itens().empty() || !pedidos->itens().front().eObjeto())
        falha(QObject::tr("%1: a resposta do serviço não traz pedidos (\"orders\").").arg(nome));
    const ValorJson& pedido = pedidos->itens().front();
    const QString orderNumber = textoDe(nome, &pedido, QStringLiteral("orderNumber"));
    cabeNaColuna(nome, QStringLiteral("orderNumber"), orderNumber, 100);
    const ValorJson* pagamento = pedido.membro(QStringLiteral("payment"));
    if (!pagamento || !pagamento->eObjeto())
        falha(QObject::tr("%1: a resposta do serviço não traz o pagamento (\"payment\").").arg(nome));
    const int estado = estadoDe(nome, pagamento, QStringLiteral("status"));
    QString situacao, cartao, operacao;
    if (estado == 2 || estado == 7)
        situacao = QStringLiteral("A"), cartao = QStringLiteral("A"), operacao = QStringLiteral("P");
    else if (estado == 3)
        situacao = QStringLiteral("C"), cartao = QStringLiteral("R"), operacao = QStringLiteral("C");
    else if (estado == 4 || estado == 5 || estado == 8)
        situacao = QStringLiteral("C"), cartao = QStringLiteral("C"), operacao = QStringLiteral("C");
    else
        return;
    Historico h;
    h.operacao = operacao;
    h.evento = momento(nome, QStringLiteral("createdDate"), textoDe(nome, pagamento, QStringLiteral("createdDate")));
    h.vigencia = Mais360Horas(db::WallClock::current());
    h.valor = centavos(nome, QStringLiteral("price"), textoDe(nome, pagamento, QStringLiteral("price")));
    h.status = estado;
    // The writes go between the replication package's enable and disable calls, in that order,
    // and commit as one: the order and its history change together or not at all.
    c.startTransaction();
    try {
        c.execute(QString::fromUtf8(kSqlReplicacaoLiga));
        executaNoPedido(c, kSqlPagamentoLink, p.sequencial, [&](db::Query& q) {
            q.paramByName(QStringLiteral("ORDER_NUMBER_LINK")).setAsString(orderNumber);
            q.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
            q.paramByName(QStringLiteral("CARTAO_SITUACAO")).setAsString(cartao);
            q.paramByName(QStringLiteral("DATA_ALTERACAO")).setAsWallClock(db::WallClock::current());
        });
        insereHistorico(c, p.sequencial, h);
        c.commit();
    } catch (...) {
        // Undo what can be undone on the way out; the failure itself goes on to the caller.
        try {
            if (c.inTransaction()) c.rollback();
            c.execute(QString::fromUtf8(kSqlReplicacaoDesliga));
        } catch (const db::DatabaseError&) {
        }
        throw;
    }
    c.execute(QString::fromUtf8(kSqlReplicacaoDesliga));
}

void gravaCaptura(db::Database& c, const QString& nome, const DadosPedido& p, const QString& retorno, bool captura) {
    const ValorJson json = leObjeto(nome, retorno);
    const ValorJson* v = json.membro(QStringLiteral("status"));
    bool ok = false;
    const int estado = v && (v->tipo() == ValorJson::Tipo::Numero || v->tipo() == ValorJson::Tipo::Texto)
                           ? v->valor().toInt(&ok)
                           : 0;
    if (!ok) falha(QObject::tr("%1: a resposta do serviço não traz um \"status\" numérico.").arg(nome));
    if (captura) {
        QString motivo;
        if (estado == 1 || estado == 6) motivo = QObject::tr("Transação em processamento");
        else if (estado == 3) motivo = QObject::tr("Transação não autorizada");
        else if (estado == 4) motivo = QObject::tr("Transação expirada");
        else if (estado == 5) motivo = QObject::tr("Transação cancelada pelo logista");
        else if (estado == 8) motivo = QObject::tr("Transação cancelada pelo cliente");
        if (!motivo.isEmpty()) falha(QObject::tr("Erro ao capturar a transação: ") + motivo);
    }
    if (estado < 1 || estado > 8) return;
    Historico h;
    h.operacao = captura ? QStringLiteral("V") : QStringLiteral("C");
    h.valor = p.valorTotalNota;
    h.status = estado;
    db::Database::Unit unidade(c);
    executaNoPedido(c, kSqlCartaoSituacao, p.sequencial, [&](db::Query& q) {
        q.paramByName(QStringLiteral("CARTAO_SITUACAO")).setAsString(captura ? QStringLiteral("A") : QStringLiteral("C"));
    });
    insereHistorico(c, p.sequencial, h);
    unidade.finish(true);
}

} // namespace

// --- Operations ----------------------------------------------------------------------------------

QString TCieloCheckout::nomeOperacao(Operacao op) {
    switch (op) {
    case Operacao::CriarLinkPagamento: return QStringLiteral("CriarLinkPagamento");
    case Operacao::AtualizarLinkPagamento: return QStringLiteral("AtualizarLinkPagamento");
    case Operacao::ConsultarLinkPagamento: return QStringLiteral("ConsultarLinkPagamento");
    case Operacao::ExcluirLinkPagamento: return QStringLiteral("ExcluirLinkPagamento");
    case Operacao::ConsultarPagamentoIDLink: return QStringLiteral("ConsultarPagamentoIDLink");
    case Operacao::ConsultarPagamentoCheckoutOrderNumber: return QStringLiteral("ConsultarPagamentoCheckoutOrderNumber");
    case Operacao::CapturarTransacao: return QStringLiteral("CapturarTransacao");
    case Operacao::CancelarTransacao: return QStringLiteral("CancelarTransacao");
    }
    return {};
}

QString TCieloCheckout::CaudaCaminho(Operacao op, const QString& idLink, const QString& orderNumber,
                                     const db::Decimal& valorTotalNota, const db::Decimal& valorEnviado) {
    // Identifiers come from the service: each is one path segment, never a path of its own.
    const auto segmento = [](const QString& id) {
        if (id == QLatin1String(".") || id == QLatin1String(".."))
            throw ErroIntegracao(QObject::tr("Identificador inválido para o Checkout: %1").arg(id));
        return SegmentoCaminho(id);
    };
    const QString valor = valorTotalNota == valorEnviado
                              ? QString()
                              : QStringLiteral("?amount=") + ValorParaCentavos(valorTotalNota);
    switch (op) {
    case Operacao::CriarLinkPagamento: return {};
    case Operacao::AtualizarLinkPagamento:
    case Operacao::ConsultarLinkPagamento:
    case Operacao::ExcluirLinkPagamento: return segmento(idLink);
    case Operacao::ConsultarPagamentoIDLink: return segmento(idLink) + QStringLiteral("/payments");
    case Operacao::ConsultarPagamentoCheckoutOrderNumber: return orderNumber.isEmpty() ? QString() : segmento(orderNumber);
    case Operacao::CapturarTransacao: return segmento(orderNumber) + QStringLiteral("/capture") + valor;
    case Operacao::CancelarTransacao: return segmento(orderNumber) + QStringLiteral("/void") + valor;
    }
    return {};
}

QString TCieloCheckout::executa(Operacao op, const QString& AIdPedido, QString& AJsonRetorno) {
    AJsonRetorno.clear();
    const QString nome = nomeOperacao(op);
    try {
        TVexlantaCheckoutConn conn;
        db::Database& c = conn.FDConnection();
        const DadosPedido p = lePedido(c, AIdPedido);
        const bool porLink = op == Operacao::AtualizarLinkPagamento || op == Operacao::ConsultarLinkPagamento ||
                             op == Operacao::ExcluirLinkPagamento || op == Operacao::ConsultarPagamentoIDLink;
        if (porLink && p.idLink.isEmpty()) falha(QObject::tr("ID Link Checkout Cielo não localizado, Verifique."));
        if (op == Operacao::CancelarTransacao && p.cartaoSituacao == QLatin1String("C"))
            falha(QObject::tr("A Transação já está cancelado no sistema Cielo, Verifique."));
        if ((op == Operacao::CapturarTransacao || op == Operacao::CancelarTransacao) &&
            p.valorEnviado < p.valorTotalNota)
            falha(QObject::tr("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
                              "Crédito, Verifique."));
        const bool vigente = op == Operacao::ConsultarPagamentoIDLink ? preAutorizacaoVigente(c, p.sequencial) : true;
        if (op == Operacao::CriarLinkPagamento) executaNoPedido(c, kSqlPercPreAutorizacao, p.sequencial);

        if (conn.RecursoHabilitado(p.idApi, nome)) {
            const QString cauda = CaudaCaminho(op, p.idLink, p.orderNumberLink, p.valorTotalNota, p.valorEnviado);
            renovaToken(conn, p);
            const QString servico = conn.RetornaNomeServico(p.idApi, nome);
            const bool comMensagem = op == Operacao::CriarLinkPagamento || op == Operacao::AtualizarLinkPagamento;
            const QString letra = letraDe(op);
            int status = 0;
            const QString resultado =
                conn.RequestJson(p.idApi, letra, servico, nome, QString::number(p.sequencial),
                                 comMensagem ? mensagemLink(p) : ValorJson::objeto(), cauda, status, AJsonRetorno, letra,
                                 TAutenticacao::OAUTH2, op == Operacao::ConsultarPagamentoIDLink, vigente);
            if (resultado != QLatin1String("OK")) return resultado;
        } else if (op == Operacao::ExcluirLinkPagamento) {
            // Without the service's deletion the link lives on: nothing is recorded as cancelled.
            falha(QObject::tr("Recurso %1 não habilitado na API do Checkout: o link de pagamento não foi excluído.")
                      .arg(nome));
        }

        switch (op) {
        case Operacao::CriarLinkPagamento:
        case Operacao::AtualizarLinkPagamento: gravaLink(c, nome, p, AJsonRetorno); break;
        case Operacao::ConsultarLinkPagamento:
            // A consult reads: the reply is checked and handed back, the order stays as it is.
            leObjeto(nome, AJsonRetorno);
            break;
        case Operacao::ExcluirLinkPagamento: gravaExclusaoLink(c, p); break;
        case Operacao::ConsultarPagamentoIDLink: gravaPagamentoLink(c, nome, p, AJsonRetorno); break;
        case Operacao::ConsultarPagamentoCheckoutOrderNumber: gravaPagamentoOrderNumber(c, nome, p, AJsonRetorno); break;
        case Operacao::CapturarTransacao: gravaCaptura(c, nome, p, AJsonRetorno, true); break;
        case Operacao::CancelarTransacao: gravaCaptura(c, nome, p, AJsonRetorno, false); break;
        }
        return QStringLiteral("OK");
    } catch (const ErroIntegracao& e) {
        return e.mensagem();
    } catch (const db::DatabaseError& e) {
        return e.message();
    }
}

QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return executa(Operacao::CriarLinkPagamento, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return executa(Operacao::AtualizarLinkPagamento, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return executa(Operacao::ConsultarLinkPagamento, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return executa(Operacao::ExcluirLinkPagamento, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) {
    return executa(Operacao::ConsultarPagamentoIDLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) {
    return executa(Operacao::ConsultarPagamentoCheckoutOrderNumber, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    return executa(Operacao::CapturarTransacao, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    return executa(Operacao::CancelarTransacao, AIdPedido, AJsonRetorno);
}

QStringList TCieloCheckout::sqlDaClasse() {
    QStringList l;
    for (const char* s : {kSqlPedido, kSqlApi, kSqlGravaToken, kSqlVigencia, kSqlPercPreAutorizacao, kSqlNotificacao,
                          kSqlLinkCriado, kSqlLinkExcluido, kSqlCartaoSituacao, kSqlPagamentoLink, kSqlHistorico,
                          kSqlReplicacaoLiga, kSqlReplicacaoDesliga})
        l << QString::fromUtf8(s);
    return l;
}

} // namespace brexa::integrations
