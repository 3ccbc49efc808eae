-- The MDF-e road: the manifest with its child tables, the view the text reads, the descriptions,
-- the lot sequence, the driver functions, the carrier's e-mail settings. Tables other files own
-- are only added to.
CREATE SCHEMA IF NOT EXISTS pkg_mdfe AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_mdfe TO brexa_user;

SET ROLE brexa;

CREATE TABLE IF NOT EXISTS brexa_fis.mdfe (id_mdfe numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.mdfe
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric(4),
  ADD COLUMN IF NOT EXISTS numero_mdfe                    numeric(9),
  ADD COLUMN IF NOT EXISTS serie                          varchar(3),
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento        varchar(2),
  ADD COLUMN IF NOT EXISTS situacao_mdfe                  varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_fechamento            varchar(1),
  ADD COLUMN IF NOT EXISTS forma_emissao                  numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso                   varchar(44),
  ADD COLUMN IF NOT EXISTS digito_verificador             numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_ambiente                  numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_emitente                  numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_transportador             varchar(3),
  ADD COLUMN IF NOT EXISTS modal                          numeric(1),
  ADD COLUMN IF NOT EXISTS data_emissao                   timestamptz(0),
  ADD COLUMN IF NOT EXISTS processo_emissao               numeric(1),
  ADD COLUMN IF NOT EXISTS processo_emissao_versao        varchar(20),
  ADD COLUMN IF NOT EXISTS uf_inicio                      varchar(2),
  ADD COLUMN IF NOT EXISTS uf_fim                         varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_id_entidade           numeric,
  ADD COLUMN IF NOT EXISTS emitente_cnpj                  varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_ie                    varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_nome                  varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_fantasia              varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_logradouro            varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_numero                varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_complemento           varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_bairro                varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_municipio_codigo      numeric(7),
  ADD COLUMN IF NOT EXISTS emitente_municipio_nome        varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cep                   varchar(10),
  ADD COLUMN IF NOT EXISTS emitente_uf                    varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_uf_codigo_ibge        numeric(2),
  ADD COLUMN IF NOT EXISTS emitente_fone                  varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_email                 varchar(200),
  ADD COLUMN IF NOT EXISTS total_quantidade_cte           numeric(5),
  ADD COLUMN IF NOT EXISTS total_quantidade_ct            numeric(5),
  ADD COLUMN IF NOT EXISTS total_quantidade_nfe           numeric(5),
  ADD COLUMN IF NOT EXISTS total_quantidade_nf            numeric(5),
  ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp  numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_unidade_peso            varchar(2),
  ADD COLUMN IF NOT EXISTS peso_bruto                     numeric(15,4),
  ADD COLUMN IF NOT EXISTS informacao_fisco               varchar(2000),
  ADD COLUMN IF NOT EXISTS informacao_complementar        varchar(4000),
  ADD COLUMN IF NOT EXISTS tipo_carga                     varchar(2),
  ADD COLUMN IF NOT EXISTS descricao_produto              varchar(120),
  ADD COLUMN IF NOT EXISTS cean                           varchar(14),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal        numeric(10),
  ADD COLUMN IF NOT EXISTS cep_carregamento               varchar(10),
  ADD COLUMN IF NOT EXISTS cep_descarregamento            varchar(10),
  ADD COLUMN IF NOT EXISTS rntrc                          varchar(8),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_viagem                  numeric(10),
  ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_transmissao            varchar(30),
  ADD COLUMN IF NOT EXISTS contingencia_data              timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa     varchar(255),
  ADD COLUMN IF NOT EXISTS data_autorizacao               timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo               varchar(20),
  ADD COLUMN IF NOT EXISTS arquivo_tx2                    text,
  ADD COLUMN IF NOT EXISTS arquivo_mdfe                   text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento               text,
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento  varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento     varchar(255),
  ADD COLUMN IF NOT EXISTS data_encerramento              timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_encerramento  varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_encerramento           varchar(30);
-- The list reads SITUACAO, the road SITUACAO_MDFE: one value, whichever is written.
CREATE OR REPLACE FUNCTION brexa_fis.mdfe_situacao_unica() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    NEW.situacao_mdfe := coalesce(NEW.situacao_mdfe, NEW.situacao);
  ELSIF NEW.situacao IS DISTINCT FROM OLD.situacao AND NEW.situacao_mdfe IS NOT DISTINCT FROM OLD.situacao_mdfe THEN
    NEW.situacao_mdfe := NEW.situacao;
  END IF;
  NEW.situacao := NEW.situacao_mdfe;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS mdfe_situacao_unica ON brexa_fis.mdfe;
CREATE TRIGGER mdfe_situacao_unica BEFORE INSERT OR UPDATE ON brexa_fis.mdfe
  FOR EACH ROW EXECUTE FUNCTION brexa_fis.mdfe_situacao_unica();

-- Vehicle 1 pulls, 2 to 4 are trailers; each may belong to another owner.
DO $$
DECLARE v int;
BEGIN
  FOR v IN 1..4 LOOP
    EXECUTE format('ALTER TABLE brexa_fis.mdfe
      ADD COLUMN IF NOT EXISTS veiculo%1$s_codigo               varchar(10),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_placa                varchar(7),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tara                 numeric(6),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_kg        numeric(6),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_m3        numeric(3),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_rodado          varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_carroceria      varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_uf                   varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_outro_proprietario   numeric(1) DEFAULT 0,
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_tipo    varchar(1),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_cpf_cnpj varchar(14),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_rntrc   varchar(8),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_nome    varchar(60),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_ie      varchar(20),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_uf      varchar(2)', v);
  END LOOP;
END $$;

CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric PRIMARY KEY,
  id_mdfe          numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  municipio_codigo numeric(7),
  municipio_nome   varchar(100));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric PRIMARY KEY,
  id_mdfe numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  uf      varchar(2));
