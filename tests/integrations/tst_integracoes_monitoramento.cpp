// Trip monitoring against the fake SOAP service over loopback and the stand-in, in the clerks'
// time zone: the trip a manifest becomes (transshipment, stops, invoices, lines, sums, dates),
// the copies and columns an accepted or refused send leaves, failures of the road and of the
// reply, the cancel, and the password nowhere but on the wire.
#include "DataModule_Library.h"
#include "FakeMonitoramento.h"
#include "MensagensMonitoramento.h"
#include "U_IntegracaoMonitoramento.h"

#include "boundfixture.h"
#include "db/query.h"

#include <QFile>
#include <QSslKey>
#include <QTcpServer>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using brexa::fakes::FakeMonitoramento;
using brexa::fakes::RespostaFake;
namespace bi = brexa::integrations;

namespace tstmoni {

// The password the fake is given as its credential; init writes the same text into every
// parameters row. It holds characters that XML must escape, as mensagemMinima shows for a shorter
// value.
const QString kSenha = QStringLiteral("R4v3x&Senha<9>");
// The login the fake expects; init also restores it in web_service_usuario after portas clears it.
const QString kUsuario = QStringLiteral("frigo.viagens");

// Manifest 900 has its load on transshipment manifest 901; 902 has its own orders but no
// invoice; 905 is the company's manifest of 257 lines; 906 has no sales region.
const char* const kFixture = R"SQL(
INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (5, 'Chapecó', 'SC', 4204202);
INSERT INTO brexa_fin.cep (cep, codigo_cidade) VALUES ('89800000', 5);
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, cep) VALUES (1, 'Frigorífico Modelo Ltda', '12345678000190', '89800000');
INSERT INTO brexa_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, web_service_url,
  web_service_usuario, web_service_senha, codigo_cancelamento, temperatura_minima, temperatura_maxima, tipo_monitoramento)
  VALUES (1, 1, 'R', 'http://127.0.0.1:1/sivirafull/Service.asmx', 'frigo.viagens', 'R4v3x&Senha<9>', '77', -18, -12, 'CONGELADO');
INSERT INTO brexa_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (3, 'Oeste Catarinense');
INSERT INTO brexa_pec.pesagem (id_pesagem, peso_bruto) VALUES (40, 18250.500);
INSERT INTO brexa_ven.entidade (id_entidade, nome, fone) VALUES (70, 'João Motorista', '49 99999-0000');
INSERT INTO brexa_rh.funcionario (username, codigo_funcionario, nome, id_entidade) VALUES ('JOAO', 7, 'João da Silva', 70);
INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa, possui_romaneio_transbordo, transbordo_carga,
  sequencial_romaneio_mestre, sequencial_transportadora, sequencial_regiao_venda, id_pesagem, codigo_motorista,
  placa_veiculo, status_monitoramento)
  VALUES (900, 1, 1, 0, NULL, 15, 3, 40, 7, 'MKZ1A23', 'P'),
         (901, 1, 0, 1, 900, 15, 3, NULL, NULL, 'MKZ1A23', NULL),
         (902, 1, 0, 0, NULL, 15, 3, NULL, NULL, 'ABC1D23', 'P'),
         (905, 1, 0, 0, NULL, 15, 3, NULL, NULL, 'ABC1D23', 'P'),
         (906, 1, 0, 0, NULL, 15, NULL, NULL, NULL, 'ABC1D23', 'P');
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, latitude, longitude)
  VALUES (10, 'Mercado Bom Preço', '11222333000144', 'Rua das Flores', '100', 'Centro', 'Xanxerê', -26.87654321, -52.40123456),
         (20, 'Açougue Sem Vendedor', '55666777000188', 'Rua B', '2', 'Vila', 'Concórdia', NULL, NULL);
INSERT INTO brexa_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, endereco, numero, bairro, cidade, latitude, longitude)
  VALUES (50, 10, 'CD-SUL', 'Rodovia BR 282', 'km 5', 'Distrito', 'Xaxim', -26.9, -52.5);
INSERT INTO brexa_fin.representante (codigo_representante, razao_social, fone, e_mail)
  VALUES (8, 'Representações Oeste', '49 3333-4444', 'vendas@oeste.com.br');
-- Orders on the transshipment manifest: customer 10 without and with a delivery place; customer 20
-- without a representative; one order on the master itself, which is not sent.
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
  sequencial_local_entrega, ordem_carregamento, codigo_representante, data_entrega)
  VALUES (1001, 1, 1, 10, 901, NULL, 2, 8, DATE '2018-11-04'),
         (1002, 2, 1, 10, 901, 50, 1, 8, NULL),
         (1003, 3, 1, 20, 901, NULL, 3, NULL, DATE '2018-11-03'),
         (1004, 4, 1, 10, 900, NULL, 1, 8, DATE '2018-11-05'),
         (1005, 5, 1, 10, 902, NULL, 1, 8, NULL),
         (1006, 6, 1, 10, 905, NULL, 1, 8, DATE '2019-02-16');
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, data_saida,
  sequencial_pedido, sequencial_romaneio, peso_bruto, peso_liquido, valor_total, observacoes_corpo, observacoes_adicionais)
  VALUES (2001, 1, 5001, '1', 'I', DATE '2018-11-02', 1001, 901, 100.500, 98.000, 10.04, 'Entregar cedo', 'Frágil'),
         (2002, 1, 5002, '1', 'I', DATE '2018-11-02', 1001, 901, 50.250, 49.000, 10.04, NULL, NULL),
         (2003, 1, 5003, '2', 'I', DATE '2018-11-03', 1002, 901, 2000.000, 1990.000, 1234567890123.45, 'Doca 3', NULL),
         (2004, 1, 5004, '1', 'I', DATE '2018-11-03', 1003, 901, 10.000, 9.000, 99.99, NULL, NULL),
         (2005, 1, 5005, '1', 'C', DATE '2018-11-03', 1001, 901, 1.000, 1.000, 1000.00, NULL, NULL),
         (2006, 1, 5006, '1', 'I', DATE '2018-11-04', 1004, 900, 5.000, 5.000, 55.55, NULL, NULL),
         (2007, 1, 5007, '1', 'I', DATE '2019-02-16', 1006, 905, 1.000, 1.000, 1.00, NULL, NULL);
