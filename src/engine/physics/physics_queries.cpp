/*
 * Answers ray, overlap and sphere-cast questions in two passes. Candidates asks the broadphase for
 * objects near the query's box, filters their colliders by layer, trigger and enabled state, and
 * leaves their slots in scratchSlots ordered by serial. Each query then tests those colliders one
 * by one with exact geometry. The slot list is shared by all queries of a world and is overwritten
 * by the next one, so a query must be done with it before another begins.
 */
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

struct CandidateCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* objects = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        objects->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Projects p onto the line and clamps to the ends. A segment of no length gives a, which avoids a
// division by zero.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// Finds which region of the triangle p lies over: a corner, then an edge, else the face. For a
// (0,0,0), b (2,0,0), c (0,2,0) and p (1,-1,0), d1 is 2, d3 is -2 and vc is -8, so edge ab wins at
// 2 / (2 + 2), giving (1,0,0).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Over the face, va, vb and vc are the unscaled weights of a, b and c. Dividing by their sum
    // makes them add to 1, and a's share is implied by starting from a.
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

struct TriangleSphereTest : btTriangleCallback {
    Vector3 center{0.0f};
    float radius2 = 0;
    bool hit = false;
    void processTriangle(btVector3* triangle, int, int) override {
        // The walk over the mesh goes on after a hit, so later triangles are passed over cheaply
        // here.
        if (hit) return;
        const Vector3 closest =
            ClosestOnTriangle(center, FromBt(triangle[0]), FromBt(triangle[1]), FromBt(triangle[2]));
        const Vector3 d = closest - center;
        hit = glm::dot(d, d) < radius2;
    }
};

// Works in the collider's own space, where boxes and capsules lie along the axes. The transform
// has no scale, so distances there equal world distances. The comparison is strict: a sphere that
// just touches does not meet the collider.
bool SphereMeets(const ColliderRecord& c, const btTransform& transform, Vector3 center, float radius) {
    const Vector3 local = FromBt(transform.invXform(ToBt(center)));
    const ColliderShape& s = c.desc.shape;
    auto within = [&](Vector3 closest, float extra) {
        const Vector3 d = local - closest;
        return glm::dot(d, d) < (radius + extra) * (radius + extra);
    };
    switch (s.kind) {
        case ShapeKind::Sphere:
            return within(Vector3(0.0f), s.radius);
        case ShapeKind::Box:
            // Clamping gives the nearest point of the box, or the centre itself when it is inside.
            return within(glm::clamp(local, -s.size * 0.5f, s.size * 0.5f), 0.0f);
        case ShapeKind::Capsule: {
            // Half the length of the capsule's inner segment: height 2 and radius 0.5 give 0.5. A
            // height below twice the radius gives 0, which makes the capsule a sphere.
            const float half = std::max(0.0f, s.height * 0.5f - s.radius);
            return within(ClosestOnSegment(local, {0, -half, 0}, {0, half, 0}), s.radius);
        }
        case ShapeKind::Mesh: {
            // A mesh collider holds either a triangle mesh or a convex shape, and the two need
            // different tests.
            if (auto* mesh = dynamic_cast<const btBvhTriangleMeshShape*>(c.shape.get())) {
                TriangleSphereTest test;
                test.center = local;
                test.radius2 = radius * radius;
                const btVector3 extent(radius, radius, radius);
                // The box picks triangles near the sphere; the callback then measures each one.
                mesh->processAllTriangles(&test, ToBt(local) - extent, ToBt(local) + extent);
                return test.hit;
            }
            btGjkEpaSolver2::sResults results;
            // This test takes the shape's transform itself, so it gets the world centre and not
            // the local one. A negative distance means overlap.
            return btGjkEpaSolver2::SignedDistance(ToBt(center), radius,
                                                   static_cast<const btConvexShape*>(c.shape.get()),
                                                   transform, results) < 0;
        }
    }
    return false;
}

}  // namespace

