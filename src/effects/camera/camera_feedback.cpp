/*
 * Turns drags into camera moves and speed into field of view. A drag is projected onto a plane,
 * and the gap between the two hits shifts the camera transform. For speed, Enabled picks the
 * camera and reads the range; Setup lets PhysicsTick ease the view, and Unsetup stops it and
 * restores the default at once.
 */
#include "effects/camera/camera_feedback.h"

#include <cmath>

#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(CameraDragPanController, engine::Component) {
    FIELDS(_cameraTransform, _dragFactor, _panMode, _cameraLimitsMin, _cameraLimitsMax);
}

namespace {

// Where the ray meets the plane whose `axis` coordinate is 0; none for a ray parallel to it.
std::optional<engine::Vector3> OnPlane(const engine::Ray& ray, int axis) {
    // From height 10 with a direction of -0.5, 10 / -0.5 = -20, and subtracting -20 directions
    // brings the height to 0.
    const float along = ray.direction[axis];
    if (std::abs(along) < 1e-6f) return std::nullopt;
    return ray.origin - ray.direction * (ray.origin[axis] / along);
}

}  // namespace

void CameraDragPanController::Drag(engine::Vector3 lastPos, engine::Vector3 currentPos) {
    CameraManager& cameras = Must(CameraManager::Instance());
    const engine::Camera& camera = *cameras.Camera;
    const auto& input = engine::World::Current().GetInput();
    const engine::Vector2Int screen{input.ScreenWidth(), input.ScreenHeight()};
    const int axis = _panMode == PanModeType::XY ? 2 : _panMode == PanModeType::XZ ? 1 : 0;
    const auto last = OnPlane(camera.ScreenPointToRay({lastPos.x, lastPos.y}, screen), axis);
    const auto current = OnPlane(camera.ScreenPointToRay({currentPos.x, currentPos.y}, screen), axis);
    // A ray along the plane would move the camera to infinity.
    if (!last || !current) return;
    // Both hits use the pose before the move. The camera goes against the drag: hits at x = 2,
    // then x = 3, shift it by -1 at factor 1.
    const engine::Vector3 moved = _cameraTransform->Position() + _dragFactor * (*last - *current);
    _cameraTransform->SetPosition(glm::clamp(moved, _cameraLimitsMin, _cameraLimitsMax));
}

DESCRIBE(FovSpeedEntityMono, engine::Component) {}

DESCRIBE(CameraFovBySpeed, GameplayBehaviourBase) {
    FIELDS(FovCamera, DefaultFov, MaxFov, TargetFov, FovLerpSpeed, CacheFovSpeedRangeFromEntity,
           StartFovSpeed, MaxFovSpeed, FovSpeedEntity, CanUpdate);
    OPERATIONS(UpdateFov);
}

void CameraFovBySpeed::Enabled() {
    if (!FovCamera) FovCamera = engine::Camera::Main();
    StartFovSpeed = FovSpeedEntity->GetFovMinSpeed();
    MaxFovSpeed = FovSpeedEntity->GetFovMaxSpeed();
    TargetFov = DefaultFov;
}

void CameraFovBySpeed::Setup() {
    CanUpdate = true;
    ShowDefaultFov();
}

void CameraFovBySpeed::Unsetup(bool /*isQuittingGameplay*/) {
    CanUpdate = false;
    ShowDefaultFov();
}

void CameraFovBySpeed::ShowDefaultFov() {
    TargetFov = DefaultFov;
    FovCamera->SetFieldOfView(DefaultFov);
}

void CameraFovBySpeed::PhysicsTick() {
    if (CanUpdate) UpdateFov();
}

void CameraFovBySpeed::UpdateFov() {
    const float speed = FovSpeedEntity->GetFovCurrentSpeed();
    const float range = MaxFovSpeed - StartFovSpeed;
    // An empty range would divide by zero, so it keeps the default view. With speeds 1 to 10, a
    // speed of 5.5 gives 0.5, and views 60 to 75 then give 67.5.
    const float u = range == 0.0f ? 0.0f : glm::clamp((speed - StartFovSpeed) / range, 0.0f, 1.0f);
    TargetFov = DefaultFov + (MaxFov - DefaultFov) * u;
    const float fov = FovCamera->FieldOfView();
    if (TargetFov == fov) return;
    // A step of 0.02 at lerp speed 5 closes a tenth of the gap, 60 to 60.75 for a target of 67.5.
    // The cap at 1 stops a long step from overshooting.
    FovCamera->SetFieldOfView(glm::mix(fov, TargetFov, std::min(engine::Time::Delta() * FovLerpSpeed, 1.0f)));
}

DESCRIBE(CameraCustomFollowController, GameplayBehaviourBase) {}
