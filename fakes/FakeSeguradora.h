#pragma once
// A fake of the insurer's registration SOAP service (averbaCTe20 at /index.soap) on the
// e-document fake's server base: it reads each envelope (usuario, senha, codatm, xmlCTe), keeps
// what it received with the password masked, and answers per CT-e key found in the XML:
// registered, registered in test mode, error 001 (already registered), another error, a SOAP
// Fault, or a body that is not XML.
#include "FakeManagerEdoc.h"

#include <QHash>
#include <QStringList>

namespace brexa::fakes {

class FakeSeguradora : public FakeManagerEdoc {
    Q_OBJECT
public:
    enum class Tipo { Averbado, AverbadoMinusculo, Teste, Erro001, Erro, Fault, NaoXML };
    explicit FakeSeguradora(QObject* parent = nullptr) : FakeManagerEdoc(parent) {}
    static QByteArray caminho() { return "/index.soap"; }

    void defineResposta(const QString& chave, Tipo tipo) { m_respostas[chave] = tipo; }
    Tipo padrao = Tipo::Averbado;
    // An answer without date (the server's date is recorded).
    bool semData = false;

    struct Envio {
        QString usuario, codatm, xmlCTe, acao;
        bool senhaConfere = false;
    };
    QList<Envio> envios;
    QString senhaEsperada;
    // The protocol numbers handed out, in order.
    QStringList protocolos;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    QByteArray corpoRegistrado(const QByteArray& corpo) const override;

private:
    QHash<QString, Tipo> m_respostas;
    int m_protocolo = 0;
};

} // namespace brexa::fakes
