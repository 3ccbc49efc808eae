<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TextosDistribuicao</name>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="50"/>
        <source>Usuário não possui permissão para alterar a Distribuição Financeira !</source>
        <translation>User is not allowed to change the Financial Distribution!</translation>
    </message>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="51"/>
        <source>Usuário não possui permissão para excluir a Distribuição Financeira !</source>
        <translation>User is not allowed to delete the Financial Distribution!</translation>
    </message>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="53"/>
        <source>Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>User is not allowed to change the Financial Distribution of Approved or Endorsed Titles!</translation>
    </message>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="55"/>
        <source>Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>User is not allowed to delete the Financial Distribution of Approved or Endorsed Titles!</translation>
    </message>
    <message>
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="67"/>
        <source>O total do rateio custo ( %1 ) não confere com o <byte value="xd"/>
valor da nota ( %2 ) !</source>
        <translation>The cost allocation total ( %1 ) does not match the <byte value="xd"/>
invoice value ( %2 )!</translation>
    </message>
</context>
</TS>
