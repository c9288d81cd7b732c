// Scene hooks into the game flow: hear a lost level, or end the level as won or lost.
#pragma once

#include "engine/object/component.h"

// Invokes its event whenever the level is lost, while it is enabled.
class GameOverEffect : public engine::Component {
public:
    static void Describe(engine::Type<GameOverEffect>& type);

    engine::SceneEvent<> OnGameOverEvent;

private:
    void Enabled() override;
    void Disabled() override;
    void OnGameOver(int levelIndex);
};

// Ends the level from a scene call; both act only during gameplay.
class WinLoseGameEffect : public engine::Component {
public:
    static void Describe(engine::Type<WinLoseGameEffect>& type);

    void WinGame();
    void LoseGame();
};
