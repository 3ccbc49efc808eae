<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>RegrasDialogosEdoc</name>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="103"/>
        <source>O Campo faixa inicial deve ser preenchido!</source>
        <translation>The initial range field must be filled in!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="104"/>
        <source>O Campo faixa final deve ser preenchido!</source>
        <translation>The final range field must be filled in!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="108"/>
        <source>O Campo faixa inicial deve conter um número inteiro!</source>
        <translation>The initial range field must hold a whole number!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="109"/>
        <source>O Campo faixa final deve conter um número inteiro!</source>
        <translation>The final range field must hold a whole number!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="110"/>
        <source>O Campo Série deve ser preenchido!</source>
        <translation>The Series field must be filled in!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="111"/>
        <source>O Emitente deve ser preenchido!</source>
        <translation>The Issuer must be filled in!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="113"/>
        <source>O campo faixa inicial não pode ser maior que o campo faixa final!</source>
        <translation>The initial range cannot be greater than the final range!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="115"/>
        <source>O Campo motivo deve ser preenchido e ter mais de 15 caracteres!</source>
        <translation>The reason field must be filled in with more than 15 characters!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/RegrasDialogosEdoc.cpp" line="132"/>
        <source>O Manager eDoc não respondeu à inutilização.</source>
        <translation>The eDoc Manager did not answer the voiding.</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_InutilizacaoBase</name>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="47"/>
        <source>&amp;Inutilizar</source>
        <translation>&amp;Void</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="48"/>
        <source>Inutiliza faixa de numeração</source>
        <translation>Voids a number range</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="67"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="68"/>
        <source>Faixa Inicial</source>
        <translation>Initial Range</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="69"/>
        <source>Faixa Final</source>
        <translation>Final Range</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="70"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="87"/>
        <source>Atenção! Usuário sem permissão para inutilizar numeração.</source>
        <translation>Attention! User not allowed to void numbers.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="91"/>
        <source>Deseja realmente Inutilizar essa faixa de numeração?</source>
        <translation>Do you really want to void this number range?</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="114"/>
        <source>Problemas ao inutilizar faixa de numeração!</source>
        <translation>Problems voiding the number range!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="138"/>
        <source>A resposta do Manager eDoc não traz o protocolo da inutilização: </source>
        <translation>The eDoc Manager's answer carries no voiding protocol: </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="148"/>
        <source>A faixa de numeração foi inutilizada (protocolo %1), mas não foi registrada no sistema. Anote o protocolo e informe o suporte.</source>
        <translation>The number range was voided (protocol %1) but was not recorded in the system. Write the protocol down and tell support.</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_Inutilizacao_CTe</name>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="289"/>
        <source>Inutilização CTe</source>
        <translation>CTe Voiding</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="295"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="309"/>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="311"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="312"/>
        <source>Faixa Inicial</source>
        <translation>Initial Range</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="313"/>
        <source>Faixa Final</source>
        <translation>Final Range</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="314"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="315"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="316"/>
        <source>Protocolo</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="317"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="418"/>
        <source>O código do Emitente deve ser um número inteiro!</source>
        <translation>The Issuer's code must be a whole number!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="477"/>
        <source>Parâmetros não cadastrados para empresa %1! Por Favor verifique!</source>
        <translation>No settings registered for company %1! Please check!</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_Inutilizacao_eDoc</name>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="164"/>
        <source>Inutilização</source>
        <translation>Voiding</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="168"/>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="182"/>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="171"/>
        <source>0 - Entrada</source>
        <translation>0 - Incoming</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="171"/>
        <source>1 - Saída</source>
        <translation>1 - Outgoing</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="175"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="176"/>
        <source>Faixa Inicial</source>
        <translation>Initial Range</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="177"/>
        <source>Faixa Final</source>
        <translation>Final Range</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="178"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="179"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="180"/>
        <source>Protocolo</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_Inutilizacao.cpp" line="181"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDocCancelamento</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="45"/>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="48"/>
        <source>Confirma os dados</source>
        <translation>Confirms the data</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="51"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="51"/>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="56"/>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="64"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="65"/>
        <source>Desistência da Venda</source>
        <translation>Sale Given Up</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="68"/>
        <source>Novo Faturamento</source>
        <translation>New Billing</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="76"/>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="115"/>
        <source>Recepção Física</source>
        <translation>Physical Reception</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="88"/>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="115"/>
        <source>Pedido Destino</source>
        <translation>Destination Order</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="94"/>
        <source>Transferir Expedição</source>
        <translation>Transfer Shipment</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="96"/>
        <source>Transferir Expedição do Pedido Origem para o Pedido Destino</source>
        <translation>Transfer the shipment from the origin order to the destination order</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="103"/>
        <source>Realizou Transferência dos Produtos Expedidos</source>
        <translation>Shipped Products Transferred</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="110"/>
        <source> Documentos com Leitor </source>
        <translation> Documents with Reader </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="115"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="115"/>
        <source>Transferência Expedição</source>
        <translation>Shipment Transfer</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="292"/>
        <source>Transferir</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="308"/>
        <source>A justificativa deve conter mais de 15 caracteres!</source>
        <translation>The justification must have more than 15 characters!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="321"/>
        <source>O número da Recepção Física deve ser um número inteiro! Por favor, verifique!</source>
        <translation>The Physical Reception number must be a whole number! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="338"/>
        <source>Documento Nº </source>
        <translation>Document No. </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="339"/>
        <source>, não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!</source>
        <translation>, the Invoice cannot be cancelled because the Physical Reception given was not Closed! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="341"/>
        <source>Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!</source>
        <translation>The Invoice cannot be cancelled because the Physical Reception given was not Closed! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="356"/>
        <source>O número do Pedido Destino deve ser um número inteiro! Por favor, verifique!</source>
        <translation>The Destination Order number must be a whole number! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="385"/>
        <source>Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!</source>
        <translation>The Invoice cannot be cancelled because the Order given is not valid, has no Loading List or is not Approved! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="392"/>
        <source>Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!</source>
        <translation>The Invoice cannot be cancelled because the Order given has a Shipped Loading List! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="398"/>
        <source>Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!</source>
        <translation>The Invoice cannot be cancelled because the Order given has shipments! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="408"/>
        <source>O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente! </source>
        <translation>The Destination Order given has Composition or Similar items and the Shipped products must be transferred by hand! </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="421"/>
        <source>O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente!</source>
        <translation>The Destination Order given has Composition or Similar items and the Shipped products must be transferred by hand!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="430"/>
        <source>O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! </source>
        <translation>The Destination Order cannot be the Origin Order! </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="441"/>
        <source>Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!</source>
        <translation>The Invoice cannot be cancelled because the Order given is already shipped! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="482"/>
        <source>A tela de transferência dos produtos expedidos não está disponível nesta versão.</source>
        <translation>The shipped products transfer screen is not available in this version.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="504"/>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="546"/>
        <source>Transferência Concluída</source>
        <translation>Transfer Completed</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="506"/>
        <source>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em &quot;Transferência Expedição&quot;</source>
        <translation>The Cancellation cannot go on because shipment items are left to transfer to the Destination Order! Please click &quot;Shipment Transfer&quot; again</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="520"/>
        <source>Informe um número inteiro! Por favor, verifique!</source>
        <translation>Enter a whole number! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="569"/>
        <source>ATENÇÃO!<byte value="xd"/>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em &quot;Transferência Expedição.</source>
        <translation>ATTENTION!<byte value="xd"/>The Cancellation cannot go on because shipment items are left to transfer to the Destination Order! Please click &quot;Shipment Transfer&quot; again.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="580"/>
        <source>ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!</source>
        <translation>ATTENTION! Give the Cancellation Reason. Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="589"/>
        <source>ATENÇÃO!<byte value="xd"/>Para o motivo &quot;Desistência da Venda&quot; é obrigatório informar uma Recepção Física encerrada para Documento Nº </source>
        <translation>ATTENTION!<byte value="xd"/>For the reason &quot;Sale Given Up&quot; a closed Physical Reception is required for Document No. </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="592"/>
        <source> e a mesma se encontra sem preenchimento! Por favor, verifique!</source>
        <translation> and it is empty! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="594"/>
        <source>ATENÇÃO!<byte value="xd"/>Para o motivo &quot;Novo Faturamento&quot; é obrigatório informar um Pedido de Destino para Documento Nº </source>
        <translation>ATTENTION!<byte value="xd"/>For the reason &quot;New Billing&quot; a Destination Order is required for Document No. </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="597"/>
        <source> e o mesmo se encontra sem preenchimento! Por favor, verifique!</source>
        <translation> and it is empty! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="607"/>
        <source>ATENÇÃO! Para o motivo &quot;Desistência da Venda&quot; é obrigatório informar uma Recepção Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!</source>
        <translation>ATTENTION! For the reason &quot;Sale Given Up&quot; a closed Physical Reception is required and it is empty! Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocCancelamento.cpp" line="614"/>
        <source>ATENÇÃO! Para o motivo &quot;Novo Faturamento&quot; é obrigatório informar uma Pedido de Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!</source>
        <translation>ATTENTION! For the reason &quot;New Billing&quot; a Destination Order is required and it is empty! Please check!</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDocContingenciaEPEC</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="29"/>
        <source>Documentos em Contingência EPEC não Autorizados</source>
        <translation>EPEC Contingency Documents not Authorised</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="37"/>
        <source>&amp;Transmitir</source>
        <translation>&amp;Transmit</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="38"/>
        <source>Transmitir NFe</source>
        <translation>Transmit NFe</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="39"/>
        <source>&amp;Resolver</source>
        <translation>&amp;Resolve</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="39"/>
        <source>Resolver NFe</source>
        <translation>Resolve NFe</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="40"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="40"/>
        <source>Localizar NFe</source>
        <translation>Find NFe</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="41"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="41"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="51"/>
        <source>Documentos Enviados:</source>
        <translation>Documents Sent:</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="52"/>
        <source>Autorizados:</source>
        <translation>Authorised:</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="53"/>
        <source>Com Erro:</source>
        <translation>With Error:</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="55"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="57"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="64"/>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="65"/>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="66"/>
        <source>Serie </source>
        <translation>Series </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="67"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="68"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="69"/>
        <source>Modo </source>
        <translation>Mode </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="70"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="71"/>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="72"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="73"/>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="74"/>
        <source>Saída/Entrada</source>
        <translation>Out/In</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="75"/>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="76"/>
        <source>Categoria </source>
        <translation>Category </translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="77"/>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="78"/>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="83"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="85"/>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="87"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="89"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="96"/>
        <source>Progresso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="291"/>
        <source>Aguarde o processamento em vermelho</source>
        <translation>Wait for the processing in red</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="298"/>
        <source>Processo Concluído</source>
        <translation>Process Completed</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="261"/>
        <source>Atenção! Usuário sem permissão para regenerar as notas.</source>
        <translation>Attention! User not allowed to regenerate the invoices.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="303"/>
        <source>Banco de dados não conectado.</source>
        <translation>Database not connected.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocContingenciaEPEC.cpp" line="319"/>
        <source>NFe %1 não encontrada.</source>
        <translation>NFe %1 not found.</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDocObservacao</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="29"/>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="33"/>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="69"/>
        <source>Atenção! Usuário sem permissão para alterar as observações.</source>
        <translation>Attention! User not allowed to change the remarks.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="102"/>
        <source>Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.<byte value="xd"/>Cofirma a operação?</source>
        <translation>Attention! More than one NFe is selected. This remark will be applied to every selected NFe.<byte value="xd"/>Confirm the operation?</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="106"/>
        <source>Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.<byte value="xd"/>Cofirma a operação?</source>
        <translation>Attention! More than one CTe is selected. This remark will be applied to every selected CTe.<byte value="xd"/>Confirm the operation?</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="110"/>
        <source>Atenção! Existe mais de uma MDFe selecionada. Esta observação será aplicada em todas MDFe´s selecionadas.<byte value="xd"/>Cofirma a operação?</source>
        <translation>Attention! More than one MDFe is selected. This remark will be applied to every selected MDFe.<byte value="xd"/>Confirm the operation?</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="136"/>
        <source>Banco de dados não conectado.</source>
        <translation>Database not connected.</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="149"/>
        <source>Problemas ao gravar Observações!</source>
        <translation>Problems saving the Remarks!</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDocValidaNumeroNota</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="160"/>
        <source>Formulário de Confirmação</source>
        <translation>Confirmation Form</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="161"/>
        <source>Informe o Número da Nota</source>
        <translation>Enter the Invoice Number</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="163"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="173"/>
        <source>É necessário informar o número da Nota!</source>
        <translation>The Invoice number must be given!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="177"/>
        <source>O Número de Documento informado (%1) não é um número inteiro. Por favor, verifique!</source>
        <translation>The Document Number given (%1) is not a whole number. Please check!</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="183"/>
        <source>O Número de Documento informado (</source>
        <translation>The Document Number given (</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="184"/>
        <source>) não corresponde com a Sequencia correta de Numeração das Notas (</source>
        <translation>) does not match the correct Invoice Numbering Sequence (</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="185"/>
        <source>). Por favor, verifique!</source>
        <translation>). Please check!</translation>
    </message>
</context>
<context>
    <name>brexa::edoc_dialogs::TF_eDoc_Impressao_Comprovantes</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="198"/>
        <source>Impressão Comprovantes</source>
        <translation>Receipt Printing</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="199"/>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="200"/>
        <source>Comprovante de Entrega</source>
        <translation>Delivery Receipt</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="203"/>
        <source>Relação de Canhotos</source>
        <translation>Stub List</translation>
    </message>
    <message>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="218"/>
        <location filename="../edoc_dialogs/TF_eDocObservacao.cpp" line="228"/>
        <source>Não foi selecionado uma opção para impressão!</source>
        <translation>No print option was selected!</translation>
    </message>
</context>
</TS>