ALTER TABLE brexa_fin.cidade ADD COLUMN IF NOT EXISTS codigo_municipio_ibge numeric(7);
-- MODELO_TIPO: 1 CT-e, 2 CT on paper, 3 NF-e, 4 NF on paper.
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_documento (
  id_mdfe_documento            numeric PRIMARY KEY,
  id_mdfe                      numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  modelo_tipo                  numeric(1) NOT NULL,
  municipio_descarregamento_id numeric(7),
  id_cte                       numeric(10),
  id_nota_fiscal               numeric,
  chave_acesso                 varchar(44),
  numero                       numeric(9),
  serie                        varchar(3),
  data_emissao                 date,
  valor                        numeric(15,2),
  emitente_cnpj                varchar(14),
  suframa                      varchar(9),
  destinatario_id_entidade     numeric);
CREATE INDEX IF NOT EXISTS mdfe_documento_mdfe ON brexa_fis.mdfe_documento (id_mdfe);
CREATE INDEX IF NOT EXISTS mdfe_documento_nota ON brexa_fis.mdfe_documento (id_nota_fiscal);
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_lacre (
  id_mdfe_lacre numeric PRIMARY KEY, id_mdfe numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  numero_lacre varchar(20));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_ciot (
  id_mdfe_ciot numeric PRIMARY KEY, id_mdfe numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  registro_ciot varchar(12), cnpj_responsavel_ciot varchar(14));
CREATE SEQUENCE IF NOT EXISTS brexa_fis.sq_mdfe_motorista;
-- SEQUENCIA_EVENTO: the number of the inclusion event that added the driver (null for the
-- drivers the manifest was sent with).
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_motorista (
  id_mdfe_motorista numeric PRIMARY KEY, id_mdfe numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  id_entidade numeric, nome varchar(60), cpf varchar(14), sequencia_evento numeric(2));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric PRIMARY KEY, id_mdfe numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  cnpj_fornecedor varchar(14), cnpj_pagador varchar(14), numero_compra varchar(20),
  valor numeric(15,2), tipo varchar(2), combinacao_veicular numeric(2));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_contratante (
  id_mdfe_contratante numeric PRIMARY KEY, id_mdfe numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  tipo_pessoa varchar(1), cpf_cnpj varchar(14), nome varchar(60), id_estrangeiro varchar(20),
  numero_contrato varchar(20), valor_contrato_global numeric(15,2));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_seguro (
  id_mdfe_seguro numeric PRIMARY KEY, id_mdfe numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  responsavel_seguro numeric(1), cnpj_responsavel varchar(14), nome_seguradora varchar(30),
  cnpj_seguradora varchar(14), numero_apolice varchar(20));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric PRIMARY KEY,
  id_mdfe_seguro numeric NOT NULL REFERENCES brexa_fis.mdfe_seguro, numero_averbacao varchar(40));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete numeric PRIMARY KEY, id_mdfe numeric(10) NOT NULL REFERENCES brexa_fis.mdfe,
  id_entidade_pagador numeric, valor_contrato numeric(15,2), transporte_alto_desempenho numeric(1),
  tipo_pagamento numeric(1), chave_pix varchar(60), codigo_banco numeric(3), agencia varchar(10),
  agencia_digito varchar(2), cnpj_epef varchar(14), valor_adiantamento numeric(15,2),
  permite_antecipar_adiantamento numeric(1), antecipacao_parcela numeric(1));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric PRIMARY KEY,
  id_mdfe_pagamento_frete numeric NOT NULL REFERENCES brexa_fis.mdfe_pagamento_frete,
  tipo_componente numeric(2), valor numeric(15,2), descricao varchar(100));
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric PRIMARY KEY,
  id_mdfe_pagamento_frete numeric NOT NULL REFERENCES brexa_fis.mdfe_pagamento_frete,
  data_vencimento date, valor numeric(15,2));
