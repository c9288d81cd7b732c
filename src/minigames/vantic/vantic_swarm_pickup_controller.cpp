/*
 * Fixes a gate's count, spends the gate on the first swarm that touches it, and prints the count
 * on a label. Created may replace the authored count with a random one. The view reads that count
 * in Started, so the label is right only if the gate's Created has already run. On contact the
 * gate passes itself to the swarm, and _didPickup blocks further contacts until ResetPickup clears
 * it.
 */
#include "minigames/vantic/vantic_swarm_pickup_controller.h"

#include <cstdlib>
#include <string>

#include "core/utilities/list_utility_qel.h"
#include "core/utilities/vector_utility_qel.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"

DESCRIBE(VanticSwarmPickupController, engine::Component) {
    FIELDS(_swarmCountNumberType, _swarmCountNumber, _randomNumberRange, _randomNumberList, _isMultiplier,
           _isObstacle, _emitBeeSpawned, _destroyOnTrigger, OnTrigger, _didPickup, _useAttachPoints,
           _useAttachPointsAsTransforms, _attachPositionOffset, _attachTransformList);
    OPERATIONS(ResetPickup);
}

DESCRIBE(VanticSwarmPickupView, engine::Component) { FIELDS(_controller, _text); }

void VanticSwarmPickupController::Created() {
    switch (_swarmCountNumberType) {
        case SwarmCountNumberType::Constant:
            break;
        case SwarmCountNumberType::RandomFromList:
            _swarmCountNumber = ListUtilityQel::GetAtRandomIndex(_randomNumberList);
            break;
        case SwarmCountNumberType::RandomFromRange:
            _swarmCountNumber = VectorUtilityQel::Random(_randomNumberRange, false);
            break;
    }
}

void VanticSwarmPickupController::TriggerEntered(engine::Collider& other) {
    if (_didPickup) return;
    // The collider may sit on a child of the swarm's object, so the search goes up through the
    // parents.
    auto* swarm = other.GetGameObject().GetComponentInParent<VanticPlayerSwarmMainController>();
    if (!swarm) return;
    swarm->Pickup(this);
    OnTrigger.Invoke();
    _didPickup = true;
    // Comes last, as the swarm and the OnTrigger listeners are handed the gate while it still
    // stands.
    if (_destroyOnTrigger) engine::Destroy(&GetGameObject());
}

std::vector<engine::Vector3> VanticSwarmPickupController::GetAttachPoints(int count) {
    std::vector<engine::Vector3> points;
    if (_attachTransformList.empty()) return points;
    std::vector<engine::Ref<engine::Transform>> copy;
    for (int i = 0; i < count; ++i) {
        // Refills the pool once it is used up: with 3 transforms and a count of 5, the first three
        // picks differ, then a fresh pool gives the last two.
        if (copy.empty()) copy = _attachTransformList;
        const engine::Ref<engine::Transform> target = ListUtilityQel::RemoveAtRandomIndexAndReturn(copy);
        // A dead reference falls back to the gate's own position, so the result still holds count
        // points.
        const engine::Vector3 at = target ? target->Position() : GetTransform().Position();
        points.push_back(_attachPositionOffset + at);
    }
    return points;
}

void VanticSwarmPickupView::Started() {
    const int number = _controller->SwarmCountNumber();
    // -3 on a multiplier reads x3 and 0 reads -0: levels rely on the plain prefix rule.
    const char* prefix = _controller->IsMultiplier() ? "x" : number > 0 ? "+" : "-";
    _text->SetText(prefix + std::to_string(std::abs(number)));
}
