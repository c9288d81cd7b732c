// A world of bodies, colliders and joints, stepped by its owner; several may live side by side.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics_types.h"

namespace engine {

// Handles to dead or foreign objects throw std::invalid_argument; a layer outside 0..31 throws
// std::out_of_range. Non-finite poses, forces, velocities and masses are refused with an error naming the
// body, and the call returns false.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Bodies. Position and rotation read back exactly as last given, until a step moves the body.
    BodyId CreateBody(const BodyDesc& desc);  // none if the pose or mass is refused
    // The body's colliders stay where they are, static; its joints go with it.
    void DestroyBody(BodyId body);
    bool IsAlive(BodyId body) const;
    size_t BodyCount() const;
    size_t ColliderCount() const;
    uint64_t UserId(BodyId body) const;
    BodyType Type(BodyId body) const;
    // Joints, velocities (zeroed for static and kinematic) and colliders survive the switch.
    void SetType(BodyId body, BodyType type);
    Vector3 Position(BodyId body) const;
    Quaternion Rotation(BodyId body) const;
    // Teleports: no velocity, nothing is pushed on the way.
    bool SetPosition(BodyId body, Vector3 position);
    bool SetRotation(BodyId body, Quaternion rotation);
    // For kinematic bodies: reaches the target in the next step with the velocity that carries and pushes
    // dynamic bodies. Other bodies teleport.
    bool MovePosition(BodyId body, Vector3 position);
    bool MoveRotation(BodyId body, Quaternion rotation);
    // Between the pose before the last step (alpha 0) and after it (alpha 1); the current pose when the body
    // does not interpolate or has been teleported since.
    Pose InterpolatedPose(BodyId body, float alpha) const;

    Vector3 Velocity(BodyId body) const;
    bool SetVelocity(BodyId body, Vector3 velocity);
    Vector3 AngularVelocity(BodyId body) const;  // radians per second, world axes
    bool SetAngularVelocity(BodyId body, Vector3 velocity);
    float Mass(BodyId body) const;
    bool SetMass(BodyId body, float mass);  // above zero
    float Drag(BodyId body) const;
    bool SetDrag(BodyId body, float drag);
    float AngularDrag(BodyId body) const;
    bool SetAngularDrag(BodyId body, float drag);
    void SetUseGravity(BodyId body, bool use);
    uint8_t Freeze(BodyId body) const;
    void SetFreeze(BodyId body, uint8_t flags);
    CollisionDetection Detection(BodyId body) const;
    void SetDetection(BodyId body, CollisionDetection detection);
    Interpolation Interpolates(BodyId body) const;
    void SetInterpolation(BodyId body, Interpolation interpolation);

    // Forces act on dynamic bodies only. Force and acceleration act over the next step; impulse and
    // velocity change at once.
    bool AddForce(BodyId body, Vector3 force, ForceMode mode = ForceMode::Force);
    bool AddForceAtPosition(BodyId body, Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    bool AddTorque(BodyId body, Vector3 torque, ForceMode mode = ForceMode::Force);
    bool AddRelativeTorque(BodyId body, Vector3 torque, ForceMode mode = ForceMode::Force);  // body axes

    // Colliders. Without a body a collider is static and its pose is in the world.
    ColliderId CreateCollider(const ColliderDesc& desc, BodyId body = {});  // none if refused
    // Sends no exit to those it was touching.
    void DestroyCollider(ColliderId collider);
    bool IsAlive(ColliderId collider) const;
    uint64_t UserId(ColliderId collider) const;
    BodyId Body(ColliderId collider) const;
    // Moves the collider onto another body, or off any (then its pose becomes its world pose).
    void SetBody(ColliderId collider, BodyId body);
    bool SetColliderPose(ColliderId collider, Vector3 position, Quaternion rotation);
    bool SetShape(ColliderId collider, const ColliderShape& shape);
    bool IsEnabled(ColliderId collider) const;
    // Disabling ends the collider's pairs; they hear an exit.
    void SetEnabled(ColliderId collider, bool enabled);
    bool IsTrigger(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool trigger);
    int Layer(ColliderId collider) const;
    void SetLayer(ColliderId collider, int layer);
    void SetMaterial(ColliderId collider, float friction, float bounce);

    // Which layers meet: 32 x 32, symmetric, all on at first.
    bool LayersMeet(int a, int b) const;
    void SetLayersMeet(int a, int b, bool meet);
    // The layers that layer meets.
    LayerMask LayerMaskFor(int layer) const;

    Vector3 Gravity() const;
    bool SetGravity(Vector3 gravity);

    // One step of dt seconds; the caller decides how many make a frame. Events of the step are delivered
    // to the handler after it, sorted by the pair's colliders in creation order, the lower one's side first.
    bool Step(float dt);
    void SetEventHandler(std::function<void(const CollisionEvent&)> handler);
    std::span<const CollisionEvent> Events() const;  // those of the last step

    // Queries see enabled colliders whose layer is in the filter; an empty mask sees nothing. Distances
    // may be unlimited. Hits come nearest first, ties in creation order.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                      QueryFilter filter = {}) const;
    // Each collider the ray meets, once, at its nearest point.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                       QueryFilter filter = {}) const;
    std::vector<ColliderId> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {}) const;
    // The earliest created collider in the sphere; allocates nothing once warmed up.
    std::optional<ColliderId> OverlapSphereFirst(Vector3 center, float radius, QueryFilter filter = {}) const;
    // A sweep of zero length hits nothing.
    std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                         float maxDistance = kUnlimited, QueryFilter filter = {}) const;

    // Joints between two bodies, or a body and the world when b is none; they hold through type switches.
    // The ball joint turns freely about anchor, its axis of b (or the world) staying within coneDegrees of
    // the same axis on a; 180 or more leaves it unlimited.
    JointId CreateBallJoint(BodyId a, BodyId b, Vector3 anchor, Vector3 axis, float coneDegrees);
    // Keeps the two bodies' pose relative to each other as it is now.
    JointId CreateFixedJoint(BodyId a, BodyId b);
    void DestroyJoint(JointId joint);
    bool IsAlive(JointId joint) const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
