/*
 * Builds the RPS text of a service invoice as TX2 lines in nfse.NFe and stores it on the invoice.
 * gerarNFSe first reads a print-data string from the receivable titles of the outgoing invoice,
 * because the header query takes it as a parameter. It then opens either the Birigui header query
 * or the generic one; both share the JUNCOES_RPS joins and the :id_nota_fiscal parameter, and the
 * single header row is written as field lines. Printer and e-mail lines follow, and for Birigui so
 * do the invoice and service-item blocks. Every query is opened inside gerarNFSe, and the only
 * state they share is the list, which is replaced at the start.
 */
#include "TX2NFSe.h"

#include "RegrasNFSe.h"
#include "RegrasSaidas.h"
#include "RotinasSaidas.h"
#include "SaidasEdoc.h"

#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

// Translates in the "brexa::edocs::TX2NFSe" context. The texts passed in are marked with
// QT_TRANSLATE_NOOP under the same context string, so the two must stay identical or the
// translation is not found.
QString trTX2(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::TX2NFSe", texto);
}

// The joins both RPS queries share: the invoice, its outgoing invoice, the company with its town,
// the taker with its town, the settings, and the sums over the service items (none: no row).
#define JUNCOES_RPS                                                                                     \
    "  FROM brexa_nfe.nota_fiscal n\n"                                                                  \
    "  JOIN brexa_mat.nota_saida s ON s.id_nota_fiscal = n.id_nota_fiscal\n"                             \
    "  JOIN brexa_fis.empresa e ON e.codigo_empresa = n.codigo_empresa\n"                               \
    "  LEFT JOIN brexa_fin.cep ec ON ec.cep = e.cep\n"                                                  \
    "  LEFT JOIN brexa_fin.cidade ce ON ce.id_cidade = ec.codigo_cidade\n"                              \
    "  LEFT JOIN brexa_ven.entidade d ON d.id_entidade = n.id_entidade_dest\n"                          \
    "  LEFT JOIN brexa_fin.cep dc ON dc.cep = d.cep\n"                                                  \
    "  LEFT JOIN brexa_fin.cidade cd ON cd.id_cidade = dc.codigo_cidade\n"                              \
    "  LEFT JOIN brexa_nfe.parametros p ON p.codigo_empresa = n.codigo_empresa\n"                       \
    "  CROSS JOIN LATERAL (\n"                                                                          \
    "    SELECT count(*) qtd, sum(it.quantidade) quantidade, sum(it.total_item) total,\n"               \
    "           max(it.descricao) descricao, max(it.valor_unitario) unitario,\n"                        \
    "           string_agg(it.descricao, '; ' ORDER BY i.sequencia, i.sequencial_item_nota_servico) descricoes,\n" \
    "           max(i.aliquota_issqn_nfe) aliquota_iss, max(i.codigo_natureza_operacao) natureza,\n"    \
    "           round(sum(it.base_calculo_pis * it.aliquota_pis / 100), 2) pis,\n"                     \
    "           round(sum(it.base_calculo_cofins * it.aliquota_cofins / 100), 2) cofins,\n"            \
    "           round(sum(it.total_item * i.csll / 100), 2) csll,\n"                                    \
    "           round(sum(it.total_item * i.irrf / 100), 2) irrf,\n"                                    \
    "           round(sum(it.total_item * i.inss / 100), 2) inss\n"                                     \
    "      FROM brexa_mat.item_nota_servico i\n"                                                        \
    "      JOIN brexa_nfe.item_nota it ON it.id_item_nota = i.id_item_nota\n"                           \
    "     WHERE i.sequencial_nota_saida = s.sequencial_nota_saida) x\n"                                 \
    " WHERE n.id_nota_fiscal = :id_nota_fiscal AND x.qtd > 0\n"

} // namespace

