// A level-building command set that snaps the children of a parent and spreads them apart.
#pragma once

#include "engine/object/transform.h"

// Acts on the direct children of Parent, in child order. A zero snap factor snaps nothing.
class ChangeObjectSpacing : public engine::Component {
public:
    static void Describe(engine::Type<ChangeObjectSpacing>& type);

    // Each axis of the world position to the nearest multiple of SnapPositionFactor (halves to even).
    void ExecuteSnapPosition();
    // Each world euler angle (read in 0..360) to the nearest multiple of SnapRotationFactor.
    void ExecuteSnapRotation();
    // Scales the children's offsets from their lowest corner by SpacingFactor; the corner stays.
    void ExecuteSpacing();

    engine::Ref<engine::Transform> Parent;
    float SpacingFactor = 2.5f;
    float SnapPositionFactor = 0.1f;
    float SnapRotationFactor = 15.0f;  // degrees
};
