/*
 * Picks a camera by falling back from the most specific source to any available one.
 */
#include "toolkit/camera/main_camera.h"

#include "core/services/camera_manager.h"
#include "engine/world/world.h"

engine::Camera* MainCamera() {
    if (engine::Camera* tagged = engine::Camera::Main()) return tagged;
    return engine::World::Current().FindFirst<engine::Camera>();
}

engine::Camera* GameCamera() {
    if (const CameraManager* manager = CameraManager::Instance(); manager && manager->Camera)
        return manager->Camera.Get();
    // Also reached when a manager exists but has no camera assigned.
    return MainCamera();
}
