// Walks a character's navigation agent to a destination, stops it there and turns its body to an end
// rotation, telling scenes about each stage.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"

namespace engine {
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace engine

class NavMeshEntityController : public engine::Component {
public:
    static void Describe(engine::Type<NavMeshEntityController>& type);

    // Off the mesh: a warning and nothing else. Every new destination raises OnStop first.
    void SetDestination(engine::Vector3 targetPosition, engine::Quaternion targetRotation);
    void SetDestination(engine::Transform* target);
    void SetDestination(engine::Vector3 targetPosition);
    // Does nothing before the first destination.
    void Stop();
    // The corners of the last path; empty before the first path and when it is invalid.
    std::vector<engine::Vector3> GetPath() const;
    // One physics step of the final turn.
    void RotateToTarget();
    void SetupOnce();

    engine::SceneEvent<> OnStartNavigation;
    engine::SceneEvent<> OnStartNavigationFailed;
    engine::SceneEvent<> OnReachDestinationPosition;
    engine::SceneEvent<> OnReachDestinationRotation;
    engine::SceneEvent<> OnStop;

private:
    void PhysicsTick() override;
    void DrawOverlay(engine::Overlay& overlay) override;
    void AuthoringReset() override;
    void SetBodyRotation(const engine::Quaternion& rotation);

    engine::Ref<engine::Rigidbody> _myRigidbody;
    engine::Ref<engine::NavMeshAgent> _myNavMeshAgent;
    engine::Ref<engine::Transform> _myTransform;
    bool _useManualStop = true;
    float _manualMoveStopDistance = 0.5f;
    bool _zeroVectorToTargetY = true;
    float _rotationLerpSpeed = 5.0f;
    float _rotationMinAngleToSet = 1.0f;  // degrees
    bool _canUpdate = false;
    bool _didSetup = false;
    engine::Vector3 _targetPosition{0.0f};
    engine::Quaternion _targetRotation = engine::kIdentity;
    std::optional<engine::NavMeshPath> _path;
    bool _lastIsDone = false;
};
