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
            <source>Erro</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Abortar</source>
            <translation>Abort</translation>
        </message>
        <message>
            <source>Repetir</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Ignore</translation>
        </message>
        <message>
            <source>Todos</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Não para todos</source>
            <translation>No to All</translation>
        </message>
        <message>
            <source>Sim para todos</source>
            <translation>Yes to All</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Fechar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>A chave de acesso da NF-e é inválida: "%1".</source>
            <translation>The NF-e access key is invalid: "%1".</translation>
        </message>
        <message>
            <source>O código do órgão da SEFAZ do estado da NF-e é inválido: "%1".</source>
            <translation>The SEFAZ authority code of the NF-e's state is invalid: "%1".</translation>
        </message>
        <message>
            <source>O fuso horário do estado da NF-e é inválido: "%1".</source>
            <translation>The time zone of the NF-e's state is invalid: "%1".</translation>
        </message>
        <message>
            <source>Nota fiscal %1 não encontrada.</source>
            <translation>Invoice %1 not found.</translation>
        </message>
        <message>
            <source>Somente é possível gerar carta de correção eletrônica para NFe Autorizada!</source>
            <translation>An electronic correction letter can only be created for an authorised NF-e!</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc à consulta da NF-e não traz o motivo e a situação (delimitador "%1"): %2</source>
            <translation>The eDoc Manager's answer to the NF-e query lacks the reason and the situation (delimiter "%1"): %2</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc ao envio da CCe não tem os campos esperados (delimitador "%1"): %2</source>
            <translation>The eDoc Manager's answer to the CC-e send lacks the expected fields (delimiter "%1"): %2</translation>
        </message>
        <message>
            <source>O Manager eDoc informou a CCe como autorizada sem um número de protocolo válido ("%1"). A CCe não foi registrada; consulte o evento no Manager eDoc antes de enviar outra.</source>
            <translation>The eDoc Manager reported the CC-e as authorised without a valid protocol number ("%1"). The CC-e was not recorded; check the event in the eDoc Manager before sending another.</translation>
        </message>
        <message>
            <source>O banco de dados 'Data_Base' não existe</source>
            <translation>The database 'Data_Base' does not exist</translation>
        </message>
        <message>
            <source>A CCe foi autorizada pelo Manager eDoc com o protocolo %1, mas não foi registrada no banco de dados: %2</source>
            <translation>The CC-e was authorised by the eDoc Manager with protocol %1, but it was not recorded in the database: %2</translation>
        </message>
        <message>
            <source>Anote o protocolo e comunique o suporte antes de enviar outra CCe para esta NF-e.</source>
            <translation>Note the protocol and tell support before sending another CC-e for this NF-e.</translation>
        </message>
        <message>
            <source>Há uma transação aberta no banco de dados: conclua-a antes de enviar a CCe.</source>
            <translation>A database transaction is open: finish it before sending the CC-e.</translation>
        </message>
        <message>
            <source>Configurando transmissão</source>
            <translation>Configuring transmission</translation>
        </message>
        <message>
            <source>Consultando situação da NFe...</source>
            <translation>Querying the NF-e's situation...</translation>
        </message>
        <message>
            <source>A NF-e não consta como autorizada no Manager eDoc (situação "%1").</source>
            <translation>The NF-e is not authorised in the eDoc Manager (situation "%1").</translation>
        </message>
        <message>
            <source>Atenção! Informe o texto da correção.</source>
            <translation>Warning! Enter the correction text.</translation>
        </message>
        <message>
            <source>Problemas ao enviar CCe!</source>
            <translation>Problems sending the CC-e!</translation>
        </message>
        <message>
            <source>Falha no envio, CCe não registrada.</source>
            <translation>Send failed, CC-e not recorded.</translation>
        </message>
        <message>
            <source>CCe enviada com sucesso!</source>
            <translation>CC-e sent successfully!</translation>
        </message>
        <message>
            <source>A CCe foi registrada com o protocolo %1, mas o XML não foi enviado ao destinatário: %2</source>
            <translation>The CC-e was recorded with protocol %1, but the XML was not sent to the recipient: %2</translation>
        </message>
        <message>
            <source>Ocorreu um erro durante a transmissão da CCe.</source>
            <translation>An error occurred while transmitting the CC-e.</translation>
        </message>
        <message>
            <source>Verifique a mensagem destacada em vermelho no campo "Progresso da Operação" !</source>
            <translation>Check the message highlighted in red in the "Operation Progress" field!</translation>
        </message>
        <message>
            <source>Carregando dados de email do Destinatário...</source>
            <translation>Loading the recipient's e-mail data...</translation>
        </message>
        <message>
            <source>Não Existe Emails Cadastrados para o Destinatário.</source>
            <translation>There are no e-mail addresses registered for the recipient.</translation>
        </message>
        <message>
            <source>Enviando XML para destinatarios...</source>
            <translation>Sending XML to recipients...</translation>
        </message>
        <message>
            <source>Configurando envio de email...</source>
            <translation>Configuring e-mail sending...</translation>
        </message>
        <message>
            <source>Carregando parâmetros...</source>
            <translation>Loading parameters...</translation>
        </message>
        <message>
            <source>Enviando email...</source>
            <translation>Sending e-mail...</translation>
        </message>
        <message>
            <source>XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!</source>
            <translation>Electronic Correction Letter XML sent successfully to the NF-e's recipient!</translation>
        </message>
        <message>
            <source>Enviada para: </source>
            <translation>Sent to: </translation>
        </message>
        <message>
            <source>XML enviado para </source>
            <translation>XML sent to </translation>
        </message>
        <message>
            <source>Não foi possível abrir o arquivo %1.</source>
            <translation>Could not open the file %1.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o arquivo %1.</source>
            <translation>Could not print the file %1.</translation>
        </message>
        <message>
            <source>Documento impresso na impressora padrão!</source>
            <translation>Document printed on the default printer!</translation>
        </message>
        <message>
            <source>conexão recusada</source>
            <translation>connection refused</translation>
        </message>
        <message>
            <source>servidor não encontrado</source>
            <translation>server not found</translation>
        </message>
        <message>
            <source>o certificado do servidor não foi aceito (%1)</source>
            <translation>the server's certificate was not accepted (%1)</translation>
        </message>
        <message>
            <source>Atenção! A conexão com o Manager eDoc não está configurada.</source>
            <translation>Warning! The connection to the eDoc Manager is not configured.</translation>
        </message>
        <message>
            <source>Caminho inválido para o Manager eDoc: %1</source>
            <translation>Invalid path for the eDoc Manager: %1</translation>
        </message>
        <message>
            <source>O campo %1 contém uma quebra de linha e não pode ser enviado ao Manager eDoc.</source>
            <translation>The field %1 holds a line break and cannot be sent to the eDoc Manager.</translation>
        </message>
        <message>
            <source>Falha na comunicação com o Manager eDoc (%1): esta estação não tem suporte a TLS.</source>
            <translation>Communication with the eDoc Manager failed (%1): this workstation has no TLS support.</translation>
        </message>
        <message>
            <source>Falha na comunicação com o Manager eDoc (%1): %2.</source>
            <translation>Communication with the eDoc Manager failed (%1): %2.</translation>
        </message>
        <message>
            <source>O Manager eDoc não respondeu em %1 segundos (%2). Verifique se o serviço está ativo e tente novamente.</source>
            <translation>The eDoc Manager did not answer within %1 seconds (%2). Check that the service is running and try again.</translation>
        </message>
        <message>
            <source>Falha na comunicação com o Manager eDoc (%1): a conexão foi encerrada antes da resposta completa.</source>
            <translation>Communication with the eDoc Manager failed (%1): the connection closed before the whole answer arrived.</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc excede %1 MB e foi recusada (%2).</source>
            <translation>The eDoc Manager's answer exceeds %1 MB and was refused (%2).</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc não é uma resposta HTTP válida (%1): %2.</source>
            <translation>The eDoc Manager's answer is not a valid HTTP answer (%1): %2.</translation>
        </message>
        <message>
            <source>O Manager eDoc respondeu com o erro HTTP %1 %2 (%3).</source>
            <translation>The eDoc Manager answered with HTTP error %1 %2 (%3).</translation>
        </message>
        <message>
            <source>O Manager eDoc não devolveu um endereço de download válido: %1</source>
            <translation>The eDoc Manager did not return a valid download address: %1</translation>
        </message>
        <message>
            <source>O arquivo baixado do Manager eDoc não é um PDF (%1).</source>
            <translation>The file downloaded from the eDoc Manager is not a PDF (%1).</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1: %2</source>
            <translation>Could not write the file %1: %2</translation>
        </message>
        <message>
            <source>Atenção! Parâmetros do eDoc não cadastrados para a empresa %1!</source>
            <translation>Warning! No eDoc parameters registered for company %1!</translation>
        </message>
        <message>
            <source>Atenção! Host não configurado!</source>
            <translation>Warning! Host not configured!</translation>
        </message>
        <message>
            <source>Atenção! Porta não configurada!</source>
            <translation>Warning! Port not configured!</translation>
        </message>
        <message>
            <source>Atenção! Grupo não configurado!</source>
            <translation>Warning! Group not configured!</translation>
        </message>
        <message>
            <source>Atenção! Usuario não configurado!</source>
            <translation>Warning! User not configured!</translation>
        </message>
        <message>
            <source>Atenção! Senha não configurada!</source>
            <translation>Warning! Password not configured!</translation>
        </message>
        <message>
            <source>Atenção! Delimitador não configurado!</source>
            <translation>Warning! Delimiter not configured!</translation>
        </message>
        <message>
            <source>Atenção! Host do Manager eDoc inválido: %1</source>
            <translation>Warning! Invalid eDoc Manager host: %1</translation>
        </message>
        <message>
            <source>Atenção! Porta do Manager eDoc inválida: %1</source>
            <translation>Warning! Invalid eDoc Manager port: %1</translation>
        </message>
        <message>
            <source>o CNPJ</source>
            <translation>the CNPJ</translation>
        </message>
        <message>
            <source>o grupo</source>
            <translation>the group</translation>
        </message>
        <message>
            <source>o usuário</source>
            <translation>the user</translation>
        </message>
        <message>
            <source>a senha</source>
            <translation>the password</translation>
        </message>
        <message>
            <source>Atenção! Nos parâmetros do eDoc, %1 contém um caractere que não pode ser enviado ao Manager eDoc (";", "&amp;", "=", quebra de linha ou caractere de controle). Corrija o cadastro.</source>
            <translation>Warning! In the eDoc parameters, %1 holds a character that cannot be sent to the eDoc Manager (";", "&amp;", "=", a line break or a control character). Correct the registration.</translation>
        </message>
        <message>
            <source>resposta sem a linha de estado HTTP</source>
            <translation>answer without the HTTP status line</translation>
        </message>
        <message>
            <source>código de estado HTTP inválido</source>
            <translation>invalid HTTP status code</translation>
        </message>
        <message>
            <source>cabeçalho HTTP inválido na linha %1</source>
            <translation>invalid HTTP header on line %1</translation>
        </message>
        <message>
            <source>cabeçalho HTTP longo demais</source>
            <translation>HTTP header too long</translation>
        </message>
        <message>
            <source>Content-Length inválido</source>
            <translation>invalid Content-Length</translation>
        </message>
        <message>
            <source>tamanho de bloco inválido</source>
            <translation>invalid chunk size</translation>
        </message>
        <message>
            <source>bloco sem o fim de linha</source>
            <translation>chunk without its line end</translation>
        </message>
        <message>
            <source>A resposta do Manager eDoc não é um texto UTF-8 válido (linha %1, coluna %2).</source>
            <translation>The eDoc Manager's answer is not valid UTF-8 text (line %1, column %2).</translation>
        </message>
        <message>
            <source>Uma requisição ao Manager eDoc já está em andamento; aguarde a resposta (%1).</source>
            <translation>A request to the eDoc Manager is already in progress; wait for its answer (%1).</translation>
        </message>
        <message>
            <source>Não foi possível gerar o código de barras.</source>
            <translation>The bar code could not be generated.</translation>
        </message>
        <message>
            <source>Código de barras "%1": o padrão 2 de 5 intercalado aceita apenas dígitos.</source>
            <translation>Bar code "%1": Interleaved 2 of 5 accepts digits only.</translation>
        </message>
        <message>
            <source>Código de barras sem dados.</source>
            <translation>Bar code without data.</translation>
        </message>
        <message>
            <source>Código de barras "%1" inválido: %2</source>
            <translation>Invalid bar code "%1": %2</translation>
        </message>
        <message>
            <source>Layout de relatório inválido em %1: %2</source>
            <translation>Invalid report layout at %1: %2</translation>
        </message>
        <message>
            <source>valor desconhecido "%1"</source>
            <translation>unknown value "%1"</translation>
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
            <source>bandas de grupo ficam em "groups"</source>
            <translation>group bands belong in "groups"</translation>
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
            <source>Não foi possível gravar o arquivo "%1": %2</source>
            <translation>The file "%1" could not be written: %2</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo "%1".</source>
            <translation>The file "%1" could not be written.</translation>
        </message>
        <message>
            <source>Nenhuma impressora está instalada nesta estação.</source>
            <translation>No printer is installed on this workstation.</translation>
        </message>
        <message>
            <source>A impressora "%1" não está disponível.</source>
            <translation>The printer "%1" is not available.</translation>
        </message>
        <message>
            <source>Não há páginas a imprimir no intervalo escolhido.</source>
            <translation>There are no pages to print in the chosen range.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar a impressão na impressora "%1".</source>
            <translation>Printing could not start on the printer "%1".</translation>
        </message>
        <message>
            <source>A impressão na impressora "%1" foi interrompida.</source>
            <translation>Printing on the printer "%1" was interrupted.</translation>
        </message>
        <message>
            <source>A impressão na impressora "%1" falhou.</source>
            <translation>Printing on the printer "%1" failed.</translation>
        </message>
        <message>
            <source>O campo "%1" do grupo "%2" não existe nos dados do relatório.</source>
            <translation>The field "%1" of the group "%2" is not in the report's data.</translation>
        </message>
        <message>
            <source>O relatório não tem os dados "%1" do campo "%2".</source>
            <translation>The report does not have the data "%1" of the field "%2".</translation>
        </message>
        <message>
            <source>O campo "%1" não existe nos dados do relatório.</source>
            <translation>The field "%1" is not in the report's data.</translation>
        </message>
        <message>
            <source>O relatório não tem o elemento "%1".</source>
            <translation>The report has no element "%1".</translation>
        </message>
        <message>
            <source>O relatório não tem a banda "%1".</source>
            <translation>The report has no band "%1".</translation>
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
            <source>O banco de dados "Data_Base" não está aberto.</source>
            <translation>The database "Data_Base" is not open.</translation>
        </message>
        <message>
            <source>Erro ao gerar Notificação. Erro: </source>
            <translation>Error creating Notification. Error: </translation>
        </message>
        <message>
            <source>o arquivo "%1" não pôde ser lido (%2).</source>
            <translation>the file "%1" could not be read (%2).</translation>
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
            <source>'%1' não é um valor inteiro válido</source>
            <translation>'%1' is not a valid integer value</translation>
        </message>
        <message>
            <source>O Arquivo informado já existe. <byte value="xd" />
