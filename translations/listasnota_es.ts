<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ItensOutros</name>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="77" />
        <source>Situação Tributária do IPI inválida!</source>
        <translation>¡Situación Tributaria del IPI inválida!</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="341" />
        <source>Quantidade do Lote não pode ser zero! </source>
        <translation>¡La cantidad del Lote no puede ser cero! </translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="343" />
        <source>Data de Validade não pode ser nula! </source>
        <translation>¡La fecha de validez no puede ser nula! </translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="345" />
        <source>Número do Lote não pode ser nulo! </source>
        <translation>¡El número del Lote no puede ser nulo! </translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="347" />
        <source>Data de Validade tem que ser maior que a Data Atual !</source>
        <translation>¡La fecha de validez tiene que ser posterior a la fecha actual !</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="349" />
        <source>Sequencial Item Entrada não pode ser nulo !</source>
        <translation>¡El secuencial del ítem de entrada no puede ser nulo !</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="358" />
        <source>Tipo imposto inválido !</source>
        <translation>¡Tipo de impuesto inválido !</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="364" />
        <source>Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar el Código de Retención. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="370" />
        <source>Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!</source>
        <translation>¡Atención! ¡Este tipo de retención no está permitido para este impuesto! ¡Verifique el registro de Tipo de Impuesto!</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="378" />
        <source>É obrigatório informar a Natureza de Operação! Por favor Verifique!</source>
        <translation>¡Es obligatorio informar la Naturaleza de Operación! ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../invoices/tributos/ItensOutros.cpp" line="400" />
        <source>O total do rateio custo ( %1 ) não confere com o 
valor da nota ( %2 ) !</source>
        <translation>¡El total del prorrateo de costo ( %1 ) no coincide con el 
valor de la factura ( %2 ) !</translation>
    </message>
</context>
<context>
    <name>TextosItensOutros</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="201" />
        <source>Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor destes campos? </source>
        <translation>¡Este ítem sufrió cambios que pueden reflejarse en los campos Base de Cálculo de ICMS y Valor Impuesto! ¿Desea reprocesar el valor de estos campos? </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="273" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="284" />
        <source>Informe uma situação tributária válida</source>
        <translation>Informe una situación tributaria válida</translation>
    </message>
</context>
<context>
    <name>TextosListasNota</name>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="74" />
        <source>Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!</source>
        <translation>¡Atención! El porcentaje de ICMS Diferido no puede ser mayor que 100%. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="80" />
        <source>Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!</source>
        <translation>¡Atención! El porcentaje de ICMS Diferido no puede ser menor que 0(cero)%. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="240" />
        <source>Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !</source>
        <translation>¡Orden de compra inexistente o no pertenece al mismo proveedor de la factura !</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="247" />
        <source>A emissão da ordem compra (%1) não pode ser maior que a emissão da nota (%2) !</source>
        <translation>¡La emisión de la orden de compra (%1) no puede ser posterior a la emisión de la factura (%2) !</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="297" />
        <location filename="../invoices/ListasNotaEntrada.cpp" line="348" />
        <location filename="../invoices/ListasNotaEntrada.cpp" line="354" />
        <source>Informe uma situação tributária válida</source>
        <translation>Informe una situación tributaria válida</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="341" />
        <source>Atenção! Não é possível gravar sem informar o "CFOP", verifique. !</source>
        <translation>¡Atención! No es posible grabar sin informar el "CFOP", verifique. !</translation>
    </message>
    <message>
        <location filename="../invoices/ListasNotaEntrada.cpp" line="603" />
        <source>O total dos vencimentos ( %1 ) não confere com o 
valor total da nota ( %2 ) !</source>
        <translation>¡El total de los vencimientos ( %1 ) no coincide con el 
