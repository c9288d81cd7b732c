// Relays a level's Setup, Stop and Unsetup to scene events.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/scene_event.h"

class GameplayBehaviourEventEffect : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<GameplayBehaviourEventEffect>& type);

    void Setup() override { OnSetup.Invoke(); }
    void Stop() override { OnStop.Invoke(); }
    // Both when the level is cleared and when the player quits to the menu.
    void Unsetup(bool /*isQuittingGameplay*/) override { OnUnsetup.Invoke(); }

    engine::SceneEvent<> OnSetup;
    engine::SceneEvent<> OnStop;
    engine::SceneEvent<> OnUnsetup;
};
