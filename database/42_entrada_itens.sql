-- What the goods-item list and the goods-item form read and call: unit conversions, the purchase
-- unit, lots, complementary invoices, the fiscal tables of tax situations, CFOP credits, PIS/COFINS
-- rules by fiscal classification, the withheld-ST formats and DIEF operations, the DIFAL
-- parameters and the DIFAL base and value, the stock quantity conversion and the blocked-material
-- check.
CREATE SCHEMA IF NOT EXISTS pkg_conta_corrente_estoque AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_conta_corrente_estoque TO brexa_user;
CREATE SCHEMA IF NOT EXISTS pkg_item_entrada AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_item_entrada TO brexa_user;

SET ROLE brexa;

-- --- Configuration and registries ---------------------------------------------------------------

ALTER TABLE brexa.config_brexa
  ADD COLUMN IF NOT EXISTS compra_grade                 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_material_fornecedor  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS calculo_faturamento          varchar(20),
  ADD COLUMN IF NOT EXISTS ativa_nota_entrada_unificada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS inicio_imposto_entrada_auto  varchar(10);

-- ICMS-ST refund categories check the ICMS rate and value of taxed items without asking.
ALTER TABLE brexa_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS ressarcimento_st numeric(1) DEFAULT 0;

-- An invoice that complements an earlier one names its number and series.
ALTER TABLE brexa_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS nota_complemento  numeric(15),
  ADD COLUMN IF NOT EXISTS serie_complemento varchar(3);

ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS situacao              varchar(1),
  ADD COLUMN IF NOT EXISTS data_saida            date,
  ADD COLUMN IF NOT EXISTS codigo_cliente        numeric(9),
  ADD COLUMN IF NOT EXISTS id_categoria_pedido   numeric(5);

CREATE TABLE IF NOT EXISTS brexa_ven.categoria_pedido (id_categoria_pedido numeric(5) PRIMARY KEY);
ALTER TABLE brexa_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS descricao           varchar(100),
  ADD COLUMN IF NOT EXISTS remessa_armazenagem numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS brexa_ven.item_saida_produto (
  sequencial_nota_saida numeric(10) NOT NULL,
  sequencial_produto    numeric(10) NOT NULL
);

-- Observations of a CFOP are keyed by the CFOP's sequential in the ERP; here it is the CFOP code.
ALTER TABLE brexa_mat.observacao_imposto ADD COLUMN IF NOT EXISTS sequencial_natureza_operacao numeric(10);

-- Units a material converts into (factor to its stock unit) and its equivalent units.
CREATE TABLE IF NOT EXISTS brexa_mat.conversao_unidade (
  codigo_material          numeric(9) NOT NULL,
  unidade_medida_conversao varchar(6) NOT NULL,
  fator_conversao          numeric(15,6) NOT NULL DEFAULT 1,
  PRIMARY KEY (codigo_material, unidade_medida_conversao)
);
CREATE TABLE IF NOT EXISTS brexa_mat.unidade_equivalente (
  codigo_material       numeric(9) NOT NULL,
  codigo_unidade_medida varchar(6) NOT NULL,
  PRIMARY KEY (codigo_material, codigo_unidade_medida)
);

-- Lots of an entry item.
CREATE TABLE IF NOT EXISTS brexa_mat.lote_validade (
  id_lote_validade        numeric(10) PRIMARY KEY,
  sequencial_item_entrada numeric(10),
  sequencial_produto      numeric(10),
  quantidade              numeric(15,4) DEFAULT 0,
  data_validade           date,
  lote_fabricante         varchar(30)
);

-- Tax situations: the rates a PIS/COFINS code proposes by the company's regime, and the
-- base-deduction switches it carries; the natural-person permission is already there.
ALTER TABLE brexa_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS aliq_pis_nao_cumulativo        numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliq_cofins_nao_cumulativo     numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliq_pis_cumulativo            numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliq_cofins_cumulativo         numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins         numeric(1) DEFAULT 0;

-- PIS/COFINS rules of a fiscal classification by CFOP and code, for legal entities and for
-- natural persons.
CREATE TABLE IF NOT EXISTS brexa_fis.natureza_receita_pis_cofins (codigo_natureza_receita numeric(5) PRIMARY KEY);
ALTER TABLE brexa_fis.natureza_receita_pis_cofins ADD COLUMN IF NOT EXISTS descricao varchar(200);
CREATE TABLE IF NOT EXISTS brexa_fis.observacao_pis_cofins (codigo_observacao numeric(5) PRIMARY KEY);
ALTER TABLE brexa_fis.observacao_pis_cofins ADD COLUMN IF NOT EXISTS descricao varchar(200);
CREATE TABLE IF NOT EXISTS brexa_fis.classificacao_fiscal_pc (
  id_classificacao_fiscal    numeric(10) NOT NULL,
  codigo_natureza_operacao   numeric(4) NOT NULL,
  codigo_situacao_pis_cofins numeric(2) NOT NULL,
  aliquota_pis               numeric(7,4),
  aliquota_cofins            numeric(7,4),
  codigo_natureza_receita    numeric(5),
  codigo_observacao          numeric(5)
);
CREATE TABLE IF NOT EXISTS brexa_fis.classificacao_fiscal_pc_fisica (LIKE brexa_fis.classificacao_fiscal_pc);

-- Formats of a withheld ICMS-ST (1 withheld earlier, 2 computed on entry).
CREATE TABLE IF NOT EXISTS brexa_fis.formato_icms_st_retido (
  codigo    numeric(1) PRIMARY KEY,
  descricao varchar(100)
);
CREATE OR REPLACE VIEW brexa_fis.vw_formato_icms_st_retido AS
  SELECT codigo, descricao FROM brexa_fis.formato_icms_st_retido;

