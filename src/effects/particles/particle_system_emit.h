// ParticleSystemEmit: a particle system that code and scene events fire by ID, at a place when asked.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"

class ParticleSystemEmit : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemEmit>& type);

    // The emitter registered under `id` emits DefaultEmitCount; an unknown ID is an error and emits nothing.
    static void Emit(const std::string& id);
    static void Emit(const std::string& id, const engine::Vector3& position);
    static void Emit(const std::string& id, const engine::Vector3& position,
                     const engine::Quaternion& rotation);
    // An unknown ID logs an error and changes nothing.
    static void ChangeStartColor(const std::string& id, const engine::Color& color);
    // The emitter registered under `id`, or null.
    static ParticleSystemEmit* Find(const std::string& id);

    void Emit();
    void Emit(int count);
    void Emit(const engine::Vector3& position);
    void Emit(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Positioned forms first place PSTransform in the world, then emit the count at once.
    void Emit(int count, const engine::Vector3& position);
    void Emit(int count, const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> PSTransform;
    int DefaultEmitCount = 20;
    std::string ID = "EmitID";
    bool AddToDictionary = true;

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;
};
