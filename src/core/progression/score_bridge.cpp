/*
 * Changes the scores held by ScoreManager in answer to game flow events. A win adds its bonus and
 * then shows the full score, a game over shows what was reached, and a fresh setup starts again
 * from 0. Between these events, AddDelayedValueToScore lets the displayed number climb step by
 * step.
 */
#include "core/progression/score_bridge.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progress/lives_controller.h"
#include "core/progression/score_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/math/saturating.h"

DESCRIBE(ScoreBridge, engine::Component) {
    FIELDS(ScoreDelayedValue, CanGiveScoreOnWin, ScoreOnLevelCompleteTotal, ScoreOnLevelCompletePerLife,
           ScoreFactorDefault, ScoreFactorOnBonusLevel);
    OPERATIONS(AddDelayedValueToScore, OnGameWon, OnGameOver);
}

ScoreBridge* ScoreBridge::Instance() { return FindSceneSingleton<ScoreBridge>(); }

void ScoreBridge::Started() {
    GameplayManager& flow = Must(GameplayManager::Instance());
    flow.OnSetupGameplayDone.AddListener(this, &ScoreBridge::OnSetupGameplayDone);
    flow.OnGameOver.AddListener(this, &ScoreBridge::OnGameOver);
    flow.OnGameWon.AddListener(this, &ScoreBridge::OnGameWon);
}

int ScoreBridge::CurrentLevelScoreFactor() const {
    return Must(LevelManager::Instance()).IsBonusLevel() ? ScoreFactorOnBonusLevel : ScoreFactorDefault;
}

void ScoreBridge::AddDelayedValueToScore() {
    ScoreManager& score = Must(ScoreManager::Instance());
    if (score.DisplayScore < score.CurrentScore) {
        // SetDisplayScore cuts any overshoot: at 98 of 100, a step of 1 with factor 5 asks for 103
        // and shows 100.
        score.SetDisplayScore(score.DisplayScore + ScoreDelayedValue * CurrentLevelScoreFactor());
    }
}

void ScoreBridge::OnGameWon(int /*levelIndex*/) {
    ScoreManager& score = Must(ScoreManager::Instance());
    if (CanGiveScoreOnWin) {
        const LivesController* lives = LivesController::Instance();
        // A scene without a lives controller counts as no lives left, which leaves the flat bonus
        // alone.
        const int livesLeft = lives ? lives->CurrentLives : 0;
        // With 250 points, a flat bonus of 50 and 2 lives at 100 each, the score becomes 500.
        score.SetCurrentScore(engine::SaturatingAdd(
            score.CurrentScore,
            engine::SaturatingAdd(ScoreOnLevelCompleteTotal, ScoreOnLevelCompletePerLife * livesLeft)));
    }
    // Stays after the bonus, since the display is capped at the current score, and outside the
    // condition, so the display catches up without a bonus too.
    score.SetDisplayScore(score.CurrentScore);
}

void ScoreBridge::OnGameOver(int /*levelIndex*/) {
    Must(ScoreManager::Instance()).SetDiplayScoreToCurrentScore();
}

void ScoreBridge::OnSetupGameplayDone(bool didWin, bool keepScore) {
    // After a win the score is carried into the next setup, so points add up over levels.
    if (didWin || keepScore) return;
    ScoreManager& score = Must(ScoreManager::Instance());
    score.SetCurrentScore(0);
    score.SetDisplayScore(score.CurrentScore);
}
