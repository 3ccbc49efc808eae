/*
 * Exports a billed loading manifest's orders to the traceability service and records each step.
 * EnviaSafeTrace reads the company's settings and walks the manifest's orders. For each order it
 * builds the order from the database (CriaRomaneioSafeTrace, then montaPedido: its boxes, then the
 * slaughter and property entries of the boxes' production tables). It serializes the order with
 * QXmlStreamWriter, stores the XML on the manifest and order rows through a private session, then
 * hands each stored XML to the envioXML function of an installation-configured library and marks
 * the manifest sent ("E"). On any failure it marks the manifest pending ("P"), queues a
 * notification and raises ErroIntegracao with the original text.
 */
#include "U_IntegracaoSafeTrace.h"

#include "ConexaoIntegracao.h"
#include "DataModule_Library.h"
#include "U_BREXA.h"
#include "U_IntegracaoMonitoramento.h"

#include "db/errors.h"
#include "db/query.h"
#include "dialogs/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <memory>

namespace brexa::integrations {

// Used only to warn when a failed export cannot even mark its manifest pending, since that path
// must not replace the export's own error.
Q_LOGGING_CATEGORY(lcSafeTrace, "brexa.integracao.safetrace")

namespace {

// One row per company; no row leaves every setting at its default, which turns the export off.
// host_safe_trace is selected but no field of ParametrosSafeTrace receives it.
const char* const kSqlParametrosSafeTrace =
    "SELECT integra_safe_trace, url_safe_trace, trim(usuario_safe_trace) usuario_safe_trace, "
    "trim(senha_safe_trace) senha_safe_trace, destinatario_safe_trace, id_auto_texto_safe_trace, host_safe_trace "
    "FROM brexa_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// A customer takes part through its group (same head office, or the same tax number where it
// names none).
#define GRUPO_PARTICIPA(c)                                                                               \
    "EXISTS (SELECT 1 FROM brexa_fin.cliente g WHERE g.ativo_safe_trace = 1 "                            \
    "AND coalesce(g.cgc_matriz, g.cgc) = coalesce(" c ".cgc_matriz, " c ".cgc))"

// The manifest's orders to export. :PEDIDO = 0 takes every order of the manifest; the company must
// have the integration switched on, and the customer's group must hold an active participant. The
// rows come ordered by order number, so the export walks them in that order.
const char* const kSqlPedidos =
    "SELECT p.sequencial_pedido, pa.destinatario_safe_trace, e.sif FROM brexa_ven.pedido p "
    "JOIN brexa_ven.parametros pa ON pa.codigo_empresa = p.codigo_empresa AND pa.integra_safe_trace = 1 "
    "JOIN brexa_fis.empresa e ON e.codigo_empresa = p.codigo_empresa "
    "JOIN brexa_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE p.sequencial_romaneio = :ROMANEIO AND (:PEDIDO = 0 OR p.sequencial_pedido = :PEDIDO) "
    "AND " GRUPO_PARTICIPA("c") " ORDER BY p.sequencial_pedido";

// Counts the order's rows that already hold non-empty XML. The key is bound as text because
// safetrace_pedido keeps the order number as varchar (kSqlXmlEntrega joins it through a CAST).
const char* const kSqlXmlGuardado =
    "SELECT count(*) FROM brexa_ven.safetrace_pedido sp WHERE sp.sequencial_pedido = :PEDIDO "
    "AND coalesce(sp.xml_remessa, '') <> ''";

// "S" when this database holds any slaughter registration, else "N". montaPedido uses it to choose
// where a box's slaughter date and SIF come from.
const char* const kSqlModoAbate = "SELECT CASE WHEN EXISTS (SELECT 1 FROM brexa_pec.registro_abate) THEN 'S' ELSE 'N' END";

// One row per lot line of the order's items, in lot-line order. The product code is the company's
// first 13-digit EAN by id, falling back to the product's own barcode. The invoice joins only when
// issued (situacao 'I'). The group condition is repeated here, so an order that is called directly
// still yields no boxes for a non-participating group.
const char* const kSqlCaixas = R"SQL(SELECT l.id_lote_entrada, l.id_tabela_pcp, p.sequencial_pedido,
       coalesce(ean.codigo_ean, pr.codigo_barra) codigo_produto, pr.descricao, ipl.peso, l.numero_caixa,
       l.data_producao, l.data_abate, l.codigo_sif, ns.nota_saida, l.id_pallet_expedicao,
       brexa.so_numero(c.cgc) cnpj_destino
  FROM brexa_ven.pedido p
  JOIN brexa_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido
  JOIN brexa_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
  JOIN brexa_pcp.lote_entrada l ON l.id_lote_entrada = ipl.id_lote
  JOIN brexa_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
  JOIN brexa_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  LEFT JOIN brexa_mat.nota_saida ns ON ns.sequencial_pedido = p.sequencial_pedido AND ns.situacao = 'I'
  LEFT JOIN LATERAL (SELECT e.codigo_ean FROM brexa_ven.produto_ean e
                      WHERE e.sequencial_produto = pr.sequencial_produto AND e.padrao = '13'
                        AND e.codigo_empresa = p.codigo_empresa
                      ORDER BY e.id_produto_ean LIMIT 1) ean ON true
 WHERE p.sequencial_pedido = :PEDIDO AND )SQL" GRUPO_PARTICIPA("c") R"SQL(
 ORDER BY ipl.id_item_pedido_lote)SQL";

// Mode "N": the slaughter date and SIF of a box's raw material, made here or received.
const char* const kSqlMateriaPrima = R"SQL(SELECT sif, data_abate FROM (
  SELECT 1 ordem, op.sif, coalesce(l.data_abate, op.data_abate) data_abate
    FROM brexa_pcp.lote_entrada l
    JOIN brexa_pcp.ordem_producao op ON op.id_tabela_pcp = l.id_tabela_pcp
   WHERE l.id_lote_entrada = :LOTE AND l.id_item_recepcao_produto IS NULL
  UNION ALL
  SELECT 2, irp.sif, coalesce(l.data_abate, irp.data_abate)
    FROM brexa_pcp.lote_entrada l
    JOIN brexa_ven.item_recepcao_produto irp ON irp.id_item_recepcao_produto = l.id_item_recepcao_produto
   WHERE l.id_lote_entrada = :LOTE) m ORDER BY ordem LIMIT 1)SQL";

// A schema of this database, or its image through database link `link` ("<link>_<schema>",
// quoted: the link's name comes from a table, and is used only once it names a configured link).
QString esquema(const char* nome, const QString& link) {
    // No link: the plain local schema name, unquoted.
    if (link.isEmpty()) return QLatin1String(nome);
    // For example link "Filial1" and brexa_pec give "\"filial1_brexa_pec\"". The name is
    // lower-cased to match the schema that kSqlLinkConfigurado looks for, and it is quoted because
    // it is spliced into the statement text.
    return QLatin1Char('"') + link.toLower() + QLatin1Char('_') + QLatin1String(nome) + QLatin1Char('"');
}

