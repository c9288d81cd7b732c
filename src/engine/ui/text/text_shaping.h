// Text shaped in its fonts once, to be laid out in any box at any size: the glyphs, their advances and
// where lines may end depend on neither, and shaping is the costly part of laying text out.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/text_layout.h"

namespace engine {

// One decoded character after shaping, in ems.
struct ShapedCharacter {
    enum class Kind : uint8_t { Glyph, Space, LineBreak, Control };
    // After this character, by the Unicode line-breaking rules.
    enum class Break : uint8_t { Never, Allowed, Must };

    char32_t character = 0;
    Kind kind = Kind::Glyph;
    Break breakAfter = Break::Never;
    // The first character of a cluster draws its glyph; the others of a ligature, or an accent composed
    // with its letter, keep their places and draw nothing.
    bool draws = false;
    const Font* font = nullptr;  // null for a line break, a tab or a control character
    uint32_t glyph = 0;
    float advance = 0.0f;  // a cluster's advance is shared among its characters
    float offsetX = 0.0f;  // from the pen to the glyph
    float offsetY = 0.0f;
};

struct ShapedText {
    std::vector<ShapedCharacter> characters;  // one per decoded character, in order
    const Font* primary = nullptr;            // its metrics set the lines
};

// `fonts` is the fallback chain: each character takes the first font that has it, then U+FFFD in the
// first that has that; each run of characters in one font is shaped together. The fonts must outlive the
// result.
ShapedText ShapeText(std::string_view utf8, std::span<const Font* const> fonts);

// As LayoutText of the words, without shaping them again.
TextLayout LayoutText(const ShapedText& text, GlyphAtlas& atlas, const TextSettings& settings,
                      const TextRect& box);

}  // namespace engine
