<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Erro ao executar </source>
        <translation>Error executing </translation>
    </message>
    <message>
        <source>a resposta do serviço não é UTF-8 válido</source>
        <translation>the service reply is not valid UTF-8</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados.</source>
        <translation>Could not connect to the database.</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>API URL not provided.</translation>
    </message>
    <message>
        <source>Pedido não foi encontrado, Verifique.</source>
        <translation>The order was not found, please check.</translation>
    </message>
    <message>
        <source>Espécie de Cobrança não configurada para Checkout Cielo, Verifique.</source>
        <translation>Charging species not configured for Cielo Checkout, please check.</translation>
    </message>
    <message>
        <source>Retorno da API vazio. Por favor verifique.</source>
        <translation>Empty API reply. Please check.</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não é um JSON válido: %2</source>
        <translation>%1: the service reply is not valid JSON: %2</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não é um objeto JSON.</source>
        <translation>%1: the service reply is not a JSON object.</translation>
    </message>
    <message>
        <source>%1: o campo "%2" da resposta tem um tipo inesperado.</source>
        <translation>%1: the reply field "%2" has an unexpected type.</translation>
    </message>
    <message>
        <source>%1: o valor "%2" da resposta é inválido: %3</source>
        <translation>%1: the reply value "%2" is invalid: %3</translation>
    </message>
    <message>
        <source>%1: a data "%2" da resposta não pôde ser lida: %3</source>
        <translation>%1: the reply date "%2" could not be read: %3</translation>
    </message>
    <message>
        <source>%1: o campo "%2" da resposta excede %3 caracteres.</source>
        <translation>%1: the reply field "%2" exceeds %3 characters.</translation>
    </message>
    <message>
        <source>Falha ao gerar o Token de Autenticação.</source>
        <translation>Failed to generate the authentication token.</translation>
    </message>
    <message>
        <source>A resposta não traz "access_token" e "expires_in".</source>
        <translation>The reply lacks "access_token" and "expires_in".</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não traz o "id" do link.</source>
        <translation>%1: the service reply lacks the link's "id".</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não traz o pagamento ("payment").</source>
        <translation>%1: the service reply lacks the payment ("payment").</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não traz pedidos ("orders").</source>
        <translation>%1: the service reply lacks orders ("orders").</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não traz um "status" numérico.</source>
        <translation>%1: the service reply lacks a numeric "status".</translation>
    </message>
    <message>
        <source>Transação em processamento</source>
        <translation>Transaction being processed</translation>
    </message>
    <message>
        <source>Transação não autorizada</source>
        <translation>Transaction not authorised</translation>
    </message>
    <message>
        <source>Transação expirada</source>
        <translation>Transaction expired</translation>
    </message>
    <message>
        <source>Transação cancelada pelo logista</source>
        <translation>Transaction cancelled by the merchant</translation>
    </message>
    <message>
        <source>Transação cancelada pelo cliente</source>
        <translation>Transaction cancelled by the customer</translation>
    </message>
    <message>
        <source>Erro ao capturar a transação: </source>
        <translation>Error capturing the transaction: </translation>
    </message>
    <message>
        <source>"%1" não é um número inteiro de centavos</source>
        <translation>"%1" is not a whole number of cents</translation>
    </message>
    <message>
        <source>"%1" excede o maior valor aceito</source>
        <translation>"%1" exceeds the largest accepted value</translation>
    </message>
    <message>
        <source>Identificador inválido para o Checkout: %1</source>
        <translation>Invalid identifier for the Checkout: %1</translation>
    </message>
    <message>
        <source>ID Link Checkout Cielo não localizado, Verifique.</source>
        <translation>Cielo Checkout link ID not found, please check.</translation>
    </message>
    <message>
        <source>A Transação já está cancelado no sistema Cielo, Verifique.</source>
        <translation>The transaction is already cancelled in the Cielo system, please check.</translation>
    </message>
    <message>
        <source>O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.</source>
        <translation>The invoice total is greater than the amount sent for credit card payment, please check.</translation>
    </message>
    <message>
        <source>Recurso %1 não habilitado na API do Checkout: o link de pagamento não foi excluído.</source>
        <translation>Resource %1 is not enabled in the Checkout API: the payment link was not deleted.</translation>
    </message>
    <message>
        <source>Redirecionamento recusado de %1 para %2</source>
        <translation>Redirect refused from %1 to %2</translation>
    </message>
    <message>
        <source>Endereço inválido do serviço: %1</source>
        <translation>Invalid service address: %1</translation>
    </message>
    <message>
        <source>Esta estação não tem suporte a TLS (%1).</source>
        <translation>This workstation has no TLS support (%1).</translation>
    </message>
    <message>
        <source>O certificado do servidor não foi aceito (%1): %2</source>
        <translation>The server certificate was not accepted (%1): %2</translation>
    </message>
    <message>
        <source>Conexão recusada (%1).</source>
        <translation>Connection refused (%1).</translation>
    </message>
    <message>
        <source>Falha na comunicação com o serviço (%1): %2</source>
        <translation>Communication with the service failed (%1): %2</translation>
    </message>
    <message>
        <source>O serviço não respondeu em %1 segundos (%2).</source>
        <translation>The service did not answer within %1 seconds (%2).</translation>
    </message>
    <message>
        <source>A resposta do serviço excede %1 MB e foi recusada (%2).</source>
        <translation>The service reply exceeds %1 MB and was refused (%2).</translation>
    </message>
    <message>
        <source>Falha na comunicação com o serviço (%1): a conexão foi encerrada antes da resposta completa.</source>
        <translation>Communication with the service failed (%1): the connection closed before the reply was complete.</translation>
    </message>
    <message>
        <source>A resposta do serviço não é uma resposta HTTP válida (%1): %2</source>
        <translation>The service reply is not a valid HTTP reply (%1): %2</translation>
    </message>
    <message>
        <source>Atenção Json fora do padrão esperado pelo Vexlanta ERP! Campos esperados: status e message, por favor verifique!</source>
        <translation>Attention: JSON outside the format expected by Vexlanta ERP! Expected fields: status and message, please check!</translation>
    </message>
    <message>
        <source>Identificador de integração inválido: %1</source>
        <translation>Invalid integration identifier: %1</translation>
    </message>
    <message>
        <source>403 : Permissão negada</source>
        <translation>403 : Permission denied</translation>
    </message>
    <message>
        <source>%1 (linha %2, coluna %3)</source>
        <translation>%1 (line %2, column %3)</translation>
    </message>
    <message>
        <source>texto após o fim do JSON</source>
        <translation>text after the end of the JSON</translation>
    </message>
    <message>
        <source>JSON aninhado demais</source>
        <translation>JSON nested too deeply</translation>
    </message>
    <message>
        <source>fim inesperado do texto</source>
        <translation>unexpected end of text</translation>
    </message>
    <message>
        <source>valor JSON esperado</source>
        <translation>JSON value expected</translation>
    </message>
    <message>
        <source>número inválido</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>texto sem aspas de fechamento</source>
        <translation>text without closing quotes</translation>
    </message>
    <message>
        <source>caractere de controle dentro de um texto</source>
        <translation>control character inside a text</translation>
    </message>
    <message>
        <source>par substituto incompleto</source>
        <translation>incomplete surrogate pair</translation>
    </message>
    <message>
        <source>escape inválido</source>
        <translation>invalid escape</translation>
    </message>
    <message>
        <source>escape \u incompleto</source>
        <translation>incomplete \u escape</translation>
    </message>
    <message>
        <source>escape \u inválido</source>
        <translation>invalid \u escape</translation>
    </message>
    <message>
        <source>',' ou ']' esperado</source>
        <translation>',' or ']' expected</translation>
    </message>
    <message>
        <source>nome de campo esperado</source>
        <translation>field name expected</translation>
    </message>
    <message>
        <source>':' esperado</source>
        <translation>':' expected</translation>
    </message>
    <message>
        <source>',' ou '}' esperado</source>
        <translation>',' or '}' expected</translation>
    </message>
    <message>
        <source>texto não é UTF-8 válido</source>
        <translation>text is not valid UTF-8</translation>
    </message>
    <message>
        <source>Não foi encontrado o item para a Reclassificacao informada: </source>
        <translation>No item was found for the given reclassification: </translation>
    </message>
    <message>
        <source>%1Response sem resultado.</source>
        <translation>%1Response without a result.</translation>
    </message>
    <message>
        <source>A Senha do webservice não está parametrizado!</source>
        <translation>The web service password is not configured!</translation>
    </message>
    <message>
        <source>A resposta do serviço de monitoramento não é um XML válido (linha %1, coluna %2): %3</source>
        <translation>The monitoring service's answer is not valid XML (line %1, column %2): %3</translation>
    </message>
    <message>
        <source>A série &quot;%1&quot; da nota %2 não é um número.</source>
        <translation>The series &quot;%1&quot; of invoice %2 is not a number.</translation>
    </message>
    <message>
        <source>Falha no envio do XML. Erro: </source>
        <translation>Failure sending the XML. Error: </translation>
    </message>
    <message>
        <source>O Usuário do webservice não está parametrizado!</source>
        <translation>The web service user is not configured!</translation>
    </message>
    <message>
        <source>O identificador &quot;%1&quot; não é um número de romaneio.</source>
        <translation>The identifier &quot;%1&quot; is not a loading manifest number.</translation>
    </message>
    <message>
        <source>O serviço de monitoramento recusou a chamada: %1</source>
        <translation>The monitoring service refused the call: %1</translation>
    </message>
    <message>
        <source>O serviço de monitoramento respondeu HTTP %1 sem conteúdo.</source>
        <translation>The monitoring service answered HTTP %1 without content.</translation>
    </message>
    <message>
        <source>O serviço de monitoramento respondeu HTTP %1.</source>
        <translation>The monitoring service answered HTTP %1.</translation>
    </message>
    <message>
        <source>Resposta inesperada do serviço de monitoramento (linha %1, coluna %2): %3</source>
        <translation>Unexpected answer of the monitoring service (line %1, column %2): %3</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado para gravar o cancelamento.</source>
        <translation>Loading manifest %1 not found to record the cancellation.</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado para gravar o envio.</source>
        <translation>Loading manifest %1 not found to record the sending.</translation>
    </message>
    <message>
        <source>URL do webservice não está parametrizado!</source>
        <translation>The web service URL is not configured!</translation>
    </message>
    <message>
        <source>a resposta não tem Id.</source>
        <translation>the answer has no Id.</translation>
    </message>
    <message>
        <source>esperava %1Response e veio %2.</source>
        <translation>expected %1Response and got %2.</translation>
    </message>
    <message>
        <source>esperava %1Result e veio %2.</source>
        <translation>expected %1Result and got %2.</translation>
    </message>
    <message>
        <source>falha sem descrição</source>
        <translation>failure without description</translation>
    </message>
    <message>
        <source>nenhum elemento.</source>
        <translation>no element.</translation>
    </message>
    <message>
        <source>o Id &quot;%1&quot; não é um número inteiro.</source>
        <translation>the Id &quot;%1&quot; is not an integer.</translation>
    </message>
    <message>
        <source>o corpo do envelope está vazio.</source>
        <translation>the envelope's body is empty.</translation>
    </message>
    <message>
        <source>o elemento raiz não é um envelope SOAP.</source>
        <translation>the root element is not a SOAP envelope.</translation>
    </message>
    <message>
        <source>o envelope não tem corpo.</source>
        <translation>the envelope has no body.</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado com empresa, cidade, região de venda e parâmetros para o monitoramento de viagem.</source>
        <translation>Loading manifest %1 not found with company, city, sales region and settings for trip monitoring.</translation>
    </message>
    <message>
        <source>a viagem %1 foi aceita pelo monitoramento, mas o romaneio %2 não pôde ser gravado: %3</source>
        <translation>trip %1 was accepted by the monitoring service, but loading manifest %2 could not be recorded: %3</translation>
    </message>
    <message>
        <source> Pedido: </source>
        <translation> Order: </translation>
    </message>
    <message>
        <source>%1 tem caracteres fora da página de código da biblioteca.</source>
        <translation>%1 has characters outside the library's code page.</translation>
    </message>
    <message>
        <source>DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.</source>
        <translation>DLLSafeTrace not found in the application's folder! Please check.</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error creating the notification. Error: </translation>
    </message>
    <message>
        <source>Erro na geração dos dados de Integração Safe Trace: </source>
        <translation>Error building the Safe Trace integration data: </translation>
    </message>
    <message>
        <source>Erro na gravação do XML de Integração Safe Trace </source>
        <translation>Error recording the Safe Trace integration XML </translation>
    </message>
    <message>
        <source>Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - </source>
        <translation>Error recording the Safe Trace integration XML - Data serialisation - </translation>
    </message>
    <message>
        <source>Falha ao enviar o XML de Integração Safe Trace para o romanenio &lt;SEQUENCIAL_ROMANEIO&gt;.</source>
        <translation>Failure sending the Safe Trace integration XML of loading manifest &lt;SEQUENCIAL_ROMANEIO&gt;.</translation>
    </message>
    <message>
        <source>Falha envio/estrutura Integração Safe Trace</source>
        <translation>Safe Trace integration sending/structure failure</translation>
    </message>
    <message>
        <source>Falha na comunicação com o WebService Safe Trace </source>
        <translation>Failure communicating with the Safe Trace web service </translation>
    </message>
    <message>
        <source>O peso %1 não cabe no formato do serviço (até 9,999.999).</source>
        <translation>Weight %1 does not fit the service's format (up to 9,999.999).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido para %2.</source>
        <translation>&quot;%1&quot; is not a valid number for %2.</translation>
    </message>
    <message>
        <source>a biblioteca não exporta envioXML.</source>
        <translation>the library does not export envioXML.</translation>
    </message>
    <message>
        <source>a senha</source>
        <translation>the password</translation>
    </message>
    <message>
        <source>o CNPJ da propriedade</source>
        <translation>the property's CNPJ</translation>
    </message>
    <message>
        <source>o CNPJ do destinatário</source>
        <translation>the recipient's CNPJ</translation>
    </message>
    <message>
        <source>o CNPJ do frigorífico</source>
        <translation>the plant's CNPJ</translation>
    </message>
    <message>
        <source>o código do produto</source>
        <translation>the product code</translation>
    </message>
    <message>
        <source>o endereço</source>
        <translation>the address</translation>
    </message>
    <message>
        <source>o usuário</source>
        <translation>the user</translation>
    </message>
    <message>
        <source>O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!</source>
        <translation>The e-mail recipient of the notification on a sending/structure failure is not configured!</translation>
    </message>
</context>
</TS>
