-- Trip monitoring: what the trip builder reads of a loading manifest (its company, region,
-- weighing, driver, transshipment children), of the orders and invoices loaded on it (customers,
-- delivery places, sales representatives, invoice lines, units, packaging and lots), the company's
-- monitoring settings, and the manifest's monitoring columns the send and the cancel write.
-- Tables other files own are only added to.
SET ROLE brexa;

-- --- Company settings --------------------------------------------------------------------------
ALTER TABLE brexa_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem numeric(1),
  ADD COLUMN IF NOT EXISTS layout_integracao            varchar(1),
  ADD COLUMN IF NOT EXISTS web_service_url              varchar(500),
  ADD COLUMN IF NOT EXISTS web_service_usuario          varchar(100),
  ADD COLUMN IF NOT EXISTS web_service_senha            varchar(100),
  ADD COLUMN IF NOT EXISTS web_service_host             varchar(200),
  ADD COLUMN IF NOT EXISTS caminho_exportacao_xml       varchar(500),
  ADD COLUMN IF NOT EXISTS tipo_monitoramento           varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_cancelamento          varchar(20),
  ADD COLUMN IF NOT EXISTS temperatura_minima           numeric(5),
  ADD COLUMN IF NOT EXISTS temperatura_maxima           numeric(5);

-- --- The manifest --------------------------------------------------------------------------------
ALTER TABLE brexa_ven.romaneio
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre  numeric(10),
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS transbordo_carga            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora   numeric(9),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda     numeric(9),
  ADD COLUMN IF NOT EXISTS id_pesagem                  numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_motorista            numeric(9),
  ADD COLUMN IF NOT EXISTS placa_veiculo               varchar(8),
  ADD COLUMN IF NOT EXISTS xml_envio_monitoramento     text,
  ADD COLUMN IF NOT EXISTS xml_retorno_monitoramento   text,
  ADD COLUMN IF NOT EXISTS status_monitoramento        varchar(1),
  ADD COLUMN IF NOT EXISTS data_envio_monitoramento    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_envio_monitoramento varchar(30),
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni        numeric(10),
  ADD COLUMN IF NOT EXISTS data_cancelamento_moni      timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento_moni   varchar(30);

ALTER TABLE brexa_fin.cidade ADD COLUMN IF NOT EXISTS codigo_municipio_ibge numeric(7);
CREATE TABLE IF NOT EXISTS brexa_fin.regiao_venda (sequencial_regiao_venda numeric(9) PRIMARY KEY);
ALTER TABLE brexa_fin.regiao_venda ADD COLUMN IF NOT EXISTS nome varchar(100);
CREATE TABLE IF NOT EXISTS brexa_pec.pesagem (id_pesagem numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.pesagem ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3);
ALTER TABLE brexa_rh.funcionario
  ADD COLUMN IF NOT EXISTS codigo_funcionario numeric(9),
  ADD COLUMN IF NOT EXISTS nome               varchar(100);
ALTER TABLE brexa_ven.entidade ADD COLUMN IF NOT EXISTS fone varchar(30);

-- --- Orders, customers, delivery places, representatives ------------------------------------------
ALTER TABLE brexa_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega numeric(10),
  ADD COLUMN IF NOT EXISTS ordem_carregamento       numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_representante     numeric(9);
ALTER TABLE brexa_fin.cliente
  ADD COLUMN IF NOT EXISTS endereco  varchar(200),
  ADD COLUMN IF NOT EXISTS numero    varchar(20),
  ADD COLUMN IF NOT EXISTS bairro    varchar(100),
  ADD COLUMN IF NOT EXISTS cidade    varchar(100),
  ADD COLUMN IF NOT EXISTS latitude  numeric(12,8),
  ADD COLUMN IF NOT EXISTS longitude numeric(12,8);
CREATE TABLE IF NOT EXISTS brexa_fin.local_entrega (sequencial_local_entrega numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(9),
  ADD COLUMN IF NOT EXISTS codigo_local   varchar(20),
  ADD COLUMN IF NOT EXISTS endereco       varchar(200),
  ADD COLUMN IF NOT EXISTS numero         varchar(20),
  ADD COLUMN IF NOT EXISTS bairro         varchar(100),
  ADD COLUMN IF NOT EXISTS cidade         varchar(100),
  ADD COLUMN IF NOT EXISTS latitude       numeric(12,8),
  ADD COLUMN IF NOT EXISTS longitude      numeric(12,8);
CREATE TABLE IF NOT EXISTS brexa_fin.representante (codigo_representante numeric(9) PRIMARY KEY);
ALTER TABLE brexa_fin.representante
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS fone         varchar(30),
  ADD COLUMN IF NOT EXISTS e_mail       varchar(200);

-- --- Invoices and their lines --------------------------------------------------------------------
ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_romaneio    numeric(10),
  ADD COLUMN IF NOT EXISTS peso_liquido           numeric(15,3),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(4000);
ALTER TABLE brexa_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade            numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario        numeric(19,4),
  ADD COLUMN IF NOT EXISTS peso                  numeric(15,3);
ALTER TABLE brexa_ven.produto
  ADD COLUMN IF NOT EXISTS descricao            varchar(200),
  ADD COLUMN IF NOT EXISTS id_embalagem         numeric(10),
  ADD COLUMN IF NOT EXISTS embalagem_individual numeric(15,3),
  ADD COLUMN IF NOT EXISTS embalagem_coletiva   numeric(15,3),
  ADD COLUMN IF NOT EXISTS tara_producao        numeric(15,3),
  ADD COLUMN IF NOT EXISTS tipo_classificacao   varchar(3);
CREATE TABLE IF NOT EXISTS brexa_ven.embalagem (id_embalagem numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.embalagem ADD COLUMN IF NOT EXISTS peso numeric(15,3);
ALTER TABLE brexa_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_peso        numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_peso_bruto  numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_embalagem   numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_faturar     numeric(15,3);
ALTER TABLE brexa_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS id_lote numeric(10);
ALTER TABLE brexa_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS data_producao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_validade timestamp(0),
  ADD COLUMN IF NOT EXISTS tara_total    numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade    numeric(15,3);

GRANT SELECT, INSERT, UPDATE, DELETE ON brexa_fin.regiao_venda, brexa_pec.pesagem, brexa_fin.local_entrega,
  brexa_fin.representante, brexa_ven.embalagem TO brexa_user;
RESET ROLE;
