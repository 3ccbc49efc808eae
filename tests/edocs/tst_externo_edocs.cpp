// The e-document manager's client and the correction letters, checked from the outside: the URL
// encoding the manager decodes, the answer reader and the exception answers of each caller, the
// text cleaner and the request bodies, the letter's length against its column, the settings and
// the cookie line, the requests as the fake
// manager records them over loopback, failures of the road (refused, dropped, silent, hostile,
// unverifiable certificates), and the letters' send, recording, e-mail and print against the
// stand-in database in the clerks' time zone.
#include "CartaCorrecaoEletronica.h"
#include "ClienteManagerEdoc.h"
#include "CodificaURL.h"
#include "FakeManagerEdoc.h"
#include "ParametrosEdoc.h"
#include "RetornoManager.h"

#include "base/Abort.h"
#include "boundfixture.h"
#include "dialogs/RecordingMessages.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <functional>
#include <memory>

using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;
using brexa::fakes::RegraFake;
using brexa::fakes::RequisicaoRegistrada;
using brexa::fakes::RespostaFake;

namespace {

// --- Keys, settings and fixture --------------------------------------------------------------

// cUF 35, 2403, CNPJ, model 55, series 001, number 123, emission 1, code, check digit.
const QString kChaveExterno = QStringLiteral("35240312345678000199550010000001231000001234");
const QString kChave702 = QStringLiteral("35240312345678000199550010000001241000001240");
const QString kChave703 = QStringLiteral("43240312345678000199550010000001251000001255");
const QString kChave704 = QStringLiteral("35240311222333000144550010000001261000001261");
const QString kChave705 = QStringLiteral("35240344555666000177550010000001271000001277");
const QString kChave706 = QStringLiteral("35240355666777000188550010000001281000001288");

const QString kSenha1 = QStringLiteral("Pw!S3nh@Ok");
const QString kSenha3 = QStringLiteral("Senha3Secreta");
const QString kSenha5 = QStringLiteral("Senha5;grupo=GRUPO1");
const QByteArray kCookie1 =
    "ManagerAPIWeb=cnpj=12345678000199&grupo=GRUPO1&usuario=usuario.fiscal&senha=Pw!S3nh@Ok;";

const QString kCamposConsultaCCe =
    QStringLiteral("limite=1&Campos=nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,"
                   "dtAutorizacao&Filtro=chave=");
const QByteArray kProtocolo = "135240000012345";
const QByteArray kAutorizada = "AUTORIZADA|135240000012345|135|Evento registrado e vinculado a NF-e";

const char* const kFixture = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
  (1, 'Frigorífico Modelo Ltda', '12.345.678/0001-99', 'SP', 'Campinas'),
  (2, 'Filial Sul Ltda', '98.765.432/0001-10', 'RS', 'Porto Alegre'),
  (3, 'Filial Sem Manager Ltda', '11.222.333/0001-44', 'SP', 'Santos'),
  (4, 'Filial Sem Parametros Ltda', '44.555.666/0001-77', 'SP', 'Sorocaba'),
  (5, 'Filial Cookie Hostil Ltda', '55.666.777/0001-88', 'SP', 'Jundiai');
INSERT INTO brexa_mat.estado (codigo_orgao_sefaz, uf, fuso_horario) VALUES (35, 'SP', '-03:00'), (43, 'RS', NULL);
INSERT INTO brexa_nfe.parametros
  (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador, impressoras_edoc)
VALUES
  (1, '127.0.0.1', 1, 'GRUPO1', 'usuario.fiscal', 'Pw!S3nh@Ok', '|', 'A; B;;C;'),
  (2, '127.0.0.1', 1, 'GRUPO2', 'usuario.sul', 'Outra#Senha2', '|', NULL),
  (3, NULL, 1, 'GRUPO3', 'usuario.santos', 'Senha3Secreta', '|', NULL),
  (5, '127.0.0.1', 1, 'GRUPO5', 'usuario.jundiai', 'Senha5;grupo=GRUPO1', '|', NULL);
INSERT INTO brexa_nfe.nota_fiscal
  (id_nota_fiscal, especie, serie, numero_documento, chave_acesso, data_emissao, id_entidade_dest,
   cnpj_cpf_dest, nome_dest, valor_total, situacao, codigo_empresa, tipo_documento, uf)
VALUES
  (700, 'NFE', '1', 123, '35240312345678000199550010000001231000001234', '2024-03-04 10:00', 3000,
   '22.222.222/0001-22', 'Cliente Dois Ltda', 1234567890123.45, 'A', 1, 1, 35),
  (701, 'NFE', '1', 122, '35240312345678000199550010000001221000001228', '2024-03-04 10:00', 3000,
   '22.222.222/0001-22', 'Cliente Dois Ltda', 10, 'C', 1, 1, 35),
  (702, 'NFE', '1', 124, '35240312345678000199550010000001241000001240', '2024-03-04 10:00', 3000,
   '22.222.222/0001-22', 'Cliente Dois Ltda', 10, 'A', 1, 1, 35),
  (703, 'NFE', '1', 125, '43240312345678000199550010000001251000001255', '2024-03-04 10:00', 4000,
   '33.333.333/0001-33', 'Cliente Sem Email', 10, 'A', 1, 0, 43),
  (704, 'NFE', '1', 126, '35240311222333000144550010000001261000001261', '2024-03-04 10:00', 3000,
   '22.222.222/0001-22', 'Cliente Dois Ltda', 10, 'A', 3, 1, 35),
  (705, 'NFE', '1', 127, '35240344555666000177550010000001271000001277', '2024-03-04 10:00', 3000,
   '22.222.222/0001-22', 'Cliente Dois Ltda', 10, 'A', 4, 1, 35),
  (706, 'NFE', '1', 128, '35240355666777000188550010000001281000001288', '2024-03-04 10:00', 3000,
   '22.222.222/0001-22', 'Cliente Dois Ltda', 10, 'A', 5, 1, 35);
INSERT INTO brexa_nfe.nota_fiscal_cce
  (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento, data_registro_evento, numero_protocolo)
VALUES
  (9001, 702, 'Carta um', 1, '2024-03-04 11:00', '135240000000001'),
  (9002, 702, 'Carta dois', 2, '2024-03-04 12:00', '135240000000002'),
  (9003, 703, 'Carta tres', 1, '2024-03-04 12:00', '135240000000003');
INSERT INTO brexa_ven.entidade (id_entidade) VALUES (3000) ON CONFLICT DO NOTHING;
INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (1, 3000, 'FA', 'compras@cliente.com.br'),
  (2, 3000, 'FA', 'fiscal@cliente.com.br'),
  (3, 3000, 'CO', 'cobranca@cliente.com.br');
INSERT INTO brexa.relogio_servidor (fixo) VALUES ('2024-03-05 14:07:09');
-- A recording the stand-in refuses, so a failure after the manager answered can be produced.
CREATE FUNCTION brexa_nfe.tst_recusa_gravacao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.texto_correcao LIKE '%FALHAR GRAVACAO%' THEN
    RAISE EXCEPTION 'gravacao recusada';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER tst_recusa_gravacao BEFORE INSERT ON brexa_nfe.nota_fiscal_cce
  FOR EACH ROW EXECUTE FUNCTION brexa_nfe.tst_recusa_gravacao();
)SQL";

// Test-only certificates, valid from 2020 to 2120: a CA, a server certificate it signed for
// 127.0.0.1, and one it signed for another name. The keys protect nothing but these tests.
const char* const kCaPem = R"PEM(-----BEGIN CERTIFICATE-----
MIIBbzCCARagAwIBAgICEAAwCgYIKoZIzj0EAwIwHjEcMBoGA1UEAwwTQXV0b3Jp
ZGFkZSBkZSBUZXN0ZTAgFw0yMDAxMDEwMDAwMDBaGA8yMTIwMDEwMTAwMDAwMFow
HjEcMBoGA1UEAwwTQXV0b3JpZGFkZSBkZSBUZXN0ZTBZMBMGByqGSM49AgEGCCqG
SM49AwEHA0IABHG4wGMcunq0T1d47/e+pjKpk7JucaXggekbG61Sln4rzaFReESZ
bjoooIOmoLosLtHrkaLWhe/KPRy1oWs/qLOjQjBAMA8GA1UdEwEB/wQFMAMBAf8w
DgYDVR0PAQH/BAQDAgEGMB0GA1UdDgQWBBSJjJ+oLud/niPca7C8EHTttuEjcTAK
BggqhkjOPQQDAgNHADBEAiAp1pORdVrh7/3h4wfpM7pi3ZhOM9T7NgxRxP1GHgRV
IAIgCp2uqv5OTqDI85BU/QTxeIN5s621dereJwphyxk467M=
-----END CERTIFICATE-----
)PEM";
const char* const kServidorPem = R"PEM(-----BEGIN CERTIFICATE-----
MIIBozCCAUigAwIBAgICEAEwCgYIKoZIzj0EAwIwHjEcMBoGA1UEAwwTQXV0b3Jp
ZGFkZSBkZSBUZXN0ZTAgFw0yMDAxMDEwMDAwMDBaGA8yMTIwMDEwMTAwMDAwMFow
FDESMBAGA1UEAwwJMTI3LjAuMC4xMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE
KsMlhNdKTAiHUtdY+h3z83fdSJ4QPhVphjYweMhc4y6saHRbwjh8K9WX0e+hxq1D
psCp/W2E+ZGoW+u7zhIvS6N+MHwwGgYDVR0RBBMwEYcEfwAAAYIJbG9jYWxob3N0
MAkGA1UdEwQCMAAwEwYDVR0lBAwwCgYIKwYBBQUHAwEwHQYDVR0OBBYEFOpZRtqt
tzUB/9QwqaWdLSKF8ZpUMB8GA1UdIwQYMBaAFImMn6gu53+eI9xrsLwQdO224SNx
MAoGCCqGSM49BAMCA0kAMEYCIQDGhYmAt0+rPFq8VQTPqO9hLHY2+JJNi2raaL1k
ckl+gQIhAK0VHeLc6UTpThCUXsm6S6OwM5prM8o+R3sjbJV/3fTs
-----END CERTIFICATE-----
)PEM";
const char* const kServidorChave = R"PEM(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgQUgPAHxKxuXTiaJf
rNuAgROOocgPvfX7SJ7w1WIS+IKhRANCAAQqwyWE10pMCIdS11j6HfPzd91InhA+
FWmGNjB4yFzjLqxodFvCOHwr1ZfR76HGrUOmwKn9bYT5kahb67vOEi9L
-----END PRIVATE KEY-----
)PEM";
const char* const kOutroPem = R"PEM(-----BEGIN CERTIFICATE-----
MIIBpDCCAUqgAwIBAgICEAIwCgYIKoZIzj0EAwIwHjEcMBoGA1UEAwwTQXV0b3Jp
ZGFkZSBkZSBUZXN0ZTAgFw0yMDAxMDEwMDAwMDBaGA8yMTIwMDEwMTAwMDAwMFow
GDEWMBQGA1UEAwwNb3V0cm8uZXhhbXBsZTBZMBMGByqGSM49AgEGCCqGSM49AwEH
A0IABMn0AKhozOpY3P8mygSkhuyGYJ6NwOAnwCJhGIkFzcs0i541bCnUtR+fgQSR
J8uRAYCsoCZtlbuX/+Eawpm4MYqjfDB6MBgGA1UdEQQRMA+CDW91dHJvLmV4YW1w
bGUwCQYDVR0TBAIwADATBgNVHSUEDDAKBggrBgEFBQcDATAdBgNVHQ4EFgQUAGNz
BnIi+XQaKRrC7MQpnN3t6PIwHwYDVR0jBBgwFoAUiYyfqC7nf54j3GuwvBB07bbh
I3EwCgYIKoZIzj0EAwIDSAAwRQIhAOQmF2SJhbgvzsVrCEJ5LZqgBpbBM/vvjCU5
LroR0n/RAiA3p6rCaNaMNlZJIr0eVyN5dlQyfLFZlOAJLgkQ/FYimQ==
-----END CERTIFICATE-----
)PEM";
const char* const kOutroChave = R"PEM(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgNz4ZdeA/wnPYonsI
JHLSKK6lldDu0S/BKa1Tyep7y52hRANCAATJ9ACoaMzqWNz/JsoEpIbshmCejcDg
J8AiYRiJBc3LNIueNWwp1LUfn4EEkSfLkQGArKAmbZW7l//hGsKZuDGK
-----END PRIVATE KEY-----
)PEM";

// --- Independent oracles -----------------------------------------------------------------------

QString hex(uchar b) {
    return QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

// The manager's escape form for one BMP code unit that is not a surrogate half.
QString oraculoURL(const QString& s) {
    QString out;
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (u == 0) break;
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
            QStringLiteral("!$'()*-.@_").contains(c))
            out += c;
        else if (u == ' ')
            out += QLatin1Char('+');
        else
            for (uchar b : (u < 0x80 ? QByteArray(1, char(u)) : QString(c).toUtf8()))
                out += hex(b);
    }
    return out;
}

bool utf8Valido(const QByteArray& b) {
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = d.decode(b);
    Q_UNUSED(s);
    return !d.hasError();
}

// What a form-reading service makes of a value: "+" a blank, %XX a byte, UTF-8.
QString decodificaValor(QByteArray v) {
    v.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(v));
}

// A form body as a form-reading service splits it.
QList<QPair<QString, QString>> decodificaFormulario(const QByteArray& corpo) {
    QList<QPair<QString, QString>> campos;
    for (const QByteArray& par : corpo.split('&')) {
        const int i = par.indexOf('=');
        campos << qMakePair(decodificaValor(i < 0 ? par : par.left(i)),
                            decodificaValor(i < 0 ? QByteArray() : par.mid(i + 1)));
    }
    return campos;
}

