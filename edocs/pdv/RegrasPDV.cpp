/*
 * Pure rules for the point-of-sale flow of electronic fiscal documents: they check a send, read
 * the manager's delimited text answers into TRetornoManager records, map situation letters to
 * actions, build print requests, parse status pages and SAT answers, and format tax fields. State
 * lasts between calls only in function-local static tables, which are built once; callers pass the
 * answer text and the field delimiter. InterpretarRetornoNFCe is the central reader:
 * MontarRetornoNFCe builds on it, and every situation it reads passes through LetraSituacaoNFCe
 * before the optional description callback. Unreadable answers throw ErroManagerEdoc of type
 * RespostaInvalida, while the configuration and send checks return messages instead.
 */
#include "RegrasPDV.h"

#include "CodificaURL.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace brexa::edocs::pdv {

namespace {

// Every user-facing text goes through this one translation context, so all messages of these rules
// share a single catalogue context.
QString trPDV(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::pdv::RegrasPDV", texto);
}

// Delphi's Delete(s, 1, Pos(marcador, s) + n): a marker that is missing counts as position 0.
void apagaAte(QString& s, const QString& marcador, int n) {
    // indexOf gives -1 when the marker is missing, so p becomes 0 and the first n characters are
    // still removed. When the marker is found, p + n ends just past a marker of n + 1 characters
    // wherever it sits: at index 0 with n = 8, nine characters go.
    const qsizetype p = s.indexOf(marcador) + 1; // 1-based, 0 when missing
    // The min keeps the removal inside the string when the marker sits near its end.
    s.remove(0, std::min<qsizetype>(s.size(), p + n));
}
// Copy(s, 1, Pos(marcador, s) - 1): nothing when the marker is missing.
QString antesDe(const QString& s, const QString& marcador) {
    const qsizetype p = s.indexOf(marcador);
    return p < 0 ? QString() : s.left(p);
}
// The separators "|" and ";" as blanks, trimmed.
QString semSeparadores(QString s) {
    s.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return s.trimmed();
}

// Marked noreturn so a guard can throw through it and the caller can read fields without a
// fall-through path.
[[noreturn]] void respostaInvalida(const QString& mensagem) {
    throw ErroManagerEdoc(ErroManagerEdoc::Tipo::RespostaInvalida, mensagem);
}

QString mensagemDelimitadorSAT() {
    return trPDV("O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do "
                 "Delimitador configurado no NeverStop, por favor verifique.");
}

// The answer's fields for the SAT readers: refused without any delimiter.
QStringList camposSAT(const QString& resposta, const QString& delimitador) {
    // An empty delimiter is refused first. An answer that lacks the configured delimiter is
    // reported as a delimiter mismatch rather than as a short answer.
    if (delimitador.isEmpty() || !resposta.contains(delimitador))
        throw ErroManagerEdoc(ErroManagerEdoc::Tipo::RespostaInvalida, mensagemDelimitadorSAT());
    // split keeps empty parts by default, so adjacent delimiters still count as field positions.
    return resposta.split(delimitador);
}

} // namespace

QString Separador() {
    return QString(40, QLatin1Char('-'));
}

QString RotuloDocumento(TTipoEnvioNFCe tipo) {
    // Only TeNFE is labelled NFe here, while CaminhoTipo picks the nfce path only for teNFCE; any
    // other enumerator gets the label NFCe but the path nfe.
    return tipo == TTipoEnvioNFCe::TeNFE ? QStringLiteral("NFe") : QStringLiteral("NFCe");
}

QString CaminhoTipo(TTipoEnvioNFCe tipo) {
    return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe");
}

// --- Send ------------------------------------------------------------------------------------

QStringList ValidarSituacaoEnvioNFCe(const QString& situacaoCupom, const TFormaEmissao& forma) {
    // Both checks run on their own, so the caller gets zero, one or two warnings. An empty list
    // means the send may go ahead.
    QStringList avisos;
    if (situacaoCupom != QLatin1String("D"))
        avisos << trPDV("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso "
                        "tenha NFCe em Processamento.");
    // Emission form code 1 needs no reason; every other code needs a non-blank contingency reason.
    if (forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty())
        avisos << trPDV("Atenção! Informe o motivo da Contingência para prosseguir! ");
    return avisos;
}

// The exception test runs first, so an exception text means failure even when the situation says
// authorised.
bool ResultadoEnvioNFCe(const QString& descricaoRetorno, const QString& situacaoCupom, int codigoModo,
                        bool contingenciaAceita) {
    // The manager's exception answers are told apart in any letter case, as everywhere else.
    if (descricaoRetorno.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive)) return false;
    // A and G count as success whatever the mode.
    if (situacaoCupom == QLatin1String("A") || situacaoCupom == QLatin1String("G")) return true;
    // Otherwise success needs a mode other than 1 and an accepted contingency: mode 5 with
    // acceptance gives true, while mode 1 is always false at this point.
    return codigoModo != 1 && contingenciaAceita;
}

