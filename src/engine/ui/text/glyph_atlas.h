// A growable single-channel image holding the distance field of every glyph drawn so far.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Font;

// Where a glyph sits in the atlas, and where its image goes relative to the pen on the baseline.
struct AtlasGlyph {
    int x = 0;  // pixels in the atlas, row 0 at the top
    int y = 0;
    int width = 0;  // 0 for a glyph with nothing to draw
    int height = 0;
    float left = 0.0f;  // ems from the pen to the image's left edge
    float top = 0.0f;   // ems from the baseline up to the image's top edge
    float emWidth = 0.0f;
    float emHeight = 0.0f;

    bool IsEmpty() const { return width == 0 || height == 0; }
};

struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const AtlasRect&, const AtlasRect&) = default;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int width = 256, int height = 256, int maxSize = 4096);

    // Renders the glyph on first use. A glyph keeps its pixel position for the atlas's lifetime, and
    // the font must outlive the atlas. Throws std::length_error when the atlas cannot grow further.
    const AtlasGlyph& Glyph(const Font& font, uint32_t glyph);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Width() * Height() bytes, row 0 first (v = 0). 0.5 is the outline, higher is inside.
    std::span<const uint8_t> Pixels() const { return _pixels; }
    uint8_t Pixel(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    // Changes whenever a pixel changes; the renderer re-uploads when it differs from what it holds.
    uint64_t Version() const { return _version; }
    // Changes when the atlas grows; uvs computed before then must be computed again.
    uint64_t SizeVersion() const { return _sizeVersion; }

    Vector2 Uv(int x, int y) const;

    // The field's value at `distance` screen pixels outside the outline (negative: inside) for text
    // drawn `fontSize` pixels high; outlines and glows threshold here. Clamped to 0..1.
    static float EdgeValue(float distance, float fontSize);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<std::pair<int, int>> Place(int width, int height);
    void Grow();

    int _width;
    int _height;
    int _maxSize;
    std::vector<uint8_t> _pixels;
    std::vector<Shelf> _shelves;
    std::map<std::pair<const Font*, uint32_t>, AtlasGlyph> _glyphs;
    uint64_t _version = 0;
    uint64_t _sizeVersion = 0;
};

}  // namespace engine