QStringList nomesCampos(const QList<QPair<QString, QString>>& campos) {
    QStringList n;
    for (const auto& c : campos)
        n << c.first;
    return n;
}

QString valorCampo(const QList<QPair<QString, QString>>& campos, const QString& nome) {
    for (const auto& c : campos)
        if (c.first == nome) return c.second;
    return QStringLiteral("<ausente>");
}

// --- Capturing failures --------------------------------------------------------------------------

struct Falha {
    bool houve = false;
    QString mensagem;
    int tipo = -1; // ErroManagerEdoc::Tipo, -1 for another exception
};

Falha captura(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroManagerEdoc& e) {
        return {true, e.mensagem(), int(e.tipo())};
    } catch (const brexa::Abort&) {
        return {true, QStringLiteral("<abort>"), -2};
    } catch (const std::exception& e) {
        return {true, QString::fromUtf8(e.what()), -1};
    }
    return {};
}

// --- Recording screens and shell ----------------------------------------------------------------

struct LinhaLogExterno {
    QString texto;
    QColor cor;
};

struct TelaGravada {
    QList<LinhaLogExterno> log;
    QList<bool> controles;
    int limpezas = 0;
    QList<QVariant> atualizacoes;

    CartaCorrecaoEletronica::Tela tela() {
        CartaCorrecaoEletronica::Tela t;
        t.exibirLog = [this](const QString& texto, const QColor& cor) { log << LinhaLogExterno{texto, cor}; };
        t.habilitarControles = [this](bool h) { controles << h; };
        t.limparLog = [this] { ++limpezas; };
        t.atualizaCartas = [this](const QVariant& id) { atualizacoes << id; };
        return t;
    }
    QString vermelho() const {
        QStringList l;
        for (const auto& x : log)
            if (x.cor == QColor(Qt::red)) l << x.texto;
        return l.join('\n');
    }
    QString tudo() const {
        QStringList l;
        for (const auto& x : log)
            l << x.texto;
        return l.join('\n');
    }
    bool temLinha(const QString& parte, const QColor& cor) const {
        for (const auto& x : log)
            if (x.texto.contains(parte) && x.cor == cor) return true;
        return false;
    }
};

class ShellGravadoExterno : public brexa::ShellService {
public:
    QStringList abertos, impressos;
    bool open(const QString& p) override {
        abertos << p;
        return true;
    }
    bool print(const QString& p) override {
        impressos << p;
        return true;
    }
};

// A TLS server over loopback answering any request with "OK"; it notes whether request bytes
// ever arrived through an established session.
class ServidorTls : public QObject {
public:
    QSslServer servidor;
    QByteArray recebido;

    bool inicia(const QByteArray& certPem, const QByteArray& chavePem) {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setLocalCertificate(QSslCertificate(certPem));
        c.setPrivateKey(QSslKey(chavePem, QSsl::Ec));
        c.setPeerVerifyMode(QSslSocket::VerifyNone);
        servidor.setSslConfiguration(c);
        connect(&servidor, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    recebido += s->readAll();
                    if (recebido.contains("\r\n\r\n")) {
                        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                                 "Content-Length: 2\r\nConnection: close\r\n\r\nOK");
                        s->disconnectFromHost();
                    }
                });
            }
        });
        return servidor.listen(QHostAddress::LocalHost, 0);
    }
};

// A bare TCP server that keeps the request's bytes exactly as they arrived and answers "OK".
class ServidorBruto : public QObject {
public:
    QTcpServer servidor;
    QByteArray recebido;

    bool inicia() {
        connect(&servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    recebido += s->readAll();
                    const int fim = recebido.indexOf("\r\n\r\n");
                    if (fim < 0) return;
                    const QByteArray cabecalho = recebido.left(fim).toLower();
                    const int i = cabecalho.indexOf("content-length:");
                    const int tamanho =
                        i < 0
                            ? 0
                            : cabecalho.mid(i + 15, cabecalho.indexOf("\r\n", i) - i - 15).trimmed().toInt();
                    if (recebido.size() < fim + 4 + tamanho) return;
                    s->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 2\r\n"
                        "Connection: close\r\n\r\nOK");
                    s->disconnectFromHost();
                });
            }
        });
        return servidor.listen(QHostAddress::LocalHost, 0);
    }
    QByteArray linhaDoPedido() const { return recebido.left(recebido.indexOf("\r\n")); }
};

