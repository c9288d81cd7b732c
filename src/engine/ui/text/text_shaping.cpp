#include "engine/ui/text/text_shaping.h"

#include <algorithm>
#include <stdexcept>

#include <harfbuzz/hb.h>
#include <linebreak.h>

#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

using Kind = ShapedCharacter::Kind;
using Break = ShapedCharacter::Break;

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Spaces hang past the end of a line rather than wrap it.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == 0x200B; }

bool IsMark(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

// An accent stays in its letter's font when that font has it, or has the two composed in one character:
// shaped apart, they would come from two fonts that were not drawn to sit together.
bool KeepsWithBase(char32_t base, char32_t mark, const Font& font) {
    if (!IsMark(mark)) return false;
    if (font.HasGlyph(mark)) return true;
    hb_codepoint_t composed = 0;
    return hb_unicode_compose(hb_unicode_funcs_get_default(), base, mark, &composed) &&
           font.HasGlyph(composed);
}

// Where the Unicode line-breaking rules let a line end, after each character.
std::vector<Break> BreakOpportunities(const std::u32string& text) {
    static const bool ready = (init_linebreak(), true);
    (void)ready;
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    std::vector<char> found(text.size());
    if (!text.empty()) {
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr,
                             found.data());
    }
    std::vector<Break> breaks(text.size(), Break::Never);
    for (size_t i = 0; i < text.size(); ++i) {
        if (found[i] == LINEBREAK_MUSTBREAK) breaks[i] = Break::Must;
        if (found[i] == LINEBREAK_ALLOWBREAK) breaks[i] = Break::Allowed;
    }
    return breaks;
}

// Gives each character of a shaped run its share of its cluster's advance, and its cluster's first
// character the glyph. Clusters rise through the run.
void TakeGlyphs(const std::vector<ShapedGlyph>& glyphs, size_t begin, size_t end,
                std::vector<ShapedCharacter>& characters) {
    for (size_t g = 0; g < glyphs.size();) {
        const uint32_t cluster = glyphs[g].cluster;
        size_t next = g;
        float advance = 0.0f;
        while (next < glyphs.size() && glyphs[next].cluster == cluster) advance += glyphs[next++].advance;
        if (cluster < begin || cluster >= end) {
            g = next;
            continue;
        }
        const size_t last =
            std::clamp<size_t>(next < glyphs.size() ? glyphs[next].cluster : end, cluster + 1, end);
        ShapedCharacter& first = characters[cluster];
        first.draws = true;
        first.glyph = glyphs[g].glyph;
        first.offsetX = glyphs[g].offsetX;
        first.offsetY = glyphs[g].offsetY;
        const float share = advance / static_cast<float>(last - cluster);
        for (size_t k = cluster; k < last; ++k) characters[k].advance = share;
        g = next;
    }
}

}  // namespace

ShapedText ShapeText(std::string_view utf8, std::span<const Font* const> fonts) {
    if (fonts.empty() || !fonts[0]) throw std::invalid_argument("text needs at least one font");
    const std::u32string text = DecodeUtf8(utf8);
    const std::vector<Break> breaks = BreakOpportunities(text);
    ShapedText shaped;
    shaped.primary = fonts[0];
    std::vector<ShapedCharacter>& characters = shaped.characters;
    characters.resize(text.size());
    // What the fonts are asked for: U+FFFD where no font has the character.
    std::u32string asked = text;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        ShapedCharacter& out = characters[i];
        out.character = c;
        out.breakAfter = breaks[i];
        if (IsLineBreak(c)) {
            out.kind = Kind::LineBreak;
        } else if (c == U'\t') {
            // A tab is four of the primary font's spaces.
            out.kind = Kind::Space;
            out.advance = 4.0f * fonts[0]->Advance(fonts[0]->GlyphIndex(U' '));
        } else if (IsControl(c)) {
            out.kind = Kind::Control;
        } else {
            out.kind = IsSpace(c) ? Kind::Space : Kind::Glyph;
            if (i > 0 && characters[i - 1].font && KeepsWithBase(text[i - 1], c, *characters[i - 1].font)) {
                out.font = characters[i - 1].font;
                continue;
            }
            const auto has = [](char32_t wanted) {
                return [wanted](const Font* font) { return font && font->HasGlyph(wanted); };
            };
            auto found = std::find_if(fonts.begin(), fonts.end(), has(c));
            if (found == fonts.end()) {
                found = std::find_if(fonts.begin(), fonts.end(), has(kReplacementCharacter));
                if (found != fonts.end()) asked[i] = kReplacementCharacter;
            }
            // Otherwise the primary font's glyph 0, its own mark for a missing character.
            out.font = found != fonts.end() ? *found : fonts[0];
        }
    }
    std::vector<ShapedGlyph> glyphs;
    for (size_t i = 0; i < characters.size();) {
        const Font* font = characters[i].font;
        size_t end = i + 1;
        while (end < characters.size() && characters[end].font == font) ++end;
        if (font) {
            glyphs.clear();
            font->Shape(asked, i, end - i, glyphs);
            TakeGlyphs(glyphs, i, end, characters);
        }
        i = end;
    }
    return shaped;
}

}  // namespace engine
