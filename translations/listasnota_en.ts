<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ItensOutros</name>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="77" />
        <source>Situação Tributária do IPI inválida!</source>
        <translation>Invalid IPI tax situation!</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="341" />
        <source>Quantidade do Lote não pode ser zero! </source>
        <translation>The lot quantity cannot be zero! </translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="343" />
        <source>Data de Validade não pode ser nula! </source>
        <translation>The expiry date cannot be empty! </translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="345" />
        <source>Número do Lote não pode ser nulo! </source>
        <translation>The lot number cannot be empty! </translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="347" />
        <source>Data de Validade tem que ser maior que a Data Atual !</source>
        <translation>The expiry date must be later than the current date !</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="349" />
        <source>Sequencial Item Entrada não pode ser nulo !</source>
        <translation>The incoming item sequence cannot be empty !</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="358" />
        <source>Tipo imposto inválido !</source>
        <translation>Invalid tax type !</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="364" />
        <source>Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.</source>
        <translation>Attention! The withholding code is required. Please check.</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="370" />
        <source>Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!</source>
        <translation>Attention! This withholding type is not allowed for this tax! Check the Tax Type registry!</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="378" />
        <source>É obrigatório informar a Natureza de Operação! Por favor Verifique!</source>
        <translation>The nature of operation is required! Please check!</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="400" />
        <source>O total do rateio custo ( %1 ) não confere com o 
valor da nota ( %2 ) !</source>
        <translation>The cost apportionment total ( %1 ) does not match the 
invoice amount ( %2 ) !</translation>
    </message>
</context>
<context>
    <name>TextosItensOutros</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="201" />
        <source>Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor destes campos? </source>
        <translation>This item was changed in ways that may affect the fields ICMS Tax Base and Tax Amount! Do you want to recompute these fields? </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="273" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="284" />
        <source>Informe uma situação tributária válida</source>
        <translation>Enter a valid tax situation</translation>
    </message>
</context>
<context>
    <name>TextosListasNota</name>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="74" />
        <source>Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!</source>
        <translation>Attention! The deferred ICMS percentage cannot be greater than 100%. Please check!</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="80" />
        <source>Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!</source>
        <translation>Attention! The deferred ICMS percentage cannot be less than 0(zero)%. Please check!</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="240" />
        <source>Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !</source>
        <translation>Purchase order does not exist or does not belong to the invoice's supplier !</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="247" />
        <source>A emissão da ordem compra (%1) não pode ser maior que a emissão da nota (%2) !</source>
        <translation>The purchase order's issue date (%1) cannot be later than the invoice's issue date (%2) !</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="297" />
        <location filename="../invoices/ListasNotaEntrada.cpp" line="348" />
        <location filename="../invoices/ListasNotaEntrada.cpp" line="354" />
        <source>Informe uma situação tributária válida</source>
        <translation>Enter a valid tax situation</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="341" />
        <source>Atenção! Não é possível gravar sem informar o "CFOP", verifique. !</source>
        <translation>Attention! Cannot save without the "CFOP", please check. !</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="603" />
        <source>O total dos vencimentos ( %1 ) não confere com o 
valor total da nota ( %2 ) !</source>
        <translation>The total of the due dates ( %1 ) does not match the 
