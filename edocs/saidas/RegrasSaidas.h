#pragma once
// The document manager's output rules as plain values: the cancellation answer and its form, the
// e-mail lines and answers, the print addresses per document and mode, the conference rule, the
// closing messages, the merged file's name, the certificate warning, the series of individual
// issuers, the EPEC timer, the printer list and the failure panel's style.
#include "CartaCorrecaoEletronica.h"
#include "ClienteManagerEdoc.h"
#include "RetornoCTe.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace brexa::edocs {

// --- Cancellation ---------------------------------------------------------------------------------

// The three fields of a cancellation answer: protocol, status code and the message (the rest).
struct RetornoCancelamento {
    QString protocolo;
    QString codigo;
    QString mensagem;
};
// Cut at the delimiter; an answer short of its three fields (no second delimiter) is refused
// with a message naming the document.
RetornoCancelamento LeRetornoCancelamento(const QString& retorno, const QString& delimitador,
                                          const QString& documento);
// An NFS-e cancellation answer's status: accepted when empty, 101 or 135.
bool CancelamentoNFSeAceito(const QString& codigo);
// The NF-e cancellation form: key and justification (form-encoded, so an "&" or "=" the clerk
// typed stays inside the justification), then CNPJ and group.
FormularioManager FormularioCancelamentoNFe(const QString& chave, const QString& justificativa,
                                            const QString& cnpj, const QString& grupo);
// The NFS-e cancellation form: town, RPS series and number, the invoice id, CNPJ and group.
FormularioManager FormularioCancelamentoNFSe(const QString& cidade, const QString& serie, const QString& numero,
                                             qint64 idNota, const QString& cnpj, const QString& grupo);
// The CT-e cancellation form, with the state's time zone.
FormularioManager FormularioCancelamentoCTe(const QString& chave, const QString& justificativa,
                                            const QString& fuso, const QString& cnpj, const QString& grupo);
// A CT-e cancellation is accepted with status 101 or 135: CancelamentoCTeAceito (RetornoCTe.h).
// The justification sent to the database: the dialog's, else the stored one, else the default.
QString JustificativaCancelamento(const QString& dialogo, const QString& gravada);
// Physical reception or destination order passed to the database cancellation: null when both
// the dialog's and the invoice's value are below 1; the invoice's when the dialog handled several
// documents with reader items, else the dialog's.
std::optional<double> ValorCancelamento(double doDialogo, double daNota, bool variosDocumentosComLeitor);
// The MDF-e link refusals.
QString MensagemMDFeVinculadoNFe(const QString& descricaoSituacaoMDFe);
QString MensagemMDFeVinculadoCTe(const QString& descricaoSituacaoMDFe);
// The cancellation XML in a query answer: after its first 9 characters, up to and including
// "</procCancNFe>"; empty when the tag is missing.
QString RecortaXMLCancelamento(const QString& retorno);

// --- XML export and e-mail ------------------------------------------------------------------------

// An access key is 44 digits; the export file is named by it.
bool ChaveAcessoValida(const QString& chave);
// An NFS-e key, whose layout is its town's: 1 to 60 letters, digits, "-" or "_", so it can go
// into a query and a file name as it is.
bool ChaveNFSeValida(const QString& chave);
// The answer of an e-mail request as logged: every "OK," removed.
QString TextoRetornoEmail(const QString& retorno);
// The NF-e and CT-e e-mail forms for one address, in the manager's one-line form (refused when a
// value holds CR or LF).
FormularioManager FormularioEmailNFe(const QString& email, const QString& chave, const QString& numero);
FormularioManager FormularioEmailCTe(const QString& email, const QString& chave, const QString& numero);
// The NFS-e XML export form (one line): the day of issue as both dates, the number as both ends
// of the range, the town and the company's CNPJ.
FormularioManager FormularioExportacaoNFSe(const QString& data, const QString& numero, const QString& cidade,
                                           const QString& cnpj);
// The e-mail lines of an NF-e's (or NFS-e's) TX2 text from the recipient and carrier lists.
QStringList LinhasEmailNFe(const QString& destinatarios, const QString& transportadoras, const QString& numero);
QStringList LinhasEmailNFSe(const QString& destinatarios, const QString& transportadoras, const QString& numero);

