// Worked examples of the slip engine, bank by bank, and published slips whose digits are known.

#include "gbtitulos.h"

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"

#include <QTest>

using namespace brexa::bankslips;
using brexa::bankslips::teste::tituloDe;

// Data-driven QtTest case. For each pair of slots, foo_data fills a table of named rows with
// QTest::addColumn and newRow, and QtTest then runs foo once per row, where QFETCH reads that
// row's columns. Titles are built by tituloDe from a semicolon-separated list of key=value fields,
// and banco picks the bank rules the engine applies.
class TstGbExemplos : public QObject {
    Q_OBJECT

private slots:
    void digitoNossoNumero_data();
    void digitoNossoNumero();
    void campoLivre_data();
    void campoLivre();
    void codigoBarraELinha_data();
    void codigoBarraELinha();
    void fatorVencimento_data();
    void fatorVencimento();
    void campoValor_data();
    void campoValor();
    void barras_data();
    void barras();
    void chaveASBACE();
    void linhaDeCodigoInvalido_data();
    void linhaDeCodigoInvalido();
    void entradaRecusada_data();
    void entradaRecusada();
    void textosImpressos_data();
    void textosImpressos();
    void especieImpressa_data();
    void especieImpressa();
    void arquivosRemessaRetorno_data();
    void arquivosRemessaRetorno();
    void anoCorrenteVemDoRelogio();
};

// Each row pairs a title's fields with the nosso número check digit that the bank's rule must
// give. The digit is a string because some banks give a letter (P) and 021 gives two characters.
void TstGbExemplos::digitoNossoNumero_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("digito");

    // The three 237 rows agree with modulo 11 over the wallet plus the number padded to 11 digits,
    // weighted 2 to 7 from the right. 0900000000123 gives 3·2+2·3+1·4+9·7 = 79, 79 mod 11 = 2, and
    // 11−2 = 9. Number 2 gives 4+63 = 67, remainder 1, shown as P. Number 7 gives 14+63 = 77,
    // remainder 0, digit 0.
    QTest::newRow("237 wallet 09, NN 123") << "banco=237;Carteira=09;NossoNumero=123"
                                           << "9";
    QTest::newRow("237 remainder 1 gives P") << "banco=237;Carteira=09;NossoNumero=2"
                                             << "P";
    QTest::newRow("237 remainder 0 gives 0") << "banco=237;Carteira=09;NossoNumero=7"
                                             << "0";
    QTest::newRow("341 agency 0057 account 12345 wallet 109")
        << "banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=109;NossoNumero=12345678"
        << "0";
    QTest::newRow("021 double digit") << "banco=021;NossoNumero=12345678"
                                      << "90";
    QTest::newRow("104 17-digit NN")
        << "banco=104;CodigoCedente=123456;DigitoCodigoCedente=7;NossoNumero=24000000000000001"
        << "2";
    // The three Sicoob rows share agency, beneficiary code and its digit, so only the number
    // changes between them.
    const QString sicoob = "banco=756;CodigoAgencia=3069;CodigoCedente=12345;DigitoCodigoCedente=6;";
    QTest::newRow("756 NN 1") << sicoob + "NossoNumero=1"
                              << "0";
    QTest::newRow("756 NN 2") << sicoob + "NossoNumero=2"
                              << "7";
    QTest::newRow("756 NN 3") << sicoob + "NossoNumero=3"
                              << "4";
    QTest::newRow("453 weights 1973") << "banco=453;CodigoAgencia=0123;TipoContrato=01;NumeroContrato="
                                         "1234567;DigitoContrato=8;NossoNumero=1234567"
                                      << "3";
    QTest::newRow("399 registered") << "banco=399;CobrancaRegistrada=1;NossoNumero=1234567890"
                                    << "3";
    QTest::newRow("001 six-character agreement") << "banco=001;CodigoConvenio=123456;NossoNumero=123"
                                                 << "6";
    QTest::newRow("033 short NN") << "banco=033;NossoNumero=1234567"
                                  << "9";
    QTest::newRow("033 long NN") << "banco=033;NossoNumero=123456789012"
                                 << "3";
    // With a seven-character agreement the number runs to 17 digits. The agreement is the first
    // seven of those digits.
    QTest::newRow("001 seven-character agreement takes 17 digits")
        << "banco=001;CodigoConvenio=1234567;NossoNumero=12345678901234567"
        << "5";
    // Correspondent 320 brings its agency into the weighting. The same wallet 09 and number 123
    // that give 9 in the first 237 row give 4 here.
    QTest::newRow("237 correspondent 320 weighs its agency")
        << "banco=237;BancoCorrespondente=320;CodigoAgenciaCorrespondente=45;Carteira=09;NossoNumero=123"
        << "4";
    // 329 turns remainder 1 into P just as 237 does, for the same wallet and number 2.
    QTest::newRow("329 remainder 1 gives P") << "banco=329;Carteira=09;NossoNumero=2"
                                             << "P";
    QTest::newRow("275 NN, agency and account")
        << "banco=275;CodigoAgencia=1234;NumeroConta=7654321;NossoNumero=1234567890123"
        << "5";
    QTest::newRow("356 NN, agency and account")
        << "banco=356;CodigoAgencia=1234;NumeroConta=7654321;NossoNumero=1234567"
        << "9";
    QTest::newRow("745 NN 66660000003, digit 7 (published open-source boleto examples)")
        << "banco=745;NossoNumero=66660000003"
        << "7";
    QTest::newRow("347 wallet and six NN digits") << "banco=347;Carteira=09;NossoNumero=1234567890125"
                                                  << "7";
    // Unregistered 399 takes the 16-digit number as stored. The registered row above uses ten
    // digits.
    QTest::newRow("399 unregistered, NN as stored")
        << "banco=399;CobrancaRegistrada=0;NossoNumero=1234567890123456"
        << "5";
    QTest::newRow("653 modulo 10 of the NN") << "banco=653;NossoNumero=12345678"
                                             << "2";
}

