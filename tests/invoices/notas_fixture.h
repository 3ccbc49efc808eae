#pragma once
// The incoming-invoice tests' rows.

namespace brexa::teste {

// Two companies, a supplier and a customer, three categories (one restricted, one of customer
// returns) and one invoice per case of the browser's filters.
inline const char* const kFixture = R"SQL(
INSERT INTO brexa_fis.pais (id_pais, codigo_pais, codigo_bacen, nome) VALUES (1, 55, 1058, 'Brasil');
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, uf, id_pais)
  VALUES (1, 'Frigorífico Modelo Ltda', 'SP', 1), (2, 'Filial Modelo Ltda', 'RS', 1);
INSERT INTO brexa.config_brexa (ativa_log_auditoria, codigo_pais_empresa) VALUES (0, 1058);
INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara) VALUES (1, 'Real', '###,###,##0.00');
INSERT INTO brexa_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35), ('RS', 'Rio Grande do Sul', 43);
INSERT INTO brexa_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
  VALUES (1, '55', 'Nota Fiscal Eletrônica', 1);
INSERT INTO brexa_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, utiliza_permissao_usuario, devolucao, id_modelo_documento_efd)
  VALUES (10, 'Compras', 0, 0, 1), (11, 'Restrita', 1, 0, 1), (12, 'Devolução de clientes', 0, 1, 1);
INSERT INTO brexa_ven.entidade (id_entidade, razao_social, simples_nacional)
  VALUES (1000, 'Fornecedor Um Ltda', 1), (2000, 'Cliente Dois Ltda', 0);
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade)
  VALUES (100, 'Fornecedor Um Ltda', '11.111.111/0001-11', 'RS', 1000);
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade)
  VALUES (200, 'Cliente Dois Ltda', '22.222.222/0001-22', 'SP', 2000);
INSERT INTO brexa_ven.transportadora (sequencial_transportadora, razao_social)
  VALUES (1, 'Transportes Um'), (2, 'Transportes Dois');
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, situacao, emitente, forma_emissao, usuario_criacao, data_criacao)
  VALUES (500, 'A', 0, 5, 'ANA', '2024-03-10 14:35:00');
INSERT INTO brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencial_evento) VALUES (1, 500, 1), (2, 500, 2);
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_cliente, codigo_indice, id_nota_fiscal,
   data_baixa_divergencia, sequencial_transportadora, total_produtos, frete, descontos, despesas_acessorias)
VALUES
  (1, 1, 1, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, NULL, 1, 500, NULL, 1, 0, 12.34, 1.11, 2.22),
  (2, 1, 2, '1', 'NFE', '2024-03-09', '2024-03-10', 'C', 'M', 10, 100, NULL, 1, NULL, NULL, 1, 0, 0, 0, 0),
  (3, 1, 3, '1', 'NFE', '2024-03-09', '2024-03-11', 'R', 'M', 10, 100, NULL, 1, NULL, NULL, 1, 50, 5, 0, 0),
  (4, 1, 4, '1', 'NFE', '2024-03-09', '2024-03-11', 'D', 'M', 10, 100, NULL, 1, NULL, '2024-03-12 10:00', 1, 0, 0, 0, 0),
  (5, 1, 5, '1', 'NFE', '2024-03-09', '2024-03-11', 'C', 'M', 10, 100, NULL, 1, NULL, '2024-03-12 10:00', 1, 0, 0, 0, 0),
  (6, 1, 6, '1', 'NFE', '2024-03-09', '2024-03-12', 'A', 'M', 10, 100, NULL, 1, NULL, NULL, 1, 0, 0, 0, 0),
  (7, 2, 7, '1', 'NFE', '2024-03-09', '2024-03-12', 'F', 'F', 10, 100, NULL, 1, NULL, NULL, 1, 0, 0, 0, 0),
  (8, 1, 8, '1', 'NFE', '2024-03-09', '2024-03-12', 'F', 'M', 11, 100, NULL, 1, NULL, NULL, 1, 0, 0, 0, 0),
  (9, 1, 9, '1', 'NFE', '2024-03-09', '2024-03-13', 'F', 'M', 12, NULL, 200, 1, NULL, NULL, 1, 0, 0, 0, 0),
  (10, 1, 10, '1', 'NFE', '2018-11-03', '2018-11-04', 'F', 'D', 10, 100, NULL, 1, NULL, NULL, 2, 0, 0, 0, 0),
  (11, 1, 11, '1', 'NFE', '2024-03-09', '2024-03-13', 'V', 'M', 10, 100, NULL, 1, NULL, NULL, 1, 0, 0, 0, 0);
INSERT INTO brexa_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente) VALUES (77, 9, 200);
INSERT INTO brexa_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, valor_mercadoria, valor_ipi, valor_icms_st)
  VALUES (1, 1, 100.10, 10.01, 0), (2, 1, 200.25, 0, 5.50);
INSERT INTO brexa_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, valor_total)
  VALUES (1, 7, 1000.00), (2, 7, 500.50);
)SQL";

} // namespace brexa::teste
