// Walks a body back and forth along its right axis, facing its travel, for as long as it is enabled.
#pragma once

#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/routine.h"

// Needs a rigid body in both modes: each leg starts from the body's position. Leg lengths come from the
// limits; the first leg's from the initial x. A lap always waits at least once, so limits that give no
// leg length cannot hang the game.
class LocalRightPatrolMovementController : public engine::Component {
public:
    static void Describe(engine::Type<LocalRightPatrolMovementController>& type);

    void Stop();
    // Moves the transform when _useTransform, else makes a kinematic move of the body.
    void SetPosition(engine::Vector3 position);

private:
    void AuthoringReset() override;
    void Enabled() override;
    void Disabled() override;
    engine::Routine PatrolCRT();
    void Face(engine::Vector3 direction);
    void OnLost(int levelIndex);

    engine::Ref<engine::Rigidbody> _myRigidbody;
    engine::Ref<engine::Transform> _transform;
    bool _useTransform = true;
    float _initialX = -2.0f;
    float _minX = -2.0f;
    float _maxX = 2.0f;
    float _speed = 2.0f;       // units per second
    bool _stopOnWin = true;    // stops on the loss, which the scenes rely on
    float _pauseDelay = 0.0f;  // seconds at each end
    bool _useFixedUpdateWait = false;
    bool _cacheInitialX = false;
    engine::Vector3 _right{0.0f};
};
