-- The database link MASTER: the master database of the installation, another database of the
-- cluster (brexa_master; a test points the server at its own copy). A table <schema>.<t> of the
-- master is the foreign table master_<schema>.<t> here; the master's routines and sequences are
-- stand-ins over those tables. Its statements join the local transaction and commit or roll back
-- with it (postgres_fdw commits the remote side at the local commit; there is no two-phase commit).
CREATE EXTENSION IF NOT EXISTS postgres_fdw;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_foreign_server WHERE srvname = 'master') THEN
    EXECUTE format('CREATE SERVER master FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host %L, port %L, dbname %L)',
                   split_part(current_setting('unix_socket_directories'), ',', 1), current_setting('port'),
                   'brexa_master');
  END IF;
END $$;
-- Each clerk reaches the master as themself, so a login that may only read here may only read there.
CREATE OR REPLACE FUNCTION brexa.mapeia_usuarios_master() RETURNS void LANGUAGE plpgsql AS $$
DECLARE r record;
BEGIN
  FOR r IN SELECT u.rolname FROM pg_roles u
            WHERE u.rolcanlogin AND pg_has_role(u.oid, 'brexa_user', 'MEMBER') AND NOT u.rolsuper
              AND NOT EXISTS (SELECT 1 FROM pg_user_mappings m WHERE m.srvname = 'master' AND m.usename = u.rolname)
  LOOP
    EXECUTE format('CREATE USER MAPPING FOR %I SERVER master OPTIONS (user %L, password_required %L)',
                   r.rolname, r.rolname, 'false');
  END LOOP;
  IF NOT EXISTS (SELECT 1 FROM pg_user_mappings m WHERE m.srvname = 'master' AND m.usename = 'postgres') THEN
    CREATE USER MAPPING FOR postgres SERVER master OPTIONS (user 'postgres');
  END IF;
END $$;
SELECT brexa.mapeia_usuarios_master();

-- The master's tables the shipped-products transfer reads and writes, as foreign tables with the
-- local definition (the master has the same schema).
DO $$
DECLARE
  t record;
  colunas text;
BEGIN
  FOR t IN SELECT * FROM (VALUES
      ('brexa_ven', 'pedido'), ('brexa_ven', 'item_pedido'), ('brexa_ven', 'item_pedido_lote'),
      ('brexa_ven', 'produto'), ('brexa_ven', 'composicao'), ('brexa_ven', 'grupo_produto'),
      ('brexa_ven', 'categoria_pedido'), ('brexa_ven', 'consistencia_item_recepcao'),
      ('brexa_ven', 'pkg_item_pedido_lote_chamada'), ('brexa_ven', 'pkg_item_pedido_lote_falha'),
      ('brexa_ven', 'v_proximo_item_pedido_lote'), ('brexa_fin', 'cliente'), ('brexa_mat', 'material'))
      AS x(esquema, tabela)
  LOOP
    EXECUTE format('CREATE SCHEMA IF NOT EXISTS %I AUTHORIZATION brexa', 'master_' || t.esquema);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO brexa_user', 'master_' || t.esquema);
    SELECT string_agg(format('%I %s', a.attname, format_type(a.atttypid, a.atttypmod)), ', ' ORDER BY a.attnum)
      INTO colunas
      FROM pg_attribute a
     WHERE a.attrelid = format('%I.%I', t.esquema, t.tabela)::regclass AND a.attnum > 0 AND NOT a.attisdropped;
    EXECUTE format('DROP FOREIGN TABLE IF EXISTS %I.%I', 'master_' || t.esquema, t.tabela);
    EXECUTE format('CREATE FOREIGN TABLE %I.%I (%s) SERVER master OPTIONS (schema_name %L, table_name %L)',
                   'master_' || t.esquema, t.tabela, colunas, t.esquema, t.tabela);
    EXECUTE format('ALTER FOREIGN TABLE %I.%I OWNER TO brexa', 'master_' || t.esquema, t.tabela);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON %I.%I TO brexa_user', 'master_' || t.esquema, t.tabela);
  END LOOP;
END $$;

-- The master's routines, over its tables. Its replication switch is its session's: the stand-in
-- keeps it in this session under its own name.
CREATE SCHEMA IF NOT EXISTS master_pkg_rpl AUTHORIZATION brexa;
CREATE SCHEMA IF NOT EXISTS master_pkg_item_pedido_lote AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA master_pkg_rpl, master_pkg_item_pedido_lote TO brexa_user;
SET ROLE brexa;
CREATE OR REPLACE PROCEDURE master_pkg_rpl.enable_replication_mode() LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('brexa.replication_mode_master', '1', false);
END $$;
CREATE OR REPLACE PROCEDURE master_pkg_rpl.disable_replication_mode() LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('brexa.replication_mode_master', '0', false);
END $$;

CREATE OR REPLACE FUNCTION master_pkg_item_pedido_lote.registra(p_rotina varchar, p_argumento numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM master_brexa_ven.pkg_item_pedido_lote_falha f WHERE f.rotina = p_rotina) THEN
    RAISE EXCEPTION 'ORA-20001: % falhou para % (MASTER)', p_rotina, p_argumento;
  END IF;
  INSERT INTO master_brexa_ven.pkg_item_pedido_lote_chamada (id, rotina, argumento, replicacao)
  SELECT coalesce(max(id), 0) + 1, p_rotina, p_argumento,
         coalesce(current_setting('brexa.replication_mode_master', true), '0')
    FROM master_brexa_ven.pkg_item_pedido_lote_chamada;
END $$;
CREATE OR REPLACE PROCEDURE master_pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM master_pkg_item_pedido_lote.registra('ATUALIZA_ITEM_PEDIDO', p_sequencial_item_pedido);
  UPDATE master_brexa_ven.item_pedido ip
     SET quantidade = (SELECT coalesce(sum(l.peso), 0) FROM master_brexa_ven.item_pedido_lote l
                        WHERE l.sequencial_item_pedido = p_sequencial_item_pedido)
   WHERE ip.sequencial_item_pedido = p_sequencial_item_pedido;
END $$;
CREATE OR REPLACE PROCEDURE master_pkg_item_pedido_lote.atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM master_pkg_item_pedido_lote.registra('ATUALIZA_CONSIST_ITEM_RECEPCAO', p_id_item_pedido_lote);
END $$;
CREATE OR REPLACE FUNCTION master_brexa_mat.composicao_virtual(p_codigo_material numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT m.composicao_virtual FROM master_brexa_mat.material m
                    WHERE m.codigo_material = p_codigo_material), 0)
$$;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA master_pkg_rpl, master_pkg_item_pedido_lote TO brexa_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA master_pkg_item_pedido_lote, master_brexa_mat TO brexa_user;
RESET ROLE;
