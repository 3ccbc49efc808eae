<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TextosRegrasTitulo</name>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="103"/>
        <source>&quot;%1&quot; não é um número inteiro válido para o campo %2.</source>
        <translation>&quot;%1&quot; no es un número entero válido para el campo %2.</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="105"/>
        <source>&quot;%1&quot; não é um valor válido para o campo %2.</source>
        <translation>&quot;%1&quot; no es un valor válido para el campo %2.</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="113"/>
        <source>&quot;%1&quot; não é uma data válida (dd/mm/aaaa) para o campo %2.</source>
        <translation>&quot;%1&quot; no es una fecha válida (dd/mm/aaaa) para el campo %2.</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="146"/>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation>¡Atención! ¡Los títulos con origen Facturas de Entrada, Contratos, Anticipos y Conversión solo se eliminan en sus respectivas pantallas!</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="148"/>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation>¡Atención! ¡No se permite eliminar un título ya aprobado!</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="149"/>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation>¡Atención! ¡No se permite eliminar un título ya visado!</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="150"/>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation>¡Atención! ¡No se permite eliminar un título rechazado!</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="335"/>
        <source>Notas de Entradas</source>
        <translation>Facturas de Entrada</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="335"/>
        <source>Contratos</source>
        <translation>Contratos</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="336"/>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="336"/>
        <source>Outras Despesas</source>
        <translation>Otros Gastos</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="337"/>
        <source>Previsões</source>
        <translation>Previsiones</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="338"/>
        <source>Acadêmico</source>
        <translation>Académico</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="339"/>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <location filename="../payables/RegrasTituloPagar.cpp" line="339"/>
        <source>Folha Pagamento</source>
        <translation>Nómina</translation>
    </message>
</context>
<context>
    <name>TextosTituloPagar</name>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="264"/>
        <source>A tela &quot;%1&quot; ainda não está disponível neste módulo.</source>
        <translation>La pantalla &quot;%1&quot; aún no está disponible en este módulo.</translation>
    </message>
    <message>
        <location filename="../payables/VencimentosNotaEntrada.cpp" line="63"/>
        <source>Atenção! Este cliente não é um fornecedor!</source>
        <translation>¡Atención! ¡Este cliente no es un proveedor!</translation>
    </message>
    <message>
        <location filename="../payables/VencimentosNotaEntrada.cpp" line="147"/>
        <source>Usuário não possui direitos para alterar este vencimento !</source>
        <translation>¡El usuario no tiene derechos para modificar este vencimiento!</translation>
    </message>
    <message>
        <location filename="../payables/VencimentosNotaEntrada.cpp" line="148"/>
        <source>Usuário não possui direitos para excluir este vencimento !</source>
        <translation>¡El usuario no tiene derechos para eliminar este vencimiento!</translation>
    </message>
