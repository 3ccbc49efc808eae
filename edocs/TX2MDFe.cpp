/*
 * Builds the TX2 text of one manifest from the database and stores it on the manifest row. Each
 * sqlmdfe function returns one query whose column aliases are the service's field names, with the
 * row's key column kept last so GravaCamposTX2 skips it. gerarMDFe opens the header query, takes
 * the access key from it and, when the context asks for the technical responsible's hash, re-opens
 * it with that hash bound. It then writes every other group through blocos in a fixed order,
 * nesting the documents under each unloading municipality and the endorsements under each
 * insurance. The finished text is stored through gravaTX2MDFe, and a failure there goes to the
 * context's callback instead of being thrown.
 */
#include "TX2MDFe.h"

#include "ErroEdoc.h"
#include "TX2NFe.h"

#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

// The context string is the same one given to QT_TRANSLATE_NOOP below, so the marked texts are
// looked up under that name.
QString trTX2M(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::TX2MDFe", texto);
}

// Money as the service reads it: point, two decimals, no grouping. Wide enough for the largest
// value a numeric(15,2) column holds (a narrower mask would write "#" instead of the value).
#define DINHEIRO(x) "replace(to_char(" x ", 'FM9999999999990.00'), ',', '.')"

} // namespace

namespace sqlmdfe {

// The header row: columns that come out null are left out of the text, so nullif turns zero
// document counts into absent fields and an unknown tpTransp letter gives no field. The parameters
// join is a LEFT JOIN, so a company without a parameters row still yields the header with the
// technical responsible's fields absent. The hash column is the bound :hashCSRT, cast so its type
// is known, and appears only when the parameters row sets envia_hash_resp_tecnico to 1. The
// trailing v.id_mdfe is the key column that is not written.
QString Tags() {
    return QStringLiteral(
        "SELECT '3.00' \"versao_2\",\n"
        "  'MDFe' || v.chave_acesso \"id_3\",\n"
        "  lpad(CAST(v.emitente_uf_codigo_ibge AS varchar), 2, '0') \"cUF_5\",\n"
        "  v.tipo_ambiente \"tpAmb_6\",\n"
        "  v.tipo_emitente \"tpEmit_7\",\n"
        "  CASE v.tipo_transportador WHEN 'ETC' THEN 1 WHEN 'TAC' THEN 2 WHEN 'CTC' THEN 3 END \"tpTransp_20\",\n"
        "  lpad(coalesce(v.modelo_codigo_documento, '58'), 2, '0') \"mod_8\",\n"
        "  v.serie \"serie_9\",\n"
        "  v.numero_mdfe \"nMDF_10\",\n"
        "  lpad(CAST(v.id_mdfe AS varchar), 8, '0') \"cMDF_11\",\n"
        "  v.digito_verificador \"cDV_12\",\n"
        "  v.modal \"modal_13\",\n"
        // The issue's wall time with the offset the session's zone had at that instant.
        "  to_char(CAST(v.data_emissao AS timestamp) AT TIME ZONE current_setting('TimeZone'),\n"
        "          'YYYY-MM-DD\"T\"HH24:MI:SSTZH:TZM') \"dhEmi_14\",\n"
        "  v.forma_emissao \"tpEmis_15\",\n"
        "  v.processo_emissao \"procEmi_16\",\n"
        "  v.processo_emissao_versao \"verProc_17\",\n"
        "  v.uf_inicio \"UFIni_18\",\n"
        "  v.uf_fim \"UFFim_19\",\n"
        "  v.emitente_cnpj \"CNPJ_26\",\n"
        "  v.emitente_ie \"IE_27\",\n"
        "  v.emitente_nome \"xNome_28\",\n"
        "  v.emitente_fantasia \"xFant_29\",\n"
        "  v.emitente_logradouro \"xLgr_31\",\n"
        "  v.emitente_numero \"nro_32\",\n"
        "  v.emitente_complemento \"xCpl_33\",\n"
        "  v.emitente_bairro \"xBairro_34\",\n"
        "  lpad(CAST(v.emitente_municipio_codigo AS varchar), 7, '0') \"cMun_35\",\n"
        "  v.emitente_municipio_nome \"xMun_36\",\n"
        "  brexa.so_numero(v.emitente_cep) \"CEP_37\",\n"
        "  v.emitente_uf \"UF_38\",\n"
        "  v.emitente_fone \"fone_39\",\n"
        "  v.emitente_email \"email_40\",\n"
        "  v.processo_emissao_versao \"versaoModal_42\",\n"
        "  nullif(v.total_quantidade_cte, 0) \"qCTe_69\",\n"
        "  nullif(v.total_quantidade_ct, 0) \"qCT_70\",\n"
        "  nullif(v.total_quantidade_nfe, 0) \"qNFe_71\",\n"
        "  nullif(v.total_quantidade_nf, 0) \"qNF_72\",\n"
        "  " DINHEIRO("v.total_valor_mercadoria_transp") " \"vCarga_73\",\n"
        "  v.codigo_unidade_peso \"cUnid_74\",\n"
        "  replace(to_char(v.peso_bruto, 'FM999999990.0000'), ',', '.') \"qCarga_75\",\n"
        "  v.informacao_fisco \"infAdFisco_79\",\n"
        "  v.informacao_complementar \"infCpl_80\",\n"
        "  lpad(v.tipo_carga, 2, '0') \"tpCarga_200\",\n"
        "  v.descricao_produto \"xProd_201\",\n"
        "  v.cean \"cEAN_202\",\n"
        "  brexa.so_numero(cf.codigo_ncm) \"NCM_203\",\n"
        "  brexa.so_numero(v.cep_carregamento) \"CEP_204\",\n"
        "  brexa.so_numero(v.cep_descarregamento) \"CEP_207\",\n"
        "  p.cnpj_resp_tecnico \"CNPJ_179\",\n"
        "  p.nome_resp_tecnico \"XCONTATO_180\",\n"
        "  p.email_resp_tecnico \"EMAIL_181\",\n"
        "  p.fone_resp_tecnico \"FONE_182\",\n"
        "  CASE WHEN p.envia_hash_resp_tecnico = 1 THEN p.id_csrt_resp_tecnico END \"idCSRT_183\",\n"
        "  CASE WHEN p.envia_hash_resp_tecnico = 1 THEN CAST(:hashCSRT AS varchar) END \"hashCSRT_184\",\n"
        "  v.id_mdfe\n"
        "  FROM brexa_fis.v_mdfe v\n"
        "  LEFT JOIN brexa_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = v.id_classificacao_fiscal\n"
        "  LEFT JOIN brexa_nfe.parametros p ON p.codigo_empresa = v.codigo_empresa\n"
        " WHERE v.id_mdfe = :ID_MDFE");
}

// DISTINCT with the constant key column 1 collapses several loading places in the same
// municipality into one block; a per-row id as key would keep the duplicates apart. Names are cut
// to 60 characters.
QString MunicipioCarregamento() {
    return QStringLiteral(
        "SELECT DISTINCT lpad(CAST(l.municipio_codigo AS varchar), 7, '0') \"cMunCarrega_21\",\n"
        "       substr(l.municipio_nome, 1, 60) \"xMunCarrega_22\", 1 chave\n"
        "  FROM brexa_fis.mdfe_local_carregamento l WHERE l.id_mdfe = :ID_MDFE\n"
        " ORDER BY 1, 2");
}

// States of the route come out in the order of their row ids.
QString Percurso() {
    return QStringLiteral("SELECT p.uf \"UFPer_24\", p.id_mdfe_uf_percurso FROM brexa_fis.mdfe_uf_percurso p\n"
                          " WHERE p.id_mdfe = :ID_MDFE ORDER BY p.id_mdfe_uf_percurso");
}

// Grouping by the IBGE code gives one block per unloading municipality however many documents
// point at it, with max() picking one name. The last column, codigo, is skipped in the text and
// read back by gerarMDFe to bind CODIGO_MUNICIPIO_IBGE for the nested document queries.
QString MunicipioDescarga() {
    return QStringLiteral(
        "SELECT c.codigo_municipio_ibge \"cMunDescarga_46\", max(c.descricao) \"xMunDescarga_47\",\n"
        "       c.codigo_municipio_ibge codigo\n"
        "  FROM brexa_fis.mdfe_documento d JOIN brexa_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id\n"
        " WHERE d.id_mdfe = :ID_MDFE\n"
        " GROUP BY c.codigo_municipio_ibge ORDER BY c.codigo_municipio_ibge");
}

// Shared FROM/WHERE tail of the four document queries: documents of this manifest with one
// modelo_tipo, unloaded in the municipality bound as CODIGO_MUNICIPIO_IBGE, in row id order. The
// literal pieces concatenate at compile time with the SELECT that precedes them.
#define DOCUMENTOS_DO_MUNICIPIO(tipo)                                                                   \
    "  FROM brexa_fis.mdfe_documento d JOIN brexa_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id\n" \
    " WHERE d.id_mdfe = :ID_MDFE AND d.modelo_tipo = " tipo " AND c.codigo_municipio_ibge = :CODIGO_MUNICIPIO_IBGE\n" \
    " ORDER BY d.id_mdfe_documento"

// Documents of modelo_tipo 1. The replace splices a LEFT JOIN to the linked CT-e in front of the
// city join; the target text occurs once in the tail and the replacement is not rescanned. The
// linked document's key wins over the key typed on the manifest row.
QString CTe() {
    return QStringLiteral("SELECT coalesce(t.chave_acesso, d.chave_acesso) \"chCTe_49\", d.id_mdfe_documento\n"
                          DOCUMENTOS_DO_MUNICIPIO("1"))
        .replace(QStringLiteral(" JOIN brexa_fin.cidade"),
                 QStringLiteral(" LEFT JOIN brexa_fis.cte t ON t.id_cte = d.id_cte JOIN brexa_fin.cidade"));
}

// Documents of modelo_tipo 2, with the date as YYYY-MM-DD and the value through the money mask.
QString CT() {
    return QStringLiteral("SELECT d.numero \"nCT_52\", d.serie \"serie_53\", to_char(d.data_emissao, 'YYYY-MM-DD') "
                          "\"dEmi_55\",\n  " DINHEIRO("d.valor") " \"vCarga_56\", d.id_mdfe_documento\n"
                          DOCUMENTOS_DO_MUNICIPIO("2"));
}

// Documents of modelo_tipo 3, with the same join splice as CTe to the linked invoice. SegCodBarra
// is filled only when the linked invoice has forma_emissao 5; with no linked invoice
// n.forma_emissao is null and the field is left out.
QString NFe() {
    return QStringLiteral("SELECT coalesce(n.chave_acesso, d.chave_acesso) \"chNFe_58\",\n"
                          "  CASE WHEN n.forma_emissao = 5 THEN brexa_nfe.chave_acesso_contingencia(n.id_nota_fiscal) "
                          "END \"SegCodBarra_59\", d.id_mdfe_documento\n" DOCUMENTOS_DO_MUNICIPIO("3"))
        .replace(QStringLiteral(" JOIN brexa_fin.cidade"),
                 QStringLiteral(" LEFT JOIN brexa_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal "
                                "JOIN brexa_fin.cidade"));
}

// Documents of modelo_tipo 4; UF_62 is the state of the unloading city, not a column of the
// document.
QString NF() {
    return QStringLiteral("SELECT d.emitente_cnpj \"CNPJ_61\", c.uf \"UF_62\", d.numero \"nNF_63\", d.serie \"serie_64\",\n"
                          "  to_char(d.data_emissao, 'YYYY-MM-DD') \"dEmi_65\", " DINHEIRO("d.valor") " \"vNF_66\",\n"
                          "  d.suframa \"PIN_67\", d.id_mdfe_documento\n" DOCUMENTOS_DO_MUNICIPIO("4"));
}
#undef DOCUMENTOS_DO_MUNICIPIO

// Seals in row id order, one block each.
QString Lacre() {
    return QStringLiteral("SELECT l.numero_lacre \"nLacre_77\", l.id_mdfe_lacre FROM brexa_fis.mdfe_lacre l\n"
                          " WHERE l.id_mdfe = :ID_MDFE ORDER BY l.id_mdfe_lacre");
}

// Expands to seven select columns, each ending with a comma and newline, so it can be spliced
// mid-list. All seven are null unless the vehicle's outro_proprietario is nonzero; then the CPF or
// CNPJ column is chosen by proprietario_tipo 'F' or 'J' (any other type leaves both null), RNTRC
// is left-padded to 8 digits and the last column is the constant '2'.
#define PROPRIETARIO(v, cpf, cnpj, rntrc, nome, ie, uf, tp)                                                    \
    "  CASE WHEN v." v "_outro_proprietario <> 0 AND v." v "_proprietario_tipo = 'F' THEN v." v                   \
    "_proprietario_cpf_cnpj END \"" cpf "\",\n"                                                                   \
    "  CASE WHEN v." v "_outro_proprietario <> 0 AND v." v "_proprietario_tipo = 'J' THEN v." v                   \
    "_proprietario_cpf_cnpj END \"" cnpj "\",\n"                                                                  \
    "  CASE WHEN v." v "_outro_proprietario <> 0 THEN lpad(v." v "_proprietario_rntrc, 8, '0') END \"" rntrc     \
    "\",\n"                                                                                                       \
    "  CASE WHEN v." v "_outro_proprietario <> 0 THEN v." v "_proprietario_nome END \"" nome "\",\n"             \
    "  CASE WHEN v." v "_outro_proprietario <> 0 THEN v." v "_proprietario_ie END \"" ie "\",\n"                 \
    "  CASE WHEN v." v "_outro_proprietario <> 0 THEN v." v "_proprietario_uf END \"" uf "\",\n"                 \
    "  CASE WHEN v." v "_outro_proprietario <> 0 THEN '2' END \"" tp "\",\n"

// The traction vehicle is veiculo1 of the view. CATEGCOMBVEIC is written only when the NT_2021_001
// switch is 1, as the largest combinacao_veicular among the toll vouchers padded to two digits;
// with no vouchers max() is null and the field is left out.
QString ModalRodoviario() {
    return QStringLiteral(
        "SELECT lpad(v.rntrc, 8, '0') \"RNTRC_rodo_2\",\n"
        "  v.veiculo1_codigo \"cInt_rodo_5\", v.veiculo1_placa \"placa_rodo_6\", v.veiculo1_tara \"tara_rodo_7\",\n"
        "  v.veiculo1_capacidade_kg \"capKG_rodo_8\", v.veiculo1_capacidade_m3 \"capM3_rodo_9\",\n"
        PROPRIETARIO("veiculo1", "CPF_rodo_28", "CNPJ_rodo_29", "RNTRC_rodo_11", "xNome_rodo_30", "IE_rodo_31",
                     "UF_rodo_32", "tpProp_33")
        "  v.veiculo1_tipo_rodado \"tpRod_rodo_34\", v.veiculo1_tipo_carroceria \"tpCar_rodo_35\",\n"
        "  v.veiculo1_uf \"UF_rodo_36\",\n"
        "  CASE WHEN :NT_2021_001 = 1 THEN (SELECT lpad(CAST(max(vp.combinacao_veicular) AS varchar), 2, '0')\n"
        "       FROM brexa_fis.mdfe_vale_pedagio vp WHERE vp.id_mdfe = v.id_mdfe) END \"CATEGCOMBVEIC_RODO_213\",\n"
        "  v.id_mdfe\n"
        "  FROM brexa_fis.v_mdfe v WHERE v.id_mdfe = :ID_MDFE");
}

// A CIOT row is written only when both the register and the responsible CNPJ are present;
// Contratante tests the same pair.
QString Ciot() {
    return QStringLiteral("SELECT lpad(c.registro_ciot, 12, '0') \"CIOT_rodo_3\", c.cnpj_responsavel_ciot "
                          "\"CNPJ_rodo_161\", c.id_mdfe_ciot\n"
                          "  FROM brexa_fis.mdfe_ciot c WHERE c.id_mdfe = :ID_MDFE\n"
                          "   AND c.registro_ciot IS NOT NULL AND c.cnpj_responsavel_ciot IS NOT NULL\n"
                          " ORDER BY c.id_mdfe_ciot");
}

// Drivers in row id order.
QString Condutor() {
    return QStringLiteral("SELECT m.nome \"xNome_rodo_13\", m.cpf \"CPF_rodo_14\", m.id_mdfe_motorista\n"
                          "  FROM brexa_fis.mdfe_motorista m WHERE m.id_mdfe = :ID_MDFE ORDER BY m.id_mdfe_motorista");
}

// One SELECT for trailer slot n, returning a row only when that slot's vehicle code is set; the
// literal n is the last column, named ordem, and is both the skipped key and the sort key. Each
// expansion ends with a newline so the UNION ALL pieces join cleanly.
#define REBOQUE(n)                                                                                              \
    "SELECT v.veiculo" n "_codigo \"cInt_rodo_16\", v.veiculo" n "_placa \"placa_rodo_17\",\n"                  \
    "  v.veiculo" n "_tara \"tara_rodo_18\", v.veiculo" n "_capacidade_kg \"capKG_rodo_19\",\n"                 \
    "  v.veiculo" n "_capacidade_m3 \"capM3_rodo_20\",\n" PROPRIETARIO(                                         \
        "veiculo" n, "CPF_rodo_37", "CNPJ_rodo_38", "RNTRC_rodo_22", "xNome_rodo_39", "IE_rodo_40", "UF_rodo_41", \
        "tpProp_42") "  v.veiculo" n "_tipo_carroceria \"tpCar_rodo_43\", v.veiculo" n "_uf \"UF_rodo_44\", " n  \
                     " ordem\n"                                                                                 \
                     "  FROM brexa_fis.v_mdfe v WHERE v.id_mdfe = :ID_MDFE AND v.veiculo" n "_codigo IS NOT NULL\n"

// Slots 2, 3 and 4, so at most three trailer blocks, kept in slot order by ORDER BY ordem.
QString Reboque() {
    return QStringLiteral(REBOQUE("2") "UNION ALL\n" REBOQUE("3") "UNION ALL\n" REBOQUE("4") "ORDER BY ordem");
}
#undef REBOQUE
#undef PROPRIETARIO

// The voucher type is sent only when NT_2021_001 is 1.
QString ValePedagio() {
    return QStringLiteral("SELECT p.cnpj_fornecedor \"CNPJForn_rodo_25\", p.cnpj_pagador \"CNPJPg_rodo_26\",\n"
                          "  p.numero_compra \"nCompra_rodo_27\", " DINHEIRO("p.valor") " \"vValePed_rodo_71\",\n"
                          "  CASE WHEN :NT_2021_001 = 1 THEN p.tipo END \"tpValePed_rodo_212\", p.id_mdfe_vale_pedagio\n"
                          "  FROM brexa_fis.mdfe_vale_pedagio p WHERE p.id_mdfe = :ID_MDFE ORDER BY p.id_mdfe_vale_pedagio");
}

// Contracting parties are written only when the manifest has neither a complete CIOT row nor any
// toll voucher row; with either present this query returns nothing. Contract number and global
// value depend on NT_2022_001.
QString Contratante() {
    return QStringLiteral(
        "SELECT CASE WHEN c.tipo_pessoa = 'F' THEN c.cpf_cnpj END \"CPF_rodo_172\",\n"
        "  CASE WHEN c.tipo_pessoa = 'J' THEN c.cpf_cnpj END \"CNPJ_rodo_173\",\n"
        "  c.nome \"xNome_210\", c.id_estrangeiro \"idEstrangeiro_211\",\n"
        "  CASE WHEN :NT_2022_001 = 1 THEN c.numero_contrato END \"NroContrato_219\",\n"
        "  CASE WHEN :NT_2022_001 = 1 THEN " DINHEIRO("c.valor_contrato_global") " END \"vContratoGlobal_220\",\n"
        "  c.id_mdfe_contratante\n"
        "  FROM brexa_fis.mdfe_contratante c WHERE c.id_mdfe = :ID_MDFE\n"
        "   AND NOT EXISTS (SELECT 1 FROM brexa_fis.mdfe_ciot i WHERE i.id_mdfe = c.id_mdfe\n"
        "                      AND i.registro_ciot IS NOT NULL AND i.cnpj_responsavel_ciot IS NOT NULL)\n"
        "   AND NOT EXISTS (SELECT 1 FROM brexa_fis.mdfe_vale_pedagio p WHERE p.id_mdfe = c.id_mdfe)\n"
        " ORDER BY c.id_mdfe_contratante");
}

// respSeg maps stored 4 to 1 and 5 to 2 and passes other values through. The last column,
// id_mdfe_seguro, is read back by gerarMDFe to bind the nested Averbacao query.
QString Seguro() {
    return QStringLiteral(
        "SELECT CASE s.responsavel_seguro WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE s.responsavel_seguro END \"respSeg_153\",\n"
        "  s.cnpj_responsavel \"CNPJ_154\", s.nome_seguradora \"xSeg_156\", s.cnpj_seguradora \"CNPJ_157\",\n"
        "  s.numero_apolice \"nApol_158\", s.id_mdfe_seguro\n"
        "  FROM brexa_fis.mdfe_seguro s WHERE s.id_mdfe = :ID_MDFE ORDER BY s.id_mdfe_seguro");
}

// The join to the insurance keeps only endorsements of an insurance of this manifest. A null or
// blank number makes the trim test not true, so those rows are skipped.
QString Averbacao() {
    return QStringLiteral("SELECT a.numero_averbacao \"nAver_159\", a.id_mdfe_seguro_averbacao\n"
                          "  FROM brexa_fis.mdfe_seguro_averbacao a JOIN brexa_fis.mdfe_seguro s ON s.id_mdfe_seguro = a.id_mdfe_seguro\n"
                          " WHERE s.id_mdfe = :ID_MDFE AND a.id_mdfe_seguro = :SEGURO\n"
                          "   AND trim(a.numero_averbacao) <> '' ORDER BY a.id_mdfe_seguro_averbacao");
}

// The payer's document goes to CPF, CNPJ or idEstrangeiro by tipo_pessoa 'F', 'J' or 'E'; a
// missing payer leaves all three null. With NT_2021_001 on and a Pix key set, the Pix key is
// written and the bank, agency and CNPJIPEF fields are dropped; otherwise the bank fields are
// written, and PIX only when the switch is on. A null contract value is sent as 0.00, and the
// advance appears only with NT_2021_002 on and tipo_pagamento 1.
QString InfPag() {
    return QStringLiteral(
        "SELECT e.nome \"xnome_185\",\n"
        "  CASE WHEN e.tipo_pessoa = 'F' THEN e.cpf_cnpj END \"CPF_186\",\n"
        "  CASE WHEN e.tipo_pessoa = 'J' THEN e.cpf_cnpj END \"CNPJ_187\",\n"
        "  CASE WHEN e.tipo_pessoa = 'E' THEN e.cpf_cnpj END \"idEstrangeiro_188\",\n"
        "  " DINHEIRO("coalesce(f.valor_contrato, 0)") " \"vContrato_189\",\n"
        "  CASE WHEN :NT_2021_001 = 1 AND f.transporte_alto_desempenho = 1 THEN 1 END \"indAltoDesemp_214\",\n"
        "  f.tipo_pagamento \"indPag_190\",\n"
        "  CASE WHEN :NT_2021_001 = 1 THEN f.chave_pix END \"PIX_215\",\n"
        "  CASE WHEN NOT (:NT_2021_001 = 1 AND f.chave_pix IS NOT NULL) THEN lpad(CAST(f.codigo_banco AS varchar), 3, '0') "
        "END \"codBanco_191\",\n"
        "  CASE WHEN NOT (:NT_2021_001 = 1 AND f.chave_pix IS NOT NULL) THEN f.agencia || coalesce(f.agencia_digito, '') "
        "END \"codAgencia_192\",\n"
        "  CASE WHEN NOT (:NT_2021_001 = 1 AND f.chave_pix IS NOT NULL) THEN f.cnpj_epef END \"CNPJIPEF_193\",\n"
        "  CASE WHEN :NT_2021_002 = 1 AND f.tipo_pagamento = 1 THEN " DINHEIRO("f.valor_adiantamento") " END \"vAdiant_216\",\n"
        "  CASE WHEN :NT_2022_001 = 1 AND f.permite_antecipar_adiantamento > 0 THEN f.permite_antecipar_adiantamento END "
        "\"indAntecipaAdiant_217\",\n"
        "  CASE WHEN :NT_2022_001 = 1 THEN coalesce(f.antecipacao_parcela, 0) END \"tpAntecip_218\",\n"
        "  f.id_mdfe_pagamento_frete\n"
        "  FROM brexa_fis.mdfe_pagamento_frete f LEFT JOIN brexa_ven.entidade e ON e.id_entidade = f.id_entidade_pagador\n"
        " WHERE f.id_mdfe = :ID_MDFE ORDER BY f.id_mdfe_pagamento_frete");
}

// Components of every payment of the manifest, written as top-level blocks after all payment
// blocks rather than inside each one. The inner join to v_tipo_componente_frete drops a component
// whose type is not in that view, and the description falls back to the type's, cut to 60
// characters.
QString Comp() {
    return QStringLiteral(
        "SELECT lpad(CAST(c.tipo_componente AS varchar), 2, '0') \"tpComp_194\", " DINHEIRO("c.valor") " \"vComp_195\",\n"
        "  substr(coalesce(c.descricao, t.descricao), 1, 60) \"xComp_196\", c.id_mdfe_componentes_pag_frete\n"
        "  FROM brexa_fis.mdfe_componentes_pag_frete c\n"
        "  JOIN brexa_fis.mdfe_pagamento_frete f ON f.id_mdfe_pagamento_frete = c.id_mdfe_pagamento_frete\n"
        "  JOIN brexa_fis.v_tipo_componente_frete t ON t.codigo = c.tipo_componente\n"
        " WHERE f.id_mdfe = :ID_MDFE ORDER BY c.id_mdfe_componentes_pag_frete");
}

// Instalments of the payments with tipo_pagamento 1, numbered by row_number over due date then id
// with no partition, so numbering runs across all such payments: the earliest is "001", the next
// "002".
QString InfPrazo() {
    return QStringLiteral(
        "SELECT lpad(CAST(row_number() OVER (ORDER BY p.data_vencimento, p.id_mdfe_pagamento_prazo) AS varchar), 3, '0') "
        "\"nParcela_197\",\n"
        "  to_char(p.data_vencimento, 'YYYY-MM-DD') \"dVenc_198\", " DINHEIRO("p.valor") " \"vParcela_199\",\n"
        "  p.id_mdfe_pagamento_prazo\n"
        "  FROM brexa_fis.mdfe_pagamento_prazo p\n"
        "  JOIN brexa_fis.mdfe_pagamento_frete f ON f.id_mdfe_pagamento_frete = p.id_mdfe_pagamento_frete\n"
        " WHERE f.id_mdfe = :ID_MDFE AND f.tipo_pagamento = 1\n"
        " ORDER BY p.data_vencimento, p.id_mdfe_pagamento_prazo");
}

// Stores the whole text in the manifest row; no commit is made here.
QString GravaTX2() {
    return QStringLiteral("UPDATE brexa_fis.mdfe SET arquivo_tx2 = :arquivo WHERE id_mdfe = :ID_MDFE");
}

} // namespace sqlmdfe

