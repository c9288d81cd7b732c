// The game's state rig for tests: level manager, game logic with the seven states, and the flow manager.
#pragma once

#include <fmt/format.h>

#include <string>

#include "core/flow/game_logic.h"
#include "core/flow/gameplay_manager.h"
#include "support/test_world.h"

// Three empty levels, as a content file of the test's world.
inline void WriteTestLevels(TestWorld& world) {
    for (int i = 0; i < 3; ++i)
        world.WriteFile(fmt::format("tests/level{}.yaml", i), "type: LevelDataPrefabSO\n");
    world.WriteFile("tests/levels.yaml", R"(type: LevelDataManager
LevelData: [tests/level0.yaml, tests/level1.yaml, tests/level2.yaml]
)");
}

// `manager` and `levels` are extra fields of GameplayManager and LevelManager; `extra` more scene objects.
inline std::string GameRigYaml(const std::string& manager = "", const std::string& levels = "",
                               const std::string& initial = "Menu", const std::string& extra = "") {
    return fmt::format(R"(objects:
  - name: Game
    components:
      - LevelManager: {{LevelDataManager: tests/levels.yaml{1}}}
      - GameLogic:
          InitialState: States/{2}
          States: [States/Menu, States/Setup, States/Gameplay, States/Paused, States/LevelWon, States/GameOver,
                   States/PostOver]
      - GameplayManager: {{{0}}}
    children:
      - name: States
        children:
          - {{name: Menu, components: [GameStateMenu]}}
          - {{name: Setup, components: [GameStateSetup]}}
          - {{name: Gameplay, components: [GameStateGameplay]}}
          - {{name: Paused, components: [GameStatePaused]}}
          - {{name: LevelWon, components: [GameStateLevelWon]}}
          - {{name: GameOver, components: [GameStateGameOver]}}
          - {{name: PostOver, components: [GameStatePostOver]}}
{3})",
                       manager, levels.empty() ? "" : ", " + levels, initial, extra);
}

// Runs frames until the game leaves gameplay (or a time limit passes).
inline void RunUntilEnd(TestWorld& world, float seconds = 30.0f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && GameplayManager::Instance()->IsInGameplay();
         ++frame)
        world.Frame();
}

// Whether the game logic's current state is an S.
template <class S>
bool In() {
    const State* state = GameLogic::Instance()->GetCurrentState();
    return state && dynamic_cast<const S*>(state);
}
