/*
 * Plans a path for the agent, watches for arrival on each physics step and then turns the body to
 * the target rotation. SetDestination does the planning and reports failure or an immediate
 * arrival itself; otherwise PhysicsTick takes over. With manual stop, the agent's stopped flag
 * separates walking from turning. Without it, the agent's own stopping distance decides, and
 * _lastIsDone keeps one arrival from being reported on every step.
 */
#include "toolkit/navigation/nav_mesh_entity_controller.h"

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/object/world_time.h"
#include "engine/physics/rigidbody.h"

using engine::Quaternion;
using engine::Vector3;

DESCRIBE(NavMeshEntityController, engine::Component) {
    FIELDS(_myRigidbody, _myNavMeshAgent, _myTransform, _useManualStop, _manualMoveStopDistance,
           _zeroVectorToTargetY, _rotationLerpSpeed, _rotationMinAngleToSet, OnStartNavigation,
           OnStartNavigationFailed, OnReachDestinationPosition, OnReachDestinationRotation, OnStop,
           _canUpdate, _didSetup, _targetPosition, _targetRotation, _lastIsDone);
    OVERLOAD(SetDestination, void(engine::Transform*));
    OVERLOAD(SetDestination, void(Vector3));
    OPERATIONS(Stop, RotateToTarget, SetupOnce);
}

namespace {

// Rotations that turn alike within the engine's margin; q and -q count as equal.
bool SameTurn(const Quaternion& a, const Quaternion& b) { return std::abs(engine::Dot(a, b)) > 1.0f - 1e-6f; }

}  // namespace

void NavMeshEntityController::AuthoringReset() {
    if (!_myRigidbody) _myRigidbody = GetGameObject().GetComponent<engine::Rigidbody>();
    if (!_myNavMeshAgent) _myNavMeshAgent = GetGameObject().GetComponent<engine::NavMeshAgent>();
    if (!_myTransform) _myTransform = &GetTransform();
}

// Until this has run, PhysicsTick and Stop return at once and there is no path object to calculate
// into.
void NavMeshEntityController::SetupOnce() {
    if (_didSetup) return;
    _canUpdate = true;
    _didSetup = true;
    _path.emplace();
}

void NavMeshEntityController::SetDestination(engine::Transform* target) {
    if (!target) throw engine::EmptyReference("NavMeshEntityController.SetDestination got no target");
    SetDestination(target->Position(), target->Rotation());
}

void NavMeshEntityController::SetDestination(Vector3 targetPosition) {
    // The body ends at the identity rotation, not at the heading it arrives with.
    SetDestination(targetPosition, engine::kIdentity);
}

void NavMeshEntityController::SetDestination(Vector3 targetPosition, Quaternion targetRotation) {
    engine::NavMeshAgent& agent = *_myNavMeshAgent;
    if (!agent.IsOnNavMesh()) {
        engine::Log::Warning("NavMeshEntityController not on NavMesh", this);
        return;
    }
    // Has to come before Stop, which does nothing until setup is done, and before *_path is used
    // below.
    SetupOnce();
    Stop();
    _targetPosition = targetPosition;
    _targetRotation = targetRotation;
    // Stop has just switched both of these the other way, so they are restored for the new walk.
    agent.SetUpdateRotation(true);
    agent.SetIsStopped(false);
    // A partial path counts as a failure too: only a complete one is walked.
    if (!agent.CalculatePath(targetPosition, *_path) ||
        _path->Status() != engine::NavMeshPathStatus::Complete) {
        agent.ResetPath();
        // The idle test of the agent-stop mode would otherwise take the missing path for an arrival.
        _lastIsDone = true;
        OnStartNavigationFailed.Invoke();
        return;
    }
    // This is the straight distance, not the path's length. With y dropped, a target at (0.3, 2,
    // 0.2) from here is about 0.36 away and counts as reached at the default 0.5; with y kept it
    // is about 2.03 away.
    Vector3 toTarget = targetPosition - _myTransform->Position();
    if (_zeroVectorToTargetY) toTarget.y = 0.0f;
    if (engine::Magnitude(toTarget) <= _manualMoveStopDistance) {
        Stop();
        // Reported here; the agent-stop mode must not report it again on the next step.
        _lastIsDone = true;
        OnReachDestinationPosition.Invoke();
        // Turns in one go instead of step by step, so both arrival events are raised within this
        // call.
        SetBodyRotation(_targetRotation);
        OnReachDestinationRotation.Invoke();
        return;
    }
    _lastIsDone = false;
    agent.SetPath(*_path);
    OnStartNavigation.Invoke();
}

