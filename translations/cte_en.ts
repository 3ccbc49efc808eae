<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>brexa::edocs::AverbacaoSeguroCTe</name>
    <message>
        <source>O endereço da seguradora não está configurado ([Seguradora] Endereco).</source>
        <translation>The insurer's address is not configured ([Seguradora] Endereco).</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuada a Averbação do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>Attention! &quot;The Fiscal Document's Registration cannot be done&quot;! Process without Control.</translation>
    </message>
    <message>
        <source>Iniciando processo de Averbação Seguro CTe...</source>
        <translation>Starting the CTe Insurance Registration process...</translation>
    </message>
    <message>
        <source>Averbação Seguro. CTe %1: </source>
        <translation>Insurance Registration. CTe %1: </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RetornoCTe</name>
    <message>
        <source>Resposta de status do CTe sem o campo %1</source>
        <translation>CTe status answer without the field %1</translation>
    </message>
    <message>
        <source>Homologação</source>
        <translation>Homologation</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>CTe Resolvido, faça as correções e transmita novamente</source>
        <translation>CTe Resolved, make the corrections and transmit again</translation>
    </message>
    <message>
        <source>%1: resposta de cancelamento incompleta do Manager eDoc.</source>
        <translation>%1: incomplete cancellation answer from the Manager eDoc.</translation>
    </message>
    <message>
        <source>SEFAZ: Serviço paralizado Momentaneamente</source>
        <translation>SEFAZ: Service paused Momentarily</translation>
    </message>
    <message>
        <source>SEFAZ: Serviço paralizado sem Previsão</source>
        <translation>SEFAZ: Service paused without Forecast</translation>
    </message>
    <message>
        <source>ERRO TAG CTe </source>
        <translation>ERROR TAG CTe </translation>
    </message>
    <message>
        <source>ERRO CTE: </source>
        <translation>ERROR CTE: </translation>
    </message>
    <message>
        <source>. É necessário informar um veículo.</source>
        <translation>. A vehicle must be informed.</translation>
    </message>
    <message>
        <source>.O campo Capacidade (KG) do Veículo %1 ultrapassou 6 caracteres.</source>
        <translation>.The Capacity (KG) field of Vehicle %1 exceeded 6 characters.</translation>
    </message>
    <message>
        <source>.O campo UF Placa do Veículo %1 está incorreto.</source>
        <translation>.The Plate State field of Vehicle %1 is incorrect.</translation>
    </message>
    <message>
        <source>.O campo UF do Proprietário do Veículo %1 está incorreto.</source>
        <translation>.The Owner's State field of Vehicle %1 is incorrect.</translation>
    </message>
    <message>
        <source>.O campo Base de Cálculo ICMS deverá ser preenchido.</source>
        <translation>.The ICMS Calculation Base field must be filled in.</translation>
    </message>
    <message>
        <source>.O campo Alíquota ICMS deverá ser preenchido.</source>
        <translation>.The ICMS Rate field must be filled in.</translation>
    </message>
    <message>
        <source>.O campo Valor Imposto ICMS deverá ser preenchido.</source>
        <translation>.The ICMS Tax Value field must be filled in.</translation>
    </message>
    <message>
        <source>.O campo Alíquota Redução ICMS deverá ser preenchido.</source>
        <translation>.The ICMS Reduction Rate field must be filled in.</translation>
    </message>
    <message>
        <source>Resposta da seguradora recusada: declara um DTD.</source>
        <translation>Insurer's answer refused: it declares a DTD.</translation>
    </message>
    <message>
        <source>Resposta da seguradora não é um XML válido (linha %1, coluna %2): %3</source>
        <translation>The insurer's answer is not valid XML (line %1, column %2): %3</translation>
    </message>
    <message>
        <source>Resposta da seguradora sem conteúdo.</source>
        <translation>Insurer's answer without content.</translation>
    </message>
    <message>
        <source>Falha da seguradora: %1</source>
        <translation>Insurer failure: %1</translation>
    </message>
    <message>
        <source>Resposta da seguradora sem o grupo %1.</source>
        <translation>Insurer's answer without the group %1.</translation>
    </message>
    <message>
        <source>Resposta da seguradora sem o protocolo da averbação.</source>
        <translation>Insurer's answer without the registration protocol.</translation>
    </message>
    <message>
        <source>Data da averbação inválida na resposta da seguradora: %1 %2</source>
        <translation>Invalid registration date in the insurer's answer: %1 %2</translation>
    </message>
    <message>
        <source>Averbação Seguro. CTe </source>
        <translation>Insurance Registration. CTe </translation>
    </message>
    <message>
        <source>Cancelamento Averbação</source>
        <translation>Registration Cancellation</translation>
    </message>
    <message>
        <source>Averbado</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source> com Sucesso! Protocolo Averbação: </source>
        <translation> Successfully! Registration Protocol: </translation>
    </message>
    <message>
        <source> Averbado com Sucesso! Protocolo Averbação: </source>
        <translation> Registered Successfully! Registration Protocol: </translation>
    </message>
    <message>
        <source>Carta Frete  Nº [</source>
        <translation>Freight Letter  No. [</translation>
    </message>
    <message>
        <source>] já impressa.</source>
        <translation>] already printed.</translation>
    </message>
    <message>
        <source>Deseja reimprimir?</source>
        <translation>Do you want to reprint?</translation>
    </message>
