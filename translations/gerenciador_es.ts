<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>brexa::edocs::RetornoNFe</name>
    <message>
        <source>Resposta de status do Manager eDoc sem o marcador &quot;%1&quot;.</source>
        <translation>Respuesta de estado del Manager eDoc sin el marcador &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! </source>
        <translation>¡Atención! ¡El Manager eDoc encontró problemas con este documento! ¡Verifique! </translation>
    </message>
    <message>
        <source>A resposta não traz os campos esperados.</source>
        <translation>La respuesta no trae los campos esperados.</translation>
    </message>
    <message>
        <source>Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente.</source>
        <translation>Por favor, espere que la Sefaz Nacional comparta el evento EPEC y transmita la NFe nuevamente.</translation>
    </message>
    <message>
        <source>MDFe emitido em Contingência</source>
        <translation>MDFe emitido en Contingencia</translation>
    </message>
    <message>
        <source>NFe emitida em Contingência </source>
        <translation>NFe emitida en Contingencia </translation>
    </message>
    <message>
        <source>Código </source>
        <translation>Código </translation>
    </message>
    <message>
        <source>Documentos em Contingência não Autorizados: %s (Transmitir)</source>
        <translation>Documentos en Contingencia no Autorizados: %s (Transmitir)</translation>
    </message>
    <message>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione una factura para continuar! </translation>
    </message>
    <message>
        <source>Atenção! Envio não permitido, selecione no máximo 50 NFe´s</source>
        <translation>¡Atención! Envío no permitido, seleccione como máximo 50 NFe</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar NFe em Digitação!<byte value="xd"/>Utilize o botão resolver caso tenha NFe em Processamento.</source>
        <translation>¡Atención! ¡Solo se permite enviar NFe en Digitación!<byte value="xd"/>Utilice el botón resolver si tiene NFe en Procesamiento.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver NFe em Processamento!<byte value="xd"/>Utilize o botão enviar caso tenha NFe em Digitação.</source>
        <translation>¡Atención! ¡Solo se permite resolver NFe en Procesamiento!<byte value="xd"/>Utilice el botón enviar si tiene NFe en Digitación.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>¡Atención! ¡Informe el motivo de la Contingencia para continuar! </translation>
    </message>
    <message>
        <source>Para a(s) nota(s) %1 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! </source>
        <translation>¡Para la(s) factura(s) %1 seleccionada(s) no se permite el envío de e-mail! ¡Solo se permite enviar e-mail de facturas Autorizadas o Canceladas! </translation>
    </message>
    <message>
        <source>A(s) nota(s) %1 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou Canceladas! </source>
        <translation>¡La(s) factura(s) %1 seleccionada(s) no pueden exportarse! ¡Solo se permite exportar XML de facturas Autorizadas o Canceladas! </translation>
    </message>
    <message>
        <source>Não é permitido a impressão dos Documentos da(s) nota(s) %1 pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! </source>
        <translation>¡No se permite imprimir los Documentos de la(s) factura(s) %1, pues solo se permite imprimir Documentos de facturas Autorizadas o Emitidas en Contingencia! </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RoteiroNFe</name>
    <message>
        <source>Problemas ao setar a NFe em processamento</source>
        <translation>Problemas al poner la NFe en procesamiento</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe em digitação</source>
        <translation>Problemas al poner la NFe en digitación</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe para Autorizada</source>
        <translation>Problemas al poner la NFe como Autorizada</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFe para Denegada!</source>
        <translation>¡Problemas al poner la situación de la NFe como Denegada!</translation>
    </message>
    <message>
        <source>Problemas na Validação</source>
        <translation>Problemas en la Validación</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão para Contingência! </source>
        <translation>¡Problemas al poner la forma de Emisión en Contingencia! </translation>
    </message>
    <message>
        <source>NFe %1: o XML do destinatário não foi obtido do Manager eDoc e não foi gravado.</source>
        <translation>NFe %1: el XML del destinatario no se obtuvo del Manager eDoc y no se grabó.</translation>
    </message>
    <message>
        <source>Problemas ao gravar o XML da NFe</source>
        <translation>Problemas al grabar el XML de la NFe</translation>
    </message>
    <message>
        <source>Problemas ao descartar NFe do Manager e-Doc!</source>
        <translation>¡Problemas al descartar la NFe del Manager e-Doc!</translation>
    </message>
    <message>
        <source>Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! </source>
        <translation>¡Atención! ¡El Manager eDoc encontró problemas con esta NFe! ¡Verifique! </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!</source>
        <translation>¡Atención! ¡Operación no permitida!</translation>
    </message>
    <message>
        <source>    O ducumento NF-e está com numeração</source>
        <translation>    El documento NF-e tiene la numeración</translation>
    </message>
    <message>
        <source>      automática ativa no ManagerEdoc.</source>
        <translation>      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!</source>
        <translation>¡Por favor, seleccione y envíe primero la Factura de Entrada y después la Factura de Devolución!</translation>
    </message>
    <message>
        <source>Montando lote de envio NFe...</source>
        <translation>Armando lote de envío NFe...</translation>
    </message>
    <message>
        <source>NFe %1 adicionado ao lote.</source>
        <translation>NFe %1 agregada al lote.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Enviando Lote...esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Procesando respuesta...</translation>
    </message>
    <message>
        <source>NFe %1: </source>
        <translation>NFe %1: </translation>
    </message>
    <message>
        <source>Envio NFe...</source>
        <translation>Envío NFe...</translation>
    </message>
    <message>
        <source>Enviando NFe...aguardando retorno da SEFAZ</source>
        <translation>Enviando NFe...esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source>Consultando NFe ...</source>
        <translation>Consultando NFe ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Definiendo parámetros ...</translation>
    </message>
    <message>
        <source>Resolvendo NFe...</source>
        <translation>Resolviendo NFe...</translation>
    </message>
    <message>
        <source>NFe Resolvida!!</source>
        <translation>¡¡NFe Resuelta!!</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Consultando Estado del Servicio...</translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Solicitando cambio de modo ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>recuperando respuesta ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Modo de Emisión cambiado con éxito a Contingencia </translation>
    </message>
    <message>
        <source>Informe o Motivo da Contingência.</source>
        <translation>Informe el Motivo de la Contingencia.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Modo de Emisión cambiado con éxito a </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TF_eDoc</name>
    <message>
        <source>A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique</source>
        <translation>La forma de emisión debe estar en el Modo Normal para realizar las transmisiones. Por favor, verifique</translation>
    </message>
    <message>
        <source>Gerenciador e-Doc</source>
        <translation>Gestor e-Doc</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>NFe</translation>
    </message>
    <message>
        <source>CTe</source>
        <translation>CTe</translation>
    </message>
    <message>
        <source>NFSe</source>
        <translation>NFSe</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Viagem</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>MDFe</source>
        <translation>MDFe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Protocolo</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Feito por</source>
        <translation>Hecho por</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>Disponível em uma próxima versão do gerenciador.</source>
        <translation>Disponible en una próxima versión del gestor.</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>DANFE</source>
        <translation>DANFE</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Envía</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resuelve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Reenvia Email</source>
        <translation>Reenvía Email</translation>
    </message>
    <message>
        <source>Exporta XML</source>
        <translation>Exporta XML</translation>
    </message>
    <message>
        <source>Inutiliza</source>
        <translation>Inutiliza</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Certificados</source>
        <translation>Certificados</translation>
    </message>
    <message>
        <source>Comprovantes</source>
        <translation>Comprobantes</translation>
    </message>
    <message>
        <source>Encerra</source>
        <translation>Cierra</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoreo</translation>
    </message>
    <message>
        <source>Termo Compromisso</source>
        <translation>Término Compromiso</translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>FS-DA</source>
        <translation>FS-DA</translation>
    </message>
    <message>
        <source>SCAN</source>
        <translation>SCAN</translation>
    </message>
    <message>
        <source>EPEC</source>
        <translation>EPEC</translation>
    </message>
    <message>
        <source>Situação SEFAZ</source>
        <translation>Situación SEFAZ</translation>
    </message>
    <message>
        <source>Situação SCAN</source>
        <translation>Situación SCAN</translation>
    </message>
    <message>
        <source>Atualiza</source>
        <translation>Actualiza</translation>
    </message>
    <message>
        <source>Consulta e Atualiza Status Serviço</source>
        <translation>Consulta y Actualiza Estado del Servicio</translation>
    </message>
    <message>
        <source>Motivo Contingência</source>
        <translation>Motivo Contingencia</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Utilizar Gerenciador eDoc</source>
        <translation>Utilizar Gestor eDoc</translation>
    </message>
    <message>
        <source>Impressora Padrão eDoc</source>
        <translation>Impresora Predeterminada eDoc</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Visualizar e Transmitir Documentos EPEC não Autorizados</source>
        <translation>Ver y Transmitir Documentos EPEC no Autorizados</translation>
    </message>
    <message>
        <source>Documentos em Contingência não Autorizados: %s (Transmitir)</source>
        <translation>Documentos en Contingencia no Autorizados: %s (Transmitir)</translation>
    </message>
    <message>
        <source>Copiar Chave Acesso</source>
        <translation>Copiar Clave Acceso</translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>Ningún documento electrónico (Propio) para gestionar</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.</source>
        <translation>Ocurrió un error al configurar los Parámetros del eDoc. Sigue abajo el error devuelto.</translation>
    </message>
    <message>
        <source>Deseja selecionar apenas as 50 primeiras NFe´s ?</source>
        <translation>¿Desea seleccionar solo las 50 primeras NFe?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Esta operação do Gerenciador e-Doc ainda não está disponível.</source>
        <translation>Esta operación del Gestor e-Doc aún no está disponible.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.</source>
        <translation>Ocurrió un error al intentar ejecutar el proceso solicitado. Sigue abajo el error devuelto.</translation>
    </message>
    <message>
        <source>O texto TX2 não foi gravado na nota fiscal: </source>
        <translation>El texto TX2 no se grabó en la factura: </translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Envio do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>¡Atención! ¡&quot;No se puede efectuar el Envío del Documento Fiscal&quot;! Proceso sin Control.</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Evento de Resolver&quot;! Processo sem Controle.</source>
        <translation>¡Atención! ¡&quot;No se puede efectuar el Evento de Resolver&quot;! Proceso sin Control.</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>¡Atención! ¡Solo es posible utilizar el Resuelve en el modo Normal!</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Consultando Estado del Servicio...</translation>
    </message>
    <message>
        <source>Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.</source>
        <translation>¡Atención! ¡Falla de comunicación con el Manager eDoc! Verifique si está activo.</translation>
    </message>
    <message>
        <source>O Modo &quot;FS-DA&quot; está desabilitado nos Parâmetros Comerciais.</source>
        <translation>El Modo &quot;FS-DA&quot; está deshabilitado en los Parámetros Comerciales.</translation>
    </message>
    <message>
        <source>Deseja realmente mudar o Modo de Transmissão?</source>
        <translation>¿Desea realmente cambiar el Modo de Transmisión?</translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!</source>
        <translation>¡Problemas al cambiar el Modo! ¡Verifique el mensaje en rojo en el campo Progreso!</translation>
    </message>
    <message>
        <source>Desfazer Faturamento</source>
        <translation>Deshacer Facturación</translation>
    </message>
    <message>
        <source>Desfazer Manifestação</source>
        <translation>Deshacer Manifiesto</translation>
    </message>
    <message>
        <source>Averbar Seguro</source>
        <translation>Registrar Seguro</translation>
    </message>
    <message>
        <source>Inserir Condutor</source>
        <translation>Insertar Conductor</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Reentrega</source>
        <translation>Reentrega</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>UF Início</source>
        <translation>UF Inicio</translation>
    </message>
    <message>
        <source>UF Fim</source>
        <translation>UF Fin</translation>
    </message>
    <message>
        <source>DACTE</source>
        <translation>DACTE</translation>
    </message>
    <message>
        <source>DAMDFE</source>
        <translation>DAMDFE</translation>
    </message>
    <message>
        <source>Data Certificado</source>
        <translation>Fecha Certificado</translation>
    </message>
    <message>
        <source>Contingência</source>
        <translation>Contingencia</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TX2NFe</name>
    <message>
        <source>Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969</source>
        <translation>¡Atención! Serie %1 no permitida para emisor Persona Física. Para este tipo de emisor utilice una serie entre 920 y 969</translation>
    </message>
    <message>
        <source>Validando Categoria da Nota de Entrada</source>
        <translation>Validando Categoría de la Factura de Entrada</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na Categoria da Nota!</source>
        <translation>¡Atención! ¡Operación no permitida! ¡Es necesario parametrizar el Tipo de Movimiento de Reversión(Salida) en la Categoría de la Factura!</translation>
    </message>
    <message>
        <source>Categoria de Entrada: </source>
        <translation>Categoría de Entrada: </translation>
    </message>
    <message>
        <source>Categoria da Nota de Entrada Validada!!</source>
        <translation>¡¡Categoría de la Factura de Entrada Validada!!</translation>
    </message>
    <message>
        <source>Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia %1 para o ambiente de %2.</source>
        <translation>¡Atención! Los Códigos de Medio de Pago (16, 17, 18 y 19) solo serán válidos a partir del día %1 para el ambiente de %2.</translation>
    </message>
    <message>
        <source>Atenção! A Chave de acesso não foi gerada corretamente!</source>
        <translation>¡Atención! ¡La Clave de acceso no se generó correctamente!</translation>
    </message>
    <message>
        <source>Atenção! O código CSRT do responsável técnico não está configurado nesta instalação.</source>
        <translation>¡Atención! El código CSRT del responsable técnico no está configurado en esta instalación.</translation>
    </message>
</context>
</TS>
