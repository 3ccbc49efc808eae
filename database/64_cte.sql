-- The CT-e road of the document manager: the CT-e columns the road reads and writes, the tag view
-- its TX2 writer reads (column names are the service's field names, quoted), the sources of the
-- text's blocks, the lot sequence, the insurers and the registration records (CT-e, trip orders,
-- MDF-e), the freight letters' print records and second-copy users, the fuelling orders of a trip,
-- and the package routine that generates a freight letter's incoming invoice (it records its calls).
-- Tables other files own are only added to.
SET ROLE brexa;

-- --- The CT-e --------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS brexa_fis.cte (id_cte numeric PRIMARY KEY);
ALTER TABLE brexa_fis.cte
  ADD COLUMN IF NOT EXISTS versao_modal                  varchar(4),
  ADD COLUMN IF NOT EXISTS tipo_cte                      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_servico                  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS forma_pagamento               varchar(1),
  ADD COLUMN IF NOT EXISTS chave_referenciada            varchar(44),
  ADD COLUMN IF NOT EXISTS valor_prest_servico_total     numeric(15, 2),
  ADD COLUMN IF NOT EXISTS valor_receber                 numeric(15, 2),
  ADD COLUMN IF NOT EXISTS valor_total_carga             numeric(15, 2),
  ADD COLUMN IF NOT EXISTS contingencia_data             timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa    varchar(255),
  ADD COLUMN IF NOT EXISTS usuario_transmissao           varchar(30),
  ADD COLUMN IF NOT EXISTS numero_protocolo              varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao              timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento          varchar(30),
  ADD COLUMN IF NOT EXISTS xml_cancelamento              text,
  ADD COLUMN IF NOT EXISTS arquivo_cte                   text,
  ADD COLUMN IF NOT EXISTS arquivo_tx2                   text,
  ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel    numeric(1),
  ADD COLUMN IF NOT EXISTS tomador_papel                 numeric(1),
  ADD COLUMN IF NOT EXISTS emitente_id_entidade          numeric,
  ADD COLUMN IF NOT EXISTS remetente_id_entidade         numeric,
  ADD COLUMN IF NOT EXISTS expedidor_id_entidade         numeric,
  ADD COLUMN IF NOT EXISTS recebedor_id_entidade         numeric,
  ADD COLUMN IF NOT EXISTS destinatario_id_entidade      numeric,
  ADD COLUMN IF NOT EXISTS tomador_id_entidade           numeric,
  -- The formatted values of the header's other fields, by field name (what the ERP's view
  -- computes from the parties, towns and taxes of the CT-e).
  ADD COLUMN IF NOT EXISTS tags                          jsonb NOT NULL DEFAULT '{}';
ALTER TABLE brexa_nfe.parametros
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico  varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico  varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico  varchar(14);

CREATE SEQUENCE IF NOT EXISTS brexa_fis.sq_cte_numero_lote;
ALTER TABLE brexa_ven.entidade
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2);

-- The time-zone text of an emission date and time in the issuers' zone (daylight saving included).
CREATE OR REPLACE FUNCTION brexa_fis.fuso_emissao_cte(p_data timestamp) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN o < interval '0' THEN '-' ELSE '+' END ||
         to_char(CASE WHEN o < interval '0' THEN -o ELSE o END, 'HH24:MI')
    FROM (SELECT p_data - ((p_data AT TIME ZONE 'America/Sao_Paulo') AT TIME ZONE 'UTC') o) x
$$;

