/*
 * Holds the SQL seed script shared by the payable-title tests as one inline raw-string constant,
 * run before each test's own rows. Titles 11 to 18 take their dates from current_date, so which
 * titles are open, overdue or settled stays the same on any day the tests run. The final setval
 * leaves the title sequence at 100, so keys drawn from it start at 101, above every fixed key
 * here. Tests that select keys above 100 therefore find only what they created.
 */
#pragma once
// The payable-title tests' rows: two companies, currencies with quotations, species and who may use
// them, suppliers, parameters, and titles in every situation the list tells apart.
namespace brexa::teste {

// Worked cases: title 12 fell due 10 days ago with nothing paid, so it is overdue. Title 13 has
// valor_pago equal to its 300.00 and a settlement date. Titles 14 and 15 are approved ('A') and
// each has an approval row; 15 belongs to company 2, whose parameters set altera_titulo_pagar to
// 1. Title 17 is in index 2, quoted at 5.1234, with species 2, created by OPERADOR2, who is listed
// for species 2 and 3 only. Title 18's note repeats an 18-character phrase 40 times, 720
// characters.
inline const char* const kTitulos = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Modelo Ltda', 1),
  (2, 'Filial Modelo Ltda', 1);
INSERT INTO brexa.config_brexa (ativa_log_auditoria, moeda_nacional, moeda_estrangeira1, aprovacao_pagamento)
  VALUES (0, 1, 2, 1);
INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (1, 'Real', '###,###,##0.00', 'R$'),
  (2, 'Dólar', '###,###,##0.00', 'US$');
INSERT INTO brexa_fin.valor_indice (codigo_indice, data, valor) VALUES (2, DATE '2000-01-01', 5.1234);
INSERT INTO brexa_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
  VALUES (1, 'DUP', 'Duplicata'), (2, 'TIT', 'Título'), (3, 'XYZ', 'Outra');
INSERT INTO brexa_fin.especie_titulo_usuario (id_especie_titulo, usuario)
  VALUES (1, 'OPERADOR'), (2, 'OPERADOR'), (3, 'OPERADOR'), (2, 'OPERADOR2'), (3, 'OPERADOR2');
INSERT INTO brexa_rh.funcionario (username, visualizar_titulo_pagar) VALUES ('OPERADOR', 1);
INSERT INTO brexa_ven.entidade (id_entidade, razao_social, ativa) VALUES (1000, 'Fornecedor Um Ltda', 1);
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, id_entidade, situacao)
  VALUES (100, 'Fornecedor Um Ltda', 'Um', '11.111.111/0001-11', 1000, 'A');
INSERT INTO brexa_fin.parametros (codigo_empresa, altera_titulo_pagar, codigo_empresa_local_tit_pagar)
  VALUES (1, 0, 1), (2, 1, 1);
INSERT INTO brexa_fin.banco (codigo_banco, nome) VALUES (237, 'Bradesco');
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, origem, situacao_aprovacao,
   sequencial_especie_titulo, numero_titulo_banco, usuario_criacao, data_baixa, observacao, modalidade_pagamento,
   tipo_desconto, desconto, despesas, abatimento, multa, mora_diaria)
VALUES
  (11, 1, 1, 100, 'ABERTO', current_date, current_date + 10, current_date + 10, 1, 100.00, 0, 'D', 'N', 1, '.',
   'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0),
  (12, 1, 1, 100, 'VENCIDO', current_date - 20, current_date - 10, current_date - 10, 1, 200.00, 0, 'D', 'N', 1, '.',
   'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0),
  (13, 1, 1, 100, 'LIQUIDADO', current_date - 20, current_date - 5, current_date - 5, 1, 300.00, 300.00, 'D', 'N', 1,
   '.', 'OPERADOR', current_date - 5, NULL, '00', 'P', 0, 0, 0, 0, 0),
  (14, 1, 1, 100, 'APROVADO', current_date, current_date + 30, current_date + 30, 1, 400.00, 0, 'D', 'A', 1, '.',
   'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0),
  (15, 2, 1, 100, 'APROVADO2', current_date, current_date + 30, current_date + 30, 1, 500.00, 0, 'D', 'A', 1, '.',
   'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0),
  (16, 1, 1, 100, 'NOTA', current_date, current_date + 30, current_date + 30, 1, 600.00, 0, 'M', 'N', 1, '.',
   'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0),
  (17, 1, 1, 100, 'DOLAR', current_date, current_date + 30, current_date + 30, 2, 700.00, 0, 'D', 'N', 2, '.',
   'OPERADOR2', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0),
  (18, 1, 1, 100, 'LONGA', current_date, current_date + 30, current_date + 30, 1, 800.00, 0, 'D', 'N', 1, '.',
   'OPERADOR', NULL, repeat('Observação longa. ', 40), '00', 'P', 0, 0, 0, 0, 0);
INSERT INTO brexa_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data)
  VALUES (1, 14, 'A', 'OPERADOR', '2024-03-10 10:00'), (2, 15, 'A', 'OPERADOR', '2024-03-10 10:00');
SELECT setval('brexa_fin.sq_titulo_pagar', 100);
)SQL";

} // namespace brexa::teste
