<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>brexa::edoc_dialogs::TF_eDocSetaChaveNFSe</name>
    <message>
        <location filename="../edoc_dialogs/TF_eDocSetaChaveNFSe.cpp" line="+41"/>
        <source>Informe Chave NFSe</source>
        <translation>Enter the NFS-e key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informe Chave Consultada na Prefeitura</source>
        <translation>Enter the key looked up at the town hall</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por exemplo: ABCD-XYZW</source>
        <translation>The note's key must be typed by hand as the town hall shows it: for some reason the town hall did not return it. It is made of 8 letters split by a hyphen, for example: ABCD-XYZW</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>NFSe</source>
        <translation>NFS-e</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A conexão com a base do Manager e-Doc ([EdocNFSe] Conexao) não está configurada.</source>
        <translation>The connection to the e-Doc Manager's database ([EdocNFSe] Conexao) is not configured.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A conexão [EdocNFSe] Conexao não pôde ser lida.</source>
        <translation>The connection [EdocNFSe] Conexao could not be read.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A conexão [EdocNFSe] Conexao não pode trazer a senha: use o arquivo de senhas do PostgreSQL.</source>
        <translation>The connection [EdocNFSe] Conexao may not hold the password: use PostgreSQL's password file.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Informe a chave!</source>
        <translation>Enter the key!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nenhuma NFSe rejeitada com o número %1 foi encontrada no Manager e-Doc para esta empresa: a chave não foi aplicada.</source>
        <translation>No rejected NFS-e numbered %1 was found at the e-Doc Manager for this company: the key was not applied.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ok, chave aplicada!</source>
        <translation>Ok, key applied!</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RegrasNFSe</name>
    <message>
        <location filename="../edocs/RegrasNFSe.cpp" line="+53"/>
        <source>RPS já existente no Manager e-Doc sem o número &quot;rps(&quot;: %1</source>
        <translation>RPS already at the e-Doc Manager without its number "rps(": %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>RPS %1 já existente no Manager e-Doc sem a série &quot;série(&quot;.</source>
        <translation>RPS %1 already at the e-Doc Manager without its series "série(".</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>NFS-e: resposta ilegível: %1</source>
        <translation>NFS-e: unreadable answer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NFS-e RPS %1: %2</source>
        <translation>NFS-e RPS %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a resposta traz %1 de %2 campos; nada foi alterado.</source>
        <translation>the answer holds %1 of %2 fields; nothing was changed.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>código de integração &quot;%1&quot; não numérico; nada foi alterado.</source>
        <translation>integration id "%1" is not a number; nothing was changed.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>situação &quot;%1&quot; desconhecida; nada foi alterado.</source>
        <translation>unknown situation "%1"; nothing was changed.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Para a(s) NFSe(s) %1 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou Canceladas! </source>
        <translation>E-mail may not be sent for the selected NFS-e %1! Only authorised or cancelled NFS-e may be e-mailed! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! Selecione uma NFS-e para prosseguir! </source>
        <translation>Attention! Select an NFS-e to go on! </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homologação</source>
        <translation>Homologation</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RoteiroNFSe</name>
    <message>
        <location filename="../edocs/RoteiroNFSe.cpp" line="+108"/>
        <source>Problemas ao setar a NFe em processamento</source>
        <translation>Problems setting the NF-e to processing</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Montando lote de envio NFSe...</source>
        <translation>Building the NFS-e batch...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NFSe %1 já não está em digitação (outro lote a levou); não foi adicionada.</source>
        <translation>NFS-e %1 is no longer being typed (another batch took it); not added.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NFSe %1 adicionada ao lote.</source>
        <translation>NFS-e %1 added to the batch.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enviando Lote...aguardando retorno...</source>
        <translation>Sending the batch...waiting for the answer...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>NFS-e RPS %1: a resposta é de outra nota (código de integração %2); nada foi alterado.</source>
        <translation>NFS-e RPS %1: the answer belongs to another note (integration id %2); nothing was changed.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Resolvendo...</source>
        <translation>Resolving...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NFSe %1</source>
        <translation>NFS-e %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consultando primeira tentativa...</source>
        <translation>Querying, first attempt...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  NFSe não localizada...</source>
        <translation>  NFS-e not found...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consultando segunda tentativa......</source>
        <translation>Querying, second attempt......</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resolvendo NFSe...</source>
        <translation>Resolving the NFS-e...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  NFSe não localizada, envie-a novamente...</source>
        <translation>  NFS-e not found, send it again...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NFSe não encontrada no Manager e-Doc! CNPJ %1Código Integração: %2</source>
        <translation>NFS-e not found at the e-Doc Manager! CNPJ %1Integration id: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Problemas ao descartar NFse do Manager e-Doc!</source>
        <translation>Problems discarding the NFS-e at the e-Doc Manager!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Configurando envio de email...</source>
        <translation>Setting up the e-mail...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carregando parâmetros...</source>
        <translation>Loading the settings...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Não existe email cadastrado para destinatário: %1, nota :%2</source>
        <translation>No e-mail address registered for the recipient: %1, note :%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enviando email...</source>
        <translation>Sending the e-mail...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recuperando retorno...</source>
        <translation>Reading the answer...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Deseja reenviar o email da NFS-e?</source>
        <translation>Send the NFS-e's e-mail again?</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TX2NFSe</name>
    <message>
        <location filename="../edocs/TX2NFSe.cpp" line="+220"/>
        <source>NFSe %1: o RPS não tem dados (nenhum serviço, ou a cidade da empresa &quot;%2&quot; não corresponde ao layout); não foi enviado.</source>
        <translation>NFS-e %1: the RPS has no data (no service, or the company's city "%2" does not match the layout); not sent.</translation>
    </message>
</context>
</TS>
