-- Demo data of the incoming invoices: two companies (a meat packer in São Paulo and its branch in
-- Paraná), their suppliers, producers and customers, categories, models, CFOPs and tax codes,
-- and 360 invoices over the last three months (some thirty of them today) in every situation,
-- with goods, livestock, described and return items, tax lines, withholdings, titles, orders,
-- freight links, divergences, correction letters and history. Everything follows from the
-- invoice's number n by fixed formulas, so every load gives the same rows, dated from the day
-- of the load.

-- Loading writes the history itself.
SET session_replication_role = replica;

-- --- Helpers of this load ----------------------------------------------------------------------

-- Modulo-11 check digit with weights 2 to 9 from the right (CNPJ and access keys).
CREATE FUNCTION pg_temp.dv11(p text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s % 11 < 2 THEN '0' ELSE (11 - s % 11)::text END
    FROM (SELECT sum(substr(reverse(p), i, 1)::int * (2 + (i - 1) % 8)) s
            FROM generate_series(1, length(p)) i) x
$$;
-- A CNPJ from its first twelve digits.
CREATE FUNCTION pg_temp.cnpj(p12 text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT p12 || d1 || pg_temp.dv11(p12 || d1) FROM (SELECT pg_temp.dv11(p12) d1) x
$$;
-- A CPF from its first nine digits.
CREATE FUNCTION pg_temp.cpf(p9 text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  WITH d1 AS (SELECT CASE WHEN s % 11 < 2 THEN 0 ELSE 11 - s % 11 END v
                FROM (SELECT sum(substr(p9, i, 1)::int * (11 - i)) s FROM generate_series(1, 9) i) x),
       d2 AS (SELECT CASE WHEN s % 11 < 2 THEN 0 ELSE 11 - s % 11 END v
                FROM (SELECT sum(substr(p9 || (SELECT v FROM d1), i, 1)::int * (12 - i)) s
                        FROM generate_series(1, 10) i) x)
  SELECT p9 || (SELECT v FROM d1) || (SELECT v FROM d2)
$$;
-- An NF-e or CT-e access key: state, year and month of issue, issuer, model, series, number,
-- emission mode, code and check digit.
CREATE FUNCTION pg_temp.chave(p_uf int, p_emissao date, p_emitente text, p_modelo int, p_serie int,
                              p_numero numeric, p_forma int, p_codigo int) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT k || pg_temp.dv11(k)
    FROM (SELECT lpad(p_uf::text, 2, '0') || to_char(p_emissao, 'YYMM') || lpad(p_emitente, 14, '0')
                 || lpad(p_modelo::text, 2, '0') || lpad(p_serie::text, 3, '0') || lpad(p_numero::text, 9, '0')
                 || p_forma::text || lpad(p_codigo::text, 8, '0') k) x
$$;

-- --- Companies, countries, configuration, permissions -------------------------------------------

INSERT INTO brexa_fis.pais (id_pais, codigo_pais, codigo_bacen, nome)
  VALUES (1, 55, 1058, 'Brasil'), (2, 595, 5860, 'Paraguai') ON CONFLICT DO NOTHING;
UPDATE brexa_fis.empresa SET cgc = pg_temp.cnpj('123456780001'), uf = 'SP', id_pais = 1, incide_ipi = 1
 WHERE codigo_empresa = 1;
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, id_pais, incide_ipi)
  VALUES (2, 'Frigorífico Demonstração Ltda - Filial Paraná', 'FRIGORIFICO', pg_temp.cnpj('123456780002'), 'PR', 1, 1)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2) ON CONFLICT DO NOTHING;
UPDATE brexa.config_brexa SET plano_contas_unificado = 0, documento_nota_entrada = 1, visualiza_numero_complemento = 0,
       utiliza_objeto_custo_entrada = 1, gerar_item_entrada = 0, data_sistema_custo_ne = NULL, aprovacao_pagamento = 1;
-- The second clerk works only for the head office.
INSERT INTO brexa.empresa_usuario (usuario, codigo_empresa) VALUES ('OPERADOR2', 1) ON CONFLICT DO NOTHING;
INSERT INTO brexa_rh.funcionario (username, cte_permitir_faturar, alterar_valor_nota)
  VALUES ('OPERADOR', 1, 1), ('OPERADOR2', 0, 0)
  ON CONFLICT (username) DO UPDATE SET alterar_valor_nota = excluded.alterar_valor_nota;
INSERT INTO brexa_ven.parametros (codigo_empresa, serie_nota_fiscal, especie_nota_fiscal, controla_numeracao_nota,
                                  limite_quebra_peso, versao_xml_nfe)
  VALUES (1, '1', 'NFE', 1, 0.5, '4.00'), (2, '2', 'NFE', 1, 0.5, '4.00') ON CONFLICT DO NOTHING;
INSERT INTO brexa_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao, isenta_ipi)
  VALUES (1, 3, 5, 0), (2, 3, 5, 0);
INSERT INTO brexa_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento)
  VALUES (1, '999-999-9999999;0;_'), (2, '999-999-9999999;0;_');

-- --- Places ------------------------------------------------------------------------------------------

INSERT INTO brexa_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES
  ('AC', 'Acre', 12), ('AL', 'Alagoas', 27), ('AM', 'Amazonas', 13), ('AP', 'Amapá', 16), ('BA', 'Bahia', 29),
  ('CE', 'Ceará', 23), ('DF', 'Distrito Federal', 53), ('ES', 'Espírito Santo', 32), ('GO', 'Goiás', 52),
  ('MA', 'Maranhão', 21), ('MG', 'Minas Gerais', 31), ('MS', 'Mato Grosso do Sul', 50), ('MT', 'Mato Grosso', 51),
  ('PA', 'Pará', 15), ('PB', 'Paraíba', 25), ('PE', 'Pernambuco', 26), ('PI', 'Piauí', 22), ('PR', 'Paraná', 41),
  ('RJ', 'Rio de Janeiro', 33), ('RN', 'Rio Grande do Norte', 24), ('RO', 'Rondônia', 11), ('RR', 'Roraima', 14),
  ('RS', 'Rio Grande do Sul', 43), ('SC', 'Santa Catarina', 42), ('SE', 'Sergipe', 28), ('SP', 'São Paulo', 35),
  ('TO', 'Tocantins', 17), ('EX', 'Exterior', 99)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf) VALUES
  (3550308, 'São Paulo', 'SP'), (3509502, 'Campinas', 'SP'), (3541406, 'Presidente Prudente', 'SP'),
  (3543402, 'Ribeirão Preto', 'SP'), (3549805, 'São José do Rio Preto', 'SP'), (3502804, 'Araçatuba', 'SP'),
  (3506003, 'Bauru', 'SP'), (4106902, 'Curitiba', 'PR'), (4113700, 'Londrina', 'PR'), (4115200, 'Maringá', 'PR'),
  (3106200, 'Belo Horizonte', 'MG'), (3170206, 'Uberlândia', 'MG'), (4314902, 'Porto Alegre', 'RS'),
  (4305108, 'Caxias do Sul', 'RS'), (4205407, 'Florianópolis', 'SC'), (4209102, 'Joinville', 'SC'),
  (5002704, 'Campo Grande', 'MS'), (5208707, 'Goiânia', 'GO'), (5103403, 'Cuiabá', 'MT'),
  (3304557, 'Rio de Janeiro', 'RJ'), (5003207, 'Corumbá', 'MS')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.cep (cep, codigo_cidade) VALUES
  ('19010-000', 3541406), ('16010-000', 3502804), ('15010-000', 3549805), ('79002-000', 5002704), ('79300-000', 5003207)
  ON CONFLICT DO NOTHING;

-- --- Document models, electricity codes, freight and transport modalities -----------------------------

INSERT INTO brexa_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) VALUES
  (1, '01', 'Nota Fiscal', 0), (2, '1B', 'Nota Fiscal Avulsa', 0), (3, '04', 'Nota Fiscal de Produtor', 0),
  (4, '06', 'Nota Fiscal/Conta de Energia Elétrica', 0), (5, '21', 'Nota Fiscal de Serviço de Comunicação', 0),
  (6, '22', 'Nota Fiscal de Serviço de Telecomunicação', 0),
  (7, '28', 'Nota Fiscal/Conta de Fornecimento de Gás Canalizado', 0),
  (8, '29', 'Nota Fiscal/Conta de Fornecimento de Água Canalizada', 0), (9, '55', 'Nota Fiscal Eletrônica', 1),
  (10, '57', 'Conhecimento de Transporte Eletrônico', 1), (11, '65', 'Nota Fiscal de Consumidor Eletrônica', 1),
  (12, '67', 'Conhecimento de Transporte Eletrônico para Outros Serviços', 1),
  (13, 'SE', 'Nota Fiscal de Serviços', 0)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fis.dominio_energia (dominio, codigo, descricao) VALUES
  ('TIPO_LIGACAO', 1, 'Monofásico'), ('TIPO_LIGACAO', 2, 'Bifásico'), ('TIPO_LIGACAO', 3, 'Trifásico'),
  ('GRUPO_TENSAO', 1, 'A1 - Alta Tensão (230 kV ou mais)'), ('GRUPO_TENSAO', 2, 'A2 - Alta Tensão (88 a 138 kV)'),
  ('GRUPO_TENSAO', 3, 'A3 - Alta Tensão (69 kV)'), ('GRUPO_TENSAO', 4, 'A3a - Alta Tensão (30 a 44 kV)'),
  ('GRUPO_TENSAO', 5, 'A4 - Alta Tensão (2,3 a 25 kV)'), ('GRUPO_TENSAO', 6, 'AS - Alta Tensão Subterrâneo'),
  ('GRUPO_TENSAO', 7, 'B1 - Residencial'), ('GRUPO_TENSAO', 8, 'B1 - Residencial Baixa Renda'),
  ('GRUPO_TENSAO', 9, 'B2 - Rural'), ('GRUPO_TENSAO', 10, 'B2 - Cooperativa de Eletrificação Rural'),
  ('GRUPO_TENSAO', 11, 'B2 - Serviço Público de Irrigação'), ('GRUPO_TENSAO', 12, 'B3 - Demais Classes'),
  ('GRUPO_TENSAO', 13, 'B4a - Iluminação Pública - rede de distribuição'),
  ('GRUPO_TENSAO', 14, 'B4b - Iluminação Pública - bulbo de lâmpada');

