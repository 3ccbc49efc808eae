-- Package BREXA_FIS.PKG_INCONSISTENCIA_CONTABIL: records and clears the inconsistencies of a
-- failed accounting run. The stand-in's run leaves them in brexa_fis.inconsistencia_pendente.
CREATE SCHEMA pkg_inconsistencia_contabil AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_inconsistencia_contabil TO brexa_user;
SET ROLE brexa;

CREATE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia() LANGUAGE sql SECURITY DEFINER AS $$
  INSERT INTO brexa_fis.inconsistencia_contabilizacao SELECT * FROM brexa_fis.inconsistencia_pendente;
$$;

CREATE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia() LANGUAGE sql SECURITY DEFINER AS $$
  DELETE FROM brexa_fis.inconsistencia_pendente;
$$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_inconsistencia_contabil TO brexa_user;
RESET ROLE;
