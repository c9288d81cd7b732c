/*
 * Moves one blend-shape weight between two values along a curve, jumping back to the curve's
 * beginning at each wrap. Enabling starts the routine and disabling stops it; StartTween goes
 * through StopTween, so a restart also writes the start weight first.
 */
#include "effects/tween/repetable_tween_skinned_mesh_renderer_blend_shape_effect.h"

#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"

DESCRIBE(RepetableTweenSkinnedMeshRendererBlendShapeEffect, engine::Component) {
    FIELDS(_skinnedMeshRenderer, _blendShapeIndex, _startEndValue, _duration, _curve, _randomTimeStart);
    OPERATIONS(StartTween, StopTween);
    OVERLOAD(SetRandomTimeStart, void(bool));
}

void RepetableTweenSkinnedMeshRendererBlendShapeEffect::Enabled() { StartTween(); }

void RepetableTweenSkinnedMeshRendererBlendShapeEffect::Disabled() { StopTween(); }

void RepetableTweenSkinnedMeshRendererBlendShapeEffect::StartTween() {
    StopTween();
    StartRoutine("CRT", CRT());
}

void RepetableTweenSkinnedMeshRendererBlendShapeEffect::StopTween() {
    StopRoutine("CRT");
    _skinnedMeshRenderer->SetBlendShapeWeight(_blendShapeIndex, _startEndValue.x);
}

engine::Routine RepetableTweenSkinnedMeshRendererBlendShapeEffect::CRT() {
    const float duration = _duration;
    // The random offset puts the first sample anywhere in the loop, and is skipped when there is
    // no positive duration to pick from.
    float t = _randomTimeStart && duration > 0.0f ? engine::World::Current().GetRandom().Range(0.0f, duration)
                                                  : 0.0f;
    while (true) {
        float f = 0.0f;
        if (duration > 0.0f) {
            // The saw-tooth wrap, without a subtraction loop that a tiny duration would never leave.
            t = engine::Repeat(t, duration);
            // The wrapped t is kept, so it stays small however long the loop runs. With a duration
            // of 0.5, t = 0.6 becomes 0.1 and the curve is read at 0.2.
            f = engine::Clamp01(_curve.Evaluate(t / duration));
        }
        _skinnedMeshRenderer->SetBlendShapeWeight(_blendShapeIndex,
                                                  engine::Lerp(_startEndValue.x, _startEndValue.y, f));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
}
