/*
 * Builds the TX2 text of an NF-e from the vw_nfe2 and vw_item_nfe2 views, stores it on the
 * invoice, and provides checks and helpers that other writers share. MontaTX2NFe writes in a fixed
 * order: header, references, billing, export and observation lines, authorised XML, items with
 * their import declarations and hook parts, payment and intermediary parts, e-mail, then SALVAR.
 * The payment step reads the intermediary flag back from header lines already in the list. Shared
 * state is the list being built and the process-wide hook table from adicoesTX2NFe, used wherever
 * the context leaves a hook unset.
 */
#include "TX2NFe.h"

#include "ErroEdoc.h"
#include "RetornoNFe.h"

#include "DataModule_Library.h"
#include "U_BREXA.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSettings>

namespace brexa::edocs {

namespace {

// Translates in the "brexa::edocs::TX2NFe" context, which must match the context string given to
// each QT_TRANSLATE_NOOP below.
QString trTX2(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::TX2NFe", texto);
}

} // namespace

// A function-local static, so there is one hook table for the process, built on the first call.
// Whatever registers hooks there is read by MontaTX2NFe and IncluiItensNFe whenever the context
// does not supply the same hook.
AdicoesTX2NFe& adicoesTX2NFe() {
    static AdicoesTX2NFe adicoes;
    return adicoes;
}

// The columns of the dataset's current row in SELECT order, so the field lines come out in the
// order the query lists them.
int LinhaDataSetTX2::quantidadeColunas() const {
    return m_ds.fieldCount();
}

// serverName is the name the server returns, which is the quoted alias with its letter case kept,
// such as "vBC_W03". That name becomes the left side of the field line.
QString LinhaDataSetTX2::nomeColuna(int i) const {
    return m_ds.field(i).serverName();
}

QVariant LinhaDataSetTX2::valorColuna(int i) const {
    // One read per column: a view row holds a hundred columns, most of them null. A text
    // column's value is already its text (what asString gives); others are formatted by the field.
    const db::Field& f = m_ds.field(i);
    QVariant valor = f.value();
    // A null column yields an invalid QVariant rather than an empty string, so null stays distinct
    // from a blank value such as the ' ' TagsNFe sends for CNPJ_E02.
    if (valor.isNull()) return {};
    // Numbers, dates and other types are formatted by the field's asString rather than by
    // QVariant's own conversion.
    switch (f.dataType()) {
    case db::FieldType::String:
    case db::FieldType::FixedChar:
    case db::FieldType::Memo:
    case db::FieldType::Unknown:
        return valor;
    default:
        return f.asString();
    }
}

// Reads only the current row; the cursor is not moved, so callers loop with first() and next()
// themselves.
void GravaCamposTX2(QStringList& tx2, const db::DataSet& consulta) {
    GravaCamposTX2(tx2, LinhaDataSetTX2(consulta));
}

namespace sqltx2 {

// A company that asks for it sends no carrier on an operation between two towns of one state.
#define TRANSPORTADOR_OMITIDO \
    "(CAST(:NAO_ENVIA_TRANSP AS numeric) = 1 AND v.\"UF_E12\" = v.\"UF_C12\" AND v.\"cMun_E10\" <> v.\"cMun_C10\")"
// The date a technical note is in force for the note's company, model and environment.
#define VIGENCIA(nota, versao) \
    "brexa_pdv.datavigencianotatecnica('" nota "', p.codigo_empresa, coalesce(v.\"mod_B06\", '55'), '" versao \
    "', CAST(:AMBIENTE AS varchar))"

// Returns one row per note that vw_nfe2 shows with visualizar = 1. No row leaves the key empty,
// and MontaTX2NFe then refuses the note. v3 holds when versao_xml starts with '3', and an unset
// version counts as '4.00'. Under v3 the time comes from characters 12 to 19 of dhSaiEnt_B10, the
// part after the date and separator. The carrier columns are null when :NAO_ENVIA_TRANSP is 1 and
// the recipient is in the issuer's state but another town. The ICMS base and value go as '0' for
// CRT '1' when no item has CST 90 or CSOSN 900.
QString TagsNFe() {
    // The header in the service's order; the last column is the key. A company still on a layout
    // of version 3 sends the date and time apart and none of the fields version 4 added.
    return QStringLiteral(
        "SELECT\n"
        "  CASE WHEN x.v3 THEN p.versao_xml ELSE v.\"versao_A02\" END \"versao_A02\",\n"
        "  v.\"ID_A03\" \"ID_A03\",\n"
        "  v.\"cUF_B02\" \"cUF_B02\",\n"
        "  coalesce(v.\"cNF_B03\", CAST(v.id_nota AS varchar)) \"cNF_B03\",\n"
        "  v.\"natOp_B04\" \"natOp_B04\",\n"
        "  v.\"indPag_B05\" \"indPag_B05\",\n"
        "  coalesce(v.\"mod_B06\", '55') \"mod_B06\",\n"
        "  v.\"serie_B07\" \"serie_B07\",\n"
        "  v.\"nNF_B08\" \"nNF_B08\",\n"
        "  CASE WHEN x.v3 THEN coalesce(v.\"dEmi_B09\", substr(v.\"dhEmi_B09\", 1, 10)) END \"dEmi_B09\",\n"
        "  CASE WHEN NOT x.v3 THEN v.\"dhEmi_B09\" END \"dhEmi_B09\",\n"
        "  CASE WHEN x.v3 THEN coalesce(v.\"dSaiEnt_B10\", substr(v.\"dhSaiEnt_B10\", 1, 10)) END \"dSaiEnt_B10\",\n"
        "  CASE WHEN NOT x.v3 THEN v.\"dhSaiEnt_B10\" END \"dhSaiEnt_B10\",\n"
        "  CASE WHEN x.v3 THEN substr(v.\"dhSaiEnt_B10\", 12, 8) END \"hSaiEnt_B10a\",\n"
        "  v.\"tpNF_B11\" \"tpNF_B11\",\n"
        "  v.\"cMunFG_B12\" \"cMunFG_B12\",\n"
        "  '1' \"tpImp_B21\",\n"
        "  v.\"tpEmis_B22\" \"tpEmis_B22\",\n"
        "  v.\"cDV_B23\" \"cDV_B23\",\n"
        "  v.\"tpAmb_B24\" \"tpAmb_B24\",\n"
        "  v.\"finNFe_B25\" \"finNFe_B25\",\n"
        "  v.\"indFinal_B25a\" \"indFinal_B25a\",\n"
        "  v.\"indPres_B25b\" \"indPres_B25b\",\n"
        "  CASE WHEN NOT x.v3 THEN v.\"indIntermed_b25c\" END \"indIntermed_b25c\",\n"
        "  '0' \"procEmi_B26\",\n"
        "  v.\"verProc_B27\" \"verProc_B27\",\n"
        "  v.\"dhCont_B28\" \"dhCont_B28\",\n"
        "  v.\"xJust_B29\" \"xJust_B29\",\n"
        "  v.\"CNPJ_C02\" \"CNPJ_C02\",\n"
        "  v.\"CPF_C02a\" \"CPF_C02a\",\n"
        "  v.\"xNome_C03\" \"xNome_C03\",\n"
        "  v.\"xFant_C04\" \"xFant_C04\",\n"
        "  v.\"xLgr_C06\" \"xLgr_C06\",\n"
        "  v.\"nro_C07\" \"nro_C07\",\n"
        "  v.\"xCpl_C08\" \"xCpl_C08\",\n"
        "  v.\"xBairro_C09\" \"xBairro_C09\",\n"
        "  v.\"cMun_C10\" \"cMun_C10\",\n"
        "  v.\"xMun_C11\" \"xMun_C11\",\n"
        "  v.\"UF_C12\" \"UF_C12\",\n"
        "  v.\"CEP_C13\" \"CEP_C13\",\n"
        "  v.\"cPais_C14\" \"cPais_C14\",\n"
        "  v.\"xPais_C15\" \"xPais_C15\",\n"
        "  v.\"fone_C16\" \"fone_C16\",\n"
        "  v.\"IE_C17\" \"IE_C17\",\n"
        "  v.\"IEST_C18\" \"IEST_C18\",\n"
        "  v.\"CRT_C21\" \"CRT_C21\",\n"
        // A recipient without a tax number still sends the field, empty (a blank value writes
        // the line with nothing after "=").
        "  CASE WHEN nullif(trim(v.\"CNPJ_E02\"), '') IS NULL AND nullif(trim(v.\"CPF_E03\"), '') IS NULL\n"
        "    AND nullif(trim(v.\"idEstrangeiro_E03a\"), '') IS NULL THEN ' ' ELSE v.\"CNPJ_E02\" END \"CNPJ_E02\",\n"
        "  v.\"CPF_E03\" \"CPF_E03\",\n"
        "  v.\"idEstrangeiro_E03a\" \"idEstrangeiro_E03a\",\n"
        "  CASE WHEN coalesce(p.identificacao_ambiente_nfe, 2) = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE "
        "HOMOLOGACAO - SEM VALOR FISCAL' ELSE v.\"xNome_E04\" END \"xNome_E04\",\n"
        "  v.\"indIEDest_E16a\" \"indIEDest_E16a\",\n"
        "  v.\"xLgr_E06\" \"xLgr_E06\",\n"
        "  v.\"nro_E07\" \"nro_E07\",\n"
        "  CAST(NULL AS varchar) \"xCpl_E08\",\n"
        "  v.\"xBairro_E09\" \"xBairro_E09\",\n"
        "  v.\"cMun_E10\" \"cMun_E10\",\n"
        "  v.\"xMun_E11\" \"xMun_E11\",\n"
        "  v.\"UF_E12\" \"UF_E12\",\n"
        "  v.\"CEP_E13\" \"CEP_E13\",\n"
        "  v.\"cPais_E14\" \"cPais_E14\",\n"
        "  v.\"xPais_E15\" \"xPais_E15\",\n"
        "  v.\"fone_E16\" \"fone_E16\",\n"
        "  v.\"IE_E17\" \"IE_E17\",\n"
        "  v.\"ISUF_E18\" \"ISUF_E18\",\n"
        "  substr(trim(v.\"email_E19\"), 1, 60) \"email_E19\",\n"
        "  CASE WHEN v.\"vBC_W03\" IS NULL OR (v.\"CRT_C21\" = '1' AND :existeCST900 = 0)\n"
        "    OR (:existeCST51 = 1 AND v.\"vBC_W03\" IS NULL) THEN '0' ELSE v.\"vBC_W03\" END \"vBC_W03\",\n"
        "  CASE WHEN v.\"vICMS_W04\" IS NULL OR (v.\"CRT_C21\" = '1' AND :existeCST900 = 0) THEN '0' ELSE "
        "v.\"vICMS_W04\" END \"vICMS_W04\",\n"
        "  coalesce(v.\"vICMSDeson_W04a\", '0') \"vICMSDeson_W04a\",\n"
        "  coalesce(v.\"vBCST_W05\", '0') \"vBCST_W05\",\n"
        "  coalesce(v.\"vST_W06\", '0') \"vST_W06\",\n"
        "  CASE WHEN NOT x.v3 THEN coalesce(v.\"vFCPST_W06a\", '0') END \"vFCPST_W06a\",\n"
        "  CASE WHEN NOT x.v3 THEN coalesce(v.\"vFCPSTRet_W06b\", '0') END \"vFCPSTRet_W06b\",\n"
        "  coalesce(v.\"vProd_W07\", '0') \"vProd_W07\",\n"
        "  coalesce(v.\"vFrete_W08\", '0') \"vFrete_W08\",\n"
        "  coalesce(v.\"vSeg_W09\", '0') \"vSeg_W09\",\n"
        "  coalesce(v.\"vDesc_W10\", '0') \"vDesc_W10\",\n"
        "  coalesce(v.\"vII_W11\", '0') \"vII_W11\",\n"
        "  coalesce(v.\"vIPI_W12\", '0') \"vIPI_W12\",\n"
        "  CASE WHEN NOT x.v3 THEN coalesce(v.\"vIPIDevol_W12a\", '0') END \"vIPIDevol_W12a\",\n"
        "  coalesce(v.\"vPIS_W13\", '0') \"vPIS_W13\",\n"
        "  coalesce(v.\"vCOFINS_W14\", '0') \"vCOFINS_W14\",\n"
        "  coalesce(v.\"vOutro_W15\", '0') \"vOutro_W15\",\n"
        "  coalesce(v.\"vNF_W16\", '0') \"vNF_W16\",\n"
        "  coalesce(v.\"vTotTrib_W16a\", '0') \"vTotTrib_W16a\",\n"
        "  v.\"modFrete_X02\" \"modFrete_X02\",\n"
        "  CASE WHEN NOT " TRANSPORTADOR_OMITIDO " THEN v.\"CNPJ_X04\" END \"CNPJ_X04\",\n"
        "  CASE WHEN NOT " TRANSPORTADOR_OMITIDO " THEN v.\"CPF_X05\" END \"CPF_X05\",\n"
        "  CASE WHEN NOT " TRANSPORTADOR_OMITIDO " THEN v.\"xNome_X06\" END \"xNome_X06\",\n"
        "  CASE WHEN NOT " TRANSPORTADOR_OMITIDO " THEN v.\"IE_X07\" END \"IE_X07\",\n"
        "  CASE WHEN NOT " TRANSPORTADOR_OMITIDO " THEN v.\"xEnder_X08\" END \"xEnder_X08\",\n"
        "  CASE WHEN NOT " TRANSPORTADOR_OMITIDO " THEN v.\"xMun_X09\" END \"xMun_X09\",\n"
        "  CASE WHEN NOT " TRANSPORTADOR_OMITIDO " THEN v.\"UF_X10\" END \"UF_X10\",\n"
        "  v.\"placa_X19\" \"placa_X19\",\n"
        "  v.\"UF_X20\" \"UF_X20\",\n"
        "  v.\"RNTC_X21\" \"RNTC_X21\",\n"
        "  v.\"placa_X23\" \"placa_X23\",\n"
        "  v.\"UF_X24\" \"UF_X24\",\n"
        "  v.\"qVol_X27\" \"qVol_X27\",\n"
        "  v.\"esp_X28\" \"esp_X28\",\n"
        "  v.\"marca_X29\" \"marca_X29\",\n"
        "  v.\"pesoL_X31\" \"pesoL_X31\",\n"
        "  v.\"pesoB_X32\" \"pesoB_X32\",\n"
        "  v.\"nLacre_X34\" \"nLacre_X34\",\n"
        "  v.\"infCpl_Z03\" \"infCpl_Z03\",\n"
        "  CAST(:impressora_edoc AS varchar) \"impressora\",\n"
        "  v.\"idDest_B11a\" \"idDest_B11a\",\n"
        "  v.\"vFCPUFDest_W04c\" \"vFCPUFDest_W04c\",\n"
        "  v.\"vICMSUFDest_W04e\" \"vICMSUFDest_W04e\",\n"
        "  v.\"vICMSUFRemet_W04g\" \"vICMSUFRemet_W04g\",\n"
        // The FCP total: none for a final consumer without registration in another state.
        "  CASE WHEN NOT x.v3 THEN CASE WHEN (v.\"indFinal_B25a\" = '1' AND v.\"indIEDest_E16a\" = '9'\n"
        "    AND v.\"idDest_B11a\" = '2') OR nullif(trim(v.\"vFCP_W04H\"), '') IS NULL THEN '0'\n"
        "    ELSE to_char(CAST(trim(v.\"vFCP_W04H\") AS numeric), 'FM999999999999990.00') END END \"vFCP_W04H\",\n"
        "  v.\"vServ_X12\" \"vServ_X12\",\n"
        "  v.\"vBCRet_X13\" \"vBCRet_X13\",\n"
        "  v.\"pICMSRet_X14\" \"pICMSRet_X14\",\n"
        "  v.\"vICMSRet_X15\" \"vICMSRet_X15\",\n"
        "  v.\"CFOP_X16\" \"CFOP_X16\",\n"
        "  v.\"cMunFG_X17\" \"cMunFG_X17\",\n"
        "  v.\"CNPJ_ZD02\" \"CNPJ_ZD02\",\n"
        "  v.\"XCONTATO_ZD04\" \"XCONTATO_ZD04\",\n"
        "  v.\"EMAIL_ZD05\" \"EMAIL_ZD05\",\n"
        "  v.\"FONE_ZD06\" \"FONE_ZD06\",\n"
        "  CASE WHEN coalesce(p.envia_hash_resp_tecnico, 0) = 1 AND "
        VIGENCIA("2020.005", "1.20") " <= brexa.sysdate() THEN "
        "CAST(p.id_csrt_resp_tecnico AS varchar) END \"idCSRT_ZD08\",\n"
        "  CASE WHEN coalesce(p.envia_hash_resp_tecnico, 0) = 1 AND "
        VIGENCIA("2020.005", "1.20") " <= brexa.sysdate() THEN "
        "CAST(:hashCSRT AS varchar) END \"hashCSRT_ZD09\",\n"
        "  v.id_nota \"id_nota\"\n"
        "FROM brexa_nfe.vw_nfe2 v\n"
        "JOIN brexa_nfe.parametros p ON p.codigo_empresa = v.codigo_empresa\n"
        "CROSS JOIN LATERAL (SELECT coalesce(p.versao_xml, '4.00') LIKE '3%' v3) x\n"
        "WHERE v.id_nota = :id_nota\n"
        "  AND v.visualizar = 1");
}

// Worked example of :caixas = 1: 24 units shipped in boxes of 12 at a unit price of 2.50 go out as
// 'CX', quantity 2.0000, unit price 30.0000000000. The box GTIN replaces the item's only when one
// is set. Outside that rule, a blank or null GTIN is sent as 'SEM GTIN'. The item number follows
// id_item_nota order, the same order the rows come in, so nItem_H02 is 1, 2, 3… without gaps.
QString TagsNFeItem() {
    // One row per item, numbered in the order of the items; the last column is the item's key.
    return QStringLiteral(
        "SELECT\n"
        "  CAST(row_number() OVER (ORDER BY v.id_item_nota) AS varchar) \"nItem_H02\",\n"
        "  v.\"cProd_I02\" \"cProd_I02\",\n"
        "  CASE WHEN CAST(:caixas AS numeric) = 1 AND coalesce(v.qtd_expedida, 0) > 0 AND "
        "coalesce(v.qtd_embalagem, 0) > 1 AND v.gtin_caixa IS NOT NULL THEN v.gtin_caixa "
        "ELSE coalesce(nullif(trim(v.\"cEAN_I03\"), ''), 'SEM GTIN') END \"cEAN_I03\",\n"
        "  v.\"cBarra_I03a\" \"cBarra_I03a\",\n"
        "  v.\"xProd_I04\" \"xProd_I04\",\n"
        "  v.\"NCM_I05\" \"NCM_I05\",\n"
        "  v.\"CEST_I05c\" \"CEST_I05c\",\n"
        "  v.\"indEscala_I05d\" \"indEscala_I05d\",\n"
        "  v.\"CNPJFab_I05e\" \"CNPJFab_I05e\",\n"
        "  v.\"cBenef_I05f\" \"cBenef_I05f\",\n"
        "  v.\"EXTIPI_I06\" \"EXTIPI_I06\",\n"
        "  v.\"CFOP_I08\" \"CFOP_I08\",\n"
        "  CASE WHEN CAST(:caixas AS numeric) = 1 AND coalesce(v.qtd_expedida, 0) > 0 AND "
        "coalesce(v.qtd_embalagem, 0) > 1 THEN 'CX' ELSE v.\"uCom_I09\" END \"uCom_I09\",\n"
        "  CASE WHEN CAST(:caixas AS numeric) = 1 AND coalesce(v.qtd_expedida, 0) > 0 AND "
        "coalesce(v.qtd_embalagem, 0) > 1 THEN to_char(v.qtd_expedida / v.qtd_embalagem, "
        "'FM99999999990.0000') ELSE v.\"qCom_I10\" END \"qCom_I10\",\n"
        "  CASE WHEN CAST(:caixas AS numeric) = 1 AND coalesce(v.qtd_expedida, 0) > 0 AND "
        "coalesce(v.qtd_embalagem, 0) > 1 THEN to_char(CAST(v.\"vUnCom_I10a\" AS numeric) * v.qtd_embalagem, "
        "'FM99999999990.0000000000') ELSE v.\"vUnCom_I10a\" END \"vUnCom_I10a\",\n"
        "  v.\"vProd_I11\" \"vProd_I11\",\n"
        "  coalesce(nullif(trim(v.\"cEANTrib_I12\"), ''), 'SEM GTIN') \"cEANTrib_I12\",\n"
        "  v.\"cBarraTrib_I71\" \"cBarraTrib_I71\",\n"
        "  v.\"uTrib_I13\" \"uTrib_I13\",\n"
        "  v.\"qTrib_I14\" \"qTrib_I14\",\n"
        "  v.\"vUnTrib_I14a\" \"vUnTrib_I14a\",\n"
        "  v.\"vFrete_I15\" \"vFrete_I15\",\n"
        "  v.\"vSeg_I16\" \"vSeg_I16\",\n"
        "  v.\"vDesc_I17\" \"vDesc_I17\",\n"
        "  v.\"vOutro_I17a\" \"vOutro_I17a\",\n"
        "  v.\"indTot_I17b\" \"indTot_I17b\",\n"
        "  v.\"infAdProd_V01\" \"infAdProd_V01\",\n"
        "  v.\"orig_N11\" \"orig_N11\",\n"
        "  v.\"CST_N12\" \"CST_N12\",\n"
        "  v.\"CSOSN_N12a\" \"CSOSN_N12a\",\n"
        "  v.\"modBC_N13\" \"modBC_N13\",\n"
        "  v.\"pRedBC_N14\" \"pRedBC_N14\",\n"
        "  v.\"vBC_N15\" \"vBC_N15\",\n"
        "  v.\"pICMS_N16\" \"pICMS_N16\",\n"
        "  v.\"VICMSOP_N16A\" \"VICMSOP_N16A\",\n"
        "  v.\"PDIF_N16B\" \"PDIF_N16B\",\n"
        "  v.\"VICMSDIF_N16C\" \"VICMSDIF_N16C\",\n"
        "  v.\"vICMS_N17\" \"vICMS_N17\",\n"
        "  v.\"vBCFCP_N17a\" \"vBCFCP_N17a\",\n"
        "  v.\"pFCP_N17b\" \"pFCP_N17b\",\n"
        "  v.\"vFCP_N17c\" \"vFCP_N17c\",\n"
        "  v.\"modBCST_N18\" \"modBCST_N18\",\n"
        "  v.\"pMVAST_N19\" \"pMVAST_N19\",\n"
        "  v.\"pRedBCST_N20\" \"pRedBCST_N20\",\n"
        "  v.\"vBCST_N21\" \"vBCST_N21\",\n"
        "  v.\"pICMSST_N22\" \"pICMSST_N22\",\n"
        "  v.\"vICMSST_N23\" \"vICMSST_N23\",\n"
        "  v.\"vBCFCPST_N23a\" \"vBCFCPST_N23a\",\n"
        "  v.\"pFCPST_N23b\" \"pFCPST_N23b\",\n"
        "  v.\"vFCPST_N23d\" \"vFCPST_N23d\",\n"
        "  v.\"vBCSTRet_N26\" \"vBCSTRet_N26\",\n"
        "  v.\"pST_N26a\" \"pST_N26a\",\n"
        "  v.\"vICMSSubstituto_N26b\" \"vICMSSubstituto_N26b\",\n"
        "  v.\"vICMSSTRet_N27\" \"vICMSSTRet_N27\",\n"
        "  v.\"vICMSDeson_N27a\" \"vICMSDeson_N27a\",\n"
        "  v.\"vBCFCPSTRet_N27a\" \"vBCFCPSTRet_N27a\",\n"
        "  v.\"pFCPSTRet_N27b\" \"pFCPSTRet_N27b\",\n"
        "  v.\"vFCPSTRet_N27d\" \"vFCPSTRet_N27d\",\n"
        "  v.\"motDesICMS_N28\" \"motDesICMS_N28\",\n"
        "  v.\"vICMSDeson_N28a\" \"vICMSDeson_N28a\",\n"
        "  v.\"pCredSN_N29\" \"pCredSN_N29\",\n"
        "  v.\"vCredICMSSN_N30\" \"vCredICMSSN_N30\",\n"
        "  v.\"vBCSTDest_N31\" \"vBCSTDest_N31\",\n"
        "  v.\"vICMSSTDest_N32\" \"vICMSSTDest_N32\",\n"
        "  v.\"cEnq_O06\" \"cEnq_O06\",\n"
        "  v.\"CST_O09\" \"CST_O09\",\n"
        "  v.\"vBC_O10\" \"vBC_O10\",\n"
        "  v.\"pIPI_O13\" \"pIPI_O13\",\n"
        "  v.\"vIPI_O14\" \"vIPI_O14\",\n"
        "  v.\"vBC_P02\" \"vBC_P02\",\n"
        "  v.\"vDespAdu_P03\" \"vDespAdu_P03\",\n"
        "  v.\"vII_P04\" \"vII_P04\",\n"
        "  v.\"vIOF_P05\" \"vIOF_P05\",\n"
        "  v.\"CST_Q06\" \"CST_Q06\",\n"
        "  v.\"vBC_Q07\" \"vBC_Q07\",\n"
        "  v.\"pPis_Q08\" \"pPis_Q08\",\n"
        "  v.\"vPIS_Q09\" \"vPIS_Q09\",\n"
        "  v.\"qBCProd_Q10\" \"qBCProd_Q10\",\n"
        "  v.\"vAliqProd_Q11\" \"vAliqProd_Q11\",\n"
        "  v.\"CST_S06\" \"CST_S06\",\n"
        "  v.\"vBC_S07\" \"vBC_S07\",\n"
        "  v.\"pcofins_S08\" \"pcofins_S08\",\n"
        "  v.\"qBCProd_S09\" \"qBCProd_S09\",\n"
        "  v.\"vAliqProd_S10\" \"vAliqProd_S10\",\n"
        "  v.\"vcofins_S11\" \"vcofins_S11\",\n"
        "  v.\"cProdANP_L102\" \"cProdANP_L102\",\n"
        "  v.\"UFCons_L120\" \"UFCons_L120\",\n"
        "  v.\"cProdANP_LA02\" \"cProdANP_LA02\",\n"
        "  v.\"descANP_LA03\" \"descANP_LA03\",\n"
        "  v.\"UFCons_LA06\" \"UFCons_LA06\",\n"
        "  v.\"nRECOPI_LB01\" \"nRECOPI_LB01\",\n"
        "  v.\"vTotTrib_M02\" \"vTotTrib_M02\",\n"
        "  v.\"vBCUFDest_NA03\" \"vBCUFDest_NA03\",\n"
        "  v.\"vBCFCPUfDest_NA04\" \"vBCFCPUfDest_NA04\",\n"
        "  v.\"pFCPUFDest_NA05\" \"pFCPUFDest_NA05\",\n"
        "  v.\"pICMSUFDest_NA07\" \"pICMSUFDest_NA07\",\n"
        "  v.\"pICMSInter_NA09\" \"pICMSInter_NA09\",\n"
        "  v.\"pICMSInterPart_NA11\" \"pICMSInterPart_NA11\",\n"
        "  v.\"vFCPUFDest_NA13\" \"vFCPUFDest_NA13\",\n"
        "  v.\"vICMSUFDest_NA15\" \"vICMSUFDest_NA15\",\n"
        "  v.\"vICMSUFRemet_NA17\" \"vICMSUFRemet_NA17\",\n"
        "  v.\"xPED_I30\" \"xPED_I30\",\n"
        "  v.\"nItemPed_I31\" \"nItemPed_I31\",\n"
        "  v.\"xPED_I60\" \"xPED_I60\",\n"
        "  v.\"nItemPed_I61\" \"nItemPed_I61\",\n"
        "  v.id_item_nota \"id_item_nota\"\n"
        "FROM brexa_nfe.vw_item_nfe2 v\n"
        "WHERE v.id_nota = :id_nota_fiscal\n"
        "ORDER BY v.id_item_nota");
}

// MAX over no rows still returns one row holding null, which is why existe() tests the value for
// null rather than testing for a row. The check is true for either CSOSN 900 or CST 90.
QString ExisteCST900() {
    return QStringLiteral(
        "SELECT MAX(1) existe FROM brexa_nfe.vw_item_nfe2 v "
        "WHERE v.id_nota = :id_nota AND (v.\"CSOSN_N12a\" = '900' OR v.\"CST_N12\" = '90')");
}

#undef TRANSPORTADOR_OMITIDO
#undef VIGENCIA

// em_vigor compares full timestamps, while antes compares calendar days only, so on the day the
// note starts antes is already 0. tipo_documento defaults to 1. A note missing from vw_nfe2 gives
// no row, and IncluiPagamentoNFe then writes no payment part.
QString VigenciaIntermediador() {
    // Note 2020.006 for the note's company, model and environment: in force once its date is past
    // and later than 01/01/2021.
    return QStringLiteral(
        "SELECT CASE WHEN d.data_vigencia > timestamp '2021-01-01 00:00:00' AND brexa.sysdate() >= d.data_vigencia\n"
        "            THEN 1 ELSE 0 END em_vigor,\n"
        "       CASE WHEN CAST(brexa.sysdate() AS date) < CAST(d.data_vigencia AS date) THEN 1 ELSE 0 END antes,\n"
        "       to_char(d.data_vigencia, 'dd/mm/yyyy') data_vigencia, d.tipo_documento\n"
        "  FROM (SELECT brexa_pdv.datavigencianotatecnica('2020.006', n.codigo_empresa, coalesce(v.\"mod_B06\", '55'),\n"
        "                 '1.00', CAST(:AMBIENTE AS varchar)) data_vigencia, coalesce(n.tipo_documento, 1) tipo_documento\n"
        "          FROM brexa_nfe.nota_fiscal n\n"
        "          JOIN brexa_nfe.vw_nfe2 v ON v.id_nota = n.id_nota_fiscal\n"
        "         WHERE n.id_nota_fiscal = :id_nota) d");
}

// A row exists whenever the note does. When the bound flag is not '1', both fields are null and
// write nothing, and CHAVE is a constant so the last column is never null.
QString ParteYB() {
    // The intermediary of the sale, only when the note says one took part; the last column is the key.
    return QStringLiteral(
        "SELECT CASE WHEN CAST(:ENVIOU_B25C AS varchar) = '1' THEN n.cnpj_intermediador END \"CNPJ_YB02\",\n"
        "       CASE WHEN CAST(:ENVIOU_B25C AS varchar) = '1' THEN n.id_perfil_intermediador END "
        "\"idCadIntTran_YB03\",\n"
        "       'FIXO' \"CHAVE\"\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        " WHERE n.id_nota_fiscal = :id_nota");
}

// Same pattern as ExisteCST900: one row whose existe is null unless some item of the note has CST
// 51.
QString ExisteCST51() {
    return QStringLiteral(
        "SELECT MAX(1) existe FROM brexa_nfe.vw_item_nfe2 v WHERE v.id_nota = :id_nota AND v.\"CST_N12\" = '51'");
}

// Each kind runs its own statement with its own column list. Example for a kind such as 'DV': with
// ref_nfe set, only refNFe_BA02 and refCTe_BA19 carry values. With ref_nfe null, the model-1
// fields cUF through nNF carry values instead.
QString Referencia(const QString& tipo) {
    // Producer notes carry the producer's fields; fiscal coupons the coupon's; the others an
    // access key or the fields of a model-1 note. Null columns write nothing.
    QString campos;
    if (tipo == QLatin1String("PR"))
        campos = QStringLiteral(
            "  r.cuf \"cUF_BA11\", r.aamm \"AAMM_BA12\", r.cnpj \"CNPJ_BA13\", r.cpf \"CPF_BA14\",\n"
            "  r.ie \"IE_BA15\", r.modelo \"mod_BA16\", r.serie \"serie_BA17\", r.numero \"nNF_BA18\",\n"
            "  r.ref_cte \"refCTe_BA19\",\n");
    else if (tipo == QLatin1String("EC"))
        campos = QStringLiteral("  r.modelo \"mod_BA21\", r.n_ecf \"nECF_BA22\", r.n_coo \"nCOO_BA23\",\n");
    else
        campos = QStringLiteral("  r.ref_nfe \"refNFe_BA02\",\n"
                                "  CASE WHEN r.ref_nfe IS NULL THEN r.cuf END \"cUF_BA04\",\n"
                                "  CASE WHEN r.ref_nfe IS NULL THEN r.aamm END \"AAMM_BA05\",\n"
                                "  CASE WHEN r.ref_nfe IS NULL THEN r.cnpj END \"CNPJ_BA06\",\n"
                                "  CASE WHEN r.ref_nfe IS NULL THEN r.modelo END \"mod_BA07\",\n"
                                "  CASE WHEN r.ref_nfe IS NULL THEN r.serie END \"serie_BA08\",\n"
                                "  CASE WHEN r.ref_nfe IS NULL THEN r.numero END \"nNF_BA09\",\n"
                                "  r.ref_cte \"refCTe_BA19\",\n");
    // The kind is one of the writer's own literals (TiposReferenciaNFe), never outside text.
    return QStringLiteral("SELECT\n") + campos +
           QStringLiteral("  r.id_referencia \"id_referencia\"\n"
                          "FROM brexa_nfe.nota_fiscal_referencia r\n"
                          "WHERE r.id_nota_fiscal = :id_nota AND r.tipo = '") +
           tipo + QStringLiteral("'\nORDER BY r.id_referencia");
}

// The FM picture drops padding and keeps two decimals, so 1234.5 is written as "1234.50".
// vDesc_Y05 is sent as "0.00" for a null discount whenever the condition holds (environment 2, the
// fixed date in the query has passed, or a non-zero discount). Otherwise it is null and writes no
// line.
QString Fatura() {
    return QStringLiteral(
        "SELECT f.numero_fatura \"nFat_Y03\",\n"
        "  to_char(f.valor_original, 'FM999999999999990.00') \"vOrig_Y04\",\n"
        "  CASE WHEN CAST(:ambiente AS numeric) = 2 OR brexa.sysdate() >= timestamp '2018-09-03 00:00:00'\n"
        "            OR coalesce(f.valor_desconto, 0) <> 0\n"
        "       THEN to_char(coalesce(f.valor_desconto, 0), 'FM999999999999990.00') END \"vDesc_Y05\",\n"
        "  to_char(f.valor_liquido, 'FM999999999999990.00') \"vLiq_Y06\",\n"
        "  f.id_nota_fiscal \"id_nota\"\n"
        "FROM brexa_nfe.nota_fiscal_fatura f\n"
        "WHERE f.id_nota_fiscal = :id_nota");
}

// Due dates are written as YYYY-MM-DD, and rows are ordered by due date and then by number, so the
// instalment blocks are written in that order.
QString Duplicatas() {
    return QStringLiteral(
        "SELECT d.numero \"nDup_Y08\", to_char(d.vencimento, 'YYYY-MM-DD') \"dVenc_Y09\",\n"
        "  to_char(d.valor, 'FM999999999999990.00') \"vDup_Y10\", d.id_nota_fiscal \"id_nota\"\n"
        "FROM brexa_nfe.nota_fiscal_duplicata d\n"
        "WHERE d.id_nota_fiscal = :id_nota\n"
        "ORDER BY d.vencimento, d.numero");
}

// The two embark columns are typed nulls and write no line; only UFSaidaPais_ZA02 and
// xLocExporta_ZA03 carry the export data. MontaTX2NFe writes the first row only.
QString Exportacao() {
    return QStringLiteral(
        "SELECT CAST(NULL AS varchar) \"UFEmbarq_ZA02\", CAST(NULL AS varchar) \"xLocEmbarq_ZA03\",\n"
        "  x.uf_saida \"UFSaidaPais_ZA02\", x.local_exportacao \"xLocExporta_ZA03\",\n"
        "  x.id_nota_fiscal \"id_nota\"\n"
        "FROM brexa_nfe.nota_fiscal_exportacao x\n"
        "WHERE x.id_nota_fiscal = :id_nota");
}

// MontaTX2NFe writes only the first row, and with this ordering that is the one with the lowest
// campo.
QString ObsCont() {
    return QStringLiteral(
        "SELECT o.campo \"xCampo_Z05\", o.texto \"xTexto_Z06\", o.id_nota_fiscal \"id_nota\"\n"
        "FROM brexa_nfe.nota_fiscal_obs_contribuinte o\n"
        "WHERE o.id_nota_fiscal = :id_nota\n"
        "ORDER BY o.campo");
}

// The same version rule as TagsNFe's x.v3, so a company on version 3 gets no rows and no YA part.
// A company without settings counts as version 4.
QString Pagamento() {
    // Layouts of version 3 have no payment group.
    return QStringLiteral("SELECT g.ind_pag \"indPag_YA01b\", g.meio_pagamento \"tPag_YA02\",\n"
                          "  to_char(g.valor, 'FM999999999999990.00') \"vPag_YA03\", g.ordem \"ordem\"\n"
                          "FROM brexa_nfe.nota_fiscal_pagamento g\n"
                          "JOIN brexa_nfe.nota_fiscal n ON n.id_nota_fiscal = g.id_nota_fiscal\n"
                          "LEFT JOIN brexa_nfe.parametros p ON p.codigo_empresa = n.codigo_empresa\n"
                          "WHERE g.id_nota_fiscal = :id_nota\n"
                          "  AND coalesce(p.versao_xml, '4.00') NOT LIKE '3%'\n"
                          "ORDER BY g.ordem");
}

// At most one row: the joins follow the note to its single order, and the lateral keeps the latest
// transaction (latest date first, undated last, then highest id). An order whose species is not of
// type 'CT', or that has no transaction, gives no row. IncluiPagamentoNFe reads that as a payment
// not made by card. A brand is matched after upper and trim, and an unlisted or null brand sends
// '99'. CNPJ_YA05: before note 2020.006 is in force it is the accreditor's CNPJ. Once in force,
// document type 1 sends the intermediary's or the accreditor's CNPJ depending on the flag, and
// other types send null.
QString PagamentoCartao() {
    // The last card transaction of the invoice's order, paid with a charge species of type 'CT':
    // one payment of the invoice's total with the card's brand, authorisation and accreditor.
    return QStringLiteral(
        "SELECT coalesce(e.forma_pgto_sefaz, '03') \"tPag_YA02\",\n"
        "  CAST(NULL AS varchar) \"xPag_YA02a\",\n"
        "  to_char(n.valor_total, 'FM999999999999990.00') \"vPag_YA03\",\n"
        "  CASE WHEN coalesce(n.tipo_documento, 1) <> 0 THEN '1' END \"tpIntegra_YA04a\",\n"
        "  CASE WHEN brexa_pdv.datavigencianotatecnica('2020.006', n.codigo_empresa, coalesce(v.\"mod_B06\", '55'),\n"
        "                 '1.10', CAST(:AMBIENTE AS varchar)) <= brexa.sysdate()\n"
        "       THEN CASE WHEN coalesce(n.tipo_documento, 1) = 1\n"
        "                 THEN CASE WHEN CAST(:ENVIOU_B25C AS varchar) = '1' THEN n.cnpj_intermediador ELSE k.cnpj END\n"
        "            END\n"
        "       ELSE k.cnpj END \"CNPJ_YA05\",\n"
        "  coalesce(b.codigo, '99') \"tBand_YA06\",\n"
        "  h.codigo_autorizacao \"cAut_YA07\",\n"
        "  '0.00' \"vTroco_YA09\",\n"
        "  CASE WHEN CAST(:ENVIOU_B25C AS varchar) = '1' THEN n.cnpj_intermediador END \"CNPJ_YB02\",\n"
        "  CASE WHEN CAST(:ENVIOU_B25C AS varchar) = '1' THEN n.id_perfil_intermediador END \"idCadIntTran_YB03\",\n"
        "  h.id_historico_transacao_cartao \"id_historico_transacao_cartao\"\n"
        "FROM brexa_nfe.nota_fiscal n\n"
        "JOIN brexa_mat.nota_saida ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida\n"
        "JOIN brexa_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido\n"
        "JOIN brexa_fin.especie_cobranca e ON e.id_especie_cobranca = pd.id_especie_cobranca AND e.tipo = 'CT'\n"
        "LEFT JOIN brexa_fin.credenciadora_cartao k ON k.id_credenciadora = e.id_credenciadora\n"
        "JOIN LATERAL (SELECT t.id_historico_transacao_cartao, t.bandeira, t.codigo_autorizacao\n"
        "                FROM brexa_ven.historico_transacao_cartao t\n"
        "               WHERE t.sequencial_pedido = pd.sequencial_pedido\n"
        "               ORDER BY t.data DESC NULLS LAST, t.id_historico_transacao_cartao DESC\n"
        "               LIMIT 1) h ON true\n"
        "LEFT JOIN (VALUES ('VISA', '01'), ('MASTERCARD', '02'), ('AMERICAN EXPRESS', '03'), ('SOROCRED', '04'),\n"
        "                  ('DINERS CLUB', '05'), ('ELO', '06'), ('HIPERCARD', '07'), ('AURA', '08'),\n"
        "                  ('CABAL', '09'), ('ALELO', '10'), ('BANES CARD', '11'), ('CALCARD', '12'),\n"
        "                  ('CREDZ', '13'), ('DISCOVER', '14'), ('GOODCARD', '15'), ('GREENCARD', '16'),\n"
        "                  ('HIPER', '17'), ('JCB', '18'), ('MAIS', '19'), ('MAXVAN', '20'), ('POLICARD', '21'),\n"
        "                  ('REDECOMPRAS', '22'), ('SODEXO', '23'), ('VALECARD', '24'), ('VEROCHEQUE', '25'),\n"
        "                  ('VR', '26'), ('TICKET', '27')) b(nome, codigo) ON b.nome = upper(trim(h.bandeira))\n"
        "LEFT JOIN brexa_nfe.vw_nfe2 v ON v.id_nota = n.id_nota_fiscal\n"
        "WHERE n.id_nota_fiscal = :id_nota");
}

// One statement for the whole note. id_item_nota is the last column so that
// LeDeclaracoesImportacao can key each declaration by it.
QString ItemDI() {
    return QStringLiteral(
        "SELECT d.numero_di \"nDI_I19\", to_char(d.data_di, 'YYYY-MM-DD') \"dDI_I20\",\n"
        "  d.local_desembaraco \"xLocDesemb_I21\", d.uf_desembaraco \"UFDesemb_I22\",\n"
        "  d.uf_terceiro \"ufTerceiro_I23e\", to_char(d.data_desembaraco, 'YYYY-MM-DD') \"dDesemb_I23\",\n"
        "  d.via_transporte \"tpViaTransp_I23a\", to_char(d.valor_afrmm, 'FM999999999999990.00') "
        "\"vAFRMM_I23b\",\n"
        "  d.tipo_intermedio \"tpIntermedio_I23c\", d.cnpj_adquirente \"cnpj_I23d\",\n"
        "  d.codigo_exportador \"cExportador_I24\", d.id_item_nota \"id_item_nota\"\n"
        "FROM brexa_nfe.item_nota_di d\n"
        "WHERE d.id_item_nota IN (SELECT i.id_item_nota FROM brexa_nfe.vw_item_nfe2 i WHERE i.id_nota = "
        ":id_nota)");
}

// nSeqAdic restarts at 1 for each item, in order of addition number. For example, additions 5 and
// 7 of one item get sequences 1 and 2. vDescDI_I29 is written only for a non-zero discount.
QString ItemDIAdicoes() {
    return QStringLiteral(
        "SELECT CAST(a.numero_adicao AS varchar) \"nAdicao_I26\",\n"
        "  CAST(row_number() OVER (PARTITION BY a.id_item_nota ORDER BY a.numero_adicao) AS varchar) "
        "\"nSeqAdic_I27\",\n"
        "  a.fabricante \"cFabricante_I28\",\n"
        "  CASE WHEN coalesce(a.valor_desconto, 0) <> 0\n"
        "       THEN to_char(a.valor_desconto, 'FM999999999999990.00') END \"vDescDI_I29\",\n"
        "  a.numero_drawback \"nDraw_I29a\", a.id_item_nota \"id_item_nota\"\n"
        "FROM brexa_nfe.item_nota_di_adicao a\n"
        "WHERE a.id_item_nota IN (SELECT i.id_item_nota FROM brexa_nfe.vw_item_nfe2 i WHERE i.id_nota = "
        ":id_nota)\n"
        "ORDER BY a.id_item_nota, a.numero_adicao");
}

// The whole text is written to one memo column of the invoice row.
QString GravaTX2() {
    return QStringLiteral(
        "UPDATE brexa_nfe.nota_fiscal SET arquivo_tx2 = :arquivo WHERE id_nota_fiscal = :id_nota");
}

// The LEFT JOIN keeps the note's row when it has no category, with the category columns null, so
// the check in ValidaCategoriaNotaEntrada does not fire.
QString CategoriaNotaEntrada() {
    return QStringLiteral(
        "SELECT n.origem, c.sequencial_categoria_entrada, c.descricao, c.atualiza_estoque_entrada,\n"
        "  c.tipo_movimentacao_cancelamento\n"
        "FROM brexa_nfe.nota_fiscal n\n"
        "LEFT JOIN brexa_mat.categoria_nota_entrada c\n"
        "  ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada\n"
        "WHERE n.id_nota_fiscal = :id_nota");
}

} // namespace sqltx2

// Trimmed, so a setting of only blanks reads as empty, and MontaTX2NFe then raises the "não está
// configurado" error when the hash is required.
QString CodigoCSRTInstalacao() {
    return core::TDataModule_Library::installationSetting(QStringLiteral("ResponsavelTecnico/CSRT"))
        .toString()
        .trimmed();
}

// The Nref blocks are written in this order: every "CE" reference first, then every "XI"
// reference, and so on down the list.
QStringList TiposReferenciaNFe() {
    // Complement of an incoming note, indirect export, return, incoming and outgoing documents,
    // fiscal coupons, coupons, producer notes, returns of indirect exports.
    return {QStringLiteral("CE"), QStringLiteral("XI"), QStringLiteral("DV"),
            QStringLiteral("EN"), QStringLiteral("SA"), QStringLiteral("EC"),
            QStringLiteral("CU"), QStringLiteral("PR"), QStringLiteral("DX")};
}

namespace {

// Opens q, wraps each row between the two markers and closes q. No rows write nothing, so callers
// need not check first.
void escreveBlocos(QStringList& tx2, db::Query& q, const QString& inicio, const QString& fim) {
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        tx2 << inicio;
        GravaCamposTX2(tx2, q);
        tx2 << fim;
    }
    q.close();
}

// Nine statements, one per kind, because Referencia builds a different column list for each kind.
void IncluiNotasReferenciadasNFe(QStringList& tx2, qint64 idNota) {
    for (const QString& tipo : TiposReferenciaNFe()) {
        db::Query q;
        q.setSQL(sqltx2::Referencia(tipo));
        q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
        escreveBlocos(tx2, q, QStringLiteral("INCLUIRPARTE=Nref"), QStringLiteral("SALVARPARTE=Nref"));
    }
}

// The billing block is the first row of the invoice record. Its fields are formatted by the query,
// and the environment only decides whether the discount line is sent.
void IncluiCobrancaNFe(QStringList& tx2, qint64 idNota, int ambiente) {
    db::Query fatura;
    fatura.setSQL(sqltx2::Fatura());
    fatura.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    fatura.paramByName(QStringLiteral("ambiente")).setAsInteger(ambiente);
    fatura.open();
    if (fatura.eof()) return; // no invoice record: no billing at all, instalments or not
    tx2 << QStringLiteral("INCLUIRCOBRANCA");
    GravaCamposTX2(tx2, fatura);
    tx2 << QStringLiteral("SALVARCOBRANCA");
    fatura.close();
    db::Query duplicatas;
    duplicatas.setSQL(sqltx2::Duplicatas());
    duplicatas.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    // Each instalment becomes its own INCLUIRCOBRANCA…SALVARCOBRANCA block after the invoice's
    // block, in due-date order.
    escreveBlocos(tx2, duplicatas, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"));
}

// Writes the first row's fields with no block markers around them; any further rows are not read.
void escrevePrimeiraLinha(QStringList& tx2, const QString& sql, qint64 idNota) {
    db::Query q;
    q.setSQL(sql);
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    if (!q.eof()) GravaCamposTX2(tx2, q);
    q.close();
}

// The import declarations of every item of the note with their additions, read once (one
// statement each, not one per item: a note may have a thousand items), as field lines per item.
struct DeclaracoesImportacao {
    // Field lines of an item's declaration, keyed by item id. QHash::insert replaces an existing
    // entry, so an item with two declaration rows keeps the last one read.
    QHash<qint64, QStringList> di;
    // For each item id, the field lines of each addition, in the order of the statement: addition
    // number within the item.
    QHash<qint64, QList<QStringList>> adicoes;
};

// Each key is read as text from the last column and converted with toLongLong, so a non-numeric
// value would key as 0.
DeclaracoesImportacao LeDeclaracoesImportacao(qint64 idNota) {
    DeclaracoesImportacao d;
    db::Query q;
    q.setSQL(sqltx2::ItemDI());
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        QStringList linhas;
        GravaCamposTX2(linhas, q);
        d.di.insert(q.field(q.fieldCount() - 1).asString().toLongLong(), linhas);
    }
    q.close();
    // Without any declaration, the additions statement is skipped. Additions of an item without a
    // declaration would never be written anyway, because IncluiDINFe returns first.
    if (d.di.isEmpty()) return d;
    q.setSQL(sqltx2::ItemDIAdicoes());
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        QStringList linhas;
        GravaCamposTX2(linhas, q);
        d.adicoes[q.field(q.fieldCount() - 1).asString().toLongLong()] << linhas;
    }
    return d;
}

// Writes the declaration's fields, then each addition nested inside it, then SALVARPARTE=DI.
// Example: INCLUIRPARTE=DI, nDI_I19=…, INCLUIRPARTE=ADI, nAdicao_I26=…, SALVARPARTE=ADI,
// SALVARPARTE=DI. An item without a declaration writes nothing.
void IncluiDINFe(QStringList& tx2, qint64 idItem, const DeclaracoesImportacao& declaracoes) {
    const auto di = declaracoes.di.constFind(idItem);
    if (di == declaracoes.di.cend()) return;
    tx2 << QStringLiteral("INCLUIRPARTE=DI") << *di;
    for (const QStringList& adicao : declaracoes.adicoes.value(idItem))
        tx2 << QStringLiteral("INCLUIRPARTE=ADI") << adicao << QStringLiteral("SALVARPARTE=ADI");
    tx2 << QStringLiteral("SALVARPARTE=DI");
}

void IncluiItensNFe(QStringList& tx2, qint64 idNota, const ContextoTX2NFe& contexto) {
    db::Query itens;
    itens.setSQL(sqltx2::TagsNFeItem());
    itens.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(idNota);
    // Boxes instead of units: one installation's rule, keyed on its name in the ERP's own
    // installation setting.
    itens.paramByName(QStringLiteral("caixas"))
        .setAsInteger(core::NomeInstalacao() == QLatin1String("QSNVIRK") ? 1 : 0);
    itens.open();
    // Read once before the item loop so that each item's lookup is a hash find rather than a
    // query.
    const DeclaracoesImportacao declaracoes = LeDeclaracoesImportacao(idNota);
    // id_item_nota is the last column of TagsNFeItem, and its value keys the declaration lookup
    // and the hooks.
    const int colunaItem = itens.fieldCount() - 1;
    for (itens.first(); !itens.eof(); itens.next()) {
        const qint64 idItem = itens.field(colunaItem).asString().toLongLong();
        tx2 << QStringLiteral("INCLUIRITEM");
        GravaCamposTX2(tx2, itens);
        IncluiDINFe(tx2, idItem, declaracoes);
        // Within an item the order is: fields, import declaration, card hook, export parts, then
        // SALVARITEM.
        if (contexto.incluiCartaoItem) contexto.incluiCartaoItem(tx2, idItem);
        // The item's export tags, then its export details with their drawback number.
        if (contexto.incluiExportacaoItem) {
            contexto.incluiExportacaoItem(tx2, idItem);
        } else {
            const AdicoesTX2NFe& adicoes = adicoesTX2NFe();
            if (adicoes.exportacaoItem) adicoes.exportacaoItem(tx2, idItem);
            if (adicoes.detExport) adicoes.detExport(tx2, idItem);
        }
        tx2 << QStringLiteral("SALVARITEM");
    }
}

// The payment parts YA and the intermediary part YB. Before note 2020.006 is in force the note
// names no intermediary; the codes 16 to 19 are refused before its date.
void IncluiPagamentoNFe(QStringList& tx2, qint64 idNota, const ContextoTX2NFe& contexto) {
    // The flag is read from the header lines already written. linha keeps the line's index so that
    // the line can be removed further down.
    IntermediadorTX2 intermed = LeIntermediadorTX2(tx2);
    db::Query vigencia;
    vigencia.setSQL(sqltx2::VigenciaIntermediador());
    vigencia.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    vigencia.paramByName(QStringLiteral("AMBIENTE")).setAsString(LetraAmbiente(contexto.ambiente));
    vigencia.open();
    // A note missing from vw_nfe2 gets neither payment nor intermediary parts.
    if (vigencia.eof()) return;
    const bool antesDaData = vigencia.fieldByName(QStringLiteral("antes")).asInteger() == 1;
    const QString dataVigencia = vigencia.fieldByName(QStringLiteral("data_vigencia")).asString();
    const qint64 tipoDocumento = vigencia.fieldByName(QStringLiteral("tipo_documento")).asInteger();
    // An order paid by card sends its card payment; the intermediary line then stays whatever
    // the note's date.
    db::Query cartao;
    cartao.setSQL(sqltx2::PagamentoCartao());
    cartao.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    cartao.paramByName(QStringLiteral("ENVIOU_B25C")).setAsString(intermed.flag);
    cartao.paramByName(QStringLiteral("AMBIENTE")).setAsString(LetraAmbiente(contexto.ambiente));
    // The card query binds the flag before any removal. Removal depends on porCartao, so this
    // query has to run first.
    cartao.open();
    const bool porCartao = !cartao.eof();
    // Example: a note not paid by card, before note 2020.006 is in force, with indIntermed_b25c=1.
    // Its header line is removed and the flag becomes "0", so comYB is false and no YB part is
    // written.
    if (!porCartao && vigencia.fieldByName(QStringLiteral("em_vigor")).asInteger() != 1)
        RetiraIntermediadorTX2(tx2, intermed);
    db::Query parteNFe;
    if (!porCartao) {
        parteNFe.setSQL(sqltx2::Pagamento());
        parteNFe.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
        parteNFe.open();
    }
    db::Query& pagamentos = porCartao ? cartao : parteNFe;
    // Checks only the current row, which is the first payment of a freshly opened query. This
    // applies to card payments as well.
    if (antesDaData) ValidaMeioPagamentoTX2(pagamentos, dataVigencia, contexto.ambiente);
    // A card payment before the date carries CNPJ_YB02 and idCadIntTran_YB03 in its own YA row, so
    // no separate YB part is added. Only document type 1 sends one at all.
    const bool comYB = intermed.flag == QLatin1String("1") && tipoDocumento == 1 && !(porCartao && antesDaData);
    db::Query yb;
    if (comYB) {
        yb.setSQL(sqltx2::ParteYB());
        yb.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
        yb.paramByName(QStringLiteral("ENVIOU_B25C")).setAsString(intermed.flag);
        yb.open();
    }
    // A null pointer means no YB part is written; otherwise only the first row of yb is written.
    EscrevePartesPagamentoTX2(tx2, pagamentos, comYB ? &yb : nullptr);
}

// 1 when the query finds a row whose `existe` is not null.
int existe(const QString& sql, qint64 idNota) {
    db::Query q;
    q.setSQL(sql);
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    // A row with a null existe counts as absent, which matches the MAX(1) pattern of both callers.
    return !q.eof() && !q.field(0).isNull() ? 1 : 0;
}

} // namespace

