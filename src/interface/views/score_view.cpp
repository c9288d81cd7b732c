/*
 * Connects the score manager's events to labels, the record badge and floating texts. Started
 * subscribes first and then pushes the stored best score through the same handler that later
 * changes use. A change of the displayed score also restarts a scaling routine on the counter, and
 * a win may add a floating praise text.
 */
#include "interface/views/score_view.h"

#include <string>

#include "core/flow/gameplay_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/progress/lives_controller.h"
#include "core/progression/score_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"
#include "interface/floating_text/floating_text_ui.h"
#include "interface/views/view_text.h"

DESCRIBE(ScoreView, engine::Component) {
    FIELDS(HighScoreMenuText, HighScoreMenuText_RichText, HighScoreGameOver, HighScoreGameOver_RichText,
           CurrentScoreGameplay, CurrentScoreGameplay_RichText, UseGameplayScoreScalingOnChange,
           CurrentScoreGameplayTransform, ScoreScalingCurve, ScoreScalingTime, ScoreScalingAmplitude,
           NewRecordGameOver, FloatingTextScorePrefab, ScoreFloatingTextTargetTransform,
           FloatingTextStartOffset, FloatingTextEndOffset);
    OPERATIONS(OnMaxScoreChanged, OnDisplayScoreChanged, OnNewRecordReached, OnGameWon, ApplyPerfectWin);
}

void ScoreView::Started() {
    ScoreManager* scores = ScoreManager::Instance();
    // Returning here also skips the win subscription below, so a scene without a score manager
    // gets no perfect-win text either.
    if (!scores) {
        SetIsEnabled(false);
        return;
    }
    scores->OnDisplayScoreChanged.AddListener(this, &ScoreView::OnDisplayScoreChanged);
    scores->OnMaxScoreChanged.AddListener(this, &ScoreView::OnMaxScoreChanged);
    scores->OnCurrentScoreChangedNewRecordReached.AddListener(this, &ScoreView::OnNewRecordReached);
    scores->OnScoreAddedAtPosition.AddListener(this, &ScoreView::OnScoreAdded);
    OnMaxScoreChanged(scores->MaxScore);
    WriteLabel(HighScoreMenuText, HighScoreMenuText_RichText, std::to_string(scores->MaxScore));
    Must(GameplayManager::Instance()).OnGameWon.AddListener(this, &ScoreView::OnGameWon);
}

void ScoreView::OnMaxScoreChanged(int maxScore) {
    WriteLabel(HighScoreMenuText, HighScoreMenuText_RichText, std::to_string(maxScore));
    WriteLabel(HighScoreGameOver, HighScoreGameOver_RichText, std::to_string(maxScore));
}

void ScoreView::OnDisplayScoreChanged(int newScore) {
    WriteLabel(CurrentScoreGameplay, CurrentScoreGameplay_RichText, std::to_string(newScore));
    // A hidden HUD has no pulse to show.
    if (UseGameplayScoreScalingOnChange && GetGameObject().ActiveInHierarchy()) {
        // Stopping the running pulse first keeps two routines from writing the same scale when
        // scores change quickly; the new pulse starts again from time zero.
        StopRoutine("ScoreScalingCRT");
        StartRoutine("ScoreScalingCRT", ScoreScalingCRT());
    }
}

// Works both ways: false hides a badge left over from an earlier record.
void ScoreView::OnNewRecordReached(bool isNewRecordReached) {
    if (NewRecordGameOver) NewRecordGameOver->SetActive(isNewRecordReached);
}

void ScoreView::OnScoreAdded(int scoreAmount, engine::Vector2 pos) {
    Must(FloatingTextUI::Instance())
        .SpawnScreenSpaceFloatingText(
            "+" + std::to_string(scoreAmount), nullptr, FloatingTextScorePrefab.Get(), {pos.x, pos.y, 0.0f},
            FloatingTextStartOffset, FloatingTextEndOffset, ScoreFloatingTextTargetTransform.Get());
}

void ScoreView::OnGameWon(int) {
    LivesController* lives = LivesController::Instance();
    TutorialManager* tutorial = TutorialManager::Instance();
    // The two absences count differently: no lives controller passes as a flawless run, but no
    // tutorial manager rules the text out.
    if ((!lives || lives->HasAllLives()) && tutorial && !tutorial->IsPlayingTutorial) ApplyPerfectWin();
}

void ScoreView::ApplyPerfectWin() {
    Must(FloatingTextUI::Instance()).SpawnScreenSpaceFloatingText("Perfect!");
}

engine::Routine ScoreView::ScoreScalingCRT() {
    // Time advances after the scale is written, so the curve is first read at 0. With 0.25 seconds
    // and frames of 0.1, it is read at 0, 0.4 and 0.8, and then the loop ends. A duration of zero
    // skips the loop and so never divides by it.
    for (float t = 0.0f; t < ScoreScalingTime;) {
        CurrentScoreGameplayTransform->SetLocalScale(
            engine::Vector3(ScoreScalingAmplitude * ScoreScalingCurve.Evaluate(t / ScoreScalingTime)));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The loop stops before reading the curve's end, so the resting scale has to be set here.
    CurrentScoreGameplayTransform->SetLocalScale(engine::Vector3(1.0f));
}
