/*
 * Keeps one physics collider in step with each collider component and computes its world bounds.
 * Sync is the centre: it finds the governing rigidbody, derives a pose and a scaled shape, then
 * creates the physics collider or sends it only what differs from the cached state. The subclasses
 * supply just the shape through Shape, which expects a scale without negative parts. Setters store
 * their field first and then either resync or pass the value straight to physics. Disabling keeps
 * the physics collider for later, and destruction releases it.
 */
#include "engine/physics/collider.h"

#include "engine/content/content.h"
#include "engine/object/component_lookup.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody.h"

namespace engine {

DESCRIBE(Collider, Component) { FIELDS(_isTrigger, _center, _friction, _bounce); }
DESCRIBE(BoxCollider, Collider) { FIELDS(_size); }
DESCRIBE(SphereCollider, Collider) { FIELDS(_radius); }
DESCRIBE(CapsuleCollider, Collider) { FIELDS(_radius, _height); }
// No fields are listed because the mesh is handed over through SetMesh.
DESCRIBE(MeshCollider, Collider) {}

namespace {

// Bodies of negative extent have no inside: contacts with them are meaningless.
[[maybe_unused]] const bool kChecked = [] {
    // The lambda runs during static initialisation, and its returned bool merely gives the
    // constant something to hold. Testing the smallest component covers all three axes with one
    // check.
    RegisterContentCheck("BoxCollider", [](Object& object, const ContentNode& node, LoadContext& context) {
        const Vector3 size = static_cast<BoxCollider&>(object).Size();
        RequireNotNegative(std::min({size.x, size.y, size.z}), node, "_size", context);
    });
    RegisterContentCheck("SphereCollider", [](Object& object, const ContentNode& node, LoadContext& context) {
        RequireNotNegative(static_cast<SphereCollider&>(object).Radius(), node, "_radius", context);
    });
    RegisterContentCheck(
        "CapsuleCollider", [](Object& object, const ContentNode& node, LoadContext& context) {
            RequireNotNegative(static_cast<CapsuleCollider&>(object).Radius(), node, "_radius", context);
            RequireNotNegative(static_cast<CapsuleCollider&>(object).Height(), node, "_height", context);
        });
    return true;
}();

}  // namespace

namespace {

// The tolerance is absolute and applies to each component separately.
bool Near(Vector3 a, Vector3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(1e-5f))); }
// A quaternion and its negation are the same rotation but compare as different here, which costs
// Sync one redundant pose update.
bool Near(Quaternion a, Quaternion b) {
    return std::abs(a.w - b.w) <= 1e-5f && Near(Vector3(a.x, a.y, a.z), Vector3(b.x, b.y, b.z));
}
// Sizes are compared exactly and meshes by pointer, not by vertices, so MeshCollider has to return
// the same scaled copy while nothing changes.
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.size == b.size && a.radius == b.radius && a.height == b.height &&
           a.mesh == b.mesh;
}

}  // namespace

// The body recorded by the last Sync, not a fresh search up the hierarchy.
Rigidbody* Collider::AttachedRigidbody() const { return _body; }

