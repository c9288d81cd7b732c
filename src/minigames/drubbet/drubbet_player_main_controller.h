// The Drubbet player: its run states, steering, progress along the track, the finish line and the glide to
// the track's centre after it, and how the level ends for it.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"

namespace engine {
class Rigidbody;
}
class DrubbetObstacleController;
class DrubbetPlayerSpeedController;
class GenericStraightRunnerMovementController;

class DrubbetPlayerMainController : public engine::Component {
public:
    enum class GameStateType { Running = 0, Lose = 1, Win = 2, RunningAfterWin = 3 };
    FRIEND_ENUM_NAMES(GameStateType, Running, Lose, Win, RunningAfterWin)

    static void Describe(engine::Type<DrubbetPlayerMainController>& type);

    // Reads the finish line, then sets up the speed and the movement.
    void Setup();
    // deltaX in screen widths; steers and counts as a swerve only while running and when not 0.
    void Move(float deltaX);
    void Hit(DrubbetObstacleController* o);
    void Win();
    // Loses the level; only while running.
    void Die();

    engine::Transform* TargetFollowTransform() const { return _targetFollowTransform.Get(); }
    GameStateType CurrentGameState() const { return _currentGameState; }
    // Announces the state also when it is unchanged.
    void SetCurrentGameState(GameStateType value);
    DrubbetPlayerSpeedController* SpeedController() const;
    float FinalPositionZ() const { return _finalPositionZ; }

    SafeEvent<GameStateType> OnCurrentGameStateChanged;
    engine::SceneEvent<> OnReachTrackEnd;
    engine::SceneEvent<> OnWin;
    engine::SceneEvent<> OnDie;

private:
    void Tick() override;

    engine::Ref<engine::Transform> _targetFollowTransform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<GenericStraightRunnerMovementController> _movementController;
    engine::Ref<DrubbetPlayerSpeedController> _speedController;
    float _startX = 0.0f;
    float _endZLengthToCenter = 2.0f;
    float _finalPositionZ = 0.0f;
    GameStateType _currentGameState = GameStateType::Running;
    bool _didReachCenter = false;
};
