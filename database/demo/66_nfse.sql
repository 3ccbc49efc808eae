-- Demo data of the NFS-e road: a service company in BIRIGUI (the town's own RPS layout) with the
-- manager's settings (scripts/demo.d/nfse.sh points them at the fake), two service invoices in
-- typing (one with two instalments) and a taker with two billing addresses.
INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge)
  VALUES (3506508, 'BIRIGUI', 'SP', 3506508) ON CONFLICT DO NOTHING;
UPDATE brexa_fin.cidade SET codigo_municipio_ibge = 3502804 WHERE id_cidade = 3502804 AND codigo_municipio_ibge IS NULL;
INSERT INTO brexa_fin.cep (cep, codigo_cidade) VALUES ('16201-000', 3506508) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, cep, inscricao_municipal, email_financeiro)
  VALUES (3, 'Serviços Técnicos Demonstração Ltda', '12345678000357', 'SP', 'BIRIGUI', '16201-000', '45123',
          'financeiro@servicos-demo.com.br');
INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, identificacao_ambiente_nfe)
  VALUES (3, '127.0.0.1', 18765, 'DEMO', 'demonstracao', 'demo-senha', '|', 2);
INSERT INTO brexa_ven.entidade (id_entidade, nome, razao_social, tipo_pessoa, cnpj_cpf, inscricao_estadual,
                                inscricao_municipal, endereco, numero, bairro, cep, cidade, uf, pais, fone)
  VALUES (96101, 'Auto Center Tomador', 'Auto Center Tomador Ltda', 'J', '98765432000110', '123456789', '4455',
          'Rua das Flores', '100', 'Centro', '16010-000', 'ARAÇATUBA', 'SP', 'BRASIL', '1836250000');
INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  VALUES (96101, 96101, 'FA', 'contas@autocenter-demo.com.br'), (96102, 96101, 'FA', 'fiscal@autocenter-demo.com.br');
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, id_entidade, endereco, endereco_cobranca)
  VALUES (96101, 'Auto Center Tomador Ltda', 96101, 'Rua das Flores, 100', 'Caixa Postal 77, Araçatuba');
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, especie, serie, numero_documento, data_emissao, id_entidade_dest,
                                   cnpj_cpf_dest, nome_dest, valor_total, situacao, codigo_empresa, tipo_documento,
                                   data_criacao)
  VALUES (100901, 'NFSE', '1', 501, '2024-03-05 00:00:00', 96101, '98765432000110', 'Auto Center Tomador Ltda',
          1500.00, 'D', 3, 1, '2024-03-05 09:00:00'),
         (100902, 'NFSE', '1', 502, '2024-03-05 00:00:00', 96101, '98765432000110', 'Auto Center Tomador Ltda',
          900.00, 'D', 3, 1, '2024-03-05 09:01:00');
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, nota_saida, serie,
                                  codigo_cliente, codigo_atividade_servico, observacoes_corpo)
  VALUES (96201, 3, 100901, 501, '1', 96101, '0107', 'Revisão de frota'),
         (96202, 3, 100902, 502, '1', 96101, '0107', 'Alinhamento e balanceamento');
INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao, quantidade, valor_unitario, total_item,
                                 base_calculo_pis, aliquota_pis, base_calculo_cofins, aliquota_cofins)
  VALUES (1009001, 100901, 'Revisão de frota', 1, 1500.00, 1500.00, 1500.00, 0.65, 1500.00, 3.00),
         (1009002, 100902, 'Alinhamento', 2, 300.00, 600.00, 600.00, 0.65, 600.00, 3.00),
         (1009003, 100902, 'Balanceamento', 3, 100.00, 300.00, 300.00, 0.65, 300.00, 3.00);
INSERT INTO brexa_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota, sequencia,
                                         aliquota_issqn_nfe, csll, irrf, inss, codigo_natureza_operacao)
  VALUES (96201, 96201, 1009001, 1, 2.0, 0, 0, 0, 1), (96202, 96202, 1009002, 1, 2.0, 0, 0, 0, 1),
         (96203, 96202, 1009003, 2, 2.0, 0, 0, 0, 1);
INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor,
                                      codigo_cliente)
  VALUES (96201, 3, '501-1', '2024-04-05', 1500.00, 96101), (96202, 3, '502-1', '2024-04-05', 450.00, 96101),
         (96203, 3, '502-2', '2024-05-05', 450.00, 96101);
INSERT INTO brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  VALUES (96201, 96201), (96202, 96202), (96203, 96202);
INSERT INTO brexa_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1);
