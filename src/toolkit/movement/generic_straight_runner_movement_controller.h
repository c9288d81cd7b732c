// Moves a lane runner forward along +z at a constant speed and sideways, clamped, by what its input hands it.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/physics/rigidbody.h"

// Every move goes through the body's move-to-position, which reads back at once, so a sideways move and the
// forward step of the same frame add up. Between two physics steps the body goes sideways at most
// 2 x kSidewaysPerStep, so that no contact is stepped over: a bigger move (a long drag on a slow frame) takes
// the rest in the following steps, next to the forward motion, as at a high frame rate.
class GenericStraightRunnerMovementController : public engine::Component {
public:
    static void Describe(engine::Type<GenericStraightRunnerMovementController>& type);

    // Starts the forward motion and raises 0.5 whatever the current x.
    void Setup();
    // The forward motion stops at the next physics step and what is left of a long sideways move is
    // dropped; later sideways moves still work.
    void Stop();
    void SetSpeed(float speed) { _speed = speed; }
    // Moves sideways by _moveFactor x deltaX, clamped to _xRange: at once up to what this physics step
    // still allows, the rest in the next steps. Raises the normalized x only when x changed.
    void Move(float deltaX);

    float Speed() const { return _speed; }
    float PositionZ() const;
    float PositionX() const;
    // The body's x across _xRange, 0 at the minimum and 1 at the maximum.
    float PositionXNormalized() const;

    SafeEvent<float> OnXPositionChangedNormalized;

private:
    static constexpr float kSidewaysPerStep = 0.5f;  // units; well below a wall and a runner side by side

    void PhysicsTick() override;
    // Takes as much of the sideways move still to go as the step allows.
    void MoveSideways();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _transform;
    float _speed = 5.0f;  // units per second
    float _moveFactor = 1.0f;
    engine::Vector2 _xRange{-2.0f, 2.0f};
    bool _canMove = false;
    float _sidewaysToGo = 0.0f;
    float _sidewaysLeftThisStep = kSidewaysPerStep;
};
