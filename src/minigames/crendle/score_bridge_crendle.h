// Crendle's score: a point for each glass that leaves the check volume, and a win bonus that shrinks with
// each ball fired beyond the level's par.
#pragma once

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

private:
    void Started() override;
};
