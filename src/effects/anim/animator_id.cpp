/*
 * Lets callers drive an animator through a string ID. Each AnimatorID enters itself in the scene's
 * registry when enabled and leaves it when disabled. The registry's Play looks the element up and
 * hands the request on to its animator.
 */
#include "effects/anim/animator_id.h"

#include <fmt/format.h>

#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(AnimatorID, engine::Component) {
    FIELDS(_id, _animator);
    OPERATIONS(Play, Trigger);
}

DESCRIBE(AnimatorIDMainController, engine::Component) {}

void AnimatorID::Play(const std::string& animationID) { _animator->Play(animationID); }

void AnimatorID::Trigger(const std::string& triggerID) { _animator->SetTrigger(triggerID); }

// The ID is read here and again in Disabled, so it must not change in between or the old entry
// would stay. A scene without a registry is skipped quietly.
void AnimatorID::Enabled() {
    if (AnimatorIDMainController* registry = AnimatorIDMainController::Instance()) registry->Register(*this);
}

void AnimatorID::Disabled() {
    if (AnimatorIDMainController* registry = AnimatorIDMainController::Instance())
        registry->Unregister(*this);
}

AnimatorIDMainController* AnimatorIDMainController::Instance() {
    return FindSceneSingleton<AnimatorIDMainController>();
}

bool AnimatorIDMainController::Register(AnimatorID& animatorID) {
    // Only Taken counts as a refusal; other results report success.
    if (_characterIDToAnimatorID.Add(animatorID.ID(), &animatorID) ==
        IDRegistry<AnimatorID>::AddResult::Taken) {
        engine::Log::Error(fmt::format("CharacterID \"{}\" is already registered!", animatorID.ID()),
                           &animatorID);
        return false;
    }
    return true;
}

void AnimatorIDMainController::Unregister(AnimatorID& animatorID) {
    _characterIDToAnimatorID.Remove(animatorID.ID());
}

bool AnimatorIDMainController::Play(const std::string& characterID, const std::string& animationID,
                                    bool isTrigger) {
    AnimatorID* animatorID = GetAnimatorID(characterID);
    // GetAnimatorID has already logged the unknown ID, so no second error is needed.
    if (!animatorID) return false;
    if (isTrigger) {
        animatorID->Trigger(animationID);
    } else {
        animatorID->Play(animationID);
    }
    // True means the animator was found and asked, not that it has such a state or trigger.
    return true;
}

AnimatorID* AnimatorIDMainController::GetAnimatorID(const std::string& characterID) {
    AnimatorID* animatorID = _characterIDToAnimatorID.Find(characterID);
    if (!animatorID) engine::Log::Error(fmt::format("CharacterID \"{}\" not found!", characterID), this);
    return animatorID;
}
