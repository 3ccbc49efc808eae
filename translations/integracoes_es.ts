<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Erro ao executar </source>
        <translation>Error al ejecutar </translation>
    </message>
    <message>
        <source>a resposta do serviço não é UTF-8 válido</source>
        <translation>la respuesta del servicio no es UTF-8 válido</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados.</source>
        <translation>No fue posible conectar a la base de datos.</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>URL de la API no informada.</translation>
    </message>
    <message>
        <source>Pedido não foi encontrado, Verifique.</source>
        <translation>El pedido no fue encontrado, verifique.</translation>
    </message>
    <message>
        <source>Espécie de Cobrança não configurada para Checkout Cielo, Verifique.</source>
        <translation>Especie de cobro no configurada para Checkout Cielo, verifique.</translation>
    </message>
    <message>
        <source>Retorno da API vazio. Por favor verifique.</source>
        <translation>Respuesta de la API vacía. Por favor verifique.</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não é um JSON válido: %2</source>
        <translation>%1: la respuesta del servicio no es un JSON válido: %2</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não é um objeto JSON.</source>
        <translation>%1: la respuesta del servicio no es un objeto JSON.</translation>
    </message>
    <message>
        <source>%1: o campo "%2" da resposta tem um tipo inesperado.</source>
        <translation>%1: el campo "%2" de la respuesta tiene un tipo inesperado.</translation>
    </message>
    <message>
        <source>%1: o valor "%2" da resposta é inválido: %3</source>
        <translation>%1: el valor "%2" de la respuesta es inválido: %3</translation>
    </message>
    <message>
        <source>%1: a data "%2" da resposta não pôde ser lida: %3</source>
        <translation>%1: la fecha "%2" de la respuesta no pudo leerse: %3</translation>
    </message>
    <message>
        <source>%1: o campo "%2" da resposta excede %3 caracteres.</source>
        <translation>%1: el campo "%2" de la respuesta excede %3 caracteres.</translation>
    </message>
    <message>
        <source>Falha ao gerar o Token de Autenticação.</source>
        <translation>Falla al generar el token de autenticación.</translation>
    </message>
    <message>
        <source>A resposta não traz "access_token" e "expires_in".</source>
        <translation>La respuesta no trae "access_token" y "expires_in".</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não traz o "id" do link.</source>
        <translation>%1: la respuesta del servicio no trae el "id" del enlace.</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não traz o pagamento ("payment").</source>
        <translation>%1: la respuesta del servicio no trae el pago ("payment").</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não traz pedidos ("orders").</source>
        <translation>%1: la respuesta del servicio no trae pedidos ("orders").</translation>
    </message>
    <message>
        <source>%1: a resposta do serviço não traz um "status" numérico.</source>
        <translation>%1: la respuesta del servicio no trae un "status" numérico.</translation>
    </message>
    <message>
        <source>Transação em processamento</source>
        <translation>Transacción en procesamiento</translation>
    </message>
    <message>
        <source>Transação não autorizada</source>
        <translation>Transacción no autorizada</translation>
    </message>
    <message>
        <source>Transação expirada</source>
        <translation>Transacción expirada</translation>
    </message>
    <message>
        <source>Transação cancelada pelo logista</source>
        <translation>Transacción cancelada por el comercio</translation>
    </message>
    <message>
        <source>Transação cancelada pelo cliente</source>
        <translation>Transacción cancelada por el cliente</translation>
    </message>
    <message>
        <source>Erro ao capturar a transação: </source>
        <translation>Error al capturar la transacción: </translation>
    </message>
    <message>
        <source>"%1" não é um número inteiro de centavos</source>
        <translation>"%1" no es un número entero de centavos</translation>
    </message>
    <message>
        <source>"%1" excede o maior valor aceito</source>
        <translation>"%1" excede el mayor valor aceptado</translation>
    </message>
    <message>
        <source>Identificador inválido para o Checkout: %1</source>
        <translation>Identificador inválido para el Checkout: %1</translation>
    </message>
    <message>
        <source>ID Link Checkout Cielo não localizado, Verifique.</source>
        <translation>ID del enlace de Checkout Cielo no encontrado, verifique.</translation>
    </message>
    <message>
        <source>A Transação já está cancelado no sistema Cielo, Verifique.</source>
        <translation>La transacción ya está cancelada en el sistema Cielo, verifique.</translation>
    </message>
    <message>
        <source>O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.</source>
        <translation>El valor total de la factura es mayor que el valor enviado para pago con tarjeta de crédito, verifique.</translation>
    </message>
    <message>
        <source>Recurso %1 não habilitado na API do Checkout: o link de pagamento não foi excluído.</source>
        <translation>Recurso %1 no habilitado en la API del Checkout: el enlace de pago no fue eliminado.</translation>
    </message>
    <message>
        <source>Redirecionamento recusado de %1 para %2</source>
        <translation>Redirección rechazada de %1 a %2</translation>
    </message>
    <message>
        <source>Endereço inválido do serviço: %1</source>
        <translation>Dirección inválida del servicio: %1</translation>
    </message>
    <message>
        <source>Esta estação não tem suporte a TLS (%1).</source>
        <translation>Esta estación no tiene soporte para TLS (%1).</translation>
    </message>
    <message>
        <source>O certificado do servidor não foi aceito (%1): %2</source>
        <translation>El certificado del servidor no fue aceptado (%1): %2</translation>
    </message>
    <message>
        <source>Conexão recusada (%1).</source>
        <translation>Conexión rechazada (%1).</translation>
    </message>
    <message>
        <source>Falha na comunicação com o serviço (%1): %2</source>
        <translation>Falla en la comunicación con el servicio (%1): %2</translation>
    </message>
    <message>
        <source>O serviço não respondeu em %1 segundos (%2).</source>
        <translation>El servicio no respondió en %1 segundos (%2).</translation>
    </message>
    <message>
        <source>A resposta do serviço excede %1 MB e foi recusada (%2).</source>
        <translation>La respuesta del servicio excede %1 MB y fue rechazada (%2).</translation>
    </message>
    <message>
        <source>Falha na comunicação com o serviço (%1): a conexão foi encerrada antes da resposta completa.</source>
        <translation>Falla en la comunicación con el servicio (%1): la conexión se cerró antes de la respuesta completa.</translation>
    </message>
    <message>
        <source>A resposta do serviço não é uma resposta HTTP válida (%1): %2</source>
        <translation>La respuesta del servicio no es una respuesta HTTP válida (%1): %2</translation>
    </message>
    <message>
        <source>Atenção Json fora do padrão esperado pelo Vexlanta ERP! Campos esperados: status e message, por favor verifique!</source>
        <translation>¡Atención! JSON fuera del estándar esperado por Vexlanta ERP. Campos esperados: status y message, ¡por favor verifique!</translation>
    </message>
    <message>
        <source>Identificador de integração inválido: %1</source>
        <translation>Identificador de integración inválido: %1</translation>
    </message>
    <message>
        <source>403 : Permissão negada</source>
        <translation>403 : Permiso denegado</translation>
    </message>
    <message>
        <source>%1 (linha %2, coluna %3)</source>
        <translation>%1 (línea %2, columna %3)</translation>
    </message>
    <message>
        <source>texto após o fim do JSON</source>
        <translation>texto después del fin del JSON</translation>
    </message>
    <message>
        <source>JSON aninhado demais</source>
        <translation>JSON anidado en exceso</translation>
    </message>
    <message>
        <source>fim inesperado do texto</source>
        <translation>fin inesperado del texto</translation>
    </message>
    <message>
        <source>valor JSON esperado</source>
        <translation>se esperaba un valor JSON</translation>
    </message>
    <message>
        <source>número inválido</source>
        <translation>número inválido</translation>
    </message>
    <message>
        <source>texto sem aspas de fechamento</source>
        <translation>texto sin comillas de cierre</translation>
    </message>
    <message>
        <source>caractere de controle dentro de um texto</source>
        <translation>carácter de control dentro de un texto</translation>
    </message>
    <message>
        <source>par substituto incompleto</source>
        <translation>par sustituto incompleto</translation>
    </message>
    <message>
        <source>escape inválido</source>
        <translation>escape inválido</translation>
    </message>
    <message>
        <source>escape \u incompleto</source>
        <translation>escape \u incompleto</translation>
    </message>
    <message>
        <source>escape \u inválido</source>
        <translation>escape \u inválido</translation>
    </message>
    <message>
        <source>',' ou ']' esperado</source>
        <translation>se esperaba ',' o ']'</translation>
    </message>
    <message>
        <source>nome de campo esperado</source>
        <translation>se esperaba un nombre de campo</translation>
    </message>
    <message>
        <source>':' esperado</source>
        <translation>se esperaba ':'</translation>
    </message>
    <message>
        <source>',' ou '}' esperado</source>
        <translation>se esperaba ',' o '}'</translation>
    </message>
    <message>
        <source>texto não é UTF-8 válido</source>
        <translation>el texto no es UTF-8 válido</translation>
    </message>
    <message>
        <source>Não foi encontrado o item para a Reclassificacao informada: </source>
        <translation>No se encontró el ítem para la reclasificación informada: </translation>
    </message>
    <message>
        <source>%1Response sem resultado.</source>
        <translation>%1Response sin resultado.</translation>
    </message>
    <message>
        <source>A Senha do webservice não está parametrizado!</source>
        <translation>¡La contraseña del webservice no está configurada!</translation>
    </message>
    <message>
        <source>A resposta do serviço de monitoramento não é um XML válido (linha %1, coluna %2): %3</source>
        <translation>La respuesta del servicio de monitoreo no es un XML válido (línea %1, columna %2): %3</translation>
    </message>
    <message>
        <source>A série &quot;%1&quot; da nota %2 não é um número.</source>
        <translation>La serie &quot;%1&quot; de la factura %2 no es un número.</translation>
    </message>
    <message>
        <source>Falha no envio do XML. Erro: </source>
        <translation>Falla en el envío del XML. Error: </translation>
    </message>
    <message>
        <source>O Usuário do webservice não está parametrizado!</source>
        <translation>¡El usuario del webservice no está configurado!</translation>
    </message>
    <message>
        <source>O identificador &quot;%1&quot; não é um número de romaneio.</source>
        <translation>El identificador &quot;%1&quot; no es un número de romaneo.</translation>
    </message>
    <message>
        <source>O serviço de monitoramento recusou a chamada: %1</source>
        <translation>El servicio de monitoreo rechazó la llamada: %1</translation>
    </message>
    <message>
        <source>O serviço de monitoramento respondeu HTTP %1 sem conteúdo.</source>
        <translation>El servicio de monitoreo respondió HTTP %1 sin contenido.</translation>
    </message>
    <message>
        <source>O serviço de monitoramento respondeu HTTP %1.</source>
        <translation>El servicio de monitoreo respondió HTTP %1.</translation>
    </message>
    <message>
        <source>Resposta inesperada do serviço de monitoramento (linha %1, coluna %2): %3</source>
        <translation>Respuesta inesperada del servicio de monitoreo (línea %1, columna %2): %3</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado para gravar o cancelamento.</source>
        <translation>Romaneo %1 no encontrado para grabar la cancelación.</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado para gravar o envio.</source>
        <translation>Romaneo %1 no encontrado para grabar el envío.</translation>
    </message>
    <message>
        <source>URL do webservice não está parametrizado!</source>
        <translation>¡La URL del webservice no está configurada!</translation>
    </message>
    <message>
        <source>a resposta não tem Id.</source>
        <translation>la respuesta no tiene Id.</translation>
    </message>
    <message>
        <source>esperava %1Response e veio %2.</source>
        <translation>se esperaba %1Response y llegó %2.</translation>
    </message>
    <message>
        <source>esperava %1Result e veio %2.</source>
        <translation>se esperaba %1Result y llegó %2.</translation>
    </message>
    <message>
        <source>falha sem descrição</source>
        <translation>falla sin descripción</translation>
    </message>
    <message>
        <source>nenhum elemento.</source>
        <translation>ningún elemento.</translation>
    </message>
    <message>
        <source>o Id &quot;%1&quot; não é um número inteiro.</source>
        <translation>el Id &quot;%1&quot; no es un número entero.</translation>
    </message>
    <message>
        <source>o corpo do envelope está vazio.</source>
        <translation>el cuerpo del sobre está vacío.</translation>
    </message>
    <message>
        <source>o elemento raiz não é um envelope SOAP.</source>
        <translation>el elemento raíz no es un sobre SOAP.</translation>
    </message>
    <message>
        <source>o envelope não tem corpo.</source>
        <translation>el sobre no tiene cuerpo.</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado com empresa, cidade, região de venda e parâmetros para o monitoramento de viagem.</source>
        <translation>Romaneo %1 no encontrado con empresa, ciudad, región de venta y parámetros para el monitoreo de viaje.</translation>
    </message>
    <message>
        <source>a viagem %1 foi aceita pelo monitoramento, mas o romaneio %2 não pôde ser gravado: %3</source>
        <translation>el viaje %1 fue aceptado por el monitoreo, pero el romaneo %2 no pudo ser grabado: %3</translation>
    </message>
    <message>
        <source> Pedido: </source>
        <translation> Pedido: </translation>
    </message>
    <message>
        <source>%1 tem caracteres fora da página de código da biblioteca.</source>
        <translation>%1 tiene caracteres fuera de la página de códigos de la biblioteca.</translation>
    </message>
    <message>
        <source>DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.</source>
        <translation>¡DLLSafeTrace no encontrada en la raíz de la aplicación! Por favor verifique.</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar la notificación. Error: </translation>
    </message>
    <message>
        <source>Erro na geração dos dados de Integração Safe Trace: </source>
        <translation>Error en la generación de los datos de integración Safe Trace: </translation>
    </message>
    <message>
        <source>Erro na gravação do XML de Integração Safe Trace </source>
        <translation>Error al grabar el XML de integración Safe Trace </translation>
    </message>
    <message>
        <source>Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - </source>
        <translation>Error al grabar el XML de integración Safe Trace - Serialización de los datos - </translation>
    </message>
    <message>
        <source>Falha ao enviar o XML de Integração Safe Trace para o romanenio &lt;SEQUENCIAL_ROMANEIO&gt;.</source>
        <translation>Falla al enviar el XML de integración Safe Trace del romaneo &lt;SEQUENCIAL_ROMANEIO&gt;.</translation>
    </message>
    <message>
        <source>Falha envio/estrutura Integração Safe Trace</source>
        <translation>Falla de envío/estructura integración Safe Trace</translation>
    </message>
    <message>
        <source>Falha na comunicação com o WebService Safe Trace </source>
        <translation>Falla en la comunicación con el WebService Safe Trace </translation>
    </message>
    <message>
        <source>O peso %1 não cabe no formato do serviço (até 9,999.999).</source>
        <translation>El peso %1 no cabe en el formato del servicio (hasta 9,999.999).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido para %2.</source>
        <translation>&quot;%1&quot; no es un número válido para %2.</translation>
    </message>
    <message>
        <source>a biblioteca não exporta envioXML.</source>
        <translation>la biblioteca no exporta envioXML.</translation>
    </message>
    <message>
        <source>a senha</source>
        <translation>la contraseña</translation>
    </message>
    <message>
        <source>o CNPJ da propriedade</source>
        <translation>el CNPJ de la propiedad</translation>
    </message>
    <message>
        <source>o CNPJ do destinatário</source>
        <translation>el CNPJ del destinatario</translation>
    </message>
    <message>
        <source>o CNPJ do frigorífico</source>
        <translation>el CNPJ del frigorífico</translation>
    </message>
    <message>
        <source>o código do produto</source>
        <translation>el código del producto</translation>
    </message>
    <message>
        <source>o endereço</source>
        <translation>la dirección</translation>
    </message>
    <message>
        <source>o usuário</source>
        <translation>el usuario</translation>
    </message>
    <message>
        <source>O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!</source>
        <translation>¡El e-mail del destinatario de la notificación en caso de falla de envío/estructura no está configurado!</translation>
    </message>
</context>
</TS>
