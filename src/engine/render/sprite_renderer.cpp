#include "engine/render/sprite_renderer.h"

#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"

namespace engine {

DESCRIBE(SpriteRenderer, Component) { FIELDS(_texture, _color, _size, _pivot); }

bool SpriteRenderer::Fill(DrawItem& item) {
    Texture2D* texture = _texture.Get();
    Vector2 size = _size;
    if (size.x <= 0.0f || size.y <= 0.0f) {
        if (!texture) return false;
        size = Vector2(texture->Width(), texture->Height()) / 100.0f;
    }
    if (size != _builtSize || _pivot != _builtPivot) {
        const Vector2 lo = -_pivot * size, hi = lo + size;
        _quad.SetVertices({{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}});
        _quad.SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        _quad.SetNormals(std::vector<Vector3>(4, kBack));
        _quad.SetTriangles({0, 2, 1, 0, 3, 2});
        _quad.RecalculateBounds();
        _builtSize = size;
        _builtPivot = _pivot;
    }
    if (!_material.GetShader()) _material.SetShader(FindShader("sprite"));
    _material.SetMainColor(_color);
    if (texture)
        _material.SetMainTexture(Ref<engine::Texture>(texture));
    else
        _material.SetMainTexture(Ref<engine::Texture>());
    item = {&_quad, &_material, 0, GetTransform().LocalToWorld(), GetGameObject().Layer(), false, false};
    return true;
}

}  // namespace engine
