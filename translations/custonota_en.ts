<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TextosCustoNota</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="550"/>
        <source>Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!</source>
        <translation>Cost Object and Commitment not registered or not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="556"/>
        <source>Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!</source>
        <translation>Cost Object and Ledger Account not registered or not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="561"/>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The commitment must belong to a commitment group of type &apos;Expenses&apos; or &apos;Non-Operating&apos;!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="571"/>
        <source>Conta Contábil inválida !</source>
        <translation>Invalid Ledger Account!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="573"/>
        <source>Conta Contábil não é do último nível !</source>
        <translation>The Ledger Account is not of the last level!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="585"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Allocation Table! </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="594"/>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Ledger Account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="605"/>
        <source>Data de Entrada menor que a Data do Sistema de Custo!!!</source>
        <translation>Entry Date earlier than the Cost System Date!!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="629"/>
        <source>Não há mais Saldo a ser Distribuído!!!</source>
        <translation>There is no more Balance to Distribute!!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="644"/>
        <source>Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por favor, altere a distribuição pelo item !</source>
        <translation>This Financial Distribution cannot be changed because it comes from the item&apos;s distribution. Please change the distribution through the item!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="666"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="695"/>
        <source>&quot;%1&quot; não é um número de Tabela de Rateio.</source>
        <translation>&quot;%1&quot; is not an Allocation Table number.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="709"/>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela </source>
        <translation>Do you want to include the Financial Distribution based on Table </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="730"/>
        <source>A Distribuição Financeira da Tabela %1 não foi incluída; nenhuma linha foi gravada.

%2</source>
        <translation>The Financial Distribution of Table %1 was not included; no line was saved.

%2</translation>
    </message>
</context>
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
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="71"/>
        <source>O total do rateio custo ( %1 ) não confere com o <byte value="xd"/>
valor da nota ( %2 ) !</source>
        <translation>The cost allocation total ( %1 ) does not match the <byte value="xd"/>
invoice value ( %2 )!</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::DistribuicaoCusto</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="375"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="376"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="377"/>
        <source>Cód.</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="375"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="497"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="498"/>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="377"/>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="378"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="497"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="498"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="379"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="385"/>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="392"/>
        <source>Consulta Tabela de Rateio</source>
        <translation>Search Allocation Table</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="396"/>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="397"/>
        <source>Inclui a Distribuição Financeira da Tabela de Rateio</source>
        <translation>Includes the Financial Distribution of the Allocation Table</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="416"/>
        <source>Valor Nota</source>
        <translation>Invoice Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="417"/>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="418"/>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="438"/>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="439"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="440"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheCusto</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="103"/>
        <source>Detalhes Distribuição Financeira</source>
        <translation>Financial Distribution Details</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="122"/>
        <source>Distribuído R$ </source>
        <translation>Distributed R$ </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="127"/>
        <source>A Distribuir R$ </source>
        <translation>To Distribute R$ </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="135"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="139"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="202"/>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="142"/>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="149"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="202"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="156"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="264"/>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>This ledger account may not be registered, may not be active or may not be marked as visible to the financial module! Check the Ledger Account registry!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="266"/>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>This commitment may not be registered or not allowed for the user, may not be active or may not be a financial commitment! Check the commitment registry!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="292"/>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>Cost Object not registered or not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="294"/>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>The Cost Object is not Active!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="304"/>
        <source>Conta contábil não cadastrada ou inativa!</source>
        <translation>Ledger account not registered or inactive!</translation>
    </message>
</context>
</TS>
