/*
 * Plays slash states by name on the animator, drawing from the lists with the world's random
 * generator.
 */
#include "minigames/oskary/oskary_player_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/world/world.h"

DESCRIBE(OskaryPlayerAnimationController, engine::Component) {
    FIELDS(_animator, _topLayerIndex, _slashHorizontalStateNameList, _slashVerticalStateNameList);
    OPERATIONS(SlashHorizontal, SlashVertical, DisableTopLayerOverride);
}

namespace {

// Needs a non-empty list, which both callers check first; the result refers into that list.
const std::string& Pick(const std::vector<std::string>& names) {
    return names[static_cast<size_t>(
        engine::World::Current().GetRandom().Range(0, static_cast<int>(names.size())))];
}

}  // namespace

void OskaryPlayerAnimationController::SlashHorizontal() {
    if (_slashHorizontalStateNameList.empty()) return;
    _animator->Play(Pick(_slashHorizontalStateNameList), _topLayerIndex);
}

void OskaryPlayerAnimationController::SlashVertical() {
    if (_slashVerticalStateNameList.empty()) return;
    // Drawn once, so that both layers play the same slash.
    const std::string& state = Pick(_slashVerticalStateNameList);
    _animator->Play(state, 0);
    _animator->Play(state, _topLayerIndex);
}

void OskaryPlayerAnimationController::DisableTopLayerOverride() {
    // Nothing in this class raises the weight again, so a later horizontal slash has no visible
    // effect until something else does.
    _animator->SetLayerWeight(_topLayerIndex, 0.0f);
}
