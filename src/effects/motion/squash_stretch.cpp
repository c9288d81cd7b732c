/*
 * Turns game time into a repeating progress value and poses a transform's local scale and position
 * from it. Tick feeds MoveProgress, which can also be called directly; while UseSquashStretch is
 * on, the next Tick overwrites such a pose. Enabled draws a new time offset, so copies given a
 * non-empty range can run out of step.
 */
#include "effects/motion/squash_stretch.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(SquashStretch, engine::Component) {
    FIELDS(UseSquashStretch, UsePosition, UseScale, ScaleTransform, ScaleCurveOnMovement, SingleScalingTime,
           PositionCurveOnMovement, StartLocalPosition, EndLocalPosition, NormalScale_0, SquashScale_1,
           StretchScale_m1, RandomTOffsetRange, RandomTOffset);
    OPERATIONS(MoveProgress, Stop);
}

void SquashStretch::Enabled() {
    RandomTOffset = engine::World::Current().GetRandom().Range(RandomTOffsetRange.x, RandomTOffsetRange.y);
}

void SquashStretch::Tick() {
    if (!UseSquashStretch) return;
    if (SingleScalingTime <= 0.0f) {
        MoveProgress(0.0f);
        return;
    }
    float w = std::fmod(engine::Time::Now() + RandomTOffset, SingleScalingTime);
    // The remainder from fmod takes the sign of its first argument, so a negative offset can make
    // it negative. For a cycle of 0.25, -0.05 becomes 0.2, which is progress 0.8.
    if (w < 0.0f) w += SingleScalingTime;
    MoveProgress(w / SingleScalingTime);
}

void SquashStretch::MoveProgress(float t) {
    if (UseScale) {
        const float c = ScaleCurveOnMovement.Evaluate(t);
        // The curve's sign picks the target scale and its size the blend: 0.5 is halfway to
        // squash, -0.5 halfway to stretch.
        ScaleTransform->SetLocalScale(c > 0.0f
                                          ? glm::mix(NormalScale_0, SquashScale_1, std::min(c, 1.0f))
                                          : glm::mix(NormalScale_0, StretchScale_m1, std::min(-c, 1.0f)));
    }
    if (UsePosition) {
        const float p = std::clamp(PositionCurveOnMovement.Evaluate(t), 0.0f, 1.0f);
        ScaleTransform->SetLocalPosition(glm::mix(StartLocalPosition, EndLocalPosition, p));
    }
}

void SquashStretch::Stop() {
    // Cleared so that Tick does not overwrite the rest pose. Enabled does not set it again.
    UseSquashStretch = false;
    if (UseScale) ScaleTransform->SetLocalScale(NormalScale_0);
    if (UsePosition) ScaleTransform->SetLocalPosition(StartLocalPosition);
}
