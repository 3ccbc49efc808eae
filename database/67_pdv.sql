-- Point-of-sale coupons: the coupon with its items and receipts, the station (PDV) with its SAT
-- settings, the company's point-of-sale parameters, customers, rural properties, products, payment
-- forms, card operators and terminal operations, cash closings and the emission-type log; the
-- database functions the coupon text and road call, and the batch and log numbers.
SET ROLE brexa;
ALTER TABLE brexa_pdv.cupom
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1) DEFAULT 'D',
  ADD COLUMN IF NOT EXISTS chave_acesso                  varchar(47),
  ADD COLUMN IF NOT EXISTS senha_chave_acesso            varchar(8),
  ADD COLUMN IF NOT EXISTS numero_cupom                  numeric(9),
  ADD COLUMN IF NOT EXISTS numero_documento              numeric(9),
  ADD COLUMN IF NOT EXISTS serie                         varchar(3),
  ADD COLUMN IF NOT EXISTS serie_nfe                     varchar(9),
  ADD COLUMN IF NOT EXISTS codigo_modelo_documento       varchar(2) DEFAULT '65',
  ADD COLUMN IF NOT EXISTS sequencial_pdv                numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido   numeric(5),
  ADD COLUMN IF NOT EXISTS criacao_user                  varchar(30),
  ADD COLUMN IF NOT EXISTS criacao_data                  timestamp(0),
  ADD COLUMN IF NOT EXISTS tipo_emissao_nfce             numeric(2) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS id_transmitido                numeric(1),
  ADD COLUMN IF NOT EXISTS data_emissao                  timestamp(0),
  ADD COLUMN IF NOT EXISTS data_autorizacao              timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo              varchar(20),
  ADD COLUMN IF NOT EXISTS txt2                          text,
  ADD COLUMN IF NOT EXISTS xml_sefaz                     text,
  ADD COLUMN IF NOT EXISTS retorno_sefaz                 text,
  ADD COLUMN IF NOT EXISTS log_operacao_venda            text,
  ADD COLUMN IF NOT EXISTS log_operacao_envio            varchar(4000),
  ADD COLUMN IF NOT EXISTS cancelamento_data             timestamp(0),
  ADD COLUMN IF NOT EXISTS cancelamento_motivo           varchar(255),
  ADD COLUMN IF NOT EXISTS cancelamento_user             varchar(30),
  ADD COLUMN IF NOT EXISTS cancelamento_protocolo        varchar(20),
  ADD COLUMN IF NOT EXISTS situacao_ws_offline           varchar(1),
  ADD COLUMN IF NOT EXISTS resolver_contingencia_offline numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cpf                           varchar(14),
  ADD COLUMN IF NOT EXISTS id_cliente                    numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural          numeric(10),
  ADD COLUMN IF NOT EXISTS email                         varchar(200),
  ADD COLUMN IF NOT EXISTS observacoes                   varchar(2000),
  ADD COLUMN IF NOT EXISTS valor_troco                   numeric(17, 2),
  ADD COLUMN IF NOT EXISTS valor_aproximado_tributos     numeric(17, 2),
  ADD COLUMN IF NOT EXISTS valor_total_tributos          numeric(17, 2),
  ADD COLUMN IF NOT EXISTS x_pag                         varchar(60);

