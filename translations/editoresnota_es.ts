<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TextosNotaUnica</name>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="68"/>
        <source>Nota de Entrada</source>
        <translation>Nota de entrada</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="75"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="75"/>
        <source>Empresa Origem</source>
        <translation>Empresa origen</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="76"/>
        <source>Empresa Destino</source>
        <translation>Empresa destino</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="76"/>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="77"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="77"/>
        <source>Total dos Itens</source>
        <translation>Total de los ítems</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="78"/>
        <source>Total da Nota</source>
        <translation>Total de la nota</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="85"/>
        <source>M A T E R I A I S</source>
        <translation>M A T E R I A L E S</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="91"/>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="91"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="91"/>
        <source>Almox.</source>
        <translation>Almac.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="91"/>
        <source>Qtde.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="92"/>
        <source>Unid.</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="92"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="92"/>
        <source>C.Médio (R$)</source>
        <translation>C.Medio (R$)</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_Consulta_Divergencia_Baixar</name>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="35"/>
        <source>Informe uma Justificativa...</source>
        <translation>Informe una justificación...</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="47"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="57"/>
        <source>Justificativa inválida !</source>
        <translation>¡Justificación inválida!</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_Consulta_Divergencia_Detalhe</name>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="74"/>
        <source>Detalhes Divergências</source>
        <translation>Detalles de divergencias</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="88"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="88"/>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="89"/>
        <source>Valor A</source>
        <translation>Valor A</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="89"/>
        <source>Valor B</source>
        <translation>Valor B</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_HistoricoAlteracaoNFEntrada</name>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="32"/>
        <source>Histórico de alterações Efetuadas...</source>
        <translation>Historial de modificaciones efectuadas...</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="47"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="47"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="48"/>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="48"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="49"/>
        <source>Valor Anterior</source>
        <translation>Valor anterior</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="50"/>
        <source>Valor Novo</source>
        <translation>Valor nuevo</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_Nota_Entrada_Impressao</name>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="59"/>
        <source>Impressão</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="80"/>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="89"/>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="96"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="203"/>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="235"/>
        <source>%1 não é um código de propriedade válido.</source>
        <translation>%1 no es un código de propiedad válido.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="223"/>
        <source>Cliente não cadastrado !</source>
        <translation>¡Cliente no registrado!</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheOutraTributacao</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="74"/>
        <source>Detalhes Imposto</source>
        <translation>Detalles del impuesto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="90"/>
        <source>Natureza Operação</source>
        <translation>Naturaleza de operación</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="92"/>
        <source>Imposto</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="98"/>
        <source>Código Retenção</source>
        <translation>Código de retención</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="104"/>
        <source>Base Cálculo</source>
        <translation>Base de cálculo</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="105"/>
        <source>Alíquota %</source>
        <translation>Alícuota %</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="106"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="107"/>
        <source>Destacado</source>
        <translation>Destacado</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="216"/>
        <source>Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de Tipo Imposto!</source>
        <translation>¡Atención! ¡Este tipo de impuesto no está permitido para esta operación de entrada! ¡Verifique el registro de Tipo de Impuesto!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="280"/>
        <source>Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor verifique!</source>
        <translation>¡La naturaleza de operación informada no pertenece a ninguno de los ítems de la nota! ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="297"/>
        <source>Atenção! Código Retenção não localizado. Por favor verifique.</source>
        <translation>¡Atención! Código de retención no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="306"/>
        <source>Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!</source>
        <translation>¡Atención! ¡Este tipo de retención no está permitido para este impuesto! ¡Verifique el registro de Tipo de Impuesto!</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheTributacao</name>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="129"/>
        <source>Nota Entrada Tributacão  Detalhes</source>
        <translation>Nota de entrada - Tributación - Detalles</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="139"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Tributado</source>
        <translation>Gravado</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Isentas</source>
        <translation>Exentas</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Outras</source>
        <translation>Otras</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Difirença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Substituição Tributária</source>
        <translation>Sustitución tributaria</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="145"/>
        <source>Tipo Imposto</source>
        <translation>Tipo de impuesto</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="147"/>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="147"/>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="147"/>
        <source>PIS</source>
        <translation>PIS</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="147"/>
        <source>COFINS</source>
        <translation>COFINS</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="147"/>
        <source>ISS</source>
        <translation>ISS</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="151"/>
        <source>Base Cálculo</source>
        <translation>Base de cálculo</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="152"/>
        <source>Alíquota %</source>
        <translation>Alícuota %</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="153"/>
        <source>Valor Imposto</source>
        <translation>Valor del impuesto</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="154"/>
        <source>Alíquota Correspondente %</source>
        <translation>Alícuota correspondiente %</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="155"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaFrete</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="30"/>
        <source>Rateio de Frete</source>
        <translation>Prorrateo de flete</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="46"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="58"/>
        <source>Nota Entrada</source>
        <translation>Nota de entrada</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="112"/>
        <source>Informe o fornecedor e o número da nota de entrada transportada.</source>
        <translation>Informe el proveedor y el número de la nota de entrada transportada.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="117"/>
        <source>Nota de entrada %1 do fornecedor %2 não encontrada nesta empresa. O vínculo não foi gravado.</source>
        <translation>Nota de entrada %1 del proveedor %2 no encontrada en esta empresa. El vínculo no fue grabado.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="121"/>
        <source>Há mais de uma nota de entrada %1 do fornecedor %2 nesta empresa (séries diferentes). O vínculo não foi gravado.</source>
        <translation>Hay más de una nota de entrada %1 del proveedor %2 en esta empresa (series diferentes). El vínculo no fue grabado.</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_RelNotasEntradaUnica</name>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="156"/>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="168"/>
        <source>Nota de Entrada</source>
        <translation>Nota de entrada</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="170"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="181"/>
        <source>&amp;Origem</source>
        <translation>&amp;Origen</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="184"/>
        <source>&amp;Destino</source>
        <translation>&amp;Destino</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="222"/>
        <source> não é um código válido.</source>
        <translation> no es un código válido.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="239"/>
        <source>Nenhuma empresa cadastrada com o código %1.</source>
        <translation>Ninguna empresa registrada con el código %1.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="246"/>
        <source>Informe uma empresa de destino cadastrada.</source>
        <translation>Informe una empresa de destino registrada.</translation>
    </message>
</context>
</TS>
