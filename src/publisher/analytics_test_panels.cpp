/*
 * Turns panel operations into sample events for whichever services are current, reading the level
 * or score from a slider and logging some of them to the console first.
 */
#include "publisher/analytics_test_panels.h"

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "publisher/analytics_services.h"

DESCRIBE(TestFacebookEvents, engine::Component) {
    FIELDS(LevelText, LevelSlider);
    OPERATIONS(ChangeLevel, LogAchievedLevel, LogTutorialCompleted);
}

DESCRIBE(TestGameAnalyticsEvents, engine::Component) {
    FIELDS(LevelSlider);
    // Both overloads share a name, so each is listed with its signature.
    OVERLOAD(LogLevelFail, void());
    OVERLOAD(LogLevelFail, void(int));
}

void TestFacebookEvents::ChangeLevel(float value) {
    LevelText->SetText(std::to_string(engine::RoundToInt(value)));
}

void TestFacebookEvents::LogAchievedLevel() {
    // Rounded as in ChangeLevel, so the level sent matches the one shown.
    const int level = engine::RoundToInt(LevelSlider->Value());
    LogAchievedLevelEvent(level, std::to_string(level));
}

void TestFacebookEvents::LogAchievedLevelEvent(int valueToSum, const std::string& level) {
    engine::Log::Info("FACEBOOK TEST Log Achieved Level " + std::to_string(valueToSum) + " " + level, this);
    // The level goes out twice, as the number to sum and as a text parameter.
    FacebookService::Current().LogAppEvent(
        {"fb_mobile_level_achieved", static_cast<float>(valueToSum), {{"fb_level", level}}});
}

void TestFacebookEvents::LogTutorialCompleted() {
    // The empty braces mean no value to sum and no parameters.
    FacebookService::Current().LogAppEvent({"fb_mobile_tutorial_completion", {}, {}});
}

void TestGameAnalyticsEvents::LogLevelFail() { LogLevelFail(engine::RoundToInt(LevelSlider->Value())); }

void TestGameAnalyticsEvents::LogLevelFail(int score) {
    engine::Log::Info("GA TEST Log Level Fail " + std::to_string(score), this);
    // For a score of 3 the desktop service logs "Fail Test String (score 3)".
    GameAnalyticsService::Current().AddProgressionEvent({ProgressionStatus::Fail, {"Test String"}, score});
}
