<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>brexa::edocs::RetornoNFe</name>
    <message>
        <source>Resposta de status do Manager eDoc sem o marcador &quot;%1&quot;.</source>
        <translation>Status answer of the eDoc Manager without the marker &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! </source>
        <translation>Attention! The eDoc Manager found problems with this document! Please check! </translation>
    </message>
    <message>
        <source>A resposta não traz os campos esperados.</source>
        <translation>The answer does not bring the expected fields.</translation>
    </message>
    <message>
        <source>Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente.</source>
        <translation>Please wait for the National Sefaz to share the EPEC event and transmit the NFe again.</translation>
    </message>
    <message>
        <source>MDFe emitido em Contingência</source>
        <translation>MDFe issued in Contingency</translation>
    </message>
    <message>
        <source>NFe emitida em Contingência </source>
        <translation>NFe issued in Contingency </translation>
    </message>
    <message>
        <source>Código </source>
        <translation>Code </translation>
    </message>
    <message>
        <source>Documentos em Contingência não Autorizados: %s (Transmitir)</source>
        <translation>Contingency Documents not Authorised: %s (Transmit)</translation>
    </message>
    <message>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>Attention! Select an invoice to continue! </translation>
    </message>
    <message>
        <source>Atenção! Envio não permitido, selecione no máximo 50 NFe´s</source>
        <translation>Attention! Sending not allowed, select at most 50 NFe</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar NFe em Digitação!<byte value="xd"/>Utilize o botão resolver caso tenha NFe em Processamento.</source>
        <translation>Attention! Only NFe being typed may be sent!<byte value="xd"/>Use the resolve button for NFe in Processing.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver NFe em Processamento!<byte value="xd"/>Utilize o botão enviar caso tenha NFe em Digitação.</source>
        <translation>Attention! Only NFe in Processing may be resolved!<byte value="xd"/>Use the send button for NFe being typed.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>Attention! Enter the Contingency reason to continue! </translation>
    </message>
    <message>
        <source>Para a(s) nota(s) %1 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! </source>
        <translation>Sending e-mail is not allowed for the selected invoice(s) %1! E-mail may only be sent for Authorised or Cancelled invoices! </translation>
    </message>
    <message>
        <source>A(s) nota(s) %1 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou Canceladas! </source>
        <translation>The selected invoice(s) %1 cannot be exported! XML may only be exported for Authorised or Cancelled invoices! </translation>
    </message>
    <message>
        <source>Não é permitido a impressão dos Documentos da(s) nota(s) %1 pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! </source>
        <translation>Printing the Documents of invoice(s) %1 is not allowed: only Documents of Authorised invoices or invoices Issued in Contingency may be printed! </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RoteiroNFe</name>
    <message>
        <source>Problemas ao setar a NFe em processamento</source>
        <translation>Problems setting the NFe to processing</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe em digitação</source>
        <translation>Problems setting the NFe to typing</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe para Autorizada</source>
        <translation>Problems setting the NFe to Authorised</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFe para Denegada!</source>
        <translation>Problems setting the NFe situation to Denied!</translation>
    </message>
    <message>
        <source>Problemas na Validação</source>
        <translation>Problems in the Validation</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão para Contingência! </source>
        <translation>Problems setting the Emission mode to Contingency! </translation>
    </message>
    <message>
        <source>NFe %1: o XML do destinatário não foi obtido do Manager eDoc e não foi gravado.</source>
        <translation>NFe %1: the recipient XML was not obtained from the eDoc Manager and was not saved.</translation>
    </message>
    <message>
        <source>Problemas ao gravar o XML da NFe</source>
        <translation>Problems saving the NFe XML</translation>
    </message>
    <message>
        <source>Problemas ao descartar NFe do Manager e-Doc!</source>
        <translation>Problems discarding the NFe from the e-Doc Manager!</translation>
    </message>
    <message>
        <source>Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! </source>
        <translation>Attention! The eDoc Manager found problems with this NFe! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!</source>
        <translation>Attention! Operation not allowed!</translation>
    </message>
    <message>
        <source>    O ducumento NF-e está com numeração</source>
        <translation>    The NF-e document has numbering</translation>
    </message>
    <message>
        <source>      automática ativa no ManagerEdoc.</source>
        <translation>      set to automatic in the ManagerEdoc.</translation>
    </message>
    <message>
        <source>Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!</source>
        <translation>Please select and send the Incoming Invoice first and then the Return Invoice!</translation>
    </message>
    <message>
        <source>Montando lote de envio NFe...</source>
        <translation>Building NFe send lot...</translation>
    </message>
    <message>
        <source>NFe %1 adicionado ao lote.</source>
        <translation>NFe %1 added to the lot.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Sending Lot...waiting for the SEFAZ answer</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Processing answer...</translation>
    </message>
    <message>
        <source>NFe %1: </source>
        <translation>NFe %1: </translation>
    </message>
    <message>
        <source>Envio NFe...</source>
        <translation>Sending NFe...</translation>
    </message>
    <message>
        <source>Enviando NFe...aguardando retorno da SEFAZ</source>
        <translation>Sending NFe...waiting for the SEFAZ answer</translation>
    </message>
    <message>
        <source>Consultando NFe ...</source>
        <translation>Querying NFe ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Setting parameters ...</translation>
    </message>
    <message>
        <source>Resolvendo NFe...</source>
        <translation>Resolving NFe...</translation>
    </message>
    <message>
        <source>NFe Resolvida!!</source>
        <translation>NFe Resolved!!</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Querying Service Status...</translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Requesting mode change ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>retrieving answer ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Emission Mode successfully changed to Contingency </translation>
    </message>
    <message>
        <source>Informe o Motivo da Contingência.</source>
        <translation>Enter the Contingency Reason.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Emission Mode successfully changed to </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TF_eDoc</name>
    <message>
        <source>A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique</source>
        <translation>The emission mode must be Normal to carry out the transmissions. Please check</translation>
    </message>
    <message>
        <source>Gerenciador e-Doc</source>
        <translation>e-Doc Manager</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>NFe</translation>
    </message>
    <message>
        <source>CTe</source>
        <translation>CTe</translation>
    </message>
    <message>
        <source>NFSe</source>
        <translation>NFSe</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Loading List</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Viagem</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>MDFe</source>
        <translation>MDFe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Protocolo</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Feito por</source>
        <translation>Made by</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Disponível em uma próxima versão do gerenciador.</source>
        <translation>Available in a coming version of the manager.</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>DANFE</source>
        <translation>DANFE</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Reenvia Email</source>
        <translation>Resend Email</translation>
    </message>
    <message>
        <source>Exporta XML</source>
        <translation>Export XML</translation>
    </message>
    <message>
        <source>Inutiliza</source>
        <translation>Void</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Certificados</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <source>Comprovantes</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Encerra</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Termo Compromisso</source>
        <translation>Commitment Term</translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>FS-DA</source>
        <translation>FS-DA</translation>
    </message>
    <message>
        <source>SCAN</source>
        <translation>SCAN</translation>
    </message>
    <message>
        <source>EPEC</source>
        <translation>EPEC</translation>
    </message>
    <message>
        <source>Situação SEFAZ</source>
        <translation>SEFAZ Situation</translation>
    </message>
    <message>
        <source>Situação SCAN</source>
        <translation>SCAN Situation</translation>
    </message>
    <message>
        <source>Atualiza</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Consulta e Atualiza Status Serviço</source>
        <translation>Query and Refresh Service Status</translation>
    </message>
    <message>
        <source>Motivo Contingência</source>
        <translation>Contingency Reason</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Utilizar Gerenciador eDoc</source>
        <translation>Use eDoc Manager</translation>
    </message>
    <message>
        <source>Impressora Padrão eDoc</source>
        <translation>eDoc Default Printer</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Visualizar e Transmitir Documentos EPEC não Autorizados</source>
        <translation>View and Transmit Unauthorised EPEC Documents</translation>
    </message>
    <message>
        <source>Documentos em Contingência não Autorizados: %s (Transmitir)</source>
        <translation>Contingency Documents not Authorised: %s (Transmit)</translation>
    </message>
    <message>
        <source>Copiar Chave Acesso</source>
        <translation>Copy Access Key</translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>No electronic document (Own) to manage</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.</source>
        <translation>An error occurred while configuring the eDoc Parameters. The error returned follows below.</translation>
    </message>
    <message>
        <source>Deseja selecionar apenas as 50 primeiras NFe´s ?</source>
        <translation>Do you want to select only the first 50 NFe?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Esta operação do Gerenciador e-Doc ainda não está disponível.</source>
        <translation>This operation of the e-Doc Manager is not available yet.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.</source>
        <translation>An error occurred while running the requested process. The error returned follows below.</translation>
    </message>
    <message>
        <source>O texto TX2 não foi gravado na nota fiscal: </source>
        <translation>The TX2 text was not saved on the invoice: </translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Envio do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>Attention! &quot;The Fiscal Document cannot be Sent&quot;! Process without Control.</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Evento de Resolver&quot;! Processo sem Controle.</source>
        <translation>Attention! &quot;The Resolve Event cannot be run&quot;! Process without Control.</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>Attention! Resolve can only be used in Normal mode!</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Querying Service Status...</translation>
    </message>
    <message>
        <source>Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.</source>
        <translation>Attention! Communication failure with the eDoc Manager! Check that it is running.</translation>
    </message>
    <message>
        <source>O Modo &quot;FS-DA&quot; está desabilitado nos Parâmetros Comerciais.</source>
        <translation>The &quot;FS-DA&quot; Mode is disabled in the Commercial Parameters.</translation>
    </message>
    <message>
        <source>Deseja realmente mudar o Modo de Transmissão?</source>
        <translation>Do you really want to change the Transmission Mode?</translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!</source>
        <translation>Problems changing the Mode! Check the message in red in the Progress field!</translation>
    </message>
    <message>
        <source>Desfazer Faturamento</source>
        <translation>Undo Billing</translation>
    </message>
    <message>
        <source>Desfazer Manifestação</source>
        <translation>Undo Manifest</translation>
    </message>
    <message>
        <source>Averbar Seguro</source>
        <translation>Register Insurance</translation>
    </message>
    <message>
        <source>Inserir Condutor</source>
        <translation>Add Driver</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Reentrega</source>
        <translation>Re-delivery</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>UF Início</source>
        <translation>Start State</translation>
    </message>
    <message>
        <source>UF Fim</source>
        <translation>End State</translation>
    </message>
    <message>
        <source>DACTE</source>
        <translation>DACTE</translation>
    </message>
    <message>
        <source>DAMDFE</source>
        <translation>DAMDFE</translation>
    </message>
    <message>
        <source>Data Certificado</source>
        <translation>Certificate Date</translation>
    </message>
    <message>
        <source>Contingência</source>
        <translation>Contingency</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TX2NFe</name>
    <message>
        <source>Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969</source>
        <translation>Attention! Series %1 not allowed for a Natural Person issuer. For this kind of issuer use a series between 920 and 969</translation>
    </message>
    <message>
        <source>Validando Categoria da Nota de Entrada</source>
        <translation>Validating the Incoming Invoice Category</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na Categoria da Nota!</source>
        <translation>Attention! Operation not allowed! The Reversal Movement Type (Outgoing) must be set in the Invoice Category!</translation>
    </message>
    <message>
        <source>Categoria de Entrada: </source>
        <translation>Incoming Category: </translation>
    </message>
    <message>
        <source>Categoria da Nota de Entrada Validada!!</source>
        <translation>Incoming Invoice Category Validated!!</translation>
    </message>
    <message>
        <source>Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia %1 para o ambiente de %2.</source>
        <translation>Attention! The Payment Method Codes (16, 17, 18 and 19) will only be valid from %1 for the %2 environment.</translation>
    </message>
    <message>
        <source>Atenção! A Chave de acesso não foi gerada corretamente!</source>
        <translation>Attention! The Access key was not generated correctly!</translation>
    </message>
    <message>
        <source>Atenção! O código CSRT do responsável técnico não está configurado nesta instalação.</source>
        <translation>Attention! The technical responsible CSRT code is not configured in this installation.</translation>
    </message>
</context>
</TS>
