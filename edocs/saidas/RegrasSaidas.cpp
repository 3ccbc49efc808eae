/*
 * Builds the plain values around the document manager's outputs: parsing cancellation answers,
 * cancellation, e-mail and export forms, print paths, closing and certificate messages, and date
 * and style checks. None of it touches the database or the screen, so callers feed it values and
 * use what it returns. Form values go through `enc` before they enter a line or path.
 */
#include "RegrasSaidas.h"

#include "CodificaURL.h"
#include "ErroEdoc.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace brexa::edocs {

namespace {

// The context must equal the one in each QT_TRANSLATE_NOOP below, or the marked texts fall back to
// the source language.
QString trSai(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::Saidas", texto);
}

QString enc(const QString& valor) {
    return CodificaCampoFormulario(valor);
}

// With both lists, `d` is the recipient and `t` the blind copy. With only one, that one becomes
// the recipient. With neither, the result is an empty list with no subject or text. For example, d
// empty and t "x@y" gives "EmailDestinatario=x@y", "Assunto=…", "Texto=…".
QStringList LinhasEmail(const QString& d, const QString& t, const QString& assunto, const QString& texto,
                        bool anexaPdf) {
    QStringList linhas;
    if (!d.isEmpty() && !t.isEmpty())
        linhas << QStringLiteral("EmailDestinatario=") + d << QStringLiteral("EmailCCo=") + t;
    else if (!d.isEmpty())
        linhas << QStringLiteral("EmailDestinatario=") + d;
    else if (!t.isEmpty())
        linhas << QStringLiteral("EmailDestinatario=") + t;
    if (linhas.isEmpty()) return linhas;
    linhas << QStringLiteral("Assunto=") + assunto << QStringLiteral("Texto=") + texto;
    if (anexaPdf) linhas << QStringLiteral("AnexaPDF=1");
    return linhas;
}

FormularioManager FormularioEmail(const QString& email, const QString& chave, const QString& assunto,
                                  const QString& texto) {
    // The manager's one-line form: the values as they are, the whole text encoded once (an "&",
    // "=" or "+" of an address stays inside its line).
    FormularioManager f;
    f.defineCampo(QStringLiteral("EmailDestinatario"), email);
    f.defineCampo(QStringLiteral("ChaveNota"), chave);
    // The copy fields are sent empty, and AnexaPDF is always "1" in this form.
    f.defineCampo(QStringLiteral("EmailCCo"), QString());
    f.defineCampo(QStringLiteral("EmailCC"), QString());
    f.defineCampo(QStringLiteral("Assunto"), assunto);
    f.defineCampo(QStringLiteral("Texto"), texto);
    f.defineCampo(QStringLiteral("AnexaPDF"), QStringLiteral("1"));
    return FormularioEmUmaLinha(f);
}

} // namespace

// Example with delimiter "|" and answer "P1|135|Ok": a is 2 and b is 6. That gives protocol "P1",
// code "135" (mid(3, 3)) and message "Ok", each trimmed.
RetornoCancelamento LeRetornoCancelamento(const QString& retorno, const QString& delimitador,
                                          const QString& documento) {
    const qsizetype a = retorno.indexOf(delimitador);
    const qsizetype b = a < 0 ? -1 : retorno.indexOf(delimitador, a + delimitador.size());
    // An empty delimiter is refused before use, because indexOf of an empty string matches at
    // position 0 and would yield empty fields. Only the first 200 characters of the answer go into
    // the message.
    if (delimitador.isEmpty() || b < 0)
        throw ErroEdoc(trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                               "Resposta de cancelamento incompleta do Manager eDoc para %1: %2"))
                           .arg(documento, retorno.left(200)));
    RetornoCancelamento r;
    r.protocolo = retorno.left(a).trimmed();
    r.codigo = retorno.mid(a + delimitador.size(), b - a - delimitador.size()).trimmed();
    r.mensagem = retorno.mid(b + delimitador.size()).trimmed();
    return r;
}

