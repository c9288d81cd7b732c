/*
 * Describes each game state with an empty body, adding no fields or operations.
 */
#include "core/flow/game_states.h"

DESCRIBE(GameStateMenu, State) {}
DESCRIBE(GameStateSetup, State) {}
DESCRIBE(GameStateGameplay, State) {}
DESCRIBE(GameStatePaused, State) {}
DESCRIBE(GameStateLevelWon, State) {}
DESCRIBE(GameStateGameOver, State) {}
DESCRIBE(GameStatePostOver, State) {}
