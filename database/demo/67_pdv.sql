-- Demo point of sale: the demo company's point-of-sale parameters (the fake manager on the demo
-- port), station 7 with its SAT service settings and station 8 without, products, payment forms
-- and a card operator, and coupons in typing: 9601 paid by card through the terminal and in cash
-- with change, to an anonymous buyer; 9602 to a named customer; 9603 for the SAT station.
INSERT INTO brexa_pdv.empresa (codigo_empresa, cgc, razao_social, nome_fantasia, inscricao_estadual, endereco,
  numero, bairro, cidade, codigo_ibge, uf, cep, fone, regime_tributario)
  VALUES (1, '12.345.678/0001-95', 'Frigorífico Demonstração Ltda', 'Demo', '123.456.789.110', 'Rua Um', '100',
          'Centro', 'Campinas', '3509502', 'SP', '13010-000', '(19) 3232-1000', 3)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
  edoc_delimitador, edoc_motivos_contingencia, identificacao_ambiente_nfce, sat_delimitador, cnpj_software_house)
  VALUES (1, '127.0.0.1', '8765', 'DEMO', 'caixa', 'demo', '|', 'Queda de internet;Falha na SEFAZ', 2, '|',
          '99888777000166')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao, sat_ip, sat_porta,
  sat_serie, sat_versao, sat_id_modelo_documento, sat_sign_ac)
  VALUES (7, 1, 'Caixa 7', 'L', '127.0.0.1', '8766', '900001', '0.07', '59', 'SGR-SAT-DEMO'),
         (8, 1, 'Caixa 8', 'L', NULL, NULL, NULL, NULL, NULL, NULL)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.natureza_operacao VALUES ('5102', 'Venda de mercadoria adquirida') ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.produto VALUES (1, 'P001', 'Água mineral 500 ml', 'UN', '7891234567895', '2201.10.00',
  '03.001.00'), (2, 'P002', 'Picanha bovina', 'KG', NULL, '0201.30.00', NULL) ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
  VALUES (1, 'Dinheiro', '01'), (3, 'Cartão de crédito', '03') ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.cartao_operadora VALUES (1, 'Cielo VISA Crédito', '01.027.058/0001-91') ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.cliente (id_cliente, razao_social, endereco, numero, bairro, cidade, codigo_ibge, uf, cep)
  VALUES (9, 'José da Silva', 'Av. Brasil', '50', 'Jardim', 'Campinas', '3509502', 'SP', '13020-000')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.cupom (id_cupom, codigo_empresa, situacao, chave_acesso, numero_cupom, serie, sequencial_pdv,
  criacao_user, criacao_data, tipo_emissao_nfce, data_emissao, cpf, id_cliente, valor_troco)
  VALUES (9601, 1, 'D', '35240312345678000195650010000096011000096015', 9601, '1', 8, 'CAIXA8',
          brexa.sysdate(), 1, brexa.sysdate(), '00000000000', NULL, 2.50),
         (9602, 1, 'D', '35240312345678000195650010000096021000096020', 9602, '1', 8, 'CAIXA8',
          brexa.sysdate(), 1, brexa.sysdate(), '12345678909', 9, 0),
         (9603, 1, 'D', NULL, 9603, '1', 7, 'CAIXA7', brexa.sysdate(), 1, brexa.sysdate(), '00000000000', NULL, 0)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, codigo_natureza_operacao,
  quantidade, valor_unitario, valor_bruto, icms_cst, origem, icms_base_calculo, icms_aliquota, icms_valor,
  pis_cst, cofins_cst, valor_aproximado_tributos)
  VALUES (960101, 9601, 1, 1, '5102', 2, 2.50, 5.00, '000', 0, 5.00, 18, 0.90, '49', '49', 1.20),
         (960102, 9601, 2, 2, '5102', 1.2345, 69.90, 86.29, '000', 0, 86.29, 18, 15.53, '49', '49', 20.00),
         (960201, 9602, 1, 1, '5102', 1, 2.50, 2.50, '000', 0, 2.50, 18, 0.45, '49', '49', 0.60),
         (960301, 9603, 1, 1, '5102', 3, 2.50, 7.50, '000', 0, 7.50, 18, 1.35, '49', '49', 1.80)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, id_cartao_operadora,
  origem, valor, protocolo_autorizacao)
  VALUES (96011, 9601, 3, 1, 'T', 71.29, 'AUT-DEMO-1'), (96012, 9601, 1, NULL, 'M', 20.00, NULL),
         (96021, 9602, 1, NULL, 'M', 2.50, NULL), (96031, 9603, 1, NULL, 'M', 7.50, NULL)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_pdv.tef_operacao VALUES (96011, 96011, 'CRT') ON CONFLICT DO NOTHING;