void NavMeshEntityController::Stop() {
    if (!_didSetup) return;
    engine::NavMeshAgent& agent = *_myNavMeshAgent;
    // The agent's flags are touched only on the mesh; the velocity reset and OnStop happen either
    // way.
    if (agent.IsOnNavMesh()) {
        agent.SetUpdateRotation(false);
        agent.SetIsStopped(true);
    }
    agent.SetVelocity(Vector3(0.0f));
    OnStop.Invoke();
}

std::vector<Vector3> NavMeshEntityController::GetPath() const {
    if (!_path || _path->Status() == engine::NavMeshPathStatus::Invalid) return {};
    return _path->Corners();
}

void NavMeshEntityController::SetBodyRotation(const Quaternion& rotation) {
    engine::Rigidbody& body = *_myRigidbody;
    body.SetRotation(rotation);
    // A kinematic body takes its transform's pose at the next step, which would undo the turn.
    body.GetTransform().SetRotation(rotation);
}

void NavMeshEntityController::RotateToTarget() {
    const Quaternion current = _myRigidbody->Rotation();
    // Returns without an event, so a finished turn isn't reported again on later steps.
    if (SameTurn(current, _targetRotation)) return;
    // A lerp speed of zero or less means an instant turn. The minimum angle ends the slerp below,
    // which by itself only closes part of the gap each time.
    if (_rotationLerpSpeed <= 0.0f || engine::Angle(current, _targetRotation) <= _rotationMinAngleToSet) {
        SetBodyRotation(_targetRotation);
        OnReachDestinationRotation.Invoke();
        return;
    }
    // Covers a fixed share of the remaining angle: at speed 5 and a step of 0.02 s that is a
    // tenth, so 90 degrees left become 81, then 72.9.
    SetBodyRotation(engine::Slerp(current, _targetRotation, engine::Time::FixedStep() * _rotationLerpSpeed));
}

void NavMeshEntityController::PhysicsTick() {
    if (!_canUpdate) return;
    engine::NavMeshAgent& agent = *_myNavMeshAgent;
    if (_useManualStop) {
        // A stopped agent is the signal to turn, so calling Stop from elsewhere also starts the
        // turn to the last target rotation.
        if (agent.IsStopped()) {
            RotateToTarget();
        } else if (agent.HasPath() && agent.RemainingDistance() <= _manualMoveStopDistance) {
            Stop();
            OnReachDestinationPosition.Invoke();
            // RotateToTarget stays silent when the body already faces the right way, so that case
            // is reported here.
            if (SameTurn(_myRigidbody->Rotation(), _targetRotation)) OnReachDestinationRotation.Invoke();
        }
        return;
    }
    bool done = false;
    // While a path is pending, the remaining distance doesn't yet describe the new destination.
    if (!agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance()) {
        const bool idle = !agent.HasPath() || agent.Velocity() == Vector3(0.0f);
        if (idle && !_lastIsDone) {
            Stop();
            OnReachDestinationPosition.Invoke();
            RotateToTarget();
            done = true;
        } else if (idle) {
            RotateToTarget();
            done = true;
        }
    }
    // Falls back to false once the agent is no longer idle within its stopping distance, which
    // lets the next arrival be reported.
    _lastIsDone = done;
}

void NavMeshEntityController::DrawOverlay(engine::Overlay& overlay) {
    if (!_didSetup) return;
    const std::vector<Vector3> corners = GetPath();
    for (size_t i = 1; i < corners.size(); ++i)
        overlay.DrawLine(corners[i - 1], corners[i], {0.2f, 0.9f, 0.4f, 1.0f});
    overlay.DrawWireSphere(_targetPosition, _manualMoveStopDistance, {0.2f, 0.9f, 0.4f, 1.0f});
    overlay.DrawRay(_targetPosition, _targetRotation * engine::Vector3(0, 0, 1), {0.2f, 0.9f, 0.4f, 1.0f});
}
