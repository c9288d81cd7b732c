// Ties the score to the game flow: zeroes it on a fresh setup, adds the win bonus per life left, and steps
// the display score toward the current score.
#pragma once

#include "engine/object/component.h"

class ScoreBridge : public engine::Component {
public:
    static void Describe(engine::Type<ScoreBridge>& type);
    static ScoreBridge* Instance();

    // ScoreFactorOnBonusLevel on a bonus level, else ScoreFactorDefault.
    int CurrentLevelScoreFactor() const;
    // Moves the display score up by one step, never past the current score; nothing when it is there.
    void AddDelayedValueToScore();
    void OnGameWon(int levelIndex);
    void OnGameOver(int levelIndex);
    // Zeroes the current and display scores only when the level neither advanced nor keeps its score.
    void OnSetupGameplayDone(bool didWin, bool keepScore);

    int ScoreDelayedValue = 1;
    bool CanGiveScoreOnWin = true;
    int ScoreOnLevelCompleteTotal = 0;
    int ScoreOnLevelCompletePerLife = 100;
    int ScoreFactorDefault = 1;
    int ScoreFactorOnBonusLevel = 5;

private:
    void Started() override;
};
