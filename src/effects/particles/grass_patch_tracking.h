// What the games' grass patches share: the patches of one kind that track a runner now, and handing a
// patch's target to its bending, clearing and painting controllers.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/object/transform.h"
#include "engine/ref/ref.h"
#include "engine/world/world.h"

class ParticleSystemPeriodicProximityKillController;
class ParticleSystemPeriodicRotationController;
class WorldSpaceUVPaintingController;

// The patches of type `Patch` tracking a target, in the order they began to; a static of the current world.
template <class Patch>
class GrassPatchTracking {
public:
    static std::vector<engine::Ref<Patch>>& Patches() {
        return engine::World::Current().Statics<GrassPatchTracking>()._patches;
    }
    // Adds `patch` once while it tracks, removes it when it stops.
    static void Track(Patch& patch, bool tracking) {
        auto& patches = Patches();
        const engine::Ref<Patch> self(&patch);
        const auto at = std::find(patches.begin(), patches.end(), self);
        if (tracking && at == patches.end()) patches.push_back(self);
        if (!tracking && at != patches.end()) patches.erase(at);
    }
    // Drops `patch`, and any patch already gone.
    static void Forget(Patch& patch) {
        std::erase_if(Patches(), [&patch](const auto& p) { return !p || p.Get() == &patch; });
    }

private:
    std::vector<engine::Ref<Patch>> _patches;
};

// Hands `target` (empty to stop) to whichever of a patch's controllers it has.
void PassGrassTarget(ParticleSystemPeriodicProximityKillController* kill,
                     ParticleSystemPeriodicRotationController* rotation,
                     WorldSpaceUVPaintingController* painting, engine::Ref<engine::Transform> target);