// Cuts a query to just past the farthest corner of the broadphase bounds, so an infinite distance
// becomes a usable end point. With bounds from -10 to 10 on each axis and an origin at zero, the
// farthest corner is about 17.32 away and infinity becomes 18.32.
float PhysicsWorld::Impl::ClampDistance(const btVector3& origin, float distance) const {
    btVector3 min, max;
    broadphase.getBroadphaseAabb(min, max);
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose min or max on each axis: 5 takes max x, min y and max z.
        const btVector3 p(corner & 1 ? max.x() : min.x(), corner & 2 ? max.y() : min.y(),
                          corner & 4 ? max.z() : min.z());
        farthest = std::max(farthest, (p - origin).length());
    }
    return std::min(distance, farthest + 1.0f);
}

// Fills scratchSlots with colliders that may meet the box; callers still have to test each one. A
// filter without layers leaves the list empty.
void PhysicsWorld::Impl::Candidates(const btVector3& min, const btVector3& max, QueryFilter filter) const {
    scratchSlots.clear();
    if (filter.layers.bits == 0) return;
    static thread_local std::vector<const btCollisionObject*> objects;
    objects.clear();
    CandidateCollector collector;
    collector.objects = &objects;
    const_cast<btDbvtBroadphase&>(broadphase).aabbTest(min, max, collector);
    auto consider = [&](uint32_t slot) {
        const ColliderRecord* c = colliders.AtSlot(slot);
        if (!c || !c->desc.enabled || !filter.layers.Contains(c->desc.layer)) return;
        if (c->desc.trigger && filter.triggers == QueryTriggers::Ignore) return;
        scratchSlots.push_back(slot);
    };
    for (const btCollisionObject* object : objects) {
        // Objects that do not carry this world's pointer have no slot to look up here.
        if (object->getUserPointer() != this) continue;
        // A collider object stands for one collider. Any other object names a body, whose box
        // covers all its children, so each child is considered.
        if (object->getUserIndex() == kColliderObject) {
            consider(object->getUserIndex2());
        } else if (const BodyRecord* body = bodies.AtSlot(object->getUserIndex2())) {
            for (uint32_t slot : body->children) consider(slot);
        }
    }
    // Broadphase order depends on its tree. Sorting by serial gives a stable order, which settles
    // ties in the queries below.
    std::sort(scratchSlots.begin(), scratchSlots.end(), [this](uint32_t a, uint32_t b) {
        return colliders.AtSlot(a)->serial < colliders.AtSlot(b)->serial;
    });
}

