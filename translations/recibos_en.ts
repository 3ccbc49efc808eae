<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>QObject</name>
        <message>
            <source>  Recibo</source>
            <translation>  Receipt</translation>
        </message>
        <message>
            <source>Valor Recebido</source>
            <translation>Amount Received</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Filial</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>Inscr. Est.</source>
            <translation>State Reg.</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>Fone/Fax</source>
            <translation>Phone/Fax</translation>
        </message>
        <message>
            <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
            <translation>I DECLARE, for all legal purposes, to have received from the firm</translation>
        </message>
        <message>
            <source>a importância líquida de R$</source>
            <translation>the net amount of R$</translation>
        </message>
        <message>
            <source>referente ao pagamento do(s):</source>
            <translation>regarding the payment of:</translation>
        </message>
        <message>
            <source>Título(s):</source>
            <translation>Title(s):</translation>
        </message>
        <message>
            <source>Emissão(ões):</source>
            <translation>Issue date(s):</translation>
        </message>
        <message>
            <source>Assinatura</source>
            <translation>Signature</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>CPF/CNPJ:</source>
            <translation>CPF/CNPJ:</translation>
        </message>
        <message>
            <source>Endereço</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Cidade</source>
            <translation>City</translation>
        </message>
        <message>
            <source>O relatório não tem os dados &quot;%1&quot; do sub-detalhe &quot;%2&quot;.</source>
            <translation>The report has no data &quot;%1&quot; for the sub-detail &quot;%2&quot;.</translation>
        </message>
        <message>
            <source>bandas de sub-detalhe ficam em &quot;subDetails&quot;</source>
            <translation>sub-detail bands belong in &quot;subDetails&quot;</translation>
        </message>
        <message>
            <source>faltam os dados do sub-detalhe</source>
            <translation>the sub-detail's data is missing</translation>
        </message>
    </context>
    <context>
        <name>Extenso</name>
        <message>
            <source>O valor %1 é maior do que o valor por extenso admite.</source>
            <translation>The amount %1 is larger than the amount in words allows.</translation>
        </message>
    </context>
    <context>
        <name>brexa::payables::TF_Titulo_Pagar</name>
        <message>
            <source>Teste</source>
            <translation>Test</translation>
        </message>
    </context>
    <context>
        <name>Recibos</name>
        <message>
            <source>referente ao pagamento parcial do(s):</source>
            <translation>regarding the partial payment of:</translation>
        </message>
        <message>
            <source>referente ao pagamento final do(s):</source>
            <translation>regarding the final payment of:</translation>
        </message>
        <message>
            <source>referente ao pagamento total do(s):</source>
            <translation>regarding the full payment of:</translation>
        </message>
        <message>
            <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. </source>
            <translation>In witness whereof, I sign this receipt, granting full, general and irrevocable discharge, having nothing further to receive. </translation>
        </message>
        <message>
            <source>Por ser verdade, firmo o presente recibo. </source>
            <translation>In witness whereof, I sign this receipt. </translation>
        </message>
    </context>
    <context>
        <name>brexa::payables::TF_Titulo_Pagar_DataPagamento</name>
        <message>
            <source>Informe a data</source>
            <translation>Enter the date</translation>
        </message>
        <message>
            <source>Data Pagamento</source>
            <translation>Payment Date</translation>
        </message>
        <message>
            <source>Informe uma data válida !</source>
            <translation>Enter a valid date!</translation>
        </message>
        <message>
            <source>Recibo de Pagamento</source>
            <translation>Payment Receipt</translation>
        </message>
        <message>
            <source>R E C I B O</source>
            <translation>R E C E I P T</translation>
        </message>
        <message>
            <source>VALOR .....................</source>
            <translation>AMOUNT ....................</translation>
        </message>
        <message>
            <source>ACRÉSCIMOS..........</source>
            <translation>ADDITIONS...........</translation>
        </message>
        <message>
            <source>DESCONTOS...........</source>
            <translation>DISCOUNTS...........</translation>
        </message>
        <message>
            <source>LÍQUIDO...................</source>
            <translation>NET.......................</translation>
        </message>
        <message>
            <source>A Importância de :</source>
            <translation>The Amount of :</translation>
        </message>
        <message>
            <source>Referente a:</source>
            <translation>Regarding:</translation>
        </message>
        <message>
            <source>BANCO</source>
            <translation>BANK</translation>
        </message>
        <message>
            <source>AGENCIA</source>
            <translation>BRANCH</translation>
        </message>
        <message>
            <source>C/ CORRENTE</source>
            <translation>ACCOUNT</translation>
        </message>
        <message>
            <source>CNPJ/CPF:</source>
            <translation>CNPJ/CPF:</translation>
        </message>
        <message>
            <source>FONE:</source>
            <translation>PHONE:</translation>
        </message>
        <message>
            <source>1ª Via</source>
            <translation>1st Copy</translation>
        </message>
        <message>
            <source>2ª Via</source>
            <translation>2nd Copy</translation>
        </message>
        <message>
            <source>Através das formas de pagamento:</source>
            <translation>Through the payment methods:</translation>
        </message>
        <message>
            <source>Observações:</source>
            <translation>Notes:</translation>
        </message>
        <message>
            <source>Vencimento(s):</source>
            <translation>Due date(s):</translation>
        </message>
        <message>
            <source>referente ao pagamento do(s):</source>
            <translation>regarding the payment of:</translation>
        </message>
        <message>
            <source>Valor Recebido</source>
            <translation>Amount Received</translation>
        </message>
        <message>
            <source>DECLARO, para os devidos fins de direito, ter recebido da empresa</source>
            <translation>I DECLARE, for all legal purposes, to have received from the company</translation>
        </message>
        <message>
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>a importância líquida de R$</source>
            <translation>the net amount of R$</translation>
        </message>
        <message>
            <source>Título(s):</source>
            <translation>Title(s):</translation>
        </message>
        <message>
            <source>Data de Emissão:</source>
            <translation>Issue Date:</translation>
        </message>
        <message>
            <source>Observação:</source>
            <translation>Note:</translation>
        </message>
        <message>
            <source>Através das formas de Pagamento:</source>
            <translation>Through the Payment methods:</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>O campo &quot;%1&quot; do recibo de %2 (%3) passa do que o recibo imprime: nada foi impresso.</source>
            <translation>The field &quot;%1&quot; of the receipt of %2 (%3) exceeds what the receipt prints: nothing was printed.</translation>
        </message>
        <message>
            <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
            <translation>ATTENTION: The title(s) must be selected!</translation>
        </message>
        <message>
            <source>Os títulos marcados não puderam ser passados ao recibo, e nada foi impresso:
%1</source>
            <translation>The marked titles could not be passed to the receipt, and nothing was printed:
%1</translation>
        </message>
        <message>
            <source>Não existe Pagamento nesta data!</source>
            <translation>There is no Payment on this date!</translation>
        </message>
        <message>
            <source>Não existe pagamento para o título %1!</source>
            <translation>There is no payment for the title %1!</translation>
        </message>
    </context>
</TS>
