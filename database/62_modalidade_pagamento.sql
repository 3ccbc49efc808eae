-- Payment instructions of payable titles: every column an instruction carries for the banks'
-- remittance records, its key sequence, the supplier's bank and PIX data, the entity's active
-- accounts, the banks' remittance layout, the INSS payment parameters, the per-bank modality
-- views (their rows come with the bank rules) and the workstation's reader parameters.
SET ROLE brexa;

CREATE SEQUENCE IF NOT EXISTS brexa_fin.sq_titulo_pagar_modalidade;
GRANT USAGE, SELECT ON SEQUENCE brexa_fin.sq_titulo_pagar_modalidade TO brexa_user;

-- Citibank's modality codes have three digits; the bank lists' descriptions keep their blanks.
ALTER TABLE brexa_fin.titulo_pagar_modalidade
  ALTER COLUMN modalidade_pagamento TYPE varchar(3),
  ALTER COLUMN descricao_modalidade TYPE varchar(100);
ALTER TABLE brexa_fin.titulo_pagar_modalidade
  ADD COLUMN IF NOT EXISTS codigo_banco_modalidade       numeric(5),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido       varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido        varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido           varchar(18),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor       numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor     varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor     varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor       varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_documento                varchar(2),
  ADD COLUMN IF NOT EXISTS campo_livre                   varchar(25),
  ADD COLUMN IF NOT EXISTS finalidade_doc                varchar(5),
  ADD COLUMN IF NOT EXISTS instrucao                     varchar(40),
  ADD COLUMN IF NOT EXISTS carteira                      varchar(3),
  ADD COLUMN IF NOT EXISTS valor_documento               numeric(15,2),
  ADD COLUMN IF NOT EXISTS fator_vencimento              varchar(4),
  ADD COLUMN IF NOT EXISTS codigo_banco                  varchar(3),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra           varchar(1),
  ADD COLUMN IF NOT EXISTS nosso_numero                  varchar(25),
  ADD COLUMN IF NOT EXISTS moeda                         varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local          numeric(4),
  ADD COLUMN IF NOT EXISTS hora_consulta_saldo           time(0),
  ADD COLUMN IF NOT EXISTS codigo_compensacao            varchar(3),
  ADD COLUMN IF NOT EXISTS id_parametro_pagamento_inss   numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_contribuinte             numeric(2),
  ADD COLUMN IF NOT EXISTS id_contribuinte               varchar(20),
  ADD COLUMN IF NOT EXISTS nome_contribuinte             varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_receita_tributo        varchar(6),
  ADD COLUMN IF NOT EXISTS numero_referencia_tributo     varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_divida_ativa           varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual            varchar(20),
  ADD COLUMN IF NOT EXISTS numero_parcela_notificacao    varchar(20),
  ADD COLUMN IF NOT EXISTS exercicio                     varchar(7),
  ADD COLUMN IF NOT EXISTS renavam                       varchar(11),
  ADD COLUMN IF NOT EXISTS novo_renavam                  varchar(11),
  ADD COLUMN IF NOT EXISTS unidade_federativa            varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_municipio              varchar(7),
  ADD COLUMN IF NOT EXISTS placa                         varchar(8),
  ADD COLUMN IF NOT EXISTS valor_receita_bruta_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_honorario               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_outras_entidades        numeric(15,2),
  ADD COLUMN IF NOT EXISTS pagamento_fgts                numeric(1),
  ADD COLUMN IF NOT EXISTS id_fgts                       varchar(20),
  ADD COLUMN IF NOT EXISTS numero_lacre_conect_social    varchar(9),
  ADD COLUMN IF NOT EXISTS digito_lacre_conect_social    varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_filial                 varchar(3),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto        varchar(48),
  ADD COLUMN IF NOT EXISTS codigo_barra_boleto           varchar(48),
  ADD COLUMN IF NOT EXISTS codigo_indice                 numeric(4),
  ADD COLUMN IF NOT EXISTS id_tipo_codbar                numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_rastreamento           varchar(30),
  ADD COLUMN IF NOT EXISTS reconhecimento_divida         varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao        varchar(3),
  ADD COLUMN IF NOT EXISTS data_vencimento_boleto        date,
  ADD COLUMN IF NOT EXISTS data_pagamento_boleto         date,
  ADD COLUMN IF NOT EXISTS razao_social_pagador          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_pagador           varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_pagador              varchar(18),
  ADD COLUMN IF NOT EXISTS razao_social_sacador          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_sacador           varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_sacador              varchar(18),
  ADD COLUMN IF NOT EXISTS tipo_chave                    varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                     varchar(100),
  ADD COLUMN IF NOT EXISTS pix_qrcode                    varchar(500),
  ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento    varchar(2),
  ADD COLUMN IF NOT EXISTS comp_tipo_servico             varchar(3),
  ADD COLUMN IF NOT EXISTS finalidade_ted                varchar(5);

ALTER TABLE brexa_fin.item_pagamento_eletronico
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10);

ALTER TABLE brexa_mat.fornecedor
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_conta                varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_chave                varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                 varchar(100);

ALTER TABLE brexa_fin.conta_corrente_entidade ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1;

ALTER TABLE brexa_fin.banco
  ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS leiaute_pagfor               varchar(20);

CREATE TABLE IF NOT EXISTS brexa_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(10) PRIMARY KEY,
  codigo                      varchar(10),
  descricao                   varchar(1000)
);

-- The bank rules' lists, per modality bank.
CREATE OR REPLACE VIEW brexa_fin.v_descricao_modalidade_pagto AS
SELECT CAST(NULL AS varchar(3)) modalidade_pagamento, CAST(NULL AS varchar(100)) descricao_modalidade,
       CAST(NULL AS numeric(5)) codigo_banco, CAST(NULL AS varchar(5)) tipo, CAST(NULL AS numeric(1)) eviar_observacao
 WHERE false;
CREATE OR REPLACE VIEW brexa_fin.v_finalidade_doc_pagto AS
SELECT CAST(NULL AS varchar(5)) finalidade_doc, CAST(NULL AS varchar(100)) descricao_finalidade_doc,
       CAST(NULL AS numeric(5)) codigo_banco
 WHERE false;
CREATE OR REPLACE VIEW brexa_fin.v_comp_tipo_servico_pagto AS
SELECT CAST(NULL AS varchar(3)) comp_tipo_servico, CAST(NULL AS varchar(100)) descricao_comp_tipo_servico,
       CAST(NULL AS numeric(5)) codigo_banco
 WHERE false;
CREATE OR REPLACE VIEW brexa_fin.v_finalidade_ted_pagto AS
SELECT CAST(NULL AS varchar(5)) finalidade_ted, CAST(NULL AS varchar(100)) descricao_finalidade_ted,
       CAST(NULL AS numeric(5)) codigo_banco
 WHERE false;

-- Peripheral parameters per company and workstation (the reader's columns come with the reader).
CREATE TABLE IF NOT EXISTS brexa_pcp.parametro_balanca (
  codigo_empresa numeric(4),
  estacao        varchar(60)
);

GRANT SELECT, INSERT, UPDATE, DELETE ON brexa_rh.parametro_pagamento_inss, brexa_pcp.parametro_balanca TO brexa_user;
GRANT SELECT ON brexa_fin.v_descricao_modalidade_pagto, brexa_fin.v_finalidade_doc_pagto,
  brexa_fin.v_comp_tipo_servico_pagto, brexa_fin.v_finalidade_ted_pagto TO brexa_user;
RESET ROLE;
