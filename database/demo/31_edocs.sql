-- Demo data of the e-document road: the company's tax number and state, the manager's settings
-- (scripts/demo points host and port at the fake manager it starts), one authorised NF-e with
-- a recipient that has billing e-mail addresses.
UPDATE brexa_fis.empresa SET cgc = '12.345.678/0001-95', uf = 'SP', cidade = 'Birigui' WHERE codigo_empresa = 1;
INSERT INTO brexa_mat.estado (codigo_orgao_sefaz, uf, fuso_horario) VALUES (35, 'SP', '-03:00');
INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, impressoras_edoc, identificacao_ambiente_nfe)
  VALUES (1, '127.0.0.1', 18765, 'DEMO', 'demonstracao', 'demo-senha', '|', 'Padrão do Manager;Expedição', 2);
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, especie, serie, numero_documento, chave_acesso, data_emissao,
                                   data_saida_entrada, id_entidade_dest, cnpj_cpf_dest, nome_dest, valor_total,
                                   situacao, codigo_empresa, tipo_documento, uf)
  VALUES (90001, 'NFE', '1', 1234, '35240312345678000195550010000012341000012347', '2024-03-05 10:00:00',
          '2024-03-05 10:00:00', 90500, '98.765.432/0001-10', 'Açougue Cliente Ltda', 1523.45, 'A', 1, 1, 35);
INSERT INTO brexa_ven.entidade (id_entidade, ativa) VALUES (90500, 1) ON CONFLICT DO NOTHING;
INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  VALUES (90001, 90500, 'FA', 'compras@cliente.example'), (90002, 90500, 'FA', 'fiscal@cliente.example');
