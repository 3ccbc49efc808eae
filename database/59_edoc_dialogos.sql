-- The fiscal dialogs of the document manager: the voided number ranges (NF-e/NFS-e and CT-e)
-- with their sequences, what the cancellation dialog reads of loading lists, orders, their
-- shipped batches, receptions and product groups, the observation columns of the documents,
-- and the regeneration routines of an NF-e and its items (each call recorded; a flagged note or
-- item makes the call fail). Tables other files own are only added to.
CREATE SCHEMA IF NOT EXISTS pkg_nota_fiscal AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_nota_fiscal TO brexa_user;
CREATE SCHEMA IF NOT EXISTS pkg_item_nota AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_item_nota TO brexa_user;

SET ROLE brexa;

-- --- Voided number ranges --------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS brexa_mat.sq_inutilizacao_nfe;
CREATE TABLE IF NOT EXISTS brexa_mat.inutilizacao_nfe (id_inutilizacao_nfe numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.inutilizacao_nfe
  ADD COLUMN IF NOT EXISTS serie              varchar(3),
  ADD COLUMN IF NOT EXISTS numero_inicial     numeric(9),
  ADD COLUMN IF NOT EXISTS numero_final       numeric(9),
  ADD COLUMN IF NOT EXISTS data_criacao       timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao    varchar(30),
  ADD COLUMN IF NOT EXISTS motivo             varchar(255),
  ADD COLUMN IF NOT EXISTS codigo_empresa     numeric(4),
  ADD COLUMN IF NOT EXISTS numero_protocolo   varchar(20),
  ADD COLUMN IF NOT EXISTS indicador_operacao numeric(1);

CREATE SEQUENCE IF NOT EXISTS brexa_fis.sq_cte_inutilizacao;
CREATE TABLE IF NOT EXISTS brexa_fis.cte_inutilizacao (id_cte_inutilizacao numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.cte_inutilizacao
  ADD COLUMN IF NOT EXISTS serie            varchar(3),
  ADD COLUMN IF NOT EXISTS numero_inicial   numeric(9),
  ADD COLUMN IF NOT EXISTS numero_final     numeric(9),
  ADD COLUMN IF NOT EXISTS data_criacao     timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao  varchar(30),
  ADD COLUMN IF NOT EXISTS motivo           varchar(255),
  ADD COLUMN IF NOT EXISTS codigo_empresa   numeric(4),
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(20),
  ADD COLUMN IF NOT EXISTS id_entidade_emit numeric(10);

-- Entities and emitting carriers.
ALTER TABLE brexa_ven.entidade
  ADD COLUMN IF NOT EXISTS codigo_entidade numeric,
  ADD COLUMN IF NOT EXISTS nome            varchar(100),
  ADD COLUMN IF NOT EXISTS fantasia        varchar(100),
  ADD COLUMN IF NOT EXISTS cpf_cnpj        varchar(18);
CREATE TABLE IF NOT EXISTS brexa_ven.transportadora (sequencial_transportadora numeric(9) PRIMARY KEY);
ALTER TABLE brexa_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_entidade                   numeric(10),
  ADD COLUMN IF NOT EXISTS gerar_conhecimento_transporte numeric(1);

-- Sales settings the dialogs read.
ALTER TABLE brexa_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_nfe                 numeric(1),
  ADD COLUMN IF NOT EXISTS exige_recepcao_cancelamento numeric(1),
  ADD COLUMN IF NOT EXISTS realiza_recepcao_auto       numeric(1),
  ADD COLUMN IF NOT EXISTS serie_nfse                  varchar(3);

-- --- Loading lists, orders, shipped batches, receptions --------------------------------------
CREATE TABLE IF NOT EXISTS brexa_ven.romaneio (sequencial_romaneio numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS expedido       numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS brexa_ven.pedido (sequencial_pedido numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_cliente      numeric(9),
  ADD COLUMN IF NOT EXISTS data_emissao        date,
  ADD COLUMN IF NOT EXISTS situacao            varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10);
CREATE TABLE IF NOT EXISTS brexa_ven.item_pedido (sequencial_item_pedido numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_pedido  numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS modo_embarque      varchar(1);
CREATE TABLE IF NOT EXISTS brexa_ven.item_pedido_lote (id_item_pedido_lote numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto     numeric(10),
  ADD COLUMN IF NOT EXISTS peso                   numeric(15,3);
CREATE TABLE IF NOT EXISTS brexa_ven.produto (sequencial_produto numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_material     numeric(9),
  ADD COLUMN IF NOT EXISTS romaneio_composicao numeric(1);
CREATE TABLE IF NOT EXISTS brexa_ven.grupo_produto (id_grupo_produto numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.grupo_produto
  ADD COLUMN IF NOT EXISTS sequencial_produto  numeric(10),
  ADD COLUMN IF NOT EXISTS produto_substituido numeric(10);
ALTER TABLE brexa_mat.material ADD COLUMN IF NOT EXISTS composicao_virtual numeric(1);
-- 1 when the material is a virtual composition.
CREATE OR REPLACE FUNCTION brexa_mat.composicao_virtual(p_codigo_material numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT m.composicao_virtual FROM brexa_mat.material m
                    WHERE m.codigo_material = p_codigo_material), 0)
$$;

CREATE TABLE IF NOT EXISTS brexa_mat.nota_saida (sequencial_nota_saida numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal    numeric(10),
  ADD COLUMN IF NOT EXISTS observacoes_corpo varchar(4000);
ALTER TABLE brexa_mat.nota_entrada ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(4000);

CREATE TABLE IF NOT EXISTS brexa_ven.recepcao_produto (id_recepcao_produto numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS codigo_empresa        numeric(4),
  ADD COLUMN IF NOT EXISTS tipo_recepcao         varchar(1),
  ADD COLUMN IF NOT EXISTS data_recepcao         date,
  ADD COLUMN IF NOT EXISTS data_encerramento     date,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);
CREATE TABLE IF NOT EXISTS brexa_ven.item_recepcao_produto (id_item_recepcao_produto numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS id_recepcao_produto numeric(10);

-- --- Observations of CT-e and MDF-e ----------------------------------------------------------
CREATE TABLE IF NOT EXISTS brexa_fis.cte (id_cte numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.cte
  ADD COLUMN IF NOT EXISTS codigo_empresa     numeric(4),
  ADD COLUMN IF NOT EXISTS numero_cte         numeric(9),
  ADD COLUMN IF NOT EXISTS situacao           varchar(1),
  ADD COLUMN IF NOT EXISTS observacoes_gerais varchar(4000);
CREATE TABLE IF NOT EXISTS brexa_fis.mdfe (id_mdfe numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.mdfe
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric(4),
  ADD COLUMN IF NOT EXISTS numero_mdfe             numeric(9),
  ADD COLUMN IF NOT EXISTS situacao_mdfe           varchar(1),
  ADD COLUMN IF NOT EXISTS informacao_complementar varchar(4000);

-- --- EPEC list: the NF-e columns it shows ---------------------------------------------------
ALTER TABLE brexa_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS categoria               numeric(5),
  ADD COLUMN IF NOT EXISTS peso_bruto              numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10);
-- The origins of the livestock notes ('FEA', 'FEM') take three letters.
ALTER TABLE brexa_nfe.nota_fiscal ALTER COLUMN origem TYPE varchar(3);

-- --- Origin items of an NF-e (regeneration) ---------------------------------------------------
ALTER TABLE brexa_ven.item_saida_produto ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric(10);
CREATE TABLE IF NOT EXISTS brexa_mat.item_nota_servico (sequencial_item_nota_servico numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.item_nota_servico ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);
CREATE TABLE IF NOT EXISTS brexa_mat.nota_devolucao (id_nota_devolucao numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.nota_devolucao ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);
CREATE TABLE IF NOT EXISTS brexa_mat.entrada_nota_devolucao (id_entrada_nota_devolucao numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.entrada_nota_devolucao ADD COLUMN IF NOT EXISTS id_nota_devolucao numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pec.item_nota_devolucao (id_item_nota_devolucao numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.item_nota_devolucao ADD COLUMN IF NOT EXISTS id_entrada_nota_devolucao numeric(10);

-- Each regeneration call in order, with the replication switch as the call saw it.
CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_chamada_geracao;
CREATE TABLE IF NOT EXISTS brexa_nfe.chamada_geracao (
  ordem        numeric PRIMARY KEY DEFAULT nextval('brexa_nfe.sq_chamada_geracao'),
  rotina       varchar(30) NOT NULL,
  id           numeric NOT NULL,
  origem       varchar(3),
  replicacao   varchar(1)
);
-- Notes (tipo 'N', by sequencial_nota) and items (tipo 'I', by item id) whose generation fails.
CREATE TABLE IF NOT EXISTS brexa_nfe.geracao_recusada (
  tipo varchar(1) NOT NULL,
  id   numeric NOT NULL,
  PRIMARY KEY (tipo, id)
);

CREATE OR REPLACE PROCEDURE pkg_nota_fiscal.gerar_nfe(p_sequencial_nota numeric, p_origem varchar,
                                                       p_regerar numeric)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO brexa_nfe.chamada_geracao (rotina, id, origem, replicacao)
    VALUES ('gerar_nfe', p_sequencial_nota, p_origem, current_setting('brexa.replication_mode', true));
  IF EXISTS (SELECT 1 FROM brexa_nfe.geracao_recusada WHERE tipo = 'N' AND id = p_sequencial_nota) THEN
    RAISE EXCEPTION 'Nota % não pode ser gerada', p_sequencial_nota;
  END IF;
END $$;

CREATE OR REPLACE PROCEDURE pkg_item_nota.gerar_item_nfe(p_id_item numeric, p_origem varchar,
                                                         p_regerar numeric)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO brexa_nfe.chamada_geracao (rotina, id, origem, replicacao)
    VALUES ('gerar_item_nfe', p_id_item, p_origem, current_setting('brexa.replication_mode', true));
  IF EXISTS (SELECT 1 FROM brexa_nfe.geracao_recusada WHERE tipo = 'I' AND id = p_id_item) THEN
    RAISE EXCEPTION 'Item % não pode ser gerado', p_id_item;
  END IF;
END $$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_nota_fiscal TO brexa_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_item_nota TO brexa_user;
GRANT EXECUTE ON FUNCTION brexa_mat.composicao_virtual(numeric) TO brexa_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON brexa_mat.inutilizacao_nfe, brexa_fis.cte_inutilizacao,
  brexa_ven.romaneio, brexa_ven.grupo_produto, brexa_ven.item_recepcao_produto, brexa_fis.cte, brexa_fis.mdfe,
  brexa_mat.item_nota_servico, brexa_mat.nota_devolucao, brexa_mat.entrada_nota_devolucao,
  brexa_pec.item_nota_devolucao, brexa_nfe.chamada_geracao, brexa_nfe.geracao_recusada TO brexa_user;
GRANT USAGE, SELECT ON brexa_mat.sq_inutilizacao_nfe, brexa_fis.sq_cte_inutilizacao,
  brexa_nfe.sq_chamada_geracao TO brexa_user;
RESET ROLE;
