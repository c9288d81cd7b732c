/*
 * Drops the movement speed when the pickup controller reports an obstacle, then raises it again
 * over a timed routine. Started makes the subscription, OnObstaclePickup sets the low speed and
 * CRT restores it frame by frame.
 */
#include "minigames/plimsy/plimsy_player_obstacle_controller.h"

#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "geometry/track/generic_curve_movement_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"

DESCRIBE(PlimsyPlayerObstacleController, engine::Component) {
    FIELDS(_pickupController, _movementController, _speedRestoreDuration, _slowdownSpeedValue, _initialSpeed);
    OPERATIONS(OnObstaclePickup);
}

void PlimsyPlayerObstacleController::Started() {
    if (_pickupController)
        _pickupController->OnObstaclePickup.AddListener(this,
                                                        &PlimsyPlayerObstacleController::OnObstaclePickup);
}

void PlimsyPlayerObstacleController::OnObstaclePickup() {
    // Two restores at once would both write the speed each frame, so the earlier one is stopped.
    StopRoutine("CRT");
    // Takes the configured speed and not the current one: a hit halfway through a restore would
    // otherwise make the lowered speed the new target.
    _initialSpeed = _movementController->InitialUnitSpeed();
    _movementController->SetUnitSpeed(_slowdownSpeedValue);
    StartRoutine("CRT", CRT());
}

// The rise is linear: from 2 to an initial speed of 8 over 1 s, the speed is 5 after half a
// second. The last line sets the exact target, which the loop stops short of.
engine::Routine PlimsyPlayerObstacleController::CRT() {
    for (float t = 0.0f; t < _speedRestoreDuration; t += engine::Time::Delta()) {
        _movementController->SetUnitSpeed(
            engine::Lerp(_slowdownSpeedValue, _initialSpeed, t / _speedRestoreDuration));
        co_await engine::NextFrame();
    }
    _movementController->SetUnitSpeed(_initialSpeed);
}
