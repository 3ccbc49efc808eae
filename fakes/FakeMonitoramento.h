#pragma once
// A fake of the trip-monitoring SOAP service on the e-document fake's server base: it reads each
// ImportarViagem and CancelarViagem envelope, checks Login and Senha, keeps every trip it was sent
// (as "path=value" lines, in document order) and answers per manifest (or per trip to cancel):
// an Id and a Mensagem, a fault, a late answer, a dropped connection. The recording keeps each
// request whole, with the password masked. Scripted rules of the base answer first.
#include "FakeManagerEdoc.h"

#include <QHash>
#include <QStringList>

namespace brexa::fakes {

class FakeMonitoramento : public FakeManagerEdoc {
    Q_OBJECT
public:
    struct Resposta {
        int id = 0;           // 0: the next trip number the fake hands out
        QString mensagem = QStringLiteral("Viagem importada com sucesso");
        QString falha;        // non-empty: a soap:Fault with this text (HTTP 500)
        RespostaFake::Modo modo = RespostaFake::Modo::Responde;
        int atrasoMs = 0;
    };

    explicit FakeMonitoramento(QObject* parent = nullptr) : FakeManagerEdoc(parent) {}

    static QByteArray caminho() { return "/sivirafull/Service.asmx"; }
    // The Login and Senha the service accepts (empty: any).
    void defineCredenciais(const QString& login, const QString& senha) {
        m_login = login;
        m_senha = senha;
    }
    // The answer for manifest `identificador` (ImportarViagem) or trip `idViagem` (CancelarViagem).
    void defineRespostaViagem(const QString& identificador, const Resposta& r) { m_viagens[identificador] = r; }
    void defineRespostaCancelamento(int idViagem, const Resposta& r) { m_cancelamentos[idViagem] = r; }
    void limpaRespostas() {
        m_viagens.clear();
        m_cancelamentos.clear();
    }

    // Every trip received, as "Viagem/Entregas/Entrega[1]/Codigo=..." lines.
    const QList<QStringList>& viagens() const { return m_recebidas; }
    // Every cancellation received: "IdViagem|Identificador|Cnpj|Anomalia".
    const QStringList& cancelamentos() const { return m_cancelamentosRecebidos; }
    void limpaRecebidas() {
        m_recebidas.clear();
        m_cancelamentosRecebidos.clear();
    }

    // An element tree as "path=value" lines (list items numbered from 1), as viagens() keeps them.
    static QStringList linhasXml(const QByteArray& xml, const QString& raiz, QString* erro = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    QByteArray corpoRegistrado(const QByteArray& corpo) const override;

private:
    void respondeSoap(QTcpSocket* socket, const QString& operacao, const Resposta& r, int id,
                      const QString& identificador);
    QString m_login, m_senha;
    QHash<QString, Resposta> m_viagens;
    QHash<int, Resposta> m_cancelamentos;
    QList<QStringList> m_recebidas;
    QStringList m_cancelamentosRecebidos;
    int m_proximaViagem = 70001;
};

// A fake of the traceability service's SOAP operation `xml` (LeitorCarnesWS), which the stand-in
// delivery library posts each order to: it keeps every order's XML and answers the scripted text
// (by default a receipt; one holding "FALHA", an empty body, or a late answer on demand). The
// recording masks the password.
class FakeLeitorCarnes : public FakeManagerEdoc {
    Q_OBJECT
public:
    explicit FakeLeitorCarnes(QObject* parent = nullptr) : FakeManagerEdoc(parent) {}
    static QByteArray caminho() { return "/LeitorCarnesWS"; }
    // The answer's text; a null text answers an empty body.
    void defineResposta(const QString& texto, RespostaFake::Modo modo = RespostaFake::Modo::Responde, int atrasoMs = 0) {
        m_resposta = texto;
        m_modo = modo;
        m_atraso = atrasoMs;
    }
    // Each order as the service received it: its XML, codigoEmpresa and whether the password matched.
    struct Recebido {
        QString xml, codigoEmpresa;
        bool senhaConfere = false;
    };
    const QList<Recebido>& recebidos() const { return m_recebidos; }
    void limpaRecebidos() { m_recebidos.clear(); }
    void defineSenha(const QString& senha) { m_senha = senha; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    QByteArray corpoRegistrado(const QByteArray& corpo) const override;

private:
    QString m_resposta = QStringLiteral("Pedido recebido com sucesso");
    RespostaFake::Modo m_modo = RespostaFake::Modo::Responde;
    int m_atraso = 0;
    QString m_senha;
    QList<Recebido> m_recebidos;
};

} // namespace brexa::fakes
