// One-shot curve tweens of a transform's position, rotation or scale, started and stopped by scene events.
// Each run is a routine "TweenCRT"; a new run does not stop one in progress.
#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/time/routine.h"

// Moves from the transform's position (or StartPosition) to EndPosition, or by their difference.
class CustomPositionTween : public engine::Component {
public:
    static void Describe(engine::Type<CustomPositionTween>& type);

    void Tween();
    // The transform stays where it is.
    void StopTween();

    engine::Ref<engine::Transform> TransformToTween;
    engine::AnimationCurve Curve =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);  // may overshoot
    float Duration = 0.5f;                                          // seconds of scaled time
    bool UseLocalPosition = false;
    bool UseTransformPositionAsStartPosition = true;
    bool UseEndStartDeltaAsOffset = false;  // end = start + EndPosition - StartPosition
    engine::Vector3 StartPosition{0.0f};
    engine::Vector3 EndPosition{0.0f};

private:
    void AuthoringReset() override;
    engine::Routine TweenCRT();
};

// Turns to EndRotationEuler the short way, or through the Euler angles themselves (which can spin).
class CustomRotationTween : public engine::Component {
public:
    static void Describe(engine::Type<CustomRotationTween>& type);

    void Tween();
    void StopTween();

    engine::Ref<engine::Transform> TransformToTween;
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float Duration = 0.5f;  // seconds
    bool UseScaledTime = true;
    // Interpolates the angles from StartRotationEuler, whatever UseTransformRotationAsStartRotation says.
    bool UseRotationEuler = false;
    bool UseLocalRotation = false;
    bool UseTransformRotationAsStartRotation = true;
    engine::Vector3 StartRotationEuler{0.0f};  // degrees
    engine::Vector3 EndRotationEuler{0.0f};    // degrees

private:
    void AuthoringReset() override;
    engine::Routine TweenCRT();
};

// Resizes from the local scale (or StartScale) to EndScale, or by their difference; ShouldReverse swaps.
class CustomScaleTween : public engine::Component {
public:
    static void Describe(engine::Type<CustomScaleTween>& type);

    void Tween();
    void StopTween();

    engine::Ref<engine::Transform> TransformToTween;
    engine::AnimationCurve Curve =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);  // may overshoot
    float Duration = 0.5f;                                          // seconds of scaled time
    bool UseTransformScaleAsStartScale = false;
    bool UseEndStartDeltaAsOffset = false;
    engine::Vector3 StartScale{0.0f};
    engine::Vector3 EndScale{0.0f};
    bool ShouldReverse = false;

private:
    void AuthoringReset() override;
    engine::Routine TweenCRT();
};
