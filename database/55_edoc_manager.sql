-- The document manager's NF-e road: the invoice columns it reads and writes, the views its TX2
-- writer reads (column names are the service's field names, so they are quoted: PostgreSQL would
-- fold cUF_B02 to lower case), the situation and mode descriptions, the package routines the
-- road calls (each records its call and does the obvious update), the lot sequence, the
-- technical-note dates, the replication switch's call log and the settings the road reads.
-- Tables other files own are only added to.
-- Package schema of this road (an Oracle package is a schema of its name).
CREATE SCHEMA IF NOT EXISTS pkg_nota_fiscal AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_nota_fiscal TO brexa_user;

SET ROLE brexa;

-- --- Settings ----------------------------------------------------------------------------------
ALTER TABLE brexa_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_nfe                    numeric(1),
  ADD COLUMN IF NOT EXISTS permite_contigencia_fsda       numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem   numeric(1),
  ADD COLUMN IF NOT EXISTS layout_integracao              varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_recibo_pgto_entrega    numeric(1),
  ADD COLUMN IF NOT EXISTS integra_safe_trace             numeric(1),
  ADD COLUMN IF NOT EXISTS nao_enviar_transp_op_intermun  numeric(1),
  ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric(10);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS regime_tributario numeric(1);
ALTER TABLE brexa.config_brexa ADD COLUMN IF NOT EXISTS codigo_pais_empresa numeric(5);
ALTER TABLE brexa_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS tipo_movimentacao_cancelamento numeric(5);

-- --- The invoice's NF-e ------------------------------------------------------------------------
ALTER TABLE brexa_nfe.nota_fiscal
  -- The intermediary of the sale (its CNPJ and its registration with it), part YB of the text.
  ADD COLUMN IF NOT EXISTS cnpj_intermediador            varchar(14),
  ADD COLUMN IF NOT EXISTS id_perfil_intermediador       varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_documento                numeric(1),
  ADD COLUMN IF NOT EXISTS forma_emissao                 numeric(1),
  ADD COLUMN IF NOT EXISTS justificativa_contingencia    varchar(256),
  ADD COLUMN IF NOT EXISTS usuario_transmissao           varchar(30),
  ADD COLUMN IF NOT EXISTS data_autorizacao              timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo              varchar(20),
  ADD COLUMN IF NOT EXISTS arquivo_nfe                   text,
  ADD COLUMN IF NOT EXISTS arquivo_tx2                   text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento              text,
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS data_cancelamento             timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento          varchar(30),
  ADD COLUMN IF NOT EXISTS senha_chave_acesso            varchar(8),
  ADD COLUMN IF NOT EXISTS origem                        varchar(2),
  ADD COLUMN IF NOT EXISTS sequencial_nota               numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao                  timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total                   numeric(15, 2),
  ADD COLUMN IF NOT EXISTS uf                            numeric(2),
  ADD COLUMN IF NOT EXISTS id_entidade_dest              numeric,
  ADD COLUMN IF NOT EXISTS nome_dest                     varchar(100),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada  numeric(5),
  ADD COLUMN IF NOT EXISTS usuario_criacao               varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao                  timestamp(0);

CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_numero_lote;