bool IgnorarModo(const QString& chaveAcesso, int codigoModo) {
    // Position 34 of the key is checked for the character 9. A key with 9 there while the mode
    // code is not 9 makes the mode ignored, and keys shorter than 35 characters never trigger it.
    return chaveAcesso.size() >= 35 && chaveAcesso.at(34) == QLatin1Char('9') && QString::number(codigoModo) != "9";
}

bool ContingenciaAceita(const QString& modo, const QString& resposta) {
    // The answer is upper-cased once, so every marker check below ignores letter case.
    const QString r = resposta.toUpper();
    // For FS-DA both REGISTRADA and 999 must appear somewhere in the answer, not necessarily in
    // the same field.
    if (modo == QLatin1String("FS-DA")) return r.contains(QLatin1String("REGISTRADA")) && r.contains(QLatin1String("999"));
    if (modo == QLatin1String("DPEC"))
        return r.contains(QLatin1String("DPEC")) && r.contains(QLatin1String("124")) &&
               r.contains(QLatin1String("RECEBIDO"));
    if (modo == QLatin1String("OFFLINE")) return r.contains(QLatin1String("REGISTRADA"));
    // For FSDA and Contingencia Offline the answer is not looked at. Any other mode, NORMAL
    // included, is not accepted.
    return modo == QLatin1String("FSDA") || modo == QLatin1String("Contingencia Offline");
}

TRetornoManager MontarRetornoNFCe(const QString& resposta, const QString& modo, TTipoEnvioNFCe tipo, double idCupom,
                                  const QString& delimitador,
                                  const std::function<QString(const QString&)>& descricaoSituacao, bool* aceita) {
    // Acceptance is judged on the raw answer and written to *aceita before parsing, so the caller
    // has it even when InterpretarRetornoNFCe throws.
    const bool contingencia = ContingenciaAceita(modo, resposta);
    if (aceita) *aceita = contingencia;
    TRetornoManager r = InterpretarRetornoNFCe(resposta, idCupom, delimitador, descricaoSituacao);
    // A send result never reports a cancellation protocol, whatever the twelfth field of the
    // answer held.
    r.protocoloCancelamento.clear();
    if (!contingencia) return r;
    if (modo == QLatin1String("FS-DA")) {
        r.codigoRetorno = QStringLiteral("999");
    } else if (modo == QLatin1String("DPEC")) {
        r.codigoRetorno = QStringLiteral("124");
    } else if (modo == QLatin1String("OFFLINE")) {
        r.situacao = QStringLiteral("R");
        r.descricaoSituacao = QStringLiteral("Em Digitação");
    } else if (r.situacao != QLatin1String("REGISTRADA")) {
        r.situacao = QStringLiteral("P");
        r.descricaoSituacao = QStringLiteral("Processamento");
    }
    // The mode name is appended to the fixed phrase: an NFCe in FSDA gets "NFCe emitida em
    // Contingência FSDA".
    r.descricaoRetorno = (tipo == TTipoEnvioNFCe::TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                                        : QStringLiteral("NFCe emitida em Contingência ")) +
                         modo;
    r.descricaoFormaEmissao = modo;
    return r;
}

// An empty situation counts as typing. Letters with no rule here, such as C, give Nada.
AcaoSituacaoNFCe AtualizarSituacaoNFCe(const QString& s) {
    if (s == QLatin1String("A")) return AcaoSituacaoNFCe::Autorizar;
    if (s == QLatin1String("G")) return AcaoSituacaoNFCe::AutorizarDenegar;
    if (s == QLatin1String("P")) return AcaoSituacaoNFCe::Processamento;
    if (s == QLatin1String("D")) return AcaoSituacaoNFCe::DescartarDigitacao;
    if (s.isEmpty() || s == QLatin1String("R") || s == QLatin1String("ENVIADA") || s == QLatin1String("RECEBIDA") ||
        s == QLatin1String("REGISTRADA"))
        return AcaoSituacaoNFCe::Digitacao;
    return AcaoSituacaoNFCe::Nada;
}

DesfechoEnvio DesfechoEnvioNFCe(const TRetornoManager& r, int codigoModo, TTipoEnvioNFCe tipo) {
    if (r.situacao == QLatin1String("A"))
        return {{tipo == TTipoEnvioNFCe::TeNFE ? QStringLiteral("   Autorizado o uso da NFe")
                                               : QStringLiteral("   Autorizado o uso da NFCe"),
                 CorLog::Verde},
                true};
    const QString linha = QStringLiteral("   ") + r.descricaoRetorno;
    // In a contingency mode (code other than 1), R, ENVIADA and REGISTRADA are green successes. In
    // mode 1 the same situations fall through to the red failure line.
    if (codigoModo != 1 && (r.situacao == QLatin1String("R") || r.situacao == QLatin1String("ENVIADA") ||
                            r.situacao == QLatin1String("REGISTRADA")))
        return {{linha, CorLog::Verde}, true};
    return {{linha, CorLog::Vermelho}, false};
}