INSERT INTO brexa_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES
  (0, 'Contratação do Frete por conta do Remetente (CIF)'), (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
  (2, 'Contratação do Frete por conta de Terceiros'), (3, 'Transporte Próprio por conta do Remetente'),
  (4, 'Transporte Próprio por conta do Destinatário'), (9, 'Sem Ocorrência de Transporte')
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_mat.modalidade_transporte
  (id_modalidade_transporte, codigo_modalidade_transporte, descricao_modalidade_transp, utiliza_placa) VALUES
  (1, 'ROD', 'Rodoviário', 1), (2, 'FER', 'Ferroviário', 0), (3, 'AQU', 'Aquaviário', 0), (4, 'AER', 'Aéreo', 0),
  (5, 'DUT', 'Dutoviário', 0);

-- --- Tax codes ----------------------------------------------------------------------------------------

INSERT INTO brexa_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento)
VALUES
  ('000', 'Nacional - Tributada integralmente', 1, 0, 0, 0),
  ('010', 'Nacional - Tributada e com cobrança do ICMS por substituição tributária', 1, 1, 0, 0),
  ('020', 'Nacional - Com redução de base de cálculo', 1, 0, 1, 0),
  ('030', 'Nacional - Isenta ou não tributada e com cobrança do ICMS por substituição tributária', 2, 1, 0, 0),
  ('040', 'Nacional - Isenta', 2, 0, 0, 0),
  ('041', 'Nacional - Não tributada', 3, 0, 0, 0),
  ('050', 'Nacional - Suspensão', 3, 0, 0, 0),
  ('051', 'Nacional - Diferimento', 3, 0, 0, 1),
  ('060', 'Nacional - ICMS cobrado anteriormente por substituição tributária', 3, 0, 0, 0),
  ('070', 'Nacional - Com redução de base de cálculo e cobrança do ICMS por substituição tributária', 1, 1, 1, 0),
  ('090', 'Nacional - Outras', 3, 0, 0, 0),
  ('100', 'Estrangeira (importação direta) - Tributada integralmente', 1, 0, 0, 0),
  ('200', 'Estrangeira (adquirida no mercado interno) - Tributada integralmente', 1, 0, 0, 0)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao,
                                               tributado_aliquota_zero) VALUES
  ('00', 'Entrada com recuperação de crédito', 'E', 1, 0), ('01', 'Entrada tributada com alíquota zero', 'E', 2, 1),
  ('02', 'Entrada isenta', 'E', 2, 0), ('03', 'Entrada não-tributada', 'E', 3, 0), ('04', 'Entrada imune', 'E', 3, 0),
  ('05', 'Entrada com suspensão', 'E', 3, 0), ('49', 'Outras entradas', 'E', 3, 0),
  ('50', 'Saída tributada', 'S', 1, 0), ('51', 'Saída tributada com alíquota zero', 'S', 2, 1),
  ('52', 'Saída isenta', 'S', 2, 0), ('53', 'Saída não-tributada', 'S', 3, 0), ('54', 'Saída imune', 'S', 3, 0),
  ('55', 'Saída com suspensão', 'S', 3, 0), ('99', 'Outras saídas', 'S', 3, 0)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, tributado_aliquota_zero, incide_custo_medio,
   permite_pessoa_fisica) VALUES
  (1, 'Operação Tributável com Alíquota Básica', 'S', 1, 0, 0, 1),
  (6, 'Operação Tributável a Alíquota Zero', 'S', 2, 1, 0, 1),
  (7, 'Operação Isenta da Contribuição', 'S', 2, 0, 0, 1),
  (49, 'Outras Operações de Saída', 'S', 3, 0, 0, 1),
  (50, 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno', 'E', 1, 0, 1, 0),
  (51, 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno', 'E', 1, 0, 1, 0),
  (60, 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno', 'E', 3, 0, 1, 1),
  (70, 'Operação de Aquisição sem Direito a Crédito', 'E', 2, 0, 0, 1),
  (71, 'Operação de Aquisição com Isenção', 'E', 2, 0, 0, 1),
  (72, 'Operação de Aquisição com Suspensão', 'E', 2, 0, 0, 1),
  (73, 'Operação de Aquisição a Alíquota Zero', 'E', 2, 1, 0, 1),
  (98, 'Outras Operações de Entrada', 'E', 3, 0, 0, 1)
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES
  (1, 'Aquisição de bens para revenda'), (2, 'Aquisição de bens utilizados como insumo'),
  (3, 'Aquisição de serviços utilizados como insumo'), (4, 'Energia elétrica e térmica, inclusive sob a forma de vapor'),
  (9, 'Armazenagem de mercadoria e frete na operação de venda'), (13, 'Outras operações com direito a crédito')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES
  (101, 'Crédito vinculado à receita tributada no mercado interno - Alíquota Básica'),
  (106, 'Crédito vinculado à receita tributada no mercado interno - Presumido da Agroindústria'),
  (201, 'Crédito vinculado à receita não tributada no mercado interno - Alíquota Básica')
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_fis.tipo_imposto (codigo_tipo_imposto, nome_imposto, entrada, retencao_fonte, tipo_aliquota_imp_retencao,
                                    permitir_todas_categorias) VALUES
  (1, 'ICMS', 1, 0, NULL, 1), (2, 'IPI', 1, 0, NULL, 1), (3, 'PIS', 1, 0, NULL, 1), (4, 'COFINS', 1, 0, NULL, 1),
  (5, 'ICMS Substituição Tributária', 1, 0, NULL, 1), (6, 'IRRF', 1, 1, 'P', 1),
  (7, 'PIS/COFINS/CSLL Retidos', 1, 1, 'P', 1), (8, 'INSS Retido', 1, 1, 'P', 0),
  (10, 'Contribuição do Produtor Rural', 1, 1, 'P', 0), (11, 'ISS', 1, 0, NULL, 1)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
  SELECT 1, codigo_tipo_imposto FROM brexa_fis.tipo_imposto ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (2, 1), (2, 6) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES
  (1, '1708', 'Remuneração de serviços profissionais prestados por pessoa jurídica'),
  (2, '5952', 'Retenção de CSLL, COFINS e PIS/PASEP'),
  (3, '8045', 'Comissões e corretagens pagas a pessoa jurídica')
  ON CONFLICT DO NOTHING;

-- NCMs of what the packer buys.
INSERT INTO brexa_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao) VALUES
  (1, '0102.29.90', '0102.29.90', 'Outros bovinos vivos'),
  (2, '3923.21.90', '3923.21.90', 'Sacos de polímeros de etileno'),
  (3, '4819.10.00', '4819.10.00', 'Caixas de papel ou cartão, ondulados'),
  (4, '2501.00.20', '2501.00.20', 'Sal a granel, sem agregados'),
  (5, '3920.10.99', '3920.10.99', 'Outras chapas e películas de polímeros de etileno'),
  (6, '4821.10.00', '4821.10.00', 'Etiquetas impressas de papel'),
  (7, '3923.10.90', '3923.10.90', 'Caixas e engradados de plástico'),
  (8, '0504.00.11', '0504.00.11', 'Tripas de bovinos'),
  (9, '1601.00.00', '1601.00.00', 'Enchidos e produtos semelhantes, de carne'),
  (10, '4402.90.00', '4402.90.00', 'Carvão vegetal'),
  (11, '2103.90.21', '2103.90.21', 'Condimentos e temperos compostos'),
  (12, '3402.20.00', '3402.20.00', 'Preparações para lavagem e limpeza'),
  (13, '4015.19.00', '4015.19.00', 'Luvas de borracha vulcanizada'),
  (14, '6401.92.00', '6401.92.00', 'Calçados impermeáveis cobrindo o tornozelo'),
  (15, '8211.92.10', '8211.92.10', 'Facas de lâmina fixa para açougue'),
  (16, '2710.19.21', '2710.19.21', 'Óleo diesel'),
  (17, '8482.10.10', '8482.10.10', 'Rolamentos de esferas'),
  (18, '4010.19.00', '4010.19.00', 'Correias transportadoras'),
  (19, '2814.10.00', '2814.10.00', 'Amoníaco anidro'),
  (20, '8421.21.00', '8421.21.00', 'Aparelhos para filtrar ou depurar água'),
  (21, '2309.90.90', '2309.90.90', 'Preparações para alimentação de animais'),
  (22, '8202.20.00', '8202.20.00', 'Folhas de serras de fita'),
  (23, '8422.40.90', '8422.40.90', 'Máquinas de embalar'),
  (24, '2716.00.00', '2716.00.00', 'Energia elétrica'),
  (25, '0201.30.00', '0201.30.00', 'Carnes desossadas de bovino, frescas ou refrigeradas'),
  (26, '0202.30.00', '0202.30.00', 'Carnes desossadas de bovino, congeladas')
  ON CONFLICT DO NOTHING;

-- CFOPs of entries (and the exits the returns name).
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES
  (1101, 'Compra para industrialização', 'DE', 'E'), (1102, 'Compra para comercialização', 'DE', 'E'),
  (1151, 'Transferência para industrialização', 'DE', 'E'), (1201, 'Devolução de venda de produção do estabelecimento', 'DE', 'E'),
  (1252, 'Compra de energia elétrica por estabelecimento industrial', 'DE', 'E'),
  (1352, 'Aquisição de serviço de transporte por estabelecimento industrial', 'DE', 'E'),
  (1403, 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária', 'DE', 'E'),
  (1407, 'Compra de mercadoria para uso ou consumo cuja mercadoria está sujeita ao regime de substituição tributária', 'DE', 'E'),
  (1556, 'Compra de material para uso ou consumo', 'DE', 'E'),
  (1933, 'Aquisição de serviço tributado pelo ISSQN', 'DE', 'E'), (1949, 'Outra entrada de mercadoria não especificada', 'DE', 'E'),
  (2101, 'Compra para industrialização', 'FE', 'E'), (2102, 'Compra para comercialização', 'FE', 'E'),
  (2151, 'Transferência para industrialização', 'FE', 'E'), (2201, 'Devolução de venda de produção do estabelecimento', 'FE', 'E'),
  (2352, 'Aquisição de serviço de transporte por estabelecimento industrial', 'FE', 'E'),
  (2403, 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária', 'FE', 'E'),
  (2407, 'Compra de mercadoria para uso ou consumo cuja mercadoria está sujeita ao regime de substituição tributária', 'FE', 'E'),
  (2556, 'Compra de material para uso ou consumo', 'FE', 'E'), (2949, 'Outra entrada de mercadoria não especificada', 'FE', 'E'),
  (3101, 'Compra para industrialização', 'EI', 'E'),
  (5101, 'Venda de produção do estabelecimento', 'DE', 'S'), (6101, 'Venda de produção do estabelecimento', 'FE', 'S')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao)
  SELECT b, c FROM (VALUES (2, 1101), (2, 2101), (2, 3101), (1, 1102), (1, 2102), (1, 1403), (1, 2403), (2, 1151),
                           (2, 2151), (4, 1252), (3, 1352), (3, 2352), (3, 1933), (13, 1201), (13, 2201)) v(b, c)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
  SELECT 101, c FROM unnest(ARRAY[1101, 2101, 3101, 1102, 2102, 1403, 2403, 1151, 2151, 1252, 1352, 2352, 1933, 1201, 2201]) c
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
  VALUES (106, 1101), (106, 2101) ON CONFLICT DO NOTHING;

INSERT INTO brexa_mat.observacao_imposto (sequencial_observacao_imposto, codigo_empresa, codigo_natureza_operacao,
                                          codigo_tipo_imposto, codigo_tipo_tributacao, aliquota, observacao) VALUES
  (1, NULL, 1101, 1, 3, NULL, 'ICMS diferido conforme o regulamento do ICMS do estado.'),
  (2, 1, 1101, 3, 1, 1.65, 'Crédito de PIS sobre insumos.'),
  (3, 1, 1101, 4, 1, 7.6, 'Crédito de COFINS sobre insumos.');

-- --- Currencies, commitments, cost objects, ledger accounts ----------------------------------------

INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara) VALUES
  (1, 'Real', 'R$ ###,###,##0.00'), (2, 'Dólar Comercial', 'US$ ###,###,##0.00') ON CONFLICT DO NOTHING;

INSERT INTO brexa_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES
  (3101, 'Matéria-prima e embalagens', 1, 1), (3102, 'Mercadorias para revenda', 1, 1),
  (3201, 'Manutenção de máquinas e instalações', 1, 1), (3301, 'Fretes sobre compras', 1, 1),
  (3401, 'Energia elétrica', 1, 1), (3501, 'Material de uso e consumo', 1, 1),
  (3601, 'Serviços de terceiros', 1, 1), (3901, 'Despesas antigas (desativado)', 0, 1),
  (3902, 'Provisões contábeis', 1, 0)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (10, 'Abate', 1), (20, 'Desossa', 1), (30, 'Embalagem', 1), (40, 'Expedição', 1), (50, 'Administração', 1),
  (60, 'Manutenção', 1), (90, 'Graxaria (desativada)', 0)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai,
                                      possui_centro_custo) VALUES
  (3000, 1, 3, 'Custos e despesas', NULL, 0),
  (3101, 1, 3101, 'Matéria-prima e embalagens', 3000, 1), (3102, 1, 3102, 'Mercadorias para revenda', 3000, 0),
  (3201, 1, 3201, 'Manutenção de máquinas e instalações', 3000, 1), (3301, 1, 3301, 'Fretes sobre compras', 3000, 1),
  (3401, 1, 3401, 'Energia elétrica', 3000, 1), (3501, 1, 3501, 'Material de uso e consumo', 3000, 1),
  (3601, 1, 3601, 'Serviços de terceiros', 3000, 1)
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (3101, 10), (3101, 20), (3101, 30), (3201, 60), (3301, 40), (3401, 10), (3401, 20), (3401, 30), (3501, 50),
  (3501, 60), (3601, 50)
  ON CONFLICT DO NOTHING;

-- --- Units, warehouses, materials, sales products -----------------------------------------------------

INSERT INTO brexa_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('UN', 'Unidade'), ('KG', 'Quilograma'), ('CX', 'Caixa'), ('PC', 'Peça'), ('PAR', 'Par'), ('L', 'Litro'),
  ('M', 'Metro'), ('KWH', 'Quilowatt-hora'), ('CB', 'Cabeça'), ('SV', 'Serviço');
INSERT INTO brexa_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
  (1, 'Almoxarifado Central', 1), (2, 'Embalagens', 1), (3, 'Manutenção', 1), (4, 'Curral de Recepção', 1),
  (5, 'Almoxarifado Curitiba', 2);

-- Materials: code, name, unit, classification, warehouse, type ('S' service), unit price.
CREATE TEMPORARY TABLE demo_material (codigo int PRIMARY KEY, nome text, unidade text, ncm int, almoxarifado int,
                                      tipo text, preco numeric);
INSERT INTO demo_material VALUES
  (1, 'Saco termoencolhível 30x50 cm', 'UN', 2, 2, 'M', 0.4523),
  (2, 'Caixa de papelão ondulado 60x40x20 cm', 'UN', 3, 2, 'M', 3.2150),
  (3, 'Sal grosso refinado', 'KG', 4, 1, 'M', 0.9480),
  (4, 'Filme stretch 500 mm', 'UN', 5, 2, 'M', 48.9000),
  (5, 'Etiqueta térmica adesiva 100x60 mm', 'UN', 6, 2, 'M', 0.0312),
  (6, 'Bandeja de plástico para cortes', 'UN', 7, 2, 'M', 0.1875),
  (7, 'Tripa natural bovina salgada', 'KG', 8, 1, 'M', 22.4000),
  (8, 'Linguiça toscana congelada', 'KG', 9, 1, 'M', 14.5000),
  (9, 'Carvão vegetal 5 kg', 'UN', 10, 1, 'M', 18.9000),
  (10, 'Tempero para churrasco 1 kg', 'UN', 11, 1, 'M', 6.4000),
  (11, 'Detergente alcalino clorado', 'L', 12, 3, 'M', 12.8000),
  (12, 'Luva nitrílica de procedimento', 'PAR', 13, 3, 'M', 1.1000),
  (13, 'Bota de PVC branca cano longo', 'PAR', 14, 3, 'M', 39.9000),
  (14, 'Faca de desossa 6 polegadas', 'UN', 15, 3, 'M', 54.0000),
  (15, 'Óleo diesel S10', 'L', 16, 3, 'M', 5.8900),
  (16, 'Rolamento 6205 blindado', 'UN', 17, 3, 'M', 27.5000),
  (17, 'Correia transportadora sanitária', 'M', 18, 3, 'M', 310.0000),
  (18, 'Amônia anidra para refrigeração', 'KG', 19, 3, 'M', 9.7000),
  (19, 'Filtro de água industrial', 'UN', 20, 3, 'M', 480.0000),
  (20, 'Ração para bovinos em confinamento', 'KG', 21, 4, 'M', 1.4500),
  (21, 'Serra fita para ossos 3,10 m', 'UN', 22, 3, 'M', 190.0000),
  (22, 'Máquina embaladora a vácuo de câmara dupla', 'UN', 23, 3, 'M', 85000.0000),
  (23, 'Serviço de frete sobre compras', 'SV', NULL, 1, 'S', 1.0000),
  (24, 'Energia elétrica', 'KWH', 24, 1, 'S', 0.7840),
  (25, 'Análise microbiológica de produtos', 'SV', NULL, 1, 'S', 1.0000),
  (26, 'Consultoria tributária', 'SV', NULL, 1, 'S', 1.0000);
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal,
                                utiliza_lote_validade, tipo_material, custo_medio)
  SELECT codigo, nome, unidade, ncm, CASE WHEN codigo IN (7, 8) THEN 'S' ELSE 'N' END, tipo, round(preco * 1.02, 6)
    FROM demo_material;

INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               classificacao_fiscal, id_classificacao_fiscal, codigo_almoxarifado) VALUES
  (1, '100101', 'Contrafilé bovino resfriado a vácuo', 'KG', '0201.30.00', 25, 1),
  (2, '100102', 'Picanha bovina resfriada a vácuo', 'KG', '0201.30.00', 25, 1),
  (3, '100103', 'Alcatra bovina congelada', 'KG', '0202.30.00', 26, 1),
  (4, '100104', 'Costela bovina congelada', 'KG', '0202.30.00', 26, 1)
  ON CONFLICT DO NOTHING;

-- --- Parties ----------------------------------------------------------------------------------------------

-- Suppliers: code, name, trade name, document (CNPJ root or CPF base), state, city, simple-tax flag, kind
-- ('M' materials, 'T' carrier, 'E' energy, 'P' producer, 'S' services, 'F' branch).
CREATE TEMPORARY TABLE demo_fornecedor (codigo int PRIMARY KEY, nome text, fantasia text, documento text, uf text,
                                        cidade int, simples int, tipo text);
INSERT INTO demo_fornecedor VALUES
  (1, 'Embalagens Paulista Ltda', 'Embalagens Paulista', '412345670001', 'SP', 3509502, 0, 'M'),
  (2, 'Papelão Ondulado Sul Ltda', 'Ondulado Sul', '523456780001', 'PR', 4113700, 0, 'M'),
  (3, 'Sal e Condimentos Mineiros S.A.', 'Sal Mineiro', '634567890001', 'MG', 3170206, 0, 'M'),
  (4, 'Química Limpeza Industrial Ltda', 'QLI', '745678900001', 'SP', 3550308, 1, 'M'),
  (5, 'Metalúrgica Facas e Serras Ltda', 'Facas e Serras', '856789010001', 'RS', 4305108, 0, 'M'),
  (6, 'Distribuidora de Combustíveis Rota Ltda', 'Posto Rota', '967890120001', 'SP', 3541406, 0, 'M'),
  (7, 'Peças e Manutenção Industrial Ltda', 'PMI Peças', '178901230001', 'SP', 3543402, 1, 'M'),
  (8, 'Ração Nutrição Animal Ltda', 'Nutri Ração', '289012340001', 'GO', 5208707, 0, 'M'),
  (9, 'Plásticos Técnicos do Brasil Ltda', 'Plastec', '390123450001', 'SC', 4209102, 0, 'M'),
  (10, 'Equipamentos Frigoríficos Nacional S.A.', 'EFN', '401234560001', 'SP', 3550308, 0, 'M'),
  (11, 'Uniformes e EPI Segurança Ltda', 'EPI Segurança', '512345670001', 'PR', 4106902, 1, 'M'),
  (12, 'Atacadista de Alimentos Centro-Oeste Ltda', 'Atacadão Centro-Oeste', '623456780001', 'MT', 5103403, 0, 'M'),
  (13, 'Gases Industriais Paulista Ltda', 'Gás Paulista', '734567890001', 'SP', 3509502, 0, 'M'),
  (14, 'Filtros e Bombas Hidráulicas Ltda', 'Filtrobombas', '845678900001', 'MG', 3106200, 1, 'M'),
  (15, 'Importadora Global Trade Ltda', 'Global Trade', '956789010001', 'SP', 3550308, 0, 'M'),
  (16, 'Transportadora Rápido Paulista Ltda', 'Rápido Paulista', '167890120001', 'SP', 3502804, 0, 'T'),
  (17, 'Transportes Rodoviários Sul Ltda', 'Rodosul', '278901230001', 'PR', 4115200, 0, 'T'),
  (18, 'Expresso Frigorificado Ltda', 'Expresso Frio', '389012340001', 'MS', 5002704, 0, 'T'),
  (19, 'Companhia Paulista de Energia S.A.', 'CPE Energia', '490123450001', 'SP', 3550308, 0, 'E'),
  (20, 'João Batista Ferreira', 'Fazenda Boa Vista', '123456789', 'SP', 3541406, 0, 'P'),
  (21, 'Maria Aparecida Souza', 'Sítio Santa Rita', '234567891', 'SP', 3502804, 0, 'P'),
  (22, 'Antônio Carlos Pereira', 'Fazenda Esperança', '345678912', 'SP', 3549805, 0, 'P'),
  (23, 'Agropecuária Três Irmãos Ltda', 'Três Irmãos', '501234560001', 'MS', 5003207, 0, 'P'),
  (24, 'José Roberto Almeida', 'Fazenda Água Limpa', '456789123', 'SP', 3506003, 0, 'P'),
  (25, 'Consultoria Contábil Exata Ltda', 'Exata Consultoria', '612345670001', 'SP', 3550308, 1, 'S'),
  (26, 'Laboratório de Análises Agroquali Ltda', 'Agroquali', '723456780001', 'SP', 3509502, 0, 'S'),
  (27, 'Frigorífico Demonstração Ltda - Filial Paraná', 'Filial Paraná', '123456780002', 'PR', 4106902, 0, 'F'),
  (28, 'Frigorífico Demonstração Ltda', 'Matriz', '123456780001', 'SP', 3541406, 0, 'F');