CREATE TABLE IF NOT EXISTS brexa_pdv.produto (
  id_produto             numeric(10) PRIMARY KEY,
  codigo_produto         varchar(20),
  descricao              varchar(120),
  codigo_unidade_medida  varchar(6),
  codigo_barra           varchar(14),
  ncm                    varchar(12),
  cest                   varchar(10)
);
CREATE TABLE IF NOT EXISTS brexa_pdv.cupom_item (
  id_cupom_item                numeric(12) PRIMARY KEY,
  id_cupom                     numeric NOT NULL,
  sequencial_ins               numeric(5) NOT NULL,
  id_produto                   numeric(10),
  codigo_natureza_operacao     varchar(5),
  quantidade                   numeric(17, 4),
  valor_unitario               numeric(17, 2),
  valor_bruto                  numeric(17, 2),
  valor_desconto               numeric(17, 2) DEFAULT 0,
  valor_desconto_venda         numeric(17, 2) DEFAULT 0,
  valor_acrescimo              numeric(17, 2) DEFAULT 0,
  valor_acrescimo_venda        numeric(17, 2) DEFAULT 0,
  valor_aproximado_tributos    numeric(17, 2) DEFAULT 0,
  valor_total_tributos         numeric(17, 2) DEFAULT 0,
  icms_cst                     varchar(3),
  origem                       numeric(1),
  icms_base_calculo            numeric(17, 2) DEFAULT 0,
  icms_aliquota                numeric(7, 2) DEFAULT 0,
  icms_valor                   numeric(17, 2) DEFAULT 0,
  pis_cst                      varchar(2),
  pis_base_calculo             numeric(17, 2) DEFAULT 0,
  pis_aliquota                 numeric(9, 4) DEFAULT 0,
  pis_valor                    numeric(17, 2) DEFAULT 0,
  cofins_cst                   varchar(2),
  cofins_base_calculo          numeric(17, 2) DEFAULT 0,
  cofins_aliquota              numeric(9, 4) DEFAULT 0,
  cofins_valor                 numeric(17, 2) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS cupom_item_cupom ON brexa_pdv.cupom_item (id_cupom, sequencial_ins);

CREATE TABLE IF NOT EXISTS brexa_pdv.forma_pagamento (
  id_forma_pagamento          numeric(5) PRIMARY KEY,
  descricao                   varchar(60),
  codigo_forma_pgto_sefaz     varchar(2),
  desc_meio_pagamento_sefaz   varchar(60),
  ativo                       numeric(1) DEFAULT 1
);
CREATE TABLE IF NOT EXISTS brexa_pdv.cartao_operadora (
  id_cartao_operadora  numeric(5) PRIMARY KEY,
  descricao            varchar(60),
  cpf_cnpj             varchar(18)
);
CREATE TABLE IF NOT EXISTS brexa_pdv.cupom_recebimento (
  id_cupom_recebimento   numeric(12) PRIMARY KEY,
  id_cupom               numeric NOT NULL,
  id_forma_pagamento     numeric(5),
  id_cartao_operadora    numeric(5),
  origem                 varchar(1),
  valor                  numeric(17, 2),
  protocolo_autorizacao  varchar(40),
  recebimento_enviado    numeric(1) DEFAULT 1
);
-- The card terminal's operations of a receipt ('CRT' a sale, 'CNC' its undoing).
CREATE TABLE IF NOT EXISTS brexa_pdv.tef_operacao (
  id_tef_operacao       numeric(12) PRIMARY KEY,
  id_cupom_recebimento  numeric(12) NOT NULL,
  tef_tipo              varchar(3) NOT NULL
);

CREATE TABLE IF NOT EXISTS brexa_pdv.empresa (
  codigo_empresa      numeric(4) PRIMARY KEY,
  cgc                 varchar(18),
  razao_social        varchar(100),
  nome_fantasia       varchar(100),
  inscricao_estadual  varchar(20),
  endereco            varchar(100),
  numero              varchar(10),
  bairro              varchar(60),
  cidade              varchar(60),
  codigo_ibge         varchar(7),
  uf                  varchar(2),
  cep                 varchar(9),
  fone                varchar(20),
  regime_tributario   numeric(1)
);
CREATE TABLE IF NOT EXISTS brexa_pdv.parametros (
  codigo_empresa               numeric(4) PRIMARY KEY,
  edoc_host                    varchar(100),
  edoc_porta                   varchar(10),
  edoc_grupo                   varchar(60),
  edoc_usuario                 varchar(60),
  edoc_senha                   varchar(60),
  edoc_delimitador             varchar(5),
  edoc_serie_scan              varchar(3),
  edoc_motivos_contingencia    varchar(2000),
  versao_xml_nfce              varchar(5) DEFAULT '4.00',
  versao_xml                   varchar(5) DEFAULT '4.00',
  impressoras_edoc             varchar(2000),
  identificacao_ambiente_nfce  numeric(1) DEFAULT 2,
  sat_delimitador              varchar(5),
  cnpj_software_house          varchar(14)
);
CREATE TABLE IF NOT EXISTS brexa_pdv.pdv (
  sequencial_pdv             numeric(5) PRIMARY KEY,
  codigo_empresa             numeric(4),
  ativo                      numeric(1) DEFAULT 1,
  modo_integracao            varchar(10) DEFAULT 'ONLINE',
  tipo_emissao               varchar(2) DEFAULT '1',
  contingencia_data          timestamp(0),
  contingencia_motivo        varchar(256),
  contingencia_forma         varchar(30),
  tipo_emissao_contingencia  numeric(2),
  nfce_impressora            varchar(100),
  forma_impressao            varchar(1),
  serie_nota                 varchar(3),
  sat_ip                     varchar(60),
  sat_porta                  varchar(10),
  sat_serie                  varchar(9),
  sat_versao                 varchar(10),
  sat_id_modelo_documento    varchar(2),
  sat_sign_ac                varchar(400)
);
CREATE TABLE IF NOT EXISTS brexa_pdv.cliente (
  id_cliente    numeric(10) PRIMARY KEY,
  razao_social  varchar(100),
  endereco      varchar(100),
  numero        varchar(10),
  bairro        varchar(60),
  cidade        varchar(60),
  codigo_ibge   varchar(7),
  uf            varchar(2),
  cep           varchar(9),
  fone          varchar(20)
);
CREATE TABLE IF NOT EXISTS brexa_pdv.propriedade_rural (
  id_propriedade_rural  numeric(10) PRIMARY KEY,
  cnpj                  varchar(18),
  endereco              varchar(100),
  numero                varchar(10),
  bairro                varchar(60),
  cidade                varchar(60),
  codigo_ibge           varchar(7),
  uf                    varchar(2),
  cep                   varchar(9)
);
CREATE TABLE IF NOT EXISTS brexa_pdv.fechamento (
  id_fechamento    numeric(10) PRIMARY KEY,
  sequencial_pdv   numeric(5),
  data_fechamento  timestamp(0)
);
CREATE TABLE IF NOT EXISTS brexa_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao  numeric(12) PRIMARY KEY,
  sequencial_pdv           numeric(5),
  data                     timestamp(0),
  motivo                   varchar(256),
  tipo_emissao             varchar(2),
  usuario                  varchar(30),
  id_usuario               numeric(10),
  contingencia_forma       varchar(30)
);
ALTER TABLE brexa_pdv.categoria_pedido
  ADD COLUMN IF NOT EXISTS utiliza_intermediador numeric(1),
  ADD COLUMN IF NOT EXISTS cnpj_intermediador    varchar(14);

