/*
 * The swarm is kept as a number, _currentCount, and as a list of visible bees, _spawnList, which
 * is held to _spawnCountLimit. A gate calls Pickup, ApplyOffset changes the number, and Spawn,
 * Despawn or Detach brings the list into line; obstacles with bounds go the other way, removing
 * bees first and counting what is left. Reaching zero raises the events that end the run. At the
 * finale MoveToTargetPosition sends the bees off one by one, and each arrival takes one from the
 * count.
 */
#include "minigames/vantic/vantic_player_swarm_main_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/utilities/list_utility_qel.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "interface/developer/debug_test_collider_bounds.h"
#include "minigames/vantic/vantic_multiplier_area_controller.h"
#include "minigames/vantic/vantic_player_main_controller.h"
#include "minigames/vantic/vantic_swarm_element_controller.h"
#include "minigames/vantic/vantic_swarm_pickup_controller.h"
#include "toolkit/placement/position_controllers.h"

DESCRIBE(VanticPlayerSwarmMainController, engine::Component) {
    FIELDS(_initialCount, _spawnCountLimit, _usePickupDelay, _pickupDelay, _lastPickupTime, _mainController,
           _swarmElementPrefab, _swarmElementRootTransform, _staticPlayerTransform, _circlePositionController,
           _targetTweenInitialDelay, _targetTweenDelayBetweenBees, _targetTweenDurationPerBee,
           _targetTweenPostDelay, _targetPosition, _pickupTweenDurationPerBee,
           _invokeOnBeeDespawnedInOnDetach, _useObstacleBounds, _updateSurvivingElementPosition,
           _currentCount, _spawnList, OnBeeSpawned, OnBeesChangedPositionDirty, OnBeeSpawnedOverLimit,
           OnBeeDespawned, OnLoseAllSwarmElementsAlways, OnLoseAllSwarmElements, OnObstacleHit,
           OnMoveToTargetPositionInLastArea, OnReachEndDestinationFinished, OnGainCurrencyInt,
           OnGainCurrencyString, _lastAreaController);
    OPERATIONS(Setup, SetCurrentCount, Despawn, OnTweenCompleted);
}

