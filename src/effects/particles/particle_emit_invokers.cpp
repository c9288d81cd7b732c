/*
 * Forwards scene events to particle emitters, which are looked up by ID at each call instead of
 * being held by reference. The invokers differ in where position and rotation come from: the
 * caller, a reference transform, the component's own transform or a fixed Euler rotation. Two
 * further components use the lookup to edit the emitter itself, and the standalone one bypasses
 * IDs and drives a particle system directly.
 */
#include "effects/particles/particle_emit_invokers.h"

#include "effects/particles/particle_system_emit.h"
#include "effects/particles/particle_system_utility_qel.h"
#include "engine/object/game_object.h"

DESCRIBE(ParticleSystemEmitInvoker, engine::Component) {
    FIELDS(ID, _myTransform);
    OVERLOAD(Emit, void());
    OVERLOAD(Emit, void(const engine::Vector3&));
    OPERATIONS(EmitWithMyPosition);
}

void ParticleSystemEmitInvoker::Emit() { ParticleSystemEmit::Emit(ID); }

void ParticleSystemEmitInvoker::Emit(const engine::Vector3& position) {
    ParticleSystemEmit::Emit(ID, position);
}

void ParticleSystemEmitInvoker::EmitWithMyPosition() {
    // Filled on first use when authoring left it empty, then kept for later calls.
    if (!_myTransform) _myTransform = &GetTransform();
    ParticleSystemEmit::Emit(ID, _myTransform->Position());
}

void ParticleSystemEmitInvoker::AuthoringReset() {
    if (!_myTransform) _myTransform = &GetTransform();
}

DESCRIBE(ParticleSystemEmitInvokerAdvanced, engine::Component) {
    FIELDS(ID, ReferenceTransform, UseCustomRotation, CustomRotation, _myTransform);
    OVERLOAD(Emit, void());
    OVERLOAD(Emit, void(const engine::Vector3&));
    OPERATIONS(EmitWithMyPosition);
}

engine::Quaternion ParticleSystemEmitInvokerAdvanced::Rotation() const {
    // ReferenceTransform is not read for the rotation when the custom one is in use, but Emit
    // without a position still needs it.
    return UseCustomRotation ? engine::Euler(CustomRotation) : ReferenceTransform->Rotation();
}

void ParticleSystemEmitInvokerAdvanced::Emit() {
    ParticleSystemEmit::Emit(ID, ReferenceTransform->Position(), Rotation());
}

void ParticleSystemEmitInvokerAdvanced::Emit(const engine::Vector3& position) {
    ParticleSystemEmit::Emit(ID, position, Rotation());
}

void ParticleSystemEmitInvokerAdvanced::EmitWithMyPosition() {
    if (!_myTransform) _myTransform = &GetTransform();
    // The position comes from the own transform while the rotation may still follow
    // ReferenceTransform, so the two can come from different objects.
    ParticleSystemEmit::Emit(ID, _myTransform->Position(), Rotation());
}

void ParticleSystemEmitInvokerAdvanced::AuthoringReset() {
    if (!ReferenceTransform) ReferenceTransform = &GetTransform();
    if (!_myTransform) _myTransform = &GetTransform();
}

DESCRIBE(ParticleSystemEmitInvokerMultiple, engine::Component) {
    FIELDS(IDList);
    OVERLOAD(Emit, void());
    OVERLOAD(Emit, void(const engine::Vector3&));
    OPERATIONS(EmitWithMyPosition);
}

void ParticleSystemEmitInvokerMultiple::Emit() {
    // An ID listed twice fires twice.
    for (const std::string& id : IDList) ParticleSystemEmit::Emit(id);
}

void ParticleSystemEmitInvokerMultiple::Emit(const engine::Vector3& position) {
    for (const std::string& id : IDList) ParticleSystemEmit::Emit(id, position);
}

// Reads the position once, so all the emitters of the list fire at the same point.
void ParticleSystemEmitInvokerMultiple::EmitWithMyPosition() { Emit(GetTransform().Position()); }

DESCRIBE(ParticleSystemEmitSetColor, engine::Component) {
    FIELDS(ID, Color);
    OVERLOAD(SetColor, void());
    OVERLOAD(SetColor, void(const engine::Color&));
}

void ParticleSystemEmitSetColor::SetColor() { SetColor(Color); }

void ParticleSystemEmitSetColor::SetColor(const engine::Color& color) {
    // Looking up at call time means an emitter registered after this component was made is still
    // found.
    if (ParticleSystemEmit* emit = ParticleSystemEmit::Find(ID)) {
        // The colour is set on the emitter's own system, so it also affects later bursts fired by
        // other components with the same ID.
        ParticleSystemUtilityQel::SetStartColor(*emit->PS, color);
    }
}

DESCRIBE(ParticleSystemEmitChangeAmount, engine::Component) {
    FIELDS(ID);
    OPERATIONS(Apply);
}

void ParticleSystemEmitChangeAmount::Apply(int newEmitCount) {
    // Replaces the emitter's default count and fires nothing itself; the new count is shared by
    // whoever uses that emitter.
    if (ParticleSystemEmit* emit = ParticleSystemEmit::Find(ID)) emit->DefaultEmitCount = newEmitCount;
}

DESCRIBE(ParticleSystemEmitStandalone, engine::Component) {
    FIELDS(PS, EmitCount);
    OPERATIONS(Emit);
}

void ParticleSystemEmitStandalone::Emit() { PS->Emit(EmitCount); }

void ParticleSystemEmitStandalone::AuthoringReset() {
    // Picks up a system on the same object while authoring. Emit has no such fallback, so PS must
    // be set before it is called.
    if (!PS) PS = GetGameObject().GetComponent<engine::ParticleSystem>();
}
