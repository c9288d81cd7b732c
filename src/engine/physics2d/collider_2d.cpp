/*
 * Turns collider components into Box2D fixtures on a body. Rebuild is the centre: it clears the
 * old fixtures, picks the body of a Rigidbody2D on the object or above it, or makes a static one
 * of its own, and then calls the subclass's AddShapes. Those bring their points into body space
 * with ToBody and pass them to AddPolygon or AddCircle, which end in AddFixture. Setters that
 * change the geometry rebuild everything, while density and the trigger flag are changed on the
 * live fixtures.
 */
#include "engine/physics2d/collider_2d.h"

#include <box2d/box2d.h>

#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/math/ear_clipping.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

DESCRIBE(Collider2D, Component) { FIELDS(_offset, _density, _friction, _bounciness, _trigger); }
DESCRIBE(BoxCollider2D, Collider2D) { FIELDS(_size); }
DESCRIBE(CircleCollider2D, Collider2D) { FIELDS(_radius); }
DESCRIBE(PolygonCollider2D, Collider2D) { FIELDS(_paths); }

namespace {

[[maybe_unused]] const bool kChecked = [] {
    RegisterContentCheck("Collider2D", [](Object& object, const ContentNode& node, LoadContext& context) {
        RequireNotNegative(static_cast<Collider2D&>(object).Density(), node, "_density", context);
    });
    RegisterContentCheck("BoxCollider2D", [](Object& object, const ContentNode& node, LoadContext& context) {
        const Vector2 size = static_cast<BoxCollider2D&>(object).Size();
        // Testing the smaller side covers both: a size of (2, -1) is judged by its -1.
        RequireNotNegative(std::min(size.x, size.y), node, "_size", context);
    });
    RegisterContentCheck(
        "CircleCollider2D", [](Object& object, const ContentNode& node, LoadContext& context) {
            RequireNotNegative(static_cast<CircleCollider2D&>(object).Radius(), node, "_radius", context);
        });
    return true;
}();

}  // namespace

void Collider2D::Enabled() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Current()) world->Add(*this);
    Rebuild();
}

void Collider2D::Disabled() {
    Clear();
    if (PhysicsWorld2D* world = PhysicsWorld2D::Current()) world->Remove(*this);
}

// Fixtures go first, while _body still points to a live body, then the collider's own body if it
// has one. Destroying a Box2D body frees its fixtures, so clearing after that would use dead
// pointers. A second call finds nothing to do.
void Collider2D::Clear() {
    if (_body) {
        for (b2Fixture* fixture : _fixtures) _body->DestroyFixture(fixture);
    }
    _fixtures.clear();
    _body = nullptr;
    if (_ownBody) {
        if (PhysicsWorld2D* world = PhysicsWorld2D::Current()) world->Box2D().DestroyBody(_ownBody);
        _ownBody = nullptr;
    }
}

void Collider2D::Rebuild() {
    Clear();
    PhysicsWorld2D* world = PhysicsWorld2D::Current();
    // The old fixtures are already gone here, so a rebuild while inactive leaves the collider with
    // none.
    if (!world || !IsActiveAndEnabled()) return;
    Rigidbody2D* rigidbody = GetGameObject().GetComponentInParent<Rigidbody2D>();
    _body = rigidbody ? rigidbody->Body() : nullptr;
    if (!_body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        const Vector3 at = GetTransform().Position();
        def.position.Set(at.x, at.y);
        // Box2D takes radians: a z angle of 90 degrees becomes about 1.571.
        def.angle = GetTransform().EulerAngles().z * kDeg2Rad;
        _ownBody = _body = world->Box2D().CreateBody(&def);
        _placedChange = GetTransform().ChangeCount();
    }
    AddShapes();
}

void Collider2D::BeforeStep() {
    // Colliders on a Rigidbody2D are left alone, since their fixtures move with that body. An
    // unchanged count spares a still collider the rebuild.
    if (!_ownBody || GetTransform().ChangeCount() == _placedChange) return;
    // A still collider moved by its object: remake it there, with the scale it now has.
    Rebuild();
}

// Goes through world space, so the object's scale ends up in the points; a Box2D body has none.
// With a still collider at (3, 0), scale 2, no rotation and no offset, local (0.5, 0.5) is (4, 1)
// in the world and (1, 1) in the body. Needs _body, which Rebuild sets before AddShapes.
Vector2 Collider2D::ToBody(const Vector2& local) const {
    const Vector3 world = GetTransform().TransformPoint(Vector3(local + _offset, 0.0f));
    const b2Vec2 inBody = _body->GetLocalPoint(b2Vec2(world.x, world.y));
    return {inBody.x, inBody.y};
}

