/*
 * Drives a body forward in the physics step and sideways on request. Move adds its request to
 * _sidewaysToGo, and MoveSideways spends that within _sidewaysLeftThisStep, an allowance shared by
 * Move calls and the physics step and refilled only by the latter.
 */
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/transform.h"
#include "engine/object/world_time.h"

using engine::Vector3;

DESCRIBE(GenericStraightRunnerMovementController, engine::Component) {
    FIELDS(_rigidbody, _transform, _speed, _moveFactor, _xRange, _canMove);
    OPERATIONS(Setup, Stop, SetSpeed, Move);
}

void GenericStraightRunnerMovementController::Setup() {
    _canMove = true;
    OnXPositionChangedNormalized.Invoke(0.5f);
}

float GenericStraightRunnerMovementController::PositionZ() const { return _transform->Position().z; }

float GenericStraightRunnerMovementController::PositionX() const { return _rigidbody->Position().x; }

float GenericStraightRunnerMovementController::PositionXNormalized() const {
    return engine::InverseLerp(_xRange.x, _xRange.y, PositionX());
}

void GenericStraightRunnerMovementController::Stop() {
    _canMove = false;
    // PhysicsTick carries on the sideways rest even while _canMove is false, so without this the
    // runner would keep sliding after the stop.
    _sidewaysToGo = 0.0f;
}

void GenericStraightRunnerMovementController::Move(float deltaX) {
    const float x = _rigidbody->Position().x;
    // The rest of earlier moves is included and the sum is clamped, so no debt builds up beyond
    // the edge: at x = 1.5 with a maximum of 2, a request of 3 leaves 0.5 to go.
    const float wanted = engine::Clamp(x + _sidewaysToGo + _moveFactor * deltaX, _xRange.x, _xRange.y);
    _sidewaysToGo = wanted - x;
    MoveSideways();
}

void GenericStraightRunnerMovementController::MoveSideways() {
    // From x = 0, a request of 1.2 moves 0.5 now, then 0.5 and 0.2 in the next two physics steps.
    const float step = engine::Clamp(_sidewaysToGo, -_sidewaysLeftThisStep, _sidewaysLeftThisStep);
    if (step == 0.0f) return;
    _sidewaysToGo -= step;
    _sidewaysLeftThisStep -= std::abs(step);
    const float before = _rigidbody->Position().x;
    Vector3 target = _rigidbody->Position() + Vector3(step, 0.0f, 0.0f);
    target.x = engine::Clamp(target.x, _xRange.x, _xRange.y);
    _rigidbody->MovePosition(target);
    if (target.x != before)
        OnXPositionChangedNormalized.Invoke(engine::InverseLerp(_xRange.x, _xRange.y, target.x));
}

void GenericStraightRunnerMovementController::PhysicsTick() {
    if (!_rigidbody) return;
    // The refill must come before MoveSideways, which would otherwise find the allowance already
    // spent by Move.
    _sidewaysLeftThisStep = kSidewaysPerStep;
    MoveSideways();
    if (!_canMove) return;
    _rigidbody->MovePosition(_rigidbody->Position() + Vector3(0.0f, 0.0f, engine::Time::Delta() * _speed));
}
