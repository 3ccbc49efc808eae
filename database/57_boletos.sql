-- Bank slips of receivable titles: banks, agencies and collection accounts with their
-- nosso-número ranges, the titles with their charging species and portfolio, the stored slips,
-- the homologation history and divergences, and the least of the receivables package that the
-- slip generation calls. Tables other files may also create are made here only when missing and
-- get their columns added one by one, so the load order of the files does not matter.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_titulo_receber TO brexa_user;
CREATE SCHEMA IF NOT EXISTS pkg_remessa AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_remessa TO brexa_user;
SET ROLE brexa;

-- Banks: numbering kind ('B' one sequence per bank, 'C' per account) and the bank's last number.
CREATE TABLE IF NOT EXISTS brexa_fin.banco (codigo_banco numeric(5) PRIMARY KEY);
ALTER TABLE brexa_fin.banco
  ADD COLUMN IF NOT EXISTS nome                    varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto   varchar(1),
  ADD COLUMN IF NOT EXISTS numero_boleto           numeric(20),
  ADD COLUMN IF NOT EXISTS codigo_cedente          varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente          varchar(2),
  ADD COLUMN IF NOT EXISTS local_pagamento         varchar(200),
  ADD COLUMN IF NOT EXISTS numero_documento_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS observacao_boleto       varchar(2000);

CREATE TABLE IF NOT EXISTS brexa_fin.agencia (sequencial_agencia numeric PRIMARY KEY);
ALTER TABLE brexa_fin.agencia
  ADD COLUMN IF NOT EXISTS codigo_banco   numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS nome           varchar(60),
  ADD COLUMN IF NOT EXISTS posto_agencia  varchar(10);

-- Collection accounts: the range, its warning, the slip's settings and the remittance type.
CREATE TABLE IF NOT EXISTS brexa_fin.conta_corrente (sequencial_conta_corrente numeric PRIMARY KEY);
ALTER TABLE brexa_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS sequencial_agencia             numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric(4),
  ADD COLUMN IF NOT EXISTS conta_default                  numeric(1),
  ADD COLUMN IF NOT EXISTS numero_conta                   varchar(20),
  ADD COLUMN IF NOT EXISTS digito                         varchar(2),
  ADD COLUMN IF NOT EXISTS nome                           varchar(60),
  ADD COLUMN IF NOT EXISTS numero_boleto                  numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_ini               numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_fim               numeric(20),
  ADD COLUMN IF NOT EXISTS flag_mensagem                  numeric(1),
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg           numeric(10),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto      numeric(1),
  ADD COLUMN IF NOT EXISTS observacao_boleto              varchar(2000),
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis     numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_remessa                   varchar(2),
  ADD COLUMN IF NOT EXISTS utiliza_cobrebemx              numeric(1),
  ADD COLUMN IF NOT EXISTS nome_cedente                   varchar(100),
  ADD COLUMN IF NOT EXISTS nome_beneficiario              varchar(100),
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente       numeric(1),
  ADD COLUMN IF NOT EXISTS endereco                       varchar(100),
  ADD COLUMN IF NOT EXISTS numero_endereco                varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                         varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                         varchar(60),
  ADD COLUMN IF NOT EXISTS uf                             varchar(2),
  ADD COLUMN IF NOT EXISTS cep                            varchar(9),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca             varchar(10),
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador     numeric(1),
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao      numeric(1),
  ADD COLUMN IF NOT EXISTS aceite_cobranca                varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco           varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_conta                     varchar(2),
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador  numeric(1),
  ADD COLUMN IF NOT EXISTS cip                            varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_cedente                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente                 varchar(2),
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista       numeric(1),
  ADD COLUMN IF NOT EXISTS sacador_avalista               varchar(100),
  ADD COLUMN IF NOT EXISTS sacador_avalista_cnpj          varchar(18),
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade        varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento      varchar(20),
  ADD COLUMN IF NOT EXISTS prefixo_boleto                 varchar(20),
  ADD COLUMN IF NOT EXISTS operacao_daycoval              varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_cedente_daycoval        varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente_daycoval        varchar(2);

