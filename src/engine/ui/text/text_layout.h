// Lays text out in a box: one quad per character, ready to draw from the glyph atlas or to edit.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Font;
class GlyphAtlas;

// A rectangle in the canvas's pixels, y up: (x, y) is its lower left corner.
struct TextRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Top() const { return y + height; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Overflow lets lines run past the bottom of the box; Truncate hides every line that does not fit whole.
enum class TextOverflow { Overflow, Truncate };

struct TextSettings {
    float fontSize = 36.0f;  // pixels per em
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;  // at spaces and between ideographs; a word wider than the box breaks anywhere
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;       // times the font's line height
    float characterSpacing = 0.0f;  // ems added after each character
    // Best fit picks the largest size between the two at which the text fits the box without
    // breaking a word; if none does, the smallest.
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 72.0f;
    Color color = kWhite;
};

// One character's quad. Corners run lower left, upper left, upper right, lower right. A character with
// nothing to draw (a space, a line break, a hidden line) keeps its place with all four corners on its
// pen position and visible false.
struct GlyphQuad {
    char32_t character = 0;
    std::array<Vector2, 4> positions{};
    std::array<Vector2, 4> uvs{};
    Color color = kWhite;
    bool visible = false;
    int line = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;  // one per decoded character, in order
    TextRect bounds;               // the shown lines' boxes, from ascender to descender and pen to pen
    int lineCount = 0;             // lines shown
    bool truncated = false;        // lines were hidden to fit the box
    float fontSize = 0.0f;         // as used, after best fit
    Vector2Int atlasSize{0, 0};    // the atlas's size when the uvs were computed
};

// `fonts` is the fallback chain: each character takes the first font that has it, then U+FFFD in the
// first that has that. Glyphs missing from the atlas are rendered into it.
TextLayout LayoutText(std::string_view utf8, std::span<const Font* const> fonts, GlyphAtlas& atlas,
                      const TextSettings& settings, const TextRect& box);

}  // namespace engine
