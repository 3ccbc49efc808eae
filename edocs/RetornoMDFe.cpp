/*
 * Holds the MDFe road's rules as plain functions, with no database or network. It reads the
 * manager's status answer by its markers and maps the chosen mode to an emission form. It checks a
 * selection before a send, resolve, cancel, e-mail, export or print. It turns each answer line
 * into a TRetornoManager, then picks the action and the log line for it. It reads the cancellation
 * answer, builds the form-encoded bodies of the cancel, closing and driver events, and splits a
 * load list's invoices into e-mails of at most ten notes each; refusals are thrown as ErroEdoc.
 */
#include "RetornoMDFe.h"

#include "CodificaURL.h"
#include "ErroEdoc.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace brexa::edocs {

namespace {

// Looks texts up under the same context their QT_TRANSLATE_NOOP marks use, so the strings the
// translation tool collects are the ones found at run time.
QString trM(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::RetornoMDFe", texto);
}

// Turns the '|' and ';' separators left inside a cut field into blanks before trimming, so
// "Produção|;" shows as "Produção".
QString limpaMDFe(QString texto) {
    texto.replace(QLatin1Char('|'), QLatin1Char(' '));
    texto.replace(QLatin1Char(';'), QLatin1Char(' '));
    return texto.trimmed();
}

// Returns the marker's position at or after de. A missing marker throws, so a status answer is
// either read in full or refused as a whole.
qsizetype marcadorMDFe(const QString& texto, const QString& m, qsizetype de = 0) {
    const qsizetype i = texto.indexOf(m, de);
    if (i < 0)
        throw ErroEdoc(trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                             "Resposta de status do Manager eDoc sem o marcador \"%1\"."))
                           .arg(m));
    return i;
}

// Separates the note fields of an e-mail list.
const QString kCRLF = QStringLiteral("\r\n");

} // namespace

// Offsets skip the marker texts themselves: 9 for "AMBIENTE=", 10 for "MODOATUAL=", 7 for
// "NORMAL=" plus four more characters. The environment runs up to the next "MODOATUAL" after it.
// The mode is cut from the ten characters after "MODOATUAL=": 6 when they hold NORMAL in any case,
// otherwise all ten, since left(12) of ten characters is the whole text. The index is 0 only for
// exactly "Normal" in that case, else 1. The service text stops at "[Estatística]" when it is
// present.
StatusMDFe ExibeStatusMDFe(const QString& retorno) {
    StatusMDFe st;
    const qsizetype amb = marcadorMDFe(retorno, QStringLiteral("AMBIENTE=")) + 9;
    const qsizetype fimAmb = marcadorMDFe(retorno, QStringLiteral("MODOATUAL"), amb);
    st.ambiente = limpaMDFe(retorno.mid(amb, fimAmb - amb));
    const QString dez = retorno.mid(marcadorMDFe(retorno, QStringLiteral("MODOATUAL=")) + 10, 10);
    st.modo = (dez.contains(QLatin1String("NORMAL"), Qt::CaseInsensitive) ? dez.left(6) : dez.left(12)).trimmed();
    st.indiceModo = st.modo == QLatin1String("Normal") ? 0 : 1;
    const QString sefaz = retorno.mid(marcadorMDFe(retorno, QStringLiteral("NORMAL=")) + 7 + 4);
    const qsizetype fim = sefaz.indexOf(QStringLiteral("[Estatística]"));
    st.sefaz = limpaMDFe(fim < 0 ? sefaz : sefaz.left(fim));
    return st;
}

// Index 1 gives code 2 "CONTINGENCIA"; every other index gives code 1 "NORMAL". The reason is
// copied in either case.
TFormaEmissao FormaEmissaoMDFe(int indiceModo, const QString& motivo) {
    TFormaEmissao f;
    if (indiceModo == 1) {
        f.codigo = 2;
        f.descricao = QStringLiteral("CONTINGENCIA");
    } else {
        f.codigo = 1;
        f.descricao = QStringLiteral("NORMAL");
    }
    f.MotivoContingencia = motivo;
    return f;
}

