/*
 * Turns a drag with mouse button 0 into movement in world units. Each frame the cursor's camera
 * ray is crossed with the plane z = 0, and the step from the previous crossing, times Speed, goes
 * to the target. The target is resolved in Created, so a behaviour assigned after that is not
 * picked up.
 */
#include "toolkit/dragging/proxy_movable_mouse_input_controller.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/world/world.h"
#include "toolkit/dragging/camera_ray.h"

using engine::Vector3;

DESCRIBE(ProxyMovableMouseInputController, GameplayBehaviourBaseUpdateable) {
    FIELDS(IProxyMovableBehaviour, Speed, _lastWorldPosition);
}

namespace {

std::optional<Vector3> Z0Point(engine::Vector2 screenPosition) {
    const engine::Ray ray = CameraRayThrough(screenPosition);
    if (ray.direction.z == 0.0f) return std::nullopt;
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

}  // namespace

void ProxyMovableMouseInputController::Created() {
    engine::Component* behaviour = IProxyMovableBehaviour.Get();
    _iProxyMovable = dynamic_cast<IProxyMovable*>(behaviour) ? behaviour : nullptr;
}

void ProxyMovableMouseInputController::CustomUpdate() {
    const engine::Input& input = engine::World::Current().GetInput();
    if (input.MouseButtonDown(0)) {
        // A press only sets the anchor; otherwise the first step would jump from where the last
        // drag ended.
        if (const auto w = Z0Point(input.MousePosition())) _lastWorldPosition = *w;
    } else if (input.MouseButton(0)) {
        const auto w = Z0Point(input.MousePosition());
        if (!w) return;
        const Vector3 moved = (*w - _lastWorldPosition) * Speed;
        // The anchor stays unscaled, so Speed affects each step once: from x = 1 to 1.5 at Speed 2
        // sends 1.
        _lastWorldPosition = *w;
        if (auto* target = dynamic_cast<IProxyMovable*>(_iProxyMovable.Get()))
            target->MoveBy({moved.x, moved.y});
    }
}
