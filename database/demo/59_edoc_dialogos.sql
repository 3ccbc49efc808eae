-- Demo data of the document manager's fiscal dialogs: voided ranges with their protocols, NF-e
-- sent in EPEC contingency still waiting ('P' processing, 'R' rejected), an outgoing invoice
-- billed from a loading list with boxes shipped by the reader (a closed reception of its goods
-- and an approved destination order beside it), and documents with observations. The fake
-- manager grants the voidings the demo asks for.
INSERT INTO brexa_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao,
                                        usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao)
  VALUES (nextval('brexa_mat.sq_inutilizacao_nfe'), '1', 1501, 1510, brexa.sysdate() - interval '40 days', 'DEMO',
          'Numeração saltada por falha na emissão do lote', 1, '135240000009001', 1),
         (nextval('brexa_mat.sq_inutilizacao_nfe'), '1', 1733, 1733, brexa.sysdate() - interval '12 days', 'DEMO',
          'Nota descartada antes da transmissão à SEFAZ', 1, '135240000009002', 0);

INSERT INTO brexa_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj)
  VALUES (90700, 907, 'Transportes Demonstração', 'Transdemo', '12.345.678/0001-95')
  ON CONFLICT (id_entidade) DO UPDATE SET nome = excluded.nome, cpf_cnpj = excluded.cpf_cnpj;
INSERT INTO brexa_ven.transportadora (sequencial_transportadora, id_entidade, gerar_conhecimento_transporte)
  VALUES (90700, 90700, 1) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao,
                                        usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit)
  VALUES (nextval('brexa_fis.sq_cte_inutilizacao'), '1', 301, 305, brexa.sysdate() - interval '20 days', 'DEMO',
          'Conhecimentos não emitidos por troca de veículo', 1, '135240000009101', 90700);

-- EPEC notes waiting for authorisation.
INSERT INTO brexa_ven.entidade (id_entidade, ativa) VALUES (90500, 1) ON CONFLICT DO NOTHING;
UPDATE brexa_ven.entidade SET codigo_entidade = coalesce(codigo_entidade, 905), nome = coalesce(nome, 'Cliente Demonstração')
 WHERE id_entidade = 90500;
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, especie, serie, numero_documento, chave_acesso, data_emissao,
                                   situacao, forma_emissao, codigo_empresa, tipo_documento, id_entidade_dest,
                                   nome_dest, valor_total, origem, sequencial_nota, usuario_criacao, data_criacao)
  VALUES (95901, 'NFE', '1', 95901, '35240312345678000195550010000959014000959011', brexa.sysdate(), 'P', 4, 1, 1,
          90500, 'Cliente Demonstração', 1520.40, 'F', 95901, 'DEMO', brexa.sysdate()),
         (95902, 'NFE', '1', 95902, '35240312345678000195550010000959024000959027', brexa.sysdate(), 'R', 4, 1, 1,
          90500, 'Cliente Demonstração', 310.00, 'F', 95902, 'DEMO', brexa.sysdate())
  ON CONFLICT (id_nota_fiscal) DO NOTHING;

-- An invoice billed from a loading list whose boxes the reader shipped.
INSERT INTO brexa_ven.parametros (codigo_empresa, exige_recepcao_cancelamento, realiza_recepcao_auto)
  VALUES (1, 1, 0)
  ON CONFLICT (codigo_empresa) DO UPDATE SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 0;
INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (95900, 1, 0)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, codigo_cliente,
                              data_emissao)
  VALUES (95910, 1, 'A', 95900, 905, current_date), (95920, 1, 'A', 95900, 905, current_date)
  ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, modo_embarque)
  VALUES (95911, 95910, 'L'), (95921, 95920, 'L') ON CONFLICT DO NOTHING;
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido)
  VALUES (95912, 95911), (95913, 95911) ON CONFLICT DO NOTHING;
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, id_nota_fiscal, observacoes_corpo)
  VALUES (95901, 95910, 95901, 'Entregar na doca 3; conferir lacres.')
  ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO brexa_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao,
                                        data_encerramento, sequencial_nota_saida)
  VALUES (95930, 1, 'N', current_date, current_date, 95901) ON CONFLICT DO NOTHING;
INSERT INTO brexa_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto)
  VALUES (95931, 95930) ON CONFLICT DO NOTHING;

-- Documents with observations.
INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_cte, situacao, observacoes_gerais)
  VALUES (95940, 1, 310, 'A', 'Carga paletizada; descarregar com empilhadeira.') ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe, informacao_complementar)
  VALUES (95950, 1, 45, 'A', 'Percurso pela rodovia SP-300.') ON CONFLICT DO NOTHING;
