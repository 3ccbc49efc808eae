-- Accounts payable: the payable titles and what hangs off them (approvals, electronic payments,
-- payment instructions, payments and settlements, occurrences, conversions, cost lines), the
-- species a user may use, currencies and their quotations, and the server routines the payable
-- screens call. Tables others own only gain the columns these screens read.
-- Package PKG_TITULO_PAGAR (routines below).
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_titulo_pagar TO brexa_user;

SET ROLE brexa;

-- --- The title ----------------------------------------------------------------------------------

ALTER TABLE brexa_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empenho                varchar(20),
  ADD COLUMN IF NOT EXISTS data_vencimento_original      date,
  ADD COLUMN IF NOT EXISTS data_desconto                 date,
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo     numeric(5),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco           varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_banco                  numeric(5),
  ADD COLUMN IF NOT EXISTS desconto_diario               numeric(15,2),
  ADD COLUMN IF NOT EXISTS juros_multa                   numeric(7,4),
  ADD COLUMN IF NOT EXISTS juros_mora                    numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_juros                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacao                    varchar(4000),
  ADD COLUMN IF NOT EXISTS usuario_criacao               varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local          numeric(4),
  ADD COLUMN IF NOT EXISTS modalidade_pagamento          varchar(2),
  ADD COLUMN IF NOT EXISTS campo_livre                   varchar(25),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor     varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor     varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor       numeric(5),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor       varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_documento                varchar(2),
  ADD COLUMN IF NOT EXISTS finalidade_doc                varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(2),
  ADD COLUMN IF NOT EXISTS instrucao                     varchar(40),
  ADD COLUMN IF NOT EXISTS carteira                      varchar(3),
  ADD COLUMN IF NOT EXISTS fator_vencimento              varchar(4),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra           varchar(1),
  ADD COLUMN IF NOT EXISTS nosso_numero                  varchar(20),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido       varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido        varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido           varchar(18),
  ADD COLUMN IF NOT EXISTS valor_documento               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_carteira                numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_contrato                   numeric(10),
  ADD COLUMN IF NOT EXISTS documento                     varchar(30),
  ADD COLUMN IF NOT EXISTS taxa_boleto                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_desconto                 varchar(1),
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio        date,
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio       numeric(15,4),
  ADD COLUMN IF NOT EXISTS compra_gado_aprovada          numeric(1),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev     numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre    numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_favorecido             numeric(9),
  ADD COLUMN IF NOT EXISTS id_cte_viagem                 numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_pagfor             varchar(4000),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade    numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_usuario                numeric(10),
  ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor    numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric(10),
  ADD COLUMN IF NOT EXISTS data_baixa                    date,
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_cliente                numeric(9),
  ADD COLUMN IF NOT EXISTS justificativa                 varchar(400),
  ADD COLUMN IF NOT EXISTS usuario_baixa                 varchar(30),
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex         numeric(10),
  ADD COLUMN IF NOT EXISTS finalidade_cheque             varchar(100),
  ADD COLUMN IF NOT EXISTS finalidade_titulo             varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_representante          numeric(9),
  ADD COLUMN IF NOT EXISTS pedido_cheque                 numeric(1),
  ADD COLUMN IF NOT EXISTS ano_nosso_numero              numeric(4),
  ADD COLUMN IF NOT EXISTS status_pagfor                 varchar(1),
  ADD COLUMN IF NOT EXISTS data_baixa_pagfor             date,
  ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto       varchar(30),
  ADD COLUMN IF NOT EXISTS data_aprovacao_pagto          timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_redirecionamento      varchar(30),
  ADD COLUMN IF NOT EXISTS data_integracao               timestamp(0),
  ADD COLUMN IF NOT EXISTS data_envio                    timestamp(0),
  ADD COLUMN IF NOT EXISTS data_criacao                  timestamp(0) DEFAULT brexa.sysdate(),
  ADD COLUMN IF NOT EXISTS data_redirecionamento         timestamp(0),
  ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa           numeric(1),
  ADD COLUMN IF NOT EXISTS id_integracao_contabil        numeric(10),
  ADD COLUMN IF NOT EXISTS titulo_icms_frete             numeric(1),
  ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado numeric(1);
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa_venc_ix ON brexa_fin.titulo_pagar (codigo_empresa, data_vencimento);

