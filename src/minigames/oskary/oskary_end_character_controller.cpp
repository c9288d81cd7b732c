/*
 * Passes each request on to the effect components it refers to and skips empty references, so a
 * character without a cheer or groan simply keeps doing what it did.
 */
#include "minigames/oskary/oskary_end_character_controller.h"

#include "effects/anim/play_animation_players.h"
#include "effects/objects/activation_effects.h"

DESCRIBE(OskaryEndCharacterController, engine::Component) {
    FIELDS(_randomAnimationInitial, _randomAnimationPositive, _randomAnimationNegative,
           _enableRandomObjectList);
    OPERATIONS(ResetState, SetReactionPositive, SetReactionNegative);
}

void OskaryEndCharacterController::ResetState() {
    if (PlayRandomAnimation* idle = _randomAnimationInitial.Get()) idle->Execute();
    // Each entry draws on its own, so one character can combine several independent random
    // choices.
    for (const auto& look : _enableRandomObjectList) {
        if (EnableRandomObject* random = look.Get()) random->Execute();
    }
}

void OskaryEndCharacterController::SetReactionPositive() {
    if (PlayRandomAnimation* cheer = _randomAnimationPositive.Get()) cheer->Execute();
}

void OskaryEndCharacterController::SetReactionNegative() {
    if (PlayRandomAnimation* groan = _randomAnimationNegative.Get()) groan->Execute();
}
