// The Zorbel player's load: its polarity, the counted pieces, which attach point a piece goes to, the steal
// by a magnet and dropping everything.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "core/events/scene_events.h"
#include "engine/object/component.h"
#include "minigames/zorbel/zorbel_player_attach_point_controller.h"

class GenericStraightRunnerMovementController;
class IZorbelMagnetController;
class ZorbelPickupController;
class ZorbelPlayerMainController;

class ZorbelPlayerPickupController : public engine::Component {
public:
    enum class AttachPointSelectionType { Sequential = 0, Random = 1, SideTypeBased = 2 };
    FRIEND_ENUM_NAMES(AttachPointSelectionType, Sequential, Random, SideTypeBased)

    static void Describe(engine::Type<ZorbelPlayerPickupController>& type);

    // Only while the player runs: chooses a point and flies the piece onto the top of its stack.
    void AddPickup(ZorbelPickupController& pickup);
    // A steal: a random non-empty point gives its top piece to the magnet; nothing when all are empty.
    void RemovePickup(IZorbelMagnetController& magnet);
    // Every stacked piece falls off; the size stays as it was, since no removal is announced.
    void DropAllPickups();
    void OnAttachComplete(ZorbelPickupController& pickup);

    bool IsPositive() const { return _isPositive; }
    // Announces the polarity also when it is unchanged.
    void SetIsPositive(bool value);
    int CurrentPickupCount() const { return _currentPickupCount; }
    void SetCurrentPickupCount(int value);
    const std::vector<engine::Ref<ZorbelPlayerAttachPointController>>& AttachPoints() const {
        return _attachPointList;
    }

    SafeEvent<int> OnPickupCountChanged;
    engine::SceneEvent<> OnAttachLeft;
    engine::SceneEvent<> OnAttachRight;
    engine::SceneEvent<> OnAttachBack;
    engine::SceneEvent<> OnAddPickup;
    engine::SceneEvent<> OnRemovePickup;
    SceneEventBool OnPolarityChanged;

private:
    ZorbelPlayerAttachPointController* ChoosePoint(const ZorbelPickupController& pickup);

    AttachPointSelectionType _selectionType = AttachPointSelectionType::SideTypeBased;
    engine::Ref<ZorbelPlayerMainController> _mainController;
    engine::Ref<GenericStraightRunnerMovementController> _movementController;
    std::vector<engine::Ref<ZorbelPlayerAttachPointController>> _attachPointList;
    bool _isPositive = true;
    int _currentPickupCount = 0;
};
