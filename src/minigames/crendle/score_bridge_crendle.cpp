/*
 * Turns game events into score. During play the drops reported by CrendleGlassManager are added as
 * points; on the win the bonus is worked out from the balls used, added to the score and sent to
 * the end screen.
 */
#include "minigames/crendle/score_bridge_crendle.h"

#include <algorithm>
#include <string>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/score_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/transform.h"
#include "minigames/crendle/crendle_cannon_manager.h"
#include "minigames/crendle/crendle_glass_manager.h"
#include "minigames/crendle/crendle_level_data.h"

DESCRIBE(ScoreBridgeCrendle, engine::Component) {
    FIELDS(ScreenCenterPositionReferenceTransform, ScoreForParBall, ScoreReductionPerBallBeyondParBall,
           OnWinScore, OnWinBonus, OnWinBonusShown);
    OPERATIONS(OnGlassCountInsideChanged, OnGameWon);
}

void ScoreBridgeCrendle::Started() {
    Must(CrendleGlassManager::Instance())
        .OnGlassCountInsideChanged.AddListener(this, &ScoreBridgeCrendle::OnGlassCountInsideChanged);
    Must(GameplayManager::Instance()).OnGameWon.AddListener(this, &ScoreBridgeCrendle::OnGameWon);
}

void ScoreBridgeCrendle::OnGlassCountInsideChanged(int drop) {
    const engine::Vector3 at = ScreenCenterPositionReferenceTransform
                                   ? ScreenCenterPositionReferenceTransform->Position()
                                   : engine::Vector3{0.0f};
    Must(ScoreManager::Instance()).AddToCurrentScore(drop, engine::Vector2{at.x, at.y});
}

void ScoreBridgeCrendle::OnGameWon(int /*levelIndex*/) {
    // Par when the current level is not a Crendle level.
    int ideal = 1;
    if (auto* level =
            dynamic_cast<LevelDataSerializable_Crendle*>(Must(LevelManager::Instance()).CurrentLevelData))
        ideal = level->IdealBallCount;
    // Finishing under par counts as par, so the bonus does not exceed ScoreForParBall.
    const int extra = std::max(Must(CrendleCannonManager::Instance()).UsedBallCountThisLevel - ideal, 0);
    // With the default values and a par of 3, 5 balls give 20 - 2 * 5 = 10, and 7 or more give 0
    // rather than a loss.
    const int bonus = std::max(0, ScoreForParBall - extra * ScoreReductionPerBallBeyondParBall);
    ScoreManager& score = Must(ScoreManager::Instance());
    // The bonus goes in first, since the display and OnWinScore below read CurrentScore and have
    // to show the total.
    score.SetCurrentScore(score.CurrentScore + bonus);
    score.SetDisplayScore(score.CurrentScore);
    OnWinScore.Invoke(std::to_string(score.CurrentScore));
    OnWinBonus.Invoke("+" + std::to_string(bonus));
    OnWinBonusShown.Invoke(bonus > 0);
}