// Finds the first line whose prefix matches regardless of letter case; the case must be ignored
// because TagsNFe writes the alias as indIntermed_b25c. Examples: "indIntermed_b25c=1" sets flag
// "1" and records the line. "=0", "=" or "=x" record the line but leave the flag as it was built.
// With no such line, as under v3, neither is set.
IntermediadorTX2 LeIntermediadorTX2(const QStringList& tx2) {
    static const QString kIntermed = QStringLiteral("indIntermed_B25c=");
    IntermediadorTX2 r;
    for (qsizetype i = 0; i < tx2.size(); ++i)
        if (tx2[i].startsWith(kIntermed, Qt::CaseInsensitive)) {
            r.linha = i;
            bool ok = false;
            if (tx2[i].mid(kIntermed.size()).trimmed().toInt(&ok) == 1 && ok) r.flag = QStringLiteral("1");
            break;
        }
    return r;
}

// Resetting linha to -1 makes a second call remove nothing. The flag becomes "0", and
// IncluiPagamentoNFe then adds no YB part.
void RetiraIntermediadorTX2(QStringList& tx2, IntermediadorTX2& intermed) {
    if (intermed.linha >= 0) tx2.removeAt(intermed.linha);
    intermed.linha = -1;
    intermed.flag = QStringLiteral("0");
}

