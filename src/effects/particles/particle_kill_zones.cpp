/*
 * Finds the kill controller carried by a body that enters the zone, remembers it, and has it run a
 * kill pass around the zone's transform. The pass follows at once when _executeOnTriggerEnter is
 * set, or else waits for a call to Execute. The circle and rectangle zones differ only in the
 * shape they hand over.
 */
#include "effects/particles/particle_kill_zones.h"

#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"

namespace {

// The first kill controller under the body of `other`, inactive ones included; none without a body.
ParticleSystemPeriodicProximityKillController* ControllerOf(const engine::Collider& other) {
    // The search starts from the body's object and not from the collider's, so a controller beside
    // the collider in the body's subtree is found as well.
    const engine::Rigidbody* body = other.AttachedRigidbody();
    if (!body) return nullptr;
    return body->GetGameObject().GetComponentInChildren<ParticleSystemPeriodicProximityKillController>(true);
}

}  // namespace

DESCRIBE(ParticleSystemKillWorldSpaceCircleController, engine::Component) {
    FIELDS(_executeOnTriggerEnter, _radius, _transform, _killController);
    OPERATIONS(Execute);
}

void ParticleSystemKillWorldSpaceCircleController::TriggerEntered(engine::Collider& other) {
    // Overwritten on each entry, so a collider without a controller clears the remembered one and
    // a later Execute does nothing.
    _killController = ControllerOf(other);
    if (_executeOnTriggerEnter) Execute();
}

void ParticleSystemKillWorldSpaceCircleController::Execute() {
    if (_killController)
        _killController->CustomUpdateWithRadius(_transform->Position(), _radius, false, false);
}

void ParticleSystemKillWorldSpaceCircleController::AuthoringReset() {
    if (!_transform) _transform = &GetTransform();
}

DESCRIBE(ParticleSystemKillWorldSpaceRectangleController, engine::Component) {
    FIELDS(_executeOnTriggerEnter, _size, _transform, _killController);
    OPERATIONS(Execute);
}

void ParticleSystemKillWorldSpaceRectangleController::TriggerEntered(engine::Collider& other) {
    _killController = ControllerOf(other);
    if (_executeOnTriggerEnter) Execute();
}

void ParticleSystemKillWorldSpaceRectangleController::Execute() {
    // The zone's position is read at each call, so a moving zone kills where it is now, not where
    // the body entered.
    if (_killController) _killController->CustomUpdateWithSize(_transform->Position(), _size, false, false);
}

void ParticleSystemKillWorldSpaceRectangleController::AuthoringReset() {
    if (!_transform) _transform = &GetTransform();
}
