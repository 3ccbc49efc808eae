<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TextosDistribuicao</name>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="50"/>
        <source>Usuário não possui permissão para alterar a Distribuição Financeira !</source>
        <translation>¡El usuario no tiene permiso para modificar la Distribución Financiera!</translation>
    </message>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="51"/>
        <source>Usuário não possui permissão para excluir a Distribuição Financeira !</source>
        <translation>¡El usuario no tiene permiso para eliminar la Distribución Financiera!</translation>
    </message>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="53"/>
        <source>Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>¡El usuario no tiene permiso para modificar la Distribución Financiera de Títulos Aprobados o Visados!</translation>
    </message>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="55"/>
        <source>Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>¡El usuario no tiene permiso para eliminar la Distribución Financiera de Títulos Aprobados o Visados!</translation>
    </message>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="67"/>
        <source>O total do rateio custo ( %1 ) não confere com o <byte value="xd"/>
valor da nota ( %2 ) !</source>
        <translation>¡El total del prorrateo de costo ( %1 ) no coincide con el <byte value="xd"/>
valor de la factura ( %2 )!</translation>
    </message>
</context>
</TS>
