#include "textformat.h"

#include "data.h"
#include "frazione.h"
#include "testo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

QString plainText(long value) {
    return QString::fromStdString(bolv::Str(value));
}

double leadingValue(const QString& text) {
    return bolv::Val(text.toStdString());
}

namespace {
struct Pattern {
    int minInteger = 0;    // "0" places before the point
    int decimals = 0;      // places after the point
    int minDecimals = 0;   // "0" places after the point
    bool grouping = false; // a "," among the integer places
};

Pattern parse(const QString& pattern) {
    Pattern p;
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? pattern : pattern.left(point);
    const QString fraction = point < 0 ? QString() : pattern.mid(point + 1);
    p.minInteger = integer.count(QLatin1Char('0'));
    p.grouping = integer.contains(QLatin1Char(','));
    p.decimals = fraction.count(QLatin1Char('0')) + fraction.count(QLatin1Char('#'));
    p.minDecimals = fraction.count(QLatin1Char('0'));
    return p;
}

QString group(const QString& digits, const QLocale& locale) {
    QString out;
    const QString separator = locale.groupSeparator();
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
}

// The significant digits of a decimal text and the power of ten of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The shortest decimal text that reads back as value (2.675 is "2.675", not the 2.67499...
// that binary holds), rounded half away from zero to the significant digits its type holds
// for sure: a value computed a hair off a decimal tie (7.9499999999999993 for 7.95) reads as
// the tie. A whole value keeps all its digits.
template <class T> Decimal decimal(T value, size_t significant) {
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific)
            .ptr;
    // "d.ddde+XX".
    char* e = std::find(text, end, 'e');
    Decimal d{std::string(text, 1), 0};
    if (e - text > 2) d.digits.append(text + 2, e);
    std::from_chars(e + 1 + (e[1] == '+'), end, d.exponent);
    if (d.digits.size() > significant && std::trunc(value) != value) {
        const bool up = d.digits[significant] >= '5';
        d.digits.resize(significant);
        if (up) increment(d.digits);
        if (d.digits.size() > significant) ++d.exponent; // 9.99... became 10.0...
    }
    return d;
}

// The digits of |value| x 10^decimals rounded to a whole number, half away from zero. Empty
// for 0.
std::string scaledDigits(Decimal d, int decimals) {
    std::string& digits = d.digits;
    const long point = long{d.exponent} + 1 + decimals; // digits before the point once scaled
    if (point < 0) return {};
    if (point >= static_cast<long>(digits.size()))
        return digits == "0" ? std::string() : digits + std::string(point - digits.size(), '0');
    const bool up = digits[point] >= '5';
    digits.resize(point);
    if (up) increment(digits);
    return digits;
}

// The digits of |value|; empty for 0.
std::string magnitudeDigits(qint64 value) {
    // The magnitude in unsigned arithmetic: the smallest value has no positive counterpart.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
    return magnitude == 0 ? std::string() : std::to_string(magnitude);
}

// Digits of the whole value scaled by the pattern's decimal places, laid out by the pattern.
QString layout(const std::string& scaled, bool negative, const Pattern& p, const QLocale& locale) {
    const std::string padded =
        std::string(std::max<long>(0, p.decimals + 1 - static_cast<long>(scaled.size())), '0') +
        scaled;
    const size_t split = padded.size() - p.decimals;
    QString integer = QString::fromLatin1(padded.substr(0, split));
    while (integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    if (integer.size() < p.minInteger)
        integer = QString(p.minInteger - integer.size(), QLatin1Char('0')) + integer;
    if (p.grouping) integer = group(integer, locale);

    QString fraction = QString::fromLatin1(padded.substr(split));
    while (fraction.size() > p.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = integer;
    if (p.decimals > 0 && (p.minDecimals > 0 || !fraction.isEmpty()))
        text += locale.decimalPoint() + fraction;
    return negative && !scaled.empty() ? QLatin1Char('-') + text : text;
}
} // namespace

namespace {
template <class T>
QString formatSignificant(T value, size_t significant, const QString& pattern,
                          const QLocale& locale) {
    if (!std::isfinite(value)) return QString::number(value);
    const Pattern p = parse(pattern);
    return layout(scaledDigits(decimal(value, significant), p.decimals), value < 0, p, locale);
}
} // namespace

QString formatNumber(double value, const QString& pattern, const QLocale& locale) {
    return formatSignificant(value, 15, pattern, locale);
}

QString formatNumber(float value, const QString& pattern, const QLocale& locale) {
    return formatSignificant(value, 7, pattern, locale);
}

QString formatNumber(const bolv::Frazione& value, const QString& pattern, const QLocale& locale) {
    const Pattern p = parse(pattern);
    const qint64 scaled = value.arrotondata(p.decimals);
    return layout(magnitudeDigits(scaled), scaled < 0, p, locale);
}

QString formatInteger(qint64 value, const QString& pattern, const QLocale& locale) {
    const Pattern p = parse(pattern);
    const std::string digits = magnitudeDigits(value);
    return layout(digits.empty() ? digits : digits + std::string(p.decimals, '0'), value < 0, p,
                  locale);
}

QString formatText(const QString& text, const QString& pattern, const QLocale& locale) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? formatNumber(value, pattern, locale) : text;
}

QString formatDate(const bolv::Data& date, const QString& pattern, const QLocale& locale) {
    static const QString weekday = QStringLiteral("ddd ");
    if (!pattern.startsWith(weekday))
        return QString::fromStdString(bolv::formatodata(date, pattern.toStdString()));
    // giornosettimana counts from Sunday = 1; QLocale from Monday = 1.
    const int qtDay = (date.giornosettimana() + 5) % 7 + 1;
    return locale.dayName(qtDay, QLocale::ShortFormat) + QLatin1Char(' ') +
           QString::fromStdString(bolv::formatodata(date, pattern.mid(4).toStdString()));
}

} // namespace platform
