#pragma once
// The NFS-e side of the fake e-document manager. Its documents live in the service's own table
// "TspdNFSe" of a database it owns (libpq settings given at start), so a key written there by the
// module's key dialog is what the next resolve reads. It reads requests as the manager does (the
// query and form body split into name=value and decoded once; the e-mail's one-line form decoded
// whole and split at CR LF) and answers an NFS-e query by the NFS-e field list of the request
// ("Campos"): nprotocolo, idintegracao, motivo, situacao, envemail, email, dtCancelamento,
// dtAutorizacao, nrps, serie, nprotcanc — not by the NF-e positions.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct pg_conn;

namespace brexa::fakes {

struct RequisicaoRegistrada;

// One RPS of a batch text: its lines from INCLUIRRPS up to the next one.
struct RpsTX2 {
    QString numero;
    QString serie;
    QString idIntegracao;
    QStringList linhas;
};
struct LoteNFSe {
    QStringList cabecalho; // the lines before the first RPS
    QList<RpsTX2> rps;
};
LoteNFSe LeLoteNFSe(const QString& texto);

class NFSeFake {
public:
    NFSeFake();
    ~NFSeFake();
    NFSeFake(const NFSeFake&) = delete;
    NFSeFake& operator=(const NFSeFake&) = delete;

    // Opens the service's database and makes "TspdNFSe" when missing; false with `erro` set.
    bool conecta(const QString& conninfo, QString* erro = nullptr);

    QString delimitador = QStringLiteral("|");
    // What the town does with an RPS: "AUTORIZADA" (it returns the key), "REJEITADA" (it does not:
    // the key is typed by hand), "PENDENTE", "DENEGADA"; by RPS number, else the default.
    QString desfechoPadrao = QStringLiteral("AUTORIZADA");
    QHash<QString, QString> desfechoPorRps;

    // Answers a request of /ManagerAPIWeb/nfse/...; false when the path is not one it knows.
    bool trata(const RequisicaoRegistrada& r, QByteArray* resposta);

    // What the fake saw.
    QList<LoteNFSe> lotes;
    QList<QList<QPair<QString, QString>>> emails;
    QStringList descartados; // handles
    QStringList resolvidos;  // handles

    // A row of "TspdNFSe" by handle as name -> text (empty when absent).
    QHash<QString, QString> registro(const QString& handle) const;
    // Adds a record directly (an RPS sent by an earlier session); its handle.
    QString insere(const QString& cnpj, const QString& idIntegracao, const QString& nrps, const QString& serie,
                   const QString& situacao);

private:
    bool responde(const RequisicaoRegistrada& r, QByteArray* resposta);
    QString linhas(const QString& condicao, const QStringList& valores, const QStringList& campos) const;
    QString exec(const QString& sql, const QStringList& valores) const;

    pg_conn* m_conn = nullptr;
};

} // namespace brexa::fakes
