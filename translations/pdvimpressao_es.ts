<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>brexa::edocs::pdv::RoteiroPDV</name>
    <message>
        <source>Chave de acesso inválida: %1</source>
        <translation>Clave de acceso no válida: %1</translation>
    </message>
    <message>
        <source>O Manager eDoc respondeu um endereço de impressão de outro servidor: %1</source>
        <translation>El Manager eDoc respondió una dirección de impresión de otro servidor: %1</translation>
    </message>
    <message>
        <source>Não foi possível baixar o PDF do cupom: %1</source>
        <translation>No se pudo descargar el PDF del cupón: %1</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o arquivo %1.</source>
        <translation>No se pudo imprimir el archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>No se pudo abrir el archivo %1.</translation>
    </message>
</context>
</TS>
