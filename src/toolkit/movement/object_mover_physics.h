// Moves a rigid body up and down between two heights, by a curve over a triangle wave or at a constant speed.
#pragma once

#include "engine/math/curve.h"
#include "engine/physics/rigidbody.h"

// Only the height changes; x and z stay the body's. The empty default curve rests the body at MinY.
class ObjectMoverPhysics : public engine::Component {
public:
    static void Describe(engine::Type<ObjectMoverPhysics>& type);

    // Stores the values, takes its own body if it has none and places the body at once.
    void Setup(float minY, float maxY, float speed, float currentDirection);
    // Moves the body to the height for the current time, without advancing it.
    void RefreshPosition();

    float MinY = 0.0f;
    float MaxY = 1.0f;
    float Speed = 1.0f;  // units per second
    float CurrentDirection = 1.0f;
    bool UseCurve = true;
    engine::AnimationCurve Curve;
    float StartingTimeOffset = 0.0f;  // seconds
    float AccumTime = 0.0f;

private:
    void Started() override;
    void PhysicsTick() override;

    engine::Ref<engine::Rigidbody> _myRB;
};