INSERT INTO brexa_ven.entidade (id_entidade, codigo_entidade, razao_social, tipo_entidade, simples_nacional, ativa)
  SELECT 1000 + codigo, codigo, nome, CASE WHEN length(documento) = 9 THEN 'F' ELSE 'J' END, simples, 1
    FROM demo_fornecedor ON CONFLICT DO NOTHING;
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, cgc_matriz, uf, id_entidade,
                                  codigo_empenho, forma_calculo_difal, natureza_estabelecimento)
  SELECT codigo, nome, fantasia,
         CASE WHEN length(documento) = 9 THEN pg_temp.cpf(documento) ELSE pg_temp.cnpj(documento) END,
         CASE WHEN length(documento) = 12 THEN pg_temp.cnpj(left(documento, 8) || '0001') END,
         uf, 1000 + codigo,
         CASE tipo WHEN 'T' THEN 3301 WHEN 'E' THEN 3401 WHEN 'S' THEN 3601 ELSE 3501 END,
         CASE WHEN codigo IN (8, 12) THEN 'D' END, CASE WHEN tipo = 'P' THEN 1 ELSE 0 END
    FROM demo_fornecedor;
INSERT INTO brexa_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) VALUES
  (1, 1, 'TS-3050'), (2, 2, 'CX-604020'), (4, 9, 'STR-500'), (6, 9, 'BDJ-01'), (14, 5, 'FD6'), (21, 15, 'BSB-310');
INSERT INTO brexa_fis.controle_timbrado (id_controle_timbrado, codigo_fornecedor, numero_timbrado, data_validade) VALUES
  (1, 15, '15012345', current_date + 200), (2, 15, '14011111', current_date - 30);

INSERT INTO brexa_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, endereco, numero, telefone)
  VALUES (1, 'Fazenda Boa Vista', 1020, '19010-000', 'Estrada Vicinal Presidente Prudente, km 12', 'S/N', '(18) 3221-0000'),
         (2, 'Sítio Santa Rita', 1021, '16010-000', 'Rodovia SP-463, km 8', 'S/N', '(18) 3623-0000'),
         (3, 'Fazenda Esperança', 1022, '15010-000', 'Estrada Municipal do Retiro', '1200', '(17) 3234-0000'),
         (4, 'Fazenda Três Irmãos', 1023, '79300-000', 'Estrada do Pantanal, km 40', 'S/N', '(67) 3231-0000'),
         (5, 'Fazenda Água Limpa', 1024, NULL, 'Rodovia Marechal Rondon, km 345', 'S/N', '(14) 3100-0000')
  ON CONFLICT DO NOTHING;
INSERT INTO brexa_pec.especie_gado (id_especie_gado, descricao) VALUES
  (1, 'Boi gordo'), (2, 'Vaca gorda'), (3, 'Novilha'), (4, 'Bezerro') ON CONFLICT DO NOTHING;
INSERT INTO brexa_pec.ordem_compra_gado (id_ordem_compra_gado, id_entidade, situacao) VALUES
  (1, 1020, 'AB'), (2, 1021, 'AB'), (3, 1022, 'FE'), (4, 1023, 'AB'), (5, 1024, 'CA') ON CONFLICT DO NOTHING;

-- Customers (their returns come in as invoices).
CREATE TEMPORARY TABLE demo_cliente (codigo int PRIMARY KEY, nome text, fantasia text, raiz text, uf text,
                                     consumidor int, simples int);
INSERT INTO demo_cliente VALUES
  (1, 'Supermercado Bom Preço Ltda', 'Bom Preço', '813456780001', 'SP', 0, 0),
  (2, 'Açougue e Mercearia Central Ltda', 'Açougue Central', '824567890001', 'SP', 0, 1),
  (3, 'Rede de Supermercados Avenida S.A.', 'Avenida', '835678900001', 'RJ', 0, 0),
  (4, 'Churrascaria Brasa Viva Ltda', 'Brasa Viva', '846789010001', 'MG', 1, 1),
  (5, 'Restaurante Sabor Caseiro Ltda', 'Sabor Caseiro', '857890120001', 'SP', 1, 1),
  (6, 'Mercado Vila Nova Ltda', 'Vila Nova', '868901230001', 'PR', 0, 1),
  (7, 'Distribuidora de Carnes Litoral Ltda', 'Carnes Litoral', '879012340001', 'SC', 0, 0),
  (8, 'Hipermercado Estrela Ltda', 'Estrela', '880123450001', 'RJ', 0, 0),
  (9, 'Empório Jardim Ltda', 'Empório Jardim', '891234560001', 'SP', 1, 1),
  (10, 'Cozinha Industrial Refeições Boas Ltda', 'Refeições Boas', '802345670001', 'SP', 1, 0);
INSERT INTO brexa_ven.entidade (id_entidade, codigo_entidade, razao_social, tipo_entidade, simples_nacional, ativa)
  SELECT 2000 + codigo, codigo, nome, 'J', simples, 1 FROM demo_cliente ON CONFLICT DO NOTHING;
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, uf, id_entidade, consumidor_final)
  SELECT codigo, nome, fantasia, pg_temp.cnpj(raiz), uf, 2000 + codigo, consumidor FROM demo_cliente
  ON CONFLICT DO NOTHING;

INSERT INTO brexa_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES
  (1, 'Transportadora Rápido Paulista Ltda', pg_temp.cnpj('167890120001')),
  (2, 'Transportes Rodoviários Sul Ltda', pg_temp.cnpj('278901230001')),
  (3, 'Expresso Frigorificado Ltda', pg_temp.cnpj('389012340001')),
  (4, 'Logística Interior Paulista Ltda', pg_temp.cnpj('190123450001')),
  (5, 'Cargas Refrigeradas Oeste Ltda', pg_temp.cnpj('201234560001'))
  ON CONFLICT DO NOTHING;

-- --- Categories ----------------------------------------------------------------------------------------

INSERT INTO brexa_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, utiliza_permissao_usuario, atualiza_estoque_entrada,
   id_modelo_documento_efd, imprime_nota_devolucao, devolucao, servicos, frete, estoque, livro_fiscal, conta_debito,
   objeto_custo_item_nota_entrada, registro_88_grf, importacao, nota_transferencia_icms, validar_emissao_ordem_compra,
   obrigatorio_titulo_pagar)
VALUES
  (1, 'Compra de matéria-prima e embalagens', 1, 0, 'S', 9, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1),
  (2, 'Compra de mercadorias para revenda', 1, 0, 'S', 9, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1),
  (3, 'Material de uso e consumo', 1, 0, 'S', 9, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1),
  (4, 'Compra de gado para abate', 1, 0, 'S', 9, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1),
  (5, 'Frete sobre compras', 1, 0, 'N', 10, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1),
  (6, 'Energia elétrica', 1, 0, 'N', 4, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1),
  (7, 'Devolução de clientes', 1, 0, 'S', 9, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0),
  (8, 'Serviços tomados', 1, 0, 'N', 13, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1),
  (9, 'Importação', 1, 0, 'S', 9, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1),
  (10, 'Transferência entre estabelecimentos', 1, 0, 'S', 9, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0),
  (11, 'Compras da diretoria', 1, 1, 'S', 9, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1),
  (12, 'Compras antigas (desativada)', 0, 0, 'S', 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0);
