/*
 * Advances the world by one step and turns Bullet's contact points into Enter, Stay and Exit
 * events. Step applies drag, runs the solver, copies moved bodies' poses into their records and
 * calls CollectEvents, which gathers touching pairs and compares them with the pairs kept from the
 * step before. The handler then gets the events one by one, and they stay readable through Events
 * until the next step replaces them.
 */
#include <fmt/format.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

// Solid pairs closer than this count as touching, so a resting contact does not flicker.
constexpr float kContactSlop = 0.005f;

bool PhysicsWorld::Step(float dt) {
    if (!(Finite(dt) && dt > 0)) return Refuse("the world", "a step", fmt::format("{}", dt));
    if (_impl->stepping) return Refuse("the world", "a step inside a step", fmt::format("{}", dt));
    Impl& impl = *_impl;
    // Slot 0 is skipped, as 0 stands for no slot; ColliderOfPoint returns it in that sense.
    for (uint32_t i = 1; i < impl.bodies.SlotCount(); ++i) {
        BodyRecord* b = impl.bodies.AtSlot(i);
        if (!b) continue;
        // The pose reached by the last step becomes the start of this one, and settled is set
        // again after the solver.
        b->previous = b->settled;
        btRigidBody& rigid = *b->rigid;
        // Taken before drag and the solver change it, so events can report the speed of approach
        // and not what is left after the impact.
        b->velocityBeforeStep = FromBt(rigid.getLinearVelocity());
        if (b->desc.type != BodyType::Dynamic) continue;
        // Dividing slows a body without ever reversing it, however large the drag. With dt 0.02
        // and drag 5 the divisor is 1.1, so a speed of 11 becomes 10.
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + dt * b->desc.drag));
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + dt * b->desc.angularDrag));
    }
    // Points of pairs that never push each other are stale once the shapes pass through: start afresh.
    for (int m = 0; m < impl.dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *impl.dispatcher.getManifoldByIndexInternal(m);
        if (!impl.dispatcher.needsResponse(manifold.getBody0(), manifold.getBody1()))
            manifold.clearManifold();
    }
    // Zero substeps makes Bullet take one step of exactly dt, with no time saved up for later.
    impl.world.stepSimulation(dt, 0, dt);
    for (uint32_t i = 1; i < impl.bodies.SlotCount(); ++i) {
        BodyRecord* b = impl.bodies.AtSlot(i);
        if (!b) continue;
        const btTransform& t = b->rigid->getWorldTransform();
        // A body whose pose is exactly the one last written keeps its stored values, so a resting
        // body gathers no rounding error from repeated conversion.
        if (b->desc.type == BodyType::Dynamic &&
            !(t.getOrigin() == b->written.getOrigin() && t.getBasis() == b->written.getBasis())) {
            b->desc.position = FromBt(t.getOrigin());
            Quaternion rotation = FromBt(t.getRotation());
            // A quaternion and its negative are the same rotation. Choosing the sign nearer the
            // old one keeps the stored value from jumping.
            if (glm::dot(rotation, b->desc.rotation) < 0) rotation = -rotation;
            b->desc.rotation = rotation;
            b->written = t;
            impl.FollowBody(*b);
        }
        b->settled = {b->desc.position, b->desc.rotation};
    }
    impl.CollectEvents();
    // While this is set, a handler that calls Step is refused, so the events being walked are not
    // replaced.
    impl.stepping = true;
    for (const CollisionEvent& event : impl.events) {
        // Checked for each event, since a handler may clear itself; the line below covers
        // colliders destroyed by an earlier call.
        if (!impl.handler) break;
        if (!impl.colliders.IsAlive(event.self) || !impl.colliders.IsAlive(event.other)) continue;
        impl.handler(event);
    }
    impl.stepping = false;
    return true;
}

void PhysicsWorld::SetEventHandler(std::function<void(const CollisionEvent&)> handler) {
    _impl->handler = std::move(handler);
}

// The span and the points inside its events last until the next successful step.
std::span<const CollisionEvent> PhysicsWorld::Events() const { return _impl->events; }

// Gives the collider slot behind one side of a point, or 0 if unknown. Tagged points carry the
// slot in their index. Otherwise the object must be a lone collider or a body with a single child,
// as a body with several cannot tell which was hit.
uint32_t PhysicsWorld::Impl::ColliderOfPoint(const btManifoldPoint& point, int side,
                                             const btCollisionObject& object) const {
    const int part = side == 0 ? point.m_partId0 : point.m_partId1;
    const int index = side == 0 ? point.m_index0 : point.m_index1;
    if (part == kTaggedPoint) return static_cast<uint32_t>(index);
    if (object.getUserIndex() == kColliderObject) return object.getUserIndex2();
    const BodyRecord* body = bodies.AtSlot(object.getUserIndex2());
    return body && body->children.size() == 1 ? body->children[0] : 0;
}

