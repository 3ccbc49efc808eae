// The NFS-e road against the fake manager over HTTP (its documents in the service's own table of
// a database of its own) and the stand-in database: the RPS texts of both layouts read back by
// the fake; a batch of two ending authorised, one by the key typed in the key dialog; an existing
// RPS resolved without the dialog; resolve by integration id, by RPS, and not found; discard with
// and without handle; e-mail to two billing addresses; two clerks; a login that may only read.
#include "ErroEdoc.h"
#include "FakeManagerEdoc.h"
#include "NFSeFake.h"
#include "NFeFake.h"
#include "ParametrosEdoc.h"
#include "RoteiroNFSe.h"
#include "TF_eDoc.h"
#include "TF_eDocSetaChaveNFSe.h"

#include "DataModule_Library.h"
#include "U_BREXA.h"
#include "boundfixture.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <algorithm>

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;

namespace {

// The CNPJ of company 72 in the fixture. It is passed to the key dialog and used when planting
// records at the fake service.
const QString kCnpj = QStringLiteral("12345678000195");

// The fake's port goes into edoc_porta, so the client configured from these parameters reaches the
// fake; the delimiter is "|" and the environment is 2. Invoices 8101–8108 carry numbers 301–308.
// Only 8105–8107 start in 'P', the rest in 'D'. Customer 500 has two addresses of type FA and one
// of type NF; the e-mail checks expect only the FA ones. Item 9104 of 8103 has null PIS and COFINS
// bases.
QString fixtureNFSe(quint16 porta) {
    return QStringLiteral(
        "INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES\n"
        "  (1, 'BIRIGUI', 'SP', 3506508), (2, 'ARAÇATUBA', 'SP', 3502804);\n"
        "INSERT INTO brexa_fin.cep (cep, codigo_cidade) VALUES ('16200-000', 1), ('16010-000', 2);\n"
        "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, cep, inscricao_municipal,\n"
        "  email_financeiro) VALUES (72, 'Serviços Técnicos Ltda', '12345678000195', 'SP', 'BIRIGUI', '16200-000',\n"
        "  '9876', 'financeiro@servicos.com.br');\n"
        "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,\n"
        "  edoc_senha, edoc_delimitador, identificacao_ambiente_nfe) VALUES (72, '127.0.0.1', %1, 'G1', 'fiscal',\n"
        "  'S3gr3d0', '|', 2);\n"
        "INSERT INTO brexa_ven.entidade (id_entidade, nome, razao_social, tipo_pessoa, cnpj_cpf, inscricao_estadual,\n"
        "  inscricao_municipal, endereco, numero, bairro, cep, cidade, uf, pais, fone) VALUES\n"
        "  (500, 'Oficina Tomadora', 'Oficina Tomadora Ltda', 'J', '98765432000110', '123456789', '4455',\n"
        "   'Rua das Flores', '100', 'Centro', '16010-000', 'ARAÇATUBA', 'SP', 'BRASIL', '1836250000');\n"
        "INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES\n"
        "  (1, 500, 'FA', 'contas@tomadora.com.br'), (2, 500, 'FA', 'fiscal@tomadora.com.br'),\n"
        "  (3, 500, 'NF', 'compras@tomadora.com.br');\n"
        "INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, id_entidade, endereco, endereco_cobranca)\n"
        "  VALUES (900, 'Oficina Tomadora Ltda', 500, 'Rua das Flores, 100', 'Caixa Postal 77, Araçatuba');\n"
        // Invoices: 8101 two services and one title; 8102 one service and two titles; 8103 an RPS
        // the service already holds; 8104 at the limit of the money columns; 8105-8107 resolve;
        // 8108 discard without handle.
        "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, situacao,\n"
        "  data_emissao, id_entidade_dest, nome_dest, cnpj_cpf_dest, valor_total, tipo_documento, data_criacao)\n"
        "SELECT 8100 + i, 72, '1', 300 + i, CASE WHEN i BETWEEN 5 AND 7 THEN 'P' ELSE 'D' END,\n"
        "  timestamp '2024-03-05 00:00:00', 500, 'Oficina Tomadora Ltda', '98765432000110', 1500.00, 1,\n"
        "  timestamp '2024-03-05 09:00:00' + i * interval '1 minute' FROM generate_series(1, 8) i;\n"
        "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, nota_saida, serie,\n"
        "  codigo_cliente, codigo_atividade_servico, observacoes_corpo)\n"
        "SELECT 6100 + i, 72, 8100 + i, 300 + i, '1', 900, '0107', 'Manutenção preventiva' FROM generate_series(1, 8) i;\n"
        "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao, quantidade, valor_unitario,\n"
        "  total_item, base_calculo_pis, aliquota_pis, base_calculo_cofins, aliquota_cofins) VALUES\n"
        "  (9101, 8101, 'Troca de óleo', 2, 150.00, 300.00, 300.00, 0.65, 300.00, 3.00),\n"
        "  (9102, 8101, 'Alinhamento', 3, 400.00, 1200.00, 1200.00, 0.65, 1200.00, 3.00),\n"
        "  (9103, 8102, 'Revisão geral', 1, 1500.00, 1500.00, 1500.00, 0.65, 1500.00, 3.00),\n"
        "  (9104, 8103, 'Lavagem', 1, 1500.00, 1500.00, NULL, NULL, NULL, NULL),\n"
        "  (9105, 8104, 'Obra de grande porte', 1000, 9999999999.99999, 9999999999999.99, 9999999999999.99, 1.00,\n"
        "   9999999999999.99, 1.00);\n"
        "INSERT INTO brexa_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota,\n"
        "  sequencia, aliquota_issqn_nfe, csll, irrf, inss, codigo_natureza_operacao) VALUES\n"
        "  (7101, 6101, 9101, 1, 2.0, 1.0, 1.5, 0, 1), (7102, 6101, 9102, 2, 3.0, 1.0, 1.5, 0, 2),\n"
        "  (7103, 6102, 9103, 1, 2.0, 0, 0, 0, 1), (7104, 6103, 9104, 1, 2.0, 0, 0, 0, 1),\n"
        "  (7105, 6104, 9105, 1, 5.0, 0, 0, 0, 1);\n"
        "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,\n"
        "  data_vencimento, valor, codigo_cliente) VALUES\n"
        "  (5101, 72, '301-1', date '2024-04-05', 1500.00, 900),\n"
        "  (5102, 72, '302-1', date '2024-04-05', 750.00, 900), (5103, 72, '302-2', date '2024-05-05', 750.00, 900),\n"
        // Due dates across the start of daylight saving time of 2018 (midnight of 4 November skipped).
        "  (5104, 72, '304-1', date '2018-11-03', 49999999999.99, 900),\n"
        "  (5105, 72, '304-2', date '2018-11-04', 50000000000.00, 900);\n"
        "INSERT INTO brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)\n"
        "  VALUES (5101, 6101), (5102, 6102), (5103, 6102), (5104, 6104), (5105, 6104);\n")
        .arg(porta);
}

// In the expected Birigui text for 8102, HUMEXTENSO stands for the database's own words for
// 1500.00. PIS 9,75 is 0.65% of 1500 and COFINS 45 is 3%, with a decimal comma and no trailing
// zeros. With two titles, DADOSIMPRESSAO carries the last title, 302-2, and "Parcelado". Each
// title gets its own INCLUIRFATURA…SALVARFATURA block of 750. The mail goes to both FA addresses.
const QStringList kTextoBirigui8102{
    "INCLUIRRPS",
    "NUMERORT=302",
    "CODIGOSERIERT=1",
    "DATAEMISSAORT=05/03/2024",
    "NUMERONFD=0",
    "CODSERIEDOCUMENTO=1",
    "CODNATUREZAOPERACAO=1",
    "CODIGOCIDADE=3506508",
    "INSCRICAOMUNICIPALEMISSOR=555555",
    "DATAEMISSAO=05/03/2024",
    "RAZAOTOMADOR=Oficina Tomadora Ltda",
    "NOMEFANTASIATOMADOR=Oficina Tomadora Ltda",
    "ENDERECOTOMADOR=Rua das Flores",
    "NUMEROENDERECOTOMADOR=100",
    "CIDADETOMADOR=ARAÇATUBA",
    "ESTADOTOMADOR=SP",
    "PAISTOMADOR=BRASIL",
    "FONETOMADOR=1836250000",
    "FAXTOMADOR=1836250000",
    "CEPTOMADOR=16010-000",
    "BAIRROTOMADOR=Centro",
    "EMAILTOMADOR=financeiro@servicos.com.br",
    "TPPESSOA=J",
    "CPFCNPJTOMADOR=98765432000110",
    "INSCRICAOESTADUALTOMADOR=123456789",
    "INSCRICAOMUNICIPALTOMADOR=4455",
    "OBSERVACAO=Manutenção preventiva",
    "PIS=9,75",
    "COFINS=45",
    "CSLL=0",
    "IRRF=0",
    "INSS=0",
    "TOTALDEDUCOESCONSTRUCAO=0",
    "TRIBUTADONOMUNICIPIO=True",
    "DADOSIMPRESSAO=NumeroFatura=302-2|ValorTotalLiquido=1500|DataVencimentoFatura=Parcelado|"
    "ValorExtenso=HUMEXTENSO|EndCobranca=Caixa Postal 77, Araçatuba",
    "IDINTEGRACAO=8102",
    "SALVARRPS",
    "INCLUIRFATURA",
    "NumFatura=302-1",
    "VencimentoFatura=05/04/2024",
    "ValorFatura=750",
    "SALVARFATURA",
    "INCLUIRFATURA",
    "NumFatura=302-2",
    "VencimentoFatura=05/05/2024",
    "ValorFatura=750",
    "SALVARFATURA",
    "INCLUIRSERVICO",
    "QUANTIDADE=1",
    "DESCRICAO=Revisão geral",
    "CODATIVIDADE=0107",
    "VALORUNITARIO=1500",
    "ALIQUOTA=2",
    "SALVARSERVICO",
    "EmailDestinatario=contas@tomadora.com.br;fiscal@tomadora.com.br",
    "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 302",
    "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ",
};

} // namespace

