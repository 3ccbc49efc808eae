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
            <source>O campo %1 contém uma quebra de linha e não pode ser enviado ao Manager eDoc.</source>
            <translation>El campo %1 contiene un salto de línea y no puede enviarse al Manager eDoc.</translation>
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
        <message>
            <source>Não foi possível gerar o código de barras.</source>
            <translation>No fue posible generar el código de barras.</translation>
        </message>
        <message>
            <source>Código de barras "%1": o padrão 2 de 5 intercalado aceita apenas dígitos.</source>
            <translation>Código de barras "%1": el estándar 2 de 5 intercalado acepta solo dígitos.</translation>
        </message>
        <message>
            <source>Código de barras sem dados.</source>
            <translation>Código de barras sin datos.</translation>
        </message>
        <message>
            <source>Código de barras "%1" inválido: %2</source>
            <translation>Código de barras "%1" inválido: %2</translation>
        </message>
        <message>
            <source>Layout de relatório inválido em %1: %2</source>
            <translation>Diseño de informe inválido en %1: %2</translation>
        </message>
        <message>
            <source>valor desconhecido "%1"</source>
            <translation>valor desconocido "%1"</translation>
        </message>
        <message>
            <source>número esperado</source>
            <translation>se esperaba un número</translation>
        </message>
        <message>
            <source>quatro números esperados</source>
            <translation>se esperaban cuatro números</translation>
        </message>
        <message>
            <source>cor inválida</source>
            <translation>color inválido</translation>
        </message>
        <message>
            <source>falta o tipo do elemento</source>
            <translation>falta el tipo del elemento</translation>
        </message>
        <message>
            <source>imagem ilegível</source>
            <translation>imagen ilegible</translation>
        </message>
        <message>
            <source>falta o tipo da banda</source>
            <translation>falta el tipo de la banda</translation>
        </message>
        <message>
            <source>objeto esperado</source>
            <translation>se esperaba un objeto</translation>
        </message>
        <message>
            <source>Papel desconhecido: %1</source>
            <translation>Papel desconocido: %1</translation>
        </message>
        <message>
            <source>largura e altura positivas esperadas</source>
            <translation>se esperaban ancho y alto positivos</translation>
        </message>
        <message>
            <source>bandas de grupo ficam em "groups"</source>
            <translation>las bandas de grupo van en "groups"</translation>
        </message>
        <message>
            <source>falta o campo do grupo</source>
            <translation>falta el campo del grupo</translation>
        </message>
        <message>
            <source>Layout de relatório ilegível (posição %1): %2</source>
            <translation>Diseño de informe ilegible (posición %1): %2</translation>
        </message>
        <message>
            <source>Layout de relatório ilegível: objeto esperado</source>
            <translation>Diseño de informe ilegible: se esperaba un objeto</translation>
        </message>
        <message>
            <source>Informe o arquivo PDF a gravar.</source>
            <translation>Informe el archivo PDF a grabar.</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo "%1": %2</source>
            <translation>No fue posible grabar el archivo "%1": %2</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo "%1".</source>
            <translation>No fue posible grabar el archivo "%1".</translation>
        </message>
        <message>
            <source>Nenhuma impressora está instalada nesta estação.</source>
            <translation>No hay ninguna impresora instalada en esta estación.</translation>
        </message>
        <message>
            <source>A impressora "%1" não está disponível.</source>
            <translation>La impresora "%1" no está disponible.</translation>
        </message>
        <message>
            <source>Não há páginas a imprimir no intervalo escolhido.</source>
            <translation>No hay páginas para imprimir en el intervalo elegido.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar a impressão na impressora "%1".</source>
            <translation>No fue posible iniciar la impresión en la impresora "%1".</translation>
        </message>
        <message>
            <source>A impressão na impressora "%1" foi interrompida.</source>
            <translation>La impresión en la impresora "%1" fue interrumpida.</translation>
        </message>
        <message>
            <source>A impressão na impressora "%1" falhou.</source>
            <translation>La impresión en la impresora "%1" falló.</translation>
        </message>
        <message>
            <source>O campo "%1" do grupo "%2" não existe nos dados do relatório.</source>
            <translation>El campo "%1" del grupo "%2" no existe en los datos del informe.</translation>
        </message>
        <message>
            <source>O relatório não tem os dados "%1" do campo "%2".</source>
            <translation>El informe no tiene los datos "%1" del campo "%2".</translation>
        </message>
        <message>
            <source>O campo "%1" não existe nos dados do relatório.</source>
            <translation>El campo "%1" no existe en los datos del informe.</translation>
        </message>
        <message>
            <source>O relatório não tem o elemento "%1".</source>
            <translation>El informe no tiene el elemento "%1".</translation>
        </message>
        <message>
            <source>O relatório não tem a banda "%1".</source>
            <translation>El informe no tiene la banda "%1".</translation>
        </message>
        <message>
            <source>Nenhuma página</source>
            <translation>Ninguna página</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Página %1 de %2</translation>
        </message>
        <message>
            <source>Notificação</source>
            <translation>Notificación</translation>
        </message>
        <message>
            <source>&amp;Enviar</source>
            <translation>&amp;Enviar</translation>
        </message>
        <message>
            <source>Enviar Notificação</source>
            <translation>Enviar Notificación</translation>
        </message>
        <message>
            <source>Remetente</source>
            <translation>Remitente</translation>
        </message>
        <message>
            <source>Assunto</source>
            <translation>Asunto</translation>
        </message>
        <message>
            <source>Selecionar o Assunto</source>
            <translation>Seleccionar el Asunto</translation>
        </message>
        <message>
            <source>Mensagem</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Destinatários</source>
            <translation>Destinatarios</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Seleccionar Todos</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Desmarcar Todos</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invertir Selección</translation>
        </message>
        <message>
            <source>Anexo</source>
            <translation>Adjunto</translation>
        </message>
        <message>
            <source>Anexar Arquivo</source>
            <translation>Adjuntar Archivo</translation>
        </message>
        <message>
            <source>Remover Anexo</source>
            <translation>Quitar Adjunto</translation>
        </message>
        <message>
            <source>Arquivo</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Tamanho</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Razón Social</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>e-mail</translation>
        </message>
        <message>
            <source>O banco de dados "Data_Base" não está aberto.</source>
            <translation>La base de datos "Data_Base" no está abierta.</translation>
        </message>
        <message>
            <source>Erro ao gerar Notificação. Erro: </source>
            <translation>Error al generar Notificación. Error: </translation>
        </message>
        <message>
            <source>o arquivo "%1" não pôde ser lido (%2).</source>
            <translation>el archivo "%1" no pudo ser leído (%2).</translation>
        </message>
        <message>
            <source>Erro ao gerar Anexo Notificação. Erro: </source>
            <translation>Error al generar Adjunto de la Notificación. Error: </translation>
        </message>
        <message>
            <source>Índice da lista fora dos limites (%1)</source>
            <translation>Índice de la lista fuera de los límites (%1)</translation>
        </message>
        <message>
            <source>É Necessário Informar uma Mensagem para a Entidade: </source>
            <translation>Es Necesario Informar un Mensaje para la Entidad: </translation>
        </message>
        <message>
            <source>É Necessário Informar o Remetente para a Entidade: </source>
            <translation>Es Necesario Informar el Remitente para la Entidad: </translation>
        </message>
        <message>
            <source>É Necessário Informar o Assunto para a Entidade: </source>
            <translation>Es Necesario Informar el Asunto para la Entidad: </translation>
        </message>
        <message>
            <source>É Necessário informar o Email para a Entidade: </source>
            <translation>Es Necesario informar el Email para la Entidad: </translation>
        </message>
        <message>
            <source>Email Inválido para a Entidade: </source>
            <translation>Email Inválido para la Entidad: </translation>
        </message>
        <message>
            <source>Deseja Enviar as Notificações?</source>
            <translation>¿Desea Enviar las Notificaciones?</translation>
        </message>
        <message>
            <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
            <translation>¡ATENCIÓN! No hay destinatario(s) seleccionado(s). Por favor verifique.</translation>
        </message>
        <message>
            <source>Notificações Geradas com Sucesso!</source>
            <translation>¡Notificaciones Generadas con Éxito!</translation>
        </message>
        <message>
            <source>Erro: </source>
            <translation>Error: </translation>
        </message>
        <message>
            <source>A pesquisa não está disponível.</source>
            <translation>La búsqueda no está disponible.</translation>
        </message>
        <message>
            <source>ATENÇÃO: O Arquivo</source>
            <translation>ATENCIÓN: El Archivo</translation>
        </message>
        <message>
            <source> já foi anexado. Por favor verifique.</source>
            <translation> ya fue adjuntado. Por favor verifique.</translation>
        </message>
        <message>
            <source>Visualização</source>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprimir el informe</translation>
        </message>
        <message>
            <source>Primeira página</source>
            <translation>Primera página</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Paginação</source>
            <translation>Paginación</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Ir a la página ...</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Página siguiente</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Última página</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Largura da Página</source>
            <translation>Ancho de la Página</translation>
        </message>
        <message>
            <source>Página Inteira</source>
            <translation>Página Entera</translation>
        </message>
        <message>
            <source>Tamanho Normal</source>
            <translation>Tamaño Normal</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Imprime</translation>
        </message>
        <message>
            <source>Ir para página ...</source>
            <translation>Ir a página ...</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>'%1' não é um valor inteiro válido</source>
            <translation>'%1' no es un valor entero válido</translation>
        </message>
        <message>
            <source>O Arquivo informado já existe. <byte value="xd" />
