/*
 * Routes five lifecycle hooks through ExecuteWhen, which runs the effect's action if the hook
 * matches the chosen trigger.
 */
#include "effects/self_activated/effect_self_activated.h"

DESCRIBE(EffectBase, engine::Component) { OPERATIONS(Execute); }

DESCRIBE(EffectSelfActivatedBase, EffectBase) { FIELDS(ActivationTriggerType, ConditionList); }

DESCRIBE(EffectConditionEventBase, EffectSelfActivatedBase) { FIELDS(Event); }

// Direct calls to Execute bypass this test. With WhenEnabled chosen, the action runs again on each
// enabling, not just the first.
void EffectSelfActivatedBase::ExecuteWhen(TriggerType point) {
    if (ActivationTriggerType == point) Execute();
}

void EffectSelfActivatedBase::Created() { ExecuteWhen(TriggerType::WhenCreated); }
void EffectSelfActivatedBase::Started() { ExecuteWhen(TriggerType::WhenStarted); }
void EffectSelfActivatedBase::Enabled() { ExecuteWhen(TriggerType::WhenEnabled); }
void EffectSelfActivatedBase::Disabled() { ExecuteWhen(TriggerType::WhenDisabled); }
void EffectSelfActivatedBase::Destroyed() { ExecuteWhen(TriggerType::WhenDestroyed); }
