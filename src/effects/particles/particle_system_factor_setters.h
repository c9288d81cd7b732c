// Setters that switch a system's emission or map a normalized factor onto its emission rate or start size.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/particles/particle_system.h"

// Switches emission on or off.
class ParticleSystemSetEmissionEnabledEffect : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemSetEmissionEnabledEffect>& type);
    void Execute();
    void Execute(bool emissionToSet);

    engine::Ref<engine::ParticleSystem> PS;
    bool EmissionToSet = false;
};

// Maps a factor (clamped to 0..1) onto a constant emission rate over time or over distance.
class ParticleSystemSetEmissionRateByNormalizedFactor : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemSetEmissionRateByNormalizedFactor>& type);
    void SetFactor(float factor) { Factor = factor; }
    void Execute();
    void Execute(float factor);

    engine::Ref<engine::ParticleSystem> PS;
    float Factor = 0.0f;
    bool UseEmissionOverTime = true;
    engine::Vector2 EmissionValueRange{0.0f, 100.0f};
    bool UseScaleCurve = false;
    engine::AnimationCurve ScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

private:
    void AuthoringReset() override;
};

// Maps a factor (clamped to 0..1) into FactorRange and scales the start size cached at the first call by it.
class ParticleSystemSetStartSizeByNormalizedFactor : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemSetStartSizeByNormalizedFactor>& type);
    void SetFactor(float factor) { Factor = factor; }
    void Execute();
    void Execute(float factor);

    engine::Ref<engine::ParticleSystem> PS;
    float Factor = 0.0f;
    engine::Vector2 FactorRange{0.0f, 100.0f};
    // Writes the start-size multiplier instead: the constant itself in the constant mode, the upper end of a
    // range, the curves' scale in the curve modes.
    bool UseStartSizeMultiplier = false;

private:
    void AuthoringReset() override;
    bool _didCacheValues = false;
    engine::RangedValue _mmc;
};
