/*
 * Sends a loading manifest to a trip-monitoring SOAP service, cancels it there, and records the
 * outcome on the manifest row. EnviaViagemMonitoramento reads the company's settings. It has
 * MontaViagem fill a trip record from the manifest: stops from kSqlEntregas, each stop's invoices
 * from kSqlNotas through montaNotas, and each invoice's lines from kSqlItens through montaItem. It
 * then keeps an XML copy of what is sent, calls ImportarViagem through the proxy and, when asked,
 * stores both copies and the protocol with GravaEnvioMonitoramento. CancelaViagemMonitoramento
 * does the same settings check, calls CancelarViagem and marks the manifest cancelled. Both report
 * only through out-parameters: every std::exception is caught into `mensagem`, and `protocolo`
 * stays -1 unless a reply set it.
 */
#include "U_IntegracaoMonitoramento.h"

#include "ConexaoIntegracao.h"
#include "U_BREXA.h"

#include "db/database.h"
#include "db/errors.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QTextEdit>

#include <optional>

namespace brexa::integrations {

namespace {

// Read by leParametros; a company without a row here has the integration treated as off.
const char* const kSqlParametros =
    "SELECT utiliza_monitoramento_viagem, layout_integracao, web_service_url, web_service_usuario, "
    "web_service_senha, codigo_cancelamento, web_service_host, caminho_exportacao_xml, tipo_monitoramento "
    "FROM brexa_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// The manifest set: the manifest itself unless it has transshipment manifests, and those.
#define CONJUNTO_ROMANEIOS                                                                              \
    "(SELECT r0.sequencial_romaneio FROM brexa_ven.romaneio r0 WHERE r0.sequencial_romaneio = :ROMANEIO " \
    "AND coalesce(r0.possui_romaneio_transbordo, 0) = 0 "                                             \
    "UNION SELECT r1.sequencial_romaneio FROM brexa_ven.romaneio r1 WHERE r1.sequencial_romaneio_mestre = :ROMANEIO " \
    "AND r1.transbordo_carga = 1)"

// The joins to the company, its CEP and city, the sales region and the company parameters are
// inner, so a manifest missing any of them returns no row, which MontaViagem turns into its
// not-found error. The weighing, driver and driver's entity are optional and only leave their
// columns null.
const char* const kSqlViagem = R"SQL(SELECT r.sequencial_romaneio, e.cgc, r.sequencial_transportadora,
       ci.codigo_municipio_ibge, rv.sequencial_regiao_venda, rv.nome nome_regiao,
       pa.temperatura_minima, pa.temperatura_maxima, pa.tipo_monitoramento,
       f.nome nome_motorista, en.fone fone_motorista, r.placa_veiculo, pe.peso_bruto
  FROM brexa_ven.romaneio r
  JOIN brexa_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
  JOIN brexa_fin.cep c ON c.cep = e.cep
  JOIN brexa_fin.cidade ci ON ci.id_cidade = c.codigo_cidade
  JOIN brexa_fin.regiao_venda rv ON rv.sequencial_regiao_venda = r.sequencial_regiao_venda
  JOIN brexa_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa
  LEFT JOIN brexa_pec.pesagem pe ON pe.id_pesagem = r.id_pesagem
  LEFT JOIN brexa_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista
  LEFT JOIN brexa_ven.entidade en ON en.id_entidade = f.id_entidade
 WHERE r.sequencial_romaneio = :ROMANEIO)SQL";

// One row per stop: the order's delivery place, or the customer ("C" and its code) for orders
// naming none; the estimates are the greatest date over the whole manifest set.
const char* const kSqlEntregas = "SELECT max(p.ordem_carregamento) sequencia, "
    "max(CASE WHEN le.sequencial_local_entrega IS NULL THEN c.cgc ELSE le.codigo_local END) codigo, "
    "max(c.razao_social) referencia, "
    "max(CASE WHEN le.sequencial_local_entrega IS NULL THEN concat(c.endereco, ' ', c.numero) "
    "ELSE concat(le.endereco, ' ', le.numero) END) endereco, "
    "max(CASE WHEN le.sequencial_local_entrega IS NULL THEN c.bairro ELSE le.bairro END) bairro, "
    "max(CASE WHEN le.sequencial_local_entrega IS NULL THEN c.cidade ELSE le.cidade END) cidade, "
    "coalesce(max(CASE WHEN le.sequencial_local_entrega IS NULL THEN c.latitude ELSE le.latitude END), 0) latitude, "
    "coalesce(max(CASE WHEN le.sequencial_local_entrega IS NULL THEN c.longitude ELSE le.longitude END), 0) longitude, "
    "max(max(coalesce(CAST(p.data_entrega AS timestamp), CAST(ns.data_saida AS timestamp)))) OVER () estimativa, "
    "coalesce(sum(ns.valor_total), 0) valor, coalesce(sum(ns.peso_bruto), 0) peso, "
    "coalesce(max(p.sequencial_local_entrega), 0) local_entrega, max(p.codigo_cliente) cliente "
    "FROM brexa_mat.nota_saida ns "
    "JOIN brexa_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
    "JOIN brexa_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "LEFT JOIN brexa_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega "
    "WHERE ns.situacao = 'I' AND p.sequencial_romaneio IN " CONJUNTO_ROMANEIOS " "
    "GROUP BY CASE WHEN p.sequencial_local_entrega IS NULL THEN 'C' || CAST(p.codigo_cliente AS varchar) "
    "ELSE CAST(p.sequencial_local_entrega AS varchar) END "
    "ORDER BY 1, 12, 13";

// The invoices of one stop of kSqlEntregas. A non-zero :LOCAL_ENTREGA takes the orders sent to
// that delivery place; 0 takes the orders of :CLIENTE that name no place, matching the "C" groups
// there. Only invoices in situation 'I' count, as in kSqlEntregas, and the estimate is again the
// greatest over all returned rows.
const char* const kSqlNotas = "SELECT p.ordem_carregamento, ns.sequencial_nota_saida, ns.nota_saida, ns.serie, "
    "c.razao_social, max(coalesce(CAST(p.data_entrega AS timestamp), CAST(ns.data_saida AS timestamp))) OVER () estimativa, "
    "ns.peso_bruto, ns.peso_liquido, ns.valor_total, "
    "concat(ns.observacoes_corpo, ' ', ns.observacoes_adicionais) observacoes, "
    "p.codigo_representante, r.razao_social nome_vendedor, r.fone fone_vendedor, r.e_mail email_vendedor "
    "FROM brexa_mat.nota_saida ns "
    "JOIN brexa_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
    "JOIN brexa_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "JOIN brexa_fin.representante r ON r.codigo_representante = p.codigo_representante "
    "WHERE ns.situacao = 'I' AND ns.sequencial_romaneio IN " CONJUNTO_ROMANEIOS " "
    "AND ((:LOCAL_ENTREGA <> 0 AND p.sequencial_local_entrega = :LOCAL_ENTREGA) "
    "OR (:LOCAL_ENTREGA = 0 AND p.sequencial_local_entrega IS NULL AND p.codigo_cliente = :CLIENTE)) "
    "ORDER BY p.ordem_carregamento, ns.nota_saida, ns.sequencial_nota_saida";

// The invoice's lines with, per product of the invoice's order, the summary of its lots: dates,
// weights, tares and the expedition gross weight.
const char* const kSqlItens = R"SQL(SELECT pr.codigo_produto, coalesce(pr.descricao, pr.descricao_faturamento) descricao,
       um.descricao unidade, i.quantidade, i.valor_unitario, i.peso,
       le.fabricado, le.validade,
       trunc(EXTRACT(EPOCH FROM (le.validade - brexa.sysdate())) / 86400) dias_validade,
       CASE WHEN le.linhas IS NULL OR le.linhas = 0 THEN 0
            WHEN le.peso_lotes = 0 THEN coalesce(le.peso_expedicao, 0)
            ELSE coalesce(le.tara_total, le.tara_calculada) + le.peso_lotes END peso_total_bruto
  FROM brexa_ven.item_saida_produto i
  JOIN brexa_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
  JOIN brexa_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN brexa_mat.unidade_medida um
         ON um.codigo_unidade_medida = coalesce(i.codigo_unidade_medida, pr.codigo_unidade_medida)
  LEFT JOIN LATERAL (
       SELECT count(*) linhas, min(l.data_producao) fabricado, min(l.data_validade) validade,
              sum(coalesce(ipl.peso, 0)) peso_lotes, sum(l.tara_total) tara_total,
              sum(coalesce(l.quantidade, 0) * coalesce(pp.embalagem_individual, 0) + coalesce(em.peso, 0)
                  + coalesce(pp.embalagem_coletiva, 0)) tara_calculada,
              sum(CASE WHEN ip.modo_embarque = 'B' THEN ip.quantidade_peso_bruto
                       ELSE coalesce(ip.quantidade_peso, 0)
                            + CASE WHEN pp.tipo_classificacao = 'CCO' THEN 0
                                   ELSE (coalesce(pp.embalagem_individual, 0) * coalesce(ip.quantidade_embalagem, 0)
                                         + coalesce(em.peso, 0) + coalesce(pp.tara_producao, 0))
                                        * coalesce(ip.quantidade_faturar, 0) END END) peso_expedicao
         FROM brexa_ven.item_pedido ip
         JOIN brexa_ven.produto pp ON pp.sequencial_produto = ip.sequencial_produto
         LEFT JOIN brexa_ven.embalagem em ON em.id_embalagem = pp.id_embalagem
         LEFT JOIN brexa_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
         LEFT JOIN brexa_pcp.lote_entrada l ON l.id_lote_entrada = ipl.id_lote
        WHERE ip.sequencial_pedido = ns.sequencial_pedido AND ip.sequencial_produto = i.sequencial_produto) le ON true
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY i.id_item_saida_produto)SQL";

