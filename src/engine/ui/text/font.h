// One font face loaded from a file: its metrics in ems, its shaping, and its glyphs as signed-distance
// images.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A font file that is missing, unreadable or not a font; what() names the file.
class FontError : public std::runtime_error {
public:
    FontError(std::filesystem::path file, const std::string& reason);
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

// A glyph's distance field: one byte per pixel, row 0 at the top, 128 on the outline, higher inside.
// One glyph of a shaped run. Everything is in ems.
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;  // the index, in the whole text, of the first character the glyph stands for
    float advance = 0.0f;  // from this glyph's pen to the next one's, kerning included
    float offsetX = 0.0f;  // from the pen to where the glyph is drawn, as marks are placed on their base
    float offsetY = 0.0f;
};

struct GlyphSdf {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the image's left edge
    int top = 0;   // pixels from the baseline up to the image's top edge
    std::vector<uint8_t> pixels;
};

class Font {
public:
    // Glyph images are rendered at this em size; the field reaches this far either side of the outline.
    static constexpr int kSdfSize = 48;
    static constexpr int kSdfSpread = 8;

    // Throws FontError naming the file when it is missing or is not a font.
    explicit Font(const std::filesystem::path& file, int faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Family and style: "Quicksand Bold".
    const std::string& Name() const { return _name; }
    const std::string& Family() const { return _family; }
    const std::string& Style() const { return _style; }
    const std::filesystem::path& File() const { return _file; }

    // 0 when the font has no glyph for the character.
    uint32_t GlyphIndex(char32_t character) const;
    bool HasGlyph(char32_t character) const { return GlyphIndex(character) != 0; }

    // Metrics in ems: multiply by the font size in pixels. The descender is negative.
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }
    float LineHeight() const { return _lineHeight; }
    // The glyph's own advance, before shaping adjusts it.
    float Advance(uint32_t glyph) const;

    // Shapes `count` characters of `text` from `begin`, left to right, by the font's own substitution and
    // positioning tables (ligatures, kerning, marks); the rest of the text is context. Appends the glyphs
    // to `out` in visual order with clusters rising.
    void Shape(std::u32string_view text, size_t begin, size_t count, std::vector<ShapedGlyph>& out) const;

    // The glyph rendered at kSdfSize; empty (0 x 0) for a glyph with no outline, such as a space.
    GlyphSdf RenderSdf(uint32_t glyph) const;

private:
    struct Face;
    std::unique_ptr<Face> _face;
    std::filesystem::path _file;
    std::string _family;
    std::string _style;
    std::string _name;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    float _lineHeight = 0.0f;
    float _unitsPerEm = 1.0f;
    mutable std::unordered_map<uint32_t, float> _advances;
};

}  // namespace engine
