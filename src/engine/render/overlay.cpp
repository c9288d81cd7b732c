/*
 * Appends each drawn shape to a list in call order, with a copy of the current colour, so a later
 * SetColor does not alter shapes already recorded.
 */
#include "engine/render/overlay.h"

#include <algorithm>

#include "engine/object/component.h"

namespace engine {

void Overlay::DrawLine(const Vector3& from, const Vector3& to) {
    _shapes.push_back({ShapeKind::Line, from, to, 0.0f, _color});
}

void Overlay::DrawWireSphere(const Vector3& center, float radius) {
    _shapes.push_back({ShapeKind::WireSphere, center, center, radius, _color});
}

void Overlay::DrawSphere(const Vector3& center, float radius) {
    _shapes.push_back({ShapeKind::SolidSphere, center, center, radius, _color});
}

// Stores the full size in `to`, not the opposite corner.
void Overlay::DrawWireBox(const Vector3& center, const Vector3& size) {
    _shapes.push_back({ShapeKind::WireBox, center, size, 0.0f, _color});
}

// The selected pass adds to the general one and follows it. The current colour is not reset
// between passes or components, so each callback sets the colour it needs.
void Overlay::DrawFrom(Component& component, bool selected) {
    component.DrawOverlay(*this);
    if (selected) component.DrawOverlaySelected(*this);
}

int Overlay::CountOf(ShapeKind kind) const {
    return static_cast<int>(
        std::count_if(_shapes.begin(), _shapes.end(), [kind](const Shape& s) { return s.kind == kind; }));
}

}  // namespace engine
