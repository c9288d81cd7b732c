#include "minigames/fennow/fennow_grass_patch_controller.h"

#include <algorithm>

#include "effects/particles/particle_rotation_controllers.h"
#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "geometry/painting/world_space_uv_painting_controller.h"
#include "minigames/fennow/fennow_player_main_controller.h"

DESCRIBE(FennowGrassPatchController, engine::Component) {
    FIELDS(_rotationController, _proximityKillController, _paintingController, OnEnter, _hasTransform);
    OPERATIONS(SetTransform);
}

namespace {

struct GrassPatchStatics {
    std::vector<engine::Ref<FennowGrassPatchController>> set;
};

std::vector<engine::Ref<FennowGrassPatchController>>& Set() {
    return engine::World::Current().Statics<GrassPatchStatics>().set;
}

FennowPlayerMainController* PlayerOf(engine::Collider& collider) {
    return collider.GetGameObject().GetComponentInParent<FennowPlayerMainController>();
}

}  // namespace

const std::vector<engine::Ref<FennowGrassPatchController>>& FennowGrassPatchController::Following() {
    return Set();
}

void FennowGrassPatchController::TriggerEntered(engine::Collider& other) {
    FennowPlayerMainController* player = PlayerOf(other);
    if (!player) return;
    SetTransform(player->GrassTransform());
    OnEnter.Invoke();
}

void FennowGrassPatchController::TriggerExited(engine::Collider& other) {
    if (PlayerOf(other)) SetTransform({});
}

void FennowGrassPatchController::Destroyed() {
    std::erase_if(Set(), [this](const auto& patch) { return !patch || patch.Get() == this; });
}

void FennowGrassPatchController::SetTransform(engine::Ref<engine::Transform> t) {
    _hasTransform = bool(t);
    auto& set = Set();
    const engine::Ref<FennowGrassPatchController> self(this);
    const auto at = std::find(set.begin(), set.end(), self);
    if (_hasTransform && at == set.end()) set.push_back(self);
    if (!_hasTransform && at != set.end()) set.erase(at);
    if (auto* kill = _proximityKillController.Get()) kill->SetTargetTransform(t.Get());
    if (auto* rotation = _rotationController.Get()) rotation->SetTargetTransform(t.Get());
    if (auto* painting = _paintingController.Get()) painting->SetTargetTransform(t);
}