Deseja sobrescrever o arquivo existente?</source>
            <translation>The File given already exists. <byte value="xd" />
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
            <source>Exportação concluída! <byte value="xd" />
Deseja visualizar a planilha?</source>
            <translation>Export finished! <byte value="xd" />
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
            <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd" />
Verifique se algum destes softwares estão instalado!</source>
            <translation>Microsoft Excel or OpenOffice could not be started.<byte value="xd" />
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
    <context>
        <name>gbBoleto</name>
        <message>
            <source>Nosso Número em branco ou Inválido (%1)!</source>
            <translation>Nosso Número (bank reference number) blank or invalid (%1)!</translation>
        </message>
        <message>
            <source>Informe a operação da geração do PDF do boleto.</source>
            <translation>Enter the operation of the slip PDF generation.</translation>
        </message>
    </context>
    <context>
        <name>Tributos</name>
        <message>
            <source>A Alíquota UF Término deve ser menor que 100% para calcular o DIFAL. Por favor verifique!</source>
            <translation>The destination-state rate must be below 100% to calculate the DIFAL. Please check!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!</source>
            <translation>ICMS tax situation code not registered. Please check!</translation>
        </message>
        <message>
            <source>A alíquota de ICMS deve ser maior que zero. Por favor verifique!</source>
            <translation>The ICMS rate must be greater than zero. Please check!</translation>
        </message>
        <message>
            <source>O valor de ICMS deve ser maior que zero. Por favor verifique!</source>
            <translation>The ICMS value must be greater than zero. Please check!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de IPI não cadastrado. Por Favor verifique!</source>
            <translation>IPI tax situation code not registered. Please check!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!</source>
            <translation>The IPI tax situation code entered is not for incoming operations. Please check!</translation>
        </message>
        <message>
            <source>A alíquota de IPI deve ser maior que zero. Por favor verifique!</source>
            <translation>The IPI rate must be greater than zero. Please check!</translation>
        </message>
        <message>
            <source>O valor de IPI deve ser maior que zero. Por favor verifique!</source>
            <translation>The IPI value must be greater than zero. Please check!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!</source>
            <translation>PIS/COFINS tax situation code not registered. Please check!</translation>
        </message>
        <message>
            <source>Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!</source>
            <translation>The PIS/COFINS tax situation code entered is not for incoming operations. Please check!</translation>
        </message>
        <message>
            <source>A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
            <translation>The PIS/COFINS rate must be greater than zero. Please check!</translation>
        </message>
        <message>
            <source>O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
            <translation>The PIS/COFINS value must be greater than zero. Please check!</translation>
        </message>
        <message>
            <source>O tipo de tributação da Situação Tributária de PIS/Cofins não é aceito na entrada. Por favor verifique!</source>
            <translation>The taxation type of the PIS/COFINS tax situation is not accepted on entry. Please check!</translation>
        </message>
        <message>
            <source>É necessário informar um CFOP válido! Por favor verifique!</source>
            <translation>A valid CFOP must be entered! Please check!</translation>
        </message>
        <message>
            <source>O CFOP informado não é de Entrada! Por favor, verifique! </source>
            <translation>The CFOP entered is not an entry CFOP! Please check! </translation>
        </message>
        <message>
            <source>Tipo de Crédito não permitido para o CFOP %1! </source>
            <translation>Credit type not allowed for CFOP %1! </translation>
        </message>
        <message>
            <source>Base de Crédito não permitido para o CFOP %1! </source>
            <translation>Credit base not allowed for CFOP %1! </translation>
        </message>
        <message>
            <source>..:: Atenção ::..</source>
            <translation>..:: Warning ::..</translation>
        </message>
        <message>
            <source>Situação Tributária %1 de Pis/Cofins não permitida para pessoa física!
