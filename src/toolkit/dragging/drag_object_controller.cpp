/*
 * Turns pointer movement into bounded motion of a rigid body. A press records the screen position,
 * each move converts the difference from the last one into a world delta, and MoveRigidbody clamps
 * and applies it. The input component, reference transform and body must all be assigned.
 */
#include "toolkit/dragging/drag_object_controller.h"

#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"

using engine::Vector3;

DESCRIBE(DragObjectController, GameplayBehaviourBaseUpdateable) {
    FIELDS(InputDraggable, InitialPositionTransform, MinLimit, MaxLimit, DragSpeed, _lastScreenPosition,
           InputXAxisOffset, InputYAxisOffset, RigidbodyToMove, CanMove);
    OPERATIONS(MoveRigidbody);
}

void DragObjectController::Created() {
    InputDraggable->OnDragPressed.AddListener(this, &DragObjectController::OnPressed);
    InputDraggable->OnDragChangedNewPosition.AddListener(this, &DragObjectController::OnMoved);
}

void DragObjectController::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!InitialPositionTransform) return;
    // The limits may be lopsided, so the centre is offset by their midpoint: -1 to 3 on an axis
    // gives a box 4 wide, centred 1 past the reference.
    overlay.DrawWireCube(InitialPositionTransform->Position() + (MaxLimit + MinLimit) * 0.5f,
                         MaxLimit - MinLimit, overlay.CurrentColor());
}

void DragObjectController::OnPressed(Vector3 screenPosition) {
    if (CanMove) _lastScreenPosition = screenPosition;
}

void DragObjectController::OnMoved(Vector3 screenPosition) {
    if (!CanMove) return;
    const Vector3 d = screenPosition - _lastScreenPosition;
    const auto width = static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
    // At DragSpeed 5 on a screen 1000 pixels wide, a 200-pixel drag moves the body 1 unit along
    // that axis's offset vector.
    const Vector3 delta =
        InputXAxisOffset * (DragSpeed * d.x / width) + InputYAxisOffset * (d.y * DragSpeed / width);
    // Advances even when the box stops the body, so reversing the drag moves it back at once.
    _lastScreenPosition = screenPosition;
    MoveRigidbody(delta);
}

void DragObjectController::MoveRigidbody(Vector3 delta) {
    const Vector3 before = RigidbodyToMove->Position();
    const Vector3 reference = InitialPositionTransform->Position();
    const Vector3 low = reference + MinLimit;
    const Vector3 high = reference + MaxLimit;
    Vector3 target = before + delta;
    for (int axis = 0; axis < 3; ++axis) target[axis] = engine::Clamp(target[axis], low[axis], high[axis]);
    RigidbodyToMove->MovePosition(target);
    // Reports the clamped move. With a range of 1 to 3, a body at 2.8 given 0.5 stops at 3 and
    // about 0.2 is raised.
    OnPositionChanged.Invoke(target - before);
}
