#pragma once
// The document manager's records and small routines on the database: the CT-e cancellation at
// the manager and in the database, the pre-printed invoice's cancellation, marking a pre-printed
// invoice printed and checking a print selection, the occurrence-report check, the retained
// ICMS-ST control, the order-category profile, the technical-note date, and the NF-e text's
// additions (who may download the XML, an item's export tags, its export details with drawback).
#include "ClienteManagerEdoc.h"
#include "RetornoNFe.h"
#include "gerenciador/GerenciadorEdoc.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brexa::db {
class Database;
class DataSet;
}

namespace brexa::edocs {

class RotinasSaidas {
public:
    using Log = std::function<void(const LinhaLog&)>;
    RotinasSaidas(ClienteManagerEdoc& cliente, const ParametrosEdoc& parametros, DadosCancelamento& dados, Log log);

    // Cancels one CT-e: 'P', the database cancellation and, for a CT-e the system issued, the
    // manager's cancellation, in one unit of work committed only on status 101 or 135. A CT-e
    // issued outside the system is cancelled in the database alone and committed. Errors are
    // raised with the clerk's text and leave the CT-e as it was.
    void CancelaCTe(qint64 idCte);
    void CancelaCTeBanco(qint64 idCte, const QString& dataCancelamento);
    // The pre-printed invoice's cancellation (database only), committed on its own.
    void CancelaNotaImpressa(qint64 idNota);

    static QString SqlCancelamentoCTe();

private:
    void log(const QString& texto, CorLog cor = CorLog::Preto) const {
        if (m_log) m_log({texto, cor});
    }
    ClienteManagerEdoc& m_cliente;
    ParametrosEdoc m_parametros;
    DadosCancelamento& m_dados;
    Log m_log;
};

// The print selection's check (pre-printed invoices): the refusal, or nullopt.
std::optional<QString> ValidaSelecaoImpressao(const QStringList& situacoes);
// Sets a pre-printed invoice printed ('A') and commits.
void MarcaNotaImpressa(qint64 idNota);
// The invoice's order has a return occurrence report.
bool VerificaBO(qint64 idNota);
// Gives back the retained ICMS-ST units an outgoing invoice used: every control row of the same
// entry note and material of the other outgoing invoices gets the entry quantity less what those
// invoices use (never below 0). Deletes the outgoing invoice's own rows with `ExcluiControleIcmsStRetido`.
void RecalculaIcmsStRetido(qint64 notaSaida);
void ExcluiControleIcmsStRetido(qint64 notaSaida);
QString PerfilCategoriaPedidoNFe(qint64 idNota);
// A batch slaughtered for the cattle purchase order lies in a closed SIGSIF assessment.
bool OrdemCompraApuracaoFechada(qint64 idOrdemCompraGado);
// The technical note's date for an MDF-e (01/01/2021 when the MDF-e does not exist).
QDate ValidadeNotaTecnica(const QString& nota, const QString& versao, qint64 idMDFe, const QString& ambiente);
// Note 2021.001 version 1.01 is in force for the MDF-e (its date after 01/01/2021, not after the
// server's date).
bool NotaTecnica2021Vigente(qint64 idMDFe, const QString& ambiente);
// The profile of a point-of-sale order category, on the point-of-sale connection (empty when none).
QString PerfilCategoriaPedidoPDV(db::Database& pdv, qint64 categoria);

// --- Point-of-sale lookups, on the point-of-sale connection the caller hands in ---
// The company of a coupon (0 when there is none).
int empresaDoCupom(db::Database& pdv, qint64 idCupom);
// The coupon's document model code (empty when none).
QString ModeloDocumentoCupom(db::Database& pdv, qint64 idCupom);

// The billing-date check of every normal-emission invoice of the loading list (`forma_emissao`,
// `DATA_SAIDA_ENTRADA`), only when the control is on (parametro 1). The list's cursor is put
// back where it was, whatever the outcome.
void ValidarDataFaturamentoRomaneio(db::DataSet& romaneio, int parametro, const QDate& dataFaturamento,
                                    int codigoEmpresa);

// The loading list has an order item with batches whose entry current-account product is a
// material with an EFD item type.
bool RomaneioPossuiLote(qint64 sequencialRomaneio);
// After a document of a send: its number, series and access key as the database now holds them,
// written into the sent documents' current row and into the visible sheet's row of that invoice
// (when it lists it), both posted; then the screen is painted. Nothing when the invoice is gone.
void AtualizaNumeracaoNFe(db::DataSet& enviados, db::DataSet* abaAtiva);

// --- Print preferences of the user ---
struct PreferenciasImpressao {
    qint64 idEntidade = 0; // the user's entity (0: the user has none)
    qint64 id = 0;         // the preference row (0: none yet)
    int utilizaImpressaoEdoc = 0;
    QString impressora;
};
PreferenciasImpressao LePreferenciasImpressao();
// Written once on close: ticked with a chosen printer keeps it; unticked clears it. A user without
// a row gets a new one from the sequence; committed at once.
void GravaPreferenciasImpressao(PreferenciasImpressao& p, bool utiliza, const QString& impressora);

// --- NF-e text additions ---
void AdicionaAutorizadosXML(QStringList& tx2, qint64 idNota);
void AdicionaExportacaoItem(QStringList& tx2, qint64 idItem);
void AdicionaDetExport(QStringList& tx2, qint64 idItem);

} // namespace brexa::edocs
