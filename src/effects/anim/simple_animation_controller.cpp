/*
 * Forwards each call straight to the animator without a test, so Animator must be set first; the
 * fixed actions in the header need states with exactly those names.
 */
#include "effects/anim/simple_animation_controller.h"

DESCRIBE(SimpleAnimationController, engine::Component) {
    FIELDS(Animator);
    OPERATIONS(SetSpeed, ChangeState, SetTrigger, ResetTrigger, Idle, Move, Shoot, Damage, Die, Victory);
}

void SimpleAnimationController::SetSpeed(float value) { Animator->SetFloat("Speed", value); }

void SimpleAnimationController::ChangeState(const std::string& stateName) { Animator->Play(stateName); }

void SimpleAnimationController::SetTrigger(const std::string& triggerName) {
    Animator->SetTrigger(triggerName);
}

void SimpleAnimationController::ResetTrigger(const std::string& triggerName) {
    Animator->ResetTrigger(triggerName);
}
