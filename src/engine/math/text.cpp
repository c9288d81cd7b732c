/*
 * Trims, splits and compares UTF-8 text as bytes, without decoding it. The trimming functions and
 * StripUtf8Bom only narrow the view they are given, so their results live no longer than the
 * caller's buffer, while the splitting functions and ToLowerAscii return strings of their own.
 * Case handling touches ASCII letters alone.
 */
#include "engine/math/text.h"

#include <array>

namespace engine {

namespace {

// UTF-8 encodings of the Unicode white space characters beyond ASCII.
constexpr std::array<std::string_view, 19> kUnicodeSpaces{
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The byte length of the white space at the front of text, 0 if none.
size_t LeadingSpace(std::string_view text) {
    if (text.empty()) return 0;
    if (IsAsciiSpace(text.front())) return 1;
    for (const std::string_view space : kUnicodeSpaces) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

// Mirrors LeadingSpace from the back. Comparing whole encodings is enough, because each starts
// with a lead byte, which in valid UTF-8 cannot occur inside another character.
size_t TrailingSpace(std::string_view text) {
    if (text.empty()) return 0;
    if (IsAsciiSpace(text.back())) return 1;
    for (const std::string_view space : kUnicodeSpaces) {
        if (text.ends_with(space)) return space.size();
    }
    return 0;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Strips one space character per pass; the loop ends at the first other character or on empty
// text, where LeadingSpace gives 0.
std::string_view TrimStart(std::string_view text) {
    while (const size_t n = LeadingSpace(text)) text.remove_prefix(n);
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (const size_t n = TrailingSpace(text)) text.remove_suffix(n);
    return text;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at start every time without advancing, so the loop below
    // would not end.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The tail is added even when empty: "a," gives "a" and "", and empty text gives one empty
    // piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// Each byte of separators counts on its own, so this overload suits ASCII separators; longer ones
// belong in the overload below.
std::vector<std::string> SplitAtAnyDroppingEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // start equals text.size() after a trailing separator; the search then finds nothing and the
    // loop breaks.
    while (start <= text.size()) {
        const size_t end = text.find_first_of(separators, start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) pieces.emplace_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> SplitAtAnyDroppingEmpty(std::string_view text,
                                                 const std::vector<std::string>& separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    size_t at = 0;
    while (at < text.size()) {
        // For "a=>b" at index 1, "=" sets matched to 1 and "=>" raises it to 2, so scanning
        // resumes at "b". The strict comparison also passes over empty separators, which would
        // otherwise stall the scan.
        size_t matched = 0;
        for (const auto& s : separators)
            if (s.size() > matched && text.substr(at, s.size()) == s) matched = s.size();
        if (matched == 0) {
            ++at;
            continue;
        }
        if (at > start) pieces.emplace_back(text.substr(start, at - start));
        at += matched;
        start = at;
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

int CompareDictionary(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, bytes from 0x80 up sort after ASCII whether or not char is signed.
        const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // A text that is a prefix of the other, ignoring case, comes first: "app" before "Apple". Past
    // this line both lengths are equal, so n covers both texts.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            // Equal ignoring case, so these differ only in case: lower case first.
            return a[i] >= 'a' && a[i] <= 'z' ? -1 : 1;
        }
    }
    return 0;
}

std::string_view StripUtf8Bom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

}  // namespace engine
