#pragma once
// The NF-e road of the document manager, apart from its screen: the selected notes, the lot
// and single sends, the answers applied to the invoices, the query by key, resolve and discard,
// the situation setters (each with its own commit), the service status and the mode change.
// The form owns one, hands it the client of the visible sheet's company, the chosen mode and
// reason, and a log; tests drive it against the fake manager and the stand-in database.
#include "ClienteManagerEdoc.h"
#include "RetornoNFe.h"
#include "TX2NFe.h"

#include "U_BREXA.h"
#include "db/database.h"

#include <QList>
#include <QString>

#include <functional>

namespace brexa::edocs {

// One selected invoice (a row of Q_NFeSelecionada).
struct NotaSelecionada {
    qint64 id_nota_fiscal = 0;
    QString numero_documento;
    QString serie;
    QString situacao;
    QString chave_acesso;
    int forma_emissao = 1;
    int tipo_documento = 1;
    int codigo_empresa = 0;
};

// A moment of billing that other roads hang their steps on (the slips after authorisation, the
// carrier e-mail, trips, card capture...): the invoices of the command, the session and the log.
// A step run before the send may take an invoice out of `notas`; what is left is sent.
struct EtapaFaturamento {
    db::Database& db;
    QList<NotaSelecionada> notas;
    std::function<void(const LinhaLog&)> log;
};
using PassoFaturamento = std::function<void(EtapaFaturamento&)>;

// The steps of each moment, run in the order they were added. The NF-e road, and the roads that
// bill as it does (NFS-e), run them; the module adds them when it loads.
struct EtapasFaturamento {
    QList<PassoFaturamento> antesEnvio;
    QList<PassoFaturamento> aposEnvio;
    QList<PassoFaturamento> aposResolucao;
    QList<PassoFaturamento> aposCancelamento;
    QList<PassoFaturamento> aposReenvioEmail;
};
EtapasFaturamento& etapasFaturamentoNFe();

// Runs the steps of one moment. A step's failure is its own red line and does not stop the road
// nor the steps after it: the documents are already at the authority.
void ExecutaEtapasFaturamento(const QList<PassoFaturamento>& passos, EtapaFaturamento& etapa);

class RoteiroNFe {
public:
    using Log = std::function<void(const LinhaLog&)>;
    RoteiroNFe(ClienteManagerEdoc& cliente, Log log);

    // The mode chosen in the list and its reason; the sheet the answers belong to.
    TFormaEmissao forma;
    AbaDocumento aba = AbaDocumento::NFe;
    bool abaOrdemCompra = false;
    ContextoTX2NFe contextoTX2;

    // --- Selection (IN-list key 1; key 10 emptied) ---
    static QString SqlNFeSelecionada();
    static QString SqlForaDaRegra();
    QList<NotaSelecionada> selecionarNFe(const QList<qint64>& ids);
    // The send ("E") or resolve ("R") checks on the current selection; the refusal's text.
    std::optional<QString> ValidaSelecaoEnvioNFe(const QString& operacao,
                                                 const QList<NotaSelecionada>& notas);

    // --- Setters: each commits its own change ---
    void SetaNFeEmProcessamento(qint64 id);
    void SetaNFeDigitacao(qint64 id);
    void SetaNFeAutorizada(const TRetornoManager& r);
    void SetaNFeDenegada(qint64 id);
    void ValidaRegraTransportadora(qint64 id);
    void SetaFormaEmissaoNota(qint64 id, int formaEmissao);
    // One note's text; a refused payment code puts the note back in typing first.
    void montaTX2(TNFe& nfe);
    void GravaXMLNFe(const TRetornoManager& r);

    // --- Service ---
    void DescartaNFe(const QString& chave, qint64 id);
    TRetornoManager ConsultaNFe(const QString& chave, double id);
    TRetornoManager ProcessaRetornoManager(qint64 id, const QString& chave, const QString& retorno,
                                           const QString& formaEmissao, bool consultar);
    void AplicaRetornoNFe(const TRetornoManager& r, bool reenviar);
    TRetornoManager EnviaLoteNFe(const QList<NotaSelecionada>& notas);
    TRetornoManager EnviaNFe(qint64 id, const QString& chave);
    void ResolveNFe(qint64 id, const QString& chave);
    // The whole commands, with their checks and red lines.
    void EnviaNFeFacade(const QList<NotaSelecionada>& notas);
    void resolverNFeFacade(const QList<NotaSelecionada>& notas);

    // Status (the parsed answer) and mode change (the informative text to show).
    StatusServico AtualizaStatusNFe();
    QString AlteraModoNFe(const QString& descricao);

    // Description of a situation letter, as the database gives it.
    static QString DescricaoSituacao(const QString& letra);

private:
    void exec(const QString& sql, const std::function<void(db::Query&)>& binds, const QString& prefixoErro);
    void log(const QString& texto, CorLog cor = CorLog::Preto) const {
        if (m_log) m_log({texto, cor});
    }

    ClienteManagerEdoc& m_cliente;
    Log m_log;
};

// The manager's roads write each statement through the shared unit-of-work helper.
using core::ExecutaGravando;

} // namespace brexa::edocs
