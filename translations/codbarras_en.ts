<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
        <translation>Attention! Wrong number of digits in the Digitable Line!</translation>
    </message>
    <message>
        <source>Atenção! Linha Digitável Incorreta!&#13;Dac´s da Linha Digitável não conferem!</source>
        <translation>Attention! Wrong Digitable Line!&#13;The Digitable Line's check digits do not match!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>Attention! Wrong number of digits in the Bar Code!</translation>
    </message>
    <message>
        <source>Atenção! Código de Barra Incorreto!&#13;Dígito verificador do Código de Barras não confere!</source>
        <translation>Attention! Wrong Bar Code!&#13;The Bar Code's check digit does not match!</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>Attention! The check digit does not match!</translation>
    </message>
    <message>
        <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
        <translation>Attention! A block of the digitable line must have 12 digits. Please check.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
        <translation>Attention! Block 1 must be filled in before the other blocks. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificardo não confere!</source>
        <translation>Attention! The check digit does not match!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!&#13;Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
        <translation>Attention! The Bar Code has too few digits for this bank's settings!&#13;There are fields set up to position %1 and the bar code entered has only %2 positions.</translation>
    </message>
    <message>
        <source>'%1' não é um valor de ponto flutuante válido</source>
        <translation>'%1' is not a valid floating point value</translation>
    </message>
    <message>
        <source>Informe o banco do fornecedor/pagamento para continuar!</source>
        <translation>Enter the supplier/payment bank to continue!</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto&#13;&#10;Favor verificar.</source>
        <translation>The E-mail key is not well formed&#13;&#10;Please check.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!&#13;&#10;Favor verificar.</source>
        <translation>A CPF/CNPJ key must have 11 or 14 characters!&#13;&#10;Please check.</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente &#13; a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>Confirm updating the &#13; bank, branch and current account in the supplier's record?</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>The supplier's record could not be updated!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>Data updated!</translation>
    </message>
    <message>
        <source>Leitor CodBar</source>
        <translation>Bar-code reader</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Bar-code reader on</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Bar-code reader off</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!&#13;Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>Could not connect to the bar-code reader!&#13;Check its settings in the parameters or with the &quot;Reader&quot; button of this screen!</translation>
    </message>
    <message>
        <source>Atenção!&#13;Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>Attention!&#13;Enter the instruction's bank to read the bar code!</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Bits por segundo</source>
        <translation>Bits per second</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida; o cadastro do fornecedor não foi atualizado.</source>
        <translation>The database connection was lost; the supplier's record was not updated.</translation>
    </message>
</context>
</TS>
