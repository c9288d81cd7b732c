// 4x4 transforms: placement, inversion, decomposition and the camera matrices.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

inline const Matrix4 kIdentityMatrix{1.0f};

// Scales, then rotates, then translates.
Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
// The inverse; a singular matrix gives non-finite values.
Matrix4 Inverse(const Matrix4& m);
// m applied to a point, divided by w when m projects.
Vector3 MultiplyPoint(const Matrix4& m, const Vector3& point);
// m applied to a point, ignoring the projective row (cheaper for plain transforms).
Vector3 MultiplyPoint3x4(const Matrix4& m, const Vector3& point);
// m applied to a direction: no translation.
Vector3 MultiplyVector(const Matrix4& m, const Vector3& direction);

Vector3 GetPosition(const Matrix4& m);
Vector3 LossyScale(const Matrix4& m);

// Camera matrices for our left-handed view space (x right, y up, looking down +z) into GL clip space: x and
// y in -1..1 and depth from -1 at near to +1 at far, after the divide by w.
Matrix4 Perspective(float fovYDegrees, float aspect, float near, float far);
Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);
// The view matrix of an eye at eye looking at target: world to view space, target on +z.
Matrix4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up = kUp);

}  // namespace engine
