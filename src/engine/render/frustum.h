// The camera's view volume as six planes, and the matrices a camera frame implies.
#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "engine/render/frame.h"

namespace engine {

// Our left-handed camera space: x right, y up, z forward.
Matrix4 ViewMatrix(const CameraFrame& camera);
// Maps camera space to clip space with depth -1..1 at near..far.
Matrix4 ProjectionMatrix(const CameraFrame& camera, float aspect);
// The vertical field of view in degrees, and the orthographic half height, that a viewport of this width
// over height shows: the camera's own, widened on viewports narrower than its fitWidthAspect.
float FittedFieldOfView(const CameraFrame& camera, float aspect);
float FittedOrthographicSize(const CameraFrame& camera, float aspect);

// Width over height of the camera's viewport on its target, or on a window of `windowSize` pixels.
float ViewportAspect(const CameraFrame& camera, Vector2Int windowSize);

// The box that holds `bounds` after the matrix moves it.
Bounds TransformBounds(const Bounds& bounds, const Matrix4& m);

class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace engine
