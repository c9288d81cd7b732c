/*
 * Keeps a count of lives and raises events when it changes, while a bridge ties those events to
 * the game flow. A game start refills the count from InitialLives, and a loss that leaves exactly
 * 0 ends the game.
 */
#include "core/progress/lives_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"

DESCRIBE(LivesController, engine::Component) {
    FIELDS(InitialLives, CanLoseLives, CurrentLives);
    OPERATIONS(SetNewLives, LoseALife, ResetLives);
}

DESCRIBE(LivesBridge, engine::Component) {}

LivesController* LivesController::Instance() { return FindSceneSingleton<LivesController>(); }

void LivesController::SetNewLives(int value) {
    const int old = CurrentLives;
    CurrentLives = value;
    OnLivesChanged.Invoke(old, value);
    // Compared with the count from before the store: going from 3 to 1 raises one loss carrying 1,
    // while an equal or higher value raises none.
    if (CurrentLives < old) OnLifeLost.Invoke(CurrentLives);
}

void LivesController::LoseALife() {
    if (CanLoseLives && CurrentLives > 0) SetNewLives(CurrentLives - 1);
}

void LivesBridge::Started() {
    Must(GameplayManager::Instance()).OnGameStart.AddListener(this, [](int) {
        LivesController& lives = Must(LivesController::Instance());
        lives.SetNewLives(lives.InitialLives);
    });
    Must(LivesController::Instance()).OnLifeLost.AddListener(this, [](int left) {
        if (left == 0) Must(GameplayManager::Instance()).GameOver();
    });
}