-- Only the first clerk buys for the board.
INSERT INTO brexa_mat.categoria_entrada_usuario (sequencial_categoria_entrada, usuario) VALUES (11, 'OPERADOR');

-- --- The invoices --------------------------------------------------------------------------------------

DO $demo$
DECLARE
  -- Materials suppliers and what each sells.
  v_fornecedores_m int[] := ARRAY[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14];
  v_produtores     int[] := ARRAY[20, 21, 22, 23, 24];
  n          int;
  k          int;
  v_tipo     text;     -- M goods, T freight, E energy, G cattle, D described, R return, S services, I import, F transfer
  v_emp      int;
  v_uf_emp   text;
  v_cid_emp  int;
  v_forn     demo_fornecedor;
  v_cli      demo_cliente;
  v_cat      int;
  v_origem   text;
  v_modelo   int;      -- id of the document model
  v_cod_mod  int;      -- its number for the access key
  v_especie  text;
  v_serie    int;
  v_numero   numeric;
  v_sit      text;
  v_resto    int;
  v_entrada  date;
  v_emissao  date;
  v_seq      numeric;
  v_nfe      numeric;
  v_chave    text;
  v_propria  boolean;  -- the company issues the NF-e itself
  v_sit_nfe  text;
  v_mat      demo_material;
  v_mats     int[];
  v_itens    int;
  v_qtd      numeric;
  v_preco    numeric;
  v_valor    numeric;
  v_aliq     numeric;
  v_cst      text;
  v_cfop     int;
  v_interna  boolean;
  v_base     numeric;
  v_icms     numeric;
  v_st_base  numeric;
  v_st       numeric;
  v_ipi_aliq numeric;
  v_cst_ipi  text;
  v_cst_pis  int;
  v_bc_pis   int;
  v_iss      numeric;
  v_credito  int;
  v_dev      numeric;
  v_item_nfe numeric;
  v_transp   int;
  v_parcelas int;
  v_total    numeric;
  v_parcela  numeric;
