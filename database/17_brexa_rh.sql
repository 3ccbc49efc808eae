-- BREXA_RH: staff and their permission flags.
CREATE SCHEMA brexa_rh AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA brexa_rh TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_rh GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_rh GRANT USAGE, SELECT ON SEQUENCES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa_rh GRANT EXECUTE ON ROUTINES TO brexa_user;

SET ROLE brexa;
-- Staff: the database login and the permission flags the module reads.
CREATE TABLE brexa_rh.funcionario (
  username             varchar(30) PRIMARY KEY,
  cte_permitir_faturar numeric(1)
);
RESET ROLE;
