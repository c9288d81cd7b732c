/*
 * Packs glyph distance fields into one image, on shelves stacked from the top down. Glyph answers
 * from its map or renders the glyph, asks Place for a free spot and calls Grow until there is one
 * or the size limit is reached. Nothing is moved or evicted, so pixel rectangles stay valid, while
 * uvs, which divide by the current size, go stale whenever the image grows.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

// Clear pixels between glyphs, so that filtering at a glyph's border never reads its neighbour.
constexpr int kGutter = 1;

}  // namespace

// The limit is raised to at least the starting size, so the min in Grow can never shrink the
// image. The pixel buffer is sized from the clamped members, which relies on their being declared
// before it.
GlyphAtlas::GlyphAtlas(int width, int height, int maxSize)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _maxSize(std::max({maxSize, _width, _height})),
      _pixels(static_cast<size_t>(_width) * _height, 0) {}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, uint32_t glyph) {
    const auto key = std::make_pair(&font, glyph);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const GlyphSdf sdf = font.RenderSdf(glyph);
    AtlasGlyph placed;
    // A glyph with an empty field takes no room and leaves the version alone, but it is still
    // stored below so that it is not rendered again.
    if (sdf.width > 0 && sdf.height > 0) {
        if (sdf.width + 2 * kGutter > _maxSize || sdf.height + 2 * kGutter > _maxSize) {
            throw std::length_error(
                fmt::format("glyph {} of {} is larger than the atlas", glyph, font.Name()));
        }
        std::optional<std::pair<int, int>> spot = Place(sdf.width, sdf.height);
        while (!spot) {
            if (_width >= _maxSize && _height >= _maxSize) {
                throw std::length_error(
                    fmt::format("the glyph atlas is full at {} x {} pixels", _width, _height));
            }
            Grow();
            spot = Place(sdf.width, sdf.height);
        }
        placed.x = spot->first;
        placed.y = spot->second;
        placed.width = sdf.width;
        placed.height = sdf.height;
        for (int row = 0; row < sdf.height; ++row) {
            std::copy_n(sdf.pixels.begin() + static_cast<ptrdiff_t>(row) * sdf.width, sdf.width,
                        _pixels.begin() + static_cast<ptrdiff_t>(placed.y + row) * _width + placed.x);
        }
        ++_version;
    }
    const float em = static_cast<float>(Font::kSdfSize);
    placed.left = static_cast<float>(sdf.left) / em;
    placed.top = static_cast<float>(sdf.top) / em;
    placed.emWidth = static_cast<float>(sdf.width) / em;
    placed.emHeight = static_cast<float>(sdf.height) / em;
    return _glyphs.emplace(key, placed).first->second;
}

std::optional<std::pair<int, int>> GlyphAtlas::Place(int width, int height) {
    const int w = width + kGutter;
    const int h = height + kGutter;
    // The shelf that wastes least height; a new shelf only when no shelf has room.
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        // The extra gutter keeps the image's last column clear. On an empty shelf a glyph 10
        // pixels wide goes to x = 1 and leaves used at 11, so the next one starts at x = 12 with
        // column 11 clear between them.
        if (shelf.height >= h && shelf.used + w + kGutter <= _width) {
            if (!best || shelf.height < best->height) best = &shelf;
        }
    }
    if (!best) {
        // Shelves keep their height once opened, so the bottom of the last one is where free space
        // starts.
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + h + kGutter > _height || w + 2 * kGutter > _width) return std::nullopt;
        _shelves.push_back({top, h, 0});
        best = &_shelves.back();
    }
    const int x = best->used + kGutter;
    best->used += w;
    return std::make_pair(x, best->y + kGutter);
}

void GlyphAtlas::Grow() {
    // Growing keeps every glyph at its pixel position: rows are copied into the larger image as they are.
    const int width = _width <= _height ? std::min(_width * 2, _maxSize) : _width;
    // The shorter side doubles, the width first on a tie: 256 x 256, then 512 x 256, then 512 x
    // 512. A wider image gives the existing shelves more room; a taller one makes space for new
    // shelves.
    const int height = _width <= _height && width != _width ? _height : std::min(_height * 2, _maxSize);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
    for (int row = 0; row < _height; ++row) {
        std::copy_n(_pixels.begin() + static_cast<ptrdiff_t>(row) * _width, _width,
                    pixels.begin() + static_cast<ptrdiff_t>(row) * width);
    }
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    ++_sizeVersion;
    ++_version;
}

Vector2 GlyphAtlas::Uv(int x, int y) const {
    return {static_cast<float>(x) / static_cast<float>(_width),
            static_cast<float>(y) / static_cast<float>(_height)};
}

float GlyphAtlas::EdgeValue(float distance, float fontSize) {
    if (!(fontSize > 0.0f)) return 0.5f;
    const float fieldPixels = distance * static_cast<float>(Font::kSdfSize) / fontSize;
    // The outline maps to 0.5, kSdfSpread field pixels outside it to 0 and as many inside to 1.
    return std::clamp(0.5f - fieldPixels / (2.0f * static_cast<float>(Font::kSdfSpread)), 0.0f, 1.0f);
}

}  // namespace engine
