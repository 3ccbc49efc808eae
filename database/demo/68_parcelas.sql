-- Demo data of the installments and the title's links: a contract of 1.000,00 with a title of 250,00,
-- an invoice of 1.000,00 with a title of 400,00 and its distribution, titles numbered "123-1" and
-- "NF/A", an apportionment table and enrolments of the academic module. Dates follow the day of the
-- load.

INSERT INTO brexa_fin.tipo_contrato (id_tipo_contrato, tipo, codigo_fornecedor_tit) VALUES (1, 'FO', NULL), (2, 'DP', NULL)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao, codigo_empresa, data,
                                data_vencimento, valor)
SELECT 6801, 1, min(codigo_fornecedor), 'Contrato de manutenção', 1, current_date, current_date + 120, 1000.00
  FROM brexa_mat.fornecedor
ON CONFLICT DO NOTHING;

INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
                                    data_entrada, situacao, origem, codigo_fornecedor, codigo_indice, valor_total)
SELECT 6801, 1, 6801, '1', 'NFE', current_date, current_date, 'F', 'M', min(codigo_fornecedor), 1, 1000.00
  FROM brexa_mat.fornecedor
ON CONFLICT DO NOTHING;
INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                          codigo_objeto_custo, valor)
  VALUES (6801, 6801, '3601', 50, 700.00), (6802, 6801, '3501', 60, 300.00)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, despesas, abatimento, desconto, multa,
   mora_diaria, origem, situacao_aprovacao, sequencial_especie_titulo, numero_titulo_banco, modalidade_pagamento,
   tipo_desconto, usuario_criacao, sequencial_nota_entrada, id_contrato)
SELECT 9006800 + k, 1, 1, f.codigo_fornecedor, v.numero, current_date, current_date + 30, current_date + 30, 1,
       v.valor, 0, 0, 0, 0, 0, 0, v.origem, 'N', 1, '.', '00', 'P', 'OPERADOR', v.nota, v.contrato
  FROM (VALUES (1, 'CT-1', 250.00, 'T', NULL, 6801), (2, 'NF/A', 400.00, 'M', 6801, NULL),
               (3, '123-1', 100.00, 'D', NULL, NULL)) v(k, numero, valor, origem, nota, contrato)
 CROSS JOIN (SELECT min(codigo_fornecedor) codigo_fornecedor FROM brexa_mat.fornecedor) f
ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor, origem)
  VALUES (6801, 9006802, '3601', 50, 280.00, 'N'), (6802, 9006802, '3501', 60, 120.00, 'N'),
         (6803, 9006803, '3601', 50, 100.00, 'M')
  ON CONFLICT DO NOTHING;
SELECT setval('brexa_fin.sq_custo_titulo_pagar',
              greatest(1000, (SELECT max(id_custo_titulo_pagar) FROM brexa_fin.custo_titulo_pagar))::bigint);
SELECT setval('brexa_fin.sq_titulo_pagar', (SELECT max(sequencial_titulo_pagar) FROM brexa_fin.titulo_pagar)::bigint);

INSERT INTO brexa_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (6801, 'Rateio das parcelas')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
                                          codigo_objeto_custo, percentual)
  VALUES (6801, 6801, '3601', 50, 33.33), (6802, 6801, '3501', 60, 66.67)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_acad.curso (id_curso, codigo_empresa) VALUES (6801, 1) ON CONFLICT DO NOTHING;
INSERT INTO brexa_acad.serie (id_serie, id_curso) VALUES (6801, 6801) ON CONFLICT DO NOTHING;
INSERT INTO brexa_acad.pessoa (id_pessoa, nome) VALUES (6801, 'Ana Souza'), (6802, 'Bruno Lima')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_acad.matricula (id_matricula, id_serie, ano, id_pessoa_matriculada, situacao)
  VALUES (6801, 6801, 2025, 6801, 'Ativa'), (6802, 6801, 2025, 6802, 'Ativa')
  ON CONFLICT DO NOTHING;
UPDATE brexa.config_brexa SET data_sistema_custo_ne = DATE '2020-01-01';