namespace {

// Sums and products are worked out in 64 bits and limited here, so a large multiplier stops at the
// int maximum instead of wrapping to a negative count.
int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Changes only the number and tells listeners; the callers add or remove the bees. Values below
// zero become zero.
void VanticPlayerSwarmMainController::SetCurrentCount(int value) {
    const int old = _currentCount;
    _currentCount = std::max(0, value);
    OnCurrentCountChanged.Invoke(old, _currentCount);
    if (_currentCount != 0) return;
    // Raised before the event below, whose listener Die moves the player out of Running and would
    // make this test fail.
    if (_mainController &&
        _mainController->CurrentGameState() == VanticPlayerMainController::GameStateType::Running)
        OnLoseAllSwarmElements.Invoke();
    // Tested again because a listener to the events above may have refilled the swarm.
    if (_currentCount == 0) OnLoseAllSwarmElementsAlways.Invoke();
}

void VanticPlayerSwarmMainController::Setup() {
    // Spawn works out its slots from the count, so the count is set first.
    SetCurrentCount(_initialCount);
    // A count above the limit still shows only the limit's bees.
    Spawn(std::min(CurrentCount(), _spawnCountLimit), false);
}

void VanticPlayerSwarmMainController::Pickup(VanticSwarmPickupController* p) {
    const float now = engine::Time::Now();
    // With a delay of 0.5 and a last pickup at 10.0, one at 10.3 is ignored and one at 10.5
    // counts. An ignored pickup does not restart the delay, as the time is stored only below.
    if (_usePickupDelay && _lastPickupTime > now - _pickupDelay) return;
    _lastPickupTime = now;
    ApplyOffset(p->SwarmCountNumber(), p->IsMultiplier(), p->IsObstacle(), p);
}

void VanticPlayerSwarmMainController::ApplyOffset(int offset, bool isMultiplier, bool isObstacle,
                                                  VanticSwarmPickupController* pickup) {
    // Here the position of each bee decides who goes, and the offset is not used.
    if (isObstacle && _useObstacleBounds && pickup) {
        KillInsideBounds(*pickup);
        return;
    }
    const int old = CurrentCount();
    SetCurrentCount(isMultiplier ? Saturate(int64_t{old} * offset) : Saturate(int64_t{old} + offset));
    if (offset < 0 && isObstacle) OnObstacleHit.Invoke();
    // Read back rather than computed, because the count stops at zero: 3 bees and an offset of -5
    // give 0, so 3 leave, not 5.
    const int now = CurrentCount();
    const int limit = _spawnCountLimit;
    if (now > old) {
        // Only free places are filled. With a limit of 10, going from 8 to 15 spawns 2; going from
        // 12 to 15 passes -2, which spawns none but lets Spawn announce the overflow.
        Spawn(std::min(now, limit) - old, pickup ? pickup->EmitBeeSpawned() : true);
    } else if (now < limit) {
        // Only visible bees can leave. With a limit of 50, a fall from 60 to 45 removes 5, and a
        // fall from 60 to 55 does not get here.
        const int leaving = std::min(old, limit) - now;
        if (pickup && pickup->UseAttachPoints())
            Detach(leaving, pickup);
        else
            Despawn(leaving);
    }
}

void VanticPlayerSwarmMainController::KillInsideBounds(VanticSwarmPickupController& pickup) {
    engine::Transform& gate = pickup.GetTransform();
    if (auto* collider = pickup.GetGameObject().GetComponentInChildren<engine::Collider>()) {
        const engine::Bounds box = DebugTestColliderBounds::TransformBounds(gate, collider->WorldBounds());
        const engine::Vector3 min = box.Min();
        const engine::Vector3 max = box.Max();
        // Runs backwards, so erasing an entry does not shift those still to be checked.
        for (size_t i = _spawnList.size(); i-- > 0;) {
            VanticSwarmElementController* bee = _spawnList[i].Get();
            if (!bee) continue;
            const engine::Vector3 at = bee->MyTransform()->Position();
            // Depth is left out: a bee is hit when its x and y lie within the box, wherever it is
            // along z.
            if (at.x < min.x || at.x > max.x || at.y < min.y || at.y > max.y) continue;
            OnBeeDespawned.Invoke(at);
            engine::Destroy(&bee->GetGameObject());
            _spawnList.erase(_spawnList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The list sets the count here: 30 bees with 4 inside the box leave 26.
    SetCurrentCount(static_cast<int>(_spawnList.size()));
    if (!_updateSurvivingElementPosition) return;
    // Erasing closed the gaps in the list, so each survivor's index now names its new place in the
    // formation. The place is converted to the root's local space, which the tween expects.
    for (size_t i = 0; i < _spawnList.size(); ++i) {
        VanticSwarmElementController* bee = _spawnList[i].Get();
        if (!bee) continue;
        const engine::Vector3 slot = _circlePositionController->GetPositionForIndex(static_cast<int>(i));
        bee->TweenToNewStartingLocalPosition(_swarmElementRootTransform->InverseTransformPoint(slot));
    }
    OnBeesChangedPositionDirty.Invoke();
}

void VanticPlayerSwarmMainController::Spawn(int count, bool emitBeeSpawned) {
    const int limit = _spawnCountLimit;
    for (int i = 0; i < count; ++i) {
        // Relies on the count already including the new bees. Going from 5 to 8 under a limit of
        // 10 gives slots 5, 6 and 7; going from 8 to 15 spawns two, in slots 8 and 9.
        const int slot = std::min(limit, CurrentCount()) - count + i;
        const engine::Vector3 position = _circlePositionController->GetPositionForIndex(slot);
        engine::GameObject& object = engine::Instantiate(*_swarmElementPrefab, position, engine::kIdentity,
                                                         _swarmElementRootTransform.Get());
        auto* bee = object.GetComponent<VanticSwarmElementController>();
        bee->Setup();
        _spawnList.emplace_back(bee);
        if (emitBeeSpawned) OnBeeSpawned.Invoke(position);
    }
    // True when nothing could be spawned or when part of the gain stays unseen, so a pickup at the
    // limit still gets a response, at the swarm's root.
    const bool overLimit = count < 1 || CurrentCount() > limit;
    if (emitBeeSpawned && overLimit) OnBeeSpawnedOverLimit.Invoke(_swarmElementRootTransform->Position());
    if (count >= 1) OnBeesChangedPositionDirty.Invoke();
}

// Takes bees from the back, so those left keep the lowest slots without a gap. An entry whose bee
// is already gone still counts as one removed.
void VanticPlayerSwarmMainController::Despawn(int count) {
    for (int i = 0; i < count && !_spawnList.empty(); ++i) {
        if (VanticSwarmElementController* bee = _spawnList.back().Get()) {
            OnBeeDespawned.Invoke(bee->MyTransform()->Position());
            engine::Destroy(&bee->GetGameObject());
        }
        _spawnList.pop_back();
    }
}

// Takes the last living bee off the list and hands it over for its flight, passing over entries
// whose bee is gone. Once off the list it can no longer be despawned or hit with the swarm.
// Returns null when no bee is left.
VanticSwarmElementController* VanticPlayerSwarmMainController::TakeBeeForDetach() {
    while (!_spawnList.empty()) {
        VanticSwarmElementController* bee = _spawnList.back().Get();
        _spawnList.pop_back();
        if (!bee) continue;
        if (_invokeOnBeeDespawnedInOnDetach) OnBeeDespawned.Invoke(bee->MyTransform()->Position());
        bee->MyTransform()->SetParent(_staticPlayerTransform.Get(), true);
        return bee;
    }
    return nullptr;
}

// The count has already been lowered by ApplyOffset; this only sends the leaving bees to the
// gate's attach points.
void VanticPlayerSwarmMainController::Detach(int count, VanticSwarmPickupController* pickup) {
    if (count <= 0) return;
    // With nowhere to fly to, the leaving bees simply go.
    if (pickup->AttachTransformList().empty()) {
        Despawn(count);
        return;
    }
    if (pickup->UseAttachPointsAsTransforms()) {
        auto* area = pickup->GetGameObject().GetComponent<VanticMultiplierAreaController>();
        if (area && area->ImmediatelyShowCurrencyGain()) {
            // Announced for the whole group as it leaves, not per arrival: 5 bees in an area with
            // multiplier 3 give 15.
            const int gain = Saturate(int64_t{count} * area->Multiplier());
            if (gain > 0) {
                OnGainCurrencyString.Invoke("+" + std::to_string(gain));
                OnGainCurrencyInt.Invoke(gain);
            }
        }
        std::vector<engine::Ref<engine::Transform>> copy;
        for (int i = 0; i < count; ++i) {
            // Each target is drawn once before any is used again, which spreads the bees evenly: 7
            // bees on 3 targets put 2 or 3 on each.
            if (copy.empty()) copy = pickup->AttachTransformList();
            const engine::Ref<engine::Transform> target = ListUtilityQel::RemoveAtRandomIndexAndReturn(copy);
            if (VanticSwarmElementController* bee = TakeBeeForDetach())
                bee->TweenToDestinationTransform(target.Get(), pickup->AttachPositionOffset(),
                                                 _pickupTweenDurationPerBee, nullptr, false);
        }
        return;
    }
    // Here the gate supplies fixed points, and one bee leaves for each point it returns.
    const std::vector<engine::Vector3> points = pickup->GetAttachPoints(count);
    for (const engine::Vector3& point : points) {
        if (VanticSwarmElementController* bee = TakeBeeForDetach())
            bee->TweenToDestination(point, _pickupTweenDurationPerBee, nullptr, false);
    }
}

// The area is stored for OnTweenCompleted, which pays its multiplier for each bee that arrives.
void VanticPlayerSwarmMainController::MoveToTargetPosition(VanticMultiplierAreaController* lastAreaController,
                                                           engine::Vector3 position) {
    _lastAreaController = lastAreaController;
    _targetPosition = position;
    StartRoutine("CRT", CRT());
}

engine::Routine VanticPlayerSwarmMainController::CRT() {
    OnMoveToTargetPositionInLastArea.Invoke();
    if (_targetTweenInitialDelay > 0.0f) co_await engine::Seconds(_targetTweenInitialDelay);
    // A bee's callback may run after the swarm is gone, so it holds this reference and checks it
    // instead of using a bare this.
    const engine::Ref<VanticPlayerSwarmMainController> self(this);
    // The gaps between bees are kept in game time, not in frames: a frame longer than a gap sends off as many
    // bees as gaps it spans, so a slow window waits no longer for the swarm than a quick one.
    float nextDeparture = engine::Time::Now();
    // Bees leave from the back, and Despawn also removes from the back, so while the count is
    // within the limit each arrival drops the entry that left first.
    for (size_t i = _spawnList.size(); i-- > 0;) {
        // The list shrinks as bees arrive and are despawned.
        if (i >= _spawnList.size()) continue;
        VanticSwarmElementController* bee = _spawnList[i].Get();
        // A quit destroys the player mid-frame: its bees go at the frame's end.
        if (IsDestroying()) co_return;
        if (!bee) continue;
        bee->TweenToDestination(
            _targetPosition, _targetTweenDurationPerBee,
            [self] {
                if (VanticPlayerSwarmMainController* swarm = self.Get()) swarm->OnTweenCompleted();
            },
            true);
        // No gap follows the last bee; the waits below take over.
        if (i == 0) continue;
        nextDeparture += _targetTweenDelayBetweenBees;
        const float wait = nextDeparture - engine::Time::Now();
        if (wait > 0.0f) co_await engine::Seconds(wait);
    }
    // Gives the last bee its full flight time, then adds the pause, before the player is told to
    // pay and win.
    co_await engine::Seconds(_targetTweenDurationPerBee);
    co_await engine::Seconds(_targetTweenPostDelay);
    OnReachEndDestinationFinished.Invoke();
}

void VanticPlayerSwarmMainController::OnTweenCompleted() {
    // Being neither an obstacle nor tied to a gate, the arrival raises no hit event and the bee is
    // despawned rather than detached. The last one brings the count to zero, which Die ignores
    // while the player is Tweening.
    ApplyOffset(-1, false, false, nullptr);
    // One announcement per bee: 4 arrivals with a multiplier of 5 announce 5 four times.
    if (VanticMultiplierAreaController* area = _lastAreaController.Get())
        OnGainCurrencyInt.Invoke(area->Multiplier());
}
