/*
 * Turns a coupon's rows into the TX2 text lines the e-document manager reads. GerarTX2NFCe writes
 * the NFC-e or NF-e header, totals, items, payments, printer and e-mail into doc.NFCe, and
 * GerarTX2Sat does the same for a CF-e using SAT tag names. Both build each block through Campos,
 * where an empty value leaves the field out, and both read items and receipts with the shared item
 * and receipt queries. The order of lines matters: the header, then totals, then
 * INCLUIRITEM/SALVARITEM blocks, then payment parts, and SALVAR last. GravarTX2NFCe stores the
 * joined lines on the coupon row.
 */
#include "TX2PDV.h"

#include "TX2NFe.h"

#include "db/database.h"
#include "db/decimal.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs::pdv {

namespace {

using db::Decimal;

// The row being written: an empty text is the database's null and writes nothing; a blank
// writes "name=".
class Campos {
public:
    // Each call adds one column and returns the row, so calls chain. A QString() from a failed
    // condition drops the field, while QStringLiteral(" ") keeps it as a blank.
    Campos& operator()(const QString& nome, const QString& valor) {
        m_linha.coluna(nome, valor.isEmpty() ? QVariant() : QVariant(valor));
        return *this;
    }
    // Header, totals, item and payment blocks go through GravaCamposTX2, after a CHAVE column of 0
    // is added last.
    void grava(QStringList& tx2) {
        m_linha.coluna(QStringLiteral("CHAVE"), 0);
        GravaCamposTX2(tx2, m_linha);
    }
    // CF-e blocks end with the FIM column and are written by GerarTags.
    void gravaSAT(QStringList& tx2) {
        m_linha.coluna(QStringLiteral("FIM"), QStringLiteral("#FIM TAGS#"));
        GerarTags(tx2, m_linha);
    }

private:
    // The collected columns; they are written only by grava or gravaSAT.
    LinhaTX2Valores m_linha;
};

// A null column reads as an empty string, which Campos then leaves out.
QString texto(const db::DataSet& q, const char* coluna) {
    const db::Field& f = q.fieldByName(QLatin1String(coluna));
    return f.isNull() ? QString() : f.asString();
}
// A null number gives a default-built Decimal instead of failing, so sums over items go on past
// null columns.
Decimal valor(const db::DataSet& q, const char* coluna) {
    const db::Field& f = q.fieldByName(QLatin1String(coluna));
    return f.isNull() ? Decimal() : f.asDecimal();
}
// Rounds to casas places before the text is made: money fields use 2, quantities 4 and SAT
// PIS/COFINS rates 4.
QString fmt(const Decimal& d, int casas) {
    return d.rounded(casas).toString();
}
// A value written only when it is not zero.
QString fmtNaoZero(const Decimal& d, int casas) {
    return d.isZero() ? QString() : fmt(d, casas);
}
// The plain number as the database writes it ("2.5", "3").
QString simples(const Decimal& d) {
    return d.normalized().toString();
}
// Takes the second and third characters, so a three-digit CST such as 102 gives 02.
QString ultimos2(const QString& cst) {
    return cst.mid(1, 2);
}
// Matching is exact text, so the three-digit CST lists below do not match a two-digit 10 against
// 010.
bool emLista(const QString& v, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (v == QLatin1String(c)) return true;
    return false;
}
// Phone digits left-padded to 12 without the first character.
QString fone(const QString& digitos) {
    // Example: 1234567890 is padded to 001234567890 and then becomes 01234567890. A number longer
    // than 12 digits is not cut; only its first digit is dropped.
    return digitos.isEmpty() ? QString() : digitos.rightJustified(12, QLatin1Char('0')).mid(1);
}
QString semHifen(const QString& cep) {
    return QString(cep).remove(QLatin1Char('-'));
}

// Returns one header row per coupon. The emitter comes from empresa, and the destination comes
// from the rural property when the coupon has one, otherwise from the customer. natop is the
// operation with the largest gross item total, ties going to the lowest code. nota_110 is 1 once
// the date returned for note version 1.10 is not after now. deson sums the items' desonerations.
const char* const kSqlCabecalho =
    "SELECT c.id_cupom, c.chave_acesso, c.senha_chave_acesso, c.codigo_modelo_documento, c.serie, c.serie_nfe,\n"
    "       c.numero_cupom, c.numero_documento, brexa_pdv.format_date_nfce(c.data_emissao) dhemi,\n"
    "       to_char(c.data_emissao, 'YYYY-MM-DD\"T\"HH24:MI:SS') demi, c.tipo_emissao_nfce, c.cpf, c.observacoes,\n"
    "       brexa_pdv.retorna_forma_pgto_nfce(c.id_cupom) indpag, c.codigo_empresa,\n"
    "       (SELECT n.codigo || ' ' || left(n.descricao, 60)\n"
    "          FROM brexa_pdv.cupom_item i JOIN brexa_pdv.natureza_operacao n ON n.codigo = i.codigo_natureza_operacao\n"
    "         WHERE i.id_cupom = c.id_cupom GROUP BY n.codigo, n.descricao\n"
    "         ORDER BY sum(i.valor_bruto) DESC, n.codigo LIMIT 1) natop,\n"
    "       e.codigo_ibge, brexa_pdv.so_numero(e.cgc) cnpj, e.razao_social, e.nome_fantasia, trim(e.endereco) endereco,\n"
    "       trim(e.numero) numero, trim(e.bairro) bairro, trim(e.cidade) cidade, e.uf, e.cep,\n"
    "       brexa_pdv.so_numero(e.fone) fone, brexa_pdv.so_numero(e.inscricao_estadual) ie, e.regime_tributario,\n"
    "       p.identificacao_ambiente_nfce, p.cnpj_resp_tecnico, p.nome_resp_tecnico, p.email_resp_tecnico,\n"
    "       p.fone_resp_tecnico, coalesce(cat.utiliza_intermediador, 0) utiliza_intermediador,\n"
    "       CASE WHEN brexa_pdv.datavigencianotatecnica('2020.006', c.codigo_empresa,\n"
    "                 coalesce(m.codigo, c.codigo_modelo_documento), '1.10', CAST(:AMBIENTE AS varchar))\n"
    "                 <= brexa.sysdate() THEN 1 ELSE 0 END nota_110,\n"
    "       pr.id_propriedade_rural, brexa_pdv.so_numero(pr.cnpj) pr_cnpj, cli.uf cli_uf, cli.razao_social cli_nome,\n"
    "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.endereco ELSE cli.endereco END) d_endereco,\n"
    "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.numero ELSE cli.numero END) d_numero,\n"
    "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE cli.bairro END) d_bairro,\n"
    "       CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.codigo_ibge ELSE cli.codigo_ibge END d_ibge,\n"
    "       initcap(trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.cidade ELSE cli.cidade END)) d_cidade,\n"
    "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.uf ELSE cli.uf END) d_uf,\n"
    "       CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.cep ELSE cli.cep END d_cep,\n"
    "       brexa_pdv.so_numero(cli.fone) d_fone, brexa_pdv.so_numero(cli.inscricao_estadual) cli_ie, cli.suframa,\n"
    "       cli.tipo_pessoa, cli.nao_contribuinte_icms, c.valor_troco,\n"
    "       (SELECT sum(i.valor_desoneracao_beneficio) FROM brexa_pdv.cupom_item i WHERE i.id_cupom = c.id_cupom) deson\n"
    "  FROM brexa_pdv.cupom c\n"
    "  JOIN brexa_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa\n"
    "  LEFT JOIN brexa_pdv.parametros p ON p.codigo_empresa = c.codigo_empresa\n"
    "  LEFT JOIN brexa_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = c.sequencial_categoria_pedido\n"
    "  LEFT JOIN brexa_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd\n"
    "  LEFT JOIN brexa_pdv.cliente cli ON cli.id_cliente = c.id_cliente\n"
    "  LEFT JOIN brexa_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural\n"
    " WHERE c.id_cupom = :P_ID_CUPOM";

// Returns the items in sequence order with their product data. primeiro is 1 on each row whose
// sequencial_ins equals the smallest, which marks the item that gets the homologation text.
const char* const kSqlItens =
    "SELECT i.sequencial_ins, i.codigo_natureza_operacao, i.quantidade, i.valor_unitario, i.valor_bruto,\n"
    "       i.valor_desconto, i.valor_desconto_venda, i.valor_acrescimo, i.valor_acrescimo_venda,\n"
    "       i.valor_aproximado_tributos, i.valor_total_tributos, i.icms_cst, i.origem, i.icms_base_calculo,\n"
    "       i.icms_aliquota, i.icms_valor, i.icms_modalidade, i.icms_aliquota_reducao, i.icms_st_base_calculo,\n"
    "       i.icms_st_valor, i.icms_st_margem_lucro, i.ipi_cst, i.ipi_base_calculo, i.ipi_aliquota, i.ipi_valor,\n"
    "       i.pis_cst, i.pis_base_calculo, i.pis_aliquota, i.pis_valor, i.cofins_cst, i.cofins_base_calculo,\n"
    "       i.cofins_aliquota, i.cofins_valor, i.codigo_beneficio_icms, i.valor_desoneracao_beneficio,\n"
    "       pr.codigo_produto, pr.descricao, pr.codigo_unidade_medida, pr.codigo_barra, pr.ncm, pr.cest,\n"
    "       CASE WHEN i.sequencial_ins = min(i.sequencial_ins) OVER () THEN 1 ELSE 0 END primeiro\n"
    "  FROM brexa_pdv.cupom_item i\n"
    "  LEFT JOIN brexa_pdv.produto pr ON pr.id_produto = i.id_produto\n"
    " WHERE i.id_cupom = :P_ID_CUPOM\n"
    " ORDER BY i.sequencial_ins, i.id_cupom_item";

// The receipts of a coupon in their three groups: card receipts through the terminal (a sale and
// no undoing), receipts by hand other than cash, cash by hand with the change.
const char* const kSqlRecebimentos =
    "SELECT r.grupo, r.valor, r.codigo, r.descricao_sefaz, r.operadora, r.cnpj_operadora, r.protocolo\n"
    "  FROM (SELECT CASE WHEN r.origem = 'T' THEN 1 WHEN coalesce(f.codigo_forma_pgto_sefaz, '') <> '01' THEN 2\n"
    "                    ELSE 3 END grupo, r.id_cupom_recebimento,\n"
    "               r.valor, f.codigo_forma_pgto_sefaz codigo, f.desc_meio_pagamento_sefaz descricao_sefaz,\n"
    "               o.descricao operadora, brexa_pdv.so_numero(o.cpf_cnpj) cnpj_operadora,\n"
    "               r.protocolo_autorizacao protocolo\n"
    "          FROM brexa_pdv.cupom_recebimento r\n"
    "          LEFT JOIN brexa_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento\n"
    "          LEFT JOIN brexa_pdv.cartao_operadora o ON o.id_cartao_operadora = r.id_cartao_operadora\n"
    "         WHERE r.id_cupom = :P_ID_CUPOM\n"
    "           AND ((r.origem = 'T' AND coalesce(f.codigo_forma_pgto_sefaz, '') <> '01'\n"
    "                 AND EXISTS (SELECT 1 FROM brexa_pdv.tef_operacao t\n"
    "                              WHERE t.id_cupom_recebimento = r.id_cupom_recebimento AND t.tef_tipo = 'CRT')\n"
    "                 AND NOT EXISTS (SELECT 1 FROM brexa_pdv.tef_operacao t\n"
    "                                  WHERE t.id_cupom_recebimento = r.id_cupom_recebimento AND t.tef_tipo = 'CNC'))\n"
    "                OR coalesce(r.origem, 'M') = 'M')) r\n"
    " ORDER BY r.grupo, r.id_cupom_recebimento";

// Sums of the items for the totals part, exact.
struct Totais {
    Decimal vbc, vicms, vbcst, vst, vprod, vipi, vpis, vcofins, voutro, vdesc, aprox, total;
    // Set when any item has CST 900. For a regime 1 company this keeps the summed ICMS base in the
    // totals.
    bool cst900 = false;
};

// NFC-e, and NF-e under 3.10 or 4.00, use DHEMI and the destination, final-consumer and presence
// indicators; any other NF-e version gets DEMI instead.
bool moderna(bool nfce, const QString& versaoNFe) {
    return nfce || versaoNFe == QLatin1String("3.10") || versaoNFe == QLatin1String("4.00");
}

// Writes one item as an INCLUIRITEM…SALVARITEM block, where n is its 1-based number. versao3 drops
// the fields the version 3 layouts lack: the barcode becomes a blank, and the benefit code, tax
// barcode and desoneration fields are left out.
void escreveItem(QStringList& tx2, const db::DataSet& i, int n, bool nfce, bool versao3, bool homologacao) {
    const QString cst = texto(i, "icms_cst");
    // An origin of 9 is written as 0; any other origin goes as read.
    const QString origem = texto(i, "origem") == QLatin1String("9") ? QStringLiteral("0") : texto(i, "origem");
    const Decimal quantidade = valor(i, "quantidade");
    const Decimal deson = valor(i, "valor_desoneracao_beneficio");
    const QString beneficio = texto(i, "codigo_beneficio_icms");
    const QString modalidade = texto(i, "icms_modalidade");
    const bool l3 = CstComAliquota(cst);
    // These CST lists decide which ICMS groups appear: st for the substitution fields, reducao for
    // the base reduction (written only when not zero), credito for the simples credit and desonera
    // for the desoneration value.
    const bool st = emLista(cst, {"010", "030", "070", "110", "130", "170", "190", "201", "202", "210", "230", "270",
                             "290", "900"});
    const bool reducao = emLista(cst, {"020", "051", "070", "090", "120", "151", "170", "190", "220", "251", "270",
                                  "290", "900"});
    const bool credito = emLista(cst, {"101", "201", "900"});
    const bool desonera = emLista(cst, {"020", "030", "040", "041", "050", "070", "090", "120", "130", "140", "141",
                                   "150", "170", "190", "220", "230", "240", "241", "250", "270", "290"});
    const QString cst2 = cst.mid(1, 2);
    // A desoneration reason is written in two cases. The first is a three-character CST ending in
    // 30, 40, 41 or 51, with a first digit from 0 to 8 and a non-zero desoneration. The second is
    // when benefit code, desoneration and modality are all present. For example, 040 with 5.00
    // qualifies, but 040 with 0 does not.
    const bool motivo = (emLista(cst2, {"30", "40", "41", "51"}) && cst.size() == 3 && cst.at(0) >= QLatin1Char('0') &&
                         cst.at(0) <= QLatin1Char('8') && !deson.isZero()) ||
                        (!beneficio.isEmpty() && !deson.isZero() && !modalidade.isEmpty());
    const QString ipiCst = texto(i, "ipi_cst");
    const Decimal ipi = valor(i, "ipi_valor");
    const Decimal desconto = valor(i, "valor_desconto") + valor(i, "valor_desconto_venda");
    const Decimal acrescimo = valor(i, "valor_acrescimo") + valor(i, "valor_acrescimo_venda");
    const Decimal aprox = valor(i, "valor_aproximado_tributos");
    const QString ncm = texto(i, "ncm");
    Campos c;
    // In homologation the first item's description is replaced by the homologation text. NCM and
    // CEST go through NcmSAT and CestSAT only when present, and the CSOSN keeps the full
    // three-digit code.
    c(QStringLiteral("NITEM_H02"), QString::number(n))
     (QStringLiteral("CEAN_I03"), versao3 ? QStringLiteral(" ") : texto(i, "codigo_barra"))
     (QStringLiteral("CPROD_I02"), texto(i, "codigo_produto"))
     (QStringLiteral("XPROD_I04"), homologacao && texto(i, "primeiro") == QLatin1String("1") ? TextoHomologacaoItem()
                                                                                             : texto(i, "descricao"))
     (QStringLiteral("NCM_I05"), ncm.isEmpty() ? QString() : NcmSAT(ncm))
     (QStringLiteral("CEST_I05C"), texto(i, "cest").isEmpty() ? QString() : CestSAT(texto(i, "cest")))
     (QStringLiteral("cBenef_I05f"), versao3 ? QString() : beneficio)
     (QStringLiteral("CFOP_I08"), texto(i, "codigo_natureza_operacao"))
     (QStringLiteral("UCOM_I09"), texto(i, "codigo_unidade_medida"))
     (QStringLiteral("QCOM_I10"), fmt(quantidade, 4))
     (QStringLiteral("VUNCOM_I10A"), fmt(valor(i, "valor_unitario"), 2))
     (QStringLiteral("VPROD_I11"), fmt(valor(i, "valor_bruto"), 2))
     (QStringLiteral("cEANTrib_I12"), versao3 ? QString() : texto(i, "codigo_barra"))
     (QStringLiteral("UTRIB_I13"), texto(i, "codigo_unidade_medida"))
     (QStringLiteral("QTRIB_I14"), fmt(quantidade, 4))
     (QStringLiteral("VUNTRIB_I14A"), fmt(valor(i, "valor_unitario"), 2))
     (QStringLiteral("ORIG_N11"), CstComOrigem(cst) ? origem : QString())
     (QStringLiteral("CST_N12"), CstTributado(cst) ? cst2 : QString())
     (QStringLiteral("MODBC_N13"), l3 ? origem : QString())
     (QStringLiteral("VBC_N15"), l3 ? fmt(valor(i, "icms_base_calculo"), 2) : QString())
     (QStringLiteral("PICMS_N16"), l3 ? fmt(valor(i, "icms_aliquota"), 2) : QString())
     (QStringLiteral("VICMS_N17"), l3 ? fmt(valor(i, "icms_valor"), 2) : QString())
     (QStringLiteral("vICMSDeson_N28a"), !versao3 && desonera && deson.sign() > 0 ? fmt(deson, 2) : QString())
     (QStringLiteral("MOTDESICMS_N28"), !versao3 && motivo ? modalidade : QString())
     (QStringLiteral("MODBCST_N18"), st ? modalidade : QString())
     (QStringLiteral("PMVAST_N19"), emLista(cst, {"201", "202"}) ? fmt(valor(i, "icms_st_margem_lucro"), 2) : QString())
     (QStringLiteral("VBCST_N21"), st ? fmt(valor(i, "icms_st_base_calculo"), 2) : QString())
     (QStringLiteral("PICMSST_N22"), st ? fmt(valor(i, "icms_aliquota"), 2) : QString())
     (QStringLiteral("VICMSST_N23"), st ? fmt(valor(i, "icms_st_valor"), 2) : QString())
     (QStringLiteral("PREDBC_N14"), reducao ? fmtNaoZero(valor(i, "icms_aliquota_reducao"), 2) : QString())
     (QStringLiteral("CSOSN_N12A"), CstSimples(cst) ? cst : QString())
     (QStringLiteral("PCREDSN_N29"), credito && !valor(i, "icms_aliquota").isZero() ? simples(valor(i, "icms_aliquota")) : QString())
     (QStringLiteral("VCREDICMSSN_N30"), credito && !valor(i, "icms_valor").isZero() ? simples(valor(i, "icms_valor")) : QString());
    // IPI appears only on NF-e items with a positive IPI value. CENQ is 999 on every NF-e item and
    // absent on NFC-e.
    const bool comIpi = !nfce && ipi.sign() > 0;
    c(QStringLiteral("CENQ_O06"), nfce ? QString() : QStringLiteral("999"))
     (QStringLiteral("CST_O09"), comIpi ? ipiCst.right(2) : QString())
     (QStringLiteral("vBC_O10"), comIpi ? fmt(valor(i, "ipi_base_calculo"), 2) : QString())
     (QStringLiteral("pIPI_O13"), comIpi ? simples(valor(i, "ipi_aliquota")) : QString())
     (QStringLiteral("vIPI_O14"), comIpi ? fmt(ipi, 2) : QString());
    // PIS and COFINS: base and rate, value, and the quantity (PIS as plain text, COFINS with 2 decimals).
    for (const bool pis : {true, false}) {
        // Both passes read the same kind of columns: the first writes the Q (PIS) tags and the
        // second the S (COFINS) tags.
        const QString cstPC = texto(i, pis ? "pis_cst" : "cofins_cst");
        const bool base = PisCofinsComBase(cstPC);
        // CST 03 carries the value and the quantity fields, but base and rate only if
        // PisCofinsComBase also accepts it.
        const bool comValor = base || cstPC == QLatin1String("03");
        const bool qtd = cstPC == QLatin1String("03");
        const Decimal v = valor(i, pis ? "pis_valor" : "cofins_valor");
        if (pis)
            c(QStringLiteral("CST_Q06"), cstPC)
             (QStringLiteral("VBC_Q07"), base ? fmt(valor(i, "pis_base_calculo"), 2) : QString())
             (QStringLiteral("PPIS_Q08"), base ? fmt(valor(i, "pis_aliquota"), 2) : QString())
             (QStringLiteral("VPIS_Q09"), comValor ? fmt(v, 2) : QString())
             (QStringLiteral("QBCPROD_Q10"), qtd ? simples(quantidade) : QString())
             (QStringLiteral("VALIQPROD_Q11"), qtd ? fmt(v, 2) : QString());
        else
            c(QStringLiteral("CST_S06"), cstPC)
             (QStringLiteral("VBC_S07"), base ? fmt(valor(i, "cofins_base_calculo"), 2) : QString())
             (QStringLiteral("PCOFINS_S08"), base ? fmt(valor(i, "cofins_aliquota"), 2) : QString())
             (QStringLiteral("VCOFINS_S11"), comValor ? fmt(v, 2) : QString())
             (QStringLiteral("QBCPROD_S09"), qtd ? fmt(quantidade, 2) : QString())
             (QStringLiteral("VALIQPROD_S10"), qtd ? fmt(v, 2) : QString());
    }
    // Discount and surcharge each add the item's own share to the sale's share, and a zero sum
    // writes nothing. The approximate tax value is used when positive, otherwise the total tax
    // column.
    c(QStringLiteral("VDESC_I17"), desconto.isZero() ? QString() : fmt(desconto, 2))
     (QStringLiteral("VOUTRO_I17A"), acrescimo.isZero() ? QString() : fmt(acrescimo, 2))
     (QStringLiteral("INDTOT_I17B"), QStringLiteral("1"))
     (QStringLiteral("vTotTrib_M02"), fmt(aprox.sign() > 0 ? aprox : valor(i, "valor_total_tributos"), 2));
    // The markers enclose the item's fields so the block is read as one item.
    tx2 << QStringLiteral("INCLUIRITEM");
    c.grava(tx2);
    tx2 << QStringLiteral("SALVARITEM");
}

// Accumulates the totals part. The ICMS base and value count only for CSTs with a rate, and the
// substitution sums only for the CSTs in the list below.
void soma(Totais& t, const db::DataSet& i) {
    const QString cst = texto(i, "icms_cst");
    if (cst == QLatin1String("900")) t.cst900 = true;
    if (CstComAliquota(cst)) {
        t.vbc += valor(i, "icms_base_calculo");
        t.vicms += valor(i, "icms_valor");
    }
    if (emLista(cst, {"010", "030", "070", "090", "110", "130", "170", "190", "201", "202", "210", "230", "270", "290",
                 "900"})) {
        t.vbcst += valor(i, "icms_st_base_calculo");
        t.vst += valor(i, "icms_st_valor");
    }
    t.vprod += valor(i, "valor_bruto");
    t.vipi += valor(i, "ipi_valor");
    t.vpis += valor(i, "pis_valor");
    t.vcofins += valor(i, "cofins_valor");
    t.voutro += valor(i, "valor_acrescimo") + valor(i, "valor_acrescimo_venda");
    t.vdesc += valor(i, "valor_desconto") + valor(i, "valor_desconto_venda");
    t.aprox += valor(i, "valor_aproximado_tributos");
    t.total += valor(i, "valor_total_tributos");
}

} // namespace

