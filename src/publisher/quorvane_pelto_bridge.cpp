/*
 * Turns gameplay events into text lines, with Send keeping just the latest one. A session begins
 * at OnSessionStart and ends when the menu is entered; the two times recorded there give the gap
 * between sessions and the time played. The session counter also limits the session texts, while
 * level texts have no such limit.
 */
#include "publisher/quorvane_pelto_bridge.h"

#include <fmt/format.h>

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

DESCRIBE(QuorvanePeltoBridge, engine::Component) {
    FIELDS(_isInSession, _sessionIndex);
    OPERATIONS(ClearSavedKeys, EditorDebugWarning);
}

namespace {
// Both checks use >=, so session 99 is the last to produce session texts.
constexpr int kSessionsReported = 100;
}  // namespace

void QuorvanePeltoBridge::Started() {
    GameplayManager* manager = &Must(GameplayManager::Instance());
    manager->OnGameStart.AddListener(this, &QuorvanePeltoBridge::OnGameStart);
    manager->OnGameWon.AddListener(this, &QuorvanePeltoBridge::OnGameWon);
    manager->OnGameOver.AddListener(this, &QuorvanePeltoBridge::OnGameOver);
    manager->OnSessionStart.AddListener(this, &QuorvanePeltoBridge::OnSessionStart);
    manager->OnMenuEntered.AddListener(this, &QuorvanePeltoBridge::OnMenuEntered);
    engine::PreferenceStore* store = engine::World::Current().Preferences();
    // The flag is written only while it is absent or 0, so later launches leave the store
    // untouched.
    if (store && store->GetInt(PPKey_PeltoLaunched, 0) == 0) store->SetInt(PPKey_PeltoLaunched, 1);
}

void QuorvanePeltoBridge::ClearSavedKeys() {
    if (engine::PreferenceStore* store = engine::World::Current().Preferences()) {
        store->DeleteKey(PPKey_PeltoLaunched);
    }
}

void QuorvanePeltoBridge::Send(std::string text) { _lastEventText = std::move(text); }

void QuorvanePeltoBridge::OnSessionStart() {
    _isInSession = true;
    ++_sessionIndex;
    if (_sessionIndex >= kSessionsReported) return;
    const engine::LocalDateTime now = engine::LocalNow();
    // The first session has no earlier end, so it takes its own start as one and reports a gap of
    // 0 minutes.
    if (_sessionIndex == 1) _dateTimeSinceLastSessionEnded = now;
    // A session ended at 12:00:00 and a second begun at 12:01:30 give 90 / 60, so the text is
    // "Session:2:Started 1.5".
    const double minutes =
        static_cast<double>(now.Seconds() - _dateTimeSinceLastSessionEnded.Seconds()) / 60.0;
    _dateTimeSinceLastSessionStarted = now;
    Send(fmt::format("Session:{}:Started {}", _sessionIndex, minutes));
}

void QuorvanePeltoBridge::OnMenuEntered(bool /*setupInMenu*/) {
    // Entering the menu again without a new session must not move the recorded end, or the next
    // gap would come out too short.
    if (!_isInSession) return;
    _isInSession = false;
    _dateTimeSinceLastSessionEnded = engine::LocalNow();
}

void QuorvanePeltoBridge::ApplicationPaused(bool paused) {
    // Past the limit OnSessionStart no longer updates the start time, so it must not be read here
    // either.
    if (!paused || _sessionIndex >= kSessionsReported) return;
    const double seconds =
        static_cast<double>(engine::LocalNow().Seconds() - _dateTimeSinceLastSessionStarted.Seconds());
    // The seconds run from the session's start, not from the last pause: pauses 40 and 100 seconds
    // in report 40 and then 100.
    Send(fmt::format("Session:{}:Played {}", _sessionIndex, seconds));
}

void QuorvanePeltoBridge::OnGameStart(int levelIndex) {
    // The index is 0-based and the text 1-based: index 0 reads "Level 1".
    Send(fmt::format("ProgressionStatus.Start Level {}", levelIndex + 1));
}

void QuorvanePeltoBridge::OnGameWon(int levelIndex) {
    Send(fmt::format("ProgressionStatus.Complete Level {}", levelIndex + 1));
}

void QuorvanePeltoBridge::OnGameOver(int levelIndex) {
    Send(fmt::format("ProgressionStatus.Fail Level {}", levelIndex + 1));
}
