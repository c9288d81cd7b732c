// Components that scene events bind to fire, recolour or resize registered emitters, or a system of their
// own.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"

// Fires the emitter registered under ID.
class ParticleSystemEmitInvoker : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemEmitInvoker>& type);
    void Emit();
    void Emit(const engine::Vector3& position);
    // At the own transform's current world position.
    void EmitWithMyPosition();

    std::string ID = "ID";

private:
    void AuthoringReset() override;
    engine::Ref<engine::Transform> _myTransform;
};

// Fires the emitter registered under ID, always turned: by CustomRotation or as ReferenceTransform.
class ParticleSystemEmitInvokerAdvanced : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemEmitInvokerAdvanced>& type);
    // At ReferenceTransform's position.
    void Emit();
    void Emit(const engine::Vector3& position);
    void EmitWithMyPosition();

    std::string ID = "ID";
    engine::Ref<engine::Transform> ReferenceTransform;
    bool UseCustomRotation = false;
    engine::Vector3 CustomRotation{0.0f};  // Euler degrees

private:
    void AuthoringReset() override;
    engine::Quaternion Rotation() const;
    engine::Ref<engine::Transform> _myTransform;
};

// Fires every emitter of IDList in list order.
class ParticleSystemEmitInvokerMultiple : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemEmitInvokerMultiple>& type);
    void Emit();
    void Emit(const engine::Vector3& position);
    void EmitWithMyPosition();

    std::vector<std::string> IDList;
};

// Recolours the emitter registered under ID; nothing when none is.
class ParticleSystemEmitSetColor : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemEmitSetColor>& type);
    void SetColor();
    void SetColor(const engine::Color& color);

    std::string ID = "ID";
    engine::Color Color = engine::kWhite;
};

// Changes how many particles the emitter registered under ID fires; nothing when none is.
class ParticleSystemEmitChangeAmount : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemEmitChangeAmount>& type);
    void Apply(int newEmitCount);

    std::string ID;
};

// Fires a system of its own, outside the registry.
class ParticleSystemEmitStandalone : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemEmitStandalone>& type);
    void Emit();

    engine::Ref<engine::ParticleSystem> PS;
    int EmitCount = 10;

private:
    void AuthoringReset() override;
};