// A Box2D circle cannot be stretched into an ellipse, so the larger axis counts: a scale of (2,
// -3) gives 3.
float Collider2D::BodyScale() const {
    const Vector3 scale = GetTransform().LossyScale();
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

void Collider2D::AddPolygon(std::span<const Vector2> bodyPoints) {
    // Box2D needs a convex piece with some extent; slivers would fail its own checks.
    std::vector<b2Vec2> points;
    for (const Vector2& p : bodyPoints) points.emplace_back(p.x, p.y);
    // Twice the signed area, summed over the edges: a unit square gives 2 or -2 depending on its
    // winding. Only the size is tested, so mirrored outlines pass, and an empty list stops at zero
    // area.
    float area2 = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % points.size()];
        if (b2DistanceSquared(a, b) < 4.0f * b2_linearSlop * b2_linearSlop) return;
        area2 += b2Cross(a, b);
    }
    if (std::abs(area2) < 1e-6f || points.size() > b2_maxPolygonVertices) return;
    b2PolygonShape shape;
    shape.Set(points.data(), static_cast<int32>(points.size()));
    AddFixture(shape);
}

void Collider2D::AddCircle(const Vector2& bodyCenter, float radius) {
    // Written as a negation so that NaN is turned away too.
    if (!(radius > 0.0f) || !std::isfinite(radius)) return;
    b2CircleShape shape;
    shape.m_p.Set(bodyCenter.x, bodyCenter.y);
    shape.m_radius = radius;
    AddFixture(shape);
}

// Box2D copies the shape, so the caller's local one may go out of scope. The user data leads from
// a fixture back to its collider.
void Collider2D::AddFixture(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = _density;
    def.friction = _friction;
    def.restitution = _bounciness;
    def.isSensor = _trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixtures.push_back(_body->CreateFixture(&def));
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // The collider's own static body carries no Rigidbody2D in its user data.
    if (!_body || _body == _ownBody) return nullptr;
    // The physics library keeps user data as an integer; it holds the pointer stored when it was made.
    return reinterpret_cast<Rigidbody2D*>(_body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    for (b2Fixture* fixture : _fixtures) {
        if (fixture->TestPoint(b2Vec2(point.x, point.y))) return true;
    }
    return false;
}

void Collider2D::SetOffset(const Vector2& offset) {
    _offset = offset;
    if (IsActiveAndEnabled()) Rebuild();
}

void Collider2D::SetIsTrigger(bool trigger) {
    _trigger = trigger;
    for (b2Fixture* fixture : _fixtures) fixture->SetSensor(trigger);
}

void Collider2D::SetDensity(float density) {
    _density = density;
    for (b2Fixture* fixture : _fixtures) fixture->SetDensity(density);
    // Box2D does not recompute a body's mass when a fixture's density changes, so it is asked to
    // here.
    if (_body) _body->ResetMassData();
}

void BoxCollider2D::SetSize(const Vector2& size) {
    _size = size;
    if (IsActiveAndEnabled()) Rebuild();
}

// A box with a zero side adds no fixture, because AddPolygon drops pieces with edges that short.
void BoxCollider2D::AddShapes() {
    const Vector2 h = _size * 0.5f;
    const Vector2 corners[] = {ToBody({-h.x, -h.y}), ToBody({h.x, -h.y}), ToBody({h.x, h.y}),
                               ToBody({-h.x, h.y})};
    AddPolygon(corners);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    if (IsActiveAndEnabled()) Rebuild();
}

void CircleCollider2D::AddShapes() { AddCircle(ToBody(Vector2(0.0f)), _radius * BodyScale()); }

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Growing leaves empty paths in between: setting index 3 when there is one path makes four,
    // and AddShapes skips the empty 1 and 2 without an error.
    if (index >= PathCount()) _paths.resize(index + 1);
    _paths[index] = std::move(points);
    if (IsActiveAndEnabled()) Rebuild();
}

void PolygonCollider2D::SetPathCount(int count) {
    _paths.resize(std::max(0, count));
    if (IsActiveAndEnabled()) Rebuild();
}

void PolygonCollider2D::AddShapes() {
    for (size_t p = 0; p < _paths.size(); ++p) {
        const std::vector<Vector2>& path = _paths[p];
        if (path.empty()) continue;
        const std::vector<uint32_t> triangles = EarClip(path);
        if (triangles.empty()) {
            Log::Error(fmt::format("path {} of the polygon collider is degenerate or crosses itself", p),
                       this);
            continue;
        }
        // Each three indices make one convex piece, as Box2D polygons cannot be concave. An
        // outline of four points gives two triangles and so up to two fixtures; a sliver is
        // dropped alone and the rest stay.
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const Vector2 corners[] = {ToBody(path[triangles[t]]), ToBody(path[triangles[t + 1]]),
                                       ToBody(path[triangles[t + 2]])};
            AddPolygon(corners);
        }
    }
}

}  // namespace engine