Deseja sobrescrever o arquivo existente?</source>
            <translation>El Archivo informado ya existe. <byte value="xd" />
¿Desea sobrescribir el archivo existente?</translation>
        </message>
        <message>
            <source>Relatorio</source>
            <translation>Informe</translation>
        </message>
        <message>
            <source>&amp;Visualiza</source>
            <translation>&amp;Visualiza</translation>
        </message>
        <message>
            <source>Exibe o relatório no vídeo</source>
            <translation>Muestra el informe en pantalla</translation>
        </message>
        <message>
            <source>Imprime o relatório</source>
            <translation>Imprime el informe</translation>
        </message>
        <message>
            <source>Fecha a tela</source>
            <translation>Cierra la pantalla</translation>
        </message>
        <message>
            <source>Exibir o relatório em vídeo</source>
            <translation>Mostrar el informe en pantalla</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>E&amp;xportar</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>&amp;Envia</source>
            <translation>&amp;Envía</translation>
        </message>
        <message>
            <source>Enviar E-mail</source>
            <translation>Enviar E-mail</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Informe exportado con éxito</translation>
        </message>
        <message>
            <source>Relatório</source>
            <translation>Informe</translation>
        </message>
        <message>
            <source>Exportação concluída! <byte value="xd" />
Deseja visualizar a planilha?</source>
            <translation>¡Exportación concluida! <byte value="xd" />
¿Desea visualizar la planilla?</translation>
        </message>
        <message>
            <source>.:: Processo Concluído ::.</source>
            <translation>.:: Proceso Concluido ::.</translation>
        </message>
        <message>
            <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
            <translation>¡Error al Generar Archivo! Por favor verifique si está instalado el programa: Office u OpenOffice.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd" />
Verifique se algum destes softwares estão instalado!</source>
            <translation>No fue posible iniciar Microsoft Excel u OpenOffice.<byte value="xd" />
¡Verifique si alguno de estos programas está instalado!</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Advertencia ::.</translation>
        </message>
        <message>
            <source>Título do Relatório</source>
            <translation>Título del Informe</translation>
        </message>
        <message>
            <source>Emissão:</source>
            <translation>Emisión:</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Página:</translation>
        </message>
        <message>
            <source>&amp;Salvar</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Salvar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Caminho</source>
            <translation>Ruta</translation>
        </message>
        <message>
            <source>Planilha do Excel (*.xlsx);;PDF (*.pdf)</source>
            <translation>Planilla de Excel (*.xlsx);;PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
            <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
        </message>
    </context>
    <context>
        <name>gbBoleto</name>
        <message>
            <source>Nosso Número em branco ou Inválido (%1)!</source>
            <translation>¡Nosso Número vacío o no válido (%1)!</translation>
        </message>
        <message>
            <source>Informe a operação da geração do PDF do boleto.</source>
            <translation>Indique la operación de la generación del PDF del boleto.</translation>
        </message>
    </context>
    <context>
        <name>Tributos</name>
        <message>
            <source>A Alíquota UF Término deve ser menor que 100% para calcular o DIFAL. Por favor verifique!</source>
            <translation>¡La alícuota del estado de destino debe ser menor que 100% para calcular el DIFAL. Por favor, verifique!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!</source>
            <translation>Código de situación tributaria de ICMS no registrado. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>A alíquota de ICMS deve ser maior que zero. Por favor verifique!</source>
            <translation>La alícuota de ICMS debe ser mayor que cero. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>O valor de ICMS deve ser maior que zero. Por favor verifique!</source>
            <translation>El valor de ICMS debe ser mayor que cero. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de IPI não cadastrado. Por Favor verifique!</source>
            <translation>Código de situación tributaria de IPI no registrado. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!</source>
            <translation>El código de situación tributaria de IPI informado no es de operaciones de entrada. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>A alíquota de IPI deve ser maior que zero. Por favor verifique!</source>
            <translation>La alícuota de IPI debe ser mayor que cero. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>O valor de IPI deve ser maior que zero. Por favor verifique!</source>
            <translation>El valor de IPI debe ser mayor que cero. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!</source>
            <translation>Código de situación tributaria de PIS/Cofins no registrado. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!</source>
            <translation>El código de situación tributaria de PIS/Cofins informado no es de operaciones de entrada. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
            <translation>La alícuota de PIS/Cofins debe ser mayor que cero. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
            <translation>El valor de PIS/Cofins debe ser mayor que cero. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>O tipo de tributação da Situação Tributária de PIS/Cofins não é aceito na entrada. Por favor verifique!</source>
            <translation>El tipo de tributación de la situación tributaria de PIS/Cofins no se acepta en la entrada. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>É necessário informar um CFOP válido! Por favor verifique!</source>
            <translation>¡Es necesario informar un CFOP válido! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>O CFOP informado não é de Entrada! Por favor, verifique! </source>
            <translation>¡El CFOP informado no es de entrada! ¡Por favor, verifique! </translation>
        </message>
        <message>
            <source>Tipo de Crédito não permitido para o CFOP %1! </source>
            <translation>¡Tipo de crédito no permitido para el CFOP %1! </translation>
        </message>
        <message>
            <source>Base de Crédito não permitido para o CFOP %1! </source>
            <translation>¡Base de crédito no permitida para el CFOP %1! </translation>
        </message>
        <message>
            <source>..:: Atenção ::..</source>
            <translation>..:: Atención ::..</translation>
        </message>
        <message>
            <source>Situação Tributária %1 de Pis/Cofins não permitida para pessoa física!
