#pragma once
// The NF-e side of the fake e-document manager: it reads the requests as the manager does (the
// raw target's query and the form body split into name=value at the first "=" and decoded once),
// takes the TX2 text of a lot apart, keeps each document's state and answers per key from a
// script: authorise, reject with a status code and reason, deny, stay processing, EPEC 124,
// FS-DA 999 or an exception class. Unknown paths are left to the server (404).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QJsonObject;

namespace brexa::fakes {

// The name=value pairs of a query or form body, each value decoded once ("+" a blank, "%XX" a
// byte, UTF-8); a pair without "=" has an empty value.
QList<QPair<QString, QString>> CamposFormulario(const QByteArray& texto);
QString CampoFormulario(const QList<QPair<QString, QString>>& campos, const QString& nome);
// The manager's one-line form (e-mail, NFS-e export): the whole body decoded once as one value,
// then split at CR LF into name=value lines (cut at the first "="). A body sent as an ordinary
// form ("a=1&b=2") reads as one field.
QList<QPair<QString, QString>> CamposLinhaUnica(const QByteArray& corpo);

// One document of a TX2 text: its lines between INCLUIR and SALVAR.
struct DocumentoTX2 {
    QString chave; // from ID_A03 ("NFe" + key)
    QStringList linhas;
};
struct LoteTX2 {
    QString numeroLote;
    bool ignorarModo = false;
    QStringList linhas; // the whole text, line by line
    QList<DocumentoTX2> documentos;
};
LoteTX2 LeTX2(const QString& texto);

struct DesfechoNFe {
    enum class Tipo { Autoriza, Rejeita, Denega, Processando, Epec124, Fsda999, Excecao };
    Tipo tipo = Tipo::Autoriza;
    QString cStat;            // Rejeita
    QString motivo;           // Rejeita, Excecao (its message)
    QString classe;           // Excecao: the exception class
    bool perdeHandle = false; // resolve answers EspdManNFeHandleNotFoundException
};

class NFeFake {
public:
    QString delimitador = QStringLiteral("|");
    QString ambiente = QStringLiteral("Homologação");
    QString modo = QStringLiteral("Normal");
    bool numeracaoAutomatica = false;
    DesfechoNFe padrao;
    QHash<QString, DesfechoNFe> porChave;
    // Reads {"delimitador", "modo", "padrao": desfecho, "documentos": {key: desfecho}}, a
    // desfecho being {"tipo": "autoriza"|"rejeita"|"denega"|"processando"|"epec124"|"fsda999"|
    // "excecao", "cstat", "motivo", "classe", "perde_handle"}.
    void carrega(const QJsonObject& o);

    // Answers a request of /ManagerAPIWeb/nfe/...; false when the path is not one of the NF-e
    // requests the fake knows.
    bool trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
               const QByteArray& corpo, QByteArray* resposta);

    // What the fake saw and holds.
    QList<LoteTX2> lotes;
    struct Estado {
        QString lote;
        QString situacao; // AUTORIZADA, REJEITADA, DENEGADA, PROCESSANDO, RECEBIDA, REGISTRADA
        QString cStat;
        QString motivo;
        QString protocolo;
        QString dataAutorizacao;
        QString numero;
        QString serie;
        QString xml;
        bool handle = true;
    };
    QHash<QString, Estado> documentos;
    QStringList modosPedidos;

    // The value of one field a query asks of a document (the name in any case; "" for a field
    // the fake does not keep); the XML wrapped as the service stores it.
    static QString CampoConsulta(const Estado& e, const QString& chave, const QString& campo);
    // The status text, whose layout is its own whatever the answers' delimiter.
    static QString TextoStatus(const QString& ambiente, const QString& modo, qsizetype enviados);

private:
    void recebe(const DocumentoTX2& d, const QString& lote, bool ignorarModo);
    QString linhaConsulta(const QString& chave, const QStringList& campos) const;
    int m_protocolo = 0;
};

} // namespace brexa::fakes
