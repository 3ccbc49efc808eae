-- The invoice's cost distribution: the clerk's two rights over its lines, the approval state of
-- the invoice's payable titles, and the stored allocation tables whose shares fill the lines.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_rateio_item AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_tabela_rateio_item TO brexa_user;

SET ROLE brexa;

ALTER TABLE brexa_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_distribuicao        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0;

ALTER TABLE brexa_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS origem             varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1);

-- What the line editor's checks and searches read of the chart of accounts and the commitments:
-- an account open to the financial module, its classification, and the account a commitment
-- names for a company and cost object.
ALTER TABLE brexa_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS ativa         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS classificacao varchar(30);
ALTER TABLE brexa_ger.empenho_conta ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);

-- A line's amount keeps what it was given, fractions of a cent included (the closing check
-- compares it with the invoice's total exactly).
ALTER TABLE brexa_mat.nota_entrada_custo ALTER COLUMN valor TYPE numeric(17,4);

CREATE TABLE IF NOT EXISTS brexa_ger.tabela_rateio (
  id_tabela_rateio numeric(10) PRIMARY KEY,
  descricao        varchar(100)
);

-- The shares of an allocation table: each sends a percentage of the invoice to a destination.
CREATE TABLE IF NOT EXISTS brexa_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric(10) PRIMARY KEY,
  id_tabela_rateio      numeric(10) NOT NULL REFERENCES brexa_ger.tabela_rateio,
  codigo_empenho        varchar(20),
  codigo_objeto_custo   numeric(10),
  codigo_conta_contabil numeric(10),
  percentual            numeric(9,4) NOT NULL
);
CREATE INDEX IF NOT EXISTS tabela_rateio_item_tabela_ix ON brexa_ger.tabela_rateio_item (id_tabela_rateio);

-- The invoice's lines from the table's shares, with their own origin 'T'; the last share takes
-- what the rounding of the others left, so the lines add up to the invoice's total. The table is
-- read under its lock, so a table being edited is applied whole. No commit: the caller's unit of
-- work decides. Raises when a test names INCLUIR_NOTA_ENTRADA_CUSTO in BREXA_MAT.FALHA_ROTINA.
CREATE OR REPLACE PROCEDURE pkg_tabela_rateio_item.incluir_nota_entrada_custo(p_id_tabela_rateio numeric,
                                                                             p_sequencial_nota_entrada numeric)
  LANGUAGE plpgsql AS $$
DECLARE
  v_total     numeric;
  v_restante  numeric;
  v_valor     numeric;
  v_quantos   integer;
  v_n         integer := 0;
  r           record;
BEGIN
  PERFORM 1 FROM brexa_ger.tabela_rateio WHERE id_tabela_rateio = p_id_tabela_rateio FOR SHARE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Tabela de rateio % não cadastrada', p_id_tabela_rateio;
  END IF;
  PERFORM brexa_mat.verifica_falha_rotina('INCLUIR_NOTA_ENTRADA_CUSTO');
  SELECT coalesce(valor_total, 0) INTO v_total
    FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  SELECT count(*) INTO v_quantos FROM brexa_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio;
  v_restante := v_total;
  FOR r IN SELECT * FROM brexa_ger.tabela_rateio_item
            WHERE id_tabela_rateio = p_id_tabela_rateio ORDER BY id_tabela_rateio_item LOOP
    v_n := v_n + 1;
    IF v_n = v_quantos THEN
      v_valor := v_restante;
    ELSE
      v_valor := round(v_total * r.percentual / 100, 2);
    END IF;
    v_restante := v_restante - v_valor;
    INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                              codigo_objeto_custo, codigo_conta_contabil, valor, origem)
    VALUES (nextval('brexa_mat.sq_nota_entrada_custo'), p_sequencial_nota_entrada, r.codigo_empenho,
            r.codigo_objeto_custo, r.codigo_conta_contabil, v_valor, 'T');
  END LOOP;
END $$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_tabela_rateio_item TO brexa_user;
RESET ROLE;
