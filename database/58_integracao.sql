-- Outside-service integrations: the hub's webhook and the card checkout.
-- The API and resource tables are BREXA_MAT's; this file adds what the connection modules read
-- and write, the exchange log, the order's checkout columns and the card history.

-- A clerk's login that may only read: every write it tries is refused by the server.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'leitor') THEN
    CREATE ROLE leitor LOGIN;
  END IF;
END $$;
GRANT brexa_user TO leitor;
ALTER ROLE leitor SET default_transaction_read_only = on;

SET ROLE brexa;

ALTER TABLE brexa_mat.integracao_api
  ADD COLUMN IF NOT EXISTS usuario        varchar(100),
  ADD COLUMN IF NOT EXISTS senha          varchar(200),
  ADD COLUMN IF NOT EXISTS token          varchar(4000),
  ADD COLUMN IF NOT EXISTS validade_token timestamp(0);
ALTER TABLE brexa_mat.integracao_recurso
  ADD COLUMN IF NOT EXISTS id_integracao_recurso numeric,
  ADD COLUMN IF NOT EXISTS stored_procedure      varchar(500),
  ADD COLUMN IF NOT EXISTS frequencia            numeric,
  ADD COLUMN IF NOT EXISTS id_job                numeric,
  ADD COLUMN IF NOT EXISTS resolve_automatico    numeric(1),
  ADD COLUMN IF NOT EXISTS ponteiro_integracao   varchar(30),
  ADD COLUMN IF NOT EXISTS ultima_mensagem       varchar(200);

CREATE SEQUENCE IF NOT EXISTS brexa_mat.sq_integracao_log;
CREATE TABLE IF NOT EXISTS brexa_mat.integracao_log (
  id_integracao_log     numeric PRIMARY KEY,
  id_integracao_recurso numeric,
  timestamp_log         varchar(30),
  identificador         varchar(30),
  chave                 varchar(100),
  situacao              varchar(100),
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1),
  id_resolve_integracao numeric
);
CREATE INDEX IF NOT EXISTS integracao_log_pendente_ix
  ON brexa_mat.integracao_log (id_integracao_recurso, identificador, chave, resolve_integracao);

-- --- Reclassification documents ------------------------------------------------------------

-- Loading manifests: the orders shipped under them, their lines, the lots shipped and the
-- stock entry each line was taken from.
ALTER TABLE brexa_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(4),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio       numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao              date,
  ADD COLUMN IF NOT EXISTS data_entrega              date,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric(5),
  ADD COLUMN IF NOT EXISTS id_link                   varchar(100),
  ADD COLUMN IF NOT EXISTS url_link                  varchar(500),
  ADD COLUMN IF NOT EXISTS order_number_link         varchar(100),
  ADD COLUMN IF NOT EXISTS situacao                  varchar(1),
  ADD COLUMN IF NOT EXISTS cartao_situacao           varchar(1),
  ADD COLUMN IF NOT EXISTS data_alteracao            timestamp(0);
