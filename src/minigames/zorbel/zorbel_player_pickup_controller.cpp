/*
 * Moves pieces between the player's attach points, the ground and magnets. A counted piece raises
 * the count and takes its place in a stack as soon as its flight starts, while OnAddPickup waits
 * for the landing. A piece that does not count joins no stack, and its landing sheds the whole
 * load. The count and the stacks are separate records, so each path that changes one must change
 * the other.
 */
#include "minigames/zorbel/zorbel_player_pickup_controller.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/zorbel/izorbel_magnet_controller.h"
#include "minigames/zorbel/zorbel_pickup_controller.h"
#include "minigames/zorbel/zorbel_player_main_controller.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

DESCRIBE(ZorbelPlayerPickupController, engine::Component) {
    FIELDS(_selectionType, _mainController, _movementController, _attachPointList, _isPositive,
           _currentPickupCount, OnAttachLeft, OnAttachRight, OnAttachBack, OnAddPickup, OnRemovePickup,
           OnPolarityChanged);
    OPERATIONS(SetIsPositive, DropAllPickups);
}

void ZorbelPlayerPickupController::SetIsPositive(bool value) {
    _isPositive = value;
    OnPolarityChanged.Invoke(value);
}

void ZorbelPlayerPickupController::SetCurrentPickupCount(int value) {
    _currentPickupCount = value;
    OnPickupCountChanged.Invoke(value);
}

ZorbelPlayerAttachPointController* ZorbelPlayerPickupController::ChoosePoint(
    const ZorbelPickupController& pickup) {
    auto& random = engine::World::Current().GetRandom();
    std::vector<ZorbelPlayerAttachPointController*> points;
    // Unset or destroyed points are left out first, so the indexes below run over usable points
    // only.
    for (const auto& point : _attachPointList)
        if (point) points.push_back(point.Get());
    switch (_selectionType) {
        case AttachPointSelectionType::SideTypeBased: {
            // A piece to the left of the player may go to Left or Center points, otherwise to
            // Right or Center ones; an equal x counts as from the right.
            const bool fromLeft =
                pickup.GetTransform().Position().x < _movementController->GetTransform().Position().x;
            const ZorbelAttachPointType farSide =
                fromLeft ? ZorbelAttachPointType::Right : ZorbelAttachPointType::Left;
            std::erase_if(points, [farSide](auto* point) { return point->PointType() == farSide; });
            if (points.empty()) break;
            // The least loaded of the remaining points wins, with a random pick among ties. For a
            // piece from the left with Left holding 2 and Center 1, Center takes it, even if Right
            // is empty.
            const int fewest = (*std::min_element(points.begin(), points.end(), [](auto* a, auto* b) {
                                   return a->CurrentPickupCount() < b->CurrentPickupCount();
                               }))->CurrentPickupCount();
            std::erase_if(points, [fewest](auto* point) { return point->CurrentPickupCount() != fewest; });
            return points[random.Range(0, static_cast<int>(points.size()))];
        }
        case AttachPointSelectionType::Random:
            if (points.empty()) break;
            return points[random.Range(0, static_cast<int>(points.size()))];
        case AttachPointSelectionType::Sequential:
            if (points.empty()) break;
            // AddPickup chooses the point before it raises the count, so the first piece goes to
            // index 0; with three points, the fourth is back at 0. Pieces that do not count do not
            // advance the turn.
            return points[_currentPickupCount % static_cast<int>(points.size())];
    }
    return nullptr;
}

void ZorbelPlayerPickupController::AddPickup(ZorbelPickupController& pickup) {
    if (_mainController->CurrentGameState() != ZorbelPlayerMainController::GameStateType::Running) return;
    ZorbelPlayerAttachPointController* point = ChoosePoint(pickup);
    if (!point) {
        engine::Log::Error("No attach point can take a piece from this side", this);
        return;
    }
    if (pickup.CountAsPickup()) SetCurrentPickupCount(_currentPickupCount + 1);
    // The player may be gone, or on its way out with the level, when a piece lands on its magnet.
    const engine::Ref<ZorbelPlayerPickupController> self(this);
    // The offset is read while the piece is not yet in the stack. With two pieces stacked and a
    // step of 0.25 it flies to 0.5, and the next one gets 0.75 even if this one is still in the
    // air. Adding it to the point before this call would leave a gap of one step.
    pickup.Attach(*point->Transform(), point->CurrentOffset(), false, false, point->PointType(),
                  [self](ZorbelPickupController& landed) {
                      ZorbelPlayerPickupController* player = self.Get();
                      if (player && !player->IsDestroying()) player->OnAttachComplete(landed);
                  });
    if (pickup.CountAsPickup()) point->AddPickup(pickup);
}

void ZorbelPlayerPickupController::OnAttachComplete(ZorbelPickupController& pickup) {
    switch (pickup.AttachPointType()) {
        case ZorbelAttachPointType::Right:
            OnAttachRight.Invoke();
            break;
        case ZorbelAttachPointType::Center:
            OnAttachBack.Invoke();
            break;
        case ZorbelAttachPointType::Left:
            OnAttachLeft.Invoke();
            break;
    }
    if (pickup.CountAsPickup()) {
        OnAddPickup.Invoke();
    } else {
        // The landed piece is in no stack, so this drop does not include it.
        DropAllPickups();
    }
}

void ZorbelPlayerPickupController::RemovePickup(IZorbelMagnetController& magnet) {
    std::vector<ZorbelPlayerAttachPointController*> loaded;
    for (const auto& point : _attachPointList)
        if (point && point->CurrentPickupCount() > 0) loaded.push_back(point.Get());
    if (loaded.empty()) return;
    ZorbelPlayerAttachPointController* point =
        loaded[engine::World::Current().GetRandom().Range(0, static_cast<int>(loaded.size()))];
    ZorbelPickupController* pickup = point->RemovePickup();
    if (pickup) {
        // This overload keeps the earlier callback, so a piece stolen in mid-flight still reports
        // to OnAttachComplete when it reaches the magnet.
        if (engine::Transform* target = magnet.GetAttachTransform(pickup->GetTransform().Position()))
            pickup->Attach(*target, engine::Vector3{0.0f}, true, true);
    }
    // The stack entry is already gone, so the count follows even when the piece no longer exists
    // or the magnet offers no target.
    SetCurrentPickupCount(_currentPickupCount - 1);
    OnRemovePickup.Invoke();
}

void ZorbelPlayerPickupController::DropAllPickups() {
    for (const auto& point : _attachPointList)
        if (point) point->DropAllPickups();
    // Matches the emptied stacks, and makes sequential choice start again at the first point.
    SetCurrentPickupCount(0);
}