-- Batch numbers of the coupons sent as NFC-e and as NF-e, and the emission-type log's numbers:
-- each call gives the next value.
CREATE SEQUENCE IF NOT EXISTS brexa_pdv.seq_numero_lote_nfce;
CREATE SEQUENCE IF NOT EXISTS brexa_pdv.seq_numero_lote_nfe;
CREATE SEQUENCE IF NOT EXISTS brexa_pdv.seq_pdv_log_tipo_emissao;
CREATE OR REPLACE FUNCTION brexa_pdv.sq_numero_lote_nfce() RETURNS bigint LANGUAGE sql VOLATILE SECURITY DEFINER
  AS $$ SELECT nextval('brexa_pdv.seq_numero_lote_nfce') $$;
CREATE OR REPLACE FUNCTION brexa_pdv.sq_numero_lote_nfe() RETURNS bigint LANGUAGE sql VOLATILE SECURITY DEFINER
  AS $$ SELECT nextval('brexa_pdv.seq_numero_lote_nfe') $$;
CREATE OR REPLACE FUNCTION brexa_pdv.sq_pdv_log_tipo_emissao() RETURNS bigint LANGUAGE sql VOLATILE SECURITY DEFINER
  AS $$ SELECT nextval('brexa_pdv.seq_pdv_log_tipo_emissao') $$;

-- A value with a fixed number of decimals and a point, no grouping (null stays null).
CREATE OR REPLACE FUNCTION brexa_pdv.format_valor_nfce(p_valor numeric, p_decimais integer) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_valor IS NULL THEN NULL
              WHEN p_decimais <= 0 THEN trim(to_char(round(p_valor, 0), 'FM99999999999999999990'))
              ELSE trim(to_char(round(p_valor, p_decimais),
                                'FM99999999999999999990.' || repeat('0', p_decimais))) END
