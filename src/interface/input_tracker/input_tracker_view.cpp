/*
 * Moves a pointer graphic and swaps its pressed and unpressed images. Each frame Tick copies the
 * mouse position and button changes to the graphic unless manual control is on; code can instead
 * call SetPosition, TweenToPosition and SetPressed. A move over time runs as a routine under the
 * name "TweenCRT", and both position methods stop that routine first, so at most one tween drives
 * the graphic. A second component plays animator states for the same two gestures.
 */
#include "interface/input_tracker/input_tracker_view.h"

#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(InputTrackerView, engine::Component) {
    FIELDS(Canvas, Transform, PressedImage, UnpressedImage, IsManuallyControlled,
           IsTrackingInputMousePosition, IsChangingImagesOnButtonPress, TweenTime, TweenCurve,
           _tweenTargetPosition, OnPressed, OnReleased);
    OPERATIONS(SetPressed, SetPosition, TweenToPosition);
}

DESCRIBE(InputTrackerViewMundip, engine::Component) {
    FIELDS(_animator, _speed);
    OPERATIONS(Press, Release);
}

using engine::Vector3;

InputTrackerView* InputTrackerView::Instance() { return FindSceneSingleton<InputTrackerView>(); }

// Sets the released look directly instead of through SetPressed, so OnReleased does not fire at
// the start.
void InputTrackerView::Started() {
    PressedImage->SetIsEnabled(false);
    UnpressedImage->SetIsEnabled(true);
}

// The events fire on every call, even when the value is the same as before.
void InputTrackerView::SetPressed(bool value) {
    PressedImage->SetIsEnabled(value);
    UnpressedImage->SetIsEnabled(!value);
    if (value) {
        OnPressed.Invoke();
    } else {
        OnReleased.Invoke();
    }
}

void InputTrackerView::SetPosition(Vector3 screenSpacePosition) {
    // Without this stop, a running tween would overwrite the new position on its next step.
    StopRoutine("TweenCRT");
    Transform->SetPosition(screenSpacePosition);
}

void InputTrackerView::TweenToPosition(Vector3 screenSpacePosition) {
    StopRoutine("TweenCRT");
    _tweenTargetPosition = screenSpacePosition;
    StartRoutine("TweenCRT", TweenCRT());
}

void InputTrackerView::Tick() {
    if (IsManuallyControlled) return;
    const engine::Input& input = engine::World::Current().GetInput();
    if (IsTrackingInputMousePosition) Transform->SetPosition(Vector3(input.MousePosition(), 0.0f));
    if (!IsChangingImagesOnButtonPress) return;
    if (input.MouseButtonDown(0)) {
        SetPressed(true);
    } else if (input.MouseButtonUp(0)) {
        SetPressed(false);
    }
}

// Start and target are copied at the first step. With TweenTime 0.5 and frames of 0.2 seconds the
// curve is read at 0, 0.4 and 0.8; then t reaches 0.6 and the loop ends. A TweenTime of 0 skips
// the loop, so nothing is divided by zero and the graphic jumps to the target.
engine::Routine InputTrackerView::TweenCRT() {
    const Vector3 start = Transform->Position();
    const Vector3 target = _tweenTargetPosition;
    for (float t = 0.0f; t < TweenTime;) {
        Transform->SetPosition(engine::Lerp(start, target, TweenCurve.Evaluate(t / TweenTime)));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The loop ends before the curve is read at 1, so the exact target is set here, before
    // listeners hear that the move is over.
    Transform->SetPosition(target);
    OnTweenFinished.Invoke();
}

void InputTrackerViewMundip::Created() { _animator->SetFloat("Speed", _speed); }

void InputTrackerViewMundip::Press() { _animator->Play("Press"); }

void InputTrackerViewMundip::Release() { _animator->Play("Release"); }
