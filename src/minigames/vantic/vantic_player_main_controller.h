// The Vantic player: its run states, the finish line and the multiplier end, the lowering of the swarm across
// the multiplier stretch, and how the level ends for it.
#pragma once

#include "core/events/safe_event.h"
#include "core/events/scene_events.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class GenericStraightRunnerMovementController;
class VanticMultiplierAreaMainController;
class VanticPlayerSwarmMainController;

class VanticPlayerMainController : public engine::Component {
public:
    enum class GameStateType { Running = 0, Lose = 1, RunningMultipliers = 2, Tweening = 3, Win = 4 };
    FRIEND_ENUM_NAMES(GameStateType, Running, Lose, RunningMultipliers, Tweening, Win)

    static void Describe(engine::Type<VanticPlayerMainController>& type);

    void Setup();
    // x in screen widths; steers only while running, before or after the finish line.
    void Move(float x);
    // The swarm ran out: a loss before the finish line, a win inside the multiplier stretch.
    void Die();
    // The end flight is over: pays, then wins after the delay.
    void OnReachEndDestinationFinishedListener();

    engine::Transform* TargetFollowTransform() const { return _targetFollowTransform.Get(); }
    GameStateType CurrentGameState() const { return _currentGameState; }
    // Announces the state also when it is unchanged.
    void SetCurrentGameState(GameStateType value);

    SafeEvent<GameStateType> OnCurrentGameStateChanged;
    engine::SceneEvent<> OnReachTrackEnd;
    engine::SceneEvent<> OnWin;
    engine::SceneEvent<> OnDie;
    SceneEventBool OnWinMultiplierEnd;
    engine::SceneEvent<> OnReachEndDestinationFinished;

private:
    void Tick() override;
    engine::Routine CRT();

    engine::Ref<engine::Transform> _targetFollowTransform;
    engine::Ref<GenericStraightRunnerMovementController> _movementController;
    engine::Ref<VanticPlayerSwarmMainController> _swarmController;
    float _delayFromDestinationFinishedToWin = 0.5f;  // seconds
    float _runningMultipliersMovementSpeed = 3.0f;    // units per second
    engine::Ref<engine::Transform> _multipliersTransform;
    engine::Vector3 _startMultipliersLocalPosition{0.0f, 1.5f, 0.0f};
    engine::Vector3 _endMultipliersLocalPosition{0.0f};
    float _finalPositionZ = 0.0f;
    float _multiplierEndPositionZ = 0.0f;
    GameStateType _currentGameState = GameStateType::Running;
    engine::Ref<VanticMultiplierAreaMainController> _multiplierAreaMainController;
};
