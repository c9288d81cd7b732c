/*
 * Moves a list of transforms through the same curve motion, each starting at a time derived from
 * its world position. StartAnimation launches the routine, which waits, records start positions
 * and delays, then runs one shared clock until the latest target has finished. Unsetup stops it
 * partway, without the final restoring step.
 */
#include "effects/motion/directional_wave_animation_controller.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(DirectionalWaveAnimationController, GameplayBehaviourBase) {
    FIELDS(AnimationPreDelay, AnimationDuration, AnimationCurvePosition, PositionBasedOffset,
           AnimationPositionOffset, UseAnimationCurveRotation, AnimationCurveRotation,
           AnimationCurveRotationAmplitude, AnimationCurveRotationDirection, TargetTransforms);
    OPERATIONS(StartAnimation);
}

void DirectionalWaveAnimationController::StartAnimation() { StartRoutine("AnimationCRT", AnimationCRT()); }

void DirectionalWaveAnimationController::Unsetup(bool) { StopRoutine("AnimationCRT"); }

engine::Routine DirectionalWaveAnimationController::AnimationCRT() {
    if (AnimationPreDelay > 0.0f) co_await engine::Seconds(AnimationPreDelay);
    if (TargetTransforms.empty()) co_return;

    // The list is copied because positions and delays are matched to it by index across many
    // frames.
    const std::vector<engine::Ref<engine::Transform>> targets = TargetTransforms;
    std::vector<engine::Vector3> positions;
    std::vector<float> delays;
    for (const auto& target : targets) {
        const engine::Vector3 p = target->Position();
        positions.push_back(p);
        delays.push_back(engine::Dot(p, PositionBasedOffset));
    }
    const float firstDelay = delays.front();
    // With the default offset, targets at x 2 and x 6 have delays 0.5 and 1.5, which become 0 and
    // 1. A target ahead of the first gets a negative delay and joins with its curve already under
    // way.
    for (float& delay : delays) delay -= firstDelay;
    const float duration = AnimationDuration;
    const float total = std::max(*std::max_element(delays.begin(), delays.end()), 0.0f) + duration;

    for (float t = 0.0f; t < total;) {
        t = std::min(t + engine::Time::Delta(), total);
        for (size_t i = 0; i < targets.size(); ++i) {
            const float s = t - delays[i];
            // Outside its own window a target is not touched. A duration of 0 fails this test, so
            // the division below is not reached.
            if (!(s > 0.0f && s <= duration)) continue;
            const float u = s / duration;
            targets[i]->SetPosition(positions[i] +
                                    AnimationPositionOffset * AnimationCurvePosition.Evaluate(u));
            if (UseAnimationCurveRotation) {
                const float degrees = AnimationCurveRotationAmplitude * AnimationCurveRotation.Evaluate(u);
                targets[i]->SetRotation(engine::Euler(AnimationCurveRotationDirection * degrees));
            }
        }
        co_await engine::NextFrame();
    }
    // A frame can step over the end of a target's window, so start positions are written back
    // explicitly.
    for (size_t i = 0; i < targets.size(); ++i) targets[i]->SetPosition(positions[i]);
}
