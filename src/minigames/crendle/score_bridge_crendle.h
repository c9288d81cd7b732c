// Crendle's score: a point for each glass that leaves the check volume, and a win bonus that shrinks with
// each ball fired beyond the level's par.
#pragma once

#include "core/events/scene_events.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

class ScoreBridgeCrendle : public engine::Component {
public:
    static void Describe(engine::Type<ScoreBridgeCrendle>& type);

    void OnGlassCountInsideChanged(int drop);
    void OnGameWon(int levelIndex);

    // Its position, read as screen x and y, places the shown gain.
    engine::Ref<engine::Transform> ScreenCenterPositionReferenceTransform;
    int ScoreForParBall = 20;
    int ScoreReductionPerBallBeyondParBall = 5;
    // Raised once the won score stands, for the end screen: the score, then the bonus as "+" and its amount.
    SceneEventString OnWinScore;
    SceneEventString OnWinBonus;
    // Raised with it: whether there is a bonus at all, so the end screen shows no bonus of nothing.
    SceneEventBool OnWinBonusShown;

private:
    void Started() override;
};