valor total de la factura ( %2 ) !</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItem</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="66" />
        <source>Nº Lote</source>
        <translation>Nº Lote</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="66" />
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="67" />
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="68" />
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="69" />
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="69" />
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="70" />
        <source>N° Lote Fábrica</source>
        <translation>N° Lote Fábrica</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="71" />
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="71" />
        <source>Referência</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="81" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="125" />
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="86" />
        <source>Total do Lote</source>
        <translation>Total del Lote</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="126" />
        <source>Edita o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="269" />
        <source>Quantidade do Lote não pode ser maior que a Quantidade da Nota !</source>
        <translation>¡La cantidad del Lote no puede ser mayor que la cantidad de la Factura !</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemLote.cpp" line="363" />
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItemDevolucao</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="78" />
        <source>Detalhes Item Entrada - Devolução</source>
        <translation>Detalles Ítem Entrada - Devolución</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="90" />
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="92" />
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="93" />
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="94" />
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="95" />
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="96" />
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="98" />
        <source>Tributação</source>
        <translation>Tributación</translation>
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
        <translation>Flete</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="108" />
        <source>Seguro</source>
        <translation>Seguro</translation>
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
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="117" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="125" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="133" />
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="118" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="126" />
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="119" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="124" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="134" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="145" />
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="120" />
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="121" />
        <source>ICMS Diferido</source>
        <translation>ICMS Diferido</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="122" />
        <source>ICMS ST</source>
        <translation>ICMS ST</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="127" />
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="128" />
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="135" />
        <source>Valor Imposto</source>
        <translation>Valor Impuesto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="136" />
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="138" />
        <source>Base de Crédito</source>
        <translation>Base de Crédito</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="140" />
        <source>Tipo de Crédito</source>
        <translation>Tipo de Crédito</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="146" />
        <source>Alíquota PIS</source>
        <translation>Alícuota PIS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="147" />
        <source>Alíquota COFINS</source>
        <translation>Alícuota COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="148" />
        <source>Valor PIS</source>
        <translation>Valor PIS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="149" />
        <source>Valor COFINS</source>
        <translation>Valor COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="332" />
        <source>Produto inexistente !</source>
        <translation>¡Producto inexistente !</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="350" />
        <source>CFOP inexistente !</source>
        <translation>¡CFOP inexistente !</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="357" />
        <source>Não pode utilizar este CFOP, pois não é de Dentro do Estado!</source>
        <translation>¡No puede utilizar este CFOP, pues no es de Dentro del Estado!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="359" />
        <source>Não pode utilizar esta CFOP, pois não é Exportação/Importação !</source>
        <translation>¡No puede utilizar este CFOP, pues no es de Exportación/Importación !</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="361" />
        <source>Não pode utilizar este CFOP, pois não é Fora do Estado!</source>
        <translation>¡No puede utilizar este CFOP, pues no es de Fuera del Estado!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="426" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemDevolucao.cpp" line="459" />
        <source>Informe uma situação tributária válida</source>
        <translation>Informe una situación tributaria válida</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItemEspecie</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="67" />
        <source>Detalhes dos Itens da Nota de Entrada</source>
        <translation>Detalles de los Ítems de la Factura de Entrada</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="80" />
        <source>Espécie Gado</source>
        <translation>Especie Ganado</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="82" />
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="83" />
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="84" />
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="86" />
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="88" />
        <source>Tributação</source>
        <translation>Tributación</translation>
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
        <translation>Sit. Tributaria ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="106" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="116" />
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="107" />
        <source>Alíquota Redução</source>
        <translation>Alícuota Reducción</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="108" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="117" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="130" />
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="109" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="118" />
        <source>Valor Imposto</source>
        <translation>Valor Impuesto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="110" />
        <source>ICMS Diferido</source>
        <translation>ICMS Diferido</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="111" />
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="113" />
        <source>Sit. Tributária</source>
        <translation>Sit. Tributaria</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="119" />
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="121" />
        <source>Base de Crédito</source>
        <translation>Base de Crédito</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="124" />
        <source>Tipo de Crédito</source>
        <translation>Tipo de Crédito</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="127" />
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="131" />
        <source>Crédito Presumido</source>
        <translation>Crédito Presunto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="132" />
        <source>Alíquota PIS</source>
        <translation>Alícuota PIS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="133" />
        <source>Alíquota COFINS</source>
        <translation>Alícuota COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="134" />
        <source>Valor PIS</source>
        <translation>Valor PIS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemEspecie.cpp" line="135" />
        <source>Valor COFINS</source>
        <translation>Valor COFINS</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItemNota</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="212" />
        <source>Detalhe dos Itens  da Nota de Entrada</source>
        <translation>Detalle de los Ítems  de la Factura de Entrada</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="222" />
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="223" />
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="225" />
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="226" />
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="227" />
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="228" />
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="229" />
        <source>Classificação Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="233" />
        <source>Tributação</source>
        <translation>Tributación</translation>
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
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="250" />
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="251" />
        <source>Redução ICMS</source>
        <translation>Reducción ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="252" />
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="253" />
        <source>ICMS Diferido</source>
        <translation>ICMS Diferido</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="254" />
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="256" />
        <source>Situação Tributária IPI</source>
        <translation>Situación Tributaria IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="259" />
        <source>Alíquota IPI</source>
        <translation>Alícuota IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="260" />
        <source>Valor IPI</source>
        <translation>Valor IPI</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="261" />
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="263" />
        <source>Base de Crédito</source>
        <translation>Base de Crédito</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="266" />
        <source>Tipo de Crédito</source>
        <translation>Tipo de Crédito</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="272" />
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="273" />
        <source>Crédito Presumido</source>
        <translation>Crédito Presunto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="274" />
        <source>Alíquota PIS</source>
        <translation>Alícuota PIS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="275" />
        <source>Alíquota COFINS</source>
        <translation>Alícuota COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="276" />
        <source>Valor PIS</source>
        <translation>Valor PIS</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemNota.cpp" line="277" />
        <source>Valor COFINS</source>
        <translation>Valor COFINS</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheItemObjetoCustoDetalhe</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="57" />
        <source>Detalhes da Distribuição Financeira</source>
        <translation>Detalles de la Distribución Financiera</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="73" />
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="77" />
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="136" />
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="83" />
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="91" />
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="92" />
        <source>Frotas</source>
        <translation>Flotas</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="96" />
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="99" />
        <source>KM Atual</source>
        <translation>KM Actual</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="136" />
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="191" />
        <source>Empenho não cadastrado ou não permitido para o usuário!</source>
        <translation>¡Compromiso no registrado o no permitido para el usuario!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="208" />
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="210" />
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>¡¡Compromiso no activado para Finanzas!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="218" />
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>¡Objeto de Costo no registrado o no permitido para el usuario!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="234" />
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡El Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="285" />
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheItemObjetoCustoDetalhe.cpp" line="295" />
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro de Plan de Cuentas! </translation>
    </message>
</context>
</TS>