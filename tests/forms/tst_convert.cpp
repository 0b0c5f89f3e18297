/*
 * Checks the conversions between text and numbers, the colour-text test and the duration format
 * against tables of inputs. Each _data slot fills a table, and Qt Test runs the slot of the same
 * name once per row. Conversions that reject their input throw Error, so those slots expect either
 * a value or an exception, as the row's ok column says. The program is also run under a
 * decimal-comma locale, where the same rows must give the same results; runsInTheLocaleAsked
 * proves that the locale is really in force.
 */
#include "forms/colour.h"
#include "forms/convert.h"
#include "platform/error.h"

#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace ampelle;

class TestConvert : public QObject {
    Q_OBJECT

private slots:
    void toInt16_data()
    {
        // QFETCH needs the exact type of the column, so the error constants are cast to int in the
        // rows. Rows that succeed carry error 0 and rows that fail carry value 0; neither of these
        // is compared.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error");

        QTest::newRow("whole") << "42" << true << 42 << 0;
        // These two rows belong together: rounding halves upwards would give 3 for 2.5, and
        // truncating would give 3 for 3.5.
        QTest::newRow("half rounds to even, down") << "2.5" << true << 2 << 0;
        QTest::newRow("half rounds to even, up") << "3.5" << true << 4 << 0;
        QTest::newRow("negative half") << "-2.5" << true << -2 << 0;
        QTest::newRow("just above half") << "2.51" << true << 3 << 0;
        QTest::newRow("surrounding blanks") << "  7 \t" << true << 7 << 0;
        QTest::newRow("leading plus") << "+5" << true << 5 << 0;
        QTest::newRow("fraction alone") << ".6" << true << 1 << 0;
        QTest::newRow("exponent") << "1e2" << true << 100 << 0;
        QTest::newRow("lowest") << "-32768" << true << -32768 << 0;
        // The range is judged after rounding: -32768.4 becomes -32768 and fits, 32767.49 becomes
        // 32767. 32767.5 is a tie whose even neighbour is 32768, one past the top, and so
        // overflows.
        QTest::newRow("rounds onto lowest") << "-32768.4" << true << -32768 << 0;
        QTest::newRow("highest") << "32767.49" << true << 32767 << 0;
        QTest::newRow("rounds past highest") << "32767.5" << false << 0 << int(kErrOverflow);
        QTest::newRow("too large") << "40000" << false << 0 << int(kErrOverflow);
        QTest::newRow("too small") << "-32769" << false << 0 << int(kErrOverflow);
        // Well-formed numbers too big for a double must report overflow, not a type mismatch. In
        // the next row the exponent itself fits no integer type, and the answer has to be the
        // same.
        QTest::newRow("beyond double range") << "1e999" << false << 0 << int(kErrOverflow);
        QTest::newRow("exponent beyond any range") << "1e99999999999999999999" << false << 0 << int(kErrOverflow);
        // Underflow is no error: the value simply becomes 0.
        QTest::newRow("too small to tell from zero") << "1e-999" << true << 0 << 0;
        QTest::newRow("fraction with an exponent") << "2.5e1" << true << 25 << 0;
        QTest::newRow("empty") << "" << false << 0 << int(kErrTypeMismatch);
        QTest::newRow("blanks only") << "   " << false << 0 << int(kErrTypeMismatch);
        QTest::newRow("letters") << "abc" << false << 0 << int(kErrTypeMismatch);
        QTest::newRow("trailing letters") << "12abc" << false << 0 << int(kErrTypeMismatch);
        QTest::newRow("comma is no decimal separator") << "2,5" << false << 0 << int(kErrTypeMismatch);
        QTest::newRow("blank inside") << "1 2" << false << 0 << int(kErrTypeMismatch);
        QTest::newRow("sign alone") << "-" << false << 0 << int(kErrTypeMismatch);
        // C's strtod accepts both hex and "inf", so these rows hold the conversion to a narrower
        // grammar than the C library's.
        QTest::newRow("hex") << "0x10" << false << 0 << int(kErrTypeMismatch);
        QTest::newRow("infinity word") << "inf" << false << 0 << int(kErrTypeMismatch);
    }

