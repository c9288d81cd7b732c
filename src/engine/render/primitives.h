// Shapes to model with; each returns a mesh with normals, uv and bounds, centred on the origin unless noted.
#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace engine::Primitives {

// Flat on y = 0, facing up, size x by z, divided into cells.
Mesh Plane(Vector2 size = {10.0f, 10.0f}, int cells = 1);
// One unit square in the xy plane facing -z, towards a camera that looks along +z.
Mesh Quad(Vector2 size = {1.0f, 1.0f});
Mesh Box(Vector3 size = {1.0f, 1.0f, 1.0f});
// Edges rounded by radius (clamped to half the smallest side), with segments across each quarter round.
Mesh RoundedBox(Vector3 size, float radius, int segments = 4);
Mesh Sphere(float radius = 0.5f, int segments = 24);
// Height counts the two half-spheres; the axis is y.
Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// Base at y = -height / 2, apex at +height / 2.
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Lies in the xz plane; major is the ring's radius, minor the tube's.
Mesh Torus(float major = 0.5f, float minor = 0.2f, int segments = 32, int sides = 16);
// Revolves a profile of (radius, y) points about y. Run it from bottom to top so the outside faces out;
// ends at radius 0 close the shape. Corners sharper than smoothAngle degrees keep hard normals.
Mesh Lathe(std::span<const Vector2> profile, int segments = 24, bool closed = false,
           float smoothAngle = 60.0f);
// Extrudes a simple outline in xy along z from -depth / 2 to +depth / 2, with both ends capped.
Mesh Extrusion(std::span<const Vector2> outline, float depth, float smoothAngle = 60.0f);

}  // namespace engine::Primitives
