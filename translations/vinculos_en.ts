<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>brexa::payables::TF_Titulo_Pagar_Detalhe</name>
        <message>
            <source>Nota Entrada</source>
            <translation>Incoming invoice</translation>
        </message>
        <message>
            <source>Tipo Baixa</source>
            <translation>Settlement type</translation>
        </message>
        <message>
            <source>Valor Título</source>
            <translation>Title Amount</translation>
        </message>
        <message>
            <source>Compensado</source>
            <translation>Offset</translation>
        </message>
        <message>
            <source>Ressarcido</source>
            <translation>Reimbursed</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Balance</translation>
        </message>
        <message>
            <source>Total Pago</source>
            <translation>Total Paid</translation>
        </message>
        <message>
            <source>&amp;Vencimentos</source>
            <translation>&amp;Due Dates</translation>
        </message>
        <message>
            <source> &amp;Anexos</source>
            <translation> &amp;Attachments</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Series</translation>
        </message>
        <message>
            <source>Data Entrada</source>
            <translation>Entry Date</translation>
        </message>
        <message>
            <source>Data Emissão</source>
            <translation>Issue Date</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>Valor Pago</source>
            <translation>Amount Paid</translation>
        </message>
        <message>
            <source>Valor Adiantamento</source>
            <translation>Advance Amount</translation>
        </message>
        <message>
            <source>Ordem Compra</source>
            <translation>Purchase Order</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Data Baixa</source>
            <translation>Settlement Date</translation>
        </message>
        <message>
            <source>Número Título</source>
            <translation>Title Number</translation>
        </message>
        <message>
            <source>Anexos</source>
            <translation>Attachments</translation>
        </message>
        <message>
            <source>Compensação</source>
            <translation>Offset</translation>
        </message>
    </context>
    <context>
        <name>brexa::payables::TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
        <message>
            <source>Vencimentos da Nota de Entrada</source>
            <translation>Incoming Invoice Due Dates</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Número Título</source>
            <translation>Title Number</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issue</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Aberto</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Liquidado</source>
            <translation>Settled</translation>
        </message>
    </context>
</TS>
