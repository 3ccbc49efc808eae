-- Server routines of the incoming-invoice road: situation texts and colours, the header's
-- recomputation, the supply-invoice mark, the tax validation on closing, and the tax-line
-- generation that spreading a discount runs.
CREATE SCHEMA IF NOT EXISTS pkg_nota_entrada AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_nota_entrada TO brexa_user;
CREATE SCHEMA IF NOT EXISTS pkg_tributacao_entrada AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_tributacao_entrada TO brexa_user;

SET ROLE brexa;

-- --- BREXA_NFE: texts of situations and emission modes ------------------------------------------
-- Other areas read the same routines; the first definition loaded stays.

DO $do$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                  WHERE n.nspname = 'brexa_nfe' AND p.proname = 'descricao_situacao') THEN
    -- P_TIPO 'NE': situation of an incoming invoice; 'NF': situation of an NF-e.
    EXECUTE $f$
      CREATE FUNCTION brexa_nfe.descricao_situacao(p_situacao varchar, p_tipo varchar) RETURNS varchar
        LANGUAGE sql IMMUTABLE AS $b$
        SELECT CASE upper(p_tipo)
                 WHEN 'NE' THEN CASE upper(p_situacao)
                                  WHEN 'A' THEN 'Aberta' WHEN 'F' THEN 'Fechada' WHEN 'C' THEN 'Cancelada'
                                  WHEN 'R' THEN 'Denegada' WHEN 'D' THEN 'Divergências'
                                  WHEN 'V' THEN 'Advertências' END
                 WHEN 'NF' THEN CASE upper(p_situacao)
                                  WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento'
                                  WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada'
                                  WHEN 'G' THEN 'Denegada' WHEN 'E' THEN 'Encerrada' END
               END
      $b$ $f$;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                  WHERE n.nspname = 'brexa_nfe' AND p.proname = 'descricao_forma_emissao') THEN
    -- Emission modes of the NF-e (tpEmis).
    EXECUTE $f$
      CREATE FUNCTION brexa_nfe.descricao_forma_emissao(p_forma_emissao numeric) RETURNS varchar
        LANGUAGE sql IMMUTABLE AS $b$
        SELECT CASE p_forma_emissao
                 WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência FS' WHEN 3 THEN 'Contingência SCAN'
                 WHEN 4 THEN 'Contingência DPEC' WHEN 5 THEN 'Contingência FS-DA'
                 WHEN 6 THEN 'Contingência SVC-AN' WHEN 7 THEN 'Contingência SVC-RS'
                 WHEN 9 THEN 'Contingência off-line' END
      $b$ $f$;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                  WHERE n.nspname = 'brexa_nfe' AND p.proname = 'descricao_situacao_telas') THEN
    -- The caption and the colour (the screens' colour names) every screen shows for a
    -- situation of an incoming invoice; an unknown situation keeps its text, in black.
    EXECUTE $f$
      CREATE PROCEDURE brexa_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
        LANGUAGE plpgsql AS $b$
      DECLARE
        v_letra varchar := upper(trim(situacao));
      BEGIN
        cor_label := 'clBlack';
        CASE v_letra
          WHEN 'A' THEN situacao := 'Abertas';      cor_label := 'clBlack';
          WHEN 'F' THEN situacao := 'Fechadas';     cor_label := 'clNavy';
          WHEN 'C' THEN situacao := 'Canceladas';   cor_label := 'clRed';
          WHEN 'R' THEN situacao := 'Denegadas';    cor_label := 'clPurple';
          WHEN 'D' THEN situacao := 'Divergências'; cor_label := 'clOlive';
          WHEN 'V' THEN situacao := 'Advertências'; cor_label := 'clTeal';
          ELSE NULL;
        END CASE;
      END
      $b$ $f$;
  END IF;
END
$do$;

-- --- BREXA_MAT.ATUALIZA_NOTA_ENTRADA: the header's totals from its items ------------------------

-- Products, IPI and ICMS-ST come from the goods items; an invoice without goods items takes its
-- products from its livestock items, else from its described items, else keeps them. The total
-- is products + services + freight + expenses + IPI + ICMS-ST - discounts.
CREATE PROCEDURE brexa_mat.atualiza_nota_entrada(p_sequencial_nota_entrada numeric) LANGUAGE plpgsql AS $$
DECLARE
  v_itens      bigint;
  v_mercadoria numeric;
  v_ipi        numeric;
  v_st         numeric;
  v_produtos   numeric;
BEGIN
  PERFORM 1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', p_sequencial_nota_entrada;
  END IF;

  SELECT count(*), sum(valor_mercadoria), sum(valor_ipi), sum(valor_icms_st)
    INTO v_itens, v_mercadoria, v_ipi, v_st
    FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;

  IF v_itens > 0 THEN
    UPDATE brexa_mat.nota_entrada
       SET total_produtos = coalesce(v_mercadoria, 0), valor_ipi = coalesce(v_ipi, 0),
           substituicao_icms = coalesce(v_st, 0)
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  ELSE
    SELECT sum(valor_total) INTO v_produtos
      FROM brexa_pec.item_especie_nota WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    IF v_produtos IS NULL THEN
      SELECT sum(valor_total_item) INTO v_produtos
        FROM brexa_pec.item_descricao_nota WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    END IF;
    IF v_produtos IS NOT NULL THEN
      UPDATE brexa_mat.nota_entrada SET total_produtos = v_produtos
       WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    END IF;
  END IF;

  UPDATE brexa_mat.nota_entrada
     SET valor_total = round(coalesce(total_produtos, 0) + coalesce(valor_servico, 0) + coalesce(frete, 0)
                             + coalesce(despesas_acessorias, 0) + coalesce(valor_ipi, 0)
                             + coalesce(substituicao_icms, 0) - coalesce(descontos, 0), 2)
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
END $$;

-- --- Package BREXA_MAT.PKG_NOTA_ENTRADA ------------------------------------------------------------

-- The supply-invoice mark of the session: a session setting, nothing to commit.
CREATE PROCEDURE pkg_nota_entrada.set_nota_suprimento(p_nota_suprimento numeric) LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('brexa.nota_suprimento', coalesce(p_nota_suprimento, 0)::text, false);
END $$;

-- The server's tax validation of an invoice whose tax lines were changed. The stand-in keeps a
-- record of each run; installations add their rules by raising from a trigger on it.
CREATE TABLE pkg_nota_entrada.validacao_imposto (
  sequencial_nota_entrada numeric(10) NOT NULL,
  usuario                 varchar(30),
  data                    timestamp(0)
);
CREATE PROCEDURE pkg_nota_entrada.validar_nota_imposto(p_sequencial_nota numeric)
  LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog AS $$
  INSERT INTO pkg_nota_entrada.validacao_imposto (sequencial_nota_entrada, usuario, data)
    VALUES (p_sequencial_nota, upper(session_user), brexa.sysdate());
$$;

-- --- Package BREXA_MAT.PKG_TRIBUTACAO_ENTRADA --------------------------------------------------------

-- The server's tax lines of an invoice (ORIGEM 'A') from its goods items: ICMS, IPI, PIS and
-- COFINS per CFOP, taxation type and rate, ISS where the items carry it. Typed lines stay.
CREATE PROCEDURE pkg_tributacao_entrada.gera_tributacao_item(p_sequencial_nota numeric) LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_sequencial_nota AND origem = 'A';

  INSERT INTO brexa_mat.tributacao_entrada
    (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
     base_calculo, aliquota, reducao_base_icms, imposto_creditado, imposto_calculado, destacado, origem)
  SELECT p_sequencial_nota, x.tipo_imposto, x.tipo_tributacao, x.cfop,
         sum(x.base), x.aliquota, 0, sum(x.creditado), sum(x.calculado), 1, 'A'
    FROM (SELECT 1 tipo_imposto, least(greatest(coalesce(st.codigo_tipo_tributacao, 1), 1), 5) tipo_tributacao,
                 i.codigo_natureza_operacao cfop,
                 CASE WHEN coalesce(st.codigo_tipo_tributacao, 1) = 1
                      THEN coalesce(i.base_calculo_icms, 0) ELSE coalesce(i.valor_mercadoria, 0) END base,
                 coalesce(i.icms, 0) aliquota,
                 CASE WHEN i.credita_icms = 1 THEN coalesce(i.valor_icms_nfe, 0) ELSE 0 END creditado,
                 coalesce(i.valor_icms_nfe, 0) calculado
            FROM brexa_mat.item_entrada i
            LEFT JOIN brexa_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
           WHERE i.sequencial_nota_entrada = p_sequencial_nota
          UNION ALL
          SELECT 2, least(greatest(coalesce(sti.codigo_tipo_tributacao, 1), 1), 5), i.codigo_natureza_operacao,
                 coalesce(i.base_calculo_ipi, 0), coalesce(i.ipi, 0),
                 CASE WHEN i.credita_ipi = 1 THEN coalesce(i.valor_ipi_nfe, 0) ELSE 0 END,
                 coalesce(i.valor_ipi_nfe, 0)
            FROM brexa_mat.item_entrada i
            LEFT JOIN brexa_fis.situacao_tributaria_ipi sti ON sti.codigo_situacao_ipi = i.situacao_tributaria_ipi
           WHERE i.sequencial_nota_entrada = p_sequencial_nota AND i.situacao_tributaria_ipi IS NOT NULL
          UNION ALL
          SELECT 3, least(greatest(coalesce(stp.codigo_tipo_tributacao, 1), 1), 5), i.codigo_natureza_operacao,
                 coalesce(i.base_calculo_pis, 0), coalesce(i.aliquota_percentual_pis, 0),
                 CASE WHEN i.credita_pis = 1 THEN coalesce(i.valor_pis_nfe, 0) ELSE 0 END,
                 coalesce(i.valor_pis_nfe, 0)
            FROM brexa_mat.item_entrada i
            LEFT JOIN brexa_fis.situacao_tributaria_pis_cofins stp
                   ON stp.codigo_situacao_pis_cofins = i.situacao_tributaria_pis
           WHERE i.sequencial_nota_entrada = p_sequencial_nota AND i.situacao_tributaria_pis IS NOT NULL
          UNION ALL
          SELECT 4, least(greatest(coalesce(stp.codigo_tipo_tributacao, 1), 1), 5), i.codigo_natureza_operacao,
                 coalesce(i.base_calculo_cofins, i.base_calculo_pis, 0), coalesce(i.aliquota_percentual_cofins, 0),
                 CASE WHEN i.credita_cofins = 1 THEN coalesce(i.valor_cofins_nfe, 0) ELSE 0 END,
                 coalesce(i.valor_cofins_nfe, 0)
            FROM brexa_mat.item_entrada i
            LEFT JOIN brexa_fis.situacao_tributaria_pis_cofins stp
                   ON stp.codigo_situacao_pis_cofins = coalesce(i.situacao_tributaria_cofins, i.situacao_tributaria_pis)
           WHERE i.sequencial_nota_entrada = p_sequencial_nota
             AND coalesce(i.situacao_tributaria_cofins, i.situacao_tributaria_pis) IS NOT NULL
          UNION ALL
          SELECT 11, 1, i.codigo_natureza_operacao, coalesce(i.base_calculo_iss, 0), coalesce(i.aliquota_iss, 0),
                 coalesce(i.valor_iss, 0), coalesce(i.valor_iss, 0)
            FROM brexa_mat.item_entrada i
           WHERE i.sequencial_nota_entrada = p_sequencial_nota AND coalesce(i.valor_iss, 0) > 0) x
   GROUP BY x.tipo_imposto, x.tipo_tributacao, x.cfop, x.aliquota;
END $$;

-- Spreads the header's discount over the goods items by their value (the last item takes what
-- rounding leaves), drops the items' hand-made tax changes and generates the tax lines again.
CREATE PROCEDURE pkg_tributacao_entrada.gera_rateio_itens(p_sequencial_nota_entrada numeric) LANGUAGE plpgsql AS $$
DECLARE
  v_descontos numeric;
