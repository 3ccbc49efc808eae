#pragma once
// The MDF-e road's rules as plain functions over text and records: the service status, the two
// emission modes, the send and resolve checks, the send answer's lines, what an answer does to
// the manifest and the line the log shows, the cancellation answer and XML, the event forms, the
// selection checks of the outputs, the print partition, the guard of carried documents and the
// carrier notifications of a romaneio. No database, no network.
#include "RetornoNFe.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brexa::edocs {

// --- Status and mode -------------------------------------------------------------------------
struct StatusMDFe {
    QString ambiente;
    QString modo;       // the mode text as cut from the answer
    int indiceModo = 1; // 0 "Normal", 1 "Contingência"
    QString sefaz;
};
// Cuts the status answer by its markers AMBIENTE=, MODOATUAL=, NORMAL= and "[Estatística]" (the
// last optional). A missing marker raises.
StatusMDFe ExibeStatusMDFe(const QString& retorno);
// The mode list of the sheet: index 1 is contingency (code 2), any other normal (code 1).
TFormaEmissao FormaEmissaoMDFe(int indiceModo, const QString& motivo = {});
QStringList ModosMDFe();

// --- Selection -------------------------------------------------------------------------------
// Send ('E') or resolve ('R') checks: every failing check's warning, in order; none when all pass.
QStringList ValidaSelecaoMDFe(QChar operacao, const QList<LinhaSelecao>& selecionadas, int codigoModo,
                              const QString& motivo);

// --- Send answers ----------------------------------------------------------------------------
// The key of one line of the send answer: a line holding "999" or (upper-cased) "CONTINGÊNCIA"
// keeps its first field, any other loses it; the key is the text before the next delimiter. An
// empty key (no delimiter) names no manifest.
QString ChaveLinhaEnvioMDFe(const QString& linha, const QString& delimitador);
// The query-after-send line read into an answer, with contingency acceptance ("REGISTRADA" in a
// contingency send is code 999, situation P). Raises for a line that lacks the first five fields
// or whose situation is none the road knows.
TRetornoManager MontaRetornoMDFe(const QString& linha, double id, const QString& delimitador,
                                 const QString& descricaoFormaEmissao);

// What an answer does to its manifest.
enum class AcaoRetornoMDFe { Encerra, Autoriza, Denega, Cancela, Processamento, DigitacaoDescarta, Nenhuma };
AcaoRetornoMDFe PlanoRetornoMDFe(const TRetornoManager& retorno, bool descartar);
// The log line of an answer ("MDFe: 12 : Resultado: ...").
LinhaLog ExibeRetornoMDFe(const TRetornoManager& retorno);
// The situation letters an answer of the road may carry ('' included: nothing to apply).
bool SituacaoMDFeConhecida(const QString& letra);
// The service's name of a key it holds no manifest for (the resolve skips the discard then).
constexpr const char* kHandleNaoEncontradoMDFe = "EspdManMDFeHandleNotFoundException";
// A failed resolve request puts the manifest back in typing and discards it at the service; not
// discarded when the service reports it holds no such manifest; left in processing when the
// request got no answer at all (a time-out, a dropped connection: the service may have sent it).
enum class FalhaResolveMDFe { MantemProcessamento, Digitacao, DigitacaoDescarta };
FalhaResolveMDFe DesfechoFalhaResolveMDFe(bool semResposta, const QString& mensagem);

// --- Cancellation ----------------------------------------------------------------------------
// The cancellation XML kept from its query's answer: the first 9 characters dropped, cut after
// "</procCancMDFe>"; nothing without the tag.
QString RecortaXMLCancelamentoMDFe(const QString& resposta);
struct RetornoCancelamentoMDFe {
    QString protocolo;
    QString status;
    QString mensagem;
    bool aceito() const { return status == QLatin1String("135"); }
};
// Protocol, status code and the rest as message. An answer without two delimiters raises.
RetornoCancelamentoMDFe LeRetornoCancelamentoMDFe(const QString& resposta, const QString& delimitador);

// --- Event forms (each value form-encoded: a justification or a name may hold "&", "=") ---------
QString CorpoCancelamentoMDFe(const QString& chave, const QString& justificativa, const QString& dhEvento);
QString CorpoEncerramentoMDFe(const QString& chave, const QString& dhEvento, const QString& protocolo,
                              int sequencia, const QString& dataEncerramento, const QString& codigoUf,
                              const QString& codigoMunicipio);
QString CorpoInclusaoCondutorMDFe(const QString& chave, const QString& dhEvento, const QString& protocolo,
                                  int sequencia, const QString& nome, const QString& cpf);
// The e-mail of one manifest to one address (the manager's one-line form).
QStringList CamposEmailMDFe(const QString& chave, const QString& endereco);

// --- Output checks ---------------------------------------------------------------------------
enum class ChecagemMDFe { Cancelamento, ReenviarEmail, ExportaXml, Observacao };
// The warning of a selection (rows walked from the first), nothing when it passes.
std::optional<QString> VerificaSelecaoMDFe(ChecagemMDFe checagem, const QList<LinhaSelecao>& linhas);

struct PartilhaImpressaoMDFe {
    QList<int> imprimir; // indexes of the rows printed
    QStringList pulados; // numbers of those skipped
};
// Closed, authorised or cancelled manifests print, and any in contingency; the rest is skipped.
PartilhaImpressaoMDFe PartilhaImpressaoMDFeDe(const QList<LinhaSelecao>& linhas);
// The warning after a print, nothing when every selected manifest printed.
std::optional<QString> AvisoImpressaoMDFe(const PartilhaImpressaoMDFe& p);
// "MDFe" + ddMMyyyyhhmmss + ".pdf".
QString NomePdfMDFe(const QDateTime& agora);

// An invoice or CT-e may not be cancelled while a manifest carries it that is neither in typing
// nor cancelled (the first manifest found, its situation letter).
bool MDFeImpedeCancelamento(const std::optional<QString>& situacaoPrimeiroMDFe);

// --- Carrier notifications -------------------------------------------------------------------
struct NotaRomaneioTransportadora {
    qint64 romaneio = 0;
    qint64 transportadora = 0;
    qint64 idAutoTexto = 0;
    QString placa;
    QString razaoSocialTransportadora;
    QString pedido;
    QString nota;
    QDate dataEmissao;
    QString chaveAcesso;
    QString pesoBruto;  // exact, as the server wrote it
    QString valorTotal; // exact, as the server wrote it
    qint64 idNotaFiscal = 0;
    int codigoEmpresa = 0;
};
struct EmailRomaneio {
    qint64 romaneio = 0;
    qint64 transportadora = 0;
    qint64 idAutoTexto = 0;
    QString placa;
    QString razaoSocialTransportadora;
    QString listaNotas; // with "CONTINUE..." when the romaneio goes on in the next mail
    qint64 idNotaFiscal = 0; // the first invoice of the mail: the notification's key
    int codigoEmpresa = 0;   // the company of that invoice
};
// The mails of the rows (grouped by romaneio as they come): at most 10 invoices per mail.
QList<EmailRomaneio> DivideEmailsRomaneio(const QList<NotaRomaneioTransportadora>& linhas);
// A template's text with its placeholders replaced (any letter case, every occurrence); the
// invoice list only where `lista` is given.
QString AplicaModeloEmailRomaneio(QString texto, const EmailRomaneio& email, const QString& empresa,
                                  const std::optional<QString>& lista);

} // namespace brexa::edocs
