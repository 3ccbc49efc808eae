// The length of a correction letter's text against the column that keeps it, tried from outside:
// a text the column cannot hold goes nowhere, one that fits is sent and recorded whole.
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
const QString kChave = QStringLiteral("35240312345678000199550010000001231000001234");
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

struct LinhaLog {
    QString texto;
    QColor cor;
};

struct TelaGravada {
    QList<LinhaLog> log;
    QList<bool> controles;
    int limpezas = 0;
    QList<QVariant> atualizacoes;

    CartaCorrecaoEletronica::Tela tela() {
        CartaCorrecaoEletronica::Tela t;
        t.exibirLog = [this](const QString& texto, const QColor& cor) { log << LinhaLog{texto, cor}; };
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

class ShellGravado : public brexa::ShellService {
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

class TstExternoCceLimite : public QObject, BoundFixture {
    Q_OBJECT

    FakeManagerEdoc m_fake;
    std::shared_ptr<brexa::RecordingMessageService> m_msgs;
    std::shared_ptr<ShellGravado> m_shell;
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
    void regraConsultaAutorizada(const QString& chave = kChave) {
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
        m_shell = std::make_shared<ShellGravado>();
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

QTEST_MAIN(TstExternoCceLimite)
#include "tst_externo_cce_limite.moc"
