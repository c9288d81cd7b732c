// Shapes that give a 2D body its extent: boxes, circles and polygons made of outline paths.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

// On a Rigidbody2D's object or below it the shape moves with that body; elsewhere it stands still.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    Vector2 Offset() const { return _offset; }
    void SetOffset(const Vector2& offset);
    bool IsTrigger() const { return _trigger; }
    void SetIsTrigger(bool trigger);
    float Density() const { return _density; }
    void SetDensity(float density);
    float Friction() const { return _friction; }
    float Bounciness() const { return _bounciness; }
    // Whether the world point lies inside the shape.
    bool OverlapPoint(const Vector2& point) const;
    int FixtureCount() const { return static_cast<int>(_fixtures.size()); }

    // Remakes the fixtures on the body found now: after a shape or body change.
    void Rebuild();
    // Lets go of the fixtures before their body is destroyed.
    void Clear();
    b2Body* AttachedBody() const { return _body; }
    // The body this collider moves with; null for one that stands still.
    Rigidbody2D* AttachedRigidbody() const;
    // A collider without a body follows its object before each step.
    void BeforeStep();

protected:
    Collider2D() = default;
    // A shape point in the collider's own space, in the body's space.
    Vector2 ToBody(const Vector2& local) const;
    float BodyScale() const;
    virtual void AddShapes() = 0;
    void AddPolygon(std::span<const Vector2> bodyPoints);
    void AddCircle(const Vector2& bodyCenter, float radius);

private:
    void Enabled() override;
    void Disabled() override;
    // A fixture of `shape` with this collider's material, on its body.
    void AddFixture(const b2Shape& shape);

    b2Body* _body = nullptr;
    b2Body* _ownBody = nullptr;  // the still body of a collider without a Rigidbody2D
    uint32_t _placedChange = 0;
    std::vector<b2Fixture*> _fixtures;
    Vector2 _offset{0.0f};
    float _density = 1.0f;
    float _friction = 0.4f;
    float _bounciness = 0.0f;
    bool _trigger = false;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);
    Vector2 Size() const { return _size; }
    void SetSize(const Vector2& size);

private:
    void AddShapes() override;
    Vector2 _size{1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void AddShapes() override;
    float _radius = 0.5f;
};

// Each path is a closed outline, cut into triangles by ear clipping. A path that is degenerate or crosses
// itself is refused with an error and adds nothing.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);
    int PathCount() const { return static_cast<int>(_paths.size()); }
    const std::vector<Vector2>& PathPoints(int index) const { return _paths.at(index); }
    void SetPath(int index, std::vector<Vector2> points);
    void SetPathCount(int count);

private:
    void AddShapes() override;
    std::vector<std::vector<Vector2>> _paths;
};

}  // namespace engine