// A statement's schema marks ("%PEC%" and its kin) as the schemas through the link, or the local ones.
QString comEsquemas(QString sql, const QString& link) {
    // Only these four marks are replaced. Schemas written out literally in a statement (brexa_pcp,
    // brexa_pec.pesagem_desossa) always stay local, even in the linked part.
    sql.replace(QStringLiteral("%PEC%"), esquema("brexa_pec", link));
    sql.replace(QStringLiteral("%VEN%"), esquema("brexa_ven", link));
    sql.replace(QStringLiteral("%FIN%"), esquema("brexa_fin", link));
    sql.replace(QStringLiteral("%FIS%"), esquema("brexa_fis", link));
    return sql;
}

// The columns of an entry row; `t` the table the entry names, `pd` the weighing it was deboned in.
QString colunasEntrada(const char* t, const char* pd) {
    // Every UNION part of sqlEntradas is built from this one list, so all parts have the same
    // columns. The positions matter: ORDER BY 1, 11, 2, 4, 12 means production table, weighing,
    // slaughter date, slaughter sequence and quarter name. Inserting a column before position 12
    // shifts that sort. The carcass weight is peso1 for half "1" and peso2 for any other half. A
    // property with no tax number gets the owner entity's name as its corporate name and the
    // owner's CPF/CNPJ as its number.
    return QStringLiteral(
               "SELECT %1.id_tabela_pcp numero_pedido, la.data data_abate, la.sequencia lote_abate, "
               "ra.sequencia_abate, ra.sexo, ra.numero_dentes, q.banda, qc.descricao acabamento, "
               "CASE WHEN q.banda = '1' THEN cp.peso1 ELSE cp.peso2 END peso_carcaca, "
               "%2.data_movimento data_desossa, %2.id_pesagem_desossa lote_desossa, f.descricao nome_quarto, "
               "ea.sif sif_frigorifico, ea.razao_social razao_frigorifico, brexa.so_numero(ea.cgc) cnpj_frigorifico, "
               "ea.uf uf_frigorifico, ea.cidade municipio_frigorifico, pr.descricao nome_propriedade, "
               "CASE WHEN pr.cnpj_propriedade IS NULL THEN en.nome ELSE pr.descricao END razao_propriedade, "
               "brexa.so_numero(coalesce(pr.cnpj_propriedade, en.cpf_cnpj)) cnpj_propriedade, ci.uf uf_propriedade, "
               "ci.descricao municipio_propriedade, CAST(ci.latitude AS varchar) latitude, "
               "CAST(ci.longitude AS varchar) longitude, pr.nirf, pr.numero_car, "
               "pr.id_propriedade_rural, "
               "(SELECT max(nf.numero) FROM %PEC%.recebimento_gado rg JOIN %PEC%.nota_fiscal_produtor nf "
               "ON nf.id_recebimento_gado = rg.id_recebimento_gado WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) nf_propriedade, "
               "(SELECT max(g.numero) FROM %PEC%.recebimento_gado rg JOIN %PEC%.gta g "
               "ON g.id_recebimento_gado = rg.id_recebimento_gado WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) gta, "
               "lc.codigo_sif sif_desossa, "
               "(SELECT max(ge.descricao) FROM %PEC%.recebimento_gado rg "
               "JOIN %PEC%.item_recebimento_gado irg ON irg.id_recebimento_gado = rg.id_recebimento_gado "
               "JOIN %PEC%.especie_gado eg ON eg.id_especie_gado = irg.id_especie_gado "
               "JOIN %PEC%.grupo_especie ge ON ge.id_grupo_especie = eg.id_grupo_especie "
               "WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) tipo_proteina ")
        .arg(QLatin1String(t), QLatin1String(pd));
}

// The chain from a quartering's slaughter registration to the property.
const char* const kCadeiaAbate =
    "JOIN %PEC%.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate "
    "JOIN %PEC%.carcaca_pesagem cp ON cp.id_registro_abate = ra.id_registro_abate "
    "JOIN %PEC%.qualidade_carcaca qc ON qc.id_qualidade_carcaca = ra.id_qualidade_carcaca "
    "JOIN %PEC%.lote_abate la ON la.id_lote_abate = ra.id_lote_abate "
    "JOIN %PEC%.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado "
    "JOIN %PEC%.propriedade_rural pr ON pr.id_propriedade_rural = oc.id_propriedade_rural "
    "JOIN %FIS%.empresa ea ON ea.codigo_empresa = ra.codigo_empresa ";

// The whole-carcass part (the weighing consumed a quartered lot), with the slaughter chain read
// locally or through `link`.
QString parteInteira(const QString& link) {
    // The weighing and the quartered lot are read locally; only the %PEC%/%VEN%/%FIN%/%FIS% chain
    // follows `link`. The owner comes from the property's entity. Zip code and city are LEFT
    // JOINed, so a property without a known city keeps its row with empty location columns.
    return comEsquemas(colunasEntrada("t", "pd") +
                           QStringLiteral("FROM brexa_pcp.tabela_pcp t "
                                          "JOIN brexa_pcp.familia f ON f.id_familia = t.id_familia "
                                          "JOIN brexa_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp "
                                          "JOIN brexa_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao "
                                          "JOIN brexa_pcp.lote_entrada lc ON lc.id_lote_entrada = pd.id_lote_entrada "
                                          "JOIN brexa_pcp.quarteio q ON q.id_quarteio = lc.id_quarteio ") +
                           QLatin1String(kCadeiaAbate) +
                           QStringLiteral("JOIN %VEN%.entidade en ON en.id_entidade = pr.id_entidade "
                                          "LEFT JOIN %FIN%.cep ce ON ce.cep = pr.cep "
                                          "LEFT JOIN %FIN%.cidade ci ON ci.id_cidade = ce.codigo_cidade "
                                          "WHERE t.id_tabela_pcp = ANY(CAST(:TABELAS AS numeric[]))"),
                       link);
}

