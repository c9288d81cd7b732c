// What a Zorbel magnet offers the player it steals from, and the landing choice both magnet kinds share.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/ref/ref.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

class IZorbelMagnetController {
public:
    virtual ~IZorbelMagnetController() = default;
    // The landing transform for a stolen piece at `position`; null (with an error) when the magnet has none.
    virtual engine::Transform* GetAttachTransform(engine::Vector3 position) = 0;
};

// A random landing transform, or the nearest to `position` (the first of equals); null with an error logged
// against `magnet` when the list holds none.
engine::Transform* ChooseMagnetAttachTransform(const std::vector<engine::Ref<engine::Transform>>& list,
                                               bool nearest, engine::Vector3 position,
                                               const engine::Component& magnet);
