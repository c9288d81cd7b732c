/*
 * Ties two bodies, or one body and the world, together with Bullet constraints. The Create methods
 * read the bodies' present world poses, turn them into a frame in each body's own space and pass
 * the constraint to AddJoint, which puts it in the world and notes its id on both bodies.
 * DestroyJoint undoes those steps. An empty second id means that the fixed world holds the joint.
 */
#include <fmt/format.h>

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

// The record owns the constraint while the Bullet world holds a raw pointer to it. Passing true
// turns off collision between the two linked bodies.
JointId PhysicsWorld::Impl::AddJoint(std::unique_ptr<btTypedConstraint> constraint, BodyId a, BodyId b) {
    world.addConstraint(constraint.get(), true);
    const JointId id = joints.Add(std::make_unique<JointRecord>(JointRecord{std::move(constraint), a, b}));
    Body(a).joints.push_back(id);
    if (b) Body(b).joints.push_back(id);
    return id;
}

JointId PhysicsWorld::CreateBallJoint(BodyId a, BodyId b, Vector3 anchor, Vector3 axis, float coneDegrees) {
    BodyRecord& first = _impl->Body(a);
    BodyRecord* second = b ? &_impl->Body(b) : nullptr;
    if (!Finite(anchor)) return Refuse(BodyName(first), "a non-finite joint anchor", Show(anchor)), JointId{};
    if (!Finite(axis) || glm::dot(axis, axis) < 1e-12f) {
        return Refuse(BodyName(first), "a joint axis", Show(axis)), JointId{};
    }
    if (!Finite(coneDegrees))
        return Refuse(BodyName(first), "a joint cone", fmt::format("{}", coneDegrees)), JointId{};
    btRigidBody& rigidA = *first.rigid;
    btRigidBody& rigidB = second ? *second->rigid : btTypedConstraint::getFixedBody();
    // The cone twists about its frame's X axis, so the frame turns X onto the wanted axis.
    const btQuaternion turn = shortestArcQuat(btVector3(1, 0, 0), ToBt(glm::normalize(axis)));
    const btTransform frame(turn, ToBt(anchor));
    const btTransform frameA = rigidA.getWorldTransform().inverse() * frame;
    const btTransform frameB = rigidB.getWorldTransform().inverse() * frame;
    std::unique_ptr<btTypedConstraint> constraint;
    // A cone of 180 degrees or more limits no swing, so a plain point joint does.
    if (coneDegrees >= 180.0f) {
        constraint =
            std::make_unique<btPoint2PointConstraint>(rigidA, rigidB, frameA.getOrigin(), frameB.getOrigin());
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(rigidA, rigidB, frameA, frameB);
        const float span = glm::radians(std::max(0.0f, coneDegrees));
        cone->setLimit(span, span, SIMD_PI);
        // A light body on a long arm drifts past the cone at the usual count: 30 degrees became 39.
        cone->setOverrideNumSolverIterations(60);
        constraint = std::move(cone);
    }
    return _impl->AddJoint(std::move(constraint), a, b);
}

JointId PhysicsWorld::CreateFixedJoint(BodyId a, BodyId b) {
    BodyRecord& first = _impl->Body(a);
    BodyRecord* second = b ? &_impl->Body(b) : nullptr;
    btRigidBody& rigidA = *first.rigid;
    btRigidBody& rigidB = second ? *second->rigid : btTypedConstraint::getFixedBody();
    // With identity on A's side, A's pose seen from B keeps the bodies as they now stand.
    const btTransform frameB = rigidB.getWorldTransform().inverse() * rigidA.getWorldTransform();
    auto constraint = std::make_unique<btFixedConstraint>(rigidA, rigidB, btTransform::getIdentity(), frameB);
    // A load on a lever sags several centimetres at the usual count.
    constraint->setOverrideNumSolverIterations(60);
    return _impl->AddJoint(std::move(constraint), a, b);
}

void PhysicsWorld::DestroyJoint(JointId id) {
    JointRecord& joint = _impl->Joint(id);
    // Bullet must let go of the raw pointer before the record that owns the constraint is
    // released.
    _impl->world.removeConstraint(joint.constraint.get());
    for (BodyId body : {joint.a, joint.b}) {
        if (_impl->bodies.IsAlive(body)) std::erase(_impl->Body(body).joints, id);
    }
    _impl->joints.Release(id);
}

bool PhysicsWorld::IsAlive(JointId joint) const { return _impl->joints.IsAlive(joint); }

}  // namespace engine