-- Charging species ('CO' collection) and the portfolio of their bank.
CREATE TABLE IF NOT EXISTS brexa_fin.especie_cobranca (id_especie_cobranca numeric PRIMARY KEY);
ALTER TABLE brexa_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS descricao                    varchar(60),
  ADD COLUMN IF NOT EXISTS tipo                         varchar(2),
  ADD COLUMN IF NOT EXISTS carteira                     varchar(10),
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat     varchar(1),
  ADD COLUMN IF NOT EXISTS multa                        numeric(9, 4),
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria       numeric(9, 4),
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_identificador_boleto    numeric(2),
  ADD COLUMN IF NOT EXISTS cobranca_registrada          numeric(1);

CREATE TABLE IF NOT EXISTS brexa_fin.carteira_cobranca (
  codigo_banco numeric(5),
  carteira     varchar(10),
  PRIMARY KEY (codigo_banco, carteira)
);
ALTER TABLE brexa_fin.carteira_cobranca
  ADD COLUMN IF NOT EXISTS carteira_impressao     varchar(10),
  ADD COLUMN IF NOT EXISTS especie_boleto         varchar(5),
  ADD COLUMN IF NOT EXISTS dias_protesto          numeric(3),
  ADD COLUMN IF NOT EXISTS tipo_cobranca_carteira numeric(1);

-- Receivable titles.
CREATE TABLE IF NOT EXISTS brexa_fin.titulo_receber (sequencial_titulo_receber numeric PRIMARY KEY);
ALTER TABLE brexa_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa              numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local        numeric(4),
  ADD COLUMN IF NOT EXISTS id_entidade                 numeric,
  ADD COLUMN IF NOT EXISTS codigo_representante        numeric,
  ADD COLUMN IF NOT EXISTS codigo_banco                numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente   numeric,
  ADD COLUMN IF NOT EXISTS seq_conta_correspondente    numeric,
  ADD COLUMN IF NOT EXISTS banco_correspondente        numeric(5),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca         numeric,
  ADD COLUMN IF NOT EXISTS numero_titulo               varchar(20),
  ADD COLUMN IF NOT EXISTS data_emissao                date,
  ADD COLUMN IF NOT EXISTS data_vencimento             date,
  ADD COLUMN IF NOT EXISTS data_vencimento_original    date,
  ADD COLUMN IF NOT EXISTS valor                       numeric(15, 4),
  ADD COLUMN IF NOT EXISTS desconto                    numeric(9, 4),
  ADD COLUMN IF NOT EXISTS data_desconto               date,
  ADD COLUMN IF NOT EXISTS mora_diaria                 numeric(15, 4),
  ADD COLUMN IF NOT EXISTS data_baixa                  date,
  ADD COLUMN IF NOT EXISTS situacao_aprovacao          varchar(1),
  ADD COLUMN IF NOT EXISTS supplier_codigo_autorizacao varchar(40),
  ADD COLUMN IF NOT EXISTS codigo_indice               numeric(5),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco         varchar(30),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto      varchar(60);

-- A title's invoice and order; its instalment text.
CREATE TABLE IF NOT EXISTS brexa_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric NOT NULL,
  sequencial_nota_saida     numeric(10),
  numero_pedido             numeric(15)
);
CREATE TABLE IF NOT EXISTS brexa_fin.parcela (
  sequencial_titulo_receber numeric PRIMARY KEY,
  parcela                   varchar(10)
);

-- Stored slips: one row per generation, the newest by DATA_CRIACAO is the title's slip.
CREATE SEQUENCE IF NOT EXISTS brexa_fin.sq_titulo_receber_boleto;
CREATE TABLE IF NOT EXISTS brexa_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL,
  nome_arquivo              varchar(255),
  boleto_impresso           bytea,
  usuario_criacao           varchar(30),
  data_criacao              timestamp(6),
  origem                    varchar(1),
  valor_boleto              numeric(15, 4),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  mensagem_completa         text,
  justificativa             varchar(400)
);
CREATE INDEX IF NOT EXISTS titulo_receber_boleto_titulo
  ON brexa_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);

