<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>QObject</name>
        <message>
            <source>O texto da correção tem %1 caracteres; o máximo que a CCe pode registrar é %2. Encurte o texto e envie novamente.</source>
            <translation>The correction text has %1 characters; the most a correction letter can record is %2. Shorten the text and send it again.</translation>
        </message>
    </context>
</TS>
