/*
 * Small components that act on one body or listen to its contacts. The force and torque effects
 * share Pick to choose a fixed or random vector, and run when called or, if so set, on being
 * enabled. The constraint methods all go through Toggle or Set, which rewrite the body's freeze
 * flags. The contact components work the other way round, filtering what physics reports by speed
 * or by layer before raising an event. FillBody gives most of them their body at authoring time.
 */
#include "effects/physics/rigidbody_effects.h"

#include "core/utilities/object_utility_qel.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/world/world.h"

namespace {

engine::Vector3 Pick(const engine::Vector3& force, bool useRandom, const engine::Vector3& force2) {
    if (!useRandom) return force;
    // One random number serves all three axes, so the result lies on the line between the two
    // vectors and not anywhere in the box they span: from (0, 0, 0) to (0, 10, 4), a draw of 0.5
    // gives (0, 5, 2).
    return glm::mix(force, force2, engine::World::Current().GetRandom().Range(0.0f, 1.0f));
}

void FillBody(engine::Component& self, engine::Ref<engine::Rigidbody>& body) {
    // Fills only an empty reference, so a body chosen by hand is kept.
    if (!body) body = self.GetGameObject().GetComponent<engine::Rigidbody>();
}

}  // namespace

DESCRIBE(RigidbodyAddForceEffect, engine::Component) {
    FIELDS(Rigidbody, Force, UseRandomForce, Force2, ForceMode, IsForceLocal, ExecuteInEnable);
    // Execute has two forms, so each is listed with its signature.
    OVERLOAD(Execute, void());
    OVERLOAD(Execute, void(engine::Ref<engine::Transform>));
}

engine::Vector3 RigidbodyAddForceEffect::FinalForce() const { return Pick(Force, UseRandomForce, Force2); }

engine::Vector3 RigidbodyAddForceEffect::WorldForce() const {
    // Drawn once and kept, because another call to FinalForce could give a different random force.
    const engine::Vector3 force = FinalForce();
    if (!IsForceLocal) return force;
    // The zero in w leaves the translation out, so the body's place in the world does not alter
    // the force. Rotation and scale do apply: at a uniform scale of 2 a force of 5 becomes 10.
    return engine::Vector3(Rigidbody->GetTransform().LocalToWorld() * engine::Vector4(force, 0.0f));
}

void RigidbodyAddForceEffect::Execute() {
    // Must come before the push, since forces do not move a kinematic body; the body stays dynamic
    // afterwards.
    Rigidbody->SetIsKinematic(false);
    Rigidbody->AddForce(WorldForce(), ForceMode);
}

void RigidbodyAddForceEffect::Execute(engine::Ref<engine::Transform> positionTransformReference) {
    Rigidbody->SetIsKinematic(false);
    Rigidbody->AddForceAtPosition(WorldForce(), positionTransformReference->Position(), ForceMode);
}

void RigidbodyAddForceEffect::Enabled() {
    if (ExecuteInEnable) Execute();
}

void RigidbodyAddForceEffect::AuthoringReset() { FillBody(*this, Rigidbody); }

DESCRIBE(RigidbodyAddRotationTorqueEffect, engine::Component) {
    FIELDS(Rigidbody, Force, UseRandomForce, Force2, ForceMode, ExecuteInEnable);
    OPERATIONS(Execute);
}

engine::Vector3 RigidbodyAddRotationTorqueEffect::FinalForce() const {
    return Pick(Force, UseRandomForce, Force2);
}

// The torque is relative to the body, so unlike the force effect it needs no conversion to world
// space.
void RigidbodyAddRotationTorqueEffect::Execute() { Rigidbody->AddRelativeTorque(FinalForce(), ForceMode); }

void RigidbodyAddRotationTorqueEffect::Enabled() {
    if (ExecuteInEnable) Execute();
}

void RigidbodyAddRotationTorqueEffect::AuthoringReset() { FillBody(*this, Rigidbody); }

DESCRIBE(RigidbodyCollisionTracker, engine::Component) {
    FIELDS(MyRigidbody, VelocityThreshold, AngularVelocityThreshold, OnCollisionAboveThreshold);
}

