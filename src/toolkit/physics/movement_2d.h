// 2D movers of a body: the base with its move events, and a straight mover that wraps past its upper limit.
#pragma once

#include "core/events/safe_event.h"
#include "engine/physics2d/rigidbody_2d.h"

// A driver calls CustomUpdate with the frame's or the step's delta time.
class Movement2DBase : public engine::Component {
public:
    static void Describe(engine::Type<Movement2DBase>& type);

    virtual void SetLimits(engine::Vector2 horizontal, engine::Vector2 vertical);
    virtual void CustomUpdate(float deltaTime) = 0;
    // Places the body at (x, y) at once, between the two move events.
    virtual void MoveTo(engine::Vector3 position);

    engine::Ref<engine::Rigidbody2D> RB;
    SafeEvent<> OnBeforeMove;
    SafeEvent<> OnAfterMove;
    engine::Vector3 InitialPosition{0.0f};

protected:
    void AuthoringReset() override;
    void Created() override;
};

// Moves along an axis at a speed; travel past the upper limit (measured from the origin) wraps to the lower.
class Movement2DAxisStraightWrap : public Movement2DBase {
public:
    static void Describe(engine::Type<Movement2DAxisStraightWrap>& type);

    // Only the horizontal limits are used.
    void SetLimits(engine::Vector2 horizontal, engine::Vector2 vertical) override;
    void CustomUpdate(float deltaTime) override;

    engine::Vector2 Limits{-8.0f, 8.0f};
    engine::Vector2 MovementAxis{1.0f, 0.0f};
    float Speed = 2.0f;
};
