-- The invoice's line editors: tax types as the other-tax editor reads them and the configuration
-- of IPI credit.

SET ROLE brexa;

ALTER TABLE brexa_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS descricao                  varchar(60),
  ADD COLUMN IF NOT EXISTS incluir_dirf               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_fixa_imp_retencao numeric(9,4);

-- 0: no IPI credit is taken on incoming invoices.
ALTER TABLE brexa.config_brexa ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1) DEFAULT 1;

RESET ROLE;
