/*
 * Builds the TX2 text of one CT-e from the database and saves it on the CT-e row. Each query in
 * `sqlcte` returns one row per block, and its column aliases become the field names written. All
 * of them filter by `:id_cte` except the complement components, which filter by
 * `:id_cte_complemento`. MontaTX2CTe first runs the header query, which yields the access key and
 * checks it, and runs it again with a CSRT hash when the context asks for one. It then writes
 * documents, components, cargo, insurance, previous documents, multimodal keys, complements with
 * their nested components, toll vouchers, vehicles, drivers and the payer's e-mails, and finally
 * stores the text in `arquivo_tx2`. Every block is framed by "incluir<name>" and "salvar<name>".
 * MontaLoteCTe separately draws a lot number and writes the lot header.
 */
#include "TX2CTe.h"

#include "ErroEdoc.h"
#include "RetornoCTe.h"
#include "RoteiroNFe.h"
#include "TX2NFe.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

// Uses the same context as the QT_TRANSLATE_NOOP marks below, so that the marked strings find
// their translations.
QString trTX2CTe(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::TX2CTe", texto);
}

// The layouts before 3.00 write the old groups (insurance, toll vouchers, vehicles and drivers
// with their own fields); 3.00 and 4.00 write vehicles and drivers as observations.
#define LAYOUT_ANTIGO "coalesce(trim(c.versao_modal), '') NOT IN ('3.00', '4.00')"

} // namespace