DestinoLog DestinoRegistroLog(TOrigemEnvio_Log origem, const QString& ocorrencia, double idCupom, bool temFita) {
    const bool gravar = ocorrencia == QLatin1String("Gravar");
    // Only the PDV and send-thread origins are logged, unless the occurrence is the literal
    // Gravar, which lets any origin through.
    if (!(origem == TOrigemEnvio_Log::oePDV || origem == TOrigemEnvio_Log::oeThreadEnvio || gravar))
        return DestinoLog::Nenhum;
    // Zero or negative coupon ids are never logged, whatever the origin.
    if (idCupom <= 0) return DestinoLog::Nenhum;
    if (!temFita) return DestinoLog::LogEnvio;
    // With a tape present, the appended sale log is chosen only for origin oeGerenciadoreDOC with
    // the occurrence Gravar; every other case ends in LogVenda.
    if (origem == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) return DestinoLog::LogVendaAcrescido;
    return DestinoLog::LogVenda;
}

std::optional<QString> LinhaFita(const QString& ocorrencia) {
    // Gravar produces no tape line; any other occurrence is indented by three spaces.
    if (ocorrencia == QLatin1String("Gravar")) return std::nullopt;
    return QStringLiteral("   ") + ocorrencia;
}

// --- Consult, cancellation, voiding ------------------------------------------------------------

QString LetraSituacaoNFCe(const QString& situacao, const QString& descricao) {
    // Full words from the answer are reduced to one letter; any other value, including a letter
    // already, passes through unchanged.
    QString s = situacao;
    const QString u = situacao.toUpper();
    if (u == QLatin1String("AUTORIZADA")) s = QStringLiteral("A");
    else if (u == QLatin1String("CANCELADA")) s = QStringLiteral("C");
    else if (u == QLatin1String("DENEGADA")) s = QStringLiteral("G");
    else if (u == QLatin1String("REJEITADA") || u == QLatin1String("INUTILIZADA")) s = QStringLiteral("D");
    // Letters a-z compared without case, every other character exactly (so "NÃO" only as written).
    static const QStringList emProcessamento{
        QStringLiteral("INDEVIDO"), QStringLiteral("EXISTE NFe JA AUTORIZADO"), QStringLiteral("LOTE EM PROCESSAMENTO"),
        QStringLiteral("DUPLICIDADE"), QStringLiteral("INVALIDCONTENTTYPE"), QStringLiteral("OPERATION TIMED OUT"),
        QStringLiteral("NAO CONSTA NA BASE DE DADOS DA SEFAZ"), QStringLiteral("NÃO CONSTA NA BASE DE DADOS DA SEFAZ"),
        QStringLiteral("ENVIADA"), QStringLiteral("ENVIADO")};
    auto asciiUpper = [](QString t) {
        for (QChar& c : t)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
        return t;
    };
    const QString d = asciiUpper(descricao);
    // Any listed phrase in the description overrides even a final situation: AUTORIZADA with the
    // description "Duplicidade de NF-e" gives P.
    for (const QString& m : emProcessamento)
        if (d.contains(asciiUpper(m))) return QStringLiteral("P");
    // NULL in the description forces P only while the situation is not final, that is not A, C or
    // G.
    if (d.contains(QLatin1String("NULL")) && s != QLatin1String("A") && s != QLatin1String("C") &&
        s != QLatin1String("G"))
        return QStringLiteral("P");
    return s;
}

TRetornoManager InterpretarRetornoNFCe(const QString& resposta, double idCupom, const QString& delimitador,
                                       const std::function<QString(const QString&)>& descricaoSituacao) {
    TRetornoManager r;
    r.id_documento = idCupom;
    // A blank answer skips reading, leaving a record that holds only the id. Its empty situation
    // stays empty below, so the callback is not called.
    if (!resposta.trimmed().isEmpty()) {
        // The answer must give at least five pieces through DivideRetorno, or it is rejected with
        // its first 200 characters; the id is shown as a whole number.
        if (delimitador.isEmpty() || DivideRetorno(resposta, delimitador, 6).size() < 5)
            respostaInvalida(trPDV("A resposta do Manager para o cupom %1 não pôde ser lida: %2")
                                 .arg(QString::number(qint64(idCupom)), resposta.left(200)));
        // LeitorRetorno hands out fields in sequence, so the order of the assignments below is the
        // field layout of the answer; moving one would shift every later field.
        LeitorRetorno l(resposta, delimitador);
        r.protocolo = l.proximo();
        r.defineChaveAcesso(l.proximo());
        r.codigoRetorno = l.proximo();
        r.descricaoRetorno = l.proximo();
        r.situacao = l.proximo();
        r.eMailEnviado = l.proximo();
        r.destinatariosEmail = l.proximo();
        r.dataCancelamento = l.proximo();
        r.dataAutorizacao = l.proximo();
        r.numero_documento = l.proximo();
        r.serie_documento = l.proximo();
        r.protocoloCancelamento = l.proximo();
        // Whatever follows the twelfth field is kept as the recipient XML, but only when it is not
        // blank.
        if (!l.resto().trimmed().isEmpty()) r.xmlDestinatario = l.resto();
    }
    // The description is needed for the situation here, so this must run after every field is
    // read.
    r.situacao = LetraSituacaoNFCe(r.situacao, r.descricaoRetorno);
    // The callback is optional and is never called for an empty situation.
    if (!r.situacao.isEmpty() && descricaoSituacao) r.descricaoSituacao = descricaoSituacao(r.situacao);
    return r;
}

