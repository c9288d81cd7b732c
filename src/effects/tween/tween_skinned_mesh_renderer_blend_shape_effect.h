// TweenSkinnedMeshRendererBlendShapeEffect: eases one blend-shape weight from a start to an end value.
#pragma once

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"

class TweenSkinnedMeshRendererBlendShapeEffect : public engine::Component {
public:
    static void Describe(engine::Type<TweenSkinnedMeshRendererBlendShapeEffect>& type);
    // A blend already running goes on beside the new one.
    void StartBlend();

private:
    void AuthoringReset() override;
    engine::Routine BlendCRT();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;  // when added: the one on its own object
    int _blendShapeIndex = 0;
    engine::Vector2 _startEndValue{0.0f, 100.0f};  // weights 0..100
    float _duration = 0.5f;
    engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
};
