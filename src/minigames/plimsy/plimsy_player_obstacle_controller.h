// Slows the Plimsy player when it runs into an obstacle of the other side, then eases it back to its
// configured initial speed.
#pragma once

#include "engine/object/component.h"
#include "engine/time/routine.h"

class GenericCurveMovementController;
class PlimsyPlayerPickupController;

class PlimsyPlayerObstacleController : public engine::Component {
public:
    static void Describe(engine::Type<PlimsyPlayerObstacleController>& type);

    // A hit during the restore starts the slow-down again from its low speed.
    void OnObstaclePickup();

private:
    void Started() override;
    engine::Routine CRT();

    engine::Ref<PlimsyPlayerPickupController> _pickupController;
    engine::Ref<GenericCurveMovementController> _movementController;
    float _speedRestoreDuration = 1.0f;  // seconds
    float _slowdownSpeedValue = 2.0f;    // units per second
    float _initialSpeed = 0.0f;
};
