/*
 * Gathers a camera's fields and its object's transform into a CameraFrame, and uses that frame to
 * convert between window pixels and world points. Each conversion calls Frame() again, so it
 * follows the transform and fields as they stand at the call. The view and projection come from
 * the same functions PlanFrame uses.
 */
#include "engine/render/camera.h"

#include "engine/math/matrix.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/frustum.h"

namespace engine {

DESCRIBE(Camera, Component) {
    FIELDS(_fieldOfView, _fitWidthAspect, _orthographic, _orthographicSize, _nearClip, _farClip, _viewport,
           _depth, _cullingMask, _clear, _background, _target, _effects, _depthTextureMode);
}

Camera* Camera::Main() {
    for (GameObject* object : World::Current().FindObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->IsEnabled()) return camera;
        }
    }
    return nullptr;
}

CameraFrame Camera::Frame() const {
    CameraFrame frame;
    const Transform& t = GetTransform();
    // Scale stays at one because the view matrix is the inverse of this one, and the object's own
    // scale would otherwise distort the picture.
    frame.cameraToWorld = TRS(t.Position(), t.Rotation(), Vector3(1.0f));
    frame.orthographic = _orthographic;
    frame.fieldOfView = _fieldOfView;
    frame.fitWidthAspect = _fitWidthAspect;
    frame.orthographicSize = _orthographicSize;
    frame.nearClip = _nearClip;
    frame.farClip = _farClip;
    frame.viewport = _viewport;
    frame.depth = _depth;
    frame.cullingMask = _cullingMask.bits;
    frame.clear = _clear;
    frame.background = _background;
    frame.target = _target.Get();
    for (const Ref<Material>& effect : _effects) {
        if (effect) frame.effects.push_back(effect.Get());
    }
    frame.depthTextures = _depthTextureMode;
    return frame;
}

namespace {

// Fills in just what the fit functions read; clip planes, viewport and transform keep their
// defaults, so the result does not suit ViewProjection.
CameraFrame ProjectionOf(const Camera& camera) {
    CameraFrame frame;
    frame.orthographic = camera.Orthographic();
    frame.fieldOfView = camera.FieldOfView();
    frame.orthographicSize = camera.OrthographicSize();
    frame.fitWidthAspect = camera.FitWidthAspect();
    return frame;
}

}  // namespace

float Camera::FieldOfViewAt(float aspect) const { return FittedFieldOfView(ProjectionOf(*this), aspect); }
float Camera::OrthographicSizeAt(float aspect) const {
    return FittedOrthographicSize(ProjectionOf(*this), aspect);
}

namespace {

Matrix4 ViewProjection(const CameraFrame& frame, Vector2Int screen) {
    const Vector2 size = Vector2(screen) * Vector2(frame.viewport.z, frame.viewport.w);
    return ProjectionMatrix(frame, size.y > 0.0f ? size.x / size.y : 1.0f) * ViewMatrix(frame);
}

}  // namespace

Ray Camera::ScreenPointToRay(Vector2 pixel, Vector2Int screen) const {
    const CameraFrame frame = Frame();
    const Vector2 origin = Vector2(screen) * Vector2(frame.viewport.x, frame.viewport.y);
    const Vector2 size = Vector2(screen) * Vector2(frame.viewport.z, frame.viewport.w);
    // With a full viewport on an 800 by 600 screen, pixel (400, 150) becomes (0, -0.5). The
    // minimum of one pixel keeps an empty viewport from dividing by zero.
    const Vector2 ndc = (pixel - origin) / glm::max(size, Vector2(1.0f)) * 2.0f - 1.0f;
    const Matrix4 inverse = glm::inverse(ViewProjection(frame, screen));
    // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not at the
    // eye.
    const Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    const Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    const Vector3 from = Vector3(nearPoint) / nearPoint.w;
    return Ray(from, Vector3(farPoint) / farPoint.w - from);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, Vector2Int screen) const {
    const CameraFrame frame = Frame();
    const Vector4 clip = ViewProjection(frame, screen) * Vector4(world, 1.0f);
    // In perspective w is the view depth, so a point behind the camera comes out mirrored; the
    // negative z of the result tells it apart.
    const Vector2 ndc = Vector2(clip) / clip.w;
    const Vector2 origin = Vector2(screen) * Vector2(frame.viewport.x, frame.viewport.y);
    const Vector2 size = Vector2(screen) * Vector2(frame.viewport.z, frame.viewport.w);
    // z is the distance in front of the camera, as a player would measure it.
    const float depth = (ViewMatrix(frame) * Vector4(world, 1.0f)).z;
    return {origin + (ndc * 0.5f + 0.5f) * size, depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& pixelAndDistance, Vector2Int screen) const {
    const Ray ray = ScreenPointToRay(Vector2(pixelAndDistance), screen);
    const Vector3 eye = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    const float along = Dot(ray.direction, forward);
    // The distance runs along forward, not along the ray. For distance 10, a ray starting 0.3
    // ahead and along = 0.5, t is (10 - 0.3) / 0.5 = 19.4.
    const float t = (pixelAndDistance.z - Dot(ray.origin - eye, forward)) / along;
    return ray.GetPoint(t);
}

}  // namespace engine
