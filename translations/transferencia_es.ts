<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>brexa::integrations::TF_ExportacaoProdutosExpedidos</name>
    <message>
        <source>Número Caixa</source>
        <translation>Número Caja</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Seq Item Lote</source>
        <translation>Sec. Ítem Lote</translation>
    </message>
    <message>
        <source>Exportação de Produtos Expedidos</source>
        <translation>Exportación de Productos Expedidos</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Pedido Origem</source>
        <translation>Pedido Origen</translation>
    </message>
    <message>
        <source>Pedido Destino</source>
        <translation>Pedido Destino</translation>
    </message>
    <message>
        <source>Pedido Inexistente, Cancelado ou já Faturado!</source>
        <translation>¡Pedido inexistente, cancelado o ya facturado!</translation>
    </message>
    <message>
        <source>Pedido Inexistente ou já Faturado!</source>
        <translation>¡Pedido inexistente o ya facturado!</translation>
    </message>
    <message>
        <source>Pedido de Origem e Destino iguais, verifique!</source>
        <translation>¡Pedido de origen y destino iguales, verifique!</translation>
    </message>
    <message>
        <source>Item Pedido inexistente!</source>
        <translation>¡Ítem de pedido inexistente!</translation>
    </message>
    <message>
        <source>O Pedido Origem possui itens com produto composto! É necessário transferir item a item!</source>
        <translation>¡El pedido origen tiene ítems con producto compuesto! ¡Es necesario transferir ítem por ítem!</translation>
    </message>
    <message>
        <source>O Pedido Origem possui itens com produto similar! É necessário transferir item a item!</source>
        <translation>¡El pedido origen tiene ítems con producto similar! ¡Es necesario transferir ítem por ítem!</translation>
    </message>
    <message>
        <source>Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?</source>
        <translation>¿Desea transferir todas las cajas y actualizar las cantidades de los ítems de pedido origen/destino?</translation>
    </message>
    <message>
        <source>Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?</source>
        <translation>¿Desea transferir las cajas seleccionadas y actualizar las cantidades de los ítems de pedido origen/destino?</translation>
    </message>
    <message>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmación ::.</translation>
    </message>
    <message>
        <source>Nenhum Registro encontrado para transferir !</source>
        <translation>¡Ningún registro encontrado para transferir!</translation>
    </message>
    <message>
        <source>Selecione o item de destino!</source>
        <translation>¡Seleccione el ítem de destino!</translation>
    </message>
    <message>
        <source>Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !</source>
        <translation>¡Seleccione la(s) etiqueta(s) manteniendo la tecla CTRL presionada y haciendo clic en la línea deseada!</translation>
    </message>
    <message>
        <source>É necessário selecionar o pedido onde se encontram as etiquetas !</source>
        <translation>¡Es necesario seleccionar el pedido donde se encuentran las etiquetas!</translation>
    </message>
    <message>
        <source>É necessário selecionar o pedido para onde serão movidas as etiquetas !</source>
        <translation>¡Es necesario seleccionar el pedido al que se moverán las etiquetas!</translation>
    </message>
    <message>
        <source>Não é permitido exportar caixas de Pedidos já Faturados!</source>
        <translation>¡No está permitido exportar cajas de pedidos ya facturados!</translation>
    </message>
    <message>
        <source>As caixas %1 não estão mais neste pedido: outro usuário já as transferiu.</source>
        <translation>Las cajas %1 ya no están en este pedido: otro usuario ya las transfirió.</translation>
    </message>
    <message>
        <source>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em &quot;Transferência Expedição&quot; de todos os Pedidos de Destino</source>
        <translation>¡No es posible continuar con la cancelación porque quedaron ítems de la expedición por transferir al pedido de destino! Por favor, haga clic nuevamente en &quot;Transferencia Expedición&quot; de todos los pedidos de destino</translation>
    </message>
</context>
<context>
    <name>brexa::integrations::TransferenciaCaixas</name>
    <message>
        <source>Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.</source>
        <translation>Los siguientes productos no están registrados en el pedido destino y no pudieron ser transferidos.</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
</context>
</TS>
