// A picture on a flat quad in the object's xy plane, facing -z, tinted by a colour.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/object/component.h"
#include "engine/render/frame.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Ref<Texture2D>& Texture() const { return _texture; }
    void SetTexture(Ref<Texture2D> texture) { _texture = texture; }
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // World units; zero takes the picture's size at 100 pixels a unit.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    // The point of the quad at the object's origin, in fractions of the size from the bottom left.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    // Among transparent draws, lower orders come first, before distance decides.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The pixels of the picture that the sprite shows, from its bottom-left corner: the whole picture, or
    // the size at 100 pixels a unit without one.
    Rect SpriteRect() const;
    // Where the shown pixels start within the picture; the sprite shows the whole picture.
    Vector2 TextureRectOffset() const { return Vector2(0.0f); }
    // The quad's box in the object's units, whatever geometry replaces it.
    Bounds SpriteBounds() const;
    // The drawn geometry in the object's units: the quad, or what OverrideGeometry set.
    std::vector<Vector2> SpriteVertices() const;
    std::vector<uint16_t> SpriteTriangles() const;
    // Replaces the quad by triangles over points given in pixels of SpriteRect(); the picture follows the
    // points. Refuses (error, false, nothing changed) a point outside the rectangle, a count of indices not
    // a multiple of three or an index outside the points.
    bool OverrideGeometry(std::vector<Vector2> pixels, std::vector<uint16_t> triangles);

    // Brings the quad and the material up to date; false when there is nothing to draw.
    bool Fill(DrawItem& item);

private:
    Ref<Texture2D> _texture;
    Color _color = kWhite;
    Vector2 _size{0.0f};
    Vector2 _pivot{0.5f, 0.5f};
    int _sortingOrder = 0;

    Vector2 ResolvedSize() const;

    std::vector<Vector2> _geometry;  // pixels of SpriteRect(); empty for the quad
    std::vector<uint16_t> _geometryTriangles;
    bool _geometryChanged = false;
    Mesh _quad;
    Material _material;
    Vector2 _builtSize{-1.0f};
    Vector2 _builtPivot{-1.0f};
};

}  // namespace engine