-- The values of the layout's fields that the ERP keeps per invoice and per item (what its own
-- views compute from the sales tables): one text per field, named as the field in lower case.
CREATE TABLE IF NOT EXISTS brexa_nfe.nfe2_dados (id_nota_fiscal numeric PRIMARY KEY);
ALTER TABLE brexa_nfe.nfe2_dados
  ADD COLUMN IF NOT EXISTS cnf_b03 varchar(500),
  ADD COLUMN IF NOT EXISTS natop_b04 varchar(500),
  ADD COLUMN IF NOT EXISTS indpag_b05 varchar(500),
  ADD COLUMN IF NOT EXISTS mod_b06 varchar(500),
  ADD COLUMN IF NOT EXISTS demi_b09 varchar(500),
  ADD COLUMN IF NOT EXISTS dsaient_b10 varchar(500),
  ADD COLUMN IF NOT EXISTS dhsaient_b10 varchar(500),
  ADD COLUMN IF NOT EXISTS hsaient_b10a varchar(500),
  ADD COLUMN IF NOT EXISTS cmunfg_b12 varchar(500),
  ADD COLUMN IF NOT EXISTS tpimp_b21 varchar(500),
  ADD COLUMN IF NOT EXISTS tpamb_b24 varchar(500),
  ADD COLUMN IF NOT EXISTS finnfe_b25 varchar(500),
  ADD COLUMN IF NOT EXISTS indfinal_b25a varchar(500),
  ADD COLUMN IF NOT EXISTS indpres_b25b varchar(500),
  ADD COLUMN IF NOT EXISTS indintermed_b25c varchar(500),
  ADD COLUMN IF NOT EXISTS procemi_b26 varchar(500),
  ADD COLUMN IF NOT EXISTS verproc_b27 varchar(500),
  ADD COLUMN IF NOT EXISTS dhcont_b28 varchar(500),
  ADD COLUMN IF NOT EXISTS xjust_b29 varchar(500),
  ADD COLUMN IF NOT EXISTS cnpj_c02 varchar(500),
  ADD COLUMN IF NOT EXISTS cpf_c02a varchar(500),
  ADD COLUMN IF NOT EXISTS xnome_c03 varchar(500),
  ADD COLUMN IF NOT EXISTS xfant_c04 varchar(500),
  ADD COLUMN IF NOT EXISTS xlgr_c06 varchar(500),
  ADD COLUMN IF NOT EXISTS nro_c07 varchar(500),
  ADD COLUMN IF NOT EXISTS xcpl_c08 varchar(500),
  ADD COLUMN IF NOT EXISTS xbairro_c09 varchar(500),
  ADD COLUMN IF NOT EXISTS cmun_c10 varchar(500),
  ADD COLUMN IF NOT EXISTS xmun_c11 varchar(500),
  ADD COLUMN IF NOT EXISTS uf_c12 varchar(500),
  ADD COLUMN IF NOT EXISTS cep_c13 varchar(500),
  ADD COLUMN IF NOT EXISTS cpais_c14 varchar(500),
  ADD COLUMN IF NOT EXISTS xpais_c15 varchar(500),
  ADD COLUMN IF NOT EXISTS fone_c16 varchar(500),
  ADD COLUMN IF NOT EXISTS ie_c17 varchar(500),
  ADD COLUMN IF NOT EXISTS iest_c18 varchar(500),
  ADD COLUMN IF NOT EXISTS crt_c21 varchar(500),
  ADD COLUMN IF NOT EXISTS cnpj_e02 varchar(500),
  ADD COLUMN IF NOT EXISTS cpf_e03 varchar(500),
  ADD COLUMN IF NOT EXISTS idestrangeiro_e03a varchar(500),
  ADD COLUMN IF NOT EXISTS xnome_e04 varchar(500),
  ADD COLUMN IF NOT EXISTS indiedest_e16a varchar(500),
  ADD COLUMN IF NOT EXISTS xlgr_e06 varchar(500),
  ADD COLUMN IF NOT EXISTS nro_e07 varchar(500),
  ADD COLUMN IF NOT EXISTS xcpl_e08 varchar(500),
  ADD COLUMN IF NOT EXISTS xbairro_e09 varchar(500),
  ADD COLUMN IF NOT EXISTS cmun_e10 varchar(500),
  ADD COLUMN IF NOT EXISTS xmun_e11 varchar(500),
  ADD COLUMN IF NOT EXISTS uf_e12 varchar(500),
  ADD COLUMN IF NOT EXISTS cep_e13 varchar(500),
  ADD COLUMN IF NOT EXISTS cpais_e14 varchar(500),
  ADD COLUMN IF NOT EXISTS xpais_e15 varchar(500),
  ADD COLUMN IF NOT EXISTS fone_e16 varchar(500),
  ADD COLUMN IF NOT EXISTS ie_e17 varchar(500),
  ADD COLUMN IF NOT EXISTS isuf_e18 varchar(500),
  ADD COLUMN IF NOT EXISTS email_e19 varchar(500),
  ADD COLUMN IF NOT EXISTS vbc_w03 varchar(500),
  ADD COLUMN IF NOT EXISTS vicms_w04 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsdeson_w04a varchar(500),
  ADD COLUMN IF NOT EXISTS vbcst_w05 varchar(500),
  ADD COLUMN IF NOT EXISTS vst_w06 varchar(500),
  ADD COLUMN IF NOT EXISTS vfcpst_w06a varchar(500),
  ADD COLUMN IF NOT EXISTS vfcpstret_w06b varchar(500),
  ADD COLUMN IF NOT EXISTS vprod_w07 varchar(500),
  ADD COLUMN IF NOT EXISTS vfrete_w08 varchar(500),
  ADD COLUMN IF NOT EXISTS vseg_w09 varchar(500),
  ADD COLUMN IF NOT EXISTS vdesc_w10 varchar(500),
  ADD COLUMN IF NOT EXISTS vii_w11 varchar(500),
  ADD COLUMN IF NOT EXISTS vipi_w12 varchar(500),
  ADD COLUMN IF NOT EXISTS vipidevol_w12a varchar(500),
  ADD COLUMN IF NOT EXISTS vpis_w13 varchar(500),
  ADD COLUMN IF NOT EXISTS vcofins_w14 varchar(500),
  ADD COLUMN IF NOT EXISTS voutro_w15 varchar(500),
  ADD COLUMN IF NOT EXISTS vtottrib_w16a varchar(500),
  ADD COLUMN IF NOT EXISTS modfrete_x02 varchar(500),
  ADD COLUMN IF NOT EXISTS cnpj_x04 varchar(500),
  ADD COLUMN IF NOT EXISTS cpf_x05 varchar(500),
  ADD COLUMN IF NOT EXISTS xnome_x06 varchar(500),
  ADD COLUMN IF NOT EXISTS ie_x07 varchar(500),
  ADD COLUMN IF NOT EXISTS xender_x08 varchar(500),
  ADD COLUMN IF NOT EXISTS xmun_x09 varchar(500),
  ADD COLUMN IF NOT EXISTS uf_x10 varchar(500),
  ADD COLUMN IF NOT EXISTS placa_x19 varchar(500),
  ADD COLUMN IF NOT EXISTS uf_x20 varchar(500),
  ADD COLUMN IF NOT EXISTS rntc_x21 varchar(500),
  ADD COLUMN IF NOT EXISTS placa_x23 varchar(500),
  ADD COLUMN IF NOT EXISTS uf_x24 varchar(500),
  ADD COLUMN IF NOT EXISTS qvol_x27 varchar(500),
  ADD COLUMN IF NOT EXISTS esp_x28 varchar(500),
  ADD COLUMN IF NOT EXISTS marca_x29 varchar(500),
  ADD COLUMN IF NOT EXISTS pesol_x31 varchar(500),
  ADD COLUMN IF NOT EXISTS pesob_x32 varchar(500),
  ADD COLUMN IF NOT EXISTS nlacre_x34 varchar(500),
  ADD COLUMN IF NOT EXISTS infcpl_z03 varchar(500),
  ADD COLUMN IF NOT EXISTS iddest_b11a varchar(500),
  ADD COLUMN IF NOT EXISTS vfcpufdest_w04c varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsufdest_w04e varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsufremet_w04g varchar(500),
  ADD COLUMN IF NOT EXISTS vfcp_w04h varchar(500),
  ADD COLUMN IF NOT EXISTS vserv_x12 varchar(500),
  ADD COLUMN IF NOT EXISTS vbcret_x13 varchar(500),
  ADD COLUMN IF NOT EXISTS picmsret_x14 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsret_x15 varchar(500),
  ADD COLUMN IF NOT EXISTS cfop_x16 varchar(500),
  ADD COLUMN IF NOT EXISTS cmunfg_x17 varchar(500),
  ADD COLUMN IF NOT EXISTS cnpj_zd02 varchar(500),
  ADD COLUMN IF NOT EXISTS xcontato_zd04 varchar(500),
  ADD COLUMN IF NOT EXISTS email_zd05 varchar(500),
  ADD COLUMN IF NOT EXISTS fone_zd06 varchar(500);