// Only the digit is compared and no bar code is built, so these rows need no due date or amount.
void TstGbExemplos::digitoNossoNumero() {
    QFETCH(QString, campos);
    QFETCH(QString, digito);
    QCOMPARE(tituloDe(campos).DigitoNossoNumero(), digito);
}

// Each row holds the 25-character free field that the bank's rule places at the end of the
// 44-digit bar code.
void TstGbExemplos::campoLivre_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("campoLivre");

    // Reads as agency 1234, wallet 09, the number padded to 11 digits (00000000123), account
    // 7654321 and a final 0: 4+2+11+7+1 = 25.
    QTest::newRow("237 own account")
        << "banco=237;Carteira=09;NossoNumero=123;CodigoAgencia=1234;NumeroConta=7654321"
        << "1234090000000012376543210";
    // With correspondent 229, the seven places that held account 7654321 hold the beneficiary code
    // 55 padded to 0000055.
    QTest::newRow("237 correspondent 229 carries the beneficiary code")
        << "banco=237;BancoCorrespondente=229;Carteira=09;NossoNumero=123;CodigoAgencia=1234;NumeroConta="
           "7654321;"
           "CodigoCedente=55"
        << "1234090000000012300000550";
    // Reads as wallet 109, number 12345678, digit 0, agency 0057, account 12345, 7, then 000. The
    // 0 after the number is the digit the 341 row of digitoNossoNumero_data expects for the same
    // fields.
    QTest::newRow("341 manual example")
        << "banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=109;NossoNumero=12345678"
        << "1091234567800057123457000";
    // The same 25 characters are expected in ChaveASBACE by chaveASBACE, which builds a title from
    // these fields.
    QTest::newRow("021 key and double digit")
        << "banco=021;NossoNumero=12345678;NumeroConta=1234567;DigitoConta=8"
        << "1234567800012345678402103";
    QTest::newRow("104 six-digit beneficiary and digit")
        << "banco=104;CodigoCedente=123456;DigitoCodigoCedente=7;NossoNumero=24000000000000001"
        << "1234567000200040000000018";
    const QString sicoob =
        "banco=756;CodigoAgencia=3069;CodigoCedente=12345;DigitoCodigoCedente=6;Carteira=1;NossoNumero=2;";
    QTest::newRow("756 instalment 001") << sicoob + "Parcela=001"
                                        << "1306901012345600000027001";
    // Parcela=1 is padded on the left to 001, so both rows expect the same field ending in 001.
    QTest::newRow("756 instalment 1 is instalment 001, not 100") << sicoob + "Parcela=1"
                                                                 << "1306901012345600000027001";
    // Reads 1234567890, 3, agency 0123, account 12345, digit 67, 001. The row below shows a
    // one-character account digit padded to 07.
    QTest::newRow("399 registered, two-digit account digit")
        << "banco=399;CobrancaRegistrada=1;NossoNumero=1234567890;CodigoAgencia=0123;NumeroConta=12345;"
           "DigitoConta=67"
        << "1234567890301231234567001";
    QTest::newRow("399 registered, one-digit account digit")
        << "banco=399;CobrancaRegistrada=1;NossoNumero=1234567890;CodigoAgencia=0123;NumeroConta=12345;"
           "DigitoConta=7"
        << "1234567890301231234507001";
    // Reads 9, code 7654321, the number padded to 12 places (000001234567), digit 9, 0, wallet
    // 101. The 9 after the number matches the 033 short-number row of digitoNossoNumero_data.
    QTest::newRow("033 short NN gets five zeros in front")
        << "banco=033;CodigoCedente=7654321;Carteira=101;NossoNumero=1234567"
        << "9765432100000123456790101";
    QTest::newRow("033 long NN as 12 digits")
        << "banco=033;CodigoCedente=7654321;Carteira=101;NossoNumero=123456789012"
        << "9765432112345678901230101";
    // Six zeros, the 17-digit number and wallet 18 fill the 25 places: 6+17+2.
    QTest::newRow("001 seven-character agreement")
        << "banco=001;CodigoConvenio=1234567;NossoNumero=12345678901234567;Carteira=18"
        << "0000001234567890123456718";
    QTest::newRow("004") << "banco=004;CodigoAgencia=0123;NumeroConta=1234567;DigitoConta=8;"
                            "NossoNumero=1234567;Carteira=21"
                         << "0123123456781234567921000";
    // The seven-position beneficiary yields exactly the field of the six-digit row above.
    QTest::newRow("104 seven-position beneficiary")
        << "banco=104;Cedente7posicoes=1;CodigoCedente=1234567;DigitoCodigoCedente=9;"
           "NossoNumero=24000000000000001"
        << "1234567000200040000000018";
    // Reads agency 1234, wallet 110, agreement 7654321, then the number padded into the last 11
    // places.
    QTest::newRow("212, 224, 246, 604, 643, 707: agency, wallet, agreement")
        << "banco=212;CodigoAgencia=1234;Carteira=110;CodigoConvenio=7654321;NossoNumero=12345"
        << "1234110765432100000123458";
    // Correspondent 320 keeps the own-account layout of the first 237 row, with 123456789 padded
    // to 00123456789.
    QTest::newRow("237 correspondent 320 keeps the own-account field")
        << "banco=237;BancoCorrespondente=320;CodigoAgenciaCorrespondente=45;Carteira=09;"
           "NossoNumero=123456789;CodigoAgencia=1234;NumeroConta=7654321"
        << "1234090012345678976543210";
    QTest::newRow("275") << "banco=275;CodigoAgencia=1234;NumeroConta=7654321;DigitoConta=8;"
                            "NossoNumero=1234567890123"
                         << "1234765432181234567890123";
    QTest::newRow("329, 457")
        << "banco=329;CodigoAgencia=1234;Carteira=09;NossoNumero=123;NumeroConta=7654321"
        << "1234090000000012376543210";
    QTest::newRow("347") << "banco=347;CodigoAgencia=1234;CodigoCedente=7654321;NossoNumero=1234567890125"
                         << "1234765432131234567890125";
    QTest::newRow("356") << "banco=356;CodigoAgencia=1234;NumeroConta=7654321;NossoNumero=1234567"
                         << "1234765432190000001234567";
    // Reads code 7654321, the first 13 of the number's 16 digits, DataJuliana 1624 and a final 2:
    // 7+13+4+1 = 25.
    QTest::newRow("399 unregistered drops the NN's last three digits")
        << "banco=399;CobrancaRegistrada=0;CodigoCedente=7654321;NossoNumero=1234567890123456;"
           "DataJuliana=1624"
        << "7654321123456789012316242";
    // The appended due date 2024-06-10 appears as 240610, year, month, day. It is followed by
    // agency and its digit, 12345, and the number.
    QTest::newRow("409 carries the due date")
        << "banco=409;CodigoAgencia=1234;DigitoAgencia=5;NossoNumero=1234567890"
        << "0424061012345123456789007";
    QTest::newRow("422") << "banco=422;CodigoAgencia=12345;NumeroConta=12345678;DigitoCodigoCedente=9;"
                            "NossoNumero=12345678"
                         << "7123451234567891234567892";
    QTest::newRow("453") << "banco=453;CodigoAgencia=0123;TipoContrato=01;NumeroContrato=1234567;"
                            "DigitoContrato=8;NossoNumero=1234567"
                         << "0123011234567812345673000";
    QTest::newRow("479") << "banco=479;CodigoCedente=123456789;NossoNumero=12345678901234"
                         << "1234567891234567890123408";
    QTest::newRow("653") << "banco=653;NossoNumero=12345678;CodigoEmpresaBanco=87654321"
                         << "3000012345678876543210000";
    // The agreement is given with spaces around it, and the expected field holds 123456789 without
    // them.
    QTest::newRow("745 trimmed agreement")
        << "banco=745;Carteira=123;CodigoConvenio= 123456789 ;NossoNumero=1234567891"
        << "3123123456789012345678919";
    // Shared Sicredi fields, ending in ';' so each row can append more keys.
    const QString sicredi = "banco=748;CodigoAgencia=1234;PostoAgencia=03;NumeroConta=99999;Carteira=1;"
                            "NossoNumero=12345678;";
    QTest::newRow("748 registered, beneficiary code") << sicredi + "CodigoCedente=54321"
                                                      << "1112345678912340354321108";
    // Unregistered with an empty code: the leading 1 becomes 3, and account 99999 fills the places
    // that hold code 54321 in the row above.
    QTest::newRow("748 unregistered, no beneficiary code takes the account")
        << sicredi + "CobrancaRegistrada=0;CodigoCedente="
        << "3112345678912340399999107";
}

