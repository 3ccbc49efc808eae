<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>brexa::edocs::pdv::RegrasPDV</name>
    <message>
        <source>O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no NeverStop, por favor verifique.</source>
        <translation>El delimitador de archivo para documentos de tipo CFE configurado en el sistema es distinto del delimitador configurado en NeverStop, verifíquelo.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar NFCe em Digitação!&#xd;Utilize o botão resolver caso tenha NFCe em Processamento.</source>
        <translation>¡Atención! ¡Solo se permite enviar NFCe en digitación!&#xd;Utilice el botón resolver si tiene NFCe en procesamiento.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>¡Atención! ¡Informe el motivo de la contingencia para continuar! </translation>
    </message>
    <message>
        <source>A resposta do Manager para o cupom %1 não pôde ser lida: %2</source>
        <translation>No se pudo leer la respuesta del Manager para el cupón %1: %2</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Modo de emisión cambiado con éxito a </translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Modo de emisión cambiado con éxito a Contingencia </translation>
    </message>
    <message>
        <source>Resposta do SAT incompleta: %1</source>
        <translation>Respuesta del SAT incompleta: %1</translation>
    </message>
    <message>
        <source>Resposta do SAT incompleta para o cupom %1: %2</source>
        <translation>Respuesta del SAT incompleta para el cupón %1: %2</translation>
    </message>
    <message>
        <source>Data de emissão inválida na resposta do SAT para o cupom %1: %2</source>
        <translation>Fecha de emisión inválida en la respuesta del SAT para el cupón %1: %2</translation>
    </message>
    <message>
        <source>Hora de emissão inválida na resposta do SAT para o cupom %1: %2</source>
        <translation>Hora de emisión inválida en la respuesta del SAT para el cupón %1: %2</translation>
    </message>
    <message>
        <source>Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.</source>
        <translation>Los parámetros de comunicación del SAT no están informados en la pantalla Parámetros de PDV, pestaña SAT.</translation>
    </message>
    <message>
        <source>O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na brexa_pdv.parametros campo sat_delimitador.</source>
        <translation>El delimitador de campo usado para leer el archivo de retorno no está configurado en brexa_pdv.parametros, campo sat_delimitador.</translation>
    </message>
    <message>
        <source>O CNPJ da Software House não está parametrizado.</source>
        <translation>El CNPJ de la Software House no está parametrizado.</translation>
    </message>
    <message>
        <source>A versão do SAT utilizado não está parametrizada.</source>
        <translation>La versión del SAT utilizado no está parametrizada.</translation>
    </message>
    <message>
        <source>O modelo de documento utilizado para o SAT não está parametrizado.</source>
        <translation>El modelo de documento utilizado para el SAT no está parametrizado.</translation>
    </message>
    <message>
        <source>A assinatura do SAT não está parametrizada.</source>
        <translation>La firma del SAT no está parametrizada.</translation>
    </message>
    <message>
        <source>A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.</source>
        <translation>No se informó el estado del cliente. Verifique si el código postal del cliente está registrado.</translation>
    </message>
    <message>
        <source>O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente.</source>
        <translation>No se informó el municipio del cliente. Verifique si el municipio está informado en el registro del cliente.</translation>
    </message>
    <message>
        <source>O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.</source>
        <translation>No se informó el barrio del cliente. Verifique si el barrio está informado en el registro del cliente.</translation>
    </message>
    <message>
        <source>O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente.</source>
        <translation>No se informó la dirección del cliente. Verifique si la dirección está informada en el registro del cliente.</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::pdv::RoteiroPDV</name>
    <message>
        <source>Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: </source>
        <translation>Ocurrió el siguiente error al intentar generar el registro en la base de datos: </translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Digitação&#xd;</source>
        <translation>Problemas al cambiar la situación de la NFCe a Digitación&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Em Processamento!&#xd;</source>
        <translation>¡Problemas al cambiar la situación de la NFCe a En procesamiento!&#xd;</translation>
    </message>
    <message>
        <source>Data de autorização inválida para o cupom %1: %2</source>
        <translation>Fecha de autorización inválida para el cupón %1: %2</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: </source>
        <translation>Ocurrió el siguiente error al marcar la NFCe como autorizada: </translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao gravar o XML de retorno: </source>
        <translation>Ocurrió el siguiente error al grabar el XML de retorno: </translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Denegada!&#xd;</source>
        <translation>¡Problemas al cambiar la situación de la NFCe a Denegada!&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao descartar no Manager e-Doc! </source>
        <translation>¡Problemas al descartar en el Manager e-Doc! </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!&#xd;    O ducumento NF-e está com numeração&#xd;      automática ativa no ManagerEdoc.</source>
        <translation>¡Atención! ¡Operación no permitida!&#xd;    El documento NF-e tiene numeración&#xd;      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!&#xd;    O ducumento NFC-e está com numeração&#xd;      automática ativa no ManagerEdoc.</source>
        <translation>¡Atención! ¡Operación no permitida!&#xd;    El documento NFC-e tiene numeración&#xd;      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! &#xd;</source>
        <translation>¡Atención! ¡El Manager eDoc encontró problemas con esta NFCe! ¡Verifique! &#xd;</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "Autorizada"!</source>
        <translation>¡Atención! ¡Solo se permite cancelar una factura electrónica al consumidor en la situación "Autorizada"!</translation>
    </message>
    <message>
        <source>Fechamento de caixa já realizado.</source>
        <translation>El cierre de caja ya se realizó.</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento do Cupom! </source>
        <translation>¡Ocurrió un error durante la cancelación del cupón! </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::pdv::TX2PDV</name>
    <message>
        <source>Cupom %1 não encontrado.</source>
        <translation>Cupón %1 no encontrado.</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::pdv::TSAT</name>
    <message>
        <source>Erro ao atualizar o TX2!</source>
        <translation>¡Error al actualizar el TX2!</translation>
    </message>
    <message>
        <source>Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT</source>
        <translation>Problema al enviar el CFe al SAT: el SAT no completó el retorno</translation>
    </message>
    <message>
        <source>Problema ao Enviar CFe ao SAT: </source>
        <translation>Problema al enviar el CFe al SAT: </translation>
    </message>
    <message>
        <source>Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.</source>
        <translation>Ocurrió un error al enviar el CF-e al SAT. A continuación, el error devuelto.</translation>
    </message>
    <message>
        <source>Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT</source>
        <translation>Problema al consultar el CFe en el SAT: el SAT no completó el retorno</translation>
    </message>
    <message>
        <source>O Cupom Consultado não foi encontrado no SAT.</source>
        <translation>El cupón consultado no se encontró en el SAT.</translation>
    </message>
    <message>
        <source>Falha ao atualizar o cupom! </source>
        <translation>¡Error al actualizar el cupón! </translation>
    </message>
</context>
</TS>
