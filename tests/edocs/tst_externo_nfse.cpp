// The NFS-e road checked from the outside: the plain rules (batch header, existing-RPS reading,
// answer lines, plan, e-mail re-send check, printer line, FATURA rule, key length, status), the
// RPS texts of both layouts from the stand-in, and the road against the fake manager over HTTP
// (its documents in a database of its own): a batch whose RPS the town keeps without key, an RPS
// accepted and awaiting the town, resolve not found, discard without handle, the key dialog.
#include "ErroEdoc.h"
#include "FakeManagerEdoc.h"
#include "NFSeFake.h"
#include "ParametrosEdoc.h"
#include "RegrasNFSe.h"
#include "RoteiroNFSe.h"
#include "TF_eDocSetaChaveNFSe.h"

#include "DataModule_Library.h"
#include "boundfixture.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <algorithm>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;

namespace {

// Equals the cgc of company 72 in fixtureExterno, so records inserted at m_fake under this number
// belong to the company under test, and records under any other number belong to a different
// company.
const QString kCnpj = QStringLiteral("12345678000195");

// porta goes into edoc_porta, so the parameters later read for company 72 point the client at the
// local m_fake server. generate_series(1, 12) makes invoices 8201 to 8212 numbered 401 to 412; for
// example, i = 4 gives id 8204, number 404 and nota_saida 6204. Invoices with i 5 and 6 start in
// 'P' and the rest in 'D'. Each road test uses its own invoice, so changes that one test leaves in
// the database do not reach another.
QString fixtureExterno(quint16 porta) {
    // The titles of invoice 8208 add up to 49999999999.99 + 50000000000.00 = 99999999999.99, the
    // liquid total that limiteEHorarioDeVerao expects. Invoice 8204 has a single title and two
    // services.
    return QStringLiteral(
        "INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES\n"
        "  (1, 'BIRIGUI', 'SP', 3506508), (2, 'ARACATUBA', 'SP', 3502804);\n"
        "INSERT INTO brexa_fin.cep (cep, codigo_cidade) VALUES ('16200-000', 1), ('16010-000', 2);\n"
        "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, cep, inscricao_municipal,\n"
        "  email_financeiro) VALUES (72, 'Prestadora Ltda', '12345678000195', 'SP', 'BIRIGUI', '16200-000',\n"
        "  '9876', 'fin@prestadora.com.br');\n"
        "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,\n"
        "  edoc_senha, edoc_delimitador, identificacao_ambiente_nfe) VALUES (72, '127.0.0.1', %1, 'G1', 'fiscal',\n"
        "  'Xy9segredo', '|', 2);\n"
        "INSERT INTO brexa_ven.entidade (id_entidade, nome, razao_social, tipo_pessoa, cnpj_cpf, inscricao_estadual,\n"
        "  inscricao_municipal, endereco, numero, bairro, cep, cidade, uf, pais, fone) VALUES\n"
        "  (600, 'Tomador', 'Tomador de Servico Ltda', 'J', '98765432000110', '123456789', '4455',\n"
        "   'Rua A', '10', 'Centro', '16010-000', 'ARACATUBA', 'SP', 'BRASIL', '1830000000');\n"
        "INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES\n"
        "  (11, 600, 'FA', 'a@tomador.com.br');\n"
        "INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, id_entidade, endereco, endereco_cobranca)\n"
        "  VALUES (950, 'Tomador de Servico Ltda', 600, 'Rua A, 10', NULL);\n"
        // 8201-8203 typing; 8204 two services (generic layout); 8205-8206 processing (resolve);
        // 8207 no handle at the service; 8208 at the limit of the money columns.
        "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, situacao,\n"
        "  data_emissao, id_entidade_dest, nome_dest, cnpj_cpf_dest, valor_total, tipo_documento, data_criacao)\n"
        "SELECT 8200 + i, 72, '1', 400 + i, CASE WHEN i IN (5, 6) THEN 'P' ELSE 'D' END,\n"
        "  timestamp '2024-03-05 00:00:00', 600, 'Tomador de Servico Ltda', '98765432000110', 1500.00, 1,\n"
        "  timestamp '2024-03-05 09:00:00' + i * interval '1 minute' FROM generate_series(1, 12) i;\n"
        "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, nota_saida, serie,\n"
        "  codigo_cliente, codigo_atividade_servico, observacoes_corpo)\n"
        "SELECT 6200 + i, 72, 8200 + i, 400 + i, '1', 950, '0107', 'Obs' FROM generate_series(1, 12) i;\n"
        "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao, quantidade, valor_unitario,\n"
        "  total_item, base_calculo_pis, aliquota_pis, base_calculo_cofins, aliquota_cofins) VALUES\n"
        "  (9201, 8201, 'Servico um', 1, 1500.00, 1500.00, NULL, NULL, NULL, NULL),\n"
        "  (9202, 8202, 'Servico dois', 1, 1500.00, 1500.00, NULL, NULL, NULL, NULL),\n"
        "  (9203, 8203, 'Servico tres', 1, 1500.00, 1500.00, NULL, NULL, NULL, NULL),\n"
        "  (9241, 8204, 'Troca de pecas', 2, 150.00, 300.00, NULL, NULL, NULL, NULL),\n"
        "  (9242, 8204, 'Alinhamento', 3, 400.00, 1200.00, NULL, NULL, NULL, NULL),\n"
        "  (9209, 8209, 'Servico nove', 1, 10.00, 10.00, NULL, NULL, NULL, NULL),\n"
        "  (9210, 8210, 'Servico dez', 1, 10.00, 10.00, NULL, NULL, NULL, NULL),\n"
        "  (9211, 8211, 'Servico onze', 1, 10.00, 10.00, NULL, NULL, NULL, NULL),\n"
        "  (9212, 8212, 'Servico doze', 1, 10.00, 10.00, NULL, NULL, NULL, NULL),\n"
        "  (9208, 8208, 'Obra', 1000, 9999999999.99999, 9999999999999.99, NULL, NULL, NULL, NULL);\n"
        "INSERT INTO brexa_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota,\n"
        "  sequencia, aliquota_issqn_nfe, csll, irrf, inss, codigo_natureza_operacao) VALUES\n"
        "  (7201, 6201, 9201, 1, 2.0, 0, 0, 0, 1), (7202, 6202, 9202, 1, 2.0, 0, 0, 0, 1),\n"
        "  (7203, 6203, 9203, 1, 2.0, 0, 0, 0, 1),\n"
        "  (7241, 6204, 9241, 1, 2.0, 0, 0, 0, 1), (7242, 6204, 9242, 2, 3.0, 0, 0, 0, 2),\n"
        "  (7208, 6208, 9208, 1, 5.0, 0, 0, 0, 1),\n"
        "  (7209, 6209, 9209, 1, 2.0, 0, 0, 0, 1), (7210, 6210, 9210, 1, 2.0, 0, 0, 0, 1),\n"
        "  (7211, 6211, 9211, 1, 2.0, 0, 0, 0, 1), (7212, 6212, 9212, 1, 2.0, 0, 0, 0, 1);\n"
        "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,\n"
        "  data_vencimento, valor, codigo_cliente) VALUES\n"
        "  (5241, 72, '404-1', date '2024-04-05', 1500.00, 950),\n"
        // Due dates on each side of the start of daylight saving time of 2018 (4 November).
        "  (5281, 72, '408-1', date '2018-11-03', 49999999999.99, 950),\n"
        "  (5282, 72, '408-2', date '2018-11-04', 50000000000.00, 950);\n"
        "INSERT INTO brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)\n"
        "  VALUES (5241, 6204), (5281, 6208), (5282, 6208);\n")
        .arg(porta);
}

// The value of a KEY=value line of a text ("" when absent).
QString campo(const QStringList& texto, const QString& chave) {
    // The key must be followed directly by '=', so looking up VALORUNITARIO never matches a
    // VALORUNITARIOSERVICO line. The first matching line wins.
    for (const QString& l : texto)
        if (l.startsWith(chave + QLatin1Char('='))) return l.mid(chave.size() + 1);
    // An absent key and a present key with an empty value both give an empty string.
    return {};
}

// A decimal written with a comma (as the text carries it) in cents.
qint64 centavos(QString v) {
    // Expects a plain number with at most one decimal mark and no thousands separator.
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    const int p = v.indexOf(QLatin1Char('.'));
    QString inteiro = p < 0 ? v : v.left(p);
    QString frac = p < 0 ? QString() : v.mid(p + 1);
    // Pads or cuts the fraction to two digits, truncating rather than rounding: "150,5" gives 150
    // * 100 + 50 = 15050, and "1,999" gives 199.
    frac = (frac + QStringLiteral("00")).left(2);
    return inteiro.toLongLong() * 100 + frac.toLongLong();
}

// An answer line of the NFS-e field list (nprotocolo, idintegracao, motivo, situacao, envemail,
// email, dtCancelamento, dtAutorizacao, nrps, serie, nprotcanc).
QString respostaNFSe(const QString& situacao, const QString& id = QStringLiteral("8201"),
                      const QString& nrps = QStringLiteral("401")) {
    // There are eleven fields. The id at index 1 feeds both id_documento and chaveAcesso, the
    // situation sits at index 3, and the RPS number at index 8 is what error messages must name.
    return QStringList{QStringLiteral("PROT1"), id, QStringLiteral("motivo"), situacao, QStringLiteral("N"),
                       QString(), QString(), QStringLiteral("05/03/2024 10:00:00"), nrps, QStringLiteral("1"),
                       QString()}
        .join(QLatin1Char('|'));
}

} // namespace

