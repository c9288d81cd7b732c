/*
 * Drives a trail renderer in two ways: a routine switches its emission on and off, and a per-tick
 * update pulses its start alpha. Both begin afresh on enabling, the first with emission on, the
 * second at time zero.
 */
#include "effects/scene/trail_controllers.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world_time.h"

DESCRIBE(TrailEmissionController, engine::Component) { FIELDS(Trail, TimeEnabled, TimeDisabled); }

void TrailEmissionController::AuthoringReset() {
    if (!Trail) Trail = GetComponent<engine::TrailRenderer>();
}

void TrailEmissionController::Enabled() { StartRoutine("CRT", CRT()); }

void TrailEmissionController::Disabled() { StopRoutine("CRT"); }

engine::Routine TrailEmissionController::CRT() {
    while (true) {
        Trail->SetEmitting(true);
        co_await engine::Seconds(TimeEnabled);
        // Adds a last point while still emitting, so the trail reaches the object's present
        // position before the gap.
        Trail->AddPosition(Trail->GetTransform().Position());
        Trail->SetEmitting(false);
        co_await engine::Seconds(TimeDisabled);
    }
}

DESCRIBE(TrailGradientColorController, engine::Component) {
    FIELDS(Trail, AlphaRange, _currentTime, SinePeriod);
}

void TrailGradientColorController::AuthoringReset() {
    if (!Trail) Trail = GetComponent<engine::TrailRenderer>();
}

void TrailGradientColorController::Enabled() { _currentTime = 0.0f; }

void TrailGradientColorController::Tick() {
    _currentTime += engine::Time::Delta();
    // Keeps the division below away from zero; the raised value stays in the field.
    if (SinePeriod < 0.01f) SinePeriod = 0.01f;
    // Shifts the cosine into 0..1: with a period of 3 seconds it is 1 at 0 s, 0 at 1.5 s and 1
    // again at 3 s.
    const float wave = std::cos(_currentTime * 6.2831855f / SinePeriod) * 0.5f + 0.5f;
    const float alpha = std::clamp(AlphaRange.x + (AlphaRange.y - AlphaRange.x) * wave, 0.0f, 1.0f);
    engine::Color start = Trail->StartColor();
    start.a = alpha;
    Trail->SetColors(start, Trail->EndColor());
}
