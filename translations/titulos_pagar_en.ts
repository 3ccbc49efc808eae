<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TextosRegrasTitulo</name>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="103"/>
        <source>&quot;%1&quot; não é um número inteiro válido para o campo %2.</source>
        <translation>&quot;%1&quot; is not a valid whole number for the field %2.</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="105"/>
        <source>&quot;%1&quot; não é um valor válido para o campo %2.</source>
        <translation>&quot;%1&quot; is not a valid amount for the field %2.</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="113"/>
        <source>&quot;%1&quot; não é uma data válida (dd/mm/aaaa) para o campo %2.</source>
        <translation>&quot;%1&quot; is not a valid date (dd/mm/yyyy) for the field %2.</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="146"/>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation>Attention! Titles from incoming invoices, contracts, advances and conversions can only be deleted on their own screens!</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="148"/>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation>Attention! An approved title cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="149"/>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation>Attention! A title with a visa cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="150"/>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation>Attention! A rejected title cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="335"/>
        <source>Notas de Entradas</source>
        <translation>Incoming Invoices</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="335"/>
        <source>Contratos</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="336"/>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="336"/>
        <source>Outras Despesas</source>
        <translation>Other Expenses</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="337"/>
        <source>Previsões</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="338"/>
        <source>Acadêmico</source>
        <translation>Academic</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="339"/>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="339"/>
        <source>Folha Pagamento</source>
        <translation>Payroll</translation>
    </message>
</context>
<context>
    <name>TextosTituloPagar</name>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="264"/>
        <source>A tela &quot;%1&quot; ainda não está disponível neste módulo.</source>
        <translation>The screen &quot;%1&quot; is not available in this module yet.</translation>
    </message>
    <message>
        <location filename="../payables/VencimentosNotaEntrada.cpp" line="63"/>
        <source>Atenção! Este cliente não é um fornecedor!</source>
        <translation>Attention! This customer is not a supplier!</translation>
    </message>
    <message>
        <location filename="../payables/VencimentosNotaEntrada.cpp" line="147"/>
        <source>Usuário não possui direitos para alterar este vencimento !</source>
        <translation>The user has no right to change this due date!</translation>
    </message>
    <message>
        <location filename="../payables/VencimentosNotaEntrada.cpp" line="148"/>
        <source>Usuário não possui direitos para excluir este vencimento !</source>
        <translation>The user has no right to delete this due date!</translation>
    </message>
