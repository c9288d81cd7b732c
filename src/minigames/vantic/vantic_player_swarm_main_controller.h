// The Vantic swarm: the bee count and its events, the arithmetic gates apply to it, and the bee objects (at
// most _spawnCountLimit of them) that are spawned, despawned, detached and flown into the hive.
#pragma once

#include <algorithm>
#include <vector>

#include "core/events/safe_event.h"
#include "core/events/scene_events.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class CirclePositionController;
class VanticMultiplierAreaController;
class VanticPlayerMainController;
class VanticSwarmElementController;
class VanticSwarmPickupController;

class VanticPlayerSwarmMainController : public engine::Component {
public:
    static void Describe(engine::Type<VanticPlayerSwarmMainController>& type);

    // Count = initial count; spawns as many bees as the limit allows.
    void Setup();
    // A gate's contact, ignored within _pickupDelay of the last accepted one.
    void Pickup(VanticSwarmPickupController* p);
    // Adds offset (or multiplies by it); an obstacle with _useObstacleBounds kills the bees inside the gate's
    // bounds instead. The count saturates instead of wrapping.
    void ApplyOffset(int offset, bool isMultiplier, bool isObstacle, VanticSwarmPickupController* pickup);
    // New bees take the highest slots of the visible count.
    void Spawn(int count, bool emitBeeSpawned);
    // Destroys the last count bees.
    void Despawn(int count);
    // Hands the last count bees to the pickup's attach points; without any points they are despawned.
    void Detach(int count, VanticSwarmPickupController* pickup);
    // Starts the end flight: bee by bee, last first, to the position.
    void MoveToTargetPosition(VanticMultiplierAreaController* lastAreaController, engine::Vector3 position);
    void OnTweenCompleted();

    int CurrentCount() const { return _currentCount; }
    // Clamps at 0; at 0 raises the lose events (OnLoseAllSwarmElements only while running).
    void SetCurrentCount(int value);
    int SpawnCountLimit() const { return _spawnCountLimit; }
    // The count that Setup starts from; upgrades raise it.
    int InitialCount() const { return _initialCount; }
    void SetInitialCount(int value) { _initialCount = std::max(0, value); }
    const std::vector<engine::Ref<VanticSwarmElementController>>& SpawnList() const { return _spawnList; }
    // The transform the bees are spawned under; their slots and spread positions are local to it.
    engine::Transform* SwarmElementRootTransform() const { return _swarmElementRootTransform.Get(); }

    SceneEventVector3 OnBeeSpawned;
    engine::SceneEvent<> OnBeesChangedPositionDirty;
    SceneEventVector3 OnBeeSpawnedOverLimit;
    SceneEventVector3 OnBeeDespawned;
    engine::SceneEvent<> OnLoseAllSwarmElementsAlways;
    engine::SceneEvent<> OnLoseAllSwarmElements;
    engine::SceneEvent<> OnObstacleHit;
    SafeEvent<int, int> OnCurrentCountChanged;
    engine::SceneEvent<> OnMoveToTargetPositionInLastArea;
    engine::SceneEvent<> OnReachEndDestinationFinished;
    SceneEventInt OnGainCurrencyInt;
    SceneEventString OnGainCurrencyString;

private:
    engine::Routine CRT();
    void KillInsideBounds(VanticSwarmPickupController& pickup);
    VanticSwarmElementController* TakeBeeForDetach();

    int _initialCount = 1;
    int _spawnCountLimit = 200;
    bool _usePickupDelay = true;
    float _pickupDelay = 0.01f;  // seconds of game time
    float _lastPickupTime = -1.0e9f;
    engine::Ref<VanticPlayerMainController> _mainController;
    engine::Ref<engine::GameObject> _swarmElementPrefab;
    engine::Ref<engine::Transform> _swarmElementRootTransform;
    engine::Ref<engine::Transform> _staticPlayerTransform;
    engine::Ref<CirclePositionController> _circlePositionController;
    float _targetTweenInitialDelay = 0.0f;      // seconds
    float _targetTweenDelayBetweenBees = 0.2f;  // seconds
    float _targetTweenDurationPerBee = 1.0f;    // seconds
    float _targetTweenPostDelay = 0.5f;         // seconds
    engine::Vector3 _targetPosition{0.0f};
    float _pickupTweenDurationPerBee = 0.5f;  // seconds
    bool _invokeOnBeeDespawnedInOnDetach = false;
    bool _useObstacleBounds = false;
    bool _updateSurvivingElementPosition = false;
    int _currentCount = 1;
    std::vector<engine::Ref<VanticSwarmElementController>> _spawnList;
    engine::Ref<VanticMultiplierAreaController> _lastAreaController;
};