-- Credit-bureau items that may carry a slip of their own.
CREATE TABLE IF NOT EXISTS brexa_fin.serasa_pefin_item (id_serasa_pefin_item numeric PRIMARY KEY);
ALTER TABLE brexa_fin.serasa_pefin_item
  ADD COLUMN IF NOT EXISTS boleto_impresso   bytea,
  ADD COLUMN IF NOT EXISTS nome_arquivo      varchar(255),
  ADD COLUMN IF NOT EXISTS linha_digitavel   varchar(60),
  ADD COLUMN IF NOT EXISTS linha_instrucao_1 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_2 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_3 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_4 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_5 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_6 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_7 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_8 varchar(70),
  ADD COLUMN IF NOT EXISTS local_pagamento   varchar(70);

-- Homologation: divergences of a check (kept per title and account, so that checks of several
-- stations do not see or remove each other's rows) and the history of recorded keys.
CREATE TABLE IF NOT EXISTS brexa_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente numeric,
  id_especie_cobranca       numeric,
  sequencial_titulo_receber numeric,
  campo_alterado            varchar(200),
  valor_antigo              varchar(4000),
  valor_novo                varchar(4000)
);
CREATE INDEX IF NOT EXISTS divergencia_homologacao_boleto_chave
  ON brexa_fin.divergencia_homologacao_boleto (sequencial_titulo_receber, sequencial_conta_corrente);
CREATE SEQUENCE IF NOT EXISTS brexa_fin.sq_historico_homologacao;
CREATE TABLE IF NOT EXISTS brexa_fin.historico_homologacao (
  id_historico_homologacao  numeric PRIMARY KEY,
  sequencial_conta_corrente numeric,
  id_especie_cobranca       numeric,
  tipo                      varchar(1),
  sequencial_titulo_receber numeric,
  usuario                   varchar(30),
  data                      timestamp(0)
);

-- Parameters the slips read per company.
CREATE TABLE IF NOT EXISTS brexa_fin.parametros (codigo_empresa numeric(4) PRIMARY KEY);
ALTER TABLE brexa_fin.parametros
  ADD COLUMN IF NOT EXISTS enviar_email_boleto         numeric(1),
  ADD COLUMN IF NOT EXISTS id_auto_texto               numeric,
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1),
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx   varchar(200);
CREATE TABLE IF NOT EXISTS brexa_ven.parametros (codigo_empresa numeric(4) PRIMARY KEY);
ALTER TABLE brexa_ven.parametros
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto        numeric(15, 2),
  ADD COLUMN IF NOT EXISTS taxa_adicional             numeric(15, 2),
  ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto numeric(1);

-- Companies, customers and invoices as the slips print them.
ALTER TABLE brexa_fis.empresa
  ADD COLUMN IF NOT EXISTS cgc                varchar(18),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS numero             varchar(10),
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(9),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS email_financeiro   varchar(200);
ALTER TABLE brexa_ven.entidade
  ADD COLUMN IF NOT EXISTS codigo_entidade    numeric,
  ADD COLUMN IF NOT EXISTS nome               varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa        varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf           varchar(18),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(9),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2),
  ADD COLUMN IF NOT EXISTS endereco_cobranca  varchar(100),
  ADD COLUMN IF NOT EXISTS bairro_cobranca    varchar(60),
  ADD COLUMN IF NOT EXISTS cep_cobranca       varchar(9),
  ADD COLUMN IF NOT EXISTS cidade_cobranca    varchar(60),
  ADD COLUMN IF NOT EXISTS uf_cobranca        varchar(2);
CREATE TABLE IF NOT EXISTS brexa_ven.entidade_email (id_entidade_email numeric PRIMARY KEY);
ALTER TABLE brexa_ven.entidade_email
  ADD COLUMN IF NOT EXISTS id_entidade numeric,
  ADD COLUMN IF NOT EXISTS tipo_mail   varchar(2),
  ADD COLUMN IF NOT EXISTS email       varchar(200);
CREATE TABLE IF NOT EXISTS brexa_mat.nota_saida (sequencial_nota_saida numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS nota_saida     numeric(15),
  ADD COLUMN IF NOT EXISTS serie          varchar(3),
  ADD COLUMN IF NOT EXISTS situacao       varchar(1),
  ADD COLUMN IF NOT EXISTS valor_total    numeric(15, 2),
  ADD COLUMN IF NOT EXISTS numero_pedido  numeric(15);
CREATE TABLE IF NOT EXISTS brexa_nfe.nota_fiscal (id_nota_fiscal numeric PRIMARY KEY);
ALTER TABLE brexa_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS numero_documento      numeric(9),
  ADD COLUMN IF NOT EXISTS serie                 varchar(3),
  ADD COLUMN IF NOT EXISTS situacao              varchar(1);

-- Configuration and staff.
ALTER TABLE brexa.config_brexa
  ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(10),
  ADD COLUMN IF NOT EXISTS calculo_mora        varchar(10),
  ADD COLUMN IF NOT EXISTS calculo_multa       varchar(10);
ALTER TABLE brexa_rh.funcionario ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);

