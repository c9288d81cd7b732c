// The Plimsy player: its run states along the curve track, progress reports, and how the level ends for it.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/object/transform.h"
#include "engine/time/routine.h"
#include "geometry/track/generic_curve_level_controller.h"
#include "geometry/track/generic_curve_movement_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"

class PlimsyPlayerMainController : public engine::Component {
public:
    enum class StateType { Initial = 0, Running = 1, Win = 2, Dead = 3, Lose = 4 };
    FRIEND_ENUM_NAMES(StateType, Initial, Running, Win, Dead, Lose)

    static void Describe(engine::Type<PlimsyPlayerMainController>& type);

    // Starts the run on the controller's road, which must be built already.
    void Setup(GenericCurveLevelController& levelController);
    // From every state but Dead: a contact after the win still stops the player.
    void Die();
    // Only while running.
    void Lose();
    // x in screen widths.
    void Move(float x);
    void Flip();

    GenericCurveMovementController* MovementController() const { return _movementController.Get(); }
    engine::Transform* PositionRotationTransformRoot() const { return _positionRotationTransformRoot.Get(); }
    GenericCurveLevelController* LevelController() const { return _levelController.Get(); }
    PlimsyPlayerPickupController* PickupController() const { return _pickupController.Get(); }
    StateType CurrentState() const { return _currentState; }
    // Announces the state also when it is unchanged.
    void SetCurrentState(StateType value);

    SafeEvent<StateType> OnCurrentStateChanged;
    engine::SceneEvent<> OnDie;
    engine::SceneEvent<> OnWin;
    engine::SceneEvent<> OnLose;

private:
    void OnReachTrackEnd();
    void OnProgressChanged(float t);
    // Past the finish line the runner eases to the middle of the road, so it stops on the stage's centre.
    engine::Routine CentreOnStageCRT();

    engine::Ref<GenericCurveMovementController> _movementController;
    engine::Ref<engine::Transform> _positionRotationTransformRoot;  // carries the camera rig
    engine::Ref<PlimsyPlayerPickupController> _pickupController;
    engine::Ref<GenericCurveLevelController> _levelController;
    StateType _currentState = StateType::Initial;
    float _stageCentringDuration = 0.9f;  // seconds from the finish line to the road's middle
    bool _isCentring = false;
};