void DescricaoAutorizacao(TRetornoManager& r, TTipoEnvioNFCe tipo) {
    // Code 100 is also accepted in the description field. Only 100 and 150 rewrite the
    // description; any other code leaves the record as it is.
    const bool cem = r.descricaoRetorno == QLatin1String("100") || r.codigoRetorno == QLatin1String("100");
    const bool foraDoPrazo = r.codigoRetorno == QLatin1String("150");
    if (!cem && !foraDoPrazo) return;
    // Every type other than teNFCE gets the NFe text, with no out-of-time note even for 150.
    if (tipo != TTipoEnvioNFCe::teNFCE)
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
    else if (foraDoPrazo)
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
    else
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
}

QString LimparCDATA(const QString& texto) {
    QString t = texto;
    // The check looks anywhere in the text without regard to case, but the removal always takes
    // the first nine characters, the length of "<![CDATA[".
    if (t.toUpper().contains(QLatin1String("<![CDATA[<"))) t.remove(0, 9);
    // The literal holds two backslashes followed by linedelimiter]]>. Only its first occurrence is
    // removed, and that happens before the generic closer below.
    static const QString marcador = QStringLiteral("\\\\linedelimiter]]>");
    qsizetype p = t.indexOf(marcador);
    if (p >= 0) t.remove(p, marcador.size());
    // Only the first remaining "]]>" is removed.
    p = t.indexOf(QLatin1String("]]>"));
    if (p >= 0) t.remove(p, 3);
    return t;
}

// A cancellation answer starts with the cancellation protocol and the code; whatever LeitorRetorno
// leaves after them becomes the description.
TRetornoManager LerRetornoCancelamento(const QString& resposta, const QString& delimitador) {
    TRetornoManager r;
    LeitorRetorno l(resposta, delimitador);
    r.protocoloCancelamento = l.proximo();
    r.codigoRetorno = l.proximo();
    r.descricaoRetorno = l.resto();
    return r;
}

// Same layout as cancellation, but the first field is the protocol and the full answer is kept for
// later display.
TRetornoManager LerRetornoInutilizacao(const QString& resposta, const QString& delimitador) {
    TRetornoManager r;
    LeitorRetorno l(resposta, delimitador);
    r.protocolo = l.proximo();
    r.codigoRetorno = l.proximo();
    r.descricaoRetorno = l.resto();
    r.retorno_completo = resposta;
    return r;
}

std::optional<QString> ValidarRetornoInutilizacao(const QString& resposta, const QString& delimitador) {
    // EXCEPTION is matched with exact case and the rejection words in any case. Success also needs
    // the literal "|102|", whatever delimiter is configured.
    const bool falha = resposta.contains(QLatin1String("EXCEPTION")) ||
                       resposta.contains(QLatin1String("REJEICAO"), Qt::CaseInsensitive) ||
                       resposta.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) ||
                       !resposta.contains(QLatin1String("|102|"));
    if (!falha) return std::nullopt;
    LeitorRetorno l(resposta, delimitador);
    // The first two fields are skipped to reach the description; if it is blank, the whole trimmed
    // answer becomes the message.
    l.pula(2);
    const QString resto = l.resto().trimmed();
    return resto.isEmpty() ? resposta.trimmed() : resto;
}

std::optional<DataHoraManager> DataManager(const QString& texto) {
    // Read as the wall clock the manager wrote: no zone, so midnight of a DST-start day exists.
    const QString t = texto.trimmed();
    // The day must fill the first ten characters as dd/MM/yyyy; a text of only those ten
    // characters means midnight.
    const QDate dia = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid()) return std::nullopt;
    if (t.size() == 10) return DataHoraManager{dia, QTime(0, 0)};
    // Anything after the day other than a single space, such as a "T", rejects the text.
    if (t.at(10) != QLatin1Char(' ')) return std::nullopt;
    const QString h = t.mid(11);
    QTime hora = QTime::fromString(h, QStringLiteral("HH:mm:ss"));
    // The time may carry seconds or not; other forms are rejected.
    if (!hora.isValid()) hora = QTime::fromString(h, QStringLiteral("HH:mm"));
    if (!hora.isValid()) return std::nullopt;
    return DataHoraManager{dia, hora};
}

// --- Settling a pending coupon -----------------------------------------------------------------

AcaoReenvioNFCe ReenviarNFCe(const QString& s) {
    // Authorised and cancelled coupons are already settled.
    if (s == QLatin1String("A")) return AcaoReenvioNFCe::Autorizada;
    if (s == QLatin1String("C")) return AcaoReenvioNFCe::Cancelada;
    if (s == QLatin1String("RECEBIDA") || s == QLatin1String("ENVIADA") || s == QLatin1String("REGISTRADA") ||
        s == QLatin1String("P"))
        return AcaoReenvioNFCe::Resolver;
    // An unknown non-empty situation asks for another consult; only an empty one asks for a
    // resend.
    if (!s.isEmpty()) return AcaoReenvioNFCe::ConsultarDeNovo;
    return AcaoReenvioNFCe::Reenviar;
}