// A positive :PROTOCOLO marks the manifest 'A' and stamps date, user and protocol. Zero or below
// marks it 'P', and the CASEs without ELSE write null into those three columns, so a refused
// resend clears an earlier acceptance's stamps. Both XML copies are stored either way.
const char* const kSqlGravaEnvio =
    "UPDATE brexa_ven.romaneio SET xml_envio_monitoramento = :XML_ENVIO, xml_retorno_monitoramento = :XML_RETORNO, "
    "status_monitoramento = CASE WHEN :PROTOCOLO > 0 THEN 'A' ELSE 'P' END, "
    "data_envio_monitoramento = CASE WHEN :PROTOCOLO > 0 THEN brexa.sysdate() END, "
    "usuario_envio_monitoramento = CASE WHEN :PROTOCOLO > 0 THEN CAST(:USUARIO AS varchar) END, "
    "protocolo_envio_moni = CASE WHEN :PROTOCOLO > 0 THEN :PROTOCOLO END "
    "WHERE sequencial_romaneio = :ROMANEIO";

// Sets 'C' with date and user but leaves the protocol and XML columns as they are;
// GravaCancelamentoMonitoramento runs it only for a positive cancellation protocol.
const char* const kSqlGravaCancelamento =
    "UPDATE brexa_ven.romaneio SET status_monitoramento = 'C', data_cancelamento_moni = brexa.sysdate(), "
    "usuario_cancelamento_moni = :USUARIO WHERE sequencial_romaneio = :ROMANEIO";