INSERT INTO brexa_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma'), ('CX', 'Caixa');
INSERT INTO brexa_ven.embalagem (id_embalagem, peso) VALUES (1, 0.250);
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, id_embalagem,
  embalagem_individual, embalagem_coletiva, tara_producao, tipo_classificacao)
  VALUES (10, '1010', 'Picanha resfriada', 'KG', 1, 0.010, 0.500, 0.100, NULL),
         (20, '2020', 'Costela congelada', 'CX', NULL, NULL, NULL, NULL, 'CCO'),
         (30, '3030', 'Fraldinha', 'KG', NULL, NULL, NULL, NULL, NULL);
-- Order 1001: product 10 in two lots (weights set), product 20 shipped by gross weight, product
-- 30 without lots (the expedition's gross weight).
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque,
  quantidade_peso, quantidade_peso_bruto, quantidade_embalagem, quantidade_faturar)
  VALUES (1, 1001, 10, 'L', 20, NULL, 2, 4), (2, 1001, 20, 'B', 30, 31.5, NULL, 1), (3, 1001, 30, 'L', 12, NULL, 3, 2);
INSERT INTO brexa_pcp.lote_entrada (id_lote_entrada, data_producao, data_validade, tara_total, quantidade)
  VALUES (301, TIMESTAMP '2018-10-20 06:30:00', TIMESTAMP '2030-01-10 00:00:00', NULL, 10),
         (302, TIMESTAMP '2018-10-21 07:00:00', TIMESTAMP '2030-01-12 00:00:00', NULL, 12);
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, id_lote)
  VALUES (11, 1, 10, 10.100, 301), (12, 1, 10, 9.900, 302);
INSERT INTO brexa_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
  codigo_unidade_medida, quantidade, valor_unitario, peso)
  VALUES (1, 2001, 10, NULL, 20.000, 0.5020, 20.000), (2, 2001, 20, 'KG', 1.000, 0.0000, 30.000),
         (3, 2002, 30, NULL, 10.000, 1.0040, 12.000), (4, 2003, 10, NULL, 1.000, 1234567890123.4500, 2000.000),
         (5, 2004, 10, NULL, 1.000, 99.9900, 10.000);
INSERT INTO brexa_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
  valor_unitario, peso)
  SELECT 100 + g, 2007, 30, 1, 0.01, 0.1 FROM generate_series(1, 257) g;
)SQL";

