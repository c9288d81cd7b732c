// A picture on a flat quad in the object's xy plane, facing -z, tinted by a colour.
#pragma once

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

    // Brings the quad and the material up to date; false when there is nothing to draw.
    bool Fill(DrawItem& item);

private:
    Ref<Texture2D> _texture;
    Color _color = kWhite;
    Vector2 _size{0.0f};
    Vector2 _pivot{0.5f, 0.5f};

    Mesh _quad;
    Material _material;
    Vector2 _builtSize{-1.0f};
    Vector2 _builtPivot{-1.0f};
};

}  // namespace engine
