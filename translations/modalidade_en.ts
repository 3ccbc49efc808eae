<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="49"/>
        <source>Crédito em Conta Corrente</source>
        <translation>Credit to Current Account</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="51"/>
        <source>Liquidação de Títulos em Carteira de Cobrança</source>
        <translation>Settlement of Collection Slips</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="52"/>
        <source>Tributo</source>
        <translation>Tax</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="53"/>
        <source>Ipva</source>
        <translation>Vehicle tax</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="55"/>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Bills and Taxes with Bar Code</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="56"/>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="61"/>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="118"/>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="65"/>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Credit Order Document</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="66"/>
        <source>Título de Terceiro</source>
        <translation>Third-Party Slip</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="67"/>
        <source>Cheque OP</source>
        <translation>OP Cheque</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="68"/>
        <source>Rastreamento de Títulos (DDA)</source>
        <translation>Slip Tracking (DDA)</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="70"/>
        <source>HSBC</source>
        <translation>HSBC</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="75"/>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Settlement of HSBC Collection Slips</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="77"/>
        <source>Banco do Brasil</source>
        <translation>Banco do Brasil</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="82"/>
        <source>Banco Real</source>
        <translation>Banco Real</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="90"/>
        <source>Unibanco</source>
        <translation>Unibanco</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="95"/>
        <source>CitiBank</source>
        <translation>CitiBank</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="100"/>
        <source>Itaú</source>
        <translation>Itaú</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="109"/>
        <source>Santander</source>
        <translation>Santander</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="128"/>
        <source>SICOOB</source>
        <translation>SICOOB</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="136"/>
        <source>Sofisa</source>
        <translation>Sofisa</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="145"/>
        <source>Banrisul</source>
        <translation>Banrisul</translation>
    </message>