ParametrosEdoc parametrosBase() {
    ParametrosEdoc p;
    p.codigo_empresa = 1;
    p.edoc_host = QStringLiteral("127.0.0.1");
    p.edoc_porta = QStringLiteral("1");
    p.edoc_grupo = QStringLiteral("GRUPO1");
    p.edoc_usuario = QStringLiteral("usuario.fiscal");
    p.edoc_senha = kSenha1;
    p.edoc_delimitador = QStringLiteral("|");
    p.cnpj = QStringLiteral("12345678000199");
    return p;
}

} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class TstExternoEdocs : public QObject, BoundFixture {
    Q_OBJECT

    FakeManagerEdoc m_fake;
    std::shared_ptr<brexa::RecordingMessageService> m_msgs;
    std::shared_ptr<ShellGravadoExterno> m_shell;
    std::shared_ptr<brexa::MessageService> m_msgsAnterior;
    std::shared_ptr<brexa::ShellService> m_shellAnterior;
    TelaGravada m_tela;
    QList<RegraFake> m_downloads;

    QString valor(const QString& sql) { return m_tdb.value(sql); }
    int cartas(int nota) {
        return valor(
                   QStringLiteral("SELECT count(*) FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = %1")
                       .arg(nota))
            .toInt();
    }
    ParametrosEdoc parametrosFake() {
        ParametrosEdoc p = parametrosBase();
        p.edoc_porta = QString::number(m_fake.porta());
        return p;
    }
    void regra(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& corpo, int vezes = -1,
               RespostaFake::Modo modo = RespostaFake::Modo::Responde, int status = 200) {
        RegraFake r;
        r.metodo = metodo;
        r.caminho = caminho;
        r.vezes = vezes;
        r.resposta.modo = modo;
        r.resposta.status = status;
        r.resposta.corpo = corpo;
        m_fake.adicionaRegra(r);
    }
    void regraConsultaAutorizada(const QString& chave = kChaveExterno) {
        regra("GET", "/ManagerAPIWeb/nfe/consulta",
              "135240000000001|" + chave.toUtf8() +
                  "|Autorizado o uso da NF-e|AUTORIZADA|S|compras@cliente.com.br||"
                  "05/03/2024 10:00:00");
    }
    // The download the manager's print answer names: fetched without the cookie.
    RegraFake& regraDownload(const QByteArray& caminho, const QByteArray& corpo,
                             const QByteArray& tipo = "application/pdf") {
        RegraFake r;
        r.metodo = "GET";
        r.exigeCookie = false;
        r.caminho = caminho;
        r.resposta.tipo = tipo;
        r.resposta.corpo = corpo;
        m_downloads << r;
        return m_downloads.last();
    }
    void adicionaDownloads() {
        for (const RegraFake& r : m_downloads)
            m_fake.adicionaRegra(r);
        m_downloads.clear();
    }
    QList<RequisicaoRegistrada> requisicoes(const QByteArray& caminho) const {
        QList<RequisicaoRegistrada> l;
        for (const auto& r : m_fake.requisicoes())
            if (r.caminho == caminho) l << r;
        return l;
    }
    std::unique_ptr<CartaCorrecaoEletronica> carta(int nota) {
        auto c = std::make_unique<CartaCorrecaoEletronica>(LeNotaCCe(nota), m_tela.tela());
        c->cliente().defineTempoLimite(std::chrono::milliseconds(5000));
        return c;
    }
    QStringList caixas() const { return m_msgs->texts(); }

private slots:
    void initTestCase() {
        // The clerks' time zone, with its historic daylight-saving days.
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        QVERIFY(m_fake.inicia() != 0);
        m_fake.defineCookie(kCookie1);
        bindAfter(QString::fromUtf8(kFixture));
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_porta = %1").arg(m_fake.porta()));
        m_msgs = std::make_shared<brexa::RecordingMessageService>();
        m_msgsAnterior = brexa::setMessageService(m_msgs);
        m_shell = std::make_shared<ShellGravadoExterno>();
        m_shellAnterior = brexa::setShellService(m_shell);
    }
    void cleanupTestCase() {
        brexa::setMessageService(m_msgsAnterior);
        brexa::setShellService(m_shellAnterior);
        release();
    }
    void init() {
        m_fake.limpaRegras();
        m_fake.limpaRequisicoes();
        m_fake.defineCookie(kCookie1);
        m_msgs->clear();
        m_tela = TelaGravada();
        m_shell->abertos.clear();
        m_shell->impressos.clear();
    }
    void cleanup() {
        // The service's password is never shown nor written to the progress log.
        for (const QString& segredo : {kSenha1, kSenha3, kSenha5, QStringLiteral("Outra#Senha2")}) {
            for (const QString& t : caixas())
                QVERIFY2(!t.contains(segredo), qPrintable(t));
            QVERIFY2(!m_tela.tudo().contains(segredo), qPrintable(m_tela.tudo()));
        }
        if (m_db->inTransaction()) m_db->rollback();
        m_tdb.exec(QStringLiteral(
            "DELETE FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce < 9000;"
            "UPDATE brexa_nfe.nota_fiscal_cce SET data_ultimo_email = NULL, usuario_ultimo_email = NULL;"
            "UPDATE brexa.relogio_servidor SET fixo = '2024-03-05 14:07:09';"));
    }

    // ===== URL encoding ==========================================================================

    void codificaURL_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("letters and digits") << "abcXYZ0189"
                                            << "abcXYZ0189";
        QTest::newRow("the ten marks unchanged") << "!$'()*-.@_"
                                                 << "!$'()*-.@_";
        QTest::newRow("blank between letters") << "a b"
                                               << "a+b";
        QTest::newRow("plus sign") << "+"
                                   << "%2B";
        QTest::newRow("tilde and comma") << "~,"
                                         << "%7E%2C";
        QTest::newRow("other printable ASCII")
            << "\"#%&+,/:;<=>?[\\]^`{|}~"
            << "%22%23%25%26%2B%2C%2F%3A%3B%3C%3D%3E%3F%5B%5C%5D%5E%60%7B%7C%7D%7E";
        QTest::newRow("control characters") << "\t\r\n\x01\x1f\x7f"
                                            << "%09%0D%0A%01%1F%7F";
        QTest::newRow("lines joined by CR LF") << "A\r\nB"
                                               << "A%0D%0AB";
        QTest::newRow("escape already present") << "%20"
                                                << "%2520";
        QTest::newRow("nothing trimmed") << "  a  "
                                         << "++a++";
        QTest::newRow("accented letters") << QStringLiteral("éçã") << "%C3%A9%C3%A7%C3%A3";
        QTest::newRow("accented capitals") << QStringLiteral("ÇÃO") << "%C3%87%C3%83O";
        QTest::newRow("euro sign") << QStringLiteral("€") << "%E2%82%AC";
        QTest::newRow("U+0080") << QString(QChar(0x80)) << "%C2%80";
        QTest::newRow("U+07FF") << QString(QChar(0x7FF)) << "%DF%BF";
        QTest::newRow("U+0800") << QString(QChar(0x800)) << "%E0%A0%80";
        QTest::newRow("U+FFFD") << QString(QChar(0xFFFD)) << "%EF%BF%BD";
        QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) << "%EF%BF%BF";
        QTest::newRow("walk stops at U+0000") << QString::fromUtf16(u"ab\0cd", 5) << "ab";
        QTest::newRow("TX2 text") << "INCLUIR\r\nNumero=1\r\nSALVAR"
                                  << "INCLUIR%0D%0ANumero%3D1%0D%0ASALVAR";
    }
    void codificaURL() {
        QFETCH(QString, entrada);
        QFETCH(QString, esperado);
        QCOMPARE(CodificaURL(entrada), esperado);
    }

    // Every ASCII code unit against the rule written out independently.
    void codificaURLCadaAscii_data() {
        QTest::addColumn<int>("codigo");
        for (int c = 1; c < 0x80; ++c)
            QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')))) << c;
    }
    void codificaURLCadaAscii() {
        QFETCH(int, codigo);
        const QString s{QChar(ushort(codigo))};
        QCOMPARE(CodificaURL(s), oraculoURL(s));
        QCOMPARE(CodificaURL(QStringLiteral("x") + s + QStringLiteral("y")),
                 QStringLiteral("x") + oraculoURL(s) + "y");
    }

    // Outside the BMP each surrogate half is written by itself; what a lone half becomes is the
    // implementer's, but it must be escapes of valid UTF-8, and the text around it survives.
    void codificaURLForaDoBmp_data() {
        QTest::addColumn<QString>("entrada");
        QTest::newRow("pair U+1F600") << QString::fromUtf16(u"a\U0001F600b");
        QTest::newRow("pair U+10000") << QString::fromUtf16(u"a\U00010000b");
        QTest::newRow("lone high half") << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"));
        QTest::newRow("lone low half") << (QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b"));
    }
    void codificaURLForaDoBmp() {
        QFETCH(QString, entrada);
        const QString saida = CodificaURL(entrada);
        QVERIFY2(saida.startsWith('a') && saida.endsWith('b'), qPrintable(saida));
        const QString meio = saida.mid(1, saida.size() - 2);
        QVERIFY2(!meio.isEmpty(), "a code unit was left out");
        static const QRegularExpression escapes(QStringLiteral("^(%[0-9A-F]{2})+$"));
        QVERIFY2(escapes.match(meio).hasMatch(), qPrintable(meio));
        QVERIFY2(utf8Valido(QByteArray::fromPercentEncoding(meio.toLatin1())), qPrintable(meio));
        // Each half by itself: the pair's escape is the two halves' escapes one after the other.
        if (entrada.size() == 4)
            QCOMPARE(meio, CodificaURL(QString(entrada.at(1))) + CodificaURL(QString(entrada.at(2))));
    }

    // Values a clerk types go into a form body form-encoded: a form-reading service gets them
    // back as typed, and they cannot add or change a field.
    void campoFormulario_data() {
        QTest::addColumn<QString>("valor");
        QTest::newRow("ampersand and equals") << "Peso=10&lote=9";
        QTest::newRow("plus and percent") << "50% + 10";
        QTest::newRow("escape-looking text") << "%26%3D";
        QTest::newRow("line breaks") << "linha1\r\nlinha2";
        QTest::newRow("accents") << QStringLiteral("ação ç € ü");
        QTest::newRow("blank only") << " ";
    }
    void campoFormulario() {
        QFETCH(QString, valor);
        const QString c = CodificaCampoFormulario(valor);
        QCOMPARE(decodificaValor(c.toUtf8()), valor);
        QVERIFY2(!c.contains('&') && !c.contains('=') && !c.contains(' ') && !c.contains('\r') &&
                     !c.contains('\n'),
                 qPrintable(c));
        static const QRegularExpression solto(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
        QVERIFY2(!solto.match(c).hasMatch(), qPrintable(c));
    }

    // ===== Answers ===============================================================================

    void divideRetorno_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("delimitador");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("one field") << "AUTORIZADA"
                                   << "|" << 0 << QStringList{"AUTORIZADA"};
        QTest::newRow("three fields") << "a|b|c"
                                      << "|" << 0 << QStringList{"a", "b", "c"};
        QTest::newRow("empty middle field") << "a||c"
                                            << "|" << 0 << QStringList{"a", "", "c"};
        QTest::newRow("empty first field") << "|b"
                                           << "|" << 0 << QStringList{"", "b"};
        QTest::newRow("three-character delimiter") << "a#@#b#@#c"
                                                   << "#@#" << 0 << QStringList{"a", "b", "c"};
        QTest::newRow("part of the delimiter inside a field") << "a#b@#@#c"
                                                              << "#@#" << 0 << QStringList{"a#b@", "c"};
        QTest::newRow("two-character delimiter, leftmost") << "a|||b"
                                                           << "||" << 0 << QStringList{"a", "|b"};
        QTest::newRow("XML last field holds the delimiter")
            << "AUTORIZADA|135|<nfe><a>1|2</a></nfe>"
            << "|" << 3 << QStringList{"AUTORIZADA", "135", "<nfe><a>1|2</a></nfe>"};
        QTest::newRow("XML last field holds a long delimiter")
            << "A#@#1#@#<x>#@#</x>"
            << "#@#" << 3 << QStringList{"A", "1", "<x>#@#</x>"};
        QTest::newRow("accented fields")
            << QStringLiteral("REJEITADA|573|Rejeição: Duplicidade") << "|" << 0
            << QStringList{"REJEITADA", "573", QStringLiteral("Rejeição: Duplicidade")};
    }
    void divideRetorno() {
        QFETCH(QString, texto);
        QFETCH(QString, delimitador);
        QFETCH(int, maximo);
        QFETCH(QStringList, campos);
        QCOMPARE(DivideRetorno(texto, delimitador, maximo), campos);
    }

    void leitorRetorno() {
        LeitorRetorno l(QStringLiteral("AUTORIZADA#@#135#@##@#<xml>#@#</xml>"), QStringLiteral("#@#"));
        QCOMPARE(l.proximo(), QStringLiteral("AUTORIZADA"));
        QCOMPARE(l.proximo(), QStringLiteral("135"));
        QCOMPARE(l.proximo(), QString());
        QCOMPARE(l.resto(), QStringLiteral("<xml>#@#</xml>"));
        QCOMPARE(l.proximo(), QStringLiteral("<xml>"));
        QCOMPARE(l.proximo(), QStringLiteral("</xml>"));
        QVERIFY(l.fim());
        LeitorRetorno m(QStringLiteral("a|b|c|d"), QStringLiteral("|"));
        m.pula(2);
        QCOMPARE(m.resto(), QStringLiteral("c|d"));
    }

    // The exception answers as each caller tests them.
    void excecoes_data() {
        QTest::addColumn<QString>("variante");
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("delimitador");
        QTest::addColumn<bool>("levanta");
        QTest::addColumn<QString>("mensagem");
        const QString cls = QStringLiteral("EspdManNFeHandleNotFoundException");
        QTest::newRow("manager: class and message")
            << "manager"
            << "EXCEPTION|" + cls + QStringLiteral("|Nota não encontrada") << "|" << true
            << cls + QStringLiteral(" Nota não encontrada");
        QTest::newRow("manager: lower case raises too") << "manager"
                                                        << "exception|" + cls + "|x"
                                                        << "|" << true << cls + " x";
        QTest::newRow("manager: word only inside the class name") << "manager"
                                                                  << "Erro|EspdManException|falha"
                                                                  << "|" << true << "EspdManException falha";
        QTest::newRow("manager: no delimiter") << "manager"
                                               << "EXCEPTION ao processar"
                                               << "|" << true << " EXCEPTION ao processar";
        QTest::newRow("manager: one delimiter, no class") << "manager"
                                                          << "EXCEPTION|mensagem"
                                                          << "|" << true << " mensagem";
        QTest::newRow("manager: message holds the delimiter") << "manager"
                                                              << "EXCEPTION|Cls|a|b"
                                                              << "|" << true << "Cls a|b";
        QTest::newRow("manager: long delimiter") << "manager"
                                                 << "EXCEPTION#@#Cls#@#msg"
                                                 << "#@#" << true << "Cls msg";
        QTest::newRow("manager: ordinary answer")
            << "manager" << QString::fromUtf8(kAutorizada) << "|" << false << "";
        QTest::newRow("manager: Portuguese word")
            << "manager" << QStringLiteral("EXCEÇÃO|x|y") << "|" << false << "";
        QTest::newRow("letters: exact capitals")
            << "cce" << QStringLiteral("EXCEPTION|EspdManNFeException|Evento já registrado") << "|" << true
            << QStringLiteral("Evento já registrado");
        QTest::newRow("letters: lower case is not an exception") << "cce"
                                                                 << "exception|x|y"
                                                                 << "|" << false << "";
        QTest::newRow("letters: mixed case is not an exception") << "cce"
                                                                 << "Erro|EspdManException|falha"
                                                                 << "|" << false << "";
        QTest::newRow("letters: rest holds the delimiter") << "cce"
                                                           << "EXCEPTION|C|a|b"
                                                           << "|" << true << "a|b";
        QTest::newRow("letters: no delimiter") << "cce"
                                               << "EXCEPTION geral"
                                               << "|" << true << "EXCEPTION geral";
        QTest::newRow("coupon: blank and the rest")
            << "sat" << QStringLiteral("EXCEPTION|C|Cupom não encontrado") << "|" << true
            << QStringLiteral(" Cupom não encontrado");
        QTest::newRow("coupon: any case") << "sat"
                                          << "Exception|C|x"
                                          << "|" << true << " x";
        QTest::newRow("coupon: ordinary answer") << "sat"
                                                 << "P1|K1|06000|Emitido"
                                                 << "|" << false << "";
    }
    void excecoes() {
        QFETCH(QString, variante);
        QFETCH(QString, retorno);
        QFETCH(QString, delimitador);
        QFETCH(bool, levanta);
        QFETCH(QString, mensagem);
        const Falha f = captura([&] {
            if (variante == "manager")
                validaException(retorno, delimitador);
            else if (variante == "cce")
                validaExceptionCCe(retorno, delimitador);
            else
                ValidaExcecaoSAT(retorno, delimitador);
        });
        QCOMPARE(f.houve, levanta);
        if (levanta) QCOMPARE(f.mensagem, mensagem);
    }

    void excecaoSemRetornar_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("capitals") << "EXCEPTION|C|m" << true;
        QTest::newRow("lower case") << "erro: exception" << true;
        QTest::newRow("mixed case") << "ExCePtIoN" << true;
        QTest::newRow("ordinary") << QString::fromUtf8(kAutorizada) << false;
        QTest::newRow("empty") << QString() << false;
    }
    void excecaoSemRetornar() {
        QFETCH(QString, retorno);
        QFETCH(bool, esperado);
        QCOMPARE(validaExceptionSemRetornarExcecao(retorno), esperado);
    }

    void decodificaRetornoInvalido_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("stray bytes") << QByteArray("AUTORIZADA|\xff\xfe|135");
        QTest::newRow("overlong form") << QByteArray("AUTORIZADA|\xc0\xaf|135");
        QTest::newRow("encoded surrogate") << QByteArray("AUTORIZADA|\xed\xa0\x80|135");
        QTest::newRow("cut sequence at the end") << QByteArray("AUTORIZADA|135|\xc3");
    }
    void decodificaRetornoInvalido() {
        QFETCH(QByteArray, bytes);
        const Falha f = captura([&] { DecodificaRetorno(bytes); });
        QVERIFY(f.houve);
        QVERIFY(!f.mensagem.isEmpty());
        QCOMPARE(DecodificaRetorno(QByteArray("Rejei\xc3\xa7\xc3\xa3o|1")), QStringLiteral("Rejeição|1"));
    }

    void chaveAcesso() {
        TRetornoManager r;
        r.defineChaveAcesso(QStringLiteral("35240312345678000199550010000001234000001239"));
        QCOMPARE(r.chaveAcesso, QStringLiteral("35240312345678000199550010000001234000001239"));
        QCOMPARE(r.digitoChaveAcesso, QStringLiteral("9"));
        QCOMPARE(r.formaEmissao, QStringLiteral("4"));
        QCOMPARE(r.modeloDocumento, QStringLiteral("55"));
    }

    // ===== Text cleaner and request bodies ======================================================

    void limpaTexto_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("enviado");
        QTest::newRow("two lines") << "linha um\r\nlinha dois"
                                   << "linha um  linha dois";
        QTest::newRow("carriage return alone") << "a\rb"
                                               << "a  b";
        QTest::newRow("line feed alone") << "a\nb"
                                         << "ab";
        QTest::newRow("cedillas") << QStringLiteral("Correção Ç") << QStringLiteral("Correcão C");
        QTest::newRow("apostrophe") << QStringLiteral("d'água") << QStringLiteral("dágua");
        QTest::newRow("backslash, tab, ordinal") << QStringLiteral("a\\b\tc nº 5") << "abc n 5";
        QTest::newRow("the 33 marks") << QStringLiteral("<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`")
                                      << QStringLiteral("<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`");
        QTest::newRow("accented letters and digits")
            << QStringLiteral("ÁÉÍÓÚâêôãõàü 0123456789") << QStringLiteral("ÁÉÍÓÚâêôãõàü 0123456789");
        QTest::newRow("euro sign dropped") << QStringLiteral("preço €10") << "preco 10";
        QTest::newRow("not trimmed") << " a "
                                     << " a ";
    }
    void limpaTexto() {
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        QCOMPARE(removeCaracteresEnter(digitado), enviado);
    }

    void formulario() {
        FormularioManager f;
        f.defineCampo(QStringLiteral("DOCUMENTO"), QStringLiteral("CCE"));
        f.defineCampo(QStringLiteral("EmailCC"), QString());
        f.defineCampo(QStringLiteral("lote"), QStringLiteral("0"));
        QCOMPARE(f.linhas(), (QStringList{"DOCUMENTO=CCE", "lote=0"}));
        f.defineCampo(QStringLiteral("lote"), QString());
        QCOMPARE(f.linhas(), QStringList{"DOCUMENTO=CCE"});
        f.adicionaLinha(QStringLiteral("ChaveNota=1&Justificativa=x"));
        QCOMPARE(f.texto(), QStringLiteral("DOCUMENTO=CCE\r\nChaveNota=1&Justificativa=x"));
        QCOMPARE(f.corpo(), QByteArray("DOCUMENTO=CCE&ChaveNota=1&Justificativa=x"));
    }

    // The letter's send as the manager receives it.
    void formularioEnvioCCe_data() {
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<QByteArray>("corpo");
        const QByteArray k = kChaveExterno.toUtf8();
        QTest::newRow("with time zone")
            << "-03:00"
            << QByteArray(
                   "DOCUMENTO=CCE&chavenota=" + k +
                   "&dhEvento=2024-03-05T14:07:09&orgao=35&SeqEvento=1&correcao=CorrecaoPesoBruto1234&lote=0"
                   "&fuso=-03:00&arquivo=DOCUMENTO%3DCCE%0D%0Achavenota%3D" +
                   k +
                   "%0D%0AdhEvento%3D2024-03-05T14%3A07%3A09%0D%0Aorgao%3D35%0D%0ASeqEvento%3D1%0D%0A"
                   "correcao%3DCorrecaoPesoBruto1234%0D%0Alote%3D0%0D%0Afuso%3D-03%3A00");
        QTest::newRow("empty time zone leaves the field out")
            << ""
            << QByteArray(
                   "DOCUMENTO=CCE&chavenota=" + k +
                   "&dhEvento=2024-03-05T14:07:09&orgao=35&SeqEvento=1&correcao=CorrecaoPesoBruto1234&lote=0"
                   "&arquivo=DOCUMENTO%3DCCE%0D%0Achavenota%3D" +
                   k +
                   "%0D%0AdhEvento%3D2024-03-05T14%3A07%3A09%0D%0Aorgao%3D35%0D%0ASeqEvento%3D1%0D%0A"
                   "correcao%3DCorrecaoPesoBruto1234%0D%0Alote%3D0");
    }
    void formularioEnvioCCe() {
        QFETCH(QString, fuso);
        QFETCH(QByteArray, corpo);
        DadosEnvioCCe d;
        d.chaveAcesso = kChaveExterno;
        d.dhEvento = QStringLiteral("2024-03-05T14:07:09");
        d.orgao = QStringLiteral("35");
        d.seqEvento = 1;
        d.correcao = QStringLiteral("CorrecaoPesoBruto1234");
        d.fuso = fuso;
        QCOMPARE(MontaFormularioEnvioCCe(d).corpo(), corpo);
    }

    // A letter text holding "&", "=", "+" or "%" neither adds nor changes a field, and reaches the
    // manager as typed both in its own field and inside `arquivo`.
    void formularioEnvioCCeHostil_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("field-like text") << "Peso=10&lote=9";
        QTest::newRow("plus and percent") << "Acrescimo de 5% + frete";
        QTest::newRow("arquivo inside the text") << "x&arquivo=INCLUIR";
        QTest::newRow("accents and escapes") << QStringLiteral("Correcão %26 ação");
    }
    void formularioEnvioCCeHostil() {
        QFETCH(QString, texto);
        DadosEnvioCCe d;
        d.chaveAcesso = kChaveExterno;
        d.dhEvento = QStringLiteral("2024-03-05T14:07:09");
        d.orgao = QStringLiteral("35");
        d.seqEvento = 2;
        d.correcao = texto;
        d.fuso = QStringLiteral("-03:00");
        const auto campos = decodificaFormulario(MontaFormularioEnvioCCe(d).corpo());
        QCOMPARE(nomesCampos(campos), (QStringList{"DOCUMENTO", "chavenota", "dhEvento", "orgao", "SeqEvento",
                                                   "correcao", "lote", "fuso", "arquivo"}));
        QCOMPARE(valorCampo(campos, "correcao"), texto);
        QCOMPARE(valorCampo(campos, "lote"), QStringLiteral("0"));
        QCOMPARE(valorCampo(campos, "arquivo"),
                 QStringLiteral("DOCUMENTO=CCE\r\nchavenota=%1\r\ndhEvento=2024-03-05T14:07:09\r\n"
                                "orgao=35\r\nSeqEvento=2\r\ncorrecao=%2\r\nlote=0\r\n"
                                "fuso=-03:00")
                     .arg(kChaveExterno, texto));
    }

    // The e-mail request: each value encoded, then the whole list as one encoded line.
    void formularioEmailCCe() {
        const QByteArray k = kChaveExterno.toUtf8();
        QCOMPARE(
            MontaFormularioEmailCCe(kChaveExterno, QStringLiteral("compras@cliente.com.br")).corpo(),
            QByteArray(
                "DOCUMENTO%3DCCE%0D%0AEmailDestinatario%3Dcompras@cliente.com.br%0D%0AChaveNota%3D" + k +
                "%0D%0AAssunto%3DEnvio%2Bde%2BNota%2BFiscal%2BEletr%25C3%25B4nica%0D%0ATexto%3DSegue%2Bem%2B"
                "anexo%2Bo%2BXML%2Bda%2BCarta%2Bde%2BCorre%25C3%25A7%25C3%25A3o%2BEletr%25C3%25B4nica%0D%0A"
                "AnexaPDF%3D1"));
        // A hostile address stays inside its own value.
        const QString hostil = QStringLiteral("a&AnexaPDF=0@x.com");
        const QString linha =
            QStringLiteral("DOCUMENTO=CCE\r\nEmailDestinatario=%1\r\nChaveNota=%2\r\nAssunto=%3\r\n"
                           "Texto=%4\r\nAnexaPDF=1")
                .arg(oraculoURL(hostil), kChaveExterno,
                     oraculoURL(QStringLiteral("Envio de Nota Fiscal Eletrônica")),
                     oraculoURL(QStringLiteral("Segue em anexo o XML da Carta de Correção Eletrônica")));
        QCOMPARE(MontaFormularioEmailCCe(kChaveExterno, hostil).corpo(), oraculoURL(linha).toUtf8());
    }

    void impressoras_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("preferida");
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<int>("indice");
        QTest::newRow("preferred in the list") << "A; B;;C;"
                                               << "C" << QStringList{"A", "B", "C"} << 2;
        QTest::newRow("preferred not listed") << "A; B;;C;"
                                              << "Z" << QStringList{"A", "B", "C"} << 0;
        QTest::newRow("no preference") << "A; B;;C;" << QString() << QStringList{"A", "B", "C"} << 0;
        QTest::newRow("last piece without semicolon")
            << " HP LaserJet ;Sala 2"
            << "Sala 2" << QStringList{"HP LaserJet", "Sala 2"} << 1;
    }
    void impressoras() {
        QFETCH(QString, lista);
        QFETCH(QString, preferida);
        QFETCH(QStringList, nomes);
        QFETCH(int, indice);
        const ListaImpressorasCCe l = CarregaImpressoras(lista, preferida);
        QCOMPARE(l.nomes, nomes);
        QCOMPARE(l.indice, indice);
        // The first entry stands for the manager's default printer.
        QCOMPARE(ImpressoraSelecionada(true, l), indice == 0 ? QString() : nomes.at(indice));
        QCOMPARE(ImpressoraSelecionada(false, l), QString());
    }

    // ===== Settings and the cookie line =========================================================

    void validaParametros_data() {
        QTest::addColumn<QStringList>("valores"); // host, port, group, user, password, delimiter, cnpj
        QTest::addColumn<QString>("mensagem");    // "" accepted; "*" refused with any clear message
        QTest::newRow("nothing set") << QStringList{"", "", "", "", "", "", "1"}
                                     << QStringLiteral("Atenção! Host não configurado!");
        QTest::newRow("port without host") << QStringList{"", "80", "G", "U", "S", "|", "1"}
                                           << QStringLiteral("Atenção! Host não configurado!");
        QTest::newRow("host only") << QStringList{"h", "", "", "", "", "", "1"}
                                   << QStringLiteral("Atenção! Porta não configurada!");
        QTest::newRow("no group") << QStringList{"h", "80", "", "U", "S", "|", "1"}
                                  << QStringLiteral("Atenção! Grupo não configurado!");
        QTest::newRow("no user") << QStringList{"h", "80", "G", "", "S", "|", "1"}
                                 << QStringLiteral("Atenção! Usuario não configurado!");
        QTest::newRow("no password") << QStringList{"h", "80", "G", "U", "", "|", "1"}
                                     << QStringLiteral("Atenção! Senha não configurada!");
        QTest::newRow("no delimiter") << QStringList{"h", "80", "G", "U", "S", "", "1"}
                                      << QStringLiteral("Atenção! Delimitador não configurado!");
        QTest::newRow("complete") << QStringList{"h", "80", "G", "U", "Pw!S3nh@Ok%#", "|", "12345678000199"}
                                  << "";
        QTest::newRow("semicolon in the password")
            << QStringList{"h", "80", "G", "U", "segredo;grupo=X", "|", "1"} << "*";
        QTest::newRow("ampersand in the group")
            << QStringList{"h", "80", "G&senha=x", "U", "S", "|", "1"} << "*";
        QTest::newRow("equals sign in the user")
            << QStringList{"h", "80", "G", "U=admin", "S", "|", "1"} << "*";
        QTest::newRow("line break in the user")
            << QStringList{"h", "80", "G", "U\r\nX-Injetado: 1", "S", "|", "1"} << "*";
        QTest::newRow("line feed in the password")
            << QStringList{"h", "80", "G", "U", "segredo\nX: 1", "|", "1"} << "*";
        QTest::newRow("semicolon in the tax number")
            << QStringList{"h", "80", "G", "U", "S", "|", "123;4"} << "*";
        QTest::newRow("ampersand in the tax number")
            << QStringList{"h", "80", "G", "U", "S", "|", "1&grupo=Y"} << "*";
    }
    void validaParametros() {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        ParametrosEdoc p;
        p.codigo_empresa = 1;
        p.edoc_host = valores[0];
        p.edoc_porta = valores[1];
        p.edoc_grupo = valores[2];
        p.edoc_usuario = valores[3];
        p.edoc_senha = valores[4];
        p.edoc_delimitador = valores[5];
        p.cnpj = valores[6];
        const Falha f = captura([&] { ValidaParametrosEdoc(p, p.cnpj); });
        if (mensagem.isEmpty()) {
            QVERIFY2(!f.houve, qPrintable(f.mensagem));
            return;
        }
        QVERIFY(f.houve);
        QVERIFY(!f.mensagem.trimmed().isEmpty());
        if (mensagem != "*") QCOMPARE(f.mensagem, mensagem);
        if (!p.edoc_senha.isEmpty() && p.edoc_senha != "S")
            QVERIFY2(!f.mensagem.contains(p.edoc_senha), qPrintable(f.mensagem));
        // The client refuses the same settings and sends nothing.
        p.edoc_host = valores[0].isEmpty() ? QString() : QStringLiteral("127.0.0.1");
        if (!valores[1].isEmpty()) p.edoc_porta = QString::number(m_fake.porta());
        ClienteManagerEdoc c;
        const Falha g = captura([&] { c.configura(p, QVariant(p.cnpj)); });
        QVERIFY(g.houve);
        QCOMPARE(g.tipo, int(ErroManagerEdoc::Tipo::Configuracao));
        QVERIFY(!c.configurado());
        QVERIFY(captura([&] { c.get(QStringLiteral("/ManagerAPIWeb/nfe/status")); }).houve);
        QVERIFY(m_fake.requisicoes().isEmpty());
    }

    void enderecoECookie() {
        const ParametrosEdoc p = parametrosBase();
        QCOMPARE(MontaServerURL(p), QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(MontaCookie(p, p.cnpj), kCookie1);
        QCOMPARE(
            MontaCookie(p, QStringLiteral("99888777000166")),
            QByteArray(
                "ManagerAPIWeb=cnpj=99888777000166&grupo=GRUPO1&usuario=usuario.fiscal&senha=Pw!S3nh@Ok;"));
    }

    // A null tax number puts the row's into the cookie, a given one replaces it in the cookie only.
    void cnpjDoCookie_data() {
        QTest::addColumn<QVariant>("cnpj");
        QTest::addColumn<QByteArray>("cookie");
        QTest::newRow("null: the row's") << QVariant() << kCookie1;
        QTest::newRow("given: the branch's")
            << QVariant(QStringLiteral("99888777000166"))
            << QByteArray(
                   "ManagerAPIWeb=cnpj=99888777000166&grupo=GRUPO1&usuario=usuario.fiscal&senha=Pw!S3nh@Ok;");
    }
    void cnpjDoCookie() {
        QFETCH(QVariant, cnpj);
        QFETCH(QByteArray, cookie);
        m_fake.defineCookie(QByteArray());
        regra("GET", "/ManagerAPIWeb/nfe/status", "Servico em operacao");
        ClienteManagerEdoc c;
        c.configura(parametrosFake(), cnpj);
        QCOMPARE(c.ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(m_fake.porta()));
        QCOMPARE(c.delimitador(), QStringLiteral("|"));
        QCOMPARE(c.get(QStringLiteral("/ManagerAPIWeb/nfe/status")), QStringLiteral("Servico em operacao"));
        QCOMPARE(m_fake.requisicoes().size(), 1);
        QCOMPARE(m_fake.requisicoes().first().cabecalho("Cookie"), cookie);
    }

    // ===== Requests over loopback ================================================================

    void pedidos_data() {
        QTest::addColumn<bool>("cartas");
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<QByteArray>("consulta");
        QTest::addColumn<QByteArray>("corpo");
        const QString k = kChaveExterno;
        const QByteArray kb = kChaveExterno.toUtf8();
        QTest::newRow("query by key")
            << false << QByteArray("GET")
            << "/ManagerAPIWeb/nfe/"
               "consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
               "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=" +
                   k
            << QStringList() << QByteArray("/ManagerAPIWeb/nfe/consulta")
            << QByteArray(
                   "limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,"
                   "dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=" +
                   kb)
            << QByteArray();
        QTest::newRow("lot query")
            << false << QByteArray("GET")
            << "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
               "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote="
               "123"
            << QStringList() << QByteArray("/ManagerAPIWeb/nfe/consulta")
            << QByteArray("Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                          "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=123")
            << QByteArray();
        QTest::newRow("status without query")
            << false << QByteArray("GET") << "/ManagerAPIWeb/nfe/status" << QStringList()
            << QByteArray("/ManagerAPIWeb/nfe/status") << QByteArray() << QByteArray();
        QTest::newRow("letters' query by key")
            << true << QByteArray("GET") << "/ManagerAPIWeb/nfe/consulta?" + kCamposConsultaCCe + k
            << QStringList() << QByteArray("/ManagerAPIWeb/nfe/consulta") << (kCamposConsultaCCe + k).toUtf8()
            << QByteArray();
        QTest::newRow("printer name with blank and escapes")
            << true << QByteArray("GET")
            << "/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + k +
                   "&Impressora=" + CodificaURL(QStringLiteral("Sala 2/Fiscal & Cia")) +
                   "&ModoImpressao=Impressora&quantidade=1&Url=0"
            << QStringList() << QByteArray("/ManagerAPIWeb/nfe/imprime")
            << QByteArray("DOCUMENTO=CCE&ChaveNota=" + kb +
                          "&Impressora=Sala+2%2FFiscal+%26+Cia&ModoImpressao=Impressora&quantidade=1&Url=0")
            << QByteArray();
        QTest::newRow("lot send") << false << QByteArray("POST") << "/ManagerAPIWeb/nfe/envia"
                                  << QStringList{"arquivo=" +
                                                 CodificaURL(QStringLiteral("INCLUIR\r\nNumero=1\r\nSALVAR"))}
                                  << QByteArray("/ManagerAPIWeb/nfe/envia") << QByteArray()
                                  << QByteArray("arquivo=INCLUIR%0D%0ANumero%3D1%0D%0ASALVAR");
        QTest::newRow("cancellation lines as built")
            << false << QByteArray("POST") << "/ManagerAPIWeb/nfe/cancela"
            << QStringList{"ChaveNota=" + k + "&Justificativa=Erro de digitacao", "CNPJ=12345678000199",
                           "Grupo=GRUPO1"}
            << QByteArray("/ManagerAPIWeb/nfe/cancela") << QByteArray()
            << QByteArray("ChaveNota=" + kb +
                          "&Justificativa=Erro de digitacao&CNPJ=12345678000199&Grupo=GRUPO1");
    }
    void pedidos() {
        QFETCH(bool, cartas);
        QFETCH(QByteArray, metodo);
        QFETCH(QString, url);
        QFETCH(QStringList, linhas);
        QFETCH(QByteArray, caminho);
        QFETCH(QByteArray, consulta);
        QFETCH(QByteArray, corpo);
        regra(metodo, caminho, QStringLiteral("Autorizado o uso da NF-e ação").toUtf8());
        ClienteManagerEdoc c(cartas ? ClienteManagerEdoc::Perfil::CartaCorrecao
                                    : ClienteManagerEdoc::Perfil::DocumentoEletronico);
        c.configura(parametrosFake());
        QString resposta;
        if (metodo == "GET") {
            resposta = c.get(url);
        } else {
            FormularioManager f;
            for (const QString& l : linhas)
                f.adicionaLinha(l);
            resposta = c.post(url, f);
        }
        QCOMPARE(resposta, QStringLiteral("Autorizado o uso da NF-e ação"));
        QCOMPARE(m_fake.requisicoes().size(), 1);
        const RequisicaoRegistrada& r = m_fake.requisicoes().first();
        QCOMPARE(r.metodo, metodo);
        QCOMPARE(r.caminho, caminho);
        QCOMPARE(r.consulta, consulta);
        QCOMPARE(r.corpo, corpo);
        int cookies = 0;
        for (const auto& h : r.cabecalhos) {
            if (h.first.compare("Cookie", Qt::CaseInsensitive) == 0)
                ++cookies;
            else
                QVERIFY2(!h.second.contains(kSenha1.toUtf8()), h.first.constData());
        }
        QCOMPARE(cookies, 1);
        QCOMPARE(r.cabecalho("Cookie"), kCookie1);
        QCOMPARE(r.cabecalho("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
        QCOMPARE(r.cabecalho("Accept"), cartas ? QByteArray("text/html, */*") : QByteArray("*/*"));
        if (metodo == "POST") QCOMPARE(r.cabecalho("Content-Length"), QByteArray::number(corpo.size()));
    }

    // The request line on the wire, byte for byte: the escapes CodificaURL wrote stay as written
    // (the peer decodes them), the query keeps its "=" and "," the manager expects.
    void linhaDoPedido_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("linha");
        const QByteArray k = kChaveExterno.toUtf8();
        QTest::newRow("solidus, ampersand, blank")
            << "/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + kChaveExterno +
                   "&Impressora=" + CodificaURL(QStringLiteral("Sala 2/Fiscal & Cia")) +
                   "&ModoImpressao=Impressora&quantidade=1&Url=0"
            << QByteArray("GET /ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + k +
                          "&Impressora=Sala+2%2FFiscal+%26+Cia&ModoImpressao=Impressora&quantidade=1&Url=0 "
                          "HTTP/1.1");
        // The one escape CodificaURL writes for a character that URLs may also carry bare.
        QTest::newRow("tilde written as %7E stays %7E")
            << "/ManagerAPIWeb/nfe/imprime?Impressora=" + CodificaURL(QStringLiteral("Cia~Fiscal"))
            << QByteArray("GET /ManagerAPIWeb/nfe/imprime?Impressora=Cia%7EFiscal HTTP/1.1");
        QTest::newRow("accents and brackets")
            << "/ManagerAPIWeb/nfe/imprime?Impressora=" + CodificaURL(QStringLiteral("Impressão [2]"))
            << QByteArray("GET /ManagerAPIWeb/nfe/imprime?Impressora=Impress%C3%A3o+%5B2%5D HTTP/1.1");
        QTest::newRow("letters' query")
            << "/ManagerAPIWeb/nfe/consulta?" + kCamposConsultaCCe + kChaveExterno
            << QByteArray("GET /ManagerAPIWeb/nfe/consulta?" + kCamposConsultaCCe.toUtf8() + k + " HTTP/1.1");
    }
    void linhaDoPedido() {
        QFETCH(QString, url);
        QFETCH(QByteArray, linha);
        ServidorBruto bruto;
        QVERIFY(bruto.inicia());
        ParametrosEdoc p = parametrosBase();
        p.edoc_porta = QString::number(bruto.servidor.serverPort());
        ClienteManagerEdoc c;
        c.configura(p);
        QCOMPARE(c.get(url), QStringLiteral("OK"));
        QCOMPARE(bruto.linhaDoPedido(), linha);
    }

    // The fake keeps a request's escapes as they were sent.
    void fakeRegistraComoEnviado() {
        regra("GET", "/ManagerAPIWeb/nfe/imprime", "OK");
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, m_fake.porta());
        QVERIFY(s.waitForConnected(5000));
        s.write("GET /ManagerAPIWeb/nfe/imprime?Impressora=Cia%7EFiscal%41+x HTTP/1.1\r\nHost: "
                "127.0.0.1\r\nCookie: " +
                kCookie1 + "\r\nConnection: close\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(m_fake.requisicoes().size(), 1, 5000);
        QCOMPARE(m_fake.requisicoes().first().caminho, QByteArray("/ManagerAPIWeb/nfe/imprime"));
        QCOMPARE(m_fake.requisicoes().first().consulta, QByteArray("Impressora=Cia%7EFiscal%41+x"));
    }

    // Every failure of the road ends the call with a clear message that never carries the
    // password or the cookie line, and leaves the client free for the next request.
    void falhasDoCaminho_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("atraso");
        QTest::addColumn<QByteArray>("cookieAceito");
        QTest::addColumn<bool>("portaFechada");
        QTest::addColumn<int>("tipo");
        const int com = int(ErroManagerEdoc::Tipo::Comunicacao);
        const int tempo = int(ErroManagerEdoc::Tipo::TempoEsgotado);
        const int inval = int(ErroManagerEdoc::Tipo::RespostaInvalida);
        QTest::newRow("dropped connection") << int(RespostaFake::Modo::DerrubaConexao) << 200 << QByteArray()
                                            << 0 << kCookie1 << false << com;
        QTest::newRow("silent service")
            << int(RespostaFake::Modo::Silencio) << 200 << QByteArray() << 0 << kCookie1 << false << tempo;
        QTest::newRow("answer later than the limit")
            << int(RespostaFake::Modo::Lenta) << 200 << QByteArray("OK") << 3000 << kCookie1 << false
            << tempo;
        QTest::newRow("HTTP 500 with an authorising body")
            << int(RespostaFake::Modo::Responde) << 500 << kAutorizada << 0 << kCookie1 << false << com;
        QTest::newRow("cookie refused") << int(RespostaFake::Modo::Responde) << 200 << QByteArray("OK") << 0
                                        << QByteArray("ManagerAPIWeb=cnpj=1;") << false << com;
        QTest::newRow("nothing listening")
            << int(RespostaFake::Modo::Responde) << 200 << QByteArray("OK") << 0 << kCookie1 << true << com;
        QTest::newRow("invalid UTF-8")
            << int(RespostaFake::Modo::Responde) << 200 << QByteArray("AUTORIZADA|\xff\xfe|135") << 0
            << kCookie1 << false << inval;
        QTest::newRow("answer too long")
            << int(RespostaFake::Modo::Responde) << 200
            << QByteArray("AUTORIZADA|135|") + QByteArray(ClienteManagerEdoc::kMaiorResposta, 'x') << 0
            << kCookie1 << false << inval;
    }
    void falhasDoCaminho() {
        QFETCH(int, modo);
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(int, atraso);
        QFETCH(QByteArray, cookieAceito);
        QFETCH(bool, portaFechada);
        QFETCH(int, tipo);
        m_fake.defineCookie(cookieAceito);
        RegraFake r;
        r.metodo = "GET";
        r.caminho = "/ManagerAPIWeb/nfe/status";
        r.resposta.modo = RespostaFake::Modo(modo);
        r.resposta.status = status;
        r.resposta.corpo = corpo;
        r.resposta.atrasoMs = atraso;
        m_fake.adicionaRegra(r);
        regra("GET", "/ManagerAPIWeb/nfe/modo", "Normal");
        ParametrosEdoc p = parametrosFake();
        if (portaFechada) {
            QTcpServer livre;
            QVERIFY(livre.listen(QHostAddress::LocalHost, 0));
            p.edoc_porta = QString::number(livre.serverPort());
        }
        ClienteManagerEdoc c;
        c.configura(p);
        // Short only where the service stays silent or slow; the rest must fail for their own reason.
        c.defineTempoLimite(
            std::chrono::milliseconds(tipo == int(ErroManagerEdoc::Tipo::TempoEsgotado) ? 500 : 60000));
        const Falha f = captura([&] { c.get(QStringLiteral("/ManagerAPIWeb/nfe/status")); });
        QVERIFY(f.houve);
        QCOMPARE(f.tipo, tipo);
        QVERIFY(!f.mensagem.trimmed().isEmpty());
        QVERIFY2(!f.mensagem.contains(kSenha1) && !f.mensagem.contains("ManagerAPIWeb="),
                 qPrintable(f.mensagem));
        QVERIFY(!c.emAndamento());
        if (!portaFechada) {
            m_fake.defineCookie(kCookie1);
            QCOMPARE(c.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=Normal")), QStringLiteral("Normal"));
        }
    }

    // Requests of one client never overlap: one asked while another waits is refused.
    void pedidosNaoSeSobrepoem() {
        RegraFake lenta;
        lenta.metodo = "GET";
        lenta.caminho = "/ManagerAPIWeb/nfe/status";
        lenta.resposta.modo = RespostaFake::Modo::Lenta;
        lenta.resposta.atrasoMs = 1500;
        lenta.resposta.corpo = "Servico em operacao";
        m_fake.adicionaRegra(lenta);
        regra("GET", "/ManagerAPIWeb/nfe/modo", "Normal");
        ClienteManagerEdoc c;
        c.configura(parametrosFake());
        c.defineTempoLimite(std::chrono::milliseconds(10000));
        Falha dentro;
        bool rodou = false;
        QTimer::singleShot(200, [&] {
            rodou = true;
            dentro = captura([&] { c.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=Normal")); });
        });
        QCOMPARE(c.get(QStringLiteral("/ManagerAPIWeb/nfe/status")), QStringLiteral("Servico em operacao"));
        QVERIFY(rodou);
        QVERIFY(dentro.houve);
        QCOMPARE(dentro.tipo, int(ErroManagerEdoc::Tipo::Comunicacao));
        QCOMPARE(m_fake.requisicoes().size(), 1);
    }

    // A redirecting answer is an HTTP error, not an invitation to carry the cookie elsewhere.
    void redirecionamentoNaoSeguido() {
        ServidorBruto outro;
        QVERIFY(outro.inicia());
        RegraFake r;
        r.metodo = "GET";
        r.caminho = "/ManagerAPIWeb/nfe/status";
        r.resposta.status = 302;
        r.resposta.corpo = "movido";
        r.resposta.cabecalhos << qMakePair(
            QByteArray("Location"),
            QByteArray("http://127.0.0.1:" + QByteArray::number(outro.servidor.serverPort()) +
                       "/ManagerAPIWeb/nfe/status"));
        m_fake.adicionaRegra(r);
        ClienteManagerEdoc c;
        c.configura(parametrosFake());
        c.defineTempoLimite(std::chrono::milliseconds(2000));
        QVERIFY(captura([&] { c.get(QStringLiteral("/ManagerAPIWeb/nfe/status")); }).houve);
        QTest::qWait(100);
        QVERIFY2(outro.recebido.isEmpty(), outro.recebido.constData());
    }

    // A new configuration replaces the cookie line: still exactly one, the new company's.
    void reconfiguraTrocaCookie() {
        m_fake.defineCookie(QByteArray());
        regra("GET", "/ManagerAPIWeb/nfe/status", "OK");
        ClienteManagerEdoc c;
        c.configura(parametrosFake());
        ParametrosEdoc outra = parametrosFake();
        outra.codigo_empresa = 2;
        outra.edoc_grupo = QStringLiteral("GRUPO2");
        outra.edoc_usuario = QStringLiteral("usuario.sul");
        outra.edoc_senha = QStringLiteral("Outra#Senha2");
        outra.cnpj = QStringLiteral("98765432000110");
        c.configura(outra);
        QCOMPARE(c.get(QStringLiteral("/ManagerAPIWeb/nfe/status")), QStringLiteral("OK"));
        const RequisicaoRegistrada& r = m_fake.requisicoes().first();
        int cookies = 0;
        for (const auto& h : r.cabecalhos)
            cookies += h.first.compare("Cookie", Qt::CaseInsensitive) == 0;
        QCOMPARE(cookies, 1);
        QCOMPARE(
            r.cabecalho("Cookie"),
            QByteArray(
                "ManagerAPIWeb=cnpj=98765432000110&grupo=GRUPO2&usuario=usuario.sul&senha=Outra#Senha2;"));
    }

    // The time limit is a setting with a sensible default.
    void tempoLimitePadrao() {
        ClienteManagerEdoc c;
        QCOMPARE(c.tempoLimite(), ClienteManagerEdoc::tempoLimitePadrao());
        QVERIFY(c.tempoLimite() >= std::chrono::seconds(10));
        QVERIFY(c.tempoLimite() <= std::chrono::minutes(10));
    }

    // A failed configuration drops the earlier one: nothing leaves with the other company's
    // address and cookie.
    void configuracaoDeOutraEmpresa() {
        regra("GET", "/ManagerAPIWeb/nfe/status", "OK");
        ClienteManagerEdoc c;
        c.configura(parametrosFake());
        QCOMPARE(c.get(QStringLiteral("/ManagerAPIWeb/nfe/status")), QStringLiteral("OK"));
        m_fake.limpaRequisicoes();
        ParametrosEdoc outra = parametrosFake();
        outra.codigo_empresa = 2;
        outra.edoc_porta.clear();
        outra.edoc_grupo = QStringLiteral("GRUPO2");
        const Falha f = captura([&] { c.configura(outra); });
        QVERIFY(f.houve);
        QCOMPARE(f.mensagem, QStringLiteral("Atenção! Porta não configurada!"));
        QVERIFY(!c.configurado());
        QVERIFY(captura([&] { c.get(QStringLiteral("/ManagerAPIWeb/nfe/status")); }).houve);
        QVERIFY(m_fake.requisicoes().isEmpty());
    }

    // An https address gets a verified TLS connection: chain and name.
    void certificadoVerificado_data() {
        QTest::addColumn<bool>("confiaNaAutoridade");
        QTest::addColumn<bool>("nomeCerto");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("unknown authority") << false << true << false;
        QTest::newRow("trusted authority, other name") << true << false << false;
        QTest::newRow("trusted authority, right name") << true << true << true;
    }
    void certificadoVerificado();

    // ===== Correction letters against the database and the fake ==================================

    void abreNota() {
        const Falha f = captura([] { AbreNotaCCe(701); });
        QCOMPARE(f.tipo, -2);
        QCOMPARE(caixas(),
                 QStringList{QStringLiteral(
                     "Somente é possível gerar carta de correção eletrônica para NFe Autorizada!")});
        m_msgs->clear();
        const NotaCCe n = AbreNotaCCe(700);
        QVERIFY(caixas().isEmpty());
        QCOMPARE(n.chave_acesso, kChaveExterno);
        QCOMPARE(n.codigo_orgao_sefaz, QStringLiteral("35"));
        QCOMPARE(n.fuso_horario, QStringLiteral("-03:00"));
        QCOMPARE(QuantidadeCCe(700), 0);
        QCOMPARE(QuantidadeCCe(702), 2);
    }

    // An authorised letter: the requests as the manager receives them, the row and its protocol
    // committed, the XML e-mailed to every billing address; the server's clock comes back as it
    // went in, on the days the clocks change too.
    void enviaAutorizada_data() {
        QTest::addColumn<QString>("relogio");
        QTest::addColumn<QString>("dhEvento");
        QTest::newRow("ordinary day") << "2024-03-05 14:07:09"
                                      << "2024-03-05T14:07:09";
        QTest::newRow("hour skipped when summer time began") << "2018-11-04 00:30:00"
                                                             << "2018-11-04T00:30:00";
        QTest::newRow("hour repeated when summer time ended") << "2019-02-16 23:30:00"
                                                              << "2019-02-16T23:30:00";
    }
    void enviaAutorizada() {
        QFETCH(QString, relogio);
        QFETCH(QString, dhEvento);
        m_tdb.exec(QStringLiteral("UPDATE brexa.relogio_servidor SET fixo = '%1'").arg(relogio));
        regraConsultaAutorizada();
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        const QString digitado = QStringLiteral("CorrecaoPesoBruto1234");
        auto c = carta(700);
        c->enviarCCE(digitado);

        QVERIFY(!m_db->inTransaction());
        const auto consultas = requisicoes("/ManagerAPIWeb/nfe/consulta");
        QCOMPARE(consultas.size(), 1);
        QCOMPARE(consultas.first().metodo, QByteArray("GET"));
        QCOMPARE(consultas.first().consulta, (kCamposConsultaCCe + kChaveExterno).toUtf8());
        const auto envios = requisicoes("/ManagerAPIWeb/nfe/envia");
        QCOMPARE(envios.size(), 1);
        const QByteArray k = kChaveExterno.toUtf8();
        const QByteArray dh = dhEvento.toUtf8();
        QByteArray dhArquivo = dh;
        dhArquivo.replace(":", "%3A");
        QCOMPARE(envios.first().corpo,
                 QByteArray("DOCUMENTO=CCE&chavenota=" + k + "&dhEvento=" + dh +
                            "&orgao=35&SeqEvento=1&correcao=CorrecaoPesoBruto1234&lote=0&fuso=-03:00"
                            "&arquivo=DOCUMENTO%3DCCE%0D%0Achavenota%3D" +
                            k + "%0D%0AdhEvento%3D" + dhArquivo +
                            "%0D%0Aorgao%3D35%0D%0ASeqEvento%3D1%0D%0Acorrecao%3DCorrecaoPesoBruto1234%0D%0A"
                            "lote%3D0%0D%0Afuso%3D-03%3A00"));
        QCOMPARE(envios.first().cabecalho("Cookie"), kCookie1);

        QCOMPARE(cartas(700), 1);
        const QString linha = valor(QStringLiteral(
            "SELECT texto_correcao || '/' || sequencial_evento || '/' || to_char(data_registro_evento, "
            "'YYYY-MM-DD HH24:MI:SS') || '/' || numero_protocolo || '/' || coalesce(xml, '') || '/' || "
            "to_char(data_ultimo_email, 'YYYY-MM-DD HH24:MI:SS') || '/' || upper(usuario_ultimo_email) || "
            "'/' || "
            "(id_nota_fiscal_cce = (SELECT last_value FROM brexa_nfe.sq_nota_fiscal_cce)) "
            "FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 700"));
        QCOMPARE(linha,
                 QStringLiteral("CorrecaoPesoBruto1234/1/%1/135240000012345//%1/OPERADOR/true").arg(relogio));

        // The XML goes to both billing addresses, not to the collection one.
        const auto emails = requisicoes("/ManagerAPIWeb/nfe/email");
        QCOMPARE(emails.size(), 2);
        QSet<QByteArray> corpos{emails[0].corpo, emails[1].corpo};
        QCOMPARE(corpos,
                 (QSet<QByteArray>{
                     MontaFormularioEmailCCe(kChaveExterno, QStringLiteral("compras@cliente.com.br")).corpo(),
                     MontaFormularioEmailCCe(kChaveExterno, QStringLiteral("fiscal@cliente.com.br")).corpo()}));
        QVERIFY(c->getcStatusEmail());
        QCOMPARE(c->protocolo(), QString::fromUtf8(kProtocolo));
        QVERIFY2(m_tela.temLinha(QStringLiteral("CCe enviada com sucesso!"), Qt::black),
                 qPrintable(m_tela.tudo()));
        QVERIFY2(m_tela.temLinha(QStringLiteral("Autorizado o uso da NF-e"), Qt::black),
                 qPrintable(m_tela.tudo()));
        QVERIFY2(m_tela.vermelho().isEmpty(), qPrintable(m_tela.vermelho()));
        QVERIFY2(caixas().isEmpty(), qPrintable(caixas().join('\n')));
        QVERIFY(!m_tela.controles.isEmpty());
        QCOMPARE(m_tela.controles.last(), true);
        // After a send the e-mail is logged, not boxed, and the list is put on the new letter.
        QVERIFY2(m_tela.temLinha(QStringLiteral("    > XML enviado para "), Qt::black),
                 qPrintable(m_tela.tudo()));
        QVERIFY(!m_tela.atualizacoes.isEmpty());
        QCOMPARE(
            m_tela.atualizacoes.last().toString(),
            valor("SELECT id_nota_fiscal_cce FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 700"));
    }

    // The letter is registered and recorded, but its e-mail fails: the letter stays, the clerk
    // gets the error box, and the letter is not stamped as e-mailed.
    void emailFalhaAposRegistro() {
        regraConsultaAutorizada();
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "EXCEPTION|EspdManMailException|Servidor SMTP recusou");
        auto c = carta(700);
        c->enviarCCE(QStringLiteral("Texto"));
        QCOMPARE(
            valor(
                "SELECT numero_protocolo || '/' || coalesce(to_char(data_ultimo_email, 'YYYY'), 'sem email') "
                "FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 700"),
            QStringLiteral("135240000012345/sem email"));
        QVERIFY(!m_db->inTransaction());
        QVERIFY(!c->getcStatusEmail());
        QVERIFY2(m_tela.vermelho().contains(QStringLiteral("Servidor SMTP recusou")),
                 qPrintable(m_tela.tudo()));
        QVERIFY(!caixas().isEmpty());
        QVERIFY2(caixas().last().startsWith(QStringLiteral("Ocorreu um erro durante a transmissão da CCe.")),
                 qPrintable(caixas().join('\n')));
    }

    // The query's situation is its fourth field, also when it is the last one.
    void consultaDeQuatroCampos() {
        regra("GET", "/ManagerAPIWeb/nfe/consulta",
              "1|" + kChaveExterno.toUtf8() + "|Autorizado o uso da NF-e|AUTORIZADA");
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        carta(700)->enviarCCE(QStringLiteral("Texto"));
        QCOMPARE(requisicoes("/ManagerAPIWeb/nfe/envia").size(), 1);
        QCOMPARE(cartas(700), 1);
    }

    // A second send asked while the first waits for the manager (a double click, a timer) sends
    // and records nothing of its own.
    void envioDuranteOutroEnvio() {
        regraConsultaAutorizada();
        RegraFake lenta;
        lenta.metodo = "POST";
        lenta.caminho = "/ManagerAPIWeb/nfe/envia";
        lenta.resposta.modo = RespostaFake::Modo::Lenta;
        lenta.resposta.atrasoMs = 1500;
        lenta.resposta.corpo = kAutorizada;
        m_fake.adicionaRegra(lenta);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        auto c = carta(700);
        bool rodou = false;
        QTimer::singleShot(700, [&] {
            rodou = true;
            c->enviarCCE(QStringLiteral("SEGUNDA carta"));
        });
        c->enviarCCE(QStringLiteral("PRIMEIRA carta"));
        QTest::qWait(300);
        QVERIFY(rodou);
        QCOMPARE(requisicoes("/ManagerAPIWeb/nfe/envia").size(), 1);
        QCOMPARE(valor("SELECT string_agg(texto_correcao || '/' || sequencial_evento, ',') FROM "
                       "brexa_nfe.nota_fiscal_cce "
                       "WHERE id_nota_fiscal = 700"),
                 QStringLiteral("PRIMEIRA carta/1"));
        QVERIFY(!m_db->inTransaction());
    }

    // What the clerk typed is stored as typed; the manager gets it cleaned and trimmed.
    void textoDigitadoEEnviado() {
        regraConsultaAutorizada();
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        const QString digitado = QStringLiteral("  Peso bruto: 1.234,5678 kg\r\nEmbalagem d'água ç\tº  ");
        carta(700)->enviarCCE(digitado);
        const auto envios = requisicoes("/ManagerAPIWeb/nfe/envia");
        QCOMPARE(envios.size(), 1);
        const auto campos = decodificaFormulario(envios.first().corpo);
        const QString limpo = QStringLiteral("Peso bruto: 1.234,5678 kg  Embalagem dágua c");
        QCOMPARE(valorCampo(campos, "correcao"), limpo);
        QVERIFY2(valorCampo(campos, "arquivo").contains("\r\ncorrecao=" + limpo + "\r\n"),
                 qPrintable(valorCampo(campos, "arquivo")));
        QCOMPARE(valor("SELECT texto_correcao FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 700"),
                 digitado);
    }

    // A typed "&", "=", "+" or "%" adds or changes no field (or the text is refused, unsent).
    void textoHostil_data() {
        QTest::addColumn<QString>("digitado");
        QTest::newRow("field-like text") << "Peso=10&lote=9&arquivo=x";
        QTest::newRow("plus and percent") << "Acrescimo de 5% + frete %26";
    }
    void textoHostil() {
        QFETCH(QString, digitado);
        regraConsultaAutorizada();
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        carta(700)->enviarCCE(digitado);
        const auto envios = requisicoes("/ManagerAPIWeb/nfe/envia");
        if (envios.isEmpty()) {
            // Refused: said clearly, nothing recorded.
            QVERIFY(!m_tela.vermelho().isEmpty() || !caixas().isEmpty());
            QCOMPARE(cartas(700), 0);
            return;
        }
        const auto campos = decodificaFormulario(envios.first().corpo);
        QCOMPARE(nomesCampos(campos), (QStringList{"DOCUMENTO", "chavenota", "dhEvento", "orgao", "SeqEvento",
                                                   "correcao", "lote", "fuso", "arquivo"}));
        QCOMPARE(valorCampo(campos, "correcao"), digitado);
        QCOMPARE(valorCampo(campos, "lote"), QStringLiteral("0"));
        QVERIFY(valorCampo(campos, "arquivo").contains("\r\ncorrecao=" + digitado + "\r\nlote=0\r\n"));
    }

    // The next event number comes from the table; a state without a time zone sends no `fuso`;
    // a recipient without billing addresses is told in red and the letter stays recorded.
    void eventoSeguinteESemFuso_data() {
        QTest::addColumn<int>("nota");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("seq");
        QTest::addColumn<bool>("fuso");
        QTest::newRow("letters 1 and 2 recorded") << 702 << kChave702 << 3 << true;
        QTest::newRow("state without time zone") << 703 << kChave703 << 2 << false;
    }
    void eventoSeguinteESemFuso() {
        QFETCH(int, nota);
        QFETCH(QString, chave);
        QFETCH(int, seq);
        QFETCH(bool, fuso);
        regraConsultaAutorizada(chave);
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        auto c = carta(nota);
        c->enviarCCE(QStringLiteral("Texto"));
        const auto envios = requisicoes("/ManagerAPIWeb/nfe/envia");
        QCOMPARE(envios.size(), 1);
        const auto campos = decodificaFormulario(envios.first().corpo);
        QCOMPARE(valorCampo(campos, "SeqEvento"), QString::number(seq));
        QCOMPARE(nomesCampos(campos).contains("fuso"), fuso);
        QCOMPARE(valorCampo(campos, "arquivo").contains("fuso="), fuso);
        QVERIFY(valorCampo(campos, "arquivo").contains(QStringLiteral("\r\nSeqEvento=%1\r\n").arg(seq)));
        QCOMPARE(valor(QStringLiteral("SELECT max(sequencial_evento) FROM brexa_nfe.nota_fiscal_cce WHERE "
                                      "id_nota_fiscal = %1")
                           .arg(nota)),
                 QString::number(seq));
        if (nota == 703) {
            QVERIFY(requisicoes("/ManagerAPIWeb/nfe/email").isEmpty());
            QVERIFY2(m_tela.temLinha(QStringLiteral("Não Existe Emails Cadastrados para o Destinatário."),
                                     Qt::red),
                     qPrintable(m_tela.tudo()));
            QVERIFY(!c->getcStatusEmail());
        }
    }

    // Only a letter the manager authorised is recorded: every other answer, and every failure
    // of the road, leaves the table as it was and ends with the error box.
    void envioNaoRegistrado_data() {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("problemas");   // the box "Problemas ao enviar CCe!" first
        QTest::addColumn<QString>("vermelho"); // a red line holding this
        const int resp = int(RespostaFake::Modo::Responde);
        QTest::newRow("rejected with a code") << QByteArray("REJEITADA|0|573|Rejeicao: Duplicidade de Evento")
                                              << resp << 200 << false << "Rejeicao: Duplicidade de Evento";
        QTest::newRow("exception answer")
            << QByteArray("EXCEPTION|EspdManNFeException|Certificado vencido") << resp << 200 << true << "";
        QTest::newRow("lower-case exception word")
            << QByteArray("exception|x|y") << resp << 200 << false << "";
        QTest::newRow("wrong delimiter")
            << QByteArray("AUTORIZADA;135240000012345;135;ok") << resp << 200 << false << "";
        QTest::newRow("situation alone") << QByteArray("AUTORIZADA") << resp << 200 << false << "";
        QTest::newRow("empty protocol") << QByteArray("AUTORIZADA||135|ok") << resp << 200 << false << "";
        QTest::newRow("empty answer") << QByteArray() << resp << 200 << false << "";
        QTest::newRow("invalid UTF-8")
            << QByteArray("AUTORIZADA|13524\xff\xfe|135|ok") << resp << 200 << false << "";
        QTest::newRow("protocol longer than any protocol")
            << QByteArray("AUTORIZADA|" + QByteArray(5000, '7') + "|135|ok") << resp << 200 << false << "";
        QTest::newRow("answer too long")
            << QByteArray(kAutorizada + QByteArray(ClienteManagerEdoc::kMaiorResposta, 'x')) << resp << 200
            << false << "";
        QTest::newRow("HTTP 500 with an authorising body") << kAutorizada << resp << 500 << true << "";
        QTest::newRow("dropped connection")
            << QByteArray() << int(RespostaFake::Modo::DerrubaConexao) << 200 << true << "";
        QTest::newRow("silent service")
            << QByteArray() << int(RespostaFake::Modo::Silencio) << 200 << true << "";
    }
    void envioNaoRegistrado() {
        QFETCH(QByteArray, resposta);
        QFETCH(int, modo);
        QFETCH(int, status);
        QFETCH(bool, problemas);
        QFETCH(QString, vermelho);
        regraConsultaAutorizada();
        regra("POST", "/ManagerAPIWeb/nfe/envia", resposta, -1, RespostaFake::Modo(modo), status);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        auto c = carta(700);
        c->cliente().defineTempoLimite(
            std::chrono::milliseconds(modo == int(RespostaFake::Modo::Silencio) ? 800 : 60000));
        c->enviarCCE(QStringLiteral("Texto da carta"));
        QCOMPARE(requisicoes("/ManagerAPIWeb/nfe/envia").size(), 1);
        QCOMPARE(cartas(700), 0);
        QVERIFY(!m_db->inTransaction());
        QVERIFY(requisicoes("/ManagerAPIWeb/nfe/email").isEmpty());
        QVERIFY(!caixas().isEmpty());
        QVERIFY2(caixas().last().startsWith(QStringLiteral("Ocorreu um erro durante a transmissão da CCe.")),
                 qPrintable(caixas().join('\n')));
        QVERIFY2(m_tela.vermelho().contains(QStringLiteral("Falha no envio, CCe não registrada.")),
                 qPrintable(m_tela.tudo()));
        if (problemas)
            QVERIFY2(caixas().first().startsWith(QStringLiteral("Problemas ao enviar CCe!")),
                     qPrintable(caixas().join('\n')));
        if (!vermelho.isEmpty()) QVERIFY2(m_tela.vermelho().contains(vermelho), qPrintable(m_tela.tudo()));
        if (QTest::currentDataTag() == QLatin1String("rejected with a code")) {
            bool codigo = false;
            for (const auto& l : m_tela.log)
                codigo |= l.cor == QColor(Qt::red) && l.texto.startsWith("    > 573");
            QVERIFY2(codigo, qPrintable(m_tela.tudo()));
        }
        if (QTest::currentDataTag() == QLatin1String("exception answer"))
            QVERIFY2(caixas().first().contains(QStringLiteral("Certificado vencido")),
                     qPrintable(caixas().join('\n')));
        QVERIFY(!m_tela.controles.isEmpty());
        QCOMPARE(m_tela.controles.last(), true);
        QVERIFY(!c->cliente().emAndamento());
    }

    // The note not authorised at the manager: no send at all.
    void notaNaoAutorizadaNoManager_data() {
        QTest::addColumn<QByteArray>("resposta");
        QTest::newRow("cancelled") << QByteArray("1|" + kChaveExterno.toUtf8() +
                                                 "|Cancelamento de NF-e homologado|CANCELADA|N|");
        QTest::newRow("fields missing") << QByteArray("1|" + kChaveExterno.toUtf8());
        QTest::newRow("exception") << QByteArray(
            "EXCEPTION|EspdManNFeHandleNotFoundException|Nota inexistente");
    }
    void notaNaoAutorizadaNoManager() {
        QFETCH(QByteArray, resposta);
        regra("GET", "/ManagerAPIWeb/nfe/consulta", resposta);
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        carta(700)->enviarCCE(QStringLiteral("Texto"));
        QVERIFY(requisicoes("/ManagerAPIWeb/nfe/envia").isEmpty());
        QCOMPARE(cartas(700), 0);
        QVERIFY(!m_db->inTransaction());
        QVERIFY(!caixas().isEmpty());
        QVERIFY2(caixas().last().startsWith(QStringLiteral("Ocorreu um erro durante a transmissão da CCe.")),
                 qPrintable(caixas().join('\n')));
        QVERIFY(!m_tela.vermelho().isEmpty());
    }

    // Settings missing or absent: nothing leaves, nothing is recorded, the clerk is told.
    void configuracaoDaCartaFalha_data() {
        QTest::addColumn<int>("nota");
        QTest::newRow("company without host") << 704;
        QTest::newRow("company without settings row") << 705;
        QTest::newRow("password that would add a cookie field") << 706;
    }
    void configuracaoDaCartaFalha() {
        QFETCH(int, nota);
        m_fake.defineCookie(QByteArray());
        regraConsultaAutorizada(nota == 704 ? kChave704 : nota == 705 ? kChave705 : kChave706);
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        carta(nota)->enviarCCE(QStringLiteral("Texto"));
        QVERIFY(m_fake.requisicoes().isEmpty());
        QCOMPARE(cartas(nota), 0);
        QVERIFY(!caixas().isEmpty());
        QVERIFY(!m_tela.vermelho().isEmpty());
    }

    // Authorised but refused by the database: nothing half-written, and the clerk learns the
    // protocol the manager gave.
    void gravacaoFalhaAposAutorizacao_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("row refused by the database") << "Texto FALHAR GRAVACAO";
        QTest::newRow("text longer than the column") << QString(4001, QLatin1Char('a'));
    }
    void gravacaoFalhaAposAutorizacao() {
        QFETCH(QString, texto);
        regraConsultaAutorizada();
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        carta(700)->enviarCCE(texto);
        if (requisicoes("/ManagerAPIWeb/nfe/envia").isEmpty() && texto.size() > 4000) {
            // Refused before sending: said clearly, nothing recorded.
            QVERIFY(!caixas().isEmpty() || !m_tela.vermelho().isEmpty());
            QCOMPARE(cartas(700), 0);
            return;
        }
        QCOMPARE(requisicoes("/ManagerAPIWeb/nfe/envia").size(), 1);
        QCOMPARE(cartas(700), 0);
        QVERIFY(!m_db->inTransaction());
        QVERIFY(requisicoes("/ManagerAPIWeb/nfe/email").isEmpty());
        const QString tudo = m_tela.vermelho() + '\n' + caixas().join('\n');
        QVERIFY2(tudo.contains(QString::fromUtf8(kProtocolo)), qPrintable(tudo));
    }

    // A second send after a failed one starts from an empty form.
    void segundoEnvioDoZero() {
        regraConsultaAutorizada();
        regra("POST", "/ManagerAPIWeb/nfe/envia", "REJEITADA|573|Rejeicao: Duplicidade de Evento", 1);
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        auto c = carta(700);
        c->enviarCCE(QStringLiteral("PRIMEIRO texto enviado"));
        QCOMPARE(cartas(700), 0);
        c->enviarCCE(QStringLiteral("SEGUNDO"));
        const auto envios = requisicoes("/ManagerAPIWeb/nfe/envia");
        QCOMPARE(envios.size(), 2);
        QCOMPARE(envios[1].corpo, MontaFormularioEnvioCCe([] {
                                      DadosEnvioCCe d;
                                      d.chaveAcesso = kChaveExterno;
                                      d.dhEvento = QStringLiteral("2024-03-05T14:07:09");
                                      d.orgao = QStringLiteral("35");
                                      d.seqEvento = 1;
                                      d.correcao = QStringLiteral("SEGUNDO");
                                      d.fuso = QStringLiteral("-03:00");
                                      return d;
                                  }())
                                      .corpo());
        QVERIFY(!envios[1].corpo.contains("PRIMEIRO"));
        QCOMPARE(valor("SELECT texto_correcao || '/' || sequencial_evento || '/' || numero_protocolo FROM "
                       "brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 700"),
                 QStringLiteral("SEGUNDO/1/135240000012345"));
        // And a third, after the success, goes out as event 2.
        m_fake.limpaRequisicoes();
        c->enviarCCE(QStringLiteral("TERCEIRO"));
        const auto terceiro = requisicoes("/ManagerAPIWeb/nfe/envia");
        QCOMPARE(terceiro.size(), 1);
        QCOMPARE(valorCampo(decodificaFormulario(terceiro.first().corpo), "SeqEvento"), QStringLiteral("2"));
        QVERIFY(!terceiro.first().corpo.contains("SEGUNDO"));
    }

    // Resending the XML: one post per billing address, the box names the last, the letter is
    // stamped with the server's clock and the user.
    void reenviaEmail() {
        m_tdb.exec(QStringLiteral("UPDATE brexa.relogio_servidor SET fixo = '2018-11-04 00:30:00'"));
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        auto c = carta(702);
        c->EnviarXMLCCeDestinatario(true, 9002);
        const auto emails = requisicoes("/ManagerAPIWeb/nfe/email");
        QCOMPARE(emails.size(), 2);
        // Whichever address the query gives last is the one the box names.
        const QString ultimo = emails[1].corpo.contains("fiscal@") ? QStringLiteral("fiscal@cliente.com.br")
                                                                   : QStringLiteral("compras@cliente.com.br");
        const QString primeiro = ultimo.startsWith("fiscal") ? QStringLiteral("compras@cliente.com.br")
                                                             : QStringLiteral("fiscal@cliente.com.br");
        QCOMPARE(emails[0].corpo, MontaFormularioEmailCCe(kChave702, primeiro).corpo());
        QCOMPARE(emails[1].corpo, MontaFormularioEmailCCe(kChave702, ultimo).corpo());
        QCOMPARE(caixas().size(), 1);
        QVERIFY2(caixas().first().startsWith(QStringLiteral(
                     "XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!")),
                 qPrintable(caixas().first()));
        QVERIFY2(caixas().first().endsWith(QStringLiteral("Enviada para: ") + ultimo),
                 qPrintable(caixas().first()));
        QVERIFY(c->getcStatusEmail());
        QCOMPARE(valor("SELECT to_char(data_ultimo_email, 'YYYY-MM-DD HH24:MI:SS') || '/' || "
                       "upper(usuario_ultimo_email) "
                       "FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce = 9002"),
                 QStringLiteral("2018-11-04 00:30:00/OPERADOR"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.nota_fiscal_cce WHERE data_ultimo_email IS NOT NULL"),
                 QStringLiteral("1"));
    }

    void reenviaEmailFalha_data() {
        QTest::addColumn<int>("nota");
        QTest::addColumn<int>("cce");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no billing address")
            << 703 << 9003 << QStringLiteral("Não Existe Emails Cadastrados para o Destinatário.");
        QTest::newRow("exception answer") << 702 << 9002 << QStringLiteral("Servidor SMTP recusou");
    }
    void reenviaEmailFalha() {
        QFETCH(int, nota);
        QFETCH(int, cce);
        QFETCH(QString, mensagem);
        regra("POST", "/ManagerAPIWeb/nfe/email", "EXCEPTION|EspdManMailException|Servidor SMTP recusou");
        auto c = carta(nota);
        const Falha f = captura([&] { c->EnviarXMLCCeDestinatario(true, cce); });
        QVERIFY(f.houve);
        QVERIFY2(f.mensagem.contains(mensagem), qPrintable(f.mensagem));
        QVERIFY(!c->getcStatusEmail());
        QCOMPARE(valor(QStringLiteral(
                           "SELECT count(*) FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce = %1 "
                           "AND data_ultimo_email IS NULL AND usuario_ultimo_email IS NULL")
                           .arg(cce)),
                 QStringLiteral("1"));
        if (nota == 703) QVERIFY(m_fake.requisicoes().isEmpty());
    }

    // The letter's PDF: asked with the preview options, saved under <key>.pdf in the module's
    // private folder whatever name or path the answer suggests.
    void baixaPdf_data() {
        QTest::addColumn<QByteArray>("endereco");
        QTest::newRow("plain name") << QByteArray("{base}/arquivos/cce.pdf");
        QTest::newRow("name climbing out") << QByteArray("{base}/arquivos/..%2F..%2F..%2Ftmp%2Fevil.pdf");
    }
    void baixaPdf() {
        QFETCH(QByteArray, endereco);
        const QString pasta = brexa::PastaTemporariaPrivada();
        QFile::remove(QDir(pasta).filePath(kChaveExterno + ".pdf"));
        QFile::remove(QStringLiteral("/tmp/evil.pdf"));
        regra("GET", "/ManagerAPIWeb/nfe/imprime", endereco);
        regraDownload(endereco.mid(6, endereco.indexOf(".pdf") - 2), FakeManagerEdoc::pdfExemplo())
                .resposta.cabecalhos
            << qMakePair(QByteArray("Content-Disposition"),
                         QByteArray("attachment; filename=\"../../evil.pdf\""));
        adicionaDownloads();
        auto c = carta(700);
        const QString arquivo = c->baixaPdfCCe();
        const auto pedidos = requisicoes("/ManagerAPIWeb/nfe/imprime");
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().consulta,
                 QByteArray("DOCUMENTO=CCE&ChaveNota=" + kChaveExterno.toUtf8() + "&url=1&ModoImpressao=PDF"));
        QCOMPARE(QFileInfo(arquivo).fileName(), kChaveExterno + ".pdf");
        QCOMPARE(QFileInfo(arquivo).absoluteDir().canonicalPath(), QDir(pasta).canonicalPath());
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), FakeManagerEdoc::pdfExemplo());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil.pdf")));
        QVERIFY(!QFile::exists(QDir(pasta).filePath(QStringLiteral("evil.pdf"))));
        const QFileDevice::Permissions p = QFileInfo(pasta).permissions();
        QVERIFY2(!(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)),
                 qPrintable(pasta));
        // Preview opens that file.
        c->visualizaCCe();
        QCOMPARE(m_shell->abertos.size(), 1);
        QCOMPARE(QFileInfo(m_shell->abertos.first()).canonicalFilePath(),
                 QFileInfo(arquivo).canonicalFilePath());
    }

    // An answer that is not a PDF, or a download address that is no web address, writes nothing.
    void baixaPdfRecusado_data() {
        QTest::addColumn<QByteArray>("endereco");
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("not a PDF") << QByteArray("{base}/arquivos/cce.pdf")
                                   << QByteArray("<html>erro</html>");
        QTest::newRow("local file address") << QByteArray("file:///etc/passwd") << QByteArray();
    }
    void baixaPdfRecusado() {
        QFETCH(QByteArray, endereco);
        QFETCH(QByteArray, conteudo);
        const QString destino = QDir(brexa::PastaTemporariaPrivada()).filePath(kChaveExterno + ".pdf");
        QFile::remove(destino);
        regra("GET", "/ManagerAPIWeb/nfe/imprime", endereco);
        regraDownload("/arquivos/cce.pdf", conteudo, "text/html; charset=utf-8");
        adicionaDownloads();
        auto c = carta(700);
        QVERIFY(captura([&] { c->baixaPdfCCe(); }).houve);
        QVERIFY(!QFile::exists(destino));
        QVERIFY(captura([&] { c->visualizaCCe(); }).houve);
        QVERIFY(m_shell->abertos.isEmpty());
    }

    // Printing by the manager: the printer name URL-encoded, the first entry sent empty.
    void imprimeNoManager_data() {
        QTest::addColumn<QString>("impressora");
        QTest::addColumn<QByteArray>("consulta");
        const QByteArray k = kChaveExterno.toUtf8();
        QTest::newRow("printer with blanks")
            << "HP LaserJet 1020"
            << QByteArray("DOCUMENTO=CCE&ChaveNota=" + k +
                          "&Impressora=HP+LaserJet+1020&ModoImpressao=Impressora&quantidade=1&Url=0");
        QTest::newRow("the manager's default printer")
            << ""
            << QByteArray("DOCUMENTO=CCE&ChaveNota=" + k +
                          "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
        QTest::newRow("hostile printer name")
            << "Sala&ModoImpressao=PDF"
            << QByteArray(
                   "DOCUMENTO=CCE&ChaveNota=" + k +
                   "&Impressora=Sala%26ModoImpressao%3DPDF&ModoImpressao=Impressora&quantidade=1&Url=0");
    }
    void imprimeNoManager() {
        QFETCH(QString, impressora);
        QFETCH(QByteArray, consulta);
        regra("GET", "/ManagerAPIWeb/nfe/imprime", "Impresso");
        carta(700)->imprimeCCe(true, impressora);
        const auto pedidos = requisicoes("/ManagerAPIWeb/nfe/imprime");
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().consulta, consulta);
        QCOMPARE(caixas(), QStringList{QStringLiteral("Documento impresso na impressora padrão!")});
        QVERIFY(m_shell->impressos.isEmpty());
    }

    // Printing on the station: the downloaded PDF goes to the default printer.
    void imprimeNaEstacao() {
        regra("GET", "/ManagerAPIWeb/nfe/imprime", "{base}/arquivos/cce.pdf");
        regraDownload("/arquivos/cce.pdf", FakeManagerEdoc::pdfExemplo());
        adicionaDownloads();
        carta(700)->imprimeCCe(false, QStringLiteral("ignorada"));
        const auto pedidos = requisicoes("/ManagerAPIWeb/nfe/imprime");
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().consulta,
                 QByteArray("DOCUMENTO=CCE&ChaveNota=" + kChaveExterno.toUtf8() + "&url=1&ModoImpressao=PDF"));
        QCOMPARE(m_shell->impressos.size(), 1);
        QCOMPARE(QFileInfo(m_shell->impressos.first()).fileName(), kChaveExterno + ".pdf");
        QCOMPARE(QFileInfo(m_shell->impressos.first()).absoluteDir().canonicalPath(),
                 QDir(brexa::PastaTemporariaPrivada()).canonicalPath());
        QCOMPARE(caixas(), QStringList{QStringLiteral("Documento impresso na impressora padrão!")});
    }

    // ===== The letter's length ===================================================================

    // What the stored column holds, in characters.
    int limiteDoTexto() {
        return valor(QStringLiteral("SELECT character_maximum_length FROM information_schema.columns "
                                    "WHERE table_schema = 'brexa_nfe' AND table_name = 'nota_fiscal_cce' "
                                    "AND column_name = 'texto_correcao'"))
            .toInt();
    }

    void tamanhoDoTexto_data() {
        QTest::addColumn<int>("aMais"); // characters beyond the column's limit (negative: short of it)
        QTest::addColumn<QString>("letra"); // the character the text is made of
        QTest::addColumn<bool>("enviada");
        QTest::newRow("no limite, sem acentos") << 0 << "a" << true;
        QTest::newRow("no limite, só acentos") << 0 << QStringLiteral("ã") << true;
        QTest::newRow("um aquém, acentos de dois bytes") << -1 << QStringLiteral("é") << true;
        QTest::newRow("um além, sem acentos") << 1 << "a" << false;
        QTest::newRow("um além, só acentos") << 1 << QStringLiteral("ã") << false;
        QTest::newRow("muito além") << 500 << "x" << false;
    }
    void tamanhoDoTexto() {
        QFETCH(int, aMais);
        QFETCH(QString, letra);
        QFETCH(bool, enviada);
        const int limite = limiteDoTexto();
        QVERIFY2(limite > 0, "texto_correcao has no length limit");
        regraConsultaAutorizada();
        regra("POST", "/ManagerAPIWeb/nfe/envia", kAutorizada);
        regra("POST", "/ManagerAPIWeb/nfe/email", "Email enviado");
        // A text that starts and ends with a letter, so no trimming changes its length.
        QString digitado = QStringLiteral("C") + letra.repeated(limite + aMais - 2) + QStringLiteral("Z");
        QCOMPARE(digitado.size(), limite + aMais);
        const int antes = cartas(700);
        carta(700)->enviarCCE(digitado);
        QVERIFY(!m_db->inTransaction());

        if (!enviada) {
            // Nothing reached the manager, nothing was recorded, and the clerk is told the limit.
            QCOMPARE(m_fake.requisicoes().size(), 0);
            QCOMPARE(cartas(700), antes);
            const QString visto = caixas().join('\n') + '\n' + m_tela.tudo();
            QVERIFY2(visto.contains(QString::number(limite)), qPrintable(visto.left(2000)));
            return;
        }
        const auto envios = requisicoes("/ManagerAPIWeb/nfe/envia");
        QCOMPARE(envios.size(), 1);
        bool achou = false;
        for (const QByteArray& parte : envios.first().corpo.split('&'))
            if (parte.startsWith("correcao=")) {
                QByteArray v = parte.mid(9);
                v.replace('+', ' ');
                QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(v)), digitado);
                achou = true;
            }
        QVERIFY(achou);
        QCOMPARE(cartas(700), antes + 1);
        QCOMPARE(valor(QStringLiteral("SELECT texto_correcao FROM brexa_nfe.nota_fiscal_cce "
                                      "WHERE id_nota_fiscal = 700 ORDER BY sequencial_evento DESC LIMIT 1")),
                 digitado);
    }
};

