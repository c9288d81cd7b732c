// The plain data a physics world takes and gives: handles, descriptions, events and query results.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// A slot index and the generation of the slot; {0, 0} is none. Stale handles are refused, never reused.
template <class Tag>
struct PhysicsHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(const PhysicsHandle&, const PhysicsHandle&) = default;
};

using BodyId = PhysicsHandle<struct BodyTag>;
using ColliderId = PhysicsHandle<struct ColliderTag>;
using JointId = PhysicsHandle<struct JointTag>;

inline constexpr int kLayerCount = 32;

enum class BodyType { Static, Kinematic, Dynamic };
// Continuous detection sweeps a fast body so that it cannot pass through thin colliders in one step.
enum class CollisionDetection { Discrete, Continuous };
enum class Interpolation { None, Interpolate };
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class QueryTriggers { Ignore, Hit };

// Freeze flags: a frozen axis neither moves nor turns under forces and contacts.
enum FreezeFlags : uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation = kIdentity;
};

struct BodyDesc {
    std::string name;     // named in errors
    uint64_t userId = 0;  // handed back so the scene can find its object
    BodyType type = BodyType::Dynamic;
    Vector3 position{0.0f};
    Quaternion rotation = kIdentity;
    float mass = 1.0f;
    float drag = 0.0f;  // per second: velocity is divided by (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    uint8_t freeze = kFreezeNone;
    CollisionDetection detection = CollisionDetection::Discrete;
    Interpolation interpolation = Interpolation::None;
};

// Triangles in the collider's own space; indices outside the vertices are refused.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;  // three per triangle
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 size{1.0f};   // box: full extents
    float radius = 0.5f;  // sphere and capsule
    float height = 2.0f;  // capsule: end to end along y, caps included
    // Static triangles where the collider cannot move; its convex hull on a kinematic or dynamic body.
    std::shared_ptr<const CollisionMesh> mesh;
};

struct ColliderDesc {
    std::string name;  // named in errors; else its body's name
    uint64_t userId = 0;
    ColliderShape shape;
    // On a body: the pose in the body's space. Without a body: the pose in the world.
    Vector3 position{0.0f};
    Quaternion rotation = kIdentity;
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    // Two colliders touch with the average of their friction and of their bounce.
    float friction = 0.6f;
    float bounce = 0.0f;
};

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};     // from the other collider towards this one
    float separation = 0.0f;  // negative when they overlap
};

enum class CollisionPhase { Enter, Stay, Exit };

// One side's view of a pair that began, went on or ended touching in a step. Each pair is heard by both.
struct CollisionEvent {
    CollisionPhase phase = CollisionPhase::Enter;
    bool trigger = false;
    ColliderId self;
    ColliderId other;
    BodyId selfBody;
    BodyId otherBody;
    uint64_t selfUserId = 0;
    uint64_t otherUserId = 0;
    Vector3 normal{0.0f};                  // average of the points' normals, unit length; zero on exit
    Vector3 relativeVelocity{0.0f};        // self's body minus the other's, as they were before the step
    std::span<const ContactPoint> points;  // contacts only; valid until the next step
};

struct RaycastHit {
    ColliderId collider;
    BodyId body;
    uint64_t userId = 0;  // the collider's
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

struct QueryFilter {
    LayerMask layers;  // every layer
    QueryTriggers triggers = QueryTriggers::Ignore;
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace engine