// Only A and C are recognised; every other value, P included, leads to a resend.
AcaoReenvioCFe ReenviarCFe(const QString& s) {
    if (s == QLatin1String("A")) return AcaoReenvioCFe::Autorizada;
    if (s == QLatin1String("C")) return AcaoReenvioCFe::Cancelada;
    return AcaoReenvioCFe::Reenviar;
}

// REJEITADA counts as resolvable here, although AtualizarSituacaoNFCe gives Nada for it and
// ReenviarNFCe asks for another consult.
bool SituacaoResolvivel(const QString& s) {
    return s == QLatin1String("P") || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
           s == QLatin1String("RECEBIDA") || s == QLatin1String("REJEITADA");
}

bool DescartaAposFalhaResolver(const QString& mensagem, bool falhaNoCaminho) {
    // A failure along the way never discards. Otherwise the coupon is discarded unless the message
    // names the handle-not-found or stand-by exception or holds the contingency text, all matched
    // with exact case.
    if (falhaNoCaminho) return false;
    return !mensagem.contains(QLatin1String("EspdManNFCeHandleNotFoundException")) &&
           !mensagem.contains(QStringLiteral("O ManagerEdoc está em modo de contingência")) &&
           !mensagem.contains(QLatin1String("EspdManNFCeStandByException"));
}

bool LimpaResolverContingencia(const QString& resposta) {
    // The late-emission text is matched after upper-casing and the stand-by exception in any case;
    // either one clears the contingency resolve.
    return resposta.toUpper().contains(QLatin1String("DATA-HORA DE EMISSAO ATRASADA")) ||
           resposta.contains(QLatin1String("EspdManNFCeStandByException"), Qt::CaseInsensitive);
}

// --- Printing ----------------------------------------------------------------------------------

PedidoImpressaoNFCe ImpressaoNFCe(TTipoEnvioNFCe tipo, const QString& forma, const QString& tipoImpressao,
                                  const QString& chave, const QString& impressora, const QString& cnpj,
                                  const QString& grupo) {
    using P = PedidoImpressaoNFCe;
    // The default-constructed request is returned unchanged when the key is blank, when a branch
    // below prints only on reprint and this is not one, or when the form matches no branch.
    P p;
    if (chave.trimmed().isEmpty()) return p;
    const bool reimpressao = tipoImpressao == QLatin1String("R");
    // Every non-NFCe type fetches a PDF and opens it, whatever the form or reprint flag.
    if (tipo != TTipoEnvioNFCe::teNFCE) {
        p.metodo = P::Metodo::Get;
        p.caminho = QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + chave +
                    QStringLiteral("&url=1&ModoImpressao=PDF");
        p.arquivo = P::Arquivo::AbrePdf;
    } else if (forma == QLatin1String("E")) {
        if (!reimpressao) return p;
        p.metodo = P::Metodo::Get;
        p.caminho = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave +
                    QStringLiteral("&Url=0&ModoImpressao=impressora") +
                    (impressora.isEmpty() ? QString() : QStringLiteral("&Impressora=") + CodificaURL(impressora)) +
                    QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA");
    } else if (forma == QLatin1String("P")) {
        if (!reimpressao) return p;
        p.metodo = P::Metodo::PostPrintManager;
        p.caminho = QStringLiteral("/ManagerAPIWeb/printmanager");
        p.linhasForm = {QStringLiteral("chave=") + chave, QStringLiteral("Visao=TspdNFCe"),
                        QStringLiteral("sincronizadopm=0"), QStringLiteral("cnpj=") + cnpj,
                        QStringLiteral("grupo=") + grupo};
    } else if (forma == QLatin1String("L")) {
        p.metodo = P::Metodo::Get;
        p.caminho = QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + chave + QStringLiteral("&url=1") +
                    (reimpressao ? QStringLiteral("&TextoLivre=SEGUNDA%20VIA") : QString());
        p.arquivo = P::Arquivo::ImprimePdf;
    }
    return p;
}

bool ChaveValida(const QString& chave) {
    // Exactly 44 ASCII digits, anchored at both ends, so spaces or dots make the key invalid; the
    // expression is compiled once.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    return digitos.match(chave).hasMatch();
}

// --- Status and modes --------------------------------------------------------------------------

namespace {
QString semQuebras(const QString& r) {
    QString s = r;
    // Only CR LF pairs become spaces; a lone LF stays in the text.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return s.trimmed();
}
} // namespace

