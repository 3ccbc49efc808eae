// Against the real server and the fake registration service over HTTP: registration (id and
// remittance type stored; a failure answered with 200; 400; 403; another status; a reply without
// its fields), the single print storing by mode, a failed slip, a download not ready, the combined
// print handed to the shell, and a payer name that reaches the service as valid JSON unchanged.
#include "bankslips/engine/gbrotinas.h"
#include "bankslips/registro/UPlugBoleto.h"
#include "bankslips/geracao/CobreBemX.h"
#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"
#include "FakePlugBoleto.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextEdit>
#include <QtTest>

#include <ctime>

using namespace brexa;
using namespace brexa::bankslips;
using brexa::fakes::EstadoPlugBoleto;
using brexa::fakes::FakePlugBoleto;

namespace {

// Stands in for the shell: it records every path it is asked to open or print instead of acting on
// it, and both return true so the code under test sees success. The combined-print tests read
// impressos for "Print" and abertos for "Open".
struct ShellGravadoPlug : ShellService {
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

// Account 310 has number '12345' and remittance type PM; account 311 has a null number, which is
// what title 9103 relies on. Only 9101 is linked to an outgoing note (7101, number 4321), giving
// "Referente a nota 4321." Its client 510 and representative 77 give "Cliente 510/77.", and its
// value 1234.56 is sent as "1.234,56". The company's formatted CNPJ reaches the cnpj-cedente
// header as 12345678000195.
const char* fixturePlug = R"SQL(
insert into brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf) values (1, 'Frigorífico Teste Ltda', '12.345.678/0001-95', 'SP')
  on conflict (codigo_empresa) do update set cgc = excluded.cgc;
insert into brexa_fin.banco (codigo_banco, nome) values (341, 'ITAU') on conflict do nothing;
insert into brexa_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) values (31, 341, '0057', '1');
insert into brexa_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito, tipo_remessa)
  values (310, 31, 1, '12345', '6', 'PM'), (311, 31, 1, null, '0', 'PA');
insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome) values (510, 510, 'Cliente') on conflict do nothing;
insert into brexa_mat.nota_saida (sequencial_nota_saida, nota_saida) values (7101, 4321);
insert into brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, id_entidade, codigo_banco,
  sequencial_conta_corrente, id_especie_cobranca, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento,
  valor, codigo_cliente, codigo_representante) values
  (9101, 1, 510, 341, 310, 7, '4321/1', '00012345', '2024-03-05', '2024-04-05', 1234.56, 510, 77),
  (9102, 1, 510, 341, 310, 7, '4321/2', '00012346', '2024-03-05', '2024-05-05', 99.99, 510, 77),
  (9103, 1, 510, 341, 311, 7, '4321/3', '00012347', '2024-03-05', '2024-06-05', 10, 510, 77),
  (9104, 1, 510, 341, 310, 7, '4321/4', '00012348', '2024-03-05', '2024-07-05', 20, 510, 77);
insert into brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) values (9101, 7101);
)SQL";

// The caller's titles query: the columns the registration and the field map read.
QString sqlTitulos(const QString& nome, const QString& chaves) {
    // The name is pasted into the SQL as a varchar literal, and chaves is a comma-separated key
    // list. Discount 150.50, fine 2.50 and 5 protest days are constants, so the message lines
    // built from them are fixed. The ORDER BY keeps titles in key order, so the scripted answers
    // queued in roteiro are consumed in that order.
    return QStringLiteral(
               "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE AS "
               "SEQ_CONTA_CORRENTE_DEFAULT, CAST(150.5 AS numeric(15,2)) AS DESCONTO_ABATIMENTO, "
               "CAST(2.5 AS numeric(15,2)) AS VALOR_MULTA, CAST(5 AS numeric(3)) AS DIAS_PROTESTO, "
               "C.NUMERO_CONTA AS CONTA_CORRENTE_DEFAULT, C.DIGITO AS DIGITO_CONTA_CORRENTE_DEFAULT, T.CODIGO_BANCO, "
               "T.ID_ESPECIE_COBRANCA, CAST('%1' AS varchar(60)) AS NOME_CLIENTE, T.VALOR, T.NUMERO_TITULO, "
               "T.ID_INTEGRACAO_PLUGBOLETO FROM BREXA_FIN.TITULO_RECEBER T "
               "JOIN BREXA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE "
               "WHERE T.SEQUENCIAL_TITULO_RECEBER IN (%2) ORDER BY T.SEQUENCIAL_TITULO_RECEBER")
        .arg(nome, chaves);
}

} // namespace