</context>
<context>
    <name>brexa::payables::TF_Titulo_Pagar</name>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="57"/>
        <source>Título a Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="85"/>
        <source>E&amp;mpresa</source>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="90"/>
        <source>&amp;Campo</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="95"/>
        <source>&amp;Operador</source>
        <translation>&amp;Operador</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="99"/>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntenido</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="101"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="104"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="106"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="108"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="147"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="117"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="504"/>
        <source>Abertos</source>
        <translation>Abiertos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="118"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="504"/>
        <source>Liquidados</source>
        <translation>Liquidados</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="119"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="504"/>
        <source>Vencidos</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="120"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="148"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="504"/>
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="123"/>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="142"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="142"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="519"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="143"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="143"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="520"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="144"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="145"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="521"/>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="146"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="522"/>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="146"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="147"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="148"/>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="149"/>
        <source>Valor Pago</source>
        <translation>Valor Pagado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="149"/>
        <source>Nº Título Banco</source>
        <translation>Nº Título Banco</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="150"/>
        <source>Vencto Original</source>
        <translation>Vencto Original</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="151"/>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="151"/>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="152"/>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="153"/>
        <source>Banco Pagamento</source>
        <translation>Banco de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="154"/>
        <source>Agência Pagamento</source>
        <translation>Agencia de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="155"/>
        <source>Conta Corrente Pagamento</source>
        <translation>Cuenta Corriente de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="156"/>
        <source>Documento Pagamento</source>
        <translation>Documento de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="165"/>
        <source>&amp;Recibo</source>
        <translation>&amp;Recibo</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="165"/>
        <source>Imprime o recibo de pagamento</source>
        <translation>Imprime el recibo de pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="166"/>
        <source>Solicitação de C&amp;heque</source>
        <translation>Solicitud de C&amp;heque</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="259"/>
        <source>Operador inválido para o campo %1.</source>
        <translation>Operador inválido para el campo %1.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="371"/>
        <source>Número: </source>
        <translation>Número: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="371"/>
        <source>Chave: </source>
        <translation>Clave: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="372"/>
        <source>; Emissao: </source>
        <translation>; Emisión: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="372"/>
        <source>; Vencimento: </source>
        <translation>; Vencimiento: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="373"/>
        <source>; Valor: </source>
        <translation>; Valor: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="373"/>
        <source>; Baixa: </source>
        <translation>; Baja: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="373"/>
        <source>; Valor Pago: </source>
        <translation>; Valor Pagado: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="375"/>
        <source>; Local de cobrança: </source>
        <translation>; Local de cobranza: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="462"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="480"/>
        <source>A tela &quot;%1&quot; ainda não está disponível neste módulo.</source>
        <translation>La pantalla &quot;%1&quot; aún no está disponible en este módulo.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="462"/>
        <source>Recibo de Pagamento</source>
        <translation>Recibo de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="480"/>
        <source>Solicitação de Cheque</source>
        <translation>Solicitud de Cheque</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="499"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="502"/>
        <source>Listagem de Títulos a Pagar</source>
        <translation>Listado de Títulos a Pagar</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="511"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="519"/>
        <source>Emp.</source>
        <translation>Emp.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="520"/>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="522"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="523"/>
        <source>Vr. Original</source>
        <translation>Vr. Original</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="523"/>
        <source>Vr. Aberto</source>
        <translation>Vr. Pendiente</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="524"/>
        <source>Vr. Atualizado</source>
        <translation>Vr. Actualizado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="524"/>
        <source>Vr.Pago</source>
        <translation>Vr. Pagado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="529"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="545"/>
        <source>BREXA - Sistemas Corporativos</source>
        <translation>BREXA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="546"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="552"/>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="58"/>
        <source>Data de Emissão não permitida!</source>
        <translation>¡Fecha de emisión no permitida!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="58"/>
        <source> Informe uma data entre </source>
        <translation> Informe una fecha entre </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="59"/>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="61"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="133"/>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>¡Proveedor inexistente o inactivo!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="140"/>
        <source>Espécie de título &quot;%1&quot; não cadastrada! Por favor, verifique!</source>
        <translation>¡Especie de título &quot;%1&quot; no registrada! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="148"/>
        <source>Moeda Inválida</source>
        <translation>Moneda Inválida</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="158"/>
        <source>O documento &quot;%1&quot; não é uma matrícula válida (um número inteiro)!</source>
        <translation>¡El documento &quot;%1&quot; no es una matrícula válida (un número entero)!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="162"/>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>¡La matrícula informada no pertenece a la misma empresa del título!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="171"/>
        <source>Data vencimento maior que </source>
        <translation>Fecha de vencimiento mayor que </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="171"/>
        <source> dias!</source>
        <translation> días!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="177"/>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>ATENCIÓN: ¡Este proveedor está inactivo!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="179"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este proveedor está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="187"/>
        <source>É necessário informar o contrato !</source>
        <translation>¡Es necesario informar el contrato!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="191"/>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>¡Este contrato no pertenece a este proveedor!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="202"/>
        <source>Empresa não permitida para este usuário! </source>
        <translation>¡Empresa no permitida para este usuario! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="204"/>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>¡Local de cobranza no permitido para este usuario! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="212"/>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>Se informó un descuento para este título pero no la fecha límite del descuento. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="222"/>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_PagarRegras.cpp" line="246"/>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>¡Atención! El beneficiario no se puede modificar con el título aprobado; si es necesario, deshaga la aprobación!</translation>
    </message>
