-- Demo data of the payment receipts: settlement types, the payees' addresses, two suppliers with
-- two paid titles each (one title paid three times on one day), an advance consumed by two
-- payments, a conversion and a dollar title with a reversed payment. The receipt layout is
-- LAYOUT_C; set IMPRIME_RECIBO_PAGAR to LAYOUT_A .. LAYOUT_F in BREXA.CONFIG_BREXA to see the
-- others (an empty value prints LAYOUT_A).

INSERT INTO brexa_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
  (1, 'Cheque', 1, 'B'), (2, 'Dinheiro', 1, 'C'), (29, 'PIX', 1, 'B'), (9, 'Compensação', 1, 'X')
  ON CONFLICT DO NOTHING;
UPDATE brexa.config_brexa SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_C';
UPDATE brexa_fis.empresa SET endereco = coalesce(endereco, 'Av. Central'), numero = coalesce(numero, '1000'),
       cidade = coalesce(cidade, 'Campo Grande'), cep = coalesce(cep, '79000-000'), uf = coalesce(uf, 'MS'),
       tipo_pessoa = coalesce(tipo_pessoa, 'J')
 WHERE codigo_empresa = 1;
UPDATE brexa_mat.fornecedor SET endereco = 'Rua das Embalagens', numero = '100', cidade = 'São Paulo', fone = '(11) 3333-0001',
       tipo_pessoa = coalesce(tipo_pessoa, 'J')
 WHERE codigo_fornecedor = 1;
UPDATE brexa_mat.fornecedor SET endereco = 'Rua do Papelão', numero = '200', cidade = 'Curitiba', fone = '(41) 3333-0002',
       tipo_pessoa = coalesce(tipo_pessoa, 'J')
 WHERE codigo_fornecedor = 2;

INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, origem, situacao_aprovacao,
   sequencial_especie_titulo, usuario_criacao, data_baixa, codigo_tipo_baixa, observacao)
VALUES
  (9100001, 1, 1, 1, 'REC-1', current_date - 20, current_date - 5, current_date - 5, 1, 1500.00, 1500.00, 'D', 'N', 1,
   'OPERADOR', current_date - 5, 1, 'Embalagens de março'),
  (9100002, 1, 1, 1, 'REC-2', current_date - 19, current_date - 5, current_date - 5, 1, 800.00, 800.00, 'D', 'N', 1,
   'OPERADOR', current_date - 5, 1, NULL),
  (9100003, 1, 1, 2, 'REC-3', current_date - 18, current_date - 4, current_date - 4, 1, 2000.00, 2000.00, 'D', 'N', 1,
   'OPERADOR', current_date - 4, 2, 'Caixas'),
  (9100004, 1, 1, 2, 'REC-4', current_date - 17, current_date - 4, current_date - 4, 1, 350.00, 350.00, 'D', 'N', 1,
   'OPERADOR', current_date - 4, 2, NULL),
  -- An advance to supplier 1, consumed by the payments of REC-5 and REC-6.
  (9100005, 1, 1, 1, 'ADT-1', current_date - 30, current_date - 25, current_date - 25, 1, 1000.00, 1000.00, 'A', 'N', 1,
   'OPERADOR', current_date - 25, 1, 'Adiantamento'),
  (9100006, 1, 1, 1, 'REC-5', current_date - 10, current_date - 2, current_date - 2, 1, 400.00, 400.00, 'D', 'N', 1,
   'OPERADOR', current_date - 2, 9, NULL),
  (9100007, 1, 1, 1, 'REC-6', current_date - 10, current_date - 1, current_date - 1, 1, 300.00, 300.00, 'D', 'N', 1,
   'OPERADOR', current_date - 1, 9, NULL),
  -- A dollar title whose first payment was reversed.
  (9100008, 1, 1, 2, 'USD-1', current_date - 15, current_date - 3, current_date - 3, 2, 500.00, 500.00, 'D', 'N', 1,
   'OPERADOR', current_date - 3, 1, NULL),
  -- A conversion of REC-C1 into REC-C2.
  (9100009, 1, 1, 2, 'REC-C1', current_date - 40, current_date - 20, current_date - 20, 1, 600.00, 600.00, 'D', 'N', 1,
   'OPERADOR', current_date - 20, 1, NULL),
  (9100010, 1, 1, 2, 'REC-C2', current_date - 20, current_date + 20, current_date + 20, 1, 600.00, 0, 'O', 'N', 1,
   'OPERADOR', NULL, 1, NULL)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, codigo_indice,
  codigo_tipo_baixa) VALUES
  (9100001, 9100001, current_date - 5, 700.00, 1, 1),
  (9100002, 9100001, current_date - 5, 500.00, 1, 29),
  (9100003, 9100001, current_date - 5, 300.00, 1, 2),
  (9100004, 9100002, current_date - 5, 800.00, 1, 1),
  (9100005, 9100003, current_date - 4, 2000.00, 1, 2),
  (9100006, 9100004, current_date - 4, 350.00, 1, 2),
  (9100007, 9100005, current_date - 25, 1000.00, 1, 1),
  (9100008, 9100008, current_date - 6, 500.00, 2, 1),
  (9100009, 9100008, current_date - 3, 500.00, 2, 1),
  (9100010, 9100009, current_date - 20, 600.00, 1, 1)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_pagamento_titulo, sequencial_titulo_pagar,
  data_estorno, valor, usuario) VALUES (9100001, 9100008, 9100008, current_date - 5, 500.00, 'OPERADOR')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
  sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago, data) VALUES
  (9100001, 9100006, 9100005, 1, 400.00, current_date - 2),
  (9100002, 9100007, 9100005, 1, 300.00, current_date - 1)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, valor)
  VALUES (9100001, 1, current_date - 20, 600.00) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
  sequencial_titulo_destino, valor) VALUES
  (9100001, 9100001, 9100009, NULL, 600.00), (9100002, 9100001, NULL, 9100010, 600.00)
  ON CONFLICT DO NOTHING;
