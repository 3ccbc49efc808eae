-- Package BREXA.PKG_ERRO: the user's text for a raw database error.
CREATE SCHEMA pkg_erro AUTHORIZATION brexa;
GRANT USAGE ON SCHEMA pkg_erro TO brexa_user;
SET ROLE brexa;

-- Known errors: a raw message matching the LIKE pattern gets the text.
CREATE TABLE pkg_erro.traducao (
  padrao   varchar(4000) NOT NULL,
  mensagem varchar(4000) NOT NULL
);

-- The text of the first matching pattern; null when none matches.
CREATE FUNCTION pkg_erro.mensagem_pkg(p_mensagem text) RETURNS text LANGUAGE sql STABLE SECURITY DEFINER AS $$
  SELECT t.mensagem FROM pkg_erro.traducao t WHERE p_mensagem LIKE t.padrao ORDER BY t.padrao LIMIT 1
$$;

-- The text to show: the translation, else the raw message itself.
CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(pkg_erro.mensagem_pkg(p_mensagem), p_mensagem)
$$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_erro TO brexa_user;
RESET ROLE;
