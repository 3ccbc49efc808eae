-- Demo data of the payment instructions: the twelve paying banks (Bradesco on the CNAB 240
-- layout) and one bank without electronic remittance, the bank and PIX data of the first expense
-- title's supplier with an active account of its entity, and instructions: a BB credit, a Banrisul
-- PIX transfer and an Itaú slip on that title, a BB credit on a title with a favoured party and a
-- Banrisul PIX transfer on a title of a closed invoice.
INSERT INTO brexa_fin.banco (codigo_banco, nome) VALUES
  (1, 'Banco do Brasil'), (33, 'Santander'), (41, 'Banrisul'), (237, 'Bradesco'), (341, 'Itaú'),
  (356, 'Banco Real'), (399, 'HSBC'), (409, 'Unibanco'), (637, 'Sofisa'), (745, 'Citibank'), (756, 'Sicoob'),
  (104, 'Caixa Econômica Federal')
  ON CONFLICT DO NOTHING;
UPDATE brexa_fin.banco SET remessa_pagamento_eletronico = 1
 WHERE codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 409, 637, 745, 756);
UPDATE brexa_fin.banco SET remessa_pagamento_eletronico = 0 WHERE codigo_banco = 104;
UPDATE brexa_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237;

UPDATE brexa_mat.fornecedor f
   SET codigo_banco = 341, codigo_agencia = '1234', digito_agencia = '5', conta_corrente_fornecedor = '98765',
       digito_conta_corrente = '4', tipo_conta = '1', tipo_chave = '02', chave_pix = 'financeiro@fornecedor.example',
       tipo_pessoa = coalesce(f.tipo_pessoa, 'J')
 WHERE f.codigo_fornecedor = (SELECT codigo_fornecedor FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 9000001);
INSERT INTO brexa_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, codigo_agencia,
                                               digito_agencia, conta_corrente, digito_conta_corrente, ativa)
SELECT 62001, f.id_entidade, 237, '0002', '8', '66666', '2', 1
  FROM brexa_fin.titulo_pagar t JOIN brexa_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.sequencial_titulo_pagar = 9000001 AND f.id_entidade IS NOT NULL
ON CONFLICT DO NOTHING;

UPDATE brexa_fin.titulo_pagar t
   SET codigo_favorecido = (SELECT codigo_fornecedor FROM brexa_mat.fornecedor
                             WHERE codigo_fornecedor <> t.codigo_fornecedor ORDER BY codigo_fornecedor LIMIT 1)
 WHERE t.sequencial_titulo_pagar = 9000002;

INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_compensacao, finalidade_doc,
  tipo_chave, chave_pix, pagamento_fgts, valor_receita_bruta_acumulada, valor_outras_entidades, codigo_indice)
VALUES
  (62001, 9000001, 50.00, '01', 'Crédito Conta Corrente', 1, '018', '20', NULL, NULL, 0, 0, 0, 1),
  (62002, 9000001, 40.00, '45', 'Transferências via PIX', 41, '009', NULL, '02', 'financeiro@fornecedor.example', 0, 0, 0, 1),
  (62003, 9000001, 30.00, '30', 'Liquidação de Títulos', 341, NULL, '20', NULL, NULL, 0, 0, 0, 1),
  (62004, 9000002, 60.00, '01', 'Crédito Conta Corrente', 1, '018', '20', NULL, NULL, 0, 0, 0, 1)
ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_compensacao, tipo_chave, chave_pix,
  pagamento_fgts, codigo_indice)
SELECT 62005, t.sequencial_titulo_pagar, least(t.valor, 10.00), '45', 'Transferências via PIX', 41, '009', '03',
       '11111111000111', 0, 1
  FROM brexa_fin.titulo_pagar t JOIN brexa_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
 WHERE n.situacao = 'F'
 ORDER BY t.sequencial_titulo_pagar
 LIMIT 1
ON CONFLICT DO NOTHING;
SELECT setval('brexa_fin.sq_titulo_pagar_modalidade', 62100);
