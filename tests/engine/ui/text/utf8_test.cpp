/*
 * Decodes valid and broken byte strings with DecodeUtf8 and compares the characters. A table fixes
 * how many replacement characters each kind of error gives, and a second test tries all 65536
 * pairs of bytes for bounds.
 */
#include "engine/ui/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr char32_t R = kReplacementCharacter;

TEST(Utf8, DecodesCharactersAndReplacesEachBrokenSequence) {
    // A sequence that starts well but is cut short gives one replacement: E4 B8 before x gives R,
    // x. Bytes that can never form a character are replaced one by one: E0 80 AF gives three.
    const struct {
        const char* name;
        // A std::string keeps its length, so the zero byte in one case does not end it.
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"ascii", "abc", U"abc"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE4\xB8\xAD", U"\u4E2D"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"embedded zero", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"invalid byte", "\xFF", {R}},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', R, U'b'}},
        {"cut short at the end", "x\xC3", {U'x', R}},
        {"cut short before ascii", "\xE4\xB8x", {R, U'x'}},
        {"overlong two bytes", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above the last code point", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead byte never used", "\xF5\x80", {R, R}},
        {"valid after broken", "\xE4\xB8\xC3\xA9", {R, U'\u00E9'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
    }
}

TEST(Utf8, EveryPairOfBytesDecodesWithinBounds) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const char bytes[] = {static_cast<char>(a), static_cast<char>(b)};
            // The array has no terminating zero, so its length must be given.
            const std::u32string decoded = DecodeUtf8(std::string_view(bytes, 2));
            ASSERT_GE(decoded.size(), 1u) << a << " " << b;
            ASSERT_LE(decoded.size(), 2u) << a << " " << b;
            for (const char32_t c : decoded) ASSERT_LE(c, 0x10FFFFu);
        }
    }
}

}  // namespace
}  // namespace engine