// The order matches the index FormaEmissaoMDFe reads: entry 0 Normal, entry 1 Contingência.
QStringList ModosMDFe() {
    return {trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe", "Normal")),
            trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe", "Contingência"))};
}

// Operation 'E' is a send and needs situation D; any other operation is a resolve and needs P.
// Warnings add up, and an empty result means the user may go on.
QStringList ValidaSelecaoMDFe(QChar operacao, const QList<LinhaSelecao>& selecionadas, int codigoModo,
                              const QString& motivo) {
    QStringList avisos;
    const bool envio = operacao == QLatin1Char('E');
    // An empty selection still goes on to the reason check below, so it can return two warnings.
    if (selecionadas.isEmpty())
        avisos << trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe", "Atenção! Selecione um MDFe para prosseguir! "));
    const QString exigida = envio ? QStringLiteral("D") : QStringLiteral("P");
    for (const LinhaSelecao& l : selecionadas)
        if (l.situacao != exigida) {
            avisos << (envio ? trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                                     "Atenção! Somente é permitido enviar MDFe em Digitação!\r"
                                                     "Utilize o botão resolver caso tenha MDFe em Processamento."))
                             : trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                                     "Atenção! Somente é permitido resolver MDFe em Processamento!\r"
                                                     "Utilize o botão enviar caso tenha MDFe em Digitação.")));
            // One situation warning is enough, however many rows break the rule.
            break;
        }
    // The contingency reason is required only on a send in mode code 2, and a reason of blanks
    // counts as missing.
    if (envio && codigoModo == 2 && motivo.trimmed().isEmpty())
        avisos << trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                        "Atenção! Informe o motivo da Contingência para prosseguir! "));
    return avisos;
}

// Returns the second field of an answer line, or the first when the line holds "999" or
// "CONTINGÊNCIA" in any case. With ';' as the delimiter, "123;KEY;x" gives "KEY". An empty
// delimiter or a missing field gives an empty text.
QString ChaveLinhaEnvioMDFe(const QString& linha, const QString& delimitador) {
    if (delimitador.isEmpty()) return {};
    QString resto = linha;
    if (!resto.contains(QLatin1String("999")) && !resto.toUpper().contains(QStringLiteral("CONTINGÊNCIA"))) {
        const qsizetype i = resto.indexOf(delimitador);
        if (i < 0) return {};
        resto = resto.mid(i + delimitador.size());
    }
    const qsizetype i = resto.indexOf(delimitador);
    return i < 0 ? QString() : resto.left(i).trimmed();
}

bool SituacaoMDFeConhecida(const QString& s) {
    // The null entry also matches an empty situation, since a null and an empty QString compare
    // equal; every match is case-sensitive.
    static const QStringList conhecidas = {QString(),  QStringLiteral("A"), QStringLiteral("C"),
                                           QStringLiteral("G"), QStringLiteral("E"), QStringLiteral("D"),
                                           QStringLiteral("P"), QStringLiteral("REGISTRADA"),
                                           QStringLiteral("ENVIADA"), QStringLiteral("RECEBIDA")};
    return conhecidas.contains(s);
}

// The line is read as an MDFe tab answer and then processed by the manager's rules. The caller's
// emission form fills in when processing left none, and an unknown situation is refused so no
// caller acts on it.
TRetornoManager MontaRetornoMDFe(const QString& linha, double id, const QString& delimitador,
                                 const QString& descricaoFormaEmissao) {
    const TRetornoManager lido = InterpretaRetornoNFe(linha, id, delimitador, AbaDocumento::MDFe);
    TRetornoManager r = ProcessaRetornoManager(id, linha, descricaoFormaEmissao, lido);
    if (r.descricaoFormaEmissao.isEmpty()) r.descricaoFormaEmissao = descricaoFormaEmissao;
    if (!SituacaoMDFeConhecida(r.situacao))
        throw ErroEdoc(trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                             "Situação \"%1\" desconhecida na resposta do Manager eDoc."))
                           .arg(r.situacao));
    return r;
}

AcaoRetornoMDFe PlanoRetornoMDFe(const TRetornoManager& r, bool descartar) {
    const QString& s = r.situacao;
    if (s == QLatin1String("E")) return AcaoRetornoMDFe::Encerra;
    if (s == QLatin1String("A")) return AcaoRetornoMDFe::Autoriza;
    if (s == QLatin1String("G")) return AcaoRetornoMDFe::Denega;
    if (s == QLatin1String("C")) return AcaoRetornoMDFe::Cancela;
    if (s == QLatin1String("P")) return AcaoRetornoMDFe::Processamento;
    // D discards only when the caller asks; otherwise the answer does nothing.
    if (s == QLatin1String("D") && descartar) return AcaoRetornoMDFe::DigitacaoDescarta;
    return AcaoRetornoMDFe::Nenhuma;
}

