-- Cluster roles and extensions of the ERP database stand-in.
-- brexa owns the ERP schemas; BREXA_USER is the role the ERP enables for its users;
-- operador is the clerk's login used by the host stand-in, the demo and the tests.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'brexa') THEN
    CREATE ROLE brexa NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'brexa_user') THEN
    CREATE ROLE brexa_user NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'operador') THEN
    CREATE ROLE operador LOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'operador2') THEN
    CREATE ROLE operador2 LOGIN;
  END IF;
END $$;
GRANT brexa_user TO operador;
GRANT brexa_user TO operador2;
-- orafce's dual, sysdate and friends live in the schema oracle.
ALTER ROLE ALL SET search_path = "$user", public, oracle;

CREATE EXTENSION IF NOT EXISTS orafce;
GRANT USAGE ON SCHEMA oracle TO PUBLIC;