namespace {
// The status answer by its markers: the environment, the mode text before `fimModo` (mapped by
// `modos`; an unknown one keeps the earlier mode), then the SCAN and the authority's situations,
// each after its marker and `extra` characters.
TStatusNFCe lerStatus(const QString& resposta, const TStatusNFCe& anterior, const QString& fimModo, int extra,
                      const QList<QPair<QString, int>>& modos) {
    TStatusNFCe st = anterior;
    // The answer is consumed left to right, each apagaAte cutting through a marker, so the markers
    // must appear in this order.
    QString s = semQuebras(resposta);
    // The 1-based position plus 8 ends right after the nine-character "AMBIENTE=", wherever it
    // sits.
    apagaAte(s, QStringLiteral("AMBIENTE="), 8);
    st.Ambiente = semSeparadores(antesDe(s, QStringLiteral("MODOATUAL")));
    // "MODOATUAL=" has ten characters, so the 1-based position plus 9 again ends right after it.
    apagaAte(s, QStringLiteral("MODOATUAL="), 9);
    const QString modo = semSeparadores(antesDe(s, fimModo));
    // The names are distinct in both tables, so at most one entry sets the mode.
    for (const auto& [nome, codigo] : modos)
        if (modo == nome) st.Modo = codigo;
    // "SCAN=" has five characters, so 4 ends at the marker and extra drops that many more
    // characters: with extra 4, four characters after the marker are skipped.
    apagaAte(s, QStringLiteral("SCAN="), 4 + extra);
    st.SitScan = semSeparadores(antesDe(s, QStringLiteral("NORMAL=")));
    apagaAte(s, QStringLiteral("NORMAL="), 6 + extra);
    // The statistics section header ends the authority's situation.
    st.SitSefaz = semSeparadores(antesDe(s, QStringLiteral("[Estatística]")));
    return st;
}
} // namespace

TStatusNFCe ValidarStatusNFCe(const QString& resposta, const TStatusNFCe& anterior) {
    // For NFCe the mode text ends at NORMAL=, and four characters after SCAN= and after NORMAL=
    // are skipped.
    return lerStatus(resposta, anterior, QStringLiteral("NORMAL="), 4,
                     {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}});
}

TStatusNFCe ValidarStatusNFeParametros(const QString& resposta, const TStatusNFCe& anterior) {
    // On the NFe parameters page the mode text ends at SCAN= and thirteen characters are skipped
    // after each situation marker. SVCAN and EPEC share code 4, and FSDA and FS share code 1.
    return lerStatus(resposta, anterior, QStringLiteral("SCAN="), 13,
                     {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}, {"SVCAN", 4}, {"EPEC", 4},
                      {"SVCRS", 5}});
}

QString ModoManagerNFCe(const QString& tipoEmissao) {
    // Codes 1, 5 and 9 map to 1, FSDA and 10; any other code gives an empty mode.
    if (tipoEmissao == QLatin1String("1")) return QStringLiteral("1");
    if (tipoEmissao == QLatin1String("5")) return QStringLiteral("FSDA");
    if (tipoEmissao == QLatin1String("9")) return QStringLiteral("10");
    return {};
}

QString ModoNFeParametros(const QString& modo) {
    // Only the hyphenated FS-DA is rewritten; every other mode passes through unchanged.
    return modo == QLatin1String("FS-DA") ? QStringLiteral("FSDA") : modo;
}

QString MensagemModoAlterado(const QString& modo) {
    // Normal mode, in any case, gets the plain text; every other mode is prefixed with
    // Contingência and ends with a carriage return.
    if (modo.compare(QLatin1String("NORMAL"), Qt::CaseInsensitive) == 0)
        return trPDV("Modo de Emissão alterado com sucesso para ") + modo;
    return trPDV("Modo de Emissão alterado com sucesso para Contingência ") + modo + QLatin1Char('\r');
}

QString MotivoOutroPDV(double sequencialPDV, const QString& motivo) {
    // The PDV sequence is cut to a whole number and the whole text to 256 characters, so a long
    // reason loses its tail.
    return (QStringLiteral("Tipo Emissão Alterado pelo PDV:  ") + QString::number(qint64(sequencialPDV)) +
            QStringLiteral(" Motivo: ") + motivo)
        .left(256);
}

// --- SAT station -------------------------------------------------------------------------------

RetornoEnvioSAT LeRetornoEnvio(const QString& resposta, const QString& delimitador) {
    // Fields from the fourth on are joined back with the delimiter, so a description that holds
    // the delimiter stays whole: "a|b|c|d|e" gives the description "d|e".
    const QStringList c = camposSAT(resposta, delimitador);
    if (c.size() < 3) respostaInvalida(trPDV("Resposta do SAT incompleta: %1").arg(resposta.left(200)));
    RetornoEnvioSAT r{c[0], c[1], c[2], {}};
    r.descricao = c.mid(3).join(delimitador);
    return r;
}

RetornoCancelamentoSAT LeRetornoCancelamento(const QString& resposta, const QString& delimitador) {
    const QStringList c = camposSAT(resposta, delimitador);
    // The third and later fields are joined back into one description.
    RetornoCancelamentoSAT r{c[0], c[1], c.mid(2).join(delimitador)};
    return r;
}

