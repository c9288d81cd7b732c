/*
 * Turns one factor into a simulation speed shared by the listed particle systems, and can also
 * pause or play them with it.
 */
#include "effects/particles/particle_system_float_factor_controller.h"

#include <algorithm>

#include "engine/object/game_object.h"

DESCRIBE(ParticleSystemFloatFactorController, engine::Component) {
    FIELDS(_usePausing, _magnitudeRange, _simulationSpeedRange, _psList, _lastFactor);
    OPERATIONS(UpdateFactor);
}

void ParticleSystemFloatFactorController::UpdateFactor(float f) {
    // Only the factor is compared, so a changed range or list takes effect at the next different
    // factor.
    if (f == _lastFactor) return;
    _lastFactor = f;
    const float span = _magnitudeRange.y - _magnitudeRange.x;
    // With the default ranges a factor of 0.5 gives speed 2.5.
    const float t = span != 0.0f ? std::clamp((f - _magnitudeRange.x) / span, 0.0f, 1.0f) : 0.0f;
    const float speed = _simulationSpeedRange.x + (_simulationSpeedRange.y - _simulationSpeedRange.x) * t;
    for (const engine::Ref<engine::ParticleSystem>& ps : _psList) {
        ps->main.simulationSpeed = speed;
        if (!_usePausing) continue;
        // Tests the raw factor, not t, so a nonzero factor below the magnitude range still plays.
        if (f != 0.0f) {
            ps->Play(false);
        } else {
            ps->Pause(false);
        }
    }
}

void ParticleSystemFloatFactorController::AuthoringReset() {
    if (!_psList.empty()) return;
    for (engine::ParticleSystem* ps : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        _psList.emplace_back(ps);
    }
}
