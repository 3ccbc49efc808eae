// The slip engine tried from outside, as a command-line host would use it: masks of the payer's
// documents, the nosso número a slip prints against the one its bar code carries, field filling of
// characters beyond Latin-1, and the bar picture of a bad code under a QCoreApplication.
#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbrotinas.h"
#include "bankslips/layout/gbpreenchimento.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <optional>

using namespace brexa::bankslips;

namespace {

// A title every bank can print: one account, one payer, a due date and an amount.
TgbTitulo tituloDoBanco(const QString& banco) {
    // Each field gets a fixed value, so two titles built for one bank give the same bar code and
    // slip. Callers change only what a row varies: wallet, nosso número, correspondent, rule,
    // payer documents.
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
    t.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("5");
    t.Cedente.ContaBancaria.PostoAgencia = QStringLiteral("07");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("7654321");
    t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("8");
    t.Cedente.CodigoCedente = QStringLiteral("12345");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("6");
    t.Cedente.CodigoConvenio = QStringLiteral("123456789");
    t.Cedente.Nome = QStringLiteral("Empresa Externa Ltda");
    t.Cedente.RazaoSocial = QStringLiteral("Empresa Externa Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Carteira = QStringLiteral("09");
    t.NumeroDocumento = QStringLiteral("NF123");
    t.DataDocumento = QDate(2024, 5, 2);
    t.DataProcessamento = QDate(2024, 5, 2);
    t.DataVencimento = QDate(2024, 5, 10);
    // fromCents(12345) is R$ 123,45. The value is fixed so the amount part of every bar code is
    // the same across rows and banks.
    t.ValorDocumento = Currency::fromCents(12345);
    t.LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
    t.Sacado.Nome = QStringLiteral("Cliente Externo");
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.Numero = QStringLiteral("10");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.Cidade = QStringLiteral("Curitiba");
    t.Sacado.Endereco.Estado = QStringLiteral("PR");
    t.Sacado.Endereco.CEP = QStringLiteral("80010000");
    // The clock always answers the processing date, so anything read from "today" matches the
    // title's own dates and repeated runs give the same slip.
    t.Relogio = [] { return QDate(2024, 5, 2); };
    return t;
}

// Stops one character short of the end, so an all-zero string keeps one zero: "0042" gives "42",
// "000" gives "0", and an empty string stays empty because the loop never runs.
QString semZerosEsquerda(const QString& s) {
    int i = 0;
    while (i < s.size() - 1 && s.at(i) == u'0')
        ++i;
    return s.mid(i);
}

// Remainder of the weighted sum, weights 2..base from the right.
int restoModulo11(const QString& valor, int base) {
    // Worked example, "123" with base 7: 3·2 + 2·3 + 1·4 = 16, and 16 % 11 = 5. The weight goes
    // back to 2 once it has reached base, so a base-7 cycle is 2,3,4,5,6,7,2,...
    int soma = 0, peso = 2;
    for (int i = valor.size() - 1; i >= 0; --i) {
        soma += valor.at(i).digitValue() * peso;
        peso = peso == base ? 2 : peso + 1;
    }
    return soma % 11;
}

// The digit of banks 237, 329 and 457: "P" for remainder 1, 0 for 0, else 11 - r (base 7).
QString digitoP(const QString& valor) {
    // Example: "123" leaves remainder 5 (see restoModulo11), so the digit is "6". A remainder of 1
    // would give 10, which this rule writes as the letter P.
    const int r = restoModulo11(valor, 7);
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

// 11 minus the remainder, 0 for remainders 0 and 1 (base 9), then 1 for remainder 0 and 0 for 1.
QString digitoM11X(const QString& valor) {
    // With only three digits the base-9 weights match the base-7 ones, so "123" also leaves 5 and
    // gives "6". Remainders 0 and 1 swap to "1" and "0" and never reach 11 - r.
    const int r = restoModulo11(valor, 9);
    return r == 0 ? QStringLiteral("1") : r == 1 ? QStringLiteral("0") : QString::number(11 - r);
}

// Both readers below return this pair, so a test can compare the printed and the encoded nosso
// número field by field.
struct NossoNumeroLido {
    QString numero; // the digits of the title's number, leading zeros dropped
    QString digito; // its check digit as the slip states it (empty when the bank prints none)
};

// The nosso número as the payer reads it on the slip.
NossoNumeroLido nossoNumeroImpresso(const QString& banco, const QString& correspondente,
                                    const QString& texto) {
    NossoNumeroLido l;
    QString numero = texto;
    // The last dash splits off the check digit: "09/00012345678-P" gives the number
    // "09/00012345678" and the digit "P". Text without a dash is all number, and its digit stays
    // empty.
    const int traco = texto.lastIndexOf(u'-');
    if (traco >= 0) {
        numero = texto.left(traco);
        l.digito = texto.mid(traco + 1);
    }
    if (banco == u"237") {
        // "CC/NNNNNNNNNNN", "CCC/FFFF/NNNNNNN" or, with correspondent 422, "CC/YYNNNNNNNNX":
        // the wallet is not part of the number.
        numero = numero.mid(numero.indexOf(u'/') + 1);
        // For this correspondent the number is returned before leading zeros are dropped, because
        // the bar-code reader also keeps livre.mid(6, 11) whole, with its YY prefix and digit.
        if (correspondente == u"422") {
            l.numero = numero; // YY + 8 digits + their digit, compared whole
            return l;
        }
    }
    // Slashes join the parts, so "24/123456" becomes "24123456", the eight characters the 748 bar
    // code carries.
    numero.remove(u'/');
    l.numero = semZerosEsquerda(numero);
    return l;
}

// The nosso número as the bar code carries it, read from the free field (positions 20 to 44).
NossoNumeroLido nossoNumeroCodificado(const QString& banco, const QString& correspondente, const TgbTitulo& t,
                                      const QString& codigo) {
    // Index 19 is bar-code position 20, so livre holds positions 20 to 44 (25 characters). Every
    // offset below counts from 0 inside livre: mid(13, 11) covers bar-code positions 33 to 43.
    const QString livre = codigo.mid(19);
    NossoNumeroLido l;
    // The wallet in two places starts the string that the 237 and 329 digits are computed over.
    // For wallet "09" it stays "09".
    const QString carteira2 = FormatarCampo(t.Carteira, 2);
    if (banco == u"745") {
        // 745 keeps eleven digits and, in the last free-field place, its own check digit. A
        // twelfth digit has no room, which is why that row expects refusal.
        l.numero = semZerosEsquerda(livre.mid(13, 11));
        l.digito = livre.mid(24, 1);
    } else if (banco == u"356") {
        // 356 keeps thirteen digits and no digit of its own, so digito stays empty and the
        // comparison below skips it.
        l.numero = semZerosEsquerda(livre.mid(12, 13));
    } else if (banco == u"275") {
        l.numero = semZerosEsquerda(livre.mid(12, 13));
        // The 275 digit is not in the bar code, so it is rebuilt: the number widened to 15 places,
        // the agency to 4 and the account to 7, all passed to Modulo10.
        l.digito = Modulo10(FormatarCampo(livre.mid(12, 13), 15) +
                            FormatarCampo(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
                            FormatarCampo(t.Cedente.ContaBancaria.NumeroConta, 7));
    } else if (banco == u"329") {
        l.numero = semZerosEsquerda(livre.mid(6, 11));
        // 329 carries eleven digits from free-field offset 6. Its digit is computed, not read:
        // digitoP over the wallet followed by those eleven characters.
        l.digito = digitoP(carteira2 + livre.mid(6, 11));
    } else if (banco == u"748") {
        // 748 keeps eight characters from offset 2 and stores its digit right after them, at
        // offset 10.
        l.numero = semZerosEsquerda(livre.mid(2, 8));
        l.digito = livre.mid(10, 1);
    } else if (banco == u"237" && correspondente == u"422") {
        // With correspondent 422 the eleven characters stay whole, leading zeros included, to
        // match the printed form that nossoNumeroImpresso returns whole for this case.
        l.numero = livre.mid(6, 11);
        l.digito = digitoP(carteira2 + livre.mid(6, 11));
    } else if (banco == u"237") {
        l.numero = semZerosEsquerda(livre.mid(6, 11));
        l.digito = digitoP(carteira2 + livre.mid(6, 11));
    }
    // A bank with no branch leaves both fields empty, so only a slip that also prints an empty
    // number would agree with it.
    return l;
}

// Igual: both the bar code and the slip must succeed and agree. Recusa: both must throw.
// IgualOuRecusa: both throw together, or both succeed and agree. The value travels through the
// data table as an int.
enum class Esperado { Igual, Recusa, IgualOuRecusa };

// Draws a bar picture and prints what a test reads of it; run in a child process, so a host
// that dies drawing it is seen as a failure and not as the end of the test run.
int desenhaImagem(int argc, char** argv) {
    // The child builds its own QCoreApplication, not a GUI application, so the drawing runs under
    // the same conditions as a command-line host.
    QCoreApplication app(argc, argv);
    TgbCobCodBar c;
    // argv[2] is the code that imagemSemAplicacaoGrafica passed after "--imagem", taken as UTF-8
    // so rows with non-ASCII characters reach the engine unchanged.
    c.Codigo = QString::fromUtf8(argv[2]);
    try {
        const QImage img = c.Imagem();
        // Dark pixels are those with qGray below 128, counted over the whole picture. The parent
        // only asks that some exist.
        int escuros = 0;
        QString linha;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) ++escuros;
        // Row 25 is sampled only when the picture has more than 25 rows. With the 50-row height
        // the parent expects, that is the middle line, which crosses every bar.
        if (!img.isNull() && img.height() > 25)
            for (int x = 0; x < img.width(); ++x)
                linha += qGray(img.pixel(x, 25)) < 128 ? u'1' : u'0';
        // The output line is "width height dark row". The parent splits it at blanks, and the row
        // string is empty when no row was sampled.
        std::printf("%d %d %d %s\n", img.width(), img.height(), escuros, qPrintable(linha));
        return 0;
    } catch (const std::exception& e) {
        // Exit code 3 with an "ERRO " prefix tells the parent the engine refused the code with an
        // exception, rather than the process dying.
        std::printf("ERRO %s\n", e.what());
        return 3;
    }
}

} // namespace

// Each _data slot fills rows and the slot of the same name fetches them. The falha_ slots run the
// same bodies on the rows flagged falha, so every row belongs to exactly one of the two.
class TstExternoBoleto : public QObject {
    Q_OBJECT

private slots:
    void formatarComMascara_data();
    void formatarComMascara();
    void documentosDoPagadorNoBoleto_data();
    void documentosDoPagadorNoBoleto();
    void nossoNumeroImpressoECodificado_data();
    void nossoNumeroImpressoECodificado();
    void formatarCampoPorCodePoint_data();
    void formatarCampoPorCodePoint();
    void imagemSemAplicacaoGrafica_data();
    void imagemSemAplicacaoGrafica();

    // Cases that fail on this build: the printed slip or text is not what the rules give.
    void falha_formatarComMascara_data();
    void falha_formatarComMascara();
    void falha_nossoNumeroImpressoECodificado_data();
    void falha_nossoNumeroImpressoECodificado();

private:
    // The helpers take the flag and add only the rows whose falha field equals it, so the same
    // table feeds both data slots.
    void mascaraCasos(bool falhas);
    void nossoNumeroCasos(bool falhas);
    void formatarCampoCasos(bool falhas);
};

// --- Masks of the payer's documents -------------------------------------------------------------

void TstExternoBoleto::mascaraCasos(bool falhas) {
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");
    // With each mask, the rows show digits taken from the value whatever dots, dashes, slashes or
    // blanks surround them, and laid out again at the mask's literals.
    const char* cep = "00000-000;0; ";
    const char* cpf = "!000\\.000\\.000\\-00;0; ";
    const char* cnpj = "!00\\.000\\.000\\/0000\\-00;0; ";
    // The collection report writes the beneficiary's CNPJ through a mask of digit-or-sign places.
    const char* cnpjRelatorio = "!##\\.###\\.###\\/####\\-##;0; ";
    struct Caso {
        const char* nome;
        const char* mascara;
        const char* valor;
        const char* esperado;
        bool falha;
    };
    const Caso casos[] = {
        {"CEP só dígitos", cep, "12345678", "12345-678", false},
        {"CEP já pontuado", cep, "12345-678", "12345-678", false},
        {"CEP com ponto e traço", cep, "12.345-678", "12345-678", false},
        {"CEP entre brancos", cep, " 12345-678 ", "12345-678", false},
        {"CPF só dígitos", cpf, "12345678901", "123.456.789-01", false},
        {"CPF já pontuado", cpf, "123.456.789-01", "123.456.789-01", false},
        {"CPF com brancos", cpf, "123 456 789 01", "123.456.789-01", false},
        {"CPF pontuado pela metade", cpf, "123456.789-01", "123.456.789-01", false},
        {"CNPJ só dígitos", cnpj, "12345678000195", "12.345.678/0001-95", false},
        {"CNPJ já pontuado", cnpj, "12.345.678/0001-95", "12.345.678/0001-95", false},
        {"CNPJ pontuado pela metade", cnpj, "12345678/0001-95", "12.345.678/0001-95", false},
        {"CNPJ do relatório só dígitos", cnpjRelatorio, "12345678000195", "12.345.678/0001-95", false},
        {"CNPJ do relatório já pontuado", cnpjRelatorio, "12.345.678/0001-95", "12.345.678/0001-95", true},
    };
    // Only rows whose falha equals the argument become data rows. The mask is read as Latin-1 and
    // the texts as UTF-8, so accented row names keep their letters.
    for (const Caso& c : casos)
        if (c.falha == falhas)
            QTest::newRow(c.nome) << QString::fromLatin1(c.mascara) << QString::fromUtf8(c.valor)
                                  << QString::fromUtf8(c.esperado);
}

void TstExternoBoleto::formatarComMascara_data() {
    mascaraCasos(false);
}

void TstExternoBoleto::falha_formatarComMascara_data() {
    mascaraCasos(true);
}

void TstExternoBoleto::falha_formatarComMascara() {
    // Same body and same columns; only the rows fed by falha_formatarComMascara_data differ.
    formatarComMascara();
}

void TstExternoBoleto::formatarComMascara() {
    QFETCH(QString, mascara);
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    QCOMPARE(FormatarComMascara(mascara, valor), esperado);
}

// The payer's receipt shows the documents through the same masks, whatever punctuation the
// registry kept.
void TstExternoBoleto::documentosDoPagadorNoBoleto_data() {
    // The inscription type travels as an int and is cast back with TTipoInscricao, so the column
    // needs no metatype registration.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("cep");
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QString>("inicioEndereco");
    // Whatever punctuation the registry kept, the expected document text is the masked form behind
    // its "CPF: " or "CNPJ: " label, and the CEP is always masked as 80010-000.
    QTest::newRow("CPF pontuado") << int(tiPessoaFisica) << "123.456.789-01"
                                  << "80010000"
                                  << "CPF: 123.456.789-01"
                                  << "80010-000";
    QTest::newRow("CPF só dígitos") << int(tiPessoaFisica) << "12345678901"
                                    << "80010000"
                                    << "CPF: 123.456.789-01"
                                    << "80010-000";
    QTest::newRow("CNPJ pontuado") << int(tiPessoaJuridica) << "12.345.678/0001-95"
                                   << "80010000"
                                   << "CNPJ: 12.345.678/0001-95"
                                   << "80010-000";
    QTest::newRow("CEP pontuado") << int(tiPessoaJuridica) << "12345678000195"
                                  << "80010-000"
                                  << "CNPJ: 12.345.678/0001-95"
                                  << "80010-000";
}

void TstExternoBoleto::documentosDoPagadorNoBoleto() {
    QFETCH(int, tipo);
    QFETCH(QString, numero);
    QFETCH(QString, cep);
    QFETCH(QString, documento);
    QFETCH(QString, inicioEndereco);
    // Bank 341 with wallet 109 and an eight-digit nosso número is a title this test expects
    // PreencherBoleto to fill without throwing.
    TgbTitulo t = tituloDoBanco(QStringLiteral("341"));
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = QStringLiteral("12345678");
    t.Sacado.TipoInscricao = TTipoInscricao(tipo);
    t.Sacado.NumeroCPFCGC = numero;
    t.Sacado.Endereco.CEP = cep; // kept as the registry holds it
    t.SacadoAvalista.Nome = QStringLiteral("Avalista Externo");
    t.SacadoAvalista.NumeroCPFCGC = QStringLiteral("12.345.678/0001-95");
    const TMapaBoleto mapa = PreencherBoleto(t);
    // The payer's document appears in two fields, and both must carry the same masked text.
    for (const QString& nome : {QStringLiteral("txtSacadoCPFCGC"), QStringLiteral("txtSacadoCPFCGC3")}) {
        const TItemBoleto* item = mapa.Item(nome);
        QVERIFY2(item, qPrintable(nome));
        QCOMPARE(item->Texto, documento);
    }
    const TItemBoleto* endereco = mapa.Item(QStringLiteral("txtSacadoCEPBairroCidadeEstado"));
    QVERIFY(endereco);
    // Four blanks follow the masked CEP, so the check pins both the mask and the separator before
    // the district.
    QVERIFY2(endereco->Texto.startsWith(inicioEndereco + QStringLiteral("    ")),
             qPrintable(endereco->Texto));
    const TItemBoleto* avalista = mapa.Item(QStringLiteral("txtSacadoAvalistaCPFCGC3"));
    QVERIFY(avalista);
    // The guarantor's CNPJ goes through the same mask as the payer's, whatever punctuation it was
    // stored with.
    QCOMPARE(avalista->Texto, QStringLiteral("CNPJ: 12.345.678/0001-95"));
}

// --- Printed nosso número against the bar code ---------------------------------------------------

void TstExternoBoleto::nossoNumeroCasos(bool falhas) {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("carteira");
    QTest::addColumn<QString>("nossoNumero");
    QTest::addColumn<QString>("correspondente");
    QTest::addColumn<int>("regraPadrao");
    QTest::addColumn<int>("esperado");
    struct Caso {
        const char* nome;
        const char* banco;
        const char* carteira;
        const char* nn;
        const char* corr;
        int regra;
        Esperado esperado;
        bool falha;
    };
    const Caso casos[] = {
        // Citibank's bar code holds eleven digits, printed whole; a twelfth would be cut off.
        {"745 dez dígitos", "745", "100", "1234567890", "", 0, Esperado::Igual, false},
        {"745 um dígito", "745", "100", "1", "", 0, Esperado::Igual, false},
        {"745 onze dígitos do exemplo publicado 66660000003", "745", "100", "66660000003", "", 0,
         Esperado::Igual, false},
        {"745 onze caracteres com zero à esquerda", "745", "100", "01234567890", "", 0, Esperado::Igual,
         false},
        {"745 doze dígitos", "745", "100", "123456789012", "", 0, Esperado::Recusa, false},
        // Real ABN's bar code holds thirteen digits, printed whole; a fourteenth would be cut off.
        {"356 sete dígitos", "356", "20", "1234567", "", 0, Esperado::Igual, false},
        {"356 nove dígitos do exemplo publicado 777700168", "356", "20", "777700168", "", 0, Esperado::Igual,
         false},
        {"356 treze dígitos", "356", "20", "1234567890123", "", 0, Esperado::Igual, false},
        {"356 catorze dígitos", "356", "20", "12345678901234", "", 0, Esperado::Recusa, false},
        // QI prints the first eleven characters, the bar code the last eleven.
        {"329 onze dígitos", "329", "01", "12345678901", "", 0, Esperado::Igual, false},
        {"329 três dígitos", "329", "01", "123", "", 0, Esperado::Igual, false},
        {"329 doze dígitos", "329", "01", "123456789012", "", 0, Esperado::IgualOuRecusa, false},
        // Sicredi prints YY/BNNNNN from the first eight characters, the bar code the last eight.
        {"748 oito dígitos", "748", "1", "24123456", "", 0, Esperado::Igual, false},
        {"748 seis dígitos", "748", "1", "123456", "", 0, Esperado::IgualOuRecusa, true},
        {"748 nove dígitos", "748", "1", "241234567", "", 0, Esperado::IgualOuRecusa, false},
        // Banco Real prints fifteen digits, the bar code thirteen.
        {"275 treze dígitos", "275", "1", "1234567890123", "", 0, Esperado::Igual, false},
        {"275 quinze dígitos", "275", "1", "123456789012345", "", 0, Esperado::IgualOuRecusa, false},
        // Bradesco: own accounts, standard rule, and the Safra correspondent.
        {"237 onze dígitos", "237", "09", "12345678901", "", 0, Esperado::Igual, false},
        {"237 regra padrão onze dígitos", "237", "09", "12345678901", "", 1, Esperado::Igual, false},
        {"237 regra padrão três dígitos", "237", "09", "123", "", 1, Esperado::IgualOuRecusa, true},
        {"237 correspondente 422 oito dígitos", "237", "09", "12345678", "422", 0, Esperado::Igual, false},
        {"237 correspondente 422 nove dígitos", "237", "09", "123456789", "422", 0, Esperado::IgualOuRecusa,
         false},
    };
    // Rows flagged falha go only to falha_nossoNumeroImpressoECodificado, the rest only to
    // nossoNumeroImpressoECodificado.
    for (const Caso& c : casos) {
        if (c.falha != falhas) continue;
        QTest::newRow(c.nome) << QString::fromLatin1(c.banco) << QString::fromLatin1(c.carteira)
                              << QString::fromLatin1(c.nn) << QString::fromLatin1(c.corr) << c.regra
                              << int(c.esperado);
    }
}

void TstExternoBoleto::nossoNumeroImpressoECodificado_data() {
    nossoNumeroCasos(false);
}

void TstExternoBoleto::falha_nossoNumeroImpressoECodificado_data() {
    nossoNumeroCasos(true);
}

void TstExternoBoleto::falha_nossoNumeroImpressoECodificado() {
    nossoNumeroImpressoECodificado();
}

void TstExternoBoleto::nossoNumeroImpressoECodificado() {
    QFETCH(QString, banco);
    QFETCH(QString, carteira);
    QFETCH(QString, nossoNumero);
    QFETCH(QString, correspondente);
    QFETCH(int, regraPadrao);
    QFETCH(int, esperado);
    TgbTitulo t = tituloDoBanco(banco);
    t.Carteira = carteira;
    t.NossoNumero = nossoNumero;
    // Most rows leave the correspondent empty. Only the 422 rows set it, and they switch on the
    // Safra branches of both readers.
    t.Cedente.ContaBancaria.BancoCorrespondente = correspondente;
    t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = regraPadrao;

    // An optional tells "not built" apart from an empty code. Each road is tried on its own, so a
    // refusal in one does not hide what the other does.
    std::optional<QString> codigo;
    QString recusaCodigo, recusaBoleto;
    try {
        codigo = t.CodigoBarra().Codigo;
    } catch (const EgbErro& e) {
        recusaCodigo = e.Mensagem();
    }
    std::optional<TMapaBoleto> mapa;
    try {
        mapa = PreencherBoleto(t);
    } catch (const EgbErro& e) {
        recusaBoleto = e.Mensagem();
    }

    // Recusa: neither road may produce output, and both must have thrown EgbErro with a non-empty
    // message.
    if (esperado == int(Esperado::Recusa)) {
        QVERIFY2(!codigo, qPrintable(QStringLiteral("bar code made: %1").arg(codigo.value_or(QString()))));
        QVERIFY2(!mapa, qPrintable(QStringLiteral("slip filled, nosso número printed: %1")
                                       .arg(mapa ? mapa->Item(QStringLiteral("txtNossoNumero"))->Texto
                                                 : QString())));
        QVERIFY(!recusaCodigo.isEmpty());
        QVERIFY(!recusaBoleto.isEmpty());
        return;
    }
    // Under IgualOuRecusa a refusal is accepted only when both roads refuse. One refusing while
    // the other prints fails the row.
    if (esperado == int(Esperado::IgualOuRecusa) && (!codigo || !mapa)) {
        // Refused: the bar code and the slip refuse the title alike, with a message.
        QVERIFY2(!codigo && !mapa, "one road refuses the title and the other prints it");
        QVERIFY(!recusaCodigo.isEmpty() && !recusaBoleto.isEmpty());
        qInfo("refused: %s", qPrintable(recusaCodigo));
        return;
    }
    QVERIFY2(codigo, qPrintable(QStringLiteral("bar code refused: ") + recusaCodigo));
    QVERIFY2(mapa, qPrintable(QStringLiteral("slip refused: ") + recusaBoleto));
    // A bar code is always 44 characters, so the free-field offsets the readers use are meaningful
    // only at this size.
    QCOMPARE(codigo->size(), 44);

    // The bar code is read once and compared with each printed place that shows the nosso número.
    const NossoNumeroLido noCodigo = nossoNumeroCodificado(banco, correspondente, t, *codigo);
    for (const QString& nome : {QStringLiteral("txtNossoNumero"), QStringLiteral("txtNossoNumero3")}) {
        const TItemBoleto* item = mapa->Item(nome);
        QVERIFY2(item, qPrintable(nome));
        const NossoNumeroLido impresso = nossoNumeroImpresso(banco, correspondente, item->Texto);
        const QString contexto =
            QStringLiteral("%1 printed \"%2\", bar code %3").arg(nome, item->Texto, *codigo);
        QVERIFY2(impresso.numero == noCodigo.numero, qPrintable(contexto));
        // The digit is compared only when either side has one, so a bank like 356, which prints
        // and encodes none, is judged on the number alone.
        if (!impresso.digito.isEmpty() || !noCodigo.digito.isEmpty())
            QVERIFY2(impresso.digito == noCodigo.digito, qPrintable(contexto));
    }
    if (banco == u"356") {
        // The agency/code box carries the digit the bar code keeps at position 31.
        const TItemBoleto* agencia = mapa->Item(QStringLiteral("txtAgenciaCodigoCedente"));
        QVERIFY(agencia);
        // codigo->mid(30, 1) is bar-code position 31, offset 11 of the free field, the one
        // character before the thirteen-digit number that 356 carries.
        QCOMPARE(agencia->Texto.right(1), codigo->mid(19 + 11, 1));
    }
    if (banco == u"237" && correspondente == u"422") {
        // The Safra part's own digit is that of the eight digits the bar code keeps.
        QCOMPARE(codigo->mid(19 + 16, 1), digitoM11X(codigo->mid(19 + 8, 8)));
    }
}

// --- Field filling by code point ---------------------------------------------------------------------

void TstExternoBoleto::formatarCampoCasos(bool falhas) {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<bool>("esquerda");
    QTest::addColumn<QChar>("preenchimento");
    QTest::addColumn<QString>("esperado");
    struct Caso {
        const char* nome;
        const char* valor; // UTF-8
        int tamanho;
        bool esquerda;
        // The fill is a char from the table and becomes a QChar through fromLatin1, so any byte
        // value maps to one character.
        char preenchimento;
        const char* esperado;
        bool falha;
    };
    const Caso casos[] = {
        {"emoji no meio, à esquerda",
         "AB\xF0\x9F\x98\x80"
         "CD",
         10, true, ' ', "AB CD     ", false},
        {"emoji no meio, à direita",
         "AB\xF0\x9F\x98\x80"
         "CD",
         5, false, '0', "AB CD", false},
        {"só um emoji", "\xF0\x9F\x98\x80", 3, true, '0', " 00", false},
        {"emoji no início",
         "\xF0\x9F\x98\x80"
         "AB",
         4, true, ' ', " AB ", false},
        {"bandeira: dois code points", "X\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7Y", 6, true, ' ', "X  Y  ", false},
        {"família: cinco code points",
         "A\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
         "B",
         8, true, ' ', "A     B ", false},
        {"letras acima de U+00FF",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         6, true, ' ', " OD   ", false},
        {"são paulo? à esquerda", "s\xC3\xA3o paulo?", 12, true, ' ', "SAO PAULO   ", false},
        {"são paulo? à direita", "s\xC3\xA3o paulo?", 5, false, ' ', "AULO ", false},
        {"preenchimento minúsculo", "ab", 4, true, 'x', "ABXX", false},
        {"preenchimento que não é letra nem dígito", "ab", 4, true, '-', "AB  ", false},
        {"emoji cortado à direita", "123\xF0\x9F\x98\x80", 2, false, '0', "3 ", false},
    };
    // Row values are UTF-8, so a code point outside the Basic Multilingual Plane becomes two
    // QChars. The rows check that such a pair still fills one place.
    for (const Caso& c : casos) {
        if (c.falha != falhas) continue;
        QTest::newRow(c.nome) << QString::fromUtf8(c.valor) << c.tamanho << c.esquerda
                              << QChar::fromLatin1(c.preenchimento) << QString::fromUtf8(c.esperado);
    }
}

void TstExternoBoleto::formatarCampoPorCodePoint_data() {
    formatarCampoCasos(false);
}

void TstExternoBoleto::formatarCampoPorCodePoint() {
    QFETCH(QString, valor);
    QFETCH(int, tamanho);
    QFETCH(bool, esquerda);
    QFETCH(QChar, preenchimento);
    QFETCH(QString, esperado);
    // The rows show the rules: letters are uppercased and lose their accents, each code point that
    // stays non-Latin becomes one blank, characters that are neither letter nor digit become
    // blanks (the fill included), left=true pads on the right, and left=false keeps the rightmost
    // characters.
    const QString campo = FormatarCampo(valor, tamanho, esquerda, preenchimento);
    // The length is checked first, so a surrogate pair counted as two places shows up as a size
    // failure before the text comparison.
    QCOMPARE(campo.size(), tamanho);
    QCOMPARE(campo, esperado);
}

// --- Bar picture under a command-line application --------------------------------------------------

void TstExternoBoleto::imagemSemAplicacaoGrafica_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("valido");
    // Only the first row is a valid 44-digit code. The others carry a letter, a sign, a blank or a
    // multi-unit character, and may be refused or drawn.
    QTest::newRow("código do Banco do Brasil") << "00193100000000001000000000000000000000000000" << true;
    QTest::newRow("letra no código") << "0019310000000000100000000000000000000000000A" << false;
    QTest::newRow("sinal de menos") << "-123" << false;
    QTest::newRow("branco no meio") << "1234 5678" << false;
    QTest::newRow("emoji") << QString::fromUtf8("12\xF0\x9F\x98\x80"
                                                "3")
                           << false;
}

void TstExternoBoleto::imagemSemAplicacaoGrafica() {
    QFETCH(QString, codigo);
    QFETCH(bool, valido);
    QProcess filho;
    // The test starts this same executable with "--imagem", so main sends it to desenhaImagem. A
    // crash while drawing ends only the child, and the test run goes on.
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--imagem"), codigo});
    // Up to 120000 ms (two minutes) is allowed for the child to start, draw and print.
    QVERIFY(filho.waitForFinished(120000));
    const QString saida = QString::fromUtf8(filho.readAllStandardOutput()).trimmed();
    const QString erros = QString::fromUtf8(filho.readAllStandardError()).trimmed();
    // CrashExit means the host died while drawing. A refusal shows as exit code 3, not a crash.
    QVERIFY2(filho.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("the host died drawing the bars: ") + erros));
    // An invalid code may be refused (exit code 3 with a message after "ERRO ") or drawn. Both
    // pass, but the message must be more than the bare prefix.
    if (!valido && filho.exitCode() == 3) {
        // A clear error in place of the picture.
        QVERIFY2(saida.size() > QStringLiteral("ERRO ").size(), qPrintable(saida));
        return;
    }
    QVERIFY2(filho.exitCode() == 0, qPrintable(saida + u' ' + erros));
    const QStringList partes = saida.split(u' ');
    QVERIFY2(partes.size() >= 3, qPrintable(saida));
    const int largura = partes.at(0).toInt(), altura = partes.at(1).toInt(), escuros = partes.at(2).toInt();
    // Every picture drawn must be 50 pixels high, valid or not, and must show at least one dark
    // pixel.
    QCOMPARE(altura, 50);
    QVERIFY2(escuros > 0, "the picture shows nothing");
    // For an invalid code that was drawn, only height and darkness are checked. Its bar pattern is
    // not compared.
    if (!valido) return;

    TgbCobCodBar c;
    c.Codigo = codigo;
    const QString barras = c.GerarBarras();
    QString esperada;
    for (int i = 0; i < barras.size(); ++i)
        esperada += QString(barras.at(i) == u'1' ? 3 : 1, i % 2 == 0 ? u'1' : u'0');
    // The sampled row is compared pixel for pixel from x = 0, so the picture must have no margin,
    // and the valid code's bars must add up to 405 pixels.
    QCOMPARE(largura, 405);
    QVERIFY(partes.size() == 4);
    QCOMPARE(partes.at(3), esperada);
}

int main(int argc, char** argv) {
    // The child mode is checked before the test application is built, so a child never runs the
    // test slots.
    if (argc >= 3 && qstrcmp(argv[1], "--imagem") == 0) return desenhaImagem(argc, argv);
    // A QCoreApplication, not a GUI one, so the drawing is exercised exactly as a command-line
    // host would meet it.
    QCoreApplication app(argc, argv);
    TstExternoBoleto teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_externo_boleto.moc"
