// The Oskary swordsman: his run states, the slide to the centre line after the finish, the hand-over to the
// last slash, and how the level ends for him.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"

namespace engine {
class Rigidbody;
}
class GenericStraightRunnerMovementController;
class OskaryLevelEndController;
class OskaryPlayerKatanaController;

class OskaryPlayerMainController : public engine::Component {
public:
    enum class GameStateType { Running = 0, Lose = 1, Win = 2, RunningToEnd = 3, EndSlash = 4 };
    FRIEND_ENUM_NAMES(GameStateType, Running, Lose, Win, RunningToEnd, EndSlash)

    static void Describe(engine::Type<OskaryPlayerMainController>& type);

    void Setup();
    // x in screen widths; steers only while running.
    void Move(float x);
    // Only while running: nothing kills the swordsman after the finish line.
    void Die();
    // The level end's completion call.
    void Win();
    void EnterCuttable();
    // Charges the katana by `amount`.
    void UpdateCuttable(float amount);
    void StartLastSlash();

    engine::Transform* TargetFollowTransform() const { return _targetFollowTransform.Get(); }
    OskaryPlayerKatanaController* KatanaController() const;
    GameStateType CurrentGameState() const { return _currentGameState; }
    // Announces the state also when it is unchanged.
    void SetCurrentGameState(GameStateType value);

    SafeEvent<GameStateType> OnCurrentGameStateChanged;
    engine::SceneEvent<> OnReachTrackEnd;
    engine::SceneEvent<> OnReachEndSlash;
    engine::SceneEvent<> OnLastSlashStart;
    engine::SceneEvent<> OnWin;
    engine::SceneEvent<> OnDie;
    engine::SceneEvent<> OnEnterCuttable;

private:
    void Tick() override;

    engine::Ref<engine::Transform> _targetFollowTransform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<GenericStraightRunnerMovementController> _movementController;
    engine::Ref<OskaryPlayerKatanaController> _katanaController;
    float _finalPositionZ = 0.0f;
    GameStateType _currentGameState = GameStateType::Running;
    engine::Ref<OskaryLevelEndController> _levelEndController;
    float _levelEndControllerZPosition = 0.0f;
    float _startX = 0.0f;
};