CREATE OR REPLACE VIEW brexa_fis.v_cte AS
SELECT
  c.versao_modal "versao_2",
  'CTe' || c.chave_acesso "id_3",
  substr(c.chave_acesso, 1, 2) "cUF_5",
  substr(c.chave_acesso, 36, 8) "cCT_6",
  c.tags ->> 'CFOP_7' "CFOP_7",
  c.tags ->> 'natOp_8' "natOp_8",
  c.forma_pagamento "forpag_9",
  '57' "mod_10",
  c.serie "serie_11",
  CAST(c.numero_documento AS varchar) "nCT_12",
  to_char(c.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') "dhEmi_13",
  c.tags ->> 'tpImp_14' "tpImp_14",
  CAST(coalesce(c.forma_emissao, 1) AS varchar) "tpEmis_15",
  substr(c.chave_acesso, 44, 1) "cDV_16",
  c.tags ->> 'tpAmb_17' "tpAmb_17",
  CAST(c.tipo_cte AS varchar) "tpCTE_18",
  c.tags ->> 'chCTE_1414' "chCTE_1414",
  c.tags ->> 'procEmi_19' "procEmi_19",
  c.tags ->> 'verProc_20' "verProc_20",
  c.chave_referenciada "RefCTE_21",
  c.tags ->> 'cMunEnv_672' "cMunEnv_672",
  c.tags ->> 'xMunEnv_673' "xMunEnv_673",
  c.tags ->> 'UFEnv_674' "UFEnv_674",
  c.tags ->> 'modal_25' "modal_25",
  c.tags ->> 'tpServ_26' "tpServ_26",
  c.tags ->> 'cMunIni_27' "cMunIni_27",
  c.tags ->> 'xMunIni_28' "xMunIni_28",
  c.tags ->> 'UFini_29' "UFini_29",
  c.tags ->> 'cMunFim_30' "cMunFim_30",
  c.tags ->> 'xMunFim_31' "xMunFim_31",
  c.tags ->> 'UFFim_32' "UFFim_32",
  c.tags ->> 'retira_33' "retira_33",
  c.tags ->> 'indIEToma_1406' "indIEToma_1406",
  c.tags ->> 'toma_36' "toma_36",
  c.tags ->> 'toma_38' "toma_38",
  c.tags ->> 'cnpj_39' "cnpj_39",
  c.tags ->> 'cpf_40' "cpf_40",
  c.tags ->> 'IE_41' "IE_41",
  c.tags ->> 'xNome_42' "xNome_42",
  c.tags ->> 'xFant_43' "xFant_43",
  c.tags ->> 'fone_44' "fone_44",
  c.tags ->> 'xlgr_46' "xlgr_46",
  c.tags ->> 'nro_47' "nro_47",
  c.tags ->> 'xcpl_48' "xcpl_48",
  c.tags ->> 'xBairro_49' "xBairro_49",
  c.tags ->> 'cMun_50' "cMun_50",
  c.tags ->> 'xMun_51' "xMun_51",
  c.tags ->> 'cep_52' "cep_52",
  c.tags ->> 'uf_53' "uf_53",
  c.tags ->> 'cPais_54' "cPais_54",
  c.tags ->> 'xPais_55' "xPais_55",
  c.tags ->> 'Email_601' "Email_601",
  to_char(c.contingencia_data, 'YYYY-MM-DD"T"HH24:MI:SS') "dhCont_602",
  c.contingencia_justificativa "xJust_603",
  c.tags ->> 'xObs_87' "xObs_87",
  c.tags ->> 'cnpj_95' "cnpj_95",
  c.tags ->> 'ie_96' "ie_96",
  c.tags ->> 'xNome_97' "xNome_97",
  c.tags ->> 'xFant_98' "xFant_98",
  c.tags ->> 'xLgr_100' "xLgr_100",
  c.tags ->> 'nro_101' "nro_101",
  c.tags ->> 'xCpl_102' "xCpl_102",
  c.tags ->> 'xBairro_103' "xBairro_103",
  c.tags ->> 'cMun_104' "cMun_104",
  c.tags ->> 'xMun_105' "xMun_105",
  c.tags ->> 'cep_106' "cep_106",
  c.tags ->> 'uf_107' "uf_107",
  c.tags ->> 'fone_110' "fone_110",
  c.tags ->> 'CRT_1573' "CRT_1573",
  c.tags ->> 'cnpj_112' "cnpj_112",
  c.tags ->> 'cpf_113' "cpf_113",
  c.tags ->> 'ie_114' "ie_114",
  c.tags ->> 'xNome_115' "xNome_115",
  c.tags ->> 'xFant_116' "xFant_116",
  c.tags ->> 'fone_117' "fone_117",
  c.tags ->> 'xLgr_119' "xLgr_119",
  c.tags ->> 'nro_120' "nro_120",
  c.tags ->> 'xCpl_121' "xCpl_121",
  c.tags ->> 'xBairro_122' "xBairro_122",
  c.tags ->> 'cMun_123' "cMun_123",
  c.tags ->> 'xMun_124' "xMun_124",
  c.tags ->> 'cep_125' "cep_125",
  c.tags ->> 'uf_126' "uf_126",
  c.tags ->> 'cPais_127' "cPais_127",
  c.tags ->> 'xPais_128' "xPais_128",
  c.tags ->> 'email_604' "email_604",
  c.tags ->> 'cnpj_165' "cnpj_165",
  c.tags ->> 'cpf_166' "cpf_166",
  c.tags ->> 'ie_167' "ie_167",
  c.tags ->> 'xNome_168' "xNome_168",
  c.tags ->> 'fone_169' "fone_169",
  c.tags ->> 'xLgr_171' "xLgr_171",
  c.tags ->> 'nro_172' "nro_172",
  c.tags ->> 'xCpl_173' "xCpl_173",
  c.tags ->> 'xBairro_174' "xBairro_174",
  c.tags ->> 'cMun_175' "cMun_175",
  c.tags ->> 'xMun_176' "xMun_176",
  c.tags ->> 'CEP_177' "CEP_177",
  c.tags ->> 'UF_178' "UF_178",
  c.tags ->> 'cpais_179' "cpais_179",
  c.tags ->> 'xPais_180' "xPais_180",
  c.tags ->> 'cnpj_182' "cnpj_182",
  c.tags ->> 'cpf_183' "cpf_183",
  c.tags ->> 'ie_184' "ie_184",
  c.tags ->> 'xNome_185' "xNome_185",
  c.tags ->> 'fone_186' "fone_186",
  c.tags ->> 'xLgr_188' "xLgr_188",
  c.tags ->> 'nro_189' "nro_189",
  c.tags ->> 'xCpl_190' "xCpl_190",
  c.tags ->> 'xBairro_191' "xBairro_191",
  c.tags ->> 'cMun_192' "cMun_192",
  c.tags ->> 'xMun_193' "xMun_193",
  c.tags ->> 'CEP_194' "CEP_194",
  c.tags ->> 'UF_195' "UF_195",
  c.tags ->> 'cpais_196' "cpais_196",
  c.tags ->> 'xPais_197' "xPais_197",
  c.tags ->> 'cnpj_199' "cnpj_199",
  c.tags ->> 'cpf_200' "cpf_200",
  c.tags ->> 'ie_201' "ie_201",
  c.tags ->> 'xNome_202' "xNome_202",
  c.tags ->> 'fone_203' "fone_203",
  c.tags ->> 'isuf_204' "isuf_204",
  c.tags ->> 'xLgr_206' "xLgr_206",
  c.tags ->> 'nro_207' "nro_207",
  c.tags ->> 'xCpl_208' "xCpl_208",
  c.tags ->> 'xBairro_209' "xBairro_209",
  c.tags ->> 'cMun_210' "cMun_210",
  c.tags ->> 'xMun_211' "xMun_211",
  c.tags ->> 'cep_212' "cep_212",
  c.tags ->> 'uf_213' "uf_213",
  c.tags ->> 'cPais_214' "cPais_214",
  c.tags ->> 'xPais_215' "xPais_215",
  c.tags ->> 'email_608' "email_608",
  c.tags ->> 'cnpj_217' "cnpj_217",
  c.tags ->> 'xNome_219' "xNome_219",
  c.tags ->> 'xLgr_220' "xLgr_220",
  c.tags ->> 'nro_221' "nro_221",
  c.tags ->> 'xBairro_223' "xBairro_223",
  c.tags ->> 'cMun_224' "cMun_224",
  c.tags ->> 'xMun_225' "xMun_225",
  c.tags ->> 'uf_226' "uf_226",
  to_char(c.valor_prest_servico_total, 'FM99999999999999990.00') "vTPrest_228",
  to_char(c.valor_receber, 'FM99999999999999990.00') "vRec_229",
  c.tags ->> 'cst_609' "cst_609",
  c.tags ->> 'vBC_610' "vBC_610",
  c.tags ->> 'pICMS_611' "pICMS_611",
  c.tags ->> 'vICMS_612' "vICMS_612",
  c.tags ->> 'cst_613' "cst_613",
  c.tags ->> 'pRedBC_614' "pRedBC_614",
  c.tags ->> 'vBC_615' "vBC_615",
  c.tags ->> 'pICMS_616' "pICMS_616",
  c.tags ->> 'vICMS_617' "vICMS_617",
  c.tags ->> 'cst_618' "cst_618",
  c.tags ->> 'cst_619' "cst_619",
  c.tags ->> 'vBCSTRet_620' "vBCSTRet_620",
  c.tags ->> 'vICMSSTRet_621' "vICMSSTRet_621",
  c.tags ->> 'pICMSSTRet_622' "pICMSSTRet_622",
  c.tags ->> 'cst_624' "cst_624",
  c.tags ->> 'pRedBC_625' "pRedBC_625",
  c.tags ->> 'vBC_626' "vBC_626",
  c.tags ->> 'pICMS_627' "pICMS_627",
  c.tags ->> 'vICMS_628' "vICMS_628",
  c.tags ->> 'cst_630' "cst_630",
  c.tags ->> 'pRedBCOutraUF_631' "pRedBCOutraUF_631",
  c.tags ->> 'vBCOutraUF_632' "vBCOutraUF_632",
  c.tags ->> 'pICMSOutraUF_633' "pICMSOutraUF_633",
  c.tags ->> 'vICMSOutraUF_634' "vICMSOutraUF_634",
  c.tags ->> 'indSN_635' "indSN_635",
  c.tags ->> 'infAdFisco_267' "infAdFisco_267",
  to_char(c.valor_total_carga, 'FM99999999999999990.00') "vCarga_671",
  c.tags ->> 'proPred_271' "proPred_271",
  CASE WHEN c.tipo_cte IN (0, 3) THEN c.tags ->> 'versaoModal_636' END "versaoModal_636",
  c.tags ->> 'nfat_637' "nfat_637",
  c.tags ->> 'vOrig_638' "vOrig_638",
  c.tags ->> 'vDesc_639' "vDesc_639",
  c.tags ->> 'vLiq_640' "vLiq_640",
  c.tags ->> 'chcte_452' "chcte_452",
  c.tags ->> 'refNFe_454' "refNFe_454",
  c.tags ->> 'refCTe_463' "refCTe_463",
  c.tags ->> 'cnpj_456' "cnpj_456",
  c.tags ->> 'mod_457' "mod_457",
  c.tags ->> 'serie_458' "serie_458",
  c.tags ->> 'nro_460' "nro_460",
  c.tags ->> 'valor_461' "valor_461",
  c.tags ->> 'dEmi_462' "dEmi_462",
  c.tags ->> 'refCTeAnu_465' "refCTeAnu_465",
  c.tags ->> 'chCTe_509' "chCTe_509",
  c.tags ->> 'dEmi_510' "dEmi_510",
  c.tags ->> 'rntrc_305' "rntrc_305",
  c.tags ->> 'dPrev_306' "dPrev_306",
  c.tags ->> 'lota_307' "lota_307",
  c.tags ->> 'CIOT_1001' "CIOT_1001",
  c.tags ->> 'xNome_354' "xNome_354",
  c.tags ->> 'cpf_355' "cpf_355",
  c.tags ->> 'chave_467' "chave_467",
  CASE WHEN coalesce(CAST(nullif(c.tags ->> 'pICMSUFFim_677', '') AS numeric), 0) > 0 THEN c.tags ->> 'vBCUFFim_676' END "vBCUFFim_676",
  CASE WHEN coalesce(CAST(nullif(c.tags ->> 'pICMSUFFim_677', '') AS numeric), 0) > 0 THEN c.tags ->> 'pICMSUFFim_677' END "pICMSUFFim_677",
  CASE WHEN coalesce(CAST(nullif(c.tags ->> 'pICMSUFFim_677', '') AS numeric), 0) > 0 THEN c.tags ->> 'pICMSInter_678' END "pICMSInter_678",
  CASE WHEN coalesce(CAST(nullif(c.tags ->> 'pICMSUFFim_677', '') AS numeric), 0) > 0 THEN c.tags ->> 'pICMSInterPart_679' END "pICMSInterPart_679",
  CASE WHEN coalesce(CAST(nullif(c.tags ->> 'pICMSUFFim_677', '') AS numeric), 0) > 0 THEN c.tags ->> 'vICMSUFFim_680' END "vICMSUFFim_680",
  CASE WHEN coalesce(CAST(nullif(c.tags ->> 'pICMSUFFim_677', '') AS numeric), 0) > 0 THEN c.tags ->> 'vICMSUFIni_681' END "vICMSUFIni_681",
  CASE WHEN coalesce(CAST(nullif(c.tags ->> 'pICMSUFFim_677', '') AS numeric), 0) > 0 THEN c.tags ->> 'pFCPUFFim_682' END "pFCPUFFim_682",
  CASE WHEN coalesce(CAST(nullif(c.tags ->> 'pICMSUFFim_677', '') AS numeric), 0) > 0 THEN c.tags ->> 'vFCPUFFim_683' END "vFCPUFFim_683",
  CAST(NULL AS varchar) "CNPJ_471",
  CAST(NULL AS varchar) "xContato_472",
  CAST(NULL AS varchar) "email_473",
  CAST(NULL AS varchar) "fone_474",
  CAST(NULL AS varchar) "idCSRT_475",
  CAST(NULL AS varchar) "hashCSRT_476",
  c.id_cte
  FROM brexa_fis.cte c;

-- --- Sources of the text's blocks ------------------------------------------------------------------
-- tipo: 'NFE' (key and PIN), 'NF' (paper invoice, model in modelo), 'OUTROS' (other documents).
ALTER TABLE brexa_fis.cte_documento
  ADD COLUMN IF NOT EXISTS tipo            varchar(6) DEFAULT 'NFE',
  ADD COLUMN IF NOT EXISTS modelo          varchar(2),
  ADD COLUMN IF NOT EXISTS serie           varchar(3),
  ADD COLUMN IF NOT EXISTS numero          varchar(20),
  ADD COLUMN IF NOT EXISTS data_emissao    date,
  ADD COLUMN IF NOT EXISTS valor_bc        numeric(15, 2),
  ADD COLUMN IF NOT EXISTS valor_icms      numeric(15, 2),
  ADD COLUMN IF NOT EXISTS valor_bc_st     numeric(15, 2),
  ADD COLUMN IF NOT EXISTS valor_st        numeric(15, 2),
  ADD COLUMN IF NOT EXISTS valor_produtos  numeric(15, 2),
  ADD COLUMN IF NOT EXISTS valor_nota      numeric(15, 2),
  ADD COLUMN IF NOT EXISTS cfop            varchar(4),
  ADD COLUMN IF NOT EXISTS pin             varchar(9),
  ADD COLUMN IF NOT EXISTS tipo_outros     varchar(2),
  ADD COLUMN IF NOT EXISTS descricao_outros varchar(100),
  ADD COLUMN IF NOT EXISTS data_prevista   date;
CREATE TABLE IF NOT EXISTS brexa_fis.cte_componente (
  id_cte numeric NOT NULL, ordem numeric NOT NULL, nome_material varchar(100), valor numeric(15, 2),
  PRIMARY KEY (id_cte, ordem));
CREATE TABLE IF NOT EXISTS brexa_fis.cte_carga (
  id_cte numeric NOT NULL, ordem numeric NOT NULL, unidade varchar(2), tipo_medida varchar(20),
  quantidade numeric(15, 4), PRIMARY KEY (id_cte, ordem));
CREATE TABLE IF NOT EXISTS brexa_fis.cte_doc_anterior (
  id_cte numeric NOT NULL, ordem numeric NOT NULL, chave_acesso varchar(44), PRIMARY KEY (id_cte, ordem));
CREATE TABLE IF NOT EXISTS brexa_fis.cte_multimodal (
  id_cte numeric NOT NULL, ordem numeric NOT NULL, chave_acesso varchar(44), PRIMARY KEY (id_cte, ordem));
CREATE TABLE IF NOT EXISTS brexa_fis.cte_complemento (
  id_cte_complemento numeric PRIMARY KEY, id_cte numeric NOT NULL, chave_complementada varchar(44));
CREATE TABLE IF NOT EXISTS brexa_fis.cte_complemento_componente (
  id_cte_complemento numeric NOT NULL, ordem numeric NOT NULL, nome varchar(100), valor numeric(15, 2),
  PRIMARY KEY (id_cte_complemento, ordem));
CREATE TABLE IF NOT EXISTS brexa_fis.cte_vale_pedagio (
  id_cte numeric NOT NULL, ordem numeric NOT NULL, cnpj_fornecedor varchar(18), numero_compra varchar(20),
  cnpj_pagador varchar(18), PRIMARY KEY (id_cte, ordem));
CREATE TABLE IF NOT EXISTS brexa_fis.cte_veiculo (
  id_cte numeric NOT NULL, ordem numeric NOT NULL, codigo_interno varchar(10), renavam varchar(11),
  placa varchar(7), tara numeric(6), capacidade_kg varchar(10), capacidade_m3 numeric(3), tipo_proprietario varchar(1),
  tipo_veiculo varchar(1), tipo_rodado varchar(2), tipo_carroceria varchar(2), uf varchar(2),
  proprietario_cpf varchar(11), proprietario_cnpj varchar(14), proprietario_rntrc varchar(8),
  proprietario_nome varchar(60), proprietario_ie varchar(14), proprietario_uf varchar(2),
  proprietario_tipo varchar(1), PRIMARY KEY (id_cte, ordem));
CREATE TABLE IF NOT EXISTS brexa_fis.cte_motorista (
  id_cte numeric NOT NULL, ordem numeric NOT NULL, nome varchar(60), cpf varchar(14), PRIMARY KEY (id_cte, ordem));

-- --- Insurers and registrations --------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS brexa_fis.seguradora (id_seguradora numeric PRIMARY KEY);
ALTER TABLE brexa_fis.seguradora
  ADD COLUMN IF NOT EXISTS nome                         varchar(60),
  ADD COLUMN IF NOT EXISTS utiliza_web_service          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_atm                   varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_web_service          varchar(60),
  ADD COLUMN IF NOT EXISTS senha_web_service            varchar(60),
  ADD COLUMN IF NOT EXISTS bo_enviar_averbacao_pendente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numero_dia_envio             numeric(3);
CREATE SEQUENCE IF NOT EXISTS brexa_fis.sq_cte_seguro;
CREATE TABLE IF NOT EXISTS brexa_fis.cte_seguro (id_cte_seguro numeric PRIMARY KEY);
ALTER TABLE brexa_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS id_cte                   numeric NOT NULL,
  ADD COLUMN IF NOT EXISTS id_seguradora            numeric,
  ADD COLUMN IF NOT EXISTS responsavel_seguro       numeric(1),
  ADD COLUMN IF NOT EXISTS numero_apolice           varchar(20),
  ADD COLUMN IF NOT EXISTS valor_carga              numeric(15, 2),
  ADD COLUMN IF NOT EXISTS situacao_averbacao       varchar(1),
  ADD COLUMN IF NOT EXISTS numero_averbacao         varchar(40),
  ADD COLUMN IF NOT EXISTS xml_retorno_averbacao    text,
  ADD COLUMN IF NOT EXISTS xml_retorno_cancelamento text,
  ADD COLUMN IF NOT EXISTS origem_averbacao         varchar(1),
  ADD COLUMN IF NOT EXISTS usuario_averbacao        varchar(30),
  ADD COLUMN IF NOT EXISTS data_averbacao           timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento     varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento        timestamp(0);
ALTER TABLE brexa_fis.cte_viagem_pedido ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric UNIQUE;
CREATE TABLE IF NOT EXISTS brexa_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido numeric NOT NULL, id_seguradora numeric NOT NULL, numero_averbacao varchar(40),
  PRIMARY KEY (id_cte_viagem_pedido, id_seguradora));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_documento (
  id_mdfe numeric NOT NULL, id_cte numeric NOT NULL, PRIMARY KEY (id_mdfe, id_cte));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_seguro (id_mdfe_seguro numeric PRIMARY KEY, id_mdfe numeric NOT NULL);