invoice total ( %2 ) !</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItem</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="66" />
        <source>Nº Lote</source>
        <translation>Lot No.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="66" />
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="67" />
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="68" />
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="69" />
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="69" />
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="70" />
        <source>N° Lote Fábrica</source>
        <translation>Manufacturer Lot No.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="71" />
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="71" />
        <source>Referência</source>
        <translation>Reference</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="81" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="125" />
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="86" />
        <source>Total do Lote</source>
        <translation>Lot Total</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="126" />
        <source>Edita o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="269" />
        <source>Quantidade do Lote não pode ser maior que a Quantidade da Nota !</source>
        <translation>The lot quantity cannot be greater than the invoice quantity !</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="363" />
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItemDevolucao</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="78" />
        <source>Detalhes Item Entrada - Devolução</source>
        <translation>Incoming Item Details - Return</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="90" />
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="92" />
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="93" />
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="94" />
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="95" />
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="96" />
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="98" />
        <source>Tributação</source>
        <translation>Taxation</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="104" />
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="106" />
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="107" />
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="108" />
        <source>Seguro</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="112" />
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="114" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="130" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="142" />
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="117" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="125" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="133" />
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="118" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="126" />
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="119" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="124" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="134" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="145" />
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="120" />
        <source>Valor ICMS</source>
        <translation>ICMS Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="121" />
        <source>ICMS Diferido</source>
        <translation>Deferred ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="122" />
        <source>ICMS ST</source>
        <translation>ICMS ST</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="127" />
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="128" />
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="135" />
        <source>Valor Imposto</source>
        <translation>Tax Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="136" />
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="138" />
        <source>Base de Crédito</source>
        <translation>Credit Base</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="140" />
        <source>Tipo de Crédito</source>
        <translation>Credit Type</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="146" />
        <source>Alíquota PIS</source>
        <translation>PIS Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="147" />
        <source>Alíquota COFINS</source>
        <translation>COFINS Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="148" />
        <source>Valor PIS</source>
        <translation>PIS Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="149" />
        <source>Valor COFINS</source>
        <translation>COFINS Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="332" />
        <source>Produto inexistente !</source>
        <translation>Product does not exist !</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="350" />
        <source>CFOP inexistente !</source>
        <translation>CFOP does not exist !</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="357" />
        <source>Não pode utilizar este CFOP, pois não é de Dentro do Estado!</source>
        <translation>This CFOP cannot be used, as it is not an in-state CFOP!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="359" />
        <source>Não pode utilizar esta CFOP, pois não é Exportação/Importação !</source>
        <translation>This CFOP cannot be used, as it is not an export/import CFOP !</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="361" />
        <source>Não pode utilizar este CFOP, pois não é Fora do Estado!</source>
        <translation>This CFOP cannot be used, as it is not an out-of-state CFOP!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="426" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="459" />
        <source>Informe uma situação tributária válida</source>
        <translation>Enter a valid tax situation</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItemEspecie</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="67" />
        <source>Detalhes dos Itens da Nota de Entrada</source>
        <translation>Incoming Invoice Item Details</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="80" />
        <source>Espécie Gado</source>
        <translation>Livestock Species</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="82" />
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="83" />
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="84" />
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="86" />
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="88" />
        <source>Tributação</source>
        <translation>Taxation</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="95" />
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="97" />
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="101" />
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="103" />
        <source>Sit. Tributária ICMS</source>
        <translation>ICMS Tax Sit.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="106" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="116" />
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="107" />
        <source>Alíquota Redução</source>
        <translation>Reduction Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="108" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="117" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="130" />
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="109" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="118" />
        <source>Valor Imposto</source>
        <translation>Tax Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="110" />
        <source>ICMS Diferido</source>
        <translation>Deferred ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="111" />
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="113" />
        <source>Sit. Tributária</source>
        <translation>Tax Sit.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="119" />
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="121" />
        <source>Base de Crédito</source>
        <translation>Credit Base</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="124" />
        <source>Tipo de Crédito</source>
        <translation>Credit Type</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="127" />
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="131" />
        <source>Crédito Presumido</source>
        <translation>Presumed Credit</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="132" />
        <source>Alíquota PIS</source>
        <translation>PIS Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="133" />
        <source>Alíquota COFINS</source>
        <translation>COFINS Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="134" />
        <source>Valor PIS</source>
        <translation>PIS Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="135" />
        <source>Valor COFINS</source>
        <translation>COFINS Amount</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItemNota</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="212" />
        <source>Detalhe dos Itens  da Nota de Entrada</source>
        <translation>Incoming Invoice  Item Details</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="222" />
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="223" />
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="225" />
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="226" />
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="227" />
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="228" />
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="229" />
        <source>Classificação Fiscal</source>
        <translation>Fiscal Classification</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="233" />
        <source>Tributação</source>
        <translation>Taxation</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="240" />
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="241" />
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="245" />
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="247" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="269" />
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="250" />
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="251" />
        <source>Redução ICMS</source>
        <translation>ICMS Reduction</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="252" />
        <source>Valor ICMS</source>
        <translation>ICMS Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="253" />
        <source>ICMS Diferido</source>
        <translation>Deferred ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="254" />
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="256" />
        <source>Situação Tributária IPI</source>
        <translation>IPI Tax Situation</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="259" />
        <source>Alíquota IPI</source>
        <translation>IPI Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="260" />
        <source>Valor IPI</source>
        <translation>IPI Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="261" />
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="263" />
        <source>Base de Crédito</source>
        <translation>Credit Base</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="266" />
        <source>Tipo de Crédito</source>
        <translation>Credit Type</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="272" />
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="273" />
        <source>Crédito Presumido</source>
        <translation>Presumed Credit</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="274" />
        <source>Alíquota PIS</source>
        <translation>PIS Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="275" />
        <source>Alíquota COFINS</source>
        <translation>COFINS Rate</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="276" />
        <source>Valor PIS</source>
        <translation>PIS Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="277" />
        <source>Valor COFINS</source>
        <translation>COFINS Amount</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItemObjetoCustoDetalhe</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="57" />
        <source>Detalhes da Distribuição Financeira</source>
        <translation>Financial Distribution Details</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="73" />
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="77" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="136" />
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="83" />
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="91" />
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="92" />
        <source>Frotas</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="96" />
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="99" />
        <source>KM Atual</source>
        <translation>Current Odometer (km)</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="136" />
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="191" />
        <source>Empenho não cadastrado ou não permitido para o usuário!</source>
        <translation>Commitment not registered or not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="208" />
        <source>Empenho Desativado!!</source>
        <translation>Commitment Deactivated!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="210" />
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Commitment not enabled for Finance!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="218" />
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>Cost Object not registered or not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="234" />
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost Object is not Active!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="285" />
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="295" />
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger Account invalid or not visible in the Finance Module! It must be set up in the Chart of Accounts! </translation>
    </message>
</context>
</TS>