bool CancelamentoNFSeAceito(const QString& codigo) {
    const QString c = codigo.trimmed();
    // Trimmed first, so " 135 " is accepted; an empty or blank code also counts as accepted.
    return c.isEmpty() || c == QLatin1String("101") || c == QLatin1String("135");
}

FormularioManager FormularioCancelamentoNFe(const QString& chave, const QString& justificativa,
                                            const QString& cnpj, const QString& grupo) {
    FormularioManager f;
    // Key and justification share one raw line joined by "&". Only the values are encoded, so the
    // "&" between them stays a separator.
    f.adicionaLinha(QStringLiteral("ChaveNota=") + enc(chave) + QStringLiteral("&Justificativa=") +
                    enc(justificativa));
    f.defineCampo(QStringLiteral("CNPJ"), enc(cnpj));
    f.defineCampo(QStringLiteral("Grupo"), enc(grupo));
    return f;
}

FormularioManager FormularioCancelamentoNFSe(const QString& cidade, const QString& serie, const QString& numero,
                                             qint64 idNota, const QString& cnpj, const QString& grupo) {
    FormularioManager f;
    f.defineCampo(QStringLiteral("NomeCidade"), enc(cidade));
    f.defineCampo(QStringLiteral("SerieRPS"), enc(serie));
    f.defineCampo(QStringLiteral("NumRPS"), enc(numero));
    // A plain number, so it needs no encoding.
    f.defineCampo(QStringLiteral("IDIntegracao"), QString::number(idNota));
    f.defineCampo(QStringLiteral("CNPJ"), enc(cnpj));
    f.defineCampo(QStringLiteral("Grupo"), enc(grupo));
    return f;
}

FormularioManager FormularioCancelamentoCTe(const QString& chave, const QString& justificativa,
                                            const QString& fuso, const QString& cnpj, const QString& grupo) {
    FormularioManager f;
    f.adicionaLinha(QStringLiteral("ChaveNota=") + enc(chave) + QStringLiteral("&Justificativa=") +
                    enc(justificativa) + QStringLiteral("&fuso=") + enc(fuso));
    f.defineCampo(QStringLiteral("CNPJ"), enc(cnpj));
    f.defineCampo(QStringLiteral("Grupo"), enc(grupo));
    return f;
}

QString JustificativaCancelamento(const QString& dialogo, const QString& gravada) {
    // The dialog text is tested trimmed but returned as typed. The stored one is tested only for
    // emptiness, so a stored text of spaces is returned as it is.
    if (!dialogo.trimmed().isEmpty()) return dialogo;
    if (!gravada.isEmpty()) return gravada;
    return trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "Erro na Digitação da Nota Fiscal"));
}

std::optional<double> ValorCancelamento(double doDialogo, double daNota, bool variosDocumentosComLeitor) {
    // Null only when both are below 1. Dialog 0 and note 5 with `variosDocumentosComLeitor` false
    // still returns 0, the dialog's value.
    if (doDialogo < 1 && daNota < 1) return std::nullopt;
    return variosDocumentosComLeitor ? daNota : doDialogo;
}

QString MensagemMDFeVinculadoNFe(const QString& descricao) {
    return trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                   "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe "
                                   "que está com a situação ")) +
           QLatin1Char('"') + descricao + QStringLiteral("\"!");
}

QString MensagemMDFeVinculadoCTe(const QString& descricao) {
    return trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                   "Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está "
                                   "com a situação ")) +
           QLatin1Char('"') + descricao + QStringLiteral("\"!");
}

QString RecortaXMLCancelamento(const QString& retorno) {
    // The first 9 characters are dropped before searching, so the tag is looked for only after
    // them. The result keeps the closing tag itself.
    const QString resto = retorno.mid(9);
    const QString tag = QStringLiteral("</procCancNFe>");
    const qsizetype fim = resto.indexOf(tag);
    if (fim < 0) return {};
    return resto.left(fim + tag.size());
}

bool ChaveAcessoValida(const QString& chave) {
    // Static, so the pattern is compiled once. The anchors require exactly 44 ASCII digits,
    // nothing before or after.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    return digitos.match(chave).hasMatch();
}

