-- The notification queue: the module writes one BREXA.NOTIFICACAO row per e-mail (enviado 0)
-- and one BREXA.NOTIFICACAO_ANEXO row per attached file; a process outside the module sends
-- them. Also what the notification screen reads: the notification processes with their
-- default sender, canned subjects and messages, the entities' addresses by type, and the link
-- from a staff login to its entity.
SET ROLE brexa;

CREATE TABLE brexa.processo_notificacao (
  id_processo_notificacao numeric PRIMARY KEY,
  descricao               varchar(100),
  remetente_default       varchar(200)
);

CREATE TABLE brexa.auto_texto (
  id_auto_texto           numeric PRIMARY KEY,
  id_processo_notificacao numeric REFERENCES brexa.processo_notificacao,
  assunto                 varchar(200),
  mensagem                varchar(4000)
);

CREATE SEQUENCE brexa.sq_notificacao;
CREATE SEQUENCE brexa.sq_notificacao_anexo;

CREATE TABLE brexa.notificacao (
  id_notificacao          numeric PRIMARY KEY,
  id_processo_notificacao numeric REFERENCES brexa.processo_notificacao,
  data_criacao            timestamp(0) NOT NULL,
  usuario_criacao         varchar(30) NOT NULL,
  tipo                    char(1) NOT NULL,
  remetente               varchar(200),
  destinatario            varchar(4000),
  assunto                 varchar(400),
  mensagem                text,
  enviado                 numeric(1) NOT NULL DEFAULT 0,
  tabela                  varchar(100),
  chave                   varchar(100),
  codigo_empresa          numeric(5)
);

CREATE TABLE brexa.notificacao_anexo (
  id_notificacao_anexo numeric PRIMARY KEY,
  id_notificacao       numeric NOT NULL REFERENCES brexa.notificacao,
  anexo                bytea,
  nome_arquivo         varchar(255) NOT NULL
);
CREATE INDEX notificacao_anexo_notificacao ON brexa.notificacao_anexo (id_notificacao);

-- Entities: code, name and main address; their further addresses by type
-- (FI financeiro, FA faturamento, CO comercial, EX exportação, PE pessoal, CP compras).
ALTER TABLE brexa_ven.entidade ADD COLUMN IF NOT EXISTS codigo_entidade numeric,
                               ADD COLUMN IF NOT EXISTS nome varchar(100),
                               ADD COLUMN IF NOT EXISTS e_mail varchar(200);
CREATE SEQUENCE IF NOT EXISTS brexa_ven.sq_entidade_email;
CREATE TABLE IF NOT EXISTS brexa_ven.entidade_email (
  id_entidade_email numeric PRIMARY KEY,
  id_entidade       numeric NOT NULL REFERENCES brexa_ven.entidade,
  tipo_mail         varchar(2),
  email             varchar(200)
);

-- A staff login's own entity (its addresses are the senders it may choose).
ALTER TABLE brexa_rh.funcionario ADD COLUMN IF NOT EXISTS id_entidade numeric;

RESET ROLE;
