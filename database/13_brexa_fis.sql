-- BREXA_FIS: companies, tax codes, ledger accounts, CT-e and MDF-e, insurers, print layouts.
CREATE SCHEMA brexa_fis AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA brexa_fis TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_fis GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_fis GRANT USAGE, SELECT ON SEQUENCES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_fis GRANT EXECUTE ON ROUTINES TO brexa_user;

SET ROLE brexa;
CREATE TABLE brexa_fis.empresa (
  codigo_empresa numeric(4) PRIMARY KEY,
  razao_social   varchar(100),
  logotipo       bytea,
  ramo_atividade varchar(30)
);
CREATE TABLE brexa_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY,
  diferimento                numeric(1)
);
-- Accounting inconsistencies recorded after a failed accounting run.
CREATE TABLE brexa_fis.inconsistencia_contabilizacao (
  codigo_empresa numeric(4),
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
-- What the stand-in accounting run left behind: the recording procedure copies it.
CREATE TABLE brexa_fis.inconsistencia_pendente (LIKE brexa_fis.inconsistencia_contabilizacao);
RESET ROLE;
