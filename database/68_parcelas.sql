-- Installments and links of a payable title: the cost lines' sequence, the cost generation of an
-- invoice title, the apportionment table applied to a title, contracts with their types, and the
-- enrolments of the academic module. Package routines (schemas below).
CREATE SCHEMA IF NOT EXISTS pkg_nota_entrada_custo AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_nota_entrada_custo TO brexa_user;

SET ROLE brexa;

CREATE SEQUENCE IF NOT EXISTS brexa_fin.sq_custo_titulo_pagar START 1000;
GRANT USAGE, SELECT ON SEQUENCE brexa_fin.sq_custo_titulo_pagar TO brexa_user;

-- Contracts: their dates and value, and the supplier a type of contract pays.
ALTER TABLE brexa_fin.contrato
  ADD COLUMN IF NOT EXISTS codigo_empresa  numeric(4),
  ADD COLUMN IF NOT EXISTS data            date,
  ADD COLUMN IF NOT EXISTS data_vencimento date,
  ADD COLUMN IF NOT EXISTS valor           numeric(15,2);
ALTER TABLE brexa_fin.tipo_contrato
  ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric(9);

-- Enrolments: the person enrolled, the year and the situation.
CREATE TABLE IF NOT EXISTS brexa_acad.pessoa (
  id_pessoa numeric(10) PRIMARY KEY,
  nome      varchar(100)
);
ALTER TABLE brexa_acad.matricula
  ADD COLUMN IF NOT EXISTS ano                   numeric(4),
  ADD COLUMN IF NOT EXISTS id_pessoa_matriculada numeric(10),
  ADD COLUMN IF NOT EXISTS situacao              varchar(20);
GRANT SELECT ON brexa_acad.pessoa TO brexa_user;

-- The title's cost lines from its invoice's distribution, prorated to the title's stored value;
-- the last line takes what the rounding of the others left. A title not stored yet gets none.
-- The lines it had go. No commit: the caller's unit of work decides. Raises when a test names
-- GERA_CUSTO_TITULO_PAGAR in BREXA_MAT.FALHA_ROTINA.
CREATE OR REPLACE PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
                                                                         p_sequencial_titulo_pagar numeric,
                                                                         p_data_vencimento date)
  LANGUAGE plpgsql AS $$
DECLARE
  v_valor    numeric;
  v_total    numeric;
  v_restante numeric;
  v_linha    numeric;
  v_quantos  integer;
  v_n        integer := 0;
  r          record;
BEGIN
  PERFORM brexa_mat.verifica_falha_rotina('GERA_CUSTO_TITULO_PAGAR');
  SELECT valor INTO v_valor FROM brexa_fin.titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  DELETE FROM brexa_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT coalesce(sum(valor), 0), count(*) INTO v_total, v_quantos
    FROM brexa_mat.nota_entrada_custo WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF v_quantos = 0 OR v_total = 0 THEN
    RETURN;
  END IF;
  v_restante := coalesce(v_valor, 0);
  FOR r IN SELECT * FROM brexa_mat.nota_entrada_custo
            WHERE sequencial_nota_entrada = p_sequencial_nota_entrada ORDER BY id_nota_entrada_custo LOOP
    v_n := v_n + 1;
    IF v_n = v_quantos THEN
      v_linha := v_restante;
    ELSE
      v_linha := round(coalesce(v_valor, 0) * r.valor / v_total, 2);
    END IF;
    v_restante := v_restante - v_linha;
    INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                              codigo_objeto_custo, valor, origem)
    VALUES (nextval('brexa_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho,
            r.codigo_objeto_custo, v_linha, 'N');
  END LOOP;
END $$;

-- The title's cost lines from an apportionment table's shares of its value, with origin 'T'; the
-- last share takes what the rounding of the others left. The table is read under its lock. No
-- commit. Raises when a test names INCLUIR_CUSTO_TITULO_PAGAR in BREXA_MAT.FALHA_ROTINA.
CREATE OR REPLACE PROCEDURE pkg_tabela_rateio_item.incluir_custo_titulo_pagar(p_id_tabela_rateio numeric,
                                                                             p_sequencial_titulo_pagar numeric)
  LANGUAGE plpgsql AS $$
DECLARE
  v_total    numeric;
  v_restante numeric;
  v_valor    numeric;
  v_quantos  integer;
  v_n        integer := 0;
  r          record;
BEGIN
  PERFORM 1 FROM brexa_ger.tabela_rateio WHERE id_tabela_rateio = p_id_tabela_rateio FOR SHARE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Tabela de rateio % não cadastrada', p_id_tabela_rateio;
  END IF;
  PERFORM brexa_mat.verifica_falha_rotina('INCLUIR_CUSTO_TITULO_PAGAR');
  SELECT coalesce(valor, 0) INTO v_total
    FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT count(*) INTO v_quantos FROM brexa_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio;
  v_restante := coalesce(v_total, 0);
  FOR r IN SELECT * FROM brexa_ger.tabela_rateio_item
            WHERE id_tabela_rateio = p_id_tabela_rateio ORDER BY id_tabela_rateio_item LOOP
    v_n := v_n + 1;
    IF v_n = v_quantos THEN
      v_valor := v_restante;
    ELSE
      v_valor := round(coalesce(v_total, 0) * r.percentual / 100, 2);
    END IF;
    v_restante := v_restante - v_valor;
    INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                              codigo_objeto_custo, valor, origem)
    VALUES (nextval('brexa_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho,
            r.codigo_objeto_custo, v_valor, 'T');
  END LOOP;
END $$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_nota_entrada_custo TO brexa_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_tabela_rateio_item TO brexa_user;
RESET ROLE;
