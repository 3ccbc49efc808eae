-- Demo data of the document manager's NF-e road: the demo company issues NF-e through the
-- manager (FS-DA permitted), and its own notes in typing carry the layout values the TX2 writer
-- reads (header and items), so a clerk can open the manager from the invoice browser on one of
-- them, send it to the fake manager and see it authorised. Note 90001 is the authorised one.
INSERT INTO brexa_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda)
  VALUES (1, 1, 1)
  ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1, permite_contigencia_fsda = 1;
UPDATE brexa_nfe.parametros SET edoc_motivos_contingencia = 'SEFAZ fora do ar;Falha de internet'
 WHERE codigo_empresa = 1;
UPDATE brexa_nfe.nota_fiscal SET tipo_documento = 1 WHERE codigo_empresa = 1 AND tipo_documento IS NULL;
-- The browser lists closed invoices: the demo company's own invoices closed today have their
-- NF-e still in typing, so the browser's e-document command opens the manager on one to send.
UPDATE brexa_nfe.nota_fiscal n SET situacao = 'D', numero_protocolo = NULL, data_autorizacao = NULL
  FROM brexa_mat.nota_entrada e
 WHERE e.id_nota_fiscal = n.id_nota_fiscal AND n.emitente = 0 AND n.codigo_empresa = 1
   AND e.situacao = 'F' AND e.data_entrada = current_date;

INSERT INTO brexa_nfe.nfe2_dados (id_nota_fiscal, natop_b04, indpag_b05, cmunfg_b12, tpamb_b24, finnfe_b25,
                                  indfinal_b25a, indpres_b25b, verproc_b27, cnpj_c02, xnome_c03, uf_c12, crt_c21,
                                  vprod_w07, modfrete_x02, iddest_b11a)
SELECT n.id_nota_fiscal, 'DEVOLUCAO DE COMPRA', '0', '3506508', '2', '1', '0', '9', 'BREXA 4.0',
       brexa.so_numero(e.cgc), e.razao_social, e.uf, '3',
       to_char(coalesce(n.valor_total, 0), 'FM999999999999990.00'), '9', '1'
  FROM brexa_nfe.nota_fiscal n
  JOIN brexa_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
 WHERE n.situacao = 'D' AND n.emitente = 0 AND n.chave_acesso IS NOT NULL
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO brexa_nfe.item_nfe2_dados (id_item_nota, id_nota_fiscal, cprod_i02, cean_i03, xprod_i04, ncm_i05,
                                       cfop_i08, ucom_i09, qcom_i10, vuncom_i10a, vprod_i11, orig_n11, cst_n12)
SELECT i.id_item_nota, i.id_nota_fiscal, i.codigo_produto, 'SEM GTIN', i.descricao, i.ncm, '5202',
       i.unidade_medida, to_char(i.quantidade, 'FM99999999990.0000'),
       to_char(i.valor_unitario, 'FM99999999990.0000000000'), to_char(i.total_item, 'FM999999999999990.00'),
       CAST(coalesce(i.origem, 0) AS varchar), substr(i.cst_icms, 2, 2)
  FROM brexa_nfe.item_nota i
  JOIN brexa_nfe.nfe2_dados d ON d.id_nota_fiscal = i.id_nota_fiscal
ON CONFLICT (id_item_nota) DO NOTHING;

-- Romaneio 950 of the demo company: two outgoing invoices of two orders (the second a
-- re-delivery), the first order carried by trip 951 under CT-e 95101, and an MDF-e.
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, reentrega)
VALUES (95001, 95001, 1, 950, 0), (95002, 95002, 1, 950, 1)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido,
                                  peso_bruto)
VALUES (95011, 1, 9501, '1', 95001, 1250.500), (95012, 1, 9502, '1', 95002, 980.250)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,
                                   emitente, forma_emissao, tipo_documento, sequencial_nota_saida, nome_dest,
                                   data_emissao, valor_total, data_criacao)
VALUES (95021, 1, 9501, '1', 'NFE', 'D', 0, 1, 1, 95011, 'Açougue Boa Carne', current_date, 15230.45,
        current_date),
       (95022, 1, 9502, '1', 'NFE', 'A', 0, 1, 1, 95012, 'Mercado Central', current_date, 8120.00,
        current_date)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO brexa_fis.categoria_cte (sequencial_categoria_cte, descricao, documento_emitido_fora_sistema)
VALUES (1, 'CT-e próprio', 0) ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
                           cnpj, nome_dest, data_emissao, valor_total, fechado, id_cte_viagem,
                           sequencial_categoria_cte)
SELECT 95101, 1, 9511, '1', 'CTE', 'D', 1, brexa.so_numero(e.cgc), 'Açougue Boa Carne', current_date, 450.00,
       1, 951, 1
  FROM brexa_fis.empresa e WHERE e.codigo_empresa = 1
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO brexa_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte) VALUES (951, 95001, 95101)
ON CONFLICT DO NOTHING;
INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao, forma_emissao, emitente_cnpj, sequencial_romaneio,
                            uf_inicio, uf_fim, data_emissao)
SELECT 95201, 1, 9521, '1', 'D', 1, brexa.so_numero(e.cgc), 950, e.uf, 'SP', current_date
  FROM brexa_fis.empresa e WHERE e.codigo_empresa = 1
ON CONFLICT (id_mdfe) DO NOTHING;
