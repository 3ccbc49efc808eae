-- What the invoice's other lists and their item editors read and call: the lots of an entry item
-- and their transfers, the cost-object lines of an item, the withholding types a tax allows, the
-- commercial terms a return item carries from its sale, and the server routines that rebuild the
-- invoice's summary tax lines (described, livestock and return items), write a return's totals
-- onto its invoice and generate an item's empty lots. None of the routines commits: they run
-- inside the screen's save. Each raises when a test names it in BREXA_MAT.FALHA_ROTINA.
CREATE SCHEMA IF NOT EXISTS pkg_devolucao_cliente AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_devolucao_cliente TO brexa_user;
CREATE SCHEMA IF NOT EXISTS pkg_lote_validade AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_lote_validade TO brexa_user;
CREATE SCHEMA IF NOT EXISTS pkg_conta_corrente_produto AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_conta_corrente_produto TO brexa_user;

SET ROLE brexa;

-- A routine named here raises instead of doing its work (tests of a failing regeneration).
CREATE TABLE IF NOT EXISTS brexa_mat.falha_rotina (rotina varchar(40) PRIMARY KEY);

CREATE OR REPLACE FUNCTION brexa_mat.verifica_falha_rotina(p_rotina varchar) RETURNS void
  LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM brexa_mat.falha_rotina WHERE rotina = p_rotina) THEN
    RAISE EXCEPTION 'Falha simulada em %', p_rotina;
  END IF;
END $$;

-- --- Lots ------------------------------------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS brexa_mat.sq_lote_validade;
ALTER TABLE brexa_mat.lote_validade
  ADD COLUMN IF NOT EXISTS numero_lote_fabrica       varchar(30),
  ADD COLUMN IF NOT EXISTS documento                 varchar(30),
  ADD COLUMN IF NOT EXISTS referencia                varchar(30),
  ADD COLUMN IF NOT EXISTS id_item_compra            numeric(10),
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_item numeric(10),
  ADD COLUMN IF NOT EXISTS etiqueta_impressa         numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS lote_validade_item_ix ON brexa_mat.lote_validade (sequencial_item_entrada);

-- A lot of another entry item moved (in part) to this item.
CREATE TABLE IF NOT EXISTS brexa_mat.lote_validade_transferencia (
  id_lote_validade        numeric(10) NOT NULL,
  sequencial_item_entrada numeric(10) NOT NULL,
  quantidade              numeric(15,4) DEFAULT 0,
  PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);

CREATE TABLE IF NOT EXISTS brexa_mat.familia (codigo_familia numeric(5) PRIMARY KEY);
ALTER TABLE brexa_mat.familia
  ADD COLUMN IF NOT EXISTS descricao            varchar(100),
  ADD COLUMN IF NOT EXISTS lote_validade_compra numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS brexa_mat.item_compra (id_item_compra numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.item_compra
  ADD COLUMN IF NOT EXISTS codigo_material     numeric(9),
  ADD COLUMN IF NOT EXISTS ano_ordem_compra    numeric(4),
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(9);

-- --- Cost objects of an item ---------------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS brexa_mat.sq_objeto_custo_item_entrada;
CREATE TABLE IF NOT EXISTS brexa_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric(10) PRIMARY KEY,
  codigo_material              numeric(9),
  codigo_almoxarifado          numeric(4),
  sequencial_nota_entrada      numeric(10),
  codigo_objeto_custo          numeric(10),
  codigo_empenho               varchar(20),
  valor                        numeric(15,2),
  km_atual                     numeric(10),
  quantidade_combustivel       numeric(15,4)
);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_ix
  ON brexa_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);

-- Commitments by group (TIPO 'D' expense, 'I' investment), the cost objects a commitment is
-- linked to per company, the cost objects each clerk may use, and the fuel material of a company.
CREATE TABLE IF NOT EXISTS brexa_ger.grupo_empenho (codigo_grupo_empenho numeric(5) PRIMARY KEY);
ALTER TABLE brexa_ger.grupo_empenho ADD COLUMN IF NOT EXISTS tipo varchar(1);
ALTER TABLE brexa_ger.empenho ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(5);
CREATE TABLE IF NOT EXISTS brexa_ger.empenho_conta (
  codigo_empenho      varchar(20) NOT NULL,
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_empresa      numeric(4) NOT NULL,
  PRIMARY KEY (codigo_empenho, codigo_objeto_custo, codigo_empresa)
);
CREATE TABLE IF NOT EXISTS brexa_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(10) NOT NULL,
  username            varchar(30) NOT NULL,
  PRIMARY KEY (codigo_objeto_custo, username)
);
CREATE TABLE IF NOT EXISTS brexa_fro.parametro_empresa (codigo_empresa numeric(4) PRIMARY KEY);
ALTER TABLE brexa_fro.parametro_empresa
  ADD COLUMN IF NOT EXISTS codigo_grupo_combustivel   numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_familia_combustivel numeric(5);

