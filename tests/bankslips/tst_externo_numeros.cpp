// Slips of banks 356 and 745 with nosso números as long as their bar codes hold, tried from
// outside: the bar code, the digitable line worked out here by the modulo-10 rule, and the number
// as the printed PDF shows it; and the delivery receipt's captions as the PDF text reads them.
#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbrotinas.h"
#include "bankslips/impressao/gbimpressao.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa::bankslips;

namespace {

// Builds a complete title for the given bank code, filling every account, beneficiary, payer and
// document field the engine reads. Each test then overrides only what it tries. The data rows of
// nossoNumeroLongo replace the agency, account, portfolio, agreement, nosso número, due date and
// value. nossoNumeroRecusado replaces the portfolio, agreement and nosso número.
// legendaDoComprovante uses the title as it is.
TgbTitulo tituloBase(const QString& banco) {
    TgbTitulo t;
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.setCodigo(banco);
    conta.CodigoAgencia = QStringLiteral("1234");
    conta.DigitoAgencia = QStringLiteral("5");
    conta.PostoAgencia = QStringLiteral("01");
    conta.NumeroConta = QStringLiteral("12345");
    conta.DigitoConta = QStringLiteral("6");
    conta.TipoConta = QStringLiteral("01");
    conta.TipoContrato = QStringLiteral("01");
    conta.NumeroContrato = QStringLiteral("1234567");
    conta.DigitoContrato = QStringLiteral("8");
    conta.CIP = QStringLiteral("130");
    t.Cedente.CodigoCedente = QStringLiteral("1234567");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("8");
    t.Cedente.CodigoConvenio = QStringLiteral("123456");
    t.Cedente.CodigoEmpresaBanco = QStringLiteral("12345678");
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.Nome = QStringLiteral("Frigorífico Boa Vista Ltda");
    t.Cedente.RazaoSocial = QStringLiteral("Frigorífico Boa Vista Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("11222333000181");
    t.Cedente.Endereco.Rua = QStringLiteral("Rua das Palmeiras");
    t.Cedente.Endereco.Numero = QStringLiteral("100");
    t.Cedente.Endereco.setCEP(QStringLiteral("01310100"));
    t.Cedente.Endereco.Bairro = QStringLiteral("Centro");
    t.Cedente.Endereco.Cidade = QStringLiteral("São Paulo");
    t.Cedente.Endereco.setEstado(QStringLiteral("SP"));
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.Nome = QStringLiteral("José da Conceição");
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    t.Sacado.Endereco.Rua = QStringLiteral("Avenida Brasil");
    t.Sacado.Endereco.Numero = QStringLiteral("2000");
    t.Sacado.Endereco.setCEP(QStringLiteral("20040002"));
    t.Sacado.Endereco.Bairro = QStringLiteral("Jardim América");
    t.Sacado.Endereco.Cidade = QStringLiteral("Rio de Janeiro");
    t.Sacado.Endereco.setEstado(QStringLiteral("RJ"));
    t.NossoNumero = QStringLiteral("1234567");
    t.NumeroDocumento = QStringLiteral("123-1");
    t.Carteira = QStringLiteral("09");
    t.Parcela = QStringLiteral("001");
    t.DataJuliana = QStringLiteral("1314");
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataDocumento = QDate(2024, 5, 1);
    t.DataVencimento = QDate(2024, 5, 10);
    // The value is given in cents: 123456 is R$ 1.234,56, and it fills bar-code positions 9..18 as
    // 0000123456.
    t.ValorDocumento = Currency::fromCents(123456);
    return t;
}

// Standard modulo 10: weights 2, 1, 2... from the right, digits of the products added.
int modulo10(const QString& s) {
    // The result is (10 - sum % 10) % 10, where the outer % 10 turns a sum that is already a
    // multiple of ten into 0 rather than 10. Example for "35": 5*2 = 10 adds 1+0 = 1, then 3*1
    // adds 3, so the sum is 4 and the digit is 6. Every character must be a digit, since
    // digitValue gives -1 for anything else.
    int soma = 0, peso = 2;
    for (int i = s.size() - 1; i >= 0; --i) {
        int p = s.at(i).digitValue() * peso;
        // A product is at most 9*2 = 18, so p / 10 + p % 10 is exactly its digit sum: 18 adds 1+8
        // = 9.
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

// The general check digit: modulo 11, weights 2..9 from the right, over the 43 other digits.
int digitoGeral(const QString& codigo) {
    // Position 4 holds the check digit itself, so it is cut out, leaving 4 + 39 = 43 digits to
    // weigh.
    const QString semDv = codigo.left(4) + codigo.mid(5);
    int soma = 0, peso = 2;
    for (int i = semDv.size() - 1; i >= 0; --i) {
        soma += semDv.at(i).digitValue() * peso;
        // The weights run 2, 3, ..., 9 and then start again at 2.
        peso = peso == 9 ? 2 : peso + 1;
    }
    // A remainder of 0 gives 11 and a remainder of 1 gives 10, and both become 1, so the digit is
    // always between 1 and 9.
    const int d = 11 - soma % 11;
    return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

// The 47-digit line a payer types, worked out from the 44 digits.
QString linhaDoCodigo(const QString& c) {
    // Field 1 is bank plus currency (positions 0..3) followed by the first five free-field digits
    // (19..23). Fields 2 and 3 are the next two runs of ten (24..33 and 34..43). Each field gets
    // its own modulo-10 digit and is split after its fifth character. Then come the general digit
    // (position 4) and the 14 digits of due factor and value (5..18), for 10+11+11+1+14 = 47
    // digits.
    const QString c1 = c.left(4) + c.mid(19, 5);
    const QString c2 = c.mid(24, 10);
    const QString c3 = c.mid(34, 10);
    const QString d1 = c1 + QString::number(modulo10(c1));
    const QString d2 = c2 + QString::number(modulo10(c2));
    const QString d3 = c3 + QString::number(modulo10(c3));
    return QStringLiteral("%1.%2 %3.%4 %5.%6 %7 %8")
        .arg(d1.left(5), d1.mid(5), d2.left(5), d2.mid(5), d3.left(5), d3.mid(5), c.mid(4, 1), c.mid(5, 14));
}

// Strips leading zeros but keeps at least one character, so "000" becomes "0", "0070" becomes "70"
// and an empty string stays empty.
QString semZeros(QString s) {
    while (s.size() > 1 && s.startsWith(u'0'))
        s.remove(0, 1);
    return s;
}

// Runs a program and returns what it wrote to standard output, waiting up to 120 seconds. If the
// process does not finish in time or never starts, waitForFinished fails and an empty array comes
// back. Callers then see no text and their checks fail instead of hanging.
QByteArray rodar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000)) return QByteArray();
    return p.readAllStandardOutput();
}

// With -bbox and "-" as output, pdftotext writes an HTML-like listing to standard output with one
// word element per word. The expression captures the text of each element in page order. The
// result is empty when the program gives nothing back.
QStringList palavrasDoPdf(const QString& pdf) {
    const QString html =
        QString::fromUtf8(rodar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    QStringList r;
    static const QRegularExpression palavra(QStringLiteral("<word [^>]*>([^<]*)</word>"));
    for (auto it = palavra.globalMatch(html); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

} // namespace

// Each case is a pair of slots: QtTest runs the _data slot to build rows, then runs the test once
// per row.
class TstExternoNumeros : public QObject {
    Q_OBJECT

private slots:
    void nossoNumeroLongo_data();
    void nossoNumeroLongo();
    void nossoNumeroRecusado_data();
    void nossoNumeroRecusado();
    void legendaDoComprovante_data();
    void legendaDoComprovante();
};

// codigo is compared only when given; rows without it are checked by structure alone. The rows
// cover bank 356 with 8, 9 and 13 digits and with 13 digits behind a leading zero, and bank 745
// with 11 digits, with and without a leading zero.
void TstExternoNumeros::nossoNumeroLongo_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("agencia");
    QTest::addColumn<QString>("conta");
    QTest::addColumn<QString>("carteira");
    QTest::addColumn<QString>("convenio");
    QTest::addColumn<QString>("nossoNumero");
    QTest::addColumn<QDate>("vencimento");
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<QString>("codigo"); // the whole bar code when published, else empty
    QTest::newRow("356 exemplo publicado, nove dígitos")
        << "356" << "4042" << "0061900" << "20" << "123456" << "777700168" << QDate(2001, 4, 12) << qint64(13500)
        << "35691128300000135004042006190030000777700168";
    QTest::newRow("356 treze dígitos") << "356" << "4042" << "0061900" << "20" << "123456" << "1234567890123"
                                       << QDate(2001, 4, 12) << qint64(13500) << QString();
    QTest::newRow("356 treze dígitos, zero à esquerda") << "356" << "1234" << "7654321" << "20" << "123456"
                                                        << "0987654321098" << QDate(2024, 5, 10)
                                                        << qint64(123456) << QString();
    QTest::newRow("356 oito dígitos") << "356" << "4042" << "0061900" << "20" << "123456" << "12345678"
                                      << QDate(2024, 5, 10) << qint64(123456) << QString();
    QTest::newRow("745 exemplo publicado, onze dígitos") << "745" << "1234" << "12345" << "100" << "123456789"
                                                         << "66660000003" << QDate(2024, 5, 10)
                                                         << qint64(123456) << QString();
    // A zero on the left adds no digit: the bar code still holds the whole number.
    QTest::newRow("356 catorze caracteres, zero à esquerda") << "356" << "4042" << "0061900" << "20" << "123456"
                                                             << "07777000168000" << QDate(2024, 5, 10)
                                                             << qint64(123456) << QString();
    QTest::newRow("745 doze caracteres, zero à esquerda") << "745" << "1234" << "12345" << "100" << "123456789"
                                                          << "066660000003" << QDate(2024, 5, 10)
                                                          << qint64(123456) << QString();
    QTest::newRow("745 onze dígitos") << "745" << "1234" << "12345" << "100" << "123456789" << "98765432109"
                                      << QDate(2024, 5, 10) << qint64(100) << QString();
}

// Checks the bar code field by field, then the digitable line, then that the PDF shows the same
// line and prints the nosso número whole in at least two places.
void TstExternoNumeros::nossoNumeroLongo() {
    QFETCH(QString, banco);
    QFETCH(QString, agencia);
    QFETCH(QString, conta);
    QFETCH(QString, carteira);
    QFETCH(QString, convenio);
    QFETCH(QString, nossoNumero);
    QFETCH(QDate, vencimento);
    QFETCH(qint64, centavos);
    QFETCH(QString, codigo);
    // Start from the base title and put in the row's values.
    TgbTitulo t = tituloBase(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = agencia;
    t.Cedente.ContaBancaria.NumeroConta = conta;
    t.Carteira = carteira;
    t.Cedente.CodigoConvenio = convenio;
    t.NossoNumero = nossoNumero;
    t.DataVencimento = vencimento;
    t.ValorDocumento = Currency::fromCents(centavos);

    QString barras, linha;
    try {
        // Both calls work on a temporary built from t; t itself is what goes to GerarPDF below.
        barras = TgbTitulo(t).CodigoBarra().Codigo;
        linha = TgbTitulo(t).CodigoBarra().LinhaDigitavel();
    } catch (const EgbErro& e) {
        QFAIL(qPrintable(QStringLiteral("title refused: ") + e.Mensagem()));
    }
    // The layout is bank in 0..2, currency 9 at 3, general digit at 4, due factor at 5..8 and
    // value at 9..18. In the published row, "3569" is bank 356 with currency 9, the digit is 1,
    // "1283" is the factor and "0000013500" is 135,00.
    QCOMPARE(barras.size(), 44);
    if (!codigo.isEmpty()) QCOMPARE(barras, codigo);
    QCOMPARE(barras.left(4), banco + QStringLiteral("9"));
    QCOMPARE(barras.mid(4, 1), QString::number(digitoGeral(barras)));
    // arg with width 10, base 10 and fill '0' pads the cents, so 13500 becomes 0000013500.
    QCOMPARE(barras.mid(9, 10), QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0')));
    // The factor counts days from 1997-10-07: up to 2001-04-12 that is 1283. Because the number is
    // not padded, the comparison needs a four-digit factor, which every row's date gives.
    QCOMPARE(barras.mid(5, 4), QString::number(QDate(1997, 10, 7).daysTo(vencimento)));
    // The free field is the last 25 digits, starting at position 19.
    const QString livre = barras.mid(19);
    if (banco == u"356") {
        // For 356: agency in 4 digits plus account in 7 (11 digits), one check digit, then the
        // nosso número in 13 digits. For the published row, "40420061900" is followed by 3 and
        // "0000777700168".
        QCOMPARE(livre.left(11), agencia.rightJustified(4, u'0') + conta.rightJustified(7, u'0'));
        // Leading zeros of the input count for nothing: "07777000168000" has 14 characters but
        // fits as the 13 digits 7777000168000.
        QCOMPARE(livre.mid(12), semZeros(nossoNumero).rightJustified(13, u'0'));
        // The digit at index 11 is modulo 10 over the nosso número followed by agency and account,
        // in that order. For the published row, "0000777700168" + "40420061900" sums to 67, giving
        // 3.
        QCOMPARE(livre.mid(11, 1), QString::number(modulo10(livre.mid(12) + livre.left(11))));
    } else {
        // For 745: "3" plus portfolio plus agreement fills the first 13 digits, here "3" + "100" +
        // "123456789". The nosso número then takes positions 13..23, and the last digit is not
        // checked.
        QCOMPARE(livre.left(13), QStringLiteral("3") + carteira + convenio);
        QCOMPARE(livre.mid(13, 11), semZeros(nossoNumero).rightJustified(11, u'0'));
    }
    QCOMPARE(linha, linhaDoCodigo(barras));

    // The PDF goes into a temporary directory that is removed when pasta leaves scope.
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    QStringList instrucoes;
    QString caminho;
    try {
        caminho = GerarPDF(t, QStringLiteral("X"), QStringLiteral("A"), instrucoes, pasta.path());
    } catch (const std::exception& e) {
        QFAIL(qPrintable(QStringLiteral("PDF refused: ") + QString::fromUtf8(e.what())));
    }
    // The plain text must contain the engine's digitable line verbatim, dots and spaces included.
    const QString texto = QString::fromUtf8(rodar(QStringLiteral("pdftotext"), {caminho, QStringLiteral("-")}));
    QVERIFY2(texto.contains(linha), qPrintable(linha));
    // The number printed whole: every digit the bar code carries, beyond its padding zeros.
    const QString noCodigo = semZeros(banco == u"356" ? livre.mid(12) : livre.mid(13, 11));
    const QStringList palavras = palavrasDoPdf(caminho);
    int vezes = 0;
    // Each word is split at '/'. From each part, everything from its first '-' on is dropped and
    // then every non-digit is removed. The rest is compared without leading zeros. So
    // "09/0000777700168-3" yields "777700168" from its second part. The break counts a word at
    // most once.
    for (const QString& p : palavras)
        for (QString parte : p.split(u'/')) {
            parte.remove(QRegularExpression(QStringLiteral("-.*$")));
            parte.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            if (!parte.isEmpty() && semZeros(parte) == noCodigo) {
                ++vezes;
                break;
            }
        }
    // Two or more words must carry the whole number. On failure the message lists the words that
    // hold a run of six or more digits.
    QVERIFY2(vezes >= 2, qPrintable(QStringLiteral("%1 printed %2 times whole; words: %3")
                                        .arg(noCodigo)
                                        .arg(vezes)
                                        .arg(palavras.filter(QRegularExpression(QStringLiteral("\\d{6,}")))
                                                 .join(QLatin1Char(' ')))));
}

// Each number is one digit longer than its bar code holds: 14 for 356, which holds 13, and 12 for
// 745, which holds 11.
void TstExternoNumeros::nossoNumeroRecusado_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("carteira");
    QTest::addColumn<QString>("nossoNumero");
    QTest::newRow("356 catorze dígitos") << "356" << "20" << "12345678901234";
    QTest::newRow("745 doze dígitos") << "745" << "100" << "666600000031";
}

// A number longer than the bar code holds is refused by the bar code and by the PDF, which
// writes nothing.
void TstExternoNumeros::nossoNumeroRecusado() {
    QFETCH(QString, banco);
    QFETCH(QString, carteira);
    QFETCH(QString, nossoNumero);
    TgbTitulo t = tituloBase(banco);
    t.Carteira = carteira;
    // A nine-digit agreement keeps the 745 prefix at 13 digits, so only the nosso número's length
    // can be what is refused.
    t.Cedente.CodigoConvenio = QStringLiteral("123456789");
    t.NossoNumero = nossoNumero;
    QString recusa;
    // If a bar code is made, QFAIL ends the row at once; otherwise the message is kept, and an
    // empty message fails as well.
    try {
        const QString c = TgbTitulo(t).CodigoBarra().Codigo;
        QFAIL(qPrintable(QStringLiteral("bar code made: ") + c));
    } catch (const EgbErro& e) {
        recusa = e.Mensagem();
    }
    QVERIFY(!recusa.isEmpty());
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    QStringList instrucoes;
    bool recusado = false;
    // Any exception counts as refusal, and afterwards the directory must hold no file, so a
    // refused title leaves no partial PDF behind.
    try {
        GerarPDF(t, QStringLiteral("X"), QStringLiteral("A"), instrucoes, pasta.path());
    } catch (...) {
        recusado = true;
    }
    QVERIFY(recusado);
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

// Each row gives a bank code and the registered flag; only bank 399 is tried without registration.
void TstExternoNumeros::legendaDoComprovante_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<int>("registrada");
    QTest::newRow("geral (001)") << "001" << 1;
    QTest::newRow("sem registro (399)") << "399" << 0;
    QTest::newRow("104") << "104" << 1;
    QTest::newRow("021") << "021" << 1;
}

// The delivery receipt adds its own "Data Processamento", printed whole; no word of the PDF is
// the caption cut short.
void TstExternoNumeros::legendaDoComprovante() {
    QFETCH(QString, banco);
    QFETCH(int, registrada);
    const QString inteira = QStringLiteral("Processamento");
    int contagem[2] = {0, 0};
    // Each bank is rendered twice, first without and then with the delivery receipt. The enum
    // values are taken as int so they can pick the counter slot.
    for (int entrega : {int(aNao), int(aSim)}) {
        TgbTitulo t = tituloBase(banco);
        t.CobrancaRegistrada = registrada;
        t.ImprimeComprovanteEntrega = TImprimeComprovanteEntrega(entrega);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        QStringList instrucoes;
        const QString caminho = GerarPDF(t, QStringLiteral("X"), QStringLiteral("A"), instrucoes, pasta.path());
        const QStringList palavras = palavrasDoPdf(caminho);
        QVERIFY(!palavras.isEmpty());
        for (const QString& p : palavras) {
            // Counts whole-word captions per run: slot 1 is the run with the receipt.
            if (p == inteira) ++contagem[entrega == int(aSim) ? 1 : 0];
            // A word of at least six characters that is a proper prefix of "Processamento", such
            // as "Process" or "Processament", means a caption was cut. Shorter words are let pass,
            // since they may be other text.
            QVERIFY2(!(p.size() >= 6 && p.size() < inteira.size() && inteira.startsWith(p)),
                     qPrintable(QStringLiteral("caption cut: \"%1\"").arg(p)));
        }
    }
    // The receipt must add at least one whole caption: more with it than without.
    QVERIFY2(contagem[1] > contagem[0],
             qPrintable(QStringLiteral("with the receipt %1, without %2").arg(contagem[1]).arg(contagem[0])));
}

QTEST_MAIN(TstExternoNumeros)
#include "tst_externo_numeros.moc"