-- --- Species, currencies, banks -------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS brexa_fin.especie_titulo (
  sequencial_especie_titulo      numeric(5) PRIMARY KEY,
  codigo_especie                 varchar(5) NOT NULL UNIQUE,
  descricao                      varchar(60),
  obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0
);
-- The species each database user may use on payable titles.
CREATE TABLE IF NOT EXISTS brexa_fin.especie_titulo_usuario (
  id_especie_titulo numeric(5) NOT NULL,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (id_especie_titulo, usuario)
);

ALTER TABLE brexa_fin.indice ADD COLUMN IF NOT EXISTS cifra varchar(5);
-- Quotation of a currency index per day.
CREATE TABLE IF NOT EXISTS brexa_fin.valor_indice (
  codigo_indice numeric(4) NOT NULL,
  data          date NOT NULL,
  valor         numeric(15,6) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric(4);

CREATE TABLE IF NOT EXISTS brexa_fin.banco (codigo_banco numeric(5) PRIMARY KEY);
ALTER TABLE brexa_fin.banco ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS brexa_fin.contrato_cambio (
  id_contrato_cambio      numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  valor_cambio            numeric(15,6)
);
CREATE INDEX IF NOT EXISTS contrato_cambio_titulo_ix ON brexa_fin.contrato_cambio (sequencial_titulo_pagar);

-- --- Suppliers, customers, their accounts ---------------------------------------------------------

ALTER TABLE brexa_mat.fornecedor
  ADD COLUMN IF NOT EXISTS situacao              varchar(1) DEFAULT 'A',
  ADD COLUMN IF NOT EXISTS bloqueado             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_pessoa           varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_banco          numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia        varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia        varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente        varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_corrente varchar(2);
ALTER TABLE brexa_fin.cliente ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE brexa_ven.entidade ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1;

-- Bank accounts of an entity, and on whose behalf (the favoured entity) it receives.
CREATE TABLE IF NOT EXISTS brexa_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  id_entidade_favorecido     numeric(10),
  tipo_pessoa                varchar(1),
  cnpj_cpf                   varchar(18),
  codigo_banco               numeric(5),
  codigo_agencia             varchar(10),
  digito_agencia             varchar(2),
  conta_corrente             varchar(20),
  digito_conta_corrente      varchar(2)
);

-- --- Approvals, electronic payments, instructions, payments, settlements ---------------------------

-- TIPO 'V' visa, 'A' approval, 'R' rejection.
CREATE TABLE IF NOT EXISTS brexa_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar   numeric(10) NOT NULL,
  tipo                      varchar(1) NOT NULL,
  usuario                   varchar(30),
  data                      timestamp(0)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_ix ON brexa_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS brexa_fin.pagamento_eletronico (
  sequencial_pagamento numeric(10) PRIMARY KEY,
  numero_pagamento     numeric(10),
  data_pagamento       date
);
-- RETORNO null while the bank's return is awaited.
CREATE TABLE IF NOT EXISTS brexa_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric(10) PRIMARY KEY,
  sequencial_pagamento         numeric(10),
  sequencial_titulo_pagar      numeric(10) NOT NULL,
  retorno                      varchar(1)
);
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_ix ON brexa_fin.item_pagamento_eletronico (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS brexa_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar    numeric(10) NOT NULL,
  modalidade_pagamento       varchar(2),
  descricao_modalidade       varchar(60),
  valor                      numeric(15,2)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_ix ON brexa_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- Agencies and accounts keyed as the slip run keys them.
CREATE TABLE IF NOT EXISTS brexa_fin.agencia (sequencial_agencia numeric PRIMARY KEY);
ALTER TABLE brexa_fin.agencia
  ADD COLUMN IF NOT EXISTS codigo_banco   numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10);
CREATE TABLE IF NOT EXISTS brexa_fin.conta_corrente (sequencial_conta_corrente numeric PRIMARY KEY);
ALTER TABLE brexa_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS sequencial_agencia numeric,
  ADD COLUMN IF NOT EXISTS numero_conta       varchar(20);