namespace sqlcte {

// Returns at most one row, filtered by `v.id_cte`. The LEFT JOIN to the parameters means a company
// without a parameter row still gets its row, with the technical-contact columns null and `x.hash`
// false, because coalesce turns the missing flag into 0. `idCSRT_475` and `hashCSRT_476` are null
// unless `envia_hash_resp_tecnico` is 1, whatever `:hashCSRT` holds. For layouts 3.00 and 4.00,
// `dhEmi_13` gets the zone returned by `fuso_emissao_cte` appended. MontaTX2CTe reads `id_3` to
// derive the access key.
QString TagsCTe() {
    // The header in the service's order; the last column is the key. Layouts before 3.00 send
    // the fixed version 2.00, the payment form, the date without zone and the referenced key.
    return QStringLiteral(
        "SELECT\n"
        "  CASE WHEN x.antigo THEN '2.00' ELSE c.versao_modal END \"versao_2\",\n"
        "  v.\"id_3\" \"id_3\",\n"
        "  v.\"cUF_5\" \"cUF_5\",\n"
        "  v.\"cCT_6\" \"cCT_6\",\n"
        "  v.\"CFOP_7\" \"CFOP_7\",\n"
        "  v.\"natOp_8\" \"natOp_8\",\n"
        "  CASE WHEN x.antigo THEN v.\"forpag_9\" END \"forpag_9\",\n"
        "  v.\"mod_10\" \"mod_10\",\n"
        "  v.\"serie_11\" \"serie_11\",\n"
        "  v.\"nCT_12\" \"nCT_12\",\n"
        "  CASE WHEN x.antigo THEN v.\"dhEmi_13\" ELSE v.\"dhEmi_13\" || brexa_fis.fuso_emissao_cte(c.data_emissao) END \"dhEmi_13\",\n"
        "  v.\"tpImp_14\" \"tpImp_14\",\n"
        "  v.\"tpEmis_15\" \"tpEmis_15\",\n"
        "  v.\"cDV_16\" \"cDV_16\",\n"
        "  v.\"tpAmb_17\" \"tpAmb_17\",\n"
        "  v.\"tpCTE_18\" \"tpCTE_18\",\n"
        "  v.\"chCTE_1414\" \"chCTE_1414\",\n"
        "  v.\"procEmi_19\" \"procEmi_19\",\n"
        "  v.\"verProc_20\" \"verProc_20\",\n"
        "  CASE WHEN x.antigo THEN v.\"RefCTE_21\" END \"RefCTE_21\",\n"
        "  v.\"cMunEnv_672\" \"cMunEnv_672\",\n"
        "  v.\"xMunEnv_673\" \"xMunEnv_673\",\n"
        "  v.\"UFEnv_674\" \"UFEnv_674\",\n"
        "  v.\"modal_25\" \"modal_25\",\n"
        "  v.\"tpServ_26\" \"tpServ_26\",\n"
        "  v.\"cMunIni_27\" \"cMunIni_27\",\n"
        "  v.\"xMunIni_28\" \"xMunIni_28\",\n"
        "  v.\"UFini_29\" \"UFini_29\",\n"
        "  v.\"cMunFim_30\" \"cMunFim_30\",\n"
        "  v.\"xMunFim_31\" \"xMunFim_31\",\n"
        "  v.\"UFFim_32\" \"UFFim_32\",\n"
        "  v.\"retira_33\" \"retira_33\",\n"
        "  v.\"indIEToma_1406\" \"indIEToma_1406\",\n"
        "  v.\"toma_36\" \"toma_36\",\n"
        "  v.\"toma_38\" \"toma_38\",\n"
        "  v.\"cnpj_39\" \"cnpj_39\",\n"
        "  v.\"cpf_40\" \"cpf_40\",\n"
        "  v.\"IE_41\" \"IE_41\",\n"
        "  v.\"xNome_42\" \"xNome_42\",\n"
        "  v.\"xFant_43\" \"xFant_43\",\n"
        "  v.\"fone_44\" \"fone_44\",\n"
        "  v.\"xlgr_46\" \"xlgr_46\",\n"
        "  v.\"nro_47\" \"nro_47\",\n"
        "  v.\"xcpl_48\" \"xcpl_48\",\n"
        "  v.\"xBairro_49\" \"xBairro_49\",\n"
        "  v.\"cMun_50\" \"cMun_50\",\n"
        "  v.\"xMun_51\" \"xMun_51\",\n"
        "  v.\"cep_52\" \"cep_52\",\n"
        "  v.\"uf_53\" \"uf_53\",\n"
        "  v.\"cPais_54\" \"cPais_54\",\n"
        "  v.\"xPais_55\" \"xPais_55\",\n"
        "  v.\"Email_601\" \"Email_601\",\n"
        "  v.\"dhCont_602\" \"dhCont_602\",\n"
        "  v.\"xJust_603\" \"xJust_603\",\n"
        "  v.\"xObs_87\" \"xObs_87\",\n"
        "  v.\"cnpj_95\" \"cnpj_95\",\n"
        "  v.\"ie_96\" \"ie_96\",\n"
        "  v.\"xNome_97\" \"xNome_97\",\n"
        "  v.\"xFant_98\" \"xFant_98\",\n"
        "  v.\"xLgr_100\" \"xLgr_100\",\n"
        "  v.\"nro_101\" \"nro_101\",\n"
        "  v.\"xCpl_102\" \"xCpl_102\",\n"
        "  v.\"xBairro_103\" \"xBairro_103\",\n"
        "  v.\"cMun_104\" \"cMun_104\",\n"
        "  v.\"xMun_105\" \"xMun_105\",\n"
        "  v.\"cep_106\" \"cep_106\",\n"
        "  v.\"uf_107\" \"uf_107\",\n"
        "  v.\"fone_110\" \"fone_110\",\n"
        "  v.\"CRT_1573\" \"CRT_1573\",\n"
        "  v.\"cnpj_112\" \"cnpj_112\",\n"
        "  v.\"cpf_113\" \"cpf_113\",\n"
        "  v.\"ie_114\" \"ie_114\",\n"
        "  v.\"xNome_115\" \"xNome_115\",\n"
        "  v.\"xFant_116\" \"xFant_116\",\n"
        "  v.\"fone_117\" \"fone_117\",\n"
        "  v.\"xLgr_119\" \"xLgr_119\",\n"
        "  v.\"nro_120\" \"nro_120\",\n"
        "  v.\"xCpl_121\" \"xCpl_121\",\n"
        "  v.\"xBairro_122\" \"xBairro_122\",\n"
        "  v.\"cMun_123\" \"cMun_123\",\n"
        "  v.\"xMun_124\" \"xMun_124\",\n"
        "  v.\"cep_125\" \"cep_125\",\n"
        "  v.\"uf_126\" \"uf_126\",\n"
        "  v.\"cPais_127\" \"cPais_127\",\n"
        "  v.\"xPais_128\" \"xPais_128\",\n"
        "  v.\"email_604\" \"email_604\",\n"
        "  v.\"cnpj_165\" \"cnpj_165\",\n"
        "  v.\"cpf_166\" \"cpf_166\",\n"
        "  v.\"ie_167\" \"ie_167\",\n"
        "  v.\"xNome_168\" \"xNome_168\",\n"
        "  v.\"fone_169\" \"fone_169\",\n"
        "  v.\"xLgr_171\" \"xLgr_171\",\n"
        "  v.\"nro_172\" \"nro_172\",\n"
        "  v.\"xCpl_173\" \"xCpl_173\",\n"
        "  v.\"xBairro_174\" \"xBairro_174\",\n"
        "  v.\"cMun_175\" \"cMun_175\",\n"
        "  v.\"xMun_176\" \"xMun_176\",\n"
        "  v.\"CEP_177\" \"CEP_177\",\n"
        "  v.\"UF_178\" \"UF_178\",\n"
        "  v.\"cpais_179\" \"cpais_179\",\n"
        "  v.\"xPais_180\" \"xPais_180\",\n"
        "  v.\"cnpj_182\" \"cnpj_182\",\n"
        "  v.\"cpf_183\" \"cpf_183\",\n"
        "  v.\"ie_184\" \"ie_184\",\n"
        "  v.\"xNome_185\" \"xNome_185\",\n"
        "  v.\"fone_186\" \"fone_186\",\n"
        "  v.\"xLgr_188\" \"xLgr_188\",\n"
        "  v.\"nro_189\" \"nro_189\",\n"
        "  v.\"xCpl_190\" \"xCpl_190\",\n"
        "  v.\"xBairro_191\" \"xBairro_191\",\n"
        "  v.\"cMun_192\" \"cMun_192\",\n"
        "  v.\"xMun_193\" \"xMun_193\",\n"
        "  v.\"CEP_194\" \"CEP_194\",\n"
        "  v.\"UF_195\" \"UF_195\",\n"
        "  v.\"cpais_196\" \"cpais_196\",\n"
        "  v.\"xPais_197\" \"xPais_197\",\n"
        "  v.\"cnpj_199\" \"cnpj_199\",\n"
        "  v.\"cpf_200\" \"cpf_200\",\n"
        "  v.\"ie_201\" \"ie_201\",\n"
        "  v.\"xNome_202\" \"xNome_202\",\n"
        "  v.\"fone_203\" \"fone_203\",\n"
        "  v.\"isuf_204\" \"isuf_204\",\n"
        "  v.\"xLgr_206\" \"xLgr_206\",\n"
        "  v.\"nro_207\" \"nro_207\",\n"
        "  v.\"xCpl_208\" \"xCpl_208\",\n"
        "  v.\"xBairro_209\" \"xBairro_209\",\n"
        "  v.\"cMun_210\" \"cMun_210\",\n"
        "  v.\"xMun_211\" \"xMun_211\",\n"
        "  v.\"cep_212\" \"cep_212\",\n"
        "  v.\"uf_213\" \"uf_213\",\n"
        "  v.\"cPais_214\" \"cPais_214\",\n"
        "  v.\"xPais_215\" \"xPais_215\",\n"
        "  v.\"email_608\" \"email_608\",\n"
        "  v.\"cnpj_217\" \"cnpj_217\",\n"
        "  v.\"xNome_219\" \"xNome_219\",\n"
        "  v.\"xLgr_220\" \"xLgr_220\",\n"
        "  v.\"nro_221\" \"nro_221\",\n"
        "  v.\"xBairro_223\" \"xBairro_223\",\n"
        "  v.\"cMun_224\" \"cMun_224\",\n"
        "  v.\"xMun_225\" \"xMun_225\",\n"
        "  v.\"uf_226\" \"uf_226\",\n"
        "  v.\"vTPrest_228\" \"vTPrest_228\",\n"
        "  v.\"vRec_229\" \"vRec_229\",\n"
        "  v.\"cst_609\" \"cst_609\",\n"
        "  v.\"vBC_610\" \"vBC_610\",\n"
        "  v.\"pICMS_611\" \"pICMS_611\",\n"
        "  v.\"vICMS_612\" \"vICMS_612\",\n"
        "  v.\"cst_613\" \"cst_613\",\n"
        "  v.\"pRedBC_614\" \"pRedBC_614\",\n"
        "  v.\"vBC_615\" \"vBC_615\",\n"
        "  v.\"pICMS_616\" \"pICMS_616\",\n"
        "  v.\"vICMS_617\" \"vICMS_617\",\n"
        "  v.\"cst_618\" \"cst_618\",\n"
        "  v.\"cst_619\" \"cst_619\",\n"
        "  v.\"vBCSTRet_620\" \"vBCSTRet_620\",\n"
        "  v.\"vICMSSTRet_621\" \"vICMSSTRet_621\",\n"
        "  v.\"pICMSSTRet_622\" \"pICMSSTRet_622\",\n"
        "  v.\"cst_624\" \"cst_624\",\n"
        "  v.\"pRedBC_625\" \"pRedBC_625\",\n"
        "  v.\"vBC_626\" \"vBC_626\",\n"
        "  v.\"pICMS_627\" \"pICMS_627\",\n"
        "  v.\"vICMS_628\" \"vICMS_628\",\n"
        "  v.\"cst_630\" \"cst_630\",\n"
        "  v.\"pRedBCOutraUF_631\" \"pRedBCOutraUF_631\",\n"
        "  v.\"vBCOutraUF_632\" \"vBCOutraUF_632\",\n"
        "  v.\"pICMSOutraUF_633\" \"pICMSOutraUF_633\",\n"
        "  v.\"vICMSOutraUF_634\" \"vICMSOutraUF_634\",\n"
        "  v.\"indSN_635\" \"indSN_635\",\n"
        "  v.\"infAdFisco_267\" \"infAdFisco_267\",\n"
        "  v.\"vCarga_671\" \"vCarga_671\",\n"
        "  v.\"proPred_271\" \"proPred_271\",\n"
        "  v.\"versaoModal_636\" \"versaoModal_636\",\n"
        "  v.\"nfat_637\" \"nfat_637\",\n"
        "  v.\"vOrig_638\" \"vOrig_638\",\n"
        "  v.\"vDesc_639\" \"vDesc_639\",\n"
        "  v.\"vLiq_640\" \"vLiq_640\",\n"
        "  v.\"chcte_452\" \"chcte_452\",\n"
        "  v.\"refNFe_454\" \"refNFe_454\",\n"
        "  v.\"refCTe_463\" \"refCTe_463\",\n"
        "  v.\"cnpj_456\" \"cnpj_456\",\n"
        "  v.\"mod_457\" \"mod_457\",\n"
        "  v.\"serie_458\" \"serie_458\",\n"
        "  v.\"nro_460\" \"nro_460\",\n"
        "  v.\"valor_461\" \"valor_461\",\n"
        "  v.\"dEmi_462\" \"dEmi_462\",\n"
        "  v.\"refCTeAnu_465\" \"refCTeAnu_465\",\n"
        "  v.\"chCTe_509\" \"chCTe_509\",\n"
        "  v.\"dEmi_510\" \"dEmi_510\",\n"
        "  v.\"rntrc_305\" \"rntrc_305\",\n"
        "  v.\"dPrev_306\" \"dPrev_306\",\n"
        "  v.\"lota_307\" \"lota_307\",\n"
        "  v.\"CIOT_1001\" \"CIOT_1001\",\n"
        "  v.\"xNome_354\" \"xNome_354\",\n"
        "  v.\"cpf_355\" \"cpf_355\",\n"
        "  v.\"chave_467\" \"chave_467\",\n"
        "  v.\"vBCUFFim_676\" \"vBCUFFim_676\",\n"
        "  v.\"pICMSUFFim_677\" \"pICMSUFFim_677\",\n"
        "  v.\"pICMSInter_678\" \"pICMSInter_678\",\n"
        "  v.\"pICMSInterPart_679\" \"pICMSInterPart_679\",\n"
        "  v.\"vICMSUFFim_680\" \"vICMSUFFim_680\",\n"
        "  v.\"vICMSUFIni_681\" \"vICMSUFIni_681\",\n"
        "  v.\"pFCPUFFim_682\" \"pFCPUFFim_682\",\n"
        "  v.\"vFCPUFFim_683\" \"vFCPUFFim_683\",\n"
        "  p.cnpj_resp_tecnico \"CNPJ_471\",\n"
        "  p.nome_resp_tecnico \"xContato_472\",\n"
        "  p.email_resp_tecnico \"email_473\",\n"
        "  p.fone_resp_tecnico \"fone_474\",\n"
        "  CASE WHEN x.hash THEN CAST(p.id_csrt_resp_tecnico AS varchar) END \"idCSRT_475\",\n"
        "  CASE WHEN x.hash THEN CAST(:hashCSRT AS varchar) END \"hashCSRT_476\",\n"
        "  v.id_cte\n"
        "  FROM brexa_fis.v_cte v\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = v.id_cte\n"
        "  LEFT JOIN brexa_nfe.parametros p ON p.codigo_empresa = c.codigo_empresa\n"
        "  CROSS JOIN LATERAL (SELECT " LAYOUT_ANTIGO " antigo,\n"
        "                             coalesce(p.envia_hash_resp_tecnico, 0) = 1 hash) x\n"
        " WHERE v.id_cte = :id_cte");
}

// Selects rows of type 'NF' and 'NFE', where a null type counts as 'NFE'. No rows are returned for
// CT-e types 1 and 2. The paper-note columns are null on electronic rows, so a null `mod_605`
// tells MontaTX2CTe to write an InfNFe block instead of an InfNF block. The format 'FM…0.00' gives
// two decimals with no padding: 1234.5 becomes "1234.50" and 0.5 becomes "0.50".
QString InfNFe() {
    return QStringLiteral(
        "SELECT CASE WHEN d.tipo = 'NF' THEN d.modelo END \"mod_605\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN d.serie END \"serie_132\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN d.numero END \"nDoc_133\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN to_char(d.data_emissao, 'YYYY-MM-DD') END \"dEmi_134\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN to_char(d.valor_bc, 'FM9999999999990.00') END \"vBC_135\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN to_char(d.valor_icms, 'FM9999999999990.00') END \"vICMS_136\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN to_char(d.valor_bc_st, 'FM9999999999990.00') END \"vBCST_137\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN to_char(d.valor_st, 'FM9999999999990.00') END \"vST_138\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN to_char(d.valor_produtos, 'FM9999999999990.00') END \"vProd_139\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN to_char(d.valor_nota, 'FM9999999999990.00') END \"vNF_140\",\n"
        "       CASE WHEN d.tipo = 'NF' THEN d.cfop END \"nCFOP_141\",\n"
        // The pick-up place is written only where it differs from the sender's: not kept here.
        "       CAST(NULL AS varchar) \"cnpj_145\", CAST(NULL AS varchar) \"xNome_147\",\n"
        "       CAST(NULL AS varchar) \"xLgr_148\", CAST(NULL AS varchar) \"nro_149\",\n"
        "       CAST(NULL AS varchar) \"xBairro_151\", CAST(NULL AS varchar) \"cMun_152\",\n"
        "       CAST(NULL AS varchar) \"xMun_153\", CAST(NULL AS varchar) \"uf_154\",\n"
        "       CASE WHEN d.tipo = 'NFE' THEN d.nfe_chave_acesso END \"chave_156\",\n"
        "       CASE WHEN d.tipo = 'NFE' THEN d.pin END \"pin_157\",\n"
        "       d.ordem\n"
        "  FROM brexa_fis.cte_documento d\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = d.id_cte\n"
        " WHERE d.id_cte = :id_cte AND coalesce(d.tipo, 'NFE') IN ('NFE', 'NF')\n"
        "   AND coalesce(c.tipo_cte, 0) NOT IN (1, 2)\n"
        " ORDER BY d.ordem");
}

// Selects documents of type 'OUTROS', in their `ordem` order. A CT-e of type 1 gets none of these
// blocks.
QString InfOutros() {
    return QStringLiteral(
        "SELECT d.tipo_outros \"tpDoc_159\", d.descricao_outros \"descOutros_160\", d.numero \"nDoc_161\",\n"
        "       to_char(d.data_emissao, 'YYYY-MM-DD') \"dEmi_162\",\n"
        "       to_char(d.valor_nota, 'FM9999999999990.00') \"vDocFisc_163\",\n"
        "       to_char(d.data_prevista, 'YYYY-MM-DD') \"dPrev_801\", d.ordem\n"
        "  FROM brexa_fis.cte_documento d\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = d.id_cte\n"
        " WHERE d.id_cte = :id_cte AND d.tipo = 'OUTROS' AND coalesce(c.tipo_cte, 0) <> 1\n"
        " ORDER BY d.ordem");
}

// Cuts the component name to its first 15 characters. Type-1 CT-es get no Comp blocks; their
// components come from ComplementoCompPrest under infCTeComp instead.
QString CompPrest() {
    return QStringLiteral(
        "SELECT substr(m.nome_material, 1, 15) \"xNome_231\", to_char(m.valor, 'FM99999999999990.00') \"vComp_232\",\n"
        "       m.ordem\n"
        "  FROM brexa_fis.cte_componente m\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = m.id_cte\n"
        " WHERE m.id_cte = :id_cte AND coalesce(c.tipo_cte, 0) <> 1\n"
        " ORDER BY m.ordem");
}

// Only CT-e types 0 and 3 get cargo rows, with a null type counting as 0. The quantity always
// carries four decimals, so 12.5 is written as "12.5000".
QString Carga() {
    return QStringLiteral(
        "SELECT g.unidade \"cUnid_274\", g.tipo_medida \"tpMed_275\",\n"
        "       to_char(g.quantidade, 'FM999999999990.0000') \"qCarga_276\", g.ordem\n"
        "  FROM brexa_fis.cte_carga g\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = g.id_cte\n"
        " WHERE g.id_cte = :id_cte AND coalesce(c.tipo_cte, 0) IN (0, 3)\n"
        " ORDER BY g.ordem");
}

// Insurance is written only for the old layouts and only for CT-e types 0 and 3. The endorsement
// number appears only for type 0. A zero or null cargo value gives an empty string rather than
// "0.00". The LEFT JOIN keeps a policy whose insurer row is missing, with `xSeg_300` null.
QString Seguro() {
    return QStringLiteral(
        "SELECT CAST(s.responsavel_seguro AS varchar) \"respSeg_299\", g.nome \"xSeg_300\", s.numero_apolice \"nApol_301\",\n"
        "       CASE WHEN coalesce(c.tipo_cte, 0) = 0 THEN s.numero_averbacao END \"nAver_302\",\n"
        "       CASE WHEN coalesce(s.valor_carga, 0) = 0 THEN '' ELSE to_char(s.valor_carga, 'FM9999999999990.00') END\n"
        "         \"vCarga_675\",\n"
        "       s.id_cte_seguro\n"
        "  FROM brexa_fis.cte_seguro s\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = s.id_cte\n"
        "  LEFT JOIN brexa_fis.seguradora g ON g.id_seguradora = s.id_seguradora\n"
        " WHERE s.id_cte = :id_cte AND coalesce(c.tipo_cte, 0) IN (0, 3) AND " LAYOUT_ANTIGO "\n"
        " ORDER BY s.id_cte_seguro");
}

// Returns at most one row: one CT-e joined to one entity. The row exists only when the CT-e has at
// least one previous document and its service type is not 3 or 4. Roles 0 to 4 pick the matching
// party of the CT-e. For any other role, characters 7 to 20 of the first previous key are matched
// against entities' digits-only CNPJ/CPF, and min() takes the lowest id when several entities
// match. If no entity is found, the inner join drops the row and no emiDocAnt group is written.
QString DocAnteriorEmissor() {
    // The party named by its role, or else the entity registered with the CNPJ inside the first
    // previous key.
    return QStringLiteral(
        "SELECT brexa.so_numero(e.cnpj_cpf) \"CNPJ_284\", e.inscricao_estadual \"IE_286\", e.uf \"UF_287\",\n"
        "       coalesce(e.razao_social, e.nome) \"xNome_288\", e.id_entidade\n"
        "  FROM brexa_fis.cte c\n"
        "  JOIN brexa_ven.entidade e ON e.id_entidade = CASE c.emissor_doc_anterior_papel\n"
        "         WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade\n"
        "         WHEN 2 THEN c.recebedor_id_entidade WHEN 3 THEN c.destinatario_id_entidade\n"
        "         WHEN 4 THEN c.tomador_id_entidade\n"
        "         ELSE (SELECT min(x.id_entidade) FROM brexa_ven.entidade x\n"
        "                WHERE brexa.so_numero(x.cnpj_cpf) = (SELECT substr(a.chave_acesso, 7, 14)\n"
        "                  FROM brexa_fis.cte_doc_anterior a WHERE a.id_cte = c.id_cte ORDER BY a.ordem LIMIT 1)) END\n"
        " WHERE c.id_cte = :id_cte AND coalesce(c.tipo_servico, 0) NOT IN (3, 4)\n"
        "   AND EXISTS (SELECT 1 FROM brexa_fis.cte_doc_anterior a WHERE a.id_cte = c.id_cte)");
}

// Lists every previous key in `ordem` order. MontaTX2CTe writes these only inside the emiDocAnt
// group, so they are skipped whenever DocAnteriorEmissor finds no row.
QString DocAnterior() {
    return QStringLiteral(
        "SELECT a.chave_acesso \"chCTe_1410\", a.ordem FROM brexa_fis.cte_doc_anterior a\n"
        " WHERE a.id_cte = :id_cte ORDER BY a.ordem");
}

// Selects one row per multimodal key, in `ordem` order.
QString Multimodal() {
    return QStringLiteral(
        "SELECT m.chave_acesso \"ChCTeMultimodal_1415\", m.ordem FROM brexa_fis.cte_multimodal m\n"
        " WHERE m.id_cte = :id_cte ORDER BY m.ordem");
}

// `c.tipo_cte = 1` has no coalesce, so a CT-e with a null type gets no complement rows.
// `id_cte_complemento` is read back by MontaTX2CTe to run the nested component query for each
// complemented key.
QString Complemento() {
    return QStringLiteral(
        "SELECT k.chave_complementada \"chave_467\", k.id_cte_complemento\n"
        "  FROM brexa_fis.cte_complemento k\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = k.id_cte\n"
        " WHERE k.id_cte = :id_cte AND c.tipo_cte = 1\n"
        " ORDER BY k.id_cte_complemento");
}

// Filters by the complement's id, not by the CT-e's id. escreveBlocos is therefore called with the
// parameter name `id_cte_complemento`.
QString ComplementoCompPrest() {
    return QStringLiteral(
        "SELECT substr(m.nome, 1, 15) \"xNome_471\", to_char(m.valor, 'FM99999999999990.00') \"vComp_472\", m.ordem\n"
        "  FROM brexa_fis.cte_complemento_componente m\n"
        " WHERE m.id_cte_complemento = :id_cte_complemento ORDER BY m.ordem");
}

// Keeps only the digits of both CNPJs and left-pads them with zeros to 14 characters, so "123"
// becomes "00000000000123". Like the insurance query, it is limited to the old layouts and to CT-e
// types 0 and 3.
QString ValePedagio() {
    return QStringLiteral(
        "SELECT lpad(brexa.so_numero(p.cnpj_fornecedor), 14, '0') \"CNPJForn_1002\", p.numero_compra \"nCompra_1003\",\n"
        "       lpad(brexa.so_numero(p.cnpj_pagador), 14, '0') \"CNPJPg_1004\", p.ordem\n"
        "  FROM brexa_fis.cte_vale_pedagio p\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = p.id_cte\n"
        " WHERE p.id_cte = :id_cte AND coalesce(c.tipo_cte, 0) IN (0, 3) AND " LAYOUT_ANTIGO "\n"
        " ORDER BY p.ordem");
}

// In the old layouts, the veic fields are filled and `xCampo_89`/`xTexto_90` are null. In 3.00 and
// 4.00, only the pair 'PLACA' and the plate is filled. MontaTX2CTe names the block from whether
// `xCampo_89` is null.
QString Veiculos() {
    return QStringLiteral(
        "SELECT CASE WHEN x.antigo THEN v.codigo_interno END \"cInt_332\",\n"
        "       CASE WHEN x.antigo THEN v.renavam END \"renavam_333\",\n"
        "       CASE WHEN x.antigo THEN v.placa END \"placa_334\",\n"
        "       CASE WHEN x.antigo THEN CAST(v.tara AS varchar) END \"tara_335\",\n"
        "       CASE WHEN x.antigo THEN v.capacidade_kg END \"capKG_336\",\n"
        "       CASE WHEN x.antigo THEN CAST(v.capacidade_m3 AS varchar) END \"capM3_337\",\n"
        "       CASE WHEN x.antigo THEN v.tipo_proprietario END \"tpProp_338\",\n"
        "       CASE WHEN x.antigo THEN v.tipo_veiculo END \"tpVeic_339\",\n"
        "       CASE WHEN x.antigo THEN v.tipo_rodado END \"tpRod_340\",\n"
        "       CASE WHEN x.antigo THEN v.tipo_carroceria END \"tpCar_341\",\n"
        "       CASE WHEN x.antigo THEN v.uf END \"uf_342\",\n"
        "       CASE WHEN x.antigo THEN v.proprietario_cpf END \"CPF_344\",\n"
        "       CASE WHEN x.antigo THEN v.proprietario_cnpj END \"CNPJ_345\",\n"
        "       CASE WHEN x.antigo THEN v.proprietario_rntrc END \"RNTRC_346\",\n"
        "       CASE WHEN x.antigo THEN v.proprietario_nome END \"xNome_347\",\n"
        "       CASE WHEN x.antigo THEN v.proprietario_ie END \"IE_348\",\n"
        "       CASE WHEN x.antigo THEN v.proprietario_uf END \"UF_349\",\n"
        "       CASE WHEN x.antigo THEN v.proprietario_tipo END \"tpProp_350\",\n"
        "       CASE WHEN NOT x.antigo THEN 'PLACA' END \"xCampo_89\",\n"
        "       CASE WHEN NOT x.antigo THEN v.placa END \"xTexto_90\",\n"
        // What the send's checks read of a vehicle, whatever the layout (never written: after the key).
        "       v.ordem, v.placa \"placa_334c\", v.capacidade_kg \"capKG_336c\", v.uf \"uf_342c\",\n"
        "       v.proprietario_uf \"UF_349c\"\n"
        "  FROM brexa_fis.cte_veiculo v\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = v.id_cte\n"
        "  CROSS JOIN LATERAL (SELECT " LAYOUT_ANTIGO " antigo) x\n"
        " WHERE v.id_cte = :id_cte AND coalesce(c.tipo_cte, 0) IN (0, 3)\n"
        " ORDER BY v.ordem");
}

// Uses the same layout switch as the vehicles: the moto fields for old layouts, an ObsCont pair
// with 'MOTORISTA' otherwise. The CPF is reduced to digits and left-padded to 11 characters.
QString Motoristas() {
    return QStringLiteral(
        "SELECT CASE WHEN x.antigo THEN m.nome END \"xNome_354\",\n"
        "       CASE WHEN x.antigo THEN lpad(brexa.so_numero(m.cpf), 11, '0') END \"CPF_355\",\n"
        "       CASE WHEN NOT x.antigo THEN 'MOTORISTA' END \"xCampo_89\",\n"
        "       CASE WHEN NOT x.antigo THEN m.nome END \"xTexto_90\",\n"
        "       m.ordem\n"
        "  FROM brexa_fis.cte_motorista m\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = m.id_cte\n"
        "  CROSS JOIN LATERAL (SELECT " LAYOUT_ANTIGO " antigo) x\n"
        " WHERE m.id_cte = :id_cte AND coalesce(c.tipo_cte, 0) IN (0, 3)\n"
        " ORDER BY m.ordem");
}

// The VALUES list turns the payer's role number into the label used in the log. A `tomador_papel`
// outside 0 to 4 matches nothing, so no row comes back and the address list ends up empty. Only
// e-mails of type 'FA' are joined. A payer with none still yields one row with a null e-mail,
// which AdicionaEmailDestinatarioCTe logs.
QString EnvEmail() {
    // The freight payer by its role: its billing e-mails (one row each), or one row without.
    return QStringLiteral(
        "SELECT r.entidade, e.id_entidade, coalesce(e.razao_social, e.nome) nome, m.email\n"
        "  FROM brexa_fis.cte c\n"
        "  JOIN (VALUES (4, 'Tomador'), (0, 'Remetente'), (3, 'Destinatario'), (2, 'Recebedor'), (1, 'Expedidor'))\n"
        "       r(papel, entidade) ON r.papel = c.tomador_papel\n"
        "  LEFT JOIN brexa_ven.entidade e ON e.id_entidade = CASE c.tomador_papel\n"
        "         WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade\n"
        "         WHEN 2 THEN c.recebedor_id_entidade WHEN 3 THEN c.destinatario_id_entidade\n"
        "         ELSE c.tomador_id_entidade END\n"
        "  LEFT JOIN brexa_ven.entidade_email m ON m.id_entidade = e.id_entidade AND m.tipo_mail = 'FA'\n"
        " WHERE c.id_cte = :id_cte\n"
        " ORDER BY m.id_entidade_email");
}

} // namespace sqlcte