Verifique o parâmetro "Permite Lançamento para Pessoa Fisica" no cadastro de Situação Tributária de Pis/Cofins.</source>
            <translation>PIS/COFINS tax situation %1 is not allowed for a natural person!
Check the parameter "Permite Lançamento para Pessoa Fisica" in the PIS/COFINS tax situation register.</translation>
        </message>
        <message>
            <source>Não pode utilizar esta CFOP, pois não é de Dentro do Estado!</source>
            <translation>This CFOP cannot be used, as it is not for operations within the state!</translation>
        </message>
        <message>
            <source>Não pode utilizar esta CFOP, pois não é Exportação/Importação !</source>
            <translation>This CFOP cannot be used, as it is not for export/import!</translation>
        </message>
        <message>
            <source>Não pode utilizar esta CFOP, pois não é Fora do Estado!</source>
            <translation>This CFOP cannot be used, as it is not for operations from another state!</translation>
        </message>
        <message>
            <source>É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP %1! Por favor, verifique!</source>
            <translation>The credit base and credit type must be set up in the nature-of-operation register for CFOP %1! Please check!</translation>
        </message>
        <message>
            <source>Quantidade de estoque deve ser maior que ZERO !</source>
            <translation>The stock quantity must be greater than ZERO!</translation>
        </message>
    </context>
    <context>
        <name>TextosCadastro</name>
        <message>
            <source>A listagem não está disponível nesta instalação.</source>
            <translation>The report is not available in this installation.</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_DetailGrid2</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Grava e insere um novo registro</source>
            <translation>Saves and inserts a new record</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Grava e fecha a tela</source>
            <translation>Saves and closes the screen</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Closes the screen</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Adds</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Do you delete record?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Data changed. Do you want to save the record?</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_DetailGrid5</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Gravar e inserir um registro</source>
            <translation>Save and insert a record</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Save and close the screen</translation>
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
            <source>&amp;Adiciona</source>
            <translation>&amp;Adds</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Do you delete record?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Do you save record?</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_EntryGrid2</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <translation>Creates a new record</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <translation>Edits the current record</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <translation>Deletes the current record</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>&amp;Filter</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <translation>Filters the data</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Prints the checking report</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Closes the screen</translation>
        </message>
        <message>
            <source>Permissões</source>
            <translation>Permissions</translation>
        </message>
        <message>
            <source>&amp;Visualiza</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>Listagem </source>
            <translation>Report </translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_EntryGrid5</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <translation>Creates a new record</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <translation>Edits the current record</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <translation>Deletes the current record</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>&amp;Filter</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <translation>Filters the data</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Prints the checking report</translation>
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
            <source>Listagem </source>
            <translation>Report </translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_FiltroGlobal</name>
        <message>
            <source>Filtro</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>Campos disponíveis</source>
            <translation>Available fields</translation>
        </message>
        <message>
            <source>Critério</source>
            <translation>Criterion</translation>
        </message>
        <message>
            <source>&amp;Limpar</source>
            <translation>&amp;Clear</translation>
        </message>
        <message>
            <source>&amp;Restaurar</source>
            <translation>&amp;Restore</translation>
        </message>
        <message>
            <source>Operadores</source>
            <translation>Operators</translation>
        </message>
        <message>
            <source>Igual</source>
            <translation>Equal</translation>
        </message>
        <message>
            <source>Diferente</source>
            <translation>Different</translation>
        </message>
        <message>
            <source>Menor</source>
            <translation>Less</translation>
        </message>
        <message>
            <source>Maior</source>
            <translation>Greater</translation>
        </message>
        <message>
            <source>Menor ou Igual</source>
            <translation>Less or Equal</translation>
        </message>
        <message>
            <source>Maior ou Igual</source>
            <translation>Greater or Equal</translation>
        </message>
        <message>
            <source>E</source>
            <translation>AND</translation>
        </message>
        <message>
            <source>OU</source>
            <translation>OR</translation>
        </message>
        <message>
            <source>Abre Parênteses</source>
            <translation>Open Parenthesis</translation>
        </message>
        <message>
            <source>Fecha Parênteses</source>
            <translation>Close Parenthesis</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Starting with</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Containing</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Ending with</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Selection Criterion</translation>
        </message>
        <message>
            <source>&amp;Adiciona &gt;&gt;</source>
            <translation>&amp;Add &gt;&gt;</translation>
        </message>
        <message>
            <source>&lt;&lt; &amp;Remove</source>
            <translation>&lt;&lt; &amp;Remove</translation>
        </message>
        <message>
            <source>Decrescente</source>
            <translation>Descending</translation>
        </message>
        <message>
            <source>Classificar por</source>
            <translation>Sort by</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Sorting</translation>
        </message>
        <message>
            <source>Valor igual a</source>
            <translation>Value equal to</translation>
        </message>
        <message>
            <source>Diferente de</source>
            <translation>Different from</translation>
        </message>
        <message>
            <source>Menor que</source>
            <translation>Less than</translation>
        </message>
        <message>
            <source>Maior que</source>
            <translation>Greater than</translation>
        </message>
        <message>
            <source>Menor ou igual a</source>
            <translation>Less than or equal to</translation>
        </message>
        <message>
            <source>Maior ou igual a</source>
            <translation>Greater than or equal to</translation>
        </message>
        <message>
            <source>Erro no filtro!</source>
            <translation>Filter error!</translation>
        </message>
        <message>
            <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
            <translation>Check whether the SELECTION CRITERION has errors.</translation>
        </message>
        <message>
            <source>Selecione um campo disponível!</source>
            <translation>Select an available field!</translation>
        </message>
        <message>
            <source>Nenhum campo foi selecionado !</source>
            <translation>No field was selected!</translation>
        </message>
        <message>
            <source>Data Inválida!</source>
            <translation>Invalid date!</translation>
        </message>
        <message>
            <source>Estilo válido : DD/MM/AAAA</source>
            <translation>Valid style : DD/MM/YYYY</translation>
        </message>
        <message>
            <source>Valor Inicial</source>
            <translation>Initial Value</translation>
        </message>
        <message>
            <source>Valor Final</source>
            <translation>Final Value</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_FiltroGlobal2</name>
        <message>
            <source>Filtro</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Selection Criterion</translation>
        </message>
        <message>
            <source>Inserir registro</source>
            <translation>Insert record</translation>
        </message>
        <message>
            <source>Excluir registro</source>
            <translation>Delete record</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Field</translation>
        </message>
        <message>
            <source>Operador</source>
            <translation>Operator</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Conector</source>
            <translation>Connector</translation>
        </message>
        <message>
            <source>Valor final</source>
            <translation>Final value</translation>
        </message>
        <message>
            <source>Data Inválida!</source>
            <translation>Invalid date!</translation>
        </message>
        <message>
            <source>Formato válido : DD/MM/AAAA</source>
            <translation>Valid format : DD/MM/YYYY</translation>
        </message>
        <message>
            <source>Erro no Critério de Seleção!</source>
            <translation>Error in the Selection Criterion!</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaBase</name>
        <message>
            <source>Pesquisa </source>
            <translation>Search </translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Tabela</source>
            <translation>&amp;Table</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaColunas</name>
        <message>
            <source>Contendo</source>
            <translation>Containing</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Starting</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Ending</translation>
        </message>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Upper case</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>Lower &amp;case</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Identical</translation>
        </message>
        <message>
            <source>Selecione a coluna da pesquisa.</source>
            <translation>Select the search column.</translation>
        </message>
        <message>
            <source>Coluna de resultado inexistente na pesquisa: %1</source>
            <translation>Result column not in the search: %1</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaGlobal</name>
        <message>
            <source>Erro no filtro!</source>
            <translation>Filter error!</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>Modo de Pesquisa:</source>
            <translation>Search Mode:</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Considera o conteúdo do campo para executar a pesquisa</source>
            <translation>Searches by the field's content</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Starting with</translation>
        </message>
        <message>
            <source>Considera o início do campo para executar a pesquisa</source>
            <translation>Searches by the field's beginning</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Ending with</translation>
        </message>
        <message>
            <source>Considera o final do campo para executar a pesquisa</source>
            <translation>Searches by the field's end</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Coluna de resultado inexistente na pesquisa: %1</source>
            <translation>Result column not in the search: %1</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaGlobal2</name>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaGlobal5</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
        <message>
            <source>Localizar</source>
            <translation>Find</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TF_PesquisaGlobal5Report</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
        <message>
            <source>Localizar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Ativos</source>
            <translation>Active</translation>
        </message>
        <message>
            <source>Inativos</source>
            <translation>Inactive</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Unselect All</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invert Selection</translation>
        </message>
        <message>
            <source>Coluna de resultado inexistente na pesquisa: %1</source>
            <translation>Result column not in the search: %1</translation>
        </message>
        <message>
            <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
            <translation>Choose one of the states, "Active" or "Inactive"!</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TFilter</name>
        <message>
            <source>Filter</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>brexa::framework::TFilter5</name>
        <message>
            <source>Filter5</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>brexa::edoc_dialogs::TF_CartaCorrecaoEletronica</name>
        <message>
            <source>Carta de Correção Eletrônica </source>
            <translation>Electronic Correction Letter </translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Series</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Chave de Acesso</source>
            <translation>Access Key</translation>
        </message>
        <message>
            <source>Data Emissão</source>
            <translation>Issue Date</translation>
        </message>
        <message>
            <source>Data Entrada</source>
            <translation>Entry Date</translation>
        </message>
        <message>
            <source>Código Fornecedor</source>
            <translation>Supplier Code</translation>
        </message>
        <message>
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Company Name</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>Texto Correção</source>
            <translation>Correction Text</translation>
        </message>
        <message>
            <source>Criado em</source>
            <translation>Created on</translation>
        </message>
        <message>
            <source>Último Email</source>
            <translation>Last E-mail</translation>
        </message>
        <message>
            <source>Registrado em</source>
            <translation>Registered on</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Protocol</translation>
        </message>
        <message>
            <source>Id Evento</source>
            <translation>Event Id</translation>
        </message>
        <message>
            <source>&amp;Reenviar Email</source>
            <translation>&amp;Resend E-mail</translation>
        </message>
        <message>
            <source>Reenviar Email</source>
            <translation>Resend E-mail</translation>
        </message>
        <message>
            <source>Pre&amp;view</source>
            <translation>Pre&amp;view</translation>
        </message>
        <message>
            <source>Preview CCe</source>
            <translation>Preview CC-e</translation>
        </message>
        <message>
            <source>Im&amp;prime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprimir CCe</source>
            <translation>Print CC-e</translation>
        </message>
        <message>
            <source>Código Cliente</source>
            <translation>Customer Code</translation>
        </message>
        <message>
            <source>Data Saída</source>
            <translation>Exit Date</translation>
        </message>
        <message>
            <source>Deseja reenviar XML da Carta de Correção Eletrônica ?</source>
            <translation>Resend the XML of the Electronic Correction Letter?</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Problemas ao reenviar e-mail!</source>
            <translation>Problems resending the e-mail!</translation>
        </message>
    </context>
    <context>
        <name>brexa::edoc_dialogs::TF_CartaCorrecaoEletronicaDetalhe</name>
        <message>
            <source>Carta de Correcao Eletrônica Detalhe</source>
            <translation>Electronic Correction Letter Detail</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Texto da Correção</source>
            <translation>Correction Text</translation>
        </message>
        <message>
            <source>Progresso da Operação</source>
            <translation>Operation Progress</translation>
        </message>
        <message>
            <source>Carta de Correção enviada com sucesso! </source>
            <translation>Correction Letter sent successfully! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao destinatário. Por favor execute o reenvio de e-mail manualmente na tela anterior.</source>
            <translation>ATTENTION: The xml could not be e-mailed to the recipient. Please resend the e-mail manually on the previous screen.</translation>
        </message>
    </context>
    <context>
        <name>brexa::edoc_dialogs::TF_CartaCorrecaoEletronicaImpressao</name>
        <message>
            <source>Carta de Correção Eletrônica - Impressão</source>
            <translation>Electronic Correction Letter - Print</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Gerenciador e-Doc</source>
            <translation>e-Doc Manager</translation>
        </message>
        <message>
            <source>Utilizar Gerenciador eDoc</source>
            <translation>Use the eDoc Manager</translation>
        </message>
        <message>
            <source>Impressão</source>
            <translation>Printing</translation>
        </message>
    </context>
    <context>
        <name>TextosNotaEntradaDetalhe</name>
        <message>
            <source>A tela "%1" ainda não está disponível neste módulo.</source>
            <translation>The "%1" screen is not available in this module yet.</translation>
        </message>
    </context>
    <context>
        <name>brexa::invoices::TF_NotasEntradaDetalhe</name>
        <message>
            <source>Detalhes Nota Entrada</source>
            <translation>Incoming Invoice Details</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Consulta Fornecedor</source>
            <translation>Search Supplier</translation>
        </message>
        <message>
            <source>a</source>
            <translation>to</translation>
        </message>
        <message>
            <source>Consulta Empresa</source>
            <translation>Search Company</translation>
        </message>
        <message>
            <source>Consulta Categoria</source>
            <translation>Search Category</translation>
        </message>
        <message>
            <source>Consulta Propriedade Rural</source>
            <translation>Search Rural Property</translation>
        </message>
        <message>
            <source>Nota</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Rural Property</translation>
        </message>
        <message>
            <source>Chave de Acesso</source>
            <translation>Access Key</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Senha</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Timbrado</source>
            <translation>Stamped Invoice</translation>
        </message>
        <message>
            <source>Nº Timbrado</source>
            <translation>Stamp No.</translation>
        </message>
        <message>
            <source>Validade</source>
            <translation>Valid Until</translation>
        </message>
        <message>
            <source>Forma Pagamento</source>
            <translation>Payment Terms</translation>
        </message>
        <message>
            <source>Dados</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Valores</source>
            <translation>Amounts</translation>
        </message>
        <message>
            <source>Consulta Índice</source>
            <translation>Search Index</translation>
        </message>
        <message>
            <source>Consulta Modelo do Documento</source>
            <translation>Search Document Model</translation>
        </message>
        <message>
            <source>UF Destino</source>
            <translation>Destination State</translation>
        </message>
        <message>
            <source>Total Produtos</source>
            <translation>Products Total</translation>
        </message>
        <message>
            <source>Descontos</source>
            <translation>Discounts</translation>
        </message>
        <message>
            <source>Frete</source>
            <translation>Freight</translation>
        </message>
        <message>
            <source>Despesas Acessórias</source>
            <translation>Other Expenses</translation>
        </message>
        <message>
            <source>Valor IPI</source>
            <translation>IPI Amount</translation>
        </message>
        <message>
            <source>ICMS Substituição</source>
            <translation>ICMS Substitution</translation>
        </message>
        <message>
            <source>Valor Serviço</source>
            <translation>Service Amount</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>Espécie / Série</source>
            <translation>Type / Series</translation>
        </message>
        <message>
            <source>Índice</source>
            <translation>Index</translation>
        </message>
        <message>
            <source>Entrada / Emissão</source>
            <translation>Entry / Issue</translation>
        </message>
        <message>
            <source>UF</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Modelo Documento</source>
            <translation>Document Model</translation>
        </message>
        <message>
            <source>Observações</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Observação Livro Fiscal</source>
            <translation>Tax Book Note</translation>
        </message>
        <message>
            <source>Complemento</source>
            <translation>Complement</translation>
        </message>
        <message>
            <source>Modalidade Frete</source>
            <translation>Freight Terms</translation>
        </message>
        <message>
            <source>Consulta Modalidade de Transporte</source>
            <translation>Search Transport Mode</translation>
        </message>
        <message>
            <source>Modalidade Transporte</source>
            <translation>Transport Mode</translation>
        </message>
        <message>
            <source>Consulta Transportadora</source>
            <translation>Search Carrier</translation>
        </message>
        <message>
            <source>Placa Veículo / UF</source>
            <translation>Vehicle Plate / State</translation>
        </message>
        <message>
            <source>Transportadora</source>
            <translation>Carrier</translation>
        </message>
        <message>
            <source>Consulta Cidade</source>
            <translation>Search City</translation>
        </message>
        <message>
            <source>Origem Frete</source>
            <translation>Freight Origin</translation>
        </message>
        <message>
            <source>Destino Frete</source>
            <translation>Freight Destination</translation>
        </message>
        <message>
            <source>Consulta Ordem de Compra</source>
            <translation>Search Purchase Order</translation>
        </message>
        <message>
            <source>Ordem Compra</source>
            <translation>Purchase Order</translation>
        </message>
        <message>
            <source>Peso Bruto / Líquido</source>
            <translation>Gross / Net Weight</translation>
        </message>
        <message>
            <source>Espécie Volumes</source>
            <translation>Package Type</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Commitment</translation>
        </message>
        <message>
            <source>Consulta Empenho</source>
            <translation>Search Commitment</translation>
        </message>
        <message>
            <source>Consulta Objeto de Custo</source>
            <translation>Search Cost Object</translation>
        </message>
        <message>
            <source>Objeto Custo</source>
            <translation>Cost Object</translation>
        </message>
        <message>
            <source>Energia Elétrica</source>
            <translation>Electricity</translation>
        </message>
        <message>
            <source>Tipo Ligação</source>
            <translation>Connection Type</translation>
        </message>
        <message>
            <source>Grupo Tensão</source>
            <translation>Voltage Group</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>Itens</source>
            <translation>Items</translation>
        </message>
        <message>
            <source>Seq.</source>
            <translation>Seq.</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Almoxarifado</source>
            <translation>Warehouse</translation>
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
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Un.</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>ICMS</source>
            <translation>ICMS</translation>
        </message>
        <message>
            <source>Valor Mercadoria</source>
            <translation>Goods Amount</translation>
        </message>
        <message>
            <source>Item da Nota de Entrada</source>
            <translation>Incoming Invoice Item</translation>
        </message>
        <message>
            <source>Item Descrição da Nota</source>
            <translation>Invoice Described Item</translation>
        </message>
        <message>
            <source>Item Espécie da Nota</source>
            <translation>Invoice Livestock Item</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>Item de Devolução</source>
            <translation>Return Item</translation>
        </message>
        <message>
            <source>Impostos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <source>ICMS/IPI/PIS/COFINS/ISS</source>
            <translation>ICMS/IPI/PIS/COFINS/ISS</translation>
        </message>
        <message>
            <source>Tributação da Nota</source>
            <translation>Invoice Taxation</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Adicionar</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Outros Impostos</source>
            <translation>Other Taxes</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Adiciona</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Rateio de Frete</source>
            <translation>Freight Apportionment</translation>
        </message>
        <message>
            <source>Conferência</source>
            <translation>Checking</translation>
        </message>
        <message>
            <source>Financeiro</source>
            <translation>Financial</translation>
        </message>
        <message>
            <source>Distribuição de Custo</source>
            <translation>Cost Distribution</translation>
        </message>
        <message>
            <source>Cliente</source>
            <translation>Customer</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Ledger Account</translation>
        </message>
        <message>
            <source>IVA</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>Empenho Desativado!!</source>
            <translation>Commitment Deactivated!!</translation>
        </message>
        <message>
            <source>Empenho não ativado para Financeiro!!</source>
            <translation>Commitment not enabled for Finance!!</translation>
        </message>
        <message>
            <source>Objeto de Custo não esta Ativo!!</source>
            <translation>Cost Object is not Active!!</translation>
        </message>
        <message>
            <source>Modalidade de Transporte não encontrada!</source>
            <translation>Transport Mode not found!</translation>
        </message>
        <message>
            <source>Modelo do Documento inválido ou não cadastrado!</source>
            <translation>Document Model invalid or not registered!</translation>
        </message>
        <message>
            <source>Número Timbrado inválido ou não cadastrado! Por favor, verifique!</source>
            <translation>Stamp Number invalid or not registered! Please check!</translation>
        </message>
        <message>
            <source>Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?</source>
            <translation>Some taxations were changed by hand; because of this change the taxations will be processed again and the manual changes will be lost. Continue?</translation>
        </message>
        <message>
            <source>A conexão com o banco de dados foi perdida durante a gravação da nota; a gravação não foi confirmada. Os dados digitados continuam na tela.

