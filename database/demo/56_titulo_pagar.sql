-- Demo data of the payable titles: species DUP, TIT and XYZ and who may use them, the Real, the
-- dollar and the euro with their quotations, banks, the financial parameters of both companies,
-- and, beside the invoice titles, titles of other expenses that are open, overdue, settled,
-- approved, visaed and in foreign currency, with payments and one reversal. Dates follow the day
-- of the load.

INSERT INTO brexa_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DUP', 'Duplicata'), (2, 'TIT', 'Título'), (3, 'XYZ', 'Espécie de teste')
  ON CONFLICT DO NOTHING;
-- OPERADOR sees every title and uses every species; OPERADOR2 sees only the titles he created and
-- may use TIT and XYZ, not DUP.
INSERT INTO brexa_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (1, 'OPERADOR'), (2, 'OPERADOR'), (3, 'OPERADOR'), (2, 'OPERADOR2'), (3, 'OPERADOR2')
  ON CONFLICT DO NOTHING;
UPDATE brexa_rh.funcionario SET visualizar_titulo_pagar = 1, alterar_distribuicao = 1 WHERE username = 'OPERADOR';
UPDATE brexa_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE username = 'OPERADOR2';

UPDATE brexa_fin.indice SET cifra = 'R$' WHERE codigo_indice = 1;
UPDATE brexa_fin.indice SET cifra = 'US$' WHERE codigo_indice = 2;
INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara, cifra)
  VALUES (3, 'Euro', '€ ###,###,##0.00', '€') ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.valor_indice (codigo_indice, data, valor)
SELECT 2, current_date - d, round(5.1000 + (d % 7) * 0.0125, 4) FROM generate_series(0, 120) d
UNION ALL
SELECT 3, current_date - d, round(5.5000 + (d % 5) * 0.0150, 4) FROM generate_series(0, 120) d
ON CONFLICT DO NOTHING;
UPDATE brexa_fis.empresa SET codigo_indice = 1;
UPDATE brexa.config_brexa SET moeda_nacional = 1, moeda_estrangeira1 = 2, recibo_titulo_pagar = 0,
       utiliza_academico = 0, utiliza_replicacao_dados = 0;

INSERT INTO brexa_fin.banco (codigo_banco, nome) VALUES
  (1, 'Banco do Brasil'), (237, 'Bradesco')
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fin.parametros (codigo_empresa, altera_titulo_pagar, codigo_empresa_local_tit_pagar,
                                  dias_vencimento_futuro_pagar, dias_minimo_vencimento)
  VALUES (1, 0, 1, 180, 0), (2, 1, 1, 0, 0)
  ON CONFLICT (codigo_empresa) DO UPDATE
     SET altera_titulo_pagar = excluded.altera_titulo_pagar,
         codigo_empresa_local_tit_pagar = excluded.codigo_empresa_local_tit_pagar,
         dias_vencimento_futuro_pagar = excluded.dias_vencimento_futuro_pagar;
INSERT INTO brexa_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao,
                                        tipo_modificacao, atualiza_titulo)
  VALUES (1, 'Abatimento concedido', 'N', 'A', 'A', 1), (2, 'Observação', 'T', 'O', 'A', 0)
  ON CONFLICT DO NOTHING;

-- The invoice titles take the duplicate species, their company as local company and the clerk.
UPDATE brexa_fin.titulo_pagar
   SET sequencial_especie_titulo = 1, codigo_empresa_local = codigo_empresa, usuario_criacao = 'OPERADOR',
       data_vencimento_original = data_vencimento, modalidade_pagamento = '00', tipo_desconto = 'P',
       numero_titulo_banco = '.', data_baixa = CASE WHEN valor_pago >= valor AND valor > 0 THEN data_vencimento END
 WHERE sequencial_especie_titulo IS NULL;

-- Other expenses: n = 1..60 over both companies, some by OPERADOR2.
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, despesas, abatimento, desconto, multa,
   mora_diaria, desconto_diario, juros_multa, juros_mora, valor_juros, taxa_boleto, valor_carteira, origem,
   situacao_aprovacao, sequencial_especie_titulo, numero_titulo_banco, codigo_banco, modalidade_pagamento,
   tipo_desconto, usuario_criacao, data_baixa, observacao)