// A due date and an amount are appended because CodigoBarra refuses a title without them, as
// entradaRecusada shows. mid(19) skips bank, currency, check digit, factor and value: 3+1+1+4+10
// characters.
void TstGbExemplos::campoLivre() {
    QFETCH(QString, campos);
    QFETCH(QString, campoLivre);
    TgbTitulo t = tituloDe(campos + ";Vencimento=2024-06-10;Centavos=100");
    QCOMPARE(t.CodigoBarra().Codigo.mid(19), campoLivre);
}

// Each row gives a whole 44-digit code and the digitable line cut from it.
void TstGbExemplos::codigoBarraELinha_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("linha");

    // Factor 1000 and value 0000000100 sit at positions 5 to 18 of the code and close the line.
    // The lone 3 in the line is the code's fifth character, its general check digit.
    QTest::newRow("001 factor 1000, value 1.00, free field of zeros")
        << "banco=001;CodigoConvenio=123456;NossoNumero=0;CodigoAgencia=0;CodigoCedente=0;Carteira=00;"
           "Vencimento=2000-07-03;Centavos=100"
        << "00193100000000001000000000000000000000000000"
        << "00190.00009 00000.000000 00000.000000 3 10000000000100";
    QTest::newRow("public vector: Banco do Brasil classic slip (bank's published example)")
        << "banco=001;CodigoConvenio=500940;NossoNumero=05009401448;CodigoAgencia=1606;CodigoCedente="
           "06809350;"
           "Carteira=31;Vencimento=2007-12-31;Centavos=100"
        << "00193373700000001000500940144816060680935031"
        << "00190.50095 40144.816069 06809.350314 3 37370000000100";
    QTest::newRow("public vector: Bradesco slip of the published boleto-validator examples")
        << "banco=237;CodigoAgencia=3381;Carteira=26;NossoNumero=78271395;NumeroConta=633;"
           "Vencimento=2018-06-11;Centavos=370000"
        << "23799755200003700003381260007827139500006330"
        << "23793.38128 60007.827136 95000.063305 9 75520000370000";
    QTest::newRow("public vector: Itau slip of the published boleto-validator examples")
        << "banco=341;CodigoAgencia=0049;NumeroConta=10201;Carteira=179;NossoNumero=10435;"
           "Vencimento=2020-11-13;Centavos=26000"
        << "34195843800000260001790001043510049102015000"
        << "34191.79001 01043.510047 91020.150008 5 84380000026000";
    // Banco Real: the bank's published slip (agency 4042, account 0061900, nosso número 777700168,
    // factor 1283, 135,00), nine significant digits of the thirteen its bar code holds.
    QTest::newRow("public vector: Banco Real slip of the bank's published example")
        << "banco=356;CodigoAgencia=4042;NumeroConta=0061900;NossoNumero=777700168;Carteira=20;"
           "Vencimento=2001-04-12;Centavos=13500"
        << "35691128300000135004042006190030000777700168"
        << "35694.04209 06190.030004 07777.001681 1 12830000013500";
    QTest::newRow("public vector: Citibank slip of the published open-source boleto examples, portfolio 621")
        << "banco=745;Carteira=621;CodigoConvenio=0305080446;NossoNumero=00000000002;"
           "Vencimento=2012-09-10;Centavos=999"
        << "74595545200000009993621305080446000000000027"
        << "74593.62138 05080.446007 00000.000273 5 54520000000999";
    // The eleven-digit number of the same published examples (its digit 7 published with it) on
    // the portfolio-621 account above.
    QTest::newRow("public vector: Citibank NN 66660000003-7 of the published open-source boleto examples")
        << "banco=745;Carteira=621;CodigoConvenio=0305080446;NossoNumero=66660000003;"
           "Vencimento=2012-09-10;Centavos=999"
        << "74596545200000009993621305080446666600000037"
        << "74593.62138 05080.446668 66000.000373 6 54520000000999";
    QTest::newRow("public vector: Citibank slip of the published open-source boleto examples, portfolio 611")
        << "banco=745;Carteira=611;CodigoConvenio=0264424020;NossoNumero=00000000200;"
           "Vencimento=2013-11-20;Centavos=77430"
        << "74597588800000774303611264424020000000002003"
        << "74593.61122 64424.020002 00000.020032 7 58880000077430";
    QTest::newRow("public vector: Santander slip of the published open-source boleto examples")
        << "banco=033;CodigoCedente=6329640;Carteira=102;NossoNumero=125;Vencimento=2013-02-19;Centavos=17832"
        << "03394561400000178329632964000000000012520102"
        << "03399.63290 64000.000006 00125.201020 4 56140000017832";
}