namespace {

// One block per row of the query: the markers chosen per row, its fields, then `depois` (inner
// blocks of that row).
void escreveBlocos(QStringList& tx2, const QString& sql, const QString& parametro, qint64 id,
                   const std::function<QString(const db::DataSet&)>& bloco,
                   const std::function<void(QStringList&, const db::DataSet&)>& depois = {}) {
    // Writes nothing when the query has no rows, so an absent group never appears as an empty
    // block.
    db::Query q;
    q.setSQL(sql);
    // The parameter name comes from the caller because the nested complement query binds
    // `id_cte_complemento` instead of `id_cte`.
    q.paramByName(parametro).setAsInteger(id);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        // The block name is chosen from the current row before any field is written. For example,
        // `seNulo` picks InfNFe or InfNF per document row.
        const QString nome = bloco(q);
        tx2 << QStringLiteral("incluir") + nome;
        GravaCamposTX2(tx2, q);
        // Runs after the row's own fields and before its "salvar" line, so the inner blocks end up
        // nested inside this block.
        if (depois) depois(tx2, q);
        tx2 << QStringLiteral("salvar") + nome;
    }
}

// Converts as Latin-1. Every name passed here is a plain ASCII literal.
QString fixo(const char* nome) {
    return QString::fromLatin1(nome);
}

