<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Notas Fiscais de Entrada</source>
        <translation>Incoming Invoices</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Data/hora do servidor:</source>
        <translation>Server date/time:</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from the local computer's.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o código de barras.</source>
        <translation>The bar code could not be generated.</translation>
    </message>
    <message>
        <source>Código de barras &quot;%1&quot;: o padrão 2 de 5 intercalado aceita apenas dígitos.</source>
        <translation>Bar code &quot;%1&quot;: Interleaved 2 of 5 accepts digits only.</translation>
    </message>
    <message>
        <source>Código de barras sem dados.</source>
        <translation>Bar code without data.</translation>
    </message>
    <message>
        <source>Código de barras &quot;%1&quot; inválido: %2</source>
        <translation>Invalid bar code &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Layout de relatório inválido em %1: %2</source>
        <translation>Invalid report layout at %1: %2</translation>
    </message>
    <message>
        <source>valor desconhecido &quot;%1&quot;</source>
        <translation>unknown value &quot;%1&quot;</translation>
    </message>
    <message>
        <source>número esperado</source>
        <translation>a number was expected</translation>
    </message>
    <message>
        <source>quatro números esperados</source>
        <translation>four numbers were expected</translation>
    </message>
    <message>
        <source>cor inválida</source>
        <translation>invalid colour</translation>
    </message>
    <message>
        <source>falta o tipo do elemento</source>
        <translation>the element has no kind</translation>
    </message>
    <message>
        <source>imagem ilegível</source>
        <translation>unreadable image</translation>
    </message>
    <message>
        <source>falta o tipo da banda</source>
        <translation>the band has no kind</translation>
    </message>
    <message>
        <source>objeto esperado</source>
        <translation>an object was expected</translation>
    </message>
    <message>
        <source>Papel desconhecido: %1</source>
        <translation>Unknown paper: %1</translation>
    </message>
    <message>
        <source>largura e altura positivas esperadas</source>
        <translation>a positive width and height were expected</translation>
    </message>
    <message>
        <source>bandas de grupo ficam em &quot;groups&quot;</source>
        <translation>group bands belong in &quot;groups&quot;</translation>
    </message>
    <message>
        <source>falta o campo do grupo</source>
        <translation>the group has no field</translation>
    </message>
    <message>
        <source>Layout de relatório ilegível (posição %1): %2</source>
        <translation>Unreadable report layout (position %1): %2</translation>
    </message>
    <message>
        <source>Layout de relatório ilegível: objeto esperado</source>
        <translation>Unreadable report layout: an object was expected</translation>
    </message>
    <message>
        <source>Informe o arquivo PDF a gravar.</source>
        <translation>Give the PDF file to write.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Nenhuma impressora está instalada nesta estação.</source>
        <translation>No printer is installed on this workstation.</translation>
    </message>
    <message>
        <source>A impressora &quot;%1&quot; não está disponível.</source>
        <translation>The printer &quot;%1&quot; is not available.</translation>
    </message>
    <message>
        <source>Não há páginas a imprimir no intervalo escolhido.</source>
        <translation>There are no pages to print in the chosen range.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão na impressora &quot;%1&quot;.</source>
        <translation>Printing could not start on the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A impressão na impressora &quot;%1&quot; foi interrompida.</source>
        <translation>Printing on the printer &quot;%1&quot; was interrupted.</translation>
    </message>
    <message>
        <source>A impressão na impressora &quot;%1&quot; falhou.</source>
        <translation>Printing on the printer &quot;%1&quot; failed.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; do grupo &quot;%2&quot; não existe nos dados do relatório.</source>
        <translation>The field &quot;%1&quot; of the group &quot;%2&quot; is not in the report's data.</translation>
    </message>
    <message>
        <source>O relatório não tem os dados &quot;%1&quot; do campo &quot;%2&quot;.</source>
        <translation>The report does not have the data &quot;%1&quot; of the field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não existe nos dados do relatório.</source>
        <translation>The field &quot;%1&quot; is not in the report's data.</translation>
    </message>
    <message>
        <source>O relatório não tem o elemento &quot;%1&quot;.</source>
        <translation>The report has no element &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O relatório não tem a banda &quot;%1&quot;.</source>
        <translation>The report has no band &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nenhuma página</source>
        <translation>No pages</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Notificação</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar Notificação</source>
        <translation>Send Notification</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Selecionar o Assunto</source>
        <translation>Choose the Subject</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Destinatários</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Anexar Arquivo</source>
        <translation>Attach File</translation>
    </message>
    <message>
        <source>Remover Anexo</source>
        <translation>Remove Attachment</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>O banco de dados &quot;Data_Base&quot; não está aberto.</source>
        <translation>The database &quot;Data_Base&quot; is not open.</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error creating Notification. Error: </translation>
    </message>
    <message>
        <source>o arquivo &quot;%1&quot; não pôde ser lido (%2).</source>
        <translation>the file &quot;%1&quot; could not be read (%2).</translation>
    </message>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error creating Notification Attachment. Error: </translation>
    </message>
    <message>
        <source>Índice da lista fora dos limites (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Mensagem para a Entidade: </source>
        <translation>A Message Must Be Given for the Entity: </translation>
    </message>
    <message>
        <source>É Necessário Informar o Remetente para a Entidade: </source>
        <translation>The Sender Must Be Given for the Entity: </translation>
    </message>
    <message>
        <source>É Necessário Informar o Assunto para a Entidade: </source>
        <translation>The Subject Must Be Given for the Entity: </translation>
    </message>
    <message>
        <source>É Necessário informar o Email para a Entidade: </source>
        <translation>The Email Must Be Given for the Entity: </translation>
    </message>
    <message>
        <source>Email Inválido para a Entidade: </source>
        <translation>Invalid Email for the Entity: </translation>
    </message>
    <message>
        <source>Deseja Enviar as Notificações?</source>
        <translation>Send the Notifications?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>WARNING! No recipient is selected. Please check.</translation>
    </message>
    <message>
        <source>Notificações Geradas com Sucesso!</source>
        <translation>Notifications Created Successfully!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Arquivo</source>
        <translation>WARNING: The File</translation>
    </message>
    <message>
        <source> já foi anexado. Por favor verifique.</source>
        <translation> is already attached. Please check.</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>The File given already exists. <byte value="xd"/>
Overwrite the existing file?</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Shows the report on screen</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Prints the report</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>Export finished! <byte value="xd"/>
Show the spreadsheet?</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process Finished ::.</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>Error Creating File! Please check that Office or OpenOffice is installed.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>Microsoft Excel or OpenOffice could not be started.<byte value="xd"/>
Check that one of them is installed!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Planilha do Excel (*.xlsx);;PDF (*.pdf)</source>
        <translation>Excel Workbook (*.xlsx);;PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No path was given to save the file. Please check!</translation>
    </message>
</context>
</TS>