CREATE TABLE IF NOT EXISTS brexa_fin.movimento_bancario (
  id_movimento_bancario     numeric(10) PRIMARY KEY,
  sequencial_conta_corrente numeric(10),
  especie                   varchar(5),
  documento                 varchar(30)
);
-- A payment of a title, in the currency it was paid in.
CREATE TABLE IF NOT EXISTS brexa_fin.pagamento_titulo (
  id_pagamento_titulo        numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar    numeric(10) NOT NULL,
  data_pagamento             date NOT NULL,
  valor                      numeric(15,2) NOT NULL,
  codigo_indice              numeric(4),
  id_movimento_bancario      numeric(10),
  id_titulo_pagar_modalidade numeric(10),
  usuario                    varchar(30),
  data_criacao               timestamp(0)
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_ix ON brexa_fin.pagamento_titulo (sequencial_titulo_pagar);
-- Reversal of a payment: the reversing leg holds the negative value.
CREATE TABLE IF NOT EXISTS brexa_fin.estorno_pagamento_titulo (
  id_estorno_pagamento    numeric(10) PRIMARY KEY,
  id_pagamento_titulo     numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  data_estorno            date NOT NULL,
  valor                   numeric(15,2) NOT NULL,
  usuario                 varchar(30),
  data_criacao            timestamp(0)
);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_ix ON brexa_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS brexa_fin.pagamento_fatura (
  id_pagamento_fatura     numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  data_pagamento          date NOT NULL,
  valor                   numeric(15,2) NOT NULL,
  data_criacao            timestamp(0)
);
-- Settlements awaiting approval: SITUACAO 'P' pending.
CREATE TABLE IF NOT EXISTS brexa_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf  numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  data_pagamento          date NOT NULL,
  valor                   numeric(15,2) NOT NULL,
  situacao                varchar(1),
  data_criacao            timestamp(0)
);

-- --- Contracts, enrolments, billing places, parameters, rights --------------------------------------

CREATE TABLE IF NOT EXISTS brexa_fin.tipo_contrato (
  id_tipo_contrato numeric(5) PRIMARY KEY,
  tipo             varchar(2)
);
CREATE TABLE IF NOT EXISTS brexa_fin.contrato (
  id_contrato       numeric(10) PRIMARY KEY,
  id_tipo_contrato  numeric(5),
  codigo_fornecedor numeric(9),
  descricao         varchar(100)
);
CREATE TABLE IF NOT EXISTS brexa_acad.curso (id_curso numeric(10) PRIMARY KEY, codigo_empresa numeric(4));
CREATE TABLE IF NOT EXISTS brexa_acad.serie (id_serie numeric(10) PRIMARY KEY, id_curso numeric(10));
CREATE TABLE IF NOT EXISTS brexa_acad.matricula (id_matricula numeric(10) PRIMARY KEY, id_serie numeric(10));

