// Field filling, check digits and masks shared by the slip engine and the bank rules.

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbrotinas.h"

#include <QGuiApplication>
#include <QImage>

#include <QTest>

using namespace brexa::bankslips;

// Each _data slot fills a table of named rows, and the slot of the same name without the suffix
// runs once per row. It reads the columns with QFETCH by the names and types given to addColumn.
class TstGbRotinas : public QObject {
    Q_OBJECT

private slots:
    void formatarCampo_data();
    void formatarCampo();
    void modulos_data();
    void modulos();
    void moduloComLetraFalha_data();
    void moduloComLetraFalha();
    void removerZerosEsquerda_data();
    void removerZerosEsquerda();
    void formatarComMascara_data();
    void formatarComMascara();
    void imagemDeCodigoInvalidoSemInterface_data();
    void imagemDeCodigoInvalidoSemInterface();
};

// FormatarCampo trims the value, upper-cases it and folds accents, then cuts or fills it to the
// width. With esquerda true the text stays at the left and the fill goes after it. With false the
// fill goes in front, and a value that is too long keeps its last characters. A question mark, a
// letter outside Latin-1 and a character beyond 16 bits each come out as one blank.
void TstGbRotinas::formatarCampo_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<bool>("esquerda");
    QTest::addColumn<QChar>("preenchimento");
    QTest::addColumn<QString>("esperado");

    // Worked example: "são paulo?" gives "SAO PAULO" plus one blank for the question mark, which
    // is ten characters. Two fill blanks bring it to 12.
    QTest::newRow("accents folded, question mark blanked, left")
        << "são paulo?" << 12 << true << QChar(' ') << "SAO PAULO   ";
    // With width 5 and right alignment, the last five characters are kept: "AULO" and the blank
    // left by the question mark.
    QTest::newRow("right-aligned keeps the last characters")
        << "são paulo?" << 5 << false << QChar(' ') << "AULO ";
    QTest::newRow("zero fill on the left") << "123" << 8 << false << QChar('0') << "00000123";
    QTest::newRow("longer value keeps the rightmost") << "12345" << 3 << false << QChar('0') << "345";
    QTest::newRow("left keeps the leftmost") << "12345" << 3 << true << QChar('0') << "123";
    // The blanks and the tab around "42" go before filling. Two zeros then make the width 4,
    // instead of the blanks being counted as content.
    QTest::newRow("trimmed before filling") << "  42\t" << 4 << false << QChar('0') << "0042";
    // The fill character goes through the same folding as the value, so '*' fills with blanks.
    QTest::newRow("punctuation fill becomes blank") << "7" << 3 << false << QChar('*') << "  7";
    QTest::newRow("lower-case fill letter comes out upper") << "ab" << 4 << true << QChar('x') << "ABXX";
    QTest::newRow("ç and ü folded") << "açúcar über" << 11 << true << QChar(' ') << "ACUCAR UBER";
    // Ω is a letter to Unicode, yet it still comes out as one blank between A and B.
    QTest::newRow("letters outside Latin-1 blanked")
        << QString::fromUtf8("aΩb") << 3 << true << QChar(' ') << "A B";
    QTest::newRow("empty value all fill") << "" << 3 << false << QChar('0') << "000";
    // A character outside the 16-bit range is one character: one blank, the rest keeps its column.
    QTest::newRow("emoji is one blank")
        << QString::fromUtf8("a\U0001F600b") << 4 << true << QChar(' ') << "A B ";
    // In a QString each of these characters takes two UTF-16 units, but the expected texts count
    // each as one column. Two emoji take two places, and the third is a '0' fill.
    QTest::newRow("emoji right-aligned")
        << QString::fromUtf8("\U0001F600\U0001F600") << 3 << false << QChar('0') << "0  ";
    // The clef sits between 12 and 34 as one blank, giving five columns. One '0' in front makes
    // six.
    QTest::newRow("musical symbol between digits")
        << QString::fromUtf8("12\U0001D11E34") << 6 << false << QChar('0') << "012 34";
}

// The expected text is compared as a whole, so a width off by one, or a fill on the wrong side,
// fails the row.
void TstGbRotinas::formatarCampo() {
    QFETCH(QString, valor);
    QFETCH(int, tamanho);
    QFETCH(bool, esquerda);
    QFETCH(QChar, preenchimento);
    QFETCH(QString, esperado);
    QCOMPARE(FormatarCampo(valor, tamanho, esquerda, preenchimento), esperado);
}