Verifique o parâmetro "Permite Lançamento para Pessoa Fisica" no cadastro de Situação Tributária de Pis/Cofins.</source>
            <translation>¡Situación tributaria %1 de Pis/Cofins no permitida para persona física!
Verifique el parámetro "Permite Lançamento para Pessoa Fisica" en el registro de situaciones tributarias de Pis/Cofins.</translation>
        </message>
        <message>
            <source>Não pode utilizar esta CFOP, pois não é de Dentro do Estado!</source>
            <translation>¡No se puede utilizar este CFOP, pues no es de dentro del estado!</translation>
        </message>
        <message>
            <source>Não pode utilizar esta CFOP, pois não é Exportação/Importação !</source>
            <translation>¡No se puede utilizar este CFOP, pues no es de exportación/importación!</translation>
        </message>
        <message>
            <source>Não pode utilizar esta CFOP, pois não é Fora do Estado!</source>
            <translation>¡No se puede utilizar este CFOP, pues no es de fuera del estado!</translation>
        </message>
        <message>
            <source>É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP %1! Por favor, verifique!</source>
            <translation>¡Es necesario configurar la base de crédito y el tipo de crédito en el registro de naturalezas de operación para el CFOP %1! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Quantidade de estoque deve ser maior que ZERO !</source>
            <translation>¡La cantidad en stock debe ser mayor que CERO!</translation>
        </message>
    </context>
    <context>
        <name>TextosCadastro</name>
        <message>
            <source>A listagem não está disponível nesta instalação.</source>
            <translation>El listado no está disponible en esta instalación.</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_DetailGrid2</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Grava e insere um novo registro</source>
            <translation>Graba e inserta un nuevo registro</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>Grava e fecha a tela</source>
            <translation>Graba y cierra la pantalla</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Cierra la pantalla</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Añade</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Desea borrar el registro?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Datos modificados. ¿Desea grabar el registro?</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_DetailGrid5</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Gravar e inserir um registro</source>
            <translation>Grabar e insertar un registro</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Grabar y cerrar la pantalla</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Añade</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Desea borrar el registro?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Desea gravar el registro?</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_EntryGrid2</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <translation>Crea un nuevo registro</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Edita</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <translation>Edita el registro actual</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <translation>Borra el registro actual</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <translation>Filtra los datos</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Imprime el informe de conferencia</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Cierra la pantalla</translation>
        </message>
        <message>
            <source>Permissões</source>
            <translation>Permisos</translation>
        </message>
        <message>
            <source>&amp;Visualiza</source>
            <translation>&amp;Visualiza</translation>
        </message>
        <message>
            <source>Listagem </source>
            <translation>Listado </translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_EntryGrid5</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <translation>Crea un nuevo registro</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Edita</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <translation>Edita el registro actual</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <translation>Borra el registro actual</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>En&amp;contra</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Encuentra un registro</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <translation>&amp;Búsqueda</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <translation>Filtra los datos</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Imprime el informe de conferencia</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>Listagem </source>
            <translation>Listado </translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_FiltroGlobal</name>
        <message>
            <source>Filtro</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>Campos disponíveis</source>
            <translation>Campos disponibles</translation>
        </message>
        <message>
            <source>Critério</source>
            <translation>Criterio</translation>
        </message>
        <message>
            <source>&amp;Limpar</source>
            <translation>&amp;Limpiar</translation>
        </message>
        <message>
            <source>&amp;Restaurar</source>
            <translation>&amp;Restaurar</translation>
        </message>
        <message>
            <source>Operadores</source>
            <translation>Operadores</translation>
        </message>
        <message>
            <source>Igual</source>
            <translation>Igual</translation>
        </message>
        <message>
            <source>Diferente</source>
            <translation>Diferente</translation>
        </message>
        <message>
            <source>Menor</source>
            <translation>Menor</translation>
        </message>
        <message>
            <source>Maior</source>
            <translation>Mayor</translation>
        </message>
        <message>
            <source>Menor ou Igual</source>
            <translation>Menor o Igual</translation>
        </message>
        <message>
            <source>Maior ou Igual</source>
            <translation>Mayor o Igual</translation>
        </message>
        <message>
            <source>E</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>OU</source>
            <translation>O</translation>
        </message>
        <message>
            <source>Abre Parênteses</source>
            <translation>Abre Paréntesis</translation>
        </message>
        <message>
            <source>Fecha Parênteses</source>
            <translation>Cierra Paréntesis</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Iniciado por</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Conteniendo</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Finalizado por</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Criterio de Selección</translation>
        </message>
        <message>
            <source>&amp;Adiciona &gt;&gt;</source>
            <translation>&amp;Añade &gt;&gt;</translation>
        </message>
        <message>
            <source>&lt;&lt; &amp;Remove</source>
            <translation>&lt;&lt; &amp;Quita</translation>
        </message>
        <message>
            <source>Decrescente</source>
            <translation>Descendente</translation>
        </message>
        <message>
            <source>Classificar por</source>
            <translation>Ordenar por</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Ordenación</translation>
        </message>
        <message>
            <source>Valor igual a</source>
            <translation>Valor igual a</translation>
        </message>
        <message>
            <source>Diferente de</source>
            <translation>Diferente de</translation>
        </message>
        <message>
            <source>Menor que</source>
            <translation>Menor que</translation>
        </message>
        <message>
            <source>Maior que</source>
            <translation>Mayor que</translation>
        </message>
        <message>
            <source>Menor ou igual a</source>
            <translation>Menor o igual a</translation>
        </message>
        <message>
            <source>Maior ou igual a</source>
            <translation>Mayor o igual a</translation>
        </message>
        <message>
            <source>Erro no filtro!</source>
            <translation>¡Error en el filtro!</translation>
        </message>
        <message>
            <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
            <translation>Verifique si el CRITERIO DE SELECCIÓN no tiene errores.</translation>
        </message>
        <message>
            <source>Selecione um campo disponível!</source>
            <translation>¡Seleccione un campo disponible!</translation>
        </message>
        <message>
            <source>Nenhum campo foi selecionado !</source>
            <translation>¡Ningún campo fue seleccionado!</translation>
        </message>
        <message>
            <source>Data Inválida!</source>
            <translation>¡Fecha inválida!</translation>
        </message>
        <message>
            <source>Estilo válido : DD/MM/AAAA</source>
            <translation>Estilo válido : DD/MM/AAAA</translation>
        </message>
        <message>
            <source>Valor Inicial</source>
            <translation>Valor Inicial</translation>
        </message>
        <message>
            <source>Valor Final</source>
            <translation>Valor Final</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_FiltroGlobal2</name>
        <message>
            <source>Filtro</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Criterio de Selección</translation>
        </message>
        <message>
            <source>Inserir registro</source>
            <translation>Insertar registro</translation>
        </message>
        <message>
            <source>Excluir registro</source>
            <translation>Borrar registro</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Campo</translation>
        </message>
        <message>
            <source>Operador</source>
            <translation>Operador</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Conector</source>
            <translation>Conector</translation>
        </message>
        <message>
            <source>Valor final</source>
            <translation>Valor final</translation>
        </message>
        <message>
            <source>Data Inválida!</source>
            <translation>¡Fecha inválida!</translation>
        </message>
        <message>
            <source>Formato válido : DD/MM/AAAA</source>
            <translation>Formato válido : DD/MM/AAAA</translation>
        </message>
        <message>
            <source>Erro no Critério de Seleção!</source>
            <translation>¡Error en el Criterio de Selección!</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaBase</name>
        <message>
            <source>Pesquisa </source>
            <translation>Búsqueda </translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>&amp;Tabela</source>
            <translation>&amp;Tabla</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancela</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaColunas</name>
        <message>
            <source>Contendo</source>
            <translation>Conteniendo</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Iniciado</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalizado</translation>
        </message>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Mayúsculas</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>Mi&amp;núsculas</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Idéntico</translation>
        </message>
        <message>
            <source>Selecione a coluna da pesquisa.</source>
            <translation>Seleccione la columna de la búsqueda.</translation>
        </message>
        <message>
            <source>Coluna de resultado inexistente na pesquisa: %1</source>
            <translation>Columna de resultado inexistente en la búsqueda: %1</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaGlobal</name>
        <message>
            <source>Erro no filtro!</source>
            <translation>¡Error en el filtro!</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>Modo de Pesquisa:</source>
            <translation>Modo de Búsqueda:</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Considera o conteúdo do campo para executar a pesquisa</source>
            <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Iniciado por</translation>
        </message>
        <message>
            <source>Considera o início do campo para executar a pesquisa</source>
            <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Finalizado por</translation>
        </message>
        <message>
            <source>Considera o final do campo para executar a pesquisa</source>
            <translation>Considera el final del campo para ejecutar la búsqueda</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>Coluna de resultado inexistente na pesquisa: %1</source>
            <translation>Columna de resultado inexistente en la búsqueda: %1</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaGlobal2</name>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaGlobal5</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Encuentra un registro</translation>
        </message>
        <message>
            <source>Localizar</source>
            <translation>Localizar</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaGlobal5Report</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Encuentra un registro</translation>
        </message>
        <message>
            <source>Localizar</source>
            <translation>Localizar</translation>
        </message>
        <message>
            <source>Ativos</source>
            <translation>Activos</translation>
        </message>
        <message>
            <source>Inativos</source>
            <translation>Inactivos</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Seleccionar Todos</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Desmarcar Todos</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invertir Selección</translation>
        </message>
        <message>
            <source>Coluna de resultado inexistente na pesquisa: %1</source>
            <translation>Columna de resultado inexistente en la búsqueda: %1</translation>
        </message>
        <message>
            <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
            <translation>Informe una de las situaciones, "Activo" o "Inactivo" !</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TFilter</name>
        <message>
            <source>Filter</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TFilter5</name>
        <message>
            <source>Filter5</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
    </context>
    <context>
        <name>brexa::edoc_dialogs::TF_CartaCorrecaoEletronica</name>
        <message>
            <source>Carta de Correção Eletrônica </source>
            <translation>Carta de Corrección Electrónica </translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Serie</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Número</translation>
        </message>
        <message>
            <source>Chave de Acesso</source>
            <translation>Clave de Acceso</translation>
        </message>
        <message>
            <source>Data Emissão</source>
            <translation>Fecha Emisión</translation>
        </message>
        <message>
            <source>Data Entrada</source>
            <translation>Fecha Entrada</translation>
        </message>
        <message>
            <source>Código Fornecedor</source>
            <translation>Código Proveedor</translation>
        </message>
        <message>
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Razón Social</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Texto Correção</source>
            <translation>Texto Corrección</translation>
        </message>
        <message>
            <source>Criado em</source>
            <translation>Creado en</translation>
        </message>
        <message>
            <source>Último Email</source>
            <translation>Último Email</translation>
        </message>
        <message>
            <source>Registrado em</source>
            <translation>Registrado en</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Protocolo</translation>
        </message>
        <message>
            <source>Id Evento</source>
            <translation>Id Evento</translation>
        </message>
        <message>
            <source>&amp;Reenviar Email</source>
            <translation>&amp;Reenviar Email</translation>
        </message>
        <message>
            <source>Reenviar Email</source>
            <translation>Reenviar Email</translation>
        </message>
        <message>
            <source>Pre&amp;view</source>
            <translation>Vista pre&amp;via</translation>
        </message>
        <message>
            <source>Preview CCe</source>
            <translation>Vista previa CC-e</translation>
        </message>
        <message>
            <source>Im&amp;prime</source>
            <translation>Im&amp;prime</translation>
        </message>
        <message>
            <source>Imprimir CCe</source>
            <translation>Imprimir CC-e</translation>
        </message>
        <message>
            <source>Código Cliente</source>
            <translation>Código Cliente</translation>
        </message>
        <message>
            <source>Data Saída</source>
            <translation>Fecha Salida</translation>
        </message>
        <message>
            <source>Deseja reenviar XML da Carta de Correção Eletrônica ?</source>
            <translation>¿Desea reenviar el XML de la Carta de Corrección Electrónica?</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Problemas ao reenviar e-mail!</source>
            <translation>¡Problemas al reenviar el e-mail!</translation>
        </message>
    </context>
    <context>
        <name>brexa::edoc_dialogs::TF_CartaCorrecaoEletronicaDetalhe</name>
        <message>
            <source>Carta de Correcao Eletrônica Detalhe</source>
            <translation>Detalle de la Carta de Corrección Electrónica</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>Texto da Correção</source>
            <translation>Texto de la Corrección</translation>
        </message>
        <message>
            <source>Progresso da Operação</source>
            <translation>Progreso de la Operación</translation>
        </message>
        <message>
            <source>Carta de Correção enviada com sucesso! </source>
            <translation>¡Carta de Corrección enviada con éxito! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao destinatário. Por favor execute o reenvio de e-mail manualmente na tela anterior.</source>
            <translation>ATENCIÓN: Ocurrió un error al enviar por e-mail el xml al destinatario. Por favor reenvíe el e-mail manualmente en la pantalla anterior.</translation>
        </message>
    </context>
    <context>
        <name>brexa::edoc_dialogs::TF_CartaCorrecaoEletronicaImpressao</name>
        <message>
            <source>Carta de Correção Eletrônica - Impressão</source>
            <translation>Carta de Corrección Electrónica - Impresión</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Imprime</translation>
        </message>
        <message>
            <source>Gerenciador e-Doc</source>
            <translation>Gestor e-Doc</translation>
        </message>
        <message>
            <source>Utilizar Gerenciador eDoc</source>
            <translation>Utilizar Gestor eDoc</translation>
        </message>
        <message>
            <source>Impressão</source>
            <translation>Impresión</translation>
        </message>
    </context>
    <context>
        <name>TextosNotaEntradaDetalhe</name>
        <message>
            <source>A tela "%1" ainda não está disponível neste módulo.</source>
            <translation>La pantalla "%1" todavía no está disponible en este módulo.</translation>
        </message>
    </context>
    <context>
        <name>brexa::invoices::TF_NotasEntradaDetalhe</name>
        <message>
            <source>Detalhes Nota Entrada</source>
            <translation>Detalles Nota de Entrada</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Proveedor</translation>
        </message>
        <message>
            <source>Consulta Fornecedor</source>
            <translation>Consulta Proveedor</translation>
        </message>
        <message>
            <source>a</source>
            <translation>a</translation>
        </message>
        <message>
            <source>Consulta Empresa</source>
            <translation>Consulta Empresa</translation>
        </message>
        <message>
            <source>Consulta Categoria</source>
            <translation>Consulta Categoría</translation>
        </message>
        <message>
            <source>Consulta Propriedade Rural</source>
            <translation>Consulta Propiedad Rural</translation>
        </message>
        <message>
            <source>Nota</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Propiedad Rural</translation>
        </message>
        <message>
            <source>Chave de Acesso</source>
            <translation>Clave de Acceso</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Senha</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Timbrado</source>
            <translation>Timbrado</translation>
        </message>
        <message>
            <source>Nº Timbrado</source>
            <translation>Nº Timbrado</translation>
        </message>
        <message>
            <source>Validade</source>
            <translation>Validez</translation>
        </message>
        <message>
            <source>Forma Pagamento</source>
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>Dados</source>
            <translation>Datos</translation>
        </message>
        <message>
            <source>Valores</source>
            <translation>Valores</translation>
        </message>
        <message>
            <source>Consulta Índice</source>
            <translation>Consulta Índice</translation>
        </message>
        <message>
            <source>Consulta Modelo do Documento</source>
            <translation>Consulta Modelo del Documento</translation>
        </message>
        <message>
            <source>UF Destino</source>
            <translation>UF Destino</translation>
        </message>
        <message>
            <source>Total Produtos</source>
            <translation>Total Productos</translation>
        </message>
        <message>
            <source>Descontos</source>
            <translation>Descuentos</translation>
        </message>
        <message>
            <source>Frete</source>
            <translation>Flete</translation>
        </message>
        <message>
            <source>Despesas Acessórias</source>
            <translation>Gastos Accesorios</translation>
        </message>
        <message>
            <source>Valor IPI</source>
            <translation>Valor IPI</translation>
        </message>
        <message>
            <source>ICMS Substituição</source>
            <translation>ICMS Sustitución</translation>
        </message>
        <message>
            <source>Valor Serviço</source>
            <translation>Valor Servicio</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Espécie / Série</source>
            <translation>Especie / Serie</translation>
        </message>
        <message>
            <source>Índice</source>
            <translation>Índice</translation>
        </message>
        <message>
            <source>Entrada / Emissão</source>
            <translation>Entrada / Emisión</translation>
        </message>
        <message>
            <source>UF</source>
            <translation>UF</translation>
        </message>
        <message>
            <source>Modelo Documento</source>
            <translation>Modelo Documento</translation>
        </message>
        <message>
            <source>Observações</source>
            <translation>Observaciones</translation>
        </message>
        <message>
            <source>Observação Livro Fiscal</source>
            <translation>Observación Libro Fiscal</translation>
        </message>
        <message>
            <source>Complemento</source>
            <translation>Complemento</translation>
        </message>
        <message>
            <source>Modalidade Frete</source>
            <translation>Modalidad Flete</translation>
        </message>
        <message>
            <source>Consulta Modalidade de Transporte</source>
            <translation>Consulta Modalidad de Transporte</translation>
        </message>
        <message>
            <source>Modalidade Transporte</source>
            <translation>Modalidad Transporte</translation>
        </message>
        <message>
            <source>Consulta Transportadora</source>
            <translation>Consulta Transportista</translation>
        </message>
        <message>
            <source>Placa Veículo / UF</source>
            <translation>Placa Vehículo / UF</translation>
        </message>
        <message>
            <source>Transportadora</source>
            <translation>Transportista</translation>
        </message>
        <message>
            <source>Consulta Cidade</source>
            <translation>Consulta Ciudad</translation>
        </message>
        <message>
            <source>Origem Frete</source>
            <translation>Origen Flete</translation>
        </message>
        <message>
            <source>Destino Frete</source>
            <translation>Destino Flete</translation>
        </message>
        <message>
            <source>Consulta Ordem de Compra</source>
            <translation>Consulta Orden de Compra</translation>
        </message>
        <message>
            <source>Ordem Compra</source>
            <translation>Orden Compra</translation>
        </message>
        <message>
            <source>Peso Bruto / Líquido</source>
            <translation>Peso Bruto / Neto</translation>
        </message>
        <message>
            <source>Espécie Volumes</source>
            <translation>Especie Volúmenes</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Compromiso</translation>
        </message>
        <message>
            <source>Consulta Empenho</source>
            <translation>Consulta Compromiso</translation>
        </message>
        <message>
            <source>Consulta Objeto de Custo</source>
            <translation>Consulta Objeto de Costo</translation>
        </message>
        <message>
            <source>Objeto Custo</source>
            <translation>Objeto Costo</translation>
        </message>
        <message>
            <source>Energia Elétrica</source>
            <translation>Energía Eléctrica</translation>
        </message>
        <message>
            <source>Tipo Ligação</source>
            <translation>Tipo Conexión</translation>
        </message>
        <message>
            <source>Grupo Tensão</source>
            <translation>Grupo Tensión</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>Itens</source>
            <translation>Ítems</translation>
        </message>
        <message>
            <source>Seq.</source>
            <translation>Sec.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Almoxarifado</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>CFOP</source>
            <translation>CFOP</translation>
        </message>
        <message>
            <source>CST</source>
            <translation>CST</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Un.</source>
            <translation>Un.</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Valor Unitario</translation>
        </message>
        <message>
            <source>ICMS</source>
            <translation>ICMS</translation>
        </message>
        <message>
            <source>Valor Mercadoria</source>
            <translation>Valor Mercadería</translation>
        </message>
        <message>
            <source>Item da Nota de Entrada</source>
            <translation>Ítem de la Nota de Entrada</translation>
        </message>
        <message>
            <source>Item Descrição da Nota</source>
            <translation>Ítem Descripción de la Nota</translation>
        </message>
        <message>
            <source>Item Espécie da Nota</source>
            <translation>Ítem Especie de la Nota</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Item de Devolução</source>
            <translation>Ítem de Devolución</translation>
        </message>
        <message>
            <source>Impostos</source>
            <translation>Impuestos</translation>
        </message>
        <message>
            <source>ICMS/IPI/PIS/COFINS/ISS</source>
            <translation>ICMS/IPI/PIS/COFINS/ISS</translation>
        </message>
        <message>
            <source>Tributação da Nota</source>
            <translation>Tributación de la Nota</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Adicionar</source>
            <translation>Agregar</translation>
        </message>
        <message>
            <source>Outros Impostos</source>
            <translation>Otros Impuestos</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Agrega</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Excluye</translation>
        </message>
        <message>
            <source>Adiciona</source>
            <translation>Agrega</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Excluye</translation>
        </message>
        <message>
            <source>Rateio de Frete</source>
            <translation>Prorrateo de Flete</translation>
        </message>
        <message>
            <source>Conferência</source>
            <translation>Conferencia</translation>
        </message>
        <message>
            <source>Financeiro</source>
            <translation>Financiero</translation>
        </message>
        <message>
            <source>Distribuição de Custo</source>
            <translation>Distribución de Costo</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Cuenta Contable</translation>
        </message>
        <message>
            <source>IVA</source>
            <translation>IVA</translation>
        </message>
        <message>
            <source>Empenho Desativado!!</source>
            <translation>¡¡Compromiso Desactivado!!</translation>
        </message>
        <message>
            <source>Empenho não ativado para Financeiro!!</source>
            <translation>¡¡Compromiso no activado para Financiero!!</translation>
        </message>
        <message>
            <source>Objeto de Custo não esta Ativo!!</source>
            <translation>¡¡El Objeto de Costo no está Activo!!</translation>
        </message>
        <message>
            <source>Modalidade de Transporte não encontrada!</source>
            <translation>¡Modalidad de Transporte no encontrada!</translation>
        </message>
        <message>
            <source>Modelo do Documento inválido ou não cadastrado!</source>
            <translation>¡Modelo del Documento inválido o no registrado!</translation>
        </message>
        <message>
            <source>Número Timbrado inválido ou não cadastrado! Por favor, verifique!</source>
            <translation>¡Número de Timbrado inválido o no registrado! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?</source>
            <translation>Existen tributaciones modificadas manualmente; debido a este cambio las tributaciones serán reprocesadas y los cambios manuales se perderán, ¿desea continuar?</translation>
        </message>
        <message>
            <source>A conexão com o banco de dados foi perdida durante a gravação da nota; a gravação não foi confirmada. Os dados digitados continuam na tela.

