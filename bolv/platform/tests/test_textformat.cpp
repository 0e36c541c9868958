// Number and date text in the Italian locale, and the fixed-pitch column layout.
#include "data.h"
#include "frazione.h"
#include "textcolumns.h"
#include "textformat.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every case formats with this locale unless it names another, so expected texts group thousands
// with "." and put "," before decimals.
const QLocale italiano(QLocale::Italian, QLocale::Italy);

// A blank takes the place of the minus sign for zero and positive values: 12 gives " 12", -3 gives
// "-3".
TEST(TextFormat, PlainTextHasLeadingBlankUnlessNegative) {
    EXPECT_EQ(plainText(12), QStringLiteral(" 12"));
    EXPECT_EQ(plainText(0), QStringLiteral(" 0"));
    EXPECT_EQ(plainText(-3), QStringLiteral("-3"));
}

// plainText and leadingValue pass straight to bolv::Str and bolv::Val. These cases expect leading
// blanks skipped, reading to stop at the first character that cannot go on with the number, and 0
// when no number begins the text.
TEST(TextFormat, LeadingValueReadsTheNumberATextBeginsWith) {
    struct Caso {
        const char* testo;
        double valore;
    } casi[] = {{"  12abc", 12}, {"abc", 0}, {"", 0}, {" 3.5", 3.5}, {"-7 x", -7}, {" 95", 95}};
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(leadingValue(QString::fromUtf8(c.testo)), c.valore) << c.testo;
}

// A "0" before the point is a place always written and a "#" one written only when needed, so 0
// gives "" with "#,###" but "0" with "#,##0". Places after the point count both signs, and
// trailing zeros drop down to the number of "0"s. Ties round half away from zero, and a result
// that rounds to all zeros gets no sign, because layout adds "-" only to non-empty scaled digits.
TEST(TextFormat, NumberPatternsInItalian) {
    struct Caso {
        double valore;
        const char* schema;
        const char* atteso;
    } casi[] = {
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "00", "00"},
        {7, "#0", "7"},
        {0, "#0", "0"},
        {1234567, "#,###", "1.234.567"},
        {0, "#,###", ""},
        {528000, "###,###,###", "528.000"},
        {999, "###,###,###", "999"},
        {0, "#,##0", "0"},
        {12345, "#,##0", "12.345"},
        {3.14159, "##0.00", "3,14"},
        {0.5, "##0.00", "0,50"},
        {2.675, "##0.00", "2,68"}, // half away from zero, not the binary value
        {1234.5, "#,##0.00", "1.234,50"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {99.95, "##0.0", "100,0"},
        {2.5, "#0", "3"},
        {-2.5, "#0", "-3"},
        {-0.001, "##0.00", "0,00"}, // rounds to zero: no sign
    };
    // Example: 99.95 with "##0.0" reads as digits "9995", exponent 1. Scaling to one decimal keeps
    // 1+1+1 = 3 digits, and the next digit '5' rounds "999" up to "1000". The integer part is
    // "100" and the kept zero is "0", giving "100,0".
    for (const Caso& c : casi)
        EXPECT_EQ(formatNumber(c.valore, QString::fromUtf8(c.schema), italiano),
                  QString::fromUtf8(c.atteso))
            << c.valore << " " << c.schema;
}

