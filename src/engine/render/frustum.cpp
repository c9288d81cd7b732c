/*
 * Builds the view and projection matrices of a CameraFrame and tests boxes against the view they
 * enclose. Both projections pass through FitStretch, so narrow viewports widen the same way in
 * either mode.
 */
#include "engine/render/frustum.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/texture.h"

namespace engine {

Matrix4 ViewMatrix(const CameraFrame& camera) { return glm::inverse(camera.cameraToWorld); }

namespace {

// How much taller than authored a viewport of this aspect sees: 1 unless it is narrower than the fit.
float FitStretch(const CameraFrame& camera, float aspect) {
    // With a fit of 1.5, an aspect of 0.75 gives 2. A fit of 0 always gives 1, as no positive
    // aspect is below it.
    return aspect > 0.0f && aspect < camera.fitWidthAspect ? camera.fitWidthAspect / aspect : 1.0f;
}

}  // namespace

float FittedFieldOfView(const CameraFrame& camera, float aspect) {
    const float stretch = FitStretch(camera, aspect);
    if (stretch == 1.0f) return camera.fieldOfView;
    // The view's height grows with the tangent of the half angle, not with the angle: 60 degrees
    // stretched by 2 becomes about 98.2, not 120.
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(camera.fieldOfView) * 0.5f) * stretch));
}

float FittedOrthographicSize(const CameraFrame& camera, float aspect) {
    return camera.orthographicSize * FitStretch(camera, aspect);
}

Matrix4 ProjectionMatrix(const CameraFrame& camera, float aspect) {
    aspect = aspect > 0.0f ? aspect : 1.0f;
    if (camera.orthographic) {
        // Width follows the stretched height: size 5, fit 1.5 and aspect 0.75 give h = 10 and w =
        // 7.5, the width seen at aspect 1.5.
        const float h = FittedOrthographicSize(camera, aspect), w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, camera.nearClip, camera.farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(FittedFieldOfView(camera, aspect)), aspect, camera.nearClip,
                                 camera.farClip);
}

float ViewportAspect(const CameraFrame& camera, Vector2Int windowSize) {
    const Vector2Int target =
        camera.target ? Vector2Int(camera.target->Width(), camera.target->Height()) : windowSize;
    const Vector4 vp = glm::clamp(camera.viewport, Vector4(0.0f), Vector4(1.0f));
    const float height = vp.w * float(target.y);
    return height > 0.0f ? vp.z * float(target.x) / height : 1.0f;
}

Bounds TransformBounds(const Bounds& bounds, const Matrix4& m) {
    Bounds out;
    out.center = Vector3(m * Vector4(bounds.center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        // Absolute values make the result enclose the turned box: a quarter turn about z takes
        // extents (1, 2, 3) to (2, 1, 3).
        for (int j = 0; j < 3; ++j) out.extents[i] += std::abs(m[j][i]) * bounds.extents[j];
    }
    return out;
}

Frustum::Frustum(const Matrix4& m) {
    // Matrices are indexed column first, so each row is gathered across the columns.
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when x, y and z each lie between -w and w; each plane is one of those six
    // tests, positive inside. This relies on the -1 to 1 depth range of the projections above.
    _planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Frustum::Intersects(const Bounds& bounds) const {
    // Written out, as the vector calls summed them: this runs for every renderer in every camera each frame.
    const Vector3 &c = bounds.center, &e = bounds.extents;
    for (const Vector4& p : _planes) {
        // How far the box extends towards the plane's inner side. Only a box wholly behind one
        // plane is rejected, so some just outside a corner still pass.
        const float reach = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
