// The game rig with the publisher's components beside it, in a world whose game has a version.
#pragma once

#include <memory>
#include <string>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "publisher/analytics_services.h"
#include "support/test_world.h"

inline engine::WorldOptions PublisherWorldOptions() { return engine::WorldOptions{.game = "pubgame"}; }

// Writes the build file and the levels, loads the rig with `extra` scene objects, and records analytics.
struct PublisherRig {
    PublisherRig(TestWorld& world, const std::string& extra, const std::string& manager = "",
                 const std::string& levels = "") {
        world.WriteFile("pubgame/build.yaml", "name: Pub\nversion: \"2.3\"\nscenes: []\n");
        WriteTestLevels(world);
        auto recording = std::make_unique<RecordingGameAnalytics>();
        analytics = recording.get();
        GameAnalyticsService::SetCurrent(std::move(recording));
        world.LoadScene(GameRigYaml(manager, levels, "Menu", extra));
        flow = GameplayManager::Instance();
        logic = GameLogic::Instance();
        levelManager = LevelManager::Instance();
    }
    std::string Current() const { return logic->GetCurrentState() ? logic->GetCurrentState()->ID() : "none"; }

    RecordingGameAnalytics* analytics = nullptr;
    GameplayManager* flow = nullptr;
    GameLogic* logic = nullptr;
    LevelManager* levelManager = nullptr;
};
