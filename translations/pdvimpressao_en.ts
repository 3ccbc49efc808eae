<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>brexa::edocs::pdv::RoteiroPDV</name>
    <message>
        <source>Chave de acesso inválida: %1</source>
        <translation>Invalid access key: %1</translation>
    </message>
    <message>
        <source>O Manager eDoc respondeu um endereço de impressão de outro servidor: %1</source>
        <translation>The eDoc Manager answered a print address on another server: %1</translation>
    </message>
    <message>
        <source>Não foi possível baixar o PDF do cupom: %1</source>
        <translation>The coupon&apos;s PDF could not be downloaded: %1</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o arquivo %1.</source>
        <translation>The file %1 could not be printed.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
</context>
</TS>