BEGIN
  SELECT coalesce(descontos, 0) INTO v_descontos
    FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', p_sequencial_nota_entrada;
  END IF;
  WITH base AS (
    SELECT sequencial_item_entrada,
           coalesce(valor_mercadoria, 0) valor,
           sum(coalesce(valor_mercadoria, 0)) OVER () total,
           row_number() OVER (ORDER BY sequencial_item_entrada DESC) ordem
      FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada),
  parte AS (
    SELECT sequencial_item_entrada, ordem,
           CASE WHEN total = 0 THEN 0 ELSE round(v_descontos * valor / total, 2) END desconto
      FROM base),
  rateio AS (
    SELECT sequencial_item_entrada,
           CASE WHEN ordem = 1 THEN v_descontos - coalesce(sum(desconto) FILTER (WHERE ordem > 1) OVER (), 0)
                ELSE desconto END desconto
      FROM parte)
  UPDATE brexa_mat.item_entrada i
     SET desconto_nota = r.desconto, tributacao_alterada_manual = 0
    FROM rateio r
   WHERE i.sequencial_item_entrada = r.sequencial_item_entrada;
  CALL pkg_tributacao_entrada.gera_tributacao_item(p_sequencial_nota_entrada);
END $$;

-- The invoice's tax lines generated again from its items, whatever the CFOP given (the invoice
-- form holds the call but none of its handlers runs it).
CREATE PROCEDURE pkg_tributacao_entrada.gera_tributacao("nota_entrada#" numeric, "natureza_operacao#" numeric)
  LANGUAGE plpgsql AS $$
BEGIN
  CALL pkg_tributacao_entrada.gera_tributacao_item("nota_entrada#");
END $$;

-- Deletes the tax lines of one CFOP and tax type (held by the invoice form, run by none of its handlers).
CREATE PROCEDURE pkg_tributacao_entrada.exclui_tributacao("nota_entrada#" numeric, "natureza_operacao#" numeric,
                                                          "tipo_imposto#" numeric)
  LANGUAGE sql AS $$
  DELETE FROM brexa_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = "nota_entrada#"
     AND codigo_natureza_operacao = "natureza_operacao#"
     AND codigo_tipo_imposto = "tipo_imposto#";
$$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_nota_entrada, pkg_tributacao_entrada TO brexa_user;
RESET ROLE;