namespace sqlnfse {

QString TagsNFSe() {
    // Several services go as one: quantity 1 at the services' total, their descriptions joined,
    // so that quantity times unit value is the note's total.
    return QStringLiteral(
        "SELECT CAST(n.numero_documento AS varchar) \"NUMERORPS\",\n"
        "  n.serie \"SERIERPS\",\n"
        "  to_char(n.data_emissao, 'DD/MM/YYYY') \"DATAEMISSAO\",\n"
        "  6 \"TIPOTRIBUTACAO\",\n"
        "  ce.codigo_municipio_ibge \"CODIGOCIDADEPRESTACAO\",\n"
        "  n.nome_dest \"RAZAOSOCIALTOMADOR\",\n"
        "  d.endereco \"ENDERECOTOMADOR\",\n"
        "  d.numero \"NUMEROTOMADOR\",\n"
        "  d.cidade \"DESCRICAOCIDADETOMADOR\",\n"
        "  cd.codigo_municipio_ibge \"CODIGOCIDADETOMADOR\",\n"
        "  d.uf \"UFTOMADOR\",\n"
        "  d.pais \"PAISTOMADOR\",\n"
        "  d.fone \"TELEFONETOMADOR\",\n"
        "  d.cep \"CEPTOMADOR\",\n"
        "  d.bairro \"BAIRROTOMADOR\",\n"
        "  n.cnpj_cpf_dest \"CPFCNPJTOMADOR\",\n"
        "  d.inscricao_estadual \"INSCRICAOESTADUALTOMADOR\",\n"
        "  CASE WHEN p.identificacao_ambiente_nfe = 2 THEN '555555' ELSE e.inscricao_municipal END "
        "\"INSCRICAOMUNICIPALPRESTADOR\",\n"
        "  e.razao_social \"RAZAOSOCIALPRESTADOR\",\n"
        "  s.codigo_atividade_servico \"CODIGOTRIBUTACAOMUNICIPIO\",\n"
        "  d.inscricao_municipal \"INSCRICAOMUNICIPALTOMADOR\",\n"
        "  x.pis \"VALORPIS\",\n"
        "  x.cofins \"VALORCOFINS\",\n"
        "  x.csll \"VALORCSLL\",\n"
        "  x.irrf \"VALORIR\",\n"
        "  x.inss \"VALORINSS\",\n"
        "  CASE WHEN x.qtd > 1 THEN 1 ELSE x.quantidade END \"QUANTIDADESERVICOS\",\n"
        "  CASE WHEN x.qtd > 1 THEN x.descricoes ELSE x.descricao END \"DISCRIMINACAOSERVICO\",\n"
        "  CASE WHEN x.qtd > 1 THEN x.total ELSE x.unitario END \"VALORUNITARIOSERVICO\",\n"
        "  x.aliquota_iss \"ALIQUOTAISS\",\n"
        "  2 \"ISSRETIDO\",\n"
        "  n.id_nota_fiscal \"IDINTEGRACAO\",\n"
        "  concat(CAST(:dados_impressao AS varchar), '|Observacao=', s.observacoes_corpo) \"DADOSIMPRESSAO\",\n"
        "  n.id_nota_fiscal\n" JUNCOES_RPS "   AND upper(e.cidade) <> 'BIRIGUI'");
}

// The Birigui layout uses the same joins, restricted to upper(e.cidade) = 'BIRIGUI'. The bound
// print data goes in as it is, with the remarks sent in OBSERVACAO instead. The nature of
// operation is the largest code among the service items. The carrier and construction-deduction
// columns are typed nulls.
QString TagsNFSeBirigui() {
    return QStringLiteral(
        "SELECT CAST(n.numero_documento AS varchar) \"NUMERORT\",\n"
        "  n.serie \"CODIGOSERIERT\",\n"
        "  to_char(n.data_emissao, 'DD/MM/YYYY') \"DATAEMISSAORT\",\n"
        "  0 \"NUMERONFD\",\n"
        "  n.serie \"CODSERIEDOCUMENTO\",\n"
        "  x.natureza \"CODNATUREZAOPERACAO\",\n"
        "  ce.codigo_municipio_ibge \"CODIGOCIDADE\",\n"
        "  CASE WHEN p.identificacao_ambiente_nfe = 2 THEN '555555' ELSE e.inscricao_municipal END "
        "\"INSCRICAOMUNICIPALEMISSOR\",\n"
        "  to_char(n.data_emissao, 'DD/MM/YYYY') \"DATAEMISSAO\",\n"
        "  n.nome_dest \"RAZAOTOMADOR\",\n"
        "  n.nome_dest \"NOMEFANTASIATOMADOR\",\n"
        "  d.endereco \"ENDERECOTOMADOR\",\n"
        "  d.numero \"NUMEROENDERECOTOMADOR\",\n"
        "  d.cidade \"CIDADETOMADOR\",\n"
        "  d.uf \"ESTADOTOMADOR\",\n"
        "  d.pais \"PAISTOMADOR\",\n"
        "  d.fone \"FONETOMADOR\",\n"
        "  d.fone \"FAXTOMADOR\",\n"
        "  d.cep \"CEPTOMADOR\",\n"
        "  d.bairro \"BAIRROTOMADOR\",\n"
        "  e.email_financeiro \"EMAILTOMADOR\",\n"
        "  d.tipo_pessoa \"TPPESSOA\",\n"
        "  n.cnpj_cpf_dest \"CPFCNPJTOMADOR\",\n"
        "  d.inscricao_estadual \"INSCRICAOESTADUALTOMADOR\",\n"
        "  d.inscricao_municipal \"INSCRICAOMUNICIPALTOMADOR\",\n"
        "  s.observacoes_corpo \"OBSERVACAO\",\n"
        "  CAST(NULL AS varchar) \"RAZAOTRANSPORTADORA\",\n"
        "  CAST(NULL AS varchar) \"CPFCNPJTRANSPORTADORA\",\n"
        "  CAST(NULL AS varchar) \"ENDERECOTRANSPORTADORA\",\n"
        "  x.pis \"PIS\",\n"
        "  x.cofins \"COFINS\",\n"
        "  x.csll \"CSLL\",\n"
        "  x.irrf \"IRRF\",\n"
        "  x.inss \"INSS\",\n"
        "  CAST(NULL AS varchar) \"DESCDEDUCOESCONSTRUCAO\",\n"
        "  0 \"TOTALDEDUCOESCONSTRUCAO\",\n"
        "  'True' \"TRIBUTADONOMUNICIPIO\",\n"
        "  CAST(:dados_impressao AS varchar) \"DADOSIMPRESSAO\",\n"
        "  n.id_nota_fiscal \"IDINTEGRACAO\",\n"
        "  n.id_nota_fiscal\n" JUNCOES_RPS "   AND upper(e.cidade) = 'BIRIGUI'");
}

// One row of print data built from the titles the outgoing invoice generated, written as
// "name=value" pairs joined by "|". An aggregate without GROUP BY would still return one all-null
// row when there are no titles; HAVING count(*) > 0 turns that into no row, so gerarNFSe keeps
// dados empty. One title sends its due date, more than one sends "Parcelado". trim_scale drops
// trailing zeros, so 150.00 is written as 150.
QString DadosImpressaoNFSe() {
    return QStringLiteral(
        "SELECT concat('NumeroFatura=', max(t.numero_titulo),\n"
        "              '|ValorTotalLiquido=', trim_scale(sum(t.valor)),\n"
        "              '|DataVencimentoFatura=', CASE WHEN count(*) = 1\n"
        "                 THEN to_char(max(t.data_vencimento), 'DD/MM/YYYY') ELSE 'Parcelado' END,\n"
        "              '|PrestacaoServ=xxxxx',\n"
        "              '|ValorExtenso=', brexa.extenso(sum(t.valor)),\n"
        "              '|EndCobranca=', coalesce(max(c.endereco_cobranca), max(c.endereco))) dadosimpressao\n"
        "  FROM brexa_mat.nota_saida s\n"
        "  JOIN brexa_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = s.sequencial_nota_saida\n"
        "  JOIN brexa_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        "  LEFT JOIN brexa_fin.cliente c ON c.codigo_cliente = t.codigo_cliente\n"
        " WHERE s.id_nota_fiscal = :id_nota_fiscal\n"
        "HAVING count(*) > 0");
}

// Every title of the invoice, ordered by due date and then by number. cont is a window count over
// the whole result, so the first row alone tells the caller how many titles exist.
QString FaturaNFSe() {
    return QStringLiteral(
        "SELECT t.valor, t.numero_titulo, to_char(t.data_vencimento, 'DD/MM/YYYY') data_vencimento,\n"
        "       count(*) OVER () cont\n"
        "  FROM brexa_mat.nota_saida s\n"
        "  JOIN brexa_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = s.sequencial_nota_saida\n"
        "  JOIN brexa_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        " WHERE s.id_nota_fiscal = :id_nota_fiscal\n"
        " ORDER BY t.data_vencimento, t.numero_titulo");
}

// The service items in the same order that the header queries use to join the descriptions, one
// row per item. Each alias becomes a field line of an INCLUIRSERVICO block, and IMPOSTORETIDO is
// always 'False'.
QString ItensNFSeBirigui() {
    return QStringLiteral(
        "SELECT it.quantidade \"QUANTIDADE\", it.descricao \"DESCRICAO\",\n"
        "       s.codigo_atividade_servico \"CODATIVIDADE\", it.valor_unitario \"VALORUNITARIO\",\n"
        "       i.aliquota_issqn_nfe \"ALIQUOTA\", 'False' \"IMPOSTORETIDO\"\n"
        "  FROM brexa_mat.nota_saida s\n"
        "  JOIN brexa_mat.item_nota_servico i ON i.sequencial_nota_saida = s.sequencial_nota_saida\n"
        "  JOIN brexa_nfe.item_nota it ON it.id_item_nota = i.id_item_nota\n"
        " WHERE s.id_nota_fiscal = :id_nota_fiscal\n"
        " ORDER BY i.sequencia, i.sequencial_item_nota_servico");
}

} // namespace sqlnfse

