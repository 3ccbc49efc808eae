<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TextosCustoNota</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="550"/>
        <source>Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!</source>
        <translation>¡Objeto de Costo y Compromiso no registrados o no permitidos para el usuario!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="556"/>
        <source>Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!</source>
        <translation>¡Objeto de Costo y Cuenta Contable no registrados o no permitidos para el usuario!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="561"/>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡El compromiso debe pertenecer a un grupo de compromisos del tipo &apos;Gastos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="571"/>
        <source>Conta Contábil inválida !</source>
        <translation>¡Cuenta Contable inválida!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="573"/>
        <source>Conta Contábil não é do último nível !</source>
        <translation>¡La Cuenta Contable no es del último nivel!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="585"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verifique la Tabla de Prorrateo! </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="594"/>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="605"/>
        <source>Data de Entrada menor que a Data do Sistema de Custo!!!</source>
        <translation>¡¡¡Fecha de Entrada anterior a la Fecha del Sistema de Costos!!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="629"/>
        <source>Não há mais Saldo a ser Distribuído!!!</source>
        <translation>¡¡¡No hay más Saldo por Distribuir!!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="644"/>
        <source>Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por favor, altere a distribuição pelo item !</source>
        <translation>No se permite modificar esta Distribución Financiera pues proviene de la distribución del ítem. ¡Por favor, modifique la distribución por el ítem!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="666"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="695"/>
        <source>&quot;%1&quot; não é um número de Tabela de Rateio.</source>
        <translation>&quot;%1&quot; no es un número de Tabla de Prorrateo.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="709"/>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela </source>
        <translation>¿Desea incluir la Distribución Financiera con base en la Tabla </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="730"/>
        <source>A Distribuição Financeira da Tabela %1 não foi incluída; nenhuma linha foi gravada.

%2</source>
        <translation>La Distribución Financiera de la Tabla %1 no fue incluida; ninguna línea fue grabada.

%2</translation>
    </message>
</context>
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
        <location filename="../invoices/DistribuicaoCustoNota.cpp" line="71"/>
        <source>O total do rateio custo ( %1 ) não confere com o <byte value="xd"/>
valor da nota ( %2 ) !</source>
        <translation>¡El total del prorrateo de costo ( %1 ) no coincide con el <byte value="xd"/>
valor de la factura ( %2 )!</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::DistribuicaoCusto</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="375"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="376"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="377"/>
        <source>Cód.</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="375"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="497"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="498"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="377"/>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="378"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="497"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="498"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="379"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="385"/>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="392"/>
        <source>Consulta Tabela de Rateio</source>
        <translation>Consulta Tabla de Prorrateo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="396"/>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="397"/>
        <source>Inclui a Distribuição Financeira da Tabela de Rateio</source>
        <translation>Incluye la Distribución Financiera de la Tabla de Prorrateo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="416"/>
        <source>Valor Nota</source>
        <translation>Valor Factura</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="417"/>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="418"/>
        <source>A Distribuir</source>
        <translation>Por Distribuir</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="438"/>
        <source>A&amp;diciona</source>
        <translation>A&amp;grega</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="439"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="440"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheCusto</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="103"/>
        <source>Detalhes Distribuição Financeira</source>
        <translation>Detalles Distribución Financiera</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="122"/>
        <source>Distribuído R$ </source>
        <translation>Distribuido R$ </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="127"/>
        <source>A Distribuir R$ </source>
        <translation>Por Distribuir R$ </translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="135"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="139"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="202"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="142"/>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="149"/>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="202"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="156"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="264"/>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>¡Esta cuenta contable puede no estar registrada, puede no estar activa o no estar marcada como visible para el módulo financiero! ¡Verifique el registro de Cuenta Contable!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="266"/>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>¡Este compromiso puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no ser un compromiso financiero! ¡Verifique el registro de compromisos!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="292"/>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>¡Objeto de Costo no registrado o no permitido para el usuario!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="294"/>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡El Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheCusto.cpp" line="304"/>
        <source>Conta contábil não cadastrada ou inativa!</source>
        <translation>¡Cuenta contable no registrada o inactiva!</translation>
    </message>
</context>
</TS>