// Gives the same block name for every row.
std::function<QString(const db::DataSet&)> sempre(const char* nome) {
    return [n = fixo(nome)](const db::DataSet&) { return n; };
}

// Picks `seNulo` when the named column of the current row is null, and `senao` otherwise.
std::function<QString(const db::DataSet&)> seNulo(const char* coluna, const char* seNulo, const char* senao) {
    return [c = fixo(coluna), a = fixo(seNulo), b = fixo(senao)](const db::DataSet& q) {
        return q.fieldByName(c).isNull() ? a : b;
    };
}

// The first columns of a query up to (not including) `ultima`: the fields the writer may write.
class LinhaAte : public LinhaTX2 {
public:
    // Hands GravaCamposTX2 the wrapped row but reports only `colunas` columns. Every column from
    // that count on is hidden from the writer.
    LinhaAte(const db::DataSet& ds, int colunas) : m_linha(ds), m_colunas(colunas) {}
    int quantidadeColunas() const override { return m_colunas; }
    QString nomeColuna(int i) const override { return m_linha.nomeColuna(i); }
    QVariant valorColuna(int i) const override { return m_linha.valorColuna(i); }

private:
    // The row whose names and values are forwarded. `m_colunas` is the column count reported in
    // its place.
    LinhaDataSetTX2 m_linha;
    int m_colunas;
};

} // namespace