// The platform's date zero, what an absent date is on the service's side.
db::WallClock dataZero() {
    return db::WallClock(QDate(1899, 12, 30));
}

// A null date becomes the date zero, so every date element of the message carries a value.
db::WallClock dataDe(const db::Field& f) {
    return f.isNull() ? dataZero() : f.asWallClock();
}

// A null number becomes a default-constructed Decimal rather than being read with asDecimal.
db::Decimal decimalDe(const db::Field& f) {
    return f.isNull() ? db::Decimal() : f.asDecimal();
}

// A sum as the pattern "0.0" shows it (halves away from zero, "." as separator), read back.
db::Decimal somaUmaCasa(const db::Decimal& soma) {
    // Example: 10.04 becomes 10.0, and 20.08 becomes 20.1.
    return soma.rounded(1);
}

// The settings one call needs, filled only by leParametros.
struct Parametros {
    bool ligado = false;
    QString url, usuario, senha, codigoCancelamento;
};

// The company's monitoring settings; nullopt-like (`ligado` false) when the integration is off
// or another provider's. The password stays in memory only.
Parametros leParametros(qint64 empresa) {
    db::Query q;
    q.setSQL(QString::fromLatin1(kSqlParametros));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    q.open();
    Parametros p;
    // No settings row: every field stays at its default, so `ligado` is false and the call is
    // treated as off.
    if (q.eof()) return p;
    const auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
    // The null check comes first, so a null flag counts as off, and the layout must be exactly
    // "R".
    p.ligado = !campo("utiliza_monitoramento_viagem").isNull() &&
               campo("utiliza_monitoramento_viagem").asInteger() == 1 &&
               campo("layout_integracao").asString() == QLatin1String("R");
    // Only the URL is trimmed; user, password and cancellation code are used exactly as stored.
    p.url = campo("web_service_url").asString().trimmed();
    p.usuario = campo("web_service_usuario").asString();
    p.senha = campo("web_service_senha").asString();
    p.codigoCancelamento = campo("codigo_cancelamento").asString();
    return p;
}

