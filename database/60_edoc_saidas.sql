-- The document manager's outputs: the cancellation of an NF-e and of a CT-e in the database (each
-- records its call and does the obvious update), the current-user switch, the e-mail sources,
-- the billing-date control, the certificate and unit settings the manager reads, the lookups of
-- document model, MDF-e and coupon. Tables other files own are only added to.
CREATE SCHEMA IF NOT EXISTS pkg_nota_fiscal AUTHORIZATION brexa;
CREATE SCHEMA IF NOT EXISTS pkg_cte AUTHORIZATION brexa;
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_nota_fiscal, pkg_cte TO brexa_user;

SET ROLE brexa;

ALTER TABLE brexa_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS reimprime_nota             numeric(1),
  ADD COLUMN IF NOT EXISTS motivo_cancelamento        varchar(255),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd    numeric(5);

-- What the cancellation routines were called with, one row per call.
CREATE SEQUENCE IF NOT EXISTS brexa_nfe.sq_chamada_cancelamento;
CREATE TABLE IF NOT EXISTS brexa_nfe.chamada_cancelamento (
  ordem                    numeric PRIMARY KEY DEFAULT nextval('brexa_nfe.sq_chamada_cancelamento'),
  rotina                   varchar(30) NOT NULL,
  id_documento             numeric,
  reimprime_nota           numeric,
  justificativa            varchar(255),
  data_cancelamento        varchar(30),
  motivo_cancelamento      varchar(255),
  id_recepcao_fisica       numeric,
  sequencia_pedido_destino numeric,
  usuario_erp              varchar(30)
);

-- The ERP user the package routines act for, per session.
CREATE OR REPLACE PROCEDURE pkg_brexa.set_usuario(p_usuario varchar) LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('brexa.usuario', coalesce(p_usuario, ''), false);
END $$;
GRANT EXECUTE ON PROCEDURE pkg_brexa.set_usuario(varchar) TO brexa_user;