</context>
<context>
    <name>brexa::payables::TF_Titulo_Pagar_Detalhe</name>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="53"/>
        <source>Título Pagar Detalhe</source>
        <translation>Detalle del Título a Pagar</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="110"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="112"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="114"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="116"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="118"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="120"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="122"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="124"/>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="126"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="147"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="324"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="132"/>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="148"/>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="149"/>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="150"/>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="151"/>
        <source>Histórico Pagamento</source>
        <translation>Historial de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="152"/>
        <source>Ocorrências</source>
        <translation>Ocurrencias</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="153"/>
        <source>Anexos</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="154"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="506"/>
        <source>Nota Entrada</source>
        <translation>Factura de Entrada</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="155"/>
        <source>Histórico Cancelamento PagFor</source>
        <translation>Historial de Cancelación PagFor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="156"/>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="157"/>
        <source>Títulos de Adiantamento</source>
        <translation>Títulos de Anticipo</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="158"/>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Hist. Cancelación de Baja</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="164"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="196"/>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="197"/>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="198"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="228"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="199"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="327"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="203"/>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="205"/>
        <source>Multa (%)</source>
        <translation>Multa (%)</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="206"/>
        <source>Mora (%)</source>
        <translation>Mora (%)</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="207"/>
        <source>Juros</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="208"/>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="208"/>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="210"/>
        <source>Desconto Diário</source>
        <translation>Descuento Diario</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="211"/>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="212"/>
        <source>Abatimento</source>
        <translation>Rebaja</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="213"/>
        <source>Taxa de Boleto</source>
        <translation>Tasa de Boleto</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="215"/>
        <source>Nº Título Banco</source>
        <translation>Nº Título Banco</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="216"/>
        <source>Banco Portador</source>
        <translation>Banco Portador</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="217"/>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="218"/>
        <source>Visto</source>
        <translation>Visado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="219"/>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="226"/>
        <source>Fechamento Câmbio</source>
        <translation>Cierre de Cambio</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="227"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="321"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="236"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="237"/>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Observación Pago Electrónico</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="248"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="249"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="250"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="251"/>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="252"/>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="255"/>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerar Cuotas</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="321"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="322"/>
        <source>Tipo Baixa</source>
        <translation>Tipo de Baja</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="322"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="323"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="323"/>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="324"/>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="325"/>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="325"/>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="326"/>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="326"/>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="327"/>
        <source>Conciliado</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="335"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="669"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="229"/>
        <source>Moeda Nacional</source>
        <translation>Moneda Nacional</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="337"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="338"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="344"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="671"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="229"/>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="346"/>
        <source>Em Aberto</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="506"/>
        <source>Compensação</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="510"/>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="533"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="162"/>
        <source>Cotação Dia: %1</source>
        <translation>Cotización del Día: %1</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="544"/>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATENCIÓN: ¡Ya se hizo una solicitud de cheque para este título!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="690"/>
        <source>Numero do Titulo Precisa Ser Preenchido !</source>
        <translation>¡El número del título debe completarse!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="695"/>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="751"/>
        <source>Empresa não permitida!</source>
        <translation>¡Empresa no permitida!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="791"/>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="817"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este proveedor está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="822"/>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>No es posible realizar esta operación con un proveedor bloqueado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="822"/>
        <source>Fornecedor bloqueado</source>
        <translation>Proveedor bloqueado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="855"/>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>¡Atención! ¡Informe la fecha de vencimiento! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="860"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="107"/>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATENCIÓN: ¡La fecha límite del descuento no puede ser mayor que la fecha de vencimiento del título!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="906"/>
        <source>As notas relacionadas ao título serão excluidas!<byte value="xd"/>Confirma a exclusão?</source>
        <translation>¡Las facturas relacionadas con el título serán desvinculadas!<byte value="xd"/>¿Confirma la eliminación?</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="146"/>
        <source>Moeda Inválida</source>
        <translation>Moneda Inválida</translation>
    </message>
</context>
</TS>
