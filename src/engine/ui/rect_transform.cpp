/*
 * Works out an element's rectangle from its anchors, pivot and size delta, and keeps its local
 * position in step with them. Sizes are not stored but derived from the parent at each call, up to
 * an element with a root rectangle. The position has two sources, the anchored offset and direct
 * writes to the local position; ApplyAnchors reconciles them through `_placed`, `_reference` and
 * `_madeAt`. The camera functions at the end turn screen points into points on an element's plane
 * and back.
 */
#include "engine/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/component_lookup.h"
#include "engine/object/game_object.h"

namespace engine {

DESCRIBE(RectTransform, Transform) {
    FIELDS(_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
    OPERATIONS(SetAnchoredPosition, SetSizeDelta, SetSize);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Read before the anchor changes, because for an element moved before placing the answer
    // depends on the current anchors. The offset is kept, so the element itself shifts with its
    // anchor point.
    const Vector2 position = AnchoredPosition();
    _anchorMin = anchor;
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    const Vector2 position = AnchoredPosition();
    _anchorMax = anchor;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 position = AnchoredPosition();
    _pivot = pivot;
    SetAnchoredPosition(position);
}

bool RectTransform::MovedBeforePlacing() const {
    // Only a first placement can count here: ApplyAnchors and SetAnchoredPosition both clear
    // `_madeAt`.
    return !_placed && _madeAt && *_madeAt != Vector2(LocalPosition());
}

Vector2 RectTransform::AnchoredPosition() const {
    if (MovedBeforePlacing()) return Vector2(LocalPosition()) - AnchorReference(ParentRect());
    if (!_placed) return _anchoredPosition;
    // Once placed, the live local position counts, so a direct write shows here before the next
    // ApplyAnchors.
    return Vector2(LocalPosition()) - _reference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    // Marks the element unplaced so that ApplyAnchors takes the new offset instead of deriving one
    // from the old local position.
    _placed = false;
    _madeAt.reset();
    ApplyAnchors();
}

void RectTransform::SetSizeDelta(Vector2 delta) { _sizeDelta = delta; }

void RectTransform::SetSize(Vector2 size) {
    const UiRect parent = ParentRect();
    // In a parent 400 wide with anchors 0 and 1, a width of 300 gives a delta of -100. With equal
    // anchors the delta is the size itself.
    _sizeDelta = size - Vector2(parent.width, parent.height) * (_anchorMax - _anchorMin);
}

UiRect RectTransform::ParentRect() const {
    if (_rootRect) return *_rootRect;
    if (const auto* parent = DescribedCast<const RectTransform>(Parent())) return parent->Rect();
    return {};
}

Vector2 RectTransform::Size() const {
    const UiRect parent = ParentRect();
    return Vector2(parent.width, parent.height) * (_anchorMax - _anchorMin) + _sizeDelta;
}

UiRect RectTransform::Rect() const {
    if (_rootRect) {
        // A root element fills the rectangle it was given; its anchors and size delta have no say.
        // Only the pivot shifts the origin.
        return {-_pivot.x * _rootRect->width, -_pivot.y * _rootRect->height, _rootRect->width,
                _rootRect->height};
    }
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const UiRect& parent) const {
    // The pivot picks a point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4. In
    // a parent starting at -100 and 200 wide that is -20.
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return Vector2(parent.x, parent.y) + Vector2(parent.width, parent.height) * anchor;
}

void RectTransform::ApplyAnchors() {
    if (_rootRect) return;
    const Vector3 local = LocalPosition();
    // Direct writes since the last call moved the local position; they become the anchored position. So do
    // writes made before the first call (an element spawned and then placed by code).
    const bool movedBeforePlacing = MovedBeforePlacing();
    // Must run before `_reference` is replaced, since the offset is measured from the old anchor
    // point. With reference 10 and local 15 the offset is 5; if the parent then moves the
    // reference to 30, the element goes to 35.
    if (_placed) _anchoredPosition = Vector2(local) - _reference;
    _reference = AnchorReference(ParentRect());
    if (movedBeforePlacing) _anchoredPosition = Vector2(local) - _reference;
    _madeAt.reset();
    const Vector2 wanted = _reference + _anchoredPosition;
    if (!_placed || Vector2(local) != wanted) SetLocalPosition({wanted, local.z});
    _placed = true;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const UiRect r = Rect();
    return {TransformPoint({r.x, r.y, 0.0f}), TransformPoint({r.x, r.Top(), 0.0f}),
            TransformPoint({r.Right(), r.Top(), 0.0f}), TransformPoint({r.Right(), r.y, 0.0f})};
}

bool RectTransform::ScreenToLocal(Vector2 point, const UiCamera* camera, Vector2& local) const {
    if (camera) return camera->ScreenToPlane(point, LocalToWorld(), local);
    // An overlay element faces the screen: the screen point lies on its plane.
    local = Vector2(glm::inverse(LocalToWorld()) * Vector4(point, LocalToWorld()[3].z, 1.0f));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 point, const UiCamera* camera) const {
    Vector2 local{0.0f};
    if (!ScreenToLocal(point, camera, local)) return false;
    const UiRect r = Rect();
    // Mirrored elements have negative sizes after scaling; the test works in local units.
    return local.x >= r.x && local.x <= r.Right() && local.y >= r.y && local.y <= r.Top();
}

bool UiCamera::ScreenToPlane(Vector2 screen, const Matrix4& plane, Vector2& local) const {
    const Vector2 ndc = screen / screenSize * 2.0f - 1.0f;
    const Matrix4 clipToWorld = cameraToWorld * glm::inverse(projection);
    Vector4 nearPoint = clipToWorld * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = clipToWorld * Vector4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const Matrix4 worldToPlane = glm::inverse(plane);
    const Vector3 a = Vector3(worldToPlane * nearPoint);
    const Vector3 b = Vector3(worldToPlane * farPoint);
    // Equal depths in the plane's space mean that the ray runs along the plane, and the division
    // below would fail.
    if (std::abs(b.z - a.z) < 1e-6f) return false;
    // Where the ray crosses z = 0: depths 5 and -15 give t = 0.25.
    const float t = -a.z / (b.z - a.z);
    local = Vector2(a + (b - a) * t);
    return true;
}

Vector2 UiCamera::WorldToScreen(const Vector3& world) const {
    const Vector4 clip = projection * glm::inverse(cameraToWorld) * Vector4(world, 1.0f);
    const Vector2 ndc = Vector2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * screenSize;
}

}  // namespace engine
