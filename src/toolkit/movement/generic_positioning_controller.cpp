/*
 * Runs a timed move on enabling: a routine places the object by normalized time, advances the
 * clock and reports the factor until Duration is reached. The natural end and Complete both go
 * through RaiseCompleted, so they leave the same final state and raise the same events.
 * UpdatePosition alone turns time into a place and can be overridden.
 */
#include "toolkit/movement/generic_positioning_controller.h"

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

using engine::Vector3;

DESCRIBE(GenericPositioningController, engine::Component) {
    FIELDS(IsScreenSpace, UseScaledTime, Duration, PositionLerpCurve, _currentDuration,
           OnCurrentNormalizedDurationFactorChanged, OnStarted, OnCompleted, MyTransform, MyRectTransform,
           UseStartTransform, StartRectTransform, StartTransform, StartPosition, StartPositionOffset,
           UseEndTransform, EndRectTransform, EndTransform, EndPosition, EndPositionOffset,
           UseOffsetFromStart, DeltaPositionOffset);
    OPERATIONS(Complete);
}

void GenericPositioningController::AuthoringReset() {
    MyTransform = &GetTransform();
    MyRectTransform = GetGameObject().GetComponentInChildren<engine::RectTransform>(true);
}

float GenericPositioningController::CurrentNormalizedDurationFactor() const {
    return Duration > 0.0f ? _currentDuration / Duration : 1.0f;
}

void GenericPositioningController::Enabled() {
    _currentDuration = 0.0f;
    OnCurrentNormalizedDurationFactorChanged.Invoke(0.0f);
    // The start events come before the routine is started, so listeners can still set endpoints or
    // duration for this move.
    OnStarted.Invoke();
    OnStartedWithSelfReference.Invoke(this);
    // A move left running by disabling the component alone would otherwise run beside the new one.
    StopRoutine("CRT");
    StartRoutine("CRT", MoveCRT());
}

void GenericPositioningController::Complete() {
    // Stopping the routine first keeps it from reaching its own end and raising completion a
    // second time.
    StopRoutine("CRT");
    RaiseCompleted();
}

void GenericPositioningController::RaiseCompleted() {
    // Time and position are brought to their end values before the events, so listeners find the
    // object at its destination and a factor of exactly 1.
    _currentDuration = Duration;
    UpdatePosition(1.0f);
    OnCurrentNormalizedDurationFactorChanged.Invoke(1.0f);
    OnCompleted.Invoke();
    OnCompletedWithSelfReference.Invoke(this);
}

void GenericPositioningController::UpdatePosition(float t) {
    // The endpoints are read through lambdas so that a transform reference is touched only when
    // its flag is on and its space is selected; the others may stay unset.
    const auto startPoint = [&] {
        return IsScreenSpace ? StartRectTransform->Position() : StartTransform->Position();
    };
    const auto endPoint = [&] {
        return IsScreenSpace ? EndRectTransform->Position() : EndTransform->Position();
    };
    const Vector3 from = UseStartTransform ? startPoint() + StartPositionOffset : StartPosition;
    Vector3 to = EndPosition;
    if (UseEndTransform) {
        to = endPoint() + EndPositionOffset;
    } else if (UseOffsetFromStart) {
        // The delta counts from the resolved start, offset included: a start transform at y = 1
        // with offset 1 and delta 2 ends at y = 4.
        to = from + DeltaPositionOffset;
    }
    const Vector3 position = engine::Lerp(from, to, PositionLerpCurve.Evaluate(t));
    if (IsScreenSpace) {
        MyRectTransform->SetPosition(position);
    } else {
        MyTransform->SetPosition(position);
    }
}

engine::Routine GenericPositioningController::MoveCRT() {
    // With Duration 1 and frames of 0.4 s, positions are set for 0, 0.4 and 0.8 while 0.4, 0.8 and
    // 1.2 are reported; the factor can thus pass 1 before RaiseCompleted reports 1. A Duration of
    // zero or less skips the loop and completes directly.
    while (_currentDuration < Duration) {
        UpdatePosition(_currentDuration / Duration);
        _currentDuration += UseScaledTime ? engine::Time::Delta() : engine::Time::UnscaledDelta();
        OnCurrentNormalizedDurationFactorChanged.Invoke(_currentDuration / Duration);
        co_await engine::NextFrame();
    }
    RaiseCompleted();
}