// Adds a manifold's points to the map. Keys put the lower serial first, so a pair lands in one
// entry whichever way round Bullet reports it. The trigger flag is part of the key, so changing it
// ends one pair and begins another.
void PhysicsWorld::Impl::CollectPairs(const btPersistentManifold& manifold, bool predicted,
                                      std::map<PairKey, PairState>& now) {
    const btCollisionObject& object0 = *manifold.getBody0();
    const btCollisionObject& object1 = *manifold.getBody1();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        const ColliderRecord* c0 = colliders.AtSlot(ColliderOfPoint(point, 0, object0));
        const ColliderRecord* c1 = colliders.AtSlot(ColliderOfPoint(point, 1, object1));
        if (!c0 || !c1 || c0 == c1 || !c0->desc.enabled || !c1->desc.enabled) continue;
        const bool trigger = c0->desc.trigger || c1->desc.trigger;
        // A predicted contact counts once the solver has pushed on it: the sweep found a real impact. So does
        // a point just apart that the solver pushed on, as it does when a fast body closes the gap within the
        // step: else a graze shoves a body and nothing hears of it.
        const bool pushed = !trigger && point.getAppliedImpulse() > 0;
        // A solid pair 0.004 apart touches, while one 0.006 apart needs an impulse to count.
        // Triggers must really overlap.
        const bool touching = !predicted && point.getDistance() < (trigger ? 0.0f : kContactSlop);
        if (!pushed && !touching) continue;
        const bool lowIs0 = c0->serial < c1->serial;
        const ColliderRecord& low = lowIs0 ? *c0 : *c1;
        const ColliderRecord& high = lowIs0 ? *c1 : *c0;
        PairState& state = now[{low.serial, high.serial, trigger}];
        state.low = IdOf(low);
        state.high = IdOf(high);
        // Trigger pairs are recorded without points.
        if (trigger) continue;
        // Bullet's normal points from object 1 towards object 0.
        const Vector3 normal = FromBt(point.m_normalWorldOnB);
        // Position and normal are stored from the low collider's side, with the normal pointing
        // towards it.
        state.points.push_back({FromBt(lowIs0 ? point.getPositionWorldOnA() : point.getPositionWorldOnB()),
                                lowIs0 ? normal : -normal, point.getDistance()});
    }
}

void PhysicsWorld::Impl::CollectEvents() {
    std::map<PairKey, PairState> now;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        CollectPairs(*dispatcher.getManifoldByIndexInternal(m), false, now);
    }
    const auto& predicted = world.PredictedManifolds();
    for (int m = 0; m < predicted.size(); ++m) CollectPairs(*predicted[m], true, now);

    events.clear();
    eventPoints.clear();
    size_t pointCount = 0;
    for (const auto& [key, state] : now) pointCount += 2 * state.points.size();
    // Events hold spans into this array, so it must not move while it grows. Each point is stored
    // once per side: 3 pairs with 4 points each need 24 places.
    eventPoints.reserve(pointCount);

    auto velocityOf = [this](ColliderId id) {
        // A collider without a body does not move, so it counts as zero velocity.
        const BodyRecord* body = bodies.AtSlot(Collider(id).body);
        return body ? body->velocityBeforeStep : Vector3(0.0f);
    };
    auto emit = [&](const PairKey& key, const PairState& state, CollisionPhase phase) {
        // If either collider has been destroyed, the pair ends without an Exit event.
        const bool alive = colliders.IsAlive(state.low) && colliders.IsAlive(state.high);
        if (!alive) return;
        for (int side = 0; side < 2; ++side) {
            CollisionEvent event;
            event.phase = phase;
            event.trigger = key.trigger;
            event.self = side == 0 ? state.low : state.high;
            event.other = side == 0 ? state.high : state.low;
            event.selfBody = BodyIdAt(Collider(event.self).body);
            event.otherBody = BodyIdAt(Collider(event.other).body);
            event.selfUserId = Collider(event.self).desc.userId;
            event.otherUserId = Collider(event.other).desc.userId;
            // An Exit has no current contact, so its points, normal and relative velocity keep
            // their defaults.
            if (phase != CollisionPhase::Exit) {
                event.relativeVelocity = velocityOf(event.self) - velocityOf(event.other);
                const size_t first = eventPoints.size();
                Vector3 sum(0.0f);
                for (ContactPoint point : state.points) {
                    if (side == 1) point.normal = -point.normal;
                    sum += point.normal;
                    eventPoints.push_back(point);
                }
                event.points = std::span<const ContactPoint>(eventPoints.data() + first, state.points.size());
                // Opposing normals can cancel out. The default normal then stays, because a zero
                // vector cannot be normalized.
                if (glm::dot(sum, sum) > 0) event.normal = glm::normalize(sum);
            }
            events.push_back(event);
        }
    };

    // Both maps are sorted by key, so one walk compares them. If A and B touched before and B and
    // C touch now, A exits, B stays and C enters.
    auto before = pairs.begin();
    auto after = now.begin();
    while (before != pairs.end() || after != now.end()) {
        if (after == now.end() || (before != pairs.end() && before->first < after->first)) {
            emit(before->first, before->second, CollisionPhase::Exit);
            ++before;
        } else if (before == pairs.end() || after->first < before->first) {
            emit(after->first, after->second, CollisionPhase::Enter);
            ++after;
        } else {
            emit(after->first, after->second, CollisionPhase::Stay);
            ++before;
            ++after;
        }
    }
    // What touches now is what the next step compares against.
    pairs = std::move(now);
}

}  // namespace engine
