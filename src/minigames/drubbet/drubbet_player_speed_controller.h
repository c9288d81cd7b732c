// The Drubbet speed model: flying straight earns forward speed, steering spends it, and a slow hit on an
// obstacle loses the level (or only slows) and freezes time for an instant.
#pragma once

#include "core/events/safe_event.h"
#include "core/events/scene_events.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "minigames/drubbet/drubbet_player_main_controller.h"

class DrubbetObstacleController;
class GenericStraightRunnerMovementController;

class DrubbetPlayerSpeedController : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetPlayerSpeedController>& type);

    // Starts at the initial speed without raising anything, and lets frame updates change the speed.
    void Setup();
    // Records a swerve; it is charged at the next frame update.
    void Move(float deltaX);
    // A contact with an obstacle: a slow break when the obstacle is slow, then the obstacle breaks unless
    // the player lost by it. A broken obstacle is ignored.
    void Hit(DrubbetObstacleController* o);

    float CurrentSpeed() const { return _currentSpeed; }
    // Clamps, drives the runner and raises both speed events on every write, then any zone crossing.
    void SetCurrentSpeed(float value);
    // 0 at the minimum speed, 1 at the maximum.
    float CurrentSpeedNormalized() const;
    bool IsAboveThreshold() const { return _isAboveThreshold; }
    bool CanChangeSpeed() const { return _canChangeSpeed; }
    bool IsDipping() const { return _isDipping; }
    // Ends a dip at once, for a player being cleared away: its end must not come after the next level has
    // started and let time run under that level's start count.
    void StopDip();

    SafeEvent<float> OnCurrentSpeedChanged;
    SceneEventFloat OnCurrentSpeedChangedNormalized;
    engine::SceneEvent<> OnReachMaxSpeed;
    engine::SceneEvent<> OnAboveThreshold;
    engine::SceneEvent<> OnBelowThreshold;

private:
    void Tick() override;
    void Destroyed() override;
    void OnGameStateChanged(DrubbetPlayerMainController::GameStateType state);
    engine::Routine TimeScaleCRT();
    // Puts time back to normal, except while the game is paused: resuming does that.
    void EndDip();

    engine::Ref<DrubbetPlayerMainController> _playerMainController;
    engine::Ref<GenericStraightRunnerMovementController> _movementController;
    float _initialSpeed = 5.0f;  // units per second
    float _minSpeed = 0.0f;
    float _maxSpeed = 20.0f;
    float _speedIncreasePerSecondOfNonSwerving = 2.0f;
    float _speedOffsetPerHit = -1.0f;
    bool _useSpeedDecreasePerMeterSwerved = true;
    float _speedDecreasePerMeterSwerved = -1.0f;
    float _speedDecreasePerSecondOfSwerving = -2.0f;
    float _speedZoneThreshold = 13.75f;
    bool _useLoseOnSlowBreak = true;
    bool _useLoseSpeedOnSwerveAboveThreshold = false;
    bool _useTimescaleDip = true;
    float _timescaleDipDuration = 0.05f;  // real seconds
    bool _canChangeSpeed = false;
    bool _didSwerve = false;
    float _currentSpeed = 0.0f;
    bool _isAboveThreshold = false;
    float _deltaX = 0.0f;
    bool _isDipping = false;
};
