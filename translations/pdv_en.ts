<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>brexa::edocs::pdv::RegrasPDV</name>
    <message>
        <source>O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no NeverStop, por favor verifique.</source>
        <translation>The file delimiter configured in the system for CFE documents differs from the delimiter configured in NeverStop, please check.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar NFCe em Digitação!&#xd;Utilize o botão resolver caso tenha NFCe em Processamento.</source>
        <translation>Attention! Only NFCe in typing may be sent!&#xd;Use the resolve button for an NFCe in processing.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>Attention! Give the contingency reason to go on! </translation>
    </message>
    <message>
        <source>A resposta do Manager para o cupom %1 não pôde ser lida: %2</source>
        <translation>The Manager's answer for coupon %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Emission mode changed successfully to </translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Emission mode changed successfully to Contingency </translation>
    </message>
    <message>
        <source>Resposta do SAT incompleta: %1</source>
        <translation>Incomplete SAT answer: %1</translation>
    </message>
    <message>
        <source>Resposta do SAT incompleta para o cupom %1: %2</source>
        <translation>Incomplete SAT answer for coupon %1: %2</translation>
    </message>
    <message>
        <source>Data de emissão inválida na resposta do SAT para o cupom %1: %2</source>
        <translation>Invalid emission date in the SAT answer for coupon %1: %2</translation>
    </message>
    <message>
        <source>Hora de emissão inválida na resposta do SAT para o cupom %1: %2</source>
        <translation>Invalid emission time in the SAT answer for coupon %1: %2</translation>
    </message>
    <message>
        <source>Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.</source>
        <translation>The SAT communication settings are not filled in on the PDV Settings screen, SAT tab.</translation>
    </message>
    <message>
        <source>O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na brexa_pdv.parametros campo sat_delimitador.</source>
        <translation>The field delimiter used to read the answer file is not configured in brexa_pdv.parametros, field sat_delimitador.</translation>
    </message>
    <message>
        <source>O CNPJ da Software House não está parametrizado.</source>
        <translation>The software house CNPJ is not configured.</translation>
    </message>
    <message>
        <source>A versão do SAT utilizado não está parametrizada.</source>
        <translation>The SAT version in use is not configured.</translation>
    </message>
    <message>
        <source>O modelo de documento utilizado para o SAT não está parametrizado.</source>
        <translation>The document model used for the SAT is not configured.</translation>
    </message>
    <message>
        <source>A assinatura do SAT não está parametrizada.</source>
        <translation>The SAT signature is not configured.</translation>
    </message>
    <message>
        <source>A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.</source>
        <translation>The customer's state was not given. Please check that the customer's postal code is registered.</translation>
    </message>
    <message>
        <source>O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente.</source>
        <translation>The customer's town was not given. Please check the town in the customer's record.</translation>
    </message>
    <message>
        <source>O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.</source>
        <translation>The customer's district was not given. Please check the district in the customer's record.</translation>
    </message>
    <message>
        <source>O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente.</source>
        <translation>The customer's address was not given. Please check the address in the customer's record.</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::pdv::RoteiroPDV</name>
    <message>
        <source>Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: </source>
        <translation>The following error occurred while writing the log to the database: </translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Digitação&#xd;</source>
        <translation>Problems setting the NFCe situation to Typing&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Em Processamento!&#xd;</source>
        <translation>Problems setting the NFCe situation to In processing!&#xd;</translation>
    </message>
    <message>
        <source>Data de autorização inválida para o cupom %1: %2</source>
        <translation>Invalid authorisation date for coupon %1: %2</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: </source>
        <translation>The following error occurred while marking the NFCe authorised: </translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao gravar o XML de retorno: </source>
        <translation>The following error occurred while storing the returned XML: </translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Denegada!&#xd;</source>
        <translation>Problems setting the NFCe situation to Denied!&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao descartar no Manager e-Doc! </source>
        <translation>Problems discarding at the Manager e-Doc! </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!&#xd;    O ducumento NF-e está com numeração&#xd;      automática ativa no ManagerEdoc.</source>
        <translation>Attention! Operation not allowed!&#xd;    The NF-e document has automatic&#xd;      numbering active in the ManagerEdoc.</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!&#xd;    O ducumento NFC-e está com numeração&#xd;      automática ativa no ManagerEdoc.</source>
        <translation>Attention! Operation not allowed!&#xd;    The NFC-e document has automatic&#xd;      numbering active in the ManagerEdoc.</translation>
    </message>
    <message>
        <source>Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! &#xd;</source>
        <translation>Attention! The Manager eDoc found problems with this NFCe! Check! &#xd;</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "Autorizada"!</source>
        <translation>Attention! Only an electronic consumer invoice in the situation "Authorised" may be cancelled!</translation>
    </message>
    <message>
        <source>Fechamento de caixa já realizado.</source>
        <translation>Cash closing already done.</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento do Cupom! </source>
        <translation>An error occurred while cancelling the coupon! </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::pdv::TX2PDV</name>
    <message>
        <source>Cupom %1 não encontrado.</source>
        <translation>Coupon %1 not found.</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::pdv::TSAT</name>
    <message>
        <source>Erro ao atualizar o TX2!</source>
        <translation>Error updating the TX2!</translation>
    </message>
    <message>
        <source>Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT</source>
        <translation>Problem sending the CFe to the SAT: the SAT gave no answer</translation>
    </message>
    <message>
        <source>Problema ao Enviar CFe ao SAT: </source>
        <translation>Problem sending the CFe to the SAT: </translation>
    </message>
    <message>
        <source>Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.</source>
        <translation>An error occurred sending the CF-e to the SAT. The error returned follows.</translation>
    </message>
    <message>
        <source>Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT</source>
        <translation>Problem querying the CFe at the SAT: the SAT gave no answer</translation>
    </message>
    <message>
        <source>O Cupom Consultado não foi encontrado no SAT.</source>
        <translation>The queried coupon was not found at the SAT.</translation>
    </message>
    <message>
        <source>Falha ao atualizar o cupom! </source>
        <translation>Failed to update the coupon! </translation>
    </message>
</context>
</TS>
