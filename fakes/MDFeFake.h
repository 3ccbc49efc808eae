#pragma once
// The MDF-e side of the fake e-document manager: it reads the requests as the manager does, takes
// a lot's TX2 text apart per manifest, keeps each manifest's state by key and answers the send,
// query (fields as asked, XML, cancellation XML), resolve, discard, status, mode, cancellation,
// closing, driver inclusion, e-mail, XML and print requests. Event sequence numbers are recorded;
// a second event of one type and number is refused as the authority does.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QJsonObject;

namespace brexa::fakes {

struct DesfechoMDFe {
    enum class Tipo { Autoriza, Rejeita, Denega, Contingencia, Excecao };
    Tipo tipo = Tipo::Autoriza;
    QString cStat;
    QString motivo;
    QString classe;
};

// One manifest of a lot: its lines from "incluirenviMDFe" to the next one.
struct ManifestoTX2 {
    QString chave; // from id_3 ("MDFe" + key)
    QStringList linhas;
    QString valor(const QString& nome) const;
};
struct LoteMDFeTX2 {
    QString idLote;
    QStringList linhas;
    QList<ManifestoTX2> manifestos;
};
LoteMDFeTX2 LeTX2MDFe(const QString& texto);

class MDFeFake {
public:
    QString delimitador = QStringLiteral("|");
    QString ambiente = QStringLiteral("Homologação");
    QString modo = QStringLiteral("Normal");
    bool numeracaoAutomatica = false;
    DesfechoMDFe padrao;
    QHash<QString, DesfechoMDFe> porChave;
    // Cancellations refused with this status and reason (empty: accepted with 135).
    QString recusaCancelamento;
    // The name of the exception for a key the service holds no manifest for.
    static constexpr const char* kSemHandle = "EspdManMDFeHandleNotFoundException";
    // Reads {"delimitador", "modo", "padrao": desfecho, "documentos": {key: desfecho}}.
    void carrega(const QJsonObject& o);

    bool trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
               const QByteArray& corpo, QByteArray* resposta);

    struct Evento {
        QString tipo; // "cancela", "encerra", "inccond"
        QString chave;
        int sequencia = 0;
        QHash<QString, QString> campos; // as decoded
    };
    struct Estado {
        QString lote;
        QString situacao;
        QString cStat;
        QString motivo;
        QString protocolo;
        QString dataAutorizacao;
        QString numero;
        QString serie;
        QString xml;
        QString xmlCancelamento;
        QString dataCancelamento;
        QString protocoloCancelamento;
        QString dataEncerramento;
        QString protocoloEncerramento;
    };
    QList<LoteMDFeTX2> lotes;
    QHash<QString, Estado> documentos;
    QList<Evento> eventos;
    QStringList descartes;
    QList<QHash<QString, QString>> emails;

private:
    QString linhaConsulta(const QString& chave, const QStringList& campos) const;
    int m_protocolo = 0;
};

} // namespace brexa::fakes