</context>
<context>
    <name>VocabulariosModalidade</name>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="11"/>
        <source>Física</source>
        <translation>Natural person</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="11"/>
        <source>Jurídica</source>
        <translation>Legal entity</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="12"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="19"/>
        <source>1 - Conta Corrente</source>
        <translation>1 - Current Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="12"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="19"/>
        <source>2 - Poupança</source>
        <translation>2 - Savings</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="13"/>
        <source>Conta Corrente Individual</source>
        <translation>Individual Current Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="14"/>
        <source>Conta Poupança Individual</source>
        <translation>Individual Savings Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="15"/>
        <source>Cota Depósito judicial/Dep. consignação Individual</source>
        <translation>Individual Court/Consignment Deposit</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="16"/>
        <source>Conta Corrente Conjunta</source>
        <translation>Joint Current Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="17"/>
        <source>Conta Poupança Conjunta</source>
        <translation>Joint Savings Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="18"/>
        <source>Conta depósito judicial/Dep. consignação conjunta</source>
        <translation>Joint Court/Consignment Deposit Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="20"/>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="20"/>
        <source>Conta Pagamento</source>
        <translation>Payment Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="20"/>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="21"/>
        <source>01- Nota Fiscal / Fatura</source>
        <translation>01- Invoice / Bill</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="22"/>
        <source>02 - Fatura</source>
        <translation>02 - Bill</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="23"/>
        <source>03 - Nota Fiscal</source>
        <translation>03 - Invoice</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="24"/>
        <source>04 - Duplicata</source>
        <translation>04 - Trade Bill</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="25"/>
        <source>05 - Outros</source>
        <translation>05 - Others</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="26"/>
        <source>C (Outra Titularidade)</source>
        <translation>C (Other Holder)</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="26"/>
        <source>D (Mesma Titularidade)</source>
        <translation>D (Same Holder)</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="27"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="28"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="30"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="31"/>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="27"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="28"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="31"/>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="28"/>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="30"/>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="30"/>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="30"/>
        <source>TED CIP ou STR</source>
        <translation>TED CIP or STR</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="31"/>
        <source>TED Especial</source>
        <translation>Special TED</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="32"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="33"/>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="32"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="34"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="32"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="35"/>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="32"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="36"/>
        <source>Chave Aleatória</source>
        <translation>Random Key</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="37"/>
        <source>Dados Bancários</source>
        <translation>Bank Details</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="38"/>
        <source>Débito em Conta Corrente</source>
        <translation>Current Account Debit</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="39"/>
        <source>Débito Empréstimo/Financiamento</source>
        <translation>Loan/Financing Debit</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="40"/>
        <source>Débito Cartão de Crédito</source>
        <translation>Credit Card Debit</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="41"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="43"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="41"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="43"/>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="41"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="43"/>
        <source>NIT / PIS / PASEP</source>
        <translation>NIT / PIS / PASEP</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="41"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="43"/>
        <source>CEI</source>
        <translation>CEI</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="42"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="44"/>
        <source>NB</source>
        <translation>NB</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="42"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="44"/>
        <source>Nº do Título</source>
        <translation>Slip No.</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="42"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="44"/>
        <source>DEBCAD</source>
        <translation>DEBCAD</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="42"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="44"/>
        <source>REFERÊNCIA</source>
        <translation>REFERENCE</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="45"/>
        <source>Parcela Única com Desconto</source>
        <translation>Single Instalment with Discount</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="46"/>
        <source>Parcela Única sem Desconto</source>
        <translation>Single Instalment without Discount</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="47"/>
        <source>Parcela Nº 1</source>
        <translation>Instalment No. 1</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="48"/>
        <source>Parcela Nº 2</source>
        <translation>Instalment No. 2</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="49"/>
        <source>Parcela Nº 3</source>
        <translation>Instalment No. 3</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="50"/>
        <source>Parcela Nº 4</source>
        <translation>Instalment No. 4</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="51"/>
        <source>Parcela Nº 5</source>
        <translation>Instalment No. 5</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="52"/>
        <source>Parcela Nº 6</source>
        <translation>Instalment No. 6</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="55"/>
        <source>Pagamento de DPVAT</source>
        <translation>DPVAT Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="60"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="75"/>
        <source>Crédito em Conta Corrente</source>
        <translation>Credit to Current Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="61"/>
        <source>Pagamento de Aluguel/Condomínios</source>
        <translation>Rent/Condominium Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="62"/>
        <source>Pagamento de Duplicatas/Títulos</source>
        <translation>Trade Bill/Slip Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="63"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="79"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="93"/>
        <source>Pagamento de Dividendos</source>
        <translation>Dividend Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="64"/>
        <source>Pagamento de Mensalidades Escolares</source>
        <translation>School Fee Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="65"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="81"/>
        <source>Pagamento de Salários</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="66"/>
        <source>Pagamento de Fornec/Honor.</source>
        <translation>Supplier/Fee Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="67"/>
        <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
        <translation>Exchange/Funds/Stock Exchange Operations</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="68"/>
        <source>Repasse Arrec./Pagto Tributos</source>
        <translation>Collection Transfer/Tax Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="69"/>
        <source>Transferência Internac. em Reais</source>
        <translation>International Transfer in Reais</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="70"/>
        <source>DOC/TED para Poupança</source>
        <translation>DOC/TED to Savings</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="71"/>
        <source>DOC/TED para Depósito Judicial</source>
        <translation>DOC/TED to Court Deposit</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="72"/>
        <source>Pensão Alimentícia</source>
        <translation>Alimony</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="73"/>
        <source>Restituição de Imposto de Renda</source>
        <translation>Income Tax Refund</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="74"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="88"/>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="75"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="87"/>
        <source>DOC para Depósito Judicial</source>
        <translation>DOC to Court Deposit</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="76"/>
        <source> Crédito em Conta</source>
        <translation> Credit to Account</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="77"/>
        <source>Pagamento de Aluguel/Condomínio</source>
        <translation>Rent/Condominium Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="78"/>
        <source>Pagamento de Duplicata/Títulos</source>
        <translation>Trade Bill/Slip Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="80"/>
        <source>Pagamento de Mensalidade Escolar</source>
        <translation>School Fee Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="82"/>
        <source>Pagamento a Fornecedores</source>
        <translation>Payment to Suppliers</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="83"/>
        <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
        <translation>Exchange/Funds/Stock Exchange Operations</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="84"/>
        <source>Repasse de Arrecadação/Pagamento de Tributos</source>
        <translation>Collection Transfer/Tax Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="85"/>
        <source>Transferência Internacional em Real</source>
        <translation>International Transfer in Real</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="86"/>
        <source>DOC para Poupança</source>
        <translation>DOC to Savings</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="89"/>
        <source>Pagamento de bolsa auxílio</source>
        <translation>Allowance Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="90"/>
        <source>Remuneração à cooperado</source>
        <translation>Cooperative Member Remuneration</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="91"/>
        <source>Pagamento de honorários</source>
        <translation>Fee Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="92"/>
        <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
        <translation>Prebend Payment (Remuneration of Priests)</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="94"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="149"/>
        <source>Pagamento de Fornecedores</source>
        <translation>Supplier Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="95"/>
        <source>Paramento de Tributos de Impostos</source>
        <translation>Tax Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="96"/>
        <source>Pagamento de Empréstimos</source>
        <translation>Loan Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="97"/>
        <source>Pagamento de Comissões</source>
        <translation>Commission Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="98"/>
        <source>Pagamento de Lojistas </source>
        <translation>Retailer Payment </translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="99"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="115"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="130"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="143"/>
        <source>Pagamento Despesas Viajante em Trânsito</source>
        <translation>Travelling Expenses Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="100"/>
        <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
        <translation>Travel Advance/Settlement Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="101"/>
        <source>Reembolso de Despesas</source>
        <translation>Expense Reimbursement</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="102"/>
        <source>Reembolso Autorizado</source>
        <translation>Authorised Reimbursement</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="103"/>
        <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
        <translation>Benefit Payment (Pension Supplement)</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="104"/>
        <source>Pagamento Assistência Médica/Odontológica</source>
        <translation>Medical/Dental Care Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="105"/>
        <source>Pagamento PIS/PASEP</source>
        <translation>PIS/PASEP Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="106"/>
        <source>Pagamento da Guia da Previdência Social</source>
        <translation>Social Security Slip Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="107"/>
        <source>Pagamento Salário</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="108"/>
        <source>Pagamento Adiantamento Salário</source>
        <translation>Salary Advance Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="109"/>
        <source>Pagamento Décimo Terceiro</source>
        <translation>Thirteenth Salary Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="110"/>
        <source>Pagamento de Férias</source>
        <translation>Holiday Pay</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="111"/>
        <source>Pagamento Aposentadoria/Outras</source>
        <translation>Retirement/Other Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="112"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="125"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="139"/>
        <source>Pagamento Fornecedor</source>
        <translation>Supplier Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="113"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="128"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="149"/>
        <source>Pagamento Salários</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="114"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="129"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="142"/>
        <source>Pagamento Sinistros Segurados</source>
        <translation>Insured Claims Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="116"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="131"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="144"/>
        <source>Pagamento Autorizado</source>
        <translation>Authorised Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="117"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="132"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="145"/>
        <source>Pagamento Credenciados</source>
        <translation>Accredited Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="118"/>
        <source>Pagto Representantes/Vendedores Autorizados</source>
        <translation>Authorised Agents/Sellers Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="119"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="134"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="147"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="165"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="170"/>
        <source>Pagamento Benefícios</source>
        <translation>Benefit Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="120"/>
        <source>Pagamento Diversos</source>
        <translation>Sundry Payments</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="121"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="126"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="140"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="164"/>
        <source>Pagamento de Contas, Tributos e Impostos</source>
        <translation>Bills, Taxes and Duties Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="122"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="136"/>
        <source>Bloqueto Eletrônico</source>
        <translation>Electronic Slip</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="123"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="137"/>
        <source>Pagamento Dividendos</source>
        <translation>Dividend Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="124"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="163"/>
        <source>Consulta de Tributos a pagar</source>
        <translation>Taxes Payable Enquiry</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="127"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="141"/>
        <source>Alegação do Sacado</source>
        <translation>Payer Allegation</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="133"/>
        <source>Pagamento Representantes/Vendedores Autorizados</source>
        <translation>Authorised Agents/Sellers Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="135"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="148"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="166"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="168"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="170"/>
        <source>Pagamentos Diversos</source>
        <translation>Sundry Payments</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="138"/>
        <source>Consulta de Tributos a Pagar</source>
        <translation>Taxes Payable Enquiry</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="146"/>
        <source>Pagamento Representantes/Vendedores </source>
        <translation>Agents/Sellers Payment </translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="150"/>
        <source>Pagamento de Terceiros</source>
        <translation>Third-Party Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="150"/>
        <source>Seviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="151"/>
        <source>Ordem de Pagamento</source>
        <translation>Payment Order</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="151"/>
        <source>Cheque Administrativo</source>
        <translation>Cashier&apos;s Cheque</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="152"/>
        <source>Dividendos</source>
        <translation>Dividends</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="153"/>
        <source>Debêntures </source>
        <translation>Debentures </translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="154"/>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="155"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="168"/>
        <source>Tributos</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="156"/>
        <source>Salários</source>
        <translation>Salaries</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="157"/>
        <source>Fundos De Investimentos</source>
        <translation>Investment Funds</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="158"/>
        <source>Sinistros De Seguros</source>
        <translation>Insurance Claims</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="159"/>
        <source>Despesas Viajante Em Trânsito</source>
        <translation>Travelling Expenses</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="160"/>
        <source>Representantes Autorizados</source>
        <translation>Authorised Agents</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="161"/>
        <source>Benefícios</source>
        <translation>Benefits</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="162"/>
        <source>Diversos</source>
        <translation>Sundry</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="168"/>
        <source>Pagamento Fornecedores</source>
        <translation>Supplier Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="170"/>
        <source>Pagamento de Tributos</source>
        <translation>Tax Payment</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="172"/>
        <source>Tipo Pessoa</source>
        <translation>Person Type</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="173"/>
        <source>Tipo Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="174"/>
        <source>Câmara de Compensação</source>
        <translation>Clearing Channel</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="175"/>
        <source>Tipo Chave PIX</source>
        <translation>PIX Key Type</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="176"/>
        <source>Tipo Contribuinte</source>
        <translation>Taxpayer Type</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="177"/>
        <source>Parcela / Notificação</source>
        <translation>Instalment / Notice</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="178"/>
        <source>Finalidade</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="179"/>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="180"/>
        <source>Forma de Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="181"/>
        <source>Tipo do Pagamento</source>
        <translation>Payment Type</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="182"/>
        <source>Tipo DOC/TED</source>
        <translation>DOC/TED Type</translation>
    </message>
