// Plimsy's level controller: spawns the player on the curve track, lets the camera ride with it, passes
// drags on as steering and a lift (or a press) as a flip, and clears the player away. It names on the loss
// screen what popped the runner.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "minigames/plimsy/plimsy_player_main_controller.h"

class GameplayBehaviourInputManagerDraggable;
class GenericCurveLevelController;

class PlimsyMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<PlimsyMainController>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

    PlimsyPlayerMainController* Player() const { return _playerMainControllerInstance.Get(); }

private:
    void Created() override;
    void OnDragChangedDeltaFromLastMove(engine::Vector3 delta);
    void OnDragPressed(engine::Vector3 position);
    void OnDragReleased();
    // The spawned player while gameplay runs.
    PlimsyPlayerMainController* PlayerInGameplay() const;
    void OnPlayerStateChanged(PlimsyPlayerMainController::StateType state);

    engine::Ref<engine::GameObject> _playerPrefab;  // unless the level names its own
    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputController;
    engine::Ref<GenericCurveLevelController> _levelController;
    bool _flipOnPress = false;
    engine::Ref<PlimsyPlayerMainController> _playerMainControllerInstance;
    // The loss screen's lines, one per way of losing; at most one shows.
    engine::Ref<engine::GameObject> _lostOnHazardText;       // a spiked hazard popped the runner
    engine::Ref<engine::GameObject> _lostOnWrongBubbleText;  // a bubble of the other colour popped it
    bool _pressedInGameplay = false;  // the lift of the tap that started the level is no flip
};