// Writes every item of the coupon into tx2 in the item query's order, numbering from 1.
void GerarTX2ItensNFCe(db::Database& pdv, QStringList& tx2, qint64 idCupom, TTipoEnvioNFCe tipo,
                       const ContextoTX2NFCe& contexto) {
    db::Query itens(pdv);
    itens.setSQL(QLatin1String(kSqlItens));
    itens.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(idCupom);
    itens.open();
    db::Query amb(pdv);
    amb.setSQL(QStringLiteral("SELECT p.identificacao_ambiente_nfce FROM brexa_pdv.cupom c\n"
                              "  JOIN brexa_pdv.parametros p ON p.codigo_empresa = c.codigo_empresa\n"
                              " WHERE c.id_cupom = :P_ID_CUPOM"));
    amb.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(idCupom);
    amb.open();
    // Homologation is read from the company parameters; a coupon without a parameters row is
    // treated as not homologation.
    const bool homologacao = !amb.eof() && amb.field(0).asString() == QLatin1String("2");
    const bool nfce = tipo == TTipoEnvioNFCe::teNFCE;
    const QString versao = nfce ? contexto.versaoXmlNFCe : contexto.versaoXml;
    int n = 0;
    // versao3 comes from the first digit of the NFC-e or NF-e version, so 3.00 and 3.10 both drop
    // the newer fields.
    for (; !itens.eof(); itens.next())
        escreveItem(tx2, itens, ++n, nfce, versao.startsWith(QLatin1Char('3')), homologacao);
}

