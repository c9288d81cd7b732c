/*
 * Implements the construction and queries of rays, planes, boxes and rectangles. Rays and planes
 * normalize their vectors when built, and Plane::Raycast relies on that for true distances. Box
 * changes other than Expand go through SetMinMax, and the box tests work from the corners derived
 * from center and extents. The fields are public, so code that writes a direction or normal
 * directly must keep it at unit length.
 */
#include "engine/math/geometry.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

Ray::Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(Normalize(direction)) {}

Plane::Plane(const Vector3& normal, float distance) : normal(Normalize(normal)), distance(distance) {}

Plane::Plane(const Vector3& normal, const Vector3& point) { SetNormalAndPosition(normal, point); }

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) {
    // The normal points to the side from which a, b, c appear counter-clockwise in right-handed
    // axes: the origin, +x and +y give +z. The points must not lie on one line, or the cross
    // product is zero and gives no direction.
    SetNormalAndPosition(Cross(b - a, c - a), a);
}

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& point) {
    normal = Normalize(inNormal);
    // The sign follows from Dot(normal, p) + distance == 0: a normal of +y through (0, 3, 0)
    // stores -3.
    distance = -Dot(normal, point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Dot(ray.direction, normal);
    // Nearly parallel rays are treated as parallel, which keeps the division below from blowing
    // up.
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    // From (0, 5, 0) straight down to the plane y = 0 this is -5 / -1 = 5. A plane behind the
    // origin leaves a negative enter along with the false result.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
}

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Set before center, which is computed from it. A min above max leaves a negative extent, and
    // Contains then accepts no point.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// A default Bounds is a single point at the origin, so growing one always keeps the origin inside.
// To fit a set of points, start from the first of them.
void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(engine::Min(Min(), point), engine::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(engine::Min(Min(), other.Min()), engine::Max(Max(), other.Max()));
}

// A negative amount shrinks the box and can push the extents below zero.
void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }
void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    // Starts with the whole line; each axis then narrows near..far to the stretch between its two
    // faces. For a box from -1 to 1 and a ray from z = -5 along +z, the z axis gives 4..6 and the
    // distance is 4.
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // Running parallel to this pair of faces, the ray is either between them throughout or
        // misses. Dividing would give NaN for an origin exactly on a face.
        if (direction == 0.0f) {
            if (origin < min[axis] || origin > max[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t0 = (min[axis] - origin) / direction;
        float t1 = (max[axis] - origin) / direction;
        // A negative direction meets the max face first.
        if (t0 > t1) std::swap(t0, t1);
        near = std::fmax(near, t0);
        far = std::fmin(far, t1);
        // Either the stretches of two axes do not overlap or the box lies wholly behind the
        // origin.
        if (near > far || far < 0.0f) {
            distance = 0.0f;
            return false;
        }
    }
    // near is negative when the origin is inside, which counts as distance 0.
    distance = std::fmax(near, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

Rect Rect::FromMinMax(const Vector2& min, const Vector2& max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

namespace {

// Min and max corners whichever sign the width and height have.
std::pair<Vector2, Vector2> Corners(const Rect& r) { return {Min(r.Min(), r.Max()), Max(r.Min(), r.Max())}; }

}  // namespace

bool Rect::Contains(const Vector2& point) const {
    // A rect with x = 10 and width = -4 covers 6 up to but not including 10. One of zero width or
    // height contains nothing.
    const auto [min, max] = Corners(*this);
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

}  // namespace engine
