#include "toolkit/movement/generic_straight_runner_movement_controller.h"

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

void GenericStraightRunnerMovementController::Move(float deltaX) {
    const float before = _rigidbody->Position().x;
    Vector3 target = _rigidbody->Position() + Vector3(_moveFactor * deltaX, 0.0f, 0.0f);
    target.x = engine::Clamp(target.x, _xRange.x, _xRange.y);
    _rigidbody->MovePosition(target);
    if (target.x != before)
        OnXPositionChangedNormalized.Invoke(engine::InverseLerp(_xRange.x, _xRange.y, target.x));
}

void GenericStraightRunnerMovementController::PhysicsTick() {
    if (!_canMove || !_rigidbody) return;
    _rigidbody->MovePosition(_rigidbody->Position() + Vector3(0.0f, 0.0f, engine::Time::Delta() * _speed));
}