// The entries of the production tables: the whole-carcass part locally, again through the link
// of the unit the raw material came from (when there is one), and the lesser cuts (the weighing
// consumed a lot of an earlier production, whose own weighing consumed the quartered lot).
QString sqlEntradas(const QString& link = {}) {
    // The lesser-cut part is always local (empty link). Its owner comes from the purchase order's
    // owner entity, and its zip code and city are inner joins, so a property without a known city
    // yields no row here.
    const QString menor =
        comEsquemas(colunasEntrada("t2", "pd2") +
                        QStringLiteral("FROM brexa_pcp.tabela_pcp t "
                                       "JOIN brexa_pcp.familia f ON f.id_familia = t.id_familia "
                                       "JOIN brexa_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp "
                                       "JOIN brexa_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao "
                                       "JOIN brexa_pcp.lote_entrada lc ON lc.id_lote_entrada = pd.id_lote_entrada AND lc.id_quarteio IS NULL "
                                       "JOIN brexa_pcp.tabela_pcp t2 ON t2.id_tabela_pcp = lc.id_tabela_pcp "
                                       "JOIN brexa_pcp.ordem_producao op2 ON op2.id_tabela_pcp = t2.id_tabela_pcp "
                                       "JOIN brexa_pec.pesagem_desossa pd2 ON pd2.id_ordem_producao = op2.id_ordem_producao "
                                       "JOIN brexa_pcp.lote_entrada lc2 ON lc2.id_lote_entrada = pd2.id_lote_entrada "
                                       "JOIN brexa_pcp.quarteio q ON q.id_quarteio = lc2.id_quarteio ") +
                        QLatin1String(kCadeiaAbate) +
                        QStringLiteral("JOIN %VEN%.entidade en ON en.id_entidade = oc.id_entidade_proprietario "
                                       "JOIN %FIN%.cep ce ON ce.cep = pr.cep "
                                       "JOIN %FIN%.cidade ci ON ci.id_cidade = ce.codigo_cidade "
                                       "WHERE t.id_tabela_pcp = ANY(CAST(:TABELAS AS numeric[]))"),
                    QString());
    // UNION rather than UNION ALL, so a row that the local and linked whole-carcass parts both
    // return is kept once.
    QString sql = parteInteira(QString());
    if (!link.isEmpty()) sql += QStringLiteral(" UNION ") + parteInteira(link);
    return sql + QStringLiteral(" UNION ") + menor + QStringLiteral(" ORDER BY 1, 11, 2, 4, 12");
}

// The link of the unit the order's received raw material came from.
const char* const kSqlLinkOrigem =
    "SELECT u.dblink FROM brexa_ven.consistencia_item_recepcao cir "
    "JOIN brexa.unidade u ON u.codigo_empresa = cir.codigo_empresa_origem AND u.dblink IS NOT NULL "
    "WHERE cir.sequencial_pedido = :PEDIDO ORDER BY cir.id_consistencia_item_recepcao, u.codigo_unidade LIMIT 1";
// A link is configured when the database holds its image of the slaughter schema.
const char* const kSqlLinkConfigurado =
    "SELECT count(*) FROM pg_namespace WHERE nspname = lower(CAST(:LINK AS varchar)) || '_brexa_pec'";

// The order's link, when it names a configured one; "" otherwise.
QString linkDoPedido(qint64 pedido) {
    // Runs on the default session, like the order queries it serves.
    db::Query q;
    q.setSQL(QString::fromLatin1(kSqlLinkOrigem));
    q.paramByName(QStringLiteral("PEDIDO")).setAsInteger(pedido);
    q.open();
    // No reception of this order came from a unit with a link: the entries are read locally only.
    if (q.eof()) return {};
    // The first origin by reception id, then by unit code; surrounding blanks are dropped before
    // checking the name.
    const QString link = q.field(0).asString().trimmed();
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,29}$"));
    // The name goes into the statement text as part of a schema name, so only a letter followed by
    // up to 29 letters, digits or underscores passes. Anything else is treated as no link.
    if (!nome.match(link).hasMatch()) return {};
    db::Query c;
    c.setSQL(QString::fromLatin1(kSqlLinkConfigurado));
    c.paramByName(QStringLiteral("LINK")).setAsString(link);
    c.open();
    // Used only when this database holds the link's image of the slaughter schema; an unknown link
    // falls back to local-only entries.
    return c.field(0).asInteger() > 0 ? link : QString();
}

// Update-then-insert pair used by grava; the insert runs only when no manifest row exists yet.
const char* const kSqlGravaRomaneio =
    "UPDATE brexa_ven.safetrace SET xml_remessa = :XML, data_geracao = brexa.sysdate(), usuario_geracao = :USUARIO "
    "WHERE sequencial_romaneio = :ROMANEIO";
// A new row starts with situacao 'E' and enviado_manual 0; kSqlMarca later sets the situation.
const char* const kSqlInsereRomaneio =
    "INSERT INTO brexa_ven.safetrace (id_safetrace, sequencial_romaneio, xml_remessa, data_geracao, usuario_geracao, "
    "situacao, enviado_manual) VALUES (nextval('brexa_ven.sq_safetrace'), :ROMANEIO, :XML, brexa.sysdate(), :USUARIO, 'E', 0)";
// Same pattern per order. The key is bound as text by grava.
const char* const kSqlGravaPedido =
    "UPDATE brexa_ven.safetrace_pedido SET xml_remessa = :XML, data_geracao = brexa.sysdate(), usuario_geracao = :USUARIO "
    "WHERE sequencial_pedido = :PEDIDO";
const char* const kSqlInserePedido =
    "INSERT INTO brexa_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido, xml_remessa, data_geracao, "
    "usuario_geracao, situacao, enviado_manual) VALUES (nextval('brexa_ven.sq_safetrace_pedido'), :PEDIDO, :XML, "
    "brexa.sysdate(), :USUARIO, 'E', 0)";

// The stored XML of one order of the manifest, one delivery per row in row-id order. Unlike
// kSqlPedidos, this checks the order's own customer flag rather than its group's, so an order of a
// participating group whose own customer is inactive is not delivered.
const char* const kSqlXmlEntrega =
    "SELECT sp.xml_remessa FROM brexa_ven.safetrace_pedido sp "
    "JOIN brexa_ven.pedido p ON CAST(p.sequencial_pedido AS varchar) = sp.sequencial_pedido "
    "JOIN brexa_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE sp.sequencial_pedido = :PEDIDO AND p.sequencial_romaneio = :ROMANEIO "
    "AND coalesce(sp.xml_remessa, '') <> '' AND c.ativo_safe_trace = 1 ORDER BY sp.id_safetrace_pedido";

// Every situation is written, but the send date and user change only for 'E'; a 'P' mark keeps the
// last send's date and user.
const char* const kSqlMarca =
    "UPDATE brexa_ven.safetrace SET situacao = CAST(:SITUACAO AS varchar), "
    "data_envio = CASE WHEN CAST(:SITUACAO AS varchar) = 'E' THEN brexa.sysdate() ELSE data_envio END, "
    "usuario_envio = CASE WHEN CAST(:SITUACAO AS varchar) = 'E' THEN CAST(:USUARIO AS varchar) ELSE usuario_envio END "
    "WHERE sequencial_romaneio = :ROMANEIO";

// The notification template chosen in the settings. With no match, NotificaFalhaSafeTrace falls
// back to its own subject and text.
const char* const kSqlModeloNotificacao =
    "SELECT pn.remetente_default, pn.id_processo_notificacao, a.assunto, a.mensagem FROM brexa.auto_texto a "
    "JOIN brexa.processo_notificacao pn ON pn.id_processo_notificacao = a.id_processo_notificacao "
    "WHERE a.id_auto_texto = :ID_AUTO_TEXTO";
// The manifest's first export row id, used as the notification's key.
const char* const kSqlIdSafeTrace =
    "SELECT id_safetrace FROM brexa_ven.safetrace WHERE sequencial_romaneio = :ROMANEIO ORDER BY id_safetrace LIMIT 1";
// A queued e-mail (tipo 'E', enviado 0) pointing at the manifest's export row through
// tabela/chave.
const char* const kSqlNotificacaoSafeTrace =
    "INSERT INTO brexa.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, "
    "remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa) VALUES "
    "(nextval('brexa.sq_notificacao'), :ID_PROCESSO, CAST(brexa.sysdate() AS date), :USUARIO, 'E', :REMETENTE, "
    ":DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'BREXA_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA)";