// rotina picks which check-digit routine and variant the test slot calls. Each result is a
// one-character string.
void TstGbRotinas::modulos_data() {
    QTest::addColumn<QString>("rotina");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");

    // Modulo10 of 261 traced: weights 2, 1, 2 from the right give 2, 6 and 4, sum 12. The
    // remainder is 2, and 10 − 2 = 8.
    QTest::newRow("Modulo10 261") << "M10"
                                  << "261"
                                  << "8";
    // For 95, 5×2 = 10 counts as 1+0 = 1, and 9×1 adds 9, for a sum of 10. Remainder 0 gives digit
    // 0, not 10.
    QTest::newRow("Modulo10 95: product 10 counts 1+0") << "M10"
                                                        << "95"
                                                        << "0";
    // Modulo11 of 12345 with base 7: weights 2 to 6 from the right give 10+12+12+10+6 = 50. Then
    // 50 mod 11 = 6, which the true third argument returns as it is.
    QTest::newRow("Modulo11 12345 base 7 remainder") << "R11b7"
                                                     << "12345"
                                                     << "6";
    // With false, the same remainder 6 becomes the digit 11 − 6 = 5.
    QTest::newRow("Modulo11 12345 base 7 digit") << "M11b7"
                                                 << "12345"
                                                 << "5";
    QTest::newRow("Modulo11 remainder 0 gives 0") << "M11b9"
                                                  << "0"
                                                  << "0";
    // Leading zeros add nothing: 3×2 + 2×3 + 1×4 = 16, remainder 5, digit 11 − 5 = 6.
    QTest::newRow("Modulo11Base9 same as Modulo11 base 9") << "M11Base9"
                                                           << "00000000123"
                                                           << "6";
    // A sum of 0 leaves remainder 0, which this routine turns into 1 where Modulo11 gives 0.
    QTest::newRow("Modulo11RestoZeroUm remainder 0 gives 1") << "M11X"
                                                             << "0"
                                                             << "1";
    // 6: weight 2 -> 12, remainder 1 -> 0
    QTest::newRow("Modulo11RestoZeroUm remainder 1 gives 0") << "M11X"
                                                             << "6"
                                                             << "0";
    // 1: weight 2 -> 2, remainder 2 -> 9
    QTest::newRow("Modulo11RestoZeroUm other remainder") << "M11X"
                                                         << "1"
                                                         << "9";
    QTest::newRow("Modulo10Pesos1973 12345") << "P1973"
                                             << "12345"
                                             << "2";
}

void TstGbRotinas::modulos() {
    QFETCH(QString, rotina);
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    QString obtido;
    // An unknown rotina leaves obtido empty, which fails the compare. M11X calls the digit form
    // (false) with base 9, so its rows expect digits, not remainders.
    if (rotina == "M10")
        obtido = Modulo10(valor);
    else if (rotina == "R11b7")
        obtido = Modulo11(valor, 7, true);
    else if (rotina == "M11b7")
        obtido = Modulo11(valor, 7, false);
    else if (rotina == "M11b9")
        obtido = Modulo11(valor, 9, false);
    else if (rotina == "M11Base9")
        obtido = Modulo11Base9(valor);
    else if (rotina == "M11X")
        obtido = Modulo11RestoZeroUm(valor, 9, false);
    else if (rotina == "P1973")
        obtido = Modulo10Pesos1973(valor);
    QCOMPARE(obtido, esperado);
}

// Each listed routine gets the same value "12A4". The routine is chosen by name in the test slot.
void TstGbRotinas::moduloComLetraFalha_data() {
    QTest::addColumn<QString>("rotina");
    QTest::newRow("Modulo10") << "M10";
    QTest::newRow("Modulo11") << "M11";
    QTest::newRow("Modulo11RestoZeroUm") << "M11X";
    QTest::newRow("Modulo10Pesos1973") << "P1973";
}

// The call must throw EgbConversao. Reaching QFAIL means the letter was taken as a digit.
void TstGbRotinas::moduloComLetraFalha() {
    QFETCH(QString, rotina);
    const QString valor = "12A4";
    try {
        if (rotina == "M10")
            Modulo10(valor);
        else if (rotina == "M11")
            Modulo11(valor, 9, false);
        else if (rotina == "M11X")
            Modulo11RestoZeroUm(valor, 9, false);
        else
            Modulo10Pesos1973(valor);
        QFAIL("a letter among the digits was accepted");
    } catch (const EgbConversao& e) {
        // The whole message is compared, quotes and Portuguese wording included, and it quotes the
        // value exactly as passed in.
        QCOMPARE(e.Mensagem(), QString("'12A4' não é um valor inteiro válido"));
    }
}

// Leading zeros go, and so do letters before the first digit ("AB12" gives "12"). A value of only
// zeros becomes empty. A minus stops the stripping, so "0-05" keeps "-05" with its own zero.
void TstGbRotinas::removerZerosEsquerda_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("00120") << "00120"
                           << "120";
    QTest::newRow("AB12") << "AB12"
                          << "12";
    QTest::newRow("000") << "000"
                         << "";
    QTest::newRow("-05") << "0-05"
                         << "-05";
}

void TstGbRotinas::removerZerosEsquerda() {
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    QCOMPARE(RemoverZerosEsquerda(valor), esperado);
}