// The version is trimmed before the comparison, so " 4.00" counts as 4.00. Any other value,
// including an empty one, gives a numbered lot.
bool LoteCTeNumerado(const QString& versaoCteModal) {
    return versaoCteModal.trimmed() != QLatin1String("4.00");
}

// Draws the next value of the sequence even for 4.00, where nothing is appended and the number is
// only returned. For version "3.00" and number 57, it appends "incluirenviCTe", "idLote=57",
// "versao=3.00" and "salvarenviCTe". The version is written as given, without trimming.
qint64 MontaLoteCTe(QStringList& lote, const QString& versaoCteModal) {
    const qint64 numero = core::ProximoSequencial(QStringLiteral("brexa_fis.sq_cte_numero_lote"));
    if (!LoteCTeNumerado(versaoCteModal)) return numero;
    lote << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(numero)
         << QStringLiteral("versao=") + versaoCteModal << QStringLiteral("salvarenviCTe");
    return numero;
}

// Saves the joined TX2 text through the "Data_Base" connection, using the caller's `id_cte`. It
// reads only `cte.CTe` and `cte.id_cte`.
void GravaTX2CTe(const TCTe& cte) {
    ExecutaGravando(
        *db::Database::find(QStringLiteral("Data_Base")),
        QStringLiteral("UPDATE brexa_fis.cte SET arquivo_tx2 = :arquivo WHERE id_cte = :id_cte"), [&](db::Query& q) {
            q.paramByName(QStringLiteral("arquivo")).setAsMemo(TextoTX2(cte.CTe));
            q.paramByName(QStringLiteral("id_cte")).setAsInteger(cte.id_cte);
        });
}

