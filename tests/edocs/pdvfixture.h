#pragma once
// The point-of-sale rows the coupon tests start from: a company with its point-of-sale
// parameters, a station with SAT settings, products, payment forms and card operators, and
// coupons in typing: 601 anonymous with a card through the terminal and cash with change, 602 to
// a named customer with e-mail, values at the columns' limits.
#include <QString>

inline QString FixturePDV(quint16 portaManager, quint16 portaSAT) {
    return QStringLiteral(
               "INSERT INTO brexa_pdv.empresa (codigo_empresa, cgc, razao_social, nome_fantasia, inscricao_estadual, "
               "endereco, numero, bairro, cidade, codigo_ibge, uf, cep, fone, regime_tributario) VALUES "
               "(81, '12.345.678/0001-95', 'Mercado Ágil Ltda', 'Ágil', '123.456.789.110', ' Rua Um ', '', 'Centro', "
               "'Campinas', '3509502', 'SP', '13010-000', '(19) 3232-1000', 3);"
               "INSERT INTO brexa_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
               "edoc_senha, edoc_delimitador, edoc_motivos_contingencia, identificacao_ambiente_nfce, sat_delimitador, "
               "cnpj_software_house, cnpj_resp_tecnico, nome_resp_tecnico) VALUES (81, '127.0.0.1', '%1', 'G1', "
               "'caixa', 'S3nh@Edoc', '|', 'queda;;sem internet', 1, '|', '99888777000166', '99888777000166', "
               "'Suporte');"
               "INSERT INTO brexa_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao, sat_ip, "
               "sat_porta, sat_serie, sat_versao, sat_id_modelo_documento, sat_sign_ac) VALUES (7, 81, 'Caixa 7', 'L', "
               "'127.0.0.1', '%2', '900001', '0.07', '59', 'SGR-SAT-ASSINATURA');"
               "INSERT INTO brexa_pdv.pdv (sequencial_pdv, codigo_empresa) VALUES (8, 81);"
               "INSERT INTO brexa_pdv.natureza_operacao VALUES ('5102', 'Venda de mercadoria adquirida'), "
               "('5405', 'Venda com ST');"
               "INSERT INTO brexa_pdv.produto VALUES (1, 'P001', 'ÁGUA ÉÜ Nº 1', 'UN', '7891234567895', '2201.10.00', "
               "'03.001.00'), (2, 'P002', 'Bovino inteiro', 'KG', NULL, '0102.29.90', NULL);"
               "INSERT INTO brexa_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz) VALUES "
               "(1, 'Dinheiro', '01'), (3, 'Crédito', '03'), (5, 'Crediário', '05');"
               "INSERT INTO brexa_pdv.cartao_operadora VALUES (1, 'Cielo VISA Crédito', '01.027.058/0001-91');"
               "INSERT INTO brexa_pdv.cliente (id_cliente, razao_social, endereco, numero, bairro, cidade, codigo_ibge, "
               "uf, cep, fone) VALUES (9, 'José da Silva', 'Av. Brasil', '', 'Jardim', 'SÃO PAULO', '3550308', 'SP', "
               "'01000-000', '11 5555-0000');"
               "INSERT INTO brexa_pdv.cupom (id_cupom, codigo_empresa, situacao, chave_acesso, numero_cupom, serie, "
               "sequencial_pdv, criacao_user, criacao_data, tipo_emissao_nfce, data_emissao, cpf, valor_troco, "
               "valor_aproximado_tributos, valor_total_tributos) VALUES "
               "(601, 81, 'D', '35240312345678000195650010000006011000006019', 601, '1', 7, 'CAIXA7', "
               "brexa.sysdate() - interval '1 hour', 1, brexa.sysdate() - interval '1 hour', '00000000000', 7.50, 0, "
               "12.34);"
               "INSERT INTO brexa_pdv.cupom (id_cupom, codigo_empresa, situacao, chave_acesso, numero_cupom, serie, "
               "sequencial_pdv, criacao_user, criacao_data, tipo_emissao_nfce, data_emissao, cpf, id_cliente, email, "
               "valor_troco) VALUES (602, 81, 'D', '35240312345678000195650010000006021000006024', 602, '1', 7, "
               "'CAIXA7', brexa.sysdate() - interval '1 hour', 1, brexa.sysdate() - interval '1 hour', "
               "'12345678909', 9, 'jose@exemplo.com.br', 0);"
               "INSERT INTO brexa_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, "
               "codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, valor_desconto, icms_cst, origem, "
               "icms_base_calculo, icms_aliquota, icms_valor, pis_cst, pis_base_calculo, pis_aliquota, pis_valor, "
               "cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor, valor_aproximado_tributos) VALUES "
               "(60101, 601, 1, 1, '5102', 1.2345, 9999999999999.99, 9999999999999.99, 0.10, '000', 0, 100.00, 18, "
               "18.00, '01', 100.00, 1.65, 1.65, '03', 0, 0, 0.76, 3.21),"
               "(60102, 601, 2, 2, '5405', 2.5000, 10.00, 25.00, 0, '060', 9, 0, 0, 0, '03', 0, 0, 0.41, '03', 0, "
               "0, 0.76, 0),"
               "(60201, 602, 1, 1, '5102', 1, 5.00, 5.00, 0, '102', 0, 0, 0, 0, '49', 5.00, 1.65, 0.08, '49', 5.00, "
               "7.6, 0.38, 0);"
               "INSERT INTO brexa_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, "
               "id_cartao_operadora, origem, valor, protocolo_autorizacao) VALUES "
               "(1, 601, 3, 1, 'T', 9999999999999.99, 'AUT123'), (2, 601, 1, NULL, 'M', 20.00, NULL), "
               "(3, 601, 3, 1, 'T', 1.00, 'AUT999'), (4, 602, 5, NULL, NULL, 5.00, NULL);"
               "INSERT INTO brexa_pdv.tef_operacao VALUES (1, 1, 'CRT'), (2, 3, 'CRT'), (3, 3, 'CNC');")
        .arg(portaManager)
        .arg(portaSAT);
}
