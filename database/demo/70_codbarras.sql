-- Demo bar-code types and maps: Bradesco (237), Itaú (341, its bank's default) and Banco do
-- Brasil (001), each with entries for the bar code and for the digitable line.
INSERT INTO brexa_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (70001, 237, 'Bradesco - boleto', 0), (70002, 341, 'Itaú - boleto', 1), (70003, 1, 'Banco do Brasil - boleto', 0)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.config_boleto (sequencial_config_boleto, codigo_banco, id_tipo_codbar, tipo, ordem, descricao,
                                     nome_campo, posicao, tamanho)
SELECT 70000 + row_number() OVER (), m.*
  FROM (VALUES
    (237, 70001, 0, 1, 'Banco', 'CODIGO_BANCO', 1, 3), (237, 70001, 0, 2, 'Moeda', 'MOEDA', 4, 1),
    (237, 70001, 0, 3, 'Dígito', 'DIGITO_CODIGO_BARRA', 5, 1), (237, 70001, 0, 4, 'Fator', 'FATOR_VENCIMENTO', 6, 4),
    (237, 70001, 0, 5, 'Valor', 'VALOR_DOCUMENTO', 10, 10), (237, 70001, 0, 6, 'Campo Livre', 'CAMPO_LIVRE', 20, 25),
    (237, 70001, 1, 7, 'Banco', 'CODIGO_BANCO', 1, 3), (237, 70001, 1, 8, 'Moeda', 'MOEDA', 4, 1),
    (237, 70001, 1, 9, 'Dígito', 'DIGITO_CODIGO_BARRA', 33, 1), (237, 70001, 1, 10, 'Fator', 'FATOR_VENCIMENTO', 34, 4),
    (237, 70001, 1, 11, 'Valor', 'VALOR_DOCUMENTO', 38, 10),
    (341, 70002, 0, 1, 'Banco', 'CODIGO_BANCO', 1, 3), (341, 70002, 0, 2, 'Valor', 'VALOR_DOCUMENTO', 10, 10),
    (341, 70002, 0, 3, 'Carteira', 'CARTEIRA', 20, 3), (341, 70002, 0, 4, 'Nosso Número', 'NOSSO_NUMERO', 23, 9),
    (341, 70002, 1, 5, 'Banco', 'CODIGO_BANCO', 1, 3), (341, 70002, 1, 6, 'Valor', 'VALOR_DOCUMENTO', 38, 10),
    (1, 70003, 0, 1, 'Banco', 'CODIGO_BANCO', 1, 3), (1, 70003, 0, 2, 'Valor', 'VALOR_DOCUMENTO', 10, 10),
    (1, 70003, 1, 3, 'Banco', 'CODIGO_BANCO', 1, 3), (1, 70003, 1, 4, 'Valor', 'VALOR_DOCUMENTO', 38, 10)
  ) AS m(codigo_banco, id_tipo_codbar, tipo, ordem, descricao, nome_campo, posicao, tamanho)
ON CONFLICT DO NOTHING;
SELECT setval('brexa_fin.sq_tipo_codbar', 70100), setval('brexa_fin.sq_config_boleto', 70100);