bool ChaveNFSeValida(const QString& chave) {
    // Anchored, so a key of 61 characters, an empty key or one with a dot or slash fails.
    static const QRegularExpression permitida(QStringLiteral("^[0-9A-Za-z_-]{1,60}$"));
    return permitida.match(chave).hasMatch();
}

QString TextoRetornoEmail(const QString& retorno) {
    QString t = retorno;
    // Removes every occurrence, not only a leading one: "OK,OK,enviado" becomes "enviado".
    return t.remove(QStringLiteral("OK,"));
}

FormularioManager FormularioEmailNFe(const QString& email, const QString& chave, const QString& numero) {
    return FormularioEmail(email, chave,
                           trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "NOTA FISCAL ELETRÔNICA : ")) + numero,
                           trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                                   "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica")));
}

FormularioManager FormularioEmailCTe(const QString& email, const QString& chave, const QString& numero) {
    return FormularioEmail(
        email, chave,
        trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "Envio de Conhecimento Transporte Eletrônico CT-e: ")) +
            numero,
        trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico")));
}

// The same date and number at both ends ask for the one document of that day and number.
FormularioManager FormularioExportacaoNFSe(const QString& data, const QString& numero, const QString& cidade,
                                           const QString& cnpj) {
    FormularioManager f;
    f.defineCampo(QStringLiteral("DtInicial"), data);
    f.defineCampo(QStringLiteral("DtFinal"), data);
    f.defineCampo(QStringLiteral("NInicial"), numero);
    f.defineCampo(QStringLiteral("NFinal"), numero);
    f.defineCampo(QStringLiteral("Tipo"), QStringLiteral("EMISSAO"));
    f.defineCampo(QStringLiteral("NomeCidade"), cidade);
    f.defineCampo(QStringLiteral("URL"), QStringLiteral("1"));
    f.defineCampo(QStringLiteral("CNPJ"), cnpj);
    return FormularioEmUmaLinha(f);
}

QStringList LinhasEmailNFe(const QString& destinatarios, const QString& transportadoras, const QString& numero) {
    // Both lists are trimmed, so a list of only spaces counts as missing in LinhasEmail. The NF-e
    // lines ask for the PDF attachment.
    return LinhasEmail(destinatarios.trimmed(), transportadoras.trimmed(),
                       QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero,
                       QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "), true);
}

QStringList LinhasEmailNFSe(const QString& destinatarios, const QString& transportadoras, const QString& numero) {
    QString d = destinatarios.trimmed(), t = transportadoras.trimmed();
    // Commas become semicolons in both lists, and the NFS-e lines do not ask for the PDF
    // attachment.
    d.replace(QLatin1Char(','), QLatin1Char(';'));
    t.replace(QLatin1Char(','), QLatin1Char(';'));
    return LinhasEmail(d, t, QStringLiteral("NOTA FISCAL DE SERVICO ELETRONICA : ") + numero,
                       QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "), false);
}

ParticipanteCTe DestinatarioEmailCTe(int tomadorPapel, const ParticipanteCTe& remetente, const ParticipanteCTe& expedidor,
                                     const ParticipanteCTe& recebedor, const ParticipanteCTe& destinatario,
                                     const ParticipanteCTe& tomador) {
    // Example: role 2 returns the receiver; role 7 or -1 returns a default participant with entity
    // 0 and no name.
    switch (tomadorPapel) {
    case 0:
        return remetente;
    case 1:
        return expedidor;
    case 2:
        return recebedor;
    case 3:
        return destinatario;
    case 4:
        return tomador;
    default:
        return {};
    }
}

QString UrlImpressao(TipoImpressao tipo, bool pdf, const DocumentoImpressao& d, const QString& impressora) {
    const QString chave = enc(d.chave);
    // Used by the NF-e and NFS-e printer modes and by every MDF-e path; the printer goes through
    // CodificaURL, the document values through enc.
    const QString modoImpressora = QStringLiteral("&Impressora=") + CodificaURL(impressora) +
                                   QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
    switch (tipo) {
    case TipoImpressao::NFe:
        return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave +
               (pdf ? QStringLiteral("&url=1&ModoImpressao=PDF") : modoImpressora);
    case TipoImpressao::NFSe:
        return QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + enc(d.cidade) +
               QStringLiteral("&NumRPS=") + enc(d.numero) + QStringLiteral("&SerieRPS=") + enc(d.serie) +
               QStringLiteral("&ChaveNota=") + chave + (pdf ? QStringLiteral("&url=1") : modoImpressora);
    case TipoImpressao::CTe:
        // The CT-e printer mode does not use `impressora`; it sends an empty Impressora with
        // Url=2.
        return QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + chave +
               (pdf ? QStringLiteral("&url=1")
                    : QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
    case TipoImpressao::MDFe:
        // MDF-e ignores `pdf` and always prints in printer mode.
        return QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + chave + modoImpressora;
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

bool PrecisaConferencia(const QString& situacao, int formaEmissao) {
    // Example: situation "C" with mode 1 needs the conference; "A" with mode 1 does not, and any
    // mode other than 1 does not.
    return situacao != QLatin1String("A") && formaEmissao == 1;
}

// Not printed gives the refusal list as a warning. Printed with some left out gives the list plus
// a line that the others printed, as a warning. Printed with none left out gives the
// default-printer note as information.
MensagemImpressao MensagemFimImpressao(bool imprimiu, const QString& naoImpressos) {
    const QString lista = trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "Os Documentos ")) + naoImpressos +
                          trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                                  " não serão impressos pois não se encontram Autorizados, "
                                                  "Cancelados ou Denegados!"));
    if (!imprimiu) return {lista, false};
    if (!naoImpressos.isEmpty())
        return {lista + QLatin1Char('\r') +
                    trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "OS outros Documentos Selecionados foram "
                                                                    "impressos!")),
                false};
    return {trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "Documentos impressos na impressora padrão!")), true};
}

