/*
 * Plays the states of a controller on layers and writes the blended result to a hierarchy. Rebuild
 * makes the run-time parameters and layers from the controller; setters, Play and CrossFade change
 * them between updates. Update first steps every layer, which advances time and takes transitions,
 * and then Pose samples the clips, blends the layers from the lowest up and writes each channel
 * once. Layers refer to states by index into the controller, so methods that depend on those
 * indexes check Stale first or bounds-check through StateOf. Resolved channels are cached until
 * the next Rebuild.
 */
#include "engine/animation/animator.h"

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/object/world_base.h"
#include "engine/object/world_time.h"

namespace engine {

DESCRIBE(Animator, Component) {
    FIELDS(_controller, _speed, _cullingMode, _useUnscaledTime);
    OPERATIONS(SetTrigger, ResetTrigger);
    // Scenes tick animators after the components that set their parameters.
    PRIORITY(100);
}

int Animator::StringToHash(std::string_view text) {
    // This is 32-bit FNV-1a. The cast to uint8_t gives bytes above 127 the same hash whether char
    // is signed or not, and the unsigned product wraps by definition. The returned int may be
    // negative.
    uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

void Animator::SetController(AnimatorController* controller) {
    _controller = controller;
    Rebuild();
}

void Animator::Created() {
    // A setter or Play called earlier may have built the layers already; rebuilding regardless
    // would throw away what it set.
    if (Stale()) Rebuild();
}

bool Animator::Stale() const {
    // Compares only the controller's identity and its number of layers. Edits to parameters or
    // states within the same controller do not cause a rebuild.
    const AnimatorController* controller = _controller.Get();
    // A controller edited in memory may have lost layers that the playing state still points into.
    return _builtFor != controller || (controller && controller->layers.size() != _layers.size());
}

void Animator::Rebuild() {
    const AnimatorController* controller = _controller.Get();
    // Recorded before the early return, so that having no controller also counts as built.
    _builtFor = controller;
    // Everything restarts: parameters return to their defaults, playing times and fades are lost.
    // _channels and _channelIndex must be cleared together, as the index holds positions in the
    // vector.
    _layers.clear();
    _parameters.clear();
    _channels.clear();
    _channelIndex.clear();
    if (!controller) return;
    const std::string where = controller->Path().empty() ? Path() : controller->Path();
    for (const AnimatorParameter& p : controller->parameters) {
        Parameter& parameter = _parameters[p.name];
        parameter.kind = p.kind;
        // Ints share the float storage, which holds whole numbers exactly up to 16777216. Bools
        // and triggers share the flag, and a trigger starts unset.
        parameter.number =
            p.kind == AnimatorParameterKind::Int ? static_cast<float>(p.defaultInt) : p.defaultFloat;
        parameter.flag = p.kind == AnimatorParameterKind::Bool && p.defaultBool;
    }
    for (size_t l = 0; l < controller->layers.size(); ++l) {
        const AnimatorLayer& layer = controller->layers[l];
        LayerState state;
        state.weight = layer.weight;
        _layers.push_back(state);
        // With no default named, the first state plays. A layer with no states, or whose named
        // default is missing, gets -1 and stands still until a state is begun on it.
        const int first = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0)
                                                     : StateIndex(static_cast<int>(l), layer.defaultState);
        if (!layer.defaultState.empty() && first < 0) {
            Log::Error(fmt::format("{}: layer '{}' has no default state '{}'", where, layer.name,
                                   layer.defaultState),
                       this);
        }
        _layers.back().current.state = first;
        for (const AnimatorTransition& t : layer.transitions) {
            for (const std::string* name : {&t.from, &t.to}) {
                // An empty source is allowed and means any state, while the target must exist.
                // These checks only log: TryTransitions passes over an unknown target or source,
                // and ConditionsHold fails on an unknown parameter.
                if ((name == &t.to || !name->empty()) && StateIndex(static_cast<int>(l), *name) < 0) {
                    Log::Error(fmt::format("{}: a transition in layer '{}' names no state '{}'", where,
                                           layer.name, *name),
                               this);
                }
            }
            for (const AnimatorCondition& c : t.conditions) {
                if (!_parameters.contains(c.parameter)) {
                    Log::Error(fmt::format("{}: a transition in layer '{}' tests no parameter '{}'", where,
                                           layer.name, c.parameter),
                               this);
                }
            }
        }
    }
}

// ---- parameters

Animator::Parameter* Animator::SettableParameter(std::string_view name) {
    // Rebuilding before the write matters, since a rebuild at the next update would reset the
    // value just set. The returned pointer holds only until the next Rebuild.
    if (Stale()) Rebuild();
    const auto found = _parameters.find(std::string(name));
    if (found == _parameters.end()) {
        Log::Warning(fmt::format("{}: there is no animator parameter '{}'", Path(), name), this);
        return nullptr;
    }
    return &found->second;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    // Unlike SettableParameter, this neither rebuilds nor warns, so a reader gets the parameters
    // as last built.
    const auto found = _parameters.find(std::string(name));
    return found == _parameters.end() ? nullptr : &found->second;
}

namespace {

bool Expect(const char* kindName, bool matches, std::string_view name, const Component& owner) {
    // A setter of the wrong kind warns and changes nothing, so number and flag stay true to the
    // declared kind.
    if (!matches) {
        Log::Warning(fmt::format("{}: animator parameter '{}' is not a {}", owner.Path(), name, kindName),
                     &owner);
    }
    return matches;
}

}  // namespace

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = SettableParameter(name);
        p && Expect("trigger", p->kind == AnimatorParameterKind::Trigger, name, *this)) {
        // Stays set over any number of updates until a transition that tests it is taken or
        // ResetTrigger clears it.
        p->flag = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = SettableParameter(name);
        p && Expect("trigger", p->kind == AnimatorParameterKind::Trigger, name, *this)) {
        p->flag = false;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = SettableParameter(name);
        p && Expect("float", p->kind == AnimatorParameterKind::Float, name, *this)) {
        p->number = value;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = SettableParameter(name);
        p && Expect("int", p->kind == AnimatorParameterKind::Int, name, *this)) {
        p->number = static_cast<float>(value);
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = SettableParameter(name);
        p && Expect("bool", p->kind == AnimatorParameterKind::Bool, name, *this)) {
        p->flag = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    // Int parameters can be read here too; a bool, a trigger or an unknown name gives 0.
    return p && (p->kind == AnimatorParameterKind::Float || p->kind == AnimatorParameterKind::Int) ? p->number
                                                                                                   : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    // Also answers for a trigger, which reads true while it waits to be used.
    return p && p->flag;
}

