// MaterialUVTweenEffect: a sequence step that tweens a texture's offset along two curves.
#pragma once

#include <string>

#include "effects/sequence/sequence_effect_base.h"
#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"

class MaterialUVTweenEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<MaterialUVTweenEffect>& type);

protected:
    // Starts a tween beside any still going; reports at once, after _customExecuteDelay, or at the tween's
    // end.
    void CustomExecute() override;

private:
    engine::Routine CRT();
    engine::Routine CRT2();

    engine::Ref<engine::Material> _material;
    float _duration = 0.5f;                                                                      // seconds
    engine::AnimationCurve _curveX = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);  // offset x
    engine::AnimationCurve _curveY{{engine::Keyframe{0.0f, 0.0f}}};                              // offset y
    std::string _uvID = "_MainTex_ST";  // (tiling x, y, offset x, y); the tiling is left as read
    bool _executeImmediately = false;
    bool _useDurationToExecute = true;
    float _customExecuteDelay = 0.25f;  // seconds, when neither flag applies
};
