/*
 * Builds and sends the stock-reclassification webhook message. Post_Reclassificacao first checks
 * that the webhook resource is enabled. It then runs sqlDocumento to find the header row of the
 * requested document kind (OP, NF, FAT or EP) and sqlItens to find its item lines. The header row
 * becomes a JSON object through LinhaParaJson, with the item rows attached under "itens" through
 * LinhasParaJson. That object is wrapped in the head from RetornaHeadJson and sent through the
 * connection's RequestJson. Both statements bind the same :ID and :TIPO, and each UNION branch is
 * guarded by its own :TIPO code, so only branches of the requested kind can return rows.
 */
#include "Reclassificacao.h"

#include "ConexaoIntegracao.h"

#include "db/decimal.h"
#include "db/query.h"
#include "db/wallclock.h"

#include <QObject>

namespace brexa::integrations {

namespace {
// This pair is used both to ask whether the resource is enabled and to look up its service name,
// so the two lookups stay consistent.
const QString kApiWebhooks = QStringLiteral("VexlantaWebhooks");
const QString kRecursoReclassificacao = QStringLiteral("Reclassificacao");

// Picks the JSON form of one column by its declared type. Numeric columns keep their exact decimal
// text, so a Decimal of 12.50 goes out as the number 12.50 rather than a rounded double. A null
// number becomes 0, while null booleans, dates, date-times and times become JSON null. Any type
// not listed falls to the default branch and is written as text through asString, with no null
// check.
ValorJson valorDoCampo(const db::Field& f) {
    using db::FieldType;
    switch (f.dataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Decimal:
        // A null amount and a zero amount look the same in the message.
        if (f.isNull()) return ValorJson::numero(QStringLiteral("0"));
        // Float uses 'g' with 17 significant digits, which is enough for a double to read back to
        // the same value.
        if (f.dataType() == FieldType::Float) return ValorJson::numero(QString::number(f.asFloat(), 'g', 17));
        return ValorJson::numero(f.asDecimal().toString());
    case FieldType::Boolean:
        if (f.isNull()) return ValorJson::nulo();
        return ValorJson::booleano(f.asBoolean());
    case FieldType::Date:
        if (f.isNull()) return ValorJson::nulo();
        return ValorJson::texto(f.asDate().toString(QStringLiteral("yyyy-MM-dd")));
    case FieldType::DateTime: {
        if (f.isNull()) return ValorJson::nulo();
        // The date and time are joined by one space, with seconds and no zone or fraction, in the
        // form yyyy-MM-dd HH:mm:ss.
        const db::WallClock w = f.asWallClock();
        return ValorJson::texto(w.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
                                w.time().toString(QStringLiteral("HH:mm:ss")));
    }
    case FieldType::Time:
        if (f.isNull()) return ValorJson::nulo();
        return ValorJson::texto(f.asTime().toString(QStringLiteral("HH:mm:ss")));
    default:
        return ValorJson::texto(f.asString());
    }
}
} // namespace

// Reads only the row the cursor is on; the caller positions it. Keys are the column names or SQL
// aliases in lower case, so the aliases in the statements below become the message keys directly.
ValorJson LinhaParaJson(const db::DataSet& dados) {
    ValorJson o = ValorJson::objeto();
    for (int i = 0; i < dados.fieldCount(); ++i) {
        const db::Field& f = dados.field(i);
        o.define(f.fieldName().toLower(), valorDoCampo(f));
    }
    return o;
}

// Calls first() before reading, so rows an earlier pass already consumed are included again. An
// empty dataset gives an empty array.
ValorJson LinhasParaJson(db::DataSet& dados) {
    ValorJson l = ValorJson::lista();
    dados.first();
    while (!dados.eof()) {
        l.acrescenta(LinhaParaJson(dados));
        dados.next();
    }
    return l;
}

// One SELECT per kind, each enabled only when :TIPO equals its code. Through EXISTS, each branch
// also requires the lines sqlItens reads: an OP must be a tabela_pcp row with operacao 'C', at
// least one production order and a planned item with an entry lot. The document column is a prefix
// plus the id: OP for OP, NE for NF, ROM for FAT and EP for EP. The NE number is the sequential
// note number. An empty result makes Post_Reclassificacao return OK without sending.
QString TReclassificacao::sqlDocumento() {
    return QStringLiteral(R"SQL(SELECT codigo_empresa, data, documento FROM (
  SELECT t.codigo_empresa, t.data_criacao data, 'OP' || CAST(t.id_tabela_pcp AS varchar) documento
    FROM brexa_pcp.tabela_pcp t
   WHERE :TIPO = 'OP' AND t.id_tabela_pcp = :ID AND t.operacao = 'C'
     AND EXISTS (SELECT 1 FROM brexa_pcp.ordem_producao op WHERE op.id_tabela_pcp = t.id_tabela_pcp)
     AND EXISTS (SELECT 1 FROM brexa_pcp.item_planejado ip
                   JOIN brexa_pcp.lote_entrada le ON le.id_item_planejado = ip.id_item_planejado
                  WHERE ip.id_tabela_pcp = t.id_tabela_pcp)
  UNION ALL
  SELECT n.codigo_empresa, n.data_entrada, 'NE' || CAST(n.sequencial_nota_entrada AS varchar)
    FROM brexa_mat.nota_entrada n
   WHERE :TIPO = 'NF' AND n.sequencial_nota_entrada = :ID
     AND EXISTS (SELECT 1 FROM brexa_ven.recepcao_produto r
                   JOIN brexa_ven.produto pr ON pr.sequencial_produto = r.sequencial_produto
                   JOIN brexa_pcp.composicao_produto c
                     ON r.sequencial_produto IN (c.sequencial_produto, c.sequencial_produto_pai)
                   JOIN brexa_ven.produto pp ON pp.sequencial_produto = c.sequencial_produto_pai
                   JOIN brexa_mat.item_entrada it ON it.sequencial_nota_entrada = n.sequencial_nota_entrada
                                                      AND it.codigo_material = pp.codigo_material
                  WHERE r.nota_entrada = n.nota_entrada AND r.serie = n.serie
                    AND r.codigo_fornecedor = n.codigo_fornecedor)
  UNION ALL
  SELECT p.codigo_empresa, p.data_emissao, 'ROM' || CAST(p.sequencial_romaneio AS varchar)
    FROM brexa_ven.pedido p
   WHERE :TIPO = 'FAT' AND p.sequencial_romaneio = :ID
     AND EXISTS (SELECT 1 FROM brexa_ven.item_pedido i
                   JOIN brexa_ven.item_pedido_lote lp ON lp.sequencial_item_pedido = i.sequencial_item_pedido
                   JOIN brexa_pcp.estoque e ON e.id_estoque = i.id_estoque
                   JOIN brexa_ven.produto pe ON pe.sequencial_produto = e.sequencial_produto
                   JOIN brexa_mat.material m ON m.codigo_material = pe.codigo_material
                  WHERE i.sequencial_pedido = p.sequencial_pedido AND m.tipo_item_efd IS NOT NULL)
  UNION ALL
  SELECT t.codigo_empresa, t.data_criacao, 'EP' || CAST(t.id_tabela_pcp AS varchar)
    FROM brexa_pcp.tabela_pcp t
   WHERE :TIPO = 'EP' AND t.id_tabela_pcp = :ID
     AND EXISTS (SELECT 1 FROM brexa_pcp.ordem_producao op
                   JOIN brexa_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao
                   JOIN brexa_pcp.composicao_produto c ON c.sequencial_produto_pai = op.sequencial_produto
                  WHERE op.id_tabela_pcp = t.id_tabela_pcp)
) documentos
ORDER BY data, documento)SQL");
}

