/*
 * Clamps each local coordinate to its own range after the frame's other updates, so the box moves
 * along with the parent.
 */
#include "toolkit/placement/clamp_local_position_controller.h"

#include "engine/math/scalar.h"
#include "engine/object/transform.h"

DESCRIBE(ClampLocalPositionController, engine::Component) { FIELDS(Transform, XRange, YRange, ZRange); }

void ClampLocalPositionController::AuthoringReset() { Transform = &GetTransform(); }

void ClampLocalPositionController::EndOfFrame() {
    const engine::Vector3 p = Transform->LocalPosition();
    // In each range x is the lower end and y the upper; equal ends pin that coordinate.
    Transform->SetLocalPosition({engine::Clamp(p.x, XRange.x, XRange.y),
                                 engine::Clamp(p.y, YRange.x, YRange.y),
                                 engine::Clamp(p.z, ZRange.x, ZRange.y)});
}
