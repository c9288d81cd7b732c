// Walks its object over the loaded navigation meshes to a destination, steering round what is not walkable.
#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/object/component.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);
    NavMeshAgent();
    ~NavMeshAgent() override;

    float Speed() const { return _speed; }  // units per second
    void SetSpeed(float speed) { _speed = speed; }
    float Acceleration() const { return _acceleration; }  // units per second per second
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    // Turns the object to face where it walks.
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool on) { _updateRotation = on; }

    // Paths there now when on a mesh; otherwise keeps the destination (PathPending) and paths once the agent
    // is on one. False when the agent is disabled.
    bool SetDestination(const Vector3& target);
    // A path from where the agent stands, without following it.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    // Follows a path from CalculatePath; refused when invalid or made on a mesh no longer loaded.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    // A stopped agent brakes to rest and keeps its path, to go on when started again.
    bool IsStopped() const { return _stopped; }
    void SetIsStopped(bool stopped) { _stopped = stopped; }
    // Exactly zero at rest. Setting it moves the agent that way from this frame, then steering goes on.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity) { _velocity = velocity; }
    bool PathPending() const { return _pending; }
    bool HasPath() const;
    NavMeshPathStatus PathStatus() const { return _pathStatus; }
    // Along the path's corners from the agent; 0 without a path.
    float RemainingDistance() const;
    bool IsOnNavMesh() const;
    // Places the agent at the mesh point nearest `position`, dropping its path.
    bool Warp(const Vector3& position);

private:
    struct Steering;

    void Enabled() override;
    void Disabled() override;
    void Tick() override;
    bool Attach(const Vector3& position);
    void Detach();
    bool Follow(const NavMeshPath& path);

    std::unique_ptr<Steering> _steering;
    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    bool _autoBraking = true;
    bool _updateRotation = true;
    Vector3 _destination{0.0f};
    Vector3 _velocity{0.0f};
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::Invalid;
    bool _stopped = false;
    bool _pending = false;
};

}  // namespace engine
