// Decoding of UTF-8 text into code points.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Every malformed sequence (a stray continuation byte, a truncated sequence, an overlong form, a
// surrogate, a value above U+10FFFF) becomes one U+FFFD; decoding never stops early.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
