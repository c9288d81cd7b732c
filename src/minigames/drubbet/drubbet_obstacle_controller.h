// A Drubbet obstacle: slow while the player is below its speed threshold, fast above; broken by the player
// with or without score.
#pragma once

#include "core/events/scene_events.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class DrubbetPlayerSpeedController;

class DrubbetObstacleController : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetObstacleController>& type);

    bool CanSlowDown() const { return _canSlowDown; }
    bool IsInSlowSpeedMode() const { return _isInSlowSpeedMode; }
    bool WasDestroyed() const { return _wasDestroyed; }
    // Scores (fast) or not (slow), then marks the obstacle broken and destroys it when set to; once only.
    void CustomDestroy();

    engine::SceneEvent<> OnSwitchToSlow;
    engine::SceneEvent<> OnSwitchToFast;
    engine::SceneEvent<> OnScore;
    engine::SceneEvent<> OnWithoutScore;
    engine::SceneEvent<> OnCustomDestroy;

private:
    void Started() override;
    void Destroyed() override;
    // Waits a frame for the player, then follows its speed, starting from the speed it has now.
    engine::Routine CRT();
    void OnCurrentSpeedChanged(float speed);

    float _fastSpeedThreshold = 10.0f;
    bool _canSlowDown = true;
    bool _shouldDestroy = true;
    bool _canUseSwitchEvents = false;
    bool _isInSlowSpeedMode = true;
    engine::Ref<DrubbetPlayerSpeedController> _playerSpeedController;
    bool _wasDestroyed = false;
};
