// TweenAxisPositionDelayed: moves a transform out along an axis and back for ever, pausing at both ends.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class TweenAxisPositionDelayed : public engine::Component {
public:
    static void Describe(engine::Type<TweenAxisPositionDelayed>& type);
    // Local with UseLocalPosition, else world.
    void SetPosition(const engine::Vector3& p);

    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 InitialPosition{0.0f};  // captured when enabled
    engine::Vector3 Axis{1.0f, 0.0f, 0.0f};
    float Offset = 5.0f;
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float DurationForward = 1.0f;
    float DurationForwardWait = 1.0f;
    float DurationBackward = 1.0f;
    float DurationBackwardWait = 1.0f;
    bool UseLocalPosition = false;
    bool UseLocalDirection = false;  // Axis in the target's own axes
    bool ResetOnDisable = false;
    engine::Vector3 CurrentAxis{0.0f};

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;
    engine::Routine CRT();
};
