#include "toolkit/camera/main_camera.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"

engine::Camera* MainCamera() {
    engine::World& world = engine::World::Current();
    for (engine::GameObject* tagged : world.FindObjectsWithTag("MainCamera")) {
        if (auto* camera = tagged->GetComponent<engine::Camera>(); camera && camera->IsActiveAndEnabled())
            return camera;
    }
    return world.FindFirst<engine::Camera>();
}
