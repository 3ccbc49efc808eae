-- E-document manager settings, the NF-e rows the correction letters read, and the correction
-- letters themselves. Tables other files may also create are made here only when missing and get
-- the columns this road reads added one by one, so the load order of the files does not matter.
SET ROLE brexa;

-- Digits of a text (tax numbers are stored with their punctuation).
CREATE OR REPLACE FUNCTION brexa.so_numero(p_texto text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;
GRANT EXECUTE ON FUNCTION brexa.so_numero(text) TO brexa_user;

-- Companies: tax number, state and town.
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS cgc varchar(18);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS mail_faturamento_saida varchar(200);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS smtp varchar(200);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS senha_faturamento varchar(100);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS porta numeric(5);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS utiliza_autenticacao_servidor numeric(1);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS possui_conexao_segura_ssl numeric(1);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS possui_conexao_segura_tls numeric(1);

-- States: the tax authority's code of the state and its time zone.
CREATE TABLE IF NOT EXISTS brexa_mat.estado (codigo_orgao_sefaz numeric(2) PRIMARY KEY);
ALTER TABLE brexa_mat.estado ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE brexa_mat.estado ADD COLUMN IF NOT EXISTS fuso_horario varchar(6);

-- Financial parameters per company.
CREATE TABLE IF NOT EXISTS brexa_fin.parametros (codigo_empresa numeric(4) PRIMARY KEY);
ALTER TABLE brexa_fin.parametros ADD COLUMN IF NOT EXISTS enviar_email_boleto numeric(1);

-- E-document parameters per company: the manager's address, credentials and answer delimiter.
CREATE TABLE IF NOT EXISTS brexa_nfe.parametros (codigo_empresa numeric(4) PRIMARY KEY);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_host varchar(200);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_porta numeric(5);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_grupo varchar(60);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_usuario varchar(60);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_senha varchar(60);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_delimitador varchar(10);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_serie_scan varchar(3);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia varchar(4000);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS impressoras_edoc varchar(4000);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS versao_cte_modal varchar(10);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS qtd_dias_notificacao numeric(5);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS id_csrt_resp_tecnico numeric;
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS envia_hash_resp_tecnico numeric(1);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS ativa_controle_epec numeric(1);
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS controle_epec_intervalo numeric(5);

-- NF-e documents: the columns the correction letters read.
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal (id_nota_fiscal numeric PRIMARY KEY);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS especie varchar(10);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS serie varchar(3);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS numero_documento numeric(9);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_saida_entrada timestamp(0);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_entidade_dest numeric;
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS cnpj_cpf_dest varchar(18);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS nome_dest varchar(100);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_total numeric(15, 2);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS tipo_documento numeric(1);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS uf numeric(2);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;

-- Correction letters (CC-e) registered by the tax authority, one row per letter.
CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_nota_fiscal_cce;
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce   numeric PRIMARY KEY,
  id_nota_fiscal       numeric NOT NULL REFERENCES brexa_nfe.nota_fiscal,
  texto_correcao       varchar(4000),
  sequencial_evento    numeric(2) NOT NULL,
  data_registro_evento timestamp(0),
  xml                  text,
  numero_protocolo     varchar(20),
  data_criacao         timestamp(0) DEFAULT brexa.sysdate(),
  usuario_criacao      varchar(30) DEFAULT upper(session_user),
  data_ultimo_email    timestamp(0),
  usuario_ultimo_email varchar(30),
  UNIQUE (id_nota_fiscal, sequencial_evento)
);

-- E-mail addresses of an entity by kind ('FA': billing).
CREATE TABLE IF NOT EXISTS brexa_ven.entidade_email (id_entidade_email numeric PRIMARY KEY);
ALTER TABLE brexa_ven.entidade_email ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE brexa_ven.entidade_email ADD COLUMN IF NOT EXISTS tipo_mail varchar(2);
ALTER TABLE brexa_ven.entidade_email ADD COLUMN IF NOT EXISTS email varchar(200);

-- Users' print preferences, kept per staff entity.
ALTER TABLE brexa_rh.funcionario ADD COLUMN IF NOT EXISTS id_entidade numeric;
CREATE TABLE IF NOT EXISTS brexa.usuario_preferencias (id_usuario_preferencias numeric PRIMARY KEY);
ALTER TABLE brexa.usuario_preferencias ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE brexa.usuario_preferencias ADD COLUMN IF NOT EXISTS utiliza_impressao_edoc numeric(1);
ALTER TABLE brexa.usuario_preferencias ADD COLUMN IF NOT EXISTS impressora varchar(200);

GRANT SELECT ON brexa_fis.empresa, brexa_mat.estado, brexa_fin.parametros, brexa_nfe.parametros,
  brexa_nfe.nota_fiscal, brexa_ven.entidade_email, brexa_rh.funcionario, brexa.usuario_preferencias
  TO brexa_user;
GRANT SELECT, INSERT, UPDATE ON brexa_nfe.nota_fiscal_cce TO brexa_user;
GRANT USAGE, SELECT ON SEQUENCE brexa_nfe.sq_nota_fiscal_cce TO brexa_user;
RESET ROLE;
