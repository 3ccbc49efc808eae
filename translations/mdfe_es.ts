<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>brexa::edocs::EmailTransportadora</name>
    <message>
        <source>Enviando e-mail para Transportadora ...</source>
        <translation>Enviando correo a la Transportadora ...</translation>
    </message>
    <message>
        <source>Texto de E-mail da Transportadora (%1) não configurado!</source>
        <translation>¡Texto de correo de la Transportadora (%1) no configurado!</translation>
    </message>
    <message>
        <source>Nenhum e-mail da Transportadora (%1) configurado!</source>
        <translation>¡Ningún correo de la Transportadora (%1) configurado!</translation>
    </message>
    <message>
        <source>Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário</source>
        <translation>Error al enviar el correo. Verifique los datos del Remitente y/o Destinatario</translation>
    </message>
    <message>
        <source>E-mail do Romaneio (%1) enviado para Transportadora (%2).</source>
        <translation>Correo del Romaneo (%1) enviado a la Transportadora (%2).</translation>
    </message>
    <message>
        <source>Envio de email para Transportadora finalizado.</source>
        <translation>Envío de correo a la Transportadora finalizado.</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RetornoMDFe</name>
    <message>
        <source>Resposta de status do Manager eDoc sem o marcador &quot;%1&quot;.</source>
        <translation>Respuesta de estado del Manager eDoc sin el marcador &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Contingência</source>
        <translation>Contingencia</translation>
    </message>
    <message>
        <source>Atenção! Selecione um MDFe para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione un MDFe para continuar! </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar MDFe em Digitação!<byte value="xd"/>Utilize o botão resolver caso tenha MDFe em Processamento.</source>
        <translation>¡Atención! ¡Solo se permite enviar MDFe en Digitación!<byte value="xd"/>Utilice el botón resolver si tiene MDFe en Procesamiento.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver MDFe em Processamento!<byte value="xd"/>Utilize o botão enviar caso tenha MDFe em Digitação.</source>
        <translation>¡Atención! ¡Solo se permite resolver MDFe en Procesamiento!<byte value="xd"/>Utilice el botón enviar si tiene MDFe en Digitación.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>¡Atención! ¡Informe el motivo de la Contingencia para continuar! </translation>
    </message>
    <message>
        <source>Situação &quot;%1&quot; desconhecida na resposta do Manager eDoc.</source>
        <translation>Situación &quot;%1&quot; desconocida en la respuesta del Manager eDoc.</translation>
    </message>
    <message>
        <source>Resultado: </source>
        <translation>Resultado: </translation>
    </message>
    <message>
        <source>Resposta de cancelamento do Manager eDoc sem protocolo e status: %1</source>
        <translation>Respuesta de cancelación del Manager eDoc sin protocolo y estado: %1</translation>
    </message>
    <message>
        <source>Envio de Manifesto Eletrônico de Documentos Fiscais</source>
        <translation>Envío de Manifiesto Electrónico de Documentos Fiscales</translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais</source>
        <translation>Se adjuntan el XML y el PDF del Manifiesto Electrónico de Documentos Fiscales</translation>
    </message>
    <message>
        <source>Selecione um mdfe para prosseguir!</source>
        <translation>¡Seleccione un mdfe para continuar!</translation>
    </message>
    <message>
        <source>Somente é permitido alterar observações de MDFe em digitaçao!</source>
        <translation>¡Solo se permite modificar observaciones de MDFe en digitación!</translation>
    </message>
    <message>
        <source>Não é permitido o cancelamento da(s) MDFe(s) %1 pois somente é permitido o cancelamento de MDFe Autorizadas! </source>
        <translation>¡No se permite la cancelación de los MDFe %1 pues solo se permite cancelar MDFe Autorizados! </translation>
    </message>
    <message>
        <source>Para a(s) mdfe(s) %1 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! </source>
        <translation>¡Para los mdfe %1 seleccionados no se permite el envío de correo! ¡Solo se permite enviar correo de MDFe Autorizados o Cancelados! </translation>
    </message>
    <message>
        <source>O(s) MDFe(s) %1 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! </source>
        <translation>¡Los MDFe %1 seleccionados no pueden exportarse! ¡Solo se permite exportar el XML de MDFe Autorizados o Cancelados! </translation>
    </message>
    <message>
        <source>Atenção! Selecione uma MDFe para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione un MDFe para continuar! </translation>
    </message>
    <message>
        <source>Os Documentos %1 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!</source>
        <translation>¡Los Documentos %1 no se imprimirán pues no están Autorizados, Cancelados o Denegados!</translation>
    </message>
    <message>
        <source>OS outros Documentos Selecionados foram impressos!</source>
        <translation>¡Los demás Documentos Seleccionados fueron impresos!</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RoteiroMDFe</name>
    <message>
        <source>Atenção! Não foi possível transmitir MDFe: Documento %1<byte value="xd"/>Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.</source>
        <translation>¡Atención! No fue posible transmitir el MDFe: Documento %1<byte value="xd"/>Tiene nota(s) cuya situación no es Autorizada, Cancelada o Contingencia.</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão do MDFe! </source>
        <translation>¡Problemas al establecer la forma de Emisión del MDFe! </translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe em processamento<byte value="xd"/></source>
        <translation>Problemas al poner el MDFe en procesamiento<byte value="xd"/></translation>
    </message>
    <message>
        <source>Atenção! O MDFe não está mais em Digitação: outro usuário já o enviou.</source>
        <translation>¡Atención! El MDFe ya no está en Digitación: otro usuario ya lo envió.</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe para Autorizada<byte value="xd"/></source>
        <translation>Problemas al poner el MDFe como Autorizado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe para Enerrada<byte value="xd"/></source>
        <translation>Problemas al poner el MDFe como Cerrado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe Cancelado<byte value="xd"/></source>
        <translation>Problemas al poner el MDFe Cancelado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe em digitação<byte value="xd"/></source>
        <translation>Problemas al poner el MDFe en digitación<byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao setar o XML no MDFe!<byte value="xd"/></source>
        <translation>¡Problemas al guardar el XML en el MDFe!<byte value="xd"/></translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Consultando el Estado del Servicio...</translation>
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
        <source>Modo de Emissão alterado com sucesso para Contingência <byte value="xd"/>Informe o Motivo da Contingência.</source>
        <translation>Modo de Emisión cambiado con éxito a Contingencia <byte value="xd"/>Informe el Motivo de la Contingencia.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Normal</source>
        <translation>Modo de Emisión cambiado con éxito a Normal</translation>
    </message>
    <message>
        <source>Problemas ao descartar MDFe do Manager e-Doc!</source>
        <translation>¡Problemas al descartar el MDFe del Manager e-Doc!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!<byte value="xd"/>    O ducumento MDF-e está com numeração<byte value="xd"/>      automática ativa no ManagerEdoc.</source>
        <translation>¡Atención! ¡Operación no permitida!<byte value="xd"/>    El documento MDF-e tiene numeración<byte value="xd"/>      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Montando lote de envio MDFe...</source>
        <translation>Armando lote de envío MDFe...</translation>
    </message>
    <message>
        <source>MDFe %1 adicionado ao lote.</source>
        <translation>MDFe %1 agregado al lote.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Enviando Lote...esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source>Consultando MDFe ...</source>
        <translation>Consultando MDFe ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Estableciendo parámetros ...</translation>
    </message>
    <message>
        <source>Resolvendo MDFe...</source>
        <translation>Resolviendo MDFe...</translation>
    </message>
    <message>
        <source>MDFe Resolvido, faça as correções e transmita novamente</source>
        <translation>MDFe Resuelto, haga las correcciones y transmita nuevamente</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Procesando respuesta...</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>¡Atención! ¡Solo es posible utilizar Resolver en el modo Normal!</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar un MDFe en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <source>Configurando Cancelamento...</source>
        <translation>Configurando Cancelación...</translation>
    </message>
    <message>
        <source>Carregando dados Cancelamento...</source>
        <translation>Cargando datos de Cancelación...</translation>
    </message>
    <message>
        <source>Recebendo Retorno...</source>
        <translation>Recibiendo Respuesta...</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido encerrar uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cerrar un MDFe en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <source>Configurando Encerramento...</source>
        <translation>Configurando Cierre...</translation>
    </message>
    <message>
        <source>Carregando dados Encerramento...</source>
        <translation>Cargando datos de Cierre...</translation>
    </message>
    <message>
        <source>Configurando a Inserção do Condutor...</source>
        <translation>Configurando la Inclusión del Conductor...</translation>
    </message>
    <message>
        <source>Condutor %1não localizado...</source>
        <translation>Conductor %1no encontrado...</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite incluir un nuevo conductor en un MDFe en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <source>Carregando dados Condutor...</source>
        <translation>Cargando datos del Conductor...</translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Configurando envío de correo...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Cargando parámetros...</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Enviando correo...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Recuperando respuesta...</translation>
    </message>
    <message>
        <source>Chave de acesso inválida: %1</source>
        <translation>Clave de acceso inválida: %1</translation>
    </message>
    <message>
        <source>Recuperando XML</source>
        <translation>Recuperando XML</translation>
    </message>
    <message>
        <source>O Manager eDoc não devolveu o XML.</source>
        <translation>El Manager eDoc no devolvió el XML.</translation>
    </message>
    <message>
        <source>Problemas ao exportar XML!<byte value="xd"/></source>
        <translation>¡Problemas al exportar el XML!<byte value="xd"/></translation>
    </message>
    <message>
        <source>O Manager eDoc respondeu um endereço de impressão de outro servidor: %1</source>
        <translation>El Manager eDoc respondió una dirección de impresión de otro servidor: %1</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TF_eDoc</name>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>Ningún documento electrónico (Propio) para gestionar</translation>
    </message>
    <message>
        <source>O texto TX2 não foi gravado no MDFe: </source>
        <translation>El texto TX2 no fue grabado en el MDFe: </translation>
    </message>
    <message>
        <source>Deseja realmente Encerrar esta(s) MDFe(s)?</source>
        <translation>¿Desea realmente Cerrar este(os) MDFe?</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o Encerramento da MDFe.<byte value="xd"/>Verifique a mensagem destacada em vermelho no campo &quot;Progresso&quot; !</source>
        <translation>Ocurrió un error durante el Cierre del MDFe.<byte value="xd"/>¡Verifique el mensaje destacado en rojo en el campo &quot;Progreso&quot;!</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>¡Ningún Documento Seleccionado para Imprimir!</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1</source>
        <translation>No fue posible abrir el archivo %1</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TX2MDFe</name>
    <message>
        <source>Atenção! A Chave de acesso não foi gerada corretamente!</source>
        <translation>¡Atención! ¡La clave de acceso no fue generada correctamente!</translation>
    </message>
    <message>
        <source>Atenção! O código CSRT do responsável técnico não está configurado nesta instalação.</source>
        <translation>¡Atención! El código CSRT del responsable técnico no está configurado en esta instalación.</translation>
    </message>
</context>
</TS>
