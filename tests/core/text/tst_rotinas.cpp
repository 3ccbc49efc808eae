// Blank and number texts, bank-slip and collection check digits, SHA-1 and the 6-bit encoder.
#include "text/ConversionError.h"
#include "text/Rotinas.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

using namespace brexa;

namespace {

// The published examples, without the separators printed on the slip.
const QString bbLinha = QStringLiteral("00190500954014481606906809350314337370000000100");
const QString bbBarras = QStringLiteral("00193373700000001000500940144816060680935031");
const QString bradescoLinha = QStringLiteral("23793381286000782713695000063305975520000370000");
const QString bradescoBarras = QStringLiteral("23799755200003700003381260007827139500006330");
const QString itauLinha = QStringLiteral("34191790010104351004791020150008584380000026000");

// The 44-digit bar code that a typeable line stands for: bank and currency, general digit,
// due factor and value, then the free field spread over the line's three fields.
QString barrasDaLinha(const QString& linha) {
    return linha.left(4) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) + linha.mid(10, 10) +
           linha.mid(21, 10);
}

QString trocaDigito(QString texto, int posicao) {
    QChar& c = texto[posicao - 1];
    c = QChar(u'0' + (c.unicode() - u'0' + 1) % 10);
    return texto;
}

} // namespace

class TstRotinas : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void removeBrancos_data();
    void removeBrancos();
    void repeteCaractere_data();
    void repeteCaractere();
    void completaEsquerda_data();
    void completaEsquerda();
    void somenteDigitos15_data();
    void somenteDigitos15();
    void textoParaNumero_data();
    void textoParaNumero();
    void removeTrecho_data();
    void removeTrecho();
    void decompoeDataHora();
    void nomeModulo();

    void validaCodigoBarrasBoleto_data();
    void validaCodigoBarrasBoleto();
    void validaLinhaDigitavel_data();
    void validaLinhaDigitavel();
    void digitosRecusamOutrosCaracteres_data();
    void digitosRecusamOutrosCaracteres();
    void digitoNossoNumero_data();
    void digitoNossoNumero();
    void digitoModulo11_data();
    void digitoModulo11();
    void digitoModulo_data();
    void digitoModulo();

    void sha1_data();
    void sha1();
    void codifica6Bits_data();
    void codifica6Bits();
};

void TstRotinas::removeBrancos_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esquerda");
    QTest::addColumn<QString>("direita");
    QTest::addColumn<QString>("ambos");
    QTest::newRow("three leading blanks") << "   ab"
                                          << "ab"
                                          << "   ab"
                                          << "ab";
    QTest::newRow("trailing blanks") << "ab  "
                                     << "ab  "
                                     << "ab"
                                     << "ab";
    QTest::newRow("inner blank kept") << "  a b  "
                                      << "a b  "
                                      << "  a b"
                                      << "a b";
    QTest::newRow("only blanks") << "   "
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("tab is not a blank") << "\tab\t"
                                        << "\tab\t"
                                        << "\tab\t"
                                        << "\tab\t";
}

void TstRotinas::removeBrancos() {
    QFETCH(QString, texto);
    QFETCH(QString, esquerda);
    QFETCH(QString, direita);
    QFETCH(QString, ambos);
    QCOMPARE(RemoveBrancosEsquerda(texto), esquerda);
    QCOMPARE(RemoveBrancosDireita(texto), direita);
    QCOMPARE(RemoveBrancos(texto), ambos);
}

void TstRotinas::repeteCaractere_data() {
    QTest::addColumn<QChar>("caractere");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("three") << QChar('x') << 3 << "xxx";
    QTest::newRow("zero") << QChar('0') << 0 << "";
    QTest::newRow("negative") << QChar('0') << -2 << "";
}

void TstRotinas::repeteCaractere() {
    QFETCH(QChar, caractere);
    QFETCH(int, quantidade);
    QFETCH(QString, esperado);
    QCOMPARE(RepeteCaractere(caractere, quantidade), esperado);
}

void TstRotinas::completaEsquerda_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("blancos");
    QTest::addColumn<QString>("zeros");
    QTest::newRow("123 to 14") << "123" << 14 << "           123"
                               << "00000000000123";
    // A surrounding blank must not cost a pad position: the result still fills the width.
    QTest::newRow("leading blank, width 5") << " 123" << 5 << "  123"
                                            << "00123";
    QTest::newRow("blanks both sides") << "  ab  " << 6 << "    ab"
                                       << "0000ab";
    QTest::newRow("as long as the width") << "abcd" << 4 << "abcd"
                                          << "abcd";
    QTest::newRow("longer than the width, trimmed") << " abcdef " << 4 << "abcdef"
                                                    << "abcdef";
    QTest::newRow("empty") << "" << 3 << "   "
                           << "000";
}