// Shares one fake manager, one client configured from company 72's parameters, and one service
// database across all cases. init() resets the log, the key requests, the messages and the city
// before each case.
class TstNFSeRoteiro : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    // Configured once from m_parametros in initTestCase; every road built here shares it.
    ClienteManagerEdoc m_cliente;
    ParametrosEdoc m_parametros;
    // Every log line the roads emit, in order; registrou and registrouComeco search it.
    QList<LinhaLog> m_log;
    // The RPS numbers for which the key dialog was opened. Entries are added even when the typed
    // key is refused.
    QStringList m_chavesPedidas;
    // The service's own database, named after the test database so parallel runs do not collide.
    QString m_baseServico;
    // Holds notasentrada.ini, which points the host folder at the service database.
    QTemporaryDir m_pasta;
    // Shared so ScopedMessageService can hold it. m_mensagens is a plain reference to the same
    // recorder for reading texts.
    std::shared_ptr<RecordingMessageService> m_msg = std::make_shared<RecordingMessageService>();
    RecordingMessageService& m_mensagens = *m_msg;
    // Installed last in initTestCase and reset first in cleanupTestCase, so every dialog in
    // between goes to the recorder.
    std::unique_ptr<ScopedMessageService> m_servico;

    // Reads one value as text through the test database's own handle.
    QString valor(const QString& sql) { return m_tdb.value(sql); }
    QString situacao(int id) {
        return valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
    }
    // A libpq keyword string for the service database on the same server as the test database.
    QString conexaoServico() const {
        return QStringLiteral("host=%1 port=%2 dbname=%3 user=postgres")
            .arg(test::TestDatabase::host(), test::TestDatabase::port(), m_baseServico);
    }
    // Needs the exact text and colour; registrouComeco matches only the start of the text.
    bool registrou(const QString& texto, CorLog cor) const { return m_log.contains(LinhaLog{texto, cor}); }
    bool registrouComeco(const QString& inicio, CorLog cor) const {
        return std::any_of(m_log.cbegin(), m_log.cend(),
                           [&](const LinhaLog& l) { return l.cor == cor && l.texto.startsWith(inicio); });
    }
    // The key dialog as the clerk uses it: the number preset, the key typed, OK.
    void digitaChave(const QString& numero, const QString& chave) {
        m_chavesPedidas << numero;
        edoc_dialogs::TF_eDocSetaChaveNFSe dlg(kCnpj);
        dlg.edNFSe->setText(numero);
        QTest::keyClicks(dlg.edChave, chave);
        dlg.B_OK->click();
    }
    // Each road appends its log lines to m_log and answers every key request by typing
    // "abcd-xyzw". Cases that must not ask check that m_chavesPedidas stays empty.
    std::unique_ptr<RoteiroNFSe> roteiro() {
        auto r = std::make_unique<RoteiroNFSe>(m_cliente, m_parametros, [this](const LinhaLog& l) { m_log << l; });
        r->informaChave = [this](const QString& numero) { digitaChave(numero, QStringLiteral("abcd-xyzw")); };
        return r;
    }
    // Keeps the company row and the parameters in step: the layout is picked from the city passed
    // in, while the text's queries read the database.
    void cidade(const QString& c) {
        m_tdb.exec(QStringLiteral("UPDATE brexa_fis.empresa SET cidade = '%1' WHERE codigo_empresa = 72").arg(c));
        m_parametros.cidade = c;
    }

