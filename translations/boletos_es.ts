<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>GerarBoleto</name>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="68" />
        <source>Valor fora do limite do boleto: %1</source>
        <translation>Valor fuera del límite del boleto: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="98" />
        <source>O código do cedente "%1" não é um número.</source>
        <translation>El código del cedente "%1" no es un número.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="136" />
        <source> Conceder Abatimento de R$%1 sobre o Valor do Título</source>
        <translation> Conceder Abatimento de R$%1 sobre o Valor do Título</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="144" />
        <source>Sujeito a Protesto após %1 dias do Vencimento</source>
        <translation>Sujeito a Protesto após %1 dias do Vencimento</translation>
    </message>
</context>
<context>
    <name>HomologacaoBoleto</name>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="230" />
        <source>ATENÇÃO! Conta Corrente em Homologação!</source>
        <translation>¡ATENCIÓN! ¡Cuenta corriente en homologación!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="230" />
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="253" />
        <source>Houve Alteração na quantidade de registro que compõem a chave de homologação!</source>
        <translation>¡Cambió la cantidad de campos que componen la clave de homologación!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="254" />
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="296" />
        <source>Divergências Homologação Boleto</source>
        <translation>Divergencias Homologación Boleto</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="301" />
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="301" />
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="302" />
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="303" />
        <source>Conta Corrente:</source>
        <translation>Cuenta Corriente:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="304" />
        <source>Espécie Cobrança:</source>
        <translation>Especie Cobranza:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="311" />
        <source>Campo Alterado</source>
        <translation>Campo Modificado</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="312" />
        <source>Valor Antigo</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="313" />
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="320" />
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="321" />
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
</context>
<context>
    <name>TF_MensagemNossoNumero</name>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="19" />
        <source>Limite da Faixa de Nosso Número atingido ...</source>
        <translation>Límite del rango de Nosso Número alcanzado ...</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="21" />
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="37" />
        <source>Observação: Caso não deseje visualizar esta mensagem até que se atualize
a Faixa de números válidos, acesse o cadastro de Contas Correntes
e desmarque a opção de "Exibir aviso de término da faixa".</source>
        <translation>Observación: Si no desea ver este mensaje hasta que se actualice
el rango de números válidos, acceda al registro de Cuentas Corrientes
y desmarque la opción "Exibir aviso de término da faixa".</translation>
    </message>
