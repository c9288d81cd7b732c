/*
 * Writes emission and start-size settings of a particle system from a switch or a factor. The
 * factor setters share Map, which clamps the factor and interpolates linearly, and Execute without
 * arguments applies the stored value. SetFactor alone changes nothing on the system until Execute
 * runs.
 */
#include "effects/particles/particle_system_factor_setters.h"

#include <algorithm>

#include "effects/particles/particle_system_utility_qel.h"
#include "engine/object/game_object.h"

namespace {

// A range of 0 to 100 with factor 0.25 gives 25, and a factor of 1.5 gives 100. A range whose x is
// above its y works too and falls as the factor rises.
float Map(const engine::Vector2& range, float factor) {
    return range.x + (range.y - range.x) * std::clamp(factor, 0.0f, 1.0f);
}

void SetStartSizeMultiplier(engine::RangedValue& size, float multiplier) {
    switch (size.mode) {
        case engine::RangedMode::Constant:
            size.min = size.max = multiplier;
            break;
        case engine::RangedMode::Range:
            // The lower end stays, so a range of 1 to 3 with multiplier 5 becomes 1 to 5.
            size.max = multiplier;
            break;
        case engine::RangedMode::Curve:
        case engine::RangedMode::CurveRange:
            size.scale = multiplier;
            break;
    }
}

}  // namespace

DESCRIBE(ParticleSystemSetEmissionEnabledEffect, engine::Component) {
    FIELDS(PS, EmissionToSet);
    OVERLOAD(Execute, void());
    OVERLOAD(Execute, void(bool));
}

void ParticleSystemSetEmissionEnabledEffect::Execute() { Execute(EmissionToSet); }

void ParticleSystemSetEmissionEnabledEffect::Execute(bool emissionToSet) {
    ParticleSystemUtilityQel::SetEmissionEnabled(*PS, emissionToSet);
}

DESCRIBE(ParticleSystemSetEmissionRateByNormalizedFactor, engine::Component) {
    FIELDS(PS, Factor, UseEmissionOverTime, EmissionValueRange, UseScaleCurve, ScaleCurve);
    OPERATIONS(SetFactor);
    OVERLOAD(Execute, void());
    OVERLOAD(Execute, void(float));
}

void ParticleSystemSetEmissionRateByNormalizedFactor::Execute() { Execute(Factor); }

void ParticleSystemSetEmissionRateByNormalizedFactor::Execute(float factor) {
    // The curve sees the raw factor, and Map clamps what the curve returns, so a curve that
    // overshoots 1 still ends at the top of the range.
    if (UseScaleCurve) factor = ScaleCurve.Evaluate(factor);
    const engine::RangedValue rate(Map(EmissionValueRange, factor));
    (UseEmissionOverTime ? PS->emission.rateOverTime : PS->emission.rateOverDistance) = rate;
}

void ParticleSystemSetEmissionRateByNormalizedFactor::AuthoringReset() {
    if (!PS) PS = GetGameObject().GetComponent<engine::ParticleSystem>();
}

DESCRIBE(ParticleSystemSetStartSizeByNormalizedFactor, engine::Component) {
    FIELDS(PS, Factor, FactorRange, UseStartSizeMultiplier, _didCacheValues);
    OPERATIONS(SetFactor);
    OVERLOAD(Execute, void());
    OVERLOAD(Execute, void(float));
}

void ParticleSystemSetStartSizeByNormalizedFactor::Execute() { Execute(Factor); }

void ParticleSystemSetStartSizeByNormalizedFactor::Execute(float factor) {
    const float m = Map(FactorRange, factor);
    engine::RangedValue& size = PS->main.startSize;
    if (UseStartSizeMultiplier) {
        SetStartSizeMultiplier(size, m);
        return;
    }
    // The size is cached once, and later calls scale that copy rather than the live value, so they
    // do not compound. A cached constant of 2 gives 1 for m = 0.5 and then 4 for m = 2. Changes
    // made to startSize elsewhere after the first call are overwritten.
    if (!std::exchange(_didCacheValues, true)) _mmc = size;
    engine::RangedValue scaled = _mmc;
    scaled.min *= m;
    scaled.max *= m;
    scaled.scale *= m;
    size = scaled;
}

void ParticleSystemSetStartSizeByNormalizedFactor::AuthoringReset() {
    if (!PS) PS = GetGameObject().GetComponent<engine::ParticleSystem>();
}
