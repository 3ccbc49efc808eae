#pragma once
// The CT-e road of the document manager, apart from its screen: the selected CT-e, the lot send,
// the answers applied to the CT-e (every setter commits its own change; a denial and a
// cancellation inside the replication switch), the query by key, resolve and discard, the
// cancellation answer, the service status, the configured mode and the mode change. The screen
// (or a test) hands it the client of the sheet's company, the chosen mode and reason, and a log.
#include "ClienteManagerEdoc.h"
#include "RetornoCTe.h"
#include "TX2CTe.h"

#include "db/database.h"
#include "db/query.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace brexa::edocs {

// One selected CT-e (a row of Q_CTeSelecionado).
struct CTeSelecionado {
    qint64 id_cte = 0;
    QString numero_documento;
    QString serie;
    QString especie;
    QString situacao;
    QString chave_acesso;
    int forma_emissao = 1;
    bool emitidoForaSistema = false;
};

class RoteiroCTe {
public:
    using Log = std::function<void(const LinhaLog&)>;
    RoteiroCTe(ClienteManagerEdoc& cliente, Log log);

    // The mode chosen in the list and its reason.
    TFormaEmissao forma;
    ContextoTX2CTe contextoTX2;
    // The cargo-insurance registration of a selection, run after a send and a resolve.
    std::function<void(const QList<CTeSelecionado>&)> registraSeguro;

    // --- Selection (IN-list key 1) ---
    static QString SqlCTeSelecionado();
    static QList<CTeSelecionado> selecionarCTe(const QList<qint64>& ids);
    // Send ("E": every CT-e in typing) and resolve ("R": in processing) checks; the refusal.
    static std::optional<QString> ValidaSelecaoEnvioCTe(const QString& operacao, const QList<CTeSelecionado>& ctes);

    // --- Setters: each commits its own change ---
    void GravaFormaEmissaoCTe(TCTe& cte, const QString& motivo);
    void SetaCTeEmProcessamento(qint64 id);
    void setarSituacaoCTeDigitacao(qint64 id);
    void SetaCTeAutorizado(const TRetornoManager& r);
    void setarSituacaoCTeDenegado(qint64 id);
    void setarSituacaoCTeCancelado(qint64 id, const QString& chave, const QString& tipo);
    void GravaXMLCTe(const TRetornoManager& r);
    // The cancellation answer of the CT-e: its status code; refused unless 101 or 135; on
    // acceptance the CT-e records protocol, justification, user and 'C'.
    QString validaRetornoCancelamentoCTe(const QString& retorno, qint64 id, const QString& justificativa);

    // --- Checks before a CT-e joins the lot (vehicles and ICMS tags), logged ---
    bool VerificaVeiculosCTe(const QString& numero, qint64 id);

    // --- Service ---
    TRetornoManager ConsultaCTe(const QString& chave, double id);
    QString BuscaXMLCancelamentoCTe(const QString& chave);
    void DescartaCTe(const QString& chave);
    void AplicaRetornoCTe(const TRetornoManager& r, bool resolvendo);
    TRetornoManager EnviaLoteCTe(const QList<CTeSelecionado>& ctes);
    std::optional<TRetornoManager> ResolveCTe(qint64 id, const QString& chave);
    // The commands with their checks and red lines.
    void EnviaCTe(const QList<CTeSelecionado>& ctes);
    void ResolveCTes(const QList<CTeSelecionado>& ctes);

    StatusCTe ConsultaStatusCTe();
    // The mode change; the informative text to show.
    QString AlteraModoCTe(const QString& descricao);
    ModoConfiguradoCTe retornaModoCTe();

private:
    void exec(const QString& sql, const std::function<void(db::Query&)>& binds, const QString& erro);
    void execReplicando(const std::function<void(db::Database&)>& corpo, const QString& erro);
    void log(const QString& texto, CorLog cor = CorLog::Preto) const {
        if (m_log) m_log({texto, cor});
    }
    QString chaveCodificada(const QString& chave) const;

    ClienteManagerEdoc& m_cliente;
    Log m_log;
};

} // namespace brexa::edocs
