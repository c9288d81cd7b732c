/*
 * Changes a runner's speed by a fixed offset for as long as it overlaps the trigger, and steers it
 * sideways toward the x read at start.
 */
#include "minigames/zorbel/zorbel_zone_controller.h"

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

DESCRIBE(ZorbelZoneController, engine::Component) { FIELDS(_transform, _xSpeed, _zSpeedOffset, _myX); }

namespace {

// Searches the parents too, since the collider may sit on a child of the runner; null means
// another object, which the triggers ignore.
GenericStraightRunnerMovementController* RunnerOf(engine::Collider& other) {
    return other.GetGameObject().GetComponentInParent<GenericStraightRunnerMovementController>();
}

}  // namespace

void ZorbelZoneController::AuthoringReset() { _transform = &GetTransform(); }

void ZorbelZoneController::Started() { _myX = _transform->Position().x; }

void ZorbelZoneController::TriggerEntered(engine::Collider& other) {
    // An offset, not a set speed, so overlapping zones add up and can be left in either order.
    if (auto* runner = RunnerOf(other)) runner->SetSpeed(runner->Speed() + _zSpeedOffset);
}

void ZorbelZoneController::TriggerExited(engine::Collider& other) {
    if (auto* runner = RunnerOf(other)) runner->SetSpeed(runner->Speed() - _zSpeedOffset);
}

void ZorbelZoneController::TriggerStayed(engine::Collider& other) {
    if (auto* runner = RunnerOf(other))
        runner->Move(engine::Sign(_myX - runner->PositionX()) * _xSpeed * engine::Time::Delta());
}
