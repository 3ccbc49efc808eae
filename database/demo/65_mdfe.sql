-- Demo data of the MDF-e road: a manifest of company 1 in typing on romaneio 65900 (authorised
-- invoices, a carrier that takes e-mail), unloading in two towns (a CT-e in one, an NF-e in the
-- other), insured with an endorsement, freight paid in two instalments. Only rows of its own.
INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (6501, 'Campinas', 'SP', 3509502), (6502, 'Curitiba', 'PR', 4106902);
INSERT INTO brexa_ven.entidade (id_entidade, nome, tipo_pessoa, cpf_cnpj) VALUES
  (6510, 'Frigorífico Demonstração Ltda', 'J', '12345678000195'),
  (6511, 'Atacado Campinas & Cia', 'J', '98765432000110'),
  (6512, 'Transportes Rápidos Ltda', 'J', '11222333000144'),
  (6513, 'João Condutor', 'F', '12345678909');
INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (6510, 6510, 'FA', 'faturamento@frigorifico.example'),
  (6511, 6511, 'FA', 'compras@atacado.example'),
  (6512, 6512, 'FA', 'logistica@rapidos.example');
INSERT INTO brexa.processo_notificacao (id_processo_notificacao, descricao) VALUES (6501, 'Romaneio para transportadora');
INSERT INTO brexa.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (6501, 6501, 'Romaneio <sequencial_romaneio> - <razao_social_empresa>',
   'Prezados <RAZAO_SOCIAL_TRANSPORTADORA>,' || chr(13) || chr(10) ||
   'seguem as notas do romaneio <sequencial_romaneio>, veículo <placa_veiculo>:' || chr(13) || chr(10) ||
   '<lista_dados_notas>');
INSERT INTO brexa_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, enviar_email_transportadora,
                                      id_auto_texto) VALUES (6512, 6512, 'Transportes Rápidos Ltda', 1, 6501);
INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, placa_veiculo)
  VALUES (65900, 1, 6512, 'ABC1D23');
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, serie, numero_documento, chave_acesso,
                                   situacao, forma_emissao, data_emissao, id_entidade_dest, valor_total, peso_bruto)
  VALUES (65901, 1, 'NFE', '1', 6591, '35240312345678000195550010000065911000065910', 'A', 1,
          '2024-03-05 08:00:00', 6511, 9999999999999.99, 1250.5);
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_romaneio,
                                  id_nota_fiscal, sequencial_pedido)
  VALUES (65901, 1, 6591, 65900, 65901, 6590);
INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, chave_acesso, situacao)
  VALUES (65901, 1, 651, '35240312345678000195570010000006511000006519', 'A');
UPDATE brexa_fis.cte SET destinatario_id_entidade = 6511 WHERE id_cte = 65901;
INSERT INTO brexa_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (6501, '0201.30.00');
UPDATE brexa_nfe.parametros SET cnpj_resp_tecnico = '12345678000195', nome_resp_tecnico = 'Suporte Fiscal',
  email_resp_tecnico = 'fiscal@frigorifico.example', fone_resp_tecnico = '1133334444' WHERE codigo_empresa = 1;

INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, modelo_codigo_documento, situacao_mdfe,
  situacao_fechamento, forma_emissao, chave_acesso, digito_verificador, tipo_ambiente, tipo_emitente,
  tipo_transportador, modal, data_emissao, processo_emissao, processo_emissao_versao, uf_inicio, uf_fim,
  emitente_id_entidade, emitente_cnpj, emitente_ie, emitente_nome, emitente_fantasia, emitente_logradouro,
  emitente_numero, emitente_complemento, emitente_bairro, emitente_municipio_codigo, emitente_municipio_nome,
  emitente_cep, emitente_uf, emitente_uf_codigo_ibge, emitente_fone, emitente_email, total_quantidade_cte,
  total_quantidade_ct, total_quantidade_nfe, total_quantidade_nf, total_valor_mercadoria_transp,
  codigo_unidade_peso, peso_bruto, informacao_complementar, tipo_carga, descricao_produto, cean,
  id_classificacao_fiscal, cep_carregamento, cep_descarregamento, rntrc, sequencial_romaneio, data_criacao,
  veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg, veiculo1_capacidade_m3,
  veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, veiculo1_outro_proprietario,
  veiculo2_codigo, veiculo2_placa, veiculo2_tara, veiculo2_capacidade_kg, veiculo2_capacidade_m3,
  veiculo2_tipo_carroceria, veiculo2_uf, veiculo2_outro_proprietario, veiculo2_proprietario_tipo,
  veiculo2_proprietario_cpf_cnpj, veiculo2_proprietario_rntrc, veiculo2_proprietario_nome,
  veiculo2_proprietario_ie, veiculo2_proprietario_uf)