void RigidbodyCollisionTracker::ContactEntered(const engine::Contact& /*contact*/) {
    // Squared lengths are compared with squared thresholds, which avoids a square root: at the
    // threshold 0.1 a speed of 0.2 gives 0.04 against 0.01 and passes.
    const float speed2 = glm::dot(MyRigidbody->Velocity(), MyRigidbody->Velocity());
    const float spin2 = glm::dot(MyRigidbody->AngularVelocity(), MyRigidbody->AngularVelocity());
    // Either motion is enough, and a value exactly at its threshold does not count.
    if (speed2 > VelocityThreshold * VelocityThreshold ||
        spin2 > AngularVelocityThreshold * AngularVelocityThreshold) {
        OnCollisionAboveThreshold.Invoke();
    }
}

void RigidbodyCollisionTracker::AuthoringReset() { FillBody(*this, MyRigidbody); }

DESCRIBE(RigidbodyCollisionTriggerController, engine::Component) { FIELDS(UseLayerMask, Mask); }

void RigidbodyCollisionTriggerController::ContactEntered(const engine::Contact& contact) {
    // The layer tested is that of the other object, not of this one; with UseLayerMask off the
    // mask is not consulted.
    if (UseLayerMask && !PhysicsUtilityQel::IsInLayerMask(contact.other->GetGameObject(), Mask)) return;
    OnCollisionEnterEvent.Invoke(contact);
}

void RigidbodyCollisionTriggerController::TriggerEntered(engine::Collider& other) {
    if (UseLayerMask && !PhysicsUtilityQel::IsInLayerMask(other.GetGameObject(), Mask)) return;
    // The event carries a pointer to the collider that entered, which the listener does not own.
    OnTriggerEnterEvent.Invoke(&other);
}

DESCRIBE(RigidbodySetCollisionDetectionModeEffect, engine::Component) {
    FIELDS(Rigidbody, Mode);
    OPERATIONS(Execute);
}

void RigidbodySetCollisionDetectionModeEffect::Execute() {
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetDetection(Mode);
}

void RigidbodySetCollisionDetectionModeEffect::AuthoringReset() { FillBody(*this, Rigidbody); }

DESCRIBE(RigidbodySetConstraintsEffect, engine::Component) {
    FIELDS(Rigidbody);
    OPERATIONS(ToggleAllConstraints, SetAllConstraints, ToggleAllRotationConstraints,
               SetAllRotationConstraints, ToggleAllPositionConstraints, SetAllPositionConstraints);
}

void RigidbodySetConstraintsEffect::Toggle(uint8_t flags) {
    // Each flag is inverted by itself, not set to a common state: with position frozen and
    // rotation free, toggling all leaves position free and rotation frozen.
    Rigidbody->SetFreeze(Rigidbody->Freeze() ^ flags);
}

void RigidbodySetConstraintsEffect::Set(uint8_t flags, bool value) {
    const uint8_t freeze = Rigidbody->Freeze();
    // Flags outside the given group are carried over from the current value, so clearing rotation
    // leaves a frozen position frozen. Setting a flag that is already set changes nothing.
    Rigidbody->SetFreeze(value ? freeze | flags : freeze & ~flags);
}

void RigidbodySetConstraintsEffect::ToggleAllConstraints() {
    Toggle(engine::kFreezePosition | engine::kFreezeRotation);
}
void RigidbodySetConstraintsEffect::SetAllConstraints(bool value) {
    Set(engine::kFreezePosition | engine::kFreezeRotation, value);
}
void RigidbodySetConstraintsEffect::ToggleAllRotationConstraints() { Toggle(engine::kFreezeRotation); }
void RigidbodySetConstraintsEffect::SetAllRotationConstraints(bool value) {
    Set(engine::kFreezeRotation, value);
}
void RigidbodySetConstraintsEffect::ToggleAllPositionConstraints() { Toggle(engine::kFreezePosition); }
void RigidbodySetConstraintsEffect::SetAllPositionConstraints(bool value) {
    Set(engine::kFreezePosition, value);
}

void RigidbodySetConstraintsEffect::AuthoringReset() { FillBody(*this, Rigidbody); }
