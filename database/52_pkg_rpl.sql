-- Package BREXA.PKG_RPL: the replication switch of the session.
CREATE SCHEMA pkg_rpl AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_rpl TO brexa_user;
SET ROLE brexa;

CREATE PROCEDURE pkg_rpl.enable_replication_mode() LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('brexa.replication_mode', '1', false);
END $$;

CREATE PROCEDURE pkg_rpl.disable_replication_mode() LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('brexa.replication_mode', '0', false);
END $$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_rpl TO brexa_user;
RESET ROLE;
