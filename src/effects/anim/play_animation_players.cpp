/*
 * Two components start an animator state on request, and the random one can also do so each time
 * it is enabled.
 */
#include "effects/anim/play_animation_players.h"

#include "core/utilities/list_utility_qel.h"
#include "engine/math/random.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(PlayCustomAnimation, engine::Component) {
    FIELDS(Animator, AnimationName, UseLayerIndex, LayerIndex);
    OPERATIONS(Execute);
}

DESCRIBE(PlayRandomAnimation, engine::Component) {
    FIELDS(Animator, IsPlayTimeRandom, ExecuteOnEnable, AnimationNameList);
    OPERATIONS(Execute);
}

void PlayCustomAnimation::Execute() { Animator->Play(AnimationName, UseLayerIndex ? LayerIndex : 0); }

void PlayRandomAnimation::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void PlayRandomAnimation::Execute() {
    // Returning here keeps an empty list silent, since GetAtRandomIndex would log an error.
    if (AnimationNameList.empty()) return;
    const std::string name = ListUtilityQel::GetAtRandomIndex(AnimationNameList);
    // Normalized time is a fraction of the state's length, so 0.5 starts halfway through.
    const float normalizedTime =
        IsPlayTimeRandom ? engine::World::Current().GetRandom().Range(0.0f, 1.0f) : 0.0f;
    Animator->Play(name, 0, normalizedTime);
}