// Every failure of this unit leaves as ErroIntegracao with a clerk's text.
[[noreturn]] void erroSafeTrace(const QString& texto) {
    throw ErroIntegracao(texto);
}

// A null field gives an empty string, written later as an empty element. Otherwise the result is
// "yyyy-MM-dd HH:mm:ss UTC", or "yyyy-MM-dd UTC" without the time. The field's wall-clock value is
// labelled UTC as it stands, with no conversion.
QString dataUtc(const db::Field& f, bool comHora) {
    if (f.isNull()) return {};
    const db::WallClock v = f.asWallClock();
    return v.date().toString(QStringLiteral("yyyy-MM-dd")) +
           (comHora ? QLatin1Char(' ') + v.time().toString(QStringLiteral("HH:mm:ss")) : QString()) +
           QStringLiteral(" UTC");
}

// A tax number or EAN as the service's 64-bit integer; an empty one is 0.
qint64 numero64(const QString& texto, const QString& campo) {
    // Blank text is 0, so an absent tax number or product code goes out as 0 rather than failing.
    if (texto.trimmed().isEmpty()) return 0;
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // Anything else that toLongLong rejects (letters, separators, out of range) stops the export.
    // The message quotes at most 40 characters of the value and names the field.
    if (!ok) erroSafeTrace(QObject::tr("\"%1\" não é um número válido para %2.").arg(texto.left(40), campo));
    return n;
}

// The company's settings as the export uses them. ligado defaults to false, so a missing settings
// row means "do not export".
struct ParametrosSafeTrace {
    bool ligado = false;
    QString url, usuario, senha, destinatario;
    qint64 idAutoTexto = 0;
};

ParametrosSafeTrace leParametrosSafeTrace(qint64 empresa) {
    db::Query q;
    q.setSQL(QString::fromLatin1(kSqlParametrosSafeTrace));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    q.open();
    ParametrosSafeTrace p;
    if (q.eof()) return p;
    const auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
    // Only an explicit 1 switches the integration on; null or any other value leaves it off.
    p.ligado = !campo("integra_safe_trace").isNull() && campo("integra_safe_trace").asInteger() == 1;
    p.url = campo("url_safe_trace").asString();
    p.usuario = campo("usuario_safe_trace").asString();
    p.senha = campo("senha_safe_trace").asString();
    p.destinatario = campo("destinatario_safe_trace").asString();
    // A null template id becomes 0; the template query then finds nothing and the defaults are
    // used.
    p.idAutoTexto = campo("id_auto_texto_safe_trace").isNull() ? 0 : campo("id_auto_texto_safe_trace").asInteger();
    return p;
}

// --- XML ------------------------------------------------------------------------------------------

void texto(QXmlStreamWriter& w, const char* nome, const QString& valor) {
    // An empty value still writes its element, self-closed (e.g. <nomeProduto/>), so the element
    // set never depends on the data.
    if (valor.isEmpty()) w.writeEmptyElement(QLatin1String(nome));
    else w.writeTextElement(QLatin1String(nome), valor);
}

void numero(QXmlStreamWriter& w, const char* nome, qint64 valor) {
    // Numbers are always written as text, including 0 for an absent tax number or code.
    w.writeTextElement(QLatin1String(nome), QString::number(valor));
}

void escreveCaixa(QXmlStreamWriter& w, const CaixaSafeTrace& c) {
    // Child order fixes the service's box layout. loteDesossa is a nested element whose single
    // child inter holds the slaughter date.
    w.writeStartElement(QStringLiteral("caixa"));
    numero(w, "codigoArquivo", c.codigoArquivo);
    texto(w, "numeroPedido", c.numeroPedido);
    numero(w, "codigoProduto", c.codigoProduto);
    texto(w, "nomeProduto", c.nomeProduto);
    texto(w, "pesoLiquidoProduto", c.pesoLiquidoProduto);
    texto(w, "idCaixa", c.idCaixa);
    texto(w, "dataDesossa", c.dataDesossa);
    w.writeStartElement(QStringLiteral("loteDesossa"));
    texto(w, "inter", c.loteDesossa.inter);
    w.writeEndElement();
    texto(w, "sifFrigorifico", c.sifFrigorifico);
    texto(w, "numeroNota", c.numeroNota);
    texto(w, "palete", c.palete);
    numero(w, "cnpjDestino", c.cnpjDestino);
    w.writeEndElement();
}

void escreveEntrada(QXmlStreamWriter& w, const EntradaSafeTrace& e) {
    // Element names and their order are the service's entry layout; spellings such as
    // razaosocialFrigorifico are written exactly as they stand.
    w.writeStartElement(QStringLiteral("entrada"));
    numero(w, "codigoArquivo", e.codigoArquivo);
    texto(w, "numeroPedido", e.numeroPedido);
    texto(w, "dataAbate", e.dataAbate);
    texto(w, "loteAbate", e.loteAbate);
    texto(w, "sequencialAbateLote", e.sequencialAbateLote);
    texto(w, "sexo", e.sexo);
    texto(w, "idBanda", e.idBanda);
    numero(w, "qtdeDentes", e.qtdeDentes);
    texto(w, "acabamento", e.acabamento);
    texto(w, "pesoCarcacaQuente", e.pesoCarcacaQuente);
    texto(w, "dataDesossa", e.dataDesossa);
    texto(w, "loteDesossa", e.loteDesossa);
    texto(w, "nomeQuarto", e.nomeQuarto);
    texto(w, "sifFrigorifico", e.sifFrigorifico);
    texto(w, "razaosocialFrigorifico", e.razaosocialFrigorifico);
    numero(w, "cnpjFrigorifico", e.cnpjFrigorifico);
    texto(w, "ufFrigorifico", e.ufFrigorifico);
    texto(w, "municipioFrigorifico", e.municipioFrigorifico);
    texto(w, "nomePropriedade", e.nomePropriedade);
    texto(w, "razaoSocialPropriedade", e.razaoSocialPropriedade);
    numero(w, "cnpjPropriedade", e.cnpjPropriedade);
    texto(w, "ufPropriedade", e.ufPropriedade);
    texto(w, "nirfPropriedade", e.nirfPropriedade);
    texto(w, "municipioPropriedade", e.municipioPropriedade);
    texto(w, "latitudePropriedade", e.latitudePropriedade);
    texto(w, "longitudePropriedade", e.longitudePropriedade);
    texto(w, "CAR", e.CAR);
    texto(w, "codPropriedade", e.codPropriedade);
    texto(w, "nfPropriedade", e.nfPropriedade);
    texto(w, "GTA", e.GTA);
    texto(w, "sifDesossa", e.sifDesossa);
    w.writeEndElement();
}