</context>
<context>
    <name>brexa::banking::TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="225"/>
        <source>Modalidade de Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="240"/>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Update Supplier</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="241"/>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Update the current-account data in the supplier record</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="242"/>
        <source>&amp;Leitor</source>
        <translation>&amp;Reader</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="243"/>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Configure the optical device (bar-code reader)</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="248"/>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="255"/>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="358"/>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="260"/>
        <source>Cadastrar Bancos</source>
        <translation>Register Banks</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="416"/>
        <source>Código de Barra</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="416"/>
        <source>Linha Digitável</source>
        <translation>Digitable Line</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="425"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="450"/>
        <source>Pagamento de FGTS</source>
        <translation>FGTS Payment</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="692"/>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="801"/>
        <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
        <translation>Attention: PIX is only allowed for Entry Method = &quot;PIX Transfers&quot;</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="696"/>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
        <translation>Attention: for Entry Method = &quot;PIX Transfers&quot; the field &quot;PIX Type&quot; is required! Please check</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="699"/>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
        <translation>Attention: for Entry Method = &quot;PIX Transfers&quot; the field &quot;PIX KEY&quot; is required! Please check</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="742"/>
        <source>A soma das modalidades de pagamento (%1) ultrapassa o valor do título (%2).</source>
        <translation>The payment instructions add up to %1, more than the title&apos;s value (%2).</translation>
    </message>
</context>
</TS>