namespace {

// Bullet's single-object tests want a collision object beside the shape. A collider's own object
// serves while it is in the broadphase; otherwise the collider must be on a body, and that body's
// object serves.
btCollisionObject* OwnerOf(const PhysicsWorld::Impl& impl, const ColliderRecord& c) {
    if (c.object && c.object->getBroadphaseHandle()) return c.object.get();
    return impl.bodies.AtSlot(c.body)->rigid.get();
}

// Nearest first; equal distances fall back to the serial, so the order does not vary between runs
// of the sort.
void SortHits(std::vector<RaycastHit>& hits, const PhysicsWorld::Impl& impl) {
    std::sort(hits.begin(), hits.end(), [&impl](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return impl.Collider(a.collider).serial < impl.Collider(b.collider).serial;
    });
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 QueryFilter filter) const {
    std::vector<RaycastHit> hits;
    // An infinite maxDistance passes and is shortened below; NaN, zero and negative distances give
    // no hits.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0)) return hits;
    if (glm::dot(direction, direction) <= 0 || filter.layers.bits == 0) return hits;
    const Impl& impl = *_impl;
    const btVector3 from = ToBt(origin);
    const btVector3 unit = ToBt(glm::normalize(direction));
    const float length = impl.ClampDistance(from, maxDistance);
    const btVector3 to = from + unit * length;
    btVector3 min = from, max = from;
    min.setMin(to);
    max.setMax(to);
    impl.Candidates(min, max, filter);
    const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    for (uint32_t slot : impl.scratchSlots) {
        const ColliderRecord& c = *impl.colliders.AtSlot(slot);
        // A fresh result for each collider keeps a near one from hiding those behind it, so each
        // collider gives at most one hit, its closest. A fraction of 0.25 on a length of 20 is a
        // distance of 5.
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        btCollisionWorld::rayTestSingle(fromT, toT, OwnerOf(impl, c), c.shape.get(),
                                        impl.ColliderTransform(c), result);
        if (!result.hasHit()) continue;
        hits.push_back({impl.IdOf(c), impl.BodyIdAt(c.body), c.desc.userId, FromBt(result.m_hitPointWorld),
                        FromBt(result.m_hitNormalWorld.normalized()), result.m_closestHitFraction * length});
    }
    SortHits(hits, impl);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                QueryFilter filter) const {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, filter);
    if (hits.empty()) return std::nullopt;
    // RaycastAll sorts by distance, so the front is the nearest hit.
    return hits.front();
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(Vector3 center, float radius, QueryFilter filter) const {
    std::vector<ColliderId> found;
    if (!Finite(center) || !(std::isfinite(radius) && radius >= 0)) return found;
    const Impl& impl = *_impl;
    const btVector3 extent(radius, radius, radius);
    impl.Candidates(ToBt(center) - extent, ToBt(center) + extent, filter);
    for (uint32_t slot : impl.scratchSlots) {
        const ColliderRecord& c = *impl.colliders.AtSlot(slot);
        if (SphereMeets(c, impl.ColliderTransform(c), center, radius)) found.push_back(impl.IdOf(c));
    }
    return found;
}

std::optional<ColliderId> PhysicsWorld::OverlapSphereFirst(Vector3 center, float radius,
                                                           QueryFilter filter) const {
    if (!Finite(center) || !(std::isfinite(radius) && radius >= 0)) return std::nullopt;
    const Impl& impl = *_impl;
    const btVector3 extent(radius, radius, radius);
    impl.Candidates(ToBt(center) - extent, ToBt(center) + extent, filter);
    for (uint32_t slot : impl.scratchSlots) {
        const ColliderRecord& c = *impl.colliders.AtSlot(slot);
        // Stops at the first match in serial order, which need not be the one nearest to the
        // centre.
        if (SphereMeets(c, impl.ColliderTransform(c), center, radius)) return impl.IdOf(c);
    }
    return std::nullopt;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                   float maxDistance, QueryFilter filter) const {
    if (!Finite(origin) || !Finite(direction) || !(std::isfinite(radius) && radius > 0)) return std::nullopt;
    if (std::isnan(maxDistance) || !(maxDistance > 0) || glm::dot(direction, direction) <= 0)
        return std::nullopt;
    if (filter.layers.bits == 0) return std::nullopt;
    const Impl& impl = *_impl;
    const btVector3 from = ToBt(origin);
    const float length = impl.ClampDistance(from, maxDistance);
    const btVector3 to = from + ToBt(glm::normalize(direction)) * length;
    const btVector3 extent(radius, radius, radius);
    btVector3 min = from, max = from;
    min.setMin(to);
    max.setMax(to);
    // The box around both ends is grown by the radius, since the sphere reaches that far beyond
    // its centre's path.
    impl.Candidates(min - extent, max + extent, filter);
    btSphereShape sphere(radius);
    const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    std::optional<RaycastHit> best;
    for (uint32_t slot : impl.scratchSlots) {
        const ColliderRecord& c = *impl.colliders.AtSlot(slot);
        btCollisionWorld::ClosestConvexResultCallback result(from, to);
        btCollisionWorld::objectQuerySingle(&sphere, fromT, toT, OwnerOf(impl, c), c.shape.get(),
                                            impl.ColliderTransform(c), result, 0);
        if (!result.hasHit()) continue;
        const float distance = result.m_closestHitFraction * length;
        // On equal distances the earlier candidate stays, which is the one with the lower serial.
        if (best && best->distance <= distance) continue;
        best = RaycastHit{impl.IdOf(c),
                          impl.BodyIdAt(c.body),
                          c.desc.userId,
                          FromBt(result.m_hitPointWorld),
                          FromBt(result.m_hitNormalWorld.normalized()),
                          distance};
    }
    return best;
}

}  // namespace engine