CREATE TABLE IF NOT EXISTS brexa_nfe.item_nfe2_dados (id_item_nota numeric PRIMARY KEY);
ALTER TABLE brexa_nfe.item_nfe2_dados
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric,
  ADD COLUMN IF NOT EXISTS qtd_expedida numeric(15, 4),
  ADD COLUMN IF NOT EXISTS qtd_embalagem numeric(15, 4),
  ADD COLUMN IF NOT EXISTS gtin_caixa varchar(14),
  ADD COLUMN IF NOT EXISTS cprod_i02 varchar(500),
  ADD COLUMN IF NOT EXISTS cean_i03 varchar(500),
  ADD COLUMN IF NOT EXISTS cbarra_i03a varchar(500),
  ADD COLUMN IF NOT EXISTS xprod_i04 varchar(500),
  ADD COLUMN IF NOT EXISTS ncm_i05 varchar(500),
  ADD COLUMN IF NOT EXISTS cest_i05c varchar(500),
  ADD COLUMN IF NOT EXISTS indescala_i05d varchar(500),
  ADD COLUMN IF NOT EXISTS cnpjfab_i05e varchar(500),
  ADD COLUMN IF NOT EXISTS cbenef_i05f varchar(500),
  ADD COLUMN IF NOT EXISTS extipi_i06 varchar(500),
  ADD COLUMN IF NOT EXISTS cfop_i08 varchar(500),
  ADD COLUMN IF NOT EXISTS ucom_i09 varchar(500),
  ADD COLUMN IF NOT EXISTS qcom_i10 varchar(500),
  ADD COLUMN IF NOT EXISTS vuncom_i10a varchar(500),
  ADD COLUMN IF NOT EXISTS vprod_i11 varchar(500),
  ADD COLUMN IF NOT EXISTS ceantrib_i12 varchar(500),
  ADD COLUMN IF NOT EXISTS cbarratrib_i71 varchar(500),
  ADD COLUMN IF NOT EXISTS utrib_i13 varchar(500),
  ADD COLUMN IF NOT EXISTS qtrib_i14 varchar(500),
  ADD COLUMN IF NOT EXISTS vuntrib_i14a varchar(500),
  ADD COLUMN IF NOT EXISTS vfrete_i15 varchar(500),
  ADD COLUMN IF NOT EXISTS vseg_i16 varchar(500),
  ADD COLUMN IF NOT EXISTS vdesc_i17 varchar(500),
  ADD COLUMN IF NOT EXISTS voutro_i17a varchar(500),
  ADD COLUMN IF NOT EXISTS indtot_i17b varchar(500),
  ADD COLUMN IF NOT EXISTS infadprod_v01 varchar(500),
  ADD COLUMN IF NOT EXISTS orig_n11 varchar(500),
  ADD COLUMN IF NOT EXISTS cst_n12 varchar(500),
  ADD COLUMN IF NOT EXISTS csosn_n12a varchar(500),
  ADD COLUMN IF NOT EXISTS modbc_n13 varchar(500),
  ADD COLUMN IF NOT EXISTS predbc_n14 varchar(500),
  ADD COLUMN IF NOT EXISTS vbc_n15 varchar(500),
  ADD COLUMN IF NOT EXISTS picms_n16 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsop_n16a varchar(500),
  ADD COLUMN IF NOT EXISTS pdif_n16b varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsdif_n16c varchar(500),
  ADD COLUMN IF NOT EXISTS vicms_n17 varchar(500),
  ADD COLUMN IF NOT EXISTS vbcfcp_n17a varchar(500),
  ADD COLUMN IF NOT EXISTS pfcp_n17b varchar(500),
  ADD COLUMN IF NOT EXISTS vfcp_n17c varchar(500),
  ADD COLUMN IF NOT EXISTS modbcst_n18 varchar(500),
  ADD COLUMN IF NOT EXISTS pmvast_n19 varchar(500),
  ADD COLUMN IF NOT EXISTS predbcst_n20 varchar(500),
  ADD COLUMN IF NOT EXISTS vbcst_n21 varchar(500),
  ADD COLUMN IF NOT EXISTS picmsst_n22 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsst_n23 varchar(500),
  ADD COLUMN IF NOT EXISTS vbcfcpst_n23a varchar(500),
  ADD COLUMN IF NOT EXISTS pfcpst_n23b varchar(500),
  ADD COLUMN IF NOT EXISTS vfcpst_n23d varchar(500),
  ADD COLUMN IF NOT EXISTS vbcstret_n26 varchar(500),
  ADD COLUMN IF NOT EXISTS pst_n26a varchar(500),
  ADD COLUMN IF NOT EXISTS vicmssubstituto_n26b varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsstret_n27 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsdeson_n27a varchar(500),
  ADD COLUMN IF NOT EXISTS vbcfcpstret_n27a varchar(500),
  ADD COLUMN IF NOT EXISTS pfcpstret_n27b varchar(500),
  ADD COLUMN IF NOT EXISTS vfcpstret_n27d varchar(500),
  ADD COLUMN IF NOT EXISTS motdesicms_n28 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsdeson_n28a varchar(500),
  ADD COLUMN IF NOT EXISTS pcredsn_n29 varchar(500),
  ADD COLUMN IF NOT EXISTS vcredicmssn_n30 varchar(500),
  ADD COLUMN IF NOT EXISTS vbcstdest_n31 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsstdest_n32 varchar(500),
  ADD COLUMN IF NOT EXISTS cenq_o06 varchar(500),
  ADD COLUMN IF NOT EXISTS cst_o09 varchar(500),
  ADD COLUMN IF NOT EXISTS vbc_o10 varchar(500),
  ADD COLUMN IF NOT EXISTS pipi_o13 varchar(500),
  ADD COLUMN IF NOT EXISTS vipi_o14 varchar(500),
  ADD COLUMN IF NOT EXISTS vbc_p02 varchar(500),
  ADD COLUMN IF NOT EXISTS vdespadu_p03 varchar(500),
  ADD COLUMN IF NOT EXISTS vii_p04 varchar(500),
  ADD COLUMN IF NOT EXISTS viof_p05 varchar(500),
  ADD COLUMN IF NOT EXISTS cst_q06 varchar(500),
  ADD COLUMN IF NOT EXISTS vbc_q07 varchar(500),
  ADD COLUMN IF NOT EXISTS ppis_q08 varchar(500),
  ADD COLUMN IF NOT EXISTS vpis_q09 varchar(500),
  ADD COLUMN IF NOT EXISTS qbcprod_q10 varchar(500),
  ADD COLUMN IF NOT EXISTS valiqprod_q11 varchar(500),
  ADD COLUMN IF NOT EXISTS cst_s06 varchar(500),
  ADD COLUMN IF NOT EXISTS vbc_s07 varchar(500),
  ADD COLUMN IF NOT EXISTS pcofins_s08 varchar(500),
  ADD COLUMN IF NOT EXISTS qbcprod_s09 varchar(500),
  ADD COLUMN IF NOT EXISTS valiqprod_s10 varchar(500),
  ADD COLUMN IF NOT EXISTS vcofins_s11 varchar(500),
  ADD COLUMN IF NOT EXISTS cprodanp_l102 varchar(500),
  ADD COLUMN IF NOT EXISTS ufcons_l120 varchar(500),
  ADD COLUMN IF NOT EXISTS cprodanp_la02 varchar(500),
  ADD COLUMN IF NOT EXISTS descanp_la03 varchar(500),
  ADD COLUMN IF NOT EXISTS ufcons_la06 varchar(500),
  ADD COLUMN IF NOT EXISTS nrecopi_lb01 varchar(500),
  ADD COLUMN IF NOT EXISTS vtottrib_m02 varchar(500),
  ADD COLUMN IF NOT EXISTS vbcufdest_na03 varchar(500),
  ADD COLUMN IF NOT EXISTS vbcfcpufdest_na04 varchar(500),
  ADD COLUMN IF NOT EXISTS pfcpufdest_na05 varchar(500),
  ADD COLUMN IF NOT EXISTS picmsufdest_na07 varchar(500),
  ADD COLUMN IF NOT EXISTS picmsinter_na09 varchar(500),
  ADD COLUMN IF NOT EXISTS picmsinterpart_na11 varchar(500),
  ADD COLUMN IF NOT EXISTS vfcpufdest_na13 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsufdest_na15 varchar(500),
  ADD COLUMN IF NOT EXISTS vicmsufremet_na17 varchar(500),
  ADD COLUMN IF NOT EXISTS xped_i30 varchar(500),
  ADD COLUMN IF NOT EXISTS nitemped_i31 varchar(500),
  ADD COLUMN IF NOT EXISTS xped_i60 varchar(500),
  ADD COLUMN IF NOT EXISTS nitemped_i61 varchar(500);