CREATE OR REPLACE VIEW brexa_fis.v_tipo_componente_frete AS
  SELECT * FROM (VALUES (1, 'Vale Pedágio'), (2, 'Impostos, taxas e contribuições'),
                        (3, 'Despesas (bancárias, meios de pagamento, outras)'), (99, 'Outros'))
                t(codigo, descricao);

-- The view the manifest's text reads: the columns as the service's fields need them.
CREATE OR REPLACE VIEW brexa_fis.v_mdfe AS
  SELECT m.*,
         m.id_mdfe "ID_MDFE", m.codigo_empresa "CODIGO_EMPRESA", m.chave_acesso "CHAVE_ACESSO",
         m.situacao_mdfe "SITUACAO_MDFE"
    FROM brexa_fis.mdfe m;

ALTER TABLE brexa_fis.cte ADD COLUMN IF NOT EXISTS destinatario_id_entidade numeric;

-- Descriptions of the list.
CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
                         WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada' WHEN 'E' THEN 'Encerrada'
                         ELSE p_situacao END
$$;
CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' END
$$;
CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_tipo_emitente(p_tipo numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_tipo WHEN 1 THEN 'Prestador de serviço de transporte' WHEN 2 THEN 'Carga própria'
                     WHEN 3 THEN 'Prestador de serviço de transporte com CT-e globalizado' END
$$;

-- The barcode of an invoice printed in contingency: its key with a check of its own.
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS forma_emissao numeric(1);
CREATE OR REPLACE FUNCTION brexa_nfe.chave_acesso_contingencia(p_id_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(n.chave_acesso AS varchar) FROM brexa_nfe.nota_fiscal n WHERE n.id_nota_fiscal = p_id_nota
$$;

CREATE SEQUENCE IF NOT EXISTS brexa_fis.sq_mdfe_numero_lote;

-- Driver functions of the staff (a list of function codes).
ALTER TABLE brexa.config_brexa ADD COLUMN IF NOT EXISTS codigo_funcao_motorista varchar(200);
ALTER TABLE brexa_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcionario numeric(9),
                                 ADD COLUMN IF NOT EXISTS nome varchar(60),
                                 ADD COLUMN IF NOT EXISTS codigo_funcao numeric(5),
                                 ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE brexa_ven.entidade ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(14),
                               ADD COLUMN IF NOT EXISTS nome varchar(100),
                               ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
-- The technical responsible of the company's documents.
ALTER TABLE brexa_nfe.parametros ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico varchar(14),
                                 ADD COLUMN IF NOT EXISTS nome_resp_tecnico varchar(60),
                                 ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(200),
                                 ADD COLUMN IF NOT EXISTS fone_resp_tecnico varchar(20);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS situacao varchar(1),
                                  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
                                  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3);
ALTER TABLE brexa_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
                                 ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric,
                                 ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
                                 ADD COLUMN IF NOT EXISTS nota_saida numeric(9),
                                 ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
ALTER TABLE brexa_ven.romaneio ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(9),
                               ADD COLUMN IF NOT EXISTS placa_veiculo varchar(8),
                               ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
ALTER TABLE brexa_ven.transportadora ADD COLUMN IF NOT EXISTS razao_social varchar(100),
                                     ADD COLUMN IF NOT EXISTS id_entidade numeric;

-- The carrier's notification of a romaneio.
ALTER TABLE brexa_ven.transportadora ADD COLUMN IF NOT EXISTS enviar_email_transportadora numeric(1) DEFAULT 0,
                                     ADD COLUMN IF NOT EXISTS id_auto_texto numeric;

GRANT SELECT, INSERT, UPDATE, DELETE ON brexa_fis.mdfe, brexa_fis.mdfe_motorista TO brexa_user;
GRANT SELECT ON brexa_fis.v_mdfe, brexa_fis.mdfe_local_carregamento, brexa_fis.mdfe_uf_percurso,
  brexa_fis.mdfe_documento, brexa_fis.mdfe_lacre, brexa_fis.mdfe_ciot, brexa_fis.mdfe_vale_pedagio,
  brexa_fis.mdfe_contratante, brexa_fis.mdfe_seguro, brexa_fis.mdfe_seguro_averbacao,
  brexa_fis.mdfe_pagamento_frete, brexa_fis.mdfe_componentes_pag_frete, brexa_fis.mdfe_pagamento_prazo,
  brexa_fis.v_tipo_componente_frete TO brexa_user;
GRANT USAGE ON brexa_fis.sq_mdfe_numero_lote, brexa_fis.sq_mdfe_motorista TO brexa_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_mdfe TO brexa_user;
RESET ROLE;
