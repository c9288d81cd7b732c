// Trail feedback: blinking a trail's emission on and off, and pulsing its start alpha.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/render/line_renderer.h"
#include "engine/time/routine.h"

// While enabled, emits for TimeEnabled seconds, then pauses for TimeDisabled, for ever (scaled time).
class TrailEmissionController : public engine::Component {
public:
    static void Describe(engine::Type<TrailEmissionController>& type);

    engine::Ref<engine::TrailRenderer> Trail;
    float TimeEnabled = 0.5f;
    float TimeDisabled = 0.5f;

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;
    engine::Routine CRT();
};

// The trail's start alpha follows a cosine between the range's ends, starting at AlphaRange.y when enabled.
class TrailGradientColorController : public engine::Component {
public:
    static void Describe(engine::Type<TrailGradientColorController>& type);

    engine::Ref<engine::TrailRenderer> Trail;
    engine::Vector2 AlphaRange{0.0f, 1.0f};
    float SinePeriod = 3.0f;  // seconds per cycle; raised to 0.01 when shorter

private:
    void Enabled() override;
    void Tick() override;
    void AuthoringReset() override;

    float _currentTime = 0.0f;
};
