#pragma once
// The fiscal dialogs' rules as plain functions over values: the cancellation's panels and motive
// adjustments, its justification, the data it hands back and the transfer-done check; the
// voiding's checks, the judge of the manager's answer and the protocol readers; the form-number
// check; the EPEC list's sent counter. No database, no screen: the dialogs call them, tests and
// the fuzz target drive them.
#include <QList>
#include <QString>

#include <optional>

namespace brexa::edoc_dialogs {

// --- Cancellation ----------------------------------------------------------------------------

enum class MotivoCancelamento { Desistencia, NovoFaturamento };

// What the dialog knows when it lays itself out.
struct SituacaoCancelamento {
    bool selecaoAberta = true;       // the manager's selected NF-e are open (NF-e road)
    bool notaFaturamento = false;    // the manager shows its loading-list tab
    bool exigeRecepcao = false;      // EXIGE_RECEPCAO_CANCELAMENTO = 1
    bool recepcaoAutomatica = false; // REALIZA_RECEPCAO_AUTO = 1
    int qtdComLeitor = 0;            // selected documents with reader-shipped items
    MotivoCancelamento motivo = MotivoCancelamento::Desistencia;
};

// Visibility and enabled state of the dialog's panels, edits and grid columns.
struct PaineisCancelamento {
    bool motivo = false;
    bool recepcao = false;
    bool recepcaoHabilitada = false; // the panel itself (show-time rule)
    bool pedidoDestino = false;
    bool documentos = false;
    bool variosDocumentos = false; // the manager takes reception and order from the rows
    bool edRecepcao = false;       // the reception edit and its search button
    bool edPedido = false;         // the destination-order edit and its search button
    bool colunaRecepcao = false;
    bool colunaRecepcaoEditavel = false;
    bool colunaPedido = false;
    bool botaoTransferir = false; // "Transferir Expedição" and the transfer-done panel
    bool colunasTransferencia = false;
    bool limpaPedido = false;   // the motive switch clears the destination order (and the done box)
    bool limpaRecepcao = false; // ... or the reception
    bool operator==(const PaineisCancelamento&) const = default;
};

// The show-time layout, then the motive adjustment and the transfer controls, as the dialog
// applies them at show and after each motive click.
PaineisCancelamento ConfiguraPaineis(const SituacaoCancelamento& s);
// Only the motive adjustment and the transfer controls, over the panels as they stand.
PaineisCancelamento AjustaMotivo(const SituacaoCancelamento& s, PaineisCancelamento p);

// A justification passes with 15 characters or more.
bool JustificativaValida(const QString& justificativa);

// A whole number typed by the clerk ("000123" is 123); nothing for an empty text, letters,
// decimals or a number beyond 18 digits.
std::optional<qint64> NumeroInteiro(const QString& texto);

// What the dialog hands back from its edits.
struct DadosLidos {
    QString motivo; // "D" or "N"
    qint64 recepcaoFisica = 0;
    qint64 pedidoDestino = 0;
    bool operator==(const DadosLidos&) const = default;
};
DadosLidos LeDadosCancelamento(MotivoCancelamento motivo, const QString& recepcao, const QString& pedido);

// The transfer-done check: with the single layout the done box; with the documents panel under
// "Novo Faturamento" every row's flag must be 1; else true.
bool TransferenciaRealizada(bool painelTransferenciaVisivel, bool notaFaturamento, bool caixaMarcada,
                            bool documentosVisivel, MotivoCancelamento motivo, bool selecaoAberta,
                            const QList<int>& finalizadas);

// --- Voiding ---------------------------------------------------------------------------------

// The typed range; a number field that is empty or not a whole number is nullopt, its text kept.
struct FaixaInutilizacao {
    QString numeroInicial;
    QString numeroFinal;
    QString serie;
    QString motivo;
    std::optional<qint64> emitente; // CT-e only
};
struct RecusaInutilizacao {
    QString mensagem;
    bool aviso = false; // a warning box instead of an error box
    bool operator==(const RecusaInutilizacao&) const = default;
};
// The checks in their order; the first refusal, nothing when the range may be sent.
std::optional<RecusaInutilizacao> ValidaFaixa(const FaixaInutilizacao& f, bool cte);

// The answer's failure text, or nothing when the voiding was granted: a grant holds "|102|" and
// holds neither "EXCEPTION" (in this case) nor "REJEICAO" or "Rejeição" (in any case). The
// failure text is what follows the answer's second comma; an answer without it is named whole.
std::optional<QString> FalhaInutilizacao(const QString& resposta);

// A granted answer's protocol and the rest to show. NF-e: the rest after the first comma; CT-e:
// after the first blank. A protocol that is not 1 to 20 digits is refused (nothing).
struct ProtocoloInutilizacao {
    QString protocolo;
    QString resto;
    bool operator==(const ProtocoloInutilizacao&) const = default;
};
std::optional<ProtocoloInutilizacao> LeProtocoloNFe(const QString& resposta);
std::optional<ProtocoloInutilizacao> LeProtocoloCTe(const QString& resposta);

// The year the request carries: the two-digit year read as a number ("05" is sent as "5").
QString AnoInutilizacao(const QString& anoDoisDigitos);

// --- Form-number check -----------------------------------------------------------------------

enum class ConferenciaNumero { Vazio, NaoNumero, Diferente, Igual };
ConferenciaNumero ConfereNumeroNota(const QString& texto, double esperado);

// --- EPEC list -------------------------------------------------------------------------------

// The sent counter after one more scroll, never beyond the total.
int ProximoEnvio(int enviados, int total);
QString TextoEnviados(int enviados, int total);

} // namespace brexa::edoc_dialogs
