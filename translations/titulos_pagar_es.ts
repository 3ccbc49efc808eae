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
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="90"/>
        <source>E&amp;mpresa</source>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="95"/>
        <source>&amp;Campo</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="100"/>
        <source>&amp;Operador</source>
        <translation>&amp;Operador</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="104"/>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntenido</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="106"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="109"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="111"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="113"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="152"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="122"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="509"/>
        <source>Abertos</source>
        <translation>Abiertos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="123"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="509"/>
        <source>Liquidados</source>
        <translation>Liquidados</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="124"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="509"/>
        <source>Vencidos</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="125"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="153"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="509"/>
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="128"/>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="147"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="147"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="524"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="148"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="148"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="525"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="149"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="150"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="526"/>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="151"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="527"/>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="151"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="152"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="153"/>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="154"/>
        <source>Valor Pago</source>
        <translation>Valor Pagado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="154"/>
        <source>Nº Título Banco</source>
        <translation>Nº Título Banco</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="155"/>
        <source>Vencto Original</source>
        <translation>Vencto Original</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="156"/>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="156"/>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="157"/>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="158"/>
        <source>Banco Pagamento</source>
        <translation>Banco de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="159"/>
        <source>Agência Pagamento</source>
        <translation>Agencia de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="160"/>
        <source>Conta Corrente Pagamento</source>
        <translation>Cuenta Corriente de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="161"/>
        <source>Documento Pagamento</source>
        <translation>Documento de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="170"/>
        <source>&amp;Recibo</source>
        <translation>&amp;Recibo</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="170"/>
        <source>Imprime o recibo de pagamento</source>
        <translation>Imprime el recibo de pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="171"/>
        <source>Solicitação de C&amp;heque</source>
        <translation>Solicitud de C&amp;heque</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="264"/>
        <source>Operador inválido para o campo %1.</source>
        <translation>Operador inválido para el campo %1.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="376"/>
        <source>Número: </source>
        <translation>Número: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="376"/>
        <source>Chave: </source>
        <translation>Clave: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="377"/>
        <source>; Emissao: </source>
        <translation>; Emisión: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="377"/>
        <source>; Vencimento: </source>
        <translation>; Vencimiento: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="378"/>
        <source>; Valor: </source>
        <translation>; Valor: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="378"/>
        <source>; Baixa: </source>
        <translation>; Baja: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="378"/>
        <source>; Valor Pago: </source>
        <translation>; Valor Pagado: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="380"/>
        <source>; Local de cobrança: </source>
        <translation>; Local de cobranza: </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="467"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="485"/>
        <source>A tela &quot;%1&quot; ainda não está disponível neste módulo.</source>
        <translation>La pantalla &quot;%1&quot; aún no está disponible en este módulo.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="467"/>
        <source>Recibo de Pagamento</source>
        <translation>Recibo de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="485"/>
        <source>Solicitação de Cheque</source>
        <translation>Solicitud de Cheque</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="504"/>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="507"/>
        <source>Listagem de Títulos a Pagar</source>
        <translation>Listado de Títulos a Pagar</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="516"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="524"/>
        <source>Emp.</source>
        <translation>Emp.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="525"/>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="527"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="528"/>
        <source>Vr. Original</source>
        <translation>Vr. Original</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="528"/>
        <source>Vr. Aberto</source>
        <translation>Vr. Pendiente</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="529"/>
        <source>Vr. Atualizado</source>
        <translation>Vr. Actualizado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="529"/>
        <source>Vr.Pago</source>
        <translation>Vr. Pagado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="534"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="550"/>
        <source>BREXA - Sistemas Corporativos</source>
        <translation>BREXA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="551"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar.cpp" line="557"/>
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
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="353"/>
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
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="373"/>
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
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="555"/>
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
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="350"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="359"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="199"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="376"/>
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
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="356"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="370"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="236"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="351"/>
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
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="350"/>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="351"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="651"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="353"/>
        <source>Número Pagamento</source>
        <translation>Número de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="354"/>
        <source>Data Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="354"/>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="355"/>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="355"/>
        <source>Data Baixa</source>
        <translation>Fecha de Baja</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="358"/>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="358"/>
        <source>Baixa</source>
        <translation>Baja</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="370"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="371"/>
        <source>Tipo Baixa</source>
        <translation>Tipo de Baja</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="356"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="358"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="371"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="372"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="372"/>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="373"/>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="374"/>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="374"/>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="375"/>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="375"/>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="376"/>
        <source>Conciliado</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="384"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="811"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="286"/>
        <source>Moeda Nacional</source>
        <translation>Moneda Nacional</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="386"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="387"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="393"/>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="813"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="286"/>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="395"/>
        <source>Em Aberto</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="555"/>
        <source>Compensação</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="559"/>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="582"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="219"/>
        <source>Cotação Dia: %1</source>
        <translation>Cotización del Día: %1</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="595"/>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATENCIÓN: ¡Ya se hizo una solicitud de cheque para este título!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="651"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="832"/>
        <source>Numero do Titulo Precisa Ser Preenchido !</source>
        <translation>¡El número del título debe completarse!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="837"/>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="893"/>
        <source>Empresa não permitida!</source>
        <translation>¡Empresa no permitida!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="933"/>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="959"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este proveedor está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="964"/>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>No es posible realizar esta operación con un proveedor bloqueado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="964"/>
        <source>Fornecedor bloqueado</source>
        <translation>Proveedor bloqueado</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="997"/>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>¡Atención! ¡Informe la fecha de vencimiento! </translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="1002"/>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="107"/>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATENCIÓN: ¡La fecha límite del descuento no puede ser mayor que la fecha de vencimiento del título!</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Detalhe.cpp" line="1048"/>
        <source>As notas relacionadas ao título serão excluidas!<byte value="xd"/>Confirma a exclusão?</source>
        <translation>¡Las facturas relacionadas con el título serán desvinculadas!<byte value="xd"/>¿Confirma la eliminación?</translation>
    </message>
    <message>
        <location filename="../payables/TF_Titulo_Pagar_Valores.cpp" line="203"/>
        <source>Moeda Inválida</source>
        <translation>Moneda Inválida</translation>
    </message>
</context>
</TS>