void GerarTX2PagamentosNFCe(db::Database& pdv, QStringList& tx2, qint64 idCupom, const ContextoTX2NFCe& contexto) {
    // The intermediary data are read from lines already in tx2, so the header block must be
    // written before this call.
    IntermediadorTX2 intermed = LeIntermediadorTX2(tx2);
    const QString letra = LetraAmbiente(contexto.ambiente);
    db::Query nota(pdv);
    nota.setSQL(QStringLiteral(
        "SELECT to_char(d.v, 'dd/mm/yyyy') data_vigencia,\n"
        "       CASE WHEN d.v > timestamp '2021-01-01 00:00:00' AND brexa.sysdate() >= d.v THEN 1 ELSE 0 END em_vigor,\n"
        "       CASE WHEN CAST(brexa.sysdate() AS date) < CAST(d.v AS date) THEN 1 ELSE 0 END antes,\n"
        "       CASE WHEN d.v120 <= brexa.sysdate() THEN 1 ELSE 0 END v120, CASE WHEN d.v110 <= brexa.sysdate()\n"
        "       THEN 1 ELSE 0 END v110, d.cnpj_intermediador, d.perfil, d.x_pag, d.troco\n"
        "  FROM (SELECT brexa_pdv.datavigencianotatecnica('2020.006', c.codigo_empresa, coalesce(m.codigo, "
        "c.codigo_modelo_documento), '1', CAST(:AMBIENTE AS varchar)) v,\n"
        "               brexa_pdv.datavigencianotatecnica('2020.006', c.codigo_empresa, coalesce(m.codigo, "
        "c.codigo_modelo_documento), '1.20', CAST(:AMBIENTE AS varchar)) v120,\n"
        "               brexa_pdv.datavigencianotatecnica('2020.006', c.codigo_empresa, coalesce(m.codigo, "
        "c.codigo_modelo_documento), '1.10', CAST(:AMBIENTE AS varchar)) v110,\n"
        "               cat.cnpj_intermediador, cat.identificacao_perfil perfil, c.x_pag,\n"
        "               coalesce(c.valor_troco, 0) troco\n"
        "          FROM brexa_pdv.cupom c\n"
        "          LEFT JOIN brexa_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd\n"
        "          LEFT JOIN brexa_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = "
        "c.sequencial_categoria_pedido\n"
        "         WHERE c.id_cupom = :P_ID_CUPOM) d"));
    nota.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(idCupom);
    nota.paramByName(QStringLiteral("AMBIENTE")).setAsString(letra);
    nota.open();
    // With no coupon row nothing is written, not even the payment parts.
    if (nota.eof()) return;
    // Until the note is in force (its date after the start of 2021 and not after now), the
    // intermediary lines are taken back out of tx2.
    if (texto(nota, "em_vigor") != QLatin1String("1")) RetiraIntermediadorTX2(tx2, intermed);
    const bool versao3 = contexto.versaoXmlNFCe.startsWith(QLatin1Char('3'));
    const bool v110 = texto(nota, "v110") == QLatin1String("1");
    const bool v120 = texto(nota, "v120") == QLatin1String("1");
    const bool comIntermediador = intermed.flag == QLatin1String("1");
    const Decimal troco = valor(nota, "troco");
    db::Query rec(pdv);
    rec.setSQL(QLatin1String(kSqlRecebimentos));
    rec.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(idCupom);
    rec.open();
    // The payment rows as the manager reads them, built from the receipts.
    db::Query pagamentos(pdv);
    QStringList linhas;
    for (; !rec.eof(); rec.next()) {
        const bool cartao = texto(rec, "grupo") == QLatin1String("1");
        const QString codigo = texto(rec, "codigo");
        const bool dinheiro = codigo == QLatin1String("01");
        // Change is added to cash payments outside version 3. A cash receipt of 50.00 with 7.50
        // change writes vPag 57.50 and vTroco 7.50.
        const Decimal v = valor(rec, "valor") + (dinheiro && !versao3 ? troco : Decimal());
        QString xPag;
        // The payment description is sent only for code 99 once version 1.20 is in force: the
        // coupon's x_pag when set, otherwise the payment form's description.
        if (codigo == QLatin1String("99") && v120)
            xPag = texto(nota, "x_pag").isEmpty() ? texto(rec, "descricao_sefaz") : texto(nota, "x_pag");
        QString cnpj;
        // From version 1.10 the CNPJ is the intermediary's when one is used, else the card
        // operator's for terminal receipts, else nothing.
        if (v110) cnpj = comIntermediador ? texto(nota, "cnpj_intermediador") : (cartao ? texto(rec, "cnpj_operadora") : QString());
        QString integra;
        // Terminal card receipts are marked 1, and codes 03 and 04 entered by hand are marked 2;
        // other receipts leave the field out.
        if (cartao) integra = QStringLiteral("1");
        else if (codigo == QLatin1String("03") || codigo == QLatin1String("04")) integra = QStringLiteral("2");
        Campos c;
        c(QStringLiteral("tPag_YA02"), codigo)(QStringLiteral("xPag_YA02a"), xPag)(QStringLiteral("vPag_YA03"), fmt(v, 2))
         (QStringLiteral("tpIntegra_YA04a"), integra)(QStringLiteral("CNPJ_YA05"), cnpj)
         (QStringLiteral("tBand_YA06"), cartao ? BandeiraCartao(texto(rec, "operadora")) : QString())
         (QStringLiteral("cAut_YA07"), cartao ? texto(rec, "protocolo") : QString())
         (QStringLiteral("vTroco_YA09"), dinheiro && !versao3 ? fmt(troco, 2) : QString());
        QStringList bloco;
        c.grava(bloco);
        // Each payment becomes its own YA part. The parts collect here so the date check can look
        // at the first one before anything reaches tx2.
        linhas << QStringLiteral("INCLUIRPARTE=YA") << bloco << QStringLiteral("SALVARPARTE=YA");
    }
    // The codes 16 to 19 before the note's date stop the coupon.
    if (texto(nota, "antes") == QLatin1String("1") && !linhas.isEmpty()) {
        db::Query primeiro(pdv);
        primeiro.setSQL(QStringLiteral("SELECT CAST(:C AS varchar) \"tPag_YA02\""));
        // Takes the text after the first '=' in the second collected line, which is the first
        // field line of the first payment block, and passes it as tPag_YA02 to the check.
        primeiro.paramByName(QStringLiteral("C")).setAsString(linhas.value(1).section(QLatin1Char('='), 1));
        primeiro.open();
        ValidaMeioPagamentoTX2(primeiro, texto(nota, "data_vigencia"), contexto.ambiente);
    }
    tx2 << linhas;
    // Without an intermediary flag nothing follows the payments.
    if (!comIntermediador) return;
    db::Query yb(pdv);
    yb.setSQL(QStringLiteral("SELECT CAST(:CNPJ AS varchar) \"CNPJ_YB02\", CAST(:PERFIL AS varchar) "
                             "\"idCadIntTran_YB03\", 'FIXO' \"CHAVE\""));
    yb.paramByName(QStringLiteral("CNPJ")).setAsString(texto(nota, "cnpj_intermediador"));
    yb.paramByName(QStringLiteral("PERFIL")).setAsString(texto(nota, "perfil"));
    yb.open();
    db::Query vazio(pdv);
    vazio.setSQL(QStringLiteral("SELECT 1 WHERE false"));
    vazio.open();
    // The payments query yields no rows, so only the yb row (CNPJ, profile and CHAVE FIXO) is
    // offered to EscrevePartesPagamentoTX2.
    EscrevePartesPagamentoTX2(tx2, vazio, &yb);
}

