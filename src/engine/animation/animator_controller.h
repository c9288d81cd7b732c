// The state machine an Animator runs: parameters, and layers of states joined by transitions.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/ref/ref.h"

namespace engine {

enum class AnimatorParameterKind { Float, Int, Bool, Trigger };
ENUM_NAMES(AnimatorParameterKind, Float, Int, Bool, Trigger)

// If / IfNot test a bool or trigger; the rest compare a float or int with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENUM_NAMES(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

// Override replaces the layers below by the layer's weight; Additive adds its motion away from the clip's
// first frame.
enum class LayerBlending { Override, Additive };
ENUM_NAMES(LayerBlending, Override, Additive)

enum class StateLoop { FromClip, Loop, Once };
ENUM_NAMES(StateLoop, FromClip, Loop, Once)

struct AnimatorParameter {
    static void Describe(Type<AnimatorParameter>& type);
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    static void Describe(Type<AnimatorCondition>& type);
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);
    std::string name;
    Ref<AnimationClip> clip;  // none: the state holds the pose
    float speed = 1.0f;
    StateLoop loop = StateLoop::FromClip;
};

struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);
    std::string from;  // empty: from any state (but never into the state it is in)
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.0f;   // normalised time of the state left
    float duration = 0.25f;  // seconds of blending
    float offset = 0.0f;     // normalised time the target starts at
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);
    std::string name;
    float weight = 1.0f;  // the first layer always counts fully
    LayerBlending blending = LayerBlending::Override;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController : public DataAsset {
public:
    static void Describe(Type<AnimatorController>& type);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace engine
