// Turns a session start and a level's start, win and loss into progression events, in the layout of the
// build's publisher.
#pragma once

#include <string>

#include "engine/object/component.h"

class GameAnalyticsBridge : public engine::Component {
public:
    // The first three share the version layout; Nubwick uses "Level-" and the 1-based number.
    enum class LogEventsPublisherType { Vorlund = 0, Tullagh = 1, Quorvane = 2, Nubwick = 3 };
    FRIEND_ENUM_NAMES(LogEventsPublisherType, Vorlund, Tullagh, Quorvane, Nubwick)

    static void Describe(engine::Type<GameAnalyticsBridge>& type);

    // Initialises the service whatever IsSelfInitializing says, for a scene that initialises it elsewhere.
    void Init();
    void ReportProgressionStart();
    // `levelIndex` is 0-based, as the level manager keeps it.
    void ReportProgressionStartLevel(int levelIndex);
    void ReportProgressionWinLevel(int levelIndex);
    void ReportProgressionLoseLevel(int levelIndex);

    bool IsSelfInitializing = false;
    LogEventsPublisherType LogPublisherType = LogEventsPublisherType::Vorlund;

private:
    void Started() override;
    bool UsesLevelNumbers() const { return LogPublisherType == LogEventsPublisherType::Nubwick; }
    const std::string& Version();

    std::string _version;  // read once from the build
    bool _hasVersion = false;
};
