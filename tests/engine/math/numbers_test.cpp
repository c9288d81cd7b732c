/*
 * Checks how numbers become text and text becomes numbers, and how messages are put together from
 * arguments. Formatting is compared character for character. The integer and float parsers return
 * an empty optional for refused text, whereas faulty patterns and composite formats throw
 * FormatError. A sweep over float bit patterns ties FormatFloat and ParseFloat together as exact
 * inverses for non-zero finite values.
 */
#include "engine/math/numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Halves round away from zero, and they are judged on the short decimal form, not the binary
// value: 1.005f is stored slightly below 1.005, yet gives 1.01. A minus sign is dropped when the
// result rounds to zero, but -0.05 to one place keeps it as -0.1. Negative decimal counts act as
// 0.
TEST(Numbers, FormatsFixedDecimals) {
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {3.14159f, 2, "3.14"},
        {2.5f, 0, "3"},
        {-2.5f, 0, "-3"},
        {0.5f, 0, "1"},
        {0.4f, 0, "0"},
        {0.125f, 2, "0.13"},
        {1.005f, 2, "1.01"},
        {9.995f, 2, "10.00"},
        {-0.001f, 2, "0.00"},
        {-0.0f, 1, "0.0"},
        {0.0f, 0, "0"},
        {1234567.0f, 0, "1234567"},
        {123.456f, 5, "123.45600"},
        {1e-10f, 3, "0.000"},
        {0.05f, 1, "0.1"},
        {-0.05f, 1, "-0.1"},
        {1e20f, 1, "100000000000000000000.0"},
        {7.0f, -3, "7"},
        {kNan, 2, "NaN"},
        {-kInf, 2, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    }
}