CREATE SEQUENCE IF NOT EXISTS brexa_fis.sq_mdfe_seguro_averbacao;
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric PRIMARY KEY, id_mdfe_seguro numeric NOT NULL, numero_averbacao varchar(40));

-- --- Freight letters ---------------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS brexa_fis.sq_cte_carta_frete_emissao;
CREATE TABLE IF NOT EXISTS brexa_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric PRIMARY KEY, id_cte_carta_frete numeric NOT NULL,
  usuario varchar(30), data timestamp(0));
CREATE TABLE IF NOT EXISTS brexa_fis.parametros_usuario_2via (usuario varchar(30) PRIMARY KEY);
ALTER TABLE brexa_ven.parametros
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric,
  ADD COLUMN IF NOT EXISTS retirar_cabecalho_carta_frete numeric(1);
CREATE TABLE IF NOT EXISTS brexa_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric PRIMARY KEY, id_cte_viagem numeric, codigo_ordem_abastecimento numeric,
  fornecedor varchar(100), placa varchar(7), combustivel varchar(40), quantidade numeric(10, 3),
  completar_tanque numeric(1), cancelado numeric(1), sequencial_nota_entrada numeric);
-- Calls of the freight letter's incoming-invoice generation, in order.
CREATE TABLE IF NOT EXISTS brexa_fis.chamada_carta_frete (
  ordem bigserial PRIMARY KEY, id_cte numeric, usuario varchar(30));

