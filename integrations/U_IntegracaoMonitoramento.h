#pragma once
// Trip monitoring: a billed loading manifest sent as one trip (its stops, their invoices and the
// invoice lines) and its cancellation, each outcome recorded on the manifest with the text copies
// of the request and the reply. One manifest per call; every outcome comes back in the message,
// nothing is raised and nothing is shown. The service's password is read from the company's
// settings and never written anywhere: not in a copy, a message or a log.
#include "ClienteHttpJson.h"
#include "MensagensMonitoramento.h"

#include <QColor>
#include <QString>
#include <QUrl>

#include <memory>

class QTextEdit;

namespace brexa::integrations {

// The service's proxy: the two operations the module calls, each raising ErroIntegracao with a
// clear text when the road fails, the reply is not understood or the service answers a fault.
class SiviraFullWebServiceSoap {
public:
    SiviraFullWebServiceSoap(QUrl endereco, ClienteHttpJson* cliente, std::unique_ptr<ClienteHttpJson> proprio);
    RegistroSoap ImportarViagem(const QString& login, const QString& senha, const RegistroSoap& viagem);
    RegistroSoap CancelarViagem(const QString& login, const QString& senha, qint32 idViagem,
                                const QString& identificador, const QString& cnpj, const QString& anomalia);
    const QUrl& endereco() const { return m_endereco; }
    // The service description's place, service and port (with the description flag).
    QString localDescricao, servico, porta;

private:
    RegistroSoap chama(TServico servico, const QByteArray& envelope);
    QUrl m_endereco;
    ClienteHttpJson* m_cliente;
    std::unique_ptr<ClienteHttpJson> m_proprio;
};

// The proxy aimed at `endereco` (empty: the provider's default address; with `usaDescricao`, its
// service description). `cliente` is used when given, else one is made that lives with the proxy.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool usaDescricao, const QString& endereco,
                                                                      ClienteHttpJson* cliente = nullptr);

// Sends manifest `romaneio` of company `empresa`. `protocolo` is the reply's Id, or -1 when
// nothing was sent (or an accepted trip could not be recorded: the message names its number).
void EnviaViagemMonitoramento(QString& xmlEnvio, QString& xmlRetorno, int& protocolo, qint64 empresa,
                              qint64 romaneio, bool grava, QString& mensagem);
// Cancels trip `idViagem`; `identificador` is the manifest's number, which finds its row.
void CancelaViagemMonitoramento(int idViagem, const QString& identificador, const QString& cnpj, qint64 empresa,
                                QString& xmlRetorno, int& protocolo, bool grava, QString& mensagem);

// Fills `viagem` from manifest `romaneio` (with its transshipment manifests). Raises
// ErroIntegracao when the manifest is not found with its company, city, region and settings.
void MontaViagem(RegistroSoap& viagem, qint64 romaneio);
// The outcome of a send on the manifest, in one unit of work on the host session.
void GravaEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int protocolo, qint64 romaneio);
// A cancellation accepted (protocol above 0) on the manifest; a refused one leaves the row.
void GravaCancelamentoMonitoramento(int protocolo, qint64 romaneio);

// A progress line in the manager's log: bold unless black, shown at once.
void AdicionaLinhaLog(QTextEdit* caixa, const QString& linha, const QColor& cor);

// Every statement of the unit, for the tests that prepare them.
QStringList sqlMonitoramento();

// The clerk's text of a failure of an integration step: the integration's own text, the
// database's message, or the exception's.
QString TextoDaFalha(const std::exception& e);

} // namespace brexa::integrations