$$;
-- The emission date with the clerks' offset of that day (the summer time of the old years too).
CREATE OR REPLACE FUNCTION brexa_pdv.format_date_nfce(p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE SET timezone = 'America/Sao_Paulo' AS $$
  SELECT to_char(p_data AT TIME ZONE 'America/Sao_Paulo', 'YYYY-MM-DD"T"HH24:MI:SSTZH:TZM')
$$;
CREATE OR REPLACE FUNCTION brexa_pdv.format_date_pdv(p_texto varchar) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT to_timestamp(p_texto, 'DD/MM/YYYY HH24:MI:SS')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION brexa_pdv.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g'), '') $$;
CREATE OR REPLACE FUNCTION brexa_pdv.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'D' THEN 'Em Digitação'
                         WHEN 'G' THEN 'Denegada' WHEN 'P' THEN 'Em Processamento' ELSE p_situacao END
$$;
CREATE OR REPLACE FUNCTION brexa_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN count(*) FILTER (WHERE coalesce(f.codigo_forma_pgto_sefaz, '01') <> '01') = 0 THEN '0' ELSE '1' END
    FROM brexa_pdv.cupom_recebimento r LEFT JOIN brexa_pdv.forma_pagamento f USING (id_forma_pagamento)
   WHERE r.id_cupom = p_id_cupom
$$;
-- The point of sale's own name of the technical-note date.
CREATE OR REPLACE FUNCTION brexa_pdv."DataVigenciaNotaTecnica"(p_nota varchar, p_empresa numeric, p_modelo varchar,
                                                                p_versao varchar, p_ambiente varchar)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT brexa_pdv.datavigencianotatecnica(p_nota, p_empresa, p_modelo, p_versao, p_ambiente)
$$;

GRANT SELECT, UPDATE ON brexa_pdv.cupom, brexa_pdv.cupom_recebimento TO brexa_user;
GRANT SELECT ON brexa_pdv.produto, brexa_pdv.cupom_item, brexa_pdv.forma_pagamento, brexa_pdv.cartao_operadora,
  brexa_pdv.tef_operacao, brexa_pdv.empresa, brexa_pdv.parametros, brexa_pdv.cliente, brexa_pdv.propriedade_rural,
  brexa_pdv.fechamento, brexa_pdv.categoria_pedido TO brexa_user;
GRANT SELECT, UPDATE ON brexa_pdv.pdv TO brexa_user;
GRANT SELECT, INSERT ON brexa_pdv.pdv_log_tipo_emissao TO brexa_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA brexa_pdv TO brexa_user;
RESET ROLE;

-- What the coupon text reads besides: natures of operation, the customer's fiscal data, the
-- items' tax details, the technical responsible.
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS brexa_pdv.natureza_operacao (
  codigo     varchar(5) PRIMARY KEY,
  descricao  varchar(120)
);
ALTER TABLE brexa_pdv.cliente
  ADD COLUMN IF NOT EXISTS inscricao_estadual      varchar(20),
  ADD COLUMN IF NOT EXISTS suframa                 varchar(12),
  ADD COLUMN IF NOT EXISTS tipo_pessoa             varchar(1),
  ADD COLUMN IF NOT EXISTS nao_contribuinte_icms   numeric(1);
ALTER TABLE brexa_pdv.cupom_item
  ADD COLUMN IF NOT EXISTS icms_modalidade               varchar(2),
  ADD COLUMN IF NOT EXISTS icms_aliquota_reducao         numeric(7, 2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS icms_st_base_calculo          numeric(17, 2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS icms_st_valor                 numeric(17, 2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS icms_st_margem_lucro          numeric(7, 2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ipi_cst                       varchar(3),
  ADD COLUMN IF NOT EXISTS ipi_base_calculo              numeric(17, 2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ipi_aliquota                  numeric(7, 2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ipi_valor                     numeric(17, 2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_beneficio_icms         varchar(10),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_beneficio   numeric(17, 2) DEFAULT 0;
ALTER TABLE brexa_pdv.parametros
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico   varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico   varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico  varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico   varchar(14);
GRANT SELECT ON brexa_pdv.natureza_operacao TO brexa_user;
RESET ROLE;
