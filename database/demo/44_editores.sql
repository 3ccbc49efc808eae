-- Demo rows of the invoice's line editors: the tax types as the other-tax editor names them (the
-- withheld income tax and the retained PIS/COFINS/CSLL in the annual withholding return, the
-- retained INSS at its fixed rate) and an income tax withheld on a customer-return invoice, which
-- the editor shows read-only.
UPDATE brexa_fis.tipo_imposto SET descricao = nome_imposto WHERE descricao IS NULL;
UPDATE brexa_fis.tipo_imposto SET incluir_dirf = 1 WHERE codigo_tipo_imposto IN (6, 7);
UPDATE brexa_fis.tipo_imposto SET tipo_aliquota_imp_retencao = 'F', aliquota_fixa_imp_retencao = 11
 WHERE codigo_tipo_imposto = 8;

INSERT INTO brexa_mat.tributacao_entrada
  (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota,
   imposto_creditado, destacado, id_tipo_retencao_irrf, origem)
SELECT d.sequencial_nota_entrada, 6, 1, 1234.56, 1.5, 18.52, 1, 1, 'M'
  FROM brexa_ven.devolucao_cliente d
 WHERE d.sequencial_nota_entrada IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM brexa_mat.tributacao_entrada t
                    WHERE t.sequencial_nota_entrada = d.sequencial_nota_entrada AND t.codigo_tipo_imposto = 6)
 ORDER BY d.sequencial_nota_entrada
 LIMIT 1;

-- Divergences of both types on the first invoice, and a history row whose new value is longer
-- than the list shows.
INSERT INTO brexa_mat.nota_entrada_divergencia (sequencial_nota_entrada, descricao, valor_a, valor_b, tipo)
SELECT n.sequencial_nota_entrada, d.descricao, d.valor_a, d.valor_b, d.tipo
  FROM (SELECT min(sequencial_nota_entrada) sequencial_nota_entrada FROM brexa_mat.nota_entrada) n
 CROSS JOIN (VALUES ('Quantidade recebida diferente do pedido', '10,000', '12,000', 'Q'),
                    ('Valor unitário acima do pedido', '1,50', '1,20', 'O')) d (descricao, valor_a, valor_b, tipo)
 WHERE n.sequencial_nota_entrada IS NOT NULL;
INSERT INTO brexa_mat.historico_alteracao_nf_entrada
  (sequencial_nota_entrada, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo)
SELECT min(sequencial_nota_entrada), TIMESTAMP '2024-03-10 14:35:00', 'ANA', 'NOTA_ENTRADA', 'OBSERVACAO', NULL,
       repeat('Mercadoria conferida na doca 3, lacre íntegro. ', 8)
  FROM brexa_mat.nota_entrada HAVING min(sequencial_nota_entrada) IS NOT NULL;
