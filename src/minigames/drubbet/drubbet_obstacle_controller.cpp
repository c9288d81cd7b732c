#include "minigames/drubbet/drubbet_obstacle_controller.h"

#include "engine/math/color.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/world.h"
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
    const bool slow = speed < _fastSpeedThreshold;
    if (slow == _isInSlowSpeedMode) return;
    _isInSlowSpeedMode = slow;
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
    _wasDestroyed = true;
    if (_shouldDestroy) engine::Destroy(&GetGameObject());
}

void DrubbetObstacleController::Destroyed() {
    if (DrubbetPlayerSpeedController* speed = _playerSpeedController.Get())
        speed->OnCurrentSpeedChanged.RemoveListener(this, &DrubbetObstacleController::OnCurrentSpeedChanged);
}

void DrubbetObstacleController::DrawOverlay(engine::Overlay& overlay) {
    if (_wasDestroyed) return;
    // Red while it would break the player, green while the player smashes it, grey when harmless.
    const engine::Color color = !_canSlowDown        ? engine::Color{0.6f, 0.6f, 0.6f, 1}
                                : _isInSlowSpeedMode ? engine::Color{1, 0, 0, 1}
                                                     : engine::Color{0, 1, 0, 1};
    overlay.DrawWireSphere(GetTransform().Position(), 0.5f, color);
}
