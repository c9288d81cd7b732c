/*
 * Projects a world position through a camera and writes the resulting screen point to another
 * transform. Both followers override all three ticks, but only the one that matches the chosen
 * mode does the work. Apply and CustomUpdate can also be called directly, whatever the mode.
 */
#include "interface/widgets/screen_space_placement.h"

#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/world/world.h"

DESCRIBE(TransformFollowInScreenSpace, engine::Component) {
    FIELDS(TransformToFollow, TransformScreenSpace, CurrentFollowMode);
    OPERATIONS(Apply);
}

DESCRIBE(WorldSpaceAssignCamera, engine::Component) { FIELDS(Canvas); }

DESCRIBE(WorldToScreenPointPositionController, engine::Component) {
    FIELDS(SourceTransform, TargetTransform, Camera, CurrentUpdateType);
    OPERATIONS(CustomUpdate);
}

namespace {

engine::Vector3 ScreenPoint(const engine::Camera& camera, const engine::Vector3& world) {
    const engine::Input& input = engine::World::Current().GetInput();
    // The screen size is read on every call, so a resize takes effect at the next placement.
    return camera.WorldToScreenPoint(world, {input.ScreenWidth(), input.ScreenHeight()});
}

// Must covers the service only; its camera may still be null, which Apply checks for itself.
engine::Camera* ServiceCamera() { return Must(CameraManager::Instance()).Camera.Get(); }

}  // namespace

void TransformFollowInScreenSpace::Apply() {
    // The camera is asked for each time, so a change of the service's camera is followed at once,
    // unlike in CustomUpdate.
    TransformScreenSpace->SetPosition(ScreenPoint(Must(ServiceCamera()), TransformToFollow->Position()));
}

void TransformFollowInScreenSpace::Tick() {
    if (CurrentFollowMode == FollowMode::Update) Apply();
}

void TransformFollowInScreenSpace::LateTick() {
    if (CurrentFollowMode == FollowMode::LateUpdate) Apply();
}

void TransformFollowInScreenSpace::PhysicsTick() {
    if (CurrentFollowMode == FollowMode::FixedUpdate) Apply();
}

void WorldSpaceAssignCamera::Enabled() {
    // A camera that was already assigned stays.
    if (!Canvas->GetCamera()) Canvas->SetCamera(ServiceCamera());
}

void WorldToScreenPointPositionController::CustomUpdate() {
    // Looked up again only if the reference reads empty, as after the kept camera is destroyed.
    if (!Camera) Camera = ServiceCamera();
    if (SourceTransform && TargetTransform)
        TargetTransform->SetPosition(ScreenPoint(*Camera, SourceTransform->Position()));
}

void WorldToScreenPointPositionController::Tick() {
    if (CurrentUpdateType == UpdateType::Normal) CustomUpdate();
}

void WorldToScreenPointPositionController::LateTick() {
    if (CurrentUpdateType == UpdateType::Late) CustomUpdate();
}

void WorldToScreenPointPositionController::PhysicsTick() {
    if (CurrentUpdateType == UpdateType::Fixed) CustomUpdate();
}
