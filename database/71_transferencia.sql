-- Shipped boxes moved between sales orders: the boxes (lots reserved for an order line), the order
-- lines' shipped mark, compositions and similar products, the production lots' SIF, the transfer
-- control, the order package's routines (recording their calls, failing on demand).
SET ROLE brexa;
ALTER TABLE brexa_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido               numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(5);
ALTER TABLE brexa_ven.item_pedido
  ADD COLUMN IF NOT EXISTS expedido numeric(1) DEFAULT 0;
ALTER TABLE brexa_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS numero_caixa              varchar(30),
  ADD COLUMN IF NOT EXISTS data_producao             date,
  ADD COLUMN IF NOT EXISTS quantidade                numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_lote                   numeric(10),
  ADD COLUMN IF NOT EXISTS data_movimentacao         timestamp(0),
  ADD COLUMN IF NOT EXISTS peso_embalagem            numeric(15,3),
  ADD COLUMN IF NOT EXISTS distribuido               numeric(1),
  ADD COLUMN IF NOT EXISTS id_lote_validade          numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_prateleira        numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS data_devolucao            date,
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto  numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_saida_produto     numeric(10),
  ADD COLUMN IF NOT EXISTS conta_corrente_cancelada  numeric(1),
  ADD COLUMN IF NOT EXISTS liberado                  numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_criacao           varchar(30);
ALTER TABLE brexa_ven.produto
  ADD COLUMN IF NOT EXISTS descricao varchar(200);
ALTER TABLE brexa_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(5),
  ADD COLUMN IF NOT EXISTS gera_consistencia_entrada   numeric(1) DEFAULT 0;
CREATE UNIQUE INDEX IF NOT EXISTS categoria_pedido_sequencial_ux
  ON brexa_ven.categoria_pedido (sequencial_categoria_pedido);

-- A product's composition: its components, which may be composed themselves.
CREATE TABLE IF NOT EXISTS brexa_ven.composicao (
  id_composicao          numeric(10) PRIMARY KEY,
  sequencial_produto     numeric(10) NOT NULL,
  sequencial_produto_item numeric(10) NOT NULL
);
-- Production lots by box number, with the plant registration of the lot and of the production
-- table's item.
CREATE TABLE IF NOT EXISTS brexa_pcp.lote_producao_caixa (
  id_lote_producao_caixa numeric(10) PRIMARY KEY,
  numero_caixa           varchar(30) NOT NULL,
  codigo_sif             numeric(6),
  sif_item_tabela        numeric(6)
);

CREATE SEQUENCE IF NOT EXISTS brexa_ven.sq_item_pedido_lote START 900000;
CREATE SEQUENCE IF NOT EXISTS brexa_ven.sq_controle_etiqueta;
CREATE TABLE IF NOT EXISTS brexa_ven.controle_etiqueta (
  id_controle_etiqueta      numeric(10) PRIMARY KEY,
  numero_caixa              varchar(30) NOT NULL,
  sequencial_pedido_origem  numeric(10) NOT NULL,
  sequencial_pedido_destino numeric(10) NOT NULL,
  data_transferencia        timestamp(0) NOT NULL,
  usuario_transferencia     varchar(30) NOT NULL
);
CREATE INDEX IF NOT EXISTS controle_etiqueta_caixa_ix ON brexa_ven.controle_etiqueta (numero_caixa, id_controle_etiqueta);

-- The next key of a sequence as a one-row view: a linked database's sequence is read through it.
CREATE OR REPLACE VIEW brexa_ven.v_proximo_item_pedido_lote AS
  SELECT nextval('brexa_ven.sq_item_pedido_lote')::numeric AS proximo;

-- What the order package was asked, and the routine a test makes fail (by name).
CREATE TABLE IF NOT EXISTS brexa_ven.pkg_item_pedido_lote_chamada (
  id        bigserial PRIMARY KEY,
  rotina    varchar(60) NOT NULL,
  argumento numeric(10),
  replicacao varchar(1)
);
CREATE TABLE IF NOT EXISTS brexa_ven.pkg_item_pedido_lote_falha (rotina varchar(60) PRIMARY KEY);

GRANT SELECT, INSERT, UPDATE, DELETE ON brexa_ven.composicao, brexa_pcp.lote_producao_caixa,
  brexa_ven.controle_etiqueta, brexa_ven.pkg_item_pedido_lote_chamada, brexa_ven.pkg_item_pedido_lote_falha
  TO brexa_user;
GRANT SELECT ON brexa_ven.v_proximo_item_pedido_lote TO brexa_user;
GRANT USAGE, SELECT ON brexa_ven.sq_item_pedido_lote, brexa_ven.sq_controle_etiqueta,
  brexa_ven.pkg_item_pedido_lote_chamada_id_seq TO brexa_user;
RESET ROLE;

-- Package BREXA_VEN.PKG_ITEM_PEDIDO_LOTE: the order line's quantities from its boxes, and the
-- receipt consistency of a box. The ERP's own computations are the database's; the stand-in
-- records each call, recomputes the line's weight and fails when a test names the routine.
CREATE SCHEMA IF NOT EXISTS pkg_item_pedido_lote AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_item_pedido_lote TO brexa_user;
SET ROLE brexa;
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.registra(p_rotina varchar, p_argumento numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM brexa_ven.pkg_item_pedido_lote_falha f WHERE f.rotina = p_rotina) THEN
    RAISE EXCEPTION 'ORA-20001: % falhou para %', p_rotina, p_argumento;
  END IF;
  INSERT INTO brexa_ven.pkg_item_pedido_lote_chamada (rotina, argumento, replicacao)
  VALUES (p_rotina, p_argumento, coalesce(current_setting('brexa.replication_mode', true), '0'));
END $$;

CREATE OR REPLACE PROCEDURE pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_item_pedido_lote.registra('ATUALIZA_ITEM_PEDIDO', p_sequencial_item_pedido);
  UPDATE brexa_ven.item_pedido ip
     SET quantidade = (SELECT coalesce(sum(l.peso), 0) FROM brexa_ven.item_pedido_lote l
                        WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido)
   WHERE ip.sequencial_item_pedido = p_sequencial_item_pedido;
END $$;

CREATE OR REPLACE PROCEDURE pkg_item_pedido_lote.atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_item_pedido_lote.registra('ATUALIZA_CONSIST_ITEM_RECEPCAO', p_id_item_pedido_lote);
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_item_pedido_lote TO brexa_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_item_pedido_lote TO brexa_user;
RESET ROLE;
