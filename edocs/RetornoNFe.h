#pragma once
// The NF-e road's rules as plain functions over text and a record: the answer parser, the
// situation letters, contingency success, what an answer does to the note and the line the log
// shows; the service status and mode answers; the emission modes; the checks of a selection.
// No database, no network: the manager form calls them, tests and fuzz targets drive them.
#include "RetornoManager.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brexa::edocs {

// --- Log -------------------------------------------------------------------------------------
enum class CorLog { Preto, Verde, Vermelho };
struct LinhaLog {
    QString texto;
    CorLog cor = CorLog::Preto;
    bool operator==(const LinhaLog&) const = default;
};

// --- Answers ---------------------------------------------------------------------------------
// The sheet whose document the answer belongs to (the XML tag, the MDF-e fields, the NFS-e
// situation text depend on it).
enum class AbaDocumento { NFe, CTe, MDFe, NFSe };

// The letter of a situation text as the service sends it, with the overrides of the reason
// ("INDEVIDO", "EXISTE CT-E JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE" give P).
QString LetraSituacao(const QString& situacao, const QString& descricaoRetorno, bool epec);

// Cuts the processed XML out of the rest of an answer: the first 9 characters are dropped and
// the text is kept up to and including the closing tag. Without the tag nothing is kept (an
// XML cut short is not a document).
QString RecortaXMLProcessado(const QString& resto, AbaDocumento aba);

// Parses one document's answer (fields in the order of the request's Campos). An answer with
// fewer than the five first fields (protocol, key, code, reason, situation) is refused.
// descricaoSituacao gives the description of a letter (the database's, on the form).
TRetornoManager InterpretaRetornoNFe(const QString& retorno, double id, const QString& delimitador,
                                     AbaDocumento aba,
                                     const std::function<QString(const QString&)>& descricaoSituacao = {});

// True when a contingency send succeeded: the upper-cased answer holds what the mode needs.
bool SucessoContingencia(const QString& retorno, const QString& formaEmissao);

// The return processing after the answer was parsed (or the note queried again): the parsed
// answer with the EPEC notice and, on contingency success, the contingency situation.
TRetornoManager ProcessaRetornoManager(double id, const QString& retorno, const QString& formaEmissao,
                                       const TRetornoManager& interpretado);

// What an answer does to its note.
enum class AcaoRetornoNFe { Autoriza, Denega, Cancela, Processamento, DescartaReenvia, Digitacao, Nenhuma };
AcaoRetornoNFe PlanoRetornoNFe(const TRetornoManager& retorno, bool reenviar);

// The log line of an answer ("NFe: 1234 : ...").
LinhaLog ExibeRetornoNFe(const TRetornoManager& retorno, const QString& documento);

// The key of a lot-query line: its second field, cut at the configured delimiter.
QString ChaveLinhaLote(const QString& linha, const QString& delimitador);
// The lines of a lot-query answer (CR LF, LF or CR), blank ones left out.
QStringList LinhasRetornoLote(const QString& retorno);

// Resolve: only in Normal (1) or SCAN (3); a note is sent to resolve when its queried situation
// is P, empty, REGISTRADA, ENVIADA or RECEBIDA; a failed resolve discards the note unless the
// service lost its handle or the certificate expired.
bool ResolvePermitidoNoModo(int codigoModo);
bool ResolveEnviaParaResolver(const QString& situacao);
bool ResolveDescartaAposFalha(const QString& mensagem);

// The recipient XML to store: the answer's own, else the fetched one; an exception answer or an
// empty one gives nothing to store.
std::optional<QString> XMLParaGravar(const QString& xmlDaResposta, const QString& xmlBuscado);

