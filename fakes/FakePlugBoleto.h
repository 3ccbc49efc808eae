#pragma once
// A fake slip-registration service on the e-document fake's server base, in two servers that
// share one state: the API (registration, queries, print requests) and the print-download host.
// Every request must carry the software house's CNPJ and token (403 otherwise). Slips are kept
// with their situation; registrations answer from a script (an id, 200 with "_falha", 400 when
// "CedenteContaNumero" is empty, any status, a reply without its fields); a print request gives a
// protocol whose download is a small PDF, or a not-ready body while the slips are not ready.
#include "FakeManagerEdoc.h"

#include <QMap>
#include <QQueue>
#include <QStringList>

#include <memory>

namespace brexa::fakes {

struct EstadoPlugBoleto {
    enum class Resposta { Sucesso, Falha200, Status, SemCampos };
    struct Roteiro {
        Resposta resposta = Resposta::Sucesso;
        int status = 200;
        QString idintegracao; // empty: the fake makes one
    };
    struct Boleto {
        QString situacao = QStringLiteral("EMITIDO");
        QString motivo;
        bool falhaNaImpressao = false; // a print request of it answers "FALHA" whatever its situation
        QByteArray corpo;              // the title object as registered
    };

    QByteArray cnpjSh = "11222333000181";
    QByteArray tokenSh = "0123456789abcdef0123456789abcdef";
    QQueue<Roteiro> roteiro; // one entry per registration; empty: success
    QMap<QString, Boleto> boletos;
    QMap<QString, QStringList> protocolos; // protocol -> ids
    bool impressaoPronta = true;
    int proximo = 1;
};

class FakePlugBoleto : public FakeManagerEdoc {
    Q_OBJECT
public:
    explicit FakePlugBoleto(std::shared_ptr<EstadoPlugBoleto> estado, QObject* parent = nullptr)
        : FakeManagerEdoc(parent), m_estado(std::move(estado)) {}
    EstadoPlugBoleto& estado() { return *m_estado; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void json(QTcpSocket* socket, int status, const QByteArray& corpo);
    std::shared_ptr<EstadoPlugBoleto> m_estado;
};

} // namespace brexa::fakes
