<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>QObject</name>
        <message>
            <source>O texto da correção tem %1 caracteres; o máximo que a CCe pode registrar é %2. Encurte o texto e envie novamente.</source>
            <translation>El texto de la corrección tiene %1 caracteres; el máximo que la CC-e puede registrar es %2. Acorte el texto y envíelo de nuevo.</translation>
        </message>
    </context>
</TS>