namespace {

// Sets the statement and binds the invoice id without opening it, so the caller can bind more
// parameters before open(), such as dados_impressao on the header query.
void abre(db::Query& q, const QString& sql, qint64 id) {
    q.setSQL(sql);
    q.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id);
}

// LinhaImpressoraNFSe decides the line from four inputs: whether the stored preferences have a
// non-zero id, the e-doc printing flag, the printer, and how the manager's list starts. When it
// yields nothing, no printer line is written.
void adicionaImpressoraTX2(TNFe& nfse, const ContextoTX2NFSe& contexto) {
    const PreferenciasImpressao p = LePreferenciasImpressao();
    if (const auto linha = LinhaImpressoraNFSe(p.id != 0, p.utilizaImpressaoEdoc, p.impressora,
                                               contexto.impressoraNaPrimeira))
        nfse.NFe << *linha;
}

// Appends the lines that LinhasEmailNFSe builds from the invoice's mail recipients, carriers and
// number, as returned by SaidasEdoc.
void adicionaEmailNFSe(TNFe& nfse) {
    const SaidasEdoc::Destinatarios r = SaidasEdoc::DestinatariosEmail(nfse.id_nota);
    nfse.NFe << LinhasEmailNFSe(r.destinatarios, r.transportadoras, r.numero);
}

} // namespace