// Both strings come from the one code that CodigoBarra returns. LinhaDigitavel is read from cb, so
// the line is checked against the same Codigo.
void TstGbExemplos::codigoBarraELinha() {
    QFETCH(QString, campos);
    QFETCH(QString, codigo);
    QFETCH(QString, linha);
    TgbTitulo t = tituloDe(campos);
    const TgbCobCodBar cb = t.CodigoBarra();
    QCOMPARE(cb.Codigo, codigo);
    QCOMPARE(cb.LinhaDigitavel(), linha);
}

// The factor is 1000 plus the days since 2000-07-03. 2007-12-31 is 2737 days on, giving 3737.
// 2025-02-21 is 8999 days on, giving 9999, and the next day wraps back to 1000.
void TstGbExemplos::fatorVencimento_data() {
    QTest::addColumn<QDate>("vencimento");
    QTest::addColumn<QString>("fator");
    QTest::newRow("2000-07-03") << QDate(2000, 7, 3) << "1000";
    QTest::newRow("2007-12-31") << QDate(2007, 12, 31) << "3737";
    QTest::newRow("2025-02-21 last before rollover") << QDate(2025, 2, 21) << "9999";
    QTest::newRow("2025-02-22 starts again at 1000") << QDate(2025, 2, 22) << "1000";
    QTest::newRow("2025-02-23") << QDate(2025, 2, 23) << "1001";
}

// Checks the free function and positions 5 to 8 of a built code. DataVencimento is set after
// tituloDe, so the fields need no Vencimento key.
void TstGbExemplos::fatorVencimento() {
    QFETCH(QDate, vencimento);
    QFETCH(QString, fator);
    QCOMPARE(CalcularFatorVencimento(vencimento), fator);
    TgbTitulo t = tituloDe("banco=341;NossoNumero=1;Centavos=1");
    t.DataVencimento = vencimento;
    QCOMPARE(t.CodigoBarra().Codigo.mid(5, 4), fator);
}

// Going by these rows, a raw amount carries four decimal places. 123456700 is 12,345.6700, so the
// field holds 1234567 cents. 12350 is 1.2350, half a cent above 1.23, so it rounds up to 124.
void TstGbExemplos::campoValor_data() {
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("campo");
    QTest::newRow("12,345.67") << Q_INT64_C(123456700) << "0001234567";
    QTest::newRow("zero") << Q_INT64_C(0) << "0000000000";
    // 9,999,999,999 cents is the most the ten-digit value field can hold.
    QTest::newRow("largest that fits") << Q_INT64_C(999999999900) << "9999999999";
    QTest::newRow("half a cent rounds up") << Q_INT64_C(12350) << "0000000124";
    QTest::newRow("less than half a cent rounds down") << Q_INT64_C(12349) << "0000000123";
}

// Positions 9 to 18 of the code are the value field, ten digits of cents.
void TstGbExemplos::campoValor() {
    QFETCH(qint64, raw);
    QFETCH(QString, campo);
    TgbTitulo t = tituloDe("banco=341;NossoNumero=1;Vencimento=2024-06-10");
    t.ValorDocumento = Currency::fromRaw(raw);
    QCOMPARE(t.CodigoBarra().Codigo.mid(9, 10), campo);
}

// Each row gives a code and its pattern of 0s and 1s. "12" becomes start 0000, then 1 (10001) and
// 2 (01001) taken alternately as 1001000011, then stop 100.
void TstGbExemplos::barras_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("padrao");
    QTest::newRow("12: start, one pair, stop") << "12"
                                               << "00001001000011100";
    // 0123: pair 0/1 interleaves 00110 with 10001, pair 2/3 01001 with 11000.
    QTest::newRow("odd length drawn with a leading 0") << "123"
                                                       << "0000"
                                                          "0100101001"
                                                          "0111000010"
                                                          "100";
    QTest::newRow("a letter gives Erro") << "12A4"
                                         << "Erro";
}

// GerarBarras reads only Codigo, so a bare TgbCobCodBar is enough here.
void TstGbExemplos::barras() {
    QFETCH(QString, codigo);
    QFETCH(QString, padrao);
    TgbCobCodBar cb;
    cb.Codigo = codigo;
    QCOMPARE(cb.GerarBarras(), padrao);
}

// CodigoBarra is called for what it stores in ChaveASBACE, which is the same 25 characters as the
// 021 row of campoLivre_data. After the bank becomes 341 and the code is rebuilt, the key is
// empty, so each build resets it rather than leaving the 021 value.
void TstGbExemplos::chaveASBACE() {
    TgbTitulo t = tituloDe("banco=021;NossoNumero=12345678;NumeroConta=1234567;DigitoConta=8;"
                           "Vencimento=2024-06-10;Centavos=100");
    t.CodigoBarra();
    QCOMPARE(t.ChaveASBACE, QString("1234567800012345678402103"));
    t.Cedente.ContaBancaria.Banco.setCodigo("341");
    t.CodigoBarra();
    QCOMPARE(t.ChaveASBACE, QString());
}

