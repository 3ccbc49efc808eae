<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>brexa::edocs::CartaFrete</name>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="26"/>
        <source>Carta Frete</source>
        <translation>Carta Flete</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="28"/>
        <source>MOTORISTA</source>
        <translation>CHOFER</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="29"/>
        <source>ADIANTAMENTO DE FRETE</source>
        <translation>ANTICIPO DE FLETE</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="30"/>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="31"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="32"/>
        <source>Inscr. Estadual</source>
        <translation>Inscr. Estatal</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="33"/>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="34"/>
        <source>CEP</source>
        <translation>CEP</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="42"/>
        <source>CARTA</source>
        <translation>CARTA</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="46"/>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="54"/>
        <source>Chave CT-e</source>
        <translation>Clave CT-e</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="56"/>
        <source>Proprietário</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="58"/>
        <source>Motorista</source>
        <translation>Chofer</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="60"/>
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="116"/>
        <source>CONTRATO DE TRANSPORTES</source>
        <translation>CONTRATO DE TRANSPORTES</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="117"/>
        <source>CARTA FRETE</source>
        <translation>CARTA FLETE</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="119"/>
        <source>RODOVIÁRIO DE BENS</source>
        <translation>TRANSPORTE POR CARRETERA DE BIENES</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="121"/>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="124"/>
        <source>A T E N Ç Ã O</source>
        <translation>A T E N C I Ó N</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="122"/>
        <source>NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS</source>
        <translation>NO NEGOCIABLE EN ESTACIONES DE COMBUSTIBLE</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="123"/>
        <source>REGISTRO NO CIOT: </source>
        <translation>REGISTRO EN EL CIOT: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="125"/>
        <source>VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS</source>
        <translation>VÁLIDO PARA CANJE EN ESTACIONES DE COMBUSTIBLE</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/CartaFrete.cpp" line="126"/>
        <source>EM ATÉ 10 DIAS DA EMISSÃO</source>
        <translation>HASTA 10 DÍAS DESDE LA EMISIÓN</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::ConferenciaDacte</name>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="23"/>
        <source>CT-e Manual</source>
        <translation>CT-e Manual</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="24"/>
        <source>DACTE de Conferência</source>
        <translation>DACTE de Conferencia</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="29"/>
        <source>Documento sem valor fiscal</source>
        <translation>Documento sin valor fiscal</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="37"/>
        <source>Número:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="39"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="41"/>
        <source>Valor da Prestação:</source>
        <translation>Valor de la Prestación:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="44"/>
        <source>Remetente:</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="46"/>
        <source>Destinatário:</source>
        <translation>Destinatario:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDacte.cpp" line="48"/>
        <source>Documentos Originários</source>
        <translation>Documentos Originarios</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::ConferenciaDanfe</name>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="24"/>
        <source>DANFE de Conferência</source>
        <translation>DANFE de Conferencia</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="25"/>
        <source>NFS-e de Conferência</source>
        <translation>NFS-e de Conferencia</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="31"/>
        <source>PREFEITURA MUNICIPAL DE BIRIGUI - Nota Fiscal de Serviços Eletrônicos - NFS-e</source>
        <translation>PREFECTURA MUNICIPAL DE BIRIGUI - Nota Fiscal de Servicios Electrónicos - NFS-e</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="34"/>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="133"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="38"/>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="135"/>
        <source>para</source>
        <translation>para</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="41"/>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="138"/>
        <source>Conferência</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="49"/>
        <source>Número:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="51"/>
        <source>Série:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="53"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="55"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="58"/>
        <source>Destinatário:</source>
        <translation>Destinatario:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="60"/>
        <source>Chave de acesso:</source>
        <translation>Clave de acceso:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="62"/>
        <source>Faturas:</source>
        <translation>Facturas:</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="64"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="65"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="66"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="69"/>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="72"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/ConferenciaDanfe.cpp" line="137"/>
        <source>Cancelado</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::FacadesSaidas</name>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="21"/>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione una nota para continuar! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="76"/>
        <source>Deseja realmente Cancelar esta(s) NFe(s)?</source>
        <translation>¿Desea realmente Cancelar esta(s) NFe(s)?</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="102"/>
        <source>Deseja realmente Exportar o XML?</source>
        <translation>¿Desea realmente Exportar el XML?</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="112"/>
        <source>Xml gerado com Sucesso no caminho: </source>
        <translation>XML generado con éxito en la ruta: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="126"/>
        <source>Deseja reenviar o email da nota Fiscal eletrônica?</source>
        <translation>¿Desea reenviar el email de la nota fiscal electrónica?</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/FacadesSaidas.cpp" line="141"/>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>¡Ningún Documento Seleccionado para ser Impreso!</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::ModoEmissaoSaidas</name>
    <message>
        <location filename="../edocs/saidas/ModoEmissaoSaidas.cpp" line="13"/>
        <source> (Desabilitado)</source>
        <translation> (Deshabilitado)</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RotinasSaidas</name>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="88"/>
        <source>Atenção! Somente é permitido cancelar uma CTe na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar un CTe en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="94"/>
        <source>Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se quiser continuar o Cancelamento!</source>
        <translation>¡Atención! El CTe no podrá ser cancelado pues existe un título a cobrar liquidado. ¡Por favor cancele la liquidación del Título si quiere continuar con la Cancelación!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="105"/>
        <source>Configurando Cancelamento...</source>
        <translation>Configurando Cancelación...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="112"/>
        <source>O CTe %1 não está mais autorizado: outro usuário o alterou neste momento.</source>
        <translation>El CTe %1 ya no está autorizado: otro usuario lo modificó en este momento.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="121"/>
        <source>Carregando dados Cancelamento...</source>
        <translation>Cargando datos de Cancelación...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="122"/>
        <source>Recebendo Retorno...</source>
        <translation>Recibiendo Respuesta...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="140"/>
        <source>Ocorreu um erro durante o cancelamento da CTe.</source>
        <translation>Ocurrió un error durante la cancelación del CTe.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="153"/>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação &quot;Impressa&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar una nota fiscal electrónica en la situación &quot;Impresa&quot;!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="168"/>
        <source>Ocorreu um erro durante o cancelamento da Nota.</source>
        <translation>Ocurrió un error durante la cancelación de la Nota.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="176"/>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione una nota para continuar! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="178"/>
        <source>Atenção! Envio não permitido, selecione no máximo 50 Notas</source>
        <translation>¡Atención! Envío no permitido, seleccione como máximo 50 Notas</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="182"/>
        <source>Atenção! Somente é permitido imprimir Notas em Digitação!</source>
        <translation>¡Atención! ¡Solo se permite imprimir Notas en Digitación!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RotinasSaidas.cpp" line="192"/>
        <source>Problemas ao setar a situação da Nota para Impressa! </source>
        <translation>¡Problemas al cambiar la situación de la Nota a Impresa! </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::Saidas</name>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="58"/>
        <source>Resposta de cancelamento incompleta do Manager eDoc para %1: %2</source>
        <translation>Respuesta de cancelación incompleta del Manager eDoc para %1: %2</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="113"/>
        <source>Erro na Digitação da Nota Fiscal</source>
        <translation>Error en la Digitación de la Nota Fiscal</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="122"/>
        <source>Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação </source>
        <translation>¡Atención! La Nota Fiscal no podrá ser cancelada pues está ligada a un MDFe que está con la situación </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="129"/>
        <source>Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação </source>
        <translation>¡Atención! El CTe no podrá ser cancelado pues está ligado a un MDFe que está con la situación </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="155"/>
        <source>NOTA FISCAL ELETRÔNICA : </source>
        <translation>NOTA FISCAL ELECTRÓNICA : </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="156"/>
        <source>Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica</source>
        <translation>Sigue adjunto el XML y el PDF de la Nota Fiscal Electrónica</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="163"/>
        <source>Envio de Conhecimento Transporte Eletrônico CT-e: </source>
        <translation>Envío de Conocimiento de Transporte Electrónico CT-e: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="165"/>
        <source>Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico</source>
        <translation>Sigue adjunto el XML y el PDF del Conocimiento de Transporte Electrónico</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="229"/>
        <source>Os Documentos </source>
        <translation>Los Documentos </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="230"/>
        <source> não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!</source>
        <translation> no serán impresos pues no se encuentran Autorizados, Cancelados o Denegados!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="236"/>
        <source>OS outros Documentos Selecionados foram impressos!</source>
        <translation>¡Los otros Documentos Seleccionados fueron impresos!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="239"/>
        <source>Documentos impressos na impressora padrão!</source>
        <translation>¡Documentos impresos en la impresora predeterminada!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="261"/>
        <source>Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!</source>
        <translation>Intervalo para el Control de Contingencia EPEC no configurado en los Parámetros de la NFe. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="269"/>
        <source>O Certificado Digital expirou!</source>
        <translation>¡El Certificado Digital expiró!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="271"/>
        <source>O Certificado Digital Vence Hoje!</source>
        <translation>¡El Certificado Digital vence hoy!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="273"/>
        <source>Faltam %1 Dia(s) para vencer o Certificado Digital!</source>
        <translation>¡Faltan %1 Día(s) para vencer el Certificado Digital!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="301"/>
        <source>Atenção! </source>
        <translation>¡Atención! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="308"/>
        <source>Operação não permitida! A Data de Faturamento escolhida não foi aberta! </source>
        <translation>¡Operación no permitida! ¡La Fecha de Facturación elegida no fue abierta! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="311"/>
        <source>Operação não permitida! A Data de Faturamento escolhida está Fechada! </source>
        <translation>¡Operación no permitida! ¡La Fecha de Facturación elegida está Cerrada! </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="314"/>
        <source>Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! (Data Saída Nota: %1 Data de Faturamento: %2)</source>
        <translation>¡Operación no permitida! ¡La nota seleccionada no pertenece a la misma fecha de facturación elegida en la pantalla principal! (Fecha Salida Nota: %1 Fecha de Facturación: %2)</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/RegrasSaidas.cpp" line="320"/>
        <source>A Data Movimento %1 maior que a Data do Faturamento %2</source>
        <translation>La Fecha de Movimiento %1 es mayor que la Fecha de Facturación %2</translation>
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
        <translation>¡Atención! ¡Solo se permite cancelar una nota fiscal electrónica en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="136"/>
        <source>Configurando Cancelamento...</source>
        <translation>Configurando Cancelación...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="148"/>
        <source>A NFe %1 não está mais autorizada: outro usuário a alterou neste momento.</source>
        <translation>La NFe %1 ya no está autorizada: otro usuario la modificó en este momento.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="159"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="180"/>
        <source>Carregando dados Cancelamento...</source>
        <translation>Cargando datos de Cancelación...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="160"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="181"/>
        <source>Recebendo Retorno...</source>
        <translation>Recibiendo Respuesta...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="168"/>
        <source>NFSe </source>
        <translation>NFSe </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="174"/>
        <source>Cancelamento de NFSe feito com sucesso!</source>
        <translation>¡Cancelación de NFSe realizada con éxito!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="214"/>
        <source>Ocorreu um erro durante o cancelamento da NFe.</source>
        <translation>Ocurrió un error durante la cancelación de la NFe.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="247"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="278"/>
        <source>Recuperando XML</source>
        <translation>Recuperando XML</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="250"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="484"/>
        <source>Chave de acesso inválida: %1</source>
        <translation>Clave de acceso inválida: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="253"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="288"/>
        <source>Pasta inexistente: %1</source>
        <translation>Carpeta inexistente: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="257"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="305"/>
        <source>O Manager eDoc devolveu um XML vazio para %1 %2.</source>
        <translation>El Manager eDoc devolvió un XML vacío para %1 %2.</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="267"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="314"/>
        <source>Problemas ao exportar XML!</source>
        <translation>¡Problemas al exportar el XML!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="286"/>
        <source>NFSe sem número: %1</source>
        <translation>NFSe sin número: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="340"/>
        <source>Configurando envio de email...</source>
        <translation>Configurando envío de email...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="341"/>
        <source>Carregando parâmetros...</source>
        <translation>Cargando parámetros...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="347"/>
        <source>Não existe email cadastrado para destinatário: </source>
        <translation>No existe email registrado para el destinatario: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="349"/>
        <source>, cte :</source>
        <translation>, cte :</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="350"/>
        <source>Não  existe email cadastrado para destinatário: </source>
        <translation>No  existe email registrado para el destinatario: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="352"/>
        <source>, nota :</source>
        <translation>, nota :</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="360"/>
        <source>Enviando email...</source>
        <translation>Enviando email...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="363"/>
        <source>Recuperando retorno...</source>
        <translation>Recuperando respuesta...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="366"/>
        <source>! CTe: </source>
        <translation>! CTe: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="367"/>
        <source>! Nota: </source>
        <translation>! Nota: </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="368"/>
        <source> ! Destinatário :</source>
        <translation> ! Destinatario :</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="407"/>
        <source>Data de Validade do Certificado não encontrada!</source>
        <translation>¡Fecha de Validez del Certificado no encontrada!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="413"/>
        <source>Data de validade do certificado ilegível: %1</source>
        <translation>Fecha de validez del certificado ilegible: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="423"/>
        <source>Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!</source>
        <translation>No fue posible localizar el certificado digital. ¡Por favor verifique el registro en el Manager eDoc!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="453"/>
        <source>Endereço de download fora do Manager eDoc configurado: %1</source>
        <translation>Dirección de descarga fuera del Manager eDoc configurado: %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="530"/>
        <source>Documento %1 não impresso: %2</source>
        <translation>Documento %1 no impreso: %2</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="476"/>
        <location filename="../edocs/saidas/SaidasEdoc.cpp" line="539"/>
        <source>Não foi possível imprimir o arquivo %1</source>
        <translation>No fue posible imprimir el archivo %1</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::VisualizacaoSaidas</name>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="27"/>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>¡Ningún Documento Seleccionado para Imprimir!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="50"/>
        <source>Não foi possível abrir o arquivo %1</source>
        <translation>No fue posible abrir el archivo %1</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="71"/>
        <source>Buscando documentos eletrônicos...</source>
        <translation>Buscando documentos electrónicos...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="84"/>
        <source>Realizando download da NF-e </source>
        <translation>Descargando la NF-e </translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="91"/>
        <source>Não foi possível baixar a NFS-e %1: %2</source>
        <translation>No fue posible descargar la NFS-e %1: %2</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="93"/>
        <source>Não foi possível baixar a NF-e %1: %2</source>
        <translation>No fue posible descargar la NF-e %1: %2</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="101"/>
        <source>Donwload realizado com sucesso, abrindo arquivo ...</source>
        <translation>Descarga realizada con éxito, abriendo archivo ...</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="114"/>
        <source>ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!</source>
        <translation>¡ATENCIÓN! ¡Solo se permite visualizar una nota que no esté cancelada!</translation>
    </message>
    <message>
        <location filename="../edocs/saidas/VisualizacaoSaidas.cpp" line="207"/>
        <source>Não foi possível baixar o CT-e %1: %2</source>
        <translation>No fue posible descargar el CT-e %1: %2</translation>
    </message>
</context>
</TS>
