/*
 * Checks the helpers for trimming, splitting, ordering and lowering text, and for prefixes,
 * suffixes and byte order marks. Text is UTF-8 held in plain strings, so a trimmed space may be
 * several bytes long and has to go as a whole. The two splitters follow opposite rules: Split
 * keeps empty pieces, SplitAtAnyDroppingEmpty discards them.
 */
#include "engine/math/text.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Text, TrimsAsciiAndUnicodeSpace) {
    const struct {
        // Some literals are broken after an escape because \x takes in every hex digit that
        // follows: \xA0 and a letter a in one literal would read as a single number too large for
        // a byte.
        std::string_view text, trimmed;
    } cases[] = {
        {"  a  ", "a"},
        {"\t\na b\r\n", "a b"},
        {"\xC2\xA0"
         "a\xE3\x80\x80",
         "a"},  // no-break and ideographic spaces
        {"\xE2\x80\x83\xE2\x80\xAF"
         "x\xE2\x80\x89",
         "x"},                      // em, narrow no-break, thin
        {"\xC3\xA9 ", "\xC3\xA9"},  // a letter that is not space survives
        {"\xE2\x80\x8B"
         "a",
         "\xE2\x80\x8B"
         "a"},  // zero width space is not white space
        {"", ""},
        {" \xC2\xA0 ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << '"' << c.text << '"';
    EXPECT_EQ(TrimStart("  a  "), "a  ");
    EXPECT_EQ(TrimEnd("  a  "), "  a");
}

TEST(Text, SplitsKeepingEmptyPieces) {
    const struct {
        std::string_view text, separator;
        // Each separator found adds one piece, so "a::b::" gives three, the last one empty, and
        // empty text gives one empty piece. An empty separator matches nowhere and leaves the text
        // whole.
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,,b", ",", {"a", "", "b"}},    {"", ",", {""}},       {",", ",", {"", ""}},
        {"a::b::", "::", {"a", "b", ""}}, {"abc", ",", {"abc"}}, {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text, c.separator), c.pieces) << '"' << c.text << '"';
}

TEST(Text, SplitsAtAnySeparatorDroppingEmptyPieces) {
    const struct {
        // Each character separates on its own, so "\r\n" cuts at either one and the empty piece
        // between them is dropped. Empty text gives no pieces, unlike Split.
        std::string_view text, separators;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a;;b,", ";,", {"a", "b"}},      {"", ";", {}},        {";;", ";", {}},
        {"a\r\nb\n", "\r\n", {"a", "b"}}, {"abc", "", {"abc"}}, {"abc", ";", {"abc"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitAtAnyDroppingEmpty(c.text, c.separators), c.pieces) << '"' << c.text << '"';
    }
    const struct {
        std::string_view text;
        // Here each separator is a whole string. In "a=>b" the longer "=>" must win although "="
        // is listed first, or the second piece would be ">b". Empty separators are ignored.
        std::vector<std::string> separators, pieces;
    } texts[] = {
        {"a=>b", {"=", "=>"}, {"a", "b"}},
        {"a=b=>c", {"=>", "="}, {"a", "b", "c"}},
        {"==a==", {"="}, {"a"}},
        {"a;b", {"", ";"}, {"a", "b"}},
        {"", {";"}, {}},
        {"abc", {}, {"abc"}},
    };
    for (const auto& c : texts) {
        EXPECT_EQ(SplitAtAnyDroppingEmpty(c.text, c.separators), c.pieces) << '"' << c.text << '"';
    }
}

TEST(Text, OrdersLikeADictionary) {
    // Letters decide first and case only breaks ties, lower before upper, so all three spellings
    // of apple come before apples. Plain byte order would put the capitals first.
    const std::vector<std::string> expected{"apple", "Apple",  "APPLE",  "apples",
                                            "b",     "banana", "Banana", "zoo"};
    std::vector<std::string> shuffled{"Banana", "zoo", "APPLE", "b", "apples", "apple", "banana", "Apple"};
    std::sort(shuffled.begin(), shuffled.end(),
              [](const std::string& a, const std::string& b) { return CompareDictionary(a, b) < 0; });
    EXPECT_EQ(shuffled, expected);
    for (const auto& a : expected) {
        for (const auto& b : expected) {
            // std::sort needs a consistent order: swapping the arguments must flip the sign. Only
            // identical strings may compare as 0, or the sorted order of the spellings would be
            // left open.
            EXPECT_EQ(CompareDictionary(a, b) < 0, CompareDictionary(b, a) > 0) << a << " / " << b;
            EXPECT_EQ(CompareDictionary(a, b) == 0, a == b) << a << " / " << b;
        }
    }
}

TEST(Text, PrefixesCaseAndByteOrderMarks) {
    // The two escaped bytes are a capital letter outside ASCII and stay as they are.
    EXPECT_EQ(ToLowerAscii("MiXeD \xC3\x80Z"), "mixed \xC3\x80z");
    EXPECT_EQ(StripUtf8Bom("\xEF\xBB\xBFname: x"), "name: x");
    EXPECT_EQ(StripUtf8Bom("name"), "name");
    // Two of the mark's three bytes are not a mark, so nothing is removed.
    EXPECT_EQ(StripUtf8Bom("\xEF\xBB"), "\xEF\xBB");
    EXPECT_TRUE(StartsWith("content/a", "content/"));
    EXPECT_FALSE(StartsWith("con", "content/"));
    EXPECT_TRUE(EndsWith("scene.yaml", ".yaml"));
}

}  // namespace
}  // namespace engine
