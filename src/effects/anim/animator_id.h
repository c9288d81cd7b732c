// Animators reached by a string ID: AnimatorID names one, AnimatorIDMainController keeps the scene's names.
#pragma once

#include <string>

#include "effects/registry/id_registry.h"
#include "engine/animation/animator.h"
#include "engine/object/component.h"

// Gives its animator an ID, listed with the scene's registry while enabled.
class AnimatorID : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorID>& type);

    const std::string& ID() const { return _id; }
    engine::Animator* Animator() const { return _animator.Get(); }

    // The state of that name on the animator's default layer, from its start.
    void Play(const std::string& animationID);
    void Trigger(const std::string& triggerID);

private:
    void Enabled() override;
    void Disabled() override;

    std::string _id;
    engine::Ref<engine::Animator> _animator;
};

// The scene's registry of animator IDs; the first one registered under an ID keeps it.
class AnimatorIDMainController : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorIDMainController>& type);

    // The stored instance, else the first in the scene (then stored); never created.
    static AnimatorIDMainController* Instance();

    // False, with an error, when the ID is already taken.
    bool Register(AnimatorID& animatorID);
    // Removes whatever entry holds the ID of `animatorID`.
    void Unregister(AnimatorID& animatorID);
    // A trigger or a state of the animator under `characterID`; false, with an error, when none is there.
    bool Play(const std::string& characterID, const std::string& animationID, bool isTrigger);
    // Logs an error and gives null when no animator is registered under the ID.
    AnimatorID* GetAnimatorID(const std::string& characterID);

private:
    IDRegistry<AnimatorID> _characterIDToAnimatorID;
};