CREATE OR REPLACE VIEW brexa_nfe.vw_nfe2 AS
SELECT
  n.id_nota_fiscal AS id_nota,
  CAST(CASE WHEN n.situacao IN ('D', 'P', 'A', 'C', 'G') THEN 1 ELSE 0 END AS numeric(1)) AS visualizar,
  brexa.so_numero(e.cgc) AS cnpj_emit,
  n.codigo_empresa,
  '4.00' AS "versao_A02",
  'NFe' || n.chave_acesso AS "ID_A03",
  CAST(n.uf AS varchar) AS "cUF_B02",
  d.cnf_b03 AS "cNF_B03",
  d.natop_b04 AS "natOp_B04",
  d.indpag_b05 AS "indPag_B05",
  d.mod_b06 AS "mod_B06",
  n.serie AS "serie_B07",
  CAST(n.numero_documento AS varchar) AS "nNF_B08",
  d.demi_b09 AS "dEmi_B09",
  to_char(n.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' AS "dhEmi_B09",
  d.dsaient_b10 AS "dSaiEnt_B10",
  d.dhsaient_b10 AS "dhSaiEnt_B10",
  d.hsaient_b10a AS "hSaiEnt_B10a",
  CAST(n.tipo_documento AS varchar) AS "tpNF_B11",
  d.cmunfg_b12 AS "cMunFG_B12",
  d.tpimp_b21 AS "tpImp_B21",
  CAST(coalesce(n.forma_emissao, 1) AS varchar) AS "tpEmis_B22",
  substr(n.chave_acesso, 44, 1) AS "cDV_B23",
  d.tpamb_b24 AS "tpAmb_B24",
  d.finnfe_b25 AS "finNFe_B25",
  d.indfinal_b25a AS "indFinal_B25a",
  d.indpres_b25b AS "indPres_B25b",
  d.indintermed_b25c AS "indIntermed_b25c",
  d.procemi_b26 AS "procEmi_B26",
  d.verproc_b27 AS "verProc_B27",
  d.dhcont_b28 AS "dhCont_B28",
  d.xjust_b29 AS "xJust_B29",
  d.cnpj_c02 AS "CNPJ_C02",
  d.cpf_c02a AS "CPF_C02a",
  d.xnome_c03 AS "xNome_C03",
  d.xfant_c04 AS "xFant_C04",
  d.xlgr_c06 AS "xLgr_C06",
  d.nro_c07 AS "nro_C07",
  d.xcpl_c08 AS "xCpl_C08",
  d.xbairro_c09 AS "xBairro_C09",
  d.cmun_c10 AS "cMun_C10",
  d.xmun_c11 AS "xMun_C11",
  d.uf_c12 AS "UF_C12",
  d.cep_c13 AS "CEP_C13",
  d.cpais_c14 AS "cPais_C14",
  d.xpais_c15 AS "xPais_C15",
  d.fone_c16 AS "fone_C16",
  d.ie_c17 AS "IE_C17",
  d.iest_c18 AS "IEST_C18",
  d.crt_c21 AS "CRT_C21",
  d.cnpj_e02 AS "CNPJ_E02",
  d.cpf_e03 AS "CPF_E03",
  d.idestrangeiro_e03a AS "idEstrangeiro_E03a",
  d.xnome_e04 AS "xNome_E04",
  d.indiedest_e16a AS "indIEDest_E16a",
  d.xlgr_e06 AS "xLgr_E06",
  d.nro_e07 AS "nro_E07",
  d.xcpl_e08 AS "xCpl_E08",
  d.xbairro_e09 AS "xBairro_E09",
  d.cmun_e10 AS "cMun_E10",
  d.xmun_e11 AS "xMun_E11",
  d.uf_e12 AS "UF_E12",
  d.cep_e13 AS "CEP_E13",
  d.cpais_e14 AS "cPais_E14",
  d.xpais_e15 AS "xPais_E15",
  d.fone_e16 AS "fone_E16",
  d.ie_e17 AS "IE_E17",
  d.isuf_e18 AS "ISUF_E18",
  d.email_e19 AS "email_E19",
  d.vbc_w03 AS "vBC_W03",
  d.vicms_w04 AS "vICMS_W04",
  d.vicmsdeson_w04a AS "vICMSDeson_W04a",
  d.vbcst_w05 AS "vBCST_W05",
  d.vst_w06 AS "vST_W06",
  d.vfcpst_w06a AS "vFCPST_W06a",
  d.vfcpstret_w06b AS "vFCPSTRet_W06b",
  d.vprod_w07 AS "vProd_W07",
  d.vfrete_w08 AS "vFrete_W08",
  d.vseg_w09 AS "vSeg_W09",
  d.vdesc_w10 AS "vDesc_W10",
  d.vii_w11 AS "vII_W11",
  d.vipi_w12 AS "vIPI_W12",
  d.vipidevol_w12a AS "vIPIDevol_W12a",
  d.vpis_w13 AS "vPIS_W13",
  d.vcofins_w14 AS "vCOFINS_W14",
  d.voutro_w15 AS "vOutro_W15",
  to_char(n.valor_total, 'FM999999999999990.00') AS "vNF_W16",
  d.vtottrib_w16a AS "vTotTrib_W16a",
  d.modfrete_x02 AS "modFrete_X02",
  d.cnpj_x04 AS "CNPJ_X04",
  d.cpf_x05 AS "CPF_X05",
  d.xnome_x06 AS "xNome_X06",
  d.ie_x07 AS "IE_X07",
  d.xender_x08 AS "xEnder_X08",
  d.xmun_x09 AS "xMun_X09",
  d.uf_x10 AS "UF_X10",
  d.placa_x19 AS "placa_X19",
  d.uf_x20 AS "UF_X20",
  d.rntc_x21 AS "RNTC_X21",
  d.placa_x23 AS "placa_X23",
  d.uf_x24 AS "UF_X24",
  d.qvol_x27 AS "qVol_X27",
  d.esp_x28 AS "esp_X28",
  d.marca_x29 AS "marca_X29",
  d.pesol_x31 AS "pesoL_X31",
  d.pesob_x32 AS "pesoB_X32",
  d.nlacre_x34 AS "nLacre_X34",
  d.infcpl_z03 AS "infCpl_Z03",
  d.iddest_b11a AS "idDest_B11a",
  d.vfcpufdest_w04c AS "vFCPUFDest_W04c",
  d.vicmsufdest_w04e AS "vICMSUFDest_W04e",
  d.vicmsufremet_w04g AS "vICMSUFRemet_W04g",
  d.vfcp_w04h AS "vFCP_W04H",
  d.vserv_x12 AS "vServ_X12",
  d.vbcret_x13 AS "vBCRet_X13",
  d.picmsret_x14 AS "pICMSRet_X14",
  d.vicmsret_x15 AS "vICMSRet_X15",
  d.cfop_x16 AS "CFOP_X16",
  d.cmunfg_x17 AS "cMunFG_X17",
  d.cnpj_zd02 AS "CNPJ_ZD02",
  d.xcontato_zd04 AS "XCONTATO_ZD04",
  d.email_zd05 AS "EMAIL_ZD05",
  d.fone_zd06 AS "FONE_ZD06"
FROM brexa_nfe.nota_fiscal n
JOIN brexa_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
LEFT JOIN brexa_nfe.nfe2_dados d ON d.id_nota_fiscal = n.id_nota_fiscal;

CREATE OR REPLACE VIEW brexa_nfe.vw_item_nfe2 AS
SELECT
  d.id_item_nota,
  d.id_nota_fiscal AS id_nota,
  d.qtd_expedida,
  d.qtd_embalagem,
  d.gtin_caixa,
  d.cprod_i02 AS "cProd_I02",
  d.cean_i03 AS "cEAN_I03",
  d.cbarra_i03a AS "cBarra_I03a",
  d.xprod_i04 AS "xProd_I04",
  d.ncm_i05 AS "NCM_I05",
  d.cest_i05c AS "CEST_I05c",
  d.indescala_i05d AS "indEscala_I05d",
  d.cnpjfab_i05e AS "CNPJFab_I05e",
  d.cbenef_i05f AS "cBenef_I05f",
  d.extipi_i06 AS "EXTIPI_I06",
  d.cfop_i08 AS "CFOP_I08",
  d.ucom_i09 AS "uCom_I09",
  d.qcom_i10 AS "qCom_I10",
  d.vuncom_i10a AS "vUnCom_I10a",
  d.vprod_i11 AS "vProd_I11",
  d.ceantrib_i12 AS "cEANTrib_I12",
  d.cbarratrib_i71 AS "cBarraTrib_I71",
  d.utrib_i13 AS "uTrib_I13",
  d.qtrib_i14 AS "qTrib_I14",
  d.vuntrib_i14a AS "vUnTrib_I14a",
  d.vfrete_i15 AS "vFrete_I15",
  d.vseg_i16 AS "vSeg_I16",
  d.vdesc_i17 AS "vDesc_I17",
  d.voutro_i17a AS "vOutro_I17a",
  d.indtot_i17b AS "indTot_I17b",
  d.infadprod_v01 AS "infAdProd_V01",
  d.orig_n11 AS "orig_N11",
  d.cst_n12 AS "CST_N12",
  d.csosn_n12a AS "CSOSN_N12a",
  d.modbc_n13 AS "modBC_N13",
  d.predbc_n14 AS "pRedBC_N14",
  d.vbc_n15 AS "vBC_N15",
  d.picms_n16 AS "pICMS_N16",
  d.vicmsop_n16a AS "VICMSOP_N16A",
  d.pdif_n16b AS "PDIF_N16B",
  d.vicmsdif_n16c AS "VICMSDIF_N16C",
  d.vicms_n17 AS "vICMS_N17",
  d.vbcfcp_n17a AS "vBCFCP_N17a",
  d.pfcp_n17b AS "pFCP_N17b",
  d.vfcp_n17c AS "vFCP_N17c",
  d.modbcst_n18 AS "modBCST_N18",
  d.pmvast_n19 AS "pMVAST_N19",
  d.predbcst_n20 AS "pRedBCST_N20",
  d.vbcst_n21 AS "vBCST_N21",
  d.picmsst_n22 AS "pICMSST_N22",
  d.vicmsst_n23 AS "vICMSST_N23",
  d.vbcfcpst_n23a AS "vBCFCPST_N23a",
  d.pfcpst_n23b AS "pFCPST_N23b",
  d.vfcpst_n23d AS "vFCPST_N23d",
  d.vbcstret_n26 AS "vBCSTRet_N26",
  d.pst_n26a AS "pST_N26a",
  d.vicmssubstituto_n26b AS "vICMSSubstituto_N26b",
  d.vicmsstret_n27 AS "vICMSSTRet_N27",
  d.vicmsdeson_n27a AS "vICMSDeson_N27a",
  d.vbcfcpstret_n27a AS "vBCFCPSTRet_N27a",
  d.pfcpstret_n27b AS "pFCPSTRet_N27b",
  d.vfcpstret_n27d AS "vFCPSTRet_N27d",
  d.motdesicms_n28 AS "motDesICMS_N28",
  d.vicmsdeson_n28a AS "vICMSDeson_N28a",
  d.pcredsn_n29 AS "pCredSN_N29",
  d.vcredicmssn_n30 AS "vCredICMSSN_N30",
  d.vbcstdest_n31 AS "vBCSTDest_N31",
  d.vicmsstdest_n32 AS "vICMSSTDest_N32",
  d.cenq_o06 AS "cEnq_O06",
  d.cst_o09 AS "CST_O09",
  d.vbc_o10 AS "vBC_O10",
  d.pipi_o13 AS "pIPI_O13",
  d.vipi_o14 AS "vIPI_O14",
  d.vbc_p02 AS "vBC_P02",
  d.vdespadu_p03 AS "vDespAdu_P03",
  d.vii_p04 AS "vII_P04",
  d.viof_p05 AS "vIOF_P05",
  d.cst_q06 AS "CST_Q06",
  d.vbc_q07 AS "vBC_Q07",
  d.ppis_q08 AS "pPis_Q08",
  d.vpis_q09 AS "vPIS_Q09",
  d.qbcprod_q10 AS "qBCProd_Q10",
  d.valiqprod_q11 AS "vAliqProd_Q11",
  d.cst_s06 AS "CST_S06",
  d.vbc_s07 AS "vBC_S07",
  d.pcofins_s08 AS "pcofins_S08",
  d.qbcprod_s09 AS "qBCProd_S09",
  d.valiqprod_s10 AS "vAliqProd_S10",
  d.vcofins_s11 AS "vcofins_S11",
  d.cprodanp_l102 AS "cProdANP_L102",
  d.ufcons_l120 AS "UFCons_L120",
  d.cprodanp_la02 AS "cProdANP_LA02",
  d.descanp_la03 AS "descANP_LA03",
  d.ufcons_la06 AS "UFCons_LA06",
  d.nrecopi_lb01 AS "nRECOPI_LB01",
  d.vtottrib_m02 AS "vTotTrib_M02",
  d.vbcufdest_na03 AS "vBCUFDest_NA03",
  d.vbcfcpufdest_na04 AS "vBCFCPUfDest_NA04",
  d.pfcpufdest_na05 AS "pFCPUFDest_NA05",
  d.picmsufdest_na07 AS "pICMSUFDest_NA07",
  d.picmsinter_na09 AS "pICMSInter_NA09",
  d.picmsinterpart_na11 AS "pICMSInterPart_NA11",
  d.vfcpufdest_na13 AS "vFCPUFDest_NA13",
  d.vicmsufdest_na15 AS "vICMSUFDest_NA15",
  d.vicmsufremet_na17 AS "vICMSUFRemet_NA17",
  d.xped_i30 AS "xPED_I30",
  d.nitemped_i31 AS "nItemPed_I31",
  d.xped_i60 AS "xPED_I60",
  d.nitemped_i61 AS "nItemPed_I61"
FROM brexa_nfe.item_nfe2_dados d;

-- Referenced documents by kind: CE complement of an incoming note, XI indirect export, DV
-- return, EN incoming document, SA outgoing document, EC fiscal coupon, CU coupon, PR producer
-- note, DX return of an indirect export.
CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_nota_fiscal_referencia;
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_referencia (
  id_referencia  numeric PRIMARY KEY DEFAULT nextval('brexa_nfe.sq_nota_fiscal_referencia'),
  id_nota_fiscal numeric NOT NULL,
  tipo           varchar(2) NOT NULL,
  ref_nfe        varchar(44),
  cuf            varchar(2),
  aamm           varchar(4),
  cnpj           varchar(14),
  cpf            varchar(11),
  ie             varchar(14),
  modelo         varchar(2),
  serie          varchar(3),
  numero         varchar(9),
  ref_cte        varchar(44),
  n_ecf          varchar(3),
  n_coo          varchar(6)
);
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_fatura (
  id_nota_fiscal  numeric PRIMARY KEY,
  numero_fatura   varchar(60),
  valor_original  numeric(15, 2),
  valor_desconto  numeric(15, 2),
  valor_liquido   numeric(15, 2),
  data_fatura     date
);
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_duplicata (
  id_nota_fiscal  numeric NOT NULL,
  numero          varchar(60) NOT NULL,
  vencimento      date,
  valor           numeric(15, 2),
  PRIMARY KEY (id_nota_fiscal, numero)
);
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_exportacao (
  id_nota_fiscal  numeric PRIMARY KEY,
  uf_saida        varchar(2),
  local_exportacao varchar(60)
);
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_obs_contribuinte (
  id_nota_fiscal  numeric NOT NULL,
  campo           varchar(20) NOT NULL,
  texto           varchar(60),
  PRIMARY KEY (id_nota_fiscal, campo)
);
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_pagamento (
  id_nota_fiscal  numeric NOT NULL,
  ordem           numeric(3) NOT NULL,
  ind_pag         varchar(1),
  meio_pagamento  varchar(2),
  valor           numeric(15, 2),
  PRIMARY KEY (id_nota_fiscal, ordem)
);
CREATE TABLE IF NOT EXISTS brexa_nfe.item_nota_di (
  id_item_nota    numeric PRIMARY KEY,
  numero_di       varchar(12),
  data_di         date,
  local_desembaraco varchar(60),
  uf_desembaraco  varchar(2),
  uf_terceiro     varchar(2),
  data_desembaraco date,
  via_transporte  varchar(2),
  valor_afrmm     numeric(15, 2),
  tipo_intermedio varchar(1),
  cnpj_adquirente varchar(14),
  codigo_exportador varchar(60)
);
CREATE TABLE IF NOT EXISTS brexa_nfe.item_nota_di_adicao (
  id_item_nota    numeric NOT NULL,
  numero_adicao   numeric(3) NOT NULL,
  fabricante      varchar(60),
  valor_desconto  numeric(15, 2),
  numero_drawback varchar(20),
  PRIMARY KEY (id_item_nota, numero_adicao)
);

-- The situation and mode descriptions are the invoice area's (brexa_nfe.descricao_situacao with
-- 'NF', brexa_nfe.descricao_forma_emissao).

