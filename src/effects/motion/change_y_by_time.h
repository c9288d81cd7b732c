// ChangeYByTime: once in its life, moves its object up and down along a repeating curve, then puts it back.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class ChangeYByTime : public engine::Component {
public:
    static void Describe(engine::Type<ChangeYByTime>& type);

    bool CanUpdate = true;
    float MaxYOffset = 0.0f;   // offset at curve value 1
    float MinYOffset = -2.0f;  // offset at curve value 0
    float StartY = 0.0f;       // world y, recorded when enabled
    engine::AnimationCurve YCurve;
    float CurveTime = 0.6f;     // seconds of one curve cycle; 0 or less holds the curve at its start
    float MaxCurveTime = 0.6f;  // seconds of the whole motion
    float Lifetime = 0.0f;      // seconds spent moving; kept across enables, so the motion runs once
    engine::Ref<engine::Transform> MyTransform;

private:
    void Enabled() override;
    void Tick() override;
    void AuthoringReset() override;
};
