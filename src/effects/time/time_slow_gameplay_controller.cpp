/*
 * Bends the game's time scale along a curve for a span of real time. The StartSlowdown overloads
 * lead to the one that takes a curve, which replaces a running routine with a new one. SlowdownCRT
 * then writes the scale frame by frame until the duration is used up, leaving out frames spent on
 * the pause screen. Starting, stopping and the routine share _isInSlowdown.
 */
#include "effects/time/time_slow_gameplay_controller.h"

#include <algorithm>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"

DESCRIBE_RECORD(TimeSlowGameplayController::SlowdownData) {
    FIELDS(ID, LerpCurve, Duration, ResetOnEnd, TimeScaleRange);
}

DESCRIBE(TimeSlowGameplayController, GameplayBehaviourBase) {
    FIELDS(TimeCurve, TimeCurveRange, RealtimeSlowdownDuration, CanRestartSlowdown, _isInSlowdown,
           SlowdownDataList);
    OVERLOAD(StartSlowdown, void());
    OVERLOAD(StartSlowdown, void(const std::string&));
    OPERATIONS(StopSlowdown);
}

namespace {

// The pause screen owns the time scale: a slow-down neither counts nor writes behind it.
bool IsGamePaused() {
    GameLogic* logic = GameLogic::Instance();
    return logic && dynamic_cast<GameStatePaused*>(logic->GetCurrentState());
}

}  // namespace

TimeSlowGameplayController* TimeSlowGameplayController::Instance() {
    return FindSceneSingleton<TimeSlowGameplayController>();
}

void TimeSlowGameplayController::StartSlowdown() {
    StartSlowdown(TimeCurve, RealtimeSlowdownDuration, true, TimeCurveRange.x, TimeCurveRange.y);
}

void TimeSlowGameplayController::StartSlowdown(const std::string& id) {
    // Loops over a copy, so a change to the list while a slow-down starts cannot upset the
    // iteration. With two entries under the ID, the second replaces the first if
    // CanRestartSlowdown is set, and is otherwise ignored while the first runs.
    for (const SlowdownData& data : std::vector<SlowdownData>(SlowdownDataList)) {
        if (data.ID == id) StartSlowdown(data);
    }
}

void TimeSlowGameplayController::StartSlowdown(const SlowdownData& data) {
    StartSlowdown(data.LerpCurve, data.Duration, data.ResetOnEnd, data.TimeScaleRange.x,
                  data.TimeScaleRange.y);
}

void TimeSlowGameplayController::StartSlowdown(const engine::AnimationCurve& curve, float duration,
                                               bool resetOnEnd, float lowValue, float highValue) {
    if (!CanRestartSlowdown && _isInSlowdown) return;
    _isInSlowdown = true;
    // Two routines at once would both write the scale, and the older one would clear _isInSlowdown
    // while the newer still runs.
    if (_slowdownCRT) StopRoutine(_slowdownCRT);
    _slowdownCRT = StartRoutine("SlowdownCRT", SlowdownCRT(curve, duration, resetOnEnd, lowValue, highValue));
}

void TimeSlowGameplayController::StopSlowdown() {
    if (_slowdownCRT) StopRoutine(_slowdownCRT);
    _slowdownCRT = {};
    _isInSlowdown = false;
    // Unconditional, so it also clears a scale left behind by a slow-down that ended without a
    // reset.
    engine::Time::SetScale(1.0f);
}

engine::Routine TimeSlowGameplayController::SlowdownCRT(engine::AnimationCurve curve, float duration,
                                                        bool resetOnEnd, float lowValue, float highValue) {
    float accumulated = 0.0f;
    // Uses the real clock, since scaled time would stretch the duration by the very scale being
    // written.
    float last = engine::Time::RealNow();
    while (accumulated < duration) {
        const float now = engine::Time::RealNow();
        if (!IsGamePaused()) {
            accumulated += now - last;
            // Both the progress and the curve's value are clamped, so the scale stays between
            // lowValue and highValue. With 0.1 and 1.0, a curve value of 0.5 gives 0.55.
            const float c =
                std::clamp(curve.Evaluate(std::clamp(accumulated / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
            engine::Time::SetScale(lowValue + (highValue - lowValue) * c);
        }
        // Also moved on while paused, so the length of a pause is not added in one lump
        // afterwards.
        last = now;
        co_await engine::NextFrame();
    }
    if (resetOnEnd) engine::Time::SetScale(1.0f);
    _isInSlowdown = false;
}