-- Date from which a technical note (and version) is in force; far in the past unless a row says
-- otherwise.
CREATE TABLE IF NOT EXISTS brexa_pdv.vigencia_nota_tecnica (
  codigo_empresa numeric(4) NOT NULL,
  nota_tecnica   varchar(20) NOT NULL,
  versao         varchar(10) NOT NULL,
  data_vigencia  timestamp(0) NOT NULL,
  PRIMARY KEY (codigo_empresa, nota_tecnica, versao)
);
CREATE OR REPLACE FUNCTION brexa_pdv.datavigencianotatecnica(p_empresa numeric, p_nota varchar, p_versao varchar)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT data_vigencia FROM brexa_pdv.vigencia_nota_tecnica
                    WHERE codigo_empresa = p_empresa AND nota_tecnica = p_nota AND versao = p_versao),
                  timestamp '2000-01-01')
$$;
-- The form the NF-e header asks: a row may hold for one document model and one environment
-- letter only (null: every one).
ALTER TABLE brexa_pdv.vigencia_nota_tecnica ADD COLUMN IF NOT EXISTS modelo_documento varchar(2);
ALTER TABLE brexa_pdv.vigencia_nota_tecnica ADD COLUMN IF NOT EXISTS ambiente varchar(1);
CREATE OR REPLACE FUNCTION brexa_pdv.datavigencianotatecnica(p_nota varchar, p_empresa numeric, p_modelo varchar,
                                                             p_versao varchar, p_ambiente varchar)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT data_vigencia FROM brexa_pdv.vigencia_nota_tecnica
                    WHERE codigo_empresa = p_empresa AND nota_tecnica = p_nota AND versao = p_versao
                      AND coalesce(modelo_documento, p_modelo) = p_modelo
                      AND coalesce(ambiente, upper(substr(p_ambiente, 1, 1))) = upper(substr(p_ambiente, 1, 1))),
                  timestamp '2000-01-01')
