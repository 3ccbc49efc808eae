#pragma once
// The CT-e road's rules as plain functions: the service status and mode answers, the emission
// modes, what an answer does to a CT-e and the line the log shows, the resolve conditions, the
// cancellation answer, the paused-authority notice, the state codes and tag checks before a
// send, the buttons a ticked selection enables, the insurer's envelope and answers, what a
// registration records, and the freight letter's reprint decision.
// No database, no network: the road calls them, tests and fuzz targets drive them.
#include "RetornoManager.h"
#include "RetornoNFe.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brexa::edocs {

// --- Status and modes ------------------------------------------------------------------------
struct StatusCTe {
    QString ambiente;
    QString modo;        // the mode text cut from the answer
    int indiceModo = -1; // entry of the mode list; -1 leaves the list as it is
    QString scan;
    QString sefaz;
};
// Reads the status answer by its markers AMBIENTE=, MODOATUAL=, SCAN=, NORMAL= and
// "[Estatística]" (optional). A missing marker refuses the answer (ErroEdoc).
StatusCTe ExibeStatusCTe(const QString& retorno);

// The CT-e mode list: "Normal", "FS-DA", "SVC-RS", "SVC-SP".
QStringList ModosCTe();
// The mode of a list entry: 0 Normal 1, 1 FS-DA 5, 2 SVC-RS 7, 3 SVC-SP 8, any other Normal 1.
TFormaEmissao FormaEmissaoCTe(int indice);
// The mode text a mode change sends: without "-", trimmed.
QString ModoServicoCTe(const QString& descricao);

// The manager's configured mode (GetConfig): "NORMAL", or "CONTINGENCIA" with the environment
// label of the digit after AMBIENTE= ("2" Homologação, else Produção).
struct ModoConfiguradoCTe {
    QString modo;
    QString ambiente; // only in contingency
};
ModoConfiguradoCTe retornaModoCTe(const QString& retorno);

// --- Answers -----------------------------------------------------------------------------------
enum class AcaoRetornoCTe { Autoriza, Denega, Cancela, Processamento, DescartaDigitacao, Nenhuma };
AcaoRetornoCTe PlanoRetornoCTe(const TRetornoManager& retorno, bool resolvendo);
// "CTe: <number> : Resultado: ..." in its colour.
LinhaLog ExibeRetornoCTe(const TRetornoManager& retorno);

// Resolve runs only in the Normal mode (code 1); a CT-e is sent to resolve when its queried
// situation is P, empty, REGISTRADA, ENVIADA or REJEITADA; a failed resolve discards the CT-e at
// the service unless the service lost its handle.
bool ResolveCTePermitido(int codigoModo);
bool ResolveCTeEnviaParaResolver(const QString& situacao);
bool ResolveCTeDescartaAposFalha(const QString& mensagem);
// The text of an answer that did not need a resolve and has no reason of its own.
QString DescricaoCTeResolvido(const QString& descricaoRetorno);

// The cancellation answer: protocol, status code and reason (the rest). An answer short of its
// three fields is refused naming the CT-e.
struct RetornoCancelamentoCTe {
    QString protocolo;
    QString codigo;
    QString motivo;
};
RetornoCancelamentoCTe LeRetornoCancelamentoCTe(const QString& retorno, const QString& delimitador,
                                                const QString& documento);
// Status 101 or 135 (blanks around it ignored).
bool CancelamentoCTeAceito(const QString& codigo);

// The answer reports the authority's service paused (108 or 109 with "PARALISADO"): the red line
// to log, nothing otherwise.
std::optional<LinhaLog> VerificaSefazParalisado(const QString& retorno);

// An access key as the service and the database know it: 44 digits.
bool ChaveCTeValida(const QString& chave);

// --- Checks before a send ----------------------------------------------------------------------
// A state code of the vehicle tags: empty, or one of the 27 federative units or "FN", in any
// letter case.
bool UFValida(const QString& uf);

