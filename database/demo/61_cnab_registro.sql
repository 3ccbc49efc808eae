-- Two titles registrable with the slip-registration service: a collection account whose
-- remittance type is "PM" (registered by the service) and the titles' numbers drawn.
INSERT INTO brexa_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, conta_default,
  numero_conta, digito, nome, codigo_cedente, digito_cedente, tipo_remessa, utiliza_cobrebemx) VALUES
  (61, 1, 1, 0, '61061', '1', 'REGISTRO', '61061', '1', 'PM', 0)
  ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
UPDATE brexa_fis.empresa SET email_financeiro = coalesce(email_financeiro, 'financeiro@frigorifico.example')
 WHERE codigo_empresa = 1;
INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, id_entidade,
  codigo_representante, codigo_banco, sequencial_conta_corrente, id_especie_cobranca, numero_titulo,
  numero_titulo_banco, data_emissao, data_vencimento, valor, mora_diaria, codigo_cliente) VALUES
  (96101, 1, 1, 90500, 7, 341, 61, 1, '1234/3', '61000001', '2024-03-05', '2024-06-05', 380.50, 0.033, 90500),
  (96102, 1, 1, 90500, 7, 341, 61, 1, '1234/4', '61000002', '2024-03-05', '2024-07-05', 380.51, 0.033, 90500)
  ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, numero_pedido)
  VALUES (96101, 91234, 4321), (96102, 91234, 4321);