RetornoConsultaSAT LeRetornoConsulta(const QString& resposta, const QString& delimitador, const QString& idCupom) {
    const QStringList c = camposSAT(resposta, delimitador);
    // Ten fields are needed because the description sits at index 9.
    if (c.size() < 10)
        respostaInvalida(trPDV("Resposta do SAT incompleta para o cupom %1: %2").arg(idCupom, resposta.left(200)));
    RetornoConsultaSAT r;
    r.chave = c[0];
    r.status = c[2];
    // The date arrives as yyyy-MM-dd and is stored as dd/MM/yyyy; an invalid date throws.
    const QDate data = QDate::fromString(c[4].trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!data.isValid())
        respostaInvalida(trPDV("Data de emissão inválida na resposta do SAT para o cupom %1: %2").arg(idCupom, c[4]));
    r.dataEmissao = data.toString(QStringLiteral("dd/MM/yyyy"));
    r.horaEmissao = c[5].trimmed();
    // An empty time is accepted; a non-empty one must be HH:mm:ss.
    if (!r.horaEmissao.isEmpty() && !QTime::fromString(r.horaEmissao, QStringLiteral("HH:mm:ss")).isValid())
        respostaInvalida(trPDV("Hora de emissão inválida na resposta do SAT para o cupom %1: %2").arg(idCupom, c[5]));
    r.numeroCupom = c[6];
    r.descricao = c[9];
    return r;
}

