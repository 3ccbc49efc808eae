-- Slip registration with the outside registration service and the slip component road: the
-- title's integration id and remittance type, the account's remittance type, the bank's HTML
-- layout for the component, the component's image folder, and what the slip messages look up
-- through a title's relation (invoice, order, customer, representative).
SET ROLE brexa;

ALTER TABLE brexa_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS id_integracao_plugboleto varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_remessa             varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_cliente           numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_representante     numeric;
ALTER TABLE brexa_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS tipo_remessa varchar(2);
ALTER TABLE brexa_fin.banco
  ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx text;
ALTER TABLE brexa_fin.parametros
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx varchar(255);

CREATE TABLE IF NOT EXISTS brexa_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric NOT NULL,
  sequencial_nota_saida     numeric(10),
  numero_pedido             numeric(15)
);
CREATE TABLE IF NOT EXISTS brexa_mat.nota_saida (sequencial_nota_saida numeric(10) PRIMARY KEY);
ALTER TABLE brexa_mat.nota_saida ADD COLUMN IF NOT EXISTS nota_saida numeric(15);
CREATE TABLE IF NOT EXISTS brexa_ven.pedido (sequencial_pedido numeric(10) PRIMARY KEY);
ALTER TABLE brexa_ven.pedido ADD COLUMN IF NOT EXISTS numero_pedido numeric(10);

GRANT SELECT ON brexa_fin.relacionamento_titulo_receber, brexa_mat.nota_saida, brexa_ven.pedido,
  brexa_fin.banco, brexa_fin.parametros TO brexa_user;
GRANT SELECT, UPDATE ON brexa_fin.titulo_receber, brexa_fin.conta_corrente TO brexa_user;
GRANT SELECT, INSERT ON brexa_fin.titulo_receber_boleto TO brexa_user;
GRANT USAGE, SELECT ON SEQUENCE brexa_fin.sq_titulo_receber_boleto TO brexa_user;
RESET ROLE;