// Collects each trimmed, non-empty billing address of the payer. Every row without one produces
// three red log lines: the party's role, the hint about the registration screen, and the entity's
// id and name.
void AdicionaEmailDestinatarioCTe(TCTe& cte, const std::function<void(const LinhaLog&)>& log) {
    db::Query q;
    q.setSQL(sqlcte::EnvEmail());
    q.paramByName(QStringLiteral("id_cte")).setAsInteger(cte.id_cte);
    q.open();
    QStringList emails;
    for (q.first(); !q.eof(); q.next()) {
        const QString email = q.fieldByName(QStringLiteral("email")).asString().trimmed();
        if (!email.isEmpty()) {
            emails << email;
            continue;
        }
        // Without a log callback, rows with no address are skipped silently.
        if (!log) continue;
        const QString entidade = q.fieldByName(QStringLiteral("entidade")).asString();
        log({trTX2CTe(QT_TRANSLATE_NOOP("brexa::edocs::TX2CTe", "Email não enviado ao ")) + entidade, CorLog::Vermelho});
        log({trTX2CTe(QT_TRANSLATE_NOOP("brexa::edocs::TX2CTe",
                                        "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"")),
             CorLog::Vermelho});
        log({entidade + QStringLiteral(": ") + q.fieldByName(QStringLiteral("id_entidade")).asString() +
                 QStringLiteral(" - ") + q.fieldByName(QStringLiteral("nome")).asString(),
             CorLog::Vermelho});
    }
    // The line is always appended, even with no address, in which case it carries an empty value.
    // Two addresses are joined as "first,second" before ValorCampoTX2 formats the value.
    cte.CTe << QStringLiteral("emaildestinatario=") + ValorCampoTX2(emails.join(QLatin1Char(',')));
}

// Clears `cte.CTe` first, so each call rebuilds the whole text instead of appending to an earlier
// one. A bad access key or a missing CSRT code throws ErroEdoc before anything is saved. A failure
// while saving is only logged.
void MontaTX2CTe(TCTe& cte, const ContextoTX2CTe& contexto) {
    cte.CTe = QStringList();
    const qint64 id = cte.id_cte;
    QStringList& t = cte.CTe;
    {
        db::Query tags;
        tags.setSQL(sqlcte::TagsCTe());
        tags.paramByName(QStringLiteral("id_cte")).setAsInteger(id);
        // Bound empty on the first run because the hash needs the access key, and the key comes
        // from this same query.
        tags.paramByName(QStringLiteral("hashCSRT")).setAsString(QString());
        tags.open();
        // With no header row the id stays empty. The key then comes out empty and fails the check
        // below.
        const QString id3 = tags.eof() ? QString() : tags.fieldByName(QStringLiteral("id_3")).asString();
        // Skips the three leading characters of `id_3` and keeps the next 44 as the access key.
        // The length check that follows requires exactly 3 + 44 = 47 characters.
        cte.chave_acesso = id3.mid(3, 44);
        // The key goes into the service's paths and forms: 44 digits or nothing is sent.
        if (!ChaveCTeValida(cte.chave_acesso) || id3.size() != 47)
            throw ErroEdoc(trTX2CTe(QT_TRANSLATE_NOOP("brexa::edocs::TX2CTe",
                                                      "Atenção! A Chave de acesso não foi gerada corretamente!")));
        // The context's flag decides whether the query is run again with a hash. The parameter
        // row's own flag, read in the SQL, decides whether the hash columns are filled at all.
        if (contexto.enviaHashRespTecnico == 1) {
            const QString codigo = contexto.codigoCSRT ? contexto.codigoCSRT() : QString();
            if (codigo.isEmpty())
                throw ErroEdoc(trTX2CTe(QT_TRANSLATE_NOOP(
                    "brexa::edocs::TX2CTe",
                    "Atenção! O código CSRT do responsável técnico não está configurado nesta instalação.")));
            // The query is closed and opened again so that the new `:hashCSRT` value is bound, and
            // the fields below are read from this second run.
            tags.close();
            tags.paramByName(QStringLiteral("hashCSRT")).setAsString(HashCSRT(codigo, cte.chave_acesso));
            tags.open();
        }
        t << QStringLiteral("incluirCTe");
        GravaCamposTX2(t, tags);
        t << QStringLiteral("salvarCTe");
    }
    const QString idCte = QStringLiteral("id_cte");
    // Electronic rows have a null `mod_605` and become InfNFe blocks; paper rows become InfNF
    // blocks.
    escreveBlocos(t, sqlcte::InfNFe(), idCte, id, seNulo("mod_605", "InfNFe", "InfNF"));
    escreveBlocos(t, sqlcte::InfOutros(), idCte, id, sempre("InfOutros"));
    escreveBlocos(t, sqlcte::CompPrest(), idCte, id, sempre("Comp"));
    escreveBlocos(t, sqlcte::Carga(), idCte, id, sempre("infQ"));
    escreveBlocos(t, sqlcte::Seguro(), idCte, id, sempre("seg"));
    {
        db::Query emissor;
        emissor.setSQL(sqlcte::DocAnteriorEmissor());
        emissor.paramByName(idCte).setAsInteger(id);
        emissor.open();
        // The group is written only when DocAnteriorEmissor returns its row. The previous keys
        // then go inside it as idDocAntEle blocks.
        if (!emissor.eof()) {
            t << QStringLiteral("incluiremiDocAnt");
            GravaCamposTX2(t, emissor);
            escreveBlocos(t, sqlcte::DocAnterior(), idCte, id, sempre("idDocAntEle"));
            t << QStringLiteral("salvaremiDocAnt");
        }
    }
    escreveBlocos(t, sqlcte::Multimodal(), idCte, id, sempre("infCTeMultimodal"));
    // For each complemented key, the compComp blocks of that complement are written inside its
    // infCTeComp block, using the row's `id_cte_complemento`.
    escreveBlocos(t, sqlcte::Complemento(), idCte, id, sempre("infCTeComp"), [](QStringList& tx2, const db::DataSet& q) {
        escreveBlocos(tx2, sqlcte::ComplementoCompPrest(), QStringLiteral("id_cte_complemento"),
                      q.fieldByName(QStringLiteral("id_cte_complemento")).asInteger(), sempre("compComp"));
    });
    escreveBlocos(t, sqlcte::ValePedagio(), idCte, id, sempre("valePed"));
    {
        // The vehicles' key is followed by the columns the send's checks read: write up to the key.
        db::Query q;
        q.setSQL(sqlcte::Veiculos());
        q.paramByName(idCte).setAsInteger(id);
        q.open();
        // The position of `ordem` is read once before the loop. Passing that position plus one to
        // LinhaAte keeps every column through `ordem` and hides `placa_334c` and the columns after
        // it.
        const int chave = q.fieldByName(QStringLiteral("ordem")).index();
        for (q.first(); !q.eof(); q.next()) {
            // A null `xCampo_89` means an old layout, which uses a veic block. Otherwise the plate
            // goes out as an ObsCont pair.
            const QString nome = q.fieldByName(QStringLiteral("xCampo_89")).isNull() ? QStringLiteral("veic")
                                                                                     : QStringLiteral("ObsCont");
            t << QStringLiteral("incluir") + nome;
            GravaCamposTX2(t, LinhaAte(q, chave + 1));
            t << QStringLiteral("salvar") + nome;
        }
    }
    // Drivers follow the same null test on `xCampo_89` as the vehicles: moto for old layouts,
    // ObsCont otherwise.
    escreveBlocos(t, sqlcte::Motoristas(), idCte, id, seNulo("xCampo_89", "moto", "ObsCont"));
    // The e-mail line is appended after every group, outside any block.
    AdicionaEmailDestinatarioCTe(cte, contexto.log);
    // A failure to save is logged in red and not rethrown, so the built text stays in `cte.CTe`
    // and the caller goes on. Errors raised earlier in this method still propagate.
    try {
        GravaTX2CTe(cte);
    } catch (const std::exception& e) {
        if (contexto.log)
            contexto.log({trTX2CTe(QT_TRANSLATE_NOOP("brexa::edocs::TX2CTe", "O texto do CTe não foi gravado: ")) +
                              TextoErro(e),
                          CorLog::Vermelho});
    }
}

} // namespace brexa::edocs
