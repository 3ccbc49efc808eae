// Brazilian number and date texts as the screens show them.
#include "db/format.h"

#include <QtTest>

using namespace brexa::db;

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void numbers_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("grid money") << "###,###,##0.00" << 1234567.891 << "1.234.567,89";
        QTest::newRow("grid money small") << "###,###,##0.00" << 0.5 << "0,50";
        QTest::newRow("grid money negative") << "###,###,##0.00" << -1234.5 << "-1.234,50";
        QTest::newRow("short money") << ",0.00" << 1234.5 << "1.234,50";
        QTest::newRow("short money zero") << ",0.00" << 0.0 << "0,00";
        QTest::newRow("short money millions") << ",0.00" << 9876543.2 << "9.876.543,20";
        QTest::newRow("integer grouping") << "##,###,##0" << 12345.0 << "12.345";
        QTest::newRow("rounding half up") << "0.00" << 0.125 << "0,13";
        QTest::newRow("leading zeros") << "00000" << 42.0 << "00042";
        QTest::newRow("optional integer digit") << "#.##" << 0.5 << ",5";
        QTest::newRow("optional decimals") << "0.##" << 2.5 << "2,5";
        QTest::newRow("optional decimals whole") << "0.##" << 2.0 << "2";
        QTest::newRow("negative section") << "0.00;(0.00)" << -3.2 << "(3,20)";
        QTest::newRow("zero section") << "#,##0.00;-#,##0.00;'zero'" << 0.0 << "zero";
        QTest::newRow("literal prefix") << "R$ #,##0.00" << 1234.5 << "R$ 1.234,50";
        QTest::newRow("three decimals") << ",0.000" << 1.23456 << "1,235";
    }
    void numbers() {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatFloat(format, value), text);
    }

    void dates_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");
        const QDateTime tuesday(QDate(2024, 3, 5), QTime(14, 7, 9));
        const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("short date") << "dd/mm/yyyy" << tuesday << "05/03/2024";
        QTest::newRow("date and time") << "dd/mm/yyyy hh:nn:ss" << tuesday << "05/03/2024 14:07:09";
        QTest::newRow("no leading zeros") << "d/m/yy" << tuesday << "5/3/24";
        QTest::newRow("mm after hh is minutes") << "hh:mm" << tuesday << "14:07";
        QTest::newRow("month name") << "mmmm" << tuesday << "março";
        QTest::newRow("short month") << "mmm/yyyy" << tuesday << "mar/2024";
        QTest::newRow("short day") << "ddd" << tuesday << "ter";
        QTest::newRow("long date") << "dddd, d 'de' mmmm 'de' yyyy" << tuesday
                                   << "terça-feira, 5 de março de 2024";
        QTest::newRow("c at midnight") << "c" << midnight << "05/03/2024";
        QTest::newRow("c with time") << "c" << tuesday << "05/03/2024 14:07:09";
        QTest::newRow("compact") << "yyyymmdd" << tuesday << "20240305";
        QTest::newRow("month and year") << "mm/yyyy" << tuesday << "03/2024";
    }
    void dates() {
        QFETCH(QString, format);
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        QCOMPARE(formatDateTime(format, value), text);
    }

    void typedNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("grouped") << "1.234,56" << true << 1234.56;
        QTest::newRow("decimal comma") << "1,5" << true << 1.5;
        QTest::newRow("plain") << "12" << true << 12.0;
        QTest::newRow("negative") << "-0,25" << true << -0.25;
        QTest::newRow("currency") << "R$ 1.000,00" << true << 1000.0;
        QTest::newRow("dot is not a decimal point") << "1.5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }
    void typedNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        bool good = !ok;
        const double v = textToFloat(text, &good);
        QCOMPARE(good, ok);
        if (ok) QCOMPARE(v, value);
    }

    void typedDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("value");
        QTest::newRow("date") << "05/03/2024" << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("short year") << "5/3/24" << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("with time") << "05/03/2024 14:07" << QDateTime(QDate(2024, 3, 5), QTime(14, 7));
        QTest::newRow("invalid day") << "31/02/2024" << QDateTime();
        QTest::newRow("not a date") << "amanhã" << QDateTime();
    }
    void typedDates() {
        QFETCH(QString, text);
        QFETCH(QDateTime, value);
        bool ok = false;
        QCOMPARE(textToDateTime(text, &ok), value);
        QCOMPARE(ok, value.isValid());
    }
};

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
