/*
 * Sets the random-start flag of the matching animations and blend-shape loops in the world and
 * starts them again as part of level setup.
 */
#include "minigames/plimsy/plimsy_animation_sync_main_controller.h"

#include "effects/anim/play_animation_players.h"
#include "effects/tween/repetable_tween_skinned_mesh_renderer_blend_shape_effect.h"
#include "engine/world/world.h"

DESCRIBE(PlimsyAnimationSyncMainController, GameplayBehaviourBase) {
    FIELDS(_isSynced);
    OPERATIONS(Setup, Unsetup);
}

void PlimsyAnimationSyncMainController::Setup() {
    for (PlayRandomAnimation* animation : engine::World::Current().FindAll<PlayRandomAnimation>()) {
        // Written before Execute, so that this very restart goes by the new setting.
        animation->IsPlayTimeRandom = !_isSynced;
        animation->Execute();
    }
    for (auto* loop : engine::World::Current().FindAll<RepetableTweenSkinnedMeshRendererBlendShapeEffect>()) {
        loop->SetRandomTimeStart(!_isSynced);
        loop->StartTween();
    }
}

// Setup keeps no listeners or references, so nothing has to be released.
void PlimsyAnimationSyncMainController::Unsetup(bool /*isQuittingGameplay*/) {}