// Both rows must be refused: one is a digit short of 44, the other has a letter in the 44th place.
void TstGbExemplos::linhaDeCodigoInvalido_data() {
    QTest::addColumn<QString>("codigo");
    QTest::newRow("43 digits") << "0019310000000000100000000000000000000000000";
    QTest::newRow("a letter") << "0019310000000000100000000000000000000000000A";
}

// QFAIL is reached only if LinhaDigitavel returns. The catch expects the message to quote the bad
// code as given.
void TstGbExemplos::linhaDeCodigoInvalido() {
    QFETCH(QString, codigo);
    TgbCobCodBar cb;
    cb.Codigo = codigo;
    try {
        cb.LinhaDigitavel();
        QFAIL("a digitable line was cut from a bad code");
    } catch (const EgbErro& e) {
        QCOMPARE(e.Mensagem(), QString("O código de barras '%1' deve ter 44 dígitos").arg(codigo));
    }
}

// Each row holds fields that CodigoBarra must refuse, with the exact EgbErro message expected.
void TstGbExemplos::entradaRecusada_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("mensagem");

    // ok supplies a valid due date and amount, so each row is refused only for the field it names.
    const QString ok = "Vencimento=2024-06-10;Centavos=100;";
    QTest::newRow("NN with a letter") << ok + "banco=341;NossoNumero=12A45"
                                      << "O nosso número '12A45' deve conter somente dígitos";
    // The 341 limit of 8 digits matches the 8-digit number in the 341 rows above.
    QTest::newRow("NN longer than the bank's field")
        << ok + "banco=341;NossoNumero=123456789"
        << "O nosso número '123456789' tem mais de 8 dígitos, o máximo para o banco 341";
    QTest::newRow("NN longer than Sicoob's 7 digits")
        << ok + "banco=756;NossoNumero=12345678"
        << "O nosso número '12345678' tem mais de 7 dígitos, o máximo para o banco 756";
    // A number longer than the bar code holds would be cut into another title's.
    QTest::newRow("NN longer than Citibank's bar code holds")
        << ok + "banco=745;NossoNumero=123456789012"
        << "O nosso número '123456789012' tem mais de 11 dígitos, o máximo para o banco 745";
    QTest::newRow("NN longer than Banco Real's bar code holds")
        << ok + "banco=356;NossoNumero=12345678901234"
        << "O nosso número '12345678901234' tem mais de 13 dígitos, o máximo para o banco 356";
    QTest::newRow("NN empty") << ok + "banco=237;NossoNumero="
                              << "O nosso número do título não foi informado";
    // The message quotes the assembled field: 1234, 09, 00000000001, account 12A padded to
    // 000012A, then 0. The letter is only caught once the 25 characters are put together.
    QTest::newRow("free field with a letter")
        << ok + "banco=237;Carteira=09;NossoNumero=1;CodigoAgencia=1234;NumeroConta=12A"
        << "O campo livre do código de barras do banco 237 deve ter 25 dígitos: '12340900000000001000012A0'";
    // The instalment 1/3 is written into the field as it stands, so the length check passes and
    // the slash is what gets it refused.
    QTest::newRow("Sicoob instalment that is not a number")
        << ok + "banco=756;Carteira=1;CodigoAgencia=1;CodigoCedente=1;DigitoCodigoCedente=1;NossoNumero=1;"
                "Parcela=1/3"
        << "O campo livre do código de barras do banco 756 deve ter 25 dígitos: '10001010000011000000181/3'";
    QTest::newRow("no due date") << "Centavos=100;banco=341;NossoNumero=1"
                                 << "A data de vencimento do título não foi informada";
    // 2000-07-02 is the day before factor 1000 begins.
    QTest::newRow("due date before factor 1000")
        << "Centavos=100;banco=341;NossoNumero=1;Vencimento=2000-07-02"
        << "A data de vencimento 02/07/2000 é anterior a 03/07/2000 e não cabe no código de barras";
    // The range is what ten digits of cents allow. Centavos=10000000000 is 100,000,000.00, one
    // cent above 99999999,99.
    QTest::newRow("negative amount") << "Vencimento=2024-06-10;Centavos=-1;banco=341;NossoNumero=1"
                                     << "O valor do documento -0,01 está fora da faixa do código de barras "
                                        "(de 0,00 a 99999999,99)";
    QTest::newRow("amount of 100,000,000.00")
        << "Vencimento=2024-06-10;Centavos=10000000000;banco=341;NossoNumero=1"
        << "O valor do documento 100000000,00 está fora da faixa do código "
           "de barras (de 0,00 a 99999999,99)";
    QTest::newRow("bank without slips") << ok + "banco=999;NossoNumero=1"
                                        << "Os boletos para o banco 999 não estão disponíveis";
    // With no banco key, the message names bank 000.
    QTest::newRow("bank not set") << ok + "NossoNumero=1"
                                  << "Os boletos para o banco 000 não estão disponíveis";
}

// QFAIL runs only if CodigoBarra returns. Otherwise the thrown message must match the row's
// exactly.
void TstGbExemplos::entradaRecusada() {
    QFETCH(QString, campos);
    QFETCH(QString, mensagem);
    TgbTitulo t = tituloDe(campos);
    try {
        t.CodigoBarra();
        QFAIL("the bar code was built from bad input");
    } catch (const EgbErro& e) {
        QCOMPARE(e.Mensagem(), mensagem);
    }
}

