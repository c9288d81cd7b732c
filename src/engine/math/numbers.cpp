/*
 * Turns floats into text and text into numbers with no use of the locale. Formatting goes through
 * one path: ShortestDecimal splits the value into digits and a point position, RoundTo shortens
 * the digits, and Render lays them out as a NumberLayout asks. FormatFixed and FormatFloat fill
 * that layout themselves, while FormatPattern gets it from ParseLayout. Working on decimal digits
 * avoids the binary error that scaling and rounding a float would add. Parsing relies on
 * std::from_chars and accepts a text only when all of it is consumed.
 */
#include "engine/math/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace engine {

namespace {

// A finite value as decimal digits: value = 0.digits x 10^point, so point digits stand before the point.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; "0" for zero
    int point = 0;
};

// Takes the digits from the scientific form: 0.05f prints as "5e-02", giving digits "5" and point
// -1. The value must be finite, because "inf" and "nan" have no exponent to read; callers test
// SpecialText first.
Decimal ShortestDecimal(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    Decimal d;
    size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    int exponent = 0;
    // from_chars rejects a leading '+', so the one in "e+02" is stepped over.
    std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Scientific form has one digit before its point, while Decimal has none, hence the extra 1.
    d.point = exponent + 1;
    return d;
}

bool IsZero(const Decimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

// Keeps fractionDigits digits after the point, rounding halves away from zero.
void RoundTo(Decimal& d, int fractionDigits) {
    // The number of leading digits that survive. 0.05 kept to one decimal has point -1, so keep is
    // 0 and its first digit alone decides the rounding.
    const int keep = d.point + fractionDigits;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least one place beyond the rounding digit, so the value is below
    // half a unit and becomes zero.
    if (keep < 0) {
        d.digits = "0";
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through trailing nines: 9.96 to one decimal keeps "99", which turns into "00".
        for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // The carry ran off the front, so a new leading digit moves the point: "00" becomes
            // "100" with point 2, which is 10.0. With keep at 0 the same step turns 0.06 into 0.1.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    if (d.digits.empty()) d.digits = "0";
}

// The digit at position p counted from the point: 0 is the units, -1 the first decimal.
char DigitAt(const Decimal& d, int p) {
    const int index = d.point - 1 - p;
    // Positions outside the stored digits are zeros, which supplies both padding and the end of
    // large values: 100 is stored as just "1" with point 3.
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<size_t>(index)];
}

// How many digits Render shows. minFraction must not exceed maxFraction; digits between the two
// appear only up to the last nonzero one.
struct NumberLayout {
    int minInteger = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouping = false;
};

std::optional<std::string> SpecialText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    return std::nullopt;
}

std::string Render(float value, const NumberLayout& layout) {
    if (auto special = SpecialText(value)) return *special;
    Decimal d = ShortestDecimal(value);
    RoundTo(d, layout.maxFraction);
    std::string out;
    // Tested after rounding, so -0.004 with two decimals gives "0.00".
    if (d.negative && !IsZero(d)) out += '-';

    // A value below 1 has a point of 0 or less, so minInteger alone sets its integer digits; with
    // 0 there, 0.5 starts directly at the point.
    const int integerDigits = std::max(layout.minInteger, IsZero(d) ? 0 : d.point);
    for (int p = integerDigits - 1; p >= 0; --p) {
        out += DigitAt(d, p);
        // p counts the integer digits still to come, so 1234567 gets commas after p = 6 and p = 3:
        // "1,234,567".
        if (layout.grouping && p > 0 && p % 3 == 0) out += ',';
    }
    int fraction = layout.maxFraction;
    while (fraction > layout.minFraction && DigitAt(d, -fraction) == '0') --fraction;
    if (fraction > 0) {
        out += '.';
        for (int p = 1; p <= fraction; ++p) out += DigitAt(d, -p);
    }
    return out;
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// Reads the digit part that FormatPattern cut out, made up of '0', '#', ',' and '.' alone; the
// whole pattern is passed just for the error messages. "#,##0.0#" gives minInteger 1, minFraction
// 1, maxFraction 2 and grouping.
NumberLayout ParseLayout(std::string_view number, std::string_view pattern) {
    NumberLayout layout;
    // The default of 1 would force a units digit even for a pattern such as "#.##".
    layout.minInteger = 0;
    const size_t dot = number.find('.');
    const std::string_view integer = number.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : number.substr(dot + 1);
    if (fraction.find('.') != std::string_view::npos) {
        throw FormatError(fmt::format("number pattern \"{}\" has two points", pattern));
    }
    for (size_t i = 0; i < integer.size(); ++i) {
        if (integer[i] == ',') {
            if (i + 1 == integer.size() || i == 0) {
                throw FormatError(
                    fmt::format("number pattern \"{}\": ',' must stand between digits", pattern));
            }
            // The comma's place does not matter: groups are three digits wide wherever it stands.
            layout.grouping = true;
        } else if (integer[i] == '0') {
            ++layout.minInteger;
        } else if (layout.minInteger > 0) {
            // "0#" would show a digit before an optional one.
            throw FormatError(fmt::format("number pattern \"{}\": '#' after '0' before the point", pattern));
        }
    }
    for (const char c : fraction) {
        if (c == ',') throw FormatError(fmt::format("number pattern \"{}\": ',' after the point", pattern));
        // maxFraction runs ahead of minFraction once a '#' has been seen, so a '0' after that
        // would demand a digit behind an optional one.
        if (c == '0' && layout.maxFraction > layout.minFraction) {
            throw FormatError(fmt::format("number pattern \"{}\": '0' after '#' after the point", pattern));
        }
        if (c == '0') ++layout.minFraction;
        ++layout.maxFraction;
    }
    return layout;
}

}  // namespace