QString NomeArquivoMesclado(const QString& prefixo, const QDateTime& quando) {
    // Fourteen digits between prefix and extension: day, month, four-digit year, hour, minutes,
    // seconds.
    return prefixo + quando.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf");
}

QString RotuloPaginaDacte(int pagina, int total) {
    // Page 2 of 5 gives "2/5".
    return QString::number(pagina) + QLatin1Char('/') + QString::number(total);
}

QString ImpressoraSelecionada(bool utilizaGerenciador, int indice, const QString& texto) {
    // Index 0 or an unticked box gives empty, leaving the choice to the manager.
    return utilizaGerenciador && indice != 0 ? texto : QString();
}

ListaImpressorasCCe PreencheImpressoras(const QString& lista, const QString& atual) {
    return CarregaImpressoras(lista, atual);
}

std::optional<int> IntervaloControleEPEC(int ativaControle, int intervaloMinutos) {
    // Any value other than 1 counts as off.
    if (ativaControle != 1) return std::nullopt;
    if (intervaloMinutos <= 0)
        throw ErroEdoc(trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                               "Intervalo para o Controle de Contingência EPEC não configurado "
                                               "nos Parametros da NFe. Por favor Verique!")));
    // Converted from minutes to ms: 5 minutes gives 300000.
    return intervaloMinutos * 60000;
}

AvisoCertificado AvisoVencimentoCertificado(int dias, int diasNotificacao) {
    // Checked in order. An expired or today's certificate always warns. Days below the advance
    // warn with the count, so 10 days with an advance of 30 gives "Faltam 10…". Days equal to or
    // above the advance give an empty text, not red.
    if (dias < 0)
        return {trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "O Certificado Digital expirou!")), true};
    if (dias == 0)
        return {trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "O Certificado Digital Vence Hoje!")), true};
    if (dias < diasNotificacao)
        return {trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "Faltam %1 Dia(s) para vencer o Certificado "
                                                                "Digital!"))
                    .arg(dias),
                true};
    return {};
}