// Every digit of a large value, the ties of its decimal text, in both locales.
TEST(TextFormat, NumberTextIsTheShortestDecimalTextRounded) {
    // The C locale groups with "," and uses "." as the decimal point, the reverse of italiano.
    const QLocale c = QLocale::c();
    struct Caso {
        double valore;
        const char* schema;
        const QLocale& locale;
        const char* atteso;
    } casi[] = {
        {600000000000, "#,##0", italiano, "600.000.000.000"},
        {582000000000, "#,###", italiano, "582.000.000.000"},
        {2000000000000, "#,##0", italiano, "2.000.000.000.000"},
        {5720645481903, "#,##0", italiano, "5.720.645.481.903"},
        {600000000000, "#,##0", c, "600,000,000,000"},
        {1e22, "#,##0", italiano, "10.000.000.000.000.000.000.000"},
        {123456789012.345, "#,##0.00", italiano, "123.456.789.012,35"},
        {123456789012.345, "#,##0.00", c, "123,456,789,012.35"},
        {-600000000000.5, "#,##0", italiano, "-600.000.000.001"},
        {0.96242012494952, "0.0000000000", italiano, "0,9624201249"},
        {2.675, "##0.00", c, "2.68"},
        {1389.25, "##0.0", italiano, "1389,3"},
        {9.995, "#0.00", italiano, "10,00"},
        {0.125, "0.00", italiano, "0,13"},
        {-0.125, "0.00", italiano, "-0,13"},
        {0.5, "#,###", italiano, "1"},
        {0.4, "#,###", italiano, ""},
        {1e-7, "0.0000000000", italiano, "0,0000001000"},
        {5e-324, "0.00", italiano, "0,00"},
        // A hair off a tie in binary, a tie in the 15 digits a double holds for sure.
        {25.95 - 18.0, "######0.0", italiano, "8,0"},                       // 7.9499999999999993
        {27708285.0 / 6000 * 100, "#0.0", italiano, "461804,8"},            // 461804.74999999994
        {37.5 * 0.97 / 10, "#,###.00", italiano, "3,64"},                   // 3.6374999999999997
        {1 - 0x1p-53, "0.0", italiano, "1,0"},                              // 0.9999999999999999
        {0.124999999999999, "0.00", italiano, "0,12"},                      // 15 digits: kept
        {12345678901234567.0, "#,##0", italiano, "12.345.678.901.234.568"}, // whole: every digit
    };
    // Example: 25.95 - 18.0 is 7.9499999999999993, whose shortest text has 17 digits. The value is
    // not whole, so it is cut to 15, and the 16th digit '9' rounds it to "795000000000000". Scaled
    // to one decimal, the third digit '5' rounds "79" to "80", giving "8,0". 12345678901234567.0
    // is whole, so all digits of its double 12345678901234568 are kept.
    for (const Caso& k : casi)
        EXPECT_EQ(formatNumber(k.valore, QString::fromUtf8(k.schema), k.locale).toStdString(),
                  k.atteso)
            << k.valore << " " << k.schema << " " << k.locale.name().toStdString();
}

