// Drubbet's level controller: spawns the flying player, points the camera at it, passes the drag on and
// clears the player away.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"

class DrubbetPlayerMainController;
class FollowTargetTransformController;
class GameplayBehaviourInputManagerDraggable;

class DrubbetMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<DrubbetMainController>& type);

    // Also shows the progress bar again, which the last finish hid.
    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void OnDragChangedDeltaFromLastMove(engine::Vector3 delta);

    DrubbetPlayerMainController* Player() const { return _playerMainControllerInstance.Get(); }

private:
    void Created() override;

    engine::Ref<engine::GameObject> _playerPrefab;
    engine::Ref<FollowTargetTransformController> _followController;
    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputController;
    engine::Ref<DrubbetPlayerMainController> _playerMainControllerInstance;
};
