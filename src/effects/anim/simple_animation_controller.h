// SimpleAnimationController: named actions on one animator, for scenes and for code that drives a figure.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/object/component.h"

class SimpleAnimationController : public engine::Component {
public:
    static void Describe(engine::Type<SimpleAnimationController>& type);

    // The animator's float parameter "Speed".
    void SetSpeed(float value);
    // Plays a state by name on the animator's default layer, from its start.
    void ChangeState(const std::string& stateName);
    void SetTrigger(const std::string& triggerName);
    void ResetTrigger(const std::string& triggerName);

    void Idle() { ChangeState("Idle"); }
    void Move() { ChangeState("Move"); }
    void Shoot() { ChangeState("Shoot"); }
    void Damage() { ChangeState("Damage"); }
    void Die() { ChangeState("Die"); }
    void Victory() { ChangeState("Victory"); }

    // Read by others: the ragdoll switches it off when the figure dies.
    engine::Ref<engine::Animator> Animator;
};