GRANT SELECT, UPDATE ON brexa_fis.cte TO brexa_user;
GRANT SELECT ON brexa_fis.v_cte, brexa_fis.cte_documento, brexa_fis.cte_componente, brexa_fis.cte_carga,
  brexa_fis.cte_doc_anterior, brexa_fis.cte_multimodal, brexa_fis.cte_complemento,
  brexa_fis.cte_complemento_componente, brexa_fis.cte_vale_pedagio, brexa_fis.cte_veiculo, brexa_fis.cte_motorista,
  brexa_fis.seguradora, brexa_fis.cte_viagem_pedido, brexa_fis.mdfe_documento, brexa_fis.mdfe_seguro,
  brexa_fis.parametros_usuario_2via, brexa_fis.cte_viagem_abastecimento, brexa_fis.chamada_carta_frete TO brexa_user;
GRANT SELECT, UPDATE ON brexa_fis.cte_seguro, brexa_fis.cte_viagem_pedido_seguro TO brexa_user;
GRANT SELECT, INSERT, DELETE ON brexa_fis.mdfe_seguro_averbacao TO brexa_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON brexa_fis.cte_carta_frete_emissao TO brexa_user;
GRANT USAGE, SELECT ON SEQUENCE brexa_fis.sq_cte_numero_lote, brexa_fis.sq_mdfe_seguro_averbacao,
  brexa_fis.sq_cte_carta_frete_emissao TO brexa_user;
GRANT EXECUTE ON FUNCTION brexa_fis.fuso_emissao_cte(timestamp) TO brexa_user;

CREATE OR REPLACE PROCEDURE pkg_cte.gerar_nota_entrada_carta_frete(p_id_cte numeric)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO brexa_fis.chamada_carta_frete (id_cte, usuario) VALUES (p_id_cte, session_user);
END $$;
GRANT EXECUTE ON PROCEDURE pkg_cte.gerar_nota_entrada_carta_frete(numeric) TO brexa_user;
RESET ROLE;
