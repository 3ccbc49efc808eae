<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>GerarBoleto</name>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="68" />
        <source>Valor fora do limite do boleto: %1</source>
        <translation>Amount beyond the slip limit: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="98" />
        <source>O código do cedente "%1" não é um número.</source>
        <translation>The beneficiary code "%1" is not a number.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="136" />
        <source> Conceder Abatimento de R$%1 sobre o Valor do Título</source>
        <translation> Conceder Abatimento de R$%1 sobre o Valor do Título</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="144" />
        <source>Sujeito a Protesto após %1 dias do Vencimento</source>
        <translation>Sujeito a Protesto após %1 dias do Vencimento</translation>
    </message>
</context>
<context>
    <name>HomologacaoBoleto</name>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="230" />
        <source>ATENÇÃO! Conta Corrente em Homologação!</source>
        <translation>ATTENTION! Bank account under homologation!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="230" />
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="253" />
        <source>Houve Alteração na quantidade de registro que compõem a chave de homologação!</source>
        <translation>The number of fields that make up the homologation key has changed!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="254" />
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="296" />
        <source>Divergências Homologação Boleto</source>
        <translation>Slip Homologation Divergences</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="301" />
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="301" />
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="302" />
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="303" />
        <source>Conta Corrente:</source>
        <translation>Bank Account:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="304" />
        <source>Espécie Cobrança:</source>
        <translation>Collection Type:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="311" />
        <source>Campo Alterado</source>
        <translation>Changed Field</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="312" />
        <source>Valor Antigo</source>
        <translation>Old Value</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="313" />
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="320" />
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="321" />
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
</context>
<context>
    <name>TF_MensagemNossoNumero</name>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="19" />
        <source>Limite da Faixa de Nosso Número atingido ...</source>
        <translation>Nosso Número range limit reached ...</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="21" />
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="37" />
        <source>Observação: Caso não deseje visualizar esta mensagem até que se atualize
a Faixa de números válidos, acesse o cadastro de Contas Correntes
e desmarque a opção de "Exibir aviso de término da faixa".</source>
        <translation>Note: If you do not want to see this message until the range of valid
numbers is updated, open the Bank Accounts registry
and clear the option "Exibir aviso de término da faixa".</translation>
    </message>
