// "\u" escapes of JSON answers back into characters, hex texts and accent stripping.
#include "text/ConversionError.h"
#include "text/TFMXUtils.h"

#include <QTest>

using namespace brexa;

class TstFMXUtils : public QObject {
    Q_OBJECT

private slots:
    void replaceHexToString_data();
    void replaceHexToString();
    void replaceHexToStringRefusesNonHex();
    void hexToString_data();
    void hexToString();
    void stringToHex();
    void removeAcento_data();
    void removeAcento();
    void replaceCommaText();
};

void TstFMXUtils::replaceHexToString_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("same escape twice") << R"(Situa\u00e7\u00e3o: \u00e9 e \u00e9)" << u"Situação: é e é"_qs;
    QTest::newRow("capital hex digits") << R"(\u00C7)" << u"Ç"_qs;
    QTest::newRow("above U+00FF: euro sign") << R"(R\u0024 10 = \u20ac)" << u"R$ 10 = €"_qs;
    QTest::newRow("above U+00FF: CJK") << R"(\u65e5\u672c)" << u"日本"_qs;
    QTest::newRow("surrogate pair") << R"(ok \ud83d\ude00!)" << u"ok 😀!"_qs;
    QTest::newRow("no escape") << "sem escape"
                               << "sem escape";
    QTest::newRow("escape cut by the end of the text") << R"(fim\u00)"
                                                       << "fim";
}

void TstFMXUtils::replaceHexToString() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(TFMXUtils::ReplaceHexToString(texto), esperado);
}

void TstFMXUtils::replaceHexToStringRefusesNonHex() {
    QVERIFY_THROWS_EXCEPTION(ConversionError, TFMXUtils::ReplaceHexToString(R"(erro \uzz41)"));
}

void TstFMXUtils::hexToString_data() {
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("0041: the first character is dropped") << "0041"
                                                          << "A";
    QTest::newRow("41: the only character is dropped") << "41"
                                                       << "";
    QTest::newRow("odd digit ignored") << "004142F"
                                       << "AB";
}

void TstFMXUtils::hexToString() {
    QFETCH(QString, hex);
    QFETCH(QString, esperado);
    QCOMPARE(TFMXUtils::HexToString(hex), esperado);
}

void TstFMXUtils::stringToHex() {
    QCOMPARE(TFMXUtils::StringToHex(u"Aé€"_qs), "41E920AC");
    QCOMPARE(TFMXUtils::StringToHex(""), "");
}

void TstFMXUtils::removeAcento_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("Ação") << u"Ação"_qs << "Acao";
    QTest::newRow("capitals") << u"ÇÉÍÕÜÀ"_qs << "CEIOUA";
    QTest::newRow("ordinal signs") << u"Nº 5, 1ª via"_qs << "No 5, 1a via";
    QTest::newRow("no ASCII form") << u"€ 日本"_qs << "? ??";
    QTest::newRow("plain ASCII untouched") << "R$ 10,00 (ok)"
                                           << "R$ 10,00 (ok)";
}

void TstFMXUtils::removeAcento() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(TFMXUtils::RemoveAcento(texto), esperado);
}

void TstFMXUtils::replaceCommaText() {
    QCOMPARE(TFMXUtils::ReplaceCommaText(R"("a","b c")"), "a,b c");
}

QTEST_GUILESS_MAIN(TstFMXUtils)
#include "tst_fmxutils.moc"