-- --- Withholdings a tax type allows -----------------------------------------------------------------

CREATE TABLE IF NOT EXISTS brexa_fis.tipo_imposto_ret_permitido (
  id_tipo_retencao_irrf numeric(10) NOT NULL,
  codigo_tipo_imposto   numeric(3) NOT NULL,
  PRIMARY KEY (id_tipo_retencao_irrf, codigo_tipo_imposto)
);

ALTER TABLE brexa_pec.especie_gado ADD COLUMN IF NOT EXISTS sexo varchar(1);

-- --- A return item's terms of sale --------------------------------------------------------------------

ALTER TABLE brexa_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS base_icms_isentas_outras      numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_reducao                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_desconto_icms_isento numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_desconto_icms_isento    numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_icms               numeric(1),
  ADD COLUMN IF NOT EXISTS agregar_ipi_icms              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS venda_orgao_publico           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_promocional          numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido            numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta          numeric(21,7) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS margem_lucro                  numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS anulacao_proporcional         numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_emissao                  date;

-- --- Routines ---------------------------------------------------------------------------------------

-- A product quantity in the stock unit of its material (the box quantity of a boxed product).
CREATE OR REPLACE FUNCTION pkg_conta_corrente_produto.quantidade_convertida(p_sequencial_produto numeric,
                                                                            p_quantidade numeric)
  RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT p_quantidade
$$;

-- The summary tax lines (ORIGEM 'A') of an invoice of described, livestock or return items:
-- ICMS, IPI, PIS and COFINS per CFOP and rate. Typed lines stay.
CREATE OR REPLACE PROCEDURE pkg_tributacao_entrada.gera_tributacao_resumida(p_sequencial_nota_entrada numeric)
  LANGUAGE plpgsql AS $$
BEGIN
  PERFORM brexa_mat.verifica_falha_rotina('GERA_TRIBUTACAO_RESUMIDA');
  DELETE FROM brexa_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND origem = 'A';
  INSERT INTO brexa_mat.tributacao_entrada
    (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
     base_calculo, aliquota, imposto_creditado, imposto_calculado, destacado, origem)
  SELECT p_sequencial_nota_entrada, x.tipo, 1, x.cfop, sum(x.base), x.aliquota, sum(x.valor), sum(x.valor), 1, 'A'
    FROM (SELECT 1 tipo, i.codigo_natureza_operacao cfop, coalesce(i.base_calculo_icms, 0) base,
                 coalesce(i.aliquota_icms, 0) aliquota, coalesce(i.valor_icms_nfe, 0) valor
            FROM brexa_pec.item_especie_nota i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
          UNION ALL
          SELECT 2, i.codigo_natureza_operacao, coalesce(i.base_calculo_ipi, 0), coalesce(i.aliquota_ipi_nfe, 0),
                 coalesce(i.valor_ipi_nfe, 0)
            FROM brexa_pec.item_especie_nota i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
          UNION ALL
          SELECT 3, i.codigo_natureza_operacao, coalesce(i.base_calculo_pis, 0),
                 coalesce(i.aliquota_percentual_pis, 0), coalesce(i.valor_pis_nfe, 0)
            FROM brexa_pec.item_especie_nota i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
          UNION ALL
          SELECT 4, i.codigo_natureza_operacao, coalesce(i.base_calculo_pis, 0),
                 coalesce(i.aliquota_percentual_cofins, 0), coalesce(i.valor_cofins_nfe, 0)
            FROM brexa_pec.item_especie_nota i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
          UNION ALL
          SELECT 1, di.codigo_natureza_operacao, coalesce(di.base_calculo_icms, 0),
                 coalesce(di.aliquota_icms_nfe, 0), coalesce(di.valor_icms_nfe, 0)
            FROM brexa_ven.devolucao_cliente_item di
            JOIN brexa_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = di.id_devolucao_cliente_nota
            JOIN brexa_ven.devolucao_cliente d ON d.id_devolucao_cliente = dn.id_devolucao_cliente
           WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada
          UNION ALL
          SELECT 2, di.codigo_natureza_operacao, coalesce(di.base_calculo_ipi, 0),
                 coalesce(di.aliquota_ipi_nfe, 0), coalesce(di.valor_ipi_nfe, 0)
            FROM brexa_ven.devolucao_cliente_item di
            JOIN brexa_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = di.id_devolucao_cliente_nota
            JOIN brexa_ven.devolucao_cliente d ON d.id_devolucao_cliente = dn.id_devolucao_cliente
           WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada) x
   GROUP BY x.tipo, x.cfop, x.aliquota;
