/*
 * Keeps the current score, a displayed score that may trail behind it, and a saved best score. The
 * methods change the current score through SetCurrentScore, which announces it and raises the best
 * when it is beaten. Only the best is loaded and stored.
 */
#include "core/progression/score_manager.h"

#include <algorithm>

#include "core/utilities/scene_singleton.h"
#include "engine/math/saturating.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

// Created before the other components, so that an early add cannot be overwritten by the load.
DESCRIBE(ScoreManager, engine::Component) {
    FIELDS(IsScoringAllowed, MaxScore, CurrentScore, DisplayScore);
    OVERLOAD(AddToCurrentScore, void(int));
    OPERATIONS(SetCurrentScore, SetDisplayScore, SetDiplayScoreToCurrentScore, SetMaxScore, ResetMaxScore,
               LoadMaxScore);
    PRIORITY(-200);
}

ScoreManager* ScoreManager::Instance() { return FindSceneSingleton<ScoreManager>(); }

void ScoreManager::Created() { LoadMaxScore(); }

void ScoreManager::SetCurrentScore(int newValue) {
    CurrentScore = newValue;
    OnCurrentScoreChanged.Invoke(newValue);
    // Equalling the best is no record: with a best of 100, a score of 100 reports false, while 101
    // is stored as the new best and then reports true.
    if (MaxScore < CurrentScore) {
        SetMaxScore(CurrentScore);
        OnCurrentScoreChangedNewRecordReached.Invoke(true);
    } else {
        OnCurrentScoreChangedNewRecordReached.Invoke(false);
    }
}

void ScoreManager::AddToCurrentScore(int addValue) {
    // Stops at the limit of int, where a plain sum would overflow.
    SetCurrentScore(engine::SaturatingAdd(CurrentScore, addValue));
}

void ScoreManager::AddToCurrentScore(int addValue, engine::Vector2 screenSpacePosition) {
    if (!IsScoringAllowed) return;
    SetCurrentScore(engine::SaturatingAdd(CurrentScore, addValue));
    // A zero or negative amount still goes through SetCurrentScore but raises no position event.
    if (addValue > 0) OnScoreAddedAtPosition.Invoke(addValue, screenSpacePosition);
}

void ScoreManager::SetDisplayScore(int newDisplayScore) {
    // With a current score of 100, 120 is shown as 100 and 60 stays 60. Lowering the current score
    // does not pull the display down, so the caller must set it again.
    DisplayScore = std::min(newDisplayScore, CurrentScore);
    OnDisplayScoreChanged.Invoke(DisplayScore);
}

void ScoreManager::SetDiplayScoreToCurrentScore() { SetDisplayScore(CurrentScore); }

void ScoreManager::SetMaxScore(int value) {
    MaxScore = value;
    if (auto* store = engine::World::Current().Preferences()) store->SetInt(PPKey_MaxScore, value);
    OnMaxScoreChanged.Invoke(MaxScore);
}

void ScoreManager::ResetMaxScore() { SetMaxScore(0); }

void ScoreManager::LoadMaxScore() {
    auto* store = engine::World::Current().Preferences();
    // Assigned directly, because SetMaxScore would write the value just read back to the store.
    MaxScore = store ? store->GetInt(PPKey_MaxScore, 0) : 0;
    OnMaxScoreChanged.Invoke(MaxScore);
}