</context>
<context>
    <name>brexa::edocs::RoteiroCTe</name>
    <message>
        <source>Chave de acesso do CTe inválida: %1</source>
        <translation>Invalid CTe access key: %1</translation>
    </message>
    <message>
        <source>Selecione um conhecimento para prosseguir!</source>
        <translation>Select a bill of lading to continue!</translation>
    </message>
    <message>
        <source>Somente é permitido enviar CTe em Digitação!</source>
        <translation>Only CTe in Typing may be sent!</translation>
    </message>
    <message>
        <source>Somente é permitido resolver CTe em Processamento!</source>
        <translation>Only CTe in Processing may be resolved!</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão do CTe! </source>
        <translation>Problems setting the CTe Emission mode! </translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe em processamento</source>
        <translation>Problems setting the CTe in processing</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe em digitação</source>
        <translation>Problems setting the CTe in typing</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe para Autorizada</source>
        <translation>Problems setting the CTe as Authorised</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe Denegada</source>
        <translation>Problems setting the CTe Denied</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe Cancelado</source>
        <translation>Problems setting the CTe Cancelled</translation>
    </message>
    <message>
        <source>Problemas ao setar o XML no CTe!</source>
        <translation>Problems setting the XML on the CTe!</translation>
    </message>
    <message>
        <source>Problemas ao descartar CTe do Manager e-Doc!</source>
        <translation>Problems discarding the CTe from the Manager e-Doc!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!</source>
        <translation>Attention! Operation not allowed!</translation>
    </message>
    <message>
        <source>    O ducumento CT-e está com numeração</source>
        <translation>    The CT-e document has numbering</translation>
    </message>
    <message>
        <source>      automática ativa no ManagerEdoc.</source>
        <translation>      automatic active in the ManagerEdoc.</translation>
    </message>
    <message>
        <source>Montando lote de envio CTe...</source>
        <translation>Building CTe send lot...</translation>
    </message>
    <message>
        <source>CTe %1 adicionado ao lote.</source>
        <translation>CTe %1 added to the lot.</translation>
    </message>
    <message>
        <source>Nenhum CTe foi adicionado ao lote: nada foi enviado.</source>
        <translation>No CTe was added to the lot: nothing was sent.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Sending Lot...waiting for the SEFAZ answer</translation>
    </message>
    <message>
        <source>Resposta do lote para a chave %1, que não está no lote: ignorada.</source>
        <translation>Lot answer for the key %1, which is not in the lot: ignored.</translation>
    </message>
    <message>
        <source>Consultando CTe ...</source>
        <translation>Querying CTe ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Setting parameters ...</translation>
    </message>
    <message>
        <source>Resolvendo CTe...</source>
        <translation>Resolving CTe...</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Processing answer...</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>Attention! Resolve can only be used in Normal mode!</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Querying Service Status...</translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Requesting mode change ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>retrieving answer ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Emission Mode successfully changed to Contingency </translation>
    </message>
    <message>
        <source>Informe o Motivo da Contingência.</source>
        <translation>Inform the Contingency Reason.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Emission Mode successfully changed to </translation>
    </message>
</context>
<context>
    <name>brexa::edocs::TX2CTe</name>
    <message>
        <source>Email não enviado ao </source>
        <translation>Email not sent to </translation>
    </message>
    <message>
        <source>Informe o email do tipo Faturamento no cadastro de Entidade - Aba &quot;Email&quot;</source>
        <translation>Inform the Billing type email in the Entity registry - Tab &quot;Email&quot;</translation>
    </message>
    <message>
        <source>Atenção! A Chave de acesso não foi gerada corretamente!</source>
        <translation>Attention! The Access key was not generated correctly!</translation>
    </message>
    <message>
        <source>Atenção! O código CSRT do responsável técnico não está configurado nesta instalação.</source>
        <translation>Attention! The technical responsible's CSRT code is not configured in this installation.</translation>
    </message>
    <message>
        <source>O texto do CTe não foi gravado: </source>
        <translation>The CTe text was not stored: </translation>
    </message>
</context>
</TS>
