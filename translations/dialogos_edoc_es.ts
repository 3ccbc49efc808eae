<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>RegrasDialogosEdoc</name>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="103"/>
        <source>O Campo faixa inicial deve ser preenchido!</source>
        <translation>¡El campo rango inicial debe completarse!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="104"/>
        <source>O Campo faixa final deve ser preenchido!</source>
        <translation>¡El campo rango final debe completarse!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="108"/>
        <source>O Campo faixa inicial deve conter um número inteiro!</source>
        <translation>¡El campo rango inicial debe contener un número entero!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="109"/>
        <source>O Campo faixa final deve conter um número inteiro!</source>
        <translation>¡El campo rango final debe contener un número entero!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="110"/>
        <source>O Campo Série deve ser preenchido!</source>
        <translation>¡El campo Serie debe completarse!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="111"/>
        <source>O Emitente deve ser preenchido!</source>
        <translation>¡El Emisor debe completarse!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="113"/>
        <source>O campo faixa inicial não pode ser maior que o campo faixa final!</source>
        <translation>¡El campo rango inicial no puede ser mayor que el campo rango final!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="115"/>
        <source>O Campo motivo deve ser preenchido e ter mais de 15 caracteres!</source>
        <translation>¡El campo motivo debe completarse y tener más de 15 caracteres!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="132"/>
        <source>O Manager eDoc não respondeu à inutilização.</source>
        <translation>El Manager eDoc no respondió a la inutilización.</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_InutilizacaoBase</name>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="47"/>
        <source>&amp;Inutilizar</source>
        <translation>&amp;Inutilizar</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="48"/>
        <source>Inutiliza faixa de numeração</source>
        <translation>Inutiliza rango de numeración</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="67"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="68"/>
        <source>Faixa Inicial</source>
        <translation>Rango Inicial</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="69"/>
        <source>Faixa Final</source>
        <translation>Rango Final</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="70"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="87"/>
        <source>Atenção! Usuário sem permissão para inutilizar numeração.</source>
        <translation>¡Atención! Usuario sin permiso para inutilizar numeración.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="91"/>
        <source>Deseja realmente Inutilizar essa faixa de numeração?</source>
        <translation>¿Desea realmente inutilizar este rango de numeración?</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="114"/>
        <source>Problemas ao inutilizar faixa de numeração!</source>
        <translation>¡Problemas al inutilizar el rango de numeración!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="138"/>
        <source>A resposta do Manager eDoc não traz o protocolo da inutilização: </source>
        <translation>La respuesta del Manager eDoc no trae el protocolo de la inutilización: </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="148"/>
        <source>A faixa de numeração foi inutilizada (protocolo %1), mas não foi registrada no sistema. Anote o protocolo e informe o suporte.</source>
        <translation>El rango de numeración fue inutilizado (protocolo %1), pero no fue registrado en el sistema. Anote el protocolo e informe al soporte.</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_Inutilizacao_CTe</name>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="289"/>
        <source>Inutilização CTe</source>
        <translation>Inutilización CTe</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="295"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="309"/>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="311"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="312"/>
        <source>Faixa Inicial</source>
        <translation>Rango Inicial</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="313"/>
        <source>Faixa Final</source>
        <translation>Rango Final</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="314"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="315"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="316"/>
        <source>Protocolo</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="317"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="418"/>
        <source>O código do Emitente deve ser um número inteiro!</source>
        <translation>¡El código del Emisor debe ser un número entero!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="477"/>
        <source>Parâmetros não cadastrados para empresa %1! Por Favor verifique!</source>
        <translation>¡Parámetros no registrados para la empresa %1! ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_Inutilizacao_eDoc</name>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="164"/>
        <source>Inutilização</source>
        <translation>Inutilización</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="168"/>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="182"/>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="171"/>
        <source>0 - Entrada</source>
        <translation>0 - Entrada</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="171"/>
        <source>1 - Saída</source>
        <translation>1 - Salida</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="175"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="176"/>
        <source>Faixa Inicial</source>
        <translation>Rango Inicial</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="177"/>
        <source>Faixa Final</source>
        <translation>Rango Final</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="178"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="179"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="180"/>
        <source>Protocolo</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="181"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDocCancelamento</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="45"/>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="48"/>
        <source>Confirma os dados</source>
        <translation>Confirma los datos</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="51"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="51"/>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="56"/>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="64"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="65"/>
        <source>Desistência da Venda</source>
        <translation>Desistimiento de la Venta</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="68"/>
        <source>Novo Faturamento</source>
        <translation>Nueva Facturación</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="76"/>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="115"/>
        <source>Recepção Física</source>
        <translation>Recepción Física</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="88"/>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="115"/>
        <source>Pedido Destino</source>
        <translation>Pedido Destino</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="94"/>
        <source>Transferir Expedição</source>
        <translation>Transferir Expedición</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="96"/>
        <source>Transferir Expedição do Pedido Origem para o Pedido Destino</source>
        <translation>Transferir Expedición del Pedido Origen al Pedido Destino</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="103"/>
        <source>Realizou Transferência dos Produtos Expedidos</source>
        <translation>Realizó Transferencia de los Productos Expedidos</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="110"/>
        <source> Documentos com Leitor </source>
        <translation> Documentos con Lector </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="115"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="115"/>
        <source>Transferência Expedição</source>
        <translation>Transferencia Expedición</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="292"/>
        <source>Transferir</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="308"/>
        <source>A justificativa deve conter mais de 15 caracteres!</source>
        <translation>¡La justificación debe contener más de 15 caracteres!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="321"/>
        <source>O número da Recepção Física deve ser um número inteiro! Por favor, verifique!</source>
        <translation>¡El número de la Recepción Física debe ser un número entero! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="338"/>
        <source>Documento Nº </source>
        <translation>Documento Nº </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="339"/>
        <source>, não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!</source>
        <translation>, no será posible cancelar la Nota porque la Recepción Física informada no fue Cerrada! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="341"/>
        <source>Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque la Recepción Física informada no fue Cerrada! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="356"/>
        <source>O número do Pedido Destino deve ser um número inteiro! Por favor, verifique!</source>
        <translation>¡El número del Pedido Destino debe ser un número entero! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="385"/>
        <source>Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque el Pedido informado no es válido, no tiene Romaneo o no está en la situación de Aprobado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="392"/>
        <source>Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque el Pedido informado tiene Romaneo Expedido! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="398"/>
        <source>Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque el Pedido informado tiene expedición! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="408"/>
        <source>O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente! </source>
        <translation>¡El Pedido de Destino informado tiene ítems de Composición o Similares y será obligatorio hacer la transferencia de productos Expedidos manualmente! </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="421"/>
        <source>O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente!</source>
        <translation>¡El Pedido de Destino informado tiene ítems de Composición o Similares y será obligatorio hacer la transferencia de productos Expedidos manualmente!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="430"/>
        <source>O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! </source>
        <translation>¡El Pedido de Destino informado no puede ser el mismo que el Pedido Origen! </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="441"/>
        <source>Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque el Pedido informado ya está expedido! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="482"/>
        <source>A tela de transferência dos produtos expedidos não está disponível nesta versão.</source>
        <translation>La pantalla de transferencia de los productos expedidos no está disponible en esta versión.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="504"/>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="546"/>
        <source>Transferência Concluída</source>
        <translation>Transferencia Concluida</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="506"/>
        <source>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em &quot;Transferência Expedição&quot;</source>
        <translation>¡No es posible continuar con la Cancelación porque quedaron ítems de la expedición por transferir al Pedido de Destino! Por favor, haga clic nuevamente en &quot;Transferencia Expedición&quot;</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="520"/>
        <source>Informe um número inteiro! Por favor, verifique!</source>
        <translation>¡Informe un número entero! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="569"/>
        <source>ATENÇÃO!<byte value="xd"/>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em &quot;Transferência Expedição.</source>
        <translation>¡ATENCIÓN!<byte value="xd"/>¡No es posible continuar con la Cancelación porque quedaron ítems de la expedición por transferir al Pedido de Destino! Por favor, haga clic nuevamente en &quot;Transferencia Expedición.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="580"/>
        <source>ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!</source>
        <translation>¡ATENCIÓN! Informe el Motivo de la Cancelación. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="589"/>
        <source>ATENÇÃO!<byte value="xd"/>Para o motivo &quot;Desistência da Venda&quot; é obrigatório informar uma Recepção Física encerrada para Documento Nº </source>
        <translation>¡ATENCIÓN!<byte value="xd"/>Para el motivo &quot;Desistimiento de la Venta&quot; es obligatorio informar una Recepción Física cerrada para el Documento Nº </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="592"/>
        <source> e a mesma se encontra sem preenchimento! Por favor, verifique!</source>
        <translation> y la misma está sin completar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="594"/>
        <source>ATENÇÃO!<byte value="xd"/>Para o motivo &quot;Novo Faturamento&quot; é obrigatório informar um Pedido de Destino para Documento Nº </source>
        <translation>¡ATENCIÓN!<byte value="xd"/>Para el motivo &quot;Nueva Facturación&quot; es obligatorio informar un Pedido de Destino para el Documento Nº </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="597"/>
        <source> e o mesmo se encontra sem preenchimento! Por favor, verifique!</source>
        <translation> y el mismo está sin completar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="607"/>
        <source>ATENÇÃO! Para o motivo &quot;Desistência da Venda&quot; é obrigatório informar uma Recepção Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!</source>
        <translation>¡ATENCIÓN! Para el motivo &quot;Desistimiento de la Venta&quot; es obligatorio informar una Recepción Física cerrada y la misma está sin completar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="614"/>
        <source>ATENÇÃO! Para o motivo &quot;Novo Faturamento&quot; é obrigatório informar uma Pedido de Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!</source>
        <translation>¡ATENCIÓN! Para el motivo &quot;Nueva Facturación&quot; es obligatorio informar un Pedido de Destino y el mismo está sin completar! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDocContingenciaEPEC</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="29"/>
        <source>Documentos em Contingência EPEC não Autorizados</source>
        <translation>Documentos en Contingencia EPEC no Autorizados</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="37"/>
        <source>&amp;Transmitir</source>
        <translation>&amp;Transmitir</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="38"/>
        <source>Transmitir NFe</source>
        <translation>Transmitir NFe</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="39"/>
        <source>&amp;Resolver</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="39"/>
        <source>Resolver NFe</source>
        <translation>Resolver NFe</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="40"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="40"/>
        <source>Localizar NFe</source>
        <translation>Localizar NFe</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="41"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="41"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="51"/>
        <source>Documentos Enviados:</source>
        <translation>Documentos Enviados:</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="52"/>
        <source>Autorizados:</source>
        <translation>Autorizados:</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="53"/>
        <source>Com Erro:</source>
        <translation>Con Error:</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="55"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="57"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="64"/>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="65"/>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="66"/>
        <source>Serie </source>
        <translation>Serie </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="67"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="68"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="69"/>
        <source>Modo </source>
        <translation>Modo </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="70"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="71"/>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="72"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="73"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="74"/>
        <source>Saída/Entrada</source>
        <translation>Salida/Entrada</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="75"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="76"/>
        <source>Categoria </source>
        <translation>Categoría </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="77"/>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="78"/>
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="83"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="85"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="87"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="89"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="96"/>
        <source>Progresso</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="291"/>
        <source>Aguarde o processamento em vermelho</source>
        <translation>Espere el procesamiento en rojo</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="298"/>
        <source>Processo Concluído</source>
        <translation>Proceso Concluido</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="261"/>
        <source>Atenção! Usuário sem permissão para regenerar as notas.</source>
        <translation>¡Atención! Usuario sin permiso para regenerar las notas.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="303"/>
        <source>Banco de dados não conectado.</source>
        <translation>Base de datos no conectada.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="319"/>
        <source>NFe %1 não encontrada.</source>
        <translation>NFe %1 no encontrada.</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDocObservacao</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="29"/>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="33"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="69"/>
        <source>Atenção! Usuário sem permissão para alterar as observações.</source>
        <translation>¡Atención! Usuario sin permiso para modificar las observaciones.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="102"/>
        <source>Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.<byte value="xd"/>Cofirma a operação?</source>
        <translation>¡Atención! Hay más de una NFe seleccionada. Esta observación se aplicará a todas las NFe seleccionadas.<byte value="xd"/>¿Confirma la operación?</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="106"/>
        <source>Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.<byte value="xd"/>Cofirma a operação?</source>
        <translation>¡Atención! Hay más de un CTe seleccionado. Esta observación se aplicará a todos los CTe seleccionados.<byte value="xd"/>¿Confirma la operación?</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="110"/>
        <source>Atenção! Existe mais de uma MDFe selecionada. Esta observação será aplicada em todas MDFe´s selecionadas.<byte value="xd"/>Cofirma a operação?</source>
        <translation>¡Atención! Hay más de un MDFe seleccionado. Esta observación se aplicará a todos los MDFe seleccionados.<byte value="xd"/>¿Confirma la operación?</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="136"/>
        <source>Banco de dados não conectado.</source>
        <translation>Base de datos no conectada.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="149"/>
        <source>Problemas ao gravar Observações!</source>
        <translation>¡Problemas al grabar Observaciones!</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDocValidaNumeroNota</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="160"/>
        <source>Formulário de Confirmação</source>
        <translation>Formulario de Confirmación</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="161"/>
        <source>Informe o Número da Nota</source>
        <translation>Informe el Número de la Nota</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="163"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="173"/>
        <source>É necessário informar o número da Nota!</source>
        <translation>¡Es necesario informar el número de la Nota!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="177"/>
        <source>O Número de Documento informado (%1) não é um número inteiro. Por favor, verifique!</source>
        <translation>El Número de Documento informado (%1) no es un número entero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="183"/>
        <source>O Número de Documento informado (</source>
        <translation>El Número de Documento informado (</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="184"/>
        <source>) não corresponde com a Sequencia correta de Numeração das Notas (</source>
        <translation>) no corresponde con la Secuencia correcta de Numeración de las Notas (</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="185"/>
        <source>). Por favor, verifique!</source>
        <translation>). ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDoc_Impressao_Comprovantes</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="198"/>
        <source>Impressão Comprovantes</source>
        <translation>Impresión Comprobantes</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="199"/>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="200"/>
        <source>Comprovante de Entrega</source>
        <translation>Comprobante de Entrega</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="203"/>
        <source>Relação de Canhotos</source>
        <translation>Relación de Talones</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="218"/>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="228"/>
        <source>Não foi selecionado uma opção para impressão!</source>
        <translation>¡No se seleccionó una opción para impresión!</translation>
    </message>
</context>
</TS>