    void toInt16()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        QFETCH(int, error);
        try {
            // The qualification is needed: inside the class the plain name means this slot, not
            // the function under test.
            const qint16 result = ampelle::toInt16(text);
            QVERIFY2(ok, qPrintable(QStringLiteral("expected an error, got %1").arg(result)));
            QCOMPARE(int(result), value);
        } catch (const Error &e) {
            // An exception on a row that should succeed fails here and shows the error's own text.
            QVERIFY2(!ok, e.what());
            QCOMPARE(e.number(), error);
            QVERIFY(!e.description().empty());
        }
    }

    void toReal_data()
    {
        // There is no error column, because toReal's failing rows all expect a type mismatch.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");

        QTest::newRow("fraction") << "97.5" << true << 97.5;
        QTest::newRow("negative with blanks") << " -0.25 " << true << -0.25;
        QTest::newRow("large whole") << "70000" << true << 70000.0;
        QTest::newRow("exponent") << "2.5E-1" << true << 0.25;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("level with a fraction") << "3.5" << true << 3.5;
        QTest::newRow("leading plus with a fraction") << "+0.75" << true << 0.75;
        QTest::newRow("fraction alone, negative") << "-.5" << true << -0.5;
        QTest::newRow("exponent with a plus") << "1.5e+2" << true << 150.0;
        QTest::newRow("comma") << "97,5" << false << 0.0;
        QTest::newRow("comma and point") << "1,000.5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "ten" << false << 0.0;
        QTest::newRow("percent sign") << "10%" << false << 0.0;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("signed exponent") << "+1.5e+2" << true << 150.0;
        QTest::newRow("tabs around") << "\t7\t" << true << 7.0;
        QTest::newRow("point alone") << "." << false << 0.0;
        QTest::newRow("exponent without digits") << "5e" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("blank inside") << "1 2" << false << 0.0;
        QTest::newRow("decimal comma") << "97,5" << false << 0.0;
        // Whole numbers take a shorter way; its ends and its neighbours.
        QTest::newRow("whole, negative, blanks") << "  -42 " << true << -42.0;
        // Leading zeros do not mean octal: 0070 is 70, not 56.
        QTest::newRow("whole, plus, leading zeros") << "+0070" << true << 70.0;
        QTest::newRow("whole, 15 digits") << "999999999999999" << true << 999999999999999.0;
        // This is 2^53 + 1, which a double cannot hold; it lies midway between two doubles and
        // rounds to the even one, 2^53. The 15-digit number above is below 2^53 and therefore
        // exact.
        QTest::newRow("whole, 16 digits") << "9007199254740993" << true << 9007199254740992.0;
        QTest::newRow("whole, exponent") << "12e2" << true << 1200.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
    }

    void toReal()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        try {
            // QCOMPARE allows doubles a small relative difference. If a row that expects an error
            // returns a value instead, it fails here when that value is not 0, and otherwise at
            // the next line.
            QCOMPARE(ampelle::toReal(text), value);
            QVERIFY(ok);
        } catch (const Error &e) {
            QVERIFY2(!ok, e.what());
            QCOMPARE(e.number(), int(kErrTypeMismatch));
        }
    }

    void hexToInt32_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint32>("value");

        QTest::newRow("six digits") << "0000ff" << true << qint32(0xff);
        QTest::newRow("upper case") << "00FF40" << true << qint32(0xff40);
        QTest::newRow("one digit") << "f" << true << qint32(15);
        // Eight digits fill all 32 bits, and the pattern is read as signed, so ffffffff is -1. A
        // ninth digit no longer fits and is a type mismatch, not an overflow.
        QTest::newRow("eight digits") << "ffffffff" << true << qint32(-1);
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("nine digits") << "123456789" << false << 0;
        QTest::newRow("not hex") << "00gg00" << false << 0;
        QTest::newRow("blank") << "00 000" << false << 0;
    }

    void hexToInt32()
    {
        QFETCH(QString, digits);
        QFETCH(bool, ok);
        QFETCH(qint32, value);
        try {
            QCOMPARE(ampelle::hexToInt32(digits), value);
            QVERIFY(ok);
        } catch (const Error &e) {
            QVERIFY2(!ok, e.what());
            QCOMPARE(e.number(), int(kErrTypeMismatch));
        }
    }

    void isColourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("colour");

        QTest::newRow("upper case") << "00FF7F" << true;
        QTest::newRow("lower case") << "a0b1c2" << true;
        QTest::newRow("five digits") << "FFFFF" << false;
        QTest::newRow("seven digits") << "FFFFFFF" << false;
        QTest::newRow("a letter past F") << "FFFFFG" << false;
        QTest::newRow("a blank") << "FFFFF " << false;
        QTest::newRow("empty") << "" << false;
        // Six characters that Unicode counts as digits, so a check built on QChar::isDigit would
        // let them through; only ASCII digits may pass.
        QTest::newRow("full-width digits") << QString::fromUtf16(u"\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10") << false;
    }

    void isColourText()
    {
        // isColourText answers with a bool for bad text as well, so there is no exception to catch
        // here.
        QFETCH(QString, text);
        QFETCH(bool, colour);
        QCOMPARE(ampelle::isColourText(text), colour);
    }

    void hoursMinutes_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("59 seconds are dropped") << qint64(59) << "0:00";
        QTest::newRow("nine minutes") << qint64(9 * 60) << "0:09";
        QTest::newRow("ten minutes exactly") << qint64(10 * 60) << "0:10";
        // Seconds are cut off, not rounded: 14339 seconds is 3:58:59 and gives 3:58. Minutes take
        // two digits, hours as many as they need.
        QTest::newRow("3:58:59") << qint64(3 * 3600 + 58 * 60 + 59) << "3:58";
        QTest::newRow("above nine hours") << qint64(11 * 3600 + 6 * 60 + 40) << "11:06";
        QTest::newRow("a day and more keeps counting hours") << qint64(26 * 3600 + 40 * 60) << "26:40";
        // The sign applies to the whole: -3720 seconds is minus 1 hour 2 minutes, written once in
        // front.
        QTest::newRow("negative") << qint64(-(3600 + 120)) << "-1:02";
        // Found by the fuzzer: the magnitude of the most negative value.
        QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << "-2562047788015215:30";
        // 9223372036854775807 seconds is 2562047788015215 hours and 1807 seconds, so 30 minutes.
        // The most negative value leaves 1808 seconds, also 30 minutes, but its magnitude does not
        // fit in a qint64.
        QTest::newRow("most positive") << std::numeric_limits<qint64>::max() << "2562047788015215:30";
    }

    void hoursMinutes()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(ampelle::hoursMinutes(seconds), text);
    }

    // The second run of this program happens under a decimal-comma locale;
    // make sure the C library really reads and writes commas there, or the
    // run would prove nothing.
    void runsInTheLocaleAsked()
    {
        // LC_ALL tells the two runs apart; in the ordinary run there is nothing to prove, so the
        // test is skipped.
        if (qEnvironmentVariable("LC_ALL") != QLatin1String("de_DE.UTF-8"))
            QSKIP("not the decimal-comma run");
        QCOMPARE(std::localeconv()->decimal_point, ",");
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 97.5);
        QCOMPARE(text, "97,5");
        // With a decimal comma, strtod stops at the point and returns 2, so a conversion built on
        // it would lose the fraction in this run.
        QCOMPARE(std::strtod("2.5", nullptr), 2.0);
    }

    void decimalText()
    {
        QCOMPARE(ampelle::decimalText(0), QStringLiteral("0"));
        QCOMPARE(ampelle::decimalText(-5), QStringLiteral("-5"));
        // Seven digits without group separators, which German formatting would put in as
        // 1.234.567.
        QCOMPARE(ampelle::decimalText(1234567), QStringLiteral("1234567"));
    }
};

// Creates a QCoreApplication, so no display is needed. On Unix its constructor adopts the locale
// from the environment, which runsInTheLocaleAsked depends on.
QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
