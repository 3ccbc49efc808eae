<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Notas Fiscais de Entrada</source>
        <translation>Incoming Invoices</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Data/hora do servidor:</source>
        <translation>Server date/time:</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>Tributos</name>
    <message>
        <source>A Alíquota UF Término deve ser menor que 100% para calcular o DIFAL. Por favor verifique!</source>
        <translation>The destination-state rate must be below 100% to calculate the DIFAL. Please check!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!</source>
        <translation>ICMS tax situation code not registered. Please check!</translation>
    </message>
    <message>
        <source>A alíquota de ICMS deve ser maior que zero. Por favor verifique!</source>
        <translation>The ICMS rate must be greater than zero. Please check!</translation>
    </message>
    <message>
        <source>O valor de ICMS deve ser maior que zero. Por favor verifique!</source>
        <translation>The ICMS value must be greater than zero. Please check!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de IPI não cadastrado. Por Favor verifique!</source>
        <translation>IPI tax situation code not registered. Please check!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!</source>
        <translation>The IPI tax situation code entered is not for incoming operations. Please check!</translation>
    </message>
    <message>
        <source>A alíquota de IPI deve ser maior que zero. Por favor verifique!</source>
        <translation>The IPI rate must be greater than zero. Please check!</translation>
    </message>
    <message>
        <source>O valor de IPI deve ser maior que zero. Por favor verifique!</source>
        <translation>The IPI value must be greater than zero. Please check!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!</source>
        <translation>PIS/COFINS tax situation code not registered. Please check!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!</source>
        <translation>The PIS/COFINS tax situation code entered is not for incoming operations. Please check!</translation>
    </message>
    <message>
        <source>A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
        <translation>The PIS/COFINS rate must be greater than zero. Please check!</translation>
    </message>
    <message>
        <source>O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
        <translation>The PIS/COFINS value must be greater than zero. Please check!</translation>
    </message>
    <message>
        <source>O tipo de tributação da Situação Tributária de PIS/Cofins não é aceito na entrada. Por favor verifique!</source>
        <translation>The taxation type of the PIS/COFINS tax situation is not accepted on entry. Please check!</translation>
    </message>
    <message>
        <source>É necessário informar um CFOP válido! Por favor verifique!</source>
        <translation>A valid CFOP must be entered! Please check!</translation>
    </message>
    <message>
        <source>O CFOP informado não é de Entrada! Por favor, verifique! </source>
        <translation>The CFOP entered is not an entry CFOP! Please check! </translation>
    </message>
    <message>
        <source>Tipo de Crédito não permitido para o CFOP %1! </source>
        <translation>Credit type not allowed for CFOP %1! </translation>
    </message>
    <message>
        <source>Base de Crédito não permitido para o CFOP %1! </source>
        <translation>Credit base not allowed for CFOP %1! </translation>
    </message>
    <message>
        <source>..:: Atenção ::..</source>
        <translation>..:: Warning ::..</translation>
    </message>
    <message>
        <source>Situação Tributária %1 de Pis/Cofins não permitida para pessoa física!
Verifique o parâmetro &quot;Permite Lançamento para Pessoa Fisica&quot; no cadastro de Situação Tributária de Pis/Cofins.</source>
        <translation>PIS/COFINS tax situation %1 is not allowed for a natural person!
Check the parameter &quot;Permite Lançamento para Pessoa Fisica&quot; in the PIS/COFINS tax situation register.</translation>
    </message>
    <message>
        <source>Não pode utilizar esta CFOP, pois não é de Dentro do Estado!</source>
        <translation>This CFOP cannot be used, as it is not for operations within the state!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta CFOP, pois não é Exportação/Importação !</source>
        <translation>This CFOP cannot be used, as it is not for export/import!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta CFOP, pois não é Fora do Estado!</source>
        <translation>This CFOP cannot be used, as it is not for operations from another state!</translation>
    </message>
    <message>
        <source>É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP %1! Por favor, verifique!</source>
        <translation>The credit base and credit type must be set up in the nature-of-operation register for CFOP %1! Please check!</translation>
    </message>
    <message>
        <source>Quantidade de estoque deve ser maior que ZERO !</source>
        <translation>The stock quantity must be greater than ZERO!</translation>
    </message>
</context>
<context>
    <name>gbBoleto</name>
    <message>
        <source>Nosso Número em branco ou Inválido (%1)!</source>
        <translation>Nosso Número (bank reference number) blank or invalid (%1)!</translation>
    </message>
</context>
</TS>
