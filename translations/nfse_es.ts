<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>brexa::edoc_dialogs::TF_eDocSetaChaveNFSe</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocSetaChaveNFSe.cpp" line="+41"/>
        <source>Informe Chave NFSe</source>
        <translation>Informe la clave de la NFS-e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informe Chave Consultada na Prefeitura</source>
        <translation>Informe la clave consultada en la municipalidad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por exemplo: ABCD-XYZW</source>
        <translation>Es necesario informar manualmente la clave de la nota consultada en la municipalidad, porque por algún motivo la municipalidad no devolvió esa clave, que se compone de 8 letras separadas por un guion, por ejemplo: ABCD-XYZW</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>NFSe</source>
        <translation>NFS-e</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A conexão com a base do Manager e-Doc ([EdocNFSe] Conexao) não está configurada.</source>
        <translation>La conexión con la base del Manager e-Doc ([EdocNFSe] Conexao) no está configurada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A conexão [EdocNFSe] Conexao não pôde ser lida.</source>
        <translation>No se pudo leer la conexión [EdocNFSe] Conexao.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A conexão [EdocNFSe] Conexao não pode trazer a senha: use o arquivo de senhas do PostgreSQL.</source>
        <translation>La conexión [EdocNFSe] Conexao no puede llevar la contraseña: use el archivo de contraseñas de PostgreSQL.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Informe a chave!</source>
        <translation>¡Informe la clave!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nenhuma NFSe rejeitada com o número %1 foi encontrada no Manager e-Doc para esta empresa: a chave não foi aplicada.</source>
        <translation>No se encontró en el Manager e-Doc ninguna NFS-e rechazada con el número %1 para esta empresa: la clave no se aplicó.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ok, chave aplicada!</source>
        <translation>¡Ok, clave aplicada!</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RegrasNFSe</name>
    <message>
        <location filename="../edocs/RegrasNFSe.cpp" line="+53"/>
        <source>RPS já existente no Manager e-Doc sem o número &quot;rps(&quot;: %1</source>
        <translation>RPS ya existente en el Manager e-Doc sin el número "rps(": %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>RPS %1 já existente no Manager e-Doc sem a série &quot;série(&quot;.</source>
        <translation>RPS %1 ya existente en el Manager e-Doc sin la serie "série(".</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>NFS-e: resposta ilegível: %1</source>
        <translation>NFS-e: respuesta ilegible: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NFS-e RPS %1: %2</source>
        <translation>NFS-e RPS %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a resposta traz %1 de %2 campos; nada foi alterado.</source>
        <translation>la respuesta trae %1 de %2 campos; no se modificó nada.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>código de integração &quot;%1&quot; não numérico; nada foi alterado.</source>
        <translation>código de integración "%1" no numérico; no se modificó nada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>situação &quot;%1&quot; desconhecida; nada foi alterado.</source>
        <translation>situación "%1" desconocida; no se modificó nada.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Para a(s) NFSe(s) %1 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou Canceladas! </source>
        <translation>¡Para la(s) NFS-e %1 seleccionada(s) no se permite el envío de e-mail! ¡Solo se permite enviar e-mail de NFS-e autorizadas o canceladas! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! Selecione uma NFS-e para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione una NFS-e para continuar! </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homologação</source>
        <translation>Homologación</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RoteiroNFSe</name>
    <message>
        <location filename="../edocs/RoteiroNFSe.cpp" line="+108"/>
        <source>Problemas ao setar a NFe em processamento</source>
        <translation>Problemas al poner la NF-e en procesamiento</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Montando lote de envio NFSe...</source>
        <translation>Armando lote de envío NFS-e...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NFSe %1 já não está em digitação (outro lote a levou); não foi adicionada.</source>
        <translation>La NFS-e %1 ya no está en digitación (otro lote la tomó); no se agregó.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NFSe %1 adicionada ao lote.</source>
        <translation>NFS-e %1 agregada al lote.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enviando Lote...aguardando retorno...</source>
        <translation>Enviando lote...esperando respuesta...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>NFS-e RPS %1: a resposta é de outra nota (código de integração %2); nada foi alterado.</source>
        <translation>NFS-e RPS %1: la respuesta es de otra nota (código de integración %2); no se modificó nada.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Resolvendo...</source>
        <translation>Resolviendo...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NFSe %1</source>
        <translation>NFS-e %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consultando primeira tentativa...</source>
        <translation>Consultando primer intento...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  NFSe não localizada...</source>
        <translation>  NFS-e no encontrada...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consultando segunda tentativa......</source>
        <translation>Consultando segundo intento......</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resolvendo NFSe...</source>
        <translation>Resolviendo NFS-e...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  NFSe não localizada, envie-a novamente...</source>
        <translation>  NFS-e no encontrada, envíela nuevamente...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NFSe não encontrada no Manager e-Doc! CNPJ %1Código Integração: %2</source>
        <translation>¡NFS-e no encontrada en el Manager e-Doc! CNPJ %1Código Integración: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Problemas ao descartar NFse do Manager e-Doc!</source>
        <translation>¡Problemas al descartar la NFS-e del Manager e-Doc!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Configurando envio de email...</source>
        <translation>Configurando envío de e-mail...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carregando parâmetros...</source>
        <translation>Cargando parámetros...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Não existe email cadastrado para destinatário: %1, nota :%2</source>
        <translation>No existe e-mail registrado para el destinatario: %1, nota :%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enviando email...</source>
        <translation>Enviando e-mail...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recuperando retorno...</source>
        <translation>Recuperando respuesta...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Deseja reenviar o email da NFS-e?</source>
        <translation>¿Desea reenviar el e-mail de la NFS-e?</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TX2NFSe</name>
    <message>
        <location filename="../edocs/TX2NFSe.cpp" line="+220"/>
        <source>NFSe %1: o RPS não tem dados (nenhum serviço, ou a cidade da empresa &quot;%2&quot; não corresponde ao layout); não foi enviado.</source>
        <translation>NFS-e %1: el RPS no tiene datos (ningún servicio, o la ciudad de la empresa "%2" no corresponde al formato); no se envió.</translation>
    </message>
</context>
</TS>