// Checked in this order, so only the first missing setting is reported; the cancellation code is
// not required.
QString faltaParametro(const Parametros& p) {
    if (p.url.isEmpty()) return QObject::tr("URL do webservice não está parametrizado!");
    if (p.usuario.isEmpty()) return QObject::tr("O Usuário do webservice não está parametrizado!");
    if (p.senha.isEmpty()) return QObject::tr("A Senha do webservice não está parametrizado!");
    return {};
}

// The settings of a call, or nullopt with `mensagem` telling what is missing (empty when the
// company does not use this provider).
std::optional<Parametros> parametrosDaChamada(qint64 empresa, QString& mensagem) {
    Parametros p = leParametros(empresa);
    // When off, this returns before the check and leaves `mensagem` empty, which the callers pass
    // on as a silent no-op.
    if (!p.ligado) return std::nullopt;
    mensagem = faltaParametro(p);
    if (!mensagem.isEmpty()) return std::nullopt;
    return p;
}

// A reply's copy, protocol and message.
void leRetorno(const RegistroSoap& retorno, const QString& espacoNomes, TServico servico, QString& xmlRetorno,
               int& protocolo, QString& mensagem) {
    // The reply's copy is generated from the parsed record, not taken from the HTTP body.
    xmlRetorno = GeraXMLEspelho(retorno, QString(), espacoNomes, true, servico);
    // The reply's Id, narrowed to int, is the protocol; the callers and kSqlGravaEnvio treat only
    // values above 0 as acceptance. Example: Id 57 with Mensagem "OK" gives protocol 57 and the
    // text "57 - OK".
    protocolo = int(retorno.inteiro("Id"));
    mensagem = QString::number(protocolo) + QStringLiteral(" - ") + retorno.texto("Mensagem");
}

QString falhaEnvio(const QString& texto) {
    return QObject::tr("Falha no envio do XML. Erro: ") + texto;
}

// Builds one invoice line, with `linha` the 1-based position given by montaNotas. The net total
// reuses the line's own weight, and values the database does not hold go as a space or a default
// Decimal.
RegistroSoap montaItem(db::Query& q, int linha) {
    const auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
    RegistroSoap item(TipoRegistro::Item);
    item.defineInteiro("Sequencia", linha);
    item.defineTexto("Codigo", campo("codigo_produto").asString());
    item.defineTexto("Descricao", campo("descricao").asString());
    item.defineTexto("Unidade", campo("unidade").asString());
    item.defineDecimal("Quantidade", decimalDe(campo("quantidade")));
    item.defineDecimal("ValorUnitario", decimalDe(campo("valor_unitario")));
    item.defineDecimal("PesoUnitario", decimalDe(campo("peso")));
    // From kSqlItens: 0 when the product has no lines on the invoice's order, the expedition
    // weight when its lots weigh nothing, and otherwise tare plus lot weights, where the summed
    // lot tare wins over the computed one. Example: lots of 100 and 120 with tares 5 and 7 give 12
    // + 220 = 232.
    item.defineDecimal("PesoTotalBruto", decimalDe(campo("peso_total_bruto")));
    item.defineDecimal("PesoTotalLiquido", decimalDe(campo("peso")));
    item.defineDecimal("PesoLiquidoUnitario", db::Decimal());
    item.defineDecimal("CubagemUnitaria", db::Decimal());
    item.defineTexto("Lote", QStringLiteral(" "));
    item.defineDataHora("ValidoAte", dataDe(campo("validade")));
    item.defineDataHora("FabricadoEm", dataDe(campo("fabricado")));
    // Whole days from now to the earliest lot validity, negative once expired; null, and so 0,
    // when no lot has a validity.
    item.defineInteiro("DiasValidade", campo("dias_validade").isNull() ? 0 : campo("dias_validade").asInteger());
    return item;
}

