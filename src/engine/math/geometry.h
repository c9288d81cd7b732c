// Rays, planes, axis-aligned boxes and screen rectangles.
#pragma once

#include "engine/math/vector.h"

namespace engine {

// A half-line; the direction is kept at unit length.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction);
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& normal, float distance);
    Plane(const Vector3& normal, const Vector3& point);
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    void SetNormalAndPosition(const Vector3& normal, const Vector3& point);
    // Signed: positive on the normal's side.
    float GetDistanceToPoint(const Vector3& point) const { return Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPoint(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    // enter is the signed distance along the ray to the plane; true only when it is ahead (> 0). A ray
    // parallel to the plane gives false and 0.
    bool Raycast(const Ray& ray, float& enter) const;
};

// An axis-aligned box.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size

    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Grows to hold the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis (the extents by half of it).
    void Expand(float amount);
    void Expand(const Vector3& amount);

    // Faces count as inside.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // distance is how far along the ray the box starts; 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;
    // The point is returned as is when inside.
    Vector3 ClosestPoint(const Vector3& point) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// A rectangle from a corner (x, y) with a width and height; y grows upward.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(const Vector2& min, const Vector2& max);

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }

    // The minimum edges are inside, the maximum edges outside, so tiled rects share no point. A negative
    // width or height counts from the other corner.
    bool Contains(const Vector2& point) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle of whole cells, such as a grid area or a pixel region.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Vector2Int Min() const { return {x, y}; }
    Vector2Int Max() const { return {x + width, y + height}; }
    // Cells from Min() inclusive to Max() exclusive.
    bool Contains(const Vector2Int& cell) const {
        return cell.x >= x && cell.y >= y && cell.x < x + width && cell.y < y + height;
    }

    friend bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace engine
