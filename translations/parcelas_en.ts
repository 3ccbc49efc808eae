<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TextosParcelas</name>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="122"/>
        <source>O título %1 não está gravado: grave-o antes de gerar as parcelas. Nenhuma parcela foi gerada.</source>
        <translation>Title %1 is not saved: save it before generating the installments. No installment was generated.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="157"/>
        <source>Digite a quantidade de parcelas !</source>
        <translation>Enter the number of installments!</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="159"/>
        <source>O contrato de %1 não comporta %2 parcelas de %3: a última ficaria com %4. Nenhuma parcela foi gerada.</source>
        <translation>The contract of %1 cannot hold %2 installments of %3: the last one would be %4. No installment was generated.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="165"/>
        <source>A nota de entrada tem valor total de %1 e os seus títulos somariam %2 com estas parcelas. Nenhuma parcela foi gerada.</source>
        <translation>The incoming invoice totals %1 and its titles would add up to %2 with these installments. No installment was generated.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="202"/>
        <source>O título %1 foi excluído por outro usuário; a parcela %2 não foi gerada.</source>
        <translation>Another user deleted title %1; installment %2 was not generated.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="214"/>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>Operation not allowed! A payable title with this same number, supplier, species and company already exists!</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="225"/>
        <source>A nota de entrada tem valor total de %1 e os seus títulos já somam %2; a parcela %3 não foi gerada.</source>
        <translation>The incoming invoice totals %1 and its titles already add up to %2; installment %3 was not generated.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="180"/>
        <source>Este título só pode ser consultado: nenhuma parcela foi gerada.</source>
        <translation>This title can only be viewed: no installment was generated.</translation>
    </message>
</context>
<context>
    <name>brexa::payables::TF_GerarParcelasContasPagar</name>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="272"/>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generate Payable Installments</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="276"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="277"/>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="293"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="464"/>
        <source>Parcelas</source>
        <translation>Installments</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="298"/>
        <source>Data Fixa</source>
        <translation>Fixed Date</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="299"/>
        <source>Dia Fixo</source>
        <translation>Fixed Day</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="300"/>
        <source>Projeção Dias</source>
        <translation>Days Projection</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="307"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="479"/>
        <source>Prazo</source>
        <translation>Term</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="311"/>
        <source>Valor Parcela</source>
        <translation>Installment Value</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="314"/>
        <source>Valor Total Parcela</source>
        <translation>Installments Total</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="317"/>
        <source>Valor Contrato</source>
        <translation>Contract Value</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="325"/>
        <source>Manter  Origem</source>
        <translation>Keep  Origin</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="326"/>
        <source>Previsão</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="343"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="347"/>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="443"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="462"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="466"/>
        <source>Digite a quantidade de parcelas !</source>
        <translation>Enter the number of installments!</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="460"/>
        <source>Este título só pode ser consultado: nenhuma parcela foi gerada.</source>
        <translation>This title can only be viewed: no installment was generated.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="464"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="479"/>
        <source>&quot;%1&quot; deve ser um número inteiro: %2</source>
        <translation>&quot;%1&quot; must be a whole number: %2</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="475"/>
        <source>A data base &quot;%1&quot; não é uma data válida.</source>
        <translation>The base date &quot;%1&quot; is not a valid date.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="487"/>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>The Local Company must be given!  </translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="489"/>
        <source>É necessário informar data de Emissão!  </source>
        <translation>The Issue date must be given!  </translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="492"/>
        <source>Confirma a criação das parcelas?</source>
        <translation>Confirm creating the installments?</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="523"/>
        <source>Parcelas geradas com sucesso !</source>
        <translation>Installments generated successfully!</translation>
    </message>
</context>
<context>
    <name>brexa::payables::TF_Titulo_Pagar_Detalhe</name>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="77"/>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="78"/>
        <source>Tabela Rateio</source>
        <translation>Apportionment Table</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="143"/>
        <source>A distribuição financeira da nota não foi gerada; o valor e as linhas do título ficam como estavam.

%1</source>
        <translation>The invoice&apos;s financial distribution was not generated; the title&apos;s value and lines stay as they were.

%1</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="175"/>
        <source>Valor deve ser digitado !</source>
        <translation>The value must be entered!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="201"/>
        <source>O valor do contrato (%1) não é um múltiplo do valor da parcela (%2): não é possível calcular a quantidade de parcelas.</source>
        <translation>The contract value (%1) is not a multiple of the installment value (%2): the number of installments cannot be worked out.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="279"/>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="345"/>
        <source>A tabela de rateio &quot;%1&quot; não é um número: nenhuma linha foi incluída.</source>
        <translation>Apportionment table &quot;%1&quot; is not a number: no line was added.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="350"/>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela </source>
        <translation>Add the Financial Distribution based on Table </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="365"/>
        <source>A Distribuição Financeira da Tabela %1 não foi incluída; nenhuma linha foi gravada.

%2</source>
        <translation>The Financial Distribution of Table %1 was not added; no line was saved.

%2</translation>
    </message>
</context>
</TS>