// For situation A with code " 100", number 12 and description "Autorizado", the line is "MDFe: 12
// : Resultado: 100  Autorizado" in green. The code is trimmed and followed by two blanks.
LinhaLog ExibeRetornoMDFe(const TRetornoManager& r) {
    const QString& s = r.situacao;
    const QString inicio = QStringLiteral("MDFe: ") + r.numero_documento + QStringLiteral(" : ") +
                           trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe", "Resultado: "));
    // A cancellation, or processing in contingency, shows the description alone, in green.
    if (s == QLatin1String("C") ||
        (s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("CONTINGENCIA")))
        return {inicio + r.descricaoRetorno, CorLog::Verde};
    const QString comCodigo = inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        return {comCodigo, CorLog::Vermelho};
    if (s == QLatin1String("A") || s == QLatin1String("E")) return {comCodigo, CorLog::Verde};
    return {comCodigo, CorLog::Preto};
}

// No answer keeps the MDFe in processing. A lost handle returns it to typing without a discard,
// and any other failure discards it at the service.
FalhaResolveMDFe DesfechoFalhaResolveMDFe(bool semResposta, const QString& mensagem) {
    if (semResposta) return FalhaResolveMDFe::MantemProcessamento;
    if (mensagem.contains(QLatin1String(kHandleNaoEncontradoMDFe))) return FalhaResolveMDFe::Digitacao;
    return FalhaResolveMDFe::DigitacaoDescarta;
}

// Skips the first nine characters of the answer and keeps everything up to and including the
// closing procCancMDFe tag. Without that tag the result is empty.
QString RecortaXMLCancelamentoMDFe(const QString& resposta) {
    static const QString tag = QStringLiteral("</procCancMDFe>");
    const QString xml = resposta.mid(9);
    const qsizetype fim = xml.indexOf(tag);
    return fim < 0 ? QString() : xml.left(fim + tag.size());
}

RetornoCancelamentoMDFe LeRetornoCancelamentoMDFe(const QString& resposta, const QString& delimitador) {
    // At least two delimiters are needed so that protocol and status both exist. The error shows
    // at most 200 characters of the answer.
    if (delimitador.isEmpty() || resposta.count(delimitador) < 2)
        throw ErroEdoc(trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                             "Resposta de cancelamento do Manager eDoc sem protocolo e status: "
                                             "%1"))
                           .arg(resposta.left(200)));
    LeitorRetorno leitor(resposta, delimitador);
    RetornoCancelamentoMDFe r;
    r.protocolo = leitor.proximo().trimmed();
    r.status = leitor.proximo().trimmed();
    // The message is the untrimmed rest after the two fields.
    r.mensagem = leitor.resto();
    return r;
}

namespace {
// Only the value is form-encoded; the field name is written as given.
QString campo(const char* nome, const QString& valor) {
    return QLatin1String(nome) + QLatin1Char('=') + CodificaCampoFormulario(valor);
}
} // namespace

// Fields are joined with '&' in a fixed order.
QString CorpoCancelamentoMDFe(const QString& chave, const QString& justificativa, const QString& dhEvento) {
    return QStringList{campo("ChaveNota", chave), campo("Justificativa", justificativa),
                       campo("DHEvento", dhEvento)}
        .join(QLatin1Char('&'));
}

// The event sequence is written as a plain decimal number.
QString CorpoEncerramentoMDFe(const QString& chave, const QString& dhEvento, const QString& protocolo,
                              int sequencia, const QString& dataEncerramento, const QString& codigoUf,
                              const QString& codigoMunicipio) {
    return QStringList{campo("ChaveNota", chave),
                       campo("DHEvento", dhEvento),
                       campo("NumProtocolo", protocolo),
                       campo("SequenciaEvento", QString::number(sequencia)),
                       campo("DataEncerramento", dataEncerramento),
                       campo("CodUfEncerramento", codigoUf),
                       campo("CodMunicipioEncerramento", codigoMunicipio)}
        .join(QLatin1Char('&'));
}

