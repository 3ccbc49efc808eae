#pragma once
// A fake e-document manager: a real HTTP/1.1 server on loopback that checks the cookie line,
// records every request as it arrived and answers from a table of canned answers (text, a PDF,
// a slow answer, a dropped connection, no answer at all). Tests run it on a free port; the
// program fake-edoc-manager runs it from a script file for the demo.
#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class QJsonObject;

namespace brexa::fakes {

class NFeFake;
class CTeFake;
class NFSeFake;
class MDFeFake;
class NFCeFake;
class SaidasFake;

// One request as the server received it.
struct RequisicaoRegistrada {
    QByteArray metodo;   // "GET", "POST", ...
    QByteArray caminho;  // the path, escapes as sent
    QByteArray consulta; // the query after "?", escapes as sent ("" when none)
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    QByteArray corpo;
    // A header's value, its name matched without regard to case ("" when absent).
    QByteArray cabecalho(const QByteArray& nome) const;
};

struct RespostaFake {
    enum class Modo {
        Responde,       // answers at once
        Lenta,          // answers after atrasoMs
        DerrubaConexao, // closes the connection without answering
        Silencio        // never answers (the connection stays open)
    };
    Modo modo = Modo::Responde;
    int status = 200;
    QByteArray tipo = "text/html; charset=utf-8";
    // "{base}" in the body becomes the server's own address (http://127.0.0.1:port), so an
    // answer can name a download address on the fake.
    QByteArray corpo;
    int atrasoMs = 0;
    // Further headers of the answer (a Location, ...).
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
};

struct RegraFake {
    QByteArray metodo;       // empty: any method
    QByteArray caminho;      // the exact path
    QByteArray contem;       // when set, the query or the body must contain it
    bool exigeCookie = true; // a download address is fetched without the cookie
    int vezes = -1;          // answers left; -1 for ever
    RespostaFake resposta;
};

class FakeManagerEdoc : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit FakeManagerEdoc(QObject* parent = nullptr);
    ~FakeManagerEdoc() override;

    // Listens on 127.0.0.1 (port 0: a free one); returns the port, 0 when it could not listen.
    quint16 inicia(quint16 porta = 0);
    quint16 porta() const { return m_porta; }
    // Serves https with this certificate (call before inicia). Such a server records the target
    // as Qt's parser gives it back; plain http records it exactly as sent.
    void sslSetup(const QSslCertificate& certificado, const QSslKey& chave) {
        m_tls = true;
        QAbstractHttpServer::sslSetup(certificado, chave);
    }
    QByteArray base() const;

    // The Cookie header value the service accepts; other requests get 401. Empty: any.
    void defineCookie(const QByteArray& valor) { m_cookie = valor; }
    // Rules are tried in the order added; the first that matches and has answers left answers.
    void adicionaRegra(const RegraFake& regra) { m_regras << regra; }
    void limpaRegras() { m_regras.clear(); }
    // A script: {"cookie": "...", "regras": [{"metodo", "caminho", "contem", "vezes", "cookie",
    // "status", "tipo", "corpo", "pdf", "modo" (responde, lenta, derruba, silencio), "atraso_ms"}]}.
    // False with `erro` set when the script cannot be read.
    bool carregaRoteiro(const QByteArray& json, QString* erro = nullptr);

    // The stateful NF-e service (documents sent, queried, resolved, discarded; status and mode),
    // answering after the rules; made on first use or by a script's "nfe" object.
    NFeFake& nfe();
    // The stateful CT-e service, made on first use or by a script's "cte" object.
    CTeFake& cte();
    // The NFS-e service (its documents in "TspdNFSe" of its own database), made on first use;
    // it answers once connected (NFSeFake::conecta).
    NFSeFake& nfse();
    // The stateful MDF-e service, made on first use or by a script's "mdfe" object; the DAMDFE it
    // prints is fetched from /mdfe-pdf/ on the fake.
    MDFeFake& mdfe();
    // The point-of-sale coupons' service (/nfce/...), made on first use.
    NFCeFake& nfce();
    // The output routes (cancellation, e-mail, print, certificate, unit), made on first use.
    SaidasFake& saidas();

    const QList<RequisicaoRegistrada>& requisicoes() const { return m_requisicoes; }
    void limpaRequisicoes() { m_requisicoes.clear(); }

    // A small well-formed one-page PDF, served for the print road.
    static QByteArray pdfExemplo();

signals:
    void requisicaoRecebida(const brexa::fakes::RequisicaoRegistrada& requisicao);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void responde(QTcpSocket* socket, const RespostaFake& resposta);
    // The body as the recording keeps it (a fake whose peers send a secret keeps it masked).
    virtual QByteArray corpoRegistrado(const QByteArray& corpo) const { return corpo; }
    bool trataSaidas(const RequisicaoRegistrada& r, QTcpSocket* socket);

private:

    quint16 m_porta = 0;
    bool m_tls = false;
    // Request targets as they came on the wire, per connection, read before Qt's parser decodes
    // their escapes: the recording must show what the client sent. Shared with the spy server's
    // handlers, which may still run while the fake is being destroyed (a pending connection is
    // deleted by the listening server after the fake's own members are gone).
    std::shared_ptr<QHash<QTcpSocket*, QList<QByteArray>>> m_alvosBrutos =
        std::make_shared<QHash<QTcpSocket*, QList<QByteArray>>>();
    QByteArray m_cookie;
    QList<RegraFake> m_regras;
    QList<RequisicaoRegistrada> m_requisicoes;
    std::unique_ptr<NFeFake> m_nfe;
    std::unique_ptr<CTeFake> m_cte;
    std::unique_ptr<NFSeFake> m_nfse;
    std::unique_ptr<MDFeFake> m_mdfe;
    std::unique_ptr<NFCeFake> m_nfce;
    std::shared_ptr<SaidasFake> m_saidas;
};

} // namespace brexa::fakes
