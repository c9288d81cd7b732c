// The Zorbel player: its run states, the finish-line glide to the centre line, the hand-over to the weigh-in,
// and how the level ends for it.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"

namespace engine {
class Rigidbody;
}
class GenericStraightRunnerMovementController;
class ZorbelPlayerPickupController;
class ZorbelWeightAreaMainController;

class ZorbelPlayerMainController : public engine::Component {
public:
    enum class GameStateType { Running = 0, Lose = 1, MovingToEndMP = 2, EndMP = 3, Win = 4 };
    FRIEND_ENUM_NAMES(GameStateType, Running, Lose, MovingToEndMP, EndMP, Win)

    static void Describe(engine::Type<ZorbelPlayerMainController>& type);

    void Setup();
    // x in screen widths; steers only while running.
    void Move(float x);
    // Only while running: nothing kills the player after the finish line.
    void Die(bool isSticky);
    // The weigh-in's completion call.
    void Win();

    engine::Transform* TargetFollowTransform() const { return _targetFollowTransform.Get(); }
    GameStateType CurrentGameState() const { return _currentGameState; }
    // Announces the state also when it is unchanged.
    void SetCurrentGameState(GameStateType value);

    SafeEvent<GameStateType> OnCurrentGameStateChanged;
    engine::SceneEvent<> OnReachTrackEnd;
    engine::SceneEvent<> OnWin;
    engine::SceneEvent<> OnDie;
    engine::SceneEvent<> OnReachMultiplerEnd;
    engine::SceneEvent<> OnDieSticky;

private:
    void Tick() override;

    engine::Ref<engine::Transform> _targetFollowTransform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<GenericStraightRunnerMovementController> _movementController;
    engine::Ref<ZorbelPlayerPickupController> _pickupController;
    float _finalPositionZ = 0.0f;
    GameStateType _currentGameState = GameStateType::Running;
    engine::Ref<ZorbelWeightAreaMainController> _weightAreaMainController;
    float _startX = 0.0f;
};