// The Documento field is always "ICO" for a driver inclusion.
QString CorpoInclusaoCondutorMDFe(const QString& chave, const QString& dhEvento, const QString& protocolo,
                                  int sequencia, const QString& nome, const QString& cpf) {
    return QStringList{campo("ChaveNota", chave),
                       campo("DHEvento", dhEvento),
                       campo("NumProtocolo", protocolo),
                       campo("SequenciaEvento", QString::number(sequencia)),
                       campo("Documento", QStringLiteral("ICO")),
                       campo("NomeCondutor", nome),
                       campo("CPFCondutor", cpf)}
        .join(QLatin1Char('&'));
}

// Unlike the event bodies, the address and the key go in unencoded, one "name=value" entry each;
// the PDF is always attached.
QStringList CamposEmailMDFe(const QString& chave, const QString& endereco) {
    return {QStringLiteral("EmailDestinatario=") + endereco, QStringLiteral("ChaveNota=") + chave,
            QStringLiteral("Assunto=") +
                trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                      "Envio de Manifesto Eletrônico de Documentos Fiscais")),
            QStringLiteral("Texto=") +
                trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                      "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais")),
            QStringLiteral("AnexaPDF=1")};
}

// Observations need every ticked row in D. Cancel looks at the first letter for A or E, export at
// the first letter for A or C, and e-mail at the whole situation for exactly A or C. Breaking rows
// are named by number, joined by commas: rows 10 in A and 11 in D under Cancelamento name only
// "11".
std::optional<QString> VerificaSelecaoMDFe(ChecagemMDFe checagem, const QList<LinhaSelecao>& linhas) {
    if (checagem == ChecagemMDFe::Observacao) {
        if (linhas.isEmpty())
            return trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe", "Selecione um mdfe para prosseguir!"));
        for (const LinhaSelecao& l : linhas)
            if (l.situacao != QLatin1String("D"))
                return trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                             "Somente é permitido alterar observações de MDFe em digitaçao!"));
        return std::nullopt;
    }
    QStringList lista;
    for (const LinhaSelecao& l : linhas) {
        const QString p = l.situacao.left(1);
        bool fora = false;
        switch (checagem) {
        case ChecagemMDFe::Cancelamento:
            fora = p != QLatin1String("A") && p != QLatin1String("E");
            break;
        case ChecagemMDFe::ReenviarEmail:
            fora = l.situacao != QLatin1String("A") && l.situacao != QLatin1String("C");
            break;
        case ChecagemMDFe::ExportaXml:
            fora = p != QLatin1String("A") && p != QLatin1String("C");
            break;
        case ChecagemMDFe::Observacao:
            break;
        }
        if (fora) lista << l.numero;
    }
    const QString numeros = lista.join(QLatin1Char(','));
    if (!lista.isEmpty()) switch (checagem) {
        case ChecagemMDFe::Cancelamento:
            return trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                         "Não é permitido o cancelamento da(s) MDFe(s) %1 pois somente é "
                                         "permitido o cancelamento de MDFe Autorizadas! "))
                .arg(numeros);
        case ChecagemMDFe::ReenviarEmail:
            return trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                         "Para a(s) mdfe(s) %1 selecionada(s) não é permitido envio de email! "
                                         "Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "))
                .arg(numeros);
        case ChecagemMDFe::ExportaXml:
            return trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                         "O(s) MDFe(s) %1 selecionado(s) não podem ser exportados! Somente é "
                                         "permitido exportar XML de MDFes Autorizados ou Cancelados! "))
                .arg(numeros);
        case ChecagemMDFe::Observacao:
            break;
        }
    // With no rows the loop names nothing, so an empty selection ends here with its own notice.
    if (linhas.isEmpty())
        return trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe", "Atenção! Selecione uma MDFe para prosseguir! "));
    return std::nullopt;
}

// A row prints when it is closed, authorized or cancelled, or when its emission form is not 1,
// whatever its situation. Printed rows are kept by index and skipped rows by number.
PartilhaImpressaoMDFe PartilhaImpressaoMDFeDe(const QList<LinhaSelecao>& linhas) {
    PartilhaImpressaoMDFe p;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& s = linhas[i].situacao;
        if (s == QLatin1String("E") || s == QLatin1String("A") || s == QLatin1String("C") ||
            linhas[i].formaEmissao != 1)
            p.imprimir << i;
        else
            p.pulados << linhas[i].numero;
    }
    return p;
}

