/*
 * Eases one blend-shape weight over time in a routine started by StartBlend. BlendCRT reads both
 * end values once at its beginning, while the duration, curve and index are read from the fields
 * as it goes.
 */
#include "effects/tween/tween_skinned_mesh_renderer_blend_shape_effect.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE(TweenSkinnedMeshRendererBlendShapeEffect, engine::Component) {
    FIELDS(_skinnedMeshRenderer, _blendShapeIndex, _startEndValue, _duration, _curve);
    OPERATIONS(StartBlend);
}

void TweenSkinnedMeshRendererBlendShapeEffect::StartBlend() { StartRoutine("BlendCRT", BlendCRT()); }

engine::Routine TweenSkinnedMeshRendererBlendShapeEffect::BlendCRT() {
    const float from = _startEndValue.x;
    const float to = _startEndValue.y;
    for (float t = 0.0f; t < _duration; t += engine::Time::Delta()) {
        // Clamping keeps the weight between the two ends even when the curve overshoots.
        const float f = std::clamp(_curve.Evaluate(t / _duration), 0.0f, 1.0f);
        _skinnedMeshRenderer->SetBlendShapeWeight(_blendShapeIndex, from + (to - from) * f);
        co_await engine::NextFrame();
    }
    // Sets the exact end weight after the last partial frame; with a duration of 0 or less it is
    // the only write.
    _skinnedMeshRenderer->SetBlendShapeWeight(_blendShapeIndex, to);
}

void TweenSkinnedMeshRendererBlendShapeEffect::AuthoringReset() {
    if (!_skinnedMeshRenderer)
        _skinnedMeshRenderer = GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
}