#undef DINHEIRO

namespace {

// The technical-note switches from the context, bound into any query whose text names them.
struct Chaves {
    bool nt2021001, nt2021002, nt2022001;
};

// Runs one query and writes an opening marker, the row's fields and a closing marker for each row;
// a query with no rows writes nothing, not even markers. ID_MDFE is always bound; mais binds extra
// parameters before the open; dentro writes nested blocks while the current row is still
// positioned.
void blocos(QStringList& tx2, const QString& sql, qint64 id, const Chaves& nt, const QString& inicio,
            const QString& fim, const std::function<void(db::Query&)>& mais = {},
            const std::function<void(db::Query&)>& dentro = {}) {
    db::Query q;
    q.setSQL(sql);
    q.paramByName(QStringLiteral("ID_MDFE")).setAsInteger(id);
    // Binds a switch only when the SQL text holds ":NAME", since each query names only some of the
    // three.
    const auto chave = [&](const char* nome, bool valor) {
        if (sql.contains(QLatin1Char(':') + QLatin1String(nome)))
            q.paramByName(QLatin1String(nome)).setAsInteger(valor ? 1 : 0);
    };
    chave("NT_2021_001", nt.nt2021001);
    chave("NT_2021_002", nt.nt2021002);
    chave("NT_2022_001", nt.nt2022001);
    if (mais) mais(q);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        tx2 << inicio;
        GravaCamposTX2(tx2, q);
        // Runs before the closing marker, so nested blocks end up inside this row's block.
        if (dentro) dentro(q);
        tx2 << fim;
    }
    q.close();
}

} // namespace

