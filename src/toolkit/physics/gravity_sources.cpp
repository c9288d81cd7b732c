/*
 * Applies a steady acceleration to one body on each physics step, and separately writes the
 * world's gravity from a scene's settings.
 */
#include "toolkit/physics/gravity_sources.h"

#include "engine/object/game_object.h"
#include "engine/physics/physics_service.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(ConstantGravityForce, engine::Component) {
    FIELDS(_myRigidbody, UsePhysicsGravity, GravityScale, Gravity);
}

void ConstantGravityForce::AuthoringReset() { _myRigidbody = GetComponent<engine::Rigidbody>(); }

void ConstantGravityForce::Created() {
    if (!_myRigidbody) _myRigidbody = GetComponent<engine::Rigidbody>();
    // Read once at creation, so later changes to the world's gravity don't reach this body.
    if (UsePhysicsGravity) Gravity = engine::PhysicsService::Current().Physics().Gravity() * GravityScale;
}

void ConstantGravityForce::PhysicsTick() {
    if (_myRigidbody && !_myRigidbody->IsKinematic())
        _myRigidbody->AddForce(Gravity, engine::ForceMode::Acceleration);
}

DESCRIBE(GravityRuntimeManager, engine::Component) {
    FIELDS(GravityScale, GravityVector);
    OPERATIONS(SetGravity);
}

void GravityRuntimeManager::Created() { SetGravity(); }

void GravityRuntimeManager::SetGravity() {
    // The defaults multiply to (0, -9.81, 0): the vector points up and the negative scale turns it
    // down.
    engine::PhysicsService::Current().Physics().SetGravity(GravityVector * GravityScale);
}