-- The local company ("local de cobrança") of a company's invoice titles, per user.
CREATE TABLE IF NOT EXISTS brexa_fin.parametro_local_cobranca (
  codigo_empresa       numeric(4) NOT NULL,
  codigo_empresa_local numeric(4) NOT NULL,
  usuario              varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

ALTER TABLE brexa_fin.parametros
  ADD COLUMN IF NOT EXISTS altera_titulo_pagar            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(4),
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar   numeric(5),
  ADD COLUMN IF NOT EXISTS dias_minimo_vencimento         numeric(5);

ALTER TABLE brexa_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_distribuicao        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0;

ALTER TABLE brexa.config_brexa
  ADD COLUMN IF NOT EXISTS moeda_nacional           numeric(4) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS moeda_estrangeira1       numeric(4),
  ADD COLUMN IF NOT EXISTS moeda_estrangeira2       numeric(4),
  ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS recibo_titulo_pagar      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_recibo_pagar     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_academico        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS validar_cnpj_cpf         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS calculo_faturamento      varchar(20),
  ADD COLUMN IF NOT EXISTS insere_titulo_automatico_nf numeric(1) DEFAULT 0;
-- Invoice titles: the number's complement per company and the default species per company.
ALTER TABLE brexa_fis.empresa ADD COLUMN IF NOT EXISTS complemento_titulo varchar(10);
ALTER TABLE brexa_mat.parametro_materiais ADD COLUMN IF NOT EXISTS sequencial_especie_default numeric(5);

-- Numeric accounting parameters by name ('p$dias_emissao_titulo_avulso').
CREATE TABLE IF NOT EXISTS brexa_fis.parametro_contabil (
  nome    varchar(60) PRIMARY KEY,
  valor_n numeric
);

-- --- Occurrences, cancellation histories, conversions, cost lines ----------------------------------

CREATE TABLE IF NOT EXISTS brexa_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(5) PRIMARY KEY,
  descricao           varchar(60),
  tipo_complemento    varchar(1),
  campo_modificacao   varchar(1),
  tipo_modificacao    varchar(1),
  atualiza_titulo     numeric(1)
);
CREATE TABLE IF NOT EXISTS brexa_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  id_ocorrencia_pagar     numeric(5) NOT NULL,
  complemento             varchar(100),
  usuario                 varchar(30),
  data                    timestamp(0)
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_ix ON brexa_fin.historico_ocorrencia (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS brexa_fin.historico_cancelamento_pagfor (
  id_historico            numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  sequencial_pagamento    numeric(10),
  modalidade_pagamento    varchar(2),
  retorno                 varchar(1),
  data_baixa              date,
  usuario_cancelamento    varchar(30),
  data_cancelamento       timestamp(0)
);
-- Cancelled settlements; TIPO 'P' payable titles, ID_DOCUMENTO the title key.
CREATE TABLE IF NOT EXISTS brexa_fin.historico_cancelamento_liquida (
  id_historico  numeric(10) PRIMARY KEY,
  tipo          varchar(1),
  id_documento  numeric(10),
  data          date,
  valor         numeric(15,2),
  usuario       varchar(30),
  data_criacao  timestamp(0)
);
-- A conversion of payable titles: its source titles (with the amount each gave) and the titles it made.
CREATE TABLE IF NOT EXISTS brexa_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(4),
  data                 date,
  valor                numeric(15,2)
);
CREATE TABLE IF NOT EXISTS brexa_fin.item_conversao_pagar (
  id_item_conversao_pagar   numeric(10) PRIMARY KEY,
  sequencial_conversao      numeric(10) NOT NULL,
  sequencial_titulo_origem  numeric(10),
  sequencial_titulo_destino numeric(10),
  valor                     numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_origem_ix ON brexa_fin.item_conversao_pagar (sequencial_titulo_origem);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_destino_ix ON brexa_fin.item_conversao_pagar (sequencial_titulo_destino);
CREATE TABLE IF NOT EXISTS brexa_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  codigo_empenho          varchar(20),
  codigo_objeto_custo     numeric(10),
  valor                   numeric(15,2)
);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_ix ON brexa_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Cost lines: where each line came from, its note and accounting history.
ALTER TABLE brexa_fin.custo_titulo_pagar
  ADD COLUMN IF NOT EXISTS origem       varchar(1),
  ADD COLUMN IF NOT EXISTS observacao   varchar(400),
  ADD COLUMN IF NOT EXISTS id_historico numeric(10);
-- The cancelled electronic payment's instruction line.
ALTER TABLE brexa_fin.historico_cancelamento_pagfor
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10);
-- Attachments of a title, stored whole.
CREATE TABLE IF NOT EXISTS brexa_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  nome_arquivo            varchar(255),
  arquivo                 bytea,
  usuario                 varchar(30),
  data                    timestamp(0)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_ix ON brexa_fin.titulo_pagar_anexos (sequencial_titulo_pagar);
-- What each due date of an invoice has paid.
ALTER TABLE brexa_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2) DEFAULT 0;
-- Titles paid with a supplier's advance title.
CREATE TABLE IF NOT EXISTS brexa_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar          numeric(10) NOT NULL,
  sequencial_titulo_adiantamento   numeric(10) NOT NULL,
  codigo_fornecedor                numeric(9),
  valor_pago                       numeric(15,2),
  data                             date
);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_ix
  ON brexa_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_tit_ix
  ON brexa_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);

-- --- Server routines ------------------------------------------------------------------------------

-- The routines below are PL/pgSQL so their statements are planned once per session: the list
-- calls them for every title it reads.