private slots:
    // The order matters. The fake starts first so its port can go into the fixture. The parameters
    // are read only once the fixture is bound. The cookie built from them lets the fake accept the
    // client. The service database must exist before the fake connects. The ini and host folder
    // come before any case reads them.
    void initTestCase() {
        // Requires a non-zero port from the fake's start.
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixtureNFSe(m_fake.porta()));
        m_parametros = LeParametrosEdoc(72);
        m_cliente.configura(m_parametros);
        m_fake.defineCookie(MontaCookie(m_parametros, m_parametros.cnpj));
        m_baseServico = QStringLiteral("edocnfse_") + m_tdb.name();
        m_tdb.exec(QStringLiteral("CREATE DATABASE %1").arg(m_baseServico));
        QString erro;
        QVERIFY2(m_fake.nfse().conecta(conexaoServico(), &erro), qPrintable(erro));
        QVERIFY(m_pasta.isValid());
        QFile ini(m_pasta.filePath(QStringLiteral("notasentrada.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[EdocNFSe]\nConexao=" + conexaoServico() + "\n").toUtf8());
        ini.close();
        core::TDataModule_Library::setHostFolderForTests(m_pasta.path());
        m_servico = std::make_unique<ScopedMessageService>(m_msg);
    }
    // Undoes initTestCase in reverse: the message service, then the host folder, then the binding.
    void cleanupTestCase() {
        m_servico.reset();
        core::TDataModule_Library::setHostFolderForTests(QString());
        release();
    }
    // Every case starts in BIRIGUI with nothing logged, asked or shown; cases that change the city
    // rely on this reset.
    void init() {
        m_log.clear();
        m_chavesPedidas.clear();
        m_mensagens.clear();
        cidade(QStringLiteral("BIRIGUI"));
    }

    // gerarNFSe fills n.NFe and also stores the lines, joined by CR/LF, in the invoice's
    // arquivo_tx2.
    void textoBirigui() {
        TNFe n;
        n.id_nota = 8102;
        ContextoTX2NFSe c;
        c.cidade = QStringLiteral("BIRIGUI");
        gerarNFSe(n, c);
        QStringList esperado = kTextoBirigui8102;
        // The amount in words comes from the database function, so the expectation follows it.
        esperado.replaceInStrings(QStringLiteral("HUMEXTENSO"), valor("SELECT brexa.extenso(1500.00)"));
        QCOMPARE(n.NFe, esperado);
        QCOMPARE(valor("SELECT arquivo_tx2 FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8102"),
                 n.NFe.join(QStringLiteral("\r\n")));
    }

    // The generic layout: two services go as one (quantity 1 at their total), the printing data
    // with its observation, the e-mail lines before SALVARRPS.
    void textoGenerico() {
        // "ARACATUBA" is not "BIRIGUI", so the generic layout applies. Both items of 8101 total
        // 1500. VALORCSLL 15 is 1% of that and VALORIR 22,5 is 1.5%. The two descriptions are
        // joined by "; " into one service.
        cidade(QStringLiteral("ARACATUBA"));
        TNFe n;
        n.id_nota = 8101;
        ContextoTX2NFSe c;
        c.cidade = m_parametros.cidade;
        gerarNFSe(n, c);
        const QStringList esperado{
            "INCLUIRRPS",
            "NUMERORPS=301",
            "SERIERPS=1",
            "DATAEMISSAO=05/03/2024",
            "TIPOTRIBUTACAO=6",
            "CODIGOCIDADEPRESTACAO=3506508",
            "RAZAOSOCIALTOMADOR=Oficina Tomadora Ltda",
            "ENDERECOTOMADOR=Rua das Flores",
            "NUMEROTOMADOR=100",
            "DESCRICAOCIDADETOMADOR=ARAÇATUBA",
            "CODIGOCIDADETOMADOR=3502804",
            "UFTOMADOR=SP",
            "PAISTOMADOR=BRASIL",
            "TELEFONETOMADOR=1836250000",
            "CEPTOMADOR=16010-000",
            "BAIRROTOMADOR=Centro",
            "CPFCNPJTOMADOR=98765432000110",
            "INSCRICAOESTADUALTOMADOR=123456789",
            "INSCRICAOMUNICIPALPRESTADOR=555555",
            "RAZAOSOCIALPRESTADOR=Serviços Técnicos Ltda",
            "CODIGOTRIBUTACAOMUNICIPIO=0107",
            "INSCRICAOMUNICIPALTOMADOR=4455",
            "VALORPIS=9,75",
            "VALORCOFINS=45",
            "VALORCSLL=15",
            "VALORIR=22,5",
            "VALORINSS=0",
            "QUANTIDADESERVICOS=1",
            "DISCRIMINACAOSERVICO=Troca de óleo; Alinhamento",
            "VALORUNITARIOSERVICO=1500",
            "ALIQUOTAISS=3",
            "ISSRETIDO=2",
            "IDINTEGRACAO=8101",
            "DADOSIMPRESSAO=NumeroFatura=301-1|ValorTotalLiquido=1500|DataVencimentoFatura=05/04/2024|"
            "ValorExtenso=" + valor("SELECT brexa.extenso(1500)") +
                "|EndCobranca=Caixa Postal 77, Araçatuba|Observacao=Manutenção preventiva",
            "EmailDestinatario=contas@tomadora.com.br;fiscal@tomadora.com.br",
            "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 301",
            "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ",
            "SALVARRPS"};
        QCOMPARE(n.NFe, esperado);
        // The fake reads the text back as one RPS of its number, series and integration id.
        const fakes::LoteNFSe lido = fakes::LeLoteNFSe(n.NFe.join(QStringLiteral("\r\n")));
        QCOMPARE(lido.rps.size(), 1);
        QCOMPARE(lido.rps.first().numero, QStringLiteral("301"));
        QCOMPARE(lido.rps.first().serie, QStringLiteral("1"));
        QCOMPARE(lido.rps.first().idIntegracao, QStringLiteral("8101"));
    }

    // A city stored in another letter case takes the generic layout, whose query leaves the
    // company out: no RPS without data is built.
    void cidadeEmMinusculasRecusada() {
        // arquivo_tx2 is cleared first, so the "-" checked after the throw proves nothing was
        // stored.
        cidade(QStringLiteral("Birigui"));
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET arquivo_tx2 = NULL WHERE id_nota_fiscal = 8101"));
        TNFe n;
        n.id_nota = 8101;
        ContextoTX2NFSe c;
        c.cidade = m_parametros.cidade;
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, gerarNFSe(n, c));
        QCOMPARE(valor("SELECT coalesce(arquivo_tx2, '-') FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8101"),
                 QStringLiteral("-"));
    }

    // Totals and ISS at the limit of the money columns, exact in the text and in words; the
    // instalments' due dates across the start of daylight saving time.
    void valoresNoLimite() {
        // 8104 has one service of 1000 × 9999999999.99999 and two titles. 49999999999.99 +
        // 50000000000.00 = 99999999999.99, the liquid total expected in figures and words. The due
        // dates 03/11/2018 and 04/11/2018 straddle the skipped midnight and must print as plain
        // dates.
        TNFe n;
        n.id_nota = 8104;
        ContextoTX2NFSe c;
        c.cidade = m_parametros.cidade;
        gerarNFSe(n, c);
        const QString dados = n.NFe.filter(QStringLiteral("DADOSIMPRESSAO=")).value(0);
        QVERIFY2(dados.contains(QStringLiteral("ValorTotalLiquido=99999999999.99|")), qPrintable(dados));
        QVERIFY2(dados.contains(QStringLiteral("|ValorExtenso=noventa e nove bilhões novecentos e noventa e nove milhões "
                                               "novecentos e noventa e nove mil e novecentos e noventa e nove reais e "
                                               "noventa e nove centavos|")),
                 qPrintable(dados));
        QCOMPARE(valor("SELECT brexa.extenso(9999999999999.99)"),
                 QStringLiteral("nove trilhões novecentos e noventa e nove bilhões novecentos e noventa e nove milhões "
                                "novecentos e noventa e nove mil e novecentos e noventa e nove reais e noventa e nove "
                                "centavos"));
        // The first INCLUIRFATURA must come after the RPS lines. The ten lines from it cover both
        // five-line title blocks.
        const int f = int(n.NFe.indexOf(QStringLiteral("INCLUIRFATURA")));
        QVERIFY(f > 0);
        QCOMPARE(n.NFe.mid(f, 10),
                 (QStringList{"INCLUIRFATURA", "NumFatura=304-1", "VencimentoFatura=03/11/2018",
                              "ValorFatura=49999999999,99", "SALVARFATURA", "INCLUIRFATURA", "NumFatura=304-2",
                              "VencimentoFatura=04/11/2018", "ValorFatura=50000000000", "SALVARFATURA"}));
        // The unit value keeps all five decimals, with a decimal comma.
        QVERIFY(n.NFe.contains(QStringLiteral("VALORUNITARIO=9999999999,99999")));
    }

    // With one service, the generic text keeps its own quantity, 1000, and unit value. PIS and
    // COFINS at 1% of 9,999,999,999,999.99 give 99,999,999,999.9999, which prints as 100000000000.
    void valoresNoLimiteGenerico() {
        cidade(QStringLiteral("ARACATUBA"));
        TNFe n;
        n.id_nota = 8104;
        ContextoTX2NFSe c;
        c.cidade = m_parametros.cidade;
        gerarNFSe(n, c);
        // One service: its own quantity and unit value; PIS and COFINS at 1% of 9,999,999,999,999.99.
        QVERIFY(n.NFe.contains(QStringLiteral("VALORPIS=100000000000")));
        QVERIFY(n.NFe.contains(QStringLiteral("VALORCOFINS=100000000000")));
        QVERIFY(n.NFe.contains(QStringLiteral("QUANTIDADESERVICOS=1000")));
        QVERIFY(n.NFe.contains(QStringLiteral("VALORUNITARIOSERVICO=9999999999,99999")));
    }

    // A batch of two: the town returns the key of 301; 302 comes back rejected, the clerk types
    // its key in the dialog (asked for 302 alone), and the resolve that follows reads it.
    void loteDeDoisComChaveDigitada() {
        // The fake answers REJEITADA for RPS 302 only, so only that invoice needs the key dialog.
        auto& servico = m_fake.nfse();
        servico.desfechoPorRps.insert(QStringLiteral("302"), QStringLiteral("REJEITADA"));
        // The after-send step of billing sees the batch's invoices once they are authorised.
        const EtapasFaturamento antes = etapasFaturamentoNFe();
        QStringList aposEnvio;
        etapasFaturamentoNFe().aposEnvio << [&](EtapaFaturamento& e) {
            for (const NotaSelecionada& n : e.notas)
                aposEnvio << QString::number(n.id_nota_fiscal) + situacao(int(n.id_nota_fiscal));
        };
        auto r = roteiro();
        // Listed as 8102, 8101, yet the step, the batch and the log have 8101 first.
        const QList<NotaNFSe> notas = r->selecionarNFSe({8102, 8101});
        QCOMPARE(notas.size(), 2);
        r->enviarNFSe(notas);
        etapasFaturamentoNFe() = antes;
        QCOMPARE(aposEnvio, (QStringList{"8101A", "8102A"}));

        QCOMPARE(m_chavesPedidas, QStringList{QStringLiteral("302")});
        QCOMPARE(m_mensagens.texts(), QStringList{QStringLiteral("Ok, chave aplicada!")});
        QCOMPARE(situacao(8101), QStringLiteral("A"));
        QCOMPARE(situacao(8102), QStringLiteral("A"));
        const QString protocolo302 =
            valor("SELECT numero_protocolo FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8102");
        // The dialog builds the protocol from the typed key and today's date, as in
        // ProtocoloChaveNFSe.
        QCOMPARE(protocolo302,
                 QStringLiteral("ABCD-XYZW_") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" 00:00:00_1_2705101"));
        QCOMPARE(valor("SELECT numero_protocolo FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8101"),
                 QStringLiteral("PROT301"));
        QVERIFY(registrou(QStringLiteral("NFS-e: 301 : NFS-e autorizada"), CorLog::Verde));
        QVERIFY(registrou(QStringLiteral("NFS-e: 302 : NFS-e autorizada"), CorLog::Verde));
        // The fake read the batch back: the header of the town and each RPS as stored on its invoice.
        QCOMPARE(servico.lotes.size(), 1);
        const fakes::LoteNFSe& lote = servico.lotes.first();
        QCOMPARE(lote.cabecalho, (QStringList{"formato=tx2", "nomecidade=BIRIGUI"}));
        QCOMPARE(lote.rps.size(), 2);
        QCOMPARE(lote.rps.at(0).numero, QStringLiteral("301"));
        QCOMPARE(lote.rps.at(0).linhas.join(QStringLiteral("\r\n")),
                 valor("SELECT arquivo_tx2 FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8101"));
        QCOMPARE(lote.rps.at(1).linhas.join(QStringLiteral("\r\n")),
                 valor("SELECT arquivo_tx2 FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8102"));
        // A second OK for the same number finds no rejected row: nothing changes, the clerk is told.
        m_mensagens.clear();
        // By now 8102 is authorised, so the dialog finds no rejected row. The stored protocol must
        // stay the one from the first key.
        digitaChave(QStringLiteral("302"), QStringLiteral("wxyz-abcd"));
        QCOMPARE(m_mensagens.texts().size(), 1);
        QVERIFY(m_mensagens.texts().first().startsWith(QStringLiteral("Nenhuma NFSe rejeitada com o número 302")));
        QCOMPARE(valor(QStringLiteral("SELECT numero_protocolo FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8102")),
                 protocolo302);
    }

    // Plants a rejected record for RPS 399. The 7-character key is refused with "Informe a chave!"
    // and the record is left as it was. The 9-character key moves it to ENVIADA with number 399.
    void chaveCurta() {
        const QString handle = m_fake.nfse().insere(kCnpj, QStringLiteral("8177"), QStringLiteral("399"),
                                                    QStringLiteral("1"), QStringLiteral("REJEITADA"));
        digitaChave(QStringLiteral("399"), QStringLiteral("abcdxyz"));
        QCOMPARE(m_mensagens.texts(), QStringList{QStringLiteral("Informe a chave!")});
        QCOMPARE(m_fake.nfse().registro(handle).value(QStringLiteral("situacao")), QStringLiteral("REJEITADA"));
        QCOMPARE(m_fake.nfse().registro(handle).value(QStringLiteral("nprotocolo")), QString());
        digitaChave(QStringLiteral("399"), QStringLiteral("abcd-xyzw"));
        QCOMPARE(m_fake.nfse().registro(handle).value(QStringLiteral("situacao")), QStringLiteral("ENVIADA"));
        QCOMPARE(m_fake.nfse().registro(handle).value(QStringLiteral("nnota")), QStringLiteral("399"));
    }

    // The service already holds the RPS: it is resolved by number and series, without the dialog.
    void rpsExistente() {
        // The service already has RPS 303, so the send gets the "already exists" answer. The
        // invoice is authorised from the stored record, with no key asked.
        m_fake.nfse().insere(kCnpj, QStringLiteral("8103"), QStringLiteral("303"), QStringLiteral("1"),
                             QStringLiteral("AUTORIZADA"));
        auto r = roteiro();
        r->enviarNFSe(r->selecionarNFSe({8103}));
        QCOMPARE(situacao(8103), QStringLiteral("A"));
        QVERIFY(m_chavesPedidas.isEmpty());
        QVERIFY(registrou(QStringLiteral("NFS-e: 303 : NFS-e autorizada pela prefeitura"), CorLog::Verde));
        // The recorded query shows the lookup filters by CNPJ, RPS number and series.
        const auto& req = m_fake.requisicoes();
        QVERIFY(std::any_of(req.cbegin(), req.cend(), [](const fakes::RequisicaoRegistrada& x) {
            return x.consulta.contains("Filtro=cnpj=12345678000195+and+nrps=303+and+serie=1");
        }));
    }

    // Resolve: found by integration id; found only by RPS; not found, back to typing.
    void resolve() {
        // 8105 is planted with its integration id. RPS 306 has an empty id, so it is found only by
        // number. 8107 has no record and goes back to 'D'. The two invoices not found by id each
        // log one "segunda tentativa" line.
        auto& servico = m_fake.nfse();
        servico.insere(kCnpj, QStringLiteral("8105"), QStringLiteral("305"), QStringLiteral("1"),
                       QStringLiteral("AUTORIZADA"));
        servico.insere(kCnpj, QString(), QStringLiteral("306"), QStringLiteral("1"), QStringLiteral("AUTORIZADA"));
        auto r = roteiro();
        r->resolverNFSe(r->selecionarNFSe({8105, 8106, 8107}));
        QCOMPARE(situacao(8105), QStringLiteral("A"));
        QCOMPARE(situacao(8106), QStringLiteral("A"));
        QCOMPARE(situacao(8107), QStringLiteral("D"));
        QVERIFY(registrou(QStringLiteral("  NFSe não localizada, envie-a novamente..."), CorLog::Preto));
        QCOMPARE(int(std::count(m_log.cbegin(), m_log.cend(),
                                LinhaLog{QStringLiteral("Consultando segunda tentativa......"), CorLog::Preto})),
                 2);
    }

    // Discarding 8108 removes its record at the service. 8199 has no record, so the error message
    // is built from pieces with no spaces between them.
    void descarte() {
        auto& servico = m_fake.nfse();
        const QString handle = servico.insere(kCnpj, QStringLiteral("8108"), QStringLiteral("308"),
                                              QStringLiteral("1"), QStringLiteral("REJEITADA"));
        auto r = roteiro();
        r->descartarNFSe(8108);
        QVERIFY(servico.descartados.contains(handle));
        QVERIFY(servico.registro(handle).isEmpty());
        try {
            r->descartarNFSe(8199);
            QFAIL("discarded a note the service does not hold");
        } catch (const ErroEdoc& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no "
                                                  "Manager e-Doc! CNPJ 12345678000195Código Integração: 8199"));
        }
    }

    // Two billing addresses: two posts, each carrying its own address only.
    void emailDoisEnderecos() {
        // The fake keeps posts across cases, so they are cleared before counting.
        auto& servico = m_fake.nfse();
        servico.emails.clear();
        auto r = roteiro();
        r->enviarEmailNFSe(8101, 500, QStringLiteral("301"), QStringLiteral("Oficina Tomadora Ltda"));
        QCOMPARE(servico.emails.size(), 2);
        // Only the two FA addresses are posted to; the NF address gets nothing.
        const QStringList enderecos{QStringLiteral("contas@tomadora.com.br"), QStringLiteral("fiscal@tomadora.com.br")};
        for (int i = 0; i < 2; ++i) {
            const auto& campos = servico.emails.at(i);
            QCOMPARE(fakes::CampoFormulario(campos, QStringLiteral("EmailTomador")), enderecos.at(i));
            // The handle of the invoice's own record at the service.
            QCOMPARE(servico.registro(fakes::CampoFormulario(campos, QStringLiteral("Handle")))
                         .value(QStringLiteral("idintegracao")),
                     QStringLiteral("8101"));
            QCOMPARE(fakes::CampoFormulario(campos, QStringLiteral("CNPJ")), kCnpj);
            QCOMPARE(fakes::CampoFormulario(campos, QStringLiteral("NomeCidade")), QStringLiteral("BIRIGUI"));
            QCOMPARE(fakes::CampoFormulario(campos, QStringLiteral("Assunto")),
                     QStringLiteral("Envio de Nota de Serviço Eletronica - 301"));
            QVERIFY(registrou(QStringLiteral("Email enviado para ") + enderecos.at(i) +
                                  QStringLiteral("! Nota: 301 ! Destinatário :Oficina Tomadora Ltda"),
                              CorLog::Verde));
        }
    }

    // "Reenvia Email" on the NFS-e sheet: the ticked invoices are checked, the clerk confirms, and
    // each billing address of an authorised invoice gets its own post; a ticked invoice not yet
    // authorised or cancelled, or nothing ticked, posts nothing.
    void reenvioPeloBotao_data() {
        // Each row sets 8102's letter and the ticked invoices. It also sets the answer to the
        // confirmation, the messages expected, and the number of posts. Each authorised or
        // cancelled invoice gives two posts, one per FA address.
        QTest::addColumn<QString>("situacao302");
        QTest::addColumn<QList<qint64>>("marcadas");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<int>("posts");
        const QString pergunta = QStringLiteral("Deseja reenviar o email da NFS-e?");
        QTest::newRow("autorizada") << QStringLiteral("A") << QList<qint64>{8101} << int(MsgDlgBtn::Yes)
                                    << QStringList{pergunta} << 2;
        QTest::newRow("cancelada e autorizada") << QStringLiteral("C") << QList<qint64>{8101, 8102}
                                                << int(MsgDlgBtn::Yes) << QStringList{pergunta} << 4;
        QTest::newRow("escriturario desiste") << QStringLiteral("A") << QList<qint64>{8101} << int(MsgDlgBtn::No)
                                              << QStringList{pergunta} << 0;
        QTest::newRow("uma em processamento")
            << QStringLiteral("P") << QList<qint64>{8101, 8102} << int(MsgDlgBtn::Yes)
            << QStringList{QStringLiteral("Para a(s) NFSe(s) 302 selecionada(s) não é permitido envio de email! "
                                          "Somente é permitido enviar e-mail de NFSes Autorizadas ou Canceladas! ")}
            << 0;
        QTest::newRow("nenhuma marcada") << QStringLiteral("A") << QList<qint64>{} << int(MsgDlgBtn::Yes)
                                         << QStringList{QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! ")}
                                         << 0;
    }
    void reenvioPeloBotao() {
        QFETCH(QString, situacao302);
        QFETCH(QList<qint64>, marcadas);
        QFETCH(int, resposta);
        QFETCH(QStringList, mensagens);
        QFETCH(int, posts);
        auto& servico = m_fake.nfse();
        servico.emails.clear();
        const QString antes = situacao(8102);
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 8102")
                       .arg(situacao302));
        // The guard restores 8102's letter even when a QCOMPARE returns early.
        const auto volta = qScopeGuard([&] {
            m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 8102")
                           .arg(antes));
        });
        // Clause list 41 holds the two invoice ids the sheet loads through preparaNFSe.
        core::LimpaClausulaIn(41);
        core::InsereClausulaIn(41, 8101);
        core::InsereClausulaIn(41, 8102);
        TF_eDoc f;
        QVERIFY(f.preparaNFSe(41));
        f.show();
        // Cleared after the sheet opens, so only messages from the button are compared.
        m_mensagens.clear();
        // The clerk's ticks replace the sheet's own.
        db::Query& q = *f.Q_NFSe;
        // Every row's sel is overwritten, so ticks set by the sheet itself do not count.
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(QStringLiteral("sel"))
                .setAsInteger(marcadas.contains(q.fieldByName(QStringLiteral("id_nota_fiscal")).asInteger()) ? 1 : 0);
            q.post();
        }
        q.first();
        // Queues the clerk's answer for the confirmation the button asks.
        m_msg->answer(MsgDlgBtn(resposta));
        f.btnReenvia->click();
        QCOMPARE(m_mensagens.texts(), mensagens);
        QCOMPARE(servico.emails.size(), posts);
        const QStringList enderecos{QStringLiteral("contas@tomadora.com.br"), QStringLiteral("fiscal@tomadora.com.br")};
        const QString log = f.RichProgresso->toPlainText();
        // Posts come two per invoice in sheet order. The first two belong to 301 and the next two
        // to 302, with the addresses alternating.
        for (int i = 0; i < posts; ++i) {
            const auto& campos = servico.emails.at(i);
            const QString numero = i < 2 ? QStringLiteral("301") : QStringLiteral("302");
            QCOMPARE(fakes::CampoFormulario(campos, QStringLiteral("EmailTomador")), enderecos.at(i % 2));
            QCOMPARE(servico.registro(fakes::CampoFormulario(campos, QStringLiteral("Handle")))
                         .value(QStringLiteral("idintegracao")),
                     i < 2 ? QStringLiteral("8101") : QStringLiteral("8102"));
            QVERIFY2(log.contains(QStringLiteral("Email enviado para ") + enderecos.at(i % 2) + QStringLiteral("! Nota: ") +
                                  numero + QStringLiteral(" ! Destinatário :Oficina Tomadora Ltda")),
                     qPrintable(log));
        }
        // The action buttons come back in every case.
        QVERIFY(f.btnReenvia->isEnabled());
        QVERIFY(f.btnEnvia->isEnabled());
    }

    // Another clerk's batch took the invoice first (his own session, committed): this batch
    // leaves it out and posts nothing.
    void doisEscriturarios() {
        // 8104 is put back in 'D' because earlier cases may leave it claimed or authorised.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 8104"));
        auto r = roteiro();
        const QList<NotaNFSe> notas = r->selecionarNFSe({8104});
        // A second login claims 8104 and commits after this road's selection but before its send.
        // Its "situacao = 'D'" condition matches the claim the road itself would make.
        PGconn* outro = m_tdb.connect(QStringLiteral("operador2"));
        test::execOn(outro, QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = "
                                           "USER WHERE id_nota_fiscal = 8104 AND situacao = 'D'"));
        PQfinish(outro);
        const auto lotes = m_fake.nfse().lotes.size();
        r->enviarLoteNFSe(notas);
        QCOMPARE(m_fake.nfse().lotes.size(), lotes);
        // USER recorded operador2 as the transmitter, and this batch must not overwrite it.
        QCOMPARE(valor("SELECT usuario_transmissao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8104"),
                 QStringLiteral("operador2"));
        QVERIFY(registrouComeco(QStringLiteral("NFSe 304 já não está em digitação"), CorLog::Vermelho));
    }

    // A login that may only read: the claim is refused, nothing is posted, the invoice stays.
    void loginSomenteLeitura() {
        // The selection runs on the operator's connection; only the send runs as "leitor".
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 8104"));
        // The selection is the operator's; the send is the reader's.
        const QList<NotaNFSe> notas = roteiro()->selecionarNFSe({8104});
        release();
        m_conn = m_tdb.connect(QStringLiteral("leitor"));
        m_db = std::make_unique<db::Database>();
        m_db->bind(m_conn);
        const auto lotes = m_fake.nfse().lotes.size();
        {
            auto r = roteiro();
            r->enviarNFSe(notas);
        }
        release();
        m_conn = m_tdb.connect();
        m_db = std::make_unique<db::Database>();
        m_db->bind(m_conn);
        QCOMPARE(m_fake.nfse().lotes.size(), lotes);
        QCOMPARE(situacao(8104), QStringLiteral("D"));
        QVERIFY(m_chavesPedidas.isEmpty());
        QVERIFY(registrouComeco(QStringLiteral("Problemas ao setar a NFe em processamento"), CorLog::Vermelho));
    }

    // The clerk's session ends between the claim ('P', committed) and the answer: the invoice
    // stays in processing with a red line, and a resolve on a new session brings its answer.
    void sessaoEncerradaNoLote() {
        // The log callback ends the bound session as soon as 8104 joins the batch, after its 'P'
        // claim is committed. The later write of the answer then fails.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 8104"));
        const int pid = PQbackendPID(m_conn);
        auto r = std::make_unique<RoteiroNFSe>(m_cliente, m_parametros, [this, pid](const LinhaLog& l) {
            m_log << l;
            if (l.texto == QLatin1String("NFSe 304 adicionada ao lote."))
                m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        });
        r->enviarNFSe(r->selecionarNFSe({8104}));
        // 'P' stays because the claim was committed before the session ended.
        QCOMPARE(situacao(8104), QStringLiteral("P"));
        QVERIFY(std::any_of(m_log.cbegin(), m_log.cend(), [](const LinhaLog& l) {
            return l.cor == CorLog::Vermelho && l.texto.startsWith(QStringLiteral("Problemas ao setar a NFe para Autorizada"));
        }));
        // The old backend is gone, so a fresh connection is bound before resolving.
        release();
        m_conn = m_tdb.connect();
        m_db = std::make_unique<db::Database>();
        m_db->bind(m_conn);
        auto novo = roteiro();
        novo->resolverNFSe(novo->selecionarNFSe({8104}));
        QCOMPARE(situacao(8104), QStringLiteral("A"));
    }
};

QTEST_MAIN(TstNFSeRoteiro)
#include "tst_nfse_roteiro.moc"