void gerarNFSe(TNFe& nfse, const ContextoTX2NFSe& contexto) {
    // The list is replaced rather than appended to, so a repeated call for the same invoice starts
    // again from INCLUIRRPS.
    nfse.NFe = QStringList{QStringLiteral("INCLUIRRPS")};
    const qint64 id = nfse.id_nota;
    QString dados;
    {
        db::Query q;
        abre(q, sqlnfse::DadosImpressaoNFSe(), id);
        // An invoice without titles returns no row and leaves dados empty.
        q.open();
        if (!q.isEmpty()) dados = q.field(0).asString();
    }
    // The layout comes from contexto.cidade, while each header query also filters on the company's
    // stored city. If the two disagree, the query returns no row and the throw below is taken.
    const bool birigui = CidadeBirigui(contexto.cidade);
    {
        db::Query tags;
        abre(tags, birigui ? sqlnfse::TagsNFSeBirigui() : sqlnfse::TagsNFSe(), id);
        // No titles: one blank for the generic layout (trimmed by the writer), empty for the town's.
        tags.paramByName(QStringLiteral("dados_impressao"))
            .setAsString(dados.isEmpty() && !birigui ? QStringLiteral(" ") : dados);
        tags.open();
        // Throwing here leaves only INCLUIRRPS in nfse.NFe and stores nothing.
        if (tags.isEmpty())
            throw ErroEdoc(trTX2(QT_TRANSLATE_NOOP(
                               "brexa::edocs::TX2NFSe",
                               "NFSe %1: o RPS não tem dados (nenhum serviço, ou a cidade da empresa \"%2\" "
                               "não corresponde ao layout); não foi enviado."))
                               .arg(id)
                               .arg(contexto.cidade));
        GravaCamposTX2(nfse.NFe, tags);
    }
    adicionaImpressoraTX2(nfse, contexto);
    // The generic layout adds the e-mail lines before SALVARRPS. The Birigui layout closes the RPS
    // first and then appends its invoices, services and e-mail lines after SALVARRPS.
    if (!birigui) {
        adicionaEmailNFSe(nfse);
        nfse.NFe << QStringLiteral("SALVARRPS");
    } else {
        nfse.NFe << QStringLiteral("SALVARRPS");
        db::Query fat;
        abre(fat, sqlnfse::FaturaNFSe(), id);
        fat.open();
        // IncluiFaturasNFSe is given 1 and the window count from the first row when titles exist,
        // and 0 and 0 when none do. When it agrees, each title becomes an
        // INCLUIRFATURA…SALVARFATURA block in due-date order. The number goes through
        // ValorCampoTX2, and the date is already in DD/MM/YYYY from the query.
        if (IncluiFaturasNFSe(fat.isEmpty() ? 0 : 1, fat.isEmpty() ? 0 : int(fat.fieldByName(QStringLiteral("cont")).asInteger())))
            for (fat.first(); !fat.eof(); fat.next())
                nfse.NFe << QStringLiteral("INCLUIRFATURA")
                         << QStringLiteral("NumFatura=") + ValorCampoTX2(fat.fieldByName(QStringLiteral("numero_titulo")).asString())
                         << QStringLiteral("VencimentoFatura=") + fat.fieldByName(QStringLiteral("data_vencimento")).asString()
                         << QStringLiteral("ValorFatura=") + fat.fieldByName(QStringLiteral("valor")).asString()
                         << QStringLiteral("SALVARFATURA");
        db::Query itens;
        abre(itens, sqlnfse::ItensNFSeBirigui(), id);
        itens.open();
        // One block per service item, with its columns written as field lines. An invoice without
        // items writes no block here.
        for (itens.first(); !itens.eof(); itens.next()) {
            nfse.NFe << QStringLiteral("INCLUIRSERVICO");
            GravaCamposTX2(nfse.NFe, itens);
            nfse.NFe << QStringLiteral("SALVARSERVICO");
        }
        adicionaEmailNFSe(nfse);
    }
    // The store runs once the text is complete. Only a std::exception is caught; it is passed to
    // falhaGravacao when that is set and is not rethrown.
    try {
        GravaTX2NotaFiscal(nfse);
    } catch (const std::exception& e) {
        // The text on the invoice is a record of what was sent; the send itself goes on.
        if (contexto.falhaGravacao) contexto.falhaGravacao(TextoErro(e));
    }
}

} // namespace brexa::edocs