// Each row gives the five texts DespacharFormatarBoleto leaves in its output strings for one bank.
void TstGbExemplos::textosImpressos_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QStringList>(
        "textos"); // agency/code, nosso número, wallet, kind, bank use; {DV} the digit

    // Shared fields end in ';' so banco= can follow. UsoBanco keeps its spaces: some rules print "
    // USO " as given and others trim it. Keys repeated after f take the later value, as the
    // agreement and number rows rely on.
    const QString f =
        "CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente=7654321;DigitoCodigoCedente=8;"
        "NumeroConta=13579;DigitoConta=2;Carteira=09;NossoNumero=12345;UsoBanco= USO ;Especie=9;"
        "CodigoConvenio=123456;PostoAgencia=03;TipoConta=01;";
    // Adds a row made of f, the bank code and the expected texts. It captures f by reference while
    // the table is being filled.
    auto row = [&](const char* tag, const QString& banco, const QStringList& textos) {
        QTest::newRow(tag) << f + "banco=" + banco << textos;
    };
    row("001", "001", {"1234-5/07654321-8", "00000012345", "09", "DM", "USO"});
    // ImprimirDigitoBoleto=1 adds "-" and the digit to the number, which the plain 001 row prints
    // without.
    QTest::newRow("001 printing the digit")
        << f + "banco=001;ImprimirDigitoBoleto=1"
        << QStringList{"1234-5/07654321-8", "00000012345-{DV}", "09", "DM", "USO"};
    QTest::newRow("001 seven-character agreement prints 17 digits")
        << f + "banco=001;CodigoConvenio=1234567"
        << QStringList{"1234-5/07654321-8", "00000000000012345", "09", "DM", "USO"};
    row("004", "004", {"1234-5/7654321-8", "0012345-{DV}", "09", "DM", "USO"});
    row("021", "021", {"1234/00007654321-8", "00012345-{DV}", "09", "DM", "USO"});
    row("033", "033", {"1234/7654321", "0012345-{DV}", "009", "DM", "USO"});
    QTest::newRow("033 long code and NN")
        << f + "banco=033;CodigoCedente=123456789;NossoNumero=123456789012"
        << QStringList{"1234/123456789", "123456789012-{DV}", "009", "DM", "USO"};
    row("104", "104", {"1234/654321-8", "00000000000012345-{DV}", "09", "DM", "USO"});
    QTest::newRow("104 seven-position beneficiary")
        << f + "banco=104;Cedente7posicoes=1"
        << QStringList{"1234/7654321-8", "00000000000012345-{DV}", "09", "DM", "USO"};
    QTest::newRow("104 invoice kind")
        << f + "banco=104;Especie=14"
        << QStringList{"1234/654321-8", "00000000000012345-{DV}", "09", "FAT", "USO"};
    // Especie=0 prints an empty kind, not the starting text ES.
    QTest::newRow("104 rent kind empties")
        << f + "banco=104;Especie=0"
        << QStringList{"1234/654321-8", "00000000000012345-{DV}", "09", "", "USO"};
    row("212", "212", {"01234/076543218", "12345/009/0000012345-{DV}", "009", "DM", "USO"});
    row("224", "224", {"1234/0076543218", "1234/009/0000012345-{DV}", "009", "DM", " USO "});
    row("237", "237", {"1234-5/7654321-8", "09/00000012345-{DV}", "09", "DM", " USO "});
    // The standard rule widens the wallet to 009, splits the number into 0000/0012345 and pads the
    // bank use to 0000USO.
    QTest::newRow("237 standard rule")
        << f + "banco=237;NossoNumeroRegraPadrao=1"
        << QStringList{"1234-5/7654321-8", "009/0000/0012345-{DV}", "009", "DM", "0000USO"};
    QTest::newRow("237 standard rule, eleven digits as four and seven")
        << f + "banco=237;NossoNumeroRegraPadrao=1;NossoNumero=12345678901"
        << QStringList{"1234-5/7654321-8", "009/1234/5678901-{DV}", "009", "DM", "0000USO"};
    QTest::newRow("237 correspondent 422")
        << f + "banco=237;BancoCorrespondente=422;Hoje=2024-05-10"
        << QStringList{"1234-5/7654321-8", "09/24000123455-{DV}", "09", "DM", "USO"};
    // With no bank use, correspondent 422 prints CIP130. The standard-rule row below keeps the
    // starting UB instead.
    QTest::newRow("237 correspondent 422 without bank use")
        << f + "banco=237;BancoCorrespondente=422;Hoje=2024-05-10;UsoBanco="
        << QStringList{"1234-5/7654321-8", "09/24000123455-{DV}", "09", "DM", "CIP130"};
    QTest::newRow("237 standard rule without bank use keeps")
        << f + "banco=237;NossoNumeroRegraPadrao=1;UsoBanco="
        << QStringList{"1234-5/7654321-8", "009/0000/0012345-{DV}", "009", "DM", "UB"};
    row("246", "246", {"01234/076543218", "12345/009/0000012345-{DV}", "009", "DM", "USO"});
    row("275", "275", {"1234/0013579-2", "000000000012345-{DV}", "9", "", "USO"});
    row("329", "329", {"1234/7654321-8", "00000012345-{DV}", "009", "DM", "0000USO"});
    QTest::newRow("329 code longer than 7, no bank use")
        << f + "banco=329;CodigoCedente=123456789;UsoBanco="
        << QStringList{"1234/123456789-8", "00000012345-{DV}", "009", "DM", "UB"};
    QTest::newRow("329 leading zero beyond eleven characters")
        << f + "banco=329;NossoNumero=012345678901"
        << QStringList{"1234/7654321-8", "12345678901-{DV}", "009", "DM", "0000USO"};
    row("341", "341", {"1234/54321-8", "009/00012345-{DV}", "009", "DM", "USO"});
    row("347", "347", {"1234.7654321.9", "0000000012345", "09", "01", "USO"});
    QTest::newRow("347 service invoice")
        << f + "banco=347;Especie=12" << QStringList{"1234.7654321.9", "0000000012345", "09", "08", "USO"};
    QTest::newRow("347 cheque empties")
        << f + "banco=347;Especie=2" << QStringList{"1234.7654321.9", "0000000012345", "09", "", "USO"};
    // The thirteen digits the bar code holds, and the digit it carries beside the account.
    row("356", "356", {"1234/0013579-3", "0000000012345", "09", "DM", "USO"});
    QTest::newRow("356 longest NN printed whole")
        << f + "banco=356;NossoNumero=1234567890123"
        << QStringList{"1234/0013579-9", "1234567890123", "09", "DM", "USO"};
    QTest::newRow("356 published example: agency 4042, account 0061900, NN 777700168")
        << f + "banco=356;CodigoAgencia=4042;NumeroConta=0061900;NossoNumero=777700168;Carteira=20"
        << QStringList{"4042/0061900-3", "0000777700168", "20", "DM", "USO"};
    row("399 registered", "399", {"1234/13579-02", "0000012345-{DV}", "CA", "", "USO"});
    QTest::newRow("399 correspondent 637, one-character account digit")
        << f + "banco=399;BancoCorrespondente=637"
        << QStringList{"1234/013579-2", "0000012345-{DV}", "CA", "", "USO"};
    // Unregistered 399 leaves agency, number and bank use as they came in (AG, NN, UB).
    QTest::newRow("399 unregistered keeps")
        << f + "banco=399;CobrancaRegistrada=0" << QStringList{"AG", "NN", "CA", "", "UB"};
    row("409", "409", {"1234-5/654321-8", "1/00000123455/8", "09 ", "DM", "USO"});
    row("422", "422", {"01234/07654321-8", "00012345-{DV}", "09", "DM", "USO"});
    row("453", "453", {"1234 01.0013579-2", "0012345-{DV}", "CV", "DM", "0000000USO"});
    row("457", "457", {"1234-5/7654321-8", "09/00000012345-{DV}", "09", "DM", " USO "});
    row("479", "479", {"1234/7654321", "         12345-{DV}", "09 ", "DM", "USO"});
    row("604", "604", {"12345/076543218", "12345/009/0000012345-{DV}", "009", "DM", "USO"});
    row("643", "643", {"1234/7654321", "1234/009/0000012345{DV}", "009", "DM", " USO "});
    row("653", "653", {"1234/007654321-8", "00012345", "009", "DM", "USO"});
    row("707", "707", {"1234-5/7654321-8", "12345/009/0000012345-{DV}", "009", "DM", " USO "});
    // The eleven digits the bar code holds.
    row("745", "745", {"1234/000123456", "00000012345-{DV}", "CA", "DM", "USO"});
    // The published number prints whole, with the published digit 7 in place of {DV}.
    QTest::newRow("745 published example 66660000003 printed whole")
        << f + "banco=745;NossoNumero=66660000003"
        << QStringList{"1234/000123456", "66660000003-7", "CA", "DM", "USO"};
    QTest::newRow("745 indicated invoice")
        << f + "banco=745;Especie=10"
        << QStringList{"1234/000123456", "00000012345-{DV}", "CA", "DMI", "USO"};
    QTest::newRow("745 receipt keeps")
        << f + "banco=745;Especie=27" << QStringList{"1234/000123456", "00000012345-{DV}", "CA", "ES", "USO"};
    // The printed year and sequence are those of the eight digits the bar code carries.
    row("748", "748", {"1234.03.54321", "00/012345-{DV}", "009", "DM", "0000USO"});
    QTest::newRow("748 eight digits")
        << f + "banco=748;NossoNumero=24123456"
        << QStringList{"1234.03.54321", "24/123456-{DV}", "009", "DM", "0000USO"};
    QTest::newRow("748 without bank use keeps")
        << f + "banco=748;UsoBanco=" << QStringList{"1234.03.54321", "00/012345-{DV}", "009", "DM", "UB"};
    row("756", "756", {"1234/6543218", "0012345", "9", "DM", "USO"});
    QTest::newRow("756 printing the digit") << f + "banco=756;ImprimirDigitoBoleto=1"
                                            << QStringList{"1234/6543218", "0012345-{DV}", "9", "DM", "USO"};
    // With no rule for bank 999, all five starting texts come back untouched.
    QTest::newRow("bank without rule keeps everything")
        << f + "banco=999" << QStringList{"AG", "NN", "CA", "ES", "UB"};
}

