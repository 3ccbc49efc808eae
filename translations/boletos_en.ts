<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>CobreBemX</name>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="49"/>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro! </source>
        <translation>The image folder must be set in the Financial Parameters! </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="132"/>
        <source>Nosso Número em branco ou Inválido (</source>
        <translation>Nosso número blank or invalid (</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="150"/>
        <source>O componente de boletos não está disponível nesta estação (%1): informe a biblioteca do componente na configuração [CobreBemX] Biblioteca.</source>
        <translation>The slip component is not available on this workstation (%1): set the component library in the [CobreBemX] Biblioteca setting.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="152"/>
        <source>não configurado</source>
        <translation>not set</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/CobreBemX.cpp" line="154"/>
        <source>O componente de boletos não pôde ser criado.</source>
        <translation>The slip component could not be created.</translation>
    </message>
</context>
<context>
    <name>GerarBoleto</name>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="69"/>
        <source>Valor fora do limite do boleto: %1</source>
        <translation>Amount beyond the slip limit: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="98"/>
        <source>O código do cedente &quot;%1&quot; não é um número.</source>
        <translation>The beneficiary code &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="136"/>
        <source> Conceder Abatimento de R$%1 sobre o Valor do Título</source>
        <translation> Conceder Abatimento de R$%1 sobre o Valor do Título</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="144"/>
        <source>Sujeito a Protesto após %1 dias do Vencimento</source>
        <translation>Sujeito a Protesto após %1 dias do Vencimento</translation>
    </message>
</context>
<context>
    <name>HomologacaoBoleto</name>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="230"/>
        <source>ATENÇÃO! Conta Corrente em Homologação!</source>
        <translation>ATTENTION! Bank account under homologation!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="230"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="253"/>
        <source>Houve Alteração na quantidade de registro que compõem a chave de homologação!</source>
        <translation>The number of fields that make up the homologation key has changed!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="254"/>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="296"/>
        <source>Divergências Homologação Boleto</source>
        <translation>Slip Homologation Divergences</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="301"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="301"/>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="302"/>
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="303"/>
        <source>Conta Corrente:</source>
        <translation>Bank Account:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="304"/>
        <source>Espécie Cobrança:</source>
        <translation>Collection Type:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="311"/>
        <source>Campo Alterado</source>
        <translation>Changed Field</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="312"/>
        <source>Valor Antigo</source>
        <translation>Old Value</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="313"/>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="320"/>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/HomologacaoBoleto.cpp" line="321"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
</context>
<context>
    <name>PlugBoleto</name>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="40"/>
        <source>A resposta do serviço de boletos não é um JSON válido: %1</source>
        <translation>The slip service reply is not valid JSON: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="45"/>
        <source>A resposta do serviço de boletos não traz o campo %1</source>
        <translation>The slip service reply lacks the field %1</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="286"/>
        <source>Boleto com título nosso número %1 não foi incluído. A empresa do título não tem CNPJ.</source>
        <translation>Slip of title nosso número %1 was not registered. The title&apos;s company has no CNPJ.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="300"/>
        <source>Ocorreu um erro:</source>
        <translation>An error occurred:</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="304"/>
        <source>Boleto com título nosso número %1 não foi incluído. O serviço devolveu uma identificação inválida.</source>
        <translation>Slip of title nosso número %1 was not registered. The service returned an invalid id.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="308"/>
        <source>Boleto com título nosso número %1 foi incluído.</source>
        <translation>Slip of title nosso número %1 was registered.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="316"/>
        <source>Boleto com o título nosso número %1 não foi incluído. </source>
        <translation>Slip of title nosso número %1 was not registered. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="317"/>
        <source>Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. </source>
        <translation>Check the fields Cedente Conta Número, Cedente Código Banco and/or Cedente Convenio Número. Required fields. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="320"/>
        <source>HTTP/1.1 400 Bad Request</source>
        <translation>HTTP/1.1 400 Bad Request</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="321"/>
        <source> Boleto %1 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.</source>
        <translation> Slip %1 not generated, check the fields Cedente Conta Número, Cedente Código Banco and/or Cedente Convenio Número. Required fields.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="327"/>
        <source>Boleto com título nosso número %1 não foi incluído. </source>
        <translation>Slip of title nosso número %1 was not registered. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="328"/>
        <source>Número do Banco, Conta e/ou Dígito Verificador Inválidos. </source>
        <translation>Invalid bank number, account and/or check digit. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="330"/>
        <source> Boleto %1 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. </source>
        <translation> Slip %1 not generated, invalid bank number, account and/or check digit. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="336"/>
        <source>Boleto com título nosso número %1 não foi incluído. O serviço respondeu HTTP %2.</source>
        <translation>Slip of title nosso número %1 was not registered. The service answered HTTP %2.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="359"/>
        <source>A identificação do boleto do título %1 é inválida: o boleto não foi solicitado.</source>
        <translation>The slip id of title %1 is invalid: the slip was not requested.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="375"/>
        <source>Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.</source>
        <translation>Attention! Slip in failed state, please check the title&apos;s data.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="383"/>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="463"/>
        <source>O serviço de boletos devolveu um protocolo de impressão inválido</source>
        <translation>The slip service returned an invalid print protocol</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="390"/>
        <source>O boleto do título %1 ainda não está disponível para impressão: tente novamente mais tarde.</source>
        <translation>The slip of title %1 is not ready for printing yet: try again later.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="427"/>
        <source>O boleto do título %1 não entra na impressão conjunta.</source>
        <translation>The slip of title %1 is left out of the combined print.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="437"/>
        <source>Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. </source>
        <translation>An error occurred while requesting the slip generation. </translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="449"/>
        <source>Não foi possível solicitar os Boletos</source>
        <translation>The slips could not be requested</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="468"/>
        <source>Os boletos ainda não estão disponíveis para impressão</source>
        <translation>The slips are not ready for printing yet</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="469"/>
        <source>Os boletos ainda não estão disponíveis para impressão: tente novamente mais tarde.</source>
        <translation>The slips are not ready for printing yet: try again later.</translation>
    </message>
    <message>
        <location filename="../bankslips/registro/UPlugBoleto.cpp" line="475"/>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
</context>
<context>
    <name>TF_MensagemNossoNumero</name>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="19"/>
        <source>Limite da Faixa de Nosso Número atingido ...</source>
        <translation>Nosso Número range limit reached ...</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="21"/>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="37"/>
        <source>Observação: Caso não deseje visualizar esta mensagem até que se atualize
a Faixa de números válidos, acesse o cadastro de Contas Correntes
e desmarque a opção de &quot;Exibir aviso de término da faixa&quot;.</source>
        <translation>Note: If you do not want to see this message until the range of valid
numbers is updated, open the Bank Accounts registry
and clear the option &quot;Exibir aviso de término da faixa&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_eDocImpressaoBoleto</name>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="198"/>
        <source>Detalhe Nota Faturada</source>
        <translation>Billed Invoice Detail</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="201"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="205"/>
        <source>&amp;Impressão</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="349"/>
        <source>O boleto armazenado do título %1 não é um arquivo PDF e não será aberto.</source>
        <translation>The stored slip of title %1 is not a PDF file and will not be opened.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="395"/>
        <source>Não foi possível ler o boleto gerado %1.</source>
        <translation>Could not read the generated slip %1.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="463"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1038"/>
        <source>Não há boletos a serem impressos!</source>
        <translation>There are no slips to print!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="471"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1043"/>
        <source>O título referente a nota %1 não esta relacionado a nenhum banco!</source>
        <translation>The title of invoice %1 is not related to any bank!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="476"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1048"/>
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>There is no bank account on the title and no default account at this bank!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="495"/>
        <source>Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!</source>
        <translation>Attention! Slips cannot be generated for receivable titles of outgoing invoices that are not authorised!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="536"/>
        <source>PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO</source>
        <translation>PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="545"/>
        <source>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</source>
        <translation>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="759"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1080"/>
        <source>O nosso-número %1 do título %2 está fora da faixa da conta corrente: o boleto não foi gerado.</source>
        <translation>The nosso número %1 of title %2 is outside the bank account&apos;s range: the slip was not generated.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="793"/>
        <source>Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!</source>
        <translation>Invalid key! The slip cannot be generated because the homologated settings were changed!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="819"/>
        <source>Nenhum Boleto a Ser Impresso!</source>
        <translation>No slip to print!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="826"/>
        <source>O arquivo dos boletos mesclados não foi gerado.</source>
        <translation>The file of the merged slips was not created.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="831"/>
        <source>Não foi possível abrir ou imprimir os boletos mesclados.</source>
        <translation>Could not open or print the merged slips.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="836"/>
        <source>Não foi possível mesclar os boletos: %1</source>
        <translation>Could not merge the slips: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="882"/>
        <source>Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>This company has no notification settings.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="884"/>
        <source>ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>ATTENTION! This company has no notification settings.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="933"/>
        <source>É necessário informar o email do remetente(Processo Notificação 1) para a NFe %1 série %2</source>
        <translation>The sender&apos;s e-mail (Notification Process 1) must be set for NF-e %1 series %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="937"/>
        <source>É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe %1 série %2</source>
        <translation>The recipient&apos;s e-mail (the Entity&apos;s Financial e-mail group) must be set for NF-e %1 series %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1106"/>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1117"/>
        <source>1ª Via</source>
        <translation>1st Copy</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1117"/>
        <source>2ª Via</source>
        <translation>2nd Copy</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1123"/>
        <source>DATA DE EMISSÃO:</source>
        <translation>ISSUE DATE:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1126"/>
        <source>F A T U R A</source>
        <translation>I N V O I C E</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1127"/>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1133"/>
        <source>Valor R$</source>
        <translation>Amount R$</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1129"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1132"/>
        <source>D U P L I C A T A</source>
        <translation>T R A D E   B I L L</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1135"/>
        <source>N° Ordem</source>
        <translation>Order No.</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1137"/>
        <source>VENCIMENTO</source>
        <translation>DUE DATE</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1139"/>
        <source>Desconto de </source>
        <translation>Discount of </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1141"/>
        <source>até</source>
        <translation>until</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1143"/>
        <source>Para uso da Instituição Financeira</source>
        <translation>For use of the Financial Institution</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1144"/>
        <source>Nome Sacado:</source>
        <translation>Payer Name:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1144"/>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1144"/>
        <source>Município:</source>
        <translation>Town:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1145"/>
        <source>Estado:</source>
        <translation>State:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1145"/>
        <source>Cep:</source>
        <translation>Postal Code:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1145"/>
        <source>Praça Pagto.:</source>
        <translation>Place of Payment:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1146"/>
        <source>Insc. CNPJ N°:</source>
        <translation>CNPJ No.:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1146"/>
        <source>Inscr. Est. N°:</source>
        <translation>State Reg. No.:</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1153"/>
        <source>VALOR POR</source>
        <translation>AMOUNT IN</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1154"/>
        <source>EXTENSO</source>
        <translation>WORDS</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1157"/>
        <source>Em ______/_______/_______</source>
        <translation>On ______/_______/_______</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1158"/>
        <source>Data do Aceite</source>
        <translation>Acceptance Date</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1159"/>
        <source>Assinatura do Sacado</source>
        <translation>Payer&apos;s Signature</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_EdocImpressaoBoleto.cpp" line="1160"/>
        <source>Assinatura do emitente</source>
        <translation>Issuer&apos;s Signature</translation>
    </message>
</context>
<context>
    <name>VerificaFaixaNossoNumero</name>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="48"/>
        <source>%1 não é um número: %2</source>
        <translation>%1 is not a number: %2</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/U_MensagemNossoNumero.cpp" line="106"/>
        <source>Não foi possível verificar a faixa de nosso-número: %1</source>
        <translation>Could not check the nosso número range: %1</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="33"/>
        <source>A faixa de nosso-número acabou!</source>
        <translation>The nosso número range has run out!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="34"/>
        <source>A faixa de nosso-número da conta corrente %1 acabou!</source>
        <translation>The nosso número range of bank account %1 has run out!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="36"/>
        <source>A faixa de nosso-número atual está acabando!!</source>
        <translation>The current nosso número range is running out!!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="37"/>
        <source>A faixa de nosso-número atual da conta corrente %1 está acabando!!</source>
        <translation>The current nosso número range of bank account %1 is running out!!</translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="42"/>
        <source>Nosso-Número: </source>
        <translation>Nosso Número: </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="43"/>
        <source> Atual  -&gt; </source>
        <translation> Current -&gt; </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="44"/>
        <source> Limite -&gt; </source>
        <translation> Limit   -&gt; </translation>
    </message>
    <message>
        <location filename="../bankslips/geracao/RegrasBoleto.cpp" line="45"/>
        <source>Entre em contato com o Banco %1, para obter uma nova faixa.</source>
        <translation>Contact the bank %1 to obtain a new range.</translation>
    </message>
</context>
<context>
    <name>gbBoleto</name>
    <message>
        <location filename="../bankslips/impressao/gbimpressao.cpp" line="96"/>
        <source>Informe a operação da geração do PDF do boleto.</source>
        <translation>Set the operation of the slip PDF generation.</translation>
    </message>
    <message>
        <location filename="../bankslips/layout/gbpreenchimento.cpp" line="131"/>
        <source>Nosso Número em branco ou Inválido (%1)!</source>
        <translation>Nosso número blank or invalid (%1)!</translation>
    </message>
</context>
</TS>
