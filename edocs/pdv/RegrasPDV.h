#pragma once
// The point-of-sale coupons' rules as plain functions over text and records: the send checks and
// result, the contingency reading of the manager's answer, what an answer does to the coupon row,
// the consult, cancellation and voiding answers, the settling of a pending coupon, the printing
// requests, the status answers, the mode mappings, the settings checks and the SAT station's
// answers. No database, no network: the coupon road calls them, tests and fuzz targets drive them.
#include "RetornoManager.h"
#include "RetornoNFe.h"
#include "TX2.h"

#include <QDate>
#include <QTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brexa::edocs::pdv {

// The kind of document a coupon goes out as.
enum class TTipoEnvioNFCe { teNFCE = 0, TeNFE = 1, TeCFE = 2 };
// Who writes to the coupon log (only the point of sale and the send thread persist it).
enum class TOrigemEnvio_Log { oePDV = 0, oeGerenciadoreDOC = 1, oeThreadEnvio = 2 };
// The connection the coupon is read through (the point of sale's own, or the module's).
enum class TTipoConexao { tcBDE = 0, tcDBE = 1 };

// One document being built.
struct TNFCe {
    qint64 id_NFCe = 0;
    QStringList NFCe; // the TX2 lines
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

// The 40-dash line that frames every operation in the coupon log.
QString Separador();
// "NFe" for the coupon sent as NF-e, "NFCe" otherwise.
QString RotuloDocumento(TTipoEnvioNFCe tipo);
// "nfce" for an NFC-e, "nfe" for any other kind (the manager's paths).
QString CaminhoTipo(TTipoEnvioNFCe tipo);

// --- Send ------------------------------------------------------------------------------------
// The warnings that refuse a send, in order (both may show): a coupon not in typing, a
// contingency mode without a reason. Empty: the coupon may go.
QStringList ValidarSituacaoEnvioNFCe(const QString& situacaoCupom, const TFormaEmissao& forma);

// Whether the send counts as done. An answer carrying an exception (any letter case) never does;
// an authorised or denied row does; in a contingency mode only an answer whose contingency was
// accepted does (a rejected coupon, discarded back to typing, is not sent).
bool ResultadoEnvioNFCe(const QString& descricaoRetorno, const QString& situacaoCupom, int codigoModo,
                        bool contingenciaAceita);

// "ignorarmodo=true" goes into the text when the stored key was made in the offline contingency
// (emission digit 9) and the coupon now goes in another mode.
bool IgnorarModo(const QString& chaveAcesso, int codigoModo);

// The contingency of a mode accepted by the consult answer (FS-DA: REGISTRADA and 999; DPEC:
// DPEC, 124 and RECEBIDO; OFFLINE: REGISTRADA; FSDA and "Contingencia Offline": always).
bool ContingenciaAceita(const QString& modo, const QString& resposta);

// The coupon's answer after the consult: parsed, then, when the mode's contingency was accepted,
// given the mode's code, situation and description. `aceita` (when given) tells which.
TRetornoManager MontarRetornoNFCe(const QString& resposta, const QString& modo, TTipoEnvioNFCe tipo, double idCupom,
                                  const QString& delimitador,
                                  const std::function<QString(const QString&)>& descricaoSituacao = {},
                                  bool* aceita = nullptr);

// What an answer's situation does to the coupon row.
enum class AcaoSituacaoNFCe { Autorizar, AutorizarDenegar, Processamento, DescartarDigitacao, Digitacao, Nada };
AcaoSituacaoNFCe AtualizarSituacaoNFCe(const QString& situacao);

// The outcome line of a send and whether the coupon is printed.
struct DesfechoEnvio {
    LinhaLog linha;
    bool imprime = false;
};
DesfechoEnvio DesfechoEnvioNFCe(const TRetornoManager& retorno, int codigoModo, TTipoEnvioNFCe tipo);

// The coupon log: whether a line is stored, and where.
enum class DestinoLog { Nenhum, LogVenda, LogVendaAcrescido, LogEnvio };
DestinoLog DestinoRegistroLog(TOrigemEnvio_Log origem, const QString& ocorrencia, double idCupom, bool temFita);
// The line the fita receives ("   " + occurrence), or nothing for "Gravar".
std::optional<QString> LinhaFita(const QString& ocorrencia);

// --- Consult, cancellation, voiding ------------------------------------------------------------
// The letter of the consult's situation word, with the reason's overrides.
QString LetraSituacaoNFCe(const QString& situacao, const QString& descricaoRetorno);
// Splits the consult answer (fields in the order of the request's Campos). An empty answer is a
// key the manager does not know (every field empty); any other answer with fewer than five
// fields is refused (RespostaInvalida naming the coupon).
TRetornoManager InterpretarRetornoNFCe(const QString& resposta, double idCupom, const QString& delimitador,
                                       const std::function<QString(const QString&)>& descricaoSituacao = {});
// The description of an authorised answer ("100" or "150") after a consult by key.
void DescricaoAutorizacao(TRetornoManager& retorno, TTipoEnvioNFCe tipo);
// The recipient XML without its CDATA wrapper.
QString LimparCDATA(const QString& texto);
// The cancellation answer: protocol, code, the rest as the description.
TRetornoManager LerRetornoCancelamento(const QString& resposta, const QString& delimitador);
// The voiding answer: protocol, code, the rest; the whole answer kept.
TRetornoManager LerRetornoInutilizacao(const QString& resposta, const QString& delimitador);
// The error a voiding answer raises ("EXCEPTION" exactly, "REJEICAO"/"Rejeição" in any case, or
// no "|102|"): the answer without its first two fields. Nothing when the voiding passed.
std::optional<QString> ValidarRetornoInutilizacao(const QString& resposta, const QString& delimitador);
// "DD/MM/YYYY HH:MM:SS" (or without seconds, or without the time) of the manager's dates, as the
// wall clock written; nothing when not a date.
struct DataHoraManager {
    QDate data;
    QTime hora;
};
std::optional<DataHoraManager> DataManager(const QString& texto);

// --- Settling a pending coupon -----------------------------------------------------------------
enum class AcaoReenvioNFCe { Autorizada, Cancelada, Resolver, ConsultarDeNovo, Reenviar };
AcaoReenvioNFCe ReenviarNFCe(const QString& situacaoManager);
enum class AcaoReenvioCFe { Autorizada, Cancelada, Reenviar };
AcaoReenvioCFe ReenviarCFe(const QString& situacaoSAT);
// Resolve is asked only for these situations.
bool SituacaoResolvivel(const QString& situacao);
// After a failed resolve the coupon is discarded at the manager unless the manager lost its
// handle, is in contingency or stand-by, or the failure was on the way (no answer, timeout):
// then nobody knows what the authority holds and discarding could lose an authorised coupon.
bool DescartaAposFalhaResolver(const QString& mensagem, bool falhaNoCaminho);
// The resolve answer's stand-by and late-emission markers clear the offline resolve flag.
bool LimpaResolverContingencia(const QString& respostaResolve);

// --- Printing ----------------------------------------------------------------------------------
struct PedidoImpressaoNFCe {
    enum class Metodo { Nenhum, Get, PostPrintManager };
    enum class Arquivo { Nenhum, AbrePdf, ImprimePdf };
    Metodo metodo = Metodo::Nenhum;
    QString caminho;         // after ServerURL
    QStringList linhasForm;  // the printmanager's form lines
    Arquivo arquivo = Arquivo::Nenhum;
};
// The request of a print: by the coupon's kind, the station's print mode ("E", "P", "L") and
// the print kind ("I" first print, "R" reprint). The key must already be checked.
PedidoImpressaoNFCe ImpressaoNFCe(TTipoEnvioNFCe tipo, const QString& formaImpressao, const QString& tipoImpressao,
                                  const QString& chave, const QString& impressora, const QString& cnpj,
                                  const QString& grupo);
// An access key fit to name a file: 44 digits.
bool ChaveValida(const QString& chave);

// --- Status and modes --------------------------------------------------------------------------
struct TStatusNFCe {
    QString Ambiente;
    QString SitScan;
    QString SitSefaz;
    int Modo = 0;
};
// The NFC-e status answer; an unknown mode keeps `anterior.Modo`.
TStatusNFCe ValidarStatusNFCe(const QString& resposta, const TStatusNFCe& anterior = {});
TStatusNFCe ValidarStatusNFeParametros(const QString& resposta, const TStatusNFCe& anterior = {});
// The manager's NFC-e mode for the point of sale's emission type ("1", "5", "9").
QString ModoManagerNFCe(const QString& tipoEmissao);
// The NF-e mode as sent ("FS-DA" goes as "FSDA") and the message after the change.
QString ModoNFeParametros(const QString& modo);
QString MensagemModoAlterado(const QString& modo);
// The log reason of another PDV than the one that made the change (at most 256 characters).
QString MotivoOutroPDV(double sequencialPDV, const QString& motivo);

// --- SAT station -------------------------------------------------------------------------------
struct RetornoEnvioSAT {
    QString protocolo, chave, status, descricao;
};
struct RetornoCancelamentoSAT {
    QString protocolo, status, descricao;
};
struct RetornoConsultaSAT {
    QString chave, status, dataEmissao /* DD/MM/YYYY */, horaEmissao, numeroCupom, descricao;
};
// Answer layouts; an answer without the delimiter raises the delimiter message, one short of its
// fields (or a date not year-month-day) a RespostaInvalida naming the coupon.
RetornoEnvioSAT LeRetornoEnvio(const QString& resposta, const QString& delimitador);
RetornoCancelamentoSAT LeRetornoCancelamento(const QString& resposta, const QString& delimitador);
RetornoConsultaSAT LeRetornoConsulta(const QString& resposta, const QString& delimitador, const QString& idCupom);
// The query's status into the result (06000 authorised, 07000 cancelled, else unchanged).
void ResultadoConsultaSAT(const RetornoConsultaSAT& consulta, TRetornoManager& retorno);
// The cancellation's status into the result.
TRetornoManager ResultadoCancelamentoSAT(const RetornoCancelamentoSAT& r);
// The accent table of the SAT texts.
QString ReplaceCaracteres(const QString& valor);
// The SAT field writer: every column up to the first named "FIM" (any case), nulls skipped,
// values without accents, joined to one line and trimmed.
void GerarTags(QStringList& arquivo, const LinhaTX2& linha);
// The station's settings of a coupon, checked in order; the first refusal.
struct ConfiguracaoSAT {
    QString porta, ip, delimitador, cnpjSoftwareHouse, versao, modelo, assinatura;
    bool clienteInformado = false;
    QString uf, municipio, bairro, endereco;
};
std::optional<QString> ValidaConfiguracaoSAT(const ConfiguracaoSAT& c);
// The station's print request path.
QString CaminhoImpressaoSAT(const QString& formaImpressao, const QString& chave, const QString& impressora);

// --- Coupon text tables ------------------------------------------------------------------------
// The card brand code of an operator description (first match, "contains"); "99" otherwise.
QString BandeiraCartao(const QString& descricao);
// The ICMS situation code's lists of the SAT items.
bool CstComOrigem(const QString& cst);
bool CstTributado(const QString& cst);   // CST_N07: with origin, not a simple-national code
bool CstComAliquota(const QString& cst); // pICMS_N08
bool CstSimples(const QString& cst);     // CSOSN_N10
// The PIS/COFINS base and rate go when the code is 01 or 02, or none of 01-04 and 06-09.
bool PisCofinsComBase(const QString& cst);
// NCM without dots, left-padded to 8 ("99" stays as stored); CEST without dots, padded to 7.
QString NcmSAT(const QString& ncm);
QString CestSAT(const QString& cest);
// The homologation texts the authority requires.
QString TextoHomologacaoItem();
QString TextoHomologacaoDestinatario();

} // namespace brexa::edocs::pdv
