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
        <source>Não foi possível gerar o código de barras.</source>
        <translation>No fue posible generar el código de barras.</translation>
    </message>
    <message>
        <source>Código de barras &quot;%1&quot;: o padrão 2 de 5 intercalado aceita apenas dígitos.</source>
        <translation>Código de barras &quot;%1&quot;: el estándar 2 de 5 intercalado acepta solo dígitos.</translation>
    </message>
    <message>
        <source>Código de barras sem dados.</source>
        <translation>Código de barras sin datos.</translation>
    </message>
    <message>
        <source>Código de barras &quot;%1&quot; inválido: %2</source>
        <translation>Código de barras &quot;%1&quot; inválido: %2</translation>
    </message>
    <message>
        <source>Layout de relatório inválido em %1: %2</source>
        <translation>Diseño de informe inválido en %1: %2</translation>
    </message>
    <message>
        <source>valor desconhecido &quot;%1&quot;</source>
        <translation>valor desconocido &quot;%1&quot;</translation>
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
        <source>bandas de grupo ficam em &quot;groups&quot;</source>
        <translation>las bandas de grupo van en &quot;groups&quot;</translation>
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
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nenhuma impressora está instalada nesta estação.</source>
        <translation>No hay ninguna impresora instalada en esta estación.</translation>
    </message>
    <message>
        <source>A impressora &quot;%1&quot; não está disponível.</source>
        <translation>La impresora &quot;%1&quot; no está disponible.</translation>
    </message>
    <message>
        <source>Não há páginas a imprimir no intervalo escolhido.</source>
        <translation>No hay páginas para imprimir en el intervalo elegido.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão na impressora &quot;%1&quot;.</source>
        <translation>No fue posible iniciar la impresión en la impresora &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A impressão na impressora &quot;%1&quot; foi interrompida.</source>
        <translation>La impresión en la impresora &quot;%1&quot; fue interrumpida.</translation>
    </message>
    <message>
        <source>A impressão na impressora &quot;%1&quot; falhou.</source>
        <translation>La impresión en la impresora &quot;%1&quot; falló.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; do grupo &quot;%2&quot; não existe nos dados do relatório.</source>
        <translation>El campo &quot;%1&quot; del grupo &quot;%2&quot; no existe en los datos del informe.</translation>
    </message>
    <message>
        <source>O relatório não tem os dados &quot;%1&quot; do campo &quot;%2&quot;.</source>
        <translation>El informe no tiene los datos &quot;%1&quot; del campo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não existe nos dados do relatório.</source>
        <translation>El campo &quot;%1&quot; no existe en los datos del informe.</translation>
    </message>
    <message>
        <source>O relatório não tem o elemento &quot;%1&quot;.</source>
        <translation>El informe no tiene el elemento &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O relatório não tem a banda &quot;%1&quot;.</source>
        <translation>El informe no tiene la banda &quot;%1&quot;.</translation>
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
        <source>O banco de dados &quot;Data_Base&quot; não está aberto.</source>
        <translation>La base de datos &quot;Data_Base&quot; no está abierta.</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar Notificación. Error: </translation>
    </message>
    <message>
        <source>o arquivo &quot;%1&quot; não pôde ser lido (%2).</source>
        <translation>el archivo &quot;%1&quot; no pudo ser leído (%2).</translation>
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
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>El Archivo informado ya existe. <byte value="xd"/>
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
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>¡Exportación concluida! <byte value="xd"/>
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
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.<byte value="xd"/>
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
</TS>
