// TimeSlowGameplayController: slow-motion moments that drive the game's time scale along a curve in real
// time.
#pragma once

#include <string>
#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/curve.h"

class TimeSlowGameplayController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<TimeSlowGameplayController>& type);

    // A named slow-down.
    struct SlowdownData {
        static void Describe(engine::Type<SlowdownData>& type);

        std::string ID;
        engine::AnimationCurve LerpCurve{{1.0f, 1.0f}};
        float Duration = 1.0f;  // real seconds
        // Relied on: false leaves the time scale at the curve's last value.
        bool ResetOnEnd = false;
        engine::Vector2 TimeScaleRange{0.1f, 1.0f};
    };

    // The cached instance, else the first in the scene.
    static TimeSlowGameplayController* Instance();

    // The component's own curve, always resetting the time scale at its end.
    void StartSlowdown();
    // Every entry with this ID in turn; none matching does nothing.
    void StartSlowdown(const std::string& id);
    void StartSlowdown(const SlowdownData& data);
    // Time scale = lowValue + (highValue - lowValue) x curve(elapsed / duration), clamped to 0..1, for
    // `duration` real seconds. Ignored while one runs unless CanRestartSlowdown is set.
    void StartSlowdown(const engine::AnimationCurve& curve, float duration, bool resetOnEnd, float lowValue,
                       float highValue);
    // Ends a running slow-down and sets the time scale to 1.
    void StopSlowdown();
    bool IsInSlowdown() const { return _isInSlowdown; }

    void Setup() override {}
    void Stop() override { StopSlowdown(); }
    void Unsetup(bool) override { StopSlowdown(); }

    engine::AnimationCurve TimeCurve{{1.0f, 1.0f}};
    engine::Vector2 TimeCurveRange{0.1f, 1.0f};  // time scale at curve value 0 and 1
    float RealtimeSlowdownDuration = 1.0f;       // real seconds
    bool CanRestartSlowdown = true;
    std::vector<SlowdownData> SlowdownDataList;

private:
    engine::Routine SlowdownCRT(engine::AnimationCurve curve, float duration, bool resetOnEnd, float lowValue,
                                float highValue);

    bool _isInSlowdown = false;
    engine::RoutineHandle _slowdownCRT;
};
