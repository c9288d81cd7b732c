/*
 * Moves, turns or scales a transform along a curve, one routine per run. Each routine fixes its
 * start and end values first, then writes an interpolated value and waits a frame until Duration
 * has passed, and finally writes the end value. Position and scale follow the curve beyond its
 * 0..1 range, whereas rotation clamps it. Duration and the curve are read again each frame, so
 * changing them affects a run in progress.
 */
#include "effects/tween/custom_transform_tweens.h"

#include <utility>

#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(CustomPositionTween, engine::Component) {
    FIELDS(TransformToTween, Curve, Duration, UseLocalPosition, UseTransformPositionAsStartPosition,
           UseEndStartDeltaAsOffset, StartPosition, EndPosition);
    OPERATIONS(Tween, StopTween);
}

DESCRIBE(CustomRotationTween, engine::Component) {
    FIELDS(TransformToTween, Curve, Duration, UseScaledTime, UseRotationEuler, UseLocalRotation,
           UseTransformRotationAsStartRotation, StartRotationEuler, EndRotationEuler);
    OPERATIONS(Tween, StopTween);
}

DESCRIBE(CustomScaleTween, engine::Component) {
    FIELDS(TransformToTween, Curve, Duration, UseTransformScaleAsStartScale, UseEndStartDeltaAsOffset,
           StartScale, EndScale, ShouldReverse);
    OPERATIONS(Tween, StopTween);
}

// A transform destroyed during a run is left alone, the final write included.

void CustomPositionTween::AuthoringReset() {
    if (!TransformToTween) TransformToTween = &GetTransform();
}

void CustomPositionTween::Tween() { StartRoutine("TweenCRT", TweenCRT()); }

void CustomPositionTween::StopTween() { StopRoutine("TweenCRT"); }

engine::Routine CustomPositionTween::TweenCRT() {
    // Taken once, so that the start value and every write of a run stay in the same space even if
    // the flag changes meanwhile.
    const bool local = UseLocalPosition;
    const auto write = [this, local](const engine::Vector3& position) {
        // Looked up again for each write, because the transform may be destroyed while the routine
        // waits for a frame.
        engine::Transform* target = TransformToTween.Get();
        if (!target) return;
        if (local) {
            target->SetLocalPosition(position);
        } else {
            target->SetPosition(position);
        }
    };
    engine::Vector3 start = StartPosition;
    if (UseTransformPositionAsStartPosition) {
        start = local ? TransformToTween->LocalPosition() : TransformToTween->Position();
    }
    // On one axis, with start 5, StartPosition 1 and EndPosition 3, the offset mode ends at 7 and
    // the plain mode at 3.
    const engine::Vector3 end = UseEndStartDeltaAsOffset ? start + EndPosition - StartPosition : EndPosition;
    const engine::Vector3 delta = end - start;
    for (float t = 0.0f; t < Duration;) {
        // The curve value is not clamped: with a delta of 10, a value of 1.1 puts the transform 11
        // from the start.
        write(start + delta * Curve.Evaluate(t / Duration));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // Lands on the end exactly, whatever the curve's last value is. With a Duration of zero this
    // is the only write.
    write(end);
}

void CustomRotationTween::AuthoringReset() {
    if (!TransformToTween) TransformToTween = &GetTransform();
}

void CustomRotationTween::Tween() { StartRoutine("TweenCRT", TweenCRT()); }

void CustomRotationTween::StopTween() { StopRoutine("TweenCRT"); }

engine::Routine CustomRotationTween::TweenCRT() {
    const bool local = UseLocalRotation;
    const auto write = [this, local](const engine::Quaternion& rotation) {
        engine::Transform* target = TransformToTween.Get();
        if (!target) return;
        if (local) {
            target->SetLocalRotation(rotation);
        } else {
            target->SetRotation(rotation);
        }
    };
    engine::Quaternion start = engine::Euler(StartRotationEuler);
    if (UseTransformRotationAsStartRotation) {
        start = local ? TransformToTween->LocalRotation() : TransformToTween->Rotation();
    }
    const engine::Quaternion end = engine::Euler(EndRotationEuler);
    for (float t = 0.0f; t < Duration;) {
        // Clamped, so a curve that overshoots holds at the start or end rotation instead of
        // turning past it.
        const float f = engine::Clamp01(Curve.Evaluate(t / Duration));
        // From 0 to 360 degrees about one axis, the Euler path makes a full turn and stands at 180
        // when f is 0.5, while Slerp sees two equal orientations and does not move.
        write(UseRotationEuler ? engine::Euler(engine::Lerp(StartRotationEuler, EndRotationEuler, f))
                               : engine::Slerp(start, end, f));
        t += UseScaledTime ? engine::Time::Delta() : engine::Time::UnscaledDelta();
        co_await engine::NextFrame();
    }
    write(end);
}

void CustomScaleTween::AuthoringReset() {
    if (!TransformToTween) TransformToTween = &GetTransform();
}

void CustomScaleTween::Tween() { StartRoutine("TweenCRT", TweenCRT()); }

void CustomScaleTween::StopTween() { StopRoutine("TweenCRT"); }

engine::Routine CustomScaleTween::TweenCRT() {
    engine::Vector3 start = UseTransformScaleAsStartScale ? TransformToTween->LocalScale() : StartScale;
    // The offset is added to the start chosen above, so it applies to the transform's current
    // scale when that is the start.
    engine::Vector3 end = UseEndStartDeltaAsOffset ? start + EndScale - StartScale : EndScale;
    // Swapped only after the end is worked out. With a current scale of 2 as start, StartScale 1
    // and EndScale 1.5, the end is 2.5, and the reversed run goes from 2.5 to 2.
    if (ShouldReverse) std::swap(start, end);
    const engine::Vector3 delta = end - start;
    const auto write = [this](const engine::Vector3& scale) {
        if (engine::Transform* target = TransformToTween.Get()) target->SetLocalScale(scale);
    };
    for (float t = 0.0f; t < Duration;) {
        write(start + delta * Curve.Evaluate(t / Duration));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    write(end);
}