%1</source>
            <translation>Se perdió la conexión con la base de datos durante la grabación de la nota; la grabación no fue confirmada. Los datos digitados siguen en la pantalla.

%1</translation>
        </message>
        <message>
            <source>É necessário informar o Modelo do Documento na Aba Dados! </source>
            <translation>¡Es necesario informar el Modelo del Documento en la Pestaña Datos! </translation>
        </message>
        <message>
            <source>Esta nota já foi transmitida, impossível alterar sua numeração!</source>
            <translation>¡Esta nota ya fue transmitida, imposible alterar su numeración!</translation>
        </message>
        <message>
            <source>Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota Devolução! Pois notas com esta opção são transmitidas!</source>
            <translation>¡No se permite alterar serie, especie o numeración de notas cuando la Categoría Imprime Nota Devolución! ¡Pues las notas con esta opción son transmitidas!</translation>
        </message>
        <message>
            <source>ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !</source>
            <translation>ATENCIÓN: ¡Hay orden(es) de compra con emisión posterior a la emisión de la nota!</translation>
        </message>
        <message>
            <source>ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!</source>
            <translation>ATENCIÓN: ¡La fecha de emisión de la nota no puede ser posterior a la fecha de entrada!</translation>
        </message>
        <message>
            <source>ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do pedido devolvido! Pedido: %1 Data Faturamento: %2</source>
            <translation>ATENCIÓN: ¡La fecha de emisión de la nota de devolución no puede ser anterior a la fecha de facturación del pedido devuelto! Pedido: %1 Fecha Facturación: %2</translation>
        </message>
        <message>
            <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
            <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
        </message>
        <message>
            <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
            <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
        </message>
        <message>
            <source>Não é possível alterar a categoria %1 que imprime nota, para a %2 que não imprime!</source>
            <translation>¡No es posible cambiar la categoría %1 que imprime nota, por la %2 que no imprime!</translation>
        </message>
        <message>
            <source>Não é possível alterar a categoria %1 que não imprime nota, para a %2 que imprime!</source>
            <translation>¡No es posible cambiar la categoría %1 que no imprime nota, por la %2 que imprime!</translation>
        </message>
        <message>
            <source>Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!</source>
            <translation>¡Para el Modelo de Documento Digitado es Obligatorio Informar la Clave de Acceso!</translation>
        </message>
        <message>
            <source>Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!</source>
            <translation>¡Para Documento Electrónico solo se Permite Serie Numérica, Por Favor Verifique!</translation>
        </message>
        <message>
            <source>Estado (%1) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o Cadastro!</source>
            <translation>¡Estado (%1) Informado en el Registro del proveedor, No Informado en el Registro de Estados, Por Favor Verifique el Registro!</translation>
        </message>
        <message>
            <source>É Necessário informar o Código do Orgão Sefaz para o Estado %1, Essa Código deve ser informado no Cadastro de estado!</source>
            <translation>¡Es Necesario informar el Código del Órgano Sefaz para el Estado %1, Este Código debe informarse en el Registro de estados!</translation>
        </message>
    </context>
    <context>
        <name>TextosNotasEntrada</name>
        <message>
            <source>A tela "%1" ainda não está disponível neste módulo.</source>
            <translation>La pantalla "%1" aún no está disponible en este módulo.</translation>
        </message>
    </context>
    <context>
        <name>brexa::invoices::TF_NotasEntrada</name>
        <message>
            <source>Notas Entrada</source>
            <translation>Facturas de Entrada</translation>
        </message>
        <message>
            <source>E&amp;mpresa</source>
            <translation>E&amp;mpresa</translation>
        </message>
        <message>
            <source>* Canceladas</source>
            <translation>* Anuladas</translation>
        </message>
        <message>
            <source>* Denegadas</source>
            <translation>* Denegadas</translation>
        </message>
        <message>
            <source>* Fechadas</source>
            <translation>* Cerradas</translation>
        </message>
        <message>
            <source>Executa</source>
            <translation>Ejecuta</translation>
        </message>
        <message>
            <source>Executa Consulta</source>
            <translation>Ejecuta Consulta</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>a</source>
            <translation>a</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>CCe</source>
            <translation>CC-e</translation>
        </message>
        <message>
            <source>Mod.</source>
            <translation>Mod.</translation>
        </message>
        <message>
            <source>Esp.</source>
            <translation>Esp.</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Serie</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Modo</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Remetente</source>
            <translation>Remitente</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Razón Social</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Entrada</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Criação</source>
            <translation>Creación</translation>
        </message>
        <message>
            <source>&amp;Imprimir</source>
            <translation>&amp;Imprimir</translation>
        </message>
        <message>
            <source>e&amp;Doc</source>
            <translation>e&amp;Doc</translation>
        </message>
        <message>
            <source>Abrir gerenciador eDoc</source>
            <translation>Abrir gestor eDoc</translation>
        </message>
        <message>
            <source>&amp;Carta Correção</source>
            <translation>&amp;Carta Corrección</translation>
        </message>
        <message>
            <source>Impressão da Carta de Correção</source>
            <translation>Impresión de la Carta de Corrección</translation>
        </message>
        <message>
            <source>&amp;Histórico</source>
            <translation>&amp;Historial</translation>
        </message>
        <message>
            <source>Exibir Histórico de Alteração</source>
            <translation>Mostrar Historial de Cambios</translation>
        </message>
        <message>
            <source>eDoc</source>
            <translation>eDoc</translation>
        </message>
        <message>
            <source>Carta Correção</source>
            <translation>Carta Corrección</translation>
        </message>
        <message>
            <source>Histórico</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Nota Fiscal de Entrada</source>
            <translation>Factura de Entrada</translation>
        </message>
        <message>
            <source>Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!</source>
            <translation>¡Ningún documento seleccionado o el documento no tiene una NF-e correspondiente!</translation>
        </message>
        <message>
            <source>Gerenciador eDoc</source>
            <translation>Gestor eDoc</translation>
        </message>
        <message>
            <source>Carta de Correção Eletrônica</source>
            <translation>Carta de Corrección Electrónica</translation>
        </message>
        <message>
            <source>Problemas ao atualizar a quantidade de CCe´s!</source>
            <translation>¡Problemas al actualizar la cantidad de CC-e!</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Histórico de Alteração</source>
            <translation>Historial de Cambios</translation>
        </message>
        <message>
            <source>Impressão da Nota de Entrada</source>
            <translation>Impresión de la Factura de Entrada</translation>
        </message>
        <message>
            <source>Não foi possível executar a impressão da nota!</source>
            <translation>¡No fue posible imprimir la factura!</translation>
        </message>
    </context>
    <context>
        <name>TextosItemNota</name>
        <message>
            <source>Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor destes campos? </source>
            <translation>Este ítem sufrió cambios que pueden reflejarse en los campos Base de Cálculo de ICMS y Valor Impuesto. ¿Desea reprocesar el valor de estos campos? </translation>
        </message>
    </context>
    <context>
        <name>TextosItensNota</name>
        <message>
            <source>NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!</source>
            <translation>¡NCM desconocido! Informe un NCM que ya esté en el registro de Clasificación Fiscal.</translation>
        </message>
        <message>
            <source>Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!</source>
            <translation>¡Atención! El porcentaje de ICMS diferido no puede ser mayor que 100%. ¡Por favor verifique!</translation>
        </message>
        <message>
            <source>Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!</source>
            <translation>¡Atención! El porcentaje de ICMS diferido no puede ser menor que 0 (cero)%. ¡Por favor verifique!</translation>
        </message>
        <message>
            <source>Quantidade da Nota divergente da Quantidade do Lote!</source>
            <translation>¡La cantidad de la factura difiere de la cantidad del lote!</translation>
        </message>
        <message>
            <source>Informe Base Calculo ICMS ST </source>
            <translation>Informe la base de cálculo del ICMS ST </translation>
        </message>
        <message>
            <source>Informe Aliquota ICMS ST </source>
            <translation>Informe la alícuota del ICMS ST </translation>
        </message>
        <message>
            <source>Informe Valor ICMS ST </source>
            <translation>Informe el valor del ICMS ST </translation>
        </message>
        <message>
            <source>Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!</source>
            <translation>Cuando el ICMS ST es sin aprovechamiento de crédito y se informa su valor, ¡es obligatorio informar el formato!</translation>
        </message>
        <message>
            <source>Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!</source>
            <translation>Cuando el ICMS ST es sin aprovechamiento de crédito y el formato es apurado en la entrada al establecimiento, ¡es obligatorio informar base de cálculo, alícuota y valor!</translation>
        </message>
        <message>
            <source>Quando ICMS ST Sem Aproveitamento de Crédito for informado o Formato, é Obrigatório Informar o valor de ICMS ST!</source>
            <translation>Cuando el ICMS ST es sin aprovechamiento de crédito y se informa el formato, ¡es obligatorio informar el valor del ICMS ST!</translation>
        </message>
        <message>
            <source>Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!</source>
            <translation>¡Operación no permitida! La categoría de la factura de entrada registra retornos por factura de remesa; por lo tanto, la factura de remesa es obligatoria.</translation>
        </message>
        <message>
            <source>Código Situação Tributária ICMS inválido!</source>
            <translation>¡Código de situación tributaria de ICMS inválido!</translation>
        </message>
        <message>
            <source>Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução.</source>
            <translation>¡Atención! Para un CST de ICMS con reducción de la base de cálculo es necesario informar la alícuota de reducción.</translation>
        </message>
        <message>
            <source>Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota.</source>
            <translation>¡Atención! Para la base de cálculo doble es necesario informar la alícuota interna del diferencial de alícuota.</translation>
        </message>
    </context>
    <context>
        <name>brexa::invoices::TF_NotasEntradaDetalheItem</name>
        <message>
            <source>Detalhes Item Entrada - Suprimentos</source>
            <translation>Detalles del Ítem de Entrada - Suministros</translation>
        </message>
        <message>
            <source>Almoxarifado</source>
            <translation>Almacén</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Nota Remessa</source>
            <translation>Factura de Remesa</translation>
        </message>
        <message>
            <source>Código Fabricante</source>
            <translation>Código del Fabricante</translation>
        </message>
        <message>
            <source>Aplicação Direta</source>
            <translation>Aplicación Directa</translation>
        </message>
        <message>
            <source>Entrada</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>Distribuição Financeira</source>
            <translation>Distribución Financiera</translation>
        </message>
        <message>
            <source>Lote Validade</source>
            <translation>Lote Validez</translation>
        </message>
        <message>
            <source>A distribuição financeira do item ainda não está disponível neste módulo.</source>
            <translation>La distribución financiera del ítem todavía no está disponible en este módulo.</translation>
        </message>
        <message>
            <source>Os lotes e validades do item ainda não estão disponíveis neste módulo.</source>
            <translation>Los lotes y validez del ítem todavía no están disponibles en este módulo.</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Quantidade Caixas / Peças</source>
            <translation>Cantidad Cajas / Piezas</translation>
        </message>
        <message>
            <source>Quantidade Compra</source>
            <translation>Cantidad Compra</translation>
        </message>
        <message>
            <source>Unidade Compra</source>
            <translation>Unidad Compra</translation>
        </message>
        <message>
            <source>Quantidade Estoque</source>
            <translation>Cantidad Stock</translation>
        </message>
        <message>
            <source>Unidade Entrada</source>
            <translation>Unidad Entrada</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Valor Unitario</translation>
        </message>
        <message>
            <source>Desconto %</source>
            <translation>Descuento %</translation>
        </message>
        <message>
            <source>Valor Desconto</source>
            <translation>Valor Descuento</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Valor IPI</source>
            <translation>Valor IPI</translation>
        </message>
        <message>
            <source>Valor Frete</source>
            <translation>Valor Flete</translation>
        </message>
        <message>
            <source>Estoque</source>
            <translation>Stock</translation>
        </message>
        <message>
            <source>Acréscimo %</source>
            <translation>Recargo %</translation>
        </message>
        <message>
            <source>Valor Acréscimo</source>
            <translation>Valor Recargo</translation>
        </message>
        <message>
            <source>Custo Médio Unitário</source>
            <translation>Costo Medio Unitario</translation>
        </message>
        <message>
            <source>ICMS(-)</source>
            <translation>ICMS(-)</translation>
        </message>
        <message>
            <source>IPI(+)</source>
            <translation>IPI(+)</translation>
        </message>
        <message>
            <source>PIS(-)</source>
            <translation>PIS(-)</translation>
        </message>
        <message>
            <source>COFINS(-)</source>
            <translation>COFINS(-)</translation>
        </message>
        <message>
            <source>ICMS ST(+)</source>
            <translation>ICMS ST(+)</translation>
        </message>
        <message>
            <source>DIF(+)</source>
            <translation>DIF(+)</translation>
        </message>
        <message>
            <source>Tributação</source>
            <translation>Tributación</translation>
        </message>
        <message>
            <source>CFOP</source>
            <translation>CFOP</translation>
        </message>
        <message>
            <source>NCM</source>
            <translation>NCM</translation>
        </message>
        <message>
            <source>Operação ST DIEF</source>
            <translation>Operación ST DIEF</translation>
        </message>
        <message>
            <source>ICMS</source>
            <translation>ICMS</translation>
        </message>
        <message>
            <source>ICMS ST</source>
            <translation>ICMS ST</translation>
        </message>
        <message>
            <source>IPI</source>
            <translation>IPI</translation>
        </message>
        <message>
            <source>PIS/COFINS</source>
            <translation>PIS/COFINS</translation>
        </message>
        <message>
            <source>ISS</source>
            <translation>ISS</translation>
        </message>
        <message>
            <source>IVA</source>
            <translation>IVA</translation>
        </message>
        <message>
            <source>DIFAL</source>
            <translation>DIFAL</translation>
        </message>
        <message>
            <source>Alterar o valor do imposto</source>
            <translation>Cambiar el valor del impuesto</translation>
        </message>
        <message>
            <source>Alterar o valor da base de cálculo</source>
            <translation>Cambiar el valor de la base de cálculo</translation>
        </message>
        <message>
            <source>Situação Tributária</source>
            <translation>Situación Tributaria</translation>
        </message>
        <message>
            <source>Alíquota</source>
            <translation>Alícuota</translation>
        </message>
        <message>
            <source>Redução</source>
            <translation>Reducción</translation>
        </message>
        <message>
            <source>ICMS Diferido %</source>
            <translation>ICMS Diferido %</translation>
        </message>
        <message>
            <source>Base Cálculo</source>
            <translation>Base Cálculo</translation>
        </message>
        <message>
            <source>Valor Imposto</source>
            <translation>Valor Impuesto</translation>
        </message>
        <message>
            <source>Alíquota Desoneração</source>
            <translation>Alícuota Desgravación</translation>
        </message>
        <message>
            <source>Valor Desoneração</source>
            <translation>Valor Desgravación</translation>
        </message>
        <message>
            <source>ICMS Destacado NF-e</source>
            <translation>ICMS Destacado NF-e</translation>
        </message>
        <message>
            <source>Diferencial de Alíquota</source>
            <translation>Diferencial de Alícuota</translation>
        </message>
        <message>
            <source>Alíquota Estado Origem</source>
            <translation>Alícuota Estado Origen</translation>
        </message>
        <message>
            <source>Alíquota Interna</source>
            <translation>Alícuota Interna</translation>
        </message>
        <message>
            <source>Diferencial</source>
            <translation>Diferencial</translation>
        </message>
        <message>
            <source>Base Diferencial</source>
            <translation>Base Diferencial</translation>
        </message>
        <message>
            <source>Alterar o valor da base de cálculo diferencial aliquota</source>
            <translation>Cambiar el valor de la base de cálculo del diferencial de alícuota</translation>
        </message>
        <message>
            <source>Valor Diferencial</source>
            <translation>Valor Diferencial</translation>
        </message>
        <message>
            <source>Com Aproveitamento de Crédito</source>
            <translation>Con Aprovechamiento de Crédito</translation>
        </message>
        <message>
            <source>Sem Aproveitamento de Crédito</source>
            <translation>Sin Aprovechamiento de Crédito</translation>
        </message>
        <message>
            <source>Alíquota Redução</source>
            <translation>Alícuota Reducción</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Anulação Proporcional</source>
            <translation>Anulación Proporcional</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Base de Crédito</source>
            <translation>Base de Crédito</translation>
        </message>
        <message>
            <source>Tipo de Crédito</source>
            <translation>Tipo de Crédito</translation>
        </message>
        <message>
            <source>Base Cálculo PIS</source>
            <translation>Base Cálculo PIS</translation>
        </message>
        <message>
            <source>Alíquota PIS</source>
            <translation>Alícuota PIS</translation>
        </message>
        <message>
            <source>Valor PIS</source>
            <translation>Valor PIS</translation>
        </message>
        <message>
            <source>Base Cálculo COFINS</source>
            <translation>Base Cálculo COFINS</translation>
        </message>
        <message>
            <source>Alíquota COFINS</source>
            <translation>Alícuota COFINS</translation>
        </message>
        <message>
            <source>Valor COFINS</source>
            <translation>Valor COFINS</translation>
        </message>
        <message>
            <source>Rubro</source>
            <translation>Rubro</translation>
        </message>
        <message>
            <source>Inciso</source>
            <translation>Inciso</translation>
        </message>
        <message>
            <source>Casilla</source>
            <translation>Casilla</translation>
        </message>
        <message>
            <source>Base Calc. UF Término</source>
            <translation>Base Cálc. UF Destino</translation>
        </message>
        <message>
            <source>Alíquota UF Término</source>
            <translation>Alícuota UF Destino</translation>
        </message>
        <message>
            <source>Alíq. Redução UF Término</source>
            <translation>Alíc. Reducción UF Destino</translation>
        </message>
        <message>
            <source>Percentual Partilha</source>
            <translation>Porcentaje Reparto</translation>
        </message>
        <message>
            <source>Alíquota InterEstadual</source>
            <translation>Alícuota Interestatal</translation>
        </message>
        <message>
            <source>Valor ICMS Início</source>
            <translation>Valor ICMS Origen</translation>
        </message>
        <message>
            <source>Valor ICMS Término</source>
            <translation>Valor ICMS Destino</translation>
        </message>
        <message>
            <source>% Combate Pobreza</source>
            <translation>% Combate Pobreza</translation>
        </message>
        <message>
            <source>Valor Combate Pobreza</source>
            <translation>Valor Combate Pobreza</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calcular</translation>
        </message>
        <message>
            <source>Quantidade da Nota divergente da Quantidade do Lote!</source>
            <translation>¡La cantidad de la factura difiere de la cantidad del lote!</translation>
        </message>
        <message>
            <source>Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.</source>
            <translation>¿Desea recalcular el DIFAL? Los valores de la pestaña DIFAL serán actualizados.</translation>
        </message>
        <message>
            <source>Código Material Fornecedor não Cadastrado !</source>
            <translation>¡Código de material del proveedor no registrado!</translation>
        </message>
        <message>
            <source>Almoxarifado não cadastrado ou inativo no Sistema !</source>
            <translation>¡Almacén no registrado o inactivo en el sistema!</translation>
        </message>
        <message>
            <source>Atenção! Nota Remessa não localizada. Por favor verifique.</source>
            <translation>¡Atención! Factura de remesa no encontrada. Por favor verifique.</translation>
        </message>
    </context>
</TS>
