-- Links of a payable title: the supplier's advances, their reimbursements, travel advances, the
-- livestock settlements' payment forms and the purchase orders of an invoice.
CREATE TABLE IF NOT EXISTS brexa_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(10) PRIMARY KEY,
  codigo_fornecedor          numeric(9),
  valor                      numeric(15,2)
);
CREATE TABLE IF NOT EXISTS brexa_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento numeric(10) PRIMARY KEY,
  id_adiantamento_fornecedor   numeric(10) NOT NULL,
  sequencial_titulo_receber    numeric(10) NOT NULL
);
CREATE INDEX IF NOT EXISTS adiantamento_resarcimento_ix
  ON brexa_fin.adiantamento_resarcimento (id_adiantamento_fornecedor);
CREATE TABLE IF NOT EXISTS brexa_ven.adiantamento_viagem (
  id_adiantamento_viagem     numeric(10) PRIMARY KEY,
  id_adiantamento_fornecedor numeric(10)
);
-- The occurrence that marks an advance as compensated, per company.
ALTER TABLE brexa_fin.parametros ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(5);

-- A settlement's payment forms (the titles that pay it), its date and each invoice's advance.
CREATE TABLE IF NOT EXISTS brexa_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric(10) PRIMARY KEY,
  sequencial_acerto         numeric(10) NOT NULL,
  sequencial_titulo_pagar   numeric(10)
);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_tit_ix
  ON brexa_pec.acerto_forma_pagamento (sequencial_titulo_pagar);
ALTER TABLE brexa_pec.acerto ADD COLUMN IF NOT EXISTS data_acerto date;
ALTER TABLE brexa_pec.acerto_nota_fiscal ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2);

-- Package PKG_ORDEM_COMPRA_ENTREGUE: the purchase orders an invoice delivered, as one text.
CREATE SCHEMA IF NOT EXISTS pkg_ordem_compra_entregue AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_ordem_compra_entregue TO brexa_user;
CREATE OR REPLACE FUNCTION pkg_ordem_compra_entregue.concatena_ordem_compra(p_sequencial_nota_entrada numeric)
RETURNS text LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT string_agg(numero_ordem_compra::text || '/' || ano_ordem_compra::text, ', '
                    ORDER BY ano_ordem_compra, numero_ordem_compra)
    FROM brexa_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_ordem_compra_entregue TO brexa_user;

GRANT SELECT ON brexa_fin.adiantamento_fornecedor, brexa_fin.adiantamento_resarcimento,
  brexa_ven.adiantamento_viagem, brexa_pec.acerto_forma_pagamento TO brexa_user;
