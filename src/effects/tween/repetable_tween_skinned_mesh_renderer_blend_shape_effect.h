// RepetableTweenSkinnedMeshRendererBlendShapeEffect: loops one blend-shape weight as a saw-tooth while
// enabled.
#pragma once

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class RepetableTweenSkinnedMeshRendererBlendShapeEffect : public engine::Component {
public:
    static void Describe(engine::Type<RepetableTweenSkinnedMeshRendererBlendShapeEffect>& type);

    // Restarts the loop, at a random point of it when RandomTimeStart is set.
    void StartTween();
    // Stops the loop and snaps the weight to _startEndValue.x.
    void StopTween();

    bool RandomTimeStart() const { return _randomTimeStart; }
    void SetRandomTimeStart(bool value) { _randomTimeStart = value; }

private:
    void Enabled() override;
    void Disabled() override;
    engine::Routine CRT();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    int _blendShapeIndex = 0;
    engine::Vector2 _startEndValue{0.0f, 100.0f};  // weights 0..100
    float _duration = 0.5f;                        // seconds of one loop; 0 or less holds the start weight
    engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool _randomTimeStart = true;
};
