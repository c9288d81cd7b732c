/*
 * Runs a routine that moves the body out and back between two ends, easing nothing: each leg is a
 * linear walk at constant speed, followed by an optional pause. Enabling fixes the axis and starts
 * the routine; Stop or the game-over event ends it. Position goes through SetPosition, so both
 * movement modes share the same loop.
 */
#include "toolkit/physics/local_right_patrol_movement_controller.h"

#include "core/flow/gameplay_manager.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

using engine::Vector3;

DESCRIBE(LocalRightPatrolMovementController, engine::Component) {
    FIELDS(_myRigidbody, _transform, _useTransform, _initialX, _minX, _maxX, _speed, _stopOnWin, _pauseDelay,
           _useFixedUpdateWait, _cacheInitialX, _right);
    OPERATIONS(Stop);
}

void LocalRightPatrolMovementController::AuthoringReset() {
    _myRigidbody = GetComponent<engine::Rigidbody>();
}

void LocalRightPatrolMovementController::Enabled() {
    // Taken once, because Face turns the transform and its right axis would turn along with it.
    _right = _transform->Right();
    if (_stopOnWin) {
        if (GameplayManager* manager = GameplayManager::Instance())
            manager->OnGameOver.AddListener(this, &LocalRightPatrolMovementController::OnLost);
    }
    if (_cacheInitialX) _initialX = _transform->Position().x;
    // A routine outlives disabling: the one from an earlier enable must not walk beside the new one.
    StopRoutine("PatrolCRT");
    StartRoutine("PatrolCRT", PatrolCRT());
}

void LocalRightPatrolMovementController::Disabled() {
    if (GameplayManager* manager = GameplayManager::Instance())
        manager->OnGameOver.RemoveListener(this, &LocalRightPatrolMovementController::OnLost);
}

void LocalRightPatrolMovementController::OnLost(int) { Stop(); }

void LocalRightPatrolMovementController::Stop() { StopRoutine("PatrolCRT"); }

void LocalRightPatrolMovementController::SetPosition(Vector3 position) {
    if (_useTransform)
        _transform->SetPosition(position);
    else
        _myRigidbody->MovePosition(position);
}

void LocalRightPatrolMovementController::Face(Vector3 direction) {
    const engine::Quaternion facing = engine::LookRotation(direction);
    // Both are set, as the routine may be moving either the transform or the body.
    _transform->SetRotation(facing);
    _myRigidbody->MoveRotation(facing);
}

engine::Routine LocalRightPatrolMovementController::PatrolCRT() {
    // Only the first lap starts from the initial x. With 0, limits -2 and 2 and speed 2, it goes
    // out 2 units in 1 s and back 4 in 2 s; later laps take 2 s each way.
    float a = _initialX;
    while (true) {
        bool waited = false;
        for (int leg = 0; leg < 2; ++leg) {
            const bool out = leg == 0;
            Face(out ? _right : -_right);
            const Vector3 start = _myRigidbody->Position();
            const float length = out ? _maxX - a : _minX - _maxX;
            // The limits only give lengths: the leg runs along _right from wherever the body
            // stands, which need not be the world's x.
            const Vector3 end = start + _right * length;
            const float duration = out ? (_maxX - a) / _speed : (_maxX - _minX) / _speed;
            // A duration of zero or less skips the loop, so t / duration never divides by zero.
            for (float t = 0.0f; t < duration; t += engine::Time::Delta()) {
                SetPosition(engine::Lerp(start, end, t / duration));
                waited = true;
                if (_useFixedUpdateWait)
                    co_await engine::NextPhysicsStep();
                else
                    co_await engine::NextFrame();
            }
            // The loop ends before t reaches the full duration, so the last stretch is closed
            // here.
            SetPosition(end);
            if (_pauseDelay > 0.0f) {
                waited = true;
                co_await engine::Seconds(_pauseDelay);
            }
        }
        if (!waited) co_await engine::NextFrame();
        a = _minX;
    }
}