void TstRotinas::completaEsquerda() {
    QFETCH(QString, texto);
    QFETCH(int, largura);
    QFETCH(QString, blancos);
    QFETCH(QString, zeros);
    QCOMPARE(CompletaEsquerda(texto, largura), blancos);
    QCOMPARE(CompletaZerosEsquerda(texto, largura), zeros);
}

void TstRotinas::somenteDigitos15_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("formatted CNPJ") << "12.345.678/0001-95"
                                    << "012345678000195";
    QTest::newRow("formatted CPF") << "123.456.789-09"
                                   << "000012345678909";
    QTest::newRow("no digit") << "abc"
                              << "000000000000000";
    QTest::newRow("empty") << ""
                           << "000000000000000";
    QTest::newRow("leading zeros dropped") << "000000000000000042"
                                           << "000000000000042";
    // Past fifteen significant digits nothing may be rounded away.
    QTest::newRow("eighteen digits kept") << "123456789012345678"
                                          << "123456789012345678";
    QTest::newRow("sixteen significant digits") << "0009007199254740993"
                                                << "9007199254740993";
}

void TstRotinas::somenteDigitos15() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(SomenteDigitos15(texto), esperado);
}

void TstRotinas::textoParaNumero_data() {
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("esperado");
    QTest::newRow("thousands and decimals") << "pt_BR"
                                            << "1.234,56" << 1234.56;
    QTest::newRow("integer") << "pt_BR"
                             << "12" << 12.0;
    QTest::newRow("decimal comma") << "pt_BR"
                                   << "0,5" << 0.5;
    QTest::newRow("negative") << "pt_BR"
                              << "-7,25" << -7.25;
    QTest::newRow("not a number") << "pt_BR"
                                  << "abc" << -1.0;
    QTest::newRow("empty") << "pt_BR"
                           << "" << -1.0;
    QTest::newRow("decimal point workstation") << "en_US"
                                               << "1,5" << -1.0;
    QTest::newRow("decimal point workstation, plain") << "en_US"
                                                      << "12" << -1.0;
}

void TstRotinas::textoParaNumero() {
    QFETCH(QString, local);
    QFETCH(QString, texto);
    QFETCH(double, esperado);
    QLocale::setDefault(QLocale(local));
    QCOMPARE(TextoParaNumero(texto, -1.0), esperado);
}

void TstRotinas::removeTrecho_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("middle") << "abcdef" << 2 << 3 << "aef";
    QTest::newRow("past the end") << "abcdef" << 5 << 10 << "abcd";
    QTest::newRow("index zero") << "abcdef" << 0 << 2 << "abcdef";
    QTest::newRow("index after the text") << "abcdef" << 7 << 1 << "abcdef";
    QTest::newRow("nothing to delete") << "abcdef" << 2 << 0 << "abcdef";
}

void TstRotinas::removeTrecho() {
    QFETCH(QString, texto);
    QFETCH(int, indice);
    QFETCH(int, quantidade);
    QFETCH(QString, esperado);
    QCOMPARE(RemoveTrecho(texto, indice, quantidade), esperado);
}

void TstRotinas::decompoeDataHora() {
    const DataHoraDecomposta d = DecompoeDataHora(QDateTime(QDate(2024, 2, 29), QTime(23, 58, 7, 431)));
    const QList<quint16> partes{d.ano, d.mes, d.dia, d.hora, d.minuto, d.segundo, d.milissegundo};
    QCOMPARE(partes, (QList<quint16>{2024, 2, 29, 23, 58, 7, 431}));
}

