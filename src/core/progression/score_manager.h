// The score of the current run, the display score that trails it, and the best score kept on the device.
#pragma once

#include "core/events/safe_event.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

class ScoreManager : public engine::Component {
public:
    static void Describe(engine::Type<ScoreManager>& type);
    static ScoreManager* Instance();

    static constexpr const char* PPKey_MaxScore = "PPKey_MaxScore";

    // Raises the new score, then the best score when beaten, then whether this change set a record.
    void SetCurrentScore(int newValue);
    // Always adds, whatever IsScoringAllowed says.
    void AddToCurrentScore(int addValue);
    // Only while IsScoringAllowed; a positive amount also reports where it came from.
    void AddToCurrentScore(int addValue, engine::Vector2 screenSpacePosition);
    // Never above the current score.
    void SetDisplayScore(int newDisplayScore);
    void SetDiplayScoreToCurrentScore();
    // Written without a flush.
    void SetMaxScore(int value);
    void ResetMaxScore();
    void LoadMaxScore();

    bool IsScoringAllowed = true;
    int MaxScore = 0;
    int CurrentScore = 0;
    int DisplayScore = 0;
    SafeEvent<int> OnCurrentScoreChanged;
    SafeEvent<int> OnMaxScoreChanged;
    SafeEvent<bool> OnCurrentScoreChangedNewRecordReached;
    SafeEvent<int, engine::Vector2> OnScoreAddedAtPosition;
    SafeEvent<int> OnDisplayScoreChanged;

private:
    void Created() override;
};
