/*
 * Finds the painter belonging to a physics body that enters the trigger and has it stamp a texture
 * at the position of _transform. TriggerEntered stores the painter it finds and Execute stamps on
 * whichever one is stored, so Execute can also be called later without a new contact.
 */
#include "geometry/painting/custom_trigger_enter_world_space_uv_painting_controller.h"

#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "geometry/painting/world_space_uv_painting_controller.h"

DESCRIBE(CustomTriggerEnterWorldSpaceUVPaintingController, engine::Component) {
    FIELDS(_executeOnTriggerEnter, _radius, _texture, _transform, _customUvPaintingController);
    OPERATIONS(Execute);
}

void CustomTriggerEnterWorldSpaceUVPaintingController::AuthoringReset() { _transform = &GetTransform(); }

void CustomTriggerEnterWorldSpaceUVPaintingController::TriggerEntered(engine::Collider& other) {
    // The search climbs from the collider to its body, then descends from there, so collider and
    // painter may sit on different branches. An entrant lacking either leaves the previously
    // stored surface in place.
    const auto* body = other.GetGameObject().GetComponentInParent<engine::Rigidbody>(true);
    if (!body) return;
    auto* surface = body->GetGameObject().GetComponentInChildren<WorldSpaceUVPaintingController>(true);
    if (!surface) return;
    _customUvPaintingController = surface;
    if (_executeOnTriggerEnter) Execute();
}

void CustomTriggerEnterWorldSpaceUVPaintingController::Execute() {
    if (!_customUvPaintingController || !_transform) return;
    _customUvPaintingController->CustomUpdateWithTextureAndRadius(_transform->Position(), _texture, _radius);
}

void CustomTriggerEnterWorldSpaceUVPaintingController::DrawOverlay(engine::Overlay& overlay) {
    if (_transform) overlay.DrawWireSphere(_transform->Position(), _radius, engine::kWhite);
}
