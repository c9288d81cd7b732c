// Developer panels that send sample analytics events for the level chosen on a slider.
#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class TestFacebookEvents : public engine::Component {
public:
    static void Describe(engine::Type<TestFacebookEvents>& type);

    // Shows the value rounded, halves to even.
    void ChangeLevel(float value);
    void LogAchievedLevel();
    void LogAchievedLevelEvent(int valueToSum, const std::string& level);
    void LogTutorialCompleted();

    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Slider> LevelSlider;
};

class TestGameAnalyticsEvents : public engine::Component {
public:
    static void Describe(engine::Type<TestGameAnalyticsEvents>& type);

    void LogLevelFail();
    void LogLevelFail(int score);

    engine::Ref<engine::Slider> LevelSlider;
};
