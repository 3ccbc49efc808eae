<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TextosNotaUnica</name>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="68"/>
        <source>Nota de Entrada</source>
        <translation>Incoming invoice</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="75"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="75"/>
        <source>Empresa Origem</source>
        <translation>Origin company</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="76"/>
        <source>Empresa Destino</source>
        <translation>Destination company</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="76"/>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="77"/>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="77"/>
        <source>Total dos Itens</source>
        <translation>Items total</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="78"/>
        <source>Total da Nota</source>
        <translation>Invoice total</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="85"/>
        <source>M A T E R I A I S</source>
        <translation>M A T E R I A L S</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="91"/>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="91"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="91"/>
        <source>Almox.</source>
        <translation>Whse.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="91"/>
        <source>Qtde.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="92"/>
        <source>Unid.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="92"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="92"/>
        <source>C.Médio (R$)</source>
        <translation>Avg. cost (R$)</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_Consulta_Divergencia_Baixar</name>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="35"/>
        <source>Informe uma Justificativa...</source>
        <translation>Enter a justification...</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="47"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="57"/>
        <source>Justificativa inválida !</source>
        <translation>Invalid justification!</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_Consulta_Divergencia_Detalhe</name>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="74"/>
        <source>Detalhes Divergências</source>
        <translation>Divergence details</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="88"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="88"/>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="89"/>
        <source>Valor A</source>
        <translation>Value A</translation>
    </message>
    <message>
        <location filename="../invoices/DivergenciasNota.cpp" line="89"/>
        <source>Valor B</source>
        <translation>Value B</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_HistoricoAlteracaoNFEntrada</name>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="32"/>
        <source>Histórico de alterações Efetuadas...</source>
        <translation>History of changes made...</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="47"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="47"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="48"/>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="48"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="49"/>
        <source>Valor Anterior</source>
        <translation>Previous value</translation>
    </message>
    <message>
        <location filename="../invoices/TF_HistoricoAlteracaoNFEntrada.cpp" line="50"/>
        <source>Valor Novo</source>
        <translation>New value</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_Nota_Entrada_Impressao</name>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="59"/>
        <source>Impressão</source>
        <translation>Printing</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="80"/>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="89"/>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="96"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="203"/>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="235"/>
        <source>%1 não é um código de propriedade válido.</source>
        <translation>%1 is not a valid property code.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_Nota_Entrada_Impressao.cpp" line="223"/>
        <source>Cliente não cadastrado !</source>
        <translation>Customer not registered!</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheOutraTributacao</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="74"/>
        <source>Detalhes Imposto</source>
        <translation>Tax details</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="90"/>
        <source>Natureza Operação</source>
        <translation>Operation code</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="92"/>
        <source>Imposto</source>
        <translation>Tax</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="98"/>
        <source>Código Retenção</source>
        <translation>Withholding code</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="104"/>
        <source>Base Cálculo</source>
        <translation>Tax base</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="105"/>
        <source>Alíquota %</source>
        <translation>Rate %</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="106"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="107"/>
        <source>Destacado</source>
        <translation>Shown on document</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="216"/>
        <source>Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de Tipo Imposto!</source>
        <translation>Attention! This tax type is not allowed for this entry operation! Check the Tax Type register!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="280"/>
        <source>Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor verifique!</source>
        <translation>The operation code entered does not belong to any item of the invoice! Please check!</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="297"/>
        <source>Atenção! Código Retenção não localizado. Por favor verifique.</source>
        <translation>Attention! Withholding code not found. Please check.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaDetalheOutraTributacao.cpp" line="306"/>
        <source>Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!</source>
        <translation>Attention! This withholding type is not allowed for this tax! Check the Tax Type register!</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaDetalheTributacao</name>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="129"/>
        <source>Nota Entrada Tributacão  Detalhes</source>
        <translation>Incoming invoice - Taxation - Details</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="139"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Tributado</source>
        <translation>Taxed</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Isentas</source>
        <translation>Exempt</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Outras</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Difirença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="141"/>
        <source>Substituição Tributária</source>
        <translation>Tax substitution</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="145"/>
        <source>Tipo Imposto</source>
        <translation>Tax type</translation>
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
        <translation>Tax base</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="152"/>
        <source>Alíquota %</source>
        <translation>Rate %</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="153"/>
        <source>Valor Imposto</source>
        <translation>Tax amount</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="154"/>
        <source>Alíquota Correspondente %</source>
        <translation>Corresponding rate %</translation>
    </message>
    <message>
        <location filename="../invoices/EditoresLinhasNota.cpp" line="155"/>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_NotasEntradaFrete</name>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="30"/>
        <source>Rateio de Frete</source>
        <translation>Freight apportionment</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="46"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="58"/>
        <source>Nota Entrada</source>
        <translation>Incoming invoice</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="112"/>
        <source>Informe o fornecedor e o número da nota de entrada transportada.</source>
        <translation>Enter the supplier and the number of the incoming invoice carried.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="117"/>
        <source>Nota de entrada %1 do fornecedor %2 não encontrada nesta empresa. O vínculo não foi gravado.</source>
        <translation>Incoming invoice %1 of supplier %2 not found in this company. The link was not saved.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_NotasEntradaFrete.cpp" line="121"/>
        <source>Há mais de uma nota de entrada %1 do fornecedor %2 nesta empresa (séries diferentes). O vínculo não foi gravado.</source>
        <translation>There is more than one incoming invoice %1 of supplier %2 in this company (different series). The link was not saved.</translation>
    </message>
</context>
<context>
    <name>brexa::invoices::TF_RelNotasEntradaUnica</name>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="156"/>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="168"/>
        <source>Nota de Entrada</source>
        <translation>Incoming invoice</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="170"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="181"/>
        <source>&amp;Origem</source>
        <translation>&amp;Origin</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="184"/>
        <source>&amp;Destino</source>
        <translation>&amp;Destination</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="222"/>
        <source> não é um código válido.</source>
        <translation> is not a valid code.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="239"/>
        <source>Nenhuma empresa cadastrada com o código %1.</source>
        <translation>No company registered with code %1.</translation>
    </message>
    <message>
        <location filename="../invoices/TF_RelNotasEntradaUnica.cpp" line="246"/>
        <source>Informe uma empresa de destino cadastrada.</source>
        <translation>Enter a registered destination company.</translation>
    </message>
</context>
</TS>
