<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TextosCadastro</name>
    <message>
        <location filename="../framework/forms/BaseCadastro.cpp" line="68"/>
        <source>A gravação não foi feita: outro usuário gravava os mesmos dados neste momento. Nada do que foi digitado se perdeu; grave novamente.</source>
        <translation>Nothing was saved: another user was saving the same data at this moment. Nothing you typed was lost; save again.</translation>
    </message>
</context>
<context>
    <name>brexa::db::Query</name>
    <message>
        <location filename="../platform/db/query.cpp" line="680"/>
        <source>Outro usuário excluiu este registro depois que ele foi aberto. Nada foi gravado.</source>
        <translation>Another user deleted this record after it was opened. Nothing was saved.</translation>
    </message>
    <message>
        <location filename="../platform/db/query.cpp" line="685"/>
        <source>Outro usuário alterou este registro depois que ele foi aberto (%1). Nada foi gravado, para não desfazer a alteração dele: feche e abra o registro novamente para ver o que está gravado.</source>
        <translation>Another user changed this record after it was opened (%1). Nothing was saved, so as not to undo that change: close and open the record again to see what is stored.</translation>
    </message>
</context>
</TS>