std::optional<int> DiasParaVencer(const QString& resposta, const QDate& hoje) {
    // Only the day counts: the date is read apart from its time, so a wall time that the local
    // zone skips (midnight of a daylight-saving start) is still that day.
    const QString texto = resposta.trimmed();
    // The first 10 characters must be a dd/MM/yyyy date. Anything after them, once trimmed, must
    // be HH:mm:ss or the answer is rejected.
    const QDate dia = QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid()) return std::nullopt;
    const QString hora = texto.mid(10).trimmed();
    if (!hora.isEmpty() && !QTime::fromString(hora, QStringLiteral("HH:mm:ss")).isValid()) return std::nullopt;
    // Negative when the date is already past, zero for today.
    return int(hoje.daysTo(dia));
}

QString CaminhoVencimentoCertificado(const QString& tipo, const QString& grupo, const QString& cnpj,
                                     const QString& cidade) {
    QString caminho = QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
    // Only the NFS-e path carries the town; the other kinds send group and CNPJ only.
    if (tipo == QLatin1String("nfse")) caminho += QStringLiteral("&nomecidade=") + enc(cidade);
    return caminho + QStringLiteral("&Grupo=") + enc(grupo) + QStringLiteral("&CNPJ=") + enc(cnpj);
}

std::optional<QString> CertificadoVencido(const QString& retorno) {
    // Upper-casing only for the search; the 43 characters are cut from the answer as received,
    // from where the phrase starts.
    const qsizetype i = retorno.toUpper().indexOf(QLatin1String("CERTIFICADO VENCIDO EM"));
    if (i < 0) return std::nullopt;
    return trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "Atenção! ")) + retorno.mid(i, 43);
}

std::optional<QString> ValidaDataFaturamento(const std::optional<QString>& situacao, const QDate& dataFaturamento,
                                             const QDate& dataNota, const QString& textoFaturamento,
                                             const QString& textoNota) {
    // Checked in order. A missing, empty or "P" situation means not opened, and "F" means closed.
    // Only after that are the dates compared; an earlier note and a later note get different
    // refusals, and equal dates pass.
    if (!situacao || situacao->isEmpty() || *situacao == QLatin1String("P"))
        return trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "Operação não permitida! A Data de Faturamento "
                                                               "escolhida não foi aberta! "));
    if (*situacao == QLatin1String("F"))
        return trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                       "Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    if (dataNota < dataFaturamento)
        return trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas",
                                       "Operação não permitida! A nota selecionada não pertence a mesma data de "
                                       "faturamento escolhida na tela principal! (Data Saída Nota: %1 Data de "
                                       "Faturamento: %2)"))
            .arg(textoNota, textoFaturamento);
    if (dataNota > dataFaturamento)
        return trSai(QT_TRANSLATE_NOOP("brexa::edocs::Saidas", "A Data Movimento %1 maior que a Data do "
                                                               "Faturamento %2"))
            .arg(textoNota, textoFaturamento);
    return std::nullopt;
}

QString FlagUnidadeTributada(bool itemComUnidadeDiferente, const QString& nomeInstalacao) {
    // An item with a different unit, or that one installation name, gives "1"; anything else gives
    // "0".
    return itemComUnidadeDiferente || nomeInstalacao == QLatin1String("QSNVIRK") ? QStringLiteral("1")
                                                                                  : QStringLiteral("0");
}

bool NotaTecnicaVigente(const QDate& validade, const QDate& hojeServidor) {
    // An invalid date fails, and so does a date on 01/01/2021 itself, since the comparison is
    // strictly after; a date equal to the server's day passes.
    return validade.isValid() && validade > QDate(2021, 1, 1) && validade <= hojeServidor;
}

EstiloFalha EstiloFalhaComunicacao(const QString& texto) {
    // The cut is at 100 characters: 100 gives the small left style, while 99 gives the large
    // centred one with two line breaks before it.
    if (texto.size() > 99) return {texto, 8, false, false};
    return {QStringLiteral("\r\n\r\n") + texto, 12, true, true};
}

} // namespace brexa::edocs
