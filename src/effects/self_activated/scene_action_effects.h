// Plain effects bound in scenes: change the game state, place a transform.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class State;

// Changes the game's state machine to GameState.
class EffectChangeGameState : public engine::Component {
public:
    static void Describe(engine::Type<EffectChangeGameState>& type);

    void Execute();

    engine::Ref<State> GameState;
};

// Puts TransformToSet at PositionToSet, locally or in the world; without a target it does nothing.
class EffectSetTransformPosition : public engine::Component {
public:
    static void Describe(engine::Type<EffectSetTransformPosition>& type);

    void Execute();

    engine::Ref<engine::Transform> TransformToSet;
    engine::Vector3 PositionToSet{0.0f};
    bool IsLocalPosition = true;

private:
    void AuthoringReset() override;
};
