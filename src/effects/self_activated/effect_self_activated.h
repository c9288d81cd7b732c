// Stand-alone effects that fire one action from a lifecycle point of their own or when a scene calls them.
#pragma once

#include <vector>

#include "effects/sequence/serializable_condition_base.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/reflect/poly.h"

// The base of the stand-alone effects: one action, run by Execute.
class EffectBase : public engine::Component {
public:
    static void Describe(engine::Type<EffectBase>& type);

    virtual void Execute() = 0;
};

// An effect that runs itself at the lifecycle point ActivationTriggerType names, and at no other.
class EffectSelfActivatedBase : public EffectBase {
public:
    enum class TriggerType { WhenCreated, WhenStarted, WhenEnabled, WhenDisabled, WhenDestroyed };
    FRIEND_ENUM_NAMES(TriggerType, WhenCreated, WhenStarted, WhenEnabled, WhenDisabled, WhenDestroyed)

    static void Describe(engine::Type<EffectSelfActivatedBase>& type);

    TriggerType ActivationTriggerType = TriggerType::WhenCreated;
    // Kept with the effect's data; running itself does not consult it.
    std::vector<engine::Poly<SerializableConditionBase>> ConditionList;

protected:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    void ExecuteWhen(TriggerType point);
};

// A self-activated effect whose action is its scene event.
class EffectConditionEventBase : public EffectSelfActivatedBase {
public:
    static void Describe(engine::Type<EffectConditionEventBase>& type);

    void Execute() override { Event.Invoke(); }

    engine::SceneEvent<> Event;
};
