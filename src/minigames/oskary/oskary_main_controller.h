// Oskary's level controller: spawns the swordsman, points the camera at him, passes the drag on and clears
// him away.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"

class FollowTargetTransformController;
class GameplayBehaviourInputManagerDraggable;
class OskaryPlayerMainController;

class OskaryMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<OskaryMainController>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void OnDragChangedDeltaFromLastMove(engine::Vector3 delta);

    OskaryPlayerMainController* Player() const { return _playerMainControllerInstance.Get(); }

private:
    void Created() override;

    engine::Ref<engine::GameObject> _playerPrefab;
    engine::Ref<FollowTargetTransformController> _followController;
    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputController;
    engine::Ref<OskaryPlayerMainController> _playerMainControllerInstance;
};
