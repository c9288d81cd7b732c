/*
 * Rewrites world positions in one pass when its operations are invoked; nothing here runs per
 * frame. One tool spaces a parent's children evenly, the other rounds listed transforms to a grid.
 */
#include "toolkit/placement/placement_helpers.h"

#include "engine/math/scalar.h"
#include "engine/object/transform.h"

using engine::Vector3;

DESCRIBE(PositionChildrenHelper, engine::Component) {
    FIELDS(ReferenceTransform, Offset);
    OPERATIONS(Align);
    AUTHOR(Align);
}

DESCRIBE(PositionRoundingSnapHelper, engine::Component) {
    FIELDS(RoundingAmount, RoundXPosition, RoundYPosition, RoundZPosition, TransformList);
    OPERATIONS(ApplyRounding);
    AUTHOR(ApplyRounding);
}

void PositionChildrenHelper::AuthoringReset() { ReferenceTransform = &GetTransform(); }

void PositionChildrenHelper::Align() {
    const auto& children = ReferenceTransform->Children();
    // Also covers an empty list, which has no first child to read.
    if (children.size() <= 1) return;
    const Vector3 first = children[0]->Position();
    // The first child stays put as the anchor. With the default Offset the third child, k = 2,
    // lands 90 further along z.
    for (size_t k = 1; k < children.size(); ++k)
        children[k]->SetPosition(first + static_cast<float>(k) * Offset);
}

void PositionRoundingSnapHelper::ApplyRounding() {
    if (RoundingAmount == 0.0f) return;
    // With an amount of 0.5, 1.3 becomes 2.6, rounds to 3 and returns as 1.5. With an amount of 1,
    // 2.5 goes to 2 and 3.5 to 4.
    const auto snap = [this](float c) { return RoundingAmount * engine::RoundHalfEven(c / RoundingAmount); };
    for (const auto& transform : TransformList) {
        if (!transform) continue;
        Vector3 p = transform->Position();
        if (RoundXPosition) p.x = snap(p.x);
        if (RoundYPosition) p.y = snap(p.y);
        if (RoundZPosition) p.z = snap(p.z);
        transform->SetPosition(p);
    }
}
