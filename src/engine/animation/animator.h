// Plays a controller's states on its object's hierarchy: parameters drive transitions, layers blend poses.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_controller.h"
#include "engine/object/component.h"

namespace engine {

// Whether an animator that no camera sees still runs: fully, without posing its objects, or not at all.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };
ENUM_NAMES(AnimatorCullingMode, AlwaysAnimate, CullUpdateTransforms, CullCompletely)

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // whole loops included: 2.5 is halfway through the third pass
    float length = 0.0f;          // seconds
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    // The hash that state infos carry: 32-bit FNV-1a of the text, as a signed int.
    static int StringToHash(std::string_view text);

    const AnimatorController* Controller() const { return _controller.Get(); }
    // Starts every layer in its default state with the parameters at their defaults.
    void SetController(AnimatorController* controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // a trigger reads true while it is set

    // Jumps to a state (by name, or its hash) at a normalised time, ending any transition.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0.0f);
    // Blends from the current pose into a state over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0.0f);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    int LayerIndex(std::string_view name) const;  // -1 when there is none
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo CurrentStateInfo(int layer = 0) const;
    AnimatorStateInfo NextStateInfo(int layer = 0) const;  // zeros when not in transition
    int CurrentStateHash(int layer = 0) const { return CurrentStateInfo(layer).shortNameHash; }
    bool IsInTransition(int layer = 0) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorCullingMode CullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { _cullingMode = mode; }
    bool UseUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool value) { _useUnscaledTime = value; }

    // Advances the state machine by `seconds` (times Speed) and poses the hierarchy; 0 poses without moving.
    void Update(float seconds);

private:
    struct Parameter {
        AnimatorParameterKind kind = AnimatorParameterKind::Float;
        float number = 0.0f;  // floats and ints
        bool flag = false;    // bools and triggers
    };
    struct Playing {
        int state = -1;
        float time = 0.0f;  // seconds into the state, before looping
    };
    struct LayerState {
        Playing current;
        Playing next;  // state -1 when not in transition
        float elapsed = 0.0f;
        float duration = 0.0f;
        float weight = 1.0f;
    };

    void Created() override;
    void Tick() override;
    void BecameVisible() override { _visible = true; }
    void BecameInvisible() override { _visible = false; }

    bool Stale() const;
    void Rebuild();
    void Step(int layer, float seconds);
    bool TryTransitions(int layer, float previousNormalized);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Begin(int layer, int state, float seconds, float normalizedTime);
    void Pose();
    int StateIndex(int layer, std::string_view name) const;
    int StateIndex(int layer, int hash) const;
    const AnimatorState* StateOf(int layer, int state) const;
    float LengthOf(const AnimatorState& state) const;
    bool Loops(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
    float SampleTime(const AnimatorState& state, float seconds) const;
    int Channel(const std::string& path, const std::string& property);
    // Warns when there is none.
    Parameter* SettableParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;

    Ref<AnimatorController> _controller;
    float _speed = 1.0f;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool _useUnscaledTime = false;

    const AnimatorController* _builtFor = nullptr;
    std::vector<LayerState> _layers;
    std::unordered_map<std::string, Parameter> _parameters;
    std::unordered_map<std::string, int> _channelIndex;  // "path|property"
    std::vector<AnimatedProperty> _channels;
    bool _visible = true;
};

}  // namespace engine
