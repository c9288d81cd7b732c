// Players that start one animator state: a named one, or one picked at random from a list.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/object/component.h"

// Plays AnimationName, on LayerIndex when UseLayerIndex is set, else on the default layer.
class PlayCustomAnimation : public engine::Component {
public:
    static void Describe(engine::Type<PlayCustomAnimation>& type);

    void Execute();

    engine::Ref<engine::Animator> Animator;
    std::string AnimationName;
    bool UseLayerIndex = false;
    int LayerIndex = 0;
};

// Plays a state picked at random from AnimationNameList on layer 0, at a random phase when IsPlayTimeRandom.
class PlayRandomAnimation : public engine::Component {
public:
    static void Describe(engine::Type<PlayRandomAnimation>& type);

    // An empty list plays nothing.
    void Execute();

    engine::Ref<engine::Animator> Animator;
    bool IsPlayTimeRandom = true;
    bool ExecuteOnEnable = true;
    std::vector<std::string> AnimationNameList;

private:
    void Enabled() override;
};
