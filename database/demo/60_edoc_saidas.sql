-- Demo data of the manager's outputs: the authorised NF-e of the demo gets its two instalments
-- (its recipient already has two billing addresses) and the company prints through the manager's
-- PDF road with the cancelled banner.
INSERT INTO brexa_nfe.nota_fiscal_duplicata (id_nota_fiscal, numero, vencimento, valor)
  VALUES (90001, '001', '2024-04-04', 761.72), (90001, '002', '2024-05-04', 761.73)
  ON CONFLICT DO NOTHING;
UPDATE brexa_ven.parametros SET nfe_tarja_cancelada = 1, imprime_documento_pdf = 1 WHERE codigo_empresa = 1;
