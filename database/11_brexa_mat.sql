-- BREXA_MAT: materials, purchasing, incoming invoices, integrations.
CREATE SCHEMA brexa_mat AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA brexa_mat TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_mat GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_mat GRANT USAGE, SELECT ON SEQUENCES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_mat GRANT EXECUTE ON ROUTINES TO brexa_user;

SET ROLE brexa;
-- Outside-service integrations: an API with its address and the resources configured for it.
CREATE TABLE brexa_mat.integracao_api (
  id_integracao_api numeric PRIMARY KEY,
  nome              varchar(100),
  url               varchar(500)
);
CREATE TABLE brexa_mat.integracao_recurso (
  id_integracao_api numeric REFERENCES brexa_mat.integracao_api,
  nome_recurso      varchar(100)
);
RESET ROLE;