// Nothing is returned when no row was skipped. The note about the printed rows follows a CR only
// when some did print.
std::optional<QString> AvisoImpressaoMDFe(const PartilhaImpressaoMDFe& p) {
    if (p.pulados.isEmpty()) return std::nullopt;
    QString aviso = trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                          "Os Documentos %1 não serão impressos pois não se encontram "
                                          "Autorizados, Cancelados ou Denegados!"))
                        .arg(p.pulados.join(QStringLiteral(", ")));
    if (!p.imprimir.isEmpty())
        aviso += QLatin1Char('\r') + trM(QT_TRANSLATE_NOOP("brexa::edocs::RetornoMDFe",
                                                           "OS outros Documentos Selecionados foram impressos!"));
    return aviso;
}

// The time is written as day, month, four-digit year, hour, minute and second with no separators.
QString NomePdfMDFe(const QDateTime& agora) {
    return QStringLiteral("MDFe") + agora.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf");
}

// No situation found does not block a cancellation, and neither does D or C; any other situation
// blocks it.
bool MDFeImpedeCancelamento(const std::optional<QString>& situacao) {
    return situacao && *situacao != QLatin1String("D") && *situacao != QLatin1String("C");
}

// Runs of adjacent rows with the same load list share an e-mail, whose header fields come from the
// run's first row. The rows must arrive ordered by load list, or one list splits into several
// e-mails. Twenty-three notes of one list give e-mails of 10, 10 and 3.
QList<EmailRomaneio> DivideEmailsRomaneio(const QList<NotaRomaneioTransportadora>& linhas) {
    QList<EmailRomaneio> emails;
    qsizetype i = 0;
    while (i < linhas.size()) {
        const NotaRomaneioTransportadora& primeira = linhas[i];
        EmailRomaneio e;
        e.romaneio = primeira.romaneio;
        e.transportadora = primeira.transportadora;
        e.idAutoTexto = primeira.idAutoTexto;
        e.placa = primeira.placa;
        e.razaoSocialTransportadora = primeira.razaoSocialTransportadora;
        e.idNotaFiscal = primeira.idNotaFiscal;
        e.codigoEmpresa = primeira.codigoEmpresa;
        int contador = 0;
        // The do-while takes at least one note per e-mail, so the outer loop always moves on.
        do {
            const NotaRomaneioTransportadora& n = linhas[i];
            e.listaNotas += QStringLiteral("     Pedido: ") + n.pedido + kCRLF + QStringLiteral("     Nota: ") +
                            n.nota + kCRLF + QStringLiteral("     Data: ") +
                            n.dataEmissao.toString(QStringLiteral("dd/MM/yyyy")) + kCRLF +
                            QStringLiteral("     Chave de Acesso: ") + n.chaveAcesso + kCRLF +
                            QStringLiteral("     Peso Bruto: ") + n.pesoBruto + QStringLiteral(" Kg ") + kCRLF +
                            QStringLiteral("     Valor Total: R$ ") + n.valorTotal + kCRLF + kCRLF;
            ++contador;
            ++i;
        } while (i < linhas.size() && linhas[i].romaneio == e.romaneio && contador < 10);
        // More notes of the same list remain, so this e-mail ends with "CONTINUE..." and the next
        // one repeats the header.
        if (i < linhas.size() && linhas[i].romaneio == e.romaneio) e.listaNotas += QStringLiteral("CONTINUE...");
        emails << e;
    }
    return emails;
}

// Tags are matched in any letter case. Without a list, the notes tag stays in the text as it is.
QString AplicaModeloEmailRomaneio(QString texto, const EmailRomaneio& e, const QString& empresa,
                                  const std::optional<QString>& lista) {
    texto.replace(QStringLiteral("<placa_veiculo>"), e.placa, Qt::CaseInsensitive);
    texto.replace(QStringLiteral("<sequencial_romaneio>"), QString::number(e.romaneio), Qt::CaseInsensitive);
    texto.replace(QStringLiteral("<razao_social_empresa>"), empresa, Qt::CaseInsensitive);
    texto.replace(QStringLiteral("<razao_social_transportadora>"), e.razaoSocialTransportadora,
                  Qt::CaseInsensitive);
    if (lista) texto.replace(QStringLiteral("<lista_dados_notas>"), *lista, Qt::CaseInsensitive);
    return texto;
}

} // namespace brexa::edocs
