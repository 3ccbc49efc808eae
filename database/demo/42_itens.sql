-- Demo rows of the goods-item form: withheld-ST formats, DIEF operations, purchase units, the
-- PIS/COFINS default rates, a DIFAL parameter, and one goods item in every ICMS tax situation on the
-- first demo invoice that has goods items.
INSERT INTO brexa_fis.formato_icms_st_retido (codigo, descricao) VALUES
  (1, 'ICMS/ST retido anteriormente'), (2, 'ICMS/ST apurado no momento da entrada no estabelecimento')
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fis.op_st_dief (codigo, descricao) VALUES
  (1, 'Entrada com ICMS/ST retido'), (2, 'Entrada interestadual sem retenção'), (3, 'Entrada com antecipação'),
  (4, 'Entrada com ICMS/ST a recolher'), (5, 'Outras entradas')
  ON CONFLICT DO NOTHING;

UPDATE brexa_fis.situacao_tributaria_pis_cofins
   SET aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6,
       aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3
 WHERE codigo_tipo_tributacao IN (1, 3) AND operacao = 'E';

INSERT INTO brexa_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao)
  SELECT codigo_material, codigo_unidade_medida, 1 FROM brexa_mat.material WHERE codigo_unidade_medida IS NOT NULL
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fis.parametro_imp_ent_icms
  (id_parametro_imp_ent_icms, difal_forma_calculo, uf_origem, uf_destino, sequencial_categoria_entrada)
  SELECT 1, 'D', f.uf, e.uf, n.sequencial_categoria_entrada
    FROM brexa_mat.nota_entrada n
    JOIN brexa_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
    JOIN brexa_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
   WHERE f.uf IS DISTINCT FROM e.uf
   ORDER BY n.sequencial_nota_entrada
   LIMIT 1
  ON CONFLICT DO NOTHING;

-- One item per ICMS situation, copied from the first goods item of the first invoice that has one.
DO $$
DECLARE
  v_modelo brexa_mat.item_entrada%ROWTYPE;
  v_st     record;
BEGIN
  SELECT * INTO v_modelo FROM brexa_mat.item_entrada ORDER BY sequencial_nota_entrada, sequencial_item_entrada LIMIT 1;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  FOR v_st IN SELECT codigo_situacao_tributaria, codigo_tipo_tributacao, coalesce(codigo_tipo_reducao, 0) reducao,
                     coalesce(substituicao_tributaria, 0) st
                FROM brexa_fis.situacao_tributaria
               WHERE codigo_situacao_tributaria <> coalesce(v_modelo.codigo_situacao_tributaria, '')
               ORDER BY codigo_situacao_tributaria LOOP
    v_modelo.sequencial_item_entrada := nextval('brexa_mat.sq_item_entrada');
    v_modelo.codigo_situacao_tributaria := v_st.codigo_situacao_tributaria;
    v_modelo.reducao_icms := CASE WHEN v_st.reducao > 0 THEN 33.3333 ELSE 0 END;
    v_modelo.icms := CASE WHEN v_st.codigo_tipo_tributacao = 1 THEN 12 ELSE 0 END;
    v_modelo.base_calculo_icms := round(v_modelo.valor_mercadoria * (1 - v_modelo.reducao_icms / 100), 2);
    v_modelo.valor_icms_nfe := round(v_modelo.base_calculo_icms * v_modelo.icms / 100, 2);
    v_modelo.valor_icms_destacado_nfe := v_modelo.valor_icms_nfe;
    v_modelo.credita_icms := CASE WHEN v_st.codigo_tipo_tributacao = 1 THEN 1 ELSE 0 END;
    v_modelo.base_calculo_icms_st := CASE WHEN v_st.st = 1 THEN v_modelo.valor_mercadoria * 1.4 ELSE 0 END;
    v_modelo.aliquota_icms_st := CASE WHEN v_st.st = 1 THEN 18 ELSE 0 END;
    v_modelo.valor_icms_st := CASE WHEN v_st.st = 1
                                   THEN round(v_modelo.valor_mercadoria * 1.4 * 0.18 - v_modelo.valor_icms_nfe, 2)
                                   ELSE 0 END;
    v_modelo.formato_icms_st_retido := NULL;
    v_modelo.valor_total := v_modelo.valor_mercadoria + coalesce(v_modelo.valor_ipi, 0) + v_modelo.valor_icms_st;
    INSERT INTO brexa_mat.item_entrada SELECT (v_modelo).*;
  END LOOP;
  CALL brexa_mat.atualiza_nota_entrada(v_modelo.sequencial_nota_entrada);
  CALL pkg_tributacao_entrada.gera_tributacao_item(v_modelo.sequencial_nota_entrada);
END $$;
