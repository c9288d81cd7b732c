/*
 * Builds a graphic's triangles and passes them through its tint and then its mesh effects.
 * BuildModifiedMesh drives this: the subclass fills the mesh, colours are multiplied, and enabled
 * effects rewrite it in turn, so a later effect also copies what an earlier one added. Shadow and
 * Outline share Tinted for their copies and Append to join them.
 */
#include "engine/ui/graphic.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

DESCRIBE(Graphic, Component) {
    FIELDS(_color, _raycastTarget);
    OPERATIONS(SetColor, SetRaycastTarget);
}
DESCRIBE(MeshEffect, Component) {}
DESCRIBE(Shadow, MeshEffect) { FIELDS(_effectColor, _effectDistance, _useGraphicAlpha); }
DESCRIBE(Outline, Shadow) {}

void UiMesh::AddQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& uvs,
                     const Color& color) {
    // Indices count from the vertices already present: a second quad gets 4, 5, 6 and 4, 6, 7.
    // Corners must go round the outline, as both triangles share the diagonal from first to third.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({Vector3(positions[i], 0.0f), uvs[i], color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
}

void UiMesh::AddQuad(const TextRect& rect, const TextRect& uv, const Color& color) {
    AddQuad({Vector2{rect.x, rect.y}, Vector2{rect.x, rect.Top()}, Vector2{rect.Right(), rect.Top()},
             Vector2{rect.Right(), rect.y}},
            {Vector2{uv.x, uv.y}, Vector2{uv.x, uv.Top()}, Vector2{uv.Right(), uv.Top()},
             Vector2{uv.Right(), uv.y}},
            color);
}

void Graphic::Created() { EnsureRectTransform(GetGameObject()); }

UiBatch Graphic::BatchStyle() const { return {}; }

bool Graphic::HitsLocalPoint(Vector2 point) const {
    const RectTransform* rect = Rect();
    if (!rect) return false;
    // All four edges count as inside.
    const UiRect r = rect->Rect();
    return point.x >= r.x && point.x <= r.Right() && point.y >= r.y && point.y <= r.Top();
}

void Graphic::BuildModifiedMesh(UiMesh& mesh) const {
    BuildMesh(mesh);
    // Comes before the effects, so a shadow that follows the graphic's alpha fades with the tint
    // too.
    if (_tint != kWhite) {
        for (UiVertex& vertex : mesh.vertices) {
            vertex.color = {vertex.color.r * _tint.r, vertex.color.g * _tint.g, vertex.color.b * _tint.b,
                            vertex.color.a * _tint.a};
        }
    }
    for (const MeshEffect* effect : GetGameObject().GetComponents<MeshEffect>()) {
        if (effect->IsEnabled()) effect->ModifyMesh(mesh);
    }
}

UiMesh Shadow::Tinted(const UiMesh& source, Vector2 offset) const {
    UiMesh copy = source;
    for (UiVertex& vertex : copy.vertices) {
        vertex.position += Vector3(offset, 0.0f);
        // With an effect alpha of 0.5, a vertex at 0.4 gives 0.2, or 0.5 when the graphic's alpha
        // is ignored.
        const float alpha = _useGraphicAlpha ? vertex.color.a * _effectColor.a : _effectColor.a;
        vertex.color = {_effectColor.r, _effectColor.g, _effectColor.b, alpha};
    }
    return copy;
}

void UiMesh::Append(const UiMesh& part) {
    // Taken before the insert, while it still equals the index of the part's first vertex.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    for (uint32_t index : part.indices) indices.push_back(first + index);
}

// Copies go first so that they draw beneath the original.
void Shadow::ModifyMesh(UiMesh& mesh) const {
    UiMesh result = Tinted(mesh, _effectDistance);
    result.Append(mesh);
    mesh = std::move(result);
}

void Outline::ModifyMesh(UiMesh& mesh) const {
    const Vector2 d = EffectDistance();
    UiMesh result;
    for (const Vector2& offset :
         {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
        // Four copies and the original make five times the vertices: a quad's 4 become 20.
        result.Append(Tinted(mesh, offset));
    }
    result.Append(mesh);
    mesh = std::move(result);
}

}  // namespace engine