// Runs each test against the test database bound through BoundFixture (m_tdb, m_db, m_conn,
// bindAfter and release come from it) and an HTTP manager server started in initTestCase.
class TstExternoNFSe : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    // Configured once from m_parametros in initTestCase and shared by every road built by
    // roteiro().
    ClienteManagerEdoc m_cliente;
    // Read from company 72's parameters row. Its cidade is also overwritten by cidade(), so it can
    // differ from what was read.
    ParametrosEdoc m_parametros;
    // Collects every line the road reports through the callback given in roteiro(). It is cleared
    // in init, and leitorNaoEnvia also appends caught exceptions to it.
    QList<LinhaLog> m_log;
    // The RPS numbers the key dialog was opened for, in order. The number is recorded before the
    // dialog runs, so an entry proves the dialog was asked for, not that a key was applied.
    QStringList m_chavesPedidas;
    // The name is derived from the test database's name, so it differs for each test database.
    QString m_baseServico;
    // Serves as the host folder holding notasentrada.ini, from which TF_eDocSetaChaveNFSe reads
    // the service connection.
    QTemporaryDir m_pasta;
    // Records the texts of every message box shown by code under test. dialogoChave and
    // reenvioRecusado clear it and inspect it.
    std::shared_ptr<RecordingMessageService> m_msg = std::make_shared<RecordingMessageService>();
    // Stays empty until initTestCase installs m_msg. It is reset first in cleanupTestCase, so no
    // message goes to the recorder after the case ends.
    std::unique_ptr<ScopedMessageService> m_servico;

    QString valor(const QString& sql) { return m_tdb.value(sql); }
    // Returns the invoice's situation letter as text. Tests compare it against 'D', 'P' and 'A'.
    QString situacao(int id) {
        return valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
    }
    // A libpq keyword string on the same host and port as the test database, with no password.
    // conexaoComSenhaRecusada appends one to check that it is refused.
    QString conexaoServico() const {
        return QStringLiteral("host=%1 port=%2 dbname=%3 user=postgres")
            .arg(test::TestDatabase::host(), test::TestDatabase::port(), m_baseServico);
    }
    // True if any red line contains the fragment. Lines of other colours are ignored even when
    // they match.
    bool logVermelho(const QString& trecho) const {
        for (const LinhaLog& l : m_log)
            if (l.cor == CorLog::Vermelho && l.texto.contains(trecho)) return true;
        return false;
    }
    // Types the key with keystrokes instead of setText, so the edit's own input handling runs as
    // it would for a clerk. Then it presses OK, which applies the key or shows a message through
    // m_msg.
    void digitaChave(const QString& numero, const QString& chave) {
        m_chavesPedidas << numero;
        edoc_dialogs::TF_eDocSetaChaveNFSe dlg(kCnpj);
        dlg.edNFSe->setText(numero);
        QTest::keyClicks(dlg.edChave, chave);
        dlg.B_OK->click();
    }
    // Each call builds a fresh road. The key hook always answers with a nine-character key
    // containing a hyphen, the shape that chaveTamanho shows ChaveNFSeInformada accepts.
    std::unique_ptr<RoteiroNFSe> roteiro() {
        auto r = std::make_unique<RoteiroNFSe>(m_cliente, m_parametros, [this](const LinhaLog& l) { m_log << l; });
        r->informaChave = [this](const QString& numero) { digitaChave(numero, QStringLiteral("ABCD-WXYZ")); };
        return r;
    }
    // The RPS text of an invoice for the company's city.
    static TNFe rps(qint64 id, const QString& cidadeEmpresa) {
        // Only the id and the company's city are set. gerarNFSe reads everything else for that
        // invoice from the database and fills n.NFe.
        TNFe n;
        n.id_nota = id;
        ContextoTX2NFSe c;
        c.cidade = cidadeEmpresa;
        gerarNFSe(n, c);
        return n;
    }
    // Changes both the database row and the in-memory parameters, so that gerarNFSe (which reads
    // empresa) and the road (which reads m_parametros) see the same city. init sets it back to
    // BIRIGUI.
    void cidade(const QString& c) {
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.empresa SET cidade = '%1' WHERE codigo_empresa = 72").arg(c));
        m_parametros.cidade = c;
    }

