-- Demo allocation tables of the invoice's cost distribution.
INSERT INTO brexa_ger.tabela_rateio (id_tabela_rateio, descricao)
  VALUES (1, 'Rateio administrativo'), (2, 'Rateio da fazenda')
  ON CONFLICT DO NOTHING;