// Masks are written as "pattern;flag;blank". A backslash makes the next character literal, 0 is a
// digit place and # a digit-or-sign place. A leading ! lays short values from the right, so the
// blanks go in front. Only the value's digits, and a leading sign where allowed, are laid into the
// places.
void TstGbRotinas::formatarComMascara_data() {
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("CPF") << "!000\\.000\\.000\\-00;0; "
                         << "12345678901"
                         << "123.456.789-01";
    QTest::newRow("CNPJ") << "!00\\.000\\.000\\/0000\\-00;0; "
                          << "12345678000195"
                          << "12.345.678/0001-95";
    QTest::newRow("CEP") << "00000-000;0; "
                         << "29100000"
                         << "29100-000";
    // "2910" fills four of the first five places. The missing places come out as blanks on both
    // sides of the literal: "2910 -   ".
    QTest::newRow("short CEP leaves blanks behind") << "00000-000;0; "
                                                    << "2910"
                                                    << "2910 -   ";
    // With !, the nine digits take the last nine of eleven places, so the first two are blanks: "
    // 1.234.567-89".
    QTest::newRow("short CPF with ! leaves blanks in front") << "!000\\.000\\.000\\-00;0; "
                                                             << "123456789"
                                                             << "  1.234.567-89";
    // A value that already carries its punctuation gives the same text as one without.
    QTest::newRow("CEP already punctuated") << "00000-000;0; "
                                            << "12345-678"
                                            << "12345-678";
    QTest::newRow("CPF already punctuated") << "!000\\.000\\.000\\-00;0; "
                                            << "123.456.789-01"
                                            << "123.456.789-01";
    QTest::newRow("CNPJ already punctuated") << "!00\\.000\\.000\\/0000\\-00;0; "
                                             << "12.345.678/0001-95"
                                             << "12.345.678/0001-95";
    // The blanks, the '/' and the surrounding spaces are dropped. Only the eleven digits are laid
    // into the mask.
    QTest::newRow("CPF with blanks and other punctuation") << "!000\\.000\\.000\\-00;0; "
                                                           << " 123 456 789/01 "
                                                           << "123.456.789-01";
    // Places of digit or sign: only the digits, and a sign the value starts with.
    QTest::newRow("CNPJ of digit-or-sign places already punctuated") << "!##\\.###\\.###\\/####\\-##;0; "
                                                                     << "12.345.678/0001-95"
                                                                     << "12.345.678/0001-95";
    QTest::newRow("digit-or-sign places keep a leading minus") << "!#####;0; "
                                                               << " -1.234 "
                                                               << "-1234";
    // '0' places take digits only, so the minus is dropped. With !, four digits in five places
    // leave one blank in front.
    QTest::newRow("digit-only places drop a sign") << "!00000;0; "
                                                   << "-1234"
                                                   << " 1234";
    // Setting the second field to 1 and the blank to '_' does not change the result for a value
    // that fills every place.
    QTest::newRow("literals saved, punctuated value") << "00000-000;1;_"
                                                      << "12345-678"
                                                      << "12345-678";
}

void TstGbRotinas::formatarComMascara() {
    QFETCH(QString, mascara);
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    QCOMPARE(FormatarComMascara(mascara, valor), esperado);
}

// None of these codes is all ASCII digits. U+FF13 counts as a digit to Unicode and must still be
// refused.
void TstGbRotinas::imagemDeCodigoInvalidoSemInterface_data() {
    QTest::addColumn<QString>("codigo");
    QTest::newRow("a letter") << "0019A";
    QTest::newRow("a blank") << "00193 7";
    QTest::newRow("a full-width digit") << QString::fromUtf8("0019\uFF13");
}

// This test runs under a QCoreApplication, as a command-line host does: no fonts, no screen.
void TstGbRotinas::imagemDeCodigoInvalidoSemInterface() {
    QFETCH(QString, codigo);
    // The image must be drawn with no QGuiApplication present. This check proves the test really
    // runs that way.
    QVERIFY(!qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    TgbCobCodBar cb;
    cb.Codigo = codigo;
    // For these codes GerarBarras returns the text "Erro", and Imagem draws that word in place of
    // bars.
    QCOMPARE(cb.GerarBarras(), QString("Erro"));
    const QImage img = cb.Imagem();
    QCOMPARE(img.height(), 50);
    // The word in black at the top left, on white, without bars: "E" is a full column of seven
    // dots, the rest of the picture below the lettering stays white.
    QVERIFY(img.width() > 20 && img.width() < 100);
    // Every pixel darker than mid-grey is counted, and each must lie in the top 20 rows. More than
    // 50 are required, so a blank white picture fails.
    int escuros = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++escuros;
                QVERIFY2(y < 20, "dark pixel below the word");
            }
    QVERIFY(escuros > 50);
    // Column 2 must be dark from row 2 through row 15 without a gap, which is the left stroke of
    // the first letter.
    for (int y = 2; y < 16; ++y)
        QVERIFY(qGray(img.pixel(2, y)) < 128);
}

// QTEST_GUILESS_MAIN builds only a QCoreApplication, which the image test checks for before
// drawing.
QTEST_GUILESS_MAIN(TstGbRotinas)
#include "tst_gbrotinas.moc"