void ResultadoConsultaSAT(const RetornoConsultaSAT& consulta, TRetornoManager& r) {
    r.numero_documento = consulta.numeroCupom;
    r.chaveAcesso = consulta.chave;
    // Status 06000 means authorised with code 100 and 07000 cancelled with 101. Any other status
    // copies only the number and key, leaving the rest of r as it was.
    if (consulta.status == QLatin1String("06000")) {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (consulta.status == QLatin1String("07000")) {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
}

TRetornoManager ResultadoCancelamentoSAT(const RetornoCancelamentoSAT& c) {
    TRetornoManager r;
    r.protocoloCancelamento = c.protocolo;
    // Only 07000 counts as cancelled. Otherwise the situation stays empty and the message carries
    // the status and description between carriage returns.
    if (c.status == QLatin1String("07000")) {
        r.situacao = QStringLiteral("C");
        r.descricaoRetorno = c.descricao;
    } else {
        r.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + c.status +
                             QStringLiteral(": ") + c.descricao;
    }
    return r;
}

QString ReplaceCaracteres(const QString& valor) {
    // The two tables are aligned by position: each character of de becomes the character at the
    // same index in para, and º and ª both become a dot.
    static const QString de = QStringLiteral("áàâãéèêëíìîóòôõúùûüçÁÀÂÃÉÈÊËÍÌÎÓÒÔÕÚÙÛÜÇºª");
    static const QString para = QStringLiteral("aaaaeeeeiiioooouuuucAAAAEEEEIIIOOOOUUUUC..");
    QString r = valor;
    for (QChar& c : r) {
        // Characters not in the table, such as ñ, are left as they are.
        const qsizetype i = de.indexOf(c);
        if (i >= 0) c = para.at(i);
    }
    return r;
}

void GerarTags(QStringList& arquivo, const LinhaTX2& linha) {
    for (int i = 0; i < linha.quantidadeColunas(); ++i) {
        // The first column named FIM, in any case, ends the output; later columns are never
        // written.
        if (linha.nomeColuna(i).compare(QLatin1String("FIM"), Qt::CaseInsensitive) == 0) break;
        const QVariant v = linha.valorColuna(i);
        // Null values are skipped rather than written as empty name= lines.
        if (v.isNull()) continue;
        arquivo << linha.nomeColuna(i) + QLatin1Char('=') + ValorCampoTX2(ReplaceCaracteres(v.toString()));
    }
}

std::optional<QString> ValidaConfiguracaoSAT(const ConfiguracaoSAT& c) {
    // Checks run in a fixed order and return only the first problem found.
    if (c.porta.trimmed().isEmpty() || c.ip.trimmed().isEmpty())
        return trPDV("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
    // The delimiter is not trimmed, unlike the other fields, so a blank-only delimiter passes.
    if (c.delimitador.isEmpty())
        return trPDV("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
                     "brexa_pdv.parametros campo sat_delimitador.");
    if (c.cnpjSoftwareHouse.trimmed().isEmpty()) return trPDV("O CNPJ da Software House não está parametrizado.");
    if (c.versao.trimmed().isEmpty()) return trPDV("A versão do SAT utilizado não está parametrizada.");
    if (c.modelo.trimmed().isEmpty()) return trPDV("O modelo de documento utilizado para o SAT não está parametrizado.");
    if (c.assinatura.trimmed().isEmpty()) return trPDV("A assinatura do SAT não está parametrizada.");
    // Client address fields are checked only when a client is informed.
    if (!c.clienteInformado) return std::nullopt;
    if (c.uf.trimmed().isEmpty())
        return trPDV("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.");
    if (c.municipio.trimmed().isEmpty())
        return trPDV("O município do cliente não foi informado. Por favor verifique se o município está informado no "
                     "cadastro do cliente.");
    if (c.bairro.trimmed().isEmpty())
        return trPDV("O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no "
                     "cadastro do cliente.");
    if (c.endereco.trimmed().isEmpty())
        return trPDV("O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no "
                     "cadastro do cliente.");
    return std::nullopt;
}

QString CaminhoImpressaoSAT(const QString& forma, const QString& chave, const QString& impressora) {
    // Every form other than E gets a PDF URL. Form E prints straight to the printer without the
    // second-copy text that ImpressaoNFCe adds.
    if (forma != QLatin1String("E"))
        return QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave + QStringLiteral("&Url=1&ModoImpressao=PDF");
    return QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave +
           QStringLiteral("&Url=0&ModoImpressao=impressora") +
           (impressora.isEmpty() ? QString() : QStringLiteral("&Impressora=") + CodificaURL(impressora)) +
           QStringLiteral("&quantidade=1");
}

// --- Coupon text tables ------------------------------------------------------------------------

QString BandeiraCartao(const QString& descricao) {
    // Built once on first call. The first matching pattern wins and patterns match anywhere in the
    // upper-cased text, so order matters: "HIPERCARD" hits HIPERCARD (07) before HIPER (17).
    static const QList<QPair<QRegularExpression, QString>> tabela = [] {
        const QList<QPair<QString, QString>> nomes{
            {"VISA", "01"},       {"MASTERCARD", "02"}, {"AMERICAN.*EXPRESS", "03"}, {"SOROCRED", "04"},
            {"DINERS.*CLUB", "05"}, {"ELO", "06"},      {"HIPERCARD", "07"},         {"AURA", "08"},
            {"CABAL", "09"},      {"ALELO", "10"},      {"BANES CARD", "11"},        {"CALCARD", "12"},
            {"CREDZ", "13"},      {"DISCOVER", "14"},   {"GOODCARD", "15"},          {"GREENCARD", "16"},
            {"HIPER", "17"},      {"JCB", "18"},        {"MAIS", "19"},              {"MAXVAN", "20"},
            {"POLICARD", "21"},   {"REDECOMPRAS", "22"}, {"SODEXO", "23"},           {"VALECARD", "24"},
            {"VEROCHEQUE", "25"}, {"VR", "26"},         {"TICKET", "27"}};
        QList<QPair<QRegularExpression, QString>> t;
        for (const auto& [n, c] : nomes)
            t.append({QRegularExpression(n, QRegularExpression::DotMatchesEverythingOption), c});
        return t;
    }();
    const QString u = descricao.toUpper();
    for (const auto& [re, codigo] : tabela)
        if (re.match(u).hasMatch()) return codigo;
    // A description that matches no pattern gets code 99.
    return QStringLiteral("99");
}

namespace {
bool em(const QString& cst, std::initializer_list<const char*> lista) {
    // Exact comparison with each literal, so "0" or " 000" never match.
    for (const char* c : lista)
        if (cst == QLatin1String(c)) return true;
    return false;
}
} // namespace

bool CstComOrigem(const QString& cst) {
    return em(cst, {"000", "010", "020", "030", "040", "041", "050", "051", "060", "070", "090", "100", "101",
                    "102", "110", "120", "130", "140", "141", "150", "151", "160", "170", "190", "200", "201",
                    "202", "210", "220", "230", "240", "241", "250", "251", "260", "270", "290", "500", "900"});
}
bool CstSimples(const QString& cst) {
    return em(cst, {"101", "102", "201", "202", "500", "900"});
}
bool CstTributado(const QString& cst) {
    // With origin but not in the simple set: 101 is in both lists, so it is not taxed, while 000
    // is.
    return CstComOrigem(cst) && !CstSimples(cst);
}
bool CstComAliquota(const QString& cst) {
    return em(cst, {"000", "010", "020", "051", "070", "090", "100", "110", "120", "151", "170", "190", "200",
                    "210", "220", "251", "270", "290", "900"});
}
bool PisCofinsComBase(const QString& cst) {
    // True for 01 and 02 and for any code outside the listed set, such as 49 or an empty string;
    // 03, 04 and 06 to 09 give false.
    return em(cst, {"01", "02"}) || !em(cst, {"01", "02", "03", "04", "06", "07", "08", "09"});
}

QString NcmSAT(const QString& ncm) {
    // A value of 99 is returned untrimmed. Others lose their dots and are left-padded with zeros
    // to eight characters, so "1234.56" becomes "00123456"; longer values are not cut.
    if (ncm.trimmed() == QLatin1String("99")) return ncm;
    return QString(ncm).remove(QLatin1Char('.')).trimmed().rightJustified(8, QLatin1Char('0'));
}
QString CestSAT(const QString& cest) {
    // Same treatment padded to seven characters: "12.345" becomes "0012345".
    return QString(cest).remove(QLatin1Char('.')).trimmed().rightJustified(7, QLatin1Char('0'));
}

QString TextoHomologacaoItem() {
    return QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
}
QString TextoHomologacaoDestinatario() {
    return QStringLiteral("NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
}

} // namespace brexa::edocs::pdv
