/*
 * Sets a body's height in each physics step. In curve mode the height is a function of accumulated
 * time; otherwise it is stepped from the body's current height, and CurrentDirection flips at the
 * limits.
 */
#include "toolkit/movement/object_mover_physics.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(ObjectMoverPhysics, engine::Component) {
    FIELDS(_myRB, MinY, MaxY, Speed, CurrentDirection, UseCurve, Curve, StartingTimeOffset, AccumTime);
    OPERATIONS(RefreshPosition);
}

void ObjectMoverPhysics::Started() { _myRB = GetComponent<engine::Rigidbody>(); }

void ObjectMoverPhysics::Setup(float minY, float maxY, float speed, float currentDirection) {
    MinY = minY;
    MaxY = maxY;
    Speed = speed;
    CurrentDirection = currentDirection;
    // RefreshPosition needs the body, and Setup may run before Started has fetched it.
    if (!_myRB) _myRB = GetComponent<engine::Rigidbody>();
    RefreshPosition();
}

void ObjectMoverPhysics::PhysicsTick() {
    // Placing before advancing makes the first step show time zero plus the offset.
    RefreshPosition();
    AccumTime += engine::Time::FixedStep();
}

void ObjectMoverPhysics::RefreshPosition() {
    const engine::Vector3 body = _myRB->Position();
    float y = MinY;
    if (UseCurve) {
        // Time for one trip up and down: a range of 1 at speed 1 takes 2 s. A negative speed gives
        // a negative period and also rests the body at MinY.
        const float period = std::abs(MaxY - MinY) * 2.0f / Speed;
        // No speed or no range has no wave: the body rests at MinY.
        if (std::isfinite(period) && period > 0.0f) {
            const float r = engine::Repeat(StartingTimeOffset + AccumTime, period);
            const float half = period * 0.5f;
            // Rises from 0 to 1 in the first half and falls back in the second: with period 2, r =
            // 1.5 gives 0.5.
            const float s = r <= half ? r / half : 1.0f - (r - half) / half;
            y = engine::Lerp(MinY, MaxY, Curve.Evaluate(s));
        }
    } else {
        y = body.y + engine::Time::FixedStep() * Speed * CurrentDirection;
        if (y <= MinY) {
            y = MinY;
            CurrentDirection = -CurrentDirection;
        } else if (y >= MaxY) {
            // Clamping drops the overshoot: with a maximum of 1, a step to 1.01 stops at 1 and the
            // next one goes down.
            y = MaxY;
            CurrentDirection = -CurrentDirection;
        }
    }
    _myRB->MovePosition({body.x, y, body.z});
}