// Reads the current row and does not move the cursor. A blank or non-numeric tPag_YA02 passes, as
// does any code outside 16 to 19. Example: code 17 before the date raises ErroMeioPagamentoNFe
// with the date and the environment's label. An empty label falls back to LetraAmbiente.
void ValidaMeioPagamentoTX2(const db::DataSet& pagamentos, const QString& dataVigencia, const QString& ambiente) {
    if (pagamentos.eof()) return;
    bool ok = false;
    const int codigo = pagamentos.fieldByName(QStringLiteral("tPag_YA02")).asString().trimmed().toInt(&ok);
    if (!ok || codigo < 16 || codigo > 19) return;
    const QString rotulo = ambiente.trimmed();
    throw ErroMeioPagamentoNFe(
        trTX2(QT_TRANSLATE_NOOP("brexa::edocs::TX2NFe",
                                "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão "
                                "válidos a partir do dia %1 para o ambiente de %2."))
            .arg(dataVigencia, rotulo.isEmpty() ? LetraAmbiente(rotulo) : rotulo));
}

// Loops from the current position without calling first(), so the caller must pass a query still
// on its first row. That holds for the freshly opened query IncluiPagamentoNFe passes, since the
// validation step does not move the cursor.
void EscrevePartesPagamentoTX2(QStringList& tx2, db::DataSet& pagamentos, db::DataSet* yb) {
    for (; !pagamentos.eof(); pagamentos.next()) {
        tx2 << QStringLiteral("INCLUIRPARTE=YA");
        GravaCamposTX2(tx2, pagamentos);
        tx2 << QStringLiteral("SALVARPARTE=YA");
    }
    if (!yb || yb->eof()) return;
    tx2 << QStringLiteral("INCLUIRPARTE=YB");
    GravaCamposTX2(tx2, *yb);
    tx2 << QStringLiteral("SALVARPARTE=YB");
}