// The CT-e e-mail goes to the participant the payer role names: 0 sender, 1 dispatcher,
// 2 receiver, 3 recipient, 4 payer; any other role to nobody (entity 0, no name).
struct ParticipanteCTe {
    qint64 idEntidade = 0;
    QString razaoSocial;
};
ParticipanteCTe DestinatarioEmailCTe(int tomadorPapel, const ParticipanteCTe& remetente, const ParticipanteCTe& expedidor,
                                     const ParticipanteCTe& recebedor, const ParticipanteCTe& destinatario,
                                     const ParticipanteCTe& tomador);

// --- Printing ----------------------------------------------------------------------------------

enum class TipoImpressao { NFe, NFSe, CTe, MDFe };
struct DocumentoImpressao {
    QString chave;
    QString numero;
    QString serie;
    QString cidade;
};
// The manager's print path and query: printer mode (`pdf` false, printer encoded) or PDF mode.
QString UrlImpressao(TipoImpressao tipo, bool pdf, const DocumentoImpressao& d, const QString& impressora);
// A note goes to the local conference report when it is not authorised and was issued normally.
bool PrecisaConferencia(const QString& situacao, int formaEmissao);
// The closing message of a print run; `informacao` true for the plain information.
struct MensagemImpressao {
    QString texto;
    bool informacao = false;
};
MensagemImpressao MensagemFimImpressao(bool imprimiu, const QString& naoImpressos);
// The merged file's name: prefix ("Danfe", "Dactes") + ddMMyyyyhhmmss + ".pdf".
QString NomeArquivoMesclado(const QString& prefixo, const QDateTime& quando);
// The page label of the DACTE conference.
QString RotuloPaginaDacte(int pagina, int total);
// The printer for manager printing: the list's text when the box is ticked and an entry other
// than the first is chosen, else empty (the manager's default printer).
QString ImpressoraSelecionada(bool utilizaGerenciador, int indice, const QString& texto);
// The printers of the settings' list and the one selected (the correction letters' reading).
ListaImpressorasCCe PreencheImpressoras(const QString& lista, const QString& atual);

// --- Modes, certificate, dates ------------------------------------------------------------------

// The EPEC timer: its interval in ms when the control is on and configured; nullopt when off;
// a configured-on control without interval raises the warning (ErroEdoc).
std::optional<int> IntervaloControleEPEC(int ativaControle, int intervaloMinutos);
// The certificate warning by days left (n the warning's advance, 50 when null).
struct AvisoCertificado {
    QString texto;
    bool vermelho = false;
};
AvisoCertificado AvisoVencimentoCertificado(int diasRestantes, int diasNotificacao);
// The days from `hoje` to an expiry answer "DD/MM/YYYY HH24:MI:SS"; nullopt when it is no date.
std::optional<int> DiasParaVencer(const QString& resposta, const QDate& hoje);
// The path of the certificate-expiry query of a document kind ("nfe", "cte", "nfse", ...), its
// values form-encoded.
QString CaminhoVencimentoCertificado(const QString& tipo, const QString& grupo, const QString& cnpj,
                                     const QString& cidade);
// An expired certificate in an answer: the panel text ("Atenção! " + 43 characters), or nullopt.
std::optional<QString> CertificadoVencido(const QString& retorno);
// The billing-date check: situation of the control row (nullopt when none), dates; the refusal.
std::optional<QString> ValidaDataFaturamento(const std::optional<QString>& situacaoControle,
                                             const QDate& dataFaturamento, const QDate& dataNota,
                                             const QString& textoFaturamento, const QString& textoNota);
// Whether the DANFE prints the taxable unit ("1") or not ("0").
QString FlagUnidadeTributada(bool itemComUnidadeDiferente, const QString& nomeInstalacao);
// A technical note is in force when its date is after 01/01/2021 and not after the server's date.
bool NotaTecnicaVigente(const QDate& validade, const QDate& hojeServidor);

// The failure panel's text and style: over 99 characters small (8 pt) and left; else preceded by
// two line breaks, 12 pt bold and centred.
struct EstiloFalha {
    QString texto;
    int pontos = 12;
    bool negrito = true;
    bool centralizado = true;
};
EstiloFalha EstiloFalhaComunicacao(const QString& texto);

} // namespace brexa::edocs
