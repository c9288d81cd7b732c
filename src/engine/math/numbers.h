// Number text for players and files, independent of the locale: fixed and pattern formats, round-trip
// floats, strict parsing and composite messages.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A malformed pattern or composite format; the message says what and where.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Formats round the shortest text that reads back as the value, halves away from zero: 1.005f with 2
// decimals is "1.01" and 2.5f with none is "3". A value that rounds to zero has no minus sign. NaN and
// infinities are "NaN", "Infinity" and "-Infinity".

// Exactly decimals digits after the point (none and no point for 0): FormatFixed(3.14159f, 2) is "3.14".
std::string FormatFixed(float value, int decimals);
// A digit pattern between optional literal text: '0' is a digit always shown, '#' a digit shown when
// significant, '.' the point (left out when no digit follows it: "0." gives "60"), ',' between integer
// digits groups thousands ("#,##0"). "%", ";", quotes and backslashes throw FormatError, as does a
// pattern without digits.
std::string FormatPattern(float value, std::string_view pattern);
// The shortest text that ParseFloat reads back as the same float: "0.1", "100", "1E+20".
std::string FormatFloat(float value);
// "True" or "False".
inline std::string FormatBool(bool value) { return value ? "True" : "False"; }

// The whole text as a 32-bit integer, with an optional sign; nothing for empty text, a lone sign,
// spaces, other characters or overflow.
std::optional<int> ParseInt(std::string_view text);
// The whole text as a float in plain or exponent form, or "Infinity" / "NaN"; nothing for empty text,
// spaces, other characters or a value the float range cannot hold (1e39, 1e-50).
std::optional<float> ParseFloat(std::string_view text);

// Replaces {0}, {1}, ... with the arguments; "{{" and "}}" stand for braces. Throws FormatError for an
// unclosed or lone brace, a bad or out-of-range index, and for width or format parts ("{0,5}", "{0:F2}"),
// which string arguments do not take: format numbers first.
std::string FormatComposite(std::string_view format, std::span<const std::string_view> args);
inline std::string FormatComposite(std::string_view format, std::initializer_list<std::string_view> args) {
    return FormatComposite(format, std::span<const std::string_view>(args.begin(), args.size()));
}
std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

}  // namespace engine
