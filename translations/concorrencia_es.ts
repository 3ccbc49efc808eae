<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TextosCadastro</name>
    <message>
        <location filename="../framework/forms/BaseCadastro.cpp" line="68"/>
        <source>A gravação não foi feita: outro usuário gravava os mesmos dados neste momento. Nada do que foi digitado se perdeu; grave novamente.</source>
        <translation>No se grabó: otro usuario grababa los mismos datos en este momento. No se perdió nada de lo digitado; grabe nuevamente.</translation>
    </message>
</context>
<context>
    <name>brexa::db::Query</name>
    <message>
        <location filename="../platform/db/query.cpp" line="680"/>
        <source>Outro usuário excluiu este registro depois que ele foi aberto. Nada foi gravado.</source>
        <translation>Otro usuario eliminó este registro después de que fue abierto. No se grabó nada.</translation>
    </message>
    <message>
        <location filename="../platform/db/query.cpp" line="685"/>
        <source>Outro usuário alterou este registro depois que ele foi aberto (%1). Nada foi gravado, para não desfazer a alteração dele: feche e abra o registro novamente para ver o que está gravado.</source>
        <translation>Otro usuario modificó este registro después de que fue abierto (%1). No se grabó nada, para no deshacer su modificación: cierre y abra el registro nuevamente para ver lo que está grabado.</translation>
    </message>
</context>
</TS>