</context>
<context>
    <name>brexa::payables::TF_Titulo_Pagar</name>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="57"/>
        <source>Título a Pagar</source>
        <translation>Payable Title</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="90"/>
        <source>E&amp;mpresa</source>
        <translation>Co&amp;mpany</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="95"/>
        <source>&amp;Campo</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="100"/>
        <source>&amp;Operador</source>
        <translation>&amp;Operator</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="104"/>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntent</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="106"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="109"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="111"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;As typed</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="113"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="152"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="122"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="509"/>
        <source>Abertos</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="123"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="509"/>
        <source>Liquidados</source>
        <translation>Settled</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="124"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="509"/>
        <source>Vencidos</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="125"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="153"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="509"/>
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="128"/>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="147"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="147"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="524"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="148"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="148"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="525"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="149"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="150"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="526"/>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="151"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="527"/>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="151"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="152"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="153"/>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="154"/>
        <source>Valor Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="154"/>
        <source>Nº Título Banco</source>
        <translation>Bank Title No.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="155"/>
        <source>Vencto Original</source>
        <translation>Original Due</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="156"/>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="156"/>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="157"/>
        <source>Modalidade Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="158"/>
        <source>Banco Pagamento</source>
        <translation>Payment Bank</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="159"/>
        <source>Agência Pagamento</source>
        <translation>Payment Branch</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="160"/>
        <source>Conta Corrente Pagamento</source>
        <translation>Payment Account</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="161"/>
        <source>Documento Pagamento</source>
        <translation>Payment Document</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="170"/>
        <source>&amp;Recibo</source>
        <translation>&amp;Receipt</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="170"/>
        <source>Imprime o recibo de pagamento</source>
        <translation>Prints the payment receipt</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="171"/>
        <source>Solicitação de C&amp;heque</source>
        <translation>C&amp;heque Request</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="264"/>
        <source>Operador inválido para o campo %1.</source>
        <translation>Invalid operator for the field %1.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="376"/>
        <source>Número: </source>
        <translation>Number: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="376"/>
        <source>Chave: </source>
        <translation>Key: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="377"/>
        <source>; Emissao: </source>
        <translation>; Issued: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="377"/>
        <source>; Vencimento: </source>
        <translation>; Due: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="378"/>
        <source>; Valor: </source>
        <translation>; Amount: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="378"/>
        <source>; Baixa: </source>
        <translation>; Settled: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="378"/>
        <source>; Valor Pago: </source>
        <translation>; Amount Paid: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="380"/>
        <source>; Local de cobrança: </source>
        <translation>; Billing place: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="467"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="485"/>
        <source>A tela &quot;%1&quot; ainda não está disponível neste módulo.</source>
        <translation>The screen &quot;%1&quot; is not available in this module yet.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="467"/>
        <source>Recibo de Pagamento</source>
        <translation>Payment Receipt</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="485"/>
        <source>Solicitação de Cheque</source>
        <translation>Cheque Request</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="504"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="507"/>
        <source>Listagem de Títulos a Pagar</source>
        <translation>Payable Titles Listing</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="516"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="524"/>
        <source>Emp.</source>
        <translation>Co.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="525"/>
        <source>Esp.</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="527"/>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="528"/>
        <source>Vr. Original</source>
        <translation>Original Amt.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="528"/>
        <source>Vr. Aberto</source>
        <translation>Open Amt.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="529"/>
        <source>Vr. Atualizado</source>
        <translation>Updated Amt.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="529"/>
        <source>Vr.Pago</source>
        <translation>Paid Amt.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="534"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="550"/>
        <source>BREXA - Sistemas Corporativos</source>
        <translation>BREXA - Corporate Systems</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="551"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="557"/>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="58"/>
        <source>Data de Emissão não permitida!</source>
        <translation>Issue date not allowed!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="58"/>
        <source> Informe uma data entre </source>
        <translation> Enter a date between </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="59"/>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="61"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="133"/>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier not found or inactive!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="140"/>
        <source>Espécie de título &quot;%1&quot; não cadastrada! Por favor, verifique!</source>
        <translation>Title kind &quot;%1&quot; is not registered! Please check!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="148"/>
        <source>Moeda Inválida</source>
        <translation>Invalid Currency</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="158"/>
        <source>O documento &quot;%1&quot; não é uma matrícula válida (um número inteiro)!</source>
        <translation>The document &quot;%1&quot; is not a valid enrolment (a whole number)!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="162"/>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>The enrolment given does not belong to the title&apos;s company!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="171"/>
        <source>Data vencimento maior que </source>
        <translation>Due date later than </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="171"/>
        <source> dias!</source>
        <translation> days!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="177"/>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>ATTENTION: This supplier is inactive!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="179"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="187"/>
        <source>É necessário informar o contrato !</source>
        <translation>The contract must be given!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="191"/>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="202"/>
        <source>Empresa não permitida para este usuário! </source>
        <translation>Company not allowed for this user! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="204"/>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>Billing place not allowed for this user! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="212"/>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>A discount was given for this title but not its deadline. Please check!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="222"/>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title kind not allowed for the user! Please check!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="246"/>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>Attention! The payee cannot be changed on an approved title; if needed, undo the approval!</translation>
    </message>
