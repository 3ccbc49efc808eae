-- Bar-code types of the banks and their field maps: which positions of a slip's bar code (TIPO 0)
-- or digitable line (TIPO 1) go into which column of a payment instruction. One default type per
-- bank, kept by the server.
SET ROLE brexa;

CREATE SEQUENCE IF NOT EXISTS brexa_fin.sq_tipo_codbar;
CREATE SEQUENCE IF NOT EXISTS brexa_fin.sq_config_boleto;
GRANT USAGE, SELECT ON SEQUENCE brexa_fin.sq_tipo_codbar, brexa_fin.sq_config_boleto TO brexa_user;

CREATE TABLE IF NOT EXISTS brexa_fin.tipo_codbar (
  id_tipo_codbar      numeric(10) PRIMARY KEY,
  codigo_banco        numeric(5) NOT NULL REFERENCES brexa_fin.banco (codigo_banco),
  descricao           varchar(100),
  codigo_barra_padrao numeric(1) DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS ui_tipo_codbar_padrao
  ON brexa_fin.tipo_codbar (codigo_banco) WHERE codigo_barra_padrao = 1;

CREATE TABLE IF NOT EXISTS brexa_fin.config_boleto (
  sequencial_config_boleto numeric(10) PRIMARY KEY,
  codigo_banco             numeric(5),
  id_tipo_codbar           numeric(10) NOT NULL REFERENCES brexa_fin.tipo_codbar (id_tipo_codbar),
  tipo                     numeric(1) NOT NULL,
  ordem                    numeric(5),
  descricao                varchar(100),
  nome_campo               varchar(30),
  posicao                  numeric(3),
  tamanho                  numeric(3)
);

CREATE OR REPLACE VIEW brexa_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto, c.codigo_banco, c.id_tipo_codbar, c.tipo, c.ordem, c.descricao, c.nome_campo,
       c.posicao, c.tamanho,
       CAST(CASE c.tipo WHEN 0 THEN 'Código de Barras' WHEN 1 THEN 'Linha Digitável' END AS varchar(30)) descricao_tipo
  FROM brexa_fin.config_boleto c;

GRANT SELECT, INSERT, UPDATE, DELETE ON brexa_fin.tipo_codbar, brexa_fin.config_boleto TO brexa_user;
GRANT SELECT ON brexa_fin.v_config_boleto TO brexa_user;

-- The station's optical reader on a serial port.
ALTER TABLE brexa_pcp.parametro_balanca
  ADD COLUMN IF NOT EXISTS porta_leitor          varchar(60),
  ADD COLUMN IF NOT EXISTS bits_segundos_leitor  numeric(6),
  ADD COLUMN IF NOT EXISTS bits_dados_leitor     numeric(1),
  ADD COLUMN IF NOT EXISTS bits_parada_leitor    numeric(2,1),
  ADD COLUMN IF NOT EXISTS paridade_leitor       varchar(10),
  ADD COLUMN IF NOT EXISTS controle_fluxo_leitor varchar(10);
RESET ROLE;
