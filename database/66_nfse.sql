-- Service invoices (NFS-e): what the RPS text and the NFS-e sheet read.
SET ROLE brexa;
ALTER TABLE brexa_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE brexa_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_atividade_servico varchar(20);
ALTER TABLE brexa_ven.entidade
  ADD COLUMN IF NOT EXISTS numero              varchar(20),
  ADD COLUMN IF NOT EXISTS pais                varchar(60),
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE brexa_fin.cliente
  ADD COLUMN IF NOT EXISTS endereco_cobranca varchar(200);
-- A service item: the invoice item (quantity, values, PIS and COFINS bases) and its service data.
ALTER TABLE brexa_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS id_item_nota             numeric(10),
  ADD COLUMN IF NOT EXISTS sequencia                numeric(5),
  ADD COLUMN IF NOT EXISTS aliquota_issqn_nfe       numeric(7, 4),
  ADD COLUMN IF NOT EXISTS csll                     numeric(7, 4),
  ADD COLUMN IF NOT EXISTS irrf                     numeric(7, 4),
  ADD COLUMN IF NOT EXISTS inss                     numeric(7, 4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(6);
ALTER TABLE brexa_nfe.item_nota
  ADD COLUMN IF NOT EXISTS total_item numeric(15, 2);
GRANT SELECT ON brexa_mat.item_nota_servico TO brexa_user;
RESET ROLE;

-- An amount in words up to the trillions: the service totals and instalments of an RPS reach
-- 13 integer digits, and the billions and trillions were left out of the words.
SET ROLE brexa;
CREATE OR REPLACE FUNCTION brexa.extenso(p_valor numeric) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  inteiro numeric := trunc(abs(coalesce(p_valor, 0)));
  centavos integer := round((abs(coalesce(p_valor, 0)) - trunc(abs(coalesce(p_valor, 0)))) * 100);
  trilhoes integer := trunc(inteiro / 1000000000000) % 1000;
  bilhoes integer := trunc(inteiro / 1000000000) % 1000;
  milhoes integer := trunc(inteiro / 1000000) % 1000;
  milhares integer := trunc(inteiro / 1000) % 1000;
  unidades integer := inteiro % 1000;
  r text := '';
BEGIN
  IF trilhoes > 0 THEN
    r := brexa.extenso_centena(trilhoes) || CASE WHEN trilhoes = 1 THEN ' trilhão' ELSE ' trilhões' END;
  END IF;
  IF bilhoes > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' ' ELSE '' END ||
         brexa.extenso_centena(bilhoes) || CASE WHEN bilhoes = 1 THEN ' bilhão' ELSE ' bilhões' END;
  END IF;
  IF milhoes > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' ' ELSE '' END ||
         brexa.extenso_centena(milhoes) || CASE WHEN milhoes = 1 THEN ' milhão' ELSE ' milhões' END;
  END IF;
  IF milhares > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' ' ELSE '' END ||
         CASE WHEN milhares = 1 THEN 'mil' ELSE brexa.extenso_centena(milhares) || ' mil' END;
  END IF;
  IF unidades > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' e ' ELSE '' END || brexa.extenso_centena(unidades);
  END IF;
  IF inteiro > 0 THEN r := r || CASE WHEN inteiro = 1 THEN ' real' ELSE ' reais' END; END IF;
  IF centavos > 0 THEN
    r := r || CASE WHEN r <> '' THEN ' e ' ELSE '' END || brexa.extenso_centena(centavos) ||
         CASE WHEN centavos = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  RETURN r;
END $$;
RESET ROLE;

-- The protocol of a key typed by hand carries the key, the date and the service's tail.
SET ROLE brexa;
ALTER TABLE brexa_nfe.nota_fiscal ALTER COLUMN numero_protocolo TYPE varchar(100);
RESET ROLE;