// Works from the current transform and fields, so it needs no physics collider. It takes a box
// around the unrotated shape and then encloses that box after rotation. A missing or empty mesh
// gives zero extents at the collider's centre.
Bounds Collider::WorldBounds() const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    const ColliderShape shape = Shape(glm::abs(scale));
    Vector3 localMin{0.0f};
    Vector3 localMax{0.0f};
    switch (shape.kind) {
        case ShapeKind::Box:
            localMax = shape.size * 0.5f;
            localMin = -localMax;
            break;
        case ShapeKind::Sphere:
            localMax = Vector3(shape.radius);
            localMin = -localMax;
            break;
        case ShapeKind::Capsule:
            // The height includes the round caps, so half of it can't be less than the radius:
            // radius 1 with height 1 still reaches 1 upwards, not 0.5.
            localMax = {shape.radius, std::max(shape.height * 0.5f, shape.radius), shape.radius};
            localMin = -localMax;
            break;
        case ShapeKind::Mesh:
            if (!shape.mesh || shape.mesh->vertices.empty()) break;
            localMin = localMax = shape.mesh->vertices.front();
            for (const Vector3& vertex : shape.mesh->vertices) {
                localMin = glm::min(localMin, vertex);
                localMax = glm::max(localMax, vertex);
            }
            break;
    }
    const Quaternion rotation = transform.Rotation();
    // Mesh vertices need not surround the origin, so the box's own middle is carried along as an
    // offset.
    const Vector3 localCenter = (localMin + localMax) * 0.5f;
    const Vector3 localExtents = (localMax - localMin) * 0.5f;
    const Vector3 center = transform.Position() + rotation * (_center * scale + localCenter);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vector3 extents{0.0f};
    // Each matrix column is a rotated local axis, and summing their absolute parts gives the
    // enclosing box. Extents (2, 1, 1) turned 90 degrees about z become (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis]) * localExtents[axis];
    Bounds bounds;
    bounds.center = center;
    bounds.extents = extents;
    return bounds;
}

// Does nothing when the transforms, layer and body are as last seen. Callers pass force after
// editing the centre or shape, which those checks don't cover. While there is no physics collider
// the early exit can't apply, so each call tries again to create one.
void Collider::Sync(bool force) {
    PhysicsService& service = PhysicsService::Current();
    PhysicsWorld& physics = service.Physics();
    Transform& transform = GetTransform();
    // The nearest body on this object or above it, inactive ones included, as GetComponentInParent finds it.
    Rigidbody* body = nullptr;
    for (const Transform* at = &GetTransform(); at && !body; at = at->Parent())
        body = FindComponent<Rigidbody>(at->GetGameObject());
    // A rigidbody whose physics body doesn't exist yet counts as none, and the search does not go
    // on above it. Once the body exists, moved becomes true and the collider is attached.
    if (body && !body->Body()) body = nullptr;
    // Means attached to a different body, not a change of position.
    const bool moved = body != _body;
    // The pose is stored relative to the body, so movement of the body's transform matters as much
    // as the collider's own.
    const uint32_t bodyChanges = body ? body->GetTransform().ChangeCount() : 0;
    const int layer = GetGameObject().Layer();
    if (_collider && !force && !moved && transform.ChangeCount() == _seenChanges &&
        bodyChanges == _seenBodyChanges && layer == _seenLayer) {
        return;
    }
    _seenChanges = transform.ChangeCount();
    _seenBodyChanges = bodyChanges;

    const Vector3 scale = transform.LossyScale();
    const Quaternion rotation = transform.Rotation();
    Pose pose;
    if (body && &body->GetGameObject() == &GetGameObject()) {
        // Exactly the body's origin when centred, so a lone collider can be swept as the body's own shape.
        pose = {_center * scale, kIdentity};
    } else {
        const Vector3 world = transform.Position() + rotation * (_center * scale);
        if (body) {
            // Normalising keeps the inverse a pure rotation. The world pose is then expressed in
            // the body's frame: with an unrotated body at (10, 0, 0), a collider at (12, 1, 0)
            // gets the position (2, 1, 0).
            const Quaternion inverse = glm::inverse(glm::normalize(body->GetTransform().Rotation()));
            pose = {inverse * (world - body->GetTransform().Position()), inverse * rotation};
        } else {
            pose = {world, rotation};
        }
    }
    const ColliderShape shape = Shape(glm::abs(scale));
    if (shape.kind == ShapeKind::Mesh && !shape.mesh) {
        // A mesh collider waits, without error, for its mesh.
        if (_collider) physics.DestroyCollider(_collider);
        // An empty handle sends a later Sync down the creation path once there is a mesh.
        _collider = {};
        return;
    }

    if (!_collider) {
        ColliderDesc desc;
        desc.name = GetGameObject().Path();
        desc.userId = PhysicsUserId(*this);
        desc.shape = shape;
        desc.position = pose.position;
        desc.rotation = pose.rotation;
        desc.layer = layer;
        desc.trigger = _isTrigger;
        desc.friction = _friction;
        desc.bounce = _bounce;
        _collider = physics.CreateCollider(desc, body ? body->Body() : BodyId{});
        // The cached state below is recorded only after success, so it describes what physics
        // actually holds.
        if (!_collider) return;
        _body = body;
        _pose = pose;
        _shape = shape;
        _seenLayer = layer;
        service.Track(*this);
        return;
    }
    // The body is switched before the pose is sent, because the pose is relative to the new body.
    if (moved) {
        physics.SetBody(_collider, body ? body->Body() : BodyId{});
        _body = body;
    }
    // The tolerance absorbs rounding from the inverse rotation, so a child moving rigidly with its
    // body isn't repositioned each time. The cached pose changes only when physics accepts the new
    // one.
    if (moved || !Near(pose.position, _pose.position) || !Near(pose.rotation, _pose.rotation)) {
        if (physics.SetColliderPose(_collider, pose.position, pose.rotation)) _pose = pose;
    }
    if (layer != _seenLayer) {
        physics.SetLayer(_collider, layer);
        _seenLayer = layer;
    }
    if (!SameShape(shape, _shape) && physics.SetShape(_collider, shape)) _shape = shape;
}