%1</source>
            <translation>The connection to the database was lost while the invoice was being saved; the save was not confirmed. The data typed is still on the screen.

%1</translation>
        </message>
        <message>
            <source>É necessário informar o Modelo do Documento na Aba Dados! </source>
            <translation>The Document Model must be entered on the Data tab! </translation>
        </message>
        <message>
            <source>Esta nota já foi transmitida, impossível alterar sua numeração!</source>
            <translation>This invoice was already transmitted; its number cannot be changed!</translation>
        </message>
        <message>
            <source>Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota Devolução! Pois notas com esta opção são transmitidas!</source>
            <translation>Series, type or number cannot be changed when the Category prints Return Invoices! Invoices with this option are transmitted!</translation>
        </message>
        <message>
            <source>ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !</source>
            <translation>ATTENTION: There are purchase order(s) issued after the invoice issue date!</translation>
        </message>
        <message>
            <source>ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!</source>
            <translation>ATTENTION: The invoice issue date cannot be later than the entry date!</translation>
        </message>
        <message>
            <source>ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do pedido devolvido! Pedido: %1 Data Faturamento: %2</source>
            <translation>ATTENTION: The return invoice issue date cannot be earlier than the billing date of the returned order! Order: %1 Billing Date: %2</translation>
        </message>
        <message>
            <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
            <translation>Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
        </message>
        <message>
            <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
            <translation>Ledger Account invalid, not of this company or not visible in the Finance Module! It must be set up in the Chart of Accounts! </translation>
        </message>
        <message>
            <source>Não é possível alterar a categoria %1 que imprime nota, para a %2 que não imprime!</source>
            <translation>Category %1, which prints invoices, cannot be changed to %2, which does not!</translation>
        </message>
        <message>
            <source>Não é possível alterar a categoria %1 que não imprime nota, para a %2 que imprime!</source>
            <translation>Category %1, which does not print invoices, cannot be changed to %2, which does!</translation>
        </message>
        <message>
            <source>Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!</source>
            <translation>The Access Key is required for the Document Model entered!</translation>
        </message>
        <message>
            <source>Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!</source>
            <translation>Electronic Documents allow only a numeric Series, please check!</translation>
        </message>
        <message>
            <source>Estado (%1) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o Cadastro!</source>
            <translation>State (%1) of the supplier is not in the States register, please check the register!</translation>
        </message>
        <message>
            <source>É Necessário informar o Código do Orgão Sefaz para o Estado %1, Essa Código deve ser informado no Cadastro de estado!</source>
            <translation>The Sefaz Agency Code of State %1 must be entered in the States register!</translation>
        </message>
    </context>
    <context>
        <name>TextosNotasEntrada</name>
        <message>
            <source>A tela "%1" ainda não está disponível neste módulo.</source>
            <translation>The "%1" screen is not available in this module yet.</translation>
        </message>
    </context>
    <context>
        <name>brexa::invoices::TF_NotasEntrada</name>
        <message>
            <source>Notas Entrada</source>
            <translation>Incoming Invoices</translation>
        </message>
        <message>
            <source>E&amp;mpresa</source>
            <translation>Co&amp;mpany</translation>
        </message>
        <message>
            <source>* Canceladas</source>
            <translation>* Cancelled</translation>
        </message>
        <message>
            <source>* Denegadas</source>
            <translation>* Denied</translation>
        </message>
        <message>
            <source>* Fechadas</source>
            <translation>* Closed</translation>
        </message>
        <message>
            <source>Executa</source>
            <translation>Run</translation>
        </message>
        <message>
            <source>Executa Consulta</source>
            <translation>Run Query</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>a</source>
            <translation>to</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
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
            <translation>Type</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Series</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Remetente</source>
            <translation>Sender</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Company Name</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issued</translation>
        </message>
        <message>
            <source>Entrada</source>
            <translation>Entry</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>Criação</source>
            <translation>Created</translation>
        </message>
        <message>
            <source>&amp;Imprimir</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>e&amp;Doc</source>
            <translation>e&amp;Doc</translation>
        </message>
        <message>
            <source>Abrir gerenciador eDoc</source>
            <translation>Open the eDoc manager</translation>
        </message>
        <message>
            <source>&amp;Carta Correção</source>
            <translation>&amp;Correction Letter</translation>
        </message>
        <message>
            <source>Impressão da Carta de Correção</source>
            <translation>Correction Letter printing</translation>
        </message>
        <message>
            <source>&amp;Histórico</source>
            <translation>&amp;History</translation>
        </message>
        <message>
            <source>Exibir Histórico de Alteração</source>
            <translation>Show Change History</translation>
        </message>
        <message>
            <source>eDoc</source>
            <translation>eDoc</translation>
        </message>
        <message>
            <source>Carta Correção</source>
            <translation>Correction Letter</translation>
        </message>
        <message>
            <source>Histórico</source>
            <translation>History</translation>
        </message>
        <message>
            <source>Nota Fiscal de Entrada</source>
            <translation>Incoming Invoice</translation>
        </message>
        <message>
            <source>Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!</source>
            <translation>No document selected, or the document has no matching NF-e!</translation>
        </message>
        <message>
            <source>Gerenciador eDoc</source>
            <translation>eDoc Manager</translation>
        </message>
        <message>
            <source>Carta de Correção Eletrônica</source>
            <translation>Electronic Correction Letter</translation>
        </message>
        <message>
            <source>Problemas ao atualizar a quantidade de CCe´s!</source>
            <translation>Problems updating the number of CC-e!</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Histórico de Alteração</source>
            <translation>Change History</translation>
        </message>
        <message>
            <source>Impressão da Nota de Entrada</source>
            <translation>Incoming Invoice Printing</translation>
        </message>
        <message>
            <source>Não foi possível executar a impressão da nota!</source>
            <translation>The invoice could not be printed!</translation>
        </message>
    </context>
    <context>
        <name>TextosItemNota</name>
        <message>
            <source>Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor destes campos? </source>
            <translation>This item has changed in ways that may affect the ICMS Tax Base and Tax Amount fields! Do you want to recompute these fields? </translation>
        </message>
    </context>
    <context>
        <name>TextosItensNota</name>
        <message>
            <source>NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!</source>
            <translation>Unknown NCM! Please enter an NCM registered in the Fiscal Classifications!</translation>
        </message>
        <message>
            <source>Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!</source>
            <translation>Attention! The deferred ICMS percentage cannot exceed 100%. Please check!</translation>
        </message>
        <message>
            <source>Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!</source>
            <translation>Attention! The deferred ICMS percentage cannot be below 0 (zero)%. Please check!</translation>
        </message>
        <message>
            <source>Quantidade da Nota divergente da Quantidade do Lote!</source>
            <translation>The invoice quantity differs from the lot quantity!</translation>
        </message>
        <message>
            <source>Informe Base Calculo ICMS ST </source>
            <translation>Enter the ICMS ST tax base </translation>
        </message>
        <message>
            <source>Informe Aliquota ICMS ST </source>
            <translation>Enter the ICMS ST rate </translation>
        </message>
        <message>
            <source>Informe Valor ICMS ST </source>
            <translation>Enter the ICMS ST amount </translation>
        </message>
        <message>
            <source>Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!</source>
            <translation>When ICMS ST carries no credit and its amount is entered, the format is required!</translation>
        </message>
        <message>
            <source>Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!</source>
            <translation>When ICMS ST carries no credit and is computed on entry into the establishment, the tax base, rate and amount are required!</translation>
        </message>
        <message>
            <source>Quando ICMS ST Sem Aproveitamento de Crédito for informado o Formato, é Obrigatório Informar o valor de ICMS ST!</source>
            <translation>When ICMS ST carries no credit and a format is chosen, the ICMS ST amount is required!</translation>
        </message>
        <message>
            <source>Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!</source>
            <translation>Operation not allowed! The incoming-invoice category records returns by shipment invoice, so the shipment invoice is required!</translation>
        </message>
        <message>
            <source>Código Situação Tributária ICMS inválido!</source>
            <translation>Invalid ICMS tax situation code!</translation>
        </message>
        <message>
            <source>Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução.</source>
            <translation>Attention! An ICMS tax situation with a base reduction requires the reduction rate.</translation>
        </message>
        <message>
            <source>Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota.</source>
            <translation>Attention! The dual tax base requires the internal rate of the rate differential.</translation>
        </message>
    </context>
    <context>
        <name>brexa::invoices::TF_NotasEntradaDetalheItem</name>
        <message>
            <source>Detalhes Item Entrada - Suprimentos</source>
            <translation>Incoming Item Details - Supplies</translation>
        </message>
        <message>
            <source>Almoxarifado</source>
            <translation>Warehouse</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Nota Remessa</source>
            <translation>Shipment Invoice</translation>
        </message>
        <message>
            <source>Código Fabricante</source>
            <translation>Manufacturer Code</translation>
        </message>
        <message>
            <source>Aplicação Direta</source>
            <translation>Direct Use</translation>
        </message>
        <message>
            <source>Entrada</source>
            <translation>Entry</translation>
        </message>
        <message>
            <source>Distribuição Financeira</source>
            <translation>Financial Distribution</translation>
        </message>
        <message>
            <source>Lote Validade</source>
            <translation>Lot Expiry</translation>
        </message>
        <message>
            <source>A distribuição financeira do item ainda não está disponível neste módulo.</source>
            <translation>The item's financial distribution is not available in this module yet.</translation>
        </message>
        <message>
            <source>Os lotes e validades do item ainda não estão disponíveis neste módulo.</source>
            <translation>The item's lots and expiry dates are not available in this module yet.</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>Quantidade Caixas / Peças</source>
            <translation>Boxes / Pieces</translation>
        </message>
        <message>
            <source>Quantidade Compra</source>
            <translation>Purchase Quantity</translation>
        </message>
        <message>
            <source>Unidade Compra</source>
            <translation>Purchase Unit</translation>
        </message>
        <message>
            <source>Quantidade Estoque</source>
            <translation>Stock Quantity</translation>
        </message>
        <message>
            <source>Unidade Entrada</source>
            <translation>Entry Unit</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Desconto %</source>
            <translation>Discount %</translation>
        </message>
        <message>
            <source>Valor Desconto</source>
            <translation>Discount Amount</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>Valor IPI</source>
            <translation>IPI Amount</translation>
        </message>
        <message>
            <source>Valor Frete</source>
            <translation>Freight Amount</translation>
        </message>
        <message>
            <source>Estoque</source>
            <translation>Stock</translation>
        </message>
        <message>
            <source>Acréscimo %</source>
            <translation>Surcharge %</translation>
        </message>
        <message>
            <source>Valor Acréscimo</source>
            <translation>Surcharge Amount</translation>
        </message>
        <message>
            <source>Custo Médio Unitário</source>
            <translation>Average Unit Cost</translation>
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
            <translation>Taxation</translation>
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
            <translation>DIEF ST Operation</translation>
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
            <translation>VAT</translation>
        </message>
        <message>
            <source>DIFAL</source>
            <translation>DIFAL</translation>
        </message>
        <message>
            <source>Alterar o valor do imposto</source>
            <translation>Change the tax amount</translation>
        </message>
        <message>
            <source>Alterar o valor da base de cálculo</source>
            <translation>Change the tax base</translation>
        </message>
        <message>
            <source>Situação Tributária</source>
            <translation>Tax Situation</translation>
        </message>
        <message>
            <source>Alíquota</source>
            <translation>Rate</translation>
        </message>
        <message>
            <source>Redução</source>
            <translation>Reduction</translation>
        </message>
        <message>
            <source>ICMS Diferido %</source>
            <translation>Deferred ICMS %</translation>
        </message>
        <message>
            <source>Base Cálculo</source>
            <translation>Tax Base</translation>
        </message>
        <message>
            <source>Valor Imposto</source>
            <translation>Tax Amount</translation>
        </message>
        <message>
            <source>Alíquota Desoneração</source>
            <translation>Relief Rate</translation>
        </message>
        <message>
            <source>Valor Desoneração</source>
            <translation>Relief Amount</translation>
        </message>
        <message>
            <source>ICMS Destacado NF-e</source>
            <translation>ICMS Shown on NF-e</translation>
        </message>
        <message>
            <source>Diferencial de Alíquota</source>
            <translation>Rate Differential</translation>
        </message>
        <message>
            <source>Alíquota Estado Origem</source>
            <translation>Origin State Rate</translation>
        </message>
        <message>
            <source>Alíquota Interna</source>
            <translation>Internal Rate</translation>
        </message>
        <message>
            <source>Diferencial</source>
            <translation>Differential</translation>
        </message>
        <message>
            <source>Base Diferencial</source>
            <translation>Differential Base</translation>
        </message>
        <message>
            <source>Alterar o valor da base de cálculo diferencial aliquota</source>
            <translation>Change the rate differential tax base</translation>
        </message>
        <message>
            <source>Valor Diferencial</source>
            <translation>Differential Amount</translation>
        </message>
        <message>
            <source>Com Aproveitamento de Crédito</source>
            <translation>With Credit</translation>
        </message>
        <message>
            <source>Sem Aproveitamento de Crédito</source>
            <translation>Without Credit</translation>
        </message>
        <message>
            <source>Alíquota Redução</source>
            <translation>Reduction Rate</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Anulação Proporcional</source>
            <translation>Proportional Reversal</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Base de Crédito</source>
            <translation>Credit Base</translation>
        </message>
        <message>
            <source>Tipo de Crédito</source>
            <translation>Credit Type</translation>
        </message>
        <message>
            <source>Base Cálculo PIS</source>
            <translation>PIS Tax Base</translation>
        </message>
        <message>
            <source>Alíquota PIS</source>
            <translation>PIS Rate</translation>
        </message>
        <message>
            <source>Valor PIS</source>
            <translation>PIS Amount</translation>
        </message>
        <message>
            <source>Base Cálculo COFINS</source>
            <translation>COFINS Tax Base</translation>
        </message>
        <message>
            <source>Alíquota COFINS</source>
            <translation>COFINS Rate</translation>
        </message>
        <message>
            <source>Valor COFINS</source>
            <translation>COFINS Amount</translation>
        </message>
        <message>
            <source>Rubro</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Inciso</source>
            <translation>Clause</translation>
        </message>
        <message>
            <source>Casilla</source>
            <translation>Box</translation>
        </message>
        <message>
            <source>Base Calc. UF Término</source>
            <translation>Destination State Base</translation>
        </message>
        <message>
            <source>Alíquota UF Término</source>
            <translation>Destination State Rate</translation>
        </message>
        <message>
            <source>Alíq. Redução UF Término</source>
            <translation>Destination State Reduction</translation>
        </message>
        <message>
            <source>Percentual Partilha</source>
            <translation>Sharing Percentage</translation>
        </message>
        <message>
            <source>Alíquota InterEstadual</source>
            <translation>Interstate Rate</translation>
        </message>
        <message>
            <source>Valor ICMS Início</source>
            <translation>Origin ICMS Amount</translation>
        </message>
        <message>
            <source>Valor ICMS Término</source>
            <translation>Destination ICMS Amount</translation>
        </message>
        <message>
            <source>% Combate Pobreza</source>
            <translation>% Poverty Fund</translation>
        </message>
        <message>
            <source>Valor Combate Pobreza</source>
            <translation>Poverty Fund Amount</translation>
        </message>
        <message>
            <source>Calcular</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <source>Quantidade da Nota divergente da Quantidade do Lote!</source>
            <translation>The invoice quantity differs from the lot quantity!</translation>
        </message>
        <message>
            <source>Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.</source>
            <translation>Recalculate the DIFAL? The values of the DIFAL tab will be updated.</translation>
        </message>
        <message>
            <source>Código Material Fornecedor não Cadastrado !</source>
            <translation>Supplier material code not registered!</translation>
        </message>
        <message>
            <source>Almoxarifado não cadastrado ou inativo no Sistema !</source>
            <translation>Warehouse not registered or inactive!</translation>
        </message>
        <message>
            <source>Atenção! Nota Remessa não localizada. Por favor verifique.</source>
            <translation>Attention! Shipment invoice not found. Please check.</translation>
        </message>
    </context>
</TS>