SELECT 9000000 + n, 1 + n % 2, 1, f.codigo_fornecedor, 'D-' || n, current_date - 40 + n % 10,
       current_date - 30 + n, current_date - 30 + n,
       CASE WHEN n % 10 = 7 THEN 2 WHEN n % 10 = 9 THEN 3 ELSE 1 END,
       round(150 + n * 37.25, 2), CASE WHEN n % 6 = 0 THEN round(150 + n * 37.25, 2) ELSE 0 END,
       0, 0, 0, round(n * 0.5, 2), round(n * 0.03, 2), 0, 2, 1, 0, 0, 0, 'D',
       CASE WHEN n % 8 = 1 THEN 'A' WHEN n % 8 = 3 THEN 'V' ELSE 'N' END,
       CASE WHEN n % 5 = 0 THEN 2 ELSE 1 END, CASE WHEN n % 4 = 0 THEN '.' ELSE 'BB' || n END,
       CASE WHEN n % 3 = 0 THEN 237 END, '00', 'P', CASE WHEN n % 9 = 0 THEN 'OPERADOR2' ELSE 'OPERADOR' END,
       CASE WHEN n % 6 = 0 THEN current_date - 30 + n END,
       CASE WHEN n = 12 THEN repeat('Observação longa do título. ', 12) END
  FROM generate_series(1, 60) n
 CROSS JOIN LATERAL (SELECT codigo_fornecedor FROM brexa_mat.fornecedor ORDER BY codigo_fornecedor
                      OFFSET n % 5 LIMIT 1) f
ON CONFLICT DO NOTHING;

INSERT INTO brexa_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data)
SELECT row_number() OVER (), t.sequencial_titulo_pagar, t.situacao_aprovacao, 'OPERADOR', t.data_emissao + time '10:30'
  FROM brexa_fin.titulo_pagar t WHERE t.situacao_aprovacao IN ('A', 'V') AND t.sequencial_titulo_pagar > 9000000
ON CONFLICT DO NOTHING;

-- Payments of the settled titles; title 9000006 paid twice, the second payment reversed.
INSERT INTO brexa_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (56, 237, '1234') ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta) VALUES (56, 56, '98765-4')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.movimento_bancario (id_movimento_bancario, sequencial_conta_corrente, especie, documento)
SELECT t.sequencial_titulo_pagar, 56, 'CHQ', 'CH' || t.sequencial_titulo_pagar
  FROM brexa_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar > 9000000 AND t.data_baixa IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,
                                        codigo_indice, id_movimento_bancario, usuario, data_criacao)
SELECT t.sequencial_titulo_pagar, t.sequencial_titulo_pagar, t.data_baixa, t.valor, t.codigo_indice,
       t.sequencial_titulo_pagar, 'OPERADOR', t.data_baixa + time '15:00'
  FROM brexa_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar > 9000000 AND t.data_baixa IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,
                                        codigo_indice, usuario, data_criacao)
  VALUES (1, 9000006, current_date - 25, 100.00, 1, 'OPERADOR', current_date - 25 + time '09:00')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_pagamento_titulo, sequencial_titulo_pagar,
                                                data_estorno, valor, usuario, data_criacao)
  VALUES (1, 1, 9000006, current_date - 24, 100.00, 'OPERADOR', current_date - 24 + time '11:00')
  ON CONFLICT DO NOTHING;
-- One open title awaits the bank's return of its electronic payment.
INSERT INTO brexa_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, data_pagamento)
  VALUES (1, 101, current_date) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_pagamento,
                                                 sequencial_titulo_pagar, retorno)
  VALUES (1, 1, 9000040, NULL) ON CONFLICT DO NOTHING;

-- What hangs off some titles: cost lines, a cancelled electronic payment and settlement, a conversion
-- of two titles into one, and an advance that paid another title.
INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor, origem)
  VALUES (1, 9000001, '3.1.01', 10, 187.25, 'M') ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, data_pagamento)
  VALUES (2, 102, current_date - 3) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.historico_cancelamento_pagfor (id_historico, sequencial_titulo_pagar, sequencial_pagamento,
                                                    retorno, data_baixa, usuario_cancelamento, data_cancelamento)
  VALUES (1, 9000002, 2, 'R', NULL, 'OPERADOR', current_date - 2 + time '16:20') ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.historico_cancelamento_liquida (id_historico, tipo, id_documento, data, valor, usuario,
                                                     data_criacao)
  VALUES (1, 'P', 9000006, current_date - 25, 100.00, 'OPERADOR', current_date - 20 + time '08:15')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, valor)
  VALUES (1, 1, current_date - 5, 411.00) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
                                            sequencial_titulo_destino, valor)
  VALUES (1, 1, 9000011, 9000015, 190.00), (2, 1, 9000013, 9000015, 221.00) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
                                                      sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago,
                                                      data)
  SELECT 1, 9000017, 9000019, t.codigo_fornecedor, 50.00, current_date - 1
    FROM brexa_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 9000017
  ON CONFLICT DO NOTHING;

SELECT setval('brexa_fin.sq_titulo_pagar', (SELECT max(sequencial_titulo_pagar) FROM brexa_fin.titulo_pagar)::bigint);