// A ratio of whole numbers rounds exactly: a tie half away from zero, however far the nearest
// double falls from it.
TEST(TextFormat, FractionRoundsExactly) {
    // Each ratio is a numerator and denominator pair. Its rounding comes from
    // arrotondata(decimals) as a whole qint64, so no double stands between the ratio and its tie.
    struct Caso {
        bolv::Frazione valore;
        const char* schema;
        const char* atteso;
    } casi[] = {
        {{13, 20}, "######0.0", "0,7"}, // 18.65 - 18 in binary: 0.6499999999999986
        {{-13, 20}, "######0.0", "-0,7"},
        {{-1, 20}, "######0.0", "-0,1"},
        {{-1, 40}, "######0.0", "0,0"}, // rounds to zero: no sign
        {{0, 1}, "######0.0", "0,0"},
        {{0, 1}, "#,###", ""},
        {{801, 8}, "#######0.00", "100,13"},
        {{2, 3}, "0.00", "0,67"},
        {{1234567, 2}, "#,##0.00", "617.283,50"},
        {{-5, 2}, "#0", "-3"},
        {{999999, 10000}, "##0.0", "100,0"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(formatNumber(c.valore, QString::fromUtf8(c.schema), italiano).toStdString(),
                  c.atteso)
            << c.valore.numeratore << "/" << c.valore.denominatore << " " << c.schema;
}

// A single-precision value rounds its own text (at most 7 digits), not the double it widens to.
TEST(TextFormat, SinglePrecisionTextIsItsOwnShortestText) {
    // Float values take the 7-digit path. 7/40 as a float has the shortest text "0.175", so the
    // tie rounds up to "0,18", while its widened double 0.17499999701976776 would give "0,17".
    struct Caso {
        float valore;
        const char* schema;
        const char* atteso;
    } casi[] = {
        {7.0f / 40.0f, "##0.00", "0,18"}, // 0.175, as a double 0.17499999701976776
        {2.675f, "##0.00", "2,68"},           {1389.25f, "##0.0", "1389,3"},
        {250.0f / 3.0f, "##0.00", "83,33"},   // 83.333336: 7 digits 83.33334
        {16777216.0f, "#,##0", "16.777.216"}, // whole: every digit
        {-7.0f / 40.0f, "##0.00", "-0,18"},   {0.0f, "##0.00", "0,00"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(formatNumber(c.valore, QString::fromUtf8(c.schema), italiano).toStdString(),
                  c.atteso)
            << c.valore << " " << c.schema;
}

// formatInteger works on the qint64's own digits, adding one "0" per decimal place: 1234 with
// "#,##0.00" becomes "123400", laid out as "1.234,00". INT64_MIN needs the unsigned negation in
// magnitudeDigits, since its magnitude has no qint64.
TEST(TextFormat, IntegerPatternsDigitForDigit) {
    struct Caso {
        qint64 valore;
        const char* schema;
        const char* atteso;
    } casi[] = {
        {600000000000, "#,##0", "600.000.000.000"},
        {600000000000000001, "#,##0", "600.000.000.000.000.001"}, // no double holds it
        {INT64_MAX, "#,##0", "9.223.372.036.854.775.807"},
        {INT64_MIN, "#,##0", "-9.223.372.036.854.775.808"},
        {-242, "#,###", "-242"},
        {0, "#,###", ""},
        {0, "#,##0", "0"},
        {5, "00", "05"},
        {1234, "#,##0.00", "1.234,00"},
        {528000, "###,###,###", "528.000"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(formatInteger(c.valore, QString::fromUtf8(c.schema), italiano).toStdString(),
                  c.atteso)
            << c.valore << " " << c.schema;
    // This checks that the group separator comes from the locale passed in, not from the pattern's
    // ",".
    EXPECT_EQ(formatInteger(1234567, QStringLiteral("#,###"), QLocale::c()), "1,234,567");
}

TEST(TextFormat, TextThatIsANumberIsFormattedOtherTextKept) {
    EXPECT_EQ(formatText(QStringLiteral(" 7"), QStringLiteral("00"), italiano), "07");
    EXPECT_EQ(formatText(QStringLiteral("Bari"), QStringLiteral("00"), italiano), "Bari");
}

// Without a leading "ddd " the pattern goes whole to bolv::formatodata. With it, the locale names
// the weekday after mapping giornosettimana's Sunday = 1 to QLocale's Monday = 1 by (day + 5) % 7
// + 1: Saturday, 7, gives 12 % 7 + 1 = 6.
TEST(TextFormat, DatePatternsInItalian) {
    const bolv::Data d{2023, 12, 30}; // a Saturday
    EXPECT_EQ(formatDate(d, QStringLiteral("dd.mm.yyyy"), italiano), "30.12.2023");
    EXPECT_EQ(formatDate(d, QStringLiteral("dd.mm.yy"), italiano), "30.12.23");
    EXPECT_EQ(formatDate(d, QStringLiteral("ddd dd.mm.yyyy"), italiano), "sab 30.12.2023");
    EXPECT_EQ(formatDate({1939, 1, 7}, QStringLiteral("dd.mm.yyyy"), italiano), "07.01.1939");
    EXPECT_EQ(formatDate({2001, 3, 4}, QStringLiteral("dd.mm.yy"), italiano), "04.03.01");
}

// tab(n) pads with blanks so the next text starts at column n, counted from 1. Once the line
// reaches column n, the text moves to a new line padded to n, here nine blanks before "x" at
// column 10.
TEST(TextColumns, TabPadsOrContinuesOnTheNextLine) {
    TextColumns t;
    t.tab(0); // below 1 means column 1
    t.write(QStringLiteral("ab"));
    t.tab(5);
    t.write(QStringLiteral("cdefgh")); // reaches column 10
    t.tab(10);                         // already used: next line
    t.write(QStringLiteral("x"));
    t.tab(11); // the column right after the text: nothing to pad
    t.write(QStringLiteral("y"));
    t.newLine();
    EXPECT_EQ(t.lines(),
              QStringList({QStringLiteral("ab  cdefgh"), QStringLiteral("         xy")}));
}

} // namespace
} // namespace platform
