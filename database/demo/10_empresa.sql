-- Demo data: one company, the configuration row and a commitment.
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
  VALUES (1, 'Frigorífico Demonstração Ltda', 'FRIGORIFICO');
INSERT INTO brexa.config_brexa (ativa_log_auditoria, codigo_pais_empresa) VALUES (0, 1058);
INSERT INTO brexa.parameters (name) VALUES ('Demonstração');
INSERT INTO brexa_ger.empenho (codigo_empenho, descricao) VALUES ('E01', 'Obra Galpão');
