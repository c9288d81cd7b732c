// A restartable one-shot scale pulse on a transform, for "pop" feedback when a counter changes.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class RestartableScaleTween : public engine::Component {
public:
    static void Describe(engine::Type<RestartableScaleTween>& type);

    // Restarts the pulse from curve time 0; it ends at BaseScale exactly.
    void StartScale();
    // Ends a pulse under way and leaves the target at BaseScale.
    void StopScale();

    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 BaseScale{1.0f, 1.0f, 1.0f};
    // Not clamped: a curve above 1 overshoots.
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float Duration = 0.25f;  // seconds
    bool UseScaledTime = true;
    bool StartOnEnable = false;

private:
    void Enabled() override;
    void AuthoringReset() override;
    engine::Routine CRT();
};