BEGIN
  FOR n IN 1 .. 360 LOOP
    v_resto := n % 20;
    v_tipo := CASE WHEN v_resto <= 11 THEN 'M' WHEN v_resto = 12 THEN 'T' WHEN v_resto = 13 THEN 'E'
                   WHEN v_resto = 14 THEN 'G' WHEN v_resto = 15 THEN 'D' WHEN v_resto = 16 THEN 'R'
                   WHEN v_resto = 17 THEN 'S' WHEN v_resto = 18 THEN 'I' ELSE 'F' END;
    v_emp := CASE WHEN n % 5 = 0 THEN 2 ELSE 1 END;
    v_uf_emp := CASE v_emp WHEN 1 THEN 'SP' ELSE 'PR' END;
    v_cid_emp := CASE v_emp WHEN 1 THEN 3541406 ELSE 4106902 END;
    -- Some thirty invoices today, the rest over the last three months.
    v_entrada := current_date - CASE WHEN n <= 30 THEN 0 ELSE (n * 37) % 92 END;
    v_emissao := v_entrada - (n % 4);
    -- Situations: mostly closed; closed after a divergence was written off; cancelled; denied;
    -- divergences; open; warnings.
    v_sit := CASE WHEN (n * 7) % 20 <= 13 THEN 'F' WHEN (n * 7) % 20 <= 15 THEN 'C' WHEN (n * 7) % 20 = 16 THEN 'R'
                  WHEN (n * 7) % 20 = 17 THEN 'D' WHEN (n * 7) % 20 = 18 THEN 'A' ELSE 'V' END;
    v_seq := n;
    v_numero := 10000 + n * 37;
    v_serie := 1;
    v_cli := NULL;
    v_forn := NULL;
    v_origem := 'M';
    v_propria := false;
    v_transp := NULL;

    CASE v_tipo
      WHEN 'M' THEN
        SELECT * INTO v_forn FROM demo_fornecedor WHERE codigo = v_fornecedores_m[1 + (n * 11) % 14];
        v_cat := CASE WHEN v_forn.codigo IN (1, 2, 3, 9, 13) THEN 1 WHEN v_forn.codigo = 12 THEN 2 ELSE 3 END;
        IF v_cat = 3 AND n % 40 = 7 THEN v_cat := 11; END IF;
        v_modelo := 9; v_especie := 'NFE';
      WHEN 'T' THEN
        SELECT * INTO v_forn FROM demo_fornecedor WHERE codigo = 16 + n % 3;
        v_cat := 5; v_modelo := 10; v_especie := 'CTE';
      WHEN 'E' THEN
        SELECT * INTO v_forn FROM demo_fornecedor WHERE codigo = 19;
        v_cat := 6; v_modelo := 4; v_especie := 'NF';
      WHEN 'G' THEN
        SELECT * INTO v_forn FROM demo_fornecedor WHERE codigo = v_produtores[1 + n % 5];
        v_cat := 4; v_modelo := 9; v_especie := 'NFE'; v_origem := 'F'; v_propria := true;
      WHEN 'D' THEN
        SELECT * INTO v_forn FROM demo_fornecedor WHERE codigo = v_produtores[1 + (n + 2) % 5];
        v_cat := 4; v_modelo := 3; v_especie := 'NFP'; v_origem := 'E';
      WHEN 'R' THEN
        SELECT * INTO v_cli FROM demo_cliente WHERE codigo = 1 + n % 10;
        v_cat := 7; v_modelo := 9; v_especie := 'NFE'; v_propria := true;
      WHEN 'S' THEN
        SELECT * INTO v_forn FROM demo_fornecedor WHERE codigo = 25 + n % 2;
        v_cat := 8; v_modelo := 13; v_especie := 'NFS';
      WHEN 'I' THEN
        SELECT * INTO v_forn FROM demo_fornecedor WHERE codigo = 15;
        v_cat := 9; v_modelo := 9; v_especie := 'NFE';
      ELSE
        SELECT * INTO v_forn FROM demo_fornecedor WHERE codigo = CASE v_emp WHEN 1 THEN 27 ELSE 28 END;
        v_cat := 10; v_modelo := 9; v_especie := 'NFE';
    END CASE;
    v_cod_mod := CASE v_modelo WHEN 9 THEN 55 WHEN 10 THEN 57 ELSE 0 END;
    v_interna := coalesce(v_forn.uf, v_cli.uf) = v_uf_emp;

    -- The NF-e of electronic invoices: received from the supplier, or issued by the company for
    -- its producers' cattle and its customers' returns.
    v_nfe := NULL;
    v_chave := NULL;
    IF v_cod_mod IN (55, 57) THEN
      v_chave := pg_temp.chave(
        (SELECT codigo_orgao_sefaz FROM brexa_mat.estado
          WHERE uf = CASE WHEN v_propria THEN v_uf_emp ELSE v_forn.uf END)::int,
        v_emissao,
        CASE WHEN v_propria THEN (SELECT cgc FROM brexa_fis.empresa WHERE codigo_empresa = v_emp)
             ELSE (SELECT cgc FROM brexa_mat.fornecedor WHERE codigo_fornecedor = v_forn.codigo) END,
        v_cod_mod, v_serie, v_numero, CASE WHEN v_propria AND n % 11 = 0 THEN 5 ELSE 1 END, (n * 7919) % 100000000);
    END IF;
    IF v_cod_mod = 55 THEN
      v_nfe := 100000 + n;
      v_sit_nfe := CASE WHEN NOT v_propria THEN 'A' WHEN v_sit = 'C' THEN 'C' WHEN v_sit = 'R' THEN 'G'
                        WHEN v_sit = 'A' THEN 'D' ELSE 'A' END;
      INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,
                                         emitente, forma_emissao, chave_acesso, usuario_criacao, data_criacao)
        VALUES (v_nfe, v_emp, v_numero, v_serie::text, 'NFE', v_sit_nfe, CASE WHEN v_propria THEN 0 ELSE 1 END,
                CASE WHEN v_propria AND n % 11 = 0 THEN 5 ELSE 1 END, v_chave,
                CASE WHEN n % 3 = 0 THEN 'OPERADOR2' ELSE 'OPERADOR' END,
                v_emissao + time '08:00' + make_interval(mins => (n * 17) % 600));
    END IF;

    IF v_tipo IN ('M', 'I') AND (v_cat = 1 OR v_cat = 9) THEN
      v_transp := CASE WHEN n % 2 = 0 THEN 1 + n % 5 END;
    END IF;

    INSERT INTO brexa_mat.nota_entrada
      (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
       origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_cliente, id_nota_fiscal, id_modelo_documento_efd,
       chave_acesso_nfe, uf, uf_destino, codigo_indice, codigo_empenho, codigo_objeto_custo, id_propriedade_rural,
       frete, despesas_acessorias, descontos, valor_servico, conferida, observacoes,
       tipo_frete, sequencial_transportadora, id_modalidade_transporte, placa_veiculo, uf_placa, especie_volumes,
       peso_bruto, peso_liquido, origem_frete, destino_frete, codigo_tipo_ligacao, codigo_grupo_tensao,
       usuario_baixa_divergencia, data_baixa_divergencia, justificativa_baixa_divergen)
    VALUES
      (v_seq, v_emp, v_numero, v_serie::text, v_especie, v_emissao, v_entrada, v_sit, v_origem, v_cat,
       v_forn.codigo, v_cli.codigo, v_nfe, v_modelo, v_chave, coalesce(v_forn.uf, v_cli.uf),
       CASE WHEN v_tipo = 'T' THEN v_uf_emp END, 1,
       CASE WHEN v_cat IN (3, 11) THEN 3501 END, CASE WHEN v_cat IN (3, 11) THEN 50 + 10 * (n % 2) END,
       CASE WHEN v_tipo IN ('G', 'D') THEN (SELECT id_propriedade_rural FROM brexa_pec.propriedade_rural
                                           WHERE id_entidade = 1000 + v_forn.codigo) END,
       CASE WHEN v_tipo = 'M' AND n % 6 = 0 THEN 35 + n % 50 ELSE 0 END,
       CASE WHEN v_tipo = 'M' AND n % 8 = 0 THEN 12.5 ELSE 0 END,
       CASE WHEN v_tipo = 'M' AND n % 9 = 0 THEN 10 + n % 7 ELSE 0 END,
       0, CASE WHEN v_sit = 'F' THEN 'S' ELSE 'N' END,
       CASE WHEN n % 10 = 3 THEN 'Mercadoria recebida conforme pedido de compra.' END,
       CASE WHEN v_tipo IN ('M', 'I', 'F') THEN CASE WHEN v_transp IS NULL THEN 'C' ELSE 'F' END
            WHEN v_tipo IN ('G', 'D') THEN '9' END,
       v_transp,
       CASE WHEN v_tipo IN ('M', 'I', 'F') THEN 1 END,
       CASE WHEN v_tipo IN ('M', 'I', 'F') THEN chr(65 + n % 26) || chr(65 + (n * 3) % 26) || chr(65 + (n * 7) % 26)
                                               || (n % 10)::text || chr(65 + (n * 5) % 26) || lpad(((n * 13) % 100)::text, 2, '0') END,
       CASE WHEN v_tipo IN ('M', 'I', 'F') THEN coalesce(v_forn.uf, v_cli.uf) END,
       CASE WHEN v_tipo IN ('M', 'I', 'F') THEN CASE WHEN n % 2 = 0 THEN 'CAIXAS' ELSE 'FARDOS' END END,
       CASE WHEN v_tipo IN ('M', 'I', 'F') THEN 150 + (n * 29) % 4000 + 0.125 END,
       CASE WHEN v_tipo IN ('M', 'I', 'F') THEN 140 + (n * 29) % 4000 END,
       CASE WHEN v_tipo IN ('M', 'I', 'F', 'T') THEN v_forn.cidade END,
       CASE WHEN v_tipo IN ('M', 'I', 'F', 'T') THEN v_cid_emp END,
       CASE WHEN v_tipo = 'E' THEN 3 ELSE 0 END, CASE WHEN v_tipo = 'E' THEN 5 ELSE 0 END,
       CASE WHEN (n * 7) % 20 = 13 THEN 'SUPERVISOR' END,
       CASE WHEN (n * 7) % 20 = 13 THEN v_entrada + time '10:30' END,
       CASE WHEN (n * 7) % 20 = 13 THEN 'Diferença aceita conforme negociação com o fornecedor.' END);

    -- Goods items.
    IF v_tipo IN ('M', 'T', 'E', 'S', 'I', 'F') THEN
      v_mats := CASE
        WHEN v_tipo = 'T' THEN ARRAY[23] WHEN v_tipo = 'E' THEN ARRAY[24] WHEN v_tipo = 'S' THEN ARRAY[25 + n % 2]
        WHEN v_tipo = 'I' THEN ARRAY[21, 22] WHEN v_tipo = 'F' THEN ARRAY[1, 2, 3]
        ELSE CASE v_forn.codigo WHEN 1 THEN ARRAY[1, 6, 5] WHEN 2 THEN ARRAY[2] WHEN 3 THEN ARRAY[3, 7]
                                WHEN 4 THEN ARRAY[11] WHEN 5 THEN ARRAY[14, 21] WHEN 6 THEN ARRAY[15]
                                WHEN 7 THEN ARRAY[16, 17] WHEN 8 THEN ARRAY[20] WHEN 9 THEN ARRAY[4, 6, 1]
                                WHEN 10 THEN ARRAY[19, 17] WHEN 11 THEN ARRAY[12, 13] WHEN 12 THEN ARRAY[8, 9, 10]
                                WHEN 13 THEN ARRAY[18] ELSE ARRAY[19] END END;
      v_itens := CASE WHEN v_tipo IN ('T', 'E', 'S') THEN 1 ELSE least(array_length(v_mats, 1), 1 + n % 3) END;
      FOR k IN 1 .. v_itens LOOP
        SELECT * INTO v_mat FROM demo_material WHERE codigo = v_mats[k];
        v_qtd := CASE
          WHEN v_tipo IN ('T', 'S') THEN 1
          WHEN v_tipo = 'E' THEN 12000 + (n * 977) % 28000
          WHEN v_mat.preco >= 1000 THEN 1
          WHEN v_mat.preco >= 100 THEN 1 + (n * k) % 6
          WHEN v_mat.unidade = 'KG' THEN 25 + (n * k * 131) % 4000 + ((n * k) % 1000) / 1000.0
          WHEN v_mat.preco >= 10 THEN 4 + (n * k * 7) % 60
          ELSE 100 + (n * k * 13) % 4900 END;
        v_preco := CASE
          WHEN v_tipo = 'T' THEN 380 + (n * 17) % 1400 + 0.45
          WHEN v_tipo = 'S' THEN 850 + (n * 31) % 4000
          ELSE round(v_mat.preco * (1 + (n % 7) / 100.0), 4) END;
        v_valor := round(v_qtd * v_preco, 2);
        -- ICMS: within the state 18 %, from the South and Southeast 12 %, from elsewhere 7 %.
        v_aliq := CASE WHEN v_interna THEN 18
                       WHEN coalesce(v_forn.uf, v_cli.uf) IN ('SP', 'MG', 'PR', 'RS', 'SC', 'RJ') THEN 12 ELSE 7 END;
        v_cst := CASE
          WHEN v_tipo = 'S' THEN '041'
          WHEN v_tipo = 'I' THEN '200'
          WHEN v_mat.codigo = 15 THEN '060'
          WHEN v_mat.codigo IN (8, 10) THEN '010'
          WHEN v_mat.codigo = 3 THEN '020'
          WHEN v_mat.codigo = 20 THEN '040'
          WHEN v_tipo = 'F' THEN '090'
          ELSE '000' END;
        v_base := CASE WHEN v_cst IN ('000', '010', '200') THEN v_valor
                       WHEN v_cst = '020' THEN round(v_valor * (1 - 0.3333), 2) ELSE 0 END;
        v_icms := round(v_base * v_aliq / 100, 2);
        v_st_base := CASE WHEN v_cst = '010' THEN round(v_valor * 1.4, 2) ELSE 0 END;
        v_st := CASE WHEN v_cst = '010' THEN greatest(round(v_st_base * 0.18, 2) - v_icms, 0.01) ELSE 0 END;
        v_ipi_aliq := CASE WHEN v_tipo = 'I' THEN 10 WHEN v_forn.codigo IN (1, 9) THEN 5
                           WHEN v_forn.codigo IN (5, 10) THEN 8 ELSE 0 END;
        v_cst_ipi := CASE WHEN v_ipi_aliq = 0 THEN '03' WHEN v_cat IN (1, 9) THEN '00' ELSE '49' END;
        v_cfop := CASE
          WHEN v_tipo = 'T' THEN 1352 WHEN v_tipo = 'E' THEN 1252 WHEN v_tipo = 'S' THEN 1933
          WHEN v_tipo = 'F' THEN 1151
          WHEN v_mat.codigo = 15 THEN 1407
          WHEN v_mat.codigo IN (8, 10) THEN 1403
          WHEN v_cat IN (1, 9) THEN 1101 WHEN v_cat = 2 THEN 1102 ELSE 1556 END
          + CASE WHEN v_interna OR v_tipo IN ('E', 'S') THEN 0 ELSE 1000 END;
        -- PIS/COFINS: credit on inputs, resale, freight and energy; none on use and consumption.
        v_cst_pis := CASE WHEN v_cat IN (1, 2, 5, 6, 9, 10) OR (v_tipo = 'S' AND v_mat.codigo = 25) THEN 50
                          WHEN v_mat.codigo = 20 THEN 73 ELSE 70 END;
        v_bc_pis := CASE WHEN v_cst_pis <> 50 THEN NULL WHEN v_cat = 2 THEN 1 WHEN v_cat = 6 THEN 4
                         WHEN v_cat = 5 OR v_tipo = 'S' THEN 3 ELSE 2 END;
        v_iss := CASE WHEN v_tipo = 'S' THEN round(v_valor * 0.05, 2) ELSE 0 END;
        INSERT INTO brexa_mat.item_entrada
          (sequencial_nota_entrada, sequencial_material, codigo_material, codigo_almoxarifado, utilizacao, ncm,
           quantidade, quantidade_conferida, quantidade_conversao, quantidade_und, codigo_unidade_medida,
           unidade_entrada, valor_unitario_item, valor_mercadoria, valor_ipi, valor_total, valor_unitario,
           custo_medio, credita_icms, credita_ipi, credita_pis, credita_cofins, credita_icms_st,
           codigo_natureza_operacao, codigo_base_credito, codigo_tipo_credito,
           codigo_situacao_tributaria, icms, reducao_icms, base_calculo_icms, valor_icms_nfe, valor_icms_destacado_nfe,
           base_calculo_icms_st, aliquota_icms_st, valor_icms_st, formato_icms_st_retido, valor_icms_st_retido,
           situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe,
           situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_pis, aliquota_cofins,
           aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis, base_calculo_cofins,
           valor_pis_nfe, valor_cofins_nfe, base_calculo_iss, aliquota_iss, valor_iss, forma_calculo_difal,
           tributacao_alterada_manual)
        SELECT v_seq, CASE WHEN v_mat.tipo = 'M' THEN v_seq * 10 + k END, v_mat.codigo,
               CASE WHEN v_emp = 2 THEN 5 ELSE v_mat.almoxarifado END, 'C',
               (SELECT brexa.so_numero(codigo_ncm) FROM brexa_fis.classificacao_fiscal WHERE id_classificacao_fiscal = v_mat.ncm),
               v_qtd, CASE WHEN v_sit = 'D' AND k = 1 THEN v_qtd - 1 ELSE v_qtd END, v_qtd, v_qtd, v_mat.unidade,
               v_mat.unidade, v_preco, v_valor, round(v_valor * v_ipi_aliq / 100, 2),
               v_valor + round(v_valor * v_ipi_aliq / 100, 2) + v_st,
               round((v_valor + round(v_valor * v_ipi_aliq / 100, 2) - CASE WHEN v_cat IN (1, 2, 6, 9) THEN v_icms ELSE 0 END)
                     / v_qtd, 7),
               round(v_mat.preco * 1.02, 6),
               CASE WHEN v_cat IN (1, 2, 5, 6, 9, 10) AND v_icms > 0 THEN 1 ELSE 0 END,
               CASE WHEN v_cst_ipi = '00' THEN 1 ELSE 0 END,
               CASE WHEN v_cst_pis = 50 THEN 1 ELSE 0 END, CASE WHEN v_cst_pis = 50 THEN 1 ELSE 0 END, 0,
               v_cfop, v_bc_pis, CASE WHEN v_cst_pis = 50 THEN 101 END,
               v_cst, v_aliq, CASE WHEN v_cst = '020' THEN 33.33 ELSE 0 END, v_base, v_icms, v_icms,
               v_st_base, CASE WHEN v_cst = '010' THEN 18 ELSE 0 END, v_st,
               CASE WHEN v_cst = '060' THEN 1 END, CASE WHEN v_cst = '060' THEN round(v_valor * 0.12, 2) END,
               v_cst_ipi, v_ipi_aliq, CASE WHEN v_ipi_aliq > 0 THEN v_valor ELSE 0 END, round(v_valor * v_ipi_aliq / 100, 2),
               v_cst_pis, v_cst_pis,
               CASE WHEN v_cst_pis = 50 THEN 1.65 ELSE 0 END, CASE WHEN v_cst_pis = 50 THEN 7.6 ELSE 0 END,
               CASE WHEN v_cst_pis = 50 THEN 1.65 ELSE 0 END, CASE WHEN v_cst_pis = 50 THEN 7.6 ELSE 0 END,
               CASE WHEN v_cst_pis = 50 THEN v_valor ELSE 0 END, CASE WHEN v_cst_pis = 50 THEN v_valor ELSE 0 END,
               CASE WHEN v_cst_pis = 50 THEN round(v_valor * 0.0165, 2) ELSE 0 END,
               CASE WHEN v_cst_pis = 50 THEN round(v_valor * 0.076, 2) ELSE 0 END,
               CASE WHEN v_iss > 0 THEN v_valor END, CASE WHEN v_iss > 0 THEN 5 END, v_iss,
               CASE WHEN v_forn.codigo IN (8, 12) THEN 'D' ELSE 'U' END,
               CASE WHEN n % 23 = 0 AND k = 1 THEN 1 ELSE 0 END;
      END LOOP;
    END IF;

    -- Cattle: the company's own NF-e with one item per species, and the livestock items.
    IF v_tipo = 'G' THEN
      FOR k IN 1 .. 1 + n % 2 LOOP
        v_qtd := 12 + (n * k * 7) % 48;
        v_preco := CASE k WHEN 1 THEN 3150 + (n * 13) % 900 ELSE 2480 + (n * 11) % 700 END;
        v_valor := round(v_qtd * v_preco, 2);
        v_item_nfe := v_nfe * 10 + k;
        v_cfop := CASE WHEN v_interna THEN 1101 ELSE 2101 END;
        INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, ncm, unidade_medida,
                                         quantidade, valor_unitario, total_item, cst_icms, origem, base_calculo_icms,
                                         aliquota_icms, valor_icms, cst_ipi, cst_pis, cst_cofins)
          VALUES (v_item_nfe, v_nfe, 'GADO' || k, (SELECT descricao FROM brexa_pec.especie_gado WHERE id_especie_gado = k),
                  '01022990', 'CB', v_qtd, v_preco, v_valor, '051', 0, 0, 0, 0, 3, 72, 72);
        INSERT INTO brexa_pec.item_especie_nota
          (id_item_especie_nota, sequencial_nota_entrada, id_item_nota, id_especie_gado, quantidade, valor_unitario,
           valor_total, codigo_unidade_medida, codigo_natureza_operacao, codigo_situacao_tributaria,
           situacao_tributaria_icms, aliquota_icms, reducao_base_icms, base_calculo_icms, valor_icms_nfe, icms_diferido,
           base_calculo_icms_st, aliquota_icms_st, valor_icms_st, situacao_tributaria_ipi, base_calculo_ipi,
           aliquota_ipi_nfe, valor_ipi_nfe, codigo_base_credito_piscofins, codigo_tipo_credito_piscofins,
           situacao_tributaria_pis, situacao_tributaria_cofins, base_calculo_pis, aliquota_percentual_pis,
           aliquota_percentual_cofins, valor_pis_nfe, valor_cofins_nfe, cred_presumido_piscofins, ncm)
          VALUES (v_item_nfe, v_seq, v_item_nfe, k, v_qtd, v_preco, v_valor, 'CB', v_cfop, '051', '051',
                  CASE WHEN v_interna THEN 18 ELSE 12 END, 0, v_valor, 0, 100, 0, 0, 0, '03', 0, 0, 0, 2, 106, 72, 72,
                  v_valor, 0, 0, 0, 0, 0, '01022990');
      END LOOP;
    END IF;

    -- Described items: lots of cattle by live weight, priced per kilogram.
    IF v_tipo = 'D' THEN
      FOR k IN 1 .. 1 + n % 3 LOOP
        v_qtd := 8 + (n * k * 5) % 30;
        v_base := v_qtd * (480 + (n * k * 3) % 90);
        v_preco := 10.2 + ((n * k) % 40) / 100.0;
        INSERT INTO brexa_pec.item_descricao_nota
          (id_item_descricao_nota, sequencial_nota_entrada, descricao, codigo_unidade_medida, quantidade, peso,
           valor_unitario, valor_total_item, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota_icms,
           reducao_icms, valor_icms_nfe, icms_diferido, situacao_tributaria_ipi, aliquota_ipi, valor_ipi,
           id_classificacao_fiscal, codigo_base_credito_piscofins, codigo_tipo_credito_piscofins,
           situacao_tributaria_pis, situacao_tributaria_cofins, base_calculo_pis, aliquota_percentual_pis,
           valor_pis_nfe, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe, cred_presumido_piscofins,
           ncm)
          VALUES (v_seq * 10 + k, v_seq,
                  'Lote ' || k || ' - bovinos machos para abate, peso vivo (' || v_qtd || ' cabeças)',
                  'KG', v_qtd, v_base, v_preco, round(v_base * v_preco, 2),
                  CASE WHEN v_interna THEN 1101 ELSE 2101 END, '051', 12, 0, 0, 100, '03', 0, 0, 1, 2, 106, 72, 72,
                  round(v_base * v_preco, 2), 0, 0, round(v_base * v_preco, 2), 0, 0, 0, '01022990');
      END LOOP;
    END IF;

    -- Customer returns: the return record, the sold invoice it names, the returned items and
    -- their lines on the company's NF-e.
    IF v_tipo = 'R' THEN
      v_dev := 700 + n;
      INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie)
        VALUES (v_dev, v_emp, 50000 + n * 11, '1');
      INSERT INTO brexa_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente)
        VALUES (v_dev, v_seq, v_cli.codigo);
      INSERT INTO brexa_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
        VALUES (v_dev, v_dev, v_dev);
      FOR k IN 1 .. 1 + n % 3 LOOP
        v_qtd := round(20 + (n * k * 17) % 300 + ((n * k) % 100) / 100.0, 3);
        v_preco := CASE k WHEN 1 THEN 42.9 WHEN 2 THEN 69.9 ELSE 38.5 END;
        v_valor := round(v_qtd * v_preco, 2);
        v_aliq := CASE WHEN v_interna THEN 18 ELSE 12 END;
        v_item_nfe := v_nfe * 10 + k;
        INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, ncm, unidade_medida,
                                         quantidade, valor_unitario, total_item, cst_icms, origem, base_calculo_icms,
                                         aliquota_icms, valor_icms, cst_ipi, cst_pis, cst_cofins)
          SELECT v_item_nfe, v_nfe, codigo_produto, descricao_faturamento, '02013000', 'KG', v_qtd, v_preco, v_valor,
                 '000', 0, v_valor, v_aliq, round(v_valor * v_aliq / 100, 2), 53, 1, 1
            FROM brexa_ven.produto WHERE sequencial_produto = k;
        INSERT INTO brexa_ven.devolucao_cliente_item
          (id_devolucao_cliente_item, id_devolucao_cliente_nota, id_item_nota, sequencial_produto, codigo_almoxarifado,
           quantidade, peso, valor_unitario, codigo_natureza_operacao, ncm, valor_frete, valor_seguro,
           situacao_tributaria_icms, aliquota_icms_nfe, reducao_base_icms, base_calculo_icms, valor_icms_nfe,
           icms_diferido, base_calculo_icms_st, aliquota_icms_st, aliquota_reducao_icms_st, valor_icms_st,
           situacao_tributaria_ipi, aliquota_ipi_nfe, base_calculo_ipi, valor_ipi_nfe, situacao_tributaria_pis,
           situacao_tributaria_cofins, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe, base_calculo_cofins,
           aliquota_percentual_cofins, valor_cofins_nfe, codigo_base_credito, codigo_tipo_credito)
          VALUES (v_item_nfe, v_dev, v_item_nfe, k, CASE WHEN v_emp = 2 THEN 5 ELSE 1 END, v_qtd, v_qtd, v_preco,
                  CASE WHEN v_interna THEN 1201 ELSE 2201 END, '02013000', 0, 0, '000', v_aliq, 0, v_valor,
                  round(v_valor * v_aliq / 100, 2), 0, 0, 0, 0, 0, '03', 0, 0, 0, 98, 98, v_valor, 0, 0, v_valor, 0, 0,
                  13, 101);
      END LOOP;
      UPDATE brexa_mat.nota_entrada
         SET total_produtos = (SELECT sum(round(i.quantidade * i.valor_unitario, 2))
                                 FROM brexa_ven.devolucao_cliente_item i WHERE i.id_devolucao_cliente_nota = v_dev)
       WHERE sequencial_nota_entrada = v_seq;
    END IF;

    -- Totals from the items, then the tax lines the server generates.
    CALL brexa_mat.atualiza_nota_entrada(v_seq);
    CALL pkg_tributacao_entrada.gera_tributacao_item(v_seq);
  END LOOP;