// The invoices of one stop, each with its lines. The lines query is prepared once and then closed,
// rebound and reopened per invoice, so its parameter always belongs to the invoice being built.
QList<RegistroSoap> montaNotas(qint64 romaneio, qint64 localEntrega, qint64 cliente) {
    db::Query q;
    q.setSQL(QString::fromLatin1(kSqlNotas));
    q.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
    q.paramByName(QStringLiteral("LOCAL_ENTREGA")).setAsInteger(localEntrega);
    q.paramByName(QStringLiteral("CLIENTE")).setAsInteger(cliente);
    q.open();
    db::Query itens;
    itens.setSQL(QString::fromLatin1(kSqlItens));
    QList<RegistroSoap> notas;
    const QString branco = QStringLiteral(" ");
    const auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
    for (; !q.eof(); q.next()) {
        RegistroSoap nf(TipoRegistro::NotaFiscal);
        nf.defineInteiro("Sequencia", campo("ordem_carregamento").asInteger());
        nf.defineTexto("Numero", campo("nota_saida").asString());
        const QString serie = campo("serie").asString().trimmed();
        // An empty series sends 0; otherwise the trimmed text must parse as an integer. Example: "
        // 2 " gives 2, "" gives 0, and "U" aborts the whole trip with ErroIntegracao.
        bool ok = serie.isEmpty();
        const int numeroSerie = ok ? 0 : serie.toInt(&ok);
        if (!ok)
            throw ErroIntegracao(QObject::tr("A série \"%1\" da nota %2 não é um número.")
                                     .arg(serie, campo("nota_saida").asString()));
        nf.defineInteiro("Serie", numeroSerie);
        nf.defineTexto("TipoOperacao", QStringLiteral("E"));
        nf.defineTexto("Referencia", campo("razao_social").asString());
        nf.defineDataHora("EstimativaInicio", dataDe(campo("estimativa")));
        nf.defineDataHora("EstimativaFim", dataDe(campo("estimativa")));
        nf.defineDecimal("Peso", decimalDe(campo("peso_bruto")));
        nf.defineDecimal("PesoLiquido", decimalDe(campo("peso_liquido")));
        nf.defineDecimal("Cubagem", db::Decimal());
        nf.defineDecimal("Valor", decimalDe(campo("valor_total")));
        nf.defineTexto("Observacoes", campo("observacoes").asString());
        nf.defineTexto("CodigoVendedor", campo("codigo_representante").asString());
        nf.defineTexto("NomeVendedor", campo("nome_vendedor").asString());
        nf.defineTexto("FoneVendedor", campo("fone_vendedor").asString());
        nf.defineTexto("EmailVendedor", campo("email_vendedor").asString());
        // The promoter, supervisor and manager elements are always present, each holding a single
        // space.
        for (const char* m : {"CodigoPromotor", "CodigoSupervisor", "CodigoGerente", "NomeSupervisor", "FoneSupervisor",
                              "EmailSupervisor", "NomePromotor", "FonePromotor", "EmailPromotor", "NomeGerente",
                              "FoneGerente", "EmailGerente"})
            nf.defineTexto(m, branco);
        nf.defineInteiro("DivisaoEmpresarial", 1);
        itens.close();
        itens.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
            .setAsInteger(campo("sequencial_nota_saida").asInteger());
        itens.open();
        QList<RegistroSoap> linhas;
        int linha = 0;
        // Line numbers restart at 1 for each invoice.
        for (; !itens.eof(); itens.next()) linhas << montaItem(itens, ++linha);
        nf.defineLista("Itens", std::move(linhas));
        notas << std::move(nf);
    }
    return notas;
}


} // namespace

// Turns any caught std::exception into the text put after the failure prefix: the integration
// error's or database error's own message, otherwise what() read as UTF-8.
QString TextoDaFalha(const std::exception& e) {
    if (const auto* i = dynamic_cast<const ErroIntegracao*>(&e)) return i->mensagem();
    if (const auto* d = dynamic_cast<const db::DatabaseError*>(&e)) return d->message();
    return QString::fromUtf8(e.what());
}

// `cliente` is borrowed and used when given; otherwise the owned `proprio` serves. A borrowed
// client must therefore outlive the proxy.
SiviraFullWebServiceSoap::SiviraFullWebServiceSoap(QUrl endereco, ClienteHttpJson* cliente,
                                                   std::unique_ptr<ClienteHttpJson> proprio)
    : m_endereco(std::move(endereco)), m_cliente(cliente), m_proprio(std::move(proprio)) {
    if (!m_cliente) m_cliente = m_proprio.get();
}

// Posts the envelope as SOAP, with the action header holding the service's action in double
// quotes. A reply that LeRetornoMonitoramento rejects becomes ErroIntegracao carrying its error,
// which the callers' catch turns into `mensagem`.
RegistroSoap SiviraFullWebServiceSoap::chama(TServico servico, const QByteArray& envelope) {
    PedidoJson pedido;
    pedido.url = m_endereco;
    pedido.corpo = envelope;
    pedido.cabecalhos = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", '"' + AcaoSoap(servico) + '"'}};
    const LeituraRetornoMonitoramento l = LeRetornoMonitoramento(m_cliente->envia(pedido), servico);
    if (!l.ok) throw ErroIntegracao(l.erro);
    return l.retorno;
}

RegistroSoap SiviraFullWebServiceSoap::ImportarViagem(const QString& login, const QString& senha,
                                                      const RegistroSoap& viagem) {
    return chama(TServico::ImportarViagem, EnvelopeImportarViagem(login, senha, viagem));
}

