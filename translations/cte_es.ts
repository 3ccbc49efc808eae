<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>brexa::edocs::AverbacaoSeguroCTe</name>
    <message>
        <source>O endereço da seguradora não está configurado ([Seguradora] Endereco).</source>
        <translation>La dirección de la aseguradora no está configurada ([Seguradora] Endereco).</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuada a Averbação do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>¡Atención! &quot;¡No puede efectuarse el Registro del Documento Fiscal&quot;! Proceso sin Control.</translation>
    </message>
    <message>
        <source>Iniciando processo de Averbação Seguro CTe...</source>
        <translation>Iniciando proceso de Registro de Seguro CTe...</translation>
    </message>
    <message>
        <source>Averbação Seguro. CTe %1: </source>
        <translation>Registro de Seguro. CTe %1: </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RetornoCTe</name>
    <message>
        <source>Resposta de status do CTe sem o campo %1</source>
        <translation>Respuesta de estado del CTe sin el campo %1</translation>
    </message>
    <message>
        <source>Homologação</source>
        <translation>Homologación</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>CTe Resolvido, faça as correções e transmita novamente</source>
        <translation>CTe Resuelto, haga las correcciones y transmita de nuevo</translation>
    </message>
    <message>
        <source>%1: resposta de cancelamento incompleta do Manager eDoc.</source>
        <translation>%1: respuesta de cancelación incompleta del Manager eDoc.</translation>
    </message>
    <message>
        <source>SEFAZ: Serviço paralizado Momentaneamente</source>
        <translation>SEFAZ: Servicio paralizado Momentáneamente</translation>
    </message>
    <message>
        <source>SEFAZ: Serviço paralizado sem Previsão</source>
        <translation>SEFAZ: Servicio paralizado sin Previsión</translation>
    </message>
    <message>
        <source>ERRO TAG CTe </source>
        <translation>ERROR TAG CTe </translation>
    </message>
    <message>
        <source>ERRO CTE: </source>
        <translation>ERROR CTE: </translation>
    </message>
    <message>
        <source>. É necessário informar um veículo.</source>
        <translation>. Es necesario informar un vehículo.</translation>
    </message>
    <message>
        <source>.O campo Capacidade (KG) do Veículo %1 ultrapassou 6 caracteres.</source>
        <translation>.El campo Capacidad (KG) del Vehículo %1 superó 6 caracteres.</translation>
    </message>
    <message>
        <source>.O campo UF Placa do Veículo %1 está incorreto.</source>
        <translation>.El campo UF Placa del Vehículo %1 es incorrecto.</translation>
    </message>
    <message>
        <source>.O campo UF do Proprietário do Veículo %1 está incorreto.</source>
        <translation>.El campo UF del Propietario del Vehículo %1 es incorrecto.</translation>
    </message>
    <message>
        <source>.O campo Base de Cálculo ICMS deverá ser preenchido.</source>
        <translation>.El campo Base de Cálculo ICMS deberá completarse.</translation>
    </message>
    <message>
        <source>.O campo Alíquota ICMS deverá ser preenchido.</source>
        <translation>.El campo Alícuota ICMS deberá completarse.</translation>
    </message>
    <message>
        <source>.O campo Valor Imposto ICMS deverá ser preenchido.</source>
        <translation>.El campo Valor Impuesto ICMS deberá completarse.</translation>
    </message>
    <message>
        <source>.O campo Alíquota Redução ICMS deverá ser preenchido.</source>
        <translation>.El campo Alícuota Reducción ICMS deberá completarse.</translation>
    </message>
    <message>
        <source>Resposta da seguradora recusada: declara um DTD.</source>
        <translation>Respuesta de la aseguradora rechazada: declara un DTD.</translation>
    </message>
    <message>
        <source>Resposta da seguradora não é um XML válido (linha %1, coluna %2): %3</source>
        <translation>La respuesta de la aseguradora no es un XML válido (línea %1, columna %2): %3</translation>
    </message>
    <message>
        <source>Resposta da seguradora sem conteúdo.</source>
        <translation>Respuesta de la aseguradora sin contenido.</translation>
    </message>
    <message>
        <source>Falha da seguradora: %1</source>
        <translation>Falla de la aseguradora: %1</translation>
    </message>
    <message>
        <source>Resposta da seguradora sem o grupo %1.</source>
        <translation>Respuesta de la aseguradora sin el grupo %1.</translation>
    </message>
    <message>
        <source>Resposta da seguradora sem o protocolo da averbação.</source>
        <translation>Respuesta de la aseguradora sin el protocolo del registro.</translation>
    </message>
    <message>
        <source>Data da averbação inválida na resposta da seguradora: %1 %2</source>
        <translation>Fecha del registro inválida en la respuesta de la aseguradora: %1 %2</translation>
    </message>
    <message>
        <source>Averbação Seguro. CTe </source>
        <translation>Registro de Seguro. CTe </translation>
    </message>
    <message>
        <source>Cancelamento Averbação</source>
        <translation>Cancelación Registro</translation>
    </message>
    <message>
        <source>Averbado</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source> com Sucesso! Protocolo Averbação: </source>
        <translation> con Éxito! Protocolo Registro: </translation>
    </message>
    <message>
        <source> Averbado com Sucesso! Protocolo Averbação: </source>
        <translation> Registrado con Éxito! Protocolo Registro: </translation>
    </message>
    <message>
        <source>Carta Frete  Nº [</source>
        <translation>Carta Flete  Nº [</translation>
    </message>
    <message>
        <source>] já impressa.</source>
        <translation>] ya impresa.</translation>
    </message>
    <message>
        <source>Deseja reimprimir?</source>
        <translation>¿Desea reimprimir?</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RoteiroCTe</name>
    <message>
        <source>Chave de acesso do CTe inválida: %1</source>
        <translation>Clave de acceso del CTe inválida: %1</translation>
    </message>
    <message>
        <source>Selecione um conhecimento para prosseguir!</source>
        <translation>¡Seleccione un conocimiento para continuar!</translation>
    </message>
    <message>
        <source>Somente é permitido enviar CTe em Digitação!</source>
        <translation>¡Solo se permite enviar CTe en Digitación!</translation>
    </message>
    <message>
        <source>Somente é permitido resolver CTe em Processamento!</source>
        <translation>¡Solo se permite resolver CTe en Procesamiento!</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão do CTe! </source>
        <translation>¡Problemas al establecer la forma de Emisión del CTe! </translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe em processamento</source>
        <translation>Problemas al establecer el CTe en procesamiento</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe em digitação</source>
        <translation>Problemas al establecer el CTe en digitación</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe para Autorizada</source>
        <translation>Problemas al establecer el CTe como Autorizado</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe Denegada</source>
        <translation>Problemas al establecer el CTe Denegado</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe Cancelado</source>
        <translation>Problemas al establecer el CTe Cancelado</translation>
    </message>
    <message>
        <source>Problemas ao setar o XML no CTe!</source>
        <translation>¡Problemas al establecer el XML en el CTe!</translation>
    </message>
    <message>
        <source>Problemas ao descartar CTe do Manager e-Doc!</source>
        <translation>¡Problemas al descartar el CTe del Manager e-Doc!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!</source>
        <translation>¡Atención! ¡Operación no permitida!</translation>
    </message>
    <message>
        <source>    O ducumento CT-e está com numeração</source>
        <translation>    El documento CT-e tiene numeración</translation>
    </message>
    <message>
        <source>      automática ativa no ManagerEdoc.</source>
        <translation>      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Montando lote de envio CTe...</source>
        <translation>Armando lote de envío CTe...</translation>
    </message>
    <message>
        <source>CTe %1 adicionado ao lote.</source>
        <translation>CTe %1 agregado al lote.</translation>
    </message>
    <message>
        <source>Nenhum CTe foi adicionado ao lote: nada foi enviado.</source>
        <translation>Ningún CTe fue agregado al lote: no se envió nada.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Enviando Lote...esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source>Resposta do lote para a chave %1, que não está no lote: ignorada.</source>
        <translation>Respuesta del lote para la clave %1, que no está en el lote: ignorada.</translation>
    </message>
    <message>
        <source>Consultando CTe ...</source>
        <translation>Consultando CTe ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Estableciendo parámetros ...</translation>
    </message>
    <message>
        <source>Resolvendo CTe...</source>
        <translation>Resolviendo CTe...</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Procesando respuesta...</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>¡Atención! ¡Solo es posible utilizar el Resolve en el modo Normal!</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Consultando Estado del Servicio...</translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Solicitando cambio de modo ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>recuperando respuesta ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Modo de Emisión cambiado con éxito a Contingencia </translation>
    </message>
    <message>
        <source>Informe o Motivo da Contingência.</source>
        <translation>Informe el Motivo de la Contingencia.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Modo de Emisión cambiado con éxito a </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TX2CTe</name>
    <message>
        <source>Email não enviado ao </source>
        <translation>Email no enviado al </translation>
    </message>
    <message>
        <source>Informe o email do tipo Faturamento no cadastro de Entidade - Aba &quot;Email&quot;</source>
        <translation>Informe el email del tipo Facturación en el registro de Entidad - Pestaña &quot;Email&quot;</translation>
    </message>
    <message>
        <source>Atenção! A Chave de acesso não foi gerada corretamente!</source>
        <translation>¡Atención! ¡La Clave de acceso no se generó correctamente!</translation>
    </message>
    <message>
        <source>Atenção! O código CSRT do responsável técnico não está configurado nesta instalação.</source>
        <translation>¡Atención! El código CSRT del responsable técnico no está configurado en esta instalación.</translation>
    </message>
    <message>
        <source>O texto do CTe não foi gravado: </source>
        <translation>El texto del CTe no fue grabado: </translation>
    </message>
</context>
</TS>
