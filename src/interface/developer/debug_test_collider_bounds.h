// Debug help for reading collider boxes in a transform's frame.
#pragma once

#include "engine/math/geometry.h"

namespace engine {
class Transform;
}

class DebugTestColliderBounds {
public:
    // Same centre; per axis, the extents are the sums of the absolute components of the transform's
    // scaled and turned vectors of each of the three local extents.
    static engine::Bounds TransformBounds(const engine::Transform& transform,
                                          const engine::Bounds& localBounds);
};