END $$;

-- The same summary from the described items of an invoice (the company does not change it here).
CREATE OR REPLACE PROCEDURE pkg_tributacao_entrada.gera_trib_gado_avulsa(p_sequencial_nota_entrada numeric,
                                                                         p_codigo_empresa numeric)
  LANGUAGE plpgsql AS $$
BEGIN
  PERFORM brexa_mat.verifica_falha_rotina('GERA_TRIB_GADO_AVULSA');
  DELETE FROM brexa_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND origem = 'A';
  INSERT INTO brexa_mat.tributacao_entrada
    (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
     base_calculo, aliquota, imposto_creditado, imposto_calculado, destacado, origem)
  SELECT p_sequencial_nota_entrada, x.tipo, 1, x.cfop, round(sum(x.base), 2), x.aliquota, sum(x.valor),
         sum(x.valor), 1, 'A'
    FROM (SELECT d.codigo_natureza_operacao cfop, v.tipo, coalesce(v.aliquota, 0) aliquota,
                 coalesce(v.valor, 0) valor,
                 CASE WHEN coalesce(d.codigo_unidade_medida, 'KG') <> 'KG'
                      THEN coalesce(d.valor_unitario, 0) * coalesce(d.quantidade, 0)
                      ELSE coalesce(d.valor_unitario, 0) * coalesce(d.peso, 0) END base
            FROM brexa_pec.item_descricao_nota d
           CROSS JOIN LATERAL (VALUES (1, d.aliquota_icms, d.valor_icms_nfe), (2, d.aliquota_ipi, d.valor_ipi),
                                      (3, d.aliquota_percentual_pis, d.valor_pis_nfe),
                                      (4, d.aliquota_percentual_cofins, d.valor_cofins_nfe)) v(tipo, aliquota, valor)
           WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada) x
   GROUP BY x.tipo, x.cfop, x.aliquota;
END $$;

-- A return's freight, insurance and totals written onto its invoice.
CREATE OR REPLACE PROCEDURE pkg_devolucao_cliente.atualizar_nota(p_id_devolucao_cliente numeric,
                                                                 p_sequencial_nota_entrada numeric)
  LANGUAGE plpgsql AS $$
DECLARE
  v_produtos numeric;
  v_impostos numeric;
BEGIN
  PERFORM brexa_mat.verifica_falha_rotina('ATUALIZAR_NOTA');
  SELECT coalesce(sum(round(di.quantidade * di.valor_unitario, 2)), 0),
         coalesce(sum(coalesce(di.valor_ipi_nfe, 0) + coalesce(di.valor_icms_st, 0)
                      + coalesce(di.valor_frete, 0) + coalesce(di.valor_seguro, 0)), 0)
    INTO v_produtos, v_impostos
    FROM brexa_ven.devolucao_cliente_item di
    JOIN brexa_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = di.id_devolucao_cliente_nota
   WHERE dn.id_devolucao_cliente = p_id_devolucao_cliente;
  UPDATE brexa_mat.nota_entrada
     SET total_produtos = v_produtos, valor_total = round(v_produtos + v_impostos, 2)
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
END $$;

-- One empty lot per product of the material, for an entry item without lots.
CREATE OR REPLACE PROCEDURE pkg_lote_validade.gera_lote_validade(p_sequencial_item numeric, p_codigo_material numeric)
  LANGUAGE plpgsql AS $$
BEGIN
  PERFORM brexa_mat.verifica_falha_rotina('GERA_LOTE_VALIDADE');
  INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)
  SELECT nextval('brexa_mat.sq_lote_validade'), p_sequencial_item, p.sequencial_produto, 0
    FROM brexa_ven.produto p
   WHERE p.codigo_material = p_codigo_material
   ORDER BY p.sequencial_produto;
END $$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_conta_corrente_produto TO brexa_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_devolucao_cliente, pkg_lote_validade, pkg_tributacao_entrada
  TO brexa_user;
RESET ROLE;
