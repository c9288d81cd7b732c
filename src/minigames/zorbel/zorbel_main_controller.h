// Zorbel's level controller: picks and spawns the level's player, points the camera at it, passes the drag on
// and clears the player away.
#pragma once

#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"

class FollowTargetTransformController;
class GameplayBehaviourInputManagerDraggable;
class ZorbelPlayerMainController;

class ZorbelMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<ZorbelMainController>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void OnDragChangedDeltaFromLastMove(engine::Vector3 delta);

    ZorbelPlayerMainController* Player() const { return _playerMainControllerInstance.Get(); }

private:
    void Created() override;

    std::vector<engine::Ref<engine::GameObject>> _playerPrefabList;
    engine::Ref<FollowTargetTransformController> _followController;
    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputController;
    engine::Ref<ZorbelPlayerMainController> _playerMainControllerInstance;
};
