<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>brexa::payables::TF_Titulo_Pagar_Detalhe</name>
        <message>
            <source>Nota Entrada</source>
            <translation>Nota de Entrada</translation>
        </message>
        <message>
            <source>Tipo Baixa</source>
            <translation>Tipo de Baja</translation>
        </message>
        <message>
            <source>Valor Título</source>
            <translation>Valor del Título</translation>
        </message>
        <message>
            <source>Compensado</source>
            <translation>Compensado</translation>
        </message>
        <message>
            <source>Ressarcido</source>
            <translation>Reembolsado</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Total Pago</source>
            <translation>Total Pagado</translation>
        </message>
        <message>
            <source>&amp;Vencimentos</source>
            <translation>&amp;Vencimientos</translation>
        </message>
        <message>
            <source> &amp;Anexos</source>
            <translation> &amp;Adjuntos</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Serie</translation>
        </message>
        <message>
            <source>Data Entrada</source>
            <translation>Fecha Entrada</translation>
        </message>
        <message>
            <source>Data Emissão</source>
            <translation>Fecha Emisión</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Valor Pago</source>
            <translation>Valor Pagado</translation>
        </message>
        <message>
            <source>Valor Adiantamento</source>
            <translation>Valor Anticipo</translation>
        </message>
        <message>
            <source>Ordem Compra</source>
            <translation>Orden de Compra</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Número</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Proveedor</translation>
        </message>
        <message>
            <source>Data Baixa</source>
            <translation>Fecha Baja</translation>
        </message>
        <message>
            <source>Número Título</source>
            <translation>Número Título</translation>
        </message>
        <message>
            <source>Anexos</source>
            <translation>Adjuntos</translation>
        </message>
        <message>
            <source>Compensação</source>
            <translation>Compensación</translation>
        </message>
    </context>
    <context>
        <name>brexa::payables::TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
        <message>
            <source>Vencimentos da Nota de Entrada</source>
            <translation>Vencimientos de la Nota de Entrada</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Número Título</source>
            <translation>Número Título</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Aberto</source>
            <translation>Abierto</translation>
        </message>
        <message>
            <source>Liquidado</source>
            <translation>Liquidado</translation>
        </message>
    </context>
</TS>
