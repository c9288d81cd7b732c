#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

enum class Kind { Glyph, Space, Newline, Control };

struct Resolved {
    char32_t character = 0;
    Kind kind = Kind::Glyph;
    const Font* font = nullptr;
    uint32_t glyph = 0;
    float advance = 0.0f;  // ems
    bool breakBefore = false;
    bool breakAfter = false;
};

struct Line {
    int begin = 0;
    int end = 0;
    float width = 0.0f;  // ems
};

struct Breaking {
    std::vector<Line> lines;
    std::vector<float> pens;  // ems from the start of the character's line
    bool brokeWord = false;
};

bool IsIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B; }

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

Resolved Resolve(char32_t c, std::span<const Font* const> fonts) {
    Resolved r;
    r.character = c;
    if (c == U'\n') {
        r.kind = Kind::Newline;
        return r;
    }
    if (c == U'\t') {
        // A tab is four of the primary font's spaces.
        r.kind = Kind::Space;
        r.advance = 4.0f * fonts[0]->Advance(fonts[0]->GlyphIndex(U' '));
        r.breakAfter = true;
        return r;
    }
    if (IsControl(c)) {
        r.kind = Kind::Control;
        return r;
    }
    for (const Font* font : fonts) {
        if (const uint32_t glyph = font->GlyphIndex(c)) {
            r.font = font;
            r.glyph = glyph;
            break;
        }
    }
    if (!r.font) {
        for (const Font* font : fonts) {
            if (const uint32_t glyph = font->GlyphIndex(kReplacementCharacter)) {
                r.font = font;
                r.glyph = glyph;
                break;
            }
        }
    }
    if (!r.font) r.font = fonts[0];  // its glyph 0, the font's own mark for a missing character
    r.advance = r.font->Advance(r.glyph);
    if (IsBreakingSpace(c)) {
        r.kind = Kind::Space;
        r.breakAfter = true;
    } else if (IsIdeograph(c)) {
        r.breakBefore = true;
        r.breakAfter = true;
    }
    return r;
}

float Kern(const Resolved* previous, const Resolved& current) {
    if (!previous || previous->font != current.font || !current.font) return 0.0f;
    return current.font->Kerning(previous->glyph, current.glyph);
}

// Greedy breaking in ems; the result is the same at every size for the same width in ems.
Breaking Break(const std::vector<Resolved>& text, bool wrap, float width, float spacing) {
    Breaking result;
    result.pens.assign(text.size(), 0.0f);
    const int count = static_cast<int>(text.size());
    int i = 0;
    while (true) {
        const int start = i;
        int lastBreak = -1;
        bool endedByNewline = false;
        float x = 0.0f;
        const Resolved* previous = nullptr;
        for (; i < count; ++i) {
            const Resolved& r = text[i];
            if (r.kind == Kind::Newline) {
                ++i;
                endedByNewline = true;
                break;
            }
            if (r.breakBefore) lastBreak = i;
            const float advance = Kern(previous, r) + r.advance;
            if (wrap && r.kind != Kind::Space && i > start && x + advance > width + kTolerance) {
                if (lastBreak > start) {
                    i = lastBreak;
                } else {
                    result.brokeWord = true;
                }
                break;
            }
            x += advance + spacing;
            previous = &r;
            if (r.breakAfter) lastBreak = i + 1;
        }
        Line line{start, i, 0.0f};
        float pen = 0.0f;
        previous = nullptr;
        for (int k = start; k < i; ++k) {
            const Resolved& r = text[k];
            if (r.kind == Kind::Newline || r.kind == Kind::Control) {
                result.pens[k] = pen;
                continue;
            }
            pen += Kern(previous, r);
            result.pens[k] = pen;
            if (r.kind == Kind::Glyph) line.width = std::max(line.width, pen + r.advance);
            pen += r.advance + spacing;
            previous = &r;
        }
        result.lines.push_back(line);
        if (i >= count) {
            // A final line break opens an empty last line, where a caret would go.
            if (endedByNewline) result.lines.push_back({count, count, 0.0f});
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
        return metrics.Ascender() - metrics.Descender() + static_cast<float>(lines - 1) * LineAdvance();
    }
};

bool Fits(const std::vector<Resolved>& text, const TextSettings& settings, const Measure& measure,
          const TextRect& box, float size) {
    const Breaking breaking = Break(text, settings.wrap, box.width / size, settings.characterSpacing);
    if (breaking.brokeWord) return false;
    if (measure.BlockHeight(static_cast<int>(breaking.lines.size())) * size > box.height + kTolerance) {
        return false;
    }
    for (const Line& line : breaking.lines) {
        if (line.width * size > box.width + kTolerance) return false;
    }
    return true;
}

float FitSize(const std::vector<Resolved>& text, const TextSettings& settings, const Measure& measure,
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
    if (fonts.empty() || !fonts[0]) throw std::invalid_argument("text needs at least one font");
    const std::u32string characters = DecodeUtf8(utf8);
    std::vector<Resolved> text;
    text.reserve(characters.size());
    for (const char32_t c : characters) text.push_back(Resolve(c, fonts));

    const Measure measure{*fonts[0], settings.lineSpacing};
    TextLayout layout;
    const float size = settings.bestFit ? FitSize(text, settings, measure, box) : settings.fontSize;
    layout.fontSize = size;
    if (!(size > 0.0f) || !std::isfinite(size)) {
        throw std::invalid_argument(fmt::format("a font size of {} pixels cannot be laid out", size));
    }

    const Breaking breaking = Break(text, settings.wrap, box.width / size, settings.characterSpacing);
    const int lineCount = static_cast<int>(breaking.lines.size());
    int shown = lineCount;
    if (settings.overflow == TextOverflow::Truncate) {
        while (shown > 0 && measure.BlockHeight(shown) * size > box.height + kTolerance) --shown;
    }
    layout.lineCount = shown;
    layout.truncated = shown < lineCount;

    const int column = static_cast<int>(settings.anchor) % 3;
    const int row = static_cast<int>(settings.anchor) / 3;
    const float blockHeight = measure.BlockHeight(std::max(shown, 1)) * size;
    float top = box.Top();
    if (row == 1) top = box.y + 0.5f * (box.height + blockHeight);
    if (row == 2) top = box.y + blockHeight;
    const float firstBaseline = top - fonts[0]->Ascender() * size;

    struct Pending {
        int quad;
        AtlasGlyph glyph;
    };
    std::vector<Pending> pending;
    layout.quads.resize(text.size());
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
            const float lineTop = baseline + fonts[0]->Ascender() * size;
            const float lineBottom = baseline + fonts[0]->Descender() * size;
            if (!anyShown) {
                minX = x, maxX = x + width, minY = lineBottom, maxY = lineTop;
                anyShown = true;
            }
            minX = std::min(minX, x), maxX = std::max(maxX, x + width);
            minY = std::min(minY, lineBottom), maxY = std::max(maxY, lineTop);
        }
        for (int k = line.begin; k < line.end; ++k) {
            const Resolved& r = text[k];
            GlyphQuad& quad = layout.quads[k];
            quad.character = r.character;
            quad.color = settings.color;
            quad.line = index;
            const Vector2 pen{x + breaking.pens[k] * size, baseline};
            quad.positions.fill(pen);
            if (!lineShown || r.kind != Kind::Glyph) continue;
            const AtlasGlyph& glyph = atlas.Glyph(*r.font, r.glyph);
            if (glyph.IsEmpty()) continue;
            const float left = pen.x + glyph.left * size;
            const float right = left + glyph.emWidth * size;
            const float upper = pen.y + glyph.top * size;
            const float lower = upper - glyph.emHeight * size;
            quad.positions = {Vector2{left, lower}, Vector2{left, upper}, Vector2{right, upper},
                              Vector2{right, lower}};
            quad.visible = true;
            pending.push_back({k, glyph});
        }
    }
    // Uvs come last: rendering a later glyph may have grown the atlas.
    for (const Pending& p : pending) {
        const Vector2 a = atlas.Uv(p.glyph.x, p.glyph.y);
        const Vector2 b = atlas.Uv(p.glyph.x + p.glyph.width, p.glyph.y + p.glyph.height);
        layout.quads[p.quad].uvs = {Vector2{a.x, b.y}, a, Vector2{b.x, a.y}, b};
    }
    layout.atlasSize = {atlas.Width(), atlas.Height()};
    if (anyShown)
        layout.bounds = {minX, minY, maxX - minX, maxY - minY};
    else
        layout.bounds = {box.x, top, 0.0f, 0.0f};
    return layout;
}

}  // namespace engine
