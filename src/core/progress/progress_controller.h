// A level's progress as a number, with progress points that fire once when passed.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/component.h"

class ProgressController : public engine::Component {
public:
    static void Describe(engine::Type<ProgressController>& type);

    static ProgressController* Instance();

    // Ignored when lower than the current progress unless CanReduceValue.
    void SetProgress(float newProgress);
    void ResetProgress();

    bool CanReduceValue = false;
    std::vector<float> ProgressPointValues;
    std::vector<bool> ProgressPointsPassed;
    float ProgressValue = 0.0f;
    SafeEvent<float> OnProgressValueChanged;
    SafeEvent<> OnReportProgressPointPassed;
    SafeEvent<float> OnInstantlyUpdateProgress;

private:
    void Started() override;
};

// Resets the progress at every level start.
class ProgressBridge : public engine::Component {
public:
    static void Describe(engine::Type<ProgressBridge>& type);

private:
    void Started() override;
};
