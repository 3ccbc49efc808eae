-- The invoice's cost distribution: the clerk's two rights over its lines, the approval state of
-- the invoice's payable titles, and the stored allocation tables whose shares fill the lines.

SET ROLE brexa;

ALTER TABLE brexa_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_distribuicao        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0;

ALTER TABLE brexa_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS origem             varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1);

CREATE TABLE IF NOT EXISTS brexa_ger.tabela_rateio (
  id_tabela_rateio numeric(10) PRIMARY KEY,
  descricao        varchar(100)
);
RESET ROLE;
