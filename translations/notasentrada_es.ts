<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>QObject</name>
        <message>
            <source>Notas Fiscais de Entrada</source>
            <translation>Facturas de Entrada</translation>
        </message>
        <message>
            <source>Servidor:</source>
            <translation>Servidor:</translation>
        </message>
        <message>
            <source>Usuário:</source>
            <translation>Usuario:</translation>
        </message>
        <message>
            <source>Empresa:</source>
            <translation>Empresa:</translation>
        </message>
        <message>
            <source>Data/hora do servidor:</source>
            <translation>Fecha/hora del servidor:</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Data/hora do servidor é muito diferente do computador local.</source>
            <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
        </message>
        <message>
            <source>Erro</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmación</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Abortar</source>
            <translation>Abortar</translation>
        </message>
        <message>
            <source>Repetir</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Ignorar</translation>
        </message>
        <message>
            <source>Todos</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Não para todos</source>
            <translation>No a todos</translation>
        </message>
        <message>
            <source>Sim para todos</source>
            <translation>Sí a todos</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Fechar</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>A chave de acesso da NF-e é inválida: "%1".</source>
            <translation>La clave de acceso de la NF-e no es válida: "%1".</translation>
        </message>
        <message>
            <source>O código do órgão da SEFAZ do estado da NF-e é inválido: "%1".</source>
            <translation>El código del órgano SEFAZ del estado de la NF-e no es válido: "%1".</translation>
        </message>
        <message>
            <source>O fuso horário do estado da NF-e é inválido: "%1".</source>
            <translation>El huso horario del estado de la NF-e no es válido: "%1".</translation>
        </message>
        <message>
            <source>Nota fiscal %1 não encontrada.</source>
            <translation>Factura %1 no encontrada.</translation>
        </message>
        <message>
            <source>Somente é possível gerar carta de correção eletrônica para NFe Autorizada!</source>
            <translation>¡Solo es posible generar carta de corrección electrónica para NF-e autorizada!</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc à consulta da NF-e não traz o motivo e a situação (delimitador "%1"): %2</source>
            <translation>La respuesta del Manager eDoc a la consulta de la NF-e no trae el motivo y la situación (delimitador "%1"): %2</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc ao envio da CCe não tem os campos esperados (delimitador "%1"): %2</source>
            <translation>La respuesta del Manager eDoc al envío de la CC-e no tiene los campos esperados (delimitador "%1"): %2</translation>
        </message>
        <message>
            <source>O Manager eDoc informou a CCe como autorizada sem um número de protocolo válido ("%1"). A CCe não foi registrada; consulte o evento no Manager eDoc antes de enviar outra.</source>
            <translation>El Manager eDoc informó la CC-e como autorizada sin un número de protocolo válido ("%1"). La CC-e no fue registrada; consulte el evento en el Manager eDoc antes de enviar otra.</translation>
        </message>
        <message>
            <source>O banco de dados 'Data_Base' não existe</source>
            <translation>La base de datos 'Data_Base' no existe</translation>
        </message>
        <message>
            <source>A CCe foi autorizada pelo Manager eDoc com o protocolo %1, mas não foi registrada no banco de dados: %2</source>
            <translation>La CC-e fue autorizada por el Manager eDoc con el protocolo %1, pero no fue registrada en la base de datos: %2</translation>
        </message>
        <message>
            <source>Anote o protocolo e comunique o suporte antes de enviar outra CCe para esta NF-e.</source>
            <translation>Anote el protocolo y comunique al soporte antes de enviar otra CC-e para esta NF-e.</translation>
        </message>
        <message>
            <source>Há uma transação aberta no banco de dados: conclua-a antes de enviar a CCe.</source>
            <translation>Hay una transacción abierta en la base de datos: concluyala antes de enviar la CC-e.</translation>
        </message>
        <message>
            <source>Configurando transmissão</source>
            <translation>Configurando transmisión</translation>
        </message>
        <message>
            <source>Consultando situação da NFe...</source>
            <translation>Consultando situación de la NF-e...</translation>
        </message>
        <message>
            <source>A NF-e não consta como autorizada no Manager eDoc (situação "%1").</source>
            <translation>La NF-e no consta como autorizada en el Manager eDoc (situación "%1").</translation>
        </message>
        <message>
            <source>Atenção! Informe o texto da correção.</source>
            <translation>¡Atención! Informe el texto de la corrección.</translation>
        </message>
        <message>
            <source>Problemas ao enviar CCe!</source>
            <translation>¡Problemas al enviar la CC-e!</translation>
        </message>
        <message>
            <source>Falha no envio, CCe não registrada.</source>
            <translation>Falla en el envío, CC-e no registrada.</translation>
        </message>
        <message>
            <source>CCe enviada com sucesso!</source>
            <translation>¡CC-e enviada con éxito!</translation>
        </message>
        <message>
            <source>A CCe foi registrada com o protocolo %1, mas o XML não foi enviado ao destinatário: %2</source>
            <translation>La CC-e fue registrada con el protocolo %1, pero el XML no fue enviado al destinatario: %2</translation>
        </message>
        <message>
            <source>Ocorreu um erro durante a transmissão da CCe.</source>
            <translation>Ocurrió un error durante la transmisión de la CC-e.</translation>
        </message>
        <message>
            <source>Verifique a mensagem destacada em vermelho no campo "Progresso da Operação" !</source>
            <translation>¡Verifique el mensaje destacado en rojo en el campo "Progreso de la Operación"!</translation>
        </message>
        <message>
            <source>Carregando dados de email do Destinatário...</source>
            <translation>Cargando datos de e-mail del destinatario...</translation>
        </message>
        <message>
            <source>Não Existe Emails Cadastrados para o Destinatário.</source>
            <translation>No existen e-mails registrados para el destinatario.</translation>
        </message>
        <message>
            <source>Enviando XML para destinatarios...</source>
            <translation>Enviando XML a los destinatarios...</translation>
        </message>
        <message>
            <source>Configurando envio de email...</source>
            <translation>Configurando envío de e-mail...</translation>
        </message>
        <message>
            <source>Carregando parâmetros...</source>
            <translation>Cargando parámetros...</translation>
        </message>
        <message>
            <source>Enviando email...</source>
            <translation>Enviando e-mail...</translation>
        </message>
        <message>
            <source>XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!</source>
            <translation>¡XML de la Carta de Corrección Electrónica enviado con éxito al destinatario de la NF-e!</translation>
        </message>
        <message>
            <source>Enviada para: </source>
            <translation>Enviada a: </translation>
        </message>
        <message>
            <source>XML enviado para </source>
            <translation>XML enviado a </translation>
        </message>
        <message>
            <source>Não foi possível abrir o arquivo %1.</source>
            <translation>No fue posible abrir el archivo %1.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o arquivo %1.</source>
            <translation>No fue posible imprimir el archivo %1.</translation>
        </message>
        <message>
            <source>Documento impresso na impressora padrão!</source>
            <translation>¡Documento impreso en la impresora predeterminada!</translation>
        </message>
        <message>
            <source>conexão recusada</source>
            <translation>conexión rechazada</translation>
        </message>
        <message>
            <source>servidor não encontrado</source>
            <translation>servidor no encontrado</translation>
        </message>
        <message>
            <source>o certificado do servidor não foi aceito (%1)</source>
            <translation>el certificado del servidor no fue aceptado (%1)</translation>
        </message>
        <message>
            <source>Atenção! A conexão com o Manager eDoc não está configurada.</source>
            <translation>¡Atención! La conexión con el Manager eDoc no está configurada.</translation>
        </message>
        <message>
            <source>Caminho inválido para o Manager eDoc: %1</source>
            <translation>Ruta no válida para el Manager eDoc: %1</translation>
        </message>
        <message>
            <source>Falha na comunicação com o Manager eDoc (%1): esta estação não tem suporte a TLS.</source>
            <translation>Falla en la comunicación con el Manager eDoc (%1): esta estación no tiene soporte para TLS.</translation>
        </message>
        <message>
            <source>Falha na comunicação com o Manager eDoc (%1): %2.</source>
            <translation>Falla en la comunicación con el Manager eDoc (%1): %2.</translation>
        </message>
        <message>
            <source>O Manager eDoc não respondeu em %1 segundos (%2). Verifique se o serviço está ativo e tente novamente.</source>
            <translation>El Manager eDoc no respondió en %1 segundos (%2). Verifique si el servicio está activo e intente nuevamente.</translation>
        </message>
        <message>
            <source>Falha na comunicação com o Manager eDoc (%1): a conexão foi encerrada antes da resposta completa.</source>
            <translation>Falla en la comunicación con el Manager eDoc (%1): la conexión se cerró antes de la respuesta completa.</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc excede %1 MB e foi recusada (%2).</source>
            <translation>La respuesta del Manager eDoc excede %1 MB y fue rechazada (%2).</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc não é uma resposta HTTP válida (%1): %2.</source>
            <translation>La respuesta del Manager eDoc no es una respuesta HTTP válida (%1): %2.</translation>
        </message>
        <message>
            <source>O Manager eDoc respondeu com o erro HTTP %1 %2 (%3).</source>
            <translation>El Manager eDoc respondió con el error HTTP %1 %2 (%3).</translation>
        </message>
        <message>
            <source>O Manager eDoc não devolveu um endereço de download válido: %1</source>
            <translation>El Manager eDoc no devolvió una dirección de descarga válida: %1</translation>
        </message>
        <message>
            <source>O arquivo baixado do Manager eDoc não é um PDF (%1).</source>
            <translation>El archivo descargado del Manager eDoc no es un PDF (%1).</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1: %2</source>
            <translation>No fue posible grabar el archivo %1: %2</translation>
        </message>
        <message>
            <source>Atenção! Parâmetros do eDoc não cadastrados para a empresa %1!</source>
            <translation>¡Atención! Parámetros del eDoc no registrados para la empresa %1!</translation>
        </message>
        <message>
            <source>Atenção! Host não configurado!</source>
            <translation>¡Atención! ¡Host no configurado!</translation>
        </message>
        <message>
            <source>Atenção! Porta não configurada!</source>
            <translation>¡Atención! ¡Puerto no configurado!</translation>
        </message>
        <message>
            <source>Atenção! Grupo não configurado!</source>
            <translation>¡Atención! ¡Grupo no configurado!</translation>
        </message>
        <message>
            <source>Atenção! Usuario não configurado!</source>
            <translation>¡Atención! ¡Usuario no configurado!</translation>
        </message>
        <message>
            <source>Atenção! Senha não configurada!</source>
            <translation>¡Atención! ¡Contraseña no configurada!</translation>
        </message>
        <message>
            <source>Atenção! Delimitador não configurado!</source>
            <translation>¡Atención! ¡Delimitador no configurado!</translation>
        </message>
        <message>
            <source>Atenção! Host do Manager eDoc inválido: %1</source>
            <translation>¡Atención! Host del Manager eDoc no válido: %1</translation>
        </message>
        <message>
            <source>Atenção! Porta do Manager eDoc inválida: %1</source>
            <translation>¡Atención! Puerto del Manager eDoc no válido: %1</translation>
        </message>
        <message>
            <source>o CNPJ</source>
            <translation>el CNPJ</translation>
        </message>
        <message>
            <source>o grupo</source>
            <translation>el grupo</translation>
        </message>
        <message>
            <source>o usuário</source>
            <translation>el usuario</translation>
        </message>
        <message>
            <source>a senha</source>
            <translation>la contraseña</translation>
        </message>
        <message>
            <source>Atenção! Nos parâmetros do eDoc, %1 contém um caractere que não pode ser enviado ao Manager eDoc (";", "&amp;", "=", quebra de linha ou caractere de controle). Corrija o cadastro.</source>
            <translation>¡Atención! En los parámetros del eDoc, %1 contiene un carácter que no puede enviarse al Manager eDoc (";", "&amp;", "=", salto de línea o carácter de control). Corrija el registro.</translation>
        </message>
        <message>
            <source>resposta sem a linha de estado HTTP</source>
            <translation>respuesta sin la línea de estado HTTP</translation>
        </message>
        <message>
            <source>código de estado HTTP inválido</source>
            <translation>código de estado HTTP no válido</translation>
        </message>
        <message>
            <source>cabeçalho HTTP inválido na linha %1</source>
            <translation>encabezado HTTP no válido en la línea %1</translation>
        </message>
        <message>
            <source>cabeçalho HTTP longo demais</source>
            <translation>encabezado HTTP demasiado largo</translation>
        </message>
        <message>
            <source>Content-Length inválido</source>
            <translation>Content-Length no válido</translation>
        </message>
        <message>
            <source>tamanho de bloco inválido</source>
            <translation>tamaño de bloque no válido</translation>
        </message>
        <message>
            <source>bloco sem o fim de linha</source>
            <translation>bloque sin el fin de línea</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc não é um texto UTF-8 válido (linha %1, coluna %2).</source>
            <translation>La respuesta del Manager eDoc no es un texto UTF-8 válido (línea %1, columna %2).</translation>
        </message>
        <message>
            <source>Uma requisição ao Manager eDoc já está em andamento; aguarde a resposta (%1).</source>
            <translation>Una solicitud al Manager eDoc ya está en curso; espere la respuesta (%1).</translation>
        </message>
    </context>
    <context>
        <name>gbBoleto</name>
        <message>
            <source>Nosso Número em branco ou Inválido (%1)!</source>
            <translation>¡Nosso Número vacío o no válido (%1)!</translation>
        </message>
    </context>
</TS>
