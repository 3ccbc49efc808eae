-- Service invoices (NFS-e): what the RPS text and the NFS-e sheet read.
SET ROLE brexa;
ALTER TABLE brexa_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_atividade_servico varchar(20);
ALTER TABLE brexa_ven.entidade
  ADD COLUMN IF NOT EXISTS numero              varchar(20),
  ADD COLUMN IF NOT EXISTS pais                varchar(60),
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE brexa_fin.cliente
  ADD COLUMN IF NOT EXISTS endereco_cobranca varchar(200);
-- A service item: the invoice item (quantity, values, PIS and COFINS bases) and its service data.
ALTER TABLE brexa_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS id_item_nota             numeric(10),
  ADD COLUMN IF NOT EXISTS sequencia                numeric(5),
  ADD COLUMN IF NOT EXISTS aliquota_issqn_nfe       numeric(7, 4),
  ADD COLUMN IF NOT EXISTS csll                     numeric(7, 4),
  ADD COLUMN IF NOT EXISTS irrf                     numeric(7, 4),
  ADD COLUMN IF NOT EXISTS inss                     numeric(7, 4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(6);
ALTER TABLE brexa_nfe.item_nota
  ADD COLUMN IF NOT EXISTS total_item numeric(15, 2);
GRANT SELECT ON brexa_mat.item_nota_servico TO brexa_user;
RESET ROLE;

-- The protocol of a key typed by hand carries the key, the date and the service's tail.
SET ROLE brexa;
ALTER TABLE brexa_nfe.nota_fiscal ALTER COLUMN numero_protocolo TYPE varchar(100);
RESET ROLE;