void TstRotinas::nomeModulo() {
    // Linked into this test program, the routines live in its file.
    QCOMPARE(QFileInfo(NomeModulo()).canonicalFilePath(),
             QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

void TstRotinas::validaCodigoBarrasBoleto_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("valido");
    QTest::newRow("Banco do Brasil published example") << bbBarras << true;
    QTest::newRow("Bradesco example, bar code of 23793.38128 60007.827136 ...") << bradescoBarras << true;
    QTest::newRow("Itau example 34191.79001 01043.510047 ..., its bar code")
        << barrasDaLinha(itauLinha) << true;
    QTest::newRow("Banco do Brasil example read back from its line") << barrasDaLinha(bbLinha) << true;
    QTest::newRow("Banco do Brasil, check digit changed") << trocaDigito(bbBarras, 5) << false;
    QTest::newRow("Banco do Brasil, value digit changed") << trocaDigito(bbBarras, 19) << false;
    QTest::newRow("Bradesco, free-field digit changed") << trocaDigito(bradescoBarras, 44) << false;
}

void TstRotinas::validaCodigoBarrasBoleto() {
    QFETCH(QString, codigo);
    QFETCH(bool, valido);
    QCOMPARE(ValidaCodigoBarrasBoleto(codigo), valido);
}

void TstRotinas::validaLinhaDigitavel_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<bool>("valida");
    QTest::newRow("Banco do Brasil published example") << bbLinha << true;
    QTest::newRow("Bradesco example 23793.38128 60007.827136 95000.063305") << bradescoLinha << true;
    QTest::newRow("Itau example 34191.79001 01043.510047 91020.150008") << itauLinha << true;
    QTest::newRow("Banco do Brasil, field 1 changed") << trocaDigito(bbLinha, 3) << false;
    QTest::newRow("Banco do Brasil, field 2 check digit changed") << trocaDigito(bbLinha, 21) << false;
    QTest::newRow("Banco do Brasil, field 3 changed") << trocaDigito(bbLinha, 25) << false;
    // The general digit and the value are not fields of their own: only the three fields count.
    QTest::newRow("Banco do Brasil, value changed") << trocaDigito(bbLinha, 47) << true;
}

void TstRotinas::validaLinhaDigitavel() {
    QFETCH(QString, linha);
    QFETCH(bool, valida);
    QCOMPARE(ValidaLinhaDigitavel(linha), valida);
}

void TstRotinas::digitosRecusamOutrosCaracteres_data() {
    QTest::addColumn<int>("rotina");
    QTest::addColumn<QString>("texto");
    QTest::newRow("bar code with a letter") << 0 << QString(bbBarras).replace(10, 1, u'A');
    QTest::newRow("bar code shorter than five") << 0 << "0019";
    QTest::newRow("line with its printed separators")
        << 1 << "00190.50095 40144.816069 06809.350314 3 37370000000100";
    QTest::newRow("bank number with a letter") << 2 << "12A4";
    QTest::newRow("access key with a dash") << 3 << "5206-0433";
}

void TstRotinas::digitosRecusamOutrosCaracteres() {
    QFETCH(int, rotina);
    QFETCH(QString, texto);
    switch (rotina) {
    case 0:
        QVERIFY_THROWS_EXCEPTION(ConversionError, ValidaCodigoBarrasBoleto(texto));
        break;
    case 1:
        QVERIFY_THROWS_EXCEPTION(ConversionError, ValidaLinhaDigitavel(texto));
        break;
    case 2:
        QVERIFY_THROWS_EXCEPTION(ConversionError, DigitoNossoNumero(texto));
        break;
    default:
        QVERIFY_THROWS_EXCEPTION(ConversionError, DigitoModulo11(texto, 9, false));
    }
}

void TstRotinas::digitoNossoNumero_data() {
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("digito");
    QTest::newRow("1: weight 2, remainder 2") << "1"
                                              << "9";
    QTest::newRow("1234567: sum 106, remainder 7") << "1234567"
                                                   << "4";
    QTest::newRow("6: sum 12, remainder 1") << "6"
                                            << "0";
    QTest::newRow("zeros: remainder 0") << "0"
                                        << "0";
    QTest::newRow("blank before the number still pads to seven") << " 12"
                                                                 << "4";
}

void TstRotinas::digitoNossoNumero() {
    QFETCH(QString, numero);
    QFETCH(QString, digito);
    QCOMPARE(DigitoNossoNumero(numero), digito);
}

void TstRotinas::digitoModulo11_data() {
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<int>("pesoMaximo");
    QTest::addColumn<bool>("resto");
    QTest::addColumn<QString>("esperado");
    const QString chaveMoc = QStringLiteral("5206043300991100250655012000000780026730161");
    QTest::newRow("NF-e MOC access-key example, digit") << chaveMoc << 9 << false << "5";
    QTest::newRow("NF-e MOC access-key example, remainder of 644") << chaveMoc << 9 << true << "6";
    QTest::newRow("zero") << "0" << 9 << false << "0";
    QTest::newRow("mgitech blog, Febraban 2 of 5 example 5555555555") << "5555555555" << 9 << false << "8";
}

