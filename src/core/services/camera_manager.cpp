/*
 * Finds the scene's camera manager and converts between screen pixels and world positions with its
 * camera. Instance runs Setup on a newly found manager, which supplies the camera that the
 * conversions use without checking for it. The screen size is read from the input on each call, so
 * a resize needs no update here.
 */
#include "core/services/camera_manager.h"

#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/world/world.h"

using engine::Vector2;
using engine::Vector3;

namespace {

engine::Vector2Int ScreenSize() {
    const engine::Input& input = engine::World::Current().GetInput();
    return {input.ScreenWidth(), input.ScreenHeight()};
}

}  // namespace

DESCRIBE(CameraManager, engine::Component) {
    FIELDS(Camera, CameraTransform);
    OPERATIONS(Setup);
}

CameraManager* CameraManager::Instance() {
    if (CameraManager* cached = CachedSceneSingleton<CameraManager>()) return cached;
    CameraManager* found = engine::FindFirst<CameraManager>();
    StoreSceneSingleton(found);
    if (found) found->Setup();
    return found;
}

void CameraManager::Setup() {
    if (!Camera) Camera = engine::Camera::Main();
    // This depends on the line above, which may only now have filled Camera.
    if (!CameraTransform && Camera) CameraTransform = &Camera->GetTransform();
}

Vector3 CameraManager::ScreenToWorldPosition(const Vector3& pos) const {
    return Camera->ScreenToWorldPoint(pos, ScreenSize());
}

Vector2 CameraManager::GetHorizontalScreenBorders() const {
    const engine::Vector2Int screen = ScreenSize();
    // The orthographic size is half the view's height, so size 5 on a 1920 by 1080 screen gives h
    // = 5 * 1920 / 1080, about 8.89.
    const float h = Camera->OrthographicSize() * float(screen.x) / float(screen.y);
    return {-h, h};
}

Vector2 CameraManager::GetVerticalScreenBorders() const {
    const float s = Camera->OrthographicSize();
    return {-s, s};
}

Vector3 CameraManager::GetZ0WorldPosition(const Vector3& screenPosition) const {
    const engine::Ray ray = Camera->ScreenPointToRay(Vector2(screenPosition), ScreenSize());
    // Solves origin.z + t * direction.z = 0 for t and steps that far along the ray. From z = -10
    // with direction.z = 1, t is 10 and the point lands on z = 0.
    return ray.origin - ray.direction * (ray.origin.z / ray.direction.z);
}

Vector3 CameraManager::GetCurrentMousePositionZ0() const {
    return GetZ0WorldPosition(Vector3(engine::World::Current().GetInput().MousePosition(), 0.0f));
}