void escrevePedido(QXmlStreamWriter& w, const PedidoSafeTrace& p) {
    // The order's header fields, then all entries, then all boxes. Both containers are written
    // even when empty.
    w.writeStartElement(QStringLiteral("pedido"));
    texto(w, "tipoProteina", p.tipoProteina);
    texto(w, "numeroPedido", p.numeroPedido);
    texto(w, "emailRetorno", p.emailRetorno);
    texto(w, "sifFrigorifico", p.sifFrigorifico);
    texto(w, "siglaWebService", p.siglaWebService);
    w.writeStartElement(QStringLiteral("entradas"));
    for (const EntradaSafeTrace& e : p.entradas) escreveEntrada(w, e);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("caixas"));
    for (const CaixaSafeTrace& c : p.caixas) escreveCaixa(w, c);
    w.writeEndElement();
    w.writeEndElement();
}

// Written as literal text ahead of the writer's output, with CRLF. The writers never call
// writeStartDocument, so this is the only declaration.
const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\"?>\r\n");

// --- Building -------------------------------------------------------------------------------------

PedidoSafeTrace montaPedido(db::Query& pedidos, const QString& modo) {
    // Reads the current row of the caller's order query; the caller advances it.
    const auto cp = [&pedidos](const char* nome) -> db::Field& {
        return pedidos.fieldByName(QString::fromLatin1(nome));
    };
    PedidoSafeTrace p;
    const qint64 numeroPedido = cp("sequencial_pedido").asInteger();
    p.numeroPedido = QString::number(numeroPedido);
    p.sifFrigorifico = cp("sif").asString();
    p.emailRetorno = cp("destinatario_safe_trace").asString();
    // Every order declares this same service code.
    p.siglaWebService = QStringLiteral("SAFETRACE");

    db::Query caixas;
    caixas.setSQL(QString::fromUtf8(kSqlCaixas));
    caixas.paramByName(QStringLiteral("PEDIDO")).setAsInteger(numeroPedido);
    caixas.open();
    db::Query materia;
    // Prepared once and re-opened per box, only in mode "N".
    materia.setSQL(QString::fromLatin1(kSqlMateriaPrima));
    QStringList tabelas;
    const auto cc = [&caixas](const char* nome) -> db::Field& { return caixas.fieldByName(QString::fromLatin1(nome)); };
    for (; !caixas.eof(); caixas.next()) {
        CaixaSafeTrace c;
        // Field widths are cut here: order 10, product code 13, name 25, box 15 characters.
        c.numeroPedido = cc("sequencial_pedido").asString().left(10);
        // The code is cut to 13 characters before conversion; a code with non-digits raises
        // through numero64.
        c.codigoProduto = numero64(cc("codigo_produto").asString().left(13), QObject::tr("o código do produto"));
        c.nomeProduto = cc("descricao").asString().left(25);
        c.pesoLiquidoProduto = cc("peso").isNull() ? QString() : PesoSafeTrace(cc("peso").asDecimal());
        c.idCaixa = cc("numero_caixa").asString().left(15);
        c.dataDesossa = dataUtc(cc("data_producao"), true);
        // Mode "S" (slaughter registrations exist here): the lot row itself carries the slaughter
        // date and SIF.
        if (modo == QLatin1String("S")) {
            c.loteDesossa.inter = dataUtc(cc("data_abate"), false);
            c.sifFrigorifico = cc("codigo_sif").asString();
        } else {
            // Mode "N": the box's raw material gives them. Own production is preferred over
            // reception, and if neither matches, both fields stay empty.
            materia.close();
            materia.paramByName(QStringLiteral("LOTE")).setAsInteger(cc("id_lote_entrada").asInteger());
            materia.open();
            if (!materia.eof()) {
                c.loteDesossa.inter = dataUtc(materia.fieldByName(QStringLiteral("data_abate")), false);
                c.sifFrigorifico = materia.fieldByName(QStringLiteral("sif")).asString();
            }
        }
        c.numeroNota = cc("nota_saida").asString();
        c.palete = cc("id_pallet_expedicao").asString();
        c.cnpjDestino = numero64(cc("cnpj_destino").asString(), QObject::tr("o CNPJ do destinatário"));
        // Collects the box's production tables without duplicates, in first-seen order. They
        // select the entries below.
        if (!cc("id_tabela_pcp").isNull()) {
            const QString t = cc("id_tabela_pcp").asString();
            if (!tabelas.contains(t)) tabelas << t;
        }
        p.caixas << c;
    }
    // An order with no boxes is returned without entries and with an empty tipoProteina, skipping
    // the link lookup and the entries query.
    if (p.caixas.isEmpty()) return p;

    db::Query entradas;
    entradas.setSQL(sqlEntradas(linkDoPedido(numeroPedido)));
    // The production tables go bound, as one array.
    entradas.paramByName(QStringLiteral("TABELAS")).setAsString(QLatin1Char('{') + tabelas.join(QLatin1Char(',')) +
                                                                QLatin1Char('}'));
    // The tables are bound as one array literal, e.g. tables 15 and 22 give "{15,22}", which the
    // statement CASTs to numeric[]. The link decides whether the linked whole-carcass part is
    // added.
    entradas.open();
    const auto ce = [&entradas](const char* nome) -> db::Field& {
        return entradas.fieldByName(QString::fromLatin1(nome));
    };
    for (; !entradas.eof(); entradas.next()) {
        EntradaSafeTrace e;
        e.numeroPedido = ce("numero_pedido").asString();
        e.dataAbate = dataUtc(ce("data_abate"), true);
        e.loteAbate = ce("lote_abate").asString();
        e.sequencialAbateLote = ce("sequencia_abate").asString();
        e.sexo = ce("sexo").asString();
        e.idBanda = ce("banda").asString();
        // A null tooth count is written as 0.
        e.qtdeDentes = qint32(ce("numero_dentes").isNull() ? 0 : ce("numero_dentes").asInteger());
        e.acabamento = ce("acabamento").asString();
        e.pesoCarcacaQuente = ce("peso_carcaca").isNull() ? QString() : PesoSafeTrace(ce("peso_carcaca").asDecimal());
        e.dataDesossa = dataUtc(ce("data_desossa"), true);
        e.loteDesossa = ce("lote_desossa").asString();
        e.nomeQuarto = ce("nome_quarto").asString();
        e.sifFrigorifico = ce("sif_frigorifico").asString();
        e.razaosocialFrigorifico = ce("razao_frigorifico").asString();
        e.cnpjFrigorifico = numero64(ce("cnpj_frigorifico").asString(), QObject::tr("o CNPJ do frigorífico"));
        e.ufFrigorifico = ce("uf_frigorifico").asString();
        e.municipioFrigorifico = ce("municipio_frigorifico").asString();
        e.nomePropriedade = ce("nome_propriedade").asString();
        e.razaoSocialPropriedade = ce("razao_propriedade").asString();
        e.cnpjPropriedade = numero64(ce("cnpj_propriedade").asString(), QObject::tr("o CNPJ da propriedade"));
        e.ufPropriedade = ce("uf_propriedade").asString();
        e.nirfPropriedade = ce("nirf").asString();
        e.municipioPropriedade = ce("municipio_propriedade").asString();
        e.latitudePropriedade = ce("latitude").asString();
        e.longitudePropriedade = ce("longitude").asString();
        e.CAR = ce("numero_car").asString();
        e.codPropriedade = ce("id_propriedade_rural").asString();
        e.nfPropriedade = ce("nf_propriedade").asString();
        e.GTA = ce("gta").asString();
        e.sifDesossa = ce("sif_desossa").asString();
        // Overwritten on every entry row, so the order keeps the protein type of the last row in
        // the statement's sort order.
        p.tipoProteina = ce("tipo_proteina").asString();
        p.entradas << e;
    }
    return p;
}