struct VeiculoTagsCTe {
    QString placa;
    QString capKG;
    QString ufPlaca;
    QString ufProprietario;
};
// The ICMS groups of the header tags; a null QString is a null column.
struct ICMSTagsCTe {
    QString cst609, vBC610, pICMS611, vICMS612;
    QString cst613, pRedBC614, vBC615, pICMS616, vICMS617;
    QString cst619, vBCSTRet620, vICMSSTRet621, pICMSSTRet622;
};
struct ResultadoTagsCTe {
    bool valido = true;
    QList<LinhaLog> linhas;
};
ResultadoTagsCTe ValidaTagsCTe(const QString& documento, const QList<VeiculoTagsCTe>& veiculos,
                               const ICMSTagsCTe& icms);

// --- Ticked CT-e and the buttons -----------------------------------------------------------------
struct LinhaTickCTe {
    QString especie;
    bool emitidoForaSistema = false;
};
struct BotoesCTe {
    enum class Modo { Todos, SoImpressao, Nenhum };
    Modo modo = Modo::Nenhum;
    bool cancela = false; // the cancel button after the mode
};
// Every ticked row counts: electronic CT-e only enable the actions; any paper CT among them
// leaves print and preview alone; another species or nothing ticked enables nothing. Cancel
// stays on when every ticked CT-e was issued outside the system.
BotoesCTe EstadoBotoesCTe(const QList<LinhaTickCTe>& linhas);

// --- Cargo-insurance registration ----------------------------------------------------------------
enum class TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };
struct TXMLAverbacao {
    QString XML;
    QString NumDoc, SerieDoc, FilialDoc, CNPJEmissor;
    QString DataAverbacao, HoraAverbacao, ProtocoloAverbacao;
    QString CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
    TTipoRetorno tipoRetorno = TTipoRetorno::trErroAverbacao;
};

// The insurer's operation and its SOAP action.
inline constexpr const char* kNamespaceAverbacao = "urn:ATMWebSvr";
inline constexpr const char* kOperacaoAverbacao = "averbaCTe20";
QByteArray AcaoSoapAverbacao();
// The SOAP 1.1 request of averbaCTe20 in ISO-8859-1: the four text parts written by the XML
// writer (characters outside Latin-1 as character references).
QByteArray EnvelopeAverbaCTe(const QString& usuario, const QString& senha, const QString& codatm,
                             const QString& xmlCTe);
// The answer text inside the SOAP reply. A Fault raises its faultstring; a reply that is not XML,
// declares a DTD or carries no answer raises too (ErroEdoc).
QString LeRespostaSoapAverbacao(const QByteArray& corpo);
// Parses the insurer's answer XML. The kind and the element names are read in any letter case;
// an error with code 001 counts as registered with the protocol under the error detail. A reply
// that is not XML, declares a DTD, or is registered without a protocol, or whose date is not
// dd/mm/yyyy, is refused (ErroEdoc).
TXMLAverbacao LeRetornoAverbacao(const QString& resposta);

// What one CT-e's answer does in the registration loop.
struct PassoAverbacao {
    bool grava = false;
    QList<LinhaLog> antes;  // logged before recording
    QList<LinhaLog> depois; // logged after recording
};
PassoAverbacao PlanoAverbaCTe(const TXMLAverbacao& r, bool cancelamento, const QString& numeroDocumento);

// What a recorded answer stores: the insurance rows' situation ('A', 'C' or 'P') and the date
// text read as 'DD/MM/YYYY HH24:MI:SS' (empty: the server's date and time).
struct GravacaoAverbacao {
    QChar situacao;
    QString data;
};
GravacaoAverbacao PlanoGravaRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento);

// --- Freight-letter reprint ------------------------------------------------------------------------
enum class RespostaReimpressao { Sim, Nao };
struct DecisaoReimpressao {
    bool reimprime = false;
    bool semValor = false;         // the "Sem Valor" marks show
    bool registraEmissoes = false; // one emission row per reprinted letter, after it printed
};
// A user without second-copy rights reprints a draft; with the right, No prints nothing, Yes
// prints a draft or, with the draft box unticked, a valued copy recorded once printed (a preview
// records nothing).
DecisaoReimpressao DecideReimpressaoCartaFrete(bool direitoSegundaVia, RespostaReimpressao resposta,
                                               bool rascunho, bool imprimir);
// "Carta Frete  Nº [1, 2] já impressa." CR "Deseja reimprimir?" with the numbers without
// leading zeros.
QString TextoReimpressaoCartaFrete(const QStringList& numeros);

} // namespace brexa::edocs
