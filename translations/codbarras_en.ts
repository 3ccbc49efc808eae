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
</context>
</TS>