// Applies only to individual issuers. The series must parse to a whole number from 920 to 969.
// Examples: "920" passes, while "1", "970" and a blank series raise.
void ValidaSeriePessoaFisica(const QString& serie, bool pessoaFisica) {
    if (!pessoaFisica) return;
    bool ok = false;
    const int n = serie.trimmed().toInt(&ok);
    if (ok && n >= 920 && n <= 969) return;
    throw ErroEdoc(trTX2(QT_TRANSLATE_NOOP(
                             "brexa::edocs::TX2NFe",
                             "Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de "
                             "emitente utilize série entre 920 e 969"))
                       .arg(serie));
}

void ValidaCategoriaNotaEntrada(const QString& tpNF, qint64 idNota,
                                const std::function<void(const QString&)>& log) {
    // Only incoming notes (tpNF "0") are checked.
    if (tpNF.trimmed() != QLatin1String("0")) return;
    if (log) log(trTX2(QT_TRANSLATE_NOOP("brexa::edocs::TX2NFe", "Validando Categoria da Nota de Entrada")));
    db::Query q;
    q.setSQL(sqltx2::CategoriaNotaEntrada());
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    q.open();
    // Raises only when all four conditions hold: origin 'ES', a category set, the category does
    // not update stock ('N'), and it names no cancellation movement type. A note without a
    // category passes.
    if (!q.eof() && q.fieldByName(QStringLiteral("origem")).asString() == QLatin1String("ES") &&
        !q.fieldByName(QStringLiteral("sequencial_categoria_entrada")).isNull() &&
        q.fieldByName(QStringLiteral("atualiza_estoque_entrada")).asString() == QLatin1String("N") &&
        q.fieldByName(QStringLiteral("tipo_movimentacao_cancelamento")).isNull())
        throw ErroEdoc(
            trTX2(QT_TRANSLATE_NOOP("brexa::edocs::TX2NFe",
                                    "Atenção! Operação não permitida! É necessário parametrizar o Tipo de "
                                    "Movimentação de Estorno(Saída) na Categoria da Nota!")) +
            QLatin1Char('\r') + trTX2(QT_TRANSLATE_NOOP("brexa::edocs::TX2NFe", "Categoria de Entrada: ")) +
            q.fieldByName(QStringLiteral("sequencial_categoria_entrada")).asString() + QLatin1Char('-') +
            q.fieldByName(QStringLiteral("descricao")).asString());
    if (log) log(trTX2(QT_TRANSLATE_NOOP("brexa::edocs::TX2NFe", "Categoria da Nota de Entrada Validada!!")));
}

