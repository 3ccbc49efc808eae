// Brazilian number and date texts as the screens show them; exact numbers and wall clocks.
#include "db/errors.h"
#include "db/format.h"

#include <QtTest>

using namespace brexa::db;

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a pattern, a double and the text formatFloat must return. The rows show '.'
    // grouping thousands and ',' as the decimal point. A comma anywhere in a section turns
    // grouping on, and ';' splits a pattern into positive, negative and zero sections.
    void numbers_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // 1234567.891 at two places rounds to 1234567.89, then takes '.' every three integer
        // digits and ',' before the cents.
        QTest::newRow("grid money") << "###,###,##0.00" << 1234567.891 << "1.234.567,89";
        QTest::newRow("grid money small") << "###,###,##0.00" << 0.5 << "0,50";
        QTest::newRow("grid money negative") << "###,###,##0.00" << -1234.5 << "-1.234,50";
        // A lone leading comma is enough to group the whole integer part: 1234.5 becomes 1.234,50.
        QTest::newRow("short money") << ",0.00" << 1234.5 << "1.234,50";
        QTest::newRow("short money zero") << ",0.00" << 0.0 << "0,00";
        QTest::newRow("short money millions") << ",0.00" << 9876543.2 << "9.876.543,20";
        QTest::newRow("integer grouping") << "##,###,##0" << 12345.0 << "12.345";
        // 0.125 is exact in binary, so this is a true tie, and it goes up to 0,13.
        QTest::newRow("rounding half up") << "0.00" << 0.125 << "0,13";
        QTest::newRow("leading zeros") << "00000" << 42.0 << "00042";
        // A '#' before the point drops a zero integer part entirely, so 0.5 shows as ",5" with no
        // leading digit.
        QTest::newRow("optional integer digit") << "#.##" << 0.5 << ",5";
        QTest::newRow("optional decimals") << "0.##" << 2.5 << "2,5";
        // When every optional decimal is zero, the decimal comma goes too: 2.0 under "0.##" is
        // "2", not "2,".
        QTest::newRow("optional decimals whole") << "0.##" << 2.0 << "2";
        // The second section replaces the sign: -3.2 is shown without its minus, inside the
        // section's parentheses.
        QTest::newRow("negative section") << "0.00;(0.00)" << -3.2 << "(3,20)";
        // Quoted text in a section is printed as it stands, with no digits at all.
        QTest::newRow("zero section") << "#,##0.00;-#,##0.00;'zero'" << 0.0 << "zero";
        QTest::newRow("literal prefix") << "R$ #,##0.00" << 1234.5 << "R$ 1.234,50";
        QTest::newRow("three decimals") << ",0.000" << 1.23456 << "1,235";
        // Edge cases, as the platform's FormatFloat resolves them.
        QTest::newRow("negative zero") << "0.00" << -0.0 << "0,00";
        // -0.004 at two places rounds to zero, and a zero result carries no minus; -0.005 (next
        // row) rounds away to -0,01 and keeps it.
        QTest::newRow("negative that rounds to zero has no sign") << "#,##0.00" << -0.004 << "0,00";
        QTest::newRow("negative that rounds away from zero") << "#,##0.00" << -0.005 << "-0,01";
        // Ties go away from zero in both directions, so 2.5 gives 3 and -2.5 gives -3, not the
        // even neighbour.
        QTest::newRow("half away from zero") << "0" << 2.5 << "3";
        QTest::newRow("half away from zero, negative") << "0" << -2.5 << "-3";
        QTest::newRow("half away from zero, below one") << "#,##0" << 0.5 << "1";
        QTest::newRow("negative section, rounds to zero") << "0.00;(0.00)" << -0.001 << "0,00";
        // -0.001 rounded by the negative section's two places is zero, so the zero section is
        // picked instead.
        QTest::newRow("zero section for what rounds to zero") << "0.00;(0.00);'zero'" << -0.001 << "zero";
        // The rounding uses the negative section "0", with no decimals. -0.04 becomes 0 there, so
        // 'zero' is shown, even though the first section's one decimal would have kept a digit.
        QTest::newRow("rounded by the negative section") << "0.0;0;'zero'" << -0.04 << "zero";
        // An empty negative section falls back to the first section, with a minus put in front.
        QTest::newRow("empty negative section: first, with a minus") << "0.00;;'zero'" << -5.0 << "-5,00";
        QTest::newRow("empty zero section: first") << "0.00;(0.00);" << 0.0 << "0,00";
        // An empty first section means the general text for positives: no grouping, no fixed
        // places, 1234,5.
        QTest::newRow("empty first section: general text") << ";(0.00)" << 1234.5 << "1234,5";
        QTest::newRow("empty first section, negative") << ";(0.00)" << -1.5 << "(1,50)";
        QTest::newRow("empty format: general text") << "" << 1.5 << "1,5";
        // With only optional places, zero prints nothing at all.
        QTest::newRow("only optional places, zero") << "#" << 0.0 << "";
        QTest::newRow("literal between places") << "00-00" << 1234.0 << "12-34";
        // Integer digits beyond the pattern's places all go to the first place: 12345 under "0-0"
        // fills 1234, then '-', then 5.
        QTest::newRow("surplus digits at the first place") << "0-0" << 12345.0 << "1234-5";
        QTest::newRow("grouping comma after the point") << "0.00," << 1234.5 << "1.234,50";
        // Zeros forced by '0' places are grouped like real digits, so 5 under "0,000" is 0.005.
        QTest::newRow("leading zeros are grouped") << "0,000" << 5.0 << "0.005";
        // The minus goes before any literal prefix, not next to the digits.
        QTest::newRow("minus before the literal prefix") << "R$ #,##0.00" << -1234.5 << "-R$ 1.234,50";
        // Past 18 digits the pattern is dropped for the general text, which writes 1e19 as 1E19.
        QTest::newRow("more than 18 digits: general text") << "0.00" << 1e19 << "1E19";
    }

    // floatToText's general text stays fixed up to 15 integer digits and switches to an exponent
    // at 1e15. Small values stay fixed at 0.0001 and use an exponent at 1.5e-7. The exponent
    // carries no '+' and no leading zeros.
    void generalNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << -2.5 << "-2,5";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("sixteen digits") << 1e15 << "1E15";
        QTest::newRow("large") << 1.5e20 << "1,5E20";
        QTest::newRow("small but fixed") << 0.0001 << "0,0001";
        QTest::newRow("small") << 1.5e-7 << "1,5E-7";
    }
    void generalNumbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        // floatToText takes no pattern; it produces the same text an empty pattern gives in
        // numbers().
        QCOMPARE(floatToText(value), text);
    }
    void numbers() {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        // formatFloat is checked against every row of numbers_data, edge cases included.
        QCOMPARE(formatFloat(format, value), text);
    }

    // The screens' number patterns in a spreadsheet's code, so the sheet shows what the grid did.
    void spreadsheetFormats_data() {
        // An empty expected code marks patterns that have no spreadsheet form;
        // spreadsheetNumberFormat must return an empty string for them.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("code");
        QTest::newRow("grid money") << "###,###,##0.00"
                                    << "###,###,##0.00";
        // The lone leading comma becomes the usual "#,##0.00", with the grouping spelled out.
        QTest::newRow("short money") << ",0.00"
                                     << "#,##0.00";
        QTest::newRow("grouping comma after the point") << "0.00,"
                                                        << "#,##0.00";
        QTest::newRow("leading zeros grouped") << "0,000"
                                               << "0,000";
        QTest::newRow("optional places") << "#.##"
                                         << "#.##";
        // A '0' after a '#' in the decimals forces that place too, so "0.#0" always shows two
        // decimals.
        QTest::newRow("zero after an optional decimal") << "0.#0"
                                                        << "0.00";
        QTest::newRow("leading zeros") << "00000"
                                       << "00000";
        // Unquoted literal text is wrapped in double quotes, here "R$ " with its trailing space.
        QTest::newRow("literal prefix, unquoted") << "R$ #,##0.00"
                                                  << "\"R$ \"#,##0.00";
        // Single-quoted text turns into double-quoted text, and the space before it moves inside
        // the quotes.
        QTest::newRow("quoted suffix") << "0.0 'kg'"
                                       << "0.0\" kg\"";
        // A double quote taken from the text is written with a backslash before it, not quoted.
        QTest::newRow("double quote in the text") << "0'\"'"
                                                  << "0\\\"";
        QTest::newRow("negative and zero sections") << "#,##0.00;(#,##0.00);'zero'"
                                                    << "#,##0.00;\"(\"#,##0.00\")\";\"zero\"";
        // Empty sections are written out in full. An empty negative section becomes the first
        // section with a leading minus, and an empty zero section (next row) becomes a copy of the
        // first.
        QTest::newRow("empty negative section: first with a minus") << "0.00;;'zero'"
                                                                    << "0.00;-0.00;\"zero\"";
        QTest::newRow("empty zero section: first") << "0.00;(0.00);"
                                                   << "0.00;\"(\"0.00\")\";0.00";
        // An empty first section is written as General, and the other sections follow it
        // unchanged.
        QTest::newRow("general first section") << ";(0.00)"
                                               << "General;\"(\"0.00\")\"";
        // With a general first section and an empty negative section, the row expects no code at
        // all.
        QTest::newRow("general first section falling back") << ";;'zero'"
                                                            << "";
        QTest::newRow("empty: general") << ""
                                        << "";
        QTest::newRow("text between places") << "00-00"
                                             << "";
        // Text between digit places in any one section is enough to give no code for the whole
        // pattern.
        QTest::newRow("text between places of a section") << "0.00;0-0"
                                                          << "";
    }
    void spreadsheetFormats() {
        QFETCH(QString, format);
        QFETCH(QString, code);
        QCOMPARE(spreadsheetNumberFormat(format), code);
    }

    void maskedTexts_data() {
        // The mask has three ';' parts: the pattern, a flag, and the character that fills places
        // the value does not reach.
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        const QString chave = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
        // With flag 0 the value holds only the 44 digits, and the mask puts its 44 '9' places and
        // its literals around them.
        QTest::newRow("access key") << chave << "35240312345678000190550010000001231000001234"
                                    << "35-2403-12.345.678/0001-90-55-001-000000123-100000123-4";
        // "123" fills only three of the four places, so the last place shows the blank character
        // '*'.
        QTest::newRow("short value leaves blanks") << "00-00;0;*"
                                                   << "123"
                                                   << "12-3*";
        // With flag 1 the value already carries its literals, and they line up with the mask's
        // own.
        QTest::newRow("value keeps its literals") << "00/00;1;_"
                                                  << "12/34"
                                                  << "12/34";
        // A backslash makes the next mask character a literal, so 'A' is printed and does not take
        // a digit.
        QTest::newRow("escaped placeholder is a literal") << "\\A-00;0;_"
                                                          << "12"
                                                          << "A-12";
    }
    void maskedTexts() {
        QFETCH(QString, mask);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(formatMaskText(mask, value), text);
    }

    // The codes follow the platform's date patterns. 'n' and 'mm' after 'hh' are minutes, names
    // come out in Portuguese, and 'c' is the short date with the time added unless it is midnight.
    void dates_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");
        const QDateTime tuesday(QDate(2024, 3, 5), QTime(14, 7, 9));
        const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("short date") << "dd/mm/yyyy" << tuesday << "05/03/2024";
        QTest::newRow("date and time") << "dd/mm/yyyy hh:nn:ss" << tuesday << "05/03/2024 14:07:09";
        QTest::newRow("no leading zeros") << "d/m/yy" << tuesday << "5/3/24";
        // Right after an hour code, "mm" reads as minutes (07), not as the month (03).
        QTest::newRow("mm after hh is minutes") << "hh:mm" << tuesday << "14:07";
        QTest::newRow("month name") << "mmmm" << tuesday << "março";
        QTest::newRow("short month") << "mmm/yyyy" << tuesday << "mar/2024";
        QTest::newRow("short day") << "ddd" << tuesday << "ter";
        QTest::newRow("long date") << "dddd, d 'de' mmmm 'de' yyyy" << tuesday
                                   << "terça-feira, 5 de março de 2024";
        // At midnight 'c' leaves the time off; at 14:07:09 (next row) it is appended after a
        // space.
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
        // The value column is only compared when ok is true.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("grouped") << "1.234,56" << true << 1234.56;
        QTest::newRow("decimal comma") << "1,5" << true << 1.5;
        QTest::newRow("plain") << "12" << true << 12.0;
        QTest::newRow("negative") << "-0,25" << true << -0.25;
        // The currency prefix and its space are skipped, and "1.000,00" reads as one thousand.
        QTest::newRow("currency") << "R$ 1.000,00" << true << 1000.0;
        // With '.' taken as grouping, "1.5" is refused rather than read as one and a half.
        QTest::newRow("dot is not a decimal point") << "1.5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }
    void typedNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // good starts as the opposite of the expected answer, so a textToFloat that never sets the
        // flag fails the comparison.
        bool good = !ok;
        const double v = textToFloat(text, &good);
        QCOMPARE(good, ok);
        if (ok) QCOMPARE(v, value);
    }

    void typedDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("value");
        // Text without a time gives midnight of that day.
        QTest::newRow("date") << "05/03/2024" << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        // A two-digit year 24 is read as 2024, and single-digit day and month are accepted.
        QTest::newRow("short year") << "5/3/24" << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("with time") << "05/03/2024 14:07" << QDateTime(QDate(2024, 3, 5), QTime(14, 7));
        // 31/02/2024 is not a real day, so the result is an invalid QDateTime and ok must come
        // back false.
        QTest::newRow("invalid day") << "31/02/2024" << QDateTime();
        QTest::newRow("not a date") << "amanhã" << QDateTime();
    }
    void typedDates() {
        QFETCH(QString, text);
        QFETCH(QDateTime, value);
        bool ok = false;
        QCOMPARE(textToDateTime(text, &ok), value);
        // ok has to match the expected value's validity, so the refused rows check both the null
        // value and the flag.
        QCOMPARE(ok, value.isValid());
    }

    // Exact numbers under the same patterns: every digit, rounded only where the pattern says.
    void exactNumbers_data() {
        QTest::addColumn<QString>("format"); // empty: the general text
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // Eighteen significant digits survive exactly, which a double cannot hold.
        QTest::newRow("18 digits, 4 decimals") << "###,###,##0.0000"
                                               << "12345678901234.5678"
                                               << "12.345.678.901.234,5678";
        QTest::newRow("rounded to cents") << "###,###,##0.00"
                                          << "12345678901234.5678"
                                          << "12.345.678.901.234,57";
        // As an exact decimal 2.675 is a true half and rounds up to 2,68. The double nearest 2.675
        // lies just below it.
        QTest::newRow("half away from zero") << "0.00"
                                             << "2.675"
                                             << "2,68";
        QTest::newRow("negative half away from zero") << "0.00"
                                                      << "-2.675"
                                                      << "-2,68";
        QTest::newRow("rounds to zero: no sign") << "0.00"
                                                 << "-0.004"
                                                 << "0,00";
        QTest::newRow("negative section") << "0.00;(0.00)"
                                          << "-3.2"
                                          << "(3,20)";
        // 22 integer digits exceed the 18 that patterns handle, so the general text is given,
        // ungrouped.
        QTest::newRow("more than 18 integer digits: general text") << "#,##0"
                                                                   << "1234567890123456789012"
                                                                   << "1234567890123456789012";
        // The general text drops the trailing zeros that the value's scale carries.
        QTest::newRow("general: no trailing zeros") << ""
                                                    << "1.5000"
                                                    << "1,5";
        QTest::newRow("general: smallest amount") << ""
                                                  << "-0.0001"
                                                  << "-0,0001";
        QTest::newRow("general: 38 digits") << ""
                                            << "1234567890123456789012345678.9012345678"
                                            << "1234567890123456789012345678,9012345678";
    }
    void exactNumbers() {
        QFETCH(QString, format);
        QFETCH(QString, value);
        QFETCH(QString, text);
        // value() unwraps fromString's result; every row's value is written so that it parses.
        const Decimal d = Decimal::fromString(value).value();
        // An empty format selects decimalToText, the exact general text, instead of formatDecimal.
        QCOMPARE(format.isEmpty() ? decimalToText(d) : formatDecimal(format, d), text);
    }

    void typedExactNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value"); // empty: refused
        QTest::newRow("grouped, 4 decimals") << "12.345.678.901.234,5678"
                                             << "12345678901234.5678";
        // The typed scale is kept: "1.000,00" comes back as 1000.00, not 1000.
        QTest::newRow("currency") << "R$ 1.000,00"
                                  << "1000.00";
        QTest::newRow("negative") << "-0,0001"
                                  << "-0.0001";
        // The largest signed 64-bit integer, written with '.' grouping, is read whole.
        QTest::newRow("largest bigint") << "9.223.372.036.854.775.807"
                                        << "9223372036854775807";
        QTest::newRow("38 digits") << "12345678901234567890123456789012345678"
                                   << "12345678901234567890123456789012345678";
        // 38 digits are accepted and 39 are refused, so 38 is the limit.
        QTest::newRow("39 digits") << "123456789012345678901234567890123456789"
                                   << "";
        QTest::newRow("dot is not a decimal point") << "1.5"
                                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void typedExactNumbers() {
        QFETCH(QString, text);
        QFETCH(QString, value);
        bool ok = false;
        const Decimal d = textToDecimal(text, &ok);
        QCOMPARE(ok, !value.isEmpty());
        // toString shows the scale as typed, so trailing zeros in the expected value matter.
        if (ok) QCOMPARE(d.toString(), value);
    }

    // Sums of money are exact; results beyond 38 digits are errors, never rounded silently.
    void decimalArithmetic_data() {
        // The expression is split on single spaces into operand, operator and operand, so each row
        // needs exactly one space on each side of the operator.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result"); // empty: refused
        // Exact decimals give 0.3 here, where doubles give 0.30000000000000004 (see
        // decimalFromDoubleAndBack).
        QTest::newRow("0.1 + 0.2") << "0.1 + 0.2"
                                   << "0.3";
        QTest::newRow("1.1 x 3") << "1.1 * 3"
                                 << "3.3";
        QTest::newRow("amount minus amount") << "12345678901234.5678 - 0.0001"
                                             << "12345678901234.5677";
        // 19.99 × 3.125 keeps all five decimals, 62.46875, the sum of the operands' two and three
        // places.
        QTest::newRow("price x quantity") << "19.99 * 3.125"
                                          << "62.46875";
        // Division is asked for at four places. 10/3 truncates to 3.3333, while -2/3 = -0.66666…
        // rounds away from zero to -0.6667.
        QTest::newRow("a third to 4 places") << "10 / 3"
                                             << "3.3333";
        QTest::newRow("negative division rounds away") << "-2 / 3"
                                                       << "-0.6667";
        // Division by zero raises DatabaseError instead of giving a value.
        QTest::newRow("by zero") << "1 / 0"
                                 << "";
        QTest::newRow("beyond 38 digits") << "99999999999999999999999999999999999999 + 1"
                                          << "";
        // Two 20-digit factors make a 39-digit product, one more than allowed, so it raises.
        QTest::newRow("product beyond 38 digits") << "12345678901234567890 * 12345678901234567890"
                                                  << "";
    }
    void decimalArithmetic() {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        const QStringList t = expression.split(' ');
        const Decimal a = Decimal::fromString(t[0]).value(), b = Decimal::fromString(t[2]).value();
        // Built as a lambda so QVERIFY_THROWS_EXCEPTION can run it. Any operator other than +, -
        // and * divides at four places.
        auto eval = [&] {
            return t[1] == "+" ? a + b : t[1] == "-" ? a - b : t[1] == "*" ? a * b : Decimal::divide(a, b, 4);
        };
        // An empty expected result means the operation must throw DatabaseError; nothing is
        // compared then.
        if (result.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(DatabaseError, eval());
            return;
        }
        QCOMPARE(eval().toString(), result);
    }

    void decimalFromDoubleAndBack_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");    // the 15 digits screens show
        QTest::addColumn<QString>("shortest"); // every digit of the double
        // The default conversion keeps the 15 digits screens show, so the double's tail …04 is
        // gone. The 0 argument (the shortest column) keeps every digit the double needs to be read
        // back.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3"
                                   << "0.30000000000000004";
        QTest::newRow("1.1 x 3") << 1.1 * 3 << "3.3"
                                 << "3.3000000000000003";
        // 1e20 has 21 digits, but all past the first are zeros, so both conversions give the same
        // whole number.
        QTest::newRow("a whole 1e20") << 1e20 << "100000000000000000000"
                                      << "100000000000000000000";
        QTest::newRow("tiny") << -1e-7 << "-0.0000001"
                              << "-0.0000001";
        QTest::newRow("zero") << 0.0 << "0"
                              << "0";
    }
    void decimalFromDoubleAndBack() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(QString, shortest);
        QCOMPARE(Decimal::fromDouble(value).toString(), shown);
        QCOMPARE(Decimal::fromDouble(value, 0).toString(), shortest);
        // The shortest form must convert back to the very double it came from.
        QCOMPARE(Decimal::fromDouble(value, 0).toDouble(), value);
    }

    // The row store's packed form gives back the same number, scale and all.
    void decimalPacking_data() {
        QTest::addColumn<QString>("value");
        // The values sit on either side of the signed 8-bit range, at the 38-digit extremes, at 20
        // decimals, and in exponent form. "0" and "0.0000" differ only in scale. Each row is named
        // by its value.
        for (const char* v : {"0", "0.0000", "1", "-1", "127", "128", "-128", "-129", "12345678901234.5678",
                              "-12345678901234.5678", "99999999999999999999999999999999999999",
                              "-99999999999999999999999999999999999999", "0.00000000000000000001", "1e50"})
            QTest::newRow(v) << QString(v);
    }
    void decimalPacking() {
        QFETCH(QString, value);
        const Decimal d = Decimal::fromString(value).value();
        // kMaxPacked is the buffer size for any value; unpack reads back from the same buffer what
        // pack wrote into it.
        char buf[Decimal::kMaxPacked];
        const Decimal back = Decimal::unpack(buf, d.pack(buf));
        QCOMPARE(back.toString(), d.toString());
        // The scale is checked on its own, so "0.0000" must not come back as "0".
        QCOMPARE(back.scale(), d.scale());
        QVERIFY(back == d);
        // Neither value orders before the other, so < agrees with ==.
        QVERIFY(!(back < d) && !(d < back));
    }

    // Wall clocks exist on every day: also the hour São Paulo's clocks skipped (when the test
    // runs in that zone, as CTest sets it).
    void wallClocks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // A date typed without a time is midnight on the wall, even on the day the existing
        // comment above describes.
        QTest::newRow("DST-start midnight") << "04/11/2018"
                                            << "dd/mm/yyyy hh:nn"
                                            << "04/11/2018 00:00";
        QTest::newRow("inside the skipped hour") << "04/11/2018 00:30:15"
                                                 << "c"
                                                 << "04/11/2018 00:30:15";
        // The ISO form year-month-day with a time is also read as typed input.
        QTest::newRow("ISO") << "2017-10-15 00:00"
                             << "dddd, d 'de' mmmm 'de' yyyy"
                             << "domingo, 15 de outubro de 2017";
    }
    void wallClocks() {
        QFETCH(QString, typed);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        bool ok = false;
        const WallClock w = textToWallClock(typed, &ok);
        // Every row must parse; the rest of the test assumes ok.
        QVERIFY(ok);
        QCOMPARE(formatDateTime(format, w), shown);
        // For display as a QDateTime it keeps its date and time, valid even in a skipped hour.
        const QDateTime dt = w.toDateTime();
        QVERIFY(dt.isValid());
        // The QDateTime round trip must give back the same wall clock, with date and time
        // untouched.
        QCOMPARE(WallClock::fromDateTime(dt), w);
        QCOMPARE(formatDateTime(format, dt), shown);
        // A day is 24 hours on the wall, whatever the zone did.
        QCOMPARE(w.addDays(1).msecsTo(w.addDays(2)), qint64(86400000));
        // daysTo counts calendar days, so one day back is exactly 1.
        QCOMPARE(w.addDays(-1).daysTo(w), qint64(1));
    }

    // Microseconds carry across midnight both ways and order the values.
    void wallClockMicroseconds() {
        // 23:59:59.999 plus 999 µs is 23:59:59.999999, the last microsecond of 3 November 2018.
        const WallClock last = WallClock(QDate(2018, 11, 3), QTime(23, 59, 59, 999)).addUSecs(999);
        // Two microseconds later is 00:00:00.000001 on 4 November. The date rolls over, and
        // microsecond() holds what QTime's milliseconds cannot.
        const WallClock first = last.addUSecs(2);
        QCOMPARE(first.date(), QDate(2018, 11, 4));
        QCOMPARE(first.time(), QTime(0, 0));
        QCOMPARE(first.microsecond(), 1);
        QCOMPARE(last.usecsTo(first), qint64(2));
        QVERIFY(last < first);
        QCOMPARE(first.addUSecs(-2), last);
        QCOMPARE(WallClock::fromUSecs(first.toUSecs()), first);
        // -1 maps to one microsecond before 1 January 2000, so the count starts at that midnight.
        QCOMPARE(WallClock::fromUSecs(-1),
                 WallClock(QDate(1999, 12, 31), QTime(23, 59, 59, 999)).addUSecs(999));
    }
};

// Builds main() around a QCoreApplication and runs every private slot. The moc include after it is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
