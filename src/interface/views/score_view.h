// Shows the score: the best score in the menu and on the end screen, the running score with its pop, the
// new-record badge, "+" texts flying to the counter and "Perfect!" after a flawless win.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class ScoreView : public engine::Component {
public:
    static void Describe(engine::Type<ScoreView>& type);
    void OnMaxScoreChanged(int maxScore);
    void OnDisplayScoreChanged(int newScore);
    void OnNewRecordReached(bool isNewRecordReached);
    void OnScoreAdded(int scoreAmount, engine::Vector2 pos);
    // Needs a TutorialManager that is not playing the tutorial, and all lives kept (or no lives).
    void OnGameWon(int passedLevelIndex);
    void ApplyPerfectWin();

    engine::Ref<engine::Text> HighScoreMenuText;
    engine::Ref<engine::RichText> HighScoreMenuText_RichText;
    engine::Ref<engine::Text> HighScoreGameOver;
    engine::Ref<engine::RichText> HighScoreGameOver_RichText;
    engine::Ref<engine::Text> CurrentScoreGameplay;
    engine::Ref<engine::RichText> CurrentScoreGameplay_RichText;
    bool UseGameplayScoreScalingOnChange = false;
    engine::Ref<engine::Transform> CurrentScoreGameplayTransform;
    engine::AnimationCurve ScoreScalingCurve = engine::AnimationCurve::EaseInOut(1.0f, 1.0f, 1.0f, 1.0f);
    float ScoreScalingTime = 0.25f;  // seconds
    float ScoreScalingAmplitude = 1.0f;
    engine::Ref<engine::GameObject> NewRecordGameOver;
    engine::Ref<engine::GameObject> FloatingTextScorePrefab;
    engine::Ref<engine::RectTransform> ScoreFloatingTextTargetTransform;
    engine::Vector3 FloatingTextStartOffset{0.0f};
    engine::Vector3 FloatingTextEndOffset{0.0f};

private:
    void Started() override;
    engine::Routine ScoreScalingCRT();
};