// --- Storing, delivering, marking -----------------------------------------------------------------

// The database user of a session, as the rows record it.
QString usuarioDe(db::Database& conexao) {
    // Runs on the given session, so the recorded user is that session's login, upper-cased and
    // trimmed.
    db::Query u(conexao);
    u.setSQL(QStringLiteral("SELECT trim(upper(session_user))"));
    u.open();
    return u.field(0).asString();
}

// One write of the export on the private session, kept whatever the caller's transaction does.
template <typename F>
void unidade(db::Database& conexao, F&& passo) {
    // The step runs inside one unit of work on `conexao`. finish(true) is reached only when the
    // step returns; an exception leaves the unit before finish.
    db::Database::Unit u(conexao);
    passo();
    u.finish(true);
}

// Writes one XML row keyed by `chave`: update first, insert only if no row was updated. The key
// value is bound as text for both tables.
void grava(db::Database& conexao, const char* atualiza, const char* insere, const char* chave, qint64 valor,
           const QString& xml, const QString& usuario) {
    db::Query q(conexao);
    q.setSQL(QString::fromLatin1(atualiza));
    q.paramByName(QStringLiteral("XML")).setAsMemo(xml);
    q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
    q.paramByName(QString::fromLatin1(chave)).setAsString(QString::number(valor));
    q.execSQL();
    // A row already existing means the insert is skipped, so repeated exports rewrite the same row
    // instead of adding rows.
    if (q.rowsAffected() > 0) return;
    db::Query i(conexao);
    i.setSQL(QString::fromLatin1(insere));
    i.paramByName(QStringLiteral("XML")).setAsMemo(xml);
    i.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
    i.paramByName(QString::fromLatin1(chave)).setAsString(QString::number(valor));
    i.execSQL();
}

void GravaXMLSafeTrace(db::Database& conexao, const RomaneioSafeTrace& romaneio, qint64 numeroRomaneio) {
    // Both serializations finish before anything is written, so a serialization failure stores
    // nothing.
    QString xmlRomaneio;
    QList<QPair<qint64, QString>> xmlPedidos;
    try {
        // The manifest row gets the list of all orders in `romaneio`. EnviaSafeTrace passes a
        // one-order manifest per call, so each stored order rewrites the manifest row with that
        // order's list.
        xmlRomaneio = XMLPedidosSafeTrace(romaneio);
        for (const PedidoSafeTrace& p : romaneio.pedidos)
            xmlPedidos << qMakePair(p.numeroPedido.toLongLong(), XMLPedidoSafeTrace(p));
    } catch (const std::exception& e) {
        // Serialization failures (for instance an unrepresentable weight) get their own prefix,
        // apart from database failures.
        erroSafeTrace(QObject::tr("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") + TextoDaFalha(e));
    }
    try {
        const QString usuarioBanco = usuarioDe(conexao);
        // The manifest row and every order row are written in one unit on the export's session.
        unidade(conexao, [&] {
            grava(conexao, kSqlGravaRomaneio, kSqlInsereRomaneio, "ROMANEIO", numeroRomaneio, xmlRomaneio,
                  usuarioBanco);
            for (const auto& [pedido, xml] : xmlPedidos)
                grava(conexao, kSqlGravaPedido, kSqlInserePedido, "PEDIDO", pedido, xml, usuarioBanco);
        });
    } catch (const db::DatabaseError& e) {
        erroSafeTrace(QObject::tr("Erro na gravação do XML de Integração Safe Trace ") + e.message());
    }
}

// The loaded delivery library and the path it came from, kept so later sends reuse it.
struct BibliotecaCarregada {
    QString caminho;
    std::unique_ptr<QLibrary> biblioteca;
};

BibliotecaCarregada& bibliotecaCarregada() {
    // One per process, created on first use and kept until exit.
    static BibliotecaCarregada b;
    return b;
}

