-- Demo of the invoice's cost distribution: the cost system covers the invoices typed in the
-- materials module, every one of them distributed to the cent (the use-and-consumption ones as
-- the invoice demo left them, the others to third-party services), one with an approved title,
-- and allocation tables whose shares fill the lines.
UPDATE brexa.config_brexa
   SET data_sistema_custo_ne = (SELECT min(data_entrada) FROM brexa_mat.nota_entrada WHERE origem = 'M');

INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                          codigo_objeto_custo, codigo_conta_contabil, valor, origem)
SELECT nextval('brexa_mat.sq_nota_entrada_custo'), n.sequencial_nota_entrada, '3601', 50, 3601,
       n.valor_total - coalesce((SELECT sum(c.valor) FROM brexa_mat.nota_entrada_custo c
                                  WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada), 0), 'M'
  FROM brexa_mat.nota_entrada n
 WHERE n.origem = 'M'
   AND coalesce(n.valor_total, 0) <> coalesce((SELECT sum(c.valor) FROM brexa_mat.nota_entrada_custo c
                                                WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada), 0);

-- The first distributed use-and-consumption invoice has its title approved: its lines can no
-- longer be changed by a clerk without the right to change approved distributions.
UPDATE brexa_fin.titulo_pagar t
   SET situacao_aprovacao = 'A', origem = 'M'
 WHERE t.sequencial_nota_entrada = (SELECT min(n.sequencial_nota_entrada) FROM brexa_mat.nota_entrada n
                                     WHERE n.origem = 'M' AND n.sequencial_categoria_entrada = 3
                                       AND EXISTS (SELECT 1 FROM brexa_fin.titulo_pagar x
                                                    WHERE x.sequencial_nota_entrada = n.sequencial_nota_entrada));
INSERT INTO brexa_rh.funcionario (username, permite_excluir_distrib_fin, alterar_distribuicao)
  VALUES ('OPERADOR', 1, 0), ('OPERADOR2', 1, 0)
  ON CONFLICT (username) DO UPDATE SET permite_excluir_distrib_fin = excluded.permite_excluir_distrib_fin;

INSERT INTO brexa_ger.tabela_rateio (id_tabela_rateio, descricao)
  VALUES (1, 'Rateio administrativo'), (2, 'Rateio da produção')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
                                          codigo_objeto_custo, codigo_conta_contabil, percentual)
  VALUES (1, 1, '3601', 50, 3601, 60), (2, 1, '3501', 60, 3501, 40),
         (3, 2, '3101', 10, 3101, 50), (4, 2, '3101', 20, 3101, 30), (5, 2, '3101', 30, 3101, 20)
  ON CONFLICT DO NOTHING;
