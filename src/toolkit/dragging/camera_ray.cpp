/*
 * Converts a screen point into a world ray, reading the screen size on each call so that a resized
 * window is followed.
 */
#include "toolkit/dragging/camera_ray.h"

#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/world/world.h"

engine::Ray CameraRayThrough(engine::Vector2 screenPosition) {
    const engine::Input& input = engine::World::Current().GetInput();
    return Must(CameraManager::Instance())
        .Camera->ScreenPointToRay(screenPosition, {input.ScreenWidth(), input.ScreenHeight()});
}
