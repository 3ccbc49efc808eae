-- Payment receipts of payable titles: the settlement types, the payee's address on suppliers,
-- the company's phone, the liquid value of a title, the CPF and state-registration formats, and
-- the package routines that join the numbers, emission and due dates and observations of the
-- titles a receipt covers (the session's IN-list, key 0).
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_titulo_pagar TO brexa_user;
SET ROLE brexa;

-- The receipt's layout is named ("LAYOUT_B" .. "LAYOUT_F"; anything else is the first layout).
DO $$
BEGIN
  IF (SELECT data_type FROM information_schema.columns WHERE table_schema = 'brexa'
         AND table_name = 'config_brexa' AND column_name = 'imprime_recibo_pagar') <> 'character varying' THEN
    ALTER TABLE brexa.config_brexa ALTER COLUMN imprime_recibo_pagar DROP DEFAULT;
    ALTER TABLE brexa.config_brexa ALTER COLUMN imprime_recibo_pagar TYPE varchar(10) USING NULL;
  END IF;
END $$;

-- Settlement types: PAGAR 1 for the payables' types; TIPO 'B' bank, 'C' cash, 'D' document.
CREATE TABLE IF NOT EXISTS brexa_fin.tipo_baixa (codigo_tipo_baixa numeric(3) PRIMARY KEY);
ALTER TABLE brexa_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS pagar     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo      varchar(1);

-- A payment's own settlement type (the title's when empty) and the payee's address.
ALTER TABLE brexa_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(3);
ALTER TABLE brexa_fin.pagamento_fatura ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(3);
ALTER TABLE brexa_mat.fornecedor
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero   varchar(10),
  ADD COLUMN IF NOT EXISTS cidade   varchar(60),
  ADD COLUMN IF NOT EXISTS fone     varchar(20);
ALTER TABLE brexa_fin.banco ADD COLUMN IF NOT EXISTS nome varchar(60);

-- What is left to pay on a title before payments: its value with expenses, less its rebate.
CREATE OR REPLACE FUNCTION brexa_fin.valor_liquido_pagar(p_titulo numeric) RETURNS numeric
  LANGUAGE sql STABLE AS $$
  SELECT t.valor + coalesce(t.despesas, 0) - coalesce(t.abatimento, 0)
    FROM brexa_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo
$$;

RESET ROLE;
CREATE OR REPLACE FUNCTION brexa.formata_cpf(p_cpf text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE length(d)
           WHEN 11 THEN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2)
           ELSE p_cpf END
    FROM (SELECT regexp_replace(coalesce(p_cpf, ''), '[^0-9]', '', 'g') d) x
$$;
-- The state registration as the state writes it; a person's RG and unknown states as typed.
CREATE OR REPLACE FUNCTION brexa.formata_rg_inscricao(p_numero text, p_tipo_pessoa text, p_uf text)
  RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_tipo_pessoa = 'J' AND p_uf = 'SP' AND length(d) = 12
              THEN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '.' || substr(d, 10, 3)
              ELSE p_numero END
    FROM (SELECT regexp_replace(coalesce(p_numero, ''), '[^0-9]', '', 'g') d) x
$$;
GRANT EXECUTE ON FUNCTION brexa.formata_cpf(text), brexa.formata_rg_inscricao(text, text, text) TO brexa_user;
SET ROLE brexa;

-- The titles of the session's key 0 that belong to a supplier (or customer), in key order.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.titulos_recibo(p_fornecedor numeric)
  RETURNS SETOF brexa_fin.titulo_pagar LANGUAGE sql STABLE AS $$
  SELECT t.* FROM brexa_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 0)
     AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_fornecedor
   ORDER BY t.data_vencimento, t.sequencial_titulo_pagar
$$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_numero_titulo(p_fornecedor numeric, p_data date)
  RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(numero_titulo, ', ') FROM pkg_titulo_pagar.titulos_recibo(p_fornecedor)
$$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_emissao(p_fornecedor numeric, p_data date)
  RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(data_emissao, 'DD/MM/YYYY'), ', ') FROM pkg_titulo_pagar.titulos_recibo(p_fornecedor)
$$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_vencimento(p_fornecedor numeric, p_data date)
  RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(data_vencimento, 'DD/MM/YYYY'), ', ') FROM pkg_titulo_pagar.titulos_recibo(p_fornecedor)
$$;
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_obs_titulo_recibo(p_fornecedor numeric, p_data date)
  RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(observacao, '; ') FROM pkg_titulo_pagar.titulos_recibo(p_fornecedor)
   WHERE observacao IS NOT NULL
$$;
-- What has been paid on a title: its payments and invoice payments, less reversals.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_pago(p_titulo numeric) RETURNS numeric
  LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(valor) FROM brexa_fin.pagamento_titulo WHERE sequencial_titulo_pagar = p_titulo), 0)
       + coalesce((SELECT sum(valor) FROM brexa_fin.pagamento_fatura WHERE sequencial_titulo_pagar = p_titulo), 0)
       - coalesce((SELECT sum(valor) FROM brexa_fin.estorno_pagamento_titulo WHERE sequencial_titulo_pagar = p_titulo), 0)
$$;

RESET ROLE;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_titulo_pagar TO brexa_user;
GRANT EXECUTE ON FUNCTION brexa_fin.valor_liquido_pagar(numeric) TO brexa_user;
GRANT SELECT ON brexa_fin.tipo_baixa, brexa_mat.fornecedor, brexa_fin.banco TO brexa_user;
