-- Demo: trip monitoring and meat traceability for company 1. Manifest 96000 is billed with its
-- load on transshipment manifest 96001 (two stops, one invoice of 257 lines); manifest 96002 was
-- already accepted ("A"); order 96013 has boxes with their slaughter data; the settings point at
-- the fakes (scripts/demo fills in their ports).
INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge, latitude, longitude)
  VALUES (96001, 'Chapecó', 'SC', 4204202, -27.1, -52.6) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.cep (cep, codigo_cidade) VALUES ('89800960', 96001);
UPDATE brexa_fis.empresa SET cep = coalesce(cep, '89800960'), cgc = coalesce(cgc, '12345678000190'),
  sif = coalesce(sif, '1234') WHERE codigo_empresa = 1;
INSERT INTO brexa_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
UPDATE brexa_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R',
  web_service_url = 'http://127.0.0.1:1/sivirafull/Service.asmx', web_service_usuario = 'demo.viagens',
  web_service_senha = 'demo-senha-viagens', codigo_cancelamento = '77', temperatura_minima = -18,
  temperatura_maxima = -12, tipo_monitoramento = 'CONGELADO',
  integra_safe_trace = 1, url_safe_trace = 'http://127.0.0.1:1/LeitorCarnesWS', usuario_safe_trace = 'demo01',
  senha_safe_trace = 'demo-senha-rastreio', destinatario_safe_trace = 'rastreio@demo.com.br'
 WHERE codigo_empresa = 1;
INSERT INTO brexa_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (96001, 'Oeste Catarinense');
INSERT INTO brexa_pec.pesagem (id_pesagem, peso_bruto) VALUES (96001, 18250.500);
INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa, possui_romaneio_transbordo, transbordo_carga,
  sequencial_romaneio_mestre, sequencial_transportadora, sequencial_regiao_venda, id_pesagem, placa_veiculo,
  status_monitoramento, protocolo_envio_moni)
  VALUES (96000, 1, 1, 0, NULL, 15, 96001, 96001, 'MKZ1A23', 'P', NULL),
         (96001, 1, 0, 1, 96000, 15, 96001, NULL, 'MKZ1A23', NULL, NULL),
         (96002, 1, 0, 0, NULL, 15, 96001, NULL, 'ABC1D23', 'A', 70001),
         (96003, 1, 0, 0, NULL, 15, 96001, NULL, 'ABC1D23', NULL, NULL);
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, ativo_safe_trace)
  VALUES (96001, 'Mercado Bom Preço', '11222333000144', 'Rua das Flores', '100', 'Centro', 'Xanxerê', 1);
INSERT INTO brexa_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, endereco, numero, bairro, cidade)
  VALUES (96001, 96001, 'CD-SUL', 'Rodovia BR 282', 'km 5', 'Distrito', 'Xaxim');
INSERT INTO brexa_fin.representante (codigo_representante, razao_social, fone, e_mail)
  VALUES (96001, 'Representações Oeste', '49 3333-4444', 'vendas@oeste.com.br');
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra)
  VALUES (96001, '96001', 'Picanha resfriada', '7891234567895');
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
  sequencial_local_entrega, ordem_carregamento, codigo_representante, data_entrega)
  VALUES (96011, 96011, 1, 96001, 96001, NULL, 1, 96001, DATE '2018-11-04'),
         (96012, 96012, 1, 96001, 96001, 96001, 2, 96001, NULL),
         (96013, 96013, 1, 96001, 96003, NULL, 1, 96001, NULL);
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, data_saida,
  sequencial_pedido, sequencial_romaneio, peso_bruto, peso_liquido, valor_total)
  VALUES (96011, 1, 96011, '1', 'I', DATE '2018-11-02', 96011, 96001, 100.5, 98, 1234567890123.45),
         (96012, 1, 96012, '1', 'I', DATE '2018-11-03', 96012, 96001, 50.25, 49, 10.04),
         (96013, 1, 96013, '1', 'I', DATE '2018-11-03', 96013, 96003, 20, 19, 100);
INSERT INTO brexa_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
  valor_unitario, peso)
  SELECT 96000 + g, 96011, 96001, 1, 0.01, 0.1 FROM generate_series(1, 257) g;
-- Order 96013's boxes and the slaughter behind them.
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (96013, 96013, 96001);
INSERT INTO brexa_pcp.familia (id_familia, descricao) VALUES (96001, 'Traseiro');
INSERT INTO brexa_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (96001, 1, 96001);
INSERT INTO brexa_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (96001, 96001);
INSERT INTO brexa_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (96001, 'Mediana');
INSERT INTO brexa_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (96001, 'José Pecuarista', '123.456.789-09');
INSERT INTO brexa_pec.propriedade_rural (id_propriedade_rural, descricao, nirf, numero_car, id_entidade, cep)
  VALUES (96001, 'Fazenda Boa Vista', '1234567', 'SC-4209-ABC', 96001, '89800960');
INSERT INTO brexa_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, id_entidade_proprietario) VALUES (96001, 96001, 96001);
INSERT INTO brexa_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado) VALUES (96001, TIMESTAMP '2018-11-01 05:30:00', 17, 96001);
INSERT INTO brexa_pec.registro_abate (id_registro_abate, sequencia_abate, sexo, numero_dentes, id_lote_abate,
  id_qualidade_carcaca, codigo_empresa) VALUES (96001, 3, 'M', 4, 96001, 96001, 1);
INSERT INTO brexa_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) VALUES (96001, 96001, 130.25, 128.5);
INSERT INTO brexa_pcp.quarteio (id_quarteio, banda, id_registro_abate) VALUES (96001, '1', 96001);
INSERT INTO brexa_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, numero_caixa, data_producao, data_abate, codigo_sif, id_quarteio)
  VALUES (96001, NULL, 'Q-96001', NULL, NULL, '1234', 96001),
         (96002, 96001, 'CX96002', TIMESTAMP '2018-11-04 00:00:00', TIMESTAMP '2018-11-01 00:00:00', '1234', NULL),
         (96003, 96001, 'CX96003', TIMESTAMP '2018-11-04 00:00:00', TIMESTAMP '2018-11-01 00:00:00', '1234', NULL);
INSERT INTO brexa_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, data_movimento, id_lote_entrada)
  VALUES (96001, 96001, TIMESTAMP '2018-11-03 22:10:05', 96001);
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, id_lote)
  VALUES (96002, 96013, 96001, 18.25, 96002), (96003, 96013, 96001, 17.5, 96003);
