-- Demo data of the outside-service integrations: the hub's webhook of reclassifications and a card
-- checkout API; scripts/demo points both addresses at the fakes it starts.
INSERT INTO brexa_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
  VALUES (9101, 'VexlantaWebhooks', 'http://127.0.0.1:1', 'hub.demo', 'demo-hub-senha'),
         (9102, 'CheckoutCielo', 'http://127.0.0.1:1', 'checkout.demo', 'demo-checkout-senha');
INSERT INTO brexa_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (9101, 9101, 'Reclassificacao', 'webhooks/reclassificacao'),
  (9110, 9102, 'Token', 'api/public/v2/token'),
  (9111, 9102, 'CriarLinkPagamento', 'api/public/v1/products'),
  (9112, 9102, 'AtualizarLinkPagamento', 'api/public/v1/products'),
  (9113, 9102, 'ConsultarLinkPagamento', 'api/public/v1/products'),
  (9114, 9102, 'ExcluirLinkPagamento', 'api/public/v1/products'),
  (9115, 9102, 'ConsultarPagamentoIDLink', 'api/public/v1/products'),
  (9116, 9102, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders'),
  (9117, 9102, 'CapturarTransacao', 'api/public/v2/orders'),
  (9118, 9102, 'CancelarTransacao', 'api/public/v2/orders');

-- A loading manifest whose half carcasses left as two relabelled forequarters and one kept.
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_item_efd)
  VALUES (9100, 'Meia carcaça bovina', 'KG', '04');
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               codigo_material)
  VALUES (9100, '9100', 'Meia carcaça bovina', 'KG', 9100), (9101, '9101', 'Dianteiro bovino', 'KG', 9100);
INSERT INTO brexa_pcp.estoque (id_estoque, sequencial_produto) VALUES (9100, 9100);
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, data_emissao)
  VALUES (9100, 9100, 1, 9100, DATE '2024-03-10');
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, id_estoque,
                                   quantidade, peso, valor_total)
  VALUES (9100, 9100, 9100, 9100, 3, 328.4, 6240.50);
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                        codigo_almoxarifado, peso)
  VALUES (9100, 9100, 9101, 1, 110.2), (9101, 9100, 9101, 1, 108.9), (9102, 9100, 9100, 1, 109.3);

-- A card order: its link, the service's order number, the authorisation and titles of the same amount.
INSERT INTO brexa_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_documento, perc_acresc_pre_autorizado,
                                        tipo_integracao_api, id_integracao_api)
  VALUES (9100, 'Cartão de crédito (Checkout)', 'CT', 10, 1, 9102);
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, id_especie_cobranca, id_link,
                              url_link, order_number_link, situacao, cartao_situacao, data_entrega)
  VALUES (9101, 9101, 1, 9100, 'lnk-demo-1', 'https://cielo.fake/lnk-demo-1', 'ORD-1001', 'A', 'A',
          DATE '2024-03-20');
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
                                   valor_total)
  VALUES (9101, 9101, 9101, 10, 10, 137.05);
INSERT INTO brexa_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
                                                  data_evento, vigencia_autorizacao, valor, status, bandeira,
                                                  codigo_autorizacao, link_preautorizacao)
  VALUES (nextval('brexa_ven.sq_historico_transacao_cartao'), 9101, 'A', TIMESTAMP '2024-03-09 16:00:00',
          TIMESTAMP '2024-03-09 16:00:00', TIMESTAMP '2024-03-24 16:00:00', 150.75, 1, NULL, NULL,
          'https://cielo.fake/lnk-demo-1'),
         (nextval('brexa_ven.sq_historico_transacao_cartao'), 9101, 'F', TIMESTAMP '2024-03-10 10:05:00',
          TIMESTAMP '2024-03-10 10:00:00', TIMESTAMP '2024-03-25 10:05:00', 150.75, 7, 'Visa', '123456', NULL);
INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, sequencial_pedido, valor)
  VALUES (9100, 9101, 100.75), (9101, 9101, 50.00);
