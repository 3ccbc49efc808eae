<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TextosParcelas</name>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="122"/>
        <source>O título %1 não está gravado: grave-o antes de gerar as parcelas. Nenhuma parcela foi gerada.</source>
        <translation>El título %1 no está grabado: grábelo antes de generar las cuotas. No se generó ninguna cuota.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="157"/>
        <source>Digite a quantidade de parcelas !</source>
        <translation>¡Digite la cantidad de cuotas!</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="159"/>
        <source>O contrato de %1 não comporta %2 parcelas de %3: a última ficaria com %4. Nenhuma parcela foi gerada.</source>
        <translation>El contrato de %1 no admite %2 cuotas de %3: la última quedaría con %4. No se generó ninguna cuota.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="165"/>
        <source>A nota de entrada tem valor total de %1 e os seus títulos somariam %2 com estas parcelas. Nenhuma parcela foi gerada.</source>
        <translation>La nota de entrada tiene un valor total de %1 y sus títulos sumarían %2 con estas cuotas. No se generó ninguna cuota.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="202"/>
        <source>O título %1 foi excluído por outro usuário; a parcela %2 não foi gerada.</source>
        <translation>Otro usuario eliminó el título %1; la cuota %2 no se generó.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="214"/>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>¡Operación no permitida! ¡Ya existe un título a pagar con este mismo número, proveedor, especie y empresa!</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="225"/>
        <source>A nota de entrada tem valor total de %1 e os seus títulos já somam %2; a parcela %3 não foi gerada.</source>
        <translation>La nota de entrada tiene un valor total de %1 y sus títulos ya suman %2; la cuota %3 no se generó.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="180"/>
        <source>Este título só pode ser consultado: nenhuma parcela foi gerada.</source>
        <translation>Este título solo puede consultarse: no se generó ninguna cuota.</translation>
    </message>
</context>
<context>
    <name>brexa::payables::TF_GerarParcelasContasPagar</name>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="272"/>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generar Cuotas Cuentas a Pagar</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="276"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="277"/>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="293"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="464"/>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="298"/>
        <source>Data Fixa</source>
        <translation>Fecha Fija</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="299"/>
        <source>Dia Fixo</source>
        <translation>Día Fijo</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="300"/>
        <source>Projeção Dias</source>
        <translation>Proyección Días</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="307"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="479"/>
        <source>Prazo</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="311"/>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="314"/>
        <source>Valor Total Parcela</source>
        <translation>Valor Total Cuotas</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="317"/>
        <source>Valor Contrato</source>
        <translation>Valor Contrato</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="325"/>
        <source>Manter  Origem</source>
        <translation>Mantener  Origen</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="326"/>
        <source>Previsão</source>
        <translation>Previsión</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="343"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="347"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="443"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="462"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="466"/>
        <source>Digite a quantidade de parcelas !</source>
        <translation>¡Digite la cantidad de cuotas!</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="460"/>
        <source>Este título só pode ser consultado: nenhuma parcela foi gerada.</source>
        <translation>Este título solo puede consultarse: no se generó ninguna cuota.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="464"/>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="479"/>
        <source>&quot;%1&quot; deve ser um número inteiro: %2</source>
        <translation>&quot;%1&quot; debe ser un número entero: %2</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="475"/>
        <source>A data base &quot;%1&quot; não é uma data válida.</source>
        <translation>La fecha base &quot;%1&quot; no es una fecha válida.</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="487"/>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>¡Es necesario informar la Empresa Local!  </translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="489"/>
        <source>É necessário informar data de Emissão!  </source>
        <translation>¡Es necesario informar la fecha de Emisión!  </translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="492"/>
        <source>Confirma a criação das parcelas?</source>
        <translation>¿Confirma la creación de las cuotas?</translation>
    </message>
    <message>
        <location filename="../payables/TF_GerarParcelasContasPagar.cpp" line="523"/>
        <source>Parcelas geradas com sucesso !</source>
        <translation>¡Cuotas generadas con éxito!</translation>
    </message>
</context>
<context>
    <name>brexa::payables::TF_Titulo_Pagar_Detalhe</name>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="77"/>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="78"/>
        <source>Tabela Rateio</source>
        <translation>Tabla Prorrateo</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="143"/>
        <source>A distribuição financeira da nota não foi gerada; o valor e as linhas do título ficam como estavam.

%1</source>
        <translation>La distribución financiera de la nota no se generó; el valor y las líneas del título quedan como estaban.

%1</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="175"/>
        <source>Valor deve ser digitado !</source>
        <translation>¡Debe digitarse el valor!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="201"/>
        <source>O valor do contrato (%1) não é um múltiplo do valor da parcela (%2): não é possível calcular a quantidade de parcelas.</source>
        <translation>El valor del contrato (%1) no es múltiplo del valor de la cuota (%2): no es posible calcular la cantidad de cuotas.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="279"/>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>¡Este contrato no pertenece a este proveedor!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="345"/>
        <source>A tabela de rateio &quot;%1&quot; não é um número: nenhuma linha foi incluída.</source>
        <translation>La tabla de prorrateo &quot;%1&quot; no es un número: no se incluyó ninguna línea.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="350"/>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela </source>
        <translation>¿Desea incluir la Distribución Financiera con base en la Tabla </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Parcelas.cpp" line="365"/>
        <source>A Distribuição Financeira da Tabela %1 não foi incluída; nenhuma linha foi gravada.

%2</source>
        <translation>La Distribución Financiera de la Tabla %1 no se incluyó; no se grabó ninguna línea.

%2</translation>
    </message>
</context>
</TS>