$$;

-- --- Calls the road makes: each one recorded, in order --------------------------------------
CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_chamada_manager;
CREATE TABLE IF NOT EXISTS brexa_nfe.chamada_manager (
  ordem       numeric PRIMARY KEY DEFAULT nextval('brexa_nfe.sq_chamada_manager'),
  rotina      varchar(60) NOT NULL,
  argumentos  varchar(4000),
  usuario     varchar(30) DEFAULT session_user
);

CREATE OR REPLACE PROCEDURE pkg_nota_fiscal.setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                               p_justificativa varchar)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO brexa_nfe.chamada_manager (rotina, argumentos)
    VALUES ('setarformaemissao', p_id_nota || ';' || p_forma_emissao || ';' || coalesce(p_justificativa, ''));
  UPDATE brexa_nfe.nota_fiscal SET forma_emissao = p_forma_emissao, justificativa_contingencia = p_justificativa
   WHERE id_nota_fiscal = p_id_nota;
END $$;

CREATE OR REPLACE PROCEDURE pkg_nota_fiscal.denegar_nfe_facade(p_id_nota numeric)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO brexa_nfe.chamada_manager (rotina, argumentos) VALUES ('denegar_nfe_facade', p_id_nota);
  UPDATE brexa_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota;
END $$;