END
$demo$;

-- Tax lines of the livestock, described and return items (the server's lines of those lists).
INSERT INTO brexa_mat.tributacao_entrada
  (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,
   aliquota, imposto_creditado, imposto_calculado, origem)
SELECT sequencial_nota_entrada, 1, 3, codigo_natureza_operacao, sum(valor_total), 0, 0, 0, 'A'
  FROM brexa_pec.item_especie_nota GROUP BY sequencial_nota_entrada, codigo_natureza_operacao
UNION ALL
SELECT sequencial_nota_entrada, 1, 3, codigo_natureza_operacao, sum(valor_total_item), 0, 0, 0, 'A'
  FROM brexa_pec.item_descricao_nota GROUP BY sequencial_nota_entrada, codigo_natureza_operacao
UNION ALL
SELECT d.sequencial_nota_entrada, 1, 1, i.codigo_natureza_operacao, sum(i.base_calculo_icms), i.aliquota_icms_nfe,
       sum(i.valor_icms_nfe), sum(i.valor_icms_nfe), 'A'
  FROM brexa_ven.devolucao_cliente_item i
  JOIN brexa_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota
  JOIN brexa_ven.devolucao_cliente d ON d.id_devolucao_cliente = dn.id_devolucao_cliente
 GROUP BY d.sequencial_nota_entrada, i.codigo_natureza_operacao, i.aliquota_icms_nfe;

-- Withholdings of the services taken: income tax and the federal contributions.
INSERT INTO brexa_mat.tributacao_entrada
  (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,
   aliquota, imposto_creditado, destacado, origem, id_tipo_retencao_irrf)
SELECT n.sequencial_nota_entrada, r.tipo, 1, 1933, n.total_produtos, r.aliquota, round(n.total_produtos * r.aliquota / 100, 2),
       1, 'M', r.retencao
  FROM brexa_mat.nota_entrada n
 CROSS JOIN (VALUES (6, 1.5, 1), (7, 4.65, 2)) r(tipo, aliquota, retencao)
 WHERE n.sequencial_categoria_entrada = 8;

-- Payable titles of the invoices that were not cancelled or denied, in one to three instalments.
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento, codigo_indice, valor, valor_pago, despesas, abatimento, desconto, multa, mora_diaria, origem,
   situacao_aprovacao)
