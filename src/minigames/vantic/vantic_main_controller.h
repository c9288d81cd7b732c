// Vantic's level controller: spawns the swarm player, points the camera at it, passes the drag on and clears
// the player away.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"

class FollowTargetTransformController;
class GameplayBehaviourInputManagerDraggable;
class VanticPlayerMainController;

class VanticMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<VanticMainController>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void OnDragChangedDeltaFromLastMove(engine::Vector3 delta);

    VanticPlayerMainController* Player() const { return _playerMainControllerInstance.Get(); }

private:
    void Created() override;

    engine::Ref<engine::GameObject> _playerPrefab;
    engine::Ref<FollowTargetTransformController> _followController;
    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputController;
    engine::Ref<VanticPlayerMainController> _playerMainControllerInstance;
};
