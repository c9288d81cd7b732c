/*
 * Works out a sprite's size, outline and triangles and packs them into a DrawItem. The outline is
 * either the quad placed by the pivot or the pixel points accepted by OverrideGeometry, scaled
 * into that same quad. Fill rebuilds the mesh only after a change of size, pivot or geometry, but
 * hands colour and texture to the material on each call that has something to draw. The item
 * points at the component's own mesh and material, so it must not outlive the component.
 */
#include "engine/render/sprite_renderer.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"

namespace engine {

DESCRIBE(SpriteRenderer, Component) { FIELDS(_texture, _color, _size, _pivot, _sortingOrder); }

Vector2 SpriteRenderer::ResolvedSize() const {
    // Both sides must be positive for the set size to count: {2, 0} falls back to the texture,
    // where 200 x 50 pixels give 2 x 0.5 units.
    if (_size.x > 0.0f && _size.y > 0.0f) return _size;
    if (const Texture2D* texture = _texture.Get())
        return Vector2(texture->Width(), texture->Height()) / 100.0f;
    return Vector2(0.0f);
}

Rect SpriteRenderer::SpriteRect() const {
    if (const Texture2D* texture = _texture.Get())
        return {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Converts units back to pixels, so an untextured sprite of 2 x 1 units offers 200 x 100
    // pixels to OverrideGeometry.
    const Vector2 size = ResolvedSize() * 100.0f;
    return {0.0f, 0.0f, size.x, size.y};
}

Bounds SpriteRenderer::SpriteBounds() const {
    const Vector2 size = ResolvedSize();
    // A size of 2 x 1 with the pivot at (0.5, 0.5) puts the bottom-left corner at (-1, -0.5).
    const Vector2 lo = -_pivot * size;
    return Bounds::FromMinMax({lo.x, lo.y, 0.0f}, {lo.x + size.x, lo.y + size.y, 0.0f});
}

std::vector<Vector2> SpriteRenderer::SpriteVertices() const {
    const Vector2 size = ResolvedSize();
    const Vector2 lo = -_pivot * size;
    // The corners run bottom left, bottom right, top right, top left. SpriteTriangles and the
    // texture coordinates in Fill rely on this order.
    if (_geometry.empty()) return {lo, {lo.x + size.x, lo.y}, lo + size, {lo.x, lo.y + size.y}};
    const Rect rect = SpriteRect();
    std::vector<Vector2> out;
    out.reserve(_geometry.size());
    for (const Vector2& pixel : _geometry) {
        // Pixel 50 of a 200 wide rectangle is a fraction of 0.25; at a width of 2 units starting
        // at -1 it lands on -0.5. A side of zero maps to 0 instead of dividing by it.
        out.push_back(lo + Vector2(rect.width > 0.0f ? pixel.x / rect.width : 0.0f,
                                   rect.height > 0.0f ? pixel.y / rect.height : 0.0f) *
                               size);
    }
    return out;
}

std::vector<uint16_t> SpriteRenderer::SpriteTriangles() const {
    if (_geometry.empty()) return {0, 2, 1, 0, 3, 2};
    return _geometryTriangles;
}

bool SpriteRenderer::OverrideGeometry(std::vector<Vector2> pixels, std::vector<uint16_t> triangles) {
    const Rect rect = SpriteRect();
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Vector2& p = pixels[i];
        // Stated as a negated "inside" test so that NaN, which fails every comparison, is refused
        // as well.
        if (!(p.x >= 0.0f && p.y >= 0.0f && p.x <= rect.width && p.y <= rect.height)) {
            Log::Error(
                fmt::format("sprite geometry: point {} ({}, {}) lies outside the sprite's {} x {} pixels", i,
                            p.x, p.y, rect.width, rect.height),
                this);
            return false;
        }
    }
    if (pixels.empty() || triangles.empty() || triangles.size() % 3 != 0) {
        Log::Error(fmt::format("sprite geometry: {} indices over {} points do not make triangles",
                               triangles.size(), pixels.size()),
                   this);
        return false;
    }
    for (const uint16_t index : triangles) {
        if (index >= pixels.size()) {
            Log::Error(
                fmt::format("sprite geometry: index {} is outside the {} points", index, pixels.size()),
                this);
            return false;
        }
    }
    // Stored only after all checks, so a refusal keeps the earlier geometry. The flag is needed
    // because Fill otherwise compares just size and pivot.
    _geometry = std::move(pixels);
    _geometryTriangles = std::move(triangles);
    _geometryChanged = true;
    return true;
}

bool SpriteRenderer::Fill(DrawItem& item) {
    Texture2D* texture = _texture.Get();
    const Vector2 size = ResolvedSize();
    // Leaves `item` as it was, so the caller must not use it after false.
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    // The built size starts at -1 while a size that gets here is positive, so the first call
    // builds the mesh.
    if (size != _builtSize || _pivot != _builtPivot || _geometryChanged) {
        const std::vector<Vector2> points = SpriteVertices();
        const Rect rect = SpriteRect();
        std::vector<Vector3> positions;
        std::vector<Vector2> uvs;
        for (size_t i = 0; i < points.size(); ++i) {
            positions.emplace_back(points[i].x, points[i].y, 0.0f);
            // The quad's corners, or the override's pixels over the shown rectangle.
            uvs.push_back(_geometry.empty() ? Vector2((i == 1 || i == 2) ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f)
                                            : _geometry[i] / rect.Size());
        }
        const std::vector<uint16_t> triangles = SpriteTriangles();
        _quad.Clear();
        _quad.SetVertices(std::move(positions));
        _quad.SetUv(std::move(uvs));
        _quad.SetNormals(std::vector<Vector3>(points.size(), kBack));
        _quad.SetTriangles(std::vector<uint32_t>(triangles.begin(), triangles.end()));
        _quad.RecalculateBounds();
        _builtSize = size;
        _builtPivot = _pivot;
        _geometryChanged = false;
    }
    // Looked up at the first draw rather than at construction; FindShader throws if the shader
    // cannot be loaded.
    if (!_material.GetShader()) _material.SetShader(FindShader("sprite"));
    _material.SetMainColor(_color);
    if (texture)
        _material.SetMainTexture(Ref<engine::Texture>(texture));
    else
        _material.SetMainTexture(Ref<engine::Texture>());
    item = {&_quad, &_material,   0, GetTransform().LocalToWorld(), GetGameObject().Layer(), false,
            false,  _sortingOrder};
    return true;
}

}  // namespace engine
