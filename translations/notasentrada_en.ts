<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Notas Fiscais de Entrada</source>
        <translation>Incoming Invoices</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Data/hora do servidor:</source>
        <translation>Server date/time:</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from the local computer's.</translation>
    </message>
</context>
<context>
    <name>gbBoleto</name>
    <message>
        <source>Nosso Número em branco ou Inválido (%1)!</source>
        <translation>Nosso Número (bank reference number) blank or invalid (%1)!</translation>
    </message>
</context>
</TS>
