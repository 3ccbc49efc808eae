<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>CobreBemX</name>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="49"/>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro! </source>
        <translation>Es necesario informar la ruta de las imágenes en los Parámetros Financieros! </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="132"/>
        <source>Nosso Número em branco ou Inválido (</source>
        <translation>Nosso Número en blanco o inválido (</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="150"/>
        <source>O componente de boletos não está disponível nesta estação (%1): informe a biblioteca do componente na configuração [CobreBemX] Biblioteca.</source>
        <translation>El componente de boletos no está disponible en esta estación (%1): informe la biblioteca del componente en la configuración [CobreBemX] Biblioteca.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="152"/>
        <source>não configurado</source>
        <translation>no configurado</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="154"/>
        <source>O componente de boletos não pôde ser criado.</source>
        <translation>No fue posible crear el componente de boletos.</translation>
    </message>
</context>
<context>
    <name>GerarBoleto</name>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="69"/>
        <source>Valor fora do limite do boleto: %1</source>
        <translation>Valor fuera del límite del boleto: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="98"/>
        <source>O código do cedente &quot;%1&quot; não é um número.</source>
        <translation>El código del cedente &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="136"/>
        <source> Conceder Abatimento de R$%1 sobre o Valor do Título</source>
        <translation> Conceder Abatimento de R$%1 sobre o Valor do Título</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="144"/>
        <source>Sujeito a Protesto após %1 dias do Vencimento</source>
        <translation>Sujeito a Protesto após %1 dias do Vencimento</translation>
    </message>
</context>
<context>
    <name>HomologacaoBoleto</name>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="230"/>
        <source>ATENÇÃO! Conta Corrente em Homologação!</source>
        <translation>¡ATENCIÓN! ¡Cuenta corriente en homologación!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="230"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="253"/>
        <source>Houve Alteração na quantidade de registro que compõem a chave de homologação!</source>
        <translation>¡Cambió la cantidad de campos que componen la clave de homologación!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="254"/>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="296"/>
        <source>Divergências Homologação Boleto</source>
        <translation>Divergencias Homologación Boleto</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="301"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="301"/>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="302"/>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="303"/>
        <source>Conta Corrente:</source>
        <translation>Cuenta Corriente:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="304"/>
        <source>Espécie Cobrança:</source>
        <translation>Especie Cobranza:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="311"/>
        <source>Campo Alterado</source>
        <translation>Campo Modificado</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="312"/>
        <source>Valor Antigo</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="313"/>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="320"/>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="321"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
</context>
<context>
    <name>PlugBoleto</name>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="40"/>
        <source>A resposta do serviço de boletos não é um JSON válido: %1</source>
        <translation>La respuesta del servicio de boletos no es un JSON válido: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="45"/>
        <source>A resposta do serviço de boletos não traz o campo %1</source>
        <translation>La respuesta del servicio de boletos no trae el campo %1</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="286"/>
        <source>Boleto com título nosso número %1 não foi incluído. A empresa do título não tem CNPJ.</source>
        <translation>El boleto del título nosso número %1 no fue incluido. La empresa del título no tiene CNPJ.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="300"/>
        <source>Ocorreu um erro:</source>
        <translation>Ocurrió un error:</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="304"/>
        <source>Boleto com título nosso número %1 não foi incluído. O serviço devolveu uma identificação inválida.</source>
        <translation>El boleto del título nosso número %1 no fue incluido. El servicio devolvió una identificación inválida.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="308"/>
        <source>Boleto com título nosso número %1 foi incluído.</source>
        <translation>El boleto del título nosso número %1 fue incluido.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="316"/>
        <source>Boleto com o título nosso número %1 não foi incluído. </source>
        <translation>El boleto del título nosso número %1 no fue incluido. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="317"/>
        <source>Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. </source>
        <translation>Verifique los campos Cedente Conta Número, Cedente Código Banco y/o Cedente Convenio Número. Campos obligatorios. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="320"/>
        <source>HTTP/1.1 400 Bad Request</source>
        <translation>HTTP/1.1 400 Bad Request</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="321"/>
        <source> Boleto %1 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.</source>
        <translation> Boleto %1 no generado, verifique los campos Cedente Conta Número, Cedente Código Banco y/o Cedente Convenio Número. Campos obligatorios.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="327"/>
        <source>Boleto com título nosso número %1 não foi incluído. </source>
        <translation>El boleto del título nosso número %1 no fue incluido. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="328"/>
        <source>Número do Banco, Conta e/ou Dígito Verificador Inválidos. </source>
        <translation>Número del banco, cuenta y/o dígito verificador inválidos. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="330"/>
        <source> Boleto %1 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. </source>
        <translation> Boleto %1 no generado, número del banco, cuenta y/o dígito verificador inválidos. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="336"/>
        <source>Boleto com título nosso número %1 não foi incluído. O serviço respondeu HTTP %2.</source>
        <translation>El boleto del título nosso número %1 no fue incluido. El servicio respondió HTTP %2.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="359"/>
        <source>A identificação do boleto do título %1 é inválida: o boleto não foi solicitado.</source>
        <translation>La identificación del boleto del título %1 es inválida: el boleto no fue solicitado.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="375"/>
        <source>Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.</source>
        <translation>¡Atención! Boleto en situación de falla, por favor, verifique los datos del título.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="383"/>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="463"/>
        <source>O serviço de boletos devolveu um protocolo de impressão inválido</source>
        <translation>El servicio de boletos devolvió un protocolo de impresión inválido</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="390"/>
        <source>O boleto do título %1 ainda não está disponível para impressão: tente novamente mais tarde.</source>
        <translation>El boleto del título %1 todavía no está disponible para impresión: intente nuevamente más tarde.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="427"/>
        <source>O boleto do título %1 não entra na impressão conjunta.</source>
        <translation>El boleto del título %1 no entra en la impresión conjunta.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="437"/>
        <source>Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. </source>
        <translation>Ocurrió algún error al solicitar el proceso de generación de boletos. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="449"/>
        <source>Não foi possível solicitar os Boletos</source>
        <translation>No fue posible solicitar los boletos</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="468"/>
        <source>Os boletos ainda não estão disponíveis para impressão</source>
        <translation>Los boletos todavía no están disponibles para impresión</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="469"/>
        <source>Os boletos ainda não estão disponíveis para impressão: tente novamente mais tarde.</source>
        <translation>Los boletos todavía no están disponibles para impresión: intente nuevamente más tarde.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="475"/>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>No fue posible grabar el archivo %1</translation>
    </message>
</context>
<context>
    <name>TF_MensagemNossoNumero</name>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="19"/>
        <source>Limite da Faixa de Nosso Número atingido ...</source>
        <translation>Límite del rango de Nosso Número alcanzado ...</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="21"/>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="37"/>
        <source>Observação: Caso não deseje visualizar esta mensagem até que se atualize
a Faixa de números válidos, acesse o cadastro de Contas Correntes
e desmarque a opção de &quot;Exibir aviso de término da faixa&quot;.</source>
        <translation>Observación: Si no desea ver este mensaje hasta que se actualice
el rango de números válidos, acceda al registro de Cuentas Corrientes
y desmarque la opción &quot;Exibir aviso de término da faixa&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_eDocImpressaoBoleto</name>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="198"/>
        <source>Detalhe Nota Faturada</source>
        <translation>Detalle Factura Facturada</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="201"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="205"/>
        <source>&amp;Impressão</source>
        <translation>&amp;Impresión</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="349"/>
        <source>O boleto armazenado do título %1 não é um arquivo PDF e não será aberto.</source>
        <translation>El boleto almacenado del título %1 no es un archivo PDF y no se abrirá.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="395"/>
        <source>Não foi possível ler o boleto gerado %1.</source>
        <translation>No fue posible leer el boleto generado %1.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="463"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1038"/>
        <source>Não há boletos a serem impressos!</source>
        <translation>¡No hay boletos para imprimir!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="471"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1043"/>
        <source>O título referente a nota %1 não esta relacionado a nenhum banco!</source>
        <translation>¡El título de la factura %1 no está relacionado con ningún banco!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="476"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1048"/>
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>¡No existe cuenta corriente registrada en el título ni cuenta predeterminada en este banco!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="495"/>
        <source>Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!</source>
        <translation>¡Atención! ¡No se permite generar boletos de títulos a cobrar de facturas de salida no autorizadas!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="536"/>
        <source>PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO</source>
        <translation>PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="545"/>
        <source>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</source>
        <translation>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="759"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1080"/>
        <source>O nosso-número %1 do título %2 está fora da faixa da conta corrente: o boleto não foi gerado.</source>
        <translation>El nosso-número %1 del título %2 está fuera del rango de la cuenta corriente: el boleto no se generó.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="793"/>
        <source>Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!</source>
        <translation>¡Clave inválida! ¡No es posible generar el boleto porque la configuración homologada fue modificada!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="819"/>
        <source>Nenhum Boleto a Ser Impresso!</source>
        <translation>¡Ningún boleto para imprimir!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="826"/>
        <source>O arquivo dos boletos mesclados não foi gerado.</source>
        <translation>El archivo de los boletos combinados no se generó.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="831"/>
        <source>Não foi possível abrir ou imprimir os boletos mesclados.</source>
        <translation>No fue posible abrir o imprimir los boletos combinados.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="836"/>
        <source>Não foi possível mesclar os boletos: %1</source>
        <translation>No fue posible combinar los boletos: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="882"/>
        <source>Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>Esta empresa no tiene parámetros de notificación configurados.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="884"/>
        <source>ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>¡ATENCIÓN! Esta empresa no tiene parámetros de notificación configurados.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="933"/>
        <source>É necessário informar o email do remetente(Processo Notificação 1) para a NFe %1 série %2</source>
        <translation>Es necesario informar el email del remitente(Proceso Notificación 1) para la NFe %1 serie %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="937"/>
        <source>É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe %1 série %2</source>
        <translation>Es necesario informar el email del destinatario(Grupo Financiero de los emails de la Entidad) para la NFe %1 serie %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1106"/>
        <source>Duplicata</source>
        <translation>Duplicata</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1117"/>
        <source>1ª Via</source>
        <translation>1ª Vía</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1117"/>
        <source>2ª Via</source>
        <translation>2ª Vía</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1123"/>
        <source>DATA DE EMISSÃO:</source>
        <translation>FECHA DE EMISIÓN:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1126"/>
        <source>F A T U R A</source>
        <translation>F A C T U R A</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1127"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1133"/>
        <source>Valor R$</source>
        <translation>Valor R$</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1129"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1132"/>
        <source>D U P L I C A T A</source>
        <translation>D U P L I C A T A</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1135"/>
        <source>N° Ordem</source>
        <translation>N° Orden</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1137"/>
        <source>VENCIMENTO</source>
        <translation>VENCIMIENTO</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1139"/>
        <source>Desconto de </source>
        <translation>Descuento de </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1141"/>
        <source>até</source>
        <translation>hasta</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1143"/>
        <source>Para uso da Instituição Financeira</source>
        <translation>Para uso de la Institución Financiera</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1144"/>
        <source>Nome Sacado:</source>
        <translation>Nombre Deudor:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1144"/>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1144"/>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1145"/>
        <source>Estado:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1145"/>
        <source>Cep:</source>
        <translation>CP:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1145"/>
        <source>Praça Pagto.:</source>
        <translation>Plaza Pago:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1146"/>
        <source>Insc. CNPJ N°:</source>
        <translation>Insc. CNPJ N°:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1146"/>
        <source>Inscr. Est. N°:</source>
        <translation>Inscr. Est. N°:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1153"/>
        <source>VALOR POR</source>
        <translation>VALOR EN</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1154"/>
        <source>EXTENSO</source>
        <translation>LETRAS</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1157"/>
        <source>Em ______/_______/_______</source>
        <translation>El ______/_______/_______</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1158"/>
        <source>Data do Aceite</source>
        <translation>Fecha de Aceptación</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1159"/>
        <source>Assinatura do Sacado</source>
        <translation>Firma del Deudor</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1160"/>
        <source>Assinatura do emitente</source>
        <translation>Firma del emisor</translation>
    </message>
</context>
<context>
    <name>VerificaFaixaNossoNumero</name>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="48"/>
        <source>%1 não é um número: %2</source>
        <translation>%1 no es un número: %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="106"/>
        <source>Não foi possível verificar a faixa de nosso-número: %1</source>
        <translation>No fue posible verificar el rango de nosso-número: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="33"/>
        <source>A faixa de nosso-número acabou!</source>
        <translation>¡El rango de nosso-número se terminó!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="34"/>
        <source>A faixa de nosso-número da conta corrente %1 acabou!</source>
        <translation>¡El rango de nosso-número de la cuenta corriente %1 se terminó!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="36"/>
        <source>A faixa de nosso-número atual está acabando!!</source>
        <translation>¡¡El rango actual de nosso-número se está terminando!!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="37"/>
        <source>A faixa de nosso-número atual da conta corrente %1 está acabando!!</source>
        <translation>¡¡El rango actual de nosso-número de la cuenta corriente %1 se está terminando!!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="42"/>
        <source>Nosso-Número: </source>
        <translation>Nosso-Número: </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="43"/>
        <source> Atual  -&gt; </source>
        <translation> Actual -&gt; </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="44"/>
        <source> Limite -&gt; </source>
        <translation> Límite -&gt; </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="45"/>
        <source>Entre em contato com o Banco %1, para obter uma nova faixa.</source>
        <translation>Póngase en contacto con el Banco %1 para obtener un nuevo rango.</translation>
    </message>
</context>
<context>
    <name>gbBoleto</name>
    <message>
        <location filename="../bankslips/impressao/gbimpressao.cpp" line="96"/>
        <source>Informe a operação da geração do PDF do boleto.</source>
        <translation>Informe la operación de generación del PDF del boleto.</translation>
    </message>
    <message>
        <location filename="../bankslips/layout/gbpreenchimento.cpp" line="131"/>
        <source>Nosso Número em branco ou Inválido (%1)!</source>
        <translation>Nosso Número en blanco o inválido (%1)!</translation>
    </message>
</context>
</TS>