CREATE OR REPLACE PROCEDURE pkg_nota_fiscal.cancelar_nfe(
    p_id_nota_fiscal numeric, p_reimprime_nota numeric, p_justificativa varchar, p_data_cancelamento timestamp,
    p_motivo_cancelamento varchar, p_id_recepcao_fisica numeric, p_sequencia_pedido_destino numeric)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO brexa_nfe.chamada_cancelamento (rotina, id_documento, reimprime_nota, justificativa, data_cancelamento,
      motivo_cancelamento, id_recepcao_fisica, sequencia_pedido_destino, usuario_erp)
    VALUES ('cancelar_nfe', p_id_nota_fiscal, p_reimprime_nota, p_justificativa,
            to_char(p_data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'), p_motivo_cancelamento, p_id_recepcao_fisica,
            p_sequencia_pedido_destino, nullif(current_setting('brexa.usuario', true), ''));
  UPDATE brexa_nfe.nota_fiscal
     SET situacao = 'C', justificativa_cancelamento = p_justificativa, motivo_cancelamento = p_motivo_cancelamento,
         reimprime_nota = p_reimprime_nota, data_cancelamento = p_data_cancelamento
   WHERE id_nota_fiscal = p_id_nota_fiscal;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_id_nota_fiscal;
  END IF;
END $$;
GRANT EXECUTE ON PROCEDURE pkg_nota_fiscal.cancelar_nfe(numeric, numeric, varchar, timestamp, varchar, numeric,
  numeric) TO brexa_user;

-- --- CT-e ----------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS brexa_fis.cte (id_cte numeric PRIMARY KEY);
ALTER TABLE brexa_fis.cte
  ADD COLUMN IF NOT EXISTS codigo_empresa             numeric(4),
  ADD COLUMN IF NOT EXISTS numero_documento           numeric(9),
  ADD COLUMN IF NOT EXISTS chave_acesso               varchar(44),
  ADD COLUMN IF NOT EXISTS situacao                   varchar(1),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS data_cancelamento          timestamp(0),
  ADD COLUMN IF NOT EXISTS id_entidade_emitente       numeric;

CREATE OR REPLACE PROCEDURE pkg_cte.cancelar_cte(p_id_cte numeric, p_data_cancelamento varchar, p_situacao varchar)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO brexa_nfe.chamada_cancelamento (rotina, id_documento, data_cancelamento, usuario_erp)
    VALUES ('cancelar_cte', p_id_cte, p_data_cancelamento, nullif(current_setting('brexa.usuario', true), ''));
  UPDATE brexa_fis.cte SET situacao = p_situacao,
         data_cancelamento = brexa.data_hora(p_data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')
   WHERE id_cte = p_id_cte;
END $$;
GRANT EXECUTE ON PROCEDURE pkg_cte.cancelar_cte(numeric, varchar, varchar) TO brexa_user;

-- --- E-mail sources ------------------------------------------------------------------------------
ALTER TABLE brexa_ven.transportadora ADD COLUMN IF NOT EXISTS id_entidade numeric(10);

-- --- Billing-date control ------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS brexa_fis.controle_data_faturamento (
  data_faturamento date NOT NULL,
  codigo_empresa   numeric(4) NOT NULL,
  situacao         varchar(1),
  PRIMARY KEY (data_faturamento, codigo_empresa)
);

-- --- Lookups -------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS brexa_fis.modelo_documento_efd (id_modelo_documento_efd numeric(5) PRIMARY KEY);
ALTER TABLE brexa_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS codigo varchar(2);

CREATE TABLE IF NOT EXISTS brexa_fis.mdfe (id_mdfe numeric PRIMARY KEY);
ALTER TABLE brexa_fis.mdfe
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric(4),
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento varchar(2);

-- Items whose unit differs from the taxable unit make the DANFE print the taxable one.
CREATE TABLE IF NOT EXISTS brexa_nfe.item_nota (id_item_nota numeric PRIMARY KEY);
ALTER TABLE brexa_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_nota_fiscal     numeric,
  ADD COLUMN IF NOT EXISTS unidade_medida     varchar(6),
  ADD COLUMN IF NOT EXISTS unidade_tributavel varchar(6);

GRANT SELECT ON brexa_fis.cte, brexa_ven.transportadora, brexa_ven.entidade, brexa_fis.controle_data_faturamento,
  brexa_fis.modelo_documento_efd, brexa_fis.mdfe, brexa_nfe.item_nota, brexa_nfe.chamada_cancelamento TO brexa_user;
GRANT SELECT, UPDATE ON brexa_nfe.nota_fiscal TO brexa_user;

-- --- CT-e receivable titles and what was received of them ---------------------------------------
CREATE TABLE IF NOT EXISTS brexa_fis.cte_titulo_receber (
  id_cte                    numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  PRIMARY KEY (id_cte, sequencial_titulo_receber)
);
ALTER TABLE brexa_fis.cte ADD COLUMN IF NOT EXISTS documento_emitido_fora_sistema numeric(1);
ALTER TABLE brexa_fin.titulo_receber ADD COLUMN IF NOT EXISTS valor_recebido numeric(15, 2);
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_recebido_todos(p_sequencial numeric) RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER AS $$
  SELECT coalesce((SELECT valor_recebido FROM brexa_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial), 0)
$$;

-- --- Occurrence reports, ICMS-ST control, order categories ----------------------------------------
ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS id_nota_fiscal    numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE TABLE IF NOT EXISTS brexa_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.boletim_ocorrencia_dev_item ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);

CREATE TABLE IF NOT EXISTS brexa_ven.controle_icmsst_retido (id_controle_icmsst_retido numeric PRIMARY KEY);
ALTER TABLE brexa_ven.controle_icmsst_retido
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida   numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material         numeric(9),
  ADD COLUMN IF NOT EXISTS unidades_utilizadas     numeric(15, 4),
  ADD COLUMN IF NOT EXISTS unidades_disponiveis    numeric(15, 4);

ALTER TABLE brexa_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(5),
  ADD COLUMN IF NOT EXISTS identificacao_perfil        varchar(60);
ALTER TABLE brexa_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS categoria numeric(5);

-- --- NF-e text additions: who may download the XML, export tags, indirect export, drawback -------
ALTER TABLE brexa_ven.entidade ADD COLUMN IF NOT EXISTS cnpj_cpf varchar(18);
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal numeric NOT NULL,
  id_entidade    numeric NOT NULL,
  PRIMARY KEY (id_nota_fiscal, id_entidade)
);
ALTER TABLE brexa_nfe.item_nota ADD COLUMN IF NOT EXISTS numero_drawnback varchar(20);
CREATE TABLE IF NOT EXISTS brexa_nfe.item_nota_exportacao (
  id_item_nota         numeric PRIMARY KEY,
  numero_drawback      varchar(20),
  numero_re            varchar(12),
  chave_nfe            varchar(44),
  quantidade_exportada numeric(15, 4)
);
-- The indirect-export rows of an item (what the ERP unites from its export, remittance and
-- container sources), in order.
CREATE TABLE IF NOT EXISTS brexa_nfe.item_nota_export_indireta (
  id_item_nota numeric NOT NULL,
  ordem        numeric NOT NULL,
  numero_re    varchar(20),
  chave_nfe    varchar(44),
  quantidade   numeric(15, 4),
  PRIMARY KEY (id_item_nota, ordem)
);