std::string FormatFixed(float value, int decimals) {
    NumberLayout layout;
    // A negative count acts as 0, and the upper limit bounds the length of the output.
    layout.minFraction = layout.maxFraction = std::clamp(decimals, 0, 99);
    return Render(value, layout);
}

// Splits the pattern into prefix, digits and suffix, and copies the outer two unchanged. Render
// writes the minus sign, so it follows the prefix: -5 under "x0" is "x-5".
std::string FormatPattern(float value, std::string_view pattern) {
    const size_t bad = pattern.find_first_of("%;\\'\"");
    if (bad != std::string_view::npos) {
        throw FormatError(fmt::format("number pattern \"{}\": '{}' is not supported", pattern, pattern[bad]));
    }
    const auto isNumberChar = [](char c) { return IsPlaceholder(c) || c == '.' || c == ','; };
    size_t begin = 0;
    // The digits start at the first placeholder, or at a point or comma right before one.
    const auto startsDigits = [&](size_t i) {
        return IsPlaceholder(pattern[i]) || ((pattern[i] == '.' || pattern[i] == ',') &&
                                             i + 1 < pattern.size() && IsPlaceholder(pattern[i + 1]));
    };
    while (begin < pattern.size() && !startsDigits(begin)) ++begin;
    // Takes in trailing points and commas as well, so "0, left" has the digit part "0,", which
    // ParseLayout rejects.
    size_t end = begin;
    while (end < pattern.size() && isNumberChar(pattern[end])) ++end;
    const std::string_view prefix = pattern.substr(0, begin);
    const std::string_view number = pattern.substr(begin, end - begin);
    const std::string_view suffix = pattern.substr(end);
    if (number.find_first_of("0#") == std::string_view::npos) {
        throw FormatError(fmt::format("number pattern \"{}\" has no '0' or '#'", pattern));
    }
    if (suffix.find_first_of("0#") != std::string_view::npos) {
        throw FormatError(fmt::format("number pattern \"{}\" has text inside its digits", pattern));
    }
    std::string out(prefix);
    out += Render(value, ParseLayout(number, pattern));
    out += suffix;
    return out;
}

std::string FormatFloat(float value) {
    if (auto special = SpecialText(value)) return *special;
    const Decimal d = ShortestDecimal(value);
    if (IsZero(d)) return "0";
    const int exponent = d.point - 1;
    // Plain digits serve from 0.00001 up to below 1E+15; beyond that the exponent form avoids long
    // runs of zeros.
    if (exponent >= -5 && exponent < 15) {
        NumberLayout layout;
        // Just enough decimals for every stored digit, so Render's rounding drops nothing: 0.125
        // has three digits and point 0, giving 3.
        layout.maxFraction = std::max(0, static_cast<int>(d.digits.size()) - d.point);
        return Render(value, layout);
    }
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

std::optional<int> ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a '-' itself, so without this test "+-5" would be read as -5.
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer test refuses leftovers such as the "x" in "12x", which from_chars alone would
    // accept.
    if (error != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Bars only a second sign, since a float may go on with a point or a word, as in "+.5".
        if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    float value = 0.0f;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Copies the text in one pass. Arguments go straight to the output and are not scanned again, so
// braces inside them stay literal.
std::string FormatComposite(std::string_view format, std::span<const std::string_view> args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError(fmt::format("format \"{}\": lone '}}' at {}", format, i));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Doubled braces are tested before an item is looked for, so "{{0}}" gives "{0}" and uses
        // no argument.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            throw FormatError(fmt::format("format \"{}\": '{{' at {} is never closed", format, i));
        }
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const size_t digits = item.find_first_not_of("0123456789");
        // An empty item needs its own test: the search finds no non-digit in it and returns npos,
        // just as it does for a valid index.
        if (digits == 0 || item.empty()) {
            throw FormatError(
                fmt::format("format \"{}\": '{{{}}}' at {} needs an argument index", format, item, i));
        }
        if (digits != std::string_view::npos) {
            throw FormatError(
                fmt::format("format \"{}\": '{{{}}}' at {} has a width or format part, which "
                            "string arguments do not take",
                            format, item, i));
        }
        size_t index = 0;
        const auto [ptr, error] = std::from_chars(item.data(), item.data() + item.size(), index);
        // from_chars reports an index too large for size_t, which is then refused like one past
        // the arguments.
        if (error != std::errc{} || index >= args.size()) {
            throw FormatError(fmt::format("format \"{}\": index {} at {} is out of range for {} argument{}",
                                          format, item, i, args.size(), args.size() == 1 ? "" : "s"));
        }
        out += args[index];
        // Continues after the closing brace, so in "{0}}}" the last two braces are read as one
        // literal '}'.
        i = close;
    }
    return out;
}

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args) {
    // The views borrow the caller's strings and are needed only during the call; the result owns
    // its text.
    const std::vector<std::string_view> views(args.begin(), args.end());
    return FormatComposite(format, std::span<const std::string_view>(views));
}

}  // namespace engine