// Builds the date-time text the fake reports for trip, stop, invoice and line dates. It has a
// four-digit year and zero-padded two-digit fields, so month 3 becomes 03, and a trailing Z. Hour,
// minute and second default to zero for values that carry only a date.
QString dataHora(int a, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return QStringLiteral("%1-%2-%3T%4:%5:%6Z")
        .arg(a, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(mi, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace tstmoni


// Every test calls the monitoring module's send or cancel and then reads back what the fake
// received and what the manifest row kept. initTestCase runs once: it sets the time zone, loads
// the fixture, writes the ini and starts the fake. init runs before each test and puts the
// manifest columns, the parameters and the fake's state back, so tests that change them do not
// leak into the next one.
class TstIntegracoesMonitoramento : public QObject {
    Q_OBJECT
    BoundFixture f;
    // One fake serves the whole run. It is started once, and its rules, requests, trips and canned
    // responses are cleared in init. httpsNaoConfiavel starts a second one of its own.
    FakeMonitoramento m_fake;
    // This becomes the host folder for the module. Its notasentrada.ini sets TempoLimite to 2,
    // which is the two-second limit the "past the time limit" row of falhas expects.
    QTemporaryDir m_pastaHost;

    // Returns one value as text, so checks compare against the database's text forms, such as "t"
    // for a true boolean.
    QString valor(const QString& sql) { return f.m_tdb.value(sql); }
    // The UPDATE has no WHERE, so every parameters row is repointed. init calls this again before
    // each test, so conexaoRecusada and httpsNaoConfiavel do not leave the URL on a dead or
    // untrusted port.
    void apontaPara(const QString& url) {
        // The URL is spliced into the statement as text, so only addresses the tests build
        // themselves pass through here.
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_ven.parametros SET web_service_url = '%1'").arg(url));
    }
    // Joins six fields with '|': the status, the protocol and the user, then only presence markers
    // for the send date and the two XML copies. Expected strings therefore do not depend on the
    // clock or the exact XML. "-" stands for NULL, so a row fresh from init reads "P|-|-|-|-|-".
    QString colunas(int romaneio) {
        return valor(QStringLiteral("SELECT concat_ws('|', coalesce(status_monitoramento, '-'), "
                                    "coalesce(CAST(protocolo_envio_moni AS varchar), '-'), "
                                    "coalesce(usuario_envio_monitoramento, '-'), "
                                    "CASE WHEN data_envio_monitoramento IS NULL THEN '-' ELSE 'data' END, "
                                    "CASE WHEN xml_envio_monitoramento IS NULL THEN '-' ELSE 'envio' END, "
                                    "CASE WHEN xml_retorno_monitoramento IS NULL THEN '-' ELSE 'retorno' END) "
                                    "FROM brexa_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(romaneio));
    }
    // Nothing of the password anywhere the module or the fake keeps.
    void semSenha(const QStringList& textos) {
        // A failure prints only the first 200 characters of the offending text, which keeps the
        // message short for large XML copies.
        for (const QString& t : textos) QVERIFY2(!t.contains(QStringLiteral("R4v3x")), qPrintable(t.left(200)));
        // The fake's recorded request bodies are searched too; viagemAceita shows that they hold
        // the Senha element masked.
        for (const auto& r : m_fake.requisicoes()) QVERIFY(!r.corpo.contains("R4v3x"));
        // Searches the copies of all manifests, not only 900, so a copy written to the wrong row
        // is caught as well.
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.romaneio WHERE xml_envio_monitoramento LIKE '%R4v3x%' "
                       "OR xml_retorno_monitoramento LIKE '%R4v3x%'"),
                 QString("0"));
    }

private slots:
    // The process and the database session both get the clerks' zone before the fixture is bound.
    // The wall-clock dates that viagemAceita expects in UTC form depend on this zone.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        // The fixture is decoded as UTF-8 because it holds accented names of cities, customers and
        // products.
        f.bindAfter(QString::fromUtf8(tstmoni::kFixture));
        // somenteLeitura switches this name to "Clerk" and restores "Data_Base" when it ends.
        f.m_db->setName(QStringLiteral("Data_Base"));
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(), "DEFAULT COMPANY=1"});
        // The ini must exist before the host folder is handed to the module, so a temporary
        // directory that failed to be created stops the run here.
        QVERIFY(m_pastaHost.isValid());
        QFile ini(m_pastaHost.filePath("notasentrada.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Two seconds is below the 4000 ms delay that falhas gives the fake, so the slow reply
        // always runs past the limit.
        ini.write("[Integracao]\nTempoLimite=2\n");
        ini.close();
        brexa::core::TDataModule_Library::setHostFolderForTests(m_pastaHost.path());
        // The fake is given the same login and password that the parameters rows hold.
        m_fake.defineCredenciais(tstmoni::kUsuario, tstmoni::kSenha);
        // A zero from inicia fails the whole run before any test can send.
        QVERIFY(m_fake.inicia() != 0);
    }
    void init() {
        // The fake's base carries whatever port it got, so the URL is rebuilt from it each time.
        apontaPara(QString::fromLatin1(m_fake.base()) + "/sivirafull/Service.asmx");
        // Resets the monitoring columns of every manifest to pending with nothing sent or
        // cancelled. It also undoes what portas changed in the parameters, so tests can run in any
        // order.
        f.m_tdb.exec("UPDATE brexa_ven.romaneio SET status_monitoramento = 'P', xml_envio_monitoramento = NULL, "
                     "xml_retorno_monitoramento = NULL, data_envio_monitoramento = NULL, "
                     "usuario_envio_monitoramento = NULL, protocolo_envio_moni = NULL, data_cancelamento_moni = NULL, "
                     "usuario_cancelamento_moni = NULL; "
                     "UPDATE brexa_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', "
                     "web_service_usuario = 'frigo.viagens', web_service_senha = 'R4v3x&Senha<9>'");
        // Clearing the fake makes viagens().first(), requisicoes().isEmpty() and
        // cancelamentos().last() see only the current test.
        m_fake.limpaRegras();
        m_fake.limpaRequisicoes();
        m_fake.limpaRecebidas();
        m_fake.limpaRespostas();
    }
    // Releases what initTestCase bound, after the last test.
    void cleanupTestCase() { f.release(); }

    // The proxy's default address, and the runtime's rules for members never assigned: text and
    // lists absent, integers 0, booleans false, empty date-times and decimals left out.
    void mensagemMinima() {
        // With an empty URL the proxy falls back to its built-in address. The flag set to true
        // gives the description with the WSDL suffix instead of the endpoint.
        QCOMPARE(bi::GetSiviraFullWebServiceSoap(false, QString())->endereco().toString(),
                 QString("http://sivirafull.invalid/sivirafull/Service.asmx"));
        QCOMPARE(bi::GetSiviraFullWebServiceSoap(true, QString())->localDescricao,
                 QString("http://sivirafull.invalid/sivirafull/Service.asmx?WSDL"));
        // A trip record remembers which members were assigned: armazenado is true only for
        // Identificador, the one set here.
        bi::RegistroSoap viagem(bi::TipoRegistro::Viagem);
        viagem.defineTexto("Identificador", QStringLiteral("7 & <8>"));
        QVERIFY(viagem.armazenado("Identificador"));
        QVERIFY(!viagem.armazenado("Origem"));
        // The envelope escapes the ampersand and angle brackets in both the password and the
        // member text. IdCliente, an integer never assigned, still appears as 0.
        const QByteArray corpo = bi::EnvelopeImportarViagem(QStringLiteral("u"), QStringLiteral("s&"), viagem);
        QVERIFY(corpo.contains("<ImportarViagem xmlns=\"http://sivirafull.invalid/sivirafull/Service.asmx\">"
                               "<Login>u</Login><Senha>s&amp;</Senha><Viagem><Identificador>7 &amp; &lt;8&gt;</Identificador>"
                               "<IdCliente>0</IdCliente>"));
        // The unassigned boolean is written in lower case here, while the copy kept on the
        // manifest in viagemAceita reads "False".
        QVERIFY(corpo.contains("<PossuiOrdemEspecial>false</PossuiOrdemEspecial></Viagem>"));
        // Text, lists, date-times and decimals never assigned are left out of the envelope
        // entirely.
        for (const char* ausente : {"<Origem", "<Entregas", "<EstimativaInicio", "<Peso"})
            QVERIFY2(!corpo.contains(ausente), ausente);
        // Assigning text to an integer member, or any value to an unknown member, throws
        // std::logic_error rather than writing a bad envelope.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, viagem.defineTexto("IdCliente", QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, viagem.defineInteiro("NaoExiste", 1));
    }

    // A progress line: bold unless black, appended at once.
    void linhaDeLog_data() {
        // The expected weight pairs with each colour: only black stays normal, and any other
        // colour is bold.
        QTest::addColumn<QColor>("cor");
        QTest::addColumn<int>("peso");
        QTest::newRow("black") << QColor(Qt::black) << int(QFont::Normal);
        QTest::newRow("red") << QColor(Qt::red) << int(QFont::Bold);
        QTest::newRow("blue") << QColor(Qt::blue) << int(QFont::Bold);
    }
    void linhaDeLog() {
        QFETCH(QColor, cor);
        QFETCH(int, peso);
        // The edit box is never shown; the document alone is enough to read text and format.
        QTextEdit caixa;
        bi::AdicionaLinhaLog(&caixa, QStringLiteral("Romaneio 900 enviado"), cor);
        QCOMPARE(caixa.toPlainText(), QString("Romaneio 900 enviado"));
        // A cursor at the end reports the format of the character just before it, which is the
        // last character of the appended line.
        QTextCursor c(caixa.document());
        c.movePosition(QTextCursor::End);
        QCOMPARE(c.charFormat().foreground().color(), cor);
        QCOMPARE(c.charFormat().fontWeight(), peso);
    }

    // Every statement of the unit is valid on the stand-in.
    void sqlValido() {
        // Each statement the unit exposes is only prepared. Nothing is read back, so the check
        // rests on prepare rejecting a statement that does not fit the schema.
        for (const QString& sql : bi::sqlMonitoramento()) {
            brexa::db::Query q;
            q.setSQL(sql);
            q.prepare();
        }
    }

    // Manifest 900 as the service reads it: only its transshipment manifest's load, under the
    // master's number; stops by place and by customer; the customer without a representative
    // is a stop with no invoice; exact values; wall-clock dates marked UTC across the day
    // Brazil's clocks skipped midnight.
    void viagemAceita() {
        // These are output parameters that the send fills; each test declares its own so values
        // never carry over.
        QString envio, retorno, mensagem;
        int protocolo = 0;
        // The canned answer for identifier "900" is what the clerk's message is built from: the
        // Id, " - ", then the text.
        m_fake.defineRespostaViagem("900", {70123, QStringLiteral("Viagem importada")});
        // Company 1, manifest 900, and true for the flag that lets the send write the manifest's
        // columns; sequenciaDosItens shows that false leaves the row alone.
        bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 900, true, mensagem);
        QCOMPARE(mensagem, QString("70123 - Viagem importada"));
        QCOMPARE(protocolo, 70123);
        // Exactly one trip reached the fake, so the master and its transshipment manifest were
        // sent together as one trip.
        QCOMPARE(m_fake.viagens().size(), 1);
        // The fake reports the trip as path=value lines in document order, which lets the head be
        // compared line for line.
        const QStringList v = m_fake.viagens().first();
        // Valor sums the sent invoices 10.04 + 10.04 + 1234567890123.45 + 99.99 =
        // 1234567890243.52, shown with one decimal. It leaves out the cancelled 5005 and 5006,
        // which sits on the master. Peso is the master's weighing of 18250.500. Empty text members
        // go out as a single space.
        const QStringList esperado = {
            "Viagem/Identificador=900",
            "Viagem/EstimativaInicio=" + tstmoni::dataHora(2018, 11, 4),
            "Viagem/EstimativaFim=" + tstmoni::dataHora(2018, 11, 4),
            "Viagem/IdCliente=0", "Viagem/IdEmbarcador=0", "Viagem/IdUnidade=0",
            "Viagem/CNPJUnidade=12345678000190", "Viagem/IdCooperativa=0", "Viagem/IdTransportadora=15",
            "Viagem/CodigoOrigem=4204202", "Viagem/Origem= ", "Viagem/CodigoDestino=3",
            "Viagem/Destino=Oeste Catarinense", "Viagem/TemperaturaMinima=-18", "Viagem/TemperaturaMaxima=-12",
            "Viagem/Produto= ", "Viagem/Observacoes= ", "Viagem/Motorista=João da Silva", "Viagem/Placa=MKZ1A23",
            "Viagem/FoneMotorista=49 99999-0000", "Viagem/Tipo=CONGELADO", "Viagem/Peso=18250.500",
            "Viagem/Valor=1234567890243.5", "Viagem/Cubagem=0", "Viagem/ViagemPrioritaria=0",
            // Stop 1: the delivery place of order 1002.
            "Viagem/Entregas/Entrega[1]/Sequencia=1", "Viagem/Entregas/Entrega[1]/Codigo=CD-SUL",
            "Viagem/Entregas/Entrega[1]/Referencia=Mercado Bom Preço",
            "Viagem/Entregas/Entrega[1]/Latitude=-26.90000000", "Viagem/Entregas/Entrega[1]/Longitude=-52.50000000",
            "Viagem/Entregas/Entrega[1]/EstimativaInicio=" + tstmoni::dataHora(2018, 11, 4),
            "Viagem/Entregas/Entrega[1]/EstimativaFim=" + tstmoni::dataHora(2018, 11, 4),
            "Viagem/Entregas/Entrega[1]/Peso=2000.0", "Viagem/Entregas/Entrega[1]/Cubagem=0",
            "Viagem/Entregas/Entrega[1]/Valor=1234567890123.5",
            "Viagem/Entregas/Entrega[1]/Endereco=Rodovia BR 282 km 5", "Viagem/Entregas/Entrega[1]/Bairro=Distrito",
            "Viagem/Entregas/Entrega[1]/Cidade=Xaxim",
            "Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Sequencia=1",
            "Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Numero=5003",
            "Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/Serie=2",
        };
        // The head of the trip and the first stop's invoice head, line for line.
        QCOMPARE(v.mid(0, esperado.size()), esperado);
        // Returns the value of the first line whose path is exactly the prefix. The "<ausente>"
        // marker lets a check assert that a member was not sent.
        const auto linha = [&v](const QString& prefixo) {
            for (const QString& l : v)
                if (l.startsWith(prefixo + '=')) return l.mid(prefixo.size() + 1);
            return QStringLiteral("<ausente>");
        };
        const QString nf1 = "Viagem/Entregas/Entrega[1]/NotasFiscais/NotaFiscal[1]/";
        // The invoice value keeps two decimals while the stop above shows 1234567890123.5, and the
        // line's unit price shows four, so each level has its own format.
        QCOMPARE(linha(nf1 + "Valor"), QString("1234567890123.45"));
        // The body note and the additional note are joined with a space. A NULL additional note
        // leaves the trailing space, while both present give "Entregar cedo Frágil" below.
        QCOMPARE(linha(nf1 + "Observacoes"), QString("Doca 3 "));
        QCOMPARE(linha(nf1 + "NomeVendedor"), QString("Representações Oeste"));
        QCOMPARE(linha(nf1 + "EstimativaInicio"), tstmoni::dataHora(2018, 11, 3));
        QCOMPARE(linha(nf1 + "Itens/Item[1]/ValorUnitario"), QString("1234567890123.4500"));
        // Stop 2: customer 10 without place, two invoices of 10.04: 20.1.
        const QString e2 = "Viagem/Entregas/Entrega[2]/";
        // A stop without a delivery place is coded by the customer's tax number instead of a place
        // code.
        QCOMPARE(linha(e2 + "Codigo"), QString("11222333000144"));
        // 10.04 + 10.04 = 20.08, shown with one decimal.
        QCOMPARE(linha(e2 + "Valor"), QString("20.1"));
        // The weights 100.500 + 50.250 = 150.75 are shown as 150.8.
        QCOMPARE(linha(e2 + "Peso"), QString("150.8"));
        QCOMPARE(linha(e2 + "Endereco"), QString("Rua das Flores 100"));
        QCOMPARE(linha(e2 + "NotasFiscais/NotaFiscal[2]/Numero"), QString("5002"));
        // Only two invoices reach this stop, because 5005 has situation 'C' and is dropped.
        QCOMPARE(linha(e2 + "NotasFiscais/NotaFiscal[3]/Numero"), QString("<ausente>"));
        QCOMPARE(linha(e2 + "NotasFiscais/NotaFiscal[1]/EstimativaFim"), tstmoni::dataHora(2018, 11, 4));
        QCOMPARE(linha(e2 + "NotasFiscais/NotaFiscal[1]/Observacoes"), QString("Entregar cedo Frágil"));
        // Lines: lots' dates, gross weights by the three rules, units of the line or product.
        const QString it = e2 + "NotasFiscais/NotaFiscal[1]/Itens/";
        QCOMPARE(linha(it + "Item[1]/Sequencia"), QString("1"));
        // The unit's description is sent, not its code.
        QCOMPARE(linha(it + "Item[1]/Unidade"), QString("Quilograma"));
        QCOMPARE(linha(it + "Item[1]/FabricadoEm"), tstmoni::dataHora(2018, 10, 20, 6, 30));
        QCOMPARE(linha(it + "Item[1]/ValidoAte"), tstmoni::dataHora(2030, 1, 10));
        // Lot weights 20.000 plus the computed tare per lot row: 10 x 0.010 + 0.250 + 0.500 and
        // 12 x 0.010 + 0.250 + 0.500.
        QCOMPARE(linha(it + "Item[1]/PesoTotalBruto"), QString("21.720000"));
        // The invoice line's own unit KG wins over the product's CX. Shipping mode 'B' takes the
        // order line's gross quantity of 31.5, with three decimals.
        QCOMPARE(linha(it + "Item[2]/Unidade"), QString("Quilograma"));
        QCOMPARE(linha(it + "Item[2]/PesoTotalBruto"), QString("31.500"));
        // A line without lots sends a single space as its lot.
        QCOMPARE(linha(it + "Item[2]/Lote"), QString(" "));
        // Without lots: the line's weight, nothing for packaging it does not have.
        QCOMPARE(linha(e2 + "NotasFiscais/NotaFiscal[2]/Itens/Item[1]/PesoTotalBruto"), QString("12.000000"));
        // Whole days from the server's clock to the expiry, truncated.
        const int dias = valor("SELECT DATE '2030-01-10' - CAST(brexa.sysdate() AS date)").toInt();
        const int obtidos = linha(it + "Item[1]/DiasValidade").toInt();
        // Either the full count or one less is accepted, because the module truncates to whole
        // days while the query subtracts plain dates.
        QVERIFY2(dias > 0 && (obtidos == dias - 1 || obtidos == dias), qPrintable(QString::number(obtidos)));
        // Customer 20's invoice has no representative: its stop goes without invoices.
        QCOMPARE(linha("Viagem/Entregas/Entrega[3]/Codigo"), QString("55666777000188"));
        // A customer without coordinates is sent with latitude 0.
        QCOMPARE(linha("Viagem/Entregas/Entrega[3]/Latitude"), QString("0"));
        // 5004 belongs to the customer without a representative, 5006 to the master and 5005 is
        // cancelled, so none of them may appear.
        QVERIFY(!v.join('\n').contains("5004"));
        QVERIFY(!v.join('\n').contains("5006"));
        QVERIFY(!v.join('\n').contains("5005"));
        // The fake's flattened view has no loading order at all, although the stored copy below
        // holds it as an empty element.
        QVERIFY(!v.join('\n').contains("NumeroOrdemCarregamento"));
        // The request on the wire.
        const auto& r = m_fake.requisicoes().first();
        // SOAPAction is the service namespace plus the method name, in double quotes.
        QCOMPARE(r.cabecalho("SOAPAction"), QByteArray("\"http://sivirafull.invalid/sivirafull/Service.asmx/ImportarViagem\""));
        QVERIFY(r.cabecalho("Content-Type").startsWith("text/xml"));
        // This is the fake's record of the request, where the password reads as asterisks.
        QVERIFY(r.corpo.contains("<Senha>***</Senha>"));
        // The manifest's columns and its copies.
        QCOMPARE(colunas(900), QString("A|70123|OPERADOR|data|envio|retorno"));
        // The send date comes from the server clock; a 60-second window allows for the time the
        // test takes.
        QCOMPARE(valor("SELECT abs(EXTRACT(EPOCH FROM data_envio_monitoramento - brexa.sysdate())) < 60 "
                       "FROM brexa_ven.romaneio WHERE sequencial_romaneio = 900"),
                 QString("t"));
        // The stored copy is exactly the text returned through the envio parameter.
        QCOMPARE(valor("SELECT xml_envio_monitoramento FROM brexa_ven.romaneio WHERE sequencial_romaneio = 900"), envio);
        // The stored copy carries the login with an empty Senha, and dates in the space-separated
        // form rather than the UTC form the fake reports.
        QVERIFY(envio.contains("<Login>frigo.viagens</Login><Senha/><Viagem><Identificador>900</Identificador>"
                               "<EstimativaInicio>2018-11-04 00:00:00</EstimativaInicio>"));
        QVERIFY(envio.contains("<Valor>1234567890243.5</Valor>"));
        QVERIFY(envio.contains("<NumeroOrdemCarregamento/><QtdCaixas>0</QtdCaixas>"
                               "<PossuiOrdemEspecial>False</PossuiOrdemEspecial><InicioCarregamento/>"));
        // The reply is stored verbatim, with the namespace taken from the fake's base address.
        QCOMPARE(retorno,
                 QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Body><ImportarViagemResponse "
                         "xmlns=\"%1/sivirafull/Service.asmx\"><ImportarViagemResponse><Id>70123</Id>"
                         "<Mensagem>Viagem importada</Mensagem><Identificador>900</Identificador>"
                         "</ImportarViagemResponse></ImportarViagemResponse></Body></soap:Envelope>")
                     .arg(QString::fromLatin1(m_fake.base())));
        // None of the three texts the module hands back may carry the password.
        semSenha({envio, retorno, mensagem});
    }

    // A manifest without invoices: no stops, "0.0", both estimates at the date zero.
    void viagemSemNotas() {
        QString envio, retorno, mensagem;
        int protocolo = 0;
        // Manifest 902 has order 1005 but no invoice for it.
        bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 902, true, mensagem);
        // Any positive protocol counts as accepted; the fake's default reply is used because no
        // answer was set.
        QVERIFY2(protocolo > 0, qPrintable(mensagem));
        const QStringList v = m_fake.viagens().first();
        // With no invoices the sum is zero, still written with one decimal.
        QVERIFY(v.contains("Viagem/Valor=0.0"));
        QVERIFY(v.contains("Viagem/EstimativaInicio=" + tstmoni::dataHora(1899, 12, 30)));
        QVERIFY(v.contains("Viagem/EstimativaFim=" + tstmoni::dataHora(1899, 12, 30)));
        // Not a single stop is sent.
        QVERIFY(!v.join('\n').contains("Entrega["));
    }

    // 257 lines: the line numbers go on from 0 after 255.
    void sequenciaDosItens() {
        QString envio, retorno, mensagem;
        int protocolo = 0;
        // The record flag is false, so the send must not touch manifest 905.
        bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 905, false, mensagem);
        QVERIFY2(protocolo > 0, qPrintable(mensagem));
        const QStringList v = m_fake.viagens().first();
        QStringList sequencias;
        for (const QString& l : v)
            if (l.contains("/Itens/Item[") && l.contains("/Sequencia=")) sequencias << l.section('=', 1);
        QCOMPARE(sequencias.size(), 257);
        QCOMPARE(sequencias.mid(253), QStringList({"254", "255", "0", "1"}));
        // Without the record flag the manifest is not touched.
        QCOMPARE(colunas(905), QString("P|-|-|-|-|-"));
    }

    // What the service or the road does, what the clerk reads and what the manifest keeps.
    void falhas_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("falha");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("protocolo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("colunas");
        using M = RespostaFake::Modo;
        // A reply with a negative Id is a refusal. The Id becomes the protocol and the send and
        // reply copies are kept, but status, protocol, user and date stay cleared.
        QTest::newRow("refused: Id 0") << 0 << "" << int(M::Responde) << -5 << "-5 - Placa não cadastrada"
                                       << "P|-|-|-|envio|retorno";
        // A SOAP fault gives -1 and the service's fault text after the fixed prefix.
        QTest::newRow("fault") << 0 << "Erro interno do servidor" << int(M::Responde) << -1
                               << "Falha no envio do XML. Erro: O serviço de monitoramento recusou a chamada: "
                                  "Erro interno do servidor"
                               << "P|-|-|-|-|-";
        // The fake's 4000 ms delay outlasts the ini's two seconds.
        QTest::newRow("past the time limit") << 1 << "" << int(M::Lenta) << -1
                                             << "Falha no envio do XML. Erro: O serviço não respondeu em 2 segundos"
                                             << "P|-|-|-|-|-";
        // The fake closes the socket without answering.
        QTest::newRow("dropped connection") << 1 << "" << int(M::DerrubaConexao) << -1
                                            << "Falha no envio do XML. Erro: Falha na comunicação com o serviço"
                                            << "P|-|-|-|-|-";
    }
    void falhas() {
        QFETCH(int, id);
        QFETCH(QString, falha);
        QFETCH(int, modo);
        QFETCH(int, protocolo);
        QFETCH(QString, mensagem);
        QFETCH(QString, colunas);
        FakeMonitoramento::Resposta r;
        // A row id of 0 makes the fake refuse with -5; otherwise the reply would be an acceptance
        // with Id 1, had the fake answered at all.
        r.id = id == 0 ? -5 : 1;
        r.mensagem = QStringLiteral("Placa não cadastrada");
        r.falha = falha;
        r.modo = RespostaFake::Modo(modo);
        // The delay outlasts the two-second limit set in initTestCase.
        r.atrasoMs = 4000;
        m_fake.defineRespostaViagem("900", r);
        // A refused send clears what an earlier one had set.
        f.m_tdb.exec("UPDATE brexa_ven.romaneio SET status_monitoramento = 'P', protocolo_envio_moni = 1, "
                     "usuario_envio_monitoramento = 'X', data_envio_monitoramento = now() WHERE sequencial_romaneio = 900");
        QString envio, retorno, texto;
        int obtido = 0;
        bi::EnviaViagemMonitoramento(envio, retorno, obtido, 1, 900, true, texto);
        // Only the start is compared, since transport errors may add detail after it.
        QVERIFY2(texto.startsWith(mensagem), qPrintable(texto));
        QCOMPARE(obtido, protocolo);
        // Only the refusal rewrites the row. Every other failure leaves the values the UPDATE
        // above planted, with no copies added.
        if (protocolo == -5) QCOMPARE(this->colunas(900), colunas);
        else QCOMPARE(this->colunas(900), QString("P|1|X|data|-|-"));
        semSenha({envio, retorno, texto});
    }

    // Replies the module cannot take, from the service itself.
    void respostasRuins_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("mensagem");
        // Plain text with status 200 fails before any member is read.
        QTest::newRow("not XML") << 200 << QByteArray("Service Unavailable") << "A resposta do serviço de monitoramento não é um XML válido";
        // A reply missing Id is reported with the line and column where parsing gave up.
        QTest::newRow("no Id") << 200
                               << QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                             "<ImportarViagemResponse><ImportarViagemResult><Mensagem>ok</Mensagem>"
                                             "</ImportarViagemResult></ImportarViagemResponse></soap:Body></soap:Envelope>")
                               << "Resposta inesperada do serviço de monitoramento (linha 1, coluna";
        // A non-integer Id such as 12.5 is refused rather than rounded.
        QTest::newRow("Id not an integer") << 200
                               << QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                             "<ImportarViagemResponse><ImportarViagemResult><Id>12.5</Id>"
                                             "</ImportarViagemResult></ImportarViagemResponse></soap:Body></soap:Envelope>")
                               << "Resposta inesperada do serviço de monitoramento";
        // An empty 500 gets its own message that names the status.
        QTest::newRow("500 without body") << 500 << QByteArray() << "O serviço de monitoramento respondeu HTTP 500 sem conteúdo.";
        // 9 MB is over the 8 MB limit, so the reply is refused for size before any parsing.
        QTest::newRow("oversized") << 200 << QByteArray(9 * 1024 * 1024, 'x') << "A resposta do serviço excede 8 MB";
    }
    void respostasRuins() {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, mensagem);
        // The rule makes the fake answer on its service path with the given status and body,
        // without requiring a cookie, in place of its usual reply.
        brexa::fakes::RegraFake regra;
        regra.caminho = FakeMonitoramento::caminho();
        regra.exigeCookie = false;
        regra.resposta.status = status;
        regra.resposta.tipo = "text/xml";
        regra.resposta.corpo = corpo;
        m_fake.adicionaRegra(regra);
        QString envio, retorno, texto;
        int protocolo = 0;
        bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 900, true, texto);
        QVERIFY2(texto.startsWith("Falha no envio do XML. Erro: " + mensagem), qPrintable(texto));
        QCOMPARE(protocolo, -1);
        // A reply the module cannot take leaves the manifest as init set it.
        QCOMPARE(colunas(900), QString("P|-|-|-|-|-"));
    }

    void conexaoRecusada() {
        // Listening and then closing yields a local port that nothing listens on once the send
        // connects.
        QTcpServer fechado;
        QVERIFY(fechado.listen(QHostAddress::LocalHost));
        const quint16 porta = fechado.serverPort();
        fechado.close();
        apontaPara(QStringLiteral("http://127.0.0.1:%1/sivirafull/Service.asmx").arg(porta));
        QString envio, retorno, texto;
        int protocolo = 0;
        bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 900, true, texto);
        QVERIFY2(texto.startsWith("Falha no envio do XML. Erro: Conexão recusada"), qPrintable(texto));
        QCOMPARE(protocolo, -1);
        QCOMPARE(colunas(900), QString("P|-|-|-|-|-"));
    }

    // An https service whose certificate the station does not trust gets nothing.
    void httpsNaoConfiavel() {
        QFile arquivoCertificado(QFINDTESTDATA("../edocs/fixtures/certificado.pem"));
        QFile arquivoChave(QFINDTESTDATA("../edocs/fixtures/chave.pem"));
        QVERIFY(arquivoCertificado.open(QIODevice::ReadOnly) && arquivoChave.open(QIODevice::ReadOnly));
        // A second fake serves over TLS with the edocs certificate and key, which the station does
        // not trust. It stops when it goes out of scope at the end of the test.
        FakeMonitoramento seguro;
        seguro.sslSetup(QSslCertificate(arquivoCertificado.readAll()), QSslKey(arquivoChave.readAll(), QSsl::Rsa));
        QVERIFY(seguro.inicia() != 0);
        apontaPara(QStringLiteral("https://127.0.0.1:%1/sivirafull/Service.asmx").arg(seguro.porta()));
        QString envio, retorno, texto;
        int protocolo = 0;
        bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 900, true, texto);
        QVERIFY2(texto.startsWith("Falha no envio do XML. Erro: O certificado do servidor não foi aceito"),
                 qPrintable(texto));
        // The handshake fails before any trip is posted.
        QVERIFY(seguro.viagens().isEmpty());
        QCOMPARE(colunas(900), QString("P|-|-|-|-|-"));
    }

    // Integration off, another provider, or a setting missing: the gates in order.
    void portas_data() {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("mensagem");
        // Integration off and another provider both stop silently, with an empty message.
        QTest::newRow("off") << "utiliza_monitoramento_viagem = 0" << "";
        QTest::newRow("another provider") << "layout_integracao = 'T'" << "";
        // The user is cleared too, yet the URL message comes out, so the URL is checked before the
        // user.
        QTest::newRow("no URL") << "web_service_url = NULL, web_service_usuario = NULL"
                                << "URL do webservice não está parametrizado!";
        // The password is cleared too, yet the user message comes out, so the user is checked
        // before the password.
        QTest::newRow("no user") << "web_service_usuario = NULL, web_service_senha = NULL"
                                 << "O Usuário do webservice não está parametrizado!";
        QTest::newRow("no password") << "web_service_senha = NULL" << "A Senha do webservice não está parametrizado!";
    }
    void portas() {
        QFETCH(QString, ajuste);
        QFETCH(QString, mensagem);
        f.m_tdb.exec("UPDATE brexa_ven.parametros SET " + ajuste);
        // The outputs are pre-filled so the test can see the send clear them.
        QString envio = "x", retorno = "y", texto = "z";
        int protocolo = 0;
        bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 900, true, texto);
        QCOMPARE(texto, mensagem);
        QCOMPARE(protocolo, -1);
        QVERIFY(envio.isEmpty() && retorno.isEmpty());
        QString cancelamento;
        // The cancel goes through the same gates and returns the same message.
        bi::CancelaViagemMonitoramento(70123, "900", "", 1, retorno, protocolo, true, cancelamento);
        QCOMPARE(cancelamento, mensagem);
        // No gate lets a request through to the fake, neither for the send nor for the cancel.
        QVERIFY(m_fake.requisicoes().isEmpty());
        QCOMPARE(colunas(900), QString("P|-|-|-|-|-"));
    }

    // A manifest the trip query does not find is not sent empty.
    void romaneioSemViagem() {
        QString envio, retorno, texto;
        int protocolo = 0;
        // Unlike the other pending manifests, 906 has no sales region, and the trip query finds
        // nothing for it.
        bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 906, true, texto);
        QVERIFY2(texto.startsWith("Falha no envio do XML. Erro: Romaneio 906 não encontrado"), qPrintable(texto));
        // The module reports the missing manifest instead of posting an empty trip.
        QVERIFY(m_fake.requisicoes().isEmpty());
    }

    // Accepted, then cancelled; a refused cancellation leaves the row as it was.
    void cancelamento() {
        // Puts the manifest in the accepted state with the protocol the cancel will name.
        f.m_tdb.exec("UPDATE brexa_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 70123 "
                     "WHERE sequencial_romaneio = 900");
        // The canned answer for protocol 70123 is a refusal with -2.
        m_fake.defineRespostaCancelamento(70123, {-2, QStringLiteral("Viagem já iniciada")});
        QString retorno, texto;
        int protocolo = 0;
        bi::CancelaViagemMonitoramento(70123, "900", "", 1, retorno, protocolo, true, texto);
        QCOMPARE(texto, QString("-2 - Viagem já iniciada"));
        QCOMPARE(protocolo, -2);
        // A refused cancel leaves the status, user and cancel date unchanged.
        QCOMPARE(valor("SELECT concat_ws('|', status_monitoramento, coalesce(usuario_cancelamento_moni, '-'), "
                       "coalesce(CAST(data_cancelamento_moni AS varchar), '-')) FROM brexa_ven.romaneio "
                       "WHERE sequencial_romaneio = 900"),
                 QString("A|-|-"));
        // With the canned answers cleared, the fake falls back to accepting the cancel.
        m_fake.limpaRespostas();
        bi::CancelaViagemMonitoramento(70123, "900", "", 1, retorno, protocolo, true, texto);
        QCOMPARE(texto, QString("70123 - Viagem cancelada"));
        // The fake records the protocol, the identifier, the empty third argument and the cancel
        // code from the parameters row, joined with '|'.
        QCOMPARE(m_fake.cancelamentos().last(), QString("70123|900||77"));
        // An accepted cancel sets the status to C and fills the cancel user and date.
        QCOMPARE(valor("SELECT concat_ws('|', status_monitoramento, usuario_cancelamento_moni, "
                       "data_cancelamento_moni IS NOT NULL) FROM brexa_ven.romaneio WHERE sequencial_romaneio = 900"),
                 QString("C|OPERADOR|t"));
        // The reply text is handed back with the trip's Id in it.
        QVERIFY(retorno.contains("<CancelarViagemResponse><Id>70123</Id>"));
        QCOMPARE(m_fake.requisicoes().last().cabecalho("SOAPAction"),
                 QByteArray("\"http://sivirafull.invalid/sivirafull/Service.asmx/CancelarViagem\""));
        semSenha({retorno, texto});
    }

    // A login that may only read: the provider accepted, the manifest could not say so; the
    // clerk is told the provider's trip number and the send does not read as success.
    void somenteLeitura() {
        // A second connection under the "leitor" login, which can only read the rows.
        PGconn* leitor = f.m_tdb.connect(QStringLiteral("leitor"));
        QVERIFY(leitor);
        // The database name changes while the reader session is bound and is restored to
        // "Data_Base" after it.
        f.m_db->setName(QStringLiteral("Clerk"));
        {
            // The session uses the reader connection only inside this block.
            brexa::db::Database sessao;
            sessao.bind(leitor);
            m_fake.defineRespostaViagem("900", {70555, QStringLiteral("Viagem importada")});
            QString envio, retorno, texto;
            int protocolo = 0;
            bi::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, 900, true, texto);
            // The provider accepted the trip but the row could not be written, so the clerk gets
            // the provider's trip number in an error. Protocol -1 keeps the send from looking like
            // a success.
            QVERIFY2(texto.startsWith("Falha no envio do XML. Erro: a viagem 70555 foi aceita pelo monitoramento, "
                                      "mas o romaneio 900 não pôde ser gravado:"),
                     qPrintable(texto));
            QCOMPARE(protocolo, -1);
            // An empty canned answer for the cancel; whatever comes back, the reader session still
            // cannot record it, so the text is an error.
            m_fake.defineRespostaCancelamento(70555, {});
            bi::CancelaViagemMonitoramento(70555, "900", "", 1, retorno, protocolo, true, texto);
            QVERIFY2(texto.startsWith("Falha no envio do XML. Erro: "), qPrintable(texto));
        }
        // The reader connection is closed only after the session's scope has ended.
        PQfinish(leitor);
        f.m_db->setName(QStringLiteral("Data_Base"));
        // Back on the writable session, the row shows neither the send nor the cancel.
        QCOMPARE(colunas(900), QString("P|-|-|-|-|-"));
    }
};

// QTEST_MAIN builds a widget application when the widgets module is linked, which the QTextEdit in
// linhaDeLog needs.
QTEST_MAIN(TstIntegracoesMonitoramento)
#include "tst_integracoes_monitoramento.moc"