</context>
<context>
    <name>brexa::payables::TF_Titulo_Pagar_Detalhe</name>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="53"/>
        <source>Título Pagar Detalhe</source>
        <translation>Payable Title Detail</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="110"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="353"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="112"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="114"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="116"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="118"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="120"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="122"/>
        <source>Local</source>
        <translation>Billing Place</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="124"/>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="126"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="147"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="373"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="132"/>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="148"/>
        <source>Distribuição Financeira</source>
        <translation>Cost Distribution</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="149"/>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="150"/>
        <source>Modalidade Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="151"/>
        <source>Histórico Pagamento</source>
        <translation>Payment History</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="152"/>
        <source>Ocorrências</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="153"/>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="154"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="555"/>
        <source>Nota Entrada</source>
        <translation>Incoming Invoice</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="155"/>
        <source>Histórico Cancelamento PagFor</source>
        <translation>PagFor Cancellation History</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="156"/>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="157"/>
        <source>Títulos de Adiantamento</source>
        <translation>Advance Titles</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="158"/>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Settlement Cancellation Hist.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="164"/>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="196"/>
        <source>Vencimento Original</source>
        <translation>Original Due Date</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="197"/>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="198"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="228"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="350"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="359"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="199"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="376"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="203"/>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="205"/>
        <source>Multa (%)</source>
        <translation>Fine (%)</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="206"/>
        <source>Mora (%)</source>
        <translation>Daily Interest (%)</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="207"/>
        <source>Juros</source>
        <translation>Interest</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="208"/>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="208"/>
        <source>Até</source>
        <translation>Until</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="210"/>
        <source>Desconto Diário</source>
        <translation>Daily Discount</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="211"/>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="212"/>
        <source>Abatimento</source>
        <translation>Rebate</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="213"/>
        <source>Taxa de Boleto</source>
        <translation>Slip Fee</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="215"/>
        <source>Nº Título Banco</source>
        <translation>Bank Title No.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="216"/>
        <source>Banco Portador</source>
        <translation>Bearer Bank</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="217"/>
        <source>Criação</source>
        <translation>Created</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="218"/>
        <source>Visto</source>
        <translation>Visa</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="219"/>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="226"/>
        <source>Fechamento Câmbio</source>
        <translation>Exchange Closing</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="227"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="356"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="370"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="236"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="351"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="237"/>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Electronic Payment Remarks</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="248"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="249"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="250"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="251"/>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="252"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="255"/>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerate Instalments</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="350"/>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="351"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="651"/>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="353"/>
        <source>Número Pagamento</source>
        <translation>Payment Number</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="354"/>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="354"/>
        <source>Modalidade</source>
        <translation>Modality</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="355"/>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="355"/>
        <source>Data Baixa</source>
        <translation>Settlement Date</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="358"/>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="358"/>
        <source>Baixa</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="370"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="371"/>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="356"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="358"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="371"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="372"/>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="372"/>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="373"/>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="374"/>
        <source>Acréscimos</source>
        <translation>Additions</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="374"/>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="375"/>
        <source>Valor Líquido</source>
        <translation>Net Amount</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="375"/>
        <source>Valor Bruto</source>
        <translation>Gross Amount</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="376"/>
        <source>Conciliado</source>
        <translation>Reconciled</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="384"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="811"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="286"/>
        <source>Moeda Nacional</source>
        <translation>National Currency</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="386"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="387"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="393"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="813"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="286"/>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="395"/>
        <source>Em Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="555"/>
        <source>Compensação</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="559"/>
        <source>Movimento</source>
        <translation>Posting</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="582"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="219"/>
        <source>Cotação Dia: %1</source>
        <translation>Day&apos;s Rate: %1</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="595"/>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATTENTION: A cheque was already requested for this title!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="651"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="832"/>
        <source>Numero do Titulo Precisa Ser Preenchido !</source>
        <translation>The title number must be filled in!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="837"/>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title kind not allowed for the user! Please check!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="893"/>
        <source>Empresa não permitida!</source>
        <translation>Company not allowed!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="933"/>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title kind not allowed for the user! Please check!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="959"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="964"/>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>This cannot be done with a blocked supplier</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="964"/>
        <source>Fornecedor bloqueado</source>
        <translation>Blocked supplier</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="997"/>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>Attention! Enter the due date! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="1002"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="107"/>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATTENTION: The discount deadline cannot be later than the title&apos;s due date!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="1048"/>
        <source>As notas relacionadas ao título serão excluidas!<byte value="xd"/>Confirma a exclusão?</source>
        <translation>The invoices linked to the title will be removed!<byte value="xd"/>Confirm the removal?</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="203"/>
        <source>Moeda Inválida</source>
        <translation>Invalid Currency</translation>
    </message>
</context>
</TS>
