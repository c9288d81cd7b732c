/*
 * Builds progression events from a status and a list of text parts and passes them to the
 * analytics service through Send. UsesLevelNumbers picks the layout in each report: a single
 * level-number part, or the build version followed by further parts. At start the service is
 * initialised only with IsSelfInitializing set.
 */
#include "publisher/game_analytics_bridge.h"

#include <fmt/format.h>

#include "engine/world/application_state.h"
#include "engine/world/world.h"
#include "publisher/analytics_services.h"

DESCRIBE(GameAnalyticsBridge, engine::Component) {
    FIELDS(IsSelfInitializing, LogPublisherType);
    OPERATIONS(Init, ReportProgressionStart, ReportProgressionStartLevel, ReportProgressionWinLevel,
               ReportProgressionLoseLevel);
}

namespace {

// Index 0 gives "Level-0001" and 41 gives "Level-0042". The width is a minimum, so 9999 gives
// "Level-10000".
std::string LevelNumberPart(int levelIndex) { return fmt::format("Level-{:04d}", levelIndex + 1); }
// Stays 0-based: 41 gives "00041".
std::string LevelIndexPart(int levelIndex) { return fmt::format("{:05d}", levelIndex); }

void Send(ProgressionStatus status, std::vector<std::string> parts) {
    GameAnalyticsService::Current().AddProgressionEvent({status, std::move(parts), {}});
}

}  // namespace

void GameAnalyticsBridge::Started() {
    if (IsSelfInitializing) Init();
}

void GameAnalyticsBridge::Init() { GameAnalyticsService::Current().Initialize(); }

const std::string& GameAnalyticsBridge::Version() {
    // The exchange returns the old flag while setting it, so only the first call reads the
    // version, and an empty version is cached too.
    if (!std::exchange(_hasVersion, true)) _version = engine::ApplicationVersion(engine::World::Current());
    return _version;
}

void GameAnalyticsBridge::ReportProgressionStart() {
    // The level-number layout has no event for the session itself.
    if (UsesLevelNumbers()) return;
    Send(ProgressionStatus::Start, {Version(), "game"});
}

void GameAnalyticsBridge::ReportProgressionStartLevel(int levelIndex) {
    if (UsesLevelNumbers()) return Send(ProgressionStatus::Start, {LevelNumberPart(levelIndex)});
    Send(ProgressionStatus::Start, {Version(), LevelIndexPart(levelIndex)});
}

void GameAnalyticsBridge::ReportProgressionWinLevel(int levelIndex) {
    if (UsesLevelNumbers()) return Send(ProgressionStatus::Complete, {LevelNumberPart(levelIndex)});
    Send(ProgressionStatus::Complete, {Version(), LevelIndexPart(levelIndex)});
}

// For index 4 the version layout sends two events, Complete with version, "game", "00004" and then
// Fail with version, "00004"; Nubwick gets one Fail with "Level-0005".
void GameAnalyticsBridge::ReportProgressionLoseLevel(int levelIndex) {
    if (UsesLevelNumbers()) return Send(ProgressionStatus::Fail, {LevelNumberPart(levelIndex)});
    // The session's progression is completed before the level's own failure.
    Send(ProgressionStatus::Complete, {Version(), "game", LevelIndexPart(levelIndex)});
    Send(ProgressionStatus::Fail, {Version(), LevelIndexPart(levelIndex)});
}
