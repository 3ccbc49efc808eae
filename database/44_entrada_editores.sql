-- The invoice's line editors and its one-page summary: tax types as the other-tax editor reads
-- them, the configuration of IPI credit and a material's average cost.

SET ROLE brexa;

ALTER TABLE brexa_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS descricao                  varchar(60),
  ADD COLUMN IF NOT EXISTS incluir_dirf               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_fixa_imp_retencao numeric(9,4);

-- 0: no IPI credit is taken on incoming invoices.
ALTER TABLE brexa.config_brexa ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1) DEFAULT 1;

-- The average cost of a material on a day in a company: the stand-in keeps one cost per material.
CREATE OR REPLACE FUNCTION brexa_mat.custo_medio(p_material numeric, p_data date, p_empresa numeric)
  RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT m.custo_medio FROM brexa_mat.material m WHERE m.codigo_material = p_material
$$;
GRANT EXECUTE ON FUNCTION brexa_mat.custo_medio(numeric, date, numeric) TO brexa_user;

RESET ROLE;

-- The divergence's text as the list reads it (older rows keep theirs in OCORRENCIA).
SET ROLE brexa;
ALTER TABLE brexa_mat.nota_entrada_divergencia ADD COLUMN IF NOT EXISTS descricao varchar(4000);
RESET ROLE;

-- Rural properties of the cooperative's members (print data of an invoice, "METODO_A" billing).
SET ROLE brexa;
CREATE TABLE IF NOT EXISTS brexa_coop.propriedade_rural (id_propriedade_rural numeric(10) PRIMARY KEY);
ALTER TABLE brexa_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS endereco    varchar(200),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
RESET ROLE;
