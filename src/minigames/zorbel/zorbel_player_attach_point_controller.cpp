/*
 * Keeps the pieces of one attach point as a stack whose back is the top, so the list's length
 * gives both the load and the offset for the next piece. The pickup controller adds a piece when
 * its flight starts, not when it lands. An entry may outlive its piece, so each reader tests the
 * reference.
 */
#include "minigames/zorbel/zorbel_player_attach_point_controller.h"

#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"
#include "minigames/zorbel/zorbel_pickup_controller.h"

DESCRIBE(ZorbelPlayerAttachPointController, engine::Component) {
    FIELDS(_pointType, _myTransform, _localOffsetPerPickup, _pickupList, _gizmosDebugCount, _gizmosColor,
           _gizmosCubeSize);
}

void ZorbelPlayerAttachPointController::AuthoringReset() { _myTransform = &GetTransform(); }

void ZorbelPlayerAttachPointController::AddPickup(ZorbelPickupController& pickup) {
    _pickupList.emplace_back(pickup);
}

// Null can also mean that the top piece no longer exists; its entry is still taken off.
ZorbelPickupController* ZorbelPlayerAttachPointController::RemovePickup() {
    if (_pickupList.empty()) return nullptr;
    ZorbelPickupController* top = _pickupList.back().Get();
    _pickupList.pop_back();
    return top;
}

void ZorbelPlayerAttachPointController::DropAllPickups() {
    while (!_pickupList.empty()) {
        if (ZorbelPickupController* pickup = _pickupList.back().Get()) pickup->Drop();
        _pickupList.pop_back();
    }
}

void ZorbelPlayerAttachPointController::Destroyed() {
    for (const auto& pickup : _pickupList)
        if (ZorbelPickupController* piece = pickup.Get()) engine::Destroy(&piece->GetGameObject());
}

void ZorbelPlayerAttachPointController::DrawOverlay(engine::Overlay& overlay) {
    engine::Transform* point = _myTransform.Get();
    if (!point) return;
    // The local step is turned into world space once. On an unrotated point with the defaults, the
    // five cubes sit 0, 0.25, 0.5, 0.75 and 1.0 above it.
    const engine::Vector3 step = point->TransformDirection(_localOffsetPerPickup);
    for (int i = 0; i < _gizmosDebugCount; ++i) {
        const engine::Vector3 at = point->Position() + step * static_cast<float>(i);
        overlay.DrawWireCube(at, _gizmosCubeSize, _gizmosColor);
        if (i > 0) overlay.DrawLine(at - step, at, _gizmosColor);
    }
}
