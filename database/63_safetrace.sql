-- Meat traceability: the company's export settings, the customers taking part, the boxes of an
-- order with their products' EANs and lots, the slaughter chain behind a deboning (quartering,
-- slaughter registration, carcass weighing and quality, slaughter lot, cattle purchase order,
-- rural property, receptions with their producer invoices and transit documents, species), the
-- per-manifest and per-order stored XML, and the units with their database links.
-- Tables other files own are only added to.
SET ROLE brexa;

ALTER TABLE brexa_ven.parametros
  ADD COLUMN IF NOT EXISTS integra_safe_trace        numeric(1),
  ADD COLUMN IF NOT EXISTS url_safe_trace            varchar(500),
  ADD COLUMN IF NOT EXISTS usuario_safe_trace        varchar(100),
  ADD COLUMN IF NOT EXISTS senha_safe_trace          varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_safe_trace   varchar(200),
  ADD COLUMN IF NOT EXISTS id_auto_texto_safe_trace  numeric(10),
  ADD COLUMN IF NOT EXISTS host_safe_trace           varchar(200);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS sif varchar(10);
ALTER TABLE brexa_fin.cliente
  ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cgc_matriz       varchar(18);

-- Products' bar codes and the boxes' lots.
ALTER TABLE brexa_ven.produto ADD COLUMN IF NOT EXISTS codigo_barra varchar(20);
CREATE TABLE IF NOT EXISTS brexa_ven.produto_ean (id_produto_ean numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.produto_ean
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa     numeric(4),
  ADD COLUMN IF NOT EXISTS padrao             varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_ean         varchar(20);
ALTER TABLE brexa_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_tabela_pcp            numeric(10),
  ADD COLUMN IF NOT EXISTS numero_caixa             varchar(30),
  ADD COLUMN IF NOT EXISTS data_abate               timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_sif               varchar(10),
  ADD COLUMN IF NOT EXISTS id_pallet_expedicao      varchar(20),
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS id_quarteio              numeric(10);
ALTER TABLE brexa_pcp.ordem_producao
  ADD COLUMN IF NOT EXISTS sif        varchar(10),
  ADD COLUMN IF NOT EXISTS data_abate timestamp(0);
ALTER TABLE brexa_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS sif        varchar(10),
  ADD COLUMN IF NOT EXISTS data_abate timestamp(0);

-- The slaughter chain behind a deboning weighing: the weighing consumed a lot, the lot came from
-- a quartering, the quartering from a slaughter registration.
ALTER TABLE brexa_pcp.tabela_pcp ADD COLUMN IF NOT EXISTS id_familia numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pcp.familia (id_familia numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.familia ADD COLUMN IF NOT EXISTS descricao varchar(100);
ALTER TABLE brexa_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS data_movimento  timestamp(0),
  ADD COLUMN IF NOT EXISTS id_lote_entrada numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pcp.quarteio (id_quarteio numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pcp.quarteio
  ADD COLUMN IF NOT EXISTS banda             varchar(2),
  ADD COLUMN IF NOT EXISTS id_registro_abate numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pec.registro_abate (id_registro_abate numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.registro_abate
  ADD COLUMN IF NOT EXISTS sequencia_abate       numeric(6),
  ADD COLUMN IF NOT EXISTS sexo                  varchar(1),
  ADD COLUMN IF NOT EXISTS numero_dentes         numeric(2),
  ADD COLUMN IF NOT EXISTS id_lote_abate         numeric(10),
  ADD COLUMN IF NOT EXISTS id_qualidade_carcaca  numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa        numeric(4);
CREATE TABLE IF NOT EXISTS brexa_pec.carcaca_pesagem (id_carcaca_pesagem numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.carcaca_pesagem
  ADD COLUMN IF NOT EXISTS id_registro_abate numeric(10),
  ADD COLUMN IF NOT EXISTS peso1             numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso2             numeric(15,3);
CREATE TABLE IF NOT EXISTS brexa_pec.qualidade_carcaca (id_qualidade_carcaca numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.qualidade_carcaca ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS brexa_pec.lote_abate (id_lote_abate numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.lote_abate
  ADD COLUMN IF NOT EXISTS data                   timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencia              numeric(6),
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado   numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pec.ordem_compra_gado (id_ordem_compra_gado numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS id_propriedade_rural     numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_proprietario numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pec.propriedade_rural (id_propriedade_rural numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS descricao         varchar(100),
  ADD COLUMN IF NOT EXISTS cnpj_propriedade  varchar(18),
  ADD COLUMN IF NOT EXISTS nirf              varchar(20),
  ADD COLUMN IF NOT EXISTS numero_car        varchar(60),
  ADD COLUMN IF NOT EXISTS id_entidade       numeric(10),
  ADD COLUMN IF NOT EXISTS cep               varchar(8);
ALTER TABLE brexa_fin.cidade
  ADD COLUMN IF NOT EXISTS latitude  numeric(12,8),
  ADD COLUMN IF NOT EXISTS longitude numeric(12,8);
CREATE TABLE IF NOT EXISTS brexa_pec.recebimento_gado (id_recebimento_gado numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.recebimento_gado ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pec.nota_fiscal_produtor (id_nota_fiscal_produtor numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.nota_fiscal_produtor
  ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric(10),
  ADD COLUMN IF NOT EXISTS numero              varchar(20);
CREATE TABLE IF NOT EXISTS brexa_pec.gta (id_gta numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.gta
  ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric(10),
  ADD COLUMN IF NOT EXISTS numero              varchar(20);
CREATE TABLE IF NOT EXISTS brexa_pec.grupo_especie (id_grupo_especie numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.grupo_especie ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS brexa_pec.especie_gado (id_especie_gado numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.especie_gado ADD COLUMN IF NOT EXISTS id_grupo_especie numeric(10);
CREATE TABLE IF NOT EXISTS brexa_pec.item_recebimento_gado (id_item_recebimento_gado numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.item_recebimento_gado
  ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric(10),
  ADD COLUMN IF NOT EXISTS id_especie_gado     numeric(10);

-- Stored exports.
CREATE SEQUENCE IF NOT EXISTS brexa_ven.sq_safetrace;
CREATE SEQUENCE IF NOT EXISTS brexa_ven.sq_safetrace_pedido;
CREATE TABLE IF NOT EXISTS brexa_ven.safetrace (
  id_safetrace        numeric(10) PRIMARY KEY,
  sequencial_romaneio numeric(10),
  xml_remessa         text,
  data_geracao        timestamp(0),
  usuario_geracao     varchar(30),
  situacao            varchar(1),
  enviado_manual      numeric(1),
  data_envio          timestamp(0),
  usuario_envio       varchar(30)
);
CREATE TABLE IF NOT EXISTS brexa_ven.safetrace_pedido (
  id_safetrace_pedido numeric(10) PRIMARY KEY,
  sequencial_pedido   varchar(20),
  xml_remessa         text,
  data_geracao        timestamp(0),
  usuario_geracao     varchar(30),
  situacao            varchar(1),
  enviado_manual      numeric(1)
);

GRANT SELECT, INSERT, UPDATE, DELETE ON brexa_ven.produto_ean, brexa_pcp.familia, brexa_pcp.quarteio,
  brexa_pec.registro_abate, brexa_pec.carcaca_pesagem, brexa_pec.qualidade_carcaca, brexa_pec.lote_abate,
  brexa_pec.ordem_compra_gado, brexa_pec.propriedade_rural, brexa_pec.recebimento_gado,
  brexa_pec.nota_fiscal_produtor, brexa_pec.gta, brexa_pec.grupo_especie, brexa_pec.especie_gado,
  brexa_pec.item_recebimento_gado, brexa_ven.safetrace, brexa_ven.safetrace_pedido TO brexa_user;
GRANT USAGE, SELECT ON brexa_ven.sq_safetrace, brexa_ven.sq_safetrace_pedido TO brexa_user;
RESET ROLE;

-- Units with their database links, and the consistency rows of received boxes naming the
-- company they came from. A link <L> is reached through the schemas <l>_<schema> of this
-- database (postgres_fdw foreign tables of the linked database in the installation).
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS brexa.unidade (codigo_unidade numeric(5) PRIMARY KEY);
ALTER TABLE brexa.unidade
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS dblink         varchar(30);
CREATE TABLE IF NOT EXISTS brexa_ven.consistencia_item_recepcao (id_consistencia_item_recepcao numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.consistencia_item_recepcao
  ADD COLUMN IF NOT EXISTS numero_caixa          varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_pedido     numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric(4);
GRANT SELECT, INSERT, UPDATE, DELETE ON brexa.unidade, brexa_ven.consistencia_item_recepcao TO brexa_user;
RESET ROLE;
