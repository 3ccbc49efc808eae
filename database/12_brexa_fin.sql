-- BREXA_FIN: payables, receivables, banks, bank slips.
CREATE SCHEMA brexa_fin AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA brexa_fin TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_fin GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_fin GRANT USAGE, SELECT ON SEQUENCES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_fin GRANT EXECUTE ON ROUTINES TO brexa_user;

SET ROLE brexa;
-- Bank-slip homologation per charging species and bank account.
CREATE TABLE brexa_fin.homologacao_boleto (
  id_homologacao_boleto     numeric PRIMARY KEY,
  id_especie_cobranca       numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL,
  versao_patch              varchar(30),
  homologado                varchar(1),
  chave_boleto              varchar(4000),
  data_chave_boleto         timestamp(0),
  usuario_chave_boleto      varchar(30),
  versao_chave_boleto       numeric
);
RESET ROLE;
