// The outside slip component's road through its stand-in library, which records every member set
// and call: the members in order, an agency without digit, an image path without its final
// separator, a zero nosso número, no image path and no library.
#include "bankslips/geracao/CobreBemX.h"
#include "base/Abort.h"
#include "dialogs/RecordingMessages.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa;
using namespace brexa::bankslips;

namespace {

// Default account: the agency digit is blank, the image path lacks a final separator, and the
// formatted cedente code carries surrounding spaces. membrosEmOrdem expects "0057",
// "0057/12345-6", and the path with "\\" appended.
DadosContaCobreBemX contaCbxCobreBemX() {
    DadosContaCobreBemX c;
    c.CaminhoImagens = QStringLiteral("C:\\Boletos\\Imagens");
    c.CodigoAgencia = QStringLiteral("0057");
    c.DigitoAgencia = QStringLiteral(" ");
    c.ContaCorrente = QStringLiteral("12345");
    c.DigitoConta = QStringLiteral("6");
    c.CodigoCedenteFormatado = QStringLiteral(" 0057/12345-6 ");
    c.EmailFinanceiro = QStringLiteral("financeiro@frigorifico.example");
    c.NomeEmpresa = QStringLiteral("Frigorífico Teste Ltda");
    return c;
}

// NumeroDocumento contains '/', which membrosEmOrdem expects removed. The due date should reach
// the component as "05/04/2024".
DadosDocumentoCobreBemX documentoCbxCobreBemX() {
    DadosDocumentoCobreBemX d;
    d.NumeroDocumento = QStringLiteral("1234/1");
    d.NomeCliente = QStringLiteral("Açougue Cliente");
    d.CnpjCliente = QStringLiteral("98765432000110");
    d.TipoInscricao = QStringLiteral("J");
    d.Endereco = QStringLiteral("Rua B, 20");
    d.Bairro = QStringLiteral("Vila");
    d.Cidade = QStringLiteral("Birigui");
    d.Uf = QStringLiteral("SP");
    d.Cep = QStringLiteral("16201000");
    d.Hoje = QDate(2024, 3, 5);
    d.DataVencimento = QDate(2024, 4, 5);
    // The parse result is dereferenced without a check, so these literals must stay valid
    // decimals.
    d.Valor = *db::Decimal::fromString(QStringLiteral("1234.56"));
    d.MoraDiaria = *db::Decimal::fromString(QStringLiteral("0.41"));
    d.Multa = *db::Decimal::fromString(QStringLiteral("2"));
    d.Observacao = QStringLiteral("Não receber após o vencimento.");
    // A nonzero, nonblank nosso número lets the run reach printing; paradas replaces it to force a
    // stop.
    d.NossoNumero = QStringLiteral("12345");
    return d;
}

} // namespace

// The temporary directory, message recorder and scope live for the whole test case. init resets
// the record file and the global configuration before each test function.
class TstCobreBemX : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<RecordingMessageService> m_msg;
    // Kept alive across all tests; paradas expects each abort message to show up in m_msg.
    std::unique_ptr<ScopedMessageService> m_escopo;

    // initTestCase passes this path to the component through BREXA_COMPONENTE_REGISTRO.
    QString registro() const { return m_dir.filePath(QStringLiteral("componente.jsonl")); }
    // Each line of the file is one JSON record. A missing file gives an empty list, so a run that
    // never reached the component reads as no records. Blank lines, such as the one after the
    // final newline, are skipped.
    QList<QJsonObject> linhas() const {
        QList<QJsonObject> r;
        QFile f(registro());
        if (!f.open(QIODevice::ReadOnly)) return r;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty()) r << QJsonDocument::fromJson(l).object();
        return r;
    }
    // Only Abort is turned into "abort"; any other exception escapes and fails the test.
    QString roda(const DadosContaCobreBemX& c, const DadosDocumentoCobreBemX& d) {
        try {
            ImprimeBoletoCobreBemX(c, d);
        } catch (const Abort&) {
            return QStringLiteral("abort");
        }
        return QStringLiteral("ok");
    }

