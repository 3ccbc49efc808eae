<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>brexa::edocs::EmailTransportadora</name>
    <message>
        <source>Enviando e-mail para Transportadora ...</source>
        <translation>Sending e-mail to the Carrier ...</translation>
    </message>
    <message>
        <source>Texto de E-mail da Transportadora (%1) não configurado!</source>
        <translation>E-mail text of the Carrier (%1) not configured!</translation>
    </message>
    <message>
        <source>Nenhum e-mail da Transportadora (%1) configurado!</source>
        <translation>No e-mail of the Carrier (%1) configured!</translation>
    </message>
    <message>
        <source>Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário</source>
        <translation>Error sending e-mail. Check the Sender and/or Recipient data</translation>
    </message>
    <message>
        <source>E-mail do Romaneio (%1) enviado para Transportadora (%2).</source>
        <translation>E-mail of the Loading List (%1) sent to the Carrier (%2).</translation>
    </message>
    <message>
        <source>Envio de email para Transportadora finalizado.</source>
        <translation>E-mail to the Carrier finished.</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RetornoMDFe</name>
    <message>
        <source>Resposta de status do Manager eDoc sem o marcador &quot;%1&quot;.</source>
        <translation>Status answer of the eDoc Manager without the marker &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Contingência</source>
        <translation>Contingency</translation>
    </message>
    <message>
        <source>Atenção! Selecione um MDFe para prosseguir! </source>
        <translation>Attention! Select an MDFe to proceed! </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar MDFe em Digitação!<byte value="xd"/>Utilize o botão resolver caso tenha MDFe em Processamento.</source>
        <translation>Attention! Only MDFe in Typing may be sent!<byte value="xd"/>Use the resolve button for MDFe in Processing.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver MDFe em Processamento!<byte value="xd"/>Utilize o botão enviar caso tenha MDFe em Digitação.</source>
        <translation>Attention! Only MDFe in Processing may be resolved!<byte value="xd"/>Use the send button for MDFe in Typing.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>Attention! Enter the Contingency reason to proceed! </translation>
    </message>
    <message>
        <source>Situação &quot;%1&quot; desconhecida na resposta do Manager eDoc.</source>
        <translation>Unknown situation &quot;%1&quot; in the eDoc Manager answer.</translation>
    </message>
    <message>
        <source>Resultado: </source>
        <translation>Result: </translation>
    </message>
    <message>
        <source>Resposta de cancelamento do Manager eDoc sem protocolo e status: %1</source>
        <translation>Cancellation answer of the eDoc Manager without protocol and status: %1</translation>
    </message>
    <message>
        <source>Envio de Manifesto Eletrônico de Documentos Fiscais</source>
        <translation>Electronic Manifest of Fiscal Documents</translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais</source>
        <translation>Attached are the XML and the PDF of the Electronic Manifest of Fiscal Documents</translation>
    </message>
    <message>
        <source>Selecione um mdfe para prosseguir!</source>
        <translation>Select an mdfe to proceed!</translation>
    </message>
    <message>
        <source>Somente é permitido alterar observações de MDFe em digitaçao!</source>
        <translation>Only observations of MDFe in typing may be changed!</translation>
    </message>
    <message>
        <source>Não é permitido o cancelamento da(s) MDFe(s) %1 pois somente é permitido o cancelamento de MDFe Autorizadas! </source>
        <translation>The MDFe(s) %1 may not be cancelled: only Authorised MDFe may be cancelled! </translation>
    </message>
    <message>
        <source>Para a(s) mdfe(s) %1 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! </source>
        <translation>The selected mdfe(s) %1 may not be e-mailed! Only Authorised or Cancelled MDFe may be e-mailed! </translation>
    </message>
    <message>
        <source>O(s) MDFe(s) %1 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! </source>
        <translation>The selected MDFe(s) %1 may not be exported! Only the XML of Authorised or Cancelled MDFe may be exported! </translation>
    </message>
    <message>
        <source>Atenção! Selecione uma MDFe para prosseguir! </source>
        <translation>Attention! Select an MDFe to proceed! </translation>
    </message>
    <message>
        <source>Os Documentos %1 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!</source>
        <translation>The Documents %1 will not be printed as they are not Authorised, Cancelled or Denied!</translation>
    </message>
    <message>
        <source>OS outros Documentos Selecionados foram impressos!</source>
        <translation>The other Selected Documents were printed!</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RoteiroMDFe</name>
    <message>
        <source>Atenção! Não foi possível transmitir MDFe: Documento %1<byte value="xd"/>Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.</source>
        <translation>Attention! The MDFe could not be sent: Document %1<byte value="xd"/>Has invoice(s) whose situation is not Authorised, Cancelled or Contingency.</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão do MDFe! </source>
        <translation>Problems setting the MDFe emission form! </translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe em processamento<byte value="xd"/></source>
        <translation>Problems setting the MDFe in processing<byte value="xd"/></translation>
    </message>
    <message>
        <source>Atenção! O MDFe não está mais em Digitação: outro usuário já o enviou.</source>
        <translation>Attention! The MDFe is no longer in Typing: another user already sent it.</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe para Autorizada<byte value="xd"/></source>
        <translation>Problems setting the MDFe to Authorised<byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe para Enerrada<byte value="xd"/></source>
        <translation>Problems setting the MDFe to Closed<byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe Cancelado<byte value="xd"/></source>
        <translation>Problems setting the MDFe Cancelled<byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe em digitação<byte value="xd"/></source>
        <translation>Problems setting the MDFe in typing<byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao setar o XML no MDFe!<byte value="xd"/></source>
        <translation>Problems storing the XML in the MDFe!<byte value="xd"/></translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Querying the Service Status...</translation>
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
        <source>Modo de Emissão alterado com sucesso para Contingência <byte value="xd"/>Informe o Motivo da Contingência.</source>
        <translation>Emission Mode successfully changed to Contingency <byte value="xd"/>Enter the Contingency Reason.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Normal</source>
        <translation>Emission Mode successfully changed to Normal</translation>
    </message>
    <message>
        <source>Problemas ao descartar MDFe do Manager e-Doc!</source>
        <translation>Problems discarding the MDFe from the e-Doc Manager!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!<byte value="xd"/>    O ducumento MDF-e está com numeração<byte value="xd"/>      automática ativa no ManagerEdoc.</source>
        <translation>Attention! Operation not permitted!<byte value="xd"/>    The MDF-e document has automatic<byte value="xd"/>      numbering active in the ManagerEdoc.</translation>
    </message>
    <message>
        <source>Montando lote de envio MDFe...</source>
        <translation>Building the MDFe send lot...</translation>
    </message>
    <message>
        <source>MDFe %1 adicionado ao lote.</source>
        <translation>MDFe %1 added to the lot.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Sending Lot...waiting for the SEFAZ answer</translation>
    </message>
    <message>
        <source>Consultando MDFe ...</source>
        <translation>Querying MDFe ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Setting parameters ...</translation>
    </message>
    <message>
        <source>Resolvendo MDFe...</source>
        <translation>Resolving MDFe...</translation>
    </message>
    <message>
        <source>MDFe Resolvido, faça as correções e transmita novamente</source>
        <translation>MDFe Resolved, make the corrections and send again</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Processing answer...</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>Attention! Resolve may only be used in Normal mode!</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only an MDFe in the &quot;Authorised&quot; situation may be cancelled!</translation>
    </message>
    <message>
        <source>Configurando Cancelamento...</source>
        <translation>Configuring Cancellation...</translation>
    </message>
    <message>
        <source>Carregando dados Cancelamento...</source>
        <translation>Loading Cancellation data...</translation>
    </message>
    <message>
        <source>Recebendo Retorno...</source>
        <translation>Receiving Answer...</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido encerrar uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only an MDFe in the &quot;Authorised&quot; situation may be closed!</translation>
    </message>
    <message>
        <source>Configurando Encerramento...</source>
        <translation>Configuring Closing...</translation>
    </message>
    <message>
        <source>Carregando dados Encerramento...</source>
        <translation>Loading Closing data...</translation>
    </message>
    <message>
        <source>Configurando a Inserção do Condutor...</source>
        <translation>Configuring the Driver Inclusion...</translation>
    </message>
    <message>
        <source>Condutor %1não localizado...</source>
        <translation>Driver %1not found...</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! A new driver may only be added to an MDFe in the &quot;Authorised&quot; situation!</translation>
    </message>
    <message>
        <source>Carregando dados Condutor...</source>
        <translation>Loading Driver data...</translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Configuring e-mail...</translation>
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
        <source>Recuperando retorno...</source>
        <translation>Retrieving answer...</translation>
    </message>
    <message>
        <source>Chave de acesso inválida: %1</source>
        <translation>Invalid access key: %1</translation>
    </message>
    <message>
        <source>Recuperando XML</source>
        <translation>Retrieving XML</translation>
    </message>
    <message>
        <source>O Manager eDoc não devolveu o XML.</source>
        <translation>The eDoc Manager returned no XML.</translation>
    </message>
    <message>
        <source>Problemas ao exportar XML!<byte value="xd"/></source>
        <translation>Problems exporting XML!<byte value="xd"/></translation>
    </message>
    <message>
        <source>O Manager eDoc respondeu um endereço de impressão de outro servidor: %1</source>
        <translation>The eDoc Manager answered a print address of another server: %1</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TF_eDoc</name>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>No (own) electronic document to manage</translation>
    </message>
    <message>
        <source>O texto TX2 não foi gravado no MDFe: </source>
        <translation>The TX2 text was not stored on the MDFe: </translation>
    </message>
    <message>
        <source>Deseja realmente Encerrar esta(s) MDFe(s)?</source>
        <translation>Do you really want to Close this/these MDFe(s)?</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o Encerramento da MDFe.<byte value="xd"/>Verifique a mensagem destacada em vermelho no campo &quot;Progresso&quot; !</source>
        <translation>An error occurred while Closing the MDFe.<byte value="xd"/>Check the message in red in the &quot;Progress&quot; field!</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>No Document Selected to be Printed!</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1</source>
        <translation>The file %1 could not be opened</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TX2MDFe</name>
    <message>
        <source>Atenção! A Chave de acesso não foi gerada corretamente!</source>
        <translation>Attention! The access key was not generated correctly!</translation>
    </message>
    <message>
        <source>Atenção! O código CSRT do responsável técnico não está configurado nesta instalação.</source>
        <translation>Attention! The technical responsible CSRT code is not configured in this installation.</translation>
    </message>
</context>
</TS>