VALUES (6501, 1, 12, '1', '58', 'D', 'F', 1, '35240312345678000195580010000000121000065019', 9, 2, 2,
  'ETC', 1, '2024-03-05 09:30:00-03', 0, 'brexa 1.0', 'SP', 'PR',
  6510, '12345678000195', '111222333444', 'Frigorífico Demonstração Ltda', 'Frigorífico Demo', 'Rua das Indústrias',
  '100', 'Galpão 2', 'Distrito Industrial', 3550308, 'São Paulo',
  '01234-567', 'SP', 35, '1133334444', 'fiscal@frigorifico.example', 1, 0, 1, 0, 9999999999999.99,
  '01', 1000, 'Carga refrigerada; manter a -18 °C', '5', 'Carne bovina congelada', 'SEM GTIN',
  6501, '01234-567', '80000-000', '1234567', 65900, '2024-03-05 09:00:00',
  'V1', 'ABC1D23', 9000, 25000, 80, '03', '02', 'SP', 0,
  'R1', 'XYZ9K87', 7000, 30000, 90, '02', 'SP', 1, 'J', '99888777000166', '7654321', 'Reboques Paulista Ltda',
  '555666777', 'SP');
INSERT INTO brexa_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome)
  VALUES (6501, 6501, 3550308, 'São Paulo');
INSERT INTO brexa_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (6501, 6501, 'SP'), (6502, 6501, 'PR');
INSERT INTO brexa_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte,
                                      id_nota_fiscal, chave_acesso)
  VALUES (6501, 6501, 1, 6501, 65901, NULL, NULL), (6502, 6501, 3, 6502, NULL, 65901, NULL);
INSERT INTO brexa_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, numero_lacre) VALUES (6501, 6501, 'L-0001');
INSERT INTO brexa_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf)
  VALUES (6501, 6501, 6513, 'João Condutor', '12345678909');
INSERT INTO brexa_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora,
                                   cnpj_seguradora, numero_apolice)
  VALUES (6501, 6501, 4, '12345678000195', 'Seguradora Estrada S.A.', '33444555000166', 'AP-2024-001');
INSERT INTO brexa_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
  VALUES (6501, 6501, 'AV-778899'), (6502, 6501, '  ');
INSERT INTO brexa_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, tipo_pessoa, cpf_cnpj, nome, numero_contrato,
                                        valor_contrato_global)
  VALUES (6501, 6501, 'J', '98765432000110', 'Atacado Campinas & Cia', 'CT-77', 9999999999999.99);
INSERT INTO brexa_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_entidade_pagador, valor_contrato,
  transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia, agencia_digito, cnpj_epef,
  valor_adiantamento, permite_antecipar_adiantamento, antecipacao_parcela)
  VALUES (6501, 6501, 6511, 9999999999999.99, 1, 1, NULL, 1, '1234', '5', NULL, 1000.10, 1, NULL);
INSERT INTO brexa_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete,
                                                  tipo_componente, valor, descricao)
  VALUES (6501, 6501, 1, 150.00, NULL);
INSERT INTO brexa_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor)
  VALUES (6502, 6501, '2024-04-05', 4999999999999.99), (6501, 6501, '2024-03-20', 5000000000000.00);
INSERT INTO brexa_rh.funcionario (username, codigo_funcionario, nome, codigo_funcao, id_entidade)
  VALUES ('JCONDUTOR', 6513, 'João Condutor', 40, 6513);
UPDATE brexa.config_brexa SET codigo_funcao_motorista = '40,41';