private slots:
    void initTestCase() {
        // The variable is set before any run, so every component call in the test case writes its
        // records into m_dir.
        qputenv("BREXA_COMPONENTE_REGISTRO", registro().toLocal8Bit());
        m_msg = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<ScopedMessageService>(m_msg);
    }
    // The record file is deleted so linhas() sees only this test's run. The configuration is
    // rewritten because paradas clears Biblioteca.
    void init() {
        QFile::remove(registro());
        m_msg->clear();
        ConfiguracaoCobreBemX& c = ConfiguracaoCobreBemXAtual();
        c.Biblioteca = QStringLiteral(BREXA_COMPONENTE_FAKE);
        c.SmtpUsuario = QStringLiteral("boletos");
        // membrosEmOrdem checks that this password is masked in the record and never appears in
        // the file.
        c.SmtpSenha = QStringLiteral("s3nh4-smtp");
        c.URLImagensCodigoBarras = QStringLiteral("https://imagens.example/cbx/");
        c.URLLogotipo = QStringLiteral("https://imagens.example/banner.gif");
    }

    // Records are rebuilt into "cria X", "objeto.membro" for each set and "objeto.membro()" for
    // each call. `valores` keeps the last value set on each member.
    void membrosEmOrdem() {
        QCOMPARE(roda(contaCbxCobreBemX(), documentoCbxCobreBemX()), QString("ok"));
        QStringList feitos;
        QMap<QString, QJsonValue> valores;
        for (const QJsonObject& l : linhas()) {
            if (l.contains("cria")) feitos << "cria " + l.value("cria").toString();
            if (l.contains("define")) {
                feitos << l.value("objeto").toString() + "." + l.value("define").toString();
                valores[l.value("objeto").toString() + "." + l.value("define").toString()] = l.value("valor");
            }
            if (l.contains("chama")) feitos << l.value("objeto").toString() + "." + l.value("chama").toString() + "()";
        }
        const QStringList esperados{
            "cria CobreBemX.ContaCorrente",
            "ContaCorrente.CodigoAgencia",
            "ContaCorrente.NumeroContaCorrente",
            "ContaCorrente.CodigoCedente",
            "ContaCorrente.InicioNossoNumero",
            "ContaCorrente.FimNossoNumero",
            "ContaCorrente.ProximoNossoNumero",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.SMTP.Servidor",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.SMTP.Porta",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.SMTP.Senha",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.URLImagensCodigoBarras",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.URLLogotipo",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Endereco",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome",
            "ContaCorrente.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.FormaEnvio",
            "ContaCorrente.PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras",
            "ContaCorrente.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo",
            "ContaCorrente.PadroesBoleto.PadroesBoletoImpresso.MargemSuperior",
            "ContaCorrente.DocumentosCobranca.Clear()",
            "ContaCorrente.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto",
            "ContaCorrente.DocumentosCobranca.Add()",
            "Documento.NumeroDocumento",
            "Documento.NomeSacado",
            "Documento.CNPJSacado",
            "Documento.EnderecoSacado",
            "Documento.BairroSacado",
            "Documento.CidadeSacado",
            "Documento.EstadoSacado",
            "Documento.CepSacado",
            "Documento.DataDocumento",
            "Documento.DataProcessamento",
            "Documento.DataVencimento",
            "Documento.ValorDocumento",
            "Documento.ValorJurosDiaAtraso",
            "Documento.valorMultaAtraso",
            "Documento.ValorDesconto",
            "Documento.ValorOutrosAcrescimos",
            "ContaCorrente.PadroesBoleto.Demonstrativo",
            "ContaCorrente.PadroesBoleto.InstrucoesCaixa",
            "Documento.EnderecosEmailSacado.Add()",
            "EnderecoEmail.Nome",
            "EnderecoEmail.Endereco",
            "Documento.ControleProcessamentoDocumento.Imprime",
            "Documento.ControleProcessamentoDocumento.EnviaEmail",
            "Documento.ControleProcessamentoDocumento.GravaRemessa",
            "Documento.NossoNumero",
            "Documento.CalculaDacNossoNumero",
            "ContaCorrente.ImprimeBoletosSemPreview()"};
        // The whole list is compared, so an added, dropped or reordered member fails the test.
        QCOMPARE(feitos, esperados);
        QCOMPARE(valores["ContaCorrente.CodigoAgencia"].toString(), QString("0057"));
        // The account and its digit are joined with '-': "12345" and "6" give "12345-6".
        QCOMPARE(valores["ContaCorrente.NumeroContaCorrente"].toString(), QString("12345-6"));
        QCOMPARE(valores["ContaCorrente.CodigoCedente"].toString(), QString("0057/12345-6"));
        // The missing final "\\" is appended, and the logo file name BannerCBX.gif is placed in
        // that same folder.
        QCOMPARE(valores["ContaCorrente.PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras"].toString(),
                 QString("C:\\Boletos\\Imagens\\"));
        QCOMPARE(valores["ContaCorrente.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo"].toString(),
                 QString("C:\\Boletos\\Imagens\\BannerCBX.gif"));
        // With no HtmlLayout the layout is "CarnetReciboTopo"; caminhoComSeparadorEHtml covers the
        // personalised one.
        QCOMPARE(valores["ContaCorrente.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto"].toString(), QString("CarnetReciboTopo"));
        // The document number names a file of the component: no path separator in it.
        QVERIFY(!valores["Documento.NumeroDocumento"].toString().contains('/'));
        // Only the prefix is checked, so any replacement of the '/' passes.
        QVERIFY(valores["Documento.NumeroDocumento"].toString().startsWith("1234"));
        QCOMPARE(valores["Documento.DataVencimento"].toString(), QString("05/04/2024"));
        QCOMPARE(valores["Documento.ValorDocumento"].toDouble(), 1234.56);
        QCOMPARE(valores["Documento.CalculaDacNossoNumero"].toBool(), true);
        // The SMTP password reaches the component but no record of it.
        QCOMPARE(valores["ContaCorrente.PadroesBoleto.PadroesBoletoEmail.SMTP.Senha"].toString(), QString("***"));
        QFile f(registro());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The raw bytes are scanned, so the password may appear in no field of any record.
        QVERIFY(!f.readAll().contains("s3nh4"));
        // A successful run posts no message.
        QVERIFY(m_msg->texts().isEmpty());
    }

    // Here the agency digit is "1", giving "0057-1". The path already ends in "\\" and must reach
    // the component unchanged. With HtmlLayout set, the layout switches to
    // "PadraoReciboPersonalizado" and the HTML is passed through.
    void caminhoComSeparadorEHtml() {
        DadosContaCobreBemX c = contaCbxCobreBemX();
        c.CaminhoImagens = QStringLiteral("D:\\Img\\");
        c.DigitoAgencia = QStringLiteral("1");
        DadosDocumentoCobreBemX d = documentoCbxCobreBemX();
        d.HtmlLayout = QStringLiteral("<html>recibo</html>");
        QCOMPARE(roda(c, d), QString("ok"));
        QMap<QString, QString> v;
        for (const QJsonObject& l : linhas())
            if (l.contains("define")) v[l.value("define").toString()] = l.value("valor").toVariant().toString();
        QCOMPARE(v["CodigoAgencia"], QString("0057-1"));
        QCOMPARE(v["PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras"], QString("D:\\Img\\"));
        QCOMPARE(v["PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto"], QString("PadraoReciboPersonalizado"));
        QCOMPARE(v["PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado"], QString("<html>recibo</html>"));
    }

    void paradas_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        // The message quotes the nosso número in parentheses: "000" for the zero case, nothing for
        // the blank one.
        QTest::newRow("zero nosso numero") << "zero" << "Nosso Número em branco ou Inválido (000)";
        QTest::newRow("blank nosso numero") << "branco" << "Nosso Número em branco ou Inválido ()";
        QTest::newRow("no image path") << "semcaminho"
                                       << "É necessário informar o caminho das imagens nos Parâmetros Financeiro! ";
        QTest::newRow("no library") << "semlib"
                                    << "O componente de boletos não está disponível nesta estação (não configurado): "
                                       "informe a biblioteca do componente na configuração [CobreBemX] Biblioteca.";
    }
    // Each case breaks a single input. The run must abort with exactly the expected message and
    // must record no ImprimeBoletosSemPreview call.
    void paradas() {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        DadosContaCobreBemX c = contaCbxCobreBemX();
        DadosDocumentoCobreBemX d = documentoCbxCobreBemX();
        if (caso == "zero") d.NossoNumero = "000";
        if (caso == "branco") d.NossoNumero.clear();
        if (caso == "semcaminho") c.CaminhoImagens = QVariant();
        // This clears the shared configuration; init restores Biblioteca before the next row.
        if (caso == "semlib") ConfiguracaoCobreBemXAtual().Biblioteca.clear();
        QCOMPARE(roda(c, d), QString("abort"));
        QCOMPARE(m_msg->texts(), QStringList{mensagem});
        // In the "semlib" case there may be no record file at all; linhas() is then empty and the
        // check passes.
        for (const QJsonObject& l : linhas())
            QVERIFY(l.value("chama").toString() != "ImprimeBoletosSemPreview");
    }
};

QTEST_GUILESS_MAIN(TstCobreBemX)
#include "tst_cobrebemx.moc"
