<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>brexa::edocs::TF_eDoc</name>
    <message>
        <source>Deseja reenviar o email da MDFe?</source>
        <translation>¿Desea reenviar el correo del MDFe?</translation>
    </message>
</context>
</TS>