RegistroSoap SiviraFullWebServiceSoap::CancelarViagem(const QString& login, const QString& senha, qint32 idViagem,
                                                      const QString& identificador, const QString& cnpj,
                                                      const QString& anomalia) {
    return chama(TServico::CancelarViagem,
                 EnvelopeCancelarViagem(login, senha, idViagem, identificador, cnpj, anomalia));
}

// With no address, the service namespace constant becomes the URL, plus "?WSDL" when the
// description is used. The callers here pass false and the settings' URL, which faltaParametro has
// already required to be non-empty, so the address is used as given and the proxy owns its own
// HTTP client.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool usaDescricao, const QString& endereco,
                                                                      ClienteHttpJson* cliente) {
    QString alvo = endereco;
    if (alvo.isEmpty()) {
        alvo = QString::fromLatin1(kNamespaceMonitoramento);
        if (usaDescricao) alvo += QStringLiteral("?WSDL");
    }
    std::unique_ptr<ClienteHttpJson> proprio;
    if (!cliente) proprio = std::make_unique<ClienteHttpJson>();
    auto proxy = std::make_unique<SiviraFullWebServiceSoap>(QUrl(alvo), cliente, std::move(proprio));
    // Only with the description are the location, service and port names set.
    if (usaDescricao) {
        proxy->localDescricao = alvo;
        proxy->servico = QStringLiteral("SiviraFullWebService");
        proxy->porta = QStringLiteral("SiviraFullWebServiceSoap12");
    }
    return proxy;
}

// Fills the trip record from the manifest, then one delivery per stop, each carrying its invoices.
// The trip value is the sum of the unrounded stop values, rounded once, and its start and end are
// the earliest and latest stop estimates.
void MontaViagem(RegistroSoap& viagem, qint64 romaneio) {
    db::Query q;
    q.setSQL(QString::fromLatin1(kSqlViagem));
    q.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
    q.open();
    // A trip without its manifest would reach the provider empty: refused here instead.
    if (q.eof())
        throw ErroIntegracao(QObject::tr("Romaneio %1 não encontrado com empresa, cidade, região de venda e "
                                         "parâmetros para o monitoramento de viagem.")
                                 .arg(romaneio));
    const auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
    const QString branco = QStringLiteral(" ");
    viagem.defineTexto("Identificador", campo("sequencial_romaneio").asString());
    // Identifiers the database does not supply go as 0, and unsupplied texts as a single space.
    for (const char* m : {"IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa", "ViagemPrioritaria"})
        viagem.defineInteiro(m, 0);
    viagem.defineTexto("CNPJUnidade", campo("cgc").asString());
    viagem.defineInteiro("IdTransportadora", campo("sequencial_transportadora").asInteger());
    viagem.defineTexto("CodigoOrigem", campo("codigo_municipio_ibge").asString());
    viagem.defineTexto("Origem", branco);
    viagem.defineTexto("Produto", branco);
    viagem.defineTexto("Observacoes", branco);
    viagem.defineTexto("CodigoDestino", campo("sequencial_regiao_venda").asString());
    viagem.defineTexto("Destino", campo("nome_regiao").asString());
    viagem.defineInteiro("TemperaturaMinima", campo("temperatura_minima").asInteger());
    viagem.defineInteiro("TemperaturaMaxima", campo("temperatura_maxima").asInteger());
    viagem.defineTexto("Tipo", campo("tipo_monitoramento").asString());
    viagem.defineTexto("Motorista", campo("nome_motorista").asString());
    viagem.defineTexto("FoneMotorista", campo("fone_motorista").asString());
    viagem.defineTexto("Placa", campo("placa_veiculo").asString());
    viagem.defineDecimal("Peso", decimalDe(campo("peso_bruto")));
    viagem.defineDecimal("Cubagem", db::Decimal());

    db::Query e;
    e.setSQL(QString::fromLatin1(kSqlEntregas));
    e.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
    e.open();
    QList<RegistroSoap> entregas;
    db::Decimal valorViagem;
    std::optional<db::WallClock> inicio, fim;
    const auto ce = [&e](const char* nome) -> db::Field& { return e.fieldByName(QString::fromLatin1(nome)); };
    // One iteration per stop, in load order, with montaNotas running its own query for each.
    // Example: stops of 10.04 and 10.04 show 10.0 each, while the trip shows 20.1 because it
    // rounds the 20.08 total, not the rounded parts.
    for (; !e.eof(); e.next()) {
        RegistroSoap entrega(TipoRegistro::Entrega);
        entrega.defineInteiro("Sequencia", ce("sequencia").asInteger());
        entrega.defineTexto("Codigo", ce("codigo").asString());
        entrega.defineTexto("Referencia", ce("referencia").asString());
        entrega.defineTexto("Endereco", ce("endereco").asString());
        entrega.defineTexto("Bairro", ce("bairro").asString());
        entrega.defineTexto("Cidade", ce("cidade").asString());
        entrega.defineDecimal("Latitude", decimalDe(ce("latitude")));
        entrega.defineDecimal("Longitude", decimalDe(ce("longitude")));
        const db::WallClock estimativa = dataDe(ce("estimativa"));
        entrega.defineDataHora("EstimativaInicio", estimativa);
        entrega.defineDataHora("EstimativaFim", estimativa);
        entrega.defineDecimal("Cubagem", db::Decimal());
        const db::Decimal valor = decimalDe(ce("valor"));
        entrega.defineDecimal("Valor", somaUmaCasa(valor));
        entrega.defineDecimal("Peso", somaUmaCasa(decimalDe(ce("peso"))));
        entrega.defineLista("NotasFiscais",
                            montaNotas(romaneio, ce("local_entrega").asInteger(), ce("cliente").asInteger()));
        valorViagem += valor;
        if (!inicio || estimativa < *inicio) inicio = estimativa;
        if (!fim || estimativa > *fim) fim = estimativa;
        entregas << std::move(entrega);
    }
    viagem.defineLista("Entregas", std::move(entregas));
    viagem.defineDecimal("Valor", somaUmaCasa(valorViagem));
    // With no stop, no estimate was seen, and both ends fall back to the date zero.
    viagem.defineDataHora("EstimativaInicio", inicio.value_or(dataZero()));
    viagem.defineDataHora("EstimativaFim", fim.value_or(dataZero()));
}