void TstRotinas::digitoModulo11() {
    QFETCH(QString, digitos);
    QFETCH(int, pesoMaximo);
    QFETCH(bool, resto);
    QFETCH(QString, esperado);
    QCOMPARE(DigitoModulo11(digitos, pesoMaximo, resto), esperado);
}

void TstRotinas::digitoModulo_data() {
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<int>("modulo");
    QTest::addColumn<int>("digito");
    // Each row checks one digit of a published collection code against the rest of it.
    QTest::newRow("Febraban collection layout, modulus 10 example 01230067896") << "01230067896" << 10 << 3;
    QTest::newRow("same with separators, skipped") << "0123-0067.896" << 10 << 3;

    const QStringList blocos10{"846100000005", "246100291102", "005460339004", "695895061080"};
    for (const QString& b : blocos10)
        QTest::addRow("Febraban collection layout line 84610000000-5 ..., block %s", qPrintable(b))
            << b.left(11) << 10 << b.right(1).toInt();
    const QString febrabanBarras = QStringLiteral("84610000000246100291100054603390069589506108");
    QTest::newRow("Febraban collection layout bar code, general digit")
        << febrabanBarras.left(3) + febrabanBarras.mid(4) << 10 << febrabanBarras.mid(3, 1).toInt();

    const QStringList luz{"836200000005", "667800481000", "180975657313", "001589636081"};
    for (const QString& b : luz)
        QTest::addRow("electricity bill 836200000005 ... (boleto-brasileiro-validator), block %s",
                      qPrintable(b))
            << b.left(11) << 10 << b.right(1).toInt();

    const QStringList blocos11{"858900004609", "524601791605", "607593050865", "831483000010"};
    for (const QString& b : blocos11)
        QTest::addRow("modulus 11 collection line 858900004609 ... (boleto-brasileiro-validator), block %s",
                      qPrintable(b))
            << b.left(11) << 11 << b.right(1).toInt();
    const QString barras11 = QStringLiteral("85890000460524601791606075930508683148300001");
    QTest::newRow("modulus 11 collection bar code 8589..., general digit")
        << barras11.left(3) + barras11.mid(4) << 11 << barras11.mid(3, 1).toInt();

    QTest::newRow("no digit at all") << "" << 10 << 0;
    QTest::newRow("another modulus") << "01230067896" << 12 << 0;
}

void TstRotinas::digitoModulo() {
    QFETCH(QString, digitos);
    QFETCH(int, modulo);
    QFETCH(int, digito);
    QCOMPARE(DigitoModulo(digitos, modulo), digito);
}

void TstRotinas::sha1_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("hex");
    QTest::newRow("FIPS 180 example abc") << "abc"
                                          << "a9993e364706816aba3e25717850c26c9cd0d89d";
    QTest::newRow("FIPS 180 two-block example") << "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"
                                                << "84983e441c3bd26ebaae4aa1f95129e5e54670f1";
    QTest::newRow("NIST SHA1ShortMsg Len=0, empty text") << ""
                                                         << "da39a3ee5e6b4b0d3255bfef95601890afd80709";
}

void TstRotinas::sha1() {
    QFETCH(QString, texto);
    QFETCH(QString, hex);
    const QByteArray digest = SHA1Texto(texto);
    QCOMPARE(digest.size(), 20);
    QCOMPARE(SHA1Hex(digest), hex);
}

void TstRotinas::codifica6Bits_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("abc: three characters, four symbols") << "abc"
                                                         << "OM9Z";
    QTest::newRow("a: two bits left over") << "a"
                                           << "OG";
    QTest::newRow("ab: four bits left over") << "ab"
                                             << "OM8";
    QTest::newRow("empty") << ""
                           << "";
}

void TstRotinas::codifica6Bits() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(Codifica6Bits(texto), esperado);

    // The same bit stream as Base64 with the digits moved to the front of the alphabet.
    const QByteArray base64Alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const QByteArray alfabeto = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    const QByteArray texto8 = (texto + QStringLiteral("Ação 2024")).toLatin1();
    QByteArray base64 = texto8.toBase64(QByteArray::OmitTrailingEquals);
    for (char& c : base64)
        c = alfabeto.at(base64Alfabeto.indexOf(c));
    QCOMPARE(Codifica6Bits(QString::fromLatin1(texto8)), QString::fromLatin1(base64));
}

QTEST_GUILESS_MAIN(TstRotinas)
#include "tst_rotinas.moc"
