-- Demo rows of the invoice's other lists: the withholdings each withheld tax allows, an ISS on a
-- freight invoice that carried goods invoices, the sale terms of the return items, a
-- lot-controlled goods item with one lot transferred to it, and a goods item spread over two cost
-- objects that the clerks may use.
INSERT INTO brexa_fis.tipo_imposto_ret_permitido (id_tipo_retencao_irrf, codigo_tipo_imposto)
  VALUES (1, 6), (3, 6), (2, 7) ON CONFLICT DO NOTHING;

-- ISS withheld on the first freight invoice that carried goods invoices.
INSERT INTO brexa_mat.tributacao_entrada
  (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,
   aliquota, imposto_creditado, destacado, origem)
SELECT n.sequencial_nota_entrada, 11, 1, 1933, n.total_produtos, 5, round(n.total_produtos * 5 / 100, 2), 1, 'M'
  FROM brexa_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = (SELECT min(sequencial_nota_frete) FROM brexa_mat.frete_nota_entrada);

-- The returns were sales at a promotional discount; one was to a public body.
UPDATE brexa_ven.devolucao_cliente_item
   SET desconto_promocional = 2, modalidade_icms = 3, data_emissao = DATE '2024-03-01';
UPDATE brexa_ven.devolucao_cliente_item
   SET venda_orgao_publico = 1
 WHERE id_devolucao_cliente_item = (SELECT min(id_devolucao_cliente_item) FROM brexa_ven.devolucao_cliente_item);

-- A lot-controlled goods item: its material's products, one lot of its own and one lot of another
-- item transferred to it.
DO $$
DECLARE
  v_item brexa_mat.item_entrada%ROWTYPE;
  v_outro numeric;
BEGIN
  SELECT i.* INTO v_item FROM brexa_mat.item_entrada i
    JOIN brexa_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE n.situacao = 'F' AND n.origem = 'M' AND i.codigo_material IS NOT NULL
   ORDER BY i.sequencial_item_entrada LIMIT 1;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT i.sequencial_item_entrada INTO v_outro FROM brexa_mat.item_entrada i
   WHERE i.codigo_material = v_item.codigo_material AND i.sequencial_item_entrada <> v_item.sequencial_item_entrada
   ORDER BY i.sequencial_item_entrada LIMIT 1;
  UPDATE brexa_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = v_item.codigo_material;
  INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                                 codigo_material, quantidade_caixa)
    SELECT 9000 + v_item.codigo_material, 'L' || v_item.codigo_material, m.nome, m.codigo_unidade_medida,
           m.codigo_material, 1
      FROM brexa_mat.material m WHERE m.codigo_material = v_item.codigo_material
    ON CONFLICT DO NOTHING;
  INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,
                                       data_validade, numero_lote_fabrica)
    VALUES (nextval('brexa_mat.sq_lote_validade'), v_item.sequencial_item_entrada, 9000 + v_item.codigo_material,
            greatest(coalesce(v_item.quantidade_und, 0) - 1, 0), DATE '2027-06-30', 'LF-001');
  IF v_outro IS NOT NULL THEN
    INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,
                                         data_validade, numero_lote_fabrica)
      VALUES (nextval('brexa_mat.sq_lote_validade'), v_outro, 9000 + v_item.codigo_material, 5, DATE '2027-09-30',
              'LF-002');
    INSERT INTO brexa_mat.lote_validade_transferencia (id_lote_validade, sequencial_item_entrada, quantidade)
      VALUES (currval('brexa_mat.sq_lote_validade'), v_item.sequencial_item_entrada, 1);
  END IF;
END $$;

-- Cost objects the demo clerks may use, linked to the commitment per company, and one goods item
-- of a cost-object category spread over two of them.
INSERT INTO brexa_ger.objeto_custo_funcionario (codigo_objeto_custo, username)
  SELECT o.codigo_objeto_custo, u.username FROM brexa_ger.objeto_custo o CROSS JOIN (VALUES ('OPERADOR'), ('OPERADOR2')) u(username)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_ger.empenho_conta (codigo_empenho, codigo_objeto_custo, codigo_empresa)
  SELECT e.codigo_empenho, o.codigo_objeto_custo, f.codigo_empresa
    FROM brexa_ger.empenho e CROSS JOIN brexa_ger.objeto_custo o CROSS JOIN brexa_fis.empresa f
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_mat.objeto_custo_item_entrada
  (id_objeto_custo_item_entrada, codigo_material, codigo_almoxarifado, sequencial_nota_entrada, codigo_objeto_custo,
   codigo_empenho, valor)
SELECT nextval('brexa_mat.sq_objeto_custo_item_entrada'), i.codigo_material, i.codigo_almoxarifado,
       i.sequencial_nota_entrada, x.objeto, (SELECT min(codigo_empenho) FROM brexa_ger.empenho),
       CASE x.linha WHEN 1 THEN round(i.valor_total / 2, 2) ELSE i.valor_total - round(i.valor_total / 2, 2) END
  FROM (SELECT i.* FROM brexa_mat.item_entrada i
          JOIN brexa_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
          JOIN brexa_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
         WHERE n.situacao = 'F' AND i.codigo_material IS NOT NULL
         ORDER BY coalesce(c.objeto_custo_item_nota_entrada, 0) DESC, i.sequencial_item_entrada LIMIT 1) i
 CROSS JOIN (SELECT row_number() OVER (ORDER BY codigo_objeto_custo) linha, codigo_objeto_custo objeto
               FROM brexa_ger.objeto_custo WHERE coalesce(ativo, 1) = 1 LIMIT 2) x
 WHERE EXISTS (SELECT 1 FROM brexa_ger.empenho);
