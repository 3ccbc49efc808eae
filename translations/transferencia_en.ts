<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>brexa::integrations::TF_ExportacaoProdutosExpedidos</name>
    <message>
        <source>Número Caixa</source>
        <translation>Box Number</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Seq Item Lote</source>
        <translation>Lot Item Seq.</translation>
    </message>
    <message>
        <source>Exportação de Produtos Expedidos</source>
        <translation>Shipped Products Transfer</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Pedido Origem</source>
        <translation>Origin Order</translation>
    </message>
    <message>
        <source>Pedido Destino</source>
        <translation>Destination Order</translation>
    </message>
    <message>
        <source>Pedido Inexistente, Cancelado ou já Faturado!</source>
        <translation>Order does not exist, is cancelled or already invoiced!</translation>
    </message>
    <message>
        <source>Pedido Inexistente ou já Faturado!</source>
        <translation>Order does not exist or is already invoiced!</translation>
    </message>
    <message>
        <source>Pedido de Origem e Destino iguais, verifique!</source>
        <translation>Origin and destination orders are the same, please check!</translation>
    </message>
    <message>
        <source>Item Pedido inexistente!</source>
        <translation>Order item does not exist!</translation>
    </message>
    <message>
        <source>O Pedido Origem possui itens com produto composto! É necessário transferir item a item!</source>
        <translation>The origin order has items with a composed product! Items must be transferred one by one!</translation>
    </message>
    <message>
        <source>O Pedido Origem possui itens com produto similar! É necessário transferir item a item!</source>
        <translation>The origin order has items with a similar product! Items must be transferred one by one!</translation>
    </message>
    <message>
        <source>Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?</source>
        <translation>Transfer all boxes and update the quantities of the origin/destination order items?</translation>
    </message>
    <message>
        <source>Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?</source>
        <translation>Transfer the selected boxes and update the quantities of the origin/destination order items?</translation>
    </message>
    <message>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmation ::.</translation>
    </message>
    <message>
        <source>Nenhum Registro encontrado para transferir !</source>
        <translation>No record found to transfer!</translation>
    </message>
    <message>
        <source>Selecione o item de destino!</source>
        <translation>Select the destination item!</translation>
    </message>
    <message>
        <source>Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !</source>
        <translation>Select the label(s) by holding CTRL and clicking the desired row!</translation>
    </message>
    <message>
        <source>É necessário selecionar o pedido onde se encontram as etiquetas !</source>
        <translation>Select the order where the labels are!</translation>
    </message>
    <message>
        <source>É necessário selecionar o pedido para onde serão movidas as etiquetas !</source>
        <translation>Select the order the labels will be moved to!</translation>
    </message>
    <message>
        <source>Não é permitido exportar caixas de Pedidos já Faturados!</source>
        <translation>Boxes of already invoiced orders cannot be exported!</translation>
    </message>
    <message>
        <source>As caixas %1 não estão mais neste pedido: outro usuário já as transferiu.</source>
        <translation>Boxes %1 are no longer on this order: another user already transferred them.</translation>
    </message>
    <message>
        <source>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em &quot;Transferência Expedição&quot; de todos os Pedidos de Destino</source>
        <translation>The cancellation cannot proceed because shipped items remain to be transferred to the destination order! Please click &quot;Shipment Transfer&quot; again for every destination order</translation>
    </message>
</context>
<context>
    <name>brexa::integrations::TransferenciaCaixas</name>
    <message>
        <source>Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.</source>
        <translation>The following products are not on the destination order and could not be transferred.</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
</context>
</TS>