// Writes on the "Data_Base" connection inside a unit. That unit is finished with true only after
// exactly one manifest row changed; an unknown manifest changes none and raises before the finish.
void GravaEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int protocolo, qint64 romaneio) {
    db::Database& banco = *db::Database::find(QStringLiteral("Data_Base"));
    // The user is read before the unit opens and bound as text; the statement uses it only for a
    // positive protocol.
    const QString usuario = core::UsuarioBanco();
    db::Database::Unit unidade(banco);
    db::Query q(banco);
    q.setSQL(QString::fromLatin1(kSqlGravaEnvio));
    q.paramByName(QStringLiteral("XML_ENVIO")).setAsMemo(xmlEnvio);
    q.paramByName(QStringLiteral("XML_RETORNO")).setAsMemo(xmlRetorno);
    q.paramByName(QStringLiteral("PROTOCOLO")).setAsInteger(protocolo);
    q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
    q.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
    q.execSQL();
    if (q.rowsAffected() != 1)
        throw ErroIntegracao(QObject::tr("Romaneio %1 não encontrado para gravar o envio.").arg(romaneio));
    unidade.finish(true);
}

void GravaCancelamentoMonitoramento(int protocolo, qint64 romaneio) {
    // A refused cancellation leaves the manifest as it was: still the provider's open trip.
    if (protocolo <= 0) return;
    // Same connection, unit and one-row check as the send.
    db::Database& banco = *db::Database::find(QStringLiteral("Data_Base"));
    const QString usuario = core::UsuarioBanco();
    db::Database::Unit unidade(banco);
    db::Query q(banco);
    q.setSQL(QString::fromLatin1(kSqlGravaCancelamento));
    q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
    q.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
    q.execSQL();
    if (q.rowsAffected() != 1)
        throw ErroIntegracao(QObject::tr("Romaneio %1 não encontrado para gravar o cancelamento.").arg(romaneio));
    unidade.finish(true);
}

