#pragma once
// The NFS-e road of the document manager, apart from its screen: the selected service invoices,
// the batch of RPS with the existing-RPS road and the town's key typed by hand, resolve by
// integration id and then by RPS, discard at the service, e-mail and its re-send. Situations
// move through the NF-e road's setters (each with its own commit). The form owns one, hands it
// the client of the company, its settings and a log; tests drive it against the fake manager.
#include "ClienteManagerEdoc.h"
#include "RegrasNFSe.h"
#include "RoteiroNFe.h"
#include "TX2NFSe.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace brexa::edocs {

// One selected service invoice.
struct NotaNFSe {
    qint64 id_nota_fiscal = 0;
    QString numero_documento;
    QString serie;
    QString situacao;
    qint64 id_entidade_dest = 0;
    QString nome_dest;
};

class RoteiroNFSe {
public:
    using Log = RoteiroNFe::Log;
    RoteiroNFSe(ClienteManagerEdoc& cliente, const ParametrosEdoc& parametros, Log log);

    // The clerk types the town's key of a rejected RPS (the key dialog, modal); the number is the
    // RPS the service holds rejected.
    std::function<void(const QString& numero)> informaChave;
    // A warning and a yes/no question of the e-mail re-send.
    std::function<void(const QString&)> aviso;
    std::function<bool(const QString&)> pergunta;
    // The printer list shows its first entry.
    bool impressoraNaPrimeira = true;

    // --- Selection (IN-list key 1) and its checks ---
    static QString SqlNFSeSelecionada();
    QList<NotaNFSe> selecionarNFSe(const QList<qint64>& ids);
    std::optional<QString> validaSelecao(const QString& operacao, const QList<NotaNFSe>& notas);

    // What the status shows (nothing is asked of the service).
    StatusNFSe consultarStatusNFSe() const;

    // --- Commands ---
    void enviarNFSe(const QList<NotaNFSe>& notas);
    void resolverNFSe(const QList<NotaNFSe>& notas);
    void gerenciaReenvioemailsNFSe(const QList<NotaNFSe>& apartirDaAtual);
    void gerenciaEnvioemailsNFSe(const QList<NotaNFSe>& notas);

    // --- Steps ---
    void enviarLoteNFSe(const QList<NotaNFSe>& notas);
    void resolverLoteNFSe(const QList<NotaNFSe>& notas);
    void processarRetornoNFSe(const TRetornoManager& r);
    void descartarNFSe(qint64 id);
    QString buscarHandleNFSe(qint64 id);
    QString consultarNFSeHandle(const QString& handle);
    QString consultarNFSeIntegracao(qint64 id);
    QString consultarNFSeRps(const QString& numero, const QString& serie);
    QString consultarNFSeExistente(const QString& linha);
    void enviarEmailNFSe(qint64 id, qint64 idEntidade, const QString& numero, const QString& nome);

    // The ids of the invoices the last batch carried.
    const QList<qint64>& enviadas() const { return m_enviadas; }

private:
    // Claims a typing invoice for this batch ('D' to 'P', committed); false when another clerk's
    // batch took it first.
    bool tomaParaLote(qint64 id);
    void atualizaNumeracao(NotaNFSe& n);
    // Reads an answer line and applies it to an invoice of `ids` (an answer naming another
    // invoice changes nothing).
    void aplicaLinha(const QString& linha, const QSet<qint64>& ids, qint64 idPadrao);
    void log(const QString& texto, CorLog cor = CorLog::Preto) const {
        if (m_log) m_log({texto, cor});
    }

    ClienteManagerEdoc& m_cliente;
    ParametrosEdoc m_parametros;
    Log m_log;
    RoteiroNFe m_nfe;
    QList<qint64> m_enviadas;
};

} // namespace brexa::edocs