// Texts are formatted from a const title, so formatting can't rely on a bar code built beforehand.
void TstGbExemplos::textosImpressos() {
    QFETCH(QString, campos);
    QFETCH(QStringList, textos);
    const TgbTitulo t = tituloDe(campos);
    // The digit is computed only when the default registry has a rule for the bank. Rows for a
    // bank without a rule expect no {DV}.
    const bool temRegra =
        TgbRegistroBancos::Padrao().Localizar(t.Cedente.ContaBancaria.Banco.Codigo()) != nullptr;
    const QString dv = temRegra ? t.DigitoNossoNumero() : QString();
    QStringList esperado;
    for (const QString& s : textos)
        esperado << QString(s).replace("{DV}", dv);

    // Each output starts with its own placeholder, so a row expecting AG, NN, CA, ES or UB shows
    // the rule left that output alone.
    QString ag = "AG", nn = "NN", ca = "CA", es = "ES", ub = "UB";
    DespacharFormatarBoleto(t, ag, nn, ca, es, ub);
    QCOMPARE((QStringList{ag, nn, ca, es, ub}), esperado);
}

// Each row pairs a bank and a kind with the text printed in the kind output.
void TstGbExemplos::especieImpressa_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<int>("especie");
    QTest::addColumn<QString>("texto");
    struct Linha {
        const char* banco;
        TEspecieDocumento especie;
        const char* texto;
    };
    // Bank 104 names every kind; 347 the kinds its other rows leave out.
    const Linha linhas[] = {
        {"104", edAluguel, ""},
        {"104", edApoliceSeguro, "AP"},
        {"104", edCheque, "CH"},
        {"104", edContrato, ""},
        {"104", edContribuicaoConfederativa, ""},
        {"104", edCosseguros, ""},
        {"104", edDividaAtivaEstado, ""},
        {"104", edDividaAtivaMunicipio, ""},
        {"104", edDividaAtivaUniao, ""},
        {"104", edDuplicataMercantil, "DM"},
        {"104", edDuplicataMercantialIndicacao, "DMI"},
        {"104", edDuplicataRural, "DR"},
        {"104", edDuplicataServico, "DS"},
        {"104", edDuplicataServicoIndicacao, "DSI"},
        {"104", edFatura, "FAT"},
        {"104", edLetraCambio, "LC"},
        {"104", edMensalidadeEscolar, "ME"},
        {"104", edNotaCreditoComercial, "NCC"},
        {"104", edNotaCreditoExportacao, "NCE"},
        {"104", edNotaCreditoIndustrial, "NCI"},
        {"104", edNotaCreditoRural, "NCR"},
        {"104", edNotaDebito, "ND"},
        {"104", edNotaPromissoria, "NP"},
        {"104", edNotaPromissoriaRural, "NPR"},
        {"104", edNotaSeguro, "NS"},
        {"104", edOutros, ""},
        {"104", edParcelaConsorcio, "PC"},
        {"104", edRecibo, "RC"},
        {"104", edTriplicataMercantil, "TM"},
        {"104", edTriplicataServico, "TS"},
        {"104", edWarrant, ""},
        {"347", edDuplicataMercantialIndicacao, "01"},
        {"347", edDuplicataServicoIndicacao, "08"},
        {"347", edNotaSeguro, "03"},
        {"347", edRecibo, "05"},
    };
    // The row name uses the kind's int value so that each row's name is distinct.
    for (const Linha& l : linhas)
        QTest::addRow("%s kind %d", l.banco, int(l.especie)) << l.banco << int(l.especie) << l.texto;
}

