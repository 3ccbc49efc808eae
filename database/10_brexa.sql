-- BREXA: common objects (session mailbox, server clock, company as session state).
CREATE SCHEMA brexa AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA brexa TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa GRANT USAGE, SELECT ON SEQUENCES TO brexa_user;
ALTER DEFAULT PRIVILEGES FOR ROLE brexa IN SCHEMA brexa GRANT EXECUTE ON ROUTINES TO brexa_user;
-- A session's own key: the backend's pid and start time, so a reused pid is another session.
-- It reads the session's own start time whatever role the session has enabled.
CREATE FUNCTION brexa.session_key() RETURNS text LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog AS $$
  SELECT pid::text || '@' || extract(epoch FROM backend_start)::text
    FROM pg_stat_activity WHERE pid = pg_backend_pid()
$$;
GRANT EXECUTE ON FUNCTION brexa.session_key() TO PUBLIC;

-- Rows a session keeps under its own key (mailbox, IN-list) live only as long as the session:
-- after each write to such a table, the rows of sessions that have ended are removed. It runs as
-- the cluster's owner, the one role that sees every session's start time.
CREATE FUNCTION brexa.remove_sessoes_encerradas() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog AS $$
BEGIN
  EXECUTE format('DELETE FROM %I.%I d WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a '
                 'WHERE a.pid::text || ''@'' || extract(epoch FROM a.backend_start)::text = d.session_key)',
                 TG_TABLE_SCHEMA, TG_TABLE_NAME);
  RETURN NULL;
END $$;
REVOKE ALL ON FUNCTION brexa.remove_sessoes_encerradas() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION brexa.remove_sessoes_encerradas() TO brexa;

SET ROLE brexa;

-- Session mailbox: the host writes its parameters, the module reads and deletes them.
-- Rows are keyed to the writing session and the view shows a session only its own, so one
-- session can neither read nor delete another's parameters.
CREATE TABLE brexa.brexa_session_data (
  session_key text NOT NULL DEFAULT brexa.session_key(),
  name        varchar(100) NOT NULL,
  c_value     varchar(4000),
  n_value     numeric
);
CREATE INDEX brexa_session_data_key ON brexa.brexa_session_data (session_key);
CREATE VIEW brexa.brexa_session WITH (security_barrier) AS
  SELECT name, c_value, n_value FROM brexa.brexa_session_data
   WHERE session_key = brexa.session_key();
CREATE TRIGGER brexa_session_data_encerradas AFTER INSERT ON brexa.brexa_session_data
  FOR EACH STATEMENT EXECUTE FUNCTION brexa.remove_sessoes_encerradas();

-- Server clock: the database's own time, shifted by an adjustment, or held at a fixed time,
-- so tests can play a server whose clock differs from the station's.
CREATE TABLE brexa.relogio_servidor (ajuste interval NOT NULL DEFAULT interval '0', fixo timestamp(0));
CREATE FUNCTION brexa.sysdate() RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT fixo FROM brexa.relogio_servidor LIMIT 1),
                  (localtimestamp(0) + coalesce((SELECT ajuste FROM brexa.relogio_servidor LIMIT 1), interval '0'))::timestamp(0))
$$;

-- A date and wall time written as text, read the way the ERP keeps its dates (without zone): the
-- session's zone never moves a wall time that its daylight-saving start skips (00:30 of such a day).
CREATE FUNCTION brexa.data_hora(p_texto text, p_formato text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE SET timezone TO 'UTC' AS $$
  SELECT CAST(to_timestamp(p_texto, p_formato) AT TIME ZONE 'UTC' AS timestamp(0))
$$;

-- NLS settings of an ERP session: decimal comma and day/month/year dates.
CREATE PROCEDURE brexa.set_nls_parameters() LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('brexa.nls_numeric_characters', ',.', false);
END $$;

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA brexa TO brexa_user;
RESET ROLE;

SET ROLE brexa;

-- Global configuration: one row, one column per setting.
CREATE TABLE brexa.config_brexa (
  ativa_log_auditoria numeric(1) DEFAULT 0,
  codigo_pais_empresa numeric(5)
);

-- Installation rows; the installation's name is the smallest one.
CREATE TABLE brexa.parameters (name varchar(100) NOT NULL);

-- IN-list of a user's selection. The ERP keeps it in a temporary table private to the session:
-- here rows are keyed to the writing session and the view shows (and deletes) only its own.
CREATE TABLE brexa.clausula_in_data (
  session_key text NOT NULL DEFAULT brexa.session_key(),
  chave       numeric(10) NOT NULL,
  numero      numeric,
  data        timestamp(0),
  caracter    varchar(4000)
);
CREATE INDEX clausula_in_data_key ON brexa.clausula_in_data (session_key, chave);
CREATE VIEW brexa.clausula_in WITH (security_barrier) AS
  SELECT chave, numero, data, caracter FROM brexa.clausula_in_data
   WHERE session_key = brexa.session_key();
CREATE TRIGGER clausula_in_data_encerradas AFTER INSERT ON brexa.clausula_in_data
  FOR EACH STATEMENT EXECUTE FUNCTION brexa.remove_sessoes_encerradas();

-- Audit log of the screens' actions.
CREATE TABLE brexa.log_brexa (
  usuario    varchar(30),
  data       timestamp(0),
  form       varchar(100),
  action     varchar(100),
  observacao varchar(4000)
);

-- Rights of a user: the insert/update/delete denials the rights package reads, and the
-- per-form actions (print and the like) that are denied. No row: nothing denied.
CREATE TABLE brexa.direito_usuario (
  usuario   varchar(30) PRIMARY KEY,
  no_insert numeric(1),
  no_update numeric(1),
  no_delete numeric(1)
);
CREATE TABLE brexa.permissao_negada (
  usuario    varchar(30) NOT NULL,
  formulario varchar(100) NOT NULL,
  acao       varchar(30) NOT NULL
);

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA brexa TO brexa_user;
RESET ROLE;

-- A session's own rows are reached only through their views: the base tables are the owner's,
-- so no clerk reads another session's parameters (the host's password among them) or plants a
-- row under another session's key. The server clock's shift moves every date the ERP writes:
-- only its owner sets it; clerks read it (brexa.sysdate()).
REVOKE ALL ON brexa.brexa_session_data, brexa.clausula_in_data FROM brexa_user, PUBLIC;
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON brexa.relogio_servidor FROM brexa_user, PUBLIC;
