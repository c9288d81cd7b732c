/*
 * Drives one previewed particle system by naming it, replaying it on a timer if it does not loop,
 * and starting or stopping it on request. Enabled calls Cache, which derives the replay settings
 * that Tick then counts down with. Stop holds the replay back until Play is called.
 */
#include "effects/particles/particle_system_preview_controller.h"

#include "effects/particles/particle_system_utility_qel.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE(ParticleSystemPreviewController, engine::Component) {
    FIELDS(ParticleSystem, ParticleSystemRenderer, Text, SetTextByParticleSystemObjectAtRuntime,
           _shouldAutoLoop, _loopingTime, _currentLoopingTime, _isStopped, AutoLoopingTimeDelayFactor,
           DistanceEmissionComponent, ParticleSystemRootTransform, Canvas);
    OPERATIONS(Play, Stop, Cache, CacheParticleSystem, SetCanvasEnabled);
}

void ParticleSystemPreviewController::Enabled() {
    if (SetTextByParticleSystemObjectAtRuntime) Text->SetText(ParticleSystem->GetGameObject().Name());
    Cache();
}

// Takes a snapshot of the system's settings, so it must run again after ParticleSystem or its
// looping, lifetime or distance rate changes.
void ParticleSystemPreviewController::Cache() {
    const engine::ParticleSystem& ps = *ParticleSystem;
    _shouldAutoLoop = !ps.main.looping;
    // A lifetime of 2 with the default factor 1.5 replays every 3 seconds. Both timers are set, so
    // calling Cache also restarts the countdown.
    _loopingTime = _currentLoopingTime =
        AutoLoopingTimeDelayFactor * ps.main.startLifetime.Evaluate(0.0f, 0.0f);
    const engine::RangedValue& rate = ps.emission.rateOverDistance;
    const float perDistance = rate.mode == engine::RangedMode::Constant ? rate.min : rate.scale;
    if (DistanceEmissionComponent) DistanceEmissionComponent->SetIsEnabled(perDistance > 0.0f);
}

void ParticleSystemPreviewController::Tick() {
    if (!_shouldAutoLoop || _isStopped) return;
    _currentLoopingTime -= engine::Time::Delta();
    if (_currentLoopingTime >= 0.0f) return;
    // The full interval is restored and any overshoot is dropped, so the replays drift slightly
    // later with the frame time.
    _currentLoopingTime = _loopingTime;
    Play();
}

void ParticleSystemPreviewController::Play() {
    _isStopped = false;
    // Stop switches emission off, so it has to be on again before the system plays. The countdown
    // is left as it is, so a manual Play can be followed early by an automatic one.
    ParticleSystemUtilityQel::SetEmissionEnabled(*ParticleSystem, true);
    ParticleSystem->Play(true);
}

void ParticleSystemPreviewController::Stop() {
    _isStopped = true;
    ParticleSystem->Stop(true, true);
    ParticleSystemUtilityQel::SetEmissionEnabled(*ParticleSystem, false);
}

// Replaces both references even if they are set, unlike AuthoringReset, which fills only empty
// ones. It does not refresh the timing; Cache does that.
void ParticleSystemPreviewController::CacheParticleSystem() {
    ParticleSystem = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    ParticleSystemRenderer = ParticleSystem;
}

void ParticleSystemPreviewController::SetMaterials(engine::Ref<engine::Material> m,
                                                   engine::Ref<engine::Material> tm) {
    engine::ParticleRendering& rendering = ParticleSystemRenderer->rendering;
    if (!rendering.material) rendering.material = m;
    if (!rendering.trailMaterial) rendering.trailMaterial = tm;
}

void ParticleSystemPreviewController::SetCanvasEnabled(bool value) { Canvas->SetIsEnabled(value); }

void ParticleSystemPreviewController::AuthoringReset() {
    if (!ParticleSystem)
        ParticleSystem = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!ParticleSystemRenderer) ParticleSystemRenderer = ParticleSystem;
    if (!Text) Text = GetGameObject().GetComponentInChildren<engine::Text>(true);
}

DESCRIBE(ParticleSystemPreviewSceneManager, engine::Component) {}
