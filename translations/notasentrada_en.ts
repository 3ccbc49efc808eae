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
</TS>