QString ChamaEnvioXML(const QString& url, const QString& xml, const QString& usuario, const QString& senha) {
    // The library comes only from the installation setting, never from a search path.
    const QString configurada =
        core::TDataModule_Library::installationSetting(QStringLiteral("SafeTrace/Biblioteca")).toString().trimmed();
    // Only the library the installation names, by its absolute path: never a file some folder
    // or the search path happens to hold.
    if (configurada.isEmpty() || !QDir::isAbsolutePath(configurada) || !QFileInfo::exists(configurada))
        erroSafeTrace(QObject::tr("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    BibliotecaCarregada& b = bibliotecaCarregada();
    // Loads again when the configured path changed or the cached library is not loaded. Otherwise
    // every send reuses the loaded one.
    if (b.caminho != configurada || !b.biblioteca || !b.biblioteca->isLoaded()) {
        auto nova = std::make_unique<QLibrary>(configurada);
        if (!nova->load()) erroSafeTrace(nova->errorString());
        // The previous library object is replaced only after the new one loaded, so a failed load
        // keeps the old cache entry.
        b.biblioteca = std::move(nova);
        b.caminho = configurada;
    }
    // The export's entry point, resolved on each send; a library without it stops the send with a
    // clear text.
    const auto envio = reinterpret_cast<EnvioXMLSafeTrace>(b.biblioteca->resolve("envioXML"));
    if (!envio)
        erroSafeTrace(QObject::tr("Falha na comunicação com o WebService Safe Trace ") +
              QObject::tr("a biblioteca não exporta envioXML."));
    // The address, user and password must be single-byte text: any character above U+00FF stops
    // the send. Otherwise the text is passed as Latin-1 bytes.
    const auto simples = [](const QString& t, const QString& nome) {
        for (const QChar c : t)
            if (c.unicode() > 0xFF)
                erroSafeTrace(QObject::tr("Falha na comunicação com o WebService Safe Trace ") +
                      QObject::tr("%1 tem caracteres fora da página de código da biblioteca.").arg(nome));
        return t.toLatin1();
    };
    const QByteArray u = simples(url, QObject::tr("o endereço")), us = simples(usuario, QObject::tr("o usuário")),
                     s = simples(senha, QObject::tr("a senha")), x = TextoCodigoPagina(xml);
    const char* resposta = envio(u.constData(), x.constData(), us.constData(), s.constData());
    // A null reply becomes an empty string; a reply is read as Latin-1.
    return resposta ? QString::fromLatin1(resposta) : QString();
}

QString EnviaXMLPedidoSafeTrace(db::Database& conexao, const ParametrosSafeTrace& p, qint64 romaneio,
                                qint64 pedido) {
    // Reads on the export's session, where GravaXMLSafeTrace committed, so the XML just stored is
    // visible.
    db::Query q(conexao);
    q.setSQL(QString::fromLatin1(kSqlXmlEntrega));
    // Bound as text to match the varchar order key.
    q.paramByName(QStringLiteral("PEDIDO")).setAsString(QString::number(pedido));
    q.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
    q.open();
    QStringList respostas;
    for (; !q.eof(); q.next()) {
        QString xml;
        // Any CR, LF or CRLF ending becomes CRLF and every line, the last included, ends with
        // CRLF. For example "a\nb" is sent as "a\r\nb\r\n".
        for (const QString& linha : q.field(0).asString().split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            xml += linha + QStringLiteral("\r\n");
        respostas << ChamaEnvioXML(p.url, xml, p.usuario, p.senha);
    }
    // Several stored rows give their replies joined by ", "; no row gives an empty reply.
    return respostas.join(QStringLiteral(", "));
}

void MarcaSituacaoSafeTrace(db::Database& conexao, qint64 romaneio, const QString& situacao) {
    // The user is read before the unit opens, then the mark is written in its own unit so it stays
    // committed.
    const QString usuario = usuarioDe(conexao);
    unidade(conexao, [&] {
        db::Query q(conexao);
        q.setSQL(QString::fromLatin1(kSqlMarca));
        q.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
        q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
        q.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
        q.execSQL();
    });
}

// Failures here are shown in a dialog and not raised, so the caller can still raise the export's
// own failure afterwards.
void NotificaFalhaSafeTrace(db::Database& conexao, const QString& destinatario, const QString& resposta,
                            qint64 empresa, qint64 idAutoTexto, qint64 romaneio) {
    try {
        db::Query modelo(conexao);
        modelo.setSQL(QString::fromLatin1(kSqlModeloNotificacao));
        modelo.paramByName(QStringLiteral("ID_AUTO_TEXTO")).setAsInteger(idAutoTexto);
        modelo.open();
        // Any template column reads as empty when the template was not found.
        const auto cm = [&modelo](const char* n) { return modelo.eof() ? QString() : modelo.fieldByName(QString::fromLatin1(n)).asString(); };
        db::Query id(conexao);
        id.setSQL(QString::fromLatin1(kSqlIdSafeTrace));
        id.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
        id.open();
        QString mensagem = cm("mensagem");
        if (mensagem.isEmpty())
            mensagem = QObject::tr("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
        // The service's reply (or empty) is appended to the template text. Then every
        // <SEQUENCIAL_ROMANEIO> mark, in any case, becomes the manifest number.
        mensagem += resposta;
        mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(romaneio), Qt::CaseInsensitive);
        QString assunto = cm("assunto");
        if (assunto.isEmpty()) assunto = QObject::tr("Falha envio/estrutura Integração Safe Trace");
        const QString usuario = usuarioDe(conexao);
        unidade(conexao, [&] {
            db::Query q(conexao);
            q.setSQL(QString::fromLatin1(kSqlNotificacaoSafeTrace));
            const QString processo = cm("id_processo_notificacao");
            q.paramByName(QStringLiteral("ID_PROCESSO")).setAsInteger(processo.isEmpty() ? 0 : processo.toLongLong());
            q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
            q.paramByName(QStringLiteral("REMETENTE")).setAsString(cm("remetente_default"));
            q.paramByName(QStringLiteral("DESTINATARIO")).setAsString(destinatario);
            q.paramByName(QStringLiteral("ASSUNTO")).setAsString(assunto);
            q.paramByName(QStringLiteral("MENSAGEM")).setAsMemo(mensagem);
            // 0 when the manifest has no export row yet, e.g. when the export failed before
            // anything was stored.
            q.paramByName(QStringLiteral("CHAVE")).setAsInteger(id.eof() ? 0 : id.field(0).asInteger());
            q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
            q.execSQL();
        });
    } catch (const std::exception& e) {
        MessageDlg(QObject::tr("Erro ao gerar Notificação. Erro: ") + TextoDaFalha(e), MsgDlgType::Error,
                   MsgDlgBtn::OK);
    }
}

} // namespace

QString PesoSafeTrace(const db::Decimal& peso) {
    // Rounded to 3 places and formatted as the service's fixed 10-character weight. 1234.5 gives
    // "1234.500", then the integer part is grouped as "1,234", giving " 1,234.500". -12.3456 gives
    // "   -12.346".
    const db::Decimal r = peso.rounded(3);
    db::Decimal abs = r.sign() < 0 ? -r : r;
    // Only up to 9,999.999 fits the layout; 10000 or more, in either sign, stops the export
    // instead of widening the field.
    if (abs >= db::Decimal(10000))
        erroSafeTrace(QObject::tr("O peso %1 não cabe no formato do serviço (até 9,999.999).").arg(r.toString()));
    QString digitos = abs.toString(); // "1234.500"
    const qsizetype ponto = digitos.indexOf(QLatin1Char('.'));
    QString inteiro = digitos.left(ponto);
    const QString decimais = digitos.mid(ponto + 1);
    // Only one group separator is ever needed, since the integer part has at most 4 digits.
    if (inteiro.size() > 3) inteiro.insert(inteiro.size() - 3, QLatin1Char(','));
    const QString texto = (r.sign() < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char('.') + decimais;
    // Padded on the left with spaces to 10 characters, the longest case being "-9,999.999".
    return texto.rightJustified(10, QLatin1Char(' '));
}

QByteArray TextoCodigoPagina(const QString& xml) {
    QByteArray saida;
    saida.reserve(xml.size());
    for (qsizetype i = 0; i < xml.size(); ++i) {
        const QChar c = xml.at(i);
        // Characters up to U+00FF pass as their single byte, i.e. Latin-1.
        if (c.unicode() <= 0xFF) {
            saida.append(char(c.unicode()));
            continue;
        }
        char32_t ponto = c.unicode();
        // A surrogate pair is combined into one code point, so an emoji is one reference rather
        // than two. A lone surrogate is written as its own unit.
        if (c.isHighSurrogate() && i + 1 < xml.size() && xml.at(i + 1).isLowSurrogate())
            ponto = QChar::surrogateToUcs4(c, xml.at(++i));
        // Any other character becomes a decimal character reference, e.g. U+20AC gives "&#8364;",
        // which keeps it readable in the XML while the bytes stay single-byte.
        saida += "&#" + QByteArray::number(quint32(ponto)) + ';';
    }
    return saida;
}

QString XMLPedidosSafeTrace(const RomaneioSafeTrace& romaneio) {
    // The manifest form: the declaration, then one <pedidos> root holding each order.
    QString saida = kDeclaracao;
    QXmlStreamWriter w(&saida);
    w.writeStartElement(QStringLiteral("pedidos"));
    for (const PedidoSafeTrace& p : romaneio.pedidos) escrevePedido(w, p);
    w.writeEndElement();
    return saida;
}

QString XMLPedidoSafeTrace(const PedidoSafeTrace& pedido) {
    // The single-order form: the declaration, then the <pedido> element as root.
    QString saida = kDeclaracao;
    QXmlStreamWriter w(&saida);
    escrevePedido(w, pedido);
    return saida;
}

RomaneioSafeTrace CriaRomaneioSafeTrace(qint64 empresa, qint64 romaneio, qint64 pedido) {
    // The company plays no part in building; the order query takes it from the order itself.
    Q_UNUSED(empresa);
    try {
        db::Query modo;
        modo.setSQL(QString::fromLatin1(kSqlModoAbate));
        modo.open();
        // Read once per call and applied to every order of this call.
        const QString m = modo.field(0).asString();
        db::Query pedidos;
        pedidos.setSQL(QString::fromLatin1(kSqlPedidos));
        pedidos.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
        pedidos.paramByName(QStringLiteral("PEDIDO")).setAsInteger(pedido);
        pedidos.open();
        RomaneioSafeTrace r;
        // Each row of the order query becomes one order, built while the query stays on that row.
        for (; !pedidos.eof(); pedidos.next()) r.pedidos << montaPedido(pedidos, m);
        return r;
    } catch (const std::exception& e) {
        // Any failure, database or format, comes out with one prefix and its own text.
        erroSafeTrace(QObject::tr("Erro na geração dos dados de Integração Safe Trace: ") + TextoDaFalha(e));
    }
}

void EnviaSafeTrace(QString& texto, bool gera, qint64 empresa, qint64 romaneio) {
    const ParametrosSafeTrace p = leParametrosSafeTrace(empresa);
    // Switched off (or no settings row): the export does nothing, raises nothing and leaves
    // `texto` as it was.
    if (!p.ligado) return;
    // Each missing setting is checked in this order and stops the export before any session opens
    // or row changes. The password is trimmed when read, so blanks alone count as missing.
    if (p.url.isEmpty()) erroSafeTrace(QObject::tr("URL do webservice não está parametrizado!"));
    if (p.usuario.isEmpty()) erroSafeTrace(QObject::tr("O Usuário do webservice não está parametrizado!"));
    if (p.senha.isEmpty()) erroSafeTrace(QObject::tr("A Senha do webservice não está parametrizado!"));
    if (p.destinatario.isEmpty())
        erroSafeTrace(QObject::tr("O email do destinatário de Notificação em caso de falha de envio/estrutura não está "
                          "parametrizado!"));
    std::unique_ptr<db::Database> conexao;
    QString resposta;
    try {
        // The export's own session: what it stores is committed there at once, so the delivery
        // reads it and the caller's transaction neither hides nor undoes it.
        conexao = core::CriaConexaoPrivada(QStringLiteral("SafeTrace"));
        // The order list is read on the default session, where the billing is visible; stored-XML
        // reads and all writes go through the private one.
        db::Query pedidos;
        pedidos.setSQL(QString::fromLatin1(kSqlPedidos));
        pedidos.paramByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
        pedidos.paramByName(QStringLiteral("PEDIDO")).setAsInteger(0);
        pedidos.open();
        db::Query guardado(*conexao);
        guardado.setSQL(QString::fromLatin1(kSqlXmlGuardado));
        for (; !pedidos.eof(); pedidos.next()) {
            const qint64 pedido = pedidos.fieldByName(QStringLiteral("sequencial_pedido")).asInteger();
            guardado.close();
            // Bound as text, like every safetrace_pedido key.
            guardado.paramByName(QStringLiteral("PEDIDO")).setAsString(QString::number(pedido));
            guardado.open();
            // Nothing stored for this order: the caller's stored text cannot be delivered, so the
            // order is rebuilt. `texto` stays cleared, so every later order in this call is
            // rebuilt as well.
            if (guardado.field(0).asInteger() == 0) texto.clear();
            // An order already stored is delivered as stored when the caller asks so; only what
            // was built is stored.
            if (texto.isEmpty()) {
                // The build is narrowed to this one order. With `gera` false the built order is
                // not stored, and the delivery below sends only what was already stored.
                const RomaneioSafeTrace r = CriaRomaneioSafeTrace(empresa, romaneio, pedido);
                if (gera) GravaXMLSafeTrace(*conexao, r, romaneio);
            }
            resposta = EnviaXMLPedidoSafeTrace(*conexao, p, romaneio, pedido);
            // The library answers in text. Any reply containing "FALHA", in any case, is a failure
            // for this order and stops the loop; the raise is caught below like any other failure.
            if (resposta.toUpper().contains(QStringLiteral("FALHA")))
                erroSafeTrace(resposta + QObject::tr(" Pedido: ") + QString::number(pedido));
            // Marked sent after each order, so a failure on a later order still turns the manifest
            // to pending in the handler.
            MarcaSituacaoSafeTrace(*conexao, romaneio, QStringLiteral("E"));
        }
    } catch (const std::exception& e) {
        // The failure text is taken first, since marking and notifying below may fail on their
        // own.
        const QString mensagem = TextoDaFalha(e);
        try {
            // A failure while opening the session leaves no session; a new one is tried for the
            // pending mark.
            if (!conexao) conexao = core::CriaConexaoPrivada(QStringLiteral("SafeTrace"));
            MarcaSituacaoSafeTrace(*conexao, romaneio, QStringLiteral("P"));
        } catch (const std::exception& m) {
            // A failed pending mark is only logged, so it does not hide the export's failure.
            qCWarning(lcSafeTrace) << "manifest not marked pending:" << m.what();
        }
        // The notification carries the last service reply (empty if the failure came earlier) and
        // goes to the recipient from the settings.
        if (conexao) NotificaFalhaSafeTrace(*conexao, p.destinatario, resposta, empresa, p.idAutoTexto, romaneio);
        if (conexao) conexao->close();
        // The raised text wraps the original failure, e.g. a "FALHA" reply with its order number.
        erroSafeTrace(QObject::tr("Falha no envio do XML. Erro: ") + mensagem);
    }
    // Reached only after the loop ran without a failure, so the session was opened.
    conexao->close();
}

QStringList sqlSafeTrace() {
    // Every statement the unit runs, with the entries in their local form (no link).
    return {QString::fromLatin1(kSqlParametrosSafeTrace), QString::fromLatin1(kSqlPedidos),
            QString::fromLatin1(kSqlXmlGuardado),         QString::fromLatin1(kSqlModoAbate),
            QString::fromUtf8(kSqlCaixas),                QString::fromLatin1(kSqlMateriaPrima),
            sqlEntradas(),                                QString::fromLatin1(kSqlGravaRomaneio),
            QString::fromLatin1(kSqlLinkOrigem),          QString::fromLatin1(kSqlLinkConfigurado),
            QString::fromLatin1(kSqlInsereRomaneio),      QString::fromLatin1(kSqlGravaPedido),
            QString::fromLatin1(kSqlInserePedido),        QString::fromLatin1(kSqlXmlEntrega),
            QString::fromLatin1(kSqlMarca),               QString::fromLatin1(kSqlModeloNotificacao),
            QString::fromLatin1(kSqlIdSafeTrace),         QString::fromLatin1(kSqlNotificacaoSafeTrace)};
}

} // namespace brexa::integrations
