// Spreads the Vantic swarm with the runner's sideways position, between the bees' slots and wider spread
// positions, regrouping briefly whenever bees come or go, and fits the swarm's collider to its width.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
}  // namespace engine
class CirclePositionController;
class GenericStraightRunnerMovementController;
class VanticPlayerSwarmMainController;

class VanticPlayerSwarmPositionController : public engine::Component {
public:
    // One group of spread positions: the first RadialCount circle positions shifted by Offset.
    struct CapsuleData {
        engine::Vector3 Offset{0.0f};
        int RadialCount = 0;
        static void Describe(engine::Type<CapsuleData>& type);
    };

    static void Describe(engine::Type<VanticPlayerSwarmPositionController>& type);

    // Rebuilds the spread positions, nearest the centre first.
    void CachePositions();
    // x from 0 at the left end to 1 at the right end.
    void OnXPositionChangedNormalized(float x);
    void OnAnyBeeSpawned();

    const std::vector<engine::Vector3>& CachedPositions() const { return _cachedPositionList; }

private:
    void Started() override;
    // A small cube at every spread position, grey from dark (nearest the centre) to light.
    void DrawOverlay(engine::Overlay& overlay) override;
    engine::Routine CRT();

    engine::Ref<VanticPlayerSwarmMainController> _swarmController;
    engine::Ref<GenericStraightRunnerMovementController> _movementController;
    engine::Ref<CirclePositionController> _circlePositionController;
    engine::AnimationCurve _lerpCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool _scaleCapsuleCollider = true;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;
    engine::Ref<engine::BoxCollider> _boxCollider;
    float _minColliderRadius = 0.1f;
    float _maxColliderRadius = 2.0f;
    float _colliderOffset = 0.1f;
    std::vector<CapsuleData> _capsuleDataList;
    std::vector<engine::Vector3> _cachedPositionList;
    float _lastXNormalized = 0.0f;
    bool _canDrawGizmos = true;
    float _gizmoCubeSize = 0.01f;
    bool _useGizmoColoring = true;
    bool _canUseOverrideFactor = true;
    bool _isOverrideFactorActive = false;
    float _overrideFactorValue = 0.0f;
    float _overrideFactorTime = 0.25f;  // seconds
    engine::AnimationCurve _overrideFactorCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool _useMinSpreadFactor = true;
};
