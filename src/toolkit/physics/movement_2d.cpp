/*
 * Positions a 2D rigid body either at once, through MoveTo, or step by step, through a subclass's
 * CustomUpdate. Only MoveTo raises the two move events; the straight mover's update goes to the
 * body without them. RB is looked up at authoring time and has to be set before either path runs.
 */
#include "toolkit/physics/movement_2d.h"

#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/reflect/math_serializers.h"

using engine::Vector2;

DESCRIBE(Movement2DBase, engine::Component) {
    FIELDS(RB, InitialPosition);
    OPERATIONS(MoveTo, CustomUpdate);
}

void Movement2DBase::AuthoringReset() { RB = GetComponent<engine::Rigidbody2D>(); }

void Movement2DBase::Created() {
    // The stored z is 0; without a body InitialPosition keeps its earlier value.
    if (RB) InitialPosition = engine::Vector3(RB->Position(), 0.0f);
}

void Movement2DBase::SetLimits(Vector2, Vector2) {}

void Movement2DBase::MoveTo(engine::Vector3 position) {
    OnBeforeMove.Invoke();
    RB->SetPosition({position.x, position.y});
    OnAfterMove.Invoke();
}

DESCRIBE(Movement2DAxisStraightWrap, Movement2DBase) { FIELDS(Limits, MovementAxis, Speed); }

void Movement2DAxisStraightWrap::SetLimits(Vector2 horizontal, Vector2) { Limits = horizontal; }

void Movement2DAxisStraightWrap::CustomUpdate(float deltaTime) {
    Vector2 p = RB->Position() + MovementAxis * Speed * deltaTime;
    // This is a distance from the origin only while MovementAxis has unit length; Speed relies on
    // that too.
    const float d = engine::Dot(p, MovementAxis);
    if (d > Limits.y) p -= MovementAxis * ((Limits.y - Limits.x) - (d - Limits.y));
    RB->MovePosition(p);
}
