<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>brexa::edocs::CartaFrete</name>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="26"/>
        <source>Carta Frete</source>
        <translation>Freight Letter</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="28"/>
        <source>MOTORISTA</source>
        <translation>DRIVER</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="29"/>
        <source>ADIANTAMENTO DE FRETE</source>
        <translation>FREIGHT ADVANCE</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="30"/>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="31"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="32"/>
        <source>Inscr. Estadual</source>
        <translation>State Reg.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="33"/>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="34"/>
        <source>CEP</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="42"/>
        <source>CARTA</source>
        <translation>LETTER</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="46"/>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="54"/>
        <source>Chave CT-e</source>
        <translation>CT-e key</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="56"/>
        <source>Proprietário</source>
        <translation>Owner</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="58"/>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="60"/>
        <source>Valor Frete</source>
        <translation>Freight Value</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="116"/>
        <source>CONTRATO DE TRANSPORTES</source>
        <translation>TRANSPORT CONTRACT</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="117"/>
        <source>CARTA FRETE</source>
        <translation>FREIGHT LETTER</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="119"/>
        <source>RODOVIÁRIO DE BENS</source>
        <translation>ROAD TRANSPORT OF GOODS</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="121"/>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="124"/>
        <source>A T E N Ç Ã O</source>
        <translation>A T T E N T I O N</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="122"/>
        <source>NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS</source>
        <translation>NOT NEGOTIABLE AT FUEL STATIONS</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="123"/>
        <source>REGISTRO NO CIOT: </source>
        <translation>CIOT REGISTRATION: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="125"/>
        <source>VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS</source>
        <translation>VALID FOR EXCHANGE AT FUEL STATIONS</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="126"/>
        <source>EM ATÉ 10 DIAS DA EMISSÃO</source>
        <translation>WITHIN 10 DAYS OF ISSUE</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::ConferenciaDacte</name>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="23"/>
        <source>CT-e Manual</source>
        <translation>Manual CT-e</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="24"/>
        <source>DACTE de Conferência</source>
        <translation>DACTE for Checking</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="29"/>
        <source>Documento sem valor fiscal</source>
        <translation>Document without fiscal value</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="37"/>
        <source>Número:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="39"/>
        <source>Emissão:</source>
        <translation>Issue:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="41"/>
        <source>Valor da Prestação:</source>
        <translation>Service Value:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="44"/>
        <source>Remetente:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="46"/>
        <source>Destinatário:</source>
        <translation>Recipient:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="48"/>
        <source>Documentos Originários</source>
        <translation>Source Documents</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::ConferenciaDanfe</name>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="24"/>
        <source>DANFE de Conferência</source>
        <translation>DANFE for Checking</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="25"/>
        <source>NFS-e de Conferência</source>
        <translation>NFS-e for Checking</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="31"/>
        <source>PREFEITURA MUNICIPAL DE BIRIGUI - Nota Fiscal de Serviços Eletrônicos - NFS-e</source>
        <translation>BIRIGUI CITY HALL - Electronic Service Invoice - NFS-e</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="34"/>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="133"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="38"/>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="135"/>
        <source>para</source>
        <translation>for</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="41"/>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="138"/>
        <source>Conferência</source>
        <translation>Checking</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="49"/>
        <source>Número:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="51"/>
        <source>Série:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="53"/>
        <source>Emissão:</source>
        <translation>Issue:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="55"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="58"/>
        <source>Destinatário:</source>
        <translation>Recipient:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="60"/>
        <source>Chave de acesso:</source>
        <translation>Access key:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="62"/>
        <source>Faturas:</source>
        <translation>Instalments:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="64"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="65"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="66"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="69"/>
        <source>Unitário</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="72"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="137"/>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::FacadesSaidas</name>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="21"/>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>Attention! Select an invoice to continue! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="76"/>
        <source>Deseja realmente Cancelar esta(s) NFe(s)?</source>
        <translation>Do you really want to Cancel this/these NFe(s)?</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="102"/>
        <source>Deseja realmente Exportar o XML?</source>
        <translation>Do you really want to Export the XML?</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="112"/>
        <source>Xml gerado com Sucesso no caminho: </source>
        <translation>XML generated successfully in the folder: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="126"/>
        <source>Deseja reenviar o email da nota Fiscal eletrônica?</source>
        <translation>Do you want to resend the e-mail of the electronic invoice?</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="141"/>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>No Document Selected to be Printed!</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::ModoEmissaoSaidas</name>
    <message>
        <location filename="../edocs/saidas/ModoEmissaoSaidas.cpp" line="13"/>
        <source> (Desabilitado)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RotinasSaidas</name>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="88"/>
        <source>Atenção! Somente é permitido cancelar uma CTe na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only a CTe in the &quot;Authorised&quot; situation may be cancelled!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="94"/>
        <source>Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se quiser continuar o Cancelamento!</source>
        <translation>Attention! The CTe cannot be cancelled because a receivable title has been settled. Please cancel the title&apos;s settlement to continue the Cancellation!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="105"/>
        <source>Configurando Cancelamento...</source>
        <translation>Setting up Cancellation...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="112"/>
        <source>O CTe %1 não está mais autorizado: outro usuário o alterou neste momento.</source>
        <translation>The CTe %1 is no longer authorised: another user changed it just now.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="121"/>
        <source>Carregando dados Cancelamento...</source>
        <translation>Loading Cancellation data...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="122"/>
        <source>Recebendo Retorno...</source>
        <translation>Receiving Answer...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="140"/>
        <source>Ocorreu um erro durante o cancelamento da CTe.</source>
        <translation>An error occurred while cancelling the CTe.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="153"/>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação &quot;Impressa&quot;!</source>
        <translation>Attention! Only an electronic invoice in the &quot;Printed&quot; situation may be cancelled!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="168"/>
        <source>Ocorreu um erro durante o cancelamento da Nota.</source>
        <translation>An error occurred while cancelling the Invoice.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="176"/>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>Attention! Select an invoice to continue! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="178"/>
        <source>Atenção! Envio não permitido, selecione no máximo 50 Notas</source>
        <translation>Attention! Sending not allowed, select at most 50 Invoices</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="182"/>
        <source>Atenção! Somente é permitido imprimir Notas em Digitação!</source>
        <translation>Attention! Only Invoices being typed may be printed!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="192"/>
        <source>Problemas ao setar a situação da Nota para Impressa! </source>
        <translation>Problems setting the Invoice&apos;s situation to Printed! </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::Saidas</name>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="58"/>
        <source>Resposta de cancelamento incompleta do Manager eDoc para %1: %2</source>
        <translation>Incomplete cancellation answer of the eDoc Manager for %1: %2</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="113"/>
        <source>Erro na Digitação da Nota Fiscal</source>
        <translation>Error in the Typing of the Invoice</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="122"/>
        <source>Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação </source>
        <translation>Attention! The Invoice cannot be cancelled because it is linked to an MDFe whose situation is </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="129"/>
        <source>Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação </source>
        <translation>Attention! The CTe cannot be cancelled because it is linked to an MDFe whose situation is </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="155"/>
        <source>NOTA FISCAL ELETRÔNICA : </source>
        <translation>ELECTRONIC INVOICE : </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="156"/>
        <source>Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica</source>
        <translation>Attached are the XML and the PDF of the Electronic Invoice</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="163"/>
        <source>Envio de Conhecimento Transporte Eletrônico CT-e: </source>
        <translation>Electronic Transport Document CT-e: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="165"/>
        <source>Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico</source>
        <translation>Attached are the XML and the PDF of the Electronic Transport Document</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="229"/>
        <source>Os Documentos </source>
        <translation>The Documents </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="230"/>
        <source> não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!</source>
        <translation> will not be printed because they are not Authorised, Cancelled or Denied!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="236"/>
        <source>OS outros Documentos Selecionados foram impressos!</source>
        <translation>The other Selected Documents were printed!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="239"/>
        <source>Documentos impressos na impressora padrão!</source>
        <translation>Documents printed on the default printer!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="261"/>
        <source>Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!</source>
        <translation>EPEC Contingency Control interval not configured in the NFe Settings. Please check!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="269"/>
        <source>O Certificado Digital expirou!</source>
        <translation>The Digital Certificate has expired!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="271"/>
        <source>O Certificado Digital Vence Hoje!</source>
        <translation>The Digital Certificate expires Today!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="273"/>
        <source>Faltam %1 Dia(s) para vencer o Certificado Digital!</source>
        <translation>%1 Day(s) left before the Digital Certificate expires!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="301"/>
        <source>Atenção! </source>
        <translation>Attention! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="308"/>
        <source>Operação não permitida! A Data de Faturamento escolhida não foi aberta! </source>
        <translation>Operation not allowed! The chosen Billing Date has not been opened! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="311"/>
        <source>Operação não permitida! A Data de Faturamento escolhida está Fechada! </source>
        <translation>Operation not allowed! The chosen Billing Date is Closed! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="314"/>
        <source>Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! (Data Saída Nota: %1 Data de Faturamento: %2)</source>
        <translation>Operation not allowed! The selected invoice does not belong to the billing date chosen on the main screen! (Invoice Exit Date: %1 Billing Date: %2)</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="320"/>
        <source>A Data Movimento %1 maior que a Data do Faturamento %2</source>
        <translation>The Movement Date %1 is later than the Billing Date %2</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::SaidasEdoc</name>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="112"/>
        <source>NFe </source>
        <translation>NFe </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="125"/>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only an electronic invoice in the &quot;Authorised&quot; situation may be cancelled!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="136"/>
        <source>Configurando Cancelamento...</source>
        <translation>Setting up Cancellation...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="148"/>
        <source>A NFe %1 não está mais autorizada: outro usuário a alterou neste momento.</source>
        <translation>The NFe %1 is no longer authorised: another user changed it just now.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="159"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="180"/>
        <source>Carregando dados Cancelamento...</source>
        <translation>Loading Cancellation data...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="160"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="181"/>
        <source>Recebendo Retorno...</source>
        <translation>Receiving Answer...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="168"/>
        <source>NFSe </source>
        <translation>NFSe </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="174"/>
        <source>Cancelamento de NFSe feito com sucesso!</source>
        <translation>NFSe cancelled successfully!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="214"/>
        <source>Ocorreu um erro durante o cancelamento da NFe.</source>
        <translation>An error occurred while cancelling the NFe.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="247"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="278"/>
        <source>Recuperando XML</source>
        <translation>Retrieving XML</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="250"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="484"/>
        <source>Chave de acesso inválida: %1</source>
        <translation>Invalid access key: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="253"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="288"/>
        <source>Pasta inexistente: %1</source>
        <translation>Folder does not exist: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="257"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="305"/>
        <source>O Manager eDoc devolveu um XML vazio para %1 %2.</source>
        <translation>The eDoc Manager returned an empty XML for %1 %2.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="267"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="314"/>
        <source>Problemas ao exportar XML!</source>
        <translation>Problems exporting the XML!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="286"/>
        <source>NFSe sem número: %1</source>
        <translation>NFSe without a number: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="340"/>
        <source>Configurando envio de email...</source>
        <translation>Setting up e-mail sending...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="341"/>
        <source>Carregando parâmetros...</source>
        <translation>Loading settings...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="347"/>
        <source>Não existe email cadastrado para destinatário: </source>
        <translation>No e-mail registered for the recipient: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="349"/>
        <source>, cte :</source>
        <translation>, cte :</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="350"/>
        <source>Não  existe email cadastrado para destinatário: </source>
        <translation>No  e-mail registered for the recipient: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="352"/>
        <source>, nota :</source>
        <translation>, invoice :</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="360"/>
        <source>Enviando email...</source>
        <translation>Sending e-mail...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="363"/>
        <source>Recuperando retorno...</source>
        <translation>Retrieving answer...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="366"/>
        <source>! CTe: </source>
        <translation>! CTe: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="367"/>
        <source>! Nota: </source>
        <translation>! Invoice: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="368"/>
        <source> ! Destinatário :</source>
        <translation> ! Recipient :</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="407"/>
        <source>Data de Validade do Certificado não encontrada!</source>
        <translation>Certificate Expiry Date not found!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="413"/>
        <source>Data de validade do certificado ilegível: %1</source>
        <translation>Unreadable certificate expiry date: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="423"/>
        <source>Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!</source>
        <translation>The digital certificate could not be found. Please check its registration in the eDoc Manager!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="453"/>
        <source>Endereço de download fora do Manager eDoc configurado: %1</source>
        <translation>Download address outside the configured eDoc Manager: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="530"/>
        <source>Documento %1 não impresso: %2</source>
        <translation>Document %1 not printed: %2</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="476"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="539"/>
        <source>Não foi possível imprimir o arquivo %1</source>
        <translation>Could not print the file %1</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::VisualizacaoSaidas</name>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="27"/>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>No Document Selected to be Printed!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="50"/>
        <source>Não foi possível abrir o arquivo %1</source>
        <translation>Could not open the file %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="71"/>
        <source>Buscando documentos eletrônicos...</source>
        <translation>Fetching electronic documents...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="84"/>
        <source>Realizando download da NF-e </source>
        <translation>Downloading NF-e </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="91"/>
        <source>Não foi possível baixar a NFS-e %1: %2</source>
        <translation>Could not download NFS-e %1: %2</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="93"/>
        <source>Não foi possível baixar a NF-e %1: %2</source>
        <translation>Could not download NF-e %1: %2</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="101"/>
        <source>Donwload realizado com sucesso, abrindo arquivo ...</source>
        <translation>Download completed successfully, opening file ...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="114"/>
        <source>ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!</source>
        <translation>ATTENTION! Only a note that is not cancelled may be previewed!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="207"/>
        <source>Não foi possível baixar o CT-e %1: %2</source>
        <translation>Could not download CT-e %1: %2</translation>
    </message>
</context>
</TS>