void gravaTX2MDFe(const TMDFe& mdfe) {
    db::Query q;
    q.setSQL(sqlmdfe::GravaTX2());
    // The lines are joined with CR LF by TextoTX2 and bound as a memo.
    q.paramByName(QStringLiteral("arquivo")).setAsMemo(TextoTX2(mdfe.MDFe));
    q.paramByName(QStringLiteral("ID_MDFE")).setAsInteger(mdfe.id_mdfe);
    q.execSQL();
}

void gerarMDFe(TMDFe& mdfe, qint64 idLote, const ContextoTX2MDFe& contexto) {
    // Cleared first so a second generation of the same manifest does not append to the old text.
    mdfe.MDFe.clear();
    const qint64 id = mdfe.id_mdfe;
    const Chaves nt{contexto.nt2021001, contexto.nt2021002, contexto.nt2022001};
    QStringList& tx2 = mdfe.MDFe;

    db::Query tags;
    tags.setSQL(sqlmdfe::Tags());
    tags.paramByName(QStringLiteral("ID_MDFE")).setAsInteger(id);
    // The hash is of this manifest's own key, which the header gives: read the key first.
    tags.paramByName(QStringLiteral("hashCSRT")).setAsString(QString());
    tags.open();
    // "MDFe" is four characters: the key is the 44 after them.
    mdfe.chave_acesso = tags.eof() ? QString() : tags.fieldByName(QStringLiteral("id_3")).asString().mid(4, 44);
    // A missing header row or an all-blank key throws here, before any line has been written.
    if (mdfe.chave_acesso.trimmed().isEmpty())
        throw ErroEdoc(trTX2M(QT_TRANSLATE_NOOP("brexa::edocs::TX2MDFe",
                                               "Atenção! A Chave de acesso não foi gerada corretamente!")));
    // The context's flag decides whether a hash is computed; the query's own test of
    // envia_hash_resp_tecnico still decides whether the idCSRT and hash columns are filled.
    if (contexto.enviaHashRespTecnico == 1) {
        const QString codigo = contexto.codigoCSRT ? contexto.codigoCSRT() : QString();
        if (codigo.isEmpty())
            throw ErroEdoc(trTX2M(QT_TRANSLATE_NOOP("brexa::edocs::TX2MDFe",
                                                   "Atenção! O código CSRT do responsável técnico não está "
                                                   "configurado nesta instalação.")));
        // Closing, rebinding and reopening lets the key read from the first open feed the hash of
        // the second.
        tags.close();
        tags.paramByName(QStringLiteral("hashCSRT")).setAsString(HashCSRT(codigo, mdfe.chave_acesso));
        tags.open();
    }
    // A header block per header row; the lot id and version are written as fields before the row's
    // own columns.
    for (tags.first(); !tags.eof(); tags.next()) {
        tx2 << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(idLote)
            << QStringLiteral("versao=3.00");
        GravaCamposTX2(tx2, tags);
        tx2 << QStringLiteral("salvarenviMDFe");
    }
    tags.close();

    blocos(tx2, sqlmdfe::MunicipioCarregamento(), id, nt, QStringLiteral("incluirinfMunCarrega"),
           QStringLiteral("salvarinfMunCarrega"));
    blocos(tx2, sqlmdfe::Percurso(), id, nt, QStringLiteral("incluirinfPercurso"), QStringLiteral("salvarinfPercurso"));
    // Each unloading municipality block holds its documents in a fixed order: CT-e keys, paper
    // CTs, NF-e keys, paper NFs.
    blocos(tx2, sqlmdfe::MunicipioDescarga(), id, nt, QStringLiteral("incluirinfMunDescarga"),
           QStringLiteral("salvarinfMunDescarga"), {}, [&](db::Query& municipio) {
               // codigo is the last column of MunicipioDescarga, the same IBGE code the group was
               // built on.
               const qint64 ibge = municipio.fieldByName(QStringLiteral("codigo")).asInteger();
               const auto doMunicipio = [ibge](db::Query& q) {
                   q.paramByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).setAsInteger(ibge);
               };
               blocos(tx2, sqlmdfe::CTe(), id, nt, QStringLiteral("incluirinfCTe"), QStringLiteral("salvarinfCTe"),
                      doMunicipio);
               blocos(tx2, sqlmdfe::CT(), id, nt, QStringLiteral("incluirinfCT"), QStringLiteral("salvarinfCT"),
                      doMunicipio);
               blocos(tx2, sqlmdfe::NFe(), id, nt, QStringLiteral("incluirinfNFe"), QStringLiteral("salvarinfNFe"),
                      doMunicipio);
               blocos(tx2, sqlmdfe::NF(), id, nt, QStringLiteral("incluirinfNF"), QStringLiteral("salvarinfNF"),
                      doMunicipio);
           });
    // The remaining groups follow in this fixed order; each is independent of the others and only
    // emits blocks when its query finds rows.
    blocos(tx2, sqlmdfe::Lacre(), id, nt, QStringLiteral("incluirlacres"), QStringLiteral("salvarlacres"));
    blocos(tx2, sqlmdfe::ModalRodoviario(), id, nt, QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"));
    blocos(tx2, sqlmdfe::Ciot(), id, nt, QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("SALVARINFCIOT"));
    blocos(tx2, sqlmdfe::Condutor(), id, nt, QStringLiteral("incluircondutor"), QStringLiteral("salvarcondutor"));
    blocos(tx2, sqlmdfe::Reboque(), id, nt, QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"));
    blocos(tx2, sqlmdfe::ValePedagio(), id, nt, QStringLiteral("incluirdisp"), QStringLiteral("salvardisp"));
    blocos(tx2, sqlmdfe::Contratante(), id, nt, QStringLiteral("INCLUIRINFCONTRATANTE"),
           QStringLiteral("SALVARINFCONTRATANTE"));
    // Each insurance block holds its endorsements, found by that insurance's id.
    blocos(tx2, sqlmdfe::Seguro(), id, nt, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"), {},
           [&](db::Query& seguro) {
               const qint64 idSeguro = seguro.fieldByName(QStringLiteral("id_mdfe_seguro")).asInteger();
               blocos(tx2, sqlmdfe::Averbacao(), id, nt, QStringLiteral("INCLUIRNAVER"), QStringLiteral("SALVARNAVER"),
                      [idSeguro](db::Query& q) {
                          q.paramByName(QStringLiteral("SEGURO")).setAsInteger(idSeguro);
                      });
           });
    blocos(tx2, sqlmdfe::InfPag(), id, nt, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"));
    blocos(tx2, sqlmdfe::Comp(), id, nt, QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
    blocos(tx2, sqlmdfe::InfPrazo(), id, nt, QStringLiteral("incluirinfPrazo"), QStringLiteral("salvarinfPrazo"));

    try {
        gravaTX2MDFe(mdfe);
    } catch (const std::exception& e) {
        // The text on the manifest is a record of what was sent; the send itself goes on.
        if (contexto.falhaGravacao) contexto.falhaGravacao(TextoErro(e));
    }
}

} // namespace brexa::edocs
