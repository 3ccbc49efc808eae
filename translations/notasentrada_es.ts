<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Notas Fiscais de Entrada</source>
        <translation>Facturas de Entrada</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Data/hora do servidor:</source>
        <translation>Fecha/hora del servidor:</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
</context>
<context>
    <name>Tributos</name>
    <message>
        <source>A Alíquota UF Término deve ser menor que 100% para calcular o DIFAL. Por favor verifique!</source>
        <translation>¡La alícuota del estado de destino debe ser menor que 100% para calcular el DIFAL. Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!</source>
        <translation>Código de situación tributaria de ICMS no registrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A alíquota de ICMS deve ser maior que zero. Por favor verifique!</source>
        <translation>La alícuota de ICMS debe ser mayor que cero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O valor de ICMS deve ser maior que zero. Por favor verifique!</source>
        <translation>El valor de ICMS debe ser mayor que cero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de IPI não cadastrado. Por Favor verifique!</source>
        <translation>Código de situación tributaria de IPI no registrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!</source>
        <translation>El código de situación tributaria de IPI informado no es de operaciones de entrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A alíquota de IPI deve ser maior que zero. Por favor verifique!</source>
        <translation>La alícuota de IPI debe ser mayor que cero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O valor de IPI deve ser maior que zero. Por favor verifique!</source>
        <translation>El valor de IPI debe ser mayor que cero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!</source>
        <translation>Código de situación tributaria de PIS/Cofins no registrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!</source>
        <translation>El código de situación tributaria de PIS/Cofins informado no es de operaciones de entrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
        <translation>La alícuota de PIS/Cofins debe ser mayor que cero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
        <translation>El valor de PIS/Cofins debe ser mayor que cero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O tipo de tributação da Situação Tributária de PIS/Cofins não é aceito na entrada. Por favor verifique!</source>
        <translation>El tipo de tributación de la situación tributaria de PIS/Cofins no se acepta en la entrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário informar um CFOP válido! Por favor verifique!</source>
        <translation>¡Es necesario informar un CFOP válido! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O CFOP informado não é de Entrada! Por favor, verifique! </source>
        <translation>¡El CFOP informado no es de entrada! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Tipo de Crédito não permitido para o CFOP %1! </source>
        <translation>¡Tipo de crédito no permitido para el CFOP %1! </translation>
    </message>
    <message>
        <source>Base de Crédito não permitido para o CFOP %1! </source>
        <translation>¡Base de crédito no permitida para el CFOP %1! </translation>
    </message>
    <message>
        <source>..:: Atenção ::..</source>
        <translation>..:: Atención ::..</translation>
    </message>
    <message>
        <source>Situação Tributária %1 de Pis/Cofins não permitida para pessoa física!
Verifique o parâmetro &quot;Permite Lançamento para Pessoa Fisica&quot; no cadastro de Situação Tributária de Pis/Cofins.</source>
        <translation>¡Situación tributaria %1 de Pis/Cofins no permitida para persona física!
Verifique el parámetro &quot;Permite Lançamento para Pessoa Fisica&quot; en el registro de situaciones tributarias de Pis/Cofins.</translation>
    </message>
    <message>
        <source>Não pode utilizar esta CFOP, pois não é de Dentro do Estado!</source>
        <translation>¡No se puede utilizar este CFOP, pues no es de dentro del estado!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta CFOP, pois não é Exportação/Importação !</source>
        <translation>¡No se puede utilizar este CFOP, pues no es de exportación/importación!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta CFOP, pois não é Fora do Estado!</source>
        <translation>¡No se puede utilizar este CFOP, pues no es de fuera del estado!</translation>
    </message>
    <message>
        <source>É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP %1! Por favor, verifique!</source>
        <translation>¡Es necesario configurar la base de crédito y el tipo de crédito en el registro de naturalezas de operación para el CFOP %1! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Quantidade de estoque deve ser maior que ZERO !</source>
        <translation>¡La cantidad en stock debe ser mayor que CERO!</translation>
    </message>
</context>
<context>
    <name>gbBoleto</name>
    <message>
        <source>Nosso Número em branco ou Inválido (%1)!</source>
        <translation>¡Nosso Número vacío o no válido (%1)!</translation>
    </message>
</context>
</TS>
