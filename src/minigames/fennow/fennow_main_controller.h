// Fennow's level controller: spawns the shark, points the camera at it, passes drag and release on, picks
// the water or grass look from the level's tags and clears the shark away.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"
#include "engine/object/scene_event.h"
#include "minigames/fennow/fennow_player_main_controller.h"

class FollowTargetTransformController;
class GameplayBehaviourInputManagerDraggable;

class FennowMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<FennowMainController>& type);

    void Setup() override;
    // Recentres the camera manager's object and destroys the shark; the flag is not read.
    void Unsetup(bool isQuittingGameplay) override;

    FennowPlayerMainController* Player() const { return _playerMainControllerInstance.Get(); }

    engine::SceneEvent<> OnWaterLevelStart;
    engine::SceneEvent<> OnNonWaterLevelStart;

private:
    void Created() override;
    void OnDragChangedDeltaFromLastMove(engine::Vector3 delta);
    void OnDragReleased();
    void OnPlayerStateChanged(FennowPlayerMainController::GameStateType state);

    engine::Ref<engine::GameObject> _playerPrefab;
    engine::Ref<FollowTargetTransformController> _followController;
    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputController;
    engine::Ref<FennowPlayerMainController> _playerMainControllerInstance;
    // The loss screen's lines, one for each way to die; the one that happened is shown.
    engine::Ref<engine::GameObject> _lostOnRockText;  // a rock met without a bite
    engine::Ref<engine::GameObject> _lostOnReefText;  // a reef's stones, which no bite clears
    engine::Ref<engine::GameObject> _lostOnCrabText;  // a crab that nipped a shark not biting
    // The win screen's lines, one for each growth the shark reached on the way; the one reached is shown.
    engine::Ref<engine::GameObject> _wonUngrownText;  // it never grew
    engine::Ref<engine::GameObject> _wonGrownText;    // it grew, not to its last stage
    engine::Ref<engine::GameObject> _wonFullText;     // it reached its last stage
};
