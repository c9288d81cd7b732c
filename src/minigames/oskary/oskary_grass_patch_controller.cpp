/*
 * Trigger events from the player's colliders decide which transform the patch follows, and
 * SetTransform hands it to the three grass controllers and to a list shared by all patches.
 * ApplyPlayerCutToAll walks that list, so a mowing reaches just the patches being tracked at that
 * moment.
 */
#include "minigames/oskary/oskary_grass_patch_controller.h"

#include "effects/particles/grass_patch_tracking.h"
#include "effects/particles/particle_rotation_controllers.h"
#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "geometry/painting/world_space_uv_painting_controller.h"
#include "minigames/oskary/oskary_player_main_controller.h"

DESCRIBE(OskaryGrassPatchController, engine::Component) {
    FIELDS(_rotationController, _proximityKillController, _paintingController, _playerKillParticleRadius,
           _playerPaintUVRadius, OnEnter, _hasTransform);
    OPERATIONS(ApplyPlayerCut);
}

namespace {

using Tracked = GrassPatchTracking<OskaryGrassPatchController>;

// Searches the parents too, so the collider may sit on a child of the player's object; null means
// something else touched the patch.
OskaryPlayerMainController* PlayerOf(engine::Collider& collider) {
    return collider.GetGameObject().GetComponentInParent<OskaryPlayerMainController>();
}

}  // namespace

const std::vector<engine::Ref<OskaryGrassPatchController>>& OskaryGrassPatchController::Tracking() {
    return Tracked::Patches();
}

void OskaryGrassPatchController::TriggerEntered(engine::Collider& other) {
    OskaryPlayerMainController* player = PlayerOf(other);
    if (!player) return;
    SetTransform(player->TargetFollowTransform());
    OnEnter.Invoke();
}

void OskaryGrassPatchController::TriggerExited(engine::Collider& other) {
    if (PlayerOf(other)) SetTransform({});
}

// The flag and the shared list change together here, and both depend on whether `t` refers to
// anything.
void OskaryGrassPatchController::SetTransform(engine::Ref<engine::Transform> t) {
    _hasTransform = bool(t);
    Tracked::Track(*this, _hasTransform);
    PassGrassTarget(_proximityKillController.Get(), _rotationController.Get(), _paintingController.Get(), t);
}

void OskaryGrassPatchController::ApplyPlayerCut() {
    // The kill pass comes first, and the rotation controller then gets the particle set that pass
    // worked on, so the two agree after a cut.
    if (auto* kill = _proximityKillController.Get()) {
        kill->CustomUpdateWithRadius(_playerKillParticleRadius);
        if (auto* rotation = _rotationController.Get()) rotation->SetParticles(kill->Particles());
    }
    if (auto* painting = _paintingController.Get()) painting->CustomUpdateWithRadius(_playerPaintUVRadius);
}

void OskaryGrassPatchController::ApplyPlayerCutToAll() {
    // A mowing may end a patch's tracking; walk a copy.
    const auto patches = Tracked::Patches();
    for (const auto& patch : patches) {
        if (OskaryGrassPatchController* p = patch.Get()) p->ApplyPlayerCut();
    }
}

// Takes the patch off the shared list, which outlives it.
void OskaryGrassPatchController::Destroyed() { Tracked::Forget(*this); }