-- The receivables package: the next nosso número of a title, its open and updated amounts.

-- The next number of the bank's sequence ('B' or empty) or of the title's account ('C'),
-- stored back on the sequence and on the title. The row lock makes two draws at once take two
-- numbers. It commits nothing: the caller's transaction decides.
CREATE OR REPLACE PROCEDURE pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, brexa_fin AS $$
DECLARE
  v_banco numeric; v_conta numeric; v_tipo varchar; v_numero numeric;
BEGIN
  SELECT t.codigo_banco, coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente,
           (SELECT c.sequencial_conta_corrente FROM brexa_fin.conta_corrente c
              JOIN brexa_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE a.codigo_banco = t.codigo_banco AND c.conta_default = 1
             ORDER BY c.sequencial_conta_corrente LIMIT 1))
    INTO v_banco, v_conta
    FROM brexa_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado', p_sequencial_titulo_receber;
  END IF;
  SELECT coalesce(b.tipo_numeracao_boleto, 'B') INTO v_tipo FROM brexa_fin.banco b WHERE b.codigo_banco = v_banco;
  IF v_tipo = 'C' THEN
    UPDATE brexa_fin.conta_corrente SET numero_boleto = coalesce(numero_boleto, 0) + 1
     WHERE sequencial_conta_corrente = v_conta RETURNING numero_boleto INTO v_numero;
  ELSE
    UPDATE brexa_fin.banco SET numero_boleto = coalesce(numero_boleto, 0) + 1
     WHERE codigo_banco = v_banco RETURNING numero_boleto INTO v_numero;
  END IF;
  IF v_numero IS NULL THEN
    RAISE EXCEPTION 'Banco % sem numeração de boletos', v_banco;
  END IF;
  UPDATE brexa_fin.titulo_receber SET numero_titulo_banco = v_numero::text
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END $$;

-- Open amount: the title's amount until it is settled.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric, p_data date)
RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT CASE WHEN data_baixa IS NOT NULL AND data_baixa <= p_data THEN 0 ELSE valor END
    FROM brexa_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
-- Amount updated to a date: the daily interest for each day past due.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric, p_data date)
RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT round(valor + coalesce(mora_diaria, 0) * greatest(p_data - data_vencimento, 0), 2)
    FROM brexa_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
GRANT EXECUTE ON ALL ROUTINES IN SCHEMA pkg_titulo_receber TO brexa_user;

