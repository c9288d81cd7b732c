/*
 * Turns the shark's entry into and exit from a patch of grass into one call, SetTransform, with
 * the shark's grass transform or an empty one. That call updates the flag and the list shared by
 * all patches, then hands the target to the three effect controllers.
 */
#include "minigames/fennow/fennow_grass_patch_controller.h"

#include "effects/particles/grass_patch_tracking.h"
#include "effects/particles/particle_rotation_controllers.h"
#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "geometry/painting/world_space_uv_painting_controller.h"
#include "minigames/fennow/fennow_player_main_controller.h"

DESCRIBE(FennowGrassPatchController, engine::Component) {
    FIELDS(_rotationController, _proximityKillController, _paintingController, OnEnter, _hasTransform);
    OPERATIONS(SetTransform);
}

namespace {

using Tracked = GrassPatchTracking<FennowGrassPatchController>;

// Searches upward from the collider, so a collider on a child of the shark counts too; null means
// something else touched the grass.
FennowPlayerMainController* PlayerOf(engine::Collider& collider) {
    return collider.GetGameObject().GetComponentInParent<FennowPlayerMainController>();
}

}  // namespace

const std::vector<engine::Ref<FennowGrassPatchController>>& FennowGrassPatchController::Following() {
    return Tracked::Patches();
}

void FennowGrassPatchController::TriggerEntered(engine::Collider& other) {
    FennowPlayerMainController* player = PlayerOf(other);
    if (!player) return;
    // The target is set before OnEnter, so listeners find the patch already following.
    SetTransform(player->GrassTransform());
    OnEnter.Invoke();
}

void FennowGrassPatchController::TriggerExited(engine::Collider& other) {
    // An empty reference is the signal to stop following.
    if (PlayerOf(other)) SetTransform({});
}

// The shared list outlives a single patch, so a destroyed one must be taken out.
void FennowGrassPatchController::Destroyed() { Tracked::Forget(*this); }

void FennowGrassPatchController::SetTransform(engine::Ref<engine::Transform> t) {
    _hasTransform = bool(t);
    Tracked::Track(*this, _hasTransform);
    // The controllers are passed as plain pointers, null where a reference is empty, as the
    // optional one may be.
    PassGrassTarget(_proximityKillController.Get(), _rotationController.Get(), _paintingController.Get(), t);
}