private slots:
    void initTestCase() {
        // The server must be started before the fixture is bound, because its port is written into
        // the parameters row. The parameters, the client and the cookie then follow in that order,
        // and the cookie is built from the same parameters the client uses.
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixtureExterno(m_fake.porta()));
        m_parametros = LeParametrosEdoc(72);
        m_cliente.configura(m_parametros);
        m_fake.defineCookie(MontaCookie(m_parametros, m_parametros.cnpj));
        // The service database is created by name before m_fake connects to it. A connection
        // failure reports its error text through QVERIFY2.
        m_baseServico = QStringLiteral("edocnfse_x_") + m_tdb.name();
        m_tdb.exec(QStringLiteral("CREATE DATABASE %1").arg(m_baseServico));
        QString erro;
        QVERIFY2(m_fake.nfse().conecta(conexaoServico(), &erro), qPrintable(erro));
        QVERIFY(m_pasta.isValid());
        QFile ini(m_pasta.filePath(QStringLiteral("notasentrada.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The notasentrada.ini file carries the connection string without a password, the form
        // that conexaoComSenhaRecusada shows is required.
        ini.write(("[EdocNFSe]\nConexao=" + conexaoServico() + "\n").toUtf8());
        ini.close();
        // Points the library at m_pasta, so ConexaoEdocNFSe reads the ini file just written.
        core::TDataModule_Library::setHostFolderForTests(m_pasta.path());
        m_servico = std::make_unique<ScopedMessageService>(m_msg);
    }
    void cleanupTestCase() {
        // The message service is dropped first, then the host folder is restored, and the fixture
        // is released last.
        m_servico.reset();
        core::TDataModule_Library::setHostFolderForTests(QString());
        release();
    }
    void init() {
        m_log.clear();
        m_chavesPedidas.clear();
        m_msg->clear();
        // AUTORIZADA is the outcome m_fake gives any RPS without an entry in desfechoPorRps. Tests
        // that need rejection or pending set it again themselves.
        m_fake.nfse().desfechoPadrao = QStringLiteral("AUTORIZADA");
        m_fake.nfse().desfechoPorRps.clear();
        cidade(QStringLiteral("BIRIGUI"));
    }

    // --- Plain rules ----------------------------------------------------------------------------

    void cabecalhoLote_data() {
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<bool>("padrao");
        QTest::newRow("BIRIGUI") << "BIRIGUI" << false;
        QTest::newRow("Birigui mixed case") << "Birigui" << true;
        QTest::newRow("other town") << "ARACATUBA" << true;
    }
    // The first line must be the format and the last line the town name exactly as given.
    // CidadeBirigui must agree with the absence of the padrao line.
    void cabecalhoLote() {
        QFETCH(QString, cidade);
        QFETCH(bool, padrao);
        const QStringList c = CabecalhoLoteNFSe(cidade);
        QCOMPARE(c.value(0), QStringLiteral("formato=tx2"));
        QCOMPARE(c.contains(QStringLiteral("padrao=TecnoNFSe")), padrao);
        QCOMPARE(c.last(), QStringLiteral("nomecidade=") + cidade);
        QCOMPARE(CidadeBirigui(cidade), !padrao);
    }

    // The notice is recognised in any case, the series tag is read only with its accent, and an
    // empty series is allowed.
    void rpsExistente_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("serie");
        QTest::newRow("accented") << QString::fromUtf8("EspdManNFSeJaExiste: rps(123) série(A1) já existe") << "123"
                                  << "A1";
        QTest::newRow("lower case notice") << QString::fromUtf8("espdmannfsejaexiste rps(7) série(1)") << "7" << "1";
        QTest::newRow("empty series") << QString::fromUtf8("EspdManNFSeJaExiste rps(9) série()") << "9" << "";
    }
    void rpsExistente() {
        QFETCH(QString, linha);
        QFETCH(QString, numero);
        QFETCH(QString, serie);
        // LinhaNFSeJaExiste must accept the line before LeRpsExistente reads it, which is the
        // order the road uses.
        QVERIFY(LinhaNFSeJaExiste(linha));
        const RpsExistente r = LeRpsExistente(linha);
        QCOMPARE(r.numero, numero);
        QCOMPARE(r.serie, serie);
    }

    // Each row lacks something LeRpsExistente needs: the accented series tag, the rps tag, a
    // non-empty rps number, or closing parentheses. Each must throw ErroEdoc rather than return
    // partial values.
    void rpsExistenteRecusado_data() {
        QTest::addColumn<QString>("linha");
        QTest::newRow("no series") << "EspdManNFSeJaExiste rps(12)";
        QTest::newRow("unaccented series") << "EspdManNFSeJaExiste rps(12) serie(1)";
        QTest::newRow("no rps") << QString::fromUtf8("EspdManNFSeJaExiste série(1)");
        QTest::newRow("empty rps") << QString::fromUtf8("EspdManNFSeJaExiste rps() série(1)");
        QTest::newRow("unclosed") << QString::fromUtf8("EspdManNFSeJaExiste rps(12 série(1");
    }
    void rpsExistenteRecusado() {
        QFETCH(QString, linha);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRpsExistente(linha));
    }

    void linhaResposta_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<int>("plano");
        QTest::newRow("A") << "A" << "A" << int(AcaoRetornoNFSe::Autoriza);
        QTest::newRow("G") << "G" << "G" << int(AcaoRetornoNFSe::Denega);
        QTest::newRow("C") << "C" << "C" << int(AcaoRetornoNFSe::Cancela);
        QTest::newRow("D") << "D" << "D" << int(AcaoRetornoNFSe::DescartaDigitacao);
        QTest::newRow("P") << "P" << "P" << int(AcaoRetornoNFSe::Processamento);
    }
    void linhaResposta() {
        QFETCH(QString, situacao);
        QFETCH(QString, letra);
        QFETCH(int, plano);
        // The id field is read both as a number (8201.0 in id_documento) and as text
        // (chaveAcesso). The nrps field becomes numero_documento.
        const TRetornoManager r = LerRetornoNFSe(respostaNFSe(situacao), QStringLiteral("|"));
        QCOMPARE(r.situacao, letra);
        QCOMPARE(r.id_documento, 8201.0);
        QCOMPARE(r.chaveAcesso, QStringLiteral("8201"));
        QCOMPARE(r.protocolo, QStringLiteral("PROT1"));
        QCOMPARE(r.numero_documento, QStringLiteral("401"));
        QCOMPARE(int(PlanoRetornoNFSe(r)), plano);
    }

    // Accepted by the service and awaiting the town: the RPS is not thrown away at the service.
    void aguardandoPrefeituraNaoDescarta_data() {
        QTest::addColumn<QString>("situacao");
        QTest::newRow("REGISTRADA") << "REGISTRADA";
        QTest::newRow("pendente lower case") << "pendente";
    }
    void aguardandoPrefeituraNaoDescarta() {
        QFETCH(QString, situacao);
        const TRetornoManager r = LerRetornoNFSe(respostaNFSe(situacao), QStringLiteral("|"));
        QVERIFY(PlanoRetornoNFSe(r) != AcaoRetornoNFSe::DescartaDigitacao);
    }

    // The first row has ten fields where eleven are expected, the second a situation outside the
    // known letters, and the third a non-numeric id.
    void respostaRuim_data() {
        QTest::addColumn<QString>("linha");
        QTest::newRow("ten fields") << QStringLiteral("P|8201|m|A|N|||d|401|1");
        QTest::newRow("unknown situation") << respostaNFSe(QStringLiteral("XYZ"));
        QTest::newRow("id not numeric") << respostaNFSe(QStringLiteral("A"), QStringLiteral("12a"));
    }
    // In every row, including the ten-field one ("P|8201|m|A|N|||d|401|1"), index 8 holds 401, so
    // the message can name the RPS whichever field is wrong.
    void respostaRuim() {
        QFETCH(QString, linha);
        try {
            LerRetornoNFSe(linha, QStringLiteral("|"));
            QFAIL("a bad answer line was read");
        } catch (const ErroEdoc& e) {
            // The red line names the RPS.
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("401")), e.what());
        }
    }

    // The handle is the text before the first delimiter. There is none when the delimiter is
    // missing or the first field is empty, as in "|x|y".
    void handleFimDaResposta() {
        QCOMPARE(HandleLinhaNFSe(QStringLiteral("sem delimitador"), QStringLiteral("|")), QString());
        QCOMPARE(HandleLinhaNFSe(QStringLiteral("|x|y"), QStringLiteral("|")), QString());
        QCOMPARE(HandleLinhaNFSe(QStringLiteral("77|x|y"), QStringLiteral("|")), QStringLiteral("77"));
    }

    // "Nenhum registro" in any case means not found. An empty answer counts as found.
    void localizada_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<bool>("achou");
        QTest::newRow("Nenhum registro") << "Nenhum registro" << false;
        QTest::newRow("lower case") << "nenhum registro encontrado" << false;
        QTest::newRow("a line") << respostaNFSe("A") << true;
        QTest::newRow("empty") << "" << true;
    }
    void localizada() {
        QFETCH(QString, retorno);
        QFETCH(bool, achou);
        QCOMPARE(NFSeLocalizada(retorno), achou);
    }

    // An empty selection asks for a selection. Authorised and cancelled invoices pass, giving no
    // warning. Any other situation is listed by number: situations A, P, D numbered 1, 2, 3 list
    // "2,3". Both texts end in a space.
    void reenvioEmail_data() {
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("none") << QStringList{} << QString::fromUtf8("Atenção! Selecione uma NFS-e para prosseguir! ");
        QTest::newRow("authorised and cancelled") << QStringList{"A", "C"} << QString();
        QTest::newRow("one processing")
            << QStringList{"A", "P", "D"}
            << QString::fromUtf8("Para a(s) NFSe(s) 2,3 selecionada(s) não é permitido envio de email! Somente é "
                                 "permitido enviar e-mail de NFSes Autorizadas ou Canceladas! ");
    }
    void reenvioEmail() {
        QFETCH(QStringList, situacoes);
        QFETCH(QString, aviso);
        QList<LinhaEmailNFSe> q;
        // The numbers are the 1-based positions, so the expected warning can name them.
        for (int i = 0; i < situacoes.size(); ++i) q << LinhaEmailNFSe{QString::number(i + 1), situacoes[i]};
        const auto r = VerificaSelecaoReenviarEmailNFSe(q);
        QCOMPARE(r.value_or(QString()), aviso);
    }

    // The rows show no line without a settings row, with mode 0, or with a blank printer name.
    // Mode 1 gives a line only for entries other than the first, and mode 2 gives one for the
    // first entry as well.
    void impressora_data() {
        QTest::addColumn<bool>("tem");
        QTest::addColumn<int>("usa");
        QTest::addColumn<QString>("impressora");
        QTest::addColumn<bool>("primeira");
        QTest::addColumn<QString>("linha");
        QTest::newRow("no row") << false << 1 << "HP" << false << "";
        QTest::newRow("0") << true << 0 << "HP" << false << "";
        QTest::newRow("1 first entry") << true << 1 << "HP" << true << "";
        QTest::newRow("1 other entry") << true << 1 << "HP" << false << "IMPRESSORA=HP";
        QTest::newRow("2 first entry") << true << 2 << "HP" << true << "IMPRESSORA=HP";
        QTest::newRow("blank") << true << 1 << "  " << false << "";
    }
    void impressora() {
        QFETCH(bool, tem);
        QFETCH(int, usa);
        QFETCH(QString, impressora);
        QFETCH(bool, primeira);
        QFETCH(QString, linha);
        QCOMPARE(LinhaImpressoraNFSe(tem, usa, impressora, primeira).value_or(QString()), linha);
    }

    // Among these pairs, only (2, 2) asks for FATURA blocks.
    void faturas() {
        QCOMPARE(IncluiFaturasNFSe(1, 1), false);
        QCOMPARE(IncluiFaturasNFSe(2, 2), true);
        QCOMPARE(IncluiFaturasNFSe(0, 0), false);
    }

    // Seven characters are refused. Nine with a hyphen are accepted. Eight are refused here
    // because the RPS number is empty.
    void chaveTamanho_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("7") << "ABCDXYZ" << "401" << false;
        QTest::newRow("9 with hyphen") << "ABCD-XYZW" << "401" << true;
        QTest::newRow("8 no number") << "ABCDXYZW" << "" << false;
    }
    void chaveTamanho() {
        QFETCH(QString, chave);
        QFETCH(QString, numero);
        QFETCH(bool, aceita);
        QCOMPARE(ChaveNFSeInformada(chave, numero), aceita);
    }

    // Environment 1 is shown as production and 2 is not. For 2, the sefaz column shows "-".
    void status() {
        QCOMPARE(StatusExibidoNFSe(1).ambiente, QString::fromUtf8("Produção"));
        QVERIFY(StatusExibidoNFSe(2).ambiente != QString::fromUtf8("Produção"));
        QCOMPARE(StatusExibidoNFSe(2).sefaz, QStringLiteral("-"));
    }

    // No EmailCC line is written when no copy address is passed. The sent line joins the service's
    // answer, the note number and the recipient's name.
    void emailCampos() {
        const QStringList c = CamposEmailNFSe(QStringLiteral("a@b.com"), QStringLiteral("H1"), kCnpj,
                                              QStringLiteral("BIRIGUI"), QStringLiteral("401"));
        QCOMPARE(campo(c, "EmailTomador"), QStringLiteral("a@b.com"));
        QCOMPARE(campo(c, "Handle"), QStringLiteral("H1"));
        QCOMPARE(campo(c, "CNPJ"), kCnpj);
        QCOMPARE(campo(c, "NomeCidade"), QStringLiteral("BIRIGUI"));
        QCOMPARE(campo(c, "Assunto"), QString::fromUtf8("Envio de Nota de Serviço Eletronica - 401"));
        QVERIFY(!c.join('\n').contains(QStringLiteral("EmailCC")));
        QCOMPARE(LinhaEmailEnviadoNFSe(QStringLiteral("OK,Email enviado"), "401", "Fulano"),
                 QString::fromUtf8("Email enviado! Nota: 401 ! Destinatário :Fulano"));
    }

    // --- RPS texts ------------------------------------------------------------------------------

    // Several services in the generic layout: the quantity times the unit value is the total.
    void genericoVariosServicos() {
        // A town other than BIRIGUI selects the generic layout. Invoice 8204 has 2 × 150.00 + 3 ×
        // 400.00 = 1500.00, so whatever single quantity and unit value the layout writes, their
        // product must be 150000 cents.
        cidade(QStringLiteral("ARACATUBA"));
        TNFe n = rps(8204, m_parametros.cidade);
        QCOMPARE(n.NFe.value(0), QStringLiteral("INCLUIRRPS"));
        QCOMPARE(campo(n.NFe, "NUMERORPS"), QStringLiteral("404"));
        const qint64 qtd = campo(n.NFe, "QUANTIDADESERVICOS").toLongLong();
        const qint64 unit = centavos(campo(n.NFe, "VALORUNITARIOSERVICO"));
        QCOMPARE(qtd * unit, qint64(150000));
        QVERIFY(!n.NFe.join('\n').contains(QStringLiteral("IDNOTAFISCAL")));
    }

    // The printing data: the placeholder of the service field is no data to send.
    void semPlaceholderPrestacao() {
        // With the BIRIGUI layout, invoice 8204's only title, 404-1, appears as NumeroFatura with
        // no INCLUIRFATURA block. Its two service rows give two INCLUIRSERVICO lines. The fixture
        // sets csll, irrf and inss to 0 for both services.
        TNFe n = rps(8204, QStringLiteral("BIRIGUI"));
        QVERIFY(n.NFe.join('\n').contains(QStringLiteral("NumeroFatura=404-1")));
        QVERIFY(!n.NFe.contains(QStringLiteral("INCLUIRFATURA"))); // one title
        QCOMPARE(n.NFe.count(QStringLiteral("INCLUIRSERVICO")), 2);
        QVERIFY(!n.NFe.join('\n').contains(QStringLiteral("IMPOSTORETIDO")));
        QVERIFY(!n.NFe.join('\n').contains(QStringLiteral("xxxxx")));
    }

    // A city stored in mixed case: no RPS block without data is built.
    void cidadeMistaRecusada() {
        // Either generation throws, or the text carries an RPS number. A text without one fails
        // the test.
        cidade(QStringLiteral("Birigui"));
        TNFe n;
        bool recusou = false;
        try {
            n = rps(8204, m_parametros.cidade);
        } catch (const std::exception&) {
            recusou = true;
        }
        QVERIFY(recusou || !campo(n.NFe, "NUMERORPS").isEmpty());
    }

    // The money columns at their limit and instalments due across a DST start.
    void limiteEHorarioDeVerao() {
        // Invoice 8208 holds the largest item values in the fixture. Its two titles add up to
        // 99999999999.99, which must come out exact to the cent.
        TNFe n = rps(8208, QStringLiteral("BIRIGUI"));
        const QString texto = n.NFe.join('\n');
        // The sum exact to the cent, whichever decimal mark the database writes it with.
        QVERIFY2(texto.contains(QStringLiteral("ValorTotalLiquido=99999999999,99|"))
                     || texto.contains(QStringLiteral("ValorTotalLiquido=99999999999.99|")),
                 qPrintable(texto));
        // The amount in words is compared with the database's own extenso function, so both sides
        // come from the same wording.
        QVERIFY(texto.contains(QStringLiteral("ValorExtenso=") + valor("SELECT brexa.extenso(99999999999.99)")));
        // Two titles give two FATURA blocks. Each due date must be written as the stored day, not
        // moved by the clock change between them.
        QCOMPARE(n.NFe.count(QStringLiteral("INCLUIRFATURA")), 2);
        QVERIFY(n.NFe.contains(QStringLiteral("VencimentoFatura=03/11/2018")));
        QVERIFY(n.NFe.contains(QStringLiteral("VencimentoFatura=04/11/2018")));
        QVERIFY(n.NFe.contains(QStringLiteral("ValorFatura=49999999999,99")));
        // The unit value keeps all five decimals of 9999999999.99999, and the quantity 1000 is
        // written without decimals.
        QCOMPARE(campo(n.NFe, "VALORUNITARIO"), QStringLiteral("9999999999,99999"));
        QCOMPARE(campo(n.NFe, "QUANTIDADE"), QStringLiteral("1000"));
    }

    // --- The road against the fake --------------------------------------------------------------

    // The town keeps both RPS without key: the dialog comes up once per RPS with that RPS's own
    // number, and both end authorised.
    void loteChavePorRps() {
        // With REJEITADA as the default outcome, the town keeps each RPS without a key. The key
        // hook must then be called for 401 and 402, in that order, once each, before both invoices
        // reach 'A'.
        m_fake.nfse().desfechoPadrao = QStringLiteral("REJEITADA");
        auto r = roteiro();
        const QList<NotaNFSe> notas = r->selecionarNFSe({8201, 8202});
        QCOMPARE(notas.size(), 2);
        r->enviarLoteNFSe(notas);
        QCOMPARE(m_chavesPedidas, (QStringList{"401", "402"}));
        QCOMPARE(situacao(8201), QStringLiteral("A"));
        QCOMPARE(situacao(8202), QStringLiteral("A"));
    }

    // Accepted and awaiting the town: the RPS stays at the service and the invoice in 'P'.
    void pendenteFicaEmProcessamento() {
        // descartados is cleared so that only discards made during this send are counted.
        m_fake.nfse().desfechoPadrao = QStringLiteral("PENDENTE");
        m_fake.nfse().descartados.clear();
        auto r = roteiro();
        r->enviarLoteNFSe(r->selecionarNFSe({8203}));
        QVERIFY(m_fake.nfse().descartados.isEmpty());
        QCOMPARE(situacao(8203), QStringLiteral("P"));
    }

    // Invoice 8205 starts in 'P', and m_fake holds no record for it. Resolving finds nothing, and
    // the invoice returns to typing ('D').
    void resolveNaoEncontrado() {
        auto r = roteiro();
        r->resolverLoteNFSe(r->selecionarNFSe({8205}));
        QCOMPARE(situacao(8205), QStringLiteral("D"));
    }

    // The record has no integration id, only number 406 and series 1, so the road can reach 'A'
    // only by looking the RPS up by number and series.
    void resolvePorRps() {
        m_fake.nfse().insere(kCnpj, QString(), QStringLiteral("406"), QStringLiteral("1"),
                             QStringLiteral("AUTORIZADA"));
        auto r = roteiro();
        r->resolverLoteNFSe(r->selecionarNFSe({8206}));
        QCOMPARE(situacao(8206), QStringLiteral("A"));
    }

    // Invoice 8207 has no record at m_fake, so the discard must throw. The message carries both
    // the general line and the not-found line with the CNPJ and integration code, and the invoice
    // stays in 'D'.
    void descarteSemHandle() {
        auto r = roteiro();
        try {
            r->descartarNFSe(8207);
            QFAIL("a discard without handle succeeded");
        } catch (const std::exception& e) {
            const QString m = QString::fromUtf8(e.what());
            QVERIFY2(m.contains(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!")), e.what());
            QVERIFY2(m.contains(QString::fromUtf8("NFSe não encontrada no Manager e-Doc! CNPJ ") + kCnpj +
                                QString::fromUtf8("Código Integração: 8207")),
                     e.what());
        }
        QCOMPARE(situacao(8207), QStringLiteral("D"));
    }

    // The service already holds the RPS: it is resolved by number and series, without the key
    // dialog; the clerk's password reaches no log line.
    void rpsJaExistente() {
        // The default outcome would make the dialog ask for a key. The record already held as
        // authorised, under integration id 8209 and number 409, must be found first, so no key is
        // requested.
        m_fake.nfse().desfechoPadrao = QStringLiteral("REJEITADA");
        m_fake.nfse().insere(kCnpj, QStringLiteral("8209"), QStringLiteral("409"), QStringLiteral("1"),
                             QStringLiteral("AUTORIZADA"));
        auto r = roteiro();
        r->enviarLoteNFSe(r->selecionarNFSe({8209}));
        QVERIFY(m_chavesPedidas.isEmpty());
        QCOMPARE(situacao(8209), QStringLiteral("A"));
        // No log line may contain the edoc_senha value of company 72's parameters row.
        for (const LinhaLog& l : m_log) QVERIFY(!l.texto.contains(QStringLiteral("Xy9segredo")));
    }

    // An answer whose situation the road does not know: a red line naming the RPS, the invoice
    // not moved by it.
    void situacaoDesconhecida() {
        // Only RPS 410 gets the unknown situation. The 'P' checked below is where sending puts the
        // invoice; the unknown answer must not carry it any further.
        m_fake.nfse().desfechoPorRps.insert(QStringLiteral("410"), QStringLiteral("ESTRANHA"));
        auto r = roteiro();
        r->enviarLoteNFSe(r->selecionarNFSe({8210}));
        QVERIFY2(logVermelho(QStringLiteral("410")), qPrintable(m_log.isEmpty() ? QString() : m_log.last().texto));
        QCOMPARE(situacao(8210), QStringLiteral("P"));
    }

    // A login that may only read: the claim of the invoice is refused, nothing is posted, the
    // invoice stays in typing.
    void leitorNaoEnvia() {
        // The selection is made under the clerk's session before the read-only login is bound. A
        // thrown error is logged in red, so either a throw or a red line from the road satisfies
        // the last check.
        auto r = roteiro();
        const QList<NotaNFSe> notas = r->selecionarNFSe({8211}); // the selection is the clerk's own
        PGconn* leitor = m_tdb.connect(QStringLiteral("leitor"));
        m_db->unbind();
        m_db->bind(leitor);
        const qsizetype antes = m_fake.nfse().lotes.size();
        try {
            r->enviarLoteNFSe(notas);
        } catch (const std::exception& e) {
            m_log << LinhaLog{QString::fromUtf8(e.what()), CorLog::Vermelho};
        }
        // The main session is bound again before the checks, so the remaining tests run on it.
        m_db->unbind();
        m_db->bind(m_conn);
        PQfinish(leitor);
        QCOMPARE(m_fake.nfse().lotes.size(), antes);
        QCOMPARE(situacao(8211), QStringLiteral("D"));
        QVERIFY(std::any_of(m_log.cbegin(), m_log.cend(), [](const LinhaLog& l) { return l.cor == CorLog::Vermelho; }));
    }

    // Two clerks on their own sessions select the same typing invoice; the first sends it, the
    // second sends from the selection it saw: only one batch carries the RPS.
    void doisEscriturarios() {
        // The lambda swaps which connection m_db is bound to. r2 sends the selection it read
        // before r1 sent, so it acts on stale data.
        PGconn* outro = m_tdb.connect();
        auto sessao = [&](PGconn* c) { m_db->unbind(); m_db->bind(c); };
        auto r1 = roteiro();
        auto r2 = roteiro();
        const QList<NotaNFSe> vista1 = r1->selecionarNFSe({8212});
        sessao(outro);
        const QList<NotaNFSe> vista2 = r2->selecionarNFSe({8212});
        sessao(m_conn);
        r1->enviarLoteNFSe(vista1);
        sessao(outro);
        r2->enviarLoteNFSe(vista2);
        sessao(m_conn);
        PQfinish(outro);
        int carregaram = 0;
        // Counts RPS 412 across every batch m_fake received. A count of 2 would mean the stale
        // selection was posted as well.
        for (const auto& lote : m_fake.nfse().lotes)
            for (const auto& rps : lote.rps) carregaram += rps.numero == QStringLiteral("412");
        QCOMPARE(carregaram, 1);
        QCOMPARE(situacao(8212), QStringLiteral("A"));
    }

    // The re-send refuses a selection holding an invoice in processing: the warning lists it and
    // no e-mail is posted.
    void reenvioRecusado() {
        // pergunta always answers yes, so only the situation check can stop the send. Invoice 405
        // in 'P' must be the only one listed, and the refusal may abort by throwing anything.
        auto r = roteiro();
        QStringList avisos;
        r->aviso = [&](const QString& t) { avisos << t; };
        r->pergunta = [](const QString&) { return true; };
        const qsizetype antes = m_fake.nfse().emails.size();
        NotaNFSe a{8206, QStringLiteral("406"), QStringLiteral("1"), QStringLiteral("A"), 600, QStringLiteral("T")};
        NotaNFSe p{8205, QStringLiteral("405"), QStringLiteral("1"), QStringLiteral("P"), 600, QStringLiteral("T")};
        try {
            r->gerenciaReenvioemailsNFSe({a, p});
        } catch (...) {
            // the silent abort of a refused selection
        }
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos.value(0).startsWith(QStringLiteral("Para a(s) NFSe(s) 405 selecionada(s)")), qPrintable(avisos.value(0)));
        QCOMPARE(m_fake.nfse().emails.size(), antes);
    }

    // The installation setting of the service's connection carries no password.
    void conexaoComSenhaRecusada() {
        // The ini file is overwritten with a password appended to the connection. ConexaoEdocNFSe
        // must refuse it without repeating the password in its message.
        QFile ini(m_pasta.filePath(QStringLiteral("notasentrada.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[EdocNFSe]\nConexao=" + conexaoServico() + " password=Xy9segredo\n").toUtf8());
        ini.close();
        bool recusou = false;
        try {
            edoc_dialogs::TF_eDocSetaChaveNFSe::ConexaoEdocNFSe();
        } catch (const std::exception& e) {
            recusou = true;
            QVERIFY(!QString::fromUtf8(e.what()).contains(QStringLiteral("Xy9segredo")));
        }
        // The file is restored before the final check, so a failing check does not leave the bad
        // connection for dialogoChave.
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[EdocNFSe]\nConexao=" + conexaoServico() + "\n").toUtf8());
        ini.close();
        QVERIFY(recusou);
    }

    // The key dialog: a number without a rejected row of this company is not "applied"; another
    // company's rejected RPS of the same number is left alone; a short key writes nothing.
    void dialogoChave() {
        // Another company's rejected RPS 777 must not be touched when this company applies a key
        // to 777. aplicaChave returns 0 here, and the record stays REJEITADA.
        const QString outro = m_fake.nfse().insere(QStringLiteral("11111111000191"), QStringLiteral("1"),
                                                   QStringLiteral("777"), QStringLiteral("1"),
                                                   QStringLiteral("REJEITADA"));
        QCOMPARE(edoc_dialogs::TF_eDocSetaChaveNFSe::aplicaChave(
                     edoc_dialogs::TF_eDocSetaChaveNFSe::ConexaoEdocNFSe(), kCnpj, QStringLiteral("777"),
                     QStringLiteral("ABCD-WXYZ"), QDate(2024, 3, 5)),
                 0);
        QCOMPARE(m_fake.nfse().registro(outro).value(QStringLiteral("situacao")), QStringLiteral("REJEITADA"));

        m_msg->clear();
        // Through the dialog, the same number must not show the success text.
        digitaChave(QStringLiteral("777"), QStringLiteral("ABCD-WXYZ"));
        QVERIFY2(!m_msg->texts().contains(QStringLiteral("Ok, chave aplicada!")), qPrintable(m_msg->texts().join('|')));
        QCOMPARE(m_fake.nfse().registro(outro).value(QStringLiteral("situacao")), QStringLiteral("REJEITADA"));

        // The company's own rejected RPS 778 is used next. A seven-character key gets "Informe a
        // chave!" and leaves the record rejected.
        const QString meu = m_fake.nfse().insere(kCnpj, QStringLiteral("2"), QStringLiteral("778"),
                                                 QStringLiteral("1"), QStringLiteral("REJEITADA"));
        m_msg->clear();
        digitaChave(QStringLiteral("778"), QStringLiteral("abcdxyz"));
        QVERIFY(m_msg->texts().contains(QStringLiteral("Informe a chave!")));
        QCOMPARE(m_fake.nfse().registro(meu).value(QStringLiteral("situacao")), QStringLiteral("REJEITADA"));

        m_msg->clear();
        // A valid key typed in lower case sends the record and is stored upper-cased as the start
        // of nprotocolo, followed by '_'. nnota takes the RPS number.
        digitaChave(QStringLiteral("778"), QStringLiteral("abcd-wxyz"));
        const auto reg = m_fake.nfse().registro(meu);
        QCOMPARE(reg.value(QStringLiteral("situacao")), QStringLiteral("ENVIADA"));
        QVERIFY2(reg.value(QStringLiteral("nprotocolo")).startsWith(QStringLiteral("ABCD-WXYZ_")),
                 qPrintable(reg.value(QStringLiteral("nprotocolo"))));
        QCOMPARE(reg.value(QStringLiteral("nnota")), QStringLiteral("778"));
    }
};

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstExternoNFSe)
#include "tst_externo_nfse.moc"
