/*
 * Keeps an obstacle's slow or fast mode in step with the player's speed and turns that mode into a
 * result when the player breaks it. Starting launches a routine that finds the speed controller
 * and subscribes to it; a speed change may then flip the mode, and CustomDestroy reads the mode of
 * that moment to choose its event. Once broken, the obstacle ignores further speeds and further
 * breaks.
 */
#include "minigames/drubbet/drubbet_obstacle_controller.h"

#include "engine/math/color.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/drubbet/drubbet_player_speed_controller.h"

DESCRIBE(DrubbetObstacleController, engine::Component) {
    FIELDS(_fastSpeedThreshold, _canSlowDown, _shouldDestroy, _canUseSwitchEvents, OnSwitchToSlow,
           OnSwitchToFast, OnScore, OnWithoutScore, OnCustomDestroy, _isInSlowSpeedMode,
           _playerSpeedController, _wasDestroyed);
    OPERATIONS(CustomDestroy);
}

void DrubbetObstacleController::Started() { StartRoutine("CRT", CRT()); }

engine::Routine DrubbetObstacleController::CRT() {
    co_await engine::NextFrame();
    _playerSpeedController = engine::FindFirst<DrubbetPlayerSpeedController>();
    DrubbetPlayerSpeedController* speed = _playerSpeedController.Get();
    if (!speed) co_return;
    speed->OnCurrentSpeedChanged.AddListener(this, &DrubbetObstacleController::OnCurrentSpeedChanged);
    // One that starts after top speed hears no more changes, so it takes the speed as it is.
    OnCurrentSpeedChanged(speed->CurrentSpeed());
}

void DrubbetObstacleController::OnCurrentSpeedChanged(float speed) {
    if (_wasDestroyed) return;
    // A speed equal to the threshold is fast: with a threshold of 10, 9.9 is slow and 10.0 is not.
    const bool slow = speed < _fastSpeedThreshold;
    if (slow == _isInSlowSpeedMode) return;
    _isInSlowSpeedMode = slow;
    // The mode is already stored here, so scoring stays correct with the switch events off.
    if (!_canUseSwitchEvents) return;
    if (slow)
        OnSwitchToSlow.Invoke();
    else
        OnSwitchToFast.Invoke();
}

void DrubbetObstacleController::CustomDestroy() {
    if (_wasDestroyed) return;
    if (_isInSlowSpeedMode)
        OnWithoutScore.Invoke();
    else
        OnScore.Invoke();
    OnCustomDestroy.Invoke();
    // With _shouldDestroy off the object stays in the world, and this flag keeps it from being
    // broken twice.
    _wasDestroyed = true;
    if (_shouldDestroy) engine::Destroy(&GetGameObject());
}

void DrubbetObstacleController::Destroyed() {
    if (DrubbetPlayerSpeedController* speed = _playerSpeedController.Get())
        speed->OnCurrentSpeedChanged.RemoveListener(this, &DrubbetObstacleController::OnCurrentSpeedChanged);
}