-- The remittance package: the beneficiary code as the bank's files print it.
CREATE OR REPLACE FUNCTION pkg_remessa.formata_codigo_cedente(p_banco numeric, p_codigo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_banco = 104 THEN lpad(coalesce(p_codigo, ''), 12, '0')
              ELSE lpad(coalesce(p_codigo, ''), 10, '0') END
$$;
GRANT EXECUTE ON ALL ROUTINES IN SCHEMA pkg_remessa TO brexa_user;

-- A CNPJ (14 digits) or CPF (11) with its punctuation.
CREATE OR REPLACE FUNCTION brexa.formata_cnpj(p_cnpj text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE length(d)
           WHEN 14 THEN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' ||
                        substr(d, 9, 4) || '-' || substr(d, 13, 2)
           WHEN 11 THEN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' ||
                        substr(d, 10, 2)
           ELSE p_cnpj END
    FROM (SELECT regexp_replace(coalesce(p_cnpj, ''), '[^0-9]', '', 'g') d) x
$$;

-- An amount in words, in reais and centavos.
CREATE OR REPLACE FUNCTION brexa.extenso_centena(n integer) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  u text[] := ARRAY['um','dois','três','quatro','cinco','seis','sete','oito','nove','dez','onze','doze',
                    'treze','quatorze','quinze','dezesseis','dezessete','dezoito','dezenove'];
  d text[] := ARRAY['','vinte','trinta','quarenta','cinquenta','sessenta','setenta','oitenta','noventa'];
  c text[] := ARRAY['cento','duzentos','trezentos','quatrocentos','quinhentos','seiscentos',
                    'setecentos','oitocentos','novecentos'];
  r text := ''; resto integer;
BEGIN
  IF n = 0 THEN RETURN ''; END IF;
  IF n = 100 THEN RETURN 'cem'; END IF;
  IF n >= 100 THEN r := c[n / 100]; END IF;
  resto := n % 100;
  IF resto > 0 THEN
    IF r <> '' THEN r := r || ' e '; END IF;
    IF resto < 20 THEN r := r || u[resto];
    ELSE
      r := r || d[resto / 10];
      IF resto % 10 > 0 THEN r := r || ' e ' || u[resto % 10]; END IF;
    END IF;
  END IF;
  RETURN r;
END $$;
-- Up to the trillions: service totals and instalments of an RPS reach 13 integer digits.
CREATE OR REPLACE FUNCTION brexa.extenso(p_valor numeric) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  inteiro numeric := trunc(abs(coalesce(p_valor, 0)));
  centavos integer := round((abs(coalesce(p_valor, 0)) - trunc(abs(coalesce(p_valor, 0)))) * 100);
  trilhoes integer := trunc(inteiro / 1000000000000) % 1000;
  bilhoes integer := trunc(inteiro / 1000000000) % 1000;
  milhoes integer := trunc(inteiro / 1000000) % 1000;
  milhares integer := trunc(inteiro / 1000) % 1000;
  unidades integer := inteiro % 1000;
  r text := '';
BEGIN
  IF trilhoes > 0 THEN
    r := brexa.extenso_centena(trilhoes) || CASE WHEN trilhoes = 1 THEN ' trilhão' ELSE ' trilhões' END;
  END IF;
  IF bilhoes > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' ' ELSE '' END ||
         brexa.extenso_centena(bilhoes) || CASE WHEN bilhoes = 1 THEN ' bilhão' ELSE ' bilhões' END;
  END IF;
  IF milhoes > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' ' ELSE '' END ||
         brexa.extenso_centena(milhoes) || CASE WHEN milhoes = 1 THEN ' milhão' ELSE ' milhões' END;
  END IF;
  IF milhares > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' ' ELSE '' END ||
         CASE WHEN milhares = 1 THEN 'mil' ELSE brexa.extenso_centena(milhares) || ' mil' END;
  END IF;
  IF unidades > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' e ' ELSE '' END || brexa.extenso_centena(unidades);
  END IF;
  IF inteiro > 0 THEN r := r || CASE WHEN inteiro = 1 THEN ' real' ELSE ' reais' END; END IF;
  IF centavos > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' e ' ELSE '' END || brexa.extenso_centena(centavos) ||
         CASE WHEN centavos = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  RETURN r;
END $$;
GRANT EXECUTE ON FUNCTION brexa.formata_cnpj(text), brexa.extenso(numeric), brexa.extenso_centena(integer)
  TO brexa_user;

GRANT SELECT ON brexa_fin.banco, brexa_fin.agencia, brexa_fin.especie_cobranca, brexa_fin.carteira_cobranca,
  brexa_fin.relacionamento_titulo_receber, brexa_fin.parcela, brexa_fin.parametros, brexa_ven.parametros,
  brexa_fis.empresa, brexa_ven.entidade, brexa_ven.entidade_email, brexa_mat.nota_saida,
  brexa_nfe.nota_fiscal, brexa_rh.funcionario, brexa.config_brexa
  TO brexa_user;
GRANT SELECT, UPDATE ON brexa_fin.conta_corrente, brexa_fin.titulo_receber, brexa_fin.serasa_pefin_item,
  brexa_fin.homologacao_boleto TO brexa_user;
GRANT SELECT, INSERT ON brexa_fin.titulo_receber_boleto, brexa_fin.historico_homologacao TO brexa_user;
GRANT SELECT, INSERT, DELETE ON brexa_fin.divergencia_homologacao_boleto TO brexa_user;
GRANT USAGE, SELECT ON SEQUENCE brexa_fin.sq_titulo_receber_boleto, brexa_fin.sq_historico_homologacao
  TO brexa_user;
RESET ROLE;