CREATE OR REPLACE PROCEDURE pkg_nota_fiscal.validaregratransportadora(p_id_nota numeric)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO brexa_nfe.chamada_manager (rotina, argumentos) VALUES ('validaregratransportadora', p_id_nota);
END $$;

CREATE OR REPLACE FUNCTION pkg_nota_fiscal.linha_digitavel_nota(p_id_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(NULL AS varchar)
$$;

-- The replication switch records each call, so the order of calls can be checked.
CREATE OR REPLACE PROCEDURE pkg_rpl.enable_replication_mode() LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM set_config('brexa.replication_mode', '1', false);
  INSERT INTO brexa_nfe.chamada_manager (rotina) VALUES ('enable_replication_mode');
END $$;
CREATE OR REPLACE PROCEDURE pkg_rpl.disable_replication_mode() LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM set_config('brexa.replication_mode', '0', false);
  INSERT INTO brexa_nfe.chamada_manager (rotina) VALUES ('disable_replication_mode');
END $$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_nota_fiscal TO brexa_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_nota_fiscal TO brexa_user;
GRANT EXECUTE ON FUNCTION brexa_pdv.datavigencianotatecnica(numeric, varchar, varchar) TO brexa_user;
GRANT EXECUTE ON FUNCTION brexa_pdv.datavigencianotatecnica(varchar, numeric, varchar, varchar, varchar) TO brexa_user;
GRANT SELECT ON brexa_nfe.vw_nfe2, brexa_nfe.vw_item_nfe2, brexa_nfe.nfe2_dados, brexa_nfe.item_nfe2_dados,
  brexa_nfe.nota_fiscal_referencia, brexa_nfe.nota_fiscal_fatura, brexa_nfe.nota_fiscal_duplicata,
  brexa_nfe.nota_fiscal_exportacao, brexa_nfe.nota_fiscal_obs_contribuinte, brexa_nfe.nota_fiscal_pagamento,
  brexa_nfe.item_nota_di, brexa_nfe.item_nota_di_adicao, brexa_pdv.vigencia_nota_tecnica,
  brexa_nfe.chamada_manager, brexa_ven.parametros, brexa_fis.empresa, brexa.config_brexa, brexa_mat.categoria_nota_entrada
  TO brexa_user;
GRANT SELECT, UPDATE ON brexa_nfe.nota_fiscal TO brexa_user;
GRANT USAGE, SELECT ON SEQUENCE brexa_nfe.sq_numero_lote TO brexa_user;
-- --- Settlements of cattle purchase orders and their ICMS collection guides -------------------
-- An incoming invoice of a settlement (origin 'FE') belongs to the settlement's purchase order;
-- a company may require the order's ICMS collection guides to be given.
CREATE TABLE IF NOT EXISTS brexa_pec.acerto (
  sequencial_acerto     numeric(10) PRIMARY KEY,
  id_ordem_compra_gado  numeric(10),
  codigo_empresa        numeric(4),
  situacao              varchar(1)
);
CREATE TABLE IF NOT EXISTS brexa_pec.acerto_nota_fiscal (
  sequencial_acerto        numeric(10) NOT NULL,
  sequencial_nota_entrada  numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_acerto, sequencial_nota_entrada)
);
CREATE TABLE IF NOT EXISTS brexa_pec.parametro_ordem_compra_gado (
  codigo_empresa              numeric(4) PRIMARY KEY,
  informar_guia_recolhimento  numeric(1)
);
CREATE TABLE IF NOT EXISTS brexa_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_gado  numeric(10) NOT NULL,
  numero_guia           varchar(30) NOT NULL,
  valor                 numeric(15, 2),
  PRIMARY KEY (id_ordem_compra_gado, numero_guia)
);
GRANT SELECT ON brexa_pec.acerto, brexa_pec.acerto_nota_fiscal, brexa_pec.parametro_ordem_compra_gado,
  brexa_pec.ordem_compra_guia_rec_icms TO brexa_user;
