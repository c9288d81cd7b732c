// The shapes a scene object collides with. Each belongs to the nearest Rigidbody at or above its object,
// or stands static; its layer is its object's.
#pragma once

#include "engine/math/geometry.h"
#include "engine/object/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector3 Center() const { return _center; }  // in the object's space
    void SetCenter(Vector3 center);
    float Friction() const { return _friction; }
    float Bounce() const { return _bounce; }
    void SetMaterial(float friction, float bounce);
    Rigidbody* AttachedRigidbody() const;
    // The axis-aligned world box around the shape at the object's present pose and scale.
    Bounds WorldBounds() const;

protected:
    // The shape at the object's world scale.
    virtual ColliderShape Shape(Vector3 scale) const = 0;
    // Subclasses call this when their dimensions change.
    void ShapeChanged();

private:
    friend class PhysicsService;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    // Brings the physics collider in line with the object: body, pose, layer and shape.
    void Sync(bool force);

    bool _isTrigger = false;
    Vector3 _center{0.0f};
    float _friction = 0.6f;
    float _bounce = 0.0f;

    ColliderId _collider;
    bool _live = false;          // between enabled and disabled
    Rigidbody* _body = nullptr;  // tracked by the service, cleared before the body's memory goes
    uint32_t _seenChanges = 0;
    uint32_t _seenBodyChanges = 0;
    int _seenLayer = -1;
    Pose _pose;
    ColliderShape _shape;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    ColliderShape Shape(Vector3 scale) const override;
    Vector3 _size{1.0f};
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    ColliderShape Shape(Vector3 scale) const override;
    float _radius = 0.5f;
};

// Upright along the object's y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }

private:
    ColliderShape Shape(Vector3 scale) const override;
    float _radius = 0.5f;
    float _height = 2.0f;
};

// Triangles: static where the collider cannot move, their convex hull on a kinematic or dynamic body.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);
    const std::shared_ptr<const CollisionMesh>& Mesh() const { return _mesh; }
    // Refused, with an error, if an index is outside the vertices.
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

private:
    ColliderShape Shape(Vector3 scale) const override;
    std::shared_ptr<const CollisionMesh> _mesh;
    // The mesh at the scale last asked for, kept so that an unchanged scale gives the same shape.
    mutable std::shared_ptr<const CollisionMesh> _scaled;
    mutable Vector3 _scaledFor{1.0f};
};

}  // namespace engine