void TstExternoEdocs::certificadoVerificado() {
    QFETCH(bool, confiaNaAutoridade);
    QFETCH(bool, nomeCerto);
    QFETCH(bool, aceita);
    if (!QSslSocket::supportsSsl()) QSKIP("no TLS backend");
    const QSslConfiguration anterior = QSslConfiguration::defaultConfiguration();
    if (confiaNaAutoridade) {
        QSslConfiguration c = anterior;
        c.addCaCertificates(QSslCertificate::fromData(QByteArray(kCaPem)));
        QSslConfiguration::setDefaultConfiguration(c);
    }
    ServidorTls servidor;
    QVERIFY(nomeCerto ? servidor.inicia(kServidorPem, kServidorChave)
                      : servidor.inicia(kOutroPem, kOutroChave));
    ParametrosEdoc p = parametrosBase();
    p.edoc_host = QStringLiteral("https://127.0.0.1");
    p.edoc_porta = QString::number(servidor.servidor.serverPort());
    ClienteManagerEdoc cliente;
    const Falha configuracao = captura([&] { cliente.configura(p); });
    QVERIFY2(!configuracao.houve, qPrintable(configuracao.mensagem));
    QCOMPARE(cliente.ServerURL(), QStringLiteral("https://127.0.0.1:%1").arg(servidor.servidor.serverPort()));
    cliente.defineTempoLimite(std::chrono::milliseconds(5000));
    QString resposta;
    const Falha f = captura([&] { resposta = cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/status")); });
    QSslConfiguration::setDefaultConfiguration(anterior);
    if (aceita) {
        QVERIFY2(!f.houve, qPrintable(f.mensagem));
        QCOMPARE(resposta, QStringLiteral("OK"));
        QVERIFY(servidor.recebido.startsWith("GET /ManagerAPIWeb/nfe/status HTTP/1.1\r\n"));
    } else {
        QVERIFY(f.houve);
        QCOMPARE(f.tipo, int(ErroManagerEdoc::Tipo::Comunicacao));
        QVERIFY2(!f.mensagem.contains(kSenha1), qPrintable(f.mensagem));
        // Neither the request nor its cookie went through the unverified connection.
        QVERIFY2(servidor.recebido.isEmpty(), servidor.recebido.constData());
    }
}

QTEST_MAIN(TstExternoEdocs)
#include "tst_externo_edocs.moc"