RESET ROLE;

-- --- The manager's grid sheets: romaneios, cattle purchase orders, trips, CT-e and MDF-e -----
-- An outgoing invoice belongs to its sales order, and the order to the romaneio it was loaded on;
-- a trip carries orders, each under the CT-e that transports it.
SET ROLE brexa;
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS versao_xml varchar(10);
ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_pedido          numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_faturado numeric(10),
  ADD COLUMN IF NOT EXISTS peso_bruto                 numeric(15, 3);
ALTER TABLE brexa_ven.pedido
  ADD COLUMN IF NOT EXISTS reentrega numeric(1);
ALTER TABLE brexa_pec.acerto ADD COLUMN IF NOT EXISTS data_fechamento timestamp(0);
-- The outgoing return notes of a settlement.
CREATE TABLE IF NOT EXISTS brexa_pec.acerto_nota_devolucao (
  sequencial_acerto      numeric(10) NOT NULL,
  sequencial_nota_saida  numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_acerto, sequencial_nota_saida)
);
CREATE TABLE IF NOT EXISTS brexa_fis.categoria_cte (sequencial_categoria_cte numeric(5) PRIMARY KEY);
ALTER TABLE brexa_fis.categoria_cte
  ADD COLUMN IF NOT EXISTS descricao                        varchar(60),
  ADD COLUMN IF NOT EXISTS documento_emitido_fora_sistema   numeric(1);
CREATE TABLE IF NOT EXISTS brexa_fis.cte (id_cte numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.cte
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(4),
  ADD COLUMN IF NOT EXISTS numero_documento          numeric(9),
  ADD COLUMN IF NOT EXISTS serie                     varchar(3),
  ADD COLUMN IF NOT EXISTS especie                   varchar(10),
  ADD COLUMN IF NOT EXISTS situacao                  varchar(1),
  ADD COLUMN IF NOT EXISTS forma_emissao             numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso              varchar(44),
  ADD COLUMN IF NOT EXISTS cnpj                      varchar(14),
  ADD COLUMN IF NOT EXISTS nome_dest                 varchar(100),
  ADD COLUMN IF NOT EXISTS data_emissao              timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total               numeric(15, 2),
  ADD COLUMN IF NOT EXISTS fechado                   numeric(1),
  ADD COLUMN IF NOT EXISTS id_cte_viagem             numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_cte  numeric(5);
CREATE TABLE IF NOT EXISTS brexa_fis.cte_viagem_pedido (
  id_cte_viagem      numeric(10) NOT NULL,
  sequencial_pedido  numeric(10) NOT NULL,
  id_cte             numeric(10),
  PRIMARY KEY (id_cte_viagem, sequencial_pedido)
);
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe (id_mdfe numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.mdfe
  ADD COLUMN IF NOT EXISTS codigo_empresa   numeric(4),
  ADD COLUMN IF NOT EXISTS numero_mdfe      numeric(9),
  ADD COLUMN IF NOT EXISTS serie            varchar(3),
  ADD COLUMN IF NOT EXISTS situacao         varchar(1),
  ADD COLUMN IF NOT EXISTS forma_emissao    numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso     varchar(44),
  ADD COLUMN IF NOT EXISTS emitente_cnpj    varchar(14),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_viagem    numeric(10),
  ADD COLUMN IF NOT EXISTS uf_inicio        varchar(2),
  ADD COLUMN IF NOT EXISTS uf_fim           varchar(2),
  ADD COLUMN IF NOT EXISTS data_emissao     timestamp(0);
-- Card payments of an order: the charge species of type 'CT' names its payment code and the
-- card accreditor whose CNPJ the payment part carries.
CREATE TABLE IF NOT EXISTS brexa_fin.especie_cobranca (id_especie_cobranca numeric PRIMARY KEY);
ALTER TABLE brexa_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo               varchar(2),
  ADD COLUMN IF NOT EXISTS forma_pgto_sefaz   varchar(2),
  ADD COLUMN IF NOT EXISTS id_credenciadora   numeric(10);
CREATE TABLE IF NOT EXISTS brexa_fin.credenciadora_cartao (id_credenciadora numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fin.credenciadora_cartao
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS cnpj      varchar(14);
GRANT SELECT ON brexa_pec.acerto_nota_devolucao, brexa_fis.categoria_cte, brexa_fis.cte,
  brexa_fis.cte_viagem_pedido, brexa_fis.mdfe, brexa_fin.credenciadora_cartao, brexa_mat.nota_saida,
  brexa_ven.pedido, brexa_fin.especie_cobranca TO brexa_user;
RESET ROLE;

-- --- Slaughter lots of a settlement and the SIGSIF slaughter apurations they are counted in -----
-- A closed apuration (fechamento_data set, situation other than 'A') fixes the slaughter date:
-- the settlement's notes may no longer be cancelled.
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS brexa_pec.lote_abate (id_lote_abate numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.lote_abate ADD COLUMN IF NOT EXISTS data_abate date;
CREATE TABLE IF NOT EXISTS brexa_pec.acerto_lote (
  sequencial_acerto  numeric(10) NOT NULL,
  id_lote_abate      numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_acerto, id_lote_abate)
);
CREATE TABLE IF NOT EXISTS brexa_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.sigsif_apuracao_abate
  ADD COLUMN IF NOT EXISTS fechamento_data timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao        varchar(1);
CREATE TABLE IF NOT EXISTS brexa_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate  numeric(10) NOT NULL,
  id_lote_abate             numeric(10) NOT NULL,
  PRIMARY KEY (id_sigsif_apuracao_abate, id_lote_abate)
);
GRANT SELECT ON brexa_pec.lote_abate, brexa_pec.acerto_lote, brexa_pcp.sigsif_apuracao_abate,
  brexa_pcp.sigsif_apuracao_abate_lote TO brexa_user;
RESET ROLE;