// Each branch yields one raw line per lot, reception or weighing. The destination warehouse is
// always the origin warehouse, and both address columns are a single blank. The outer query drops
// lines whose origin and destination products are equal. IS DISTINCT FROM still keeps a line where
// only one side is null. It then sums quantity and weight per origin product, origin warehouse and
// destination product. For example, two FAT lots of the same pair weighing 10 and 12 become one
// line with quantidade 2 and peso 22.
QString TReclassificacao::sqlItens() {
    // In the NF branch, quantity depends on the product. It is the summed component quantity when
    // romaneio_composicao is 1. When apuracao_quantidade_expedida is non-zero, it is the
    // reception's quantity, or 1 when that is 0 or null. Otherwise it is 1. The EP branch only
    // takes outgoing stock movements with a positive quantity and movement class 'R'.
    return QStringLiteral(R"SQL(SELECT codigo_produto_origem, codigo_almoxarifado_origem, ' ' id_endereco_origem,
       codigo_produto_destino, codigo_almoxarifado_origem codigo_almoxarifado_destino, ' ' id_endereco_destino,
       sum(quantidade) quantidade, sum(peso) peso
  FROM (
  SELECT op.sequencial_produto codigo_produto_origem, le.codigo_almoxarifado codigo_almoxarifado_origem,
         ip.sequencial_produto codigo_produto_destino, 1 quantidade, le.peso
    FROM brexa_pcp.tabela_pcp t
    JOIN brexa_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp
    JOIN brexa_pcp.item_planejado ip ON ip.id_tabela_pcp = t.id_tabela_pcp
    JOIN brexa_pcp.lote_entrada le ON le.id_item_planejado = ip.id_item_planejado
   WHERE :TIPO = 'OP' AND t.id_tabela_pcp = :ID AND t.operacao = 'C'
  UNION ALL
  SELECT (SELECT max(pm.codigo_material)
            FROM brexa_ven.produto pm
            JOIN brexa_mat.item_entrada it ON it.codigo_material = pm.codigo_material
           WHERE it.sequencial_nota_entrada = n.sequencial_nota_entrada
             AND (pm.sequencial_produto = r.sequencial_produto
                  OR pm.sequencial_produto IN (SELECT c.sequencial_produto_pai FROM brexa_pcp.composicao_produto c
                                                WHERE c.sequencial_produto = r.sequencial_produto))),
         r.codigo_almoxarifado, pr.codigo_material,
         CASE WHEN pr.romaneio_composicao = 1
              THEN (SELECT coalesce(sum(c.quantidade), 0) FROM brexa_pcp.composicao_produto c
                     WHERE c.sequencial_produto_pai = r.sequencial_produto)
              WHEN coalesce(pr.apuracao_quantidade_expedida, 0) <> 0
              THEN coalesce(nullif(r.quantidade, 0), 1)
              ELSE 1 END,
         r.peso
    FROM brexa_mat.nota_entrada n
    JOIN brexa_ven.recepcao_produto r ON r.nota_entrada = n.nota_entrada AND r.serie = n.serie
                                     AND r.codigo_fornecedor = n.codigo_fornecedor
    JOIN brexa_ven.produto pr ON pr.sequencial_produto = r.sequencial_produto
   WHERE :TIPO = 'NF' AND n.sequencial_nota_entrada = :ID
  UNION ALL
  SELECT lp.sequencial_produto, lp.codigo_almoxarifado, e.sequencial_produto, 1, lp.peso
    FROM brexa_ven.pedido p
    JOIN brexa_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    JOIN brexa_ven.item_pedido_lote lp ON lp.sequencial_item_pedido = i.sequencial_item_pedido
    JOIN brexa_pcp.estoque e ON e.id_estoque = i.id_estoque
    JOIN brexa_ven.produto pe ON pe.sequencial_produto = e.sequencial_produto
    JOIN brexa_mat.material m ON m.codigo_material = pe.codigo_material
   WHERE :TIPO = 'FAT' AND p.sequencial_romaneio = :ID AND m.tipo_item_efd IS NOT NULL
  UNION ALL
  SELECT pf.codigo_material, pp.codigo_almoxarifado, op.sequencial_produto, 1, pd.peso
    FROM brexa_pcp.tabela_pcp t
    JOIN brexa_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp
    JOIN brexa_ven.produto pp ON pp.sequencial_produto = op.sequencial_produto
    JOIN brexa_pcp.composicao_produto c ON c.sequencial_produto_pai = op.sequencial_produto
    JOIN brexa_ven.produto pf ON pf.sequencial_produto = c.sequencial_produto
    JOIN brexa_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao
    JOIN brexa_mat.movimento_estoque mv ON mv.id_origem = pd.id_pesagem_desossa
                                       AND mv.id_documento = t.id_tabela_pcp
                                       AND mv.sequencial_produto = c.sequencial_produto
    JOIN brexa_mat.tipo_movimento_estoque tm ON tm.codigo_tipo_movimento = mv.codigo_tipo_movimento
   WHERE :TIPO = 'EP' AND t.id_tabela_pcp = :ID
     AND mv.entrada_saida = 'S' AND tm.classificacao = 'R' AND mv.quantidade > 0
  ) linhas
 WHERE codigo_produto_origem IS DISTINCT FROM codigo_produto_destino
 GROUP BY codigo_produto_origem, codigo_almoxarifado_origem, codigo_produto_destino
 ORDER BY codigo_produto_origem, codigo_produto_destino, codigo_almoxarifado_origem)SQL");
}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno) {
    try {
        TConexao conexao;
        // A disabled resource is reported as success, so nothing is queried or sent.
        if (!conexao.RecursoHabilitado(kApiWebhooks, kRecursoReclassificacao)) return QStringLiteral("OK");

        // A blank or non-numeric id is queried as 0 instead of failing here. The head gets
        // QString::number(id), so " 42 " is sent as 42, while RequestJson still receives the id
        // text as given.
        bool numero = false;
        const qint64 lido = AId_Reclassificacao.trimmed().toLongLong(&numero);
        const qint64 id = numero ? lido : 0;
        db::Query documento(conexao.Conexao());
        documento.setSQL(sqlDocumento());
        documento.paramByName(QStringLiteral("ID")).setAsInteger(id);
        documento.paramByName(QStringLiteral("TIPO")).setAsString(ATipoReclassificacao);
        documento.open();
        // No qualifying document means nothing to reclassify.
        if (documento.eof()) return QStringLiteral("OK");

        db::Query itens(conexao.Conexao());
        itens.setSQL(sqlItens());
        itens.paramByName(QStringLiteral("ID")).setAsInteger(id);
        itens.paramByName(QStringLiteral("TIPO")).setAsString(ATipoReclassificacao);
        itens.open();
        if (itens.eof()) {
            // A manifest whose shipped lots all keep their stock entry's product reclassified
            // nothing: there is nothing to tell the hub, and the undo of its billing goes on.
            if (ATipoReclassificacao == QLatin1String("FAT")) return QStringLiteral("OK");
            // For the other kinds, a document with no differing lines is reported as an error that
            // names the id exactly as received.
            return QObject::tr("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao;
        }

        const QString operacao = RetornaOperacao(AOperacao);
        const QString servico = conexao.RetornaNomeServico(kApiWebhooks, kRecursoReclassificacao);
        ValorJson mensagem = RetornaHeadJson(QStringLiteral("Reclassificacao"), operacao, QString::number(id));
        // open left documento on its first row, so only that row's codigo_empresa, data and
        // documento form the header object.
        ValorJson dados = LinhaParaJson(documento);
        dados.define(QStringLiteral("itens"), LinhasParaJson(itens));
        mensagem.define(QStringLiteral("dados"), std::move(dados));
        int status = 0;
        // The request always uses the verb letter I. The operation text in the head is the only
        // place AOperacao's meaning is carried in the message.
        return conexao.RequestJson(kApiWebhooks, QStringLiteral("I"), servico, AId_Reclassificacao, mensagem, status,
                                   AOperacao, AJsonRetorno);
    } catch (const ErroIntegracao& e) {
        return e.mensagem();
    } catch (const db::DatabaseError& e) {
        return e.message();
    }
}

} // namespace brexa::integrations
