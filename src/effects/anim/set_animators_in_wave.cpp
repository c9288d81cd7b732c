/*
 * On enabling, restarts each listed animator in its current state at a different time.
 */
#include "effects/anim/set_animators_in_wave.h"

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

DESCRIBE(SetAnimatorsInWave, engine::Component) { FIELDS(UseRandomOffsync, NormalizedOffsync, AnimatorList); }

void SetAnimatorsInWave::AuthoringReset() {
    // A list that already has entries is kept; only an empty one is filled from the children,
    // inactive ones included.
    if (!AnimatorList.empty()) return;
    for (engine::Animator* animator : GetGameObject().GetComponentsInChildren<engine::Animator>(true)) {
        AnimatorList.emplace_back(animator);
    }
}

void SetAnimatorsInWave::Enabled() {
    const size_t n = AnimatorList.size();
    if (n == 0) return;
    // Spreads the group evenly over one cycle: 4 animators step by 0.25 and start at 0.75, 0.5,
    // 0.25 and 0.
    if (!UseRandomOffsync) NormalizedOffsync = 1.0f / static_cast<float>(n);
    engine::Random& random = engine::World::Current().GetRandom();
    for (size_t i = 0; i < n; ++i) {
        engine::Animator& animator = *AnimatorList[i];
        // The first is furthest ahead; the last starts at 0.
        const float at =
            UseRandomOffsync ? random.Range(0.0f, 1.0f) : NormalizedOffsync * static_cast<float>(n - 1 - i);
        animator.Play(animator.CurrentStateHash(0), 0, at);
    }
}