-- DIEF ICMS-ST operations of entries.
CREATE TABLE IF NOT EXISTS brexa_fis.op_st_dief (
  codigo    numeric(2) PRIMARY KEY,
  descricao varchar(100),
  operacao  varchar(1) DEFAULT 'E'
);
CREATE OR REPLACE VIEW brexa_fis.v_op_st_dief_entrada AS
  SELECT codigo, descricao FROM brexa_fis.op_st_dief WHERE operacao = 'E';

-- Automatic entry taxes: the DIFAL calculation form by state pair, category and validity.
CREATE TABLE IF NOT EXISTS brexa_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms     numeric(10) PRIMARY KEY,
  difal_forma_calculo           varchar(1),
  natureza_estabelecimento      numeric(2) DEFAULT 0,
  enquadramento_estabelecimento numeric(2) DEFAULT 0,
  id_classificacao_fiscal       numeric(10) DEFAULT 0,
  codigo_natureza_operacao      numeric(4) DEFAULT 0,
  codigo_situacao_tributaria    varchar(3) DEFAULT '0',
  data_inicial                  date,
  data_final                    date,
  uf_origem                     varchar(2),
  uf_destino                    varchar(2),
  sequencial_categoria_entrada  numeric(5)
);

-- --- Functions --------------------------------------------------------------------------------

-- The purchase unit of a material on an invoice: the unit its NF-e item names when the material
-- converts into it, else the material's own unit.
CREATE OR REPLACE FUNCTION brexa_mat.f_unidade_compra("SEQUENCIAL_NOTA_ENTRADA#" numeric, "CODIGO_MATERIAL#" numeric)
  RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT c.unidade_medida_conversao
       FROM brexa_mat.item_entrada i
       JOIN brexa_nfe.item_nota n ON n.id_item_nota = i.id_item_nota
       JOIN brexa_mat.conversao_unidade c
         ON c.codigo_material = i.codigo_material AND c.unidade_medida_conversao = n.unidade_medida
      WHERE i.sequencial_nota_entrada = "SEQUENCIAL_NOTA_ENTRADA#" AND i.codigo_material = "CODIGO_MATERIAL#"
      LIMIT 1),
    (SELECT m.codigo_unidade_medida FROM brexa_mat.material m WHERE m.codigo_material = "CODIGO_MATERIAL#"))
$$;

-- Factor from a purchase unit to the material's stock unit (1 for its own unit or an unknown one).
CREATE OR REPLACE FUNCTION brexa_mat.f_fator_conversao_compra(p_material numeric, p_unidade varchar)
  RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT fator_conversao FROM brexa_mat.conversao_unidade
                    WHERE codigo_material = p_material AND unidade_medida_conversao = p_unidade), 1)
$$;

-- A quantity in an entry unit brought to the material's stock unit.
CREATE OR REPLACE FUNCTION pkg_conta_corrente_estoque.quantidade_convertida(p_material numeric, p_quantidade numeric,
                                                                            p_unidade varchar)
  RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT p_quantidade * brexa_mat.f_fator_conversao_compra(p_material, p_unidade)
$$;

-- 'B' when the material is blocked ('M'aterials), else 'L'.
CREATE TABLE IF NOT EXISTS brexa.bloqueio (codigo numeric(10) NOT NULL, tipo varchar(1) NOT NULL);
CREATE OR REPLACE FUNCTION brexa.verifica_bloqueio(p_codigo numeric, p_tipo varchar) RETURNS varchar
  LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM brexa.bloqueio WHERE codigo = p_codigo AND tipo = p_tipo)
              THEN 'B' ELSE 'L' END
$$;

-- DIFAL base of the ICMS tab: the typed base when released; single base ('U') the goods value;
-- any other form the value without the origin ICMS grossed up by the internal rate.
CREATE OR REPLACE FUNCTION pkg_item_entrada.calcula_base_dif_aliquota(
    p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_diferencial_aliquota numeric,
    p_aliquota_estado_origem numeric, p_aliquota_icms_interno numeric, p_libera_base_dif_aliquota numeric,
    p_base_diferencial_aliquota numeric)
  RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN coalesce(p_libera_base_dif_aliquota, 0) = 1 THEN coalesce(p_base_diferencial_aliquota, 0)
           WHEN coalesce(p_forma_calculo_difal, 'U') = 'U' OR coalesce(p_aliquota_icms_interno, 0) >= 100
             THEN coalesce(p_valor_mercadoria, 0)
           ELSE round((coalesce(p_valor_mercadoria, 0)
                       - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100)
                      / (1 - coalesce(p_aliquota_icms_interno, 0) / 100), 2)
         END
$$;

-- DIFAL value of the ICMS tab: the rate difference on a single base; the internal ICMS on the
-- grossed-up base less the origin ICMS otherwise.
CREATE OR REPLACE FUNCTION pkg_item_entrada.calcula_valor_dif_aliquota(
    p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_base_diferencial_aliquota numeric,
    p_diferencial_aliquota numeric, p_aliquota_icms_interno numeric, p_aliquota_estado_origem numeric)
  RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN coalesce(p_forma_calculo_difal, 'U') = 'U'
             THEN round(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_diferencial_aliquota, 0) / 100, 2)
           ELSE round(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_aliquota_icms_interno, 0) / 100
                      - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100, 2)
         END
$$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_conta_corrente_estoque, pkg_item_entrada TO brexa_user;
GRANT SELECT ON brexa.bloqueio TO brexa_user;
RESET ROLE;
