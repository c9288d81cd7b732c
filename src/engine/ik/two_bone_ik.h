// Bends a two-bone limb (upper, lower, end) so that its end reaches a target, its middle joint towards a
// hint.
#pragma once

#include <optional>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class Transform;

struct TwoBoneGoal {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<Vector3> hint;  // the middle joint bends towards it; else it keeps its bend
    float positionWeight = 1.0f;  // 0 leaves the pose, 1 reaches the goal; clamped
    float rotationWeight = 0.0f;
};

// Turns the upper and lower bones (their world rotations) and the end's rotation; bone lengths are kept.
// A goal beyond reach stretches the limb straight towards it. Non-finite goals leave the pose untouched
// and return false.
bool SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, const TwoBoneGoal& goal);

}  // namespace engine