// --- Status and mode -------------------------------------------------------------------------
struct StatusServico {
    QString ambiente;
    QString modo;        // as the service wrote it
    int indiceModo = -1; // entry of the mode list, -1 when the text is unknown
    QString scan;
    QString normal;
};
// Parses the status answer by its markers AMBIENTE=, MODOATUAL=, SCAN=, NORMAL= and
// "[Estatística]" (the last optional). A missing marker raises.
StatusServico ValidaStatus(const QString& retorno);
int IndiceModoLista(const QString& modo);
// The environment letter the NF-e queries take: the first letter of the label the status query
// showed, upper-cased; "P" when the label is empty.
QString LetraAmbiente(const QString& rotulo);
// The mode-change answer after its first delimiter, trimmed.
QString ValidaModo(const QString& retorno, const QString& delimitador);
// "NumeroAutomatico" of a GetConfig answer (lines or fields "name=value").
QString ValorConfiguracao(const QString& retorno, const QString& nome);

struct TFormaEmissao {
    int codigo = 1;
    QString descricao = QStringLiteral("Normal");
    QString MotivoContingencia;
};
// The mode chosen in the list: FS-DA by its index 1, the others by their text, else Normal.
TFormaEmissao FormaEmissaoDaLista(int indice, const QString& texto);
// The service's text of a mode description ("" for an unknown one).
QString ModoServico(const QString& descricao);
// "SVC-AN" for AC, AL, AP, DF, ES, MG, PB, RJ, RN, RO, RR, RS, SC, SE, SP, TO, else "SVC-RS".
QString SvcDaUF(const QString& uf);
// The reasons of the settings text: split at ";", trimmed, blanks left out.
QStringList MotivosContingencia(const QString& texto);
// The list entries of the NF-e modes.
QStringList ModosNFe(const QString& svc);
// The mode list's change: a disabled entry (FS-DA not permitted) goes back to the remembered one.
int IndiceAposMudanca(int novo, int lembrado, bool fsdaPermitido);
// The status query runs only outside country 5860, with "Atualiza" enabled and a mode other
// than FS-DA and EPEC.
bool DeveConsultarStatus(int codigoPais, bool atualizaHabilitado, int codigoModo);
// The text of the EPEC alert bar.
QString TextoDocumentosPendentes(int quantidade);

// --- Selection -------------------------------------------------------------------------------
struct LinhaSelecao {
    QString numero;
    QString situacao;
    int formaEmissao = 1;
};
// Send ("E") or resolve ("R") checks; the first refusal's text, nothing when the selection
// passes. `foraDaRegra` are the notes the database found in the wrong situation.
std::optional<QString> ValidaSelecaoEnvioNFe(const QString& operacao, int quantidade,
                                             const QStringList& foraDaRegra, int codigoModo,
                                             const QString& motivo);
constexpr int kMaximoNotasLote = 50;

enum class ChecagemSelecao { ReenviarEmail, ExportaXml, Autorizada };
// The listing checks over every selected row (from the first): the warning, or nothing.
std::optional<QString> VerificaSelecao(ChecagemSelecao checagem, const QList<LinhaSelecao>& linhas);

// --- Selection buttons -----------------------------------------------------------------------
// The grid sheets the selection buttons act on, the first visible in this order; the NF-e sheet
// shows one note and has none.
enum class AbaSelecao { Nenhuma, OrdemCompra, Romaneio, Viagem, CTe, MDFe };
struct AbasVisiveis {
    bool ordemCompra = false, romaneio = false, viagem = false, cte = false, mdfe = false;
};
AbaSelecao AbaDaSelecao(const AbasVisiveis& visiveis);
// The ticks of a grid in display order after ticking (1) or unticking (0) every row; with
// `somentePrimeiras` > 0 only that many first rows end ticked.
QVector<int> MarcaTodos(const QVector<int>& sel, int flag, int somentePrimeiras = 0);
// 1 becomes 0, anything else 1.
QVector<int> InverteSelecao(const QVector<int>& sel);
// Ticking all on the romaneio sheet with more rows than a lot holds asks whether to tick only
// the first kMaximoNotasLote.
bool PerguntaSomentePrimeiras(AbaSelecao aba, int flag, int linhas);

} // namespace brexa::edocs
