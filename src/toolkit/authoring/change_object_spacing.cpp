/*
 * Edits the world transforms of Parent's direct children in three independent commands: snapping
 * positions, snapping rotations and scaling the spacing. Parent must be set before any of them
 * runs.
 */
#include "toolkit/authoring/change_object_spacing.h"

#include <limits>

#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/reflect/math_serializers.h"

using engine::Vector3;

namespace {

Vector3 Snap(const Vector3& value, float factor) {
    Vector3 snapped;
    // With a factor of 15, 22.5 becomes 30 (1.5 rounds to 2) and 37.5 also becomes 30 (2.5 rounds
    // to 2). The factor is a divisor, which is why both callers return early on zero.
    for (int axis = 0; axis < 3; ++axis) snapped[axis] = factor * engine::RoundHalfEven(value[axis] / factor);
    return snapped;
}

}  // namespace

DESCRIBE(ChangeObjectSpacing, engine::Component) {
    FIELDS(Parent, SpacingFactor, SnapPositionFactor, SnapRotationFactor);
    AUTHOR(ExecuteSnapPosition, ExecuteSnapRotation, ExecuteSpacing);
}

void ChangeObjectSpacing::ExecuteSnapPosition() {
    if (SnapPositionFactor == 0.0f) return;
    for (engine::Transform* child : Parent->Children())
        child->SetPosition(Snap(child->Position(), SnapPositionFactor));
}

void ChangeObjectSpacing::ExecuteSnapRotation() {
    if (SnapRotationFactor == 0.0f) return;
    for (engine::Transform* child : Parent->Children())
        child->SetRotation(engine::Euler(Snap(child->EulerAngles(), SnapRotationFactor)));
}

void ChangeObjectSpacing::ExecuteSpacing() {
    const auto& children = Parent->Children();
    if (children.empty()) return;
    // Starts at the largest float so that the first child replaces it on every axis. The result is
    // a minimum per axis and need not be the position of any one child.
    Vector3 lowest(std::numeric_limits<float>::max());
    for (const engine::Transform* child : children) lowest = engine::Min(lowest, child->Position());
    // With a factor of 2.5, children at x 1, 2 and 4 move to 1, 3.5 and 8.5. Running it again
    // spreads them further, to 1, 7.25 and 19.75.
    for (engine::Transform* child : children)
        child->SetPosition(lowest + (child->Position() - lowest) * SpacingFactor);
}
