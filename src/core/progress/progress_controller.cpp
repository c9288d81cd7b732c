/*
 * Holds a level's progress value, marks each listed point the first time the value goes beyond it,
 * and tells listeners about both. A game start clears the value and the flags, while game over and
 * a win send the unchanged value on the instant-update event. The bridge asks for the same reset
 * at game start.
 */
#include "core/progress/progress_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"

DESCRIBE(ProgressController, engine::Component) {
    FIELDS(CanReduceValue, ProgressPointValues, ProgressPointsPassed, ProgressValue);
    OPERATIONS(SetProgress, ResetProgress);
}

DESCRIBE(ProgressBridge, engine::Component) {}

ProgressController* ProgressController::Instance() { return FindSceneSingleton<ProgressController>(); }

void ProgressController::SetProgress(float newProgress) {
    if (newProgress < ProgressValue && !CanReduceValue) return;
    ProgressValue = newProgress;
    // A scene that lists fewer passed flags than points still tracks every point.
    if (ProgressPointsPassed.size() < ProgressPointValues.size())
        ProgressPointsPassed.resize(ProgressPointValues.size());
    bool passed = false;
    for (size_t i = 0; i < ProgressPointValues.size(); ++i) {
        // The comparison is strict: with points at 0.25 and 0.5, a value of 0.5 passes only the
        // first.
        if (!ProgressPointsPassed[i] && ProgressValue > ProgressPointValues[i]) {
            ProgressPointsPassed[i] = true;
            passed = true;
        }
    }
    OnProgressValueChanged.Invoke(ProgressValue);
    // Raised once per call however many points the jump crossed, after the flags are set.
    if (passed) OnReportProgressPointPassed.Invoke();
}

void ProgressController::ResetProgress() {
    // Written directly, because SetProgress would refuse the drop to 0 while CanReduceValue is
    // off.
    ProgressValue = 0.0f;
    std::fill(ProgressPointsPassed.begin(), ProgressPointsPassed.end(), false);
    OnProgressValueChanged.Invoke(0.0f);
}

void ProgressController::Started() {
    GameplayManager& manager = Must(GameplayManager::Instance());
    manager.OnGameStart.AddListener(this, [this](int) {
        ResetProgress();
        OnInstantlyUpdateProgress.Invoke(ProgressValue);
    });
    const auto freeze = [this](int) { OnInstantlyUpdateProgress.Invoke(ProgressValue); };
    manager.OnGameOver.AddListener(this, freeze);
    manager.OnGameWon.AddListener(this, freeze);
}

void ProgressBridge::Started() {
    Must(GameplayManager::Instance()).OnGameStart.AddListener(this, [](int) {
        Must(ProgressController::Instance()).ResetProgress();
    });
}
