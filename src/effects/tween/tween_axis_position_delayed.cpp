/*
 * Drives a transform to and fro between a captured position and that position plus CurrentAxis
 * times Offset. Enabled records the origin and the direction, then starts the endless CRT;
 * Disabled stops it and may put the origin back. SetPosition decides between local and world space
 * for the writes, by the same flag that Enabled uses for the capture.
 */
#include "effects/tween/tween_axis_position_delayed.h"

#include "engine/object/world_time.h"

DESCRIBE(TweenAxisPositionDelayed, engine::Component) {
    FIELDS(TargetTransform, InitialPosition, Axis, Offset, Curve, DurationForward, DurationForwardWait,
           DurationBackward, DurationBackwardWait, UseLocalPosition, UseLocalDirection, ResetOnDisable,
           CurrentAxis);
    OPERATIONS(SetPosition);
}

void TweenAxisPositionDelayed::SetPosition(const engine::Vector3& p) {
    if (UseLocalPosition) {
        TargetTransform->SetLocalPosition(p);
    } else {
        TargetTransform->SetPosition(p);
    }
}

void TweenAxisPositionDelayed::Enabled() {
    InitialPosition = UseLocalPosition ? TargetTransform->LocalPosition() : TargetTransform->Position();
    // Worked out once per enable, so turning the target later does not bend the path. Axis is not
    // normalised: (0, 2, 0) with Offset 5 travels 10 units.
    CurrentAxis = UseLocalDirection ? Axis.x * TargetTransform->Right() + Axis.y * TargetTransform->Up() +
                                          Axis.z * TargetTransform->Forward()
                                    : Axis;
    StartRoutine("CRT", CRT());
}

void TweenAxisPositionDelayed::Disabled() {
    StopRoutine("CRT");
    if (ResetOnDisable) SetPosition(InitialPosition);
}

void TweenAxisPositionDelayed::AuthoringReset() {
    if (!TargetTransform) TargetTransform = &GetTransform();
}

engine::Routine TweenAxisPositionDelayed::CRT() {
    while (true) {
        // Taken anew each round, so a changed Offset shows from the next trip out.
        const engine::Vector3 o = CurrentAxis * Offset;
        for (float t = 0.0f; t < DurationForward; t += engine::Time::Delta()) {
            SetPosition(InitialPosition + o * Curve.Evaluate(t / DurationForward));
            co_await engine::NextFrame();
        }
        // Lands exactly on the far end, whatever value the last frame or the curve stopped at.
        SetPosition(InitialPosition + o);
        co_await engine::Seconds(DurationForwardWait);
        for (float t = 0.0f; t < DurationBackward; t += engine::Time::Delta()) {
            // The way back reads the same curve from 1 down to 0: a quarter of the way through, it
            // is read at 0.75.
            SetPosition(InitialPosition + o * Curve.Evaluate(1.0f - t / DurationBackward));
            co_await engine::NextFrame();
        }
        SetPosition(InitialPosition);
        co_await engine::Seconds(DurationBackwardWait);
    }
}
