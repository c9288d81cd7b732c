// The Pelto publisher's bridge: marks the first launch on the device, counts and times the run's sessions and
// words the game's moments as that publisher's event texts. Sending them is the publisher service's call,
// which is not part of the game.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/local_time.h"
#include "engine/object/component.h"

class QuorvanePeltoBridge : public engine::Component {
public:
    static constexpr std::string_view PPKey_PeltoLaunched = "PeltoLaunched";

    static void Describe(engine::Type<QuorvanePeltoBridge>& type);

    void ClearSavedKeys();
    void EditorDebugWarning(const std::string& /*log*/) {}

    // The latest event text built; empty before the first.
    const std::string& LastEventText() const { return _lastEventText; }

private:
    void Started() override;
    void ApplicationPaused(bool paused) override;
    void OnSessionStart();
    void OnMenuEntered(bool setupInMenu);
    void OnGameStart(int levelIndex);
    void OnGameWon(int levelIndex);
    void OnGameOver(int levelIndex);
    void Send(std::string text);

    bool _isInSession = false;
    int _sessionIndex = 0;  // sessions started in this run
    engine::LocalDateTime _dateTimeSinceLastSessionEnded;
    engine::LocalDateTime _dateTimeSinceLastSessionStarted;
    std::string _lastEventText;
};