void EnviaViagemMonitoramento(QString& xmlEnvio, QString& xmlRetorno, int& protocolo, qint64 empresa,
                              qint64 romaneio, bool grava, QString& mensagem) {
    // Outputs are cleared and the protocol set to -1 first, so the caller sees only this call's
    // result, even on an early return.
    xmlEnvio.clear();
    xmlRetorno.clear();
    mensagem.clear();
    protocolo = -1;
    try {
        const auto parametros = parametrosDaChamada(empresa, mensagem);
        // Off or incomplete settings return here with nothing sent: `mensagem` is empty when off
        // and names the missing setting otherwise.
        if (!parametros) return;
        const Parametros& p = *parametros;
        // Decimal texts are written with "." by the message writers themselves; the process's
        // number format is left alone.
        auto proxy = GetSiviraFullWebServiceSoap(false, p.url);
        RegistroSoap viagem(TipoRegistro::Viagem);
        MontaViagem(viagem, romaneio);
        // The sent copy is generated before the call and is left in `xmlEnvio` even when the call
        // then fails; only GravaEnvioMonitoramento stores it.
        xmlEnvio = GeraXMLEspelho(viagem, p.usuario, p.url, false, TServico::ImportarViagem);
        leRetorno(proxy->ImportarViagem(p.usuario, p.senha, viagem), p.url, TServico::ImportarViagem, xmlRetorno,
                  protocolo, mensagem);
        // Recording comes after the provider answered.
        if (grava) {
            try {
                GravaEnvioMonitoramento(xmlEnvio, xmlRetorno, protocolo, romaneio);
            } catch (const std::exception& e) {
                // A refused send (protocol 0 or below) whose record also failed goes on to the
                // outer catch as an ordinary failure with the database's text.
                if (protocolo <= 0) throw;
                // The provider holds the trip while the manifest does not say so: never success.
                const int aceita = protocolo;
                protocolo = -1;
                mensagem = falhaEnvio(QObject::tr("a viagem %1 foi aceita pelo monitoramento, mas o romaneio %2 não "
                                                  "pôde ser gravado: %3")
                                          .arg(aceita)
                                          .arg(romaneio)
                                          .arg(TextoDaFalha(e)));
            }
        }
    } catch (const std::exception& e) {
        // Any failure lands here, including one from MontaViagem before anything was sent;
        // `protocolo` is -1 unless a reply had already set it.
        mensagem = falhaEnvio(TextoDaFalha(e));
    }
}

void CancelaViagemMonitoramento(int idViagem, const QString& identificador, const QString& cnpj, qint64 empresa,
                                QString& xmlRetorno, int& protocolo, bool grava, QString& mensagem) {
    mensagem.clear();
    xmlRetorno.clear();
    protocolo = -1;
    try {
        const auto parametros = parametrosDaChamada(empresa, mensagem);
        if (!parametros) return;
        const Parametros& p = *parametros;
        auto proxy = GetSiviraFullWebServiceSoap(false, p.url);
        leRetorno(proxy->CancelarViagem(p.usuario, p.senha, idViagem, identificador, cnpj, p.codigoCancelamento),
                  p.url, TServico::CancelarViagem, xmlRetorno, protocolo, mensagem);
        if (grava) {
            bool ok = false;
            // Parsed only when recording, after the provider has answered. A non-numeric
            // identifier then replaces the reply's message with a failure, while `protocolo` keeps
            // the reply's value; the message quotes at most 40 characters of the identifier.
            const qint64 romaneio = identificador.trimmed().toLongLong(&ok);
            if (!ok)
                throw ErroIntegracao(QObject::tr("O identificador \"%1\" não é um número de romaneio.")
                                         .arg(identificador.left(40)));
            GravaCancelamentoMonitoramento(protocolo, romaneio);
        }
    } catch (const std::exception& e) {
        mensagem = falhaEnvio(TextoDaFalha(e));
    }
}

// Appends a line to a log box in the given colour, bold unless black; a null box is ignored.
void AdicionaLinhaLog(QTextEdit* caixa, const QString& linha, const QColor& cor) {
    if (!caixa) return;
    QTextCharFormat formato;
    formato.setForeground(cor);
    // rgb() ignores alpha, so black at any alpha prints in normal weight.
    formato.setFontWeight(cor.rgb() == QColor(Qt::black).rgb() ? QFont::Normal : QFont::Bold);
    caixa->setCurrentCharFormat(formato);
    caixa->append(linha);
    // Focus is requested only when the box can take it, so a hidden or disabled log never takes
    // focus.
    if (caixa->isVisible() && caixa->isEnabled() && caixa->focusPolicy() != Qt::NoFocus) caixa->setFocus();
    caixa->repaint();
    // Repainting and processing events at once makes each line show while the caller is still busy
    // on the event loop's thread.
    QCoreApplication::processEvents();
}

// All seven statements in declaration order, with the manifest set already spliced into the stops
// and invoices queries.
QStringList sqlMonitoramento() {
    return {QString::fromLatin1(kSqlParametros), QString::fromLatin1(kSqlViagem), QString::fromLatin1(kSqlEntregas),
            QString::fromLatin1(kSqlNotas),      QString::fromLatin1(kSqlItens),  QString::fromLatin1(kSqlGravaEnvio),
            QString::fromLatin1(kSqlGravaCancelamento)};
}

} // namespace brexa::integrations
