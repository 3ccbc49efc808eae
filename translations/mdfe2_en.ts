<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>brexa::edocs::TF_eDoc</name>
    <message>
        <source>Deseja reenviar o email da MDFe?</source>
        <translation>Resend the MDF-e's e-mail?</translation>
    </message>
</context>
</TS>
