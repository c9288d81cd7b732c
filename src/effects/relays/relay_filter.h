// The layer filter the relays share: with `use`, only colliders whose object is on a layer of `mask` pass.
#pragma once

#include "core/utilities/object_utility_qel.h"
#include "engine/content/layer_mask.h"
#include "engine/physics/collider.h"

inline bool PassesLayerFilter(bool use, engine::LayerMask mask, const engine::Collider& other) {
    return !use || PhysicsUtilityQel::IsInLayerMask(other.GetGameObject(), mask);
}