// A 0 always prints a digit, while a # prints one only if needed, so 0 as "#" is empty and 0.5 as
// "#.##" is ".5". Rounding may add a digit: 999.96 gives 1000.0. Points and commas outside the
// number part are plain text, as in "3 m." and "Total, 4".
TEST(Numbers, FormatsPatterns) {
    const struct {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {60.0f, "0.", "60"},
        {60.5f, "0.", "61"},
        {1.5f, "0", "2"},
        {0.0f, "#", ""},
        {7.0f, "#", "7"},
        {3.14159f, "0.00", "3.14"},
        {3.1f, "0.0#", "3.1"},
        {3.146f, "0.0#", "3.15"},
        {3.0f, "0.##", "3"},
        {1234567.0f, "#,##0", "1,234,567"},
        {123.0f, "#,##0", "123"},
        {-1234.5f, "#,##0.0", "-1,234.5"},
        {5.0f, "00", "05"},
        {0.5f, "#.##", ".5"},
        {0.5f, "0.0", "0.5"},
        {-0.004f, "0.00", "0.00"},
        {12.3f, "Score: 0", "Score: 12"},
        {42.0f, "x0 pts", "x42 pts"},
        {2.5f, "0", "3"},
        {999.96f, "0.0", "1000.0"},
        {3.0f, "0 m.", "3 m."},
        {4.0f, "Total, 0", "Total, 4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " as \"" << c.pattern << '"';
    }
    // Refused are patterns with no digit place, a second point, text between digits, commas
    // without digits on both sides, and placeholders in the wrong order: # may not follow 0 before
    // the point, nor 0 follow # after it. Special characters such as % and ; are refused too, not
    // printed as text.
    for (const char* bad :
         {"", "abc", "0%", "0;0", "0.0.0", "0x0", "'0'", "0\\0", ",0", "0,", "0#", "0.#0"}) {
        EXPECT_THROW(FormatPattern(1.0f, bad), FormatError) << '"' << bad << '"';
    }
}

// The text uses just enough digits to identify the float, so a third needs 0.33333334. Exponents
// carry a sign and at least two digits. Negative zero loses its sign.
TEST(Numbers, FloatsReadBackExactly) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {100.0f, "100"},
        {1e20f, "1E+20"},
        {1.5e-7f, "1.5E-07"},
        {-2.5f, "-2.5"},
        {16777216.0f, "16777216"},
        {0.0001f, "0.0001"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {kInf, "Infinity"},
        {1.0f / 3.0f, "0.33333334"},
        {3.4028235e38f, "3.4028235E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
    EXPECT_EQ(FormatFloat(kNan), "NaN");
    // NaN is unequal even to itself, so only isnan can confirm the round trip.
    EXPECT_TRUE(std::isnan(*ParseFloat(FormatFloat(kNan))));

    // Bit patterns spread over the whole float range, subnormals included.
    for (uint32_t bits = 1; bits < 0x7F800000u; bits += 0x00012345u) {
        for (const uint32_t sign : {0u, 0x80000000u}) {
            const float value = std::bit_cast<float>(bits | sign);
            const auto back = ParseFloat(FormatFloat(value));
            ASSERT_TRUE(back) << FormatFloat(value);
            // Comparing bits demands the very same float, with no tolerance.
            ASSERT_EQ(std::bit_cast<uint32_t>(*back), bits | sign) << FormatFloat(value);
        }
    }
}

// The whole text must be a number, with no spaces, fraction, exponent or hex prefix. The lowest
// int is its own row because its magnitude, 2147483648, does not fit in a positive int; one step
// beyond either limit is refused, not wrapped.
TEST(Numbers, ParsesIntsStrictly) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1.5", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"\xD9\xA1", std::nullopt},
    };
    // Comparing optionals keeps a refused text distinct from a parsed 0.
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

// Digits on one side of the point are enough, but a lone point or an exponent without digits is
// not. "1e39" exceeds the float range and is refused, although "Infinity" spelled out is accepted.
TEST(Numbers, ParsesFloatsStrictly) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.5", 1.5f},          {"-0.25", -0.25f},     {"+3", 3.0f},
        {"1e3", 1000.0f},       {"1E-3", 0.001f},      {".5", 0.5f},
        {"7.", 7.0f},           {"Infinity", kInf},    {"-Infinity", -kInf},
        {"0.1", 0.1f},          {"", std::nullopt},    {"+", std::nullopt},
        {"-", std::nullopt},    {" 1", std::nullopt},  {"1 ", std::nullopt},
        {"1e39", std::nullopt}, {"1,5", std::nullopt}, {"0x1p3", std::nullopt},
        {"--1", std::nullopt},  {"+-1", std::nullopt}, {"abc", std::nullopt},
        {".", std::nullopt},    {"1e", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
}

// Doubled braces stand for one literal brace, so "{{{0}}}" reads as a brace, argument 0 and a
// brace. Arguments may be repeated, reordered or left unused.
TEST(Numbers, ComposesMessages) {
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"{0} of {1}", "3 of 5"},
        {"{1}/{0}", "5/3"},
        {"{0}{0}", "33"},
        {"{{0}}", "{0}"},
        {"}}{0}{{", "}3{"},
        {"no arguments", "no arguments"},
        {"", ""},
        {"{1} left", "5 left"},
        {"{{{0}}}", "{3}"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatComposite(c.format, {"3", "5"}), c.text) << c.format;
    // Inserted text is not scanned again, so an argument holding "%d" comes out unchanged.
    EXPECT_EQ(FormatComposite("%s %n {0}", {"%d"}), "%s %n %d") << "printf directives are plain text";
    EXPECT_EQ(FormatComposite("{1}{0}", std::vector<std::string>{"a", "b"}), "ba");
    EXPECT_EQ(FormatBool(true), "True");
    EXPECT_EQ(FormatBool(false), "False");
}

// Each fault has its own wording, so the test can tell the causes apart. The twenty-digit index
// does not fit in 64 bits and must be reported as out of range, not wrap round to a small valid
// one.
TEST(Numbers, RejectsMalformedComposites) {
    const struct {
        const char* format;
        const char* says;
    } cases[] = {
        {"{", "never closed"},
        {"{0", "never closed"},
        {"}", "lone"},
        {"a } b", "lone"},
        {"{}", "index"},
        {"{a}", "index"},
        {"{-1}", "index"},
        {"{ 0}", "index"},
        {"{0,5}", "width or format"},
        {"{0:F2}", "width or format"},
        {"{2}", "out of range"},
        {"{99999999999999999999}", "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            FormatComposite(c.format, {"a", "b"});
            // Reached only if nothing was thrown; without it an accepted format would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
            // The message must quote the faulty format so that its source can be found.
            EXPECT_NE(std::string(error.what()).find(c.format), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