</context>
<context>
    <name>TF_eDocImpressaoBoleto</name>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="197" />
        <source>Detalhe Nota Faturada</source>
        <translation>Detalle Factura Facturada</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="200" />
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="204" />
        <source>&amp;Impressão</source>
        <translation>&amp;Impresión</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="348" />
        <source>O boleto armazenado do título %1 não é um arquivo PDF e não será aberto.</source>
        <translation>El boleto almacenado del título %1 no es un archivo PDF y no se abrirá.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="394" />
        <source>Não foi possível ler o boleto gerado %1.</source>
        <translation>No fue posible leer el boleto generado %1.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="462" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="994" />
        <source>Não há boletos a serem impressos!</source>
        <translation>¡No hay boletos para imprimir!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="470" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="999" />
        <source>O título referente a nota %1 não esta relacionado a nenhum banco!</source>
        <translation>¡El título de la factura %1 no está relacionado con ningún banco!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="475" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1004" />
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>¡No existe cuenta corriente registrada en el título ni cuenta predeterminada en este banco!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="494" />
        <source>Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!</source>
        <translation>¡Atención! ¡No se permite generar boletos de títulos a cobrar de facturas de salida no autorizadas!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="535" />
        <source>PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO</source>
        <translation>PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="544" />
        <source>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</source>
        <translation>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="758" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1036" />
        <source>O nosso-número %1 do título %2 está fora da faixa da conta corrente: o boleto não foi gerado.</source>
        <translation>El nosso-número %1 del título %2 está fuera del rango de la cuenta corriente: el boleto no se generó.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="765" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1042" />
        <source>A conta corrente do título %1 usa o componente externo de boletos, que não está disponível.</source>
        <translation>La cuenta corriente del título %1 usa el componente externo de boletos, que no está disponible.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="793" />
        <source>Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!</source>
        <translation>¡Clave inválida! ¡No es posible generar el boleto porque la configuración homologada fue modificada!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="819" />
        <source>Nenhum Boleto a Ser Impresso!</source>
        <translation>¡Ningún boleto para imprimir!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="826" />
        <source>O arquivo dos boletos mesclados não foi gerado.</source>
        <translation>El archivo de los boletos combinados no se generó.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="831" />
        <source>Não foi possível abrir ou imprimir os boletos mesclados.</source>
        <translation>No fue posible abrir o imprimir los boletos combinados.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="836" />
        <source>Não foi possível mesclar os boletos: %1</source>
        <translation>No fue posible combinar los boletos: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="882" />
        <source>Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>Esta empresa no tiene parámetros de notificación configurados.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="884" />
        <source>ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>¡ATENCIÓN! Esta empresa no tiene parámetros de notificación configurados.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="933" />
        <source>É necessário informar o email do remetente(Processo Notificação 1) para a NFe %1 série %2</source>
        <translation>Es necesario informar el email del remitente(Proceso Notificación 1) para la NFe %1 serie %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="937" />
        <source>É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe %1 série %2</source>
        <translation>Es necesario informar el email del destinatario(Grupo Financiero de los emails de la Entidad) para la NFe %1 serie %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1064" />
        <source>Duplicata</source>
        <translation>Duplicata</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1075" />
        <source>1ª Via</source>
        <translation>1ª Vía</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1075" />
        <source>2ª Via</source>
        <translation>2ª Vía</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1081" />
        <source>DATA DE EMISSÃO:</source>
        <translation>FECHA DE EMISIÓN:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1084" />
        <source>F A T U R A</source>
        <translation>F A C T U R A</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1085" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1091" />
        <source>Valor R$</source>
        <translation>Valor R$</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1087" />
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1090" />
        <source>D U P L I C A T A</source>
        <translation>D U P L I C A T A</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1093" />
        <source>N° Ordem</source>
        <translation>N° Orden</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1095" />
        <source>VENCIMENTO</source>
        <translation>VENCIMIENTO</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1097" />
        <source>Desconto de </source>
        <translation>Descuento de </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1099" />
        <source>até</source>
        <translation>hasta</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1101" />
        <source>Para uso da Instituição Financeira</source>
        <translation>Para uso de la Institución Financiera</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1102" />
        <source>Nome Sacado:</source>
        <translation>Nombre Deudor:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1102" />
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1102" />
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1103" />
        <source>Estado:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1103" />
        <source>Cep:</source>
        <translation>CP:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1103" />
        <source>Praça Pagto.:</source>
        <translation>Plaza Pago:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1104" />
        <source>Insc. CNPJ N°:</source>
        <translation>Insc. CNPJ N°:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1104" />
        <source>Inscr. Est. N°:</source>
        <translation>Inscr. Est. N°:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1111" />
        <source>VALOR POR</source>
        <translation>VALOR EN</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1112" />
        <source>EXTENSO</source>
        <translation>LETRAS</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1115" />
        <source>Em ______/_______/_______</source>
        <translation>El ______/_______/_______</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1116" />
        <source>Data do Aceite</source>
        <translation>Fecha de Aceptación</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1117" />
        <source>Assinatura do Sacado</source>
        <translation>Firma del Deudor</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1118" />
        <source>Assinatura do emitente</source>
        <translation>Firma del emisor</translation>
    </message>
</context>
<context>
    <name>VerificaFaixaNossoNumero</name>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="48" />
        <source>%1 não é um número: %2</source>
        <translation>%1 no es un número: %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="106" />
        <source>Não foi possível verificar a faixa de nosso-número: %1</source>
        <translation>No fue posible verificar el rango de nosso-número: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="33" />
        <source>A faixa de nosso-número acabou!</source>
        <translation>¡El rango de nosso-número se terminó!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="34" />
        <source>A faixa de nosso-número da conta corrente %1 acabou!</source>
        <translation>¡El rango de nosso-número de la cuenta corriente %1 se terminó!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="36" />
        <source>A faixa de nosso-número atual está acabando!!</source>
        <translation>¡¡El rango actual de nosso-número se está terminando!!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="37" />
        <source>A faixa de nosso-número atual da conta corrente %1 está acabando!!</source>
        <translation>¡¡El rango actual de nosso-número de la cuenta corriente %1 se está terminando!!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="42" />
        <source>Nosso-Número: </source>
        <translation>Nosso-Número: </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="43" />
        <source> Atual  -&gt; </source>
        <translation> Actual -&gt; </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="44" />
        <source> Limite -&gt; </source>
        <translation> Límite -&gt; </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="45" />
        <source>Entre em contato com o Banco %1, para obter uma nova faixa.</source>
        <translation>Póngase en contacto con el Banco %1 para obtener un nuevo rango.</translation>
    </message>
</context>
</TS>