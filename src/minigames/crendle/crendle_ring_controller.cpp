/*
 * Each frame turns the ring about its own up axis by the change in input since LastValue: from 30
 * to 42 adds 12 degrees to whatever rotation it has.
 */
#include "minigames/crendle/crendle_ring_controller.h"

#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "toolkit/input/horizontal_position_input.h"

DESCRIBE(CrendleRingController, engine::Component) { FIELDS(Input, LastValue, TransformToRotate); }

void CrendleRingController::LateTick() {
    const float value = Input->CurrentValue;
    if (value == LastValue) return;
    TransformToRotate->SetRotation(TransformToRotate->Rotation() *
                                   engine::AngleAxis(value - LastValue, engine::kUp));
    LastValue = value;
}
