/*
 * Samples TrackingTransform on the tick chosen by UseLateUpdate and appends a point to CLR once it
 * has moved far enough. _lastPosition must match the newest sampled point, so Clear resets it
 * along with the line.
 */
#include "geometry/lines/custom_line_renderer_trail_controller.h"

#include "engine/object/game_object.h"

using engine::Vector3;

DESCRIBE(CustomLineRendererTrailController, engine::Component) {
    FIELDS(ShouldExecuteInEditMode, TrackingTransform, CLR, MinDistance, _lastPosition,
           VertexLimitBeforeClear, VertexLimitToClearTo, UseRight, UseLateUpdate, UseCustomYPosition,
           CustomYPosition);
    OPERATIONS(Clear);
}

void CustomLineRendererTrailController::AuthoringReset() {
    CLR = GetComponent<CustomLineRenderer>();
    TrackingTransform = &GetTransform();
}

Vector3 CustomLineRendererTrailController::TrackedPosition() const {
    Vector3 p = TrackingTransform->Position();
    if (UseCustomYPosition) p.y = CustomYPosition;
    return p;
}

void CustomLineRendererTrailController::Clear() {
    CLR->Clear();
    _lastPosition = TrackedPosition();
}

void CustomLineRendererTrailController::Started() { Clear(); }

void CustomLineRendererTrailController::LateTick() {
    if (UseLateUpdate) Step();
}

void CustomLineRendererTrailController::PhysicsTick() {
    if (!UseLateUpdate) Step();
}

void CustomLineRendererTrailController::Step() {
    const Vector3 p = TrackedPosition();
    // Compares squared lengths to avoid a square root: with MinDistance 0.1, a move of (0.06, 0,
    // 0.07) gives 0.0085 < 0.01 and adds nothing.
    if (engine::SqrMagnitude(p - _lastPosition) < MinDistance * MinDistance) return;
    if (UseRight)
        CLR->AddPosition(p, TrackingTransform->Right());
    else
        CLR->AddPosition(p);
    _lastPosition = p;
    // Trimming well below the limit makes it rare: with 256 and 128, the 257th point triggers it,
    // then 129 more points must arrive before the next.
    if (CLR->PositionCount() > VertexLimitBeforeClear) CLR->ClearToLastCount(VertexLimitToClearTo);
}
