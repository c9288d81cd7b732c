#include "core/flow/game_logic.h"

#include "core/flow/level_manager.h"
#include "engine/world/world.h"

namespace {
struct GameLogicStatics {
    engine::Ref<GameLogic> instance;
};
}  // namespace

// Created after the saved-value loaders and before everything else, so that nothing reads the level index
// or the machine before they exist.
DESCRIBE(GameLogic, StateMachine) { PRIORITY(-100); }

GameLogic* GameLogic::Instance() {
    return engine::World::Current().Statics<GameLogicStatics>().instance.Get();
}

void GameLogic::Created() {
    engine::World::Current().Statics<GameLogicStatics>().instance = this;
    if (LevelManager* levels = LevelManager::Instance()) levels->Initialize();
    Initialize();
}
