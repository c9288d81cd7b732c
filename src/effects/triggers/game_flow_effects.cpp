/*
 * Links scene events and the gameplay manager in both directions: one component relays its
 * game-over report while enabled, the other forwards scene calls to it.
 */
#include "effects/triggers/game_flow_effects.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"

DESCRIBE(GameOverEffect, engine::Component) { FIELDS(OnGameOverEvent); }

void GameOverEffect::Enabled() {
    Must(GameplayManager::Instance()).OnGameOver.AddListener(this, &GameOverEffect::OnGameOver);
}

void GameOverEffect::Disabled() {
    // Unlike Enabled, this accepts a missing manager, since there is then no listener left to
    // remove.
    if (GameplayManager* manager = GameplayManager::Instance())
        manager->OnGameOver.RemoveListener(this, &GameOverEffect::OnGameOver);
}

void GameOverEffect::OnGameOver(int /*levelIndex*/) { OnGameOverEvent.Invoke(); }

DESCRIBE(WinLoseGameEffect, engine::Component) { OPERATIONS(WinGame, LoseGame); }

void WinLoseGameEffect::WinGame() { Must(GameplayManager::Instance()).GameWon(); }

void WinLoseGameEffect::LoseGame() { Must(GameplayManager::Instance()).GameOver(); }
