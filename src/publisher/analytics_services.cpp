/*
 * Gives access to the two services through one slot each, kept with the current world. Current
 * fills an empty slot with the desktop form on first use, and SetCurrent replaces what is there.
 * The rest is the desktop logging and the recording form's delayed initialisation.
 */
#include "publisher/analytics_services.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

#include "engine/log/log.h"
#include "engine/world/world.h"

namespace {

struct AnalyticsStatics {
    std::unique_ptr<GameAnalyticsService> progression;
    std::unique_ptr<FacebookService> facebook;
};

AnalyticsStatics& Statics() { return engine::World::Current().Statics<AnalyticsStatics>(); }

}  // namespace

// With no default case, a compiler can warn when a new status is left out; "?" covers values
// outside the enum.
std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "?";
}

std::string ProgressionEventText(const ProgressionEvent& event) {
    std::string text = fmt::format("{} {}", ProgressionStatusName(event.status), fmt::join(event.parts, ":"));
    // Tests for presence, not value, so a score of 0 is still written.
    if (event.score) text += fmt::format(" (score {})", *event.score);
    return text;
}

GameAnalyticsService& GameAnalyticsService::Current() {
    auto& slot = Statics().progression;
    if (!slot) slot = std::make_unique<DesktopGameAnalytics>();
    return *slot;
}

void GameAnalyticsService::SetCurrent(std::unique_ptr<GameAnalyticsService> service) {
    // Destroys the previous service, so references from an earlier Current no longer hold. Passing
    // null brings the desktop form back at the next Current.
    Statics().progression = std::move(service);
}

void DesktopGameAnalytics::Initialize() { engine::Log::Info("analytics: progression service initialised"); }

void DesktopGameAnalytics::AddProgressionEvent(const ProgressionEvent& event) {
    engine::Log::Info("analytics: progression " + ProgressionEventText(event));
}

FacebookService& FacebookService::Current() {
    auto& slot = Statics().facebook;
    if (!slot) slot = std::make_unique<DesktopFacebook>();
    return *slot;
}

void FacebookService::SetCurrent(std::unique_ptr<FacebookService> service) {
    Statics().facebook = std::move(service);
}

void DesktopFacebook::Init(InitCallback onInit, HideGameCallback /*onHideGame*/) {
    engine::Log::Info("analytics: app events initialised");
    // Set before the callback, which runs inside this call and may ask IsInitialized.
    _initialized = true;
    if (onInit) onInit();
}

void DesktopFacebook::ActivateApp() { engine::Log::Info("analytics: app activated"); }

void DesktopFacebook::LogAppEvent(const AppEvent& event) {
    std::string text = "analytics: app event " + event.name;
    if (event.valueToSum) text += fmt::format(" value {}", *event.valueToSum);
    // The map is ordered, so parameters are logged by key.
    for (const auto& [key, value] : event.parameters) text += fmt::format(" {}={}", key, value);
    engine::Log::Info(text);
}

void RecordingFacebook::Init(InitCallback onInit, HideGameCallback /*onHideGame*/) {
    // Counts each call, but a second Init before FinishInit replaces the first callback.
    ++_inits;
    _pendingInit = std::move(onInit);
}

void RecordingFacebook::FinishInit() {
    _initialized = true;
    // Emptied before the call, so each callback runs once and may itself call Init again.
    if (auto callback = std::exchange(_pendingInit, nullptr)) callback();
}
