-- Registries the incoming-invoice road reads: companies and their permissions, configuration,
-- parties (suppliers, customers, entities, carriers, rural properties), places, document
-- models, energy codes, CFOPs, tax situations and fiscal classifications, commitments, cost
-- objects and ledger accounts, currency indexes.
-- Tables other areas of the ERP share are created only when missing and then given the columns
-- this road needs, so the order in which the areas' files load does not matter.

-- Package schemas of this road (an Oracle package is a schema of its name).
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_conta_contabil TO brexa_user;

SET ROLE brexa;

-- --- BREXA: configuration, company permissions, text helpers ---------------------------------

ALTER TABLE brexa.config_brexa
  ADD COLUMN IF NOT EXISTS plano_contas_unificado       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS documento_nota_entrada       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_numero_complemento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_objeto_custo_entrada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gerar_item_entrada           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_sistema_custo_ne        date,
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_nota_entrada         varchar(100);

-- Companies a user may work with. A user without rows may work with every company.
CREATE TABLE IF NOT EXISTS brexa.empresa_usuario (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric(4) NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);

-- The clerks' sessions read it only through the function below, so no one grants himself a company.
REVOKE ALL ON brexa.empresa_usuario FROM brexa_user;

-- 1 when the session's user may work with the company, else 0.
CREATE OR REPLACE FUNCTION brexa.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM brexa.empresa_usuario WHERE usuario = upper(session_user))
                OR EXISTS (SELECT 1 FROM brexa.empresa_usuario
                            WHERE usuario = upper(session_user) AND codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END
$$;

-- The digits of a text (CNPJ, NCM, access key) without its punctuation.
-- The companies the session may work with.
CREATE VIEW brexa.empresas_permitidas AS
  SELECT codigo_empresa FROM brexa_fis.empresa WHERE brexa.permissao_empresa(codigo_empresa) = 1;

CREATE OR REPLACE FUNCTION brexa.so_numero(p_texto text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;

-- --- BREXA_FIS: companies, countries, document models, energy codes, tax codes ----------------

CREATE TABLE IF NOT EXISTS brexa_fis.pais (id_pais numeric(5) PRIMARY KEY);
ALTER TABLE brexa_fis.pais
  ADD COLUMN IF NOT EXISTS codigo_pais  numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_bacen numeric(5),
  ADD COLUMN IF NOT EXISTS nome         varchar(60);

ALTER TABLE brexa_fis.empresa
  ADD COLUMN IF NOT EXISTS cgc                        varchar(18),
  ADD COLUMN IF NOT EXISTS uf                         varchar(2),
  ADD COLUMN IF NOT EXISTS id_pais                    numeric(5),
  ADD COLUMN IF NOT EXISTS incide_ipi                 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_pis             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS incidencia_trib_pis_cofins numeric(1) DEFAULT 1;

-- Branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE IF NOT EXISTS brexa_fis.filial (
  codigo_empresa        numeric(4) NOT NULL,
  codigo_empresa_filial numeric(4) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

-- Fiscal document models of the tax books (01, 04, 06, 55, 57, ...).
CREATE TABLE IF NOT EXISTS brexa_fis.modelo_documento_efd (id_modelo_documento_efd numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS codigo     varchar(3),
  ADD COLUMN IF NOT EXISTS descricao  varchar(100),
  ADD COLUMN IF NOT EXISTS eletronico numeric(1) DEFAULT 0;

-- Stamped-invoice numbers of the suppliers (second-country mode).
CREATE TABLE brexa_fis.controle_timbrado (
  id_controle_timbrado numeric(10) PRIMARY KEY,
  codigo_fornecedor    numeric(9) NOT NULL,
  numero_timbrado      varchar(20) NOT NULL,
  data_validade        date
);
CREATE INDEX controle_timbrado_fornecedor_ix ON brexa_fis.controle_timbrado (codigo_fornecedor, numero_timbrado);

-- Electricity invoices: connection types and voltage groups of the tax books.
CREATE TABLE brexa_fis.dominio_energia (
  dominio   varchar(20) NOT NULL,
  codigo    numeric(2) NOT NULL,
  descricao varchar(100) NOT NULL,
  PRIMARY KEY (dominio, codigo)
);
CREATE VIEW brexa_fis.v_tipo_ligacao AS
  SELECT codigo, descricao FROM brexa_fis.dominio_energia WHERE dominio = 'TIPO_LIGACAO';
CREATE VIEW brexa_fis.v_grupo_tensao AS
  SELECT codigo, descricao FROM brexa_fis.dominio_energia WHERE dominio = 'GRUPO_TENSAO';

-- Freight modalities of the NF-e (0 issuer, 1 recipient, 2 third party, ..., 9 none).
CREATE TABLE IF NOT EXISTS brexa_fis.modalidade_frete_nfe (codigo_modalidade_frete numeric(1) PRIMARY KEY);
ALTER TABLE brexa_fis.modalidade_frete_nfe ADD COLUMN IF NOT EXISTS descricao varchar(200);

-- Tax situations: ICMS (three characters, origin and situation), IPI and PIS/COFINS.
ALTER TABLE brexa_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS descricao               varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao  numeric(1),
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao     numeric(2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_tipo_diferimento numeric(2);
CREATE TABLE IF NOT EXISTS brexa_fis.situacao_tributaria_ipi (codigo_situacao_ipi varchar(2) PRIMARY KEY);
ALTER TABLE brexa_fis.situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS descricao               varchar(200),
  ADD COLUMN IF NOT EXISTS operacao                varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao  numeric(1),
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS brexa_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins numeric(2) PRIMARY KEY);
ALTER TABLE brexa_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS descricao               varchar(200),
  ADD COLUMN IF NOT EXISTS operacao                varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao  numeric(1),
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS incide_custo_medio      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_pessoa_fisica   numeric(1) DEFAULT 1;

-- Fiscal classifications (NCM).
CREATE TABLE IF NOT EXISTS brexa_fis.classificacao_fiscal (id_classificacao_fiscal numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_classificacao       varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_ncm                 varchar(12),
  ADD COLUMN IF NOT EXISTS descricao                  varchar(500),
  ADD COLUMN IF NOT EXISTS isencao_pis_cofins         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS forma_calculo_difal        varchar(1),
  ADD COLUMN IF NOT EXISTS possui_excecao_regra_difal numeric(1) DEFAULT 0;

-- PIS/COFINS credit bases and credit types, and which a CFOP allows.
CREATE TABLE IF NOT EXISTS brexa_fis.base_credito_pis_cofins (codigo_credito numeric(3) PRIMARY KEY);
ALTER TABLE brexa_fis.base_credito_pis_cofins ADD COLUMN IF NOT EXISTS descricao varchar(200);
CREATE TABLE IF NOT EXISTS brexa_fis.base_credito_cfop (
  codigo_base_credito      numeric(3) NOT NULL,
  codigo_natureza_operacao numeric(4) NOT NULL,
  PRIMARY KEY (codigo_base_credito, codigo_natureza_operacao)
);
CREATE TABLE IF NOT EXISTS brexa_fis.tipo_credito_pis_cofins (codigo_credito numeric(3) PRIMARY KEY);
ALTER TABLE brexa_fis.tipo_credito_pis_cofins ADD COLUMN IF NOT EXISTS descricao varchar(200);
CREATE TABLE IF NOT EXISTS brexa_fis.tipo_credito_cfop (
  codigo_tipo_credito      numeric(3) NOT NULL,
  codigo_natureza_operacao numeric(4) NOT NULL,
  PRIMARY KEY (codigo_tipo_credito, codigo_natureza_operacao)
);

-- Tax types (1 ICMS, 2 IPI, 3 PIS, 4 COFINS, 11 ISS, withholdings ...) and the countries using them.
CREATE TABLE IF NOT EXISTS brexa_fis.tipo_imposto (codigo_tipo_imposto numeric(3) PRIMARY KEY);
ALTER TABLE brexa_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS nome_imposto               varchar(60),
  ADD COLUMN IF NOT EXISTS entrada                    numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS retencao_fonte             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_aliquota_imp_retencao varchar(1),
  ADD COLUMN IF NOT EXISTS permitir_todas_categorias  numeric(1) DEFAULT 1;
CREATE TABLE IF NOT EXISTS brexa_fis.pais_tipo_imposto (
  id_pais             numeric(5) NOT NULL,
  codigo_tipo_imposto numeric(3) NOT NULL,
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);
CREATE TABLE IF NOT EXISTS brexa_fis.tipo_retencao_irrf (id_tipo_retencao_irrf numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.tipo_retencao_irrf
  ADD COLUMN IF NOT EXISTS codigo_retencao varchar(10),
  ADD COLUMN IF NOT EXISTS descricao       varchar(200);

-- Ledger accounts (CONTA is the account number a unified-plan commitment carries) and the
-- cost objects an account accepts.
CREATE TABLE IF NOT EXISTS brexa_fis.conta_contabil (codigo_conta_contabil numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS codigo_empresa             numeric(4),
  ADD COLUMN IF NOT EXISTS conta                      varchar(20),
  ADD COLUMN IF NOT EXISTS descricao                  varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil_pai  numeric(10),
  ADD COLUMN IF NOT EXISTS possui_centro_custo        numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS brexa_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

-- 1 when the account has child accounts (it is not a last-level account), else 0.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) RETURNS numeric
  LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM brexa_fis.conta_contabil
                            WHERE codigo_conta_contabil_pai = p_codigo_conta_contabil) THEN 1 ELSE 0 END
$$;

-- --- BREXA_GER: commitments and cost objects ---------------------------------------------------

CREATE TABLE IF NOT EXISTS brexa_ger.empenho (codigo_empenho varchar(20) PRIMARY KEY);
ALTER TABLE brexa_ger.empenho
  ADD COLUMN IF NOT EXISTS descricao               varchar(100),
  ADD COLUMN IF NOT EXISTS ativo                   numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil   numeric(10);
CREATE TABLE IF NOT EXISTS brexa_ger.objeto_custo (codigo_objeto_custo numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ger.objeto_custo
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo     numeric(1) DEFAULT 1;

-- --- BREXA_FIN: currency indexes, cities, postcodes, customers, payable titles ----------------

CREATE TABLE IF NOT EXISTS brexa_fin.indice (codigo_indice numeric(4) PRIMARY KEY);
ALTER TABLE brexa_fin.indice
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS mascara   varchar(30);

CREATE TABLE IF NOT EXISTS brexa_fin.cidade (id_cidade numeric(7) PRIMARY KEY);
ALTER TABLE brexa_fin.cidade
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS uf        varchar(2);

CREATE TABLE IF NOT EXISTS brexa_fin.cep (cep varchar(9) PRIMARY KEY);
ALTER TABLE brexa_fin.cep ADD COLUMN IF NOT EXISTS codigo_cidade numeric(7);

CREATE TABLE IF NOT EXISTS brexa_fin.cliente (codigo_cliente numeric(9) PRIMARY KEY);
ALTER TABLE brexa_fin.cliente
  ADD COLUMN IF NOT EXISTS razao_social          varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantazia         varchar(100),
  ADD COLUMN IF NOT EXISTS cgc                   varchar(18),
  ADD COLUMN IF NOT EXISTS uf                    varchar(2),
  ADD COLUMN IF NOT EXISTS id_entidade           numeric(10),
  ADD COLUMN IF NOT EXISTS beneficio_pis_cofins  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS suframa               varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_suframa date,
  ADD COLUMN IF NOT EXISTS consumidor_final      numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS cliente_cgc_ix ON brexa_fin.cliente (cgc);

-- --- BREXA_VEN: entities, carriers, sales parameters -------------------------------------------

ALTER TABLE brexa_ven.entidade
  ADD COLUMN IF NOT EXISTS codigo_entidade  numeric(9),
  ADD COLUMN IF NOT EXISTS razao_social     varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_entidade    varchar(1),
  ADD COLUMN IF NOT EXISTS simples_nacional numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS brexa_ven.transportadora (sequencial_transportadora numeric(9) PRIMARY KEY);
ALTER TABLE brexa_ven.transportadora
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS cgc          varchar(18);

CREATE TABLE IF NOT EXISTS brexa_ven.parametros (codigo_empresa numeric(4) PRIMARY KEY);
ALTER TABLE brexa_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_nota_fiscal       varchar(3),
  ADD COLUMN IF NOT EXISTS especie_nota_fiscal     varchar(5),
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS limite_quebra_peso      numeric(9,4),
  ADD COLUMN IF NOT EXISTS versao_xml_nfe          varchar(10);

-- Sales products (customer returns name them).
CREATE TABLE IF NOT EXISTS brexa_ven.produto (sequencial_produto numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto          varchar(20),
  ADD COLUMN IF NOT EXISTS descricao_faturamento   varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida   varchar(6),
  ADD COLUMN IF NOT EXISTS classificacao_fiscal    varchar(12),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material         numeric(9),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado     numeric(4),
  ADD COLUMN IF NOT EXISTS tipo_frete              varchar(1),
  ADD COLUMN IF NOT EXISTS quantidade_caixa        numeric(9,3);

-- --- BREXA_RH: the staff flags this road reads -------------------------------------------------

ALTER TABLE brexa_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_valor_nota numeric(1) DEFAULT 0;

-- --- BREXA_MAT: states, suppliers, transport, categories, CFOPs, materials ---------------------

CREATE TABLE IF NOT EXISTS brexa_mat.estado (uf varchar(2) PRIMARY KEY);
ALTER TABLE brexa_mat.estado
  ADD COLUMN IF NOT EXISTS nome               varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric(2);

CREATE TABLE brexa_mat.fornecedor (
  codigo_fornecedor             numeric(9) PRIMARY KEY,
  razao_social                  varchar(100),
  nome_fantasia                 varchar(100),
  cgc                           varchar(18),
  cgc_matriz                    varchar(18),
  uf                            varchar(2),
  id_entidade                   numeric(10),
  codigo_empenho                varchar(20),
  forma_calculo_difal           varchar(1),
  liminar_excluir_icms_base_pis numeric(1) DEFAULT 0,
  natureza_estabelecimento      numeric(2) DEFAULT 0
);
CREATE INDEX fornecedor_cgc_ix ON brexa_mat.fornecedor (cgc);

-- Transport modalities of the header (road, rail, ...); UTILIZA_PLACA shows the plate fields.
CREATE TABLE brexa_mat.modalidade_transporte (
  id_modalidade_transporte     numeric(5) PRIMARY KEY,
  codigo_modalidade_transporte varchar(5) NOT NULL UNIQUE,
  descricao_modalidade_transp  varchar(60),
  utiliza_placa                numeric(1) DEFAULT 0
);

-- Categories of incoming invoices: what an invoice of the category carries and allows.
CREATE TABLE brexa_mat.categoria_nota_entrada (
  sequencial_categoria_entrada   numeric(5) PRIMARY KEY,
  descricao                      varchar(100),
  ativa                          numeric(1) DEFAULT 1,
  utiliza_permissao_usuario      numeric(1) DEFAULT 0,
  atualiza_estoque_entrada       varchar(1) DEFAULT 'S',
  id_modelo_documento_efd        numeric(10),
  imprime_nota_devolucao         numeric(1) DEFAULT 0,
  solicitar_boletim_ocorrencia   numeric(1) DEFAULT 0,
  devolucao                      numeric(1) DEFAULT 0,
  servicos                       numeric(1) DEFAULT 0,
  frete                          numeric(1) DEFAULT 0,
  estoque                        numeric(1) DEFAULT 1,
  livro_fiscal                   numeric(1) DEFAULT 1,
  conta_debito                   numeric(1) DEFAULT 0,
  objeto_custo_item_nota_entrada numeric(1) DEFAULT 0,
  registro_88_grf                numeric(1) DEFAULT 0,
  importacao                     numeric(1) DEFAULT 0,
  nota_complemento               numeric(1) DEFAULT 0,
  nota_transferencia_icms        numeric(1) DEFAULT 0,
  possui_regime_especial         numeric(1),
  realizar_apontamento_ret_rem   numeric(1),
  validar_emissao_ordem_compra   numeric(1) DEFAULT 0,
  utiliza_quantidade_caixa       numeric(1) DEFAULT 0,
  obrigatorio_titulo_pagar       numeric(1) DEFAULT 0
);
-- Users allowed on a category that uses permissions.
CREATE TABLE brexa_mat.categoria_entrada_usuario (
  sequencial_categoria_entrada numeric(5) NOT NULL,
  usuario                      varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_categoria_entrada, usuario)
);
-- Tax types a restricted tax type may be used with, per category.
CREATE TABLE IF NOT EXISTS brexa_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto          numeric(3) NOT NULL,
  sequencial_categoria_entrada numeric(5) NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, sequencial_categoria_entrada)
);

-- CFOPs: TIPO_NATUREZA 'DE' within the state, 'FE' from another state, 'EI' abroad;
-- OPERACAO 'E' entries, 'S' exits.
CREATE TABLE brexa_mat.natureza_operacao (
  codigo_natureza_operacao numeric(4) PRIMARY KEY,
  nome                     varchar(200),
  tipo_natureza            varchar(2),
  operacao                 varchar(1),
  operacao_st_dief         varchar(5),
  operacao_st_dief_sem     varchar(5)
);

CREATE TABLE brexa_mat.unidade_medida (
  codigo_unidade_medida varchar(6) PRIMARY KEY,
  descricao             varchar(60)
);

CREATE TABLE brexa_mat.almoxarifado (
  codigo_almoxarifado numeric(4) PRIMARY KEY,
  nome                varchar(60),
  codigo_empresa      numeric(4)
);
CREATE VIEW brexa_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, nome, codigo_empresa FROM brexa_mat.almoxarifado;

CREATE TABLE brexa_mat.material (
  codigo_material         numeric(9) PRIMARY KEY,
  nome                    varchar(200),
  codigo_unidade_medida   varchar(6),
  id_classificacao_fiscal numeric(10),
  utiliza_lote_validade   varchar(1) DEFAULT 'N',
  codigo_familia          numeric(5),
  codigo_grupo            numeric(5),
  tipo_material           varchar(1),
  custo_medio             numeric(21,6)
);
CREATE TABLE brexa_mat.material_fornecedor (
  codigo_material            numeric(9) NOT NULL,
  codigo_fornecedor          numeric(9) NOT NULL,
  codigo_material_fornecedor varchar(30),
  PRIMARY KEY (codigo_material, codigo_fornecedor)
);

-- Materials parameters of a company: electricity codes proposed on energy invoices.
CREATE TABLE brexa_mat.parametro_materiais (
  codigo_empresa      numeric(4) PRIMARY KEY,
  codigo_tipo_ligacao numeric(2),
  codigo_grupo_tensao numeric(2),
  isenta_ipi          numeric(1) DEFAULT 0
);

-- Incoming-invoice parameters of a company: the document-number mask of second-country mode.
CREATE TABLE brexa_mat.nota_entrada_parametros (
  codigo_empresa           numeric(4) PRIMARY KEY,
  mascara_numero_documento varchar(30)
);

-- Tax observations per CFOP, tax type and taxation type; rows without a company serve every company.
CREATE TABLE brexa_mat.observacao_imposto (
  sequencial_observacao_imposto numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(4),
  codigo_natureza_operacao      numeric(4) NOT NULL,
  codigo_tipo_imposto           numeric(3) NOT NULL,
  codigo_tipo_tributacao        numeric(1) NOT NULL,
  aliquota                      numeric(7,4),
  observacao                    varchar(500)
);

-- --- BREXA_PEC: rural properties and cattle purchase orders ------------------------------------

CREATE TABLE IF NOT EXISTS brexa_pec.propriedade_rural (id_propriedade_rural numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS descricao   varchar(100),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS cep         varchar(9),
  ADD COLUMN IF NOT EXISTS endereco    varchar(100),
  ADD COLUMN IF NOT EXISTS numero      varchar(10),
  ADD COLUMN IF NOT EXISTS telefone    varchar(20);

CREATE TABLE IF NOT EXISTS brexa_pec.ordem_compra_gado (id_ordem_compra_gado numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS situacao    varchar(2);

CREATE TABLE IF NOT EXISTS brexa_pec.especie_gado (id_especie_gado numeric(5) PRIMARY KEY);
ALTER TABLE brexa_pec.especie_gado ADD COLUMN IF NOT EXISTS descricao varchar(60);

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_conta_contabil TO brexa_user;
RESET ROLE;