// Setters used while disabled store the centre or shape without syncing, so the forced Sync
// catches up with them here.
void Collider::Enabled() {
    _live = true;
    if (_collider) PhysicsService::Current().Physics().SetEnabled(_collider, true);
    Sync(true);
}

// The physics collider is only switched off, ready for Enabled to reuse.
void Collider::Disabled() {
    _live = false;
    if (_collider) PhysicsService::Current().Physics().SetEnabled(_collider, false);
}

void Collider::Destroyed() {
    PhysicsService& service = PhysicsService::Current();
    if (_collider) service.Physics().DestroyCollider(_collider);
    _collider = {};
    _live = false;
    service.Untrack(*this);
}

// Skipped while not live, since Enabled forces a Sync anyway.
void Collider::ShapeChanged() {
    if (_live) Sync(true);
}

// Goes straight to physics, even while disabled, because Sync passes the trigger flag only on
// creation.
void Collider::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    if (_collider) PhysicsService::Current().Physics().SetTrigger(_collider, trigger);
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

// Like the trigger flag, friction and bounce reach an existing collider only through this call.
void Collider::SetMaterial(float friction, float bounce) {
    _friction = friction;
    _bounce = bounce;
    if (_collider) PhysicsService::Current().Physics().SetMaterial(_collider, friction, bounce);
}

ColliderShape BoxCollider::Shape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    shape.size = _size * scale;
    return shape;
}
void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

// A sphere can't stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) becomes 1.5.
ColliderShape SphereCollider::Shape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.radius = _radius * std::max({scale.x, scale.y, scale.z});
    return shape;
}
void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

// The capsule stands along y, which scales its height, while the wider of x and z scales the
// radius. Radius 0.5 and height 2 at scale (2, 3, 1) become 1 and 6.
ColliderShape CapsuleCollider::Shape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.radius = _radius * std::max(scale.x, scale.z);
    shape.height = _height * scale.y;
    return shape;
}
void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape MeshCollider::Shape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ShapeKind::Mesh;
    // Without scaling the source mesh is shared directly. A null mesh is passed on too, and Sync
    // then waits for one.
    if (!_mesh || scale == Vector3(1.0f)) {
        shape.mesh = _mesh;
        return shape;
    }
    if (!_scaled || _scaledFor != scale) {
        // The source is shared and const, so the scale goes into a copy. Keeping that copy until
        // the scale changes avoids rebuilding it and keeps its pointer stable for SameShape.
        auto scaled = std::make_shared<CollisionMesh>(*_mesh);
        for (Vector3& vertex : scaled->vertices) vertex *= scale;
        _scaled = std::move(scaled);
        _scaledFor = scale;
    }
    shape.mesh = _scaled;
    return shape;
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    _mesh = std::move(mesh);
    // The cache is keyed by scale alone, so without this reset the old mesh's copy would be served
    // at an unchanged scale.
    _scaled.reset();
    ShapeChanged();
}

}  // namespace engine
