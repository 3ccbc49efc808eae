/*
 * Holds the SQL seed script for the payables receipt tests as a raw string literal, so its quotes
 * and accented text need no escaping. Rows come before the rows that cite their keys: the company,
 * index and species precede the titles, suppliers 100 and 200 precede titles 11/12 and 21/22, bank
 * movements 1 to 4 precede the payments that carry them, and payment 7 precedes its reversal. As
 * an inline variable in a header, the constant has one definition however many test files include
 * it.
 */
#pragma once
// The receipts' rows: a company, two suppliers (a company and a person) with two titles each,
// settlement types of the payables and one that is not, a bank account, payments on one date
// (three on one title's day, two of them of one title), an invoice payment, a reversal, and a
// title of 13-digit amounts.
namespace brexa::teste {

inline const char* const kRecibos = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, endereco, numero, cidade, cep, uf, telefone, cgc,
  tipo_pessoa, inscricao_estadual, codigo_indice)
  VALUES (1, 'Frigorífico Modelo Ltda', 'Av. Central', '1000', 'Campo Grande', '79000-000', 'MS', '(67) 3333-4444',
          '12345678000195', 'J', '283456789', 1);
INSERT INTO brexa.config_brexa (ativa_log_auditoria, moeda_nacional, moeda_estrangeira1, aprovacao_pagamento,
  recibo_titulo_pagar, imprime_recibo_pagar) VALUES (0, 1, 2, 0, 1, 'LAYOUT_B');
INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (1, 'Real', '###,###,##0.00', 'R$');
INSERT INTO brexa_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO brexa_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'OPERADOR'), (1, 'LEITOR');
INSERT INTO brexa_rh.funcionario (username, visualizar_titulo_pagar) VALUES ('OPERADOR', 1), ('LEITOR', 1);
INSERT INTO brexa_fin.parametros (codigo_empresa, altera_titulo_pagar, codigo_empresa_local_tit_pagar) VALUES (1, 0, 1);
INSERT INTO brexa_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
  (1, 'Cheque', 1, 'B'), (2, 'Dinheiro', 1, 'C'), (29, 'PIX', 1, 'B'), (9, 'Compensação', 1, 'X'), (5, 'Recebimento', 0, 'B');
INSERT INTO brexa_fin.banco (codigo_banco, nome) VALUES (237, 'Bradesco');
INSERT INTO brexa_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 237, '1234');
INSERT INTO brexa_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta) VALUES (1, 1, '5678-9');
INSERT INTO brexa_fin.movimento_bancario (id_movimento_bancario, sequencial_conta_corrente, especie, documento)
  VALUES (1, 1, 'CHQ', '000101'), (2, 1, 'CHQ', '000102'), (3, 1, 'TED', '000103'), (4, 1, 'CHQ', '000104');
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, endereco, numero, cidade, uf, fone,
  codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente)
  VALUES (100, 'Fornecedor Um Ltda', '11222333000181', 'J', 'Rua das Flores', '10', 'Dourados', 'MS', '(67) 3421-0000',
          237, '1234', '5', '99887', '1'),
         (200, 'Maria da Silva', '12345678909', 'F', 'Rua B', '20', 'Corumbá', 'MS', '(67) 3231-0000',
          NULL, NULL, NULL, NULL, NULL);
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, origem, situacao_aprovacao,
   sequencial_especie_titulo, data_baixa, codigo_tipo_baixa, observacao, multa, mora_diaria, desconto, abatimento)
VALUES
  (11, 1, 1, 100, 'NF-11', DATE '2026-03-01', DATE '2026-03-10', DATE '2026-03-10', 1, 1000.00, 1000.00, 'D', 'N', 1,
   DATE '2026-03-10', 1, 'Compra de gado', 0, 0, 0, 0),
  (12, 1, 1, 100, 'NF-12', DATE '2026-03-02', DATE '2026-03-10', DATE '2026-03-10', 1, 500.00, 300.00, 'D', 'N', 1,
   NULL, 1, NULL, 0, 0, 0, 0),
  (21, 1, 1, 200, 'RC-21', DATE '2026-03-03', DATE '2026-03-10', DATE '2026-03-10', 1, 1000.00, 950.00, 'D', 'N', 1,
   NULL, 2, 'Frete', 0, 0, 0, 0),
  (22, 1, 1, 200, 'RC-22', DATE '2026-03-04', DATE '2026-03-12', DATE '2026-03-12', 1, 9999999999999.99,
   9999999999999.99, 'D', 'N', 1, DATE '2026-03-12', 2, NULL, 0, 0, 0, 0);
INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,
  codigo_indice, id_movimento_bancario, codigo_tipo_baixa) VALUES
  (1, 11, DATE '2026-03-05', 400.00, 1, 1, NULL),
  (2, 11, DATE '2026-03-10', 350.00, 1, 2, NULL),
  (3, 11, DATE '2026-03-10', 250.00, 1, 3, 29),
  (4, 12, DATE '2026-03-10', 300.00, 1, 4, NULL),
  (5, 21, DATE '2026-03-10', 950.00, 1, NULL, NULL),
  (6, 22, DATE '2026-03-12', 9999999999999.99, 1, NULL, NULL),
  (7, 21, DATE '2026-03-08', 80.00, 1, NULL, NULL);
-- The 80,00 of 08/03 was reversed: nothing of it is paid.
INSERT INTO brexa_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_pagamento_titulo, sequencial_titulo_pagar,
  data_estorno, valor) VALUES (1, 7, 21, DATE '2026-03-09', 80.00);
)SQL";

} // namespace brexa::teste
