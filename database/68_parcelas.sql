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

-- A total split by weights: each part its weight's share rounded to the cent, the last part what
-- the rounding of the others left, so the parts add up to the total.
CREATE OR REPLACE FUNCTION pkg_nota_entrada_custo.reparte(p_total numeric, p_pesos numeric[])
  RETURNS numeric[] LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_soma     numeric := 0;
  v_restante numeric := coalesce(p_total, 0);
  v_partes   numeric[] := '{}';
  i          integer;
BEGIN
  SELECT coalesce(sum(x), 0) INTO v_soma FROM unnest(p_pesos) x;
  FOR i IN 1 .. coalesce(array_length(p_pesos, 1), 0) LOOP
    IF i = array_length(p_pesos, 1) THEN
      v_partes := v_partes || v_restante;
    ELSE
      v_partes := v_partes || CASE WHEN v_soma = 0 THEN 0 ELSE round(coalesce(p_total, 0) * p_pesos[i] / v_soma, 2) END;
      v_restante := v_restante - v_partes[i];
    END IF;
  END LOOP;
  RETURN v_partes;
END $$;

-- The title's cost lines from its invoice's distribution, prorated to the title's stored value.
-- A title not stored yet gets none; the lines it had go. No commit: the caller's unit of work
-- decides. Raises when a test names GERA_CUSTO_TITULO_PAGAR in BREXA_MAT.FALHA_ROTINA.
CREATE OR REPLACE PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
                                                                         p_sequencial_titulo_pagar numeric,
                                                                         p_data_vencimento date)
  LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
BEGIN
  PERFORM brexa_mat.verifica_falha_rotina('GERA_CUSTO_TITULO_PAGAR');
  SELECT valor INTO v_valor FROM brexa_fin.titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  DELETE FROM brexa_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                            codigo_objeto_custo, valor, origem)
  SELECT nextval('brexa_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, l.codigo_empenho,
         l.codigo_objeto_custo, v.parte, 'N'
    FROM (SELECT c.*, row_number() OVER (ORDER BY c.id_nota_entrada_custo) n,
                 pkg_nota_entrada_custo.reparte(v_valor, array_agg(c.valor) OVER (ORDER BY c.id_nota_entrada_custo
                   ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)) partes
            FROM brexa_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada) l
   CROSS JOIN LATERAL (SELECT l.partes[l.n] parte) v
   WHERE EXISTS (SELECT 1 FROM brexa_mat.nota_entrada_custo x WHERE x.sequencial_nota_entrada = p_sequencial_nota_entrada
                  GROUP BY x.sequencial_nota_entrada HAVING sum(x.valor) <> 0)
   ORDER BY l.n;
END $$;

-- The title's cost lines from an apportionment table's shares of its value, with origin 'T'. The
-- table is read under its lock. No commit. Raises when a test names INCLUIR_CUSTO_TITULO_PAGAR in
-- BREXA_MAT.FALHA_ROTINA.
CREATE OR REPLACE PROCEDURE pkg_tabela_rateio_item.incluir_custo_titulo_pagar(p_id_tabela_rateio numeric,
                                                                             p_sequencial_titulo_pagar numeric)
  LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
BEGIN
  PERFORM 1 FROM brexa_ger.tabela_rateio WHERE id_tabela_rateio = p_id_tabela_rateio FOR SHARE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Tabela de rateio % não cadastrada', p_id_tabela_rateio;
  END IF;
  PERFORM brexa_mat.verifica_falha_rotina('INCLUIR_CUSTO_TITULO_PAGAR');
  SELECT valor INTO v_valor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                            codigo_objeto_custo, valor, origem)
  SELECT nextval('brexa_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, l.codigo_empenho,
         l.codigo_objeto_custo, l.partes[l.n], 'T'
    FROM (SELECT i.*, row_number() OVER (ORDER BY i.id_tabela_rateio_item) n,
                 pkg_nota_entrada_custo.reparte(v_valor, array_agg(i.percentual) OVER (ORDER BY i.id_tabela_rateio_item
                   ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)) partes
            FROM brexa_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio) l
   ORDER BY l.n;
END $$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_nota_entrada_custo TO brexa_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_nota_entrada_custo TO brexa_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_tabela_rateio_item TO brexa_user;
RESET ROLE;
