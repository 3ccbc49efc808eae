-- The incoming invoice: its NF-e, the header, goods items and tax lines, the other lists the
-- invoice form shows (orders, due dates, freight links, cost distribution, divergences,
-- described, livestock and customer-return items), the change history, and the views the
-- screens read.
SET ROLE brexa;

-- --- BREXA_NFE: the NF-e of an invoice, its items and correction letters ----------------------

CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_nota_fiscal;
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal (id_nota_fiscal numeric(10) PRIMARY KEY);
-- EMITENTE 0: the company issued the NF-e itself; SITUACAO: D typing, P processing, A
-- authorised, C cancelled, G denied, E closed.
ALTER TABLE brexa_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS codigo_empresa   numeric(4),
  ADD COLUMN IF NOT EXISTS numero_documento numeric(15),
  ADD COLUMN IF NOT EXISTS serie            varchar(3),
  ADD COLUMN IF NOT EXISTS especie          varchar(5),
  ADD COLUMN IF NOT EXISTS situacao         varchar(1),
  ADD COLUMN IF NOT EXISTS emitente         numeric(1),
  ADD COLUMN IF NOT EXISTS forma_emissao    numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso     varchar(44),
  ADD COLUMN IF NOT EXISTS usuario_criacao  varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao     timestamp(0);

CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_item_nota;
CREATE TABLE IF NOT EXISTS brexa_nfe.item_nota (id_item_nota numeric(10) PRIMARY KEY);
ALTER TABLE brexa_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_nota_fiscal         numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_produto         varchar(60),
  ADD COLUMN IF NOT EXISTS descricao              varchar(500),
  ADD COLUMN IF NOT EXISTS ncm                    varchar(8),
  ADD COLUMN IF NOT EXISTS unidade_medida         varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade             numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario         numeric(21,10),
  ADD COLUMN IF NOT EXISTS total_item             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_frete            numeric(15,2),
  ADD COLUMN IF NOT EXISTS cst_icms               varchar(3),
  ADD COLUMN IF NOT EXISTS origem                 numeric(1),
  ADD COLUMN IF NOT EXISTS modalidade_icms        numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms      numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms          numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms             numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao       numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_calculo_st        numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st       numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st          numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_st    numeric(7,4),
  ADD COLUMN IF NOT EXISTS cst_ipi                numeric(2),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi       numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi           numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi              numeric(15,2),
  ADD COLUMN IF NOT EXISTS cst_pis                numeric(2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis       numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_pis           numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis              numeric(15,2),
  ADD COLUMN IF NOT EXISTS cst_cofins             numeric(2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins    numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_cofins        numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins           numeric(15,2),
  ADD COLUMN IF NOT EXISTS informacoes_adicionais varchar(500);
CREATE INDEX IF NOT EXISTS item_nota_nota_ix ON brexa_nfe.item_nota (id_nota_fiscal);

CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_nota_fiscal_cce;
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce numeric(10) PRIMARY KEY);
ALTER TABLE brexa_nfe.nota_fiscal_cce
  ADD COLUMN IF NOT EXISTS id_nota_fiscal       numeric(10),
  ADD COLUMN IF NOT EXISTS texto_correcao       varchar(4000),
  ADD COLUMN IF NOT EXISTS sequencial_evento    numeric(2),
  ADD COLUMN IF NOT EXISTS data_registro_evento timestamp(0);
CREATE INDEX IF NOT EXISTS nota_fiscal_cce_nota_ix ON brexa_nfe.nota_fiscal_cce (id_nota_fiscal);

-- --- BREXA_MAT: the invoice header -----------------------------------------------------------

CREATE SEQUENCE brexa_mat.sq_nota_entrada;
-- ORIGEM: M typed in materials, F/E described or livestock items, D/R limited changes, A other.
-- SITUACAO: A open, F closed, C cancelled, R denied, D divergences, V warnings.
CREATE TABLE brexa_mat.nota_entrada (
  sequencial_nota_entrada      numeric(10) PRIMARY KEY DEFAULT nextval('brexa_mat.sq_nota_entrada'),
  codigo_empresa               numeric(4) NOT NULL,
  nota_entrada                 numeric(15),
  serie                        varchar(3),
  especie                      varchar(5),
  data_emissao                 date,
  data_entrada                 date,
  situacao                     varchar(1) DEFAULT 'A' NOT NULL,
  origem                       varchar(1),
  sequencial_categoria_entrada numeric(5),
  codigo_fornecedor            numeric(9),
  codigo_cliente               numeric(9),
  id_nota_fiscal               numeric(10),
  id_modelo_documento_efd      numeric(10),
  chave_acesso_nfe             varchar(44),
  documento                    varchar(20),
  numero_complemento           numeric(15),
  nota_saida                   numeric(15),
  uf                           varchar(2),
  uf_destino                   varchar(2),
  codigo_indice                numeric(4),
  codigo_empenho               varchar(20),
  codigo_objeto_custo          numeric(10),
  id_propriedade_rural         numeric(10),
  id_ordem_compra_gado         numeric(10),
  total_produtos               numeric(15,2) DEFAULT 0,
  descontos                    numeric(15,2) DEFAULT 0,
  frete                        numeric(15,2) DEFAULT 0,
  despesas_acessorias          numeric(15,2) DEFAULT 0,
  valor_ipi                    numeric(15,2) DEFAULT 0,
  substituicao_icms            numeric(15,2) DEFAULT 0,
  valor_servico                numeric(15,2) DEFAULT 0,
  valor_total                  numeric(15,2) DEFAULT 0,
  conferida                    varchar(1) DEFAULT 'N',
  observacoes                  varchar(512),
  observacao_manual_livro      varchar(512),
  -- transport
  tipo_frete                   varchar(2),
  sequencial_transportadora    numeric(9),
  id_modalidade_transporte     numeric(5),
  placa_veiculo                varchar(8),
  uf_placa                     varchar(2),
  especie_volumes              varchar(30),
  peso_bruto                   numeric(15,3),
  peso_liquido                 numeric(15,3),
  origem_frete                 numeric(7),
  destino_frete                numeric(7),
  -- electricity
  codigo_tipo_ligacao          numeric(2),
  codigo_grupo_tensao          numeric(2),
  -- second-country mode
  id_controle_timbrado         numeric(10),
  forma_pagamento              varchar(10),
  -- divergence and adjustment write-offs
  usuario_baixa_divergencia    varchar(30),
  data_baixa_divergencia       timestamp(0),
  justificativa_baixa_divergen varchar(500),
  usuario_baixa_ajuste         varchar(30),
  data_baixa_ajuste            timestamp(0)
);
CREATE INDEX nota_entrada_periodo_ix ON brexa_mat.nota_entrada (data_entrada, codigo_empresa);
CREATE INDEX nota_entrada_nfe_ix ON brexa_mat.nota_entrada (id_nota_fiscal);

-- Changes of an invoice, written by the database (the module only lists them).
CREATE TABLE brexa_mat.historico_alteracao_nf_entrada (
  sequencial_nota_entrada numeric(10) NOT NULL,
  data                    timestamp(0) NOT NULL,
  usuario                 varchar(30),
  nome_tabela             varchar(60),
  nome_campo              varchar(60),
  valor_anterior          varchar(4000),
  valor_novo              varchar(4000)
);
CREATE INDEX historico_alteracao_nf_entrada_nota_ix ON brexa_mat.historico_alteracao_nf_entrada (sequencial_nota_entrada);

-- Every changed column of a stored header becomes one history row.
CREATE FUNCTION brexa_mat.historico_nota_entrada() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog AS $$
BEGIN
  INSERT INTO brexa_mat.historico_alteracao_nf_entrada
    (sequencial_nota_entrada, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo)
  SELECT NEW.sequencial_nota_entrada, brexa.sysdate(), upper(session_user), 'NOTA_ENTRADA', upper(n.key),
         o.value #>> '{}', n.value #>> '{}'
    FROM jsonb_each(to_jsonb(NEW)) n JOIN jsonb_each(to_jsonb(OLD)) o ON o.key = n.key
   WHERE n.value IS DISTINCT FROM o.value;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_entrada_historico AFTER UPDATE ON brexa_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION brexa_mat.historico_nota_entrada();

-- Transfers between the company's establishments that entered through an invoice.
CREATE TABLE brexa_mat.entrada_transferencia (
  sequencial_nota_entrada numeric(10) NOT NULL,
  sequencial_nota_saida   numeric(10)
);
CREATE INDEX entrada_transferencia_nota_ix ON brexa_mat.entrada_transferencia (sequencial_nota_entrada);

-- Outgoing invoices (an item's return shipment, a customer return's sold invoice).
CREATE TABLE IF NOT EXISTS brexa_mat.nota_saida (sequencial_nota_saida numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS nota_saida     numeric(15),
  ADD COLUMN IF NOT EXISTS serie          varchar(3);

-- Divergences found in conference; TIPO 'O' rows are drawn in red.
CREATE TABLE brexa_mat.nota_entrada_divergencia (
  sequencial_nota_entrada numeric(10) NOT NULL,
  ocorrencia              varchar(200),
  valor_a                 varchar(60),
  valor_b                 varchar(60),
  tipo                    varchar(1)
);
CREATE INDEX nota_entrada_divergencia_nota_ix ON brexa_mat.nota_entrada_divergencia (sequencial_nota_entrada);

-- --- Goods items ------------------------------------------------------------------------------

CREATE SEQUENCE brexa_mat.sq_item_entrada;
CREATE TABLE brexa_mat.item_entrada (
  sequencial_item_entrada        numeric(10) PRIMARY KEY DEFAULT nextval('brexa_mat.sq_item_entrada'),
  sequencial_nota_entrada        numeric(10) NOT NULL REFERENCES brexa_mat.nota_entrada ON DELETE CASCADE,
  id_item_nota                   numeric(10),
  sequencial_material            numeric(10),
  codigo_material                numeric(9),
  codigo_almoxarifado            numeric(4),
  utilizacao                     varchar(1) DEFAULT 'C',
  aplicacao_direta               numeric(1) DEFAULT 0,
  sequencial_nota_saida          numeric(10),
  ncm                            varchar(8),
  -- quantities and units
  quantidade                     numeric(15,4) DEFAULT 0,
  quantidade_conferida           numeric(15,4) DEFAULT 0,
  quantidade_conversao           numeric(15,4) DEFAULT 0,
  quantidade_und                 numeric(15,4) DEFAULT 0,
  quantidade_caixa               numeric(15,0),
  codigo_unidade_medida          varchar(6),
  unidade_entrada                varchar(6),
  -- values
  valor_unitario_item            numeric(21,7),
  percentual_desconto_item       numeric(7,4) DEFAULT 0,
  valor_desconto_item            numeric(15,2) DEFAULT 0,
  valor_mercadoria               numeric(15,2) DEFAULT 0,
  valor_ipi                      numeric(15,2) DEFAULT 0,
  valor_frete                    numeric(15,2) DEFAULT 0,
  despesas_acessorias            numeric(15,2) DEFAULT 0,
  desconto_nota                  numeric(15,2) DEFAULT 0,
  valor_total                    numeric(15,2) DEFAULT 0,
  valor_unitario                 numeric(21,7) DEFAULT 0,
  custo_medio                    numeric(21,6),
  -- stock-cost adjustments and credits
  percentual_desconto            numeric(7,4) DEFAULT 0,
  valor_desconto                 numeric(15,2) DEFAULT 0,
  percentual_acrescimo           numeric(7,4) DEFAULT 0,
  valor_acrescimo                numeric(15,2) DEFAULT 0,
  credita_icms                   numeric(1) DEFAULT 0,
  credita_ipi                    numeric(1) DEFAULT 0,
  credita_pis                    numeric(1) DEFAULT 0,
  credita_cofins                 numeric(1) DEFAULT 0,
  credita_icms_st                numeric(1) DEFAULT 0,
  credita_diferencial_aliquota   numeric(1) DEFAULT 0,
  -- CFOP and PIS/COFINS credits
  codigo_natureza_operacao       numeric(4),
  codigo_base_credito            numeric(3),
  codigo_tipo_credito            numeric(3),
  operacao_st_dief               varchar(5),
  -- ICMS
  codigo_situacao_tributaria     varchar(3),
  icms                           numeric(7,4) DEFAULT 0,
  reducao_icms                   numeric(9,4) DEFAULT 0,
  base_calculo_icms              numeric(15,2),
  valor_icms_nfe                 numeric(15,2),
  valor_icms_destacado_nfe       numeric(15,2) DEFAULT 0,
  icms_diferido                  numeric(7,4) DEFAULT 0,
  aliquota_desoneracao           numeric(7,4) DEFAULT 0,
  valor_desoneracao              numeric(15,2) DEFAULT 0,
  aliquota_estado_origem         numeric(7,4),
  aliquota_icms_interno          numeric(7,4),
  diferencial_aliquota           numeric(7,4),
  base_diferencial_aliquota      numeric(15,2),
  valor_diferencial_aliquota     numeric(15,2),
  anulacao_proporcional          numeric(9,4),
  -- ICMS-ST, credited and withheld
  base_calculo_icms_st           numeric(15,2) DEFAULT 0,
  aliquota_icms_st               numeric(7,4) DEFAULT 0,
  aliquota_reducao_icms_st       numeric(9,4) DEFAULT 0,
  valor_icms_st                  numeric(15,2) DEFAULT 0,
  formato_icms_st_retido         numeric(1),
  base_calculo_icms_st_retido    numeric(15,2),
  aliquota_red_icms_st_retido    numeric(9,4),
  aliquota_icms_st_retido        numeric(7,4),
  valor_icms_st_retido           numeric(15,2),
  -- IPI
  situacao_tributaria_ipi        varchar(2),
  ipi                            numeric(7,4) DEFAULT 0,
  base_calculo_ipi               numeric(15,2),
  valor_ipi_nfe                  numeric(15,2),
  -- PIS/COFINS
  situacao_tributaria_pis        numeric(2),
  situacao_tributaria_cofins     numeric(2),
  aliquota_pis                   numeric(7,4),
  aliquota_cofins                numeric(7,4),
  aliquota_percentual_pis        numeric(7,4),
  aliquota_percentual_cofins     numeric(7,4),
  base_calculo_pis               numeric(15,2),
  base_calculo_cofins            numeric(15,2),
  valor_pis_nfe                  numeric(15,2),
  valor_cofins_nfe               numeric(15,2),
  credito_presumido_pis_cofins   numeric(7,4),
  -- ISS
  base_calculo_iss               numeric(15,2),
  aliquota_iss                   numeric(7,4),
  valor_iss                      numeric(15,2),
  -- value-added tax of second-country mode
  iva_inciso                     varchar(10),
  iva_caixa                      varchar(10),
  -- DIFAL
  forma_calculo_difal            varchar(1),
  difal_base_icms_destino        numeric(15,2),
  difal_aliquota_icms_destino    numeric(7,4),
  difal_valor_icms_destino       numeric(15,2),
  difal_aliquota_reducao_destino numeric(9,4),
  difal_percentual_partilha      numeric(7,4),
  difal_percentual_pobreza       numeric(7,4),
  difal_valor_combate_pobreza    numeric(15,2),
  difal_valor_icms_inicio        numeric(15,2),
  difal_aliquota_interestadual   numeric(7,4),
  -- released values (typed by the clerk, kept by the recalculation)
  liberado_valor_icms_nfe        numeric(1) DEFAULT 0,
  liberado_valor_ipi_nfe         numeric(1) DEFAULT 0,
  liberado_valor_pis_nfe         numeric(1) DEFAULT 0,
  liberado_valor_cofins_nfe      numeric(1) DEFAULT 0,
  liberado_valor_iss             numeric(1) DEFAULT 0,
  libera_valor_desoneracao       numeric(1) DEFAULT 0,
  libera_base_dif_aliquota       numeric(1) DEFAULT 0,
  tributacao_alterada_manual     numeric(1) DEFAULT 0
);
CREATE INDEX item_entrada_nota_ix ON brexa_mat.item_entrada (sequencial_nota_entrada);

-- The goods items with their descriptions and the header values they share.
CREATE VIEW brexa_mat.v_item_entrada AS
  SELECT i.*,
         n.codigo_empresa,
         m.nome nome_material,
         m.id_classificacao_fiscal,
         m.utiliza_lote_validade,
         mf.codigo_material_fornecedor,
         a.nome nome_almoxarifado,
         ns.nota_saida nota_remessa,
         no.nome descricao_natureza_operacao,
         no.tipo_natureza,
         no.operacao,
         st.descricao descricao_situacao_tributaria,
         st.codigo_tipo_tributacao,
         stp.descricao descricao_situacao_pis_cofins,
         sti.descricao descricao_situacao_ipi,
         bc.descricao descricao_base_credito,
         tc.descricao descricao_tipo_credito,
         n.total_produtos total_produtos_nota,
         n.descontos descontos_nota,
         n.despesas_acessorias despesas_acessorias_nota,
         n.frete frete_nota
    FROM brexa_mat.item_entrada i
    JOIN brexa_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
    LEFT JOIN brexa_mat.material m ON m.codigo_material = i.codigo_material
    LEFT JOIN brexa_mat.material_fornecedor mf
           ON mf.codigo_material = i.codigo_material AND mf.codigo_fornecedor = n.codigo_fornecedor
    LEFT JOIN brexa_mat.almoxarifado a ON a.codigo_almoxarifado = i.codigo_almoxarifado
    LEFT JOIN brexa_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
    LEFT JOIN brexa_mat.natureza_operacao no ON no.codigo_natureza_operacao = i.codigo_natureza_operacao
    LEFT JOIN brexa_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
    LEFT JOIN brexa_fis.situacao_tributaria_pis_cofins stp
           ON stp.codigo_situacao_pis_cofins = i.situacao_tributaria_pis
    LEFT JOIN brexa_fis.situacao_tributaria_ipi sti ON sti.codigo_situacao_ipi = i.situacao_tributaria_ipi
    LEFT JOIN brexa_fis.base_credito_pis_cofins bc ON bc.codigo_credito = i.codigo_base_credito
    LEFT JOIN brexa_fis.tipo_credito_pis_cofins tc ON tc.codigo_credito = i.codigo_tipo_credito;

-- --- Tax lines ----------------------------------------------------------------------------------

-- One line per tax type, CFOP and taxation type (1 taxed, 2 exempt, 3 other, 4 difference,
-- 5 substitution); ORIGEM 'A' generated by the server, 'M' typed.
CREATE SEQUENCE brexa_mat.sq_tributacao_entrada;
CREATE TABLE brexa_mat.tributacao_entrada (
  sequencial_tributacao_entrada numeric(10) PRIMARY KEY DEFAULT nextval('brexa_mat.sq_tributacao_entrada'),
  sequencial_nota_entrada       numeric(10) NOT NULL REFERENCES brexa_mat.nota_entrada ON DELETE CASCADE,
  codigo_tipo_imposto           numeric(3) NOT NULL,
  codigo_tipo_tributacao        numeric(1) NOT NULL,
  codigo_natureza_operacao      numeric(4),
  base_calculo                  numeric(15,2) DEFAULT 0,
  aliquota                      numeric(9,4) DEFAULT 0,
  aliquota_icms_corresp         numeric(9,4),
  reducao_base_icms             numeric(9,4) DEFAULT 0,
  imposto_creditado             numeric(15,2) DEFAULT 0,
  imposto_calculado             numeric(15,2) DEFAULT 0,
  destacado                     numeric(1) DEFAULT 1,
  origem                        varchar(1) DEFAULT 'M',
  id_tipo_retencao_irrf         numeric(10),
  observacoes                   varchar(500)
);
CREATE INDEX tributacao_entrada_nota_ix ON brexa_mat.tributacao_entrada (sequencial_nota_entrada);

CREATE VIEW brexa_mat.v_tributacao_entrada AS
  SELECT t.*,
         CASE t.codigo_tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'
                                       WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição' END tributacao,
         no.nome descricao_natureza_operacao,
         r.codigo_retencao
    FROM brexa_mat.tributacao_entrada t
    LEFT JOIN brexa_mat.natureza_operacao no ON no.codigo_natureza_operacao = t.codigo_natureza_operacao
    LEFT JOIN brexa_fis.tipo_retencao_irrf r ON r.id_tipo_retencao_irrf = t.id_tipo_retencao_irrf;

-- --- Purchase orders delivered by the invoice ----------------------------------------------------

CREATE TABLE brexa_mat.ordem_compra (
  ano_ordem_compra    numeric(4) NOT NULL,
  numero_ordem_compra numeric(9) NOT NULL,
  numero_ordem        varchar(20),
  codigo_fornecedor   numeric(9),
  codigo_empenho      varchar(20),
  codigo_indice       numeric(4),
  data_emissao        date,
  valor_total         numeric(15,2),
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);
CREATE TABLE brexa_mat.ordem_compra_entregue (
  sequencial_nota_entrada numeric(10) NOT NULL REFERENCES brexa_mat.nota_entrada ON DELETE CASCADE,
  ano_ordem_compra        numeric(4) NOT NULL,
  numero_ordem_compra     numeric(9) NOT NULL,
  codigo_empenho          varchar(20),
  PRIMARY KEY (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
);
CREATE VIEW brexa_mat.v_ordem_compra_entregue AS
  SELECT e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra, e.codigo_empenho,
         o.numero_ordem, o.data_emissao, o.valor_total, o.codigo_fornecedor
    FROM brexa_mat.ordem_compra_entregue e
    JOIN brexa_mat.ordem_compra o
      ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra;

-- --- Due dates and payable titles -----------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS brexa_fin.sq_titulo_pagar;
CREATE TABLE IF NOT EXISTS brexa_fin.titulo_pagar (sequencial_titulo_pagar numeric(10) PRIMARY KEY);
ALTER TABLE brexa_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric(4),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor       numeric(9),
  ADD COLUMN IF NOT EXISTS numero_titulo           varchar(30),
  ADD COLUMN IF NOT EXISTS data_emissao            date,
  ADD COLUMN IF NOT EXISTS data_vencimento         date,
  ADD COLUMN IF NOT EXISTS codigo_indice           numeric(4),
  ADD COLUMN IF NOT EXISTS valor                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pago              numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas                numeric(15,2),
  ADD COLUMN IF NOT EXISTS abatimento              numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto                numeric(15,2),
  ADD COLUMN IF NOT EXISTS multa                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS mora_diaria             numeric(15,2),
  ADD COLUMN IF NOT EXISTS origem                  varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao      varchar(1);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota_ix ON brexa_fin.titulo_pagar (sequencial_nota_entrada);
-- MASCARA: display format of the title's currency.
CREATE VIEW brexa_fin.v_titulo_pagar AS
  SELECT t.*, i.mascara, f.razao_social
    FROM brexa_fin.titulo_pagar t
    LEFT JOIN brexa_fin.indice i ON i.codigo_indice = t.codigo_indice
    LEFT JOIN brexa_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor;

CREATE TABLE brexa_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(10) NOT NULL REFERENCES brexa_mat.nota_entrada ON DELETE CASCADE,
  sequencial_titulo_pagar numeric(10),
  data_vencimento         date,
  valor                   numeric(15,2)
);
CREATE INDEX vencimentos_nota_nota_ix ON brexa_mat.vencimentos_nota (sequencial_nota_entrada);

-- --- Freight links: the goods invoices a freight invoice carried ---------------------------------

CREATE SEQUENCE brexa_mat.sq_frete_nota_entrada;
CREATE TABLE brexa_mat.frete_nota_entrada (
  sequencial_frete_nota_entrada numeric(10) PRIMARY KEY DEFAULT nextval('brexa_mat.sq_frete_nota_entrada'),
  sequencial_nota_frete         numeric(10) NOT NULL,
  sequencial_nota_entrada       numeric(10) NOT NULL
);
CREATE INDEX frete_nota_entrada_frete_ix ON brexa_mat.frete_nota_entrada (sequencial_nota_frete);

-- --- Cost distribution ---------------------------------------------------------------------------

CREATE SEQUENCE brexa_mat.sq_nota_entrada_custo;
CREATE TABLE brexa_mat.nota_entrada_custo (
  id_nota_entrada_custo   numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL REFERENCES brexa_mat.nota_entrada ON DELETE CASCADE,
  codigo_empenho          varchar(20),
  codigo_objeto_custo     numeric(10),
  codigo_conta_contabil   numeric(10),
  valor                   numeric(15,2),
  origem                  varchar(1)
);
CREATE INDEX nota_entrada_custo_nota_ix ON brexa_mat.nota_entrada_custo (sequencial_nota_entrada);

-- --- Described and livestock items (BREXA_PEC) ---------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS brexa_pec.sq_item_descricao_nota;
CREATE TABLE IF NOT EXISTS brexa_pec.item_descricao_nota (id_item_descricao_nota numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.item_descricao_nota
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada       numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_nota                  numeric(10),
  ADD COLUMN IF NOT EXISTS descricao                     varchar(500),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida         varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade                    numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso                          numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario                numeric(21,7),
  ADD COLUMN IF NOT EXISTS valor_total_item              numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao      numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria    varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms                 numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_icms                  numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe                numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_diferido                 numeric(7,4),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi       varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                  numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal       numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_base_credito_piscofins numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito_piscofins numeric(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis       numeric(2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins    numeric(2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis              numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis       numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins           numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins    numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe              numeric(15,2),
  ADD COLUMN IF NOT EXISTS cred_presumido_piscofins      numeric(7,4),
  ADD COLUMN IF NOT EXISTS ncm                           varchar(8);
CREATE INDEX IF NOT EXISTS item_descricao_nota_nota_ix ON brexa_pec.item_descricao_nota (sequencial_nota_entrada);

CREATE SEQUENCE IF NOT EXISTS brexa_pec.sq_item_especie_nota;
CREATE TABLE IF NOT EXISTS brexa_pec.item_especie_nota (id_item_especie_nota numeric(10) PRIMARY KEY);
ALTER TABLE brexa_pec.item_especie_nota
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada       numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_nota                  numeric(10),
  ADD COLUMN IF NOT EXISTS id_especie_gado               numeric(5),
  ADD COLUMN IF NOT EXISTS quantidade                    numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario                numeric(21,7),
  ADD COLUMN IF NOT EXISTS valor_total                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida         varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao      numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria    varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms      varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms                 numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_base_icms             numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe                numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_diferido                 numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st          numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st              numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi       varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi              numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe              numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_base_credito_piscofins numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito_piscofins numeric(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis       numeric(2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins    numeric(2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis              numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis       numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins    numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe              numeric(15,2),
  ADD COLUMN IF NOT EXISTS cred_presumido_piscofins      numeric(7,4),
  ADD COLUMN IF NOT EXISTS ncm                           varchar(8);
CREATE INDEX IF NOT EXISTS item_especie_nota_nota_ix ON brexa_pec.item_especie_nota (sequencial_nota_entrada);

-- --- Customer returns (BREXA_VEN) -------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS brexa_ven.devolucao_cliente (id_devolucao_cliente numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.devolucao_cliente
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente          numeric(9),
  ADD COLUMN IF NOT EXISTS valor_frete             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro            numeric(15,2);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_ix ON brexa_ven.devolucao_cliente (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS brexa_ven.devolucao_cliente_nota (id_devolucao_cliente_nota numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.devolucao_cliente_nota
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente  numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);

CREATE TABLE IF NOT EXISTS brexa_ven.devolucao_cliente_item (id_devolucao_cliente_item numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_nota     numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_nota                  numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto            numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado           numeric(4),
  ADD COLUMN IF NOT EXISTS quantidade                    numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso                          numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario                numeric(21,7),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao      numeric(4),
  ADD COLUMN IF NOT EXISTS ncm                           varchar(8),
  ADD COLUMN IF NOT EXISTS valor_frete                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_seguro                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms      varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe             numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_base_icms             numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe                numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_diferido                 numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st          numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st              numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st      numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi       varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe              numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis       numeric(2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins    numeric(2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis              numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis       numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins           numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins    numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe              numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_base_credito           numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito           numeric(3);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_nota_ix ON brexa_ven.devolucao_cliente_item (id_devolucao_cliente_nota);

-- --- Return bulletins and the sales orders they name -------------------------------------------------

CREATE TABLE IF NOT EXISTS brexa_ven.pedido (sequencial_pedido numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido    numeric(10),
  ADD COLUMN IF NOT EXISTS data_faturamento date;
CREATE TABLE IF NOT EXISTS brexa_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido       numeric(10);
CREATE TABLE IF NOT EXISTS brexa_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.boletim_ocorrencia_dev_item
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido         numeric(10);

-- --- The header as the screens read it -----------------------------------------------------------

-- The stored header with its supplier, category, company, commitment and cost object; the
-- fiscal book takes the invoice on its entry date. Columns that the browser's statement adds
-- from its own joins (customer, entity, transport, stamped number...) are not repeated here.
CREATE VIEW brexa_mat.v_nota_entrada AS
  SELECT n.*,
         n.data_entrada data_livro,
         f.cgc cgc_fornecedor,
         f.cgc_matriz,
         f.razao_social razao_social_fornecedor,
         f.uf uf_fornecedor,
         c.descricao nome_categoria,
         coalesce(c.frete, 0) eh_frete,
         e.razao_social razao_social_empresa,
         e.uf uf_empresa,
         emp.descricao descricao_empenho,
         oc.descricao descricao_objeto_custo
    FROM brexa_mat.nota_entrada n
    LEFT JOIN brexa_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
    LEFT JOIN brexa_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
    LEFT JOIN brexa_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    LEFT JOIN brexa_ger.empenho emp ON emp.codigo_empenho = n.codigo_empenho
    LEFT JOIN brexa_ger.objeto_custo oc ON oc.codigo_objeto_custo = n.codigo_objeto_custo;

RESET ROLE;
