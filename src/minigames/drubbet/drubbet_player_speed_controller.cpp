/*
 * Owns the player's forward speed and passes every change to the runner and to listeners. Setup
 * has to run before Tick changes anything. Move only leaves a mark, which the next Tick turns into
 * a loss or, when absent, into a gain; changes from Tick and Hit both go through SetCurrentSpeed,
 * which clamps and detects crossings. Leaving the Running state or reaching the maximum stops the
 * per-frame changes. Slow hits can also freeze the global time scale, and _isDipping records that
 * this object owes its release.
 */
#include "minigames/drubbet/drubbet_player_speed_controller.h"

#include <cmath>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "engine/math/color.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "minigames/drubbet/drubbet_obstacle_controller.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

DESCRIBE(DrubbetPlayerSpeedController, engine::Component) {
    FIELDS(_playerMainController, _movementController, _initialSpeed, _minSpeed, _maxSpeed,
           _speedIncreasePerSecondOfNonSwerving, _speedOffsetPerHit, _useSpeedDecreasePerMeterSwerved,
           _speedDecreasePerMeterSwerved, _speedDecreasePerSecondOfSwerving, _speedZoneThreshold,
           _useLoseOnSlowBreak, _useLoseSpeedOnSwerveAboveThreshold, _useTimescaleDip, _timescaleDipDuration,
           _canChangeSpeed, _didSwerve, _currentSpeed, _isAboveThreshold, OnCurrentSpeedChangedNormalized,
           OnReachMaxSpeed, OnAboveThreshold, OnBelowThreshold, _deltaX);
    OPERATIONS(Setup, Move);
}

void DrubbetPlayerSpeedController::Setup() {
    _currentSpeed = _initialSpeed;
    _movementController->SetSpeed(_currentSpeed);
    _playerMainController->OnCurrentGameStateChanged.AddListener(
        this, &DrubbetPlayerSpeedController::OnGameStateChanged);
    _canChangeSpeed = true;
}

void DrubbetPlayerSpeedController::OnGameStateChanged(DrubbetPlayerMainController::GameStateType state) {
    // Nothing here turns changes back on when Running returns; only Setup does.
    if (state != DrubbetPlayerMainController::GameStateType::Running) _canChangeSpeed = false;
}

void DrubbetPlayerSpeedController::Move(float deltaX) {
    _deltaX = deltaX;
    _didSwerve = true;
}

float DrubbetPlayerSpeedController::CurrentSpeedNormalized() const {
    return engine::InverseLerp(_minSpeed, _maxSpeed, _currentSpeed);
}

void DrubbetPlayerSpeedController::SetCurrentSpeed(float value) {
    const float old = _currentSpeed;
    _currentSpeed = engine::Clamp(value, _minSpeed, _maxSpeed);
    // The crossing tests below compare this call's own values, even if a listener writes the speed
    // again during the events.
    const float speed = _currentSpeed;
    _movementController->SetSpeed(speed);
    OnCurrentSpeedChanged.Invoke(speed);
    OnCurrentSpeedChangedNormalized.Invoke(CurrentSpeedNormalized());
    // Fires only on the step that arrives at the maximum: 19.99 plus 0.04 is clamped to 20 and
    // passes, while a later write of 20 does not.
    if (old < _maxSpeed && _maxSpeed <= speed) {
        _canChangeSpeed = false;
        OnReachMaxSpeed.Invoke();
    }
    // The threshold itself belongs to the upper zone: going from 13.7 to 13.75 enters it, and
    // going from 13.75 to 13.7 leaves it.
    if (old < _speedZoneThreshold && _speedZoneThreshold <= speed) {
        _isAboveThreshold = true;
        OnAboveThreshold.Invoke();
    } else if (old >= _speedZoneThreshold && _speedZoneThreshold > speed) {
        _isAboveThreshold = false;
        OnBelowThreshold.Invoke();
    }
}

void DrubbetPlayerSpeedController::Tick() {
    if (!_canChangeSpeed) return;
    if (!_didSwerve) {
        // At the default 2 per second, straight flight from 5 to the maximum of 20 takes 7.5
        // seconds.
        SetCurrentSpeed(_currentSpeed + engine::Time::Delta() * _speedIncreasePerSecondOfNonSwerving);
    } else if (!_isAboveThreshold || _useLoseSpeedOnSwerveAboveThreshold) {
        // The decrease rates are negative by default, hence the additions: a delta of 0.1 at -1
        // costs 0.1. Above the threshold, with loss there switched off, a swerving frame neither
        // gains nor loses speed.
        if (_useSpeedDecreasePerMeterSwerved)
            SetCurrentSpeed(_currentSpeed + std::abs(_deltaX) * _speedDecreasePerMeterSwerved);
        else
            SetCurrentSpeed(_currentSpeed + engine::Time::Delta() * _speedDecreasePerSecondOfSwerving);
    }
    _didSwerve = false;
}

void DrubbetPlayerSpeedController::Hit(DrubbetObstacleController* o) {
    // A second contact with a broken obstacle (another collider, or one left standing) counts no more.
    if (!o || o->WasDestroyed()) return;
    if (o->CanSlowDown() && o->IsInSlowSpeedMode()) {
        if (_useLoseOnSlowBreak)
            _playerMainController->Die();
        else
            SetCurrentSpeed(_currentSpeed + _speedOffsetPerHit);
        if (_useTimescaleDip) {
            // The earlier routine is stopped first, or its end would cut the new freeze short.
            StopRoutine("TimeScaleCRT");
            StartRoutine("TimeScaleCRT", TimeScaleCRT());
        }
    }
    // Only a lost run spares the obstacle. After the finish Die does nothing, so a slow hit there
    // still breaks it, without score.
    if (_playerMainController->CurrentGameState() != DrubbetPlayerMainController::GameStateType::Lose)
        o->CustomDestroy();
}

engine::Routine DrubbetPlayerSpeedController::TimeScaleCRT() {
    _isDipping = true;
    engine::Time::SetScale(0.0f);
    // The wait counts real time because scaled time stands still at scale 0.
    co_await engine::RealSeconds(_timescaleDipDuration);
    EndDip();
}

void DrubbetPlayerSpeedController::EndDip() {
    _isDipping = false;
    auto* logic = GameLogic::Instance();
    const bool paused = logic && dynamic_cast<GameStatePaused*>(logic->GetCurrentState());
    if (!paused) engine::Time::SetScale(1.0f);
}

void DrubbetPlayerSpeedController::StopDip() {
    // Stopping the routine comes first, so that it cannot wake later and set the time scale again.
    StopRoutine("TimeScaleCRT");
    if (_isDipping) EndDip();
}

void DrubbetPlayerSpeedController::Destroyed() {
    // A player cleared away inside the freeze must not leave the game frozen.
    if (_isDipping) EndDip();
}
