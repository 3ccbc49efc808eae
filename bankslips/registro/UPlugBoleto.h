#pragma once

// The client of the outside slip-registration service: registers receivable titles as slips,
// fetches and stores each registered slip's PDF, and prints or opens one combined PDF of several
// slips. Every call opens its own HTTP client and keeps no state between calls.

#include "bankslips/registro/UDeDadosParaJSON.h"
#include "integrations/ClienteHttpJson.h"

#include <QColor>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QTextEdit;

namespace brexa::db {
class DataSet;
}

namespace brexa::bankslips {

// The service's settings, from "notasentrada.ini" beside the host, section [PlugBoleto]:
// CnpjSH, TokenSH (a secret: never shown, logged or written anywhere by the module), EnderecoApi
// and EnderecoImpressao (scheme and host; https is verified; the installation starts with the
// service's test environment there). The "cnpj-cedente" header is not a
// setting: each request names the company of the title it carries.
struct ConfiguracaoPlugBoleto {
    QString CnpjSH;
    QString TokenSH;
    QUrl EnderecoApi;
    QUrl EnderecoImpressao;

    static ConfiguracaoPlugBoleto DaInstalacao();
};

// What the operations need from outside: the settings, the fixed waits before a print is
// downloaded (5000 ms single, 6000 ms combined; tests put a sleeper of their own) and the HTTP
// client's time limit.
struct AmbientePlugBoleto {
    ConfiguracaoPlugBoleto Configuracao = ConfiguracaoPlugBoleto::DaInstalacao();
    std::function<void(int ms)> Espera;
};
AmbientePlugBoleto& AmbientePlugBoletoAtual();

// An HTTP client whose requests carry "application/json", Basic authentication without user or
// password, and the headers "cnpj-sh", "token-sh" and "cnpj-cedente".
class ClientePlugBoleto {
public:
    ClientePlugBoleto(const ConfiguracaoPlugBoleto& configuracao, const QString& cnpjCedente);
    integrations::RespostaJson Get(const QUrl& url) const;
    integrations::RespostaJson Post(const QUrl& url, const QByteArray& corpo) const;
    const ConfiguracaoPlugBoleto& Configuracao() const { return m_config; }

private:
    integrations::RespostaJson envia(const QByteArray& metodo, const QUrl& url, const QByteArray& corpo) const;
    ConfiguracaoPlugBoleto m_config;
    QString m_cnpjCedente;
    integrations::ClienteHttpJson m_http;
};
std::unique_ptr<ClientePlugBoleto> CriaClienteHTTPPlugBoleto(const QString& cnpjCedente);

// Registers every title of `titulos`; the outcome goes to `log` (errors red, successes green) or,
// without one, is only collected. Raises EgbErro when the service does not answer or answers
// without the fields of its reply; the titles before keep their ids.
void RegistraBoletosPlugBoleto(db::DataSet* titulos, db::DataSet* observacao, QTextEdit* log);
// origem "FINANCEIRO" or "GESTAO_VENDAS"; modo "E-DOC" (store only a title without a stored
// slip) or "TITULOS_RECEBER" (always store).
void ImprimeBoletoPlugBoleto(db::DataSet* titulos, const QString& origem, const QString& modo,
                             const QString& justificativa);
// acao "Print" or "Open" through the shell service, anything else only saves the file; pasta is
// written in front of "VEXLANTAPlugBoleto.pdf", empty for the private temporary folder. Returns
// the file written, empty when none.
QString ImprimeBoletosLotePlugBoleto(db::DataSet* titulos, const QString& acao, QTextEdit* log,
                                     const QString& pasta);

// Steps, each one statement on the host session.
void GravaIntegracaoTitulo(const QString& id, qint64 titulo, const QString& tipoRemessa);
QString TipoRemessaConta(qint64 conta);
bool TituloSemBoletoArmazenado(qint64 titulo);
struct TDadosBoleto {
    double sequencialTitulo = 0;
    db::Decimal valorBoleto;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};
void GravaBoletoImpresso(const TDadosBoleto& dados, const QString& origem, const QString& justificativa);
// The CNPJ (digits) of the company of a title; empty when the title or its company is not found.
QString CnpjEmpresaTitulo(qint64 titulo);

// Reply readers. The JSON ones raise EgbErro naming the missing field.
QString SituacaoInclusao(const QByteArray& resposta);
QString IdIntegracaoIncluido(const QByteArray& resposta);
QString ErrosInclusao(const QByteArray& resposta);
QString ProtocoloImpressao(const QByteArray& resposta);
bool SituacaoImprimivel(const QString& situacao);
// An integration id (or print protocol) of letters, digits, "-" and "_" only: it goes into
// addresses and names a file.
bool IdIntegracaoValido(const QString& id);

void AdicionaLinhaLogPlugBoleto(QTextEdit* log, const QString& texto, const QColor& cor);

} // namespace brexa::bankslips
