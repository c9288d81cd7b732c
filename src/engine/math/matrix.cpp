/*
 * Builds, applies and takes apart 4x4 transforms with glm, which indexes a matrix by column. TRS
 * puts the turned and scaled axes in columns 0 to 2 and the translation in column 3, and
 * GetPosition and LossyScale read the same layout back. LookAt inverts such a placement to get a
 * view matrix.
 */
#include "engine/math/matrix.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 m = glm::mat4_cast(rotation);
    // Scaling whole columns equals multiplying by a scale matrix on the right, so scale acts
    // before rotation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

Matrix4 Inverse(const Matrix4& m) { return glm::inverse(m); }

Vector3 MultiplyPoint(const Matrix4& m, const Vector3& point) {
    const Vector4 p = m * Vector4(point, 1.0f);
    // A w of 0 has no finite point, so the undivided xyz is returned.
    return p.w == 1.0f || p.w == 0.0f ? Vector3(p) : Vector3(p) / p.w;
}

Vector3 MultiplyPoint3x4(const Matrix4& m, const Vector3& point) { return Vector3(m * Vector4(point, 1.0f)); }

Vector3 MultiplyVector(const Matrix4& m, const Vector3& direction) { return glm::mat3(m) * direction; }

Vector3 GetPosition(const Matrix4& m) { return Vector3(m[3]); }

Vector3 LossyScale(const Matrix4& m) {
    Vector3 scale{Magnitude(Vector3(m[0])), Magnitude(Vector3(m[1])), Magnitude(Vector3(m[2]))};
    // Lengths lose the sign, and a mirror shows only in the determinant. It is put on x whichever
    // axis had it: a scale of (1, -2, 3) reads back as (-1, 2, 3).
    if (glm::determinant(glm::mat3(m)) < 0.0f) scale.x = -scale.x;
    return scale;
}

Matrix4 Perspective(float fovYDegrees, float aspect, float near, float far) {
    return glm::perspectiveLH_NO(glm::radians(fovYDegrees), aspect, near, far);
}

Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return glm::orthoLH_NO(left, right, bottom, top, near, far);
}

Matrix4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    return Inverse(TRS(eye, LookRotation(target - eye, up), kOne3));
}

}  // namespace engine