// ---- states

int Animator::StateIndex(int layer, std::string_view name) const {
    const AnimatorController* controller = _controller.Get();
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers.size())) return -1;
    const auto& states = controller->layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        // With duplicate names the first state wins, here and in the overload that takes a hash.
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Animator::StateIndex(int layer, int hash) const {
    const AnimatorController* controller = _controller.Get();
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers.size())) return -1;
    const auto& states = controller->layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        // Hashes are compared, not names, so of two states whose names collide only the first can
        // be reached this way.
        if (StringToHash(states[i].name) == hash) return static_cast<int>(i);
    }
    return -1;
}

const AnimatorState* Animator::StateOf(int layer, int state) const {
    const AnimatorController* controller = _controller.Get();
    // Checks both indexes on each call, because a state can be removed from the controller while a
    // layer still holds its number. The pointer leads into the controller's own list and should
    // not be kept.
    if (!controller || state < 0 || layer < 0 || layer >= static_cast<int>(controller->layers.size())) {
        return nullptr;
    }
    const auto& states = controller->layers[layer].states;
    return state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

float Animator::LengthOf(const AnimatorState& state) const {
    const AnimationClip* clip = state.clip.Get();
    return clip ? clip->Length() : 0.0f;
}

bool Animator::Loops(const AnimatorState& state) const {
    // The state's own setting overrides the clip's; only FromClip asks the clip, and a state
    // without one does not loop.
    if (state.loop != StateLoop::FromClip) return state.loop == StateLoop::Loop;
    const AnimationClip* clip = state.clip.Get();
    return clip && clip->Loop();
}

float Animator::SampleTime(const AnimatorState& state, float seconds) const {
    const float length = LengthOf(state);
    if (length <= 0.0f) return 0.0f;
    // Playing time itself is never wrapped, only the time used for sampling. At 2.5 seconds a
    // looping clip of 1 second is sampled at 0.5, and one that does not loop holds its end at 1.
    return Loops(state) ? Repeat(seconds, length) : Clamp(seconds, 0.0f, length);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (Stale()) Rebuild();
    const int index = StateIndex(layer, state);
    // StateIndex has already refused a negative layer, so only the upper bound is left to test.
    if (index < 0 || layer >= static_cast<int>(_layers.size())) {
        Log::Warning(fmt::format("{}: layer {} has no state '{}'", Path(), layer, state), this);
        return;
    }
    Begin(layer, index, 0.0f, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (Stale()) Rebuild();
    const int index = StateIndex(layer, stateHash);
    if (index < 0 || layer >= static_cast<int>(_layers.size())) {
        Log::Warning(fmt::format("{}: layer {} has no state with hash {}", Path(), layer, stateHash), this);
        return;
    }
    Begin(layer, index, 0.0f, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (Stale()) Rebuild();
    const int index = StateIndex(layer, state);
    if (index < 0 || layer >= static_cast<int>(_layers.size())) {
        Log::Warning(fmt::format("{}: layer {} has no state '{}'", Path(), layer, state), this);
        return;
    }
    Begin(layer, index, seconds, normalizedTime);
}

void Animator::Begin(int layer, int state, float seconds, float normalizedTime) {
    LayerState& ls = _layers[layer];
    const AnimatorState* target = StateOf(layer, state);
    // The start is given as a fraction of the clip: 0.5 of a 2 second clip begins at 1 second.
    // Without a clip the state begins at 0.
    const Playing start{state, target ? normalizedTime * LengthOf(*target) : 0.0f};
    // A cut, used for no fade time and also when the layer has nothing to fade from. It drops any
    // fade under way.
    if (seconds <= 0.0f || ls.current.state < 0) {
        ls.current = start;
        ls.next = {};
        return;
    }
    // A fade begun mid-fade starts from the state being faded into.
    if (ls.next.state >= 0) ls.current = ls.next;
    ls.next = start;
    // Elapsed must restart with each fade, or a new one would begin partly done with the time left
    // from the last.
    ls.elapsed = 0.0f;
    ls.duration = seconds;
}

int Animator::LayerIndex(std::string_view name) const {
    const AnimatorController* controller = _controller.Get();
    if (!controller) return -1;
    for (size_t i = 0; i < controller->layers.size(); ++i) {
        if (controller->layers[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_layers.size()) ? _layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // A layer that does not exist is ignored. The weight of layer 0 is stored, but Pose treats
    // that layer as full.
    if (layer >= 0 && layer < static_cast<int>(_layers.size())) _layers[layer].weight = Clamp01(weight);
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    if (const AnimatorState* state = StateOf(layer, playing.state)) {
        info.shortNameHash = StringToHash(state->name);
        info.length = LengthOf(*state);
        // Counts passes as well as position: 2.5 means halfway through the third pass of a looping
        // state. Stays 0 when the clip has no length.
        info.normalizedTime = info.length > 0.0f ? playing.time / info.length : 0.0f;
        info.speed = state->speed;
        info.loop = Loops(*state);
    }
    return info;
}

AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    return InfoOf(layer, _layers[layer].current);
}

AnimatorStateInfo Animator::NextStateInfo(int layer) const {
    // Outside a fade there is no next state, so the caller gets a default info.
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, _layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[layer].next.state >= 0;
}

// ---- stepping

void Animator::Tick() {
    if (!_controller) return;
    const float delta = _useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Complete culling freezes time as well as the pose, so the states go on from the same point
    // when the object is seen again.
    if (!_visible && _cullingMode == AnimatorCullingMode::CullCompletely) return;
    Update(delta);
}

void Animator::Update(float seconds) {
    // Must precede the loop, since Step and Pose index the controller's layers with the numbers of
    // _layers.
    if (Stale()) Rebuild();
    if (!_controller) return;
    // Layers step in order and share the parameters, so a trigger used up by a lower layer is no
    // longer set for those above it in the same update.
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer) Step(layer, seconds * _speed);
    // When hidden in the other modes, time and transitions still advance and only the writing of
    // the pose is skipped.
    if (_visible || _cullingMode == AnimatorCullingMode::AlwaysAnimate) Pose();
}

void Animator::Step(int layer, float seconds) {
    LayerState& ls = _layers[layer];
    const AnimatorState* current = StateOf(layer, ls.current.state);
    if (!current) return;
    const float length = LengthOf(*current);
    // Taken before time moves, because TryTransitions needs both ends of this step to see whether
    // an exit time was crossed.
    const float previous = length > 0.0f ? ls.current.time / length : 0.0f;
    ls.current.time += seconds * current->speed;
    if (ls.next.state >= 0) {
        // Both states go on playing during a fade, each at its own speed, while the fade itself
        // runs at the animator's speed alone.
        if (const AnimatorState* next = StateOf(layer, ls.next.state)) ls.next.time += seconds * next->speed;
        ls.elapsed += seconds;
        if (ls.elapsed >= ls.duration) {
            // The incoming state keeps the time it gained during the fade, so it continues without
            // a jump.
            ls.current = ls.next;
            ls.next = {};
        }
        // Transitions are not tested while a fade runs, nor in the step that ends it. A trigger
        // set meanwhile waits for a later step.
        return;
    }
    TryTransitions(layer, previous);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // All conditions must hold, and an empty list does, so a transition can depend on its exit
    // time alone.
    for (const AnimatorCondition& c : transition.conditions) {
        const Parameter* p = FindParameter(c.parameter);
        if (!p) return false;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = p->flag;
                break;
            case ConditionMode::IfNot:
                holds = !p->flag;
                break;
            case ConditionMode::Greater:
                holds = p->number > c.threshold;
                break;
            case ConditionMode::Less:
                holds = p->number < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = p->number == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = p->number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransitions(int layer, float previousNormalized) {
    const AnimatorLayer& authored = _controller->layers[layer];
    LayerState& ls = _layers[layer];
    // Step has already made sure that this state exists, so the pointer is not tested.
    const AnimatorState& current = *StateOf(layer, ls.current.state);
    const float length = LengthOf(current);
    const float now = length > 0.0f ? ls.current.time / length : 0.0f;
    // The order of the list is the priority: the first transition that passes is taken and the
    // rest are not looked at.
    for (const AnimatorTransition& transition : authored.transitions) {
        const int target = StateIndex(layer, transition.to);
        if (target < 0) continue;
        // A transition from any state skips the one already playing, or it would restart it again
        // and again while its conditions hold. One with a named source may lead back to itself.
        if (transition.from.empty() ? target == ls.current.state : transition.from != current.name) continue;
        if (transition.hasExitTime) {
            // For a loop, the exit time must be crossed within this step, on any pass. With exit
            // time 0.75, going from 0.7 to 0.8 compares -1 with 0 and passes; from 0.8 to 0.9
            // compares 0 with 0 and does not. If the conditions fail at that moment, the next
            // chance is a pass later. Without a loop, the test stays true from the exit time on.
            const bool reached = Loops(current) ? std::floor(previousNormalized - transition.exitTime) <
                                                      std::floor(now - transition.exitTime)
                                                : now >= transition.exitTime;
            if (!reached) continue;
        }
        if (!ConditionsHold(transition)) continue;
        // Triggers are used up only once the whole transition has passed, so one that fails on
        // another condition leaves them set. Triggers it does not test are untouched.
        for (const AnimatorCondition& c : transition.conditions) {
            auto found = _parameters.find(c.parameter);
            if (found != _parameters.end() && found->second.kind == AnimatorParameterKind::Trigger) {
                found->second.flag = false;
            }
        }
        Begin(layer, target, transition.duration, transition.offset);
        return true;
    }
    return false;
}

// ---- posing

int Animator::Channel(const std::string& path, const std::string& property) {
    std::string key = path;
    key += '|';
    key += property;
    const auto found = _channelIndex.find(key);
    if (found != _channelIndex.end()) return found->second;
    const int index = static_cast<int>(_channels.size());
    // A failed lookup is cached too. An object or component added later is therefore not found
    // until the next Rebuild.
    _channels.push_back(AnimatedProperty::Find(GetTransform(), path, property));
    _channelIndex.emplace(std::move(key), index);
    return index;
}

void Animator::Pose() {
    // Both vectors are indexed by channel: result holds the value blended so far and has tells
    // whether some layer gave one.
    std::vector<float> result;
    std::vector<char> has;
    std::vector<float> from, to;
    std::vector<char> hasFrom, hasTo;

    // Samples one playing state into values (or, for additive layers, offsets from its clip's first frame).
    const auto sample = [&](int layer, const Playing& playing, bool additive, std::vector<float>& values,
                            std::vector<char>& present) {
        const AnimatorState* state = StateOf(layer, playing.state);
        const AnimationClip* clip = state ? state->clip.Get() : nullptr;
        // A state without a clip adds no values, so its channels fall back to what lies beneath.
        if (!clip) return;
        const float t = SampleTime(*state, playing.time);
        for (const ClipCurve& curve : clip->Curves()) {
            const int c = Channel(curve.path, curve.property);
            // Channel may just have added an entry beyond the size these vectors were given before
            // sampling.
            if (static_cast<size_t>(c) >= values.size()) {
                values.resize(c + 1, 0.0f);
                present.resize(c + 1, 0);
            }
            float value = curve.curve.Evaluate(t);
            // An additive value counts from the curve's first key: a key of 2 and a present value
            // of 2.5 give an offset of 0.5.
            if (additive && !curve.curve.Keys().empty())
                value -= curve.curve.Evaluate(curve.curve.Keys()[0].time);
            values[c] = value;
            present[c] = 1;
        }
    };

    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer) {
        const LayerState& ls = _layers[layer];
        // The lowest layer has no layer under it to add to, so it is treated as overriding
        // whatever its setting.
        const bool additive = _controller->layers[layer].blending == LayerBlending::Additive && layer > 0;
        const float weight = layer == 0 ? 1.0f : Clamp01(ls.weight);
        // A layer without weight is not sampled, though Step has kept its time moving.
        if (weight <= 0.0f) continue;
        from.assign(_channels.size(), 0.0f);
        hasFrom.assign(_channels.size(), 0);
        to.assign(_channels.size(), 0.0f);
        hasTo.assign(_channels.size(), 0);
        sample(layer, ls.current, additive, from, hasFrom);
        const bool fading = ls.next.state >= 0;
        if (fading) sample(layer, ls.next, additive, to, hasTo);
        // Read only after both samplings, as each can discover new channels. The vectors are then
        // brought to one size, and values from lower layers are kept.
        const size_t count = _channels.size();
        from.resize(count, 0.0f);
        hasFrom.resize(count, 0);
        to.resize(count, 0.0f);
        hasTo.resize(count, 0);
        result.resize(count, 0.0f);
        has.resize(count, 0);
        const float blend = fading && ls.duration > 0.0f ? Clamp01(ls.elapsed / ls.duration) : 0.0f;
        for (size_t c = 0; c < count; ++c) {
            if (!hasFrom[c] && !hasTo[c]) continue;
            // The value from the layers below or, where none has touched the channel, the one now
            // in the scene.
            const float below = has[c] ? result[c] : _channels[c].Read();
            // What a state leaves unanimated keeps the value beneath the layer (no offset, when adding).
            const float rest = additive ? 0.0f : below;
            const float a = hasFrom[c] ? from[c] : rest;
            const float b = hasTo[c] ? to[c] : rest;
            // Fading from 2 to a state that leaves the channel alone, over a rest of 0, gives 1.5
            // when the blend is 0.25.
            const float value = fading ? LerpUnclamped(a, b, blend) : a;
            // With 10 beneath and weight 0.5, an override of 20 gives 15 and an additive offset of
            // 4 gives 12.
            result[c] = additive ? below + value * weight : LerpUnclamped(below, value, weight);
            has[c] = 1;
        }
    }

    // Transform channels are gathered per transform and written whole.
    struct Placement {
        Transform* transform;
        Vector3 position, euler, scale;
        Quaternion rotation;
        bool moved = false, turnedEuler = false, turned = false, scaled = false;
    };
    std::vector<Placement> placements;
    const auto placementOf = [&](Transform* t) -> Placement& {
        for (Placement& p : placements) {
            if (p.transform == t) return p;
        }
        // Starts from the live transform, so an axis without a curve keeps its value when the
        // whole vector is written. The values must follow the order of Placement's members. The
        // returned reference lasts only until another placement is added, so each case uses it at
        // once.
        placements.push_back(
            {t, t->LocalPosition(), t->LocalEulerAngles(), t->LocalScale(), t->LocalRotation()});
        return placements.back();
    };
    for (size_t c = 0; c < has.size(); ++c) {
        const AnimatedProperty& channel = _channels[c];
        // Passes over channels no layer gave a value, names that were not found and targets that
        // are gone.
        if (!has[c] || !channel) continue;
        const int axis = channel.Axis();
        switch (channel.GetKind()) {
            case AnimatedProperty::Kind::None:
                break;
            case AnimatedProperty::Kind::Position: {
                Placement& p = placementOf(channel.Target());
                p.position[axis] = result[c];
                p.moved = true;
                break;
            }
            case AnimatedProperty::Kind::Euler: {
                Placement& p = placementOf(channel.Target());
                p.euler[axis] = result[c];
                p.turnedEuler = true;
                break;
            }
            case AnimatedProperty::Kind::Rotation: {
                Placement& p = placementOf(channel.Target());
                // glm keeps w last in its subscript order: [0..2] are x, y, z and [3] is w.
                p.rotation[axis] = result[c];
                p.turned = true;
                break;
            }
            case AnimatedProperty::Kind::Scale: {
                Placement& p = placementOf(channel.Target());
                p.scale[axis] = result[c];
                p.scaled = true;
                break;
            }
            case AnimatedProperty::Kind::Field:
            case AnimatedProperty::Kind::Channel:
            case AnimatedProperty::Kind::MaterialFloat:
                channel.Write(result[c]);
                break;
        }
    }
    for (Placement& p : placements) {
        // Only the parts a clip drives are written, so code that moves an object animated only in
        // scale is not overruled. The quaternion comes after the Euler angles and so wins when
        // clips drive both.
        if (p.moved) p.transform->SetLocalPosition(p.position);
        if (p.turnedEuler) p.transform->SetLocalEulerAngles(p.euler);
        if (p.turned) {
            // Blending the four parts separately loses unit length: halfway between (0, 0, 0, 1)
            // and (0, 1, 0, 0) the length is about 0.707, and dividing restores it. A length near
            // zero or not finite gives no direction, so the rotation is left as it was.
            const float length = glm::length(p.rotation);
            if (length > 1e-6f && std::isfinite(length)) p.transform->SetLocalRotation(p.rotation / length);
        }
        if (p.scaled) p.transform->SetLocalScale(p.scale);
    }
}

}  // namespace engine
