/*
 * Four independent components that compute a position or scale from something measured: the number
 * of active members, a ray's hit distance, the camera's size or a screen point. They differ in
 * when they run: the row only when Refresh is called, the camera scale once at start, the ray
 * length each physics step and the plane position each frame.
 */
#include "toolkit/transform/transform_layout.h"

#include "engine/input/input.h"
#include "engine/math/geometry.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_service.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"
#include "toolkit/camera/main_camera.h"

using engine::Vector3;

DESCRIBE(LocalSpacePositionGroupController, engine::Component) {
    FIELDS(_centerPositionTransform, _localSpaceOffset, _transformList);
    OPERATIONS(Refresh);
}

// The active members are gathered first because their count fixes where the row starts. Three
// members with an offset of 0.3 around 0 land at -0.3, 0 and 0.3; two land at -0.15 and 0.15. With
// none the loop does not run.
void LocalSpacePositionGroupController::Refresh() {
    std::vector<engine::Transform*> active;
    for (const auto& member : _transformList) {
        if (member && member->GetGameObject().ActiveSelf()) active.push_back(member.Get());
    }
    const float n = static_cast<float>(active.size());
    const Vector3 start = _centerPositionTransform->LocalPosition() - (n - 1.0f) * 0.5f * _localSpaceOffset;
    for (size_t i = 0; i < active.size(); ++i)
        active[i]->SetLocalPosition(start + static_cast<float>(i) * _localSpaceOffset);
}

DESCRIBE(ScaleObjectRaycastWorld, engine::Component) {
    FIELDS(UseEditMode, CastTransform, ScaleTransform, MaxDrawDistance, InvertPointOrder, Mask,
           MaxCastDistance, TriggerQueryMode, CastDistanceLengthScale, CastDistanceLengthOffset);
}

void ScaleObjectRaycastWorld::AuthoringReset() {
    CastTransform = &GetTransform();
    ScaleTransform = &GetTransform();
}

void ScaleObjectRaycastWorld::PhysicsTick() {
    const auto hit = engine::PhysicsService::Current().Physics().Raycast(
        CastTransform->Position(), CastTransform->Forward(), MaxCastDistance, {Mask, TriggerQueryMode});
    // Only z is replaced, so the object's width and height survive. A hit at 4 with a length scale
    // of 0.5 and an offset of 1 gives z = 3.
    Vector3 scale = ScaleTransform->LocalScale();
    // A miss is the bare cast length, neither scaled nor offset.
    scale.z = hit ? CastDistanceLengthScale * hit->distance + CastDistanceLengthOffset : MaxCastDistance;
    ScaleTransform->SetLocalScale(scale);
}

DESCRIBE(ScaleTransformByCameraOrthoSize, engine::Component) {
    FIELDS(TransformToScale, ReferenceOrthoSizeForDefaultScale);
}

void ScaleTransformByCameraOrthoSize::Started() {
    const engine::Camera* camera = GameCamera();
    // The reference is a divisor, so zero leaves the scale as authored.
    if (!camera || ReferenceOrthoSizeForDefaultScale == 0.0f) return;
    // Multiplies the scale already there: a camera size of 10 against a reference of 20 halves it.
    // Later changes of the camera's size are not followed.
    TransformToScale->SetLocalScale(TransformToScale->LocalScale() * camera->OrthographicSize() /
                                    ReferenceOrthoSizeForDefaultScale);
}

DESCRIBE(ScreenPointToWorldPlanePositionController, engine::Component) {
    FIELDS(RootTransform, TargetTransform, SourceRectTransform);
}

void ScreenPointToWorldPlanePositionController::AuthoringReset() { TargetTransform = &GetTransform(); }

void ScreenPointToWorldPlanePositionController::Tick() {
    if (!RootTransform || !SourceRectTransform) return;
    const engine::Camera* camera = GameCamera();
    if (!camera) return;
    const Vector3 p = RootTransform->Position();
    // The root, a point above it and a point to the camera's right span the plane, so it stays
    // vertical and turns with the camera.
    const engine::Plane plane(p, p + engine::kUp, p + camera->GetTransform().Right());
    const Vector3 pixel = SourceRectTransform->Position();
    engine::Input& input = engine::World::Current().GetInput();
    const engine::Ray ray =
        camera->ScreenPointToRay({pixel.x, pixel.y}, {input.ScreenWidth(), input.ScreenHeight()});
    // Behind the camera counts too; a parallel ray leaves the target at the ray's origin.
    float distance = 0.0f;
    plane.Raycast(ray, distance);
    TargetTransform->SetPosition(ray.origin + ray.direction * distance);
}
