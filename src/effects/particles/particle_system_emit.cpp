/*
 * Emits bursts from a particle system on request, either through the component itself or through
 * an ID looked up in a registry that belongs to the current world. Enabled and Disabled keep that
 * registry in step with the components, and the static calls resolve the ID and then forward to
 * the matching member. The member overloads without a count fill in DefaultEmitCount and end in
 * one of the forms that take a count.
 */
#include "effects/particles/particle_system_emit.h"

#include <fmt/format.h>

#include "effects/particles/particle_system_utility_qel.h"
#include "effects/registry/id_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

namespace {

struct EmitStatics {
    IDRegistry<ParticleSystemEmit> IDToEmitDict;
};

// Fetched from the current world at each call, so an ID registered in one world is not looked up
// in another.
EmitStatics& Statics() { return engine::World::Current().Statics<EmitStatics>(); }

// Logs a failed lookup in one place and still returns null, so each static caller only has to skip
// its work.
ParticleSystemEmit* Required(const std::string& id) {
    ParticleSystemEmit* emit = ParticleSystemEmit::Find(id);
    if (!emit) engine::Log::Error(fmt::format("No ParticleSystemEmit with ID \"{}\"", id), nullptr);
    return emit;
}

}  // namespace

DESCRIBE(ParticleSystemEmit, engine::Component) {
    FIELDS(PS, PSTransform, DefaultEmitCount, ID, AddToDictionary);
    OVERLOAD(Emit, void());
    OVERLOAD(Emit, void(int));
    OVERLOAD(Emit, void(const engine::Vector3&));
}

ParticleSystemEmit* ParticleSystemEmit::Find(const std::string& id) {
    return Statics().IDToEmitDict.Find(id);
}

void ParticleSystemEmit::Emit(const std::string& id) {
    if (ParticleSystemEmit* emit = Required(id)) emit->Emit();
}

void ParticleSystemEmit::Emit(const std::string& id, const engine::Vector3& position) {
    if (ParticleSystemEmit* emit = Required(id)) emit->Emit(position);
}

void ParticleSystemEmit::Emit(const std::string& id, const engine::Vector3& position,
                              const engine::Quaternion& rotation) {
    if (ParticleSystemEmit* emit = Required(id)) emit->Emit(position, rotation);
}

// Goes through PS of the emitter found, so PS must be set even if nothing has been emitted yet.
void ParticleSystemEmit::ChangeStartColor(const std::string& id, const engine::Color& color) {
    if (ParticleSystemEmit* emit = Required(id)) ParticleSystemUtilityQel::SetStartColor(*emit->PS, color);
}

void ParticleSystemEmit::Emit() { Emit(DefaultEmitCount); }

void ParticleSystemEmit::Emit(int count) { PS->Emit(count); }

void ParticleSystemEmit::Emit(const engine::Vector3& position) { Emit(DefaultEmitCount, position); }

void ParticleSystemEmit::Emit(const engine::Vector3& position, const engine::Quaternion& rotation) {
    Emit(DefaultEmitCount, position, rotation);
}

void ParticleSystemEmit::Emit(int count, const engine::Vector3& position) {
    // The transform moves before the emission so that the burst starts at the new place. It is not
    // moved back, so a later Emit() without a position fires from there too.
    PSTransform->SetPosition(position);
    PS->Emit(count);
}

void ParticleSystemEmit::Emit(int count, const engine::Vector3& position,
                              const engine::Quaternion& rotation) {
    PSTransform->SetPositionAndRotation(position, rotation);
    PS->Emit(count);
}

void ParticleSystemEmit::Enabled() {
    if (!AddToDictionary) return;
    if (Statics().IDToEmitDict.Add(ID, this) == IDRegistry<ParticleSystemEmit>::AddResult::Taken) {
        engine::Log::Error(fmt::format("ParticleSystemEmit ID \"{}\" is already registered", ID),
                           &GetGameObject());
    }
}

// The entry is removed by the present ID, so ID and AddToDictionary must not change while the
// component is enabled, or the old entry stays behind.
void ParticleSystemEmit::Disabled() {
    // Relied on: a duplicate that never registered still removes the holder's entry.
    if (AddToDictionary) Statics().IDToEmitDict.Remove(ID);
}

void ParticleSystemEmit::AuthoringReset() {
    if (!PS) PS = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (!PSTransform) PSTransform = &GetTransform();
}
