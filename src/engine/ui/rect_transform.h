// A transform that places an interface element in a rectangle of its parent's: anchors, pivot and size.
#pragma once

#include "engine/object/transform.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// A rectangle in an element's own units, (x, y) its lower left corner.
using UiRect = TextRect;

class RectTransform : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    // The pivot's offset from the point the anchors pick in the parent's rectangle.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The size beyond the part of the parent's size that the anchors span.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    void SetSize(Vector2 size);  // the size delta that gives this size in the current parent

    // In local units around the pivot; the parent's rectangle is read at the time of asking.
    UiRect Rect() const;
    Vector2 Size() const;
    // The four corners in world space: lower left, upper left, upper right, lower right. On an overlay
    // canvas these are screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    // Whether a screen point falls inside, seen from `camera` (null: the overlay's pixels).
    bool ContainsScreenPoint(Vector2 point, const struct UiCamera* camera) const;
    // The point in local units under a screen point; false when the element is seen edge on.
    bool ScreenToLocal(Vector2 point, const UiCamera* camera, Vector2& local) const;

    // The rectangle the parent offers: its own, or the one its canvas gives a root element.
    UiRect ParentRect() const;
    // Moves the local position so that the anchored position holds in the parent's current rectangle.
    // Direct writes to the local or world position since the last call become the anchored position.
    void ApplyAnchors();
    // A canvas sets the rectangle of its root element here.
    void SetRootRect(std::optional<UiRect> rect) { _rootRect = rect; }

private:
    Vector2 AnchorReference(const UiRect& parent) const;
    // Whether code moved the element before it was first placed (a copy put at a point, a spawned text).
    bool MovedBeforePlacing() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    std::optional<UiRect> _rootRect;
    bool _placed = false;
    Vector2 _reference{0.0f};                        // the anchor point last applied
    std::optional<Vector2> _madeAt = Vector2{0.0f};  // where a new element stands, until first placed
};

// What turns a screen point into a ray into a camera or world canvas; the overlay needs none.
struct UiCamera {
    Matrix4 cameraToWorld{1.0f};
    Matrix4 projection{1.0f};  // camera space to clip space
    Vector2 screenSize{540.0f, 960.0f};
    // The world point under `screen` on the plane z = 0 of `plane`'s local space; false when parallel.
    bool ScreenToPlane(Vector2 screen, const Matrix4& plane, Vector2& local) const;
    Vector2 WorldToScreen(const Vector3& world) const;
};

}  // namespace engine
