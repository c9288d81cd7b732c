/*
 * Both components cast a ray on each physics tick and rewrite their line as exactly two points,
 * falling back to MaxCastDistance when nothing is hit. They differ in the space they write: one
 * stores the ray's origin and end, the other only a length along z, leaving placement to the
 * line's transform.
 */
#include "geometry/lines/line_renderer_raycast.h"

#include "engine/object/game_object.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody.h"

using engine::Vector3;

DESCRIBE(LineRendererRaycastDraw, engine::Component) {
    FIELDS(UseEditMode, CastTransform, LR, MaxDrawDistance, InvertPointOrder, UseCustomCastVector,
           CustomCastVector, Mask, MaxCastDistance, TriggerQueryMode);
}

DESCRIBE(LineRendererRaycastWorld, engine::Component) {
    FIELDS(UseEditMode, CastTransform, LR, MaxDrawDistance, InvertPointOrder, Mask, MaxCastDistance,
           TriggerQueryMode, CastDistanceLengthOffset);
    OPERATIONS(CustomUpdate);
}

void LineRendererRaycastDraw::AuthoringReset() {
    LR = GetComponent<engine::LineRenderer>();
    CastTransform = &GetTransform();
}

void LineRendererRaycastWorld::AuthoringReset() {
    LR = GetComponent<engine::LineRenderer>();
    CastTransform = &GetTransform();
}

void LineRendererRaycastDraw::PhysicsTick() {
    const Vector3 origin = CastTransform->Position();
    // A custom vector is used as given, so on a miss the line is MaxCastDistance long when the
    // vector has length 1.
    const Vector3 direction = UseCustomCastVector ? CustomCastVector : CastTransform->Right();
    const auto hit = engine::PhysicsService::Current().Physics().Raycast(origin, direction, MaxCastDistance,
                                                                         {Mask, TriggerQueryMode});
    auto& positions = LR->Positions();
    positions.resize(2);
    // Inverting swaps the slots, so the line starts at the far end and finishes at the origin.
    positions[InvertPointOrder ? 1 : 0] = origin;
    positions[InvertPointOrder ? 0 : 1] = hit ? hit->point : origin + direction * MaxCastDistance;
}

void LineRendererRaycastWorld::CustomUpdate() {
    const auto hit = engine::PhysicsService::Current().Physics().Raycast(
        CastTransform->Position(), CastTransform->Forward(), MaxCastDistance, {Mask, TriggerQueryMode});
    auto& positions = LR->Positions();
    positions.resize(2);
    positions[0] = Vector3(0.0f);
    // The offset applies to hits only: a hit at 7 with offset -0.5 ends the line at z = 6.5, while
    // a miss ends at MaxCastDistance. The line overlays the ray when its transform shares the cast
    // transform's position and facing.
    positions[1] = Vector3(0.0f, 0.0f, hit ? hit->distance + CastDistanceLengthOffset : MaxCastDistance);
}
