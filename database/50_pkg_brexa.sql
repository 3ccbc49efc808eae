-- Package BREXA.PKG_BREXA: the company of the session and the user's rights.
CREATE SCHEMA pkg_brexa AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_brexa TO brexa_user;
SET ROLE brexa;

CREATE PROCEDURE pkg_brexa.set_empresa(p_empresa numeric) LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('brexa.empresa', coalesce(p_empresa, 1)::text, false);
END $$;

CREATE FUNCTION pkg_brexa.get_empresa() RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('brexa.empresa', true), '')::numeric, 1)
$$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_brexa TO brexa_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA pkg_brexa TO brexa_user;
RESET ROLE;

SET ROLE brexa;
-- The user's rights: 1 denies. Null when the user has no rights row.
CREATE FUNCTION pkg_brexa.get_no_insert() RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER AS $$
  SELECT no_insert FROM brexa.direito_usuario WHERE usuario = upper(session_user)
$$;
CREATE FUNCTION pkg_brexa.get_no_update() RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER AS $$
  SELECT no_update FROM brexa.direito_usuario WHERE usuario = upper(session_user)
$$;
CREATE FUNCTION pkg_brexa.get_no_delete() RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER AS $$
  SELECT no_delete FROM brexa.direito_usuario WHERE usuario = upper(session_user)
$$;
-- 1 when the user may run the action on the form, 0 when it is denied.
CREATE FUNCTION pkg_brexa.tem_permissao(p_acao text, p_formulario text) RETURNS numeric
  LANGUAGE sql STABLE SECURITY DEFINER AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM brexa.permissao_negada
                            WHERE usuario = upper(session_user)
                              AND upper(formulario) = upper(p_formulario)
                              AND upper(acao) = upper(p_acao)) THEN 0 ELSE 1 END
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_brexa TO brexa_user;
RESET ROLE;
