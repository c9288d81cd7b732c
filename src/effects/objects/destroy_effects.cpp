/*
 * Removes game objects or hands a transform back to the pool, at once or when a countdown ends.
 * Enabling a timed component starts its count, by one of two paths. Game time uses a delayed call
 * filed under a shared name, while real time stores a start mark that Tick compares with the
 * clock. Both paths end in DestroyCustom, which can also be called directly to skip the wait.
 */
#include "effects/objects/destroy_effects.h"

#include "core/pool/pool.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

namespace {

constexpr const char* kDestroyCall = "DestroyCustom";

// Starts a countdown from now: a delayed call in game time, or a real-time start mark that Tick checks. An
// earlier count still pending is dropped, so only the last enable counts.
template <class C>
void StartCountdown(C& component, float seconds, bool unscaled, float& startTime) {
    // Cancelling comes before the branch, so a game-time call left from an earlier enable is
    // dropped even if this one counts in real time.
    component.CancelCalls(kDestroyCall);
    if (unscaled)
        startTime = engine::Time::RealNow();
    else
        component.CallLater(kDestroyCall, seconds, [&component] { component.DestroyCustom(); });
}

// With a start mark of 12 and 1.5 seconds to wait, this turns true from 13.5 on.
bool CountdownDue(float seconds, float startTime) { return engine::Time::RealNow() - startTime >= seconds; }

}  // namespace

DESCRIBE(DestroyEffect, engine::Component) { OPERATIONS(DestroyThisGameObject, DestroyCustomGameObject); }

void DestroyEffect::DestroyThisGameObject() { engine::Destroy(&GetGameObject()); }

void DestroyEffect::DestroyCustomGameObject(engine::Ref<engine::GameObject> go) {
    if (go) engine::Destroy(go.Get());
}

DESCRIBE(DestroyTimed, engine::Component) {
    FIELDS(TimeToDestoy, UseUnscaledTime, _startTime);
    OPERATIONS(DestroyCustom);
}

void DestroyTimed::Enabled() { StartCountdown(*this, TimeToDestoy, UseUnscaledTime, _startTime); }

void DestroyTimed::Tick() {
    // The flag is tested first because in game time _startTime is not set, and the comparison
    // would run against a stale mark.
    if (UseUnscaledTime && CountdownDue(TimeToDestoy, _startTime)) DestroyCustom();
}

void DestroyTimed::DestroyCustom() { engine::Destroy(&GetGameObject()); }

DESCRIBE(DestroyTimedUnscaled, engine::Component) {
    FIELDS(TimeToDestoy, _startTime);
    OPERATIONS(DestroyCustom);
}

void DestroyTimedUnscaled::Enabled() { _startTime = engine::Time::RealNow(); }

void DestroyTimedUnscaled::Tick() {
    if (CountdownDue(TimeToDestoy, _startTime)) DestroyCustom();
}

void DestroyTimedUnscaled::DestroyCustom() { engine::Destroy(&GetGameObject()); }

DESCRIBE(DespawnTimed, engine::Component) {
    FIELDS(MyTransform, TimeToDestoy, UseUnscaledTime, _startTime);
    OPERATIONS(DestroyCustom);
}

void DespawnTimed::Enabled() { StartCountdown(*this, TimeToDestoy, UseUnscaledTime, _startTime); }

// Only the delayed call needs cancelling, since the next enable overwrites the real-time mark.
void DespawnTimed::Disabled() { CancelCalls(kDestroyCall); }

void DespawnTimed::Tick() {
    if (UseUnscaledTime && CountdownDue(TimeToDestoy, _startTime)) DestroyCustom();
}

void DespawnTimed::DestroyCustom() { Must(Pool::Instance()).Despawn(*MyTransform, false, true); }
