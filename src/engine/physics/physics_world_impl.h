// The Bullet side of a physics world, shared by its bodies, its queries and its events.
#pragma once

#include <bullet/btBulletDynamicsCommon.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/physics/physics_world.h"
#include "engine/ref/slot_table.h"

namespace engine {

struct ColliderRecord {
    ColliderDesc desc;  // desc.position and desc.rotation hold the pose as given
    uint32_t slot = 0;
    uint32_t serial = 0;  // creation order: events and ties are sorted by it
    uint32_t body = 0;    // slot of the body, 0 for none
    bool moved = false;   // a static collider moved by code meets other static colliders
    bool shapeMovable = false;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    // A collider's own object: a trigger on a body, or any collider without one.
    std::unique_ptr<btCollisionObject> object;
    int child = -1;  // index in the body's compound, -1 if not there

    bool InCompound() const { return body != 0 && !desc.trigger && desc.enabled; }
};

struct BodyRecord {
    BodyDesc desc;        // desc.position and desc.rotation hold the current pose
    Pose previous;        // before the last step
    Pose settled;         // after the last step or teleport
    btTransform written;  // what Bullet was last given, so an unmoved body keeps its exact pose
    bool moved = false;   // a static body moved by code meets static colliders
    uint32_t layers = 0;  // bits of its solid colliders' layers
    Vector3 velocityBeforeStep{0.0f};
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<uint32_t> colliders;  // slots, in creation order
    std::vector<JointId> joints;
    std::vector<uint32_t> children;  // collider slots in compound order

    bool Moving() const { return desc.type != BodyType::Static || moved; }
};

struct JointRecord {
    std::unique_ptr<btTypedConstraint> constraint;
    BodyId a;
    BodyId b;
};

// What the broadphase filter knows of one Bullet object.
struct ObjectInfo {
    uint32_t body = 0;
    uint32_t layers = 0;
    bool moving = false;
};

// Bullet's world, opened to read the contacts that continuous detection predicted in the last step.
class SweptDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    const btAlignedObjectArray<btPersistentManifold*>& PredictedManifolds() const {
        return m_predictiveManifolds;
    }
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    struct PairKey {
        uint32_t low = 0;  // serials
        uint32_t high = 0;
        bool trigger = false;
        // The check takes the comparison category's literal zero for a null pointer.
        auto operator<=>(const PairKey&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct PairState {
        ColliderId low;
        ColliderId high;
        std::vector<ContactPoint> points;  // seen from low
    };

    // Bullet objects are tagged: user index 1 for a body, 2 for a collider's own object; user index 2
    // holds the slot. Shapes carry their collider's slot as user index.
    enum ObjectKind { kBodyObject = 1, kColliderObject = 2 };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SweptDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    SlotTable<BodyRecord, BodyId> bodies;
    SlotTable<ColliderRecord, ColliderId> colliders;
    SlotTable<JointRecord, JointId> joints;
    std::array<uint32_t, kLayerCount> layerRows;  // bit b of row a: a meets b
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    uint32_t nextSerial = 1;
    bool stepping = false;

    std::map<PairKey, PairState> pairs;
    std::vector<CollisionEvent> events;
    std::vector<ContactPoint> eventPoints;
    std::function<void(const CollisionEvent&)> handler;

    mutable std::vector<uint32_t> scratchSlots;

    // These throw for a handle to nothing alive.
    BodyRecord& Body(BodyId id) const { return Alive(bodies.Find(id)); }
    ColliderRecord& Collider(ColliderId id) const { return Alive(colliders.Find(id)); }
    JointRecord& Joint(JointId id) const { return Alive(joints.Find(id)); }
    ColliderId IdOf(const ColliderRecord& c) const { return colliders.HandleAt(c.slot); }
    BodyId BodyIdAt(uint32_t slot) const { return slot ? bodies.HandleAt(slot) : BodyId{}; }
    std::string NameFor(const ColliderRecord& c) const;
    template <class Record>
    static Record& Alive(Record* record) {
        if (!record) throw std::invalid_argument("physics: a handle to nothing alive");
        return *record;
    }

    bool Meets(uint32_t a, uint32_t b) const;
    ObjectInfo Describe(const btCollisionObject& object) const;
    uint32_t ColliderOfPoint(const btManifoldPoint& point, int side, const btCollisionObject& object) const;
    void RebuildBody(BodyRecord& body);
    void SyncOwnObject(ColliderRecord& c);
    bool EnsureShape(ColliderRecord& c);
    btTransform ColliderTransform(const ColliderRecord& c) const;
    void PlaceBody(BodyRecord& body, bool teleport);
    void FollowBody(BodyRecord& body);
    void RefilterAll();
    // Adds the constraint to the world and to both bodies' lists (b may be none).
    JointId AddJoint(std::unique_ptr<btTypedConstraint> constraint, BodyId a, BodyId b);
    void CollectEvents();
    void CollectPairs(const btPersistentManifold& manifold, bool predicted,
                      std::map<PairKey, PairState>& now);

    // Queries: the enabled colliders that pass the filter among the broadphase's candidates.
    void Candidates(const btVector3& min, const btVector3& max, QueryFilter filter) const;
    float ClampDistance(const btVector3& origin, float distance) const;
};

// Marks a contact point whose index fields hold collider slots.
constexpr int kTaggedPoint = -0x5107;

bool Usable(Quaternion q);  // finite and not zero
// Logs that `who` refused `what` and returns false.
bool Refuse(std::string_view who, std::string_view what, std::string_view value);
std::string Show(Vector3 v);
std::string Show(Quaternion q);
std::string BodyName(const BodyRecord& b);
void CheckLayer(int layer);  // throws for a layer outside the table

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) {
    const Quaternion n = glm::normalize(q);
    return {n.x, n.y, n.z, n.w};
}
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform MakeTransform(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine
