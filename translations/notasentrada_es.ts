<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Notas Fiscais de Entrada</source>
        <translation>Facturas de Entrada</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Data/hora do servidor:</source>
        <translation>Fecha/hora del servidor:</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abortar</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignorar</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Não para todos</source>
        <translation>No a todos</translation>
    </message>
    <message>
        <source>Sim para todos</source>
        <translation>Sí a todos</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>gbBoleto</name>
    <message>
        <source>Nosso Número em branco ou Inválido (%1)!</source>
        <translation>¡Nosso Número vacío o no válido (%1)!</translation>
    </message>
</context>
</TS>
