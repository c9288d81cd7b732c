#include "toolkit/camera/main_camera.h"

#include "engine/object/world.h"

engine::Camera* MainCamera() {
    if (engine::Camera* tagged = engine::Camera::Main()) return tagged;
    return engine::World::Current().FindFirst<engine::Camera>();
}