// Only the kind output is compared. The other four start empty and are ignored.
void TstGbExemplos::especieImpressa() {
    QFETCH(QString, banco);
    QFETCH(int, especie);
    QFETCH(QString, texto);
    const TgbTitulo t = tituloDe(
        QString("banco=%1;Especie=%2;NossoNumero=1;CodigoAgencia=1;CodigoCedente=1").arg(banco).arg(especie));
    // es starts as "ES", so a row expecting "" shows the rule cleared the kind rather than
    // skipping it.
    QString ag, nn, ca, es = "ES", ub;
    DespacharFormatarBoleto(t, ag, nn, ca, es, ub);
    QCOMPARE(es, texto);
}

// For each bank, remessa and retorno hold either the exact message expected from the shipment and
// return dispatchers or "False" for a plain false result.
void TstGbExemplos::arquivosRemessaRetorno_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("remessa"); // message, or "False"
    QTest::addColumn<QString>("retorno");

    // Builds the pair of messages for a bank without files, naming its code and the name the
    // engine gives it verbatim.
    const auto indisponivel = [](const QString& codigo, const QString& nome) {
        return QStringList{
            "Geração de arquivo remessa não está disponível para o banco " + codigo + " - " + nome,
            "Processamento de arquivo retorno não está disponível para o banco " + codigo + " - " + nome};
    };
    const QList<QPair<QString, QString>> naoDisponiveis = {{"001", "Banco do Brasil SA"},
                                                           {"004", "BANCO DO NORDESTE"},
                                                           {"021", "BANESTES"},
                                                           {"033", "Santander"},
                                                           {"212", " Banco Original S/A"},
                                                           {"246", "ABC do Brasil"},
                                                           {"275", "Banco Real S.A."},
                                                           {"347", "SUDAMERIS"},
                                                           {"356", "Banco Real ABN AMRO"},
                                                           {"399", "HSBC"},
                                                           {"409", "UNIBANCO"},
                                                           {"422", "Banco Safra"},
                                                           {"453", "BANCO RURAL"},
                                                           {"479", "Bank Boston"},
                                                           {"604", "BANCO INDUSTRIAL DO BRASIL"},
                                                           {"643", "Banco Pine S/A"},
                                                           {"745", "CITIBANK"}};
    for (const auto& [codigo, nome] : naoDisponiveis) {
        const QStringList m = indisponivel(codigo, nome);
        QTest::newRow(qPrintable(codigo + " not available")) << codigo << m[0] << m[1];
    }
    // These banks return false from both dispatchers instead of throwing.
    for (const char* codigo : {"224", "237", "329", "457", "707", "748", "756"})
        QTest::newRow(qPrintable(QString(codigo) + " False")) << QString(codigo) << "False"
                                                              << "False";
}

void TstGbExemplos::arquivosRemessaRetorno() {
    QFETCH(QString, banco);
    QFETCH(QString, remessa);
    QFETCH(QString, retorno);

    // A collection with one title of the bank, enough for the shipment dispatcher to pick that
    // bank.
    TgbCobranca cobranca;
    cobranca.Titulos.Add(tituloDe("banco=" + banco));
    QStringList linhas;
    // If the dispatcher returns, the row must be a "False" row: the result is false and no lines
    // were written. If it throws, the message must match.
    try {
        const bool r = DespacharGerarRemessa(cobranca, linhas);
        QCOMPARE(remessa, QString("False"));
        QVERIFY(!r);
        QVERIFY(linhas.isEmpty());
    } catch (const EgbErro& e) {
        QCOMPARE(e.Mensagem(), remessa);
    }
    try {
        // Three arbitrary lines are given. For a "False" bank the return dispatcher yields false
        // and leaves the collection at one title.
        const bool r = DespacharLerRetorno(banco, cobranca, QStringList{"a", "b", "c"});
        QCOMPARE(retorno, QString("False"));
        QVERIFY(!r);
        QCOMPARE(cobranca.Titulos.Count(), 1);
    } catch (const EgbErro& e) {
        QCOMPARE(e.Mensagem(), retorno);
    }
}

// The two titles differ only in Hoje. The expected fields differ only in the two digits after
// wallet 09, 24 against 25, so the year there is taken from Hoje and not from the due date, which
// is 2024 in both.
void TstGbExemplos::anoCorrenteVemDoRelogio() {
    const QString campos =
        "banco=237;BancoCorrespondente=422;Carteira=09;NossoNumero=12345;CodigoAgencia=1234;"
        "NumeroConta=7654321;Vencimento=2024-06-10;Centavos=100;Hoje=";
    TgbTitulo em2024 = tituloDe(campos + "2024-05-10");
    QCOMPARE(em2024.CodigoBarra().Codigo.mid(19), QString("1234092400012345576543210"));
    TgbTitulo em2025 = tituloDe(campos + "2025-01-02");
    QCOMPARE(em2025.CodigoBarra().Codigo.mid(19), QString("1234092500012345576543210"));
    // Check digit over wallet, year, NN and its digit: 09 24 00012345 5 weighs to remainder 5.
    QCOMPARE(em2024.DigitoNossoNumero(), QString("6"));
}

// Runs the case without a GUI application object. The .moc include supplies the meta-object code
// for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TstGbExemplos)
#include "tst_gbexemplos.moc"
