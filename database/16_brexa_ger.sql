-- BREXA_GER: cost objects, commitments, apportionment tables.
CREATE SCHEMA brexa_ger AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA brexa_ger TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_ger GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_ger GRANT USAGE, SELECT ON SEQUENCES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_ger GRANT EXECUTE ON ROUTINES TO brexa_user;

SET ROLE brexa;
-- Commitments (empenhos) of the ERP's budget: the code and its description.
CREATE TABLE brexa_ger.empenho (
  codigo_empenho varchar(20) PRIMARY KEY,
  descricao      varchar(100)
);
RESET ROLE;
