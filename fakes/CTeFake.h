#pragma once
// The CT-e side of the fake e-document manager: it reads the CT-e lot as the manager does (the
// lot header when the layout has one, each CT-e from "incluirCTe" to the next), keeps each
// CT-e's state and answers per key from a script: authorise, reject, deny, stay processing, an
// exception; resolve may answer the authority's paused service (108 or 109) or a lost handle.
// The lot query by lot number, the query by key (the cancellation XML too), discard, the XML,
// the status, the mode and the configuration. Unknown paths are left to the server (404).
#include "NFeFake.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QJsonObject;

namespace brexa::fakes {

struct LoteCTe {
    QString numeroLote; // "" when the lot has no header (layout 4.00)
    QString versao;
    QStringList linhas;
    QList<DocumentoTX2> documentos;
};
LoteCTe LeTX2CTe(const QString& texto);

struct DesfechoCTe {
    enum class Tipo { Autoriza, Rejeita, Denega, Processando, Excecao };
    Tipo tipo = Tipo::Autoriza;
    QString cStat;
    QString motivo;
    QString classe;
    bool perdeHandle = false;
    // The resolve answers the authority's paused service: "108" or "109" ("" for none).
    QString paralisado;
};

class CTeFake {
public:
    QString delimitador = QStringLiteral("|");
    QString ambiente = QStringLiteral("Homologação");
    QString modo = QStringLiteral("Normal");
    bool numeracaoAutomatica = false;
    DesfechoCTe padrao;
    QHash<QString, DesfechoCTe> porChave;
    // Reads {"delimitador", "modo", "padrao": desfecho, "documentos": {key: desfecho}}, a desfecho
    // being {"tipo": "autoriza"|"rejeita"|"denega"|"processando"|"excecao", "cstat", "motivo",
    // "classe", "perde_handle", "paralisado"}.
    void carrega(const QJsonObject& o);

    bool trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
               const QByteArray& corpo, QByteArray* resposta);

    // The CT-e is cancelled at the authority (protocol, date and event XML), as a cancellation
    // through the manager leaves it.
    void cancela(const QString& chave);

    QList<LoteCTe> lotes;
    struct Estado : NFeFake::Estado {
        QString protocoloCancelamento;
        QString dataCancelamento;
        QString xmlCancelamento;
    };
    QHash<QString, Estado> documentos;
    QStringList modosPedidos;
    QStringList resolvidos;
    QStringList descartados;

private:
    void recebe(const DocumentoTX2& d, const QString& lote);
    QString linhaConsulta(const QString& chave, const QStringList& campos) const;
    int m_protocolo = 0;
};

} // namespace brexa::fakes
