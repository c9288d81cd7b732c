/*
 * Walks the component's object over the loaded meshes by steering a Detour path corridor. A
 * destination becomes a polygon path through NavMesh::CalculatePath, Follow loads that into the
 * corridor, and Tick turns the corridor's next corner into a velocity, moves the corridor by it
 * and writes the constrained position to the transform. Steering holds its mesh by instance id and
 * looks it up on use, so a removed mesh gives a null state, not a dangling pointer.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <DetourPathCorridor.h>

#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world_base.h"
#include "engine/object/world_time.h"

namespace engine {

DESCRIBE(NavMeshAgent, Component) {
    FIELDS(_speed, _angularSpeed, _acceleration, _stoppingDistance, _autoBraking, _updateRotation);
    OPERATIONS(SetDestination, ResetPath, SetIsStopped);
}

namespace {

constexpr int kMaxCorridor = 512;
// A route with more corners than this is seen only in part, so its end is not reported until the
// agent gets closer.
constexpr int kMaxCorners = 16;
// Half extents: the search box is 2 units wide and deep and 4 high around the position.
const Vector3 kAttachExtents(1.0f, 2.0f, 1.0f);

}  // namespace

struct NavMeshAgent::Steering {
    dtPathCorridor corridor;
    uint32_t instance = 0;  // 0 when off every mesh
    // All ones differs from the registry's starting 0, so an agent that never attached counts as
    // out of date.
    uint64_t revision = ~uint64_t{0};
    bool hasPath = false;
    // Tick compares this with the transform to notice moves made by other code.
    Vector3 placed{0.0f};  // where the agent last put its object

    Steering() { corridor.init(kMaxCorridor); }

    NavMeshInstanceState* State() const { return NavMeshRegistry::Current().Find(instance); }
    // findCorners writes packed floats straight into the vector, which relies on Vector3 being
    // three contiguous floats. reachesEnd is set only if the last corner returned carries Detour's
    // end flag; with no corners it is false.
    std::vector<Vector3> Corners(NavMeshInstanceState& state, bool& reachesEnd) {
        std::vector<Vector3> corners(kMaxCorners);
        unsigned char flags[kMaxCorners] = {};
        dtPolyRef polygons[kMaxCorners] = {};
        const int count = corridor.findCorners(Floats(corners[0]), flags, polygons, kMaxCorners,
                                               state.query.get(), &NavMeshRegistry::Current().filter);
        corners.resize(count);
        reachesEnd = count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_END);
        return corners;
    }
};

NavMeshAgent::NavMeshAgent() : _steering(std::make_unique<Steering>()) {}
// Defined here because unique_ptr needs the complete Steering type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Enabled() { Attach(GetTransform().Position()); }

void NavMeshAgent::Disabled() {
    Detach();
    _pending = false;
}

// Records the revision even on failure, so Tick does not search again until mesh data changes.
// Success shrinks the corridor to one polygon and drops the path.
bool NavMeshAgent::Attach(const Vector3& position) {
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    _steering->revision = registry.revision;
    const auto nearest = registry.FindNearest(position, kAttachExtents);
    if (!nearest.instance) {
        _steering->instance = 0;
        return false;
    }
    _steering->instance = nearest.instance->id;
    _steering->corridor.reset(nearest.polygon, Floats(nearest.point));
    _steering->hasPath = false;
    return true;
}

// Leaves _pending alone, so that Tick can turn a lost path into a pending one; Disabled clears it
// itself.
void NavMeshAgent::Detach() {
    _steering->instance = 0;
    _steering->hasPath = false;
    _velocity = Vector3(0.0f);
    _pathStatus = NavMeshPathStatus::Invalid;
}

bool NavMeshAgent::IsOnNavMesh() const { return _steering->instance != 0 && _steering->State() != nullptr; }
bool NavMeshAgent::HasPath() const { return IsOnNavMesh() && _steering->hasPath; }

// Off the mesh it returns true with the request only stored. On a mesh _pending is cleared before
// planning, so a failed plan is not retried by Tick.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!IsActiveAndEnabled()) return false;
    _destination = target;
    if (!IsOnNavMesh()) {
        _pending = true;
        return true;
    }
    NavMeshPath path;
    _pending = false;
    return CalculatePath(target, path) && Follow(path);
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    if (!IsOnNavMesh()) {
        path.Clear();
        return false;
    }
    // Starts from the corridor's position, which is on the mesh, while the transform may have been
    // moved off it.
    return NavMesh::CalculatePath(Vector3(_steering->corridor.getPos()[0], _steering->corridor.getPos()[1],
                                          _steering->corridor.getPos()[2]),
                                  target, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    // Polygon references mean something only on the mesh that made them, so a path from a removed
    // instance is refused.
    if (path.Status() == NavMeshPathStatus::Invalid || path._polygons.empty() ||
        !NavMeshRegistry::Current().Find(path._instance)) {
        return false;
    }
    _pending = false;
    // Kept so that a new plan after a mesh change heads for the same end.
    if (!path.Corners().empty()) _destination = path.Corners().back();
    return Follow(path);
}

bool NavMeshAgent::Follow(const NavMeshPath& path) {
    if (path._instance != _steering->instance) {
        const Vector3 start = path.Corners().empty() ? GetTransform().Position() : path.Corners().front();
        if (!Attach(start) || _steering->instance != path._instance) return false;
    }
    std::vector<dtPolyRef> polygons(path._polygons.begin(), path._polygons.end());
    // setCorridor replaces the polygons and the target but keeps the corridor's current position.
    _steering->corridor.setCorridor(Floats(path._end), polygons.data(), static_cast<int>(polygons.size()));
    _steering->hasPath = true;
    _pathStatus = path.Status();
    return true;
}

// Velocity is left as it is, so a moving agent brakes over the next ticks.
void NavMeshAgent::ResetPath() {
    _steering->hasPath = false;
    _pending = false;
    _pathStatus = NavMeshPathStatus::Invalid;
    if (IsOnNavMesh())
        _steering->corridor.reset(_steering->corridor.getFirstPoly(), _steering->corridor.getPos());
}

bool NavMeshAgent::Warp(const Vector3& position) {
    _velocity = Vector3(0.0f);
    _pending = false;
    _pathStatus = NavMeshPathStatus::Invalid;
    if (!Attach(position)) return false;
    const float* placed = _steering->corridor.getPos();
    // Matching the transform keeps the next Tick from taking the warp for an outside move.
    _steering->placed = Vector3(placed[0], placed[1], placed[2]);
    GetTransform().SetPosition(_steering->placed);
    return true;
}

// When the end is not among the corners, the straight line from the last corner to the target
// stands in for the rest. Corners 3 and then 4 units on give 7 if the end was seen, or 12 if the
// target lies 5 further.
float NavMeshAgent::RemainingDistance() const {
    NavMeshInstanceState* state = _steering->State();
    if (!state || !_steering->hasPath) return 0.0f;
    bool reachesEnd = false;
    const float* at = _steering->corridor.getPos();
    Vector3 previous(at[0], at[1], at[2]);
    float distance = 0.0f;
    for (const Vector3& corner : _steering->Corners(*state, reachesEnd)) {
        distance += Distance(previous, corner);
        previous = corner;
    }
    return reachesEnd ? distance
                      : distance + Distance(previous, Vector3(_steering->corridor.getTarget()[0],
                                                              _steering->corridor.getTarget()[1],
                                                              _steering->corridor.getTarget()[2]));
}

void NavMeshAgent::Tick() {
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    Steering& steering = *_steering;
    if (steering.revision != registry.revision) {
        // Data came or went: stay on the mesh still under the agent, or find the new one.
        if (!steering.State()) {
            // Read before Detach clears it: a path that was being followed is planned again on the
            // new mesh.
            const bool hadPath = steering.hasPath;
            Detach();
            _pending = _pending || hadPath;
        }
        if (!steering.instance) Attach(GetTransform().Position());
        steering.revision = registry.revision;
        if (steering.instance && _pending) SetDestination(_destination);
    }
    NavMeshInstanceState* state = steering.State();
    if (!state) return;
    dtNavMeshQuery* query = state->query.get();

    // Someone moved the object: the agent follows it over the mesh.
    const Vector3 now = GetTransform().Position();
    if (now != steering.placed) steering.corridor.movePosition(Floats(now), query, &registry.filter);

    const float dt = Time::Delta();
    const float* at = steering.corridor.getPos();
    // Copied because `at` points into the corridor, which moves below.
    const Vector3 position(at[0], at[1], at[2]);
    Vector3 goal{0.0f};
    bool reachesEnd = false;
    float remaining = 0.0f;
    Vector3 desired{0.0f};
    if (steering.hasPath && !_stopped) {
        const std::vector<Vector3> corners = steering.Corners(*state, reachesEnd);
        remaining = RemainingDistance();
        // The small floor lets an agent with a stopping distance of 0 arrive without hitting the
        // end exactly.
        const bool arrived =
            corners.empty() || (reachesEnd && remaining <= std::max(_stoppingDistance, 1e-3f));
        if (!arrived) {
            goal = corners.front();
            float wanted = _speed;
            if (_autoBraking && reachesEnd) {
                // The highest speed from which _acceleration can still stop in the distance left,
                // sqrt(2ad). At 8 units per second squared, 1 unit left allows 4, so a speed of
                // 3.5 stands; 0.25 left allows 2.
                wanted = std::min(
                    wanted, std::sqrt(2.0f * _acceleration * std::max(0.0f, remaining - _stoppingDistance)));
            }
            desired = Normalize(goal - position) * wanted;
        } else {
            // At rest on arrival; the path stays until reset.
            _velocity = Vector3(0.0f);
        }
    }
    // Without a path, or when stopped, desired is zero and this is the braking.
    _velocity = MoveTowards(_velocity, desired, _acceleration * dt);
    // Snaps a tiny leftover speed to exact zero, which the test below and callers of Velocity rely
    // on.
    if (SqrMagnitude(_velocity) < 1e-10f && desired == Vector3(0.0f)) _velocity = Vector3(0.0f);
    if (_velocity == Vector3(0.0f)) {
        steering.placed = position;
        // Written at rest too, so an object pushed off the mesh is put back on it.
        GetTransform().SetPosition(position);
        return;
    }

    Vector3 step = _velocity * dt;
    // Never walk past the end of the path in one step.
    if (reachesEnd && steering.hasPath && !_stopped && Magnitude(step) > remaining - _stoppingDistance) {
        // A step of 0.35 with 0.2 left and no stopping distance is cut to 0.2.
        step = Normalize(step) * std::max(0.0f, remaining - _stoppingDistance);
    }
    const Vector3 target = position + step;
    steering.corridor.movePosition(Floats(target), query, &registry.filter);
    const float* moved = steering.corridor.getPos();
    // Read back rather than using target, since the corridor stops or slides the move at the
    // mesh's edges.
    steering.placed = Vector3(moved[0], moved[1], moved[2]);
    GetTransform().SetPosition(steering.placed);

    // Height is dropped so the object stays upright on slopes; the threshold below avoids
    // normalising a near-zero vector.
    const Vector3 flat(_velocity.x, 0.0f, _velocity.z);
    if (_updateRotation && SqrMagnitude(flat) > 1e-8f) {
        GetTransform().SetRotation(
            RotateTowards(GetTransform().Rotation(), LookRotation(Normalize(flat)), _angularSpeed * dt));
    }
}

}  // namespace engine
