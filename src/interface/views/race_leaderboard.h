// The race leaderboard at the end of a level: a provider lists the racers in order, and each row shows
// one racer's name and marks the player's row.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

// One racer as the leaderboard sees it.
class IEntityID {
public:
    virtual ~IEntityID() = default;
    virtual bool IsPlayer() const = 0;
    virtual std::string GetName() const = 0;
};

// A game supplies the racers; the entities stay owned by the provider.
class AbstractRaceLeaderboardDataProvider : public engine::Component {
public:
    static void Describe(engine::Type<AbstractRaceLeaderboardDataProvider>& type);
    virtual std::vector<const IEntityID*> GetEntityIDList() = 0;
};

class RaceLeaderboardElementUI : public engine::Component {
public:
    static void Describe(engine::Type<RaceLeaderboardElementUI>& type);

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Canvas> PlayerSelectionCanvas;
};

class RaceLeaderboardManagerUI : public engine::Component {
public:
    static void Describe(engine::Type<RaceLeaderboardManagerUI>& type);
    // Writes nothing when the provider lists fewer racers than there are rows.
    void OnGameStop();

    engine::Ref<AbstractRaceLeaderboardDataProvider> DataProvider;
    std::vector<engine::Ref<RaceLeaderboardElementUI>> RaceLeaderboardElementUIList;  // top row first

private:
    void Started() override;
};
