-- Demo data of the slip run: an Itaú (341) account numbered per account and close to the end of
-- its range, a Caixa (104) account, the species and portfolios, e-mail settings, and the
-- receivable titles of the authorised outgoing invoice 1234 (its NF-e is in 31_edocs.sql).
UPDATE brexa.config_brexa SET calculo_faturamento = NULL, calculo_mora = 'METODO_C';
UPDATE brexa_fis.empresa SET endereco = 'Av. Industrial', numero = '1000', bairro = 'Distrito Industrial',
                             cep = '16200-000', email_financeiro = 'financeiro@frigorifico.example'
 WHERE codigo_empresa = 1;
INSERT INTO brexa_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto, local_pagamento) VALUES
  (341, 'BANCO ITAU S.A.', 'C', 0, NULL),
  (104, 'CAIXA ECONOMICA FEDERAL', 'C', 0, 'PREFERENCIALMENTE NAS CASAS LOTÉRICAS ATÉ O VALOR LIMITE');
INSERT INTO brexa_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) VALUES
  (1, 341, '0057', '1', 'BIRIGUI CENTRO'), (2, 104, '1234', '0', 'BIRIGUI');
INSERT INTO brexa_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, conta_default,
  numero_conta, digito, nome, numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg,
  codigo_cedente, digito_cedente, tipo_remessa, utiliza_cobrebemx, utiliza_observacao_boleto, observacao_boleto,
  gerar_obs_padrao_variaveis) VALUES
  (10, 1, 1, 1, '12345', '6', 'MATRIZ', 12349995, 12340000, 12349999, 1, 10, '12345', '6', 'SM', 0, 1,
   'Após o vencimento cobrar multa de R$ <valor multa>. <dias protesto>.', 1),
  (20, 2, 1, 1, '54321', '0', 'FILIAL', 0, 1, 99999999999999, 0, 0, '123456', '7', 'SM', 0, 0, NULL, 0);
INSERT INTO brexa_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, carteira, multa, percentual_mora_diaria)
  VALUES (1, 'COBRANÇA ITAÚ', 'CO', '109', 2, 0.033), (2, 'COBRANÇA CAIXA', 'CO', 'RG', 2, 0.033);
INSERT INTO brexa_fin.carteira_cobranca (codigo_banco, carteira, especie_boleto, dias_protesto)
  VALUES (341, '109', 'DM', 5), (104, 'RG', 'DM', 0);
UPDATE brexa_ven.entidade SET codigo_entidade = 90500, nome = 'Açougue Cliente Ltda', tipo_pessoa = 'J',
       cnpj_cpf = '98.765.432/0001-10', endereco = 'Rua das Carnes, 45', bairro = 'Centro', cep = '16201-000',
       cidade = 'Birigui', uf = 'SP'
 WHERE id_entidade = 90500;
INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  VALUES (90003, 90500, 'FI', 'financeiro@cliente.example');
INSERT INTO brexa.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
  VALUES (57, 'Envio de boletos', 'cobranca@frigorifico.example') ON CONFLICT DO NOTHING;
INSERT INTO brexa.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
  VALUES (57, 57, 'Boleto da NF <TITULO_NUMERO_NOTA>', 'Prezado cliente, segue o boleto <LISTA_ANEXO> com vencimento em <TITULO_DATA_VENCIMENTO>.')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto, imprime_comprovante_entrega)
  VALUES (1, 1, 57, 0)
  ON CONFLICT (codigo_empresa) DO UPDATE SET enviar_email_boleto = 1, id_auto_texto = 57, imprime_comprovante_entrega = 0;
INSERT INTO brexa_ven.parametros (codigo_empresa, valor_minimo_boleto, taxa_adicional, desconto_abatimento_boleto)
  VALUES (1, 10, 0, 0) ON CONFLICT DO NOTHING;
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, valor_total, numero_pedido)
  VALUES (91234, 1, 1234, '1', 'I', 1523.45, 4321)
  ON CONFLICT (sequencial_nota_saida) DO UPDATE SET situacao = 'I', valor_total = 1523.45, numero_pedido = 4321;
UPDATE brexa_nfe.nota_fiscal SET sequencial_nota_saida = 91234 WHERE id_nota_fiscal = 90001;
INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, id_entidade,
  codigo_representante, codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor,
  mora_diaria) VALUES
  (95001, 1, 1, 90500, 7, 341, 1, '1234/1', '2024-03-05', '2024-04-05', 761.72, 0.033),
  (95002, 1, 1, 90500, 7, 104, 2, '1234/2', '2024-03-05', '2024-05-05', 761.73, 0.033);
INSERT INTO brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, numero_pedido)
  VALUES (95001, 91234, 4321), (95002, 91234, 4321);
INSERT INTO brexa_fin.parcela (sequencial_titulo_receber, parcela) VALUES (95001, '1/2'), (95002, '2/2');