// One database binding, one message recorder, one recording shell and two fake HTTP servers over a
// single shared state serve every test. init resets whatever a test may leave behind.
class TstPlugBoleto : public QObject, BoundFixture {
    Q_OBJECT

    std::shared_ptr<RecordingMessageService> m_msg;
    // Holds the scope that sends message boxes to m_msg while it lives. cleanupTestCase resets it
    // before releasing the database binding.
    std::unique_ptr<ScopedMessageService> m_escopo;
    std::shared_ptr<ShellGravadoPlug> m_shell;
    // Shared by both fakes, so a slip registered through the API server is known to the download
    // server. roteiro queues scripted answers; boletos holds the registered slips by id.
    std::shared_ptr<EstadoPlugBoleto> m_estado;
    // Two servers with their own base addresses, configured as EnderecoApi and EnderecoImpressao,
    // so requests to each can be counted apart.
    std::unique_ptr<FakePlugBoleto> m_api, m_download;
    // Waits requested through the Espera hook are recorded here instead of slept. Tests assert
    // 5000 ms for a single print and 6000 ms for the combined one.
    QList<int> m_esperas;

    // Returns the titles query already open, so callers see the title's current integration id as
    // of this call.
    std::unique_ptr<db::Query> titulos(const QString& chaves, const QString& nome = QStringLiteral("Cliente")) {
        auto q = std::make_unique<db::Query>();
        q->setSQL(sqlTitulos(nome, chaves));
        q->open();
        return q;
    }
    // Returned unopened. The template is split at its points into messages, each with its
    // placeholder filled and accents removed: "<valor abatimento>." becomes "Conceder Abatimento
    // de R$150,50 sobre o Valor do Titulo." and a zero-less "<dias protesto>." becomes "Sujeito a
    // Protesto apos 5 dias do Vencimento."
    std::unique_ptr<db::Query> observacao() {
        auto q = std::make_unique<db::Query>();
        q->setSQL(QStringLiteral("SELECT CAST('Referente à nota <numero nota>.<valor abatimento>. Cliente <codigo cliente>/"
                                 "<codigo agente>. Multa de R$ <valor_multa>. <dias protesto>. Resto sem ponto' "
                                 "AS varchar(400)) AS OBSERVACAO_BOLETO"));
        return q;
    }
    // Reads one value through the fixture's connection; the checks concatenate several columns
    // into one string so a single comparison covers a whole row.
    QString texto(const QString& sql) { return m_tdb.value(sql); }

private slots:
    // Both the process and the database session get the same zone, and tzset makes the C library
    // reread TZ. The fixture rows are inserted before anything else. The fakes must start before
    // their base addresses go into the configuration.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        bindAfter(QString::fromUtf8(fixturePlug));
        m_msg = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<ScopedMessageService>(m_msg);
        m_shell = std::make_shared<ShellGravadoPlug>();
        setShellService(m_shell);
        m_estado = std::make_shared<EstadoPlugBoleto>();
        m_api = std::make_unique<FakePlugBoleto>(m_estado);
        m_download = std::make_unique<FakePlugBoleto>(m_estado);
        // A zero from inicia fails the whole setup, since every test needs both servers.
        QVERIFY(m_api->inicia() != 0);
        QVERIFY(m_download->inicia() != 0);
        // Points the current environment at the fakes with the fakes' own credentials, so the real
        // registration and print code talks only to them.
        auto& a = AmbientePlugBoletoAtual();
        a.Configuracao.CnpjSH = QString::fromLatin1(m_estado->cnpjSh);
        a.Configuracao.TokenSH = QString::fromLatin1(m_estado->tokenSh);
        a.Configuracao.EnderecoApi = QUrl(QString::fromLatin1(m_api->base()));
        a.Configuracao.EnderecoImpressao = QUrl(QString::fromLatin1(m_download->base()));
        // Replacing the wait with a recorder keeps the tests from sleeping and lets them assert
        // the requested delays.
        a.Espera = [this](int ms) { m_esperas << ms; };
    }
    // Detaches the recording shell and the message scope before the database binding is released.
    void cleanupTestCase() {
        setShellService(nullptr);
        m_escopo.reset();
        release();
    }
    // Each test starts clean. Recorded requests, waits and scripted answers are cleared and
    // printing is ready again. Every title loses its integration id and remittance type, and slips
    // stored for 9101 to 9104 are deleted. The token is restored because the 403 row overwrites
    // it.
    void init() {
        m_msg->clear();
        m_api->limpaRequisicoes();
        m_download->limpaRequisicoes();
        m_esperas.clear();
        m_estado->roteiro.clear();
        m_estado->impressaoPronta = true;
        m_tdb.exec(QStringLiteral("update brexa_fin.titulo_receber set id_integracao_plugboleto = null, tipo_remessa = null"));
        m_tdb.exec(QStringLiteral("delete from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber between 9101 and 9104"));
        AmbientePlugBoletoAtual().Configuracao.TokenSH = QString::fromLatin1(m_estado->tokenSh);
    }

    // Registers 9101 with an empty script, so the id stored is the one the fake assigned, its
    // newest key in boletos. That id is joined to the account's remittance type PM.
    void registraComSucesso() {
        // Accents, a double quote and a control character in the payer's name.
        const QString nome = QStringLiteral("João \"Boi\" Gonçalves") + QChar(0x09) + QStringLiteral("Ltda");
        auto q = titulos(QStringLiteral("9101"), nome);
        auto obs = observacao();
        QTextEdit log;
        RegistraBoletosPlugBoleto(q.get(), obs.get(), &log);
        QCOMPARE(texto("select id_integracao_plugboleto || '/' || tipo_remessa from brexa_fin.titulo_receber where sequencial_titulo_receber = 9101"),
                 QString("pb-1/PM").replace("pb-1", m_estado->boletos.lastKey()));
        QVERIFY(log.toPlainText().contains("Boleto com título nosso número 00012345 foi incluído."));

        QCOMPARE(m_api->requisicoes().size(), 1);
        const auto& r = m_api->requisicoes().first();
        QCOMPARE(r.caminho, QByteArray("/api/v1/boletos/lote"));
        QCOMPARE(r.cabecalho("cnpj-sh"), m_estado->cnpjSh);
        QCOMPARE(r.cabecalho("cnpj-cedente"), QByteArray("12345678000195"));
        QCOMPARE(r.cabecalho("Content-Type"), QByteArray("application/json"));
        QVERIFY(r.cabecalho("Authorization").startsWith("Basic "));
        // Non-ASCII characters must travel as JSON escapes. Decoding at the next step must still
        // return the name exactly, including the accents, the quote and the tab.
        for (const char c : r.corpo)
            QVERIFY2(uchar(c) < 128, "the body is ASCII-only JSON");
        const QJsonObject enviado = QJsonDocument::fromJson(r.corpo).array().at(0).toObject();
        QCOMPARE(enviado.value("SacadoNome").toString(), nome);
        QCOMPARE(enviado.value("CedenteContaNumero").toString(), QString("12345"));
        QCOMPARE(enviado.value("TituloValor").toString(), QString("1.234,56"));
        QCOMPARE(enviado.value("TituloCodDesconto").toString(), QString());
        // Fifty-eight mapped slip fields plus the six TituloMensagem entries built from the
        // observation.
        QCOMPARE(enviado.keys().size(), 58 + 6);
        // The accent of "à" is dropped and the placeholder is replaced by the note number 4321.
        QCOMPARE(enviado.value("TituloMensagem01").toString(), QString("Referente a nota 4321."));
        QCOMPARE(enviado.value("TituloMensagem02").toString(), QString("Conceder Abatimento de R$150,50 sobre o Valor do Titulo."));
        QCOMPARE(enviado.value("TituloMensagem03").toString(), QString("Cliente 510/77."));
        QCOMPARE(enviado.value("TituloMensagem04").toString(), QString("Multa de R$ 2,50."));
        QCOMPARE(enviado.value("TituloMensagem05").toString(), QString("Sujeito a Protesto apos 5 dias do Vencimento."));
        // Text after the last point is a message of its own: nothing of the observation is lost.
        QCOMPARE(enviado.value("TituloMensagem06").toString(), QString("Resto sem ponto"));
        QVERIFY(!r.cabecalho("token-sh").isEmpty());
    }

    // A negative resposta means nothing is queued and the token is made wrong instead, so that
    // row's status is unused. An empty caixa means no message box is expected.
    void registraRespostas_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("linhaLog");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("200 with _falha") << "9102" << int(EstadoPlugBoleto::Resposta::Falha200) << 200
                                         << "Ocorreu um erro:\"TituloValor\":\"Valor inválido\"" << "";
        // Title 9103 sits on account 311, whose number is null. Both a log line and a box naming
        // the required fields are expected.
        QTest::newRow("400 empty account number") << "9103" << int(EstadoPlugBoleto::Resposta::Sucesso) << 200
                                                  << "Verifique os campos Cedente Conta Número"
                                                  << " Boleto 00012347 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.";
        QTest::newRow("403 wrong token") << "9102" << -1 << 0 << "Número do Banco, Conta e/ou Dígito Verificador Inválidos. " << "";
        QTest::newRow("another status") << "9102" << int(EstadoPlugBoleto::Resposta::Status) << 500
                                        << "Boleto com título nosso número 00012346 não foi incluído. O serviço respondeu HTTP 500." << "";
    }
    void registraRespostas() {
        QFETCH(QString, chave);
        QFETCH(int, resposta);
        QFETCH(int, status);
        QFETCH(QString, linhaLog);
        QFETCH(QString, caixa);
        // Registration with a wrong token is what yields the 403 row; every other row queues one
        // scripted answer for its single title.
        if (resposta < 0)
            AmbientePlugBoletoAtual().Configuracao.TokenSH = QStringLiteral("ffffffffffffffffffffffffffffffff");
        else
            m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta(resposta), status, QString()});
        auto q = titulos(chave);
        auto obs = observacao();
        QTextEdit log;
        RegistraBoletosPlugBoleto(q.get(), obs.get(), &log);
        QVERIFY2(log.toPlainText().contains(linhaLog), qPrintable(log.toPlainText()));
        // No failing case may leave an integration id stored on any title.
        QCOMPARE(texto("select count(*) from brexa_fin.titulo_receber where id_integracao_plugboleto is not null"), QString("0"));
        QCOMPARE(m_msg->texts(), caixa.isEmpty() ? QStringList() : QStringList{caixa});
        // The token is a secret: no log line or box carries it.
        QVERIFY(!log.toPlainText().contains(QString::fromLatin1(m_estado->tokenSh)));
        QVERIFY(!m_msg->texts().join(' ').contains(QString::fromLatin1(m_estado->tokenSh)));
    }

    // Three titles but two scripted answers. The first stores ok-9101, and the second lacks
    // _dados._sucesso and throws EgbErro. The run stops there, so 9104 is never sent, and the id
    // already stored for 9101 stays.
    void respostaSemCamposParaARegistracao() {
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::Sucesso, 200, QStringLiteral("ok-9101")});
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::SemCampos, 200, QString()});
        auto q = titulos(QStringLiteral("9101, 9102, 9104"));
        auto obs = observacao();
        QString erro;
        try {
            RegistraBoletosPlugBoleto(q.get(), obs.get(), nullptr);
        } catch (const EgbErro& e) {
            erro = e.Mensagem();
        }
        QCOMPARE(erro, QString("A resposta do serviço de boletos não traz o campo _dados._sucesso"));
        QCOMPARE(texto("select string_agg(sequencial_titulo_receber || '=' || id_integracao_plugboleto, ',') from brexa_fin.titulo_receber where id_integracao_plugboleto is not null"),
                 QString("9101=ok-9101"));
        QCOMPARE(m_api->requisicoes().size(), 2);
    }

    // The fake returns an id with a slash, dots and a question mark. IdIntegracaoValido rejects
    // it, so nothing is stored. A null observation query is accepted.
    void idInvalidoNaoEGravado() {
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::Sucesso, 200, QStringLiteral("../x?y")});
        auto q = titulos(QStringLiteral("9101"));
        QTextEdit log;
        RegistraBoletosPlugBoleto(q.get(), nullptr, &log);
        QVERIFY(log.toPlainText().contains("identificação inválida"));
        QCOMPARE(texto("select count(*) from brexa_fin.titulo_receber where id_integracao_plugboleto is not null"), QString("0"));
    }

    // Only 9101 is registered, so printing 9101 and 9102 produces one slip for 9101.
    // GESTAO_VENDAS/E-DOC stores origin A with justification x and today's date in the file name.
    // A second print in the same mode adds no row, and FINANCEIRO/TITULOS_RECEBER adds origin M.
    // Request 0 is the registration, 1 the lookup by IdIntegracao and 2 the print request.
    void impressaoUnicaPorModo() {
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::Sucesso, 200, QStringLiteral("id-9101")});
        auto q = titulos(QStringLiteral("9101"));
        RegistraBoletosPlugBoleto(q.get(), nullptr, nullptr);
        auto p = titulos(QStringLiteral("9101, 9102"));
        ImprimeBoletoPlugBoleto(p.get(), QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QStringLiteral("x"));
        QCOMPARE(m_esperas, QList<int>{5000});
        QCOMPARE(texto("select nome_arquivo || '|' || origem || '|' || valor_boleto || '|' || coalesce(justificativa, '-') || '|' || "
                       "substr(encode(boleto_impresso, 'escape'), 1, 5) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9101"),
                 QString("pb_%1_id-9101.pdf|A|1234.5600|x|%PDF-").arg(QDate::currentDate().toString("dd-MM-yyyy")));
        ImprimeBoletoPlugBoleto(p.get(), QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
        QCOMPARE(texto("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9101"), QString("1"));
        ImprimeBoletoPlugBoleto(p.get(), QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
        QCOMPARE(texto("select string_agg(origem, ',' order by id_titulo_receber_boleto) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9101"),
                 QString("A,M"));
        const auto& consulta = m_api->requisicoes().at(1);
        QCOMPARE(consulta.consulta, QByteArray("IdIntegracao=id-9101"));
        QCOMPARE(QJsonDocument::fromJson(m_api->requisicoes().at(2).corpo).object(),
                 QJsonObject({{"TipoImpressao", 0}, {"Boletos", QJsonArray{"id-9101"}}}));
    }

    // The query is reopened after registration so it carries the stored id. A download that is not
    // ready stores nothing and shows one box; once ready, the same call stores the slip.
    void downloadNaoProntoNaoEGravado() {
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::Sucesso, 200, QStringLiteral("id-nr")});
        auto q = titulos(QStringLiteral("9101"));
        RegistraBoletosPlugBoleto(q.get(), nullptr, nullptr);
        q->close();
        q->open();
        m_estado->impressaoPronta = false;
        ImprimeBoletoPlugBoleto(q.get(), QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
        QCOMPARE(texto("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9101"), QString("0"));
        QCOMPARE(m_msg->texts().size(), 1);
        m_estado->impressaoPronta = true;
        ImprimeBoletoPlugBoleto(q.get(), QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
        QCOMPARE(texto("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber = 9101"), QString("1"));
    }

    // The query is reopened so both stored ids are read. With id-f1 in "falha" only 9102 is
    // stored. With the print request itself failing, nothing is stored, two boxes show the warning
    // and the reason, and the last request asks about id-f1 with a lowercase idIntegracao key.
    void boletoEmFalhaEncerra() {
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::Sucesso, 200, QStringLiteral("id-f1")});
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::Sucesso, 200, QStringLiteral("id-f2")});
        auto q = titulos(QStringLiteral("9101, 9102"));
        RegistraBoletosPlugBoleto(q.get(), nullptr, nullptr);
        q->close();
        q->open();
        m_estado->boletos["id-f1"].situacao = QStringLiteral("falha");
        m_estado->boletos["id-f1"].motivo = QStringLiteral("Conta inexistente");
        // A slip in "falha" is passed over by the query's situation; the next is printed.
        ImprimeBoletoPlugBoleto(q.get(), QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
        QCOMPARE(texto("select string_agg(sequencial_titulo_receber::text, ',') from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber in (9101, 9102)"),
                 QString("9102"));
        // The print request itself answering FALHA stops the run with the reason: no later title.
        m_estado->boletos["id-f1"].situacao = QStringLiteral("EMITIDO");
        m_estado->boletos["id-f1"].falhaNaImpressao = true;
        m_tdb.exec(QStringLiteral("delete from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber in (9101, 9102)"));
        m_msg->clear();
        ImprimeBoletoPlugBoleto(q.get(), QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
        QCOMPARE(texto("select count(*) from brexa_fin.titulo_receber_boleto where sequencial_titulo_receber in (9101, 9102)"), QString("0"));
        QCOMPARE(m_msg->texts(), (QStringList{"Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.",
                                              "Conta inexistente"}));
        QCOMPARE(m_api->requisicoes().last().consulta, QByteArray("idIntegracao=id-f1"));
    }

    // The id "12345" is all digits and goes in "Boletos" as the JSON number 12345, while "id-l2"
    // stays a string. Requests are cleared after registration, so index 1 is the combined print
    // request. The PDF is written under the private temporary folder, handed to the shell's print,
    // and a 6000 ms wait is requested.
    void impressaoConjuntaNoShell() {
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::Sucesso, 200, QStringLiteral("12345")});
        m_estado->roteiro.enqueue({EstadoPlugBoleto::Resposta::Sucesso, 200, QStringLiteral("id-l2")});
        auto q = titulos(QStringLiteral("9101, 9102, 9104"));
        RegistraBoletosPlugBoleto(q.get(), nullptr, nullptr);
        m_shell->impressos.clear();
        m_api->limpaRequisicoes();
        auto p = titulos(QStringLiteral("9101, 9102, 9104"));
        const QString arquivo = ImprimeBoletosLotePlugBoleto(p.get(), QStringLiteral("Print"), nullptr, QString());
        QCOMPARE(m_shell->impressos, QStringList{arquivo});
        QVERIFY(arquivo.startsWith(PastaTemporariaPrivada()));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF-"));
        QVERIFY(m_esperas.contains(6000));
        const QJsonObject pedido = QJsonDocument::fromJson(m_api->requisicoes().at(1).corpo).object();
        QVERIFY(pedido.value("Boletos").toArray().contains(QJsonValue(12345)));
        QVERIFY(pedido.value("Boletos").toArray().contains(QJsonValue("id-l2")));
    }

    // No registered slip among the titles: the request still goes, with an empty "Boletos".
    void impressaoConjuntaSemBoletos() {
        // 9103 is never registered in this test. The log reports the failure, yet the request
        // still goes with an empty list, and "Open" still hands the returned path to the shell's
        // open.
        auto p = titulos(QStringLiteral("9103"));
        QTextEdit log;
        const QString arquivo = ImprimeBoletosLotePlugBoleto(p.get(), QStringLiteral("Open"), &log, QString());
        QVERIFY(log.toPlainText().contains("Não foi possível solicitar os Boletos"));
        QCOMPARE(QJsonDocument::fromJson(m_api->requisicoes().last().corpo).object(),
                 QJsonObject({{"TipoImpressao", 0}, {"Boletos", QJsonArray()}}));
        QCOMPARE(m_shell->abertos.last(), arquivo);
    }

    // The slip map has 58 fields and the other four maps 37 together. A zero fine is still written
    // as "0,00", while zero protest days and order 9999 give empty text. The discount is prefixed
    // with a space and keeps its accent, unlike the sent messages. Ids allow letters, digits,
    // hyphen and underscore. "EMITIDO" is printable and "rejeitado" is not. The layout comes from
    // the bank's html column, and an unknown bank gives empty text.
    void mapaEPlaceholders() {
        QCOMPARE(MapeamentoBoletoJSON().count(), 58);
        QCOMPARE(MapeamentoCedenteJSON().count() + MapeamentoContaJSON().count() + MapeamentoConvenioJSON().count() +
                     MapeamentoImpressaoBoletoJSON().count(), 37);
        QCOMPARE(SubstituiValorMulta("<valor_multa>", *db::Decimal::fromString("0")), QString("0,00"));
        QCOMPARE(SubstituiValorAbatimento("x<valor abatimento>", *db::Decimal::fromString("1234.5")),
                 QString("x Conceder Abatimento de R$1.234,50 sobre o Valor do Título"));
        QCOMPARE(SubstituiDiasProtesto("<dias protesto>", *db::Decimal::fromString("0")), QString());
        QCOMPARE(SubstituiNumeroPedido("<numero pedido>", 9999), QString());
        QVERIFY(!IdIntegracaoValido("a/b"));
        QVERIFY(IdIntegracaoValido("Ab-9_z"));
        QVERIFY(!SituacaoImprimivel("rejeitado"));
        QVERIFY(SituacaoImprimivel("EMITIDO"));
        m_tdb.exec(QStringLiteral("update brexa_fin.banco set html_boleto_cobrebemx = '<b>recibo</b>' where codigo_banco = 341"));
        QCOMPARE(LayoutHTMLBancoCobreBemX(341), QString("<b>recibo</b>"));
        QCOMPARE(LayoutHTMLBancoCobreBemX(999), QString());
    }
};

// Generates main for this class. The class is declared in this source with Q_OBJECT, so its moc
// output is included at the end.
QTEST_MAIN(TstPlugBoleto)
#include "tst_plugboleto.moc"
