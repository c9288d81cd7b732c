// The Fennow shark: its run states, steering, the glide to the track's centre past the finish line, and how
// the level ends for it.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"

namespace engine {
class Rigidbody;
}
class GenericStraightRunnerMovementController;

class FennowPlayerMainController : public engine::Component {
public:
    enum class GameStateType { Running = 0, Lose = 1, Win = 2, RunningToEnd = 3 };
    FRIEND_ENUM_NAMES(GameStateType, Running, Lose, Win, RunningToEnd)

    static void Describe(engine::Type<FennowPlayerMainController>& type);

    // Reads the finish line, starts the forward motion and shows the water or the grass object.
    void Setup(bool isWater);
    // x in screen widths; steers only while running.
    void Move(float x);
    void Release();
    // Only while running: the shark stops, loses and tells the game.
    void Die();
    void Win();

    engine::Transform* TargetFollowTransform() const { return _targetFollowTransform.Get(); }
    engine::Transform* GrassTransform() const { return _grassTransform.Get(); }
    GameStateType CurrentGameState() const { return _currentGameState; }
    // Announces the state also when it is unchanged.
    void SetCurrentGameState(GameStateType value);

    SafeEvent<GameStateType> OnCurrentGameStateChanged;
    engine::SceneEvent<> OnReachTrackEnd;
    engine::SceneEvent<> OnWin;
    engine::SceneEvent<> OnDie;
    engine::SceneEvent<> OnRelease;

private:
    void Tick() override;

    engine::Ref<engine::Transform> _targetFollowTransform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _grassTransform;
    engine::Ref<GenericStraightRunnerMovementController> _movementController;
    float _endZPositionOffset = 5.0f;
    engine::Ref<engine::GameObject> _waterObject;
    engine::Ref<engine::GameObject> _nonWaterObject;
    float _finalPositionZ = 0.0f;
    GameStateType _currentGameState = GameStateType::Running;
    float _levelEndControllerZPosition = 0.0f;
    float _startX = 0.0f;
};
