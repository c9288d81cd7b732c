// The game's one state machine of game states, reached through its Instance.
#pragma once

#include "core/flow/state_machine.h"

class GameLogic : public StateMachine {
public:
    static void Describe(engine::Type<GameLogic>& type);

    // Set when the component is created; never searched for.
    static GameLogic* Instance();

private:
    // Stores the instance, initialises the level progression, then the machine (entering its first state).
    void Created() override;
};
