/*
 * Places each bee between its slot and its spread position by a factor read from a curve at the
 * runner's sideways position, then sizes a collider to the resulting width. Movement events and
 * swarm changes both end in OnXPositionChangedNormalized, which does the moving. A swarm change
 * can also start a short routine whose own factor caps or replaces the curve's. Bees and spread
 * positions are paired by index, so the order of the swarm's list decides who goes where.
 */
#include "minigames/vantic/vantic_player_swarm_position_controller.h"

#include <algorithm>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"
#include "minigames/vantic/vantic_swarm_element_controller.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"
#include "toolkit/placement/position_controllers.h"

using CapsuleData = VanticPlayerSwarmPositionController::CapsuleData;
DESCRIBE_RECORD(CapsuleData) { FIELDS(Offset, RadialCount); }

DESCRIBE(VanticPlayerSwarmPositionController, engine::Component) {
    FIELDS(_swarmController, _movementController, _circlePositionController, _lerpCurve,
           _scaleCapsuleCollider, _capsuleCollider, _boxCollider, _minColliderRadius, _maxColliderRadius,
           _colliderOffset, _capsuleDataList, _cachedPositionList, _lastXNormalized, _canDrawGizmos,
           _gizmoCubeSize, _useGizmoColoring, _canUseOverrideFactor, _isOverrideFactorActive,
           _overrideFactorValue, _overrideFactorTime, _overrideFactorCurve, _useMinSpreadFactor);
    OPERATIONS(CachePositions, OnXPositionChangedNormalized, OnAnyBeeSpawned);
}

void VanticPlayerSwarmPositionController::Started() {
    _movementController->OnXPositionChangedNormalized.AddListener(
        this, &VanticPlayerSwarmPositionController::OnXPositionChangedNormalized);
    _swarmController->OnBeesChangedPositionDirty.AddListener(
        this, &VanticPlayerSwarmPositionController::OnAnyBeeSpawned);
    CachePositions();
}

// Groups with a RadialCount of 3 and 2 give five entries, so a sixth bee has none. Sorting by
// squared length hands the inner places to the bees that come first in the swarm's list.
void VanticPlayerSwarmPositionController::CachePositions() {
    _cachedPositionList.clear();
    for (const CapsuleData& data : _capsuleDataList) {
        for (int index = 0; index < data.RadialCount; ++index)
            _cachedPositionList.push_back(_circlePositionController->GetPositionForIndex(index) +
                                          data.Offset);
    }
    // A strict ordering: equal lengths may come in any order.
    std::stable_sort(
        _cachedPositionList.begin(), _cachedPositionList.end(),
        [](const engine::Vector3& a, const engine::Vector3& b) { return glm::dot(a, a) < glm::dot(b, b); });
}

void VanticPlayerSwarmPositionController::OnXPositionChangedNormalized(float x) {
    _lastXNormalized = x;
    float a = _lerpCurve.Evaluate(x);
    // With _useMinSpreadFactor the override can only tighten the swarm: a curve value of 0.8 and
    // an override of 0.3 give 0.3, while a curve value of 0.2 stays 0.2.
    if (_isOverrideFactorActive)
        a = _useMinSpreadFactor ? std::min(a, _overrideFactorValue) : _overrideFactorValue;
    float smallest = std::numeric_limits<float>::max();
    float largest = std::numeric_limits<float>::lowest();
    bool any = false;
    const auto& bees = _swarmController->SpawnList();
    const size_t cached = _cachedPositionList.size();
    for (size_t i = 0; i < bees.size(); ++i) {
        VanticSwarmElementController* bee = bees[i].Get();
        // An empty entry still uses up its index, so the bees after it keep their spread
        // positions.
        if (!bee) continue;
        const engine::Vector3 s = bee->StartingLocalPosition();
        // A bee past the cached positions has no spread position of its own: it keeps to its slot.
        const engine::Vector3 spread = i < cached ? _cachedPositionList[i] : s;
        bee->MyTransform()->SetLocalPosition(s + (spread - s) * a);
        if (!_scaleCapsuleCollider) continue;
        // Read after the move, so the collider fits the new spread and not the last one.
        const float wx = bee->MyTransform()->Position().x;
        smallest = std::min(smallest, wx);
        largest = std::max(largest, wx);
        any = true;
    }
    if (!_scaleCapsuleCollider) return;
    // Half the width plus the offset: bees from -0.6 to 0.8 with an offset of 0.1 give 0.8.
    // Without bees the minimum applies.
    const float r = any ? std::clamp((largest - smallest) * 0.5f + _colliderOffset, _minColliderRadius,
                                     _maxColliderRadius)
                        : _minColliderRadius;
    if (engine::CapsuleCollider* capsule = _capsuleCollider.Get()) {
        capsule->SetRadius(r);
    } else if (engine::BoxCollider* box = _boxCollider.Get()) {
        const engine::Vector3 size = box->Size();
        box->SetSize({r, size.y, size.z});
    }
}

// The remembered x is applied at once, so bees are placed even when the override is switched off.
// Stopping the routine first makes a burst of changes restart the regrouping instead of running
// several side by side.
void VanticPlayerSwarmPositionController::OnAnyBeeSpawned() {
    OnXPositionChangedNormalized(_lastXNormalized);
    if (!_canUseOverrideFactor) return;
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

engine::Routine VanticPlayerSwarmPositionController::CRT() {
    _isOverrideFactorActive = true;
    for (float t = 0.0f; t < _overrideFactorTime; t += engine::Time::Delta()) {
        _overrideFactorValue = _overrideFactorCurve.Evaluate(t / _overrideFactorTime);
        // The runner may steer during the regrouping, so its present position is read each frame.
        OnXPositionChangedNormalized(_movementController->PositionXNormalized());
        co_await engine::NextFrame();
    }
    // The loop ends before t reaches the full time, so the curve's end value is applied here,
    // while the flag still lets the override count.
    _overrideFactorValue = _overrideFactorCurve.Evaluate(1.0f);
    OnXPositionChangedNormalized(_movementController->PositionXNormalized());
    _isOverrideFactorActive = false;
}

void VanticPlayerSwarmPositionController::DrawOverlay(engine::Overlay& overlay) {
    if (!_canDrawGizmos) return;
    VanticPlayerSwarmMainController* swarm = _swarmController.Get();
    engine::Transform* root = swarm ? swarm->SwarmElementRootTransform() : nullptr;
    const float count = static_cast<float>(_cachedPositionList.size());
    for (size_t i = 0; i < _cachedPositionList.size(); ++i) {
        // Four positions give 0, 0.25, 0.5 and 0.75, so the last stays short of white.
        const float grey = static_cast<float>(i) / count;
        const engine::Color color =
            _useGizmoColoring ? engine::Color{grey, grey, grey, 1.0f} : engine::kWhite;
        const engine::Vector3 local = _cachedPositionList[i];
        overlay.DrawWireCube(root ? root->TransformPoint(local) : local, engine::Vector3{_gizmoCubeSize},
                             color);
    }
}