// Each call takes the next value of the sequence, so a lot number is used up even when the send
// later fails.
qint64 IniciaLoteNFe(QStringList& tx2) {
    const qint64 lote = core::ProximoSequencial(QStringLiteral("brexa_nfe.sq_numero_lote"));
    tx2 << QStringLiteral("NumLote=") + QString::number(lote);
    return lote;
}

// Joins the lines with TextoTX2 and overwrites any text stored before. Errors from the statement
// propagate to the caller.
void GravaTX2NotaFiscal(const TNFe& nfe) {
    db::Query q;
    q.setSQL(sqltx2::GravaTX2());
    q.paramByName(QStringLiteral("arquivo")).setAsMemo(TextoTX2(nfe.NFe));
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(nfe.id_nota);
    q.execSQL();
}

void MontaTX2NFe(TNFe& nfe, const ContextoTX2NFe& contexto) {
    // The list is emptied first, so a repeated call for the same note rebuilds it from INCLUIR.
    nfe.NFe.clear();
    nfe.NFe << QStringLiteral("INCLUIR");
    const qint64 idNota = nfe.id_nota;

    db::Query tags;
    tags.setSQL(sqltx2::TagsNFe());
    tags.paramByName(QStringLiteral("id_nota")).setAsInteger(idNota);
    // Both item checks are read before the header opens because the ICMS totals in TagsNFe depend
    // on them.
    tags.paramByName(QStringLiteral("existeCST900")).setAsInteger(existe(sqltx2::ExisteCST900(), idNota));
    tags.paramByName(QStringLiteral("existeCST51")).setAsInteger(existe(sqltx2::ExisteCST51(), idNota));
    tags.paramByName(QStringLiteral("impressora_edoc")).setAsString(contexto.impressoraEdoc);
    tags.paramByName(QStringLiteral("NAO_ENVIA_TRANSP")).setAsInteger(contexto.naoEnviaTransp);
    tags.paramByName(QStringLiteral("AMBIENTE")).setAsString(LetraAmbiente(contexto.ambiente));
    // The hash needs the key, which the header query gives: read the key first.
    tags.paramByName(QStringLiteral("hashCSRT")).setAsString(QString());
    tags.open();
    // The Id has a three-character prefix before the 44 characters of the access key. mid(3, 44)
    // keeps just the key; without a row it is empty and the throw below is taken.
    const QString idA03 = tags.eof() ? QString() : tags.fieldByName(QStringLiteral("ID_A03")).asString();
    nfe.chave_acesso = idA03.mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw ErroEdoc(trTX2(QT_TRANSLATE_NOOP("brexa::edocs::TX2NFe",
                                               "Atenção! A Chave de acesso não foi gerada corretamente!")));
    // Both this context flag and the settings flag inside TagsNFe must be 1 for the hash to reach
    // the text. The query is reopened with the hash of the CSRT code and the key read above.
    if (contexto.enviaHashRespTecnico == 1) {
        const QString codigo = contexto.codigoCSRT ? contexto.codigoCSRT() : QString();
        if (codigo.isEmpty())
            throw ErroEdoc(trTX2(
                QT_TRANSLATE_NOOP("brexa::edocs::TX2NFe",
                                  "Atenção! O código CSRT do responsável técnico não está configurado nesta "
                                  "instalação.")));
        tags.close();
        tags.paramByName(QStringLiteral("hashCSRT")).setAsString(HashCSRT(codigo, nfe.chave_acesso));
        tags.open();
    }
    // Each header row also writes the references, billing, export and observation lines, and
    // authorised XML, right after its own fields.
    for (tags.first(); !tags.eof(); tags.next()) {
        ValidaCategoriaNotaEntrada(tags.fieldByName(QStringLiteral("tpNF_B11")).asString(), idNota,
                                   contexto.log);
        ValidaSeriePessoaFisica(tags.fieldByName(QStringLiteral("serie_B07")).asString(),
                                contexto.emitentePessoaFisica);
        GravaCamposTX2(nfe.NFe, tags);
        IncluiNotasReferenciadasNFe(nfe.NFe, idNota);
        IncluiCobrancaNFe(nfe.NFe, idNota, contexto.identificacaoAmbiente);
        escrevePrimeiraLinha(nfe.NFe, sqltx2::Exportacao(), idNota);
        escrevePrimeiraLinha(nfe.NFe, sqltx2::ObsCont(), idNota);
        if (contexto.incluiAutXML)
            contexto.incluiAutXML(nfe.NFe, idNota);
        else if (adicoesTX2NFe().autorizadosXML)
            adicoesTX2NFe().autorizadosXML(nfe.NFe, idNota);
    }
    tags.close();
    // Items and payment come after the header is closed. The payment step needs the indIntermed
    // line the header wrote, so this order must hold.
    IncluiItensNFe(nfe.NFe, idNota, contexto);
    IncluiPagamentoNFe(nfe.NFe, idNota, contexto);
    if (contexto.incluiEmail)
        contexto.incluiEmail(nfe.NFe, idNota);
    else if (adicoesTX2NFe().email)
        adicoesTX2NFe().email(nfe);
    // SALVAR closes the text before it is stored, so ARQUIVO_TX2 holds the complete text.
    nfe.NFe << QStringLiteral("SALVAR");
    // Only a std::exception is caught; it is passed to falhaGravacao when that is set and is not
    // rethrown.
    try {
        GravaTX2NotaFiscal(nfe);
    } catch (const std::exception& e) {
        // The text on the invoice is a record of what was sent; the send itself goes on.
        if (contexto.falhaGravacao) contexto.falhaGravacao(TextoErro(e));
    }
}

} // namespace brexa::edocs