void GerarTX2EmailNFCe(db::Database& pdv, QStringList& tx2, qint64 idCupom, bool nfe) {
    db::Query q(pdv);
    q.setSQL(QStringLiteral("SELECT email FROM brexa_pdv.cupom WHERE id_cupom = :P_ID_CUPOM"));
    q.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(idCupom);
    q.open();
    // The address is trimmed; a missing coupon or an empty address writes no e-mail lines.
    const QString email = q.eof() ? QString() : q.field(0).asString().trimmed();
    if (email.isEmpty()) return;
    tx2 << QStringLiteral("EmailDestinatario=") + ValorCampoTX2(email);
    if (nfe)
        tx2 << QStringLiteral("Assunto= Você recebeu uma NF-e!") << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e");
    else
        tx2 << QStringLiteral("Assunto= Você recebeu uma NFC-e!")
            << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e");
    tx2 << QStringLiteral("AnexaPDF=1");
}

// Builds the whole TX2 of one coupon into doc.NFCe and sets doc.chave_acesso, raising ErroEdoc
// when the coupon is missing. ctx supplies the versions, the environment letter, the print mode
// and the printer.
void GerarTX2NFCe(db::Database& pdv, TNFCe& doc, const ContextoTX2NFCe& ctx) {
    const bool nfce = doc.TipoEnvio == TTipoEnvioNFCe::teNFCE;
    QStringList tx2{QStringLiteral("INCLUIR")};
    db::Query h(pdv);
    h.setSQL(QLatin1String(kSqlCabecalho));
    h.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(doc.id_NFCe);
    h.paramByName(QStringLiteral("AMBIENTE")).setAsString(LetraAmbiente(ctx.ambiente));
    h.open();
    if (h.eof()) throw ErroEdoc(QCoreApplication::translate("brexa::edocs::pdv::TX2PDV", "Cupom %1 não encontrado.")
                                    .arg(doc.id_NFCe));
    const QString versaoNFe = ctx.versaoXml;
    const bool mod = moderna(nfce, versaoNFe);
    const QString chave = texto(h, "chave_acesso");
    const QString cpf = texto(h, "cpf");
    // A CPF equal to the all-zeros value counts as anonimo: name, documents, address, country and
    // phone of the destination are left out.
    const bool anonimo = cpf == QLatin1String("00000000000");
    const bool homologacao = texto(h, "identificacao_ambiente_nfce") == QLatin1String("2");
    // With a rural property CNPJ, the destination CNPJ is the property's, written only when the
    // coupon has a CPF. Otherwise a 14-character document goes as CNPJ and a shorter one as CPF,
    // neither for anonimo or UF EX customers.
    const bool propriedadeCnpj = !texto(h, "pr_cnpj").isEmpty();
    const bool estrangeiro = texto(h, "cli_uf") == QLatin1String("EX");
    const QString ibge = texto(h, "codigo_ibge");
    QString ieDest;
    if (!nfce) ieDest = texto(h, "cli_ie");
    QString indIEDest;
    // NFC-e writes 9 except under layout 3.00. NF-e writes 9 for person types E and F and for
    // non-contributors; otherwise it writes 1 with a state registration and 2 without one.
    if (nfce) indIEDest = ctx.versaoXmlNFCe == QLatin1String("3.00") ? QString() : QStringLiteral("9");
    else if (texto(h, "tipo_pessoa") == QLatin1String("E") || texto(h, "tipo_pessoa") == QLatin1String("F") ||
             texto(h, "nao_contribuinte_icms") == QLatin1String("1"))
        indIEDest = QStringLiteral("9");
    else indIEDest = texto(h, "cli_ie").isEmpty() ? QStringLiteral("2") : QStringLiteral("1");
    QString nome;
    // In homologation, a destination with a CPF gets the fixed homologation name instead of the
    // customer's.
    if (!anonimo)
        nome = homologacao && !cpf.isEmpty()
                   ? (nfce ? TextoHomologacaoDestinatario()
                           : QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"))
                   : texto(h, "cli_nome");
    // dest returns empty text for anonimo coupons, so every destination address field drops out.
    auto dest = [&](const char* coluna) { return anonimo ? QString() : texto(h, coluna); };
    Campos c;
    // The id is NFCE or NFE followed by the key, and CDV is the key's 44th character; a shorter
    // key leaves CDV out. CNF uses the key's password when present, else the coupon id. A missing
    // emitter or destination number is written as SN or S/N, and the emitter CNPJ is zero-padded
    // to 14.
    c(QStringLiteral("ID_A03"), (nfce ? QStringLiteral("NFCE") : QStringLiteral("NFE")) + chave)
     (QStringLiteral("VERSAO_A02"), nfce ? ctx.versaoXmlNFCe : versaoNFe)
     (QStringLiteral("CUF_B02"), ibge.left(2))
     (QStringLiteral("CNF_B03"), texto(h, "senha_chave_acesso").isEmpty() ? texto(h, "id_cupom") : texto(h, "senha_chave_acesso"))
     (QStringLiteral("NATOP_B04"), texto(h, "natop"))
     (QStringLiteral("INDPAG_B05"), versaoNFe == QLatin1String("3.10") ? texto(h, "indpag") : QString())
     (QStringLiteral("MOD_B06"), texto(h, "codigo_modelo_documento"))
     (QStringLiteral("MOD_B06"), QString())
     (QStringLiteral("SERIE_B07"), texto(h, nfce ? "serie" : "serie_nfe"))
     (QStringLiteral("NNF_B08"), texto(h, nfce ? "numero_cupom" : "numero_documento"))
     (QStringLiteral("DHEMI_B09"), mod ? texto(h, "dhemi") : QString())
     (QStringLiteral("DEMI_B09"), mod ? QString() : texto(h, "demi"))
     (QStringLiteral("TPNF_B11"), QStringLiteral("1"))
     (QStringLiteral("IDDEST_B11A"), mod ? QStringLiteral("1") : QString())
     (QStringLiteral("CMUNFG_B12"), ibge)
     (QStringLiteral("TPIMP_B21"), nfce ? QStringLiteral("4") : QStringLiteral("1"))
     (QStringLiteral("TPEMIS_B22"), texto(h, "tipo_emissao_nfce"))
     (QStringLiteral("CDV_B23"), chave.mid(43, 1))
     (QStringLiteral("TPAMB_B24"), texto(h, "identificacao_ambiente_nfce"))
     (QStringLiteral("FINNFE_B25"), QStringLiteral("1"))
     (QStringLiteral("INDFINAL_B25A"), mod ? QStringLiteral("1") : QString())
     (QStringLiteral("INDPRES_B25B"), mod ? QStringLiteral("1") : QString())
     (QStringLiteral("INDINTERMED_B25C"), mod && texto(h, "nota_110") == QLatin1String("1") ? texto(h, "utiliza_intermediador") : QString())
     (QStringLiteral("PROCEMI_B26"), QStringLiteral("0"))
     (QStringLiteral("VERPROC_B27"), QStringLiteral("0"))
     (QStringLiteral("CNPJ_C02"), texto(h, "cnpj").rightJustified(14, QLatin1Char('0')))
     (QStringLiteral("XNOME_C03"), texto(h, "razao_social"))
     (QStringLiteral("XFANT_C04"), texto(h, "nome_fantasia"))
     (QStringLiteral("XLGR_C06"), texto(h, "endereco"))
     (QStringLiteral("NRO_C07"), texto(h, "numero").isEmpty() ? QStringLiteral("SN") : texto(h, "numero"))
     (QStringLiteral("XBAIRRO_C09"), texto(h, "bairro"))
     (QStringLiteral("CMUN_C10"), ibge)
     (QStringLiteral("XMUN_C11"), texto(h, "cidade"))
     (QStringLiteral("UF_C12"), texto(h, "uf"))
     (QStringLiteral("CEP_C13"), semHifen(texto(h, "cep")))
     (QStringLiteral("CPAIS_C14"), QStringLiteral("1058"))
     (QStringLiteral("XPAIS_C15"), QStringLiteral("BRASIL"))
     (QStringLiteral("FONE_C16"), fone(texto(h, "fone")))
     (QStringLiteral("IE_C17"), texto(h, "ie"))
     (QStringLiteral("CRT_C21"), texto(h, "regime_tributario"))
     (QStringLiteral("CNPJ_E02"), propriedadeCnpj ? (cpf.isEmpty() ? QString() : texto(h, "pr_cnpj"))
                                                  : (cpf.size() == 14 && !anonimo && !estrangeiro ? cpf : QString()))
     (QStringLiteral("CPF_E03"), !propriedadeCnpj && cpf.size() < 14 && !anonimo && !estrangeiro ? cpf : QString())
     (QStringLiteral("XNOME_E04"), nome)
     (QStringLiteral("XLGR_E06"), dest("d_endereco"))
     (QStringLiteral("NRO_E07"), anonimo ? QString() : (dest("d_numero").isEmpty() ? QStringLiteral("S/N") : dest("d_numero")))
     (QStringLiteral("XBAIRRO_E09"), dest("d_bairro"))
     (QStringLiteral("CMUN_E10"), dest("d_ibge"))
     (QStringLiteral("XMUN_E11"), dest("d_cidade"))
     (QStringLiteral("UF_E12"), dest("d_uf"))
     (QStringLiteral("CEP_E13"), semHifen(dest("d_cep")))
     (QStringLiteral("CPAIS_E14"), anonimo ? QString() : QStringLiteral("1058"))
     (QStringLiteral("XPAIS_E15"), anonimo ? QString() : QStringLiteral("BRASIL"))
     (QStringLiteral("FONE_E16"), anonimo ? QString() : fone(dest("d_fone")))
     (QStringLiteral("IE_E17"), ieDest)
     (QStringLiteral("INDIEDEST_E16A"), indIEDest)
     (QStringLiteral("ISUF_E18"), dest("suframa"))
     (QStringLiteral("INFCPL_Z03"), texto(h, "observacoes"))
     (QStringLiteral("VICMSDESON_W04A"), nfce && ctx.versaoXmlNFCe != QLatin1String("3.10") ? fmt(valor(h, "deson"), 2) : QString())
     (QStringLiteral("CNPJ_ZD02"), texto(h, "cnpj_resp_tecnico"))
     (QStringLiteral("XCONTATO_ZD04"), texto(h, "nome_resp_tecnico"))
     (QStringLiteral("EMAIL_ZD05"), texto(h, "email_resp_tecnico"))
     (QStringLiteral("FONE_ZD06"), texto(h, "fone_resp_tecnico"));
    // The header block is written first, and the key is handed back on doc at once.
    c.grava(tx2);
    doc.chave_acesso = chave;

    // Totals over the items, then the items themselves.
    QStringList itens;
    // Items are written to their own list and appended only after the totals, so the totals block
    // precedes them in tx2.
    GerarTX2ItensNFCe(pdv, itens, doc.id_NFCe, doc.TipoEnvio, ctx);
    Totais t;
    {
        // A second pass over the same item query builds the sums.
        db::Query q(pdv);
        q.setSQL(QLatin1String(kSqlItens));
        q.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(doc.id_NFCe);
        q.open();
        for (; !q.eof(); q.next())
            soma(t, q);
    }
    const bool v310 = versaoNFe == QLatin1String("3.10");
    // The ICMS base total is written as 0.00 when it sums to zero, or for a regime 1 company with
    // no CST 900 item.
    const bool semBase = t.vbc.isZero() || (texto(h, "regime_tributario") == QLatin1String("1") && !t.cst900);
    // Example: products 100.00, discount 10.00, substitution 0, surcharge 5.00 and IPI 0 give vNF
    // 95.00.
    const Decimal vnf = t.vprod - t.vdesc + t.vst + t.voutro + t.vipi;
    Campos tot;
    // The FCP and IPI devolution totals are fixed zeros, left out under 3.10. Freight and
    // insurance are always 0.00, and MODFRETE is always 9.
    tot(QStringLiteral("VBC_W03"), semBase ? QStringLiteral("0.00") : fmt(t.vbc, 2))
       (QStringLiteral("VICMS_W04"), fmt(t.vicms, 2))
       (QStringLiteral("vICMSDeson_W04a"), fmt(valor(h, "deson"), 2))
       (QStringLiteral("VFCP_W04H"), v310 ? QString() : QStringLiteral("0.00"))
       (QStringLiteral("VBCST_W05"), fmt(t.vbcst, 2))
       (QStringLiteral("VST_W06"), fmt(t.vst, 2))
       (QStringLiteral("VFCPST_W06A"), v310 ? QString() : QStringLiteral("0.00"))
       (QStringLiteral("VFCPSTRET_W06B"), v310 ? QString() : QStringLiteral("0.00"))
       (QStringLiteral("VPROD_W07"), fmt(t.vprod, 2))
       (QStringLiteral("VFRETE_W08"), QStringLiteral("0.00"))
       (QStringLiteral("VSEG_W09"), QStringLiteral("0.00"))
       (QStringLiteral("VDESC_W10"), fmt(t.vdesc, 2))
       (QStringLiteral("VII_W11"), fmt(t.vipi, 2))
       (QStringLiteral("VIPI_W12"), fmt(t.vipi, 2))
       (QStringLiteral("VIPIDEVOL_W12A"), v310 ? QString() : QStringLiteral("0"))
       (QStringLiteral("VPIS_W13"), fmt(t.vpis, 2))
       (QStringLiteral("VCOFINS_W14"), fmt(t.vcofins, 2))
       (QStringLiteral("VOUTRO_W15"), fmt(t.voutro, 2))
       (QStringLiteral("VNF_W16"), fmt(vnf, 2))
       (QStringLiteral("vTotTrib_W16a"), fmt(t.aprox.sign() > 0 ? t.aprox : t.total, 2))
       (QStringLiteral("MODFRETE_X02"), QStringLiteral("9"));
    tot.grava(tx2);
    tx2 << itens;
    // Payments follow only for NFC-e and for NF-e 4.00.
    if (nfce || versaoNFe == QLatin1String("4.00")) GerarTX2PagamentosNFCe(pdv, tx2, doc.id_NFCe, ctx);
    // The printer line is added only for NFC-e in print mode E with a printer set.
    if (nfce && ctx.formaImpressao == QLatin1String("E") && !ctx.impressora.isEmpty())
        tx2 << QStringLiteral("Impressora=") + ValorCampoTX2(ctx.impressora);
    GerarTX2EmailNFCe(pdv, tx2, doc.id_NFCe, !nfce);
    tx2 << QStringLiteral("SALVAR");
    // Under 3.10 a ValorTroco block with the coupon's change is written after SALVAR.
    if (versaoNFe == QLatin1String("3.10")) {
        Campos extra;
        extra(QStringLiteral("ValorTroco"), fmt(valor(h, "valor_troco"), 2));
        extra.grava(tx2);
    }
    // doc.NFCe is replaced as a whole.
    doc.NFCe = tx2;
}

// --- CF-e ------------------------------------------------------------------------------------

namespace {
// Returns one row of CF-e header data: the station's SAT version and signature, the company's
// documents, and the destination taken from the rural property or the customer, as in the NFC-e
// header.
const char* const kSqlTagsSAT =
    "SELECT trim(p.sat_versao) sat_versao, pa.identificacao_ambiente_nfce amb, pa.cnpj_software_house,\n"
    "       trim(p.sat_sign_ac) sat_sign_ac, c.sequencial_pdv, brexa_pdv.so_numero(e.cgc) cnpj,\n"
    "       brexa_pdv.so_numero(e.inscricao_estadual) ie, brexa_pdv.so_numero(pr.cnpj) pr_cnpj, c.cpf, cli.uf cli_uf,\n"
    "       cli.razao_social,\n"
    "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.endereco ELSE cli.endereco END) d_endereco,\n"
    "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.numero ELSE cli.numero END) d_numero,\n"
    "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE cli.bairro END) d_bairro,\n"
    "       initcap(trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.cidade ELSE cli.cidade END)) d_cidade,\n"
    "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.uf ELSE cli.uf END) d_uf,\n"
    "       c.valor_aproximado_tributos, c.valor_total_tributos\n"
    "  FROM brexa_pdv.cupom c\n"
    "  JOIN brexa_pdv.pdv p ON p.sequencial_pdv = c.sequencial_pdv\n"
    "  JOIN brexa_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa\n"
    "  LEFT JOIN brexa_pdv.parametros pa ON pa.codigo_empresa = c.codigo_empresa\n"
    "  LEFT JOIN brexa_pdv.cliente cli ON cli.id_cliente = c.id_cliente\n"
    "  LEFT JOIN brexa_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural\n"
    " WHERE c.id_cupom = :P_ID_CUPOM";
} // namespace

// The CF-e text starts with the format and the coupon id as IdIntegracao, which
// TSAT::ConsultarCFeSAT later filters on.
void GerarTX2Sat(db::Database& pdv, TNFCe& cfe, const QString& formaImpressao, const QString& impressora) {
    QStringList tx2{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=") + QString::number(cfe.id_NFCe),
                    QStringLiteral("INCLUIR")};
    db::Query h(pdv);
    h.setSQL(QLatin1String(kSqlTagsSAT));
    h.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(cfe.id_NFCe);
    h.open();
    // Without a coupon row the header tags are skipped, but items and payments are still written.
    if (!h.eof()) {
        const bool homologacao = texto(h, "amb") == QLatin1String("2");
        const QString cpf = texto(h, "cpf");
        const bool anonimo = cpf == QLatin1String("00000000000");
        const bool estrangeiro = texto(h, "cli_uf") == QLatin1String("EX");
        const bool propriedadeCnpj = !texto(h, "pr_cnpj").isEmpty();
        auto dest = [&](const char* coluna) { return anonimo ? QString() : texto(h, coluna); };
        const Decimal aprox = valor(h, "valor_aproximado_tributos");
        Campos c;
        // In homologation the software house CNPJ, the emitter CNPJ and the IE are replaced by
        // fixed values. The till number is the station's sequence padded to three digits. Single
        // spaces keep IM, the ISSQN regime, an empty IE and a missing CNPJ_E02 in the text as
        // blank fields.
        c(QStringLiteral("versaoDadosEnt_A03"), texto(h, "sat_versao"))
         (QStringLiteral("CNPJ_B11"), homologacao ? QStringLiteral("22222222222222") : texto(h, "cnpj_software_house"))
         (QStringLiteral("signAC_B12"), texto(h, "sat_sign_ac"))
         (QStringLiteral("numeroCaixa_B14"), texto(h, "sequencial_pdv").rightJustified(3, QLatin1Char('0')))
         (QStringLiteral("CNPJ_C02"), homologacao ? QStringLiteral("11111111111111") : texto(h, "cnpj").rightJustified(14, QLatin1Char('0')))
         (QStringLiteral("IE_C12"), homologacao ? QStringLiteral("111111111111") : (texto(h, "ie").isEmpty() ? QStringLiteral(" ") : texto(h, "ie")))
         (QStringLiteral("IM_C13"), QStringLiteral(" "))
         (QStringLiteral("cRegTribISSQN_C15"), QStringLiteral(" "))
         (QStringLiteral("indRatISSQN_C16"), QStringLiteral("N"))
         (QStringLiteral("CNPJ_E02"), propriedadeCnpj ? (cpf.isEmpty() ? QString() : texto(h, "pr_cnpj"))
                                                      : (cpf.size() == 14 && !anonimo && !estrangeiro ? cpf : QStringLiteral(" ")))
         (QStringLiteral("CPF_E03"), !propriedadeCnpj && cpf.size() < 14 && !anonimo && !estrangeiro ? cpf : QString())
         (QStringLiteral("XNOME_E04"), texto(h, "razao_social"))
         (QStringLiteral("xLgr_G02"), dest("d_endereco"))
         (QStringLiteral("nro_G03"), anonimo ? QString() : (dest("d_numero").isEmpty() ? QStringLiteral("S/N") : dest("d_numero")))
         (QStringLiteral("xBairro_G05"), dest("d_bairro"))
         (QStringLiteral("xMun_G06"), dest("d_cidade"))
         (QStringLiteral("UF_G07"), dest("d_uf"))
         (QStringLiteral("vCFeLei12741_W22"), fmt(aprox.sign() > 0 ? aprox : valor(h, "valor_total_tributos"), 2));
        c.gravaSAT(tx2);
    }
    // Items reuse the NFC-e item query, so order and numbering match. Here both the CST and the
    // CSOSN take the code's last two digits.
    db::Query i(pdv);
    i.setSQL(QLatin1String(kSqlItens));
    i.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(cfe.id_NFCe);
    i.open();
    int n = 0;
    for (; !i.eof(); i.next()) {
        const QString cst = texto(i, "icms_cst");
        const QString origem = texto(i, "origem") == QLatin1String("9") ? QStringLiteral("0") : texto(i, "origem");
        const Decimal desconto = valor(i, "valor_desconto") + valor(i, "valor_desconto_venda");
        const Decimal acrescimo = valor(i, "valor_acrescimo") + valor(i, "valor_acrescimo_venda");
        const Decimal aprox = valor(i, "valor_aproximado_tributos");
        const Decimal quantidade = valor(i, "quantidade");
        const QString ncm = texto(i, "ncm");
        Campos c;
        c(QStringLiteral("nItem_H02"), QString::number(++n))
         (QStringLiteral("cProd_I02"), texto(i, "codigo_produto"))
         (QStringLiteral("xProd_I04"), texto(i, "descricao"))
         (QStringLiteral("NCM_I05"), ncm.isEmpty() ? QString() : NcmSAT(ncm))
         (QStringLiteral("CEST_I05C"), texto(i, "cest").isEmpty() ? QString() : CestSAT(texto(i, "cest")))
         (QStringLiteral("CFOP_I06"), texto(i, "codigo_natureza_operacao"))
         (QStringLiteral("uCom_I07"), texto(i, "codigo_unidade_medida"))
         (QStringLiteral("qCom_I08"), fmt(quantidade, 4))
         (QStringLiteral("vUnCom_I09"), fmt(valor(i, "valor_unitario"), 2))
         (QStringLiteral("indRegra_I11"), QStringLiteral("A"))
         (QStringLiteral("vDesc_I12"), desconto.isZero() ? QString() : fmt(desconto, 2))
         (QStringLiteral("vOutro_I13"), acrescimo.isZero() ? QString() : fmt(acrescimo, 2))
         (QStringLiteral("VITEM12741_M02"), fmt(aprox.sign() > 0 ? aprox : valor(i, "valor_total_tributos"), 2))
         (QStringLiteral("Orig_N06"), CstComOrigem(cst) ? origem : QString())
         (QStringLiteral("CST_N07"), CstTributado(cst) ? ultimos2(cst) : QString())
         (QStringLiteral("pICMS_N08"), CstComAliquota(cst) ? fmt(valor(i, "icms_aliquota"), 2) : QString())
         (QStringLiteral("CSOSN_N10"), CstSimples(cst) ? ultimos2(cst) : QString());
        for (const bool pis : {true, false}) {
            const QString cstPC = texto(i, pis ? "pis_cst" : "cofins_cst");
            const bool base = PisCofinsComBase(cstPC);
            const bool qtd = cstPC == QLatin1String("03");
            // Rates are stored as percentages and sent as fractions to four places, so 1.65
            // becomes 0.0165.
            const Decimal aliquota = Decimal::divide(valor(i, pis ? "pis_aliquota" : "cofins_aliquota"), Decimal(100), 4);
            c(pis ? QStringLiteral("CST_Q07") : QStringLiteral("CST_S07"), cstPC)
             (pis ? QStringLiteral("vBC_Q08") : QStringLiteral("vBC_S08"),
              base ? fmt(valor(i, pis ? "pis_base_calculo" : "cofins_base_calculo"), 2) : QString())
             (pis ? QStringLiteral("pPIS_Q09") : QStringLiteral("pCOFINS_S09"), base ? fmt(aliquota, 4) : QString())
             (pis ? QStringLiteral("qBCProd_Q11") : QStringLiteral("qBCProd_S11"),
              qtd ? (pis ? simples(quantidade) : fmt(quantidade, 2)) : QString())
             (pis ? QStringLiteral("vAliqProd_Q12") : QStringLiteral("vAliqProd_S12"),
              qtd ? fmt(valor(i, pis ? "pis_valor" : "cofins_valor"), 2) : QString());
        }
        tx2 << QStringLiteral("INCLUIRITEM");
        // Each item's fields end with the FIM column inside its INCLUIRITEM/SALVARITEM pair.
        c.gravaSAT(tx2);
        tx2 << QStringLiteral("SALVARITEM");
    }
    db::Query r(pdv);
    r.setSQL(QLatin1String(kSqlRecebimentos));
    r.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(cfe.id_NFCe);
    r.open();
    db::Query troco(pdv);
    troco.setSQL(QStringLiteral("SELECT coalesce(valor_troco, 0) FROM brexa_pdv.cupom WHERE id_cupom = :P_ID_CUPOM"));
    troco.paramByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(cfe.id_NFCe);
    troco.open();
    const Decimal vTroco = troco.eof() ? Decimal() : troco.field(0).asDecimal();
    for (; !r.eof(); r.next()) {
        // Change is added only to group 3 (cash by hand): 20.00 received with 3.00 change writes
        // vMP 23.00. The CF-e has no separate change field.
        const Decimal v = valor(r, "valor") + (texto(r, "grupo") == QLatin1String("3") ? vTroco : Decimal());
        Campos c;
        c(QStringLiteral("cMP_WA03"), texto(r, "codigo"))(QStringLiteral("vMP_WA04"), fmt(v, 2));
        tx2 << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
        c.gravaSAT(tx2);
        tx2 << QStringLiteral("SALVARPARTE=PAGAMENTO");
    }
    // Print mode E with a printer set names the printer in the text.
    if (formaImpressao == QLatin1String("E") && !impressora.isEmpty())
        tx2 << QStringLiteral("Impressora=") + ValorCampoTX2(impressora);
    tx2 << QStringLiteral("SALVAR");
    cfe.NFCe = tx2;
}

// Stores the joined text of doc.NFCe in the coupon's txt2 column; with no matching coupon no row
// changes.
void GravarTX2NFCe(db::Database& pdv, const TNFCe& doc) {
    db::Query q(pdv);
    q.setSQL(QStringLiteral("UPDATE brexa_pdv.cupom SET txt2 = :PTXT2 WHERE id_cupom = :PID_CUPOM"));
    q.paramByName(QStringLiteral("PTXT2")).setAsString(TextoTX2(doc.NFCe));
    q.paramByName(QStringLiteral("PID_CUPOM")).setAsInteger(doc.id_NFCe);
    q.execSQL();
}

} // namespace brexa::edocs::pdv
