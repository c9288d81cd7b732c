// The seven game states, told apart by type alone.
#pragma once

#include "core/flow/state.h"

// Each class is an empty marker that derives directly from State and adds nothing but its Describe
// hook, which the matching DESCRIBE entry in game_states.cpp fills in. As only the type separates
// them, a new state needs both a class and an entry.
class GameStateMenu : public State {
public:
    static void Describe(engine::Type<GameStateMenu>& type);
};

class GameStateSetup : public State {
public:
    static void Describe(engine::Type<GameStateSetup>& type);
};

class GameStateGameplay : public State {
public:
    static void Describe(engine::Type<GameStateGameplay>& type);
};

class GameStatePaused : public State {
public:
    static void Describe(engine::Type<GameStatePaused>& type);
};

class GameStateLevelWon : public State {
public:
    static void Describe(engine::Type<GameStateLevelWon>& type);
};

class GameStateGameOver : public State {
public:
    static void Describe(engine::Type<GameStateGameOver>& type);
};

class GameStatePostOver : public State {
public:
    static void Describe(engine::Type<GameStatePostOver>& type);
};