-- The quotation of an index on a day: the latest one on or before it; null when there is none.
CREATE OR REPLACE FUNCTION brexa_fin.valor_indice(p_indice numeric, p_data date) RETURNS numeric
  LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT v.valor FROM brexa_fin.valor_indice v
           WHERE v.codigo_indice = p_indice AND v.data <= p_data
           ORDER BY v.data DESC LIMIT 1);
END $$;

-- The title as a short text: number and supplier, at most 40 characters.
CREATE OR REPLACE FUNCTION brexa_fin.descricao_titulo(p_titulo numeric) RETURNS varchar
  LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT substr(coalesce(t.numero_titulo, '') || ' - ' || coalesce(f.razao_social, l.razao_social, ''), 1, 40)
            FROM brexa_fin.titulo_pagar t
            LEFT JOIN brexa_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
            LEFT JOIN brexa_fin.cliente l ON l.codigo_cliente = t.codigo_cliente
           WHERE t.sequencial_titulo_pagar = p_titulo);
END $$;

-- A supplier's situation: 'B' while blocked, else its own letter.
CREATE OR REPLACE FUNCTION brexa_mat.situacao_fornecedor(p_fornecedor numeric) RETURNS varchar
  LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT CASE WHEN coalesce(bloqueado, 0) = 1 THEN 'B' ELSE situacao END
            FROM brexa_mat.fornecedor WHERE codigo_fornecedor = p_fornecedor);
END $$;

-- Package PKG_TITULO_PAGAR: what was paid, what is open and what is due on a day.

-- Paid up to the day in the given currency, reversals taken off.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_liquidado(p_titulo numeric, p_data date, p_indice numeric)
  RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_pago numeric;
  v_estornado numeric;
BEGIN
  SELECT coalesce(sum(p.valor), 0) INTO v_pago FROM brexa_fin.pagamento_titulo p
   WHERE p.sequencial_titulo_pagar = p_titulo AND p.data_pagamento <= p_data
     AND coalesce(p.codigo_indice, p_indice) = p_indice;
  SELECT coalesce(sum(e.valor), 0) INTO v_estornado FROM brexa_fin.estorno_pagamento_titulo e
    JOIN brexa_fin.pagamento_titulo p ON p.id_pagamento_titulo = e.id_pagamento_titulo
   WHERE e.sequencial_titulo_pagar = p_titulo AND e.data_estorno <= p_data
     AND coalesce(p.codigo_indice, p_indice) = p_indice;
  RETURN v_pago - v_estornado;
END $$;

-- Open on the day: the value and expenses less rebate and what was paid; never below 0.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(p_titulo numeric, p_data date)
  RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  t brexa_fin.titulo_pagar%ROWTYPE;
BEGIN
  SELECT * INTO t FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN greatest(coalesce(t.valor, 0) + coalesce(t.despesas, 0) - coalesce(t.abatimento, 0)
                  - pkg_titulo_pagar.valor_liquidado(p_titulo, p_data, t.codigo_indice), 0);
END $$;

-- Due on the day: the open value, with fine and daily interest once overdue.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado(p_titulo numeric, p_data date)
  RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  t brexa_fin.titulo_pagar%ROWTYPE;
  v_aberto numeric;
BEGIN
  SELECT * INTO t FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  v_aberto := pkg_titulo_pagar.valor_aberto(p_titulo, p_data);
  IF v_aberto > 0 AND t.data_vencimento < p_data THEN
    v_aberto := v_aberto + coalesce(t.multa, 0) + coalesce(t.mora_diaria, 0) * (p_data - t.data_vencimento);
  END IF;
  RETURN round(v_aberto, 2);
END $$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_titulo_pagar TO brexa_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA brexa_fin TO brexa_user;
GRANT SELECT ON brexa_fis.parametro_contabil, brexa_fis.empresa TO brexa_user;
GRANT SELECT, UPDATE ON brexa_rh.funcionario TO brexa_user;
GRANT SELECT ON brexa_acad.curso, brexa_acad.serie, brexa_acad.matricula TO brexa_user;
GRANT SELECT ON brexa_ger.pagamento_fatura_wf TO brexa_user;
GRANT USAGE, SELECT ON SEQUENCE brexa_fin.sq_titulo_pagar TO brexa_user;
RESET ROLE;
