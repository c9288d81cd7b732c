/*
 * Turns shaped text into positioned quads. Breaking and measuring work in ems and are scaled by
 * the font size only at the end, so best fit can try many sizes without shaping again. LayoutText
 * settles the size, breaks the lines, drops those that overflow if asked, anchors the block and
 * then places each character, fetching glyphs from the atlas as it goes. Uvs are filled in a
 * separate last pass, once the atlas has stopped growing.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_shaping.h"

namespace engine {
namespace {

// Slack for rounding, so that text exactly as wide or as high as its box still fits.
constexpr float kTolerance = 1e-3f;

using Kind = ShapedCharacter::Kind;
using Break = ShapedCharacter::Break;

// Characters from begin up to but not including end. The lines follow one another without gaps, so
// each character belongs to exactly one.
struct Line {
    int begin = 0;
    int end = 0;
    float width = 0.0f;  // ems
};

// The pens include every space, while a line's width stops at its last glyph, so trailing spaces
// do not shift centred or right-aligned text.
struct Breaking {
    std::vector<Line> lines;
    std::vector<float> pens;  // ems from the start of the character's line
    bool brokeWord = false;
};

// Greedy breaking in ems; the result is the same at every size for the same width in ems.
Breaking BreakLines(const ShapedText& text, bool wrap, float width, float spacing) {
    const std::vector<ShapedCharacter>& characters = text.characters;
    Breaking result;
    result.pens.assign(characters.size(), 0.0f);
    const int count = static_cast<int>(characters.size());
    int i = 0;
    while (true) {
        const int start = i;
        int lastBreak = -1;
        float x = 0.0f;
        for (; i < count; ++i) {
            const ShapedCharacter& c = characters[i];
            // Only a glyph can overflow a line, so spaces hang past the edge. Requiring i > start
            // puts at least one character on each line, without which a box narrower than a glyph
            // would loop forever. With advances of 1 and a width of 3, "ab cd" overflows at c,
            // goes back to the break after the space and gives a first line of width 2.
            if (wrap && c.kind == Kind::Glyph && i > start && x + c.advance > width + kTolerance) {
                if (lastBreak > start) {
                    i = lastBreak;
                } else {
                    result.brokeWord = true;
                    // Even a word broken anywhere keeps a ligature or an accented letter whole.
                    while (i > start + 1 && !characters[i].draws) --i;
                }
                break;
            }
            x += c.advance + spacing;
            // A forced break on the very last character is left to the check after the loop, which
            // adds the empty line only for a real line break.
            if (c.breakAfter == Break::Must && i + 1 < count) {
                ++i;
                break;
            }
            if (c.breakAfter == Break::Allowed) lastBreak = i + 1;
        }
        Line line{start, i, 0.0f};
        float pen = 0.0f;
        for (int k = start; k < i; ++k) {
            const ShapedCharacter& c = characters[k];
            result.pens[k] = pen;
            // Line breaks and control characters get a pen position but do not move the pen.
            if (c.kind == Kind::LineBreak || c.kind == Kind::Control) continue;
            if (c.kind == Kind::Glyph) line.width = std::max(line.width, pen + c.advance);
            pen += c.advance + spacing;
        }
        result.lines.push_back(line);
        // Empty text also gets here after one pass, with a single empty line.
        if (i >= count) {
            // A final line break opens an empty last line, where a caret would go.
            if (count > 0 && characters.back().kind == Kind::LineBreak)
                result.lines.push_back({count, count, 0.0f});
            break;
        }
    }
    return result;
}

struct Measure {
    const Font& metrics;
    float lineSpacing;

    float LineAdvance() const { return metrics.LineHeight() * lineSpacing; }
    // Ems from the first line's ascender to the last line's descender.
    float BlockHeight(int lines) const {
        if (lines <= 0) return 0.0f;
        // The descender is signed, negative below the baseline. With an ascender of 0.8, a
        // descender of -0.2 and a line advance of 1.2, three lines take 1.0 + 2 * 1.2 = 3.4 ems.
        return metrics.Ascender() - metrics.Descender() + static_cast<float>(lines - 1) * LineAdvance();
    }
};

bool Fits(const ShapedText& text, const TextSettings& settings, const Measure& measure, const TextRect& box,
          float size) {
    const Breaking breaking = BreakLines(text, settings.wrap, box.width / size, settings.characterSpacing);
    if (breaking.brokeWord) return false;
    if (measure.BlockHeight(static_cast<int>(breaking.lines.size())) * size > box.height + kTolerance) {
        return false;
    }
    // Still needed after the word check: without wrapping nothing is broken, and a single
    // character wider than the box is not counted as a broken word.
    for (const Line& line : breaking.lines) {
        if (line.width * size > box.width + kTolerance) return false;
    }
    return true;
}

// Bisects between the two sizes, which may be given in either order. Throughout the loop low is a
// size that fits and high one that does not, so the result has itself been tested; the exception
// is the smallest size, returned when even that does not fit. From 10 to 72 the gap falls below
// 0.01 pixels after 13 halvings.
float FitSize(const ShapedText& text, const TextSettings& settings, const Measure& measure,
              const TextRect& box) {
    float low = std::min(settings.minSize, settings.maxSize);
    float high = std::max(settings.minSize, settings.maxSize);
    if (!(low > 0.0f)) low = 1.0f;
    if (high < low) high = low;
    if (Fits(text, settings, measure, box, high)) return high;
    if (!Fits(text, settings, measure, box, low)) return low;
    for (int step = 0; step < 20 && high - low > 0.01f; ++step) {
        const float middle = 0.5f * (low + high);
        (Fits(text, settings, measure, box, middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

TextLayout LayoutText(std::string_view utf8, std::span<const Font* const> fonts, GlyphAtlas& atlas,
                      const TextSettings& settings, const TextRect& box) {
    return LayoutText(ShapeText(utf8, fonts), atlas, settings, box);
}

TextLayout LayoutText(const ShapedText& text, GlyphAtlas& atlas, const TextSettings& settings,
                      const TextRect& box) {
    if (!text.primary) throw std::invalid_argument("text needs at least one font");
    const Font* const primary = text.primary;
    const Measure measure{*primary, settings.lineSpacing};
    TextLayout layout;
    const float size = settings.bestFit ? FitSize(text, settings, measure, box) : settings.fontSize;
    layout.fontSize = size;
    // The negated comparison also catches NaN. The check must come before the box width is divided
    // by the size.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        throw std::invalid_argument(fmt::format("a font size of {} pixels cannot be laid out", size));
    }

    const Breaking breaking = BreakLines(text, settings.wrap, box.width / size, settings.characterSpacing);
    const int lineCount = static_cast<int>(breaking.lines.size());
    int shown = lineCount;
    if (settings.overflow == TextOverflow::Truncate) {
        while (shown > 0 && measure.BlockHeight(shown) * size > box.height + kTolerance) --shown;
    }
    layout.lineCount = shown;
    layout.truncated = shown < lineCount;

    // Relies on TextAnchor listing three rows of left, centre, right: MiddleRight is 5, giving
    // column 2 and row 1.
    const int column = static_cast<int>(settings.anchor) % 3;
    const int row = static_cast<int>(settings.anchor) / 3;
    // With no line shown the block still counts as one line high, so the hidden characters' pens
    // have a sensible place.
    const float blockHeight = measure.BlockHeight(std::max(shown, 1)) * size;
    float top = box.Top();
    // With y up, a block 40 high in a box 100 high at y = 0 has its top at 70 and its bottom at
    // 30.
    if (row == 1) top = box.y + 0.5f * (box.height + blockHeight);
    if (row == 2) top = box.y + blockHeight;
    const float firstBaseline = top - primary->Ascender() * size;

    // A quad waiting for its uvs, by index, with its pixel rectangle, which growth does not
    // change.
    struct Pending {
        int quad;
        AtlasGlyph glyph;
    };
    std::vector<Pending> pending;
    layout.quads.resize(text.characters.size());
    bool anyShown = false;
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    for (int index = 0; index < lineCount; ++index) {
        const Line& line = breaking.lines[index];
        const float width = line.width * size;
        float x = box.x;
        if (column == 1) x = box.x + 0.5f * (box.width - width);
        if (column == 2) x = box.Right() - width;
        const float baseline = firstBaseline - static_cast<float>(index) * measure.LineAdvance() * size;
        const bool lineShown = index < shown;
        if (lineShown) {
            const float lineTop = baseline + primary->Ascender() * size;
            const float lineBottom = baseline + primary->Descender() * size;
            // The first shown line sets the bounds outright; merging it with the initial zeros
            // would stretch them to the canvas origin.
            if (!anyShown) {
                minX = x, maxX = x + width, minY = lineBottom, maxY = lineTop;
                anyShown = true;
            }
            minX = std::min(minX, x), maxX = std::max(maxX, x + width);
            minY = std::min(minY, lineBottom), maxY = std::max(maxY, lineTop);
        }
        for (int k = line.begin; k < line.end; ++k) {
            const ShapedCharacter& c = text.characters[k];
            GlyphQuad& quad = layout.quads[k];
            quad.character = c.character;
            quad.color = settings.color;
            quad.line = index;
            const Vector2 pen{x + breaking.pens[k] * size, baseline};
            quad.positions.fill(pen);
            // Hidden lines stop here, before the atlas is asked, so truncated text renders no
            // glyphs into it.
            if (!lineShown || c.kind != Kind::Glyph || !c.draws) continue;
            const AtlasGlyph& glyph = atlas.Glyph(*c.font, c.glyph);
            if (glyph.IsEmpty()) continue;
            // Ems become pixels here: with the pen at 100, no offset, a left of 0.05 and a size of
            // 36, the edge falls at 101.8.
            const float left = pen.x + (c.offsetX + glyph.left) * size;
            const float right = left + glyph.emWidth * size;
            const float upper = pen.y + (c.offsetY + glyph.top) * size;
            const float lower = upper - glyph.emHeight * size;
            quad.positions = {Vector2{left, lower}, Vector2{left, upper}, Vector2{right, upper},
                              Vector2{right, lower}};
            quad.visible = true;
            pending.push_back({k, glyph});
        }
    }
    // Uvs come last: rendering a later glyph may have grown the atlas.
    for (const Pending& p : pending) {
        // Rows run downwards in the atlas while the canvas runs upwards, so the lower corners take
        // the larger v.
        const Vector2 a = atlas.Uv(p.glyph.x, p.glyph.y);
        const Vector2 b = atlas.Uv(p.glyph.x + p.glyph.width, p.glyph.y + p.glyph.height);
        layout.quads[p.quad].uvs = {Vector2{a.x, b.y}, a, Vector2{b.x, a.y}, b};
    }
    // An atlas whose size no longer matches this one has grown, and these uvs are out of date.
    layout.atlasSize = {atlas.Width(), atlas.Height()};
    if (anyShown)
        layout.bounds = {minX, minY, maxX - minX, maxY - minY};
    else
        layout.bounds = {box.x, top, 0.0f, 0.0f};
    return layout;
}

}  // namespace engine