CREATE TABLE IF NOT EXISTS brexa_ven.item_pedido (sequencial_item_pedido numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto  numeric(10),
  ADD COLUMN IF NOT EXISTS id_estoque          numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade          numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_total         numeric(15,2);
CREATE TABLE IF NOT EXISTS brexa_ven.item_pedido_lote (id_item_pedido_lote numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto     numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado    numeric(4),
  ADD COLUMN IF NOT EXISTS peso                   numeric(15,3);
CREATE TABLE IF NOT EXISTS brexa_pcp.estoque (id_estoque numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.estoque
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
ALTER TABLE brexa_mat.material
  ADD COLUMN IF NOT EXISTS tipo_item_efd varchar(2);

-- Production planning: reclassification tables, their orders, planned items and entry lots;
-- boning weighings with the stock movements they gave.
CREATE TABLE IF NOT EXISTS brexa_pcp.tabela_pcp (id_tabela_pcp numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.tabela_pcp
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS operacao       varchar(1),
  ADD COLUMN IF NOT EXISTS data_criacao   date;
CREATE TABLE IF NOT EXISTS brexa_pcp.ordem_producao (id_ordem_producao numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.ordem_producao
  ADD COLUMN IF NOT EXISTS id_tabela_pcp      numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pcp.item_planejado (id_item_planejado numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.item_planejado
  ADD COLUMN IF NOT EXISTS id_tabela_pcp      numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pcp.lote_entrada (id_lote_entrada numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_item_planejado   numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(4),
  ADD COLUMN IF NOT EXISTS peso                numeric(15,3);
CREATE TABLE IF NOT EXISTS brexa_pcp.composicao_produto (id_composicao_produto numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.composicao_produto
  ADD COLUMN IF NOT EXISTS sequencial_produto_pai numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto     numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade             numeric(15,3);
CREATE TABLE IF NOT EXISTS brexa_pec.pesagem_desossa (id_pesagem_desossa numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS id_ordem_producao numeric(10),
  ADD COLUMN IF NOT EXISTS peso              numeric(15,3);
CREATE TABLE IF NOT EXISTS brexa_mat.tipo_movimento_estoque (codigo_tipo_movimento numeric(5) PRIMARY KEY);
ALTER TABLE brexa_mat.tipo_movimento_estoque
  ADD COLUMN IF NOT EXISTS classificacao varchar(1);
CREATE TABLE IF NOT EXISTS brexa_mat.movimento_estoque (id_movimento_estoque numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.movimento_estoque
  ADD COLUMN IF NOT EXISTS entrada_saida         varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_movimento numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_produto    numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade            numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_documento          numeric(10),
  ADD COLUMN IF NOT EXISTS id_origem             numeric(10);

-- Incoming invoices whose received products are reclassified.
CREATE TABLE IF NOT EXISTS brexa_ven.recepcao_produto (id_recepcao_produto numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS nota_entrada        numeric(15),
  ADD COLUMN IF NOT EXISTS serie               varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor   numeric(9),
  ADD COLUMN IF NOT EXISTS sequencial_produto  numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(4),
  ADD COLUMN IF NOT EXISTS quantidade          numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso                numeric(15,3);
ALTER TABLE brexa_ven.produto
  ADD COLUMN IF NOT EXISTS romaneio_composicao           numeric(1),
  ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida numeric(1);

-- --- Card checkout -------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS brexa_fin.especie_cobranca (id_especie_cobranca numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS descricao                  varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_documento             varchar(2),
  ADD COLUMN IF NOT EXISTS perc_acresc_pre_autorizado numeric(7,4),
  ADD COLUMN IF NOT EXISTS tipo_integracao_api        numeric(2),
  ADD COLUMN IF NOT EXISTS id_integracao_api          numeric,
  ADD COLUMN IF NOT EXISTS id_auto_texto_integracao   numeric;
CREATE TABLE IF NOT EXISTS brexa_fin.condicao_pagamento (codigo_condicao_pagamento numeric(5) PRIMARY KEY);
ALTER TABLE brexa_fin.condicao_pagamento
  ADD COLUMN IF NOT EXISTS numero_parcelas numeric(3);
CREATE TABLE IF NOT EXISTS brexa_fin.titulo_receber (sequencial_titulo_receber numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS valor             numeric(15,2);
ALTER TABLE brexa_ven.item_pedido
  ADD COLUMN IF NOT EXISTS peso numeric(15,3);

CREATE SEQUENCE IF NOT EXISTS brexa_ven.sq_historico_transacao_cartao;
CREATE TABLE IF NOT EXISTS brexa_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric PRIMARY KEY,
  sequencial_pedido    numeric(10),
  operacao             varchar(1),
  data                 timestamp(0),
  data_evento          timestamp(0),
  vigencia_autorizacao timestamp(0),
  valor                numeric(15,2),
  status               numeric(2),
  bandeira             varchar(30),
  codigo_autorizacao   varchar(30),
  link_preautorizacao  varchar(500)
);

-- The card history's failure switch, for the tests: 1 refuses every insert, 2 ends the session
-- that inserts (a connection lost in the middle of a recording).
CREATE TABLE IF NOT EXISTS brexa_ven.falha_historico_cartao (ativa numeric(1));
RESET ROLE;
CREATE OR REPLACE FUNCTION brexa_ven.encerra_propria_sessao() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  PERFORM pg_terminate_backend(pg_backend_pid());
END $$;
REVOKE ALL ON FUNCTION brexa_ven.encerra_propria_sessao() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION brexa_ven.encerra_propria_sessao() TO brexa_user;
SET ROLE brexa;
CREATE OR REPLACE FUNCTION brexa_ven.recusa_historico_cartao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM brexa_ven.falha_historico_cartao WHERE ativa = 1) THEN
    RAISE EXCEPTION 'ORA-20001: Histórico de transação de cartão recusado';
  END IF;
  IF EXISTS (SELECT 1 FROM brexa_ven.falha_historico_cartao WHERE ativa = 2) THEN
    PERFORM brexa_ven.encerra_propria_sessao();
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS historico_cartao_falha ON brexa_ven.historico_transacao_cartao;
CREATE TRIGGER historico_cartao_falha BEFORE INSERT ON brexa_ven.historico_transacao_cartao
  FOR EACH ROW EXECUTE FUNCTION brexa_ven.recusa_historico_cartao();

RESET ROLE;

-- Package BREXA_VEN.PKG_PEDIDO: the order routines the checkout calls, recording each call.
CREATE SCHEMA IF NOT EXISTS pkg_pedido AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_pedido TO brexa_user;
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS pkg_pedido.chamada (
  id_chamada        bigserial PRIMARY KEY,
  rotina            varchar(60),
  sequencial_pedido numeric(10)
);
GRANT SELECT, INSERT ON pkg_pedido.chamada TO brexa_user;
GRANT USAGE ON SEQUENCE pkg_pedido.chamada_id_chamada_seq TO brexa_user;

-- The pre-authorisation amount: the order's lines plus the species' surcharge.
CREATE OR REPLACE FUNCTION pkg_pedido.busca_valor_pre_autorizacao(p_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(coalesce(sum(i.valor_total), 0) * (1 + coalesce(max(e.perc_acresc_pre_autorizado), 0) / 100), 2)
    FROM brexa_ven.pedido p
    LEFT JOIN brexa_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    LEFT JOIN brexa_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
   WHERE p.sequencial_pedido = p_pedido
$$;
CREATE OR REPLACE PROCEDURE pkg_pedido.atualiza_perc_pre_autorizacao(p_pedido numeric) LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO pkg_pedido.chamada (rotina, sequencial_pedido) VALUES ('ATUALIZA_PERC_PRE_AUTORIZACAO', p_pedido);
END $$;
CREATE OR REPLACE PROCEDURE pkg_pedido.inserir_notificacao_link_pgto(p_pedido numeric) LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO pkg_pedido.chamada (rotina, sequencial_pedido) VALUES ('INSERIR_NOTIFICACAO_LINK_PGTO', p_pedido);
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_pedido TO brexa_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_pedido TO brexa_user;
RESET ROLE;
