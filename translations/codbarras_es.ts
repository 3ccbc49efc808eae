<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos de la Línea Digitable incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Linha Digitável Incorreta!&#13;Dac´s da Linha Digitável não conferem!</source>
        <translation>¡Atención! ¡Línea Digitable incorrecta!&#13;¡Los dígitos verificadores de la Línea Digitable no coinciden!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Código de Barra Incorreto!&#13;Dígito verificador do Código de Barras não confere!</source>
        <translation>¡Atención! ¡Código de Barras incorrecto!&#13;¡El dígito verificador del Código de Barras no coincide!</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>¡Atención! ¡El Dígito Verificador no coincide!</translation>
    </message>
    <message>
        <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
        <translation>¡Atención! El Bloque de la Línea digitable debe tener 12 dígitos. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
        <translation>¡Atención! El Bloque 1 debe llenarse antes de los demás bloques. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificardo não confere!</source>
        <translation>¡Atención! ¡El Dígito Verificador no coincide!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!&#13;Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
        <translation>¡Atención! ¡La cantidad de dígitos del Código de Barras es insuficiente para la configuración de este banco!&#13;Hay campos configurados hasta la posición %1 y el código de barras informado tiene solo %2 posiciones.</translation>
    </message>
    <message>
        <source>'%1' não é um valor de ponto flutuante válido</source>
        <translation>'%1' no es un valor de punto flotante válido</translation>
    </message>
    <message>
        <source>Informe o banco do fornecedor/pagamento para continuar!</source>
        <translation>¡Informe el banco del proveedor/pago para continuar!</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto&#13;&#10;Favor verificar.</source>
        <translation>El formato del Tipo de Clave E-mail es incorrecto&#13;&#10;Favor verificar.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!&#13;&#10;Favor verificar.</source>
        <translation>¡La clave CPF/CNPJ debe tener 11 o 14 caracteres!&#13;&#10;Favor verificar.</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente &#13; a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>¿Confirma la actualización de los datos de &#13; banco, agencia y cuenta corriente en el registro del proveedor?</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>¡No fue posible actualizar los datos en el registro del proveedor!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>¡Datos actualizados!</translation>
    </message>
    <message>
        <source>Leitor CodBar</source>
        <translation>Lector CodBar</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Lector CodBar activado</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Lector CodBar desactivado</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!&#13;Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>¡Problemas al abrir la conexión con el lector de CodBar!&#13;¡Verifique su configuración en el registro de parámetros o en el botón &quot;Lector&quot; de esta pantalla!</translation>
    </message>
    <message>
        <source>Atenção!&#13;Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>¡Atención!&#13;¡Informe el Banco de la Modalidad para leer el código de barras!</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Bits por segundo</source>
        <translation>Bits por segundo</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida; o cadastro do fornecedor não foi atualizado.</source>
        <translation>Se perdió la conexión con la base de datos; el registro del proveedor no fue actualizado.</translation>
    </message>
</context>
</TS>
