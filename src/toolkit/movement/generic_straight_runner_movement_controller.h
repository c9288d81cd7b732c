// Moves a lane runner forward along +z at a constant speed and sideways, clamped, by what its input hands it.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/physics/rigidbody.h"

// Every move goes through the body's move-to-position, which reads back at once, so a sideways move and the
// forward step of the same frame add up.
class GenericStraightRunnerMovementController : public engine::Component {
public:
    static void Describe(engine::Type<GenericStraightRunnerMovementController>& type);

    // Starts the forward motion and raises 0.5 whatever the current x.
    void Setup();
    // The forward motion stops at the next physics step; sideways moves still work.
    void Stop() { _canMove = false; }
    void SetSpeed(float speed) { _speed = speed; }
    // Moves sideways by _moveFactor x deltaX, clamped to _xRange; raises the normalized x only when x
    // changed.
    void Move(float deltaX);

    float Speed() const { return _speed; }
    float PositionZ() const;
    float PositionX() const;
    // The body's x across _xRange, 0 at the minimum and 1 at the maximum.
    float PositionXNormalized() const;

    SafeEvent<float> OnXPositionChangedNormalized;

private:
    void PhysicsTick() override;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _transform;
    float _speed = 5.0f;  // units per second
    float _moveFactor = 1.0f;
    engine::Vector2 _xRange{-2.0f, 2.0f};
    bool _canMove = false;
};
