// Text functions for UTF-8 strings read from content and typed by players.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Without leading and trailing white space: ASCII blanks and controls \t \n \v \f \r, and the Unicode spaces
// (no-break, en, em, thin, ideographic and the like) encoded in UTF-8.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

// The pieces between separators, empty ones included: "a,,b" gives "a", "", "b". An empty separator gives the
// whole text as one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// The non-empty pieces between any of the separator characters: "a;;b," at ";," gives "a", "b".
std::vector<std::string> SplitAtAnyDroppingEmpty(std::string_view text, std::string_view separators);
// The same at any of the separator texts, the longest that matches at a place winning: "a=>b" at "=" and "=>"
// gives "a", "b". Empty separators are ignored.
std::vector<std::string> SplitAtAnyDroppingEmpty(std::string_view text,
                                                 const std::vector<std::string>& separators);

inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

// A to Z lowered; every other byte, UTF-8 included, unchanged.
std::string ToLowerAscii(std::string_view text);

// Dictionary order: letters compare ignoring ASCII case first, and only texts equal that way are ordered by
// case, lower before upper ("apple" < "Apple" < "banana"). Negative, zero or positive.
int CompareDictionary(std::string_view a, std::string_view b);

// The text without a leading UTF-8 byte order mark.
std::string_view StripUtf8Bom(std::string_view text);

}  // namespace engine