GRANT SELECT ON brexa_fis.cte_titulo_receber, brexa_ven.boletim_ocorrencia_dev_item, brexa_mat.nota_saida,
  brexa_ven.categoria_pedido, brexa_nfe.nota_fiscal_autoriza_xml, brexa_nfe.item_nota_exportacao,
  brexa_nfe.item_nota_export_indireta, brexa_mat.item_entrada TO brexa_user;
GRANT SELECT, UPDATE, DELETE ON brexa_ven.controle_icmsst_retido TO brexa_user;
GRANT SELECT, UPDATE ON brexa_fis.cte TO brexa_user;
RESET ROLE;
GRANT USAGE ON SCHEMA pkg_titulo_receber TO brexa_user;
GRANT EXECUTE ON FUNCTION pkg_titulo_receber.valor_recebido_todos(numeric) TO brexa_user;

-- How each company prints its notes: the banner of a cancelled note, the manager's PDF road.
SET ROLE brexa;
ALTER TABLE brexa_ven.parametros
  ADD COLUMN IF NOT EXISTS nfe_tarja_cancelada   numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_documento_pdf numeric(1);
RESET ROLE;

-- What the conference reports print of an item, and the instalments of a note.
SET ROLE brexa;
ALTER TABLE brexa_nfe.item_nota
  ADD COLUMN IF NOT EXISTS ordem          numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_produto varchar(60),
  ADD COLUMN IF NOT EXISTS descricao      varchar(120),
  ADD COLUMN IF NOT EXISTS quantidade     numeric(15, 4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(21, 7),
  ADD COLUMN IF NOT EXISTS valor_total    numeric(15, 2);
CREATE OR REPLACE VIEW brexa_nfe.vw_fatura2 AS
  SELECT d.id_nota_fiscal, d.numero ndup, d.valor vdup, d.vencimento data_vencimento
    FROM brexa_nfe.nota_fiscal_duplicata d;
GRANT SELECT ON brexa_nfe.vw_fatura2, brexa_nfe.nota_fiscal_duplicata TO brexa_user;
RESET ROLE;

-- Users' print preferences are written by the manager on close.
SET ROLE brexa;
CREATE SEQUENCE IF NOT EXISTS brexa.sq_usuario_preferencias;
GRANT USAGE, SELECT ON SEQUENCE brexa.sq_usuario_preferencias TO brexa_user;
GRANT SELECT, INSERT, UPDATE ON brexa.usuario_preferencias TO brexa_user;
RESET ROLE;

-- Point-of-sale coupons and their document models.
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS brexa_pdv.modelo_documento_efd (id_modelo_documento_efd numeric(5) PRIMARY KEY);
ALTER TABLE brexa_pdv.modelo_documento_efd ADD COLUMN IF NOT EXISTS codigo varchar(2);
CREATE TABLE IF NOT EXISTS brexa_pdv.cupom (id_cupom numeric PRIMARY KEY);
ALTER TABLE brexa_pdv.cupom
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric(4),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(5);
GRANT SELECT ON brexa_pdv.cupom, brexa_pdv.modelo_documento_efd TO brexa_user;
RESET ROLE;

-- What the DACTE conference prints of a CT-e and of the documents it carries.
SET ROLE brexa;
ALTER TABLE brexa_fis.cte
  ADD COLUMN IF NOT EXISTS serie                     varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao              timestamp(0),
  ADD COLUMN IF NOT EXISTS documento_manual          numeric(1),
  ADD COLUMN IF NOT EXISTS remetente_razao_social    varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS valor_prest_servico_total numeric(15, 2);
CREATE TABLE IF NOT EXISTS brexa_fis.cte_documento (
  id_cte              numeric NOT NULL,
  ordem               numeric NOT NULL,
  nfe_chave_acesso    varchar(44),
  documento_descricao varchar(100),
  cpf_emitente        varchar(18),
  PRIMARY KEY (id_cte, ordem)
);
GRANT SELECT ON brexa_fis.cte_documento TO brexa_user;
RESET ROLE;

-- Freight letters of subcontracted trips, one per CT-e.
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS brexa_fis.cte_carta_frete (sequencial_carta_frete numeric PRIMARY KEY);
ALTER TABLE brexa_fis.cte_carta_frete
  ADD COLUMN IF NOT EXISTS id_cte               numeric,
  ADD COLUMN IF NOT EXISTS serie                varchar(3),
  ADD COLUMN IF NOT EXISTS numero               numeric(10),
  ADD COLUMN IF NOT EXISTS registro_ciot        varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario         varchar(100),
  ADD COLUMN IF NOT EXISTS motorista            varchar(100),
  ADD COLUMN IF NOT EXISTS valor_subcontratacao numeric(15, 2);
ALTER TABLE brexa_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(200),
  ADD COLUMN IF NOT EXISTS cep                varchar(10);
GRANT SELECT ON brexa_fis.cte_carta_frete TO brexa_user;
RESET ROLE;

-- Slaughter batches of a settlement and the SIGSIF slaughter assessments that hold them.
SET ROLE brexa;
-- The slaughter lots, settlements and SIGSIF apurations are the manager's tables; the
-- closing check also matches an apuration by its slaughter day.
ALTER TABLE brexa_pcp.sigsif_apuracao_abate ADD COLUMN IF NOT EXISTS data_abate date;
GRANT SELECT ON brexa_pec.acerto_lote, brexa_pec.lote_abate, brexa_pcp.sigsif_apuracao_abate,
  brexa_pcp.sigsif_apuracao_abate_lote TO brexa_user;
RESET ROLE;

-- Point-of-sale order categories and their intermediary profile.
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS brexa_pdv.categoria_pedido (sequencial_categoria_pedido numeric(5) PRIMARY KEY);
ALTER TABLE brexa_pdv.categoria_pedido ADD COLUMN IF NOT EXISTS identificacao_perfil varchar(60);
GRANT SELECT ON brexa_pdv.categoria_pedido TO brexa_user;
RESET ROLE;

-- The batch test of a loading list: an order item whose entry current-account line names a
-- product of a material with an EFD item type, and which has batches of its own.
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS brexa_ven.item_pedido (sequencial_item_pedido numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_pedido          numeric(10),
  ADD COLUMN IF NOT EXISTS seq_conta_corrente_entrada numeric(10);
CREATE TABLE IF NOT EXISTS brexa_ven.conta_corrente_produto (seq_conta_corrente numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.conta_corrente_produto ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
CREATE TABLE IF NOT EXISTS brexa_fis.tipo_item_efd (tipo_item_efd varchar(2) PRIMARY KEY);
ALTER TABLE brexa_fis.tipo_item_efd ADD COLUMN IF NOT EXISTS descricao varchar(60);
GRANT SELECT ON brexa_ven.item_pedido, brexa_ven.conta_corrente_produto, brexa_fis.tipo_item_efd,
  brexa_ven.item_pedido_lote, brexa_ven.produto, brexa_mat.material TO brexa_user;
RESET ROLE;