SELECT n.sequencial_nota_entrada * 10 + p, n.codigo_empresa, n.sequencial_nota_entrada, n.codigo_fornecedor,
       n.nota_entrada || '/' || p, n.data_emissao, n.data_entrada + 30 * p, 1,
       CASE WHEN p < q THEN round(n.valor_total / q, 2) ELSE n.valor_total - round(n.valor_total / q, 2) * (q - 1) END,
       CASE WHEN n.data_entrada + 30 * p < current_date - 3
            THEN CASE WHEN p < q THEN round(n.valor_total / q, 2) ELSE n.valor_total - round(n.valor_total / q, 2) * (q - 1) END
            ELSE 0 END,
       0, 0, 0, 0, round(n.valor_total * 0.0003, 2), 'M',
       CASE WHEN n.data_entrada + 30 * p < current_date + 10 THEN 'A' WHEN n.sequencial_nota_entrada % 4 = 0 THEN 'V' END
  FROM brexa_mat.nota_entrada n
 CROSS JOIN LATERAL (SELECT 1 + n.sequencial_nota_entrada % 3 q) qq
 CROSS JOIN LATERAL generate_series(1, qq.q) p
 WHERE n.situacao NOT IN ('C', 'R') AND n.codigo_fornecedor IS NOT NULL AND n.sequencial_categoria_entrada <> 10;
INSERT INTO brexa_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor)
SELECT sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor
  FROM brexa_fin.titulo_pagar WHERE sequencial_nota_entrada % 2 = 0 AND sequencial_titulo_pagar % 10 = 1;

-- Purchase orders delivered by half of the raw-material and resale invoices.
INSERT INTO brexa_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_fornecedor,
                                    codigo_empenho, codigo_indice, data_emissao, valor_total)
SELECT extract(year FROM n.data_emissao), n.sequencial_nota_entrada, 'OC-' || lpad(n.sequencial_nota_entrada::text, 6, '0'),
       n.codigo_fornecedor, CASE n.sequencial_categoria_entrada WHEN 1 THEN 3101 ELSE 3102 END, 1, n.data_emissao - 7,
       n.total_produtos
  FROM brexa_mat.nota_entrada n
 WHERE n.sequencial_categoria_entrada IN (1, 2) AND n.sequencial_nota_entrada % 2 = 0;
INSERT INTO brexa_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra, codigo_empenho)
SELECT numero_ordem_compra, ano_ordem_compra, numero_ordem_compra, codigo_empenho FROM brexa_mat.ordem_compra;

-- Cost distribution of the use-and-consumption invoices: two thirds to the commitment's first
-- cost object, the rest to maintenance.
INSERT INTO brexa_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                          codigo_objeto_custo, codigo_conta_contabil, valor, origem)
SELECT n.sequencial_nota_entrada * 10 + x.linha, n.sequencial_nota_entrada, 3501, x.objeto, 3501,
       CASE x.linha WHEN 1 THEN round(n.valor_total * 2 / 3, 2) ELSE n.valor_total - round(n.valor_total * 2 / 3, 2) END,
       'M'
  FROM brexa_mat.nota_entrada n
 CROSS JOIN (VALUES (1, 50), (2, 60)) x(linha, objeto)
 WHERE n.sequencial_categoria_entrada = 3 AND n.situacao = 'F';
SELECT setval('brexa_mat.sq_nota_entrada_custo', (SELECT max(id_nota_entrada_custo) FROM brexa_mat.nota_entrada_custo)::bigint);

-- Freight links: each freight invoice carried the two goods invoices before it of its company.
INSERT INTO brexa_mat.frete_nota_entrada (sequencial_nota_frete, sequencial_nota_entrada)
SELECT f.sequencial_nota_entrada, g.sequencial_nota_entrada
  FROM brexa_mat.nota_entrada f
 CROSS JOIN LATERAL (SELECT sequencial_nota_entrada FROM brexa_mat.nota_entrada g
                      WHERE g.codigo_empresa = f.codigo_empresa AND g.sequencial_categoria_entrada IN (1, 2, 3)
                        AND g.sequencial_nota_entrada < f.sequencial_nota_entrada
                      ORDER BY g.sequencial_nota_entrada DESC LIMIT 2) g
 WHERE f.sequencial_categoria_entrada = 5;

-- Transfers between the establishments.
INSERT INTO brexa_mat.entrada_transferencia (sequencial_nota_entrada, sequencial_nota_saida)
SELECT sequencial_nota_entrada, NULL FROM brexa_mat.nota_entrada WHERE sequencial_categoria_entrada = 10;

-- Divergences found in conference, on the invoices waiting for them and on those written off.
INSERT INTO brexa_mat.nota_entrada_divergencia (sequencial_nota_entrada, ocorrencia, valor_a, valor_b, tipo)
SELECT n.sequencial_nota_entrada, d.ocorrencia, d.valor_a, d.valor_b, d.tipo
  FROM brexa_mat.nota_entrada n
 CROSS JOIN LATERAL (VALUES
   ('Quantidade conferida menor que a faturada',
    (SELECT to_char(quantidade, 'FM999G990D000') FROM brexa_mat.item_entrada i
      WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada ORDER BY sequencial_item_entrada LIMIT 1),
    (SELECT to_char(quantidade_conferida, 'FM999G990D000') FROM brexa_mat.item_entrada i
      WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada ORDER BY sequencial_item_entrada LIMIT 1), 'O'),
   ('Preço unitário diferente do pedido de compra', to_char(n.total_produtos * 0.98, 'FM999G999G990D00'),
    to_char(n.total_produtos, 'FM999G999G990D00'), 'P')) d(ocorrencia, valor_a, valor_b, tipo)
 WHERE n.situacao = 'D' OR n.data_baixa_divergencia IS NOT NULL;

-- Correction letters of a quarter of the company's own authorised NF-e.
INSERT INTO brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencial_evento, texto_correcao, data_registro_evento)
SELECT f.id_nota_fiscal * 10 + s, f.id_nota_fiscal, s,
       CASE s WHEN 1 THEN 'Correção do peso líquido informado nos volumes transportados.'
              ELSE 'Inclusão do número do lote de abate nas informações complementares.' END,
       f.data_criacao + make_interval(days => s)
  FROM brexa_nfe.nota_fiscal f
 CROSS JOIN LATERAL generate_series(1, 1 + (f.id_nota_fiscal % 2)::int) s
 WHERE f.emitente = 0 AND f.situacao = 'A' AND f.id_nota_fiscal % 4 = 0;

-- Change history of some invoices, as the database records it.
INSERT INTO brexa_mat.historico_alteracao_nf_entrada
  (sequencial_nota_entrada, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo)
SELECT n.sequencial_nota_entrada, n.data_entrada + time '16:20', 'OPERADOR', 'NOTA_ENTRADA', h.campo, h.antes, h.depois
  FROM brexa_mat.nota_entrada n
 CROSS JOIN LATERAL (VALUES ('SERIE', '2', n.serie),
                            ('OBSERVACOES', NULL, 'Conferido com o pedido de compra.')) h(campo, antes, depois)
 WHERE n.sequencial_nota_entrada % 9 = 0;

SELECT setval('brexa_mat.sq_nota_entrada', (SELECT max(sequencial_nota_entrada) FROM brexa_mat.nota_entrada)::bigint);
SELECT setval('brexa_mat.sq_item_entrada', (SELECT max(sequencial_item_entrada) FROM brexa_mat.item_entrada)::bigint);
SELECT setval('brexa_nfe.sq_nota_fiscal', (SELECT max(id_nota_fiscal) FROM brexa_nfe.nota_fiscal)::bigint);
SELECT setval('brexa_nfe.sq_item_nota', (SELECT max(id_item_nota) FROM brexa_nfe.item_nota)::bigint);
SELECT setval('brexa_nfe.sq_nota_fiscal_cce', (SELECT max(id_nota_fiscal_cce) FROM brexa_nfe.nota_fiscal_cce)::bigint);
SELECT setval('brexa_fin.sq_titulo_pagar', (SELECT max(sequencial_titulo_pagar) FROM brexa_fin.titulo_pagar)::bigint);

RESET session_replication_role;