</context>
<context>
    <name>TF_eDocImpressaoBoleto</name>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="197" />
        <source>Detalhe Nota Faturada</source>
        <translation>Billed Invoice Detail</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="200" />
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="204" />
        <source>&amp;Impressão</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="348" />
        <source>O boleto armazenado do título %1 não é um arquivo PDF e não será aberto.</source>
        <translation>The stored slip of title %1 is not a PDF file and will not be opened.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="394" />
        <source>Não foi possível ler o boleto gerado %1.</source>
        <translation>Could not read the generated slip %1.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="462" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="994" />
        <source>Não há boletos a serem impressos!</source>
        <translation>There are no slips to print!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="470" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="999" />
        <source>O título referente a nota %1 não esta relacionado a nenhum banco!</source>
        <translation>The title of invoice %1 is not related to any bank!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="475" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1004" />
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>There is no bank account on the title and no default account at this bank!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="494" />
        <source>Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!</source>
        <translation>Attention! Slips cannot be generated for receivable titles of outgoing invoices that are not authorised!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="535" />
        <source>PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO</source>
        <translation>PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="544" />
        <source>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</source>
        <translation>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="758" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1036" />
        <source>O nosso-número %1 do título %2 está fora da faixa da conta corrente: o boleto não foi gerado.</source>
        <translation>The nosso número %1 of title %2 is outside the bank account's range: the slip was not generated.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="765" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1042" />
        <source>A conta corrente do título %1 usa o componente externo de boletos, que não está disponível.</source>
        <translation>The bank account of title %1 uses the outside slip component, which is not available.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="793" />
        <source>Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!</source>
        <translation>Invalid key! The slip cannot be generated because the homologated settings were changed!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="819" />
        <source>Nenhum Boleto a Ser Impresso!</source>
        <translation>No slip to print!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="826" />
        <source>O arquivo dos boletos mesclados não foi gerado.</source>
        <translation>The file of the merged slips was not created.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="831" />
        <source>Não foi possível abrir ou imprimir os boletos mesclados.</source>
        <translation>Could not open or print the merged slips.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="836" />
        <source>Não foi possível mesclar os boletos: %1</source>
        <translation>Could not merge the slips: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="882" />
        <source>Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>This company has no notification settings.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="884" />
        <source>ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>ATTENTION! This company has no notification settings.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="933" />
        <source>É necessário informar o email do remetente(Processo Notificação 1) para a NFe %1 série %2</source>
        <translation>The sender's e-mail (Notification Process 1) must be set for NF-e %1 series %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="937" />
        <source>É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe %1 série %2</source>
        <translation>The recipient's e-mail (the Entity's Financial e-mail group) must be set for NF-e %1 series %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1064" />
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1075" />
        <source>1ª Via</source>
        <translation>1st Copy</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1075" />
        <source>2ª Via</source>
        <translation>2nd Copy</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1081" />
        <source>DATA DE EMISSÃO:</source>
        <translation>ISSUE DATE:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1084" />
        <source>F A T U R A</source>
        <translation>I N V O I C E</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1085" />
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1091" />
        <source>Valor R$</source>
        <translation>Amount R$</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1087" />
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1090" />
        <source>D U P L I C A T A</source>
        <translation>T R A D E   B I L L</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1093" />
        <source>N° Ordem</source>
        <translation>Order No.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1095" />
        <source>VENCIMENTO</source>
        <translation>DUE DATE</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1097" />
        <source>Desconto de </source>
        <translation>Discount of </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1099" />
        <source>até</source>
        <translation>until</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1101" />
        <source>Para uso da Instituição Financeira</source>
        <translation>For use of the Financial Institution</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1102" />
        <source>Nome Sacado:</source>
        <translation>Payer Name:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1102" />
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1102" />
        <source>Município:</source>
        <translation>Town:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1103" />
        <source>Estado:</source>
        <translation>State:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1103" />
        <source>Cep:</source>
        <translation>Postal Code:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1103" />
        <source>Praça Pagto.:</source>
        <translation>Place of Payment:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1104" />
        <source>Insc. CNPJ N°:</source>
        <translation>CNPJ No.:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1104" />
        <source>Inscr. Est. N°:</source>
        <translation>State Reg. No.:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1111" />
        <source>VALOR POR</source>
        <translation>AMOUNT IN</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1112" />
        <source>EXTENSO</source>
        <translation>WORDS</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1115" />
        <source>Em ______/_______/_______</source>
        <translation>On ______/_______/_______</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1116" />
        <source>Data do Aceite</source>
        <translation>Acceptance Date</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1117" />
        <source>Assinatura do Sacado</source>
        <translation>Payer's Signature</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1118" />
        <source>Assinatura do emitente</source>
        <translation>Issuer's Signature</translation>
    </message>
</context>
<context>
    <name>VerificaFaixaNossoNumero</name>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="48" />
        <source>%1 não é um número: %2</source>
        <translation>%1 is not a number: %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="106" />
        <source>Não foi possível verificar a faixa de nosso-número: %1</source>
        <translation>Could not check the nosso número range: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="33" />
        <source>A faixa de nosso-número acabou!</source>
        <translation>The nosso número range has run out!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="34" />
        <source>A faixa de nosso-número da conta corrente %1 acabou!</source>
        <translation>The nosso número range of bank account %1 has run out!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="36" />
        <source>A faixa de nosso-número atual está acabando!!</source>
        <translation>The current nosso número range is running out!!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="37" />
        <source>A faixa de nosso-número atual da conta corrente %1 está acabando!!</source>
        <translation>The current nosso número range of bank account %1 is running out!!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="42" />
        <source>Nosso-Número: </source>
        <translation>Nosso Número: </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="43" />
        <source> Atual  -&gt; </source>
        <translation> Current -&gt; </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="44" />
        <source> Limite -&gt; </source>
        <translation> Limit   -&gt; </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="45" />
        <source>Entre em contato com o Banco %1, para obter uma nova faixa.</source>
        <translation>Contact the bank %1 to obtain a new range.</translation>
    </message>
</context>
</TS>