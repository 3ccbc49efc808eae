#pragma once
// The HTTP client of the e-document manager: configured per company from its settings, it sends
// every request to ServerURL + "/ManagerAPIWeb/..." with the one cookie line, synchronously for
// the caller while the screen keeps painting, and ends a call that hangs after a time limit.
#include "ParametrosEdoc.h"
#include "RespostaHttp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>

namespace brexa::edocs {

// A form body built as name=value lines.
class FormularioManager {
public:
    // Sets the field `nome` (matched without regard to case): replaces its value, or appends the
    // line; an empty value removes the line, so the form never carries an empty field.
    void defineCampo(const QString& nome, const QString& valor);
    // A line as the caller built it (several fields joined by "&" may share one line).
    void adicionaLinha(const QString& linha);
    void limpa() { m_linhas.clear(); }
    const QStringList& linhas() const { return m_linhas; }
    // The lines joined by CR LF: the text some requests encode as one field.
    QString texto() const;
    // The body as the manager receives it: the lines joined by "&", in UTF-8.
    QByteArray corpo() const;

private:
    QStringList m_linhas;
};

// The manager's one-line form (the e-mail requests, the NFS-e export): the fields as name=value
// lines joined by CR LF, the whole text URL-encoded as one value. The manager decodes it and
// splits it at CR LF, so a value holding CR or LF would reach it as fields of its own: such a
// form is refused (ErroEdoc naming the field) before anything is sent.
FormularioManager FormularioEmUmaLinha(const FormularioManager& campos);

class ClienteManagerEdoc {
public:
    // The document manager accepts "*/*"; the correction letters' client "text/html, */*".
    enum class Perfil { DocumentoEletronico, CartaCorrecao };

    explicit ClienteManagerEdoc(Perfil perfil = Perfil::DocumentoEletronico);
    ~ClienteManagerEdoc();
    ClienteManagerEdoc(const ClienteManagerEdoc&) = delete;
    ClienteManagerEdoc& operator=(const ClienteManagerEdoc&) = delete;

    // Takes the company's settings: ServerURL, the cookie line and the delimiter. A null cnpj
    // uses the settings' own; a given one goes into the cookie instead. Checked first
    // (ValidaParametrosEdoc): on any failure the earlier configuration is dropped as well, so
    // no request can leave with another company's address and cookie, and the error is raised.
    void configura(const ParametrosEdoc& parametros, const QVariant& cnpj = QVariant());
    void limpaConfiguracao();
    bool configurado() const { return !m_serverURL.isEmpty(); }
    const QString& ServerURL() const { return m_serverURL; }
    const QString& delimitador() const { return m_delimitador; }

    // Time a request may take before it is abandoned. The default is the installation's setting
    // ([ManagerEdoc] TempoLimite in seconds, in notasentrada.ini beside the host), else 120 s:
    // a send waits for the tax authority's answer through the manager.
    std::chrono::milliseconds tempoLimite() const { return m_tempoLimite; }
    void defineTempoLimite(std::chrono::milliseconds limite) { m_tempoLimite = limite; }
    static std::chrono::milliseconds tempoLimitePadrao();

    // GET ServerURL + caminho (a path that begins with "/ManagerAPIWeb/", with its query as the
    // caller built it); the answer as text.
    QString get(const QString& caminho);
    // POST the form's body to ServerURL + caminho; the answer as text.
    QString post(const QString& caminho, const FormularioManager& formulario);
    // Downloads what the manager rendered or exported from the address it answered (http or
    // https only, without the cookie, redirects followed as a download does); the bytes.
    QByteArray baixa(const QString& endereco);
    // Downloads a PDF so into `arquivo`, a path the caller chose. Anything that is not a PDF is
    // refused and nothing is written.
    void baixaPdf(const QString& endereco, const QString& arquivo);

    // True while a request waits for its answer. Requests of one client never overlap: one asked
    // meanwhile (a timer's, say) is refused with a Comunicacao error.
    bool emAndamento() const { return m_emAndamento; }

    // Largest answer and largest download (a PDF, an exported XML) accepted.
    static constexpr qint64 kMaiorResposta = 32 * 1024 * 1024;
    static constexpr qint64 kMaiorPdf = 64 * 1024 * 1024;

private:
    PedidoHttp pedidoManager(const QByteArray& metodo, const QString& caminho) const;
    RespostaHttp executa(const PedidoHttp& pedido, qint64 limite);
    static void confereStatus(const RespostaHttp& resposta, const QUrl& url);

    Perfil m_perfil;
    QString m_serverURL;
    QString m_delimitador;
    QByteArray m_cookie;
    std::chrono::milliseconds m_tempoLimite;
    bool m_emAndamento = false;
};

} // namespace brexa::edocs
